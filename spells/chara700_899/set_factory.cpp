// Factory of the spells 700-803 (roster characters 41-56 and the block
// 800-803); every other id of 700-899 has no action here.
#include "spells/chara700_899/chara700.h"
#include "spells/spell_sets.h"

using namespace spell_kit;

namespace {

#define C(ID) {ID, Make<CSpell_00##ID>}
const FactoryEntry kClasses[] = {
    C(700), C(701), C(702), C(705), C(706), C(707), C(708),
    C(710), C(711), C(712), C(713), C(715), C(716), C(717), C(718), C(719),
    C(720), C(721), C(722), C(723), C(724), C(725), C(726), C(727),
    C(730), C(731), C(735), C(736), C(737), C(738),
    C(740), C(741), C(742), C(743), C(745), C(746), C(747), C(748),
    C(750), C(751), C(752), C(753), C(755), C(756), C(757), C(760), C(761), C(762),
    C(765), C(766), C(767), C(768), C(770), C(771), C(772), C(773),
    C(775), C(776), C(800), C(801), C(802), C(803),
};
#undef C

}  // namespace

CSpell* CreateChara700Spell(int id, int level, CBattle* battle) { return MakeFrom(kClasses, id, level, battle); }
