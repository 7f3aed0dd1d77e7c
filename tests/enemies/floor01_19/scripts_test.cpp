// The floor enemies' action scripts: one valid action per call, the draws
// they make, their turn counters and the scripts that change with the turn.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "tests/enemies/floor01_19/floor_enemies.h"

using floor01_19_test::EnemyScene;
using enemy_test::DrawsSince;
using floor01_19_test::FloorEnemyIds;

namespace {

bool IsActionId(EnemyScene& s, int spellId, int level) {
    if (spellId >= 20000 && spellId <= 20606) return true;  // enemy skills
    if (spellId >= 1300 && spellId <= 1499) return true;    // subclass skills
    if (spellId < 10000 || spellId > 10099) return false;
    s.battle->CreateSpell(spellId, level, s.battle.get());  // basic actions exist
    const bool built = s.battle->currentSpell != nullptr;
    s.battle->DeleteCurrentSpell();
    return built;
}

bool UsesChargeMark(int id) { return id == 144 || id == 145 || id == 234 || id == 235; }

// The turns of one enemy from a seed: spell, whether it aimed at itself.
struct Step {
    int spellId;
    bool self;
    int level;
};
std::vector<Step> Play(EnemyScene& s, int id, uint32_t seed, int turns, int variant = 1) {
    CUnit* u = s.Spawn(14, id, variant);
    SeedRandom(seed);
    std::vector<Step> steps;
    for (int t = 0; t < turns; t++) {
        QueuedAction a = s.Turn(u);
        steps.push_back({a.spellId, a.targetSlot == 14, a.level});
    }
    return steps;
}

}  // namespace

// Every script, in both statistics sets, queues exactly one action per call,
// as its own actor, at a front-row member or at itself, with an action id of
// a real action and its level; it draws r once (enemy 102 never) and a
// weighted target pick once more.
TEST(FloorEnemyScripts, EveryScriptQueuesOneValidActionPerTurn) {
    EnemyScene s;
    s.FrontRow({0, 1, 2, 3});
    for (int id : FloorEnemyIds()) {
        for (int variant : {1, 2}) {
            SCOPED_TRACE(testing::Message() << "enemy " << id << " variant " << variant);
            CUnit* u = s.Spawn(14, id, variant);
            ASSERT_NE(u, nullptr);
            const int turns = 24;
            for (int t = 0; t < turns; t++) {
                const uint32_t seed = 7000 + 131 * id + 17 * t + variant;
                SeedRandom(seed);
                u->ChooseAction();
                const int draws = DrawsSince(seed);
                std::vector<QueuedAction> q = s.TakeQueue();
                ASSERT_EQ(q.size(), 1u) << "turn " << t + 1;
                const QueuedAction a = q[0];
                EXPECT_EQ(a.actorSlot, 14);
                const bool self = a.targetSlot == 14;
                EXPECT_TRUE(self || (a.targetSlot >= 0 && a.targetSlot <= 3)) << "target " << a.targetSlot;
                EXPECT_TRUE(IsActionId(s, a.spellId, a.level)) << "action " << a.spellId;
                const int level = id == 192 ? 10 : (id == 195 && a.spellId == 20045) ? 50 : 1;
                EXPECT_EQ(a.level, level) << "action " << a.spellId;
                // PICK_FIRST (enemies 105 and 271) aims without a draw.
                const bool picked = !self && id != 105 && id != 271;
                EXPECT_EQ(draws, (id == 102 ? 0 : 1) + (picked ? 1 : 0)) << "turn " << t + 1;
            }
            // Enemies 101-143 never count their turns; all others count each call.
            EXPECT_EQ(u->aiMemory[99], id < 144 ? 0 : turns);
            for (int k = 0; k < 99; k++) {
                if (k == 10 && UsesChargeMark(id)) {
                    EXPECT_TRUE(u->aiMemory[k] == 0 || u->aiMemory[k] == 1);
                } else {
                    EXPECT_EQ(u->aiMemory[k], 0) << "memory " << k;
                }
            }
        }
    }
}

// Scripts whose cases depend on the turn: the actions of each phase, and
// every one of them seen over many battles.
TEST(FloorEnemyScripts, TurnDependentScriptsKeepToTheirPhases) {
    enum Phase { ODD_EVEN, FIRST_LATER };
    struct Case {
        int id;
        Phase phase;
        std::set<int> first;  // odd turns, or the first turn
        std::set<int> other;  // even turns, or every later turn
        bool firstOnSelf;
    };
    const Case cases[] = {
        {171, ODD_EVEN, {20071}, {10000, 20009, 20040}, true},
        {190, ODD_EVEN, {20077}, {20016, 20033}, false},
        {195, ODD_EVEN, {20045}, {20048, 20017}, true},
        {201, ODD_EVEN, {20087}, {20088}, true},
        {251, ODD_EVEN, {20041, 20072, 20073}, {20011}, false},
        {262, ODD_EVEN, {20104}, {20078, 20072}, false},
        {263, ODD_EVEN, {20105}, {20106}, false},
        {292, ODD_EVEN, {20071, 20077, 20104}, {20102}, true},
        {161, FIRST_LATER, {10000, 20041}, {20012, 20018, 20013, 20019}, false},
        {163, FIRST_LATER, {10000, 20012, 20024}, {20012, 20024, 20013, 20025}, false},
        {164, FIRST_LATER, {10000, 20003}, {10000, 20028}, false},
        {183, FIRST_LATER, {20041}, {10000, 20081}, false},
    };
    EnemyScene s;
    s.FrontRow({0, 1, 2, 3});
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "enemy " << c.id);
        std::set<int> seenFirst, seenOther;
        for (uint32_t seed = 1; seed <= 60; seed++) {
            std::vector<Step> steps = Play(s, c.id, seed, 6);
            for (int t = 0; t < (int)steps.size(); t++) {
                const int turn = t + 1;
                const bool first = c.phase == ODD_EVEN ? turn % 2 == 1 : turn == 1;
                const Step& st = steps[t];
                if (first) {
                    EXPECT_TRUE(c.first.count(st.spellId)) << "turn " << turn << " action " << st.spellId;
                    seenFirst.insert(st.spellId);
                    EXPECT_TRUE(st.self || !c.firstOnSelf);
                } else {
                    EXPECT_TRUE(c.other.count(st.spellId)) << "turn " << turn << " action " << st.spellId;
                    seenOther.insert(st.spellId);
                }
            }
        }
        EXPECT_EQ(seenFirst, c.first);
        EXPECT_EQ(seenOther, c.other);
    }
}

// 164 strengthens itself only on its first turn, and 231 opens with its own
// ward (or, for r 90-99, as on a later turn).
TEST(FloorEnemyScripts, OpenersAimAtTheEnemyItself) {
    EnemyScene s;
    s.FrontRow({0, 1, 2, 3});
    int wards = 0, plain = 0;
    for (uint32_t seed = 1; seed <= 80; seed++) {
        std::vector<Step> steps = Play(s, 231, seed, 5);
        if (steps[0].spellId == 20094) {
            EXPECT_TRUE(steps[0].self);
            wards++;
        } else {
            EXPECT_EQ(steps[0].spellId, 20095);
            EXPECT_FALSE(steps[0].self);
            plain++;
        }
        for (size_t t = 1; t < steps.size(); t++) EXPECT_NE(steps[t].spellId, 20094);
        std::vector<Step> s164 = Play(s, 164, seed, 3);
        EXPECT_EQ(s164[0].self, s164[0].spellId == 20003);
        for (size_t t = 1; t < s164.size(); t++) EXPECT_NE(s164[t].spellId, 20003);
    }
    EXPECT_GT(wards, 0);
    EXPECT_GT(plain, 0);
}

// The charge: 20038 on itself marks the enemy, whose next turn is 20039 at a
// member whatever the draw, and the mark is gone after it.
TEST(FloorEnemyScripts, AChargeIsFollowedUpOnTheNextTurnOnly) {
    struct Case {
        int id;
        bool alwaysCharges;
        std::set<int> later;
    };
    const Case cases[] = {
        {144, false, {10000, 20016, 20028}},
        {145, true, {10000, 20016, 20028}},
        {234, false, {10000, 20010, 20028}},
        {235, true, {1321, 20028}},
    };
    EnemyScene s;
    s.FrontRow({0, 1, 2, 3});
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "enemy " << c.id);
        int charges = 0, guards = 0;
        for (uint32_t seed = 1; seed <= 40; seed++) {
            CUnit* u = s.Spawn(14, c.id, 1);
            SeedRandom(seed);
            QueuedAction open = s.Turn(u);
            EXPECT_EQ(open.targetSlot, 14);
            int from = 1;
            if (open.spellId == 20038) {
                charges++;
                EXPECT_EQ(u->aiMemory[10], 1);
                QueuedAction follow = s.Turn(u);
                EXPECT_EQ(follow.spellId, 20039);
                EXPECT_GE(follow.targetSlot, 0);
                EXPECT_LE(follow.targetSlot, 3);
                EXPECT_EQ(u->aiMemory[10], 0);
                from = 2;
            } else {
                EXPECT_FALSE(c.alwaysCharges);
                EXPECT_EQ(open.spellId, 20037);
                EXPECT_EQ(u->aiMemory[10], 0);
                guards++;
            }
            for (int t = from; t < 8; t++) {
                QueuedAction a = s.Turn(u);
                EXPECT_TRUE(c.later.count(a.spellId)) << "turn " << t + 1 << " action " << a.spellId;
            }
        }
        EXPECT_GT(charges, 0);
        EXPECT_TRUE(c.alwaysCharges || guards > 0);
    }
}

TEST(FloorEnemyScripts, EvasionChangesWhenTheChoiceIsMade) {
    EnemyScene s;
    s.FrontRow({0, 1});
    CUnit* u = s.Spawn(13, 201, 2);
    ASSERT_NE(u, nullptr);
    EXPECT_EQ(u->stats[STAT_EVA], 10);
    for (int turn = 1; turn <= 6; turn++) {
        QueuedAction a = s.Turn(u);
        if (turn % 2 == 1) {
            EXPECT_EQ(a.spellId, 20087);
            EXPECT_EQ(a.targetSlot, 13);
            EXPECT_EQ(u->stats[STAT_EVA], 128);
        } else {
            EXPECT_EQ(a.spellId, 20088);
            EXPECT_EQ(u->stats[STAT_EVA], 10);
        }
    }
}

TEST(FloorEnemyScripts, TheLastEnemyStandingChangesItsAction) {
    EnemyScene s;
    s.FrontRow({1, 3});
    CUnit* guardian = s.Spawn(15, 291, 1);
    s.Spawn(12, 101, 1);
    QueuedAction a = s.Turn(guardian);
    EXPECT_EQ(a.spellId, 20079);
    EXPECT_EQ(a.targetSlot, 15);
    s.battle->SpawnEnemy(12, 0, 1);  // no class: the slot is emptied
    ASSERT_EQ(s.battle->units[12], nullptr);
    for (int k = 0; k < 10; k++) {
        a = s.Turn(guardian);
        EXPECT_EQ(a.spellId, 20062);
        EXPECT_TRUE(a.targetSlot == 1 || a.targetSlot == 3) << a.targetSlot;
    }
}

TEST(FloorEnemyScripts, TheFirstStandingMemberIsTheAimOfPickFirst) {
    EnemyScene s;
    s.FrontRow({2, 3});
    for (int id : {105, 271}) {
        CUnit* u = s.Spawn(12, id, 1);
        for (int k = 0; k < 12; k++) EXPECT_EQ(s.Turn(u).targetSlot, 2) << "enemy " << id;
    }
}

// Two enemies of the same kind keep their own turn counters.
TEST(FloorEnemyScripts, TurnCountersBelongToEachUnit) {
    EnemyScene s;
    s.FrontRow({0});
    CUnit* a = s.Spawn(12, 263, 1);
    CUnit* b = s.Spawn(13, 263, 1);
    EXPECT_EQ(s.Turn(a).spellId, 20105);
    EXPECT_EQ(s.Turn(a).spellId, 20106);
    EXPECT_EQ(s.Turn(b).spellId, 20105);
    EXPECT_EQ(s.Turn(a).spellId, 20105);
    EXPECT_EQ(a->aiMemory[99], 3);
    EXPECT_EQ(b->aiMemory[99], 1);
}

// With no one left to aim at, a script still queues its action (the battle
// drops what it cannot carry out) and nothing breaks.
TEST(FloorEnemyScripts, AnEmptyFrontRowDoesNotBreakAScript) {
    EnemyScene s;
    for (int id : FloorEnemyIds()) {
        CUnit* u = s.Spawn(12, id, 1);
        u->ChooseAction();
        std::vector<QueuedAction> q = s.TakeQueue();
        ASSERT_EQ(q.size(), 1u) << "enemy " << id;
        EXPECT_TRUE(q[0].targetSlot == -1 || q[0].targetSlot == 12) << "enemy " << id;
    }
}
