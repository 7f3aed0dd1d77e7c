// The main achievement list: unlocking with the grid neighbours, the check
// protocol with its rewards, the conditions, and the square's announcement.
#include <functional>
#include <vector>

#include "tables/character.h"
#include "town_fixture.h"

namespace town_test {
namespace {

// Fixture on top of the shared town one. Reset brings the achievement list back to a new game, and
// the tests then change single counters and call UnlockAchievement or CheckAchievements, or run
// frames of the square, reading the outcome from the party's states and badges and the town's
// reward slots.
class AchievementTest : public TownTest {
protected:
    void SetUp() override {
        TownTest::SetUp();
        Reset();
    }
    // Runs before each test and again before each condition case. It leaves victories, money,
    // levels, subclasses and event flags alone, so a case that changes those must put them back
    // itself or the closing assertion fails.
    void Reset() {
        for (int& a : party->achievementState) a = 0;
        for (int& a : party->achievementNew) a = 0;
        for (int& v : town->rewardSlots) v = 0;
        for (int n = 0; n < ITEM_ID_COUNT; ++n) {
            CEquipList::ownedCount[n] = 0;
            CEquipList::everObtained[n] = 0;
        }
        for (int& j : party->joined) j = 0;
        party->joined[99] = 1;
        ASSERT_EQ(town->CheckAchievements(0), 0) << "a new game has nothing pending";
    }
    // Initialised when the fixture is constructed, before SetUp, so party must be valid by then.
    // It points into the live array, so every read sees the current state.
    int* state = party->achievementState;
};

TEST_F(AchievementTest, UnlockingOpensOnlyTheGridNeighbours) {
    struct Case {
        int id;
        std::vector<int> opened;
        std::vector<int> untouched;
    };
    // The ids form rows of 13, so the neighbours are id - 13, id + 13, id - 1 and id + 1 within
    // the grid. 12 ends the first row and 13 starts the second: consecutive numbers, yet neither
    // opens the other. 91 = 7 * 13 starts the last row, so nothing lies below it.
    const Case cases[] = {
        {12, {25, 11}, {13}},
        {13, {0, 26, 14}, {12}},
        {91, {78, 92}, {}},
        {0, {13, 1}, {}},
    };
    for (const Case& c : cases) {
        // Neighbours opened by one case would be counted in the next: 25 and 11 from the first
        // would add to the three that 13 opens.
        for (int& a : party->achievementState) a = 0;
        town->UnlockAchievement(c.id);
        EXPECT_EQ(state[c.id], ACHIEVEMENT_DONE) << c.id;
        EXPECT_EQ(party->achievementNew[c.id], 1) << c.id;
        EXPECT_EQ(town->justUnlocked[c.id], 1) << c.id;
        // Counting over the whole list catches an opened id that neither of the case's lists
        // names.
        int open = 0;
        for (int id = 0; id < 104; ++id)
            if (state[id] == ACHIEVEMENT_OPEN) ++open;
        EXPECT_EQ(open, static_cast<int>(c.opened.size())) << c.id;
        for (int id : c.opened) EXPECT_EQ(state[id], ACHIEVEMENT_OPEN) << c.id << " opens " << id;
        for (int id : c.untouched) EXPECT_EQ(state[id], ACHIEVEMENT_HIDDEN) << c.id << " keeps " << id;
    }
}

// 2 has 1 and 3 beside it. The achieved one must not fall back to open, and a neighbour that is
// merely opened gets no badge, since the badge marks an unlock.
TEST_F(AchievementTest, UnlockingNextToAnAchievedIdKeepsItAchievedWithoutBadge) {
    state[1] = ACHIEVEMENT_DONE;
    town->UnlockAchievement(2);
    EXPECT_EQ(state[1], ACHIEVEMENT_DONE);
    EXPECT_EQ(party->achievementNew[1], 0);
    EXPECT_EQ(party->achievementNew[3], 0);
}

TEST_F(AchievementTest, TestOnlyModeChangesNothingAndModeOneQueuesInIdOrder) {
    party->victories = 3000;
    // Mode 0 reports that something is pending but leaves the states and reward slots as they
    // were, so the mode 1 call below still finds all four to unlock.
    EXPECT_EQ(town->CheckAchievements(0), 1);
    EXPECT_EQ(state[0], ACHIEVEMENT_HIDDEN);
    EXPECT_EQ(town->rewardSlots[0], 0);
    EXPECT_EQ(town->CheckAchievements(1), 1);
    for (int id = 0; id <= 3; ++id) EXPECT_EQ(state[id], ACHIEVEMENT_DONE);
    // One reward per unlocked id, in the order 0, 1, 2, 3. The same item twice takes two slots
    // instead of being merged, and 0 marks a free slot.
    EXPECT_EQ(town->rewardSlots[0], 13);
    EXPECT_EQ(town->rewardSlots[1], 801);
    EXPECT_EQ(town->rewardSlots[2], 801);
    EXPECT_EQ(town->rewardSlots[3], 808);
    EXPECT_EQ(town->rewardSlots[4], 0);
    EXPECT_EQ(town->CheckAchievements(0), 0);
}

TEST_F(AchievementTest, ConditionsMeetTheirThresholdsAtEquality) {
    struct Case {
        const char* name;
        std::function<void()> below;
        std::function<void()> at;
        std::vector<int> ids;
    };
    // What below sets stays in place when at runs, so at may add only the missing piece: for sake,
    // items 28 and 29 are already there and 30 completes the set.
    const Case cases[] = {
        {"battles", [&] { party->victories = 49; }, [&] { party->victories = 50; }, {0}},
        {"money", [&] { party->money = 9999; }, [&] { party->money = 1000000; }, {18, 19, 20}},
        {"pieces of one item",
         [&] { CEquipList::ownedCount[100] = 20; },
         [&] { CEquipList::ownedCount[599] = 20; }, {16}},
        {"awakening",
         [&] { CEquipList::ownedCount[802] = 1; for (int r = 1; r <= 10; ++r) party->characters[r]->subclass = 101; },
         [&] { CEquipList::ownedCount[802] = 2; }, {29}},
        {"item 0 for 12",
         [&] {},
         [&] { for (int id = 0; id < 10; ++id) CEquipList::everObtained[id] = 1; }, {12}},
        {"level of record 56 does not count",
         [&] { party->joined[56] = 1; party->characters[56]->level = 10; },
         [&] { party->joined[55] = 1; party->characters[55]->level = 10; }, {47}},
        {"sake", [&] { CEquipList::everObtained[28] = 1; CEquipList::everObtained[29] = 1; },
         [&] { CEquipList::everObtained[30] = 1; }, {50}},
        {"secret flags", [&] { events->flags[2014] = 1; }, [&] { events->flags[2014] = 2; }, {93}},
    };
    for (const Case& c : cases) {
        Reset();
        c.below();
        EXPECT_EQ(town->CheckAchievements(0), 0) << c.name;
        c.at();
        // The result is 1 however many unlock: the money case passes three thresholds in one check
        // and still returns 1.
        EXPECT_EQ(town->CheckAchievements(1), 1) << c.name;
        int done = 0;
        for (int id = 0; id < 104; ++id)
            if (state[id] == ACHIEVEMENT_DONE) ++done;
        EXPECT_EQ(done, static_cast<int>(c.ids.size())) << c.name;
        for (int id : c.ids) EXPECT_EQ(state[id], ACHIEVEMENT_DONE) << c.name << " " << id;
        // Undoes what Reset does not cover, or the next case would start with an achievement
        // already pending.
        for (int r = 1; r <= 10; ++r) party->characters[r]->subclass = 0;
        party->characters[55]->level = 1;
        party->characters[56]->level = 1;
        party->victories = 0;
        party->money = 0;
        events->flags[2014] = 0;
    }
}

TEST_F(AchievementTest, SquareAnnouncesUnlocksAndPaysTheRewards) {
    party->money = 0;
    party->victories = 50;
    sys->sceneTimer = 0;
    town->squareState = SQUARE_ENTER;
    // The first frame only moves the square on to the announcement. The unlock itself is expected
    // by the time the timer reaches 60.
    Frame();
    EXPECT_EQ(town->squareState, SQUARE_ACHIEVEMENTS);
    EXPECT_EQ(sys->sceneTimer, 0);
    RunUntilTimer(60);
    EXPECT_EQ(state[0], ACHIEVEMENT_DONE);
    EXPECT_EQ(town->rewardSlots[0], 13);
    RunUntilTimer(120);
    EXPECT_EQ(town->squareState, SQUARE_REWARDS);
    RunUntilTimer(10);
    Frame(KEY_DECIDE);
    EXPECT_EQ(town->squareState, SQUARE_GRANT);
    RunUntilTimer(20);
    // The item is counted as owned and as once obtained, and its slot is emptied. With no other
    // reward queued the square goes on to the choice.
    EXPECT_EQ(CEquipList::ownedCount[13], 1);
    EXPECT_EQ(CEquipList::everObtained[13], 1);
    EXPECT_EQ(town->rewardSlots[0], 0);
    EXPECT_EQ(town->squareState, SQUARE_CHOOSE);
}

}  // namespace
}  // namespace town_test
