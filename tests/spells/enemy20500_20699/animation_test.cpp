// The animations of the enemy skills 20500-20606: hit and end on their
// frames, every load found and released once, pictures drawn before the end
// and nothing after, and probes of the set's own bodies.
#include <gtest/gtest.h>

#include <set>

#include "app/system.h"
#include "platform/platform.h"
#include "tests/support/spells/set_checks.h"
#include "tests/support/draw_calls.h"

namespace {

using namespace spell_checks;

// One row for each skill. Frames count from 0, so length is the number of frames and the last one
// is length - 1: 20500 with length 120 plays frames 0 to 119, and its effect falls on frame 60.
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
// The white-outs, the summons' flashes and the pauses draw no picture.
const std::set<int> kDrawsNoPicture = {
    20558, 20571, 20572, 20573, 20574, 20575, 20576, 20577, 20578, 20582, 20583, 20584, 20592, 20596, 20601,
    20605, 20606};

class Enemy20500Animation : public SpellSetTest {
protected:
    void SetUp() override { StartBattle({13}); }
    // Hides the base's RunTo, which is why the call inside is qualified. Slot 13 is fixed as the
    // caster, and the last two arguments trade places: here the last frame comes before the
    // target, in the base after it.
    CSpell* RunTo(int id, int last, int target = 13) { return SpellSetTest::RunTo(id, 13, target, last); }
};

TEST_F(Enemy20500Animation, EveryBodyHitsEndsAndReleasesOnItsFrames) {
    // The 107 numbers from 20500 to 20606 less 20511 and 20598, which have no row. A skill added
    // to the set without a row here would otherwise go untested, so the count changes together
    // with the table.
    EXPECT_EQ(std::size(kTimings), 105u);
    ExpectEveryBodyPlays(h, kTimings, EndsAndReleases({{13, 0}, {-1, -1}}));
}

TEST_F(Enemy20500Animation, EveryBodyDrawsItsPicturesBeforeItsEnd) {
    PlayRules rules = DrawsBeforeTheEnd({13, 13}, kLoadsNothing);
    // Loading and drawing are judged apart. The five skills in kLoadsNothing are in this set too,
    // while the others in it, such as 20558, load files and still draw no picture.
    rules.drawsNoPicture = kDrawsNoPicture;
    ExpectEveryBodyPlays(h, kTimings, rules);
}

// The darkening box (black under alpha) and the white box (under additive
// blending) that the set's own bodies draw, frame by frame: -1 where no such
// box is drawn.
TEST_F(Enemy20500Animation, TheOwnBodiesDarkenAndFlashOnTheirFrames) {
    // A box drawn with strength 0 differs from no box at all, hence 0 and -1. For 20500 the dark
    // box gains 16 a frame (144 on frame 9) up to 160, and loses 16 a frame at the end, leaving 16
    // on frame 119. Its white box gains 5 a frame from frame 15 (70 on frame 29), jumps to 120 on
    // frame 30 and then loses 8 a frame: 120 - 14 * 8 = 8 on frame 44.
    struct Probe {
        int id, frame, dark, white;
    } probes[] = {
        {20500, 0, -1, -1},   {20500, 9, 144, -1},  {20500, 15, 160, 0},   {20500, 29, 160, 70},
        {20500, 30, 160, 120}, {20500, 44, 160, 8},  {20500, 45, 160, -1},  {20500, 110, 160, -1},
        {20500, 119, 16, -1}, {20528, 9, 144, -1},  {20528, 89, 160, -1},  {20528, 99, 16, -1},
        {20534, 30, 160, 120}, {20510, 9, 108, -1}, {20510, 190, 128, -1}, {20510, 199, 20, -1},
        {20579, 9, 108, -1},  {20579, 140, 128, -1}, {20579, 149, 20, -1}, {20552, 9, 126, -1},
        {20552, 10, 140, -1}, {20558, 0, -1, 0},    {20558, 51, -1, 255},  {20558, 69, -1, 255},
        {20558, 70, -1, 250}, {20558, 119, -1, 5},  {20592, 59, -1, 255},  {20592, 119, -1, 5},
        {20592, 120, -1, -1}, {20592, 209, -1, -1}, {20601, 64, -1, 255},  {20596, 64, -1, 255},
        {20596, 65, -1, 250}, {20596, 89, -1, 10},  {20596, 90, -1, -1},   {20582, 119, -1, 5},
        {20594, 9, 144, -1},  {20594, 10, 160, 128}, {20594, 29, 160, 14}, {20594, 30, 160, -1},
        {20595, 80, 160, -1}, {20595, 89, 16, -1},  {20555, 4, 64, -1},    {20555, 5, 80, 160},
        {20555, 14, 160, 16}, {20555, 15, 160, -1}, {20555, 40, 160, 240}, {20555, 54, 160, 16},
        {20555, 55, 160, -1}, {20555, 99, 16, -1},  {20562, 29, 160, -1},  {20562, 30, 160, 0},
        {20562, 59, 160, 255}, {20564, 60, 160, 250}, {20564, 79, 160, 22}, {20564, 80, 160, -1},
        {20531, 9, 144, -1},  {20554, 50, 160, -1},
    };
    for (const Probe& p : probes) {
        SCOPED_TRACE(testing::Message() << p.id << " frame " << p.frame);
        // The earlier frames are played first because the bodies carry their records from frame to
        // frame. The recorder is made after them, so it holds the calls of the probed frame alone.
        // A probe of frame 0 asks for -1, which leaves frame 0 to the call below.
        CSpell* s = RunTo(p.id, p.frame - 1);
        test_support::DrawCallRecord record;
        s->Animate(p.frame);
        int dark = -1, white = -1;
        for (const test_support::DrawCall& b : record.Boxes()) {
            // Colour and blend mode must both match, so a black box under another blend mode is
            // not taken for the darkening. If a frame draws two boxes of one kind, the later one
            // counts.
            if (b.colour == 0 && b.blendMode == BLEND_ALPHA) dark = b.blendParameter;
            if (b.colour == 0xFFFFFFu && b.blendMode == BLEND_ADD) white = b.blendParameter;
        }
        EXPECT_EQ(dark, p.dark);
        EXPECT_EQ(white, p.white);
    }
}

// The shake the bodies write, by frame.
TEST_F(Enemy20500Animation, TheOwnBodiesShakeOnTheirFrames) {
    // For 20552 the shake from frame 20 is 20 - (f - 20) / 3 in whole numbers: 20 on frame 22, 19
    // on frame 23, and 20 - 44 / 3 = 6 on frame 64, before frame 65 sets it to 0.
    struct Probe {
        int id, frame, shake;
    } probes[] = {
        {20531, 0, 10},  {20531, 49, 10}, {20531, 50, 0},  {20552, 0, 0},   {20552, 19, 19}, {20552, 20, 20},
        {20552, 22, 20}, {20552, 23, 19}, {20552, 64, 6},  {20552, 65, 0},  {20555, 4, 0},   {20555, 5, 6},
        {20555, 37, 6},  {20555, 38, 42}, {20555, 79, 1},  {20555, 80, 0},  {20594, 9, 0},   {20594, 10, 10},
        {20594, 59, 10}, {20594, 60, 10}, {20594, 69, 1},  {20595, 70, 0},
    };
    for (const Probe& p : probes) {
        // 77 is a value that no probe expects. Where 0 is expected, the body must really have
        // written it, since an untouched field would still hold 77.
        h.system->shakeAmplitude = 77;
        RunTo(p.id, p.frame);
        EXPECT_EQ(h.system->shakeAmplitude, p.shake) << p.id << " frame " << p.frame;
    }
    // The bodies that leave the shake alone.
    for (int id : {20554, 20558, 20562, 20564, 20579, 20592, 20596}) {
        h.system->shakeAmplitude = 77;
        RunTo(id, 40);
        EXPECT_EQ(h.system->shakeAmplitude, 77) << id;
    }
}

// The records the bodies start: the curse's 16 streaks and the first trail
// shed on the streak's own frame, the burst's flakes and spray, the holy
// fire's emitters, lights, flares and debris, the blast field's blasts.
TEST_F(Enemy20500Animation, TheOwnBodiesStartTheirRecords) {
    CSpell* s = RunTo(20531, 0);
    EXPECT_EQ(Live(s, 200, 299), 1);
    EXPECT_EQ(Live(s, 300, 999), 1) << "the streak's life is 2 after its first draw";
    EXPECT_EQ(Live(s, 0, 199), 1);
    EXPECT_EQ(Live(s, 1000, 1499), 1);
    // Goes on with the same spell from the frame after RunTo's last one. A frame skipped or played
    // twice would change the ages and counts of the records.
    for (int f = 1; f <= 45; f++) s->Animate(f);
    EXPECT_EQ(Live(s, 200, 299), 16);
    EXPECT_EQ(Live(s, 0, 199), 40);
    EXPECT_EQ(Live(s, 1000, 1499), 30);

    // Flakes started on a frame have age 2 after it.
    auto fresh_flakes = [](CSpell* spell) {
        int n = 0;
        // A record is ten values wide with its age first. Age 2 singles out those started on the
        // frame just played, so older flakes still alive are not counted.
        for (int r = 0; r <= 99; r++) n += spell->animScratch[10L * r] == 2;
        return n;
    };
    s = RunTo(20564, 40);
    EXPECT_EQ(fresh_flakes(s), 4) << "four on frame 40";
    for (int f = 41; f <= 42; f++) {
        s->Animate(f);
        EXPECT_EQ(fresh_flakes(s), 0) << "no flakes after frame 40";
    }
    // (Building the next spell releases the one before.)
    CSpell* fresh = RunTo(20564, 0);
    EXPECT_EQ(Live(fresh, 0, 99), 2);
    EXPECT_EQ(Live(fresh, 1000, 1499), 1);
    EXPECT_EQ(Live(fresh, 100, 999), 6);
    // Field 1 of record 102. Positions are stored in hundredths, so 40000 is x 400.
    EXPECT_EQ(fresh->animScratch[10L * 102 + 1], 40000) << "the band's first drop at x 400";

    s = RunTo(20555, 0);
    EXPECT_EQ(Live(s, 1000, 1099), 6);
    for (int f = 1; f <= 8; f++) s->Animate(f);
    // Four emitters with 20 puffs each give the 80 puffs of the next check.
    EXPECT_EQ(Live(s, 0, 99), 4);
    EXPECT_EQ(Live(s, 100, 999), 80) << "20 puffs per emitter on its first frame";
    for (int f = 9; f <= 44; f++) s->Animate(f);
    EXPECT_EQ(Live(s, 3000, 3099), 10);
    EXPECT_EQ(Live(s, 4000, 4499), 100);
    for (int f = 45; f <= 69; f++) s->Animate(f);
    int flares = 0;
    // The flares are twenty values wide, so they are counted by hand. The 500 of them take indexes
    // 20000 to 29999 and end just before record 3000 of the ten-wide ones.
    for (int j = 0; j < 500; j++) flares += s->animScratch[20000 + 20L * j] > 0;
    EXPECT_EQ(flares, 60);

    s = RunTo(20594, 8);
    // None after frame 8 and 30 after frame 9 pin the burst to that one frame.
    EXPECT_EQ(Live(s, 1100, 1999), 0);
    s->Animate(9);
    EXPECT_EQ(Live(s, 1100, 1999), 30) << "the first blast bursts on frame 9";
    EXPECT_EQ(Live(s, 2000, 2999), 12);
    for (int f = 10; f <= 60; f++) s->Animate(f);
    EXPECT_EQ(Live(s, 1000, 1099), 25);
    EXPECT_EQ(Live(s, 200, 499), 60);
    EXPECT_EQ(s->animScratch[10L * 1001 + 3], 1) << "the kinds alternate";
}

// The breath's core: 5.5 on frame 0, then x 100 / (f / 3 + 101) a frame.
TEST_F(Enemy20500Animation, TheBreathsCoreShrinksFasterAndFaster) {
    CSpell* s = RunTo(20554, 0);
    // The core is stored in thousandths and cut to a whole number on each frame: 5500 * 100 / 101
    // = 5445 on frame 0.
    EXPECT_EQ(s->animScratch[5000], 5445);
    s->Animate(1);
    EXPECT_EQ(s->animScratch[5000], 5445 * 100 / 101);
    for (int f = 2; f <= 3; f++) s->Animate(f);
    // The steps must be cut one after the other, as the body does: 5445, 5391, 5337, then 5232.
    // The divisor is 101 for frames 0 to 2 and becomes 102 on frame 3, where f / 3 is first 1.
    EXPECT_EQ(s->animScratch[5000], (5445 * 100 / 101) * 100 / 101 * 100 / 102);
}

// The burst with its hit at frame 30 draws frame by frame what the burst of
// the holy fire draws.
TEST_F(Enemy20500Animation, TheTwoBurstsDrawAlike) {
    // Seeded before the spell is built, so that draws made while building are repeated too. The
    // second spell gets the same seed; without it the random positions would differ.
    SeedRandom(9);
    CSpell* a = h.Build(20555, 13, 0);
    std::vector<std::vector<test_support::DrawCall>> first;
    for (int f = 0; f < 100; f++) {
        // A recorder for each frame keeps the calls of one frame apart, so a difference is
        // reported with its frame.
        test_support::DrawCallRecord record;
        a->Animate(f);
        first.push_back(record.Calls());
    }
    SeedRandom(9);
    CSpell* b = h.Build(20556, 13, 0);
    for (int f = 0; f < 100; f++) {
        test_support::DrawCallRecord record;
        b->Animate(f);
        // Must stop the test on a mismatch: the loop below indexes the second list by the length
        // of the first.
        ASSERT_EQ(record.Calls().size(), first[f].size()) << f;
        for (size_t k = 0; k < first[f].size(); k++) {
            // Position and blend parameter are compared, not colour or image.
            EXPECT_EQ(record.Calls()[k].x, first[f][k].x);
            EXPECT_EQ(record.Calls()[k].y, first[f][k].y);
            EXPECT_EQ(record.Calls()[k].blendParameter, first[f][k].blendParameter);
        }
    }
}

}  // namespace
