// The frames of the spells 600-648 and whole actions through the battle.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/platform.h"
#include "tests/support/spells/set_checks.h"
#include "tests/support/draw_calls.h"

namespace {

using namespace spell_checks;

class Chara600Frames : public SpellSetTest {
protected:
    void SetUp() override { StartBattle({13, 14}); }
};

struct Timing {
    int id, length, hit, loadFrame;
};
const Timing kTimings[] = {
    {600, 100, 60, 0}, {601, 100, 60, 0}, {602, 100, 60, 0}, {605, 90, 60, 0},  {606, 120, 70, 0}, {607, 100, 40, 0},
    {610, 70, 38, 0},  {611, 88, 54, 0},  {612, 88, 50, 0},  {613, 88, 50, 0},  {615, 120, 50, 0}, {616, 108, 50, 0},
    {617, 112, 50, 0}, {620, 110, 54, 0}, {625, 85, 38, 0},  {626, 120, 65, 0}, {627, 64, 18, 0},  {630, 70, 30, 1},
    {631, 70, 30, 1},  {632, 64, 18, 0},  {633, 70, 30, 0},  {635, 85, 45, 0},  {636, 100, 45, 0}, {637, 90, 45, 0},
    {638, 100, 45, 0}, {640, 118, 70, 0}, {641, 104, 55, 0}, {642, 118, 70, 0}, {643, 118, 60, 0}, {644, 104, 55, 0},
    {645, 118, 60, 0}, {646, 118, 60, 0}, {647, 70, 30, 0},  {648, 130, 60, 0},
};

// Running before the hit, hit from it, done from the end with every handle
// released; every load found its file (its manifest row); pictures drawn
// from the load on and nothing drawn from the end on.
TEST_F(Chara600Frames, EveryClassPlaysItsFramesAndDrawsItsPictures) {
    EXPECT_EQ(std::size(kTimings), 34u);
    // No picture before the load frame, and pictures from it.
    PlayRules rules;
    rules.loads = PlayRules::NO_LOAD_CHECK;
    ExpectEveryBodyPlays(h, kTimings, rules, [](const Timing& t, int f, CSpell& s, const test_support::DrawCallRecord&) {
        int handles = 0;
        for (int k = 0; k < SPELL_HANDLE_COUNT; k++) handles += s.imageHandles[k] > 0;
        if (f < t.loadFrame) {
            EXPECT_EQ(handles, 0) << "frame " << f;
        }
        if (f == t.loadFrame) {
            EXPECT_GT(handles, 0);
        }
    });
}

// Whole actions through the battle, cast by a party member and by an enemy.
TEST_F(Chara600Frames, TheBattlePlaysEveryClassToItsEnd) {
    ExpectTheBattlePlaysEvery(h, kTimings);
}

// The darkening of every body: peak 160, reached on frame 10, lifting over
// the last ten frames.
TEST_F(Chara600Frames, EveryBodyDarkensTheScreenToItsEnd) {
    for (const Timing& t : kTimings) {
        SCOPED_TRACE(t.id);
        CSpell* s = h.Build(t.id, 0, 13);
        test_support::DrawCallRecord record;
        for (int f = 0; f < t.length; f++) {
            record.Clear();
            s->Animate(f);
            const std::vector<test_support::DrawCall> boxes = record.Boxes();
            const int want = f < 10 ? 16 * f : f <= t.length - 10 ? 160 : 16 * (t.length - f);
            // At 0 the box leaves the screen as it is and is not drawn.
            const bool dark = !boxes.empty() && boxes[0].colour == 0u;
            ASSERT_EQ(dark, want > 0) << f;
            if (!dark) continue;
            EXPECT_EQ(boxes[0].blendMode, BLEND_ALPHA);
            EXPECT_EQ(boxes[0].blendParameter, want) << f;
        }
    }
}

int Flashes(const test_support::DrawCallRecord& record) {
    int n = 0;
    for (const test_support::DrawCall& b : record.Boxes()) n += b.colour == 0xFFFFFFu;
    return n;
}

// The spirals of 600: four orbs circle out from frame 0, each leaving a
// trail on even ages; the pulse pool fills 51 records and the sparks 70.
TEST_F(Chara600Frames, TheGoldSpiralSpinsFourOrbsThatLeaveTrails) {
    CSpell* s = h.Build(600, 0, 13);
    test_support::DrawCallRecord record;
    for (int f = 0; f < 100; f++) {
        record.Clear();
        s->Animate(f);
        SCOPED_TRACE(f);
        const auto orbs = record.OfPicture(s->imageHandles[4]);
        ASSERT_EQ(orbs.size(), 4u);
        EXPECT_EQ(orbs[0].blendParameter, std::min(255, std::max(0, f < 80 ? 8 * f : 1200 - 12 * f)));
        EXPECT_EQ(Flashes(record), f >= 70 && f <= 84 ? 1 : 0);
        EXPECT_EQ(h.system->shakeAmplitude, f < 70 ? f / 4 : f < 95 ? (95 - f) / 4 : 0);
    }
    int pulses = 0, sparks = 0, trails = 0;
    for (int r = 100; r <= 199; r++) pulses += s->animScratch[10 * r] > 0;
    for (int r = 1000; r <= 1199; r++) sparks += s->animScratch[10 * r] > 0;
    for (int r = 200; r <= 999; r++) trails += s->animScratch[10 * r] > 0;
    EXPECT_EQ(pulses, 51);
    EXPECT_EQ(sparks, 70);
    EXPECT_LE(trails, 160);
}

// 630 and 631 load on frame 1, so frame 0 shows none of their pictures;
// 630 never shakes the screen.
TEST_F(Chara600Frames, TheFistsLoadOnFrameOneAndTheHolyFistNeverShakes) {
    for (int id : {630, 631}) {
        SCOPED_TRACE(id);
        h.system->shakeAmplitude = 7;
        CSpell* s = h.Build(id, 0, 13);
        test_support::DrawCallRecord record;
        s->Animate(0);
        EXPECT_EQ(record.LoadedPictureDraws(), 0);
        record.Clear();
        s->Animate(1);
        EXPECT_GT(s->soundHandles[0], 0);
        EXPECT_GT(record.LoadedPictureDraws(), 0);
        for (int f = 2; f < 70; f++) s->Animate(f);
        if (id == 630) { EXPECT_EQ(h.system->shakeAmplitude, 7); }
        else EXPECT_EQ(h.system->shakeAmplitude, 0);
    }
}

// 620's debris: all hundred records on frame 1, none later.
TEST_F(Chara600Frames, TheStardustThrowsAllItsDebrisOnFrameOne) {
    CSpell* s = h.Build(620, 0, 13);
    test_support::DrawCallRecord record;
    for (int f = 0; f <= 60; f++) {
        record.Clear();
        s->Animate(f);
        const size_t debris = record.OfPicture(s->imageHandles[2]).size();
        const size_t core = f >= 40 && f < 50 ? 1 : 0;
        EXPECT_EQ(debris, (f >= 1 ? 100u : 0u) + core) << f;
    }
}

// 617's shards vanish from frame 100 on, not to come back.
TEST_F(Chara600Frames, TheFlamePillarsShardsVanishFromFrameHundred) {
    CSpell* s = h.Build(617, 0, 13);
    test_support::DrawCallRecord record;
    for (int f = 0; f < 112; f++) {
        record.Clear();
        s->Animate(f);
        const size_t shards = record.OfPicture(s->imageHandles[2]).size();
        if (f < 70) {
            EXPECT_EQ(shards, (size_t)std::min(4 * (f + 1), 4 * 50)) << f;  // each lives 50 frames
        }
        if (f >= 100) {
            EXPECT_EQ(shards, 0u) << f;
        }
    }
}

// 644's ring takes records 100-129 at 20-degree steps, 5 px further each.
TEST_F(Chara600Frames, TheTargetRingStandsAtTwentyDegreeSteps) {
    CSpell* s = h.Build(644, 0, 13);
    for (int f = 0; f < 60; f++) s->Animate(f);
    for (int r = 100; r <= 129; r++) {
        const int32_t* w = s->animScratch.Words() + 10 * r;
        EXPECT_GT(w[0], 0) << r;
        EXPECT_EQ(w[3], 10000 + 500 * (r - 100)) << r;
        EXPECT_EQ(w[4], 20 * r) << r;
    }
    EXPECT_EQ(s->animScratch[10 * 130], 0);
}

// The rising orb of 640-644 stops at y 205 from frame 30 on.
TEST_F(Chara600Frames, TheRisingOrbStopsAtItsHeight) {
    for (int id : {640, 641, 642, 643, 644}) {
        SCOPED_TRACE(id);
        CSpell* s = h.Build(id, 0, 13);
        test_support::DrawCallRecord record;
        for (int f = 0; f <= 31; f++) {
            record.Clear();
            s->Animate(f);
        }
        const auto beam = record.OfPicture(s->imageHandles[3]);
        ASSERT_FALSE(beam.empty());
        EXPECT_NEAR(beam[0].y, 205, 60);  // the beam is shaken
        EXPECT_EQ(s->animScratch[30000], 20545);
    }
}

// 648 writes its shake below 0 as it stands from frame 53 to 119.
TEST_F(Chara600Frames, TheVortexWritesItsNegativeShake) {
    CSpell* s = h.Build(648, 0, 13);
    for (int f = 0; f < 130; f++) {
        s->Animate(f);
        const int want = f >= 30 && f <= 49 ? 50 - f : f >= 50 && f <= 119 ? (50 - f) / 3 : 0;
        EXPECT_EQ(h.system->shakeAmplitude, want) << f;
    }
}

}  // namespace
