// The ids of the corridor enemies and guardians, seeds that give the draws a case needs,
// and the battle scene the corridor tests build their units in.
#pragma once

#include <initializer_list>
#include <vector>

#include "enemies/corridor/corridor_set.h"
#include "tests/enemies/bosses01_06/boss_scene.h"

namespace corridor_test {

using bosses_test::DrawsSince;
using bosses_test::FailOnMissingSkills;
using enemies12::EnemyScene;

// Every id the factory serves from the corridor set's block of ordinary
// enemies (3001-3905).
inline std::vector<int> CorridorIds() {
    std::vector<int> ids;
    int count = 0;
    const EnemyBlock* blocks = EnemyBlocks(&count);
    for (int b = 0; b < count; b++) {
        if (blocks[b].create != CreateCorridorEnemy) continue;
        for (int r = 0; r < blocks[b].runCount; r++) {
            for (int id = blocks[b].runs[r].first; id <= blocks[b].runs[r].last; id++) {
                if (id < 4000) ids.push_back(id);
            }
        }
    }
    return ids;
}

// The guardians and 4150's minion, as the factory's id runs list them.
inline std::vector<int> GuardianIds() {
    std::vector<int> ids;
    int count = 0;
    const EnemyBlock* blocks = EnemyBlocks(&count);
    for (int b = 0; b < count; b++) {
        if (blocks[b].create != CreateCorridorEnemy) continue;
        for (int r = 0; r < blocks[b].runCount; r++) {
            for (int id = blocks[b].runs[r].first; id <= blocks[b].runs[r].last; id++) {
                if (id >= 4000) ids.push_back(id);
            }
        }
    }
    return ids;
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

}  // namespace corridor_test
