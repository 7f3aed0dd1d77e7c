#include <gtest/gtest.h>

#include <memory>

#include "app/effect.h"
#include "app/system.h"
#include "app_test_support.h"
#include "platform/platform.h"
#include "tests/support/headless_platform.h"
#include "tests/support/picture_scope.h"

namespace {

class EffectTest : public ::testing::Test {
protected:
    test_support::Rasterising raster_;  // the cases read the screen
    static void SetUpTestSuite() { images = MakeEffectImages(); }
    void SetUp() override {
        system = std::make_unique<CSystem>();
        SetDrawTarget(SCREEN_BACK);
        SetBlendMode(BLEND_NONE, 0);
        SetDrawBrightness(255, 255, 255);
        ClearScreen();
    }
    test_support::PictureScope pictures;  // first: freed after the scene objects
    std::unique_ptr<CSystem> system;
    static EffectImages images;
};
EffectImages EffectTest::images;

int Red(uint32_t pixel) { return static_cast<int>((pixel >> 16) & 0xFF); }

TEST_F(EffectTest, ZeroStrengthsLeaveOnlyTheContrastStretch) {
    system->blurStrength = 0;
    system->glowStrength = 0;
    DrawBox(0, 0, 400, 600, MakeColour(20, 20, 20), 1);      // dark grey
    DrawBox(400, 0, 800, 600, MakeColour(200, 200, 200), 1);  // light grey
    ApplyScreenEffect(*system, images);
    EXPECT_EQ(BackPixel(100, 300), 0u);
    // 32..255 stretched to 0..255: 200 becomes about 192.
    EXPECT_NEAR(Red(BackPixel(600, 300)), (200 - 32) * 255 / 223, 2);
    int mode = -1, parameter = 0, r = 0, g = 0, b = 0;
    GetDrawState(&mode, &parameter, &r, &g, &b);
    EXPECT_EQ(mode, BLEND_NONE);
}

TEST_F(EffectTest, BrightAreasGlowIntoTheirSurroundings) {
    DrawBox(380, 280, 420, 320, MakeColour(255, 255, 255), 1);
    ApplyScreenEffect(*system, images);
    // Beside the white square, where the frame was black, the blur and the
    // glow layers have added light.
    EXPECT_GT(Red(BackPixel(430, 300)), 0);
    EXPECT_EQ(Red(BackPixel(400, 300)), 255);
    EXPECT_EQ(BackPixel(50, 50), 0u);
}

}  // namespace
