// The heaven shadows (ids 2201-2256, 2270, 2271), built on the enemy kit:
// the shadows of the roster characters met on floor 30, with fixed, high
// statistics, and the family's two companions. Every class is a boss of the
// divine race.
#pragma once

#include "enemies/enemy_kit.h"

namespace heaven {

using namespace enemy_kit;

// The set's tag for the kit's class template.
struct HeavenSet {
    static const EnemySet& Rows();
};

const EnemyFamily& HeavenShadows();  // 2201-2256, 2270, 2271

template <int Id>
using CHeavenEnemy = CKitEnemy<HeavenSet, Id>;

template <int Id>
CUnit* NewHeavenEnemy(CBattle* battle, int slot, int variant) {
    return NewKitEnemy<HeavenSet, Id>(battle, slot, variant);
}

}  // namespace heaven
