// The camp-menu pages: status, equipment with its preview, belongings,
// formation, rest, leaving, learning and options.
#include <algorithm>
#include <vector>

#include "menu_fixture.h"
#include "tests/support/headless_platform.h"

using enum MenuPage;

// ------------------------------------------------------------------ status

TEST_F(MenuTest, StatusPagePicksMembersAndCyclesViews) {
    // The grid has three rows of four slots, 0 to 3 in front and 8 to 11 at the top, so down
    // subtracts 4 and wraps: 5, 1, 9. An empty slot can't be chosen from the grid, but once a
    // member's view is open, left and right pass through empty slots as well.
    Enter(0, 1);
    menu->statusMember = 5;  // empty
    Frame(KEY_DECIDE);
    EXPECT_EQ(menu->statusState, StatusPageState::STATUS_PICK_MEMBER);
    Frame(KEY_DOWN);  // from the middle row to the front row
    EXPECT_EQ(menu->statusMember, 1);
    Frame(KEY_DOWN);  // the front row wraps to the top row
    EXPECT_EQ(menu->statusMember, 9);
    Frame(KEY_UP);
    EXPECT_EQ(menu->statusMember, 1);
    Frame(KEY_DECIDE);
    EXPECT_EQ(menu->statusState, StatusPageState::STATUS_MAIN);
    int skills = 0;
    for (const SkillSlot& s : Rec(2)->skills) skills += s.id != 0;
    // Opening the view fills the same list that the learning page uses, with one entry for each
    // skill slot whose id isn't 0. Slot 1 holds record 2, hence Rec(2).
    EXPECT_EQ(menu->learnCount, skills);
    Frame(KEY_EXTRA1);
    EXPECT_EQ(menu->statusState, StatusPageState::STATUS_EXPLAIN);
    Frame(KEY_CANCEL);
    EXPECT_EQ(menu->statusState, StatusPageState::STATUS_MAIN);
    Frame(KEY_DECIDE);
    EXPECT_EQ(menu->statusState, StatusPageState::STATUS_SKILLS);
    Frame(KEY_EXTRA1);  // nothing outside the main view
    EXPECT_EQ(menu->statusState, StatusPageState::STATUS_SKILLS);
    Frame(KEY_DECIDE);
    EXPECT_EQ(menu->statusState, StatusPageState::STATUS_OTHER);
    Frame(KEY_DECIDE);
    EXPECT_EQ(menu->statusState, StatusPageState::STATUS_MAIN);
    // The last slot is set by hand to show the wrap from 11 to 0 and back.
    menu->statusMember = 11;
    Frame(KEY_RIGHT);  // steps through empty slots too
    EXPECT_EQ(menu->statusMember, 0);
    Frame(KEY_LEFT);
    EXPECT_EQ(menu->statusMember, 11);
    Frame(KEY_CANCEL);
    EXPECT_EQ(menu->statusState, StatusPageState::STATUS_PICK_MEMBER);
    EXPECT_EQ(menu->page, MENU_STATUS);
    Frame(KEY_CANCEL);
    EXPECT_EQ(menu->page, MENU_MAIN);
    // Leaving the page puts the cursor back on slot 0, though it stood on 11.
    EXPECT_EQ(menu->statusMember, 0);
}

// --------------------------------------------------------------- equipment

class EquipPageTest : public MenuTest {
protected:
    // The bonus table is static and shared by all tests, and the base SetUp doesn't reset it, so
    // item 3's row is kept here and written back in TearDown.
    int saved[27];
    void SetUp() override {
        // The base set-up has to come first: it clears the obtained marks and the stock that are
        // filled in below.
        MenuTest::SetUp();
        for (int s = 0; s < 27; ++s) saved[s] = CEquipList::baseBonus[3][s];
        // A large attack bonus makes sure that wearing item 3 shows in the stats.
        CEquipList::baseBonus[3][STAT_ATK] = 500;
        CEquipList::everObtained[3] = 1;
        CEquipList::ownedCount[3] = 1;
    }
    void TearDown() override {
        for (int s = 0; s < 27; ++s) CEquipList::baseBonus[3][s] = saved[s];
    }
    // Opens the main list of member slot 0's weapon slot.
    void OpenMainList(int inDungeon) {
        Enter(1, inDungeon);
        Frame(KEY_DECIDE);  // member in slot 0
        ASSERT_EQ(menu->equipState, EquipPageState::EQUIP_PICK_SLOT);
        Frame(KEY_DECIDE);  // slot 0
        ASSERT_EQ(menu->equipState, EquipPageState::EQUIP_PICK_MAIN);
    }
};

// The preview is a character record of its own that wears what the cursor points at, so the
// member's stats must not move. Row -1 is the remove entry above the list. Whether an item is
// previewed depends on its having been obtained once, not on the stock.
TEST_F(EquipPageTest, PreviewShowsTheItemUnderTheCursor) {
    OpenMainList(0);
    EXPECT_EQ(menu->equipRow, -1);
    EXPECT_EQ(menu->equipPage, 0);
    int64_t own = Rec(1)->statEffective[STAT_ATK];
    EXPECT_EQ(Rec(PREVIEW_RECORD)->equipment[0], 0);
    Frame(KEY_DOWN);  // row 0, column 1: item 1, never obtained
    EXPECT_EQ(Rec(PREVIEW_RECORD)->equipment[0], 0);
    Frame(KEY_DOWN);  // row 1, column 1: item 3
    EXPECT_EQ(Rec(PREVIEW_RECORD)->equipment[0], 3);
    EXPECT_GT(Rec(PREVIEW_RECORD)->statEffective[STAT_ATK], own);
    EXPECT_EQ(Rec(1)->statEffective[STAT_ATK], own);  // the member is unchanged
    CEquipList::ownedCount[3] = 0;  // held once, now out of stock: still previewed
    // Moving off the row and back makes the page fill the preview again, now with a stock of 0.
    Frame(KEY_UP);
    Frame(KEY_DOWN);
    EXPECT_EQ(Rec(PREVIEW_RECORD)->equipment[0], 3);
}

// Follows item 3 through the stock: equipping takes it from 1 to 0, a stock of 0 blocks the
// choice, and removing gives it back. Each step starts from the state and cursor left by the one
// before, so the order of the key presses matters.
TEST_F(EquipPageTest, EquipAndRemoveMoveItemsThroughTheStock) {
    OpenMainList(0);
    Frame(KEY_DECIDE);  // remove entry of an empty slot: refused
    EXPECT_EQ(menu->equipState, EquipPageState::EQUIP_PICK_MAIN);
    Frame(KEY_DOWN);
    Frame(KEY_DOWN);
    int64_t before = Rec(1)->statEffective[STAT_ATK];
    // Read before deciding, to compare the promised attack with the real one after the change.
    int64_t previewed = Rec(PREVIEW_RECORD)->statEffective[STAT_ATK];
    ASSERT_GT(previewed, before);
    Frame(KEY_DECIDE);
    EXPECT_EQ(menu->equipState, EquipPageState::EQUIP_PICK_SLOT);
    EXPECT_EQ(Rec(1)->equipment[0], 3);
    EXPECT_EQ(CEquipList::ownedCount[3], 0);
    EXPECT_EQ(Rec(1)->statEffective[STAT_ATK], previewed);  // the preview told the truth

    // Out of stock now: the entry can no longer be chosen.
    Frame(KEY_DECIDE);
    ASSERT_EQ(menu->equipState, EquipPageState::EQUIP_PICK_MAIN);
    // The main list opens on the remove entry again instead of on the item chosen last.
    EXPECT_EQ(menu->equipRow, -1);
    Frame(KEY_DOWN);
    Frame(KEY_DOWN);
    Frame(KEY_DECIDE);
    EXPECT_EQ(menu->equipState, EquipPageState::EQUIP_PICK_MAIN);

    // Equipping the same id again takes one and gives one back.
    CEquipList::ownedCount[3] = 2;
    // The refused choice left the cursor on item 3, so this decides on it once more. The stock
    // goes from 2 to 1 for the new one and back to 2 for the old one.
    Frame(KEY_DECIDE);
    EXPECT_EQ(CEquipList::ownedCount[3], 2);
    EXPECT_EQ(Rec(1)->equipment[0], 3);

    // Removing returns it, capped at 999.
    CEquipList::ownedCount[3] = 999;
    Frame(KEY_DECIDE);
    ASSERT_EQ(menu->equipRow, -1);
    // Giving the item back would make 1000, so the stock stays at 999 while the slot is emptied
    // all the same.
    Frame(KEY_DECIDE);
    EXPECT_EQ(Rec(1)->equipment[0], 0);
    EXPECT_EQ(CEquipList::ownedCount[3], 999);
    EXPECT_EQ(Rec(1)->statEffective[STAT_ATK], before);
}

// In the dungeon a change of equipment fills HP up to the new maximum but leaves MP and TP alone.
// All three start nearly or fully empty, so a refill of any of them would show.
TEST_F(EquipPageTest, DungeonChangeRefillsHpOnly) {
    Rec(1)->hp = 1;
    Rec(1)->mp = 0;
    Rec(1)->tp = 0;
    OpenMainList(1);
    Frame(KEY_DOWN);
    Frame(KEY_DOWN);
    Frame(KEY_DECIDE);
    EXPECT_EQ(Rec(1)->hp, Rec(1)->statEffective[STAT_MAX_HP]);
    EXPECT_EQ(Rec(1)->mp, 0);
    EXPECT_EQ(Rec(1)->tp, 0);
}

// The sub list runs over pages 10 to 21 with two columns. Right from column 2 goes to column 1 of
// the next page, and left does the reverse, so stepping past either end lands on the other. Unlike
// the main list, it reopens at the page, row and column where it was left.
TEST_F(EquipPageTest, SubListPagesWrapAndAreRemembered) {
    Enter(1, 0);
    Frame(KEY_DECIDE);
    Frame(KEY_DOWN);  // slot 1
    Frame(KEY_DECIDE);
    ASSERT_EQ(menu->equipState, EquipPageState::EQUIP_PICK_SUB);
    EXPECT_EQ(menu->equipPage, 10);
    // The last page is set directly, which saves stepping through all the pages before it.
    menu->equipPage = 21;
    menu->equipColumn = 2;
    menu->equipRow = 4;
    Frame(KEY_RIGHT);
    EXPECT_EQ(menu->equipPage, 10);
    EXPECT_EQ(menu->equipColumn, 1);
    Frame(KEY_LEFT);
    EXPECT_EQ(menu->equipPage, 21);
    EXPECT_EQ(menu->equipColumn, 2);
    Frame(KEY_CANCEL);
    EXPECT_EQ(menu->equipState, EquipPageState::EQUIP_PICK_SLOT);
    Frame(KEY_DECIDE);
    EXPECT_EQ(menu->equipPage, 21);
    EXPECT_EQ(menu->equipRow, 4);
    EXPECT_EQ(menu->equipColumn, 2);
}

// -------------------------------------------------------------- belongings

TEST_F(MenuTest, BelongingsBrowseColumnByColumnAndWrap) {
    // Categories wrap from 0 to 3, and each browses its own range of pages, 40 to 48 for category
    // 3. Left and right move by column and change the page only at its edge, and up from row 0
    // goes to row 9 of the same page.
    Enter(2, 0);
    Frame(KEY_LEFT);
    EXPECT_EQ(menu->itemsCategory, 3);
    Frame(KEY_DECIDE);
    EXPECT_EQ(menu->itemsState, ItemsPageState::ITEMS_BROWSE);
    EXPECT_EQ(menu->itemsFirstPage, 40);
    EXPECT_EQ(menu->itemsLastPage, 48);
    EXPECT_EQ(menu->itemsPage, 40);
    Frame(KEY_LEFT);  // column 1 of the first page: column 2 of the last
    EXPECT_EQ(menu->itemsPage, 48);
    EXPECT_EQ(menu->itemsColumn, 2);
    Frame(KEY_RIGHT);
    EXPECT_EQ(menu->itemsPage, 40);
    EXPECT_EQ(menu->itemsColumn, 1);
    Frame(KEY_UP);
    EXPECT_EQ(menu->itemsRow, 9);
    Frame(KEY_DECIDE);  // nothing while browsing
    EXPECT_EQ(menu->itemsState, ItemsPageState::ITEMS_BROWSE);
    Frame(KEY_CANCEL);
    // The first cancel leaves the list and the second leaves the page, which also sets the
    // category back to 0.
    Frame(KEY_CANCEL);
    EXPECT_EQ(menu->page, MENU_MAIN);
    EXPECT_EQ(menu->itemsCategory, 0);
}

// --------------------------------------------------------------- formation

TEST_F(MenuTest, FormationSwapExchangesAtFrameTen) {
    // The swap runs on the timer: the exchange is done by frame 10 and the page takes a new first
    // pick by frame 20. Record 2 moves from slot 1 to the empty slot 5, so an empty slot is a
    // valid second pick, while the slot picked first is not.
    Enter(4, 1);
    Frame(KEY_RIGHT);  // slot 1
    Frame(KEY_DECIDE);
    ASSERT_EQ(menu->formationState, FormationPageState::FORMATION_PICK_SECOND);
    Frame(KEY_DECIDE);  // the same slot again
    EXPECT_EQ(menu->formationState, FormationPageState::FORMATION_PICK_SECOND);
    Frame(KEY_UP);  // slot 5, empty
    Frame(KEY_DECIDE);
    ASSERT_EQ(menu->formationState, FormationPageState::FORMATION_SWAP);
    RunUntil(9);
    Frame(KEY_CANCEL);  // ignored during the swap
    EXPECT_EQ(party->formation[1], 0);
    EXPECT_EQ(party->formation[5], 2);
    RunUntil(20);
    EXPECT_EQ(menu->formationState, FormationPageState::FORMATION_PICK_FIRST);
    // The first cursor moves to the slot picked second, so it stays with the member that was
    // moved.
    EXPECT_EQ(menu->formationFirst, 5);
}

TEST_F(MenuTest, FormationCannotBeLeftWithAnEmptyFrontRow) {
    // Only record 1 is left, in slot 0, so moving it to slot 4 empties the front row.
    for (int i = 1; i < 4; ++i) party->formation[i] = 0;
    Enter(4, 0);
    Frame(KEY_DECIDE);  // slot 0
    Frame(KEY_UP);      // slot 4
    Frame(KEY_DECIDE);
    RunUntil(20);
    ASSERT_EQ(party->formation[0], 0);
    ASSERT_EQ(party->formation[4], 1);
    Frame(KEY_CANCEL);
    // Cancel is refused while slots 0 to 3 are all empty; the page can be left only after the
    // member is moved back down.
    EXPECT_EQ(menu->page, MENU_FORMATION);
    Frame(KEY_DECIDE);  // slot 4 holds the member now
    Frame(KEY_DOWN);
    EXPECT_EQ(menu->formationSecond, 0);
    Frame(KEY_CANCEL);  // back to the first pick, cursor kept
    EXPECT_EQ(menu->formationState, FormationPageState::FORMATION_PICK_FIRST);
    EXPECT_EQ(menu->formationFirst, 4);
    Frame(KEY_DECIDE);
    Frame(KEY_DOWN);
    Frame(KEY_DECIDE);
    RunUntil(20);
    Frame(KEY_CANCEL);
    EXPECT_EQ(menu->page, MENU_MAIN);
    EXPECT_EQ(menu->formationFirst, 0);
}

// -------------------------------------------------------------------- rest

TEST_F(MenuTest, RestTurnsTpIntoMp) {
    // One TP gives two MP, and the TP spent is the missing MP halved and rounded up: 5 missing
    // takes 3 TP, whose 6 MP are cut to the maximum. The last case needs 2,000,000,000,000 TP, far
    // above what 32 bits hold, so the sums must be done in 64 bits.
    struct Case {
        int64_t max, mp, tp;
        int64_t mpAfter, tpAfter;
    } cases[] = {
        {100, 90, 3, 96, 0},      // 10 missing, 3 TP: all spent
        {100, 95, 100, 100, 97},  // 5 missing: 3 TP, MP ends at the maximum
        {100, 120, 50, 100, 50},  // above the maximum: cut, nothing spent
        {100, 100, 10, 100, 10},
        {100, 0, 0, 0, 0},
        {4000000000000LL, 0, 3000000000000LL, 4000000000000LL, 1000000000000LL},
    };
    party->formation[9] = 5;  // a reserve member rests as well
    party->joined[5] = 1;
    const int members[5] = {1, 2, 3, 4, 5};
    for (const Case& c : cases) {
        SetUp();
        party->formation[9] = 5;
        party->joined[5] = 1;
        for (int n : members) {
            // These values must be written after SetUp, which recomputes the stats of records 1 to
            // 4 and clears slot 9.
            Rec(n)->statEffective[STAT_MAX_MP] = c.max;
            Rec(n)->mp = c.mp;
            Rec(n)->tp = c.tp;
        }
        Enter(6, 1);
        // The question opens on no, and either direction moves to yes.
        Frame(KEY_RIGHT);
        EXPECT_EQ(system->yesNoCursor, 0);
        Frame(KEY_DECIDE);
        ASSERT_EQ(menu->restState, RestPageState::REST_RUNNING);
        // The shared cursor is back on no as soon as yes is taken, so the next question doesn't
        // open on yes.
        EXPECT_EQ(system->yesNoCursor, 1);
        // The change comes in one step at frame 30: at 29 MP is still the old value.
        RunUntil(29);
        EXPECT_EQ(Rec(1)->mp, c.mp);
        Frame();
        for (int n : members) {
            EXPECT_EQ(Rec(n)->mp, c.mpAfter) << "max " << c.max << " mp " << c.mp << " tp " << c.tp;
            EXPECT_EQ(Rec(n)->tp, c.tpAfter);
        }
        RunUntil(60);
        EXPECT_EQ(menu->page, MENU_MAIN);
        EXPECT_EQ(menu->restState, RestPageState::REST_ASK);
    }
}

TEST_F(MenuTest, RestQuestionNoGoesBack) {
    Rec(1)->statEffective[STAT_MAX_MP] = 100;
    Rec(1)->mp = 0;
    Rec(1)->tp = 10;
    Enter(6, 1);
    // Enter leaves the question on no, so a plain decide declines it and the TP isn't spent.
    Frame(KEY_DECIDE);  // on no
    EXPECT_EQ(menu->page, MENU_MAIN);
    EXPECT_EQ(Rec(1)->tp, 10);
}

// ---------------------------------------------------------- leaving the dungeon

TEST_F(MenuTest, LeavingRestoresTheEntryFormationAndRecords) {
    // The trip's formation differs from the one at entry in two slots: record 6 has taken record
    // 2's place and record 2 stands in slot 5. Leaving must bring back the entry formation, heal
    // its members, pay the tokens, raise the trip records and clear the run's counters.
    party->joined[6] = 1;
    party->formation[1] = 6;  // joined during the trip
    party->formation[5] = 2;
    for (int n : {1, 2, 6}) {
        Rec(n)->hp = 1;
        Rec(n)->mp = 0;
        Rec(n)->tp = 0;
    }
    // With a known maximum of 500, an HP of 1 at the end can only mean that record 6 wasn't
    // healed.
    Rec(6)->statEffective[STAT_MAX_HP] = 500;
    dungeon->mode = DUNGEON_MODE_CORRIDOR;
    events->flags[4021] = 2;
    dungeon->remnants = 250;
    dungeon->runCount = 3;
    dungeon->runExp = 900;
    dungeon->runVictories = 2;
    // Five is above this run's 2 victories and has to stand, while the 4 escapes beat the record
    // of 0 and replace it.
    party->bestTripVictories = 5;
    dungeon->runEscapes = 4;
    town->squareCursor = 3;
    Enter(3, 1);
    Frame(KEY_LEFT);
    Frame(KEY_DECIDE);
    ASSERT_EQ(menu->leaveState, LeavePageState::LEAVE_RUNNING);
    // The scene changes at frame 60, and nothing is handed over before that.
    RunUntil(59);
    EXPECT_EQ(system->scene, SCENE_MENU);
    Frame();
    EXPECT_EQ(system->scene, SCENE_TOWN);
    // 250 remnants times 3 arrivals, divided by 100, is 7.5, rounded down to 7.
    EXPECT_EQ(party->exchangeTokens, 7);
    EXPECT_EQ(party->bestTripExp, 900);
    EXPECT_EQ(party->bestTripVictories, 5);
    EXPECT_EQ(party->bestTripEscapes, 4);
    EXPECT_EQ(dungeon->runVictories, 0);
    EXPECT_EQ(dungeon->runEscapes, 0);
    for (int i = 0; i < 12; ++i) EXPECT_EQ(party->formation[i], party->entryFormation[i]);
    EXPECT_EQ(Rec(2)->hp, Rec(2)->statEffective[STAT_MAX_HP]);
    EXPECT_EQ(Rec(2)->mp, Rec(2)->statEffective[STAT_MAX_MP]);
    EXPECT_EQ(Rec(6)->hp, 1);  // not in the entry formation
    EXPECT_EQ(town->squareCursor, 0);
    EXPECT_EQ(menu->page, MENU_MAIN);
    EXPECT_EQ(menu->mainState, MenuMainState::MENU_OPENING);
    EXPECT_EQ(menu->mainCursor, 0);
}

// The gain is remnants times arrivals divided by 100, with arrivals counted up to 25: 40 arrivals
// with 100 remnants count as 25 and pay 25. With the flag at 1 the same run that pays 7 at flag 2
// pays nothing.
TEST_F(MenuTest, CorridorTokensNeedTheFlagAndCountAtMostTwentyFiveArrivals) {
    struct Case {
        int flag, arrivals, tokens, gained;
    } cases[] = {{1, 3, 250, 0}, {2, 3, 250, 7}, {2, 40, 100, 25}, {2, 0, 100, 0}, {3, 25, 0, 0}};
    for (const Case& c : cases) {
        SetUp();
        dungeon->mode = DUNGEON_MODE_CORRIDOR;
        // The flag and the run's numbers go in after SetUp, which clears them. It clears the
        // tokens as well, so the total checked below is exactly this run's gain.
        events->flags[4021] = c.flag;
        dungeon->runCount = c.arrivals;
        dungeon->remnants = c.tokens;
        Enter(3, 1);
        Frame(KEY_RIGHT);
        Frame(KEY_DECIDE);
        RunUntil(60);
        EXPECT_EQ(party->exchangeTokens, c.gained) << c.flag << " " << c.arrivals << " " << c.tokens;
    }
}

// ----------------------------------------------------------- skill learning

TEST_F(MenuTest, LearningRaisesTheFirstSlotAndSpendsPoints) {
    // Skill 300 sits in two slots. Learning goes by skill id and raises the first slot that has
    // it, so choosing the copy in row 2 raises slot 20 and leaves slot 22 at 0.
    CCharacter* c = Rec(1);
    // SetUp doesn't touch the skill slots, so they are emptied first; otherwise the list could
    // hold more than the three entries below.
    for (auto& s : c->skills) s = {0, 0};
    c->skills[20] = {300, 0};
    c->skills[21] = {301, 0};
    c->skills[22] = {300, 0};
    CClassSkill::maxLevel[300] = 2;
    CClassSkill::cost[300] = 2;
    // With a highest level of 0, skill 301 counts as mastered at level 0 already.
    CClassSkill::maxLevel[301] = 0;
    c->skillPoints = 3;
    c->hp = 1;
    Enter(5, 0);
    RunUntil(0);
    Frame(KEY_DECIDE);
    ASSERT_EQ(menu->learnState, LearnPageState::LEARN_PICK_SKILL);
    EXPECT_EQ(menu->learnCount, 3);
    EXPECT_EQ(menu->learnList[0].state, LearnState::LEARN_OPEN);
    EXPECT_EQ(menu->learnList[1].state, LearnState::LEARN_MASTERED);
    Frame(KEY_DOWN);
    Frame(KEY_DOWN);  // the second copy of skill 300
    Frame(KEY_DECIDE);
    EXPECT_EQ(c->skills[20].level, 1);
    EXPECT_EQ(c->skills[22].level, 0);
    // 3 points less the cost of 2 leaves 1, too few for another level, so the entry turns from
    // open to lacking points.
    EXPECT_EQ(c->skillPoints, 1);
    EXPECT_EQ(c->hp, c->statEffective[STAT_MAX_HP]);
    EXPECT_EQ(menu->learnList[0].state, LearnState::LEARN_NO_POINTS);
    EXPECT_EQ(menu->learnFlashFrames, 0);
    // The flash marks the row that was chosen, not the row of the slot that was raised.
    EXPECT_EQ(menu->learnFlashRow, 2);
    Frame(KEY_DOWN);  // past the list: an empty entry
    // Row 3 lies beyond the three entries, so deciding there must spend nothing.
    Frame(KEY_DECIDE);
    EXPECT_EQ(c->skillPoints, 1);
}

// A locked skill is written in grey, which still reads: on the learning
// page (under its 未習得 tag) and in the status page's skill list the
// brightest grey of its name stands at least three times as bright as the
// middle of its row's bar.
TEST_F(MenuTest, GreyedSkillRowsReadOnTheirBars) {
    test_support::Rasterising raster;  // reads the screen
    // The brightest grey of the part of the screen where a row's name is
    // written, and the bar's grey as its middle (the strokes cover less than
    // half of it).
    const auto expectReads = [](int x0, int y0, const char* where) {
        int w = 0, h = 0;
        const uint32_t* pixels = GetImagePixels(SCREEN_BACK, &w, &h);
        ASSERT_NE(pixels, nullptr);
        std::vector<int> greys;
        for (int y = y0; y < y0 + 16; ++y)
            for (int x = x0; x < x0 + 120; ++x) {
                const uint32_t p = pixels[y * w + x];
                // The mean of the three colour channels, from 0 to 255.
                greys.push_back(static_cast<int>(((p >> 16) & 255) + ((p >> 8) & 255) + (p & 255)) / 3);
            }
        std::sort(greys.begin(), greys.end());
        // After sorting, the last value is the brightest and the middle one is the bar. The floor
        // of 1 keeps the check meaningful on a black bar, where three times 0 would let any name
        // pass. A bar of 40 asks for a name of at least 120.
        const int name = greys.back(), bar = std::max(1, greys[greys.size() / 2]);
        EXPECT_GE(name, 3 * bar) << where << ": the grey name peaks at " << name << " on a bar of " << bar;
    };
    // Record 1 is the one shown on the learning page and record 2 the one on the status page.
    for (int n : {1, 2}) {
        CCharacter* c = Rec(n);
        for (auto& s : c->skills) s = {0, 0};
        c->skills[0] = {3, 0};  // a skill of the first twelve not yet opened
        // The opening marks count from 0, so skill 3 has entry 2.
        c->learnState[2] = 0;
    }
    // The check reads pixels, so the frames have to be drawn and not only run.
    drawFrames = true;
    Enter(5, 0);
    RunUntil(0);
    Frame(KEY_DECIDE);
    ASSERT_EQ(menu->learnState, LearnPageState::LEARN_PICK_SKILL);
    ASSERT_EQ(menu->learnList[0].state, LearnState::LEARN_LOCKED);
    Frame(KEY_DOWN);  // the cursor off the row
    expectReads(26, 102, "learning page");

    // One cancel goes from the skill list to the member choice, the second to the main page, where
    // Enter can start again.
    Frame(KEY_CANCEL);
    Frame(KEY_CANCEL);
    Enter(0, 0);
    menu->statusMember = 1;
    Frame(KEY_DECIDE);
    ASSERT_EQ(menu->statusState, StatusPageState::STATUS_MAIN);
    Frame(KEY_DECIDE);
    ASSERT_EQ(menu->statusState, StatusPageState::STATUS_SKILLS);
    ASSERT_EQ(menu->learnList[0].state, LearnState::LEARN_LOCKED);
    for (int f = 0; f < 30; ++f) Frame();
    expectReads(80, 166, "status page");
}

// The list shows 18 rows. With 30 skills the cursor first goes down to row 17, then the list
// scrolls by 12, since 17 + 12 = 29 is the last entry. One step further wraps to the top, and up
// from there goes straight to the end.
TEST_F(MenuTest, LearnListScrollsAndWraps) {
    CCharacter* c = Rec(1);
    for (auto& s : c->skills) s = {0, 0};
    for (int i = 0; i < 30; ++i) c->skills[i] = {400 + i, 0};
    Enter(5, 0);
    Frame(KEY_DECIDE);
    ASSERT_EQ(menu->learnCount, 30);
    for (int i = 0; i < 17; ++i) Frame(KEY_DOWN);
    EXPECT_EQ(menu->learnRow, 17);
    for (int i = 0; i < 12; ++i) Frame(KEY_DOWN);
    EXPECT_EQ(menu->learnScroll, 12);
    Frame(KEY_DOWN);
    EXPECT_EQ(menu->learnRow, 0);
    EXPECT_EQ(menu->learnScroll, 0);
    Frame(KEY_UP);
    EXPECT_EQ(menu->learnRow, 17);
    EXPECT_EQ(menu->learnScroll, 12);
    // The next member has fewer skills: the scroll is pulled back.
    CCharacter* d = Rec(2);
    for (auto& s : d->skills) s = {0, 0};
    for (int i = 0; i < 20; ++i) d->skills[i] = {400 + i, 0};
    // Right changes the member while the list stays open. With 20 skills the scroll can be at most
    // 20 - 18 = 2, so 12 is cut to 2, and the cursor keeps its row.
    Frame(KEY_RIGHT);
    EXPECT_EQ(menu->learnMember, 1);
    EXPECT_EQ(menu->learnScroll, 2);
    EXPECT_EQ(menu->learnRow, 17);
}

// The page counts its input frames, and left and right move the member only once the count reaches
// 7. The move sets the count to 4 rather than 0, so a further step comes sooner than the first.
// Deciding doesn't wait, as LearnListScrollsAndWraps shows by choosing in the page's first frame.
TEST_F(MenuTest, LearnMemberCursorWaitsSixFrames) {
    Enter(5, 0);
    for (int i = 0; i < 6; ++i) Frame(KEY_RIGHT);
    EXPECT_EQ(menu->learnMember, 0);
    Frame(KEY_RIGHT);  // learnInputFrames reaches 7
    EXPECT_EQ(menu->learnMember, 1);
    EXPECT_EQ(menu->learnInputFrames, 4);
}

// ----------------------------------------------------------------- options

TEST_F(MenuTest, OptionsStayInTheirRanges) {
    // Each case points at the setting that its row changes. Volumes stop at 0 and 255, blur at 0
    // and 150, glow at 50 and text speed at 1 and 5, none of them wrapping. Rows 2 and 6 are
    // switches that flip in either direction. Decide flips row 6 but leaves a strength such as
    // blur as it is.
    struct Case {
        int row;
        int* field;
        int start;
        int key;
        int expected;
    } cases[] = {
        {0, &system->bgmVolume, 255, KEY_RIGHT, 255}, {0, &system->bgmVolume, 0, KEY_LEFT, 0},
        {0, &system->bgmVolume, 10, KEY_RIGHT, 11},   {1, &system->seVolume, 255, KEY_RIGHT, 255},
        {2, &system->screenEffect, 1, KEY_RIGHT, 0},  {2, &system->screenEffect, 0, KEY_LEFT, 1},
        {3, &system->blurStrength, 150, KEY_RIGHT, 150}, {3, &system->blurStrength, 0, KEY_LEFT, 0},
        {4, &system->glowStrength, 50, KEY_RIGHT, 50},   {4, &system->glowStrength, 49, KEY_RIGHT, 50},
        {5, &system->textSpeed, 1, KEY_LEFT, 1},         {5, &system->textSpeed, 5, KEY_RIGHT, 5},
        {6, &system->dungeonEffectOff, 0, KEY_RIGHT, 1}, {6, &system->dungeonEffectOff, 1, KEY_DECIDE, 0},
        {3, &system->blurStrength, 80, KEY_DECIDE, 80},
    };
    Enter(7, 1);
    for (const Case& c : cases) {
        // Row and start value are both written by hand, so a single key press is all that is
        // tested.
        menu->optionsRow = c.row;
        *c.field = c.start;
        Frame(c.key);
        EXPECT_EQ(*c.field, c.expected) << "row " << c.row << " start " << c.start;
        EXPECT_EQ(menu->optionsState, OptionsPageState::OPTIONS_CHOOSE);
    }
    // Row 7 is the last; down from it wraps to row 0.
    menu->optionsRow = 7;
    Frame(KEY_UP);
    EXPECT_EQ(menu->optionsRow, 6);
    menu->optionsRow = 7;
    Frame(KEY_DOWN);
    EXPECT_EQ(menu->optionsRow, 0);
    Frame(KEY_CANCEL);
    EXPECT_EQ(menu->page, MENU_MAIN);
}

TEST_F(MenuTest, OptionsReturnToTheTitleAfterTheQuestion) {
    // The way to the title asks first and preselects no, and declining returns to the list with
    // the cursor still on row 7, so decide asks again. After yes, the scene changes only when the
    // timer reaches 180.
    Enter(7, 1);
    menu->optionsRow = 7;
    Frame(KEY_DECIDE);
    ASSERT_EQ(menu->optionsState, OptionsPageState::OPTIONS_CONFIRM_TITLE);
    EXPECT_EQ(system->yesNoCursor, 1);
    Frame(KEY_DECIDE);  // no
    EXPECT_EQ(menu->optionsState, OptionsPageState::OPTIONS_CHOOSE);
    Frame(KEY_DECIDE);
    Frame(KEY_LEFT);
    Frame(KEY_DECIDE);  // yes
    ASSERT_EQ(menu->optionsState, OptionsPageState::OPTIONS_TO_TITLE);
    // Set after yes was taken, so finding it at 0 below shows that the run is cleared during the
    // wait or at its end, not at the answer.
    dungeon->runVictories = 3;
    RunUntil(179);
    EXPECT_EQ(system->scene, SCENE_MENU);
    Frame();
    EXPECT_EQ(system->scene, SCENE_TITLE);
    EXPECT_EQ(title->state, TITLE_MENU);
    EXPECT_EQ(dungeon->runVictories, 0);
    EXPECT_EQ(menu->page, MENU_MAIN);
    EXPECT_EQ(menu->mainState, MenuMainState::MENU_OPENING);
    EXPECT_EQ(menu->optionsRow, 0);
    system->PlayBgm(0);
}

TEST_F(MenuTest, ExplanationScrollsWhileHeld) {
    // Scrolling follows keys that are held down, which Frame's one-frame presses don't provide, so
    // the key state is injected into the platform instead.
    Enter(0, 0);
    Frame(KEY_DECIDE);
    Frame(KEY_EXTRA1);
    ASSERT_EQ(menu->statusState, StatusPageState::STATUS_EXPLAIN);
    int w = 0;
    int h = 0;
    GetImageSize(menu->statusLeftExplainImage, &w, &h);
    // The view is 600 pixels high, so only a taller picture scrolls: one of 900 could move by 300,
    // one of 500 not at all.
    EXPECT_EQ(menu->explainScrollMax, h > 600 ? h - 600 : 0);
    ClearInjectedKeys();
    InjectKeyState(SCAN_DOWN, true);
    Frame();
    // Each frame scrolls 6 pixels, cut at the limit, so the check also holds for a picture that
    // hardly scrolls or doesn't scroll at all.
    EXPECT_EQ(menu->explainScroll, std::min(6, menu->explainScrollMax));
    // Up to 1800 more pixels, meant to run into the lower end and stay there.
    for (int i = 0; i < 300; ++i) Frame();
    EXPECT_EQ(menu->explainScroll, menu->explainScrollMax);
    InjectKeyState(SCAN_UP, true);  // both held: up wins
    Frame();
    EXPECT_EQ(menu->explainScroll, std::max(0, menu->explainScrollMax - 6));
    Frame(KEY_DECIDE);  // a held direction takes the frame
    EXPECT_EQ(menu->statusState, StatusPageState::STATUS_EXPLAIN);
    // The held keys have to be released before decide is read again. Closing the explanation then
    // clears the position and the limit, so the next one starts at its top.
    ClearInjectedKeys();
    Frame(KEY_DECIDE);
    EXPECT_EQ(menu->statusState, StatusPageState::STATUS_MAIN);
    EXPECT_EQ(menu->explainScroll, 0);
    EXPECT_EQ(menu->explainScrollMax, 0);
}
