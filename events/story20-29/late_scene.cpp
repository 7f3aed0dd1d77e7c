/*
 * Gives late scenes a common frame and step order by handing the work to the shared event helpers;
 * step 0 goes to the opening, the closing step to the closing and other steps to the line table.
 */
#include "events/story20-29/late_scene.h"

#include <vector>

#include "battle/battle.h"

namespace late_scene {

void LoadPictures(CEvent& e, std::initializer_list<Picture> pictures) {
    if (!IsFirstFrame(e)) return;
    LoadMessageBox(e);
    for (const Picture& p : pictures) {
        // An entry with no path or a slot outside the handle range is skipped; the others still
        // load.
        if (p.path != nullptr && p.slot >= 0 && p.slot < EVENT_HANDLE_COUNT) LoadScriptPicture(e, p.slot, p.path);
    }
}

void SceneFrame(CEvent& e, int closingStep, FrameLayer underPortraits, FrameLayer overPortraits) {
    LayeredFrame(e, closingStep, underPortraits, overPortraits);
}

// True only on the closing step, once ClosingStep reports its end.
bool SceneSteps(CEvent& e, const ScriptLine* lines, std::size_t count, int closingStep) {
    if (e.step == 0) {
        OpeningStep(e);
        return false;
    }
    if (e.step == closingStep) return ClosingStep(e, false);
    PlayScriptLine(e, lines, count);
    return false;
}

void AfterBattleFor(CEvent& e, std::initializer_list<int> beaten, int length, int nextStep) {
    BeatenAfterBattleStep(e, beaten);
    WaitStep(e, length, nextStep);
}

bool BossBattle(CEvent& e, int music, std::initializer_list<ScriptedEnemy> enemies, int afterStep) {
    const std::vector<ScriptedEnemy> list(enemies);
    return BattleStep(e, music, list.data(), static_cast<int>(list.size()), BATTLE_KIND_BOSS, afterStep);
}

}  // namespace late_scene
