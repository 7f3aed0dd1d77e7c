/*
 * Links a set of scene objects by raw pointers and drives a single event script on them, one call
 * of Run for each frame. A key kind first goes through Press into the system's input entries, then
 * the script runs; the runners to a step or to the end are bounded loops over that one call.
 * FloorOneTest works differently: it shares one full set of game objects within a suite and resets
 * them before each test. The floor data root and the factory override are global, so whoever sets
 * them also clears them.
 */
#include "tests/events/gimmicks/gimmicks_env.h"

#include <gtest/gtest.h>

#include "events/event_factory.h"
#include "platform/platform.h"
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

// Makes the two marker numbers and returns null for any other.
CEvent* MakeMarker(CEventList* list, int x, int y, int number, int extra) {
    if (number != 7 && number != 11) return nullptr;
    return new MarkerEvent(list, x, y, number, extra);
}

// Presses the input entry that the system reads for a key kind (0: none).
void Press(CSystem& s, int kind) {
    for (int& p : s.pressed) p = 0;
    if (kind == 0) return;
    // The entry is found by trial: each one is set alone, IsPressed is asked, and the first that
    // answers stays set. The tests thus need no copy of the key layout. If none answers, the input
    // stays empty.
    for (int& p : s.pressed) {
        p = 1;
        if (s.IsPressed(kind) != 0) return;
        p = 0;
    }
}

}  // namespace

GimmickWorld::GimmickWorld()
    : system(std::make_unique<CSystem>()),
      party(std::make_unique<CParty>()),
      events(std::make_unique<CEventList>()),
      dungeon(std::make_unique<CDungeon>()),
      items(std::make_unique<CEquipList>()) {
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
    system->equipList = items.get();
    system->textSpeed = 1;
    system->scene = SCENE_EVENT;
    dungeon->state = kQuietState;
    // The generated floors of the build, whatever the working directory.
    CDungeon::floorDataRoot = TEST_BINARY_DIR "/bin/";
}

GimmickWorld::~GimmickWorld() {
    // Placed events and foes are held by raw pointers, so they are deleted here, while the system,
    // party and dungeon still exist; the unique_ptr members go only after this body.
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
    Press(*system, key);
    return e.Run();
}

EventResult GimmickWorld::RunStep(CEvent& e, int limit) {
    const int step = e.step;
    EventResult result = EventResult::EVENT_CONTINUE;
    // A script still in its step after `limit` frames also gives EVENT_CONTINUE, so a caller that
    // needs the step to have changed must check it.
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

void TreasureTest::SetUp() { system->dungeonEffectOff = 1; }

void TreasureTest::TearDown() {
    list->ClearPlacedEvents();
    delete list->currentEvent;
    list->currentEvent = nullptr;
}

std::unique_ptr<CEvent> TreasureTest::Make(int number, int x, int y, int extra) {
    return std::unique_ptr<CEvent>(CreateEvent(list.get(), x, y, number, extra));
}

EventResult TreasureTest::Frame(CEvent& e, int keyKind) {
    // Kept because RunToStep reports only whether the step was reached; a test can still read here
    // how the last frame ended.
    lastResult = world.Frame(e, keyKind);
    return lastResult;
}

bool TreasureTest::RunToStep(CEvent& e, int step, int keyKind, int limit) {
    // No frame runs when the script is already in the step, and a script that enters it on the
    // frame it ends still counts as reaching it.
    for (int i = 0; i < limit && e.step != step; ++i) {
        if (Frame(e, keyKind) != EventResult::EVENT_CONTINUE) return e.step == step;
    }
    return e.step == step;
}

EventResult TreasureTest::RunToEnd(CEvent& e, int keyKind, int limit) {
    for (int i = 0; i < limit; ++i) {
        const EventResult r = Frame(e, keyKind);
        if (r != EventResult::EVENT_CONTINUE) return r;
    }
    return EventResult::EVENT_CONTINUE;
}

int TreasureTest::PlacedAt(int number, int x, int y, int* extra) const {
    int n = 0;
    for (const CEvent* e : list->placedEvents) {
        if (e == nullptr || e->number != number || e->cellX != x || e->cellY != y) continue;
        ++n;
        // Written only on a match: with a count of 0 the caller's value stays as it was.
        if (extra != nullptr) *extra = e->extra;
    }
    return n;
}

GameObjects* FloorOneTest::objects = nullptr;

void FloorOneTest::SetUpTestSuite() {
    if (objects != nullptr) return;
    objects = new GameObjects();
    objects->effect = MakeEffectImages();
    test_support::PicturesDecodedWhenNeeded deferred;
    BuildGameObjects(*objects);
}

void FloorOneTest::SetUp() {
    CSystem& sys = *objects->system;
    sys.screenEffect = 0;
    CEventList& list = *objects->eventList;
    // The objects carry over from the test before, so the flags are emptied before the new-game
    // ones are set.
    for (int32_t& f : list.flags) f = 0;
    list.InitNewGameFlags();
    CDungeon::floorDataRoot = TEST_BINARY_DIR "/bin/";
    CDungeon& d = *objects->dungeon;
    d.mode = DUNGEON_MODE_TREE;
    d.Floor = 1;
    d.SetupFloor(1);
    d.encounterRate = 0;
    for (CFoe*& foe : d.foes) {
        delete foe;
        foe = nullptr;
    }
    sys.scene = SCENE_DUNGEON;
    d.state = DUNGEON_IDLE;
    sys.sceneTimer = 20;
}

void FloorOneTest::TearDown() {
    InjectPadBits(0);
    CEventList& list = *objects->eventList;
    delete list.currentEvent;
    list.currentEvent = nullptr;
    CDungeon::floorDataRoot.clear();
}
