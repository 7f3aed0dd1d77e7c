// The action scripts of the late bosses: one action per call from every id,
// the draws they make, and the turn patterns, HP thresholds, one-shot marks,
// slot tests and statistic changes their Parts name.
#include <gtest/gtest.h>

#include <set>

#include "tests/enemies/bosses22_50/late_boss_scene.h"

using namespace bosses22_50_test;

namespace {

// A seed whose first draw r satisfies `want` (r is always the first draw).
template <class F>
uint32_t SeedForR(F want) {
    return SeedWhere([&](const std::vector<int>& r) { return want(r[0]); }, 1);
}

// The action of one call with the first draw r.
Step TurnWithR(EnemyScene& s, CUnit* u, int r) {
    SeedRandom(SeedForR([r](int first) { return first == r; }));
    return TurnOf(s, u);
}

}  // namespace

// Every script, at full HP and at lower HP, queues one action per call, as
// its own actor, at a party member, at itself or at an enemy slot, with a
// real action id. The scripts whose scripted turns do not count say so.
TEST(LateBossScripts, EveryScriptQueuesOneActionPerTurn) {
    EnemyScene s;
    s.FrontRow({0, 1, 2, 3});
    for (int id : LateBossIds()) {
        for (int hpPercent : {100, 70, 45, 20, 5}) {
            SCOPED_TRACE(testing::Message() << "enemy " << id << " at " << hpPercent << "%");
            const int slot = SlotOf(id);
            CUnit* u = s.Spawn(slot, id, 1);
            SetHpPercent(u, hpPercent);
            for (int t = 1; t <= 30; t++) {
                const uint32_t seed = 500 + 37 * id + 11 * t + hpPercent;
                SeedRandom(seed);
                u->ChooseAction();
                const std::vector<QueuedAction> q = s.TakeQueue();
                ASSERT_EQ(q.size(), 1u) << "turn " << t;
                ExpectPlausibleAction(q[0], slot);
                EXPECT_LE(u->aiMemory[99], t);
                EXPECT_GE(u->aiMemory[99], 0);
            }
        }
    }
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

// ---- basement floor 41 and the cycle boss of floor 28

TEST(LateBossScripts, TheSpiritCallerSummonsOnlyOnFreeTurns) {
    EnemyScene s;
    s.FrontRow({0, 1, 2, 3});
    // Just under 75 % on the turn where m is 6: 20234, and the summoning on
    // the first turn that is not one of 6, 7 or 8 (turn 9).
    CUnit* u = s.Spawn(13, 9440, 1);
    u->aiMemory[99] = 5;
    u->hp = u->stats[STAT_MAX_HP] * 75 / 100 - 1;
    EXPECT_EQ(TurnOf(s, u).spellId, 20234);
    EXPECT_EQ(TurnOf(s, u).spellId, 20234);
    EXPECT_EQ(TurnOf(s, u).spellId, 20235);
    const Step call = TurnOf(s, u);
    EXPECT_EQ(call.spellId, 20257);
    EXPECT_EQ(call.level, 1);
    EXPECT_EQ(call.target, 13);
    EXPECT_EQ(u->aiMemory[99], 8);  // the summoning turn is not counted
    EXPECT_EQ(u->aiMemory[20], 1);
    EXPECT_EQ(u->aiMemory[21], 4);
    // The second statistics set calls up spirits of their second set.
    CUnit* strong = s.Spawn(13, 9440, 2);
    strong->aiMemory[99] = 1;
    SetHpPercent(strong, 70);
    EXPECT_EQ(TurnOf(s, strong).level, 2);
    // Below 40 %: 10060, 20244, 20244, 20245, none of them counted, once per battle.
    CUnit* low = s.Spawn(13, 9440, 1);
    low->aiMemory[10] = 1;
    low->aiMemory[99] = 1;
    SetHpPercent(low, 39);
    low->aiMemory[21] = 100;  // no later summoning in the way
    EXPECT_EQ(Spells(s, low, 4), (std::vector<int>{10060, 20244, 20244, 20245}));
    EXPECT_EQ(low->aiMemory[99], 1);
    EXPECT_EQ(low->aiMemory[11], 4);
    const std::vector<int> after = Spells(s, low, 24);
    EXPECT_EQ(std::count(after.begin(), after.end(), 10060), 0);
}

TEST(LateBossScripts, LaterSummoningsNeedTheCooldownAndALuckyDraw) {
    EnemyScene s;
    s.FrontRow({0, 1, 2, 3});
    struct Case {
        const char* what;
        bool partner;    // one other enemy stands
        int cooldown;    // aiMemory[21] before the turn (lowered by 1 first)
        int draw;        // the second draw
        bool summons;
    };
    const Case cases[] = {
        {"alone, lucky", false, 1, 32, true},      {"alone, unlucky", false, 1, 33, false},
        {"alone, cooling", false, 2, 0, false},    {"with one, lucky", true, 0, 11, true},
        {"with one, unlucky", true, 0, 12, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CUnit* u = s.Spawn(13, 9440, 1);
        if (c.partner) {
            s.Spawn(12, 9442, 1);
        } else if (s.battle->units[12] != nullptr) {
            Remove(s, 12);
        }
        u->aiMemory[10] = 1;
        u->aiMemory[20] = 3;
        u->aiMemory[21] = c.cooldown;
        u->aiMemory[99] = 0;  // turn 1: m is 1, the table's turn
        SetHpPercent(u, 60);
        SeedRandom(SeedWhere([&](const std::vector<int>& r) { return r[1] == c.draw; }, 2));
        EXPECT_EQ(TurnOf(s, u).spellId == 20257, c.summons);
        EXPECT_EQ(u->aiMemory[20], c.summons ? 4 : 3);
        if (c.summons) {
            EXPECT_EQ(u->aiMemory[21], 10);
        }
    }
}

TEST(LateBossScripts, TheSpiritsKeepTheHeadsTurnPatterns) {
    EnemyScene s;
    s.FrontRow({0, 1, 2, 3});
    struct Case {
        int id, period, phase, spell, level;
    };
    for (const Case& c : {Case{9441, 2, 0, 20182, 41}, {9442, 3, 0, 20132, 6}, {9443, 2, 1, 20227, 24}}) {
        CUnit* u = s.Spawn(12, c.id, 1);
        for (int t = 1; t <= 6; t++) {
            const Step st = TurnWithR(s, u, (t * 41) % 100);
            EXPECT_EQ(st.spellId == c.spell && st.level == c.level, t % c.period == c.phase) << c.id << " turn " << t;
        }
    }
    // 9442's own table between its blasts: 20011 at r 25-74.
    EXPECT_EQ(TurnWithR(s, s.Spawn(12, 9442, 1), 25).spellId, 20011);
    EXPECT_EQ(TurnWithR(s, s.Spawn(12, 9442, 1), 75).spellId, 20058);
}

namespace {

// The shape-changer's cycle turns from a fresh unit at a fixed HP.
std::vector<int> ChangerTurns(EnemyScene& s, int hpPercent, int turns, uint32_t seed) {
    CUnit* u = s.Spawn(13, 9446, 1);
    SetHpPercent(u, hpPercent);
    SeedRandom(seed);
    return Spells(s, u, turns);
}

bool IsFormChange(int spell) { return spell >= 20329 && spell <= 20334; }
bool IsFinisher(int spell) {
    for (int f : {20303, 20308, 20313, 20318, 20323, 20328}) {
        if (spell == f) return true;
    }
    return false;
}

}  // namespace

TEST(LateBossScripts, TheShapeChangerCyclesByItsHpPhase) {
    EnemyScene s;
    s.FrontRow({0, 1, 2, 3});
    // Phases 0-2: a change and two, three or four actions, never a finisher.
    struct Case {
        int hp, length;
    };
    for (const Case& c : {Case{100, 3}, {80, 4}, {50, 5}}) {
        const std::vector<int> turns = ChangerTurns(s, c.hp, 4 * c.length, 77 + c.hp);
        for (int k = 0; k < (int)turns.size(); k++) {
            EXPECT_EQ(IsFormChange(turns[k]), k % c.length == 0) << c.hp << "% turn " << k + 1;
            EXPECT_FALSE(IsFinisher(turns[k])) << c.hp << "% turn " << k + 1;
        }
    }
    // Phase 4: four actions and the finisher on the sixth turn, then a change.
    const std::vector<int> last = ChangerTurns(s, 10, 14, 5);
    for (int k = 0; k < 14; k++) {
        EXPECT_EQ(IsFormChange(last[k]), k % 6 == 0) << k + 1;
        EXPECT_EQ(IsFinisher(last[k]), k % 6 == 5) << k + 1;
    }
    // Phase 3: on the sixth turn either 20335 and the finisher, or a new change.
    bool sawSpell = false, sawChange = false;
    for (uint32_t seed = 1; seed <= 12; seed++) {
        const std::vector<int> turns = ChangerTurns(s, 30, 7, seed);
        if (turns[5] == 20335) {
            sawSpell = true;
            EXPECT_TRUE(IsFinisher(turns[6])) << seed;
        } else {
            sawChange = true;
            EXPECT_TRUE(IsFormChange(turns[5])) << seed;
            EXPECT_FALSE(IsFormChange(turns[6])) << seed;
        }
    }
    EXPECT_TRUE(sawSpell && sawChange);
}

TEST(LateBossScripts, TheShapeChangersPhaseOnlyMovesBelowNinetyPercent) {
    EnemyScene s;
    s.FrontRow({0, 1, 2, 3});
    // Healed to 95 % after phase 3: the phase stays.
    CUnit* u = s.Spawn(13, 9446, 1);
    u->aiMemory[50] = 3;
    SetHpPercent(u, 95);
    TurnOf(s, u);
    EXPECT_EQ(u->aiMemory[50], 3);
    // Healed from phase 4 to phase 2 after its fifth turn: the sixth turn
    // queues nothing and the next one is the finisher.
    CUnit* h = s.Spawn(13, 9446, 1);
    SetHpPercent(h, 10);
    for (int k = 0; k < 5; k++) TurnOf(s, h);
    h->aiMemory[50] = 0;
    SetHpPercent(h, 50);
    h->ChooseAction();
    EXPECT_TRUE(s.TakeQueue().empty());
    EXPECT_EQ(h->aiMemory[99], 6);
    EXPECT_TRUE(IsFinisher(TurnOf(s, h).spellId));
    EXPECT_EQ(h->aiMemory[99], 0);
}

TEST(LateBossScripts, TheShapeChangersFormsAlternateHalvesAndRewriteItsGuard) {
    EnemyScene s;
    s.FrontRow({0, 1, 2, 3});
    CUnit* u = s.Spawn(13, 9446, 1);
    std::set<int64_t> firstHalf, secondHalf;
    for (int change = 1; change <= 40; change++) {
        SeedRandom(900 + change);
        const Step st = TurnOf(s, u);
        ASSERT_TRUE(IsFormChange(st.spellId));
        EXPECT_EQ(st.target, 13);
        const int64_t form = u->aiMemory[52];
        (change % 2 == 1 ? firstHalf : secondHalf).insert(form);
        EXPECT_EQ(st.spellId, change % 2 == 1 ? 20329 + form : 20332 + form - 3);
        // Two of the forms' written guards.
        if (form == 2) {
            EXPECT_EQ(u->stats[STAT_AILMENT_RESIST + (int)STATE_PARALYSIS], 150);
            EXPECT_EQ(u->stats[26], 40);
            EXPECT_EQ(u->stats[31], 100);
        }
        if (form == 5) {
            EXPECT_EQ(u->stats[STAT_AFFINITY + (int)ELEMENT_MYSTIC], 500);
            EXPECT_EQ(u->stats[30], 30);
            EXPECT_EQ(u->stats[STAT_AILMENT_RESIST + (int)STATE_DEATH], 1000);
        }
        TurnOf(s, u);
        TurnOf(s, u);  // phase 0: two actions, then the next change
    }
    EXPECT_EQ(firstHalf, (std::set<int64_t>{0, 1, 2}));
    EXPECT_EQ(secondHalf, (std::set<int64_t>{3, 4, 5}));
}

TEST(LateBossScripts, TheShapeChangerTendsItselfWhenAilingAndRunsDownItsWard) {
    EnemyScene s;
    s.FrontRow({0, 1, 2, 3});
    // Form 0 ailing (a lowered statistic): 20337 on turn 2 in place of 20300.
    struct Case {
        int state, value;
        int want;
    };
    for (const Case& c : {Case{STATE_SPD, -1, 20337}, {STATE_POISON, 1, 20337}, {STATE_DEATH, 1, 20300},
                          {STATE_EVA, -1, 20300}, {STATE_ATK, 1, 20300}}) {
        CUnit* u = s.Spawn(13, 9446, 1);
        u->aiMemory[99] = 1;  // its form is 0, the one it starts in
        u->stateValues[c.state].value = c.value;
        EXPECT_EQ(TurnOf(s, u).spellId, c.want) << "state " << c.state;
        EXPECT_EQ(u->aiMemory[60], c.want == 20337 ? 1 : 0);
    }
    // Its ward (state 49) lasts while the countdown runs.
    CUnit* w = s.Spawn(13, 9446, 1);
    w->aiMemory[80] = 2;
    w->stateValues[49].value = 1;
    TurnOf(s, w);
    EXPECT_EQ(w->stateValues[49].value, 1);
    TurnOf(s, w);
    EXPECT_EQ(w->aiMemory[80], 0);
    EXPECT_EQ(w->stateValues[49].value, 0);
}

// ---- floors 28 to 30, first group

TEST(LateBossScripts, TheFloor28CrystalHoldsEachStanceForItsLength) {
    EnemyScene s;
    s.FrontRow({0, 1, 2, 3});
    // Full HP: the rotation, 15 actions long.
    const std::vector<int> rotation = Spells(s, s.Spawn(13, 9450, 1), 15);
    EXPECT_EQ(rotation, (std::vector<int>{20343, 20344, 20345, 20346, 20189, 20343, 20344, 20345, 20346, 20139,
                                           20343, 20344, 20345, 20346, 20138}));
    // Below 60 % at once: stance 1 (80 %) for eight actions, then its end,
    // then stance 2 (60 %) for four, then its end, then the rotation.
    CUnit* u = s.Spawn(13, 9450, 1);
    SetHpPercent(u, 55);
    const std::vector<int> turns = Spells(s, u, 17);
    EXPECT_EQ(turns[0], 20339);
    EXPECT_EQ(u->aiMemory[10] + u->aiMemory[11], 2);
    for (int k = 1; k <= 8; k++) EXPECT_EQ(turns[k], 20341) << k;
    EXPECT_EQ(turns[9], 20338);
    EXPECT_EQ(turns[10], 20340);
    for (int k = 11; k <= 14; k++) EXPECT_EQ(turns[k], 20342) << k;
    EXPECT_EQ(turns[15], 20338);
    EXPECT_EQ(turns[16], 20343);
    EXPECT_EQ(u->stats[STAT_AFFINITY + (int)ELEMENT_NATURE], 100);
    EXPECT_EQ(u->stats[STAT_AILMENT_RESIST + (int)STATE_PARALYSIS], 100);
    // In stance 1 its dark affinity and shock resistance are 66.
    CUnit* v = s.Spawn(13, 9450, 1);
    SetHpPercent(v, 79);
    TurnOf(s, v);
    EXPECT_EQ(v->stats[STAT_AFFINITY + (int)ELEMENT_DARK], 66);
    EXPECT_EQ(v->stats[STAT_AILMENT_RESIST + (int)STATE_SHOCK], 66);
}

TEST(LateBossScripts, TheFloor30CrystalTakesPassedThresholdsOnePerTurn) {
    EnemyScene s;
    s.FrontRow({0, 1, 2, 3});
    CUnit* u = s.Spawn(13, 9451, 1);
    SetHpPercent(u, 50);  // 99, 79, 74 and 54 % passed; 50 is not below 49
    EXPECT_EQ(Spells(s, u, 4), (std::vector<int>{20583, 20582, 20584, 20582}));
    EXPECT_EQ(u->aiMemory[50], 0);
    EXPECT_EQ(u->stats[STAT_AFFINITY + (int)ELEMENT_DARK], 100);
    EXPECT_EQ(u->stats[STAT_AILMENT_RESIST + (int)STATE_SHOCK], 100);
    EXPECT_EQ(TurnOf(s, u).spellId, 20343);  // no stance: the rotation
    // Stance 1 then runs its three actions; stance 2 its own.
    SetHpPercent(u, 48);
    const Step enter = TurnOf(s, u);
    EXPECT_EQ(enter.spellId, 20583);
    EXPECT_EQ(u->stats[STAT_AFFINITY + (int)ELEMENT_NATURE], 50);
    EXPECT_EQ(u->stats[STAT_AILMENT_RESIST + (int)STATE_PARALYSIS], 66);
    const Step a = TurnOf(s, u), b = TurnOf(s, u), c = TurnOf(s, u);
    EXPECT_TRUE(a.spellId == 20585 && a.level == 6 && a.target == 13);
    EXPECT_TRUE(b.spellId == 20587 && b.level == 11 && b.target == 0);
    EXPECT_TRUE(c.spellId == 20588 && c.target == 0);
    SetHpPercent(u, 25);
    EXPECT_EQ(TurnOf(s, u).spellId, 20582);
    EXPECT_EQ(TurnOf(s, u).spellId, 20343 + 1);  // the rotation goes on where it was
}

TEST(LateBossScripts, TheCoreLengthensItsCycles) {
    EnemyScene s;
    s.FrontRow({0, 1, 2, 3});
    const std::vector<int> want = {20591, 20245, 20591, 20244, 20245, 20591, 20244, 20244, 20245, 20591};
    CUnit* u = s.Spawn(13, 9454, 1);
    const Step first = TurnOf(s, u);
    EXPECT_EQ(first.level, 12);
    std::vector<int> got = {first.spellId};
    for (int k = 1; k < (int)want.size(); k++) got.push_back(TurnOf(s, u).spellId);
    EXPECT_EQ(got, want);
    EXPECT_EQ(u->aiMemory[20], 4);
}

TEST(LateBossScripts, TheSwordKnightChangesStageWhenAloneAndBelowAFifth) {
    EnemyScene s;
    s.FrontRow({0, 1, 2, 3});
    // With its partner: five plain turns, a stance on the sixth, its three
    // actions, and the stance left on the tenth.
    CUnit* u = s.Spawn(12, 9460, 1);
    s.Spawn(14, 9461, 1);
    const std::vector<int> cycle = Spells(s, u, 10);
    EXPECT_EQ(cycle[0], 20348);
    EXPECT_EQ(cycle[1], 20174);
    EXPECT_TRUE(cycle[2] == 20349 || cycle[2] == 20350);
    EXPECT_EQ(cycle[3], 10000);
    EXPECT_EQ(cycle[4], 20348);
    EXPECT_TRUE(cycle[5] >= 20363 && cycle[5] <= 20365);
    const int64_t stance = cycle[5] - 20362;
    static const int kStance[3][3] = {{20352, 20353, 20352}, {20355, 20356, 20355}, {20358, 20359, 20358}};
    for (int k = 0; k < 3; k++) EXPECT_EQ(cycle[6 + k], kStance[stance - 1][k]) << k;
    EXPECT_EQ(cycle[9], 20362);
    EXPECT_EQ(u->aiMemory[50], 0);
    // The partner falls during a stance: the stance stays into stage 1,
    // whose odd counts are the ward at level 3 and whose count 2 draws anew.
    Spells(s, u, 6);  // c = 16: a stance taken
    ASSERT_NE(u->aiMemory[50], 0);
    const int64_t held = u->aiMemory[50];
    Remove(s, 14);
    EXPECT_EQ(TurnOf(s, u).spellId, 20376);
    EXPECT_EQ(u->aiMemory[51], 1);
    EXPECT_EQ(u->aiMemory[52], 0);
    EXPECT_EQ(u->aiMemory[50], held);
    const Step ward = TurnOf(s, u);
    EXPECT_TRUE(ward.spellId == 20045 && ward.level == 3 && ward.target == 12);
    const Step draw = TurnOf(s, u);  // c = 2
    EXPECT_TRUE(draw.spellId >= 20363 && draw.spellId <= 20365);
    // Below 20 %: the change of stage on an even count, then the ward at 5.
    TurnOf(s, u);
    SetHpPercent(u, 19);
    EXPECT_EQ(TurnOf(s, u).spellId, 20377);
    EXPECT_EQ(u->aiMemory[51], 2);
    EXPECT_EQ(TurnOf(s, u).level, 5);
    // Its ward's countdown clears state 49 when it runs out.
    u->aiMemory[60] = 1;
    u->stateValues[49].value = 1;
    TurnOf(s, u);
    EXPECT_EQ(u->stateValues[49].value, 0);
}

TEST(LateBossScripts, TheShieldKnightSteelsItselfOnceAloneAndHurt) {
    EnemyScene s;
    s.FrontRow({0, 1, 2, 3});
    CUnit* u = s.Spawn(14, 9461, 1);
    s.Spawn(12, 9460, 1);
    const std::vector<int> pair = Spells(s, u, 12);
    EXPECT_EQ(pair[0], 20369);
    EXPECT_EQ(pair[3], 20367);
    EXPECT_EQ(pair[6], 20368);
    EXPECT_EQ(pair[7], 20370);
    EXPECT_EQ(pair[11], 20371);
    // Its partner gone: 20374, t restarts, the 24-turn cycle from 1.
    Remove(s, 12);
    EXPECT_EQ(TurnOf(s, u).spellId, 20374);
    EXPECT_EQ(u->aiMemory[99], 0);
    EXPECT_EQ(TurnOf(s, u).spellId, 10060);
    EXPECT_EQ(TurnOf(s, u).spellId, 20372);
    // Below 50 %: 20375 once, then 20373 before every action; neither counts.
    SetHpPercent(u, 49);
    EXPECT_EQ(TurnOf(s, u).spellId, 20375);
    EXPECT_EQ(TurnOf(s, u).spellId, 20373);
    EXPECT_EQ(TurnOf(s, u).spellId, 20366);  // t = 3
    EXPECT_EQ(TurnOf(s, u).spellId, 20373);
    EXPECT_EQ(TurnOf(s, u).spellId, 20366);  // t = 4
    EXPECT_EQ(TurnOf(s, u).spellId, 20373);
    EXPECT_EQ(TurnOf(s, u).spellId, 20369);  // t = 5
    EXPECT_EQ(u->aiMemory[99], 5);
}

// ---- floor 29, second group

TEST(LateBossScripts, TheMaidensOpenThenEnterTheirSecondPhaseAlone) {
    EnemyScene s;
    s.FrontRow({0, 1, 2, 3});
    struct Case {
        int id, slot, opening, formSpell, firstOfPhase2, level;
    };
    for (const Case& c : {Case{9465, 12, 1, 20434, 20445, 1}, {9466, 14, 3, 20435, 20150, 40},
                          {9467, 13, 5, 20436, 20153, 1}}) {
        SCOPED_TRACE(testing::Message() << "enemy " << c.id);
        for (int slot : {12, 13, 14}) {
            if (s.battle->units[slot] != nullptr) Remove(s, slot);
        }
        // Alone from the start: the opening, the form change, then phase 2 at t = 0.
        CUnit* u = s.Spawn(c.slot, c.id, 1);
        for (int t = 1; t <= c.opening; t++) EXPECT_EQ(TurnOf(s, u).spellId, 20433) << t;
        const Step form = TurnOf(s, u);
        EXPECT_EQ(form.spellId, c.formSpell);
        EXPECT_EQ(form.target, c.slot);
        EXPECT_EQ(u->aiMemory[10], 1);
        EXPECT_EQ(u->aiMemory[99], 0);
        const Step next = TurnOf(s, u);
        EXPECT_EQ(u->aiMemory[10], 2);
        EXPECT_EQ(u->aiMemory[99], 0);
        EXPECT_EQ(next.spellId, c.firstOfPhase2);
        EXPECT_EQ(next.level, c.level);
    }
    // With the others standing the first phase goes on.
    CUnit* red = s.Spawn(12, 9465, 1);
    s.Spawn(13, 9467, 1);
    s.Spawn(14, 9466, 1);
    Spells(s, red, 2);
    EXPECT_EQ(Spells(s, red, 6), (std::vector<int>{20445, 20171, 20174, 20430, 20445, 20171}));
    EXPECT_EQ(red->aiMemory[10], 1);
}

TEST(LateBossScripts, TheCrimsonMaidensLastMoveComesOnAnEvenTurnOnce) {
    EnemyScene s;
    s.FrontRow({0, 1, 2, 3});
    struct Case {
        int hpPercent;
        bool moves;
    };
    for (const Case& c : {Case{29, true}, {30, false}}) {
        CUnit* u = s.Spawn(12, 9465, 1);
        u->aiMemory[10] = 2;
        SetHpPercent(u, c.hpPercent);
        const Step odd = TurnOf(s, u);  // t = 1
        EXPECT_TRUE(odd.spellId == 20437 && odd.level == 3);
        const Step even = TurnOf(s, u);  // t = 2
        EXPECT_EQ(even.spellId == 20139 && even.level == 50, c.moves) << c.hpPercent;
        TurnOf(s, u);
        EXPECT_NE(TurnOf(s, u).spellId, 20139);  // t = 4: only once
    }
}

TEST(LateBossScripts, TheAzureMaidensCurseDrawsItsTargetFirst) {
    EnemyScene s;
    s.FrontRow({0, 1, 2, 3});
    s.Spawn(12, 9465, 1);
    s.Spawn(13, 9467, 1);
    std::set<int> curses;
    for (uint32_t seed = 1; seed <= 40; seed++) {
        CUnit* u = s.Spawn(14, 9466, 1);
        u->aiMemory[10] = 1;
        u->aiMemory[99] = 1;  // t = 2: a curse
        SeedRandom(seed);
        const Step st = TurnOf(s, u);
        ASSERT_TRUE(st.spellId >= 20063 && st.spellId <= 20067);
        curses.insert(st.spellId);
        // The roll, the target's draw, then the curse's draw.
        SeedRandom(seed);
        RandomInt(99);
        const int target = u->PickTarget(PICK_FIRST_BIASED);
        EXPECT_EQ(st.target, target);
        EXPECT_EQ(st.spellId, 20063 + RandomInt(4));
    }
    EXPECT_EQ(curses.size(), 5u);
}

TEST(LateBossScripts, TheLordOfFiveFormsChangesFormOnItsSixthTurn) {
    EnemyScene s;
    s.FrontRow({0, 1, 2, 3});
    // Form 0: its six-turn cycle.
    EXPECT_EQ(Spells(s, s.Spawn(13, 9470, 1), 6), (std::vector<int>{20378, 10000, 20378, 10000, 10060, 20379}));
    // In form 20 with more HP than half the maximum: the pool it leaves is the maximum.
    CUnit* u = s.Spawn(13, 9470, 1);
    u->aiMemory[90] = 20;
    u->aiMemory[91] = 1;
    u->aiMemory[99] = 5;
    u->aiMemory[20] = 1000;
    u->hp = u->aiMemory[21] * 3 / 4;
    const Step change = TurnOf(s, u);
    EXPECT_EQ(u->aiMemory[20], u->aiMemory[21]);
    const int64_t to = u->aiMemory[90];
    EXPECT_TRUE(to == 10 || to == 30 || to == 40) << to;
    EXPECT_EQ(change.spellId, 20392 + to / 10);
    EXPECT_EQ(change.target, 13);
    EXPECT_EQ(u->hp, u->aiMemory[to]);
    EXPECT_EQ(u->aiMemory[99], 0);
    // With less: HP plus half the maximum; forms whose pool is empty never come.
    CUnit* w = s.Spawn(13, 9470, 1);
    w->aiMemory[90] = 10;
    w->aiMemory[91] = 3;
    w->aiMemory[99] = 5;
    w->aiMemory[20] = w->aiMemory[30] = 0;
    w->hp = 1000;
    TurnOf(s, w);
    EXPECT_EQ(w->aiMemory[10], 1000 + w->aiMemory[11] / 2);
    EXPECT_EQ(w->aiMemory[90], 40);
    // After four deaths the sixth turn is a first one, and the count goes on.
    CUnit* v = s.Spawn(13, 9470, 1);
    v->aiMemory[90] = 30;
    v->aiMemory[91] = 4;
    v->aiMemory[99] = 5;
    const int64_t hp = v->hp;
    const Step sixth = TurnOf(s, v);
    EXPECT_EQ(sixth.spellId, 20016);
    EXPECT_EQ(sixth.level, 11);
    EXPECT_EQ(v->aiMemory[99], 1);
    EXPECT_EQ(v->hp, hp);
    EXPECT_EQ(TurnOf(s, v).spellId, 20156);
    // The last form: 20392 at 4 on odd turns, 20379 on even ones.
    CUnit* last = s.Spawn(13, 9470, 1);
    last->aiMemory[90] = 50;
    const Step odd = TurnOf(s, last);
    EXPECT_TRUE(odd.spellId == 20392 && odd.level == 4 && odd.target == 13);
    EXPECT_EQ(TurnOf(s, last).spellId, 20379);
}

TEST(LateBossScripts, TheSummonerCallsInItsBodiesInTurn) {
    EnemyScene s;
    s.FrontRow({0, 1, 2, 3});
    // Alone: 20405, then 20406 (slot 12 holds 9476, not the next body), then t = 1.
    CUnit* u = s.Spawn(13, 9475, 1);
    const Step first = TurnOf(s, u);
    EXPECT_TRUE(first.spellId == 20405 && first.level == 1 && first.target == 13);
    s.Spawn(12, 9476, 1);
    EXPECT_EQ(TurnOf(s, u).spellId, 20406);
    EXPECT_EQ(u->aiMemory[99], 0);
    s.Spawn(14, 9477, 1);
    EXPECT_EQ(TurnOf(s, u).spellId, 20400);
    EXPECT_EQ(u->aiMemory[99], 1);
    // The second set summons bodies of their second set.
    Remove(s, 12);
    Remove(s, 14);
    EXPECT_EQ(TurnOf(s, s.Spawn(13, 9475, 2)).level, 2);
    struct Case {
        const char* what;
        int standing, slot;  // the one body standing (0: none)
        int64_t step;        // aiMemory[50] before the turn
        int spell;
        int64_t stepAfter;
    };
    const Case cases[] = {
        {"9478 in slot 14 is skipped", 9478, 14, 2, 20408, 4},
        {"9481 standing at the sixth", 9481, 12, 5, 20405, 7},
        {"the sixth body", 9476, 12, 5, 20410, 6},
        {"nobody standing", 0, 0, 3, 20408, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (int slot : {12, 14}) {
            if (s.battle->units[slot] != nullptr) Remove(s, slot);
        }
        if (c.standing != 0) s.Spawn(c.slot, c.standing, 1);
        CUnit* v = s.Spawn(13, 9475, 1);
        v->aiMemory[50] = c.step;
        EXPECT_EQ(TurnOf(s, v).spellId, c.spell);
        EXPECT_EQ(v->aiMemory[50], c.stepAfter);
        EXPECT_EQ(v->aiMemory[99], 0);
    }
    // After the sixth: 20439, 20404, 20438 at 20, even with three standing.
    s.Spawn(12, 9476, 1);
    s.Spawn(14, 9477, 1);
    CUnit* w = s.Spawn(13, 9475, 1);
    w->aiMemory[50] = 6;
    EXPECT_EQ(Spells(s, w, 3), (std::vector<int>{20439, 20404, 20438}));
    EXPECT_EQ(w->aiMemory[50], 0);
    EXPECT_EQ(w->aiMemory[99], 0);
    // Its 75 % move: not at exactly 75 %, below it once and not counted.
    SetHpPercent(w, 75);
    EXPECT_NE(TurnOf(s, w).spellId, 20411);
    SetHpPercent(w, 74);
    EXPECT_EQ(TurnOf(s, w).spellId, 20411);
    EXPECT_EQ(w->aiMemory[99], 1);
    EXPECT_NE(TurnOf(s, w).spellId, 20411);
}

TEST(LateBossScripts, TheBodiesRenewThemselvesEveryTenthTurn) {
    EnemyScene s;
    s.FrontRow({0, 1, 2, 3});
    CUnit* summoner = s.Spawn(13, 9475, 1);
    for (int id = 9476; id <= 9481; id++) {
        SCOPED_TRACE(testing::Message() << "enemy " << id);
        CUnit* u = s.Spawn(12, id, 1);
        const std::vector<int> turns = Spells(s, u, 12);
        EXPECT_EQ(turns[9], 20411);
        EXPECT_EQ(u->aiMemory[99], 2);
        EXPECT_EQ(turns[10], turns[0]);
        if (id == 9477) {
            EXPECT_EQ(turns[5], 20415);
        }
        if (id == 9480) {
            EXPECT_EQ(turns[7], 20414);
            EXPECT_EQ(turns[8], 20011);
        }
    }
    // 9476 answers the summoner's lowered statistics from its third turn,
    // never a raised one, and not when slot 13 is empty.
    struct Case {
        const char* what;
        int value;
        bool summonerStands;
        bool answers;
    };
    for (const Case& c : {Case{"lowered", -1, true, true}, {"raised", 2, true, false}, {"gone", -1, false, false}}) {
        SCOPED_TRACE(c.what);
        if (c.summonerStands && s.battle->units[13] == nullptr) summoner = s.Spawn(13, 9475, 1);
        if (!c.summonerStands && s.battle->units[13] != nullptr) Remove(s, 13);
        if (c.summonerStands) summoner->stateValues[STATE_MND].value = c.value;
        CUnit* u = s.Spawn(12, 9476, 1);
        const std::vector<int> turns = Spells(s, u, 4);
        EXPECT_NE(turns[0], 20414);
        EXPECT_NE(turns[1], 20414);
        EXPECT_EQ(turns[2] == 20414 && turns[3] == 20414, c.answers);
        if (!c.answers) {
            EXPECT_EQ(turns[2], 20412);
        }
    }
}
