/*
 * Builds one set of linked game objects and drives the town through it frame by frame, without a
 * window or real events. TheGame creates the set on first use and keeps it for the whole run, so
 * SetUp has to put back the state that an earlier test changed. SetUp also gives the test its own
 * save folder and swaps in quiet events before it loads slot 0. A test then advances through Frame
 * or RunUntilTimer, and TearDown removes the event, the override and the folder.
 */
#include "town_fixture.h"

#include <random>
#include <string>

#include "app/save_paths.h"
#include "archive/archive_fs.h"
#include "events/event.h"
#include "events/event_factory.h"
#include "platform/platform.h"
#include "tests/support/headless_platform.h"
#include "tests/support/press.h"

namespace fs = std::filesystem;

namespace town_test {
namespace {

::testing::Environment* const kPlatform =
    ::testing::AddGlobalTestEnvironment(new test_support::HeadlessPlatform());

// Stands in for every event the town or a floor starts.
class QuietEvent : public CEvent {
public:
    // Runs the shared event initialisation and adds no behaviour of its own, so a started event
    // has valid fields but no script of its own.
    QuietEvent(CEventList* list, int x, int y, int number, int extra) {
        InitEventClass(*this, list, x, y, number, extra);
    }
};

CEvent* MakeQuietEvent(CEventList* list, int x, int y, int number, int extra) {
    return new QuietEvent(list, x, y, number, extra);
}

}  // namespace

Game& TheGame() {
    // A function-local static is built on the first call, after the program's start-up, and later
    // calls return the same objects.
    static Game game = [] {
        Game g{};
        g.system = new CSystem();
        g.town = new CTown();
        g.menu = new CMenu();
        g.party = new CParty();
        auto* classSkill = new CClassSkill();
        auto* equipList = new CEquipList();
        g.dungeon = new CDungeon();
        g.eventList = new CEventList();
        g.battle = new CBattle();
        // The objects reach each other through plain pointers, so both directions of a link are
        // set by hand. A new member used by the town code needs its link here too.
        g.battle->system = g.system;
        g.battle->party = g.party;
        g.battle->town = g.town;
        g.battle->dungeon = g.dungeon;
        g.dungeon->battle = g.battle;
        g.system->battle = g.battle;
        CSystem& s = *g.system;
        s.town = g.town;
        s.menu = g.menu;
        s.party = g.party;
        s.dungeon = g.dungeon;
        s.eventList = g.eventList;
        s.classSkill = classSkill;
        s.equipList = equipList;
        g.town->system = g.system;
        g.town->menu = g.menu;
        g.town->party = g.party;
        g.town->dungeon = g.dungeon;
        g.town->eventList = g.eventList;
        g.party->system = g.system;
        g.party->town = g.town;
        g.party->menu = g.menu;
        g.party->classSkill = classSkill;
        g.party->equipList = equipList;
        classSkill->party = g.party;
        equipList->party = g.party;
        g.dungeon->system = g.system;
        g.dungeon->party = g.party;
        g.dungeon->town = g.town;
        g.dungeon->menu = g.menu;
        g.dungeon->eventList = g.eventList;
        g.eventList->system = g.system;
        g.eventList->town = g.town;
        g.eventList->party = g.party;
        g.eventList->dungeon = g.dungeon;
        return g;
    }();
    return game;
}

void TownTest::SetUp() {
    std::random_device rd;
    root = fs::temp_directory_path() / ("town_test_" + std::to_string(rd()) + std::to_string(rd()));
    fs::create_directories(root);
    // The save root has to change before LoadGame, so that the load looks in this test's new
    // folder.
    SetSaveRoot(root.string());
    SetEventFactoryOverride(MakeQuietEvent);
    sys->LoadGame(0);
    g.eventList->InitNewGameFlags();
    // Story events that would start on the square are taken as seen.
    for (int n : {30, 46, 47, 48, 52})
        g.eventList->flags[n] = 2;
    g.eventList->flags[54] = 2;
    sys->scene = SCENE_TOWN;
    sys->sceneTimer = 0;
    town->facility = TOWN_SQUARE;
    town->squareState = SQUARE_ENTER;
    town->squareCursor = 0;
    town->gateState = GATE_ENTER;
    town->warpCursor = 0;
    town->warpScroll = 0;
    town->saveHouseState = SAVE_HOUSE_ENTER;
    town->saveHouseCursor = 0;
    Press(0);
}

void TownTest::TearDown() {
    SetEventFactoryOverride(nullptr);
    delete g.eventList->currentEvent;
    // The event list outlives the test, so a pointer left here would be deleted again by the next
    // TearDown.
    g.eventList->currentEvent = nullptr;
    std::error_code ec;
    fs::remove_all(root, ec);
}

void TownTest::Press(int kind) {
    test_support::PressOnly(*sys, kind);
}

void TownTest::Frame(int kind) {
    sys->sceneTimer += 1;
    Press(kind);
    town->Update();
    Press(0);
}

void TownTest::RunUntilTimer(int t) {
    // The count is fixed before the loop, so a timer reset inside Update does not lengthen the
    // run. From timer 2 to 20 it is 18 frames; a target already reached runs none.
    const int frames = t - sys->sceneTimer;
    for (int k = 0; k < frames; ++k) Frame();
}

}  // namespace town_test
