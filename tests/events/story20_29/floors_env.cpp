/*
 * Prepares a new game for the story tests and plays events frame by frame, alternating the button
 * between pressed and released. The helpers share the state in game: the event list holds the
 * running event, and the system's scene tells whether a battle has taken over. StartAt,
 * FrameLeaving and PlayUntil work on that running event, while StepLengths starts its own.
 */
#include "tests/events/story20_29/floors_env.h"

#include <string>

#include "app/system.h"
#include "battle/battle.h"
#include "dungeon/dungeon.h"
#include "events/event_list.h"
#include "events/script_kit.h"
#include "party/party.h"
#include "platform/platform.h"
#include "tables/character.h"
#include "tables/equip_list.h"

std::map<int, int> SpeakersByStep(const SceneSpec& spec) {
    std::map<int, int> steps;
    for (const SpeakerRun& run : spec.speakers) {
        // Speakers in a run are 10 steps apart: a run with first 100 and three speakers fills
        // steps 100, 110 and 120. A later run overwrites an equal step.
        for (std::size_t i = 0; i < run.speakers.size(); ++i) steps[run.first + 10 * static_cast<int>(i)] = run.speakers[i];
    }
    return steps;
}

void TopFloorsTest::SetUp() {
    StoryTest::SetUp();
    Fresh();
}

void TopFloorsTest::Fresh(int floor, int firstLevel) {
    game->battle->Reset();  // no battle left over from an earlier test
    NewGame();
    set_kit::ClearItems();
    set_kit::FrontRowOfFour(*game, firstLevel, true);
    game->party->hardMode = 0;
    // Set after NewGame, so that the new game's own start values cannot replace the requested
    // floor.
    game->dungeon->Floor = floor;
    game->dungeon->PosX = -1;
}

void Floors21To25ScriptTest::StartAt(int number, int step) {
    Start(number);
    EventFrame(0);
    GoToStep(*game->eventList->currentEvent, step);
}

int Floors21To25ScriptTest::FrameLeaving(int pressFrame, int limit) {
    CEvent& e = *game->eventList->currentEvent;
    const int step = e.step;
    for (int f = 1; f <= limit; ++f) {
        // Presses fall on frames of the same parity as pressFrame. For 5 these are 1, 3, 5 and 7,
        // with a release before each later one.
        EventFrame((pressFrame - f) % 2 == 0 ? PAD_BUTTON1 : 0);
        if (e.step != step) return f;
    }
    return 0;
}

bool TopFloorsTest::PlayUntil(int step, int limit) {
    for (int f = 0; f < limit; ++f) {
        CEvent* e = game->eventList->currentEvent;
        if (e == nullptr) return false;
        if (e->step == step) return true;
        if (game->system->scene == SCENE_BATTLE) {
            // Drops the battle unfought and returns to the event. This uses up one round of the
            // limit.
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
        if (game->system->scene == SCENE_BATTLE) {
            game->battle->Reset();
            game->system->scene = SCENE_EVENT;
            continue;
        }
        // Read before the frame runs, because the frame may change the step or end the event.
        const int step = e->step;
        const EventResult r = EventFrame(f % 2 ? 0 : PAD_BUTTON1);
        ++lengths[step];
        if (r != EventResult::EVENT_CONTINUE) break;
    }
    return lengths;
}

void TopFloorsTest::ExpectBoxLines(const ScriptRun& run, int number) {
    // The reset notice of floor 30 names its floor in plain digits, as it stands.
    static const std::string kPlainDigits = "30階層の色付き封鎖スイッチの操作状況がリセットされた。";
    for (const ShownLine& line : run.lines) {
        const std::string where = std::to_string(number) + " step " + std::to_string(line.step);
        EXPECT_TRUE(line.text == kPlainDigits || IsFullWidthDialogue(line.text)) << where;
        ExpectNoRetiredName(line.text, where);
        ExpectFitsTheBox(line.text, where);
        // Applies to the plain-digit notice too, which is excused only from the full-width check.
        EXPECT_LT(line.text.size(), 1000u) << where;
    }
}
