// The bosses of tree floors 5 to 20 and the special bosses (ids 9070-9202
// and 9341-9362), built on the enemy kit: the floor bosses with the units
// they call in, and the bosses of the further scripted battles of floors 9
// to 20 with theirs, one class per enemy id, CLaterBossEnemy<id>. Every
// class of the set is a boss. The data rows and the scripts live in one file
// per group of ids.
#pragma once

#include "enemies/enemy_kit.h"

namespace bosses05_20 {

using namespace enemy_kit;

// The set's tag for the kit's class template.
struct LaterBossSet {
    static const EnemySet& Rows();
};

const EnemyFamily& FloorBosses05To09();   // 9070-9094
const EnemyFamily& FloorBosses10To12();   // 9100-9124
const EnemyFamily& FloorBosses13To20();   // 9130-9202
const EnemyFamily& SpecialBosses();       // 9341-9362

// The rows of 9094 from variant 2 on: its second form, with the floor-12
// picture and a third drop.
const EnemySet& JudgeSecondFormRows();

template <int Id>
using CLaterBossEnemy = CKitEnemy<LaterBossSet, Id>;

template <int Id>
CUnit* NewLaterBossEnemy(CBattle* battle, int slot, int variant) {
    return NewKitEnemy<LaterBossSet, Id>(battle, slot, variant);
}

}  // namespace bosses05_20
