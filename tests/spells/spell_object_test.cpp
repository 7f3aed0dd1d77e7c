// The action object itself: its defaults, the work area, the screen
// positions of the slots, the release of its assets and the darkening box.
#include <gtest/gtest.h>

#include "platform/platform.h"
#include "tests/support/spells/spell_harness.h"
#include "tests/support/headless_platform.h"

namespace {

TEST(SpellObject, FreshObjectHoldsTheDefaults) {
    CSpell s;
    EXPECT_EQ(s.level, 1);
    EXPECT_EQ(s.cost, 0);
    EXPECT_EQ(s.targetKind, TARGET_ONE_OPPONENT);
    EXPECT_EQ(s.powerPercent, 0);
    EXPECT_EQ(s.hitBonus, 0);
    EXPECT_EQ(s.spreadMax, 110);
    EXPECT_EQ(s.spreadMin, 90);
    EXPECT_EQ(s.gaugeAfterAction, 5000);
    EXPECT_EQ(s.animLength, 10000);
    EXPECT_EQ(s.hitFrame, 10000);
    for (int k = 0; k < SPELL_STATUS_COUNT; k++) {
        EXPECT_EQ(s.statusSlots[k].amount | s.statusSlots[k].aux | s.statusSlots[k].chance, 0);
    }
    for (int k = 0; k < SPELL_HANDLE_COUNT; k++) EXPECT_EQ(s.imageHandles[k] | s.soundHandles[k], 0);
    // The base bodies never finish and never hit.
    EXPECT_EQ(s.Animate(0), ANIM_RUNNING);
    // Frame 20000 lies past the default length and hit frame of 10000, so a base body that
    // compared the frame with either would answer differently here.
    EXPECT_EQ(s.Animate(20000), ANIM_RUNNING);
}

TEST(SpellObject, WorkAreaIsZeroAndOnlyAllocatedWhenUsed) {
    CSpell s;
    EXPECT_FALSE(s.animScratch.IsAllocated());
    // Reading an element is enough to allocate the area, so the check for an unallocated area has
    // to come before the first subscript.
    EXPECT_EQ(s.animScratch[0], 0);
    EXPECT_TRUE(s.animScratch.IsAllocated());
    const int32_t* w = s.animScratch.Words();
    long sum = 0;
    for (int k = 0; k < SPELL_SCRATCH_COUNT; k++) sum += w[k] != 0;
    EXPECT_EQ(sum, 0);
    s.animScratch[SPELL_SCRATCH_COUNT - 1] = 7;
    EXPECT_EQ(w[SPELL_SCRATCH_COUNT - 1], 7);
    // Outside the area: one spare word, never foreign memory.
    s.animScratch[-1] = 5;
    s.animScratch[SPELL_SCRATCH_COUNT] = 6;
    // The first and last words are where a stray write would land if its index were wrapped or
    // clamped into the area; 5 or 6 would then show up here.
    EXPECT_EQ(w[0], 0);
    EXPECT_EQ(w[SPELL_SCRATCH_COUNT - 1], 7);
}

// Slots 0-11 form one row, 180 pixels apart from x 80, so slot 11 gives 80 + 11 * 180 = 2060.
// Slots 12-14 are 250 apart from x 150, and 15 and 16 stand higher, midway between them: 275 is
// halfway from 150 to 400.
TEST(SpellObject, ScreenPositionsOfTheSlots) {
    struct Case {
        int slot, x, y;
    } cases[] = {
        {0, 80, 510},   {1, 260, 510},  {2, 440, 510},  {3, 620, 510},  {4, 800, 510},
        {11, 2060, 510}, {12, 150, 380}, {13, 400, 380}, {14, 650, 380}, {15, 275, 260},
        {16, 525, 260},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CSpell::UnitX(c.slot), c.x) << c.slot;
        EXPECT_EQ(CSpell::UnitY(c.slot), c.y) << c.slot;
    }
}

TEST(SpellObject, TargetPositionFollowsTheBattlesTargetSlot) {
    SpellHarness h;
    CSpell s;
    s.battle = h.battle.get();
    struct Case {
        int slot, x, y;
    } cases[] = {{14, 650, 380}, {16, 525, 260}, {3, 620, 510}};
    // The same object is asked again after each change of slot, so a position kept from the first
    // call would fail the second case.
    for (const Case& c : cases) {
        h.battle->targetSlot = c.slot;
        EXPECT_EQ(s.TargetX(), c.x);
        EXPECT_EQ(s.TargetY(), c.y);
    }
}

int ImageAlive(int handle) {
    int w = 0, hgt = 0;
    return GetImageSize(handle, &w, &hgt) == 0;
}

TEST(SpellObject, ReleaseDeletesEveryHandleOnceAndIsIdempotent) {
    SpellHarness h;
    CSpell s;
    s.imageHandles[0] = LoadImage("img1/Spell/005.png", 0);
    s.imageHandles[5] = -1;  // a failed load
    s.soundHandles[0] = LoadSound("bgm1/SE/Spell/10000.wav", 3);
    // Copied first, because the release sets the fields to 0 and the old handle is needed to ask
    // whether the image is gone.
    const int image = s.imageHandles[0];
    ASSERT_GT(image, 0);
    ASSERT_GT(s.soundHandles[0], 0);
    ASSERT_TRUE(ImageAlive(image));
    s.ReleaseAssets();
    EXPECT_FALSE(ImageAlive(image));
    for (int k = 0; k < SPELL_HANDLE_COUNT; k++) EXPECT_EQ(s.imageHandles[k] | s.soundHandles[k], 0);
    s.ReleaseAssets();  // finds only zeros
    CSpell empty;
    empty.ReleaseAssets();
    for (int k = 0; k < SPELL_HANDLE_COUNT; k++) EXPECT_EQ(empty.imageHandles[k], 0);
}

TEST(SpellObject, DeletingAnActionCutShortReleasesItsAssets) {
    SpellHarness h;
    h.AddMember(1, 0);
    h.Start();
    h.AddEnemy(13);
    CSpell* s = h.Build(10000, 0, 13);
    ASSERT_NE(s, nullptr);
    s->Animate(0);
    s->Animate(1);  // loads the pictures and the sound
    // The reset deletes the action, so s must not be read after it; these copies still can be.
    int images[3] = {s->imageHandles[0], s->imageHandles[1], s->imageHandles[2]};
    for (int img : images) ASSERT_TRUE(ImageAlive(img));
    h.battle->Reset();  // the battle ends in the middle of the strike
    EXPECT_EQ(h.battle->currentSpell, nullptr);
    for (int img : images) EXPECT_FALSE(ImageAlive(img));
}

// The darkening box, read back from a white screen: the box's alpha a leaves
// 255 - a in every channel.
int DarkenedLevel(int frame, int peak, int length) {
    test_support::Rasterising raster;
    // The white has to go down opaque, since a blend left by an earlier call would change the
    // level measured below.
    SetBlendMode(BLEND_NONE, 255);
    DrawBox(0, 0, 800, 600, MakeColour(255, 255, 255), 1);
    CSpell s;
    s.animLength = length;
    s.DarkenScreen(frame, peak);
    int w = 0, hgt = 0;
    uint32_t* px = GetImagePixels(SCREEN_BACK, &w, &hgt);
    if (px == nullptr) return -1;
    // Column 400, row 300 is the middle of the box. One channel is enough, as black over white
    // leaves grey.
    return (int)(px[300 * w + 400] & 0xff);
}

TEST(SpellObject, DarkeningBoxRisesHoldsAndFalls) {
    SpellHarness h;
    // The step is a tenth of the peak in whole numbers: 128 gives 12, so frame 9 has 108 and frame
    // 10 jumps to 128. The fall takes the last ten frames: with length 80 it starts from frame 70,
    // and frame 79 has 128 - 12 * 9 = 20.
    struct Case {
        int frame, peak, length, alpha;
    } cases[] = {
        {0, 100, 60, 0},   {5, 100, 60, 50},   {9, 100, 60, 90},   {10, 100, 60, 100},
        {49, 100, 60, 100}, {50, 100, 60, 100}, {59, 100, 60, 10},  {9, 128, 80, 108},
        {70, 128, 80, 128}, {79, 128, 80, 20},  {10, 160, 60, 160}, {55, 160, 60, 80},
        {20, 0, 30, 0},
    };
    for (const Case& c : cases) {
        int level = DarkenedLevel(c.frame, c.peak, c.length);
        ASSERT_GE(level, 0);
        EXPECT_NEAR(level, 255 - c.alpha, 1) << c.frame << " " << c.peak;
    }
    int mode = 0, param = 0, r = 0, g = 0, b = 0;
    GetDrawState(&mode, &param, &r, &g, &b);
    EXPECT_EQ(mode, BLEND_NONE);
    EXPECT_EQ(param, 255);
}

}  // namespace
