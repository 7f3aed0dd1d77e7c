// The set as a whole: the factories serve every number of floors 25-30
// and agree with the placed-event factory and the class constants; the
// floor lists of floors 25-30 place each event on the cells its tables give.
#include <algorithm>
#include <map>
#include <tuple>

#include "events/event_classes.h"
#include "events/event_factory.h"
#include "events/event_list.h"
#include "events/floor_placement.h"
#include "story25_30.h"

namespace {

// Every number the set builds, with its trigger kind, map symbol and
// whether it stops a pushed block.
struct ClassRow {
    int number, trigger, symbol, blocksPush;
};
// The rows with TRIGGER_NONE are 2521, 2526, 3041, 3051 and 3061, the same five numbers that
// kMarkerOf names as markers. None of them stops a pushed block.
const ClassRow kClasses[] = {
    {2514, TRIGGER_STEP, 7, 0},    {2520, TRIGGER_EXAMINE, 56, 1}, {2521, TRIGGER_NONE, 58, 0},
    {2522, TRIGGER_EXAMINE, 57, 0}, {2523, TRIGGER_EXAMINE, 57, 0}, {2525, TRIGGER_EXAMINE, 53, 1},
    {2526, TRIGGER_NONE, 55, 0},   {2527, TRIGGER_EXAMINE, 54, 0}, {2528, TRIGGER_EXAMINE, 54, 0},
    {2529, TRIGGER_STEP, 0, 0},    {2610, TRIGGER_STEP, 0, 0},     {2611, TRIGGER_STEP, 24, 0},     {2710, TRIGGER_EXAMINE, 50, 1},
    {2711, TRIGGER_EXAMINE, 50, 1}, {2712, TRIGGER_EXAMINE, 50, 1}, {2713, TRIGGER_EXAMINE, 50, 1},
    {2714, TRIGGER_EXAMINE, 50, 1}, {2820, TRIGGER_EXAMINE, 50, 1}, {2821, TRIGGER_STEP, 24, 0},
    {2822, TRIGGER_STEP, 24, 0},   {2823, TRIGGER_STEP, 24, 0},    {2824, TRIGGER_STEP, 24, 0},
    {2830, TRIGGER_STEP, 0, 0},    {2920, TRIGGER_STEP, 24, 0},    {2921, TRIGGER_STEP, 24, 0},
    {2922, TRIGGER_STEP, 24, 0},   {2923, TRIGGER_STEP, 24, 0},    {3020, TRIGGER_STEP, 0, 0},
    {3021, TRIGGER_EXAMINE, 50, 1}, {3022, TRIGGER_EXAMINE, 53, 1}, {3023, TRIGGER_STEP, 24, 0},
    {3025, TRIGGER_STEP, 24, 0},   {3027, TRIGGER_STEP, 24, 0},    {3028, TRIGGER_STEP, 24, 0},
    {3030, TRIGGER_EXAMINE, 90, 1}, {3040, TRIGGER_EXAMINE, 56, 1}, {3041, TRIGGER_NONE, 58, 0},
    {3042, TRIGGER_EXAMINE, 57, 0}, {3043, TRIGGER_EXAMINE, 57, 0}, {3050, TRIGGER_EXAMINE, 53, 1},
    {3051, TRIGGER_NONE, 55, 0},   {3052, TRIGGER_EXAMINE, 54, 0}, {3053, TRIGGER_EXAMINE, 54, 0},
    {3060, TRIGGER_EXAMINE, 50, 1}, {3061, TRIGGER_NONE, 52, 0},   {3062, TRIGGER_EXAMINE, 51, 0},
    {3063, TRIGGER_EXAMINE, 51, 0},
};

using Cell = std::tuple<int, int, int>;  // x, y, extra
// Floor and number together pick out a row, since a number such as 2520 is placed on both floor 25
// and floor 26. The cells must be complete for that floor, because they are compared as a whole
// and not searched one by one.
struct PlacementRow {
    int floor, number;
    std::vector<Cell> cells;
};
// Markers have no rows of their own here, as they are checked through the barrier that follows
// them. On floor 30 the extras of 3027 and 3028 interlock: 18 cells of the first and 38 of the
// second use each value from 1 to 56 once. Moving a cell from one number to the other should
// therefore keep its extra.
const PlacementRow kPlacements[] = {
    {25, 2514, {{33, 33, 270}}},
    {25, 2529, {{65, 65, 0}}},
    {25, 2520, {{65, 42, 0}, {59, 65, 0}}},
    {25, 2522, {{56, 66, 0}, {89, 76, 0}, {72, 56, 0}}},
    {25, 2523, {{74, 65, 0}}},
    {25, 2525, {{71, 65, 0}}},
    {25, 2527, {{87, 49, 0}, {48, 78, 0}, {44, 79, 0}, {58, 87, 0}}},
    {25, 2528, {{90, 48, 0}, {85, 78, 0}, {68, 59, 0}, {39, 78, 0}, {70, 89, 0}}},
    {26, 2520, {{43, 43, 0}, {78, 65, 0}}},
    {26, 2610, {{65, 74, 0}}},
    {26, 2611, {{65, 65, 300}}},
    {26, 2522, {{50, 40, 0}, {85, 70, 0}}},
    {26, 2523, {{55, 68, 0}, {39, 90, 0}, {40, 91, 0}, {89, 44, 0}, {92, 77, 0}}},
    {26, 2525, {{65, 56, 0}, {52, 88, 0}}},
    {26, 2527, {{52, 85, 0}}},
    {26, 2528, {{58, 55, 0}, {49, 88, 0}, {39, 91, 0}, {69, 49, 0}, {48, 40, 0}, {37, 69, 0}}},
    {27, 2710, {{60, 32, 0}}},
    {27, 2711, {{77, 96, 0}}},
    {27, 2712, {{60, 95, 0}}},
    {27, 2713, {{60, 97, 0}}},
    {27, 2714, {{58, 41, 0}}},
    {28, 2820, {{70, 42, 0}}},
    {28, 2821, {{60, 29, 0}}},
    {28, 2822, {{60, 104, 0}}},
    {28, 2823, {{60, 104, 0}}},
    {28, 2824, {{60, 104, 0}}},
    {28, 2830, {{60, 41, 0}}},
    {29, 2920, {{67, 67, 0}}},
    {29, 2921, {{53, 53, 0}}},
    {29, 2922, {{67, 53, 0}}},
    {29, 2923, {{53, 67, 0}}},
    {30, 3020, {{52, 49, 0}, {49, 52, 0}, {81, 78, 0}, {78, 81, 0}, {74, 54, 0}, {76, 56, 0}}},
    {30, 3021, {{53, 65, 0}}},
    {30, 3022, {{35, 95, 0}}},
    {30, 3023, {{65, 53, 0}}},
    {30, 3025, {{65, 78, 0}}},
    {30, 3030, {{51, 65, 0}}},
    {30, 3027, {{101, 25, 6}, {79, 41, 10}, {107, 59, 18}, {72, 20, 20}, {89, 47, 23}, {86, 44, 24},
                {69, 45, 29}, {96, 41, 30}, {83, 41, 31}, {109, 61, 32}, {87, 59, 33}, {89, 51, 37},
                {93, 25, 38}, {93, 32, 41}, {71, 43, 43}, {94, 41, 46}, {85, 61, 49}, {68, 24, 53}}},
    {30, 3028, {{29, 95, 1},   {23, 102, 2},  {50, 83, 3},   {25, 83, 4},   {35, 83, 5},   {23, 80, 7},
                {20, 83, 8},   {21, 81, 9},   {23, 93, 11},  {23, 110, 12}, {45, 83, 13},  {49, 109, 14},
                {21, 109, 15}, {26, 101, 16}, {26, 92, 17},  {20, 107, 19}, {30, 107, 21}, {47, 93, 22},
                {44, 92, 25},  {29, 86, 26},  {47, 110, 27}, {47, 102, 28}, {41, 86, 34},  {38, 101, 35},
                {38, 89, 36},  {32, 89, 39},  {35, 104, 40}, {37, 97, 42},  {33, 93, 44},  {33, 97, 45},
                {49, 81, 47},  {50, 107, 48}, {32, 101, 50}, {44, 101, 51}, {37, 93, 52},  {40, 107, 54},
                {41, 95, 55},  {47, 80, 56}}},
    {30, 3040, {{33, 57, 0}, {49, 49, 0}, {79, 83, 0}, {83, 95, 0}, {95, 83, 0}, {80, 57, 0}}},
    {30, 3042, {{28, 32, 0}, {53, 33, 0}, {57, 30, 0}, {57, 36, 0}, {49, 45, 0}, {45, 49, 0}, {54, 47, 0},
                {71, 85, 0}, {71, 101, 0}, {87, 101, 0}, {91, 98, 0}, {98, 91, 0}, {97, 83, 0}, {99, 82, 0},
                {99, 74, 0}, {91, 89, 0}, {89, 71, 0}}},
    {30, 3043, {{32, 28, 0}, {33, 53, 0}, {55, 33, 0}, {59, 33, 0}, {43, 47, 0}, {47, 43, 0}, {47, 54, 0},
                {75, 90, 0}, {79, 85, 0}, {91, 78, 0}, {95, 77, 0}, {93, 83, 0}, {95, 98, 0}}},
    {30, 3050, {{33, 33, 0}, {49, 41, 0}, {71, 95, 0}, {83, 79, 0}, {95, 71, 0}}},
    {30, 3052, {{28, 34, 0}, {34, 28, 0}, {33, 30, 0}, {33, 36, 0}, {49, 39, 0}, {49, 54, 0}, {54, 49, 0},
                {87, 73, 0}, {99, 73, 0}, {99, 81, 0}, {81, 87, 0}, {75, 89, 0}, {71, 100, 0}}},
    {30, 3053, {{31, 33, 0}, {35, 33, 0}, {47, 33, 0}, {33, 47, 0}, {49, 43, 0}, {45, 47, 0}, {47, 45, 0},
                {102, 77, 0}, {91, 81, 0}, {84, 81, 0}, {91, 85, 0}, {77, 91, 0}, {77, 99, 0}, {97, 91, 0},
                {91, 97, 0}, {95, 97, 0}}},
    {30, 3060, {{57, 33, 0}, {41, 49, 0}, {88, 88, 0}, {98, 98, 0}, {90, 90, 0}, {73, 50, 0}}},
    {30, 3062, {{33, 31, 0}, {33, 35, 0}, {30, 49, 0}, {36, 49, 0}, {39, 49, 0}, {49, 30, 0}, {49, 36, 0},
                {44, 47, 0}, {48, 54, 0}, {47, 44, 0}, {54, 48, 0}, {73, 95, 0}, {75, 88, 0}, {84, 71, 0},
                {87, 85, 0}, {101, 99, 0}, {96, 91, 0}, {99, 80, 0}, {91, 76, 0}}},
    {30, 3063, {{28, 33, 0}, {33, 28, 0}, {33, 59, 0}, {43, 49, 0}, {57, 31, 0}, {57, 35, 0}, {95, 69, 0},
                {99, 72, 0}, {85, 87, 0}, {99, 101, 0}, {91, 96, 0}, {95, 96, 0}}},
};
// Barrier -> the marker placed just before it on each of its cells.
const std::map<int, int> kMarkerOf = {{2522, 2521}, {2523, 2521}, {2527, 2526}, {2528, 2526}, {3042, 3041},
                                      {3043, 3041}, {3052, 3051}, {3053, 3051}, {3062, 3061}, {3063, 3061}};

// Takes its SetUp from TopFloorsTest, so each test begins with the new game that Fresh prepares.
class TopFloorsSetTest : public TopFloorsTest {
protected:
    CEventList& List() { return *game->eventList; }
};

TEST_F(TopFloorsSetTest, TheFactoriesServeEveryNumberWithItsClassConstants) {
    for (const ClassRow& r : kClasses) {
        SCOPED_TRACE(r.number);
        // Asserted before the next statement, which calls whatever EventFactoryFor returns without
        // looking at it first.
        ASSERT_TRUE(IsEventNumber(r.number));
        // Calls the factory directly, to show that it builds the number without going through
        // CreateEvent. Only the non-null result matters, so the event is deleted at once and its
        // cell and extra are not examined.
        CEvent* made = EventFactoryFor(r.number)(&List(), 3, 4, r.number, 7);
        ASSERT_NE(made, nullptr);
        delete made;
        // Clears the event of the previous row, so that the one placed next is found in slot 0.
        List().ClearPlacedEvents();
        List().PlaceEvent(r.number, 5, 6, 12);
        CEvent* placed = List().placedEvents[0];
        CEvent* created = CreateEvent(&List(), 5, 6, r.number, 12);
        ASSERT_NE(placed, nullptr);
        ASSERT_NE(created, nullptr);
        const EventClassInfo* info = FindEventClassInfo(r.number);
        // Asserted here because the loop reads info->takesExtra for both events.
        ASSERT_NE(info, nullptr);
        // One loop over both events holds the placed and the directly created one to the same
        // values, so a difference between the two routes shows up as a failure in one of them.
        for (CEvent* e : {placed, created}) {
            EXPECT_EQ(e->number, r.number);
            EXPECT_EQ(e->triggerKind, r.trigger);
            EXPECT_EQ(e->mapSymbol, r.symbol);
            EXPECT_EQ(e->blocksPush, r.blocksPush);
            EXPECT_EQ(e->extra, info->takesExtra ? 12 : 0);
            EXPECT_EQ(e->cellX, 5);
            EXPECT_EQ(e->cellY, 6);
        }
        // Only the created event is the test's to delete. The placed one is left to the list and
        // goes with the next clear, or with the one after the loop.
        delete created;
    }
    List().ClearPlacedEvents();
}

TEST_F(TopFloorsSetTest, FloorListsPlaceEachEventOnItsCellsWithMarkersFirst) {
    for (int floor = 25; floor <= 30; ++floor) {
        SCOPED_TRACE(floor);
        // The set-up places exactly the rows whose guards pass, with every flag locked or finished.
        for (int value : {0, 2}) {
            // The whole flag array is rewritten for each value, so no flag from the previous floor
            // or pass can affect the list or the guards.
            for (int n = 0; n < EVENT_FLAG_COUNT; ++n) Flag(n) = value;
            int count = 0;
            const FloorPlacement* rows = FloorPlacementList(floor, List().flags, &count);
            // An empty list would make the comparison below 0 against 0 and let the test pass
            // without checking a single row.
            ASSERT_GT(count, 0);
            int passing = 0;
            // Rows of numbers other sets build count once those sets are there.
            for (int i = 0; i < count; ++i) {
                // Rows with a failing guard are dropped before the probe, so passing counts rows
                // that meet both conditions: the guard lets them through and a factory builds
                // their number.
                if (!PlacementGuardPasses(rows[i], List().flags)) continue;
                // The probe only asks whether the number can be built, so its cell and extra are
                // plain zeros. A null result adds 0, and deleting null does nothing.
                CEvent* probe = CreateEvent(&List(), 0, 0, rows[i].number, 0);
                passing += probe != nullptr;
                delete probe;
            }
            List().SetupFloorEvents(floor);
            int placed = 0;
            // No number is filtered out here, because the probe has already left unbuildable rows
            // out of the expected total.
            for (CEvent* e : List().placedEvents) placed += e != nullptr;
            EXPECT_EQ(placed, passing);
        }
        // The cells are compared in a third state, with all flags 1. The list is fetched again
        // below because the rows fetched in the loop above belonged to other flag values.
        for (int n = 0; n < EVENT_FLAG_COUNT; ++n) Flag(n) = 1;
        int count = 0;
        const FloorPlacement* rows = FloorPlacementList(floor, List().flags, &count);
        for (const PlacementRow& want : kPlacements) {
            // The table covers all floors in one array, so rows of other floors are passed over on
            // each round.
            if (want.floor != floor) continue;
            SCOPED_TRACE(want.number);
            std::vector<Cell> found;
            for (int i = 0; i < count; ++i) {
                if (rows[i].number != want.number) continue;
                // Recorded before the marker lookup, since numbers without a marker leave the loop
                // body early and still need their cell counted.
                found.emplace_back(rows[i].x, rows[i].y, rows[i].extra);
                auto marker = kMarkerOf.find(want.number);
                if (marker == kMarkerOf.end()) continue;
                // Guards the read of rows[i - 1]: a barrier in the first row could have no marker
                // before it.
                ASSERT_GT(i, 0);
                // The marker must be the row directly before its barrier and on the same cell. For
                // 2522 at (56, 66) on floor 25, the preceding row has to be 2521 at (56, 66). A
                // row inserted between the two breaks this.
                EXPECT_EQ(rows[i - 1].number, marker->second);
                EXPECT_EQ(rows[i - 1].x, rows[i].x);
                EXPECT_EQ(rows[i - 1].y, rows[i].y);
            }
            // Copied because the table is const and sorting changes the order. Tuples sort by x,
            // then y, then extra, so the x values 56, 89 and 72 of 2522 on floor 25 become 56, 72
            // and 89 on both sides.
            std::vector<Cell> cells = want.cells;
            std::sort(found.begin(), found.end());
            std::sort(cells.begin(), cells.end());
            EXPECT_EQ(found, cells);
        }
    }
    // The last set-up, for floor 30 with all flags 2, leaves its events in the list, and they are
    // removed here.
    List().ClearPlacedEvents();
}

}  // namespace
