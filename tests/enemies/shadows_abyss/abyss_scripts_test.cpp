// The abyss shadows' scripts: one action per call at every HP, and (for
// roster characters 1-29) the openers, thresholds, chains, cycles and front-row
// reactions their classes are built from.
#include <gtest/gtest.h>

#include <vector>

#include "tests/enemies/shadows_abyss/abyss_scene.h"

using namespace shadows_test;

namespace {

struct AbyssScene : EnemyScene {
    AbyssScene() {
        dungeon->EnemyLv = 230;
        FrontRow({0, 1, 2, 3});
        battle->actorSlot = 13;  // the battle's actor while a script runs
    }
    CUnit* Shadow(int id) { return Spawn(13, id, 1); }
};

std::vector<int> Levels(AbyssScene& s, CUnit* u, int turns) {
    std::vector<int> out;
    for (int t = 0; t < turns; t++) out.push_back(TurnOf(s, u).level);
    return out;
}

}  // namespace

// Every call queues exactly one action of the shadow, whatever its HP, over
// long runs of turns.
TEST(AbyssScripts, EveryCallQueuesOneAction) {
    AbyssScene s;
    for (int id : AbyssIds()) {
        for (int percent : {100, 55, 10}) {
            SCOPED_TRACE(testing::Message() << "enemy " << id << " at " << percent << " %");
            CUnit* u = s.Shadow(id);
            SetHpPercent(u, percent);
            SeedRandom(id * 7 + percent);
            for (int turn = 0; turn < 40; turn++) ExpectShadowAction(s.Turn(u), 13);
        }
    }
}

TEST(AbyssScripts, OpenersOfTheFirstTurn) {
    AbyssScene s;
    struct Case {
        int id, spell, turnAfter;
    };
    // 2102 and 2108 open with their turn-1 action; 2125, 2127 and 2129 with
    // an uncounted opener, after which the counter is 0 again.
    const Case cases[] = {{2102, 20219, 1}, {2108, 20265, 1}, {2125, 20458, 0}, {2127, 20461, 0}, {2129, 20464, 0}};
    for (const Case& c : cases) {
        CUnit* u = s.Shadow(c.id);
        EXPECT_EQ(TurnOf(s, u).spellId, c.spell) << "enemy " << c.id;
        EXPECT_EQ(u->aiMemory[99], c.turnAfter) << "enemy " << c.id;
    }
}

// HP exactly at a threshold is not below it.
TEST(AbyssScripts, ThresholdsAreStrict) {
    AbyssScene s;
    struct Case {
        int64_t maxHp, hp;
        bool fires;
    };
    const Case cases[] = {{1000, 800, false}, {1000, 799, true}, {1001, 800, false}, {1001, 799, true}};
    for (const Case& c : cases) {
        CUnit* u = s.Shadow(2106);  // once below 80 %: 528
        u->stats[STAT_MAX_HP] = c.maxHp;
        u->hp = c.hp;
        EXPECT_EQ(TurnOf(s, u).spellId == 528, c.fires) << c.maxHp << " " << c.hp;
        EXPECT_EQ(u->aiMemory[10], c.fires ? 1 : 0);
    }
}

// One hit across all three thresholds plays the chains one action per turn,
// in order.
TEST(AbyssScripts, ChainsPlayOneActionPerTurn) {
    AbyssScene s;
    CUnit* u = s.Shadow(2102);
    SetHpPercent(u, 10);
    std::vector<Step> steps;
    for (int t = 0; t < 13; t++) steps.push_back(TurnOf(s, u));
    const std::vector<int> spells = {20219, 20220, 506, 20220, 20220, 506, 20220, 20220, 20220, 506, 10060, 507};
    const std::vector<int> levels = {1, 50, 1, 50, 100, 1, 50, 100, 150, 1, 1, 1};
    for (size_t k = 0; k < spells.size(); k++) {
        EXPECT_EQ(steps[k].spellId, spells[k]) << "turn " << k + 1;
        EXPECT_EQ(steps[k].level, levels[k]) << "turn " << k + 1;
    }
    // Then the band list.
    EXPECT_TRUE(steps[12].spellId == 20219 || steps[12].spellId == 505 || steps[12].spellId == 20019 ||
                steps[12].spellId == 506);
}

TEST(AbyssScripts, TheSingerCountsItsSpellsAndRestsUncounted) {
    AbyssScene s;
    CUnit* u = s.Shadow(2116);
    EXPECT_EQ(Spells(s, u, 8), (std::vector<int>{10060, 575, 10060, 577, 10060, 576, 10060, 578}));
    EXPECT_EQ(u->stateValues[99].value, 4);
    // Until the hit of 20272 clears the count, every call is the uncounted 20272.
    EXPECT_EQ(Spells(s, u, 3), (std::vector<int>{20272, 20272, 20272}));
    EXPECT_EQ(u->aiMemory[99], 8);
    u->stateValues[99].value = 0;
    EXPECT_EQ(TurnOf(s, u).spellId, 10060);  // t = 9
    EXPECT_EQ(u->aiMemory[99], 9);
}

TEST(AbyssScripts, TerrorInTheFrontRowSetsTheLevels) {
    struct Case {
        int terrified;
        int firstLevel, secondLevel;
    };
    for (const Case& c : {Case{2, 20, 2}, Case{4, 30, 4}}) {
        AbyssScene s;
        for (int k = 0; k < c.terrified; k++) s.battle->units[k]->stateValues[STATE_TERROR].value = 1;
        CUnit* u = s.Shadow(2107);
        const Step a = TurnOf(s, u);
        const Step b = TurnOf(s, u);
        const Step ordinary = TurnOf(s, u);
        EXPECT_EQ(a.spellId, 20255);
        EXPECT_EQ(a.level, c.firstLevel);
        EXPECT_EQ(b.spellId, 20256);
        EXPECT_EQ(b.level, c.secondLevel);
        EXPECT_NE(ordinary.spellId, 20255);
        EXPECT_NE(ordinary.spellId, 20256);
        EXPECT_EQ(TurnOf(s, u).spellId, 20255);  // the cycle starts again
    }
}

TEST(AbyssScripts, TheOracleCastsItsWardFiveTimesOnly) {
    AbyssScene s;
    CUnit* u = s.Shadow(2124);
    SetHpPercent(u, 40);
    int wards = 0, firsts = 0;
    for (int t = 0; t < 60; t++) {
        const int spell = TurnOf(s, u).spellId;
        wards += spell == 20457 ? 1 : 0;
        firsts += spell == 20456 ? 1 : 0;
    }
    EXPECT_EQ(firsts, 1);
    EXPECT_EQ(wards, 5);
    EXPECT_EQ(u->stats[STAT_AFFINITY + (int)ELEMENT_COLD], 25);
}

TEST(AbyssScripts, OwnStatesAndStatisticsTheScriptsWrite) {
    AbyssScene s;
    // 2129 sets its per-element states to 2 on every call, then clears one.
    CUnit* u = s.Shadow(2129);
    TurnOf(s, u);  // the opener
    for (int k = 23; k <= 30; k++) EXPECT_EQ(u->stateValues[k].value, 2) << k;
    EXPECT_EQ(TurnOf(s, u).spellId, 640);  // t = 1
    EXPECT_EQ(u->stateValues[23].value, 0);
    u->stateValues[30].value = 9;
    EXPECT_EQ(TurnOf(s, u).spellId, 641);
    EXPECT_EQ(u->stateValues[30].value, 2);
    EXPECT_EQ(u->stateValues[23].value, 2);
    EXPECT_EQ(u->stateValues[24].value, 0);
    // 2110 drops its MAG debuff resistance with 20266 and restores it with 546.
    CUnit* w = s.Shadow(2110);
    std::vector<int64_t> resist;
    for (int t = 0; t < 14; t++) {
        TurnOf(s, w);
        resist.push_back(w->stats[28]);
    }
    EXPECT_EQ(resist, (std::vector<int64_t>{60, 60, 60, 60, 0, 0, 60, 60, 60, 60, 0, 0, 0, 60}));
}

TEST(AbyssScripts, DrawsAndBandsOfTheirOwnBounds) {
    AbyssScene s;
    // 2109 draws 0-59 and answers its band turns (t mod 8 = 4, 6, 7) at level 11.
    CUnit* u = s.Shadow(2109);
    const std::vector<int> levels = Levels(s, u, 7);
    EXPECT_EQ(levels, (std::vector<int>{5, 51, 5, 11, 5, 11, 11}));
    // 2120 at 10 % HP or less always casts its own spells.
    CUnit* v = s.Shadow(2120);
    v->aiMemory[10] = v->aiMemory[11] = 1;
    SetHpPercent(v, 10);
    for (int t = 0; t < 30; t++) {
        const int spell = TurnOf(s, v).spellId;
        EXPECT_TRUE(spell >= 595 && spell <= 598) << spell;
    }
    // Below 90 % it calls its companions first.
    CUnit* w = s.Spawn(13, 2120, 1);
    SetHpPercent(w, 89);
    EXPECT_EQ(TurnOf(s, w).spellId, 20274);
}
