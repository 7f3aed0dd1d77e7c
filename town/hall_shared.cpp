// The roster picker and the saturating EXP sum of the character facilities,
// and their common way back to the square.
#include "town/hall_shared.h"

#include <limits>

#include "app/system.h"
#include "party/party.h"
#include "tables/equip_list.h"
#include "platform/platform.h"
#include "town/town.h"
#include "town/town_internal.h"

namespace town_detail {

// Keys are tested in a fixed order, and a move onto a closed entry falls through to the next test.
// Up at the top edge together with decide in the same call therefore reports decide. Cell and
// scroll change only on a real move.
PickerAction UpdateRosterPicker(CSystem& sys, const int* list, int lastIndex, int& cell, int& scroll) {
    const int k = PickerIndex(cell, scroll);
    auto open = [&](int index) { return index >= 0 && index <= lastIndex && RosterEntry(list, index) >= 0; };
    if (sys.IsPressed(KEY_UP) && k >= 2 && open(k - 2)) {
        // In the top row the window moves instead of the cursor. An index of 2 or more in cell 0
        // or 1 means scroll is at least 1, so it cannot drop below 0: cell 1 with scroll 3 is
        // index 7, and scroll 2 gives index 5.
        if (cell >= 2)
            cell -= 2;
        else
            scroll -= 1;
    } else if (sys.IsPressed(KEY_DOWN) && open(k + 2)) {
        // Cells 12 and 13 are the bottom row, so from there the window scrolls: cell 12 at scroll
        // 0 is index 12, and scroll 1 makes it 14.
        if (cell <= 11)
            cell += 2;
        else
            scroll += 1;
    } else if ((sys.IsPressed(KEY_RIGHT) || sys.IsPressed(KEY_LEFT)) &&
               (cell % 2 == 0 ? open(k + 1) : open(k - 1))) {
        // Scroll adds whole rows of two, so the parity of the cell is also that of the index. Left
        // and right both swap to the other column of the same row.
        cell += cell % 2 == 0 ? 1 : -1;
    } else if (sys.IsPressed(KEY_DECIDE)) {
        return PICKER_DECIDE;
    } else if (sys.IsPressed(KEY_CANCEL)) {
        return PICKER_CANCEL;
    } else {
        return PICKER_IDLE;
    }
    sys.PlaySe(sys.seSelect);
    return PICKER_MOVED;
}

// Expects a slot from 0 to 11. Row 0 is drawn lowest, so up adds 4: slot 5 goes to 9, and up again
// wraps to 1. Sideways moves stay in their row, so right from slot 3 gives 0.
int MoveFormationCursor(CSystem& sys, int slot) {
    const int row = slot / 4;
    const int column = slot % 4;
    if (sys.IsPressed(KEY_UP)) return row == 2 ? slot - 8 : slot + 4;
    if (sys.IsPressed(KEY_DOWN)) return row == 0 ? slot + 8 : slot - 4;
    if (sys.IsPressed(KEY_RIGHT)) return 4 * row + (column == 3 ? 0 : column + 1);
    if (sys.IsPressed(KEY_LEFT)) return 4 * row + (column == 0 ? 3 : column - 1);
    return -1;
}

// Ids outside the table and counts of zero or less are ignored, so callers may pass a refund that
// turned out empty. A count already at or over the limit is left as it is, not cut down.
void ReturnItems(int id, int count) {
    if (id <= 0 || id >= ITEM_ID_COUNT || count <= 0) return;
    int32_t& owned = CEquipList::ownedCount[id];
    if (owned >= kOwnedCountKept) return;
    // Comparing with the room left keeps the sum from overflowing. With 215 owned and 10 returned,
    // 10 is more than the 5 left, so the result is 220.
    owned = count > kOwnedCountKept - owned ? kOwnedCountKept : owned + count;
}

int64_t ExpForLevelsSaturated(int level, int count, int rate) {
    constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
    int64_t sum = 0;
    // Level 5 with a count of 3 adds the costs of levels 5, 6 and 7. AddCapped tests before it
    // adds, which holds only while each cost is not negative.
    for (int i = 0; i < count; ++i) sum = AddCapped(sum, CParty::ExpForLevel(level + i, rate), kMax);
    return sum;
}

}  // namespace town_detail

using namespace town_detail;

// State and cursor are the calling page's own variables, cleared here so that its next visit
// starts from 0.
void CTown::LeaveCharacterFacility(int& state, int& cursor) {
    system->sceneTimer = 0;
    facility = TOWN_SQUARE;
    facilityFrames = 0;
    state = 0;
    cursor = 0;
    RestoreSquarePictures();
    DeleteImage(hostPortrait);
    // The handle is dropped with the image, so a later draw or delete cannot use a freed one.
    hostPortrait = -1;
}

// Returns the chosen character number, or 0 when there is none. Cancel also returns 0 but has
// already set state to 1, so a caller must stop on 0 without acting on the page it came from.
int CTown::PickFromRoster(int& state, int& cell, int& scroll) {
    CSystem& sys = *system;
    const PickerAction a = UpdateRosterPicker(sys, party->rosterList, 59, cell, scroll);
    if (a == PICKER_CANCEL) {
        sys.sceneTimer = 0;
        state = 1;
        cell = 0;
        scroll = 0;
        sys.PlaySe(sys.seCancel);
        return 0;
    }
    if (a != PICKER_DECIDE) return 0;
    const int n = RosterEntry(party->rosterList, PickerIndex(cell, scroll));
    // The picker lets the cursor rest on entries of 0, which are no character, so they are refused
    // here with the error sound.
    if (n < 1 || n >= PREVIEW_RECORD) {
        sys.PlaySe(sys.seError);
        return 0;
    }
    return n;
}

void CTown::DrawLayeredPlate(int x, int y, int back, int front) {
    SetBlendMode(BLEND_MULTIPLY_ALPHA, 255);
    DrawImage(x, y, back, 1);
    SetBlendMode(BLEND_NONE, 0);
    DrawImage(x, y, front, 1);
}

void CTown::DrawLargeName(int x, int y, const char* name) {
    SetDefaultFontSize(32);
    // The name goes in as an argument, not as the format, so a percent sign in it is printed as it
    // stands.
    DrawFormattedText(x, y, MakeColour(255, 255, 255), system->font32, "%s", name);
    SetDefaultFontSize(16);
}

void CTown::DrawTownBackdrop(bool dim, bool addGradation, bool stripe) {
    CSystem& sys = *system;
    // Composed once for its kind and the shake (drawn as it stands while the
    // brightness is not plain).
    backdropLayer.Draw({dim, addGradation, stripe, sys.shakeX, sys.shakeY},
                       {greyBackPicture, backgroundPicture, gradationPicture, blackStripePicture}, [&] {
                           DrawBox(0, 0, 800, 600, MakeColour(255, 255, 255), 1);
                           // The dimming covers the picture layers up to its reset below. The
                           // stripe is drawn after that reset and keeps full brightness.
                           if (dim) SetDrawBrightness(210, 210, 210);
                           SetBlendMode(BLEND_ALPHA, 85);
                           sys.DrawImageShaken(0, 0, greyBackPicture, 1, 1);
                           SetBlendMode(BLEND_MULTIPLY_ALPHA, 150);
                           sys.DrawImageShaken(0, 0, backgroundPicture, 1, 1);
                           SetBlendMode(BLEND_MULTIPLY_ALPHA, 255);
                           sys.DrawImageShaken(0, 0, gradationPicture, 1, 1);
                           if (addGradation) {
                               SetBlendMode(BLEND_ADD, 255);
                               sys.DrawImageShaken(0, 0, gradationPicture, 1, 1);
                           }
                           SetBlendMode(BLEND_NONE, 0);
                           if (dim) SetDrawBrightness(255, 255, 255);
                           if (stripe) sys.DrawImageShaken(0, 322, blackStripePicture, 1, 1);
                       });
}

void CTown::DrawCharacterBackdrop(int ringAlpha, bool addGradation, bool stripe) {
    CSystem& sys = *system;
    DrawTownBackdrop(false, addGradation, stripe);
    // The ring is drawn outside the composed layer because its angle and strength change with
    // time. Its strength falls by one per frame within a second, then starts again from ringAlpha.
    SetBlendMode(BLEND_ADD, ringAlpha - sys.frameInSecond);
    sys.DrawImageRotatedShaken(607, 283, 1.8, RingAngle(sys), largeCirclePicture, 1, 0, 1);
    SetBlendMode(BLEND_NONE, 0);
}

void CTown::DrawHostEntrance(int portrait, int offset) {
    CSystem& sys = *system;
    const int f = facilityFrames;
    SetBlendMode(BLEND_ALPHA, 8 * f);
    // Zero brightness turns the portrait into a black silhouette, which serves as its shadow.
    SetDrawBrightness(0, 0, 0);
    DrawImage(sys.Min(12 + offset, 3 * f - 78 + offset), 6, portrait, 1);
    SetDrawBrightness(255, 255, 255);
    // Shadow and portrait start at -78 and -60 and travel 3 and 2 pixels a frame, so both arrive
    // at frame 30, at 12 and 0 (plus offset). The location name reaches 0 on the same frame.
    DrawImage(sys.Min(offset, 2 * f - 60 + offset), 0, portrait, 1);
    sys.DrawImageShaken(sys.Max(0, 60 - 2 * f), 0, locationNamePicture, 1, 1);
    SetBlendMode(BLEND_NONE, 0);
}

// The cursor row sits 24 pixels further right and has its bar drawn a second time additively to
// brighten it. A greyRow outside the rows, such as -1, greys none.
void CTown::DrawFacilityMenuRows(const char* const* labels, int count, int cursor, int bar, int greyRow) {
    CSystem& sys = *system;
    for (int i = 0; i < count; ++i) {
        const int x = i == cursor ? -40 : -64;
        const int y = 70 + 22 * i;
        DrawImage(x, y, sys.choiceBarL[bar], 1);
        if (i == cursor) {
            SetBlendMode(BLEND_ADD, 255);
            DrawImage(x, y, sys.choiceBarL[bar], 1);
            SetBlendMode(BLEND_NONE, 0);
        }
        const unsigned int colour = i == greyRow ? MakeColour(128, 128, 128) : MakeColour(255, 255, 255);
        DrawFormattedText(x + 120, y + 2, colour, sys.font16, "%s", labels[i]);
    }
}

void CTown::DrawTurningRings(int alphaLarge, int alphaSmall) {
    const CSystem& sys = *system;
    // The angle comes from the play time, so the rings need no counter of their own. They turn in
    // opposite directions, the small one three times as fast.
    const int g = 60 * sys.playSeconds + sys.frameInSecond;
    SetBlendMode(BLEND_ADD, alphaLarge);
    DrawImageRotated(700, 500, 2.0, g * kTenthDegree * 3, largeCirclePicture, 1, 0);
    SetBlendMode(BLEND_ADD, alphaSmall);
    DrawImageRotated(700, 500, 1.0, -g * kTenthDegree * 9, largeCirclePicture, 1, 0);
    SetBlendMode(BLEND_NONE, 0);
}

void CTown::DrawSlidingPortrait(int portrait, int c) {
    // At c = 0 the portrait is invisible at x = 72, at 5 it is at x = 12 with alpha 200, and from
    // 6 on it is opaque at 0.
    if (c <= 5) {
        SetBlendMode(BLEND_ALPHA, 40 * c);
        DrawImage(72 - 12 * c, 0, portrait, 1);
        SetBlendMode(BLEND_NONE, 0);
    } else {
        DrawImage(0, 0, portrait, 1);
    }
}

void CTown::DrawRosterCounter(int x, int y, int position) {
    CSystem& sys = *system;
    // The rest is placed after the digits, 16 pixels each: position 12 has two, so the total
    // starts at x + 40. rosterLast is an index, hence the + 1.
    const int d = sys.CountDigits(position);
    sys.DrawNumber(position, x, y, 3, 0);
    DrawImage(x + 16 * d, y + 11, sys.digitS[11], 1);
    sys.DrawNumber(party->rosterLast + 1, x + 8 + 16 * d, y + 11, 1, 0);
}

void CTown::DrawFacilityDialog(const char* first, const char* second) {
    CSystem& sys = *system;
    const int t = sys.sceneTimer;
    // The box opens over the first five ticks of sceneTimer while the text fades in, so the timer
    // has to be reset when the dialog's page opens. At 3 the scale is 0.6 and the text alpha 150.
    sys.DrawImageTurned(400, 280, 1.0, t <= 4 ? 0.2 * t : 1.0, 0.0, sys.alert, 0);
    SetBlendMode(BLEND_ALPHA, 50 * t);
    const unsigned int white = MakeColour(255, 255, 255);
    if (first != nullptr) DrawFormattedText(128, 244, white, sys.font16, "%s", first);
    if (second != nullptr) DrawFormattedText(128, 262, white, sys.font16, "%s", second);
    SetBlendMode(BLEND_NONE, 0);
}
