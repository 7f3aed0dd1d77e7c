// Helpers of the dungeon tests: a headless platform, a wired set of scene
// objects and small fixture floors.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "app/system.h"
#include "dungeon/dungeon.h"
#include "events/event.h"
#include "events/event_list.h"
#include "party/menu.h"
#include "party/party.h"
#include "tests/support/picture_scope.h"

// A temporary folder removed with the object.
class TempDir {
public:
    TempDir();
    ~TempDir();
    const std::filesystem::path& path() const { return dir_; }
    std::string Str() const { return dir_.string() + "/"; }

private:
    std::filesystem::path dir_;
};

// Writes a file of raw bytes.
void WriteBytes(const std::filesystem::path& path, const std::string& bytes);
std::string ReadBytes(const std::filesystem::path& path);
// A floor file whose cells are given as rows (shorter rows and fewer rows
// are padded with '.'), each line ended by CR LF.
std::string FloorText(const std::initializer_list<std::string>& rows);

// The dungeon wired to a system, party, camp menu and event list; events
// started through the list become plain CEvent objects.
class DungeonWorld {
public:
    DungeonWorld();
    ~DungeonWorld();
    test_support::PictureScope pictures;  // first: freed after the scene objects
    std::unique_ptr<CSystem> system;
    std::unique_ptr<CParty> party;
    std::unique_ptr<CMenu> menu;
    std::unique_ptr<CEventList> events;
    std::unique_ptr<CDungeon> dungeon;

    // Carves rows of terrain ('#', '>', 'D') with their top-left at (x0, y0).
    void Carve(int x0, int y0, const std::initializer_list<std::string>& rows);
    // Places an event by hand into the first empty slot; returns the slot.
    int Place(int number, int x, int y, int trigger, int flag, int symbol = 0, int extra = 0);
    // One frame as the frame loop runs it: the timer, then the logic.
    void Frame(int padBits = 0);
    // Frames until the state leaves `state` (at most `limit`).
    int RunWhile(int state, int limit, int padBits = 0);
};
