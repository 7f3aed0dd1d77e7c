// The set as a whole: the factory of floors 20-29 against the placed-event
// factory for the events of floors 21-25, their triggers and symbols, and
// the floor lists of floors 21-25 with the cells and order of their rows.
#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "events/event_classes.h"
#include "events/event_factory.h"
#include "events/event_list.h"
#include "events/floor_placement.h"
#include "events/story20_29/story20_29.h"
#include "tests/support/story_env.h"

namespace {

// The symbol and trigger are compared with the mapSymbol and triggerKind of a built event, so a
// row has to change together with the class that sets them.
struct EventRow {
    int number, trigger, symbol;
};
// Every event of floors 21-25 this set builds.
const EventRow kEvents[] = {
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

class Floors21To25SetTest : public StoryTest {
protected:
    // Reads the pointer from game on each call, so it needs the game that the base fixture has set
    // up.
    CEventList& List() { return *game->eventList; }
    // The rows of a floor's list whose number is one of these, in order.
    std::vector<FloorPlacement> RowsOf(int floor, const std::vector<int>& numbers) {
        int count = 0;
        // The flags choose which list comes back, so a test has to set its flags before it calls
        // RowsOf.
        const FloorPlacement* rows = FloorPlacementList(floor, List().flags, &count);
        std::vector<FloorPlacement> found;
        for (int i = 0; i < count; ++i) {
            // Rows are copied out in list order and repeats are kept. A number placed on three
            // cells gives three entries, which lets callers check the count as well as the cells.
            if (std::find(numbers.begin(), numbers.end(), rows[i].number) != numbers.end()) found.push_back(rows[i]);
        }
        return found;
    }
};

TEST_F(Floors21To25SetTest, TheFactoryServesEachEventAndAgreesWithPlacedEvents) {
    const std::vector<int> served(story20_29::kEventNumbers, story20_29::kEventNumbers + story20_29::kEventNumberCount);
    for (const EventRow& r : kEvents) {
        SCOPED_TRACE(r.number);
        // Being in the served numbers and having the right factory are checked apart: the first
        // covers the set's own number table, the next line covers the routing from a number to a
        // factory function.
        EXPECT_NE(std::find(served.begin(), served.end(), r.number), served.end());
        EXPECT_EQ(EventFactoryFor(r.number), &CreateF20to29Event);
        const EventClassInfo* info = FindEventClassInfo(r.number);
        ASSERT_NE(info, nullptr);
        // Emptying the list first is what makes slot 0 the event placed on the next line. Without
        // it, slot 0 could still hold the event of the previous row.
        List().ClearPlacedEvents();
        List().PlaceEvent(r.number, 5, 6, 12);
        CEvent* placed = List().placedEvents[0];
        // The argument order differs between the two ways of building: PlaceEvent takes the number
        // first, CreateEvent takes the list and the cell before it. The same cell and extra go to
        // both, so one set of expectations serves the pair.
        CEvent* created = CreateEvent(&List(), 5, 6, r.number, 12);
        ASSERT_NE(placed, nullptr);
        ASSERT_NE(created, nullptr);
        for (CEvent* e : {placed, created}) {
            EXPECT_EQ(e->number, r.number);
            EXPECT_EQ(e->triggerKind, r.trigger);
            EXPECT_EQ(e->mapSymbol, r.symbol);
            // The argument 12 is non-zero so that a class that keeps it can be told from one that
            // drops it, where 0 is expected.
            EXPECT_EQ(e->extra, info->takesExtra ? 12 : 0);
            EXPECT_EQ(e->cellX, 5);
            EXPECT_EQ(e->cellY, 6);
        }
        // The event from CreateEvent belongs to the test and is deleted here. The placed one stays
        // with the list, which still points at it until it is cleared.
        delete created;
    }
    List().ClearPlacedEvents();
}

// The floor-25 rows of the water head and the seal switches belong to the
// events of the later floors' set.
bool BuiltElsewhere(int number) { return number == 2514 || (number >= 2520 && number <= 2529); }

// Row counts with every flag 0 and every flag 2, and set-up placing the
// rows whose guards pass.
TEST_F(Floors21To25SetTest, FloorListsHoldTheirRowCountsInEveryFlagState) {
    struct Count {
        int floor, allZero, allTwo;
    };
    // Floor 21 is the one floor here whose length depends on the flags: 9 rows with all flags 0,
    // which is the size of its first layout in the next test, and 104 with all flags 2. The other
    // four keep one length in both states, and only the guards decide which rows count.
    const Count counts[] = {{21, 9, 104}, {22, 127, 127}, {23, 86, 86}, {24, 73, 73}, {25, 89, 89}};
    for (const Count& c : counts) {
        SCOPED_TRACE(c.floor);
        for (int value : {0, 2}) {
            // Flags are filled before the list is fetched, since both the choice of list and the
            // guards read them.
            for (int n = 0; n < EVENT_FLAG_COUNT; ++n) Flag(n) = value;
            int count = 0;
            const FloorPlacement* rows = FloorPlacementList(c.floor, List().flags, &count);
            EXPECT_EQ(count, value == 0 ? c.allZero : c.allTwo);
            int passing = 0;
            for (int i = 0; i < count; ++i) {
                // Adds 1 when the guard passes and the number belongs to this set. The same
                // exclusion is applied to the placed events below, so the two totals stay
                // comparable whether or not the excluded numbers get built.
                passing += PlacementGuardPasses(rows[i], List().flags) && !BuiltElsewhere(rows[i].number);
            }
            // Nothing is cleared between passes, and the count below runs over the whole of
            // placedEvents. It matches only if the set-up drops what the pass before it placed.
            List().SetupFloorEvents(c.floor);
            int placed = 0;
            // Empty slots are null, and the null test has to come first because the second half
            // reads the event's number.
            for (CEvent* e : List().placedEvents) placed += e != nullptr && !BuiltElsewhere(e->number);
            EXPECT_EQ(placed, passing);
        }
    }
}

// Floor 21: the first layout is the stairs, the pillars and the boulders;
// the second adds the scenes, which the first never holds.
TEST_F(Floors21To25SetTest, FloorTwentyOneHasTwoLayouts) {
    struct Row {
        int number, x, y, extra;
    };
    // Kept in list order, because the loop below compares row i of the list with entry i here.
    // Number 13 appears four times and is told apart by cell and extra.
    const std::vector<Row> first = {{2, 60, 84, 2100},  {2110, 64, 86, 0}, {2111, 64, 76, 0},
                                    {2112, 56, 76, 0},  {2113, 56, 86, 0}, {13, 64, 82, 2020},
                                    {13, 64, 80, 2021}, {13, 56, 80, 2022}, {13, 56, 82, 2023}};
    const std::vector<Row> scenes = {
        {2115, 45, 81, 0}, {2116, 72, 15, 0}, {2117, 67, 57, 0}, {2123, 60, 83, 0}, {2124, 60, 76, 0}};
    for (int layout : {0, 1, 2}) {
        SCOPED_TRACE(layout);
        for (int n = 0; n < EVENT_FLAG_COUNT; ++n) Flag(n) = 1;
        // Has to follow the fill, which would otherwise set this flag back to 1. Values 0 and 1
        // both select the short layout, and 2 selects the long one.
        Flag(4720) = layout;
        int count = 0;
        const FloorPlacement* rows = FloorPlacementList(21, List().flags, &count);
        // The exact length holds for the short layout only. With layout 2 the same nine rows are
        // still expected at the front, but more rows follow them.
        if (layout < 2) {
            ASSERT_EQ(count, static_cast<int>(first.size()));
        }
        for (std::size_t i = 0; i < first.size(); ++i) {
            // Stops the test before rows[i] is read past the end of a list shorter than nine rows.
            ASSERT_LT(static_cast<int>(i), count);
            EXPECT_EQ(rows[i].number, first[i].number) << i;
            EXPECT_EQ(rows[i].x, first[i].x) << i;
            EXPECT_EQ(rows[i].y, first[i].y) << i;
            EXPECT_EQ(rows[i].extra, first[i].extra) << i;
        }
        const std::vector<FloorPlacement> found = RowsOf(21, {2115, 2116, 2117, 2123, 2124});
        // An assertion and not an expectation, because the loop below indexes scenes with
        // positions taken from found. For layouts 0 and 1 the expected size is 0 and the loop does
        // not run.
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
    using Cells = std::vector<std::pair<int, int>>;
    const std::map<int, Cells> want = {
        {2210, {{60, 39}}},
        {2212, {{41, 92}}},
        {2213, {{60, 60}}},
        {2214, {{60, 63}}},
        {2215, {{60, 107}}},
        {2220, {{59, 56}, {60, 57}, {61, 56}}},
        {2216, {{48, 51}, {75, 66}, {75, 80}, {64, 99}, {53, 89}, {60, 74}}},
        {2218, {{45, 51}, {51, 51}, {60, 45}, {67, 56}, {75, 69}, {92, 73}, {67, 78}, {75, 78}, {82, 88}, {65, 88},
                {62, 99}, {60, 105}, {41, 95}, {38, 92}, {51, 89}, {65, 80}, {60, 78}, {42, 73}, {41, 68}, {44, 64},
                {53, 64}}},
        {2219, {{48, 54}, {60, 53}, {62, 51}, {75, 63}, {28, 73}, {38, 71}, {65, 73}, {55, 73}, {78, 73}, {80, 73},
                {82, 82}, {73, 80}, {38, 82}, {44, 82}, {60, 83}, {67, 86}, {53, 92}, {60, 93}, {78, 95}, {58, 95},
                {58, 99}, {64, 97}}},
    };
    int count = 0;
    const FloorPlacement* rows = FloorPlacementList(22, List().flags, &count);
    std::map<int, Cells> found;
    int markers = 0;
    for (int i = 0; i < count; ++i) {
        const FloorPlacement& r = rows[i];
        // Counted before the filter on the next line, since 2217 is not a key of want and would be
        // skipped there.
        if (r.number == 2217) ++markers;
        if (!want.count(r.number)) continue;
        found[r.number].emplace_back(r.x, r.y);
        if (r.number == 2213) {
            EXPECT_EQ(r.extra, 225);
        }
        if (r.number == 2218 || r.number == 2219) {
            // A seal in row 0 would have no row before it, so the test ends here before rows[i -
            // 1] is read.
            ASSERT_GT(i, 0);
            EXPECT_EQ(rows[i - 1].number, 2217) << r.x << "," << r.y;
            EXPECT_EQ(rows[i - 1].x, r.x);
            EXPECT_EQ(rows[i - 1].y, r.y);
        }
    }
    // One marker for each seal: 21 cells of 2218 and 22 cells of 2219 make 43. A marker without a
    // seal would raise this count, although the check on neighbouring rows would not notice it.
    EXPECT_EQ(markers, 43);
    for (const auto& [number, cells] : want) {
        SCOPED_TRACE(number);
        // Indexing the map gives an empty list for a number that never turned up, so a missing
        // event fails the comparison with its number in the trace.
        Cells a = found[number];
        Cells b = cells;
        // Both sides are sorted by x and then y, so the order of the tables above is free. Repeats
        // survive sorting, so a cell listed twice by mistake still fails.
        std::sort(a.begin(), a.end());
        std::sort(b.begin(), b.end());
        EXPECT_EQ(a, b);
    }
}

// Floors 23-25: every story row at its cell with its extra argument.
TEST_F(Floors21To25SetTest, FloorsTwentyThreeToTwentyFivePlaceTheirStoryRows) {
    struct Row {
        int floor, number, x, y, extra;
    };
    // This table includes 2514, which kEvents leaves out: its row stands in the floor list even
    // though another set builds the event.
    const Row rows[] = {
        {23, 2312, 36, 74, 0}, {23, 2313, 65, 73, 0}, {23, 2314, 60, 70, 0}, {23, 2315, 50, 66, 0},
        {23, 2316, 60, 61, 0}, {24, 2410, 60, 50, 0}, {24, 2411, 39, 40, 0}, {24, 2412, 71, 68, 0},
        {24, 2413, 60, 70, 0}, {24, 2414, 60, 101, 0}, {24, 2415, 84, 86, 0}, {25, 2510, 65, 30, 270},
        {25, 2511, 97, 33, 275}, {25, 2512, 97, 97, 275}, {25, 2513, 33, 97, 280}, {25, 2514, 33, 33, 270},
    };
    for (int n = 0; n < EVENT_FLAG_COUNT; ++n) Flag(n) = 1;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.number);
        const std::vector<FloorPlacement> found = RowsOf(r.floor, {r.number});
        // Exactly one row is allowed for each number, so a duplicate fails as well as a missing
        // row, and found[0] below is sure to exist.
        ASSERT_EQ(found.size(), 1u);
        EXPECT_EQ(found[0].x, r.x);
        EXPECT_EQ(found[0].y, r.y);
        EXPECT_EQ(found[0].extra, r.extra);
    }
}

}  // namespace
