// The ids of the floor enemies of floors 20-30 and 40-50 and the variants
// of their second statistics sets; the scene and the checks are the enemy
// test kit's.
#pragma once

#include <vector>

#include "enemies/floor20_50/upper_floor_set.h"
#include "tests/support/enemies/enemy_checks.h"

namespace upper_test {

using namespace enemy_test;

// Every id of the set, as the factory's id runs list them.
inline std::vector<int> UpperIds() { return IdsServedBy(CreateFloor20To50Enemy); }

// The classes with a second statistics set, and the variants it serves.
inline bool HasSecondSet(int id, int variant) {
    if (id == 550 || id == 556) return variant >= 2;
    for (int s : {310, 311, 312, 313, 314, 315, 320, 321, 332, 514, 532, 551, 553, 555, 562, 572, 585, 592}) {
        if (s == id) return variant == 2;
    }
    return false;
}

}  // namespace upper_test
