// The scenes the vector pixel loops are checked on (simd_paths_test.cpp),
// one list per kind of draw, and the pictures they are made of.
#pragma once

#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

#include "tests/platform/draw/draw_helpers.h"

namespace simd_paths {

using drawtest::DrawTest;

struct Lcg {
    uint32_t state;
    uint32_t Next() {
        state = state * 1664525u + 1013904223u;
        return state >> 8;
    }
};

// Straight ARGB noise with transparent, translucent and opaque pixels and a
// transparent margin, so trimming, edges and zero skipping all matter.
inline std::vector<uint32_t> Noise(int w, int h, uint32_t seed, bool opaque = false) {
    Lcg rng{seed};
    std::vector<uint32_t> px(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint32_t r = rng.Next();
            uint32_t a = opaque ? 255u : (r % 5 == 0 ? 0u : r % 5 == 1 ? 255u : (r >> 3) & 255u);
            if (!opaque && (x < 2 || y < 3 || x >= w - 1)) a = 0;
            px[static_cast<size_t>(y) * w + x] = (a << 24) | (rng.Next() & 0xFFFFFFu);
        }
    return px;
}

struct Scene {
    const char* name;
    bool alphaTarget;
    std::function<void(DrawTest&)> draw;
};

inline void Backdrop(DrawTest& t, uint32_t seed) {
    int bg = t.Make(Noise(96, 80, seed, true), 96, 80);
    DrawImage(0, 0, bg, 0);
}

// A ring, a cross or a disc of visible pixels (diagonal extremes well
// inside the picture's corners) with transparent corners.
inline std::vector<uint32_t> Shape(int n, int kind, uint32_t seed) {
    Lcg rng{seed};
    std::vector<uint32_t> px(static_cast<size_t>(n) * n);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const double dx = (x + 0.5) / n * 2 - 1, dy = (y + 0.5) / n * 2 - 1;
            const double r = std::sqrt(dx * dx + dy * dy);
            bool on = kind == 0 ? std::fabs(r - 0.6) < 0.2
                    : kind == 1 ? (std::fabs(dx) < 0.15 || std::fabs(dy) < 0.15) && r < 0.95
                                : r < 0.9;
            const uint32_t a = on ? 40u + rng.Next() % 216u : 0u;
            px[static_cast<size_t>(y) * n + x] = (a << 24) | (rng.Next() & 0xFFFFFFu);
        }
    return px;
}

// Untransformed draws, stretches and boxes: the row loops alone.
std::vector<Scene> UprightScenes();
// Turned and scaled draws.
std::vector<Scene> TurnedScenes();
// Four-corner draws.
std::vector<Scene> FourCornerScenes();
// The screen effect's filters.
std::vector<Scene> FilterScenes();

}  // namespace simd_paths
