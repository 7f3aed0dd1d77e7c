#include <cmath>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "app/system.h"
#include "app_test_support.h"
#include "platform/platform.h"
#include "tests/support/headless_platform.h"
#include "tests/support/picture_scope.h"

namespace {

// Digit d is drawn as a 2 x 2 block of colour DigitColour(d).
uint32_t DigitColour(int d) { return 0x100000u * (d + 1) + 0x40; }

class DrawTest : public ::testing::Test {
protected:
    test_support::Rasterising raster_;  // the cases read the screen
    void SetUp() override {
        system = std::make_unique<CSystem>();
        int* sheets[4] = {system->digitSS, system->digitS, system->digitL, system->digitM};
        for (int* sheet : sheets) {
            for (int d = 0; d < 10; ++d) sheet[d] = MakeSolidImage(2, 2, 0xFF000000u | DigitColour(d));
        }
        SetDrawTarget(SCREEN_BACK);
        SetBlendMode(BLEND_NONE, 0);
        SetDrawBrightness(255, 255, 255);
        ClearScreen();
    }
    // Digits found on row y, left to right, as (x, digit).
    std::vector<std::pair<int, int>> DigitsOnRow(int y) {
        std::vector<std::pair<int, int>> found;
        for (int x = 0; x < 800; ++x) {
            uint32_t p = BackPixel(x, y);
            if (p == 0) continue;
            for (int d = 0; d < 10; ++d) {
                if (p == DigitColour(d)) {
                    found.push_back({x, d});
                    x += 1;  // skip the second column of the block
                    break;
                }
            }
        }
        return found;
    }
    test_support::PictureScope pictures;  // first: freed after the scene objects
    std::unique_ptr<CSystem> system;
};

using Digits = std::vector<std::pair<int, int>>;

TEST_F(DrawTest, FrameRateReadoutPositions) {
    system->DrawNumber(60, 778, 584, 1, 0);
    EXPECT_EQ(DigitsOnRow(584), (Digits{{778, 6}, {787, 0}}));
    ClearScreen();
    system->DrawNumber(60, 778, 584, 1, 1);
    EXPECT_EQ(DigitsOnRow(584), (Digits{{769, 6}, {778, 0}}));
}

TEST_F(DrawTest, PitchBySize) {
    struct Case {
        int size, pitch;
    };
    const Case cases[] = {{0, 7}, {1, 9}, {2, 24}, {3, 15}};
    for (const Case& c : cases) {
        ClearScreen();
        system->DrawNumber(305, 100, 50, c.size, 0);
        EXPECT_EQ(DigitsOnRow(50), (Digits{{100, 3}, {100 + c.pitch, 0}, {100 + 2 * c.pitch, 5}}))
            << "size " << c.size;
    }
}

TEST_F(DrawTest, NumbersThatDrawNothingOrOneDigit) {
    system->DrawNumber(0, 10, 10, 1, 0);
    EXPECT_EQ(DigitsOnRow(10), (Digits{{10, 0}}));
    struct Case {
        int64_t value;
        int size, alignment;
    };
    const Case nothing[] = {{-5, 1, 0}, {1000000000000000000LL, 1, 0}, {12, 4, 0}, {12, -1, 0},
                            {12, 1, 2}, {12, 1, -1}};
    for (const Case& c : nothing) {
        ClearScreen();
        system->DrawNumber(c.value, 400, 20, c.size, c.alignment);
        EXPECT_TRUE(DigitsOnRow(20).empty()) << c.value << " " << c.size << " " << c.alignment;
    }
}

TEST_F(DrawTest, EighteenNines) {
    system->DrawNumber(999999999999999999LL, 10, 30, 0, 0);
    Digits digits = DigitsOnRow(30);
    ASSERT_EQ(digits.size(), 18u);
    EXPECT_EQ(digits.front().first, 10);
    EXPECT_EQ(digits.back().first, 10 + 17 * 7);
    ClearScreen();
    system->DrawNumber(999999999999999999LL, 700, 30, 0, 1);
    digits = DigitsOnRow(30);
    ASSERT_EQ(digits.size(), 18u);
    EXPECT_EQ(digits.front().first, 700 - 17 * 7);
    EXPECT_EQ(digits.back().first, 700);
}

TEST_F(DrawTest, CountDigits) {
    struct Case {
        int64_t value;
        int digits;
    };
    const Case cases[] = {{-1, -1},
                          {INT64_MIN, -1},
                          {0, 1},
                          {9, 1},
                          {10, 2},
                          {99999, 5},
                          {100000, 6},
                          {999999999999999999LL, 18},
                          {1000000000000000000LL, 0},
                          {INT64_MAX, 0}};
    for (const Case& c : cases) EXPECT_EQ(system->CountDigits(c.value), c.digits) << c.value;
}

TEST_F(DrawTest, TurnedAndRotatedPlaceTheTopLeftCorner) {
    const int image = MakeSolidImage(100, 50, 0xFFFFFFFFu);
    system->DrawImageTurned(300, 200, 1.0, 1.0, 0.0, image, 0);
    EXPECT_NE(BackPixel(250, 175), 0u);
    EXPECT_EQ(BackPixel(249, 175), 0u);
    EXPECT_EQ(BackPixel(250, 174), 0u);
    EXPECT_NE(BackPixel(349, 224), 0u);
    EXPECT_EQ(BackPixel(350, 224), 0u);
    ClearScreen();
    system->DrawImageRotatedShaken(300, 200, 1.0, 0.0, image, 1, 0, 0);
    EXPECT_NE(BackPixel(250, 175), 0u);
    EXPECT_EQ(BackPixel(249, 175), 0u);
    EXPECT_NE(BackPixel(349, 224), 0u);
    EXPECT_EQ(BackPixel(350, 225), 0u);
}

TEST_F(DrawTest, ShakeMovesOnlyShakenDraws) {
    const int image = MakeSolidImage(4, 4, 0xFFFFFFFFu);
    system->shakeX = 3;
    system->shakeY = -2;
    system->DrawImageShaken(100, 100, image, 1, 1);
    EXPECT_NE(BackPixel(103, 98), 0u);
    EXPECT_EQ(BackPixel(102, 98), 0u);
    ClearScreen();
    system->DrawImageShaken(100, 100, image, 1, 0);
    EXPECT_NE(BackPixel(100, 100), 0u);
    EXPECT_EQ(BackPixel(99, 100), 0u);
}

TEST_F(DrawTest, MatrixAndTurnedAgreeForEqualScales) {
    const int image = MakeSolidImage(40, 20, 0xFFFFFFFFu);
    // Corners (160, 130) and (240, 170); the warped edges are smoothed.
    system->DrawImageByMatrix(200, 150, 2.0, 2.0, 0.0, image, 0);
    EXPECT_NE(BackPixel(161, 131), 0u);
    EXPECT_EQ(BackPixel(158, 131), 0u);
    EXPECT_EQ(BackPixel(161, 128), 0u);
    EXPECT_NE(BackPixel(238, 168), 0u);
    EXPECT_EQ(BackPixel(241, 168), 0u);
    EXPECT_EQ(BackPixel(238, 171), 0u);
    // A quarter turn with unequal scales: the matrix scales along the
    // screen axes after the turn, the turned draw along the image's own.
    ClearScreen();
    system->DrawImageByMatrix(400, 300, 3.0, 1.0, 1.5707963, image, 0);
    EXPECT_NE(BackPixel(400 + 25, 300), 0u);   // 20 wide after the turn, x3
    EXPECT_EQ(BackPixel(400, 300 + 25), 0u);   // 40 high, x1: up to 20
    ClearScreen();
    system->DrawImageTurned(400, 300, 3.0, 1.0, 1.5707963, image, 0);
    EXPECT_NE(BackPixel(400, 300 + 50), 0u);   // 120 long, now vertical
    EXPECT_EQ(BackPixel(400 + 15, 300), 0u);   // 20 wide: up to 10
}

TEST_F(DrawTest, TurnedDrawsOfHugeScalesStayInRange) {
    const int image = MakeSolidImage(100, 50, 0xFFFFFFFFu);
    // Half sizes far past the 32-bit range of hundredths of a pixel (a
    // streak that grows every frame): the corners saturate instead of
    // overflowing, and the draw neither fails nor touches memory it must not.
    for (double scale : {1.0e7, 1.0e12, 1.0e300, -1.0e12, std::nan("")}) {
        ClearScreen();
        EXPECT_EQ(system->DrawImageTurned(400, 300, scale, 2.0, 0.3, image, 1), 0) << scale;
    }
    // In range nothing changes: the picture still lands where it did.
    ClearScreen();
    system->DrawImageTurned(300, 200, 1.0, 1.0, 0.0, image, 0);
    EXPECT_NE(BackPixel(250, 175), 0u);
    EXPECT_EQ(BackPixel(249, 175), 0u);
}

int BlackTiles(const CSystem& system) {
    int count = 0;
    for (int tile : system.wipeTile) count += tile;
    return count;
}

TEST_F(DrawTest, TileWipeClosesInSixtyFramesAndOpensAgain) {
    SeedRandom(4242);
    for (int frame = 1; frame <= 60; ++frame) {
        system->DrawTileWipe(1);
        ASSERT_EQ(BlackTiles(*system), frame);
    }
    // Fully black: nothing changes, no random number is drawn, all tiles drawn.
    SeedRandom(99);
    const int expected = RandomInt(1000000);
    SeedRandom(99);
    DrawBox(0, 0, 800, 600, MakeColour(255, 255, 255), 1);
    system->DrawTileWipe(1);
    EXPECT_EQ(BlackTiles(*system), 60);
    EXPECT_EQ(RandomInt(1000000), expected);
    for (int y = 0; y < 600; y += 50) {
        for (int x = 0; x < 800; x += 40) EXPECT_EQ(BackPixel(x, y), 0u) << x << "," << y;
    }
    for (int frame = 1; frame <= 60; ++frame) {
        system->DrawTileWipe(0);
        ASSERT_EQ(BlackTiles(*system), 60 - frame);
    }
    // Clear: mode 0 changes and draws nothing.
    SeedRandom(99);
    DrawBox(0, 0, 800, 600, MakeColour(255, 255, 255), 1);
    system->DrawTileWipe(0);
    EXPECT_EQ(RandomInt(1000000), expected);
    EXPECT_NE(BackPixel(0, 0), 0u);
    EXPECT_NE(BackPixel(799, 599), 0u);
}

TEST_F(DrawTest, TileWipeBlackensWholeTiles) {
    system->wipeTile[13] = 1;  // column 3, row 1
    DrawBox(0, 0, 800, 600, MakeColour(255, 255, 255), 1);
    system->DrawTileWipe(7);  // another mode only draws
    EXPECT_EQ(BlackTiles(*system), 1);
    EXPECT_EQ(BackPixel(240, 100), 0u);
    EXPECT_EQ(BackPixel(319, 199), 0u);
    EXPECT_NE(BackPixel(239, 100), 0u);
    EXPECT_NE(BackPixel(320, 150), 0u);
    EXPECT_NE(BackPixel(280, 200), 0u);
}

}  // namespace
