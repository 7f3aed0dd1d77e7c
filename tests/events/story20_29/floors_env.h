// The one environment of the tests of floors 20-30: the headless story game
// with a fresh party of four, and the expected lines of each script of
// floors 25-30 as its scene tables give them (speakers per step, portrait
// changes).
#pragma once

#include <map>
#include <vector>

#include "tests/support/events/set_kit.h"
#include "tests/support/story_env.h"

// A run of like dialogue steps: steps first, first + 10, ... with these
// speakers in order.
struct SpeakerRun {
    int first;
    std::vector<int> speakers;
};
// A portrait change a step makes: slot := id.
struct SlotChange {
    int step;
    int slot;
    int id;
};
struct SceneSpec {
    int number;
    std::vector<SpeakerRun> speakers;
    std::vector<SlotChange> portraits;
};
// The expected lines of every scene of the set.
const std::vector<SceneSpec>& SceneSpecs();
// Step -> speaker of a scene.
std::map<int, int> SpeakersByStep(const SceneSpec& spec);

class TopFloorsTest : public StoryTest {
protected:
    void SetUp() override;
    // A new game, nothing owned, four members at levels firstLevel and up
    // on floor `floor`, off the map (the backdrop of every frame is the
    // plain dimmed screen).
    void Fresh(int floor = 25, int firstLevel = 60);
    // Frames of the current event with decide on every other frame (battles
    // won at once) until it enters `step`; false when it ended first.
    bool PlayUntil(int step, int limit = 40000);
    // Frames spent in each step of a whole run, decide on every other frame.
    std::map<int, int> StepLengths(int number, int extra = 0);
    // Every line: two-byte text and "@", at most three lines of at most 30
    // characters, none of the retired names.
    static void ExpectBoxLines(const ScriptRun& run, int number);
};

class Floors21To25SetTest : public StoryTest {
protected:
    CEventList& List() { return *game->eventList; }
};

// The scripts of floors 21-25 on floor 21 with a party at levels 200-203.
class Floors21To25ScriptTest : public TopFloorsTest {
protected:
    void SetUp() override {
        StoryTest::SetUp();
        Fresh();
    }
    void Fresh() {
        TopFloorsTest::Fresh(21, 200);
        game->party->totalExp = 4321;
    }
    // Starts an event and, after its first frame's loads, enters the step.
    void StartAt(int number, int step);
    // Frames of the current step with KEY_DECIDE pressed anew on every
    // other frame (so a press falls on `pressFrame`): the step frame on
    // which the step was left (0: not within the limit).
    int FrameLeaving(int pressFrame, int limit);
};
