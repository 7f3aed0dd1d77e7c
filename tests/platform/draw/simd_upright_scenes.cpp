// Untransformed draws in every mode, stretched draws and boxes.
#include <vector>

#include "tests/platform/draw/simd_scenes.h"

namespace simd_paths {
namespace {

// Every blend mode at several strengths and brightnesses, with and without
// the source's transparency, untransformed (the row loops alone).
void EveryModeAndBrightness(DrawTest& t) {
    // The pictures, positions and settings below come from fixed numbers and the counter k, so a
    // run repeats the same draws in the same order. Changing a seed, a list or the loop order
    // changes the scene's pixels.
    Backdrop(t, 41);
    int pic = t.Make(Noise(37, 23, 42), 37, 23);
    const int modes[] = {BLEND_NONE, BLEND_ALPHA, BLEND_ADD, BLEND_SUBTRACT, BLEND_MULTIPLY, BLEND_MULTIPLY_ALPHA};
    const int bright[][3] = {{255, 255, 255}, {200, 90, 30}, {0, 0, 0}, {255, 0, 128}};
    // Full strength, about half, and the smallest strength above zero. BLEND_NONE is given the
    // same three values as the other modes.
    const int params[] = {255, 130, 1};
    // k counts the draws over all four loops, 6 * 4 * 3 * 2 = 144 of them, and picks the position
    // of each.
    int k = 0;
    for (int mode : modes)
        for (const auto& br : bright)
            for (int param : params)
                for (int transparent = 0; transparent <= 1; ++transparent, ++k) {
                    SetBlendMode(mode, param);
                    SetDrawBrightness(br[0], br[1], br[2]);
                    // x runs from -10 to 69 and y from -8 to 61, so some draws start left of or
                    // above the target and lose their first columns or rows. For k = 7, x is 91 %
                    // 80 - 10 = 1 and y is 49 - 8 = 41.
                    DrawImage((k * 13) % 80 - 10, (k * 7) % 70 - 8, pic, transparent);
                }
    // Brightness and blend mode stay set until changed, so they are put back to neutral for
    // whatever draws next.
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
    // Fills the offscreen picture from pic, which gives the scene its second source, the one
    // without alpha. The input range 0 to 255 equals the output range.
    FilterImage(pic, opaque, FILTER_LEVEL, 0, 255, 100, 0, 255);
    const int modes[] = {BLEND_NONE, BLEND_ALPHA, BLEND_ADD, BLEND_SUBTRACT, BLEND_MULTIPLY, BLEND_MULTIPLY_ALPHA};
    int k = 0;
    for (int mode : modes)
        for (int bright = 0; bright < 2; ++bright)
            for (int filter = 0; filter < 2; ++filter)
                for (int transparent = 0; transparent <= 1; ++transparent, ++k) {
                    SetDrawInterpolation(filter);
                    SetBlendMode(mode, k % 3 == 0 ? 255 : 40 + 9 * k);
                    // The dimmed case leaves green at full and lowers red and blue by different
                    // amounts, so channels taken in the wrong order would change the result.
                    SetDrawBrightness(bright ? 180 : 255, 255, bright ? 60 : 255);
                    // x runs from -20 to 79 and y from -12 to 77. The first draw, k = 0, starts at
                    // (-20, -12) and loses its left and top parts.
                    const int x = (k * 17) % 100 - 20, y = (k * 11) % 90 - 12;
                    const int source = k % 2 ? opaque : pic;
                    // The 31 and 17 added here must match the size of both sources, or the draw
                    // becomes a real stretch and leaves the case this scene is for.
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
    // Lays noise over the backdrop, so the boxes blend with pixels that differ from one to the
    // next and not with a flat ground.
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
                // Widths go from 5 to 44 and heights from 3 to 19. As 7 and 40 share no factor,
                // the 54 boxes reach all 40 widths. For k = 1 the box starts at (7, 5) and is 12
                // wide and 4 high.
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
    // Rows 1, 5, 9 and so on are taken whole from the second noise, and in the other rows only
    // columns 7, 26 and 45. That leaves opaque runs of 7, 18, 18 and 7 pixels. The 53 here has to
    // equal the picture's width.
    for (size_t i = 0; i < px.size(); ++i)
        if ((i / 53) % 4 == 1 || (i % 53) % 19 == 7) px[i] = holes[i];
    int pic = t.Make(px, 53, 31);
    // 254 sits one below full strength, where a shortcut meant for 255 alone must not be taken.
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

}  // namespace

// The scene functions above have internal linkage, so this list is the only way to them, and a new
// one must be added here. The flag is true for the scenes named as drawn on a translucent target.
std::vector<Scene> UprightScenes() {
    return {
        {"every mode and brightness", false, EveryModeAndBrightness},
        {"every mode and brightness on a translucent target", true, EveryModeAndBrightness},
        {"boxes in every mode", false, BoxesInEveryMode},
        {"boxes in every mode on a translucent target", true, BoxesInEveryMode},
        {"opaque runs drawn with transparency", false, OpaqueRunsWithTransparency},
        {"opaque runs drawn with transparency on a translucent target", true, OpaqueRunsWithTransparency},
        {"alpha and additive rows", false,
         [](DrawTest& t) {
             Backdrop(t, 4);
             int pic = t.Make(Noise(41, 23, 5), 41, 23);
             // Both ends of the strength range, their direct neighbours and two values between.
             const int params[] = {0, 1, 77, 128, 254, 255};
             int i = 0;
             for (int p : params) {
                 SetBlendMode(BLEND_ALPHA, p);
                 // The two alpha-blended draws move towards each other as i grows and the added
                 // ones cross them, so later draws blend with the results of earlier ones.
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
             // The corners come in reverse order, x from 90 down to -20 and y from 70 down to 3,
             // and the rectangle passes the left edge.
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
             // One generator with a fixed seed serves all three pictures: the lights fall in the
             // same places on each run, but the sequence goes on from one size to the next.
             Lcg rng{19};
             // Stretched to 96 x 80, these sizes are enlarged 8, 4 and 2 times.
             const int sizes[3][2] = {{12, 10}, {24, 20}, {48, 40}};
             for (const auto& size : sizes) {
                 std::vector<uint32_t> px(static_cast<size_t>(size[0]) * size[1], 0xFF000000u);
                 // The shift is 0, 8 or 16, so the lights take the three colour channels in turn,
                 // two each. If two fall on one pixel the later replaces the earlier, so six is
                 // the most a picture can have.
                 for (int k = 0; k < 6; ++k)
                     px[rng.Next() % px.size()] = 0xFF000000u | (0xC0u << (8 * (k % 3)));
                 int lights = t.Offscreen(size[0], size[1], 0);
                 FilterImage(t.Make(px, size[0], size[1]), lights, FILTER_LEVEL, 0, 255, 100, 0, 255);
                 // The strength differs with the size: 102, 114 and 138.
                 SetBlendMode(BLEND_ADD, 90 + size[0]);
                 DrawImageStretched(0, 0, 96, 80, lights, 0);
             }
             SetBlendMode(BLEND_NONE, 0);
         }},
    };
}

}  // namespace simd_paths
