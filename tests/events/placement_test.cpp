// Floor event placement: the lists, their guards and the slot order.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <tuple>
#include <vector>

#include "events/event_list.h"
#include "events/floor_placement.h"
#include "events_env.h"

namespace {

using Placed = std::tuple<int, int, int, int>;  // number, x, y, extra

// Places events through the list and reads them back as plain tuples, so that whole floors can be
// compared by value.
class PlacementTest : public ::testing::Test {
protected:
    void SetUp() override { list = std::make_unique<CEventList>(); }
    void TearDown() override { list->ClearPlacedEvents(); }
    // Stops at the first empty slot, which relies on a setup filling the slots from 0 without
    // gaps; an event behind a gap would not be seen.
    std::vector<Placed> Slots() const {
        std::vector<Placed> slots;
        for (int i = 0; i < PLACED_EVENT_COUNT; ++i) {
            const CEvent* e = list->placedEvents[i];
            if (e == nullptr) break;
            slots.emplace_back(e->number, e->cellX, e->cellY, e->extra);
        }
        return slots;
    }
    // Ignores the extra; tests that care about it search for the whole tuple instead.
    bool Holds(int number, int x, int y) const {
        for (const Placed& p : Slots()) {
            if (std::get<0>(p) == number && std::get<1>(p) == x && std::get<2>(p) == y) return true;
        }
        return false;
    }
    // Declared before the list, so it is destroyed after it and stays in force for as long as the
    // list exists.
    ProbeFactoryScope probe;
    std::unique_ptr<CEventList> list;
};

TEST_F(PlacementTest, FloorsWithoutAListEndEmpty) {
    list->flags[60] = 2;
    for (int floor : {35, 0, 31, 39, 51, -3}) {
        // Floor 1 is set up first so that there is something to clear: a floor without a list must
        // empty the slots, not keep the events of the floor before. Zero, a negative floor and 51
        // take the same path.
        list->SetupFloorEvents(1);
        ASSERT_FALSE(Slots().empty());
        list->SetupFloorEvents(floor);
        for (CEvent* e : list->placedEvents) ASSERT_EQ(e, nullptr) << floor;
    }
}

TEST_F(PlacementTest, FloorOneBasementWayNeedsEventSixtyFinished) {
    // Only the value 2 opens the way; 1 must hide all three events just as 0 does.
    for (int flag60 : {0, 1, 2}) {
        list->flags[60] = flag60;
        list->SetupFloorEvents(1);
        const bool open = flag60 == 2;
        EXPECT_EQ(Holds(15, 70, 62), open) << flag60;
        EXPECT_EQ(Holds(140, 70, 61), open) << flag60;
        EXPECT_EQ(Holds(13, 70, 60), open) << flag60;
    }
    // The last pass ran with the flag at 2, so these rows hold the open way, and their extras can
    // be compared too.
    const std::vector<Placed> rows = Slots();
    EXPECT_NE(std::find(rows.begin(), rows.end(), Placed{15, 70, 62, 110}), rows.end());
    EXPECT_NE(std::find(rows.begin(), rows.end(), Placed{13, 70, 60, 2004}), rows.end());
    EXPECT_NE(std::find(rows.begin(), rows.end(), Placed{140, 70, 61, 0}), rows.end());
}

TEST_F(PlacementTest, FloorTwentySixStairsUpNeedFlag2620) {
    list->SetupFloorEvents(26);
    EXPECT_FALSE(Holds(1, 65, 61));
    list->flags[2620] = 2;
    list->SetupFloorEvents(26);
    const std::vector<Placed> rows = Slots();
    EXPECT_NE(std::find(rows.begin(), rows.end(), Placed{1, 65, 61, 2601}), rows.end());
}

TEST_F(PlacementTest, FloorTwentyOneShortListUntilFlag4720IsFinished) {
    for (int flag : {0, 1}) {
        list->flags[4720] = flag;
        list->SetupFloorEvents(21);
        const std::vector<Placed> rows = Slots();
        ASSERT_EQ(rows.size(), 9u) << flag;
        EXPECT_EQ(rows[0], (Placed{2, 60, 84, 2100}));
    }
    int count = 0;
    const int32_t* flags = list->flags;
    list->flags[4720] = 0;
    // The first list is still read after the second call, so a returned list has to stay valid
    // when another one is asked for. The flags pointer refers to the live array and sees the
    // change to 2.
    const FloorPlacement* shortList = FloorPlacementList(21, flags, &count);
    ASSERT_EQ(count, 9);
    list->flags[4720] = 2;
    int fullCount = 0;
    const FloorPlacement* fullList = FloorPlacementList(21, flags, &fullCount);
    ASSERT_GE(fullCount, count);
    // The nine short rows must open the full list in the same order, so finishing the flag only
    // adds events behind them.
    for (int i = 0; i < count; ++i) {
        EXPECT_EQ(fullList[i].number, shortList[i].number);
        EXPECT_EQ(fullList[i].x, shortList[i].x);
    }
}

TEST_F(PlacementTest, SettingUpTwiceGivesTheSameSlots) {
    list->flags[60] = 2;
    list->SetupFloorEvents(1);
    const std::vector<Placed> first = Slots();
    list->SetupFloorEvents(1);
    EXPECT_EQ(Slots(), first);
}

// The first floor's story rows carry their extras (a class that takes
// none drops it when placed), and on the shared
// barrier cells of floor 4 the marker comes before the barrier, so the
// barrier's symbol is the one drawn on top.
TEST_F(PlacementTest, StoryRowsCarryTheirExtrasAndSharedCellsTheirOrder) {
    int count = 0;
    // Read from the placement list rather than from the slots, because a placed event may have
    // dropped its extra.
    const FloorPlacement* floorOne = FloorPlacementList(1, list->flags, &count);
    for (const Placed& want : {Placed{111, 65, 53, 5}, Placed{112, 60, 42, 5}}) {
        bool found = false;
        for (int i = 0; i < count; ++i) {
            const FloorPlacement& r = floorOne[i];
            found = found || Placed{r.number, r.x, r.y, r.extra} == want;
        }
        EXPECT_TRUE(found) << std::get<0>(want);
    }
    list->SetupFloorEvents(4);
    const std::vector<Placed> rows = Slots();
    for (int x : {47, 73}) {
        int marker = -1, barrier = -1;
        for (size_t i = 0; i < rows.size(); ++i) {
            if (std::get<1>(rows[i]) != x || std::get<2>(rows[i]) != 73) continue;
            if (std::get<0>(rows[i]) == 427) marker = static_cast<int>(i);
            if (std::get<0>(rows[i]) == 426) barrier = static_cast<int>(i);
        }
        ASSERT_GE(marker, 0) << x;
        // This also proves that the barrier was found: left at -1 it could not be greater than the
        // marker's index.
        EXPECT_LT(marker, barrier) << x;
    }
}

// Each helper adds the rows for both states of its flag, and the guards pick among them: two each
// for chest, locked chest and relay point and three for the passage make nine. Values 0 and 1
// choose the same four events; 2 swaps in the markers, and the one closed door gives way to two
// events numbered 6, so five pass.
TEST(PlacementFamilies, GuardsChooseOneFormPerFlagValue) {
    std::vector<FloorPlacement> rows;
    AddChest(rows, 199, 10, 11);
    AddLockedChest(rows, 198, 12, 13);
    AddRelayPoint(rows, 101, 14, 15);
    AddPassage(rows, 128, 20, 21, 100, 22, 23, 101, 22, 23, 101);
    ASSERT_EQ(rows.size(), 9u);
    int32_t flags[EVENT_FLAG_COUNT] = {};
    struct Case {
        int value;
        std::vector<int> numbers;
    };
    const Case cases[] = {{0, {3, 4, 10, 5}}, {1, {3, 4, 10, 5}}, {2, {7, 8, 11, 6, 6}}};
    for (const Case& c : cases) {
        for (int flag : {199, 198, 101, 128}) flags[flag] = c.value;
        std::vector<int> placed;
        for (const FloorPlacement& row : rows) {
            if (PlacementGuardPasses(row, flags)) placed.push_back(row.number);
        }
        EXPECT_EQ(placed, c.numbers) << c.value;
    }
    EXPECT_EQ(rows[0].extra, 199);  // the chest carries its flag
    EXPECT_EQ(rows[1].extra, 0);    // its marker none
    EXPECT_EQ(rows[6].x, 22);       // the closed door stands at end b
}

// Event 111 has level 5, the same number its floor 1 row carries as extra. A number that is no
// battle event gives 0.
TEST(PlacementFamilies, BattleLevels) {
    EXPECT_EQ(BattleEventLevel(111), 5);
    EXPECT_EQ(BattleEventLevel(4721), 760);
    EXPECT_EQ(BattleEventLevel(4112), 418);
    EXPECT_EQ(BattleEventLevel(100), 0);
}

}  // namespace
