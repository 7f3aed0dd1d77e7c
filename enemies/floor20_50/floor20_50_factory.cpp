// Factory of the floor enemies of floors 20-30 and 40-50 (ids 300-406,
// 510-617): the set's rows over its groups of floors, and the class of each
// id. An id without a class gives nullptr, so its battle slot stays empty.
#include "enemies/enemy_factory.h"
#include "enemies/floor20_50/upper_floor_set.h"

namespace upper_floors {

const EnemySet& UpperFloorSet::Rows() {
    static const EnemyFamily* const families[] = {&Enemies300To334(), &Enemies350To379(), &Enemies380To406(),
                                                  &Enemies510To563(), &Enemies570To617()};
    // A variant without a statistics set writes none: its statistics stay 0.
    static const EnemySet set = {families, 5, MissingVariant::WRITES_NOTHING};
    return set;
}

}  // namespace upper_floors

CUnit* CreateFloor20To50Enemy(CBattle* battle, int slot, int id, int variant) {
    return upper_floors::UpperFloorSet::Rows().Create(battle, slot, id, variant);
}
