// The floor enemies of tree floors 20-30 and basement floors 40-50 (ids
// 300-406 and 510-617), built on the enemy kit: one class per enemy id,
// CUpperFloorEnemy<id>. The data rows and the scripts live in one file per
// group of floors; script bodies several classes share are declared here.
#pragma once

#include "enemies/enemy_kit.h"
#include "platform/platform.h"

namespace upper_floors {

using namespace enemy_kit;

// The set's tag for the kit's class template.
struct UpperFloorSet {
    static const EnemySet& Rows();
};

const EnemyFamily& Enemies300To334();  // tree floors 20-23
const EnemyFamily& Enemies350To379();  // tree floors 25-27
const EnemyFamily& Enemies380To406();  // tree floors 28-30
const EnemyFamily& Enemies510To563();  // basement floors 50-45
const EnemyFamily& Enemies570To617();  // basement floors 44-40

template <int Id>
using CUpperFloorEnemy = CKitEnemy<UpperFloorSet, Id>;

template <int Id>
CUnit* NewUpperFloorEnemy(CBattle* battle, int slot, int variant) {
    return NewKitEnemy<UpperFloorSet, Id>(battle, slot, variant);
}

// ---- script bodies shared by several classes

// The opening of every script of the set: the turn is counted, then r drawn.
struct Turn {
    int64_t turn;
    int r;
};
Turn BeginTurn(CUnit& unit);

// A statistic grown by a script by its numerator/denominator share (the
// product first, the quotient truncated), held at the 64-bit limit.
void GrowStat(CUnit& unit, int stat, int64_t numerator, int64_t denominator);

// The run of a charged series kept in aiMemory[20]: 20050 at `level` while
// the counter is 1-7 (counting it up), 20054 at `level` at 8 or more (the
// counter back to 0, SPD divided by speedFactor). False when no run is on.
bool SeriesStep(CUnit& unit, int level, int64_t speedFactor);

// A second draw s; when s < below the unit escapes (10071 at itself).
bool EscapesBelow(CUnit& unit, int64_t below);

// From turn 2 on a second draw below 50 gathers power (20116 Lv 20 at
// itself); otherwise, and on turn 1, r picks from the table.
void GatherOrDraw(CUnit& unit, std::initializer_list<Choice> table);

// Odd turns: the self action; turn 2: the second-turn action; later even
// turns: r picks from the table.
void OddSecondThenDraw(CUnit& unit, Choice odd, Choice second, std::initializer_list<Choice> table);

// Two actions a turn: the one r picks from the table, then a plain attack.
void DrawThenAttack(CUnit& unit, std::initializer_list<Choice> table);

// 398 and 615: the charged series with SPD tripled for its length; without a
// run a second draw below 33 starts one (10060 at itself), otherwise r
// picks from the table.
void SpeedSeries(CUnit& unit, int level, std::initializer_list<Choice> table);

}  // namespace upper_floors
