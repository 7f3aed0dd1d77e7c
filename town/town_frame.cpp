// The town frame: per-frame upkeep of money, items, flags and counters, the
// story-event triggers, and the dispatch to the current facility.
#include "app/system.h"
#include "events/event_list.h"
#include "party/party.h"
#include "tables/equip_list.h"
#include "town/town.h"

namespace {

// Runs one tick of the town: it corrects money, item counts and flags, looks for a due story
// event, and then draws and updates the page that facility names. SelectStoryEvent only reads
// state and answers with an event number or 0, while Update starts the event and switches the
// scene. The corrections come first because the search reads the same money, items and flags.
int32_t* Owned() { return CEquipList::ownedCount; }
int32_t* Ever() { return CEquipList::everObtained; }

}  // namespace

// The order of the rows is the priority: the first match wins and later ones wait for another
// frame. Rows testing != 2 stay open until their flag reaches 2, whereas rows testing == 1 need
// the flag to have been set to 1 beforehand.
int CTown::SelectStoryEvent() {
    const int32_t* flag = eventList->flags;
    const int32_t* owned = Owned();
    const bool square = facility == TOWN_SQUARE;
    const bool library = facility == TOWN_LIBRARY;
    const bool shop = facility == TOWN_SHOP;
    const bool saveHouse = facility == TOWN_SAVE_HOUSE;

    if (flag[30] != 2 && square) return 30;
    if (flag[46] != 2 && square && party->dungeonEntries >= 1) return 46;
    if (flag[47] != 2 && square && party->CountJoined() >= 5) return 47;
    if (flag[48] != 2 && square && party->deepestFloor >= 2) return 48;
    if (flag[31] == 1 && facility == TOWN_LEVEL_HALL) return 31;
    if (flag[32] == 1 && library) return 32;
    if (flag[49] != 2 && library && Ever()[802] >= 1) return 49;
    if (flag[33] == 1 && facility == TOWN_PARTY_OFFICE) return 33;
    if (flag[34] == 1 && shop) return 34;
    if (flag[35] == 1 && facility == TOWN_ARCHIVE) return 35;
    if (flag[37] == 1 && saveHouse) return 37;
    if (flag[40] == 1 && shop) return 40;
    if (flag[41] == 1 && shop && owned[561] >= 1 && owned[567] >= 1 && party->money >= 120)
        return 41;
    if (flag[42] != 2 && shop) {
        // This row ends the search whether or not a material is owned.
        for (int id = 500; id <= 599; ++id)
            if (owned[id] >= 1) return 42;
        // While flag 42 is not 2, the shop rows for 43, 44 and 45 below cannot be reached.
        return 0;
    }
    if (flag[43] == 1 && shop) return 43;
    if (flag[44] == 1 && shop && owned[517] >= 1) return 44;
    if (flag[45] == 1 && shop && party->itemsCrafted >= 10) return 45;
    if (flag[50] != 2 && library && party->achievementState[25] >= 2) return 50;
    if (flag[51] != 2 && library && flag[516] == 2 && flag[614] == 2 && flag[615] == 2 &&
        flag[716] == 2 && flag[717] == 2)
        return 51;
    if (flag[52] != 2 && party->wipeOuts >= 12 && square) return 52;
    if (flag[2014] >= 1 && flag[54] == 0 && square) return 60;
    if (flag[60] == 2 && flag[62] != 2 && saveHouse) return 62;
    if (owned[806] >= 2 && flag[67] != 2 && saveHouse) return 67;
    if (flag[2620] == 2 && flag[69] != 2 && saveHouse) return 69;
    if (flag[61] == 1 && square) return 61;
    if (flag[63] == 1 && square) return 63;
    if (flag[64] == 1 && square) return 64;
    if (flag[68] == 1 && square) return 68;
    return 0;
}

void CTown::Update() {
    facilityFrames += 1;
    // Applied every town frame, so money gained on a page is cut back at the start of the next
    // one.
    if (party->money > TOWN_MONEY_CAP) party->money = TOWN_MONEY_CAP;
    int32_t* flag = eventList->flags;
    flag[72] = 1;

    int32_t* owned = Owned();
    // With at least one of item 806 owned, the count of 802 is held at 12; without it, 13 or more
    // may stay.
    if (owned[802] >= 13 && owned[806] >= 1) owned[802] = 12;
    // Spare copies of 859 turn into a single 860. Owning five leaves one 859 and one 860, not four
    // of the former, and nothing happens once an 860 is owned.
    if (owned[859] >= 2 && owned[860] == 0) {
        owned[859] = 1;
        owned[860] = 1;
        // The owned count is written directly, so the ever-obtained record has to be set by hand
        // as well.
        Ever()[860] = 1;
    }
    // Flag 1018 falls back to 1 for as long as either member 16 or member 17 has not joined.
    if (flag[1018] >= 2 && (party->joined[16] == 0 || party->joined[17] == 0)) flag[1018] = 1;
    if (party->enemyDefeats[9354] >= 1) {
        // Written again each frame once 9354 has been defeated, so these four counts cannot move
        // away from 100 for long.
        for (int id = 9355; id <= 9358; ++id) party->enemyDefeats[id] = 100;
    }

    const int story = SelectStoryEvent();
    // A story event whose script is not there stays unstarted: the town goes on.
    if (story != 0 && eventList->StartEvent(story, 0, 0, 0)) {
        // Changing the scene does not end this call; the current page is still drawn and updated
        // below.
        system->scene = SCENE_EVENT;
        system->placedEventIndex = story;
        if (story == 60) eventList->UnlockExtraFloors();
    }

    // The highest flag is tested first and only one branch runs per frame. With 2822 and 2823 both
    // at 2, the second branch sets 2824 to 1 and leaves 2823 alone; testing 2822 first would push
    // 2823 back to 1.
    if (flag[2824] == 2) {
        flag[2824] = 1;
    } else if (flag[2823] == 2) {
        flag[2824] = 1;
    } else if (flag[2822] == 2) {
        flag[2823] = 1;
    }
    for (int n = 2920; n <= 2923; ++n)
        if (flag[n] == 2) flag[n] = 1;

    // Drawing comes before updating, so a page shows the state from before this frame's input, and
    // pictures released during the update have already been used for the frame.
    switch (facility) {
        case TOWN_SQUARE: DrawSquare(); break;
        case TOWN_LEVEL_HALL: DrawLevelHall(); break;
        case TOWN_LIBRARY: DrawLibrary(); break;
        case TOWN_PARTY_OFFICE: DrawPartyOffice(); break;
        case TOWN_SHOP: DrawShop(); break;
        case TOWN_ARCHIVE: DrawArchive(); break;
        case TOWN_DUNGEON_GATE: DrawDungeonGate(); break;
        case TOWN_SAVE_HOUSE: DrawSaveHouse(); break;
        case TOWN_DEEP_HOLE: DrawDeepHole(); break;
        default: break;
    }
    switch (facility) {
        case TOWN_SQUARE: UpdateSquare(); break;
        case TOWN_LEVEL_HALL: UpdateLevelHall(); break;
        case TOWN_LIBRARY: UpdateLibrary(); break;
        case TOWN_PARTY_OFFICE: UpdatePartyOffice(); break;
        case TOWN_SHOP: UpdateShop(); break;
        case TOWN_ARCHIVE: UpdateArchive(); break;
        case TOWN_DUNGEON_GATE: UpdateDungeonGate(); break;
        case TOWN_SAVE_HOUSE: UpdateSaveHouse(); break;
        case TOWN_DEEP_HOLE: UpdateDeepHole(); break;
        default: break;
    }
}
