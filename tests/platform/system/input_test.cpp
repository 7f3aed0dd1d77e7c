// Pad mapping, single keys and the scripted keys of a run.
#include <gtest/gtest.h>

#include "platform/platform.h"
#include "platform/system/sys_internal.h"

namespace {

// Drives the platform layer's input state directly and checks what ReadPadState and IsKeyDown then
// report. Input reaches those reads as injected held keys and pad bits, as presses noted between
// polls, or from a key script tied to the frame count. That state lives outside the fixture and
// outlasts a test, so it is reset both before and after each one.
class InputTest : public ::testing::Test {
protected:
    void SetUp() override {
        ClearInjectedKeys();
        SetRunOptions(RunOptions{});
        plat::ResetFrameCount();
    }
    void TearDown() override {
        ClearInjectedKeys();
        SetRunOptions(RunOptions{});
        plat::ResetFrameCount();
    }
};

TEST_F(InputTest, KeysMapOntoPadBits) {
    struct Case {
        int scan;
        int bit;
    };
    const Case cases[] = {
        {SCAN_Z, PAD_BUTTON1},   {SCAN_X, PAD_BUTTON2},      {SCAN_C, PAD_BUTTON3},
        {SCAN_A, PAD_BUTTON4},   {SCAN_S, PAD_BUTTON5},      {SCAN_UP, PAD_UP},
        {SCAN_DOWN, PAD_DOWN},   {SCAN_LEFT, PAD_LEFT},      {SCAN_RIGHT, PAD_RIGHT},
        {SCAN_NUMPAD8, PAD_UP},  {SCAN_NUMPAD2, PAD_DOWN},   {SCAN_NUMPAD4, PAD_LEFT},
        {SCAN_NUMPAD6, PAD_RIGHT}, {SCAN_M, 0},              {SCAN_Q, 0},
    };
    EXPECT_EQ(ReadPadState(INPUT_KEY_PAD1), 0);
    for (const Case& c : cases) {
        InjectKeyState(c.scan, true);
        // The whole mask is compared, so a key that set a second bit as well would fail; M and Q
        // must set none.
        EXPECT_EQ(ReadPadState(INPUT_KEY_PAD1), c.bit) << "scan " << c.scan;
        EXPECT_EQ(IsKeyDown(c.scan), 1);
        // Released before the next case, or its bit would still be in the mask compared there.
        InjectKeyState(c.scan, false);
        EXPECT_EQ(IsKeyDown(c.scan), 0);
    }
    InjectKeyState(SCAN_Z, true);
    InjectKeyState(SCAN_LEFT, true);
    EXPECT_EQ(ReadPadState(INPUT_KEY_PAD1), PAD_BUTTON1 | PAD_LEFT);
    EXPECT_EQ(ReadPadState(0x1002), 0);  // only the first pad exists
}

TEST_F(InputTest, ControllerBitsMergeWithKeys) {
    InjectPadBits(PAD_UP | PAD_BUTTON2);
    InjectKeyState(SCAN_S, true);
    EXPECT_EQ(ReadPadState(INPUT_KEY_PAD1), PAD_UP | PAD_BUTTON2 | PAD_BUTTON5);
    // This clear must drop the controller bits as well as the keys.
    ClearInjectedKeys();
    EXPECT_EQ(ReadPadState(INPUT_KEY_PAD1), 0);
}

TEST_F(InputTest, PressesBetweenTwoPollsReadAsHeldUntilTheNextPoll) {
    // A key that went down and up again before the game read the input.
    plat::InputBeginPoll();
    plat::InputKeyWentDown(SCAN_RIGHT);
    plat::InputPadWentDown(PAD_BUTTON2);
    for (int read = 0; read < 2; ++read) {  // as often as the frame reads it
        EXPECT_EQ(ReadPadState(INPUT_KEY_PAD1), PAD_RIGHT | PAD_BUTTON2);
        EXPECT_EQ(IsKeyDown(SCAN_RIGHT), 1);
    }
    // The next poll forgets it: a key that is really held stays held.
    InjectKeyState(SCAN_Z, true);
    // Z is already held when this poll begins, so only the noted presses go: RIGHT and BUTTON2
    // vanish, BUTTON1 stays.
    plat::InputBeginPoll();
    EXPECT_EQ(ReadPadState(INPUT_KEY_PAD1), PAD_BUTTON1);
    EXPECT_EQ(IsKeyDown(SCAN_RIGHT), 0);
    // Codes outside the key range must be ignored and leave the mask unchanged.
    plat::InputKeyWentDown(-1);
    plat::InputKeyWentDown(100000);
    EXPECT_EQ(ReadPadState(INPUT_KEY_PAD1), PAD_BUTTON1);
}

TEST_F(InputTest, OutOfRangeScanCodesAreNotDown) {
    InjectKeyState(-1, true);
    InjectKeyState(100000, true);
    EXPECT_EQ(IsKeyDown(-1), 0);
    EXPECT_EQ(IsKeyDown(100000), 0);
}

TEST_F(InputTest, ScanCodeNames) {
    struct Case {
        const char* name;
        int scan;
    };
    // Letter case does not matter ("down", "x"), and an unknown name gives -1.
    const Case cases[] = {{"UP", SCAN_UP},   {"down", SCAN_DOWN},   {"Z", SCAN_Z},     {"x", SCAN_X},
                          {"M", SCAN_M},     {"1", SCAN_1},         {"0", SCAN_0},     {"ESC", SCAN_ESCAPE},
                          {"ENTER", SCAN_RETURN}, {"SPACE", SCAN_SPACE}, {"NUMPAD6", SCAN_NUMPAD6},
                          {"JUMP", -1},      {"", -1}};
    for (const Case& c : cases) EXPECT_EQ(ScanCodeForName(c.name), c.scan) << c.name;
}

TEST_F(InputTest, ScriptedKeysFollowTheFrameNumber) {
    RunOptions o;
    o.headless = true;
    std::string error;
    // Both ends of a range count: Z is down in frames 2 and 3, UP in 3 and 4, so frame 3 reads
    // both bits.
    ASSERT_TRUE(ParseKeyScript("2 3 Z\n3 4 UP\n6 6 M\n", o.keyScript, error)) << error;
    SetRunOptions(o);
    // Frame n is the one being built after n - 1 presents.
    const int expectedPad[] = {0, PAD_BUTTON1, PAD_BUTTON1 | PAD_UP, PAD_UP, 0, 0, 0};
    const int expectedM[] = {0, 0, 0, 0, 0, 1, 0};
    for (int frame = 1; frame <= 7; ++frame) {
        // PresentScreen at the end of each pass advances this count; if it were off, the expected
        // values below would belong to another frame, so the test stops.
        ASSERT_EQ(GetFrameCount(), frame - 1);
        EXPECT_EQ(ReadPadState(INPUT_KEY_PAD1), expectedPad[frame - 1]) << "frame " << frame;
        EXPECT_EQ(IsKeyDown(SCAN_M), expectedM[frame - 1]) << "frame " << frame;
        PresentScreen();
    }
}

}  // namespace
