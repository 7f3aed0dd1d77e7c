// The shop's page numbers, its limits and the positions its pages and its
// logic both read off the cursors.
#pragma once

#include "town/town.h"

// Values of CTown::shopState.
enum ShopPage : int {
    SHOP_ENTER = 0,
    SHOP_MENU = 1,
    SHOP_LEAVE = 2,
    SHOP_BUY_KIND = 10,
    SHOP_BUY = 11,
    SHOP_SELL_KIND = 20,
    SHOP_SELL = 21,
    SHOP_CRAFT_KIND = 30,
    SHOP_CRAFT = 31,
    SHOP_CRAFT_CONFIRM = 32,
};

// Values of CTown::shopKind.
constexpr int SHOP_KIND_MAIN = 0;
constexpr int SHOP_KIND_SUB = 1;
constexpr int SHOP_KIND_MATERIALS = 2;

constexpr int SHOP_LIST_SIZE = 200;
// Rows of the stock list on screen; cells of the recipe list (two a row).
constexpr int SHOP_STOCK_ROWS = 12;
constexpr int SHOP_RECIPE_CELLS = 20;
// Copies a purchase may bring the bag up to.
constexpr int SHOP_OWNED_LIMIT = 200;
// Copies a craft may bring the bag up to: more would not survive a save.
constexpr int CRAFT_OWNED_LIMIT = 220;
// Timer the recipe list comes back with after the confirmation: settled.
constexpr int SHOP_RECIPES_SETTLED = 50;

// Item under the cursor of the sell page.
inline int ShopSellItem(const CTown& town) {
    return 20 * town.shopSellPage + 2 * town.shopListRow + town.shopListCursor;
}

// Recipe index under the cursor of the recipe list.
inline int ShopRecipeIndex(const CTown& town) { return town.shopListCursor + 2 * town.shopListRow; }
