// The action scripts of the bosses of floors 5-20 and the special bosses:
// one action per call from every id, the draws they make, and the turn
// patterns, HP thresholds, one-shot marks, slot tests and statistic changes
// their Parts name.
#include <gtest/gtest.h>

#include <set>

#include "tests/enemies/bosses05_20/later_boss_scene.h"

using namespace later_bosses_test;

// Every script, at full HP and at lower HP, queues one action per call, as
// its own actor, at a party member, at itself or at an enemy slot, with a
// real action id; it counts its turn and always draws r. Two scripts may
// queue nothing on some calls, as their Parts say, and two take some turns
// back.
TEST(LaterBossScripts, EveryScriptQueuesOneActionPerTurn) {
    EnemyScene s;
    s.FrontRow({0, 1, 2, 3});
    ScriptCalls calls;
    calls.ids = LaterBossIds();
    calls.hpPercents = {100, 70, 45, 20, 5};
    calls.seedEachCall = [](int id, int t, int percent) { return 500 + 37 * id + 11 * t + percent; };
    calls.drawsR = true;
    calls.mayQueueNothing = {9081, 9151};
    calls.kinds = BossActions();
    calls.counting = [](int id) {
        return id == 9352 || id == 9360 ? Counting::AT_MOST_EVERY_CALL : Counting::EVERY_CALL;
    };
    CheckScriptCalls(s, calls);
}

TEST(LaterBossScripts, TurnPatterns) {
    EnemyScene s;
    s.FrontRow({0, 1, 2, 3});
    EXPECT_EQ(Spells(s, s.Spawn(13, 9072, 1), 4), (std::vector<int>{20015, 20067, 20015, 20036}));
    EXPECT_EQ(Spells(s, s.Spawn(13, 9070, 1), 4), (std::vector<int>{20011, 20063, 20011, 20068}));
    // 9124: charge on turns 4, 9, 14, blow on 5, 10, 15, gone from 16.
    const std::vector<int> machine = Spells(s, s.Spawn(13, 9124, 1), 18);
    for (int t = 1; t <= 18; t++) {
        const int want = t >= 16 ? 10071 : t % 5 == 4 ? 10060 : t % 5 == 0 ? 20124 : 20125;
        EXPECT_EQ(machine[t - 1], want) << "turn " << t;
    }
    // 9140 wards itself at level 100 on odd turns whatever r is.
    CUnit* ghost = s.Spawn(13, 9140, 1);
    for (int t = 1; t <= 6; t++) {
        const Step st = TurnOf(s, ghost);
        EXPECT_EQ(st.spellId, t % 2 == 1 ? 20138 : 20115) << t;
        if (t % 2 == 1) {
            EXPECT_EQ(st.level, 100);
            EXPECT_EQ(st.target, 13);
        }
    }
    // 9160: turn 4 is 20116 at level 4, turns 2 and 6 its table.
    CUnit* masks = s.Spawn(13, 9160, 1);
    std::vector<Step> st;
    for (int t = 1; t <= 6; t++) st.push_back(TurnOf(s, masks));
    EXPECT_EQ(st[0].spellId, 20045);
    EXPECT_EQ(st[0].level, 20);
    EXPECT_EQ(st[3].spellId, 20116);
    EXPECT_EQ(st[3].level, 4);
    for (int t : {1, 5}) EXPECT_NE(st[t].spellId, 20116);
    // 9341: 20045 at level 4 on every odd turn, SPD growing by 24 on every turn.
    CUnit* red = s.Spawn(13, 9341, 1);
    const int64_t spd = red->stats[STAT_SPD];
    for (int t = 1; t <= 6; t++) {
        const Step a = TurnOf(s, red);
        if (t % 2 == 1) {
            EXPECT_TRUE(a.spellId == 20045 && a.level == 4) << t;
        }
    }
    EXPECT_EQ(red->stats[STAT_SPD], spd + 6 * 24);
    // 9353: its table on turns 1, 2, 3, 5; 20158 on 4, 6, 8.
    const std::vector<int> star = Spells(s, s.Spawn(13, 9353, 1), 8);
    for (int t : {1, 2, 3, 5}) EXPECT_NE(star[t - 1], 20158) << t;
    for (int t : {4, 6, 8}) EXPECT_EQ(star[t - 1], 20158) << t;
    // 9200: 300 more MAG on each turn, the opener's included.
    CUnit* thunder = s.Spawn(13, 9200, 1);
    const int64_t mag = thunder->stats[STAT_MAG];
    Spells(s, thunder, 10);
    EXPECT_EQ(thunder->stats[STAT_MAG], mag + 3000);
    // 9120 and 9121 grow by one step per call.
    CUnit* sun = s.Spawn(13, 9120, 1);
    CUnit* moon = s.Spawn(12, 9121, 1);
    const int64_t sunMag = sun->stats[STAT_MAG], moonSpd = moon->stats[STAT_SPD];
    Spells(s, sun, 3);
    moon->ChooseAction();
    s.TakeQueue();
    EXPECT_EQ(sun->stats[STAT_MAG], sunMag + 240);
    EXPECT_EQ(moon->stats[STAT_SPD], moonSpd + 20);
}

TEST(LaterBossScripts, TheHpThresholdsAreStrict) {
    EnemyScene s;
    s.FrontRow({0, 1, 2, 3});
    // 9080 at exactly 50 % draws from its lower table, one point above from the upper one.
    const uint32_t seed = SeedForR([](int r) { return r >= 40 && r <= 59; });
    for (const bool above : {false, true}) {
        CUnit* u = s.Spawn(13, 9080, 1);
        u->aiMemory[10] = 2;
        u->aiMemory[11] = 1;
        SetHpPercent(u, 50);
        if (above) u->hp += 1;
        SeedRandom(seed);
        EXPECT_EQ(TurnOf(s, u).spellId, above ? 20015 : 661);
    }
    // 9080 below 33 %: 663 on itself, its debuff resistances gone.
    CUnit* beast = s.Spawn(13, 9080, 1);
    beast->aiMemory[10] = 2;
    SetHpPercent(beast, 30);
    const Step st = TurnOf(s, beast);
    EXPECT_EQ(st.spellId, 663);
    EXPECT_EQ(st.target, 13);
    for (int k = STAT_DEBUFF_RESIST; k < STAT_DEBUFF_RESIST + 7; k++) EXPECT_EQ(beast->stats[k], 0) << k;
    // 9130 at exactly 90 % does not enter its first phase; one point lower it does.
    CUnit* blade = s.Spawn(13, 9130, 1);
    blade->aiMemory[99] = 1;
    SetHpPercent(blade, 90);
    EXPECT_NE(TurnOf(s, blade).spellId, 10060);
    blade->hp -= 1;
    EXPECT_EQ(TurnOf(s, blade).spellId, 10060);
}

TEST(LaterBossScripts, PhasesRunInTheirOrder) {
    EnemyScene s;
    s.FrontRow({0, 1, 2, 3});
    // 9130 from full HP to below 15 % in one blow: all six phases, then its table.
    CUnit* blade = s.Spawn(13, 9130, 1);
    EXPECT_EQ(TurnOf(s, blade).spellId, 727);
    SetHpPercent(blade, 10);
    for (int k = 0; k < 6; k++) {
        const Step charge = TurnOf(s, blade);
        EXPECT_EQ(charge.spellId, 10060);
        EXPECT_EQ(charge.target, 13);
        EXPECT_EQ(blade->stats[STAT_DEF], 40000);
        EXPECT_EQ(blade->stats[STAT_MND], 40000);
        EXPECT_EQ(blade->stats[STAT_SPD], 88);
        const Step strike = TurnOf(s, blade);
        EXPECT_EQ(strike.spellId, 725);
        EXPECT_EQ(strike.target, 0);
        EXPECT_EQ(blade->stats[STAT_DEF], 4000);
        EXPECT_EQ(blade->stats[STAT_SPD], 200);
    }
    const int after = TurnOf(s, blade).spellId;
    EXPECT_TRUE(after != 10060 && after != 725) << after;
    // 9202 from full HP to 25 % in one blow.
    CUnit* god = s.Spawn(13, 9202, 1);
    SetHpPercent(god, 25);
    EXPECT_EQ(Spells(s, god, 6), (std::vector<int>{20123, 20112, 20117, 20145, 20146, 20124}));
    EXPECT_EQ(god->aiMemory[50], 3);
    const int64_t resist[7] = {36, 12, 36, 12, 24, 24, 24};
    for (int k = 0; k < 7; k++) EXPECT_EQ(god->stats[STAT_DEBUFF_RESIST + k], resist[k]) << k;
    // In phase 3 with its own state values summing to exactly 0 it goes
    // straight to its table: the draw r and no other.
    god->stateValues[STATE_ATK].value = 10;
    god->stateValues[STATE_DEF].value = -10;
    SeedRandom(77);
    god->ChooseAction();
    const std::vector<QueuedAction> q = s.TakeQueue();
    ASSERT_EQ(q.size(), 1u);
    EXPECT_NE(q[0].spellId, 20116);  // its 50 % and 40 % actions need phase 2
    EXPECT_NE(q[0].spellId, 20113);
    // A cleared phase cell acts as the first phase.
    CUnit* zero = s.Spawn(13, 9202, 1);
    zero->aiMemory[50] = 0;
    SetHpPercent(zero, 70);
    EXPECT_EQ(TurnOf(s, zero).spellId, 20123);
    EXPECT_EQ(zero->aiMemory[50], 2);
    // 9343 from full HP to 10 %: four bursts, then one coin flip each.
    CUnit* white = s.Spawn(13, 9343, 1);
    SetHpPercent(white, 10);
    const std::vector<int> bursts = Spells(s, white, 6);
    for (int k = 0; k < 4; k++) EXPECT_EQ(bursts[k], 20151);
    for (int k = 4; k < 6; k++) EXPECT_TRUE(bursts[k] == 20152 || bursts[k] == 20153) << bursts[k];
    // 9122 at 20 % with its first two marks: a charge at a party slot, then
    // 702; its paralysis resistance 25 between the two and 80 after.
    CUnit* flame = s.Spawn(13, 9122, 1);
    flame->aiMemory[10] = flame->aiMemory[11] = 1;
    SetHpPercent(flame, 20);
    const Step charge = TurnOf(s, flame);
    EXPECT_EQ(charge.spellId, 10060);
    EXPECT_TRUE(charge.target >= 0 && charge.target <= 3) << charge.target;
    EXPECT_EQ(flame->stats[STAT_AILMENT_RESIST + (int)STATE_PARALYSIS], 25);
    EXPECT_EQ(TurnOf(s, flame).spellId, 702);
    EXPECT_EQ(flame->stats[STAT_AILMENT_RESIST + (int)STATE_PARALYSIS], 80);
    // 9081 at 39 %: charge and strike alternate, open to shock from the first call.
    CUnit* tree = s.Spawn(13, 9081, 1);
    SetHpPercent(tree, 39);
    EXPECT_EQ(Spells(s, tree, 5), (std::vector<int>{10060, 713, 10060, 713, 10060}));
    EXPECT_EQ(tree->stats[STAT_AILMENT_RESIST + (int)STATE_SHOCK], 0);
}

TEST(LaterBossScripts, TheJudgeAnswersTheFrontRowsRaises) {
    EnemyScene s;
    s.FrontRow({0, 1, 2, 3});
    for (int id : {9094, 9123}) {
        SCOPED_TRACE(testing::Message() << "enemy " << id);
        CUnit* u = s.Spawn(13, id, 1);
        EXPECT_EQ(TurnOf(s, u).spellId, 698);  // turn 1
        // Slot 0 with 99 raised and a lowered statistic, slots 1 and 3 with 100.
        s.battle->units[0]->stateValues[STATE_ATK].value = 99;
        s.battle->units[0]->stateValues[STATE_DEF].value = -50;
        s.battle->units[1]->stateValues[STATE_MAG].value = 60;
        s.battle->units[1]->stateValues[STATE_SPD].value = 40;
        s.battle->units[3]->stateValues[STATE_ATK].value = 100;
        const Step st = TurnOf(s, u);
        EXPECT_EQ(st.spellId, 697);
        EXPECT_EQ(st.target, 1);
        for (int m = 0; m < 4; m++) {
            for (StateValue& v : s.battle->units[m]->stateValues) v = {0, 0};
        }
        const int plain = TurnOf(s, u).spellId;
        EXPECT_NE(plain, 697);
    }
    // 9123 answers its own lowered DEF before the front row's raises.
    CUnit* judge = s.Spawn(13, 9123, 1);
    judge->aiMemory[99] = 1;
    judge->stateValues[STATE_MND].value = -5;
    EXPECT_EQ(TurnOf(s, judge).spellId, 696);
    // ... and falls back on 20113 once below 10 %.
    SetHpPercent(judge, 5);
    judge->aiMemory[10] = judge->aiMemory[11] = 2;
    judge->aiMemory[12] = 1;
    EXPECT_EQ(TurnOf(s, judge).spellId, 20113);
    EXPECT_EQ(TurnOf(s, judge).spellId, 696);
}

TEST(LaterBossScripts, PartnersAndCalledUnitsReadTheirSlots) {
    EnemyScene s;
    s.FrontRow({0, 1, 2, 3});
    // 9101 with slot 12 empty: 682, a draw (or 10060 below 66 %), 683, 682, 681, 683.
    CUnit* kelto = s.Spawn(14, 9101, 1);
    const std::vector<int> alone = Spells(s, kelto, 6);
    EXPECT_EQ(alone[0], 682);
    EXPECT_TRUE(alone[1] == 10000 || alone[1] == 20042 || alone[1] == 20049 || alone[1] == 20013) << alone[1];
    EXPECT_EQ((std::vector<int>(alone.begin() + 2, alone.end())), (std::vector<int>{683, 682, 681, 683}));
    // With its partner in slot 12: the pair of 20137 below 50 %, no charge at
    // 66 % once the partner has fallen.
    CUnit* juna = s.Spawn(12, 9100, 1);
    CUnit* pair = s.Spawn(14, 9101, 1);
    SetHpPercent(pair, 40);
    EXPECT_EQ(Spells(s, pair, 2), (std::vector<int>{20137, 20137}));
    // 9100 covers its partner in slot 14 once, below 50 %.
    SetHpPercent(juna, 40);
    const Step cover = TurnOf(s, juna);
    EXPECT_EQ(cover.spellId, 20136);
    EXPECT_EQ(cover.target, 14);
    EXPECT_NE(TurnOf(s, juna).spellId, 20136);
    Remove(s, 14);
    juna->aiMemory[99] = 2;
    EXPECT_EQ(TurnOf(s, juna).spellId, 676);  // turn 3, alone
    EXPECT_EQ(TurnOf(s, juna).spellId, 675);
    // 9079 below level 500 strengthens the boss in slot 13; the variant-3
    // copy never does.
    s.Spawn(13, 9075, 1);
    const uint32_t low = SeedForR([](int r) { return r <= 49; });
    CUnit* sapling = s.Spawn(12, 9079, 1);
    SeedRandom(low);
    sapling->ChooseAction();
    std::vector<QueuedAction> q = s.TakeQueue();
    ASSERT_EQ(q.size(), 1u);
    EXPECT_EQ(q[0].spellId, 20144);
    EXPECT_EQ(q[0].targetSlot, 13);
    EXPECT_EQ(q[0].level, 12);
    CUnit* elder = s.Spawn(12, 9079, 3);
    SeedRandom(low);
    EXPECT_EQ(TurnOf(s, elder).spellId, 10000);
    // 9091 feeds the boss in slot 13 while one stands there.
    CUnit* phantom = s.Spawn(14, 9091, 1);
    const Step feed = TurnOf(s, phantom);
    EXPECT_EQ(feed.spellId, 20147);
    EXPECT_EQ(feed.target, 13);
    Remove(s, 13);
    EXPECT_EQ(TurnOf(s, phantom).spellId, 10000);
}

TEST(LaterBossScripts, ThePuppeteerCallsByTheNumberStanding) {
    EnemyScene s;
    s.FrontRow({0, 1, 2, 3});
    // Itself and two others: c = 50; the second draw 49 calls, 50 does not.
    for (const int second : {49, 50}) {
        const uint32_t seed = SeedWhere([&](const std::vector<int>& r) { return r[1] == second; }, 2);
        CUnit* u = s.Spawn(13, 9076, 1);
        s.Spawn(12, 9077, 1);
        s.Spawn(14, 9078, 1);
        u->aiMemory[99] = 1;
        SeedRandom(seed);
        const int a = TurnOf(s, u).spellId;
        EXPECT_EQ(a == 20135, second == 49) << a;
    }
    // With all five slots filled it never calls at step 5, though it draws.
    for (int slot : {15, 16}) s.Spawn(slot, 9077, 1);
    CUnit* u = s.battle->units[13];
    for (int k = 0; k < 20; k++) {
        SeedRandom(300 + k);
        EXPECT_NE(TurnOf(s, u).spellId, 20135);
    }
    // Alone, a turn that reaches step 5 always calls.
    for (int slot : {12, 14, 15, 16}) Remove(s, slot);
    EXPECT_EQ(TurnOf(s, u).spellId, 20135);
}

TEST(LaterBossScripts, TheBeastKingReadsTheBarriersOfFloor9) {
    EnemyScene s;
    s.FrontRow({0, 1, 2, 3});
    struct Case {
        int flags[4];  // 914, 921, 922, 923
        int b;
    };
    const Case cases[] = {{{2, 2, 1, 1}, 2}, {{2, 2, 2, 2}, 0}, {{0, 1, 1, 1}, 4}, {{2, 0, 2, 2}, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "b " << c.b);
        const int numbers[4] = {914, 921, 922, 923};
        for (int k = 0; k < 4; k++) s.events->flags[numbers[k]] = c.flags[k];
        CUnit* u = s.Spawn(13, 9090, 1);
        const Step st = TurnOf(s, u);
        EXPECT_EQ(u->stats[STAT_ATK], 1120 + 100 * c.b);
        EXPECT_EQ(u->stats[STAT_MAG], 1120 + 100 * c.b);
        EXPECT_EQ(u->stats[STAT_SPD], 256 + 50 * c.b);
        EXPECT_EQ(st.spellId, 20129);  // alone
        EXPECT_EQ(st.level, c.b + 1);
        EXPECT_EQ(st.target, 13);
        // Beside one phantom it fights.
        s.Spawn(14, 9091, c.b + 1);
        EXPECT_NE(TurnOf(s, u).spellId, 20129);
        Remove(s, 14);
    }
}

TEST(LaterBossScripts, TheTrioOfFloor18) {
    EnemyScene s;
    s.FrontRow({0, 1, 2, 3});
    CUnit* leader = s.Spawn(13, 9180, 1);
    s.Spawn(15, 9181, 1);
    CUnit* left = s.Spawn(16, 9182, 1);
    // One companion gone: the table; both gone: 20142 on every turn.
    Remove(s, 15);
    for (int k = 0; k < 6; k++) EXPECT_NE(TurnOf(s, leader).spellId, 20142);
    Remove(s, 16);
    for (int k = 0; k < 3; k++) {
        const Step st = TurnOf(s, leader);
        EXPECT_EQ(st.spellId, 20142);
        EXPECT_EQ(st.level, 1);
        EXPECT_EQ(st.target, 13);
    }
    // 9182 wards its side while anyone there lacks a raise of 50.
    left = s.Spawn(16, 9182, 1);
    CUnit* right = s.Spawn(15, 9181, 1);
    CUnit* extra = s.Spawn(12, 9077, 1);
    EXPECT_EQ(TurnOf(s, left).spellId, 20143);
    for (CUnit* u : {leader, left, right, extra}) {
        u->stateValues[STATE_DEF].value = 50;
        u->stateValues[STATE_MND].value = 50;
    }
    // Then mends the first hurt partner in slot order, never itself.
    left->hp -= 1;
    right->hp -= 1;
    extra->hp -= 1;
    Step st = TurnOf(s, left);
    EXPECT_EQ(st.spellId, 20144);
    EXPECT_EQ(st.target, 12);
    EXPECT_EQ(st.level, 33);
    extra->hp = extra->stats[STAT_MAX_HP];
    EXPECT_EQ(TurnOf(s, left).target, 15);
    right->hp = right->stats[STAT_MAX_HP];
    st = TurnOf(s, left);
    EXPECT_NE(st.spellId, 20144);
    EXPECT_NE(st.spellId, 20143);
}

TEST(LaterBossScripts, TheTimeKeeperAndTheStormMagesTurns) {
    EnemyScene s;
    s.FrontRow({0, 1, 2, 3});
    // 9151 on turn 3: nothing with no lowered statistic, 718 on itself with one.
    CUnit* sanna = s.Spawn(13, 9151, 1);
    sanna->aiMemory[99] = 2;
    sanna->ChooseAction();
    EXPECT_TRUE(s.TakeQueue().empty());
    sanna->aiMemory[99] = 2;
    sanna->stateValues[STATE_SPD].value = -1;
    const Step mend = TurnOf(s, sanna);
    EXPECT_EQ(mend.spellId, 718);
    EXPECT_EQ(mend.target, 13);
    // Its 25 % phase comes first, 719 on itself the turn after.
    SetHpPercent(sanna, 20);
    sanna->aiMemory[99] = 2;
    EXPECT_EQ(Spells(s, sanna, 2), (std::vector<int>{20112, 719}));
    // 9342: the ward falls with the turn, DEF and MND are cut down.
    CUnit* blue = s.Spawn(13, 9342, 1);
    blue->stats[STAT_DEF] = 30000;
    blue->stats[STAT_MND] = 50000;
    std::map<int, Step> steps;
    for (int t = 1; t <= 35; t++) {
        steps[t] = TurnOf(s, blue);
        if (t == 1) {
            EXPECT_EQ(blue->stats[STAT_DEF], 20000);
            EXPECT_EQ(blue->stats[STAT_MND], 40000);
        }
        if (t == 3) {
            EXPECT_EQ(blue->stats[STAT_DEF], 18800);
        }
        if (t == 33) {
            EXPECT_EQ(blue->stats[STAT_DEF], 800);
        }
    }
    EXPECT_EQ(blue->stats[STAT_DEF], -400);
    const int levels[] = {8, 7, 7, 6, 5, 5, 4, 3, 3, 2, 1, 1, 1};
    for (int k = 0; k < 13; k++) {
        EXPECT_EQ(steps[2 * k + 1].spellId, 20045);
        EXPECT_EQ(steps[2 * k + 1].level, levels[k]) << "turn " << 2 * k + 1;
    }
    for (int t : {6, 12, 18}) EXPECT_EQ(steps[t].spellId, 20150) << t;
    // 9352 with its 40 % action on every call: t never advances.
    CUnit* clock = s.Spawn(13, 9352, 1);
    for (int k = 0; k < 5; k++) {
        const uint32_t seed = SeedWhere([&](const std::vector<int>& r) { return r[1] < 40 && r[0] == 10 + k; }, 2);
        SeedRandom(seed);
        EXPECT_EQ(TurnOf(s, clock).spellId, 20167);
    }
    EXPECT_EQ(clock->aiMemory[99], 0);
}

TEST(LaterBossScripts, TheCopyingShadowFillsItsSide) {
    EnemyScene s;
    s.FrontRow({0, 1, 2, 3});
    CUnit* shadow = s.Spawn(13, 9351, 1);
    const Step first = TurnOf(s, shadow);
    EXPECT_EQ(first.spellId, 20154);
    EXPECT_EQ(first.target, 13);
    EXPECT_EQ(shadow->stats[STAT_DEF], 48000);
    EXPECT_EQ(shadow->stats[STAT_MND], 48000);
    for (int slot : {12, 14, 15, 16}) s.Spawn(slot, 9351, 1);
    for (int k = 0; k < 5; k++) EXPECT_NE(TurnOf(s, shadow).spellId, 20154);
    Remove(s, 15);
    EXPECT_EQ(TurnOf(s, shadow).spellId, 20154);
}

TEST(LaterBossScripts, TheMaidenCallsHerCompanionsAndCountsThem) {
    EnemyScene s;
    s.FrontRow({0, 1, 2, 3});
    CUnit* maiden = s.Spawn(13, 9354, 1);
    maiden->aiMemory[99] = 6;  // whatever t is
    EXPECT_EQ(TurnOf(s, maiden).spellId, 20159);
    int slot12 = 12;
    for (int slot : {slot12, 14, 15, 16}) s.Spawn(slot, 9355 + (slot - 12) % 4, 1);
    maiden->aiMemory[99] = 1;
    Step st = TurnOf(s, maiden);  // turn 2
    EXPECT_EQ(st.spellId, 20045);
    EXPECT_EQ(st.level, 12);
    for (int slot : {12, 14, 15, 16}) Remove(s, slot);
    maiden->aiMemory[99] = 3;
    st = TurnOf(s, maiden);  // turn 4, alone
    EXPECT_EQ(st.spellId, 20170);
    EXPECT_EQ(maiden->stats[STAT_SPD], 900);
    // Odd turns: 20160 from a sum of 150 or of -75, not at 149 or -74.
    s.battle->actorSlot = 13;
    const uint32_t seed = SeedForR([](int r) { return r >= 33 && r <= 43; });  // the table gives 20062
    for (const auto& [sum, answers] : std::vector<std::pair<int, bool>>{{149, false}, {150, true}, {-74, false}, {-75, true}}) {
        maiden->aiMemory[99] = 4;
        maiden->stateValues[STATE_ATK].value = sum;
        SeedRandom(seed);
        EXPECT_EQ(TurnOf(s, maiden).spellId, answers ? 20160 : 20062) << sum;
    }
}

TEST(LaterBossScripts, TheThreePartBoss) {
    EnemyScene s;
    s.FrontRow({0, 1, 2, 3});
    // 9359 turns into the boss on its first turn, and on any turn.
    for (int k = 0; k < 3; k++) {
        const Step st = TurnOf(s, s.Spawn(13, 9359, 1));
        EXPECT_EQ(st.spellId, 20126);
        EXPECT_EQ(st.target, 13);
    }
    // The body with an arm standing: 10060 on itself at turn 12, 20111 at 13.
    CUnit* body = s.Spawn(13, 9360, 1);
    s.Spawn(15, 9361, 1);
    body->aiMemory[99] = 11;
    Step st = TurnOf(s, body);
    EXPECT_EQ(st.spellId, 10060);
    EXPECT_EQ(st.target, 13);
    st = TurnOf(s, body);
    EXPECT_EQ(st.spellId, 20111);
    EXPECT_EQ(st.target, 13);
    EXPECT_EQ(body->aiMemory[10], 0);
    // Both arms gone: 20130 once, without a turn; again after a table turn.
    Remove(s, 15);
    body->aiMemory[99] = 0;
    std::vector<int> seen;
    std::vector<int64_t> turns;
    for (int k = 0; k < 4; k++) {
        seen.push_back(TurnOf(s, body).spellId);
        turns.push_back(body->aiMemory[99]);
    }
    EXPECT_EQ(seen[0], 20130);
    EXPECT_EQ(turns[0], 0);
    EXPECT_NE(seen[1], 20130);  // turn 1, a table turn
    EXPECT_EQ(turns[1], 1);
    EXPECT_EQ(seen[2], 20130);
    EXPECT_EQ(turns[2], 1);
    // The arms bring the body back while slot 13 is empty.
    Remove(s, 13);
    for (int id : {9361, 9362}) {
        CUnit* arm = s.Spawn(id == 9361 ? 15 : 16, id, 1);
        for (int k = 0; k < 3; k++) {
            const Step back = TurnOf(s, arm);
            EXPECT_EQ(back.spellId, 20120);
            EXPECT_EQ(back.target, arm->slot);
        }
    }
    // 9361 strips the front row's raises by their sum: never at 0, always from 801.
    s.Spawn(13, 9360, 1);
    CUnit* arm = s.battle->units[15];
    for (int k = 0; k < 20; k++) {
        SeedRandom(900 + k);
        EXPECT_NE(TurnOf(s, arm).spellId, 20161);
        arm->aiMemory[10] = 0;
    }
    s.battle->units[0]->stateValues[STATE_ATK].value = 801;
    for (int k = 0; k < 20; k++) {
        SeedRandom(900 + k);
        arm->aiMemory[10] = 0;
        EXPECT_EQ(TurnOf(s, arm).spellId, 20161);
    }
}
