// The random encounters of tree floors 20-30 and basement floors 40-50: in
// every region of every floor's map an encounter brings at least one enemy.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <utility>

#include "battle/encounter_tables.h"
#include "tests/enemies/floor20_50/upper_scene.h"

using namespace upper_test;

namespace encounter_cases {
namespace {

constexpr int MAP_SIZE = 128;

// One cell for each combination of regions that holds some cell of the floor.
std::vector<std::pair<int, int>> CellPerRegionSet(int floor) {
    std::map<std::vector<int>, std::pair<int, int>> cells;
    int regions = 0;
    for (int i = 0; i < kEncounterRegionCount; i++) {
        if (kEncounterRegions[i].floor == floor) regions = std::max(regions, kEncounterRegions[i].region);
    }
    for (int x = 0; x < MAP_SIZE; x++) {
        for (int y = 0; y < MAP_SIZE; y++) {
            std::vector<int> holding;
            for (int r = 0; r <= regions; r++) {
                if (EncounterRegionHolds(floor, r, x, y) != 0) holding.push_back(r);
            }
            cells.emplace(holding, std::make_pair(x, y));
        }
    }
    std::vector<std::pair<int, int>> out;
    for (const auto& [holding, cell] : cells) out.push_back(cell);
    return out;
}

// The game's own factory, building each enemy as data only (its picture is
// what makes a spawn slow, and has its own tests); the variants asked are kept.
std::set<std::pair<int, int>>& Asked() {
    static std::set<std::pair<int, int>> asked;
    return asked;
}
CUnit* DataOnly(CBattle* battle, int slot, int id, int variant) {
    Asked().insert({id, variant});
    return CreateEnemy(battle, slot, id, 0);
}

}  // namespace
}  // namespace encounter_cases

using namespace encounter_cases;

TEST(UpperFloorEncounters, EveryRegionAlwaysBringsAnOpponent) {
    EnemyScene s;
    std::vector<int> floors;
    for (int f = 20; f <= 30; f++) floors.push_back(f);
    for (int f = 40; f <= 50; f++) floors.push_back(f);
    SeedRandom(31);
    Asked().clear();
    CBattle::enemyFactoryOverride = DataOnly;
    for (int floor : floors) {
        ASSERT_EQ(EncounterFloorHasTable(floor), 1) << "floor " << floor;
        const std::vector<std::pair<int, int>> cells = CellPerRegionSet(floor);
        EXPECT_GE(cells.size(), 1u);
        for (const auto& [x, y] : cells) {
            SCOPED_TRACE(testing::Message() << "floor " << floor << " cell " << x << "," << y);
            int empty = 0;
            for (int roll = 0; roll < 1000; roll++) {
                s.battle->SetupEncounter(floor, x, y);
                int enemies = 0;
                for (int e = 12; e < BATTLE_SLOT_COUNT; e++) enemies += s.battle->units[e] != nullptr ? 1 : 0;
                if (enemies == 0) empty++;
            }
            EXPECT_EQ(empty, 0);
        }
    }
    CBattle::enemyFactoryOverride = nullptr;
    // Every enemy of the set the tables ask for comes in a variant it has a
    // statistics set for.
    std::set<int> met;
    for (const auto& [id, variant] : Asked()) {
        if (upper_floors::UpperFloorSet::Rows().FindClass(id) == nullptr) continue;  // another set's
        met.insert(id);
        EXPECT_TRUE(variant == 1 || HasSecondSet(id, variant)) << "enemy " << id << " variant " << variant;
    }
    // All but 539, which no table asks for.
    EXPECT_EQ(met.size(), 124u);
    EXPECT_EQ(met.count(539), 0u);
}
