// The story events of floors 2, 3 and 4: one class per event number, each
// adding nothing to CEvent but its Run, and the few helpers the scripts of
// this set share on top of the script kit.
#pragma once

#include <cstddef>
#include <initializer_list>

#include "events/event.h"
#include "events/script_kit.h"
#include "events/town_f1_4/story_script.h"

namespace story2_4 {

template <int N>
class CFloorEvent : public CEvent {
public:
    CFloorEvent(CEventList* list, int x, int y, int number, int extra) {
        InitEventClass(*this, list, x, y, number, extra);
    }
    EventResult Run() override;
};

// Every event number of the set, ascending.
extern const int* const kEventNumbers;
extern const std::size_t kEventNumberCount;

// A portrait change made on frame 1 of its step, before the step's line.
struct PortraitChange {
    int step;
    int slot;
    int id;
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

// First call: the message box and the listed pictures; then the floor
// frame whose darkening fades out in the listed steps.
void Preamble(CEvent& e, std::initializer_list<const char*> pictures, std::initializer_list<int> fadeSteps);
// The floor frame with pictures of the script's own between its layers:
// underPortraits after the darkening, underMessage after the portraits
// (either may be nullptr).
using FrameLayer = void (*)(CEvent& e);
void LayeredFrame(CEvent& e, int fadeStep, FrameLayer underPortraits, FrameLayer underMessage);

// The portrait changes of the current step on its frame 1, then its line.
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

// The script of a shadow re-fight after its first frame's loads: the
// opening, the boss fight against bossId alone in slot 13, then the re-fight
// offer; EVENT_DONE once the party leaves it.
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

#define STORY24_EVENT(N) template <> EventResult CFloorEvent<N>::Run();
STORY24_EVENT(200) STORY24_EVENT(210) STORY24_EVENT(211) STORY24_EVENT(212) STORY24_EVENT(213)
STORY24_EVENT(214) STORY24_EVENT(215) STORY24_EVENT(216) STORY24_EVENT(217) STORY24_EVENT(218)
STORY24_EVENT(219) STORY24_EVENT(220)
STORY24_EVENT(300) STORY24_EVENT(310) STORY24_EVENT(311) STORY24_EVENT(312) STORY24_EVENT(313)
STORY24_EVENT(314) STORY24_EVENT(315) STORY24_EVENT(316) STORY24_EVENT(317) STORY24_EVENT(318)
STORY24_EVENT(319) STORY24_EVENT(320) STORY24_EVENT(321) STORY24_EVENT(322) STORY24_EVENT(323)
STORY24_EVENT(324) STORY24_EVENT(325) STORY24_EVENT(326) STORY24_EVENT(327)
STORY24_EVENT(400) STORY24_EVENT(410) STORY24_EVENT(411) STORY24_EVENT(412) STORY24_EVENT(413)
STORY24_EVENT(415) STORY24_EVENT(416) STORY24_EVENT(417) STORY24_EVENT(418) STORY24_EVENT(419)
STORY24_EVENT(420) STORY24_EVENT(421) STORY24_EVENT(422) STORY24_EVENT(424) STORY24_EVENT(425)
STORY24_EVENT(426) STORY24_EVENT(427) STORY24_EVENT(428)
#undef STORY24_EVENT

}  // namespace story2_4
