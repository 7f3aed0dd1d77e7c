// The definitions of the draw-call record (draw_calls.h): include from one
// source of a program that links with the wrapping options.
#pragma once

#include "platform/platform.h"
#include "tests/support/draw_calls.h"

namespace test_support {

namespace draw_calls_detail {
// The record that receives draws, shared by the wrappers below and not owned here. While it is
// null, draws still reach the platform but leave no entry.
inline DrawCallRecord* current = nullptr;

inline void Picture(int handle, int x, int y) {
    if (current == nullptr) return;
    int mode = 0, parameter = 0;
    // Read before the wrapper calls the real draw, so the entry holds the blend state that draw
    // starts with.
    GetDrawState(&mode, &parameter, nullptr, nullptr, nullptr);
    current->Add({DrawCall::PICTURE, handle, mode, parameter, x, y, 0});
}
}  // namespace draw_calls_detail

// The newest record takes over: an older one still alive gets no further draws, and is not put
// back when the newer one ends.
DrawCallRecord::DrawCallRecord() { draw_calls_detail::current = this; }
DrawCallRecord::~DrawCallRecord() {
    // Clears the pointer only if it is still this record's, so an older record that ends first
    // does not cut off a newer one.
    if (draw_calls_detail::current == this) draw_calls_detail::current = nullptr;
}

std::vector<DrawCall> DrawCallRecord::OfPicture(int handle) const {
    std::vector<DrawCall> out;
    for (const DrawCall& c : calls_) {
        if (c.kind == DrawCall::PICTURE && c.handle == handle) out.push_back(c);
    }
    return out;
}

std::vector<DrawCall> DrawCallRecord::Boxes() const {
    std::vector<DrawCall> out;
    for (const DrawCall& c : calls_) {
        if (c.kind == DrawCall::BOX) out.push_back(c);
    }
    return out;
}

int DrawCallRecord::LoadedPictureDraws() const {
    int n = 0;
    // The condition adds 1 or 0, so boxes and handles of 0 or below count nothing.
    for (const DrawCall& c : calls_) n += c.kind == DrawCall::PICTURE && c.handle > 0;
    return n;
}

}  // namespace test_support

// The platform's draws, wrapped by the linker (--wrap=<mangled name>).
extern "C" {
// The linker binds each __real_ name to the platform's own function. The mangled name spells out
// the parameter types (iiii is four ints), so a changed signature needs new names here and in the
// link options.
int __real__Z9DrawImageiiii(int x, int y, int handle, int transparent);
int __real__Z16DrawImageRotatediiddiii(int x, int y, double scale, double angle, int handle, int transparent,
                                       int mirror);
int __real__Z15DrawImageWarpediiiiiiiiii(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4,
                                         int handle, int transparent);
int __real__Z7DrawBoxiiiiji(int x1, int y1, int x2, int y2, unsigned colour, int filled);

int __wrap__Z9DrawImageiiii(int x, int y, int handle, int transparent) {
    test_support::draw_calls_detail::Picture(handle, x, y);
    return __real__Z9DrawImageiiii(x, y, handle, transparent);
}
int __wrap__Z16DrawImageRotatediiddiii(int x, int y, double scale, double angle, int handle, int transparent,
                                       int mirror) {
    test_support::draw_calls_detail::Picture(handle, x, y);
    return __real__Z16DrawImageRotatediiddiii(x, y, scale, angle, handle, transparent, mirror);
}
int __wrap__Z15DrawImageWarpediiiiiiiiii(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4,
                                         int handle, int transparent) {
    // The centre is the mean of the four corners, cut toward zero: (0,0), (10,0), (10,20), (0,20)
    // give 20/4 = 5 and 40/4 = 10. Summing in long leaves headroom where long is wider than int.
    const long cx = ((long)x1 + x2 + x3 + x4) / 4, cy = ((long)y1 + y2 + y3 + y4) / 4;
    test_support::draw_calls_detail::Picture(handle, (int)cx, (int)cy);
    return __real__Z15DrawImageWarpediiiiiiiiii(x1, y1, x2, y2, x3, y3, x4, y4, handle, transparent);
}
int __wrap__Z7DrawBoxiiiiji(int x1, int y1, int x2, int y2, unsigned colour, int filled) {
    using namespace test_support;
    if (draw_calls_detail::current != nullptr) {
        int mode = 0, parameter = 0;
        GetDrawState(&mode, &parameter, nullptr, nullptr, nullptr);
        // Only the first corner and the colour are kept; the second corner and the filled flag go
        // to the real draw alone.
        draw_calls_detail::current->Add({test_support::DrawCall::BOX, 0, mode, parameter, x1, y1, colour});
    }
    return __real__Z7DrawBoxiiiiji(x1, y1, x2, y2, colour, filled);
}
}
