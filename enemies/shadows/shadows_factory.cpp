// Factory of the roster shadows (ids 2001-2056, 2060, 2061): the set's rows
// over its families and the display names made from the character records.
// An id without a class gives nullptr, so its battle slot stays empty.
#include <cstdio>

#include "enemies/enemy_factory.h"
#include "enemies/shadows/shadows_names.h"
#include "enemies/shadows/shadows_set.h"
#include "tables/character.h"

namespace shadows {

void names::MakeShadowNames() {
    static bool made = false;
    if (made) return;
    made = true;
    for (int n = 1; n <= 56; n++) {
        const CharacterIdentity* row = GetCharacterIdentity(n);
        std::snprintf(gShadowNames[n], NAME_BYTES, "%sの影", row != nullptr ? row->fullName : "");
        if (n == 14) std::snprintf(gPictureName14, NAME_BYTES, "%sの影", row != nullptr ? row->shortName : "");
    }
}

const EnemySet& ShadowSet::Rows() {
    names::MakeShadowNames();
    static const EnemyFamily* const families[] = {&RosterShadows01To29(), &RosterShadows30To61()};
    // A variant above 1 writes no statistics: they stay 0.
    static const EnemySet set = {families, 2, MissingVariant::WRITES_NOTHING};
    return set;
}

}  // namespace shadows

CUnit* CreateShadowEnemy(CBattle* battle, int slot, int id, int variant) {
    return shadows::ShadowSet::Rows().Create(battle, slot, id, variant);
}
