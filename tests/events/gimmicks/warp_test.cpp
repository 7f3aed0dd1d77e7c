// Warp tiles: the destination table and the 120-frame warp.
#include <gtest/gtest.h>

#include <set>

#include "events/gimmicks/warp_tiles.h"
#include "tests/events/gimmicks/gimmicks_env.h"

namespace {

TEST(WarpDestinations, TableShapeAndFixedRows) {
    int placed = 0;
    int x = 0, y = 0;
    FindWarpDestination(1, &x, &y);  // builds the floor lists, which choose the open cells
    EXPECT_EQ(WarpTileCount(), 565);
    // Each row must lead to a cell inside 4 to 113 on both axes. Only rows marked as placed have a
    // tile to check, and such a tile may not lead to itself, or stepping on it would go nowhere.
    for (int i = 0; i < WarpTileCount(); ++i) {
        const WarpTile& row = WarpTileAt(i);
        placed += row.placed;
        EXPECT_GE(row.destX, 4) << row.code;
        EXPECT_LE(row.destX, 113) << row.code;
        EXPECT_GE(row.destY, 4) << row.code;
        EXPECT_LE(row.destY, 113) << row.code;
        if (row.placed) {
            EXPECT_GE(row.tileX, 0) << row.code;
            EXPECT_FALSE(row.tileX == row.destX && row.tileY == row.destY) << row.code;
        }
    }
    // Seven of the 565 rows have no tile on a floor.
    EXPECT_EQ(placed, 558);
    struct Case {
        int code, x, y;
    };
    // Codes 803 and 810 share one destination, so a cell does not identify a code.
    const Case cases[] = {{301, 60, 44}, {303, 69, 59}, {3001, 52, 52}, {3002, 53, 53}, {4101, 26, 26},
                          {4701, 52, 42}, {4790, 73, 44}, {2830, 89, 24}, {803, 26, 45}, {810, 26, 45}};
    for (const Case& c : cases) {
        ASSERT_TRUE(FindWarpDestination(c.code, &x, &y)) << c.code;
        EXPECT_EQ(x, c.x) << c.code;
        EXPECT_EQ(y, c.y) << c.code;
    }
    // Codes without a row, zero and negative ones included, must report false.
    for (int code : {4020, 3008, 100, 0, -1, 4794}) EXPECT_FALSE(FindWarpDestination(code, &x, &y)) << code;
}

class WarpTest : public ::testing::Test {
protected:
    GimmickWorld w;
};

TEST_F(WarpTest, WarpMovesWithinTheFloorAfterSixtyFramesAndEndsAfterOneHundredTwenty) {
    struct Case {
        int code, floor, fromX, fromY, toX, toY;
    };
    // Code 4020 has no row in the table, so its warp ends on the cell it began on, yet it runs
    // through the same 120 frames.
    const Case cases[] = {{301, 3, 60, 46, 60, 44}, {4020, 40, 33, 34, 33, 34}, {4701, 47, 52, 40, 52, 42}};
    for (const Case& c : cases) {
        w.dungeon->Floor = c.floor;
        w.dungeon->PosX = c.fromX;
        w.dungeon->PosY = c.fromY;
        w.dungeon->facing = FACING_LEFT;
        for (auto& column : w.dungeon->TerrainGrid)
            for (int& cell : column) cell = TERRAIN_FLOOR;
        // Cleared for every case, so a nonzero cell after the warp can only come from the arrival,
        // which also uncovers the cell to the right.
        for (auto& column : w.dungeon->ExploredGrid)
            for (int& cell : column) cell = 0;
        auto e = w.Make(12, c.fromX, c.fromY, c.code);
        // The party must not move for 59 frames and stands on the destination after the 60th.
        // Another 59 frames continue and the last one ends the event, 120 in all; floor and facing
        // are unchanged.
        for (int f = 1; f < 60; ++f) {
            ASSERT_EQ(w.Frame(*e, KEY_DECIDE), EventResult::EVENT_CONTINUE);
            ASSERT_EQ(w.dungeon->PosX, c.fromX);
        }
        w.Frame(*e);
        EXPECT_EQ(w.dungeon->PosX, c.toX) << c.code;
        EXPECT_EQ(w.dungeon->PosY, c.toY) << c.code;
        EXPECT_NE(w.dungeon->ExploredGrid[c.toX][c.toY], 0) << c.code;
        EXPECT_NE(w.dungeon->ExploredGrid[c.toX + 1][c.toY], 0) << c.code;
        for (int f = 1; f < 60; ++f) ASSERT_EQ(w.Frame(*e), EventResult::EVENT_CONTINUE);
        EXPECT_EQ(w.Frame(*e), EventResult::EVENT_DONE);
        EXPECT_EQ(w.dungeon->Floor, c.floor);
        EXPECT_EQ(w.dungeon->facing, FACING_LEFT);
    }
}

}  // namespace
