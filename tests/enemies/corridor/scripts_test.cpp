// The action scripts of the corridor enemies: the actions every call queues
// and the draws it makes, and the turn rhythms, one-step memories, HP
// thresholds and statistic changes of the scripts with conditions.
#include <gtest/gtest.h>

#include "tests/enemies/corridor/corridor_scene.h"

using namespace corridor_test;

namespace script_cases {
namespace {

constexpr int SELF = 13;  // the slot every unit of these tests stands in

struct Scene : EnemyScene {
    Scene() { FrontRow({0, 1, 2, 3}); }
    // The unit of id at SELF, with its turn counter at `turnsDone`.
    CUnit* Enemy(int id, int turnsDone = 0) {
        CUnit* u = Spawn(SELF, id, 1);
        u->aiMemory[99] = turnsDone;
        return u;
    }
    // One turn with the script's draw r (and r2, r3 after it) fixed.
    QueuedAction TurnWith(CUnit* u, std::initializer_list<int> rolls) {
        std::vector<int> want(rolls);
        SeedFor({99, 99, 99}, [&](const std::vector<int>& d) {
            for (size_t k = 0; k < want.size(); k++) {
                if (d[k] != want[k]) return false;
            }
            return true;
        });
        return Turn(u);
    }
};

}  // namespace
}  // namespace script_cases

using namespace script_cases;

// Every call of every script queues exactly one action (3403 two) with the
// unit as the actor, at a slot of the battle, and counts the turn.
TEST(CorridorScripts, EveryCallQueuesItsAction) {
    Scene s;
    ScriptCalls calls;
    calls.ids = CorridorIds();
    calls.turns = 12;
    calls.seedEachCall = [](int id, int t, int) { return 300 + 17 * t + id; };
    calls.actions = [](const CUnit& u, int) { return u.id == 3403 ? 2u : 1u; };
    calls.kinds = {{{10000, 10000}, {10060, 10060}, {1330, 1330}, {20000, 20199}}, BATTLE_SLOT_COUNT - 1, nullptr};
    CheckScriptCalls(s, calls);
}

// r = 0 and r = 99 select the first and the last band; the target is drawn
// after r, the unit itself taking no draw.
TEST(CorridorScripts, TheBandsEnds) {
    struct Case {
        int id, r, spellId, level;
        bool self;
        int draws;
    };
    const Case cases[] = {
        {3001, 0, 10000, 1, false, 2},  {3001, 99, 20063, 1, false, 2}, {3006, 50, 20079, 1, true, 1},
        {3303, 99, 20036, 12, false, 2}, {3410, 0, 20000, 70, false, 2}, {3410, 99, 20049, 20, false, 2},
        {3801, 0, 20023, 1, false, 2},  {3801, 99, 20138, 50, true, 1}, {3905, 99, 20133, 1, false, 2},
        {3208, 42, 1330, 1, false, 2},  {3110, 5, 20076, 1, false, 1},  // PICK_FIRST: no draw with a front row
    };
    Scene s;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "enemy " << c.id << " r " << c.r);
        CUnit* u = s.Enemy(c.id);
        const uint32_t seed = SeedFor({99}, [&](const std::vector<int>& d) { return d[0] == c.r; });
        const QueuedAction a = s.Turn(u);
        EXPECT_EQ(DrawsSince(seed), c.draws);
        EXPECT_EQ(a.spellId, c.spellId);
        EXPECT_EQ(a.level, c.level);
        EXPECT_EQ(a.targetSlot == SELF, c.self);
    }
}

// The scripts whose choice hangs on the turn alone, over their first turns.
TEST(CorridorScripts, TurnRhythms) {
    struct Case {
        int id;
        std::vector<int> spells;  // turn 1, 2, ...
        std::vector<int> levels;
    };
    const Case cases[] = {
        {3009, {20105, 20106, 20105, 20106}, {1, 1, 1, 1}},
        {3201, {20105, 20106, 20105}, {30, 1, 30}},
        {3706, {20138, 20115, 20138}, {100, 1, 100}},
        {3804, {10060, 20133, 10060}, {1, 1, 1}},
        {3803, {20041, 20019, 20062, 20041, 20013, 20012, 20041, 20019}, {11, 1, 1, 11, 1, 1, 11, 1}},
        {3610, {20105}, {7}},
    };
    Scene s;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "enemy " << c.id);
        CUnit* u = s.Enemy(c.id);
        for (size_t t = 0; t < c.spells.size(); t++) {
            SeedRandom(40 + (uint32_t)t);
            const QueuedAction a = s.Turn(u);
            EXPECT_EQ(a.spellId, c.spells[t]) << "turn " << t + 1;
            EXPECT_EQ(a.level, c.levels[t]) << "turn " << t + 1;
        }
    }
    // 3708: odd turns its self action, t mod 4 = 0 its gathering, t mod 4 = 2 the band list.
    CUnit* u = s.Enemy(3708);
    EXPECT_EQ(s.TurnWith(u, {0}).spellId, 20045);
    EXPECT_EQ(s.TurnWith(u, {0}).spellId, 20076);
    EXPECT_EQ(s.TurnWith(u, {0}).spellId, 20045);
    const QueuedAction fourth = s.TurnWith(u, {0});
    EXPECT_EQ(fourth.spellId, 20116);
    EXPECT_EQ(fourth.level, 4);
    EXPECT_EQ(s.TurnWith(u, {0}).spellId, 20045);
    EXPECT_EQ(s.TurnWith(u, {99}).spellId, 20047);
}

// First-turn openers: a step tested on t = 1 runs on that call only.
TEST(CorridorScripts, FirstTurnOpeners) {
    struct Case {
        int id, turnsDone, r, spellId;
    };
    const Case cases[] = {
        {3101, 0, 89, 20094}, {3101, 0, 90, 20095}, {3101, 1, 0, 10000}, {3101, 1, 89, 20095},
        {3305, 0, 40, 20041}, {3305, 1, 40, 20018}, {3308, 0, 84, 10000}, {3308, 1, 84, 20028},
        {3608, 0, 50, 20140}, {3610, 1, 99, 20033}, {3702, 0, 0, 20063},
    };
    Scene s;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "enemy " << c.id << " turn " << c.turnsDone + 1 << " r " << c.r);
        CUnit* u = s.Enemy(c.id, c.turnsDone);
        EXPECT_EQ(s.TurnWith(u, {c.r}).spellId, c.spellId);
    }
}

// 3306 sets its own EVA after each action: 128 on odd turns, 10 on even ones.
TEST(CorridorScripts, EvasionAlternates) {
    Scene s;
    CUnit* u = s.Enemy(3306);
    const uint32_t seed = SeedFor({99}, [](const std::vector<int>&) { return true; });
    QueuedAction a = s.Turn(u);
    EXPECT_EQ(DrawsSince(seed), 1);  // r only: the action is aimed at itself
    EXPECT_EQ(a.spellId, 20087);
    EXPECT_EQ(a.targetSlot, SELF);
    EXPECT_EQ(u->stats[STAT_EVA], 128);
    a = s.Turn(u);
    EXPECT_EQ(a.spellId, 20088);
    EXPECT_EQ(u->stats[STAT_EVA], 10);
    s.Turn(u);
    EXPECT_EQ(u->stats[STAT_EVA], 128);
}

// 3403: r, then the target of the first attack, then that of the second.
TEST(CorridorScripts, TwoAttacksATurn) {
    Scene s;
    CUnit* u = s.Enemy(3403);
    for (uint32_t seed : {3u, 4u, 5u}) {
        SeedRandom(seed);
        u->ChooseAction();
        EXPECT_EQ(DrawsSince(seed), 3);
        const std::vector<QueuedAction> q = s.TakeQueue();
        ASSERT_EQ(q.size(), 2u);
        EXPECT_EQ(q[0].spellId, 10000);
        EXPECT_EQ(q[1].spellId, 10000);
    }
}

// 3404 on even turns: r, then r2 and r3 as far as they are needed.
TEST(CorridorScripts, FurtherDrawsOnEvenTurns) {
    struct Case {
        int r, r2, r3, spellId, draws;
    };
    // r -1: any r; r3 7: any r3 from 7 on.
    const Case cases[] = {{99, 13, 0, 20182, 2}, {-1, 14, 6, 20109, 3}, {66, 14, 7, 20061, 4}, {0, 14, 7, 20016, 4}};
    Scene s;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "r " << c.r << " r2 " << c.r2 << " r3 " << c.r3);
        CUnit* u = s.Enemy(3404, 1);
        const uint32_t seed = SeedFor({99, 99, 99}, [&](const std::vector<int>& d) {
            const bool r3 = c.r2 <= 13 || (c.r3 == 7 ? d[2] >= 7 : d[2] == c.r3);
            return (c.r < 0 || d[0] == c.r) && d[1] == c.r2 && r3;
        });
        EXPECT_EQ(s.Turn(u).spellId, c.spellId);
        EXPECT_EQ(DrawsSince(seed), c.draws);
    }
    // Odd turns: its self action, no further draw.
    CUnit* u = s.Enemy(3404, 2);
    const uint32_t seed = SeedFor({99}, [](const std::vector<int>&) { return true; });
    const QueuedAction a = s.Turn(u);
    EXPECT_EQ(a.spellId, 20045);
    EXPECT_EQ(a.level, 20);
    EXPECT_EQ(DrawsSince(seed), 1);
}

// The two-step memories: 3409's combination from its first turn only, 3609's
// strike on the even turn after a concentration.
TEST(CorridorScripts, TwoStepCombinations) {
    Scene s;
    CUnit* u = s.Enemy(3409);
    EXPECT_EQ(s.TurnWith(u, {50}).spellId, 20038);
    EXPECT_EQ(u->aiMemory[10], 1);
    EXPECT_EQ(s.TurnWith(u, {0}).spellId, 20039);
    EXPECT_EQ(u->aiMemory[10], 0);
    EXPECT_EQ(s.TurnWith(u, {99}).spellId, 20028);
    u = s.Enemy(3409);
    EXPECT_EQ(s.TurnWith(u, {49}).spellId, 20037);
    EXPECT_EQ(s.TurnWith(u, {0}).spellId, 10000);

    u = s.Enemy(3609);
    const QueuedAction odd = s.TurnWith(u, {99});
    EXPECT_EQ(odd.spellId, 20045);
    EXPECT_EQ(odd.level, 100);
    const QueuedAction concentrate = s.TurnWith(u, {66});
    EXPECT_EQ(concentrate.spellId, 10060);
    EXPECT_EQ(concentrate.targetSlot, SELF);
    EXPECT_EQ(s.TurnWith(u, {66}).spellId, 20045);
    EXPECT_EQ(s.TurnWith(u, {66}).spellId, 20179);
    EXPECT_EQ(s.TurnWith(u, {65}).spellId, 20045);
    EXPECT_EQ(s.TurnWith(u, {65}).spellId, 20036);
}

// 3608 below half its HP, once a battle; 3805 and 3806 likewise below 12 % and
// 20 %.
TEST(CorridorScripts, LowHpReactionsFireOnce) {
    Scene s;
    CUnit* u = s.Enemy(3608, 1);
    u->stats[STAT_MAX_HP] = 1000;
    u->hp = 500;
    EXPECT_NE(s.TurnWith(u, {0}).spellId, 20139);
    u->hp = 499;
    const QueuedAction a = s.TurnWith(u, {0});
    EXPECT_EQ(a.spellId, 20139);
    EXPECT_EQ(a.level, 6);
    u->hp = 1000;
    s.TurnWith(u, {0});
    u->hp = 10;
    EXPECT_EQ(s.TurnWith(u, {0}).spellId, 10000);

    struct Case {
        int id, limit, spellId;
    };
    for (const Case& c : {Case{3805, 120, 20112}, Case{3806, 200, 20113}}) {
        SCOPED_TRACE(testing::Message() << "enemy " << c.id);
        u = s.Enemy(c.id);
        u->stats[STAT_MAX_HP] = 1000;
        u->hp = c.limit;
        EXPECT_NE(s.TurnWith(u, {0}).spellId, c.spellId);
        u->hp = c.limit - 1;
        EXPECT_EQ(s.TurnWith(u, {0}).spellId, c.spellId);
        EXPECT_NE(s.TurnWith(u, {0}).spellId, c.spellId);
    }
}

// The statistics the scripts change: 3805's MAG and 3806's SPD grow by 6 % a
// turn (also on the turn of the last resort), 3703 halves DEF and MND on odd
// turns down to no less than 10000.
TEST(CorridorScripts, OwnStatisticsChange) {
    Scene s;
    CUnit* u = s.Enemy(3805);
    u->stats[STAT_MAG] = 1017;
    s.TurnWith(u, {0});
    EXPECT_EQ(u->stats[STAT_MAG], 1078);
    u->hp = 0;  // below 12 %: the last resort, and the growth all the same
    EXPECT_EQ(s.TurnWith(u, {0}).spellId, 20112);
    EXPECT_EQ(u->stats[STAT_MAG], 1142);
    u->stats[STAT_MAG] = STAT_CAP - 5;  // the growth passes the statistics cap
    s.TurnWith(u, {0});
    EXPECT_EQ(u->stats[STAT_MAG], 10599999999999993);
    u->stats[STAT_MAG] = INT64_MAX / 2;  // the product first, past 64 bits
    s.TurnWith(u, {0});
    EXPECT_EQ(u->stats[STAT_MAG], 4888387179533031177);
    for (int turn = 0; turn < 12; ++turn) s.TurnWith(u, {0});
    EXPECT_EQ(u->stats[STAT_MAG], INT64_MAX);  // the 64-bit limit holds it

    u = s.Enemy(3806);
    u->stats[STAT_SPD] = 1017;
    s.TurnWith(u, {0});
    EXPECT_EQ(u->stats[STAT_SPD], 1078);

    struct Case {
        int64_t def, mnd, defAfter, mndAfter;
    };
    for (const Case& c : {Case{19999, 20001, 10000, 10000}, Case{5000, 40000, 10000, 20000}}) {
        u = s.Enemy(3703);
        u->stats[STAT_DEF] = c.def;
        u->stats[STAT_MND] = c.mnd;
        const QueuedAction a = s.TurnWith(u, {0});
        EXPECT_EQ(a.spellId, 20053);
        EXPECT_EQ(u->stats[STAT_DEF], c.defAfter);
        EXPECT_EQ(u->stats[STAT_MND], c.mndAfter);
        // Even turns leave them as they are.
        EXPECT_EQ(s.TurnWith(u, {99}).spellId, 20048);
        EXPECT_EQ(u->stats[STAT_DEF], c.defAfter);
    }
}

// 3702 from its second turn on: a second draw below 50 gathers power.
TEST(CorridorScripts, GatheringFromTheSecondTurn) {
    Scene s;
    CUnit* u = s.Enemy(3702, 1);
    const QueuedAction a = s.TurnWith(u, {99, 49});
    EXPECT_EQ(a.spellId, 20116);
    EXPECT_EQ(a.level, 20);
    EXPECT_EQ(a.targetSlot, SELF);
    EXPECT_EQ(s.TurnWith(u, {99, 50}).spellId, 20066);
}
