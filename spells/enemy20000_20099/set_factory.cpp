// Factory of the enemy skills 20000-20099: every id of the block has a class.
#include "spells/enemy20000_20099/enemy_skills.h"
#include "spells/spell_sets.h"

using namespace spell_kit;

namespace {

// Pastes the id into the class name, so E(20004) becomes Make<CSpell_20004> and an id without a
// class fails to compile.
#define E(ID) Make<CSpell_##ID>
// Indexed by id - 20000.
const Maker kClasses[100] = {
    E(20000), E(20001), E(20002), E(20003), E(20004), E(20005), E(20006), E(20007), E(20008), E(20009),
    E(20010), E(20011), E(20012), E(20013), E(20014), E(20015), E(20016), E(20017), E(20018), E(20019),
    E(20020), E(20021), E(20022), E(20023), E(20024), E(20025), E(20026), E(20027), E(20028), E(20029),
    E(20030), E(20031), E(20032), E(20033), E(20034), E(20035), E(20036), E(20037), E(20038), E(20039),
    E(20040), E(20041), E(20042), E(20043), E(20044), E(20045), E(20046), E(20047), E(20048), E(20049),
    E(20050), E(20051), E(20052), E(20053), E(20054), E(20055), E(20056), E(20057), E(20058), E(20059),
    E(20060), E(20061), E(20062), E(20063), E(20064), E(20065), E(20066), E(20067), E(20068), E(20069),
    E(20070), E(20071), E(20072), E(20073), E(20074), E(20075), E(20076), E(20077), E(20078), E(20079),
    E(20080), E(20081), E(20082), E(20083), E(20084), E(20085), E(20086), E(20087), E(20088), E(20089),
    E(20090), E(20091), E(20092), E(20093), E(20094), E(20095), E(20096), E(20097), E(20098), E(20099),
};
#undef E

}  // namespace

CSpell* CreateEnemy20000Spell(int id, int level, CBattle* battle) {
    // This check keeps the index within 0 to 99: 19999 would give -1 and 20100 would give 100. It
    // must change together with the table's size.
    if (id < 20000 || id > 20099) return nullptr;
    // The position picks the class while the id is passed on separately, so two swapped entries
    // would build the wrong class with the right numbers.
    return kClasses[id - 20000](id, level, battle);
}
