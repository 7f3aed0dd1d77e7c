// Base of every scripted event: identity, script step and frame counters,
// message box, portrait slots, script variables and the event's own picture
// and sound handles. Each event number is a class of its own that adds no
// data and overrides Run with its script.
#pragma once

#include <cstdint>

class CEventList;
class CSystem;
class CDungeon;

// Result of one frame of an event script.
enum class EventResult : int {
    EVENT_CONTINUE = 0,
    EVENT_DONE = 1,
    EVENT_DONE_REMOVE = 2,
    EVENT_DONE_TO_TOWN = -1,
};

struct PortraitSlot {
    int portraitId = 0;
    int fadeFrames = 0;
    int previousId = 0;
};

class CEvent {
public:
    CEventList* eventList = nullptr;
    CSystem* system = nullptr;
    CDungeon* dungeon = nullptr;
    int number = 0;
    int extra = 0;
    int blocksPush = 0;
    int triggerKind = 0;
    int mapSymbol = 0;
    int cellX = 0;
    int cellY = 0;
    int step = 0;
    int stepFrame = 0;
    int messageShown = 0;
    char messageText[1000];
    int typewriterFrames = 0;
    int speaker = 0;
    int boxBaseImage = 0;
    int boxFrameImage = 0;
    int scriptVars[10000];
    PortraitSlot portraits[12];
    int imageHandles[128];
    int soundHandles[128];

    CEvent();
    // Virtual so that deleting an event through its base pointer is well
    // defined; no event class adds data.
    virtual ~CEvent();

    // One frame of the script, logic and drawing.
    virtual EventResult Run();
};
