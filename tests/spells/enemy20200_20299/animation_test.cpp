// The animations of the enemy skills 20200-20299: hit and end on their
// frames, every load found and released once, pictures drawn before the end
// and nothing after, and probes of the halo bodies of the form changes.
#include <gtest/gtest.h>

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
    {20200, 50, 20}, {20209, 50, 20}, {20210, 70, 30}, {20211, 60, 25}, {20212, 70, 24}, {20216, 60, 30},
    {20217, 60, 30}, {20248, 60, 30}, {20249, 60, 30}, {20259, 60, 30}, {20260, 50, 20}, {20262, 80, 55},
    {20218, 50, 20}, {20219, 70, 36}, {20220, 50, 20}, {20221, 80, 40}, {20222, 60, 20}, {20223, 50, 20},
    {20224, 50, 20}, {20254, 50, 20}, {20255, 50, 20}, {20256, 50, 20},
    {20263, 50, 20}, {20264, 90, 60}, {20265, 100, 70}, {20266, 50, 20}, {20267, 50, 20}, {20268, 66, 36},
    {20269, 90, 45}, {20270, 120, 30}, {20271, 100, 50}, {20272, 70, 30}, {20273, 130, 70},
    {20274, 80, 55}, {20275, 50, 20}, {20276, 50, 20}, {20277, 50, 20}, {20278, 50, 20}, {20279, 50, 20},
    {20295, 120, 40}, {20296, 150, 90}, {20297, 150, 90}, {20298, 150, 90}, {20299, 50, 20},
    {20201, 70, 30}, {20202, 50, 20}, {20203, 50, 20}, {20204, 50, 20}, {20205, 90, 60}, {20206, 90, 60},
    {20207, 50, 20}, {20208, 50, 20}, {20213, 90, 60}, {20214, 90, 60}, {20215, 50, 20},
    {20225, 50, 20}, {20226, 80, 45}, {20250, 50, 20}, {20251, 100, 70}, {20252, 70, 30}, {20253, 70, 30},
    {20261, 60, 30},
    {20227, 50, 20}, {20230, 60, 24}, {20231, 60, 24}, {20232, 60, 24}, {20233, 60, 24}, {20234, 60, 24},
    {20235, 60, 24}, {20236, 60, 24}, {20237, 60, 24}, {20238, 60, 24}, {20239, 60, 24}, {20240, 60, 24},
    {20241, 90, 40},
    {20288, 128, 64}, {20289, 150, 30}, {20290, 70, 30}, {20291, 70, 30}, {20294, 150, 80},
    {20280, 65, 25}, {20284, 150, 80}, {20285, 60, 24}, {20286, 66, 36}, {20287, 150, 30},
    {20228, 180, 120}, {20229, 180, 120}, {20242, 72, 40}, {20243, 90, 60}, {20244, 70, 30}, {20245, 70, 30},
    {20246, 60, 20}, {20257, 80, 55}, {20258, 80, 55},
    {20281, 64, 26}, {20282, 80, 30}, {20283, 80, 30}, {20292, 110, 30}, {20293, 100, 30},
};
// clang-format on

// The form changes of the dragon, the announcements and the flustered pause draw the darkening alone and loads nothing; the
// summon's flash draws white boxes and no picture; the blood drain and the
// self-afflictions load pictures their bodies do not draw.
const std::set<int> kLoadsNothing = {20217, 20228, 20229, 20289, 20296, 20297};
const std::set<int> kDrawsNoPicture = {20217, 20228, 20229, 20243, 20248, 20249, 20257, 20258,
                                       20259, 20262, 20274, 20289, 20296, 20297};

class Enemy20200Animation : public SpellSetTest {
protected:
    void SetUp() override { StartBattle({13}); }
    CSpell* RunTo(int id, int last, int target = 13) { return SpellSetTest::RunTo(id, 13, target, last); }
};

TEST_F(Enemy20200Animation, EveryBodyHitsEndsAndReleasesOnItsFrames) {
    ExpectEveryBodyPlays(h, kTimings, EndsAndReleases({{13, 0}, {-1, -1}}));
}

TEST_F(Enemy20200Animation, EveryBodyDrawsItsPicturesBeforeItsEnd) {
    PlayRules rules = DrawsBeforeTheEnd({13, 13}, kLoadsNothing);
    rules.drawsNoPicture = kDrawsNoPicture;
    rules.darkensFromFrame1 = true;
    ExpectEveryBodyPlays(h, kTimings, rules);
}

// The halo of the form changes: drawn at alpha 10 f 90 pixels above the
// target until the hit, turning by f x f / 2 tenths of a degree more each
// frame; the white wash rises by 5 a frame to the hit and falls from 900 -
// 10 f (clamped) to 10 on the last frame.
TEST_F(Enemy20200Animation, TheHaloTurnsFasterAndTheWashPeaksAtTheHit) {
    for (int id : {20205, 20206, 20213, 20214}) {
        SCOPED_TRACE(id);
        CSpell* s = h.Build(id, 13, 13);
        test_support::DrawCallRecord record;
        int angle = 0;
        for (int f = 0; f < 90; f++) {
            record.Clear();
            s->Animate(f);
            if (f < 60) angle += f * f / 2;
            EXPECT_EQ(s->animScratch[99999], angle) << f;
            const auto halos = record.OfPicture(s->imageHandles[0]);
            if (f >= 1 && f < 60) {
                ASSERT_EQ(halos.size(), 1u) << f;
                EXPECT_EQ(halos[0].blendMode, BLEND_ADD);
                EXPECT_EQ(halos[0].blendParameter, std::min(255, 10 * f));
                EXPECT_EQ(halos[0].y, CSpell::UnitY(13) - 90);
            } else if (f >= 60) {
                EXPECT_TRUE(halos.empty()) << f;
            }
            int white = -1;
            for (const test_support::DrawCall& b : record.Boxes()) {
                if (b.colour == 0xFFFFFFu) white = b.blendParameter;
            }
            EXPECT_EQ(white, f < 60 ? std::min(255, 5 * f) : std::min(255, 900 - 10 * f)) << f;
            const auto second = record.OfPicture(s->imageHandles[3]);
            if (f >= 1) {
                EXPECT_EQ(!second.empty(), id == 20214 && f < 60) << f;
            }
        }
    }
}

// Five sparks a frame into each group while the group spawns: one group
// until frame 79 for the first two forms, two for the third, and two until
// frame 74 for the last.
TEST_F(Enemy20200Animation, TheSparkGroupsSpawnFiveAFrame) {
    struct Case {
        int id, lastSpawn;
        bool second;
    } cases[] = {{20205, 79, false}, {20206, 79, false}, {20213, 79, true}, {20214, 74, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        CSpell* s = RunTo(c.id, 0);
        EXPECT_EQ(Live(s, 0, 499), 5) << "five on frame 0";
        for (int f = 1; f < 90; f++) s->Animate(f);
        EXPECT_EQ(Live(s, 0, 499), 5 * (c.lastSpawn + 1));
        EXPECT_EQ(Live(s, 500, 999), c.second ? 5 * (c.lastSpawn + 1) : 0);
    }
}

// The rest's sparks: two a frame on frames 0-39, none freed, within the
// 320 x 200 area about the target.
TEST_F(Enemy20200Animation, TheRestsSparksRiseFromTheAreaAboutTheTarget) {
    CSpell* s = h.Build(20210, 13, 13);
    for (int f = 0; f <= 39; f++) {
        s->Animate(f);
        ASSERT_EQ(Live(s, 0, 199), 2 * (f + 1)) << f;
    }
    for (int f = 40; f < 70; f++) s->Animate(f);
    EXPECT_EQ(Live(s, 0, 199), 80);
    CSpell* fresh = RunTo(20210, 0);
    for (int r = 0; r < 2; r++) {
        const int32_t* w = &fresh->animScratch[10L * r];
        EXPECT_GE(w[1] / 1000, CSpell::UnitX(13) - 160);
        EXPECT_LE(w[1] / 1000, CSpell::UnitX(13) + 160);
        EXPECT_GE(w[2] / 1000, CSpell::UnitY(13) - 100);
        EXPECT_LE(w[2] / 1000, CSpell::UnitY(13) + 100);
    }
}

// The great self-heal's darkening holds ten frames longer than the rising
// rings' usual body; its last sparks come on frame 29 and its fourth ring
// first on frame 20.
TEST_F(Enemy20200Animation, TheGreatHealsDarkeningAndRings) {
    CSpell* s = h.Build(20222, 13, 13);
    test_support::DrawCallRecord record;
    for (int f = 0; f < 60; f++) {
        record.Clear();
        const int live = Live(s, 0, 99);
        s->Animate(f);
        if (f >= 1) {
            ASSERT_FALSE(record.Calls().empty());
            const test_support::DrawCall& box = record.Calls()[0];
            EXPECT_EQ(box.kind, test_support::DrawCall::BOX);
            const int alpha = f <= 9 ? 12 * f : f <= 50 ? 128 : 128 - 12 * (f - 50);
            EXPECT_EQ(box.blendParameter, alpha) << f;
        }
        EXPECT_EQ(Live(s, 0, 99) - live, f <= 29 ? 3 : 0) << f;
        if (f == 19 || f == 20) {
            const auto rings = record.OfPicture(s->imageHandles[1]);
            EXPECT_EQ(rings.size(), f == 19 ? 3u : 4u) << f;
        }
    }
}

// The lock-on and the guardian's announcements: the glow at additive 8 f on frames 0-29, the
// white box rising to 70 on frame 29, at 120 on frame 30 and gone from 45.
TEST_F(Enemy20200Animation, TheAnnouncementsGlowAndFlashThenOnlyDarken) {
    for (int id : {20298, 20284, 20287, 20294, 20289}) {
        SCOPED_TRACE(id);
        CSpell* s = h.Build(id, 13, 13);
        test_support::DrawCallRecord record;
        for (int f = 0; f < 150; f++) {
            record.Clear();
            s->Animate(f);
            const auto glows = record.OfPicture(s->imageHandles[0]);
            int white = -1;
            for (const test_support::DrawCall& b : record.Boxes()) {
                if (b.colour == 0xFFFFFFu) white = b.blendParameter;
            }
            if (id == 20289) {
                EXPECT_TRUE(glows.empty()) << "the old wound has no glow, frame " << f;
            } else if (f >= 1 && f <= 29) {
                ASSERT_EQ(glows.size(), 2u) << f;
                EXPECT_EQ(glows[0].blendParameter, std::min(255, 8 * f));
                EXPECT_EQ(glows[0].y, CSpell::UnitY(13) - 20);
            } else if (f >= 30) {
                EXPECT_TRUE(glows.empty()) << f;
            }
            const int expected = f >= 15 && f <= 29 ? 5 * (f - 15) : f >= 30 && f <= 44 ? std::min(255, 360 - 8 * f) : -1;
            EXPECT_EQ(white, expected) << f;
            if (f >= 45) {
                EXPECT_EQ(record.Calls().size(), 1u) << f;
            }
        }
    }
}

// The draining light: its flash on frames 30-41 at 336 - 8 f and its shake
// (80 - f) / 4 on frames 30-79; its streaks die as they fade, its blooms
// never.
TEST_F(Enemy20200Animation, TheDrainingLightFlashesShakesAndFrees) {
    CSpell* s = h.Build(20288, 13, 0);
    test_support::DrawCallRecord record;
    for (int f = 0; f < 128; f++) {
        record.Clear();
        h.system->shakeAmplitude = 99;
        s->Animate(f);
        int white = -1;
        for (const test_support::DrawCall& b : record.Boxes()) {
            if (b.colour == 0xFFFFFFu) white = b.blendParameter;
        }
        EXPECT_EQ(white, f >= 30 && f < 42 ? 336 - 8 * f : -1) << f;
        EXPECT_EQ(h.system->shakeAmplitude, f >= 30 && f < 80 ? (80 - f) / 4 : 0) << f;
        if (f == 69) {
            EXPECT_EQ(Live(s, 0, 99), 40);
        }
    }
    EXPECT_EQ(Live(s, 0, 99), 40) << "the blooms stay";
    EXPECT_EQ(Live(s, 500, 799), 0) << "every streak has faded and gone";
}

// The coil's nine rings stand down the middle of the screen, one every
// third frame to frame 24; the hellfire shakes the screen by its frames.
TEST_F(Enemy20200Animation, TheCoilsRingsAndTheHellfiresShake) {
    CSpell* s = RunTo(20242, 24);
    EXPECT_EQ(Live(s, 0, 99), 9);
    EXPECT_EQ(s->animScratch[10 * 8 + 2], 540) << "the ninth ring";
    s->Animate(25);
    EXPECT_EQ(Live(s, 0, 99), 9);
    struct Case {
        int frame, amplitude;
    } cases[] = {{0, 0}, {19, 19}, {20, 20}, {64, 6}, {65, 0}, {69, 0}};
    for (const Case& c : cases) {
        h.system->shakeAmplitude = 99;
        RunTo(20244, c.frame);
        EXPECT_EQ(h.system->shakeAmplitude, c.amplitude) << c.frame;
    }
    CSpell* fire = RunTo(20245, 69);
    EXPECT_EQ(Live(fire, 2000, 2099), 20);
    EXPECT_EQ(Live(fire, 0, 99), 20);
    EXPECT_EQ(Live(fire, 1000, 1999), 700);
}

// The dark strike: only the darkening before frame 7, the falling blades
// on frames 7-16, all 40 shards and 66 sparks at frame 20, and the shake
// (45 - f) / 2 on frames 20-39.
TEST_F(Enemy20200Animation, TheDarkStrikesLayersAndShake) {
    CSpell* s = h.Build(20281, 13, 0);
    test_support::DrawCallRecord record;
    for (int f = 0; f < 64; f++) {
        record.Clear();
        h.system->shakeAmplitude = 99;
        const int shards = Live(s, 100, 199), sparks = Live(s, 0, 65);
        s->Animate(f);
        if (f >= 1 && f < 7) {
            EXPECT_EQ(record.Calls().size(), 1u) << f;
        }
        const auto blades = record.OfPicture(s->imageHandles[0]);
        EXPECT_EQ(blades.size(), f >= 7 && f <= 16 ? 2u : 0u) << f;
        if (f == 7) {
            EXPECT_EQ(blades[0].blendParameter, 255);
            EXPECT_EQ(blades[0].y, CSpell::UnitY(0) - 300);
        }
        if (f == 20) {
            EXPECT_EQ(Live(s, 100, 199) - shards, 40);
        } else {
            EXPECT_LE(Live(s, 100, 199), shards) << "shards come on frame 20 only, " << f;
        }
        EXPECT_EQ(Live(s, 0, 65) - sparks, f == 20 ? 66 : 0) << f;
        EXPECT_EQ(h.system->shakeAmplitude, f >= 20 && f <= 39 ? (45 - f) / 2 : 0) << f;
        int white = -1;
        for (const test_support::DrawCall& b : record.Boxes()) {
            if (b.colour == 0xFFFFFFu) white = b.blendParameter;
        }
        EXPECT_EQ(white, f >= 20 && f <= 29 ? 240 - 8 * f : -1) << f;
        // The darkening peaks at 128: 12 a frame up, 128, then down by 12.
        if (f >= 1) {
            EXPECT_EQ(record.Calls()[0].blendParameter, f <= 9 ? 12 * f : f <= 53 ? 128 : 128 - 12 * (f - 54)) << f;
        }
    }
    EXPECT_EQ(h.system->shakeAmplitude, 0);
}

// The plunder: 31 motes on frames 0-30 and 16 rising sparks on its even
// frames; every rising spark of an even age leaves a trail, those of frame
// 30 in that same frame.
TEST_F(Enemy20200Animation, ThePlundersMotesRisersAndTrails) {
    CSpell* s = RunTo(20282, 29);
    const int trails = Live(s, 300, 999);
    s->Animate(30);
    EXPECT_EQ(Live(s, 0, 99), 31);
    EXPECT_EQ(Live(s, 200, 299), 16);
    EXPECT_EQ(Live(s, 300, 999) - trails, 16);
    EXPECT_EQ(s->animScratch[10L * 215], 2) << "the riser of frame 30, drawn once";
    for (int f = 31; f < 80; f++) s->Animate(f);
    EXPECT_EQ(Live(s, 0, 99), 31) << "motes are never freed";
    EXPECT_EQ(Live(s, 200, 299), 16);
}

// The erosion: 2 rings on each even frame 0-14, 3 on 16-28 and 4 on 30-40;
// its shake rises to 17 at frame 34 and falls from 18 at frame 35.
TEST_F(Enemy20200Animation, TheErosionsRingsAndShake) {
    CSpell* s = h.Build(20283, 13, 0);
    for (int f = 0; f < 80; f++) {
        h.system->shakeAmplitude = 99;
        s->Animate(f);
        int fresh = 0;
        for (int r = 0; r <= 99; r++) fresh += s->animScratch[10L * r] == 2;
        const int want = f > 40 || f % 2 != 0 ? 0 : f <= 14 ? 2 : f <= 28 ? 3 : 4;
        EXPECT_EQ(fresh, want) << f;
        const int shake = f <= 34 ? f / 2 : f <= 69 ? 18 - (f - 35) / 2 : 0;
        EXPECT_EQ(h.system->shakeAmplitude, shake) << f;
    }
    struct Case {
        int frame, amplitude;
    } cases[] = {{34, 17}, {35, 18}, {69, 1}, {70, 0}};
    for (const Case& c : cases) {
        RunTo(20283, c.frame);
        EXPECT_EQ(h.system->shakeAmplitude, c.amplitude) << c.frame;
    }
}

// The three pillars: emblems from frames 1, 15 and 30, each sinking 210
// pixels onto its height before its burst 30 frames on.
TEST_F(Enemy20200Animation, TheThreePillarsComeOneAfterAnother) {
    CSpell* s = h.Build(20292, 13, 0);
    test_support::DrawCallRecord record;
    const int ty = CSpell::UnitY(0);
    for (int f = 0; f < 110; f++) {
        record.Clear();
        s->Animate(f);
        const size_t emblems = record.OfPicture(s->imageHandles[0]).size();
        const int phases = (f >= 1 && f <= 29) + (f >= 15 && f <= 44) + (f >= 30 && f <= 59);
        EXPECT_EQ(emblems, 2u * phases) << f;
        const size_t bursts = record.OfPicture(s->imageHandles[4]).size();
        const int burning = (f >= 30 && f <= 79) + (f >= 45 && f <= 94) + (f >= 60);
        EXPECT_EQ(bursts, (size_t)burning) << f;
        const int rest[3] = {ty - 20, ty - 60, ty + 20};  // 490, 450 and 530 for a target at 510
        for (int p = 0; p < 3; p++) {
            if (f == 29 + 15 * p) {
                EXPECT_EQ(s->animScratch[99991 + p], rest[p]) << "pillar " << p;
            }
        }
    }
    EXPECT_EQ(Live(s, 1000, 1099), 60) << "three bursts of 20 sparks";
    EXPECT_EQ(Live(s, 0, 499), 3 * 7 * 2) << "two puffs on seven frames of each pillar";
}

// The meteors: frame 0 shows only the darkening; the first wave's dust
// draws until frame 39; the orbs ask for more sparks than the pool frees.
TEST_F(Enemy20200Animation, TheMeteorsWavesOrbsAndSparks) {
    CSpell* s = h.Build(20293, 13, 0);
    test_support::DrawCallRecord record;
    for (int f = 0; f < 100; f++) {
        record.Clear();
        h.system->shakeAmplitude = 99;
        s->Animate(f);
        if (f == 0) {
            EXPECT_EQ(record.LoadedPictureDraws(), 0);
            EXPECT_EQ(Live(s, 1000, 1099), 6);
            EXPECT_EQ(Live(s, 1100, 1999), 30);
        }
        const int impacts = f < 5 ? 0 : f <= 8 ? f - 4 : 4;
        EXPECT_EQ(Live(s, 0, 99), impacts) << f;
        EXPECT_EQ(Live(s, 3000, 3099), f < 40 ? 0 : f <= 44 ? 2 * (f - 39) : 10) << f;
        EXPECT_EQ(Live(s, 4000, 4499), f < 40 ? 0 : 100) << f;
        const int shake = f >= 5 && f < 38 ? 6 : f >= 38 && f < 80 ? 80 - f : 0;
        EXPECT_EQ(h.system->shakeAmplitude, shake) << f;
        if (f >= 36 && f <= 60) {
            EXPECT_LE(Live(s, 1100, 1999), 900);
        }
    }
    // The first wave's dust that had not faded by frame 40 stays as it was.
    CSpell* t = RunTo(20293, 39);
    std::vector<int32_t> dust(t->animScratch.Words() + 1000, t->animScratch.Words() + 10000);
    t->Animate(40);
    EXPECT_TRUE(std::equal(dust.begin(), dust.end(), t->animScratch.Words() + 1000));
}

}  // namespace
