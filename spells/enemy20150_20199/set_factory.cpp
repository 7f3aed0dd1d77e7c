// Factory of the enemy skills 20150-20199: every id of the range has a class.
#include "spells/enemy20150_20199/enemy20150.h"
#include "spells/spell_sets.h"

using namespace spell_kit;

namespace enemy20150_factory {
namespace {

// Builds the key and the class name from the same number, so a row cannot pair an id with another
// skill's class: E(20150) becomes {20150, Make<CSpell_20150>}.
#define E(ID) {ID, Make<CSpell_##ID>}
// A row needs its class declared by the E20150_CLASS list in the set's header; an id added here
// alone does not compile.
const FactoryEntry kClasses[] = {
    E(20150), E(20151), E(20152), E(20153), E(20154), E(20155), E(20156), E(20157), E(20158), E(20159),
    E(20160), E(20161), E(20162), E(20163), E(20164), E(20165), E(20166), E(20167), E(20168), E(20169),
    E(20170), E(20171), E(20172), E(20173), E(20174), E(20175), E(20176), E(20177), E(20178), E(20179),
    E(20180), E(20181), E(20182), E(20183), E(20184), E(20185), E(20186), E(20187), E(20188), E(20189),
    E(20190), E(20191), E(20192), E(20193), E(20194), E(20195), E(20196), E(20197), E(20198), E(20199),
};
#undef E

}  // namespace
}  // namespace enemy20150_factory

CSpell* CreateEnemy20150Spell(int id, int level, CBattle* battle) {
    return MakeFrom(enemy20150_factory::kClasses, id, level, battle);
}
