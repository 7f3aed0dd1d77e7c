// The ids of the corridor enemies and guardians, for the corridor tests;
// the scene, the seeds that give the draws a case needs and the checks are
// the enemy test kit's.
#pragma once

#include <vector>

#include "enemies/corridor/corridor_set.h"
#include "tests/support/enemies/enemy_checks.h"

namespace corridor_test {

using namespace enemy_test;

// Every id the factory serves from the corridor set's block of ordinary
// enemies (3001-3905).
inline std::vector<int> CorridorIds() { return IdsServedBy(CreateCorridorEnemy, 0, 3999); }

// The guardians and 4150's minion, as the factory's id runs list them.
inline std::vector<int> GuardianIds() { return IdsServedBy(CreateCorridorEnemy, 4000); }

}  // namespace corridor_test
