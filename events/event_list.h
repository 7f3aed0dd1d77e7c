// The event list: the 10000 event flags, the events placed on the current
// floor, the event being run in the event scene and the map-symbol pictures.
#pragma once

#include <cstdint>

class CSystem;
class CTown;
class CParty;
class CDungeon;
class CEvent;

// State held in an event flag.
enum class EventFlagState : int32_t {
    EVENT_LOCKED = 0,
    EVENT_AVAILABLE = 1,
    EVENT_FINISHED = 2,
};

constexpr int EVENT_FLAG_COUNT = 10000;
constexpr int PLACED_EVENT_COUNT = 1000;
constexpr int EVENT_SYMBOL_COUNT = 39;

class CEventList {
public:
    CSystem* system = nullptr;
    CTown* town = nullptr;
    CParty* party = nullptr;
    CDungeon* dungeon = nullptr;
    int32_t flags[EVENT_FLAG_COUNT];
    CEvent* placedEvents[PLACED_EVENT_COUNT];
    CEvent* currentEvent = nullptr;
    int32_t symbolImages[EVENT_SYMBOL_COUNT];

    CEventList();

    // New-game presets of the flags; touches no other flag.
    void InitNewGameFlags();
    // Floor unlocks, run by the stairs on the first arrival (flag 400 / 700 still 0).
    void UnlockFloors4To6();
    void UnlockFloors7To20();
    // Floors 21-26 and the basement, run by the town when it starts event 60.
    void UnlockExtraFloors();
    void EnableEvent4617();
    // One-time additions to the flags, each marking itself done in its own flag.
    void ApplyFlagPatch53();
    void ApplyFlagPatch70();
    void ApplyFlagPatch4040();

    // Flag of an event number; numbers without a flag (10000 and above,
    // negatives) read as locked.
    int32_t FlagOf(int number) const;

    // Replaces the current event by a new event of the number; false (and no
    // current event) for a number without a class.
    bool StartEvent(int number, int x, int y, int extra);
    // Deletes the current event, if any: no event is current afterwards.
    void EndCurrentEvent();
    // Creates an event of the number into the lowest empty placed slot;
    // nothing when every slot is in use or the number has no class.
    void PlaceEvent(int number, int x, int y, int extra);
    // Deletes every placed event and empties the slots, in ascending order.
    void ClearPlacedEvents();
    // Empties the slots and places the events of a floor by its list.
    void SetupFloorEvents(int floor);

    // Draws map symbol `symbol` anchored at (x, y); extra is the event's extra.
    void DrawEventSymbol(int symbol, int x, int y, int extra);
};
