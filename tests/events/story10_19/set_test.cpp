// The set as a whole: the factories of floors 10-19 and 20-29 against the
// placed-event factory, the triggers and symbols of floors 15-20, and the
// floor lists of floors 10-20 with the cells and order of their story rows,
// the seals of floors 11 and 19 and the heat gimmick of floors 13 and 14.
#include <algorithm>
#include <map>

#include "events/event_classes.h"
#include "events/event_factory.h"
#include "events/floor_placement.h"
#include "events/story10_19/story10_19.h"
#include "events/story20_29/story20_29.h"
#include "tests/events/story10_19/floors_env.h"

namespace {

// The set's own number table drives both checks: it says what the factory must serve, and its
// class rows are then compared with the placed-event factory.
TEST_F(Floors10To14SetTest, TheSetFactoryServesExactlyItsNumbersAndAgreesWithPlacedEvents) {
    const std::vector<int> numbers = set_kit::NumbersOf(story10_19::kEventNumbers, story10_19::kEventNumberCount);
    // Pins the size of the table, because the checks below take their numbers from it and would
    // follow a dropped or added entry without complaint. Change this count together with
    // kEventNumbers.
    EXPECT_EQ(numbers.size(), 92u);
    set_kit::ExpectServesExactly(List(), CreateF10to19Event, 1000, 1999, numbers);
    set_kit::ExpectPlacedAgreesWithCreated(List(), CreateF10to19Event, set_kit::ClassRowsOf(numbers));
}

// Floors 15-20 hold events of both factories.
TEST_F(Floors15To20SetTest, TheFactoriesServeExactlyTheirNumbersAndAgreeWithPlacedEvents) {
    // The whole table of the second factory is checked here, although floors 15-20 use only its
    // events from 2010 to 2023.
    set_kit::ExpectServesExactly(List(), CreateF20to29Event, 2000, 2999,
                                 set_kit::NumbersOf(story20_29::kEventNumbers, story20_29::kEventNumberCount));
    // The same 36 numbers as in the trigger and symbol table of the next test; an event added to
    // these floors belongs in both.
    const std::vector<int> ours = {1510, 1511, 1512, 1600, 1610, 1611, 1612, 1613, 1614, 1615, 1710, 1810,
                                   1811, 1812, 1900, 1910, 1911, 1912, 1913, 1914, 1915, 1916, 1917, 1918,
                                   1919, 1920, 1921, 1922, 2010, 2011, 2012, 2013, 2020, 2021, 2022, 2023};
    std::vector<set_kit::ClassRow> rows10, rows20;
    // Splits at 2000 so that each number is checked against the factory that creates it: 1922 goes
    // to rows10 and 2010 to rows20, giving 28 and 8 rows.
    for (int n : ours) (n < 2000 ? rows10 : rows20).push_back({n});
    set_kit::ExpectPlacedAgreesWithCreated(List(), CreateF10to19Event, rows10);
    set_kit::ExpectPlacedAgreesWithCreated(List(), CreateF20to29Event, rows20);
}

// The trigger kinds and map symbols the floors draw and start by.
TEST_F(Floors15To20SetTest, EachEventHasItsTriggerAndSymbol) {
    struct Row {
        int number, trigger, symbol;
    };
    // The three TRIGGER_NONE rows, 1914, 1918 and 1922, are the markers that share their cells
    // with the seals of floor 19.
    const Row rows[] = {
        {1510, TRIGGER_STEP, 7},    {1511, TRIGGER_STEP, 7},    {1512, TRIGGER_STEP, 7},
        {1600, TRIGGER_STEP, 0},    {1610, TRIGGER_STEP, 7},    {1611, TRIGGER_EXAMINE, 5},
        {1612, TRIGGER_STEP, 5},    {1613, TRIGGER_STEP, 7},    {1614, TRIGGER_STEP, 7},
        {1615, TRIGGER_STEP, 7},    {1710, TRIGGER_STEP, 7},    {1810, TRIGGER_STEP, 7},
        {1811, TRIGGER_STEP, 7},    {1812, TRIGGER_STEP, 7},    {1900, TRIGGER_STEP, 0},
        {1910, TRIGGER_EXAMINE, 62}, {1911, TRIGGER_EXAMINE, 56}, {1912, TRIGGER_EXAMINE, 57},
        {1913, TRIGGER_EXAMINE, 57}, {1914, TRIGGER_NONE, 58},   {1915, TRIGGER_EXAMINE, 53},
        {1916, TRIGGER_EXAMINE, 54}, {1917, TRIGGER_EXAMINE, 54}, {1918, TRIGGER_NONE, 55},
        {1919, TRIGGER_EXAMINE, 50}, {1920, TRIGGER_EXAMINE, 51}, {1921, TRIGGER_EXAMINE, 51},
        {1922, TRIGGER_NONE, 52},   {2010, TRIGGER_STEP, 7},    {2011, TRIGGER_STEP, 7},
        {2012, TRIGGER_STEP, 0},    {2013, TRIGGER_STEP, 7},    {2020, TRIGGER_STEP, 7},
        {2021, TRIGGER_STEP, 7},    {2022, TRIGGER_STEP, 7},    {2023, TRIGGER_STEP, 7},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.number);
        // The event is made directly rather than through a floor list, so the check does not
        // depend on flags or on where the event is placed.
        CEvent* e = CreateEvent(&List(), 1, 1, r.number, 0);
        // Must be fatal, since the next lines read through the pointer.
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->triggerKind, r.trigger);
        EXPECT_EQ(e->mapSymbol, r.symbol);
        // The test owns the event it created and has to free it in each round.
        delete e;
    }
}

// The floor lists: their row counts in every flag state, the cells of the
// story rows, and the order of the rows that share a cell.
TEST_F(Floors10To14SetTest, FloorListsHoldTheirRowsCellsAndOrder) {
    // Only the first entry spells out its type; the braced list takes its element type from that
    // one, and the others convert to it.
    for (const set_kit::FloorRowCount& c : {set_kit::FloorRowCount{10, 109, 109}, {11, 145, 145}, {12, 116, 116},
                                            {13, 174, 174}, {14, 170, 170}}) {
        set_kit::ExpectFloorPlacesItsRows(List(), c);
    }
    // Starts the cell and order checks from a new game instead of from whatever state the row
    // counts left behind.
    NewGame();
    // Each row is floor, number, x, y, extra. A number alone does not identify a row: 1350 is
    // placed on floor 13 at 50,63 and again on floor 14 at 46,40.
    const std::vector<set_kit::StoryRow> story = {
        {10, 1000, 50, 32, 0},  {10, 1010, 23, 76, 43}, {10, 1011, 76, 33, 0},  {10, 1012, 69, 29, 0},
        {10, 1013, 69, 29, 0},  {10, 1014, 69, 29, 0},  {10, 1015, 33, 47, 0},  {10, 1016, 33, 47, 0},
        {10, 1017, 33, 47, 0},  {10, 1018, 38, 21, 0},  {10, 1019, 76, 60, 0},  {10, 1020, 42, 69, 0},
        {10, 1021, 45, 48, 0},  {11, 1110, 25, 28, 0},  {11, 1111, 57, 68, 0},  {11, 1112, 76, 40, 0},
        {11, 1113, 45, 29, 0},  {11, 1114, 61, 56, 0},  {11, 1115, 23, 74, 0},  {11, 1119, 24, 75, 0},
        {11, 1123, 25, 76, 0},  {11, 1127, 68, 101, 144}, {11, 1130, 22, 103, 0}, {11, 1140, 91, 96, 0},
        {11, 1142, 93, 97, 0},  {11, 1144, 95, 96, 0},  {12, 1210, 55, 56, 0},  {12, 1211, 59, 22, 65},
        {12, 1212, 50, 77, 50}, {12, 1213, 40, 29, 0},  {12, 1214, 55, 75, 0},  {12, 1216, 30, 63, 48},
        {12, 1217, 70, 63, 48}, {13, 1300, 50, 73, 0},  {13, 1310, 39, 32, 0},  {13, 1311, 37, 53, 0},
        {13, 1312, 76, 61, 0},  {13, 1313, 33, 53, 0},  {13, 1314, 50, 51, 65}, {13, 1315, 50, 72, 0},
        {13, 1350, 50, 63, 0},  {13, 1352, 77, 93, 0},  {14, 1350, 46, 40, 0},  {14, 1410, 32, 42, 0},
        {14, 1411, 56, 58, 0},  {14, 1412, 73, 65, 60}, {14, 1413, 76, 52, 55}, {14, 1415, 98, 44, 158},
        {14, 1416, 98, 101, 0}, {14, 1417, 41, 88, 0},  {14, 1420, 76, 52, 126},
    };
    for (int floor = 10; floor <= 14; ++floor) {
        SCOPED_TRACE(floor);
        // The whole table is passed in each round, and the floor number tells which of its rows
        // are meant.
        set_kit::ExpectStoryRows(List(), floor, story);
        // A re-fight or a follow-up after the event whose cell it shares.
        set_kit::ExpectRowOrder(List(), floor, {{1012, 1013}, {1013, 1014}, {1015, 1016}, {1016, 1017}, {1413, 1420}});
        // The list comes back as a bare pointer, so count is the only bound for the loops below.
        int count = 0;
        const FloorPlacement* rows = FloorPlacementList(floor, List().flags, &count);
        // Every seal cell holds its marker first, then the seal.
        const int seals[][2] = {{1116, 1118}, {1117, 1118}, {1120, 1122}, {1121, 1122}, {1124, 1126}, {1125, 1126},
                                {323, 325},   {324, 325}};
        // The marker has to stand directly before its seal, not merely somewhere earlier. For a
        // 1116 at index i, row i - 1 must be an 1118 with the same x and y. Two seal numbers share
        // each marker number, and a floor without any of these seals passes with nothing to
        // compare.
        for (int i = 0; i < count; ++i) {
            for (const auto& s : seals) {
                if (rows[i].number != s[0]) continue;
                // The i > 0 test comes first so that a seal in row 0 counts as a failure instead
                // of reading before the start of the list.
                const bool markerBefore = i > 0 && rows[i - 1].number == s[1] && rows[i - 1].x == rows[i].x &&
                                          rows[i - 1].y == rows[i].y;
                // Not fatal, so one run reports each misplaced seal with its number and cell.
                EXPECT_TRUE(markerBefore) << s[0] << " at " << rows[i].x << "," << rows[i].y;
            }
        }
        // The heat gimmick: switches with their flags, circles with their numbers.
        std::vector<int> switches, circles;
        // Collects the extras in placement order, which is what gives front() and the exact list
        // below their meaning. Floors 10-12 go through the same loop, but nothing is expected of
        // the result there.
        for (int i = 0; i < count; ++i) {
            if (rows[i].number == 1316) switches.push_back(rows[i].extra);
            if (rows[i].number == 1317) circles.push_back(rows[i].extra);
        }
        if (floor == 13) {
            // Floor 13 is pinned by its counts and first values only, while the switches of floor
            // 14 are compared one by one.
            EXPECT_EQ(switches.size(), 12u);
            EXPECT_EQ(circles.size(), 36u);
            EXPECT_EQ(switches.front(), 1318);
            EXPECT_EQ(circles.front(), 1301);
        } else if (floor == 14) {
            // The parentheses around the vector keep the macro from splitting its arguments at the
            // commas inside the braces.
            EXPECT_EQ(switches, (std::vector<int>{1425, 1426, 1427, 1428}));
            EXPECT_EQ(circles.size(), 10u);
        }
    }
}

// Stricter than the test for floors 10-14: the story rows are filtered out of each list and
// compared one for one, so an extra row, a missing row or a swapped pair fails.
TEST_F(Floors15To20SetTest, FloorListsHoldTheirRowsCellsAndOrder) {
    for (const set_kit::FloorRowCount& c : {set_kit::FloorRowCount{15, 88, 88}, {16, 160, 160}, {17, 80, 80},
                                            {18, 81, 81}, {19, 117, 117}, {20, 73, 73}}) {
        set_kit::ExpectFloorPlacesItsRows(List(), c);
    }
    NewGame();
    struct Row {
        int floor, number, x, y, extra;
    };
    // In placement order within each floor.
    const std::vector<Row> story = {
        {15, 1510, 47, 52, 62},   {15, 1512, 47, 52, 128},  {15, 1511, 76, 25, 66},   {16, 1600, 78, 32, 0},
        {16, 1610, 73, 32, 122},  {16, 1611, 52, 34, 0},    {16, 1612, 52, 39, 0},    {16, 1613, 64, 65, 72},
        {16, 1614, 64, 65, 130},  {16, 1615, 74, 103, 152}, {17, 1710, 53, 66, 132},  {18, 1810, 55, 33, 76},
        {18, 1812, 55, 33, 132},  {18, 1811, 80, 34, 142},  {19, 1900, 49, 33, 0},    {19, 1910, 52, 33, 0},
        {19, 1911, 50, 40, 0},    {19, 1915, 78, 52, 0},    {19, 1915, 27, 75, 0},    {19, 1919, 42, 33, 0},
        {19, 1919, 60, 49, 0},    {20, 2010, 59, 44, 87},   {20, 2023, 59, 44, 136},  {20, 2011, 61, 44, 88},
        {20, 2022, 61, 44, 134},  {20, 2012, 60, 79, 0},    {20, 2013, 60, 109, 100}, {20, 2020, 68, 83, 115},
        {20, 2021, 52, 83, 160},
    };
    for (int floor = 15; floor <= 20; ++floor) {
        SCOPED_TRACE(floor);
        // Sets every flag to 1, the available state, before the list is fetched, since the list is
        // asked for by flags. The flags are still set this way when the seals of floor 19 are
        // checked after the loop.
        for (int n = 0; n < EVENT_FLAG_COUNT; ++n) Flag(n) = 1;
        int count = 0;
        const FloorPlacement* rows = FloorPlacementList(floor, List().flags, &count);
        std::vector<Row> found;
        for (int i = 0; i < count; ++i) {
            const int n = rows[i].number;
            // Lets through the story rows and leaves out the seals and markers of floor 19, which
            // are checked by cell at the end: 1911 passes, 1912 does not. A new number outside
            // these ranges would show up only in the row counts above.
            if (n == 1910 || n == 1911 || n == 1915 || n == 1919 || (n >= 1500 && n < 1900) || n == 1900 ||
                (n >= 2010 && n <= 2023)) {
                found.push_back({floor, n, rows[i].x, rows[i].y, rows[i].extra});
            }
        }
        std::vector<Row> want;
        // Filtering keeps the order of the table, and repeated numbers stay separate rows: floor
        // 19 wants seven, with 1915 and 1919 twice each.
        for (const Row& r : story) {
            if (r.floor == floor) want.push_back(r);
        }
        // Fatal because the loop below indexes found by the size of want.
        ASSERT_EQ(found.size(), want.size());
        // Comparing by index makes the order part of the check. On floor 18 the wanted order is
        // 1810, 1812, 1811, and the next test relies on 1812 coming after 1810 on their shared
        // cell.
        for (std::size_t i = 0; i < want.size(); ++i) {
            EXPECT_EQ(found[i].number, want[i].number) << i;
            EXPECT_EQ(found[i].x, want[i].x) << want[i].number;
            EXPECT_EQ(found[i].y, want[i].y) << want[i].number;
            EXPECT_EQ(found[i].extra, want[i].extra) << want[i].number;
        }
    }
    // Floor 19's seals and markers: on every seal cell the marker comes first.
    set_kit::ExpectPlacedCells(List(),
                               {{19, 1912, {{47, 53, -1}}},
                                {19, 1913, {{22, 76, -1}, {47, 49, -1}, {65, 27, -1}, {55, 40, -1}, {77, 61, -1}}},
                                {19, 1916, {{32, 35, -1}, {22, 74, -1}, {43, 58, -1}, {48, 49, -1}, {78, 46, -1},
                                            {77, 74, -1}}},
                                {19, 1917, {{28, 28, -1}, {50, 38, -1}, {48, 53, -1}, {50, 66, -1}}},
                                {19, 1920, {{28, 27, -1}, {50, 36, -1}, {54, 49, -1}, {77, 76, -1}}},
                                {19, 1921, {{45, 40, -1}, {31, 59, -1}, {25, 65, -1}, {60, 57, -1}, {77, 59, -1},
                                            {76, 21, -1}}}},
                               {{1912, 1914}, {1913, 1914}, {1916, 1918}, {1917, 1918}, {1920, 1922}, {1921, 1922}});
}

// Two available events on one cell: the one placed later runs first; the
// other runs on a later step once that one is finished.
TEST_F(Floors15To20SetTest, OnASharedCellTheLaterPlacedEventRunsFirst) {
    // The names first and later mean the order of placement, which is the reverse of the order in
    // which the events run.
    struct Row {
        int floor, first, later, x, y;
    };
    const Row rows[] = {{15, 1510, 1512, 47, 52}, {16, 1613, 1614, 64, 65}, {18, 1810, 1812, 55, 33},
                        {20, 2010, 2023, 59, 44}, {20, 2011, 2022, 61, 44}};
    // Bound once and used across the NewGame calls in the loop, so it relies on NewGame keeping
    // the same dungeon object.
    CDungeon& d = *game->dungeon;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.later);
        NewGame();
        // Both events are made available before the floor is set up, so neither gains an advantage
        // from being opened afterwards.
        Flag(r.first) = 1;
        Flag(r.later) = 1;
        d.Floor = r.floor;
        d.SetupFloor(r.floor);
        List().SetupFloorEvents(r.floor);
        // For floor 15, pass 0 must start 1512. Its flag then becomes 2, and pass 1 on the same
        // cell must start 1510.
        for (int pass = 0; pass < 2; ++pass) {
            // The previous pass ended in SCENE_EVENT, so scene and state are put back to an idle
            // dungeon before the cell is checked again.
            game->system->scene = SCENE_DUNGEON;
            d.state = DUNGEON_IDLE;
            d.PosX = r.x;
            d.PosY = r.y;
            d.CheckCell();
            ASSERT_EQ(game->system->scene, SCENE_EVENT);
            ASSERT_NE(List().currentEvent, nullptr);
            EXPECT_EQ(List().currentEvent->number, pass == 0 ? r.later : r.first);
            // The event is only started, never run, so the test frees it and clears the pointer;
            // otherwise the next pass could mistake it for a new one.
            delete List().currentEvent;
            List().currentEvent = nullptr;
            // Stands in for playing the event to its end, since 2 is the finished state.
            Flag(r.later) = 2;
        }
    }
}

// The first rush opens the re-fight bosses on the guardians' cells (2023 on
// 2010's, 2022 on 2011's) whether or not the guardians still stand. Won
// first, a step on a guardian's cell meets its re-fight, and the guardian on
// a later step once the re-fight is finished; won after both guardians, the
// re-fight stands there alone.
TEST_F(Floors15To20SetTest, TheFirstRushOpensTheReFightsOnTheGuardiansCellsInEitherOrder) {
    struct Row {
        int guardian, refight, x, y;
    };
    const Row rows[] = {{2010, 2023, 59, 44}, {2011, 2022, 61, 44}};
    CDungeon& d = *game->dungeon;
    // Plays an event through and requires it to end with its flag at 2. A failed ASSERT leaves
    // only this lambda, and the test itself goes on.
    const auto win = [&](int number) {
        ASSERT_EQ(Run(number).result, EventResult::EVENT_DONE) << number;
        ASSERT_EQ(Flag(number), 2) << number;
    };
    // The event a step onto the cell starts (0: none).
    const auto stepOn = [&](const Row& r) {
        game->system->scene = SCENE_DUNGEON;
        d.state = DUNGEON_IDLE;
        d.PosX = r.x;
        d.PosY = r.y;
        d.CheckCell();
        // The number is read before the event is deleted. No ASSERT can be used here because the
        // lambda returns a value, so a step that starts nothing is reported as 0.
        const int number = List().currentEvent != nullptr ? List().currentEvent->number : 0;
        delete List().currentEvent;
        List().currentEvent = nullptr;
        return number;
    };
    for (bool rushFirst : {true, false}) {
        SCOPED_TRACE(rushFirst ? "the rush first" : "the guardians first");
        NewGame();
        // The guardians and the rush are available while the re-fights are closed, so a re-fight
        // flag of 1 further down must have been set by an event that was won.
        for (int n : {2010, 2011, 2020}) Flag(n) = 1;
        Flag(2022) = Flag(2023) = 0;
        d.Floor = 20;
        d.SetupFloor(20);
        // The test sets the floor up once, with the re-fights still closed, and then expects them
        // to start on a step after the rush has opened them.
        List().SetupFloorEvents(20);
        if (!rushFirst)
            for (const Row& r : rows) win(r.guardian);
        win(2020);
        // With the rush first, 2010's cell gives 2023, then 2010. With the guardians first, 2010
        // is already at 2, so the cell gives 2023 and then 0.
        for (const Row& r : rows) {
            SCOPED_TRACE(r.guardian);
            EXPECT_EQ(Flag(r.refight), 1);
            EXPECT_EQ(stepOn(r), r.refight);
            win(r.refight);
            EXPECT_EQ(stepOn(r), rushFirst ? r.guardian : 0);
            if (rushFirst) win(r.guardian);
            // Matters when the rush came first: winning 2010 after 2023 must not open 2023 again
            // by putting its flag back to 1.
            EXPECT_EQ(Flag(r.refight), 2) << "the guardian leaves the re-fight finished";
        }
    }
}

}  // namespace
