// What the abyss shadows' scripts are written with, beyond the kit's
// helpers: the opening of every call, uncounted turns, chains of actions
// over consecutive turns and the scans of the party's front row.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "enemies/enemy_kit.h"

namespace abyss {

using namespace enemy_kit;

// The targets, as the scripts write them.
constexpr int FB = PICK_FIRST_BIASED;
constexpr int EVEN = PICK_EVEN;
constexpr int FIRST = PICK_FIRST;
constexpr int SELF = AT_SELF;

// The opening of every call: r := RandomInt(bound), then the turn counter
// (aiMemory[99]) is raised; t is the raised value.
struct Turn {
    int r;
    int64_t t;
};
Turn BeginTurn(CUnit& unit, int bound = 99);

// The turn just queued does not count: the counter goes back by 1.
void Uncounted(CUnit& unit);

// One action of a chain.
struct Cast {
    int spellId;
    int target;
    int level = 1;
};
// A chain on aiMemory[cell]: the first action when `when` holds and the cell
// is 0, each later one on the following calls (whatever `when` is then),
// the cell counting the actions played. True when it queued one.
bool Chain(CUnit& unit, int cell, bool when, std::initializer_list<Cast> steps);

// HP below p % once per battle, marked in aiMemory[cell]: queues the action.
bool OnceBelow(CUnit& unit, int cell, int percent, Cast cast);

// Front-row units (slots 0-3) with stateValues[state] of 1 or more.
int FrontRowWith(const CUnit& unit, int state);

// The unit's own stat modifiers (states 10-14) that are lowered.
int LoweredModifiers(const CUnit& unit);

// The scripts the abyss and the heaven shadows share, one per roster
// character; the first character's shadows differ in their roll, the beast
// hunter's in the level (the variant) it calls its companions with, and the
// 49th character's in the level of its own spell.
struct ShadowBands {
    const Choice* choices;
    int count;
};
void ShadowScript01(CUnit& u, const ShadowBands& bands);
void ShadowScript02(CUnit& u);
void ShadowScript03(CUnit& u);
void ShadowScript04(CUnit& u);
void ShadowScript05(CUnit& u);
void ShadowScript06(CUnit& u);
void ShadowScript07(CUnit& u);
void ShadowScript08(CUnit& u);
void ShadowScript09(CUnit& u);
void ShadowScript10(CUnit& u);
void ShadowScript11(CUnit& u);
void ShadowScript12(CUnit& u);
void ShadowScript13(CUnit& u);
void ShadowScript14(CUnit& u);
void ShadowScript15(CUnit& u);
void ShadowScript16(CUnit& u);
void ShadowScript17(CUnit& u);
void ShadowScript18(CUnit& u);
void ShadowScript19(CUnit& u);
void ShadowScript20(CUnit& u, int callLevel);
void ShadowScript21(CUnit& u);
void ShadowScript22(CUnit& u);
void ShadowScript23(CUnit& u);
void ShadowScript24(CUnit& u);
void ShadowScript25(CUnit& u);
void ShadowScript26(CUnit& u);
void ShadowScript27(CUnit& u);
void ShadowScript28(CUnit& u);
void ShadowScript29(CUnit& u);
void ShadowScript30(CUnit& u);
void ShadowScript31(CUnit& u);
void ShadowScript32(CUnit& u);
void ShadowScript33(CUnit& u);
void ShadowScript34(CUnit& u);
void ShadowScript35(CUnit& u);
void ShadowScript36(CUnit& u);
void ShadowScript37(CUnit& u);
void ShadowScript38(CUnit& u);
void ShadowScript39(CUnit& u);
void ShadowScript40(CUnit& u);
void ShadowScript41(CUnit& u);
void ShadowScript42(CUnit& u);
void ShadowScript43(CUnit& u);
void ShadowScript44(CUnit& u);
void ShadowScript45(CUnit& u);
void ShadowScript46(CUnit& u);
void ShadowScript47(CUnit& u);
void ShadowScript48(CUnit& u);
void ShadowScript49(CUnit& u, int selfLevel);
void ShadowScript50(CUnit& u);
void ShadowScript51(CUnit& u);
void ShadowScript52(CUnit& u);
void ShadowScript53(CUnit& u);
void ShadowScript54(CUnit& u);
void ShadowScript55(CUnit& u);
void ShadowScript56(CUnit& u);
// The companions of the beast hunter's shadow, and the heaven family's.
void CompanionWolfScript(CUnit& u);
void CompanionDragonScript(CUnit& u);

}  // namespace abyss
