// Stairs, lift and pitfall: the prompt, the fade and the move to the
// destination of the placed event's extra.
#include <gtest/gtest.h>

#include "tests/events/gimmicks/gimmicks_env.h"

namespace {

class FloorChangeTest : public ::testing::Test {
protected:
    GimmickWorld w;
    void SetUp() override {
        w.dungeon->Floor = 1;
        w.dungeon->PosX = 70;
        w.dungeon->PosY = 65;
        w.dungeon->facing = FACING_LEFT;
        w.dungeon->state = kQuietState;
        // Any value but 0 would do, so that the reset on arrival can be seen.
        w.system->sceneTimer = 33;
    }
    // Answers yes on frame 10 and runs the fade; the result of its last frame.
    EventResult TakeLink(CEvent& e) {
        // Nine frames pass without a key, decide on the tenth starts step 10, and the 60th frame
        // of the fade gives the result. The checks are EXPECT and ADD_FAILURE because a fatal
        // ASSERT returns without a value, which does not compile in a function that returns one.
        for (int f = 1; f < 10; ++f) EXPECT_EQ(w.Frame(e), EventResult::EVENT_CONTINUE);
        EXPECT_EQ(w.Frame(e, KEY_DECIDE), EventResult::EVENT_CONTINUE);
        EXPECT_EQ(e.step, 10);
        for (int f = 1; f < 60; ++f) {
            // Cancel is pressed all through the fade and must change nothing: once yes is
            // answered, the move goes through.
            if (w.Frame(e, KEY_CANCEL) != EventResult::EVENT_CONTINUE) ADD_FAILURE() << "ended on fade frame " << f;
        }
        return w.Frame(e);
    }
};

TEST_F(FloorChangeTest, LinksLeadToTheirRows) {
    struct Case {
        int event, extra, fromFloor;
        int floor, x, y, facing;
    };
    // In the rows that lead on, the hundreds of the extra give the floor that is left: 1415 on
    // floor 14, 4711 on floor 47. An extra with no matching row still runs the prompt and the
    // fade, then shows the title of the same floor.
    const Case cases[] = {
        {1, 100, 1, 2, 84, 60, FACING_LEFT},
        {1, 1415, 14, 15, 70, 95, FACING_LEFT},  // the row keeps the facing
        {2, 200, 2, 1, 71, 65, FACING_RIGHT},
        {2, 3001, 30, 29, 33, 86, FACING_UP},
        {16, 5001, 50, 1, 70, 61, FACING_UP},
        {16, 4711, 47, 48, 56, 47, FACING_DOWN},
        {1, 9999, 3, 3, 70, 65, FACING_LEFT},  // no row: the same floor and cell again
        {16, 100, 3, 3, 70, 65, FACING_LEFT},  // a stairs extra is no lift row
    };
    for (const Case& c : cases) {
        // The rows share one world and each trip changes it, so the whole start is set up again.
        w.dungeon->Floor = c.fromFloor;
        w.dungeon->PosX = 70;
        w.dungeon->PosY = 65;
        w.dungeon->facing = FACING_LEFT;
        w.dungeon->state = kQuietState;
        w.system->yesNoCursor = 1;  // every prompt opens on yes
        auto e = w.Make(c.event, 70, 65, c.extra);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(TakeLink(*e), EventResult::EVENT_DONE) << c.extra;
        EXPECT_EQ(w.dungeon->Floor, c.floor) << c.extra;
        EXPECT_EQ(w.dungeon->PosX, c.x) << c.extra;
        EXPECT_EQ(w.dungeon->PosY, c.y) << c.extra;
        EXPECT_EQ(w.dungeon->facing, c.facing) << c.extra;
        EXPECT_EQ(w.dungeon->state, DUNGEON_FLOOR_TITLE);
        EXPECT_EQ(w.system->sceneTimer, 0);
        // The arrival cell is explored just when it has terrain. The two sides are compared with
        // each other because a row that leads nowhere may put the party on a cell without any.
        EXPECT_EQ(w.dungeon->ExploredGrid[c.x][c.y] != 0, w.dungeon->TerrainGrid[c.x][c.y] != 0);
    }
}

TEST_F(FloorChangeTest, NoAndCancelEndAtOnceAndKeysWaitForFrameTen) {
    struct Case {
        int key;
        bool moveToNo;
    };
    const Case cases[] = {{KEY_CANCEL, false}, {KEY_DECIDE, true}};
    for (const Case& c : cases) {
        auto e = w.Make(2, 70, 65, 300);
        // The row's own key is pressed on the first nine frames, where it would already answer the
        // prompt if keys were taken.
        for (int f = 1; f < 10; ++f) ASSERT_EQ(w.Frame(*e, c.key), EventResult::EVENT_CONTINUE) << f;
        EXPECT_EQ(w.system->yesNoCursor, 0);
        if (c.moveToNo) {
            EXPECT_EQ(w.Frame(*e, KEY_RIGHT), EventResult::EVENT_CONTINUE);
            EXPECT_EQ(w.system->yesNoCursor, 1);
        }
        EXPECT_EQ(w.Frame(*e, c.key), EventResult::EVENT_DONE);
        EXPECT_EQ(w.dungeon->Floor, 1);
        EXPECT_EQ(w.dungeon->PosX, 70);
        EXPECT_EQ(w.dungeon->state, kQuietState);
    }
}

TEST_F(FloorChangeTest, OnlyStairsUpUnlockOnTheFirstArrival) {
    struct Case {
        int event, extra, fromFloor;
        int flag400, flag700;
        bool unlocks4, unlocks7;
    };
    // Flags 400 and 700 record that a floor's unlocking is done. Extra 302 with flag 400 at 0 sets
    // the chest flag 483; with flag 400 at 1 it leaves 483 at 0. Extra 500 reaches the same floor
    // by the stairs down and unlocks nothing.
    const Case cases[] = {
        {1, 302, 3, 0, 0, true, false},   // first arrival on floor 4
        {1, 302, 3, 1, 0, false, false},  // already unlocked
        {1, 604, 6, 0, 0, false, true},   // first arrival on floor 7
        {2, 500, 5, 0, 0, false, false},  // stairs down onto floor 4
        {16, 4801, 48, 0, 0, false, false},
    };
    for (const Case& c : cases) {
        for (int32_t& flag : w.events->flags) flag = 0;
        w.events->flags[400] = c.flag400;
        w.events->flags[700] = c.flag700;
        w.dungeon->Floor = c.fromFloor;
        auto e = w.Make(c.event, 70, 65, c.extra);
        EXPECT_EQ(TakeLink(*e), EventResult::EVENT_DONE);
        EXPECT_EQ(w.events->flags[483], c.unlocks4 ? 1 : 0) << c.extra;  // a chest of floor 4
        EXPECT_EQ(w.events->flags[700], c.unlocks7 ? 1 : c.flag700) << c.extra;
        EXPECT_EQ(w.events->flags[53], c.unlocks7 ? 2 : 0) << c.extra;
    }
}

TEST_F(FloorChangeTest, PitfallDropsWithoutAPrompt) {
    struct Case {
        int extra, fromFloor;
        int floor, x, y;
    };
    // An extra of 0 drops the party one floor onto the same cell, 48 to 47 at 70,65. Extras 1701
    // and 1400 lead to a floor and cell of their own, and 1400 even goes up, from 14 to 15.
    const Case cases[] = {{0, 48, 47, 70, 65}, {0, 14, 13, 70, 65}, {1701, 17, 16, 60, 65}, {1400, 14, 15, 71, 95}};
    for (const Case& c : cases) {
        w.dungeon->Floor = c.fromFloor;
        w.dungeon->PosX = 70;
        w.dungeon->PosY = 65;
        w.dungeon->facing = FACING_RIGHT;
        auto e = w.Make(14, 70, 65, c.extra);
        for (int f = 1; f < 60; ++f) ASSERT_EQ(w.Frame(*e, KEY_CANCEL), EventResult::EVENT_CONTINUE) << f;
        EXPECT_EQ(w.Frame(*e), EventResult::EVENT_DONE);
        EXPECT_EQ(w.dungeon->Floor, c.floor) << c.extra;
        EXPECT_EQ(w.dungeon->PosX, c.x) << c.extra;
        EXPECT_EQ(w.dungeon->PosY, c.y) << c.extra;
        EXPECT_EQ(w.dungeon->facing, FACING_RIGHT);
        EXPECT_EQ(w.dungeon->state, DUNGEON_FLOOR_TITLE);
    }
}

}  // namespace
