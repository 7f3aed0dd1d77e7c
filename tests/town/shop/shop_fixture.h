// Set-up of the shop tests: the town fixture with the shop opened on its
// menu, the shop's story events taken as seen, and the sound a frame played.
#pragma once

#include <ostream>
#include <utility>
#include <vector>

#include "tests/town/town_fixture.h"
#include "town/shop.h"

namespace shop_test {

enum class Sound { None, Select, Decide, Cancel, Error };

inline void PrintTo(Sound s, std::ostream* os) {
    static const char* const kNames[5] = {"none", "select", "decide", "cancel", "error"};
    *os << kNames[static_cast<int>(s)];
}

class ShopTest : public town_test::TownTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Puts the shop on `page` with the scene timer at `timer`.
    void Open(int page, int timer = 1);
    // One frame with `kind` pressed; the system sound it played.
    Sound Key(int kind);
    // Sets an item's price for this test only.
    void SetPrice(int id, int price);
    // Fills the bag: every listed id owned `count` times and marked obtained.
    void Own(const std::vector<int>& ids, int count);
    // The crafting list of two recipes, both of item 563 (one owned): the
    // first asks one, the second two, so it cannot be crafted; the cursor on
    // the first.
    void ListTwoRecipesTheSecondUncraftable();

private:
    std::vector<std::pair<int, int>> savedPrices_;
};

}  // namespace shop_test
