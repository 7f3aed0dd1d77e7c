// Building the bosses of floors 5-20 and the special bosses: the ids the
// factory serves, every id in every variant its callers and the summoning
// actions pass, the variants that depart from the common pattern, the
// preset memory cells, and the pictures with their manifest rows.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <set>
#include <string>

#include "tables/character.h"
#include "tables/equip_list.h"
#include "tests/enemies/bosses05_20/later_boss_scene.h"

using namespace later_bosses_test;

namespace {

const enemy_kit::EnemySet& Rows() { return bosses05_20::LaterBossSet::Rows(); }

// The picture file a variant of an id loads ("" for none), from the rows the
// constructor takes.
std::string PictureOf(int id, int variant = 1) {
    if (variant == 0) return "";
    if (id == 9094 && variant >= 2) {
        if (variant > 2) return "";
        return PathOf(bosses05_20::JudgeSecondFormRows().FindTraits(9094));
    }
    return enemy_test::PictureOf(Rows(), id);
}

bool SameDrops(const CUnit& u, std::initializer_list<DropEntry> want) {
    const std::vector<DropEntry> got = DropsOf(u);
    if (got.size() != want.size()) return false;
    int i = 0;
    for (const DropEntry& d : want) {
        if (got[i].itemId != d.itemId || got[i].rate != d.rate) return false;
        i++;
    }
    return true;
}

}  // namespace

TEST(LaterBossIds, TheFactoryServesExactlyTheIdsOfTheSet) {
    const std::vector<int>& ids = LaterBossIds();
    EXPECT_EQ(ids.size(), 49u);
    CheckServedIds({CreateLaterBossEnemy, ids, 8001, 9499, 0, false, {CreateBossEnemy}, {}});
    // The earlier bosses in the shared blocks still come from their own set.
    for (int id : {9001, 9061, 9301, 9314}) {
        CUnit* u = CreateEnemy(nullptr, 13, id, 0);
        ASSERT_NE(u, nullptr) << id;
        EXPECT_EQ(u->id, id);
        DeleteUnit(u);
        EXPECT_EQ(CreateLaterBossEnemy(nullptr, 13, id, 0), nullptr) << id;
    }
}

// Everything a unit of the set must hold, for every id and every variant.
TEST(LaterBossConstruction, EveryIdBuildsASaneUnitInEveryVariant) {
    EnemyScene s;
    UnitRules rules;
    rules.ids = LaterBossIds();
    rules.variants = Variants();
    rules.isBoss = 1;
    rules.hasStatistics = HasStatisticsSet;
    rules.minLevel = 22;
    // Only two classes preset a memory cell.
    rules.memory = [](int id, int k) { return (id == 9202 && k == 50) || (id == 9351 && k == 21) ? 1 : 0; };
    rules.picture = [](int id, int variant) { return !PictureOf(id, variant).empty(); };
    rules.more = [](const CUnit& u, int id, int variant) {
        if (HasStatisticsSet(id, variant)) { EXPECT_GT(u.stats[STAT_SPD], 0); }
    };
    CheckUnits(s, rules);
}

TEST(LaterBossConstruction, Variant0IsVariant1WithoutThePicture) {
    EnemyScene s;
    std::vector<int> ids;
    for (int id : LaterBossIds()) {
        if (id != 9091) ids.push_back(id);  // it has no set for variant 0
    }
    CheckVariant0HoldsVariant1(s, ids);
}

// Without a battle the constructor builds the same unit: it reads nothing of it.
TEST(LaterBossConstruction, TheConstructorDoesNotNeedTheBattle) {
    EnemyScene s;
    CheckBuiltWithoutBattle(s, CreateLaterBossEnemy, LaterBossIds(), {0, 2});
}

TEST(LaterBossConstruction, VariantsSelectTheirSets) {
    EnemyScene s;
    struct Case {
        int id, variant, level;
        int64_t maxHp, def, mnd;
    };
    const Case cases[] = {
        {9077, 1, 25, 4800, 1800, 600},       {9077, 2, 170, 600000, 30000, 5000},
        {9078, 2, 170, 360000, 5000, 30000},  {9079, 1, 30, 6244, 960, 960},
        {9079, 2, 114, 156666, 30000, 30000}, {9079, 3, 900, 3665555, 650000, 650000},
        {9091, 1, 34, 7800, 1400, 2200},      {9091, 2, 34, 13200, 2400, 4800},
        {9091, 3, 34, 17600, 2400, 4800},     {9091, 4, 34, 22000, 2400, 4800},
        {9091, 5, 34, 26400, 2400, 4800},     {9091, 10, 333, 3609999, 199999, 279999},
        {9094, 1, 42, 60000, 8000, 8000},     {9094, 2, 80, 160000, 20000, 20000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "enemy " << c.id << " variant " << c.variant);
        CUnit* u = s.Spawn(13, c.id, c.variant);
        EXPECT_EQ(u->level, c.level);
        EXPECT_EQ(u->stats[STAT_MAX_HP], c.maxHp);
        EXPECT_EQ(u->stats[STAT_DEF], c.def);
        EXPECT_EQ(u->stats[STAT_MND], c.mnd);
    }
    // The summoned forms give nothing; 9094's second form does.
    for (int id : {9077, 9078, 9079}) {
        CUnit* u = s.Spawn(13, id, 2);
        EXPECT_EQ(u->exp + u->money, 0) << id;
    }
    EXPECT_EQ(s.Spawn(13, 9094, 2)->exp, 18000);
    EXPECT_EQ(s.Spawn(13, 9094, 2)->money, 3980);
    // The ACC of 9079's strongest form.
    EXPECT_EQ(s.Spawn(13, 9079, 3)->stats[STAT_ACC], 92);
}

TEST(LaterBossConstruction, DropsFollowTheVariantWhereThePartSaysSo) {
    EnemyScene s;
    // 9079 drops only in variants 0 and 1.
    for (int variant : Variants()) {
        CUnit* u = s.Spawn(13, 9079, variant);
        if (variant <= 1) {
            EXPECT_TRUE(SameDrops(*u, {{268, 3300}})) << variant;
        } else {
            EXPECT_TRUE(DropsOf(*u).empty()) << variant;
        }
    }
    // 9094 adds a third drop from variant 2 up.
    for (int variant : Variants()) {
        CUnit* u = s.Spawn(13, 9094, variant);
        if (variant <= 1) {
            EXPECT_TRUE(SameDrops(*u, {{277, 3300}, {264, 5000}})) << variant;
        } else {
            EXPECT_TRUE(SameDrops(*u, {{277, 3300}, {264, 5000}, {293, 10000}})) << variant;
        }
    }
    // The drop the roll never yields.
    EXPECT_TRUE(SameDrops(*s.Spawn(13, 9351, 1), {{320, 0}}));
    EXPECT_TRUE(SameDrops(*s.Spawn(13, 9352, 1), {{318, 10000}}));
    EXPECT_TRUE(SameDrops(*s.Spawn(13, 9354, 1), {{319, 10000}}));
    // The wind crystal lacks the first drop of its group.
    EXPECT_EQ(DropsOf(*s.Spawn(13, 9072, 1)).size(), 4u);
    for (int id : {9070, 9071, 9073, 9074}) {
        const std::vector<DropEntry> d = DropsOf(*s.Spawn(13, id, 1));
        ASSERT_EQ(d.size(), 5u) << id;
        EXPECT_EQ(d[0].rate, 10000) << id;
    }
    // The classes that drop nothing, in any variant.
    for (int id : {9077, 9078, 9091, 9181, 9182, 9202, 9341, 9342, 9343, 9355, 9356, 9357, 9358, 9359, 9360,
                   9361, 9362}) {
        for (int variant : {0, 1, 2}) EXPECT_TRUE(DropsOf(*s.Spawn(13, id, variant)).empty()) << id;
    }
}

// 9353 carries its drop in battle only until item 317 has once been
// obtained; the encyclopedia (outside the battle) always shows it.
TEST(LaterBossConstruction, TheStarReaderDropsItsItemUntilItIsObtained) {
    EnemyScene s;
    struct Case {
        int scene;
        int obtained;
        bool drops;
    };
    const Case cases[] = {
        {SCENE_BATTLE, 0, true}, {SCENE_BATTLE, 1, false}, {SCENE_TOWN, 1, true}, {SCENE_TOWN, 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "scene " << c.scene << " obtained " << c.obtained);
        s.system->scene = c.scene;
        CEquipList::everObtained[317] = c.obtained;
        CUnit* u = s.Spawn(13, 9353, c.scene == SCENE_BATTLE ? 1 : 0);
        if (c.drops) {
            EXPECT_TRUE(SameDrops(*u, {{317, 10000}}));
        } else {
            EXPECT_TRUE(DropsOf(*u).empty());
        }
    }
    CEquipList::everObtained[317] = 0;
    // Without a battle (and so without the system) it is never in battle.
    CUnit* alone = CreateLaterBossEnemy(nullptr, 13, 9353, 0);
    EXPECT_TRUE(SameDrops(*alone, {{317, 10000}}));
    DeleteUnit(alone);
}

TEST(LaterBossConstruction, DepartingClassesKeepTheirOtherData) {
    EnemyScene s;
    // 9091 in its data-only variant: zero statistics, but its tables.
    CUnit* phantom = s.Spawn(13, 9091, 0);
    ExpectNoStatistics(*phantom);
    EXPECT_EQ(phantom->stats[STAT_AFFINITY + (int)ELEMENT_FIRE], 60);
    EXPECT_EQ(phantom->stats[STAT_AILMENT_RESIST + (int)STATE_TERROR], 100);
    EXPECT_EQ(phantom->raceFlags[RACE_MONSTER] + phantom->raceFlags[RACE_GHOST], 2);
    EXPECT_EQ(phantom->shadowScale, 0);
    EXPECT_EQ(phantom->picture, 0);
    // A variant from 2 up of the floor bosses keeps tables and picture.
    CUnit* lord = s.Spawn(13, 9150, 2);
    ExpectNoStatistics(*lord);
    EXPECT_EQ(lord->stats[STAT_AFFINITY + (int)ELEMENT_COLD], 500);
    EXPECT_EQ(DropsOf(*lord).size(), 4u);
    EXPECT_GT(lord->picture, 0);
    // 9094 in variant 3: the second form's drops, no statistics, no picture.
    CUnit* judge = s.Spawn(13, 9094, 3);
    ExpectNoStatistics(*judge);
    EXPECT_EQ(judge->stats[STAT_AILMENT_RESIST + (int)STATE_DEATH], 10000);
    EXPECT_EQ(judge->shadowScale, 80);
    // The pair of floor 10 casts no shadow.
    EXPECT_EQ(s.Spawn(12, 9100, 1)->shadowScale + s.Spawn(14, 9101, 1)->shadowScale, 0);
    // 9202 gives nothing and presets its phase in every variant.
    for (int variant : Variants()) {
        CUnit* god = s.Spawn(13, 9202, variant);
        EXPECT_EQ(god->aiMemory[50], 1) << variant;
        EXPECT_EQ(god->exp + god->money, 0) << variant;
    }
    CUnit* copy = s.Spawn(13, 9351, 1);
    EXPECT_EQ(copy->stats[STAT_DEF], 1000000);
    EXPECT_EQ(copy->stats[STAT_MND], 1000000);
}

TEST(LaterBossConstruction, TablesLandOnTheirFields) {
    EnemyScene s;
    CUnit* u = s.Spawn(13, 9081, 1);
    const int64_t affinity[ELEMENT_COUNT] = {80, 60, 100, 1000, 200, 100, 100, 100, 100};
    for (int e = 0; e < ELEMENT_COUNT; e++) EXPECT_EQ(u->stats[STAT_AFFINITY + e], affinity[e]) << e;
    const int64_t resist[14] = {128, 128, 24, 48, 128, 80, 128, 100, 40, 100, 40, 66, 66, 66};
    for (int k = 0; k < 14; k++) EXPECT_EQ(u->stats[STAT_AILMENT_RESIST + k], resist[k]) << 19 + k;
    const int64_t stats[] = {254458, 0, 0, 2320, 2400, 2400, 8000, 256, 2, 120};
    for (int k = 0; k <= STAT_ACC; k++) EXPECT_EQ(u->stats[k], stats[k]) << k;
    EXPECT_EQ(u->level, 58);
    EXPECT_EQ(u->exp, 7600);
    EXPECT_EQ(u->money, 1240);
    EXPECT_EQ(u->shadowScale, 70);
    EXPECT_TRUE(SameDrops(*u, {{285, 3300}, {204, 6600}, {509, 3300}, {558, 10000}}));
    EXPECT_EQ(u->raceFlags[RACE_MONSTER] + u->raceFlags[RACE_TREE], 2);
    // The placeholder of event 2013 before its first turn.
    CUnit* p = s.Spawn(13, 9359, 1);
    EXPECT_EQ(p->hp, 1000000000);
    EXPECT_EQ(p->stats[STAT_DEF], 1000000000);
    EXPECT_EQ(p->shadowScale, 50);
    // A special boss that carries EXP and money, and a unit called in that does not.
    EXPECT_EQ(s.Spawn(13, 9343, 1)->exp, 112222);
    EXPECT_EQ(s.Spawn(13, 9360, 1)->exp + s.Spawn(13, 9360, 1)->money, 0);
}

TEST(LaterBossNames, EachClassHasItsOwnNameButTheSharedOnes) {
    EnemyScene s;
    std::map<std::string, std::vector<int>> byName;
    for (int id : LaterBossIds()) byName[s.Spawn(13, id, 0)->name].push_back(id);
    for (const auto& [name, ids] : byName) {
        if (ids.size() == 1) continue;
        const bool judge = ids == std::vector<int>{9094, 9123};
        const bool machine = ids == std::vector<int>{9124, 9202, 9359};
        EXPECT_TRUE(judge || machine) << "enemy " << ids[0] << " and " << ids[1];
    }
    // Roster characters fought as bosses carry the character's name.
    const std::pair<int, int> roster[] = {{9076, 28}, {9080, 33}, {9081, 43}, {9090, 35}, {9094, 40},
                                          {9100, 36}, {9101, 37}, {9122, 41}, {9130, 46}, {9141, 42},
                                          {9151, 44}};
    for (const auto& [id, number] : roster) {
        EXPECT_STREQ(s.Spawn(13, id, 0)->name, GetCharacterIdentity(number)->shortName) << id;
    }
}

TEST(LaterBossPictures, EachIdLoadsTheFileOfItsTable) {
    struct Case {
        int id;
        const char* prefix;  // archive and prefix
        int sameAs;          // the enemy whose picture it shows, 0: its own display name
    };
    const Case cases[] = {
        {9070, "img1/Enemy/05_", 0}, {9071, "img1/Enemy/06_", 0}, {9072, "img1/Enemy/06_", 0},
        {9073, "img1/Enemy/07_", 0}, {9079, "img1/Enemy/07_", 0}, {9081, "img1/Enemy/08_", 0},
        {9091, "img1/Enemy/09_", 0}, {9100, "img1/Enemy/10_", 0}, {9123, "img1/Enemy/12_", 0},
        {9124, "img1/Enemy/12_", 0}, {9130, "img1/Enemy/13_", 0}, {9160, "img1/Enemy/16_", 0},
        {9201, "img1/Enemy/20_", 0}, {9341, "img2/Enemy/00_", 0}, {9353, "img2/Enemy/00_", 0},
        {9361, "img2/Enemy/00_", 0}, {9362, "img2/Enemy/00_", 0}, {9355, "img1/Enemy/05_", 9070},
        {9356, "img1/Enemy/06_", 9071}, {9357, "img1/Enemy/06_", 9072}, {9358, "img1/Enemy/07_", 9073},
        {9359, "img1/Enemy/12_", 9124}, {9360, "img1/Enemy/12_", 9124},
    };
    EnemyScene s;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "enemy " << c.id);
        const std::string path = PictureOf(c.id);
        EXPECT_EQ(path.rfind(c.prefix, 0), 0u) << path;
        if (c.sameAs != 0) {
            EXPECT_EQ(path, PictureOf(c.sameAs));
        } else {
            EXPECT_EQ(path, c.prefix + std::string(s.Spawn(13, c.id, 0)->name) + ".png");
        }
    }
    // Three files are not named after the display name: 9202's adds a 1.
    EXPECT_EQ(PictureOf(9202), "img1/Enemy/20_" + std::string(s.Spawn(13, 9202, 0)->name) + "1.png");
    for (const auto& [id, prefix] : {std::pair<int, std::string>{9080, "img1/Enemy/08_"}, {9354, "img2/Enemy/00_"}}) {
        EXPECT_EQ(PictureOf(id).rfind(prefix, 0), 0u) << id;
        EXPECT_NE(PictureOf(id), prefix + s.Spawn(13, id, 0)->name + ".png") << id;
    }
    // 9094's first form shows the floor-6 picture of its character (the file
    // of 9061), its second form the floor-12 one (the file of 9123).
    const enemy_kit::EnemyTraits* nira = bosses::BossSet::Rows().FindTraits(9061);
    ASSERT_NE(nira, nullptr);
    EXPECT_EQ(PictureOf(9094, 1), PathOf(nira));
    EXPECT_EQ(PictureOf(9094, 2), PictureOf(9123));
    EXPECT_EQ(PictureOf(9094, 3), "");
}

// The paths as the constructors build them, compared with the manifest rows;
// and every row of the set's own manifest file is a path the set loads.
TEST(LaterBossPictures, EveryPicturePathHasAManifestRow) {
    std::vector<LoadedPicture> loaded;
    for (int id : LaterBossIds()) {
        for (int variant : Variants()) {
            const std::string path = PictureOf(id, variant);
            if (path.empty()) continue;
            loaded.push_back({"enemy " + std::to_string(id) + " variant " + std::to_string(variant), path});
        }
    }
    CheckManifestRows(loaded, false, "enemies_bosses05_20.tsv");
}

// The copying shadow's drop has rate 0: whatever the drop bonus, the roll
// never yields it, while 9352's drop at rate 10000 always comes.
TEST(LaterBossConstruction, TheShadowsDropIsNeverRolled) {
    EnemyScene s;
    CEquipList::ownedCount[805] = 25;  // the largest bonus of the item kind
    for (int k = 0; k < 200; k++) {
        for (int32_t& entry : s.battle->lootList) entry = 0;
        s.Spawn(13, 9351, 1);
        s.Spawn(14, 9352, 1);
        SeedRandom(4000 + k);
        s.battle->RollDrops(13);
        s.battle->RollDrops(14);
        EXPECT_EQ(s.battle->lootList[0], 318) << k;
        EXPECT_EQ(s.battle->lootList[1], 0) << k;
    }
    CEquipList::ownedCount[805] = 0;
}
