// The save house's exchanges: the two lists, moving through them, the
// refusals and the exchanges themselves.
#include <iterator>
#include <set>

#include "platform/platform.h"
#include "town_fixture.h"

namespace town_test {
namespace {

// Walks the save house's two exchange pages by key presses and checks the list, the cursor window
// and the item counts after each step. SetUp empties every item count and the roster, since the
// gem page grows with items once obtained and the awakening page with joined characters. Tests
// then set just the counts they need and enter a page through OpenPage, except the first one,
// which builds the gem list directly.
class ExchangeTest : public TownTest {
protected:
    void SetUp() override {
        TownTest::SetUp();
        // These counts are static members of CEquipList, so values from an earlier test would
        // otherwise still be there.
        for (int n = 0; n < ITEM_ID_COUNT; ++n) {
            CEquipList::ownedCount[n] = 0;
            CEquipList::everObtained[n] = 0;
        }
        for (int& j : party->joined) j = 0;
        events->flags[37] = 2;
        events->flags[60] = 2;
        events->flags[62] = 2;
        events->flags[67] = 2;
        events->flags[69] = 2;
        town->facility = TOWN_SAVE_HOUSE;
        town->saveHouseState = SAVE_HOUSE_MENU;
        sys->sceneTimer = 0;
    }
    // Goes in by the menu as a player would, so the page's own opening step builds its list. Entry
    // 2 is the gem page and entry 3 the awakening page.
    void OpenPage(int entry) {
        town->saveHouseState = SAVE_HOUSE_MENU;
        town->saveHouseCursor = entry;
        Frame(KEY_DECIDE);
    }
    // Points at the shared static array itself: a write through it is at once what the exchange
    // code reads.
    int32_t* owned = CEquipList::ownedCount;
};

TEST_F(ExchangeTest, GemListHasSeventyRowsPlusEverObtainedAwakeningItems) {
    town->BuildGemExchangeList();
    EXPECT_EQ(town->exchangeLast, 69);
    EXPECT_EQ(town->exchangeList[0].itemId, 801);
    EXPECT_EQ(town->exchangeList[0].cost, 2);
    EXPECT_EQ(town->exchangeList[13].itemId, 354);
    EXPECT_EQ(town->exchangeList[33].itemId, 816);
    EXPECT_EQ(town->exchangeList[69].itemId, 894);
    EXPECT_EQ(town->exchangeList[69].cost, 24);
    // Marked in falling order, 980 before 925, yet the rows must come out by rising id after the
    // seventy fixed ones.
    CEquipList::everObtained[980] = 1;
    CEquipList::everObtained[925] = 1;
    town->BuildGemExchangeList();
    EXPECT_EQ(town->exchangeLast, 71);
    EXPECT_EQ(town->exchangeList[70].itemId, 925);
    EXPECT_EQ(town->exchangeList[71].itemId, 980);
    EXPECT_EQ(town->exchangeList[71].cost, 12);
}

TEST_F(ExchangeTest, GemCursorWrapsAroundTheWindow) {
    OpenPage(2);
    ASSERT_EQ(town->saveHouseState, SAVE_HOUSE_GEM_LIST);
    Frame(KEY_UP);
    // Row 11 of a window starting at 58 is entry 69, the last of the list.
    EXPECT_EQ(town->exchangeRow, 11);
    EXPECT_EQ(town->exchangeTop, 58);
    Frame(KEY_DOWN);
    EXPECT_EQ(town->exchangeRow, 0);
    EXPECT_EQ(town->exchangeTop, 0);
    // Eleven presses take the cursor to the bottom row; the twelfth scrolls the window by one.
    for (int k = 0; k < 12; ++k) Frame(KEY_DOWN);
    EXPECT_EQ(town->exchangeRow, 11);
    EXPECT_EQ(town->exchangeTop, 1);
}

TEST_F(ExchangeTest, GemExchangeNeedsTheCostAndRespectsTheCap) {
    OpenPage(2);
    owned[EXCHANGE_GEM_ITEM] = 1;  // row 0 costs 2
    Frame(KEY_DECIDE);
    EXPECT_EQ(town->saveHouseState, SAVE_HOUSE_GEM_LIST);
    owned[EXCHANGE_GEM_ITEM] = 2;
    // The cost is now met, so the refusal can come only from the 200 already owned. With 199 the
    // same key opens the confirmation.
    owned[801] = 200;
    Frame(KEY_DECIDE);
    EXPECT_EQ(town->saveHouseState, SAVE_HOUSE_GEM_LIST);
    owned[801] = 199;
    const int offered = party->gemsOffered;
    Frame(KEY_DECIDE);
    ASSERT_EQ(town->saveHouseState, SAVE_HOUSE_GEM_CONFIRM);
    EXPECT_EQ(sys->yesNoCursor, 1);
    // The question starts on answer 1, so the cursor has to be moved before deciding accepts the
    // exchange.
    Frame(KEY_RIGHT);
    Frame(KEY_DECIDE);
    EXPECT_EQ(town->saveHouseState, SAVE_HOUSE_GEM_LIST);
    EXPECT_EQ(owned[801], 200);
    EXPECT_EQ(owned[EXCHANGE_GEM_ITEM], 0);
    EXPECT_EQ(CEquipList::everObtained[801], 1);
    EXPECT_EQ(party->gemsOffered, offered + 2);
}

TEST_F(ExchangeTest, AwakeningExchangeKeepsTheLastGem) {
    // Each joined record offers item 924 plus its number: 3 gives 927 and 40 gives 964.
    party->joined[3] = 1;
    party->joined[40] = 1;
    OpenPage(3);
    ASSERT_EQ(town->saveHouseState, SAVE_HOUSE_AWAKENING_LIST);
    EXPECT_EQ(town->exchangeLast, 1);
    EXPECT_EQ(town->exchangeList[0].itemId, 927);
    EXPECT_EQ(town->exchangeList[1].itemId, 964);
    // With two gems the first exchange goes through and leaves one; the second try must be
    // refused, since the last gem stays.
    owned[AWAKENING_GEM_ITEM] = 2;
    const int offered = party->gemsOffered;
    Frame(KEY_DECIDE);
    Frame(KEY_LEFT);
    Frame(KEY_DECIDE);
    EXPECT_EQ(owned[927], 1);
    EXPECT_EQ(owned[AWAKENING_GEM_ITEM], 1);
    EXPECT_EQ(party->gemsOffered, offered);
    Frame(KEY_DECIDE);
    EXPECT_EQ(town->saveHouseState, SAVE_HOUSE_AWAKENING_LIST);
    Frame(KEY_CANCEL);
    EXPECT_EQ(town->saveHouseState, SAVE_HOUSE_MENU);
}

TEST_F(ExchangeTest, EmptyAwakeningListIgnoresMovesAndRefusesChoices) {
    // Gems are in hand, so the refusal is due to the empty list and not to the cost.
    owned[AWAKENING_GEM_ITEM] = 5;
    OpenPage(3);
    ASSERT_EQ(town->exchangeLast, -1);
    Frame(KEY_UP);
    EXPECT_EQ(town->exchangeRow, 0);
    Frame(KEY_DECIDE);
    EXPECT_EQ(town->saveHouseState, SAVE_HOUSE_AWAKENING_LIST);
    EXPECT_EQ(owned[AWAKENING_GEM_ITEM], 5);
}

// The owned count and the price of each row stand in the small digits, on
// both pages.
TEST_F(ExchangeTest, RowCountsAndPricesUseTheSmallDigits) {
    party->joined[3] = 1;
    party->joined[40] = 1;
    owned[801] = 37;
    owned[927] = 5;
    for (int page : {2, 3}) {
        OpenPage(page);
        ASSERT_GE(town->exchangeLast, 1) << page;
        StartDrawRecord();
        Frame();
        StopDrawRecord();
        const std::set<int> small(std::begin(sys->digitS), std::end(sys->digitS));
        for (int row = 0; row < 2; ++row) {
            const int y = 152 + 21 * row;
            for (int x : {440, 494}) {
                // Counted so that a row which draws nothing at this spot fails rather than passing
                // unchecked.
                int found = 0;
                for (const DrawCall& c : FindDrawCalls({.kind = DRAW_CALL_IMAGE})) {
                    if (c.x1 != x || c.y1 != y) continue;
                    ++found;
                    EXPECT_TRUE(small.count(c.handle)) << "page " << page << " row " << row << " x " << x;
                }
                EXPECT_EQ(found, 1) << "page " << page << " row " << row << " x " << x;
            }
        }
        Frame(KEY_CANCEL);
    }
}

}  // namespace
}  // namespace town_test
