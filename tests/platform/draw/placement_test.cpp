// Where the draws put their pictures: rotated, mirrored, stretched and
// four-corner draws against plain draws.
#include <cmath>

#include "tests/platform/draw/draw_helpers.h"

namespace {

using drawtest::DrawTest;

// Bounding box of the pixels that differ from `background`.
struct Box {
    int x0, y0, x1, y1;
};
Box ChangedBox(int handle, uint32_t background) {
    int w, h;
    uint32_t* p = GetImagePixels(handle, &w, &h);
    Box b{w, h, 0, 0};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (p[y * w + x] != background) {
                b.x0 = std::min(b.x0, x);
                b.y0 = std::min(b.y0, y);
                b.x1 = std::max(b.x1, x + 1);
                b.y1 = std::max(b.y1, y + 1);
            }
    return b;
}

TEST_F(DrawTest, UnturnedRotatedDrawEqualsPlainDraw) {
    // A 100x50 picture centred at (x, y) has its top-left at (x-50, y-25),
    // with exactly the plain draw's pixels in every blend mode and both
    // filters; odd sizes round the half down.
    struct {
        int w, h, x, y, mode, interpolation, mirror;
    } cases[] = {
        {100, 50, 120, 90, BLEND_NONE, 1, 0},    {100, 50, 121, 77, BLEND_ALPHA, 1, 0},
        {100, 50, 60, 40, BLEND_ADD, 0, 0},      {33, 17, 80, 80, BLEND_NONE, 1, 0},
        {100, 50, 120, 90, BLEND_NONE, 1, 1},    {33, 17, 80, 80, BLEND_MULTIPLY_ALPHA, 1, 1},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " mode " << c.mode);
        int src = MakePattern(c.w, c.h, true);
        int a = Offscreen(240, 180, 0);
        int b = Offscreen(240, 180, 0);
        SetDrawInterpolation(c.interpolation);
        SetBlendMode(c.mode, 200);
        SetDrawTarget(a);
        EXPECT_EQ(DrawImageRotated(c.x, c.y, 1.0, 0.0, src, 1, c.mirror), 0);
        SetDrawTarget(b);
        if (c.mirror)
            DrawImageMirrored(c.x - c.w / 2, c.y - c.h / 2, src, 1);
        else
            DrawImage(c.x - c.w / 2, c.y - c.h / 2, src, 1);
        EXPECT_EQ(drawtest::Snapshot(a), drawtest::Snapshot(b));
        // Stretched to its own size and warped onto its own rectangle, too.
        if (!c.mirror) {
            int x0 = c.x - c.w / 2, y0 = c.y - c.h / 2;
            int s = Offscreen(240, 180, 0);
            SetDrawTarget(s);
            DrawImageStretched(x0, y0, x0 + c.w, y0 + c.h, src, 1);
            EXPECT_EQ(drawtest::Snapshot(s), drawtest::Snapshot(b));
            int q = Offscreen(240, 180, 0);
            SetDrawTarget(q);
            DrawImageWarped(x0, y0, x0 + c.w, y0, x0 + c.w, y0 + c.h, x0, y0 + c.h, src, 1);
            EXPECT_EQ(drawtest::Snapshot(q), drawtest::Snapshot(b));
        }
        drawtest::ResetDrawState();
    }
    int src = MakeSolid(0xFFFFFFFF, 100, 50);
    int t = Offscreen(300, 200, 0);
    SetDrawTarget(t);
    DrawImageRotated(150, 100, 1.0, 0.0, src, 1);
    Box box = ChangedBox(t, 0xFF000000u);
    EXPECT_EQ(box.x0, 100);
    EXPECT_EQ(box.y0, 75);
    EXPECT_EQ(box.x1, 200);
    EXPECT_EQ(box.y1, 125);
}

TEST_F(DrawTest, MirroredDrawReversesColumns) {
    int src = MakePattern(5, 3);
    int t = Offscreen(20, 10, 0);
    SetDrawTarget(t);
    DrawImageMirrored(4, 2, src, 1);
    int w, h;
    uint32_t* s = GetImagePixels(src, &w, &h);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            EXPECT_EQ(drawtest::PixelAt(t, 4 + 4 - x, 2 + y), s[y * 5 + x]);
}

TEST_F(DrawTest, QuarterTurnIsClockwise) {
    // 2x2 corners: top-left red, top-right green, bottom-right blue,
    // bottom-left white. A quarter turn clockwise moves top-left to top-right.
    int src = Make({0xFFFF0000, 0xFF00FF00, 0xFFFFFFFF, 0xFF0000FF}, 2, 2);
    int t = Offscreen(10, 10, 0);
    SetDrawTarget(t);
    SetDrawInterpolation(0);
    DrawImageRotated(5, 5, 1.0, 3.14159265 / 2, src, 1);
    EXPECT_EQ(drawtest::PixelAt(t, 5, 4), 0xFFFF0000u);  // top-right: red
    EXPECT_EQ(drawtest::PixelAt(t, 5, 5), 0xFF00FF00u);  // bottom-right: green
    EXPECT_EQ(drawtest::PixelAt(t, 4, 5), 0xFF0000FFu);  // bottom-left: blue
    EXPECT_EQ(drawtest::PixelAt(t, 4, 4), 0xFFFFFFFFu);  // top-left: white
    Box box = ChangedBox(t, 0xFF000000u);
    EXPECT_EQ(box.x0, 4);
    EXPECT_EQ(box.x1, 6);
}

TEST_F(DrawTest, TurnedAndScaledDrawsCoverTheirRectangle) {
    struct {
        double scale, angle;
        int w, h;
        Box expect;
    } cases[] = {
        {2.0, 0.0, 10, 6, {40, 44, 60, 56}},                 // doubled about (50, 50)
        {0.5, 0.0, 20, 12, {45, 47, 55, 53}},                // halved, centre (50, 50)
        {1.0, 3.14159265 / 2, 20, 10, {45, 40, 55, 60}},     // quarter turn
        {3.0, 3.14159265, 10, 10, {35, 35, 65, 65}},         // half turn, tripled
    };
    for (auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.scale << " " << c.angle);
        int src = MakeSolid(0xFFFFFFFF, c.w, c.h);
        int t = Offscreen(100, 100, 0);
        SetDrawTarget(t);
        SetDrawInterpolation(0);
        DrawImageRotated(50, 50, c.scale, c.angle, src, 1);
        Box box = ChangedBox(t, 0xFF000000u);
        EXPECT_EQ(box.x0, c.expect.x0);
        EXPECT_EQ(box.y0, c.expect.y0);
        EXPECT_EQ(box.x1, c.expect.x1);
        EXPECT_EQ(box.y1, c.expect.y1);
        // The interior is fully covered.
        EXPECT_EQ(drawtest::PixelAt(t, 50, 50), 0xFFFFFFFFu);
    }
}

TEST_F(DrawTest, StretchedDrawScalesAndFlips) {
    int src = Make({0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFFFF}, 2, 2);
    int t = Offscreen(20, 20, 0);
    SetDrawTarget(t);
    SetDrawInterpolation(0);
    DrawImageStretched(2, 2, 6, 6, src, 1);
    EXPECT_EQ(drawtest::PixelAt(t, 2, 2), 0xFFFF0000u);
    EXPECT_EQ(drawtest::PixelAt(t, 3, 3), 0xFFFF0000u);
    EXPECT_EQ(drawtest::PixelAt(t, 4, 2), 0xFF00FF00u);
    EXPECT_EQ(drawtest::PixelAt(t, 5, 5), 0xFFFFFFFFu);
    EXPECT_EQ(drawtest::PixelAt(t, 6, 6), 0xFF000000u);
    // x2 < x1 flips left to right.
    DrawImageStretched(16, 10, 12, 14, src, 1);
    EXPECT_EQ(drawtest::PixelAt(t, 12, 10), 0xFF00FF00u);
    EXPECT_EQ(drawtest::PixelAt(t, 15, 10), 0xFFFF0000u);
    // Zero width draws nothing.
    auto before = drawtest::Snapshot(t);
    EXPECT_EQ(DrawImageStretched(3, 3, 3, 9, src, 1), 0);
    EXPECT_EQ(drawtest::Snapshot(t), before);
}

TEST_F(DrawTest, WarpedDrawMapsCornersAndHandlesGeneralQuads) {
    int src = Make({0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFFFF}, 2, 2);
    SetDrawInterpolation(0);
    // A parallelogram (sheared square) is an affine map: corners land exactly.
    int t = Offscreen(40, 40, 0);
    SetDrawTarget(t);
    DrawImageWarped(10, 10, 30, 10, 36, 30, 16, 30, src, 1);
    EXPECT_EQ(drawtest::PixelAt(t, 11, 10), 0xFFFF0000u);
    EXPECT_EQ(drawtest::PixelAt(t, 28, 10), 0xFF00FF00u);
    EXPECT_EQ(drawtest::PixelAt(t, 34, 29), 0xFFFFFFFFu);
    EXPECT_EQ(drawtest::PixelAt(t, 17, 29), 0xFF0000FFu);
    EXPECT_EQ(drawtest::PixelAt(t, 10, 29), 0xFF000000u);  // left of the slanted edge
    // A trapezoid, narrow at the top: the top row is narrower than the
    // bottom row, and each corner shows its own colour.
    int q = Offscreen(40, 40, 0);
    SetDrawTarget(q);
    DrawImageWarped(15, 5, 25, 5, 35, 35, 5, 35, src, 1);
    Box box = ChangedBox(q, 0xFF000000u);
    EXPECT_EQ(box.y0, 5);
    EXPECT_EQ(box.y1, 35);
    EXPECT_EQ(box.x0, 5);
    EXPECT_EQ(box.x1, 35);
    int topWidth = 0, bottomWidth = 0;
    for (int x = 0; x < 40; ++x) {
        topWidth += drawtest::PixelAt(q, x, 5) != 0xFF000000u;
        bottomWidth += drawtest::PixelAt(q, x, 34) != 0xFF000000u;
    }
    EXPECT_LE(topWidth, 11);
    EXPECT_GE(bottomWidth, 29);
    EXPECT_EQ(drawtest::PixelAt(q, 16, 6), 0xFFFF0000u);
    EXPECT_EQ(drawtest::PixelAt(q, 23, 6), 0xFF00FF00u);
    EXPECT_EQ(drawtest::PixelAt(q, 33, 34), 0xFFFFFFFFu);
    EXPECT_EQ(drawtest::PixelAt(q, 7, 34), 0xFF0000FFu);
    // Degenerate quads draw nothing and do not fail.
    auto before = drawtest::Snapshot(q);
    EXPECT_EQ(DrawImageWarped(5, 5, 5, 5, 5, 5, 5, 5, src, 1), 0);
    EXPECT_EQ(DrawImageWarped(0, 0, 10, 10, 20, 20, 30, 30, src, 1), 0);
    EXPECT_EQ(drawtest::Snapshot(q), before);
    // A turned rectangle given as four corners matches the turned draw.
    int big = MakeSolid(0xFFFFFFFF, 20, 10);
    int r1 = Offscreen(60, 60, 0), r2 = Offscreen(60, 60, 0);
    SetDrawTarget(r1);
    DrawImageRotated(30, 30, 1.0, 3.14159265 / 2, big, 1);
    SetDrawTarget(r2);
    DrawImageWarped(35, 20, 35, 40, 25, 40, 25, 20, big, 1);
    EXPECT_EQ(drawtest::Snapshot(r1), drawtest::Snapshot(r2));
}

}  // namespace
