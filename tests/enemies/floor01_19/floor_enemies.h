// The ids of the floor enemies of floors 1-19 (101-299), for the tests of
// the set and the tests of the actions they cast; the scene is the enemy
// test kit's.
#pragma once

#include <vector>

#include "tests/support/enemies/enemy_scene.h"

namespace floor01_19_test {

using enemy_test::EnemyScene;

// Every id the factory serves from the floor-enemy set.
inline std::vector<int> FloorEnemyIds() { return enemy_test::IdsServedBy(CreateFloor01To19Enemy); }

}  // namespace floor01_19_test
