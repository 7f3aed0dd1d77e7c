// Factory of the spell set of ids 1300-1499: the 48 subclass skills.
#include "spells/spell_sets.h"
#include "spells/subclass/subclass.h"

using namespace spell_kit;

namespace subclass_factory {
namespace {

// Pastes the id into the class name, so S(1300) becomes {1300, Make<CSpell_01300>}. The argument
// must be a bare four-digit literal.
#define S(ID) {ID, Make<CSpell_0##ID>}
// A new skill needs its entry here, a class of the matching name and a row in the spell table.
const FactoryEntry kClasses[] = {
    S(1300), S(1301), S(1310), S(1311), S(1320), S(1321), S(1330), S(1331), S(1340), S(1341), S(1350), S(1351),
    S(1360), S(1361), S(1362), S(1370), S(1371), S(1372), S(1373), S(1380), S(1381), S(1390), S(1391), S(1392),
    S(1420), S(1421), S(1440), S(1441), S(1442), S(1450), S(1451), S(1452), S(1470), S(1471), S(1472), S(1473),
    S(1480), S(1481), S(1485), S(1486), S(1487), S(1488), S(1489), S(1490), S(1495), S(1496), S(1497), S(1498),
};
#undef S

}  // namespace
}  // namespace subclass_factory

CSpell* CreateSubclassSpell(int id, int level, CBattle* battle) {
    return MakeFrom(subclass_factory::kClasses, id, level, battle);
}
