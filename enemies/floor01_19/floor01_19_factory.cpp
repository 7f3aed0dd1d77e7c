// Factory of the floor enemies of floors 1-19 (ids 101-299): the set's
// rows over its id ranges, and the class of each id. An id without a class
// gives nullptr, so its battle slot stays empty.
#include "enemies/enemy_factory.h"
#include "enemies/floor01_19/floor_enemy.h"

namespace floor_enemies {

const EnemySet& FloorSet::Rows() {
    static const EnemyFamily* const families[] = {&Enemies101To143(), &Enemies144To176(), &Enemies180To208(),
                                                  &Enemies210To237(), &Enemies240To266(), &Enemies267To299()};
    // No caller asks for a variant without a set; such a unit gets the
    // normal set, which keeps the level and the HP the battle needs above 0.
    static const EnemySet set = {families, 6, MissingVariant::TAKES_NORMAL_SET};
    return set;
}

}  // namespace floor_enemies

CUnit* CreateFloor01To19Enemy(CBattle* battle, int slot, int id, int variant) {
    return floor_enemies::FloorSet::Rows().Create(battle, slot, id, variant);
}
