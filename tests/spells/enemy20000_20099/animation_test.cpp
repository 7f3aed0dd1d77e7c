// The animation protocol of every enemy skill 20000-20099: the frames of the
// hit and the end, the release of the assets, the shake left at rest, and
// bad input (no target, an empty caster slot) that must not crash.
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
    {20000, 80, 36}, {20001, 66, 25}, {20002, 64, 26}, {20003, 50, 20}, {20004, 70, 26},
    {20005, 70, 30}, {20006, 80, 50}, {20007, 80, 55}, {20008, 78, 34}, {20009, 60, 25},
    {20010, 70, 26}, {20011, 70, 30}, {20012, 70, 26}, {20013, 70, 30}, {20014, 70, 26},
    {20015, 70, 30}, {20016, 70, 26}, {20017, 70, 30}, {20018, 70, 26}, {20019, 70, 30},
    {20020, 70, 26}, {20021, 70, 30}, {20022, 70, 26}, {20023, 70, 30}, {20024, 70, 26},
    {20025, 70, 30}, {20026, 60, 30}, {20027, 60, 20}, {20028, 66, 32}, {20029, 70, 30},
    {20030, 64, 26}, {20031, 78, 34}, {20032, 120, 60}, {20033, 80, 50}, {20034, 85, 40},
    {20035, 90, 50}, {20036, 78, 34}, {20037, 60, 30}, {20038, 60, 30}, {20039, 64, 24},
    {20040, 60, 25}, {20041, 78, 34}, {20042, 60, 25}, {20043, 66, 36}, {20044, 64, 26},
    {20045, 70, 30}, {20046, 60, 24}, {20047, 60, 30}, {20048, 60, 30}, {20049, 58, 16},
    {20050, 65, 25}, {20051, 64, 18}, {20052, 75, 30}, {20053, 120, 60}, {20054, 65, 25},
    {20055, 110, 50}, {20056, 70, 30}, {20057, 60, 20}, {20058, 60, 30}, {20059, 60, 30},
    {20060, 50, 25}, {20061, 60, 30}, {20062, 80, 50}, {20063, 60, 30}, {20064, 60, 30},
    {20065, 60, 30}, {20066, 60, 30}, {20067, 60, 30}, {20068, 78, 34}, {20069, 78, 34},
    {20070, 78, 34}, {20071, 80, 40}, {20072, 50, 15}, {20073, 50, 15}, {20074, 70, 30},
    {20075, 70, 15}, {20076, 60, 30}, {20077, 80, 40}, {20078, 60, 20}, {20079, 70, 30},
    {20080, 70, 30}, {20081, 70, 30}, {20082, 50, 20}, {20083, 60, 30}, {20084, 60, 30},
    {20085, 100, 40}, {20086, 60, 24}, {20087, 90, 60}, {20088, 70, 30}, {20089, 60, 30},
    {20090, 60, 20}, {20091, 60, 30}, {20092, 60, 30}, {20093, 58, 16}, {20094, 50, 20},
    {20095, 60, 30}, {20096, 88, 50}, {20097, 60, 24}, {20098, 60, 30}, {20099, 90, 50},
};
// clang-format on

class EnemySkillAnimation : public SpellSetTest {
protected:
    void SetUp() override { StartBattle({12, 13}); }
    // Every body run frame by frame past its end, with every result checked.
    void RunEveryBody(Cast cast) {
        PlayRules rules = EndsAndReleases({cast});
        rules.resetBlend = true;
        ExpectEveryBodyPlays(h, kTimings, rules);
    }
};

TEST_F(EnemySkillAnimation, EveryIdHitsAndEndsOnItsFrames) {
    ASSERT_EQ(sizeof(kTimings) / sizeof(kTimings[0]), 100u);
    RunEveryBody({13, 0});  // an enemy at the party's first member
}

TEST_F(EnemySkillAnimation, NoTargetAndNoCasterDoNotCrash) {
    RunEveryBody({-1, -1});  // no caster, and a pick that found nobody
}

TEST_F(EnemySkillAnimation, AFirstCallPastTheEndOnlyReleases) {
    for (const Timing& t : kTimings) {
        SCOPED_TRACE(t.id);
        CSpell* s = h.Build(t.id, 13, 0);
        EXPECT_EQ(s->Animate(t.length), ANIM_DONE);
        EXPECT_EQ(s->animLength, t.length);
    }
}

// The assets come on the body's load frame: nothing before it, and the
// pictures and sounds it names after it.
TEST_F(EnemySkillAnimation, AssetsLoadOnTheBodysFrame) {
    struct Case {
        int id, loadFrame, pictures, sounds;
    } cases[] = {
        {20000, 1, 4, 1}, {20007, 0, 0, 1}, {20009, 1, 3, 2}, {20014, 0, 5, 1}, {20004, 1, 5, 1},
        {20027, 0, 3, 1}, {20050, 0, 4, 1}, {20057, 1, 8, 1}, {20086, 0, 5, 1}, {20096, 1, 3, 2},
        {20097, 1, 6, 1}, {20090, 1, 4, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        CSpell* s = h.Build(c.id, 13, 0);
        auto count = [&](const int32_t* handles) {
            int n = 0;
            for (int k = 0; k < SPELL_HANDLE_COUNT; k++) n += handles[k] != 0;
            return n;
        };
        for (int f = 0; f <= c.loadFrame; f++) {
            if (f == c.loadFrame) {
                EXPECT_EQ(count(s->imageHandles), 0);
                EXPECT_EQ(count(s->soundHandles), 0);
            }
            s->Animate(f);
        }
        EXPECT_EQ(count(s->imageHandles), c.pictures);
        EXPECT_EQ(count(s->soundHandles), c.sounds);
        for (int k = 0; k < SPELL_HANDLE_COUNT; k++) EXPECT_NE(s->imageHandles[k], -1) << "picture " << k;
    }
}

// Whole actions through the battle, queued, animated, landed and over, for
// the skills whose hooks change the battle's units and gauges.
TEST_F(EnemySkillAnimation, TheBattlePlaysTheHookedSkillsToTheirEnd) {
    for (int id : {20006, 20007, 20034, 20046, 20081, 20087, 20088, 20091}) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(h.Play(id, 13, 0, 1, 400));
        ASSERT_NE(h.Unit(13), nullptr);
    }
    EXPECT_EQ(h.Unit(13)->hp, 1) << "the detonation left its caster at 1 HP";
}

// What a body is known to draw: the flashes that draw white boxes alone
// (20007 loads no picture, 20087 loads one it never draws).
const std::set<int> kDrawsOnlyFlashes = {20007, 20087};

// Every body, frame by frame to past its end: each load finds its file, its
// pictures are drawn before its end and nothing is drawn from the end on.
TEST_F(EnemySkillAnimation, EveryBodyDrawsItsPicturesBeforeItsEnd) {
    PlayRules rules = DrawsBeforeTheEnd({13, 0});
    rules.loads = PlayRules::NO_LOAD_CHECK;
    rules.drawsOnlyFlashes = kDrawsOnlyFlashes;
    rules.resetBlend = true;
    rules.before = [this] { h.system->shakeAmplitude = 0; };
    ExpectEveryBodyPlays(h, kTimings, rules);
}

}  // namespace
