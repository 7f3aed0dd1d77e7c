/*
 * Runs scene scripts one frame per call: pictures load on the first call, the layered frame is
 * drawn, and then the step in e.step acts. SceneSteps serves scripts driven by a line table, while
 * ApparitionFightScript writes out its own fixed chain of steps. The reveal helpers only draw from
 * a frame number and leave the step alone.
 */
#include "events/story20_29/late_scene.h"

#include <vector>

#include "battle/battle.h"
#include "platform/platform.h"

namespace late_scene {

void LoadPictures(CEvent& e, std::initializer_list<Picture> pictures) {
    if (!IsFirstFrame(e)) return;
    LoadMessageBox(e);
    for (const Picture& p : pictures) {
        // An entry with a null path or a slot outside the handle array is skipped; the others
        // still load.
        if (p.path != nullptr && p.slot >= 0 && p.slot < EVENT_HANDLE_COUNT) LoadScriptPicture(e, p.slot, p.path);
    }
}

void SceneFrame(CEvent& e, int closingStep, FrameLayer underPortraits, FrameLayer overPortraits) {
    LayeredFrame(e, closingStep, underPortraits, overPortraits);
}

bool SceneSteps(CEvent& e, const ScriptLine* lines, std::size_t count, int closingStep) {
    if (e.step == 0) {
        OpeningStep(e);
        return false;
    }
    // Tested before the table, so a row carrying the closing step's number would never be said.
    if (e.step == closingStep) return ClosingStep(e, false);
    PlayScriptLine(e, lines, count);
    return false;
}

void AfterBattleFor(CEvent& e, std::initializer_list<int> beaten, int length, int nextStep) {
    BeatenAfterBattleStep(e, beaten);
    WaitStep(e, length, nextStep);
}

bool BossBattle(CEvent& e, int music, std::initializer_list<ScriptedEnemy> enemies, int afterStep) {
    // The copy dies when this function returns, so the pointer holds only for the call.
    const std::vector<ScriptedEnemy> list(enemies);
    return BattleStep(e, music, list.data(), static_cast<int>(list.size()), BATTLE_KIND_BOSS, afterStep);
}

}  // namespace late_scene

namespace late_scene {

void RevealPictureOverPortraits(const CEvent& e, int picture, int x, int y) {
    const int f = e.stepFrame;
    if (f < 210 || f > 449) return;
    SetBlendMode(BLEND_ALPHA, f < 390 ? 255 : 255 - 5 * (f - 390));
    DrawImage(x, y, e.imageHandles[picture], 1);
    SetBlendMode(BLEND_NONE, 0);
}

void RevealFlashes(int f) {
    int a = -1;
    // The subtraction leaves f modulo 15: frame 20 gives 200 - 16 * 5 = 120. Remainders 13 and 14
    // fall below zero and draw nothing, which parts the flashes.
    if (f >= 1 && f <= 59) a = 200 - 16 * (f - 15 * (f / 15));
    if (f >= 90 && f <= 209) a = 3 * (f - 90);
    if (f >= 210 && f <= 329) a = 360 - 3 * (f - 210);
    if (a >= 0) DrawWhiteFlashBox(a);
}

}  // namespace late_scene

namespace late_scene {

bool ApparitionFightScript(CEvent& e, const ApparitionFight& fight) {
    LoadPictures(e, {});
    SceneFrame(e, 50);
    switch (e.step) {
        case 0: OpeningStep(e); break;
        case 10: DialogueStep(e, 1, fight.before, -1, 20); break;
        case 20: BossBattle(e, fight.music, fight.enemies, 30); break;
        case 30:
            BeatenAfterBattleStep(e, fight.beaten);
            // Unconditional, so step 30 runs for a single call.
            GoToStep(e, 40);
            break;
        case 40: TimedDialogueStep(e, 120, 128, fight.after, -1, 50); break;
        case 50: return ClosingStep(e, false);
        default: break;
    }
    return false;
}

}  // namespace late_scene
