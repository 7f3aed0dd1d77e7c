// The set as a whole: its factory and the placed-event factory, the floor
// lists of floors 5-9 with their story rows, and the story played through
// the dungeon from floor 5 to the last boss of floor 9, with the event after
// the roaming beast of floor 6 and the town scene that waits for the five
// guardians.
#include <algorithm>

#include "app/system.h"
#include "battle/battle.h"
#include "dungeon/dungeon.h"
#include "events/event_classes.h"
#include "events/event_factory.h"
#include "events/event_list.h"
#include "events/floor_placement.h"
#include "events/gimmicks/floor_links.h"
#include "events/story05_09/story05_09.h"
#include "party/party.h"
#include "platform/platform.h"
#include "tests/support/events/set_kit.h"
#include "tests/support/story_env.h"
#include "tables/character.h"
#include "tables/equip_list.h"
#include "town/town.h"

namespace {

// Fixture for the tests of the set. It adds an empty inventory to the story environment, and two
// short names for the party and the event list. Both are fetched from the game on each call, so
// they hold even if NewGame() puts other objects behind them.
class Floors5To9SetTest : public StoryTest {
protected:
    void SetUp() override {
        StoryTest::SetUp();
        // The owned counts are reached through the class and not through the game object, so a
        // count written by another test in the same process could still be there. They are cleared
        // after the base set-up, so nothing written before this loop remains.
        for (int n = 0; n < ITEM_ID_COUNT; ++n) CEquipList::ownedCount[n] = 0;
    }
    CParty& Party() { return *game->party; }
    CEventList& List() { return *game->eventList; }
};

TEST_F(Floors5To9SetTest, TheSetFactoryServesExactlyItsNumbersAndAgreesWithPlacedEvents) {
    const std::vector<int> numbers = set_kit::NumbersOf(story05_09::kEventNumbers, story05_09::kEventNumberCount);
    EXPECT_EQ(numbers.size(), 73u);
    // The whole range 500-999 is asked, so a number served without being in the list fails just as
    // a listed number that is not served.
    set_kit::ExpectServesExactly(List(), CreateStory5to9Event, 500, 999, numbers);
    // These five lie inside the range asked above but outside the set.
    for (int n : {916, 927, 928, 518, 519}) EXPECT_EQ(std::count(numbers.begin(), numbers.end(), n), 0) << n;
    set_kit::ExpectPlacedAgreesWithCreated(List(), CreateStory5to9Event, set_kit::ClassRowsOf(numbers));
}

TEST_F(Floors5To9SetTest, TheClassConstantsAreThoseOfTheParts) {
    struct Kind {
        std::vector<int> numbers;
        int trigger, symbol;
    };
    // The rows hold 38, 19, 1, 1, 9, 1, 1, 2 and 1 numbers, 73 together, the size of the set's
    // number list. A new event needs an entry here and a change to the totals in both tests.
    const Kind kinds[] = {
        {{510, 512, 513, 514, 520, 611, 612, 616, 619, 710, 711, 712, 713, 714, 715, 719, 720, 722, 723, 729,
          810, 811, 812, 813, 816, 817, 818, 910, 911, 912, 914, 915, 918, 920, 921, 922, 923, 926},
         TRIGGER_STEP, 5},
        {{511, 515, 516, 521, 610, 613, 614, 615, 620, 716, 717, 718, 721, 730, 814, 815, 913, 924, 933},
         TRIGGER_STEP, 7},
        {{700}, TRIGGER_STEP, 0},
        {{517}, TRIGGER_EXAMINE, 5},
        {{819, 820, 821, 822, 823, 824, 917, 919, 925}, TRIGGER_EXAMINE, 13},
        {{825}, TRIGGER_EXAMINE, 53},
        {{929}, TRIGGER_EXAMINE, 50},
        {{930, 931}, TRIGGER_EXAMINE, 51},
        {{932}, TRIGGER_NONE, 52},
    };
    std::size_t total = 0;
    for (const Kind& k : kinds) {
        for (int n : k.numbers) {
            CEvent* e = CreateEvent(&List(), 1, 1, n, 3);
            ASSERT_NE(e, nullptr) << n;
            EXPECT_EQ(e->triggerKind, k.trigger) << n;
            EXPECT_EQ(e->mapSymbol, k.symbol) << n;
            // Each event is created with an extra of 3, and only those with symbol 7 keep it: 511
            // reads back 3, while 510 reads 0.
            EXPECT_EQ(e->extra, k.symbol == 7 ? 3 : 0) << n;
            delete e;
            ++total;
        }
    }
    EXPECT_EQ(total, 73u);
}

// The floor lists: their row counts in every flag state, the cells and
// extras of the story rows and the order of the rows that share a cell.
TEST_F(Floors5To9SetTest, FloorListsHoldTheirRowsCellsAndOrder) {
    for (const set_kit::FloorRowCount& c :
         {set_kit::FloorRowCount{5, 60, 60}, {6, 53, 53}, {7, 74, 74}, {8, 128, 128}, {9, 147, 147}}) {
        // The story rows are placed whatever their flags hold.
        set_kit::ExpectFloorPlacesItsRows(List(), c, set_kit::Counted::EVERY_PASSING_ROW,
                                          [&](const FloorPlacement* rows, int count) {
                                              for (int i = 0; i < count; ++i) {
                                                  // Two filters narrow the check: the row's number
                                                  // must lead to the factory of this set, and it must
                                                  // lie below 929. Guards of rows from 929 up are not
                                                  // asked to pass here.
                                                  if (EventFactoryFor(rows[i].number) == &CreateStory5to9Event &&
                                                      rows[i].number < 929) {
                                                      EXPECT_TRUE(PlacementGuardPasses(rows[i], List().flags))
                                                          << rows[i].number;
                                                  }
                                              }
                                          });
    }
    NewGame();
    // Each row gives the floor, the event number, the two cell coordinates and the extra: 511
    // stands at (35, 35) on floor 5 with extra 19. The nonzero extras belong to exactly the 19
    // events whose map symbol is 7. 517 and the numbers 929 to 932 are not in this table; the loop
    // below checks them by order, count or cell.
    const std::vector<set_kit::StoryRow> story = {
        {5, 510, 79, 38, 0},  {5, 511, 35, 35, 19}, {5, 512, 73, 65, 0},  {5, 513, 38, 46, 0},
        {5, 514, 47, 79, 0},  {5, 515, 60, 82, 20}, {5, 516, 60, 41, 18}, {5, 520, 53, 44, 0},
        {5, 521, 35, 35, 120}, {6, 610, 62, 76, 23}, {6, 611, 75, 35, 0},  {6, 612, 35, 42, 0},
        {6, 613, 55, 73, 40}, {6, 614, 32, 72, 21}, {6, 615, 64, 54, 22}, {6, 616, 35, 42, 0},
        {6, 620, 62, 76, 122}, {7, 700, 45, 40, 0},  {7, 710, 41, 48, 0},  {7, 711, 74, 32, 0},
        {7, 712, 50, 35, 0},  {7, 713, 38, 54, 0},  {7, 714, 27, 44, 0},  {7, 715, 28, 25, 0},
        {7, 716, 45, 26, 25}, {7, 717, 36, 20, 27}, {7, 718, 50, 35, 31}, {7, 719, 25, 68, 0},
        {7, 720, 69, 50, 0},  {7, 721, 74, 74, 27}, {7, 722, 51, 72, 0},  {7, 723, 71, 66, 0},
        {7, 729, 73, 27, 0},  {7, 730, 50, 35, 124}, {8, 810, 44, 27, 0},  {8, 811, 37, 62, 0},
        {8, 812, 44, 27, 0},  {8, 813, 69, 61, 0},  {8, 814, 51, 49, 53}, {8, 815, 39, 68, 29},
        {8, 816, 53, 39, 0},  {8, 817, 64, 47, 0},  {8, 818, 29, 44, 0},  {8, 819, 37, 68, 0},
        {8, 820, 53, 45, 0},  {8, 821, 52, 45, 0},  {8, 822, 51, 45, 0},  {8, 823, 51, 46, 0},
        {8, 824, 51, 47, 0},  {8, 825, 59, 97, 0},  {9, 910, 62, 64, 0},  {9, 911, 62, 64, 0},
        {9, 912, 51, 33, 0},  {9, 913, 47, 45, 36}, {9, 914, 42, 62, 0},  {9, 915, 28, 36, 0},
        {9, 917, 47, 57, 0},  {9, 919, 47, 56, 0},  {9, 925, 47, 55, 0},  {9, 918, 52, 68, 0},
        {9, 920, 51, 35, 0},  {9, 926, 28, 33, 0},  {9, 921, 32, 33, 0},  {9, 922, 56, 55, 0},
        {9, 923, 25, 56, 0},  {9, 924, 39, 68, 34}, {9, 933, 47, 94, 128},
    };
    // The table and the order pairs are handed over whole for each floor. Three events on one cell
    // are chained by two pairs: 712, 718 and 730 all stand at (50, 35) on floor 7, so 712 must
    // come before 718 and 718 before 730.
    for (int floor = 5; floor <= 9; ++floor) {
        set_kit::ExpectStoryRows(List(), floor, story);
        // On a shared cell the later row runs.
        set_kit::ExpectRowOrder(List(), floor,
                                {{511, 521}, {610, 620}, {612, 616}, {712, 718}, {718, 730}, {810, 812}, {910, 911}});
        int count = 0;
        const FloorPlacement* rows = FloorPlacementList(floor, List().flags, &count);
        const std::vector<int> order = set_kit::NumbersOnFloor(List(), floor);
        // Story rows in number order on floors 5 and 6; 517 three times.
        if (floor == 5) {
            std::vector<int> five;
            for (int n : order) {
                // 518 and 519 fall inside the number range but are not of this set, so they are
                // passed over instead of breaking the list.
                if (n >= 510 && n < 600 && n != 518 && n != 519) five.push_back(n);
            }
            EXPECT_EQ(five, (std::vector<int>{510, 511, 512, 513, 514, 515, 516, 517, 517, 517, 520, 521}));
        }
        if (floor == 6) {
            std::vector<int> six;
            for (int n : order) {
                // No number is passed over here: 619 is an event of the set without a row on this
                // floor, so a row for it would break the exact list.
                if (n >= 610 && n < 630) six.push_back(n);
            }
            EXPECT_EQ(six, (std::vector<int>{610, 611, 612, 613, 614, 615, 616, 620}));
        }
        // The 18 barrier cells of floor 9 each hold their marker, placed before the barrier.
        if (floor == 9) {
            int barriers = 0;
            for (int i = 0; i < count; ++i) {
                if (rows[i].number != 930 && rows[i].number != 931) continue;
                ++barriers;
                bool marker = false;
                // Only rows before the barrier's own index are searched. As the later row of a
                // shared cell runs, a marker placed after its barrier would run in the barrier's
                // place, so finding one somewhere on the floor is not enough.
                for (int k = 0; k < i; ++k) marker |= rows[k].number == 932 && rows[k].x == rows[i].x && rows[k].y == rows[i].y;
                EXPECT_TRUE(marker) << rows[i].x << "," << rows[i].y;
            }
            // Without this count, a floor list with no barrier at all would pass the loop
            // unnoticed.
            EXPECT_EQ(barriers, 18);
            EXPECT_EQ(std::count(order.begin(), order.end(), 929), 4);
        }
    }
}

}  // namespace
