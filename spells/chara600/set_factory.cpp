// Factory of the spell set of ids 600-699: the classes built so far; every
// other id of the block has no action yet.
#include "spells/chara600/chara600.h"
#include "spells/spell_sets.h"

using namespace spell_kit;

namespace {

const FactoryEntry kClasses[] = {
    {627, Make<CSpell_00627>},
    {633, Make<CSpell_00633>},
    {653, Make<CSpell_00653>},
};

}  // namespace

CSpell* CreateChara600Spell(int id, int level, CBattle* battle) {
    if (id >= 650 && id != 653) return CreateChara650Spell(id, level, battle);
    return MakeFrom(kClasses, id, level, battle);
}
