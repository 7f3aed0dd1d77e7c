// Levels, Gaussian blur and down-scaling.
#include "platform/draw/internal.h"
#include "tests/platform/draw/draw_helpers.h"

namespace {

using drawtest::DrawTest;

int Grey(DrawTest& t, const std::vector<int>& values, int w, int h) {
    std::vector<uint32_t> px;
    for (int v : values) px.push_back(0xFF000000u | (v << 16) | (v << 8) | v);
    return t.Make(px, w, h);
}

int Channel(int handle, int x, int y) { return drawtest::PixelAt(handle, x, y) & 255; }

TEST_F(DrawTest, LevelStretchesTheRangeWithGamma) {
    struct {
        int lo, hi, gamma, outLo, outHi, in, out;
    } cases[] = {
        {32, 255, 100, 0, 255, 20, 0},     {32, 255, 100, 0, 255, 32, 0},
        {32, 255, 100, 0, 255, 144, 128},  {32, 255, 100, 0, 255, 255, 255},
        {150, 255, 32, 0, 255, 200, 25},   {150, 255, 32, 0, 255, 149, 0},
        {150, 255, 32, 0, 255, 255, 255},  {0, 255, 100, 50, 100, 255, 100},
        {0, 255, 100, 50, 100, 0, 50},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.lo << "-" << c.hi << " g" << c.gamma << " in " << c.in);
        int img = Grey(*this, {c.in}, 1, 1);
        EXPECT_EQ(FilterImage(img, img, FILTER_LEVEL, c.lo, c.hi, c.gamma, c.outLo, c.outHi), 0);
        EXPECT_EQ(drawtest::PixelAt(img, 0, 0),
                  0xFF000000u | (c.out << 16) | (c.out << 8) | static_cast<uint32_t>(c.out));
    }
    // Translucent pixels are levelled on their straight colour.
    int t = Make({0x80C0C0C0}, 1, 1);  // premultiplied 0x80606060
    FilterImage(t, t, FILTER_LEVEL, 0, 128, 100, 0, 255);  // straight 192 -> 255
    EXPECT_EQ(drawtest::PixelAt(t, 0, 0), 0x80808080u);
}

// Straight-line levels, whose vector loops work the line out rather than
// look it up: every value (a ramp of opaque greys, and colours) gives the
// pixels of the plain loop, steep and shallow, with and without raised and
// lowered ends.
TEST_F(DrawTest, StraightLevelsGiveThePixelsOfThePlainLoop) {
    if (plat::SimdLevel() < plat::kSimdAvx2) GTEST_SKIP() << "no AVX2";
    const int cases[][4] = {{32, 255, 0, 255}, {0, 255, 0, 255}, {0, 128, 0, 255}, {0, 255, 50, 100},
                            {20, 200, 10, 240}, {100, 101, 0, 255}, {200, 255, 255, 0}};
    std::vector<uint32_t> ramp;
    for (int v = 0; v < 256; ++v) ramp.push_back(0xFF000000u | (v << 16) | ((255 - v) << 8) | ((v * 7) & 255));
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c[0] << "-" << c[1] << " to " << c[2] << "-" << c[3]);
        std::vector<uint32_t> levelled[2];
        for (int plain = 0; plain <= 1; ++plain) {
            if (plain) plat::LimitSimd(plat::kSimdNone);
            const int img = Make(ramp, 64, 4);
            EXPECT_EQ(FilterImage(img, img, FILTER_LEVEL, c[0], c[1], 100, c[2], c[3]), 0);
            levelled[plain] = drawtest::Snapshot(img);
            plat::LimitSimd(-1);
        }
        EXPECT_EQ(levelled[0], levelled[1]);
    }
}

TEST_F(DrawTest, DownscaleAveragesBlocks) {
    // 4x4 to 2x2 by 2: rounded means of each 2x2 block.
    int src = Grey(*this, {0, 1, 10, 10, 2, 4, 10, 11, 255, 255, 0, 0, 255, 254, 0, 1}, 4, 4);
    int dst = Offscreen(2, 2, 0);
    EXPECT_EQ(FilterImage(src, dst, FILTER_DOWNSCALE, 2), 0);
    EXPECT_EQ(Channel(dst, 0, 0), 2);    // 7 / 4 = 1.75
    EXPECT_EQ(Channel(dst, 1, 0), 10);   // 41 / 4 = 10.25
    EXPECT_EQ(Channel(dst, 0, 1), 255);  // 1019 / 4 = 254.75
    EXPECT_EQ(Channel(dst, 1, 1), 0);    // 1 / 4
    // 16x8 by 8 into 2x1: the mean of each 8x8 block.
    std::vector<int> v(128);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 16; ++x) v[y * 16 + x] = x < 8 ? 100 : (x + y) % 2 ? 255 : 0;
    int wide = Grey(*this, v, 16, 8);
    int small = Offscreen(2, 1, 0);
    EXPECT_EQ(FilterImage(wide, small, FILTER_DOWNSCALE, 8), 0);
    EXPECT_EQ(Channel(small, 0, 0), 100);
    EXPECT_EQ(Channel(small, 1, 0), 128);  // 127.5 rounds up
    EXPECT_EQ(FilterImage(wide, small, FILTER_DOWNSCALE, 3), -1);
}

TEST_F(DrawTest, GaussBlursSymmetricallyAndKeepsFlatAreas) {
    int flat = MakeSolid(0xFF7B7B7B, 20, 20);
    EXPECT_EQ(FilterImage(flat, flat, FILTER_GAUSS, 8, 400), 0);
    for (uint32_t p : drawtest::Snapshot(flat)) EXPECT_EQ(p, 0xFF7B7B7Bu);

    auto impulse = [&](int width, int strength) {
        std::vector<int> v(41 * 41, 0);
        v[20 * 41 + 20] = 255;
        int img = Grey(*this, v, 41, 41);
        EXPECT_EQ(FilterImage(img, img, FILTER_GAUSS, width, strength), 0);
        return img;
    };
    int strong = impulse(8, 400);
    // Symmetric about the centre, falling off with distance.
    for (int d = 1; d < 8; ++d) {
        EXPECT_EQ(Channel(strong, 20 + d, 20), Channel(strong, 20 - d, 20)) << d;
        EXPECT_EQ(Channel(strong, 20, 20 + d), Channel(strong, 20 + d, 20)) << d;
        EXPECT_GE(Channel(strong, 20 + d - 1, 20), Channel(strong, 20 + d, 20)) << d;
    }
    EXPECT_LT(Channel(strong, 20, 20), 10);  // sigma 4 spreads the impulse wide
    EXPECT_EQ(Channel(strong, 20 + 9, 20), 0);  // 2 * 8 + 1 taps
    int mild = impulse(8, 100);
    EXPECT_GT(Channel(mild, 20, 20), Channel(strong, 20, 20));
    int wide = impulse(16, 400);
    EXPECT_LT(Channel(wide, 20, 20), Channel(strong, 20, 20));
    // Deterministic: the same input gives the same output.
    EXPECT_EQ(drawtest::Snapshot(impulse(8, 400)), drawtest::Snapshot(strong));
    // A sharp edge keeps its border values (edges repeat).
    std::vector<int> half(32 * 4);
    for (int i = 0; i < 32 * 4; ++i) half[i] = (i % 32) < 16 ? 0 : 200;
    int edge = Grey(*this, half, 32, 4);
    FilterImage(edge, edge, FILTER_GAUSS, 8, 400);
    EXPECT_EQ(Channel(edge, 0, 0), 0);
    EXPECT_EQ(Channel(edge, 31, 3), 200);
    EXPECT_GT(Channel(edge, 16, 0), 90);
    EXPECT_LT(Channel(edge, 15, 0), 110);
    // Different sizes are refused.
    int other = Offscreen(10, 10, 0);
    EXPECT_EQ(FilterImage(edge, other, FILTER_GAUSS, 8, 400), -1);
    EXPECT_EQ(FilterImage(edge, edge, 99, 1), -1);
}

}  // namespace
