// The animation protocol of the basic actions: the frames on which they
// report the hit and the end, their assets, the sparks and the shake of the
// strike, and the single hit handling of the battle.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "platform/platform.h"
#include "tests/support/spells/spell_harness.h"
#include "spells/basic/basic_actions.h"

namespace {

// Sets up a started battle for each test, with one member and one enemy that the Build and Play
// calls address as 0 and 13.
class Animation : public ::testing::Test {
protected:
    SpellHarness h;
    void SetUp() override {
        h.AddMember(1, 0);
        h.Start();
        h.AddEnemy(13);
    }
};

TEST_F(Animation, FramesOfHitAndEnd) {
    struct Case {
        int id, actor, hit, length, images, sounds;
    } cases[] = {
        {10000, 0, 25, 60, 3, 1}, {10001, 0, 25, 60, 3, 1}, {10010, 0, 25, 60, 3, 1},
        {10011, 0, 25, 60, 3, 1}, {10012, 0, 40, 60, 0, 0}, {10013, 0, 25, 60, 3, 1},
        {10020, 0, 70, 80, 0, 0}, {10021, 0, 70, 80, 0, 0}, {10050, 0, 10, 30, 0, 0},
        {10060, 0, 30, 60, 1, 1}, {10070, 0, 60, 70, 0, 1}, {10071, 13, 30, 60, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        CSpell* s = h.Build(c.id, c.actor, 13);
        ASSERT_NE(s, nullptr);
        // Both fields hold the placeholder 10000 until the first Animate call, which must already
        // fill in the real values on frame 0.
        EXPECT_EQ(s->animLength, 10000);
        EXPECT_EQ(s->hitFrame, 10000);
        std::set<int> loaded;
        StartDrawRecord();
        for (int f = 0; f < c.length + 5; f++) {
            // The end takes precedence over the hit, and the hit result persists. Action 10000
            // runs on frames 0 to 24, reports the hit on 25 to 59 and is done on 60 to 64; the
            // five extra frames check that it stays done.
            const int expected = f >= c.length ? ANIM_DONE : f >= c.hit ? ANIM_HIT : ANIM_RUNNING;
            ASSERT_EQ(s->Animate(f), expected) << "frame " << f;
            NextDrawRecordFrame();
            // The handles are back at zero once the animation is done, so they are collected on
            // the way for the drawing check below.
            for (int k = 0; k < SPELL_HANDLE_COUNT; k++)
                if (s->imageHandles[k] > 0) loaded.insert(s->imageHandles[k]);
            EXPECT_EQ(s->animLength, c.length);
            EXPECT_EQ(s->hitFrame, c.hit);
            // Counted on frame 1 because frame 0 is not yet a loading frame, as the next test
            // checks for action 10001.
            if (f == 1) {
                int images = 0, sounds = 0;
                for (int k = 0; k < SPELL_HANDLE_COUNT; k++) {
                    images += s->imageHandles[k] > 0;
                    sounds += s->soundHandles[k] > 0;
                }
                EXPECT_EQ(images, c.images);
                EXPECT_EQ(sounds, c.sounds);
            }
            if (f >= c.length) {
                for (int k = 0; k < SPELL_HANDLE_COUNT; k++) EXPECT_EQ(s->imageHandles[k] | s->soundHandles[k], 0);
            }
        }
        StopDrawRecord();
        // Every picture it loads is drawn, before its end.
        for (int handle : loaded) {
            const std::vector<int> frames = FramesDrawing(handle);
            ASSERT_FALSE(frames.empty()) << "picture " << handle << " is never drawn";
            EXPECT_LT(frames.back(), c.length) << "picture " << handle;
        }
        // Animate can change the battle state, as the escape action does on its hit frame, so the
        // next case starts from a known one.
        h.battle->state = BATTLE_TURN_FLOW;
    }
}

TEST_F(Animation, NothingIsLoadedOnFrameZero) {
    CSpell* s = h.Build(10001, 0, 13);
    s->Animate(0);
    for (int k = 0; k < SPELL_HANDLE_COUNT; k++) EXPECT_EQ(s->imageHandles[k] | s->soundHandles[k], 0);
}

TEST_F(Animation, StrikeSparksAreBornOnFrameTwentyAndFly) {
    CSpell* s = h.Build(10000, 0, 14);
    SeedRandom(99);
    s->Animate(20);
    // Seeding again with the same number lets the loop below replay the random draws of the burst.
    // This works only while both sides make the same seven draws per spark in the same order.
    SeedRandom(99);
    const int tx = 650, ty = 380;
    for (int k = 0; k < 30; k++) {
        SCOPED_TRACE(k);
        // Positions are kept in hundredths, hence the factor 100, so slow sparks can move by
        // fractions of a unit.
        const int x = (tx + 20 - RandomInt(40)) * 100;
        const int y = (ty + 20 - RandomInt(40)) * 100;
        const int dir = RandomInt(359);
        const int speed = RandomInt(2000) + 640;
        const int scale = RandomInt(25) + 5;
        const int rot = RandomInt(359);
        const int alpha = RandomInt(200) + 300;
        const int32_t* r = &s->animScratch[10 * k];
        EXPECT_EQ(r[0], 2);  // born, then drawn once
        // The burst frame also advances each new spark once, so the expected values include one
        // step: position moved by the speed, speed cut to 100/116 and alpha lowered by 15.
        EXPECT_EQ(r[1], x + (int32_t)(speed * std::cos(dir * 0.01745329)));
        EXPECT_EQ(r[2], y + (int32_t)(speed * std::sin(dir * 0.01745329)));
        EXPECT_EQ(r[3], dir);
        EXPECT_EQ(r[4], speed * 100 / 116);
        EXPECT_EQ(r[5], scale);
        EXPECT_EQ(r[6], rot);
        EXPECT_EQ(r[7], alpha - 15);
    }
    EXPECT_EQ(s->animScratch[300], 0);  // record 30 stays free
    // A second burst finds the next free records.
    s->Animate(20);
    // The first word starts at 1 and grows by one per frame. Records 30 to 59 are new and stand at
    // 2, while the first burst, records 0 to 29, has reached 3.
    EXPECT_EQ(s->animScratch[10 * 59], 1 + 1);
    EXPECT_EQ(s->animScratch[10 * 29], 3);
    EXPECT_EQ(s->animScratch[10 * 60], 0);
}

TEST_F(Animation, SparkSlowsDownEachFrame) {
    CSpell* s = h.Build(10000, 0, 13);
    // Points into the spell's own scratch memory, so the checks after Animate read the updated
    // record.
    int32_t* r = s->animScratch.Words();
    r[0] = 1;
    r[1] = 10000;
    r[2] = 20000;
    r[3] = 0;  // to the right
    r[4] = 640;
    r[7] = 300;
    // Frame 21 lies after the burst, so only the hand-made spark moves: x becomes 10000 + 640, and
    // the speed 640 * 100 / 116 is cut to the whole number 551.
    s->Animate(21);
    EXPECT_EQ(r[1], 10640);
    EXPECT_EQ(r[2], 20000);
    EXPECT_EQ(r[4], 551);
    EXPECT_EQ(r[7], 285);
    // Past the animation's end the records stay as they are.
    s->Animate(60);
    EXPECT_EQ(r[1], 10640);
}

TEST_F(Animation, StrikeShakesTheScreenAfterTheBurst) {
    CSpell* s = h.Build(10000, 0, 13);
    // From frame 20 to 39 the values fit (40 - frame) / 2 in whole numbers: frame 25 gives 7 and
    // frame 39 gives 0.
    struct Case {
        int frame, amplitude;
    } cases[] = {{19, 0}, {20, 10}, {25, 7}, {38, 1}, {39, 0}, {45, 0}, {59, 0}};
    for (const Case& c : cases) {
        // The planted 99 shows that Animate writes the amplitude on every tested frame, even where
        // it is 0.
        h.system->shakeAmplitude = 99;
        s->Animate(c.frame);
        EXPECT_EQ(h.system->shakeAmplitude, c.amplitude) << c.frame;
    }
}

TEST_F(Animation, EscapeEndsTheActionPlayOnItsHitFrame) {
    CSpell* s = h.Build(10070, 0, 0);
    h.battle->state = BATTLE_ACTION_PLAY;
    for (int f = 0; f < 60; f++) s->Animate(f);
    EXPECT_EQ(h.battle->state, BATTLE_ACTION_PLAY);
    // Animate is called directly here, so the timer is set by hand to a nonzero value; otherwise
    // the reset to 0 could not be seen.
    h.system->sceneTimer = 60;
    EXPECT_EQ(s->Animate(60), ANIM_HIT);
    EXPECT_EQ(h.battle->state, BATTLE_ESCAPED);
    EXPECT_EQ(h.system->sceneTimer, 0);
}

// An attack that counts its hit handling and records the frame it ran on.
int gHits = 0;
// The value -1 means that no hit has been handled, which no real frame number can be confused
// with.
int gHitFrame = -1;
// The length and hit frame are globals because the battle creates the spell through a plain
// factory function, which has no parameter for them.
int gLength = 60;
int gHit = 25;
class CountingAttack : public CSpell {
public:
    CountingAttack(int id, int level, CBattle* b) {
        BuildBasicAction(*this, 10000, level, b);
    }
    int Animate(int frame) override {
        // This branch returns before Anim_10000 is reached, so it has to release the assets
        // itself. It also means that a hit frame at or past gLength yields ANIM_DONE without any
        // ANIM_HIT before it.
        if (frame >= gLength) {
            animLength = gLength;
            hitFrame = gHit;
            ReleaseAssets();
            return ANIM_DONE;
        }
        const StrikeAssets& a = STRIKE_PHYSICAL;
        int r = Anim_10000(frame, a.picture0, a.picture1, a.picture2, a.sound);
        // Assigned after Anim_10000 so that the case's own numbers are the ones left in the
        // fields.
        animLength = gLength;
        hitFrame = gHit;
        return r == ANIM_DONE ? r : (frame >= gHit ? ANIM_HIT : ANIM_RUNNING);
    }
    void OnHit() override {
        gHits++;
        gHitFrame = system->sceneTimer;
    }
};
CSpell* MakeCounting(int id, int level, CBattle* b) { return id == 10000 ? new CountingAttack(id, level, b) : nullptr; }

TEST_F(Animation, BattleRunsTheHitOnceOnTheFrameAfterTheFirstHitResult) {
    struct Case {
        int length, hit, expectedFrame;
    } cases[] = {{60, 25, 26}, {30, 30, 31}, {30, 45, 31}};
    for (const Case& c : cases) {
        gHits = 0;
        gHitFrame = -1;
        gLength = c.length;
        gHit = c.hit;
        CBattle::spellFactoryOverride = MakeCounting;
        ASSERT_TRUE(h.Play(10000, 0, 13));
        CBattle::spellFactoryOverride = nullptr;
        EXPECT_EQ(gHits, 1);
        EXPECT_EQ(gHitFrame, c.expectedFrame) << c.length << " " << c.hit;
    }
}

TEST_F(Animation, RealAttackLandsOnceAndDamagesTheTarget) {
    const int64_t before = h.Unit(13)->hp;
    ASSERT_TRUE(h.Play(10000, 0, 13));
    EXPECT_LT(h.Unit(13)->hp, before);
    EXPECT_EQ(h.battle->actionGauge[0], 7000);
    // The spell is still read through currentSpell after the play, so it has to outlive the action
    // with its handles already cleared.
    for (int k = 0; k < SPELL_HANDLE_COUNT; k++) {
        EXPECT_EQ(h.battle->currentSpell->imageHandles[k] | h.battle->currentSpell->soundHandles[k], 0);
    }
}

}  // namespace
