/*
 * Loads the pictures and sounds that the scenes share and runs the services of each frame: play
 * time, screen shake, frame-rate count and keys. UpdateInput reads the pad once and turns it into
 * hold counts and press marks; IsPressed then looks the marks up by key kind, so the answer for a
 * key stays the same until the next UpdateInput.
 */
#include "app/system.h"

#include <cstdio>

#include "platform/platform.h"

namespace {

// Pad bit of each entry of pressed/holdFrames.
constexpr int kKeyBit[8] = {PAD_BUTTON1, PAD_BUTTON2, PAD_BUTTON4, PAD_BUTTON5,
                            PAD_UP,      PAD_DOWN,    PAD_RIGHT,   PAD_LEFT};
// Entry of pressed/holdFrames for the key kinds 1..8.
constexpr int kKindEntry[9] = {-1, 4, 5, 7, 6, 0, 1, 2, 3};
// Kinds in the order the input is read: up, down, left, right, decide,
// cancel, extra 1, extra 2.
constexpr int kReadOrder[8] = {KEY_UP,     KEY_DOWN,   KEY_LEFT,   KEY_RIGHT,
                               KEY_DECIDE, KEY_CANCEL, KEY_EXTRA1, KEY_EXTRA2};

// Fills nine entries: 0 from the file without a number, 1 to 8 from the numbered ones.
void LoadChoiceBars(int* bars, char width) {
    char path[64];
    std::snprintf(path, sizeof path, "img1/System/ChoiceBar_%c.png", width);
    bars[0] = LoadImage(path, 0);
    for (int v = 1; v <= 8; ++v) {
        std::snprintf(path, sizeof path, "img1/System/ChoiceBar_%c%d.png", width, v);
        bars[v] = LoadImage(path, 0);
    }
}

}  // namespace

CSystem::CSystem() {
    LoadSplitImage("img3/System/NumberL.png", 15, 15, 1, 32, 44, digitL, 0);
    LoadSplitImage("img3/System/NumberM.png", 15, 15, 1, 23, 30, digitM, 0);
    LoadSplitImage("img3/System/NumberS.png", 15, 15, 1, 15, 18, digitS, 0);
    LoadSplitImage("img3/System/NumberSS.png", 15, 15, 1, 13, 15, digitSS, 0);
    LoadSplitImage("img1/System/ElemIcon.png", 27, 27, 1, 26, 26, elementIcon, 0);
    LoadChoiceBars(choiceBarS, 'S');
    LoadChoiceBars(choiceBarM, 'M');
    LoadChoiceBars(choiceBarL, 'L');
    nameBase = LoadImage("img1/System/NBase.png", 0);
    triangle = LoadImage("img1/System/Triangle.png", 0);
    alert = LoadImage("img1/Event/Alert.png", 0);
    choiceYes = LoadImage("img1/System/Choice_Yes.png", 0);
    choiceNo = LoadImage("img1/System/Choice_No.png", 0);
    seError = LoadSound("bgm1/SE/System_Error.wav", 3, -1);
    seDecide = LoadSound("bgm1/SE/System_Decide.wav", 3, -1);
    seSelect = LoadSound("bgm1/SE/System_Select.wav", 3, -1);
    seCancel = LoadSound("bgm1/SE/System_Cancel.wav", 3, -1);
}

void CSystem::UpdateTimers() {
    sceneTimer += 1;
    frameInSecond += 1;
    // Play time is counted in calls, sixty to a second, not by the clock; frameInSecond stays
    // within 0-59.
    if (frameInSecond >= 60) {
        frameInSecond = 0;
        playSeconds += 1;
    }
    if (shakeAmplitude == 0) {
        shakeX = 0;
        shakeY = 0;
    } else {
        // The size and the sign are drawn separately, so an amplitude of 4 gives offsets from -4
        // to 4.
        shakeX = RandomInt(shakeAmplitude);
        if (RandomInt(1) == 1) shakeX = -shakeX;
        shakeY = RandomInt(shakeAmplitude);
        if (RandomInt(1) == 1) shakeY = -shakeY;
    }
}

void CSystem::CountFps() {
    // The frames composed: those the pacing skips show nothing new.
    if (IsFrameSkipped() == 0) fpsFrames += 1;
    int t = TickCount();
    if (t - fpsTick >= 1000) {
        fps = fpsFrames;
        fpsFrames = 0;
        fpsTick = t;
    }
}

void CSystem::UpdateInput() {
    const int pad = ReadPadState(INPUT_KEY_PAD1);
    for (int kind : kReadOrder) {
        int entry = kKindEntry[kind];
        bool held = (pad & kKeyBit[entry]) != 0;
        if (held) {
            holdFrames[entry] += 1;
        } else {
            holdFrames[entry] = 0;
        }
        int h = holdFrames[entry];
        // A key counts as pressed on its first frame and, while held, on frames 32, 36, 40 and so
        // on; letting go starts the count again.
        pressed[entry] = (h == 1 || (h >= 30 && h % 4 == 0)) ? 1 : 0;
    }
}

int CSystem::IsPressed(int kind) const {
    // Keeps the index inside kKindEntry and away from its entry 0, which is -1.
    if (kind < KEY_UP || kind > KEY_EXTRA2) return 0;
    return pressed[kKindEntry[kind]];
}

int CSystem::Min(int a, int b) { return a <= b ? a : b; }
int CSystem::Max(int a, int b) { return a >= b ? a : b; }
int CSystem::Abs(int a) { return a < 0 ? -a : a; }
