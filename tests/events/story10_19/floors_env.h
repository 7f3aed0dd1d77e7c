// The one environment of the tests of floors 10-20: the headless story game
// with a fresh party of four, the floors set up as the dungeon does, and the
// system file the end of the first arc writes.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "app/save_paths.h"
#include "app/system.h"
#include "battle/battle.h"
#include "dungeon/dungeon.h"
#include "events/event_list.h"
#include "party/party.h"
#include "tests/support/events/set_kit.h"
#include "tests/support/story_env.h"

// A battle of one enemy in slot 13.
inline std::vector<int> Boss13(int id) { return {0, id, 0, 0, 0}; }
// The four pillars of floor 21 finished.
inline void Pillars(GameObjects& g) {
    for (int n = 2110; n <= 2113; ++n) g.eventList->flags[n] = 2;
}

class Floors10To19Test : public StoryTest {
protected:
    CParty& Party() { return *game->party; }
    CEventList& List() { return *game->eventList; }
    CDungeon& D() { return *game->dungeon; }

    // A new game with no items and roster 1-4 in the front row at levels
    // firstLevel and up, on the floor and off its map (the backdrop of every
    // frame is the plain dimmed screen); no battle is left over from an
    // earlier test.
    void Fresh(int floor, int firstLevel, bool entry) {
        game->battle->Reset();
        NewGame();
        set_kit::ClearItems();
        set_kit::FrontRowOfFour(*game, firstLevel, entry);
        Party().totalExp = 4321;
        if (entry) Party().hardMode = 0;
        D().Floor = floor;
        D().PosX = -1;
    }
    // The floor set up as the party finds it.
    void OnFloor(int floor) {
        D().Floor = floor;
        D().SetupFloor(floor);
        List().SetupFloorEvents(floor);
        game->system->scene = SCENE_DUNGEON;
    }
    // Plays a placed copy of the event number at (x, y), as the dungeon starts it.
    ScriptRun RunAt(int number, int x, int y, int extra) {
        D().PosX = x;
        D().PosY = y;
        return Run(number, {}, x, y, extra);
    }
    // Frames of the current event, decide on every other frame and battles
    // won at once, until it enters the step.
    void PlayUntil(int step) {
        CEvent& e = *List().currentEvent;
        for (int f = 0; f < 20000 && e.step != step; ++f) {
            if (game->system->scene == SCENE_BATTLE) {
                game->battle->Reset();
                game->system->scene = SCENE_EVENT;
                continue;
            }
            ASSERT_EQ(EventFrame(f % 2 ? 0 : PAD_BUTTON1), EventResult::EVENT_CONTINUE);
        }
        ASSERT_EQ(e.step, step);
    }
    static void WriteSystemFile(const std::vector<unsigned char>& bytes) {
        std::ofstream out(SystemFilePath(), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    static std::vector<unsigned char> SystemFileBytes() {
        std::ifstream in(SystemFilePath(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
};

// A new game with no items.
class Floors10To14SetTest : public Floors10To19Test {
protected:
    void SetUp() override {
        StoryTest::SetUp();
        NewGame();
        set_kit::ClearItems();
    }
};
class Floors15To20SetTest : public Floors10To19Test {};

// The scripts of floors 10-14 on floor 12 with a party at levels 20-23.
class Floors10To14ScriptTest : public Floors10To19Test {
protected:
    void SetUp() override {
        StoryTest::SetUp();
        Fresh();
    }
    void Fresh() { Floors10To19Test::Fresh(12, 20, false); }
};

// The scripts of floors 15-20 on floor 20 with a party at levels 60-63 and
// a system file of zeros.
class Floors15To20ScriptTest : public Floors10To19Test {
protected:
    void SetUp() override {
        StoryTest::SetUp();
        Fresh();
    }
    void Fresh() {
        Floors10To19Test::Fresh(20, 60, true);
        WriteSystemFile(std::vector<unsigned char>(106, 0));
    }
    // Plays 2013 to its end.
    ScriptRun RunTheEnd() {
        Flag(2013) = 1;
        return Run(2013);
    }
};
