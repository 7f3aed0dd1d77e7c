// Small floor gimmicks: a relay point records a starting point for later
// runs, arrow tiles push the party into a slide, wind tiles carry it over a
// gap once the wind is strong enough, and push blocks move away from it.
#include "events/gimmicks/tile_gimmicks.h"

#include <cmath>

#include "app/system.h"
#include "dungeon/dungeon.h"
#include "events/dungeon_link.h"
#include "events/event_list.h"
#include "events/gimmicks/gimmick_frame.h"
#include "events/script_kit.h"
#include "party/party.h"
#include "platform/platform.h"
#include "town/town.h"

namespace {

// Without a system the key counts as not pressed, so a step that waits for it stays where it is.
bool Decide(const CEvent& e) { return e.system != nullptr && e.system->IsPressed(KEY_DECIDE) != 0; }

// The brightness holds for everything drawn afterwards, so callers set it back to 255 before they
// draw text. Without a dungeon the picture is drawn untinted.
void TintOf(const CEvent& e) {
    if (e.dungeon != nullptr) {
        SetDrawBrightness(e.dungeon->tint[0], e.dungeon->tint[1], e.dungeon->tint[2]);
    } else {
        SetDrawBrightness(255, 255, 255);
    }
}


// One cell in a facing.
void Step(int facing, int& x, int& y) {
    // y grows downwards. A value that is none of the four facings leaves the cell as it is.
    switch (facing) {
        case FACING_UP: --y; break;
        case FACING_RIGHT: ++x; break;
        case FACING_DOWN: ++y; break;
        case FACING_LEFT: --x; break;
        default: break;
    }
}

// Has to come first in a condition that reads TerrainGrid, since a neighbour of an edge cell can
// be -1 or DUNGEON_GRID_SIZE.
bool InGrid(int x, int y) { return x >= 0 && x < DUNGEON_GRID_SIZE && y >= 0 && y < DUNGEON_GRID_SIZE; }

}  // namespace

// ------------------------------------------------------------ relay point

CEvent10::CEvent10(CEventList* list, int x, int y, int number, int extraArg) {
    InitEventClass(*this, list, x, y, number, extraArg);
}

// A white flash rises, falls again, and then the notice waits for decide. The flag and the marker
// are written at the turn of the flash, where it covers the change on the cell.
EventResult CEvent10::Run() {
    if (IsFirstFrame(*this)) {
        LoadMessageBox(*this);
        LoadScriptPicture(*this, 0, "img1/Event/Alert.png");
    }
    DrawPlainDungeonFrame(*this);
    switch (step) {
        case 0:
            DrawFlash(BLEND_ADD, 5 * stepFrame, 255, 255, 255);
            if (stepFrame >= 60) {
                // The flag to finish comes in through extra; the event's own number is not used
                // for it.
                SetEventFlag(*this, extra, static_cast<int>(EventFlagState::EVENT_FINISHED));
                if (eventList != nullptr) eventList->PlaceEvent(11, cellX, cellY, 0);
                GoToStep(*this, 10);
            }
            break;
        case 10:
            // Takes over from the 300 that step 0 reached at frame 60. 300 - 5 * 60 is 0, so the
            // flash has run out 20 frames before the step ends.
            DrawFlash(BLEND_ADD, 300 - 5 * stepFrame, 255, 255, 255);
            WaitStep(*this, 80, 20);
            break;
        case 20: {
            // The banner's height grows by a fifth per frame, 0.2 to 0.8 on frames 1 to 4, and is
            // full from frame 5, the first frame on which decide counts.
            const double sy = stepFrame <= 4 ? 0.2 * stepFrame : 1.0;
            TintOf(*this);
            if (system != nullptr) system->DrawImageTurned(400, 280, 1.0, sy, 0.0, imageHandles[0], 0);
            // The same picture once more, added to the first pass, makes the banner brighter.
            SetBlendMode(BLEND_ADD, 255);
            if (system != nullptr) system->DrawImageTurned(400, 280, 1.0, sy, 0.0, imageHandles[0], 0);
            SetBlendMode(BLEND_NONE, 0);
            SetDrawBrightness(255, 255, 255);
            SetBlendMode(BLEND_ALPHA, 50 * stepFrame);
            static const char* const kLines[] = {"中継地点を設置しました！", "エルシアから冒険を再開する際、",
                                                 "この場所をスタート地点に選ぶ事が可能になります！"};
            const int font = system ? system->font16 : -1;
            for (int i = 0; i < 3; ++i) DrawFormattedText(128, 244 + 18 * i, MakeColour(255, 255, 255), font, "%s", kLines[i]);
            SetBlendMode(BLEND_NONE, 0);
            if (stepFrame >= 5 && Decide(*this)) return EventResult::EVENT_DONE_REMOVE;
            break;
        }
        default: break;
    }
    return EventResult::EVENT_CONTINUE;
}

// ----------------------------------------------------------- relay marker

CEvent11::CEvent11(CEventList* list, int x, int y, int number, int extraArg) {
    InitEventClass(*this, list, x, y, number, extraArg);
}

// Ends after drawing one frame and changes no flag or position.
EventResult CEvent11::Run() {
    DrawPlainDungeonFrame(*this);
    return EventResult::EVENT_DONE;
}

// ------------------------------------------------------------ arrow tiles

CEvent17::CEvent17(CEventList* list, int x, int y, int number, int extraArg) {
    InitEventClass(*this, list, x, y, number, extraArg);
}

// Ends in a single frame: it only turns the party and switches the dungeon to the slide state,
// which is left to carry out the movement.
EventResult CEvent17::Run() {
    ++stepFrame;
    DrawDungeonBackdrop(dungeon);
    if (dungeon != nullptr) {
        static const int kFacings[4] = {FACING_UP, FACING_RIGHT, FACING_DOWN, FACING_LEFT};
        dungeon->state = DUNGEON_SLIDE;
        // Number 18 gives index 1, FACING_RIGHT. A number outside 17 to 20 keeps the facing the
        // party already has.
        if (number >= 17 && number <= 20) dungeon->facing = kFacings[number - 17];
    }
    return EventResult::EVENT_DONE;
}

// -------------------------------------------------------------- wind tile

CEvent21::CEvent21(CEventList* list, int x, int y, int number, int extraArg) {
    InitEventClass(*this, list, x, y, number, extraArg);
}

// Draws the dungeon screen with the grid and the map shifted by stepFrame, so that the jump from
// cell to cell looks continuous. Run raises stepFrame before the call, so it sees 1 to 6.
void CEvent21::DrawFlightFrame() {
    CDungeon* d = dungeon;
    if (d == nullptr) return;
    TintOf(*this);
    // Floors 19 to 30 have their own backdrop, drawn at full brightness; the layer after it needs
    // the tint again.
    if (d->Floor < 19 || d->Floor > 30) {
        DrawImage(0, 0, d->backImages[0], 1);
    } else {
        SetDrawBrightness(255, 255, 255);
        DrawImage(0, 0, d->floorImages[1], 1);
        TintOf(*this);
    }
    SetBlendMode(BLEND_ALPHA, 255);
    DrawImage(0, 0, d->backImages[1], 1);
    SetBlendMode(BLEND_ADD, 255);
    DrawImage(0, 0, d->backImages[1], 1);
    SetBlendMode(BLEND_NONE, 0);
    SetDrawBrightness(255, 255, 255);
    if (d->Floor != 19 && d->Floor != 20) DrawBlackBox(160);
    // The shift is two across for one down, in even pixels. At frame 3 a is 12 and b is 6; at
    // frame 6, the last before the cell changes, a is 24 and b is 12.
    const int a = 2 * static_cast<int>(std::floor(stepFrame * 25 / 12.0));
    const int b = 2 * static_cast<int>(std::floor(stepFrame * 25 / 24.0));
    int dx = 0, dy = 0;
    switch (d->facing) {
        case FACING_UP: dx = -a; dy = b; break;
        case FACING_RIGHT: dx = -a; dy = -b; break;
        case FACING_DOWN: dx = a; dy = -b; break;
        case FACING_LEFT: dx = a; dy = b; break;
        default: break;
    }
    SetBlendMode(BLEND_ALPHA, 128);
    DrawImageRotated(400 + dx, 300 + dy, 1.0, 0.0, d->gridBaseImage, 1, 0);
    SetBlendMode(BLEND_NONE, 0);
    d->DrawMap(2 * stepFrame, d->facing);
    d->DrawRevealMarks();
    d->DrawDungeonEffect(system ? system->sceneTimer : 0);
    if (d->party != nullptr) d->party->DrawFrontRowStatusBar(d->tint[0], d->tint[1], d->tint[2]);
    // A position off the grid counts as not dark, so the HUD is still drawn there.
    const bool dark = InGrid(d->PosX, d->PosY) && d->TerrainGrid[d->PosX][d->PosY] == TERRAIN_DARK;
    if (!dark) d->DrawHud();
    if (system != nullptr && d->town != nullptr) system->DrawImageShaken(0, 0, d->town->upperAccessoryPicture, 1, 1);
    if ((d->Floor >= 1 && d->Floor <= 30) || (d->Floor >= 40 && d->Floor <= 50)) d->DrawFloorName(8, 14);
}

// Step 0 picks one of two paths: 100, 110 and 120 carry the party across, 200, 210 and 220 show a
// hint and leave it where it stands.
EventResult CEvent21::Run() {
    if (IsFirstFrame(*this)) {
        LoadMessageBox(*this);
        LoadScriptPicture(*this, 0, "img1/Event/Alert.png");
    }
    ++stepFrame;
    if (step == 110) {
        DrawFlightFrame();
    } else {
        DrawDungeonBackdrop(dungeon);
    }
    int32_t* flags = eventList ? eventList->flags : nullptr;
    switch (step) {
        case 0: {
            // extra packs two values: 1003 means kind 1, which looks at flag 2314, and a flight of
            // 3 cells. A kind other than 0 or 1 never counts as strong.
            const int kind = extra / 1000;
            const bool strong = flags != nullptr && ((kind == 0 && flags[2115] >= 2) || (kind == 1 && flags[2314] >= 2));
            GoToStep(*this, strong ? 100 : 200);
            break;
        }
        case 100:
            // The cells still to fly are kept in scriptVars because the flight runs over many
            // frames.
            scriptVars[9999] = extra % 1000;
            GoToStep(*this, 110);
            break;
        case 110:
            // One cell every six frames, so 3 cells take 18. Terrain is not looked at, which lets
            // the flight pass over cells the party could not walk on.
            if (stepFrame >= 6 && dungeon != nullptr) {
                int x = dungeon->PosX, y = dungeon->PosY;
                Step(dungeon->facing, x, y);
                if (InGrid(x, y)) {
                    dungeon->PosX = x;
                    dungeon->PosY = y;
                    scriptVars[9999] -= 1;
                } else {
                    scriptVars[9999] = 0;  // the edge of the grid ends the flight
                }
                stepFrame = 0;
            }
            // A count of 0 from the start lands at once without moving, and without a dungeon the
            // flight ends instead of waiting for ever.
            if (scriptVars[9999] <= 0 || dungeon == nullptr) GoToStep(*this, 120);
            break;
        case 120:
            // Only the landing cell is revealed here, not the cells flown over.
            RevealDungeonCell(dungeon, dungeon ? dungeon->PosX : 0, dungeon ? dungeon->PosY : 0);
            if (system != nullptr) system->shakeAmplitude = 0;
            return EventResult::EVENT_DONE;
        case 200:
        case 210: {
            static const char* const kLines[] = {"下から風が吹きあがっている……。", "風をもう少し強くすることが出来れば、",
                                                 "風を利用して向こう側に渡れるかもしれない。"};
            DrawPlate(*this, step == 200 ? 50 * stepFrame : 255 - 50 * stepFrame, kLines, 3);
            // GoToStep sets stepFrame to 0, so the test for step 210 on the next line cannot pass
            // in the same frame.
            if (step == 200 && stepFrame >= 10 && Decide(*this)) GoToStep(*this, 210);
            if (step == 210 && stepFrame >= 10) GoToStep(*this, 220);
            break;
        }
        case 220:
            if (system != nullptr) system->shakeAmplitude = 0;
            return EventResult::EVENT_DONE;
        default: break;
    }
    return EventResult::EVENT_CONTINUE;
}

// ------------------------------------------------------------- push block

CEvent23::CEvent23(CEventList* list, int x, int y, int number, int extraArg) {
    InitEventClass(*this, list, x, y, number, extraArg);
}

// Whether the block can move is settled once, in step 0; step 100 then makes the move without
// testing again.
EventResult CEvent23::Run() {
    const bool first = IsFirstFrame(*this);
    if (first) {
        LoadMessageBox(*this);
        LoadScriptPicture(*this, 0, "img1/Event/Alert.png");
        if (system != nullptr) system->yesNoCursor = 0;
    }
    ++stepFrame;
    DrawDungeonBackdrop(dungeon);
    switch (step) {
        case 0: {
            const int px = dungeon ? dungeon->PosX : -10, py = dungeon ? dungeon->PosY : -10;
            int d = 0;
            if (cellX == px && cellY + 1 == py) d = FACING_UP;
            if (cellX == px + 1 && cellY == py) d = FACING_RIGHT;
            if (cellX == px && cellY == py + 1) d = FACING_DOWN;
            if (cellX + 1 == px && cellY == py) d = FACING_LEFT;
            scriptVars[100] = d;
            int tx = cellX, ty = cellY;
            Step(d, tx, ty);
            bool possible = d != 0 && dungeon != nullptr && InGrid(tx, ty) && dungeon->TerrainGrid[tx][ty] != TERRAIN_ROCK;
            if (possible && eventList != nullptr) {
                // A placed event with blocksPush set on the target cell stops the push, so two
                // such events do not end up on one cell.
                for (const CEvent* placed : eventList->placedEvents) {
                    if (placed != nullptr && placed->blocksPush >= 1 && placed->cellX == tx && placed->cellY == ty) {
                        possible = false;
                    }
                }
            }
            scriptVars[101] = possible ? 1 : 0;
            GoToStep(*this, possible ? 100 : 200);
            break;
        }
        case 100:
            if (stepFrame < 10) break;
            // The move is written to the entry of placedEvents that placedEventIndex names. An
            // index out of range or an empty entry ends the script with nothing moved.
            if (eventList != nullptr && system != nullptr && system->placedEventIndex >= 0 &&
                system->placedEventIndex < PLACED_EVENT_COUNT) {
                if (CEvent* block = eventList->placedEvents[system->placedEventIndex]) {
                    Step(scriptVars[100], block->cellX, block->cellY);
                }
            }
            return EventResult::EVENT_DONE;
        case 200: return EventResult::EVENT_DONE;
        default: break;
    }
    return EventResult::EVENT_CONTINUE;
}
