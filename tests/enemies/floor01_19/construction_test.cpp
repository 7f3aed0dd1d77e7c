// Building the floor enemies: every id of the set in the variants it is
// asked for, the statistics set each variant selects, drops and pictures.
#include <gtest/gtest.h>

#include <cstring>

#include "tests/enemies/floor01_19/floor_enemies.h"
#include "tests/support/enemies/enemy_checks.h"

using enemy_test::DropCount;
using floor01_19_test::EnemyScene;
using floor01_19_test::FloorEnemyIds;

// Builds the floor enemies of the first set and compares the finished units with values written
// out here. One test covers which ids the factory serves; the others spawn units into enemy slots
// of a scene and read their fields. The id and the variant decide the result: level, HP and
// rewards may change with the variant, while names, affinities and races belong to the enemy.
// Spawning into an occupied slot replaces its unit, so a test that compares two units at once
// needs two slots.
TEST(FloorEnemyIds, TheSetServesAllOfItsIds) {
    std::vector<int> ids = FloorEnemyIds();
    // The span from 101 to 299 holds 199 numbers, so 85 of them have no class, 116, 139 and 209
    // among them. The first and last id alone would not notice an enemy dropped from the middle.
    EXPECT_EQ(ids.size(), 114u);
    EXPECT_EQ(ids.front(), 101);
    EXPECT_EQ(ids.back(), 299);
    enemy_test::CheckServedIds({CreateFloor01To19Enemy, ids, 100, 299, 1, true,
                                {CreateFloor20To50Enemy, CreateBossEnemy}, {99, 300, 2001, 3001, 8001}});
}

// Everything a unit of the set must hold, whatever the class and the variant.
TEST(FloorEnemyConstruction, EveryIdBuildsASaneUnitInVariants0To2) {
    EnemyScene s;
    enemy_test::UnitRules rules;
    rules.ids = FloorEnemyIds();
    rules.variants = {0, 1, 2};
    rules.slotOf = [](int, int) { return 14; };
    rules.maxAffinity = 1000;
    rules.voidAffinity100 = true;
    rules.maxResistance = 550;
    rules.more = [](const CUnit& u, int, int) {
        // Walks the statistics by index, so it relies on STAT_ATK to STAT_EVA being one unbroken
        // stretch of the enum. Zero is allowed.
        for (int k = STAT_ATK; k <= STAT_EVA; k++) EXPECT_GE(u.stats[k], 0) << "stat " << k;
        // Drops first, free entries after them.
        const int n = DropCount(u);
        // The lower limit of one holds because only variants 0 to 2 are built here: enemy 103 in
        // variant 10 has an empty list.
        EXPECT_GE(n, 1);
        EXPECT_LE(n, 5);
        // With n = 2, entries 0 and 1 need an item and a rate above zero, and the rest must be
        // zero in both fields. A hole in the list or a leftover rate fails.
        for (int i = 0; i < UNIT_DROP_COUNT; i++) {
            if (i < n) {
                EXPECT_GT(u.dropList[i].itemId, 0);
                EXPECT_GT(u.dropList[i].rate, 0);
            } else {
                EXPECT_EQ(u.dropList[i].itemId, 0);
                EXPECT_EQ(u.dropList[i].rate, 0);
            }
        }
        EXPECT_GE(u.shadowScale, 0);
        EXPECT_LE(u.shadowScale, 100);
        EXPECT_GE(u.exp, 0);
        EXPECT_GE(u.money, 0);
    };
    enemy_test::CheckUnits(s, rules);
}

// Compares each name with all the earlier ones, so a class copied from another without a new name
// is reported with its id.
TEST(FloorEnemyConstruction, NamesAreTheClassesOwn) {
    EnemyScene s;
    std::vector<std::string> names;
    for (int id : FloorEnemyIds()) {
        CUnit* u = s.Spawn(12, id, 0);
        ASSERT_NE(u, nullptr);
        // Copied into a string because the next pass spawns into slot 12 again and replaces the
        // unit that holds the name.
        std::string name = u->name;
        for (const std::string& other : names) EXPECT_NE(name, other) << "enemy " << id;
        names.push_back(name);
    }
}

// The set a variant selects: first matching test in row order, with tests
// "up to", "equal to" and "from".
TEST(FloorEnemyConstruction, TheVariantSelectsItsStatisticsSet) {
    struct Case {
        int id;
        int variant;
        int level;
        int64_t maxHp;
    };
    // Enemy 240 has a set of its own for 2, 3, 10 and 11, and variant 0 shares that of variant 1.
    // Enemy 150 shows a "from" test: 1 gives level 19, while 2, 3 and 11 all give level 200. Enemy
    // 267 gives the same set for 0 and 10.
    const Case cases[] = {
        {240, 0, 54, 400},      {240, 1, 54, 400},       {240, 2, 61, 540},     {240, 3, 66, 700},
        {240, 10, 146, 13200},  {240, 11, 330, 248000},  {101, -3, 1, 88},      {101, 2, 6, 256},
        {150, 1, 19, 399},      {150, 2, 200, 154400},   {150, 3, 200, 154400}, {150, 11, 200, 154400},
        {161, 10, 199, 281677}, {232, 2, 60, 6680},      {232, 3, 153, 52000},  {232, 10, 153, 52000},
        {272, 1, 69, 16550},    {272, 2, 74, 19550},     {272, 3, 146, 64000},  {272, 10, 146, 64000},
        {271, 2, 174, 166999},  {271, 11, 174, 166999},  {244, 10, 134, 62600}, {244, 11, 305, 1662600},
        {267, 0, 148, 96600},   {267, 10, 148, 96600},   {295, 2, 209, 172000}, {113, 10, 147, 37777},
        {113, 11, 204, 99999},  {220, 11, 199, 214000},  {184, 0, 124, 37500},  {191, 10, 124, 43999},
        {141, 3, 196, 1019999}, {103, 10, 106, 80000},   {260, 3, 160, 201200}, {262, 3, 299, 774400},
    };
    EnemyScene s;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "enemy " << c.id << " variant " << c.variant);
        CUnit* u = s.Spawn(12, c.id, c.variant);
        ASSERT_NE(u, nullptr);
        EXPECT_EQ(u->level, c.level);
        EXPECT_EQ(u->stats[STAT_MAX_HP], c.maxHp);
        EXPECT_EQ(u->hp, c.maxHp);
        // Variant 0 builds a unit with its statistics but without a picture; any other variant
        // must have loaded one.
        if (c.variant == 0) { EXPECT_EQ(u->picture, 0); }
        else EXPECT_GT(u->picture, 0);
    }
}

// No caller asks for a variant without a set; such a unit still gets a
// level and HP the battle can work with (those of the normal set).
TEST(FloorEnemyConstruction, AVariantWithoutASetTakesTheNormalOne) {
    EnemyScene s;
    // Takes values between and beyond the variants in use, so the fallback is not tied to one
    // number: 2, 7, 10 and 99 all end at level 24 with 1440 HP.
    for (const int variant : {2, 7, 10, 99}) {
        CUnit* u = s.Spawn(12, 145, variant);
        ASSERT_NE(u, nullptr);
        EXPECT_EQ(u->level, 24);
        EXPECT_EQ(u->stats[STAT_MAX_HP], 1440);
        EXPECT_EQ(u->exp, 280);
        EXPECT_GT(u->picture, 0);
    }
}

TEST(FloorEnemyConstruction, FixedDataIsTheSameForEveryVariant) {
    EnemyScene s;
    for (int id : FloorEnemyIds()) {
        // Variants 1 and 2 are the pair compared. Variant 10 would not do for every id, since
        // enemy 103 loses its drops there.
        CUnit* a = s.Spawn(12, id, 1);
        CUnit* b = s.Spawn(13, id, 2);
        ASSERT_TRUE(a != nullptr && b != nullptr);
        SCOPED_TRACE(testing::Message() << "enemy " << id);
        // Everything from STAT_AFFINITY to the end of the array counts as fixed data. A statistic
        // that varies with the variant has to stand before STAT_AFFINITY in the enum, or this loop
        // fails.
        for (int k = STAT_AFFINITY; k < UNIT_STAT_COUNT; k++) EXPECT_EQ(a->stats[k], b->stats[k]) << "stat " << k;
        EXPECT_EQ(std::memcmp(a->raceFlags, b->raceFlags, sizeof(a->raceFlags)), 0);
        EXPECT_EQ(std::memcmp(a->dropList, b->dropList, sizeof(a->dropList)), 0);
        EXPECT_EQ(a->shadowScale, b->shadowScale);
        EXPECT_STREQ(a->name, b->name);
    }
}

TEST(FloorEnemyConstruction, TheSummonedCopyOf103DropsAndPaysNothing) {
    EnemyScene s;
    CUnit* normal = s.Spawn(12, 103, 1);
    ASSERT_NE(normal, nullptr);
    // Stops the test on a wrong count, before the two entries are read one by one.
    ASSERT_EQ(DropCount(*normal), 2);
    EXPECT_EQ(normal->dropList[0].itemId, 222);
    EXPECT_EQ(normal->dropList[0].rate, 100);
    EXPECT_EQ(normal->dropList[1].itemId, 563);
    EXPECT_EQ(normal->dropList[1].rate, 300);
    CUnit* summoned = s.Spawn(13, 103, 10);
    ASSERT_NE(summoned, nullptr);
    EXPECT_EQ(DropCount(*summoned), 0);
    EXPECT_EQ(summoned->exp, 0);
    EXPECT_EQ(summoned->money, 0);
    EXPECT_GT(summoned->picture, 0);
}

TEST(FloorEnemyConstruction, AffinitiesAndResistancesLandOnTheirStatistics) {
    EnemyScene s;
    CUnit* u = s.Spawn(12, 105, 1);
    ASSERT_NE(u, nullptr);
    const int64_t affinities[ELEMENT_COUNT] = {80, 60, 60, 100, 100, 100, 100, 100, 100};
    for (int e = 0; e < ELEMENT_COUNT; e++) EXPECT_EQ(u->stats[STAT_AFFINITY + e], affinities[e]) << e;
    const int64_t resist[14] = {60, 30, 0, 10, 0, 100, 0, 0, 0, 0, 0, 100, 100, 100};
    // The addition binds tighter than the stream operator, so a failure at k = 5 prints 24, the
    // index of the statistic and not that of the table column.
    for (int k = 0; k < 14; k++) EXPECT_EQ(u->stats[STAT_AILMENT_RESIST + k], resist[k]) << 19 + k;
    EXPECT_EQ(u->raceFlags[RACE_FLYER], 1);
    EXPECT_EQ(u->raceFlags[RACE_INSECT], 1);
}

// Defence and mind stay at 1 in all three variants, although HP grows from 37777 in variant 10 to
// 99999 in variant 11.
TEST(FloorEnemyConstruction, ShadowlessEnemyKeepsItsFlatDefences) {
    EnemyScene s;
    for (int variant : {1, 10, 11}) {
        CUnit* u = s.Spawn(12, 113, variant);
        ASSERT_NE(u, nullptr);
        EXPECT_EQ(u->shadowScale, 0);
        EXPECT_EQ(u->stats[STAT_DEF], 1);
        EXPECT_EQ(u->stats[STAT_MND], 1);
    }
}

TEST(FloorEnemyConstruction, RespawningASlotReplacesTheUnit) {
    EnemyScene s;
    ASSERT_NE(s.Spawn(12, 101, 1), nullptr);
    CUnit* u = s.Spawn(12, 299, 1);
    ASSERT_NE(u, nullptr);
    EXPECT_EQ(u->id, 299);
    // Ids of the block without a class leave the slot empty.
    EXPECT_EQ(s.Spawn(12, 116, 1), nullptr);
    // Slot 13 was not filled before in this test, whereas slot 12 above held enemy 299, so a null
    // there also shows that the old unit was taken out.
    EXPECT_EQ(s.Spawn(13, 209, 1), nullptr);
    // Calls the factory directly, so the null comes from the factory itself and not from the way
    // the battle fills a slot.
    EXPECT_EQ(CreateFloor01To19Enemy(s.battle.get(), 12, 139, 1), nullptr);
}
