// The short words every set's table writes its rows in (`using namespace
// spell_kit::rows;` in the table's source): level rules, status operations
// and steps, the zero cost, the target kinds and the elements. A word only
// one set uses stays in that set's table.
#pragma once

#include "battle/battle.h"
#include "spells/spell_kit.h"

namespace spell_kit::rows {

inline constexpr LevelRule NO = LEVEL_RULE_NONE;
inline constexpr LevelRule PCT = LEVEL_RULE_PERCENT;
inline constexpr LevelRule LIN = LEVEL_RULE_LINEAR;

inline constexpr StatusOp ADD = STATUS_ADD;
inline constexpr StatusOp SET = STATUS_SET;
inline constexpr StatusStep ENEMY = STATUS_ENEMY_CAST;
inline constexpr StatusStep LAST = STATUS_AFTER_ENEMY_CAST;

inline constexpr CostForm ZERO = COST_ZERO;

inline constexpr int ONE = TARGET_ONE_OPPONENT;
inline constexpr int ROW = TARGET_OPPONENT_ROW;
inline constexpr int ROW2 = TARGET_OPPONENT_ROW_PIERCING;
inline constexpr int ALL = TARGET_ALL_OPPONENTS;
inline constexpr int ALLY = TARGET_ONE_ALLY;
inline constexpr int ALLIES = TARGET_ALL_ALLIES;
inline constexpr int SELF = TARGET_SELF;
inline constexpr int EVERYONE = TARGET_EVERYONE;

inline constexpr int FIRE = ELEMENT_FIRE;
inline constexpr int COLD = ELEMENT_COLD;
inline constexpr int WIND = ELEMENT_WIND;
inline constexpr int NATURE = ELEMENT_NATURE;
inline constexpr int MYSTIC = ELEMENT_MYSTIC;
inline constexpr int SPIRIT = ELEMENT_SPIRIT;
inline constexpr int DARK = ELEMENT_DARK;
inline constexpr int PHYS = ELEMENT_PHYSICAL;
inline constexpr int VOID = ELEMENT_VOID;

}  // namespace spell_kit::rows
