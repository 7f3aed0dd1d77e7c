// Clipping at the target edges, handle rules, boxes, lines and captures.
#include <cmath>
#include <functional>

#include "tests/platform/draw/draw_helpers.h"

namespace {

using drawtest::DrawTest;

using DrawFn = std::function<void(int handle, int dx, int dy)>;

// One entry per drawing call under test. The box and line entries ignore the handle, so one
// signature serves both pictures and shapes.
struct ClipDraw {
    const char* name;
    DrawFn draw;  // draws with its reference point moved by (dx, dy)
};

// No draw here reaches more than 20 pixels from its reference point (the lines go from dx - 20 to
// dx + 20). The edge test's margin of 40 relies on this, so a larger shape needs a larger margin
// there.
std::vector<ClipDraw> ClipDraws() {
    return {
        {"plain", [](int h, int dx, int dy) { DrawImage(dx - 8, dy - 6, h, 1); }},
        {"mirrored", [](int h, int dx, int dy) { DrawImageMirrored(dx - 8, dy - 6, h, 1); }},
        {"stretched",
         [](int h, int dx, int dy) { DrawImageStretched(dx - 12, dy - 9, dx + 13, dy + 10, h, 1); }},
        {"rotated", [](int h, int dx, int dy) { DrawImageRotated(dx, dy, 1.3, 0.7, h, 1); }},
        {"rotated_mirror",
         [](int h, int dx, int dy) { DrawImageRotated(dx, dy, 0.8, -2.0, h, 1, 1); }},
        {"warped",
         [](int h, int dx, int dy) {
             DrawImageWarped(dx - 10, dy - 8, dx + 9, dy - 4, dx + 12, dy + 9, dx - 7, dy + 6, h, 1);
         }},
        {"box", [](int, int dx, int dy) { DrawBox(dx - 9, dy - 7, dx + 9, dy + 7, 0x80FF40, 1); }},
        {"outline", [](int, int dx, int dy) { DrawBox(dx - 9, dy - 7, dx + 9, dy + 7, 0x80FF40, 0); }},
        {"line", [](int, int dx, int dy) { DrawLine(dx - 20, dy - 5, dx + 20, dy + 7, 0xFFFFFF); }},
        {"thick_line",
         [](int, int dx, int dy) { DrawLine(dx - 20, dy - 5, dx + 20, dy + 7, 0xFFFFFF, 3); }},
    };
}

TEST_F(DrawTest, ClippingAtEveryEdgeKeepsTheVisiblePixels) {
    // Each draw made half off an edge of a 32x24 target must give the same
    // pixels as the same draw in the middle of a larger target, cropped.
    const int W = 32, H = 24, M = 40;
    // The four edge midpoints, two corners, two points just outside, the middle, and one point so
    // far off that nothing shows. Moved by M, the first nine lie wholly inside the 112x104 target,
    // so their reference draws are not clipped; the last misses both targets.
    const int positions[][2] = {{0, 12},  {32, 12}, {16, 0},  {16, 24}, {0, 0},
                                {32, 24}, {-3, 30}, {35, -2}, {16, 12}, {-100, 50}};
    int src = MakePattern(16, 12, true);
    // Added and subtracted results depend on the colour underneath, so a pixel blended twice or
    // skipped along a cut edge shows up as a difference.
    for (int mode : {BLEND_NONE, BLEND_ADD, BLEND_SUBTRACT}) {
        for (const ClipDraw& d : ClipDraws()) {
            for (auto& pos : positions) {
                SCOPED_TRACE(testing::Message() << d.name << " mode " << mode << " at " << pos[0]
                                                << "," << pos[1]);
                // A new pair for each case, both filled with the same colour, so that neither
                // holds pixels of an earlier draw.
                int small = Offscreen(W, H, 0);
                int large = Offscreen(W + 2 * M, H + 2 * M, 0);
                drawtest::Fill(small, 0xFF406080u);
                drawtest::Fill(large, 0xFF406080u);
                SetBlendMode(mode, 200);
                SetDrawTarget(small);
                d.draw(src, pos[0], pos[1]);
                SetDrawTarget(large);
                // The shift is a whole number of pixels, so the picture is sampled at the same
                // fractions in both targets. A draw at (0, 12) goes to (40, 52) here, and small
                // pixel (0, 12) is compared with large pixel (40, 52).
                d.draw(src, pos[0] + M, pos[1] + M);
                int sw, sh, lw, lh;
                uint32_t* s = GetImagePixels(small, &sw, &sh);
                uint32_t* l = GetImagePixels(large, &lw, &lh);
                // Mismatches are counted so that a broken case reports one failure, not up to 768.
                int bad = 0;
                for (int y = 0; y < H; ++y)
                    for (int x = 0; x < W; ++x)
                        bad += s[y * W + x] != l[(y + M) * lw + x + M];
                EXPECT_EQ(bad, 0);
                drawtest::ResetDrawState();
            }
        }
    }
}

TEST_F(DrawTest, BackBufferIsOpaqueAndClipsAtTheScreenEdges) {
    int w = 0, h = 0;
    ASSERT_NE(GetImagePixels(SCREEN_BACK, &w, &h), nullptr);
    EXPECT_EQ(w, 800);
    EXPECT_EQ(h, 600);
    ClearScreen();
    int src = MakeSolid(0x80FFFFFF, 100, 50);
    SetBlendMode(BLEND_ADD, 255);
    // Only a 50x25 quarter of the picture lands on the screen, in the top left corner; the next
    // draw leaves the same in the bottom right.
    DrawImage(-50, -25, src, 1);
    DrawImage(750, 575, src, 1);
    DrawImageRotated(800, 300, 1.0, 0.5, src, 1);
    DrawImageRotated(400, 600, 2.0, 1.0, src, 1);
    // The 6000x6000 result covers the whole screen, so every pixel gets this translucent source
    // added, and the alpha check below covers pixels that really were blended.
    DrawImageStretched(-1000, -1000, 5000, 5000, src, 1);
    drawtest::ResetDrawState();
    uint32_t* p = GetImagePixels(SCREEN_BACK, &w, &h);
    for (int i = 0; i < w * h; ++i) ASSERT_EQ(p[i] >> 24, 255u) << i;
    EXPECT_EQ(p[0], 0xFFFFFFFFu);  // 128 from the corner draw, 128 from the stretch
    // The last pixel is reached by the draw at (750, 575) and by the stretch: 128 + 128 saturates
    // at 255.
    EXPECT_EQ(p[599 * 800 + 799], 0xFFFFFFFFu);
    ClearScreen();
    p = GetImagePixels(SCREEN_BACK, &w, &h);
    EXPECT_EQ(p[0], 0xFF000000u);
}

TEST_F(DrawTest, HandlesZeroMinusOneAndDeletedDrawNothing) {
    int t = Offscreen(16, 16, 0);
    int deleted = MakeSolid(0xFFFFFFFF, 4, 4);
    // A positive value keeps the deleted handle distinct from the 0 and -1 tried beside it in the
    // loop.
    ASSERT_GT(deleted, 0);
    EXPECT_EQ(DeleteImage(deleted), 0);
    EXPECT_EQ(DeleteImage(deleted), -1);
    SetDrawTarget(t);
    auto before = drawtest::Snapshot(t);
    for (int h : {0, -1, deleted, 999999}) {
        SCOPED_TRACE(h);
        EXPECT_EQ(DrawImage(1, 1, h, 1), -1);
        EXPECT_EQ(DrawImageMirrored(1, 1, h, 1), -1);
        EXPECT_EQ(DrawImageStretched(1, 1, 9, 9, h, 1), -1);
        EXPECT_EQ(DrawImageRotated(8, 8, 1.0, 0.3, h, 1), -1);
        EXPECT_EQ(DrawImageWarped(1, 1, 9, 1, 9, 9, 1, 9, h, 1), -1);
        int w = 7, hh = 7;
        EXPECT_EQ(GetImageSize(h, &w, &hh), -1);
        EXPECT_EQ(GetImagePixels(h, &w, &hh), nullptr);
        EXPECT_EQ(SetDrawTarget(h), -1);
        // Here the bad handle is the source and the valid target t the destination, so the
        // snapshot comparison also covers a filter that writes before it fails.
        EXPECT_EQ(FilterImage(h, t, FILTER_GAUSS, 8, 400), -1);
        EXPECT_EQ(CopyScreenToImage(0, 0, 4, 4, h, 1), -1);
    }
    EXPECT_EQ(drawtest::Snapshot(t), before);
    // New handles are never the value of a deleted one.
    int next = MakeSolid(0xFFFFFFFF, 1, 1);
    // Handles keep growing, so a stale one held by a caller cannot come to name a newer picture.
    EXPECT_GT(next, deleted);
    // Deleting the draw target sends drawing back to the back buffer.
    int target = MakeOffscreenImage(4, 4, 0);
    EXPECT_EQ(SetDrawTarget(target), 0);
    EXPECT_EQ(DeleteImage(target), 0);
    // No target is set after the deletion. Clearing to black first means the white pixel read
    // below can only come from the box, which shows that it went to the back buffer.
    ClearScreen();
    DrawBox(0, 0, 1, 1, 0xFFFFFF, 1);
    EXPECT_EQ(drawtest::PixelAt(SCREEN_BACK, 0, 0), 0xFFFFFFFFu);
    ClearScreen();
}

TEST_F(DrawTest, OffscreenImagesAndSizes) {
    struct {
        int w, h, alpha;
        bool ok;
        uint32_t fill;
    } cases[] = {{800, 600, 0, true, 0xFF000000u}, {100, 75, 1, true, 0u},
                 {0, 10, 0, false, 0},            {10, -1, 0, false, 0}};
    for (auto& c : cases) {
        int h = MakeOffscreenImage(c.w, c.h, c.alpha);
        if (!c.ok) {
            EXPECT_EQ(h, -1);
            continue;
        }
        ASSERT_GT(h, 0);
        int w = 0, hh = 0;
        EXPECT_EQ(GetImageSize(h, &w, &hh), 0);
        EXPECT_EQ(w, c.w);
        EXPECT_EQ(hh, c.h);
        // The far corner is read, (799, 599) in the first case, so the initial fill must reach the
        // full size: opaque black without alpha, fully transparent with it.
        EXPECT_EQ(drawtest::PixelAt(h, c.w - 1, c.h - 1), c.fill);
        DeleteImage(h);
    }
}

TEST_F(DrawTest, BoxesAreExclusiveAndOutlinesDrawEachPixelOnce) {
    int t = Offscreen(10, 10, 0);
    SetDrawTarget(t);
    // The right and bottom coordinates are left out: columns 2 to 4 and rows 3 to 4, six pixels.
    DrawBox(2, 3, 5, 5, MakeColour(255, 0, 0), 1);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) {
            bool in = x >= 2 && x < 5 && y >= 3 && y < 5;
            EXPECT_EQ(drawtest::PixelAt(t, x, y), in ? 0xFFFF0000u : 0xFF000000u) << x << "," << y;
        }
    int o = Offscreen(10, 10, 0);
    SetDrawTarget(o);
    // Half-blended white over black gives 0x80 once, but about 0xC0 if a pixel is drawn twice, so
    // corners shared by two sides of the outline would stand out.
    SetBlendMode(BLEND_ALPHA, 128);
    DrawBox(1, 1, 6, 5, 0xFFFFFF, 0);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) {
            bool border = (x == 1 || x == 5 || y == 1 || y == 4) && x >= 1 && x <= 5 && y >= 1 && y <= 4;
            EXPECT_EQ(drawtest::PixelAt(o, x, y), border ? 0xFF808080u : 0xFF000000u)
                << x << "," << y;
        }
    EXPECT_EQ(MakeColour(1, 2, 3), 0x010203u);
    // Channels are clamped, not wrapped: 300 becomes 255 and -1 becomes 0.
    EXPECT_EQ(MakeColour(300, -1, 128), 0xFF0080u);
}

TEST_F(DrawTest, LinesStopBeforeTheirEndPoint) {
    int t = Offscreen(10, 10, 0);
    SetDrawTarget(t);
    DrawLine(1, 2, 6, 2, 0xFFFFFF);
    DrawLine(3, 4, 3, 4, 0xFFFFFF);  // empty
    DrawLine(0, 9, 3, 6, 0x00FF00);  // diagonal up-right
    for (int x = 0; x < 10; ++x)
        EXPECT_EQ(drawtest::PixelAt(t, x, 2), x >= 1 && x < 6 ? 0xFFFFFFFFu : 0xFF000000u) << x;
    EXPECT_EQ(drawtest::PixelAt(t, 3, 4), 0xFF000000u);
    EXPECT_EQ(drawtest::PixelAt(t, 0, 9), 0xFF00FF00u);
    // The diagonal covers (0, 9), (1, 8) and (2, 7); its end point (3, 6) stays black, as checked
    // next.
    EXPECT_EQ(drawtest::PixelAt(t, 2, 7), 0xFF00FF00u);
    EXPECT_EQ(drawtest::PixelAt(t, 3, 6), 0xFF000000u);
    // A thick horizontal line covers `thickness` rows.
    int k = Offscreen(10, 10, 0);
    SetDrawTarget(k);
    // An even thickness cannot be centred on one row: 4 at y = 5 covers rows 3 to 6, two above the
    // line's own row and one below.
    DrawLine(1, 5, 8, 5, 0xFFFFFF, 4);
    for (int y = 0; y < 10; ++y)
        EXPECT_EQ(drawtest::PixelAt(k, 4, y), y >= 3 && y < 7 ? 0xFFFFFFFFu : 0xFF000000u) << y;
}

TEST_F(DrawTest, CopyScreenCapturesTheDrawTarget) {
    int src = Offscreen(8, 8, 1);
    SetDrawTarget(src);
    DrawBox(2, 2, 4, 4, 0x336699, 1);
    int dst = Offscreen(4, 4, 1);
    EXPECT_EQ(CopyScreenToImage(1, 1, 5, 5, dst, 1), 0);
    // The rectangle starts at (1, 1), so the box's first pixel (2, 2) arrives at (1, 1), while (0,
    // 0) receives the untouched source pixel (1, 1).
    EXPECT_EQ(drawtest::PixelAt(dst, 1, 1), 0xFF336699u);
    EXPECT_EQ(drawtest::PixelAt(dst, 0, 0), 0u);  // transparent kept with alpha
    EXPECT_EQ(CopyScreenToImage(1, 1, 5, 5, dst, 0), 0);
    EXPECT_EQ(drawtest::PixelAt(dst, 0, 0), 0xFF000000u);  // forced opaque
    // A rectangle past the edges copies what exists and stays in bounds.
    EXPECT_EQ(CopyScreenToImage(-10, -10, 100, 100, dst, 1), 0);
    EXPECT_EQ(drawtest::PixelAt(dst, 2, 2), 0xFF336699u);
}

}  // namespace
