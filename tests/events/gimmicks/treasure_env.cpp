/*
 * Runs single event scripts against a small set of scene objects, without the game's frame loop.
 * SetUp builds and links the objects, Make gets an event from the factory, and Frame sets one key
 * and calls Run once; RunToStep and RunToEnd repeat Frame until a step, a result or the limit. The
 * headless platform is registered during static initialisation, so it is in place before the first
 * test runs.
 */
#include "treasure_env.h"

#include "events/event_factory.h"
#include "tests/support/headless_platform.h"

namespace {

::testing::Environment* const kPlatform =
    ::testing::AddGlobalTestEnvironment(new test_support::HeadlessPlatform());

// Presses the input entry that the system reads for a key kind.
void Press(CSystem& s, int kind) {
    for (int& p : s.pressed) p = 0;
    if (kind == 0) return;
    // Tries the entries one by one until the system reports the wanted kind, so no mapping from
    // kind to entry is repeated here. Exactly one entry stays set, or none if no entry produces
    // that kind.
    for (int& p : s.pressed) {
        p = 1;
        if (s.IsPressed(kind) != 0) return;
        p = 0;
    }
}

}  // namespace

void TreasureTest::SetUp() {
    system = std::make_unique<CSystem>();
    dungeon = std::make_unique<CDungeon>();
    party = std::make_unique<CParty>();
    list = std::make_unique<CEventList>();
    items = std::make_unique<CEquipList>();
    system->dungeon = dungeon.get();
    system->party = party.get();
    system->eventList = list.get();
    system->equipList = items.get();
    system->dungeonEffectOff = 1;
    dungeon->system = system.get();
    dungeon->eventList = list.get();
    list->system = system.get();
    list->dungeon = dungeon.get();
    list->party = party.get();
}

// The list holds its events by raw pointer, so they are released here while all the scene objects
// still exist.
void TreasureTest::TearDown() {
    list->ClearPlacedEvents();
    delete list->currentEvent;
    list->currentEvent = nullptr;
}

std::unique_ptr<CEvent> TreasureTest::Make(int number, int x, int y, int extra) {
    return std::unique_ptr<CEvent>(CreateEvent(list.get(), x, y, number, extra));
}

EventResult TreasureTest::Frame(CEvent& e, int keyKind) {
    Press(*system, keyKind);
    lastResult = e.Run();
    return lastResult;
}

// Runs no frame if the script is already on the step. A script that ends on the way still counts
// as true when its step matches.
bool TreasureTest::RunToStep(CEvent& e, int step, int keyKind, int limit) {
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

// Without a match the count is 0 and extra is left as the caller set it.
int TreasureTest::PlacedAt(int number, int x, int y, int* extra) const {
    int n = 0;
    for (const CEvent* e : list->placedEvents) {
        if (e == nullptr || e->number != number || e->cellX != x || e->cellY != y) continue;
        ++n;
        if (extra != nullptr) *extra = e->extra;
    }
    return n;
}
