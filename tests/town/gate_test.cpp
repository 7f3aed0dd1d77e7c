// The dungeon gate: the warp list from the flags, moving through it, the
// way back to the square and the departure into the dungeon.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "tests/support/card_contrast.h"
#include "tests/support/headless_platform.h"
#include "town_fixture.h"

namespace town_test {
namespace {

class GateTest : public TownTest {
protected:
    void SetUp() override {
        TownTest::SetUp();
        for (const WarpPoint& w : kWarpPoints) events->flags[w.id] = 0;
        town->facility = TOWN_DUNGEON_GATE;
        town->gateState = GATE_ENTER;
        sys->sceneTimer = 0;
    }
    // Activates the first n warp points after the entrance of floor 1.
    void Activate(int n) {
        for (int k = 1; k <= n; ++k) events->flags[kWarpPoints[k].id] = 2;
    }
    void EnterList() {
        RunUntilTimer(20);
        ASSERT_EQ(town->gateState, GATE_CHOOSE);
    }
};

TEST_F(GateTest, NewGameListsTheReturnEntryAndFloorOne) {
    EnterList();
    EXPECT_EQ(town->warpCount, 1);
    EXPECT_EQ(town->warpList[0], 0);
    EXPECT_EQ(town->warpList[1], 100);
    Frame(KEY_UP);
    EXPECT_EQ(town->warpCursor, 1);
    Frame(KEY_DOWN);
    EXPECT_EQ(town->warpCursor, 0);
}

TEST_F(GateTest, ListFollowsTableOrderNotFloorOrder) {
    events->flags[5001] = 2;  // basement floor 1, listed last
    events->flags[1128] = 2;  // added structure of floor 11
    events->flags[201] = 2;
    events->flags[202] = 1;   // available but not yet activated
    town->BuildWarpList();
    ASSERT_EQ(town->warpCount, 4);
    EXPECT_EQ(town->warpList[1], 100);
    EXPECT_EQ(town->warpList[2], 201);
    EXPECT_EQ(town->warpList[3], 1128);
    EXPECT_EQ(town->warpList[4], 5001);
    EXPECT_EQ(town->warpList[5], 0);
}

TEST_F(GateTest, FifteenIdsNeverScroll) {
    Activate(14);
    EnterList();
    ASSERT_EQ(town->warpCount, 15);
    Frame(KEY_UP);
    EXPECT_EQ(town->warpCursor, 15);
    EXPECT_EQ(town->warpScroll, 0);
    Frame(KEY_DOWN);
    EXPECT_EQ(town->warpCursor, 0);
    EXPECT_EQ(town->warpScroll, 0);
}

TEST_F(GateTest, TwentyIdsScrollAndWrap) {
    Activate(19);
    EnterList();
    ASSERT_EQ(town->warpCount, 20);
    Frame(KEY_UP);
    EXPECT_EQ(town->warpCursor, 15);
    EXPECT_EQ(town->warpScroll, 5);
    Frame(KEY_DOWN);
    EXPECT_EQ(town->warpCursor, 0);
    EXPECT_EQ(town->warpScroll, 0);
    for (int k = 0; k < 16; ++k) Frame(KEY_DOWN);
    EXPECT_EQ(town->warpCursor, 15);
    EXPECT_EQ(town->warpScroll, 1);
    Frame(KEY_UP);
    EXPECT_EQ(town->warpCursor, 14);
    for (int k = 0; k < 15; ++k) Frame(KEY_UP);
    EXPECT_EQ(town->warpCursor, 0);
    EXPECT_EQ(town->warpScroll, 0);
}

// With the cursor on each row in turn, every label reads on its bar (the
// rows of floors 21-30 and of the basement are written tinted) and the
// chosen bar, added over itself, stands plainly brighter than the others
// in its fill, inside the bar's rim and away from its label.
TEST_F(GateTest, EveryRowReadsAndTheChosenBarStandsBrighter) {
    test_support::Rasterising raster;  // reads the screen
    town->OpenFacility(TOWN_DUNGEON_GATE);
    town->gateState = GATE_ENTER;
    Activate(2);
    events->flags[2101] = 2;  // floor 21: cyan
    events->flags[5001] = 2;  // the first basement floor: violet
    EnterList();
    ASSERT_EQ(town->warpCount, 5);
    constexpr int kBarW = 344, kBarH = 21;
    for (int chosen = 0; chosen <= town->warpCount; ++chosen) {
        SCOPED_TRACE("cursor on row " + std::to_string(chosen));
        int w = 0;
        const uint32_t* pixels = test_support::RecordedScreen([&] { Frame(); }, &w);
        ASSERT_NE(pixels, nullptr);
        ASSERT_EQ(town->warpCursor, chosen);
        test_support::KeepFrame("gate_row" + std::to_string(chosen));
        constexpr int kRim = 3;     // the bar's dark rim and light line inside it
        std::vector<double> light;  // each bar's fill where no label stands
        for (int row = 0; row <= town->warpCount; ++row) {
            const int x = row == chosen ? 60 : 36, y = 64 + 22 * row;
            const std::vector<test_support::TextBox> boxes = test_support::TextBoxesIn(*sys, x, y, x + kBarW, y + kBarH);
            ASSERT_EQ(boxes.size(), 1u) << "row " << row;
            const test_support::Contrast c = test_support::ContrastIn(pixels, w, boxes[0]);
            EXPECT_GE(c.Ratio(), test_support::kLeastContrast) << "row " << row << " (" << boxes[0].text << "): glyphs "
                                                               << c.glyph << " on a bar of " << c.ground;
            light.push_back(test_support::MeanLuminanceOutside(pixels, w, x + kRim, y + kRim, x + kBarW - kRim,
                                                               y + kBarH - kRim, boxes));
        }
        for (int row = 0; row <= town->warpCount; ++row) {
            if (row == chosen) continue;
            test_support::ExpectStandsBrighter(light[chosen], light[row], "row " + std::to_string(row));
        }
        Frame(KEY_DOWN);
    }
}

// With every warp point lit and the cursor on each entry of the list in
// turn (the list scrolling under it), every label on the screen reads on its
// bar, chosen or not: the basement's violet rows, the upper tree's cyan ones
// and the others.
TEST_F(GateTest, EveryLabelReadsChosenOrNot) {
    test_support::Rasterising raster;  // reads the screen
    town->OpenFacility(TOWN_DUNGEON_GATE);
    town->gateState = GATE_ENTER;
    for (const WarpPoint& w : kWarpPoints) events->flags[w.id] = 2;
    EnterList();
    ASSERT_GT(town->warpCount, 15) << "the list does not scroll";
    constexpr int kBarW = 344, kBarH = 21;
    // The least contrast of each tint's labels, not chosen and chosen.
    const char* const kTints[] = {"the lower tree", "the upper tree", "the basement"};
    double least[3][2] = {{1e9, 1e9}, {1e9, 1e9}, {1e9, 1e9}};
    for (int entry = 0; entry <= town->warpCount; ++entry) {
        int w = 0;
        const uint32_t* pixels = test_support::RecordedScreen([&] { Frame(); }, &w);
        ASSERT_NE(pixels, nullptr);
        const int chosen = town->warpCursor;
        ASSERT_EQ(chosen + town->warpScroll, entry);
        SCOPED_TRACE("cursor on entry " + std::to_string(entry));
        if (entry == town->warpCount) test_support::KeepFrame("gate_basement_chosen");
        for (int row = 0; row <= std::min(town->warpCount, 15); ++row) {
            const int x = row == chosen ? 60 : 36, y = 64 + 22 * row;
            const int id = town->warpList[row + town->warpScroll];
            const std::vector<test_support::TextBox> boxes = test_support::TextBoxesIn(*sys, x, y, x + kBarW, y + kBarH);
            ASSERT_EQ(boxes.size(), 1u) << "row " << row;
            const test_support::Contrast c = test_support::ContrastIn(pixels, w, boxes[0]);
            EXPECT_GE(c.Ratio(), test_support::kLeastContrast)
                << "row " << row << " (warp " << id << ", " << (row == chosen ? "chosen" : "not chosen") << "): glyphs "
                << c.glyph << " on a bar of " << c.ground;
            double& l = least[id >= 3600 ? 2 : id >= 2100 ? 1 : 0][row == chosen ? 1 : 0];
            l = std::min(l, c.Ratio());
        }
        Frame(KEY_DOWN);
    }
    for (int tint = 0; tint < 3; ++tint)
        std::printf("%s: least contrast %.2f, chosen %.2f\n", kTints[tint], least[tint][0], least[tint][1]);
}

TEST_F(GateTest, DecideOnTheReturnEntryLeavesLikeCancel) {
    for (int key : {KEY_DECIDE, KEY_CANCEL}) {
        town->facility = TOWN_DUNGEON_GATE;
        town->gateState = GATE_ENTER;
        sys->sceneTimer = 0;
        EnterList();
        Frame(key);
        EXPECT_EQ(town->gateState, GATE_LEAVE) << key;
        RunUntilTimer(30);
        EXPECT_EQ(town->facility, TOWN_SQUARE) << key;
        EXPECT_EQ(town->gateState, GATE_ENTER);
        EXPECT_EQ(sys->scene, SCENE_TOWN);
        EXPECT_EQ(sys->bgmNumber, 10);
    }
}

TEST_F(GateTest, DepartureSetsUpTheWarpFloorAndTheDungeon) {
    events->flags[202] = 2;
    EnterList();
    CDungeon& d = *g.dungeon;
    d.facing = 2;
    d.floorBuffs[7] = {3, 40};
    d.runCount = 5;
    d.runExp = 99;
    d.runKills = 4;
    d.foeDefeated[3] = 1;
    d.foeDefeated[4] = 13;
    d.state = DUNGEON_IDLE;
    for (int s = 0; s < 12; ++s) party->formation[s] = s + 1;
    const int entries = party->dungeonEntries;
    Frame(KEY_DOWN);
    Frame(KEY_DOWN);
    ASSERT_EQ(town->warpList[town->warpCursor + town->warpScroll], 202);
    Frame(KEY_DECIDE);
    EXPECT_EQ(town->gateState, GATE_DEPART);
    RunUntilTimer(119);
    EXPECT_EQ(sys->scene, SCENE_TOWN);
    Frame();
    EXPECT_EQ(sys->scene, SCENE_DUNGEON);
    EXPECT_EQ(sys->sceneTimer, 0);
    EXPECT_EQ(d.state, DUNGEON_FLOOR_TITLE);
    EXPECT_EQ(d.mode, DUNGEON_MODE_TREE);
    EXPECT_EQ(d.Floor, 2);
    EXPECT_EQ(d.PosX, 66);
    EXPECT_EQ(d.PosY, 73);
    EXPECT_EQ(d.facing, 2);
    EXPECT_EQ(d.floorBuffs[7].floorsLeft, 0);
    EXPECT_EQ(d.floorBuffs[7].value, 0);
    EXPECT_EQ(d.runCount, 0);
    EXPECT_EQ(d.runExp, 0);
    EXPECT_EQ(d.runKills, 0);
    EXPECT_EQ(d.foeDefeated[3], 0);
    EXPECT_EQ(d.foeDefeated[4], 12);
    EXPECT_EQ(party->dungeonEntries, entries + 1);
    for (int s = 0; s < 12; ++s) EXPECT_EQ(party->entryFormation[s], s + 1);
    EXPECT_EQ(town->facility, TOWN_SQUARE);
    EXPECT_EQ(town->gateState, GATE_ENTER);
    EXPECT_EQ(town->warpCursor, 0);
    EXPECT_EQ(town->warpScroll, 0);
}

TEST_F(GateTest, UnknownWarpIdSetsUpTheCurrentFloorAgain) {
    CDungeon& d = *g.dungeon;
    d.Floor = 3;
    d.PosX = 10;
    d.PosY = 11;
    town->SetWarpTarget(4242);
    EXPECT_EQ(d.Floor, 3);
    EXPECT_EQ(d.PosX, 10);
    EXPECT_EQ(d.PosY, 11);
    town->SetWarpTarget(4002);
    EXPECT_EQ(d.Floor, 40);
    EXPECT_EQ(d.PosX, 93);
    EXPECT_EQ(d.PosY, 37);
}

}  // namespace
}  // namespace town_test
