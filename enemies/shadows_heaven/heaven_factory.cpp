// Factory of the heaven shadows (ids 2201-2256, 2270, 2271): the set's rows
// over its family. An id without a class gives nullptr, so its battle slot
// stays empty.
#include "enemies/enemy_factory.h"
#include "enemies/shadows_heaven/heaven_set.h"

namespace heaven {

const EnemySet& HeavenSet::Rows() {
    static const EnemyFamily* const families[] = {&HeavenShadows()};
    // Variant 0 writes no statistics: they stay 0.
    static const EnemySet set = {families, 1, MissingVariant::WRITES_NOTHING};
    return set;
}

}  // namespace heaven

CUnit* CreateHeavenShadowEnemy(CBattle* battle, int slot, int id, int variant) {
    return heaven::HeavenSet::Rows().Create(battle, slot, id, variant);
}
