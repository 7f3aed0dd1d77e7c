// Factory of the enemy skills 20300-20399: the ids that have their class.
#include "spells/enemy20300_20399/enemy20300.h"
#include "spells/spell_sets.h"

using namespace spell_kit;

namespace enemy20300_factory {
namespace {

// Maps each skill id of the set to the function that builds its class. The macro pastes the id
// into the class name, so E(20300) becomes {20300, Make<CSpell_20300>} and compiles only if the
// header declares that class. CreateEnemy20300Spell hands the table to MakeFrom together with the
// level and the battle.
#define E(ID) {ID, Make<CSpell_##ID>}
// clang-format off
const FactoryEntry kClasses[] = {
    E(20300), E(20301), E(20302), E(20303), E(20304), E(20305), E(20306), E(20307), E(20308), E(20309),
    E(20310), E(20311), E(20312), E(20313), E(20314), E(20315), E(20316), E(20317), E(20318), E(20319),
    E(20320), E(20321), E(20322), E(20323), E(20324), E(20325), E(20326), E(20327), E(20328), E(20329),
    E(20330), E(20331), E(20332), E(20333), E(20334), E(20335), E(20336), E(20337), E(20338), E(20339),
    E(20340), E(20341), E(20342), E(20343), E(20344), E(20345), E(20346), E(20348), E(20349),
    E(20350), E(20351), E(20352), E(20353), E(20354), E(20355), E(20356), E(20357), E(20358), E(20359),
    E(20361), E(20362), E(20363), E(20364), E(20365), E(20366), E(20367), E(20368), E(20369),
    E(20370), E(20371), E(20372), E(20373), E(20374), E(20375), E(20376), E(20377), E(20378), E(20379),
    E(20380), E(20382), E(20383), E(20384), E(20385), E(20386), E(20387), E(20388), E(20389),
    E(20392), E(20393), E(20394), E(20395), E(20396), E(20399),
};
// clang-format on
#undef E

}  // namespace
}  // namespace enemy20300_factory

// Ids of the range without a row, such as 20347, 20360 or 20381, have no class, and MakeFrom alone
// decides what the caller gets for them.
CSpell* CreateEnemy20300Spell(int id, int level, CBattle* battle) {
    return MakeFrom(enemy20300_factory::kClasses, id, level, battle);
}
