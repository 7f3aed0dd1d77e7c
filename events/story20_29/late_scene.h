// The scene scripts of floors 25 to 30: rows of their line tables, the
// first call's pictures by slot, the layered frame and the steps every
// scene shares (the lead-in, the lines, the closing).
#pragma once

#include <cstddef>
#include <initializer_list>

#include "events/event.h"
#include "events/script_kit.h"
#include "events/town_story01_04/story_script.h"

namespace late_scene {

// Picture slots of the first call.
inline constexpr const char* kAlert = "img1/Event/Alert.png";
inline constexpr const char* kJoin1 = "img1/Event/Join1.png";
inline constexpr const char* kJoin2 = "img1/Event/Join2.png";
// The sword: its large picture (portrait 108, slot 8) and its name plate (speaker 108, slot 9).
inline constexpr const char* kSwordLarge = "img1/Chara/Blade_L.png";
inline constexpr const char* kSwordPlate = "img1/Chara/Blade_S.png";
// Name plates of the spirit (118, slot 19), the dragon (120, slot 21), the
// guardian (122, slot 23) and the sword's second form (128, slot 29).
inline constexpr const char* kSpiritPlate = "img3/Chara/Spirit_S.png";
inline constexpr const char* kDragonPlate = "img3/Chara/Dragon_S.png";
inline constexpr const char* kGuardianPlate = "img4/Chara/Guardian_S.png";
inline constexpr const char* kSwordSecondPlate = "img3/Chara/Blade2_S.png";

struct Picture {
    int slot;
    const char* path;
};

// Rows of the line tables. A line on frame 1, decide from frame 8.
constexpr ScriptLine L(int step, int speaker, const char* text) { return {step, speaker, text}; }
// The same with slot := id on frame 1.
constexpr ScriptLine P(int step, int speaker, int slot, int id, const char* text) {
    return {step, speaker, text, slot, id};
}
// A line on frame show, decide after show + 6; slot := id (when slot is
// 0-11) on frame portraitFrame.
constexpr ScriptLine T(int step, int speaker, int show, const char* text, int slot = -1, int id = 0,
                       int portraitFrame = 1) {
    return {step, speaker, text, slot, id, 0, show, show + 7, slot >= 0 ? portraitFrame : 0};
}
// The first line after a won battle: on frame 120 (with slot := id then),
// decide after frame 127.
constexpr ScriptLine B(int step, int speaker, const char* text, int slot = -1, int id = 0) {
    return {step, speaker, text, slot, id, 0, 120, 128, slot >= 0 ? 120 : 0};
}
// A plain line (frame 1, optional portrait) that goes on to step next.
constexpr ScriptLine J(int step, int speaker, int next, const char* text, int slot = -1, int id = 0) {
    return {step, speaker, text, slot, id, next};
}

// First call (step 0, frame 0): the message box and the listed pictures.
void LoadPictures(CEvent& e, std::initializer_list<Picture> pictures);

// The scene frame: the dungeon, the scene veil (lifting in closingStep),
// the layer under the portraits, the portraits, the layer over them and
// the message box under the floor tint. Either layer may be nullptr.
void SceneFrame(CEvent& e, int closingStep, FrameLayer underPortraits = nullptr,
                FrameLayer overPortraits = nullptr);

// The steps every scene shares: the lead-in of step 0, the closing step
// (portraits out on frame 1; true on its frame 20) and the lines of the
// table. A step that is none of these does nothing.
bool SceneSteps(CEvent& e, const ScriptLine* lines, std::size_t count, int closingStep);
template <std::size_t N>
bool SceneSteps(CEvent& e, const ScriptLine (&lines)[N], int closingStep) {
    return SceneSteps(e, lines, N, closingStep);
}

// After-battle step that ends after `length` frames (1: on its first frame).
void AfterBattleFor(CEvent& e, std::initializer_list<int> beaten, int length, int nextStep);

// Battle of the late floors (BATTLE_KIND_BOSS): true on the frame it starts.
bool BossBattle(CEvent& e, int music, std::initializer_list<ScriptedEnemy> enemies, int afterStep);

}  // namespace late_scene

namespace late_scene {
// The apparition's reveal over `frames` of a step (the picture in entry
// `picture` at (x, y)): four quick white flashes, a glare from frame 90
// that the picture covers from frame 210, and the picture's upper copy,
// over the portraits, fading from frame 390 to 449.
void RevealPictureOverPortraits(const CEvent& e, int picture, int x, int y);
void RevealFlashes(int frame);
}  // namespace late_scene

namespace late_scene {
// A figure that tears out of the air and is fought at once: the lead-in,
// the narration `before` (speaker -1) on frame 1, the battle of step 20
// (BATTLE_KIND_BOSS), the one-frame after-battle step 30 (the counters of
// `beaten` := 100), the narration `after` on frame 120 (decide after 127)
// and the closing step 50. True on the closing's frame 20, when the script
// writes its flags and returns its result. Only the message box is loaded.
struct ApparitionFight {
    const char* before;
    const char* after;
    int music;
    std::initializer_list<ScriptedEnemy> enemies;
    std::initializer_list<int> beaten;
};
bool ApparitionFightScript(CEvent& e, const ApparitionFight& fight);
}  // namespace late_scene
