// Factory of the spell set of ids 600-699: the classes built so far; every
// other id of the block has no action yet.
#include "spells/chara600_649/chara600.h"
#include "spells/spell_sets.h"

using namespace spell_kit;

namespace chara600_factory {
namespace {

// Rows pair an id with the maker of its class, so a class can be reached through this factory only
// once it has a row here. A row for 650 or above other than 653 would never be looked up, because
// CreateChara600Spell hands those ids on first.
const FactoryEntry kClasses[] = {
    {600, Make<CSpell_00600>}, {601, Make<CSpell_00601>}, {602, Make<CSpell_00602>}, {605, Make<CSpell_00605>},
    {606, Make<CSpell_00606>}, {607, Make<CSpell_00607>}, {610, Make<CSpell_00610>}, {611, Make<CSpell_00611>},
    {612, Make<CSpell_00612>}, {613, Make<CSpell_00613>}, {615, Make<CSpell_00615>}, {616, Make<CSpell_00616>},
    {617, Make<CSpell_00617>}, {620, Make<CSpell_00620>}, {625, Make<CSpell_00625>}, {626, Make<CSpell_00626>},
    {627, Make<CSpell_00627>}, {630, Make<CSpell_00630>}, {631, Make<CSpell_00631>}, {632, Make<CSpell_00632>},
    {633, Make<CSpell_00633>}, {635, Make<CSpell_00635>}, {636, Make<CSpell_00636>}, {637, Make<CSpell_00637>},
    {638, Make<CSpell_00638>}, {640, Make<CSpell_00640>}, {641, Make<CSpell_00641>}, {642, Make<CSpell_00642>},
    {643, Make<CSpell_00643>}, {644, Make<CSpell_00644>}, {645, Make<CSpell_00645>}, {646, Make<CSpell_00646>},
    {647, Make<CSpell_00647>}, {648, Make<CSpell_00648>}, {653, Make<CSpell_00653>},
};

}  // namespace
}  // namespace chara600_factory

CSpell* CreateChara600Spell(int id, int level, CBattle* battle) {
    // 653 is the one id from 650 up whose class stands in kClasses, so it must escape this branch:
    // 652 goes on to CreateChara650Spell, 653 falls through.
    if (id >= 650 && id != 653) return CreateChara650Spell(id, level, battle);
    return MakeFrom(chara600_factory::kClasses, id, level, battle);
}
