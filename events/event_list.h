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
    // One-time additions to the flags, each marking itself done in its own flag.
    void ApplyFlagPatch53();
    void ApplyFlagPatch70();
    void ApplyFlagPatch4040();
};
