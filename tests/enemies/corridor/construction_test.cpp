// Building the corridor enemies: the ids the factory serves, every id in the
// variants its callers use, the level drawn near the corridor enemy level,
// the level curve's values, the data the tables single out, and the
// pictures with their manifest rows.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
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

int DropCount(const CUnit& u) {
    int n = 0;
    for (const DropEntry& d : u.dropList) n += d.itemId != 0 ? 1 : 0;
    return n;
}

}  // namespace
}  // namespace construction_cases

using namespace construction_cases;

TEST(CorridorIds, TheFactoryServesExactlyTheIdsOfTheSet) {
    const std::vector<int> ids = CorridorIds();
    ASSERT_EQ(ids.size(), 95u);
    const std::set<int> mine(ids.begin(), ids.end());
    for (int id = 3000; id <= 3999; id++) {
        CUnit* u = CreateCorridorEnemy(nullptr, 13, id, 1);
        EXPECT_EQ(u != nullptr, mine.count(id) == 1) << "enemy " << id;
        EXPECT_EQ(EnemyIdHasClass(id), (int)mine.count(id)) << "enemy " << id;
        if (u == nullptr) continue;
        EXPECT_EQ(u->id, id);
        EXPECT_EQ(id / 100, u->id / 100);
        DeleteUnit(u);
    }
    // Ten tiers of 12, 12, 11, 10, 10, 10, 10, 8, 7 and 5 classes.
    const int perTier[] = {12, 12, 11, 10, 10, 10, 10, 8, 7, 5};
    for (int t = 0; t < 10; t++) {
        int n = 0;
        for (int id : ids) n += id / 100 == 30 + t ? 1 : 0;
        EXPECT_EQ(n, perTier[t]) << "tier " << 30 + t;
    }
    for (int other : {101, 300, 2001, 8001, 9001, 9999}) {
        EXPECT_EQ(CreateCorridorEnemy(nullptr, 13, other, 1), nullptr) << "enemy " << other;
    }
    for (int id : ids) {
        EXPECT_EQ(CreateFloor20To50Enemy(nullptr, 13, id, 1), nullptr) << "enemy " << id;
        EXPECT_EQ(CreateBossEnemy(nullptr, 13, id, 1), nullptr) << "enemy " << id;
    }
}

// Everything a unit of the set must hold, for every id in the variants the
// encounters (1) and the town's archive (0 and 1) build.
TEST(CorridorConstruction, EveryIdBuildsASaneUnit) {
    EnemyScene s;
    s.dungeon->EnemyLv = 400;
    for (int id : CorridorIds()) {
        for (int variant : {0, 1}) {
            SCOPED_TRACE(testing::Message() << "enemy " << id << " variant " << variant);
            SeedRandom(99);
            CUnit* u = s.Spawn(14, id, variant);
            EXPECT_EQ(DrawsSince(99), 1);  // the level's draw, and nothing else
            ASSERT_NE(u, nullptr);
            EXPECT_EQ(u->battle, s.battle.get());
            EXPECT_EQ(u->system, s.system.get());
            EXPECT_EQ(u->side, 1);
            EXPECT_EQ(u->id, id);
            EXPECT_EQ(u->slot, 14);
            EXPECT_EQ(u->isBoss, 0);
            EXPECT_EQ(u->reserveHpRegen, 0);
            EXPECT_EQ(u->reserveMpRegen, 0);
            EXPECT_GT(std::strlen(u->name), 0u);
            EXPECT_LT(std::strlen(u->name), sizeof(u->name));
            EXPECT_GE(u->level, 340);
            EXPECT_LE(u->level, 460);
            EXPECT_EQ(u->hp, u->stats[STAT_MAX_HP]);
            EXPECT_GT(u->stats[STAT_MAX_HP], 0);
            for (int k : {STAT_ATK, STAT_DEF, STAT_MAG, STAT_MND, STAT_SPD}) EXPECT_GT(u->stats[k], 0) << "stat " << k;
            EXPECT_GT(u->stats[STAT_ACC], 0);
            EXPECT_GT(u->exp, 0);
            EXPECT_GT(u->money, 0);
            EXPECT_EQ(u->mp, 0);
            EXPECT_EQ(u->tp, 0);
            int races = 0;
            for (int32_t f : u->raceFlags) {
                EXPECT_TRUE(f == 0 || f == 1);
                races += f;
            }
            EXPECT_GE(races, 1);
            EXPECT_LE(races, 5);
            for (int e = 0; e < ELEMENT_COUNT; e++) {
                EXPECT_GE(u->stats[STAT_AFFINITY + e], 1) << "element " << e;
                EXPECT_LE(u->stats[STAT_AFFINITY + e], 1000) << "element " << e;
            }
            EXPECT_EQ(u->stats[STAT_AFFINITY + (int)ELEMENT_VOID], 100);
            for (int k = STAT_AILMENT_RESIST; k < UNIT_STAT_COUNT; k++) {
                EXPECT_GE(u->stats[k], 0) << "resistance " << k;
                EXPECT_LE(u->stats[k], 1000) << "resistance " << k;
            }
            for (int64_t m : u->aiMemory) EXPECT_EQ(m, 0);
            const int n = DropCount(*u);
            EXPECT_GE(n, 2);
            EXPECT_LE(n, 4);
            for (int i = 0; i < n; i++) EXPECT_GE(u->dropList[i].itemId, 597);
            if (variant == 0) { EXPECT_EQ(u->picture, 0); }
            else EXPECT_GT(u->picture, 0);  // -1 when the path has no file in the archives
            EXPECT_GT(u->shadowScale, 0);
            EXPECT_LE(u->shadowScale, 200);
        }
    }
}

// The archive's list row (0) and the enemy on display (1) carry the same
// data; only the picture differs.
TEST(CorridorConstruction, Variant0IsVariant1WithoutThePicture) {
    EnemyScene s;
    s.dungeon->EnemyLv = 1000;
    for (int id : CorridorIds()) {
        SCOPED_TRACE(testing::Message() << "enemy " << id);
        SeedRandom(5);
        CUnit* a = s.Spawn(12, id, 0);
        SeedRandom(5);
        CUnit* b = s.Spawn(13, id, 1);
        ASSERT_TRUE(a != nullptr && b != nullptr);
        EXPECT_EQ(a->level, b->level);
        EXPECT_EQ(a->hp, b->hp);
        EXPECT_EQ(a->exp, b->exp);
        EXPECT_EQ(a->money, b->money);
        EXPECT_EQ(std::memcmp(a->stats, b->stats, sizeof(a->stats)), 0);
        EXPECT_EQ(std::memcmp(a->raceFlags, b->raceFlags, sizeof(a->raceFlags)), 0);
        EXPECT_EQ(std::memcmp(a->dropList, b->dropList, sizeof(a->dropList)), 0);
        EXPECT_EQ(a->shadowScale, b->shadowScale);
        EXPECT_STREQ(a->name, b->name);
    }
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
    std::set<std::string> rows;
    for (const auto& entry : std::filesystem::directory_iterator(TEST_SOURCE_DIR "/content/manifest")) {
        if (entry.path().extension() != ".tsv") continue;
        std::ifstream in(entry.path());
        std::string line;
        while (std::getline(in, line)) {
            if (line.empty() || line[0] == '#') continue;
            rows.insert(line.substr(0, line.find('\t')));
        }
    }
    std::set<std::string> paths;
    for (int id : CorridorIds()) {
        CUnit* u = CreateCorridorEnemy(nullptr, 12, id, 0);
        const std::string path = PictureOf(*u);
        const int tier = id / 100;
        const std::string prefix = tier == 38 ? "img3/Enemy/99_09_" : tier == 39 ? "img3/Enemy/99_10_" : "img3/Enemy/99_";
        EXPECT_EQ(path, prefix + u->name + ".png");
        DeleteUnit(u);
        // The manifest is UTF-8; the game's text is Shift-JIS.
        const std::string utf8 = SjisToUtf8(path.c_str());
        EXPECT_EQ(rows.count(utf8), 1u) << "enemy " << id << " " << utf8;
        EXPECT_TRUE(paths.insert(utf8).second) << "enemy " << id << " shares " << utf8;
    }
}
