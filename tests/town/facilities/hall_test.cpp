// The level-up hall: levels paid with the character's own EXP, bonus points,
// levelling everyone, level down, the common level, the special items and
// the way back to the square.
#include <limits>

#include "facility_fixture.h"

namespace facility_test {
namespace {

// Drives the hall page by page: keys go in through Frame and HeldFrame, and the checks read the
// town's hall state, the character's record and the preview record. Changes being weighed on a
// count or bonus page show up in PREVIEW_RECORD first and reach the real record only when
// confirmed. Each test starts on the hall's menu with the hall cursors at their starting values.
// Several tests skip the menus by writing the state and cursors directly, so those fields have to
// agree with each other before the next key is sent.
class HallTest : public FacilityTest {
protected:
    // The base SetUp has to come first, since it clears the hall fields and builds the roster that
    // the opened page works on. A failed assertion inside Open returns only from Open, so the menu
    // state is asserted again here.
    void SetUp() override {
        FacilityTest::SetUp();
        Open(TOWN_LEVEL_HALL);
        ASSERT_EQ(town->hallState, HALL_MENU);
    }
    // Opens the menu entry and puts the picker on character n.
    void Pick(int entry, int n) {
        // Must be called with the hall on its menu. The arithmetic takes character n to stand at
        // place n - 1 of the roster, with 14 places to 7 rows: character 2 gives cursor 1 and row
        // 0, character 16 gives cursor 1 and row 7. Nothing is asserted here because some callers
        // expect the last key to be refused.
        town->hallMenuCursor = entry;
        Frame(KEY_DECIDE);
        town->hallListCursor = (n - 1) % 14;
        town->hallListRow = (n - 1) / 14 * 7;
        Frame();  // the page draws the roster grid the picker reads
        Frame(KEY_DECIDE);
    }
    // Prices the levels from the level the record has at the moment of the call, so the same
    // arguments give another sum once the character has risen or fallen.
    static int64_t Cost(const CCharacter& c, int levels) {
        return CParty::ExpForLevels(c.level, levels, c.expRate);
    }
};

TEST_F(HallTest, LevelUpPaysWithOwnExpAndThenAsksForBonusPoints) {
    CCharacter& c = Ready(2, 5);
    // Set after Ready because the price depends on expRate, which the recomputation there fills
    // in.
    c.exp = CParty::ExpForLevel(5, c.expRate);
    const int points = c.skillPoints;
    const int stock = c.levelBonusStock;
    Pick(0, 2);
    ASSERT_EQ(town->hallState, HALL_LEVEL_COUNT);
    EXPECT_EQ(party->characters[PREVIEW_RECORD]->level, 6);
    // Exactly one level's EXP: the count cannot grow.
    Frame(KEY_RIGHT);
    EXPECT_EQ(town->hallLevelCount, 1);
    Frame(KEY_DECIDE);
    ASSERT_EQ(town->hallState, HALL_LEVEL_UP_RESULT);
    EXPECT_EQ(c.level, 6);
    EXPECT_EQ(c.exp, 0);
    EXPECT_EQ(c.skillPoints, points + 1);
    EXPECT_EQ(c.levelBonusStock, stock + 1);
    // The reference level keeps the level held before the rise.
    EXPECT_EQ(town->hallReferenceLevel, 5);
    RunUntilTimer(70);
    ASSERT_EQ(town->hallState, HALL_BONUS_AFTER_LEVEL_UP);
    // No way back after a level-up but the finish line.
    Frame(KEY_CANCEL);
    EXPECT_EQ(town->hallState, HALL_BONUS_AFTER_LEVEL_UP);
    // Gives the one new point to the first bonus row. Row 6 below is the finish line, and deciding
    // there writes the preview's points to the real record, so the stock ends where it began: one
    // gained, one spent.
    Frame(KEY_RIGHT);
    town->hallBonusCursor = 6;
    Frame(KEY_DECIDE);
    EXPECT_EQ(town->hallState, HALL_PICK_LEVEL_UP);
    EXPECT_EQ(c.levelBonus[0], 1);
    EXPECT_EQ(c.levelBonusStock, stock);
}

TEST_F(HallTest, LevelUpIsRefusedWithoutExpForOneLevel) {
    CCharacter& c = Ready(2, 5);
    // One EXP short of the price that is just enough in the test before, so the two tests hold the
    // limit from both sides.
    c.exp = CParty::ExpForLevel(5, c.expRate) - 1;
    Pick(0, 2);
    EXPECT_EQ(town->hallState, HALL_PICK_LEVEL_UP);
    EXPECT_EQ(c.level, 5);
}

// A refusal tells the player with the error sound and nothing else: the page
// stays and the records keep their values.
TEST_F(HallTest, RefusalsPlayTheErrorSound) {
    struct Case {
        const char* name;
        int entry;     // menu entry opened; the picker then stands on character 2
        int level;
        bool pick;     // whether the refusal comes on the picker
        int stayedOn;  // page after the refused key
    };
    const Case cases[] = {
        {"level up without EXP for one level", 0, 5, true, HALL_PICK_LEVEL_UP},
        {"level down at level 1", 4, 1, true, HALL_PICK_LEVEL_DOWN},
        {"everyone levelled while nobody can level up", 1, 5, false, HALL_MENU},
    };
    for (const Case& c : cases) {
        // Records as the square leaves them: recomputed, so each has its EXP rate.
        for (int n = 0; n <= 56; ++n) {
            // With no EXP on any record, the entry that levels everyone has nobody to raise.
            party->characters[n]->exp = 0;
            party->characters[n]->RecomputeStats(1);
        }
        CCharacter& m = Ready(2, c.level);
        town->hallState = HALL_MENU;
        town->hallMenuCursor = c.entry;
        // The same steps as Pick without its last key, which is held back until the sounds have
        // been silenced.
        if (c.pick) {
            Frame(KEY_DECIDE);
            town->hallListCursor = 1;
            town->hallListRow = 0;
            Frame();
        }
        const int handles[4] = {sys->seSelect, sys->seDecide, sys->seCancel, sys->seError};
        // Stops sounds left over from the keys that led here, so whatever plays afterwards comes
        // from the refused key.
        for (int h : handles) StopSound(h);
        Frame(KEY_DECIDE);
        EXPECT_EQ(IsSoundPlaying(sys->seError), 1) << c.name;
        EXPECT_EQ(IsSoundPlaying(sys->seDecide), 0) << c.name;
        EXPECT_EQ(town->hallState, c.stayedOn) << c.name;
        EXPECT_EQ(m.level, c.level) << c.name;
        EXPECT_EQ(m.exp, 0) << c.name;
    }
}

TEST_F(HallTest, HeldButtonsStepTheCountAsFarAsTheExpCovers) {
    struct Case {
        int pad;
        int expected;
    };
    // The count starts at 1. A plain key adds 1 and gives 2, PAD_BUTTON4 adds 10 and gives 11, and
    // PAD_BUTTON5 steps further than the EXP reaches, so it stops at the 37 levels paid for.
    const Case cases[] = {{0, 2}, {PAD_BUTTON4, 11}, {PAD_BUTTON5, 37}};
    for (const Case& k : cases) {
        town->hallState = HALL_MENU;
        CCharacter& c = Ready(3, 10);
        c.exp = Cost(c, 37);
        Pick(0, 3);
        ASSERT_EQ(town->hallState, HALL_LEVEL_COUNT);
        HeldFrame(KEY_RIGHT, k.pad);
        EXPECT_EQ(town->hallLevelCount, k.expected) << k.pad;
        EXPECT_EQ(party->characters[PREVIEW_RECORD]->level, 10 + k.expected);
        HeldFrame(KEY_LEFT, k.pad);
        // Down by the step, never below one level.
        EXPECT_EQ(town->hallLevelCount, 1) << k.pad;
        Frame(KEY_CANCEL);
    }
}

TEST_F(HallTest, LevelUpThenDownByTheSameCountRestoresTheRecord) {
    CCharacter& c = Ready(2, 20);
    // The 77 left over shows that the way down adds its refund to the EXP already there instead of
    // replacing it.
    c.exp = Cost(c, 4) + 77;
    const int points = c.skillPoints;
    const int stock = c.levelBonusStock;
    Pick(0, 2);
    for (int k = 0; k < 3; ++k) Frame(KEY_RIGHT);
    ASSERT_EQ(town->hallLevelCount, 4);
    Frame(KEY_DECIDE);
    // The first key pays for the levels and the second leaves the result page without waiting for
    // its timer.
    Frame(KEY_DECIDE);
    ASSERT_EQ(town->hallState, HALL_BONUS_AFTER_LEVEL_UP);
    // Finishes without giving out any points, so all four new ones are still in the stock when the
    // level down takes them back.
    town->hallBonusCursor = 6;
    Frame(KEY_DECIDE);
    Frame(KEY_CANCEL);
    ASSERT_EQ(town->hallState, HALL_MENU);
    ASSERT_EQ(c.level, 24);

    Pick(4, 2);
    ASSERT_EQ(town->hallState, HALL_LEVEL_DOWN_COUNT);
    for (int k = 0; k < 3; ++k) Frame(KEY_RIGHT);
    ASSERT_EQ(town->hallLevelCount, 4);
    EXPECT_EQ(party->characters[PREVIEW_RECORD]->level, 20);
    Frame(KEY_DECIDE);
    EXPECT_EQ(town->hallState, HALL_LEVEL_DOWN_DONE);
    EXPECT_EQ(town->hallLevelCount, 0);
    EXPECT_EQ(c.level, 20);
    // The level is 20 again, so Cost gives the same sum that was paid on the way up.
    EXPECT_EQ(c.exp, Cost(c, 4) + 77);
    EXPECT_EQ(c.skillPoints, points);
    EXPECT_EQ(c.levelBonusStock, stock);
    Frame(KEY_DECIDE);
    EXPECT_EQ(town->hallState, HALL_PICK_LEVEL_DOWN);
}

TEST_F(HallTest, LevelDownCountStaysAboveLevelOne) {
    Ready(2, 50);
    Pick(4, 2);
    HeldFrame(KEY_RIGHT, PAD_BUTTON5);
    // From level 50 at most 49 levels can go, which leaves level 1. The held step is cut to that
    // limit, and a further key changes nothing.
    EXPECT_EQ(town->hallLevelCount, 49);
    Frame(KEY_RIGHT);
    EXPECT_EQ(town->hallLevelCount, 49);
    HeldFrame(KEY_LEFT, PAD_BUTTON4);
    EXPECT_EQ(town->hallLevelCount, 39);
    // One cancel leaves the count page and the other the picker, because the next Pick has to
    // start from the menu.
    Frame(KEY_CANCEL);
    Frame(KEY_CANCEL);
    // A character at level 1 cannot be chosen.
    Ready(3, 1);
    Pick(4, 3);
    EXPECT_EQ(town->hallState, HALL_PICK_LEVEL_DOWN);
}

TEST_F(HallTest, BonusPageMovesWholeStockAndDropsItsChangesOnCancel) {
    CCharacter& c = Ready(2, 10);
    c.levelBonusStock = 3;
    c.levelBonus[2] = 1;
    Pick(2, 2);
    ASSERT_EQ(town->hallState, HALL_BONUS);
    CCharacter& preview = *party->characters[PREVIEW_RECORD];
    // With the button held, one key moves all three points. The sum of the stock and the given
    // points stays the same through every move on this page.
    HeldFrame(KEY_RIGHT, PAD_BUTTON4);
    EXPECT_EQ(preview.levelBonus[0], 3);
    EXPECT_EQ(preview.levelBonusStock, 0);
    Frame(KEY_RIGHT);  // the stock is empty
    EXPECT_EQ(preview.levelBonus[0], 3);
    HeldFrame(KEY_LEFT, PAD_BUTTON4);
    EXPECT_EQ(preview.levelBonus[0], 0);
    EXPECT_EQ(preview.levelBonusStock, 3);
    // Points given earlier come back as freely.
    town->hallBonusCursor = 2;
    Frame(KEY_LEFT);
    EXPECT_EQ(preview.levelBonus[2], 0);
    EXPECT_EQ(preview.levelBonusStock, 4);
    // Cancelling drops the preview's changes, so the real record still has its earlier point and
    // its stock of 3.
    Frame(KEY_CANCEL);
    EXPECT_EQ(town->hallState, HALL_PICK_BONUS);
    EXPECT_EQ(c.levelBonus[2], 1);
    EXPECT_EQ(c.levelBonusStock, 3);
}

TEST_F(HallTest, LevellingEveryoneSpendsEachOwnExp) {
    for (int n = 1; n <= 4; ++n) Ready(n, 1);
    CCharacter& c = Ready(2, 7);
    // Pays for exactly three levels, 7 to 10, with 5 left over. The other three members have no
    // EXP and must stay where they are.
    c.exp = Cost(c, 3) + 5;
    town->hallMenuCursor = 1;
    Frame(KEY_DECIDE);
    ASSERT_EQ(town->hallState, HALL_ALL_LEVEL_UP);
    // The levels are given on the frame after the page opens, not by the key that opens it.
    Frame();
    EXPECT_EQ(c.level, 10);
    EXPECT_EQ(c.exp, 5);
    EXPECT_EQ(town->hallLevelsGained[2], 3);
    EXPECT_EQ(town->hallLevelsGained[1], 0);
    EXPECT_EQ(town->hallReach, 1);
    // A key pressed this early is ignored; the page can be closed only after its timer has run.
    Frame(KEY_DECIDE);
    EXPECT_EQ(town->hallState, HALL_ALL_LEVEL_UP);
    RunUntilTimer(100);
    Frame(KEY_DECIDE);
    EXPECT_EQ(town->hallState, HALL_MENU);
    // Nobody left who can level up: the entry is refused.
    Frame(KEY_DECIDE);
    EXPECT_EQ(town->hallState, HALL_MENU);
}

TEST_F(HallTest, LevellingEveryoneLeavesThePreviewRecordAlone) {
    CCharacter& c = Ready(2, 7);
    c.exp = Cost(c, 2);
    CCharacter& preview = *party->characters[PREVIEW_RECORD];
    // Marked as joined and given EXP for five levels, the preview record would rise if the pass
    // treated it like a member.
    party->joined[PREVIEW_RECORD] = 1;
    party->CopyCharacter(PREVIEW_RECORD, 2);
    preview.exp = Cost(c, 5);
    town->hallMenuCursor = 1;
    Frame(KEY_DECIDE);
    Frame();
    EXPECT_EQ(preview.level, 7);
    EXPECT_EQ(town->hallLevelsGained[PREVIEW_RECORD], 0);
}

TEST_F(HallTest, UnifyMovesEveryMemberTowardsTheLevelItsExpAllows) {
    for (int n = 1; n <= 4; ++n) party->formation[n - 1] = 0;
    CCharacter& high = Ready(1, 30);
    CCharacter& low = Ready(2, 10);
    low.exp = Cost(low, 5) + 3;
    // Slots 0 and 5 are used to show that members in later formation slots are moved as well.
    party->formation[0] = 1;
    party->formation[5] = 2;
    // Character 1 will fall from 30 to 20, so the refund is the price of the ten levels counted up
    // from 20.
    const int64_t refund = CParty::ExpForLevels(20, 10, high.expRate);
    town->hallMenuCursor = 5;
    Frame(KEY_DECIDE);
    ASSERT_EQ(town->hallState, HALL_UNIFY_LEVEL);
    EXPECT_EQ(town->hallReferenceLevel, 30);
    // The reach is the higher of 30, which character 1 already has, and 15, which character 2 can
    // pay for.
    EXPECT_EQ(town->hallReach, 30);
    Frame(KEY_RIGHT);
    EXPECT_EQ(town->hallReferenceLevel, 30);
    HeldFrame(KEY_LEFT, PAD_BUTTON4);
    EXPECT_EQ(town->hallReferenceLevel, 20);
    Frame(KEY_DECIDE);
    ASSERT_EQ(town->hallState, HALL_UNIFY_DONE);
    Frame();
    EXPECT_EQ(high.level, 20);
    EXPECT_EQ(high.exp, refund);
    // Five levels are all its EXP covers, so it stops at 15, short of the target of 20, and keeps
    // the 3 left over.
    EXPECT_EQ(low.level, 15);
    EXPECT_EQ(low.exp, 3);
    Frame(KEY_DECIDE);
    EXPECT_EQ(town->hallState, HALL_UNIFY_DONE);
    RunUntilTimer(20);
    Frame(KEY_DECIDE);
    EXPECT_EQ(town->hallState, HALL_MENU);
}

TEST_F(HallTest, UnifyTargetStaysBetweenOneAndTheReach) {
    // Empties the other slots so that character 1 alone sets the reach: level 3 plus four paid
    // levels is 7, and the 1 EXP left over buys nothing.
    for (int s = 1; s < 12; ++s) party->formation[s] = 0;
    CCharacter& c = Ready(1, 3);
    c.exp = Cost(c, 4) + 1;
    party->formation[0] = 1;
    town->hallMenuCursor = 5;
    Frame(KEY_DECIDE);
    // The reach is the highest level a member's own EXP pays for.
    EXPECT_EQ(town->hallReferenceLevel, 3);
    EXPECT_EQ(town->hallReach, 7);
    EXPECT_EQ(c.level, 3);
    HeldFrame(KEY_LEFT, PAD_BUTTON5);
    EXPECT_EQ(town->hallReferenceLevel, 1);
    Frame(KEY_LEFT);
    EXPECT_EQ(town->hallReferenceLevel, 1);
    HeldFrame(KEY_RIGHT, PAD_BUTTON5);
    EXPECT_EQ(town->hallReferenceLevel, 7);
    Frame(KEY_RIGHT);
    EXPECT_EQ(town->hallReferenceLevel, 7);
}

TEST_F(HallTest, ExpSumsNearTheLevelCapDoNotWrap) {
    // The largest int64_t is about 9.22 * 10^18, so adding even one of these level prices to the
    // cap would overflow.
    constexpr int64_t kCap = 9000000000000000000LL;
    CCharacter& c = Ready(2, 9999999);
    c.exp = kCap;
    Pick(0, 2);
    ASSERT_EQ(town->hallState, HALL_LEVEL_COUNT);
    HeldFrame(KEY_RIGHT, PAD_BUTTON5);
    // Each level costs just under 10^18: nine are paid, the tenth is not.
    EXPECT_EQ(town->hallLevelCount, 9);
    Frame(KEY_CANCEL);
    Frame(KEY_CANCEL);
    // A refund beyond the cap stops at it.
    c.level = 10000010;
    c.exp = kCap - 5;
    Pick(4, 2);
    HeldFrame(KEY_RIGHT, PAD_BUTTON4);
    Frame(KEY_DECIDE);
    EXPECT_EQ(c.exp, kCap);
    EXPECT_EQ(c.level, 9999999);
}

// One use of an item on character 2. The setup runs after the use counters have been cleared, so
// it states only the counter that matters for its case.
struct ItemCase {
    int id;
    void (*setup)(CCharacter&);
    bool used;
    int points;  // skill points gained
};

TEST_F(HallTest, SpecialItemsApplyOnlyWhenTheirConditionHolds) {
    // The rows stand on both sides of each limit: 808 works up to 199 earlier uses, 809 up to 9,
    // and 867 needs at least 10 and is refused at 20.
    const ItemCase cases[] = {
        {808, [](CCharacter& m) { m.skillItemUses = 199; }, true, 1},
        {808, [](CCharacter& m) { m.skillItemUses = 200; }, false, 0},
        {809, [](CCharacter& m) { m.boostUses[0] = 9; }, true, 0},
        {809, [](CCharacter& m) { m.boostUses[0] = 10; }, false, 0},
        {867, [](CCharacter& m) { m.boostUses[0] = 10; }, true, 0},
        {867, [](CCharacter& m) { m.boostUses[0] = 20; }, false, 0},
        {867, [](CCharacter& m) { m.boostUses[0] = 5; }, false, 0},
    };
    for (const ItemCase& k : cases) {
        CCharacter& m = Ready(2, 10);
        m.skillItemUses = 0;
        for (int& u : m.boostUses) u = 0;
        k.setup(m);
        const int points = m.skillPoints;
        const int uses = m.boostUses[0];
        // Two copies are held, so a use leaves 1 and a refusal leaves 2.
        CEquipList::ownedCount[k.id] = 2;
        CEquipList::everObtained[k.id] = 1;
        town->hallState = HALL_PICK_TARGET;
        // Cells run from 1 to 20 on each page. Item 867 gives page 66 / 20 = 3 and cell 67 - 60 =
        // 7; taking 801 off keeps item 820 on page 0 as cell 20.
        town->hallItemPage = (k.id - 801) / 20;
        town->hallItemCursor = (k.id - 800) - 20 * town->hallItemPage;
        town->hallSlotCursor = 1;  // character 2 stands in slot 1
        Frame(KEY_DECIDE);
        EXPECT_EQ(CEquipList::ownedCount[k.id], k.used ? 1 : 2) << k.id;
        EXPECT_EQ(town->hallState, k.used ? HALL_PICK_TARGET : HALL_ITEM_REFUSED) << k.id;
        EXPECT_EQ(m.skillPoints, points + k.points) << k.id;
        // Item 808 counts its uses in skillItemUses, so boostUses says nothing about it.
        if (k.id != 808) {
            EXPECT_EQ(m.boostUses[0], uses + (k.used ? 1 : 0)) << k.id;
        }
        if (!k.used) {
            Frame(KEY_DECIDE);
            EXPECT_EQ(town->hallState, HALL_PICK_TARGET);
        }
    }
}

TEST_F(HallTest, AwakeningItemsTreatCharacterThreeApart) {
    party->formation[2] = 3;
    // Set before Ready, because the recomputation there turns the unlock into the learn state
    // asserted below.
    C(3).boostUnlocks[0] = 1;  // skill slot 0 made learnable
    CCharacter& m = Ready(3, 10);
    ASSERT_EQ(m.learnState[0], 1);
    m.skills[0].level = 5;
    CEquipList::ownedCount[879] = 1;
    CEquipList::ownedCount[887] = 1;
    town->hallState = HALL_PICK_TARGET;
    town->hallSlotCursor = 2;
    town->hallItemPage = 3;
    town->hallItemCursor = 19;  // 879
    Frame(KEY_DECIDE);
    EXPECT_EQ(town->hallState, HALL_ITEM_REFUSED);
    EXPECT_EQ(CEquipList::ownedCount[879], 1);
    town->hallState = HALL_PICK_TARGET;
    town->hallItemPage = 4;
    town->hallItemCursor = 7;  // 887
    const int points = m.skillPoints;
    Frame(KEY_DECIDE);
    EXPECT_EQ(town->hallState, HALL_PICK_TARGET);
    EXPECT_EQ(CEquipList::ownedCount[887], 0);
    EXPECT_EQ(m.boostUnlocks[12], 3);
    EXPECT_EQ(m.skills[0].level, 0);
    EXPECT_EQ(m.skillPoints, points + 30);
    // The last copy is gone: a further use does nothing.
    m.skills[0].level = 5;
    Frame(KEY_DECIDE);
    EXPECT_EQ(town->hallState, HALL_PICK_TARGET);
    EXPECT_EQ(m.skillPoints, points + 30);
}

TEST_F(HallTest, ItemPageCursorWrapsAcrossPages) {
    struct Case {
        int page, cell, key, page2, cell2;
    };
    // Cells lie in two columns, odd on the left and even on the right. Leaving a row sideways
    // turns the page and enters the same row from the other side, with pages 0 and 8 joined; up
    // and down wrap within the column.
    const Case cases[] = {
        {0, 2, KEY_RIGHT, 1, 1}, {0, 1, KEY_LEFT, 8, 2}, {8, 2, KEY_RIGHT, 0, 1},
        {0, 1, KEY_UP, 0, 19},   {3, 20, KEY_DOWN, 3, 2}, {5, 7, KEY_RIGHT, 5, 8},
    };
    town->hallMenuCursor = 3;
    Frame(KEY_DECIDE);
    ASSERT_EQ(town->hallState, HALL_PICK_ITEM);
    for (const Case& k : cases) {
        town->hallItemPage = k.page;
        town->hallItemCursor = k.cell;
        Frame(k.key);
        EXPECT_EQ(town->hallItemPage, k.page2);
        EXPECT_EQ(town->hallItemCursor, k.cell2);
    }
    // An item never owned, or of a kind not used on characters, is refused.
    town->hallItemPage = 0;
    town->hallItemCursor = 8;  // 808
    Frame(KEY_DECIDE);
    EXPECT_EQ(town->hallState, HALL_PICK_ITEM);
    // Item 802 is owned, so only its kind can be the reason for this refusal.
    CEquipList::ownedCount[802] = 3;
    town->hallItemCursor = 2;
    Frame(KEY_DECIDE);
    EXPECT_EQ(town->hallState, HALL_PICK_ITEM);
    CEquipList::ownedCount[808] = 1;
    town->hallItemCursor = 8;
    Frame(KEY_DECIDE);
    EXPECT_EQ(town->hallState, HALL_PICK_TARGET);
}

TEST_F(HallTest, EmptySlotTakesNoItem) {
    party->formation[7] = 0;
    CEquipList::ownedCount[808] = 1;
    town->hallState = HALL_PICK_TARGET;
    town->hallItemPage = 0;
    town->hallItemCursor = 8;
    town->hallSlotCursor = 7;
    // An empty slot does not even open the refusal page: the state and the item count both stay as
    // they were.
    Frame(KEY_DECIDE);
    EXPECT_EQ(town->hallState, HALL_PICK_TARGET);
    EXPECT_EQ(CEquipList::ownedCount[808], 1);
}

TEST_F(HallTest, LeavingRestoresTheSquare) {
    Frame(KEY_CANCEL);
    ASSERT_EQ(town->hallState, HALL_LEAVE);
    RunUntilTimer(30);
    EXPECT_EQ(town->facility, TOWN_SQUARE);
    // The state and menu cursor go back to their starting values, so the next visit begins from
    // the entrance.
    EXPECT_EQ(town->hallState, HALL_ENTER);
    EXPECT_EQ(town->hallMenuCursor, 0);
    EXPECT_EQ(town->hostPortrait, -1);
    EXPECT_EQ(town->facilityFrames, 0);
}

}  // namespace
}  // namespace facility_test
