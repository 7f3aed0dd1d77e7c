// The ids of the floor enemies of floors 20-30 and 40-50, the random draws a
// call made, and seeds that give a script the draws a case needs.
#pragma once

#include <initializer_list>
#include <vector>

#include "enemies/floor20_50/upper_floor_set.h"
#include "tests/enemies/bosses01_06/boss_scene.h"

namespace upper_test {

using bosses_test::DrawsSince;
using bosses_test::FailOnMissingSkills;
using enemies12::EnemyScene;

// Every id of the set, as the factory's id runs list them.
inline std::vector<int> UpperIds() {
    std::vector<int> ids;
    int count = 0;
    const EnemyBlock* blocks = EnemyBlocks(&count);
    for (int b = 0; b < count; b++) {
        if (blocks[b].create != CreateFloor20To50Enemy) continue;
        for (int r = 0; r < blocks[b].runCount; r++) {
            for (int id = blocks[b].runs[r].first; id <= blocks[b].runs[r].last; id++) ids.push_back(id);
        }
    }
    return ids;
}

// The classes with a second statistics set, and the variants it serves.
inline bool HasSecondSet(int id, int variant) {
    if (id == 550 || id == 556) return variant >= 2;
    for (int s : {310, 311, 312, 313, 314, 315, 320, 321, 332, 514, 532, 551, 553, 555, 562, 572, 585, 592}) {
        if (s == id) return variant == 2;
    }
    return false;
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

}  // namespace upper_test
