/*
 * Plays the floor scripts frame by frame: the frame is drawn first, then one step acts on e.step
 * and e.stepFrame and may move on through GoToStep. Preamble and PlayScene carry straight scenes,
 * ShadowRefightScript a whole re-fight. The queries at the end read through the event's list and
 * give 0 or false without one.
 */
#include <cstdio>

#include "app/system.h"
#include "battle/battle.h"
#include "dungeon/dungeon.h"
#include "events/dungeon_link.h"
#include "events/event_list.h"
#include "events/story2_4/story2_4.h"
#include "party/party.h"
#include "tables/character.h"

namespace story2_4 {

void Preamble(CEvent& e, std::initializer_list<const char*> pictures, std::initializer_list<int> fadeSteps) {
    if (IsFirstFrame(e)) LoadDungeonScript(e, pictures);
    DrawDungeonFrame(e, FadingStep(e, fadeSteps));
}

void LayeredFrame(CEvent& e, int fadeStep, FrameLayer underPortraits, FrameLayer underMessage) {
    // Counted up before drawing, so the darkening, both layers and the steps called afterwards
    // agree on the frame number. A second call in the same frame would skip one.
    ++e.stepFrame;
    DrawDungeonBackdrop(e.dungeon);
    DrawBlackBox(DarkeningAlpha(e, fadeStep));
    if (underPortraits != nullptr) underPortraits(e);
    e.DrawPortraits();
    if (underMessage != nullptr) underMessage(e);
    // The message takes its tint from the dungeon, so without a dungeon no message is drawn.
    if (e.messageShown == 1 && e.dungeon != nullptr) {
        e.DrawMessage(e.dungeon->tint[0], e.dungeon->tint[1], e.dungeon->tint[2]);
    }
}

bool PlaySceneLine(CEvent& e, const Scene& scene) {
    // Rows apply in table order, so a later row for the same step and slot wins.
    if (e.stepFrame == 1) {
        for (std::size_t i = 0; i < scene.portraitCount; ++i) {
            const PortraitChange& p = scene.portraits[i];
            if (p.step == e.step) e.SetPortrait(p.slot, p.id);
        }
    }
    return PlayScriptLine(e, scene.lines, scene.lineCount);
}

int PlayScene(CEvent& e, const Scene& scene, std::initializer_list<int> closingSteps) {
    if (e.step == 0) {
        OpeningStep(e);
        return 0;
    }
    for (int closing : closingSteps) {
        // The step number is returned so that a script with several endings can tell which one
        // finished.
        if (closing == e.step) return ClosingStep(e, false) ? closing : 0;
    }
    PlaySceneLine(e, scene);
    return 0;
}

bool BranchAtWaitEnd(CEvent& e, int step) {
    if (e.step != 0 || e.stepFrame < 20) return false;
    GoToStep(e, step);
    return true;
}

const char* SpecialItemNotice(CEvent& e, int itemId) {
    // One buffer serves all calls: the next call overwrites the text, so use it before asking for
    // another. Longer text is cut to 199 bytes.
    static char text[200];
    std::snprintf(text, sizeof text, "特殊アイテム「%s」を手に入れた！", ItemName(e, itemId));
    return text;
}

bool UnfoldingItemStep(CEvent& e, int itemId, int next) {
    const char* line = SpecialItemNotice(e, itemId);
    DrawQuestionLines(e, 0, &line, 1);
    // The notice is drawn before the key test, so it still shows on the frame that leaves the
    // step.
    if (e.stepFrame > 9 && e.system != nullptr && e.system->IsPressed(KEY_DECIDE)) {
        GoToStep(e, next);
        return true;
    }
    return false;
}

EventResult ShadowRefightScript(CEvent& e, int bossId) {
    // -1 matches none of this script's steps.
    DrawDungeonFrame(e, -1);
    switch (e.step) {
        case 0: OpeningStep(e); break;
        case 10: {
            const ScriptedEnemy enemy{13, bossId, 1};
            BattleStep(e, 210, &enemy, 1, BATTLE_KIND_BOSS, 20);
            break;
        }
        case 20:
            // Until this reports true the own flag is not finished here and the script goes on.
            if (RefightAfterBattleStep(e, bossId)) {
                FinishOwnFlag(e);
                return EventResult::EVENT_DONE;
            }
            break;
        default: break;
    }
    return EventResult::EVENT_CONTINUE;
}

void BossAfterBattle(CEvent& e, int bossId) {
    if (bossId != 0) {
        // The parameter itself serves as a one-element array, valid only during this call.
        AfterBattleStep(e, &bossId, 1);
    } else {
        AfterBattleStep(e, nullptr, 0);
    }
}

int FlagOf(const CEvent& e, int n) { return e.eventList != nullptr ? e.eventList->FlagOf(n) : 0; }

bool BothFinished(const CEvent& e, int a, int b) { return FlagOf(e, a) == 2 && FlagOf(e, b) == 2; }

int BattlesFought(const CEvent& e, int roster) {
    const CParty* party = e.eventList != nullptr ? e.eventList->party : nullptr;
    // Only an empty place is tested, so roster must be a valid index into characters.
    if (party == nullptr || party->characters[roster] == nullptr) return 0;
    return party->characters[roster]->battlePoints;
}

}  // namespace story2_4
