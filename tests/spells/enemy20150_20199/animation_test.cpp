// The animations of the enemy skills 20150-20199: hit and end on their
// frames, every load found and released once, pictures drawn before the end
// and nothing after, and probes of the bodies' own numbers.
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
    {20150, 80, 50},  {20151, 90, 40},  {20152, 80, 48},  {20153, 80, 48},  {20154, 80, 55},
    {20155, 80, 40},  {20156, 100, 70}, {20157, 80, 55},  {20158, 90, 50},  {20159, 80, 55},
    {20160, 84, 50},  {20161, 66, 36},  {20162, 60, 30},  {20163, 60, 30},  {20164, 60, 30},
    {20165, 60, 30},  {20166, 60, 30},  {20167, 80, 55},  {20168, 50, 20},  {20169, 60, 30},
    {20170, 66, 25},  {20171, 60, 25},  {20172, 60, 30},  {20173, 60, 30},  {20174, 50, 24},
    {20175, 80, 30},  {20176, 64, 24},  {20177, 60, 25},  {20178, 70, 30},  {20179, 100, 40},
    {20180, 50, 20},  {20181, 64, 24},  {20182, 70, 30},  {20183, 80, 24},  {20184, 120, 60},
    {20185, 70, 30},  {20186, 66, 36},  {20187, 1280, 1040}, {20188, 60, 25}, {20189, 60, 30},
    {20190, 66, 36},  {20191, 100, 60}, {20192, 60, 30},  {20193, 60, 30},  {20194, 60, 30},
    {20195, 50, 20},  {20196, 50, 20},  {20197, 50, 20},  {20198, 50, 20},  {20199, 50, 20},
};
// clang-format on

// The summons flash draws white boxes and no picture.
const std::set<int> kDrawsOnlyFlashes = {20154, 20157, 20159, 20167};
// The strikes no script queues and the rush advancers only darken the screen.
const std::set<int> kDrawsOnlyTheDarkening = {20162, 20163, 20164, 20165, 20166, 20172, 20173};
// The strikes no script queues load nothing at all.
const std::set<int> kLoadsNothing = {20162, 20163, 20164, 20165, 20166};

class Enemy20150Animation : public SpellSetTest {
protected:
    void SetUp() override {
        StartBattle({});
        Enemies();
    }
    // The manifestation clears the enemy side: the next case finds it full.
    void Enemies() {
        if (h.Unit(12) == nullptr) h.AddEnemy(12);
        if (h.Unit(13) == nullptr) h.AddEnemy(13);
    }
    // The action built by enemy 13 at party slot 0, run up to frame `last`.
    CSpell* RunTo(int id, int last, int target = 0) {
        Enemies();
        return SpellSetTest::RunTo(id, 13, target, last);
    }
};

TEST_F(Enemy20150Animation, EveryBodyHitsEndsAndReleasesOnItsFrames) {
    ASSERT_EQ(sizeof(kTimings) / sizeof(kTimings[0]), 50u);
    PlayRules rules = EndsAndReleases({{13, 0}, {-1, -1}});
    rules.before = [this] { Enemies(); };
    ExpectEveryBodyPlays(h, kTimings, rules);
}

TEST_F(Enemy20150Animation, EveryBodyDrawsItsPicturesBeforeItsEnd) {
    // Every other body loads its files.
    PlayRules rules = DrawsBeforeTheEnd({13, 0}, kLoadsNothing);
    rules.drawsOnlyFlashes = kDrawsOnlyFlashes;
    rules.drawsNoPicture = kDrawsOnlyTheDarkening;
    rules.before = [this] { Enemies(); };
    ExpectEveryBodyPlays(h, kTimings, rules);
}

// The shake of the bodies that shake, on the frames their numbers give;
// the wave of the copies never writes it.
TEST_F(Enemy20150Animation, TheShakeFollowsTheBodysFrames) {
    struct Case {
        int id, frame, amplitude;
    } cases[] = {
        {20150, 0, 16},  {20150, 2, 16},  {20150, 45, 1},  {20150, 48, 0},  {20151, 39, 19}, {20151, 40, 20},
        {20151, 58, 2},  {20151, 59, 0},  {20152, 0, 16},  {20152, 50, 0},  {20156, 9, 0},   {20156, 10, 1},
        {20156, 14, 1},  {20156, 65, 12}, {20156, 69, 12}, {20156, 70, 0},  {20158, 59, 29}, {20158, 60, 24},
        {20158, 83, 1},  {20158, 84, 0},  {20160, 59, 19}, {20160, 60, 0},  {20174, 14, 0},  {20174, 15, 7},
        {20174, 29, 7},  {20174, 30, 0},  {20175, 0, 20},  {20175, 59, 0},  {20176, 14, 14}, {20176, 20, 15},
        {20176, 35, 5},  {20176, 40, 0},  {20179, 39, 0},  {20179, 40, 15}, {20179, 69, 0},  {20181, 0, 16},
        {20183, 3, 0},   {20183, 4, 12},  {20183, 49, 12}, {20183, 50, 0},  {20184, 5, 5},   {20184, 20, 10},
        {20184, 45, 5},  {20184, 50, 30}, {20184, 79, 1},  {20184, 80, 0},  {20187, 179, 0}, {20187, 180, 1},
        {20187, 299, 12}, {20187, 300, 15}, {20187, 859, 15}, {20187, 860, 13}, {20187, 979, 2}, {20187, 980, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " frame " << c.frame);
        h.system->shakeAmplitude = 0;
        RunTo(c.id, c.frame);
        EXPECT_EQ(h.system->shakeAmplitude, c.amplitude);
    }
    h.system->shakeAmplitude = 33;
    RunTo(20155, 79);
    EXPECT_EQ(h.system->shakeAmplitude, 33) << "the wave of the copies leaves the shake alone";
}

// Group sizes and spawn frames the bodies' numbers fix.
TEST_F(Enemy20150Animation, TheGroupsSpawnWhatTheirNumbersGive) {
    {
        SCOPED_TRACE("the madness: 24 bursts on frames 0-23, 205 glows on frames 0-40");
        CSpell* s = RunTo(20150, 23);
        EXPECT_EQ(Live(s, 0, 99), 24);
        for (int f = 24; f < 80; f++) s->Animate(f);
        EXPECT_EQ(Live(s, 0, 99), 24) << "the bursts never die";
        EXPECT_EQ(Live(s, 1000, 1499), 205);
    }
    {
        SCOPED_TRACE("the calamity: one burst on every odd frame below 38");
        CSpell* s = h.Build(20152, 13, 0);
        int spawned = 0;
        for (int f = 0; f < 80; f++) {
            const int before = Live(s, 0, 99);
            s->Animate(f);
            const int made = Live(s, 0, 99) - before;
            EXPECT_EQ(made, f % 2 == 1 && f < 38 ? 1 : 0) << f;
            spawned += made;
        }
        EXPECT_EQ(spawned, 19);
    }
    {
        SCOPED_TRACE("the eye: 75 converging particles on frames 0-24");
        CSpell* s = RunTo(20151, 24);
        EXPECT_EQ(Live(s, 200, 299), 75);
        s->Animate(25);
        EXPECT_EQ(Live(s, 200, 299), 75);
    }
    {
        SCOPED_TRACE("the wave fills records 0-199 exactly");
        CSpell* s = RunTo(20155, 39);
        EXPECT_EQ(Live(s, 0, 199), 200);
        EXPECT_EQ(s->animScratch[2000], 0) << "nothing spills past the range";
    }
    {
        SCOPED_TRACE("the peel-off: motes take records 0-57 and stay to the end");
        CSpell* s = RunTo(20161, 65);
        EXPECT_EQ(Live(s, 0, 199), 58);
        EXPECT_EQ(Live(s, 58, 199), 0);
        EXPECT_EQ(s->Animate(66), ANIM_DONE);
    }
    {
        SCOPED_TRACE("the solar laser: 200 sparks fill records 1000-1199");
        CSpell* s = RunTo(20179, 99);
        EXPECT_EQ(Live(s, 1000, 1199), 200);
    }
    {
        SCOPED_TRACE("the spears' sparks fill their 900 records about frame 40");
        CSpell* s = RunTo(20175, 45);
        EXPECT_EQ(Live(s, 100, 999), 900);
        EXPECT_EQ(Live(s, 0, 99), 8);
    }
    {
        SCOPED_TRACE("the mirror's sparkles never fill their range");
        CSpell* s = RunTo(20184, 69);
        EXPECT_LE(Live(s, 500, 599), 95);
        EXPECT_GT(Live(s, 500, 599), 0);
    }
}

// The twin slash starts its first blade 350 pixels back from the target
// along 120 degrees, with truncated steps.
TEST_F(Enemy20150Animation, TheTwinSlashBladeStartsWhereTheTruncatedStepsPutIt) {
    CSpell* s = RunTo(20174, 10, 0);
    // After frame 10 the blade has been drawn once and moved once.
    EXPECT_EQ(s->animScratch[0], 2);
    EXPECT_EQ(s->animScratch[1], 25400 - 1749);
    EXPECT_EQ(s->animScratch[2], 20700 + 3031);
    EXPECT_EQ(s->animScratch[5], 120);
    EXPECT_EQ(Live(s, 100, 499), 1) << "its first trail spark";
    for (int f = 11; f <= 28; f++) s->Animate(f);
    EXPECT_EQ(s->animScratch[0], 0) << "a blade is drawn on 19 frames";
}

// The eye fades its first four layers from 255 at frame 80 to 30 at frame
// 89; the maw washes the screen violet from frame 30 to 79.
TEST_F(Enemy20150Animation, TheFadesAndFlashesCarryTheirParameters) {
    {
        CSpell* s = RunTo(20151, 79);
        test_support::DrawCallRecord record;
        for (int f : {80, 85, 89}) {
            record.Clear();
            s->Animate(f);
            const auto glows = record.OfPicture(s->imageHandles[3]);
            ASSERT_FALSE(glows.empty()) << f;
            EXPECT_EQ(glows[0].blendMode, BLEND_ADD);
            EXPECT_EQ(glows[0].blendParameter, 255 - 25 * (f - 80)) << f;
        }
    }
    {
        const unsigned violet = MakeColour(150, 50, 255);
        CSpell* s = h.Build(20158, 13, 0);
        test_support::DrawCallRecord record;
        for (int f = 0; f < 90; f++) {
            record.Clear();
            s->Animate(f);
            int seen = -1;
            for (const test_support::DrawCall& b : record.Boxes()) {
                if (b.colour == violet) seen = b.blendParameter;
            }
            const int expected = f < 30 || f > 79 ? -1 : 3 * (f - 30);
            EXPECT_EQ(seen, expected) << f;
        }
    }
    {
        CSpell* s = h.Build(20156, 13, 0);
        test_support::DrawCallRecord record;
        for (int f = 0; f <= 70; f++) {
            record.Clear();
            s->Animate(f);
            int white = -1;
            for (const test_support::DrawCall& b : record.Boxes()) {
                if (b.colour == 0xFFFFFFu) white = b.blendParameter;
            }
            if (f == 69) {
                EXPECT_EQ(white, 138);
            }
            if (f == 70) {
                EXPECT_EQ(white, -1) << "the flash is gone";
            }
        }
    }
    {
        SCOPED_TRACE("the manifestation's last frame draws the darkening alone");
        CSpell* s = RunTo(20187, 1278);
        test_support::DrawCallRecord record;
        s->Animate(1279);
        ASSERT_EQ(record.Calls().size(), 1u);
        EXPECT_EQ(record.Calls()[0].kind, test_support::DrawCall::BOX);
        EXPECT_EQ(record.Calls()[0].blendParameter, 16);
    }
}

// The compression spawns on the even frames 0-60 only: 2, 3, 4, 5 and 6 a
// frame, 110 in all.
TEST_F(Enemy20150Animation, TheCompressionSpawnsOnItsEvenFrames) {
    CSpell* s = h.Build(20156, 13, 0);
    int total = 0;
    for (int f = 0; f <= 62; f++) {
        // Every record lives at least eleven frames (size 800 less 71 a
        // frame), so the spawns of a frame are the records that were free.
        int freeBefore[200];
        for (int r = 0; r <= 199; r++) freeBefore[r] = s->animScratch[10 * r] == 0;
        s->Animate(f);
        int made = 0;
        for (int r = 0; r <= 199; r++) made += freeBefore[r] && s->animScratch[10 * r] > 0;
        EXPECT_EQ(made, f <= 60 && f % 2 == 0 ? f / 15 + 2 : 0) << f;
        total += made;
    }
    EXPECT_EQ(total, 110);
}

// The dark star's late pictures grow faster and reach their end sooner.
TEST_F(Enemy20150Animation, TheDarkStarsLatePicturesGrowFaster) {
    CSpell* s = RunTo(20160, 0);
    const int early = s->animScratch[10 * 1000 + 8];
    for (int f = 1; f <= 40; f++) s->Animate(f);
    int late = 0;
    for (int r = 1000; r <= 1199; r++) {
        if (s->animScratch[10 * r] == 2) late = s->animScratch[10 * r + 8];  // spawned on frame 40
    }
    EXPECT_GE(early, 8);
    EXPECT_LE(early, 16);
    EXPECT_GE(late, 48);
}

}  // namespace
