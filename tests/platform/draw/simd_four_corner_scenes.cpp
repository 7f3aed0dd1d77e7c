// Four-corner draws: in perspective and nearly parallelograms, added until
// white, rows far wider than the target, one draw repeated in several modes.
#include <cmath>
#include <vector>

#include "tests/platform/draw/simd_scenes.h"

namespace simd_paths {
namespace {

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

}  // namespace

std::vector<Scene> FourCornerScenes() {
    return {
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
    };
}

}  // namespace simd_paths
