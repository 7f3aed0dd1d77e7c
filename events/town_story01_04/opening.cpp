// Event 30: the opening of a new game. Reads the progress bytes of the
// system file, offers every companion to a cleared game, plays the opening
// story over the town with two music fades and the great tree, hands out
// the first skill points and asks once for the hard mode.
#include <cstdio>

#include "app/save_paths.h"
#include "app/system.h"
#include "dungeon/dungeon.h"
#include "events/event_list.h"
#include "events/town_story01_04/story_script.h"
#include "party/party.h"
#include "platform/platform.h"
#include "tables/character.h"

namespace {

// Drives the start of a new game from one step counter, split between StoryLogic below step 1000
// and HardModeLogic from 1000 on. Run advances the frame count, draws background, portraits and
// message, then calls the logic for the current step. StoryLogic handles the prompt, waits and
// fades itself and leaves other steps to the line table. Two script variables carry state across
// steps: the progress read at step 0 and the music volume to restore after a fade. The result is
// an event that ends in the town.
constexpr int kColour[3] = {255, 225, 0};

// Variables of the script.
constexpr int kProgress = 99;     // sum of the two progress bytes
constexpr int kSavedVolume = 100;  // music volume before the first fade

// A row without a next step leads ten steps on, so rows off that grid name their successor: 180
// jumps to 200, and 310, 311, 312 and 320 are chained by hand. Steps 250, 260, 380, 390 and 810
// have no row because StoryLogic plays them between the runs.
const ScriptLine kLines[] = {
    // Run 1: the town at the foot of the tree.
    {10, -1, "遥かな昔、世界の中心に一本の大樹が根を下ろした。@天を衝くその樹の内には、果てのない迷宮が広がるという。"},
    {20, -1, "大樹の麓に栄える町、エルシア。@迷宮に挑む者たちが集う、冒険者の町である。"},
    {30, 2, "ふう……やっと着いたわね、アリア。@ここがエルシアよ。", 11, 2},
    {40, 1, "わあ……！　人がいっぱい。@みんな、あの大樹を目指して来たんですか？", 10, 1},
    {50, 1, "町の向こうに見えるあれが、全部一本の樹なんですよね。@大きすぎて、まるで山みたい。"},
    {60, 2, "そうよ。あれが大樹。@根元の入口から、中の迷宮に入れるらしいわ。"},
    {70, 1, "ブレンナさん、迷宮ってどんな所なんでしょう。"},
    {80, -1, "樹の内側に幾重にも重なる階層。@そこには魔物が棲み、古い遺物が眠っていると伝えられる。"},
    {90, -1, "最も深い場所に辿り着いた者は、@まだ誰もいない。", -1, 0, 0, 1, 30},
    {100, 1, "……わたし、やっぱり確かめたいです。@大樹がわたしを呼んでいる気がするんです。"},
    {110, 2, "巫女の勘ってやつね。@あなたの霊珠が反応してるなら、無視はできないわ。"},
    {120, 1, "はい。この珠、町に近づくほど温かくなるんです。"},
    {130, 2, "わたしとしても、迷宮の魔力は研究しがいがあるしね。@目的は違っても、行き先は同じってわけ。"},
    {140, 2, "でも二人きりで潜るのは無謀よ。@まずは仲間を探さないと。"},
    {150, 4, "でしたら、わたしもお供させていただけませんか。", 0, 4, 0, 1, 30},
    {160, 1, "えっ！？　あの、どちら様ですか？"},
    {170, 4, "失礼いたしました。わたしはダリア。@剣鏡の教会に仕える司祭です。"},
    {180, 2, "司祭さまが、どうして迷宮に？", -1, 0, 200},
    {200, 4, "教会の務めで、大樹の異変を調べに参りました。@最近、迷宮の魔物が増えているのです。"},
    {210, 2, "異変……ね。@いいわ、腕の立つ人なら大歓迎よ。"},
    {220, 4, "ありがとうございます。@ひとまず、大樹を近くで見てみませんか。"},
    {230, 2, "そうね。町の奥の見晴らし台からなら、@大樹がよく見えるはずよ。"},
    {240, -1, "三人は町の奥へと歩き出した。"},
    // Run 2: the great tree.
    {270, -1, "見晴らし台に立つと、視界のすべてを大樹が覆っていた。"},
    {280, -1, "幹には無数の洞が口を開け、@枝葉は雲を貫いて空の彼方へと消えている。"},
    {290, -1, "風に揺れる葉擦れの音が、@遠い潮騒のように町へと降り注ぐ。"},
    {300, -1, "それは、ひとつの世界そのものだった。", -1, 0, 0, 1, 30},
    {310, 4, "……これほどとは。@話に聞くのと、目にするのとでは大違いですね。", -1, 0, 311},
    {311, 2, "すごい魔力……。@樹全体が、生きた魔法陣みたい。", -1, 0, 312},
    {312, 2, "こんなものの中に入るなんて、@正気の沙汰じゃないわね。", -1, 0, 320},
    {320, 4, "ですが、異変の源もきっとあの中にあります。"},
    {330, 4, "根元の入口の先が第一の階層。@まずはそこから調べるのがよいでしょう。"},
    {340, 4, "浅い階層なら、慣れない者でも戻って来られるはずです。"},
    {350, 4, "もっとも、備えは十分に整えてからですが。"},
    {360, 2, "当然よ。町で準備を整えてから行きましょう。"},
    {370, 4, "では、いったん町の広場に戻りましょうか。"},
    // Run 3: back in the town, the fourth companion.
    {400, -1, "町の広場は、冒険者たちの声で賑わっていた。"},
    {410, -1, "酒場の前では、ひときわ大きな声が響いている。"},
    {420, 1, "ブレンナさん、なんだか向こうが騒がしいですね。", 10, 1},
    {430, 2, "冒険者同士の口喧嘩かしら。@関わらないほうが……", 11, 2},
    {440, 1, "あっ、こっちに来ます！"},
    {450, 4, "あら、あの方……。", 0, 4},
    {460, 4, "皆さん、どうかなさいましたか？"},
    {470, 3, "おう、あんたらが噂の新顔か！@大樹に潜る仲間を探してるんだってな。", 1, 3, 0, 1, 40},
    {480, -1, "大柄な男が、豪快に笑いながら歩み寄ってきた。", -1, 0, 0, 1, 20},
    {490, 1, "は、はい。そうですけど……あなたは？"},
    {500, 3, "俺はコリン。この町の酒場を仕切ってる。@迷宮帰りの連中の面倒を見るのが仕事さ。"},
    {510, 2, "酒場の主人が、わたしたちに何の用？"},
    {520, 4, "もしかして、仲間に加わってくださるのですか？"},
    {530, 3, "察しがいいな、司祭さん。@酒場の親父ってのは、昔は冒険者だったもんでね。"},
    {540, 3, "最近の迷宮はどうもきな臭い。@自分の目で確かめたくなったってわけだ。"},
    {550, 1, "心強いです！　ね、ブレンナさん。", -1, 0, 551},
    {551, 2, "……まあ、経験者がいるのは助かるわね。", -1, 0, 560},
    {560, 1, "それじゃあ、これで四人ですね！"},
    {570, 4, "ええ。四人いれば、前衛も後衛も組めますね。"},
    {580, 4, "わたしは剣と鏡の術で、皆さんをお守りします。"},
    {590, 4, "傷の手当ても、少しはお任せくださいね。"},
    {600, 1, "わたしは霊珠の力で、魔物を払えると思います。"},
    {610, 2, "魔法ならわたしの専門よ。@後ろからまとめて吹き飛ばしてあげる。"},
    {620, 3, "頼もしいねえ。@なら俺は皆の指揮と、腕っぷしの担当だ。"},
    {630, 3, "ひとつ教えておこう。@この町には冒険者のための施設が揃ってる。"},
    {640, 3, "レベルを上げる昇級の館、能力を鍛える図書館、@仲間を管理する冒険者の詰所に、よろず屋だ。", -1, 0, 641},
    {641, 3, "魔物を調べる図鑑の間と、記録を残す記憶の館もある。@迷宮に入る前に、一通り覗いておくといい。", -1, 0, 650},
    {650, 3, "準備が済んだら、町外れの門から大樹に向かえる。"},
    {660, 1, "わかりました。いろいろ回ってみます！"},
    {670, 1, "なんだか、わくわくしてきました。"},
    {680, 4, "ふふ、アリアさんは元気ですね。"},
    {690, 3, "その意気だ。だが無茶だけはするなよ。"},
    {700, 4, "迷宮では、引き際を見極めることも大切です。"},
    {710, 1, "はい。危なくなったら、すぐ町に戻ります。"},
    {720, 2, "それがいいわ。@命あっての研究、命あっての冒険よ。"},
    {730, 2, "……それにしても、賑やかな一行になったものね。"},
    {740, 3, "賑やかなのは良いことさ。@迷宮の中じゃ、黙ってると気が滅入るからな。"},
    {750, 1, "ふふっ。皆さん、これからよろしくお願いします！"},
    {760, 4, "こちらこそ。大樹の導きがありますように。"},
    {770, 3, "よし、決まりだ！　今夜は酒場で前祝いといこう。"},
    {780, 1, "わたし、まだお酒は飲めませんよ？"},
    {790, 2, "わたしは飲むわよ。"},
    {800, 3, "ははは！　そうこなくっちゃな！"},
};

// DrawPanelText reads exactly four entries, so this table and the two below must each hold four
// strings; a shorter list would leave null pointers for the text call.
const char* const kCompanionLines[4] = {
    "二周目以降は、アルメス以前の本編にて加入する全ての仲間が",
    "最初から加入した状態でゲームを開始する事が可能です。",
    "全ての仲間が加入した状態でゲームを始めますか？",
    "（この機能を使うと、一部ボスとの戦闘に既に勝利済みとして扱われる事になります）",
};
const char* const kHardModeLines[4] = {
    "NEWGAME開始時のみ、ゲーム難易度を「ハードモード」に設定する事が可能です。",
    "ハードモード中は「 ステータスLvを( Lv×1.2 )以上に強化する事ができない」",
    "「パーティ最大Lvがボス戦推奨レベルを超えている場合、ボス戦に突入できない」",
    "という制約が発生します。これにより、特にボス戦の難易度が大幅上昇します。",
};
const char* const kHardModePrompt[4] = {
    "ハードモードでゲームを開始した場合、",
    "本編ラストボス撃破によりハードモード攻略達成となり、ハードモードが解除されます。",
    "ゲームクリア以外でモードを解除する手段はなく、非常に厳しいプレイになります。",
    "ハードモードでゲームを開始しますか？",
};

CParty* PartyOf(CEvent& e) { return e.eventList ? e.eventList->party : nullptr; }

// The first arc's two marks of the system file (won, every pillar done);
// a missing file counts as 0.
int ReadProgress() {
    // The sum is used as a level: 1 or more brings up the companion prompt, and 2 or more also
    // adds companions 47 and 48 to the offer.
    const SystemMarks marks = ReadSystemMarks();
    return marks.firstArc + marks.pillars;
}

void FadeOutFrame(CSystem& sys) {
    // The volume drops by one per frame and stops at 0, so the length of a fade depends on the
    // volume it starts from. From 150 it takes 150 frames, which is why the steps test the volume
    // as well as the frame.
    if (sys.bgmVolume > 0) --sys.bgmVolume;
    SetSoundVolume(sys.bgmVolume, sys.bgmHandle);
}

void FadeInFrame(CEvent& e, CSystem& sys) {
    // The climb ends at the volume saved before the first fade, not at a fixed level, so the
    // player's music returns as loud as it was.
    if (sys.bgmVolume < e.scriptVars[kSavedVolume]) ++sys.bgmVolume;
    SetSoundVolume(sys.bgmVolume, sys.bgmHandle);
}

// The panel of both prompts, its vertical scale and the four text lines.
void DrawPanel(CEvent& e, double scale) {
    // The brightness tints the panel with the scene's colour, and the second, additive pass makes
    // it glow. Both settings are global drawing state and must be put back, or everything drawn
    // afterwards would be tinted or blended too.
    SetDrawBrightness(kColour[0], kColour[1], kColour[2]);
    e.system->DrawImageTurned(400, 280, 1.0, scale, 0.0, e.imageHandles[2], 0);
    SetBlendMode(BLEND_ADD, 255);
    e.system->DrawImageTurned(400, 280, 1.0, scale, 0.0, e.imageHandles[2], 0);
    SetBlendMode(BLEND_NONE, 0);
    SetDrawBrightness(255, 255, 255);
}

void DrawPanelText(CEvent& e, const char* const* lines) {
    // Text opacity grows by 50 a frame and reaches 250 on frame 5, the same frame on which a
    // growing panel reaches full height.
    SetBlendMode(BLEND_ALPHA, 50 * e.stepFrame);
    for (int k = 0; k < 4; ++k) {
        // Lines sit 18 pixels apart, at 244, 262, 280 and 298. The text goes through "%s" so that
        // a percent sign in it would not be read as a format.
        DrawFormattedText(128, 244 + 18 * k, MakeColour(255, 255, 255), e.system->font16, "%s", lines[k]);
    }
    SetBlendMode(BLEND_NONE, 0);
}

// Gives 0.2 on frame 1, 0.8 on frame 4 and 1.0 from frame 5.
double GrowingScale(const CEvent& e) { return e.stepFrame < 5 ? 0.2 * e.stepFrame : 1.0; }

void JoinCompanions(CEvent& e) {
    CParty* party = PartyOf(e);
    if (party == nullptr) return;
    // With a progress sum of 1 the range stops at 46; with 2 it runs to 48. Entry 0 is left
    // untouched.
    const int last = e.scriptVars[kProgress] >= 2 ? 48 : 46;
    for (int n = 1; n <= last; ++n) party->joined[n] = 1;
    GoToStep(e, 2);
    // Companion 47 stands for the larger offer. Her or his presence settles three event flags and
    // records 100 defeats for enemies 9341 to 9343, which is the effect the prompt's last line
    // warns about.
    if (party->joined[47] == 1) {
        SetEventFlag(e, 1610, 2);
        SetEventFlag(e, 1710, 2);
        SetEventFlag(e, 1811, 2);
        for (int id = 9341; id <= 9343; ++id) party->enemyDefeats[id] = 100;
    }
}

// Steps 0 to 810: the story.
void StoryLogic(CEvent& e, CSystem& sys) {
    switch (e.step) {
        case 0:
            if (e.stepFrame == 1) {
                sys.PlayBgm(0);
                // Progress is read once and kept in a script variable, because JoinCompanions
                // needs the same value when the player answers later.
                e.scriptVars[kProgress] = ReadProgress();
                GoToStep(e, e.scriptVars[kProgress] >= 1 ? 1 : 2);
            }
            return;
        case 1:
            DrawPanel(e, GrowingScale(e));
            switch (DrawChoice(e, ChoiceForm::YES_NO)) {
                case ChoiceOutcome::LEFT: JoinCompanions(e); break;
                case ChoiceOutcome::RIGHT:
                case ChoiceOutcome::CANCELLED: GoToStep(e, 2); break;
                case ChoiceOutcome::NONE: break;
            }
            DrawPanelText(e, kCompanionLines);
            return;
        case 2:
            // The wait outlasts the fade-in: FadeAlpha gets to 0 at frame 150, leaving 50 frames
            // of the clear town before the first line.
            if (e.stepFrame == 200) GoToStep(e, 10);
            return;
        case 250:
            FadeOutFrame(sys);
            DrawBlackBox(5 * e.stepFrame);
            // Both conditions must hold. The black box is full from frame 51, but a loud track may
            // need longer than 100 frames to fall silent, and the next track must not start before
            // that.
            if (e.stepFrame >= 100 && sys.bgmVolume == 0) {
                GoToStep(e, 260);
                e.messageShown = 0;
                // Slots 0, 11 and 10 are the ones the first run fills. They are emptied under full
                // black, so the tree scene opens without portraits.
                e.SetPortrait(0, 0);
                e.SetPortrait(11, 0);
                e.SetPortrait(10, 0);
            }
            return;
        case 260:
            if (e.stepFrame == 1) sys.PlayBgm(1);
            FadeInFrame(e, sys);
            // The picture slides down into place, from y -199 on frame 1 to 0 on frame 200, and
            // Min holds it there. It is drawn after the portraits and over the still copy Run has
            // drawn, so the motion is what shows.
            DrawImage(0, sys.Min(0, e.stepFrame - 200), e.imageHandles[1], 1);
            DrawBlackBox(255 - 5 * e.stepFrame);
            if (e.stepFrame >= 240 && sys.bgmVolume >= e.scriptVars[kSavedVolume]) GoToStep(e, 270);
            return;
        case 380:
            FadeOutFrame(sys);
            DrawBlackBox(5 * e.stepFrame);
            if (e.stepFrame >= 50 && sys.bgmVolume == 0) {
                GoToStep(e, 390);
                e.messageShown = 0;
            }
            return;
        case 390:
            if (e.stepFrame == 1) sys.PlayBgm(10);
            FadeInFrame(e, sys);
            DrawBlackBox(255 - 5 * e.stepFrame);
            // The step ends when at least 50 frames have passed and the music is back at its saved
            // volume. By now Run has stopped drawing the tree, so the town appears as the black
            // lifts.
            if (e.stepFrame >= 50 && sys.bgmVolume >= e.scriptVars[kSavedVolume]) GoToStep(e, 400);
            return;
        case 810:
            if (e.stepFrame >= 60) {
                if (CParty* party = PartyOf(e)) {
                    for (int n = 0; n < 60 && n < CHARACTER_RECORD_COUNT; ++n) {
                        // Points go to joined characters that have a record, including those added
                        // by the companion prompt. The value is set to 3, not added to what is
                        // there.
                        if (party->joined[n] >= 1 && party->characters[n] != nullptr)
                            party->characters[n]->skillPoints = 3;
                    }
                }
                SetEventFlag(e, 30, 2);
                // From here Run hands over to HardModeLogic, on this same frame, because it tests
                // the step again after StoryLogic returns.
                GoToStep(e, 1000);
                sys.yesNoCursor = 1;
            }
            return;
        default: break;
    }
    if (e.step == 10 && e.stepFrame == 1) sys.PlayBgm(10);
    // Step 250 returns from the switch above, so this test can hold only on the frame when the
    // last line of run 1 moves on. That saves the volume once, before FadeOutFrame lowers it; the
    // second fade reuses it.
    if (PlayScriptLine(e, kLines) && e.step == 250) e.scriptVars[kSavedVolume] = sys.bgmVolume;
}

// Steps 1000 to 1020: the hard-mode question.
EventResult HardModeLogic(CEvent& e, CSystem& sys) {
    switch (e.step) {
        case 1000:
            DrawPanel(e, GrowingScale(e));
            DrawPanelText(e, kHardModeLines);
            // The decide key is ignored for the first 90 frames, so a press left over from the
            // story cannot skip the explanation.
            if (e.stepFrame >= 90 && sys.IsPressed(KEY_DECIDE)) GoToStep(e, 1010);
            break;
        case 1010: {
            DrawPanel(e, 1.0);
            DrawPanelText(e, kHardModePrompt);
            CParty* party = PartyOf(e);
            switch (DrawChoice(e, ChoiceForm::YES_NO)) {
                case ChoiceOutcome::LEFT:
                    // Yes sets the party's mode and flag 47 together. No and cancel share a branch
                    // that writes 0 and leaves the flag alone.
                    if (party) party->hardMode = 1;
                    SetEventFlag(e, 47, 2);
                    GoToStep(e, 1020);
                    break;
                case ChoiceOutcome::RIGHT:
                case ChoiceOutcome::CANCELLED:
                    if (party) party->hardMode = 0;
                    GoToStep(e, 1020);
                    break;
                case ChoiceOutcome::NONE: break;
            }
            break;
        }
        case 1020:
            DrawPanel(e, 1.0);
            DrawPanelText(e, kHardModePrompt);
            // The options stay visible while the screen darkens, but no answer is acted on any
            // more. Black is full at frame 51, and the event leaves at frame 60.
            DrawChoiceOptions(e, ChoiceForm::YES_NO);
            if (e.stepFrame >= 60) {
                DrawBlackBox(255);
                return EventResult::EVENT_DONE_TO_TOWN;
            }
            DrawBlackBox(5 * e.stepFrame);
            break;
        default: break;
    }
    return EventResult::EVENT_CONTINUE;
}

// On step 2 the value starts at 298 and passes below 255 at frame 23, so the town stays fully dark
// for a moment before it appears. On step 810 it rises by 5 a frame.
int FadeAlpha(const CEvent& e) {
    if (e.step == 2) return 300 - 2 * e.stepFrame;
    if (e.step == 810) return 5 * e.stepFrame;
    return 0;
}

}  // namespace

template <>
EventResult CStoryEvent<30>::Run() {
    if (system == nullptr) return EventResult::EVENT_CONTINUE;
    CSystem& sys = *system;
    if (IsFirstFrame(*this)) {
        LoadTownScript(*this, kColour[0], kColour[1], kColour[2],
                       {"img1/Town/BackGround3.png", "img1/Event/EventGraph04.png", "img1/Event/Alert.png"});
    }
    // Counting before any drawing or logic makes 1 the first frame a step sees, which the tests
    // for frame 1 rely on.
    ++stepFrame;
    DrawImage(0, 0, imageHandles[0], 1);
    if (step >= 260 && step <= 380) DrawImage(0, 0, imageHandles[1], 1);
    DrawBlackBox(FadeAlpha(*this));
    DrawPortraits();
    if (messageShown == 1) DrawMessage(kColour[0], kColour[1], kColour[2]);
    // The prompt steps are blacked out before StoryLogic runs, so its panel is drawn on top of the
    // black.
    if (step == 0 || step == 1) DrawBlackBox(255);
    if (step < 1000) StoryLogic(*this, sys);
    // The earlier black box lies beneath portraits and message; this second one covers them too,
    // so the whole picture goes dark at the end of the story.
    if (step == 810) DrawBlackBox(5 * stepFrame);
    if (step < 1000) return EventResult::EVENT_CONTINUE;
    DrawBlackBox(255);
    return HardModeLogic(*this, sys);
}
