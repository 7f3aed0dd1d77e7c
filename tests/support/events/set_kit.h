// The checks every story event set's tests run, written once: each set calls
// them with its own tables (its numbers, its floors' rows, its branches and
// its speaker table) from its set_test, scripts_test and run_test.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "app/entry.h"
#include "events/event_factory.h"
#include "events/floor_placement.h"
#include "tests/support/story_env.h"

class CEventList;

namespace set_kit {

// ------------------------------------------------------- factory agreement
// A set's table of numbers as a list.
std::vector<int> NumbersOf(const int* numbers, std::size_t count);
// The factory, asked for every number from first to last, serves exactly
// these numbers, each event with its own number.
void ExpectServesExactly(CEventList& list, EventFactory factory, int first, int last,
                         const std::vector<int>& numbers);
// An event's class constants as a set's table gives them; -1 leaves one to
// the class table.
struct ClassRow {
    int number;
    int trigger = -1;
    int symbol = -1;
    int blocksPush = -1;
};
std::vector<ClassRow> ClassRowsOf(const std::vector<int>& numbers);
// Each row's number is an event number served by `factory` (nullptr: by
// whichever set serves its block), and the event the floor set-up places at
// (5, 6) with extra 12 and the one CreateEvent makes agree with the class
// table and with the row.
void ExpectPlacedAgreesWithCreated(CEventList& list, EventFactory factory, const std::vector<ClassRow>& rows);

// ------------------------------------------------------------- placement
// A floor's row count with every flag 0 and with every flag 2 (-1: the list
// is not empty).
struct FloorRowCount {
    int floor;
    int allZero = -1;
    int allTwo = -1;
};
enum class Counted {
    EVERY_PASSING_ROW,   // every row whose guard passes is placed
    ROWS_WITH_A_CLASS,   // rows of numbers no set builds yet place nothing
};
// In both flag states the floor's list has its row count and the floor
// set-up places the rows whose guards pass; `also` then looks at the
// state's rows and the placed events.
void ExpectFloorPlacesItsRows(CEventList& list, const FloorRowCount& floor, Counted counted = Counted::EVERY_PASSING_ROW,
                              const std::function<void(const FloorPlacement*, int)>& also = {});
// A story row: the first row of its number on its floor stands on (x, y)
// with its extra.
struct StoryRow {
    int floor, number, x, y, extra;
};
void ExpectStoryRows(const CEventList& list, int floor, const std::vector<StoryRow>& rows);
// Of each pair of numbers that stand on the floor, the first is placed
// before the second (on a shared cell the later row runs).
void ExpectRowOrder(const CEventList& list, int floor, const std::vector<std::pair<int, int>>& pairs);
// The numbers of a floor's rows, in order.
std::vector<int> NumbersOnFloor(const CEventList& list, int floor);
// A number's every cell on a floor, in any order; extra -1 on every cell
// leaves the extras unchecked.
using Cell = std::tuple<int, int, int>;  // x, y, extra
struct PlacedCells {
    int floor, number;
    std::vector<Cell> cells;
};
// Each number stands on exactly its cells; where markerOf names the number,
// each of its rows has that marker just before it on the same cell.
void ExpectPlacedCells(const CEventList& list, const std::vector<PlacedCells>& numbers,
                       const std::map<int, int>& markerOf = {});

// ------------------------------------------------------------ script runs
// Every item none and never obtained.
void ClearItems();
// Roster members 1-4 joined in the front row at levels firstLevel and up
// (their entry formation too where `entry`).
void FrontRowOfFour(GameObjects& g, int firstLevel, bool entry);
// The flags and the roster as they stood before a run, to check what the
// run changed.
class RunWatch {
public:
    explicit RunWatch(const GameObjects& g);
    // Each listed flag holds its value; with `exactly`, every other flag is
    // as it was.
    void ExpectFlags(const std::vector<std::pair<int, int>>& flags, bool exactly) const;
    // Exactly the listed roster members joined; a newcomer with the party's
    // experience and three skill points.
    void ExpectRecruits(const std::vector<int>& recruits, long long exp) const;

private:
    const GameObjects& game_;
    std::vector<int> flags_;
    std::vector<int> joined_;
};
// The listed items owned so many times and obtained where owned; with
// `everyItem`, every other item none.
void ExpectOwned(const std::vector<std::pair<int, int>>& owned, bool everyItem);
// The speakers and portraits of every line of a set's runs against its
// speaker table, and every row of the table shown by some run.
class SpeakerCheck {
public:
    struct Rules {
        bool everyLineHasARow = true;          // a line of a step with no row fails
        bool unlistedEventsShowNoLine = true;  // an event with no rows shows no line
    };
    SpeakerCheck(LineTable table, Rules rules);
    // The lines of a run of an event whose rows stand under `rowsOf`.
    void Expect(int rowsOf, const ScriptRun& run);
    void ExpectEveryRowShown() const;
    // The lines checked so far.
    int Lines() const { return lines_; }
    const LineTable& Table() const { return table_; }

private:
    LineTable table_;
    Rules rules_;
    std::map<int, std::set<int>> seen_;
    int lines_ = 0;
};

// A scene played with everyone there and again with the members `away`
// not joined: every step a member who is there says with everyone there is
// said by that member again (only its words may differ); the steps of the
// ones away go to members who are there.
void ExpectStandInsTakeOnlyTheAbsentsLines(const ScriptRun& everyone, const ScriptRun& without,
                                           const std::vector<int>& away);

// ------------------------------------------------------- dismiss frames
// A scene played by `play` (which sets the game up, starts the event and
// plays it through on `story`) once to find each step a press enters that
// draws a full-screen box at full strength (a white burst, a black cut,
// a flash), and again with each press into such a step held back to the
// frame of the step it leaves on which the step entered would reach full
// strength; those presses and the frames before them are rasterised (a step
// that moved on by itself on a frame of a press has no press to look at). The
// screen never jumps to white or to black on such a press: that frame is
// drawn by the step the press leaves, at that step's own frame.
void ExpectNoFlashOnDismiss(const std::string& name, StoryTest& story, const std::function<ScriptRun()>& play);

}  // namespace set_kit
