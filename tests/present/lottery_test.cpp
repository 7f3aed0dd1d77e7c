// The encounter lottery, the corridor tiers and the floor tables.
#include <gtest/gtest.h>

#include <map>
#include <utility>

#include "battle/encounter_tables.h"
#include "enemies/enemy_factory.h"
#include "tests/present_fixture/fixture.h"

using namespace fixture;

namespace {

// The lottery is packed from the front, so the first entry with enemy id 0 ends it. The size check
// comes first in the condition, so a full lottery returns ENCOUNTER_LOTTERY_SIZE without reading
// past the array.
int Used(const CBattle& b) {
    int n = 0;
    while (n < ENCOUNTER_LOTTERY_SIZE && b.encounterLottery[n].enemyId != 0) n++;
    return n;
}

// Zeroes every entry, which makes Used return 0, so later counts cover just what a test adds
// itself.
void Clear(CBattle& b) {
    for (auto& e : b.encounterLottery) e = {0, 0};
}

// Weight per {enemy id, variant} in the lottery.
std::map<std::pair<int, int>, int> Weights(const CBattle& b) {
    std::map<std::pair<int, int>, int> w;
    // A key seen for the first time starts at 0, so each value ends up as the number of copies of
    // that enemy and variant.
    for (int i = 0; i < Used(b); i++) w[{b.encounterLottery[i].enemyId, b.encounterLottery[i].variant}]++;
    return w;
}

// Unlike Weights, this adds up the copies of an enemy over all its variants.
int WeightOf(const CBattle& b, int id) {
    int n = 0;
    for (int i = 0; i < Used(b); i++) n += b.encounterLottery[i].enemyId == id ? 1 : 0;
    return n;
}

}  // namespace

TEST(Lottery, WeightsAreCopiesInOrder) {
    Scene s;
    Clear(*s.battle);
    s.battle->AddEncounterEntry(101, 100, 1);
    s.battle->AddEncounterEntry(102, 50, 2);
    // Weights of zero and below add no entry: 100 + 50 + 0 + 0 gives the 150 expected below.
    s.battle->AddEncounterEntry(103, 0, 1);
    s.battle->AddEncounterEntry(104, -5, 1);
    ASSERT_EQ(Used(*s.battle), 150);
    for (int i = 0; i < 100; i++) EXPECT_EQ(s.battle->encounterLottery[i].enemyId, 101);
    for (int i = 100; i < 150; i++) {
        EXPECT_EQ(s.battle->encounterLottery[i].enemyId, 102);
        EXPECT_EQ(s.battle->encounterLottery[i].variant, 2);
    }
    // A draw picks 101 with chance 100/150.
    int first = 0;
    // With chance 2/3 and 3000 draws the standard deviation is about 0.0086, so the tolerance of
    // 0.04 is more than four of them wide.
    const int draws = 3000;
    for (int k = 0; k < draws; k++) {
        s.battle->SpawnEncounter(1);
        for (int slot = 12; slot < 17; slot++) {
            // The single enemy may stand in any of the five slots 12 to 16, so all of them are
            // searched.
            if (s.battle->units[slot] != nullptr && s.battle->units[slot]->id == FIXTURE_WEAK_ENEMY) first++;
        }
    }
    EXPECT_NEAR(first / (double)draws, 2.0 / 3.0, 0.04);
}

TEST(Lottery, StopsAtTenThousandEntries) {
    Scene s;
    Clear(*s.battle);
    s.battle->AddEncounterEntry(101, 9990, 1);
    // Only 10 of the 20 copies fit after the first 9990, and the rest are dropped. The next enemy
    // then finds no room at all.
    s.battle->AddEncounterEntry(102, 20, 1);
    EXPECT_EQ(Used(*s.battle), ENCOUNTER_LOTTERY_SIZE);
    EXPECT_EQ(WeightOf(*s.battle, 102), 10);
    s.battle->AddEncounterEntry(103, 5, 1);
    EXPECT_EQ(WeightOf(*s.battle, 103), 0);
    // Every entry can be drawn, the last ones included.
    bool sawLast = false;
    // Enemy 102 holds 10 of 10000 entries, so one draw finds it with chance 1/1000. Up to 20000
    // rounds of five draws would find it about 100 times on average, and the loop ends at the
    // first.
    for (int k = 0; k < 20000 && !sawLast; k++) {
        s.battle->SpawnEncounter(5);
        for (int slot = 12; slot < 17; slot++) {
            if (s.battle->units[slot] != nullptr && s.battle->units[slot]->id == FIXTURE_STRONG_ENEMY) sawLast = true;
        }
    }
    EXPECT_TRUE(sawLast);
}

TEST(Lottery, SpawnCounts) {
    Scene s;
    Clear(*s.battle);
    // An enemy is placed beforehand so that a count of 0 has something to remove: the slots are
    // emptied even when nothing is spawned.
    s.battle->SpawnEnemy(12, FIXTURE_WEAK_ENEMY, 1);
    EXPECT_EQ(s.battle->SpawnEncounter(0), 0);
    for (int slot = 12; slot < 17; slot++) EXPECT_EQ(s.battle->units[slot], nullptr);

    s.battle->AddEncounterEntry(FIXTURE_WEAK_ENEMY, 10, 1);
    EXPECT_EQ(s.battle->SpawnEncounter(5), 5);
    // Five enemies in five slots means that no two of them were given the same slot.
    for (int slot = 12; slot < 17; slot++) EXPECT_NE(s.battle->units[slot], nullptr) << slot;
    // More than five slots cannot be filled.
    EXPECT_EQ(s.battle->SpawnEncounter(7), 5);
}

TEST(Lottery, EmptyLotteryDrawsOnlySlots) {
    Scene s;
    Clear(*s.battle);
    SeedRandom(99);
    // The result counts the slots drawn, not the units built: it is 3 although every slot stays
    // empty.
    EXPECT_EQ(s.battle->SpawnEncounter(3), 3);
    for (int slot = 12; slot < 17; slot++) EXPECT_EQ(s.battle->units[slot], nullptr);
    // The next random number serves as a fingerprint of the generator's position. Replaying the
    // same seed with the expected draws must lead to the same number, so an extra or missing draw
    // shows up here.
    const int after = RandomInt(1000000);
    // Three slot draws and nothing else (no draw over -1 entries).
    SeedRandom(99);
    for (int k = 0; k < 3; k++) RandomInt(4);
    EXPECT_EQ(after, RandomInt(1000000));
}

TEST(Lottery, FloorWithoutTableSpawnsNothing) {
    Scene s;
    s.dungeon->mode = DUNGEON_MODE_TREE;
    s.battle->SpawnEnemy(12, FIXTURE_WEAK_ENEMY, 1);
    for (int floor : {0, 31, 35, 39, 51}) {
        SeedRandom(5);
        // The position is an ordinary one, so the floor alone decides that nothing is set up. The
        // lottery must be empty afterwards without a call to Clear.
        EXPECT_EQ(s.battle->SetupEncounter(floor, 60, 60), 0) << floor;
        EXPECT_EQ(Used(*s.battle), 0);
        for (int slot = 12; slot < 17; slot++) EXPECT_EQ(s.battle->units[slot], nullptr);
        const int after = RandomInt(1000000);
        SeedRandom(5);
        EXPECT_EQ(after, RandomInt(1000000)) << "no draw on a floor without a table";
    }
}

TEST(Corridor, TierWeights) {
    // One row of expected weights: the depth, the third argument of CorridorTierWeight, and the
    // weights of tiers 1 to 9, with tier t at w[t - 1].
    struct Case {
        int d, a;
        int w[9];
    };
    // The weight moves to the higher tiers as the depth grows: from depth 1 to 1000, tier 1 falls
    // from 118 to 40 and tier 9 rises from 2 to 60. No weight of tiers 1 to 5 drops below 40.
    const Case cases[] = {
        {1, 0, {118, 119, 100, 80, 40, 20, 8, 4, 2}},
        {40, 0, {40, 80, 84, 74, 40, 24, 10, 6, 3}},
        {100, 10, {40, 40, 60, 64, 40, 35, 25, 15, 10}},
        {1000, 100, {40, 40, 40, 40, 40, 60, 80, 70, 60}},
        {60, 0, {40, 60, 76, 70, 40, 26, 12, 7, 4}},
    };
    for (const Case& c : cases) {
        for (int t = 1; t <= 9; t++) {
            EXPECT_EQ(CorridorTierWeight(t, c.d, c.a), c.w[t - 1]) << "depth " << c.d << " tier " << t;
        }
    }
}

TEST(Corridor, LotteryAtDepthOne) {
    Scene s;
    s.dungeon->mode = DUNGEON_MODE_CORRIDOR;
    s.dungeon->Floor = 1;
    s.dungeon->runCount = 0;
    for (int seed = 1; seed <= 40; seed++) {
        SeedRandom(seed);
        // In corridor mode the depth comes from the dungeon's Floor: 77 is passed here, yet the
        // lottery checked below is the one for depth 1.
        int n = s.battle->SetupEncounter(77, 0, 0);
        EXPECT_GE(n, 1);
        EXPECT_LE(n, 5);
    }
    // The total is that of one setup although 40 have run, so each setup starts the lottery afresh
    // instead of adding to it.
    ASSERT_EQ(Used(*s.battle), 5470);
    // Tier 1 has twelve enemies with 118 copies each. Entries 0 to 117 are 3001, entry 118 starts
    // 3002 and entry 1415 is the last of 3012, so tier 2 starts at entry 1416 with 3101.
    for (int i = 0; i < 12 * 118; i++) EXPECT_EQ(s.battle->encounterLottery[i].enemyId, 3001 + i / 118) << i;
    EXPECT_EQ(s.battle->encounterLottery[12 * 118].enemyId, 3101);
    for (int i = 0; i < Used(*s.battle); i++) {
        EXPECT_EQ(s.battle->encounterLottery[i].variant, 1);
        EXPECT_EQ(EnemyIdHasClass(s.battle->encounterLottery[i].enemyId), 1);
    }
}

TEST(EncounterTables, EveryRowIsAKnownEnemyWithAValidVariant) {
    for (int i = 0; i < kEncounterRowCount; i++) {
        const EncounterRow& r = kEncounterRows[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(EnemyIdHasClass(r.enemyId), 1) << r.enemyId;
        EXPECT_GT(r.weight, 0);
        EXPECT_TRUE(r.variant == 1 || r.variant == 2 || r.variant == 3 || r.variant == 10 || r.variant == 11);
        EXPECT_EQ(EncounterFloorHasTable(r.floor), 1);
        // Region 0 needs no entry in kEncounterRegions. Any other region must be listed there for
        // the same floor, since both numbers are compared.
        bool regionKnown = r.region == 0;
        for (int g = 0; g < kEncounterRegionCount; g++) {
            regionKnown = regionKnown || (kEncounterRegions[g].floor == r.floor && kEncounterRegions[g].region == r.region);
        }
        EXPECT_TRUE(regionKnown);
    }
    // Every floor with a table has a count rule for every cell.
    for (int f = 1; f <= 50; f++) {
        if (EncounterFloorHasTable(f) == 0) continue;
        bool fallback = false;
        for (int i = 0; i < kEncounterCountRuleCount; i++) {
            // A rule with region 0 is the fallback for cells that no rule of a named region
            // covers.
            fallback = fallback || (kEncounterCountRules[i].floor == f && kEncounterCountRules[i].region == 0);
        }
        EXPECT_TRUE(fallback) << f;
    }
}

namespace {

// One map cell with the lottery expected there and the exact smallest and largest enemy count.
struct RegionCase {
    int floor, x, y;
    std::map<std::pair<int, int>, int> weights;  // empty: check total only
    int total;
    int countMin, countMax;
};

}  // namespace

TEST(EncounterTables, RegionsOfSomeFloors) {
    const RegionCase cases[] = {
        {1, 65, 60, {{{101, 1}, 100}, {{103, 1}, 100}}, 200, 1, 4},
        {1, 52, 30, {{{102, 1}, 100}, {{103, 1}, 100}, {{104, 1}, 15}, {{105, 1}, 100}, {{106, 1}, 100}}, 415, 1, 5},
        {3, 40, 20, {{{102, 2}, 100}, {{112, 1}, 100}, {{111, 1}, 8}, {{104, 2}, 25}}, 233, 3, 3},
        {4, 10, 10, {}, 0, 2, 5},
        {5, 20, 90, {}, 0, 1, 4},
        {6, 90, 90, {}, 0, 2, 5},
        {8, 76, 10, {}, 800, 2, 4},
        {20, 30, 81, {}, 700, 1, 1},
        {30, 28, 28, {{{400, 1}, 80}, {{401, 1}, 80}, {{402, 1}, 80}, {{403, 1}, 80}, {{404, 1}, 88}, {{405, 1}, 80}, {{406, 1}, 80}}, 568, 1, 3},
        {40, 30, 80, {}, 400, 1, 2},
        {40, 60, 80, {}, 800, 4, 5},
        {49, 43, 44, {}, 1126, 1, 4},
        {49, 42, 44, {}, 1126, 2, 5},
        {50, 44, 60, {}, 1268, 1, 3},
        {50, 40, 60, {}, 1268, 2, 5},
    };
    for (const RegionCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "floor " << c.floor << " at " << c.x << "," << c.y);
        Scene s;
        // Both start outside any expected count, so the first seed replaces them.
        int lo = 99, hi = -99;
        for (int seed = 1; seed <= 2000; seed++) {
            // Without this, entries could pile up over the 2000 seeds. The totals below describe
            // the fill of the last seed alone.
            Clear(*s.battle);
            SeedRandom(seed);
            int n = FillEncounterFromTable(s.battle.get(), c.floor, c.x, c.y);
            lo = n < lo ? n : lo;
            hi = n > hi ? n : hi;
        }
        // The bounds are compared for equality, so both the smallest and the largest count must
        // really turn up among the seeds.
        EXPECT_EQ(lo, c.countMin);
        EXPECT_EQ(hi, c.countMax);
        // For floor 1 at 52,30 the total is four enemies of 100 and one of 15, which makes 415. A
        // total of 0 still goes with a drawn count, as on floor 4.
        EXPECT_EQ(Used(*s.battle), c.total);
        if (!c.weights.empty()) {
            EXPECT_EQ(Weights(*s.battle), c.weights);
        }
    }
}

TEST(EncounterTables, SpotsAndListsAtTheirBounds) {
    Scene s;
    struct Spot {
        int floor, x, y, id, weight;
    };
    // Many spots come in pairs on either side of a boundary. On floor 29 at x 49, enemy 398 weighs
    // 1608 at y 30 and 8 at y 31, so moving a bound by one cell fails here. A weight of 0 means
    // that the enemy is absent.
    const Spot spots[] = {
        {29, 49, 30, 398, 1608}, {29, 49, 31, 398, 8},   {29, 62, 21, 398, 1608}, {29, 61, 21, 398, 8},
        {29, 70, 91, 398, 1608}, {29, 50, 91, 398, 1608}, {42, 67, 56, 590, 158},  {42, 68, 56, 590, 80},
        {48, 60, 40, 538, 614},  {50, 44, 60, 514, 280},  {20, 60, 10, 296, 100},  {20, 59, 10, 296, 20},
        {23, 10, 59, 331, 16},   {23, 10, 60, 331, 108},  {24, 45, 35, 331, 16},   {24, 44, 35, 331, 108},
        {24, 93, 35, 323, 184},  {8, 75, 79, 180, 100},   {8, 76, 79, 180, 0},     {16, 84, 90, 274, 60},
        {1, 59, 50, 105, 0},     {1, 58, 50, 105, 100},   {1, 79, 70, 105, 0},     {1, 80, 70, 105, 100},
    };
    for (const Spot& sp : spots) {
        Clear(*s.battle);
        FillEncounterFromTable(s.battle.get(), sp.floor, sp.x, sp.y);
        EXPECT_EQ(WeightOf(*s.battle, sp.id), sp.weight)
            << "floor " << sp.floor << " at " << sp.x << "," << sp.y << " enemy " << sp.id;
    }
    // Floor 20 beyond y 80 draws exactly one enemy, from ids 300-306.
    Clear(*s.battle);
    FillEncounterFromTable(s.battle.get(), 20, 10, 81);
    for (int i = 0; i < Used(*s.battle); i++) {
        EXPECT_GE(s.battle->encounterLottery[i].enemyId, 300);
        EXPECT_LE(s.battle->encounterLottery[i].enemyId, 306);
    }
}
