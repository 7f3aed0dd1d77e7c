// The action scripts of the late bosses: one action per call from every id,
// the draws they make, and the turn patterns, HP thresholds, one-shot marks,
// slot tests and statistic changes of their classes, for the bosses of
// floors 22-30 and 47-50 (those of floor 41 and floors 28-30 in
// scripts_floors28_41_test.cpp).
#include <gtest/gtest.h>

#include <set>

#include "tests/enemies/bosses22_50/late_boss_scene.h"

using namespace bosses22_50_test;

// Every script, at full HP and at lower HP, queues one action per call, as
// its own actor, at a party member, at itself or at an enemy slot, with a
// real action id. The scripts whose scripted turns do not count say so.
TEST(LateBossScripts, EveryScriptQueuesOneActionPerTurn) {
    EnemyScene s;
    s.FrontRow({0, 1, 2, 3});
    ScriptCalls calls;
    calls.ids = LateBossIds();
    calls.hpPercents = {100, 70, 45, 20, 5};
    calls.turns = 30;
    calls.slotOf = SlotOf;
    calls.seedEachCall = [](int id, int t, int percent) { return 500 + 37 * id + 11 * t + percent; };
    calls.kinds = LateBossActions();
    calls.counting = [](int) { return Counting::AT_MOST_EVERY_CALL; };
    CheckScriptCalls(s, calls);
}

// ---- basement floors 47-50 and tree floor 22

TEST(LateBossScripts, TheDeepLordsFollowTheirTables) {
    EnemyScene s;
    s.FrontRow({0, 1, 2, 3});
    // 9400 by r alone: the edges of its four bands.
    struct Band {
        int r, spell, level;
    };
    for (const Band& b : {Band{0, 20090, 10}, {15, 20090, 10}, {16, 20131, 1}, {59, 20131, 1}, {60, 20189, 30},
                          {79, 20189, 30}, {80, 20190, 50}, {99, 20190, 50}}) {
        const Step st = TurnWithR(s, s.Spawn(13, 9400, 1), b.r);
        EXPECT_EQ(st.spellId, b.spell) << "r " << b.r;
        EXPECT_EQ(st.level, b.level) << "r " << b.r;
    }
    EXPECT_EQ(TurnWithR(s, s.Spawn(13, 9400, 1), 3).target, 0);  // the first occupied front slot
    // 9403's cycle whatever r is: 20110 on the first front slot, 20167, 20156.
    CUnit* chaos = s.Spawn(13, 9403, 1);
    for (int t = 1; t <= 7; t++) {
        const Step st = TurnWithR(s, chaos, (t * 29) % 100);
        EXPECT_EQ(st.spellId, t % 3 == 1 ? 20110 : t % 3 == 2 ? 20167 : 20156) << t;
        if (t % 3 == 1) {
            EXPECT_EQ(st.target, 0);
        }
    }
}

TEST(LateBossScripts, TheRootFiendAnswersAilmentsOnEvenTurnsOnly) {
    EnemyScene s;
    s.FrontRow({0, 1, 2, 3});
    struct Case {
        const char* what;
        int state, value;
        bool answers;  // on an even turn
    };
    const Case cases[] = {
        {"poisoned", STATE_POISON, 1, true},    {"doomed", STATE_DEATH, 3, true},
        {"ATK lowered", STATE_ATK, -1, true},   {"EVA lowered", STATE_EVA, -2, true},
        {"SPD raised", STATE_SPD, 2, false},    {"nothing", STATE_POISON, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CUnit* u = s.Spawn(13, 9401, 1);
        u->stateValues[c.state].value = c.value;
        EXPECT_NE(TurnWithR(s, u, 0).spellId, 20191);  // turn 1 is odd
        EXPECT_EQ(TurnWithR(s, u, 0).spellId == 20191, c.answers);
    }
    // Below 66 % its 20152 comes once, then the table (r 0: 20018).
    CUnit* u = s.Spawn(13, 9401, 1);
    SetHpPercent(u, 65);
    EXPECT_EQ(TurnWithR(s, u, 0).spellId, 20152);
    EXPECT_EQ(TurnWithR(s, u, 0).spellId, 20018);
    CUnit* edge = s.Spawn(13, 9401, 1);
    SetHpPercent(edge, 66);
    EXPECT_EQ(TurnWithR(s, edge, 0).spellId, 20018);
}

TEST(LateBossScripts, TheInquisitorOpensWithItsGuardAndStrikesOnceAfterConcentrating) {
    EnemyScene s;
    s.FrontRow({0, 1, 2, 3});
    // Turn 1 is the guard even at low HP; with DEF or MND raised, 20192 at 24.
    CUnit* u = s.Spawn(13, 9402, 1);
    SetHpPercent(u, 10);
    EXPECT_EQ(TurnOf(s, u).spellId, 20193);
    const Step concentrate = TurnOf(s, u);
    EXPECT_EQ(concentrate.spellId, 10060);
    EXPECT_EQ(concentrate.target, 13);
    const Step strike = TurnOf(s, u);  // turn 3
    EXPECT_EQ(strike.spellId, 20194);
    EXPECT_EQ(strike.level, 14);
    u->stateValues[STATE_MND].value = 1;
    const Step guard = TurnOf(s, u);  // turn 4
    EXPECT_EQ(guard.spellId, 20192);
    EXPECT_EQ(guard.level, 24);
    EXPECT_EQ(u->aiMemory[10], 2);
    for (int t = 5; t <= 12; t++) {
        const int a = TurnOf(s, u).spellId;
        EXPECT_TRUE(a != 10060 && a != 20194) << t;
    }
    // The concentration that falls on a guard turn waits for the next turn.
    CUnit* late = s.Spawn(13, 9402, 1);
    TurnOf(s, late);
    TurnOf(s, late);
    TurnOf(s, late);
    SetHpPercent(late, 20);
    EXPECT_EQ(TurnOf(s, late).spellId, 20193);  // turn 4
    EXPECT_EQ(TurnOf(s, late).spellId, 10060);
    EXPECT_EQ(TurnOf(s, late).spellId, 20194);
    EXPECT_EQ(TurnOf(s, late).spellId, 20193);  // turn 7
    // Below 50 % its lower table: r 30-54 is 20174 there, 30-49 above.
    CUnit* half = s.Spawn(13, 9402, 1);
    TurnOf(s, half);
    SetHpPercent(half, 49);
    EXPECT_EQ(TurnWithR(s, half, 54).spellId, 20174);
    CUnit* full = s.Spawn(13, 9402, 1);
    TurnOf(s, full);
    EXPECT_EQ(TurnWithR(s, full, 54).spellId, 20103);
}

TEST(LateBossScripts, TheTwinHeadedBeastExchangesItsGuardAndShiftsItsStrength) {
    EnemyScene s;
    s.FrontRow({0, 1, 2, 3});
    // At full HP never the 745/746 list of its last step, whatever the second draw.
    CUnit* full = s.Spawn(13, 9410, 1);
    for (int t = 1; t <= 30; t++) {
        SeedRandom(700 + t);
        const Step st = TurnOf(s, full);
        EXPECT_TRUE(st.spellId != 748 && st.spellId != 747) << t;
    }
    EXPECT_EQ(full->aiMemory[10], -30);  // the countdowns fall below 0
    // Below 70 %: 748 first (guard exchanged), then 747 (one element at 60).
    CUnit* u = s.Spawn(13, 9410, 1);
    SetHpPercent(u, 60);
    EXPECT_EQ(u->stats[STAT_DEF], 12000);
    EXPECT_EQ(TurnOf(s, u).spellId, 748);
    EXPECT_EQ(u->stats[STAT_DEF], 240000);
    EXPECT_EQ(u->stats[STAT_MND], 12000);
    EXPECT_EQ(TurnOf(s, u).spellId, 747);
    int at60 = 0, at150 = 0;
    for (int e = ELEMENT_FIRE; e <= ELEMENT_PHYSICAL; e++) {
        at60 += u->stats[STAT_AFFINITY + e] == 60;
        at150 += u->stats[STAT_AFFINITY + e] == 150;
    }
    EXPECT_EQ(at60, 1);
    EXPECT_EQ(at150, 7);
    EXPECT_EQ(u->stats[STAT_AFFINITY + (int)ELEMENT_VOID], 100);
    // 748 again five turns after the first (turn 6), the guard back.
    std::vector<int> turns;
    for (int t = 3; t <= 10; t++) turns.push_back(TurnOf(s, u).spellId);
    EXPECT_EQ(turns[3], 748);  // turn 6
    EXPECT_EQ(u->stats[STAT_DEF], 12000);
    EXPECT_EQ(u->stats[STAT_MND], 240000);
    EXPECT_EQ(turns[7], 747);  // turn 10: eight after turn 2
}

TEST(LateBossScripts, TheFallenKnightRefillsOnlyInItsSecondFight) {
    EnemyScene s;
    s.FrontRow({0, 1, 2, 3});
    // Every eighth turn it spends its charge: 20201 at the charge + 1.
    CUnit* u = s.Spawn(13, 9411, 2);
    u->aiMemory[99] = 7;
    u->stateValues[98].value = 4;
    const Step spend = TurnOf(s, u);
    EXPECT_EQ(spend.spellId, 20201);
    EXPECT_EQ(spend.level, 5);
    EXPECT_EQ(spend.target, 13);
    // Below 12 % at once: both refills (60 % first), once each.
    SetHpPercent(u, 11);
    EXPECT_EQ(TurnOf(s, u).spellId, 20202);
    EXPECT_EQ(TurnOf(s, u).spellId, 20202);
    EXPECT_NE(TurnOf(s, u).spellId, 20202);
    EXPECT_EQ(u->aiMemory[10] + u->aiMemory[11], 2);
    // The first fight never refills nor takes the first list (753 at r 86-99).
    CUnit* first = s.Spawn(13, 9411, 1);
    SetHpPercent(first, 5);
    for (int t = 1; t <= 7; t++) {
        EXPECT_NE(TurnWithR(s, first, 90).spellId, 20202) << t;
    }
    EXPECT_EQ(TurnWithR(s, s.Spawn(13, 9411, 1), 99).spellId, 20182);
    // The second fight at 0 % HP: the second draw is always at or above it.
    CUnit* low = s.Spawn(13, 9411, 2);
    low->aiMemory[10] = low->aiMemory[11] = 1;
    SetHpPercent(low, 0);
    EXPECT_EQ(TurnWithR(s, low, 99).spellId, 753);
}

TEST(LateBossScripts, TheFourFormFiendRunsItsPhases) {
    EnemyScene s;
    s.FrontRow({0, 1, 2, 3});
    CUnit* u = s.Spawn(13, 9412, 1);
    u->stateValues[STATE_PARALYSIS].value = 2;
    u->stateValues[STATE_ATK].value = -1;
    u->stateValues[STATE_ATK].aux = 7;
    // Its opening: no draw, no turn counted, the unit rewritten.
    SeedRandom(5);
    const Step open = TurnOf(s, u);
    EXPECT_EQ(DrawsSince(5), 0);
    EXPECT_EQ(open.spellId, 20205);
    EXPECT_EQ(open.level, 14);
    EXPECT_EQ(open.target, 13);
    EXPECT_EQ(u->aiMemory[99], 0);
    EXPECT_EQ(u->stats[STAT_DEF], 9600);
    EXPECT_EQ(u->stats[STAT_SPD], 1400);
    EXPECT_EQ(u->stats[STAT_AFFINITY + (int)ELEMENT_SPIRIT], 1000);
    EXPECT_EQ(u->stats[STAT_AFFINITY + (int)ELEMENT_DARK], 50);
    EXPECT_EQ(u->stats[STAT_AILMENT_RESIST + (int)STATE_PARALYSIS], 90);
    EXPECT_EQ(u->stateValues[STATE_PARALYSIS].value, 0);
    EXPECT_EQ(u->stateValues[STATE_ATK].value, 0);
    EXPECT_EQ(u->stateValues[STATE_ATK].aux, 7);
    // Phase 1: interlude 20203, an ordinary turn, interlude ...; turn 4 is 20186.
    std::vector<int> phase1;
    for (int k = 0; k < 8; k++) phase1.push_back(TurnOf(s, u).spellId);
    for (int k : {0, 2, 4, 6}) EXPECT_EQ(phase1[k], 20203) << k;
    EXPECT_EQ(phase1[7], 20186);
    EXPECT_EQ(u->aiMemory[99], 4);
    // Phase 2 (the battle's death reaction): 20204 interludes, 20191 on turn 7.
    u->aiMemory[10] = 2;
    u->aiMemory[99] = 6;
    EXPECT_EQ(TurnOf(s, u).spellId, 20204);
    EXPECT_EQ(TurnOf(s, u).spellId, 20191);
    // Phase 3: the guard stones, 20215 while one stands, 756 once both fell, then 20214.
    u->aiMemory[10] = 3;
    const Step call = TurnOf(s, u);
    EXPECT_EQ(call.spellId, 20208);
    EXPECT_EQ(call.level, 14);
    s.Spawn(14, 9413, 1);
    EXPECT_EQ(TurnOf(s, u).spellId, 20215);
    EXPECT_EQ(TurnOf(s, u).spellId, 20215);
    Remove(s, 14);
    EXPECT_EQ(TurnOf(s, u).spellId, 756);
    const int64_t turn = u->aiMemory[99];
    EXPECT_EQ(TurnOf(s, u).spellId, 20214);
    EXPECT_EQ(u->aiMemory[10], 4);
    EXPECT_EQ(u->stats[STAT_AILMENT_RESIST + (int)STATE_PARALYSIS], 30);
    EXPECT_EQ(u->aiMemory[99], turn);
    // Phase 4: interlude 20207 at 14, then an ordinary turn, and so on.
    const Step interlude = TurnOf(s, u);
    EXPECT_EQ(interlude.spellId, 20207);
    EXPECT_EQ(interlude.level, 14);
    EXPECT_NE(TurnOf(s, u).spellId, 20207);
    EXPECT_EQ(TurnOf(s, u).spellId, 20207);
    EXPECT_EQ(u->aiMemory[99], turn + 1);
}

TEST(LateBossScripts, TheGuardStonesStrengthenTheirOwnSide) {
    EnemyScene s;
    s.FrontRow({0, 1, 2, 3});
    s.Spawn(13, 9412, 1);
    for (int r : {60, 79, 80, 99}) {
        const Step st = TurnWithR(s, s.Spawn(12, 9413, 1), r);
        EXPECT_GE(st.target, 12) << r;
        EXPECT_EQ(st.spellId, r < 80 ? 20180 : 20182) << r;
        EXPECT_EQ(st.level, r < 80 ? 40 : 1) << r;
    }
    for (int r : {0, 14, 15, 59}) EXPECT_LE(TurnWithR(s, s.Spawn(12, 9413, 1), r).target, 3) << r;
}

// ---- floor 30

TEST(LateBossScripts, TheGreatMachineBringsItsWingsBackAfterAGrowingWait) {
    EnemyScene s;
    s.FrontRow({0, 1, 2, 3});
    CUnit* u = s.Spawn(13, 9490, 1);
    s.Spawn(15, 9491, 1);
    s.Spawn(16, 9492, 1);
    // Both wings standing: its cycle only, 20597 on turns 27 and 54.
    for (int t = 1; t <= 54; t++) {
        const Step st = TurnOf(s, u);
        EXPECT_NE(st.spellId, 20596) << t;
        if (t % 27 == 0) {
            EXPECT_EQ(st.spellId, 20597) << t;
            EXPECT_EQ(st.target, 0);
        }
        if (t % 9 == 3) {
            EXPECT_EQ(st.spellId, 20127) << t;
        }
    }
    EXPECT_EQ(u->aiMemory[30], 0);
    // One wing down: the next turn calls them back without counting.
    Remove(s, 15);
    const Step call = TurnOf(s, u);
    EXPECT_EQ(call.spellId, 20596);
    EXPECT_EQ(call.target, 13);
    EXPECT_EQ(u->aiMemory[99], 54);
    EXPECT_EQ(u->aiMemory[30], 0);
    EXPECT_EQ(u->aiMemory[31], 1);
    // The second call needs two turns with a wing missing, the third three.
    EXPECT_NE(TurnOf(s, u).spellId, 20596);
    EXPECT_EQ(TurnOf(s, u).spellId, 20596);
    for (int k = 0; k < 2; k++) EXPECT_NE(TurnOf(s, u).spellId, 20596);
    // The counted turns need not follow one another.
    s.Spawn(15, 9491, 1);
    EXPECT_NE(TurnOf(s, u).spellId, 20596);
    Remove(s, 16);
    EXPECT_EQ(TurnOf(s, u).spellId, 20596);
    EXPECT_EQ(u->aiMemory[31], 3);
    EXPECT_EQ(u->aiMemory[99], 58);
}

TEST(LateBossScripts, TheWingsFollowTheirCycles) {
    EnemyScene s;
    s.FrontRow({0, 1, 2, 3});
    // 9491 on its odd cycle positions: 20100 up to r 49, 20171 from 50.
    CUnit* right = s.Spawn(15, 9491, 1);
    for (int t = 1; t <= 12; t++) {
        if (t == 11) {
            EXPECT_EQ(TurnWithR(s, right, 0).spellId, 20111);
            continue;
        }
        const int pos = t % 11;
        if (pos % 2 == 1) {
            const int r = t % 4 == 1 ? 49 : 50;
            EXPECT_EQ(TurnWithR(s, right, r).spellId, r == 49 ? 20100 : 20171) << t;
        } else {
            const int want = pos == 2 || pos == 4 ? 20149 : pos == 6 ? 20148 : pos == 8 ? 20445 : 1497;
            const Step st = TurnWithR(s, right, 0);
            EXPECT_EQ(st.spellId, want) << t;
            if (pos == 10) {
                EXPECT_EQ(st.level, 89);
                EXPECT_EQ(st.target, 15);
            }
        }
    }
    // 9492: 20115 on turns 12, 24, 36; 20138 on itself at 150 on turn 11;
    // a curse at 51 by r on the odd positions.
    CUnit* left = s.Spawn(16, 9492, 1);
    for (int t = 1; t <= 36; t++) {
        const int r = (t * 17) % 100;
        const Step st = TurnWithR(s, left, r);
        const int pos = t % 12;
        if (pos == 0) {
            EXPECT_EQ(st.spellId, 20115) << t;
        } else if (pos == 11) {
            EXPECT_EQ(st.spellId, 20138) << t;
            EXPECT_EQ(st.level, 150);
            EXPECT_EQ(st.target, 16);
        } else if (pos % 2 == 1) {
            EXPECT_EQ(st.spellId, 20063 + r / 20) << t;
            EXPECT_EQ(st.level, 51);
        }
    }
}

// ---- tree floor 25

TEST(LateBossScripts, TheHeadsKeepTheirTurnPatterns) {
    EnemyScene s;
    s.FrontRow({0, 1, 2, 3});
    struct Case {
        int id;
        int period, phase;  // the turns t with t mod period == phase take the fixed action
        int spell, level;
        bool onItself;
    };
    const Case cases[] = {
        {9420, 2, 1, 20045, 18, true}, {9430, 2, 1, 20182, 33, true}, {9421, 3, 0, 20132, 6, false},
        {9431, 3, 0, 20132, 6, false}, {9422, 2, 1, 20227, 36, true}, {9432, 2, 1, 20227, 30, true},
    };
    for (const Case& c : cases) {
        CUnit* u = s.Spawn(13, c.id, 1);
        for (int t = 1; t <= 9; t++) {
            SCOPED_TRACE(testing::Message() << "enemy " << c.id << " turn " << t);
            const Step st = TurnWithR(s, u, (t * 23) % 100);
            const bool fixed = t % c.period == c.phase;
            EXPECT_EQ(st.spellId == c.spell && st.level == c.level, fixed);
            if (fixed) {
                EXPECT_EQ(st.target == 13, c.onItself);
            }
        }
    }
    // The heads without a turn pattern: by the draw alone.
    const std::pair<int, int> bands[] = {{0, 20036}, {9, 20036}, {10, 20041}, {55, 20189}, {99, 20133}};
    for (const auto& [r, spell] : bands) EXPECT_EQ(TurnWithR(s, s.Spawn(13, 9434, 1), r).spellId, spell) << r;
    EXPECT_EQ(TurnWithR(s, s.Spawn(13, 9423, 1), 49).spellId, 20090);
    EXPECT_EQ(TurnWithR(s, s.Spawn(13, 9433, 1), 50).spellId, 20174);
}

TEST(LateBossScripts, TheThreeFormDragonRunsItsTwelveTurnCycleByPhase) {
    EnemyScene s;
    s.FrontRow({1, 2, 3});  // slot 0 empty: the first occupied front slot is 1
    for (int phase : {0, 1, 2, 7}) {
        SCOPED_TRACE(testing::Message() << "phase " << phase);
        const int column = phase > 2 ? 2 : phase;
        CUnit* u = s.Spawn(13, 9435, 1);
        u->aiMemory[10] = phase;
        std::vector<Step> turns;
        for (int t = 1; t <= 24; t++) turns.push_back(TurnOf(s, u));
        // c = 1 opens every cycle
        const Step open = turns[0];
        EXPECT_EQ(open.spellId, column < 2 ? 10060 : 20146);
        EXPECT_EQ(open.target, 13);
        // c = 0: 20146 at a drawn level in phases 0 and 1, a draw from the list in phase 2
        for (int k : {11, 23}) {
            if (column == 2) {
                EXPECT_NE(turns[k].spellId, 20146);
            } else {
                EXPECT_EQ(turns[k].spellId, 20146);
                EXPECT_GE(turns[k].level, 1);
                EXPECT_LE(turns[k].level, column == 0 ? 3 : 4);
            }
        }
        if (column == 2) {
            for (int t = 3; t <= 6; t++) {
                EXPECT_EQ(turns[t - 1].spellId, 20239) << t;
                EXPECT_EQ(turns[t - 1].target, 1) << t;
            }
            EXPECT_EQ(turns[6].spellId, 20240);
            EXPECT_EQ(turns[8].spellId, 20113);
        } else {
            EXPECT_EQ(turns[1].spellId, column == 0 ? 20231 : 20234);
            EXPECT_EQ(turns[3].spellId, column == 0 ? 20232 : 20235);
            EXPECT_EQ(turns[3].target, 1);
        }
    }
    // The charge levels cover their whole range over many cycles.
    std::set<int> levels;
    CUnit* u = s.Spawn(13, 9435, 1);
    u->aiMemory[10] = 1;
    for (int t = 1; t <= 12 * 40; t++) {
        SeedRandom(3000 + t);
        const Step st = TurnOf(s, u);
        if (t % 12 == 0) levels.insert(st.level);
    }
    EXPECT_EQ(levels, (std::set<int>{1, 2, 3, 4}));
}

TEST(LateBossScripts, TheCrumblingDragonFiresGrowingSalvos) {
    EnemyScene s;
    s.FrontRow({0, 1, 2, 3});
    CUnit* u = s.Spawn(13, 9436, 1);
    const std::vector<int> want = {20239, 20239, 20239, 20239, 20240, 20243, 20245, 20243, 20244,
                                   20245, 20243, 20244, 20244, 20245, 20243};
    EXPECT_EQ(Spells(s, u, (int)want.size()), want);
    EXPECT_EQ(u->aiMemory[11], 4);
    EXPECT_EQ(u->aiMemory[10], 4);
}
