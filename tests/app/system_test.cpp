/*
 * Checks a CSystem object by running it frame by frame without a window: key repeat, start values,
 * play time, screen shake, frame rate and small integer helpers. A test injects keys or pad bits,
 * or writes fields directly, then calls an update method and reads the fields back. Injected
 * input, the random seed and the run options live outside the object, so tests clear, seed or
 * restore them. The archive test is skipped when the picture archive is not in the working
 * directory.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "app/system.h"
#include "app_test_support.h"
#include "platform/platform.h"
#include "tests/support/headless_platform.h"
#include "tests/support/picture_scope.h"

namespace {

class SystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        ClearInjectedKeys();
        system = std::make_unique<CSystem>();
    }
    void TearDown() override { ClearInjectedKeys(); }
    // Holds the pad bits for one frame and reports the key kind.
    int Frame(int padBits, int kind) {
        // Passing 0 counts as releasing the key, so the next call with the bit set is a new press.
        InjectPadBits(padBits);
        system->UpdateInput();
        return system->IsPressed(kind);
    }
    // Members are destroyed in reverse order of declaration, so moving this below the system would
    // end the scope while the system still exists.
    test_support::PictureScope pictures;  // first: freed after the scene objects
    std::unique_ptr<CSystem> system;
};

// A press counts on frame 1, stays silent through frame 31, then repeats every fourth frame from
// 32. Forty frames show two of those gaps.
TEST_F(SystemTest, HoldingRepeatsOnFrames1_32_36_40) {
    struct Case {
        int bit;
        int kind;
    };
    const Case cases[] = {{PAD_UP, KEY_UP},         {PAD_DOWN, KEY_DOWN},     {PAD_LEFT, KEY_LEFT},
                          {PAD_RIGHT, KEY_RIGHT},   {PAD_BUTTON1, KEY_DECIDE}, {PAD_BUTTON2, KEY_CANCEL},
                          {PAD_BUTTON4, KEY_EXTRA1}, {PAD_BUTTON5, KEY_EXTRA2}};
    for (const Case& c : cases) {
        // A new object starts with no hold counts, so one case cannot shift the frames of the
        // next.
        system = std::make_unique<CSystem>();
        std::vector<int> pressedFrames;
        for (int frame = 1; frame <= 40; ++frame) {
            if (Frame(c.bit, c.kind)) pressedFrames.push_back(frame);
        }
        EXPECT_EQ(pressedFrames, (std::vector<int>{1, 32, 36, 40})) << "kind " << c.kind;
    }
}

TEST_F(SystemTest, ReleaseRestartsTheCount) {
    for (int frame = 1; frame <= 10; ++frame) Frame(PAD_DOWN, KEY_DOWN);
    EXPECT_EQ(Frame(0, KEY_DOWN), 0);
    // The ten held frames lie inside the silent stretch, so a count that carried on would give 0
    // here. The 1 proves that a single released frame restarts it.
    EXPECT_EQ(Frame(PAD_DOWN, KEY_DOWN), 1);
    EXPECT_EQ(Frame(PAD_DOWN, KEY_DOWN), 0);
}

TEST_F(SystemTest, KeyboardReachesTheKindsThroughThePad) {
    InjectKeyState(SCAN_Z, true);
    system->UpdateInput();
    EXPECT_EQ(system->IsPressed(KEY_DECIDE), 1);
    EXPECT_EQ(system->IsPressed(KEY_CANCEL), 0);
    InjectKeyState(SCAN_Z, false);
    InjectKeyState(SCAN_NUMPAD4, true);
    // The release of one key and the press of another reach the same update, so one frame must
    // drop decide and report left.
    system->UpdateInput();
    EXPECT_EQ(system->IsPressed(KEY_DECIDE), 0);
    EXPECT_EQ(system->IsPressed(KEY_LEFT), 1);
}

TEST_F(SystemTest, KindsOutsideTheTableAreNeverPressed) {
    InjectPadBits(0x1FF);
    system->UpdateInput();
    for (int kind = 1; kind <= 8; ++kind) EXPECT_EQ(system->IsPressed(kind), 1) << kind;
    // The values just outside 1 to 8, and a negative one, must give 0 even while every valid kind
    // is pressed.
    EXPECT_EQ(system->IsPressed(0), 0);
    EXPECT_EQ(system->IsPressed(9), 0);
    EXPECT_EQ(system->IsPressed(-1), 0);
}

TEST_F(SystemTest, ConstructionValues) {
    EXPECT_EQ(system->scene, SCENE_TITLE);
    EXPECT_EQ(system->sceneTimer, 0);
    EXPECT_EQ(system->bgmVolume, 32);
    EXPECT_EQ(system->seVolume, 16);
    EXPECT_EQ(system->screenEffect, 1);
    EXPECT_EQ(system->blurStrength, 80);
    EXPECT_EQ(system->glowStrength, 10);
    EXPECT_EQ(system->textSpeed, 1);
    EXPECT_EQ(system->actionAnimation, 1);
    EXPECT_EQ(system->yesNoCursor, 1);
    EXPECT_EQ(system->bgmNumber, 0);
    for (int handle : system->seSpare) EXPECT_EQ(handle, -1);
}

TEST_F(SystemTest, SharedPicturesAndSoundsLoadFromTheArchives) {
    if (!std::filesystem::exists("IMG1.DXA")) GTEST_SKIP() << "no archives";
    const int* sheets[4] = {system->digitL, system->digitM, system->digitS, system->digitSS};
    for (const int* sheet : sheets) {
        for (int cell = 0; cell < 15; ++cell) EXPECT_GT(sheet[cell], 0) << cell;
    }
    for (int cell = 0; cell < 27; ++cell) EXPECT_GT(system->elementIcon[cell], 0) << cell;
    for (int v = 0; v < 9; ++v) {
        EXPECT_GT(system->choiceBarS[v], 0) << v;
        EXPECT_GT(system->choiceBarM[v], 0) << v;
        EXPECT_GT(system->choiceBarL[v], 0) << v;
    }
    const int singles[] = {system->nameBase, system->triangle,  system->alert,    system->choiceYes,
                           system->choiceNo, system->seSelect,  system->seDecide, system->seCancel,
                           system->seError};
    for (int handle : singles) EXPECT_GT(handle, 0);
    int w = 0;
    int h = 0;
    GetImageSize(system->digitL[0], &w, &h);
    EXPECT_EQ(w, 32);
    EXPECT_EQ(h, 44);
}

TEST_F(SystemTest, PlayTimeCountsSixtyFramesPerSecond) {
    for (int frame = 1; frame <= 125; ++frame) system->UpdateTimers();
    // 125 frames are two full seconds of 60 plus 5 left over, while the scene timer keeps the
    // plain total.
    EXPECT_EQ(system->sceneTimer, 125);
    EXPECT_EQ(system->playSeconds, 2);
    EXPECT_EQ(system->frameInSecond, 5);
}

TEST_F(SystemTest, ShakeStaysWithinItsAmplitudeAndStopsAtZero) {
    SeedRandom(1234);
    system->shakeAmplitude = 3;
    // A shake stuck at 0 would pass the range checks, so both signs have to be seen as well.
    bool sawNegative = false;
    bool sawPositive = false;
    for (int frame = 0; frame < 500; ++frame) {
        system->UpdateTimers();
        EXPECT_GE(system->shakeX, -3);
        EXPECT_LE(system->shakeX, 3);
        EXPECT_GE(system->shakeY, -3);
        EXPECT_LE(system->shakeY, 3);
        sawNegative |= system->shakeX < 0;
        sawPositive |= system->shakeX > 0;
    }
    EXPECT_TRUE(sawNegative && sawPositive);
    system->shakeAmplitude = 0;
    system->UpdateTimers();
    EXPECT_EQ(system->shakeX, 0);
    EXPECT_EQ(system->shakeY, 0);
}

// A negative amplitude n still shakes, by up to |n| - 1 pixels.
TEST_F(SystemTest, ANegativeShakeShakesByOneLessThanItsSize) {
    SeedRandom(4321);
    system->shakeAmplitude = -3;
    int widest = 0;
    for (int frame = 0; frame < 500; ++frame) {
        system->UpdateTimers();
        widest = std::max({widest, std::abs(system->shakeX), std::abs(system->shakeY)});
    }
    // Equality checks both sides: 500 frames must reach 2 on some axis and never reach 3.
    EXPECT_EQ(widest, 2);
}

TEST_F(SystemTest, ShakeDrawsFourNumbersPerFrame) {
    system->shakeAmplitude = 5;
    SeedRandom(77);
    // Predicts the draws in the order UpdateTimers makes them: size then sign for x, and the same
    // for y. Swapping two of these lines would break the match.
    const int x = RandomInt(5);
    const int xSign = RandomInt(1);
    const int y = RandomInt(5);
    const int ySign = RandomInt(1);
    // The fifth number matches after the update only if exactly four were used.
    const int next = RandomInt(1000000);
    SeedRandom(77);
    system->UpdateTimers();
    EXPECT_EQ(system->shakeX, xSign == 1 ? -x : x);
    EXPECT_EQ(system->shakeY, ySign == 1 ? -y : y);
    EXPECT_EQ(RandomInt(1000000), next);
}

TEST_F(SystemTest, FrameRateReadsOneDuringTheFirstSecond) {
    // A fresh system object closes its first count on the very first frame.
    ASSERT_EQ(system->fpsTick, 0);
    system->CountFps();
    EXPECT_EQ(system->fps, 1);
    EXPECT_EQ(system->fpsFrames, 0);

    system->fpsTick = TickCount();
    system->CountFps();
    EXPECT_EQ(system->fpsFrames, 1);
    // Moving the start back 1000 ms closes the second without waiting. The result is 2: the frame
    // already counted plus this one.
    system->fpsTick = TickCount() - 1000;
    system->CountFps();
    EXPECT_EQ(system->fps, 2);
    EXPECT_EQ(system->fpsFrames, 0);
}

TEST_F(SystemTest, FrameRateCountsTheFramesComposed) {
    // Paced as a window on a clock on which a composed frame takes 40 ms,
    // two frames of three are skipped: a second's count holds the others.
    const RunOptions before = GetRunOptions();
    RunOptions paced = before;
    paced.fakePaceComposedMs = 40;
    {
        test_support::Rasterising rasterising;
        SetRunOptions(paced);
        system->fpsTick = TickCount();
        int composed = 0;
        for (int frame = 0; frame <= 60; ++frame) {  // the 61st closes the second
            composed += IsFrameSkipped() == 0 ? 1 : 0;
            ClearScreen();
            system->CountFps();
            PresentScreen();
        }
        EXPECT_EQ(system->fps, composed);
        // One composed frame in three gives about 20 of the 61, and the bounds leave room for
        // where the skipping starts.
        EXPECT_GE(composed, 15);
        EXPECT_LE(composed, 25);
        // The options are global, so they go back before the last present, which then ends any
        // skipping for later tests.
        SetRunOptions(before);
        PresentScreen();  // a frame left skipped ends, and none is from here on
        EXPECT_EQ(IsFrameSkipped(), 0);
    }
}

TEST_F(SystemTest, MinMaxAbs) {
    struct Case {
        int a, b, min, max;
    };
    const Case cases[] = {{3, 3, 3, 3}, {-2, 5, -2, 5}, {7, -9, -9, 7}};
    for (const Case& c : cases) {
        EXPECT_EQ(system->Min(c.a, c.b), c.min);
        EXPECT_EQ(system->Max(c.a, c.b), c.max);
    }
    EXPECT_EQ(system->Abs(-4), 4);
    EXPECT_EQ(system->Abs(4), 4);
    EXPECT_EQ(system->Abs(0), 0);
}

}  // namespace
