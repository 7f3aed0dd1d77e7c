// Helpers of the gimmick event tests: the scene objects wired as the game
// wires them, one-frame runs of a script with a key held, and a factory
// that stands in for the marker events the gimmicks place.
#pragma once

#include <memory>

#include "app/system.h"
#include "dungeon/dungeon.h"
#include "events/event.h"
#include "events/event_list.h"
#include "party/party.h"
#include "tests/support/picture_scope.h"

// A dungeon state that CDungeon::Draw skips: the worlds start in it, so
// that the long scripted runs do not compose the whole dungeon every frame.
constexpr int kQuietState = -1;

class GimmickWorld {
public:
    GimmickWorld();
    ~GimmickWorld();
    test_support::PictureScope pictures;  // first: freed after the scene objects
    std::unique_ptr<CSystem> system;
    std::unique_ptr<CParty> party;
    std::unique_ptr<CEventList> events;
    std::unique_ptr<CDungeon> dungeon;

    // A gimmick event of the number, as the event list creates it.
    std::unique_ptr<CEvent> Make(int number, int x, int y, int extra);
    // One frame of the script with one key kind held (0: none).
    EventResult Frame(CEvent& e, int key = 0);
    // Frames with no key until the script leaves its step or ends; returns
    // the last result. At most `limit` frames.
    EventResult RunStep(CEvent& e, int limit = 400);
    // Number of placed events of an event number.
    int CountPlaced(int number) const;
};

// While alive, the markers the gimmicks place (opened chest 7, used relay
// point 11) are plain events with their class constants, whatever set
// builds them.
class MarkerFactoryScope {
public:
    MarkerFactoryScope();
    ~MarkerFactoryScope();
};
