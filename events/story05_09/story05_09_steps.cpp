// The step machine of the set's scripts.
#include <cstdio>

#include "app/system.h"
#include "battle/battle.h"
#include "events/event_list.h"
#include "events/story05_09/story05_09.h"

namespace story05_09 {
namespace {

// HOLD entries are passed over because they cover a range of steps and are drawn separately, so a
// hold may share its first step with another special or a scene line. If two other entries match,
// the first in the table wins.
const Special* SpecialAt(const Story& story, int step) {
    for (std::size_t i = 0; i < story.specialCount; ++i) {
        const Special& s = story.specials[i];
        if (s.op != Op::HOLD && s.step == step) return &s;
    }
    return nullptr;
}

bool IsClosing(const Special* s) { return s != nullptr && (s->op == Op::CLOSE || s->op == Op::CLOSE_PLAIN); }

// A next of 0 stands for the usual spacing of ten: a special at step 340 with next 0 leads to 350.
int NextOf(const Special& s) { return s.next != 0 ? s.next : s.step + 10; }

// A formatted text lives in one static buffer, so the returned pointer keeps its content only
// until the next formatted call.
const char* StripText(CEvent& e, const Special& s) {
    if (s.text == nullptr) return SpecialItemNotice(e, s.id);
    static char line[200];
    std::snprintf(line, sizeof line, s.text, ItemName(e, s.id));
    return line;
}

}  // namespace

int FinishedAmong(const CEvent& e, std::initializer_list<int> events) {
    int finished = 0;
    for (int n : events) finished += FlagOf(e, n) == 2 ? 1 : 0;
    return finished;
}

void StoryFrame(CEvent& e, std::initializer_list<const char*> pictures, const Story& story) {
    if (IsFirstFrame(e)) LoadDungeonScript(e, pictures);
    const Special* s = SpecialAt(story, e.step);
    DrawDungeonFrame(e, IsClosing(s) ? e.step : -1);
}

void StoryFrameUnderMessage(CEvent& e, std::initializer_list<const char*> pictures, const Story& story,
                            FrameLayer underMessage) {
    if (IsFirstFrame(e)) LoadDungeonScript(e, pictures);
    const Special* s = SpecialAt(story, e.step);
    LayeredFrame(e, IsClosing(s) ? e.step : -1, nullptr, underMessage);
}

int PlayStory(CEvent& e, const Story& story) {
    for (std::size_t i = 0; i < story.specialCount; ++i) {
        const Special& s = story.specials[i];
        // For a HOLD, next is the last step on which the picture still shows, not a successor.
        if (s.op == Op::HOLD && e.step >= s.step && e.step <= s.next) DrawHeldPicture(e, s.id);
    }
    if (e.step == 0) {
        OpeningStep(e);
        return STORY_RUNNING;
    }
    const Special* s = SpecialAt(story, e.step);
    if (s == nullptr) {
        PlaySceneLine(e, story.scene);
        return STORY_RUNNING;
    }
    switch (s->op) {
        case Op::BATTLE: {
            const ScriptedEnemy enemy{13, s->id, s->variant};
            // BattleStep stands first in the condition so that it runs on every frame of the step,
            // whether or not a bgm is given.
            if (BattleStep(e, s->music, &enemy, 1, s->kind, NextOf(*s)) && s->bgm != 0 && e.system != nullptr &&
                e.system->battle != nullptr) {
                e.system->battle->battleBgm = s->bgm;
            }
            break;
        }
        case Op::AFTER: {
            // The list ends at its first 0 or after three entries: ids of {a, b, 0} give a count
            // of 2.
            int count = 0;
            while (count < 3 && s->ids[count] != 0) ++count;
            AfterBattleStep(e, s->ids, count);
            PlaySceneLine(e, story.scene);
            break;
        }
        case Op::AFTER_QUIET:
            AfterBattleStep(e, nullptr, 0);
            WaitStep(e, 120, NextOf(*s));
            break;
        case Op::REFIGHT:
            if (RefightAfterBattleStep(e, s->id)) {
                FinishOwnFlag(e);
                return STORY_ENDED;
            }
            break;
        case Op::ITEM_SHOW: ItemStripShowStep(e, StripText(e, *s), NextOf(*s)); break;
        case Op::ITEM_HIDE: ItemStripHideStep(e, StripText(e, *s), NextOf(*s)); break;
        case Op::JOIN_SHOW: RecruitShowStep(e, RosterFullName(e, s->id), NextOf(*s)); break;
        case Op::JOIN_HIDE: RecruitHideStep(e, RosterFullName(e, s->id), NextOf(*s)); break;
        case Op::PICTURE: PictureStep(e, s->id, NextOf(*s)); break;
        case Op::GLIMPSE: GlimpseStep(e, s->id, NextOf(*s)); break;
        case Op::CLOSE:
            // Returns the closing step itself, so a caller can tell several endings apart;
            // CLOSE_PLAIN reports just STORY_ENDED.
            if (ClosingStep(e, false)) return e.step;
            break;
        case Op::CLOSE_PLAIN:
            if (ClosingStep(e, false)) return STORY_ENDED;
            break;
        case Op::HOLD: break;
    }
    return STORY_RUNNING;
}

// Acts only on the frame of the change: with from 40, to 50 and instead 200, a script that has
// just gone from 40 to 50 continues at 200. stepBefore therefore has to be read before the step
// machine runs.
void Redirect(CEvent& e, int stepBefore, int from, int to, int instead) {
    if (stepBefore == from && e.step == to && e.stepFrame == 0) GoToStep(e, instead);
}

}  // namespace story05_09
