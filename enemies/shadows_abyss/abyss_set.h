// The abyss shadows (ids 2101-2156, 2170, 2171), built on the enemy kit:
// the shadow of each roster character met on the corridor's preparation
// floors, and the two companions its beast hunter calls. Their rows hold
// rates for the level curve, not final values: the level comes from the
// corridor enemy level of the battle's dungeon when the unit is built.
#pragma once

#include "enemies/enemy_kit.h"

namespace abyss {

using namespace enemy_kit;

// The set's tag for the kit's class template.
struct AbyssSet {
    static const EnemySet& Rows();
};

const EnemyFamily& AbyssShadows01To29();  // 2101-2129
const EnemyFamily& AbyssShadows30To56();  // 2130-2156, 2170, 2171

// The constructor's last step: the level from the corridor, the variant's
// scaling, then the level curve over the rates of the rows.
void ApplyCorridorLevel(CUnit& unit, int variant);

// The corridor enemy level the dungeon of a battle holds (its start value
// when there is no battle or no dungeon).
int CorridorEnemyLevel(const CBattle* battle);

template <int Id>
using CAbyssEnemy = CKitEnemy<AbyssSet, Id>;

template <int Id>
CUnit* NewAbyssEnemy(CBattle* battle, int slot, int variant) {
    return NewKitEnemy<AbyssSet, Id>(battle, slot, variant);
}

}  // namespace abyss
