// The floor enemies of floors 1-19 (ids 101-299), built on the enemy kit:
// one class per enemy id, CFloorEnemy<id>, whose constructor fills the unit
// from the id's data rows and whose ChooseAction is the enemy's action
// script. The data rows and the scripts live in one file per id range.
#pragma once

#include "enemies/enemy_kit.h"

namespace floor_enemies {

using namespace enemy_kit;

// The set's tag for the kit's class template.
struct FloorSet {
    static const EnemySet& Rows();
};

using FloorEnemyStats = EnemyStats;
using FloorEnemyTraits = EnemyTraits;
using FloorEnemyClass = EnemyClass;
using FloorEnemyFamily = EnemyFamily;

const FloorEnemyFamily& Enemies101To143();
const FloorEnemyFamily& Enemies144To176();
const FloorEnemyFamily& Enemies180To208();
const FloorEnemyFamily& Enemies210To237();
const FloorEnemyFamily& Enemies240To266();
const FloorEnemyFamily& Enemies267To299();

// The charge opener: on the first turn, r at or above chargeFrom charges
// (20038 on itself, aiMemory[10] := 1) and r below it guards (20037 on
// itself); the turn after a charge follows it up with 20039 and clears the
// mark. Returns false when the turn is neither, for the script's own draw.
bool ChargeOpener(CUnit& unit, int64_t turn, int r, int chargeFrom);

template <int Id>
using CFloorEnemy = CKitEnemy<FloorSet, Id>;

template <int Id>
CUnit* NewFloorEnemy(CBattle* battle, int slot, int variant) {
    return NewKitEnemy<FloorSet, Id>(battle, slot, variant);
}

}  // namespace floor_enemies
