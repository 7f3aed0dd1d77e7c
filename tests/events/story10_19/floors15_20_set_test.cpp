// The sets as a whole: the factories of floors 10-19 and 20-29 against the
// placed-event factory, and the floor lists of floors 15-20 with the cells
// and order of their story rows.
#include <algorithm>
#include <map>

#include "dungeon/dungeon.h"
#include "events/event_classes.h"
#include "events/event_factory.h"
#include "events/event_list.h"
#include "events/floor_placement.h"
#include "events/story10_19/story10_19.h"
#include "events/story20_29/story20_29.h"
#include "tests/support/story_env.h"

namespace {

// The rows of the floor tables of floors 15-20.
constexpr int kFloor15Rows = 88;
constexpr int kFloor16Rows = 160;
constexpr int kFloor17Rows = 80;
constexpr int kFloor18Rows = 81;
constexpr int kFloor19Rows = 117;
constexpr int kFloor20Rows = 73;

class Floors15To20SetTest : public StoryTest {
protected:
    // Looks the list up through game on each call, so the fixture keeps no pointer of its own.
    CEventList& List() { return *game->eventList; }
};

// Two checks in one: each factory is swept over its whole thousand, so a missing number and a
// surplus one both fail. Then each story number of floors 15-20 is built by two routes, through
// PlaceEvent and through CreateEvent, and both objects are held against the class info table.
TEST_F(Floors15To20SetTest, TheFactoriesServeExactlyTheirNumbersAndAgreeWithPlacedEvents) {
    struct Set {
        int first, last;
        EventFactory factory;
        std::vector<int> numbers;
    };
    // The number lists are plain arrays with a separate count, so they are copied into vectors to
    // compare with == below.
    const Set sets[] = {
        {1000, 1999, CreateF10to19Event,
         std::vector<int>(story10_19::kEventNumbers, story10_19::kEventNumbers + story10_19::kEventNumberCount)},
        {2000, 2999, CreateF20to29Event,
         std::vector<int>(story20_29::kEventNumbers, story20_29::kEventNumbers + story20_29::kEventNumberCount)},
    };
    const std::vector<int> ours = {1510, 1511, 1512, 1600, 1610, 1611, 1612, 1613, 1614, 1615, 1710, 1810,
                                   1811, 1812, 1900, 1910, 1911, 1912, 1913, 1914, 1915, 1916, 1917, 1918,
                                   1919, 1920, 1921, 1922, 2010, 2011, 2012, 2013, 2020, 2021, 2022, 2023};
    // Collects what the factories really returned, so the search further down does not rest on the
    // published number lists.
    std::vector<int> all;
    for (const Set& set : sets) {
        std::vector<int> served;
        for (int n = set.first; n <= set.last; ++n) {
            // The cell (3, 4) and the extra 7 are arbitrary here; only null or not null matters.
            // Null means the factory does not serve the number.
            CEvent* e = set.factory(&List(), 3, 4, n, 7);
            if (e == nullptr) continue;
            served.push_back(n);
            delete e;
        }
        // The sweep runs upward and meets each number once, so this also requires the published
        // list to be ascending and free of duplicates.
        EXPECT_EQ(served, set.numbers);
        all.insert(all.end(), served.begin(), served.end());
    }
    for (int n : ours) {
        SCOPED_TRACE(n);
        EXPECT_NE(std::find(all.begin(), all.end(), n), all.end());
        // The thousands decide the factory: 1922 must lead to CreateF10to19Event and 2010 to
        // CreateF20to29Event.
        EXPECT_EQ(EventFactoryFor(n), n < 2000 ? &CreateF10to19Event : &CreateF20to29Event);
        ASSERT_TRUE(IsEventNumber(n));
        // Emptying the list first makes the new event land in slot 0, which is read right after
        // placing it.
        List().ClearPlacedEvents();
        // PlaceEvent takes the number before the cell, while CreateEvent takes the cell before the
        // number. All are ints, so a mix-up would still compile.
        List().PlaceEvent(n, 5, 6, 12);
        CEvent* placed = List().placedEvents[0];
        CEvent* created = CreateEvent(&List(), 5, 6, n, 12);
        ASSERT_NE(placed, nullptr);
        ASSERT_NE(created, nullptr);
        const EventClassInfo* info = FindEventClassInfo(n);
        ASSERT_NE(info, nullptr);
        for (CEvent* e : {placed, created}) {
            EXPECT_EQ(e->number, n);
            EXPECT_EQ(e->triggerKind, info->triggerKind);
            EXPECT_EQ(e->mapSymbol, info->mapSymbol);
            // The extra of 12 is passed to every number, but only classes that declare takesExtra
            // keep it; the others must hold 0.
            EXPECT_EQ(e->extra, info->takesExtra ? 12 : 0);
            EXPECT_EQ(e->cellX, 5);
            EXPECT_EQ(e->cellY, 6);
        }
        // Only the directly created event is deleted here. The placed one stays in the list until
        // ClearPlacedEvents.
        delete created;
    }
    List().ClearPlacedEvents();
}

// The trigger kinds and map symbols the floors draw and start by.
TEST_F(Floors15To20SetTest, EachEventHasItsTriggerAndSymbol) {
    struct Row {
        int number, trigger, symbol;
    };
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
    // Each event is created directly, with extra 0 and without a floor, so kind and symbol must
    // come from the number alone.
    for (const Row& r : rows) {
        SCOPED_TRACE(r.number);
        CEvent* e = CreateEvent(&List(), 1, 1, r.number, 0);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->triggerKind, r.trigger);
        EXPECT_EQ(e->mapSymbol, r.symbol);
        delete e;
    }
}

// The floor lists: their row counts in every flag state, the cells of the
// story rows, and the order of the rows that share a cell.
TEST_F(Floors15To20SetTest, FloorListsHoldTheirRowsCellsAndOrder) {
    // Floor and expected row count. Rows whose guard fails are counted too, so adding or removing
    // any row of a floor changes its number.
    const int counts[][2] = {{15, kFloor15Rows}, {16, kFloor16Rows}, {17, kFloor17Rows},
                             {18, kFloor18Rows}, {19, kFloor19Rows}, {20, kFloor20Rows}};
    for (const auto& c : counts) {
        SCOPED_TRACE(c[0]);
        // With all flags at 0 and then all at 2, the row count must stay the same; only the number
        // of rows that pass their guard may differ.
        for (int value : {0, 2}) {
            for (int n = 0; n < EVENT_FLAG_COUNT; ++n) Flag(n) = value;
            int count = 0;
            const FloorPlacement* rows = FloorPlacementList(c[0], List().flags, &count);
            EXPECT_EQ(count, c[1]);
            int passing = 0;
            // A passing guard adds one, which gives the number of events the floor set-up has to
            // place.
            for (int i = 0; i < count; ++i) passing += PlacementGuardPasses(rows[i], List().flags);
            List().SetupFloorEvents(c[0]);
            int placed = 0;
            // Empty slots are null and are skipped. The total must match for the second flag value
            // as well, so a set-up may not leave events of the one before it.
            for (CEvent* e : List().placedEvents) placed += e != nullptr;
            EXPECT_EQ(placed, passing);
        }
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
        for (int n = 0; n < EVENT_FLAG_COUNT; ++n) Flag(n) = 1;
        int count = 0;
        const FloorPlacement* rows = FloorPlacementList(floor, List().flags, &count);
        std::vector<Row> found;
        for (int i = 0; i < count; ++i) {
            const int n = rows[i].number;
            // Keeps the story rows and drops the floor's other events. The seals and markers of
            // floor 19 are left out because they are checked by cell below. The ranges are wider
            // than the known numbers on purpose of the size check: a row numbered 2014 would be
            // picked up and make the sizes differ.
            if (n == 1910 || n == 1911 || n == 1915 || n == 1919 || (n >= 1500 && n < 1900) || n == 1900 ||
                (n >= 2010 && n <= 2023)) {
                found.push_back({floor, n, rows[i].x, rows[i].y, rows[i].extra});
            }
        }
        std::vector<Row> want;
        for (const Row& r : story) {
            if (r.floor == floor) want.push_back(r);
        }
        // Stops the test on a size mismatch, since the loop below indexes both vectors by the same
        // i.
        ASSERT_EQ(found.size(), want.size());
        for (std::size_t i = 0; i < want.size(); ++i) {
            EXPECT_EQ(found[i].number, want[i].number) << i;
            EXPECT_EQ(found[i].x, want[i].x) << want[i].number;
            EXPECT_EQ(found[i].y, want[i].y) << want[i].number;
            EXPECT_EQ(found[i].extra, want[i].extra) << want[i].number;
        }
    }
    // Floor 19's seals and markers: on every seal cell the marker comes first.
    const std::map<int, std::vector<std::pair<int, int>>> seals = {
        {1912, {{47, 53}}},
        {1913, {{22, 76}, {47, 49}, {65, 27}, {55, 40}, {77, 61}}},
        {1916, {{32, 35}, {22, 74}, {43, 58}, {48, 49}, {78, 46}, {77, 74}}},
        {1917, {{28, 28}, {50, 38}, {48, 53}, {50, 66}}},
        {1920, {{28, 27}, {50, 36}, {54, 49}, {77, 76}}},
        {1921, {{45, 40}, {31, 59}, {25, 65}, {60, 57}, {77, 59}, {76, 21}}},
    };
    int count = 0;
    const FloorPlacement* rows = FloorPlacementList(19, List().flags, &count);
    for (const auto& [seal, cells] : seals) {
        SCOPED_TRACE(seal);
        // Each pair of seal sets shares one marker number: 1912 and 1913 use 1914, 1916 and 1917
        // use 1918, 1920 and 1921 use 1922.
        const int marker = seal <= 1913 ? 1914 : seal <= 1917 ? 1918 : 1922;
        std::vector<std::pair<int, int>> found;
        for (int i = 0; i < count; ++i) {
            if (rows[i].number != seal) continue;
            found.emplace_back(rows[i].x, rows[i].y);
            // Guards the look at the row before; a seal in the very first row would have no marker
            // ahead of it.
            ASSERT_GT(i, 0);
            // The marker must be the directly preceding row, not merely an earlier one. The order
            // matters because the event placed later on a cell gets to run first.
            EXPECT_EQ(rows[i - 1].number, marker);
            EXPECT_EQ(rows[i - 1].x, rows[i].x);
            EXPECT_EQ(rows[i - 1].y, rows[i].y);
        }
        // The order of the seals among themselves is not part of the check, so both sides are
        // sorted. A missing, extra or doubled cell still fails.
        std::sort(found.begin(), found.end());
        std::vector<std::pair<int, int>> want = cells;
        std::sort(want.begin(), want.end());
        EXPECT_EQ(found, want);
    }
}

// Two available events on one cell: the one placed later runs first; the
// other runs on a later step once that one is finished.
TEST_F(Floors15To20SetTest, OnASharedCellTheLaterPlacedEventRunsFirst) {
    struct Row {
        int floor, first, later, x, y;
    };
    const Row rows[] = {{15, 1510, 1512, 47, 52}, {16, 1613, 1614, 64, 65}, {18, 1810, 1812, 55, 33},
                        {20, 2010, 2023, 59, 44}, {20, 2011, 2022, 61, 44}};
    CDungeon& d = *game->dungeon;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.later);
        // Starts each row from a new game, so flags set for the previous pair cannot leak into
        // this one.
        NewGame();
        // Flag value 1 makes both events available, so only their placement order can decide which
        // one starts.
        Flag(r.first) = 1;
        Flag(r.later) = 1;
        d.Floor = r.floor;
        d.SetupFloor(r.floor);
        List().SetupFloorEvents(r.floor);
        // The floor is set up once for both passes. In the second, the later event is still placed
        // and its flag alone has to keep it from starting.
        for (int pass = 0; pass < 2; ++pass) {
            // The first pass leaves the game in the event scene, so scene, state and position are
            // put back before the next step onto the cell.
            game->system->scene = SCENE_DUNGEON;
            d.state = DUNGEON_IDLE;
            d.PosX = r.x;
            d.PosY = r.y;
            d.CheckCell();
            ASSERT_EQ(game->system->scene, SCENE_EVENT);
            ASSERT_NE(List().currentEvent, nullptr);
            EXPECT_EQ(List().currentEvent->number, pass == 0 ? r.later : r.first);
            // The event is dropped without being played. Clearing the pointer keeps the next
            // CheckCell from meeting a deleted event.
            delete List().currentEvent;
            List().currentEvent = nullptr;
            // Marks the later event as finished by hand, in place of playing it. For the first
            // row, 1512 starts in pass 0 and 1510 in pass 1.
            Flag(r.later) = 2;
        }
    }
}

}  // namespace
