// Golden-image scenes: each small scene is drawn on an off-screen target and
// compared with the checked-in PNG under tests/platform/draw/golden/.
// UPDATE_GOLDEN=1 rewrites the expected pictures instead.
#include <cmath>
#include <cstdlib>
#include <functional>

#include "tests/platform/draw/draw_helpers.h"

namespace {

using drawtest::DrawTest;

// A soft round sprite (straight alpha falling off from the centre).
std::vector<uint32_t> Blob(int size, uint32_t rgb) {
    std::vector<uint32_t> px(static_cast<size_t>(size) * size);
    // The centre lies between pixels when size is even: 11.5 for size 24, which keeps the sprite
    // symmetric.
    double c = (size - 1) / 2.0;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            double d = std::sqrt((x - c) * (x - c) + (y - c) * (y - c)) / (size / 2.0);
            // At size 24 the pixel (12, 12) has d = 0.059 and alpha 239, while the corner has d =
            // 1.355. Without the d >= 1 case that corner would give -90, whose low byte would
            // become alpha 166.
            int a = d >= 1 ? 0 : static_cast<int>((1 - d) * 255);
            px[static_cast<size_t>(y) * size + x] = (static_cast<uint32_t>(a) << 24) | rgb;
        }
    return px;
}

// Vertical gradient background with a grid.
void Background() {
    // One box per row. With y at most 63 the components stay within 0 to 126 and 57 to 120, so
    // none leaves the byte range. The boxes use the current blend mode, so scenes call this before
    // they set one.
    for (int y = 0; y < 64; ++y) DrawBox(0, y, 64, y + 1, MakeColour(y * 2, 40, 120 - y), 1);
    for (int i = 0; i < 64; i += 16) {
        DrawLine(i, 0, i, 64, MakeColour(200, 200, 200));
        DrawLine(0, i, 64, i, MakeColour(200, 200, 200));
    }
}

// The name is both the failure trace and the stem of the PNG file, so renaming a scene means
// renaming its golden. The function takes the fixture so that images it makes land in owned_ and
// are deleted in TearDown.
struct Scene {
    const char* name;
    std::function<void(DrawTest&)> draw;
};

std::vector<Scene> Scenes() {
    return {
        {"alpha_sprites",
         [](DrawTest& t) {
             Background();
             int blob = t.Make(Blob(24, 0xFFE080), 24, 24);
             int pat = t.MakePattern(12, 12, true);
             DrawImage(4, 4, blob, 1);
             SetBlendMode(BLEND_ALPHA, 160);
             DrawImage(30, 10, blob, 1);
             // Starts 8 pixels left of the target, so the sprite's first 8 columns are clipped.
             DrawImage(-8, 40, blob, 1);
             SetBlendMode(BLEND_ALPHA, 255);
             DrawImage(48, 48, pat, 1);
             SetBlendMode(BLEND_NONE, 0);
             DrawImage(20, 44, pat, 0);
             DrawImageMirrored(40, 30, pat, 1);
         }},
        {"additive_rotated",
         [](DrawTest& t) {
             Background();
             int blob = t.Make(Blob(32, 0x60A0FF), 32, 32);
             int pat = t.MakePattern(16, 8, false);
             SetBlendMode(BLEND_ADD, 255);
             DrawImageRotated(16, 16, 0.75, 0.4, blob, 1);
             DrawImageRotated(40, 20, 1.5, 1.1, pat, 1);
             SetBlendMode(BLEND_ADD, 120);
             DrawImageRotated(32, 44, 1.2, -0.7, pat, 1, 1);
             DrawImageRotated(60, 60, 1.0, 2.5, blob, 1);
             SetDrawBrightness(255, 128, 64);
             DrawImageRotated(10, 50, 0.5, 0.0, blob, 1);
         }},
        {"stretch_nearest_bilinear",
         [](DrawTest& t) {
             // Four texels, one of them half transparent. Stretched to 28 x 28, each texel covers
             // 14 x 14 pixels, which makes the two interpolation modes easy to tell apart.
             int pat = t.Make({0xFFFF0000, 0xFF00FF00, 0x800000FF, 0xFFFFFFFF}, 2, 2);
             SetDrawInterpolation(0);
             DrawImageStretched(2, 2, 30, 30, pat, 1);
             SetDrawInterpolation(1);
             DrawImageStretched(34, 2, 62, 30, pat, 1);
             DrawImageStretched(30, 62, 2, 34, pat, 0);  // flipped both ways
             SetBlendMode(BLEND_ALPHA, 128);
             DrawImageStretched(34, 34, 62, 48, pat, 1);
         }},
        {"warped_quads",
         [](DrawTest& t) {
             Background();
             int pat = t.MakePattern(16, 16, false);
             DrawImageWarped(4, 4, 28, 8, 24, 28, 2, 22, pat, 1);  // general quad
             // Both horizontal edges are 24 long, the lower one shifted 4 to the left, so a single
             // affine mapping fits. The trapezoid below has edges of 24 and 60, which no affine
             // mapping can give.
             DrawImageWarped(36, 4, 60, 4, 56, 20, 32, 20, pat, 1);  // parallelogram
             SetBlendMode(BLEND_ADD, 200);
             DrawImageWarped(20, 34, 44, 34, 62, 62, 2, 62, pat, 1);  // trapezoid
         }},
        {"subtract_multiply",
         [](DrawTest& t) {
             // A bright ground leaves the subtracting and multiplying draws something to darken.
             DrawBox(0, 0, 64, 64, MakeColour(220, 200, 180), 1);
             int blob = t.Make(Blob(28, 0xFFFFFF), 28, 28);
             SetBlendMode(BLEND_SUBTRACT, 255);
             DrawImage(2, 2, blob, 1);
             // An amount above 255, so the golden also pins how the larger range is handled.
             SetBlendMode(BLEND_SUBTRACT, 500);
             DrawImageRotated(48, 16, 0.8, 0.3, blob, 1);
             SetBlendMode(BLEND_MULTIPLY, 0);
             SetDrawBrightness(255, 100, 50);
             DrawImage(2, 34, blob, 1);
             SetDrawBrightness(60, 160, 255);
             SetBlendMode(BLEND_MULTIPLY_ALPHA, 180);
             DrawImageRotated(48, 48, 1.1, -0.5, blob, 1);
         }},
        {"boxes_lines",
         [](DrawTest&) {
             DrawBox(4, 4, 30, 20, MakeColour(255, 0, 0), 1);
             DrawBox(10, 10, 40, 40, MakeColour(0, 255, 0), 0);
             SetBlendMode(BLEND_ALPHA, 100);
             DrawBox(20, 15, 60, 30, MakeColour(0, 0, 255), 1);
             SetBlendMode(BLEND_ADD, 255);
             DrawLine(0, 63, 63, 0, MakeColour(255, 255, 0));
             DrawLine(5, 50, 60, 58, MakeColour(0, 255, 255), 3);
             SetBlendMode(BLEND_NONE, 0);
             DrawLine(50, 2, 50, 40, MakeColour(255, 255, 255), 1);
             // The corner at 70 also lies outside the 64-pixel target, so the box is clipped as
             // well.
             DrawBox(70, 70, 50, 50, MakeColour(255, 0, 255), 1);  // swapped corners
         }},
        {"glow_pass",
         [](DrawTest& t) {
             // The screen effect's sequence at 1/12.5 scale.
             Background();
             int blob = t.Make(Blob(20, 0xFFFFFF), 20, 20);
             SetBlendMode(BLEND_ADD, 255);
             DrawImage(22, 22, blob, 1);
             DrawImage(24, 20, blob, 1);
             SetBlendMode(BLEND_NONE, 0);
             int full = t.Offscreen(64, 64, 0), small = t.Offscreen(8, 8, 0);
             int medium = t.Offscreen(16, 16, 0), large = t.Offscreen(32, 32, 0);
             CopyScreenToImage(0, 0, 64, 64, full, 1);
             // Channels up to 32 become 0 and the rest are stretched: 144 gives 128.
             FilterImage(full, full, FILTER_LEVEL, 32, 255, 100, 0, 255);
             DrawImageStretched(0, 0, 64, 64, full, 0);
             FilterImage(full, full, FILTER_GAUSS, 8, 400);
             SetBlendMode(BLEND_ALPHA, 80);
             DrawImageStretched(0, 0, 64, 64, full, 0);
             SetBlendMode(BLEND_NONE, 0);
             // Captures again because the blur above overwrote full; the layers must start from
             // the picture with that blur blended in.
             CopyScreenToImage(0, 0, 64, 64, full, 1);
             // A much steeper curve that keeps mainly the highlights: 149 gives 0, 200 gives 25
             // and 255 stays 255.
             FilterImage(full, full, FILTER_LEVEL, 150, 255, 32, 0, 255);
             struct {
                 int image, divisor, amount;
             } layers[] = {{small, 8, 60}, {medium, 4, 20}, {large, 2, 10}};
             for (auto& l : layers) {
                 FilterImage(full, l.image, FILTER_DOWNSCALE, l.divisor);
                 // The blur reaches 8 pixels of the layer to each side, so after stretching it
                 // spans 64 target pixels for small but 16 for large. Blurring before the stretch
                 // is what gives the different glow widths.
                 FilterImage(l.image, l.image, FILTER_GAUSS, 8, 400);
                 SetBlendMode(BLEND_ADD, l.amount);
                 DrawImageStretched(0, 0, 64, 64, l.image, 0);
                 SetBlendMode(BLEND_NONE, 0);
             }
         }},
    };
}

std::string GoldenPath(const char* name) {
    return std::string(TEST_SOURCE_DIR "/tests/platform/draw/golden/") + name + ".png";
}

TEST_F(DrawTest, GoldenScenes) {
    const char* update = std::getenv("UPDATE_GOLDEN");
    // Any value other than exactly 1 leaves the goldens alone and compares.
    const bool rewrite = update && std::string(update) == "1";
    for (const Scene& scene : Scenes()) {
        SCOPED_TRACE(scene.name);
        // A fresh target per scene, so no pixels carry over from the one before.
        int target = Offscreen(64, 64, 0);
        SetDrawTarget(target);
        scene.draw(*this);
        // Undoes whatever blend mode, brightness or interpolation the scene left set, so that the
        // next scene starts from the defaults, and moves drawing off the target before it is read.
        drawtest::ResetDrawState();
        std::string path = GoldenPath(scene.name);
        if (rewrite) {
            ASSERT_EQ(SaveImagePng(target, path.c_str()), 0) << path;
            continue;
        }
        int expected = LoadImage(path.c_str(), 0);
        ASSERT_GT(expected, 0) << "missing golden " << path << " (run with UPDATE_GOLDEN=1)";
        // Registered after the check, so a failed load's handle is not passed to DeleteImage.
        owned_.push_back(expected);
        int w = 0, h = 0;
        ASSERT_EQ(GetImageSize(expected, &w, &h), 0);
        // The size checks must stop the test on failure, because the loop below indexes want by
        // got's length.
        ASSERT_EQ(w, 64);
        ASSERT_EQ(h, 64);
        auto got = drawtest::Snapshot(target);
        auto want = drawtest::Snapshot(expected);
        int mismatches = 0, first = -1;
        // The match is exact, with no tolerance: one differing bit in a pixel counts as a
        // mismatch.
        for (size_t i = 0; i < got.size(); ++i)
            if (got[i] != want[i]) {
                if (first < 0) first = static_cast<int>(i);
                ++mismatches;
            }
        // The index is turned back into coordinates by the width of 64: 130 is (2, 2). Being an
        // EXPECT, a mismatch still lets the picture be saved and the remaining scenes run.
        EXPECT_EQ(mismatches, 0) << "first at (" << first % 64 << ", " << first / 64 << "): got "
                                 << std::hex << got[first < 0 ? 0 : first] << " want "
                                 << want[first < 0 ? 0 : first];
        if (mismatches) {
            // Goes to the build directory, so the checked-in golden stays untouched and the two
            // can be compared by eye.
            std::string actual = std::string(TEST_BINARY_DIR "/") + scene.name + ".actual.png";
            SaveImagePng(target, actual.c_str());
        }
    }
}

}  // namespace
