// Building the abyss shadows: the ids the factory serves, every id in the
// variants its callers ask for, the corridor level and the level curve,
// and the pictures with their manifest rows.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "tests/enemies/shadows_abyss/abyss_scene.h"

using namespace shadows_test;

TEST(AbyssIds, TheFactoryServesExactlyTheIdsOfTheFamily) {
    const std::vector<int> ids = AbyssIds();
    EXPECT_EQ(ids.size(), 58u);
    CheckServedIds({CreateAbyssShadowEnemy, ids, 2100, 2299, 0, false, {CreateHeavenShadowEnemy}, {}});
    // The game's factory builds nothing in the gaps.
    for (int id : {2100, 2157, 2169, 2172}) EXPECT_EQ(CreateEnemy(nullptr, 13, id, 1), nullptr) << "enemy " << id;
    for (int id : {2101, 2156, 2170, 2171}) {
        CUnit* u = CreateEnemy(nullptr, 13, id, 1);
        ASSERT_NE(u, nullptr) << "enemy " << id;
        DeleteUnit(u);
    }
}

// Everything a unit must hold, for every id and every variant its callers
// pass, and for larger ones.
TEST(AbyssConstruction, EveryIdBuildsASaneUnit) {
    EnemyScene s;
    s.dungeon->EnemyLv = 230;
    UnitRules rules;
    rules.ids = AbyssIds();
    rules.variants = {0, 1, 2, 3};
    rules.slotOf = [](int, int variant) { return 12 + variant; };
    rules.isBoss = 1;
    // The companions have statistics in every variant.
    rules.hasStatistics = [](int id, int variant) { return variant != 0 || id % 100 >= 70; };
    rules.minLevel = 230;
    rules.maxRaces = UNIT_RACE_COUNT;  // the 33rd character's shadow has five
    rules.more = [](const CUnit& u, int id, int variant) {
        const bool companion = id % 100 >= 70;
        EXPECT_LT(std::strlen(u.name), 128u);
        if (variant != 0 || companion) {
            EXPECT_GT(u.stats[STAT_ATK], 0);
            EXPECT_GT(u.stats[STAT_SPD], 0);
            EXPECT_EQ(u.exp > 0, !companion);
            EXPECT_EQ(u.money > 0, !companion);
        }
        EXPECT_EQ(u.raceFlags[RACE_GHOST], 1);
        EXPECT_EQ(DropCount(u), 0);
    };
    // The abyss family takes its level for every variant.
    rules.levelWithoutStatistics = 230;
    CheckUnits(s, rules);
}

// The corridor level and the variant's scaling decide an abyss shadow's
// level; the level curve turns its rates into its statistics.
TEST(AbyssConstruction, LevelAndHpRateFollowTheCorridorAndTheVariant) {
    struct Case {
        int id, variant, corridorLevel;
        int level;
        int64_t hpRate;
    };
    const Case cases[] = {
        {2101, 1, 230, 264, 1980},   // the preparation floor of depth 10
        {2101, 2, 230, 230, 1320},   // summoned: two thirds of the HP rate
        {2151, 2, 230, 230, 1118},   // the thirds truncate
        {2155, 2, 230, 230, 989},
        {2109, 2, 230, 230, 666},
        {2156, 1, 2090, 2403, 2388},  // depth 630
        {2101, 3, 230, 230, 1980},   // no caller's variant: the rates unscaled
        {2170, 2, 230, 1200, 533},   // the companions called by the beast hunter
        {2171, 2, 5000, 1200, 160},
        {2170, 0, 230, 1200, 800},
        {2170, 1, 230, 264, 456},
        {2171, 1, 400, 460, 159},
    };
    EnemyScene s;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "enemy " << c.id << " variant " << c.variant);
        s.dungeon->EnemyLv = c.corridorLevel;
        CUnit* u = s.Spawn(13, c.id, c.variant);
        ASSERT_NE(u, nullptr);
        EXPECT_EQ(u->level, c.level);
        const enemy_kit::EnemyStats* rates = abyss::AbyssSet::Rows().FindStats(c.id, c.variant);
        ASSERT_NE(rates, nullptr);
        const Curve want = CurveAt(c.level, c.hpRate, *rates);
        EXPECT_EQ(u->stats[STAT_MAX_HP], want.maxHp);
        EXPECT_EQ(u->hp, want.maxHp);
        EXPECT_EQ(u->stats[STAT_ATK], want.atk);
        EXPECT_EQ(u->stats[STAT_DEF], want.def);
        EXPECT_EQ(u->stats[STAT_MAG], want.mag);
        EXPECT_EQ(u->stats[STAT_MND], want.mnd);
        EXPECT_EQ(u->stats[STAT_SPD], want.spd);
        EXPECT_EQ(u->exp, want.exp);
        EXPECT_EQ(u->money, want.money);
        EXPECT_EQ(u->stats[STAT_EVA], rates->eva);
        EXPECT_EQ(u->stats[STAT_ACC], rates->acc);
    }
    // The plain values of the first shadow, the same at every level.
    s.dungeon->EnemyLv = 230;
    CUnit* first = s.Spawn(13, 2101, 1);
    EXPECT_EQ(first->stats[STAT_EVA], 8);
    EXPECT_EQ(first->stats[STAT_ACC], 132);
    EXPECT_EQ(first->shadowScale, 88);
    EXPECT_EQ(first->stats[STAT_AFFINITY + (int)ELEMENT_SPIRIT], 500);
    EXPECT_EQ(first->stats[25], 500);  // death
    EXPECT_EQ(first->stats[31], 0);    // the ACC debuff resistance is a stored 0
    EXPECT_EQ(first->raceFlags[RACE_HUMAN], 1);
    EXPECT_EQ(first->raceFlags[RACE_MONSTER], 0);
}

TEST(AbyssConstruction, TheLevelIsFixedWhenTheUnitIsBuilt) {
    EnemyScene s;
    s.dungeon->EnemyLv = 230;
    CUnit* u = s.Spawn(13, 2120, 1);
    const int64_t maxHp = u->stats[STAT_MAX_HP];
    s.dungeon->EnemyLv = 900;
    EXPECT_EQ(u->level, 264);
    EXPECT_EQ(u->stats[STAT_MAX_HP], maxHp);
    // Built in the town before any corridor visit: the dungeon's start value.
    CUnit* town = CreateAbyssShadowEnemy(nullptr, 12, 2120, 1);
    EXPECT_EQ(town->level, 184);
    DeleteUnit(town);
    CDungeon fresh;
    s.battle->dungeon = &fresh;
    CUnit* again = s.Spawn(14, 2120, 1);
    EXPECT_EQ(again->level, 184);
    s.battle->dungeon = s.dungeon.get();
}

TEST(AbyssPictures, FoldersAndSharedFiles) {
    for (int id : AbyssIds()) {
        const bool img4 = id == 2153 || id >= 2170;
        EXPECT_EQ(PictureOf(id).rfind(img4 ? "img4/Enemy/0C" : "img3/Enemy/0C", 0), 0u) << PictureOf(id);
    }
    EXPECT_EQ(PictureOf(2101).rfind("img3/Enemy/0C01_", 0), 0u);
    EXPECT_EQ(PictureOf(2170).rfind("img4/Enemy/0C20_", 0), 0u);
    // The file names carry the display names (the wolf excepted).
    EnemyScene s;
    for (int id : {2101, 2140, 2171}) {
        CUnit* u = s.Spawn(13, id, 0);
        const std::string path = PictureOf(id);
        EXPECT_EQ(path.substr(16, path.size() - 16 - 4), u->name) << "enemy " << id;
    }
}

// The paths as the constructors build them, compared with the manifest rows.
TEST(AbyssPictures, EveryPicturePathHasAManifestRow) {
    std::vector<LoadedPicture> loaded;
    for (int id : AbyssIds()) loaded.push_back({"enemy " + std::to_string(id), PictureOf(id)});
    CheckManifestRows(loaded);
}
