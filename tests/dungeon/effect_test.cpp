// The particle pool of the dungeon effect.
#include <gtest/gtest.h>

#include "dungeon_env.h"
#include "platform/platform.h"

namespace {

class EffectTest : public ::testing::Test {
protected:
    DungeonWorld world;
    CDungeon& d = *world.dungeon;
    // An age of 0 marks a free slot, so this counts the live particles from first to last, both
    // included.
    int Live(int first, int last) const {
        int n = 0;
        for (int i = first; i <= last; ++i) n += d.particles[i].age != 0;
        return n;
    }
};

TEST_F(EffectTest, GroupsSpawnOnlyIntoTheirOwnRanges) {
    struct Case {
        int floor, mode, first, last;
    };
    const Case cases[] = {{2, DUNGEON_MODE_TREE, 0, 199},   {5, DUNGEON_MODE_TREE, 0, 249},
                          {14, DUNGEON_MODE_TREE, 0, 199},  {30, DUNGEON_MODE_TREE, 100, 399},
                          {45, DUNGEON_MODE_TREE, 0, 99},   {101, DUNGEON_MODE_CORRIDOR, 0, 99}};
    for (const Case& c : cases) {
        // Empties the pool first, since particles left by the previous case could lie outside this
        // case's range.
        for (Particle& p : d.particles) p = Particle{};
        d.Floor = c.floor;
        d.mode = c.mode;
        d.state = DUNGEON_IDLE;
        SeedRandom(11);
        int seen = 0;
        for (int frame = 0; frame < 300; ++frame) {
            d.DrawDungeonEffect(frame);
            seen += Live(c.first, c.last);
            // The difference is the number of live particles outside the range, checked after
            // every frame so that a short-lived stray is caught too.
            ASSERT_EQ(Live(0, 999) - Live(c.first, c.last), 0) << c.floor;
        }
        // Proves that something did spawn; an effect that draws nothing would pass the check
        // above.
        EXPECT_GT(seen, 0) << c.floor;
    }
}

TEST_F(EffectTest, FloorsWithoutParticles) {
    struct Case {
        int floor, mode;
    };
    const Case cases[] = {{20, DUNGEON_MODE_TREE}, {100, DUNGEON_MODE_CORRIDOR},
                          {5, DUNGEON_MODE_CORRIDOR_BASE}, {8, DUNGEON_MODE_TREE}};
    for (const Case& c : cases) {
        d.Floor = c.floor;
        d.mode = c.mode;
        for (int frame = 0; frame < 200; ++frame) d.DrawDungeonEffect(frame);
        EXPECT_EQ(Live(0, 999), 0) << c.floor;
    }
}

// With the option off, one call in the step state moves the particle from (10000, 10000) to (9600,
// 9800) when facing right, yet its age stays 7. The same call in the slide state leaves it in
// place.
TEST_F(EffectTest, OptionOffFreezesParticlesButTheStepShiftMovesThem) {
    d.Floor = 2;
    world.system->dungeonEffectOff = 1;
    d.particles[5].age = 7;
    d.particles[5].x = 10000;
    d.particles[5].y = 10000;
    d.particles[5].alpha = 1000;
    d.state = DUNGEON_STEP;
    d.facing = FACING_RIGHT;
    d.DrawDungeonEffect(0);
    EXPECT_EQ(d.particles[5].age, 7);
    EXPECT_EQ(d.particles[5].x, 9600);
    EXPECT_EQ(d.particles[5].y, 9800);
    d.state = DUNGEON_SLIDE;
    d.DrawDungeonEffect(0);
    EXPECT_EQ(d.particles[5].x, 9600);
    EXPECT_EQ(Live(0, 999), 1);
}

TEST_F(EffectTest, TopFloorsCountFramesAndSetupClearsThePool) {
    d.Floor = 29;
    for (int i = 0; i < 5; ++i) d.DrawDungeonEffect(i);
    EXPECT_EQ(d.effectCounter, 5);
    // Floor 28 neither raises nor clears the counter, so the 5 from floor 29 remains until
    // SetupFloor zeroes it together with the pool.
    d.Floor = 28;
    d.DrawDungeonEffect(0);
    EXPECT_EQ(d.effectCounter, 5);
    d.particles[300].age = 3;
    d.Floor = 35;
    d.SetupFloor(35);
    EXPECT_EQ(d.effectCounter, 0);
    EXPECT_EQ(Live(0, 999), 0);
}

}  // namespace
