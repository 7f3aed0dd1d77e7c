// Shared set-up of the camp-menu tests: one world of linked objects built
// once on a headless platform, a frame step and key presses.
#pragma once

#include <gtest/gtest.h>

#include "app/system.h"
#include "app/title.h"
#include "dungeon/dungeon.h"
#include "events/event_list.h"
#include "party/menu.h"
#include "party/party.h"
#include "platform/platform.h"
#include "tables/character.h"
#include "tables/class_skill.h"
#include "tables/equip_list.h"
#include "town/town.h"

struct MenuWorld {
    CSystem* system;
    CTown* town;
    CMenu* menu;
    CParty* party;
    CDungeon* dungeon;
    CClassSkill* skills;
    CEquipList* items;
    CEventList* events;
    CTitle* title;
    static MenuWorld& Get();
};

class MenuTest : public ::testing::Test {
protected:
    CSystem* system = nullptr;
    CMenu* menu = nullptr;
    CParty* party = nullptr;
    CDungeon* dungeon = nullptr;
    CTown* town = nullptr;
    CEventList* events = nullptr;
    CTitle* title = nullptr;
    // Frame() runs the whole menu frame (logic and drawing) when set.
    bool drawFrames = false;

    void SetUp() override;

    // One frame: the scene timer moves on, then the menu runs with `kind`
    // counted as pressed (0: nothing pressed).
    void Frame(int kind = 0);
    // Frames without keys until the scene timer reaches `t`.
    void RunUntil(int t);
    // Opens the menu (dungeon or town) and waits until it takes input.
    void Open(int inDungeon);
    // From the main page's input state: moves the cursor to `entry` and decides.
    void Enter(int entry, int inDungeon);
    CCharacter* Rec(int n) { return party->characters[n]; }
};
