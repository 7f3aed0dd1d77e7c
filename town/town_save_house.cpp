// The save house: its menu, the save and load slot pages with the slot
// header display, the confirmations and the return to the square.
#include <algorithm>
#include <cstdio>

#include "app/save_paths.h"
#include "app/system.h"
#include "events/event_list.h"
#include "party/party.h"
#include "town/town.h"
#include "town/town_internal.h"

using namespace town_detail;

namespace {

// Lets the player save to or load from one of five slots, or open the exchange pages, driven by
// saveHouseState. UpdateSaveHouse handles input and moves between states, and DrawSaveHouse picks
// what to paint from the state's number: 10 to 29 for the slot pages, 30 to 49 for the exchanges,
// anything else for the top menu. The scene timer paces fades and button animation, so its value
// on each state change decides whether a page fades in or appears at once. ReturnFromSaveHouse is
// the one way back to the square, after leaving and after a load alike, and it frees the page's
// pictures.
enum SaveHouseEntry { ENTRY_SAVE, ENTRY_LOAD, ENTRY_GEM, ENTRY_AWAKENING, ENTRY_BACK };

struct EntryText {
    const char* label;
    const char* caption;
};

// Indexed by SaveHouseEntry, so the rows must keep the order of the enum.
const EntryText kEntryTexts[5] = {
    {"データセーブ", "ゲームデータをセーブする"},
    {"データロード", "ゲームデータをロードする"},
    {"無限の宝石交換", "持っている無限の宝石とレアアイテムを交換する"},
    {"覚醒アイテム交換", "持っている大覚醒の宝石と覚醒アイテムを交換する"},
    {"戻る", "エルシアに戻る"},
};

// The grey of an empty slot's label.
constexpr int kEmptySlotGrey = 192;

// Kind of menu entry `index` for the entry count of the flags.
int EntryKind(int count, int index) {
    // The last row of the menu is "back" whatever its length: with three entries, index 2 means
    // back and not the gem exchange. The other indices match the enum directly.
    if (index >= count - 1) return ENTRY_BACK;
    return index;
}

}  // namespace

int CTown::SaveHouseEntryCount() {
    const int32_t* flag = eventList->flags;
    // The menu grows in steps: three entries at first, four once flag 62 is 2, and five once flag
    // 67 is 2 as well. Flag 67 has no effect while 62 is open.
    if (flag[62] != 2) return 3;
    return flag[67] != 2 ? 4 : 5;
}

void CTown::ReturnFromSaveHouse(bool afterLoad) {
    system->sceneTimer = 0;
    facility = TOWN_SQUARE;
    facilityFrames = 0;
    // After a load the square starts from its first entry; after simply leaving, its cursor stays
    // where it was.
    if (afterLoad) squareCursor = 0;
    // Puts the state machine back to its start, so the next visit begins with the entry fade.
    saveHouseState = SAVE_HOUSE_ENTER;
    saveHouseCursor = 0;
    RestoreSquarePictures();
    // Covers all 15 handles the slot pages use, 0 to 14. Setting them to -1 keeps a deleted handle
    // from being used or deleted again as if it were valid.
    for (int k = 0; k <= 14; ++k) {
        DeleteImage(saveHousePictures[k]);
        saveHousePictures[k] = -1;
    }
}

void CTown::UpdateSaveHouse() {
    CSystem& sys = *system;
    const int t = sys.sceneTimer;
    const int count = SaveHouseEntryCount();
    switch (saveHouseState) {
        case SAVE_HOUSE_ENTER:
            // An equality test: the state moves on only if the timer actually passes through 20,
            // so it has to start below that.
            if (t == 20) {
                sys.sceneTimer = 0;
                saveHouseState = SAVE_HOUSE_MENU;
            }
            break;
        case SAVE_HOUSE_MENU: {
            // The entry count follows the flags, so the cursor is pulled back in case the menu is
            // now shorter.
            if (saveHouseCursor >= count) saveHouseCursor = count - 1;
            if (sys.IsPressed(KEY_UP)) {
                saveHouseCursor = saveHouseCursor <= 0 ? count - 1 : saveHouseCursor - 1;
                sys.PlaySe(sys.seSelect);
                // Leaves the switch so that one frame handles a single key; up comes before down,
                // then decide, then cancel.
                break;
            }
            if (sys.IsPressed(KEY_DOWN)) {
                saveHouseCursor = saveHouseCursor >= count - 1 ? 0 : saveHouseCursor + 1;
                sys.PlaySe(sys.seSelect);
                break;
            }
            if (sys.IsPressed(KEY_DECIDE)) {
                // The row number is translated first because the same row can mean different
                // things: row 2 is "back" in a short menu and the gem exchange in a longer one.
                const int kind = EntryKind(count, saveHouseCursor);
                if (kind == ENTRY_BACK) {
                    saveHouseState = SAVE_HOUSE_LEAVE;
                    sys.sceneTimer = 0;
                    sys.PlaySe(sys.seCancel);
                } else if (kind == ENTRY_SAVE || kind == ENTRY_LOAD) {
                    // The state number comes from the row: save in row 0 gives 10 and load in row
                    // 1 gives 20, the starts of the two ranges tested when drawing. Moving these
                    // two entries in the menu would break this.
                    saveHouseState = (saveHouseCursor + 1) * 10;
                    sys.sceneTimer = 0;
                    sys.PlaySe(sys.seDecide);
                    // A header that is missing, empty or not a file: an empty slot (0).
                    for (int n = 1; n <= 5; ++n) slotUsed[n] = std::max(0, ReadSlotUsed(n));
                    // The page opens on slot 1 and its header is read right away, so the panel
                    // does not show a slot from an earlier visit.
                    saveSlot = 1;
                    sys.LoadSlotHeader(1);
                } else {
                    saveHouseState =
                        kind == ENTRY_GEM ? SAVE_HOUSE_GEM_LIST : SAVE_HOUSE_AWAKENING_LIST;
                    sys.sceneTimer = 0;
                    // The list is built anew on every entry, with the row and scroll set back to
                    // the top to match it.
                    if (kind == ENTRY_GEM)
                        BuildGemExchangeList();
                    else
                        BuildAwakeningExchangeList();
                    exchangeRow = 0;
                    exchangeTop = 0;
                    sys.PlaySe(sys.seDecide);
                }
                break;
            }
            if (sys.IsPressed(KEY_CANCEL)) {
                saveHouseState = SAVE_HOUSE_LEAVE;
                sys.sceneTimer = 0;
                sys.PlaySe(sys.seCancel);
            }
            break;
        }
        case SAVE_HOUSE_LEAVE:
            // Leaves the fade time to finish: 15 per tick passes 255 at tick 17.
            if (t == 30) ReturnFromSaveHouse(false);
            break;
        case SAVE_HOUSE_SAVE_SLOT:
        case SAVE_HOUSE_LOAD_SLOT: {
            const bool saving = saveHouseState == SAVE_HOUSE_SAVE_SLOT;
            // If both directions are pressed at once, right wins. Slots run from 1 to 5 and wrap
            // at both ends.
            if (sys.IsPressed(KEY_RIGHT) || sys.IsPressed(KEY_LEFT)) {
                const bool right = sys.IsPressed(KEY_RIGHT) != 0;
                if (right)
                    saveSlot = saveSlot >= 5 ? 1 : saveSlot + 1;
                else
                    saveSlot = saveSlot <= 1 ? 5 : saveSlot - 1;
                // Must follow each change of saveSlot, since the panel below the columns describes
                // the chosen slot.
                sys.LoadSlotHeader(saveSlot);
                sys.PlaySe(sys.seSelect);
            } else if (sys.IsPressed(KEY_DECIDE)) {
                // Any slot can be saved to, while loading needs a used one; an empty slot only
                // gives the error sound.
                if (saving || slotUsed[saveSlot] >= 1) {
                    // Restarting at 0 plays the opening animation of the yes and no buttons.
                    sys.sceneTimer = 0;
                    saveHouseState = saving ? SAVE_HOUSE_SAVE_CONFIRM : SAVE_HOUSE_LOAD_CONFIRM;
                    // Starts on "no", so pressing decide twice in a row neither overwrites a slot
                    // nor drops the running game.
                    sys.yesNoCursor = 1;
                    sys.PlaySe(sys.seDecide);
                } else {
                    sys.PlaySe(sys.seError);
                }
            } else if (sys.IsPressed(KEY_CANCEL)) {
                sys.sceneTimer = 0;
                saveHouseState = SAVE_HOUSE_MENU;
                sys.PlaySe(sys.seCancel);
            }
            break;
        }
        case SAVE_HOUSE_SAVE_CONFIRM:
        case SAVE_HOUSE_LOAD_CONFIRM: {
            const bool saving = saveHouseState == SAVE_HOUSE_SAVE_CONFIRM;
            if (sys.IsPressed(KEY_RIGHT) || sys.IsPressed(KEY_LEFT)) {
                sys.yesNoCursor = sys.yesNoCursor == 0 ? 1 : 0;
                sys.PlaySe(sys.seSelect);
            } else if (sys.IsPressed(KEY_DECIDE) && sys.yesNoCursor == 0) {
                sys.PlaySe(sys.seDecide);
                if (saving) {
                    // The header follows only a complete slot; a failed save
                    // leaves both as they were and says so.
                    const bool saved = sys.SaveGame(saveSlot) && sys.SaveSlotHeader(saveSlot);
                    saveFailed = saved ? 0 : 1;
                    // Emptied on success, so a name from an earlier failure cannot turn up later.
                    saveBlocker = saved ? "" : SlotSaveBlocker(saveSlot);
                    if (saved)
                        slotUsed[saveSlot] = 1;
                    else
                        sys.PlaySe(sys.seError);
                    // Read again after success and failure alike, so the panel behind the message
                    // reflects the slot as it now stands.
                    sys.LoadSlotHeader(saveSlot);
                    sys.sceneTimer = 0;
                    saveHouseState = SAVE_HOUSE_SAVE_DONE;
                } else {
                    sys.sceneTimer = 0;
                    saveHouseState = SAVE_HOUSE_LOADING;
                }
            } else if (sys.IsPressed(KEY_CANCEL) || sys.IsPressed(KEY_DECIDE)) {
                // Decide gets here only with the cursor on "no". A timer of 100 puts the slot page
                // past its fade-in, so it comes back at full strength; 0 would make it fade in
                // again.
                sys.sceneTimer = 100;
                saveHouseState = saving ? SAVE_HOUSE_SAVE_SLOT : SAVE_HOUSE_LOAD_SLOT;
                sys.PlaySe(sys.seCancel);
            }
            break;
        }
        // Shows the outcome, good or bad, until a key is pressed, then returns to the slot page
        // with the fade skipped as above.
        case SAVE_HOUSE_SAVE_DONE:
            if (sys.IsPressed(KEY_DECIDE) || sys.IsPressed(KEY_CANCEL)) {
                sys.sceneTimer = 100;
                saveHouseState = SAVE_HOUSE_SAVE_SLOT;
            }
            break;
        // All four exchange states share one handler, which tells them apart by saveHouseState.
        case SAVE_HOUSE_GEM_LIST:
        case SAVE_HOUSE_GEM_CONFIRM:
        case SAVE_HOUSE_AWAKENING_LIST:
        case SAVE_HOUSE_AWAKENING_CONFIRM: UpdateExchange(); break;
        case SAVE_HOUSE_LOADING:
            // The black cover grows by 5 per tick and is full at tick 51, so the load and the
            // change of page happen unseen.
            if (t >= 60) {
                sys.LoadGame(saveSlot);
                // Runs after the load, so the facility, timer and cursors set here are the ones
                // that remain.
                ReturnFromSaveHouse(true);
            }
            break;
        default: break;
    }
}

void CTown::DrawSaveHouseFrame(bool topPage, bool exchangePage) {
    CSystem& sys = *system;
    const int f = facilityFrames;
    const unsigned int white = MakeColour(255, 255, 255);
    DrawFacilityBackdrop(7, true, 65);
    if (topPage) {
        // On the top page the keeper is also painted here, beneath the menu bars, in addition to
        // the pass further down that lies over them.
        SetBlendMode(BLEND_ALPHA, f * 8);
        // Zero brightness turns the portrait into a black shape, which serves as its shadow. The
        // shadow moves 3 pixels a frame and the portrait 2; both stop at frame 30, the shadow 12
        // pixels to the right and 6 lower.
        SetDrawBrightness(0, 0, 0);
        DrawImage(sys.Min(12, 3 * f - 78), 6, keeperPortrait, 1);
        SetDrawBrightness(255, 255, 255);
        DrawImage(sys.Min(0, 2 * f - 60), 0, keeperPortrait, 1);
        SetBlendMode(BLEND_NONE, 0);
    }
    const int count = SaveHouseEntryCount();
    for (int i = 0; i < count; ++i) {
        // The chosen bar sticks out 24 pixels further and is drawn a second time additively, which
        // lights it up.
        const int x = i == saveHouseCursor ? -40 : -64;
        const int y = 70 + 22 * i;
        DrawImage(x, y, sys.choiceBarL[7], 1);
        if (i == saveHouseCursor) {
            SetBlendMode(BLEND_ADD, 255);
            DrawImage(x, y, sys.choiceBarL[7], 1);
            SetBlendMode(BLEND_NONE, 0);
        }
        DrawFormattedText(x + 120, 72 + 22 * i, white, sys.font16, "%s",
                          kEntryTexts[EntryKind(count, i)].label);
    }
    SetDrawBrightness(255, 125, 0);
    sys.DrawImageShaken(0, 0, gradeAccessoryPicture, 1, 1);
    // The grade accessory has just been drawn with this tint, so false is passed here to avoid a
    // second copy.
    DrawFacilityAccessories(255, 125, 0, false);
    SetBlendMode(BLEND_ALPHA, f * 8);
    SetDrawBrightness(0, 0, 0);
    DrawImage(sys.Min(12, 3 * f - 78), 6, keeperPortrait, 1);
    SetDrawBrightness(255, 255, 255);
    DrawImage(sys.Min(0, 2 * f - 60), 0, keeperPortrait, 1);
    SetBlendMode(BLEND_NONE, 0);
    party->DrawFrontRowStatusBar(255, 125, 0);
    // The exchange pages draw the upper accessory and their caption last.
    if (exchangePage) return;
    sys.DrawImageShaken(0, 0, upperAccessoryPicture, 1, 1);

    const char* caption = kEntryTexts[EntryKind(count, saveHouseCursor)].caption;
    // On the slot, confirm and result pages the caption follows the open page instead of the menu
    // cursor.
    if (saveHouseState >= 10 && saveHouseState < 20) caption = kEntryTexts[ENTRY_SAVE].caption;
    if (saveHouseState >= 20 && saveHouseState < 30) caption = kEntryTexts[ENTRY_LOAD].caption;
    DrawFormattedText(12, 12, white, sys.font16, "%s", caption);
}

// Draws the two choices from yesNoCursor, where 0 is yes and 1 is no. tintChosen colours the
// chosen button orange, and ringUnder decides whether the turning ring lies below or above the
// buttons.
void CTown::DrawYesNoButtons(bool tintChosen, bool ringUnder) {
    CSystem& sys = *system;
    const int t = sys.sceneTimer;
    const int cursor = sys.yesNoCursor;
    const auto ring = [&] {
        SetBlendMode(BLEND_ADD, 255);
        // The ring sits at x = 500 or 650. Its angle counts frames, 60 for each second played, at
        // one degree a frame, so a full turn takes six seconds.
        sys.DrawImageTurned(500 + 150 * cursor, 350, 0.66, 0.66,
                            (60 * sys.playSeconds + sys.frameInSecond) * kDegree, smallCirclePicture, 0);
        SetBlendMode(BLEND_NONE, 0);
    };
    if (ringUnder) ring();
    const int handles[2] = {sys.choiceYes, sys.choiceNo};
    for (int k = 0; k < 2; ++k) {
        const bool chosen = k == cursor;
        double scale = chosen ? 1.0 : 0.66;
        double angle = 0.0;
        // The buttons grow and turn into place: at tick 6 the chosen one has scale 0.84 and an
        // angle of -6 degrees, and from tick 7 it stands upright at 1.0, the other one at 0.66.
        if (t <= 6) {
            scale = chosen ? t * 0.14 : t * 0.1;
            angle = (6 * t - 42) * kDegree;
        }
        if (chosen)
            SetDrawBrightness(255, tintChosen ? 128 : 255, tintChosen ? 0 : 255);
        else
            SetDrawBrightness(128, 128, 128);
        sys.DrawImageTurned(500 + 150 * k, 350, scale, scale, angle, handles[k], 0);
    }
    SetDrawBrightness(255, 255, 255);
    if (!ringUnder) ring();
}

void CTown::DrawSlotLabel(int left, int slot, bool used, bool chosen, int alpha, int lightAlpha, unsigned int light) {
    // The chosen column's light lies under its label, and an empty slot's
    // label is dimmed to grey on its whole dark plate rather than made
    // see-through: either way the word keeps its plate under it.
    if (chosen) {
        SetBlendMode(BLEND_ADD, lightAlpha);
        DrawBox(left, 0, left + 58, 600, light, 1);
    }
    SetBlendMode(BLEND_ALPHA, alpha);
    if (!used) SetDrawBrightness(kEmptySlotGrey, kEmptySlotGrey, kEmptySlotGrey);
    // The angle is a quarter turn, so the label runs along the column, centred in its 58-pixel
    // width and drawn at half size.
    system->DrawImageRotatedShaken(left + 29, 200, 0.5, 1.5707961, saveHousePictures[slot], 1, 0, 0);
    // The grey must not spill over to the plates and labels of the following columns.
    SetDrawBrightness(255, 255, 255);
    SetBlendMode(BLEND_NONE, 0);
}

void CTown::DrawSaveHouseSlots() {
    CSystem& sys = *system;
    const int t = sys.sceneTimer;
    // False in the confirm, result and loading states. Those restart the timer, so the values that
    // fade in while choosing are replaced there by their end values, to keep the page from fading
    // again behind the dialogue.
    const bool choosing =
        saveHouseState == SAVE_HOUSE_SAVE_SLOT || saveHouseState == SAVE_HOUSE_LOAD_SLOT;
    const int* pic = saveHousePictures;
    const double a = RingAngle(sys);

    // Darkens the menu frame that was drawn before; while choosing, the cover reaches 200 at tick
    // 10.
    FillScreen(BLEND_ALPHA, choosing ? sys.Min(20 * t, 200) : 200, MakeColour(0, 0, 0));
    SetDrawBrightness(255, 128, 0);
    SetBlendMode(BLEND_ADD, choosing ? sys.Min(20 * t, 200) : 200);
    // The two circles turn in opposite directions from the same angle.
    sys.DrawImageRotatedShaken(600, 400, 1.8, -a, largeCirclePicture, 1, 0, 1);
    sys.DrawImageRotatedShaken(680, 460, 1.2, a, largeCirclePicture, 1, 0, 1);
    ResetDrawState();

    for (int i = 1; i <= 5; ++i) {
        // Columns stand 64 pixels apart, from x = 44 for slot 1 to x = 300 for slot 5, which
        // leaves 6 pixels between the 58-pixel lights.
        const int x = 64 * i;
        const bool used = slotUsed[i] >= 1;
        SetBlendMode(BLEND_ALPHA, 25 * t);
        if (!used) SetDrawBrightness(128, 128, 128);
        DrawImage(x - 20, 0, pic[0], 1);
        SetDrawBrightness(255, 255, 255);
        DrawSlotLabel(x - 20, i, used, i == saveSlot, choosing ? sys.Min(25 * t, 255) : 255,
                      choosing ? sys.Min(20 * t, 160) : 160, MakeColour(255, 128, 0));
    }

    // The keeper is painted again because the dark cover and the columns now lie over the one from
    // the frame.
    const int f = facilityFrames;
    SetBlendMode(BLEND_ALPHA, f * 8);
    SetDrawBrightness(0, 0, 0);
    DrawImage(sys.Min(12, 3 * f - 78), 6, keeperPortrait, 1);
    SetDrawBrightness(255, 255, 255);
    DrawImage(sys.Min(0, 2 * f - 60), 0, keeperPortrait, 1);

    SetBlendMode(BLEND_ALPHA, choosing ? sys.Min(15 * t, 150) : 150);
    DrawImage(0, 240, pic[6], 1);
    if (choosing)
        SetBlendMode(BLEND_ALPHA, 25 * t);
    else
        SetBlendMode(BLEND_NONE, 0);
    // For an empty slot everything in the panel is dimmed, labels and figures alike, until the
    // brightness is restored after the last figure.
    if (headerUsed == 0) SetDrawBrightness(128, 128, 128);
    // The slot number is used directly as the picture index, so values outside 1 to 5 draw no
    // label.
    if (saveSlot >= 1 && saveSlot <= 5) DrawImage(470, 252, pic[saveSlot], 1);

    DrawImage(370, 353, pic[7], 1);
    const int seconds = headerPlaySeconds;
    // A total of 7505 seconds gives 7505 / 3600 = 2 hours, 125 % 60 = 5 minutes and 7505 % 60 = 5
    // seconds. Hours are not wrapped.
    const int hours = seconds / 3600;
    const int minutes = seconds / 60 % 60;
    const int secs = seconds % 60;
    sys.DrawNumber(hours, 630, 360, 2, 1);
    // Two copies of one picture, 12 pixels apart, form the separator between the figures.
    DrawImage(658, 340, sys.digitL[10], 1);
    DrawImage(658, 352, sys.digitL[10], 1);
    sys.DrawNumber(minutes, 695, 360, 2, 1);
    // Single digits get their leading zero as a separate number: 5 minutes is drawn as 0 at x =
    // 671 and 5 at x = 695. The seconds work the same way.
    if (minutes < 10) sys.DrawNumber(0, 671, 360, 2, 1);
    DrawImage(724, 340, sys.digitL[10], 1);
    DrawImage(724, 352, sys.digitL[10], 1);
    sys.DrawNumber(secs, 760, 360, 2, 1);
    if (secs < 10) sys.DrawNumber(0, 736, 360, 2, 1);

    DrawImage(400, 404, pic[8], 1);
    sys.DrawNumber(headerDeepestFloor, 732, 409, 2, 1);
    DrawImage(530, 479, pic[9], 1);
    // Right of its label (whose ink ends by 590), in smaller digits if need be.
    sys.DrawNumberFitting(headerMoney, 770, 474, 3, 1, 592);
    DrawImage(530, 505, pic[10], 1);
    DrawImage(530, 532, pic[11], 1);
    DrawImage(530, 559, pic[12], 1);
    sys.DrawNumber(headerBattlesWon, 770, 501, 3, 1);
    sys.DrawNumber(headerJoinedCount, 770, 528, 3, 1);
    sys.DrawNumber(headerAchievements, 770, 555, 3, 1);
    SetDrawBrightness(255, 255, 255);
    // States below 20 belong to saving and take the first heading; the loading states take the
    // second.
    DrawImage(0, 0, saveHouseState < 20 ? pic[13] : pic[14], 1);
    SetBlendMode(BLEND_NONE, 0);

    // What follows is the message box, which the plain slot choice does not have.
    if (choosing) return;
    const unsigned int white = MakeColour(255, 255, 255);
    FillScreen(BLEND_ALPHA, 150, MakeColour(0, 0, 0));
    SetBlendMode(BLEND_ALPHA, 255);
    DrawImage(0, 234, sys.alert, 1);
    SetBlendMode(BLEND_ADD, 100);
    DrawImage(0, 234, sys.alert, 1);
    SetBlendMode(BLEND_NONE, 0);
    switch (saveHouseState) {
        case SAVE_HOUSE_SAVE_CONFIRM:
            DrawFormattedText(128, 264, white, sys.font16, "%d番にセーブを行います。", saveSlot);
            DrawFormattedText(128, 282, white, sys.font16, "%s", "よろしいですか？");
            DrawYesNoButtons();
            break;
        case SAVE_HOUSE_SAVE_DONE:
            if (saveFailed) {
                DrawFormattedText(128, 264, white, sys.font16, "%s", "セーブに失敗しました。");
                // The closing line moves down to 300 when the blocker's name takes the line at
                // 282, and otherwise closes the gap.
                const int y = saveBlocker.empty() ? 282 : 300;
                if (!saveBlocker.empty())
                    DrawFormattedText(128, 282, white, sys.font16, "%s があるため書き込めません。",
                                      saveBlocker.c_str());
                DrawFormattedText(128, y, white, sys.font16, "%s", "データは以前のまま残っています。");
            } else {
                DrawFormattedText(128, 264, white, sys.font16, "%s", "セーブが完了しました！");
            }
            break;
        case SAVE_HOUSE_LOAD_CONFIRM:
        case SAVE_HOUSE_LOADING:
            DrawFormattedText(128, 264, white, sys.font16, "%d番のデータをロードします。", saveSlot);
            DrawFormattedText(128, 282, white, sys.font16, "%s", "よろしいですか？");
            // While loading, the question stays on screen without its buttons and sinks under the
            // growing black cover.
            if (saveHouseState == SAVE_HOUSE_LOAD_CONFIRM)
                DrawYesNoButtons();
            else
                FillScreen(BLEND_ALPHA, 5 * t, MakeColour(0, 0, 0));
            break;
        default: break;
    }
}

void CTown::DrawSaveHouse() {
    const int s = saveHouseState;
    // The ranges rely on how the states are numbered, so a new state has to take a number inside
    // the range of the page it belongs to.
    if (s >= 10 && s <= 29) {
        DrawSaveHouseFrame(false);
        DrawSaveHouseSlots();
    } else if (s >= 30 && s <= 49) {
        DrawSaveHouseFrame(false, true);
        DrawExchange();
    } else {
        DrawSaveHouseFrame(true);
        const int t = system->sceneTimer;
        // Only the top menu fades on entry and exit, because the visit begins and ends there.
        if (s == SAVE_HOUSE_ENTER) DrawFadeBox(300 - 15 * t);
        if (s == SAVE_HOUSE_LEAVE) DrawFadeBox(15 * t);
    }
    // Hands neutral blend and brightness to whatever is drawn next.
    ResetDrawState();
}
