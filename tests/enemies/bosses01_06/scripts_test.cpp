// The bosses' action scripts: one action per call from every id, the draws
// they make, and the turn patterns, one-shot marks, HP thresholds and
// statistic changes their Parts name.
#include <gtest/gtest.h>

#include <set>

#include "tests/enemies/bosses01_06/boss_scene.h"

using namespace bosses_test;

// Every script, at full HP and at lower HP, queues exactly one action per
// call, as its own actor, at a party member, at itself or at an enemy slot,
// with a real action id; it counts its turn on every call and always draws r.
TEST(BossScripts, EveryScriptQueuesOneActionPerTurn) {
    EnemyScene s;
    s.FrontRow({0, 1, 2, 3});
    ScriptCalls calls;
    calls.ids = BossIds();
    calls.hpPercents = {100, 70, 45, 20, 5};
    calls.seedEachCall = [](int id, int t, int percent) { return 500 + 37 * id + 11 * t + percent; };
    calls.drawsR = true;
    calls.kinds = BossActions();
    CheckScriptCalls(s, calls);
}

TEST(BossScripts, RoamingEnemiesKeepTheirTurnPatterns) {
    EnemyScene s;
    s.FrontRow({0, 1, 2, 3});
    // 8060's six-turn cycle.
    EXPECT_EQ(Spells(s, s.Spawn(13, 8060, 1), 7), (std::vector<int>{20041, 20019, 20062, 20041, 20013, 20012, 20041}));
    // Parity: 8070, 8100 and 8101 act on themselves on odd turns.
    struct Case {
        int id;
        int odd;
        int oddLevel;
        std::set<int> even;
    };
    const Case cases[] = {
        {8070, 20045, 4, {20000, 20027, 20061, 20075, 20017, 20144}},
        {8100, 10060, 1, {20132}},
        {8101, 10060, 1, {20133}},
        {8160, 20045, 12, {20023, 20033, 20047, 20049, 20083, 20103, 20116, 20108}},
    };
    for (const Case& c : cases) {
        CUnit* u = s.Spawn(13, c.id, 1);
        for (int t = 1; t <= 12; t++) {
            const Step st = TurnOf(s, u);
            if (t % 2 == 1) {
                EXPECT_EQ(st.spellId, c.odd) << c.id;
                EXPECT_EQ(st.target, 13);
                EXPECT_EQ(st.level, c.oddLevel);
            } else {
                EXPECT_TRUE(c.even.count(st.spellId)) << c.id << " " << st.spellId;
            }
        }
    }
}

TEST(BossScripts, OneShotActionsFollowTheirHpThresholds) {
    EnemyScene s;
    s.FrontRow({0, 1, 2, 3});
    // 8001 at exactly 75 % takes its draw; one point lower its first one-shot.
    CUnit* boar = s.Spawn(13, 8001, 1);
    SetHpPercent(boar, 75);
    EXPECT_NE(TurnOf(s, boar).spellId, 20026);
    boar->hp -= 1;
    EXPECT_EQ(TurnOf(s, boar).spellId, 20026);
    EXPECT_EQ(boar->aiMemory[10], 1);
    EXPECT_NE(TurnOf(s, boar).spellId, 20026);  // above 30 %: used once only
    // 8040 below 20 % with no mark: three turns of 20047 at the first front member.
    CUnit* dragon = s.Spawn(13, 8040, 1);
    SetHpPercent(dragon, 10);
    for (int k = 0; k < 3; k++) {
        const Step st = TurnOf(s, dragon);
        EXPECT_EQ(st.spellId, 20047);
        EXPECT_EQ(st.target, 0);
    }
    EXPECT_EQ(TurnOf(s, dragon).spellId, 20046);
    // 9002 from full HP to 10 % in one blow.
    CUnit* fena = s.Spawn(13, 9002, 1);
    SetHpPercent(fena, 10);
    EXPECT_EQ(Spells(s, fena, 5), (std::vector<int>{528, 10060, 527, 10060, 527}));
    // 9003 at exactly 24 % with its three marks set does not charge; lower it does.
    CUnit* pella = s.Spawn(13, 9003, 1);
    pella->aiMemory[10] = pella->aiMemory[11] = pella->aiMemory[12] = 1;
    SetHpPercent(pella, 24);
    EXPECT_NE(TurnOf(s, pella).spellId, 10060);
    pella->hp -= 1;
    EXPECT_EQ(TurnOf(s, pella).spellId, 10060);
    EXPECT_EQ(TurnOf(s, pella).spellId, 578);
    // 9314: its HP actions only on even turns, SPD growing on the odd ones.
    CUnit* wind = s.Spawn(13, 9314, 1);
    const int64_t spd = wind->stats[STAT_SPD];
    SetHpPercent(wind, 20);
    EXPECT_EQ(Spells(s, wind, 6), (std::vector<int>{20045, 20113, 20045, 20117, 20045, 20113}));
    EXPECT_EQ(wind->stats[STAT_SPD], spd + 120);
}

// 9042 at exactly half HP draws from its lower table, one point above from
// the upper one; once the battle has kept it at 1 HP its even turns are 582.
TEST(BossScripts, TheShieldBearerChoosesByHalfHp) {
    EnemyScene s;
    s.FrontRow({0, 1, 2, 3});
    const uint32_t seed = SeedWhere([](const std::vector<int>& r) { return r[0] >= 30 && r[0] <= 44; });
    for (const bool above : {false, true}) {
        CUnit* u = s.Spawn(13, 9042, 1);
        u->aiMemory[10] = u->aiMemory[11] = u->aiMemory[12] = 1;
        u->aiMemory[99] = 1;  // the next turn is even
        SetHpPercent(u, 50);
        if (above) u->hp += 1;
        SeedRandom(seed);
        EXPECT_EQ(TurnOf(s, u).spellId, above ? 10000 : 580);
    }
    CUnit* u = s.Spawn(13, 9042, 1);
    u->aiMemory[20] = 1;
    EXPECT_EQ(Spells(s, u, 4), (std::vector<int>{20045, 582, 20045, 582}));
    EXPECT_EQ(u->aiMemory[12], 2);
}

TEST(BossScripts, ChargedSeriesRunToTheirEnd) {
    EnemyScene s;
    s.FrontRow({0, 1, 2, 3});
    std::vector<int> series = {10060};
    for (int k = 0; k < 7; k++) series.push_back(20050);
    series.push_back(20054);
    for (int id : {9050, 9304}) {
        SCOPED_TRACE(testing::Message() << "enemy " << id);
        CUnit* u = s.Spawn(13, id, 1);
        SetHpPercent(u, 20);  // below both thresholds at once
        std::vector<int> both = series;
        both.insert(both.end(), series.begin(), series.end());
        EXPECT_EQ(Spells(s, u, 18), both);
        EXPECT_EQ(u->aiMemory[20], 0);
        CUnit* late = s.Spawn(13, id, 1);
        late->aiMemory[20] = 9;
        EXPECT_EQ(TurnOf(s, late).spellId, 20054);
        EXPECT_EQ(late->aiMemory[20], 0);
    }
}

TEST(BossScripts, TheMirrorMageAnswersWhatAilsIt) {
    EnemyScene s;
    s.FrontRow({0, 1, 2, 3});
    CUnit* u = s.Spawn(13, 9051, 1);
    s.battle->actorSlot = 13;
    u->stateValues[STATE_TERROR].value = 3;
    u->stateValues[STATE_ATK].value = -20;
    EXPECT_EQ(TurnOf(s, u).spellId, 20051);
    u->stateValues[STATE_TERROR].value = 0;
    EXPECT_EQ(TurnOf(s, u).spellId, 20052);
    u->stateValues[STATE_ATK].value = 0;
    u->stateValues[STATE_ACC].value = -20;  // not one it answers
    u->stateValues[STATE_POISON].value = 5;
    const int a = TurnOf(s, u).spellId;
    EXPECT_TRUE(a != 20051 && a != 20052) << a;
}

TEST(BossScripts, ShellsAreShedOnOddTurnsFromTheThird) {
    EnemyScene s;
    s.FrontRow({0, 1, 2, 3});
    struct Case {
        int id;
        int64_t def, mnd;
        int64_t defAfter, mndAfter;
    };
    const Case cases[] = {{9060, 599, 1000, 300, 700}, {9305, 150000, 105000, 140000, 100000}};
    for (const Case& c : cases) {
        CUnit* u = s.Spawn(13, c.id, 1);
        u->stats[STAT_DEF] = c.def;
        u->stats[STAT_MND] = c.mnd;
        for (int t = 1; t <= 2; t++) EXPECT_NE(TurnOf(s, u).spellId, 20053);
        EXPECT_EQ(u->stats[STAT_DEF], c.def);
        const Step third = TurnOf(s, u);
        EXPECT_EQ(third.spellId, 20053);
        EXPECT_EQ(third.target, 13);
        EXPECT_EQ(u->stats[STAT_DEF], c.defAfter);
        EXPECT_EQ(u->stats[STAT_MND], c.mndAfter);
        EXPECT_NE(TurnOf(s, u).spellId, 20053);
        EXPECT_EQ(u->stats[STAT_DEF], c.defAfter);
    }
}

TEST(BossScripts, TheGuestFleesAndLeavesItsKeepsakesWhenHurt) {
    EnemyScene s;
    s.FrontRow({0, 1, 2, 3});
    for (const bool hurt : {true, false}) {
        s.battle->Reset();
        s.battle->CreateFriends();
        CUnit* u = s.Spawn(13, 9061, 1);
        for (int t = 1; t <= 10; t++) EXPECT_EQ(TurnOf(s, u).spellId, 20057);
        SetHpPercent(u, hurt ? 65 : 66);
        const Step st = TurnOf(s, u);
        EXPECT_EQ(st.spellId, 10071);
        EXPECT_EQ(st.target, 13);
        std::vector<int> loot;
        for (int32_t item : s.battle->lootList) {
            if (item != 0) loot.push_back(item);
        }
        EXPECT_EQ(loot, hurt ? (std::vector<int>{803, 804, 805}) : std::vector<int>{});
    }
}

TEST(BossScripts, LitterCallsAreFollowedByTheStrike) {
    EnemyScene s;
    s.FrontRow({0, 1, 2, 3});
    for (const auto& [id, level] : {std::pair{9001, 1}, std::pair{9301, 2}}) {
        SCOPED_TRACE(testing::Message() << "enemy " << id);
        CUnit* u = s.Spawn(13, id, 1);
        const Step first = TurnOf(s, u);
        EXPECT_EQ(first.spellId, 20007);
        EXPECT_EQ(first.level, level);
        EXPECT_EQ(TurnOf(s, u).spellId, 20006);
        int calls = 0;
        for (int t = 3; t <= 60; t++) {
            const Step st = TurnOf(s, u);
            if (st.spellId != 20007) continue;
            calls++;
            EXPECT_EQ(st.level, level);
            EXPECT_EQ(TurnOf(s, u).spellId, 20006);
            t++;
        }
        EXPECT_GT(calls, 0);
    }
}

TEST(BossScripts, RefightsKeepTheirTurnPatterns) {
    EnemyScene s;
    s.FrontRow({0, 1, 2, 3});
    CUnit* mother = s.Spawn(13, 9306, 1);
    for (int t = 1; t <= 15; t++) {
        const Step st = TurnOf(s, mother);
        EXPECT_EQ(st.spellId == 20128, t == 1 || t % 5 == 0) << "turn " << t;
        if (st.spellId == 20128) {
            EXPECT_EQ(st.level, 2);
        }
    }
    CUnit* general = s.Spawn(13, 9308, 1);
    EXPECT_EQ(TurnOf(s, general).spellId, 20140);
    SetHpPercent(general, 40);
    EXPECT_EQ(Spells(s, general, 2), (std::vector<int>{20140, 20139}));
    CUnit* masks = s.Spawn(13, 9309, 1);
    const std::vector<int> firstFour = Spells(s, masks, 4);
    EXPECT_EQ(firstFour[0], 20045);
    EXPECT_EQ(firstFour[2], 20045);
    EXPECT_EQ(firstFour[3], 20116);
    CUnit* thunder = s.Spawn(13, 9313, 1);
    const int64_t mag = thunder->stats[STAT_MAG];
    EXPECT_EQ(TurnOf(s, thunder).spellId, 20112);
    Spells(s, thunder, 2);
    EXPECT_EQ(thunder->stats[STAT_MAG], mag + 1200);
}

// The trio of floor 18: the leader calls its companions back at level 2 when
// both are gone; a companion alone among slots 13, 15 and 16 fights on.
TEST(BossScripts, TheTrioOfFloor18) {
    EnemyScene s;
    s.FrontRow({0, 1, 2, 3});
    CUnit* leader = s.Spawn(13, 9310, 1);
    const Step call = TurnOf(s, leader);
    EXPECT_EQ(call.spellId, 20142);
    EXPECT_EQ(call.level, 2);
    EXPECT_EQ(call.target, 13);
    s.Spawn(15, 9311, 1);
    EXPECT_NE(TurnOf(s, leader).spellId, 20142);
    // Right arm alone in slot 15; units in slots 12 and 14 do not count.
    s.battle->SpawnEnemy(13, 0, 1);
    CUnit* arm = s.battle->units[15];
    s.Spawn(12, 9004, 1);
    s.Spawn(14, 9004, 1);
    for (int t = 0; t < 4; t++) EXPECT_EQ(TurnOf(s, arm).spellId, 20034);
    EXPECT_EQ(arm->aiMemory[50], 1);
    s.Spawn(16, 9312, 1);
    for (int t = 0; t < 4; t++) EXPECT_NE(TurnOf(s, arm).spellId, 20034);
    // The left arm mends a partner below 66 %, never one at exactly 66 %.
    CUnit* left = s.battle->units[16];
    for (CUnit* u : {s.battle->units[12], s.battle->units[14], arm}) SetHpPercent(u, 66);
    for (int k = 0; k < 40; k++) {
        const Step st = TurnOf(s, left);
        EXPECT_NE(st.spellId, 20144);
    }
    SetHpPercent(arm, 30);
    std::set<int> targets;
    for (int k = 0; k < 60; k++) {
        const Step st = TurnOf(s, left);
        if (st.spellId == 20144) {
            targets.insert(st.target);
            EXPECT_EQ(st.level, 20);
        }
    }
    EXPECT_EQ(targets, std::set<int>{15});
}
