// Factory of the boss enemies (ids 8001-9492): the set's rows over its groups
// of ids, and the class of each id. An id whose class is not here yet gives
// nullptr, so its battle slot stays empty.
#include "enemies/bosses01_06/boss_set.h"
#include "enemies/enemy_factory.h"

namespace bosses {

const EnemySet& BossSet::Rows() {
    static const EnemyFamily* const families[] = {&RoamingEnemies(), &FloorBosses01To06(), &ShadowRefights()};
    // A variant without a statistics set writes none: its statistics stay 0.
    static const EnemySet set = {families, 3, MissingVariant::WRITES_NOTHING};
    return set;
}

}  // namespace bosses

CUnit* CreateBossEnemy(CBattle* battle, int slot, int id, int variant) {
    return bosses::BossSet::Rows().Create(battle, slot, id, variant);
}
