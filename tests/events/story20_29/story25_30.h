// The story scripts of floors 25 to 30 in the headless game: the fixture
// every test of the area shares and the expected lines of each script as
// its scene tables give them (speakers per step, portrait changes).
#pragma once

#include <map>
#include <vector>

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
    // A new game, nothing owned, four members at levels 60-63 on floor
    // `floor`, off the map.
    void Fresh(int floor = 25);
    // Frames of the current event with decide on every other frame (battles
    // won at once) until it enters `step`; false when it ended first.
    bool PlayUntil(int step, int limit = 40000);
    // Frames spent in each step of a whole run, decide on every other frame.
    std::map<int, int> StepLengths(int number, int extra = 0);
    // Every line: two-byte text and "@", at most three lines of at most 30
    // characters, none of the retired names.
    static void ExpectBoxLines(const ScriptRun& run, int number);
};
