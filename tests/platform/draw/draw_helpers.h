// Shared helpers of the compositor tests.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace drawtest {

// Resets the draw state the tests rely on.
inline void ResetDrawState() {
    SetDrawTarget(SCREEN_BACK);
    SetBlendMode(BLEND_NONE, 255);
    SetDrawBrightness(255, 255, 255);
    SetDrawInterpolation(1);
}

class DrawTest : public ::testing::Test {
public:
    void SetUp() override { ResetDrawState(); }
    void TearDown() override {
        ResetDrawState();
        for (int h : owned_) DeleteImage(h);
    }
    // An image from straight ARGB pixels, deleted after the test.
    int Make(const std::vector<uint32_t>& pixels, int w, int h) {
        int handle = CreateImageFromPixels(pixels.data(), w, h);
        owned_.push_back(handle);
        return handle;
    }
    int MakeSolid(uint32_t argb, int w, int h) {
        return Make(std::vector<uint32_t>(static_cast<size_t>(w) * h, argb), w, h);
    }
    int Offscreen(int w, int h, int alpha) {
        int handle = MakeOffscreenImage(w, h, alpha);
        owned_.push_back(handle);
        return handle;
    }
    // A picture with a different opaque colour at every pixel.
    int MakePattern(int w, int h, bool translucent = false) {
        std::vector<uint32_t> px(static_cast<size_t>(w) * h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                uint32_t a = translucent ? static_cast<uint32_t>((x * 37 + y * 11) % 256) : 255u;
                px[static_cast<size_t>(y) * w + x] =
                    (a << 24) | (static_cast<uint32_t>(x * 7 + 3) % 256 << 16) |
                    (static_cast<uint32_t>(y * 13 + 5) % 256 << 8) | static_cast<uint32_t>((x ^ y) * 5 % 256);
            }
        return Make(px, w, h);
    }
    std::vector<int> owned_;
};

inline std::vector<uint32_t> Snapshot(int handle) {
    int w = 0, h = 0;
    uint32_t* p = GetImagePixels(handle, &w, &h);
    if (!p) return {};
    return std::vector<uint32_t>(p, p + static_cast<size_t>(w) * h);
}

inline uint32_t PixelAt(int handle, int x, int y) {
    int w = 0, h = 0;
    uint32_t* p = GetImagePixels(handle, &w, &h);
    return p[static_cast<size_t>(y) * w + x];
}

inline void Fill(int handle, uint32_t premultiplied) {
    int w = 0, h = 0;
    uint32_t* p = GetImagePixels(handle, &w, &h);
    for (int i = 0; i < w * h; ++i) p[i] = premultiplied;
}

// A straight ARGB pixel.
constexpr uint32_t Argb(uint32_t a, uint32_t rgb) { return a << 24 | rgb; }

// A named picture of the draws' tests (straight ARGB, side x side).
struct Picture {
    const char* name;
    std::function<std::vector<uint32_t>()> pixels;
};

inline std::vector<uint32_t> Blank(int side) { return std::vector<uint32_t>(static_cast<size_t>(side) * side, 0u); }

}  // namespace drawtest
