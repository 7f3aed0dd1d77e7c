// Building the floor enemies of floors 20-30 and 40-50: the ids the factory
// serves, every id in every variant, the statistics set a variant selects,
// the tables on their fields, pictures and their manifest rows.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "tests/enemies/floor20_50/upper_scene.h"

using namespace upper_test;

namespace construction_cases {
namespace {

// Checks the units built for floors 20-30 and 40-50 against expected rows written out here, and
// their picture paths against the set's own table. Unit tests spawn an id in a variant and read
// the fields; picture tests take the path from the rows and need a unit only for its display name.
// A variant without a statistics set leaves level and HP at zero here, where the set of floors
// 1-19 falls back to the normal one, so checks on statistics must first ask whether the variant
// has any.
const enemy_kit::EnemySet& Rows() { return upper_floors::UpperFloorSet::Rows(); }

// Hides the helper's row argument, so the picture tests need only an id. No scene or variant is
// involved, which lets a path be looked up without spawning the enemy.
std::string PictureOf(int id) { return enemy_test::PictureOf(Rows(), id); }

}  // namespace
}  // namespace construction_cases

using namespace construction_cases;

TEST(UpperFloorIds, TheFactoryServesExactlyTheIdsOfTheSet) {
    const std::vector<int> ids = UpperIds();
    // Ends the test on a wrong count, so front and back are not called on an empty list.
    ASSERT_EQ(ids.size(), 125u);
    EXPECT_EQ(ids.front(), 300);
    EXPECT_EQ(ids.back(), 617);
    // The set builds no id of another set, and the other sets none of these.
    CheckServedIds({CreateFloor20To50Enemy, ids, 300, 699, 1, true, {CreateFloor01To19Enemy, CreateBossEnemy},
                    {101, 299, 2001, 3001, 8001, 9001, 9999}});
}

// Everything a unit of the set must hold, for every id and every variant the
// battle knows; a variant without a statistics set writes none.
TEST(UpperFloorConstruction, EveryIdBuildsASaneUnitInEveryVariant) {
    EnemyScene s;
    UnitRules rules;
    rules.ids = UpperIds();
    rules.variants = {0, 1, 2, 3, 4, 5, 10, 11};
    rules.slotOf = [](int, int) { return 14; };
    // Variants 0 and 1 count as having statistics for every id; from 2 on, HasSecondSet decides
    // for the id and variant together. Enemy 310 passes for variant 2, while enemy 510 in variant
    // 3 has none and is left out of the statistics checks.
    rules.hasStatistics = [](int id, int variant) { return variant <= 1 || HasSecondSet(id, variant); };
    // Enemy 300 sits exactly on this limit with level 85, so a weaker enemy added to the set needs
    // a lower one.
    rules.minLevel = 85;
    rules.minAffinity = 25;
    rules.maxAffinity = 1000;
    rules.maxResistance = 1000;
    // Captures rules by reference to reach hasStatistics, though the lambda is itself stored in
    // rules. This works because rules lives until the end of the test, after CheckUnits has
    // returned; a lambda kept longer would hold a dangling reference.
    rules.more = [&rules](const CUnit& u, int id, int variant) {
        // Without this condition the checks above zero would fail for each variant that writes no
        // statistics.
        if (rules.hasStatistics(id, variant)) {
            EXPECT_GT(u.stats[STAT_SPD], 0);
            EXPECT_GE(u.stats[STAT_ACC], 64);
            EXPECT_GT(u.exp, 0);
            EXPECT_GT(u.money, 0);
        }
        // There is no lower limit, since an enemy may drop nothing, as 357 does. The loop then
        // starts at 0 and expects every entry to be empty.
        const int n = DropCount(u);
        EXPECT_LE(n, 4);
        for (int i = n; i < UNIT_DROP_COUNT; i++) EXPECT_EQ(u.dropList[i].itemId, 0);
        EXPECT_GE(u.shadowScale, 0);
        // The limit is higher than the 100 of floors 1-19 because enemy 563 has a scale of 150.
        EXPECT_LE(u.shadowScale, 150);
    };
    CheckUnits(s, rules);
}

TEST(UpperFloorConstruction, Variant0IsVariant1WithoutThePicture) {
    EnemyScene s;
    CheckVariant0HoldsVariant1(s, UpperIds());
}

// Without a battle the constructor builds the same unit: it reads nothing of it.
TEST(UpperFloorConstruction, TheConstructorDoesNotNeedTheBattle) {
    // The whole-battle tests depend on this: they build a probe with a null battle to read its HP,
    // defences and speed before any fight starts. A constructor that began to use its battle
    // pointer would break them as well.
    EnemyScene s;
    CheckBuiltWithoutBattle(s, CreateFloor20To50Enemy, UpperIds(), {0});
}

TEST(UpperFloorConstruction, NamesAreTheClassesOwn) {
    EnemyScene s;
    std::set<std::string> names;
    for (int id : UpperIds()) {
        CUnit* u = s.Spawn(13, id, 0);
        // insert reports false in second when the name is already in the set, so the message names
        // the later of the two enemies. The set keeps its own copy of the text, which outlasts the
        // unit in the reused slot.
        EXPECT_TRUE(names.insert(u->name).second) << "enemy " << id;
    }
}

// The set a variant selects, with the statistics of the tables' rows.
TEST(UpperFloorConstruction, TheVariantSelectsItsStatisticsSet) {
    struct Case {
        int id;
        int variant;
        int level;
        int64_t maxHp, atk, mag, spd, exp, money;
    };
    // Enemy 550 gives one set for variants 3 and 11, level 220 with 256000 HP, against level 206
    // for variant 1. Enemy 572 fights with the same statistics in 1 and 2, but its experience
    // rises from 126655 to 1420000 and its money from 29988 to 208544, so the rewards need columns
    // of their own.
    const Case cases[] = {
        {300, 1, 85, 92000, 7820, 10, 258, 12480, 2240},
        {306, 1, 90, 65000, 114514, 12800, 360, 15000, 2500},
        {310, 1, 206, 64000, 62400, 12800, 612, 19955, 5400},
        {310, 2, 240, 50000, 90000, 12800, 742, 26600, 7660},
        {315, 2, 238, 912550, 51200, 51200, 600, 34488, 6588},
        {332, 2, 320, 803880, 89880, 352000, 1132, 90122, 15655},
        {334, 1, 299, 2059554, 166600, 34240, 6500, 122500, 30333},
        {357, 1, 377, 398888, 92400, 1280, 2800, 500000, 250000},
        {404, 1, 800, 9999, 309999, 309999, 99999, 5560000, 1560000},
        {514, 2, 408, 2599999, 180000, 180000, 1322, 256665, 49330},
        {550, 1, 206, 192000, 10000, 42000, 1460, 20990, 3500},
        {550, 3, 220, 256000, 12000, 58000, 1440, 24990, 4400},
        {550, 11, 220, 256000, 12000, 58000, 1440, 24990, 4400},
        {556, 10, 412, 3447760, 162440, 128, 2000, 239399, 33999},
        {553, 2, 242, 505750, 36600, 54000, 4800, 32999, 9028},
        {562, 2, 400, 3368000, 144000, 144000, 1600, 207996, 42088},
        {572, 1, 292, 1928800, 288000, 144000, 798, 126655, 29988},
        {572, 2, 292, 1928800, 288000, 144000, 798, 1420000, 208544},
        {585, 1, 349, 2625500, 112550, 225100, 655, 156600, 31400},
        {585, 2, 390, 4125500, 162550, 325100, 655, 197600, 39766},
        {592, 2, 744, 100000, 20000, 20000, 500, 1322600, 307660},
        {617, 1, 1100, 4877000, 1188000, 1188000, 8122, 2849600, 999200},
    };
    EnemyScene s;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "enemy " << c.id << " variant " << c.variant);
        CUnit* u = s.Spawn(12, c.id, c.variant);
        ASSERT_NE(u, nullptr);
        EXPECT_EQ(u->level, c.level);
        EXPECT_EQ(u->stats[STAT_MAX_HP], c.maxHp);
        // A new unit starts at full HP, so the same number is expected in both fields.
        EXPECT_EQ(u->hp, c.maxHp);
        EXPECT_EQ(u->stats[STAT_ATK], c.atk);
        EXPECT_EQ(u->stats[STAT_MAG], c.mag);
        EXPECT_EQ(u->stats[STAT_SPD], c.spd);
        EXPECT_EQ(u->exp, c.exp);
        EXPECT_EQ(u->money, c.money);
    }
    // Variant 3 of a class with only the normal set writes none, but all the
    // fixed data, the picture included.
    CUnit* u = s.Spawn(12, 510, 3);
    // Zero level and HP mark the missing set. The checks that follow show that affinities, races,
    // drops, picture and shadow do not depend on it.
    EXPECT_EQ(u->level, 0);
    EXPECT_EQ(u->hp, 0);
    EXPECT_EQ(u->stats[STAT_AFFINITY + (int)ELEMENT_DARK], 200);
    EXPECT_EQ(u->raceFlags[RACE_ONI], 1);
    EXPECT_EQ(DropCount(*u), 4);
    EXPECT_GT(u->picture, 0);
    EXPECT_EQ(u->shadowScale, 40);
}

// Each column of the three tables on its field, for classes with every
// shape of row: many races, no drops, a second picture set.
TEST(UpperFloorConstruction, TablesLandOnTheirFields) {
    struct Case {
        int id;
        int64_t def, mnd, eva, acc;
        int64_t affinity[ELEMENT_COUNT];
        int64_t resist[14];
        std::vector<int> races;
        std::vector<DropEntry> drops;
        int shadow;
    };
    // Enemy 300 reads as defence 16000, mind 8000, evasion 16, accuracy 100, then nine affinities,
    // fourteen resistances, two races, two drops (item 4 at rate 240, item 517 at rate 1000) and
    // shadow 120. The order inside the two arrays is that of the statistics enum, since the loops
    // below add the column index to its first entry.
    const Case cases[] = {
        {300, 16000, 8000, 16, 100, {60, 300, 100, 100, 100, 150, 150, 150, 100},
         {0, 70, 0, 70, 80, 0, 90, 40, 40, 40, 40, 40, 40, 40}, {RACE_BEAST, RACE_DIVINE}, {{4, 240}, {517, 1000}}, 120},
        {357, 287000, 287000, 32, 180, {100, 100, 100, 66, 66, 200, 66, 150, 100},
         {0, 200, 0, 200, 0, 0, 200, 0, 0, 0, 0, 0, 0, 0}, {RACE_INORGANIC, RACE_OTHER}, {}, 40},
        {397, 154000, 454000, 0, 150, {150, 100, 200, 100, 100, 500, 33, 50, 100},
         {0, 200, 0, 200, 0, 0, 200, 200, 200, 200, 200, 200, 0, 0},
         {RACE_BEAST, RACE_FLYER, RACE_AQUATIC, RACE_DIVINE}, {{581, 40}, {809, 640}}, 40},
        {563, 112000, 58000, 6, 112, {200, 200, 70, 100, 100, 100, 100, 100, 100},
         {0, 0, 0, 0, 0, 0, 0, 80, 80, 80, 80, 80, 80, 80}, {RACE_TREE, RACE_INORGANIC}, {{392, 100}, {594, 280}, {531, 600}}, 150},
        {615, 1650000, 1650000, 0, 94, {70, 250, 100, 100, 250, 66, 250, 50, 100},
         {100, 50, 0, 200, 0, 0, 100, 25, 25, 25, 25, 25, 0, 0},
         {RACE_HUMAN, RACE_MONSTER, RACE_AQUATIC, RACE_ONI},
         {{816, 600}, {874, 100}, {570, 320}, {542, 320}}, 60},
    };
    EnemyScene s;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "enemy " << c.id);
        CUnit* u = s.Spawn(13, c.id, 1);
        ASSERT_NE(u, nullptr);
        EXPECT_EQ(u->stats[STAT_DEF], c.def);
        EXPECT_EQ(u->stats[STAT_MND], c.mnd);
        EXPECT_EQ(u->stats[STAT_EVA], c.eva);
        EXPECT_EQ(u->stats[STAT_ACC], c.acc);
        for (int e = 0; e < ELEMENT_COUNT; e++) EXPECT_EQ(u->stats[STAT_AFFINITY + e], c.affinity[e]) << "element " << e;
        for (int k = 0; k < 14; k++) EXPECT_EQ(u->stats[STAT_AILMENT_RESIST + k], c.resist[k]) << "stat " << 19 + k;
        // Visits every race and not just the listed ones, so a flag set by mistake fails too. For
        // enemy 357 only RACE_INORGANIC and RACE_OTHER may be 1.
        for (int race = 0; race < UNIT_RACE_COUNT; race++) {
            const bool has = std::find(c.races.begin(), c.races.end(), race) != c.races.end();
            EXPECT_EQ(u->raceFlags[race], has ? 1 : 0) << "race " << race;
        }
        // The count must match before the loop compares entries by position. For an empty list
        // this line is the whole check.
        ASSERT_EQ(DropCount(*u), (int)c.drops.size());
        for (size_t i = 0; i < c.drops.size(); i++) {
            EXPECT_EQ(u->dropList[i].itemId, c.drops[i].itemId);
            EXPECT_EQ(u->dropList[i].rate, c.drops[i].rate);
        }
        EXPECT_EQ(u->shadowScale, c.shadow);
    }
}

// Archive and prefix of each group of the tables, and the files that are not
// named after the display name.
TEST(UpperFloorPictures, EachIdLoadsTheFileOfItsTable) {
    struct Case {
        int id;
        const char* prefix;
        const char* after;  // what follows the display name, nullptr: another file name
    };
    // The archive is not fixed by the prefix number: 368 and 371 share "27_" but lie in img3 and
    // img4, and 400 and 402 differ in the same way. Enemies 580 and 585 have a 3 between the
    // display name and the extension.
    const Case cases[] = {
        {300, "img1/Enemy/20_", ".png"},  {306, "img1/Enemy/20_", ".png"},  {310, "img3/Enemy/21_", ".png"},
        {323, "img3/Enemy/22_", ".png"},  {334, "img3/Enemy/23_", ".png"},  {350, "img3/Enemy/25_", ".png"},
        {357, "img3/Enemy/25_", nullptr}, {368, "img3/Enemy/27_", ".png"},  {371, "img4/Enemy/27_", ".png"},
        {375, "img3/Enemy/27+_", ".png"}, {379, "img3/Enemy/27+_", ".png"}, {388, "img3/Enemy/28_", ".png"},
        {397, "img3/Enemy/29_", ".png"},  {398, "img4/Enemy/29_", ".png"},  {400, "img4/Enemy/30_", ".png"},
        {402, "img3/Enemy/30_", ".png"},  {406, "img4/Enemy/30_", ".png"},  {510, "img3/Enemy/50_", ".png"},
        {523, "img3/Enemy/49_", ".png"},  {532, "img3/Enemy/48_", ".png"},  {535, "img3/Enemy/48+_", ".png"},
        {539, "img3/Enemy/48+_", ".png"}, {541, "img3/Enemy/47_", ".png"},  {556, "img3/Enemy/46_", ".png"},
        {563, "img3/Enemy/45_", ".png"},  {573, "img3/Enemy/44_", ".png"},  {580, "img3/Enemy/43_", "3.png"},
        {585, "img3/Enemy/43_", "3.png"}, {586, "img3/Enemy/43_", ".png"},  {592, "img3/Enemy/42_", ".png"},
        {601, "img3/Enemy/41_", nullptr}, {603, "img3/Enemy/41_", ".png"},  {617, "img3/Enemy/40_", ".png"},
    };
    EnemyScene s;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "enemy " << c.id);
        const std::string path = PictureOf(c.id);
        // Variant 0 is enough because only the name is wanted, and it loads no picture. The string
        // keeps the text after the next spawn into slot 13.
        const std::string name = s.Spawn(13, c.id, 0)->name;
        // Searching backwards from position 0 can match only at the very start, so this is a test
        // for "begins with": the result is 0 or npos.
        EXPECT_EQ(path.rfind(c.prefix, 0), 0u) << path;
        if (c.after != nullptr) {
            EXPECT_EQ(path, c.prefix + name + c.after);
        } else {
            // A file under another name must not contain the display name anywhere. Its archive
            // and prefix have already been checked above.
            EXPECT_EQ(path.find(name), std::string::npos) << path;
        }
    }
}

// The paths as the constructors build them, compared with the manifest rows.
TEST(UpperFloorPictures, EveryPicturePathHasAManifestRow) {
    std::vector<LoadedPicture> loaded;
    // Pairs each path with a label such as "enemy 300", so that an entry can be traced back to its
    // id. All the paths are collected first and handed over in one call.
    for (int id : UpperIds()) loaded.push_back({"enemy " + std::to_string(id), PictureOf(id)});
    CheckManifestRows(loaded, true);
}
