#include "spells/spell_factory.h"

#include "battle/battle.h"
#include "spells/spell.h"
#include "spells/spell_sets.h"

namespace {

using SetFactory = CSpell* (*)(int id, int level, CBattle* battle);

// The blocks of 100 ids that hold classes, each with the set serving it.
struct Block {
    int first;  // lowest id of the block
    SetFactory build;
};
const Block kBlocks[] = {
    {500, CreateChara500Spell},     {600, CreateChara600Spell},     {700, CreateChara700Spell},
    {800, CreateChara700Spell},     {1300, CreateSubclassSpell},    {1400, CreateSubclassSpell},
    {10000, CreateBasicSpell},      {20000, CreateEnemy20000Spell}, {20100, CreateEnemy20100Spell},
    {20200, CreateEnemy20200Spell}, {20300, CreateEnemy20300Spell}, {20400, CreateEnemy20400Spell},
    {20500, CreateEnemy20500Spell}, {20600, CreateEnemy20500Spell},
};

}  // namespace

CSpell* CreateSpell(int id, int level, CBattle* battle) {
    // A test's own factory, when one is installed, serves the ids it knows
    // first (tests drive battles with actions of fixed, simple numbers).
    if (CBattle::spellFactoryOverride != nullptr) {
        if (CSpell* s = CBattle::spellFactoryOverride(id, level, battle)) return s;
    }
    if (id < 0) return nullptr;
    const int first = id / 100 * 100;
    for (const Block& b : kBlocks) {
        if (b.first == first) return b.build(id, level, battle);
    }
    return nullptr;
}
