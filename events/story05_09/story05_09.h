// The story events of floors 5 to 9: one class per event number
// (CEventNNN, adding nothing to CEvent but its Run), each script told as a
// table of lines, portrait changes and the steps that are not lines
// (battles, banners, pictures, closings), played by one step machine.
#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <utility>

#include "events/event.h"
#include "events/script_kit.h"
#include "events/story_steps.h"
#include "events/town_story01_04/story_script.h"

namespace story05_09 {

// Every event number of the set, ascending.
extern const int* const kEventNumbers;
extern const std::size_t kEventNumberCount;

// A step that is not a line.
enum class Op {
    BATTLE,      // battle set-up: enemy `id` in slot 13 (variant), music, kind; then `next`
    AFTER,       // after-battle step: counters of ids[0..2] (0: none); its line at frame 120
    AFTER_QUIET, // after-battle step without a line: on frame 120 it moves on
    REFIGHT,     // re-fight after-battle step: counter of `id` := 100; on frame 100 the script ends
    ITEM_SHOW,   // item strip shown: the notice of item `id` (text: a format of the item's name)
    ITEM_HIDE,   // item strip hidden over 20 frames
    JOIN_SHOW,   // join banner of roster character `id`, decide from frame 120
    JOIN_HIDE,   // join banner leaves over 80 frames
    PICTURE,     // event picture `id` comes in from the left over 80 frames
    HOLD,        // picture `id` drawn at rest in the steps from `step` to `next`
    GLIMPSE,     // the passing figure of picture `id`, 90 frames
    CLOSE,       // closing step: the script's effects at frame 20
    CLOSE_PLAIN, // closing step without flags
};

struct Special {
    int step;
    Op op;
    int id = 0;
    int next = 0;         // 0: step + 10 (HOLD: the last step that keeps the picture)
    int music = 0;        // BATTLE
    int bgm = 0;          // BATTLE: the music a rematch replays (0: the music)
    int kind = 1;         // BATTLE_KIND_BOSS
    int variant = 1;
    int ids[3] = {0, 0, 0};  // AFTER
    const char* text = nullptr;
};

constexpr Special Battle(int step, int enemy, int music, int bgm = 0, int variant = 1) {
    Special s{step, Op::BATTLE, enemy};
    s.music = music;
    s.bgm = bgm;
    s.variant = variant;
    return s;
}
constexpr Special After(int step, int id1, int id2 = 0, int id3 = 0) {
    Special s{step, Op::AFTER};
    s.ids[0] = id1;
    s.ids[1] = id2;
    s.ids[2] = id3;
    return s;
}
constexpr Special AfterQuiet(int step) { return {step, Op::AFTER_QUIET}; }
constexpr Special Refight(int step, int boss) { return {step, Op::REFIGHT, boss}; }
// The show and hide steps of an item strip (show at `step`, hide at
// step + 10 unless next says otherwise).
constexpr Special ItemShow(int step, int item, int next = 0, const char* text = nullptr) {
    Special s{step, Op::ITEM_SHOW, item, next};
    s.text = text;
    return s;
}
constexpr Special ItemHide(int step, int item, int next = 0, const char* text = nullptr) {
    Special s{step, Op::ITEM_HIDE, item, next};
    s.text = text;
    return s;
}
constexpr Special JoinShow(int step, int roster) { return {step, Op::JOIN_SHOW, roster}; }
constexpr Special JoinHide(int step, int roster) { return {step, Op::JOIN_HIDE, roster}; }
constexpr Special Picture(int step, int picture) { return {step, Op::PICTURE, picture}; }
constexpr Special Hold(int from, int to, int picture) { return {from, Op::HOLD, picture, to}; }
constexpr Special Glimpse(int step, int picture) { return {step, Op::GLIMPSE, picture}; }
constexpr Special Close(int step) { return {step, Op::CLOSE}; }
constexpr Special ClosePlain(int step) { return {step, Op::CLOSE_PLAIN}; }

struct Story {
    Scene scene;
    const Special* specials;
    std::size_t specialCount;
};

template <std::size_t L, std::size_t P, std::size_t S>
constexpr Story MakeStory(const ScriptLine (&lines)[L], const PortraitChange (&portraits)[P],
                          const Special (&specials)[S]) {
    return {MakeScene(lines, portraits), specials, S};
}
template <std::size_t L, std::size_t S>
constexpr Story MakeStory(const ScriptLine (&lines)[L], const Special (&specials)[S]) {
    return {MakeScene(lines), specials, S};
}
template <std::size_t L, std::size_t S>
constexpr Story MakeStory(const std::array<ScriptLine, L>& lines, const Special (&specials)[S]) {
    return {MakeScene(lines), specials, S};
}
template <std::size_t L, std::size_t P, std::size_t S>
constexpr Story MakeStory(const std::array<ScriptLine, L>& lines, const PortraitChange (&portraits)[P],
                          const Special (&specials)[S]) {
    return {MakeScene(lines, portraits), specials, S};
}

// The lines of a scene in each state of a few marks the game keeps (a
// scene played, a member joined): entry `bits` of the table is
// lines(bits), one bit a mark. Built at compile time, so every stand-in
// table it applies is checked as WithLinesOf checks it.
template <std::size_t States, typename Lines>
constexpr auto LinesByState(Lines lines) {
    return [&]<std::size_t... I>(std::index_sequence<I...>) {
        return std::array{lines(static_cast<int>(I))...};
    }(std::make_index_sequence<States>{});
}

// The result of a frame of PlayStory: still running, ended by a closing
// step without flags or by a re-fight, or the number of the closing step
// whose effects the script writes now (its frame 20).
inline constexpr int STORY_RUNNING = 0;
inline constexpr int STORY_ENDED = -1;

// First call: the message box and the pictures; then the floor frame whose
// darkening fades out in the story's closing steps.
void StoryFrame(CEvent& e, std::initializer_list<const char*> pictures, const Story& story);
// The same frame with a layer of the script's own between the portraits
// and the message box.
void StoryFrameUnderMessage(CEvent& e, std::initializer_list<const char*> pictures, const Story& story,
                            FrameLayer underMessage);
// One frame of the story's current step.
int PlayStory(CEvent& e, const Story& story);
// EVENT_DONE on the frame a story ends.
inline EventResult StoryResult(int played) {
    return played != STORY_RUNNING ? EventResult::EVENT_DONE : EventResult::EVENT_CONTINUE;
}
// A step entered from `from` on decide goes on to `instead` in place of
// `to` (branches made on a line's decide).
void Redirect(CEvent& e, int stepBefore, int from, int to, int instead);

// How many of these events the player has finished.
int FinishedAmong(const CEvent& e, std::initializer_list<int> events);
// The five guardians the librarian tells of (town event 50), on floors 5-7:
// they can be beaten in any order, and each counts the ones beaten before.
inline constexpr std::initializer_list<int> kGuardians = {516, 614, 615, 716, 717};
// The four storm-seed spots of floors 7 and 8, found in any order.
inline constexpr std::initializer_list<int> kStormSeeds = {719, 720, 816, 817};

// The storm-seed scene that four spots share (719, 720, 816, 817); each
// finishes its own flag.
EventResult PlayStormSeedSpot(CEvent& e);

// Picture lists of the scripts.
inline constexpr const char* kAlert = "img1/Event/Alert.png";
inline constexpr const char* kJoin1 = "img1/Event/Join1.png";
inline constexpr const char* kJoin2 = "img1/Event/Join2.png";

}  // namespace story05_09

#define STORY59_EVENT(N)                \
    using CEvent##N = CStoryEvent<N>;   \
    template <>                         \
    EventResult CStoryEvent<N>::Run();
STORY59_EVENT(510) STORY59_EVENT(511) STORY59_EVENT(512) STORY59_EVENT(513) STORY59_EVENT(514)
STORY59_EVENT(515) STORY59_EVENT(516) STORY59_EVENT(517) STORY59_EVENT(520) STORY59_EVENT(521)
STORY59_EVENT(610) STORY59_EVENT(611) STORY59_EVENT(612) STORY59_EVENT(613) STORY59_EVENT(614)
STORY59_EVENT(615) STORY59_EVENT(616) STORY59_EVENT(619) STORY59_EVENT(620)
STORY59_EVENT(700) STORY59_EVENT(710) STORY59_EVENT(711) STORY59_EVENT(712) STORY59_EVENT(713)
STORY59_EVENT(714) STORY59_EVENT(715) STORY59_EVENT(716) STORY59_EVENT(717) STORY59_EVENT(718)
STORY59_EVENT(719) STORY59_EVENT(720) STORY59_EVENT(721) STORY59_EVENT(722) STORY59_EVENT(723)
STORY59_EVENT(729) STORY59_EVENT(730)
STORY59_EVENT(810) STORY59_EVENT(811) STORY59_EVENT(812) STORY59_EVENT(813) STORY59_EVENT(814)
STORY59_EVENT(815) STORY59_EVENT(816) STORY59_EVENT(817) STORY59_EVENT(818) STORY59_EVENT(819)
STORY59_EVENT(820) STORY59_EVENT(821) STORY59_EVENT(822) STORY59_EVENT(823) STORY59_EVENT(824)
STORY59_EVENT(825)
STORY59_EVENT(910) STORY59_EVENT(911) STORY59_EVENT(912) STORY59_EVENT(913) STORY59_EVENT(914)
STORY59_EVENT(915) STORY59_EVENT(917) STORY59_EVENT(918) STORY59_EVENT(919) STORY59_EVENT(920)
STORY59_EVENT(921) STORY59_EVENT(922) STORY59_EVENT(923) STORY59_EVENT(924) STORY59_EVENT(925)
STORY59_EVENT(926) STORY59_EVENT(929) STORY59_EVENT(930) STORY59_EVENT(931) STORY59_EVENT(932)
STORY59_EVENT(933)
#undef STORY59_EVENT
