// The encounter counter's rise and roll, with seeded random numbers.
#include <gtest/gtest.h>

#include "dungeon_env.h"
#include "platform/platform.h"

namespace {

class EncounterTest : public ::testing::Test {
protected:
    DungeonWorld world;
    CDungeon& d = *world.dungeon;
    void SetUp() override {
        // Opens five cells in a row with the party on the leftmost, so that a press to the right
        // has somewhere to go.
        world.Carve(10, 10, {"#####"});
        d.PosX = 10;
        d.PosY = 10;
        d.state = DUNGEON_IDLE;
        d.encounterRate = 20;
        d.Floor = 1;
    }
    // The rise RandomInt(n) + 1 would give from the same seed.
    static int ExpectedRise(uint32_t seed, int n) {
        // This reseeds the shared generator and uses a number from it, so callers must seed again
        // before running the code under test.
        SeedRandom(seed);
        return RandomInt(n) + 1;
    }
};

struct RiseCase {
    int floor;
    int mode;
    int x, y;
    int buff8;
    int n;  // encounter rate 20 times the factor
};

// Each n is 20 * r / 100: r = 55 gives 11, r = 250 gives 50, and a buff of 30 leaves r = 70 and
// gives 14. Neighbouring cells such as x = 75 and 76 pin the edges of the boxes.
TEST_F(EncounterTest, WalkingRiseFollowsFloorBoxesAndBuffs) {
    const RiseCase cases[] = {
        {1, DUNGEON_MODE_TREE, 100, 100, 0, 20},
        {8, DUNGEON_MODE_TREE, 75, 79, 0, 20},    // inside the box
        {8, DUNGEON_MODE_TREE, 76, 10, 0, 11},    // outside: r = 55
        {13, DUNGEON_MODE_TREE, 81, 0, 0, 11},
        {8, DUNGEON_MODE_CORRIDOR, 76, 10, 0, 20},  // the box is a tree rule
        {40, DUNGEON_MODE_TREE, 59, 71, 0, 50},     // r = 50 + 200
        {40, DUNGEON_MODE_TREE, 60, 71, 0, 20},
        {1, DUNGEON_MODE_TREE, 0, 0, 30, 14},       // r = 70
    };
    for (const RiseCase& c : cases) {
        d.Floor = c.floor;
        d.mode = c.mode;
        d.PosX = c.x;
        d.PosY = c.y;
        d.floorBuffs[8].value = c.buff8;
        // A start other than 0 shows that the rise is added to the counter and does not replace
        // it.
        d.encounterCounter = 100;
        const int expected = ExpectedRise(42, c.n);
        SeedRandom(42);
        d.EncounterRiseWalk();
        EXPECT_EQ(d.encounterCounter, 100 + expected) << c.floor << " " << c.x << "," << c.y;
    }
}

TEST_F(EncounterTest, SlidingRiseIsAQuarterAndIgnoresModeAndBuff) {
    d.Floor = 8;
    d.mode = DUNGEON_MODE_CORRIDOR;
    d.PosX = 76;
    d.PosY = 10;
    d.floorBuffs[8].value = 50;
    // 20 * 55 / 400 is 2.75 and becomes 2. The corridor mode and the buff of 50 are set to show
    // that, unlike in walking, neither changes this result.
    const int expected = ExpectedRise(7, 20 * 55 / 400);
    SeedRandom(7);
    d.EncounterRiseSlide();
    EXPECT_EQ(d.encounterCounter, expected);
}

TEST_F(EncounterTest, NoRateNoRise) {
    // A rate of 0 must stop the rise altogether, because RandomInt(0) + 1 would still add at least
    // 1.
    d.encounterRate = 0;
    d.EncounterRiseWalk();
    d.EncounterRiseSlide();
    EXPECT_EQ(d.encounterCounter, 0);
}

TEST_F(EncounterTest, StepRaisesTheCounterOnce) {
    SeedRandom(5);
    world.Frame(PAD_RIGHT);
    world.RunWhile(DUNGEON_STEP, 20);
    EXPECT_GE(d.encounterCounter, 1);
    EXPECT_LE(d.encounterCounter, 21);
}

TEST_F(EncounterTest, RollNeedsACounterAbove400AndTimerOne) {
    // The chance comes from the excess over 400, so at exactly 400 no draw can succeed, whatever
    // the seed.
    d.encounterCounter = 400;
    for (int seed = 0; seed < 50; ++seed) {
        SeedRandom(seed);
        world.system->sceneTimer = 0;
        world.Frame();
        ASSERT_EQ(d.state, DUNGEON_IDLE);
    }
    // An excess of 1000 lies above every draw of RandomInt(999), which makes the encounter certain
    // once the timer is right. No seed is needed here.
    d.encounterCounter = 1400;
    world.system->sceneTimer = 1;  // a later idle frame never rolls
    world.Frame();
    EXPECT_EQ(d.state, DUNGEON_IDLE);
    world.system->sceneTimer = 0;
    world.Frame();
    EXPECT_EQ(d.state, DUNGEON_ENCOUNTER);
    EXPECT_EQ(d.encounterCounter, 1400);  // the battle clears it
}

TEST_F(EncounterTest, RollUsesOneDrawAgainstTheExcess) {
    d.encounterCounter = 700;
    SeedRandom(99);
    // 700 leaves an excess of 300, so the draw wins below 300. Seeding twice with 99 lets the test
    // see the same number that the frame will draw.
    const bool expected = RandomInt(999) < 300;
    SeedRandom(99);
    world.system->sceneTimer = 0;
    world.Frame();
    EXPECT_EQ(d.state == DUNGEON_ENCOUNTER, expected);
}

TEST_F(EncounterTest, PreparationFloorNeverRolls) {
    d.mode = DUNGEON_MODE_CORRIDOR_BASE;
    // With this counter and the timer at 1 any other mode would start a battle, so only the mode
    // can be holding it back.
    d.encounterCounter = 5000;
    world.system->sceneTimer = 0;
    world.Frame();
    EXPECT_EQ(d.state, DUNGEON_IDLE);
}

TEST_F(EncounterTest, EncounterMusicByFloor) {
    struct Case {
        int floor, y, mode, music;
    };
    // Floor 20 changes its music between y = 81 and y = 82, while the corridor case gives 204.
    const Case cases[] = {
        {20, 82, DUNGEON_MODE_TREE, 230}, {20, 81, DUNGEON_MODE_TREE, 201},
        {5, 0, DUNGEON_MODE_CORRIDOR, 204}, {12, 0, DUNGEON_MODE_TREE, 200},
        {45, 0, DUNGEON_MODE_TREE, 202},  {30, 0, DUNGEON_MODE_TREE, 203},
        {35, 0, DUNGEON_MODE_TREE, 200},
    };
    for (const Case& c : cases) {
        d.Floor = c.floor;
        d.PosY = c.y;
        d.mode = c.mode;
        EXPECT_EQ(d.EncounterBgm(), c.music) << c.floor;
    }
}

TEST_F(EncounterTest, EncounterHandsOverToTheBattleAfterSixtyFrames) {
    d.state = DUNGEON_ENCOUNTER;
    world.system->sceneTimer = 0;
    // The first 59 frames stay in the dungeon with the encounter music already chosen; the scene
    // changes on the 60th.
    for (int i = 0; i < 59; ++i) world.Frame();
    EXPECT_EQ(world.system->scene, SCENE_DUNGEON);
    EXPECT_EQ(world.system->bgmNumber, 200);
    world.Frame();
    EXPECT_EQ(world.system->scene, SCENE_BATTLE);
}

}  // namespace
