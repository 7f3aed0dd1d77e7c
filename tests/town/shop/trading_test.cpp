// The shop's trading: entering and leaving, the top menu, the stock that
// grows with the deepest floor, buying and selling with their refusals.
#include <cstdint>
#include <vector>

#include "platform/platform.h"
#include "shop_fixture.h"

namespace shop_test {
namespace {

// The stock in its listed order; the end index is inclusive, hence the + 1.
std::vector<int> List(const CTown& town) {
    return std::vector<int>(town.shopList, town.shopList + town.shopListLast + 1);
}

TEST_F(ShopTest, TheSquareOpensTheShopWithCraftingOnceItsEventIsOver) {
    // Flag 44 decides whether the menu has the crafting entry: at 1 the menu kind is 0, at 2 it is
    // 1.
    for (int flag : {1, 2}) {
        events->flags[44] = flag;
        town->facility = TOWN_SQUARE;
        town->squareState = SQUARE_CHOOSE;
        // The square's cursor stands one below the facility's number.
        town->squareCursor = TOWN_SHOP - 1;
        // The first pass ends on SHOP_MENU, so the page has to be put back for the second pass to
        // go through the entering page again.
        town->shopState = SHOP_ENTER;
        EXPECT_EQ(Key(KEY_DECIDE), Sound::Decide);
        ASSERT_EQ(town->squareState, SQUARE_LEAVE);
        RunUntilTimer(30);
        ASSERT_EQ(town->facility, TOWN_SHOP);
        EXPECT_EQ(town->shopMenuKind, flag == 2 ? 1 : 0);
        EXPECT_NE(town->hostPortrait, -1);
        // Checks both sides of the change: at timer 19 the shop is still entering, and one frame
        // later the menu is open with the timer back at 0.
        RunUntilTimer(19);
        EXPECT_EQ(town->shopState, SHOP_ENTER);
        Frame();
        EXPECT_EQ(town->shopState, SHOP_MENU);
        EXPECT_EQ(sys->sceneTimer, 0);
    }
}

TEST_F(ShopTest, LeavingReturnsToTheSquareAndSwapsItsPicturesBack) {
    // A small real picture serves as the host's portrait, so that the -1 checked after leaving
    // shows that the handle was given up and had not been empty from the start.
    const uint32_t pixels[4] = {0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu};
    town->hostPortrait = CreateImageFromPixels(pixels, 2, 2);
    // With crafting in the menu, entry 3 is the back entry. It answers the decide key with the
    // cancel sound.
    town->shopMenuCursor = 3;
    EXPECT_EQ(Key(KEY_DECIDE), Sound::Cancel);
    ASSERT_EQ(town->shopState, SHOP_LEAVE);
    // At timer 29 the shop is still the current facility; the next frame hands over to the square
    // and resets the shop's page and menu cursor.
    RunUntilTimer(29);
    EXPECT_EQ(town->facility, TOWN_SHOP);
    Frame();
    EXPECT_EQ(town->facility, TOWN_SQUARE);
    EXPECT_EQ(town->shopState, SHOP_ENTER);
    EXPECT_EQ(town->shopMenuCursor, 0);
    EXPECT_EQ(town->facilityFrames, 0);
    EXPECT_EQ(town->hostPortrait, -1);
    EXPECT_NE(town->backgroundPicture, -1);
    EXPECT_NE(sys->alert, -1);

    // The town is on the square by now, so the shop is set up again by hand. The cancel key has to
    // leave from entry 1 too, not just from the back entry.
    town->facility = TOWN_SHOP;
    Open(SHOP_MENU);
    town->shopMenuCursor = 1;
    EXPECT_EQ(Key(KEY_CANCEL), Sound::Cancel);
    EXPECT_EQ(town->shopState, SHOP_LEAVE);
}

TEST_F(ShopTest, TheMenuWrapsOverItsEntriesAndOpensTheKindPages) {
    struct Case {
        int menuKind;
        int entry;
        int page;  // -1: the back entry
    };
    // Menu kind 0 has three entries and kind 1 has four, with crafting placed before the back
    // entry. The last entry is therefore menuKind + 2, which is where pressing up on entry 0 must
    // land.
    const Case cases[] = {
        {0, 0, SHOP_BUY_KIND}, {0, 1, SHOP_SELL_KIND}, {0, 2, -1},
        {1, 0, SHOP_BUY_KIND}, {1, 1, SHOP_SELL_KIND}, {1, 2, SHOP_CRAFT_KIND}, {1, 3, -1},
    };
    for (const Case& c : cases) {
        Open(SHOP_MENU);
        town->shopMenuKind = c.menuKind;
        town->shopMenuCursor = 0;
        EXPECT_EQ(Key(KEY_UP), Sound::Select);
        EXPECT_EQ(town->shopMenuCursor, c.menuKind + 2);
        Key(KEY_DOWN);
        EXPECT_EQ(town->shopMenuCursor, 0);
        town->shopMenuCursor = c.entry;
        // Leftover values for the kind, cursor and row, so that the zeros checked below prove that
        // opening a kind page resets them.
        town->shopKind = 1;
        town->shopListCursor = 5;
        town->shopListRow = 5;
        const Sound s = Key(KEY_DECIDE);
        if (c.page == -1) {
            EXPECT_EQ(town->shopState, SHOP_LEAVE) << c.menuKind << "/" << c.entry;
            EXPECT_EQ(s, Sound::Cancel);
            // The back entry opens no kind page, so the reset checks below do not apply to it.
            continue;
        }
        EXPECT_EQ(town->shopState, c.page) << c.menuKind << "/" << c.entry;
        EXPECT_EQ(s, Sound::Decide);
        EXPECT_EQ(sys->sceneTimer, 0);
        EXPECT_EQ(town->shopKind, 0);
        EXPECT_EQ(town->shopListCursor, 0);
        EXPECT_EQ(town->shopListRow, 0);
    }
}

TEST_F(ShopTest, OnlyTheFirstKeyOfTheListActs) {
    town->shopMenuCursor = 0;
    // Key presses a single key, and this test needs two in one frame, so it advances the timer and
    // calls Update itself. Down must win: had decide acted as well, the shop would have left
    // SHOP_MENU.
    sys->sceneTimer += 1;
    Press(KEY_DOWN);
    sys->pressed[0] = 1;  // decide held in the same frame
    town->Update();
    Press(0);
    EXPECT_EQ(town->shopMenuCursor, 1);
    EXPECT_EQ(town->shopState, SHOP_MENU);
}

TEST_F(ShopTest, KindPagesCycleTheirKindsAndCancelBackToTheMenu) {
    struct Case {
        int page;
        int key;
        int from;
        int to;
    };
    // Buying and crafting have two kinds and selling has three, so up from kind 0 gives 1 on the
    // buying page but 2 on the selling page.
    const Case cases[] = {
        {SHOP_BUY_KIND, KEY_UP, 0, 1},   {SHOP_BUY_KIND, KEY_DOWN, 1, 0},   {SHOP_CRAFT_KIND, KEY_DOWN, 0, 1},
        {SHOP_SELL_KIND, KEY_UP, 0, 2},  {SHOP_SELL_KIND, KEY_DOWN, 2, 0},  {SHOP_SELL_KIND, KEY_DOWN, 0, 1},
    };
    for (const Case& c : cases) {
        Open(c.page);
        town->shopKind = c.from;
        EXPECT_EQ(Key(c.key), Sound::Select);
        EXPECT_EQ(town->shopKind, c.to) << c.page << "/" << c.from;
        EXPECT_EQ(Key(KEY_CANCEL), Sound::Cancel);
        EXPECT_EQ(town->shopState, SHOP_MENU);
        // Cancelling forgets the kind that was chosen; in the first case the key had just moved it
        // to 1.
        EXPECT_EQ(town->shopKind, 0);
        EXPECT_EQ(sys->sceneTimer, 0);
    }
}

TEST_F(ShopTest, StockGrowsWithTheDeepestFloorAndOffersEachRareItemOnce) {
    struct Case {
        const char* name;
        int floor;
        int kind;
        int ever28, ever29, ever30;
        std::vector<int> list;
    };
    // The rare main items are 28, 29 and 30, placed at the end of the list. An item is offered
    // until it has been obtained, and 29 and 30 also wait until the one before them has been. With
    // just 29 obtained, 28 is still offered and 30 already is, giving 1, 13, 28, 30. The order of
    // the list is checked as well as its contents.
    const Case cases[] = {
        {"first floor", 1, 0, 0, 0, 0, {1, 13, 28}},
        {"all rare items obtained", 1, 0, 1, 1, 1, {1, 13}},
        {"floor below one counts as one", 0, 0, 1, 0, 0, {1, 13, 29}},
        {"29 obtained elsewhere", 1, 0, 0, 1, 0, {1, 13, 28, 30}},
        {"floor 5 adds no main item", 5, 0, 1, 1, 1, {1, 13, 5, 9, 11}},
        {"floor 20 as floor 19", 20, 0, 1, 1, 0, {1, 13, 5, 9, 11, 2, 6, 14, 26, 30}},
        {"sub, first floor", 1, 1, 0, 0, 0, {205, 209, 213, 217, 221, 201}},
        {"sub, floor 6", 6, 1, 0, 0, 0,
         {205, 209, 213, 217, 221, 201, 206, 210, 214, 218, 222, 202, 249, 250, 251, 252}},
    };
    for (const Case& c : cases) {
        party->deepestFloor = c.floor;
        CEquipList::everObtained[28] = c.ever28;
        CEquipList::everObtained[29] = c.ever29;
        CEquipList::everObtained[30] = c.ever30;
        // Arbitrary values that must survive, since building the stock leaves the cursor to its
        // caller.
        town->shopListCursor = 3;
        town->shopListRow = 4;
        town->BuildShopStock(c.kind);
        EXPECT_EQ(List(*town), c.list) << c.name;
        EXPECT_EQ(town->shopListCursor, 3) << c.name;
        EXPECT_EQ(town->shopListRow, 4) << c.name;
    }
    // Far below the last floor that adds stock, the second kind has 47 entries, so the last index
    // is 46.
    party->deepestFloor = 37;
    town->BuildShopStock(1);
    EXPECT_EQ(town->shopListLast, 46);
    EXPECT_EQ(town->shopList[46], 269);
}

TEST_F(ShopTest, StockCursorWrapsAndScrollsTwelveRows) {
    struct Case {
        int floor;
        int kind;
        int cursor, row, key;
        int toCursor, toRow;
    };
    const Case cases[] = {
        {1, 0, 0, 0, KEY_UP, 2, 0},      // three entries: first to last
        {1, 0, 2, 0, KEY_DOWN, 0, 0},    // last to first
        {19, 1, 0, 0, KEY_UP, 11, 35},   // 47 entries: the last twelve shown
        {19, 1, 11, 35, KEY_DOWN, 0, 0},
        {19, 1, 11, 0, KEY_DOWN, 11, 1},  // bottom row scrolls
        {19, 1, 0, 3, KEY_UP, 0, 2},      // top row scrolls back
        {19, 1, 5, 3, KEY_UP, 4, 3},
    };
    for (const Case& c : cases) {
        party->deepestFloor = c.floor;
        Open(SHOP_BUY_KIND);
        town->shopKind = c.kind;
        EXPECT_EQ(Key(KEY_DECIDE), Sound::Decide);
        ASSERT_EQ(town->shopState, SHOP_BUY);
        // Written after the decide key, because opening the stock page starts the cursor at the
        // top and would overwrite the case's values.
        town->shopListCursor = c.cursor;
        town->shopListRow = c.row;
        EXPECT_EQ(Key(c.key), Sound::Select);
        EXPECT_EQ(town->shopListCursor, c.toCursor) << c.floor << "/" << c.cursor << "/" << c.row;
        EXPECT_EQ(town->shopListRow, c.toRow) << c.floor << "/" << c.cursor << "/" << c.row;
    }
    EXPECT_EQ(Key(KEY_CANCEL), Sound::Cancel);
    EXPECT_EQ(town->shopState, SHOP_BUY_KIND);
    EXPECT_EQ(town->shopListCursor, 0);
    EXPECT_EQ(town->shopListRow, 0);
}

TEST_F(ShopTest, BuyingPaysThePriceUnlessMoneyOrBagSpaceIsShort) {
    struct Case {
        const char* name;
        int64_t money;
        int owned;
        bool bought;
    };
    // Both limits are tried on either side. A price of 240 is covered by 240 but not by 239, and a
    // purchase may bring the bag from 199 to 200 copies but not beyond.
    const Case cases[] = {
        {"money equal to the price", 240, 0, true},
        {"one unit short", 239, 0, false},
        {"199 owned", 1000, 199, true},
        {"200 owned", 1000, 200, false},
    };
    for (const Case& c : cases) {
        Open(SHOP_BUY_KIND);
        town->shopKind = 0;
        Key(KEY_DECIDE);
        ASSERT_EQ(town->shopList[0], 1);
        SetPrice(1, 240);
        party->money = c.money;
        // A non-zero start shows that the price is added to the spending: 7 + 240 = 247. A refused
        // purchase leaves the 7.
        party->shopSpending = 7;
        CEquipList::ownedCount[1] = c.owned;
        // Cleared in each pass, since a purchase in an earlier pass has marked the item as
        // obtained.
        CEquipList::everObtained[1] = 0;
        const Sound s = Key(KEY_DECIDE);
        EXPECT_EQ(town->shopState, SHOP_BUY) << c.name;
        EXPECT_EQ(s, c.bought ? Sound::Decide : Sound::Error) << c.name;
        EXPECT_EQ(party->money, c.bought ? c.money - 240 : c.money) << c.name;
        EXPECT_EQ(party->shopSpending, c.bought ? 247 : 7) << c.name;
        EXPECT_EQ(CEquipList::ownedCount[1], c.bought ? c.owned + 1 : c.owned) << c.name;
        EXPECT_EQ(CEquipList::everObtained[1], c.bought ? 1 : 0) << c.name;
    }
}

TEST_F(ShopTest, ARareItemStaysListedUntilTheStockIsBuiltAgain) {
    // Enough money that the price cannot be what refuses the two purchases.
    party->money = 100000000;
    Open(SHOP_BUY_KIND);
    Key(KEY_DECIDE);
    ASSERT_EQ(List(*town), (std::vector<int>{1, 13, 28}));
    town->shopListCursor = 2;
    EXPECT_EQ(Key(KEY_DECIDE), Sound::Decide);
    EXPECT_EQ(Key(KEY_DECIDE), Sound::Decide);
    EXPECT_EQ(CEquipList::ownedCount[28], 2);
    EXPECT_EQ(town->shopList[2], 28);
    // Going back to the kinds and deciding again builds the stock anew. Item 28 now counts as
    // obtained, so 29 takes its place.
    Key(KEY_CANCEL);
    Key(KEY_DECIDE);
    EXPECT_EQ(List(*town), (std::vector<int>{1, 13, 29}));
}

TEST_F(ShopTest, SellKindsOpenTheirFirstPageOnTheLeftColumn) {
    // First and last page for each kind. A page holds twenty ids, so page 10 starts at 20 * 10 + 1
    // = 201 and page 25 at 501.
    const int pages[3][2] = {{0, 2}, {10, 21}, {25, 29}};
    for (int kind = 0; kind < 3; ++kind) {
        Open(SHOP_SELL_KIND);
        town->shopKind = kind;
        EXPECT_EQ(Key(KEY_DECIDE), Sound::Decide);
        ASSERT_EQ(town->shopState, SHOP_SELL);
        EXPECT_EQ(town->shopSellPage, pages[kind][0]);
        EXPECT_EQ(town->sellPageFirst, pages[kind][0]);
        EXPECT_EQ(town->sellPageLast, pages[kind][1]);
        // On the selling page the cursor is the column, counted from 1, while the row counts from
        // 0.
        EXPECT_EQ(town->shopListCursor, 1);
        EXPECT_EQ(town->shopListRow, 0);
        EXPECT_EQ(ShopSellItem(*town), 20 * pages[kind][0] + 1);
    }
    // Back to the kinds without a new fade-in.
    const int t = sys->sceneTimer;
    EXPECT_EQ(Key(KEY_CANCEL), Sound::Cancel);
    EXPECT_EQ(town->shopState, SHOP_SELL_KIND);
    // The timer has moved on by the one frame and was not reset. The kind is kept too, unlike when
    // cancelling from the kind page to the menu.
    EXPECT_EQ(sys->sceneTimer, t + 1);
    EXPECT_EQ(town->shopListCursor, 0);
    EXPECT_EQ(town->shopKind, 2);
}

TEST_F(ShopTest, SellCursorWrapsRowsAndTurnsPagesAtTheColumns) {
    struct Case {
        int page, column, row, key;
        int toPage, toColumn, toRow;
    };
    // Left and right step through the columns and turn the page at the edge, keeping the row.
    // Pages wrap inside the chosen kind's range: right from page 21, column 2, goes to page 10,
    // column 1. Up and down wrap among the ten rows without turning the page.
    const Case cases[] = {
        {21, 2, 4, KEY_RIGHT, 10, 1, 4},  // last sub page, right column: first page
        {25, 1, 4, KEY_LEFT, 29, 2, 4},   // first material page, left column: last page
        {12, 1, 4, KEY_RIGHT, 12, 2, 4},
        {12, 2, 4, KEY_RIGHT, 13, 1, 4},
        {12, 2, 4, KEY_LEFT, 12, 1, 4},
        {12, 1, 4, KEY_LEFT, 11, 2, 4},
        {12, 1, 0, KEY_UP, 12, 1, 9},
        {12, 1, 9, KEY_DOWN, 12, 1, 0},
    };
    for (const Case& c : cases) {
        Open(SHOP_SELL);
        // The opened page does not set its own range here, so the range that fits the case's page
        // is written by hand.
        const bool materials = c.page >= 25;
        town->sellPageFirst = materials ? 25 : 10;
        town->sellPageLast = materials ? 29 : 21;
        town->shopSellPage = c.page;
        town->shopListCursor = c.column;
        town->shopListRow = c.row;
        EXPECT_EQ(Key(c.key), Sound::Select);
        EXPECT_EQ(town->shopSellPage, c.toPage) << c.page << "/" << c.column << "/" << c.key;
        EXPECT_EQ(town->shopListCursor, c.toColumn) << c.page << "/" << c.column << "/" << c.key;
        EXPECT_EQ(town->shopListRow, c.toRow) << c.page << "/" << c.column << "/" << c.key;
    }
}

TEST_F(ShopTest, SellingTakesOneCopyForAFifthOfThePriceAndKeepsTheLast) {
    struct Case {
        const char* name;
        int price;
        int owned;
        int64_t money;
        int64_t income;
        bool sold;
        int64_t moneyAfter;
        int64_t incomeAfter;
    };
    const int64_t cap = TOWN_MONEY_CAP;
    // The gain is a fifth of the price, rounded down: 9 gives 1, 999 gives 199, and 4 gives 0
    // although the copy is still taken. In the last case 1000 gives 200, more than either sum has
    // room for, so money and income each stop at the cap.
    const Case cases[] = {
        {"price 9 gives 1", 9, 2, 100, 50, true, 101, 51},
        {"price 4 gives nothing", 4, 5, 100, 50, true, 100, 50},
        {"price 999 gives 199", 999, 3, 0, 0, true, 199, 199},
        {"the last copy stays", 999, 1, 0, 0, false, 0, 0},
        {"nothing owned", 999, 0, 0, 0, false, 0, 0},
        {"money and income at the cap", 1000, 2, cap - 10, cap - 100, true, cap, cap},
    };
    for (const Case& c : cases) {
        Open(SHOP_SELL);
        town->sellPageFirst = 25;
        town->sellPageLast = 29;
        town->shopSellPage = 26;
        town->shopListCursor = 2;
        town->shopListRow = 3;
        // Ids run across the two columns, then down: page 26, row 3, column 2 is 20 * 26 + 2 * 3 +
        // 2 = 528.
        const int id = ShopSellItem(*town);
        ASSERT_EQ(id, 528);
        SetPrice(id, c.price);
        CEquipList::ownedCount[id] = c.owned;
        party->money = c.money;
        party->salesIncome = c.income;
        EXPECT_EQ(Key(KEY_DECIDE), c.sold ? Sound::Decide : Sound::Error) << c.name;
        EXPECT_EQ(CEquipList::ownedCount[id], c.sold ? c.owned - 1 : c.owned) << c.name;
        EXPECT_EQ(party->money, c.moneyAfter) << c.name;
        EXPECT_EQ(party->salesIncome, c.incomeAfter) << c.name;
        EXPECT_EQ(town->shopState, SHOP_SELL) << c.name;
    }
}

}  // namespace
}  // namespace shop_test
