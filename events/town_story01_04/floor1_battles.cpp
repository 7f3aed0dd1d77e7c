// The help after the first battle (130), the floor-1 boss with the stolen
// umbrella (120) and its later re-fight (134).
#include <cstdio>

#include "battle/battle.h"
#include "events/event_list.h"
#include "events/town_story01_04/story_script.h"
#include "party/party.h"
#include "platform/platform.h"
#include "tables/equip_list.h"

namespace {

// The portraits of this run change after the line is set (see Run).
const ScriptLine kAfterFirstBattle[] = {
    {10, 1, "はぁ、はぁ……。@初めての戦い、なんとか切り抜けました。"},
    {20, 2, "傷だらけね。大丈夫？"},
    {30, 3, "心配いらねえ。@戦いが終われば傷は塞がるもんだ。"},
    {40, 4, "大樹の加護でしょうか。@確かに、痛みが引いていきます。", -1, 0, 41},
    {41, 3, "ただし、ただで治るわけじゃねえ。@気力ってやつを持っていかれる。", -1, 0, 50},
    {50, 1, "気力……ですか？"},
    {60, 2, "詳しく聞かせてもらおうじゃない。", -1, 0, 61},
};

// Steps without a row here are played by CStoryEvent<120>::Run: 30 and 100 slide pictures in, 80
// and 90 are the battle and its aftermath, 160 and 170 the item notice. They return before the
// dialogue is handled, so a row given one of these numbers would not be spoken.
const ScriptLine kUmbrellaBoss[] = {
    {10, 4, "皆さん、止まってください。@あそこに何かいます。", 0, 4},
    {20, 1, "魔物……？　何か持っていますね。", 1, 1},
    {40, 2, "あれ、傘じゃない？@魔物が傘を差してるわ。", 0, 2},
    {50, 1, "もしかして、泣いていた子の傘じゃ……。"},
    {60, 2, "間違いなさそうね。@取り返すわよ！"},
    {70, 1, "はい！　返してもらいます！"},
    {110, 3, "やれやれ、手こずらせやがって。", 1, 3},
    {120, 1, "傘は……あっ、壊れちゃってます。", 0, 1},
    {130, 4, "骨が折れてしまっていますね。", 1, 4},
    {140, 2, "このまま返すのは可哀想ね。", 0, 2},
    {150, 4, "町のよろず屋さんなら、@直していただけるかもしれません。"},
};

// The scene pictures: the item base and the creature (before the battle)
// or the broken umbrella (after it).
struct ScenePicture {
    // Index into imageHandles, in the order of the load list in CStoryEvent<120>::Run: 1 is the
    // item base, 2 the creature, 3 the broken umbrella.
    int picture;
    int y;
};
constexpr ScenePicture kBefore{2, 360};
constexpr ScenePicture kAfter{3, 300};

// The x positions 20 and 580 are where SlideInScene stops; if one side changes alone, the pictures
// jump when the next step begins.
void DrawSceneAtRest(CEvent& e, ScenePicture p) {
    DrawImage(20, -140, e.imageHandles[1], 1);
    DrawImageRotated(580, p.y, 1.0, 0.0, e.imageHandles[p.picture], 1, 0);
}

// Slide-in of the scene pictures; true once it has entered next.
bool SlideInScene(CEvent& e, ScenePicture p, int next) {
    // Frame 1 draws the base at x -19 and the figure at 541, frame 20 at 0 and 560, and from frame
    // 40 they rest at 20 and 580, with the alpha at 240 by then. They hold until frame 80, which
    // still draws them before entering next, so no frame is left empty.
    const int f = e.stepFrame;
    SetBlendMode(BLEND_ALPHA, 6 * f);
    DrawImage(f < 40 ? f - 20 : 20, -140, e.imageHandles[1], 1);
    DrawImageRotated(f < 40 ? 540 + f : 580, p.y, 1.0, 0.0, e.imageHandles[p.picture], 1, 0);
    SetBlendMode(BLEND_NONE, 0);
    if (f < 80) return false;
    GoToStep(e, next);
    return true;
}

}  // namespace

template <>
EventResult CStoryEvent<130>::Run() {
    if (IsFirstFrame(*this)) LoadDungeonScript(*this, {"img1/Event/Alert.png"});
    DrawDungeonFrame(*this, FadingStep(*this, {110}));
    switch (step) {
        case 61:
            // Row 60 leads here, and help pages 70 to 100 follow. The veil grows to 3 x 60 = 180,
            // the value that step 110 starts from when it lifts it.
            DrawBlackBox(3 * stepFrame);
            if (stepFrame >= 60) GoToStep(*this, 70);
            return EventResult::EVENT_CONTINUE;
        case 70:
            HelpPageStep(*this, 0,
                         {"戦闘中に減ったHPは、戦闘終了後に全回復します。", "戦闘中に戦闘不能になったキャラも、",
                          "戦闘が終了すればHPが全回復した状態でパーティに復帰します。"},
                         80);
            return EventResult::EVENT_CONTINUE;
        case 80:
            HelpPageStep(*this, 0,
                         {"ただし、戦闘終了後のHP回復、及び戦闘不能からの復帰には",
                          "キャラの「TP」を大きく消費します。",
                          "戦闘終了時に戦闘不能に陥っているキャラはTPが10減少し、",
                          "戦闘不能に陥っていないキャラも、HP残量に応じてTPが１～５減少します。"},
                         90);
            return EventResult::EVENT_CONTINUE;
        case 90:
            HelpPageStep(*this, 0,
                         {"TPはキャラクターのやる気を表しています。", "TPが０になるとそのキャラクターはやる気をなくし、",
                          "勝手にエルシアに帰還してしまいます。"},
                         100);
            return EventResult::EVENT_CONTINUE;
        case 100:
            HelpPageStep(*this, 0,
                         {"戦闘中に受けるダメージを減らし、キャラのTP消費を抑える事が",
                          "探索を長く続けるコツになります。"},
                         110);
            return EventResult::EVENT_CONTINUE;
        case 110:
            // Unlike the pages, this step breaks instead of returning, because PlayDungeonScene
            // below has to see step 110 to end the event. The flag is finished on frame 1, ahead
            // of that end.
            DrawBlackBox(180 - 9 * stepFrame);
            if (stepFrame == 1) FinishOwnFlag(*this);
            break;
        default: break;
    }
    // The scene runs with no placed slot: it ends with EVENT_DONE, never removing.
    const int closed = PlayDungeonScene(*this, kAfterFirstBattle, {110});
    // Steps 10 to 40 each bring in one speaker: step 20 puts portrait 2 in slot 11. Other steps
    // match no entry and change nothing.
    if (stepFrame == 1) {
        const int changes[][3] = {{10, 10, 1}, {20, 11, 2}, {30, 0, 3}, {40, 1, 4}};
        for (const auto& c : changes) {
            if (c[0] == step) SetPortrait(c[1], c[2]);
        }
    }
    return closed != 0 ? EventResult::EVENT_DONE : EventResult::EVENT_CONTINUE;
}

template <>
EventResult CStoryEvent<120>::Run() {
    if (IsFirstFrame(*this)) {
        LoadDungeonScript(*this, {"img1/Event/Alert.png", "img1/Event/ItemBase1.png",
                                  "img1/Event/EventGraph02.png", "img1/Event/EventGraph00.png"});
    }
    DrawDungeonFrame(*this, FadingStep(*this, {180}));
    char notice[200];
    std::snprintf(notice, sizeof notice, "特殊アイテム「%s」を手に入れた！", ItemName(*this, 818));
    if ((step >= 40 && step <= 80)) DrawSceneAtRest(*this, kBefore);
    // Stops at 170 because step 180 draws the pictures itself while fading them; a copy at full
    // strength here would hide the fade.
    if (step >= 110 && step <= 170) DrawSceneAtRest(*this, kAfter);
    switch (step) {
        case 30: SlideInScene(*this, kBefore, 40); return EventResult::EVENT_CONTINUE;
        case 80: {
            const ScriptedEnemy enemy{13, 9001, 1};
            BattleStep(*this, 210, &enemy, 1, BATTLE_KIND_BOSS, 90);
            return EventResult::EVENT_CONTINUE;
        }
        case 90: {
            const int boss = 9001;
            AfterBattleStep(*this, &boss, 1);
            // The empty box stays on screen until the first line.
            if (stepFrame == 1) SetMessage(" ", 0);
            TimedDialogueStep(*this, 120, 128, "やりました！　傘を取り返しましたよ！", 2, 100, 0, 2);
            return EventResult::EVENT_CONTINUE;
        }
        case 100: SlideInScene(*this, kAfter, 110); return EventResult::EVENT_CONTINUE;
        case 160: NoticeShowStep(*this, notice, 170); return EventResult::EVENT_CONTINUE;
        case 170: NoticeFadeStep(*this, notice, 50, 20, 180); return EventResult::EVENT_CONTINUE;
        case 180:
            // Falls from 228 on frame 1 to 0 on frame 20.
            SetBlendMode(BLEND_ALPHA, 240 - 12 * stepFrame);
            DrawSceneAtRest(*this, kAfter);
            SetBlendMode(BLEND_NONE, 0);
            if (stepFrame == 1) {
                // Set to 1 and not added to, so the count is 1 afterwards whatever it was. Frame 1
                // alone makes the grant, and the step then leaves the switch for PlayDungeonScene,
                // which ends the event. Event 40 gets flag 1, below the 2 that marks an event as
                // finished.
                CEquipList::ownedCount[818] = 1;
                CEquipList::everObtained[818] = 1;
                FinishOwnFlag(*this);
                SetEventFlag(*this, 40, 1);
            }
            break;
        default: break;
    }
    return PlayDungeonScene(*this, kUmbrellaBoss, {180}) != 0 ? EventResult::EVENT_DONE
                                                              : EventResult::EVENT_CONTINUE;
}

template <>
EventResult CStoryEvent<134>::Run() {
    if (IsFirstFrame(*this)) {
        LoadMessageBox(*this);
        LoadBannerPictures(*this);
    }
    DrawDungeonFrame(*this, -1);
    switch (step) {
        case 0: OpeningStep(*this); break;
        case 10: {
            const ScriptedEnemy enemy{13, 9301, 1};
            BattleStep(*this, 210, &enemy, 1, BATTLE_KIND_BOSS, 20);
            break;
        }
        case 20:
            AfterBattleStep(*this, nullptr, 0);
            // AfterBattleStep is given no boss, so the count is written here: a fixed 100 for
            // 9301, whatever it was before. With no list or party this is skipped, and the event
            // still ends.
            if (stepFrame == 1 && eventList != nullptr && eventList->party != nullptr) {
                eventList->party->enemyDefeats[9301] = 100;
            }
            // Ends on frame 100 without waiting for a key.
            if (stepFrame > 99) {
                FinishOwnFlag(*this);
                return EventResult::EVENT_DONE;
            }
            break;
        default: break;
    }
    return EventResult::EVENT_CONTINUE;
}
