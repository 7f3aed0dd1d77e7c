// Relay points, arrow tiles, wind tiles and push blocks.
#include <gtest/gtest.h>

#include "tests/events/gimmicks/gimmicks_env.h"

namespace {

// Every test starts with its own GimmickWorld, so flags and terrain never pass from one test to
// another; loops inside a test must reset what they change.
class TileTest : public ::testing::Test {
protected:
    GimmickWorld w;
    void OpenFloor() {
        for (auto& column : w.dungeon->TerrainGrid)
            for (int& cell : column) cell = TERRAIN_FLOOR;
    }
};

TEST_F(TileTest, RelayPointRecordsItsWarpIdAndLeavesTheMarker) {
    MarkerFactoryScope markers;
    auto e = w.Make(10, 79, 60, 201);
    // The id 201, given as the extra, is also the flag number. It must stay 0 for 59 frames, with
    // decide held to show that the key does not hurry it, and becomes 2 on the 60th.
    for (int f = 1; f < 60; ++f) {
        ASSERT_EQ(w.Frame(*e, KEY_DECIDE), EventResult::EVENT_CONTINUE);
        ASSERT_EQ(w.events->flags[201], 0);
    }
    w.Frame(*e);
    EXPECT_EQ(w.events->flags[201], 2);
    ASSERT_NE(w.events->placedEvents[0], nullptr);
    EXPECT_EQ(w.events->placedEvents[0]->number, 11);
    EXPECT_EQ(w.events->placedEvents[0]->cellX, 79);
    EXPECT_EQ(w.events->placedEvents[0]->cellY, 60);
    // Eighty frames of held decide are enough to reach the closing step 20, which then lasts five
    // frames. The result removes the relay point, while the marker 11 placed earlier takes over
    // its cell.
    for (int f = 1; f <= 80; ++f) w.Frame(*e, KEY_DECIDE);
    ASSERT_EQ(e->step, 20);
    for (int f = 1; f <= 4; ++f) ASSERT_EQ(w.Frame(*e, KEY_DECIDE), EventResult::EVENT_CONTINUE) << f;
    EXPECT_EQ(w.Frame(*e, KEY_DECIDE), EventResult::EVENT_DONE_REMOVE);
}

TEST_F(TileTest, RelayMarkerEndsAtOnce) {
    auto e = w.Make(11, 79, 60, 0);
    EXPECT_EQ(w.Frame(*e), EventResult::EVENT_DONE);
}

TEST_F(TileTest, ArrowTilesTurnThePartyIntoASlide) {
    const int cases[][2] = {{17, FACING_UP}, {18, FACING_RIGHT}, {19, FACING_DOWN}, {20, FACING_LEFT}};
    for (const auto& c : cases) {
        // The tile before left the party sliding, so state and facing are put back and every tile
        // has to set both itself.
        w.dungeon->state = kQuietState;
        w.dungeon->facing = 0;
        auto e = w.Make(c[0], 5, 5, 0);
        EXPECT_EQ(w.Frame(*e), EventResult::EVENT_DONE);
        EXPECT_EQ(w.dungeon->state, DUNGEON_SLIDE);
        EXPECT_EQ(w.dungeon->facing, c[1]);
    }
}

TEST_F(TileTest, WindTileFliesOnceItsWindIsStrong) {
    struct Case {
        int extra, flag2115, flag2314, facing, x, y;
        bool flies;
        int toX, toY, frames;
    };
    // Extra 8 listens to flag 2115 and 1046 to flag 2314, and only the value 2 counts: 8 with 2115
    // at 1 stays put although 2314 is 2. A flight costs 3 frames plus 6 per cell, so 8 cells take
    // 51. From x 120 the party covers seven cells to 127, and the blocked eighth try still costs
    // its 6. Extra 2005 does not fly even with both flags at 2.
    const Case cases[] = {
        {8, 2, 0, FACING_DOWN, 21, 49, true, 21, 57, 51},
        {1046, 0, 2, FACING_LEFT, 60, 30, true, 14, 30, 3 + 46 * 6},
        {59, 2, 0, FACING_RIGHT, 120, 30, true, 127, 30, 3 + 8 * 6},  // seven cells, then the edge stops it
        {8, 1, 2, FACING_DOWN, 21, 49, false, 21, 49, 0},
        {2005, 2, 2, FACING_DOWN, 21, 49, false, 21, 49, 0},
    };
    OpenFloor();
    for (const Case& c : cases) {
        w.events->flags[2115] = c.flag2115;
        w.events->flags[2314] = c.flag2314;
        w.dungeon->PosX = c.x;
        w.dungeon->PosY = c.y;
        w.dungeon->facing = c.facing;
        w.dungeon->Floor = 21;
        auto e = w.Make(21, c.x, c.y, c.extra);
        if (c.flies) {
            int frames = 0;
            EventResult result = EventResult::EVENT_CONTINUE;
            while (result == EventResult::EVENT_CONTINUE && frames < 2000) {
                result = w.Frame(*e);
                ++frames;
            }
            EXPECT_EQ(result, EventResult::EVENT_DONE);
            EXPECT_EQ(frames, c.frames) << c.extra;
        } else {
            // A refusal goes to its notice at step 200 on the first frame. Decide is ignored for
            // nine frames and taken on the tenth, and step 210 then needs eleven frames to end.
            w.Frame(*e);
            ASSERT_EQ(e->step, 200) << c.extra;
            for (int f = 1; f < 10; ++f) w.Frame(*e, KEY_DECIDE);
            EXPECT_EQ(e->step, 200);
            w.Frame(*e, KEY_DECIDE);
            ASSERT_EQ(e->step, 210);
            for (int f = 1; f <= 10; ++f) ASSERT_EQ(w.Frame(*e), EventResult::EVENT_CONTINUE);
            EXPECT_EQ(w.Frame(*e), EventResult::EVENT_DONE);
        }
        EXPECT_EQ(w.dungeon->PosX, c.toX) << c.extra;
        EXPECT_EQ(w.dungeon->PosY, c.toY) << c.extra;
    }
}

TEST_F(TileTest, PushBlockMovesAwayWhenTheCellBeyondIsFree) {
    struct Case {
        const char* what;
        int partyX, partyY;
        int blocker;  // event number standing on the target (0: none)
        bool rock;
        int toX, toY;
    };
    const Case cases[] = {
        {"pushed up", 50, 51, 0, false, 50, 49},     {"pushed left", 51, 50, 0, false, 49, 50},
        {"rock beyond", 50, 51, 0, true, 50, 50},    {"boulder beyond", 50, 51, 13, false, 50, 50},
        {"warp tile beyond", 50, 51, 12, false, 50, 49}, {"party not beside", 52, 52, 0, false, 50, 50},
    };
    for (const Case& c : cases) {
        // Rock and moved blocks from the case before would change the outcome, so floor and slots
        // are rebuilt each time.
        OpenFloor();
        w.events->ClearPlacedEvents();
        w.events->PlaceEvent(23, 50, 50, 0);
        ASSERT_NE(w.events->placedEvents[0], nullptr);
        // The target lies opposite the party, mirrored through the block: from (50, 51) it is 50 +
        // (50 - 51) = 49 in y, with x unchanged. For the party at 52, 52 both factors are 0, which
        // gives the block's own cell; that case puts nothing there.
        const int tx = 50 + (50 - c.partyX) * (c.partyX != 52), ty = 50 + (50 - c.partyY) * (c.partyY != 52);
        if (c.rock) w.dungeon->TerrainGrid[tx][ty] = TERRAIN_ROCK;
        if (c.blocker != 0) w.events->PlaceEvent(c.blocker, tx, ty, 0);
        // The script runs on the separate object made below, while the block that has to move is
        // the placed one in slot 0; this index ties the two together.
        w.system->placedEventIndex = 0;
        w.dungeon->PosX = c.partyX;
        w.dungeon->PosY = c.partyY;
        auto e = w.Make(23, 50, 50, 0);
        EventResult result = EventResult::EVENT_CONTINUE;
        int frames = 0;
        while (result == EventResult::EVENT_CONTINUE && frames < 100) {
            result = w.Frame(*e);
            ++frames;
        }
        EXPECT_EQ(result, EventResult::EVENT_DONE) << c.what;
        // A block that cannot move ends the event in 2 frames, a push takes 11.
        EXPECT_EQ(frames, c.toX == 50 && c.toY == 50 ? 2 : 11) << c.what;
        EXPECT_EQ(w.events->placedEvents[0]->cellX, c.toX) << c.what;
        EXPECT_EQ(w.events->placedEvents[0]->cellY, c.toY) << c.what;
        EXPECT_EQ(w.dungeon->PosX, c.partyX);
    }
}

}  // namespace
