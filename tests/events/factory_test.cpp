// Event classes and the two factories of the event list.
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "events/event_classes.h"
#include "events/event_factory.h"
#include "events/event_list.h"
#include "events/number_list.h"
#include "events_env.h"

namespace {

// Both ends of a range belong to it: 1-21 gives 21 numbers, and 22 lies in the gap before 23-35.
// The list is written out apart from the class table, so a class added to or taken from the table
// needs the same change here and in the counts of 486 below.
const char* const kEventNumbers =
    "1-21,23-35,37,40-52,60-69,71-72,92-100,110-125,127,130-134,140,200,210-220,300,310-327,400,"
    "410-413,415-422,424-428,510-517,520-521,610-616,619-620,700,710-723,729-730,810-825,910-915,"
    "917-926,929-933,1000,1010-1021,1110-1127,1130,1140-1145,1210-1214,1216-1217,1300,1310-1317,"
    "1350,1352,1410-1413,1415-1417,1420,1510-1512,1600,1610-1615,1710,1810-1812,1900,1910-1922,"
    "2010-2013,2020-2023,2110-2113,2115-2117,2123-2124,2210,2212-2220,2312-2316,2410-2415,"
    "2510-2514,2520-2523,2525-2529,2610-2611,2710-2714,2820-2824,2830,2920-2923,3020-3023,3025,"
    "3027-3028,3030,3040-3043,3050-3053,3060-3063,4020-4021,4030-4038,4112-4114,4116,4215-4224,"
    "4312-4316,4320-4322,4412-4413,4512-4516,4613-4617,4714-4721,4724-4725,4813-4818,4820-4824,"
    "4900,4911-4921,5000,5010-5014,5017,5019-5023,10001";

TEST(EventClasses, TableCoversExactlyTheEventNumbers) {
    std::set<int> expected;
    ForEachListedNumber(kEventNumbers, [&](int n) { expected.insert(n); });
    // The sizes are compared before the sets because a set hides repeats: 486 rows that yield 486
    // different numbers leave no room for a number that stands in the table twice.
    ASSERT_EQ(expected.size(), 486u);
    ASSERT_EQ(EventClassCount(), 486);
    std::set<int> actual;
    for (int i = 0; i < EventClassCount(); ++i) actual.insert(EventClassAt(i).number);
    EXPECT_EQ(actual, expected);
    // The sweep runs past both ends, from -5 to 10005, so the gaps inside the list, zero, negative
    // numbers and the numbers just above 10001 must all be refused.
    for (int n = -5; n <= 10005; ++n) EXPECT_EQ(IsEventNumber(n), expected.count(n) == 1) << n;
}

// The four trigger counts add up to the whole table, 23 + 345 + 5 + 113 = 486. A class that
// changes its kind therefore moves two of these totals at once.
TEST(EventClasses, ConstantCountsMatchTheFamily) {
    int takesExtra = 0, blocks = 0;
    int triggers[4] = {};
    for (int i = 0; i < EventClassCount(); ++i) {
        const EventClassInfo& row = EventClassAt(i);
        takesExtra += row.takesExtra ? 1 : 0;
        // This adds the field's value rather than counting rows, so the 75 below is the number of
        // blocking classes only as long as the field holds 0 or 1.
        blocks += row.blocksPush;
        // These two must be ASSERTs: they leave the test before a kind outside 0-3 is used as an
        // index into the four counters.
        ASSERT_GE(row.triggerKind, 0);
        ASSERT_LE(row.triggerKind, 3);
        ++triggers[row.triggerKind];
    }
    EXPECT_EQ(takesExtra, 134);
    EXPECT_EQ(blocks, 75);
    EXPECT_EQ(triggers[TRIGGER_NONE], 23);
    EXPECT_EQ(triggers[TRIGGER_STEP], 345);
    EXPECT_EQ(triggers[TRIGGER_STEP_GIMMICK], 5);
    EXPECT_EQ(triggers[TRIGGER_EXAMINE], 113);
}

// Totals stay the same when two rows swap their values, so a few rows are also checked field by
// field.
TEST(EventClasses, SampleRows) {
    struct Case {
        int number;
        bool takesExtra;
        int blocksPush, triggerKind, mapSymbol;
    };
    const Case cases[] = {
        {1, true, 0, TRIGGER_STEP_GIMMICK, 1}, {7, false, 0, TRIGGER_NONE, 9},
        {13, true, 1, TRIGGER_EXAMINE, 14},    {23, false, 1, TRIGGER_EXAMINE, 23},
        {10001, false, 0, TRIGGER_STEP, 0},    {520, false, 1, TRIGGER_STEP, 5},
        {111, true, 0, TRIGGER_STEP, 7},       {3027, true, 0, TRIGGER_STEP, 24},
        {1350, true, 1, TRIGGER_EXAMINE, 59},  {4724, false, 0, TRIGGER_NONE, 25},
        {323, false, 0, TRIGGER_EXAMINE, 51},  {3030, false, 1, TRIGGER_EXAMINE, 90},
    };
    for (const Case& c : cases) {
        const EventClassInfo* row = FindEventClassInfo(c.number);
        ASSERT_NE(row, nullptr) << c.number;
        EXPECT_EQ(row->takesExtra, c.takesExtra) << c.number;
        EXPECT_EQ(row->blocksPush, c.blocksPush) << c.number;
        EXPECT_EQ(row->triggerKind, c.triggerKind) << c.number;
        EXPECT_EQ(row->mapSymbol, c.mapSymbol) << c.number;
    }
}

// Most pairs stand on either side of a border between sets, such as 29 and 30, 71 and 72, or 199
// and 200. 199 has a factory although it is no event number, so a factory found here does not
// prove that the number has a class. Only function pointers are compared; no event is created.
TEST(EventFactories, BlocksGoToTheirSets) {
    struct Case {
        int number;
        EventFactory factory;
    };
    const Case cases[] = {
        {1, CreateGimmickEvent},      {29, CreateGimmickEvent},       {30, CreateTownF1to4Event},
        {71, CreateTownF1to4Event},   {72, CreateGimmickEvent},       {99, CreateGimmickEvent},
        {100, CreateTownF1to4Event},  {199, CreateTownF1to4Event},    {200, CreateStory2to4Event},
        {428, CreateStory2to4Event},  {510, CreateStory5to9Event},
        {933, CreateStory5to9Event},      {1000, CreateF10to19Event},     {1922, CreateF10to19Event},
        {2010, CreateF20to29Event},   {2923, CreateF20to29Event},     {3020, CreateF30BasementEvent},
        {5023, CreateF30BasementEvent}, {10001, CreateGimmickEvent},  {0, nullptr},
        {-1, nullptr},                {9000, nullptr},
    };
    for (const Case& c : cases) EXPECT_EQ(EventFactoryFor(c.number), c.factory) << c.number;
}

class FactoryTest : public ::testing::Test {
protected:
    void SetUp() override { list = std::make_unique<CEventList>(); }
    // The test deletes the current event itself and clears the pointer, so that the list is not
    // left with a dangling one. A ProbeFactoryScope in the test body has already ended by now, but
    // probes still held by the list are deleted here, which brings liveCount back to 0 for the
    // next test.
    void TearDown() override {
        delete list->currentEvent;
        list->currentEvent = nullptr;
        list->ClearPlacedEvents();
    }
    std::unique_ptr<CEventList> list;
};

TEST_F(FactoryTest, StartEventStoresIdentityAndTheExtraOfClassesThatTakeIt) {
    ProbeFactoryScope probe;
    // Class 3 takes an extra, so 185 must arrive in the event. Class 100 further down takes none,
    // and the 7 passed to it must be stored as 0.
    ASSERT_TRUE(list->StartEvent(3, 40, 41, 185));
    CEvent* e = list->currentEvent;
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->number, 3);
    EXPECT_EQ(e->extra, 185);
    EXPECT_EQ(e->cellX, 40);
    EXPECT_EQ(e->cellY, 41);
    EXPECT_EQ(e->eventList, list.get());
    EXPECT_EQ(e->triggerKind, TRIGGER_STEP);
    EXPECT_EQ(e->mapSymbol, 3);

    ASSERT_TRUE(list->StartEvent(100, 0, 0, 7));
    EXPECT_EQ(list->currentEvent->number, 100);
    EXPECT_EQ(list->currentEvent->extra, 0);
    EXPECT_EQ(ProbeEvent::liveCount, 1);  // the first event was deleted
}

TEST_F(FactoryTest, UnknownNumbersDeleteTheCurrentEventAndLeaveNone) {
    ProbeFactoryScope probe;
    // Apart from 0, -1 and the large ones, these are gaps between the listed ranges, such as 22
    // between 21 and 23 or 70 between 69 and 71.
    for (int number : {0, 22, 36, 38, 53, 70, 73, 91, 5099, 12345, -1}) {
        // Event 1 is started anew in each round so that the failing call has something to delete.
        // A false result does not mean that nothing changed: the event that was current before is
        // gone.
        ASSERT_TRUE(list->StartEvent(1, 0, 0, 0));
        EXPECT_FALSE(list->StartEvent(number, 0, 0, 0)) << number;
        EXPECT_EQ(list->currentEvent, nullptr) << number;
        EXPECT_EQ(ProbeEvent::liveCount, 0);
    }
}

TEST_F(FactoryTest, EveryKnownNumberHasItsClass) {
    // The last sets are built: every known number creates its event, the
    // last basement event too, as the current event and as a placed one.
    for (int i = 0; i < EventClassCount(); ++i) {
        const int n = EventClassAt(i).number;
        // No probe scope is open in this test, so the real classes are built. The event goes into
        // neither the current event nor a slot, which is why the loop deletes it itself.
        CEvent* e = CreateEvent(list.get(), 0, 0, n, 0);
        ASSERT_NE(e, nullptr) << n;
        EXPECT_EQ(e->number, n);
        delete e;
    }
    ASSERT_TRUE(list->StartEvent(5023, 0, 0, 0));
    ASSERT_NE(list->currentEvent, nullptr);
    EXPECT_EQ(list->currentEvent->number, 5023);
    list->PlaceEvent(5023, 0, 0, 0);
    ASSERT_NE(list->placedEvents[0], nullptr);
    EXPECT_EQ(list->placedEvents[0]->number, 5023);
}

TEST_F(FactoryTest, PlaceEventFillsTheLowestEmptySlot) {
    ProbeFactoryScope probe;
    for (int i = 0; i < 6; ++i) list->PlaceEvent(1, i, 0, 0);
    // Slots 0-5 are in use, and emptying slot 3 makes a hole before the free slot 6. The next
    // event must go into 3 and leave 6 empty.
    delete list->placedEvents[3];
    // A slot counts as empty when its pointer is null, so deleting the event is not enough to free
    // it.
    list->placedEvents[3] = nullptr;
    list->PlaceEvent(2, 9, 9, 55);
    ASSERT_NE(list->placedEvents[3], nullptr);
    EXPECT_EQ(list->placedEvents[3]->number, 2);
    EXPECT_EQ(list->placedEvents[3]->extra, 55);
    EXPECT_EQ(list->placedEvents[6], nullptr);

    // An unknown number changes no slot, not even a later one.
    delete list->placedEvents[3];
    list->placedEvents[3] = nullptr;
    list->PlaceEvent(22, 0, 0, 0);
    EXPECT_EQ(list->placedEvents[3], nullptr);
    EXPECT_EQ(list->placedEvents[6], nullptr);
}

TEST_F(FactoryTest, PlaceEventWithEveryOrAllButOneSlotInUse) {
    ProbeFactoryScope probe;
    // One event fewer than there are slots, so that exactly the last one stays empty for 4714 to
    // take.
    for (int i = 0; i < PLACED_EVENT_COUNT - 1; ++i) list->PlaceEvent(10001, 0, 0, 0);
    EXPECT_EQ(list->placedEvents[PLACED_EVENT_COUNT - 1], nullptr);
    list->PlaceEvent(4714, 1, 2, 0);
    ASSERT_NE(list->placedEvents[PLACED_EVENT_COUNT - 1], nullptr);
    EXPECT_EQ(list->placedEvents[PLACED_EVENT_COUNT - 1]->number, 4714);
    const int live = ProbeEvent::liveCount;
    // With every slot in use the event is dropped without a sign to the caller. The unchanged live
    // count shows that no stray object is left behind and that no placed event was deleted to make
    // room.
    list->PlaceEvent(4715, 1, 2, 0);
    EXPECT_EQ(ProbeEvent::liveCount, live);
    list->ClearPlacedEvents();
    EXPECT_EQ(ProbeEvent::liveCount, 0);
}

TEST_F(FactoryTest, AnUnrunEventLeavesTheFlagsAlone) {
    ProbeFactoryScope probe;
    list->InitNewGameFlags();
    // The presets are set first so that the copy holds ones as well as zeros, and a flag that is
    // wrongly cleared would show up too. Creating and deleting an event must not touch the flags.
    int32_t before[EVENT_FLAG_COUNT];
    std::copy(std::begin(list->flags), std::end(list->flags), before);
    list->StartEvent(3, 1, 1, 185);
    delete list->currentEvent;
    list->currentEvent = nullptr;
    EXPECT_TRUE(std::equal(std::begin(before), std::end(before), std::begin(list->flags)));
}

}  // namespace
