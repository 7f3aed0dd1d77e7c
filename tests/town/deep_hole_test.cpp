// The deep hole: its two rows and the entry into the endless corridor.
#include "town_fixture.h"

namespace town_test {
namespace {

// Plays the deep hole's two choices through key presses and frames: leaving for the square, and
// departing into the corridor dungeon. SetUp puts the town straight into the choice on row 0 with
// the timer at zero, which both tests rely on.
class DeepHoleTest : public TownTest {
protected:
    void SetUp() override {
        TownTest::SetUp();
        events->flags[4725] = 2;
        town->facility = TOWN_DEEP_HOLE;
        town->deepHoleState = DEEP_HOLE_CHOOSE;
        town->deepHoleCursor = 0;
        sys->sceneTimer = 0;
    }
};

TEST_F(DeepHoleTest, RowsToggleAndReturnLeavesWithoutMusic) {
    // Two rows, so up from row 0 wraps to row 1.
    Frame(KEY_UP);
    EXPECT_EQ(town->deepHoleCursor, 1);
    Frame(KEY_UP);
    EXPECT_EQ(town->deepHoleCursor, 0);
    Frame(KEY_DOWN);
    EXPECT_EQ(town->deepHoleCursor, 1);
    // Sets a known track first, so a track started on leaving would show in bgmNumber.
    sys->PlayBgm(0);
    Frame(KEY_DECIDE);
    EXPECT_EQ(town->deepHoleState, DEEP_HOLE_LEAVE);
    RunUntilTimer(30);
    EXPECT_EQ(town->facility, TOWN_SQUARE);
    EXPECT_EQ(town->deepHoleCursor, 0);
    EXPECT_EQ(sys->bgmNumber, 0);
    for (int handle : town->deepHolePictures) EXPECT_EQ(handle, -1);
}

TEST_F(DeepHoleTest, EntryGoesOneDepthBelowTheDeepestReached) {
    party->deepestCorridorLayer = 0;
    CDungeon& d = *g.dungeon;
    d.foeDefeated[5] = 3;
    // Leftovers of an earlier run: the experience and floor buffs must be cleared by the entry,
    // while the defeat record set above must survive.
    d.runExp = 10;
    d.floorBuffs[0] = {2, 5};
    const int entries = party->dungeonEntries;
    // Twelve different values, so a slot copied to the wrong place shows.
    for (int s = 0; s < 12; ++s) party->formation[s] = 12 - s;
    Frame(KEY_DECIDE);
    ASSERT_EQ(town->deepHoleState, DEEP_HOLE_DEPART);
    RunUntilTimer(120);
    EXPECT_EQ(sys->scene, SCENE_DUNGEON);
    EXPECT_EQ(d.mode, DUNGEON_MODE_CORRIDOR);
    EXPECT_EQ(d.state, DUNGEON_FLOOR_TITLE);
    EXPECT_EQ(d.Floor, 1);
    EXPECT_EQ(d.EnemyLv, 203);
    EXPECT_EQ(d.runExp, 0);
    EXPECT_EQ(d.floorBuffs[0].floorsLeft, 0);
    EXPECT_EQ(d.foeDefeated[5], 3);
    EXPECT_EQ(party->dungeonEntries, entries);
    for (int s = 0; s < 12; ++s) EXPECT_EQ(party->entryFormation[s], 12 - s);
    EXPECT_EQ(sys->bgmNumber, 130);
    EXPECT_EQ(town->facility, TOWN_SQUARE);
    EXPECT_EQ(town->deepHoleState, DEEP_HOLE_ENTER);
}

}  // namespace
}  // namespace town_test
