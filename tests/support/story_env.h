// The whole game built once, headless, for the story scripts: a scene
// loop frame, starting an event as the town or the dungeon does, and a
// player that walks a script to its end, answering its questions.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "app/entry.h"
#include "events/event.h"

struct ShownLine {
    int step;
    int speaker;
    std::string text;
    std::array<int, PORTRAIT_SLOT_COUNT> portraits{};  // each slot's portrait id as the line shows
};

struct PortraitSet {
    int step;
    int slot;
    int id;
    bool operator==(const PortraitSet&) const = default;
};

struct ScriptRun {
    EventResult result = EventResult::EVENT_CONTINUE;
    int frames = 0;
    std::vector<int> steps;        // steps in the order entered
    std::vector<ShownLine> lines;  // every line set, in order
    std::vector<std::vector<int>> battles;  // enemy ids of slots 12-16 per battle
    std::vector<PortraitSet> portraits;     // every portrait set (not cleared), in order
    // Each press of decide that moved the script to another step: the
    // frame (counted from 0, battles left out), the step left at its frame
    // and the step entered.
    struct Press {
        int frame, from, fromFrame, to;
    };
    std::vector<Press> presses;
    // Per step, the first frame of it (as stepFrame counts) that drew a
    // full-screen box at full strength (a blend value of 255 or more),
    // while StoryTest::watchFullBoxes is set.
    std::map<int, int> firstFullBox;
    // The mean brightness (0-255) of each frame the run rasterised.
    std::map<int, double> brightness;
};

class StoryTest : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    void SetUp() override;
    void TearDown() override;

    // A new game in the town square, as the title leaves it.
    void NewGame();
    // The opening and every first visit are done, no square scene is due
    // and nothing is owned.
    void PastTheFirstVisits();
    // The party walks floor 1 with its events placed.
    void OnFloor1();
    // Starts an event as the town or the dungeon does.
    void Start(int number, int x = 0, int y = 0, int extra = 0);
    // One frame of the running event with these pad bits held; the loop's
    // handling of the result follows.
    EventResult EventFrame(int padBits);
    // Plays the current event to its end: decide on every other frame; at a
    // step listed in answers the cursor is first brought to the answer
    // (0 yes/left, 1 no/right). Battles are won at once.
    ScriptRun Play(const std::map<int, int>& answers = {}, int frameLimit = 20000);
    // Starts and plays an event.
    ScriptRun Run(int number, const std::map<int, int>& answers = {}, int x = 0, int y = 0,
                  int extra = 0);

    int& Flag(int n);
    // One town frame in a facility; the number of the event it started (0: none).
    int TownFrame(int facility);
    // A town scene started by the town's own trigger in a facility plays
    // to its end: its flag finished, its line count, the flags it opens,
    // the same facility afterwards and no start on the next frame.
    void ExpectTownScene(int number, int facility, std::size_t lines, const std::vector<int>& opened);
    // Every line of a run is two-byte text (a lone blank is the empty box).
    static void ExpectFullWidth(const ScriptRun& run, int number);
    static GameObjects* game;
public:
    // How the next runs press decide and what they watch (none of it unless
    // a test sets it): in a listed step decide is first pressed on the
    // step's listed frame or the one after, and the frames from the one
    // before the listed frame to the one after it are rasterised and
    // measured; with watchFullBoxes, the full-screen boxes of every frame
    // are looked at.
    std::map<int, int> pressNotBefore;
    bool watchFullBoxes = false;
};

// The names the texts must no longer use (the last column of the world's
// glossary), in Shift-JIS.
std::vector<std::string> RetiredNames();
// Whether a dialogue text holds only two-byte characters and "@" breaks.
bool IsFullWidthDialogue(const std::string& text);
// The speaker and the portrait changes a table expects of a step's line.
struct ExpectedLine {
    int speaker = 0;
    std::vector<std::pair<int, int>> portraits;  // (slot, id) the step sets
};
// event -> step -> its expected line.
using LineTable = std::map<int, std::map<int, ExpectedLine>>;
// Reads the rows of events first-last from a table file under the source
// tree (rows "EVENT STEP:SPEAKER[/SLOT=ID]...", "#" comments).
LineTable ReadLineTable(const std::string& relativePath, int first, int last);
// Every line of a run is two-byte text and "@", at most three box lines of
// at most 30 characters, and uses none of the glossary's retired names.
void ExpectDialogueForm(const ScriptRun& run, const char* name);
// A two-byte text fits the message box: at most three box lines ("@"
// breaks them where a character starts) of at most 30 characters.
void ExpectFitsTheBox(const std::string& text, const std::string& where);
// A text uses none of the glossary's retired names.
void ExpectNoRetiredName(const std::string& text, const std::string& where);

// The steps of a run contain these in this order.
bool VisitsInOrder(const ScriptRun& run, const std::vector<int>& steps);
