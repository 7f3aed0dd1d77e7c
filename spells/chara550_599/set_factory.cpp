// Factory of the spells 550-597.
#include "spells/chara550_599/chara550.h"
#include "spells/spell_sets.h"

using namespace spell_kit;

namespace {

// Ties each spell number to a maker for its class, so that MakeFrom can turn a number into a spell
// object. The numbers have gaps (554, 558 and 559, for example, have no entry), and a new spell
// needs an entry here as well as its row in the spell table.
const FactoryEntry kClasses[] = {
    {550, Make<CSpell_00550>}, {551, Make<CSpell_00551>}, {552, Make<CSpell_00552>}, {553, Make<CSpell_00553>},
    {555, Make<CSpell_00555>}, {556, Make<CSpell_00556>}, {557, Make<CSpell_00557>}, {560, Make<CSpell_00560>},
    {561, Make<CSpell_00561>}, {562, Make<CSpell_00562>}, {563, Make<CSpell_00563>}, {565, Make<CSpell_00565>},
    {566, Make<CSpell_00566>}, {567, Make<CSpell_00567>}, {568, Make<CSpell_00568>}, {570, Make<CSpell_00570>},
    {571, Make<CSpell_00571>}, {572, Make<CSpell_00572>}, {575, Make<CSpell_00575>}, {576, Make<CSpell_00576>},
    {577, Make<CSpell_00577>}, {578, Make<CSpell_00578>}, {580, Make<CSpell_00580>}, {581, Make<CSpell_00581>},
    {582, Make<CSpell_00582>}, {585, Make<CSpell_00585>}, {586, Make<CSpell_00586>}, {587, Make<CSpell_00587>},
    {588, Make<CSpell_00588>}, {590, Make<CSpell_00590>}, {591, Make<CSpell_00591>}, {592, Make<CSpell_00592>},
    {593, Make<CSpell_00593>}, {595, Make<CSpell_00595>}, {596, Make<CSpell_00596>}, {597, Make<CSpell_00597>},
};

}  // namespace

// The table is local to this file, so this function is the way in from outside; it hands on id,
// level and battle unchanged.
CSpell* CreateChara550Spell(int id, int level, CBattle* battle) { return MakeFrom(kClasses, id, level, battle); }
