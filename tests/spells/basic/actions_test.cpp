// The twelve basic actions: their numbers, their level rule and class
// steps, and what each one's hit does in a driven battle.
#include <gtest/gtest.h>

#include "platform/platform.h"
#include "tests/support/spells/spell_harness.h"

namespace {

// Checks actions 10000 to 10071 in two ways. h.Build makes an action so that its numbers can be
// read without running it, while h.Play runs one through the battle so that a test can read what
// the hit left in units, gauges and battle state. SetUp puts characters 1 and 2 in slots 0 and 1,
// starts the battle, and only then adds the enemy in slot 13. Learn, Me and State refer to
// character 1 in slot 0, the usual caster. Skills and states must be set before the Build or Play
// that should see them, and they carry over between plays within one test.
class BasicActions : public ::testing::Test {
protected:
    SpellHarness h;
    CCharacter* c = nullptr;
    void SetUp() override {
        c = h.AddMember(1, 0);
        h.AddMember(2, 1);
        h.Start();
        h.AddEnemy(13);
        h.battle->actorSlot = 0;
        h.battle->targetSlot = 13;
    }
    void Learn(int skill, int level = 1) { h.Learn(1, skill, level); }
    CUnit* Me() { return h.Unit(0); }
    // Returns a reference, so the same call both prepares a state and reads it back after a hit.
    int32_t& State(int k) { return Me()->stateValues[k].value; }
};

TEST_F(BasicActions, NumbersOfEachAction) {
    // Feeds the cost of 10060, which is minus twice this value: 3 gives the -6 in the table, a
    // gain rather than a price.
    Me()->reserveMpRegen = 3;
    struct Case {
        int id, target, element, atk, mag, defShare, mndShare, power, hit, gauge, cost;
    } cases[] = {
        {10000, TARGET_ONE_OPPONENT, ELEMENT_PHYSICAL, 100, 0, 50, 0, 100, 0, 7000, 0},
        {10001, TARGET_ONE_OPPONENT, ELEMENT_MYSTIC, 0, 100, 0, 50, 100, 0, 7000, 0},
        {10010, TARGET_ONE_OPPONENT, ELEMENT_PHYSICAL, 100, 0, 50, 0, 100, 0, -1, 0},
        {10011, TARGET_ONE_OPPONENT, ELEMENT_MYSTIC, 0, 125, 0, 50, 125, 0, -1, 0},
        {10012, TARGET_ONE_OPPONENT, ELEMENT_NATURE, 100, 0, 50, 0, 100, 0, -1, 0},
        {10013, TARGET_ONE_OPPONENT, ELEMENT_PHYSICAL, 200, 0, 50, 0, 150, 0, -1, 0},
        {10020, TARGET_ALL_OPPONENTS, ELEMENT_SPIRIT, 120, 0, 50, 0, 120, 0, -1, 0},
        {10021, TARGET_ALL_OPPONENTS, ELEMENT_SPIRIT, 200, 0, 50, 0, 200, 0, -1, 0},
        {10050, TARGET_ONE_OPPONENT, ELEMENT_PHYSICAL, -10, -10, 0, 0, 100, 10000, 5000, 0},
        {10060, TARGET_ONE_OPPONENT, ELEMENT_PHYSICAL, 0, 0, 0, 0, 0, 1000000, 5000, -6},
        {10070, TARGET_ONE_OPPONENT, ELEMENT_PHYSICAL, 0, 0, 0, 0, 0, 10000, 5000, 0},
        {10071, TARGET_SELF, ELEMENT_PHYSICAL, 0, 0, 0, 0, 0, 10000, -1, 0},
    };
    for (const Case& k : cases) {
        // Tags each failure below with the action id, since the expectations themselves don't show
        // which row they belong to.
        SCOPED_TRACE(k.id);
        CSpell* s = h.Build(k.id, 0, 13);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->targetKind, k.target);
        // Exactly one of the nine flags may be set, so a leftover second element fails too.
        for (int e = 0; e < 9; e++) EXPECT_EQ(s->elementFlags[e], e == k.element ? 1 : 0);
        EXPECT_EQ(s->damageCoefficients[0], k.atk);
        EXPECT_EQ(s->damageCoefficients[1], k.mag);
        EXPECT_EQ(s->damageCoefficients[2], 0);
        EXPECT_EQ(s->damageCoefficients[3], 0);
        EXPECT_EQ(s->defenceShares[0], k.defShare);
        EXPECT_EQ(s->defenceShares[1], k.mndShare);
        EXPECT_EQ(s->powerPercent, k.power);
        EXPECT_EQ(s->hitBonus, k.hit);
        // A value of -1 means the hit leaves the gauge alone; the counter test below plays such
        // actions and finds its marker value untouched.
        EXPECT_EQ(s->gaugeAfterAction, k.gauge);
        EXPECT_EQ(s->cost, k.cost);
        EXPECT_EQ(s->spreadMax, 110);
        EXPECT_EQ(s->spreadMin, 90);
    }
}

TEST_F(BasicActions, NamesOfTheFollowUps) {
    std::string follow = h.Build(10020, 0, 13)->name;
    std::string strong = h.Build(10021, 0, 13)->name;
    // Only the suffix is compared, so the two names have to change together.
    EXPECT_EQ(strong, follow + "・怒");
    EXPECT_STREQ(h.Build(10012, 0, 13)->name, "ポイズンタッチ");
    EXPECT_STREQ(h.Build(10070, 0, 13)->name, "逃走");
}

// Each level above the first adds 5 percent of the base power, and the step is cut to a whole
// number before it is multiplied. For 10013 the step is 150 * 5 / 100 = 7, so level 4 gives 150 +
// 3 * 7 = 171, not 172. Actions 10000 and 10011 stay at their base even at level 5.
TEST_F(BasicActions, LevelRuleRaisesPowerFromLevelTwo) {
    struct Case {
        int id, level, power;
    } cases[] = {
        {10010, 2, 105}, {10010, 3, 110}, {10012, 2, 105}, {10013, 2, 157}, {10013, 4, 171},
        {10020, 2, 126}, {10021, 3, 220}, {10000, 5, 100}, {10011, 5, 125}, {10010, 1, 100},
    };
    for (const Case& k : cases) EXPECT_EQ(h.Build(k.id, 0, 13, k.level)->powerPercent, k.power) << k.id << " " << k.level;
}

TEST_F(BasicActions, MagicCounterStrongerWhileAFrontMemberHasSkill180) {
    h.Learn(2, 180, 1);  // another member, not the caster
    CSpell* s = h.Build(10011, 0, 13);
    // Coefficient and power both go from 125 to 165, while the defence share keeps its 50.
    EXPECT_EQ(s->damageCoefficients[1], 165);
    EXPECT_EQ(s->powerPercent, 165);
    EXPECT_EQ(s->defenceShares[1], 50);
}

TEST_F(BasicActions, CounterStatusEntriesAndTheEnemyCastStrike) {
    CSpell* poison = h.Build(10012, 0, 13);
    EXPECT_EQ(poison->statusSlots[STATE_POISON].amount, 10000);
    EXPECT_EQ(poison->statusSlots[STATE_POISON].chance, 90);
    EXPECT_EQ(poison->statusSlots[STATE_PARALYSIS].amount, 4000);
    EXPECT_EQ(poison->statusSlots[STATE_PARALYSIS].chance, 90);

    Learn(381);  // adds paralysis 3000 / 30 before the class step
    CSpell* strike = h.Build(10013, 0, 13, 2);
    // The amounts add up: 3000 from skill 381 and 3300 from the class step. The enemy's build
    // below shows the 3300 alone, as character 1's skill doesn't reach it.
    EXPECT_EQ(strike->statusSlots[STATE_PARALYSIS].amount, 6300);
    EXPECT_EQ(strike->statusSlots[STATE_PARALYSIS].chance, 10000);
    EXPECT_EQ(strike->damageCoefficients[0], 200);
    EXPECT_EQ(strike->powerPercent, 157);

    // For an enemy caster the coefficient is 100 instead of 200 and the level is ignored: level 3
    // would give a party caster 150 + 2 * 7 = 164, but the power stays 150.
    CSpell* byEnemy = h.Build(10013, 13, 0, 3);
    EXPECT_EQ(byEnemy->damageCoefficients[0], 100);
    EXPECT_EQ(byEnemy->powerPercent, 150);
    EXPECT_EQ(byEnemy->hitBonus, 0);
    EXPECT_EQ(byEnemy->gaugeAfterAction, -1);
    EXPECT_EQ(byEnemy->statusSlots[STATE_PARALYSIS].amount, 3300);
}

TEST_F(BasicActions, FollowUpsCostTheOverheatValue) {
    EXPECT_EQ(h.Build(10020, 0, 13)->cost, 0);
    // The cost is taken from the state while the action is built, so the value has to be in place
    // before Build.
    State(STATE_OVERHEAT) = 7;
    EXPECT_EQ(h.Build(10020, 0, 13)->cost, 7);
    EXPECT_EQ(h.Build(10021, 0, 13)->cost, 7);
}

TEST_F(BasicActions, AttackHitGivesOneRandomElement) {
    Learn(347);
    // Old values are planted in 58 and in one of the eight element states to prove that the hit
    // clears them before it sets a new one.
    State(58) = 1;
    State(52) = 1;
    // The element is random, so several rounds are played; each also starts with the previous
    // round's element still set, which would raise the count to 2 if it weren't cleared.
    for (int round = 0; round < 6; round++) {
        ASSERT_TRUE(h.Play(10000, 0, 13));
        int set = 0;
        for (int e = 50; e <= 57; e++) set += State(e) == 1;
        EXPECT_EQ(set, 1);
        EXPECT_EQ(State(58), 0);
    }
}

TEST_F(BasicActions, AttackHitStacksUpToFiveAndRaisesAtk) {
    Learn(454);
    Learn(385, 2);
    State(80) = 4;
    // Skill 385 at level 2 would add 6, making 103, so the expected 100 shows the cap.
    State(STATE_ATK) = 97;
    ASSERT_TRUE(h.Play(10000, 0, 13));
    EXPECT_EQ(State(80), 5);
    EXPECT_EQ(State(STATE_ATK), 100);
    ASSERT_TRUE(h.Play(10000, 0, 13));
    EXPECT_EQ(State(80), 5);
    // The magic attack stacks too but leaves ATK alone.
    State(STATE_ATK) = -30;
    // Starts again below the cap of five, where one more stack is visible.
    State(80) = 0;
    ASSERT_TRUE(h.Play(10001, 0, 13));
    EXPECT_EQ(State(80), 1);
    EXPECT_EQ(State(STATE_ATK), -30);
}

TEST_F(BasicActions, CountersAndFollowUpsLeaveTheGaugeAndTheCaster) {
    Learn(347);
    Learn(454);
    for (int id : {10010, 10011, 10012, 10013, 10020, 10021}) {
        // An arbitrary marker, written again for each action so that one play can't hide what
        // another did to the gauge.
        h.battle->actionGauge[0] = 1234;
        ASSERT_TRUE(h.Play(id, 0, 13)) << id;
        EXPECT_EQ(h.battle->actionGauge[0], 1234) << id;
        EXPECT_EQ(State(80), 0) << id;
        // Skill 347 would set one of these after a plain attack; here the whole range, 58
        // included, must stay empty.
        for (int e = 50; e <= 58; e++) EXPECT_EQ(State(e), 0) << id;
    }
}

TEST_F(BasicActions, ConcentrateRegainsMpAndWaits) {
    struct Case {
        int regen;
        int skill369, skill1004;
        int64_t mpAfter;
        int gauge;
    } cases[] = {
        {0, 0, 0, 10, 5000}, {3, 0, 0, 16, 5000}, {3, 1, 1, 13, 8500},
        {4, 1, 0, 12, 8500}, {3, 0, 2, 16, 7000},
    };
    for (const Case& k : cases) {
        // Both entries are overwritten for each row, so no skill carries over; level 0 stands for
        // not learned. Without 369 the gain is twice the regeneration (3 gives 10 + 6 = 16). With
        // 369 it shrinks and the gauge goes to 8500. Skill 1004 at level 2 without 369 changes
        // only the gauge, to 7000.
        c->skills[0] = {369, k.skill369};
        c->skills[1] = {1004, k.skill1004};
        Me()->reserveMpRegen = k.regen;
        Me()->mp = 10;
        ASSERT_TRUE(h.Play(10060, 0, 0));
        EXPECT_EQ(Me()->mp, k.mpAfter) << k.regen << " " << k.skill369 << " " << k.skill1004;
        EXPECT_EQ(h.battle->actionGauge[0], k.gauge);
    }
}

TEST_F(BasicActions, ConcentrateByAnEnemyWaitsAtOneThousand) {
    h.Unit(13)->mp = 5;
    ASSERT_TRUE(h.Play(10060, 13, 13));
    // The party's wait is 5000 or more; an enemy gets 1000 and no MP.
    EXPECT_EQ(h.battle->actionGauge[13], 1000);
    EXPECT_EQ(h.Unit(13)->mp, 5);
}

TEST_F(BasicActions, ConcentrateHealsFromPassivesAndTheStoredHeal) {
    Learn(220);
    Me()->hp = 500;  // of 1000
    Me()->tp = 10;
    ASSERT_TRUE(h.Play(10060, 0, 0));
    EXPECT_EQ(Me()->tp, 7);
    EXPECT_EQ(Me()->hp, 1000);  // 500 + 660, capped

    // Empties the first skill entry, so that the next heal is about the stored value in state 97
    // and not about skill 220, which spent 3 TP above.
    c->skills[0] = {0, 0};
    Me()->hp = 900;
    State(97) = 5;
    ASSERT_TRUE(h.Play(10060, 0, 0));
    EXPECT_EQ(Me()->hp, 1000);
    EXPECT_EQ(State(97), 0);
    State(97) = 5;  // stays while HP is full
    ASSERT_TRUE(h.Play(10060, 0, 0));
    EXPECT_EQ(State(97), 5);
}

TEST_F(BasicActions, ConcentrateTurnsTheMoods) {
    Learn(365);
    // The rows are consecutive turns, not separate cases: the mood moves from state 60 up to 63
    // and the fifth play wraps back to 60. Nothing may be reset between them.
    const int expected[][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}, {1, 0, 0, 0}};
    for (const auto& row : expected) {
        ASSERT_TRUE(h.Play(10060, 0, 0));
        for (int m = 0; m < 4; m++) EXPECT_EQ(State(60 + m), row[m]) << m;
    }
    // No mood exactly 1: nothing turns.
    State(60) = 2;
    State(61) = State(62) = State(63) = 0;
    ASSERT_TRUE(h.Play(10060, 0, 0));
    EXPECT_EQ(State(60), 2);
    EXPECT_EQ(State(61), 0);
}

TEST_F(BasicActions, ConcentrateTakesOverTheAlliesDebuffs) {
    Learn(273, 1);
    Learn(385, 1);
    // One lowered and one raised statistic: 13 of the 40 lost points move to the caster, while the
    // raised SPD stays with the ally.
    h.Unit(1)->stateValues[STATE_ATK].value = -40;
    h.Unit(1)->stateValues[STATE_SPD].value = 10;
    State(STATE_ATK) = -45;
    ASSERT_TRUE(h.Play(10060, 0, 0));
    EXPECT_EQ(h.Unit(1)->stateValues[STATE_ATK].value, -27);  // -40 - (-13)
    EXPECT_EQ(State(STATE_ATK), -50);                           // -45 - 13, floored
    EXPECT_EQ(h.Unit(1)->stateValues[STATE_SPD].value, 10);
    EXPECT_EQ(State(STATE_DEF), 3);
    EXPECT_EQ(State(STATE_MND), 3);
}

TEST_F(BasicActions, ConcentratePowerStateLastSkillWins) {
    Learn(268, 2);
    ASSERT_TRUE(h.Play(10060, 0, 0));
    EXPECT_EQ(Me()->stateValues[22].value, 140);
    Learn(379, 1);
    // Skill 268 is still learned here, so 110 shows that the value is replaced, neither added to
    // the 140 nor kept at the larger of the two.
    ASSERT_TRUE(h.Play(10060, 0, 0));
    EXPECT_EQ(Me()->stateValues[22].value, 110);
    Learn(191, 1);
    // State 38 flips between 0 and 1 on this play, so the expectation depends on what the earlier
    // plays left in it.
    int before38 = State(38);
    ASSERT_TRUE(h.Play(10060, 0, 0));
    EXPECT_EQ(Me()->stateValues[22].value, 150);
    EXPECT_EQ(State(38), before38 == 0 ? 1 : 0);
}

TEST_F(BasicActions, EscapeLeavesTheBattleOnFrameSixty) {
    // Queued by hand instead of through Play, because the loop below has to count the frames
    // itself.
    h.battle->QueueAction(10070, 0, 0, 1);
    int frames = 0;
    bool started = false;
    while (frames < 200 && h.battle->state != BATTLE_ESCAPED) {
        h.Frame();
        if (h.battle->state == BATTLE_ACTION_PLAY && !started) {
            started = true;
            // Frames spent before the action starts don't count; the frame on which play is first
            // seen becomes 0, and the escape must come 60 frames later.
            frames = 0;
        } else {
            frames++;
        }
    }
    ASSERT_EQ(h.battle->state, BATTLE_ESCAPED);
    EXPECT_EQ(frames, 60);
    EXPECT_EQ(h.system->sceneTimer, 0);
}

TEST_F(BasicActions, EnemyEscapeOfTheLastEnemyWinsWithoutRewards) {
    CUnit* e = h.Unit(13);
    // Rewards are given non-zero values first, so that wiping them can be seen.
    e->exp = 500;
    e->money = 900;
    e->dropList[0] = {300, 10000};
    ASSERT_TRUE(h.Play(10071, 13, 13));
    EXPECT_EQ(e->exp, 0);
    EXPECT_EQ(e->money, 0);
    // Every drop entry is overwritten with 1 and 1, not just the one filled above.
    for (const DropEntry& d : e->dropList) {
        EXPECT_EQ(d.itemId, 1);
        EXPECT_EQ(d.rate, 1);
    }
    EXPECT_EQ(h.battle->justDied[13], 1);
    ASSERT_TRUE(h.battle->state == BATTLE_AFTER_ACTION);
    // Slot 13 held the only enemy, so its escape ends the battle; the limit of five frames keeps a
    // missing victory from looping forever.
    for (int i = 0; i < 5 && h.battle->state != BATTLE_VICTORY; i++) h.Frame();
    EXPECT_EQ(h.battle->state, BATTLE_VICTORY);
    EXPECT_EQ(h.battle->expPool, 0);
    EXPECT_EQ(h.battle->moneyPool, 0);
}

TEST_F(BasicActions, WaitHealsNothingAndCostsNothing) {
    Me()->hp = 900;
    Me()->mp = 10;
    ASSERT_TRUE(h.Play(10050, 0, 13));
    EXPECT_EQ(Me()->mp, 10);
    // The same 5000 that the table above expects in gaugeAfterAction, now seen in the battle's own
    // gauge.
    EXPECT_EQ(h.battle->actionGauge[0], 5000);
}

}  // namespace
