// The library: raises bought with money within their limits, the plain and
// the full skill reset, and subclass learning with awakening stones.
#include "facility_fixture.h"
#include "tables/roster_tables.h"

namespace facility_test {
namespace {

// Drives the library of the town through key presses, one frame at a time, and checks the state,
// the money, the character and the item counts that result. Each test starts with no money and
// hard mode off, so a test that needs either sets it itself. Most open the library, ready a
// character and let Pick lead from the menu to that character, while some write state and cursors
// directly to start on a page. The page reads its target from the card cursor and scroll, and its
// preview lies in a separate character record, so a test can check both the preview and the real
// character.
class LibraryTest : public FacilityTest {
protected:
    void SetUp() override {
        FacilityTest::SetUp();
        party->money = 0;
        party->hardMode = 0;
    }
    void OpenLibrary() {
        Open(TOWN_LIBRARY);
        ASSERT_EQ(town->libraryState, LIBRARY_MENU);
    }
    // Opens the menu row and puts the picker on character n.
    void Pick(int row, int n) {
        town->libraryMenuCursor = row;
        Frame(KEY_DECIDE);
        // The card cursor counts from zero within the 14 visible cards, so character 2 sits at 1.
        // With the scroll at 0 this reaches characters 1 to 14; 15 would come out as card 0, which
        // is character 1.
        town->libraryCardCursor = (n - 1) % 14;
        town->libraryCardScroll = 0;
        Frame();
        Frame(KEY_DECIDE);
    }
    // The price depends on the raises the character already holds in that row, so the same call
    // gives a different result before and after a raise.
    static int64_t Price(const CCharacter& c, int row) {
        return CParty::StatRaiseCost(row, c.statRaises[row], c.statRaiseRate);
    }
};

TEST_F(LibraryTest, RaisePaysThePriceAndRefusesWhatTheMoneyDoesNotCover) {
    OpenLibrary();
    CCharacter& c = Ready(2, 10);
    Pick(0, 2);
    ASSERT_EQ(town->libraryState, LIBRARY_RAISE);
    // Taken before the key press, because the raise itself moves the price on to that of the
    // second raise.
    const int64_t price = Price(c, 1);
    party->money = price;
    town->libraryRowCursor = 1;
    Frame(KEY_DECIDE);
    EXPECT_EQ(c.statRaises[1], 1);
    EXPECT_EQ(party->money, 0);
    EXPECT_EQ(party->libraryRaises, 1);
    EXPECT_EQ(town->libraryFlashFrames, 0);
    // The preview shows one raise more than the character now has.
    EXPECT_EQ(party->characters[PREVIEW_RECORD]->statRaises[1], 2);
    // One short of the second raise, the closest amount that must still be refused.
    party->money = Price(c, 1) - 1;
    Frame(KEY_DECIDE);
    EXPECT_EQ(c.statRaises[1], 1);
    // The refused raise left the count at 1, so Price still gives the value used to set the money.
    EXPECT_EQ(party->money, Price(c, 1) - 1);
    Frame(KEY_CANCEL);
    EXPECT_EQ(town->libraryState, LIBRARY_RAISE_CHOOSE);
    // Leaving the raise page puts the row cursor back from 1 to the top.
    EXPECT_EQ(town->libraryRowCursor, 0);
}

// Shows which limit looks ahead. At 95 a ten-raise is refused outright, since 105 would pass 100,
// though five single raises still fit. In hard mode at level 10 the limit is 10 * 6 / 5 = 12, and
// it is compared with the count at the start: 11 is below 12, so the ten-raise goes through to 21.
TEST_F(LibraryTest, RaiseLimitsAreTestedBeforeTheFirstOfTenRaises) {
    struct Case {
        int hard, level, row, start;
        bool tenAllowed;
        int afterTen;  // raises after one ten-raise, when allowed
        int singles;   // further single raises allowed afterwards
    };
    const Case cases[] = {
        {0, 10, 6, 95, false, 95, 5},  // resistances stop at 100
        {1, 10, 0, 11, true, 21, 0},   // hard mode: the limit is level * 6 / 5
        {1, 10, 0, 0, true, 10, 2},
    };
    OpenLibrary();
    for (const Case& k : cases) {
        party->hardMode = k.hard;
        CCharacter& c = Ready(2, k.level);
        // The cases share character 2, so raises left from the case before would shift the start.
        for (int& r : c.statRaises) r = 0;
        c.statRaises[k.row] = k.start;
        // Ample money, so that a refusal comes from the limit and not from the price.
        party->money = 1000000000000LL;
        // Enters the raise page without the picker, so the card cursor must name character 2 by
        // hand: index 1 with no scroll.
        town->libraryState = LIBRARY_RAISE;
        town->libraryCardCursor = 1;
        town->libraryCardScroll = 0;
        town->libraryRowCursor = k.row;
        Frame(KEY_EXTRA1);
        EXPECT_EQ(c.statRaises[k.row], k.tenAllowed ? k.afterTen : k.start) << k.row << " " << k.start;
        // Three presses more than are allowed. From 95 that makes eight, of which five count and
        // the rest must leave the value at 100.
        for (int s = 0; s < k.singles + 3; ++s) Frame(KEY_DECIDE);
        EXPECT_EQ(c.statRaises[k.row], (k.tenAllowed ? k.afterTen : k.start) + k.singles) << k.start;
    }
}

// A ten-raise is paid one raise at a time: what was bought before the money ran out stays, and
// nothing is rolled back.
TEST_F(LibraryTest, TenRaisesStopAtTheFirstUnaffordableOne) {
    OpenLibrary();
    CCharacter& c = Ready(2, 10);
    int64_t money = 0;
    // n is the number of raises already held, so this sums the prices of the first four. The 1
    // added below must be left over, as it does not cover the fifth.
    for (int n = 0; n < 4; ++n) money += CParty::StatRaiseCost(0, n, c.statRaiseRate);
    party->money = money + 1;
    town->libraryState = LIBRARY_RAISE;
    town->libraryCardCursor = 1;
    town->libraryRowCursor = 0;
    Frame(KEY_EXTRA1);
    EXPECT_EQ(c.statRaises[0], 4);
    EXPECT_EQ(party->money, 1);
    // The counter goes up by each raise bought, not by each key press.
    EXPECT_EQ(party->libraryRaises, 4);
}

TEST_F(LibraryTest, SwitchingCharactersSkipsTheUnjoinedAndWraps) {
    for (int n = 1; n <= 56; ++n) party->joined[n] = 0;
    // Must follow the loop that clears the joined marks, since these three are the characters the
    // switching has to find.
    Ready(3, 5);
    Ready(20, 5);
    Ready(40, 5);
    OpenLibrary();
    Pick(0, 3);
    ASSERT_EQ(town->libraryState, LIBRARY_RAISE);
    town->libraryRowCursor = 4;
    struct Step {
        int key, index;
    };
    // Indices are one less than the character numbers: from 2 (character 3) right goes to 19 and
    // 39, then wraps to 2, and left wraps back to 39.
    const Step steps[] = {{KEY_RIGHT, 19}, {KEY_RIGHT, 39}, {KEY_RIGHT, 2}, {KEY_LEFT, 39}};
    for (const Step& s : steps) {
        Frame(s.key);
        // The scroll counts rows of two cards. Index 39 cannot be reached by the cursor alone,
        // which stays below 14; cursor 13 with scroll 13 would give it.
        EXPECT_EQ(town->libraryCardCursor + 2 * town->libraryCardScroll, s.index);
        EXPECT_LT(town->libraryCardCursor, 14);
        // The preview record has to be refilled at each switch, or it would still show the
        // character before.
        EXPECT_EQ(party->characters[PREVIEW_RECORD]->number, s.index + 1);
    }
    EXPECT_EQ(town->libraryRowCursor, 4);
}

TEST_F(LibraryTest, PlainResetKeepsRaisesAndReturnsTheStone) {
    OpenLibrary();
    CCharacter& c = Ready(2, 30);
    c.skillItemUses = 4;
    c.statRaises[3] = 7;
    c.levelBonus[1] = 5;
    c.subclass = 101;
    c.RecomputeStats(1);
    c.skills[20].level = 3;
    CEquipList::ownedCount[802] = 14;
    CEquipList::ownedCount[806] = 1;
    Pick(1, 2);
    ASSERT_EQ(town->libraryState, LIBRARY_RESET_PREVIEW);
    // The preview already shows the outcome while the character keeps subclass 101 until the
    // question is answered with yes.
    EXPECT_EQ(party->characters[PREVIEW_RECORD]->subclass, 0);
    EXPECT_EQ(party->characters[PREVIEW_RECORD]->skills[20].level, 0);
    Frame(KEY_DECIDE);
    ASSERT_EQ(town->libraryState, LIBRARY_RESET_CONFIRM);
    // The question opens on no, so a bare decide declines and yes needs a cursor move first.
    EXPECT_EQ(sys->yesNoCursor, 1);
    Frame(KEY_DECIDE);  // no
    EXPECT_EQ(town->libraryState, LIBRARY_RESET_PREVIEW);
    EXPECT_EQ(c.subclass, 101);
    Frame(KEY_DECIDE);
    Frame(KEY_LEFT);
    Frame(KEY_DECIDE);  // yes, and no rebirth book: the plain reset at once
    EXPECT_EQ(town->libraryState, LIBRARY_RESET_CHOOSE);
    EXPECT_EQ(c.subclass, 0);
    EXPECT_EQ(c.skills[20].level, 0);
    // One point per level, two more, and one for each skill item used: 30 + 2 + 4 = 36.
    EXPECT_EQ(c.skillPoints, 30 + 2 + 4);
    EXPECT_EQ(c.statRaises[3], 7);
    EXPECT_EQ(c.levelBonus[1], 5);
    // The slots from 40 up hold the skills of the subclass and must be empty once it is gone.
    for (int k = 40; k < SKILL_SLOT_COUNT; ++k) EXPECT_EQ(c.skills[k].id, 0);
    // The key item holds the stones at twelve.
    EXPECT_EQ(CEquipList::ownedCount[802], 12);
}

// The full reset takes back what the plain one leaves alone: raises become money, used items
// return to the stock and level bonuses can be given out again.
TEST_F(LibraryTest, FullResetRefundsRaisesAndReturnsTheItems) {
    OpenLibrary();
    CCharacter& c = Ready(2, 40);
    c.statRaises[2] = 10;
    c.boostUses[0] = 14;
    c.boostUses[5] = 3;
    c.skillItemUses = 7;
    c.boostUnlocks[4] = 1;
    c.boostUnlocks[12 + 1] = 3;
    c.levelBonus[0] = 9;
    c.RecomputeStats(1);
    int64_t paid = 0;
    // The refund is the sum of the ten prices as they rose, not ten times the current price.
    for (int n = 0; n < 10; ++n) paid += CParty::StatRaiseCost(2, n, c.statRaiseRate);
    CEquipList::ownedCount[807] = 2;
    CEquipList::ownedCount[808] = 198;
    party->money = 50;
    Pick(1, 2);
    Frame(KEY_DECIDE);
    Frame(KEY_LEFT);
    Frame(KEY_DECIDE);
    ASSERT_EQ(town->libraryState, LIBRARY_RESET_BOOK);
    EXPECT_EQ(sys->yesNoCursor, 1);
    Frame(KEY_LEFT);
    Frame(KEY_DECIDE);
    EXPECT_EQ(town->libraryState, LIBRARY_RESET_CHOOSE);
    EXPECT_EQ(party->money, 50 + paid);
    EXPECT_EQ(c.statRaises[2], 0);
    // The 14 uses of the first boost come back as two items: 10 of 809 and the 4 beyond that as
    // 867.
    EXPECT_EQ(CEquipList::ownedCount[867], 4);
    EXPECT_EQ(CEquipList::ownedCount[809], 10);
    EXPECT_EQ(CEquipList::ownedCount[814], 3);
    // Seven skill items return to 198 held, but the count stops at 200 instead of reaching 205.
    EXPECT_EQ(CEquipList::ownedCount[808], 200);
    EXPECT_EQ(CEquipList::ownedCount[831], 1);
    EXPECT_EQ(CEquipList::ownedCount[888], 1);
    EXPECT_EQ(CEquipList::ownedCount[880], 1);
    // One of the two books is spent.
    EXPECT_EQ(CEquipList::ownedCount[807], 1);
    EXPECT_EQ(c.skillItemUses, 0);
    EXPECT_EQ(c.boostUnlocks[13], 0);
    EXPECT_EQ(c.levelBonus[0], 0);
    // Level 40 gives 39, one for each level after the first, whatever had been given out before.
    EXPECT_EQ(c.levelBonusStock, 39);
    // 40 + 2: the skill item uses were returned as items, so they add no points here.
    EXPECT_EQ(c.skillPoints, 42);
}

TEST_F(LibraryTest, BookQuestionAnsweredNoDoesThePlainReset) {
    OpenLibrary();
    CCharacter& c = Ready(2, 12);
    c.statRaises[0] = 3;
    CEquipList::ownedCount[807] = 1;
    Pick(1, 2);
    Frame(KEY_DECIDE);
    Frame(KEY_LEFT);
    Frame(KEY_DECIDE);
    ASSERT_EQ(town->libraryState, LIBRARY_RESET_BOOK);
    // Cancel steps back to the first question without resetting anything, whereas no at the book
    // goes through with the plain reset.
    Frame(KEY_CANCEL);
    EXPECT_EQ(town->libraryState, LIBRARY_RESET_CONFIRM);
    Frame(KEY_LEFT);
    Frame(KEY_DECIDE);
    Frame(KEY_DECIDE);  // no to the book
    EXPECT_EQ(town->libraryState, LIBRARY_RESET_CHOOSE);
    EXPECT_EQ(c.statRaises[0], 3);
    EXPECT_EQ(CEquipList::ownedCount[807], 1);
}

TEST_F(LibraryTest, SubclassListFollowsTheItemsEverObtained) {
    // Set before the library opens, because the menu's offer is checked right after opening.
    CEquipList::everObtained[802] = 1;
    CEquipList::everObtained[855] = 1;
    CEquipList::everObtained[924] = 1;
    OpenLibrary();
    EXPECT_EQ(town->librarySubclassOffered, 1);
    Ready(2, 10);
    Pick(2, 2);
    ASSERT_EQ(town->libraryState, LIBRARY_SUBCLASS_LIST);
    // The eight subclasses 100 to 107 come first, and the two further items add 108 and 122.
    const int expected[] = {100, 101, 102, 103, 104, 105, 106, 107, 108, 122};
    // The last index, not the count: ten entries give 9, and up from the first row wraps there.
    ASSERT_EQ(town->librarySubclassLast, 9);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(town->librarySubclassList[i], expected[i]);
    Frame(KEY_UP);
    EXPECT_EQ(town->libraryRowCursor, 9);
}

// The ids must not be sorted: 1023 follows 1032 here.
TEST_F(LibraryTest, SkillListOfASubclassKeepsTheTableOrder) {
    town->BuildLibraryLists(103);
    const int expected[] = {1030, 1031, 1032, 1023, 1024, 1025, 1330, 1331};
    ASSERT_EQ(town->librarySkillLast, 7);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(town->librarySkillList[i], expected[i]);
    town->BuildLibraryLists(111);
    EXPECT_EQ(town->librarySkillLast, 2);
    // Slot 3 held 1023 from the longer list of 103, so a shorter list must clear what lies behind
    // its end.
    EXPECT_EQ(town->librarySkillList[3], 0);
    town->BuildLibraryLists(99);
    // An empty list is marked by -1, since 0 would mean one entry.
    EXPECT_EQ(town->librarySkillLast, -1);
}

TEST_F(LibraryTest, LearningASubclassCostsAStoneUnlessTheKeyIsOwned) {
    struct Case {
        int stones, key, left;
    };
    const Case cases[] = {{2, 0, 1}, {2, 1, 2}};
    CEquipList::everObtained[802] = 1;
    OpenLibrary();
    for (const Case& k : cases) {
        CCharacter& c = Ready(2, 10);
        // The earlier case gave this character a subclass, and one who has a subclass is refused
        // by the picker.
        c.subclass = 0;
        c.RecomputeStats(1);
        CEquipList::ownedCount[802] = k.stones;
        CEquipList::ownedCount[806] = k.key;
        town->libraryState = LIBRARY_MENU;
        Pick(2, 2);
        ASSERT_EQ(town->libraryState, LIBRARY_SUBCLASS_LIST);
        // Row 4 of a list that starts at 100 is subclass 104.
        town->libraryRowCursor = 4;
        Frame(KEY_DECIDE);
        ASSERT_EQ(town->libraryState, LIBRARY_SUBCLASS_CONFIRM);
        Frame(KEY_RIGHT);
        Frame(KEY_DECIDE);
        EXPECT_EQ(town->libraryState, LIBRARY_SUBCLASS_CHOOSE);
        EXPECT_EQ(c.subclass, 104);
        EXPECT_EQ(c.skills[40].id, GetSubclassRow(104)->skills[0]);
        EXPECT_EQ(CEquipList::ownedCount[802], k.left);
        // A character with a subclass is refused on the pick page.
        Frame();
        Frame(KEY_DECIDE);
        EXPECT_EQ(town->libraryState, LIBRARY_SUBCLASS_CHOOSE);
        Frame(KEY_CANCEL);
    }
}

// Covers two refusals in the order they are tested: the missing stone is reported first, although
// 121 is also held by character 1, and that second refusal shows once a stone is there.
TEST_F(LibraryTest, SubclassChoiceIsRefusedWithoutStonesAndForAHeldSingleSubclass) {
    CEquipList::everObtained[802] = 1;
    CEquipList::everObtained[923] = 1;
    OpenLibrary();
    Ready(2, 10);
    C(1).subclass = 121;
    Pick(2, 2);
    ASSERT_EQ(town->libraryState, LIBRARY_SUBCLASS_LIST);
    town->libraryRowCursor = 8;  // 121, the first subclass beyond the eight
    ASSERT_EQ(town->librarySubclassList[8], 121);
    Frame(KEY_DECIDE);
    EXPECT_EQ(town->libraryState, LIBRARY_SUBCLASS_NO_STONE);
    Frame(KEY_DECIDE);  // the notice waits eight frames
    EXPECT_EQ(town->libraryState, LIBRARY_SUBCLASS_NO_STONE);
    RunUntilTimer(8);
    Frame(KEY_DECIDE);
    EXPECT_EQ(town->libraryState, LIBRARY_SUBCLASS_LIST);
    CEquipList::ownedCount[802] = 1;
    // The row cursor still stands on 121 after the notice, so the same choice is made again.
    Frame(KEY_DECIDE);
    EXPECT_EQ(town->libraryState, LIBRARY_SUBCLASS_TAKEN);
    EXPECT_EQ(C(2).subclass, 0);
    C(1).subclass = 0;
}

TEST_F(LibraryTest, SubclassEntryIsOfferedOnlyOnceAStoneWasObtained) {
    OpenLibrary();
    EXPECT_EQ(town->librarySubclassOffered, 0);
    // Without it the third row leads out.
    town->libraryMenuCursor = 2;
    Frame(KEY_DECIDE);
    EXPECT_EQ(town->libraryState, LIBRARY_LEAVE);
    // The leave state needs time to run before the square takes over and the host's portrait is
    // gone.
    RunUntilTimer(30);
    EXPECT_EQ(town->facility, TOWN_SQUARE);
    EXPECT_EQ(town->hostPortrait, -1);
}

}  // namespace
}  // namespace facility_test
