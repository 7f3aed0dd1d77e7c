// The geometry helpers of the floor view and a run of every state's frame.
#include <gtest/gtest.h>

#include <vector>

#include "dungeon_env.h"
#include "platform/platform.h"
#include "tests/support/headless_platform.h"

namespace {

TEST(StepSlide, OneCellOverTwelveFrames) {
    // The horizontal offset is n * 50 / 12 without its fraction: frame 7 gives 350 / 12 = 29. The
    // vertical one is 2 * n up to 22 at frame 11, then goes straight to 25 so that the step ends
    // on a full cell.
    const int horizontal[13] = {0, 4, 8, 12, 16, 20, 25, 29, 33, 37, 41, 45, 50};
    for (int n = 0; n <= 12; ++n) {
        int sx = 0, sy = 0;
        CDungeon::StepSlide(n, FACING_LEFT, sx, sy);
        EXPECT_EQ(sx, horizontal[n]) << n;
        EXPECT_EQ(sy, n == 12 ? 25 : 2 * n) << n;
    }
    struct Case {
        int facing, sx, sy;
    };
    const Case cases[] = {{FACING_UP, -25, 12}, {FACING_RIGHT, -25, -12}, {FACING_DOWN, 25, -12},
                          {FACING_LEFT, 25, 12}, {0, 0, 0},               {-1, 0, 0}};
    for (const Case& c : cases) {
        // Starting from 9 tells a written 0 from an untouched argument, which matters for the
        // facings that are no direction. Frame 6 is halfway: 25 across and 12 down, with the signs
        // set by the facing.
        int sx = 9, sy = 9;
        CDungeon::StepSlide(6, c.facing, sx, sy);
        EXPECT_EQ(sx, c.sx) << c.facing;
        EXPECT_EQ(sy, c.sy) << c.facing;
    }
    int sx = 9, sy = 9;
    CDungeon::StepSlide(-1, FACING_UP, sx, sy);
    EXPECT_EQ(sx, 0);
    EXPECT_EQ(sy, 0);
}

TEST(Frontier, ExploredCellBesideUnexploredFloor) {
    DungeonWorld world;
    CDungeon& d = *world.dungeon;
    world.Carve(0, 0, {"###", "#.."});
    d.ExploredGrid[0][0] = 1;
    d.ExploredGrid[1][0] = 1;
    EXPECT_TRUE(d.IsFrontier(1, 0));   // (2, 0) is floor and unseen
    EXPECT_TRUE(d.IsFrontier(0, 0));   // (0, 1)
    // Once both open neighbours are explored, the cell has only rock or seen floor around it and
    // stops being a frontier.
    d.ExploredGrid[2][0] = 1;
    d.ExploredGrid[0][1] = 1;
    EXPECT_FALSE(d.IsFrontier(1, 0));
    EXPECT_FALSE(d.IsFrontier(127, 127));
}

// There are no expectations on the picture: the test passes when all 240 combinations of mode,
// floor and state, and the extra frames after them, return.
TEST(DungeonDraw, EveryStateDrawsWithoutFault) {
    DungeonWorld world;
    CDungeon& d = *world.dungeon;
    world.Carve(60, 60, {"#####", "#>D##", "#####"});
    d.PosX = 61;
    d.PosY = 61;
    d.Reveal(61, 61);
    d.foes[0] = new CFoe(20, 8001, 1, 62, 61, 3, 1, &d);
    world.Place(112, 62, 60, TRIGGER_STEP, 1, 3);
    world.Place(113, 63, 61, TRIGGER_STEP, 1, 55);
    d.floorBuffs[2] = {2, 10};
    d.floorBuffs[40] = {1, 1};
    const int states[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 20, 21, 100, 55};
    const int modes[] = {DUNGEON_MODE_TREE, DUNGEON_MODE_CORRIDOR, DUNGEON_MODE_CORRIDOR_BASE};
    const int floors[] = {1, 20, 29, 45, 99};
    for (int mode : modes)
        for (int floor : floors)
            for (int state : states) {
                d.mode = mode;
                d.Floor = floor;
                d.state = state;
                d.FState = 2150;
                d.leavePhase = 2;
                world.system->sceneTimer = 33;
                d.Draw();
            }
    d.PosX = 62;  // on the dark cell
    d.state = DUNGEON_IDLE;
    d.Draw();
    // A corner cell has neighbours past the grid on two sides, so drawing around it must cope with
    // cells that do not exist.
    d.PosX = 0;
    d.PosY = 127;
    d.Draw();
    // The test made this foe, so it deletes it and empties the slot before the world goes, leaving
    // no dangling pointer behind.
    delete d.foes[0];
    d.foes[0] = nullptr;
}

// The corridor panel's charms, "183+0": the plus sign stands midway between
// the floor's count and the extra charms, for extras of one to four digits.
TEST(DungeonDraw, TheCharmsPlusStandsMidwayBetweenItsNumbers) {
    test_support::Rasterising raster;
    DungeonWorld world;
    CDungeon& d = *world.dungeon;
    world.system->font16 = CreateFontToHandle("メイリオ", 16, 7, FONT_ANTIALIAS_EDGE, -1, -1, 0, -1);
    d.mode = DUNGEON_MODE_CORRIDOR;
    d.state = DUNGEON_IDLE;
    d.floorCharms = 183;
    for (int extra : {0, 7, 45, 123, 4567}) {
        d.extraCharms = extra;
        // Without clearing, digits of the previous extra would stay lit and add to or widen the
        // runs.
        ClearScreen();
        d.DrawHud();
        // Columns of the charms' row (y 202-231, x 700-799) holding a light
        // pixel, in runs: the count's three digits, the plus, the extra's.
        int w = 0, h = 0;
        const uint32_t* pixels = GetImagePixels(SCREEN_BACK, &w, &h);
        ASSERT_NE(pixels, nullptr);
        std::vector<std::pair<int, int>> runs;
        for (int x = 700; x < 800; ++x) {
            bool lit = false;
            for (int y = 202; y < 232 && !lit; ++y) {
                const uint32_t p = pixels[y * w + x];
                // A pixel is light when the mean of its three colour channels is above 120; one
                // such pixel is enough for its column.
                lit = ((p >> 16 & 255) + (p >> 8 & 255) + (p & 255)) / 3 > 120;
            }
            if (!lit) continue;
            // A lit column next to the last run extends it, and a blank column in between starts a
            // new run, so each separate glyph becomes one first-to-last pair.
            if (!runs.empty() && runs.back().second == x - 1) {
                runs.back().second = x;
            } else {
                runs.push_back({x, x});
            }
        }
        const int digits = extra >= 1000 ? 4 : extra >= 100 ? 3 : extra >= 10 ? 2 : 1;
        // An extra of 45 needs 3 + 1 + 2 = 6 runs. This has to be an ASSERT, because the lines
        // below index runs[3] and runs[4].
        ASSERT_EQ(runs.size(), 3u + 1u + digits) << extra;
        // Counts the blank columns between two runs: a digit ending at 740 and a plus starting at
        // 745 leave 4.
        const int before = runs[3].first - runs[2].second - 1, after = runs[4].first - runs[3].second - 1;
        EXPECT_GE(before, 3) << extra;
        EXPECT_GE(after, 3) << extra;
        EXPECT_LE(std::abs(before - after), 2) << extra << ": " << before << " pixels before the plus, " << after
                                               << " after";
    }
}

}  // namespace
