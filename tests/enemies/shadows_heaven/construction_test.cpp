// Building the heaven shadows: the ids the factory serves, every id in the
// variants its callers ask for, the fixed values of the family and its
// profiles against the abyss shadows of the same characters, and the
// pictures with their manifest rows.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "tests/enemies/shadows_heaven/heaven_scene.h"

using namespace heaven_test;

TEST(HeavenIds, TheFactoryServesExactlyTheIdsOfTheFamily) {
    const std::vector<int> ids = HeavenIds();
    EXPECT_EQ(ids.size(), 58u);
    CheckServedIds({CreateHeavenShadowEnemy, ids, 2100, 2299, 0, false, {CreateAbyssShadowEnemy}, {}});
    // The game's factory builds nothing in the gaps.
    for (int id : {2200, 2257, 2269, 2272, 2299}) EXPECT_EQ(CreateEnemy(nullptr, 13, id, 1), nullptr) << "enemy " << id;
    for (int id : {2201, 2256, 2270, 2271}) {
        CUnit* u = CreateEnemy(nullptr, 13, id, 1);
        ASSERT_NE(u, nullptr) << "enemy " << id;
        DeleteUnit(u);
    }
}

// Everything a unit must hold, for every id and every variant its callers
// pass, and for larger ones.
TEST(HeavenConstruction, EveryIdBuildsASaneUnit) {
    EnemyScene s;
    s.dungeon->EnemyLv = 230;
    UnitRules rules;
    rules.ids = HeavenIds();
    rules.variants = {0, 1, 2, 3};
    rules.slotOf = [](int, int variant) { return 12 + variant; };
    rules.isBoss = 1;
    rules.hasStatistics = [](int, int variant) { return variant != 0; };
    rules.minLevel = 230;
    rules.maxRaces = UNIT_RACE_COUNT;  // the 33rd character's shadow has five
    rules.more = [](const CUnit& u, int id, int variant) {
        const bool companion = id % 100 >= 70;
        EXPECT_LT(std::strlen(u.name), 34u);
        if (variant != 0) {
            EXPECT_GT(u.stats[STAT_ATK], 0);
            EXPECT_GT(u.stats[STAT_SPD], 0);
            EXPECT_EQ(u.exp > 0, !companion);
            EXPECT_EQ(u.money > 0, !companion);
        }
        EXPECT_EQ(u.raceFlags[RACE_DIVINE], 1);
        EXPECT_EQ(DropCount(u), 0);
    };
    CheckUnits(s, rules);
}

TEST(HeavenConstruction, TheFirstShadowHasItsTableValues) {
    EnemyScene s;
    CUnit* u = s.Spawn(13, 2201, 1);
    EXPECT_EQ(u->level, 1312);
    EXPECT_EQ(u->stats[STAT_MAX_HP], 204844000);
    EXPECT_EQ(u->hp, 204844000);
    EXPECT_EQ(u->stats[STAT_ATK], 2700000);
    EXPECT_EQ(u->stats[STAT_DEF], 2188000);
    EXPECT_EQ(u->stats[STAT_MAG], 2700000);
    EXPECT_EQ(u->stats[STAT_MND], 4366000);
    EXPECT_EQ(u->stats[STAT_SPD], 26600);
    EXPECT_EQ(u->stats[STAT_EVA], 8);
    EXPECT_EQ(u->stats[STAT_ACC], 132);
    EXPECT_EQ(u->exp, 8388000);
    EXPECT_EQ(u->money, 144000);
    EXPECT_EQ(u->raceFlags[RACE_HUMAN], 1);
    EXPECT_EQ(u->raceFlags[RACE_GHOST], 0);
    CUnit* last = s.Spawn(14, 2252, 1);
    EXPECT_EQ(last->stats[STAT_MAX_HP], 588059999);
    CUnit* raceless = s.Spawn(15, 2246, 1);
    int races = 0;
    for (int32_t f : raceless->raceFlags) races += f;
    EXPECT_EQ(races, 1);  // the divine race only
}

// A killed heaven shadow pays six times its EXP and money; the companions
// pay nothing.
TEST(HeavenConstruction, KillingPaysSixTimesTheRewards) {
    struct Case {
        int id;
        int64_t exp, money;
    };
    const Case cases[] = {{2201, 50328000, 864000}, {2270, 0, 0}, {2271, 0, 0}};
    for (const Case& c : cases) {
        EnemyScene s;
        s.FrontRow({0});
        CUnit* u = s.Spawn(13, c.id, 1);
        s.Spawn(14, 2202, 1);  // keeps the battle going
        s.battle->expPool = 0;
        s.battle->moneyPool = 0;
        u->hp = 0;
        s.battle->justDied[13] = 1;
        s.battle->UpdateAfterAction();
        EXPECT_EQ(s.battle->units[13], nullptr) << "enemy " << c.id;
        EXPECT_EQ(s.battle->expPool, c.exp) << "enemy " << c.id;
        EXPECT_EQ(s.battle->moneyPool, c.money) << "enemy " << c.id;
    }
}

TEST(HeavenConstruction, LargerVariantsBuildTheVariant1Unit) {
    EnemyScene s;
    for (int id : HeavenIds()) {
        SCOPED_TRACE(testing::Message() << "enemy " << id);
        CUnit* one = s.Spawn(12, id, 1);
        for (int variant : {2, 3, 10, 11}) {
            CUnit* other = s.Spawn(13, id, variant);
            ASSERT_TRUE(one != nullptr && other != nullptr);
            ExpectSameData(*one, *other);
        }
    }
}

// A heaven shadow shares its affinities, resistances, EVA and ACC with the
// abyss shadow of the same character (and each companion with its
// counterpart); the stored zeros stay zeros.
TEST(HeavenConstruction, ProfilesMatchTheAbyssShadowsOfTheSameCharacters) {
    EnemyScene s;
    for (int id : HeavenIds()) {
        SCOPED_TRACE(testing::Message() << "enemy " << id);
        CUnit* h = s.Spawn(12, id, 1);
        CUnit* a = s.Spawn(13, id - 100, 1);
        for (int k = STAT_AFFINITY; k < UNIT_STAT_COUNT; k++) EXPECT_EQ(h->stats[k], a->stats[k]) << "stat " << k;
        EXPECT_EQ(h->stats[STAT_EVA], a->stats[STAT_EVA]);
        EXPECT_EQ(h->stats[STAT_ACC], a->stats[STAT_ACC]);
        if (id <= 2222) {
            EXPECT_EQ(h->stats[31], 0);
            EXPECT_EQ(h->stats[32], 0);
        }
    }
    // What stays a heaven shadow's own: its shadow (the 55th character's is
    // larger in heaven) and its races.
    EXPECT_EQ(s.Spawn(12, 2255, 1)->shadowScale, 66);
    EXPECT_EQ(s.Spawn(13, 2155, 1)->shadowScale, 22);
    EXPECT_EQ(s.Spawn(12, 2206, 1)->raceFlags[RACE_GHOST] + s.Spawn(13, 2206, 1)->raceFlags[RACE_DIVINE], 2);
}

TEST(HeavenPictures, FoldersAndSharedFiles) {
    for (int id : HeavenIds()) {
        const bool img4 = id == 2253 || id >= 2270;
        EXPECT_EQ(ShadowPicture(id).rfind(img4 ? "img4/Enemy/0C" : "img3/Enemy/0C", 0), 0u) << ShadowPicture(id);
    }
    EXPECT_EQ(ShadowPicture(2256).rfind("img3/Enemy/0C56_", 0), 0u);
    // The companions show the pictures of the abyss companions.
    EXPECT_EQ(ShadowPicture(2270), ShadowPicture(2170));
    EXPECT_EQ(ShadowPicture(2271), ShadowPicture(2171));
    // The file names carry the display names.
    EnemyScene s;
    for (int id : {2201, 2253}) {
        CUnit* u = s.Spawn(13, id, 0);
        const std::string path = ShadowPicture(id);
        EXPECT_EQ(path.substr(16, path.size() - 16 - 4), u->name) << "enemy " << id;
    }
}

// The paths as the constructors build them, compared with the manifest
// rows; and one name per class over both families.
TEST(HeavenPictures, EveryPicturePathHasAManifestRow) {
    std::vector<LoadedPicture> loaded;
    for (int id : HeavenIds()) loaded.push_back({"enemy " + std::to_string(id), ShadowPicture(id)});
    CheckManifestRows(loaded);
    std::vector<int> ids = AbyssIds();
    for (int id : HeavenIds()) ids.push_back(id);
    std::set<std::string> names;
    for (int id : ids) {
        CUnit* u = RowsOf(id).Create(nullptr, 12, id, 0);
        EXPECT_TRUE(names.insert(u->name).second) << "enemy " << id << ": one name per class";
        DeleteUnit(u);
    }
}
