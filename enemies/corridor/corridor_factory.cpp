// Factory of the corridor enemies and guardians (ids 3001-3905, 4110-4180):
// the set's rows over its groups of tiers and its guardians, the constructor
// all of them share, and the class of each id. An id without a class gives
// nullptr, so its battle slot stays empty.
#include <cstdio>
#include <cstring>

#include "app/system.h"
#include "battle/battle.h"
#include "dungeon/dungeon.h"
#include "enemies/corridor/corridor_set.h"
#include "enemies/enemy_factory.h"
#include "platform/platform.h"

namespace corridor {

const EnemySet& CorridorSet::Rows() {
    static const EnemyFamily* const families[] = {&CorridorTiers30To32(), &CorridorTiers33To34(),
                                                  &CorridorTiers35To36(), &CorridorTiers37To39(),
                                                  &CorridorGuardians()};
    static const EnemySet set = {families, 5, MissingVariant::WRITES_NOTHING};
    return set;
}

int StoredCorridorLevel(CBattle* battle) {
    return battle != nullptr && battle->dungeon != nullptr ? battle->dungeon->EnemyLv : 160;
}

int CorridorLevel(CBattle* battle) {
    // Without a battle (the tools that read the classes) the enemy is built
    // as in the town: level 1, no draw.
    if (battle == nullptr || battle->system == nullptr || battle->system->scene == SCENE_TOWN) return 1;
    const int L = StoredCorridorLevel(battle);
    int level = L - L * 15 / 100;
    const int r = RandomInt(30);
    return level + r * L / 100;
}

void CorridorPicturePath(int id, const char* name, char* out, int size) {
    const int tier = id / 100;
    if (tier >= 40) {
        const EnemyTraits* t = CorridorSet::Rows().FindTraits(id);
        std::snprintf(out, (size_t)size, "img%d/Enemy/99_11_%s.png", t != nullptr ? t->folder : 4, name);
        return;
    }
    const char* prefix = tier == 38 ? "99_09_" : tier == 39 ? "99_10_" : "99_";
    std::snprintf(out, (size_t)size, "img3/Enemy/%s%s.png", prefix, name);
}

void BuildCorridorEnemy(CUnit& u, int id, CBattle* battle, int slot, int variant) {
    const EnemySet& set = CorridorSet::Rows();
    // What the rows do not give (maximum MP and TP, and every statistic of a
    // variant other than 0 and 1) is 0.
    const EnemyTraits* t = enemy_kit::WriteIdentity(u, set, id, battle, slot);
    const bool guardian = id >= 4000;
    // A guardian keeps no link to the system.
    if (guardian) u.system = nullptr;
    u.isBoss = guardian ? 1 : 0;
    if (t == nullptr) return;
    enemy_kit::WriteRaces(u, *t);
    u.level = guardian ? StoredCorridorLevel(battle) : CorridorLevel(battle);
    // The ordinary enemies write their percentages for variants 0 and 1, the
    // guardians for every variant from 0.
    const bool writes = guardian ? variant >= 0 : variant == 0 || variant == 1;
    const EnemyStats* s = writes ? set.FindStats(id, variant) : nullptr;
    if (s != nullptr) {
        u.hp = s->maxHp;
        u.stats[STAT_ATK] = s->atk;
        u.stats[STAT_DEF] = s->def;
        u.stats[STAT_MAG] = s->mag;
        u.stats[STAT_MND] = s->mnd;
        u.stats[STAT_SPD] = s->spd;
        u.stats[STAT_ACC] = s->acc;
        u.stats[STAT_EVA] = s->eva;
        u.exp = s->exp;
        u.money = s->money;
        if (guardian && variant == 1) u.level = u.level * 115 / 100;
        if (guardian && variant == 2) u.hp = u.hp * 2 / 3;
    } else {
        u.hp = 0;
        u.exp = 0;
        u.money = 0;
    }
    enemy_kit::WriteAffinities(u, t->affinities);
    enemy_kit::WriteResistances(u, t->resistances);
    for (const ItemDrop& d : t->drops) {
        if (d.itemId == 0) break;
        u.AddDrop(d.itemId, d.rate);
    }
    if (variant != 0) {
        char path[256];
        CorridorPicturePath(id, t->name, path, (int)sizeof(path));
        u.picture = LoadImage(path, 0);
    }
    u.shadowScale = t->shadow;
    u.ApplyLevelCurve();
}

}  // namespace corridor

CUnit* CreateCorridorEnemy(CBattle* battle, int slot, int id, int variant) {
    return corridor::CorridorSet::Rows().Create(battle, slot, id, variant);
}
