// The shop's pages: every page draws from odd states without fault and
// leaves the draw state clean; stock rows the money does not cover are grey;
// the crafting question keeps every recipe's name readable.
#include <algorithm>
#include <vector>

#include "platform/platform.h"
#include "shop_fixture.h"
#include "tests/support/headless_platform.h"

namespace shop_test {
namespace {

void ExpectCleanDrawState(const char* what) {
    int mode = -1, parameter = -1, r = -1, g = -1, b = -1;
    GetDrawState(&mode, &parameter, &r, &g, &b);
    EXPECT_EQ(mode, BLEND_NONE) << what;
    EXPECT_EQ(r, 255) << what;
    EXPECT_EQ(g, 255) << what;
    EXPECT_EQ(b, 255) << what;
}

// Sum of the colour channels of one screen pixel.
int Brightness(int x, int y) {
    int w = 0, h = 0;
    const uint32_t* pixels = GetImagePixels(SCREEN_BACK, &w, &h);
    if (pixels == nullptr || x < 0 || y < 0 || x >= w || y >= h) return -1;
    const uint32_t p = pixels[y * w + x];
    return static_cast<int>(((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF));
}

TEST_F(ShopTest, EveryPageDrawsFromEdgeStatesAndLeavesTheDrawStateClean) {
    struct Case {
        const char* name;
        int page;
        int timer;
        int last;  // shopListLast
        int cursor, row;
    };
    const Case cases[] = {
        {"fade-in", SHOP_ENTER, 1, 0, 0, 0},
        {"menu", SHOP_MENU, 3, 0, 0, 0},
        {"fade-out", SHOP_LEAVE, 29, 0, 0, 0},
        {"buy kinds", SHOP_BUY_KIND, 0, 0, 0, 0},
        {"sell kinds", SHOP_SELL_KIND, 0, 0, 0, 0},
        {"craft kinds", SHOP_CRAFT_KIND, 0, 0, 0, 0},
        {"empty stock", SHOP_BUY, 0, -1, 0, 0},
        {"stock, last row", SHOP_BUY, 5, 46, 11, 35},
        {"sell page, right column", SHOP_SELL, 2, 0, 2, 9},
        {"recipes sliding in", SHOP_CRAFT, 0, 30, 0, 0},
        {"recipes on the empty cell", SHOP_CRAFT, 50, 30, 19, 6},
        {"confirmation", SHOP_CRAFT_CONFIRM, 3, 0, 0, 0},
        {"unknown page", 99, 0, 0, 0, 0},
    };
    for (int id = 1; id <= 31; ++id) town->shopList[id - 1] = 200 + id;
    town->shopRecipes[0][0] = 563;
    town->shopRecipes[0][1] = 1;
    CEquipList::ownedCount[563] = 0;
    town->sellPageFirst = 25;
    town->sellPageLast = 29;
    town->shopSellPage = 29;
    for (const Case& c : cases) {
        town->shopState = c.page;
        sys->sceneTimer = c.timer;
        town->shopListLast = c.last;
        town->shopListCursor = c.cursor;
        town->shopListRow = c.row;
        town->shopKind = 1;
        SetBlendMode(BLEND_ADD, 100);
        SetDrawBrightness(10, 20, 30);
        town->DrawShop();
        ExpectCleanDrawState(c.name);
    }
}

TEST_F(ShopTest, StockRowsTheMoneyDoesNotCoverAreGrey) {
    test_support::Rasterising raster;  // reads the screen
    party->deepestFloor = 1;
    town->BuildShopStock(SHOP_KIND_MAIN);
    ASSERT_EQ(town->shopListLast, 2);
    SetPrice(town->shopList[1], 100);
    SetPrice(town->shopList[2], 101);
    town->shopState = SHOP_BUY;
    town->shopListCursor = 0;
    town->shopListRow = 0;
    // Left of the names on rows 1 and 2, clear of the cursor's outline.
    const int x = 148;
    const int y1 = 150 + 21 * 1 + 10;
    const int y2 = 150 + 21 * 2 + 10;

    party->money = 101;
    town->DrawShop();
    const int affordable1 = Brightness(x, y1);
    const int affordable2 = Brightness(x, y2);
    ASSERT_GT(affordable1, 60);
    EXPECT_NEAR(affordable2, affordable1, affordable1 / 8);

    party->money = 100;
    town->DrawShop();
    EXPECT_NEAR(Brightness(x, y1), affordable1, affordable1 / 8);
    EXPECT_LT(Brightness(x, y2), affordable1 * 7 / 10);
}

// The brightest pixel of a part of the screen (sum of the channels).
int BrightestIn(int x0, int y0, int x1, int y1) {
    int best = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) best = std::max(best, Brightness(x, y));
    return best;
}

// On the crafting question the list stays behind the dialog: a recipe that
// cannot be crafted is marked, and its name still reads as brightly as the
// name of one that can.
TEST_F(ShopTest, TheCraftingQuestionKeepsTheNameOfARecipeThatCannotBeCrafted) {
    test_support::Rasterising raster;  // reads the screen
    ListTwoRecipesTheSecondUncraftable();
    ASSERT_TRUE(town->RecipeCraftable(0));
    ASSERT_FALSE(town->RecipeCraftable(1));
    Open(SHOP_CRAFT_CONFIRM, 10);
    town->DrawShop();
    // The first hundred pixels of each name, inside the row's outline.
    const int craftable = BrightestIn(62 + 8, 147, 62 + 108, 162);
    const int marked = BrightestIn(402 + 8, 147, 402 + 108, 162);
    ASSERT_GT(craftable, 60);
    EXPECT_GT(marked, craftable * 8 / 10);
}

// A recipe that cannot be crafted yet is listed in grey, which still reads:
// the brightest grey of its name stands at least three times as bright as
// the middle of its row's bar.
TEST_F(ShopTest, AGreyRecipeReadsOnItsBar) {
    test_support::Rasterising raster;  // reads the screen
    ListTwoRecipesTheSecondUncraftable();
    ASSERT_FALSE(town->RecipeCraftable(1));
    Open(SHOP_CRAFT, 40);
    town->DrawShop();
    // The second cell's row (x 402, y 144), where its name is written: the
    // name's brightest grey, and the bar's grey as the middle of that part
    // of the row (the strokes cover less than half of it).
    std::vector<int> greys;
    for (int y = 146; y < 162; ++y)
        for (int x = 402 + 8; x < 402 + 150; ++x) greys.push_back(Brightness(x, y) / 3);
    std::sort(greys.begin(), greys.end());
    const int name = greys.back();
    const int barGrey = std::max(1, greys[greys.size() / 2]);
    EXPECT_GE(name, 3 * barGrey) << "the grey name peaks at " << name << " on a bar of " << barGrey;
}

}  // namespace
}  // namespace shop_test
