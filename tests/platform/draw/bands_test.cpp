// Draws and filters split into bands of rows on several threads.
#include <vector>

#include "platform/draw/bands.h"

#include "tests/platform/draw/simd_scenes.h"

namespace simd_paths {
namespace {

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

}  // namespace
}  // namespace simd_paths
