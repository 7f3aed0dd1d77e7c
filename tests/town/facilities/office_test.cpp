// The party office: the slot cursor, filling and emptying slots, the roster
// picker's bounds, unequipping and the stored formations.
#include <string>
#include <vector>

#include "facility_fixture.h"
#include "tests/support/card_contrast.h"
#include "tests/support/headless_platform.h"

namespace facility_test {
namespace {

// Steers the party office by keys and by written cursors and checks the formation, the equipment
// and the item counts. Each test starts at the office menu with the three stored formations empty,
// and characters 1 to 4 stand in the front row unless the test changes that. A formation is twelve
// character numbers in rows of four, with 0 for an empty slot. The slot page changes it through
// the roster picker, the unequip page moves worn items to the stock, and the recall and store
// pages copy whole formations after a yes/no question.
class OfficeTest : public FacilityTest {
protected:
    void SetUp() override {
        FacilityTest::SetUp();
        for (int k = 0; k < 3; ++k) {
            town->storedFormationUsed[k] = 0;
            for (int& n : town->storedFormations[k]) n = 0;
        }
        Open(TOWN_PARTY_OFFICE);
        ASSERT_EQ(town->officeState, OFFICE_MENU);
    }
    // Row 0 opens the slot page, 1 unequipping, 2 recalling and 3 storing. The state must be the
    // menu when this is called.
    void Menu(int row) {
        town->officeMenuCursor = row;
        Frame(KEY_DECIDE);
    }
    // Answers the open confirmation with yes.
    void Yes() {
        Frame(KEY_LEFT);
        // Confirms that left reached yes, as the question opens on no (1). A failed ASSERT in a
        // helper returns from the helper alone, and the test goes on.
        ASSERT_EQ(town->officeYesNo, 0);
        Frame(KEY_DECIDE);
    }
};

// Up adds four and down takes four off, modulo twelve: 9 + 4 = 13 wraps to 1. Left and right stay
// in their row of four, so right from 7 gives 4 and not 8.
TEST_F(OfficeTest, SlotCursorWrapsWithinRowsAndColumns) {
    struct Case {
        int from, key, to;
    };
    const Case cases[] = {
        {9, KEY_UP, 1}, {1, KEY_DOWN, 9}, {7, KEY_RIGHT, 4}, {4, KEY_LEFT, 7}, {2, KEY_UP, 6}, {6, KEY_DOWN, 2},
    };
    Menu(0);
    ASSERT_EQ(town->officeState, OFFICE_SLOT_CHOOSE);
    for (const Case& k : cases) {
        town->officeSlotCursor = k.from;
        Frame(k.key);
        EXPECT_EQ(town->officeSlotCursor, k.to) << k.from;
        // Every move starts the ring's count afresh at 4.
        EXPECT_EQ(town->officeRingFrames, 4);
    }
}

// The slot page's member panels: every name and level reads on its panel,
// in all three rows, whatever portrait stands beside it.
TEST_F(OfficeTest, TheMemberPanelsNamesAndLevelsRead) {
    test_support::Rasterising raster;  // reads the screen
    const int members[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    for (int s = 0; s < 12; ++s) {
        // The levels run from 1 through 1000 to 10990, so the panels are tried with short and long
        // numbers.
        Ready(members[s], 1 + 999 * s);
        party->formation[s] = members[s];
    }
    Menu(0);
    ASSERT_EQ(town->officeState, OFFICE_SLOT_CHOOSE);
    // Gives the page a few frames to settle before the one that is recorded.
    for (int f = 0; f < 10; ++f) Frame();
    int w = 0;
    const uint32_t* pixels = test_support::RecordedScreen([&] { Frame(); }, &w);
    ASSERT_NE(pixels, nullptr);
    test_support::KeepFrame("office_slots");
    for (int s = 0; s < 12; ++s) {
        // Row 0 is the lowest on the screen; each further row lies 56 higher and 12 further right.
        // Slot 5 is row 1, column 1: x = 20 + 182 + 12 = 214, y = 180 - 56 = 124.
        const int row = s / 4, x = 20 + 182 * (s % 4) + 12 * row, y = 180 - 56 * row;
        const std::vector<test_support::TextBox> boxes = test_support::TextBoxesIn(*sys, x, y, x + 182, y + 56);
        // Exactly two texts are expected on each panel, so a missing name fails here instead of
        // passing the loop below unseen.
        EXPECT_EQ(boxes.size(), 2u) << "slot " << s << ": the name and the level";
        for (const test_support::TextBox& box : boxes) {
            const test_support::Contrast c = test_support::ContrastIn(pixels, w, box);
            EXPECT_GE(c.Ratio(), test_support::kLeastContrast) << "slot " << s << ": " << box.text << " at (" << box.x1
                                                               << "," << box.y1 << "): glyphs " << c.glyph
                                                               << " on a panel of " << c.ground;
        }
    }
}

// Empties the four front slots, sees the exit refused, then fills one slot and sees it granted.
TEST_F(OfficeTest, TheOfficeIsLeftOnlyWithSomeoneInTheFrontRow) {
    Menu(0);
    for (int s = 0; s < 4; ++s) {
        town->officeSlotCursor = s;
        // On the slot page this key empties the slot under the cursor.
        Frame(KEY_EXTRA1);
        EXPECT_EQ(party->formation[s], 0);
    }
    Frame(KEY_CANCEL);
    EXPECT_EQ(town->officeState, OFFICE_SLOT_CHOOSE);
    // Character 3 goes into front slot 2.
    town->officeSlotCursor = 2;
    Frame(KEY_DECIDE);
    ASSERT_EQ(town->officeState, OFFICE_MEMBER_CHOOSE);
    // Picker index 2 is character 3, as the indices count from zero.
    town->officeRowCursor = 2;
    town->officeRowScroll = 0;
    Frame(KEY_DECIDE);
    EXPECT_EQ(town->officeState, OFFICE_SLOT_CHOOSE);
    EXPECT_EQ(party->formation[2], 3);
    Frame(KEY_CANCEL);
    EXPECT_EQ(town->officeState, OFFICE_MENU);
    EXPECT_EQ(town->officeSlotCursor, 0);
}

TEST_F(OfficeTest, PickerRefusesTheUnjoinedAndThosePlaced) {
    // Leaves 1 to 4, who stand in the formation, and 9, who does not, as the joined characters.
    for (int n = 5; n <= 56; ++n) party->joined[n] = 0;
    party->joined[9] = 1;
    Menu(0);
    town->officeSlotCursor = 6;
    Frame(KEY_DECIDE);
    Frame();
    // The list keeps a 0 for each unjoined number between joined ones, so an index always matches
    // its number less one; -1 follows the last joined character.
    const int expected[] = {1, 2, 3, 4, 0, 0, 0, 0, 9, -1};
    for (int k = 0; k < 10; ++k) EXPECT_EQ(party->rosterList[k], expected[k]) << k;
    struct Case {
        int index;
        bool placed;
    };
    // Index 4 is the unjoined 5 and index 1 is the already placed 2. The accepted one must come
    // last, because placing a character closes the picker.
    const Case cases[] = {{4, false}, {1, false}, {8, true}};
    for (const Case& k : cases) {
        town->officeRowCursor = k.index;
        Frame(KEY_DECIDE);
        EXPECT_EQ(town->officeState, k.placed ? OFFICE_SLOT_CHOOSE : OFFICE_MEMBER_CHOOSE) << k.index;
    }
    EXPECT_EQ(party->formation[6], 9);
    // From index 7 the row below (index 9) lies past the last joined character.
    Frame(KEY_DECIDE);
    town->officeRowCursor = 7;
    Frame(KEY_DOWN);
    EXPECT_EQ(town->officeRowCursor, 7);
}

TEST_F(OfficeTest, PickerNeverPassesTheLastRosterNumber) {
    // Marks four numbers past the roster's end of 56 as joined too, so the joined marks alone
    // would not stop the cursor.
    for (int n = 1; n <= 60; ++n) party->joined[n] = 1;
    Menu(0);
    Frame(KEY_DECIDE);
    Frame();
    for (int index : {54, 55}) {
        town->officeRowCursor = 12 + index % 2;
        // Splits the index into cursor and scroll: 55 gives cursor 13 and scroll (55 - 12 - 1) / 2
        // = 21, and 13 + 2 * 21 = 55. Down from 54 or 55 would pass the last index, 55.
        town->officeRowScroll = (index - 12 - index % 2) / 2;
        Frame(KEY_DOWN);
        EXPECT_EQ(town->officeRowCursor + 2 * town->officeRowScroll, index);
    }
    town->officeRowCursor = 12;
    town->officeRowScroll = 20;  // index 52
    // One row before the end the page still scrolls: the scroll goes from 20 to 21 while the
    // cursor stays on 12.
    Frame(KEY_DOWN);
    EXPECT_EQ(town->officeRowCursor + 2 * town->officeRowScroll, 54);
    EXPECT_EQ(town->officeRowScroll, 21);
    // Takes the marks past the roster's end away again.
    for (int n = 57; n <= 60; ++n) party->joined[n] = 0;
}

// Choice 0 strips everyone and choice 1 spares those in the formation. Character 2 is a member and
// 10 is not, so 10 loses the item in both cases.
TEST_F(OfficeTest, UnequipOutsideThePartyLeavesMembersDressed) {
    struct Case {
        int choice;
        bool memberStripped;
    };
    const Case cases[] = {{1, false}, {0, true}};
    for (const Case& k : cases) {
        for (int n = 1; n <= 10; ++n)
            for (int& item : C(n).equipment) item = 0;
        party->joined[10] = 1;
        C(2).equipment[0] = 5;
        C(10).equipment[1] = 210;
        CEquipList::ownedCount[5] = 0;
        CEquipList::ownedCount[210] = 0;
        // Cleared so that the check below proves that unequipping itself sets the mark.
        CEquipList::everObtained[210] = 0;
        town->officeState = OFFICE_MENU;
        Menu(1);
        ASSERT_EQ(town->officeState, OFFICE_UNEQUIP_CHOOSE);
        if (k.choice == 1) Frame(KEY_DOWN);
        ASSERT_EQ(town->officeChoice, k.choice);
        Frame(KEY_DECIDE);
        ASSERT_EQ(town->officeYesNo, 1);
        Yes();
        EXPECT_EQ(town->officeState, OFFICE_MENU);
        EXPECT_EQ(C(10).equipment[1], 0);
        EXPECT_EQ(CEquipList::ownedCount[210], 1);
        EXPECT_EQ(CEquipList::everObtained[210], 1);
        EXPECT_EQ(C(2).equipment[0], k.memberStripped ? 0 : 5) << k.choice;
        EXPECT_EQ(CEquipList::ownedCount[5], k.memberStripped ? 1 : 0) << k.choice;
    }
}

TEST_F(OfficeTest, UnequippedItemsStayWithinWhatASaveKeeps) {
    // Two pieces of item 7 and one of item 8 against what is held already:
    // a piece that would pass 220 stays on, with the error sound.
    struct Case {
        int held7, held8;
        bool firstOff, secondOff, thirdOff;
    };
    // With 219 held the first piece of item 7 fills the stock to 220 and the second stays on. The
    // piece of item 8 still comes off, so a refused piece does not end the run.
    const Case cases[] = {
        {218, 0, true, true, true},
        {219, 0, true, false, true},
        {220, 219, false, false, true},
        {220, 220, false, false, false},
    };
    for (const Case& k : cases) {
        for (int n = 1; n <= 4; ++n)
            for (int& item : C(n).equipment) item = 0;
        C(1).equipment[0] = 7;
        C(2).equipment[2] = 7;
        C(3).equipment[1] = 8;
        CEquipList::ownedCount[7] = k.held7;
        CEquipList::ownedCount[8] = k.held8;
        town->officeState = OFFICE_MENU;
        Menu(1);
        Frame(KEY_DECIDE);
        Frame(KEY_LEFT);
        // A sound still playing from the case before would otherwise count as this case's refusal.
        StopSound(sys->seError);
        Frame(KEY_DECIDE);
        const int off7 = (k.firstOff ? 1 : 0) + (k.secondOff ? 1 : 0);
        EXPECT_EQ(CEquipList::ownedCount[7], k.held7 + off7) << k.held7;
        EXPECT_EQ(CEquipList::ownedCount[8], k.held8 + (k.thirdOff ? 1 : 0)) << k.held8;
        EXPECT_EQ(C(1).equipment[0], k.firstOff ? 0 : 7) << k.held7;
        EXPECT_EQ(C(2).equipment[2], k.secondOff ? 0 : 7) << k.held7;
        EXPECT_EQ(C(3).equipment[1], k.thirdOff ? 0 : 8) << k.held8;
        const bool allOff = k.firstOff && k.secondOff && k.thirdOff;
        EXPECT_EQ(IsSoundPlaying(sys->seError) == 1, !allOff) << k.held7 << "/" << k.held8;
        // The run returns to the menu even when some pieces stayed on.
        EXPECT_EQ(town->officeState, OFFICE_MENU);
    }
    for (int n = 1; n <= 4; ++n)
        for (int& item : C(n).equipment) item = 0;
    CEquipList::ownedCount[7] = CEquipList::ownedCount[8] = 0;
}

TEST_F(OfficeTest, StoredFormationComesBackExactly) {
    // A never stored number cannot be recalled.
    Menu(2);
    ASSERT_EQ(town->officeState, OFFICE_RECALL_CHOOSE);
    Frame(KEY_DECIDE);
    EXPECT_EQ(town->officeState, OFFICE_RECALL_CHOOSE);
    Frame(KEY_CANCEL);

    // The gaps, one of them in the front row, show that each number returns to its own slot and is
    // not moved up.
    const int stored[12] = {3, 0, 1, 0, 0, 2, 0, 0, 0, 0, 0, 4};
    for (int s = 0; s < 12; ++s) party->formation[s] = stored[s];
    Menu(3);
    // Left from the first number wraps to the third, index 2.
    Frame(KEY_LEFT);  // number 3
    ASSERT_EQ(town->officeChoice, 2);
    Frame(KEY_DECIDE);
    ASSERT_EQ(town->officeState, OFFICE_STORE_CONFIRM);
    Yes();
    EXPECT_EQ(town->officeState, OFFICE_STORE_CHOOSE);
    EXPECT_EQ(town->storedFormationUsed[2], 1);
    Frame(KEY_CANCEL);

    // Overwrites the formation first, so a match afterwards can only come from the stored copy.
    for (int s = 0; s < 12; ++s) party->formation[s] = s < 4 ? s + 1 : 0;
    Menu(2);
    town->officeChoice = 2;
    Frame(KEY_DECIDE);
    ASSERT_EQ(town->officeState, OFFICE_RECALL_CONFIRM);
    Yes();
    EXPECT_EQ(town->officeState, OFFICE_RECALL_CHOOSE);
    for (int s = 0; s < 12; ++s) EXPECT_EQ(party->formation[s], stored[s]) << s;
}

TEST_F(OfficeTest, AnsweringNoChangesNothing) {
    town->storedFormationUsed[0] = 1;
    for (int s = 0; s < 12; ++s) town->storedFormations[0][s] = 0;
    // Differs from the current formation, which has 1 in that slot. A recall carried out by
    // mistake would turn formation[0] into 4, and a mistaken store would turn the stored 4 into 1.
    town->storedFormations[0][0] = 4;
    C(2).equipment[0] = 5;
    struct Case {
        int row, confirm, back;
    };
    const Case cases[] = {{1, OFFICE_UNEQUIP_CONFIRM, OFFICE_UNEQUIP_CHOOSE},
                          {2, OFFICE_RECALL_CONFIRM, OFFICE_RECALL_CHOOSE},
                          {3, OFFICE_STORE_CONFIRM, OFFICE_STORE_CHOOSE}};
    for (const Case& k : cases) {
        town->officeState = OFFICE_MENU;
        Menu(k.row);
        Frame(KEY_DECIDE);
        ASSERT_EQ(town->officeState, k.confirm);
        // The question opens on no, so this press declines.
        Frame(KEY_DECIDE);
        EXPECT_EQ(town->officeState, k.back);
    }
    EXPECT_EQ(party->formation[0], 1);
    EXPECT_EQ(town->storedFormations[0][0], 4);
    EXPECT_EQ(C(2).equipment[0], 5);
    C(2).equipment[0] = 0;
}

}  // namespace
}  // namespace facility_test
