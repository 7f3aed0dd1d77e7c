// Every page of the three facilities draws without touching bad memory, also
// with nobody chosen, an empty roster grid and cursors at their far ends.
#include "facility_fixture.h"

namespace facility_test {
namespace {

class PagesTest : public FacilityTest {};

const int kHallPages[] = {0, 1, 2, 10, 11, 12, 13, 20, 30, 31, 40, 41, 49, 50, 51, 52, 60, 61, 99};
const int kLibraryPages[] = {0, 1, 2, 10, 11, 20, 21, 22, 23, 30, 31, 32, 33, 34, 35, 99};
const int kOfficePages[] = {0, 1, 2, 10, 11, 20, 21, 30, 31, 40, 41, 99};

TEST_F(PagesTest, HallPagesDrawWithAndWithoutACharacter) {
    town->facility = TOWN_LEVEL_HALL;
    for (int n : {0, 2}) {
        town->hallCharacter = n;
        town->hallReach = n == 0 ? 0 : 1;
        for (int page : kHallPages) {
            town->hallState = page;
            town->hallListCursor = 13;
            town->hallListRow = 20;
            town->hallItemPage = 8;
            town->hallItemCursor = 20;
            town->hallSlotCursor = 11;
            town->hallBonusCursor = 6;
            for (int t : {0, 3, 40, 75}) {
                sys->sceneTimer = t;
                town->DrawLevelHall();
            }
            EXPECT_EQ(town->hallState, page);
        }
    }
}

TEST_F(PagesTest, LibraryPagesDrawWithEmptyListsAndAnUnjoinedCursor) {
    town->facility = TOWN_LIBRARY;
    for (int offered : {0, 1}) {
        town->librarySubclassOffered = offered;
        town->libraryCharacter = offered == 0 ? 0 : 2;
        town->librarySubclassLast = offered == 0 ? -1 : 31;
        for (int k = 0; k < 32; ++k) town->librarySubclassList[k] = offered == 0 ? 0 : 100 + k;
        town->librarySkillLast = offered == 0 ? -1 : 7;
        for (int k = 0; k < 8; ++k) town->librarySkillList[k] = offered == 0 ? 0 : 1000 + k;
        for (int page : kLibraryPages) {
            town->libraryState = page;
            town->libraryCardCursor = 13;
            town->libraryCardScroll = offered == 0 ? 23 : 0;
            town->libraryRowCursor = 14;
            town->librarySkillCursor = 7;
            town->libraryFlashFrames = 0;
            for (int t : {0, 3, 40}) {
                sys->sceneTimer = t;
                town->DrawLibrary();
            }
            EXPECT_EQ(town->libraryState, page);
        }
    }
}

TEST_F(PagesTest, OfficePagesDrawEveryStoredFormation) {
    town->facility = TOWN_PARTY_OFFICE;
    town->storedFormationUsed[1] = 1;
    town->storedFormations[1][11] = 4;
    for (int choice : {0, 1, 2}) {
        for (int page : kOfficePages) {
            town->officeState = page;
            town->officeChoice = choice;
            town->officeSlotCursor = 11;
            town->officeRowCursor = 13;
            town->officeRowScroll = 21;
            for (int t : {0, 5, 40}) {
                sys->sceneTimer = t;
                town->officeButtonFrames = t;
                town->DrawPartyOffice();
            }
            EXPECT_EQ(town->officeState, page);
        }
    }
    town->DrawFormationSlot(20, 530, 7, 0);
}

}  // namespace
}  // namespace facility_test
