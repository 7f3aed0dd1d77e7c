// Floor set-up values, music and temperature; the states after a battle,
// the camp menu and the return to the town.
#include <gtest/gtest.h>

#include "app/save_paths.h"
#include "dungeon_env.h"
#include "tables/character.h"

namespace {

// Checks what setting up a floor leaves in the dungeon object, and how the states after a battle,
// in the camp menu and on the way home hand over to each other. The fixture points the floor data
// and the saves at temporary directories and holds one small map, for floor 5. Tests either set a
// floor up through Enter and read the fields, or put the dungeon in a state and run frames until
// it leaves it. The derived fixture adds a party of four and starts just after a battle. Both
// roots outlive a test, so the teardown resets them.
class SetupTest : public ::testing::Test {
protected:
    TempDir data;
    TempDir saves;
    DungeonWorld world;
    // Bound through world, so it has to be declared after it: members are initialised in
    // declaration order.
    CDungeon& d = *world.dungeon;
    void SetUp() override {
        CDungeon::floorDataRoot = data.Str();
        SetSaveRoot(saves.Str());
        WriteBytes(data.path() / "data/TD05.txt", FloorText({"###"}));
    }
    void TearDown() override {
        CDungeon::floorDataRoot.clear();
        SetSaveRoot("");
    }
    void Enter(int floor) {
        // Set before the set-up because code such as UpdateTemperature and PlayFloorBgm goes by
        // this field, not by an argument.
        d.Floor = floor;
        d.SetupFloor(floor);
    }
};

TEST_F(SetupTest, TableValuesOfAFloor) {
    struct Case {
        int floor, rate, r, g, b;
    };
    const Case cases[] = {{1, 24, 120, 216, 102}, {8, 28, 20, 200, 60}, {30, 15, 80, 172, 255},
                          {40, 12, 90, 90, 90},   {50, 20, 160, 40, 240}};
    for (const Case& c : cases) {
        // A non-zero start in every round, so the zero expected below can only come from the
        // set-up.
        d.encounterCounter = 999;
        Enter(c.floor);
        EXPECT_EQ(d.encounterRate, c.rate) << c.floor;
        EXPECT_EQ(d.encounterCounter, 0) << c.floor;
        EXPECT_EQ(d.tint[0], c.r) << c.floor;
        EXPECT_EQ(d.tint[1], c.g) << c.floor;
        EXPECT_EQ(d.tint[2], c.b) << c.floor;
    }
}

// Floor 35 has no values of its own: the rate drops to 0 instead of staying at floor 3's, while
// the green part of the tint is still floor 3's 200.
TEST_F(SetupTest, UnknownFloorHasNoRateAndKeepsTheTint) {
    Enter(3);
    Enter(35);
    EXPECT_EQ(d.encounterRate, 0);
    EXPECT_EQ(d.tint[1], 200);
    for (CFoe* foe : d.foes) EXPECT_EQ(foe, nullptr);
}

TEST_F(SetupTest, ReadsTheFloorFilesAndClearsTheOldTerrain) {
    // Lies far outside the three-cell map of floor 5, so only a clearing of the whole grid, not
    // the reading of the file, can reset it.
    d.TerrainGrid[100][100] = 1;
    Enter(5);
    // The grid is indexed column first: this is the third '#' of the file's first row.
    EXPECT_EQ(d.TerrainGrid[2][0], 1);
    EXPECT_EQ(d.TerrainGrid[100][100], 0);
}

TEST_F(SetupTest, RoamingEnemiesFollowTheirDefeatBytes) {
    // A non-zero byte keeps slot 0 empty, yet the floor's other enemy still sits in slot 1: slots
    // are fixed and do not close up.
    d.foeDefeated[50] = 4;
    Enter(5);
    EXPECT_EQ(d.foes[0], nullptr);
    ASSERT_NE(d.foes[1], nullptr);
    EXPECT_EQ(d.foes[1]->kind, 60);
    EXPECT_EQ(d.foes[1]->enemyId, 8060);
    EXPECT_EQ(d.foes[1]->x, 60);
    EXPECT_EQ(d.foes[1]->homeY, 67);
    EXPECT_EQ(d.foes[1]->sightRange, 8);

    d.foeDefeated[50] = 0;
    Enter(8);
    EXPECT_EQ(d.foes[1], nullptr);  // the old floor's enemies are gone
    ASSERT_NE(d.foes[0], nullptr);
    EXPECT_EQ(d.foes[0]->enemyId, 8090);
    EXPECT_EQ(d.foes[0]->tieAxis, 0);
}

TEST_F(SetupTest, Floor6EnemyNeedsTheAchievementAndAnUnfinishedEvent) {
    d.foeDefeated[61] = 13;  // not consulted
    Enter(6);
    EXPECT_EQ(d.foes[0], nullptr);
    // Enemies are placed during set-up only, so each change of a condition is followed by another
    // Enter. State 2 of the achievement brings the enemy in, and value 2 of flag 619 takes it out
    // again.
    world.party->achievementState[31] = 2;
    Enter(6);
    ASSERT_NE(d.foes[0], nullptr);
    EXPECT_EQ(d.foes[0]->kind, 61);
    world.events->flags[619] = 2;
    Enter(6);
    EXPECT_EQ(d.foes[0], nullptr);
}

TEST_F(SetupTest, TemperatureOfTheHeatFloors) {
    Enter(13);
    EXPECT_EQ(d.temperature, 500);
    // Twelve flags at 2 raise the reading by 600 tenths of a degree, 50 for each: 500 + 12 * 50 =
    // 1100.
    for (int f = 1318; f <= 1329; ++f) world.events->flags[f] = 2;
    Enter(13);
    EXPECT_EQ(d.temperature, 1100);
    // Floor 14 counts its own four flags, here at 1, for 10 each: 500 + 4 * 10 = 540. Floor 13's
    // flags are still set and add nothing.
    for (int f = 1425; f <= 1428; ++f) world.events->flags[f] = 1;
    Enter(14);
    EXPECT_EQ(d.temperature, 540);
    Enter(15);
    EXPECT_EQ(d.temperature, 500);  // the set-up of every floor recomputes it: 50.0 off the heat floors
    Enter(14);
    EXPECT_EQ(d.temperature, 540);
    d.Floor = 15;
    d.UpdateTemperature();
    EXPECT_EQ(d.temperature, 500);
}

TEST_F(SetupTest, FloorMusic) {
    struct Case {
        int floor, mode, music;
    };
    // In mode 0 the number depends on the floor, and floor 31 gets the same 100 as floor 1. In
    // modes 1 and 2 it is 130 for both floors tried.
    const Case cases[] = {{1, 0, 100},  {6, 0, 101},  {9, 0, 102},  {12, 0, 103}, {15, 0, 104},
                          {18, 0, 105}, {21, 0, 106}, {24, 0, 110}, {26, 0, 111}, {29, 0, 112},
                          {30, 0, 113}, {43, 0, 122}, {46, 0, 121}, {50, 0, 120}, {31, 0, 100},
                          {7, 1, 130},  {99, 2, 130}};
    for (const Case& c : cases) {
        d.Floor = c.floor;
        d.mode = c.mode;
        d.PlayFloorBgm();
        EXPECT_EQ(world.system->bgmNumber, c.music) << c.floor;
    }
}

class AftermathTest : public SetupTest {
protected:
    void SetUp() override {
        SetupTest::SetUp();
        // Formation slots count from 0 but hold member numbers from 1, with 0 for an empty slot;
        // slot 1 therefore holds member 2.
        for (int i = 0; i < 4; ++i) world.party->formation[i] = i + 1;
        for (int i = 0; i < 12; ++i) world.party->entryFormation[i] = i < 4 ? i + 1 : 0;
        for (int i = 1; i <= 4; ++i) {
            CCharacter* c = world.party->characters[i];
            c->statEffective[STAT_MAX_HP] = 100;
            c->statEffective[STAT_MAX_MP] = 50;
            c->statEffective[STAT_MAX_TP] = 9;
            // Well below the maxima, so a restore shows, while tp stays above 0 so that nobody
            // leaves unless a test lowers it.
            c->hp = 3;
            c->mp = 3;
            c->tp = 5;
        }
        // With 2 here the aftermath runs on without an event; the value 1 starts event 130
        // instead.
        world.events->flags[130] = 2;
        d.state = DUNGEON_AFTER_BATTLE;
        world.system->sceneTimer = 0;
    }
};

TEST_F(AftermathTest, MembersWithoutTpLeaveOneNoticeAtATime) {
    world.party->characters[2]->tp = 0;
    // A negative value counts as having none left, just like 0.
    world.party->characters[3]->tp = -4;
    EXPECT_EQ(world.RunWhile(DUNGEON_AFTER_BATTLE, 100), 60);
    EXPECT_EQ(d.state, DUNGEON_TP_LEAVE);
    for (int notice = 0; notice < 2; ++notice) {
        for (int i = 0; i < 25 && d.leavePhase != 2; ++i) world.Frame();
        ASSERT_EQ(d.leavePhase, 2);
        // The notices go in slot order: slot 1 (member 2) first, then slot 2 (member 3).
        EXPECT_EQ(d.leaveSlot, notice + 1);
        for (int i = 0; i < 10; ++i) world.Frame();
        world.system->pressed[0] = 1;
        world.Frame();
    }
    EXPECT_EQ(world.party->formation[1], 0);
    EXPECT_EQ(world.party->formation[2], 0);
    EXPECT_EQ(world.RunWhile(DUNGEON_TP_LEAVE, 100), 21);
    EXPECT_EQ(d.state, DUNGEON_IDLE);  // members 1 and 4 remain in front
}

TEST_F(AftermathTest, EmptyFrontRowGoesHomeAndTheReturnRestoresEverything) {
    for (int i = 1; i <= 4; ++i) world.party->characters[i]->tp = 0;
    d.runExp = 500;
    d.runVictories = 3;
    d.Floor = 7;
    d.ExploredGrid[4][4] = 1;
    // One record lies above this run's value and one below, to show that each is kept on its own:
    // 900 stays against 500, and 1 gives way to 3.
    world.party->bestTripExp = 900;
    world.party->bestTripVictories = 1;
    world.Place(960, 1, 1, TRIGGER_STEP, 1);
    for (int i = 0; i < 400 && d.state != DUNGEON_RETURN_NOTICE; ++i) {
        world.system->pressed[0] = 1;
        world.Frame();
    }
    ASSERT_EQ(d.state, DUNGEON_RETURN_NOTICE);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(world.party->formation[i], 0);
    for (int i = 0; i < 39; ++i) {
        world.system->pressed[0] = 1;
        world.Frame();
    }
    EXPECT_EQ(d.returnPhase, 0);  // the notice waits 40 frames
    world.system->pressed[0] = 1;
    world.Frame();
    EXPECT_EQ(d.returnPhase, 1);
    EXPECT_EQ(world.RunWhile(DUNGEON_RETURN_NOTICE, 200), 120);
    EXPECT_EQ(world.system->scene, SCENE_TOWN);
    EXPECT_EQ(d.state, DUNGEON_FLOOR_TITLE);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(world.party->formation[i], i + 1);
        EXPECT_EQ(world.party->characters[i + 1]->hp, 100);
        EXPECT_EQ(world.party->characters[i + 1]->tp, 9);
    }
    EXPECT_EQ(world.party->bestTripExp, 900);
    EXPECT_EQ(world.party->bestTripVictories, 3);
    EXPECT_EQ(d.runVictories, 0);
    EXPECT_EQ(d.runExp, 500);  // cleared by the town at the next entry
    for (CEvent* e : world.events->placedEvents) EXPECT_EQ(e, nullptr);
    // The explored grid was written out under floor 7 on the way home. A row takes 130 bytes in
    // the file, so cell (4, 4) is at 4 * 130 + 4 = 524.
    EXPECT_EQ(ReadBytes(WorkingMapPath(7))[130 * 4 + 4], '#');
}

TEST_F(AftermathTest, FirstAftermathStartsTheFollowUpEvent) {
    world.events->flags[130] = 1;
    world.RunWhile(DUNGEON_AFTER_BATTLE, 100);
    EXPECT_EQ(world.system->scene, SCENE_EVENT);
    ASSERT_NE(world.events->currentEvent, nullptr);
    EXPECT_EQ(world.events->currentEvent->number, 130);
    EXPECT_EQ(world.system->placedEventIndex, 0);
}

TEST_F(AftermathTest, CorridorRemnantsBecomeStock) {
    d.mode = DUNGEON_MODE_CORRIDOR;
    d.remnants = 300;
    d.runCount = 40;
    world.party->exchangeTokens = 0;
    world.events->flags[4021] = 2;
    d.FinishRun();
    // A quarter of the 300 remnants. The stock is not reset before the second call, so 75 again
    // means that call added nothing with the flag at 1.
    EXPECT_EQ(world.party->exchangeTokens, 75);
    world.events->flags[4021] = 1;
    d.FinishRun();
    EXPECT_EQ(world.party->exchangeTokens, 75);
}

TEST_F(AftermathTest, CampMenuOpensAndComesBackWithoutARoll) {
    d.state = DUNGEON_IDLE;
    world.system->sceneTimer = 5;
    world.system->pressed[1] = 1;
    world.Frame();
    EXPECT_EQ(d.state, DUNGEON_MENU);
    EXPECT_EQ(world.menu->openedInDungeon, 1);
    EXPECT_EQ(world.RunWhile(DUNGEON_MENU, 100), 30);
    EXPECT_EQ(world.system->scene, SCENE_MENU);
    // The state for coming back is set before the menu scene takes over, so switching the scene
    // back is all it takes to resume.
    EXPECT_EQ(d.state, DUNGEON_MENU_BACK);
    world.system->scene = SCENE_DUNGEON;
    // High enough that an encounter roll on the way back would be likely to show as a state other
    // than idle.
    d.encounterCounter = 5000;
    EXPECT_EQ(world.RunWhile(DUNGEON_MENU_BACK, 100), 30);
    EXPECT_EQ(world.system->sceneTimer, 2);
    world.Frame();
    EXPECT_EQ(d.state, DUNGEON_IDLE);
}

}  // namespace
