// The story events of floors 10 to 19: one class per event number, each
// adding nothing to CEvent but its Run, and the few helpers the scripts of
// this set share on top of the script kit.
#pragma once

#include <cstddef>
#include <initializer_list>

#include "events/event.h"
#include "events/script_kit.h"
#include "events/town_story01_04/story_script.h"

namespace story10_19 {

template <int N>
class CTreeEvent : public CEvent {
public:
    CTreeEvent(CEventList* list, int x, int y, int number, int extra) {
        InitEventClass(*this, list, x, y, number, extra);
    }
    EventResult Run() override;
};

// Every event number of the set, ascending.
extern const int* const kEventNumbers;
extern const std::size_t kEventNumberCount;

// Picture paths of the first call, by image slot (nullptr: slot unused).
inline constexpr const char* kAlert = "img1/Event/Alert.png";
inline constexpr const char* kJoin1 = "img1/Event/Join1.png";
inline constexpr const char* kJoin2 = "img1/Event/Join2.png";

// Rows of the line tables (ScriptLine: step, speaker, text, slot, id, next,
// showFrame, decideFrame, portraitFrame).
// A plain line on frame 1.
constexpr ScriptLine Ln(int step, int speaker, const char* text) { return {step, speaker, text}; }
// A line on frame 1 with slot := id on frame 1.
constexpr ScriptLine LnP(int step, int speaker, int slot, int id, const char* text) {
    return {step, speaker, text, slot, id};
}
// The first line after the opening: slot := id on frame 1, the line on 20.
constexpr ScriptLine First(int step, int speaker, int slot, int id, const char* text) {
    return {step, speaker, text, slot, id, 0, 20, 0, 1};
}
// A line on a later frame (decide from show + 8), without a portrait change.
constexpr ScriptLine At(int step, int speaker, int show, const char* text) {
    return {step, speaker, text, -1, 0, 0, show};
}
// A line on a later frame with slot := id on portraitFrame.
constexpr ScriptLine AtP(int step, int speaker, int show, int slot, int id, int portraitFrame, const char* text) {
    return {step, speaker, text, slot, id, 0, show, 0, portraitFrame};
}
// A plain line that goes on to the given step.
constexpr ScriptLine Jump(int step, int speaker, int next, const char* text) {
    return {step, speaker, text, -1, 0, next};
}
// A line on frame 1 with slot := id that goes on to the given step.
constexpr ScriptLine JumpP(int step, int speaker, int slot, int id, int next, const char* text) {
    return {step, speaker, text, slot, id, next};
}

// The frame of a story scene: on the first call the message box and the
// pictures by slot; then the backdrop, the veil (fading out in the listed
// closing steps), the portraits and the message box.
void Frame(CEvent& e, std::initializer_list<const char*> pictures, std::initializer_list<int> closingSteps);

// The line of the current step, when the table holds one: the portrait
// change (on portraitFrame, else with the line), the line on showFrame, and
// KEY_DECIDE from decideFrame (0: frame 8, or showFrame + 8 for a later
// line) enters next (0: step + 10). False when the step has no line.
bool PlayLine(CEvent& e, const ScriptLine* lines, std::size_t count);

// A story scene: the opening step (entering startStep on its frame 20), the
// listed closing steps and the lines. Returns the closing step that ends on
// this frame, else 0.
int PlayScene(CEvent& e, const ScriptLine* lines, std::size_t count, int startStep,
              std::initializer_list<int> closingSteps);
template <std::size_t N>
int PlayScene(CEvent& e, const ScriptLine (&lines)[N], int startStep, std::initializer_list<int> closingSteps) {
    return PlayScene(e, lines, N, startStep, closingSteps);
}

inline EventResult DoneWhen(int closed) {
    return closed != 0 ? EventResult::EVENT_DONE : EventResult::EVENT_CONTINUE;
}

// Battle against one enemy in slot 13 (variant 1, BATTLE_KIND_BOSS unless
// another kind is given); true on the frame it starts.
bool BossBattleStep(CEvent& e, int music, int enemyId, int afterStep, int kind = 1);
// Return-from-battle step: the fade and the clean-up, with the counter of
// bossId set to the party's average level (none when 0).
void ReturnFromBattle(CEvent& e, int bossId);

// Return-from-battle step of a fight whose listed counters are set to a
// fixed 100 (re-fights, the distortion monsters, the summoned bodies).
void ReturnFromFixedBattle(CEvent& e, std::initializer_list<int> enemyIds);

// A re-fight without dialogue: the opening, the battle of step 10 (music
// 210) against the listed enemies, and the after-battle step whose frame
// 100 finishes the own flag and ends the event; their counters read 100.
EventResult RefightScript(CEvent& e, std::initializer_list<ScriptedEnemy> enemies);

// A guardian's story: the lines, the battle of step 80 (music 210) against
// enemyId in slot 13, the return step 90 (its counter := the party's
// average level), the notice of itemId in steps 130 and 140 and the closing
// step 170, which finishes the own flag and hands over the item only while
// none is owned. Alert.png stands in slot 0.
EventResult GuardianScript(CEvent& e, const ScriptLine* lines, std::size_t count, int enemyId, int itemId);
template <std::size_t N>
EventResult GuardianScript(CEvent& e, const ScriptLine (&lines)[N], int enemyId, int itemId) {
    return GuardianScript(e, lines, N, enemyId, itemId);
}

// The item notice of a special item in two steps: showStep fades in (decide
// from frame 10), showStep + 10 fades out and enters next after 20 frames.
// True while one of them runs.
bool SpecialItemNotice(CEvent& e, int showStep, int itemId, int next);
// Hands over a special item: owned count := 1, ever obtained := 1.
void GiveSpecialItem(int itemId);

// The recruit banner of one roster character on showStep and showStep + 10,
// going on to showStep + 20; true while one of them runs.
bool RecruitBanner(CEvent& e, int showStep, int roster);

// The orbs of the second areas of floors 13 and 14: the opening, the glow
// with the narration of step 10, three lines and the closing that finishes
// the orb's own flag.
EventResult OrbOfTheSecondArea(CEvent& e, const ScriptLine* lines, std::size_t count);

// A reset device (no veil): the white flash up, reset(e) on its frame 40,
// the flash down, then the alert strip (Alert.png in slot 0) with text
// fading in (decide from frame 10) and out; EVENT_DONE on the strip's end.
EventResult ResetSwitchScript(CEvent& e, const char* text, void (*reset)(CEvent& e));

// The message of every seal of a switch-and-seal group.
inline constexpr char kSealText[] = "謎の仕掛けにより通路が封鎖されている。@無理やり突破するのは難しそうだ。";

// The pictures of the sword's portrait (slot 8) and name plate (slot 9).
inline constexpr const char* kSwordLarge = "img1/Chara/Blade_L.png";
inline constexpr const char* kSwordSmall = "img1/Chara/Blade_S.png";

// Every portrait out and the message box hidden (the turn of a scene cut).
void ClearScene(CEvent& e);

// Event flag n (0 without a list), battles fought of a roster character
// (Joined is the script kit's), the per-enemy counter, the party's drops and
// roaming victories.
int FlagOf(const CEvent& e, int n);
int BattlesFought(const CEvent& e, int roster);
int EnemyCounter(const CEvent& e, int enemyId);
int DropsObtained(const CEvent& e);
int FoeVictories(const CEvent& e);

#define STORY1019_EVENT(N) template <> EventResult CTreeEvent<N>::Run();
// Floor 10.
STORY1019_EVENT(1000) STORY1019_EVENT(1010) STORY1019_EVENT(1011) STORY1019_EVENT(1012) STORY1019_EVENT(1013)
STORY1019_EVENT(1014) STORY1019_EVENT(1015) STORY1019_EVENT(1016) STORY1019_EVENT(1017) STORY1019_EVENT(1018)
STORY1019_EVENT(1019) STORY1019_EVENT(1020) STORY1019_EVENT(1021)
// Floor 11.
STORY1019_EVENT(1110) STORY1019_EVENT(1111) STORY1019_EVENT(1112) STORY1019_EVENT(1113) STORY1019_EVENT(1114)
STORY1019_EVENT(1115) STORY1019_EVENT(1116) STORY1019_EVENT(1117) STORY1019_EVENT(1118) STORY1019_EVENT(1119)
STORY1019_EVENT(1120) STORY1019_EVENT(1121) STORY1019_EVENT(1122) STORY1019_EVENT(1123) STORY1019_EVENT(1124)
STORY1019_EVENT(1125) STORY1019_EVENT(1126) STORY1019_EVENT(1127) STORY1019_EVENT(1130) STORY1019_EVENT(1140)
STORY1019_EVENT(1141) STORY1019_EVENT(1142) STORY1019_EVENT(1143) STORY1019_EVENT(1144) STORY1019_EVENT(1145)
// Floor 12.
STORY1019_EVENT(1210) STORY1019_EVENT(1211) STORY1019_EVENT(1212) STORY1019_EVENT(1213) STORY1019_EVENT(1214)
STORY1019_EVENT(1216) STORY1019_EVENT(1217)
// Floor 13 and the heat gimmick.
STORY1019_EVENT(1300) STORY1019_EVENT(1310) STORY1019_EVENT(1311) STORY1019_EVENT(1312) STORY1019_EVENT(1313)
STORY1019_EVENT(1314) STORY1019_EVENT(1315) STORY1019_EVENT(1316) STORY1019_EVENT(1317) STORY1019_EVENT(1350)
STORY1019_EVENT(1352)
// Floor 14.
STORY1019_EVENT(1410) STORY1019_EVENT(1411) STORY1019_EVENT(1412) STORY1019_EVENT(1413) STORY1019_EVENT(1415)
STORY1019_EVENT(1416) STORY1019_EVENT(1417) STORY1019_EVENT(1420)
// Floor 15.
STORY1019_EVENT(1510) STORY1019_EVENT(1511) STORY1019_EVENT(1512)
// Floor 16.
STORY1019_EVENT(1600) STORY1019_EVENT(1610) STORY1019_EVENT(1611) STORY1019_EVENT(1612) STORY1019_EVENT(1613)
STORY1019_EVENT(1614) STORY1019_EVENT(1615)
// Floors 17 and 18.
STORY1019_EVENT(1710) STORY1019_EVENT(1810) STORY1019_EVENT(1811) STORY1019_EVENT(1812)
// Floor 19.
STORY1019_EVENT(1900) STORY1019_EVENT(1910) STORY1019_EVENT(1911) STORY1019_EVENT(1912) STORY1019_EVENT(1913)
STORY1019_EVENT(1914) STORY1019_EVENT(1915) STORY1019_EVENT(1916) STORY1019_EVENT(1917) STORY1019_EVENT(1918)
STORY1019_EVENT(1919) STORY1019_EVENT(1920) STORY1019_EVENT(1921) STORY1019_EVENT(1922)
#undef STORY1019_EVENT

}  // namespace story10_19
