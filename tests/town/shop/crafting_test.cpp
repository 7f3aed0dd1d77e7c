// Crafting: the recipes unlocked by what has been obtained, the two-column
// cursor of the recipe list, the material checks and the confirmation.
#include <vector>

#include "shop_fixture.h"

namespace shop_test {
namespace {

std::vector<int> Results(const CTown& town) {
    // shopListLast is the index of the last entry, not a count, so the + 1 takes that entry in; a
    // last of -1 gives an empty vector.
    return std::vector<int>(town.shopList, town.shopList + town.shopListLast + 1);
}

std::vector<int> Pairs(const CTown& town, int r) {
    // The twelve ints are six pairs of item id and needed count, with zeros in the unused pairs.
    return std::vector<int>(town.shopRecipes[r], town.shopRecipes[r] + 12);
}

class CraftTest : public ShopTest {
protected:
    // Opens the recipe list of `kind` through the kind page.
    Sound Choose(int kind) {
        Open(SHOP_CRAFT_KIND);
        town->shopKind = kind;
        return Key(KEY_DECIDE);
    }
    // A list of `count` recipes whose results are 1, 2, ... (no materials).
    void FakeList(int count) {
        // The loop covers the whole array, so a longer list from an earlier case leaves nothing
        // past the new end.
        for (int r = 0; r < SHOP_LIST_SIZE; ++r) {
            town->shopList[r] = r < count ? r + 1 : 0;
            for (int& v : town->shopRecipes[r]) v = 0;
        }
        town->shopListLast = count - 1;
        Open(SHOP_CRAFT);
    }
};

TEST_F(CraftTest, RecipesAreListedOnceAnyOfTheirUnlockItemsWasObtained) {
    // A count of 0 marks the items as obtained without putting a copy in the bag, so the recipes
    // below must come from everObtained and not from ownedCount.
    Own({863, 864}, 0);
    town->shopListCursor = 3;
    town->shopListRow = 2;
    town->BuildRecipes(SHOP_KIND_MAIN);
    EXPECT_EQ(Results(*town), (std::vector<int>{41, 45, 49, 55}));
    EXPECT_EQ(Pairs(*town, 1), (std::vector<int>{44, 2, 585, 1, 591, 1, 509, 3, 0, 0, 0, 0}));
    EXPECT_EQ(town->shopListCursor, 3);
    EXPECT_EQ(town->shopListRow, 2);

    Own({865, 866}, 0);
    town->BuildRecipes(SHOP_KIND_SUB);
    // Recipes 353 and 354 need five different materials, three of each.
    int found = 0;
    for (int r = 0; r <= town->shopListLast; ++r) {
        if (town->shopList[r] != 353) continue;
        found += 1;
        EXPECT_EQ(Pairs(*town, r), (std::vector<int>{592, 3, 540, 3, 542, 3, 544, 3, 546, 3, 0, 0}));
    }
    EXPECT_EQ(found, 1);
    town->BuildRecipes(SHOP_KIND_MAIN);
    EXPECT_EQ(town->shopListLast, 15);

    // One unlock item is enough, even one the recipe does not use (204),
    // and nothing of the longer list before is left past the new end.
    for (int id : {863, 864, 865, 866}) CEquipList::everObtained[id] = 0;
    Own({502}, 0);
    town->BuildRecipes(SHOP_KIND_SUB);
    EXPECT_EQ(Results(*town), (std::vector<int>{203, 204, 207, 211}));
    EXPECT_EQ(Pairs(*town, 1), (std::vector<int>{564, 2, 580, 1, 503, 1, 0, 0, 0, 0, 0, 0}));
    // Four recipes fill slots 0 to 3, so slot 4 is the first past the end; the list of sixteen
    // built before had filled it.
    EXPECT_EQ(town->shopList[4], 0);
    EXPECT_EQ(Pairs(*town, 4), std::vector<int>(12, 0));
}

TEST_F(CraftTest, AKindWithoutRecipesIsRefused) {
    // SetUp clears everObtained, so no recipe is unlocked yet. The stale cursor shows that
    // deciding on a kind resets it even when the empty list is refused, whereas BuildRecipes alone
    // leaves it as it was.
    town->shopListCursor = 4;
    town->shopListRow = 1;
    EXPECT_EQ(Choose(SHOP_KIND_MAIN), Sound::Error);
    EXPECT_EQ(town->shopState, SHOP_CRAFT_KIND);
    EXPECT_EQ(town->shopListLast, -1);
    EXPECT_EQ(town->shopListCursor, 0);
    EXPECT_EQ(town->shopListRow, 0);

    Own({863}, 0);
    EXPECT_EQ(Choose(SHOP_KIND_MAIN), Sound::Decide);
    EXPECT_EQ(town->shopState, SHOP_CRAFT);
    EXPECT_EQ(sys->sceneTimer, 0);
    EXPECT_EQ(Key(KEY_CANCEL), Sound::Cancel);
    EXPECT_EQ(town->shopState, SHOP_CRAFT_KIND);
}

TEST_F(CraftTest, CursorMovesOverTwoColumnsAndScrollsLongLists) {
    struct Case {
        const char* name;
        int count;
        int cursor, row, key;
        int toCursor, toRow;
    };
    // shopListCursor is a cell of the window, two columns by ten rows counted across, and
    // shopListRow is the number of rows scrolled. Of 21 recipes the last has index 20, reached at
    // cell 18 with one row scrolled: 18 + 2 * 1. Up and down play the select sound even where the
    // cursor has nowhere to go.
    const Case cases[] = {
        {"four: up from cell 0", 4, 0, 0, KEY_UP, 2, 0},
        {"four: up from cell 1", 4, 1, 0, KEY_UP, 3, 0},
        {"four: down from cell 2", 4, 2, 0, KEY_DOWN, 0, 0},
        {"four: down from cell 1", 4, 1, 0, KEY_DOWN, 3, 0},
        {"one: up stays", 1, 0, 0, KEY_UP, 0, 0},
        {"one: down stays", 1, 0, 0, KEY_DOWN, 0, 0},
        {"one: across to the empty cell", 1, 0, 0, KEY_RIGHT, 1, 0},
        {"one: up from the empty cell stays", 1, 1, 0, KEY_UP, 1, 0},
        {"five: right onto the empty cell", 5, 4, 0, KEY_RIGHT, 5, 0},
        {"five: left back", 5, 5, 0, KEY_LEFT, 4, 0},
        {"21: down from cell 18 scrolls", 21, 18, 0, KEY_DOWN, 18, 1},
        {"21: down again wraps", 21, 18, 1, KEY_DOWN, 0, 0},
        {"21: up from the top", 21, 0, 0, KEY_UP, 18, 0},
        {"22: up from the top shows the end", 22, 1, 0, KEY_UP, 19, 1},
        {"21: up from the top row scrolls back", 21, 1, 1, KEY_UP, 1, 0},
        {"21: up inside the window", 21, 7, 1, KEY_UP, 5, 1},
    };
    for (const Case& c : cases) {
        FakeList(c.count);
        town->shopListCursor = c.cursor;
        town->shopListRow = c.row;
        EXPECT_EQ(Key(c.key), Sound::Select) << c.name;
        EXPECT_EQ(town->shopListCursor, c.toCursor) << c.name;
        EXPECT_EQ(town->shopListRow, c.toRow) << c.name;
        // The index may equal the count, because the cell beside an odd last recipe can be
        // entered: with five recipes that is cell 5.
        EXPECT_LE(ShopRecipeIndex(*town), c.count) << c.name;
    }
}

TEST_F(CraftTest, DecideNeedsARecipeAndEveryMaterialInTheBag) {
    Own({863}, 0);
    Choose(SHOP_KIND_MAIN);
    ASSERT_EQ(Results(*town), (std::vector<int>{41, 45}));
    // Recipe 45 needs two copies of 44 in the bag; worn copies do not count.
    town->shopListCursor = 1;
    // The other materials are covered (585 and 591 once, 509 three times), so the missing second
    // copy of 44 alone causes the refusal.
    Own({44}, 1);
    Own({585, 591}, 1);
    Own({509}, 3);
    EXPECT_EQ(Key(KEY_DECIDE), Sound::Error);
    EXPECT_EQ(town->shopState, SHOP_CRAFT);
    CEquipList::ownedCount[44] = 2;
    // Put on no beforehand, so that the 0 checked below proves that opening the question moves the
    // cursor back to yes.
    sys->yesNoCursor = 1;
    EXPECT_EQ(Key(KEY_DECIDE), Sound::Decide);
    EXPECT_EQ(town->shopState, SHOP_CRAFT_CONFIRM);
    EXPECT_EQ(sys->yesNoCursor, 0);
    EXPECT_EQ(sys->sceneTimer, 0);

    // The empty cell after the last recipe.
    Open(SHOP_CRAFT);
    town->shopListCursor = 2;
    EXPECT_EQ(Key(KEY_DECIDE), Sound::Error);
    EXPECT_EQ(town->shopState, SHOP_CRAFT);
}

TEST_F(CraftTest, YesConsumesTheMaterialsAndNoKeepsThem) {
    Own({863}, 0);
    Choose(SHOP_KIND_MAIN);
    // Recipe 41 takes 585 twice and 578 and 548 once, so exactly one craft is covered. The list
    // was already built by Choose, and marking these items as obtained now does not change it.
    Own({585}, 2);
    Own({578, 548}, 1);
    CEquipList::ownedCount[41] = 4;
    party->itemsCrafted = 9;

    // There are two ways to decline, the cancel key and deciding on no, and both must sound and
    // end alike.
    for (int key : {KEY_CANCEL, KEY_DECIDE}) {
        Open(SHOP_CRAFT);
        ASSERT_EQ(Key(KEY_DECIDE), Sound::Decide);
        if (key == KEY_DECIDE) {
            EXPECT_EQ(Key(KEY_RIGHT), Sound::Select);
            EXPECT_EQ(sys->yesNoCursor, 1);
        }
        EXPECT_EQ(Key(key), Sound::Cancel);
        EXPECT_EQ(town->shopState, SHOP_CRAFT);
        EXPECT_EQ(sys->sceneTimer, SHOP_RECIPES_SETTLED);
        EXPECT_EQ(CEquipList::ownedCount[585], 2);
        EXPECT_EQ(CEquipList::ownedCount[41], 4);
    }

    Open(SHOP_CRAFT);
    Key(KEY_DECIDE);
    Key(KEY_LEFT);
    Key(KEY_LEFT);
    ASSERT_EQ(sys->yesNoCursor, 0);
    // None says that none of the four sounds Key listens for was playing after the accepted craft.
    EXPECT_EQ(Key(KEY_DECIDE), Sound::None);
    EXPECT_EQ(town->shopState, SHOP_CRAFT);
    EXPECT_EQ(sys->sceneTimer, SHOP_RECIPES_SETTLED);
    EXPECT_EQ(CEquipList::ownedCount[585], 0);
    EXPECT_EQ(CEquipList::ownedCount[578], 0);
    EXPECT_EQ(CEquipList::ownedCount[548], 0);
    EXPECT_EQ(CEquipList::ownedCount[41], 5);
    EXPECT_EQ(CEquipList::everObtained[41], 1);
    EXPECT_EQ(party->itemsCrafted, 10);
    // The list stays as built; the used-up recipe is refused now.
    EXPECT_EQ(Results(*town), (std::vector<int>{41, 45}));
    EXPECT_EQ(Key(KEY_DECIDE), Sound::Error);
}

TEST_F(CraftTest, ACraftNeverRaisesABagCountPastWhatASaveKeeps) {
    Own({863}, 0);
    Choose(SHOP_KIND_MAIN);
    Own({585}, 2);
    Own({578, 548}, 1);
    // One below the limit the craft is still accepted and brings the count exactly to the limit.
    CEquipList::ownedCount[41] = CRAFT_OWNED_LIMIT - 1;
    EXPECT_EQ(Key(KEY_DECIDE), Sound::Decide);
    Key(KEY_DECIDE);
    EXPECT_EQ(CEquipList::ownedCount[41], CRAFT_OWNED_LIMIT);

    // The materials are refilled so that the full count of 41 is the one reason left to refuse.
    // The refusal comes before the question opens, so nothing is used up.
    Own({585}, 2);
    Own({578, 548}, 1);
    EXPECT_EQ(Key(KEY_DECIDE), Sound::Error);
    EXPECT_EQ(town->shopState, SHOP_CRAFT);
    EXPECT_EQ(CEquipList::ownedCount[585], 2);
}

}  // namespace
}  // namespace shop_test
