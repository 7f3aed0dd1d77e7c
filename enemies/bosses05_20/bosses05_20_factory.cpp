// Factory of the bosses of floors 5-20 and the special bosses (ids
// 9070-9202, 9341-9362): the set's rows over its groups of ids, and the
// class of each id. Any other id gives nullptr.
#include "enemies/bosses05_20/bosses05_20_set.h"
#include "enemies/enemy_factory.h"

namespace bosses05_20 {

const EnemySet& LaterBossSet::Rows() {
    static const EnemyFamily* const families[] = {&FloorBosses05To09(), &FloorBosses10To12(), &FloorBosses13To20(),
                                                  &SpecialBosses()};
    // A variant without a statistics set writes none: its statistics stay 0.
    static const EnemySet set = {families, 4, MissingVariant::WRITES_NOTHING};
    return set;
}

}  // namespace bosses05_20

CUnit* CreateLaterBossEnemy(CBattle* battle, int slot, int id, int variant) {
    return bosses05_20::LaterBossSet::Rows().Create(battle, slot, id, variant);
}
