// Building the roster shadows: the ids the factory serves, every id in the
// variants its callers ask for, the outlying values and the two extra
// shadows against the shadows they copy, the names made from the character
// records, and the pictures with their manifest rows.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "tables/character.h"
#include "tests/enemies/shadows/shadow_scene.h"

using namespace roster_shadows_test;

TEST(RosterShadowIds, TheFactoryServesExactlyTheShadowIds) {
    const std::vector<int> ids = ShadowIds();
    EXPECT_EQ(ids.size(), 58u);
    // The game's factory reaches the set, and no other set builds its ids.
    CheckServedIds({CreateShadowEnemy, ids, 2000, 2100, 0, true,
                    {CreateAbyssShadowEnemy, CreateHeavenShadowEnemy, CreateBossEnemy}, {}});
    for (int id : {2057, 2058, 2059, 2062, 2099}) EXPECT_EQ(CreateEnemy(nullptr, 13, id, 1), nullptr) << id;
}

// Everything a unit must hold, for every id in the variants its callers
// pass (0 for the encyclopedia's list, 1 everywhere else) and in 2, which no
// caller passes.
TEST(RosterShadowConstruction, EveryIdBuildsASaneUnit) {
    EnemyScene s;
    UnitRules rules;
    rules.ids = ShadowIds();
    rules.variants = {0, 1, 2};
    rules.slotOf = [](int, int variant) { return 12 + variant; };
    rules.isBoss = 1;
    // No statistics set in variant 2: level, HP, statistics and rewards stay 0.
    rules.hasStatistics = [](int, int variant) { return variant <= 1; };
    rules.minLevel = 160;
    rules.maxRaces = UNIT_RACE_COUNT;  // 2033 has five
    rules.more = [](const CUnit& u, int id, int variant) {
        const bool extra = id >= 2060;
        if (variant <= 1) {
            EXPECT_LE(u.level, 432);
            EXPECT_LT(u.stats[STAT_MAX_HP], INT32_MAX);
            for (int k = STAT_ATK; k <= STAT_ACC; k++) EXPECT_GT(u.stats[k], k == STAT_EVA ? -1 : 0) << k;
            EXPECT_EQ(u.exp > 0, !extra);
            EXPECT_EQ(u.money > 0, !extra && id != 2055);
        }
        // The profile is written in every variant.
        EXPECT_EQ(u.raceFlags[RACE_GHOST], 1);
        EXPECT_EQ(DropCount(u), 0);
    };
    CheckUnits(s, rules);
}

TEST(RosterShadowConstruction, VariantZeroHoldsTheDataOfVariantOne) {
    EnemyScene s;
    CheckVariant0HoldsVariant1(s, ShadowIds());
}

// The first and last rows in full, and the values that stand out of the
// tables.
TEST(RosterShadowConstruction, TableValuesAndOutliers) {
    EnemyScene s;
    CUnit* first = s.Spawn(12, 2001, 1);
    const int64_t firstStats[] = {212000, 448000, 212000, 568000, 2200, 8, 120};
    EXPECT_EQ(first->level, 424);
    EXPECT_EQ(first->stats[STAT_MAX_HP], 18577500);
    for (int k = 0; k < 7; k++) EXPECT_EQ(first->stats[STAT_ATK + k], firstStats[k]) << k;
    EXPECT_EQ(first->exp, 922880);
    EXPECT_EQ(first->money, 52200);
    const int64_t firstProfile[] = {125, 125, 125, 125, 66, 500, 250, 125, 100, 0, 75, 0, 90,
                                    50,  65,  500, 90,  90, 90,  90,  0,   0,   0};
    for (int k = 0; k < 23; k++) EXPECT_EQ(first->stats[STAT_AFFINITY + k], firstProfile[k]) << 10 + k;
    EXPECT_EQ(first->shadowScale, 66);
    EXPECT_EQ(first->raceFlags[RACE_HUMAN], 1);
    EXPECT_EQ(first->raceFlags[RACE_MONSTER], 0);

    struct Case {
        int id, stat;
        int64_t value;
    };
    const Case cases[] = {
        {2033, STAT_ACC, 3887},  {2055, STAT_ACC, 660},   {2055, STAT_EVA, 1000},    {2012, STAT_SPD, 10000},
        {2060, STAT_SPD, 10000}, {2014, STAT_EVA, 0},     {2056, STAT_MAX_HP, 6780000}, {2056, STAT_MND, 320000},
        {2050, STAT_DEF, 880000}, {2050, STAT_MND, 64000}, {2009, 11, 1000},          {2042, 25, 1000},
        {2060, 25, 0},           {2012, 25, 130},         {2061, 11, 20},            {2035, 11, 50},
    };
    for (const Case& c : cases) {
        CUnit* u = s.Spawn(14, c.id, 1);
        EXPECT_EQ(u->stats[c.stat], c.value) << "enemy " << c.id << " stat " << c.stat;
    }
    // ACC 3887 stands alone; void affinity is 100 in every class but 2048.
    for (int id : ShadowIds()) {
        CUnit* u = s.Spawn(15, id, 1);
        if (id != 2033) {
            EXPECT_LE(u->stats[STAT_ACC], 660) << "enemy " << id;
        }
        EXPECT_EQ(u->stats[STAT_AFFINITY + (int)ELEMENT_VOID], id == 2048 ? 400 : 100) << "enemy " << id;
    }
    CUnit* last = s.Spawn(16, 2056, 1);
    EXPECT_EQ(last->level, 356);
    EXPECT_EQ(last->exp, 266000);
    EXPECT_EQ(last->money, 266000);
}

// The extra shadows hold every value of the shadows they copy but the few
// the tables give them apart.
TEST(RosterShadowConstruction, ExtraShadowsDifferFromTheirOriginalsOnlyWhereListed) {
    struct Case {
        int extra, original;
        int64_t maxHp, eva;
        int64_t cold, death;
    };
    const Case cases[] = {{2060, 2012, 2405500, 64, 50, 0}, {2061, 2035, 4543366, 9, 20, 500}};
    EnemyScene s;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "enemy " << c.extra);
        CUnit* x = s.Spawn(12, c.extra, 1);
        CUnit* o = s.Spawn(14, c.original, 1);
        EXPECT_STREQ(x->name, o->name);
        EXPECT_EQ(x->level, o->level);
        EXPECT_EQ(x->shadowScale, o->shadowScale);
        EXPECT_EQ(std::memcmp(x->raceFlags, o->raceFlags, sizeof(x->raceFlags)), 0);
        EXPECT_EQ(x->stats[STAT_MAX_HP], c.maxHp);
        EXPECT_EQ(x->hp, c.maxHp);
        EXPECT_EQ(x->stats[STAT_EVA], c.eva);
        EXPECT_EQ(x->stats[STAT_AFFINITY + (int)ELEMENT_COLD], c.cold);
        EXPECT_EQ(x->stats[25], c.death);
        EXPECT_EQ(x->exp, 0);
        EXPECT_EQ(x->money, 0);
        for (int k = STAT_ATK; k < UNIT_STAT_COUNT; k++) {
            if (k == STAT_EVA || k == STAT_AFFINITY + (int)ELEMENT_COLD || k == 25) continue;
            EXPECT_EQ(x->stats[k], o->stats[k]) << "stat " << k;
        }
        // The units stay apart by id and slot.
        EXPECT_NE(x->id, o->id);
        EXPECT_NE(x->slot, o->slot);
    }
}

// Each shadow carries its character's full name from the character records
// with "の影"; the extra shadows carry the names of the shadows they copy.
TEST(RosterShadowNames, NamesComeFromTheCharacterRecords) {
    const std::string suffix = "\x82\xcc\x89\x65";  // "の影" in Shift-JIS
    std::set<std::string> names;
    for (int id : ShadowIds()) {
        CUnit* u = CreateShadowEnemy(nullptr, 12, id, 0);
        ASSERT_NE(u, nullptr);
        const CharacterIdentity* row = GetCharacterIdentity(RosterOf(id));
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(std::string(u->name), std::string(row->fullName) + suffix) << "enemy " << id;
        EXPECT_LT(std::strlen(u->name), 64u);
        if (id < 2060) {
            EXPECT_TRUE(names.insert(u->name).second) << "enemy " << id << ": one name per character";
        }
        DeleteUnit(u);
    }
}

TEST(RosterShadowPictures, FoldersNumbersAndFileNames) {
    EnemyScene s;
    for (int id : ShadowIds()) {
        SCOPED_TRACE(testing::Message() << "enemy " << id);
        CUnit* u = s.Spawn(13, id, 0);
        char want[256];
        std::snprintf(want, sizeof(want), "%s/Enemy/0C%02d_", id == 2053 ? "img4" : "img3", RosterOf(id));
        const std::string path = PictureOf(id);
        EXPECT_EQ(path.rfind(want, 0), 0u) << path;
        const std::string file = path.substr(16, path.size() - 16 - 4);
        if (id == 2014) {
            // The given name alone: the short name of the records.
            EXPECT_EQ(file, std::string(GetCharacterIdentity(14)->shortName) + "\x82\xcc\x89\x65");
        } else {
            EXPECT_EQ(file, u->name);
        }
    }
    EXPECT_EQ(PictureOf(2060), PictureOf(2012));
    EXPECT_EQ(PictureOf(2061), PictureOf(2035));
}

// The paths as the constructors build them, compared with the manifest rows.
TEST(RosterShadowPictures, EveryPicturePathHasAManifestRow) {
    std::vector<LoadedPicture> loaded;
    for (int id : ShadowIds()) loaded.push_back({"enemy " + std::to_string(id), PictureOf(id)});
    CheckManifestRows(loaded);
}
