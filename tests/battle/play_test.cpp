// The action in play: the hit on the frame after the animation reports it,
// the HP changes, the marks of the fallen and the effects of the hit.
#include <gtest/gtest.h>

#include "battle_harness.h"
#include "platform/platform.h"

namespace {

// Checks what an action does between being taken from the queue and the end of its turn, with two
// members in slots 0 and 1 against one enemy in slot 12. The first test lets frames run from the
// queue onward. The others set the actor, the target and, where needed, the animation result and
// hit phase by hand, then call the battle's own step directly. That works only if all of these are
// set before the call, since each step reads them from the battle object.
class ActionPlay : public ::testing::Test {
protected:
    BattleHarness h;
    CBattle& b() { return *h.battle; }
    void SetUp() override {
        for (int n = 1; n <= 2; n++) {
            h.MakeCharacter(n, 1000, 100, 0, 100);
            h.Place(n, n - 1);
        }
        h.Start();
        h.AddEnemy(12, 101, 1000, 100, 0, 1);
        b().state = BATTLE_TURN_FLOW;
    }
};

TEST_F(ActionPlay, HitOnTheFrameAfterTheAnimationReportsIt) {
    b().QueueAction(TEST_SPELL_ATTACK, 0, 12, 1);
    h.Frame();  // taken: the animation sees frame 0 on this frame
    ASSERT_EQ(b().state, BATTLE_ACTION_PLAY);
    CSpell* sp = b().currentSpell;
    int frames = 0;
    // The limit of 200 frames turns an animation that never ends into a failed check instead of a
    // test that hangs.
    while (b().state == BATTLE_ACTION_PLAY && frames < 200) {
        h.Frame();
        frames++;
    }
    EXPECT_EQ(sp->animScratch[0], 1);   // once
    EXPECT_EQ(sp->animScratch[1], 11);  // hit frame 10, applied on frame 11
    EXPECT_EQ(b().units[12]->hp, 900);
    // The damage numbers show for 60 frames after the hit.
    EXPECT_EQ(frames, 11 + 61);
    EXPECT_EQ(b().state, BATTLE_AFTER_ACTION);
    EXPECT_EQ(b().actionGauge[0], 5000);
    h.Frame();  // the after-action step lasts one frame
    EXPECT_EQ(b().state, BATTLE_TURN_FLOW);
}

TEST_F(ActionPlay, HpChanges) {
    struct Case {
        int64_t hp, maxHp, pending;
        bool overheal;
        int64_t after;
        int died;
    } cases[] = {
        {300, 1000, 500, false, 0, 1},
        {300, 400, -500, false, 400, 0},
        {300, 400, -500, true, 800, 0},
        {500, 400, -100, true, 500, 0},  // above the maximum gains nothing
        {1, 1000, 0, false, 1, 0},
    };
    for (const Case& c : cases) {
        // Skills stay with the character from row to row, so they are wiped before each one;
        // otherwise the overheal skill would leak into the last row.
        for (auto& s : h.party->characters[1]->skills) s = {0, 0};
        if (c.overheal) h.Learn(1, 297, 1);
        b().actorSlot = 0;
        CUnit* t = b().units[12];
        t->hp = c.hp;
        t->stats[STAT_MAX_HP] = c.maxHp;
        for (int64_t& p : b().pendingHp) p = 0;
        for (int& d : b().justDied) d = 0;
        b().pendingHp[12] = c.pending;
        b().ApplyHpChanges();
        b().MarkDead();
        EXPECT_EQ(t->hp, c.after) << c.hp << " " << c.pending;
        EXPECT_EQ(b().justDied[12], c.died);
    }
    // Instant death marks the unit whatever its HP.
    b().stateChanges[12][STATE_DEATH] = 100;
    b().units[12]->hp = 700;
    // With no HP change pending, the mark can come only from the death state. The unit keeps its
    // 700 HP, so HP above 0 does not prove that a unit is alive.
    b().pendingHp[12] = 0;
    b().ApplyHpChanges();
    EXPECT_EQ(b().justDied[12], 1);
    EXPECT_EQ(b().units[12]->hp, 700);
}

TEST_F(ActionPlay, MpCostAtTheHit) {
    struct Case {
        int cost;
        int64_t mp;
        int64_t after;
    } cases[] = {{10, 50, 40}, {10, 5, 0}, {-5, 98, 100}, {-5, 50, 55}};
    for (const Case& c : cases) {
        b().actorSlot = 0;
        b().targetSlot = 12;
        b().CreateSpell(TEST_SPELL_ATTACK, 1, h.battle.get());
        b().currentSpell->cost = c.cost;
        // With no target flagged, the hit strikes nobody and only its cost shows.
        for (int& f : b().targetFlags) f = 0;
        b().units[0]->mp = c.mp;
        b().animResult = ANIM_HIT;
        b().hitPhase = PHASE_BEFORE_HIT;
        b().state = BATTLE_ACTION_PLAY;
        b().UpdateActionPlay();
        EXPECT_EQ(b().units[0]->mp, c.after) << c.cost << " " << c.mp;
        EXPECT_EQ(b().hitPhase, PHASE_NUMBERS);
    }
}

TEST_F(ActionPlay, GaugeAfterTheAction) {
    b().actorSlot = 0;
    b().targetSlot = 12;
    b().actionGauge[0] = 10000;
    b().CreateSpell(TEST_SPELL_ATTACK, 1, h.battle.get());
    b().currentSpell->gaugeAfterAction = -1;
    b().animResult = ANIM_HIT;
    b().hitPhase = PHASE_BEFORE_HIT;
    // The next number is looked up in advance and the seed set again, so a single draw inside
    // UpdateActionPlay would shift the comparison below.
    SeedRandom(5);
    int next = RandomInt(1000000);
    SeedRandom(5);
    b().UpdateActionPlay();
    EXPECT_EQ(b().actionGauge[0], 10000);
    EXPECT_EQ(RandomInt(1000000), next);  // no draw for a gauge left alone
    b().CreateSpell(TEST_SPELL_ATTACK, 1, h.battle.get());
    b().currentSpell->gaugeAfterAction = 2500;
    // The first call moved the phase past the hit, so it is set back, or the second call would not
    // apply the new gauge value.
    b().hitPhase = PHASE_BEFORE_HIT;
    b().UpdateActionPlay();
    EXPECT_EQ(b().actionGauge[0], 2500);
}

TEST_F(ActionPlay, DodgePassivesOfTheTarget) {
    h.Learn(1, 361, 1);
    h.Learn(1, 407, 1);
    b().units[12]->stats[STAT_ACC] = 0;  // always misses
    b().actorSlot = 12;
    b().targetSlot = 0;
    b().actionGauge[0] = 1000;
    b().CreateSpell(TEST_SPELL_ATTACK, 1, h.battle.get());
    for (int i = 0; i < 12; i++) b().RollHits();
    EXPECT_EQ(b().targetFlags[0], -1);
    // Each of the twelve dodges adds 3000, giving 37000: the gauge is not cut off at the ready
    // mark here. State 74 stands at 10 after the same twelve dodges.
    EXPECT_EQ(b().actionGauge[0], 1000 + 12 * 3000);
    EXPECT_EQ(b().units[0]->stateValues[74].value, 10);
}

}  // namespace
