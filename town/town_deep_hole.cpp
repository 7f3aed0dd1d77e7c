// The deep hole: the way into the endless corridor, one depth below the
// deepest depth reached.
#include "app/system.h"
#include "dungeon/dungeon.h"
#include "party/party.h"
#include "town/town.h"
#include "town/town_internal.h"

using namespace town_detail;

// The loop takes each handle by reference, so the -1 lands in the member array and a released
// picture is not deleted again by its old handle.
void CTown::ReleaseDeepHolePictures() {
    for (int& handle : deepHolePictures) {
        DeleteImage(handle);
        handle = -1;
    }
}

// The states run from enter to choose and from there to leave or depart. Both ways out return to
// the square and put the state and cursor back for the next visit.
void CTown::UpdateDeepHole() {
    CSystem& sys = *system;
    const int t = sys.sceneTimer;
    switch (deepHoleState) {
        case DEEP_HOLE_ENTER:
            if (t >= 20) {
                sys.sceneTimer = 0;
                deepHoleState = DEEP_HOLE_CHOOSE;
            }
            break;
        case DEEP_HOLE_CHOOSE:
            if (sys.IsPressed(KEY_UP) || sys.IsPressed(KEY_DOWN)) {
                // With two rows, up and down do the same thing: each switches to the other row.
                deepHoleCursor = deepHoleCursor == 0 ? 1 : 0;
                sys.PlaySe(sys.seSelect);
            } else if (sys.IsPressed(KEY_DECIDE) && deepHoleCursor == 1) {
                // Row 1 has to be tested first, as the next branch takes the decide key without
                // looking at the row.
                deepHoleState = DEEP_HOLE_LEAVE;
                sys.sceneTimer = 0;
                sys.PlaySe(sys.seCancel);
            } else if (sys.IsPressed(KEY_DECIDE)) {
                deepHoleState = DEEP_HOLE_DEPART;
                sys.sceneTimer = 0;
                sys.PlaySe(sys.seDecide);
            } else if (sys.IsPressed(KEY_CANCEL)) {
                deepHoleState = DEEP_HOLE_LEAVE;
                sys.sceneTimer = 0;
                sys.PlaySe(sys.seCancel);
            }
            break;
        case DEEP_HOLE_LEAVE:
            if (t >= 30) {
                sys.sceneTimer = 0;
                facility = TOWN_SQUARE;
                facilityFrames = 0;
                deepHoleState = DEEP_HOLE_ENTER;
                deepHoleCursor = 0;
                RestoreSquarePictures();
                ReleaseDeepHolePictures();
            }
            break;
        case DEEP_HOLE_DEPART:
            // The departure fades more slowly than a plain exit: 4 * t passes 255 at t = 64, and
            // the wait goes on to 120 before the dungeon is entered.
            if (t >= 120) {
                // The same depth that DrawDeepHole shows on the sign and in the menu row: with a
                // deepest layer of 12, the party enters 13.
                dungeon->EnterCorridor(*party, party->deepestCorridorLayer + 1);
                facility = TOWN_SQUARE;
                facilityFrames = 0;
                deepHoleState = DEEP_HOLE_ENTER;
                deepHoleCursor = 0;
                RestoreSquarePictures();
                // Released only now, because DrawDeepHole draws these pictures throughout the
                // departure fade.
                ReleaseDeepHolePictures();
            }
            break;
        default: break;
    }
}

void CTown::DrawDeepHole() {
    // In a state other than these four nothing is drawn and the draw settings are left alone.
    if (deepHoleState != DEEP_HOLE_ENTER && deepHoleState != DEEP_HOLE_CHOOSE &&
        deepHoleState != DEEP_HOLE_LEAVE && deepHoleState != DEEP_HOLE_DEPART)
        return;
    CSystem& sys = *system;
    const int depth = party->deepestCorridorLayer + 1;
    const unsigned int white = MakeColour(255, 255, 255);
    DrawFacilityBackdrop(8, false, -1, deepHolePictures[0]);
    DrawImage(-48, 0, deepHolePictures[1], 1);
    sys.DrawNumber(depth, 660, 177, 2, 1);
    for (int i = 0; i < 2; ++i) {
        const int x = i == deepHoleCursor ? -40 : -64;
        const int y = 70 + 22 * i;
        DrawImage(x, y, sys.choiceBarL[2], 1);
        if (i == deepHoleCursor) {
            SetBlendMode(BLEND_ADD, 255);
            DrawImage(x, y, sys.choiceBarL[2], 1);
            SetBlendMode(BLEND_NONE, 0);
        }
        // Only the first row has a number to fill in, so the two labels need separate calls.
        if (i == 0)
            DrawFormattedText(x + 120, y + 2, white, sys.font16, "無限の回廊%d階に突入する", depth);
        else
            DrawFormattedText(x + 120, y + 2, white, sys.font16, "%s", "エルシアに戻る");
    }
    DrawFacilityAccessories(75, 0, 150, true);
    party->DrawFrontRowStatusBar(75, 0, 150);
    sys.DrawImageShaken(0, 0, upperAccessoryPicture, 1, 1);
    DrawFormattedText(12, 12, white, sys.font16, "%s",
                      deepHoleCursor == 1 ? "攻略をやめ、エルシアに戻る"
                                          : "大樹の地下四層に口を開けた大穴へと踏み込む");
    const int t = sys.sceneTimer;
    // Entering uncovers the screen, from 300 down to 0 at t = 20; the other two states cover it
    // again.
    if (deepHoleState == DEEP_HOLE_ENTER) DrawFadeBox(300 - 15 * t);
    if (deepHoleState == DEEP_HOLE_LEAVE) DrawFadeBox(15 * t);
    if (deepHoleState == DEEP_HOLE_DEPART) DrawFadeBox(4 * t);
    ResetDrawState();
}
