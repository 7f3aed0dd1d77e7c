// Map symbols: which numbers draw, and the drawing state every recipe leaves.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/system.h"
#include "dungeon/dungeon.h"
#include "events/event_list.h"
#include "platform/platform.h"
#include "tests/support/headless_platform.h"
#include "town/town.h"

namespace {

// Draws symbols by number onto the back screen and reads back the pixels and the drawing state.
// One system, town, dungeon and event list serve the whole suite, with plain solid images in place
// of the real pictures. SetUp brings the screen, blend mode, brightness and clock to known values
// before each case, so a case sees only what its own draws changed.
int SolidImage(int w, int h) {
    // The colour bits are not zero, which is what ScreenTouched looks for. The cast makes the
    // product a size_t before it can overflow an int.
    std::vector<uint32_t> pixels(static_cast<size_t>(w) * h, 0xFFC0E0A0u);
    return CreateImageFromPixels(pixels.data(), w, h);
}

class SymbolTest : public ::testing::Test {
protected:
    test_support::Rasterising raster_;  // the cases read the screen
    static void SetUpTestSuite() {
        system = new CSystem();
        town = new CTown();
        dungeon = new CDungeon();
        list = new CEventList();
        list->system = system;
        list->town = town;
        list->dungeon = dungeon;
        const int solid = SolidImage(40, 40);
        // Each slot shares one handle, so a recipe finds an image whichever slot it uses.
        for (int32_t& handle : list->symbolImages) handle = solid;
        town->smallCirclePicture = SolidImage(120, 120);
    }
    void SetUp() override {
        SetDrawTarget(SCREEN_BACK);
        ClearScreen();
        SetBlendMode(BLEND_NONE, 0);
        SetDrawBrightness(255, 255, 255);
        // A fixed clock makes a recipe that reads it draw the same on each run.
        system->playSeconds = 7;
        system->frameInSecond = 20;
    }
    static bool ScreenTouched() {
        int w = 0, h = 0;
        const uint32_t* pixels = GetImagePixels(SCREEN_BACK, &w, &h);
        if (pixels == nullptr) return false;
        for (int i = 0; i < w * h; ++i) {
            // Ignores the top byte, so opaque black, 0xFF000000, counts as untouched; a symbol
            // drawn in pure black would go unseen.
            if ((pixels[i] & 0xFFFFFFu) != 0) return true;
        }
        return false;
    }
    static CSystem* system;
    static CTown* town;
    static CDungeon* dungeon;
    static CEventList* list;
};
CSystem* SymbolTest::system = nullptr;
CTown* SymbolTest::town = nullptr;
CDungeon* SymbolTest::dungeon = nullptr;
CEventList* SymbolTest::list = nullptr;

TEST_F(SymbolTest, NumbersWithoutARecipeDrawNothing) {
    for (int symbol : {0, -1, 37, 40, 49, 91, 99, 102, 500}) {
        // Cleared for each number, so a stray mark is blamed on the symbol that made it.
        ClearScreen();
        list->DrawEventSymbol(symbol, 400, 400, 25);
        EXPECT_FALSE(ScreenTouched()) << symbol;
    }
}

TEST_F(SymbolTest, EverySymbolInUseDrawsAndEndsPlainWhite) {
    std::vector<int> symbols;
    for (int s = 1; s <= 36; ++s) symbols.push_back(s);
    for (int s = 50; s <= 89; ++s) symbols.push_back(s);
    symbols.push_back(90);
    symbols.push_back(101);
    // Spreads the draws over the second, from its first frame to frame 59, for recipes that change
    // with the frame.
    for (int frame : {0, 20, 45, 59}) {
        system->frameInSecond = frame;
        for (int symbol : symbols) {
            SetUp();
            // Needed again because SetUp has just put the frame back to 20.
            system->frameInSecond = frame;
            list->DrawEventSymbol(symbol, 400, 400, 25);
            EXPECT_TRUE(ScreenTouched()) << symbol;
            int mode = -1, parameter = 0, r = 0, g = 0, b = 0;
            GetDrawState(&mode, &parameter, &r, &g, &b);
            EXPECT_EQ(mode, BLEND_NONE) << symbol;
            EXPECT_EQ(r, 255) << symbol;
            EXPECT_EQ(g, 255) << symbol;
            EXPECT_EQ(b, 255) << symbol;
        }
    }
}

// Symbol 100 is left out of the list above because it must not end at 255. Three different values
// would also show channels being swapped.
TEST_F(SymbolTest, ReturningEnemyKeepsTheBrightnessInForce) {
    SetDrawBrightness(10, 20, 30);
    list->DrawEventSymbol(100, 400, 400, 0);
    int mode = -1, parameter = 0, r = 0, g = 0, b = 0;
    GetDrawState(&mode, &parameter, &r, &g, &b);
    EXPECT_EQ(mode, BLEND_NONE);
    EXPECT_EQ(r, 10);
    EXPECT_EQ(g, 20);
    EXPECT_EQ(b, 30);
    SetDrawBrightness(255, 255, 255);
}

}  // namespace
