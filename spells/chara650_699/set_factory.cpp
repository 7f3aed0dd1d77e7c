// Factory of the spells 650-698 (roster characters 31-40); every other id
// has no action here.
#include "spells/chara650_699/chara650.h"
#include "spells/spell_sets.h"

using namespace spell_kit;

namespace {

#define C(ID) {ID, Make<CSpell_00##ID>}
const FactoryEntry kClasses[] = {
    C(650), C(651), C(652), C(654), C(655), C(656), C(657), C(658), C(660), C(661), C(662),
    C(663), C(665), C(666), C(667), C(668), C(669), C(670), C(671), C(672), C(673), C(674),
    C(675), C(676), C(680), C(681), C(682), C(683), C(684), C(685), C(686), C(687), C(688),
    C(690), C(691), C(692), C(693), C(695), C(696), C(697), C(698),
};
#undef C

}  // namespace

CSpell* CreateChara650Spell(int id, int level, CBattle* battle) { return MakeFrom(kClasses, id, level, battle); }
