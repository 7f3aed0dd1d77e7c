// The set as a whole: the factories of floors 20-30 against the placed-event
// factory and the class constants, and the floor lists of floors 21-30: their
// row counts in every flag state, the layouts of floor 21, and each event on
// the cells its tables give with the seal markers first.
#include <algorithm>
#include <map>
#include <vector>

#include "events/event_classes.h"
#include "events/event_factory.h"
#include "events/event_list.h"
#include "events/floor_placement.h"
#include "events/story20_29/story20_29.h"
#include "tests/events/story20_29/floors_env.h"

namespace {

// Every event of floors 21-25 this set builds, with its trigger and symbol.
// Every event of floors 21-25 this set builds.
const std::vector<set_kit::ClassRow> kEvents = {
    {2110, TRIGGER_STEP, 5},  {2111, TRIGGER_STEP, 5},  {2112, TRIGGER_STEP, 5},  {2113, TRIGGER_STEP, 5},
    {2115, TRIGGER_STEP, 53}, {2116, TRIGGER_STEP, 5},  {2117, TRIGGER_STEP, 5},  {2123, TRIGGER_STEP, 0},
    {2124, TRIGGER_STEP, 0},  {2210, TRIGGER_STEP, 5},  {2212, TRIGGER_STEP, 5},  {2213, TRIGGER_STEP, 7},
    {2214, TRIGGER_EXAMINE, 54}, {2215, TRIGGER_STEP, 53}, {2216, TRIGGER_EXAMINE, 50}, {2217, TRIGGER_NONE, 52},
    {2218, TRIGGER_EXAMINE, 51}, {2219, TRIGGER_EXAMINE, 51}, {2220, TRIGGER_STEP, 0},
    {2312, TRIGGER_STEP, 5},  {2313, TRIGGER_STEP, 5},  {2314, TRIGGER_STEP, 53}, {2315, TRIGGER_STEP, 5},
    {2316, TRIGGER_STEP, 0},  {2410, TRIGGER_STEP, 5},  {2411, TRIGGER_STEP, 5},  {2412, TRIGGER_STEP, 5},
    {2413, TRIGGER_STEP, 5},  {2414, TRIGGER_STEP, 5},  {2415, TRIGGER_STEP, 0},  {2510, TRIGGER_STEP, 7},
    {2511, TRIGGER_STEP, 7},  {2512, TRIGGER_STEP, 7},  {2513, TRIGGER_STEP, 7},
};
// Every number the set builds, with its trigger kind, map symbol and
// whether it stops a pushed block.
const std::vector<set_kit::ClassRow> kClasses = {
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

// Each entry is a floor, an event number and its expected cells as x, y and extra argument, so
// {26, 2611, {{65, 65, 300}}} expects 2611 on floor 26 at (65, 65) with 300. Numbers may share a
// cell: 2822, 2823 and 2824 all stand on (60, 104) of floor 28. The extras of 3027 and 3028 split
// the range 1 to 56 between them, 18 and 38 cells with no value used twice, so moving a cell from
// one number to the other must keep its extra. The marker numbers have no entries here; kMarkerOf
// ties them to the cells of their barriers.
const std::vector<set_kit::PlacedCells> kPlacements = {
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

// The rows of a floor's list whose number is one of these, in order.
std::vector<FloorPlacement> RowsOf(const CEventList& list, int floor, const std::vector<int>& numbers) {
    // Filled in by FloorPlacementList through its last argument; if it stays 0 the loop does not
    // run and the result is empty.
    int count = 0;
    // The list is chosen by the flags as they stand at this call, so a test must set its flags
    // before calling RowsOf.
    const FloorPlacement* rows = FloorPlacementList(floor, list.flags, &count);
    std::vector<FloorPlacement> found;
    for (int i = 0; i < count; ++i) {
        // The scan runs over the floor's rows, not over the wanted numbers. The result therefore
        // keeps list order, holds a number once for each row that has it, and does not grow when a
        // number is asked for twice.
        if (std::find(numbers.begin(), numbers.end(), rows[i].number) != numbers.end()) found.push_back(rows[i]);
    }
    return found;
}

// Adds the shortcut the helpers need on top of the shared environment, whose game object must
// exist before List() is called.
class TopFloorsSetTest : public TopFloorsTest {
protected:
    // Returns the game's own list by reference, so flag changes and ClearPlacedEvents act on the
    // list the game uses and not on a copy.
    CEventList& List() { return *game->eventList; }
};

// The rows of kEvents give three values and leave out the fourth that kClasses has, whether the
// event stops a pushed block.
TEST_F(Floors21To25SetTest, TheFactoryServesEachEventAndAgreesWithPlacedEvents) {
    set_kit::ExpectPlacedAgreesWithCreated(List(), CreateF20to29Event, kEvents);
}

TEST_F(TopFloorsSetTest, TheFactoriesServeEveryNumberWithItsClassConstants) {
    // kClasses runs from 2514 up to 3063, past the twenties, so no single creator function is
    // passed here, unlike the test for kEvents.
    set_kit::ExpectPlacedAgreesWithCreated(List(), nullptr, kClasses);
}

// Row counts with every flag 0 and every flag 2, and set-up placing the
// rows whose guards pass.
TEST_F(Floors21To25SetTest, FloorListsHoldTheirRowCountsInEveryFlagState) {
    // The columns are floor, rows with every flag 0 and rows with every flag 2. Only floor 21
    // differs: its 9 rows are the first layout, and flag 4720 at 2 brings the list to 104. The
    // first entry must spell out its type, because the element type of the braced list is deduced
    // from it and the bare entries after it cannot supply one.
    for (const set_kit::FloorRowCount& c : {set_kit::FloorRowCount{21, 9, 104}, {22, 127, 127}, {23, 86, 86},
                                            {24, 73, 73}, {25, 89, 89}}) {
        set_kit::ExpectFloorPlacesItsRows(List(), c);
    }
}

// Floor 21: the first layout is the stairs, the pillars and the boulders;
// the second adds the scenes, which the first never holds.
TEST_F(Floors21To25SetTest, FloorTwentyOneHasTwoLayouts) {
    struct Row {
        // The extra value is compared for the first layout only; the scene rows are checked by
        // number and cell.
        int number, x, y, extra;
    };
    // The order matters, since row i here is compared with row i of the floor's list. Number 13
    // occurs four times, and its rows differ in cell and in extra, 2020 to 2023.
    const std::vector<Row> first = {{2, 60, 84, 2100},  {2110, 64, 86, 0}, {2111, 64, 76, 0},
                                    {2112, 56, 76, 0},  {2113, 56, 86, 0}, {13, 64, 82, 2020},
                                    {13, 64, 80, 2021}, {13, 56, 80, 2022}, {13, 56, 82, 2023}};
    // Also in list order, one row for each number, because RowsOf returns its matches in the order
    // of the floor's list.
    const std::vector<Row> scenes = {
        {2115, 45, 81, 0}, {2116, 72, 15, 0}, {2117, 67, 57, 0}, {2123, 60, 83, 0}, {2124, 60, 76, 0}};
    // Values 0 and 1 must both give the first layout; only 2 adds the scenes.
    for (int layout : {0, 1, 2}) {
        // Names the layout in each failure message, since the checks below print at most a row
        // index or an event number.
        SCOPED_TRACE(layout);
        for (int n = 0; n < EVENT_FLAG_COUNT; ++n) Flag(n) = 1;
        // Has to follow the loop that sets all flags to 1; the other way round, layout would be 1
        // on each pass and the scenes would never be seen.
        Flag(4720) = layout;
        int count = 0;
        const FloorPlacement* rows = FloorPlacementList(21, List().flags, &count);
        // With layout 2 the list is longer, and its full length is checked by the row count test
        // instead.
        if (layout < 2) {
            ASSERT_EQ(count, static_cast<int>(first.size()));
        }
        // Runs for all three layouts: the nine rows must also lead the longer list, unchanged and
        // in the same order.
        for (std::size_t i = 0; i < first.size(); ++i) {
            // Stops the test before rows[i] is read beyond the end of a list that is too short.
            ASSERT_LT(static_cast<int>(i), count);
            EXPECT_EQ(rows[i].number, first[i].number) << i;
            EXPECT_EQ(rows[i].x, first[i].x) << i;
            EXPECT_EQ(rows[i].y, first[i].y) << i;
            EXPECT_EQ(rows[i].extra, first[i].extra) << i;
        }
        const std::vector<FloorPlacement> found = RowsOf(List(), 21, {2115, 2116, 2117, 2123, 2124});
        // Expects five rows for layout 2 and none otherwise. Being an ASSERT, it also keeps
        // found[i] and scenes[i] in step below, where the loop has nothing to do for layouts 0 and
        // 1.
        ASSERT_EQ(found.size(), layout == 2 ? scenes.size() : 0u);
        for (std::size_t i = 0; i < found.size(); ++i) {
            EXPECT_EQ(found[i].number, scenes[i].number);
            EXPECT_EQ(found[i].x, scenes[i].x) << scenes[i].number;
            EXPECT_EQ(found[i].y, scenes[i].y) << scenes[i].number;
        }
    }
}

// Floor 22: the story rows at their cells, the three cells of the way up,
// the six levers, and on every seal cell of either set the marker first.
TEST_F(Floors21To25SetTest, FloorTwentyTwoPlacesItsStoryLeversSealsAndMarkers) {
    for (int n = 0; n < EVENT_FLAG_COUNT; ++n) Flag(n) = 1;
    // The second argument maps both barriers, 2218 and 2219, to the same marker, 2217.
    set_kit::ExpectPlacedCells(List(), {
        {22, 2210, {{60, 39, -1}}},
        {22, 2212, {{41, 92, -1}}},
        {22, 2213, {{60, 60, 225}}},
        {22, 2214, {{60, 63, -1}}},
        {22, 2215, {{60, 107, -1}}},
        {22, 2220, {{59, 56, -1}, {60, 57, -1}, {61, 56, -1}}},
        {22, 2216, {{48, 51, -1}, {75, 66, -1}, {75, 80, -1}, {64, 99, -1}, {53, 89, -1}, {60, 74, -1}}},
    }, {{2218, 2217}, {2219, 2217}});
    // The table above lists no cells for 2218 and 2219, so the number of marker rows is fixed
    // separately here: 43 for the two barriers together.
    const std::vector<int> order = set_kit::NumbersOnFloor(List(), 22);
    EXPECT_EQ(std::count(order.begin(), order.end(), 2217), 43);
}

// Floors 23-25: every story row at its cell with its extra argument.
TEST_F(Floors21To25SetTest, FloorsTwentyThreeToTwentyFivePlaceTheirStoryRows) {
    for (int n = 0; n < EVENT_FLAG_COUNT; ++n) Flag(n) = 1;
    // No marker map is passed, as none of these numbers is a key in the barrier maps used by the
    // other tests. 2514 is expected here and in kPlacements with the same cell and extra, so a
    // change to that row must be made in both.
    set_kit::ExpectPlacedCells(List(), {
        {23, 2312, {{36, 74, 0}}}, {23, 2313, {{65, 73, 0}}}, {23, 2314, {{60, 70, 0}}}, {23, 2315, {{50, 66, 0}}},
        {23, 2316, {{60, 61, 0}}}, {24, 2410, {{60, 50, 0}}}, {24, 2411, {{39, 40, 0}}}, {24, 2412, {{71, 68, 0}}},
        {24, 2413, {{60, 70, 0}}}, {24, 2414, {{60, 101, 0}}}, {24, 2415, {{84, 86, 0}}},
        {25, 2510, {{65, 30, 270}}}, {25, 2511, {{97, 33, 275}}}, {25, 2512, {{97, 97, 275}}},
        {25, 2513, {{33, 97, 280}}}, {25, 2514, {{33, 33, 270}}},
    });
}

TEST_F(TopFloorsSetTest, FloorListsPlaceEachEventOnItsCellsWithMarkersFirst) {
    // Only the floor is given in each FloorRowCount, so no row totals are stated for these floors.
    // Floor 25 is covered here as well as in the row count test, which expects 89 rows.
    for (int floor = 25; floor <= 30; ++floor) {
        // The set-up places exactly the rows whose guards pass, with every
        // flag locked or finished; rows of numbers other sets build count
        // once those sets are there.
        set_kit::ExpectFloorPlacesItsRows(List(), {floor}, set_kit::Counted::ROWS_WITH_A_CLASS);
    }
    // The set-up checks above work with other flag states, so the flags are put to one known value
    // before the cells are compared.
    for (int n = 0; n < EVENT_FLAG_COUNT; ++n) Flag(n) = 1;
    // With kMarkerOf, a barrier's cell also needs its marker in the row just before. For 2522 at
    // (56, 66) on floor 25 that means a 2521 row on (56, 66) directly ahead of it.
    set_kit::ExpectPlacedCells(List(), kPlacements, kMarkerOf);
    List().ClearPlacedEvents();
}

}  // namespace
