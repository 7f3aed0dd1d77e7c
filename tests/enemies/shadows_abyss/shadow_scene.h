// The ids of the abyss and heaven shadows, and the rows their constructors
// read, for the shadow tests.
#pragma once

#include <string>
#include <vector>

#include "enemies/shadows_abyss/abyss_set.h"
#include "enemies/shadows_heaven/heaven_set.h"
#include "tests/enemies/bosses01_06/boss_scene.h"

namespace shadows_test {

using namespace bosses_test;

inline std::vector<int> AbyssIds() {
    std::vector<int> ids;
    for (int id = 2101; id <= 2156; id++) ids.push_back(id);
    ids.push_back(2170);
    ids.push_back(2171);
    return ids;
}

inline std::vector<int> HeavenIds() {
    std::vector<int> ids;
    for (int id : AbyssIds()) ids.push_back(id + 100);
    return ids;
}

inline const enemy_kit::EnemySet& RowsOf(int id) {
    return id < 2200 ? abyss::AbyssSet::Rows() : heaven::HeavenSet::Rows();
}

inline std::string PictureOf(int id) {
    const enemy_kit::EnemyTraits* t = RowsOf(id).FindTraits(id);
    if (t == nullptr) return "";
    char path[256];
    enemy_kit::PicturePath(*t, path, (int)sizeof(path));
    return path;
}

// A queued action of a shadow: its own actor, a battle slot as target, an
// action of the kinds the shadows use (character spells, subclass skills,
// the basic actions, enemy skills) and a level.
inline void ExpectShadowAction(const QueuedAction& q, int actorSlot) {
    EXPECT_EQ(q.actorSlot, actorSlot);
    EXPECT_TRUE(q.targetSlot >= 0 && q.targetSlot <= 16) << "target " << q.targetSlot;
    const int a = q.spellId;
    EXPECT_TRUE((a >= 500 && a <= 803) || (a >= 1300 && a <= 1498) || (a >= 10000 && a <= 10099) ||
                (a >= 20000 && a <= 20606))
        << "action " << a;
    // The changer of weaknesses casts at the element's number, 0 for fire.
    EXPECT_GE(q.level, a == 20533 ? 0 : 1);
}

// The level curve over rates: what a unit with these rates becomes at a level.
struct Curve {
    int64_t maxHp, atk, def, mag, mnd, spd, exp, money;
};
inline Curve CurveAt(int level, int64_t hpRate, const enemy_kit::EnemyStats& rates) {
    CUnit u;
    u.level = level;
    u.hp = hpRate;
    u.stats[STAT_ATK] = rates.atk;
    u.stats[STAT_DEF] = rates.def;
    u.stats[STAT_MAG] = rates.mag;
    u.stats[STAT_MND] = rates.mnd;
    u.stats[STAT_SPD] = rates.spd;
    u.exp = rates.exp;
    u.money = rates.money;
    u.ApplyLevelCurve();
    return {u.stats[STAT_MAX_HP], u.stats[STAT_ATK], u.stats[STAT_DEF], u.stats[STAT_MAG],
            u.stats[STAT_MND],    u.stats[STAT_SPD], u.exp,              u.money};
}

}  // namespace shadows_test
