// Building the boss enemies: the ids the factory serves, every id in the
// variants its callers ask for, the data a variant selects, pictures and
// their manifest rows.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "tests/enemies/bosses01_06/boss_scene.h"

using namespace bosses_test;

namespace {

const enemy_kit::EnemySet& Rows() { return bosses::BossSet::Rows(); }

std::string PictureOf(int id) { return enemy_test::PictureOf(Rows(), id); }

bool HasStatisticsSet(int id, int variant) { return variant == 0 || variant == 1 || (id == 8100 && variant == 2); }

}  // namespace

TEST(BossIds, TheFactoryServesExactlyTheIdsOfTheSet) {
    const std::vector<int> ids = BossIds();
    EXPECT_EQ(ids.size(), 41u);
    CheckServedIds({CreateBossEnemy, ids, 8001, 9499, 0, false, {CreateFloor01To19Enemy, CreateShadowEnemy}, {}});
}

// Everything a unit of the set must hold, for every id and every variant
// its callers pass (and 2, which no caller but the one of 8100 passes).
TEST(BossConstruction, EveryIdBuildsASaneUnit) {
    EnemyScene s;
    UnitRules rules;
    rules.ids = BossIds();
    rules.variants = {0, 1, 2};
    rules.isBoss = 1;
    rules.hasStatistics = HasStatisticsSet;
    rules.minLevel = 4;
    rules.voidAffinity100 = true;
    rules.more = [](const CUnit& u, int id, int variant) {
        if (HasStatisticsSet(id, variant)) { EXPECT_GT(u.stats[STAT_SPD], 0); }
        const bool refight = id >= 9301;
        EXPECT_EQ(DropCount(u) == 0, refight);
    };
    CheckUnits(s, rules);
    rules.ids = {8100};
    rules.variants = {3};
    CheckUnits(s, rules);
}

TEST(BossConstruction, Variant0IsVariant1WithoutThePicture) {
    EnemyScene s;
    CheckVariant0HoldsVariant1(s, BossIds());
}

// Without a battle the constructor builds the same unit: it reads nothing of it.
TEST(BossConstruction, TheConstructorDoesNotNeedTheBattle) {
    EnemyScene s;
    CheckBuiltWithoutBattle(s, CreateBossEnemy, BossIds(), {0});
}

TEST(BossConstruction, NamesAreTheClassesOwnButForTheWeakerForestElder) {
    EnemyScene s;
    std::set<std::string> names;
    for (int id : BossIds()) {
        if (id == 9037) continue;
        CUnit* u = s.Spawn(13, id, 0);
        EXPECT_TRUE(names.insert(u->name).second) << "enemy " << id;
    }
    CUnit* strong = s.Spawn(12, 9030, 1);
    CUnit* weak = s.Spawn(13, 9037, 1);
    EXPECT_STREQ(strong->name, weak->name);
    EXPECT_EQ(PictureOf(9030), PictureOf(9037));
    EXPECT_EQ(strong->level, 32);
    EXPECT_EQ(weak->level, 14);
    for (int k = STAT_AFFINITY; k < UNIT_STAT_COUNT; k++) EXPECT_EQ(strong->stats[k], weak->stats[k]) << k;
}

// The one class whose statistics and ailment resistances change with the variant.
TEST(BossConstruction, TheFireSentinelHasASecondSet) {
    EnemyScene s;
    struct Case {
        int variant;
        int level;
        int64_t maxHp, def, mnd, mag, spd, exp, money;
        int64_t paralysis, poison;
    };
    const Case cases[] = {
        {0, 40, 36000, 3200, 3200, 2340, 100, 2400, 796, 0, 100},
        {1, 40, 36000, 3200, 3200, 2340, 100, 2400, 796, 0, 100},
        {2, 40, 44000, 5400, 5400, 3200, 160, 3780, 944, 33, 100},
        {3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "variant " << c.variant);
        CUnit* u = s.Spawn(13, 8100, c.variant);
        EXPECT_EQ(u->level, c.level);
        EXPECT_EQ(u->stats[STAT_MAX_HP], c.maxHp);
        EXPECT_EQ(u->hp, c.maxHp);
        EXPECT_EQ(u->stats[STAT_DEF], c.def);
        EXPECT_EQ(u->stats[STAT_MND], c.mnd);
        EXPECT_EQ(u->stats[STAT_MAG], c.mag);
        EXPECT_EQ(u->stats[STAT_SPD], c.spd);
        EXPECT_EQ(u->exp, c.exp);
        EXPECT_EQ(u->money, c.money);
        EXPECT_EQ(u->stats[STAT_AILMENT_RESIST + 1], c.paralysis);
        EXPECT_EQ(u->stats[STAT_AILMENT_RESIST + 0], c.poison);
        // Affinities, debuff resistances, race and drops whatever the variant.
        EXPECT_EQ(u->stats[STAT_AFFINITY + (int)ELEMENT_FIRE], 500);
        EXPECT_EQ(u->stats[STAT_AFFINITY + (int)ELEMENT_COLD], 50);
        EXPECT_EQ(u->stats[STAT_DEBUFF_RESIST + 4], 100);
        EXPECT_EQ(u->stats[STAT_DEBUFF_RESIST + 6], 50);
        EXPECT_EQ(u->raceFlags[RACE_INORGANIC], 1);
        EXPECT_EQ(DropCount(*u), 3);
    }
}

TEST(BossConstruction, TablesLandOnTheirFields) {
    EnemyScene s;
    CUnit* u = s.Spawn(13, 9001, 1);
    const int64_t affinity[ELEMENT_COUNT] = {60, 100, 100, 200, 100, 100, 100, 60, 100};
    for (int e = 0; e < ELEMENT_COUNT; e++) EXPECT_EQ(u->stats[STAT_AFFINITY + e], affinity[e]) << e;
    const int64_t resist[14] = {10, 33, 60, 33, 0, 40, 50, 10, 10, 10, 10, 10, 10, 10};
    for (int k = 0; k < 14; k++) EXPECT_EQ(u->stats[STAT_AILMENT_RESIST + k], resist[k]) << 19 + k;
    const int64_t stats[] = {1680, 0, 0, 144, 80, 0, 120, 110, 10, 128};
    for (int k = 0; k <= STAT_ACC; k++) EXPECT_EQ(u->stats[k], stats[k]) << k;
    EXPECT_EQ(u->level, 4);
    EXPECT_EQ(u->exp, 80);
    EXPECT_EQ(u->money, 120);
    EXPECT_EQ(u->shadowScale, 50);
    const DropEntry drops[] = {{513, 2500}, {563, 10000}, {506, 10000}, {253, 2500}};
    for (int i = 0; i < 4; i++) {
        EXPECT_EQ(u->dropList[i].itemId, drops[i].itemId);
        EXPECT_EQ(u->dropList[i].rate, drops[i].rate);
    }
    EXPECT_EQ(u->raceFlags[RACE_MONSTER] + u->raceFlags[RACE_BEAST] + u->raceFlags[RACE_ONI], 3);
    // The roaming enemy that flees leaves its first three drops as keepsakes.
    CUnit* guest = s.Spawn(13, 9061, 1);
    for (int i = 0; i < 3; i++) EXPECT_EQ(guest->dropList[i].itemId, 803 + i);
    CUnit* shell = s.Spawn(13, 9060, 1);
    EXPECT_EQ(shell->stats[STAT_DEF], 3600);
    EXPECT_EQ(shell->stats[STAT_MND], 3600);
    // The trio of floor 18 shares one reward, carried by its leader.
    EXPECT_EQ(s.Spawn(13, 9310, 1)->exp, 188888);
    EXPECT_EQ(s.Spawn(15, 9311, 1)->exp + s.Spawn(16, 9312, 1)->money, 0);
}

TEST(BossPictures, EachIdLoadsTheFileOfItsTable) {
    struct Case {
        int id;
        const char* prefix;  // archive and floor prefix
        int sameAs;          // the enemy whose display name forms the file, 0: its own
    };
    const Case cases[] = {
        {8001, "img1/Enemy/02_", 0}, {8060, "img1/Enemy/06_", 0}, {8090, "img1/Enemy/07_", 0},
        {8150, "img1/Enemy/13_", 0}, {9003, "img2/Enemy/02_", 0},
        {9004, "img1/Enemy/02_", 0}, {9061, "img1/Enemy/06_", 0}, {9301, "img1/Enemy/01_", 9001},
        {9302, "img1/Enemy/03_", 9032}, {9303, "img1/Enemy/04_", 9040}, {9304, "img1/Enemy/05_", 9050},
        {9305, "img1/Enemy/06_", 9060}, {9306, "img1/Enemy/07_", 0}, {9307, "img1/Enemy/14_", 0},
        {9308, "img1/Enemy/15_", 0}, {9309, "img1/Enemy/16_", 0}, {9310, "img1/Enemy/18_", 0},
        {9311, "img1/Enemy/18_", 0}, {9312, "img1/Enemy/18_", 0}, {9313, "img1/Enemy/20_", 0},
        {9314, "img1/Enemy/20_", 0},
    };
    EnemyScene s;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "enemy " << c.id);
        const std::string path = PictureOf(c.id);
        EXPECT_EQ(path.rfind(c.prefix, 0), 0u) << path;
        const std::string own = s.Spawn(13, c.id, 0)->name;
        const bool refight = c.id >= 9301;
        // A re-fight shows the repeated boss's file, never one of its own name.
        EXPECT_EQ(path.find(own) == std::string::npos, refight) << path;
        if (c.sameAs != 0) {
            EXPECT_EQ(path, PictureOf(c.sameAs));
        }
    }
    // Two roaming enemies' files differ from their display names in the last character.
    for (int id : {8101, 8170}) {
        const std::string name = s.Spawn(13, id, 0)->name;
        const std::string path = PictureOf(id);
        EXPECT_EQ(path.find(name), std::string::npos) << id;
        EXPECT_NE(path.find(name.substr(0, name.size() - 2)), std::string::npos) << id;
    }
}

// The paths as the constructors build them, compared with the manifest rows.
TEST(BossPictures, EveryPicturePathHasAManifestRow) {
    std::vector<LoadedPicture> loaded;
    for (int id : BossIds()) loaded.push_back({"enemy " + std::to_string(id), PictureOf(id)});
    CheckManifestRows(loaded);
}

TEST(EnemyKitRows, AffinitiesAreWrittenAsListedEvenWhereOneIsZero) {
    struct Case {
        enemy_kit::AffinityList list;
        int expected[ELEMENT_COUNT];
    };
    const Case cases[] = {
        {enemy_kit::AffinityList{{ELEMENT_FIRE, 0}, {ELEMENT_COLD, 50}},
         {0, 50, 100, 100, 100, 100, 100, 100, 100}},
        {enemy_kit::Affinities(100, 0, 200, 100, 100, 100, 100, 0, 300), {100, 0, 200, 100, 100, 100, 100, 0, 300}},
        {enemy_kit::AffinityList{}, {100, 100, 100, 100, 100, 100, 100, 100, 100}},
    };
    for (const Case& c : cases) {
        CUnit u;
        for (int e = 0; e < ELEMENT_COUNT; e++) u.stats[STAT_AFFINITY + e] = 7;
        enemy_kit::WriteAffinities(u, c.list);
        for (int e = 0; e < ELEMENT_COUNT; e++) EXPECT_EQ(u.stats[STAT_AFFINITY + e], c.expected[e]) << e;
    }
}
