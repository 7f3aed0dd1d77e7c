// The frames of the spells 550-598 and whole actions through the battle.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/platform.h"
#include "tests/support/spells/set_checks.h"
#include "tests/support/draw_calls.h"

namespace {

using namespace spell_checks;

class Chara550Frames : public SpellSetTest {
protected:
    void SetUp() override { StartBattle({13, 14}); }
};

struct Timing {
    int id, length, hit;
};
const Timing kTimings[] = {
    {550, 70, 30},  {551, 80, 20},  {552, 130, 90}, {553, 100, 45}, {555, 80, 46},  {556, 80, 30},  {557, 50, 20},
    {560, 95, 50},  {561, 120, 68}, {562, 120, 40}, {563, 50, 20},  {565, 100, 50}, {566, 100, 40}, {567, 90, 50},
    {568, 110, 60}, {570, 100, 50}, {571, 100, 50}, {572, 120, 30}, {575, 80, 40},  {576, 100, 76}, {577, 98, 45},
    {578, 130, 90}, {580, 90, 45},  {581, 80, 40},  {582, 130, 70}, {585, 80, 25},  {586, 128, 90}, {587, 50, 20},
    {588, 70, 24},  {590, 60, 24},  {591, 120, 78}, {592, 120, 24}, {593, 98, 60},  {595, 80, 36},  {596, 120, 40},
    {597, 60, 30},  {598, 70, 30},
};

// Running before the hit, hit from it, done from the end with every handle
// released; every load found its file; pictures drawn before the end and
// nothing drawn from the end on.
TEST_F(Chara550Frames, EveryClassPlaysItsFramesAndDrawsItsPictures) {
    EXPECT_EQ(std::size(kTimings), 37u);
    PlayRules rules;
    rules.resetBlend = true;
    rules.before = [this] { h.system->shakeAmplitude = 0; };
    ExpectEveryBodyPlays(h, kTimings, rules);
}

// Whole actions through the battle, cast by a party member and by an enemy.
TEST_F(Chara550Frames, TheBattlePlaysEveryClassToItsEnd) {
    ExpectTheBattlePlaysEvery(h, kTimings);
}

}  // namespace

namespace {

// The diving streak's own numbers: the gathering glow, the bolt's dive, the
// burst, the flash and the shake.
TEST_F(Chara550Frames, TheDivingStreakDivesAndBurstsOnItsFrames) {
    CSpell* s = h.Build(590, 0, 13);
    test_support::DrawCallRecord record;
    const int tx = s->TargetX(), ty = s->TargetY();
    for (int f = 0; f <= 45; f++) {
        record.Clear();
        s->Animate(f);
        SCOPED_TRACE(f);
        const auto glow = record.OfPicture(s->imageHandles[6]);
        if (f >= 1 && f <= 19) {
            ASSERT_EQ(glow.size(), 2u);
            EXPECT_EQ(glow[0].blendMode, BLEND_ADD);
            EXPECT_EQ(glow[0].blendParameter, 10 * f);
        }
        const auto bolt = record.OfPicture(s->imageHandles[4]);
        if (f >= 20) {
            ASSERT_EQ(bolt.size(), 1u);
            // 40000 hundredths a frame along 240 degrees, through the point on frame 25.
            const double r = 2000 - 400 * (f - 20);
            EXPECT_NEAR(bolt[0].x, tx + std::cos(240 * 0.01745329) * r, 50);  // the shake moves it
            EXPECT_NEAR(bolt[0].y, ty + std::sin(240 * 0.01745329) * r, 50);
        } else {
            EXPECT_TRUE(bolt.empty());
        }
        const size_t rays = record.OfPicture(s->imageHandles[5]).size();
        if (f < 24) { EXPECT_EQ(rays, 0u); }
        if (f == 24) { EXPECT_EQ(rays, 30u); }
        if (f == 24) { EXPECT_EQ(record.OfPicture(s->imageHandles[7]).size(), 12u); }
        int flashes = 0;
        for (const test_support::DrawCall& b : record.Boxes()) {
            if (b.colour != 0xFFFFFFu) continue;
            flashes++;
            EXPECT_EQ(b.blendParameter, 160 - 8 * (f - 20));
        }
        EXPECT_EQ(flashes, f >= 20 && f <= 39 ? 1 : 0);
        if (f >= 20) { EXPECT_EQ(h.system->shakeAmplitude, f <= 43 ? 44 - f : 0); }
    }
    SetBlendMode(BLEND_NONE, 255);
    h.system->shakeAmplitude = 0;
}

}  // namespace

namespace {

// The finale of 565 follows its hit's outcome: the tripled blow bursts into
// flash puffs and turning rings, a plain one shows the beam.
TEST_F(Chara550Frames, TheAllOrNothingStrikePlaysTheFinaleOfItsOutcome) {
    for (int outcome : {0, 1}) {
        SCOPED_TRACE(outcome);
        CSpell* s = h.Build(565, 0, 13);
        test_support::DrawCallRecord record;
        int puffs = 0, rings = 0, beams = 0, sparks = 0;
        for (int f = 0; f <= 101; f++) {
            if (f == 50) s->animScratch.Words()[99999] = outcome;  // the hit comes on frame 50
            record.Clear();
            s->Animate(f);
            if (f < 51) {
                EXPECT_TRUE(record.OfPicture(s->imageHandles[5]).empty()) << f;
                EXPECT_TRUE(record.OfPicture(s->imageHandles[6]).empty()) << f;
                EXPECT_TRUE(record.OfPicture(s->imageHandles[2]).empty()) << f;
                continue;
            }
            if (f >= 100) continue;
            puffs += (int)record.OfPicture(s->imageHandles[5]).size();
            rings += (int)record.OfPicture(s->imageHandles[6]).size();
            beams += (int)record.OfPicture(s->imageHandles[2]).size();
            if (f == 51) sparks = (int)record.OfPicture(s->imageHandles[3]).size();
            if (f == 70) { EXPECT_EQ(h.system->shakeAmplitude, outcome == 1 ? 10 : 0); }
        }
        SetBlendMode(BLEND_NONE, 255);
        h.system->shakeAmplitude = 0;
        EXPECT_EQ(sparks, 80);
        EXPECT_EQ(rings, outcome == 1 ? 4 * 49 : 0);
        EXPECT_EQ(beams, outcome == 1 ? 0 : 49);
        if (outcome == 1) { EXPECT_GE(puffs, 61); }
        else EXPECT_EQ(puffs, 0);
    }
}

}  // namespace

namespace {

// The rising stance loads on frame 1, keeps a softer darkening that never
// clears, and fades its four rings in and out one after another.
TEST_F(Chara550Frames, TheRisingStanceFadesItsRingsAndShakeOnItsFrames) {
    CSpell* s = h.Build(557, 0, 13);
    test_support::DrawCallRecord record;
    s->Animate(0);
    EXPECT_EQ(s->imageHandles[0], 0);
    EXPECT_EQ(s->imageHandles[1], 0);
    struct Probe {
        int frame, curtain;
        std::vector<int> rings;
        int shake;
    };
    const Probe probes[] = {{22, 128, {115, 215, 175, 50}, 9}, {45, 68, {}, 0}};
    int f = 1;
    for (const Probe& p : probes) {
        SCOPED_TRACE(p.frame);
        for (; f <= p.frame; f++) {
            record.Clear();
            s->Animate(f);
            if (f == 1) {
                EXPECT_GT(s->imageHandles[1], 0);
            }
        }
        int curtains = 0;
        for (const test_support::DrawCall& b : record.Boxes()) {
            if (b.colour != 0u) continue;
            curtains++;
            EXPECT_EQ(b.blendMode, BLEND_ALPHA);
            EXPECT_EQ(b.blendParameter, p.curtain);
        }
        EXPECT_EQ(curtains, 1);
        const auto rings = record.OfPicture(s->imageHandles[1]);
        ASSERT_EQ(rings.size(), 4u);
        for (size_t k = 0; k < 4; k++) {
            EXPECT_NEAR(rings[k].y, s->TargetY() - 20 * (int)(k + 1), 1);  // the matrix draw rounds its centre
            if (p.rings.empty()) {
                EXPECT_EQ(rings[k].blendParameter, 0);  // below 0, kept as 0
            } else {
                EXPECT_EQ(rings[k].blendParameter, p.rings[k]);
            }
        }
        EXPECT_EQ(record.OfPicture(s->imageHandles[0]).size(), 3u * std::min(p.frame + 1, 30));
        EXPECT_EQ(h.system->shakeAmplitude, p.shake);
    }
    SetBlendMode(BLEND_NONE, 255);
    h.system->shakeAmplitude = 0;
}

}  // namespace

namespace {

int WhiteFlash(const test_support::DrawCallRecord& record) {
    for (const test_support::DrawCall& b : record.Boxes()) {
        if (b.colour == 0xFFFFFFu) return b.blendParameter;
    }
    return -1;
}

// The sweeping charge loads on frame 0, spawns four orbs, lets each shed
// four trail records a frame until the trail's range is full, and shakes
// on its frames.
TEST_F(Chara550Frames, TheSweepingChargeSpawnsFourOrbsAndFillsItsTrail) {
    CSpell* s = h.Build(556, 0, 13);
    test_support::DrawCallRecord record;
    int trail = 0;
    for (int f = 0; f <= 79; f++) {
        SCOPED_TRACE(f);
        record.Clear();
        s->Animate(f);
        if (f == 0) {
            EXPECT_GT(s->imageHandles[2], 0);
        }
        const int orbs = std::min(f / 6 + 1, 4);
        EXPECT_EQ(record.OfPicture(s->imageHandles[2]).size(), (size_t)orbs);
        trail = std::min(trail + 4 * orbs, 800);
        EXPECT_EQ(record.OfPicture(s->imageHandles[1]).size(), (size_t)(1 + trail));  // the glow and the trail
        if (f <= 36) {
            EXPECT_FALSE(record.OfPicture(s->imageHandles[0]).empty());  // a streak a frame
        }
        EXPECT_EQ(h.system->shakeAmplitude, f <= 11 ? f : f <= 39 ? 12 : f <= 51 ? 52 - f : 0);
    }
    EXPECT_EQ(trail, 800);
    SetBlendMode(BLEND_NONE, 255);
    h.system->shakeAmplitude = 0;
}

// The fireworks: the first rocket bursts on frame 35, shows its blast from
// frame 36 and flashes at 60 on frame 37; eight rockets burst, the last on
// frame 91.
TEST_F(Chara550Frames, TheFireworksBurstOnTheirFramesAndFlash) {
    CSpell* s = h.Build(562, 0, 13);
    test_support::DrawCallRecord record;
    int bursts = 0, cores = 0, lastBurst = -1;
    for (int f = 0; f <= 119; f++) {
        SCOPED_TRACE(f);
        record.Clear();
        s->Animate(f);
        if (f == 0) {
            EXPECT_GT(s->imageHandles[3], 0);
        }
        const int nowCores = (int)record.OfPicture(s->imageHandles[2]).size();
        if (nowCores > cores) {
            EXPECT_EQ(nowCores - cores, 60);
            bursts++;
            lastBurst = f;
        }
        cores = nowCores;
        if (f == 34) {
            EXPECT_EQ(nowCores, 0);
        }
        if (f == 35) {
            EXPECT_EQ(nowCores, 60);
            EXPECT_TRUE(record.OfPicture(s->imageHandles[3]).empty());
        }
        if (f == 36) {
            EXPECT_EQ(record.OfPicture(s->imageHandles[3]).size(), 1u);
        }
        if (f < 37 || f > 100) {
            EXPECT_EQ(WhiteFlash(record), -1);
        }
        if (f >= 37 && f <= 100) {
            EXPECT_EQ(WhiteFlash(record), std::max(0, 60 - 10 * ((f - 37) % 8)));  // the last frame of a window is at -10, kept as 0
        }
        EXPECT_EQ(h.system->shakeAmplitude, f >= 37 && f <= 93 ? 20 : f >= 94 && f <= 103 ? 208 - 2 * f : 0);
    }
    EXPECT_EQ(bursts, 8);
    EXPECT_EQ(lastBurst, 91);
    SetBlendMode(BLEND_NONE, 255);
    h.system->shakeAmplitude = 0;
}

}  // namespace

namespace {

// The rising pillars: spent pillars give their records back, so the eleven
// pillars never reach the eleventh record; the flares come one a frame from
// frame 5 to 40; the rings climb and fade in turn; the shake dies away.
TEST_F(Chara550Frames, TheRisingPillarsReuseTheirRecordsAndFadeTheirRings) {
    CSpell* s = h.Build(588, 0, 13);
    test_support::DrawCallRecord record;
    for (int f = 0; f <= 69; f++) {
        SCOPED_TRACE(f);
        record.Clear();
        s->Animate(f);
        EXPECT_EQ(s->animScratch.Words()[10 * 110], 0);
        EXPECT_FALSE(record.OfPicture(s->imageHandles[3]).empty());
        EXPECT_EQ(record.OfPicture(s->imageHandles[1]).size(), (size_t)(f < 5 ? 0 : std::min(f, 40) - 4));
        const auto rings = record.OfPicture(s->imageHandles[4]);
        ASSERT_EQ(rings.size(), (size_t)std::min(f / 5, 4));
        for (size_t k = 0; k < rings.size(); k++) {
            EXPECT_NEAR(rings[k].y, s->TargetY() - 30 * (int)(k + 1), 1);
        }
        if (f == 22) {
            const int alphas[] = {115, 215, 175, 50};
            for (size_t k = 0; k < 4; k++) EXPECT_EQ(rings[k].blendParameter, alphas[k]);
        }
        EXPECT_EQ(h.system->shakeAmplitude, f <= 35 ? (36 - f) / 3 : 0);
    }
    SetBlendMode(BLEND_NONE, 255);
    h.system->shakeAmplitude = 0;
}

}  // namespace

namespace {

// The twin spirals: three sparks of each picture from the point (400, 280)
// a frame up to frame 80; a spark leaving the screen's surroundings is
// freed, so the pool never fills and the last sparks are gone before the end.
TEST_F(Chara550Frames, TheTwinSpiralsFreeTheSparksThatLeave) {
    CSpell* s = h.Build(572, 0, 13);
    test_support::DrawCallRecord record;
    for (int f = 0; f <= 119; f++) {
        SCOPED_TRACE(f);
        record.Clear();
        s->Animate(f);
        if (f == 0) {
            for (int k : {0, 1}) {
                const auto sparks = record.OfPicture(s->imageHandles[k]);
                ASSERT_EQ(sparks.size(), 3u);
                for (const test_support::DrawCall& d : sparks) {
                    EXPECT_NEAR(d.x, 400, 1);
                    EXPECT_NEAR(d.y, 280, 1);
                }
            }
        }
        EXPECT_EQ(s->animScratch.Words()[10 * 999], 0);
        if (f == 119) {
            EXPECT_TRUE(record.OfPicture(s->imageHandles[0]).empty());
            EXPECT_TRUE(record.OfPicture(s->imageHandles[1]).empty());
        }
    }
    SetBlendMode(BLEND_NONE, 255);
    h.system->shakeAmplitude = 0;
}

}  // namespace

namespace {

// The gathering swirl: thirty swirl records, one a frame, their orbit
// angles from their record numbers; eight emitters, each shedding a mote a
// frame up to frame 85; the screen never shakes.
TEST_F(Chara550Frames, TheGatheringSwirlSpawnsItsSwirlAndEmittersAndNeverShakes) {
    CSpell* s = h.Build(570, 0, 13);
    test_support::DrawCallRecord record;
    h.system->shakeAmplitude = 7;
    int motes = 0;
    for (int f = 0; f <= 99; f++) {
        SCOPED_TRACE(f);
        record.Clear();
        s->Animate(f);
        const size_t swirl = (size_t)std::min(f + 1, 30);
        EXPECT_EQ(record.OfPicture(s->imageHandles[0]).size(), swirl);
        EXPECT_EQ(record.OfPicture(s->imageHandles[1]).size(), swirl);
        const int emitters = std::min(f / 4 + 1, 8);
        if (f <= 85) motes += emitters;
        EXPECT_LE(record.OfPicture(s->imageHandles[4]).size(), (size_t)motes);
        if (f <= 9) {
            EXPECT_EQ(record.OfPicture(s->imageHandles[4]).size(), (size_t)motes);  // none has run out yet
        }
        EXPECT_EQ(h.system->shakeAmplitude, 7);
    }
    for (int j = 0; j < 30; j++) {
        const int32_t* r = s->animScratch.Words() + 20 * j;
        EXPECT_EQ(r[13], j % 2) << j;
    }
    h.system->shakeAmplitude = 0;
    SetBlendMode(BLEND_NONE, 255);
}

}  // namespace

namespace {

// The spiralling orbs: ten orbs on frames 21-48 and one on frame 51, each
// spiralling outwards without its radius overflowing; from frame 120 only
// the darkening and the last flash; the flashes and shake on their frames.
TEST_F(Chara550Frames, TheSpirallingOrbsGrowOutwardsAndEndOnTheFlash) {
    CSpell* s = h.Build(582, 0, 13);
    test_support::DrawCallRecord record;
    for (int f = 0; f <= 129; f++) {
        SCOPED_TRACE(f);
        record.Clear();
        s->Animate(f);
        const int orbs = f < 21 ? 0 : std::min((f - 21) / 3 + 1, 10) + (f >= 51 ? 1 : 0);
        if (f < 120) {
            EXPECT_EQ(record.OfPicture(s->imageHandles[4]).size(), (size_t)(2 * orbs));
        } else {
            EXPECT_EQ(record.Calls().size(), record.Boxes().size());
        }
        const int flash = f >= 20 && f <= 39 ? 140 - 7 * (f - 20) : f >= 120 ? 200 - 20 * (f - 120) : -1;
        EXPECT_EQ(WhiteFlash(record), flash);
        EXPECT_EQ(h.system->shakeAmplitude, f >= 20 && f <= 119 ? (f - 20) / 4 : 0);
    }
    for (int k = 500; k < 511; k++) EXPECT_GT(s->animScratch.Words()[10 * k + 3], 4800) << k;
    SetBlendMode(BLEND_NONE, 255);
    h.system->shakeAmplitude = 0;
}

}  // namespace

namespace {

// The shrinking core: the step stays 30 and the core's scale runs from 1000
// on frame 1 to -2540 on frame 119; the fifty smoke records spawned unseen
// on frame 0 show from frame 1; the pillars grow without overflowing; from
// frame 120 only the darkening and the closing flash, and no shake.
TEST_F(Chara550Frames, TheShrinkingCoreTurnsOverAndEndsOnTheFlash) {
    CSpell* s = h.Build(552, 0, 13);
    test_support::DrawCallRecord record;
    const int32_t* w = s->animScratch.Words();
    for (int f = 0; f <= 129; f++) {
        SCOPED_TRACE(f);
        record.Clear();
        s->Animate(f);
        if (f == 0) {
            EXPECT_EQ(s->imageHandles[5], 0);
        } else if (f < 120) {
            EXPECT_EQ(w[99998], 30);
            EXPECT_EQ(w[99999], 1000 - 30 * f);  // the scale the next frame draws at
            EXPECT_EQ(record.OfPicture(s->imageHandles[5]).size(), 50u);
            for (int k = 1000; k <= 1499; k++) {
                if (w[10 * k] > 0) {
                    ASSERT_GT(w[10 * k + 5], 0) << k;
                }
            }
        } else {
            EXPECT_EQ(record.Calls().size(), record.Boxes().size());
        }
        const int flash = f >= 100 && f <= 119 ? 10 * f - 1000 : f >= 120 ? 1300 - 10 * f : -1;
        EXPECT_EQ(WhiteFlash(record), std::min(flash, 255));
        EXPECT_EQ(h.system->shakeAmplitude, f >= 30 && f <= 119 ? (f - 30) / 8 : 0);
    }
    SetBlendMode(BLEND_NONE, 255);
    h.system->shakeAmplitude = 0;
}

}  // namespace

namespace {

// Each of roster characters 11-20 casts every one of its spells through
// the battle, from the front row at the first enemy.
TEST(Chara550Casters, EachCharacterCastsEveryOneOfItsSpells) {
    struct Caster {
        int number;
        std::vector<int> spells;
    };
    const Caster casters[] = {
        {11, {550, 551, 552, 553}}, {12, {555, 556, 557}},      {13, {560, 561, 562, 563}},
        {14, {565, 566, 567, 568}}, {15, {570, 571, 572}},      {16, {575, 576, 577, 578}},
        {17, {580, 581, 582}},      {18, {585, 586, 587, 588}}, {19, {590, 591, 592, 593}},
        {20, {595, 596, 597, 598}},
    };
    size_t cast = 0;
    for (const Caster& c : casters) {
        SCOPED_TRACE(c.number);
        SpellHarness h;
        h.AddMember(c.number, 0);
        h.AddMember(1, 1);
        h.Start();
        h.AddEnemy(13);
        h.AddEnemy(14);
        for (int id : c.spells) {
            SCOPED_TRACE(id);
            EXPECT_TRUE(h.Play(id, 0, 13));
            ASSERT_NE(h.Unit(0), nullptr);
            cast++;
        }
        SetBlendMode(BLEND_NONE, 255);
    }
    EXPECT_EQ(cast, 37u);
}

}  // namespace
