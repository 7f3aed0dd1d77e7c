// Building the late bosses: the ids the factory serves, every id in every
// variant its callers and the summoning actions pass, the variants that
// depart from the common pattern, and the pictures with their manifest rows.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "enemies/bosses05_20/bosses05_20_set.h"
#include "spells/enemy20200_20299/enemy20200.h"
#include "spells/enemy20300_20399/enemy20300.h"
#include "spells/enemy20400_20499/enemy20400.h"
#include "spells/enemy20500_20699/enemy20500.h"
#include "tables/character.h"
#include "tests/enemies/bosses22_50/late_boss_scene.h"

using namespace bosses22_50_test;

namespace {

const enemy_kit::EnemySet& Rows() { return bosses22_50::LateBossSet::Rows(); }

// The picture file a variant of an id loads ("" for none), from the rows the
// constructor takes.
std::string PictureOf(int id, int variant = 1) {
    if (variant == 0) return "";
    return enemy_test::PictureOf(Rows(), id);
}

}  // namespace

TEST(LateBossIds, TheFactoryServesExactlyTheIdsOfTheSet) {
    const std::vector<int>& ids = LateBossIds();
    EXPECT_EQ(ids.size(), 48u);
    // Every id of the block 9400-9499 that has a class is one of the set's.
    const EnemyBlock& block = EnemyBlocks(nullptr)[FindEnemyBlock(9400)];
    EXPECT_EQ(block.create, &CreateLateBossEnemy);
    EXPECT_EQ(IdsServedBy(CreateLateBossEnemy), ids);
    CheckServedIds({CreateLateBossEnemy, ids, 8001, 9499, 0, false, {CreateBossEnemy, CreateLaterBossEnemy}, {}});
}

// Everything a unit of the set must hold, for every id and every variant.
TEST(LateBossConstruction, EveryIdBuildsASaneUnitInEveryVariant) {
    EnemyScene s;
    UnitRules rules;
    rules.ids = LateBossIds();
    rules.variants = Variants();
    rules.slotOf = [](int id, int) { return SlotOf(id); };
    rules.isBoss = 1;
    rules.hasStatistics = HasStatisticsSet;
    rules.minLevel = 199;
    rules.maxRaces = 3;
    rules.ownMemory = {9470};  // the HP of its forms, below
    rules.more = [](const CUnit& u, int id, int variant) {
        if (HasStatisticsSet(id, variant)) {
            EXPECT_GT(u.stats[STAT_SPD], 0);
        }
    };
    CheckUnits(s, rules);
}

TEST(LateBossConstruction, Variant0IsVariant1WithoutThePicture) {
    EnemyScene s;
    std::vector<int> ids;
    for (int id : LateBossIds()) {
        if (id != 9454) ids.push_back(id);  // it has no set for variant 0
    }
    CheckVariant0HoldsVariant1(s, ids);
}

// Without a battle the constructor builds the same unit: it reads nothing of it.
TEST(LateBossConstruction, TheConstructorDoesNotNeedTheBattle) {
    EnemyScene s;
    CheckBuiltWithoutBattle(s, CreateLateBossEnemy, LateBossIds(), {0, 2});
}

// The classes whose statistics or drops change with the variant.
TEST(LateBossConstruction, VariantsSelectTheirSets) {
    EnemyScene s;
    struct Case {
        int id, variant, level;
        int64_t maxHp, spd, acc;
        std::vector<int> drops;
    };
    const Case cases[] = {
        // the fallen knight: no drops in its first fight, three in its second
        {9411, 1, 199, 3880000, 1280, 144, {}},
        {9411, 0, 199, 3880000, 1280, 144, {}},
        {9411, 2, 229, 9880000, 6000, 144, {49, 592, 594}},
        {9400, 1, 240, 1940000, 760, 100, {378, 397, 576}},
        {9412, 1, 240, 4880000, 5000, 144, {366}},
        // the floor-30 trio by the story flag's variant
        {9435, 1, 350, 16800000, 8000, 125, {}},
        // the floor-41 boss and a spirit by the story flag's variant
        {9440, 1, 499, 68800000, 3200, 120, {}},
        {9440, 2, 9660, 36655357975, 1233654, 120, {}},
        {9443, 5, 9000, 10854000000, 1188000, 98, {}},
        // the crystals and the core: their second sets from variant 2 on
        {9450, 1, 512, 99990000, 3960, 108, {}},
        {9451, 2, 12800, 77998750000, 2480000, 120, {}},
        {9452, 1, 2400, 899000000, 48000, 108, {}},
        {9453, 10, 12800, 25488440000, 1363388, 108, {}},
        {9454, 1, 2400, 2400000000, 128000, 200, {}},
        {9454, 2, 12800, 74400000000, 3600000, 200, {}},
        // the shield knight's ACC is lower in its second set
        {9461, 0, 728, 125275000, 4800, 144, {}},
        {9461, 2, 3088, 2560000000, 88000, 128, {}},
        {9475, 1, 1280, 666666000, 25000, 120, {}},
        {9475, 2, 5600, 15885500000, 566000, 120, {}},
        {9480, 11, 5272, 2412298000, 401920, 100, {}},
        {9490, 1, 1920, 1267700000, 65536, 128, {}},
        {9490, 2, 7200, 22677880000, 1000000, 128, {}},
        {9490, 11, 7200, 22677880000, 1000000, 128, {}},
        {9491, 2, 7200, 7877000000, 558666, 100, {}},
        {9492, 1, 1920, 372570000, 30000, 108, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "enemy " << c.id << " variant " << c.variant);
        CUnit* u = s.Spawn(13, c.id, c.variant);
        EXPECT_EQ(u->level, c.level);
        EXPECT_EQ(u->stats[STAT_MAX_HP], c.maxHp);
        EXPECT_EQ(u->stats[STAT_SPD], c.spd);
        EXPECT_EQ(u->stats[STAT_ACC], c.acc);
        std::vector<int> drops;
        for (const DropEntry& d : DropsOf(*u)) drops.push_back(d.itemId);
        EXPECT_EQ(drops, c.drops);
    }
    // The floor-28 crystal's second variant and the core's variant 0 write
    // no statistics; the rest of their data stands.
    CUnit* crystal = s.Spawn(13, 9450, 2);
    ExpectNoStatistics(*crystal);
    EXPECT_EQ(crystal->shadowScale, 250);
    CUnit* core = s.Spawn(13, 9454, 0);
    ExpectNoStatistics(*core);
    EXPECT_EQ(core->stats[STAT_AFFINITY + (int)ELEMENT_SPIRIT], 500);
    // The summoner's rewards are the same in both sets.
    EXPECT_EQ(s.Spawn(13, 9475, 2)->exp, 100000);
    EXPECT_EQ(s.Spawn(13, 9475, 2)->money, 750000);
    EXPECT_EQ(s.Spawn(13, 9450, 1)->exp, 5456000);
    // The knight's third and later variants write no statistics but keep
    // their drops and data.
    CUnit* knight = s.Spawn(13, 9411, 3);
    ExpectNoStatistics(*knight);
    EXPECT_EQ(DropsOf(*knight).size(), 3u);
    EXPECT_EQ(knight->stats[STAT_AFFINITY + (int)ELEMENT_WIND], 164);
}

TEST(LateBossNames, EachClassHasItsOwnName) {
    std::map<std::string, int> seen;
    for (int id : LateBossIds()) {
        CUnit* u = CreateLateBossEnemy(nullptr, 13, id, 0);
        ASSERT_NE(u, nullptr);
        const auto [it, fresh] = seen.emplace(u->name, id);
        EXPECT_TRUE(fresh) << id << " has the name of " << it->second;
        DeleteUnit(u);
    }
    // The skills that change a boss's form or picture name it as the boss does.
    const std::pair<int, const char*> named[] = {
        {9412, enemy20200::kFourFormBossName}, {9435, enemy20200::kThreeFormDragonName},
        {9450, enemy20300::kColourBossName},   {9470, enemy20300::kFiveFormBossName},
        {9451, enemy20500::kLastBossName},     {9465, enemy20400::kTrioNames[0]},
        {9466, enemy20400::kTrioNames[1]},     {9467, enemy20400::kTrioNames[2]},
    };
    for (const auto& [id, name] : named) {
        CUnit* u = CreateLateBossEnemy(nullptr, 13, id, 0);
        EXPECT_STREQ(u->name, name) << id;
        DeleteUnit(u);
    }
}

TEST(LateBossPictures, EachIdLoadsTheFileOfItsTable) {
    struct Case {
        int id;
        const char* prefix;  // archive and prefix
    };
    const Case cases[] = {
        {9400, "img3/Enemy/50_"}, {9401, "img3/Enemy/49_"}, {9402, "img3/Enemy/48_"}, {9403, "img3/Enemy/47_"},
        {9410, "img3/Enemy/48_"}, {9411, "img3/Enemy/47_"}, {9413, "img3/Enemy/22_"}, {9491, "img4/Enemy/30_"},
        {9492, "img4/Enemy/30_"},
    };
    EnemyScene s;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "enemy " << c.id);
        EXPECT_EQ(PictureOf(c.id), c.prefix + std::string(s.Spawn(13, c.id, 0)->name) + ".png");
    }
    // The four-form fiend starts in the picture of its form 0, the one its
    // form skills number from.
    char fiend[256];
    enemy20200::FourFormPicturePath(0, fiend, (int)sizeof(fiend));
    EXPECT_EQ(PictureOf(9412), fiend);
    EXPECT_EQ(PictureOf(9412), "img3/Enemy/22_" + std::string(s.Spawn(13, 9412, 0)->name) + "0.png");
    // The two heads of one element share their picture but for its last
    // digit, 1 for the first stage and 2 for the second.
    for (int id = 9420; id <= 9424; id++) {
        const std::string first = PictureOf(id), second = PictureOf(id + 10);
        ASSERT_EQ(first.size(), second.size()) << id;
        EXPECT_EQ(first.rfind("img3/Enemy/25_", 0), 0u) << id;
        EXPECT_EQ(first.substr(first.size() - 5), "1.png") << id;
        EXPECT_EQ(second.substr(second.size() - 5), "2.png") << id;
        EXPECT_EQ(first.substr(0, first.size() - 5), second.substr(0, second.size() - 5)) << id;
        EXPECT_NE(first, "img3/Enemy/25_" + std::string(s.Spawn(13, id, 0)->name) + ".png") << id;
    }
    // The shape-changer's picture is the word inside its name's asterisks.
    const std::string changer = s.Spawn(13, 9446, 0)->name;
    ASSERT_GT(changer.size(), 6u);
    EXPECT_EQ(changer.substr(0, 3), "***");
    EXPECT_EQ(changer.substr(changer.size() - 3), "***");
    EXPECT_EQ(PictureOf(9446), "img4/Enemy/28_" + changer.substr(3, changer.size() - 6) + ".png");
    for (int id = 9440; id <= 9445; id++) {
        EXPECT_EQ(PictureOf(id), "img4/Enemy/41_" + std::string(s.Spawn(13, id, 0)->name) + ".png") << id;
    }
    // The maidens start colourless; the two crystals show one picture, named
    // after the first; the shards and the core have pictures of other names.
    for (int id : {9465, 9466, 9467}) {
        EXPECT_EQ(PictureOf(id), "img4/Enemy/29_" + std::string(s.Spawn(13, id, 0)->name) + "無色.png") << id;
    }
    EXPECT_EQ(PictureOf(9450), "img4/Enemy/28_" + std::string(s.Spawn(13, 9450, 0)->name) + ".png");
    EXPECT_EQ(PictureOf(9451), PictureOf(9450));
    EXPECT_STRNE(s.Spawn(13, 9451, 0)->name, s.Spawn(12, 9450, 0)->name);
    for (int id : {9452, 9453, 9454}) {
        EXPECT_EQ(PictureOf(id).rfind("img4/Enemy/28_", 0), 0u) << id;
        EXPECT_NE(PictureOf(id), "img4/Enemy/28_" + std::string(s.Spawn(13, id, 0)->name) + ".png") << id;
    }
    for (int id : {9460, 9461, 9470, 9475, 9476, 9477, 9478, 9479, 9480, 9481}) {
        EXPECT_EQ(PictureOf(id), "img4/Enemy/29_" + std::string(s.Spawn(13, id, 0)->name) + ".png") << id;
    }
    // The three-form dragon starts in the first of the pictures its form
    // skills number.
    char dragon[256];
    enemy20200::ThreeFormDragonPicturePath(1, dragon, (int)sizeof(dragon));
    EXPECT_EQ(PictureOf(9435), dragon);
    // The great machine of floor 30 shows the floor-12 machine statue.
    const enemy_kit::EnemyTraits* statue = bosses05_20::LaterBossSet::Rows().FindTraits(9124);
    ASSERT_NE(statue, nullptr);
    EXPECT_EQ(PictureOf(9490), PathOf(statue));
}

// The floor-28 shape-changer takes its level from the victories over it and
// its statistics from the level curve, in every variant.
TEST(LateBossConstruction, TheShapeChangerGrowsWithEveryVictory) {
    EnemyScene s;
    s.town->eventList = s.events.get();
    struct Case {
        int victories, level;
    };
    for (const Case& c : {Case{0, 1000}, {1, 1200}, {57, 12400}, {200, 41000}}) {
        SCOPED_TRACE(testing::Message() << c.victories << " victories");
        s.events->flags[2850] = c.victories;
        for (int variant : {0, 1, 2}) {
            CUnit* u = s.Spawn(13, 9446, variant);
            EXPECT_EQ(u->level, c.level);
            // What the curve makes of its rates at that level.
            CUnit rates;
            rates.level = c.level;
            rates.hp = 5500;
            rates.stats[STAT_ATK] = 164;
            rates.stats[STAT_DEF] = 156;
            rates.stats[STAT_MAG] = 164;
            rates.stats[STAT_MND] = 256;
            rates.stats[STAT_SPD] = 156;
            rates.exp = rates.money = 5000;
            rates.ApplyLevelCurve();
            EXPECT_EQ(u->stats[STAT_MAX_HP], rates.stats[STAT_MAX_HP]);
            EXPECT_EQ(u->hp, rates.hp);
            for (int k : {STAT_ATK, STAT_DEF, STAT_MAG, STAT_MND, STAT_SPD}) EXPECT_EQ(u->stats[k], rates.stats[k]) << k;
            EXPECT_EQ(u->exp, rates.exp);
            EXPECT_EQ(u->money, rates.money);
            EXPECT_EQ(u->stats[STAT_EVA], 16);
            EXPECT_EQ(u->stats[STAT_ACC], 128);
            ASSERT_EQ(DropsOf(*u).size(), 1u);
            EXPECT_EQ(DropsOf(*u)[0].itemId, 595);
        }
    }
    // Without a battle (the encyclopedia's list) it is built as after no victory.
    CUnit* alone = CreateLateBossEnemy(nullptr, 13, 9446, 0);
    EXPECT_EQ(alone->level, 1000);
    DeleteUnit(alone);
    s.events->flags[2850] = 0;
}

// Only the lord of five forms presets memory: the HP of its later forms.
TEST(LateBossConstruction, TheLordOfFiveFormsKeepsItsFormsHp) {
    EnemyScene s;
    struct Case {
        int variant;
        int64_t pools[4], last;
    };
    const Case cases[] = {
        {0, {89800000, 49600000, 82200000, 98800000}, 200000000},
        {1, {89800000, 49600000, 82200000, 98800000}, 200000000},
        {2, {2366880000, 1276880000, 2155880000, 2666880000}, 5322880000},
        {5, {2366880000, 1276880000, 2155880000, 2666880000}, 5322880000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "variant " << c.variant);
        CUnit* u = s.Spawn(13, 9470, c.variant);
        for (int f = 0; f < 4; f++) {
            EXPECT_EQ(u->aiMemory[10 * (f + 1)], c.pools[f]) << "form " << 10 * (f + 1);
            EXPECT_EQ(u->aiMemory[10 * (f + 1) + 1], c.pools[f]) << "form " << 10 * (f + 1);
        }
        EXPECT_EQ(u->aiMemory[51], c.last);
        EXPECT_EQ(u->aiMemory[90], 0);
        EXPECT_EQ(u->aiMemory[91], 0);
    }
    for (int id : LateBossIds()) {
        if (id == 9470) continue;
        CUnit* u = s.Spawn(13, id, 1);
        for (int k = 0; k < UNIT_MEMORY_COUNT; k++) EXPECT_EQ(u->aiMemory[k], 0) << id << " cell " << k;
    }
}

// The paths as the constructors build them, compared with the manifest rows;
// and every row of the set's own manifest file is a path the set loads.
TEST(LateBossPictures, EveryPicturePathHasAManifestRow) {
    std::vector<LoadedPicture> loaded;
    for (int id : LateBossIds()) {
        for (int variant : Variants()) {
            const std::string path = PictureOf(id, variant);
            if (path.empty()) continue;
            loaded.push_back({"enemy " + std::to_string(id) + " variant " + std::to_string(variant), path});
        }
    }
    // The maidens' form skills load the coloured picture of the name.
    for (int id : {9465, 9466, 9467}) {
        CUnit* u = CreateLateBossEnemy(nullptr, 12, id, 0);
        const std::string coloured = std::string("img4/Enemy/29_") + u->name + ".png";
        loaded.push_back({"the coloured maiden " + std::to_string(id), coloured});
        DeleteUnit(u);
    }
    CheckManifestRows(loaded, false, "enemies_bosses22_50.tsv");
}
