// What the roster shadows' scripts are written with beyond the kit's helpers
// and the shadow helpers of the abyss family (the opening of a call, the
// front-row scans): the sums of a unit's modifiers and the HP percent.
#pragma once

#include <cstdint>

#include "enemies/shadows_abyss/abyss_scripts.h"

namespace shadows {

using namespace enemy_kit;
using abyss::BeginTurn;
using abyss::Turn;

constexpr int FB = PICK_FIRST_BIASED;
constexpr int EVEN = PICK_EVEN;
constexpr int FIRST = PICK_FIRST;
constexpr int OWN = PICK_OWN_SIDE;
constexpr int SELF = AT_SELF;

// The sum of a unit's stateValues[10] to [last] (negative ones included).
int64_t ModifierSum(const CUnit& unit, int last = 14);
// The sum of a unit's positive stateValues[10] to [14].
int64_t RaisedModifierSum(const CUnit& unit);
// One of a unit's stateValues[10] to [14] is negative.
bool AnyModifierLowered(const CUnit& unit);
// hp × 100 / max HP (signed 64-bit, truncated, held in 32 bits); 0 for a unit
// without max HP.
int32_t HpPercent(const CUnit& unit);

}  // namespace shadows
