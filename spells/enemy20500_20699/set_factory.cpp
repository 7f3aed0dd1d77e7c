// Factory of the enemy skills 20500-20699: the ids that have their class.
#include "spells/enemy20500_20699/enemy20500.h"
#include "spells/spell_sets.h"

using namespace spell_kit;

namespace enemy20500_factory {
namespace {

// Pastes the id into both halves of a row, so E(20500) becomes {20500, Make<CSpell_20500>}; number
// and class cannot drift apart, and an id without a declared class fails to compile.
#define E(ID) {ID, Make<CSpell_##ID>}
// Rows are not in ascending order: 20602 and 20603 stand before 20523, and 20604 before 20550, so
// a binary search over them would go wrong. 20511 and 20598 have no row.
const FactoryEntry kClasses[] = {
    E(20500), E(20501), E(20502), E(20503), E(20504), E(20505), E(20506), E(20507), E(20508), E(20509),
    E(20510), E(20512), E(20513), E(20514), E(20515), E(20516), E(20517), E(20518), E(20519), E(20520),
    E(20521), E(20522), E(20602), E(20603),
    E(20523), E(20524), E(20525), E(20526), E(20527), E(20528), E(20529), E(20530), E(20531), E(20532),
    E(20533), E(20534), E(20535), E(20536), E(20537), E(20538), E(20539), E(20540), E(20541), E(20542),
    E(20543), E(20544), E(20545), E(20546), E(20547), E(20548), E(20549), E(20604),
    E(20550), E(20551), E(20552), E(20553), E(20554), E(20555), E(20556), E(20557), E(20558), E(20559),
    E(20560), E(20561), E(20562), E(20563), E(20564), E(20565), E(20566), E(20567), E(20568), E(20569),
    E(20570), E(20571), E(20572), E(20573), E(20574), E(20575), E(20576), E(20577), E(20578), E(20579),
    E(20580), E(20581),
    E(20582), E(20583), E(20584), E(20585), E(20586), E(20587), E(20588), E(20589), E(20590), E(20591),
    E(20592), E(20593), E(20594), E(20595), E(20596), E(20597), E(20599), E(20600), E(20601), E(20605),
    E(20606),
};
#undef E

}  // namespace
}  // namespace enemy20500_factory

// Only the table above is handed to MakeFrom, so a new class cannot be created here until it has
// its E row.
CSpell* CreateEnemy20500Spell(int id, int level, CBattle* battle) {
    return MakeFrom(enemy20500_factory::kClasses, id, level, battle);
}
