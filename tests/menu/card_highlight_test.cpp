// The camp pages' member choice: the chosen member's card has the card's
// panel added over it twice, and the formation page's first pick a ring
// added over it; on each page every name and number on those cards still
// reads against the card, and the chosen card stands plainly brighter than
// a card not chosen.
#include <string>
#include <vector>

#include "menu_fixture.h"
#include "tests/support/card_contrast.h"
#include "tests/support/headless_platform.h"

namespace menu_card_highlight_test {
namespace {

struct Case {
    const char* page;
    int entry;        // the main page's entry that opens it
    int inDungeon;    // opened in the dungeon (learning opens in the town)
    bool secondPick;  // the formation page's second pick (the first on slot 0)
};
const Case kCases[] = {
    {"status", 0, 1, false},    {"equipment", 1, 1, false}, {"formation", 4, 1, false},
    {"formation_second", 4, 1, true}, {"learning", 5, 0, false},
};

TEST_F(MenuTest, ChosenCardsReadOnEveryPage) {
    test_support::Rasterising raster;  // reads the screen
    drawFrames = true;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.page);
        SetUp();
        drawFrames = true;
        Enter(c.entry, c.inDungeon);
        // The chosen card (slot 1) and, on the second pick, the first (slot 0).
        std::vector<int> marked = {1};
        if (c.secondPick) {
            Frame(KEY_DECIDE);
            marked.push_back(0);
        }
        for (int f = 0; f < 10; ++f) Frame();
        Frame(KEY_RIGHT);
        for (int f = 0; f < 20; ++f) Frame();  // the rings settled
        ClearDrawRecord();
        StartDrawRecord();
        Frame();
        StopDrawRecord();
        test_support::KeepFrame(std::string("camp_") + c.page);
        int w = 0, h = 0;
        const uint32_t* pixels = GetImagePixels(SCREEN_BACK, &w, &h);
        ASSERT_NE(pixels, nullptr);
        const auto ground = [&](int slot) {
            int x = 0, y = 0;
            CMenu::SlotAnchor(slot, &x, &y);
            return test_support::MeanLuminance(pixels, w, x + 110, y + 4, x + 176, y + 18);
        };
        for (int slot : marked) {
            int x = 0, y = 0;
            CMenu::SlotAnchor(slot, &x, &y);
            const std::vector<test_support::TextBox> boxes = test_support::CardTextBoxes(*system, x, y);
            // The name, the level and HP, MP and TP.
            EXPECT_GE(boxes.size(), 5u) << "slot " << slot;
            for (const test_support::TextBox& box : boxes) {
                const test_support::Contrast k = test_support::ContrastIn(pixels, w, box);
                EXPECT_GE(k.Ratio(), test_support::kLeastContrast)
                    << "slot " << slot << ": " << box.text << " at (" << box.x1 << "," << box.y1 << ")-(" << box.x2 << ","
                    << box.y2 << "): glyphs " << k.glyph << " on a card of " << k.ground;
            }
        }
        // The highlight writes the level where the panel beneath writes it,
        // so the two read as one ("Lv30", not "LvLv30").
        {
            const int slot = 1;
            int x = 0, y = 0;
            CMenu::SlotAnchor(slot, &x, &y);
            std::vector<int> ends;
            for (const DrawCall& call : DrawRecord())
                if (call.kind == DRAW_CALL_TEXT && call.text.rfind("Lv", 0) == 0 && call.x1 >= x && call.x2 <= x + 190 &&
                    call.y1 >= y && call.y1 < y + 40)
                    ends.push_back(call.x2);
            ASSERT_GE(ends.size(), 2u) << "slot " << slot << ": the panel's level and the highlight's";
            for (int end : ends) EXPECT_EQ(end, ends.front()) << "slot " << slot << ": a level ends elsewhere";
        }
        // The chosen card's panel where nothing else is drawn, against a card
        // not chosen.
        test_support::ExpectStandsBrighter(ground(1), ground(2), "not chosen");
    }
}

}  // namespace
}  // namespace menu_card_highlight_test
