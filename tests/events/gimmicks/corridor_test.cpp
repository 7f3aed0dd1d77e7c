// The hole in the three kinds of floor, and the corridor battle's path
// from the first message to the drop.
#include <gtest/gtest.h>

#include "events/gimmicks/corridor.h"
#include "tests/events/gimmicks/gimmicks_env.h"
#include "tables/equip_list.h"

namespace {

// Drives the hole event frame by frame in one world per test. Item 862 is static and is put back
// to zero afterwards, as the maze floor can pay it out.
class HoleTest : public ::testing::Test {
protected:
    GimmickWorld w;
    void TearDown() override {
        CEquipList::ownedCount[862] = 0;
        CEquipList::everObtained[862] = 0;
    }
    // Says yes to the hole's prompt; the event then stands in its next step.
    void Jump(CEvent& e) {
        w.Frame(e);  // step 0 hands over to the prompt at once
        ASSERT_EQ(e.step, 1);
        // Decide is held from the start but ignored for nine frames; the tenth accepts the jump.
        for (int f = 1; f < 10; ++f) w.Frame(e, KEY_DECIDE);
        ASSERT_EQ(e.step, 1);
        w.Frame(e, KEY_DECIDE);
    }
    EventResult Fade(CEvent& e) {
        for (int f = 1; f < 60; ++f) {
            // An event that ends too early is reported as EVENT_CONTINUE, so the caller's check
            // for EVENT_DONE fails and a short fade cannot pass.
            if (w.Frame(e) != EventResult::EVENT_CONTINUE) return EventResult::EVENT_CONTINUE;
        }
        return w.Frame(e);
    }
    void PlaceSealedTreasure(int number) {
        CEvent* placed = new CEvent();
        placed->number = number;
        // Slot 7 is written directly, so the list has to be cleared between cases or the treasure
        // of the last one would still count.
        w.events->placedEvents[7] = placed;
    }
};

TEST_F(HoleTest, TreeAndBasementHolesGoOneFloorDeeper) {
    struct Case {
        int extra, fromFloor, floor, x, y, facing;
    };
    // Below ground the floor number falls as the party goes deeper: 110 leads from 1 to 50 and
    // 4811 from 48 to 47. Extra 4 gives no new place: floor, cell and facing stay as they were,
    // but the fade and the floor title still follow.
    const Case cases[] = {{110, 1, 50, 51, 44, FACING_DOWN}, {4811, 48, 47, 55, 46, FACING_LEFT}, {4, 44, 44, 9, 9, FACING_UP}};
    for (const Case& c : cases) {
        // The cases share one world and each jump moves the party, so the starting place is set
        // anew every time.
        w.dungeon->mode = DUNGEON_MODE_TREE;
        w.dungeon->Floor = c.fromFloor;
        w.dungeon->PosX = 9;
        w.dungeon->PosY = 9;
        w.dungeon->facing = FACING_UP;
        auto e = w.Make(15, 9, 9, c.extra);
        Jump(*e);
        EXPECT_EQ(e->step, 10);
        EXPECT_EQ(Fade(*e), EventResult::EVENT_DONE);
        EXPECT_EQ(w.dungeon->Floor, c.floor) << c.extra;
        EXPECT_EQ(w.dungeon->PosX, c.x) << c.extra;
        EXPECT_EQ(w.dungeon->PosY, c.y) << c.extra;
        EXPECT_EQ(w.dungeon->facing, c.facing) << c.extra;
        EXPECT_EQ(w.dungeon->state, DUNGEON_FLOOR_TITLE);
    }
}

TEST_F(HoleTest, DeclinedHoleChangesNothing) {
    w.dungeon->Floor = 7;
    auto e = w.Make(15, 9, 9, 110);
    w.Frame(*e);
    for (int f = 1; f < 10; ++f) w.Frame(*e);
    // Cancel on the tenth frame ends the event at once, with no fade.
    EXPECT_EQ(w.Frame(*e, KEY_CANCEL), EventResult::EVENT_DONE);
    EXPECT_EQ(w.dungeon->Floor, 7);
}

TEST_F(HoleTest, MazeFloorLeadsToItsBaseAndCountsTheBuffsDown) {
    struct Case {
        int sealedLeft;  // event number of an unopened sealed treasure, 0 for none
        int bonus;
    };
    // Events 93 and 97 both hold the bonus back when left on the floor, while 98 just above them
    // does not.
    const Case cases[] = {{0, 1}, {93, 0}, {97, 0}, {98, 1}};  // a shrine is no treasure
    for (const Case& c : cases) {
        w.events->ClearPlacedEvents();
        if (c.sealedLeft != 0) PlaceSealedTreasure(c.sealedLeft);
        // Starting at 250 shows that the bonus is added with no cap: a cleared floor gives 251.
        CEquipList::ownedCount[862] = 250;
        w.dungeon->mode = DUNGEON_MODE_CORRIDOR;
        w.dungeon->Floor = 37;
        w.dungeon->runCount = 4;
        w.dungeon->floorCharms = 12;
        w.dungeon->remnants = 100;
        w.dungeon->encounterCounter = 77;
        // The first value is the floors left, the second the strength. A buff on its last floor
        // drops to 0 and loses its strength, one with 3 left goes to 2 and keeps it, and one
        // already at 0 neither goes negative nor has its 40 touched.
        w.dungeon->floorBuffs[0] = {1, 15};
        w.dungeon->floorBuffs[3] = {3, 20};
        w.dungeon->floorBuffs[8] = {0, 40};
        auto e = w.Make(15, 9, 9, 10000);
        Jump(*e);
        EXPECT_EQ(e->step, 100);
        w.Frame(*e);
        // With the bonus due, a message comes first in step 110, and the item is paid by the tenth
        // press, not when the message opens. Without it, step 100 goes straight to 120 in a single
        // frame.
        if (c.bonus != 0) {
            ASSERT_EQ(e->step, 110);
            for (int f = 1; f < 10; ++f) w.Frame(*e, KEY_DECIDE);
            EXPECT_EQ(CEquipList::ownedCount[862], 250);
            w.Frame(*e, KEY_DECIDE);
        }
        EXPECT_EQ(CEquipList::ownedCount[862], 250 + c.bonus) << c.sealedLeft;
        ASSERT_EQ(e->step, 120);
        EXPECT_EQ(Fade(*e), EventResult::EVENT_DONE);
        EXPECT_EQ(w.dungeon->mode, DUNGEON_MODE_CORRIDOR_BASE);
        // The base belongs to the depth of the maze above it, so the number does not change here;
        // it rises when the party leaves the base.
        EXPECT_EQ(w.dungeon->Floor, 37);
        EXPECT_EQ(w.dungeon->PosX, 60);
        EXPECT_EQ(w.dungeon->PosY, 67);
        // The 12 charms are added to the 100 remnants.
        EXPECT_EQ(w.dungeon->remnants, 112);  // the charms left go to the remnants
        // This comes to 311 for floor 37.
        EXPECT_EQ(w.dungeon->EnemyLv, 200 + 3 * 37);
        EXPECT_EQ(w.dungeon->encounterCounter, 0);
        EXPECT_EQ(w.dungeon->encounterRate, 0);
        EXPECT_EQ(w.dungeon->floorBuffs[0].floorsLeft, 0);
        EXPECT_EQ(w.dungeon->floorBuffs[0].value, 0);
        EXPECT_EQ(w.dungeon->floorBuffs[3].floorsLeft, 2);
        EXPECT_EQ(w.dungeon->floorBuffs[3].value, 20);
        EXPECT_EQ(w.dungeon->floorBuffs[8].floorsLeft, 0);
        EXPECT_EQ(w.dungeon->floorBuffs[8].value, 40);
    }
}

TEST_F(HoleTest, BaseLeadsToTheNextDepth) {
    struct Case {
        int deepest, after;
    };
    // The record can only rise: leaving depth 20 lifts 3 to 20, leaves 20 alone and does not pull
    // 55 down.
    const Case cases[] = {{3, 20}, {20, 20}, {55, 55}};
    for (const Case& c : cases) {
        w.party->deepestCorridorLayer = c.deepest;
        w.dungeon->mode = DUNGEON_MODE_CORRIDOR_BASE;
        w.dungeon->Floor = 20;
        w.dungeon->runCount = 2;
        auto e = w.Make(15, 60, 53, 20000);
        Jump(*e);
        EXPECT_EQ(e->step, 200);
        EXPECT_EQ(Fade(*e), EventResult::EVENT_DONE);
        EXPECT_EQ(w.dungeon->mode, DUNGEON_MODE_CORRIDOR);
        EXPECT_EQ(w.dungeon->Floor, 21);
        EXPECT_EQ(w.party->deepestCorridorLayer, c.after);  // the depth left, not the new one
        // The expected level comes from the dungeon's own function, so this checks that the new
        // floor 21 and the run count 2 are used, not the formula itself.
        EXPECT_EQ(w.dungeon->EnemyLv, w.dungeon->CorridorEnemyLevel(21, 2));
        EXPECT_EQ(w.dungeon->state, DUNGEON_FLOOR_TITLE);
        // The party must not be set down inside rock on the new floor.
        EXPECT_NE(w.dungeon->TerrainGrid[w.dungeon->PosX][w.dungeon->PosY], TERRAIN_ROCK);
    }
}

TEST(CorridorBattleDrop, ByEnemy) {
    // 2101 and 4499 pay 806 while their neighbours 2100 and 4500 pay nothing. 4110, 4150 and 4180
    // have drops of their own, which take the place of 806.
    const int cases[][2] = {{4110, 427}, {4150, 434}, {4180, 438}, {2101, 806}, {2156, 806},
                            {4499, 806}, {2100, 0},   {4500, 0},   {0, 0}};
    for (const auto& c : cases) EXPECT_EQ(CorridorBattleDrop(c[0]), c[1]) << c[0];
}

class CorridorBattleTest : public ::testing::Test {
protected:
    GimmickWorld w;
    void TearDown() override {
        for (int id : {427, 806}) CEquipList::ownedCount[id] = 0;
    }
    // Presses decide on every frame until the step changes.
    void Decide(CEvent& e, int limit = 200) {
        const int step = e.step;
        for (int i = 0; i < limit && e.step == step; ++i) w.Frame(e, KEY_DECIDE);
    }
};

TEST_F(CorridorBattleTest, VictoryPaysTheDropAndRemovesTheBattle) {
    struct Case {
        int enemy, item;
    };
    // Enemy 5000 drops nothing, but the victory must still be counted and the battle removed.
    const Case cases[] = {{4110, 427}, {2101, 806}, {5000, 0}};
    for (const Case& c : cases) {
        // Item 427 starts at 200 so that the drop has to take it to 201; in the other two cases it
        // must stay at 200.
        CEquipList::ownedCount[427] = 200;
        CEquipList::ownedCount[806] = 0;
        w.party->enemyDefeats[c.enemy] = 0;
        w.system->scene = SCENE_EVENT;
        auto e = w.Make(26, 60, 55, c.enemy);
        w.RunStep(*e);
        ASSERT_EQ(e->step, 10);
        for (int f = 1; f <= 7; ++f) w.Frame(*e, KEY_DECIDE);
        EXPECT_EQ(e->step, 10);  // decide counts from frame 8
        w.Frame(*e, KEY_DECIDE);
        ASSERT_EQ(e->step, 20);
        w.RunStep(*e);
        EXPECT_EQ(w.system->scene, SCENE_BATTLE);
        ASSERT_EQ(e->step, 30);
        // No battle is run here; putting the scene back is what the event takes as the return from
        // a won fight, and its next frame counts the defeat.
        w.system->scene = SCENE_EVENT;  // the battle was won
        w.Frame(*e);
        EXPECT_EQ(w.party->enemyDefeats[c.enemy], 1);
        EventResult result = EventResult::EVENT_CONTINUE;
        // Decide is pressed on every other frame, so any message that follows gets both a press
        // and a release. The limit of 2000 frames turns an event that never ends into a failed
        // check instead of a hang.
        for (int i = 0; i < 2000 && result == EventResult::EVENT_CONTINUE; ++i) result = w.Frame(*e, i % 2 ? KEY_DECIDE : 0);
        EXPECT_EQ(result, EventResult::EVENT_DONE_REMOVE) << c.enemy;
        EXPECT_EQ(CEquipList::ownedCount[427], c.item == 427 ? 201 : 200);  // no cap
        EXPECT_EQ(CEquipList::ownedCount[806], c.item == 806 ? 1 : 0);
    }
}

}  // namespace
