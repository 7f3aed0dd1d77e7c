// The states between the dungeon and the other scenes: the aftermath of a
// battle, members leaving without TP, the camp menu and the return to the
// town that ends a dungeon run.
#include "app/system.h"
#include "dungeon/dungeon.h"
#include "events/event_list.h"
#include "party/menu.h"
#include "party/party.h"
#include "platform/platform.h"
#include "tables/character.h"
#include "town/town.h"

namespace {

// Resolves a formation slot to its character record. An id of 0 or below means an empty slot, and
// an id from CHARACTER_RECORD_COUNT up is rejected before it can index past the records. The slot
// itself is not checked, so callers stay within 0 to 11.
CCharacter* SlotMember(CParty* party, int slot) {
    if (party == nullptr) return nullptr;
    const int id = party->formation[slot];
    if (id <= 0 || id >= CHARACTER_RECORD_COUNT) return nullptr;
    return party->characters[id];
}

bool Pressed(CSystem* system, int key) { return system != nullptr && system->IsPressed(key) == 1; }

}  // namespace

// The counter t is shared with the caller by reference, so setting it to 0 here starts the next
// state's count afresh. The music and the TP roll are tied to t == 1 and the way out to t >= 60.
void CDungeon::UpdateAfterBattle(int& t) {
    if (t == 1) {
        PlayFloorBgm();
        const int l291 = party != nullptr ? party->GetBestSkillLevel(291) : 0;
        if (l291 >= 1) {
            // Skill 428 only strengthens skill 291: without a level in 291 this block is skipped
            // and 428 has no effect.
            const int l428 = party->GetBestSkillLevel(428);
            for (int slot = 0; slot < 4; ++slot) {
                CCharacter* member = SlotMember(party, slot);
                if (member == nullptr) continue;
                // Each of the first four slots rolls separately. With l291 = 2 and l428 = 1 the
                // roll must be below 14 * 2 + 8 * 1 = 36.
                if (RandomInt(99) < 14 * l291 + 8 * l428) member->tp += 1;
            }
        }
    }
    if (t < 60) return;
    t = 0;
    state = DUNGEON_IDLE;
    // All twelve slots are searched, not just the front four. One member without TP is enough to
    // change the state, because UpdateTpLeave finds the members again itself.
    for (int slot = 0; slot < 12; ++slot) {
        CCharacter* member = SlotMember(party, slot);
        if (member != nullptr && member->tp <= 0) {
            state = DUNGEON_TP_LEAVE;
            leavePhase = 0;
            break;
        }
    }
    // The dungeon state is settled before the event takes over the scene, so a pending TP
    // departure is still waiting when the dungeon resumes.
    if (eventList != nullptr && eventList->FlagOf(130) != 2 &&
        eventList->StartEvent(130, PosX, PosY, 0) && system != nullptr) {
        system->placedEventIndex = 0;
        system->scene = SCENE_EVENT;
    }
}

// Phases 1 and 2 alternate until nobody is out of TP, one notice per member. With slots 1 and 5 at
// 0 TP the phases run 0, 1, 2 (slot 1), 1, 2 (slot 5), 1, 3.
void CDungeon::UpdateTpLeave(int& t) {
    switch (leavePhase) {
        case 0:
            if (t >= 20) {
                leavePhase = 1;
                t = 0;
            }
            break;
        case 1: {
            int found = -1;
            for (int slot = 0; slot < 12 && found < 0; ++slot) {
                CCharacter* member = SlotMember(party, slot);
                if (member != nullptr && member->tp <= 0) found = slot;
            }
            if (found >= 0) {
                leaveSlot = found;
                leavePhase = 2;
            } else {
                leavePhase = 3;
            }
            t = 0;
            break;
        }
        case 2:
            if (t >= 10 && (Pressed(system, KEY_DECIDE) || Pressed(system, KEY_CANCEL))) {
                // Emptying the slot keeps the next search from finding the same member again. Only
                // the formation changes; the character record stays, and FinishRun puts the member
                // back from entryFormation.
                if (party != nullptr && leaveSlot >= 0 && leaveSlot < 12)
                    party->formation[leaveSlot] = 0;
                leavePhase = 1;
                t = 0;
            }
            break;
        case 3:
            if (t >= 20) {
                // Only slots 0 to 3 can carry on the run. Members left in slots 4 to 11 do not
                // prevent the return to town.
                bool frontRow = false;
                for (int slot = 0; slot < 4; ++slot)
                    if (party != nullptr && party->formation[slot] != 0) frontRow = true;
                leavePhase = 0;
                t = 0;
                state = frontRow ? DUNGEON_IDLE : DUNGEON_RETURN_NOTICE;
            }
            break;
        default: break;
    }
}

void CDungeon::FinishRun() {
    if (mode == DUNGEON_MODE_TREE) SaveExploredMap(Floor);
    if (eventList != nullptr) eventList->ClearPlacedEvents();
    if (party != nullptr) {
        // Remnants of a corridor run into the bank.
        if ((mode == DUNGEON_MODE_CORRIDOR || mode == DUNGEON_MODE_CORRIDOR_BASE) &&
            eventList != nullptr && eventList->FlagOf(4021) >= 2) {
            // The run count works as a percentage capped at 25, and the division drops the
            // fraction: 250 remnants after 30 runs give 250 * 25 / 100 = 62 tokens.
            const int n = runCount > 25 ? 25 : runCount;
            if (remnants >= 1 && n >= 1) party->exchangeTokens += remnants * n / 100;
        }
        for (int slot = 0; slot < 12; ++slot) {
            // The entry formation must be restored before SlotMember reads the slot; otherwise
            // members who left during the run would be missed and not refilled.
            party->formation[slot] = party->entryFormation[slot];
            CCharacter* member = SlotMember(party, slot);
            if (member == nullptr) continue;
            member->hp = member->statEffective[STAT_MAX_HP];
            member->mp = member->statEffective[STAT_MAX_MP];
            member->tp = member->statEffective[STAT_MAX_TP];
        }
        // Each record only rises. The comparisons must come before the victory and escape counts
        // are cleared below.
        if (runExp > party->bestTripExp) party->bestTripExp = runExp;
        if (runMoney > party->bestTripMoney) party->bestTripMoney = runMoney;
        if (runKills > party->bestTripDrops) party->bestTripDrops = runKills;
        if (runVictories > party->bestTripVictories) party->bestTripVictories = runVictories;
        if (runEscapes > party->bestTripEscapes) party->bestTripEscapes = runEscapes;
    }
    if (system != nullptr) system->sceneTimer = 0;
    runVictories = 0;
    runEscapes = 0;
    returnPhase = 0;
    state = DUNGEON_FLOOR_TITLE;
    if (system != nullptr) system->scene = SCENE_TOWN;
    if (town != nullptr) town->squareCursor = 0;
}

// The key press restarts the count, so the 120 counts before FinishRun run from the confirmation,
// not from the start of the notice.
void CDungeon::UpdateReturn(int& t) {
    if (returnPhase == 0) {
        if (t >= 40 && Pressed(system, KEY_DECIDE)) {
            t = 0;
            returnPhase = 1;
        }
        return;
    }
    if (t >= 120) FinishRun();
}

void CDungeon::UpdateMenu(int& t) {
    if (t < 30) return;
    t = 0;
    // The state is set before the scene changes, so the dungeon's next update after the menu goes
    // to UpdateMenuBack instead of opening the menu again.
    state = DUNGEON_MENU_BACK;
    if (system != nullptr) system->scene = SCENE_MENU;
    if (menu != nullptr) menu->openedInDungeon = 1;
}

void CDungeon::UpdateMenuBack(int& t) {
    if (t < 30) return;
    // Idle is entered here with the count at 2, whereas UpdateAfterBattle and UpdateTpLeave enter
    // it with 0.
    t = 2;
    state = DUNGEON_IDLE;
}
