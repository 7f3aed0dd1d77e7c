// The animation bodies that classes of several sets run, through the
// character spells that own them: their darkening box, the four-ring
// overlay, where and how many records they hold, and what they draw.
#include <gtest/gtest.h>

#include "app/system.h"
#include "platform/platform.h"
#include "tests/support/spells/spell_harness.h"
#include "tests/support/draw_calls.h"

namespace {

using test_support::DrawCall;
using test_support::DrawCallRecord;

// The enemy in slot 13 as target: its point is (400, 380).
constexpr int TX = 400;
constexpr int TY = 380;

class SharedBodies : public ::testing::Test {
protected:
    SpellHarness h;
    void SetUp() override {
        h.AddMember(1, 0);
        h.Start();
        h.AddEnemy(13);
    }
    // Built by the party member in slot 0 at the enemy in slot 13.
    CSpell* Build(int id) {
        h.system->shakeAmplitude = 0;
        return h.Build(id, 0, 13);
    }
    // Runs frames 0..last and gives the draws of frame `last`.
    std::vector<DrawCall> RunTo(CSpell* s, int last) {
        DrawCallRecord record;
        for (int f = 0; f <= last; f++) {
            record.Clear();
            s->Animate(f);
        }
        SetBlendMode(BLEND_NONE, 255);
        return record.Calls();
    }
    static int Live(CSpell* s, int first, int last) {
        int n = 0;
        for (int r = first; r <= last; r++) n += s->animScratch[10 * r] > 0;
        return n;
    }
};

// The darkening box of a frame: the first box drawn, black under alpha.
int DarkeningAlpha(const std::vector<DrawCall>& calls) {
    for (const DrawCall& c : calls) {
        if (c.kind != DrawCall::BOX) continue;
        EXPECT_EQ(c.colour, 0u);
        EXPECT_EQ(c.blendMode, BLEND_ALPHA);
        return c.blendParameter;
    }
    return -1;  // no box: a darkening at alpha 0 draws none
}

TEST_F(SharedBodies, TheColumnsDarkenTo128AndLiftBeforeTheEnd) {
    struct Case {
        int frame, alpha;
    } cases[] = {{1, 12}, {9, 108}, {10, 128}, {39, 128}, {40, 128}, {45, 68}, {49, 20}};
    for (int id : {508, 511}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << id << " frame " << c.frame);
            EXPECT_EQ(DarkeningAlpha(RunTo(Build(id), c.frame)), c.alpha);
        }
    }
}

// Ring k comes from frame 5k at (TX, TY - 20k), additive 25f - 125k for
// ten frames, then (455 + 100k) - 20f; the rings are drawn in order.
TEST_F(SharedBodies, TheFourRingsRiseFadeAndStack) {
    struct Case {
        int frame;
        std::vector<int> alphas;  // ring 1, 2, ... drawn on the frame
    } cases[] = {
        {4, {}},
        {5, {0}},
        {14, {225, 100}},
        {15, {255, 125, 0}},
        {20, {155, 255, 125, 0}},
        {29, {0, 75, 175, 225}},
        {30, {0, 55, 155, 255}},
        {49, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frame);
        CSpell* s = Build(508);
        const std::vector<DrawCall> calls = RunTo(s, c.frame);
        std::vector<DrawCall> rings;
        for (const DrawCall& d : calls) {
            if (d.kind == DrawCall::PICTURE && d.handle == s->imageHandles[1]) rings.push_back(d);
        }
        ASSERT_EQ(rings.size(), c.alphas.size());
        for (size_t k = 0; k < rings.size(); k++) {
            SCOPED_TRACE(k + 1);
            EXPECT_EQ(rings[k].blendMode, BLEND_ADD);
            EXPECT_EQ(rings[k].blendParameter, c.alphas[k]);
            EXPECT_NEAR(rings[k].x, TX, 1);
            EXPECT_NEAR(rings[k].y, TY - 20 * (int)(k + 1), 1);
        }
    }
}

TEST_F(SharedBodies, NinetyColumnsRiseFromTheTarget) {
    CSpell* s = Build(508);
    const std::vector<DrawCall> calls = RunTo(s, 29);
    EXPECT_EQ(Live(s, 0, 99), 90) << "three a frame on frames 0-29 fit the hundred records";
    int columns = 0;
    for (const DrawCall& d : calls) columns += d.kind == DrawCall::PICTURE && d.handle == s->imageHandles[0];
    EXPECT_EQ(columns, 90);
    // A column rises at its own speed from within 50 pixels of the target.
    for (int r = 0; r < 90; r++) {
        const int32_t* w = &s->animScratch[10 * r];
        EXPECT_LE(w[4], -600) << r;
        EXPECT_GE(w[4], -1200) << r;
        EXPECT_GE(w[1], (TX - 50) * 100) << r;
        EXPECT_LE(w[1], (TX + 50) * 100) << r;
    }
}

// Frame 0 of a body that loads on frame 1 shows nothing of its pictures,
// yet its records are spawned and live on.
TEST_F(SharedBodies, BodiesThatLoadOnFrameOneSpawnOnFrameZero) {
    struct Case {
        int id, first, last, spawned;
    } cases[] = {{508, 0, 99, 3}, {653, 0, 99, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        CSpell* s = Build(c.id);
        const std::vector<DrawCall> calls = RunTo(s, 0);
        for (const DrawCall& d : calls) {
            if (d.kind == DrawCall::PICTURE) {
                EXPECT_EQ(d.handle, 0);
            }
        }
        EXPECT_EQ(Live(s, c.first, c.last), c.spawned);
        EXPECT_EQ(s->imageHandles[0], 0);
        s->Animate(1);
        SetBlendMode(BLEND_NONE, 255);
        EXPECT_GT(s->imageHandles[0], 0);
        EXPECT_EQ(Live(s, c.first, c.last), 2 * c.spawned);
    }
}

TEST_F(SharedBodies, TheMistFillsItsHundredRecordsByFrame24) {
    CSpell* s = Build(653);
    RunTo(s, 23);
    EXPECT_EQ(Live(s, 0, 99), 96);
    RunTo(s = Build(653), 24);
    EXPECT_EQ(Live(s, 0, 99), 100);
}

// Each drift spawns one glint a frame on frames 0-39, drawn at its random
// angle on its first frame and at its end angle from then on.
TEST_F(SharedBodies, TheGlintsRiseInTwoDriftsOfForty) {
    struct Case {
        int id, first, last, picture;
    } cases[] = {{598, 0, 199, 1}, {598, 200, 399, 0}, {633, 0, 199, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " records " << c.first);
        CSpell* s = Build(c.id);
        RunTo(s, 0);
        EXPECT_EQ(Live(s, c.first, c.last), 1);
        const std::vector<DrawCall> calls = RunTo(s = Build(c.id), 69);
        EXPECT_EQ(Live(s, c.first, c.last), 40);
        int drawn = 0;
        for (const DrawCall& d : calls) drawn += d.kind == DrawCall::PICTURE && d.handle == s->imageHandles[c.picture];
        EXPECT_EQ(drawn, 40);
        for (int r = c.first; r < c.first + 40; r++) {
            const int32_t* g = &s->animScratch[10 * r];
            EXPECT_EQ(g[7], g[8]) << "a glint keeps its end angle, record " << r;
            EXPECT_GE(g[3], 2400) << r;  // heading upwards
            EXPECT_LE(g[3], 3000) << r;
        }
    }
}

TEST_F(SharedBodies, TheGlintDriftsDifferInTheirScales) {
    CSpell* s = Build(598);
    RunTo(s, 0);
    // Spawn scales: the first drift 1000-2500, the second 300-800.
    EXPECT_GE(s->animScratch[5], 1000);
    EXPECT_LE(s->animScratch[5], 2500);
    EXPECT_GE(s->animScratch[2005], 300);
    EXPECT_LE(s->animScratch[2005], 800);
}

TEST_F(SharedBodies, TheShacklesStandThirtyPixelsApartAndShrinkAway) {
    CSpell* s = Build(627);
    RunTo(s, 15);
    EXPECT_EQ(Live(s, 0, 99), 6);
    for (int r = 0; r < 6; r++) {
        EXPECT_EQ(s->animScratch[10 * r + 1], TX) << r;
        EXPECT_EQ(s->animScratch[10 * r + 2], TY + 30 * r - 120) << r;
    }
    // 2400 less 66 a frame: the first shackle is gone after 37 frames.
    RunTo(s = Build(627), 36);
    EXPECT_EQ(s->animScratch[0], 0);
    EXPECT_GT(s->animScratch[10], 0);
}

// The sparks of the binding light move at their spawn speed once; from
// then on their speed is their shrinking scale.
TEST_F(SharedBodies, TheBindingSparksTakeTheirSpeedFromTheirScale) {
    CSpell* s = Build(627);
    RunTo(s, 0);
    const int32_t* r = &s->animScratch[5000];
    ASSERT_GT(r[0], 0);
    EXPECT_EQ(r[3], r[6]);
    EXPECT_EQ(r[7], 10) << "alpha rises from 0 by 10";
    RunTo(s = Build(627), 29);
    EXPECT_EQ(Live(s, 500, 999), 60);
}

TEST_F(SharedBodies, TheBindingLightsColumnAndShake) {
    struct Case {
        int frame, shake, columns;
    } cases[] = {{0, 11, 1}, {20, 6, 1}, {43, 0, 1}, {44, 0, 0}, {63, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frame);
        CSpell* s = Build(627);
        const std::vector<DrawCall> calls = RunTo(s, c.frame);
        EXPECT_EQ(h.system->shakeAmplitude, c.shake);
        int columns = 0;
        for (const DrawCall& d : calls) columns += d.kind == DrawCall::PICTURE && d.handle == s->imageHandles[1];
        EXPECT_EQ(columns, c.columns);
    }
}

// The bodies without a shake leave the amplitude in force alone.
TEST_F(SharedBodies, QuietBodiesLeaveTheShakeAlone) {
    for (int id : {508, 598, 633, 653}) {
        SCOPED_TRACE(id);
        CSpell* s = h.Build(id, 0, 13);
        h.system->shakeAmplitude = 7;
        for (int f = 0; f < 60; f++) s->Animate(f);
        SetBlendMode(BLEND_NONE, 255);
        EXPECT_EQ(h.system->shakeAmplitude, 7);
    }
}

}  // namespace
