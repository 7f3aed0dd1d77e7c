// Turned and scaled draws: shapes with holes, faint halos, thin lines along
// the picture's rows, quarter turns, every mode.
#include <cmath>
#include <vector>

#include "tests/platform/draw/simd_scenes.h"

namespace simd_paths {
namespace {

// A bright core in a wide halo of faint texels (every channel low, and
// some a little above the rest), turned, scaled and drawn onto four corners
// many times each, added and blended with small parameters (whose draws
// leave the target as it is where they read only faint texels) and larger
// ones, with and without a brightness.
void FaintHalos(DrawTest& t) {
    Backdrop(t, 111);
    auto halo = [&](int n, uint32_t seed) {
        Lcg rng{seed};
        std::vector<uint32_t> px(static_cast<size_t>(n) * n, 0u);
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                const double dx = (x + 0.5) / n * 2 - 1, dy = (y + 0.5) / n * 2 - 1;
                const double r = std::sqrt(dx * dx + dy * dy);
                uint32_t& p = px[static_cast<size_t>(y) * n + x];
                if (r < 0.25)
                    p = 0xFF000000u | (rng.Next() & 0xFFFFFFu);
                else if (r < 0.95)
                    p = ((1u + rng.Next() % (r < 0.5 ? 70u : 24u)) << 24) | (rng.Next() & 0x1F1F1Fu);
            }
        return t.Make(px, n, n);
    };
    const int pics[] = {halo(40, 112), halo(27, 113)};
    const int params[] = {2, 6, 11, 24, 40, 63, 64, 127, 200};
    Lcg rng{114};
    for (int i = 0; i < 72; ++i) {
        SetBlendMode(i % 3 == 2 ? BLEND_ALPHA : BLEND_ADD, params[i % 9]);
        SetDrawBrightness(255, i % 4 == 1 ? 130 : 255, 255);
        const double scale = 0.6 + (rng.Next() % 1000) / 250.0, angle = (rng.Next() % 6283) / 1000.0;
        const int x = static_cast<int>(rng.Next() % 120) - 12, y = static_cast<int>(rng.Next() % 104) - 12;
        if (i % 2 == 0) {
            DrawImageRotated(x, y, scale, angle, pics[i / 2 % 2], 1, i % 8 == 0);
        } else {
            const int d = static_cast<int>(20 * scale);
            DrawImageWarped(x - d, y - d / 2, x + d, y - d, x + d + 5, y + d, x - d + 3, y + d + 7, pics[i / 2 % 2], 1);
        }
    }
    SetDrawBrightness(255, 255, 255);
}

// Thin rings and marks (lines a texel or two wide, faint texels beside
// some of them) scaled without a turn, by a half turn and mirrored, so that
// every row of a draw keeps to one row of the picture: drawn smaller and
// far larger than the target, faint (the texels that change nothing count
// as transparent) and full, alpha-blended and added, some twice over the
// same map (the second draw blends the samples the first kept), some onto
// the corners of upright rectangles, with a few slight turns between.
void ThinLinesAlongRows(DrawTest& t) {
    Backdrop(t, 131);
    auto lines = [&](int n, uint32_t seed) {
        Lcg rng{seed};
        std::vector<uint32_t> px(static_cast<size_t>(n) * n, 0u);
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                const double dx = x + 0.5 - n / 2.0, dy = y + 0.5 - n / 2.0;
                const double r = std::sqrt(dx * dx + dy * dy);
                uint32_t& p = px[static_cast<size_t>(y) * n + x];
                const bool ring = std::fabs(r - n * 0.45) < 0.7 || std::fabs(r - n * 0.3) < 0.6;
                const bool mark = (x == n / 2 || y == n / 3) && r < n * 0.3 && (x + y) % 5 != 0;
                if (ring || mark)
                    p = ((120u + rng.Next() % 136u) << 24) | (rng.Next() & 0xFFFFFFu);
                else if (std::fabs(r - n * 0.38) < 1.0)
                    p = ((1u + rng.Next() % 6u) << 24) | (rng.Next() & 0x030303u);
            }
        return t.Make(px, n, n);
    };
    const int pics[] = {lines(48, 132), lines(33, 133)};
    const int params[] = {255, 9, 40, 128, 3, 200};
    Lcg rng{134};
    for (int i = 0; i < 60; ++i) {
        SetBlendMode(i % 4 == 3 ? BLEND_ALPHA : BLEND_ADD, params[i % 6]);
        SetDrawBrightness(255, i % 5 == 2 ? 150 : 255, 255);
        const double scale = 0.3 + (rng.Next() % 1000) / 200.0;
        const double angle = i % 7 == 6 ? (rng.Next() % 600) / 1000.0 : i % 3 == 1 ? 3.14159265358979 : 0.0;
        const int x = static_cast<int>(rng.Next() % 120) - 12, y = static_cast<int>(rng.Next() % 104) - 12;
        const int size = static_cast<int>(40 * scale), flip = i % 4 == 1 ? -1 : 1;
        for (int twice = 0; twice < (i % 5 == 0 ? 2 : 1); ++twice) {
            if (i % 6 == 5)
                // Onto the corners of an upright rectangle (mirrored: its
                // corners given right to left).
                DrawImageWarped(x - flip * size, y - size / 2, x + flip * size, y - size / 2, x + flip * size,
                                y + size / 2, x - flip * size, y + size / 2, pics[i % 2], 1);
            else
                DrawImageRotated(x, y, scale, angle, pics[i % 2], 1, i % 4 == 1);
        }
    }
    SetDrawBrightness(255, 255, 255);
}

}  // namespace

std::vector<Scene> TurnedScenes() {
    return {
        {"shapes turned with both filters", false,
         [](DrawTest& t) {
             Backdrop(t, 21);
             int pics[3];
             for (int k = 0; k < 3; ++k) pics[k] = t.Make(Shape(17 + 6 * k, k, 30 + k), 17 + 6 * k, 17 + 6 * k);
             Lcg rng{99};
             for (int i = 0; i < 120; ++i) {
                 SetDrawInterpolation(i % 4 == 3 ? 0 : 1);
                 SetBlendMode(i % 3 == 0 ? BLEND_ALPHA : BLEND_ADD, 60 + static_cast<int>(rng.Next() % 196));
                 const double scale = 0.1 + (rng.Next() % 1000) / 300.0;
                 const double angle = (rng.Next() % 6283) / 1000.0;
                 DrawImageRotated(static_cast<int>(rng.Next() % 120) - 12, static_cast<int>(rng.Next() % 104) - 12,
                                  scale, angle, pics[i % 3], i % 7 != 6, i % 5 == 0);
             }
             SetDrawInterpolation(1);
         }},
        {"large rings and crosses turned over their empty parts", false,
         [](DrawTest& t) {
             // Wide transparent stretches inside the visible pixels' bounds
             // (a ring's hole, a cross's corners), drawn from small to far
             // larger than the target, each picture many times, in the
             // modes and brightnesses the effects use.
             Backdrop(t, 25);
             const int pics[] = {t.Make(Shape(64, 0, 26), 64, 64), t.Make(Shape(57, 1, 27), 57, 57)};
             Lcg rng{28};
             for (int i = 0; i < 60; ++i) {
                 SetBlendMode(i % 4 == 0 ? BLEND_ALPHA : BLEND_ADD, i % 5 == 0 ? 255 : 8 + static_cast<int>(rng.Next() % 200));
                 SetDrawBrightness(255, i % 3 == 0 ? 140 : 255, 255);
                 const double scale = 0.2 + (rng.Next() % 1000) / 140.0;
                 const double angle = (rng.Next() % 6283) / 1000.0;
                 DrawImageRotated(static_cast<int>(rng.Next() % 140) - 22, static_cast<int>(rng.Next() % 120) - 20,
                                  scale, angle, pics[i % 2], 1, i % 6 == 0);
             }
             SetDrawBrightness(255, 255, 255);
         }},
        {"thin lines scaled along the picture's rows, plain, half turned and mirrored", false, ThinLinesAlongRows},
        {"thin lines scaled along the picture's rows on a translucent target", true, ThinLinesAlongRows},
        {"faint halos added and blended lightly", false, FaintHalos},
        {"faint halos added and blended lightly on a translucent target", true, FaintHalos},
        {"rings made ready ahead, then turned once each", false,
         [](DrawTest& t) {
             // A picture's first draws build what PrepareTurnedDraws makes
             // ahead; made ahead, the first draw already skips by it.
             Backdrop(t, 29);
             const int pics[] = {t.Make(Shape(64, 0, 31), 64, 64), t.Make(Shape(57, 1, 32), 57, 57),
                                 t.Make(Noise(40, 36, 33), 40, 36)};
             for (int i = 0; i < 3; ++i) {
                 PrepareTurnedDraws(pics[i]);
                 SetBlendMode(i == 1 ? BLEND_ADD : BLEND_ALPHA, 200);
                 DrawImageRotated(30 + 20 * i, 40, 0.7 + 0.9 * i, 0.6 + i, pics[i], 1);
             }
         }},
        {"multiply modes with colour above alpha", true,
         [](DrawTest& t) {
             // Pixels as stored, not premultiplied (as additive draws can
             // leave a translucent picture): products past 16 bits, beside
             // premultiplied rows whose products stay within them.
             Backdrop(t, 71);
             const int raw = t.Offscreen(45, 21, 1);
             int w = 0, h = 0;
             uint32_t* px = GetImagePixels(raw, &w, &h);
             Lcg rng{72};
             for (int i = 0; i < w * h; ++i) px[i] = (i / w) % 3 == 0 ? 0x10203040u : rng.Next() * 131u;
             const int premultiplied = t.Make(Noise(45, 21, 73), 45, 21);
             int i = 0;
             for (int mode : {BLEND_MULTIPLY, BLEND_MULTIPLY_ALPHA})
                 for (int pic : {raw, premultiplied})
                     for (int bright = 0; bright < 2; ++bright, ++i) {
                         SetBlendMode(mode, 90 + 50 * i);
                         SetDrawBrightness(255, bright ? 100 : 255, bright ? 200 : 255);
                         DrawImage((i * 23) % 70 - 9, (i * 13) % 70 - 6, pic, 1);
                         DrawImageRotated(48, 40, 1.3, 0.4 * i, pic, 1);
                     }
             SetDrawBrightness(255, 255, 255);
         }},
        {"half and quarter turns at their own size", true,
         [](DrawTest& t) {
             // Even and odd sizes, so some turns land on whole texels and
             // some between them; clipped at every edge.
             Backdrop(t, 61);
             const int pics[] = {t.Make(Noise(30, 22, 62), 30, 22), t.Make(Noise(17, 23, 63), 17, 23),
                                 t.Make(Noise(24, 24, 64, true), 24, 24)};
             const int modes[] = {BLEND_NONE, BLEND_ALPHA, BLEND_ADD, BLEND_MULTIPLY_ALPHA};
             const double pi = std::acos(-1.0);
             int i = 0;
             for (int pic : pics)
                 for (int quarter = 1; quarter <= 4; ++quarter)
                     for (int mode : modes) {
                         SetBlendMode(mode, 60 + 23 * (i % 9));
                         SetDrawBrightness(255, i % 5 ? 255 : 120, 255);
                         const int x = (i * 29) % 110 - 8, y = (i * 17) % 96 - 9;
                         DrawImageRotated(x, y, 1.0, quarter * pi / 2, pic, i % 3 != 2, i % 4 == 1);
                         ++i;
                     }
             SetDrawBrightness(255, 255, 255);
             // A quarter turn given by its corners.
             SetBlendMode(BLEND_ALPHA, 200);
             DrawImageWarped(60, 10, 60, 40, 38, 40, 38, 10, pics[1], 1);
         }},
        {"additive turned and scaled", false,
         [](DrawTest& t) {
             Backdrop(t, 1);
             int pic = t.Make(Noise(37, 29, 2), 37, 29);
             const double scales[] = {0.05, 0.3, 0.77, 1.0, 1.9, 3.3};
             int param = 40;
             for (double s : scales)
                 for (double angle = -3.0; angle < 3.2; angle += 0.9) {
                     SetBlendMode(BLEND_ADD, param);
                     param = param == 255 ? 40 : std::min(255, param + 53);
                     DrawImageRotated(static_cast<int>(48 + 50 * std::cos(angle * 2)),
                                      static_cast<int>(40 + 45 * std::sin(angle * 3)), s, angle, pic, 1,
                                      angle > 0);
                 }
         }},
        {"turned draws in every mode", true,
         [](DrawTest& t) {
             int pic = t.Make(Noise(20, 24, 3), 20, 24);
             const int modes[] = {BLEND_NONE, BLEND_ALPHA, BLEND_ADD, BLEND_SUBTRACT, BLEND_MULTIPLY,
                                  BLEND_MULTIPLY_ALPHA};
             int i = 0;
             for (int mode : modes)
                 for (int transparent = 0; transparent < 2; ++transparent) {
                     SetBlendMode(mode, 90 + 13 * i);
                     SetDrawBrightness(255, i % 3 ? 255 : 140, 255);
                     DrawImageRotated(10 + 7 * i, 12 + 5 * (i % 7), 0.6 + 0.1 * i, 0.37 * i, pic,
                                      transparent);
                     ++i;
                 }
         }},
    };
}

}  // namespace simd_paths
