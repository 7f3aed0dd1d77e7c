// Every page of the three facilities draws without touching bad memory, also
// with nobody chosen, an empty roster grid and cursors at their far ends.
#include <string>
#include <vector>

#include "facility_fixture.h"
#include "platform/platform.h"
#include "tests/support/headless_platform.h"

namespace facility_test {
namespace {

// Draws the pages of the hall, the library and the office directly, without key input, after
// writing state, cursors and timers by hand. The first three tests sweep page numbers with extreme
// values and check that drawing leaves the state alone. The other two look at what was drawn: one
// reads the order of the recorded draw calls, the other compares screen pixels of two draws that
// differ in a single picture.
class PagesTest : public FacilityTest {};

const int kHallPages[] = {0, 1, 2, 10, 11, 12, 13, 20, 30, 31, 40, 41, 49, 50, 51, 52, 60, 61, 99};
const int kLibraryPages[] = {0, 1, 2, 10, 11, 20, 21, 22, 23, 30, 31, 32, 33, 34, 35, 99};
const int kOfficePages[] = {0, 1, 2, 10, 11, 20, 21, 30, 31, 40, 41, 99};

TEST_F(PagesTest, HallPagesDrawWithAndWithoutACharacter) {
    town->facility = TOWN_LEVEL_HALL;
    // 0 stands for nobody chosen, and the reach is 0 with it.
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
            // The timer is sampled at its start, early on and well into a page, as a drawing may
            // depend on it.
            for (int t : {0, 3, 40, 75}) {
                sys->sceneTimer = t;
                town->DrawLevelHall();
            }
            // Drawing must not move the page on; changing state is left to the update.
            EXPECT_EQ(town->hallState, page);
        }
    }
}

TEST_F(PagesTest, LibraryPagesDrawWithEmptyListsAndAnUnjoinedCursor) {
    town->facility = TOWN_LIBRARY;
    // The first pass has empty lists, marked by -1 as last index, and no character; the second has
    // full lists of 32 and 8 entries and character 2.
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
            // Cursor 13 with scroll 23 is index 13 + 46 = 59, past the roster's last index of 55.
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
    // A lone character in the last slot, so a stored formation with an empty front row is drawn as
    // well.
    town->storedFormations[1][11] = 4;
    for (int choice : {0, 1, 2}) {
        for (int page : kOfficePages) {
            town->officeState = page;
            town->officeChoice = choice;
            town->officeSlotCursor = 11;
            town->officeRowCursor = 13;
            // 13 + 2 * 21 = 55, the last index of the roster.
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

// The turning ring over the chosen answer lies under the yes/no buttons in
// the unequip question and over them in the recall and store questions.
TEST_F(PagesTest, OfficeQuestionsLayTheRingAsEachPageDoes) {
    town->facility = TOWN_PARTY_OFFICE;
    town->storedFormationUsed[0] = 1;
    struct Case {
        int page;
        bool ringUnder;
    };
    for (const Case k : {Case{OFFICE_UNEQUIP_CONFIRM, true}, Case{OFFICE_RECALL_CONFIRM, false},
                         Case{OFFICE_STORE_CONFIRM, false}}) {
        for (int answer : {0, 1}) {
            town->officeState = k.page;
            town->officeYesNo = answer;
            sys->sceneTimer = 40;
            StartDrawRecord();
            town->DrawPartyOffice();
            StopDrawRecord();
            // Positions in the record stand for the order of drawing: what comes later lies on
            // top. -1 means not drawn, and the ASSERTs below rule that out before the positions
            // are compared.
            int ring = -1, firstButton = -1, lastButton = -1;
            const std::vector<DrawCall>& calls = DrawRecord();
            for (int i = 0; i < static_cast<int>(calls.size()); ++i) {
                const DrawCall& c = calls[i];
                const int cx = (c.x1 + c.x2) / 2, cy = (c.y1 + c.y2) / 2;
                // The handle alone does not settle which draw is meant, so the centre must match
                // too: x 500 for yes, 650 for no.
                if (c.handle == town->smallCirclePicture && cx == 500 + 150 * answer && cy == 350) ring = i;
                if (c.handle == sys->choiceYes || c.handle == sys->choiceNo) {
                    if (firstButton < 0) firstButton = i;
                    lastButton = i;
                }
            }
            const std::string where = "page " + std::to_string(k.page) + " answer " + std::to_string(answer);
            ASSERT_GE(ring, 0) << where;
            ASSERT_GE(firstButton, 0) << where;
            // Under means before the first of the buttons, over means after the last, so the ring
            // cannot pass by lying between the two.
            if (k.ringUnder)
                EXPECT_LT(ring, firstButton) << where;
            else
                EXPECT_GT(ring, lastButton) << where;
        }
    }
}

// The drifting triangles of the recall and store pages stay in the gap
// between the two headings: the heading bands read the same with and without
// them, at both ends of their drift, while the gap between shows them.
TEST_F(PagesTest, OfficeTrianglesKeepOffTheHeadings) {
    test_support::Rasterising raster;  // reads the screen
    town->facility = TOWN_PARTY_OFFICE;
    town->officeChoice = 0;
    town->officeButtonFrames = 40;
    sys->sceneTimer = 40;
    // Rows y0 to y1 - 1 of the screen from x 500 to 699, after a draw.
    auto rows = [&](int y0, int y1) {
        int w = 0, h = 0;
        const uint32_t* pixels = GetImagePixels(SCREEN_BACK, &w, &h);
        std::vector<uint32_t> out;
        if (pixels == nullptr || h < y1) return out;
        for (int y = y0; y < y1; ++y)
            for (int x = 500; x < 700; ++x) out.push_back(pixels[y * w + x]);
        return out;
    };
    auto differing = [](const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
        int n = 0;
        for (size_t i = 0; i < a.size() && i < b.size(); ++i) n += a[i] != b[i];
        return n;
    };
    const int triangle = sys->triangle;
    for (int page : {OFFICE_RECALL_CHOOSE, OFFICE_STORE_CHOOSE}) {
        // The first and the last frame of a second, where the drift reaches its two ends.
        for (int f : {0, 59}) {
            const std::string where = "page " + std::to_string(page) + " frame " + std::to_string(f);
            town->officeState = page;
            sys->frameInSecond = f;
            std::vector<uint32_t> bare[3], drawn[3];
            for (int pass = 0; pass < 2; ++pass) {
                // The first pass draws without a triangle by taking its handle away, so any
                // difference between the passes comes from the triangles.
                sys->triangle = pass == 0 ? -1 : triangle;
                town->DrawPartyOffice();
                std::vector<uint32_t>* out = pass == 0 ? bare : drawn;
                out[0] = rows(234, 250);  // the current party's heading
                out[1] = rows(381, 397);  // the stored formation's heading
                out[2] = rows(250, 381);  // the gap between
            }
            ASSERT_FALSE(bare[0].empty()) << where;
            EXPECT_EQ(differing(bare[0], drawn[0]), 0) << where;
            EXPECT_EQ(differing(bare[1], drawn[1]), 0) << where;
            // The gap is 131 rows of 200 pixels, 26200 in all. The count proves that the triangles
            // were drawn, without which the two equal headings would show nothing.
            EXPECT_GT(differing(bare[2], drawn[2]), 1000) << where;
        }
    }
    // The handle and the frame count belong to the shared system object, so they are put back for
    // whatever draws next.
    sys->triangle = triangle;
    sys->frameInSecond = 0;
}

}  // namespace
}  // namespace facility_test
