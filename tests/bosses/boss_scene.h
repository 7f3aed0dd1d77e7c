// The ids of the boss set, the random draws a call made, and a stand-in for
// the enemy skills that are not built yet, for the boss tests.
#pragma once

#include <vector>

#include "enemies/bosses/boss_set.h"
#include "spells/spell_factory.h"
#include "tests/enemies12/enemy_scene.h"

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

// Skills not built yet stand in as the wait action, so that a battle goes on
// as it will once they exist; every built action is the game's own.
inline CSpell* StandInForMissingSkills(int id, int level, CBattle* battle) {
    static bool inside = false;
    if (inside) return nullptr;
    inside = true;
    CSpell* s = CreateSpell(id, level, battle);
    if (s == nullptr) s = CreateSpell(10050, level, battle);
    inside = false;
    return s;
}

}  // namespace bosses_test
