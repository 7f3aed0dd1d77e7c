// The frames of the spells 650-698 and whole actions through the battle.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "platform/platform.h"
#include "tests/support/spells/set_checks.h"
#include "tests/support/draw_calls.h"

namespace {

using namespace spell_checks;

class Chara650Frames : public SpellSetTest {
protected:
    void SetUp() override { StartBattle({13, 14}); }
};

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
    EXPECT_EQ(std::size(kTimings), 42u);
    PlayRules rules;
    rules.casts = {{0, 13}, {13, 0}};
    rules.screenStill = true;
    rules.resetBlend = true;
    ExpectEveryBodyPlays(h, kTimings, rules);
}

// Whole actions through the battle, cast by a party member and by an enemy.
TEST_F(Chara650Frames, TheBattlePlaysEveryClassToItsEnd) {
    ExpectTheBattlePlaysEvery(h, kTimings);
}

}  // namespace

namespace {

// Pool occupancy and windows the bodies must keep, counted as draws of one
// picture slot on one frame of a party caster's action.
TEST_F(Chara650Frames, ThePoolsFillAndEmptyOnTheirFrames) {
    struct Probe {
        const char* what;
        int id, frame, slot;
        size_t draws;
    } probes[] = {
        {"the comets: six, drawn from frame 0", 651, 0, 0, 6},
        {"the dark blow's 32 shards on frame 10", 652, 10, 1, 32},
        {"the boulder's 24 streaks on frame 40", 665, 40, 8, 24},
        {"the boulder's falling picture before frame 40", 665, 39, 0, 1},
        {"... and none from it", 665, 40, 0, 0},
        {"the 80 pieces of debris glowing, and the flat glow four times", 665, 40, 5, 84},
        {"the seal's four lights before frame 100", 673, 99, 2, 4},
        {"... and none from it", 673, 100, 2, 0},
        {"the curving streaks' pool full after frame 49", 680, 50, 0, 200},
        {"the crossed streaks: one a frame on frames 0-59", 682, 60, 0, 60},
        {"each of the dial's four rings shows picture 0 once", 683, 70, 0, 4},
        {"... and picture 11 once", 683, 70, 11, 4},
        {"the blades' eight impact points, one flyer each", 672, 45, 4, 8},
        {"the gale's wind pool full after frame 49", 688, 50, 0, 100},
        {"the earth's sparks end on frame 80", 691, 80, 20, 0},
        {"the eight bursts: two draws per lance", 693, 40, 0, 16},
        {"the sprout field's seeds end on frame 50", 696, 50, 0, 0},
        {"the blade of light on frames 10-29", 697, 29, 3, 1},
        {"... and not after", 697, 30, 3, 0},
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
    }
}

// The binding grows at its caster, under alpha 150, whoever it strikes.
TEST_F(Chara650Frames, TheBindingGrowsAtItsCaster) {
    for (int actor : {1, 14}) {
        SCOPED_TRACE(actor);
        CSpell* s = h.Build(684, actor, actor == 1 ? 13 : 0);
        test_support::DrawCallRecord record;
        for (int f = 0; f <= 50; f++) {
            record.Clear();
            s->Animate(f);
            const auto draws = record.OfPicture(s->imageHandles[0]);
            ASSERT_EQ(draws.size(), 1u) << f;
            EXPECT_EQ(draws[0].blendMode, BLEND_ALPHA);
            EXPECT_EQ(draws[0].blendParameter, 150);
            EXPECT_NEAR(draws[0].x, CSpell::UnitX(actor), 30) << f;  // the shake moves it
            const auto boxes = record.Boxes();
            int flash = -1;
            for (const test_support::DrawCall& b : boxes) {
                if (b.colour == 0xFFFFFFu) flash = b.blendParameter;
            }
            EXPECT_EQ(flash, f < 8 ? -1 : std::min(f <= 47 ? 6 * f : 736 - 12 * f, 255)) << f;
        }
    }
}

}  // namespace
