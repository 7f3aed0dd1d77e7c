// Treasure and reward chests: the contents table, the timing of the
// opening, the find and the closing, and what each chest hands over.
#include <gtest/gtest.h>

#include "events/gimmicks/chest_contents.h"
#include "tests/events/gimmicks/gimmicks_env.h"
#include "tables/equip_list.h"

namespace {

TEST(ChestContents, RowsByFlag) {
    struct Case {
        int flag, item, count;
    };
    // Item 0 with a count above 0 is money, and 0 with 0 is what a flag without a row gives. Flag
    // 1491 lies between 1490 and 1492, which both have rows, so a missing flag must not fall
    // through to a neighbour.
    const Case cases[] = {
        {199, 209, 1},    {293, 573, 2},       {486, 0, 1000}, {3084, 862, 50}, {3085, 0, 2180000},
        {3086, 0, 2180000}, {5099, 368, 1},    {1491, 0, 0},   {1490, 568, 2},  {1492, 31, 1},
        {2190, 394, 1},   {182, 567, 1},       {181, 0, 0},    {99, 0, 0},      {3100, 0, 0},
        {5100, 0, 0},     {-1, 0, 0},          {4098, 862, 10}, {893, 571, 5},
    };
    for (const Case& c : cases) {
        const ChestContent row = FindChestContent(c.flag);
        EXPECT_EQ(row.itemId, c.item) << c.flag;
        EXPECT_EQ(row.count, c.count) << c.flag;
    }
}

TEST(ChestContents, TableShape) {
    ASSERT_EQ(ChestContentCount(), 724);
    int money = 0, previous = 0;
    for (int i = 0; i < ChestContentCount(); ++i) {
        const ChestContent& row = ChestContentAt(i);
        // As previous starts at 0, a strict rise also proves that every flag is positive and that
        // the table is sorted.
        EXPECT_GT(row.flag, previous);  // one row per flag
        previous = row.flag;
        // The flag holds both parts: 3084 is floor 30, slot 84.
        const int floor = row.flag / 100, slot = row.flag % 100;
        EXPECT_TRUE((floor >= 1 && floor <= 30) || (floor >= 40 && floor <= 50)) << row.flag;
        EXPECT_GE(slot, 60) << row.flag;
        if (row.itemId == 0) {
            ++money;
            EXPECT_GE(row.count, 720) << row.flag;
        } else {
            EXPECT_GE(row.itemId, 1) << row.flag;
            EXPECT_LE(row.itemId, 922) << row.flag;
            EXPECT_GE(row.count, 1) << row.flag;
        }
    }
    // Of the 724 rows, this leaves 671 that hold items.
    EXPECT_EQ(money, 53);
}

class ChestTest : public ::testing::Test {
protected:
    GimmickWorld w;
    MarkerFactoryScope markers;
    // Starts from values other than zero so that a reset, an addition and no change can be told
    // apart; the shake of 4, for instance, has to be 0 once a treasure chest is done.
    void SetUp() override {
        w.party->money = 5;
        w.party->chestsOpened = 7;
        w.system->shakeAmplitude = 4;
    }
    void TearDown() override {
        // The world is rebuilt for each test, but these counts are static and would carry over.
        for (int id : {209, 862}) {
            CEquipList::ownedCount[id] = 0;
            CEquipList::everObtained[id] = 0;
        }
    }
    // Runs a chest to its end with decide pressed on frame 10 of the find.
    EventResult Open(CEvent& e) {
        EXPECT_EQ(w.RunStep(e), EventResult::EVENT_CONTINUE);
        EXPECT_EQ(e.step, 10);
        for (int f = 1; f < 10; ++f) EXPECT_EQ(w.Frame(e, KEY_DECIDE), EventResult::EVENT_CONTINUE);
        EXPECT_EQ(e.step, 10);  // decide is ignored before frame 10
        w.Frame(e, KEY_DECIDE);
        EXPECT_EQ(e.step, 20);
        // Decide stays pressed through 59 frames of closing to show that it cannot shorten them;
        // the 60th frame gives the result that is returned.
        for (int f = 1; f < 60; ++f) EXPECT_EQ(w.Frame(e, KEY_DECIDE), EventResult::EVENT_CONTINUE);
        return w.Frame(e);
    }
};

TEST_F(ChestTest, OpeningMarksTheFlagOnItsLastFrame) {
    auto e = w.Make(3, 40, 41, 486);
    // For 59 frames the flag must stay 0 even with decide held; the 60th sets it to 2.
    for (int f = 1; f < 60; ++f) {
        ASSERT_EQ(w.Frame(*e, KEY_DECIDE), EventResult::EVENT_CONTINUE);
        ASSERT_EQ(w.events->flags[486], 0) << f;
    }
    w.Frame(*e);
    EXPECT_EQ(w.events->flags[486], 2);
    EXPECT_EQ(e->step, 10);
    // The find is kept in the event as item and count until the end: flag 486 gives item 0 and
    // 1000, which is money.
    EXPECT_EQ(e->scriptVars[0], 0);
    EXPECT_EQ(e->scriptVars[1], 1000);
    EXPECT_EQ(w.party->money, 5);  // handed over only at the end
}

TEST_F(ChestTest, TreasureChestsHandOverCountAndLeaveTheMarker) {
    struct Case {
        int flag;
        int64_t money;
        int item, owned;
    };
    CEquipList::ownedCount[862] = 190;  // no cap at 200
    // Money is added to the 5 the party holds, so 486 ends at 1005, and 3084 adds 50 to the 190
    // owned. Flag 1491 has no contents, yet its chest still opens, counts and sets its flag.
    const Case cases[] = {{486, 1005, 0, 0}, {199, 5, 209, 1}, {3084, 5, 862, 240}, {1491, 5, 0, 0}};
    int opened = 7;
    for (const Case& c : cases) {
        w.party->money = 5;
        // Emptied for each case so that the marker left by the chest lands in slot 0, where the
        // checks below look for it.
        w.events->ClearPlacedEvents();
        auto e = w.Make(3, 40, 41, c.flag);
        EXPECT_EQ(Open(*e), EventResult::EVENT_DONE_REMOVE) << c.flag;
        EXPECT_EQ(w.party->money, c.money) << c.flag;
        if (c.item != 0) {
            EXPECT_EQ(CEquipList::ownedCount[c.item], c.owned) << c.flag;
            EXPECT_EQ(CEquipList::everObtained[c.item], 1) << c.flag;
        }
        // The counter is not reset between cases, so the expected value rises with it: 8 after the
        // first chest, 11 after the fourth.
        EXPECT_EQ(w.party->chestsOpened, ++opened);
        EXPECT_EQ(w.events->flags[c.flag], 2);
        ASSERT_NE(w.events->placedEvents[0], nullptr);
        EXPECT_EQ(w.events->placedEvents[0]->number, 7);
        EXPECT_EQ(w.events->placedEvents[0]->cellX, 40);
        EXPECT_EQ(w.events->placedEvents[0]->cellY, 41);
        EXPECT_EQ(w.system->shakeAmplitude, 0);
    }
}

TEST_F(ChestTest, RewardChestGivesItsExtraOnceAndMarksNothing) {
    struct Case {
        int extra;
        int64_t money;
        int item;
    };
    // Here the extra is the item id itself and not a flag to look up: 209 gives item 209. An extra
    // of 0 gives 1 money, so 5 becomes 6.
    const Case cases[] = {{0, 6, 0}, {209, 5, 209}};
    for (const Case& c : cases) {
        w.party->money = 5;
        auto e = w.Make(24, 40, 41, c.extra);
        EXPECT_EQ(Open(*e), EventResult::EVENT_DONE_REMOVE);
        EXPECT_EQ(w.party->money, c.money);
        if (c.item != 0) {
            EXPECT_EQ(CEquipList::ownedCount[c.item], 1);
        }
        EXPECT_EQ(w.party->chestsOpened, 7);
        EXPECT_EQ(w.CountPlaced(7), 0);
        // A reward chest must not treat its extra as a flag number; flag 209 stays 0.
        EXPECT_EQ(w.events->flags[c.extra], 0);
    }
}

TEST_F(ChestTest, ExtrasOutsideTheTablesWriteNothing) {
    for (int extra : {-3, 10000, 123456}) {
        auto chest = w.Make(3, 1, 1, extra);
        EXPECT_EQ(Open(*chest), EventResult::EVENT_DONE_REMOVE);
        auto reward = w.Make(24, 1, 1, extra);
        EXPECT_EQ(Open(*reward), EventResult::EVENT_DONE_REMOVE);
    }
    // After six chests the money is still the 5 from the setup, so a reward chest with such an
    // extra does not fall back to the 1 money that extra 0 pays.
    EXPECT_EQ(w.party->money, 5);
}

}  // namespace
