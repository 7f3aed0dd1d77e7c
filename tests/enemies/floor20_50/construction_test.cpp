// Building the floor enemies of floors 20-30 and 40-50: the ids the factory
// serves, every id in every variant, the statistics set a variant selects,
// the tables on their fields, pictures and their manifest rows.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "tests/enemies/floor20_50/upper_scene.h"

using namespace upper_test;

namespace construction_cases {
namespace {

const enemy_kit::EnemySet& Rows() { return upper_floors::UpperFloorSet::Rows(); }

std::string PictureOf(int id) {
    const enemy_kit::EnemyTraits* t = Rows().FindTraits(id);
    if (t == nullptr) return "";
    char path[256];
    enemy_kit::PicturePath(*t, path, (int)sizeof(path));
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

TEST(UpperFloorIds, TheFactoryServesExactlyTheIdsOfTheSet) {
    const std::vector<int> ids = UpperIds();
    ASSERT_EQ(ids.size(), 125u);
    const std::set<int> mine(ids.begin(), ids.end());
    EXPECT_EQ(*mine.begin(), 300);
    EXPECT_EQ(*mine.rbegin(), 617);
    for (int id = 300; id <= 699; id++) {
        CUnit* u = CreateFloor20To50Enemy(nullptr, 13, id, 1);
        EXPECT_EQ(u != nullptr, mine.count(id) == 1) << "enemy " << id;
        EXPECT_EQ(EnemyIdHasClass(id), (int)mine.count(id)) << "enemy " << id;
        if (u == nullptr) continue;
        EXPECT_EQ(u->id, id);
        DeleteUnit(u);
    }
    // The set builds no id of another set, and the other sets none of these.
    for (int other : {101, 299, 2001, 3001, 8001, 9001, 9999}) {
        EXPECT_EQ(CreateFloor20To50Enemy(nullptr, 13, other, 1), nullptr) << "enemy " << other;
    }
    for (int id : ids) {
        EXPECT_EQ(CreateFloor01To19Enemy(nullptr, 13, id, 1), nullptr) << "enemy " << id;
        EXPECT_EQ(CreateBossEnemy(nullptr, 13, id, 1), nullptr) << "enemy " << id;
    }
}

// Everything a unit of the set must hold, for every id and every variant the
// battle knows; a variant without a statistics set writes none.
TEST(UpperFloorConstruction, EveryIdBuildsASaneUnitInEveryVariant) {
    EnemyScene s;
    for (int id : UpperIds()) {
        for (int variant : {0, 1, 2, 3, 4, 5, 10, 11}) {
            SCOPED_TRACE(testing::Message() << "enemy " << id << " variant " << variant);
            SeedRandom(99);
            CUnit* u = s.Spawn(14, id, variant);
            EXPECT_EQ(DrawsSince(99), 0);  // the constructor draws nothing
            ASSERT_NE(u, nullptr);
            EXPECT_EQ(u->battle, s.battle.get());
            EXPECT_EQ(u->side, 1);
            EXPECT_EQ(u->id, id);
            EXPECT_EQ(u->slot, 14);
            EXPECT_EQ(u->isBoss, 0);
            EXPECT_EQ(u->reserveHpRegen, 0);
            EXPECT_EQ(u->reserveMpRegen, 0);
            EXPECT_GT(std::strlen(u->name), 0u);
            EXPECT_LT(std::strlen(u->name), sizeof(u->name));
            EXPECT_EQ(u->hp, u->stats[STAT_MAX_HP]);
            if (variant <= 1 || HasSecondSet(id, variant)) {
                EXPECT_GE(u->level, 85);
                EXPECT_GT(u->stats[STAT_MAX_HP], 0);
                EXPECT_GT(u->stats[STAT_SPD], 0);
                EXPECT_GE(u->stats[STAT_ACC], 64);
                EXPECT_GT(u->exp, 0);
                EXPECT_GT(u->money, 0);
            } else {
                EXPECT_EQ(u->level, 0);
                for (int k = STAT_MAX_HP; k <= STAT_ACC; k++) EXPECT_EQ(u->stats[k], 0) << "stat " << k;
                EXPECT_EQ(u->exp, 0);
                EXPECT_EQ(u->money, 0);
            }
            EXPECT_EQ(u->mp, 0);
            EXPECT_EQ(u->tp, 0);
            EXPECT_EQ(u->stats[STAT_MAX_MP], 0);
            EXPECT_EQ(u->stats[STAT_MAX_TP], 0);
            int races = 0;
            for (int32_t f : u->raceFlags) {
                EXPECT_TRUE(f == 0 || f == 1);
                races += f;
            }
            EXPECT_GE(races, 1);
            EXPECT_LE(races, 4);
            for (int e = 0; e < ELEMENT_COUNT; e++) {
                EXPECT_GE(u->stats[STAT_AFFINITY + e], 25) << "element " << e;
                EXPECT_LE(u->stats[STAT_AFFINITY + e], 1000) << "element " << e;
            }
            for (int k = STAT_AILMENT_RESIST; k < UNIT_STAT_COUNT; k++) {
                EXPECT_GE(u->stats[k], 0) << "resistance " << k;
                EXPECT_LE(u->stats[k], 1000) << "resistance " << k;
            }
            for (int64_t m : u->aiMemory) EXPECT_EQ(m, 0);
            for (const StateValue& v : u->stateValues) EXPECT_TRUE(v.value == 0 && v.aux == 0);
            const int n = DropCount(*u);
            EXPECT_LE(n, 4);
            for (int i = n; i < UNIT_DROP_COUNT; i++) EXPECT_EQ(u->dropList[i].itemId, 0);
            if (variant == 0) { EXPECT_EQ(u->picture, 0); }
            else EXPECT_GT(u->picture, 0);  // -1 when the path has no file in the archives
            EXPECT_GE(u->shadowScale, 0);
            EXPECT_LE(u->shadowScale, 150);
        }
    }
}

TEST(UpperFloorConstruction, Variant0IsVariant1WithoutThePicture) {
    EnemyScene s;
    for (int id : UpperIds()) {
        SCOPED_TRACE(testing::Message() << "enemy " << id);
        CUnit* a = s.Spawn(12, id, 0);
        CUnit* b = s.Spawn(13, id, 1);
        ASSERT_TRUE(a != nullptr && b != nullptr);
        EXPECT_EQ(a->level, b->level);
        EXPECT_EQ(a->hp, b->hp);
        EXPECT_EQ(std::memcmp(a->stats, b->stats, sizeof(a->stats)), 0);
        EXPECT_EQ(std::memcmp(a->raceFlags, b->raceFlags, sizeof(a->raceFlags)), 0);
        EXPECT_EQ(std::memcmp(a->dropList, b->dropList, sizeof(a->dropList)), 0);
        EXPECT_EQ(a->exp, b->exp);
        EXPECT_EQ(a->money, b->money);
        EXPECT_EQ(a->shadowScale, b->shadowScale);
        EXPECT_STREQ(a->name, b->name);
    }
}

// Without a battle the constructor builds the same unit: it reads nothing of it.
TEST(UpperFloorConstruction, TheConstructorDoesNotNeedTheBattle) {
    EnemyScene s;
    for (int id : UpperIds()) {
        CUnit* alone = CreateFloor20To50Enemy(nullptr, 13, id, 0);
        CUnit* in = s.Spawn(13, id, 0);
        ASSERT_TRUE(alone != nullptr && in != nullptr);
        EXPECT_EQ(std::memcmp(alone->stats, in->stats, sizeof(in->stats)), 0) << "enemy " << id;
        EXPECT_EQ(alone->battle, nullptr);
        DeleteUnit(alone);
    }
}

TEST(UpperFloorConstruction, NamesAreTheClassesOwn) {
    EnemyScene s;
    std::set<std::string> names;
    for (int id : UpperIds()) {
        CUnit* u = s.Spawn(13, id, 0);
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
        for (int race = 0; race < UNIT_RACE_COUNT; race++) {
            const bool has = std::find(c.races.begin(), c.races.end(), race) != c.races.end();
            EXPECT_EQ(u->raceFlags[race], has ? 1 : 0) << "race " << race;
        }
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
        const std::string name = s.Spawn(13, c.id, 0)->name;
        EXPECT_EQ(path.rfind(c.prefix, 0), 0u) << path;
        if (c.after != nullptr) {
            EXPECT_EQ(path, c.prefix + name + c.after);
        } else {
            EXPECT_EQ(path.find(name), std::string::npos) << path;
        }
    }
}

// The paths as the constructors build them, compared with the manifest rows.
TEST(UpperFloorPictures, EveryPicturePathHasAManifestRow) {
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
    for (int id : UpperIds()) {
        // The manifest is UTF-8; the game's text is Shift-JIS.
        const std::string utf8 = SjisToUtf8(PictureOf(id).c_str());
        EXPECT_EQ(rows.count(utf8), 1u) << "enemy " << id << " " << utf8;
        EXPECT_TRUE(paths.insert(utf8).second) << "enemy " << id << " shares " << utf8;
    }
}
