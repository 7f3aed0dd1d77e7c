// Factory of the late bosses (ids 9400-9492): the set's rows over its groups
// of ids, the constructor steps that are not rows, and the class of each id.
// Any other id gives nullptr.
#include "enemies/enemy_factory.h"
#include "enemies/late_bosses/late_bosses_set.h"

namespace late_bosses {

const EnemySet& LateBossSet::Rows() {
    static const EnemyFamily* const families[] = {&DeepFloorBosses(), &DragonHeads(), &SpiritCaller(),
                                                  &Floor30Bosses()};
    // A variant without a statistics set writes none: its statistics stay 0.
    static const EnemySet set = {families, (int)(sizeof families / sizeof families[0]),
                                 MissingVariant::WRITES_NOTHING, FinishLateBoss};
    return set;
}

void FinishLateBoss(CUnit& unit, int variant) {
    switch (unit.id) {
    case 9411:
        // The second fight's set carries the drops; the first carries none.
        if (variant >= 2) {
            unit.AddDrop(49, 3300);
            unit.AddDrop(592, 5000);
            unit.AddDrop(594, 5000);
        }
        break;
    case 9446:
        // Its rows are the rates of the level curve at its own level.
        unit.level = ShapeChangerLevel(unit.battle);
        unit.ApplyLevelCurve();
        break;
    default: break;
    }
}

}  // namespace late_bosses

CUnit* CreateLateBossEnemy(CBattle* battle, int slot, int id, int variant) {
    return late_bosses::LateBossSet::Rows().Create(battle, slot, id, variant);
}
