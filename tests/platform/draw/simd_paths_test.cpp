// The vector pixel loops (SSE2, AVX2, AVX-512) must give exactly the pixels
// of the plain C++ loops: each scene is drawn at every level the processor
// has and compared with the plain result, whatever shortcuts the draws take
// to skip samples that cannot touch a visible pixel. Against the reference
// sampling (every covered pixel's coordinates worked out one by one in
// double) the four-corner draws' integer stepping may move a channel by a
// few steps, within the bounds the frames are held to.
#include <algorithm>
#include <cmath>
#include <functional>

#include "platform/bands.h"
#include "platform/draw_internal.h"
#include "platform/internal.h"
#if defined(__x86_64__)
#include "platform/draw_samplers.h"
#endif
#include "tests/platform/draw/draw_helpers.h"

namespace simd_paths {
namespace {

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
std::vector<uint32_t> Noise(int w, int h, uint32_t seed, bool opaque = false) {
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

void Backdrop(DrawTest& t, uint32_t seed) {
    int bg = t.Make(Noise(96, 80, seed, true), 96, 80);
    DrawImage(0, 0, bg, 0);
}

// A ring, a cross or a disc of visible pixels (diagonal extremes well
// inside the picture's corners) with transparent corners.
std::vector<uint32_t> Shape(int n, int kind, uint32_t seed) {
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

// Four-corner draws of shapes with holes, drawn many times each (so a
// picture's later draws skip its empty stretches), rows that run from strong
// to weak perspective, cross the picture's holes and land on white. On a
// clear target, the colour reaches white before the alpha does.
// Each picture onto each of the quads, `rounds` times over: added in
// several strengths and brightnesses, every fifth draw blended (which keeps
// its samples).
template <size_t P, size_t Q>
void WarpedRounds(const int (&pics)[P], const int (&quads)[Q][8], int rounds) {
    int i = 0;
    for (int round = 0; round < rounds; ++round)
        for (int pic : pics)
            for (const auto& q : quads) {
                SetBlendMode(i % 5 == 4 ? BLEND_ALPHA : BLEND_ADD, i % 3 == 0 ? 255 : 90 + 7 * (i % 20));
                SetDrawBrightness(255, i % 4 == 1 ? 150 : 255, 255);
                DrawImageWarped(q[0], q[1], q[2], q[3], q[4], q[5], q[6], q[7], pic, 1);
                ++i;
            }
    SetDrawBrightness(255, 255, 255);
}

void ShapesAddedToWhite(DrawTest& t, bool backdrop) {
    if (backdrop) Backdrop(t, 28);
    const int pics[] = {t.Make(Shape(40, 0, 33), 40, 40), t.Make(Shape(33, 1, 34), 33, 33)};
    const int quads[][8] = {
        {-30, -20, 140, -5, 120, 95, -15, 110}, {10, 5, 90, 2, 93, 70, 4, 76},
        {-60, 30, 150, -40, 160, 120, -50, 60}, {40, 0, 41, 1, 95, 79, 0, 70},
        {2, 2, 94, 10, 60, 60, 30, 62},
    };
    WarpedRounds(pics, quads, 4);
}

// Small pictures drawn many times larger, turned, onto quads whose corners
// are rounded to whole pixels (so nearly parallelograms, drawn in
// perspective), and turned and scaled: added until much of the target is
// white, with translucent draws over the white between (after which its
// white parts are white no more), and a few in other modes.
void MagnifiedAddedToWhite(DrawTest& t, bool backdrop) {
    if (backdrop) Backdrop(t, 51);
    const int pics[] = {t.Make(Shape(16, 2, 52), 16, 16), t.Make(Noise(12, 10, 53), 12, 10),
                        t.Make(Shape(14, 0, 54), 14, 14)};
    Lcg rng{55};
    for (int i = 0; i < 60; ++i) {
        const int pic = pics[i % 3];
        int w = 0, h = 0;
        GetImageSize(pic, &w, &h);
        const double sx = 2.5 + (rng.Next() % 700) / 100.0, sy = 1.5 + (rng.Next() % 800) / 100.0;
        const double angle = (rng.Next() % 628) / 100.0;
        const double cx = static_cast<double>(rng.Next() % 96), cy = static_cast<double>(rng.Next() % 80);
        const double c = std::cos(angle), s = std::sin(angle);
        const double hx[4] = {-w * sx / 2, w * sx / 2, w * sx / 2, -w * sx / 2};
        const double hy[4] = {-h * sy / 2, -h * sy / 2, h * sy / 2, h * sy / 2};
        int q[8];
        for (int k = 0; k < 4; ++k) {
            q[2 * k] = static_cast<int>(cx + c * hx[k] - s * hy[k]);
            q[2 * k + 1] = static_cast<int>(cy + s * hx[k] + c * hy[k]);
        }
        const int mode = i % 9 == 8 ? BLEND_ALPHA : i % 13 == 12 ? BLEND_SUBTRACT : BLEND_ADD;
        SetBlendMode(mode, i % 4 == 0 ? 255 : 100 + (i * 37) % 156);
        SetDrawBrightness(255, i % 5 == 2 ? 120 : 255, 255);
        if (i % 6 == 5)
            DrawImageRotated(static_cast<int>(cx), static_cast<int>(cy), sx, angle, pic, 1, i % 4 == 1);
        else
            DrawImageWarped(q[0], q[1], q[2], q[3], q[4], q[5], q[6], q[7], pic, 1);
    }
    SetDrawBrightness(255, 255, 255);
}

// Four-corner draws across a picture four times the target's width, shown
// in four bands: rows far longer than the target's, each run of them from
// a white or empty stretch on. Pictures of lone dots far apart (their empty
// stretches skipped from each picture's second draw on), magnified a lot
// and a little, and noise, in perspective, added until parts are white.
void WideRowsInBands(DrawTest& t, bool alphaTarget) {
    const int target = GetDrawTarget();
    const int wide = t.Offscreen(384, 20, alphaTarget ? 1 : 0);
    SetDrawTarget(wide);
    DrawImage(0, 0, t.Make(Noise(384, 20, 71, true), 384, 20), 0);
    auto dots = [&](int w, int h, uint32_t seed) {
        Lcg rng{seed};
        std::vector<uint32_t> px(static_cast<size_t>(w) * h, 0u);
        for (int k = 0; k < w * h / 40; ++k)
            px[rng.Next() % px.size()] = ((60u + rng.Next() % 196u) << 24) | (rng.Next() & 0xFFFFFFu);
        return t.Make(px, w, h);
    };
    const int pics[] = {dots(48, 12, 72), dots(20, 9, 73), t.Make(Noise(30, 14, 74), 30, 14)};
    const int quads[][8] = {
        {-30, -4, 420, 1, 400, 26, -12, 17}, {-250, -12, 640, -2, 520, 33, -120, 27},
        {6, 2, 380, 7, 300, 15, 40, 19},     {100, 3, 180, 2, 190, 17, 90, 18},
    };
    WarpedRounds(pics, quads, 3);
    SetDrawTarget(target);
    SetBlendMode(BLEND_NONE, 255);
    for (int band = 0; band < 4; ++band) DrawImage(-96 * band, 20 * band, wide, 0);
}

// One four-corner draw onto `quad` repeated in several modes (a draw in
// perspective keeps its samples for its repeats), other pictures drawn and
// its picture changed between.
void RepeatedInModes(DrawTest& t, const int (&quad)[8]) {
    Backdrop(t, 45);
    const int target = GetDrawTarget();
    const int pic = t.Offscreen(31, 27, 1);
    const int other = t.Make(Noise(31, 27, 46), 31, 27);
    const int stamp = t.Make(Noise(9, 7, 47, true), 9, 7);
    SetDrawTarget(pic);
    DrawImage(0, 0, other, 1);
    SetDrawTarget(target);
    auto drawOf = [&](int image, int mode, int param, int r, int g, int b, int transparent) {
        SetBlendMode(mode, param);
        SetDrawBrightness(r, g, b);
        DrawImageWarped(quad[0], quad[1], quad[2], quad[3], quad[4], quad[5], quad[6], quad[7], image,
                        transparent);
    };
    auto draw = [&](int mode, int param, int r, int g, int b, int transparent) {
        drawOf(pic, mode, param, r, g, b, transparent);
    };
    draw(BLEND_ALPHA, 200, 0, 0, 0, 1);
    // Twice straight after itself.
    for (int k = 0; k < 3; ++k) draw(BLEND_ALPHA, 150, 200, 100, 50, 1);
    draw(BLEND_MULTIPLY_ALPHA, 255, 200, 100, 50, 1);
    draw(BLEND_ADD, 120, 255, 255, 255, 1);
    // Other pictures in the same place between, then the first again.
    drawOf(stamp, BLEND_ALPHA, 90, 255, 255, 255, 1);
    drawOf(other, BLEND_ADD, 70, 255, 255, 255, 1);
    draw(BLEND_ALPHA, 110, 255, 200, 255, 1);
    // The picture changes: its next draws are its new pixels.
    SetDrawTarget(pic);
    SetBlendMode(BLEND_NONE, 255);
    DrawImage(11, 9, stamp, 0);
    SetDrawTarget(target);
    draw(BLEND_ALPHA, 180, 255, 255, 255, 1);
    draw(BLEND_SUBTRACT, 90, 255, 255, 255, 1);
    draw(BLEND_MULTIPLY, 255, 255, 255, 255, 1);
    // Without its transparency, then with it again.
    draw(BLEND_ALPHA, 100, 255, 255, 255, 0);
    draw(BLEND_ADD, 60, 255, 255, 255, 0);
    // Added over white (lightly, so the rest keeps what the draws above
    // made), then blended over it.
    SetBlendMode(BLEND_NONE, 255);
    DrawBox(0, 0, 96, 40, MakeColour(255, 255, 255), 1);
    draw(BLEND_ADD, 50, 255, 255, 255, 1);
    draw(BLEND_ADD, 40, 255, 255, 255, 1);
    draw(BLEND_ADD, 40, 255, 255, 255, 1);
    draw(BLEND_ALPHA, 90, 255, 255, 255, 1);
    SetDrawBrightness(255, 255, 255);
}

// Every blend mode at several strengths and brightnesses, with and without
// the source's transparency, untransformed (the row loops alone).
void EveryModeAndBrightness(DrawTest& t) {
    Backdrop(t, 41);
    int pic = t.Make(Noise(37, 23, 42), 37, 23);
    const int modes[] = {BLEND_NONE, BLEND_ALPHA, BLEND_ADD, BLEND_SUBTRACT, BLEND_MULTIPLY, BLEND_MULTIPLY_ALPHA};
    const int bright[][3] = {{255, 255, 255}, {200, 90, 30}, {0, 0, 0}, {255, 0, 128}};
    const int params[] = {255, 130, 1};
    int k = 0;
    for (int mode : modes)
        for (const auto& br : bright)
            for (int param : params)
                for (int transparent = 0; transparent <= 1; ++transparent, ++k) {
                    SetBlendMode(mode, param);
                    SetDrawBrightness(br[0], br[1], br[2]);
                    DrawImage((k * 13) % 80 - 10, (k * 7) % 70 - 8, pic, transparent);
                }
    SetDrawBrightness(255, 255, 255);
    SetBlendMode(BLEND_NONE, 0);
}

// Stretched draws whose rectangle is the picture's own size (the screen
// effect's full-screen draws): every mode, brightness and filter, clipped at
// the edges, from a picture with alpha and one without.
void StretchedAtOwnSize(DrawTest& t) {
    Backdrop(t, 51);
    int pic = t.Make(Noise(31, 17, 52), 31, 17);
    int opaque = t.Offscreen(31, 17, 0);
    FilterImage(pic, opaque, FILTER_LEVEL, 0, 255, 100, 0, 255);
    const int modes[] = {BLEND_NONE, BLEND_ALPHA, BLEND_ADD, BLEND_SUBTRACT, BLEND_MULTIPLY, BLEND_MULTIPLY_ALPHA};
    int k = 0;
    for (int mode : modes)
        for (int bright = 0; bright < 2; ++bright)
            for (int filter = 0; filter < 2; ++filter)
                for (int transparent = 0; transparent <= 1; ++transparent, ++k) {
                    SetDrawInterpolation(filter);
                    SetBlendMode(mode, k % 3 == 0 ? 255 : 40 + 9 * k);
                    SetDrawBrightness(bright ? 180 : 255, 255, bright ? 60 : 255);
                    const int x = (k * 17) % 100 - 20, y = (k * 11) % 90 - 12;
                    const int source = k % 2 ? opaque : pic;
                    DrawImageStretched(x, y, x + 31, y + 17, source, transparent);
                }
    SetDrawInterpolation(1);
    SetDrawBrightness(255, 255, 255);
    SetBlendMode(BLEND_NONE, 0);
}

// Boxes in every mode, strength and brightness over noise, a few colours,
// widths that do and do not fill whole vectors, clipped at the edges.
void BoxesInEveryMode(DrawTest& t) {
    Backdrop(t, 81);
    int over = t.Make(Noise(96, 80, 82), 96, 80);
    DrawImage(0, 0, over, 1);
    const int modes[] = {BLEND_NONE, BLEND_ALPHA, BLEND_ADD, BLEND_SUBTRACT, BLEND_MULTIPLY, BLEND_MULTIPLY_ALPHA};
    const int bright[][3] = {{255, 255, 255}, {200, 90, 30}, {0, 0, 0}};
    const unsigned colours[] = {MakeColour(0, 0, 0), MakeColour(255, 255, 255), MakeColour(40, 170, 230)};
    const int params[] = {255, 128, 3};
    int k = 0;
    for (int mode : modes)
        for (const auto& br : bright)
            for (int param : params) {
                SetBlendMode(mode, param);
                SetDrawBrightness(br[0], br[1], br[2]);
                const int x = (k * 19) % 90 - 12, y = (k * 11) % 74 - 6;
                DrawBox(x, y, x + 5 + (k * 7) % 40, y + 3 + k % 17, colours[k % 3], 1);
                ++k;
            }
    SetDrawBrightness(255, 255, 255);
    SetBlendMode(BLEND_NONE, 0);
}

// Opaque runs drawn with transparency (whole vectors of opaque pixels
// beside translucent and transparent ones), plain and alpha-blended.
void OpaqueRunsWithTransparency(DrawTest& t) {
    Backdrop(t, 91);
    std::vector<uint32_t> px = Noise(53, 31, 92, true);
    const std::vector<uint32_t> holes = Noise(53, 31, 93);
    for (size_t i = 0; i < px.size(); ++i)
        if ((i / 53) % 4 == 1 || (i % 53) % 19 == 7) px[i] = holes[i];
    int pic = t.Make(px, 53, 31);
    const int params[] = {255, 254, 90};
    int k = 0;
    for (int mode : {BLEND_NONE, BLEND_ALPHA})
        for (int param : params)
            for (int bright = 0; bright < 2; ++bright, ++k) {
                SetBlendMode(mode, param);
                SetDrawBrightness(255, bright ? 120 : 255, 255);
                DrawImage((k * 17) % 70 - 9, (k * 13) % 60 - 7, pic, 1);
                DrawImageMirrored((k * 23) % 70 - 9, (k * 5) % 60 - 7, pic, 1);
            }
    SetDrawBrightness(255, 255, 255);
    SetBlendMode(BLEND_NONE, 0);
}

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

std::vector<Scene> Scenes() {
    return {
        {"every mode and brightness", false, EveryModeAndBrightness},
        {"every mode and brightness on a translucent target", true, EveryModeAndBrightness},
        {"boxes in every mode", false, BoxesInEveryMode},
        {"boxes in every mode on a translucent target", true, BoxesInEveryMode},
        {"opaque runs drawn with transparency", false, OpaqueRunsWithTransparency},
        {"opaque runs drawn with transparency on a translucent target", true, OpaqueRunsWithTransparency},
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
        {"four-corner draws that are not parallelograms", true,
         [](DrawTest& t) {
             Backdrop(t, 22);
             // A picture with transparent edges, and pictures one texel
             // wide or tall, whose samples all straddle an edge.
             const int pics[] = {t.Make(Noise(29, 23, 23), 29, 23), t.Make(Noise(1, 9, 31, true), 1, 9),
                                 t.Make(Noise(7, 1, 37, true), 7, 1)};
             // Rows that end within a block of eight, strong perspective,
             // corners off the target.
             const int quads[][8] = {
                 {5, 4, 60, 10, 52, 70, 2, 50},     {90, 2, 96, 40, 40, 79, 30, 20},
                 {-10, -6, 50, 0, 70, 30, -4, 41},   {20, 20, 21, 60, 80, 78, 70, 22},
                 {48, 10, 49, 11, 47, 75, 10, 40},   {44, 30, 52, 30, 120, 70, -30, 70},
                 {0, 0, 95, 0, 61, 79, 37, 79},
             };
             int i = 0;
             for (int pic : pics)
                 for (const auto& q : quads)
                     for (int filter = 0; filter < 2; ++filter, ++i) {
                         SetDrawInterpolation(filter);
                         SetBlendMode(i % 3 == 0 ? BLEND_ALPHA : i % 3 == 1 ? BLEND_ADD : BLEND_NONE,
                                      70 + 17 * (i % 11));
                         DrawImageWarped(q[0], q[1], q[2], q[3], q[4], q[5], q[6], q[7], pic, i % 4 != 3);
                     }
             SetDrawInterpolation(1);
         }},
        {"four-corner draws of shapes added until the target is white", false,
         [](DrawTest& t) { ShapesAddedToWhite(t, true); }},
        {"four-corner draws of shapes added until a clear target is white", true,
         [](DrawTest& t) { ShapesAddedToWhite(t, false); }},
        {"magnified near-parallelograms added until white", false,
         [](DrawTest& t) { MagnifiedAddedToWhite(t, true); }},
        {"magnified near-parallelograms added until a clear target is white", true,
         [](DrawTest& t) { MagnifiedAddedToWhite(t, false); }},
        {"four-corner rows four times the target's width, shown in bands", false,
         [](DrawTest& t) { WideRowsInBands(t, false); }},
        {"four-corner rows four times the target's width, shown in bands, on a translucent target", true,
         [](DrawTest& t) { WideRowsInBands(t, true); }},
        {"one four-corner draw repeated in several modes, its picture changed between", false,
         [](DrawTest& t) { RepeatedInModes(t, {8, 6, 83, 14, 70, 72, 3, 60}); }},
        {"one turned parallelogram repeated in several modes, its picture changed between", false,
         [](DrawTest& t) { RepeatedInModes(t, {10, 4, 80, 20, 72, 78, 2, 62}); }},
        {"one large near-parallelogram repeated in several modes, its picture changed between", false,
         [](DrawTest& t) { RepeatedInModes(t, {-300, -200, 400, -150, 350, 300, -350, 251}); }},
        {"alpha and additive rows", false,
         [](DrawTest& t) {
             Backdrop(t, 4);
             int pic = t.Make(Noise(41, 23, 5), 41, 23);
             const int params[] = {0, 1, 77, 128, 254, 255};
             int i = 0;
             for (int p : params) {
                 SetBlendMode(BLEND_ALPHA, p);
                 DrawImage(-5 + 11 * i, 3 + 9 * i, pic, 1);
                 DrawImage(60 - 9 * i, 40 - 3 * i, pic, 0);
                 SetBlendMode(BLEND_ADD, p);
                 DrawImage(30 + 4 * i, 5 * i, pic, 1);
                 DrawImageMirrored(70 - 4 * i, 50 - 5 * i, pic, 0);
                 ++i;
             }
         }},
        {"stretched draws", false,
         [](DrawTest& t) {
             Backdrop(t, 6);
             int small = t.Make(Noise(12, 10, 7, true), 12, 10);
             int pic = t.Make(Noise(25, 19, 8), 25, 19);
             SetBlendMode(BLEND_ADD, 60);
             DrawImageStretched(0, 0, 96, 80, small, 0);  // x8
             SetBlendMode(BLEND_ADD, 255);
             DrawImageStretched(0, 0, 48, 40, small, 0);  // x4
             SetBlendMode(BLEND_ALPHA, 150);
             DrawImageStretched(90, 70, -20, 3, pic, 1);
             DrawImageStretched(3, 5, 60, 77, pic, 0);
             SetBlendMode(BLEND_ADD, 200);
             DrawImageStretched(-7, 20, 80, 60, pic, 1);
             SetDrawInterpolation(0);
             DrawImageStretched(10, 10, 47, 33, pic, 1);
         }},
        {"stretched draws at their own size", false, StretchedAtOwnSize},
        {"stretched draws at their own size on a translucent target", true, StretchedAtOwnSize},
        {"additive stretches of sparse lights", false,
         [](DrawTest& t) {
             // Black pictures with a few lights of one channel each, added
             // stretched as the glow layers are: most pixels add nothing.
             Backdrop(t, 18);
             Lcg rng{19};
             const int sizes[3][2] = {{12, 10}, {24, 20}, {48, 40}};
             for (const auto& size : sizes) {
                 std::vector<uint32_t> px(static_cast<size_t>(size[0]) * size[1], 0xFF000000u);
                 for (int k = 0; k < 6; ++k)
                     px[rng.Next() % px.size()] = 0xFF000000u | (0xC0u << (8 * (k % 3)));
                 int lights = t.Offscreen(size[0], size[1], 0);
                 FilterImage(t.Make(px, size[0], size[1]), lights, FILTER_LEVEL, 0, 255, 100, 0, 255);
                 SetBlendMode(BLEND_ADD, 90 + size[0]);
                 DrawImageStretched(0, 0, 96, 80, lights, 0);
             }
             SetBlendMode(BLEND_NONE, 0);
         }},
        {"screen effect filters", false,
         [](DrawTest& t) {
             Backdrop(t, 9);
             int pic = t.Make(Noise(30, 30, 10), 30, 30);
             SetBlendMode(BLEND_ADD, 255);
             DrawImageRotated(40, 40, 2.0, 0.3, pic, 1);
             SetBlendMode(BLEND_NONE, 0);
             int full = t.Offscreen(96, 80, 0);
             int half = t.Offscreen(48, 40, 0), quarter = t.Offscreen(24, 20, 0), eighth = t.Offscreen(12, 10, 0);
             CopyScreenToImage(0, 0, 96, 80, full, 1);
             FilterImage(full, full, FILTER_LEVEL, 32, 255, 100, 0, 255);
             DrawImageStretched(0, 0, 96, 80, full, 0);
             FilterImage(full, full, FILTER_GAUSS, 8, 400);
             SetBlendMode(BLEND_ALPHA, 80);
             DrawImageStretched(0, 0, 96, 80, full, 0);
             SetBlendMode(BLEND_NONE, 0);
             CopyScreenToImage(0, 0, 96, 80, full, 1);
             FilterImage(full, full, FILTER_LEVEL, 150, 255, 32, 0, 255);
             const int layers[3][3] = {{eighth, 8, 255}, {quarter, 4, 20}, {half, 2, 10}};
             for (auto& l : layers) {
                 FilterImage(full, l[0], FILTER_DOWNSCALE, l[1]);
                 FilterImage(l[0], l[0], FILTER_GAUSS, 8, 400);
                 SetBlendMode(BLEND_ADD, l[2]);
                 DrawImageStretched(0, 0, 96, 80, l[0], 0);
                 SetBlendMode(BLEND_NONE, 0);
             }
         }},
        {"blur over flat areas", false,
         [](DrawTest& t) {
             // Plain panels, black and a transparent picture's empty parts
             // beside noise: runs of equal pixels that start and end
             // anywhere in a row or a column.
             Backdrop(t, 15);
             DrawBox(0, 0, 96, 30, MakeColour(0, 0, 0), 1);
             DrawBox(13, 35, 77, 61, MakeColour(40, 90, 200), 1);
             DrawBox(50, 0, 51, 80, MakeColour(255, 255, 255), 1);
             int full = t.Offscreen(96, 80, 0);
             CopyScreenToImage(0, 0, 96, 80, full, 1);
             FilterImage(full, full, FILTER_GAUSS, 8, 400);
             std::vector<uint32_t> px = Noise(90, 70, 16);
             for (size_t i = 0; i < px.size(); ++i)
                 if ((i % 90) < 60 || (i / 90) % 20 < 12) px[i] = 0;
             int sparse = t.Make(px, 90, 70);
             FilterImage(sparse, sparse, FILTER_GAUSS, 8, 400);
             // Its top 50 rows: too few rows to blur in bands, so the one-
             // thread blur takes them (flat runs ending at the bottom edge).
             int shallow = t.Make(std::vector<uint32_t>(px.begin(), px.begin() + 90 * 50), 90, 50);
             FilterImage(shallow, shallow, FILTER_GAUSS, 8, 400);
             std::vector<uint32_t> halfEmpty = Noise(70, 40, 17);
             for (size_t i = 0; i < halfEmpty.size(); ++i)
                 if (i % 70 < 40) halfEmpty[i] = 0;
             int narrow = t.Make(halfEmpty, 70, 40);
             FilterImage(narrow, narrow, FILTER_GAUSS, 3, 400);
             DrawImage(0, 0, full, 0);
             SetBlendMode(BLEND_ALPHA, 200);
             DrawImage(3, 5, sparse, 1);
             DrawImage(6, 28, shallow, 1);
             DrawImage(20, 30, narrow, 1);
             SetBlendMode(BLEND_NONE, 0);
         }},
        {"filters on translucent pictures", true,
         [](DrawTest& t) {
             // Odd sizes (vector tails), a narrow strong kernel whose centre
             // weight is too large for byte pairs, and translucent levels.
             int a = t.Make(Noise(53, 21, 11), 53, 21);
             FilterImage(a, a, FILTER_GAUSS, 1, 50);
             int b = t.Make(Noise(53, 21, 12), 53, 21);
             FilterImage(b, b, FILTER_GAUSS, 5, 300);
             int c = t.Make(Noise(67, 9, 13), 67, 9);
             FilterImage(c, c, FILTER_LEVEL, 20, 200, 150, 10, 240);
             int d = t.Make(Noise(40, 24, 14), 40, 24);
             int e = t.Offscreen(5, 3, 1);
             FilterImage(d, e, FILTER_DOWNSCALE, 8);
             DrawImage(0, 0, a, 0);
             DrawImage(0, 22, b, 0);
             DrawImage(0, 44, c, 0);
             DrawImage(70, 60, e, 0);
             SetBlendMode(BLEND_ALPHA, 200);
             DrawImage(20, 30, d, 1);
         }},
    };
}

TEST_F(DrawTest, EveryVectorLevelDrawsThePixelsOfThePlainLoopsNearTheReference) {
    const int best = plat::SimdLevel();
    for (const Scene& scene : Scenes()) {
        SCOPED_TRACE(scene.name);
        std::vector<uint32_t> reference, plain;
        // Pass -1 draws the reference: plain loops sampling every pixel.
        for (int level = -1; level <= best; ++level) {
            SCOPED_TRACE(testing::Message() << "level " << level);
            plat::LimitSimd(std::max(level, static_cast<int>(plat::kSimdNone)));
            plat::UseReferenceSampling(level < 0);
            drawtest::ResetDrawState();
            int target = Offscreen(96, 80, scene.alphaTarget ? 1 : 0);
            SetDrawTarget(target);
            scene.draw(*this);
            plat::UseReferenceSampling(false);
            drawtest::ResetDrawState();
            std::vector<uint32_t> pixels = drawtest::Snapshot(target);
            if (level < 0) {
                reference = pixels;
                continue;
            }
            if (level == plat::kSimdNone) {
                // The plain loops: each channel within 8 steps of the
                // reference, and the scene's PSNR over the colour channels
                // at least 45 dB.
                plain = pixels;
                int most = 0;
                double squares = 0;
                for (size_t i = 0; i < pixels.size(); ++i)
                    for (int sh = 0; sh < 32; sh += 8) {
                        const int d = std::abs(static_cast<int>((pixels[i] >> sh) & 255) -
                                               static_cast<int>((reference[i] >> sh) & 255));
                        most = std::max(most, d);
                        if (sh < 24) squares += d * d;
                    }
                EXPECT_LE(most, 8);
                if (squares > 0) {
                    EXPECT_GE(10.0 * std::log10(255.0 * 255.0 * 3.0 * static_cast<double>(pixels.size()) / squares),
                              45.0);
                }
                continue;
            }
            size_t differ = 0, first = 0;
            for (size_t i = 0; i < pixels.size(); ++i)
                if (pixels[i] != plain[i] && differ++ == 0) first = i;
            EXPECT_EQ(differ, 0u) << "first at (" << first % 96 << ", " << first / 96 << "): "
                                  << std::hex << pixels[first] << " instead of " << plain[first];
        }
    }
    plat::LimitSimd(-1);
}
// The reach of a framed copy, which turned draws skip empty stretches by,
// is for each footprint the Chebyshev distance in footprints to the nearest
// footprint holding a visible texel, at most 255: checked against the
// distance worked out pair by pair on frames with no, scattered and lone
// visible entries (the lone one far enough for the cap to matter).
TEST(FramedReach, IsEachFootprintsDistanceToTheNearestVisibleOne) {
    struct Case {
        int w, h;
        int everyNth;  // a visible entry every n-th on average (0: none)
        uint32_t seed;
    };
    const Case cases[] = {{1, 1, 0, 1}, {1, 1, 1, 2}, {7, 5, 3, 3}, {40, 33, 11, 4}, {37, 60, 90, 5},
                          {300, 2, 0, 6}, {300, 3, -1, 7}, {33, 17, 0, 8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << " x " << c.h << " every " << c.everyNth);
        const int stride = c.w + 2;
        std::vector<uint64_t> framed(static_cast<size_t>(stride) * (c.h + 2) + 8, 0);
        Lcg rng{c.seed};
        for (int y = 1; y <= c.h; ++y)
            for (int x = 1; x <= c.w; ++x)
                if (c.everyNth > 0 && rng.Next() % c.everyNth == 0)
                    framed[static_cast<size_t>(y) * stride + x] = uint64_t{rng.Next()} << (rng.Next() % 2 ? 32 : 0) | 1;
        if (c.everyNth < 0) framed[static_cast<size_t>(1) * stride + 1] = 1;  // one, in a corner
        std::vector<uint8_t> reach;
        plat::MakeReach(framed.data(), c.w, c.h, reach);
        ASSERT_EQ(reach.size(), static_cast<size_t>(stride) * (c.h + 1));
        auto visible = [&](int x, int y) {
            const uint64_t* f = framed.data() + static_cast<size_t>(y) * stride;
            return (f[x] | f[x + 1]) != 0;
        };
        int wrong = 0;
        for (int y = 0; y <= c.h; ++y)
            for (int x = 0; x <= c.w; ++x) {
                int best = 255;
                for (int vy = 0; vy <= c.h; ++vy)
                    for (int vx = 0; vx <= c.w; ++vx)
                        if (visible(vx, vy)) best = std::min(best, std::max(std::abs(vx - x), std::abs(vy - y)));
                if (reach[static_cast<size_t>(y) * stride + x] != best && wrong++ < 3)
                    ADD_FAILURE() << "at (" << x << ", " << y << "): " << int(reach[static_cast<size_t>(y) * stride + x])
                                  << " instead of " << best;
            }
    }
}

// A row passes over the pixels a footprint's reach vouches for: never more
// than the quotient the reach allows (that would pass over a visible
// sample), and at most one fewer. Steps from the least to the largest a draw
// takes, every reach.
TEST(FramedReach, PassesOverNoMorePixelsThanTheReachAllows) {
    const int32_t steps[] = {1, 2, 3, 655, 2184, 21845, 65535, 65536, 65694, 99297, 131072, 1 << 24, INT32_MAX};
    for (int32_t step : steps) {
        const uint64_t perStep = plat::PerReachStep(step);
        for (int dist = 1; dist <= 255; ++dist) {
            const int exact = dist == 1 ? 1 : static_cast<int>((int64_t{dist - 1} * 65536 - 1) / step + 1);
            const int skip = plat::ReachSkip(perStep, dist);
            EXPECT_TRUE(skip <= exact && skip >= std::max(1, exact - 1))
                << "step " << step << ", reach " << dist << ": " << skip << " instead of " << exact;
        }
    }
}

// A row stepping along one row of footprints finds its next sample on a
// footprint whose bit is set as a search sample by sample finds it, for
// steps that put several samples on a footprint, one, or skip many; rows
// whose bits are sparse, dense or empty; and starts on footprints' edges and
// between them.
TEST(FramedReach, NextSampleOnASetFootprintIsTheFirstOne) {
#if defined(__x86_64__)
    const uint32_t steps[] = {1, 7, 4096, 21845, 65535, 65536, 65537, 99297, 131072, 300000, 1u << 22};
    const uint32_t words = 5;
    uint32_t seed = 12345;
    auto next = [&] { return seed = seed * 1664525u + 1013904223u; };
    for (const int density : {0, 1, 8, 50}) {
        std::vector<uint64_t> bits(words, 0);
        for (uint32_t f = 0; f < words * 64; ++f)
            if (static_cast<int>(next() % 100) < density) bits[f / 64] |= uint64_t{1} << (f % 64);
        for (const uint32_t ua : steps) {
            const uint64_t perStep = plat::PerReachStep(static_cast<int32_t>(ua));
            for (int phase = 0; phase < 24; ++phase) {
                // Starts on a footprint's edge too: steps that divide 65536
                // then land samples on every edge.
                const uint32_t u0 = phase < 8 ? static_cast<uint32_t>(phase) * 65536u : next() % (8u * 65536u);
                // Every sample stays on the row's footprints.
                const int n = static_cast<int>(std::min<uint64_t>(400, (uint64_t{words} * 64 * 65536 - 1 - u0) / ua));
                for (int i = 0; i <= n; i += 1 + static_cast<int>(next() % 7)) {
                    int want = i;
                    while (want < n) {
                        const uint32_t x = (u0 + static_cast<uint32_t>(want) * ua) >> 16;
                        if ((bits[x / 64] >> (x % 64)) & 1u) break;
                        ++want;
                    }
                    ASSERT_EQ(plat::NextReachSample(bits.data(), words, u0, ua, perStep, i, n), want)
                        << "step " << ua << ", start " << u0 << ", from " << i << ", density " << density;
                }
            }
        }
    }
#else
    GTEST_SKIP() << "x86-64 only";
#endif
}

// The points a four-corner row steps between, four at a time (AVX2) and one
// by one (the levels without it), are the same: halves round to even on
// both, and a point out of range is refused by both. Without a slope the
// maps put every point at the offset given (units of 2^-16 texel); with one
// the points move on by about 8 * slope units each.
TEST(ProjectiveSpan, PointsFourAtATimeAreThoseWorkedOutOneByOne) {
#if defined(__x86_64__)
    if (plat::SimdLevel() < plat::kSimdAvx2) GTEST_SKIP() << "no AVX2";
    struct Case {
        double offset, slope, den0;
    };
    const Case cases[] = {
        {2.5, 0.0, 0.0},       {-2.5, 0.0, 0.0},  {3.5, 0.0, 0.0},  {-3.5, 0.0, 0.0},     {0.5, 0.25, 0.0},
        {1.5, -0.125, 0.0},    {7.5, 1.0 / 8, 0.0}, {123.37, 3.3, 1e-3}, {-5e8, 4e8, 0.0}, {1e9, 1e8, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "offset " << c.offset << ", slope " << c.slope);
        plat::ProjectiveSpan span;
        span.on = true;
        // u = (numU0 * px + numU) / (den0 * px + 1) * 65536 - 32768 at the
        // pixel centre px; v mirrors it.
        span.numU0 = c.slope / 65536;
        span.numU = (c.offset + 32768) / 65536;
        span.numV0 = -c.slope / 65536;
        span.numV = (32768 - c.offset) / 65536;
        span.den0 = c.den0;
        span.den = 1.0;
        span.x = 0;
        constexpr int kPoints = 9;
        int32_t u[12], v[12];
        plat::SpanPointsAvx2(span, -1, kPoints, u, v);
        for (int t = 0; t < kPoints; ++t) {
            int32_t pu = 0, pv = 0;
            const bool ok = plat::SpanPoint(span, -1 + 8 * t, pu, pv);
            EXPECT_EQ(u[t], ok ? pu : plat::kNoSpanPoint) << "point " << t;
            EXPECT_EQ(v[t], ok ? pv : plat::kNoSpanPoint) << "point " << t;
        }
    }
#else
    GTEST_SKIP() << "no AVX2";
#endif
}

// A row of a four-corner draw whose map is nearly a straight line (a
// parallelogram, or one whose corners were rounded to whole pixels) steps
// along stretches of whole steps: each of its groups' points lies within
// 1/256 texel of the map's, the stretches meet end to end, and a row whose
// map bends more is not straight. The maps turn and magnify a 256-texel
// picture over rows of up to 800 pixels, as the heavy added rays do.
TEST(ProjectiveSpan, StraightRowsStayWithinHalfAWeightStepOfTheMap) {
    struct Case {
        const char* name;
        double a2;  // the denominator's change per pixel
        int n;
        bool straight;
    };
    const Case cases[] = {
        {"a parallelogram", 0.0, 800, true},
        {"corners rounded to pixels", 2e-7, 800, true},
        {"a narrow row with rounded corners", 5e-7, 90, true},
        {"a floor seen from above", 1e-4, 800, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // u and v turn by 0.6 rad and shrink 2.5 times along the row.
        plat::Mat3 inv{{{0.33, -0.22, 40.0}, {0.22, 0.33, -10.0}, {c.a2, 1e-7, 1.0}}};
        const double py = 37.5;
        const plat::ProjectiveSpan span = plat::MakeProjectiveSpan(inv, -60, py, c.n, 256, 256);
        ASSERT_TRUE(span.on);
        ASSERT_LT(span.begin, span.end);
        EXPECT_EQ(span.straight, c.straight);
        if (!span.straight) continue;
        for (int j = 0; j + 1 < span.stretches; ++j) {
            EXPECT_EQ(span.lineU[j] + span.stepU[j] * span.stretch, span.lineU[j + 1]) << "stretch " << j;
            EXPECT_EQ(span.lineV[j] + span.stepV[j] * span.stretch, span.lineV[j + 1]) << "stretch " << j;
        }
        double worst = 0;
        for (int k = span.begin; k <= span.begin + 8 * ((span.end - span.begin + 7) / 8); k += 8) {
            int32_t u = 0, v = 0;
            ASSERT_TRUE(plat::SpanPoint(span, k, u, v)) << "pixel " << k;
            const double px = -60 + k + 0.5;
            const double d = inv.m[2][0] * px + inv.m[2][1] * py + inv.m[2][2];
            const double eu = (inv.m[0][0] * px + inv.m[0][1] * py + inv.m[0][2]) / d * 65536 - 32768;
            const double ev = (inv.m[1][0] * px + inv.m[1][1] * py + inv.m[1][2]) / d * 65536 - 32768;
            worst = std::max({worst, std::fabs(u - eu), std::fabs(v - ev)});
        }
        EXPECT_LE(worst, 256.0);
    }
}

// Large draws and filters go in bands of rows on several threads; the
// pixels must be those of one thread, whatever the number of bands.
TEST_F(DrawTest, BandsOnSeveralThreadsDrawThePixelsOfOneThread) {
    constexpr int W = 640, H = 480;
    auto scene = [&](bool alphaTarget) {
        drawtest::ResetDrawState();
        int target = Offscreen(W, H, alphaTarget ? 1 : 0);
        SetDrawTarget(target);
        int bg = Make(Noise(W, H, 21, true), W, H);
        DrawImage(0, 0, bg, 0);
        // A translucent full-size picture, plain and mirrored.
        int over = Make(Noise(W, H, 22), W, H);
        SetBlendMode(BLEND_ALPHA, 180);
        DrawImage(0, 0, over, 1);
        DrawImageMirrored(0, 0, over, 1);
        // Stretched up, added and alpha-blended, bilinear.
        SetDrawInterpolation(1);
        int small = Make(Noise(100, 75, 23, true), 100, 75);
        SetBlendMode(BLEND_ADD, 90);
        DrawImageStretched(0, 0, W, H, small, 0);
        SetBlendMode(BLEND_ALPHA, 120);
        DrawImageStretched(-30, 10, W + 40, H - 20, small, 1);
        // Full-screen and large boxes, plain and blended.
        SetBlendMode(BLEND_ALPHA, 150);
        DrawBox(0, 0, W, H, MakeColour(10, 40, 90), 1);
        SetBlendMode(BLEND_ADD, 70);
        DrawBox(20, 30, W - 10, H - 40, MakeColour(200, 120, 30), 1);
        SetBlendMode(BLEND_NONE, 0);
        DrawBox(0, H - 120, W / 2, H, MakeColour(5, 5, 5), 1);
        // Turned and scaled large pictures with transparency.
        int shape = Make(Shape(300, 1, 24), 300, 300);
        SetBlendMode(BLEND_ADD, 200);
        DrawImageRotated(W / 2, H / 2, 1.9, 0.7, shape, 1);
        SetBlendMode(BLEND_ALPHA, 230);
        DrawImageRotated(W / 3, H / 2 + 20, 1.4, -2.1, shape, 1);
        SetBlendMode(BLEND_NONE, 0);
        SetDrawInterpolation(0);
        DrawImageRotated(W / 2, H / 3, 1.2, 0.3, shape, 1);
        SetDrawInterpolation(1);
        // A small picture drawn some twelve times larger onto a quad with
        // corners rounded to whole pixels (nearly a parallelogram), added
        // until white.
        int star = Make(Shape(40, 2, 25), 40, 40);
        SetBlendMode(BLEND_ADD, 160);
        for (int k = 0; k < 4; ++k)
            DrawImageWarped(-83 + k, -61, W + 71, -44, W + 55, H + 87, -98, H + 70 - k, star, 1);
        // Four-corner draws that are not parallelograms, added over white,
        // then repeated in other modes.
        SetBlendMode(BLEND_ADD, 255);
        for (int k = 0; k < 3; ++k) DrawImageWarped(-40, -30, W + 60, 10, W - 20, H + 50, 30, H - 20, shape, 1);
        SetBlendMode(BLEND_ALPHA, 170);
        DrawImageWarped(-40, -30, W + 60, 10, W - 20, H + 50, 30, H - 20, shape, 1);
        SetBlendMode(BLEND_MULTIPLY_ALPHA, 200);
        DrawImageWarped(-40, -30, W + 60, 10, W - 20, H + 50, 30, H - 20, shape, 1);
        SetBlendMode(BLEND_ALPHA, 140);
        DrawImageWarped(10, 40, W - 100, -20, W + 30, H - 60, -50, H + 10, shape, 1);
        // The filters of the screen effect, in place and into other pictures.
        FilterImage(target, target, FILTER_LEVEL, 32, 255, 100, 0, 255);
        int full = Offscreen(W, H, 0);
        FilterImage(target, full, FILTER_GAUSS, 8, 400);
        FilterImage(target, target, FILTER_GAUSS, 8, 400);
        int half = Offscreen(W / 2, H / 2, 0);
        FilterImage(full, half, FILTER_DOWNSCALE, 2);
        FilterImage(full, full, FILTER_DOWNSCALE, 4);
        SetDrawInterpolation(1);
        SetBlendMode(BLEND_ADD, 60);
        DrawImageStretched(0, 0, W, H, half, 0);
        SetBlendMode(BLEND_ALPHA, 100);
        DrawImageStretched(0, 0, W, H, full, 0);
        // Layers added in one pass.
        const int glow[] = {small, half};
        const int amounts[] = {70, 30};
        DrawImagesStretchedAdded(0, 0, W, H, glow, amounts, 2);
        drawtest::ResetDrawState();
        return drawtest::Snapshot(target);
    };
    for (bool alphaTarget : {false, true}) {
        SCOPED_TRACE(alphaTarget ? "alpha target" : "opaque target");
        plat::SetComposeThreads(1);
        const std::vector<uint32_t> one = scene(alphaTarget);
        for (int threads : {2, 3, 4}) {
            plat::SetComposeThreads(threads);
            const std::vector<uint32_t> banded = scene(alphaTarget);
            size_t differ = 0, first = 0;
            for (size_t i = 0; i < banded.size(); ++i)
                if (banded[i] != one[i] && differ++ == 0) first = i;
            EXPECT_EQ(differ, 0u) << threads << " threads, first at (" << first % W << ", " << first / W << ")";
        }
    }
    plat::SetComposeThreads(0);
}

// Pictures added stretched in one call must give the pixels of the same
// draws made one after another, at every vector level and in bands, and
// leave the draw state as it was.
struct AddedLayersCase {
    const char* name;
    int width, height;  // the target
    bool alphaTarget;
    int x1, y1, x2, y2;
    // Each layer: its size, its amount, and whether it is black with a few
    // lights (else noise; kind 2: noise with alpha).
    struct Layer {
        int w, h, amount, kind;
    };
    std::vector<Layer> layers;
    int interpolation;
    int bright;  // the red and blue brightness
};

const AddedLayersCase kAddedLayers[] = {
    {"glow layers over the frame", 96, 80, false, 0, 0, 96, 80, {{12, 10, 60, 0}, {24, 20, 20, 0}, {48, 40, 10, 0}}, 1,
     255},
    {"noise layers, amounts 255 and 0, clipped rows ending within a block", 93, 61, false, -7, 3, 101, 70,
     {{11, 9, 255, 1}, {31, 17, 0, 1}, {46, 30, 140, 2}}, 1, 255},
    {"lights and noise, four layers", 96, 80, false, 5, -9, 90, 77,
     {{12, 10, 200, 0}, {24, 20, 255, 1}, {48, 40, 90, 0}, {6, 5, 33, 2}}, 1, 255},
    {"a layer at the rectangle's size and one shrunk", 96, 80, false, 0, 0, 96, 80,
     {{12, 10, 90, 1}, {96, 80, 40, 1}, {120, 100, 70, 2}}, 1, 255},
    {"five layers", 64, 48, false, 0, 0, 64, 48,
     {{8, 6, 30, 1}, {16, 12, 40, 0}, {32, 24, 50, 1}, {4, 3, 60, 2}, {2, 2, 70, 1}}, 1, 255},
    {"on a translucent target", 96, 80, true, 0, 0, 96, 80, {{12, 10, 120, 1}, {24, 20, 80, 0}}, 1, 255},
    {"with brightness", 96, 80, false, 0, 0, 96, 80, {{12, 10, 120, 1}, {24, 20, 80, 0}}, 1, 140},
    {"nearest sampling", 96, 80, false, 0, 0, 96, 80, {{12, 10, 120, 1}, {24, 20, 80, 0}}, 0, 255},
    {"a rectangle off the target", 96, 80, false, 100, 90, 300, 200, {{12, 10, 120, 1}}, 1, 255},
    {"lights over a row of more than 64 groups of eight", 616, 24, false, -3, 0, 613, 24,
     {{77, 3, 200, 0}, {154, 6, 120, 1}, {308, 12, 90, 0}}, 1, 255},
};

TEST_F(DrawTest, LayersAddedInOnePassGiveThePixelsOfTheDrawsInTurn) {
    const int best = plat::SimdLevel();
    for (const AddedLayersCase& c : kAddedLayers) {
        SCOPED_TRACE(c.name);
        std::vector<int> images;
        std::vector<int> amounts;
        Lcg rng{77};
        for (const auto& l : c.layers) {
            std::vector<uint32_t> px;
            if (l.kind == 0) {
                px.assign(static_cast<size_t>(l.w) * l.h, 0xFF000000u);
                for (int k = 0; k < 4; ++k) px[rng.Next() % px.size()] = 0xFF000000u | (0xD0u << (8 * (k % 3)));
            } else {
                px = Noise(l.w, l.h, rng.Next(), l.kind == 1);
            }
            const int picture = Make(px, l.w, l.h);
            if (l.kind == 2) {
                images.push_back(picture);
            } else {
                // Without alpha, as the effect's pictures are.
                const int opaque = Offscreen(l.w, l.h, 0);
                FilterImage(picture, opaque, FILTER_LEVEL, 0, 255, 100, 0, 255);
                images.push_back(opaque);
            }
            amounts.push_back(l.amount);
        }
        auto compose = [&](bool inOneCall) {
            drawtest::ResetDrawState();
            const int target = Offscreen(c.width, c.height, c.alphaTarget ? 1 : 0);
            SetDrawTarget(target);
            DrawImage(0, 0, Make(Noise(c.width, c.height, 5, true), c.width, c.height), 0);
            SetDrawInterpolation(c.interpolation);
            SetDrawBrightness(c.bright, 255, c.bright);
            if (inOneCall) {
                SetBlendMode(BLEND_ALPHA, 77);
                EXPECT_EQ(DrawImagesStretchedAdded(c.x1, c.y1, c.x2, c.y2, images.data(), amounts.data(),
                                                   static_cast<int>(images.size())),
                          0);
                int mode = 0, parameter = 0;
                GetDrawState(&mode, &parameter, nullptr, nullptr, nullptr);
                EXPECT_EQ(mode, BLEND_ALPHA);
                EXPECT_EQ(parameter, 77);
            } else {
                for (size_t k = 0; k < images.size(); ++k) {
                    SetBlendMode(BLEND_ADD, amounts[k]);
                    DrawImageStretched(c.x1, c.y1, c.x2, c.y2, images[k], 0);
                }
            }
            drawtest::ResetDrawState();
            return drawtest::Snapshot(target);
        };
        for (int level = plat::kSimdNone; level <= best; ++level) {
            plat::LimitSimd(level);
            for (int threads : {1, 3}) {
                SCOPED_TRACE(testing::Message() << "level " << level << ", " << threads << " threads");
                plat::SetComposeThreads(threads);
                const std::vector<uint32_t> inTurn = compose(false);
                const std::vector<uint32_t> together = compose(true);
                size_t differ = 0, first = 0;
                for (size_t i = 0; i < inTurn.size(); ++i)
                    if (inTurn[i] != together[i] && differ++ == 0) first = i;
                EXPECT_EQ(differ, 0u) << "first at (" << first % c.width << ", " << first / c.width << "): "
                                      << std::hex << together[first] << " instead of " << inTurn[first];
            }
        }
    }
    plat::LimitSimd(-1);
    plat::SetComposeThreads(0);
}

TEST_F(DrawTest, LayersAddedInOnePassSkipAHandleThatIsNoPicture) {
    const int target = Offscreen(40, 30, 0);
    SetDrawTarget(target);
    const int light = MakeSolid(0xFF204060, 10, 8);
    const int images[] = {light, 99999, light};
    const int amounts[] = {255, 255, 255};
    EXPECT_EQ(DrawImagesStretchedAdded(0, 0, 40, 30, images, amounts, 3), -1);
    // Both pictures were added: black plus twice the light.
    EXPECT_EQ(drawtest::PixelAt(target, 17, 11), 0xFF4080C0u);
    EXPECT_EQ(DrawImagesStretchedAdded(0, 0, 40, 30, images, amounts, 0), 0);
    EXPECT_EQ(DrawImagesStretchedAdded(0, 0, 40, 30, nullptr, amounts, 2), -1);
}

}  // namespace
}  // namespace simd_paths
