// The archive: its menu, the encyclopedia list and the enemy kept in battle
// slot 12, and the achievement grids with their new badges.
#include <cstdio>
#include <cstring>

#include "battle/unit.h"
#include "platform/platform.h"
#include "town_fixture.h"

namespace town_test {
namespace {

// Every enemy the archive builds is a plain unit named after its id.
CUnit* MakeNamedUnit(CBattle* battle, int slot, int id, int variant) {
    (void)variant;
    // The unit outlives this call. Whatever is still in slots 12 and 13 at the end of a test is
    // deleted by the fixture's TearDown.
    auto* unit = new CUnit();
    unit->battle = battle;
    unit->slot = slot;
    unit->id = id;
    std::snprintf(unit->name, sizeof unit->name, "enemy%d", id);
    return unit;
}

// Starts each test in the archive's menu on its first entry, with no defeats or badges recorded,
// and replaces the enemy factory so that the shown enemy can be told by its id.
class ArchiveTest : public TownTest {
protected:
    void SetUp() override {
        TownTest::SetUp();
        // The override is static and would outlast the test, so TearDown clears it again.
        CBattle::enemyFactoryOverride = MakeNamedUnit;
        for (int& d : party->enemyDefeats) d = 0;
        for (int& a : party->achievementNew) a = 0;
        events->flags[35] = 2;
        town->facility = TOWN_ARCHIVE;
        town->archiveState = ARCHIVE_MENU;
        town->archiveMenuCursor = 0;
        sys->sceneTimer = 0;
    }
    void TearDown() override {
        CBattle::enemyFactoryOverride = nullptr;
        // Done before the base teardown, while the battle is still there to reach the slots
        // through. Each pointer is nulled after its delete so that nothing later finds a freed
        // unit.
        for (int slot : {12, 13}) {
            DeleteUnit(g.battle->units[slot]);
            g.battle->units[slot] = nullptr;
        }
        TownTest::TearDown();
    }
    CUnit* Shown() { return g.battle->units[12]; }
};

TEST_F(ArchiveTest, EncyclopediaNeedsAVictory) {
    party->victories = 0;
    // Both sounds are silenced first, so one found playing afterwards was started by this key
    // press.
    StopSound(sys->seDecide);
    StopSound(sys->seError);
    Frame(KEY_DECIDE);
    EXPECT_EQ(town->archiveState, ARCHIVE_MENU);
    // The refusal is heard: the error sound, not the decide sound.
    EXPECT_EQ(IsSoundPlaying(sys->seError), 1);
    EXPECT_EQ(IsSoundPlaying(sys->seDecide), 0);
    town->archiveMenuCursor = 1;
    Frame(KEY_DECIDE);
    EXPECT_EQ(town->archiveState, ARCHIVE_ACHIEVEMENTS);
}

TEST_F(ArchiveTest, EncyclopediaListsDefeatedEnemiesAndKeepsTheShownOneInSlotTwelve) {
    party->victories = 5;
    // Thirty enemies, ids 100, 110 up to 390, defeated 1 to 30 times, so an entry's id and count
    // both tell its place in the list.
    for (int k = 0; k < 30; ++k) party->enemyDefeats[100 + 10 * k] = k + 1;
    Frame(KEY_DECIDE);
    ASSERT_EQ(town->archiveState, ARCHIVE_ENCYCLOPEDIA);
    // The index of the last entry, not the number of entries.
    EXPECT_EQ(town->encyclopediaLast, 29);
    EXPECT_EQ(town->encyclopedia[0].enemyId, 100);
    EXPECT_EQ(town->encyclopedia[29].enemyId, 390);
    EXPECT_EQ(town->encyclopedia[29].defeats, 30);
    ASSERT_NE(Shown(), nullptr);
    EXPECT_EQ(Shown()->id, 100);
    // Up from the first entry wraps round to the last, and the shown enemy is rebuilt to match.
    Frame(KEY_UP);
    EXPECT_EQ(town->archiveCursor, 29);
    EXPECT_EQ(Shown()->id, 390);
    // Right and left jump by many entries and stop at the ends instead of wrapping: right stays on
    // 29, left goes back 23 to 6, and the next left stops at 0.
    Frame(KEY_RIGHT);
    EXPECT_EQ(town->archiveCursor, 29);
    EXPECT_EQ(Shown()->id, 390);
    Frame(KEY_LEFT);
    EXPECT_EQ(town->archiveCursor, 6);
    Frame(KEY_LEFT);
    EXPECT_EQ(town->archiveCursor, 0);
    Frame(KEY_DOWN);
    EXPECT_EQ(Shown()->id, 110);
    EXPECT_EQ(g.battle->units[13], nullptr);
    Frame(KEY_CANCEL);
    EXPECT_EQ(town->archiveState, ARCHIVE_MENU);
    // Leaving the list also empties the slot, so no enemy stays behind in the battle.
    EXPECT_EQ(Shown(), nullptr);
    EXPECT_EQ(town->archiveMenuCursor, 0);
}

TEST_F(ArchiveTest, GridCursorWrapsAndClearsNewBadges) {
    party->achievementNew[0] = 1;
    party->achievementNew[12] = 1;
    party->achievementNew[91] = 1;
    // The second grid's badges start at 110, and 39 = 3 * 13 is the first cell of its fourth row.
    party->achievementNew[110 + 39] = 1;
    town->archiveMenuCursor = 1;
    Frame(KEY_DECIDE);
    ASSERT_EQ(town->archiveState, ARCHIVE_ACHIEVEMENTS);
    EXPECT_EQ(party->achievementNew[0], 1);  // the start cell keeps its badge
    // A badge is cleared when the cursor moves onto its cell. Left wraps within the row from 0 to
    // 12, and moving right again returns to cell 0, whose badge goes only now.
    Frame(KEY_LEFT);
    EXPECT_EQ(town->archiveCursor, 12);
    EXPECT_EQ(party->achievementNew[12], 0);
    Frame(KEY_RIGHT);
    EXPECT_EQ(party->achievementNew[0], 0);
    // Up from the top row wraps to row 7 in the same column, which is id 7 * 13 + 0 = 91.
    Frame(KEY_UP);
    EXPECT_EQ(town->archiveRow, 7);
    EXPECT_EQ(party->achievementNew[91], 0);
    // One for each key frame since the grid opened; the opening frame is not counted.
    EXPECT_EQ(town->archiveFrames, 3);
    Frame(KEY_CANCEL);
    EXPECT_EQ(town->archiveState, ARCHIVE_MENU);
    EXPECT_EQ(town->archiveRow, 0);
    EXPECT_EQ(town->archiveMenuCursor, 1);

    town->archiveMenuCursor = 2;
    Frame(KEY_DECIDE);
    ASSERT_EQ(town->archiveState, ARCHIVE_EXTRA_ACHIEVEMENTS);
    // This grid has four rows, so up wraps to row 3 and reaches badge 110 + 39 = 149.
    Frame(KEY_UP);
    EXPECT_EQ(town->archiveRow, 3);
    EXPECT_EQ(party->achievementNew[149], 0);
}

TEST_F(ArchiveTest, LeavingReturnsToTheSquare) {
    for (int key : {KEY_CANCEL, KEY_DECIDE}) {
        town->facility = TOWN_ARCHIVE;
        town->archiveState = ARCHIVE_MENU;
        // Decide leaves only from the menu's last entry, while cancel is tried from another one to
        // show that it does not need the cursor there.
        town->archiveMenuCursor = key == KEY_DECIDE ? 3 : 2;
        Frame(key);
        EXPECT_EQ(town->archiveState, ARCHIVE_LEAVE);
        RunUntilTimer(30);
        EXPECT_EQ(town->facility, TOWN_SQUARE);
        // The state and cursor are put back on the way out, so the next visit begins from the
        // entrance.
        EXPECT_EQ(town->archiveState, ARCHIVE_ENTER);
        EXPECT_EQ(town->archiveMenuCursor, 0);
        EXPECT_EQ(town->hostPortrait, -1);
    }
}

}  // namespace
}  // namespace town_test
