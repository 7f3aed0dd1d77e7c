// Slot queries and row changes, condition states, turn-start upkeep and the
// after-action step.
#include <gtest/gtest.h>

#include "battle_harness.h"
#include "platform/platform.h"

namespace {

// Fixture for the rules between actions. Twelve characters exist, but just five have a place: 1 to
// 4 in front and 5 in reserve slot 4. The others are there for tests that place them or look at
// all members.
class Rules : public ::testing::Test {
protected:
    BattleHarness h;
    CBattle& b() { return *h.battle; }
    void SetUp() override {
        for (int n = 1; n <= 12; n++) h.MakeCharacter(n, 1000, 100, 50, 100);
        for (int n = 1; n <= 4; n++) h.Place(n, n - 1);
        h.Place(5, 4);
        h.Start();
        h.AddEnemy(12, 101, 1000, 1, 0, 1);
    }
    // Changes to the formation reach the battle when its units are built again, so this has to
    // follow Place.
    void Rebuild() { b().CreateFriends(); }
};

// The bounds belong to the better band: 750 of 1000 is band 2, and 749 is band 3. HP above the
// maximum counts as full, 0 falls into band 5, and a negative value gives band 1, which matters to
// callers that pass HP before it is limited.
TEST_F(Rules, HpBands) {
    struct Case {
        int64_t hp, maxHp;
        int band;
    } cases[] = {{1000, 1000, 1}, {1200, 1000, 1}, {999, 1000, 2}, {750, 1000, 2}, {749, 1000, 3},
                 {500, 1000, 3}, {499, 1000, 4}, {250, 1000, 4}, {249, 1000, 5}, {0, 1000, 5}, {-10, 1000, 1}};
    for (const Case& c : cases) EXPECT_EQ(CBattle::HpBand(c.hp, c.maxHp), c.band) << c.hp;
}

// Queries return 0 for an empty slot, for a slot of -1 and for party questions asked about an
// enemy, so callers need no check of their own. Even item 0, the number of an empty equipment
// place, is not found on an enemy.
TEST_F(Rules, QueriesOnEmptyAndEnemySlots) {
    EXPECT_EQ(b().UnitId(7), 0);
    EXPECT_EQ(b().UnitId(12), 101);
    EXPECT_EQ(b().UnitId(-1), 0);
    h.Learn(1, 300, 2);
    EXPECT_EQ(b().SkillLevel(0, 300), 2);
    EXPECT_EQ(b().SkillLevel(12, 300), 0);
    EXPECT_EQ(b().PartyMaxSkill(300), 2);
    EXPECT_EQ(b().HasEquipment(12, 0), 0);
    h.party->characters[2]->equipment[3] = 259;
    EXPECT_EQ(b().HasEquipment(1, 259), 1);
    // The maximum over the party starts at 0, so four members at -20 give 0. It cannot be used to
    // find a debuff.
    for (int s = 0; s < 4; s++) b().units[s]->stateValues[20].value = -20;
    EXPECT_EQ(b().PartyMaxState(20), 0);
    // Character 5 is in the reserve: not counted by the first query, which looks at the front row,
    // but found by the second.
    EXPECT_EQ(b().InParty(5), 0);
    EXPECT_EQ(b().InAllMembers(5), 1);
}

// Unit and gauge move together, so a unit keeps its progress towards the next turn. An empty slot
// swaps its gauge like an occupied one.
TEST_F(Rules, SwapSlotsMovesUnitsAndGauges) {
    CUnit* u = b().units[2];
    b().actionGauge[2] = 7000;
    b().actionGauge[7] = 1234;
    b().SwapSlots(2, 7);
    EXPECT_EQ(b().units[2], nullptr);
    EXPECT_EQ(b().units[7], u);
    // The swap leaves the unit's own slot number at 2 although it now stands in 7. Straight after
    // it, the position in the array is the one to go by.
    EXPECT_EQ(u->slot, 2);
    EXPECT_EQ(b().actionGauge[7], 7000);
    EXPECT_EQ(b().actionGauge[2], 1234);
    b().SwapSlots(8, 9);  // both empty
    EXPECT_EQ(b().actionGauge[8], GAUGE_START);
}

// Effects of leaving the front depend on the passive. 302 restores all HP for 1 TP, but at 600 and
// not at 700. 227 restores both HP and MP, with 950 stopping at the maximum of 1000. 276 restores
// 25 MP.
TEST_F(Rules, LeavingTheFrontRow) {
    struct Case {
        int skill, level;
        int64_t hp, mp, tp;
        int64_t hpAfter, mpAfter, tpAfter;
    } cases[] = {
        {302, 1, 600, 50, 3, 1000, 50, 2},
        {302, 1, 700, 50, 3, 700, 50, 3},
        {227, 2, 950, 10, 0, 1000, 22, 0},
        {276, 1, 500, 10, 0, 500, 35, 0},
    };
    for (const Case& c : cases) {
        for (auto& s : h.party->characters[1]->skills) s = {0, 0};
        h.Learn(1, c.skill, c.level);
        CUnit* u = b().units[0];
        u->hp = c.hp;
        u->mp = c.mp;
        u->tp = c.tp;
        u->stateValues[STATE_OVERHEAT].value = 4;
        u->stateValues[20].value = 3;
        b().OnMoveToReserve(0);
        EXPECT_EQ(u->hp, c.hpAfter) << c.skill;
        EXPECT_EQ(u->mp, c.mpAfter) << c.skill;
        EXPECT_EQ(u->tp, c.tpAfter) << c.skill;
        // Overheat and state 20 are cleared in each case, including the one in which the passive
        // does nothing.
        EXPECT_EQ(u->stateValues[STATE_OVERHEAT].value, 0);
        EXPECT_EQ(u->stateValues[20].value, 0);
    }
}

// The values fit a front partner counting the full level and a reserve partner, counted with
// passive 396, half of it, with the fraction dropped: 3 + 1.5 gives 4 and 1 + 0.5 gives 1. Without
// 396 level 3 gives 3.
TEST_F(Rules, GroupSkillCountsPartners) {
    // Character 9 in the front and 8 in the reserve, the holder is character 1.
    h.Place(9, 1);
    h.Place(8, 6);
    Rebuild();
    struct Case {
        int level224;
        bool with396;
        int expected;
    } cases[] = {{3, true, 4}, {3, false, 3}, {1, true, 1}};
    for (const Case& c : cases) {
        for (auto& s : h.party->characters[1]->skills) s = {0, 0};
        h.Learn(1, 224, c.level224);
        if (c.with396) h.Learn(1, 396, 1);
        b().RefreshConditions(0);
        EXPECT_EQ(b().units[0]->stateValues[106].value, c.expected) << c.level224 << c.with396;
        EXPECT_EQ(b().units[0]->stateValues[106].aux, 100);
    }
    // The holder never counts itself.
    h.Learn(9, 224, 3);
    b().RefreshConditions(1);
    EXPECT_EQ(b().units[1]->stateValues[106].value, 0);
}

TEST_F(Rules, ConditionStates) {
    CUnit* u = b().units[0];
    h.Learn(1, 389, 1);
    u->hp = 400;
    b().RefreshConditions(0);
    // The value fits the missing percentage of HP plus 10: at 400 of 1000 that is 60 + 10 = 70,
    // and at full health 10.
    EXPECT_EQ(u->stateValues[147].value, 70);
    u->hp = 1000;
    b().RefreshConditions(0);
    EXPECT_EQ(u->stateValues[147].value, 10);
    // Anything another rule wrote into 100-199 is wiped by the refresh.
    u->stateValues[150].value = 9;
    b().RefreshConditions(0);
    EXPECT_EQ(u->stateValues[150].value, 0);
    // Enemy 2128 below two thirds of its HP.
    CTestEnemy* e = h.AddEnemy(13, 2128, 300, 1, 0, 1);
    // 200 of 300 is exactly two thirds and does not count as below, while 199 does.
    e->hp = 200;
    b().RefreshConditions(13);
    EXPECT_EQ(e->stateValues[166].value, 0);
    e->hp = 199;
    b().RefreshConditions(13);
    EXPECT_EQ(e->stateValues[166].value, 1);
    EXPECT_EQ(e->stateValues[166].aux, 100);
    // Refreshing an empty slot changes nothing.
    b().RefreshConditions(9);
}

// A fifth of the modifier goes each turn, so 50 becomes 40 and 5 becomes 4, and a small value such
// as 3 still loses 1 and does not get stuck. Passive 341 slows the loss of a buff, and 207 speeds
// up the recovery from a debuff, to -30 at level 1 and -16 at level 3.
TEST_F(Rules, ModifierDecayAtTurnStart) {
    struct Case {
        int start;
        int skill, level;
        int expected;
    } cases[] = {
        {5, 0, 0, 4},   {3, 0, 0, 2},     {-3, 0, 0, -2},   {50, 0, 0, 40},  {50, 341, 3, 45},
        {-50, 0, 0, -40}, {-50, 207, 1, -30}, {-50, 207, 3, -16}, {0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        for (auto& s : h.party->characters[1]->skills) s = {0, 0};
        if (c.skill != 0) h.Learn(1, c.skill, c.level);
        CUnit* u = b().units[0];
        // BeginTurn acts on many states at once, so whatever the previous case left behind is
        // removed first.
        for (auto& sv : u->stateValues) sv = {0, 0};
        u->stateValues[STATE_ATK].value = c.start;
        b().BeginTurn(0);
        EXPECT_EQ(u->stateValues[STATE_ATK].value, c.expected) << c.start << " " << c.skill << " " << c.level;
    }
    // Enemy 2144's state 167 keeps buffs above 4 from decaying.
    CTestEnemy* e = h.AddEnemy(13, 2144, 300, 1, 0, 1);
    // State 167 is written by the refresh, so it has to run before the turn starts. The 50 is then
    // held, while the 3, not being above 4, loses 1 as usual.
    b().RefreshConditions(13);
    e->stateValues[STATE_ATK].value = 50;
    e->stateValues[STATE_DEF].value = 3;
    b().BeginTurn(13);
    EXPECT_EQ(e->stateValues[STATE_ATK].value, 50);
    EXPECT_EQ(e->stateValues[STATE_DEF].value, 2);
}

TEST_F(Rules, TurnStartStates) {
    CUnit* u = b().units[0];
    u->mp = 10;
    u->stateValues[STATE_TERROR].value = 25000;
    b().BeginTurn(0);
    EXPECT_EQ(u->mp, 7);
    // With 1 MP left the loss of 3 stops at 0 and does not go negative.
    u->mp = 1;
    b().BeginTurn(0);
    EXPECT_EQ(u->mp, 0);
    // Passive 398 heals past the maximum up to 150 %.
    for (auto& sv : u->stateValues) sv = {0, 0};
    // Level 30 heals 30 percent of the maximum: 1000 + 300 = 1300. The second turn would reach
    // 1600 and stops at 1500.
    h.Learn(1, 398, 30);
    u->hp = 1000;
    b().BeginTurn(0);
    EXPECT_EQ(u->hp, 1300);
    b().BeginTurn(0);
    EXPECT_EQ(u->hp, 1500);
    // Passive 416 leaves enemies at 1 HP.
    h.Learn(1, 416, 1);
    b().units[12]->hp = 100;
    b().BeginTurn(0);
    EXPECT_EQ(b().units[12]->hp, 1);
}

// A gauge of exactly 10000 is an ordinary full one, and the passive needs more than that. At 10001
// the other member gains 40, which is 4 percent of 1000.
TEST_F(Rules, ExtraPassivesOnlyOnOverfullGauges) {
    h.Learn(1, 1212, 1);
    CUnit* other = b().units[1];
    other->hp = 500;
    b().actionGauge[0] = 10000;
    b().BeginTurn(0);
    EXPECT_EQ(other->hp, 500);
    b().actionGauge[0] = 10001;
    b().BeginTurn(0);
    EXPECT_EQ(other->hp, 540);
}

// Puts the battle at the point just after an action, without running the action. Tests therefore
// write its results themselves, such as fallen units in justDied and damage in pendingHp, before
// they call UpdateAfterAction.
class AfterAction : public Rules {
protected:
    void Played(int spell, int actor, int target) {
        b().actorSlot = actor;
        b().targetSlot = target;
        b().CreateSpell(spell, 1, h.battle.get());
        b().state = BATTLE_AFTER_ACTION;
    }
};

// Both sides are wiped out by the same action, which shows that victory is tested before defeat.
// The fallen member is counted and the enemy's rewards are paid all the same.
TEST_F(AfterAction, FallenAndTheNextState) {
    // The last enemy and the last front-row member fall together: victory.
    for (int s = 1; s < 4; s++) {
        DeleteUnit(b().units[s]);
        b().units[s] = nullptr;
    }
    Played(TEST_SPELL_ATTACK, 0, 12);
    b().units[0]->hp = 0;
    b().units[12]->hp = 0;
    // Zero HP alone does not make a unit fall here; the step works from these marks. It has to
    // clear them afterwards, or the same fall would be counted again after the next action.
    b().justDied[0] = b().justDied[12] = 1;
    b().UpdateAfterAction();
    EXPECT_EQ(b().state, BATTLE_VICTORY);
    EXPECT_EQ(b().partyDeaths, 1);
    EXPECT_EQ(b().expPool, 10);
    EXPECT_EQ(b().moneyPool, 20);
    for (int d : b().justDied) EXPECT_EQ(d, 0);
}

// Character 5 still stands in the reserve, but the reserve does not keep the battle going once the
// front row is empty.
TEST_F(AfterAction, LastFrontMemberFallsWithTheReserveStanding) {
    h.AddEnemy(13, 102, 1000, 1, 0, 1);
    for (int s = 1; s < 4; s++) {
        DeleteUnit(b().units[s]);
        b().units[s] = nullptr;
    }
    Played(TEST_SPELL_ATTACK, 12, 0);
    b().units[0]->hp = 0;
    b().justDied[0] = 1;
    b().UpdateAfterAction();
    EXPECT_EQ(b().state, BATTLE_GAME_OVER);
}

// This enemy pays six times its values: 7 x 6 = 42 EXP and 3 x 6 = 18 money. The count per enemy
// stops at 999, while the count for this battle still goes up.
TEST_F(AfterAction, SixfoldRewardsAndKillCounts) {
    CTestEnemy* e = h.AddEnemy(13, 2250, 1000, 1, 0, 1);
    e->exp = 7;
    e->money = 3;
    h.party->enemyDefeats[2250] = 999;
    Played(TEST_SPELL_ATTACK, 0, 13);
    b().justDied[13] = 1;
    b().UpdateAfterAction();
    EXPECT_EQ(b().expPool, 42);
    EXPECT_EQ(b().moneyPool, 18);
    EXPECT_EQ(h.party->enemyDefeats[2250], 999);
    EXPECT_EQ(b().enemiesDefeated, 1);
    // The enemy in slot 12 is still there, so the battle goes on with the next turn.
    EXPECT_EQ(b().state, BATTLE_TURN_FLOW);
}

TEST_F(AfterAction, EnemyThatRevivesThreeTimes) {
    CTestEnemy* e = h.AddEnemy(13, 2117, 1000, 1, 0, 1);
    for (int fall = 1; fall <= 4; fall++) {
        // Marks the queue entries as empty. The action queued by the previous revival would
        // otherwise still occupy entry 0, where the new one is checked.
        for (auto& q : b().actionQueue) q = {-1, -1, -1, -1};
        Played(TEST_SPELL_ATTACK, 0, 13);
        e->hp = 0;
        b().justDied[13] = 1;
        b().UpdateAfterAction();
        if (fall <= 3) {
            // On the first three falls the same unit stays in its slot with 1 HP, and its gauge is
            // raised to 20000, well past a full one, so that the queued action follows. The fourth
            // fall removes it like any other enemy.
            ASSERT_EQ(b().units[13], e) << fall;
            EXPECT_EQ(e->hp, 1);
            EXPECT_EQ(b().actionQueue[0].spellId, 20056);
            EXPECT_EQ(b().actionQueue[0].level, 10);
            EXPECT_EQ(b().actionGauge[13], 20000);
        } else {
            EXPECT_EQ(b().units[13], nullptr);
        }
    }
}

// In this kind of battle an enemy that falls while another stands is removed without paying EXP.
// The last one is kept with 1 HP and a queued action of its own, so the battle does not end in an
// ordinary victory here.
TEST_F(AfterAction, RushStageRevivesTheLastEnemyAndClearsItsPicture) {
    b().kind = 105;
    CTestEnemy* other = h.AddEnemy(13, 102, 1000, 1, 0, 1);
    // A real 2 x 2 image gives the enemy a handle that can be released. The pixel vector lives
    // until the end of this statement, long enough for the call that reads it.
    other->picture = CreateImageFromPixels(std::vector<uint32_t>(4, 0xFFFFFFFF).data(), 2, 2);
    Played(TEST_SPELL_ATTACK, 0, 12);
    b().justDied[12] = 1;
    b().UpdateAfterAction();
    EXPECT_EQ(b().units[12], nullptr);  // not the last: removed, no reward
    EXPECT_EQ(b().expPool, 0);
    Played(TEST_SPELL_ATTACK, 0, 13);
    b().justDied[13] = 1;
    b().UpdateAfterAction();
    ASSERT_EQ(b().units[13], other);
    EXPECT_EQ(other->hp, 1);
    EXPECT_EQ(other->picture, 0);  // released once, never again
    EXPECT_EQ(b().actionQueue[0].spellId, 20172);
    EXPECT_EQ(b().actionGauge[13], 50000);
}

// Entry 90 holds the current form, and the entry with the number of a form holds the HP it will
// have. The fall clears the current one. If no other is filled, the enemy takes form 50 with the
// HP from entry 51 and a different action from the one used while forms remain.
TEST_F(AfterAction, FormChangeWithoutAFormLeftTakesTheFinalForm) {
    CTestEnemy* e = h.AddEnemy(13, 9470, 1000, 1, 0, 1);
    e->aiMemory[90] = 10;
    e->aiMemory[10] = 500;  // the current form, cleared by the fall
    e->aiMemory[51] = 7777;
    Played(TEST_SPELL_ATTACK, 0, 13);
    b().justDied[13] = 1;
    b().UpdateAfterAction();
    ASSERT_EQ(b().units[13], e);
    EXPECT_EQ(e->hp, 7777);
    EXPECT_EQ(e->aiMemory[90], 50);
    EXPECT_EQ(b().actionQueue[0].spellId, 20388);

    // With a form left it is chosen.
    CTestEnemy* f = h.AddEnemy(14, 9470, 1000, 1, 0, 1);
    // A second enemy, currently in form 10, has form 30 still open, so it must continue with that
    // form and its 4444 HP.
    f->aiMemory[90] = 10;
    f->aiMemory[30] = 4444;
    // The action of the first enemy is still queued and would keep the new one out of entry 0.
    for (auto& q : b().actionQueue) q = {-1, -1, -1, -1};
    Played(TEST_SPELL_ATTACK, 0, 14);
    b().justDied[14] = 1;
    b().UpdateAfterAction();
    EXPECT_EQ(f->aiMemory[90], 30);
    EXPECT_EQ(f->hp, 4444);
    EXPECT_EQ(b().actionQueue[0].spellId, 20386);
}

// Damage of 1 provokes nothing, while 2 does, although the counter itself is certain at this
// level. In the reaction the roles are reversed: the unit that was hit acts and the attacker in
// slot 12 is the target.
TEST_F(AfterAction, ReactionsNeedMoreThanOneHp) {
    h.Learn(1, 282, 4);  // counter always (33 x 4 > 99)
    Played(TEST_SPELL_ATTACK, 12, 0);
    b().pendingHp[0] = 1;
    b().UpdateAfterAction();
    EXPECT_EQ(b().actionQueue[0].spellId, -1);
    Played(TEST_SPELL_ATTACK, 12, 0);
    b().pendingHp[0] = 2;
    b().UpdateAfterAction();
    EXPECT_EQ(b().actionQueue[0].spellId, 10010);
    EXPECT_EQ(b().actionQueue[0].actorSlot, 0);
    EXPECT_EQ(b().actionQueue[0].targetSlot, 12);
}

// The original target slot is empty by the time the action repeats, so it goes to the lowest
// occupied enemy slot, 12, and not to 14. State 78 permits one repeat and is used up by it.
TEST_F(AfterAction, ExtraActionIsReaimedAtTheLowestEnemy) {
    h.Learn(1, 444, 1);
    h.AddEnemy(14, 102, 1000, 1, 0, 1);
    b().units[0]->stateValues[78].value = 1;
    Played(TEST_SPELL_ATTACK, 0, 13);  // slot 13 is empty
    b().UpdateAfterAction();
    EXPECT_EQ(b().actionQueue[0].spellId, TEST_SPELL_ATTACK);
    EXPECT_EQ(b().actionQueue[0].targetSlot, 12);
    EXPECT_EQ(b().units[0]->stateValues[78].value, 0);
}

TEST_F(AfterAction, ShockHalvesTheGaugeOnce) {
    b().units[12]->stateValues[STATE_SHOCK] = {300, 2};
    b().actionGauge[12] = 9001;
    Played(TEST_SPELL_ATTACK, 0, 12);
    b().UpdateAfterAction();
    // 9001 / 2 drops the fraction and gives 4500. Both values of the state are cleared, so the
    // next action does not halve the gauge again.
    EXPECT_EQ(b().actionGauge[12], 4500);
    EXPECT_EQ(b().units[12]->stateValues[STATE_SHOCK].value, 0);
    EXPECT_EQ(b().units[12]->stateValues[STATE_SHOCK].aux, 0);
}

TEST_F(AfterAction, DropBonusFromTheLevelGap) {
    // Average level 10 against an enemy of level 20: e = 50, h = 160, g = 120.
    for (int n = 6; n <= 12; n++) h.party->joined[n] = 0;
    ASSERT_EQ(h.party->GetAverageLevel(), 10);
    CTestEnemy* e = h.AddEnemy(13, 102, 1000, 1, 0, 1);
    e->level = 20;
    e->AddDrop(600, 4000);  // 4000 x 220 / 100 = 8800
    int hits = 0;
    for (uint32_t seed = 1; seed <= 200; seed++) {
        for (int& l : b().lootList) l = 0;
        SeedRandom(seed);
        // The draw is repeated from the same seed to predict the drop, as in the hit test, so this
        // also fixes drop chances to a scale of 10000 and the first draw of RollDrops to this
        // item.
        bool expected = RandomInt(10000) < 8800;
        SeedRandom(seed);
        b().RollDrops(13);
        EXPECT_EQ(b().lootList[0] == 600, expected) << seed;
        hits += expected;
    }
    // 8800 in 10000 over 200 seeds should give about 176 drops. This guards against a loop in
    // which prediction and result agree merely because nothing ever drops.
    EXPECT_GT(hits, 150);
}

// The thirteenth item is dropped without replacing an earlier one: index 11 still holds 512, the
// twelfth added.
TEST_F(AfterAction, LootListKeepsTwelve) {
    for (int i = 1; i <= 13; i++) b().AddLoot(500 + i);
    EXPECT_EQ(b().lootList[11], 512);
    for (int l : b().lootList) EXPECT_NE(l, 513);
}

}  // namespace
