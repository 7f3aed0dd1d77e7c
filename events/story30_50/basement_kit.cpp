// What the scripts of the basement floors share on top of the script kit:
// the scene frame and steps, the battle scenes with their item banners, the
// barrier switches and the vine barriers.
#include <cstdio>
#include <iterator>

#include "app/system.h"
#include "battle/battle.h"
#include "events/event_list.h"
#include "events/story30_50/basement.h"
#include "party/party.h"
#include "tables/equip_list.h"

namespace basement {

// Call it on every frame before the steps. The pictures are loaded on the first frame only, so a
// list that changes later has no effect, while closingStep is passed on anew each time.
void SceneFrame(CEvent& e, std::initializer_list<const char*> pictures, int closingStep) {
    if (IsFirstFrame(e)) LoadDungeonScript(e, pictures);
    DrawDungeonFrame(e, closingStep);
}

// True comes only from ClosingStep, so the caller can do its finishing work once the closing is
// over. Step 0 and closingStep are taken before the table is searched, so rows with those numbers
// would not play.
bool PlaySceneSteps(CEvent& e, const ScriptLine* lines, std::size_t count, int closingStep) {
    if (e.step == 0) {
        OpeningStep(e);
        return false;
    }
    if (e.step == closingStep) return ClosingStep(e, false);
    PlayScriptLine(e, lines, count);
    return false;
}

// The battle is tested first, then the banner, the tail and last the plain lines, so an earlier
// branch wins over a row with the same step number. With battleStep 150 the fight runs in 150 and
// its aftermath in 160.
bool PlayBattleSceneSteps(CEvent& e, const BattleScene& s) {
    if (IsFirstFrame(e)) LoadDungeonScript(e, {kAlert, kJoin1, kJoin2});
    LayeredFrame(e, s.closingStep, s.underPortraits, nullptr);
    const int after = s.battleStep + 10;
    if (e.step == s.battleStep) {
        ScriptedEnemy enemies[5];
        const bool strong = s.strongInMode && StrongBossVariant(e) == 2;
        for (int i = 0; i < s.enemyCount && i < 5; ++i) {
            enemies[i] = s.enemies[i];
            if (strong) enemies[i].variant = 2;
        }
        BattleStep(e, s.music, enemies, s.enemyCount, BATTLE_KIND_BOSS, after);
    } else if (e.step == after) {
        BeatenAfterBattleStep(e, {});
        // Done once, on frame 1 of the aftermath. Without a beaten list the enemies just fought
        // get 100 defeats each; with one, only the listed ids do.
        if (e.stepFrame == 1 && e.eventList != nullptr && e.eventList->party != nullptr) {
            CParty& party = *e.eventList->party;
            if (s.beatenCount == 0) {
                for (int i = 0; i < s.enemyCount; ++i) party.enemyDefeats[s.enemies[i].enemyId] = 100;
            }
            for (int i = 0; i < s.beatenCount; ++i) party.enemyDefeats[s.beaten[i]] = 100;
        }
        // With afterLength 0 the aftermath is played as a row of s.lines. Otherwise it is a timed
        // pause: battleStep 150 and afterLength 60 lead from 160 to 170 on frame 60.
        if (s.afterLength == 0) {
            PlayScriptLine(e, s.lines, s.lineCount);
        } else if (e.stepFrame >= s.afterLength) {
            GoToStep(e, after + 10);
        }
    } else if (s.bannerStep != 0 && e.step == s.bannerStep) {
        // A bannerStep of 0 means no banner. One at 200 shows in 200, hides in 210 and hands over
        // to 220.
        ItemBannerShowStep(e, s.bannerItem, s.bannerCount, s.bannerStep + 10);
    } else if (s.bannerStep != 0 && e.step == s.bannerStep + 10) {
        ItemBannerHideStep(e, s.bannerItem, s.bannerCount, s.bannerStep + 20, s.setToOne);
    } else if (s.tail == nullptr || !PlayScriptLine(e, s.tail, s.tailCount)) {
        return PlaySceneSteps(e, s.lines, s.lineCount, s.closingStep);
    }
    return false;
}

EventResult PlayBattleScene(CEvent& e, const BattleScene& s) {
    if (!PlayBattleSceneSteps(e, s)) return EventResult::EVENT_CONTINUE;
    FinishOwnFlag(e);
    return EventResult::EVENT_DONE;
}

EventResult BarrierSwitchScript(CEvent& e, const BarrierSwitch& sw) {
    if (IsFirstFrame(e)) LoadDungeonScript(e, {sw.loadAlert ? kAlert : nullptr});
    DrawDungeonFrameBare(e);
    const int f = e.stepFrame;
    switch (e.step) {
        case 0:
            if (f == 1) {
                const int flag = FlagOf(e, sw.barrier);
                // The two tests differ for a flag of exactly 1: testNonZero sends it to 200, the
                // other test to 10.
                GoToStep(e, (sw.testNonZero ? flag != 0 : flag > 1) ? 200 : 10);
            }
            break;
        case 10:
        case 200:
            DrawWhiteFlashBox(3 * f);
            if (f >= 40) {
                // Written on frame 40, the frame that also leaves the step, so it happens once per
                // use. Steps 10 and 200 move on to 20 and 210.
                SetEventFlag(e, sw.barrier, e.step == 10 ? sw.step10Value : sw.step200Value);
                GoToStep(e, e.step + 10);
            }
            break;
        case 20:
        case 210:
            DrawWhiteFlashBox(255 - 12 * f);
            if (f >= 20) return EventResult::EVENT_DONE;
            break;
        default: break;
    }
    return EventResult::EVENT_CONTINUE;
}

// A keyFlag below 2 shows the refusal of step 200 and ends with EVENT_DONE; from 2 on the vine
// withers and ends with EVENT_DONE_REMOVE. ThicketOpeningScript writes 2 to its flag, which just
// meets this test.
EventResult VineBarrierScript(CEvent& e, int keyFlag) {
    if (IsFirstFrame(e)) LoadMessageBox(e);
    DrawDungeonFrameBare(e);
    const int f = e.stepFrame;
    switch (e.step) {
        case 0:
            if (f > 19) GoToStep(e, FlagOf(e, keyFlag) < 2 ? 200 : 10);
            break;
        case 10:
            if (f == 1) e.SetMessage("道を塞ぐツタに触れた途端、@ツタが萎れ、道が開けていく……。", 0);
            AdvanceOnDecide(e, 7, 20);
            break;
        case 20:
            DrawWhiteFlashBox(6 * f);
            if (f >= 40) return EventResult::EVENT_DONE_REMOVE;
            break;
        case 200:
            if (f == 1) e.SetMessage("謎のツタが道を塞いでいる。このツタは無理やり斬る事は難しそうだ。", 0);
            if (f > 7 && e.system != nullptr && e.system->IsPressed(KEY_DECIDE)) return EventResult::EVENT_DONE;
            break;
        default: break;
    }
    return EventResult::EVENT_CONTINUE;
}

EventResult IceBlockScript(CEvent& e, int charm, const char* closed, const char* melting) {
    // Each branch has its own closing step, so the current step is passed when it is 110 or 210,
    // and otherwise -1.
    SceneFrame(e, {kAlert, kJoin1, kJoin2}, e.step == 110 || e.step == 210 ? e.step : -1);
    switch (e.step) {
        case 0:
            if (e.stepFrame > 19) GoToStep(e, CEquipList::ownedCount[charm] < 1 ? 100 : 200);
            break;
        case 100:
        case 200:
            if (e.stepFrame == 1) {
                char text[MESSAGE_TEXT_SIZE];
                const CEquipList* items = e.system != nullptr ? e.system->equipList : nullptr;
                // A missing name becomes an empty string, because a null pointer must not reach
                // the text formatting.
                const char* name = items != nullptr && items->names[charm] != nullptr ? items->names[charm] : "";
                std::snprintf(text, sizeof text, e.step == 100 ? closed : melting, name);
                e.SetMessage(text, -1);
            }
            AdvanceOnDecide(e, 7, e.step + 10);
            break;
        case 110:
        case 210:
            if (!ClosingStep(e, false)) break;
            // Only the melting branch costs a charm, and only after the closing. Step 0 asked for
            // a count of at least 1, so 1 drops to 0.
            if (e.step == 210) {
                FinishOwnFlag(e);
                CEquipList::ownedCount[charm] -= 1;
            }
            return EventResult::EVENT_DONE;
        default: break;
    }
    return EventResult::EVENT_CONTINUE;
}

namespace {
// The same words at each of the three vines, whichever the party meets
// first.
const ScriptLine kThicketOpening[] = {
    At(10, 2, 11, 2, 20, "太いツタね。@根っこが床の下まで伸びてる。"),
    P(20, 1, 10, 1, "ツタが、@脈を打っているみたいです。"),
    To(30, 2, 50, "生きてるのね。@触れてみて、アリア。"),
    L(50, 2, "……ツタが縮んでいくわ。@繋がった茂みも枯れたはずよ。"),
    P(60, 6, 9, 6, "……道が開けたか。"),
};
const ScriptLine kThicketOpeningBeforeFena[] = {
    P(60, 3, 9, 3, "へっ、@これで道が開けたな。"),
};
}  // namespace

EventResult ThicketOpeningScript(CEvent& e, int thicket) {
    SceneFrame(e, {kAlert}, 70);
    // Filled anew on each frame and sized by the base table, so a replacement can change a row but
    // has no room to add one.
    ScriptLine lines[std::size(kThicketOpening)];
    LinesOfThoseThere(e, kThicketOpening, {WhileAway({6}, kThicketOpeningBeforeFena)}, lines);
    if (!PlaySceneSteps(e, lines, std::size(lines), 70)) return EventResult::EVENT_CONTINUE;
    FinishOwnFlag(e);
    SetEventFlag(e, thicket, 2);
    return EventResult::EVENT_DONE;
}

// No flag is read first, so every use writes the same two values, both on frame 40.
EventResult OneWaySwitchScript(CEvent& e, int flagA, int valueA, int flagB, int valueB) {
    if (IsFirstFrame(e)) LoadDungeonScript(e, {kAlert});
    DrawDungeonFrameBare(e);
    const int f = e.stepFrame;
    switch (e.step) {
        case 0:
            if (f == 1) GoToStep(e, 10);
            break;
        case 10:
            DrawWhiteFlashBox(3 * f);
            if (f >= 40) {
                SetEventFlag(e, flagA, valueA);
                SetEventFlag(e, flagB, valueB);
                GoToStep(e, 20);
            }
            break;
        case 20:
            DrawWhiteFlashBox(255 - 12 * f);
            if (f >= 20) return EventResult::EVENT_DONE;
            break;
        default: break;
    }
    return EventResult::EVENT_CONTINUE;
}

void RewardFlashStep(CEvent& e, int nextStep) {
    // The flash peaks at 15 * 14 = 210; from frame 15 on nothing is drawn here while WaitStep runs
    // to 40.
    if (e.stepFrame < 15) DrawWhiteFlashBox(15 * e.stepFrame);
    WaitStep(e, 40, nextStep);
}


}  // namespace basement
