// Cell queries, walking, facing, sliding and the event triggers on a small
// fixture floor.
#include <gtest/gtest.h>

#include "dungeon_env.h"
#include "platform/platform.h"
#include "tables/character.h"

namespace {

// Drives the dungeon's walking state machine frame by frame on a small carved floor and checks
// position, facing, state and scene after each move. The tests write the dungeon, party and system
// objects directly to set up a situation, feed held directions through the world's frames, and
// read the same objects back. A move begins in the frame that sees the direction and resolves when
// the step state ends, which may leave the party idle, sliding, stopped by a gate or facing a
// battle. The last test works without the fixture, on a bare dungeon and single roaming enemies.
class WalkTest : public ::testing::Test {
protected:
    DungeonWorld world;
    // Must stay declared after world: members are initialised in declaration order, and this
    // reference is taken from it.
    CDungeon& d = *world.dungeon;
    void SetUp() override {
        // A small cross of floor around (10, 10) with a sliding lane east.
        world.Carve(8, 8, {
                              "..#..",
                              "..#..",
                              "##########",
                              "..#..",
                              "..#..",
                          });
        // Overwrites (13, 10) to (15, 10) of the horizontal bar, which spans x 8 to 17, so plain
        // floor remains on both sides of the lane.
        world.Carve(13, 10, {">>>"});
        d.PosX = 10;
        d.PosY = 10;
        d.state = DUNGEON_IDLE;
        // No random encounter can then interrupt a walk and change the scene the tests check.
        d.encounterRate = 0;
        world.system->sceneTimer = 5;
    }
    // One frame with the direction held starts the move, then up to 20 more let it finish; a step
    // needs 12. Where the direction is blocked the state never becomes DUNGEON_STEP, so only the
    // first frame runs.
    void Step(int pad) {
        world.Frame(pad);
        world.RunWhile(DUNGEON_STEP, 20);
    }
};

TEST_F(WalkTest, OpenMaskDescribesOnlyTheNeighbours) {
    EXPECT_EQ(d.OpenMask(10, 10, 0), FACING_UP | FACING_RIGHT | FACING_DOWN | FACING_LEFT);
    EXPECT_EQ(d.OpenMask(10, 8, 0), FACING_DOWN);
    EXPECT_EQ(d.OpenMask(9, 9, 0), FACING_RIGHT | FACING_DOWN);  // a rock cell has a mask too
    EXPECT_EQ(d.OpenMask(10, 10, 2), 0);
    d.ExploredGrid[10][10] = 1;
    // The grids are indexed [x][y], so this is the cell below. The other three neighbours are
    // floor but unexplored, and mode 1 leaves them out.
    d.ExploredGrid[10][11] = 1;
    EXPECT_EQ(d.OpenMask(10, 10, 1), FACING_DOWN | 16);
}

TEST_F(WalkTest, OpenMaskClosesTheGridEdges) {
    // Floor along the whole border, so that a closed side there can only come from the grid limit
    // and not from rock.
    for (int y = 0; y < 128; ++y) d.TerrainGrid[0][y] = d.TerrainGrid[127][y] = 1;
    for (int x = 0; x < 128; ++x) d.TerrainGrid[x][0] = d.TerrainGrid[x][127] = 1;
    EXPECT_EQ(d.OpenMask(127, 64, 0) & FACING_RIGHT, 0);
    EXPECT_EQ(d.OpenMask(64, 0, 0) & FACING_UP, 0);
    EXPECT_EQ(d.OpenMask(0, 64, 0) & FACING_LEFT, 0);
    EXPECT_EQ(d.OpenMask(64, 127, 0) & FACING_DOWN, 0);
    EXPECT_EQ(d.OpenMask(-1, 5, 0), 0);
    EXPECT_EQ(d.OpenMask(5, 128, 1), 0);
}

TEST_F(WalkTest, RevealExploresTheCellAndPassableNeighbours) {
    d.Reveal(10, 10);
    EXPECT_EQ(d.ExploredGrid[10][10], 1);
    EXPECT_EQ(d.ExploredGrid[10][9], 1);
    EXPECT_EQ(d.ExploredGrid[11][10], 1);
    EXPECT_EQ(d.ExploredGrid[11][11], 0);  // diagonal
    EXPECT_EQ(d.ExploredGrid[10][8], 0);   // two away
    // The flags tell what the latest call newly explored: all set the first time, all cleared when
    // the same call is repeated and finds nothing new.
    for (int f : d.revealFlags) EXPECT_EQ(f, 1);
    d.Reveal(10, 10);
    for (int f : d.revealFlags) EXPECT_EQ(f, 0);

    d.Reveal(9, 9);  // rock: itself stays unseen
    EXPECT_EQ(d.ExploredGrid[9][9], 0);
    d.Reveal(0, 0);
    d.Reveal(127, 127);
    d.Reveal(-3, 400);  // outside: nothing, no crash
}

TEST_F(WalkTest, OnlyAvailableExamineEventsBlock) {
    // Events pile up on the one cell, so each check covers all those placed so far. Only 703, an
    // examine event with flag 1, turns the answer to blocked.
    world.Place(700, 11, 10, TRIGGER_EXAMINE, 2);
    world.Place(701, 11, 10, TRIGGER_STEP, 1);
    EXPECT_EQ(d.IsBlockedByEvent(11, 10), 0);
    world.Place(702, 11, 10, TRIGGER_EXAMINE, 0);
    EXPECT_EQ(d.IsBlockedByEvent(11, 10), 0);
    world.Place(703, 11, 10, TRIGGER_EXAMINE, 1);
    EXPECT_EQ(d.IsBlockedByEvent(11, 10), 1);
    EXPECT_EQ(d.IsBlockedByEvent(-5, 9999), 0);
}

TEST_F(WalkTest, FirstHeldDirectionCountsAndAStepTakesTwelveFrames) {
    world.Frame(PAD_UP | PAD_RIGHT);
    EXPECT_EQ(d.state, DUNGEON_STEP);
    EXPECT_EQ(d.facing, FACING_UP);
    EXPECT_EQ(d.walkPoseFrames, 2);
    EXPECT_EQ(world.RunWhile(DUNGEON_STEP, 20), 12);
    EXPECT_EQ(d.PosX, 10);
    EXPECT_EQ(d.PosY, 9);
    EXPECT_EQ(d.state, DUNGEON_IDLE);
    EXPECT_EQ(d.idleFrames, 0);
    EXPECT_EQ(world.party->cellsWalked, 1);
    // Two cells from the start, seen only because arriving at (10, 9) reveals its neighbours.
    EXPECT_EQ(d.ExploredGrid[10][8], 1);
}

TEST_F(WalkTest, BlockedDirectionsOnlyTurn) {
    d.PosX = 10;
    d.PosY = 8;  // the top of the cross
    struct Case {
        int pad;
        int facing;
    };
    // Down is left out because it is the one open side of this cell.
    const Case cases[] = {{PAD_UP, FACING_UP}, {PAD_LEFT, FACING_LEFT}, {PAD_RIGHT, FACING_RIGHT}};
    for (const Case& c : cases) {
        world.Frame(c.pad);
        EXPECT_EQ(d.state, DUNGEON_IDLE);
        EXPECT_EQ(d.facing, c.facing);
        EXPECT_EQ(d.PosX, 10);
        EXPECT_EQ(d.PosY, 8);
    }
    // An available examine event in the way blocks as well.
    d.PosY = 10;
    // (11, 10) is plain floor, so nothing but the event can stop this step.
    world.Place(703, 11, 10, TRIGGER_EXAMINE, 1);
    world.Frame(PAD_RIGHT);
    EXPECT_EQ(d.state, DUNGEON_IDLE);
    EXPECT_EQ(d.facing, FACING_RIGHT);
}

TEST_F(WalkTest, SlidingCarriesThePartyToTheEndOfTheLane) {
    d.PosX = 12;
    Step(PAD_RIGHT);  // onto (13, 10), a sliding cell
    EXPECT_EQ(d.PosX, 13);
    EXPECT_EQ(d.state, DUNGEON_SLIDE);
    // Bounds the loop, so a slide that never ends fails the checks below instead of hanging the
    // test.
    int guard = 0;
    while (d.state == DUNGEON_SLIDE && guard++ < 200) world.Frame();
    // (15, 10) still slides onto (16, 10), plain floor, where the slide ends.
    EXPECT_EQ(d.PosX, 16);
    EXPECT_EQ(d.state, DUNGEON_IDLE);
    EXPECT_EQ(world.party->cellsWalked, 1);  // slides are no steps
}

TEST_F(WalkTest, ArrivingStartsStepEventsInSlotOrderButNeverMarkers) {
    world.Place(110, 11, 10, TRIGGER_NONE, 1);
    Step(PAD_RIGHT);
    EXPECT_EQ(world.system->scene, SCENE_DUNGEON);
    EXPECT_EQ(world.events->currentEvent, nullptr);

    Step(PAD_LEFT);
    const int first = world.Place(112, 11, 10, TRIGGER_STEP, 1);
    const int second = world.Place(113, 11, 10, TRIGGER_STEP_GIMMICK, 1);
    // Sits in a later slot than 113, so it would end up as the current event if it were started.
    world.Place(115, 11, 10, TRIGGER_STEP, 2);  // finished: not started
    Step(PAD_RIGHT);
    EXPECT_EQ(world.system->scene, SCENE_EVENT);
    ASSERT_NE(world.events->currentEvent, nullptr);
    // Both available events are started in slot order, and the later one is left as the current
    // event.
    EXPECT_EQ(world.events->currentEvent->number, 113);
    EXPECT_EQ(world.system->placedEventIndex, second);
    EXPECT_LT(first, second);
}

TEST_F(WalkTest, ExamineStartsEveryEventOfTheFacedCell) {
    world.Place(116, 11, 10, TRIGGER_EXAMINE, 1);
    world.Place(117, 11, 10, TRIGGER_STEP, 0);  // locked, still started by examining
    d.facing = FACING_RIGHT;
    world.system->pressed[0] = 1;  // decide
    world.Frame();
    EXPECT_EQ(world.system->scene, SCENE_EVENT);
    ASSERT_NE(world.events->currentEvent, nullptr);
    // 117 comes after 116, so finding it current shows that the locked event was started too.
    EXPECT_EQ(world.events->currentEvent->number, 117);
}

TEST_F(WalkTest, ChallengeGateRefusesAStrongPartyInHardModeOnly) {
    world.party->hardMode = 1;
    world.party->formation[0] = 1;
    // One above the 11 given to the event below, which is enough to be refused.
    world.party->characters[1]->level = 12;
    world.Place(111, 11, 10, TRIGGER_STEP, 1, 7, 11);
    Step(PAD_RIGHT);
    EXPECT_EQ(d.state, DUNGEON_GATE_MESSAGE);
    EXPECT_EQ(world.system->scene, SCENE_DUNGEON);
    world.RunWhile(DUNGEON_GATE_MESSAGE, 12);
    world.system->pressed[0] = 1;
    world.Frame();
    EXPECT_EQ(d.state, DUNGEON_STEP_BACK);
    for (int i = 0; i < 29; ++i) world.Frame();
    EXPECT_EQ(d.PosX, 11);
    world.Frame();
    EXPECT_EQ(d.PosX, 10);  // pushed back at frame 30, facing kept
    EXPECT_EQ(d.facing, FACING_RIGHT);
    // The whole push back lasts 60 frames: 30 up to the change of cell and 30 after it.
    EXPECT_EQ(world.RunWhile(DUNGEON_STEP_BACK, 100), 30);
    EXPECT_EQ(d.state, DUNGEON_IDLE);

    world.party->characters[1]->level = 11;  // equal to the level: the battle starts
    // The refused event was not used up, so stepping on the same cell again can start it.
    Step(PAD_RIGHT);
    EXPECT_EQ(world.system->scene, SCENE_EVENT);
}

TEST_F(WalkTest, MapViewScrollsWithinLimitsAndClosesOnlyWithoutLeft) {
    world.system->pressed[2] = 1;  // extra 1
    world.Frame();
    ASSERT_EQ(d.state, DUNGEON_MAP_VIEW);
    // Enough frames to run into both limits, where the view must stop.
    for (int i = 0; i < 100; ++i) world.Frame(PAD_UP | PAD_RIGHT);
    EXPECT_EQ(d.mapViewY, -200);
    EXPECT_EQ(d.mapViewX, 800);
    world.system->pressed[1] = 1;
    world.Frame(PAD_LEFT);
    EXPECT_EQ(d.state, DUNGEON_MAP_VIEW);
    world.system->pressed[1] = 1;
    world.Frame();
    EXPECT_EQ(d.state, DUNGEON_IDLE);
    EXPECT_EQ(world.system->sceneTimer, 30);
    // Closing puts the view back to (400, -100) from wherever it was scrolled.
    EXPECT_EQ(d.mapViewX, 400);
    EXPECT_EQ(d.mapViewY, -100);
}

TEST_F(WalkTest, DarkFloorRefusesTheMapView) {
    d.TerrainGrid[10][10] = TERRAIN_DARK;
    world.system->pressed[2] = 1;
    world.Frame();
    EXPECT_EQ(d.state, DUNGEON_IDLE);
}

TEST_F(WalkTest, FloorTitleRevealsAndEndsIntoTheEntryCheck) {
    d.state = DUNGEON_FLOOR_TITLE;
    d.Floor = 9;
    world.party->deepestFloor = 3;
    world.system->sceneTimer = 0;
    // Lies under the party, so it can start only through the check made when the title ends, as no
    // step is taken.
    world.Place(121, 10, 10, TRIGGER_STEP, 1);
    world.Frame();
    EXPECT_EQ(d.ExploredGrid[10][10], 1);
    // With the frame already run above, the title lasts 240 frames.
    EXPECT_EQ(world.RunWhile(DUNGEON_FLOOR_TITLE, 400), 239);
    EXPECT_EQ(d.state, DUNGEON_IDLE);
    EXPECT_EQ(world.party->deepestFloor, 9);
    EXPECT_EQ(world.system->scene, SCENE_EVENT);

    // A basement floor leaves the deepest floor alone; decide skips ahead.
    d.state = DUNGEON_FLOOR_TITLE;
    d.Floor = 40;
    world.system->sceneTimer = 0;
    world.Frame();
    world.system->pressed[0] = 1;
    world.Frame();
    // After decide only 30 frames are left instead of the rest of the 240.
    EXPECT_EQ(world.RunWhile(DUNGEON_FLOOR_TITLE, 400), 30);
    EXPECT_EQ(world.party->deepestFloor, 9);
}

TEST_F(WalkTest, RoamingEnemyChasesInsideItsAreaAndMeetsTheParty) {
    // Home is (13, 10) with a range of 3, so the party at x 11 is inside the area.
    d.foes[0] = new CFoe(20, 8001, 1, 13, 10, 3, 1, &d);
    Step(PAD_RIGHT);  // party (11, 10): home distance 2, the enemy steps to (12, 10)
    EXPECT_EQ(d.foes[0]->chasing, 1);
    EXPECT_EQ(d.foes[0]->x, 12);
    EXPECT_EQ(d.state, DUNGEON_IDLE);
    Step(PAD_RIGHT);  // party (12, 10), the enemy steps onto it
    EXPECT_EQ(d.state, DUNGEON_FOE_BATTLE);
    delete d.foes[0];
    // The test owns this enemy; clearing the slot keeps the dungeon from holding a pointer to a
    // deleted object.
    d.foes[0] = nullptr;
}

TEST(FoeStep, TieAxisChoosesTheAxisOfADiagonalStep) {
    auto owner = std::make_unique<CDungeon>();
    CDungeon& d = *owner;
    d.PosX = 5;
    d.PosY = 5;
    struct Case {
        int tie;
        int x, y;
    };
    // From (0, 0) the party at (5, 5) is equally far on both axes, so the tie value decides: 1
    // moves along x, 0 along y, and 7 matches neither, so the enemy stays.
    const Case cases[] = {{1, 1, 0}, {0, 0, 1}, {7, 0, 0}};
    for (const Case& c : cases) {
        CFoe foe(1, 1, 1, 0, 0, 100, c.tie, &d);
        foe.StepChase();
        EXPECT_EQ(foe.x, c.x) << c.tie;
        EXPECT_EQ(foe.y, c.y) << c.tie;
    }
    // Home is x 40 and the party stands 35 cells from it, far beyond the range of 3. Moved to x
    // 10, the enemy takes one step towards home, to 11, and away from the party.
    CFoe far(1, 1, 1, 40, 5, 3, 1, &d);
    far.x = 10;
    far.Update();  // party outside the area: walks home
    EXPECT_EQ(far.chasing, 0);
    EXPECT_EQ(far.x, 11);
}

}  // namespace
