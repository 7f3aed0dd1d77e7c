#include "gimmicks_env.h"

#include <gtest/gtest.h>

#include "events/event_factory.h"
#include "tests/support/headless_platform.h"

namespace {

::testing::Environment* const kPlatform =
    ::testing::AddGlobalTestEnvironment(new test_support::HeadlessPlatform("gimmick_test_"));

class MarkerEvent : public CEvent {
public:
    MarkerEvent(CEventList* list, int x, int y, int number, int extraArg) {
        InitEventClass(*this, list, x, y, number, extraArg);
    }
    EventResult Run() override { return EventResult::EVENT_DONE; }
};

CEvent* MakeMarker(CEventList* list, int x, int y, int number, int extra) {
    if (number != 7 && number != 11) return nullptr;
    return new MarkerEvent(list, x, y, number, extra);
}

// Entries of CSystem::pressed by key kind.
int PressedEntry(int key) {
    switch (key) {
        case KEY_DECIDE: return 0;
        case KEY_CANCEL: return 1;
        case KEY_UP: return 4;
        case KEY_DOWN: return 5;
        case KEY_RIGHT: return 6;
        case KEY_LEFT: return 7;
        default: return -1;
    }
}

}  // namespace

GimmickWorld::GimmickWorld()
    : system(std::make_unique<CSystem>()),
      party(std::make_unique<CParty>()),
      events(std::make_unique<CEventList>()),
      dungeon(std::make_unique<CDungeon>()) {
    events->system = system.get();
    events->party = party.get();
    events->dungeon = dungeon.get();
    dungeon->system = system.get();
    dungeon->party = party.get();
    dungeon->eventList = events.get();
    party->system = system.get();
    system->dungeon = dungeon.get();
    system->party = party.get();
    system->eventList = events.get();
    system->textSpeed = 1;
    system->scene = SCENE_EVENT;
    dungeon->state = kQuietState;
    // The generated floors of the build, whatever the working directory.
    CDungeon::floorDataRoot = TEST_BINARY_DIR "/bin/";
}

GimmickWorld::~GimmickWorld() {
    events->ClearPlacedEvents();
    for (CFoe*& foe : dungeon->foes) {
        delete foe;
        foe = nullptr;
    }
    CDungeon::floorDataRoot.clear();
}

std::unique_ptr<CEvent> GimmickWorld::Make(int number, int x, int y, int extra) {
    return std::unique_ptr<CEvent>(CreateGimmickEvent(events.get(), x, y, number, extra));
}

EventResult GimmickWorld::Frame(CEvent& e, int key) {
    for (int& p : system->pressed) p = 0;
    const int entry = PressedEntry(key);
    if (entry >= 0) system->pressed[entry] = 1;
    return e.Run();
}

EventResult GimmickWorld::RunStep(CEvent& e, int limit) {
    const int step = e.step;
    EventResult result = EventResult::EVENT_CONTINUE;
    for (int i = 0; i < limit && e.step == step && result == EventResult::EVENT_CONTINUE; ++i) {
        result = Frame(e);
    }
    return result;
}

int GimmickWorld::CountPlaced(int number) const {
    int n = 0;
    for (const CEvent* e : events->placedEvents) n += e != nullptr && e->number == number;
    return n;
}

MarkerFactoryScope::MarkerFactoryScope() { SetEventFactoryOverride(MakeMarker); }
MarkerFactoryScope::~MarkerFactoryScope() { SetEventFactoryOverride(nullptr); }
