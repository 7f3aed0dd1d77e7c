/*
 * Puts the game into a known state, plays story scripts with decide down on even frames, and
 * checks the text they show. PlayUntil advances an event that has already been started, while
 * StepLengths starts its own. Both skip a battle by resetting it and switching the scene back to
 * the event, and both give up at a frame limit without reporting a failure themselves.
 */
#include "story25_30.h"

#include <string>

#include "app/system.h"
#include "battle/battle.h"
#include "dungeon/dungeon.h"
#include "events/event_list.h"
#include "party/party.h"
#include "platform/platform.h"
#include "tables/character.h"
#include "tables/equip_list.h"

// A run with first 20 and speakers 1, 2, 0 gives 20:1, 30:2, 40:0. A step covered by two runs
// keeps the later speaker.
std::map<int, int> SpeakersByStep(const SceneSpec& spec) {
    std::map<int, int> steps;
    for (const SpeakerRun& run : spec.speakers) {
        for (std::size_t i = 0; i < run.speakers.size(); ++i) steps[run.first + 10 * static_cast<int>(i)] = run.speakers[i];
    }
    return steps;
}

void TopFloorsTest::SetUp() {
    StoryTest::SetUp();
    Fresh();
}

void TopFloorsTest::Fresh(int floor) {
    NewGame();
    for (int n = 0; n < ITEM_ID_COUNT; ++n) {
        CEquipList::ownedCount[n] = 0;
        CEquipList::everObtained[n] = 0;
    }
    CParty& party = *game->party;
    // Members count from 1 and slots from 0: slot 2 holds member 3, at level 62.
    for (int slot = 0; slot < 4; ++slot) {
        party.joined[slot + 1] = 1;
        party.formation[slot] = slot + 1;
        party.entryFormation[slot] = slot + 1;
        party.characters[slot + 1]->level = 60 + slot;
    }
    party.hardMode = 0;
    game->dungeon->Floor = floor;
    game->dungeon->PosX = -1;  // off the map: the backdrop is the dimmed screen
}

// The step is tested before a frame is played, so true leaves the event in `step` with no further
// frame run.
bool TopFloorsTest::PlayUntil(int step, int limit) {
    for (int f = 0; f < limit; ++f) {
        CEvent* e = game->eventList->currentEvent;
        if (e == nullptr) return false;
        if (e->step == step) return true;
        if (game->system->scene == SCENE_BATTLE) {
            game->battle->Reset();
            game->system->scene = SCENE_EVENT;
            continue;
        }
        if (EventFrame(f % 2 ? 0 : PAD_BUTTON1) != EventResult::EVENT_CONTINUE) return false;
    }
    return false;
}

std::map<int, int> TopFloorsTest::StepLengths(int number, int extra) {
    std::map<int, int> lengths;
    Start(number, 0, 0, extra);
    for (int f = 0; f < 60000; ++f) {
        CEvent* e = game->eventList->currentEvent;
        if (e == nullptr) break;
        // This pass adds to no step, yet f moves on, so the alternation of pressed and released
        // frames shifts by one.
        if (game->system->scene == SCENE_BATTLE) {
            game->battle->Reset();
            game->system->scene = SCENE_EVENT;
            continue;
        }
        // Read before the frame, so a frame that moves the event on counts for the step it began
        // in.
        const int step = e->step;
        const EventResult r = EventFrame(f % 2 ? 0 : PAD_BUTTON1);
        ++lengths[step];
        if (r != EventResult::EVENT_CONTINUE) break;
    }
    return lengths;
}

void TopFloorsTest::ExpectBoxLines(const ScriptRun& run, int number) {
    static const std::vector<std::string> retired = RetiredNames();
    // The reset notice of floor 30 names its floor in plain digits, as it stands.
    static const std::string kPlainDigits = "30階層の色付き封鎖スイッチの操作状況がリセットされた。";
    for (const ShownLine& line : run.lines) {
        EXPECT_TRUE(line.text == kPlainDigits || IsFullWidthDialogue(line.text)) << number << " step " << line.step;
        for (const std::string& old : retired) {
            EXPECT_EQ(line.text.find(old), std::string::npos) << number << " step " << line.step;
        }
        int lines = 1, bytes = 0;
        // Each pass takes one two-byte character. Skipping the second byte keeps one that equals
        // '@' from counting as a line break.
        for (std::size_t i = 0; i < line.text.size(); ++i) {
            if (line.text[i] == '@') {
                ++lines;
                bytes = 0;
                continue;
            }
            bytes += 2;
            ++i;
            EXPECT_LE(bytes, 60) << number << " step " << line.step;
        }
        EXPECT_LE(lines, 3) << number << " step " << line.step;
        EXPECT_LT(line.text.size(), 1000u) << number << " step " << line.step;
    }
}
