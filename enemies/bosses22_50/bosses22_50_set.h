// The late bosses (ids 9400-9492), built on the enemy kit: the bosses of
// tree floors 22 and 25 to 30 and of basement floors 41 and 47 to 50, with
// the units they call in, split into, or bring back. One class per enemy id,
// CLateBossEnemy<id>; every class of the set is a boss. The data rows and
// the scripts live in one file per group of ids.
#pragma once

#include "enemies/enemy_kit.h"

namespace bosses22_50 {

using namespace enemy_kit;

// The set's tag for the kit's class template.
struct LateBossSet {
    static const EnemySet& Rows();
};

const EnemyFamily& DeepFloorBosses();  // 9400-9413: basement floors 47-50 and tree floor 22
const EnemyFamily& DragonHeads();      // 9420-9436: tree floor 25
const EnemyFamily& SpiritCaller();     // 9440-9446: basement floor 41 and the cycle boss of floor 28
const EnemyFamily& KaleidoBosses();    // 9450-9461: floors 28 to 30, first group
const EnemyFamily& Floor29Bosses();    // 9465-9481: floor 29, second group
const EnemyFamily& Floor30Bosses();    // 9490-9492

// The constructor steps of the classes whose rows are not all final values:
// drops that only a variant carries, a level read from the event flags, the
// form pools kept in memory. Called last by every constructor of the set.
void FinishLateBoss(CUnit& unit, int variant);

// The level of the floor-28 shape-changer (9446): 1000, and 200 more for
// every earlier victory over it (event flag 2850, read through the battle's
// town; 0 without a battle).
int ShapeChangerLevel(const CBattle* battle);

template <int Id>
using CLateBossEnemy = CKitEnemy<LateBossSet, Id>;

template <int Id>
CUnit* NewLateBossEnemy(CBattle* battle, int slot, int variant) {
    return NewKitEnemy<LateBossSet, Id>(battle, slot, variant);
}

}  // namespace bosses22_50
