// Factory of the late bosses (ids 9400-9492): the set's rows over its groups
// of ids, the constructor steps that are not rows, and the class of each id.
// Any other id gives nullptr.
#include "enemies/enemy_factory.h"
#include "enemies/bosses22_50/bosses22_50_set.h"

namespace bosses22_50 {

const EnemySet& LateBossSet::Rows() {
    static const EnemyFamily* const families[] = {&DeepFloorBosses(), &DragonHeads(), &SpiritCaller(),
                                                  &KaleidoBosses(),   &Floor29Bosses(), &Floor30Bosses()};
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
    case 9470: {
        // The HP of its later forms: the pools of the four middle forms
        // (each starting at its maximum) and the HP of the last form.
        static constexpr int64_t kFirst[5] = {89800000, 49600000, 82200000, 98800000, 200000000};
        static constexpr int64_t kSecond[5] = {2366880000, 1276880000, 2155880000, 2666880000, 5322880000};
        const int64_t* pools = variant <= 1 ? kFirst : kSecond;
        for (int f = 0; f < 4; f++) unit.aiMemory[10 * (f + 1)] = unit.aiMemory[10 * (f + 1) + 1] = pools[f];
        unit.aiMemory[51] = pools[4];
        break;
    }
    case 9446:
        // Its rows are the rates of the level curve at its own level.
        unit.level = ShapeChangerLevel(unit.battle);
        unit.ApplyLevelCurve();
        break;
    default: break;
    }
}

}  // namespace bosses22_50

CUnit* CreateLateBossEnemy(CBattle* battle, int slot, int id, int variant) {
    return bosses22_50::LateBossSet::Rows().Create(battle, slot, id, variant);
}
