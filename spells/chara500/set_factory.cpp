// Factory of the spell set of ids 500-599. The set has no classes yet: every id
// has no action. Replace this body with the set's own lookup.
#include "spells/spell_sets.h"

CSpell* CreateChara500Spell(int id, int level, CBattle* battle) { return nullptr; }
