// The basic actions: attack and magic attack, the counters, the follow-ups,
// wait, concentrate, escape and the enemy's escape.
#pragma once

#include "spells/spell.h"

// Builds one of the twelve basic actions into a freshly constructed spell:
// links, id and level, name, the numbers of its table row, its class steps,
// its level rule, the caster passives and the steps that follow them.
void BuildBasicAction(CSpell& spell, int id, int level, CBattle* battle);

// How a basic action's MP cost is formed.
enum BasicCost : int {
    BASIC_COST_NONE = 0,          // costs nothing
    BASIC_COST_OVERHEAT = 1,      // the caster's overheat value
    BASIC_COST_RESERVE_REGEN = 2, // -2 x the caster's reserve MP regeneration (a gain)
};

// The numbers of one basic action.
struct BasicActionRow {
    int id;
    const char* name;
    int targetKind;
    int element;
    int coefficients[4];  // ATK, MAG, DEF, MND
    int shares[2];        // DEF, MND
    int power;
    int hitBonus;
    int gaugeAfterAction;
    BasicCost cost;
    bool levelRule;
    bool casterPassives;
};
// The row of a basic action id, or nullptr.
const BasicActionRow* FindBasicAction(int id);

#define BASIC_ACTION_CLASS(ID)                                                   \
    class CSpell_##ID final : public CSpell {                                    \
    public:                                                                      \
        CSpell_##ID(int id, int level, CBattle* battle) {                        \
            BuildBasicAction(*this, id, level, battle);                          \
        }                                                                        \
        int Animate(int frame) override;                                         \
        void OnHit() override;                                                   \
    };

BASIC_ACTION_CLASS(10000)  // attack
BASIC_ACTION_CLASS(10001)  // magic attack
BASIC_ACTION_CLASS(10010)  // physical counter
BASIC_ACTION_CLASS(10011)  // magic counter
BASIC_ACTION_CLASS(10012)  // poison counter
BASIC_ACTION_CLASS(10013)  // special strike counter
BASIC_ACTION_CLASS(10020)  // follow-up
BASIC_ACTION_CLASS(10021)  // strong follow-up
BASIC_ACTION_CLASS(10050)  // wait
BASIC_ACTION_CLASS(10060)  // concentrate
BASIC_ACTION_CLASS(10070)  // escape
BASIC_ACTION_CLASS(10071)  // enemy escape

#undef BASIC_ACTION_CLASS
