// The one environment of the gimmick event tests: the scene objects wired
// as the game wires them, one-frame runs of a script with a key held, a
// factory that stands in for the marker events the gimmicks place, and the
// fixture of the treasure and passage tests on the same objects.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "app/entry.h"
#include "app/system.h"
#include "dungeon/dungeon.h"
#include "events/event.h"
#include "events/event_list.h"
#include "party/party.h"
#include "tables/equip_list.h"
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
    std::unique_ptr<CEquipList> items;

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

// The treasure and passage gimmicks, made through the game's factory, on a
// world whose dungeon draws with its effects off.
class TreasureTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The event of a number, made through the game's factory.
    std::unique_ptr<CEvent> Make(int number, int x = 60, int y = 60, int extra = 0);
    // One frame of the script with one key kind pressed (0: none).
    EventResult Frame(CEvent& e, int keyKind = 0);
    // Frames with the key until the script's step is `step` (true) or it
    // returns a result other than EVENT_CONTINUE or `limit` frames pass.
    bool RunToStep(CEvent& e, int step, int keyKind = 0, int limit = 1000);
    // Frames with the key until the script returns a result; EVENT_CONTINUE
    // when `limit` frames pass first.
    EventResult RunToEnd(CEvent& e, int keyKind = 0, int limit = 2000);
    // Number of placed events of a number on a cell, and the extra of the last.
    int PlacedAt(int number, int x, int y, int* extra = nullptr) const;

    GimmickWorld world;
    std::unique_ptr<CSystem>& system = world.system;
    std::unique_ptr<CDungeon>& dungeon = world.dungeon;
    std::unique_ptr<CParty>& party = world.party;
    std::unique_ptr<CEventList>& list = world.events;
    std::unique_ptr<CEquipList>& items = world.items;
    EventResult lastResult = EventResult::EVENT_CONTINUE;
};

// The whole set of scene objects, built once for each suite and run by the
// frame loop, with each test starting on floor 1 of the tree as a new game
// leaves it: the party in the dungeon, idle, no foe and no encounter.
class FloorOneTest : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    // The next suite builds its own (the objects of a suite stay, as the
    // program's do, to the end of the run).
    static void TearDownTestSuite() { objects = nullptr; }
    void SetUp() override;
    void TearDown() override;
    static GameObjects* objects;
};
