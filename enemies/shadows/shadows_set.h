// The roster shadows (ids 2001-2056, 2060, 2061), built on the enemy kit:
// the shadow of each roster character fought in the basement floors' battles,
// with fixed statistics, and the two extra shadows the shadow of roster
// character 44 calls. Every class is a boss of the ghost race without drops.
#pragma once

#include "enemies/enemy_kit.h"

namespace shadows {

using namespace enemy_kit;

// The set's tag for the kit's class template.
struct ShadowSet {
    static const EnemySet& Rows();
};

const EnemyFamily& RosterShadows01To29();  // 2001-2029
const EnemyFamily& RosterShadows30To61();  // 2030-2056, 2060, 2061

template <int Id>
using CShadowEnemy = CKitEnemy<ShadowSet, Id>;

template <int Id>
CUnit* NewShadowEnemy(CBattle* battle, int slot, int variant) {
    return NewKitEnemy<ShadowSet, Id>(battle, slot, variant);
}

}  // namespace shadows
