// The animations of the enemy skills 20300-20399: hit and end on their
// frames, every load found and released once, pictures drawn before the end
// and nothing after, the darkening of each class, and probes of the bodies'
// own numbers.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "app/system.h"
#include "platform/platform.h"
#include "tests/support/spells/set_checks.h"
#include "tests/support/draw_calls.h"

namespace {

using namespace spell_checks;

struct Timing {
    int id, length, hit, dim;
};
// clang-format off
const Timing kTimings[] = {
    {20300, 70, 30, 140}, {20301, 80, 30, 160}, {20302, 70, 30, 160}, {20303, 50, 20, 128}, {20304, 60, 12, 160},
    {20305, 100, 40, 160}, {20306, 60, 30, 128}, {20307, 90, 30, 160}, {20308, 130, 60, 160}, {20309, 60, 30, 128},
    {20310, 80, 30, 160}, {20311, 60, 30, 128}, {20312, 80, 55, 0}, {20313, 90, 30, 160}, {20314, 64, 26, 128},
    {20315, 78, 34, 160}, {20316, 80, 30, 160}, {20317, 90, 50, 160}, {20318, 120, 60, 160}, {20319, 66, 25, 128},
    {20320, 80, 30, 160}, {20321, 80, 24, 160}, {20322, 100, 60, 160}, {20323, 100, 30, 160}, {20324, 70, 36, 160},
    {20325, 70, 20, 160}, {20326, 80, 30, 160}, {20327, 128, 60, 160}, {20328, 148, 100, 160},
    {20329, 150, 90, 160}, {20330, 150, 90, 160}, {20331, 150, 90, 160}, {20332, 150, 90, 160},
    {20333, 150, 90, 160}, {20334, 150, 90, 160}, {20335, 150, 90, 160}, {20336, 66, 25, 128}, {20337, 120, 60, 160},
    {20338, 150, 90, 0}, {20339, 150, 90, 0}, {20340, 150, 90, 0}, {20341, 64, 24, 160}, {20342, 70, 30, 160},
    {20343, 70, 30, 140}, {20344, 70, 30, 140}, {20345, 70, 30, 140}, {20346, 70, 30, 140},
    {20348, 70, 30, 160}, {20349, 60, 30, 128}, {20350, 60, 30, 128}, {20351, 60, 20, 160}, {20352, 70, 12, 160},
    {20353, 60, 30, 160}, {20354, 70, 12, 160}, {20355, 80, 24, 160}, {20356, 60, 30, 128}, {20357, 80, 24, 160},
    {20358, 64, 24, 160}, {20359, 150, 60, 0}, {20361, 64, 24, 160}, {20362, 150, 90, 160}, {20363, 150, 90, 160},
    {20364, 150, 90, 160}, {20365, 150, 90, 160}, {20366, 60, 25, 100}, {20367, 70, 30, 160}, {20368, 64, 24, 160},
    {20369, 60, 30, 128}, {20370, 60, 30, 128}, {20371, 66, 36, 160}, {20372, 70, 30, 160}, {20373, 150, 90, 128},
    {20374, 150, 60, 0}, {20375, 120, 30, 128}, {20376, 150, 60, 0}, {20377, 150, 60, 0}, {20378, 60, 20, 160},
    {20379, 130, 90, 160}, {20380, 100, 40, 160}, {20382, 120, 80, 160}, {20383, 60, 20, 160},
    {20384, 150, 60, 0}, {20385, 150, 60, 0}, {20386, 150, 60, 0}, {20387, 150, 60, 0}, {20388, 150, 60, 0},
    {20389, 90, 40, 160}, {20392, 60, 30, 128}, {20393, 150, 60, 0}, {20394, 150, 60, 0}, {20395, 150, 60, 0},
    {20396, 150, 60, 0}, {20399, 120, 40, 160},
};
// clang-format on

// The classes whose bodies draw no picture, each with the reason.
const std::set<int> kDrawsNoPicture = {
    20312,                                // summons: a white flash alone
    20338, 20339, 20340,                  // white-out of a colour
    20359, 20374, 20376, 20377,           // white-out of a form
    20384, 20385, 20386, 20387, 20388,    // form change: white-out
    20393, 20394, 20395, 20396,           // form change: white-out
};

class Enemy20300Animation : public SpellSetTest {
protected:
    void SetUp() override { StartBattle({13}); }
    CSpell* RunTo(int id, int last, int target = 0) { return SpellSetTest::RunTo(id, 13, target, last); }
};

TEST_F(Enemy20300Animation, EveryBodyHitsEndsAndReleasesOnItsFrames) {
    ExpectEveryBodyPlays(h, kTimings, EndsAndReleases({{13, 0}, {0, 13}}));
}

TEST_F(Enemy20300Animation, EveryBodyLoadsItsFilesAndDrawsBeforeItsEnd) {
    PlayRules rules = DrawsBeforeTheEnd({13, 0});
    rules.drawsNoPicture = kDrawsNoPicture;
    // The darkening box comes first; at an alpha of 0 it is left out.
    ExpectEveryBodyPlays(h, kTimings, rules, [](const Timing& t, int f, CSpell&, const test_support::DrawCallRecord& record) {
        if (f >= t.length) return;
        const int alpha = DarkeningRamp(f, t.length, t.dim);
        const bool boxFirst = !record.Calls().empty() && record.Calls()[0].kind == test_support::DrawCall::BOX &&
                              record.Calls()[0].colour == 0u;
        if (alpha > 0) {
            ASSERT_TRUE(boxFirst) << "the darkening box, frame " << f;
            EXPECT_EQ(record.Calls()[0].blendParameter, alpha) << "darkening, frame " << f;
        } else {
            EXPECT_FALSE(boxFirst) << "frame " << f;
        }
    });
}

// The terrifying blow loads the nine pictures of its own list and the
// gathering body draws seven of them: the third and fourth stay undrawn.
TEST_F(Enemy20300Animation, TheTerrifyingBlowLoadsNineAndDrawsSeven) {
    CSpell* s = h.Build(20367, 13, 0);
    test_support::DrawCallRecord record;
    std::set<int> drawn;
    for (int f = 0; f < 70; f++) {
        s->Animate(f);
        for (const test_support::DrawCall& c : record.Calls())
            if (c.kind == test_support::DrawCall::PICTURE) drawn.insert(c.handle);
        record.Clear();
        if (f == 1) {
            for (int k = 0; k < 9; k++) EXPECT_GT(s->imageHandles[k], 0) << "picture " << k;
            EXPECT_EQ(s->imageHandles[9], 0);
        }
        if (f != 69) continue;
        for (int k = 0; k < 9; k++) EXPECT_EQ(drawn.count(s->imageHandles[k]), k == 2 || k == 3 ? 0u : 1u) << k;
    }
}

// The shake curves the bodies of the set write, by frame (the negative
// stretches of the spiral and the great tree are written as they are, and
// still shake the screen a little; a body without a curve leaves the
// amplitude as it found it).
TEST_F(Enemy20300Animation, TheShakeCurves) {
    struct Case {
        int id, frame, amplitude;
    } cases[] = {
        {20304, 9, 0},   {20304, 10, 14}, {20304, 19, 5},  {20304, 20, 0},  {20305, 39, 0},  {20305, 40, 15},
        {20305, 69, 0},  {20307, 10, 12}, {20307, 69, 12}, {20307, 70, 0},  {20308, 30, 20}, {20308, 49, 1},
        {20308, 52, 0},  {20308, 119, -23}, {20310, 49, 10}, {20310, 51, 10}, {20310, 52, 9},  {20310, 69, 1},
        {20314, 20, 12}, {20314, 39, 3},  {20314, 40, 0},  {20317, 59, 10}, {20317, 60, 10}, {20317, 69, 1},
        {20318, 10, 0},  {20318, 95, 21}, {20318, 96, 40}, {20318, 115, 2}, {20320, 34, 17}, {20320, 35, 18},
        {20320, 69, 1},  {20323, 5, 6},   {20323, 37, 6},  {20323, 38, 42}, {20323, 79, 1},  {20325, 20, 16},
        {20325, 31, 5},  {20327, 59, 12}, {20327, 60, 40}, {20341, 0, 16},  {20341, 49, 0},  {20342, 30, 12},
        {20342, 49, 2},  {20351, 10, 50}, {20351, 34, 2},  {20352, 12, 30}, {20354, 41, 1},  {20355, 4, 12},
        {20355, 50, 0},  {20361, 0, 16},  {20370, 0, 20},  {20370, 39, 0},  {20372, 10, 50}, {20375, 38, 1},
        {20380, 0, 8},   {20380, 79, 15}, {20380, 80, 0},  {20382, 79, 15}, {20382, 80, 2},  {20382, 87, 9},
        {20382, 88, 0},  {20389, 0, 25},  {20389, 49, 1},  {20399, 5, 5},   {20399, 31, 5},  {20399, 32, 10},
        {20399, 90, 10}, {20399, 100, 0},  {20399, 101, -1}, {20302, 20, 99},
    };
    for (const Case& c : cases) {
        h.system->shakeAmplitude = 99;
        RunTo(c.id, c.frame);
        EXPECT_EQ(h.system->shakeAmplitude, c.amplitude) << c.id << " frame " << c.frame;
    }
}

// The white flashes of the bodies, by frame (-1: none).
TEST_F(Enemy20300Animation, TheFlashes) {
    struct Case {
        int id, frame, alpha;
    } cases[] = {
        {20304, 10, 120}, {20304, 20, -1},  {20305, 40, 100}, {20305, 60, -1},  {20307, 39, 6},   {20308, 41, 8},
        {20308, 42, -1},  {20308, 119, 95}, {20308, 125, 90}, {20313, 30, 0},   {20313, 59, 255}, {20313, 79, 22},
        {20313, 80, -1},  {20320, 40, -1},  {20314, 29, 8},   {20317, 29, 14},  {20318, 21, 12},  {20323, 5, 160},
        {20323, 40, 240}, {20323, 54, 16},  {20325, 31, 10},  {20327, 59, 255}, {20327, 60, -1},  {20341, 34, 8},
        {20342, 39, 10},  {20351, 25, 10},  {20352, 21, 12},  {20355, 15, 30},  {20356, 20, -1},  {20362, 34, 6},
        {20362, 35, -1},  {20371, 9, 90},   {20371, 39, 0},   {20372, 19, 8},   {20380, 79, 238}, {20380, 89, 15},
        {20382, 99, 6},   {20389, 9, 10},   {20399, 51, 12},  {20359, 51, 255}, {20359, 119, 5},  {20359, 120, -1},
        {20338, 0, 0},    {20338, 60, 255}, {20338, 110, 50},
    };
    for (const Case& c : cases) {
        CSpell* s = RunTo(c.id, c.frame - 1);
        test_support::DrawCallRecord record;
        s->Animate(c.frame);
        EXPECT_EQ(White(record), c.alpha) << c.id << " frame " << c.frame;
    }
}

// The four flat rings of the blessings stand 20-80 pixels over the target;
// ring 3 first shows on frame 21, ring 0 is gone by frame 28.
TEST_F(Enemy20300Animation, TheBlessingsRingsFadeInAndOutInTurn) {
    for (int id : {20306, 20309, 20311, 20349, 20350, 20369, 20370, 20392, 20373, 20375}) {
        SCOPED_TRACE(id);
        CSpell* s = RunTo(id, 20);
        test_support::DrawCallRecord record;
        s->Animate(21);
        const auto rings = record.OfPicture(s->imageHandles[1]);
        ASSERT_EQ(rings.size(), 4u);
        const int alphas[4] = {135, 235, 150, 25};
        for (int k = 0; k < 4; k++) {
            EXPECT_EQ(rings[k].blendParameter, alphas[k]) << k;
            EXPECT_NEAR(rings[k].y, CSpell::UnitY(0) - 20 * (k + 1), 1) << k;
        }
        for (int f = 22; f <= 28; f++) {
            record.Clear();
            s->Animate(f);
        }
        EXPECT_EQ(record.OfPicture(s->imageHandles[1])[0].blendParameter, 0) << "ring 0 on frame 28";
        EXPECT_EQ(Live(s, 0, 99), 87) << "three streaks a frame on frames 0-28";
    }
}

// Record counts the Parts give: spawns per block and when blocks fill.
TEST_F(Enemy20300Animation, TheBlocksHoldTheirRecords) {
    // The sweeping strikes: the twentieth lands beyond the screen's right edge on frame 69.
    CSpell* strikes = RunTo(20307, 68);
    EXPECT_EQ(strikes->animScratch[5000 + 5 * 19], 0);
    strikes->Animate(69);
    EXPECT_EQ(strikes->animScratch[5000 + 5 * 19], 2) << "spawned and drawn on frame 69";
    EXPECT_GE(strikes->animScratch[5000 + 5 * 19 + 1], 960);
    EXPECT_LE(strikes->animScratch[5000 + 5 * 19 + 1], 1020);
    // The seeds: the first bursts on frame 9 into 30 rings and 12 sparks.
    CSpell* seeds = RunTo(20317, 8);
    EXPECT_EQ(Live(seeds, 1100, 1999), 0);
    seeds->Animate(9);
    EXPECT_EQ(Live(seeds, 2000, 2999), 12);
    EXPECT_GT(Live(seeds, 1100, 1999), 0);
    // The ascension: 4 and 10 pillars, 6 orbs, 100 shards; the mote block fills.
    CSpell* rise = RunTo(20323, 45);
    EXPECT_EQ(Live(rise, 0, 99), 4);
    EXPECT_EQ(Live(rise, 3000, 3099), 10);
    EXPECT_EQ(Live(rise, 1000, 1099), 6);
    EXPECT_EQ(Live(rise, 4000, 4499), 100);
    // From frame 35 the orbs' 90 motes a frame fill the block before the
    // pass frees the faded ones.
    for (int f = 46; f <= 70; f++) {
        rise->Animate(f);
        EXPECT_GT(Live(rise, 1100, 1999), 810) << f;
    }
    // The void: 100 streaks on frame 1; the closing ring never fills its 600 records.
    CSpell* voidRing = RunTo(20327, 1);
    EXPECT_EQ(Live(voidRing, 0, 99), 100);
    for (int f = 2; f <= 39; f++) voidRing->Animate(f);
    EXPECT_LT(Live(voidRing, 400, 999), 600);
    // The calming: 80 sparks in all.
    EXPECT_EQ(Live(RunTo(20337, 119), 0, 199), 80);
    // The sweeping wind: the trail block is full after frame 58.
    CSpell* wind = RunTo(20341, 57);
    EXPECT_LT(Live(wind, 1200, 1999), 800);
    wind->Animate(58);
    EXPECT_EQ(Live(wind, 1200, 1999), 800);
    // The falling sun: 88 flames, 88 sparks and 22 embers from the ball of frames 0-10.
    for (int id : {20352, 20354}) {
        CSpell* sun = RunTo(id, 12);
        EXPECT_EQ(Live(sun, 100, 499), 88) << id;
        EXPECT_EQ(Live(sun, 500, 999), 88) << id;
        EXPECT_EQ(Live(sun, 1000, 1499), 22) << id;
    }
    // The whirlwinds' orbits: 10 and 13.
    EXPECT_EQ(Live(RunTo(20355, 79), 0, 99), 10);
    EXPECT_EQ(Live(RunTo(20357, 79), 0, 99), 13);
    // The boost: 90 streaks, none freed.
    EXPECT_EQ(Live(RunTo(20370, 59), 0, 99), 90);
    // The canopy: A fills 200 of its 400 records, C exactly its 100.
    CSpell* canopy = RunTo(20380, 99);
    EXPECT_EQ(Live(canopy, 100, 499), 200);
    EXPECT_EQ(Live(canopy, 500, 599), 100);
    // The thousand blades: all 150 wide records live from frame 29 on.
    CSpell* blades = RunTo(20389, 28);
    EXPECT_LT(Live(blades, 0, 149, 20), 150);
    blades->Animate(29);
    EXPECT_EQ(Live(blades, 0, 149, 20), 150);
}

// The charge's sparks show on frame 30 at once; the ball of the suns only on frames 0-10.
TEST_F(Enemy20300Animation, WhatShowsOnWhichFrames) {
    CSpell* charge = h.Build(20342, 13, 0);
    test_support::DrawCallRecord record;
    charge->Animate(0);
    for (int f = 1; f <= 30; f++) {
        record.Clear();
        charge->Animate(f);
        const size_t sparks = record.OfPicture(charge->imageHandles[7]).size();
        EXPECT_EQ(sparks, f < 30 ? 0u : 25u) << f;
    }
    for (int id : {20352, 20354}) {
        CSpell* sun = h.Build(id, 13, 0);
        for (int f = 0; f <= 14; f++) {
            record.Clear();
            sun->Animate(f);
            EXPECT_EQ(record.OfPicture(sun->imageHandles[0]).size(), f <= 10 ? 2u : 0u) << id << " frame " << f;
        }
    }
    // The eruption's falling picture is on the screen's top edge on frame 40 only.
    CSpell* eruption = RunTo(20305, 39);
    record.Clear();
    eruption->Animate(40);
    ASSERT_EQ(record.OfPicture(eruption->imageHandles[1]).size(), 1u);
    EXPECT_EQ(record.OfPicture(eruption->imageHandles[1])[0].y, 0);
    record.Clear();
    eruption->Animate(41);
    EXPECT_EQ(record.OfPicture(eruption->imageHandles[1])[0].y, -4900);
    // The stances: the first picture on frames 1-19, the second from 20.
    for (int id : {20362, 20363, 20364, 20365}) {
        CSpell* stance = h.Build(id, 13, 13);
        stance->Animate(0);
        for (int f = 1; f <= 40; f++) {
            record.Clear();
            stance->Animate(f);
            EXPECT_EQ(record.OfPicture(stance->imageHandles[1]).size(), f >= 1 && f <= 19 ? 1u : 0u) << id << " " << f;
            EXPECT_EQ(record.OfPicture(stance->imageHandles[2]).size(), f >= 20 ? 1u : 0u) << id << " " << f;
        }
    }
    // The blow from the sky: its sprite falls about 100 pixels a frame through (399, 329) on frame 18.
    CSpell* blow = RunTo(20372, 9);
    for (int f = 10; f <= 18; f++) {
        record.Clear();
        blow->Animate(f);
        const auto sprite = record.OfPicture(blow->imageHandles[3]);
        ASSERT_EQ(sprite.size(), 1u) << f;
        EXPECT_NEAR(sprite[0].x, 399, 2) << f;
        EXPECT_NEAR(sprite[0].y, (-46999 + 9999 * (f - 10)) / 100, 2) << f;  // the corners round
    }
    // The great tree's orb rises from 300 pixels to 214 and stays.
    CSpell* tree = RunTo(20399, 29);
    EXPECT_EQ(tree->animScratch[99999], 21445);
    tree->Animate(60);
    EXPECT_EQ(tree->animScratch[99999], 21445);
}

// The frost wheel's shards are drawn 13 times at 255, 235, ... 15 and freed.
TEST_F(Enemy20300Animation, TheFrostShardsFadeAndGo) {
    CSpell* s = RunTo(20382, 11);
    const int32_t* first = s->animScratch.Words();  // wide record 0, spawned on frame 0
    EXPECT_EQ(first[0], 13);
    EXPECT_EQ(first[8], 15);
    s->Animate(12);
    EXPECT_EQ(first[0], 0) << "freed after its thirteenth draw";
}

}  // namespace
