// A headless run: frames are counted, captures written, the clock follows the
// frames and the run ends after its last frame. A windowed run is tried on
// SDL's dummy video driver when the environment selects it.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/platform.h"
#include "platform/system/sys_internal.h"

namespace {

TEST(HeadlessRun, CountsFramesWritesCapturesAndEnds) {
    std::string capture = std::string(TEST_BINARY_DIR "/headless_capture_2.png");
    // Removes a capture left by an earlier run, which could otherwise pass for this run's.
    std::remove(capture.c_str());
    RunOptions o;
    o.headless = true;
    o.frames = 3;
    o.seedGiven = true;
    o.seed = 42;
    o.captures.push_back({2, capture});
    SetRunOptions(o);
    ASSERT_EQ(InitLibrary(), 0);
    SetDrawTarget(SCREEN_BACK);

    int results[3];
    for (int frame = 1; frame <= 3; ++frame) {
        // The clock moves with the frames and not with real time. Whole-number division gives
        // 10000, 10016 and 10033, and 10050 after the third frame.
        EXPECT_EQ(TickCount(), 10000 + (frame - 1) * 1000 / 60);
        ClearScreen();
        SetBlendMode(BLEND_NONE, 0);
        // The right edge moves by one pixel a frame, so the capture shows which frame it was taken
        // from.
        DrawBox(100, 50, 300 + frame, 150, MakeColour(255, 0, 0), 1);
        PresentScreen();
        EXPECT_EQ(GetFrameCount(), frame);
        results[frame - 1] = ProcessMessages();
    }
    EXPECT_EQ(results[0], 0);
    EXPECT_EQ(results[1], 0);
    // The message call after the last of the three frames reports the end of the run.
    EXPECT_EQ(results[2], -1);
    EXPECT_EQ(TickCount(), 10050);

    int picture = LoadImage(capture.c_str(), 0);
    ASSERT_GT(picture, 0) << "the capture of frame 2 is a readable PNG";
    int w = 0, h = 0;
    GetImageSize(picture, &w, &h);
    EXPECT_EQ(w, 800);
    EXPECT_EQ(h, 600);
    uint32_t* px = GetImagePixels(picture, &w, &h);
    ASSERT_NE(px, nullptr);
    EXPECT_EQ(px[100 * 800 + 200] & 0xFFFFFF, 0xFF0000u);
    // Column 301 is red from frame 2 on and column 302 only in frame 3, so the two checks together
    // admit frame 2 alone. The mask leaves the alpha byte out.
    EXPECT_EQ(px[100 * 800 + 301] & 0xFFFFFF, 0xFF0000u);  // frame 2's box ends at 302
    EXPECT_EQ(px[100 * 800 + 302] & 0xFFFFFF, 0u);
    EXPECT_EQ(px[10 * 800 + 10] & 0xFFFFFF, 0u);
    DeleteImage(picture);
    EXPECT_EQ(EndLibrary(), 0);
    // The options outlive EndLibrary, so the defaults are put back for the tests that follow.
    SetRunOptions(RunOptions{});
    std::remove(capture.c_str());
}

// A run without rasterising counts its frames and records its draws, but
// its back buffer keeps the pixels it started with.
TEST(HeadlessRun, WithoutRasterisingTheFramesLeaveNoPixels) {
    RunOptions o;
    o.headless = true;
    o.frames = 2;
    o.rasterise = false;
    SetRunOptions(o);
    ASSERT_EQ(InitLibrary(), 0);
    EXPECT_FALSE(IsRasterising());
    SetDrawTarget(SCREEN_BACK);
    StartDrawRecord();
    for (int frame = 1; frame <= 2; ++frame) {
        ClearScreen();
        DrawBox(100, 50, 300, 150, MakeColour(255, 0, 0), 1);
        PresentScreen();
    }
    StopDrawRecord();
    EXPECT_EQ(GetFrameCount(), 2);
    // Two boxes were drawn in all, one a frame, so a count of 1 also shows that the record keeps
    // the frames apart.
    EXPECT_EQ(CountDrawCalls({.frame = 1, .kind = DRAW_CALL_BOX}), 1);
    EXPECT_EQ(EndLibrary(), 0);
    // Turns drawing back on for later tests in the same process.
    SetRasterising(true);
    SetRunOptions(RunOptions{});
    int w = 0, h = 0;
    const uint32_t* px = GetImagePixels(SCREEN_BACK, &w, &h);
    ASSERT_NE(px, nullptr);
    // This point lies inside the box, so it would be red had the box been painted.
    EXPECT_NE(px[100 * 800 + 200] & 0xFFFFFF, 0xFF0000u);
    ClearDrawRecord();
}

TEST(HeadlessRun, SoundCallsSucceedWithoutADevice) {
    RunOptions o;
    o.headless = true;
    SetRunOptions(o);
    ASSERT_EQ(InitLibrary(), 0);
    SetSoundStorageMode(SOUND_STREAM_FILE);
    // The missing file gives -1, and playing that handle also returns -1, so a caller may pass on
    // a failed load unchecked.
    EXPECT_EQ(LoadSound("no/such/file.wav", 3), -1);
    EXPECT_EQ(PlaySound(-1, PLAY_BACK), -1);
    SetSoundStorageMode(SOUND_MEMORY);
    EXPECT_EQ(EndLibrary(), 0);
    SetRunOptions(RunOptions{});
}

TEST(WindowedRun, OpensPresentsAndClosesOnTheDummyDriver) {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    // With any other driver the test would open a real window, so it is skipped.
    if (!driver || std::strcmp(driver, "dummy") != 0) GTEST_SKIP() << "needs SDL_VIDEODRIVER=dummy";
    RunOptions o;
    o.frames = 2;
    SetRunOptions(o);
    SetWindowTitle("テスト");
    ChangeWindowMode(1);
    EXPECT_EQ(SetScreenMode(800, 600, 32, 60), 0);
    ASSERT_EQ(InitLibrary(), 0);
    SetWindowResizable(1, 1);
    DrawBox(0, 0, 10, 10, MakeColour(0, 255, 0), 1);
    EXPECT_EQ(PresentScreen(), 0);
    // A key pressed and released between two frames reads as held on the
    // next frame only.
    ASSERT_TRUE(plat::QueueKeyEvent(SCAN_RIGHT, true));
    // Both events are queued before messages are processed. The release must not cancel the press,
    // or a quick tap would be lost.
    ASSERT_TRUE(plat::QueueKeyEvent(SCAN_RIGHT, false));
    EXPECT_EQ(ProcessMessages(), 0);
    EXPECT_EQ(ReadPadState(INPUT_KEY_PAD1), PAD_RIGHT);
    EXPECT_EQ(PresentScreen(), 0);
    EXPECT_EQ(ProcessMessages(), -1);  // the last frame of the run
    // The tap lasted one frame: the next round of messages finds the key up.
    EXPECT_EQ(ReadPadState(INPUT_KEY_PAD1), 0);
    EXPECT_EQ(EndLibrary(), 0);
    SetRunOptions(RunOptions{});
}

}  // namespace

namespace {

TEST(FrameLayout, KeepsTheAspectAndPicksTheWholeMultiple) {
    struct Case {
        int outW, outH;
        int x, y, w, h, scale;
    };
    // The picture is 800 x 600, fitted into the output and centred. For 1920 x 1080 the height
    // decides: the width is 1080 * 4 / 3 = 1440, and (1920 - 1440) / 2 = 240 is left on each side.
    // The scale is the whole part of the enlargement, 3 for 2160 / 600 = 3.6, and stays at 1 for
    // outputs smaller than the picture, even an empty one.
    const Case cases[] = {
        {800, 600, 0, 0, 800, 600, 1},        {1600, 1200, 0, 0, 1600, 1200, 2},
        {1920, 1080, 240, 0, 1440, 1080, 1},  {2560, 1440, 320, 0, 1920, 1440, 2},
        {1000, 600, 100, 0, 800, 600, 1},     {800, 1000, 0, 200, 800, 600, 1},
        {400, 300, 0, 0, 400, 300, 1},        {3840, 2160, 480, 0, 2880, 2160, 3},
        {0, 0, 0, 0, 0, 0, 1},
    };
    for (const Case& c : cases) {
        plat::FrameLayout l = plat::ComputeFrameLayout(c.outW, c.outH);
        EXPECT_EQ(l.x, c.x) << c.outW << "x" << c.outH;
        EXPECT_EQ(l.y, c.y) << c.outW << "x" << c.outH;
        EXPECT_EQ(l.w, c.w) << c.outW << "x" << c.outH;
        EXPECT_EQ(l.h, c.h) << c.outW << "x" << c.outH;
        EXPECT_EQ(l.scale, c.scale) << c.outW << "x" << c.outH;
    }
}

}  // namespace
