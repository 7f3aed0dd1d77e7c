// Factory of the spell set of ids 500-599: the classes built so far; every
// other id of the block has no action.
#include "spells/chara500_549/chara500.h"
#include "spells/spell_sets.h"

using namespace spell_kit;

namespace {

#define C(ID) {ID, Make<CSpell_00##ID>}
const FactoryEntry kClasses[] = {
    C(500), C(501), C(502), C(503), C(505), C(506), C(507), C(508), C(510), C(511), C(515), C(516),
    C(517), C(518), C(520), C(521), C(525), C(526), C(527), C(528), C(530), C(531), C(532), C(535),
    C(536), C(537), C(540), C(541), C(542), C(543), C(545), C(546), C(547), C(548), C(598),
};
#undef C

}  // namespace

CSpell* CreateChara500Spell(int id, int level, CBattle* battle) {
    if (id >= 550 && id <= 597) return CreateChara550Spell(id, level, battle);
    return MakeFrom(kClasses, id, level, battle);
}
