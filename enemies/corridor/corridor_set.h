// The enemies of the endless corridor: the ordinary enemies (ids 3001-3905)
// and the guardians (4110-4180), built on the enemy kit's rows. Their
// constructor differs from the kit's: it writes percentages, takes a level
// from the corridor enemy level of the dungeon and lets the unit's level
// curve turn the percentages into the statistics and rewards of that level.
// The rows and scripts live in one file per group of tiers (tier = id / 100)
// and one for the guardians.
#pragma once

#include "enemies/enemy_kit.h"
#include "enemies/floor20_50/upper_floor_set.h"

namespace corridor {

using namespace enemy_kit;

// The set's tag: its families.
struct CorridorSet {
    static const EnemySet& Rows();
};

const EnemyFamily& CorridorTiers30To32();
const EnemyFamily& CorridorTiers33To34();
const EnemyFamily& CorridorTiers35To36();
const EnemyFamily& CorridorTiers37To39();
const EnemyFamily& CorridorGuardians();

// The corridor enemy level L of the battle's dungeon; 160, the dungeon's
// value before the party first enters the corridor, without one.
int StoredCorridorLevel(CBattle* battle);

// The level a corridor enemy is built at: 1 in the town (and without a
// battle), no draw; otherwise L − L×15/100 + RandomInt(30)×L/100 for the
// dungeon's corridor enemy level L.
int CorridorLevel(CBattle* battle);

// The picture file: img3/Enemy/99_ + name for tiers 30-37, 99_09_ for tier
// 38 and 99_10_ for tier 39; img3 or img4 (the traits' archive) and 99_11_
// for the guardians.
void CorridorPicturePath(int id, const char* name, char* out, int size);

// The constructor of every corridor enemy, in its order: state values,
// links, id and slot, name, reserve regeneration, isBoss 0, races, the level,
// the percentages (variants 0 and 1 only), affinities, resistances, drops,
// picture (not for variant 0), shadow, and the level curve last. A guardian
// is a boss at level L (× 115 / 100 in variant 1, with two thirds of its HP
// percentage in variant 2) whose percentages every variant from 0 writes; it
// draws nothing and keeps no system link.
void BuildCorridorEnemy(CUnit& unit, int id, CBattle* battle, int slot, int variant);

// The class of corridor enemy Id; its script is the id's row or a
// specialisation in the file of its tiers.
template <int Id>
class CCorridorEnemy : public CUnit {
public:
    CCorridorEnemy(CBattle* battle, int slot, int variant) : CUnit() {
        BuildCorridorEnemy(*this, Id, battle, slot, variant);
    }
    void ChooseAction() override { RunScriptRow(*this, CorridorSet::Rows().FindScript(Id)); }
};

template <int Id>
CUnit* NewCorridorEnemy(CBattle* battle, int slot, int variant) {
    static_assert(sizeof(CCorridorEnemy<Id>) == sizeof(CUnit), "enemy classes add no data");
    return new CCorridorEnemy<Id>(battle, slot, variant);
}

}  // namespace corridor
