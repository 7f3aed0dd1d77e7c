// The story events of the basement floors 40 to 50: one class per event
// number, each adding nothing to CEvent but its Run, and the few helpers
// these scripts share on top of the script kit.
#pragma once

#include <cstddef>
#include <initializer_list>

#include "events/event.h"
#include "events/script_kit.h"
#include "events/story_steps.h"
#include "events/town_story01_04/story_script.h"

namespace basement {

template <int N>
class CBasementEvent : public CEvent {
public:
    CBasementEvent(CEventList* list, int x, int y, int number, int extra) {
        InitEventClass(*this, list, x, y, number, extra);
    }
    EventResult Run() override;
};

// Every event number of the basement block, ascending.
extern const int* const kEventNumbers;
extern const std::size_t kEventNumberCount;
// The class of a basement event number, or nullptr.
CEvent* CreateBasementEvent(CEventList* list, int x, int y, int number, int extra);

// Picture paths of the first call, by image slot.
inline constexpr const char* kAlert = "img1/Event/Alert.png";
inline constexpr const char* kJoin1 = "img1/Event/Join1.png";
inline constexpr const char* kJoin2 = "img1/Event/Join2.png";

// Line rows (ScriptLine: step, speaker, text, slot, id, next, showFrame,
// decideFrame, portraitFrame).
// A line on frame 1, decide after frame 7.
constexpr ScriptLine L(int step, int speaker, const char* text) { return {step, speaker, text}; }
// A line on frame 1 with slot := id on frame 1.
constexpr ScriptLine P(int step, int speaker, int slot, int id, const char* text) {
    return {step, speaker, text, slot, id};
}
// The frame after which decide advances a line shown on frame show: 7 for
// frame 1, 27 for 20, 47 for 41, 67 for 61 ...
constexpr int DecideAfter(int show) { return show <= 1 ? 7 : show % 10 == 0 ? show + 7 : show + 6; }
// A line on a later frame (slot := id on frame 1 when slot is 0-11).
constexpr ScriptLine At(int step, int speaker, int slot, int id, int show, const char* text) {
    return {step, speaker, text, slot, id, 0, show, DecideAfter(show) + 1, slot >= 0 ? 1 : 0};
}
// A line that goes on to another step than step + 10 (a sub-step).
constexpr ScriptLine To(int step, int speaker, int next, const char* text) {
    return {step, speaker, text, -1, 0, next};
}

// The scene frame: on the first call the message box and the pictures by
// slot; then the backdrop, the scene veil (lifting in closingStep), the
// portraits and the message box.
void SceneFrame(CEvent& e, std::initializer_list<const char*> pictures, int closingStep);
// The lead-in, the closing step and the lines of a scene; true on the frame
// the closing step ends (the script then writes its flags and returns).
bool PlaySceneSteps(CEvent& e, const ScriptLine* lines, std::size_t count, int closingStep);

// A shadow or boss battle of the late floors: the lines, the battle step,
// the after-battle step (counters of the beaten := 100; the next step from
// frame 128), the item banner of item 861 and the closing that finishes the
// own flag.
struct BattleScene {
    const ScriptLine* lines;
    std::size_t lineCount;
    int battleStep;
    int music;
    ScriptedEnemy enemies[5];
    int enemyCount;
    int beaten[8];  // counters set to 100; the battle's enemies when beatenCount is 0
    int beatenCount;
    int bannerStep;  // the item banner's fade-in step (0: none)
    int bannerCount;  // item 861 paid
    int closingStep;
    bool strongInMode;  // the enemies fight with variant 2 while flag 3031 is not 0
    int afterLength = 128;  // the after-battle step ends on this frame (0: its line ends it)
    int bannerItem = 861;
    bool setToOne = false;  // the banner sets the owned count to 1 instead of adding
    const ScriptLine* tail = nullptr;  // lines of the steps this script has of its own
    std::size_t tailCount = 0;
    FrameLayer underPortraits = nullptr;  // the script's veils between the scene veil and the portraits
};
// A scene with an item banner and no battle.
inline constexpr int kNoBattle = -100;
// Runs one frame of such a scene; true on the frame its closing step ends.
bool PlayBattleSceneSteps(CEvent& e, const BattleScene& scene);
// The same, finishing the own flag with EVENT_DONE when the closing ends.
EventResult PlayBattleScene(CEvent& e, const BattleScene& scene);

// The switch of a barrier (map symbol 65): on frame 1 the barrier's flag
// chooses step 200 (test passes) or 10; the white flash up writes the
// barrier's flag on its frame 40; the flash down ends the event.
struct BarrierSwitch {
    int barrier;
    bool testNonZero;  // floor 50: flag != 0; floor 40: flag > 1
    int step10Value;
    int step200Value;
    bool loadAlert = false;  // the alert banner in images[0] (floor 50)
};
EventResult BarrierSwitchScript(CEvent& e, const BarrierSwitch& sw);
// The notice of a standing barrier (map symbols 66).
inline constexpr char kBarrierNotice[] = "謎の仕掛けにより通路が封鎖されている。@無理やり突破するのは難しそうだ。";

// A vine barrier: after the 20-frame pause its key flag (2 or more) lets it
// wither (notice, white veil, EVENT_DONE_REMOVE), else its refusal notice.
EventResult VineBarrierScript(CEvent& e, int keyFlag);

// An ice block of the late floors: after the lead-in, with none of the
// charm owned the closed-way narration (step 100, closing 110, nothing
// changes); with one the melting narration (step 200, its %s the charm's
// name from the item table, as in the closed-way text) and the closing 210
// that finishes the own flag and uses one charm up.
EventResult IceBlockScript(CEvent& e, int charm, const char* closed, const char* melting);

// The opening scene of a thicket (floors 47 and 48): five lines at a thick
// vine; its closing (step 70) finishes the own flag and the thicket's.
EventResult ThicketOpeningScript(CEvent& e, int thicket);

// A one-way switch of two barrier sets: the white flash up writes both
// flags on its frame 40 (no test first), the flash down ends the event.
EventResult OneWaySwitchScript(CEvent& e, int flagA, int valueA, int flagB, int valueB);
// The timed white flash of a reward: white over the message box at 15 f
// below frame 15; on frame 40 enters nextStep.
void RewardFlashStep(CEvent& e, int nextStep);

#define BASEMENT_EVENT(N) template <> EventResult CBasementEvent<N>::Run();
// Floor 40.
BASEMENT_EVENT(4020) BASEMENT_EVENT(4021) BASEMENT_EVENT(4030) BASEMENT_EVENT(4031) BASEMENT_EVENT(4032)
BASEMENT_EVENT(4033) BASEMENT_EVENT(4034) BASEMENT_EVENT(4035) BASEMENT_EVENT(4036) BASEMENT_EVENT(4037)
BASEMENT_EVENT(4038)
// Floor 41.
BASEMENT_EVENT(4112) BASEMENT_EVENT(4113) BASEMENT_EVENT(4114) BASEMENT_EVENT(4116)
// Floor 42.
BASEMENT_EVENT(4215) BASEMENT_EVENT(4216) BASEMENT_EVENT(4217) BASEMENT_EVENT(4218) BASEMENT_EVENT(4219)
BASEMENT_EVENT(4220) BASEMENT_EVENT(4221) BASEMENT_EVENT(4222) BASEMENT_EVENT(4223) BASEMENT_EVENT(4224)
// Floor 43 (the block puzzle also on floor 40).
BASEMENT_EVENT(4312) BASEMENT_EVENT(4313) BASEMENT_EVENT(4314) BASEMENT_EVENT(4315) BASEMENT_EVENT(4316)
BASEMENT_EVENT(4320) BASEMENT_EVENT(4321) BASEMENT_EVENT(4322)
// Floors 44 and 45.
BASEMENT_EVENT(4412) BASEMENT_EVENT(4413) BASEMENT_EVENT(4512) BASEMENT_EVENT(4513) BASEMENT_EVENT(4514)
BASEMENT_EVENT(4515) BASEMENT_EVENT(4516)
// Floor 46.
BASEMENT_EVENT(4613) BASEMENT_EVENT(4614) BASEMENT_EVENT(4615) BASEMENT_EVENT(4616) BASEMENT_EVENT(4617)
// Floor 47.
BASEMENT_EVENT(4714) BASEMENT_EVENT(4715) BASEMENT_EVENT(4716) BASEMENT_EVENT(4717) BASEMENT_EVENT(4718)
BASEMENT_EVENT(4719) BASEMENT_EVENT(4720) BASEMENT_EVENT(4721) BASEMENT_EVENT(4724) BASEMENT_EVENT(4725)
// Floor 48 and its recruit scenes (4816 stands on floor 47).
BASEMENT_EVENT(4813) BASEMENT_EVENT(4814) BASEMENT_EVENT(4815) BASEMENT_EVENT(4816) BASEMENT_EVENT(4817)
BASEMENT_EVENT(4818) BASEMENT_EVENT(4820) BASEMENT_EVENT(4821) BASEMENT_EVENT(4822) BASEMENT_EVENT(4823)
BASEMENT_EVENT(4824)
// Floor 49.
BASEMENT_EVENT(4900) BASEMENT_EVENT(4911) BASEMENT_EVENT(4912) BASEMENT_EVENT(4913) BASEMENT_EVENT(4914)
BASEMENT_EVENT(4915) BASEMENT_EVENT(4916) BASEMENT_EVENT(4917) BASEMENT_EVENT(4918) BASEMENT_EVENT(4919)
BASEMENT_EVENT(4920) BASEMENT_EVENT(4921)
// Floor 50.
BASEMENT_EVENT(5000) BASEMENT_EVENT(5010) BASEMENT_EVENT(5011) BASEMENT_EVENT(5012) BASEMENT_EVENT(5013)
BASEMENT_EVENT(5014) BASEMENT_EVENT(5017) BASEMENT_EVENT(5019) BASEMENT_EVENT(5020) BASEMENT_EVENT(5021)
BASEMENT_EVENT(5022) BASEMENT_EVENT(5023)
#undef BASEMENT_EVENT

}  // namespace basement
