#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/effect.h"
#include "app/system.h"
#include "app_test_support.h"
#include "platform/draw/bands.h"
#include "platform/draw/internal.h"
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

// The effect's steps one by one, as the frame loop's effect is described:
// two captures, nine filters and five full-screen draws, on images of the
// test's own.
void EffectStepByStep(const CSystem& system, const EffectImages& images) {
    const int full = images.effectFull;
    CopyScreenToImage(0, 0, 800, 600, full, 1);
    FilterImage(full, full, FILTER_LEVEL, 32, 255, 100, 0, 255);
    DrawImageStretched(0, 0, 800, 600, full, 0);
    FilterImage(full, full, FILTER_GAUSS, 8, 400);
    SetBlendMode(BLEND_ALPHA, system.blurStrength);
    DrawImageStretched(0, 0, 800, 600, full, 0);
    SetBlendMode(BLEND_NONE, 0);
    CopyScreenToImage(0, 0, 800, 600, full, 1);
    FilterImage(full, full, FILTER_LEVEL, 150, 255, 32, 0, 255);
    const int layers[3][3] = {{images.effectSmall, 8, 6}, {images.effectMedium, 4, 2}, {images.effectLarge, 2, 1}};
    for (const auto& layer : layers) {
        FilterImage(full, layer[0], FILTER_DOWNSCALE, layer[1]);
        FilterImage(layer[0], layer[0], FILTER_GAUSS, 8, 400);
        SetBlendMode(BLEND_ADD, layer[2] * system.glowStrength);
        DrawImageStretched(0, 0, 800, 600, layer[0], 0);
        SetBlendMode(BLEND_NONE, 0);
    }
}

// A frame with flat panels, gradients, bright spots and noise.
void DrawTestFrame() {
    uint32_t state = 7;
    for (int y = 0; y < 600; y += 20)
        for (int x = 0; x < 800; x += 25) {
            state = state * 1664525u + 1013904223u;
            const int shade = static_cast<int>(state >> 24);
            if (shade < 90) continue;
            DrawBox(x, y, x + 25, y + 20, MakeColour(shade, (shade * 3) & 255, 255 - shade), 1);
        }
    DrawBox(100, 100, 300, 200, MakeColour(255, 255, 255), 1);
    for (int x = 0; x < 800; ++x) DrawLine(x, 400, x, 450, MakeColour(x * 255 / 799, 40, 200), 1);
}

std::vector<uint32_t> Screen() {
    int w = 0, h = 0;
    const uint32_t* px = GetImagePixels(SCREEN_BACK, &w, &h);
    return std::vector<uint32_t>(px, px + static_cast<size_t>(w) * h);
}

TEST_F(EffectTest, TheFrameIsThatOfTheStepsOneByOne) {
    static const EffectImages own = MakeEffectImages();
    struct Case {
        const char* name;
        int mode, parameter, bright;  // the draw state the scene leaves
        int blur, glow;
    };
    const Case cases[] = {
        {"defaults", BLEND_NONE, 0, 255, 80, 10},
        {"strongest", BLEND_NONE, 0, 255, 150, 50},
        {"a blend mode left set", BLEND_ALPHA, 120, 255, 80, 10},
        {"a brightness left set", BLEND_NONE, 0, 160, 80, 10},
        {"no blur", BLEND_NONE, 0, 255, 0, 10},
        {"blur and glow past their range", BLEND_NONE, 0, 255, 300, 60},
    };
    // In the plain state the effect is one pass over the frame, on several
    // threads in bands of rows (7: bands of 88 rows and a shorter last one,
    // their edges inside the panels); the other states' steps run in bands.
    // The steps are taken with the SSE2 loops, the effect at every level
    // from AVX2 up (the one pass's own vector forms).
    const int best = plat::SimdLevel();
    for (const int threads : {1, 4, 7}) {
        plat::SetComposeThreads(threads);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            SCOPED_TRACE(threads);
            system->blurStrength = c.blur;
            system->glowStrength = c.glow;
            auto frame = [&](bool stepByStep) {
                SetBlendMode(BLEND_NONE, 0);
                SetDrawBrightness(255, 255, 255);
                ClearScreen();
                DrawTestFrame();
                SetBlendMode(c.mode, c.parameter);
                SetDrawBrightness(c.bright, c.bright, c.bright);
                if (stepByStep)
                    EffectStepByStep(*system, own);
                else
                    ApplyScreenEffect(*system, images);
                return Screen();
            };
            plat::LimitSimd(plat::kSimdSse2);
            const std::vector<uint32_t> steps = frame(true);
            for (int level = plat::kSimdAvx2; level <= best; ++level) {
                SCOPED_TRACE(testing::Message() << "level " << level);
                plat::LimitSimd(level);
                const std::vector<uint32_t> effect = frame(false);
                size_t differ = 0;
                for (size_t i = 0; i < effect.size(); ++i) differ += effect[i] != steps[i];
                EXPECT_EQ(differ, 0u);
            }
        }
    }
    plat::LimitSimd(-1);
    plat::SetComposeThreads(0);
    SetBlendMode(BLEND_NONE, 0);
    SetDrawBrightness(255, 255, 255);
}

// The effect keeps what it worked out and works out again only what the
// changes since the last frame reach. A run of frames, each against the
// steps one by one on that frame alone: the first, the same again, changes
// small and bright, dark (below the frame's level), at the corners and
// edges, scattered and over most of the frame (after which frames are
// taken as changing for a span and then compared by their first rows of
// blocks only, a change in another row following), strengths changed, a frame without the effect, a draw state
// left set, and the glow images written by another call.
TEST_F(EffectTest, EveryFrameOfARunIsThatOfTheStepsOnItsOwn) {
    static const EffectImages own = MakeEffectImages();
    struct Frame {
        const char* name;
        void (*change)();  // drawn over the test frame
        int blur, glow;
        bool effect = true;      // false: the frame is drawn and left without the effect
        bool alphaLeft = false;  // the scene leaves BLEND_ALPHA set
        bool glowWritten = false;  // the smallest glow image written before the effect
    };
    auto none = [] {};
    auto brightBox = [] { DrawBox(380, 280, 396, 290, MakeColour(255, 240, 200), 1); };
    auto darkBox = [] {
        DrawBox(380, 280, 396, 290, MakeColour(255, 240, 200), 1);
        DrawBox(600, 500, 640, 520, MakeColour(20, 25, 30), 1);  // at most 32: levelled to black
    };
    auto corners = [] {
        DrawBox(0, 0, 5, 3, MakeColour(255, 255, 255), 1);
        DrawBox(795, 597, 800, 600, MakeColour(250, 200, 255), 1);
        DrawBox(799, 300, 800, 301, MakeColour(255, 255, 0), 1);
        DrawBox(0, 599, 1, 600, MakeColour(0, 255, 255), 1);
    };
    auto scattered = [] {
        for (int k = 0; k < 12; ++k) DrawBox(40 + 61 * k, 30 + 45 * k, 46 + 61 * k, 34 + 45 * k, MakeColour(255, 200, 100), 1);
    };
    auto most = [] {
        for (int y = 0; y < 600; y += 3) DrawLine(0, y, 799, y, MakeColour(200, (y * 5) & 255, 90), 1);
    };
    static void (*const stripes)() = most;
    auto mostThenRow = [] {
        stripes();
        DrawBox(300, 203, 340, 204, MakeColour(255, 255, 255), 1);  // row 3 of its blocks only
    };
    const Frame frames[] = {
        {"first", none, 80, 10},
        {"the same again", none, 80, 10},
        {"a small bright box", brightBox, 80, 10},
        {"a dark box", darkBox, 80, 10},
        {"the same again after changes", darkBox, 80, 10},
        {"corners and edges", corners, 80, 10},
        {"scattered boxes", scattered, 80, 10},
        {"most of the frame", most, 80, 10},
        {"most of the frame again", most, 80, 10},
        {"a row between the first rows", mostThenRow, 80, 10},
        {"back to the test frame", none, 80, 10},
        {"the test frame while taken as busy", none, 80, 10},
        {"the test frame while taken as busy", none, 80, 10},
        {"the test frame while taken as busy", none, 80, 10},
        {"the test frame while taken as busy", none, 80, 10},
        {"the test frame seen as few changes", none, 80, 10},
        {"a small box after the busy frames", brightBox, 80, 10},
        {"the glow stronger", none, 80, 30},
        {"no blur", brightBox, 0, 30},
        {"without the effect", corners, 80, 10, false},
        {"with it again", brightBox, 80, 10},
        {"a blend mode left set", brightBox, 80, 10, true, true},
        {"plain again", scattered, 80, 10},
        {"a glow image written", scattered, 80, 10, true, false, true},
        {"the same again", scattered, 80, 10},
    };
    auto compose = [&](const Frame& f) {
        SetBlendMode(BLEND_NONE, 0);
        SetDrawBrightness(255, 255, 255);
        ClearScreen();
        DrawTestFrame();
        f.change();
        if (f.alphaLeft) SetBlendMode(BLEND_ALPHA, 120);
    };
    const int best = plat::SimdLevel();
    if (best < plat::kSimdAvx2) GTEST_SKIP() << "no AVX2: the effect is not kept";
    // Each frame's pixels by the steps, on its own.
    std::vector<std::vector<uint32_t>> expected;
    plat::LimitSimd(plat::kSimdSse2);
    for (const Frame& f : frames) {
        compose(f);
        system->blurStrength = f.blur;
        system->glowStrength = f.glow;
        if (f.effect) EffectStepByStep(*system, own);
        expected.push_back(Screen());
    }
    for (const int threads : {1, 4, 7}) {
        plat::SetComposeThreads(threads);
        for (int level = plat::kSimdAvx2; level <= best; ++level) {
            plat::LimitSimd(level);
            for (size_t i = 0; i < std::size(frames); ++i) {
                const Frame& f = frames[i];
                SCOPED_TRACE(testing::Message() << f.name << ", " << threads << " threads, level " << level);
                compose(f);
                system->blurStrength = f.blur;
                system->glowStrength = f.glow;
                if (f.glowWritten) FilterImage(images.effectFull, images.effectSmall, FILTER_DOWNSCALE, 8);
                if (f.effect) ApplyScreenEffect(*system, images);
                const std::vector<uint32_t> screen = Screen();
                size_t differ = 0;
                for (size_t p = 0; p < screen.size(); ++p) differ += screen[p] != expected[i][p];
                EXPECT_EQ(differ, 0u);
            }
        }
    }
    plat::LimitSimd(-1);
    plat::SetComposeThreads(0);
    SetBlendMode(BLEND_NONE, 0);
    SetDrawBrightness(255, 255, 255);
}

}  // namespace
