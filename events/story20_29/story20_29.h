// The story events of floors 20 to 29: one class per event number, each
// adding nothing to CEvent but its Run. The scripts share the skeleton and
// the helpers of the floor 10-19 set.
#pragma once

#include <cstddef>
#include <map>
#include <utility>
#include <vector>

#include "events/event.h"
#include "events/story10_19/story10_19.h"

namespace story20_29 {

template <int N>
class CSummitEvent : public CEvent {
public:
    CSummitEvent(CEventList* list, int x, int y, int number, int extra) {
        InitEventClass(*this, list, x, y, number, extra);
    }
    EventResult Run() override;
};

// Rows of the line tables beyond those of floors 10-19.
// A line shown on a later frame with its own first decide frame, slot := id
// on frame 1 (no portrait change when slot is -1).
constexpr ScriptLine Late(int step, int speaker, int slot, int id, int show, int decide, const char* text) {
    return {step, speaker, text, slot, id, 0, show, decide, 1};
}
// A line that KEY_DECIDE never ends: its step goes on by itself.
inline constexpr int kNoKey = 1 << 30;

// The notice of a special item on the alert strip in two steps: showStep
// fades in (decide from frame 10), showStep + 10 fades out at 255 - rate f
// and on its frame 10 hands the item over (owned count := 1, ever obtained
// := 1) and enters next. True while one of them runs.
bool SpecialItemSteps(CEvent& e, int showStep, int itemId, int rate, int next);

// The glow of a step: its strength and colour (added over the whole screen).
struct Glow {
    int alpha;
    int r, g, b;
};
// A timed glow step without a line: the glow on this frame after the
// message box, and on its last frame the step it goes on to. True while
// the step runs.
bool FlashStep(CEvent& e, int step, const Glow& glow, int lastFrame, int next);
// Rising, then falling: k f before the turn frame, top - k f from it on.
constexpr int RiseFall(int f, int k, int turn, int top) { return f < turn ? k * f : top - k * f; }

// An element scene: its lines, the element's flash at flashStep (5 f up to
// frame 59, then 600 - 5 f; on by itself at frame 150), the narration of
// flashStep + 10, the notice of its special item in flashStep + 20 and + 30
// and the closing step flashStep + 40, which finishes the own flag.
// Alert.png stands in slot 0 and, when sword is set, the sword's name plate
// in slot 9.
struct ElementScene {
    const ScriptLine* lines;
    std::size_t lineCount;
    int flashStep;
    int r, g, b;
    int itemId;
    bool sword;
};
EventResult ElementScript(CEvent& e, const ElementScene& scene);

// A member's stand-in rows: the lines others say in their place, by step,
// until roster `roster` has joined (and, when `alsoAway` is not 0, while
// that member has not joined either: the rows of two members away at once).
struct StandIn {
    int roster;
    const ScriptLine* lines;
    std::size_t count;
    int alsoAway = 0;
};
template <std::size_t M>
constexpr StandIn StandInFor(int roster, const ScriptLine (&lines)[M]) {
    return {roster, lines, M};
}
template <std::size_t M>
constexpr StandIn StandInForBoth(int roster, int alsoAway, const ScriptLine (&lines)[M]) {
    return {roster, lines, M, alsoAway};
}
// A scene's lines for the members who have joined: each absent member's
// stand-in rows over the scene's own; where two absent members' rows hold
// one step, the later member's is said. At most 32 members; the lines of each set of
// them absent are made once, when first asked for.
class StandInLines {
public:
    template <std::size_t N>
    StandInLines(const ScriptLine (&lines)[N], std::vector<StandIn> standIns)
        : lines_(lines), count_(N), standIns_(std::move(standIns)) {}
    StandInLines(const ScriptLine* lines, std::size_t count, std::vector<StandIn> standIns)
        : lines_(lines), count_(count), standIns_(std::move(standIns)) {}
    const ScriptLine* For(const CEvent& e) const;

private:
    const ScriptLine* lines_;
    std::size_t count_;
    std::vector<StandIn> standIns_;
    mutable std::map<unsigned, std::vector<ScriptLine>> made_;
};

// A line's words said in a later state of the story: in place of the words
// of the line of the same step and speaker (its portraits, timing and next
// step kept).
struct Reword {
    int step;
    int speaker;
    const char* text;
};
// A scene's lines with the rows' words over them, whichever lines (a
// member's stand-ins or the party alone) the scene says in its state: each
// line the rows hold (by step and speaker) takes their words. The lines of
// each table of lines are made once, when first asked for.
class Reworded {
public:
    template <std::size_t N>
    explicit Reworded(const Reword (&rows)[N]) : rows_(rows), count_(N) {}
    const ScriptLine* Over(const ScriptLine* lines, std::size_t count) const;

private:
    const Reword* rows_;
    std::size_t count_;
    mutable std::map<const ScriptLine*, std::vector<ScriptLine>> made_;
};
// The summit's climax (2611) played to its end: the dragon and the sword
// sleep (its closing finishes flag 2620; its own flag stays open).
bool ClimaxPlayed(const CEvent& e);

// Every event number of the set, ascending.
extern const int* const kEventNumbers;
extern const std::size_t kEventNumberCount;

#define STORY2029_EVENT(N) template <> EventResult CSummitEvent<N>::Run();
// Floor 20.
STORY2029_EVENT(2010) STORY2029_EVENT(2011) STORY2029_EVENT(2012) STORY2029_EVENT(2013) STORY2029_EVENT(2020)
STORY2029_EVENT(2021) STORY2029_EVENT(2022) STORY2029_EVENT(2023)
// Floor 21.
STORY2029_EVENT(2110) STORY2029_EVENT(2111) STORY2029_EVENT(2112) STORY2029_EVENT(2113) STORY2029_EVENT(2115)
STORY2029_EVENT(2116) STORY2029_EVENT(2117) STORY2029_EVENT(2123) STORY2029_EVENT(2124)
// Floor 22.
STORY2029_EVENT(2210) STORY2029_EVENT(2212) STORY2029_EVENT(2213) STORY2029_EVENT(2214) STORY2029_EVENT(2215)
STORY2029_EVENT(2216) STORY2029_EVENT(2217) STORY2029_EVENT(2218) STORY2029_EVENT(2219) STORY2029_EVENT(2220)
// Floor 23.
STORY2029_EVENT(2312) STORY2029_EVENT(2313) STORY2029_EVENT(2314) STORY2029_EVENT(2315) STORY2029_EVENT(2316)
// Floor 24.
STORY2029_EVENT(2410) STORY2029_EVENT(2411) STORY2029_EVENT(2412) STORY2029_EVENT(2413) STORY2029_EVENT(2414)
STORY2029_EVENT(2415)
// Floor 25.
STORY2029_EVENT(2510) STORY2029_EVENT(2511) STORY2029_EVENT(2512) STORY2029_EVENT(2513)
// Floors 25 to 29.
STORY2029_EVENT(2514) STORY2029_EVENT(2520) STORY2029_EVENT(2521) STORY2029_EVENT(2522) STORY2029_EVENT(2523)
STORY2029_EVENT(2525) STORY2029_EVENT(2526) STORY2029_EVENT(2527) STORY2029_EVENT(2528) STORY2029_EVENT(2529)
STORY2029_EVENT(2610) STORY2029_EVENT(2611)
STORY2029_EVENT(2710) STORY2029_EVENT(2711) STORY2029_EVENT(2712) STORY2029_EVENT(2713) STORY2029_EVENT(2714)
STORY2029_EVENT(2820) STORY2029_EVENT(2821) STORY2029_EVENT(2822) STORY2029_EVENT(2823) STORY2029_EVENT(2824)
STORY2029_EVENT(2830)
STORY2029_EVENT(2920) STORY2029_EVENT(2921) STORY2029_EVENT(2922) STORY2029_EVENT(2923)
#undef STORY2029_EVENT

}  // namespace story20_29
