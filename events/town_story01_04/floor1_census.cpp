// Floor 1: a storyteller who joins only a large party (131, 132), the
// help on the challenge level (133) and the great hole (140).
#include "app/system.h"
#include "dungeon/dungeon.h"
#include "events/event_list.h"
#include "events/town_story01_04/story_script.h"
#include "party/party.h"
#include "platform/platform.h"
#include "town/town.h"

namespace {

// Plays four floor 1 scenes as step machines: each Run call draws one frame, then handles the
// current step in its switch or hands it to a script table. A table line without a next step leads
// to its number plus 10, so step numbers tie tables and switches together. Events 131 and 132
// compare PartyCensus with this limit and jump to the refusal at step 500 when it falls short: 11
// joined is refused, 12 is enough. Event 131 also sets flag 132 for the second offer. Event 133
// builds its own picture instead of using the shared dungeon frame.
constexpr int kCensusNeeded = 12;

// Joined characters among numbers 0-49.
int PartyCensus(const CEvent& e) {
    // A missing event list or party counts as nobody, so both offers then take the refusal instead
    // of reading through null.
    const CParty* party = e.eventList ? e.eventList->party : nullptr;
    if (party == nullptr) return 0;
    int count = 0;
    // The comparison binds before += and yields 1 or 0, so a nonzero entry counts once whatever
    // its value. Number 14, the storyteller herself, lies in this range and counts too once she
    // has joined.
    for (int n = 0; n < 50; ++n) count += party->joined[n] != 0;
    return count;
}

// Lines both offers share: the first meeting and the repeated offer show
// them on the same turns, so each reads in either scene.
constexpr const char* kAskAgain = "……どうでしょう、一緒に来てくれませんか？";
constexpr const char* kCountUs = "仲間の数なら、今のわたしたちを見てちょうだい。";
constexpr const char* kStoryteller = "……そうね。わたしが語りたいのは、@大勢の仲間が紡ぐ、賑やかな物語なの。";
constexpr const char* kEnough = "これだけの仲間がいるなら、@きっと面白い物語が紡げるわ。";
constexpr const char* kJoin = "いいわ。わたしも連れて行って。@あなたたちの物語を、一番近くで見ていたいの。";
constexpr const char* kWelcome = "やったぜ。語り部の同行とは心強い。";
constexpr const char* kThanks = "ありがとうございます、ノエルさん！";
constexpr const char* kDecline = "……ごめんなさい。今のあなたたちでは、@物語にはまだ少し登場人物が足りないわ。";
constexpr const char* kNextTime = "もっと仲間を集めてから、また来ましょう。";
// The same turns said to the storyteller already in the party.
constexpr const char* kAskAgainInParty = "……どうでしょう、これからも一緒に来てくれますか？";
constexpr const char* kJoinInParty = "いいわ。これからも一緒に行く。@あなたたちの物語を、一番近くで見ていたいの。";
constexpr const char* kWelcomeInParty = "やったぜ。語り部がいりゃ心強い。";

// Two endings share this table. Turns 10 to 240 lead to the recruit steps 250 to 270 in Run, while
// 500 and 510 lead to the closing step 520. The gap after 240 keeps the refusal out of the normal
// chain, so a GoToStep call is needed to reach it.
constexpr ScriptLine kFirstOffer[] = {
    {10, 2, "あら？　こんな所に誰か座ってるわ。", 11, 2},
    {20, 1, "本を読んでいるみたいですね。", 10, 1},
    {30, 14, "……こんにちは、冒険者さん。", 0, 14},
    {40, 1, "こんにちは。@こんな所で読書ですか？"},
    {50, 14, "ええ。ここは静かで、物語を読むにはいい場所なの。"},
    {60, 14, "わたしはノエル。語り部をしているわ。"},
    {70, 2, "語り部？　昔話を語る人のこと？"},
    {80, 1, "素敵なお仕事ですね。"},
    {90, 14, "いろんな人の物語を集めて、語り継ぐの。@冒険者の物語は、特に好きよ。"},
    {100, 1, "わたしたちの冒険も、物語になるんでしょうか。"},
    {110, 2, "まだ始まったばかりだけどね。"},
    {120, 2, "……ねえ、よかったら一緒に来ない？"},
    {130, 14, "わたしが？"},
    {140, 2, "冒険者の物語が好きなら、@近くで見るのが一番でしょう。"},
    {150, 1, "はい！　ぜひ一緒に来てください！"},
    {160, 1, "いろいろな場所に行けると思いますよ。"},
    {170, 1, "きっと、楽しい旅になります！"},
    {180, 14, kStoryteller},
    {190, 2, kCountUs},
    {200, 1, kAskAgain},
    {210, 14, kEnough},
    {220, 14, kJoin},
    {230, 3, kWelcome, 11, 3},
    {240, 1, kThanks},
    {500, 14, kDecline},
    {510, 2, kNextTime},
};
// With a game that starts with every companion joined, the storyteller
// is one of the party, reading ahead of them.
constexpr ScriptLine kFirstOfferInParty[] = {
    {10, 2, "あら？　ノエルが座ってるわ。", 11, 2},
    {30, 14, "……あら、皆。追いついたのね。", 0, 14},
    {40, 1, "ノエルさん。@こんな所で読書ですか？"},
    {60, 14, "語り部は、静かな場所で物語を読むものよ。"},
    {70, 2, "語り部って、いつも本を読んでるのね。"},
    {120, 2, "……ねえ、そろそろ一緒に行かない？"},
    {130, 14, "もう少し、読んでいたいけど？"},
    {150, 1, "はい！　ぜひ一緒に行きましょう！"},
    {200, 1, kAskAgainInParty},
    {220, 14, kJoinInParty},
    {230, 3, kWelcomeInParty, 11, 3},
};
// Each step of the in-party table also exists in kFirstOffer and takes that turn's place. Turns it
// leaves out, such as 20, 50 or the refusal at 500, keep the text of the first table, so the step
// numbers of both must be kept in line.
constexpr auto kFirstOfferJoined = WithLinesOf(kFirstOffer, kFirstOfferInParty);

// Step 40 is absent because Run speaks it and counts the party there. Turns 50 to 110 lead to the
// banner at 120, and 500 to 510 lead to the closing step 520.
constexpr ScriptLine kRepeatedOffer[] = {
    {10, 2, "ノエル、また来たわよ。", 11, 2},
    {20, 14, "いらっしゃい。仲間は増えた？", 0, 14},
    {30, 1, "はい！　だいぶ賑やかになりました。", 10, 1},
    {50, 14, kStoryteller},
    {60, 2, kCountUs},
    {70, 1, kAskAgain},
    {80, 14, kEnough},
    {90, 14, kJoin},
    {100, 3, kWelcome, 11, 3},
    {110, 1, kThanks},
    {500, 14, kDecline},
    {510, 2, kNextTime},
};
// The storyteller already one of the party.
constexpr ScriptLine kRepeatedOfferInParty[] = {
    {70, 1, kAskAgainInParty},
    {90, 14, kJoinInParty},
    {100, 3, kWelcomeInParty, 11, 3},
};
constexpr auto kRepeatedOfferJoined = WithLinesOf(kRepeatedOffer, kRepeatedOfferInParty);

// Starts at 40 because Run handles steps 0 to 30 itself, and stops at 170 so that the following
// step, 180, is the first help page.
const ScriptLine kChallenge[] = {
    {40, 4, "見てください。@地図の上に、光る印があります。"},
    {50, 2, "強い魔物がいる場所の印ね。"},
    {60, 4, "印の横に、数字が書いてありますね。"},
    {70, 1, "三……？　何の数字でしょう。"},
    {80, 2, "挑戦の目安になる強さかしら。"},
    {90, 4, "ええ。チャレンジレベルと呼ばれるものです。"},
    {100, 2, "その数字より弱いうちに勝つと、@いいことがあるってこと？"},
    {110, 4, "そうです。@特別なご褒美が手に入ると言われています。"},
    {120, 4, "もちろん、無理は禁物ですが。"},
    {130, 4, "苦しいときは、十分に鍛えてから挑みましょう。"},
    {140, 1, "なるほど……。@腕試しにはちょうどいいですね。"},
    {150, 4, "詳しいことは、教会の教えにあります。"},
    {160, 4, "少し、お話ししておきましょうか。"},
    {170, 2, "お願いするわ。"},
};

// Step 10 is spoken by Run with a delay, so the table begins at 20. Its last turn, 130, leads to
// the closing step 140.
const ScriptLine kGreatHole[] = {
    {20, 1, "入口のすぐ近くに、こんな穴が……。"},
    {30, 2, "前はなかったはずよ。@いつの間に開いたのかしら。", 11, 2},
    {40, 1, "底が見えません……。"},
    {50, -1, "地の底から、冷たい風が吹き上げてくる。"},
    {60, -1, "穴の奥は、どこまでも暗闇が続いていた。"},
    {70, 4, "大樹の根の、さらに下へ続いているのでしょうか。", 1, 4},
    {80, 2, "教会の報せにあった、@根の下の階層ね。"},
    {90, 1, "……行ってみたいです。"},
    {100, 1, "この先に、まだ知らない何かがある気がします。"},
    {110, 4, "準備を整えてから参りましょう。"},
    {120, 2, "そうね。何が出るか分からないもの。"},
    {130, 1, "はい。でも、いつか必ず。"},
};

// The highlight over the boss symbol of the map.
void DrawHighlight(CEvent& e) { DrawImageRotated(485, 36, 1.0, 0.0, e.imageHandles[0], 1, 0); }

// The dungeon of floor 1 drawn by the scene itself: no status display and
// no floor title.
void DrawOwnBackdrop(CEvent& e) {
    CDungeon* d = e.dungeon;
    // Without a dungeon there is no tint or picture to read, so the whole backdrop is skipped; Run
    // still draws its fade box and portraits.
    if (d == nullptr) return;
    SetDrawBrightness(d->tint[0], d->tint[1], d->tint[2]);
    DrawImage(0, 0, d->backImages[0], 1);
    SetBlendMode(BLEND_ALPHA, 255);
    // The same picture goes on twice, first blended at full alpha and then added, which brightens
    // it against the background.
    DrawImage(0, 0, d->backImages[1], 1);
    SetBlendMode(BLEND_ADD, 255);
    DrawImage(0, 0, d->backImages[1], 1);
    // Blend mode and brightness stay in force for later draws, so both are put back before the
    // dark box, the grid and the map.
    SetBlendMode(BLEND_NONE, 0);
    SetDrawBrightness(255, 255, 255);
    DrawBlackBox(160);
    SetBlendMode(BLEND_ALPHA, 128);
    DrawImageRotated(400, 300, 1.0, 0.0, d->gridBaseImage, 1, 0);
    SetBlendMode(BLEND_NONE, 0);
    d->DrawMap(0, 0);
    if (e.system != nullptr) d->DrawDungeonEffect(e.system->sceneTimer);
    // The front row's bar takes the dungeon tint as well, and is left out when there is no party
    // to show.
    if (e.eventList != nullptr && e.eventList->party != nullptr) {
        e.eventList->party->DrawFrontRowStatusBar(d->tint[0], d->tint[1], d->tint[2]);
    }
    if (e.system != nullptr && e.system->town != nullptr) {
        e.system->DrawImageShaken(0, 0, e.system->town->upperAccessoryPicture, 1, 1);
    }
    d->DrawFloorName(8, 14);
}

// Gives the strength of the black box for the frame. Step 0 darkens by 10 a frame up to 200, so
// frame 7 gives 70. Steps 20 and 210 lighten by the same amount, reach 0 at frame 20 and keep
// falling below it. Steps 30 to 170 show the map undimmed, and the rest, such as the help pages at
// 180 and 190, stay at 200.
int ChallengeFadeAlpha(const CEvent& e) {
    const int f = e.stepFrame;
    if (e.step == 0) return f < 20 ? 10 * f : 200;
    if (e.step == 20 || e.step == 210) return 200 - 10 * f;
    if (e.step >= 30 && e.step <= 170) return 0;
    return 200;
}

}  // namespace

template <>
EventResult CStoryEvent<131>::Run() {
    if (IsFirstFrame(*this)) {
        LoadMessageBox(*this);
        LoadBannerPictures(*this);
    }
    // Both endings are listed, 270 after joining and 520 after the refusal. The same pair goes to
    // PlayDungeonScene below, so change them together.
    DrawDungeonFrame(*this, FadingStep(*this, {270, 520}));
    // PlayDungeonScene can change step, so the old value is kept to detect the move from 200 to
    // 210 further down.
    const int before = step;
    switch (step) {
        // The banner steps have no line in the table, so they return before PlayDungeonScene is
        // reached.
        case 250: RecruitShowStep(*this, RosterFullName(*this, 14), 260); return EventResult::EVENT_CONTINUE;
        case 260: RecruitHideStep(*this, RosterFullName(*this, 14), 270); return EventResult::EVENT_CONTINUE;
        case 270:
            // The closing step lasts several frames; testing for its first one records the joining
            // once. Flag 132 goes to 2 here but to 1 after a refusal, which leaves the second
            // offer to parties that were turned down. The break then lets PlayDungeonScene carry
            // out the closing.
            if (stepFrame == 1) {
                FinishOwnFlag(*this);
                SetEventFlag(*this, 132, 2);
                RecruitCharacter(*this, 14);
            }
            break;
        default: break;
    }
    const int closed = PlayDungeonScene(*this, 14, kFirstOffer, kFirstOfferJoined, {270, 520});
    // The result is the step that closed the scene, or 0 while it still runs. Step 270 has already
    // set its flags, so just the refusal needs them here.
    if (closed == 520) {
        FinishOwnFlag(*this);
        SetEventFlag(*this, 132, 1);
    }
    if (closed != 0) return EventResult::EVENT_DONE;
    // Her answer is chosen in the frame that leaves her invitation at 200. Step 210 has not been
    // played yet, so a small party goes straight to 500 without seeing the line that accepts it.
    if (before == 200 && step == 210 && PartyCensus(*this) < kCensusNeeded) GoToStep(*this, 500);
    return EventResult::EVENT_CONTINUE;
}

template <>
EventResult CStoryEvent<132>::Run() {
    if (IsFirstFrame(*this)) {
        LoadMessageBox(*this);
        LoadBannerPictures(*this);
    }
    DrawDungeonFrame(*this, FadingStep(*this, {140, 520}));
    switch (step) {
        case 40:
            // When the line is finished, DialogueStep has already moved on to 50; the second
            // GoToStep replaces that with the refusal. The && order matters, since the party is
            // counted after the line and not on each frame before it.
            if (DialogueStep(*this, 1, "今度はどう？　仲間もずいぶん増えたのよ。", 2, 50) &&
                PartyCensus(*this) < kCensusNeeded) {
                GoToStep(*this, 500);
            }
            return EventResult::EVENT_CONTINUE;
        case 120: RecruitShowStep(*this, RosterFullName(*this, 14), 130); return EventResult::EVENT_CONTINUE;
        case 130: RecruitHideStep(*this, RosterFullName(*this, 14), 140); return EventResult::EVENT_CONTINUE;
        case 140:
            // Flags change on this path alone. A refusal closes at 520 and leaves the event's own
            // flag as it was, so the offer can be made again.
            if (stepFrame == 1) {
                FinishOwnFlag(*this);
                RecruitCharacter(*this, 14);
            }
            break;
        default: break;
    }
    return PlayDungeonScene(*this, 14, kRepeatedOffer, kRepeatedOfferJoined, {140, 520}) != 0 ? EventResult::EVENT_DONE
                                                                    : EventResult::EVENT_CONTINUE;
}

template <>
EventResult CStoryEvent<133>::Run() {
    if (IsFirstFrame(*this)) LoadDungeonScript(*this, {"img1/Event/EventGraph06.png", "img1/Event/Alert.png"});
    // This scene does not call DrawDungeonFrame, so it counts its frames itself. Counting comes
    // first, which makes f equal to 1 in a step's first frame.
    ++stepFrame;
    DrawOwnBackdrop(*this);
    DrawBlackBox(ChallengeFadeAlpha(*this));
    DrawPortraits();
    if (messageShown == 1 && dungeon != nullptr) DrawMessage(dungeon->tint[0], dungeon->tint[1], dungeon->tint[2]);
    const int f = stepFrame;
    // The mark is steady from step 40 to 190. Step 30 is left out because it blinks the mark
    // itself, and step 200 fades it.
    if (step >= 30 && step <= 190 && step != 30) DrawHighlight(*this);
    switch (step) {
        case 0: OpeningStep(*this); break;
        case 10:
            if (f == 1) SetPortrait(11, 2);
            // The portraits are cleared once the line is finished, so the map is unobstructed
            // while step 20 lifts the dark box.
            if (TimedDialogueStep(*this, 20, 28, "少し、この階層の地図を見てもらえる？", 2, 20)) {
                SetPortraits(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
            }
            break;
        case 20:
            if (f > 89) GoToStep(*this, 30);
            break;
        case 30:
            // The highlight blinks.
            if (f <= 19 || (f >= 40 && f <= 59) || (f >= 80 && f <= 119)) DrawHighlight(*this);
            if (f >= 120) GoToStep(*this, 40);
            break;
        case 180:
            DelayedHelpPageStep(*this, 1,
                                {"各ボスには「チャレンジレベル」が設定されています。",
                                 "パーティ平均レベルがチャレンジレベル以下の状態でボスに勝利すると、",
                                 "MP上昇アイテム、TP上昇アイテム、スキルポイント上昇アイテムのうち一つを",
                                 "ランダムで入手できます。"},
                                190);
            break;
        case 190:
            HelpPageStep(*this, 1,
                         {"基本的にチャレンジレベルは、推奨レベルよりやや下に設定されています。",
                          "もしパーティのメンバー構成や、ステータスの成長度合いの偏りなどのせいで",
                          "チャレンジレベル以下の平均レベルでボスに勝つのが難しい場合、",
                          "ボーナスアイテムを諦め、レベルを上げてボスを倒すのも一つの手になります。"},
                         200);
            break;
        case 200:
            // The mark and a second dark box fade out together: at frame 10 they stand at 175 and
            // 120, at frame 30 at 15 and 0. The box from ChallengeFadeAlpha stays at 200 until
            // step 210 takes over.
            SetBlendMode(BLEND_ALPHA, 255 - 8 * f);
            DrawHighlight(*this);
            DrawBlackBox(180 - 6 * f);
            if (f > 29) GoToStep(*this, 210);
            break;
        case 210:
            if (ClosingStep(*this, false)) {
                FinishOwnFlag(*this);
                return EventResult::EVENT_DONE;
            }
            break;
        default: PlayScriptLine(*this, kChallenge); break;
    }
    return EventResult::EVENT_CONTINUE;
}

template <>
EventResult CStoryEvent<140>::Run() {
    if (IsFirstFrame(*this)) LoadDungeonScript(*this, {"img1/Event/Alert.png"});
    DrawDungeonFrame(*this, FadingStep(*this, {140}));
    if (step == 10) {
        if (stepFrame == 1) SetPortrait(10, 1);
        // The line waits until frame 20, leaving the portrait set in frame 1 time to appear. The
        // return keeps step 10, which has no table line, away from PlayDungeonScene.
        TimedDialogueStep(*this, 20, 28, "あれ……？　こんな所に、大きな穴が開いています。", 1, 20);
        return EventResult::EVENT_CONTINUE;
    }
    if (PlayDungeonScene(*this, kGreatHole, {140}) != 0) {
        FinishOwnFlag(*this);
        return EventResult::EVENT_DONE;
    }
    return EventResult::EVENT_CONTINUE;
}
