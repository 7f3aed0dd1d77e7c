// The frames of the spells 650-698 and whole actions through the battle.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "platform/platform.h"
#include "tests/spells/spell_harness.h"
#include "tests/support/draw_calls.h"

namespace {

// Plays the spells of the timing table in two ways. The first test builds each spell and calls
// Animate frame by frame, checking the returned phase, the image and sound handles and the
// recorded draw calls. The second lets the battle play the whole action to its end. Both cast from
// slot 0 at the enemy in slot 13 and the other way round, so the two directions are covered. Blend
// mode and screen shake are shared between spells, so they are checked or reset along the way.
class Chara650Frames : public ::testing::Test {
protected:
    SpellHarness h;
    void SetUp() override {
        h.AddMember(1, 0);
        h.AddMember(2, 1);
        h.Start();
        h.AddEnemy(13);
        h.AddEnemy(14);
    }
    // A failed ASSERT leaves the test in the middle of an animation, so blend mode and shake are
    // put back here for the tests that follow.
    void TearDown() override {
        SetBlendMode(BLEND_NONE, 255);
        h.system->shakeAmplitude = 0;
    }
};

// length is the first frame that reports done, and hit the first that reports the hit. Spell 650
// runs on frames 0 to 19, reports the hit on 20 to 59 and is done from 60.
struct Timing {
    int id, length, hit;
};
const Timing kTimings[] = {
    {650, 60, 20},  {651, 60, 20},  {652, 60, 15},  {653, 78, 34},  {654, 70, 30},  {655, 110, 60}, {656, 80, 40},
    {657, 70, 30},  {658, 70, 30},  {660, 75, 40},  {661, 90, 40},  {662, 50, 20},  {663, 70, 24},  {665, 90, 45},
    {666, 90, 45},  {667, 60, 30},  {668, 50, 20},  {669, 64, 18},  {670, 90, 32},  {671, 90, 32},  {672, 80, 46},
    {673, 120, 90}, {674, 120, 90}, {675, 88, 44},  {676, 50, 20},  {680, 100, 45}, {681, 118, 55}, {682, 85, 45},
    {683, 100, 60}, {684, 60, 30},  {685, 60, 30},  {686, 70, 30},  {687, 100, 60}, {688, 90, 60},  {690, 64, 18},
    {691, 90, 60},  {692, 120, 90}, {693, 100, 60}, {695, 60, 20},  {696, 100, 50}, {697, 60, 20},  {698, 60, 20},
};

// Running before the hit, hit from it, done from the end with every handle
// released; every load found its file; pictures drawn before the end and
// nothing drawn from the end on; the screen left still.
TEST_F(Chara650Frames, EveryClassPlaysItsFramesAndDrawsItsPictures) {
    // Guards against a row lost from the table, which would otherwise leave a spell untested
    // without notice.
    EXPECT_EQ(std::size(kTimings), 42u);
    for (const Timing& t : kTimings) {
        for (int actor : {0, 13}) {
            SCOPED_TRACE(testing::Message() << t.id << " caster " << actor);
            CSpell* s = h.Build(t.id, actor, actor == 0 ? 13 : 0);
            test_support::DrawCallRecord record;
            int drawn = 0, loaded = 0;
            // Goes one frame past the end, so that a call after the handles were released is
            // covered as well.
            for (int f = 0; f <= t.length + 1; f++) {
                record.Clear();
                const int expected = f >= t.length ? ANIM_DONE : f >= t.hit ? ANIM_HIT : ANIM_RUNNING;
                ASSERT_EQ(s->Animate(f), expected) << "frame " << f;
                ASSERT_EQ(s->animLength, t.length);
                ASSERT_EQ(s->hitFrame, t.hit);
                for (int k = 0; k < SPELL_HANDLE_COUNT; k++) {
                    // A handle of -1 is a load that failed, 0 is an unused or released entry, and
                    // above 0 is a loaded one.
                    ASSERT_NE(s->imageHandles[k], -1) << "picture " << k << " frame " << f;
                    ASSERT_NE(s->soundHandles[k], -1) << "sound " << k << " frame " << f;
                    if (f < t.length) loaded += s->imageHandles[k] > 0;
                }
                if (f < t.length) drawn += record.LoadedPictureDraws();
                else EXPECT_TRUE(record.Calls().empty()) << "frame " << f;
            }
            EXPECT_EQ(h.system->shakeAmplitude, 0) << "the screen is left still";
            SetBlendMode(BLEND_NONE, 255);
            EXPECT_GT(loaded, 0);
            EXPECT_GT(drawn, 0);
            // Read after the last frame, when each handle must be back at 0.
            for (int k = 0; k < SPELL_HANDLE_COUNT; k++) {
                EXPECT_EQ(s->imageHandles[k], 0) << "picture " << k;
                EXPECT_EQ(s->soundHandles[k], 0) << "sound " << k;
            }
        }
    }
}

// Whole actions through the battle, cast by a party member and by an enemy.
TEST_F(Chara650Frames, TheBattlePlaysEveryClassToItsEnd) {
    for (const Timing& t : kTimings) {
        SCOPED_TRACE(t.id);
        EXPECT_TRUE(h.Play(t.id, 0, 13));
        EXPECT_TRUE(h.Play(t.id, 13, 0));
    }
}

}  // namespace
