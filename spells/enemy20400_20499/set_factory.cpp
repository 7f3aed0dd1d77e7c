// Factory of the enemy skills 20400-20499: the ids that have their class.
#include "spells/enemy20400_20499/enemy20400.h"
#include "spells/spell_sets.h"

using namespace spell_kit;

namespace enemy20400_factory {
namespace {

// Pastes the id into the class name, so E(20412) gives {20412, Make<CSpell_20412>} and number and
// class cannot drift apart. An id whose class the set's header does not declare fails to compile.
#define E(ID) {ID, Make<CSpell_##ID>}
// The ids have gaps: 20417-20419, 20423, 20427, 20428, 20431 and 20432 have no entry, so a
// position in the table is not the id minus 20400.
const FactoryEntry kClasses[] = {
    E(20400), E(20401), E(20402), E(20403), E(20404), E(20405), E(20406), E(20407), E(20408), E(20409),
    E(20410), E(20411), E(20412), E(20413), E(20414), E(20415), E(20416), E(20420), E(20421), E(20422),
    E(20424), E(20425), E(20426), E(20429), E(20430), E(20433), E(20434), E(20435), E(20436), E(20437),
    E(20438), E(20439), E(20440), E(20441), E(20442), E(20443), E(20444), E(20445), E(20446), E(20447),
    E(20448), E(20449), E(20450), E(20451), E(20452), E(20453), E(20454), E(20455), E(20456), E(20457),
    E(20458), E(20459), E(20460), E(20461), E(20462), E(20463), E(20464), E(20465), E(20466), E(20467),
    E(20468), E(20469), E(20470), E(20471), E(20472), E(20473), E(20474), E(20475), E(20476), E(20477),
    E(20478), E(20479), E(20480), E(20481), E(20482), E(20483), E(20484), E(20485), E(20486), E(20487),
    E(20488), E(20489), E(20490), E(20491), E(20492), E(20493), E(20494), E(20495), E(20496), E(20497),
    E(20498), E(20499),
};
#undef E

}  // namespace
}  // namespace enemy20400_factory

// The hits of the summons and of the side heal (20405-20411) do nothing when the spell's battle is
// null.
CSpell* CreateEnemy20400Spell(int id, int level, CBattle* battle) {
    return MakeFrom(enemy20400_factory::kClasses, id, level, battle);
}
