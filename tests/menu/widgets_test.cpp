// The party's character widgets: the roster list the roster pages rebuild,
// and drawing of the gauges, panels and blocks on the edges of their input.
#include "menu_fixture.h"
#include "tests/support/headless_platform.h"

namespace {

long LitPixels() {
    int w = 0;
    int h = 0;
    uint32_t* pixels = GetImagePixels(SCREEN_BACK, &w, &h);
    long lit = 0;
    for (int i = 0; pixels != nullptr && i < w * h; ++i) lit += (pixels[i] & 0xFFFFFFu) != 0;
    return lit;
}

}  // namespace

TEST_F(MenuTest, RosterListFollowsTheJoinedFlags) {
    for (int n = 1; n <= 60; ++n) party->joined[n] = 0;
    for (int n : {1, 2, 3, 4, 7}) party->joined[n] = 1;
    SetDrawTarget(SCREEN_BACK);
    party->DrawRosterCards(0, 0, 0, 4, 0, 1, 1);
    const int expected[8] = {1, 2, 3, 4, 0, 0, 7, -1};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(party->rosterList[i], expected[i]) << i;
    for (int i = 7; i < 60; ++i) EXPECT_EQ(party->rosterList[i], -1) << i;
    EXPECT_EQ(party->rosterCount, 5);
    EXPECT_EQ(party->rosterLast, 6);

    // Nobody joined: entry 0 stays an empty place, the rest are past the end.
    for (int n = 1; n <= 60; ++n) party->joined[n] = 0;
    party->DrawRosterRows(0, 0, 29, 2, 0, 1);  // rows past the list count as empty
    EXPECT_EQ(party->rosterCount, 0);
    EXPECT_EQ(party->rosterLast, 0);
    EXPECT_EQ(party->rosterList[0], 0);
    EXPECT_EQ(party->rosterList[1], -1);
    EXPECT_EQ(party->rosterList[59], -1);
}

TEST_F(MenuTest, GaugesDrawOnlyWhatTheirValuesAsk) {
    test_support::Rasterising raster;  // reads the screen
    SetDrawTarget(SCREEN_BACK);
    struct Case {
        int64_t value, max;
    } cases[] = {{500, 1000}, {80, 1000}, {0, 1000}, {1000, 1000}, {5, 0}, {-3, 10},
                 {1234567890LL, 2000000000LL}, {INT64_MAX, INT64_MAX}};
    for (const Case& c : cases) {
        ClearScreen();
        party->DrawHpBar(100, 100, c.value, c.max);
        party->DrawMpBar(100, 130, c.value, c.max);
        party->DrawValueBar(100, 160, c.value, c.max);
        EXPECT_GT(LitPixels(), 0) << c.value << "/" << c.max;  // the digits at least
    }
    // A fuller HP bar covers more of the screen than an emptier one.
    ClearScreen();
    party->DrawHpBar(100, 100, 1000, 1000);
    long full = LitPixels();
    ClearScreen();
    party->DrawHpBar(100, 100, 0, 1000);
    long empty = LitPixels();
    EXPECT_GT(full, empty + 500);
}

TEST_F(MenuTest, PanelsAndBlocksAcceptEmptyAndUnjoinedRecords) {
    SetDrawTarget(SCREEN_BACK);
    party->joined[20] = 0;
    Rec(1)->equipment[0] = 5;
    CEquipList::upgradeLevel[5] = 3;
    for (int n : {0, 1, 20, -1, 100}) {
        party->DrawStatusPanel(10, 10, n, 255, 0, 0);
        party->DrawCharacterPanel(10, 10, n);
        party->DrawEquipmentSlots(n, 10, 10);
        party->DrawMainStats(n, 10, 10, 3);
        party->DrawResistances(n, 10, 10, 9);  // a bar colour out of range draws variant 0
        party->DrawMainStatComparison(n, 1, 10, 10, 0);
        party->DrawResistanceComparison(n, 1, 10, 10, 0);
        party->DrawCharacterCard(10, 10, n, 2, 2, 1);
        party->DrawCharacterRow(10, 10, n, 0, 1);
    }
    for (int page : {0, 10, 24, 25, 40, 49, 99, 200}) party->DrawItemListPage(page, 56, 164);
    party->DrawPartyStatusBar(150, 255, 200);
    party->DrawFrontRowStatusBar(150, 255, 200);
    party->DrawFormation(10, 400);
    int mode = -1;
    int parameter = -1;
    int r = 0;
    int g = 0;
    int b = 0;
    GetDrawState(&mode, &parameter, &r, &g, &b);
    EXPECT_EQ(mode, BLEND_NONE);  // the widgets leave the draw state as they found it
    EXPECT_EQ(r, 255);
    EXPECT_EQ(g, 255);
    EXPECT_EQ(b, 255);
}
