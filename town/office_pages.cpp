// The party office's pages: the menu with the unequip choice, the formation
// slots with the roster rows, and the stored formations.
#include <cstdio>

#include "app/system.h"
#include "party/party.h"
#include "platform/platform.h"
#include "town/hall_shared.h"
#include "town/town.h"
#include "town/town_internal.h"

using namespace town_detail;

namespace {

// Paints the office screen for the current officeState: DrawPartyOffice picks one of three page
// painters, then adds the yes/no buttons when the state asks a question. The painters take
// cursors, frame counters and picture handles from CTown and the clock from the shared CSystem,
// and leave the selection as it is. Blend mode and brightness carry over from one draw call to the
// next, so each change has to be undone before the next picture. Within a page later calls cover
// earlier ones, which is why the top strip and its title come last.
const int kTint[3] = {255, 225, 0};

// Indexed by officeMenuCursor, in the same order as kMenuDescriptions. Entry 1 also serves as the
// heading of the unequip choice.
const char* const kMenuLabels[5] = {"パーティ変更", "装備品を一括で外す", "スタメン呼び出し", "スタメン登録", "戻る"};
const char* const kMenuDescriptions[5] = {
    "パーティメンバーを変更する",
    "全てのキャラの装備品を外す",
    "お気に入りのパーティ構成を呼び出す",
    "現在のパーティをお気に入り登録する",
    "エルシアに戻る",
};

unsigned int White() { return MakeColour(255, 255, 255); }

// The text goes through "%s", so a percent sign in it prints as itself.
void Title(const CSystem& sys, const char* text) { DrawFormattedText(12, 12, White(), sys.font16, "%s", text); }

// Running frame count at 60 frames a second: 2 seconds and 15 frames give 135. Multiplied by
// kDegree it turns a picture without a jump when the second changes.
int Clock(const CSystem& sys) { return 60 * sys.playSeconds + sys.frameInSecond; }

}  // namespace

// Lays out twelve members, four to a row, with each further row 56 higher and 12 to the right.
// Member 5 sits at x + 194, y - 56. A number outside 0 to 2 draws nothing, which keeps the index
// into storedFormations in range.
void CTown::DrawFormationSlot(int x, int y, int number, int used) {
    if (number < 0 || number > 2) return;
    for (int i = 0; i < 12; ++i)
        party->DrawCharacterPanel(x + (i % 4) * 182 + (i / 4) * 12, y - (i / 4) * 56, storedFormations[number][i]);
    // Covers an unused slot. The left edge is fixed at 0 and only the height follows y: 530 puts
    // it at 410, the top of the plate that DrawOfficeFormations draws.
    if (used == 0) DrawImage(0, y - 120, officePictures[2], 1);
}

void CTown::DrawOfficeMenu() {
    CSystem& sys = *system;
    const int t = sys.sceneTimer;
    DrawCharacterBackdrop(120, false, true);
    SetDrawBrightness(180, 180, 180);
    SetBlendMode(BLEND_MULTIPLY_ALPHA, 220);
    sys.DrawImageTurned(400, 124, 1.0, 1.21, 0.0, cursorBackPicture, 0);
    // Clears the dimming and the multiply blend, which would otherwise darken the panorama and the
    // host.
    ResetDrawState();
    sys.DrawImageShaken(382, 63, panoramaPictures[3], 1, 1);
    DrawHostEntrance(hostPortrait, 0);
    DrawFacilityMenuRows(kMenuLabels, 5, officeMenuCursor, 3, -1);
    DrawFacilityAccessories(kTint[0], kTint[1], kTint[2], true);
    sys.DrawImageShaken(0, 0, upperAccessoryPicture, 1, 1);
    party->DrawFrontRowStatusBar(kTint[0], kTint[1], kTint[2]);
    if (officeMenuCursor >= 0 && officeMenuCursor < 5) Title(sys, kMenuDescriptions[officeMenuCursor]);
    // Falls from 300 at timer 0 through 255 at timer 3 to 0 at timer 20. The leaving fade below
    // climbs to 255 at timer 17.
    if (officeState == OFFICE_ENTER) DrawFadeBox(300 - 15 * t);
    if (officeState == OFFICE_LEAVE) DrawFadeBox(15 * t);
    // Only the unequip states go on; for them the finished menu stays as the darkened background.
    if (officeState != OFFICE_UNEQUIP_CHOOSE && officeState != OFFICE_UNEQUIP_CONFIRM) return;

    DrawFadeBox(150);
    SetBlendMode(BLEND_ALPHA, 150);
    sys.DrawImageTurned(316, 101, 0.5, 0.2, 0.0, sys.triangle, 0);
    SetBlendMode(BLEND_NONE, 0);
    DrawImage(-40, 92, sys.choiceBarL[3], 1);
    SetBlendMode(BLEND_ADD, 255);
    // The second, additive pass over the same bar brightens it as the chosen entry.
    DrawImage(-40, 92, sys.choiceBarL[3], 1);
    SetBlendMode(BLEND_NONE, 0);
    DrawFormattedText(80, 94, White(), sys.font16, "%s", kMenuLabels[1]);
    static const char* const kOptions[2] = {"全員の全装備を外す", "パーティ外のキャラの装備のみ外す"};
    const unsigned int red = MakeColour(255, 0, 0);
    for (int j = 0; j < 2; ++j) {
        const int y = 92 + 22 * j;
        DrawImage(328, y, sys.choiceBarL[3], 1);
        DrawFormattedText(336, y + 2, White(), sys.font16, "%s", kOptions[j]);
        if (j == officeChoice) {
            // Two nested outlines make a frame two pixels thick.
            DrawBox(328, y, 672, y + 21, red, 0);
            DrawBox(329, y + 1, 671, y + 20, red, 0);
        }
    }
    // Drawn again because the fade above has darkened the first copy and its title.
    sys.DrawImageShaken(0, 0, upperAccessoryPicture, 1, 1);
    if (officeState == OFFICE_UNEQUIP_CHOOSE) {
        Title(sys, kMenuDescriptions[1]);
        return;
    }
    // Darkens the choice in turn. The title of the confirmation is left to DrawPartyOffice, which
    // draws it after the buttons.
    DrawFadeBox(150);
    DrawFacilityDialog(officeChoice == 0 ? "全キャラクターの全ての装備品を外します。"
                                         : "パーティに加入していないキャラクターの全装備を外します。",
                       "よろしいですか？");
}

// Serves two steps with one layout: while a slot is chosen the formation is bright and the roster
// dim, and while a member is chosen it is the other way round.
void CTown::DrawOfficeSlots() {
    CSystem& sys = *system;
    CParty& p = *party;
    const int g = Clock(sys);
    const bool choosing = officeState == OFFICE_SLOT_CHOOSE;
    DrawCharacterBackdrop(120, false, false);
    DrawFacilityAccessories(kTint[0], kTint[1], kTint[2], false);

    SetBlendMode(BLEND_MULTIPLY_ALPHA, choosing ? 255 : 100);
    DrawBox(0, 60, 800, 242, MakeColour(150, 120, 0), 1);
    SetBlendMode(choosing ? BLEND_NONE : BLEND_ALPHA, 100);
    p.DrawFormation(20, 180);
    SetBlendMode(BLEND_NONE, 0);

    const int slot = officeSlotCursor;
    const int row = slot / 4;
    // Uses the same 182, 12 and 56 steps as the panels of a formation. Slot 6 is row 1, column 2,
    // so its centre is 470, 150.
    const int cx = 94 + 182 * (slot % 4) + 12 * row;
    const int cy = 206 - 56 * row;
    // Frames 0 to 6 shrink the rings onto the slot, the first from 2.6 to 0.5. The value 7 means
    // settled, so the rings stay still in size once a member is being chosen.
    const int e = choosing ? officeRingFrames : 7;
    SetDrawBrightness(255, 200, 0);
    SetBlendMode(BLEND_ADD, 100);
    sys.DrawImageRotatedShaken(cx, cy, e < 7 ? (7 - e) * 0.3 + 0.5 : 0.5, -2 * g * kDegree, smallCirclePicture, 1,
                               0, 0);
    SetBlendMode(BLEND_NONE, 0);
    sys.DrawImageRotatedShaken(cx, cy, e < 7 ? (7 - e) * 0.2 + 0.33 : 0.33, 2 * g * kDegree, smallCirclePicture, 1,
                               0, 0);
    // Removes the yellow brightness used for the rings before the roster is drawn.
    ResetDrawState();

    SetBlendMode(BLEND_MULTIPLY_ALPHA, choosing ? 100 : 255);
    DrawBox(0, 290, 800, 570, MakeColour(150, 150, 0), 1);
    SetBlendMode(BLEND_ALPHA, choosing ? 100 : 255);
    p.DrawRosterRows(20, 300, officeRowScroll, 8, 0, 1);
    SetBlendMode(BLEND_NONE, 0);

    if (choosing) {
        DrawLayeredPlate(0, 244, officePictures[0], officePictures[1]);
        sys.DrawImageShaken(0, 0, upperAccessoryPicture, 1, 1);
        Title(sys, "メンバーを変更したい隊列場所を選択する");
        return;
    }
    const int d = officeRowCursor;
    const int f = sys.frameInSecond;
    // Two cards to a row: cursor 5 is column 1, row 2, centred at 594, 382.
    const int rx = 210 + 384 * (d % 2);
    const int ry = 316 + 33 * (d / 2);
    SetBlendMode(BLEND_ADD, 255);
    sys.DrawImageTurned(rx, ry, 1.0, 1.0, 0.0, p.halfCardSelectedImage, 0);
    // A pulse that restarts every second: the copy grows while it fades, at frame 30 to 1.3 times
    // the height with strength 120.
    SetBlendMode(BLEND_ADD, 240 - 4 * f);
    sys.DrawImageTurned(rx, ry, 1.0 + 0.0014 * f, 1.0 + 0.01 * f, 0.0, p.halfCardSelectedImage, 0);
    SetBlendMode(BLEND_NONE, 0);
    DrawRosterCounter(18, 261, PickerIndex(d, officeRowScroll) + 1);
    sys.DrawImageShaken(0, 0, upperAccessoryPicture, 1, 1);
    Title(sys, "新しくパーティに入れたいキャラを選択する");
}

void CTown::DrawOfficeFormations() {
    CSystem& sys = *system;
    const int s = officeState;
    const int f = sys.frameInSecond;
    const int g = Clock(sys);
    const bool recall = s == OFFICE_RECALL_CHOOSE || s == OFFICE_RECALL_CONFIRM;
    // Falls back to 0 when officeChoice is out of range, because n indexes the stored formations
    // and the button pictures.
    const int n = officeChoice >= 0 && officeChoice <= 2 ? officeChoice : 0;
    const unsigned int plate = MakeColour(150, 120, 0);
    const unsigned int heading = MakeColour(100, 80, 0);
    DrawCharacterBackdrop(120, false, false);
    sys.DrawImageShaken(382, 63, panoramaPictures[3], 1, 1);
    DrawFacilityAccessories(kTint[0], kTint[1], kTint[2], false);

    SetBlendMode(BLEND_MULTIPLY_ALPHA, 255);
    DrawBox(0, 40, 800, 222, plate, 1);
    SetBlendMode(BLEND_NONE, 0);
    party->DrawFormation(20, 160);
    SetBlendMode(BLEND_MULTIPLY_ALPHA, 255);
    DrawBox(0, 234, 800, 250, heading, 1);
    SetBlendMode(BLEND_NONE, 0);
    DrawImage(0, 224, officePictures[3], 1);
    DrawFormattedText(640, 234, White(), sys.font16, "%s", "現在のパーティ構成");

    SetBlendMode(BLEND_MULTIPLY_ALPHA, 255);
    DrawBox(0, 410, 800, 592, plate, 1);
    SetBlendMode(BLEND_NONE, 0);
    DrawFormationSlot(20, 530, n, storedFormationUsed[n]);
    SetBlendMode(BLEND_MULTIPLY_ALPHA, 255);
    DrawBox(0, 381, 800, 397, heading, 1);
    SetBlendMode(BLEND_NONE, 0);
    DrawImage(0, 398, officePictures[3], 1);
    DrawFormattedText(560, 381, White(), sys.font16, "%d番に登録されたパーティ構成", n + 1);

    // The arrows drift one pixel every six frames, up towards the current party when recalling and
    // down towards the stored one when registering.
    for (int k = 0; k < 3; ++k) {
        if (recall)
            sys.DrawImageTurned(600, 290 + 30 * k - f / 6, 1.5, 1.5, 270 * kDegree, sys.triangle, 0);
        else
            sys.DrawImageTurned(600, 280 + 30 * k + f / 6, 1.5, 1.5, 90 * kDegree, sys.triangle, 0);
    }
    const int c = officeButtonFrames;
    // The buttons swing in from -84 degrees at frame 0 to -12 at frame 6 and stand straight from
    // frame 7. Their scales grow over the same frames.
    const double angle = c <= 6 ? (12 * c - 84) * kDegree : 0.0;
    for (int i = 0; i < 3; ++i) {
        const int x = 80 + 116 * i;
        if (i == n) {
            const double scale = c <= 6 ? 0.167 * c : 1.0;
            sys.DrawImageTurned(x, 348, scale, scale, angle, officePictures[4 + i], 0);
            SetBlendMode(BLEND_ADD, 255);
            sys.DrawImageTurned(x, 348, 0.66, 0.66, g * kDegree, smallCirclePicture, 0);
            SetBlendMode(BLEND_NONE, 0);
        } else {
            const double scale = c <= 6 ? 0.1 * c : 0.66;
            SetDrawBrightness(128, 128, 128);
            sys.DrawImageTurned(x, 348, scale, scale, angle, officePictures[4 + i], 0);
            // Restores full brightness, or the buttons after this one would be dimmed too.
            SetDrawBrightness(255, 255, 255);
        }
    }
    if (s == OFFICE_RECALL_CHOOSE || s == OFFICE_STORE_CHOOSE) {
        sys.DrawImageShaken(0, 0, upperAccessoryPicture, 1, 1);
        Title(sys, recall ? "呼び出すパーティ構成を選択する" : "現在のパーティ構成を何番に登録するか選択する");
        return;
    }
    char first[200];
    // Recalling uses one text whether or not the slot is filled. Registering warns of overwriting
    // only when the slot is in use.
    if (recall)
        std::snprintf(first, sizeof first, "現在のパーティを解散し、%d番に登録されているパーティを呼び出します。", n + 1);
    else if (storedFormationUsed[n] != 0)
        std::snprintf(first, sizeof first, "%d番に登録してあるパーティ構成を、現在のパーティ構成で上書きします。", n + 1);
    else
        std::snprintf(first, sizeof first, "現在のパーティ構成を%d番に登録します。", n + 1);
    DrawFadeBox(200);
    DrawFacilityDialog(first, "よろしいですか？");
}

// Relies on the numbering of the states: from OFFICE_RECALL_CHOOSE to OFFICE_STORE_CONFIRM a last
// digit of 0 is a choice and 1 its confirmation. A new state in that range with another last digit
// would draw no page.
void CTown::DrawPartyOffice() {
    CSystem& sys = *system;
    const int s = officeState;
    bool question = false;
    if (s <= OFFICE_LEAVE || s == OFFICE_UNEQUIP_CHOOSE || s == OFFICE_UNEQUIP_CONFIRM) {
        DrawOfficeMenu();
        question = s == OFFICE_UNEQUIP_CONFIRM;
    } else if (s == OFFICE_SLOT_CHOOSE || s == OFFICE_MEMBER_CHOOSE) {
        DrawOfficeSlots();
    } else if (s >= OFFICE_RECALL_CHOOSE && s <= OFFICE_STORE_CONFIRM && s % 10 <= 1) {
        DrawOfficeFormations();
        question = s % 10 == 1;
    }
    if (question) {
        // The confirmations answer on the office's own cursor.
        const int shared = sys.yesNoCursor;
        // Lent to DrawYesNoButtons for this one call and put back at once, so that the shared
        // cursor keeps its value for other dialogs.
        sys.yesNoCursor = officeYesNo;
        DrawYesNoButtons(false, s == OFFICE_UNEQUIP_CONFIRM);
        sys.yesNoCursor = shared;
        sys.DrawImageShaken(0, 0, upperAccessoryPicture, 1, 1);
        const char* title = s == OFFICE_UNEQUIP_CONFIRM ? "装備全解除の最終確認"
                            : s == OFFICE_RECALL_CONFIRM ? "パーティ呼び出しの確認"
                                                         : "パーティ登録の確認";
        Title(sys, title);
    }
    ResetDrawState();
}
