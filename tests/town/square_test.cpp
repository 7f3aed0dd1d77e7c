// The square: entry, the facility list by keys, the way to the camp menu,
// the facilities it opens and the reward queue.
#include "tables/character.h"
#include "town_fixture.h"

namespace town_test {
namespace {

class SquareTest : public TownTest {
protected:
    // From a fresh entry to the list.
    void EnterList() {
        // RunUntilTimer turns its target into a frame count by subtracting the current timer, so
        // the timer has to be 0 here for exactly 20 frames to run. The timer reads 0 afterwards
        // because the 20th frame, the one that switches to the list, resets it. A failed ASSERT
        // leaves just this helper, and the calling test goes on.
        sys->sceneTimer = 0;
        town->squareState = SQUARE_ENTER;
        RunUntilTimer(20);
        ASSERT_EQ(town->squareState, SQUARE_CHOOSE);
        ASSERT_EQ(sys->sceneTimer, 0);
    }
};

TEST_F(SquareTest, EntryRestoresTheRosterAndReachesTheList) {
    // A value below the maximum makes the restored hit points visible.
    party->characters[0]->hp = 1;
    EnterList();
    EXPECT_EQ(party->characters[0]->hp, party->characters[0]->statEffective[STAT_MAX_HP]);
    EXPECT_EQ(sys->bgmNumber, 10);
}

TEST_F(SquareTest, CursorWrapsOverSevenRowsOrEightWithTheDeepHole) {
    EnterList();
    Frame(KEY_UP);
    EXPECT_EQ(town->squareCursor, 6);
    EXPECT_EQ(town->descriptionTimer, 0);
    Frame(KEY_DOWN);
    EXPECT_EQ(town->squareCursor, 0);
    // With this flag at 2 the list has an eighth row, so going up from row 0 lands on 7 instead of
    // 6.
    events->flags[4725] = 2;
    Frame(KEY_UP);
    EXPECT_EQ(town->squareCursor, 7);
    Frame(KEY_DOWN);
    EXPECT_EQ(town->squareCursor, 0);
    Frame();
    EXPECT_EQ(town->descriptionTimer, 1);
}

TEST_F(SquareTest, CancelOpensTheCampMenuAfterTheFade) {
    EnterList();
    // Set beforehand so that the 0 expected below proves that cancelling clears it.
    g.menu->openedInDungeon = 1;
    Frame(KEY_CANCEL);
    EXPECT_EQ(town->squareState, SQUARE_LEAVE);
    EXPECT_EQ(town->squareTarget, SQUARE_TARGET_MENU);
    EXPECT_EQ(g.menu->openedInDungeon, 0);
    RunUntilTimer(29);
    EXPECT_EQ(sys->scene, SCENE_TOWN);
    Frame();
    EXPECT_EQ(sys->scene, SCENE_MENU);
    EXPECT_EQ(town->squareState, SQUARE_ENTER);
    EXPECT_EQ(town->descriptionTimer, 100);
    EXPECT_EQ(town->facility, TOWN_SQUARE);
}

TEST_F(SquareTest, ReturnFromTheMenuAtTimerTwoSkipsTheEntryWork) {
    party->characters[0]->hp = 1;
    // The next frame raises the timer to 3, so work tied to the first two timer values is passed
    // over and hp stays 1. 18 frames run up to timer 20.
    sys->sceneTimer = 2;
    town->squareState = SQUARE_ENTER;
    RunUntilTimer(20);
    EXPECT_EQ(town->squareState, SQUARE_CHOOSE);
    EXPECT_EQ(party->characters[0]->hp, 1);
}

struct OpenCase {
    int row;
    int facility;
    int music;  // music number after the opening; -1 unchanged
};

TEST_F(SquareTest, DecideOpensTheChosenFacility) {
    const OpenCase cases[] = {
        {0, TOWN_LEVEL_HALL, 10},
        {1, TOWN_LIBRARY, 10},
        {2, TOWN_PARTY_OFFICE, 10},
        {3, TOWN_SHOP, 10},
        {4, TOWN_ARCHIVE, 10},
        {5, TOWN_DUNGEON_GATE, 0},
        {6, TOWN_SAVE_HOUSE, 10},
    };
    for (const OpenCase& c : cases) {
        // The previous round left another facility open, so the square has to be put back before
        // EnterList can drive it.
        town->facility = TOWN_SQUARE;
        EnterList();
        town->squareCursor = c.row;
        Frame(KEY_DECIDE);
        EXPECT_EQ(town->squareState, SQUARE_LEAVE);
        // Targets count from 1 in row order: row 5, the dungeon gate, gives target 6.
        EXPECT_EQ(town->squareTarget, c.row + 1);
        RunUntilTimer(30);
        EXPECT_EQ(town->facility, c.facility);
        EXPECT_EQ(sys->sceneTimer, 0);
        EXPECT_EQ(town->squareState, SQUARE_ENTER);
        EXPECT_EQ(town->facilityFrames, 0);
        EXPECT_EQ(sys->bgmNumber, c.music);
        EXPECT_EQ(sys->scene, SCENE_TOWN);
    }
}

TEST_F(SquareTest, RewardQueuePaysItemsAndMoneyWithinTheCap) {
    // The town object is shared by the tests, so rewards left by an earlier one are cleared first.
    for (int& v : town->rewardSlots) v = 0;
    CEquipList::ownedCount[12] = 250;
    CEquipList::everObtained[12] = 0;
    // Adding 5000 to this would give 1000000000000004000, so the payment has to stop at the cap.
    party->money = 999999999999999000LL;
    town->QueueReward(12);
    // One int carries both kinds of reward: 12 is an equipment number, while an amount of money is
    // added to REWARD_MONEY_BASE.
    town->QueueReward(REWARD_MONEY_BASE + 5000);
    EXPECT_EQ(town->rewardSlots[0], 12);
    EXPECT_EQ(town->rewardSlots[1], REWARD_MONEY_BASE + 5000);
    town->PayRewards();
    EXPECT_EQ(CEquipList::ownedCount[12], 251);
    EXPECT_EQ(CEquipList::everObtained[12], 1);
    EXPECT_EQ(party->money, TOWN_MONEY_CAP);
    EXPECT_EQ(town->rewardSlots[0], 0);
    EXPECT_EQ(town->rewardSlots[1], 0);

    for (int k = 0; k < 201; ++k) town->QueueReward(REWARD_MONEY_BASE + 1);
    party->money = 0;
    town->PayRewards();
    EXPECT_EQ(party->money, 200);  // the 201st reward was dropped
}

TEST_F(SquareTest, RewardPageWaitsTenFramesForAKey) {
    for (int& v : town->rewardSlots) v = 0;
    town->QueueReward(REWARD_MONEY_BASE + 500);
    party->money = 0;
    town->squareState = SQUARE_REWARDS;
    sys->sceneTimer = 0;
    // This press comes at timer 1 and is ignored. Idle frames then lead to timer 9, and the cancel
    // key on frame 10 is accepted.
    Frame(KEY_DECIDE);
    EXPECT_EQ(town->squareState, SQUARE_REWARDS);
    RunUntilTimer(9);
    Frame(KEY_CANCEL);
    EXPECT_EQ(town->squareState, SQUARE_GRANT);
    RunUntilTimer(20);
    EXPECT_EQ(party->money, 500);
    EXPECT_EQ(town->squareState, SQUARE_CHOOSE);
}

}  // namespace
}  // namespace town_test
