/*
 * Holds the event flags, the events placed on the floor and the one event now running. The unlock
 * and patch methods change flags only; SetupFloorEvents then picks the floor's rows by those flags
 * and creates events from them. Placed events and currentEvent are owned here and are deleted by
 * ClearPlacedEvents and EndCurrentEvent. New events copy the list's system and dungeon pointers,
 * so those must be set before an event is created.
 */
#include "events/event_list.h"

#include <cstdio>

#include "events/event.h"
#include "events/event_factory.h"
#include "events/floor_placement.h"
#include "events/number_list.h"
#include "party/party.h"
#include "platform/platform.h"

namespace {

constexpr int32_t kAvailable = static_cast<int32_t>(EventFlagState::EVENT_AVAILABLE);
constexpr int32_t kFinished = static_cast<int32_t>(EventFlagState::EVENT_FINISHED);

// Overwrites whatever a flag held, kFinished included, so running an unlock again would make
// finished events available once more. Numbers outside the array are skipped.
void SetListed(int32_t* flags, const char* numbers, int32_t value) {
    ForEachListedNumber(numbers, [&](int n) {
        if (n >= 0 && n < EVENT_FLAG_COUNT) flags[n] = value;
    });
}

}  // namespace

CEventList::CEventList() {
    for (int32_t& flag : flags) flag = 0;
    for (CEvent*& slot : placedEvents) slot = nullptr;
    currentEvent = nullptr;

    // The load order fixes each picture's index, 0 to 38. File numbers match it only up to 14:
    // EventSymbol15 is at 16, EventSymbol17 at 19 and EventSymbol34 at 38. A load added in the
    // middle shifts all later ones.
    int index = 0;
    char path[64];
    for (int k = 0; k <= 10; ++k) {
        std::snprintf(path, sizeof path, "img1/Event/EventSymbol%02d.png", k);
        symbolImages[index++] = LoadImage(path, 0);
    }
    symbolImages[index++] = LoadImage("img1/Spell/045.png", 0);
    for (int k = 12; k <= 14; ++k) {
        std::snprintf(path, sizeof path, "img1/Event/EventSymbol%02d.png", k);
        symbolImages[index++] = LoadImage(path, 0);
    }
    symbolImages[index++] = LoadImage("img1/Spell/039.png", 0);
    symbolImages[index++] = LoadImage("img1/Event/EventSymbol15.png", 0);
    symbolImages[index++] = LoadImage("img1/Event/EventSymbol16.png", 0);
    symbolImages[index++] = LoadImage("img1/Dungeon/WalkShadow.png", 0);
    for (int k = 17; k <= 20; ++k) {
        std::snprintf(path, sizeof path, "img3/Event/EventSymbol%02d.png", k);
        symbolImages[index++] = LoadImage(path, 0);
    }
    symbolImages[index++] = LoadImage("img1/Spell/075.png", 0);
    symbolImages[index++] = LoadImage("img1/Spell/114.png", 0);
    for (int k = 21; k <= 32; ++k) {
        std::snprintf(path, sizeof path, "img3/Event/EventSymbol%02d.png", k);
        symbolImages[index++] = LoadImage(path, 0);
    }
    symbolImages[index++] = LoadImage("img4/Event/EventSymbol33.png", 0);
    symbolImages[index++] = LoadImage("img4/Event/EventSymbol34.png", 0);
}

// Sets only the listed flags and clears none, so it counts on the zeros left by the constructor.
void CEventList::InitNewGameFlags() {
    SetListed(flags,
              "0-37,46-47,100,110,114-115,117-119,122-123,125,131,182-202,211-212,214,217,219,"
              "286-301,310,314,318-320,322,324-326,383-399",
              kAvailable);
    // The events a loaded game gets by the one-time patches of floors 28-30
    // and 40 are made available by nothing else: a new game has them from its
    // start, so a game played without reloading can reach them too.
    ApplyFlagPatch70();
    ApplyFlagPatch4040();
}

void CEventList::UnlockFloors4To6() {
    SetListed(flags,
              "400-402,416-418,423-424,426-427,483-499,501-502,512,515,517-520,586-599,601-602,"
              "613,617-618,686-699",
              kAvailable);
    // The zero test keeps a value the flag already has, unlike the list above, which overwrites.
    if (party != nullptr && party->joined[12] > 0 && flags[420] == 0) flags[420] = kAvailable;
}

void CEventList::UnlockFloors7To20() {
    if (flags[513] > 1) flags[714] = kAvailable;
    SetListed(flags,
              "700-702,715,724-725,727-729,777-799,801-802,813-815,819-825,880-899,901,912-913,"
              "915,917-920,923,925-929,931-932,982-1002,1010,1019-1022,1082-1099,1101,1114-1115,"
              "1117-1119,1121-1123,1125-1126,1180-1199,1201-1204,1212,1216-1219,1221-1222,"
              "1281-1301,1311-1312,1314-1317,1350,1380-1399,1401-1403,1411,1413-1414,1475-1499,"
              "1501-1503,1510-1511,1585-1603,1610-1613,1681-1699,1701,1784-1799,1801-1802,1810,"
              "1885-1902,1910-1922,1978-1999,2001-2003,2010-2013,2079-2099",
              kAvailable);
    // Left out of the list above and set to 0, so a value they held before is lost.
    SetListed(flags, "1116,1120,1124", 0);
}

void CEventList::ApplyFlagPatch53() {
    flags[53] = kFinished;
    SetListed(flags,
              "825,865-879,933,966-981,1066-1081,1127,1130,1140,1142,1144,1164-1179,1363-1379,"
              "1415-1417,1460-1474,1581-1584,1611-1612,1615,1669-1680,2020-2021,2110-2113",
              kAvailable);
    flags[1710] = 0;
    flags[1811] = 0;
    // UnlockFloors7To20 makes 1610 available; it is taken back here as long as flag 2014 is still
    // 0.
    if (flags[2014] == 0) flags[1610] = 0;
}

void CEventList::UnlockExtraFloors() {
    flags[54] = kFinished;
    SetListed(flags,
              "140,2101,2115,2189-2199,2201,2213-2218,2293-2299,2301,2313-2315,2388-2399,"
              "2412-2414,2487-2499,2501,2510-2514,2520-2522,2525-2527,2529,2591-2599,2601,2611,"
              "2695-2699,4401,4412-4413,4488-4499,4501-4502,4512-4516,4586-4599,4601,4613-4616,"
              "4687-4699,4701,4714,4718-4721,4724,4780-4799,4801,4814-4815,4817-4818,4820-4824,"
              "4886-4903,4911-4913,4915-4919,4921,4988-5001,5010-5014,5017,5019-5023,5087-5099",
              kAvailable);
}

// The list in UnlockExtraFloors stops at 4616, so 4617 waits for this call.
void CEventList::EnableEvent4617() { flags[4617] = kAvailable; }

void CEventList::ApplyFlagPatch70() {
    flags[70] = kFinished;
    SetListed(flags,
              "2801,2820-2822,2830,2901-2902,2920-2923,3001,3020-3021,3040-3041,3043,3050-3051,"
              "3053,3060-3061,3063,4001,4020-4021",
              kAvailable);
}

void CEventList::ApplyFlagPatch4040() {
    flags[4040] = kFinished;
    SetListed(flags, "3022-3023,3025,3027-3028,3030,4030-4038", kAvailable);
}

int32_t CEventList::FlagOf(int number) const {
    if (number < 0 || number >= EVENT_FLAG_COUNT) return 0;
    return flags[number];
}

bool CEventList::StartEvent(int number, int x, int y, int extra) {
    // The old event is deleted before the new one is made, so it is gone even when this returns
    // false. Must not be called from inside the current event's own Run, which would then go on in
    // a deleted object.
    EndCurrentEvent();
    currentEvent = CreateEvent(this, x, y, number, extra);
    return currentEvent != nullptr;
}

void CEventList::EndCurrentEvent() {
    delete currentEvent;
    currentEvent = nullptr;
}

void CEventList::PlaceEvent(int number, int x, int y, int extra) {
    for (CEvent*& slot : placedEvents) {
        // Takes the first free slot. With none left the request is dropped and the caller is not
        // told; a number CreateEvent refuses leaves the slot free.
        if (slot != nullptr) continue;
        slot = CreateEvent(this, x, y, number, extra);
        return;
    }
}

void CEventList::ClearPlacedEvents() {
    for (CEvent*& slot : placedEvents) {
        delete slot;
        slot = nullptr;
    }
}

void CEventList::SetupFloorEvents(int floor) {
    ClearPlacedEvents();
    int count = 0;
    const FloorPlacement* rows = FloorPlacementList(floor, flags, &count);
    for (int i = 0; i < count; ++i) {
        const FloorPlacement& row = rows[i];
        // Flags are read at this moment, so one that changes later affects the placed events only
        // at the next setup.
        if (!PlacementGuardPasses(row, flags)) continue;
        PlaceEvent(row.number, row.x, row.y, row.extra);
    }
}
