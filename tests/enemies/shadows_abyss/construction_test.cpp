// Building the abyss and heaven shadows: the ids the factories serve, every
// id in the variants its callers ask for, the corridor level and the level
// curve of the abyss family, the fixed values of the heaven family, and the
// pictures with their manifest rows.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "tests/enemies/shadows_abyss/shadow_scene.h"

using namespace shadows_test;

namespace {

int DropCount(const CUnit& u) {
    int n = 0;
    for (const DropEntry& d : u.dropList) n += d.itemId != 0 ? 1 : 0;
    return n;
}

}  // namespace

TEST(ShadowIds, EachFactoryServesExactlyTheIdsOfItsFamily) {
    struct Family {
        std::vector<int> ids;
        CUnit* (*create)(CBattle*, int, int, int);
        CUnit* (*other)(CBattle*, int, int, int);
    };
    const Family families[] = {{AbyssIds(), CreateAbyssShadowEnemy, CreateHeavenShadowEnemy},
                               {HeavenIds(), CreateHeavenShadowEnemy, CreateAbyssShadowEnemy}};
    for (const Family& f : families) {
        const std::set<int> mine(f.ids.begin(), f.ids.end());
        EXPECT_EQ(mine.size(), 58u);
        for (int id = 2100; id <= 2299; id++) {
            CUnit* u = f.create(nullptr, 13, id, 0);
            EXPECT_EQ(u != nullptr, mine.count(id) == 1) << "enemy " << id;
            if (mine.count(id) == 1) {
                EXPECT_EQ(f.other(nullptr, 13, id, 0), nullptr) << "enemy " << id;
            }
            if (u == nullptr) continue;
            EXPECT_EQ(u->id, id);
            EXPECT_EQ(EnemyIdHasClass(id), 1) << "enemy " << id;
            DeleteUnit(u);
        }
    }
    // The game's factory reaches both families and builds nothing in the gaps.
    for (int id : {2100, 2157, 2169, 2172, 2200, 2257, 2269, 2272, 2299}) {
        EXPECT_EQ(CreateEnemy(nullptr, 13, id, 1), nullptr) << "enemy " << id;
    }
    for (int id : {2101, 2156, 2170, 2171, 2201, 2256, 2270, 2271}) {
        CUnit* u = CreateEnemy(nullptr, 13, id, 1);
        ASSERT_NE(u, nullptr) << "enemy " << id;
        DeleteUnit(u);
    }
}

// Everything a unit of either family must hold, for every id and every
// variant its callers pass, and for larger ones.
TEST(ShadowConstruction, EveryIdBuildsASaneUnit) {
    EnemyScene s;
    s.dungeon->EnemyLv = 230;
    std::vector<int> ids = AbyssIds();
    for (int id : HeavenIds()) ids.push_back(id);
    for (int id : ids) {
        const bool heaven = id >= 2200;
        const bool companion = id % 100 >= 70;
        for (int variant : {0, 1, 2, 3}) {
            SCOPED_TRACE(testing::Message() << "enemy " << id << " variant " << variant);
            SeedRandom(99);
            CUnit* u = s.Spawn(12 + variant, id, variant);
            EXPECT_EQ(DrawsSince(99), 0);  // the constructor draws nothing
            ASSERT_NE(u, nullptr);
            ExpectBossBasics(s, *u, id, 12 + variant);
            EXPECT_LT(std::strlen(u->name), heaven ? 34u : 128u);
            const bool hasStatistics = variant != 0 || (companion && !heaven);
            if (hasStatistics) {
                EXPECT_GE(u->level, 230);
                EXPECT_GT(u->stats[STAT_MAX_HP], 0);
                EXPECT_GT(u->stats[STAT_ATK], 0);
                EXPECT_GT(u->stats[STAT_SPD], 0);
                EXPECT_GT(u->stats[STAT_ACC], 0);
                EXPECT_EQ(u->exp > 0, !companion);
                EXPECT_EQ(u->money > 0, !companion);
            } else {
                EXPECT_EQ(u->hp, 0);
                EXPECT_EQ(u->stats[STAT_MAX_HP], 0);
                EXPECT_EQ(u->exp, 0);
                EXPECT_EQ(u->money, 0);
                // The abyss family takes its level for every variant.
                EXPECT_EQ(u->level, heaven ? 0 : 230);
            }
            EXPECT_EQ(u->mp, 0);
            EXPECT_EQ(u->tp, 0);
            EXPECT_EQ(u->stats[STAT_MAX_MP], 0);
            EXPECT_EQ(u->stats[STAT_MAX_TP], 0);
            EXPECT_EQ(u->raceFlags[heaven ? RACE_DIVINE : RACE_GHOST], 1);
            for (int e = 0; e < ELEMENT_COUNT; e++) EXPECT_GT(u->stats[STAT_AFFINITY + e], 0) << "element " << e;
            for (int64_t m : u->aiMemory) EXPECT_EQ(m, 0);
            for (const StateValue& v : u->stateValues) EXPECT_EQ(v.value, 0);
            EXPECT_EQ(DropCount(*u), 0);
            if (variant == 0) { EXPECT_EQ(u->picture, 0); }
            else EXPECT_GT(u->picture, 0);  // -1 when the path has no file in the archives
        }
    }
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
}

TEST(ShadowPictures, FoldersAndSharedFiles) {
    for (int id : AbyssIds()) {
        const bool img4 = id == 2153 || id >= 2170;
        EXPECT_EQ(PictureOf(id).rfind(img4 ? "img4/Enemy/0C" : "img3/Enemy/0C", 0), 0u) << PictureOf(id);
    }
    for (int id : HeavenIds()) {
        const bool img4 = id == 2253 || id >= 2270;
        EXPECT_EQ(PictureOf(id).rfind(img4 ? "img4/Enemy/0C" : "img3/Enemy/0C", 0), 0u) << PictureOf(id);
    }
    EXPECT_EQ(PictureOf(2101).rfind("img3/Enemy/0C01_", 0), 0u);
    EXPECT_EQ(PictureOf(2256).rfind("img3/Enemy/0C56_", 0), 0u);
    EXPECT_EQ(PictureOf(2270), PictureOf(2170));
    EXPECT_EQ(PictureOf(2271), PictureOf(2171));
    EXPECT_EQ(PictureOf(2170).rfind("img4/Enemy/0C20_", 0), 0u);
    // The file names carry the display names (the wolf excepted).
    EnemyScene s;
    for (int id : {2101, 2140, 2171, 2201, 2253}) {
        CUnit* u = s.Spawn(13, id, 0);
        const std::string path = PictureOf(id);
        EXPECT_EQ(path.substr(16, path.size() - 16 - 4), u->name) << "enemy " << id;
    }
}

// The paths as the constructors build them, compared with the manifest rows.
TEST(ShadowPictures, EveryPicturePathHasAManifestRow) {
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
    std::vector<int> ids = AbyssIds();
    for (int id : HeavenIds()) ids.push_back(id);
    std::set<std::string> names;
    for (int id : ids) {
        const std::string utf8 = SjisToUtf8(PictureOf(id).c_str());
        EXPECT_EQ(rows.count(utf8), 1u) << "enemy " << id << " " << utf8;
        CUnit* u = RowsOf(id).Create(nullptr, 12, id, 0);
        EXPECT_TRUE(names.insert(u->name).second) << "enemy " << id << ": one name per class";
        DeleteUnit(u);
    }
}
