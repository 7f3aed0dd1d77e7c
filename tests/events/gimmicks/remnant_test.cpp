// Charm and remnant pick-ups, and the remnant exchange: its list, its
// cursor and what a purchase costs.
#include <gtest/gtest.h>

#include "events/gimmicks/remnants.h"
#include "tests/events/gimmicks/gimmicks_env.h"
#include "tables/equip_list.h"

namespace {

// Runs the two pick-ups (events 28 and 29) and the remnant exchange (event 27) in a GimmickWorld.
// The exchange opens, shows a message and then stays in step 100, its list, where decide leads to
// a confirmation in step 110 and back. BuildExchangeList fills the dungeon's list from the event
// flags, and SpendableRemnants says how much can be paid. The cursor is kept in scriptVars: 10 is
// the row in the window, 20 the scroll offset and 30 the last index.
class RemnantTest : public ::testing::Test {
protected:
    GimmickWorld w;
    void SetUp() override {
        w.dungeon->mode = DUNGEON_MODE_CORRIDOR;
        w.system->sceneTimer = 50;
    }
    void TearDown() override {
        // The world is new for each test but the owned counts are static, so whatever a test
        // bought or set would carry over to the next.
        for (int id : {862, 597, 58}) CEquipList::ownedCount[id] = 0;
    }
    // Opening and message; the list is open afterwards.
    void OpenExchange(CEvent& e) {
        // 20 frames of opening, then a message that ignores decide for seven frames and takes it
        // on the eighth.
        for (int f = 1; f <= 20; ++f) w.Frame(e);
        ASSERT_EQ(e.step, 10);
        for (int f = 1; f < 8; ++f) w.Frame(e, KEY_DECIDE);
        ASSERT_EQ(e.step, 10);
        w.Frame(e, KEY_DECIDE);
        ASSERT_EQ(e.step, 100);
    }
};

TEST_F(RemnantTest, PickUpsAddTheirAmountOnTheLastFrame) {
    struct Case {
        int number;
        int* counter;
    };
    const Case cases[] = {{28, &w.dungeon->floorCharms}, {29, &w.dungeon->remnants}};
    for (const Case& c : cases) {
        *c.counter = 10;
        // The last argument is the event's extra, here the amount: 10 and 55 make the 65 checked
        // below.
        auto e = w.Make(c.number, 5, 5, 55);
        EventResult result = EventResult::EVENT_CONTINUE;
        int frames = 0;
        while (result == EventResult::EVENT_CONTINUE && frames < 1000) {
            result = w.Frame(*e, KEY_DECIDE);
            ++frames;
            if (result == EventResult::EVENT_CONTINUE) {
                // Checked on every frame but the last, so an amount added early fails with the
                // frame on which it came.
                ASSERT_EQ(*c.counter, 10) << frames;
            }
        }
        EXPECT_EQ(result, EventResult::EVENT_DONE_REMOVE);
        EXPECT_EQ(*c.counter, 65) << c.number;
        // 20 opening, 8 message, 120 flash, 10 plate, 10 fading, 20 wait.
        EXPECT_EQ(frames, 20 + 8 + 120 + 10 + 10 + 20) << c.number;
    }
}

TEST_F(RemnantTest, ExchangeListGrowsWithTheFlags) {
    auto e = w.Make(27, 60, 60, 0);
    EXPECT_EQ(BuildExchangeList(*e), 24);
    EXPECT_EQ(w.dungeon->exchangeList[0].itemId, 862);
    EXPECT_EQ(w.dungeon->exchangeList[23].itemId, 58);
    EXPECT_EQ(w.dungeon->exchangeList[23].price, 12800);
    // Flag 4115 adds its entry only at 3, while 2 is enough for 2931. So two of these three flags
    // count, and 24 entries become 26.
    w.events->flags[4115] = 2;  // needs 3
    w.events->flags[2931] = 2;
    w.events->flags[3026] = 5;
    EXPECT_EQ(BuildExchangeList(*e), 26);
    EXPECT_EQ(w.dungeon->exchangeList[24].itemId, 418);
    EXPECT_EQ(w.dungeon->exchangeList[25].itemId, 440);
    // The entry after the last has item id 0.
    EXPECT_EQ(w.dungeon->exchangeList[26].itemId, 0);
    for (int f : {4115, 2930, 2931, 2932, 2933, 3024, 3026}) w.events->flags[f] = 3;
    EXPECT_EQ(BuildExchangeList(*e), 31);
    // Index 24 held 418 before and now holds 420: the extra entries follow an order of their own,
    // so an item's index can change as flags are finished.
    EXPECT_EQ(w.dungeon->exchangeList[24].itemId, 420);
}

TEST_F(RemnantTest, BankedRemnantsCountOnlyOnceFlag4021IsFinished) {
    auto e = w.Make(27, 60, 60, 0);
    w.dungeon->remnants = 100;
    w.party->exchangeTokens = 500;
    w.events->flags[4021] = 1;
    EXPECT_EQ(SpendableRemnants(*e), 100);
    w.events->flags[4021] = 2;
    EXPECT_EQ(SpendableRemnants(*e), 600);
}

TEST_F(RemnantTest, PurchaseSpendsTheRunsRemnantsFirst) {
    struct Case {
        int flag4021;
        int remnants, tokens;
        int owned;
        bool bought;
        int remnantsAfter, tokensAfter;
    };
    const Case cases[] = {
        {2, 100, 500, 0, true, 0, 360},   // 240: 100 of the run, 140 of the bank
        {2, 300, 500, 0, true, 60, 500},
        {1, 100, 500, 0, false, 100, 500},  // the bank is not usable yet
        {2, 900, 0, 200, false, 900, 0},    // owned 200 times: refused
    };
    for (const Case& c : cases) {
        w.events->flags[4021] = c.flag4021;
        w.dungeon->remnants = c.remnants;
        w.party->exchangeTokens = c.tokens;
        CEquipList::ownedCount[597] = c.owned;
        w.system->sceneTimer = 50;  // the frame loop counts it on; the confirmation reads it
        auto e = w.Make(27, 60, 60, 0);
        OpenExchange(*e);
        w.Frame(*e, KEY_DOWN);  // entry 1: item 597 for 240
        EXPECT_EQ(e->scriptVars[10], 1);
        w.Frame(*e, KEY_DECIDE);
        // A refused purchase never leaves step 100, so only an accepted one has a prompt to
        // answer.
        if (c.bought) {
            ASSERT_EQ(e->step, 110);
            EXPECT_EQ(w.system->yesNoCursor, 1);  // the confirmation opens on no
            w.Frame(*e, KEY_LEFT);
            w.Frame(*e, KEY_DECIDE);
        }
        EXPECT_EQ(e->step, 100);
        EXPECT_EQ(CEquipList::ownedCount[597], c.owned + (c.bought ? 1 : 0));
        // With 300 remnants the price of 240 leaves 60 and the tokens stay at 500; they are
        // touched only when the run's remnants do not cover the price.
        EXPECT_EQ(w.dungeon->remnants, c.remnantsAfter);
        EXPECT_EQ(w.party->exchangeTokens, c.tokensAfter);
        // Closing the exchange gives EVENT_DONE and not EVENT_DONE_REMOVE, so unlike a pick-up it
        // does not ask to be removed.
        EXPECT_EQ(w.Frame(*e, KEY_CANCEL), EventResult::EVENT_DONE);
    }
}

TEST_F(RemnantTest, CursorWrapsAroundTheList) {
    for (int f : {4115, 2930, 2931, 2932, 2933, 3024, 3026}) w.events->flags[f] = 3;
    auto e = w.Make(27, 60, 60, 0);
    OpenExchange(*e);
    // All seven flags finished give 24 + 7 = 31 entries, so the last index is 30.
    EXPECT_EQ(e->scriptVars[30], 30);
    w.Frame(*e, KEY_UP);  // from the first entry to the last
    // The window shows twelve rows. The last entry is row 11 with the list scrolled by 19, and 11
    // + 19 = 30.
    EXPECT_EQ(e->scriptVars[10], 11);
    EXPECT_EQ(e->scriptVars[20], 19);
    w.Frame(*e, KEY_DOWN);  // and back to the top
    EXPECT_EQ(e->scriptVars[10], 0);
    EXPECT_EQ(e->scriptVars[20], 0);
    // Eleven presses bring the cursor to the bottom row and the other two scroll the list, which
    // gives entry 11 + 2 = 13.
    for (int i = 0; i < 13; ++i) w.Frame(*e, KEY_DOWN);
    EXPECT_EQ(e->scriptVars[10], 11);
    EXPECT_EQ(e->scriptVars[20], 2);
    w.Frame(*e, KEY_DECIDE);  // unaffordable: the error sound, no confirmation
    EXPECT_EQ(e->step, 100);
}

}  // namespace
