// The boss enemies (ids 8001-9492), built on the enemy kit: the roaming map
// enemies, the floor bosses and their shadow re-fights, one class per enemy
// id, CBossEnemy<id>. Every class of the set is a boss. The data rows and
// the scripts live in one file per group of ids.
#pragma once

#include "enemies/enemy_kit.h"

namespace bosses {

using namespace enemy_kit;

// The set's tag for the kit's class template.
struct BossSet {
    static const EnemySet& Rows();
};

const EnemyFamily& RoamingEnemies();       // 8001-8170
const EnemyFamily& FloorBosses01To06();    // 9001-9061
const EnemyFamily& ShadowRefights();       // 9301-9314

template <int Id>
using CBossEnemy = CKitEnemy<BossSet, Id>;

template <int Id>
CUnit* NewBossEnemy(CBattle* battle, int slot, int variant) {
    return NewKitEnemy<BossSet, Id>(battle, slot, variant);
}

}  // namespace bosses
