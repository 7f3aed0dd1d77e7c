// The dungeon gate: the list of activated warp points, the departure into
// the tree dungeon, and the facility backdrop the gate-style pages share.
#include "app/system.h"
#include "dungeon/dungeon.h"
#include "events/event_list.h"
#include "party/party.h"
#include "town/town.h"
#include "town/town_internal.h"

using namespace town_detail;

namespace {

// Lists the warp points the player may travel to, lets one be chosen, and starts the trip to it.
// BuildWarpList fills warpList from kWarpPoints and the event flags, UpdateDungeonGate moves
// gateState through entering, choosing, and leaving or departing, and DrawDungeonGate paints the
// same cursor, scroll and timer values. Entry 0 of the list stays 0 and stands for going back to
// the square, so real destinations start at index 1. The backdrop, accessory and fade methods hold
// no gate state and serve other pages too.
const WarpPoint* FindWarp(int id) {
    for (const WarpPoint& w : kWarpPoints)
        if (w.id == id) return &w;
    return nullptr;
}

}  // namespace

// A cursorBackY of 0 or more places the cursor backing at its own size at that height; a negative
// one stretches it over a fixed area instead.
void CTown::DrawFacilityBackdrop(int panorama, bool doubleGradation, int cursorBackY, int portrait) {
    CSystem& sys = *system;
    DrawCharacterBackdrop(120, doubleGradation, true);
    SetBlendMode(BLEND_MULTIPLY_ALPHA, 255);
    if (cursorBackY >= 0)
        DrawImage(0, cursorBackY, cursorBackPicture, 1);
    else
        DrawImageStretched(0, 65, 800, 248, cursorBackPicture, 1);
    SetBlendMode(BLEND_NONE, 0);
    sys.DrawImageShaken(382, 63, panoramaPictures[panorama], 1, 1);
    DrawImage(0, 0, portrait, 1);
    // Opacity grows by 8 per frame, reaching full strength at about frame 32, while the name
    // slides in from x = 60 and comes to rest at frame 30. Both need facilityFrames to restart at
    // 0 when a page is entered.
    SetBlendMode(BLEND_ALPHA, 8 * facilityFrames);
    sys.DrawImageShaken(sys.Max(0, 60 - 2 * facilityFrames), 0, locationNamePicture, 1, 1);
    SetBlendMode(BLEND_NONE, 0);
}

void CTown::DrawFacilityAccessories(int r, int g, int b, bool gradeAccessory) {
    CSystem& sys = *system;
    SetDrawBrightness(r, g, b);
    // Drawn below the side accessory and under the same tint.
    if (gradeAccessory) sys.DrawImageShaken(0, 0, gradeAccessoryPicture, 1, 1);
    sys.DrawImageShaken(0, 0, sideAccessoryPicture, 1, 1);
    // The second, additive pass over the same picture brightens it.
    SetBlendMode(BLEND_ADD, 100);
    sys.DrawImageShaken(0, 0, sideAccessoryPicture, 1, 1);
    ResetDrawState();
}

void CTown::DrawFadeBox(int amount) { FillScreen(BLEND_ALPHA, amount, MakeColour(0, 0, 0)); }

void CTown::BuildWarpList() {
    warpCount = 0;
    // Cleared so that entry 0 and everything beyond warpCount reads as 0, the value that means
    // "return".
    for (int& entry : warpList) entry = 0;
    for (const WarpPoint& w : kWarpPoints) {
        // Point 100 is listed without a flag; the others need a flag value of 2 or more.
        if (w.id != 100 && eventList->FlagOf(w.id) < 2) continue;
        // Index 99 is the last one used, which caps the list at 99 destinations plus the return
        // entry.
        if (warpCount + 1 >= 100) break;
        // Incremented before storing, so the first destination lands at index 1 and warpCount is
        // also the last valid index.
        warpCount += 1;
        warpList[warpCount] = w.id;
    }
}

void CTown::SetWarpTarget(int warpId) {
    const WarpPoint* w = FindWarp(warpId);
    // For an unknown id the floor and position keep their values, and the current floor is set up
    // again.
    if (w != nullptr) {
        dungeon->Floor = w->floor;
        dungeon->PosX = w->x;
        dungeon->PosY = w->y;
    }
    dungeon->SetupFloor(dungeon->Floor);
}

void CTown::UpdateDungeonGate() {
    CSystem& sys = *system;
    const int t = sys.sceneTimer;
    switch (gateState) {
        case GATE_ENTER:
            // The list is built on tick 1 alone, so the timer has to start from 0 when the page is
            // entered; otherwise the previous list stays.
            if (t == 1) BuildWarpList();
            if (t >= 20) {
                sys.sceneTimer = 0;
                gateState = GATE_CHOOSE;
            }
            break;
        case GATE_CHOOSE:
            // The selected entry is warpCursor + warpScroll. Up to 16 rows are visible, so the
            // cursor runs from 0 to 15 and scrolling takes over at either edge.
            if (sys.IsPressed(KEY_UP)) {
                if (warpCursor > 0) {
                    warpCursor -= 1;
                } else if (warpScroll > 0) {
                    warpScroll -= 1;
                } else if (warpCount <= 15) {
                    warpCursor = warpCount;
                } else {
                    warpCursor = 15;
                    // Wraps to the last entry: with 20 destinations the cursor goes to 15 and the
                    // scroll to 5, which is entry 20.
                    warpScroll = warpCount - 15;
                }
                sys.PlaySe(sys.seSelect);
            } else if (sys.IsPressed(KEY_DOWN)) {
                if (warpCount <= 15) {
                    warpCursor = warpCursor == warpCount ? 0 : warpCursor + 1;
                } else if (warpCursor < 15) {
                    // In a long list the cursor first travels to the bottom row, and only then
                    // does the list scroll.
                    warpCursor += 1;
                } else if (warpCursor + warpScroll == warpCount) {
                    warpCursor = 0;
                    warpScroll = 0;
                } else {
                    warpScroll += 1;
                }
                sys.PlaySe(sys.seSelect);
            } else if (sys.IsPressed(KEY_CANCEL) ||
                       (sys.IsPressed(KEY_DECIDE) && warpList[warpCursor + warpScroll] == 0)) {
                // Reached by cancel, or by deciding on the entry whose id is 0.
                gateState = GATE_LEAVE;
                sys.sceneTimer = 0;
                sys.PlaySe(sys.seCancel);
            } else if (sys.IsPressed(KEY_DECIDE)) {
                gateState = GATE_DEPART;
                sys.sceneTimer = 0;
            }
            break;
        case GATE_LEAVE:
            if (t >= 30) {
                sys.PlayBgm(10);
                sys.sceneTimer = 0;
                facility = TOWN_SQUARE;
                facilityFrames = 0;
                gateState = GATE_ENTER;
                warpCursor = 0;
                warpScroll = 0;
                RestoreSquarePictures();
            }
            break;
        case GATE_DEPART:
            // The wait lets the departure fade run: t / 4 + 2 * t passes 255 at tick 114, so the
            // screen is black before the trip begins.
            if (t >= 120) {
                CDungeon& d = *dungeon;
                d.BeginTrip(sys, DUNGEON_MODE_TREE);
                // Comes after BeginTrip so that the chosen floor and position are the last ones
                // written, and before the cursor and scroll are reset below, as it still reads
                // them.
                SetWarpTarget(warpList[warpCursor + warpScroll]);
                // Keeps a copy of all 12 formation slots as they were on departure.
                for (int s = 0; s < 12; ++s) party->entryFormation[s] = party->formation[s];
                // Each departure takes one off every positive counter, so a counter of 3 is back
                // at 0 after three trips; values of 0 or less are left alone.
                for (signed char& counter : d.foeDefeated)
                    if (counter >= 1) counter -= 1;
                party->dungeonEntries += 1;
                d.runExp = 0;
                d.runMoney = 0;
                d.runKills = 0;
                facility = TOWN_SQUARE;
                gateState = GATE_ENTER;
                warpCursor = 0;
                warpScroll = 0;
                RestoreSquarePictures();
            }
            break;
        default: break;
    }
}

void CTown::DrawDungeonGate() {
    if (gateState != GATE_ENTER && gateState != GATE_CHOOSE && gateState != GATE_LEAVE &&
        gateState != GATE_DEPART)
        return;
    CSystem& sys = *system;
    DrawFacilityBackdrop(6, true, 24);
    const unsigned int white = MakeColour(255, 255, 255);
    // The loop includes index 0, the return entry, so 15 destinations make 16 rows.
    const int rows = sys.Min(warpCount, 15);
    for (int i = 0; i <= rows; ++i) {
        const int entry = i + warpScroll;
        if (entry < 0 || entry >= 100) break;
        const int id = warpList[entry];
        const bool highlighted = i == warpCursor;
        const int x = highlighted ? 60 : 36;
        const int y = 64 + 22 * i;
        DrawImage(x, y, sys.choiceBarL[6], 1);
        if (highlighted) {
            SetBlendMode(BLEND_ADD, 255);
            DrawImage(x, y, sys.choiceBarL[6], 1);
            SetBlendMode(BLEND_NONE, 0);
        }
        // The default label belongs to id 0, which has no warp point to look up.
        const char* label = "エルシアに戻る";
        if (id != 0) {
            const WarpPoint* w = FindWarp(id);
            label = w != nullptr ? w->label : "";
        }
        // The tints of the basement's and the upper tree's rows, half-way to
        // white on the chosen row, whose bar is lit. The basement's violet is
        // a light one, nearer white again on the chosen row, so that its
        // labels read on the bars as the others do.
        if (id >= 3600)
            SetDrawBrightness(highlighted ? 232 : 208, highlighted ? 212 : 168, 255);
        else if (id >= 2100)
            SetDrawBrightness(highlighted ? 192 : 128, highlighted ? 248 : 240, 255);
        DrawFormattedText(x + 20, y + 2, white, sys.font16, "%s", label);
        // Undoes the row's tint, which would otherwise carry over to the next bar.
        SetDrawBrightness(255, 255, 255);
    }
    DrawFacilityAccessories(150, 255, 255, false);
    party->DrawFrontRowStatusBar(150, 255, 255);
    sys.DrawImageShaken(0, 0, upperAccessoryPicture, 1, 1);
    DrawFormattedText(12, 12, white, sys.font16, "%s", "冒険に出発する");
    const int t = sys.sceneTimer;
    // Starts above 255, holding the screen black for the first three ticks, and reaches 0 at tick
    // 20, when the choice opens.
    if (gateState == GATE_ENTER) DrawFadeBox(300 - 15 * t);
    if (gateState == GATE_LEAVE) DrawFadeBox(15 * t);
    if (gateState == GATE_DEPART) DrawFadeBox(t / 4 + 2 * t);
    ResetDrawState();
}
