// The shop's page logic: opening and closing, the top menu, buying from the
// stock that grows with the deepest floor reached, and selling one copy at a
// time for a fifth of the price. The crafting pages live in shop_crafting.cpp.
#include <algorithm>

#include "app/system.h"
#include "party/party.h"
#include "tables/equip_list.h"
#include "town/shop.h"
#include "town/town.h"
#include "town/town_internal.h"

using namespace town_detail;

namespace {

// One row of the stock table: from this floor on, these items are on sale.
struct StockRow {
    // Lowest value of the party's deepestFloor at which the row goes on sale.
    int floor;
    // Places without an initialiser are 0, as in a row that lists a single id, and BuildShopStock
    // skips them.
    int main[2];
    int sub[6];
};

// Ids 0 end a row's lists.
const StockRow kStockRows[] = {
    {1, {1, 13}, {205, 209, 213, 217, 221, 201}},
    {2, {5}, {206, 210}},
    {3, {9}, {214, 218}},
    {4, {11}, {222, 202}},
    {5, {}, {249, 250}},
    {6, {2}, {251, 252}},
    {7, {6}, {207, 211}},
    {8, {14}, {215, 219}},
    {9, {26}, {223, 203}},
    {10, {}, {253, 254, 255}},
    {11, {}, {208, 212}},
    {12, {}, {216, 220}},
    {13, {}, {224, 204}},
    {14, {}, {256, 258}},
    {15, {}, {259, 260}},
    {16, {}, {225, 227, 229, 231}},
    {17, {}, {233, 235, 237, 239}},
    {18, {}, {263, 264}},
    {19, {}, {266, 269}},
};

// Item pages of the sell page by kind: the page shown first and the last.
const int kSellPages[3][2] = {{0, 2}, {10, 21}, {25, 29}};

// Id 0 marks an empty place and ITEM_ID_COUNT lies one past the last usable index.
bool ValidItem(int id) { return id > 0 && id < ITEM_ID_COUNT; }

}  // namespace

// Builds the list anew from every row up to the deepest floor, so stock adds up: floor 3 offers
// main items 1, 13, 5 and 9. A deepestFloor below 1 counts as 1, which keeps the first row on
// sale.
void CTown::BuildShopStock(int kind) {
    const int floor = std::max(party->deepestFloor, 1);
    int count = 0;
    // Clears what the last list left behind; the recipe pages use the same array.
    for (int& id : shopList) id = 0;
    auto append = [&](int id) {
        // Drops the zeros that fill up short rows and stops at the end of the array.
        if (id != 0 && count < SHOP_LIST_SIZE) shopList[count++] = id;
    };
    for (const StockRow& row : kStockRows) {
        if (floor < row.floor) continue;
        if (kind == SHOP_KIND_MAIN)
            for (int id : row.main) append(id);
        else
            for (int id : row.sub) append(id);
    }
    if (kind == SHOP_KIND_MAIN) {
        // One-of-a-kind pieces, each offered until it has been obtained once.
        const int32_t* ever = CEquipList::everObtained;
        // A chain: 28 is offered until obtained, then 29, then 30. With 28 obtained and 29 not,
        // only 29 is added.
        if (ever[28] == 0) append(28);
        if (ever[28] != 0 && ever[29] == 0) append(29);
        if (ever[29] != 0 && ever[30] == 0) append(30);
    }
    // An empty list gives -1, which the pages and cursor code test for.
    shopListLast = count - 1;
}

// Checks everything before changing anything, so a refused purchase plays the error sound and
// costs nothing.
void CTown::BuyShopItem(int id) {
    CSystem& sys = *system;
    if (!ValidItem(id)) {
        sys.PlaySe(sys.seError);
        return;
    }
    const int64_t price = CEquipList::price[id];
    // Money equal to the price is enough. With 199 copies one more may be bought, with 200 none.
    if (party->money < price || CEquipList::ownedCount[id] >= SHOP_OWNED_LIMIT) {
        sys.PlaySe(sys.seError);
        return;
    }
    party->shopSpending += price;
    // Also makes the item's details visible on the sell page and moves the chain in BuildShopStock
    // forward.
    CEquipList::everObtained[id] = 1;
    CEquipList::ownedCount[id] += 1;
    party->money -= price;
    sys.PlaySe(sys.seDecide);
}

void CTown::SellShopItem(int id) {
    CSystem& sys = *system;
    // One copy has to remain: two copies can become one, but the last is refused.
    if (!ValidItem(id) || CEquipList::ownedCount[id] < 2) {
        sys.PlaySe(sys.seError);
        return;
    }
    // Whole-number division drops the remainder: a price of 99 brings 19, and one below 5 brings
    // nothing.
    const int64_t gain = CEquipList::price[id] / 5;
    // The income total and the money are capped separately; whatever goes over the cap is lost.
    party->salesIncome = std::min(party->salesIncome + gain, TOWN_MONEY_CAP);
    party->money = std::min(party->money + gain, TOWN_MONEY_CAP);
    CEquipList::ownedCount[id] -= 1;
    sys.PlaySe(sys.seDecide);
}

// Handles one key per call, tested in the order written. The cursor is the line on screen, 0 to
// 11, row is the scroll position, and their sum is the entry in shopList.
void CTown::UpdateShopBuy() {
    CSystem& sys = *system;
    // Raises the -1 of an empty list to 0, so wrapping cannot make the cursor negative.
    const int last = std::max(shopListLast, 0);
    int& cursor = shopListCursor;
    int& row = shopListRow;
    if (sys.IsPressed(KEY_UP)) {
        // Up from the first entry jumps to the last with the window full: 30 entries give cursor
        // 11 and row 18, while 5 entries give cursor 4 and row 0.
        if (cursor + row <= 0) {
            cursor = std::min(last, SHOP_STOCK_ROWS - 1);
            row = last - cursor;
        } else if (cursor > 0) {
            cursor -= 1;
        } else {
            // On the top line the cursor stays put and the list scrolls under it; moving down does
            // the same on the bottom line.
            row -= 1;
        }
        sys.PlaySe(sys.seSelect);
    } else if (sys.IsPressed(KEY_DOWN)) {
        if (cursor + row >= last) {
            cursor = 0;
            row = 0;
        } else if (cursor < SHOP_STOCK_ROWS - 1) {
            cursor += 1;
        } else {
            row += 1;
        }
        sys.PlaySe(sys.seSelect);
    } else if (sys.IsPressed(KEY_DECIDE)) {
        const int index = cursor + row;
        // An index outside the list becomes id 0, which BuyShopItem refuses with the error sound.
        BuyShopItem(index >= 0 && index <= shopListLast ? shopList[index] : 0);
    } else if (sys.IsPressed(KEY_CANCEL)) {
        sys.sceneTimer = 0;
        shopState = SHOP_BUY_KIND;
        cursor = 0;
        row = 0;
        sys.PlaySe(sys.seCancel);
    }
}

// Moves over a grid of ten rows and two columns numbered 1 and 2. Up and down wrap within the
// page, while left and right also turn pages.
void CTown::UpdateShopSell() {
    CSystem& sys = *system;
    if (sys.IsPressed(KEY_UP)) {
        shopListRow = shopListRow <= 0 ? 9 : shopListRow - 1;
        sys.PlaySe(sys.seSelect);
    } else if (sys.IsPressed(KEY_DOWN)) {
        shopListRow = shopListRow >= 9 ? 0 : shopListRow + 1;
        sys.PlaySe(sys.seSelect);
    } else if (sys.IsPressed(KEY_RIGHT)) {
        if (shopListCursor == 1) {
            shopListCursor = 2;
        } else {
            shopListCursor = 1;
            // Right from column 2 goes to column 1 of the next page in the same row, and from the
            // last page back to the first. Left mirrors this.
            shopSellPage = shopSellPage >= sellPageLast ? sellPageFirst : shopSellPage + 1;
        }
        sys.PlaySe(sys.seSelect);
    } else if (sys.IsPressed(KEY_LEFT)) {
        if (shopListCursor == 2) {
            shopListCursor = 1;
        } else {
            shopListCursor = 2;
            shopSellPage = shopSellPage <= sellPageFirst ? sellPageLast : shopSellPage - 1;
        }
        sys.PlaySe(sys.seSelect);
    } else if (sys.IsPressed(KEY_DECIDE)) {
        SellShopItem(ShopSellItem(*this));
    } else if (sys.IsPressed(KEY_CANCEL)) {
        // The sell kinds come back without their fade: the timer runs on.
        shopState = SHOP_SELL_KIND;
        shopListCursor = 0;
        shopListRow = 0;
        sys.PlaySe(sys.seCancel);
    }
}

void CTown::UpdateShopKindChoice() {
    CSystem& sys = *system;
    // Buying and crafting choose main or sub equipment, selling also materials.
    const int last = shopState == SHOP_SELL_KIND ? SHOP_KIND_MATERIALS : SHOP_KIND_SUB;
    if (sys.IsPressed(KEY_UP)) {
        shopKind = shopKind <= 0 ? last : shopKind - 1;
        sys.PlaySe(sys.seSelect);
    } else if (sys.IsPressed(KEY_DOWN)) {
        shopKind = shopKind >= last ? 0 : shopKind + 1;
        sys.PlaySe(sys.seSelect);
    } else if (sys.IsPressed(KEY_DECIDE)) {
        // Restarted before the page opens, so the entrance of its emblem or cells begins at 0.
        sys.sceneTimer = 0;
        if (shopState == SHOP_BUY_KIND) {
            shopState = SHOP_BUY;
            BuildShopStock(shopKind);
            sys.PlaySe(sys.seDecide);
        } else if (shopState == SHOP_SELL_KIND) {
            // Guards the lookup in kSellPages.
            const int kind = std::clamp(shopKind, 0, 2);
            shopState = SHOP_SELL;
            // Columns count from 1 on the sell page, so page 10 opens on item 201. The other lists
            // start their cursor at 0.
            shopListCursor = 1;
            shopListRow = 0;
            shopSellPage = sellPageFirst = kSellPages[kind][0];
            sellPageLast = kSellPages[kind][1];
            sys.PlaySe(sys.seDecide);
        } else {
            shopListRow = 0;
            shopListCursor = 0;
            BuildRecipes(shopKind);
            // The recipes have to be built before this test. With none to show the page is not
            // opened and the choice stays on screen.
            if (shopListLast == -1) {
                sys.PlaySe(sys.seError);
            } else {
                shopState = SHOP_CRAFT;
                sys.PlaySe(sys.seDecide);
            }
        }
    } else if (sys.IsPressed(KEY_CANCEL)) {
        sys.sceneTimer = 0;
        shopState = SHOP_MENU;
        shopKind = SHOP_KIND_MAIN;
        sys.PlaySe(sys.seCancel);
    }
}

// Runs one step of the shop for the current shopState. The timer is read once at the start, so a
// change of state takes effect on the next call.
void CTown::UpdateShop() {
    CSystem& sys = *system;
    const int t = sys.sceneTimer;
    switch (shopState) {
        case SHOP_ENTER:
            // At timer 20 the opening fade of DrawShopScreen has reached 0.
            if (t >= 20) {
                sys.sceneTimer = 0;
                shopState = SHOP_MENU;
            }
            break;
        case SHOP_MENU: {
            // The last entry is leaving: index 2 without crafting, 3 with it.
            const int last = shopMenuKind + 2;
            if (sys.IsPressed(KEY_UP)) {
                shopMenuCursor = shopMenuCursor <= 0 ? last : shopMenuCursor - 1;
                sys.PlaySe(sys.seSelect);
            } else if (sys.IsPressed(KEY_DOWN)) {
                shopMenuCursor = shopMenuCursor >= last ? 0 : shopMenuCursor + 1;
                sys.PlaySe(sys.seSelect);
            } else if ((sys.IsPressed(KEY_DECIDE) && shopMenuCursor >= last) || sys.IsPressed(KEY_CANCEL)) {
                sys.sceneTimer = 0;
                shopState = SHOP_LEAVE;
                sys.PlaySe(sys.seCancel);
            } else if (sys.IsPressed(KEY_DECIDE)) {
                sys.sceneTimer = 0;
                shopListCursor = 0;
                shopListRow = 0;
                shopKind = SHOP_KIND_MAIN;
                static const int kPages[3] = {SHOP_BUY_KIND, SHOP_SELL_KIND, SHOP_CRAFT_KIND};
                shopState = kPages[std::clamp(shopMenuCursor, 0, 2)];
                sys.PlaySe(sys.seDecide);
            }
            break;
        }
        case SHOP_LEAVE:
            // Waits past timer 17, where the fade is already full, so the change to the square
            // happens behind a covered screen.
            if (t >= 30) {
                sys.sceneTimer = 0;
                facility = TOWN_SQUARE;
                facilityFrames = 0;
                // Puts state and cursor back to their starting values for the next visit.
                shopState = SHOP_ENTER;
                shopMenuCursor = 0;
                RestoreSquarePictures();
                DeleteImage(hostPortrait);
                // The deleted handle is replaced by -1 so that it is not used or deleted again.
                hostPortrait = -1;
            }
            break;
        case SHOP_BUY_KIND:
        case SHOP_SELL_KIND:
        // One handler serves the three kind choices and reads shopState itself to tell them apart.
        case SHOP_CRAFT_KIND: UpdateShopKindChoice(); break;
        case SHOP_BUY: UpdateShopBuy(); break;
        case SHOP_SELL: UpdateShopSell(); break;
        case SHOP_CRAFT: UpdateShopCraft(); break;
        case SHOP_CRAFT_CONFIRM: UpdateShopCraftConfirm(); break;
        default: break;
    }
}
