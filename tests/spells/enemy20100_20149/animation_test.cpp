// The animations of the enemy skills 20100-20149: hit and end on their
// frames, every load found and released once, pictures drawn before the end
// and nothing after, and probes of the bodies' own numbers.
#include <gtest/gtest.h>

#include <algorithm>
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
    {20100, 60, 20}, {20101, 90, 60}, {20102, 90, 50}, {20103, 60, 30}, {20104, 80, 40},
    {20105, 60, 24}, {20106, 80, 30}, {20107, 90, 45}, {20108, 75, 40}, {20109, 70, 30},
    {20110, 80, 30}, {20111, 60, 30}, {20112, 90, 54}, {20113, 90, 54}, {20115, 148, 100},
    {20116, 90, 45}, {20117, 60, 30}, {20118, 120, 90}, {20119, 120, 90}, {20120, 80, 55},
    {20121, 80, 45}, {20122, 100, 60}, {20123, 90, 60}, {20124, 130, 90}, {20125, 75, 40},
    {20126, 80, 55}, {20127, 60, 20}, {20128, 80, 55}, {20129, 80, 55}, {20130, 66, 25},
    {20131, 66, 36}, {20132, 70, 30}, {20133, 70, 30}, {20134, 90, 30}, {20135, 80, 55},
    {20136, 60, 30}, {20137, 60, 30}, {20138, 50, 20}, {20139, 50, 20}, {20140, 70, 30},
    {20141, 60, 24}, {20142, 80, 55}, {20143, 120, 90}, {20144, 70, 30}, {20145, 90, 60},
    {20146, 80, 40}, {20147, 50, 20}, {20148, 70, 30}, {20149, 70, 30},
};
// clang-format on

// Bodies that draw white boxes and no picture: the summons flash (no
// picture) and the white-outs of the banishment and the third form (their
// picture is loaded, never drawn).
const std::set<int> kDrawsOnlyFlashes = {20120, 20123, 20126, 20128, 20129, 20135, 20142, 20145};
// The blood drinking darkens the screen and draws nothing else.
const std::set<int> kDrawsOnlyTheDarkening = {20136};

class Enemy20100Animation : public SpellSetTest {
protected:
    void SetUp() override { StartBattle({12, 13}); }
};

TEST_F(Enemy20100Animation, EveryBodyHitsEndsAndReleasesOnItsFrames) {
    ASSERT_EQ(sizeof(kTimings) / sizeof(kTimings[0]), 49u);
    ExpectEveryBodyPlays(h, kTimings, EndsAndReleases({{13, 0}, {-1, -1}}));
}

TEST_F(Enemy20100Animation, EveryBodyDrawsItsPicturesBeforeItsEnd) {
    // Every body loads its sound.
    PlayRules rules = DrawsBeforeTheEnd({13, 0});
    rules.drawsOnlyFlashes = kDrawsOnlyFlashes;
    rules.drawsNoPicture = kDrawsOnlyTheDarkening;
    ExpectEveryBodyPlays(h, kTimings, rules);
}

// The shake of the bodies that shake, on the frames their numbers give.
TEST_F(Enemy20100Animation, TheShakeFollowsTheBodysFrames) {
    struct Case {
        int id, frame, amplitude;
    } cases[] = {
        {20102, 30, 10}, {20102, 60, 24}, {20102, 83, 1}, {20102, 84, 0}, {20105, 0, 16},
        {20105, 49, 0},  {20106, 29, 0},  {20106, 30, 20}, {20107, 49, 10}, {20107, 50, 0},
        {20111, 10, 20}, {20112, 47, 1},  {20122, 29, 0},  {20122, 30, 20}, {20125, 36, 20},
        {20127, 10, 50}, {20132, 19, 19}, {20132, 23, 19}, {20132, 65, 0},  {20134, 25, 25},
        {20141, 7, 0},   {20141, 8, 10},  {20148, 49, 18}, {20149, 10, 30}, {20149, 9, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " frame " << c.frame);
        CSpell* s = h.Build(c.id, 13, 0);
        for (int f = 0; f <= c.frame; f++) s->Animate(f);
        EXPECT_EQ(h.system->shakeAmplitude, c.amplitude);
    }
}

// Group sizes and spawn frames the bodies' numbers fix.
TEST_F(Enemy20100Animation, TheGroupsSpawnWhatTheirNumbersGive) {
    auto live = [](CSpell* s, int first, int last, int words = 10) {
        int n = 0;
        for (int r = first; r <= last; r++) n += s->animScratch[(long)words * r] > 0;
        return n;
    };
    {
        SCOPED_TRACE("the demon palm starts bursts in records 0-3 only");
        CSpell* s = h.Build(20141, 13, 0);
        for (int f = 0; f < 60; f++) {
            s->Animate(f);
            for (int k = 4; k < 20; k++) ASSERT_EQ(s->animScratch[3 * k], 0) << "burst " << k;
        }
        EXPECT_GT(s->animScratch[0], 0);
        EXPECT_GT(s->animScratch[9], 0);
    }
    {
        SCOPED_TRACE("the great blade spawns on frame 10 alone");
        CSpell* s = h.Build(20149, 13, 0);
        test_support::DrawCallRecord record;
        for (int f = 0; f < 10; f++) s->Animate(f);
        EXPECT_EQ(record.LoadedPictureDraws(), 0) << "only the darkening before frame 10";
        EXPECT_EQ(live(s, 1200, 1499), 0);
        s->Animate(10);
        EXPECT_EQ(live(s, 1200, 1499), 80);
        EXPECT_EQ(live(s, 2000, 2099, 20), 50);
        EXPECT_EQ(live(s, 1000, 1199), 61);
        s->Animate(11);
        EXPECT_EQ(live(s, 1200, 1499), 80) << "no spawn after frame 10; sparks never die";
    }
    {
        SCOPED_TRACE("the great scythe makes 11 heads");
        CSpell* s = h.Build(20148, 13, 0);
        int heads = 0;
        for (int f = 0; f <= 30; f++) {
            const int before = live(s, 0, 99);
            s->Animate(f);
            if (f % 3 == 0) heads++;
            EXPECT_LE(live(s, 0, 99), before + 1);
        }
        EXPECT_EQ(heads, 11);
    }
    {
        SCOPED_TRACE("the falling stars clear every record on frame 30");
        CSpell* s = h.Build(20122, 13, 0);
        for (int f = 0; f < 30; f++) s->Animate(f);
        EXPECT_EQ(live(s, 0, 999), 600) << "twenty comet sparks a frame, none dying";
        s->Animate(30);
        EXPECT_EQ(live(s, 0, 99), 1) << "the first pillar";
        EXPECT_EQ(live(s, 200, 999), 0) << "the comet sparks are gone";
        EXPECT_EQ(s->animScratch[99990], 400) << "the point stays";
    }
    {
        SCOPED_TRACE("the torrent never drops a flare");
        CSpell* s = h.Build(20132, 13, 0);
        for (int f = 0; f <= 40; f++) s->Animate(f);
        EXPECT_EQ(live(s, 1000, 1999), 700);
        EXPECT_EQ(live(s, 2000, 2099), 20);
        EXPECT_EQ(live(s, 0, 99), 20);
    }
    {
        SCOPED_TRACE("the shining arrows spawn 32 shards and 600 motes on frame 25");
        CSpell* s = h.Build(20134, 13, 0);
        for (int f = 0; f < 25; f++) s->Animate(f);
        EXPECT_EQ(live(s, 100, 999, 20), 0);
        s->Animate(25);
        EXPECT_EQ(live(s, 0, 99), 32);
        EXPECT_EQ(live(s, 100, 999, 20), 600);
    }
    {
        SCOPED_TRACE("the secret sword frees darts that have shrunk away");
        CSpell* s = h.Build(20121, 13, 0);
        for (int f = 0; f < 60; f++) s->Animate(f);
        EXPECT_LT(live(s, 400, 999), 180);
    }
}

// The half-moon slash copies the screen once, on frame 10, into its two
// off-screen images, and releases them with its pictures.
TEST_F(Enemy20100Animation, TheHalfMoonSlashCopiesTheScreenOnce) {
    CSpell* s = h.Build(20103, 13, 0);
    s->Animate(0);
    EXPECT_GT(s->imageHandles[0], 0);
    EXPECT_GT(s->imageHandles[1], 0);
    test_support::DrawCallRecord record;
    for (int f = 1; f < 60; f++) {
        record.Clear();
        s->Animate(f);
        if (f >= 10) {
            EXPECT_FALSE(record.OfPicture(s->imageHandles[0]).empty()) << f;
            EXPECT_FALSE(record.OfPicture(s->imageHandles[1]).empty()) << f;
        }
    }
    s->Animate(60);
    EXPECT_EQ(s->imageHandles[0], 0);
    EXPECT_EQ(s->imageHandles[1], 0);
}

// The guarding light narrows its beam from scale 2 on frame 1.
TEST_F(Enemy20100Animation, TheGuardingLightNarrowsItsBeam) {
    CSpell* s = h.Build(20130, 13, 0);
    s->Animate(0);
    EXPECT_EQ(s->animScratch[99999], 0);
    s->Animate(1);
    EXPECT_EQ(s->animScratch[99999], 1818);
    s->Animate(2);
    EXPECT_EQ(s->animScratch[99999], 1652);
}

// The blue shining light's glow is drawn at 0.8 times the frame, so it grows
// over the screen (20227 runs the same body).
TEST_F(Enemy20100Animation, TheBlueGlowGrowsWithTheFrame) {
    for (int id : {20139, 20227}) {
        SCOPED_TRACE(id);
        CSpell* s = h.Build(id, 13, 0);
        StartDrawRecord();
        for (int f = 0; f <= 10; f++) {
            s->Animate(f);
            NextDrawRecordFrame();
        }
        StopDrawRecord();
        auto width = [&](int frame) {
            DrawQuery q;
            q.handle = s->imageHandles[1];
            q.frame = frame;
            const std::vector<::DrawCall> calls = FindDrawCalls(q);
            return calls.empty() ? -1 : calls.front().x2 - calls.front().x1;
        };
        const int one = width(2) / 2;
        ASSERT_GT(one, 0);
        EXPECT_NEAR(width(10), 10 * one, 10);
        EXPECT_NEAR(width(5), 5 * one, 5);
    }
}

// The banishment gives the caster its second picture on frame 60.
TEST_F(Enemy20100Animation, TheBanishmentChangesTheCastersPictureOnFrame60) {
    CSpell* s = h.Build(20123, 13, 13);
    const int before = h.Unit(13)->picture;
    for (int f = 0; f < 60; f++) s->Animate(f);
    EXPECT_EQ(h.Unit(13)->picture, before);
    EXPECT_EQ(s->Animate(60), ANIM_HIT);
    EXPECT_GT(h.Unit(13)->picture, 0) << "the second form's picture is in the archive";
    EXPECT_NE(h.Unit(13)->picture, before);
}

}  // namespace
