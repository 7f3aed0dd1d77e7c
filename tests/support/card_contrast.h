// How well names and numbers read in a frame composed on the back buffer
// (a member's card, a list's bars, a panel): the boxes of the text and digits
// the frame's draw record puts inside an area, and in each box the contrast
// between the glyphs' light and the ground under them (the box's 95th and
// 50th percentiles of relative luminance: the strokes cover less than half of
// a box).
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/system.h"
#include "platform/platform.h"

namespace test_support {

constexpr int kCardW = 182, kCardH = 106;

struct TextBox {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // x2, y2 exclusive
    std::string text;                    // what the box holds (texts as drawn, digits as "#")
};

inline double Luminance(uint32_t pixel) {
    const auto linear = [](unsigned v) {
        const double c = v / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear((pixel >> 16) & 255) + 0.7152 * linear((pixel >> 8) & 255) + 0.0722 * linear(pixel & 255);
}

// The boxes of the texts and digit cells the record's calls draw inside the
// area (x1, y1)-(x2, y2), one box for each line of them (calls that share
// their rows and stand at most 6 px apart), clipped to the area.
inline std::vector<TextBox> TextBoxesIn(const CSystem& sys, int x1, int y1, int x2, int y2) {
    std::vector<int> digits;
    for (const int* strip : {sys.digitL, sys.digitM, sys.digitS, sys.digitSS}) digits.insert(digits.end(), strip, strip + 15);
    std::vector<TextBox> calls;
    for (const DrawCall& c : DrawRecord()) {
        if (c.target != SCREEN_BACK || c.x2 <= c.x1 || c.y2 <= c.y1) continue;
        const bool text = c.kind == DRAW_CALL_TEXT;
        const bool digit = c.kind != DRAW_CALL_BOX && c.kind != DRAW_CALL_LINE && c.kind != DRAW_CALL_CLEAR &&
                           std::find(digits.begin(), digits.end(), c.handle) != digits.end();
        if (!text && !digit) continue;
        TextBox b{std::max(c.x1, x1), std::max(c.y1, y1), std::min(c.x2, x2), std::min(c.y2, y2), text ? c.text : "#"};
        if (b.x2 > b.x1 && b.y2 > b.y1) calls.push_back(b);
    }
    std::sort(calls.begin(), calls.end(), [](const TextBox& a, const TextBox& b) { return a.x1 < b.x1; });
    std::vector<TextBox> lines;
    for (const TextBox& c : calls) {
        bool merged = false;
        for (TextBox& l : lines) {
            const int overlap = std::min(l.y2, c.y2) - std::max(l.y1, c.y1);
            if (overlap * 2 < std::min(l.y2 - l.y1, c.y2 - c.y1) || c.x1 > l.x2 + 6) continue;
            l = {std::min(l.x1, c.x1), std::min(l.y1, c.y1), std::max(l.x2, c.x2), std::max(l.y2, c.y2),
                 l.text == c.text || c.text == "#" ? l.text : l.text + c.text};
            merged = true;
            break;
        }
        if (!merged) lines.push_back(c);
    }
    return lines;
}

// The same for the member's card at (x, y).
inline std::vector<TextBox> CardTextBoxes(const CSystem& sys, int x, int y) {
    return TextBoxesIn(sys, x, y, x + kCardW, y + kCardH);
}

// The least contrast a name or number keeps against the ground under it.
constexpr double kLeastContrast = 4.5;

struct Contrast {
    double glyph = 0, ground = 0;  // the box's light and its middle
    double Ratio() const { return (glyph + 0.05) / (ground + 0.05); }
};

inline Contrast ContrastIn(const uint32_t* pixels, int w, const TextBox& b) {
    std::vector<double> lum;
    for (int y = b.y1; y < b.y2; ++y)
        for (int x = b.x1; x < b.x2; ++x) lum.push_back(Luminance(pixels[size_t(y) * w + x]));
    std::sort(lum.begin(), lum.end());
    if (lum.empty()) return {};
    return {lum[lum.size() * 95 / 100], lum[lum.size() / 2]};
}

inline double MeanLuminance(const uint32_t* pixels, int w, int x1, int y1, int x2, int y2) {
    double sum = 0;
    for (int y = y1; y < y2; ++y)
        for (int x = x1; x < x2; ++x) sum += Luminance(pixels[size_t(y) * w + x]);
    return sum / std::max(1, (x2 - x1) * (y2 - y1));
}

// The mean luminance of the area's pixels outside the boxes (a highlight's
// light where no text stands).
inline double MeanLuminanceOutside(const uint32_t* pixels, int w, int x1, int y1, int x2, int y2,
                                   const std::vector<TextBox>& boxes) {
    double sum = 0;
    int n = 0;
    for (int y = y1; y < y2; ++y)
        for (int x = x1; x < x2; ++x) {
            bool covered = false;
            for (const TextBox& b : boxes) covered = covered || (x >= b.x1 && x < b.x2 && y >= b.y1 && y < b.y2);
            if (covered) continue;
            sum += Luminance(pixels[size_t(y) * w + x]);
            ++n;
        }
    return sum / std::max(1, n);
}

// The least step in mean luminance by which a chosen entry's ground stands
// brighter than an entry's not chosen.
constexpr double kLeastHighlightStep = 0.05;

// A highlight's light (a mean luminance where no text stands, inside any rim
// of its own) against an entry's not chosen: plainly brighter, by a step of
// its own and not by a ratio, which two grounds near black meet (0.0024
// against 0.0009) as readily as two far apart.
inline void ExpectStandsBrighter(double chosen, double other, const std::string& what) {
    EXPECT_GE(chosen, other + kLeastHighlightStep) << "chosen " << chosen << ", " << what << " " << other;
}

// Runs `frame` with the draw record on and returns the screen it leaves
// (its width in *w), or nullptr.
template <class Frame>
const uint32_t* RecordedScreen(Frame frame, int* w) {
    ClearDrawRecord();
    StartDrawRecord();
    frame();
    StopDrawRecord();
    int h = 0;
    return GetImagePixels(SCREEN_BACK, w, &h);
}

// PRESENT_SHOTS=dir keeps the frame as a picture for a look.
inline void KeepFrame(const std::string& name) {
    if (const char* dir = std::getenv("PRESENT_SHOTS"); dir != nullptr) SaveScreenPng((std::string(dir) + "/" + name + ".png").c_str());
}

// The share of a picture's ink (its pixels at least half opaque) that the
// screen shows burnt white (every channel 245 or more) where the picture was
// drawn with its top-left corner at (x, y).
inline double BurntWhiteShare(const uint32_t* screen, int screenW, int picture, int x, int y) {
    int w = 0, h = 0;
    const uint32_t* ink = GetImagePixels(picture, &w, &h);
    if (ink == nullptr) return 0;
    int inked = 0, burnt = 0;
    for (int py = 0; py < h; ++py)
        for (int px = 0; px < w; ++px) {
            if ((ink[size_t(py) * w + px] >> 24) < 128) continue;
            ++inked;
            const uint32_t c = screen[size_t(y + py) * screenW + x + px];
            burnt += ((c >> 16) & 255) >= 245 && ((c >> 8) & 255) >= 245 && (c & 255) >= 245 ? 1 : 0;
        }
    return double(burnt) / std::max(1, inked);
}

}  // namespace test_support
