// The enemy test kit's scene: a battle with the game's own enemy and action
// factories, a front row to aim at and the actions a script queued, and the
// helpers the enemy sets' tests share (the ids a factory serves, the random
// draws a call made, seeds for the draws a case needs, the data of a unit).
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "enemies/enemy_factory.h"
#include "enemies/enemy_kit.h"
#include "spells/spell_factory.h"
#include "tests/present_fixture/fixture.h"

namespace enemy_test {

using CreateEnemyFn = CUnit* (*)(CBattle*, int, int, int);

// Every id the factory's id runs hand to `create`, in [first, last].
inline std::vector<int> IdsServedBy(CreateEnemyFn create, int first = 0, int last = 1 << 30) {
    std::vector<int> ids;
    int count = 0;
    const EnemyBlock* blocks = EnemyBlocks(&count);
    for (int b = 0; b < count; b++) {
        if (blocks[b].create != create) continue;
        for (int r = 0; r < blocks[b].runCount; r++) {
            for (int id = blocks[b].runs[r].first; id <= blocks[b].runs[r].last; id++) {
                if (id >= first && id <= last) ids.push_back(id);
            }
        }
    }
    return ids;
}

struct EnemyScene : fixture::Scene {
    EnemyScene() {
        CBattle::spellFactoryOverride = nullptr;
        CBattle::enemyFactoryOverride = nullptr;
        for (auto& q : battle->actionQueue) q = {-1, -1, -1, -1};
    }

    // Members 1.. in the given front-row slots, sturdy and slow.
    void FrontRow(std::initializer_list<int> slots) {
        int number = 1;
        for (int s : slots) Member(number++, s, 1000000, 10, 1);
        battle->CreateFriends();
    }

    CUnit* Spawn(int slot, int id, int variant) {
        battle->SpawnEnemy(slot, id, variant);
        return battle->units[slot];
    }

    // Empties a battle slot as the battle does when an enemy falls.
    void Remove(int slot) {
        DeleteUnit(battle->units[slot]);
        battle->units[slot] = nullptr;
    }

    // The queued actions, in queue order; the queue is emptied.
    std::vector<QueuedAction> TakeQueue() {
        std::vector<QueuedAction> out;
        for (auto& q : battle->actionQueue) {
            if (q.spellId != -1) out.push_back(q);
            q = {-1, -1, -1, -1};
        }
        return out;
    }

    // One call of the unit's script; the single action it must queue.
    QueuedAction Turn(CUnit* unit) {
        unit->ChooseAction();
        std::vector<QueuedAction> q = TakeQueue();
        EXPECT_EQ(q.size(), 1u) << "enemy " << unit->id;
        return q.empty() ? QueuedAction{-1, -1, -1, -1} : q[0];
    }
};

inline void Remove(EnemyScene& s, int slot) { s.Remove(slot); }

// Random numbers consumed since the generator was seeded with `seed`: the
// next value is found again after that many draws (-1: more than seven).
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

// A seed whose first draw r satisfies `want` (for scripts whose first draw is r).
template <class F>
uint32_t SeedForR(F want) {
    return SeedWhere([&](const std::vector<int>& r) { return want(r[0]); }, 1);
}

// The values the draws RandomInt(maxima[0]), RandomInt(maxima[1]), ... give
// after seeding with `seed`; the generator is seeded again afterwards.
inline std::vector<int> DrawsOf(uint32_t seed, std::initializer_list<int> maxima) {
    SeedRandom(seed);
    std::vector<int> out;
    for (int n : maxima) out.push_back(RandomInt(n));
    SeedRandom(seed);
    return out;
}

// A seed whose draws of the given maxima satisfy `want`; the generator is
// left seeded with it.
template <class F>
uint32_t SeedFor(std::initializer_list<int> maxima, F want) {
    for (uint32_t seed = 1; seed < 200000; seed++) {
        if (want(DrawsOf(seed, maxima))) return seed;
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

// The action of one call with the first draw r.
inline Step TurnWithR(EnemyScene& s, CUnit* u, int r) {
    SeedRandom(SeedForR([r](int first) { return first == r; }));
    return TurnOf(s, u);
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

// The drops a unit carries, the free entries left out.
inline std::vector<DropEntry> DropsOf(const CUnit& u) {
    std::vector<DropEntry> out;
    for (const DropEntry& d : u.dropList) {
        if (d.itemId != 0) out.push_back(d);
    }
    return out;
}
inline int DropCount(const CUnit& u) { return (int)DropsOf(u).size(); }

// The picture path a row of traits makes ("" for no row).
inline std::string PathOf(const enemy_kit::EnemyTraits* t) {
    if (t == nullptr) return "";
    char path[256];
    enemy_kit::PicturePath(*t, path, (int)sizeof(path));
    return path;
}
inline std::string PictureOf(const enemy_kit::EnemySet& set, int id) { return PathOf(set.FindTraits(id)); }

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

// A variant without a statistics set: level, statistics, HP and rewards 0.
inline void ExpectNoStatistics(const CUnit& u) {
    EXPECT_EQ(u.level, 0);
    for (int k = STAT_MAX_HP; k <= STAT_ACC; k++) EXPECT_EQ(u.stats[k], 0) << "stat " << k;
    EXPECT_EQ(u.hp, 0);
    EXPECT_EQ(u.exp, 0);
    EXPECT_EQ(u.money, 0);
}

}  // namespace enemy_test
