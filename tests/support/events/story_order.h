// The story as the player meets it: a scene may say a thing only in the
// states of the game's marks (each event's own flag, each member joined)
// in which the player can have seen what it rests on. A row names a line
// by a part of its text and the marks under which it is said; the check
// plays the scene in every state of those marks, each held and not, and
// the line is shown in exactly the states where all of them hold.
//
// The first meetings are rows of the same kind, one list a person: every
// scene that can be the first in which the player meets them, in the order
// the player can come to them, each with the line that introduces them.
// A scene introduces a person only while every scene before it in the list
// is unplayed and the person has not joined.
#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tests/support/story_env.h"

struct GameObjects;

namespace story_order {

// A mark the game keeps: an event played (its own flag finished, 2 or
// above) or not (0), a roster member joined or not.
struct Mark {
    enum Kind { EVENT, MEMBER } kind;
    int n;
    bool held;
    bool operator<(const Mark& o) const { return kind != o.kind ? kind < o.kind : n < o.n; }
};
inline Mark Done(int event) { return {Mark::EVENT, event, true}; }
inline Mark NotDone(int event) { return {Mark::EVENT, event, false}; }
inline Mark In(int roster) { return {Mark::MEMBER, roster, true}; }
inline Mark Out(int roster) { return {Mark::MEMBER, roster, false}; }

// A line of a scene said only under its marks. `text` is a part of the
// line (Shift-JIS as the sources compile); `why` says what the line
// rests on ("introduces サンナ", "speaks of the cure as past").
struct HeldLine {
    int event;
    const char* text;
    std::vector<Mark> when;
    const char* why;
    std::map<int, int> answers = {};  // the scene's questions, as StoryTest::Play takes them
};

// Plays a scene from the set's own start, with `state` applied to the game
// just before the event starts.
using StateSetter = std::function<void(GameObjects&)>;
using Player = std::function<ScriptRun(int event, const std::map<int, int>& answers, const StateSetter& state)>;

// Writes a mark into the game, held or not.
void Apply(GameObjects& g, const Mark& m);

// In each state of the row's marks the scene ends, and shows a line
// holding the row's text exactly when every mark holds. Returns the number
// of states played.
int ExpectHeldOnlyWhen(const HeldLine& row, const Player& play);

// Every scene that can be the first in which the player meets a person.
struct FirstMeeting {
    const char* person;
    int roster;  // 0: never a member
    std::vector<HeldLine> scenes;
};
// The list is in order: each scene's introduction asks every earlier
// scene of the list unplayed and (for a member) the person not joined,
// and each is said only then.
void ExpectMetOnce(const FirstMeeting& meeting, const Player& play);

// A scene played with everyone joined and again with the members `away`
// not joined, its own marks `flags` set in both: the members who are there
// take only the absent ones' lines, and no one away shows or is named.
struct AwayCase {
    int event;
    std::vector<int> away;
    std::map<int, int> flags = {};  // the scene's own marks, as the floors leave them
};
void ExpectAwayLeaveNoTrace(const AwayCase& c, const Player& play);
// Whether a text names roster member n (レン within ブレンナ is no name:
// the first four's names are passed over).
bool Names(std::string text, int n);

// A story set's fixture: Plays() starts each run from a new game with no
// items, the party off the map, the event's own flag open and the state
// applied, then plays the event to its end (any set's event: a person's
// list of first meetings stands in the set of its last scene).
class StoryOrderTest : public StoryTest {
protected:
    Player Plays();
    // Plays a scene from a new game, with the first four members only or
    // with everyone joined, decide on every other frame and battles won at
    // once: no line is said twice in a row (but at the steps listed), and no
    // speaker's portrait leaves while their line is shown to come back for
    // their next line.
    void ExpectLinesFollowOn(int event, bool everyone, const std::set<int>& sayTwiceAt = {});
};

}  // namespace story_order
