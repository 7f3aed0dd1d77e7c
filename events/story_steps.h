// Steps shared by the floor scripts of every story set, on top of the
// script kit: scenes told as tables of lines and portrait changes, the
// boss fight's after-battle step, the re-fight script and the
// further step kinds of the later floors (the passing figure, the item strip, the additive flashes and the tinted glow).
#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>

#include "events/event.h"
#include "events/script_kit.h"
#include "events/town_story01_04/story_script.h"

// A portrait change made in its step, on its frame (1 unless given).
struct PortraitChange {
    int step;
    int slot;
    int id;
    int frame = 1;
};

// The lines and portrait changes of a script.
struct Scene {
    const ScriptLine* lines;
    std::size_t lineCount;
    const PortraitChange* portraits;
    std::size_t portraitCount;
};

template <std::size_t L, std::size_t P>
constexpr Scene MakeScene(const ScriptLine (&lines)[L], const PortraitChange (&portraits)[P]) {
    return {lines, L, portraits, P};
}
template <std::size_t L>
constexpr Scene MakeScene(const ScriptLine (&lines)[L]) {
    return {lines, L, nullptr, 0};
}
// A scene of lines made at compile time (WithLinesOf).
template <std::size_t L>
constexpr Scene MakeScene(const std::array<ScriptLine, L>& lines) {
    return {lines.data(), L, nullptr, 0};
}
template <std::size_t L, std::size_t P>
constexpr Scene MakeScene(const std::array<ScriptLine, L>& lines, const PortraitChange (&portraits)[P]) {
    return {lines.data(), L, portraits, P};
}

// First call: the message box and the listed pictures; then the floor
// frame whose darkening fades out in the listed steps.
void Preamble(CEvent& e, std::initializer_list<const char*> pictures, std::initializer_list<int> fadeSteps);

// The portrait changes of the current step on their frames, then its line.
// False when the step has no line.
bool PlaySceneLine(CEvent& e, const Scene& scene);
// A whole straight scene after its preamble: the wait step, the lines and
// the closing steps. Returns the closing step that ends on this frame
// (frame 20), else 0.
int PlayScene(CEvent& e, const Scene& scene, std::initializer_list<int> closingSteps);
// The wait step of a branching script: on frame 20 enters `step`.
bool BranchAtWaitEnd(CEvent& e, int step);

// Unfolding item notice of a special item over the message box; decide
// from frame 10 enters next.
bool UnfoldingItemStep(CEvent& e, int itemId, int next);
// Notice text of a special item: "特殊アイテム「name」を手に入れた！".
const char* SpecialItemNotice(CEvent& e, int itemId);

// The script of a boss re-fight after its first frame's loads: the
// opening, the fight against bossId alone in slot 13 (music 210), then the
// re-fight after-battle step; EVENT_DONE with the own flag finished.
EventResult ShadowRefightScript(CEvent& e, int bossId);

// A boss fight's after-battle step (counter of bossId, none when 0) with
// its first line on frame 120 and decide from frame 128.
void BossAfterBattle(CEvent& e, int bossId);

// Ends a script: EVENT_DONE when closed is not 0.
inline EventResult DoneWhen(int closed) {
    return closed != 0 ? EventResult::EVENT_DONE : EventResult::EVENT_CONTINUE;
}
// Flag n of the event's list (0 when none).
int FlagOf(const CEvent& e, int n);
// Whether flags a and b are both finished.
bool BothFinished(const CEvent& e, int a, int b);
// The battles the roster character has fought (0 when it is not there).
int BattlesFought(const CEvent& e, int roster);

// ------------------------------------------- lines for who is there
// A mark a table of lines asks for: a member joined or not yet, an event
// played (its flag finished) or not yet.
struct SceneMark {
    enum Kind { NONE, AWAY, THERE, UNPLAYED, PLAYED } kind;
    int n;
};
constexpr SceneMark Away(int roster) { return {SceneMark::AWAY, roster}; }
constexpr SceneMark There(int roster) { return {SceneMark::THERE, roster}; }
constexpr SceneMark Unplayed(int event) { return {SceneMark::UNPLAYED, event}; }
constexpr SceneMark Played(int event) { return {SceneMark::PLAYED, event}; }

// The lines of some steps said in place of the scene's own while every one
// of up to three marks holds: the lines members who are there say for one
// who has not joined, or the words for a person not met yet (or met
// already).
struct StandIns {
    SceneMark when[3];
    const ScriptLine* lines;
    std::size_t count;
};
template <std::size_t N>
constexpr StandIns WhenAll(std::initializer_list<SceneMark> marks, const ScriptLine (&lines)[N]) {
    StandIns s{{{SceneMark::NONE, 0}, {SceneMark::NONE, 0}, {SceneMark::NONE, 0}}, lines, N};
    int i = 0;
    for (SceneMark m : marks) s.when[i++] = m;
    return s;
}
// The lines members who are there say while the members `away` have not
// joined.
template <std::size_t N>
constexpr StandIns WhileAway(std::initializer_list<int> away, const ScriptLine (&lines)[N]) {
    StandIns s = WhenAll({}, lines);
    int i = 0;
    for (int n : away) s.when[i++] = Away(n);
    return s;
}
// The lines of a scene as the party there hears them: copied into `out`
// (room for `count` rows), each row taken from the first table of `standIns`
// whose marks all hold and which holds its step. Returns out.
const ScriptLine* LinesOfThoseThere(const CEvent& e, const ScriptLine* lines, std::size_t count,
                                    const StandIns* standIns, std::size_t tableCount, ScriptLine* out);
inline const ScriptLine* LinesOfThoseThere(const CEvent& e, const ScriptLine* lines, std::size_t count,
                                           std::initializer_list<StandIns> standIns, ScriptLine* out) {
    return LinesOfThoseThere(e, lines, count, standIns.begin(), standIns.size(), out);
}
template <std::size_t N>
const ScriptLine* LinesOfThoseThere(const CEvent& e, const ScriptLine (&lines)[N],
                                    std::initializer_list<StandIns> standIns, ScriptLine (&out)[N]) {
    return LinesOfThoseThere(e, lines, N, standIns, out);
}

// ------------------------------------------------ later floors' steps
// Glimpse step: the figure of entry `picture` passes by, fading in (8 f)
// as it moves from x 121 to 180 and out from frame 60 (728 - 8 f); on
// frame 90 the step enters next (true then).
bool GlimpseStep(CEvent& e, int picture, int next);
// Item strip, show step: the strip and its line at 50 f; decide from frame
// 10 enters next.
bool ItemStripShowStep(CEvent& e, const char* text, int next);
// Item strip, hide step: 255 - 50 f; on frame 20 enters next without a key.
bool ItemStripHideStep(CEvent& e, const char* text, int next);
// An additive box over the whole screen: white, or tinted by (r, g, b)
// under the draw brightness; alpha 0 or below draws nothing.
void DrawAddedBox(int alpha, int r = 255, int g = 255, int b = 255);
