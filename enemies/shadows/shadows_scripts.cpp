// The helpers of the roster shadows' scripts.
#include "enemies/shadows/shadows_scripts.h"

#include "battle/unit.h"

namespace shadows {

int64_t ModifierSum(const CUnit& unit, int last) {
    int64_t s = 0;
    for (int k = 10; k <= last; k++) s += unit.stateValues[k].value;
    return s;
}

int64_t RaisedModifierSum(const CUnit& unit) {
    int64_t s = 0;
    // Values of 3, -2, 0, 1 and 0 give 4 here but 2 in ModifierSum.
    for (int k = 10; k <= 14; k++) s += unit.stateValues[k].value >= 1 ? unit.stateValues[k].value : 0;
    return s;
}

bool AnyModifierLowered(const CUnit& unit) { return abyss::LoweredModifiers(unit) > 0; }

int32_t HpPercent(const CUnit& unit) {
    const int64_t maxHp = unit.stats[STAT_MAX_HP];
    if (maxHp <= 0) return 0;
    // Multiplying before dividing keeps the percent: 1 of 3 HP gives 33. 1 of 300 gives 0, so a
    // result of 0 does not prove that hp is 0.
    return (int32_t)(unit.hp * 100 / maxHp);
}

}  // namespace shadows
