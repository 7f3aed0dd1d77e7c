// The helpers of the abyss shadows' scripts.
#include "enemies/shadows_abyss/abyss_scripts.h"

#include "battle/battle.h"
#include "platform/platform.h"

namespace abyss {

// The roll is drawn on every call, even when a fixed turn then ignores it, so each call uses up at
// least one random number.
Turn BeginTurn(CUnit& unit, int bound) {
    const int r = RandomInt(bound);
    return {r, CountTurn(unit)};
}

void Uncounted(CUnit& unit) { unit.aiMemory[99] -= 1; }

// With three steps the cell runs 0, 1, 2, 3; at 3 the chain is over for good, since nothing here
// sets it back.
bool Chain(CUnit& unit, int cell, bool when, std::initializer_list<Cast> steps) {
    const int64_t done = unit.aiMemory[cell];
    if (done == 0 && !when) return false;
    if (done < 0 || done >= (int64_t)steps.size()) return false;
    const Cast& c = steps.begin()[done];
    Act(unit, c.spellId, c.target, c.level);
    unit.aiMemory[cell] = done + 1;
    return true;
}

// The action is queued only on the call that sets the mark.
bool OnceBelow(CUnit& unit, int cell, int percent, Cast cast) {
    if (!Once(unit, cell, HpBelow(unit, percent))) return false;
    Act(unit, cast.spellId, cast.target, cast.level);
    return true;
}

int FrontRowWith(const CUnit& unit, int state) {
    int n = 0;
    for (int s = 0; s < 4; s++) {
        const CUnit* u = UnitAt(unit, s);
        if (u != nullptr && u->stateValues[state].value >= 1) n++;
    }
    return n;
}

// Counts how many modifiers are negative, not by how much.
int LoweredModifiers(const CUnit& unit) {
    int n = 0;
    for (int k = 10; k <= 14; k++) n += unit.stateValues[k].value < 0 ? 1 : 0;
    return n;
}

}  // namespace abyss
