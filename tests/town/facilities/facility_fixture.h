// Set-up shared by the facility tests: the town fixture, a facility opened
// as the square opens it, characters made ready and held extra buttons.
#pragma once

#include "platform/platform.h"
#include "tables/character.h"
#include "tests/town/town_fixture.h"

namespace facility_test {

class FacilityTest : public town_test::TownTest {
protected:
    void SetUp() override {
        TownTest::SetUp();
        for (int id = 800; id < 1000; ++id) {
            CEquipList::ownedCount[id] = 0;
            CEquipList::everObtained[id] = 0;
        }
        InjectPadBits(0);
        party->BuildRosterList();
        // The town object lives on between tests: every facility starts fresh.
        CTown& t = *town;
        t.hallState = t.hallMenuCursor = t.hallListCursor = t.hallListRow = 0;
        t.hallLevelCount = t.hallCharacter = t.hallReferenceLevel = t.hallBonusCursor = 0;
        t.hallItemCursor = 1;
        t.hallSlotCursor = t.hallItemPage = t.hallReach = 0;
        t.libraryState = t.librarySubclassOffered = t.libraryMenuCursor = 0;
        t.libraryCardCursor = t.libraryCardScroll = t.libraryRowCursor = t.libraryFlashFrames = 0;
        t.librarySkillCursor = t.libraryCharacter = 0;
        t.officeState = t.officeMenuCursor = t.officeChoice = t.officeButtonFrames = t.officeYesNo = 0;
        t.officeRingFrames = t.officeSlotCursor = t.officeRowCursor = t.officeRowScroll = 0;
    }
    void TearDown() override {
        InjectPadBits(0);
        TownTest::TearDown();
    }

    // Opens facility k through the square and waits for its menu.
    void Open(int k) {
        town->squareCursor = k - 1;
        town->squareState = SQUARE_CHOOSE;
        sys->sceneTimer = 0;
        Frame(KEY_DECIDE);
        ASSERT_EQ(town->squareState, SQUARE_LEAVE);
        RunUntilTimer(30);
        ASSERT_EQ(town->facility, k);
        RunUntilTimer(20);
    }

    // Joins character n at a level with EXP and fresh counters.
    CCharacter& Ready(int n, int level, int64_t exp = 0) {
        party->joined[n] = 1;
        CCharacter& c = *party->characters[n];
        c.level = level;
        c.exp = exp;
        c.RecomputeStats(1);
        return c;
    }

    // One frame with a key pressed while the pad's extra buttons are held.
    void HeldFrame(int kind, int padBits) {
        InjectPadBits(padBits);
        Frame(kind);
        InjectPadBits(0);
    }

    CCharacter& C(int n) { return *party->characters[n]; }
};

}  // namespace facility_test
