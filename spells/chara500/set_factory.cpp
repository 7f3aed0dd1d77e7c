// Factory of the spell set of ids 500-599: the classes built so far; every
// other id of the block has no action yet.
#include "spells/chara500/chara500.h"
#include "spells/spell_sets.h"

using namespace spell_kit;

namespace {

const FactoryEntry kClasses[] = {
    {508, Make<CSpell_00508>},
    {511, Make<CSpell_00511>},
    {598, Make<CSpell_00598>},
};

}  // namespace

CSpell* CreateChara500Spell(int id, int level, CBattle* battle) {
    if (id >= 550 && id <= 597) return CreateChara550Spell(id, level, battle);
    return MakeFrom(kClasses, id, level, battle);
}
