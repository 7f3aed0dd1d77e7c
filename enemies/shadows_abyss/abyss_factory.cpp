// Factory of the abyss shadows (ids 2101-2156, 2170, 2171): the set's rows
// and the constructor's level step. An id without a class gives nullptr, so
// its battle slot stays empty.
#include <cstdint>

#include "battle/battle.h"
#include "dungeon/dungeon.h"
#include "enemies/shadows_abyss/abyss_set.h"
#include "enemies/enemy_factory.h"

namespace abyss {

int CorridorEnemyLevel(const CBattle* battle) {
    if (battle != nullptr && battle->dungeon != nullptr) return battle->dungeon->EnemyLv;
    // Without a dungeon: the level a new dungeon starts at, read once (a
    // dungeon is large to build for one number).
    static const int kStartLevel = CDungeon().EnemyLv;
    return kStartLevel;
}

void ApplyCorridorLevel(CUnit& unit, int variant) {
    // A row's level of 0 stands for the corridor's; the shadows without a
    // row for the variant (variant 0) take it as well.
    if (unit.level == 0) unit.level = CorridorEnemyLevel(unit.battle);
    if (variant == 1) unit.level = (int32_t)((int64_t)unit.level * 115 / 100);
    if (variant == 2) unit.hp = unit.hp * 2 / 3;
    unit.ApplyLevelCurve();
}

const EnemySet& AbyssSet::Rows() {
    static const EnemyFamily* const families[] = {&AbyssShadows01To29(), &AbyssShadows30To56()};
    // Variant 0 writes no rates: the level curve makes them 0.
    static const EnemySet set = {families, 2, MissingVariant::WRITES_NOTHING, ApplyCorridorLevel};
    return set;
}

}  // namespace abyss

CUnit* CreateAbyssShadowEnemy(CBattle* battle, int slot, int id, int variant) {
    return abyss::AbyssSet::Rows().Create(battle, slot, id, variant);
}
