// The dungeon's sub-state machine: the floor title, walking and sliding,
// the explored-map view, random encounters, roaming-enemy battles and the
// starts of the placed events of the floor.
#include "app/system.h"
#include "battle/battle.h"
#include "dungeon/dungeon.h"
#include "events/event.h"
#include "events/event_list.h"
#include "party/menu.h"
#include "party/party.h"
#include "platform/platform.h"

namespace {

// Cell one step from (x, y) in a facing direction.
void Ahead(int facing, int& x, int& y) {
    // y grows downward, so facing up lowers it. An unknown facing leaves the starting cell as the
    // result.
    switch (facing) {
        case FACING_UP: --y; break;
        case FACING_RIGHT: ++x; break;
        case FACING_DOWN: ++y; break;
        case FACING_LEFT: --x; break;
        default: break;
    }
}

// Only a return value of exactly 1 counts as a press. A null system reads as not pressed, so code
// behind a true result may use system without testing it again.
bool Pressed(CSystem* system, int key) { return system != nullptr && system->IsPressed(key) == 1; }

}  // namespace

// Runs one handler per call. A handler that changes state takes effect on the next call, because
// the switch has already picked its branch.
void CDungeon::UpdateLogic() {
    animClock += 1;
    int dummy = 0;
    // Handlers get the scene timer by reference, so setting t to 0 restarts the count for the next
    // state. Nothing here advances it. Without a system the dummy is 0 on every call, and waits
    // such as t >= 60 never end.
    int& t = system != nullptr ? system->sceneTimer : dummy;
    switch (state) {
        case DUNGEON_FLOOR_TITLE: UpdateFloorTitle(t); break;
        case DUNGEON_IDLE: UpdateIdle(t); break;
        case DUNGEON_STEP: UpdateStep(t); break;
        case DUNGEON_MAP_VIEW: UpdateMapView(t); break;
        case DUNGEON_ENCOUNTER: UpdateEncounter(t); break;
        case DUNGEON_AFTER_BATTLE: UpdateAfterBattle(t); break;
        case DUNGEON_TP_LEAVE: UpdateTpLeave(t); break;
        case DUNGEON_RETURN_NOTICE:
        case DUNGEON_RETURN: UpdateReturn(t); break;
        case DUNGEON_MENU: UpdateMenu(t); break;
        case DUNGEON_MENU_BACK: UpdateMenuBack(t); break;
        case DUNGEON_FOE_BATTLE: UpdateFoeBattle(t); break;
        case DUNGEON_GATE_MESSAGE: UpdateGateMessage(t); break;
        case DUNGEON_STEP_BACK: UpdateStepBack(t); break;
        case DUNGEON_SLIDE: UpdateSlide(t); break;
        default: break;
    }
}

// The slot must hold an event, which both callers check first. The scene changes only if
// StartEvent accepts the event; the slot index is stored beside it in system.
void CDungeon::StartPlacedEvent(int slot) {
    CEvent* event = eventList->placedEvents[slot];
    if (eventList->StartEvent(event->number, event->cellX, event->cellY, event->extra) &&
        system != nullptr) {
        system->placedEventIndex = slot;
        system->scene = SCENE_EVENT;
    }
}

void CDungeon::CheckCell() {
    if (eventList == nullptr) return;
    for (int slot = 0; slot < PLACED_EVENT_COUNT; ++slot) {
        CEvent* event = eventList->placedEvents[slot];
        if (event == nullptr || event->cellX != PosX || event->cellY != PosY) continue;
        // An event is live while its flag is exactly 1; any other value makes the cell behave as
        // empty.
        if (eventList->FlagOf(event->number) != 1 || event->triggerKind == TRIGGER_NONE) continue;
        // A challenge battle refuses a party above its level in hard mode.
        if (event->mapSymbol == 7 && party != nullptr && party->hardMode >= 1 &&
            party->GetMaxLevel() > event->extra) {
            // For symbol 7, extra is the level limit. With extra 30, a highest level of 30 still
            // enters and 31 gets the message. The timer restarts so that the message state counts
            // from zero.
            state = DUNGEON_GATE_MESSAGE;
            if (system != nullptr) system->sceneTimer = 0;
            continue;
        }
        StartPlacedEvent(slot);
    }
}

// Looks at the cell in front of the party, not the one it stands on, which CheckCell handles.
void CDungeon::Examine() {
    int x = PosX, y = PosY;
    Ahead(facing, x, y);
    if (IsBlockedByEvent(x, y) == 0) return;
    for (int slot = 0; slot < PLACED_EVENT_COUNT; ++slot) {
        CEvent* event = eventList->placedEvents[slot];
        if (event == nullptr || event->cellX != x || event->cellY != y) continue;
        if (event->triggerKind == TRIGGER_NONE) continue;
        StartPlacedEvent(slot);
    }
}

// Percentage applied to the encounter rate before place and buffs. Levels of 2, 1 and 0 in a, b
// and c give 100 - 24 - 10 = 66, and high levels stop at 25, so skills alone never cancel the
// rise.
int CDungeon::SkillRiseBase() {
    int r = 100;
    if (party != nullptr) {
        const int a = party->GetBestSkillLevel(226);
        const int b = party->GetBestSkillLevel(1122);
        const int c = party->GetBestSkillLevel(342);
        if (a >= 1) r -= 12 * a;
        if (b >= 1) r -= 10 * b;
        if (c >= 1) r -= 12 * c;
    }
    if (r < 25) r = 25;
    return r;
}

// Whether the party's cell lies outside the floor's full-rise box.
static bool OutsideBox(int floor, int x, int y) {
    // The limits are exclusive: on floor 8, x = 75 with y = 79 is inside and x = 76 is outside.
    // Floors not listed have no box and count as inside everywhere.
    switch (floor) {
        case 8: return !(x < 76 && y < 80);
        case 9: return !(x < 75 && y < 75);
        case 10:
        case 11: return !(x < 80 && y < 80);
        case 13:
        case 14:
        case 15:
        case 16: return !(x < 81 && y < 81);
        default: return false;
    }
}

// Adds a random amount to the encounter counter for one walked cell. UpdateStep calls it before
// MoveAhead, so PosX and PosY are still the cell being left.
void CDungeon::EncounterRiseWalk() {
    if (encounterRate <= 0) return;
    int r = SkillRiseBase();
    // Outside the box 100 falls to 55.
    if (mode == DUNGEON_MODE_TREE && OutsideBox(Floor, PosX, PosY)) r -= r * 45 / 100;
    // Two and a half times the rise: 100 becomes 250. Floor 40 has no box, so this never combines
    // with the cut above.
    if (mode == DUNGEON_MODE_TREE && Floor == 40 && PosX < 60 && PosY > 70) r = r / 2 + 2 * r;
    const int v = floorBuffs[8].value;
    if (v >= 1) r -= r * v / 100;
    const int n = encounterRate * r / 100;
    // RandomInt includes its upper bound, so the rise is 1 to n + 1. A rate of 60 at 66 percent
    // gives n = 39 and adds 1 to 40; even n = 0 adds 1.
    encounterCounter += RandomInt(n) + 1;
}

void CDungeon::EncounterRiseSlide() {
    if (encounterRate <= 0) return;
    int r = SkillRiseBase();
    if (OutsideBox(Floor, PosX, PosY)) r -= r * 45 / 100;
    // Dividing by 400 instead of 100 makes a slid cell count about a quarter of a walked one: rate
    // 60 at 100 percent gives n = 15, not 60.
    const int n = encounterRate * r / 400;
    encounterCounter += RandomInt(n) + 1;
}

int CDungeon::EncounterBgm() const {
    // Order matters: this part of floor 20 must be tested before the 13 to 20 range, and the
    // corridor before all ranges, since its floor numbers can fall into them.
    if (Floor == 20 && PosY >= 82) return 230;
    if (mode == DUNGEON_MODE_CORRIDOR) return 204;
    if (Floor >= 1 && Floor <= 12) return 200;
    if (Floor >= 13 && Floor <= 20) return 201;
    if (Floor >= 40 && Floor <= 50) return 202;
    if (Floor >= 21 && Floor <= 30) return 203;
    return 200;
}

// Shows the title for a set time, then hands over to idle. The starting cell is revealed here
// because no move has led onto it.
void CDungeon::UpdateFloorTitle(int& t) {
    const int duration = (mode == DUNGEON_MODE_CORRIDOR && FState >= 1000) ? 420 : 240;
    if (walkPoseFrames > 0) walkPoseFrames -= 1;
    if (t == 1) Reveal(PosX, PosY);
    if (t == 40 && mode == DUNGEON_MODE_CORRIDOR_BASE) t = 240;
    // A key skips ahead to frame 210, which leaves 30 frames of a 240 frame title. The t < 210
    // test keeps a late press from setting the timer back.
    if ((Pressed(system, KEY_DECIDE) || Pressed(system, KEY_CANCEL)) && t < 210) t = 210;
    if (t >= duration) {
        t = 0;
        idleFrames = 12;
        state = DUNGEON_IDLE;
        if (mode == DUNGEON_MODE_TREE && party != nullptr && party->deepestFloor < Floor &&
            Floor <= 37)
            party->deepestFloor = Floor;
        // Must follow the change to idle, because CheckCell may replace that state with the gate
        // message.
        CheckCell();
    }
}

void CDungeon::UpdateIdle(int& t) {
    if (walkPoseFrames > 0) walkPoseFrames -= 1;
    // Rolled once per return to idle, on the first frame after the timer was reset. The chance is
    // (counter - 400) in 1000: 600 gives 20 percent, 400 or less none, and 1400 or more is
    // certain.
    if (t == 1 && mode != DUNGEON_MODE_CORRIDOR_BASE && encounterCounter > 400 &&
        RandomInt(999) < encounterCounter - 400) {
        state = DUNGEON_ENCOUNTER;
        t = 0;
        return;
    }
    idleFrames += 1;
    // On a dark cell the map is refused with the error sound. Either way the frame ends here, so
    // no move is read together with this key.
    if (Pressed(system, KEY_EXTRA1)) {
        const bool inside = PosX >= 0 && PosX < DUNGEON_GRID_SIZE && PosY >= 0 &&
                            PosY < DUNGEON_GRID_SIZE;
        if (inside && TerrainGrid[PosX][PosY] == TERRAIN_DARK) {
            system->PlaySe(system->seError);
        } else {
            state = DUNGEON_MAP_VIEW;
            t = 0;
        }
        return;
    }
    const int pad = ReadPadState(INPUT_KEY_PAD1);
    int direction = 0;
    // One direction is taken per frame; with several held, the order up, right, down, left
    // decides.
    if (pad & PAD_UP) {
        direction = FACING_UP;
    } else if (pad & PAD_RIGHT) {
        direction = FACING_RIGHT;
    } else if (pad & PAD_DOWN) {
        direction = FACING_DOWN;
    } else if (pad & PAD_LEFT) {
        direction = FACING_LEFT;
    }
    if (direction != 0) {
        facing = direction;
        int x = PosX, y = PosY;
        Ahead(direction, x, y);
        // The facing values double as bits of OpenMask, so they must keep matching its bits.
        // Facing was already changed above, which lets the party turn toward a wall or a blocking
        // event without stepping.
        if ((OpenMask(PosX, PosY, 0) & direction) != 0 && IsBlockedByEvent(x, y) == 0) {
            state = DUNGEON_STEP;
            t = 0;
            // Carries the walking pose over the idle frame between two steps, so a held direction
            // does not flicker back to the standing pose.
            walkPoseFrames = 2;
        }
        return;
    }
    if (Pressed(system, KEY_DECIDE)) {
        const int scene = system->scene;
        Examine();
        // A started event has changed the scene, so the menu must not open in the same frame.
        if (system->scene != scene) return;
    }
    if (Pressed(system, KEY_CANCEL)) {
        t = 0;
        state = DUNGEON_MENU;
        if (menu != nullptr) menu->openedInDungeon = 1;
        system->PlaySe(system->seCancel);
        return;
    }
    if (IsKeyDown(SCAN_M) != 0 && encounterCounter < 2000) {
        const bool floor21Closed =
            Floor == 21 && eventList != nullptr && eventList->FlagOf(4720) < 2;
        // A counter of 2000 makes the next roll certain. That roll waits for the timer to pass 1
        // again, for example after the next step. Floor 21 refuses this until flag 4720 reaches 2.
        if (mode != DUNGEON_MODE_CORRIDOR_BASE && !floor21Closed) encounterCounter = 2000;
    }
}

void CDungeon::MoveAhead() {
    int x = PosX, y = PosY;
    Ahead(facing, x, y);
    // The move and slide tests keep the party inside; an event may have moved it.
    if (x >= 0 && x < DUNGEON_GRID_SIZE && y >= 0 && y < DUNGEON_GRID_SIZE) {
        PosX = x;
        PosY = y;
    }
    Reveal(PosX, PosY);
}

// Expects the party to be on its new cell already. Resetting the timer gives UpdateFoeBattle its
// full 60 frames; a true result tells the caller to skip the cell's own checks.
bool CDungeon::FoeContact() {
    for (CFoe* foe : foes) {
        if (foe != nullptr && foe->x == PosX && foe->y == PosY) {
            if (system != nullptr) system->sceneTimer = 0;
            state = DUNGEON_FOE_BATTLE;
            return true;
        }
    }
    return false;
}

// Starts one more slid cell in the same facing. UpdateSlide calls it again on arrival, so the
// party glides on until the terrain changes or the way is blocked.
void CDungeon::SlideTest() {
    if (PosX < 0 || PosX >= DUNGEON_GRID_SIZE || PosY < 0 || PosY >= DUNGEON_GRID_SIZE) return;
    if (TerrainGrid[PosX][PosY] != TERRAIN_SLIDE) return;
    int x = PosX, y = PosY;
    Ahead(facing, x, y);
    if ((OpenMask(PosX, PosY, 0) & facing) != 0 && IsBlockedByEvent(x, y) == 0)
        state = DUNGEON_SLIDE;
}

// The step lasts 12 frames, matching StepSlide, whose offset reaches one full cell at frame 12.
// Position, charms and counters change only at its end.
void CDungeon::UpdateStep(int& t) {
    idleFrames += 1;
    if (t < 12) return;
    if (party != nullptr) party->cellsWalked += 1;
    t = 0;
    idleFrames = 0;
    state = DUNGEON_IDLE;
    if (mode == DUNGEON_MODE_CORRIDOR) {
        // Floor charms are spent before extra ones. With 1 floor charm and 0 extra, this step
        // leaves both at 0 and ends the run; the step limit can end it too.
        if (floorCharms >= 1) {
            floorCharms -= 1;
        } else {
            extraCharms -= 1;
        }
        floorStepLimit -= 1;
        if ((floorCharms <= 0 && extraCharms <= 0) || floorStepLimit <= 0) {
            state = DUNGEON_RETURN;
            t = 0;
        }
    }
    EncounterRiseWalk();
    MoveAhead();
    // Foes move after the party and before the contact test, so a foe that walks onto the party's
    // new cell also starts a battle.
    for (CFoe* foe : foes)
        if (foe != nullptr) foe->Update();
    if (FoeContact()) return;
    CheckCell();
    SlideTest();
}

// Like a step, but it spends no charms, does not count toward cellsWalked and leaves the foes
// where they are.
void CDungeon::UpdateSlide(int& t) {
    idleFrames += 1;
    if (t < 12) return;
    t = 0;
    idleFrames = 0;
    state = DUNGEON_IDLE;
    EncounterRiseSlide();
    MoveAhead();
    if (FoeContact()) return;
    CheckCell();
    SlideTest();
}

void CDungeon::UpdateMapView(int& t) {
    const int pad = ReadPadState(INPUT_KEY_PAD1);
    // Panning is clamped to -200 to 40 vertically and 0 to 800 horizontally.
    if (pad & PAD_UP) mapViewY = mapViewY - 6 < -200 ? -200 : mapViewY - 6;
    if (pad & PAD_DOWN) mapViewY = mapViewY + 6 > 40 ? 40 : mapViewY + 6;
    if (pad & PAD_RIGHT) mapViewX = mapViewX + 10 > 800 ? 800 : mapViewX + 10;
    if (pad & PAD_LEFT) mapViewX = mapViewX - 10 < 0 ? 0 : mapViewX - 10;
    if ((pad & PAD_LEFT) == 0 &&
        (Pressed(system, KEY_DECIDE) || Pressed(system, KEY_CANCEL) ||
         Pressed(system, KEY_EXTRA1))) {
        // Idle resumes at 30 rather than 0, so it never sees frame 1 and closing the map causes no
        // encounter roll. The view is recentred for the next opening.
        t = 30;
        state = DUNGEON_IDLE;
        mapViewX = 400;
        mapViewY = -100;
    }
}

void CDungeon::UpdateEncounter(int& t) {
    if (t == 1) {
        const int music = EncounterBgm();
        // The battle keeps the track number as well, so it must be set in the frame the music
        // starts.
        if (battle != nullptr) battle->battleBgm = music;
        if (system != nullptr) system->PlayBgm(music);
    }
    if (t >= 60) {
        t = 0;
        if (system != nullptr) system->scene = SCENE_BATTLE;
        if (battle != nullptr) {
            battle->CreateFriends();
            battle->SetupEncounter(Floor, PosX, PosY);
        }
    }
}

void CDungeon::UpdateGateMessage(int& t) {
    // Keys are ignored for the first 10 frames, so a press made while walking does not dismiss the
    // message at once.
    if (t >= 10 && (Pressed(system, KEY_DECIDE) || Pressed(system, KEY_CANCEL))) {
        t = 0;
        state = DUNGEON_STEP_BACK;
    }
}

void CDungeon::UpdateStepBack(int& t) {
    // Exact equality moves the party once, halfway through the 60 frames. The facing stays, and
    // the cell behind is not checked for events.
    if (t == 30) {
        int x = PosX, y = PosY;
        switch (facing) {
            case FACING_UP: ++y; break;
            case FACING_RIGHT: --x; break;
            case FACING_DOWN: --y; break;
            case FACING_LEFT: ++x; break;
            default: break;
        }
        // The push-back never leaves the grid.
        if (x >= 0 && x < DUNGEON_GRID_SIZE && y >= 0 && y < DUNGEON_GRID_SIZE) {
            PosX = x;
            PosY = y;
        }
    }
    if (t >= 60) {
        t = 0;
        state = DUNGEON_IDLE;
    }
}

void CDungeon::UpdateFoeBattle(int& t) {
    if (t < 60) return;
    if (system != nullptr) system->PlayBgm(230);
    if (battle != nullptr) battle->battleBgm = 230;
    t = 0;
    if (system != nullptr) system->scene = SCENE_BATTLE;
    if (battle == nullptr) return;
    battle->CreateFriends();
    // The foe is found again by position. The break limits the battle to the first foe on the cell
    // even if several stand there.
    for (CFoe* foe : foes) {
        if (foe != nullptr && foe->x == PosX && foe->y == PosY) {
            battle->SpawnEnemy(13, foe->enemyId, foe->variant);
            battle->kind = BATTLE_KIND_FOE;
            break;
        }
    }
}
