// The gimmicks as a player meets them: the whole set of scene objects and
// the frame loop, the party walking onto the stairs and a chest of floor 1.
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/entry.h"
#include "app/system.h"
#include "dungeon/dungeon.h"
#include "events/event.h"
#include "events/event_list.h"
#include "party/party.h"
#include "platform/platform.h"
#include "tables/equip_list.h"
#include "tests/events/gimmicks/gimmicks_env.h"

namespace {

class PlayTest : public FloorOneTest {
protected:
    // Frames with the pad held until the scene is `scene` (at most limit); true when reached.
    static bool RunUntilScene(int scene, int padBits, int limit) {
        for (int i = 0; i < limit; ++i) {
            if (objects->system->scene == scene) return true;
            InjectPadBits(padBits);
            if (!RunFrame(*objects)) return false;
        }
        return objects->system->scene == scene;
    }
    // Frames of the running event: decide goes down on every eighth frame.
    static bool AnswerEvent(int limit) {
        for (int i = 0; i < limit && objects->system->scene == SCENE_EVENT; ++i) {
            InjectPadBits(i % 8 == 7 ? PAD_BUTTON1 : 0);
            if (!RunFrame(*objects)) return false;
        }
        InjectPadBits(0);
        return objects->system->scene != SCENE_EVENT;
    }
    // The slot of the placed event of a number and extra; -1 when none.
    static int FindPlaced(int number, int extra) {
        for (int slot = 0; slot < PLACED_EVENT_COUNT; ++slot) {
            const CEvent* e = objects->eventList->placedEvents[slot];
            if (e != nullptr && e->number == number && e->extra == extra) return slot;
        }
        return -1;
    }
    // Puts the party on a walkable cell beside (x, y), facing it; the pad
    // bit that steps onto it.
    static int StandBeside(int x, int y) {
        CDungeon& d = *objects->dungeon;
        const int steps[4][4] = {{-1, 0, FACING_RIGHT, PAD_RIGHT}, {1, 0, FACING_LEFT, PAD_LEFT},
                                 {0, -1, FACING_DOWN, PAD_DOWN}, {0, 1, FACING_UP, PAD_UP}};
        for (const auto& s : steps) {
            const int px = x + s[0], py = y + s[1];
            if (d.TerrainGrid[px][py] == TERRAIN_ROCK) continue;
            d.PosX = px;
            d.PosY = py;
            d.facing = s[2];
            return s[3];
        }
        return 0;
    }
};

TEST_F(PlayTest, StairsUpOfFloorOneLeadToFloorTwo) {
    const int slot = FindPlaced(1, 100);
    ASSERT_GE(slot, 0);
    const CEvent* stairs = objects->eventList->placedEvents[slot];
    const int pad = StandBeside(stairs->cellX, stairs->cellY);
    ASSERT_NE(pad, 0);
    ASSERT_TRUE(RunUntilScene(SCENE_EVENT, pad, 60));
    InjectPadBits(0);
    ASSERT_TRUE(AnswerEvent(200));
    CDungeon& d = *objects->dungeon;
    EXPECT_EQ(d.Floor, 2);
    EXPECT_EQ(d.PosX, 84);
    EXPECT_EQ(d.PosY, 60);
    EXPECT_EQ(d.facing, FACING_LEFT);
    // The stairs down that lead back stand beside the arrival cell.
    const int back = FindPlaced(2, 200);
    ASSERT_GE(back, 0);
    const CEvent* down = objects->eventList->placedEvents[back];
    EXPECT_EQ(std::abs(down->cellX - 84) + std::abs(down->cellY - 60), 1);
}

TEST_F(PlayTest, ChestOpensOnceAndLeavesTheFloor) {
    const int slot = FindPlaced(3, 199);
    ASSERT_GE(slot, 0);
    const CEvent* chest = objects->eventList->placedEvents[slot];
    const int x = chest->cellX, y = chest->cellY;
    const int pad = StandBeside(x, y);
    ASSERT_NE(pad, 0);
    const int owned = CEquipList::ownedCount[209];
    const int opened = objects->party->chestsOpened;
    ASSERT_TRUE(RunUntilScene(SCENE_EVENT, pad, 60));
    InjectPadBits(0);
    ASSERT_TRUE(AnswerEvent(400));
    EXPECT_EQ(objects->system->scene, SCENE_DUNGEON);
    EXPECT_EQ(CEquipList::ownedCount[209], owned + 1);
    EXPECT_EQ(objects->party->chestsOpened, opened + 1);
    EXPECT_EQ(objects->eventList->flags[199], 2);
    EXPECT_EQ(FindPlaced(3, 199), -1);
    objects->dungeon->SetupFloor(1);
    EXPECT_EQ(FindPlaced(3, 199), -1);  // set up again: the chest stays opened
    CEquipList::ownedCount[209] = owned;
}

}  // namespace
