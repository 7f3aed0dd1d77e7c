// Factory of the basic actions, ids 10000-10099.
#include "spells/basic/basic_actions.h"
#include "spells/spell_sets.h"

namespace {

// Turns an action id into a new spell object. CreateBasicSpell looks the id up in kClasses and
// calls that entry's Make, whose constructor fills the object through BuildBasicAction. A new
// action therefore needs both an entry here and a row in the table.
template <class T>
CSpell* Make(int id, int level, CBattle* battle) {
    // The battle deletes actions through CSpell*: a class must add no data.
    static_assert(sizeof(T) == sizeof(CSpell), "spell classes add no data members");
    return new T(id, level, battle);
}

using Maker = CSpell* (*)(int, int, CBattle*);

struct Entry {
    int id;
    Maker make;
};
const Entry kClasses[] = {
    {10000, Make<CSpell_10000>}, {10001, Make<CSpell_10001>}, {10010, Make<CSpell_10010>},
    {10011, Make<CSpell_10011>}, {10012, Make<CSpell_10012>}, {10013, Make<CSpell_10013>},
    {10020, Make<CSpell_10020>}, {10021, Make<CSpell_10021>}, {10050, Make<CSpell_10050>},
    {10060, Make<CSpell_10060>}, {10070, Make<CSpell_10070>}, {10071, Make<CSpell_10071>},
};

}  // namespace

CSpell* CreateBasicSpell(int id, int level, CBattle* battle) {
    for (const Entry& e : kClasses) {
        if (e.id == id) return e.make(id, level, battle);
    }
    // An id without an entry yields nullptr, which callers have to expect.
    return nullptr;
}
