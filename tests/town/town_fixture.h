// Shared set-up of the town tests: a headless platform, one linked set of
// game objects, a fresh save root per test and key presses.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>

#include "app/system.h"
#include "battle/battle.h"
#include "dungeon/dungeon.h"
#include "events/event_list.h"
#include "party/menu.h"
#include "party/party.h"
#include "tables/class_skill.h"
#include "tables/equip_list.h"
#include "town/town.h"

namespace town_test {

struct Game {
    CSystem* system;
    CTown* town;
    CMenu* menu;
    CParty* party;
    CDungeon* dungeon;
    CEventList* eventList;
    CBattle* battle;
};

Game& TheGame();

class TownTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Makes `kind` the one key pressed this frame (0: none).
    void Press(int kind);
    // One frame as the frame loop runs it: timer + 1, then the town, with
    // `kind` pressed.
    void Frame(int kind = 0);
    // Frames without keys until the frame whose scene timer is `t` has run.
    void RunUntilTimer(int t);

    std::filesystem::path root;
    Game& g = TheGame();
    CSystem* sys = g.system;
    CTown* town = g.town;
    CParty* party = g.party;
    CEventList* events = g.eventList;
};

}  // namespace town_test
