// Script bodies that a floor boss and its shadow re-fight share: the
// re-fight is the first fight's script with other numbers, so the body is
// written once and each class passes its own.
#pragma once

#include "enemies/enemy_kit.h"

namespace bosses {

using namespace enemy_kit;

// 9001 and 9301: the rat calls its litter on turn 1 (20007 at summonLevel),
// strikes with 20006 on turn 2, and afterwards draws from its table, whose
// 20007 row (r 80-99) is always followed by 20006 on the next turn.
void LitterCaller(CUnit& unit, int summonLevel, std::initializer_list<Choice> table);

// 9050 and 9304: below 66 % and below 30 % HP (once each) it charges (10060
// on itself), then strikes with 20050 on seven turns and 20054 on the
// eighth; otherwise it draws from its table.
void ChargedSeries(CUnit& unit, std::initializer_list<Choice> table);

// 9060 and 9305: from turn 3 on, every odd turn it sheds its shell (20053 on
// itself), losing `loss` DEF and MND, each kept at `floor` or more.
void ShellShedder(CUnit& unit, int64_t loss, int64_t floor);

// 9075 and 9306: on turn 1 and on every fifth turn it calls its helpers
// (20128 on itself at summonLevel); otherwise it draws from its table.
void FifthTurnCaller(CUnit& unit, int summonLevel, std::initializer_list<Choice> table);

// 9180 and 9310: when enemy slots 15 and 16 are both empty it brings its
// companions back (20142 on itself at companionLevel).
void CompanionCaller(CUnit& unit, int companionLevel);

// 9181/9182 and 9311/9312: the number of enemy slots 13, 15 and 16 that hold
// a unit, written into aiMemory[50].
int64_t CountTrio(CUnit& unit);

// 9200 and 9313: MAG grows by magicGrowth every turn.
void GrowingCaster(CUnit& unit, int64_t magicGrowth);

// 9150 and 9308: a ward on itself on turn 1 and once below half HP, the
// second followed by a strike on the next turn; otherwise its table.
void WardedStriker(CUnit& unit);

// 9160 and 9309: on odd turns 20045 on itself at wardLevel, on every fourth
// turn 20116 at level 4, on the other even turns its table.
void FourTurnCycle(CUnit& unit, int wardLevel);

// 9201 and 9314, after their own opening: the one-shot actions at 75, 50
// and 25 % HP (aiMemory[10] to [12]), then the table by the draw r.
void GaleSeries(CUnit& unit, int r);

}  // namespace bosses
