// Factory of the enemy skills 20200-20299: the ids that have their class.
#include "spells/enemy20200_20299/enemy20200.h"
#include "spells/spell_sets.h"

using namespace spell_kit;

namespace enemy20200_factory {
namespace {

// Pasting the number into the class name ties both halves of an entry together: E(20200) becomes
// {20200, Make<CSpell_20200>}. An id without a declared class therefore fails to compile.
#define E(ID) {ID, Make<CSpell_##ID>}
// The entries follow the groups of the classes and not the numbers, 20217 being followed by 20248,
// so a lookup must not assume ascending ids. A new class needs its entry here as well as its
// declaration in the header.
const FactoryEntry kClasses[] = {
    E(20200), E(20209), E(20210), E(20211), E(20212), E(20216), E(20217), E(20248), E(20249), E(20259),
    E(20260), E(20262), E(20218), E(20219), E(20220), E(20221), E(20222), E(20223), E(20224), E(20254),
    E(20255), E(20256), E(20263), E(20264), E(20265), E(20266), E(20267), E(20268), E(20269), E(20270),
    E(20271), E(20272), E(20273), E(20274), E(20275), E(20276), E(20277), E(20278), E(20279), E(20295),
    E(20296), E(20297), E(20298), E(20299), E(20228), E(20229), E(20242), E(20243), E(20244), E(20245),
    E(20246), E(20257), E(20258), E(20280), E(20284), E(20285), E(20286), E(20287), E(20288), E(20289),
    E(20290), E(20291), E(20294), E(20281), E(20282), E(20283), E(20292), E(20293),
    E(20201), E(20202), E(20203), E(20204), E(20205), E(20206), E(20207), E(20208), E(20213), E(20214),
    E(20215), E(20225), E(20226), E(20250), E(20251), E(20252), E(20253), E(20261), E(20227), E(20230), E(20231), E(20232), E(20233), E(20234), E(20235), E(20236), E(20237),
    E(20238), E(20239), E(20240), E(20241),
};
#undef E

}  // namespace
}  // namespace enemy20200_factory

CSpell* CreateEnemy20200Spell(int id, int level, CBattle* battle) {
    return MakeFrom(enemy20200_factory::kClasses, id, level, battle);
}
