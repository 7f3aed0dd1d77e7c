// What an enemy picture's figure is drawn in: its pixels of some cover, in
// their own colour (out of the premultiplied pixels the platform hands
// out), and the colour spaces the content checks judge them in.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "app/system.h"
#include "platform/platform.h"

namespace enemy_ink {

struct Hsl {
    double hue = 0, sat = 0, light = 0;
};

inline Hsl HslOf(double r, double g, double b) {
    const double hi = std::max({r, g, b}), lo = std::min({r, g, b}), d = hi - lo;
    Hsl c;
    c.light = (hi + lo) / 2;
    if (d < 1e-9) return c;
    c.sat = d / (1 - std::fabs(2 * c.light - 1));
    if (hi == r) c.hue = 60 * std::fmod((g - b) / d + 6, 6.0);
    else if (hi == g) c.hue = 60 * ((b - r) / d + 2);
    else c.hue = 60 * ((r - g) / d + 4);
    return c;
}

// CIE L*a*b* (D65) of an sRGB colour of channels 0..1.
inline std::array<double, 3> LabOf(double r, double g, double b) {
    const auto linear = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    const double R = linear(r), G = linear(g), B = linear(b);
    const double x = (0.4124 * R + 0.3576 * G + 0.1805 * B) / 0.95047, y = 0.2126 * R + 0.7152 * G + 0.0722 * B,
                 z = (0.0193 * R + 0.1192 * G + 0.9505 * B) / 1.08883;
    const auto f = [](double t) { return t > 216.0 / 24389 ? std::cbrt(t) : (24389.0 / 27 * t + 16) / 116; };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

// A picture's pixels of alpha minAlpha or more (of 255), their colour;
// the others' colour is -1.
struct Picture {
    int w = 0, h = 0;
    std::vector<std::array<double, 3>> colour;
    int Count() const {
        return int(std::count_if(colour.begin(), colour.end(), [](const std::array<double, 3>& c) { return c[0] >= 0; }));
    }
};

inline Picture Read(const std::string& utf8Path, unsigned minAlpha) {
    Picture p;
    const int handle = LoadImage(Utf8ToSjis(utf8Path).c_str(), 0);
    EXPECT_GT(handle, 0) << utf8Path;
    if (handle <= 0) return p;
    const uint32_t* px = GetImagePixels(handle, &p.w, &p.h);
    p.colour.assign(px != nullptr ? size_t(p.w) * p.h : 0, {-1, -1, -1});
    for (size_t i = 0; i < p.colour.size(); ++i) {
        const unsigned alpha = px[i] >> 24;
        if (alpha < minAlpha || alpha == 0) continue;
        p.colour[i] = {std::min(1.0, double((px[i] >> 16) & 255) / alpha), std::min(1.0, double((px[i] >> 8) & 255) / alpha),
                       std::min(1.0, double(px[i] & 255) / alpha)};
    }
    DeleteImage(handle);
    return p;
}

// The ink a player sees of a figure: its pixels of more than a quarter's
// cover.
inline Picture ReadInk(const std::string& utf8Path) { return Read(utf8Path, 64); }

}  // namespace enemy_ink
