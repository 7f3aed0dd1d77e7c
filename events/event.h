// Base of every scripted event: identity, script step and frame counters,
// message box, portrait slots, script variables and the event's own picture
// and sound handles. Each event number is a class of its own that adds no
// data and overrides Run with its script.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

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

// How the dungeon starts a placed event.
enum TriggerKind : int {
    TRIGGER_NONE = 0,
    TRIGGER_STEP = 1,
    TRIGGER_STEP_GIMMICK = 2,
    TRIGGER_EXAMINE = 3,
};

struct PortraitSlot {
    int portraitId = 0;
    int fadeFrames = 0;
    int previousId = 0;
};

constexpr int PORTRAIT_SLOT_COUNT = 12;
constexpr int EVENT_HANDLE_COUNT = 128;
constexpr int SCRIPT_VAR_COUNT = 10000;
constexpr int MESSAGE_TEXT_SIZE = 1000;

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
    char messageText[MESSAGE_TEXT_SIZE];
    int typewriterFrames = 0;
    int speaker = 0;
    int boxBaseImage = 0;
    int boxFrameImage = 0;
    int scriptVars[SCRIPT_VAR_COUNT];
    PortraitSlot portraits[PORTRAIT_SLOT_COUNT];
    int imageHandles[EVENT_HANDLE_COUNT];
    int soundHandles[EVENT_HANDLE_COUNT];

    CEvent();
    // Virtual so that deleting an event through its base pointer is well
    // defined; no event class adds data.
    virtual ~CEvent();

    // One frame of the script, logic and drawing.
    virtual EventResult Run();

    // Sets all twelve slots at once; a slot whose id is unchanged keeps its fade.
    void SetPortraits(int id0, int id1, int id2, int id3, int id4, int id5, int id6, int id7,
                      int id8, int id9, int id10, int id11);
    // Changes one slot (0-11) and restarts its fade, loading a roster portrait.
    void SetPortrait(int slot, int id);
    // Shows a message; "@" ends a line.
    void SetMessage(const char* text, int speaker);
    // Message box, speaker plate and the text revealed so far; r, g, b tint the box.
    void DrawMessage(int r, int g, int b);
    // The twelve portrait slots, advancing their fades.
    void DrawPortraits();

    // The lines the next DrawMessage shows: the walk of messageText up to
    // the reveal limit of 4 x text speed x typewriterFrames bytes.
    std::vector<std::string> RevealedLines() const;

    // Picture handle and name text of a portrait id / speaker code (-1 or
    // nullptr when there is none); used by the drawing above.
    int PortraitPicture(int id) const;
    int SpeakerPlatePicture(int code) const;
    // Name line of a speaker code written into out (empty when it has none).
    void SpeakerName(int code, char* out, int size) const;
};

// Fills in what every event class constructor stores: links, identity, cell
// and the class constants of the number (see event_classes.h). The extra is
// kept only by the classes that take one.
void InitEventClass(CEvent& event, CEventList* list, int x, int y, int number, int extra);
