// The frames of the subclass skills: hit and end on their frames, loads,
// release, the pictures each body draws, its darkening, shake and pools,
// and whole actions through the battle.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "platform/platform.h"
#include "tests/support/spells/set_checks.h"
#include "tests/support/draw_calls.h"

namespace {

using namespace spell_checks;

class SubclassFrames : public SpellSetTest {
protected:
    void SetUp() override { StartBattle({13, 14}); }
};

struct Timing {
    int id, length, hit;
};
// clang-format off
const Timing kTimings[] = {
    {1300, 70, 30}, {1301, 60, 25}, {1310, 70, 30}, {1311, 70, 30}, {1320, 64, 24}, {1321, 60, 20},
    {1330, 58, 16}, {1331, 90, 30}, {1340, 70, 30}, {1341, 70, 30}, {1350, 70, 20}, {1351, 70, 20},
    {1360, 60, 30}, {1361, 60, 30}, {1362, 60, 30}, {1370, 78, 34}, {1371, 78, 34}, {1372, 78, 34},
    {1373, 78, 34}, {1380, 60, 30}, {1381, 60, 30}, {1390, 60, 30}, {1391, 60, 30}, {1392, 60, 30},
    {1420, 60, 30}, {1421, 60, 30}, {1440, 48, 10}, {1441, 60, 20}, {1442, 70, 30}, {1450, 120, 50},
    {1451, 120, 60}, {1452, 70, 30}, {1470, 70, 30}, {1471, 70, 30}, {1472, 70, 30}, {1473, 70, 30},
    {1480, 60, 20}, {1481, 50, 20}, {1485, 64, 24}, {1486, 148, 100}, {1487, 88, 40}, {1488, 130, 90},
    {1489, 70, 30}, {1490, 70, 20}, {1495, 60, 20}, {1496, 130, 90}, {1497, 80, 40}, {1498, 110, 80},
};
// clang-format on

// The support skills whose body draws only its darkening box.
const std::set<int> kDrawsOnlyTheDarkening = {1380, 1381, 1390, 1391, 1392, 1420, 1421};

// Running before the hit, hit from it, done from the end with every handle
// released; every load found its file; pictures drawn before the end and
// nothing drawn from the end on.
TEST_F(SubclassFrames, EveryClassPlaysItsFramesAndDrawsItsPictures) {
    EXPECT_EQ(std::size(kTimings), 48u);
    PlayRules rules;
    rules.drawsNoPicture = kDrawsOnlyTheDarkening;
    rules.resetBlend = true;
    ExpectEveryBodyPlays(h, kTimings, rules);
}

// Every body opens with the black box: a tenth of its peak a frame up to
// the peak (160; 128 in the body of 508 that 1481 runs), held, and down
// again over the last ten frames.
TEST_F(SubclassFrames, EveryBodyDarkensTheScreenOnItsRamp) {
    for (const Timing& t : kTimings) {
        SCOPED_TRACE(t.id);
        const int peak = t.id == 1481 ? 128 : 160;
        CSpell* s = h.Build(t.id, 0, 13);
        test_support::DrawCallRecord record;
        for (int f = 0; f < t.length; f++) {
            record.Clear();
            s->Animate(f);
            const auto boxes = record.Boxes();
            const int step = peak / 10;
            const int want = f < 10 ? step * f : f < t.length - 10 ? peak : peak - step * (f - t.length + 10);
            if (want == 0) {
                // An alpha of 0 leaves the screen as it is: no box at all.
                for (const auto& b : boxes) EXPECT_NE(b.colour, 0u) << f;
                continue;
            }
            ASSERT_FALSE(boxes.empty()) << f;
            EXPECT_EQ(boxes[0].colour, 0u) << f;
            EXPECT_EQ(boxes[0].blendMode, BLEND_ALPHA) << f;
            EXPECT_EQ(boxes[0].blendParameter, want) << f;
        }
        s->Animate(t.length);
    }
}

// The shake each body writes on the frames of its window, and the bodies
// that leave it alone (-1: the amplitude found there stays).
TEST_F(SubclassFrames, TheShakeFollowsTheBodysFrames) {
    const std::map<int, std::vector<std::pair<int, int>>> probes = {
        {1300, {{29, 0}, {30, 10}, {40, 5}, {49, 0}, {50, 0}}},
        {1301, {{0, -1}, {25, -1}, {59, -1}}},
        {1310, {{29, 0}, {30, 10}, {48, 1}, {50, 0}}},
        {1320, {{19, 0}, {20, 20}, {39, 1}, {40, 0}}},
        {1321, {{9, 0}, {10, 50}, {34, 2}, {35, 0}}},
        {1330, {{0, 15}, {28, 1}, {29, 0}, {30, 0}}},
        {1331, {{29, 0}, {30, 20}, {49, 1}, {50, 0}}},
        {1340, {{0, -1}, {30, -1}}},
        {1350, {{0, -1}, {20, -1}}},
        {1360, {{0, 13}, {30, 3}, {38, 0}, {40, 0}}},
        {1362, {{0, 13}, {39, 0}}},
        {1371, {{0, -1}, {34, -1}}},
        {1380, {{0, -1}, {30, -1}}},
        {1440, {{9, 0}, {10, 20}, {19, 2}, {20, 0}}},
        {1441, {{9, 0}, {10, 12}, {39, 12}, {40, 0}}},
        {1450, {{39, 0}, {40, 8}, {99, 15}, {100, 0}}},
        {1451, {{10, 0}, {14, 1}, {59, 12}, {60, 40}, {99, 1}, {100, 0}}},
        {1480, {{9, 0}, {10, 50}, {34, 2}, {35, 0}}},
        {1486, {{15, 0}, {16, 1}, {24, 1}, {25, 2}, {69, 10}, {70, 20}, {139, 20}, {140, 0}}},
        {1490, {{0, -1}, {20, -1}}},
        {1495, {{9, 0}, {10, 50}, {34, 2}, {35, 0}}},
        {1497, {{0, -1}, {40, -1}}},
        {1498, {{0, 0}, {60, 20}, {99, 33}, {100, 0}}},
    };
    for (const auto& [id, frames] : probes) {
        SCOPED_TRACE(id);
        CSpell* s = h.Build(id, 0, 13);
        size_t next = 0;
        for (int f = 0; next < frames.size(); f++) {
            h.system->shakeAmplitude = 77;
            s->Animate(f);
            if (f != frames[next].first) continue;
            const int want = frames[next].second;
            EXPECT_EQ(h.system->shakeAmplitude, want < 0 ? 77 : want) << "frame " << f;
            next++;
        }
        h.system->shakeAmplitude = 0;
        SetBlendMode(BLEND_NONE, 255);
    }
}

// The white flashes: the blend parameter of the white box on the frames of
// each window (clamped to 0-255 as the platform keeps it), -1 for a frame
// without one.
TEST_F(SubclassFrames, TheFlashesComeOnTheirFrames) {
    const std::map<int, std::vector<std::pair<int, int>>> probes = {
        {1300, {{29, -1}, {30, 120}, {31, 40}, {32, 0}, {44, 0}, {45, -1}}},
        {1301, {{19, -1}, {20, 90}, {34, 6}, {35, -1}}},
        {1320, {{19, -1}, {20, 120}, {39, 6}, {40, -1}}},
        {1321, {{9, -1}, {10, 160}, {25, 10}, {26, -1}}},
        {1330, {{0, 100}, {19, 5}, {20, -1}}},
        {1331, {{29, -1}, {30, 120}, {44, 8}, {45, -1}}},
        {1350, {{19, -1}, {20, 80}, {29, 8}, {30, -1}}},
        {1360, {{0, -1}, {30, -1}}},
        {1440, {{9, -1}, {10, 100}, {19, 10}, {20, -1}}},
        {1441, {{9, -1}, {10, 120}, {29, 6}, {30, -1}}},
        {1450, {{39, -1}, {40, 225}, {54, 15}, {55, -1}, {90, 0}, {99, 135}, {100, 240}, {119, 12}}},
        {1451, {{39, -1}, {40, 0}, {50, 150}, {59, 255}, {60, -1}}},
        {1480, {{10, 160}, {25, 10}, {26, -1}}},
        {1486, {{119, -1}, {120, 10}, {139, 238}, {140, 120}, {147, 15}}},
        {1490, {{20, 80}, {29, 8}, {30, -1}}},
        {1495, {{10, 160}, {25, 10}, {26, -1}}},
        {1497, {{0, -1}, {40, -1}, {79, -1}}},
        {1498, {{79, -1}, {80, 10}, {99, 238}, {100, 120}, {109, 12}}},
    };
    for (const auto& [id, frames] : probes) {
        SCOPED_TRACE(id);
        CSpell* s = h.Build(id, 0, 13);
        test_support::DrawCallRecord record;
        size_t next = 0;
        for (int f = 0; next < frames.size(); f++) {
            record.Clear();
            s->Animate(f);
            if (f != frames[next].first) continue;
            std::vector<int> flashes;
            for (const auto& b : record.Boxes()) {
                if (b.colour == 0xFFFFFFu) flashes.push_back(b.blendParameter);
            }
            const int want = frames[next].second;
            if (want < 0) {
                EXPECT_TRUE(flashes.empty()) << "frame " << f;
            } else {
                ASSERT_EQ(flashes.size(), 1u) << "frame " << f;
                EXPECT_EQ(flashes[0], want) << "frame " << f;
            }
            next++;
        }
        SetBlendMode(BLEND_NONE, 255);
        h.system->shakeAmplitude = 0;
    }
}

// How many draws of one picture slot a body makes on one frame: its pools
// and layers hold the records their numbers give.
TEST_F(SubclassFrames, ThePoolsHoldTheRecordsTheirNumbersGive) {
    struct Probe {
        const char* what;
        int id, frame, slot;
        size_t draws;
    } probes[] = {
        {"1300's two glows on the darkening frames", 1300, 5, 1, 2},
        {"1300's fifty sparks after frame 34", 1300, 35, 3, 50},
        {"the thrust's 30 shards", 1310, 30, 3, 30},
        {"the cut's 30 shards of the first burst", 1320, 20, 2, 30},
        {"the cut's 12 puffs of the first burst", 1320, 20, 4, 12},
        {"the cut's two streaks of its first frame", 1320, 20, 1, 2},
        {"the comet's 30 shards", 1321, 14, 0, 30},
        {"the comet's embers, veil and glow", 1321, 18, 5, 80},
        {"the sweep's band", 1330, 3, 0, 1},
        {"the surge's six rings", 1331, 15, 0, 6},
        {"the surge's 40 shards", 1331, 30, 6, 40},
        {"1340's glow drawn twice", 1340, 10, 1, 2},
        {"1341's glow drawn once", 1341, 10, 1, 1},
        {"1350's light drawn once", 1350, 25, 1, 1},
        {"1351's light drawn twice", 1351, 25, 1, 2},
        {"1350's burst of 40", 1350, 20, 2, 40},
        {"the curse's ring drawn twice and its 6 motes a frame", 1360, 0, 1, 2 + 6},
        {"1362's sigil drawn once", 1362, 5, 2, 1},
        {"the smoke's puffs: 100 records, the rest dropped", 1371, 29, 0, 100},
        {"the moon flash's five rings", 1440, 10, 2, 5},
        {"the moon flash's burst drawn four times", 1440, 11, 1, 4},
        {"the rain's seven emitters", 1441, 30, 3, 7},
        {"the cross's four stars drawn twice each", 1450, 10, 0, 8},
        {"the execution's blast of 100", 1451, 10, 1, 100},
        {"the blade's streaks", 1480, 14, 0, 30},
        {"the storm's two rings", 1486, 5, 0, 2},
        {"the storm's burst from frame 70", 1486, 70, 3, 1},
        {"the oracle's two lights", 1490, 25, 1, 2},
        {"the slash's halo drawn four times", 1495, 10, 4, 4},
        {"1497's rings, one a frame", 1497, 49, 0, 50},
        {"1497's streaks, five a frame drawn twice", 1497, 9, 1, 100},
    };
    for (const Probe& p : probes) {
        SCOPED_TRACE(p.what);
        CSpell* s = h.Build(p.id, 0, 13);
        test_support::DrawCallRecord record;
        for (int f = 0; f <= p.frame; f++) {
            record.Clear();
            s->Animate(f);
        }
        ASSERT_GT(s->imageHandles[p.slot], 0);
        EXPECT_EQ(record.OfPicture(s->imageHandles[p.slot]).size(), p.draws);
        SetBlendMode(BLEND_NONE, 255);
    }
}

// Where the sweeping runner and the rain's emitters stand: the runner at 70
// pixels a frame whatever the target, the emitters 150 pixels apart from x
// 0, the seventh beyond the right edge.
TEST_F(SubclassFrames, TheRunnerAndTheEmittersIgnoreTheTargetsX) {
    for (int target : {12, 14}) {
        SCOPED_TRACE(target);
        h.AddEnemy(target);
        CSpell* s = h.Build(1330, 0, target);
        test_support::DrawCallRecord record;
        for (int f = 0; f <= 8; f++) {
            record.Clear();
            s->Animate(f);
            const auto runner = record.OfPicture(s->imageHandles[1]);
            ASSERT_EQ(runner.size(), 1u) << f;
            EXPECT_EQ(runner[0].x, 70 * f);
            EXPECT_EQ(runner[0].y, s->TargetY() - 40);
        }
        CSpell* r = h.Build(1441, 0, target);
        for (int f = 0; f <= 30; f++) {
            record.Clear();
            r->Animate(f);
        }
        std::vector<int> xs;
        for (const auto& d : record.OfPicture(r->imageHandles[3])) xs.push_back(d.x);
        EXPECT_EQ(xs, (std::vector<int>{0, 150, 300, 450, 600, 750, 900}));
        SetBlendMode(BLEND_NONE, 255);
    }
}

// The comet, the blade and the slash come from off the screen and cross the
// point above the target on their frames.
TEST_F(SubclassFrames, TheFallingStrokesCrossTheTargetOnTheirFrames) {
    struct Stroke {
        int id, slot, frame;
    } strokes[] = {{1321, 3, 20}, {1480, 3, 17}, {1495, 3, 17}};
    for (const Stroke& st : strokes) {
        SCOPED_TRACE(st.id);
        CSpell* s = h.Build(st.id, 0, 13);
        test_support::DrawCallRecord record;
        int closest = 1 << 30, at = -1;
        for (int f = 0; f <= 29; f++) {
            record.Clear();
            s->Animate(f);
            const auto d = record.OfPicture(s->imageHandles[st.slot]);
            if (f < 10) {
                EXPECT_TRUE(d.empty()) << f;
                continue;
            }
            ASSERT_EQ(d.size(), 1u) << f;
            if (f == 10 && st.id != 1495) {
                EXPECT_LT(d[0].y, 0) << "it enters from above the screen";
            }
            const int dist = std::abs(d[0].x - s->TargetX()) + std::abs(d[0].y - (s->TargetY() - 40));
            if (dist < closest) closest = dist, at = f;
        }
        EXPECT_NEAR(at, st.frame, 1);
        SetBlendMode(BLEND_NONE, 255);
        h.system->shakeAmplitude = 0;
    }
}

// 1498 works about the screen's centre whichever enemy is chosen, and its
// sparks and symbols vanish when they cross x 640 or y 480.
TEST_F(SubclassFrames, TheDragonsBreathKeepsToItsArea) {
    CSpell* s = h.Build(1498, 0, 14);
    test_support::DrawCallRecord record;
    for (int f = 0; f < 110; f++) {
        record.Clear();
        s->Animate(f);
        for (const auto& d : record.Calls()) {
            if (d.kind != test_support::DrawCall::PICTURE) continue;
            EXPECT_GE(d.x, 0) << f;
            EXPECT_LE(d.x, 640) << f;
            EXPECT_GE(d.y, 0) << f;
            EXPECT_LE(d.y, 480) << f;
        }
    }
    s->Animate(110);
}

// Whole actions through the battle, cast by a party member and by an enemy.
TEST_F(SubclassFrames, TheBattlePlaysEveryClassToItsEnd) {
    for (const Timing& t : kTimings) {
        SCOPED_TRACE(t.id);
        EXPECT_TRUE(h.Play(t.id, 0, 13));
        EXPECT_TRUE(h.Play(t.id, 13, 0));
    }
}

}  // namespace
