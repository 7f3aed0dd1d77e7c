// The ids of the boss set, the random draws a call made, and a check that
// every action a battle plays has its class, for the boss tests.
#pragma once

#include <algorithm>
#include <cstring>
#include <vector>

#include <gtest/gtest.h>

#include "enemies/bosses01_06/boss_set.h"
#include "spells/spell_factory.h"
#include "tests/enemies/floor01_19/enemy_scene.h"

namespace bosses_test {

using enemies12::EnemyScene;

inline const std::vector<int>& RoamingIds() {
    static const std::vector<int> ids = {8001, 8002, 8040, 8060, 8061, 8070, 8090, 8100, 8101, 8150, 8160, 8170};
    return ids;
}
inline const std::vector<int>& FloorBossIds() {
    static const std::vector<int> ids = {9001, 9002, 9003, 9004, 9030, 9031, 9032, 9037,
                                         9040, 9041, 9042, 9050, 9051, 9060, 9061};
    return ids;
}
inline const std::vector<int>& RefightIds() {
    static const std::vector<int> ids = {9301, 9302, 9303, 9304, 9305, 9306, 9307,
                                         9308, 9309, 9310, 9311, 9312, 9313, 9314};
    return ids;
}
inline std::vector<int> BossIds() {
    std::vector<int> ids = RoamingIds();
    ids.insert(ids.end(), FloorBossIds().begin(), FloorBossIds().end());
    ids.insert(ids.end(), RefightIds().begin(), RefightIds().end());
    return ids;
}

// Random numbers consumed since the generator was seeded with `seed`.
inline int DrawsSince(uint32_t seed) {
    const int next = RandomInt(1000000);
    SeedRandom(seed);
    for (int k = 0; k < 8; k++) {
        if (RandomInt(1000000) == next) return k;
    }
    return -1;
}

// The first `n` draws of RandomInt(99) after seeding with `seed`.
inline std::vector<int> Rolls(uint32_t seed, int n) {
    SeedRandom(seed);
    std::vector<int> out;
    for (int k = 0; k < n; k++) out.push_back(RandomInt(99));
    SeedRandom(seed);
    return out;
}

// A seed whose first rolls satisfy `want`.
template <class F>
uint32_t SeedWhere(F want, int n = 3) {
    for (uint32_t seed = 1; seed < 100000; seed++) {
        if (want(Rolls(seed, n))) return seed;
    }
    ADD_FAILURE() << "no seed";
    return 1;
}

// Every action a battle plays is the game's own: an id without a class
// fails the test (and the battle, given none, drops the action).
inline CSpell* FailOnMissingSkills(int id, int level, CBattle* battle) {
    static bool inside = false;
    if (inside) return nullptr;
    inside = true;
    CSpell* s = CreateSpell(id, level, battle);
    inside = false;
    if (s == nullptr) ADD_FAILURE() << "action " << id << " has no class";
    return s;
}

// One call of a script: the action it queued (exactly one is expected).
struct Step {
    int spellId;
    int target;
    int level;
};

inline Step TurnOf(EnemyScene& s, CUnit* u) {
    const QueuedAction a = s.Turn(u);
    return {a.spellId, a.targetSlot, a.level};
}

inline void SetHpPercent(CUnit* u, int64_t numerator, int64_t denominator = 100) {
    u->hp = u->stats[STAT_MAX_HP] * numerator / denominator;
}

// The actions of `turns` calls in a row.
inline std::vector<int> Spells(EnemyScene& s, CUnit* u, int turns) {
    std::vector<int> out;
    for (int t = 0; t < turns; t++) out.push_back(TurnOf(s, u).spellId);
    return out;
}

// Two units of one class hold the same data, the picture aside.
inline void ExpectSameData(const CUnit& a, const CUnit& b) {
    EXPECT_EQ(a.level, b.level);
    EXPECT_EQ(a.hp, b.hp);
    EXPECT_EQ(std::memcmp(a.stats, b.stats, sizeof(a.stats)), 0);
    EXPECT_EQ(std::memcmp(a.raceFlags, b.raceFlags, sizeof(a.raceFlags)), 0);
    EXPECT_EQ(std::memcmp(a.dropList, b.dropList, sizeof(a.dropList)), 0);
    EXPECT_EQ(a.exp, b.exp);
    EXPECT_EQ(a.money, b.money);
    EXPECT_EQ(a.shadowScale, b.shadowScale);
    EXPECT_STREQ(a.name, b.name);
}

// What every boss unit holds once built in the scene's battle at a slot.
inline void ExpectBossBasics(const EnemyScene& s, const CUnit& u, int id, int slot) {
    EXPECT_EQ(u.battle, s.battle.get());
    EXPECT_EQ(u.side, 1);
    EXPECT_EQ(u.id, id);
    EXPECT_EQ(u.slot, slot);
    EXPECT_EQ(u.isBoss, 1);
    EXPECT_EQ(u.reserveHpRegen, 0);
    EXPECT_EQ(u.reserveMpRegen, 0);
    EXPECT_GT(std::strlen(u.name), 0u);
    EXPECT_LT(std::strlen(u.name), sizeof(u.name));
    EXPECT_EQ(u.hp, u.stats[STAT_MAX_HP]);
}

// A queued action of a boss script: its own actor, a battle slot as target,
// a real action id and a level.
inline void ExpectPlausibleAction(const QueuedAction& q, int actorSlot) {
    EXPECT_EQ(q.actorSlot, actorSlot);
    EXPECT_TRUE(q.targetSlot >= 0 && q.targetSlot <= 16) << "target " << q.targetSlot;
    const int a = q.spellId;
    EXPECT_TRUE((a >= 500 && a <= 799) || (a >= 10000 && a <= 10099) || (a >= 20000 && a <= 20606)) << "action " << a;
    EXPECT_GE(q.level, 1);
}

// What a whole battle showed.
struct BattleOutcome {
    int frames = 0;
    bool commandMenu = false;
    int64_t enemyTurns = 0;    // the highest turn counter of an enemy
    bool enemyQueued = false;  // an action of an enemy slot was seen in the queue
    int endState = -1;
};

// Runs the battle until it ends in victory, escape or defeat, deciding in
// the command menu (attack the first target). What the battle does after
// its end is the same for every enemy and is played by the game-level tests.
inline BattleOutcome DriveBattle(EnemyScene& s, int limit) {
    BattleOutcome out;
    int key = 0;
    while (s.system->scene == SCENE_BATTLE && out.frames < limit) {
        s.Frame(key);
        out.frames++;
        CBattle& b = *s.battle;
        if (b.state == BATTLE_VICTORY || b.state == BATTLE_ESCAPED || b.state == BATTLE_GAME_OVER) {
            out.endState = b.state;
            break;
        }
        for (int e = 12; e < BATTLE_SLOT_COUNT; e++) {
            if (b.units[e] != nullptr) out.enemyTurns = std::max(out.enemyTurns, b.units[e]->aiMemory[99]);
        }
        for (const QueuedAction& q : b.actionQueue) {
            if (q.spellId != -1 && q.actorSlot >= 12) out.enemyQueued = true;
        }
        const int t = s.system->sceneTimer;
        key = 0;
        if (b.state == BATTLE_COMMAND) out.commandMenu = true;
        if (b.state == BATTLE_COMMAND && t >= 10 && t % 2 == 0) key = KEY_DECIDE;
    }
    return out;
}

}  // namespace bosses_test
