// Factory of the enemy skills 20100-20199: the classes of 20100-20149 (there
// is no action 20114); the set of 20150-20199 serves its own ids.
#include "spells/enemy20100_20149/enemy20100.h"
#include "spells/spell_sets.h"

using namespace spell_kit;

namespace {

#define E(ID) {ID, Make<CSpell_##ID>}
const FactoryEntry kClasses[] = {
    E(20100), E(20101), E(20102), E(20103), E(20104), E(20105), E(20106), E(20107), E(20108), E(20109),
    E(20110), E(20111), E(20112), E(20113), E(20115), E(20116), E(20117), E(20118), E(20119),
    E(20120), E(20121), E(20122), E(20123), E(20124), E(20125), E(20126), E(20127), E(20128), E(20129),
    E(20130), E(20131), E(20132), E(20133), E(20134), E(20135), E(20136), E(20137), E(20138), E(20139),
    E(20140), E(20141), E(20142), E(20143), E(20144), E(20145), E(20146), E(20147), E(20148), E(20149),
};
#undef E

}  // namespace

CSpell* CreateEnemy20100Spell(int id, int level, CBattle* battle) {
    if (id >= 20150 && id <= 20199) return CreateEnemy20150Spell(id, level, battle);
    return MakeFrom(kClasses, id, level, battle);
}
