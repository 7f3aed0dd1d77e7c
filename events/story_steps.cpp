/*
 * Building blocks that floor scripts call once per frame to carry an event through its numbered
 * steps. Progress lives in the event alone: step names the current step, stepFrame the frame
 * within it, and GoToStep moves on to another. A scene script runs Preamble first, so that
 * pictures are loaded and the floor drawn before lines, notices or effects land on top of it.
 * Flags and battle counts pick lines and branches, and both read as 0 when the event has no list.
 */
#include "events/story_steps.h"

#include <cstdio>

#include "app/system.h"
#include "battle/battle.h"
#include "dungeon/dungeon.h"
#include "events/dungeon_link.h"
#include "events/event_list.h"
#include "party/party.h"
#include "platform/platform.h"
#include "tables/character.h"

void Preamble(CEvent& e, std::initializer_list<const char*> pictures, std::initializer_list<int> fadeSteps) {
    if (IsFirstFrame(e)) LoadDungeonScript(e, pictures);
    DrawDungeonFrame(e, FadingStep(e, fadeSteps));
}

// Changes match one exact frame and are made in table order before the line is handled, so of two
// for the same slot on one frame the later row wins.
bool PlaySceneLine(CEvent& e, const Scene& scene) {
    for (std::size_t i = 0; i < scene.portraitCount; ++i) {
        const PortraitChange& p = scene.portraits[i];
        if (p.step == e.step && p.frame == e.stepFrame) e.SetPortrait(p.slot, p.id);
    }
    return PlayScriptLine(e, scene.lines, scene.lineCount);
}

int PlayScene(CEvent& e, const Scene& scene, std::initializer_list<int> closingSteps) {
    if (e.step == 0) {
        OpeningStep(e);
        return 0;
    }
    for (int closing : closingSteps) {
        // Returns before PlaySceneLine, so lines or portrait changes listed for a closing step
        // have no effect. The number tells a script with several endings which one was reached.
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
    // Static so that the pointer stays valid after the return, but each call overwrites the text
    // of the one before. Text beyond 199 bytes is cut off.
    static char text[200];
    std::snprintf(text, sizeof text, "特殊アイテム「%s」を手に入れた！", ItemName(e, itemId));
    return text;
}

bool UnfoldingItemStep(CEvent& e, int itemId, int next) {
    const char* line = SpecialItemNotice(e, itemId);
    DrawQuestionLines(e, 0, &line, 1);
    if (e.stepFrame > 9 && e.system != nullptr && e.system->IsPressed(KEY_DECIDE)) {
        GoToStep(e, next);
        return true;
    }
    return false;
}

EventResult ShadowRefightScript(CEvent& e, int bossId) {
    DrawDungeonFrame(e, -1);
    switch (e.step) {
        case 0: OpeningStep(e); break;
        case 10: {
            const ScriptedEnemy enemy{13, bossId, 1};
            BattleStep(e, 210, &enemy, 1, BATTLE_KIND_BOSS, 20);
            break;
        }
        case 20:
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
        AfterBattleStep(e, &bossId, 1);
    } else {
        AfterBattleStep(e, nullptr, 0);
    }
}

int FlagOf(const CEvent& e, int n) { return e.eventList != nullptr ? e.eventList->FlagOf(n) : 0; }

bool BothFinished(const CEvent& e, int a, int b) { return FlagOf(e, a) == 2 && FlagOf(e, b) == 2; }

int BattlesFought(const CEvent& e, int roster) {
    const CParty* party = e.eventList != nullptr ? e.eventList->party : nullptr;
    if (party == nullptr || party->characters[roster] == nullptr) return 0;
    return party->characters[roster]->battlePoints;
}

// ------------------------------------------- lines for who is there
namespace {
bool Holds(const CEvent& e, const SceneMark& m) {
    switch (m.kind) {
        case SceneMark::AWAY: return !Joined(e, m.n);
        case SceneMark::THERE: return Joined(e, m.n);
        case SceneMark::UNPLAYED: return FlagOf(e, m.n) < 2;
        case SceneMark::PLAYED: return FlagOf(e, m.n) >= 2;
        // NONE ends up here and holds, so a table that asks for one mark is not blocked by its two
        // empty places.
        default: return true;
    }
}
}  // namespace

const ScriptLine* LinesOfThoseThere(const CEvent& e, const ScriptLine* lines, std::size_t count,
                                    const StandIns* standIns, std::size_t tableCount, ScriptLine* out) {
    for (std::size_t i = 0; i < count; ++i) {
        out[i] = lines[i];
        for (std::size_t t = 0; t < tableCount; ++t) {
            const StandIns& table = standIns[t];
            bool holds = true;
            for (const SceneMark& m : table.when) holds = holds && Holds(e, m);
            if (!holds) continue;
            const ScriptLine* row = nullptr;
            for (std::size_t k = 0; k < table.count && row == nullptr; ++k) {
                if (table.lines[k].step == lines[i].step) row = &table.lines[k];
            }
            if (row == nullptr) continue;
            out[i] = *row;
            break;
        }
    }
    return out;
}

// ------------------------------------------------ later floors' steps

bool GlimpseStep(CEvent& e, int picture, int next) {
    const int f = e.stepFrame;
    const int handle = picture >= 0 && picture < EVENT_HANDLE_COUNT ? e.imageHandles[picture] : -1;
    // Not clamped here: 8 f passes 255 on frame 32, and 728 - 8 f runs from 248 on frame 60 down
    // to 8 on frame 90.
    SetBlendMode(BLEND_ALPHA, f < 60 ? 8 * f : 728 - 8 * f);
    DrawImageRotated(f + 120 < 180 ? f + 120 : 180, 290, 1.0, 0.0, handle, 1, 0);
    SetBlendMode(BLEND_NONE, 0);
    return WaitStep(e, 90, next);
}

bool ItemStripShowStep(CEvent& e, const char* text, int next) { return NoticeShowStep(e, text, next); }

bool ItemStripHideStep(CEvent& e, const char* text, int next) {
    return NoticeFadeStep(e, text, 50, 20, next);
}

void DrawAddedBox(int alpha, int r, int g, int b) {
    if (alpha <= 0) return;
    // The brightness tints the white box to (r, g, b). Both settings outlast the draw, so they are
    // put back afterwards, or later pictures would be tinted and added too.
    SetDrawBrightness(r, g, b);
    SetBlendMode(BLEND_ADD, alpha);
    DrawBox(0, 0, 800, 600, MakeColour(255, 255, 255), 1);
    SetBlendMode(BLEND_NONE, 0);
    SetDrawBrightness(255, 255, 255);
}
