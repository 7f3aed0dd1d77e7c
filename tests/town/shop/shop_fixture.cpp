/*
 * Puts the shop into a known state before a test, drives it one frame at a time and restores the
 * prices a test changed. Open only writes the page and the timer, so the page first runs in the
 * next Key, and cursors keep their values. Item counts and prices are static data shared between
 * tests, which is why SetUp clears the counts and TearDown writes the saved prices back.
 */
#include "shop_fixture.h"

#include "platform/platform.h"

namespace shop_test {

void ShopTest::SetUp() {
    TownTest::SetUp();
    // The shop's descriptions and emblems come from the camp menu.
    g.menu->system = sys;
    g.menu->party = party;
    g.menu->town = town;
    for (int n : {34, 40, 41, 42, 43, 44, 45}) events->flags[n] = 2;
    for (int id = 0; id < ITEM_ID_COUNT; ++id) {
        CEquipList::ownedCount[id] = 0;
        CEquipList::everObtained[id] = 0;
    }
    party->money = 0;
    party->shopSpending = 0;
    party->salesIncome = 0;
    party->itemsCrafted = 0;
    party->deepestFloor = 1;
    town->facility = TOWN_SHOP;
    town->shopMenuKind = 1;
    town->shopMenuCursor = 0;
    town->shopKind = 0;
    town->shopListCursor = 0;
    town->shopListRow = 0;
    Open(SHOP_MENU);
}

void ShopTest::TearDown() {
    // Newest first, because an item priced twice has two records. The older one holds the real
    // price and must be written last.
    for (auto it = savedPrices_.rbegin(); it != savedPrices_.rend(); ++it)
        CEquipList::price[it->first] = it->second;
    savedPrices_.clear();
    town->shopState = SHOP_ENTER;
    TownTest::TearDown();
}

void ShopTest::Open(int page, int timer) {
    town->shopState = page;
    sys->sceneTimer = timer;
}

Sound ShopTest::Key(int kind) {
    const int handles[4] = {sys->seSelect, sys->seDecide, sys->seCancel, sys->seError};
    // A sound still playing from an earlier frame would otherwise be taken for this frame's
    // answer.
    for (int h : handles) StopSound(h);
    Frame(kind);
    const Sound sounds[4] = {Sound::Select, Sound::Decide, Sound::Cancel, Sound::Error};
    for (int k = 0; k < 4; ++k)
        if (IsSoundPlaying(handles[k]) == 1) return sounds[k];
    return Sound::None;
}

void ShopTest::SetPrice(int id, int price) {
    savedPrices_.emplace_back(id, CEquipList::price[id]);
    CEquipList::price[id] = price;
}

// Sets the count rather than adding to it; a count of 0 marks items as obtained without owning
// them.
void ShopTest::Own(const std::vector<int>& ids, int count) {
    for (int id : ids) {
        CEquipList::ownedCount[id] = count;
        CEquipList::everObtained[id] = 1;
    }
}

void ShopTest::ListTwoRecipesTheSecondUncraftable() {
    Own({563}, 1);
    town->shopKind = SHOP_KIND_SUB;
    town->shopList[0] = 201;
    town->shopList[1] = 202;
    for (int r : {0, 1})
        for (int& v : town->shopRecipes[r]) v = 0;
    town->shopRecipes[0][0] = 563;
    town->shopRecipes[0][1] = 1;
    town->shopRecipes[1][0] = 563;
    town->shopRecipes[1][1] = 2;
    town->shopListLast = 1;
    town->shopListCursor = 0;
    town->shopListRow = 0;
}

}  // namespace shop_test
