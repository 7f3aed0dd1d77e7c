// The animations of the enemy skills 20500-20606: hit and end on their
// frames, every load found and released once, pictures drawn before the end
// and nothing after, and probes of the set's own bodies.
#include <gtest/gtest.h>

#include <set>

#include "app/system.h"
#include "platform/platform.h"
#include "tests/spells/spell_harness.h"
#include "tests/support/draw_calls.h"

namespace {

// Frames count from 0: `hit` is the first frame that answers ANIM_HIT and `length` the first that
// answers ANIM_DONE, so `hit` must stay below `length`. The row {20500, 120, 60} runs on frames 0
// to 59, hits on 60 to 119 and is done from 120 on.
struct Timing {
    int id, length, hit;
};
// clang-format off
const Timing kTimings[] = {
    {20500, 120, 60}, {20501, 120, 60}, {20502, 120, 60}, {20503, 60, 30}, {20504, 70, 30}, {20505, 110, 50},
    {20506, 110, 60}, {20507, 70, 30}, {20508, 150, 90}, {20509, 160, 90}, {20510, 200, 180}, {20512, 50, 20},
    {20513, 70, 30}, {20514, 70, 30}, {20515, 70, 30}, {20516, 70, 30}, {20517, 70, 30}, {20518, 70, 30},
    {20519, 70, 30}, {20520, 66, 36}, {20521, 70, 30}, {20522, 60, 30}, {20602, 60, 20}, {20603, 60, 30},
    {20523, 100, 50}, {20524, 100, 50}, {20525, 100, 50}, {20526, 100, 50}, {20527, 66, 36}, {20528, 100, 70},
    {20529, 50, 20}, {20530, 50, 20}, {20531, 90, 45}, {20532, 50, 20}, {20533, 150, 90}, {20534, 100, 70},
    {20535, 100, 70}, {20536, 100, 70}, {20537, 100, 70}, {20538, 100, 70}, {20539, 70, 30}, {20540, 100, 70},
    {20541, 100, 70}, {20542, 60, 30}, {20543, 70, 30}, {20544, 70, 30}, {20545, 60, 30}, {20546, 100, 70},
    {20547, 100, 70}, {20548, 88, 40}, {20549, 88, 40}, {20604, 100, 70},
    {20550, 65, 25}, {20551, 64, 26}, {20552, 70, 30}, {20553, 100, 70}, {20554, 60, 30}, {20555, 100, 50},
    {20556, 100, 30}, {20557, 90, 60}, {20558, 120, 60}, {20559, 70, 30}, {20560, 90, 60}, {20561, 150, 90},
    {20562, 90, 30}, {20563, 150, 90}, {20564, 120, 80}, {20565, 60, 24}, {20566, 80, 30}, {20567, 80, 50},
    {20568, 80, 30}, {20569, 110, 30}, {20570, 64, 26}, {20571, 80, 55}, {20572, 80, 55}, {20573, 80, 55},
    {20574, 80, 55}, {20575, 80, 55}, {20576, 120, 80}, {20577, 120, 80}, {20578, 150, 90}, {20579, 150, 120},
    {20580, 90, 54}, {20581, 65, 25},
    {20582, 150, 90}, {20583, 150, 90}, {20584, 150, 90}, {20585, 50, 20}, {20586, 60, 30}, {20587, 70, 30},
    {20588, 70, 30}, {20589, 64, 24}, {20590, 64, 24}, {20591, 150, 90}, {20592, 210, 60}, {20593, 90, 50},
    {20594, 90, 50}, {20595, 90, 50}, {20596, 150, 60}, {20597, 80, 48}, {20599, 60, 30}, {20600, 75, 40},
    {20601, 210, 60}, {20605, 80, 70}, {20606, 80, 70},
};
// clang-format on

// The pauses draw the darkening alone and load nothing.
const std::set<int> kLoadsNothing = {20576, 20577, 20578, 20605, 20606};
// The white-outs, the summons' flashes and the pauses draw no picture; the
// bodies of sets not built yet play as their plain stand-in (timing,
// darkening and assets).
const std::set<int> kDrawsNoPicture = {
    20558, 20571, 20572, 20573, 20574, 20575, 20576, 20577, 20578, 20582, 20583, 20584, 20592, 20596, 20601,
    20605, 20606,
    // stand-ins
    20520, 20527, 20539, 20540, 20541, 20548, 20549, 20604, 20551, 20568, 20569, 20570, 20587, 20588, 20589,
    20590, 20555, 20556};

// googletest builds a new fixture, and so a new harness, for each test; the loops inside a test
// share one harness over all rows.
class Enemy20500Animation : public ::testing::Test {
protected:
    SpellHarness h;
    void SetUp() override {
        h.AddMember(1, 0);
        h.AddMember(2, 1);
        h.Start();
        h.AddEnemy(13);
    }
    void TearDown() override {
        // The blend mode is set by a free function and not held in the fixture, so it is put back
        // here for whichever test runs next.
        SetBlendMode(BLEND_NONE, 255);
        h.system->shakeAmplitude = 0;
    }
    CSpell* RunTo(int id, int last, int target = 13) {
        CSpell* s = h.Build(id, 13, target);
        for (int f = 0; f <= last; f++) s->Animate(f);
        return s;
    }
    static int Live(CSpell* s, int first, int last) {
        int n = 0;
        for (int r = first; r <= last; r++) n += s->animScratch[10L * r] > 0;
        return n;
    }
};

TEST_F(Enemy20500Animation, EveryBodyHitsEndsAndReleasesOnItsFrames) {
    // The numbers 20500 to 20606 are 107, and 20511 and 20598 have no row, which leaves 105. A row
    // dropped from the table would otherwise go untested in silence.
    EXPECT_EQ(std::size(kTimings), 105u);
    for (const Timing& t : kTimings) {
        // Each body plays twice: cast from slot 13 at slot 0, then with -1 for both actor and
        // target, where neither number is a slot to index with.
        for (int actor : {13, -1}) {
            SCOPED_TRACE(testing::Message() << t.id << " caster " << actor);
            // Cleared per run, so that the check after the loop sees only the shaking this
            // animation left.
            h.system->shakeAmplitude = 0;
            CSpell* s = h.Build(t.id, actor, actor == -1 ? -1 : 0);
            ASSERT_NE(s, nullptr);
            // The last three calls are at `length`, `length` + 1 and `length` + 2: a finished
            // animation must bear being called again.
            for (int f = 0; f <= t.length + 2; f++) {
                // The end is tested first because a frame past `length` is past `hit` too. For
                // 20503 (60, 30), frame 29 is running, 30 and 59 are hits, 60 is done.
                const int expected = f >= t.length ? ANIM_DONE : f >= t.hit ? ANIM_HIT : ANIM_RUNNING;
                ASSERT_EQ(s->Animate(f), expected) << "frame " << f;
                // Checked from frame 0 on, so a body has to set both values in its first call,
                // long before the hit.
                ASSERT_EQ(s->animLength, t.length);
                ASSERT_EQ(s->hitFrame, t.hit);
            }
            for (int k = 0; k < SPELL_HANDLE_COUNT; k++) {
                EXPECT_EQ(s->imageHandles[k], 0) << "picture " << k;
                EXPECT_EQ(s->soundHandles[k], 0) << "sound " << k;
            }
            EXPECT_EQ(h.system->shakeAmplitude, 0) << "the screen is left still";
        }
    }
}

TEST_F(Enemy20500Animation, EveryBodyDrawsItsPicturesBeforeItsEnd) {
    for (const Timing& t : kTimings) {
        SCOPED_TRACE(t.id);
        CSpell* s = h.Build(t.id, 13, 13);
        test_support::DrawCallRecord record;
        int drawn = 0, loaded = 0;
        for (int f = 0; f <= t.length + 1; f++) {
            // Without this the draws of earlier frames would still be in the record at `length`
            // and fail the check for an empty one.
            record.Clear();
            s->Animate(f);
            for (int k = 0; k < SPELL_HANDLE_COUNT; k++) {
                // Tested on every frame, since a release sets the handle back to 0 and would hide
                // a failed load by the end.
                ASSERT_NE(s->imageHandles[k], -1) << "picture " << k << " frame " << f;
                ASSERT_NE(s->soundHandles[k], -1) << "sound " << k << " frame " << f;
                // This adds one per slot and frame held, not per load; only whether the sum is
                // above 0 matters.
                loaded += s->imageHandles[k] > 0 || s->soundHandles[k] > 0;
            }
            if (f < t.length) {
                drawn += record.LoadedPictureDraws();
            } else {
                EXPECT_TRUE(record.Calls().empty()) << "frame " << f;
            }
        }
        // Both comparisons work in two directions: an unlisted id that stops loading or drawing
        // fails, and so does a listed one that starts. 20558 is only in the second set, so it must
        // load something yet draw no loaded picture.
        EXPECT_EQ(loaded > 0, kLoadsNothing.count(t.id) == 0);
        EXPECT_EQ(drawn > 0, kDrawsNoPicture.count(t.id) == 0);
    }
}

}  // namespace
