// The headless game of the story tests, set up for the basement floors: a
// party of four on a basement floor with nothing owned, the speaker table
// of the basement events, and the checks every played script shares.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/story_env.h"

struct SpeakerRow {
    int speaker = 0;
    std::vector<std::pair<int, int>> portraits;  // slot, portrait id set by the step
};
// event -> step -> the speaker of its line and the portraits the step sets.
using SpeakerTable = std::map<int, std::map<int, SpeakerRow>>;
const SpeakerTable& BasementSpeakers();

struct Spawn {
    int slot, enemyId, variant;
    bool operator==(const Spawn&) const = default;
};

class BasementTest : public StoryTest {
protected:
    void SetUp() override;
    void TearDown() override;
    // Every enemy the battles spawned since the test began.
    static std::vector<Spawn> spawns;

public:
    static void Record(const Spawn& s) { spawns.push_back(s); }

protected:
    // A new game with roster 1-4 in the front row at levels 300-303 on the
    // given floor, off the map, with no item owned.
    void Fresh(int floor);
    // Frames of the running event (decide on every other frame, a battle won
    // at once) until it enters the step; false when it never does.
    bool PlayUntil(int step, int limit = 20000);
    // Every line of a run against the speaker table, two-byte text with at
    // most three lines of thirty characters (the Part's own texts excepted),
    // and every row of the table seen by the runs so far.
    void ExpectLines(int number, const ScriptRun& run);
    void ExpectEveryRowSeen() const;

private:
    std::map<int, std::map<int, bool>> seen_;
};
