// The action scripts of the floor enemies of floors 20-50: the actions every
// call queues, the draws they make, and the turn patterns, one-shot marks,
// HP thresholds and statistic changes of the tables' edge cases.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>

#include "tests/enemies/floor20_50/upper_scene.h"

using namespace upper_test;

namespace script_cases {
namespace {

constexpr int SELF = 13;  // the slot every unit of these tests stands in

struct TurnAction {
    int spellId;
    int level = 1;
    int target = -2;  // -2: any party target
};

// The actions of the next turns, for scripts whose choice does not hang on r.
std::vector<TurnAction> Turns(EnemyScene& s, CUnit* u, int turns) {
    std::vector<TurnAction> out;
    for (int t = 0; t < turns; t++) {
        SeedRandom(700 + t);
        const QueuedAction a = s.Turn(u);
        out.push_back({a.spellId, a.level, a.targetSlot == SELF ? SELF : -2});
    }
    return out;
}

void ExpectSteps(const std::vector<TurnAction>& got, const std::vector<TurnAction>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (size_t t = 0; t < want.size(); t++) {
        SCOPED_TRACE(testing::Message() << "turn " << t + 1);
        EXPECT_EQ(got[t].spellId, want[t].spellId);
        EXPECT_EQ(got[t].level, want[t].level);
        EXPECT_EQ(got[t].target, want[t].target);
    }
}

// One turn with draws chosen by `want` (maxima of the draws in order).
template <class F>
QueuedAction TurnWith(EnemyScene& s, CUnit* u, std::initializer_list<int> maxima, F want) {
    SeedFor(maxima, want);
    return s.Turn(u);
}

int ActionsPerTurn(int id) { return id == 562 || id == 590 ? 2 : 1; }

}  // namespace
}  // namespace script_cases

using namespace script_cases;

// Every script, at full HP and at lower HP, queues its actions as its own
// actor, at a party member, at itself or at an enemy slot, with a real
// action id; it counts its turn on every call and always draws r.
TEST(UpperFloorScripts, EveryScriptQueuesItsActionsEachTurn) {
    EnemyScene s;
    s.FrontRow({0, 1, 2, 3});
    ScriptCalls calls;
    calls.ids = UpperIds();
    calls.hpPercents = {100, 60, 25, 5};
    calls.slotOf = [](int) { return SELF; };
    calls.seedEachCall = [](int id, int t, int percent) { return 500 + 37 * id + 11 * t + percent; };
    calls.drawsR = true;
    calls.actions = [](const CUnit& u, int) { return (size_t)ActionsPerTurn(u.id); };
    calls.kinds = {{{10000, 10099}, {20000, 20606}}, 16, nullptr};
    CheckScriptCalls(s, calls);
}

// The scripts whose actions follow the turn alone.
TEST(UpperFloorScripts, TurnPatterns) {
    struct Case {
        int id;
        std::vector<TurnAction> turns;
    };
    const TurnAction s20014{20014}, s20041{20041};
    const Case cases[] = {
        {301, {{20045, 30, SELF}}},
        {303, {s20041, s20014, s20014, s20014, s20041, s20014, s20014}},
        {304, {{20053, 1, SELF}}},
        {306, {{10060, 1, SELF}, {20134}, {10060, 1, SELF}}},
        {315, {{20045, 100, SELF}}},
        {316, {{20180, 100, SELF}}},
        {332, {{20010}, {20010}, {20010}}},
        {334, {{20011}, {20011}}},
        {354, {{20178, 30, SELF}, {20178, 30, SELF}}},
        {376, {{20183}, {20183}}},
        {377, {{20071, 1, SELF}, {20093}, {20071, 1, SELF}}},
        {383, {{20179}, {20179}}},
        {394, {{20092}, {20093}, {20062}, {20092}}},
        {396, {{20076}, {20242}, {20049}, {20132}, {20076}}},
        {406, {{20443}, {20442}, {20443}, {20442}, {20442}, {20443}, {20442}, {20442}, {20442}, {20443}}},
        {512, {{20074}, {20023}, {20074}, {20023}}},
        {530, {{20092}, {20092}}},
        {536, {{20062}, {20062}}},
        {537, {{20107, 15}, {20107, 15}}},
        {556, {{20045, 33, SELF}, {0}, {20045, 33, SELF}}},
        {591, {{20185, 20, SELF}, {20178, 24, SELF}, {20185, 20, SELF}}},
        {602, {{20102}, {20049}, {20102}}},
        {610, {{20045, 33, SELF}, {20149}, {20045, 33, SELF}}},
        {611, {{20045, 66, SELF}, {0}, {20045, 66, SELF}, {0}, {20045, 66, SELF}, {20116, 4}}},
        {612, {s20041, {20019}, {20062}, s20041, {20013}, {20012}, s20041, {20019}, {20062}, s20041, {20013}, {20012}}},
        {614, {{20128, 3, SELF}, {20079, 3, SELF}, {20079, 3, SELF}, {20128, 3, SELF}, {20079, 3, SELF}}},
        {616, {{20044}, {0}, {20044}}},
    };
    EnemyScene s;
    s.FrontRow({0, 1, 2, 3});
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "enemy " << c.id);
        CUnit* u = s.Spawn(SELF, c.id, 1);
        const std::vector<TurnAction> got = Turns(s, u, (int)c.turns.size());
        std::vector<TurnAction> want = c.turns;
        // {0}: a turn chosen by r, not pinned here
        for (size_t t = 0; t < want.size(); t++) {
            if (want[t].spellId == 0) want[t] = got[t];
        }
        ExpectSteps(got, want);
    }
    // 592: 20077 on odd turns, the draw of 20046/20047 on turns 2, 6, ...,
    // 20261 on turns 4, 8, ...
    CUnit* u = s.Spawn(SELF, 592, 1);
    const std::vector<TurnAction> got = Turns(s, u, 8);
    for (int t = 1; t <= 8; t++) {
        const int a = got[t - 1].spellId;
        if (t % 2 == 1) { EXPECT_EQ(a, 20077) << t; }
        else if (t % 4 == 0) EXPECT_EQ(a, 20261) << t;
        else EXPECT_TRUE(a == 20046 || a == 20047) << t;
    }
}

// Statistics the scripts change on their own unit, turn by turn.
TEST(UpperFloorScripts, GrowingAndShrinkingStatistics) {
    EnemyScene s;
    s.FrontRow({0, 1, 2, 3});
    // 304 sheds 5,000 DEF and MND on odd turns, down to 5,000.
    CUnit* u = s.Spawn(SELF, 304, 1);
    const int64_t shell[] = {31000, 31000, 26000, 26000, 21000, 21000, 16000, 16000, 11000, 11000, 6000, 6000, 5000, 5000, 5000};
    for (int64_t want : shell) {
        s.Turn(u);
        EXPECT_EQ(u->stats[STAT_DEF], want) << "turn " << u->aiMemory[99];
        EXPECT_EQ(u->stats[STAT_MND], want) << "turn " << u->aiMemory[99];
    }
    // 334's MAG grows by 5 % a turn.
    u = s.Spawn(SELF, 334, 1);
    std::vector<int64_t> mag;
    for (int t = 1; t <= 100; t++) {
        s.Turn(u);
        mag.push_back(u->stats[STAT_MAG]);
    }
    EXPECT_EQ(mag[0], 35952);
    EXPECT_EQ(mag[1], 37749);
    EXPECT_EQ(mag[2], 39636);
    EXPECT_EQ(mag[9], 55767);
    EXPECT_EQ(mag[99], 4501347);
    // The growth passes the statistics cap; at the 64-bit limit it stays
    // there, its product never overflowing.
    u->stats[STAT_MAG] = STAT_CAP - 10;
    s.Turn(u);
    EXPECT_EQ(u->stats[STAT_MAG], 10499999999999988);
    u->stats[STAT_MAG] = INT64_MAX - 10;
    s.Turn(u);
    EXPECT_EQ(u->stats[STAT_MAG], INT64_MAX);
    s.Turn(u);
    EXPECT_EQ(u->stats[STAT_MAG], INT64_MAX);
    // 353's ATK by a tenth, 376's MAG by a third, each rounded down.
    u = s.Spawn(SELF, 353, 1);
    s.Turn(u);
    EXPECT_EQ(u->stats[STAT_ATK], 60500);
    s.Turn(u);
    EXPECT_EQ(u->stats[STAT_ATK], 66550);
    // It compounds past the statistics cap (turn 273) and fits 64 bits up to
    // its 343rd turn; from the 344th it stays at the limit.
    std::map<int, int64_t> atk;
    for (int turn = 3; turn <= 346; ++turn) {
        s.Turn(u);
        atk[turn] = u->stats[STAT_ATK];
    }
    EXPECT_EQ(atk[272], 9980338209850015);
    EXPECT_EQ(atk[273], 10978372030835016);
    EXPECT_EQ(atk[343], 8670135901964028609);
    EXPECT_EQ(atk[344], INT64_MAX);
    EXPECT_EQ(atk[346], INT64_MAX);
    u = s.Spawn(SELF, 376, 1);
    s.Turn(u);
    EXPECT_EQ(u->stats[STAT_MAG], 106666);
    s.Turn(u);
    EXPECT_EQ(u->stats[STAT_MAG], 142221);
    u->stats[STAT_MAG] = INT64_MAX - 10;
    s.Turn(u);
    EXPECT_EQ(u->stats[STAT_MAG], INT64_MAX);
}

// The charged series with tripled speed of 398 and 615.
TEST(UpperFloorScripts, SpeedSeriesRunsItsCourse) {
    struct Case {
        int id;
        int level;
        int64_t spd;
    };
    for (const Case& c : {Case{398, 1, 3888}, Case{615, 11, 12200}}) {
        SCOPED_TRACE(testing::Message() << "enemy " << c.id);
        EnemyScene s;
        s.FrontRow({0, 1, 2, 3});
        CUnit* u = s.Spawn(SELF, c.id, 1);
        // A second draw of 33 keeps to the bands.
        QueuedAction a = TurnWith(s, u, {99, 99}, [](const std::vector<int>& v) { return v[1] == 33; });
        EXPECT_NE(a.spellId, 10060);
        EXPECT_EQ(u->aiMemory[20], 0);
        EXPECT_EQ(u->stats[STAT_SPD], c.spd);
        a = TurnWith(s, u, {99, 99}, [](const std::vector<int>& v) { return v[1] == 32; });
        EXPECT_EQ(a.spellId, 10060);
        EXPECT_EQ(a.targetSlot, SELF);
        EXPECT_EQ(u->aiMemory[20], 1);
        EXPECT_EQ(u->stats[STAT_SPD], c.spd * 3);
        for (int k = 0; k < 7; k++) {
            a = s.Turn(u);
            EXPECT_EQ(a.spellId, 20050);
            EXPECT_EQ(a.level, c.level);
            EXPECT_EQ(u->stats[STAT_SPD], c.spd * 3);
        }
        EXPECT_EQ(u->aiMemory[20], 8);
        a = s.Turn(u);
        EXPECT_EQ(a.spellId, 20054);
        EXPECT_EQ(a.level, c.level);
        EXPECT_EQ(u->aiMemory[20], 0);
        EXPECT_EQ(u->stats[STAT_SPD], c.spd);
    }
}

// One-shot reactions to HP thresholds: the exact threshold, the run that
// follows, and no repetition after healing.
TEST(UpperFloorScripts, HpThresholds) {
    EnemyScene s;
    s.FrontRow({0, 1, 2, 3});
    // 302 (threshold 39,740): 10060, seven of 20050, one 20054, then the bands.
    CUnit* u = s.Spawn(SELF, 302, 1);
    u->hp = 39740;
    EXPECT_NE(s.Turn(u).spellId, 10060);
    u->hp = 39739;
    EXPECT_EQ(s.Turn(u).spellId, 10060);
    u->hp = u->stats[STAT_MAX_HP];  // healed meanwhile: the run goes on
    for (int k = 0; k < 7; k++) EXPECT_EQ(s.Turn(u).spellId, 20050);
    EXPECT_EQ(s.Turn(u).spellId, 20054);
    u->hp = 100;
    for (int k = 0; k < 12; k++) {
        const int a = s.Turn(u).spellId;
        EXPECT_TRUE(a == 10000 || a == 20013 || a == 20059 || a == 20133) << a;
    }
    // 381 (Max HP 2,114,800): 20047 Lv 41 at front below 80 % and below 30 %.
    u = s.Spawn(SELF, 381, 1);
    u->hp = 1691840;
    EXPECT_NE(s.Turn(u).spellId, 20047);
    u->hp = 634439;  // fell below both before its next turn: two turns in a row
    QueuedAction a = s.Turn(u);
    EXPECT_EQ(a.spellId, 20047);
    EXPECT_EQ(a.level, 41);
    EXPECT_EQ(a.targetSlot, 0);
    EXPECT_EQ(s.Turn(u).spellId, 20047);
    for (int k = 0; k < 10; k++) EXPECT_EQ(s.Turn(u).spellId, 20046);
    // With the first mark set, 1,057,400 uses the upper bands (10000 there).
    u = s.Spawn(SELF, 381, 1);
    u->aiMemory[10] = 1;
    u->hp = 1057400;
    EXPECT_EQ(TurnWith(s, u, {99}, [](const std::vector<int>& v) { return v[0] == 10; }).spellId, 10000);
    u->hp = 1057399;
    a = TurnWith(s, u, {99}, [](const std::vector<int>& v) { return v[0] == 50; });
    EXPECT_EQ(a.spellId, 20046);
    EXPECT_EQ(a.targetSlot, 0);
    // 600 (threshold 528,475): every turn below it heals.
    u = s.Spawn(SELF, 600, 1);
    u->hp = 528474;
    EXPECT_EQ(s.Turn(u).spellId, 20082);
    EXPECT_EQ(s.Turn(u).spellId, 20082);
    u->hp = 528475;
    EXPECT_NE(s.Turn(u).spellId, 20082);
    // 613: 20139 Lv 10 on turn 1 whatever its HP, 20140 Lv 20 once below half.
    u = s.Spawn(SELF, 613, 1);
    u->hp = 1;
    a = s.Turn(u);
    EXPECT_EQ(a.spellId, 20139);
    EXPECT_EQ(a.level, 10);
    u->hp = 15537750;
    EXPECT_NE(s.Turn(u).spellId, 20140);
    u->hp = 15537749;
    a = s.Turn(u);
    EXPECT_EQ(a.spellId, 20140);
    EXPECT_EQ(a.level, 20);
    for (int k = 0; k < 10; k++) EXPECT_NE(s.Turn(u).spellId, 20140);
    // 617: below 20 % with no mark set, first 20117 at itself, then 20113.
    u = s.Spawn(SELF, 617, 1);
    u->hp = 975399;
    a = s.Turn(u);
    EXPECT_EQ(a.spellId, 20117);
    EXPECT_EQ(a.targetSlot, SELF);
    EXPECT_EQ(s.Turn(u).spellId, 20113);
    for (int k = 0; k < 10; k++) {
        const int id = s.Turn(u).spellId;
        EXPECT_TRUE(id != 20117 && id != 20113) << id;
    }
    // 402 (Max HP 6,296,900, SPD 6,120): turn 1 always guards; on turn 2 at
    // 1,889,069 it concentrates with SPD ×4, on turn 3 strikes and SPD returns.
    u = s.Spawn(SELF, 402, 1);
    u->hp = 1;
    a = s.Turn(u);
    EXPECT_EQ(a.spellId, 20193);
    EXPECT_EQ(a.targetSlot, SELF);
    u->hp = 1889069;
    EXPECT_EQ(s.Turn(u).spellId, 10060);
    EXPECT_EQ(u->stats[STAT_SPD], 24480);
    a = s.Turn(u);
    EXPECT_EQ(a.spellId, 20194);
    EXPECT_EQ(a.level, 14);
    EXPECT_EQ(u->stats[STAT_SPD], 6120);
    u->stateValues[STATE_MND].value = 5;
    a = s.Turn(u);  // turn 4
    EXPECT_EQ(a.spellId, 20192);
    EXPECT_EQ(a.level, 50);
    for (int k = 0; k < 6; k++) {
        const int id = s.Turn(u).spellId;
        EXPECT_TRUE(id != 10060 && id != 20194) << id;
    }
    u = s.Spawn(SELF, 402, 1);
    s.Turn(u);
    u->hp = 1889070;
    EXPECT_NE(s.Turn(u).spellId, 10060);
}

// Follow-ups a turn sets up for the next one.
TEST(UpperFloorScripts, FollowUps) {
    EnemyScene s;
    s.FrontRow({0, 1, 2, 3});
    // 315: each 10060 on an even turn is followed by 20179 on the next even turn.
    CUnit* u = s.Spawn(SELF, 315, 1);
    s.Turn(u);
    EXPECT_EQ(TurnWith(s, u, {99}, [](const std::vector<int>& v) { return v[0] >= 66; }).spellId, 10060);
    EXPECT_EQ(s.Turn(u).spellId, 20045);
    EXPECT_EQ(s.Turn(u).spellId, 20179);
    // 356 and 397: 20087 is always followed by 20088, drawing only r and the target.
    for (int id : {356, 397}) {
        SCOPED_TRACE(testing::Message() << "enemy " << id);
        u = s.Spawn(SELF, id, 1);
        // r 0-19 and the checks before it passed (30 / 33 and 12 / 10).
        QueuedAction a = TurnWith(s, u, {99, 99, 99}, [](const std::vector<int>& v) {
            return v[0] <= 19 && v[1] >= 33 && v[2] >= 12;
        });
        EXPECT_EQ(a.spellId, 20087);
        EXPECT_EQ(a.targetSlot, SELF);
        const uint32_t seed = 4711;
        SeedRandom(seed);
        EXPECT_EQ(s.Turn(u).spellId, 20088);
        EXPECT_EQ(DrawsSince(seed), 2);
    }
    // 397: 10060 is always followed by 20134.
    u = s.Spawn(SELF, 397, 1);
    QueuedAction a = TurnWith(s, u, {99, 99, 99}, [](const std::vector<int>& v) {
        return v[0] >= 90 && v[1] >= 33 && v[2] >= 10;
    });
    EXPECT_EQ(a.spellId, 10060);
    EXPECT_EQ(s.Turn(u).spellId, 20134);
    // 368: a first-turn charge (r 50 or more) is followed by 20039, whatever r.
    u = s.Spawn(SELF, 368, 1);
    a = TurnWith(s, u, {99}, [](const std::vector<int>& v) { return v[0] >= 50; });
    EXPECT_EQ(a.spellId, 20038);
    EXPECT_EQ(TurnWith(s, u, {99}, [](const std::vector<int>& v) { return v[0] == 0; }).spellId, 20039);
    u = s.Spawn(SELF, 368, 1);
    EXPECT_EQ(TurnWith(s, u, {99}, [](const std::vector<int>& v) { return v[0] == 49; }).spellId, 20037);
    // 330: its guard never comes on two turns in a row.
    u = s.Spawn(SELF, 330, 1);
    EXPECT_EQ(TurnWith(s, u, {99, 99}, [](const std::vector<int>& v) { return v[1] <= 32; }).spellId, 20071);
    a = TurnWith(s, u, {99, 99}, [](const std::vector<int>& v) { return v[1] <= 32; });
    EXPECT_NE(a.spellId, 20071);
    EXPECT_EQ(a.level, 81);
    // 405: runs of 2-4 turns of 20440, then 20441; the first on turn 3, 4 or 5.
    for (int length : {0, 1, 2}) {
        u = s.Spawn(SELF, 405, 1);
        SeedFor({99, 2}, [&](const std::vector<int>& v) { return v[1] == length; });
        std::vector<int> got;
        for (int t = 0; t < 6; t++) got.push_back(s.Turn(u).spellId);
        const int first = (int)(std::find(got.begin(), got.end(), 20441) - got.begin()) + 1;
        EXPECT_EQ(first, length + 3) << "length draw " << length;
    }
}

// Escapes whose chance grows with the turn, and the first-turn escapes.
TEST(UpperFloorScripts, Escapes) {
    EnemyScene s;
    s.FrontRow({0, 1, 2, 3});
    struct Case {
        int id;
        int64_t perTurn;  // the second draw escapes below turn × perTurn
    };
    for (const Case& c : {Case{539, 33}, Case{603, 15}}) {
        SCOPED_TRACE(testing::Message() << "enemy " << c.id);
        for (int turn = 1; turn <= 7; turn++) {
            const int64_t bound = c.perTurn * turn;
            for (int64_t s2 : {bound - 1, bound}) {
                if (s2 < 0 || s2 > 99) continue;
                CUnit* u = s.Spawn(SELF, c.id, 1);
                u->aiMemory[99] = turn - 1;
                const QueuedAction a = TurnWith(s, u, {99, 99}, [&](const std::vector<int>& v) { return v[1] == s2; });
                EXPECT_EQ(a.spellId == 10071, s2 < bound) << "turn " << turn << " draw " << s2;
            }
        }
        CUnit* u = s.Spawn(SELF, c.id, 1);
        u->aiMemory[99] = 9;
        EXPECT_EQ(TurnWith(s, u, {99, 99}, [](const std::vector<int>& v) { return v[1] == 99; }).spellId, 10071);
    }
    // 603's first turn without escape is 20021 whatever r.
    CUnit* u = s.Spawn(SELF, 603, 1);
    EXPECT_EQ(TurnWith(s, u, {99, 99}, [](const std::vector<int>& v) { return v[0] == 99 && v[1] == 15; }).spellId, 20021);
    // 404 escapes on turn 1 with the second draw 0-39, and on every later turn.
    u = s.Spawn(SELF, 404, 1);
    EXPECT_EQ(TurnWith(s, u, {99, 99}, [](const std::vector<int>& v) { return v[1] == 39; }).spellId, 10071);
    u = s.Spawn(SELF, 404, 1);
    EXPECT_EQ(TurnWith(s, u, {99, 99}, [](const std::vector<int>& v) { return v[1] == 40; }).spellId, 20156);
    for (int k = 0; k < 5; k++) EXPECT_EQ(s.Turn(u).spellId, 10071);
    // 357 counts only the turns it stays: seven of 20050, then 20054.
    u = s.Spawn(SELF, 357, 1);
    std::vector<int> stayed;
    for (int t = 0; t < 16; t++) {
        SeedRandom(900 + t);
        const int a = s.Turn(u).spellId;
        if (a != 10071) stayed.push_back(a);
    }
    for (size_t k = 0; k < stayed.size(); k++) EXPECT_EQ(stayed[k], k % 8 == 7 ? 20054 : 20050) << k;
}

// The draws each kind of script makes on a turn (target draws included).
TEST(UpperFloorScripts, DrawCounts) {
    struct Case {
        int id;
        int turn;  // the turn to play (earlier turns are counted as played)
        int draws;
    };
    const Case cases[] = {
        {303, 1, 2},  // r and the target
        {306, 1, 1},  // r only: 10060 at itself
        {332, 5, 2}, {334, 3, 2},
        {323, 1, 3},  // r, s and a target, or r and s for the escape
        {390, 1, 2}, {401, 1, 2},
        {513, 1, 2}, {555, 1, 2}, {585, 1, 2},
        {378, 1, 1},  // 10000 at front: no target draw (r 0-49)
        {553, 1, 2},  // r and the cycle draw (cycle 1 or 2 concentrates at itself)
    };
    EnemyScene s;
    s.FrontRow({0, 1, 2, 3});
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "enemy " << c.id);
        CUnit* u = s.Spawn(SELF, c.id, 1);
        u->aiMemory[99] = c.turn - 1;
        uint32_t seed = 31 + c.id;
        if (c.id == 323) seed = SeedFor({99, 99}, [](const std::vector<int>& v) { return v[1] >= 60; });
        if (c.id == 378) seed = SeedFor({99}, [](const std::vector<int>& v) { return v[0] <= 49; });
        if (c.id == 553) seed = SeedFor({99, 2}, [](const std::vector<int>& v) { return v[1] >= 1; });
        SeedRandom(seed);
        s.Turn(u);
        EXPECT_EQ(DrawsSince(seed), c.draws);
    }
    // 513, 555 and 585 draw a second number from turn 2 on, also when it is 50 or more.
    for (int id : {513, 555, 585}) {
        CUnit* u = s.Spawn(SELF, id, 1);
        u->aiMemory[99] = 1;
        const uint32_t seed = SeedFor({99, 99}, [](const std::vector<int>& v) { return v[1] >= 50; });
        s.Turn(u);
        EXPECT_EQ(DrawsSince(seed), 3) << "enemy " << id;
        u = s.Spawn(SELF, id, 1);
        u->aiMemory[99] = 1;
        const QueuedAction a = TurnWith(s, u, {99, 99}, [](const std::vector<int>& v) { return v[1] == 49; });
        EXPECT_EQ(a.spellId, 20116) << "enemy " << id;
        EXPECT_EQ(a.level, 20);
        EXPECT_EQ(a.targetSlot, SELF);
    }
}

// 553's charge cycles: MAG is always the saved value, three or five times it.
TEST(UpperFloorScripts, ChargeCyclesScaleTheSavedMagic) {
    for (int variant : {1, 2}) {
        SCOPED_TRACE(testing::Message() << "variant " << variant);
        EnemyScene s;
        s.FrontRow({0, 1, 2, 3});
        CUnit* u = s.Spawn(SELF, 553, variant);
        const int64_t saved = variant == 1 ? 32000 : 54000;
        SeedFor({99, 2}, [](const std::vector<int>& v) { return v[1] == 2; });
        EXPECT_EQ(s.Turn(u).spellId, 10060);
        EXPECT_EQ(u->stats[STAT_MAG], saved * 5);
        EXPECT_EQ(s.Turn(u).spellId, 10060);
        EXPECT_EQ(u->stats[STAT_MAG], saved * 5);
        QueuedAction a = s.Turn(u);
        EXPECT_EQ(a.spellId, 20134);
        EXPECT_EQ(a.level, 20);
        EXPECT_EQ(u->stats[STAT_MAG], saved * 5);
        EXPECT_EQ(u->aiMemory[50], saved);
        SeedFor({99, 2}, [](const std::vector<int>& v) { return v[1] == 1; });
        EXPECT_EQ(s.Turn(u).spellId, 10060);
        EXPECT_EQ(u->stats[STAT_MAG], saved * 3);
        EXPECT_EQ(s.Turn(u).spellId, 20133);
        SeedFor({99, 2}, [](const std::vector<int>& v) { return v[1] == 0; });
        EXPECT_EQ(s.Turn(u).spellId, 20093);
        EXPECT_EQ(u->stats[STAT_MAG], saved);
        for (int t = 0; t < 30; t++) {
            s.Turn(u);
            const int64_t m = u->stats[STAT_MAG];
            EXPECT_TRUE(m == saved || m == saved * 3 || m == saved * 5) << m;
        }
    }
}

// Scripts that look at the battle: the front row's states, the own states,
// the other enemies, the front target.
TEST(UpperFloorScripts, WhatTheScriptsSeeOfTheBattle) {
    EnemyScene s;
    s.Member(5, 4, 1000000, 10, 1);  // a reserve member in slot 4
    s.FrontRow({0, 1, 2, 3});
    CBattle& b = *s.battle;
    // 572: terror in the front row calls for 20106; in the reserve row it does not.
    CUnit* u = s.Spawn(SELF, 572, 1);
    EXPECT_EQ(s.Turn(u).spellId, 10000);
    b.units[4]->stateValues[STATE_TERROR].value = 5;
    EXPECT_EQ(s.Turn(u).spellId, 10000);
    b.units[2]->stateValues[STATE_TERROR].value = 1;
    EXPECT_EQ(s.Turn(u).spellId, 20106);
    b.units[2]->stateValues[STATE_TERROR].value = 0;
    // 382 on even turns: the front row's modifiers against a draw of 0-800.
    u = s.Spawn(SELF, 382, 1);
    EXPECT_EQ(s.Turn(u).spellId, 20185);
    for (int k = 0; k < 6; k++) {
        EXPECT_NE(s.Turn(u).spellId, 20186);  // even
        EXPECT_EQ(s.Turn(u).spellId, 20185);  // odd
    }
    b.units[0]->stateValues[STATE_ATK].value = 500;
    b.units[3]->stateValues[STATE_SPD].value = 301;
    for (int k = 0; k < 6; k++) {
        EXPECT_EQ(s.Turn(u).spellId, 20186);
        s.Turn(u);
    }
    b.units[0]->stateValues[STATE_ATK].value = -900;
    for (int k = 0; k < 6; k++) {
        EXPECT_NE(s.Turn(u).spellId, 20186);
        s.Turn(u);
    }
    b.units[0]->stateValues[STATE_ATK].value = 0;
    b.units[3]->stateValues[STATE_SPD].value = 0;
    // 391 and 403 answer an ailment or a lowered statistic of their own.
    b.actorSlot = SELF;
    u = s.Spawn(SELF, 391, 1);
    EXPECT_EQ(s.Turn(u).spellId, 20020);
    u->stateValues[STATE_ATK].value = 20;  // raised: ignored
    EXPECT_EQ(s.Turn(u).spellId, 20020);
    u->stateValues[STATE_POISON].value = 1;
    EXPECT_EQ(s.Turn(u).spellId, 20191);
    u->stateValues[STATE_POISON].value = 0;
    u->stateValues[STATE_EVA].value = -1;
    EXPECT_EQ(s.Turn(u).spellId, 20191);
    u = s.Spawn(SELF, 403, 1);
    u->stateValues[STATE_DEATH].value = 3;
    EXPECT_EQ(TurnWith(s, u, {99, 1}, [](const std::vector<int>& v) { return v[1] == 0; }).spellId, 20191);
    EXPECT_NE(TurnWith(s, u, {99, 1}, [](const std::vector<int>& v) { return v[1] == 1; }).spellId, 20191);
    // 386 alone from turn 2 on: 20115 Lv 21; with company, or on turn 1, the bands.
    u = s.Spawn(SELF, 386, 1);
    QueuedAction a = s.Turn(u);
    EXPECT_NE(a.spellId, 20115);
    EXPECT_EQ(a.level, 21);
    a = s.Turn(u);
    EXPECT_EQ(a.spellId, 20115);
    EXPECT_EQ(a.level, 21);
    s.Spawn(15, 300, 1);
    for (int k = 0; k < 5; k++) EXPECT_NE(s.Turn(u).spellId, 20115);
    // 378 with r below 50 attacks the lowest occupied front slot, without a draw.
    DeleteUnit(b.units[0]);
    b.units[0] = nullptr;
    u = s.Spawn(SELF, 378, 1);
    a = TurnWith(s, u, {99}, [](const std::vector<int>& v) { return v[0] == 49; });
    EXPECT_EQ(a.spellId, 10000);
    EXPECT_EQ(a.targetSlot, 1);
}

// 562 and 590 queue two actions a turn, each with its own target draw.
TEST(UpperFloorScripts, TwoActionsATurn) {
    EnemyScene s;
    s.FrontRow({0, 1, 2, 3});
    struct Case {
        int id;
        int r;
        int first;
    };
    for (const Case& c : {Case{562, 10, 20151}, Case{562, 70, 20100}, Case{590, 99, 20027}, Case{590, 0, 10000}}) {
        CUnit* u = s.Spawn(SELF, c.id, 1);
        const uint32_t seed = SeedFor({99}, [&](const std::vector<int>& v) { return v[0] == c.r; });
        u->ChooseAction();
        EXPECT_EQ(DrawsSince(seed), 3);
        const std::vector<QueuedAction> q = s.TakeQueue();
        ASSERT_EQ(q.size(), 2u);
        EXPECT_EQ(q[0].spellId, c.first) << c.id << " r " << c.r;
        EXPECT_EQ(q[1].spellId, 10000);
    }
}
