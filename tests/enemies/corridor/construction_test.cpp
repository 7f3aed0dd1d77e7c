// Building the corridor enemies: the ids the factory serves, every id in the
// variants its callers use, the level drawn near the corridor enemy level,
// the level curve's values, the data the tables single out, and the
// pictures with their manifest rows.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "tests/enemies/corridor/corridor_scene.h"

using namespace corridor_test;

namespace construction_cases {
namespace {

std::string PictureOf(const CUnit& u) {
    char path[256];
    corridor::CorridorPicturePath(u.id, u.name, path, (int)sizeof(path));
    return path;
}

}  // namespace
}  // namespace construction_cases

using namespace construction_cases;

TEST(CorridorIds, TheFactoryServesExactlyTheIdsOfTheSet) {
    const std::vector<int> ids = CorridorIds();
    ASSERT_EQ(ids.size(), 95u);
    CheckServedIds({CreateCorridorEnemy, ids, 3000, 3999, 1, true, {CreateFloor20To50Enemy, CreateBossEnemy},
                    {101, 300, 2001, 8001, 9001, 9999}});
    // Ten tiers of 12, 12, 11, 10, 10, 10, 10, 8, 7 and 5 classes.
    const int perTier[] = {12, 12, 11, 10, 10, 10, 10, 8, 7, 5};
    for (int t = 0; t < 10; t++) {
        int n = 0;
        for (int id : ids) n += id / 100 == 30 + t ? 1 : 0;
        EXPECT_EQ(n, perTier[t]) << "tier " << 30 + t;
    }
}

// Everything a unit of the set must hold, for every id in the variants the
// encounters (1) and the town's archive (0 and 1) build.
TEST(CorridorConstruction, EveryIdBuildsASaneUnit) {
    EnemyScene s;
    s.dungeon->EnemyLv = 400;
    UnitRules rules;
    rules.ids = CorridorIds();
    rules.variants = {0, 1};
    rules.slotOf = [](int, int) { return 14; };
    rules.constructorDraws = 1;  // the level's draw, and nothing else
    rules.minLevel = 340;
    rules.maxRaces = 5;
    rules.maxAffinity = 1000;
    rules.voidAffinity100 = true;
    rules.maxResistance = 1000;
    rules.more = [&s](const CUnit& u, int, int) {
        EXPECT_EQ(u.system, s.system.get());
        EXPECT_LE(u.level, 460);
        for (int k : {STAT_ATK, STAT_DEF, STAT_MAG, STAT_MND, STAT_SPD}) EXPECT_GT(u.stats[k], 0) << "stat " << k;
        EXPECT_GT(u.exp, 0);
        EXPECT_GT(u.money, 0);
        const int n = DropCount(u);
        EXPECT_GE(n, 2);
        EXPECT_LE(n, 4);
        for (int i = 0; i < n; i++) EXPECT_GE(u.dropList[i].itemId, 597);
        EXPECT_GT(u.shadowScale, 0);
        EXPECT_LE(u.shadowScale, 200);
    };
    CheckUnits(s, rules);
}

// The archive's list row (0) and the enemy on display (1) carry the same
// data; only the picture differs.
TEST(CorridorConstruction, Variant0IsVariant1WithoutThePicture) {
    EnemyScene s;
    s.dungeon->EnemyLv = 1000;
    CheckVariant0HoldsVariant1(s, CorridorIds(), 5);
}

// In the town (the archive) every class is built at level 1 and the random
// sequence is left untouched, whatever the corridor enemy level; without a
// battle (the tools reading the classes) likewise.
TEST(CorridorLevel, TheTownAndNoBattleBuildLevel1WithoutADraw) {
    EnemyScene s;
    s.dungeon->EnemyLv = 5000;
    s.system->scene = SCENE_TOWN;
    for (int id : CorridorIds()) {
        SeedRandom(7);
        CUnit* u = s.Spawn(12, id, 1);
        EXPECT_EQ(DrawsSince(7), 0) << "enemy " << id;
        EXPECT_EQ(u->level, 1) << "enemy " << id;
        SeedRandom(7);
        CUnit* alone = CreateCorridorEnemy(nullptr, 12, id, 0);
        EXPECT_EQ(DrawsSince(7), 0) << "enemy " << id;
        EXPECT_EQ(alone->level, 1) << "enemy " << id;
        EXPECT_EQ(alone->stats[STAT_MAX_HP], u->stats[STAT_MAX_HP]) << "enemy " << id;
        DeleteUnit(alone);
    }
}

// The level rule: L − L×15/100 + r×L/100 for the draw r of RandomInt(30).
TEST(CorridorLevel, TheLevelIsDrawnAroundTheCorridorLevel) {
    struct Case {
        int L, r, level;
    };
    const Case cases[] = {{1000, 0, 850}, {1000, 30, 1150}, {1000, 15, 1000}, {160, 0, 136}, {160, 30, 184},
                          {203, 7, 187}, {1, 30, 1}};
    EnemyScene s;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "L " << c.L << " r " << c.r);
        s.dungeon->EnemyLv = c.L;
        SeedFor({30}, [&](const std::vector<int>& d) { return d[0] == c.r; });
        EXPECT_EQ(s.Spawn(12, 3001, 1)->level, c.level);
    }
    // A later change of the corridor level leaves a unit built before as it is.
    s.dungeon->EnemyLv = 1000;
    CUnit* u = s.Spawn(13, 3101, 1);
    const int level = u->level;
    s.dungeon->EnemyLv = 160;
    EXPECT_EQ(u->level, level);
}

// The curve of the unit turns 3001's percentages into the values of its level;
// EVA and ACC stay as written.
TEST(CorridorLevel, TheCurveScalesThePercentages) {
    struct Case {
        int L, r;
        int64_t maxHp, atk, def, mag, mnd, spd, exp, money;
    };
    const Case cases[] = {
        {5000, 0, 24, 3, 6, 5, 2, 111, 0, 0},  // the town: level 1
        {1000, 15, 4812220, 1163170, 2365909, 1968442, 721314, 15423, 70445, 20320},
    };
    EnemyScene s;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "L " << c.L);
        s.dungeon->EnemyLv = c.L;
        s.system->scene = c.L == 5000 ? SCENE_TOWN : SCENE_DUNGEON;
        SeedFor({30}, [&](const std::vector<int>& d) { return d[0] == c.r; });
        const CUnit* u = s.Spawn(12, 3001, 1);
        EXPECT_EQ(u->stats[STAT_MAX_HP], c.maxHp);
        EXPECT_EQ(u->hp, c.maxHp);
        EXPECT_EQ(u->stats[STAT_ATK], c.atk);
        EXPECT_EQ(u->stats[STAT_DEF], c.def);
        EXPECT_EQ(u->stats[STAT_MAG], c.mag);
        EXPECT_EQ(u->stats[STAT_MND], c.mnd);
        EXPECT_EQ(u->stats[STAT_SPD], c.spd);
        EXPECT_EQ(u->exp, c.exp);
        EXPECT_EQ(u->money, c.money);
        EXPECT_EQ(u->stats[STAT_EVA], 12);
        EXPECT_EQ(u->stats[STAT_ACC], 100);
    }
}

// A variant no creator passes writes no percentages: HP, EXP and money 0.
TEST(CorridorConstruction, AnotherVariantWritesNoPercentages) {
    EnemyScene s;
    for (int id : {3001, 3606, 3905}) {
        const CUnit* u = s.Spawn(12, id, 2);
        EXPECT_EQ(u->stats[STAT_MAX_HP], 0) << "enemy " << id;
        EXPECT_EQ(u->hp, 0) << "enemy " << id;
        EXPECT_EQ(u->exp, 0) << "enemy " << id;
        EXPECT_EQ(u->money, 0) << "enemy " << id;
        EXPECT_GT(u->picture, 0) << "enemy " << id;
    }
}

// The values the tables single out.
TEST(CorridorData, TheSingledOutClassesCarryTheirValues) {
    EnemyScene s;
    s.system->scene = SCENE_TOWN;  // level 1: the values of the rows, unscaled where the curve leaves them
    // Drops by tier: the count, the first and the last.
    struct Drops {
        int id, count, first, firstRate, last, lastRate;
    };
    const Drops drops[] = {{3001, 2, 597, 120, 598, 10},  {3112, 2, 597, 160, 598, 20},  {3211, 2, 597, 220, 598, 30},
                           {3301, 3, 597, 300, 599, 10},  {3303, 2, 597, 200, 598, 40},  {3410, 3, 597, 400, 599, 40},
                           {3505, 3, 597, 200, 599, 100}, {3601, 4, 597, 100, 600, 30},  {3708, 3, 598, 400, 600, 60},
                           {3801, 3, 598, 300, 600, 160}, {3905, 3, 598, 100, 600, 400}};
    for (const Drops& d : drops) {
        SCOPED_TRACE(testing::Message() << "enemy " << d.id);
        const CUnit* u = s.Spawn(12, d.id, 1);
        ASSERT_EQ(DropCount(*u), d.count);
        EXPECT_EQ(u->dropList[0].itemId, d.first);
        EXPECT_EQ(u->dropList[0].rate, d.firstRate);
        EXPECT_EQ(u->dropList[d.count - 1].itemId, d.last);
        EXPECT_EQ(u->dropList[d.count - 1].rate, d.lastRate);
    }
    // EVA and ACC as written.
    struct EvaAcc {
        int id, eva, acc;
    };
    const EvaAcc evaAcc[] = {{3408, 100, 144}, {3103, 0, 85}, {3202, 0, 120}, {3203, 0, 120}, {3210, 0, 120},
                             {3503, 0, -1},    {3507, 0, -1}, {3508, 0, -1},  {3510, 0, -1},  {3602, 0, -1},
                             {3605, 0, -1},    {3606, 0, -1}, {3609, 0, -1},  {3801, 1, 160}, {3901, 100, 100}};
    for (const EvaAcc& e : evaAcc) {
        const CUnit* u = s.Spawn(12, e.id, 1);
        EXPECT_EQ(u->stats[STAT_EVA], e.eva) << "enemy " << e.id;
        if (e.acc >= 0) {
            EXPECT_EQ(u->stats[STAT_ACC], e.acc) << "enemy " << e.id;
        }
    }
    // 3404: EVA 1.
    EXPECT_EQ(s.Spawn(12, 3404, 1)->stats[STAT_EVA], 1);
    // 3801: races 1, 4 and 9.
    const CUnit* u3801 = s.Spawn(12, 3801, 1);
    for (int k = 0; k < UNIT_RACE_COUNT; k++) EXPECT_EQ(u3801->raceFlags[k], k == 1 || k == 4 || k == 9) << k;
    // Tier 39: affinities 1 but void, resistances 1 but ACC and EVA down 0, shadow 100.
    for (int id = 3901; id <= 3905; id++) {
        const CUnit* u = s.Spawn(12, id, 1);
        for (int e = 0; e < 8; e++) EXPECT_EQ(u->stats[STAT_AFFINITY + e], 1) << "enemy " << id;
        for (int k = 19; k <= 30; k++) EXPECT_EQ(u->stats[k], 1) << "enemy " << id << " stat " << k;
        EXPECT_EQ(u->stats[31], 0);
        EXPECT_EQ(u->stats[32], 0);
        EXPECT_EQ(u->shadowScale, 100);
    }
    // 3701 alone of tiers 37-39 draws its shadow at 88 %.
    for (int id : CorridorIds()) {
        if (id < 3701) continue;
        EXPECT_EQ(s.Spawn(12, id, 1)->shadowScale, id == 3701 ? 88 : 100) << "enemy " << id;
    }
    // 3602 and 3606 resist every debuff with 70 but SPD down 0; 3603 with 40 but SPD down 100.
    struct Debuffs {
        int id, value, spd;
    };
    for (const Debuffs& d : {Debuffs{3602, 70, 0}, Debuffs{3606, 70, 0}, Debuffs{3603, 40, 100}}) {
        const CUnit* u = s.Spawn(12, d.id, 1);
        for (int k = 26; k <= 32; k++) EXPECT_EQ(u->stats[k], k == 30 ? d.spd : d.value) << "enemy " << d.id << " " << k;
    }
    // 3704 and 3705 share affinities and resistances, not statistics.
    const CUnit* a = s.Spawn(12, 3704, 1);
    const CUnit* b = s.Spawn(13, 3705, 1);
    EXPECT_EQ(std::memcmp(a->stats + 10, b->stats + 10, sizeof(int64_t) * 23), 0);
    EXPECT_NE(a->stats[STAT_MAX_HP], b->stats[STAT_MAX_HP]);
}

// 3606's HP percentage 1145 at the level of L = 1000, r = 15 (level 1000).
TEST(CorridorData, TheLargestHpPercentage) {
    EnemyScene s;
    s.dungeon->EnemyLv = 1000;
    SeedFor({30}, [](const std::vector<int>& d) { return d[0] == 15; });
    const CUnit* u = s.Spawn(12, 3606, 1);
    ASSERT_EQ(u->level, 1000);
    // 3001's 80 % at level 1000 is 4812220; the curve's 100 % is (C×3/2 − D/2)×9/2.
    const int64_t base = (1372028LL * 3 / 2 - 1442628LL / 2) * 9 / 2;
    EXPECT_EQ(u->stats[STAT_MAX_HP], base * 1145 / 100);
}

// The picture paths as the constructors build them, with their manifest rows.
TEST(CorridorPictures, EveryPicturePathHasAManifestRow) {
    std::vector<LoadedPicture> loaded;
    for (int id : CorridorIds()) {
        CUnit* u = CreateCorridorEnemy(nullptr, 12, id, 0);
        const std::string path = PictureOf(*u);
        const int tier = id / 100;
        const std::string prefix = tier == 38 ? "img3/Enemy/99_09_" : tier == 39 ? "img3/Enemy/99_10_" : "img3/Enemy/99_";
        EXPECT_EQ(path, prefix + u->name + ".png");
        DeleteUnit(u);
        loaded.push_back({"enemy " + std::to_string(id), path});
    }
    CheckManifestRows(loaded, true);
}
