// Script pieces that several classes of this set share: the judge's opening
// (09094 and 09123), the count of the barriers of floor 9 (09090) and the
// sums of state values that scripts read.
#pragma once

#include "enemies/enemy_kit.h"

namespace bosses05_20 {

using namespace enemy_kit;

// The sum of the unit's state values for STATE_ATK to STATE_SPD: every value
// (`positiveOnly` false) or those above 0.
int64_t BuffSum(const CUnit& unit, bool positiveOnly);

// Steps 1-6 of the judge's script (09094 and 09123): the opening ward on
// turn 1, the charge and strike at 70 % HP (aiMemory[10]), the ward again
// at 50 % (aiMemory[12]), the charge and strike at 30 % (aiMemory[11]).
// True when one of them queued the turn's action.
bool JudgeOpening(CUnit& unit, int64_t turn);

// 697 on the first front slot 0-3 whose positive buff sum is above 99; true
// when it was queued.
bool JudgeAnswersBuffs(CUnit& unit);

// The barrier events 914, 921, 922 and 923 of floor 9 not finished yet
// (flag below 2), 0-4; all four without an event list.
int BarriersStanding(const CUnit& unit);

}  // namespace bosses05_20
