// The animations of the enemy skills 20400-20499: hit and end on their
// frames, every load found and released once, pictures drawn before the end
// and nothing after, and probes of the set's own bodies.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <set>

#include "app/system.h"
#include "platform/platform.h"
#include "tests/support/spells/set_checks.h"
#include "tests/support/draw_calls.h"

namespace {

using namespace spell_checks;

struct Timing {
    int id, length, hit;
};
// clang-format off
const Timing kTimings[] = {
    {20400, 64, 24}, {20401, 60, 30}, {20402, 120, 60}, {20403, 88, 40}, {20404, 120, 60}, {20405, 150, 60},
    {20406, 150, 60}, {20407, 150, 60}, {20408, 150, 60}, {20409, 150, 60}, {20410, 150, 60}, {20411, 130, 90},
    {20438, 150, 90}, {20439, 60, 30},
    {20412, 100, 60}, {20413, 75, 30}, {20414, 70, 30}, {20415, 66, 36}, {20416, 100, 30}, {20420, 128, 60},
    {20421, 100, 40}, {20422, 90, 45}, {20424, 70, 20}, {20425, 70, 20}, {20426, 70, 20}, {20429, 70, 20},
    {20430, 70, 20},
    {20433, 150, 90}, {20434, 150, 60}, {20435, 150, 60}, {20436, 150, 60}, {20437, 120, 60}, {20445, 70, 30},
    {20440, 85, 40}, {20441, 85, 40}, {20442, 80, 50}, {20443, 80, 50}, {20447, 70, 30}, {20460, 60, 30},
    {20444, 50, 20}, {20446, 100, 70}, {20456, 60, 30}, {20457, 60, 30}, {20458, 110, 54}, {20459, 60, 30},
    {20448, 60, 30}, {20449, 60, 30}, {20450, 88, 54}, {20451, 88, 54}, {20452, 88, 50}, {20453, 88, 50},
    {20454, 88, 50}, {20455, 88, 50}, {20461, 70, 30}, {20462, 60, 30}, {20463, 70, 30}, {20464, 100, 70},
    {20465, 60, 30},
    {20466, 60, 30}, {20467, 118, 60}, {20468, 118, 60}, {20469, 78, 34}, {20470, 90, 60}, {20471, 90, 60},
    {20472, 60, 20}, {20473, 60, 20}, {20474, 60, 20}, {20475, 60, 20}, {20476, 60, 15}, {20477, 60, 15},
    {20478, 158, 64}, {20479, 158, 64}, {20480, 66, 36},
    {20481, 60, 30}, {20482, 70, 30}, {20483, 75, 40}, {20484, 60, 30}, {20485, 60, 30}, {20486, 50, 20},
    {20487, 60, 30}, {20488, 60, 30}, {20489, 120, 90}, {20490, 120, 90}, {20491, 120, 90}, {20492, 120, 90},
    {20493, 60, 30}, {20494, 60, 30}, {20495, 88, 44}, {20496, 60, 30}, {20497, 60, 30}, {20498, 60, 30},
    {20499, 70, 30},
};
// clang-format on

// The idle sleep and the calming darken the screen alone and load nothing.
const std::set<int> kLoadsNothing = {20433, 20487};
// Bodies that draw no picture: those two and the white-out of the summons
// and the awakenings.
const std::set<int> kDrawsNoPicture = {20433, 20487, 20405, 20406, 20407, 20408, 20409, 20410, 20434, 20435, 20436};

class Enemy20400Animation : public SpellSetTest {
protected:
    void SetUp() override { StartBattle({13}); }
    CSpell* RunTo(int id, int last, int target = 13) { return SpellSetTest::RunTo(id, 13, target, last); }
};

TEST_F(Enemy20400Animation, EveryBodyHitsEndsAndReleasesOnItsFrames) {
    ExpectEveryBodyPlays(h, kTimings, EndsAndReleases({{13, 0}, {-1, -1}}));
}

TEST_F(Enemy20400Animation, EveryBodyDrawsItsPicturesBeforeItsEnd) {
    PlayRules rules = DrawsBeforeTheEnd({13, 13}, kLoadsNothing);
    rules.drawsNoPicture = kDrawsNoPicture;
    ExpectEveryBodyPlays(h, kTimings, rules);
}

// The standard darkening of the own bodies: step and plateau per body.
TEST_F(Enemy20400Animation, TheOwnBodiesDarkenByTheirRamp) {
    struct Case {
        int id, length, step, peak;
    } cases[] = {{20413, 75, 16, 160}, {20424, 70, 16, 160}, {20446, 100, 12, 128}, {20458, 110, 16, 160},
                 {20470, 90, 16, 160}, {20478, 158, 16, 160}, {20487, 60, 16, 160}, {20438, 150, 12, 128}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        CSpell* s = h.Build(c.id, 13, 13);
        test_support::DrawCallRecord record;
        for (int f = 0; f < c.length; f++) {
            record.Clear();
            s->Animate(f);
            const int alpha = f <= 9 ? c.step * f : f < c.length - 10 ? c.peak : c.peak - c.step * (f - (c.length - 10));
            if (alpha == 0) continue;
            ASSERT_FALSE(record.Calls().empty()) << f;
            EXPECT_EQ(record.Calls()[0].kind, test_support::DrawCall::BOX) << f;
            EXPECT_EQ(record.Calls()[0].blendParameter, alpha) << f;
        }
    }
    CSpell* stance = RunTo(20470, 84);
    test_support::DrawCallRecord record;
    stance->Animate(85);
    EXPECT_EQ(record.Calls()[0].blendParameter, 80) << "the stance's darkening at frame 85";
}

// The goading fire: fifty pieces on frame 10 only, never above 12 in their
// blend; a piece turned to 0 degrees is drawn at scale 0; five rings start
// every seventh frame from frame 10; the screen shakes by 5 to frame 39.
TEST_F(Enemy20400Animation, TheGoadingFiresBurstRingsAndShake) {
    CSpell* s = h.Build(20413, 13, 13);
    test_support::DrawCallRecord record;
    for (int f = 0; f < 75; f++) {
        record.Clear();
        s->Animate(f);
        EXPECT_EQ(Live(s, 2000, 2099, 20), f < 10 ? 0 : 50) << f;
        for (const test_support::DrawCall& c : record.OfPicture(s->imageHandles[1])) {
            EXPECT_LE(c.blendParameter, 12) << f;
        }
        const int rings = f < 10 ? 0 : std::min(5, (f - 10) / 7 + 1);
        EXPECT_EQ((int)record.OfPicture(s->imageHandles[0]).size(), rings) << f;
        EXPECT_EQ(h.system->shakeAmplitude, f <= 39 ? 5 : 0) << f;
    }
}

// The sealing curse: a streak born with height 60 is freed after its 20th
// frame; the first seal lights 0, 25 ... 225 on frames 5-14, is 255 on 15
// and falls by 20 a frame.
TEST_F(Enemy20400Animation, TheSealingCursesStreaksAndFirstSeal) {
    CSpell* s = RunTo(20424, 0);
    int32_t* first = &s->animScratch[0];
    first[6] = 60;  // the first streak, born this frame
    for (int f = 1; f <= 20; f++) {
        s->Animate(f);
        EXPECT_EQ(first[0] > 0, f < 20) << f;
        if (first[0] == 0) break;
    }
    CSpell* t = h.Build(20425, 13, 13);
    test_support::DrawCallRecord record;
    for (int f = 0; f < 35; f++) {
        record.Clear();
        t->Animate(f);
        const auto seals = record.OfPicture(t->imageHandles[1]);
        if (f < 5) {
            EXPECT_TRUE(seals.empty()) << f;
            continue;
        }
        ASSERT_FALSE(seals.empty()) << f;
        const int expected = f <= 14 ? 25 * (f - 5) : 255 - 20 * (f - 15);
        EXPECT_EQ(seals[0].blendParameter, std::clamp(expected, 0, 255)) << f;
        EXPECT_NEAR(seals[0].y, 320, 1) << f;
    }
}

// The blast: a hundred pieces on frame 1 from the target point; their blend
// 0 to frame 14, rising one every three frames to 20, and falling by 2 a
// frame from frame 90.
TEST_F(Enemy20400Animation, TheBlastsPiecesFlyFromTheTarget) {
    CSpell* s = h.Build(20458, 13, 0);
    test_support::DrawCallRecord record;
    for (int f = 0; f < 110; f++) {
        record.Clear();
        s->Animate(f);
        EXPECT_EQ(Live(s, 500, 999, 20), f < 1 ? 0 : 100) << f;
        if (f == 1) {
            // Born at the target point, each piece has flown its speed once.
            const int32_t* r = &s->animScratch[20 * 500];
            const double dx = r[1] - CSpell::UnitX(0) * 100.0, dy = r[2] - CSpell::UnitY(0) * 100.0;
            EXPECT_NEAR(std::sqrt(dx * dx + dy * dy), r[3], 2.0);
        }
        const auto pieces = record.OfPicture(s->imageHandles[0]);
        if (f >= 1) {
            ASSERT_EQ(pieces.size(), 100u) << f;
            const int glow = f < 90 ? std::min((f - 12) / 3, 20) : 200 - 2 * f;
            EXPECT_EQ(pieces[0].blendParameter, std::max(glow, 0)) << f;
        }
    }
}

// The judgements: the orb sinks from (400, 300) and then stands at
// (400, 210); the screen shakes by (80 - f) / 4 on frames 30-79; the white
// flash falls from 96 on frames 30-41.
TEST_F(Enemy20400Animation, TheJudgementsOrbShakeAndFlash) {
    for (int id : {20478, 20479}) {
        SCOPED_TRACE(id);
        CSpell* s = h.Build(id, 13, 0);
        test_support::DrawCallRecord record;
        for (int f = 0; f < 158; f++) {
            record.Clear();
            s->Animate(f);
            const auto orbs = record.OfPicture(s->imageHandles[0]);
            ASSERT_EQ(orbs.size(), 1u) << f;
            EXPECT_EQ(orbs[0].y, f <= 29 ? 300 - 3 * f : 210) << f;
            EXPECT_EQ(h.system->shakeAmplitude, f >= 30 && f <= 79 ? (80 - f) / 4 : 0) << f;
            EXPECT_EQ(White(record), f >= 30 && f <= 41 ? 336 - 8 * f : -1) << f;
            if (f == 89) {
                EXPECT_EQ(Live(s, 0, 99), 40) << "the rings are never freed";
            }
        }
        EXPECT_EQ(Live(s, 500, 799), 0) << "every streak has faded and gone";
    }
}

// The curse's long rising streaks: three a frame on frames 0-29; the four
// rings light up one after another from frames 5, 10, 15 and 20.
TEST_F(Enemy20400Animation, TheLongRisingStreaksAndRings) {
    for (int id : {20446, 20464, 20438}) {
        SCOPED_TRACE(id);
        CSpell* s = h.Build(id, 13, 13);
        test_support::DrawCallRecord record;
        for (int f = 0; f < 40; f++) {
            record.Clear();
            s->Animate(f);
            EXPECT_EQ(Live(s, 0, 99), 3 * (std::min(f, 29) + 1)) << f;
            if (f >= 1) {
                const int rings = std::min(4, f / 5);
                EXPECT_EQ((int)record.OfPicture(s->imageHandles[1]).size(), rings) << f;
            }
        }
    }
}

// The power-up shakes by (40 - f) / 2 to frame 39; the stances flash as
// the concentrate does.
TEST_F(Enemy20400Animation, ThePowerUpShakesAndTheStancesFlash) {
    for (int f : {0, 1, 20, 39, 40, 149}) {
        h.system->shakeAmplitude = 99;
        RunTo(20438, f);
        EXPECT_EQ(h.system->shakeAmplitude, f <= 39 ? (40 - f) / 2 : 0) << f;
    }
    CSpell* s = h.Build(20471, 13, 13);
    test_support::DrawCallRecord record;
    for (int f = 0; f < 90; f++) {
        record.Clear();
        s->Animate(f);
        const int white = f >= 15 && f <= 29 ? 5 * (f - 15) : f >= 30 && f <= 44 ? std::min(255, 360 - 8 * f) : -1;
        EXPECT_EQ(White(record), white) << f;
        if (f >= 1) {
            EXPECT_EQ(record.OfPicture(s->imageHandles[0]).size(), f <= 29 ? 2u : 0u) << f;
        }
    }
}

// The fire beam: its blend rises by 25 to frame 19 and falls by 28 from
// 800 (clamped, 0 from frame 49); six impact points on frames 20-25 each
// bring 30 shards, a glow and 12 sparks; the streaks keep a positive width
// however long they widen; the flash and shake run on frames 20-39.
TEST_F(Enemy20400Animation, TheFireBeamSweepsItsImpactsAcrossTheRow) {
    CSpell* s = h.Build(20400, 13, 0);
    test_support::DrawCallRecord record;
    for (int f = 0; f < 64; f++) {
        record.Clear();
        h.system->shakeAmplitude = 99;
        s->Animate(f);
        const auto beams = record.OfPicture(s->imageHandles[0]);
        ASSERT_EQ(beams.size(), 1u) << f;
        EXPECT_EQ(beams[0].blendParameter, std::clamp(f <= 19 ? 25 * f : 800 - 28 * (f - 20), 0, 255)) << f;
        EXPECT_EQ(Live(s, 500, 599), std::clamp(f - 19, 0, 6)) << "one glow a point, never freed; frame " << f;
        EXPECT_EQ(Live(s, 600, 999), 12 * std::clamp(f - 19, 0, 6)) << f;
        for (int r = 0; r <= 99; r++) {
            if (s->animScratch[10 * r] > 0) {
                EXPECT_GT(s->animScratch[10 * r + 4], 0) << "streak " << r << " frame " << f;
            }
        }
        EXPECT_EQ(White(record), f >= 20 && f <= 39 ? 120 - 6 * (f - 20) : -1) << f;
        EXPECT_EQ(h.system->shakeAmplitude, f >= 20 && f <= 39 ? 40 - f : 0) << f;
    }
}

// The icicles: two a frame on frames 0-45; one whose flight ends exactly at
// 15000 lands on that frame with its thirty bursts.
TEST_F(Enemy20400Animation, TheIciclesLandAtTheirDistance) {
    CSpell* s = RunTo(20401, 0, 0);
    EXPECT_EQ(Live(s, 0, 299), 2);
    int32_t* icicle = &s->animScratch[0];
    icicle[3] = 15000 + icicle[5];  // one frame's flight from landing
    const int bursts = Live(s, 300, 1999);
    s->Animate(1);
    EXPECT_EQ(icicle[7], 1) << "landed";
    EXPECT_EQ(icicle[3], 0);
    EXPECT_EQ(Live(s, 300, 1999) - bursts, 30);
    for (int f = 2; f <= 45; f++) s->Animate(f);
    EXPECT_EQ(Live(s, 0, 299), 92) << "landed icicles stay";
    struct Case {
        int frame, amplitude;
    } cases[] = {{0, 10}, {29, 10}, {30, 0}, {59, 0}};
    for (const Case& c : cases) {
        h.system->shakeAmplitude = 99;
        RunTo(20401, c.frame, 0);
        EXPECT_EQ(h.system->shakeAmplitude, c.amplitude) << c.frame;
    }
}

// The comets: one rising head a frame on frames 0-30, each leaving ten
// trails a frame; falling heads splash when they reach their ground; the
// shake holds 20 over frames 48-87 and runs down to frame 107.
TEST_F(Enemy20400Animation, TheCometsRiseFallAndSplash) {
    CSpell* s = h.Build(20402, 13, 0);
    int splashes = 0;
    for (int f = 0; f < 120; f++) {
        h.system->shakeAmplitude = 99;
        const int trails = Live(s, 100, 1999);
        const int heads = Live(s, 0, 99);
        s->Animate(f);
        if (f == 0) {
            EXPECT_EQ(Live(s, 0, 99), 1);
            EXPECT_EQ(Live(s, 100, 1999), 10) << "ten steps, a trail before each";
        }
        if (f >= 1 && f <= 9) {
            EXPECT_EQ(Live(s, 100, 1999), trails + 10 * heads + 10 - (f >= 9 ? 10 : 0)) << "trails live ten frames; frame " << f;
        }
        splashes = std::max(splashes, Live(s, 4000, 5999));
        const int shake = f >= 48 && f <= 87 ? 20 : f >= 88 && f <= 107 ? 20 - (f - 88) : 0;
        EXPECT_EQ(h.system->shakeAmplitude, shake) << f;
        for (int r = 2000; r <= 2099; r++) {
            const int32_t* head = &s->animScratch[10 * r];
            if (head[0] > 0) {
                EXPECT_LT(head[2], head[9]) << "a head at its ground has splashed, frame " << f;
            }
        }
    }
    EXPECT_GE(splashes, 30) << "at least one head reached its ground";
    EXPECT_EQ(Live(s, 2000, 2099), 0) << "every falling head has splashed";
}

// The heal: the glitter and the motes over the whole screen, five orbiting
// heads from frame 0 that never die; on frames 120-129 only the darkening
// and the fading flash are drawn, and the screen is still.
TEST_F(Enemy20400Animation, TheHealsLastFramesOnlyFlash) {
    CSpell* s = h.Build(20411, 13, 13);
    test_support::DrawCallRecord record;
    for (int f = 0; f < 130; f++) {
        record.Clear();
        h.system->shakeAmplitude = 99;
        s->Animate(f);
        EXPECT_EQ(Live(s, 0, 99), 5) << f;
        EXPECT_EQ(h.system->shakeAmplitude, f <= 119 ? f / 6 : 0) << f;
        const int white = f >= 80 && f <= 119 ? std::min(255, 6 * (f - 80)) : f >= 120 ? 120 - 12 * (f - 120) : -1;
        EXPECT_EQ(White(record), white) << f;
        if (f >= 120) {
            EXPECT_EQ(record.Calls().size(), 2u) << "the darkening and the flash, frame " << f;
        }
    }
    EXPECT_EQ(Live(s, 3000, 3499), 450) << "the glitter stays";
}

// The dark wave's band shrinks by 100 / 108 a frame from 4000 (drawn as 100
// on frame 47, 92 on 48) to its floor of 80 on frame 50; the screen shakes
// up to frame 94.
TEST_F(Enemy20400Animation, TheDarkWavesBandShrinksToItsFloor) {
    CSpell* s = h.Build(20412, 13, 0);
    struct Case {
        int frame, drawn;
    } cases[] = {{0, 4000}, {1, 3703}, {2, 3428}, {3, 3174}, {47, 100}, {48, 92}, {50, 80}, {99, 80}};
    int next = 0;
    for (int f = 0; f < 100; f++) {
        const int32_t before = s->animScratch[99900];
        h.system->shakeAmplitude = 99;
        s->Animate(f);
        if (next < (int)std::size(cases) && cases[next].frame == f) {
            EXPECT_EQ(f == 0 ? 4000 : before, cases[next].drawn) << f;
            next++;
        }
        EXPECT_EQ(h.system->shakeAmplitude, f <= 69 ? f / 4 : f <= 94 ? (95 - f) / 4 : 0) << f;
    }
    EXPECT_EQ(next, (int)std::size(cases));
    EXPECT_EQ(Live(s, 0, 99), 8) << "the orbiting lights";
    EXPECT_EQ(Live(s, 100, 199), 51) << "one pulsing ring a frame to frame 50";
}

// The ember ring's points lie on the ellipse about (400, 310) from its top,
// one every fourth frame; the death curse's smoke of the second kind burns
// at two thirds of its alpha; the shakes of the curse and the blade.
TEST_F(Enemy20400Animation, TheEmberRingAndTheCurseAndBladeShakes) {
    for (int id : {20416, 20421}) {
        SCOPED_TRACE(id);
        CSpell* s = RunTo(id, 8);
        EXPECT_EQ(Live(s, 0, 99), 3);
        EXPECT_EQ(s->animScratch[1] / 100, 400);
        EXPECT_EQ(s->animScratch[2] / 100, 250);
        EXPECT_NEAR(s->animScratch[21] / 100.0, 580, 1);
        EXPECT_NEAR(s->animScratch[22] / 100.0, 310, 1);
        for (int f = 9; f < 100; f++) s->Animate(f);
        EXPECT_EQ(Live(s, 0, 99), 8);
    }
    struct Case {
        int id, frame, amplitude;
    } cases[] = {{20416, 0, 40}, {20416, 19, 2}, {20416, 20, 0}, {20421, 29, 0}, {20421, 30, 45},
                 {20421, 44, 3},  {20421, 45, 0}};
    for (const Case& c : cases) {
        h.system->shakeAmplitude = 99;
        RunTo(c.id, c.frame);
        EXPECT_EQ(h.system->shakeAmplitude, c.amplitude) << c.id << " frame " << c.frame;
    }
    CSpell* s = RunTo(20416, 29);
    EXPECT_EQ(Live(s, 1000, 1499), 30) << "one smoke a frame, never freed";
    s->animScratch[10 * 1000 + 9] = 0;
    s->animScratch[10 * 1000 + 7] = 90;
    s->animScratch[10 * 1001 + 9] = 1;
    s->animScratch[10 * 1001 + 7] = 90;
    test_support::DrawCallRecord record;
    s->Animate(30);
    const auto smoke = record.OfPicture(s->imageHandles[10]);
    ASSERT_GE(smoke.size(), 2u);
    EXPECT_EQ(smoke[0].blendParameter, 90);
    EXPECT_EQ(smoke[1].blendParameter, 60);
}

// The blade's five rings: ring 1 grows only on frames 0-9, ring 5 to frame
// 49; their brightness falls by 4 a frame from frame 50 and is gone on 75.
TEST_F(Enemy20400Animation, TheBladesRingsGrowAndFade) {
    CSpell* s = h.Build(20421, 13, 0);
    test_support::DrawCallRecord record;
    int32_t ring1 = 0, ring5 = 0;
    for (int f = 0; f < 100; f++) {
        record.Clear();
        s->Animate(f);
        if (f == 9) ring1 = s->animScratch[99999];
        if (f == 49) ring5 = s->animScratch[99995];
        if (f > 9) {
            EXPECT_EQ(s->animScratch[99999], ring1) << f;
        }
        if (f > 49) {
            EXPECT_EQ(s->animScratch[99995], ring5) << f;
        }
        const auto rings = record.OfPicture(s->imageHandles[0]);
        ASSERT_EQ(rings.size(), 5u) << f;
        const int m = f <= 50 ? 100 : 100 - 4 * (f - 50);
        for (int k = 1; k <= 5; k++) {
            EXPECT_EQ(rings[k - 1].blendParameter, std::clamp(m * 50 * k / 100, 0, 255)) << f << " ring " << k;
        }
    }
    EXPECT_GT(ring1, 16);
    EXPECT_GT(ring5, ring1);
}

}  // namespace
