// Floor 40 (B11F), the deepest basement floor: the arrival talk (4020), the
// scene at the great cluster of spirits with its reward for the whole
// roster (4021), four switches with their barriers (4030-4037) and the
// magic orb whose power reaches floor 30 (4038).
#include <cstdio>
#include <iterator>

#include "app/system.h"
#include "dungeon/dungeon.h"
#include "events/dungeon_link.h"
#include "events/event_list.h"
#include "events/story30_50/basement.h"
#include "party/party.h"
#include "platform/platform.h"
#include "tables/character.h"

namespace basement {
namespace floor40 {
namespace {

// The first number of a row is its step, and that number is what ties the row to the code. Run
// passes 170, one step past the last row, as the end of the scene. The substitute tables below
// reuse steps of this table, 100 to 140 here, so the row count stays the same whoever is there. A
// new substitute row needs a row with the same step in this table.
const ScriptLine k4020[] = {
    At(10, 2, 11, 2, 41, "ここが一番下みたいね。@空気が重いわ。"),
    P(20, 1, 10, 1, "昇降機はここで@止まりました。"),
    P(30, 3, 0, 3, "地下十一階か。@よくもまあ掘り進んだもんだ。"),
    L(40, 2, "掘ったんじゃなくて、@大樹の根が作った空洞よ。"),
    L(50, 1, "根の奥から@強い気配を感じます。"),
    L(60, 3, "嫌な気配か？"),
    L(70, 2, "嫌というより……@大きすぎて読めないの。"),
    L(80, 3, "なら、@確かめるしかねえな。"),
    L(90, 1, "はい。@慎重に進みましょう。"),
    P(100, 28, 1, 28, "人形たちも@怯えて震えてるわ。"),
    P(110, 29, 0, 29, "秘術の本にも@この階の記述はない。"),
    L(120, 1, "ベクサさん、カドさん、@来てくださったのですね。"),
    L(130, 28, "下の階の噂を聞いて@じっとしていられなくて。"),
    L(140, 29, "未知の階層は@学徒の血が騒ぐ。"),
    L(150, 1, "心強いです。@一緒に行きましょう。"),
    L(160, 2, "決まりね。@気を抜かないでよ。"),
};
// The arrival without the puppeteer or the librarian: Corin and Bren say
// their lines, and Aria greets only who came.
const ScriptLine k4020BeforeBoth[] = {
    L(100, 3, "地図もねえ、@記録もねえ階か。"),
    L(110, 2, "上の階の記録にも、@この階のことは無かったわ。"),
    L(120, 1, "知らない階ですね。@一歩ずつ進みましょう。"),
    L(130, 3, "おう。@足元に気をつけてな。"),
    L(140, 2, "未知の階層ね。@腕が鳴るわ。"),
};
// Step 120 has a row in all three substitute tables, because the greeting must name those who
// came: here カドさん alone. Steps 110 and 140 are left out, as their base rows belong to speaker 29,
// who is present in this case.
const ScriptLine k4020BeforeBexa[] = {
    L(100, 3, "地図もねえ階か。@腕が鳴るぜ。"),
    L(120, 1, "カドさん。@来てくださったのですね。"),
    L(130, 3, "学者先生が一緒なら、@心強いぜ。"),
};
// The mirror case: 100 and 130 keep speaker 28's base rows, and Bren answers at 110 and 140. Her
// row 110 replies to the trembling puppets of base row 100, so change those two together.
const ScriptLine k4020BeforeCado[] = {
    L(110, 2, "怯えるのも@無理ないわね。"),
    L(120, 1, "ベクサさん。@来てくださったのですね。"),
    L(140, 2, "人形使いが一緒なら、@賑やかでいいわね。"),
};

// To names the step that follows: 260 leads to 261, 320 to 321, 360 to 361 and 450 to 451. Those
// steps, and 370 and 452, have cases of their own in Run, which never reach the code that plays
// this table. A row added here under one of those numbers would not be spoken.
const ScriptLine k4021[] = {
    At(10, 2, 11, 2, 41, "見て……@光の粒が集まってる。"),
    P(20, 1, 10, 1, "きれい……。@これは何でしょう？"),
    P(30, 50, 0, 50, "精霊たちだ。@こんなに集まるのは初めて見た。"),
    L(40, -1, "無数の光が、@ゆっくりと渦を巻いている。"),
    L(50, -1, "光の渦の中心から、@温かな風が吹いてくる。"),
    L(60, 2, "ゾルン、@あなたには分かるの？"),
    L(70, 50, "ああ。@火も水も風も、全部ここにいる。"),
    L(80, 1, "精霊たちが、@わたしたちを見ています。"),
    L(90, 2, "敵意は@なさそうね。"),
    L(100, 50, "むしろ歓迎されているな。@珍しいことだ。"),
    P(110, 3, 1, 3, "歓迎って……@酒でも出てくるのか？"),
    L(120, 3, "冗談だ。@そんな顔するなよ。"),
    L(130, 2, "コリンは@黙っててちょうだい。"),
    L(140, 2, "精霊は@騒がしいのを嫌うのよ。"),
    L(150, 3, "へいへい。"),
    P(160, 42, 0, 42, "鐘が……@穏やかに鳴っているわ。"),
    L(170, 42, "ここでは@誰の死も告げていない。"),
    L(180, 2, "ピラの鐘が静かなら、@安心ね。"),
    L(190, 42, "この光は、@大樹に還った命たちよ。"),
    L(200, 2, "還った命……？"),
    L(210, 1, "大樹の根は、@命を受け止めているのですね。"),
    L(220, 42, "そう。@そして、また巡らせるの。"),
    L(230, 1, "何か@聞こえませんか？"),
    L(240, 108, "……よくぞ、@ここまで降りてきた。"),
    L(250, 1, "誰……ですか？"),
    To(260, -1, 261, "光の渦が、@ひときわ強く輝き始めた。"),
    L(270, 1, "まぶしい……！"),
    L(280, 2, "目を閉じちゃだめ。@何かが始まるわ。"),
    L(290, 3, "おいおい、@大丈夫なのか？"),
    L(300, 2, "……悪いものじゃない。@それだけは分かる。"),
    L(310, 1, "光が……@わたしたちの中に。"),
    To(320, 1, 321, "あたたかい……。"),
    L(330, 1, "体の奥から、@力があふれてきます。"),
    L(340, 1, "まるで、@大樹に抱かれているみたい。"),
    L(350, 42, "精霊たちが、@あなたたちを認めたのよ。"),
    To(360, 1, 361, "ありがとう……@ございます……！"),
    At(380, 1, 10, 1, 61, "……光が、@おさまりました。"),
    P(390, 2, 11, 2, "みんな、@無事？"),
    P(400, 42, 0, 42, "ええ。@それどころか……。"),
    L(410, 2, "体が軽い。@力が満ちてるのが分かるわ。"),
    L(420, 1, "町にいるみんなにも、@同じ光が届いた気がします。"),
    P(430, 44, 1, 44, "時の流れが@ほんの少し速まったわ。"),
    L(440, 2, "サンナ、@どういうこと？"),
    To(450, -1, 451, "精霊たちの祝福が、@仲間たち全員に届いた。"),
    L(460, 1, "祝福を@無駄にはできませんね。"),
    L(470, 42, "鐘もそう言っているわ。@先へ進みなさいと。"),
    L(480, 2, "当然よ。@まだ底は見えないもの。"),
    L(490, 1, "精霊のみなさん、@ありがとうございました。"),
    L(500, 1, "行きましょう！"),
    L(510, 2, "ええ。@行くわよ。"),
};
// The great cluster without the elementalist, the bell-ringer or the time
// mage: Dalia reads the spirits and the light, Corin sees it fly to town.
const ScriptLine k4021BeforeZorn[] = {
    P(30, 4, 0, 4, "精霊たちです。@こんなに集まるなんて。"),
    L(60, 2, "ダリア、@あなたには分かるの？"),
    L(70, 4, "ええ。@火も水も風も、ここにおります。"),
    L(100, 4, "むしろ、@歓迎されておりますね。"),
};
// The three substitute tables of this scene share no step, so they can be combined in any mix of
// absences. Row 180 is Bren's in both versions; it is replaced because the base text mentions ピラ.
// Lines that name an absent member need a substitute just as much as the lines that member speaks.
const ScriptLine k4021BeforePirra[] = {
    P(160, 4, 0, 4, "とても穏やかな@光です。"),
    L(170, 4, "怖いものは、@何も感じません。"),
    L(180, 2, "ダリアがそう言うなら、@安心ね。"),
    L(190, 4, "この光は、@大樹に還った命のようです。"),
    L(220, 4, "ええ。@そして、また巡らせるのです。"),
    L(350, 4, "精霊たちが、@わたしたちを認めたのです。"),
    P(400, 4, 0, 4, "ええ。@それどころか……。"),
    L(470, 4, "先へ進みなさいと、@言われている気がします。"),
};
// The same holds for row 440: Bren asks in both versions, but the question must go to whoever
// spoke at 430.
const ScriptLine k4021BeforeSanna[] = {
    P(430, 3, 1, 3, "町の方まで、@光が飛んでいったぞ。"),
    L(440, 2, "コリン、@どういうこと？"),
};

// The reward banner of steps 451 and 452: the join pictures with the two
// lines of the blessing.
void DrawRewardBanner(CEvent& e) {
    char line1[200];
    // Entry 1 of the roster gives the name. The list and the party are checked here and the entry
    // itself where it is used, so a missing one costs the name and not the banner.
    const CCharacter* lead =
        e.eventList != nullptr && e.eventList->party != nullptr ? e.eventList->party->characters[1] : nullptr;
    // The amounts are plain text. They must be kept equal to the numbers GrantBlessing adds,
    // 250000000 EXP and 100000000 money, as nothing links the two.
    std::snprintf(line1, sizeof line1, "%s達はそれぞれ250,000,000の経験値と", lead != nullptr ? lead->shortName : "");
    const char* lines[] = {line1, "100,000,000銭を得た！"};
    // The flag is true in step 451 and false in 452, which is how one function serves both steps
    // of the banner. The line pointers lead to local storage and hold only until this function
    // returns.
    DrawJoinBannerLines(e, e.step == 451, lines, 2);
}

// The blessing: money, the EXP handed to joining characters and the EXP of
// every roster record, joined or not.
void GrantBlessing(CEvent& e) {
    // Without a party nothing is granted, but the caller still goes on to step 460, so the scene
    // does not hang.
    if (e.eventList == nullptr || e.eventList->party == nullptr) return;
    CParty& party = *e.eventList->party;
    party.money += 100000000;
    party.totalExp += 250000000;
    // Roster entries run from 1 to 56; index 0 is not used here and empty entries are skipped. The
    // amounts are added, not set, so a second call would pay out twice. The caller prevents that
    // by leaving step 452 right after the call.
    for (int n = 1; n <= 56; ++n) {
        if (party.characters[n] != nullptr) party.characters[n]->exp += 250000000;
    }
}

// The white of the light under the portraits.
int LightUnderPortraits(const CEvent& e) {
    // The values are chosen to join up without a visible jump. Step 261 climbs from 3 to 62 at
    // frame 60, then 270 to 320 hold 64. Step 321 starts at 2 * 1 + 62 = 64 and reaches 182 at
    // frame 60, and from 330 on the light holds 180. Change one range and its neighbours must
    // follow.
    const int s = e.step;
    const int f = e.stepFrame;
    if (s == 261) return f + 2;
    if (s >= 270 && s <= 320) return 64;
    if (s == 321) return 2 * f + 62;
    if (s >= 330 && s <= 369) return 180;
    return 0;
}

}  // namespace
}  // namespace floor40

using namespace floor40;

// The specialisations stand in basement and not in floor40, since the language wants them in a
// namespace that encloses the template. The using line above makes the tables of floor40 visible
// to them.
template <>
EventResult CBasementEvent<4020>::Run() {
    SceneFrame(*this, {}, 170);
    // The buffer has one slot for each base row and is filled again on every call, so nothing
    // about who is there is stored between frames. What lasts from call to call is the event's
    // step and stepFrame.
    ScriptLine lines[std::size(k4020)];
    LinesOfThoseThere(*this, k4020,
                      {WhileAway({28, 29}, k4020BeforeBoth), WhileAway({28}, k4020BeforeBexa),
                       WhileAway({29}, k4020BeforeCado)},
                      lines);
    if (!PlaySceneSteps(*this, lines, std::size(lines), 170)) return EventResult::EVENT_CONTINUE;
    // Reached only when the scene has played to step 170, so a scene still running never marks its
    // flag.
    FinishOwnFlag(*this);
    return EventResult::EVENT_DONE;
}

// Builds its own frame instead of calling SceneFrame, because the white light has to lie between
// the backdrop and the portraits. The switch then moves the scene: special steps wait, show the
// banner or pay the reward, and the default case plays the table until 520. The fades of 361 and
// 370 come last and so cover everything drawn before them.
template <>
EventResult CBasementEvent<4021>::Run() {
    if (IsFirstFrame(*this)) LoadDungeonScript(*this, {kAlert, kJoin1, kJoin2});
    ++stepFrame;
    DrawDungeonBackdrop(dungeon);
    DrawBlackBox(DarkeningAlpha(*this, 520));
    // Must come before DrawPortraits: drawn later, the light would wash over the speakers too.
    if (const int white = LightUnderPortraits(*this); white > 0) DrawWhiteFlashBox(white);
    DrawPortraits();
    if (messageShown == 1 && dungeon != nullptr) DrawMessage(dungeon->tint[0], dungeon->tint[1], dungeon->tint[2]);
    EventResult result = EventResult::EVENT_CONTINUE;
    const int f = stepFrame;
    switch (step) {
        // One line serves both waits, as step + 9 gives 270 from 261 and 330 from 321, the next
        // rows of the table.
        case 261:
        case 321: WaitStep(*this, 60, step + 9); break;
        case 361: WaitStep(*this, 120, 370); break;
        case 370:
            // The light takes the speakers and the box with them.
            if (f == 1) {
                // Portraits and message were already drawn earlier in this frame, so clearing them
                // shows from frame 2 on. Frame 1 hides them anyway, under white of 255 - 2 = 253.
                SetPortraits(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
                messageShown = 0;
            }
            WaitStep(*this, 240, 380);
            break;
        case 451:
            DrawRewardBanner(*this);
            AdvanceOnDecide(*this, 119, 452);
            break;
        case 452:
            DrawRewardBanner(*this);
            // The reward is paid at frame 80, and GoToStep follows at once so that the next frame
            // cannot pay it again.
            if (f >= 80) {
                GrantBlessing(*this);
                GoToStep(*this, 460);
            }
            break;
        default:
            ScriptLine lines[std::size(k4021)];
            LinesOfThoseThere(*this, k4021,
                              {WhileAway({50}, k4021BeforeZorn), WhileAway({42}, k4021BeforePirra),
                               WhileAway({44}, k4021BeforeSanna)},
                              lines);
            if (PlaySceneSteps(*this, lines, std::size(lines), 520)) {
                FinishOwnFlag(*this);
                result = EventResult::EVENT_DONE;
            }
            break;
    }
    // The white rises by 3 a frame and reaches 255 at frame 85, within the 120 frames of the wait.
    // Step 370 then starts from almost full white and falls by 2 a frame, which lets the backdrop
    // come back with the portraits gone.
    if (step == 361) DrawWhiteFlashBox(3 * stepFrame);
    if (step == 370) DrawWhiteFlashBox(255 - 2 * stepFrame);
    return result;
}

// The switches and their barriers.
template <>
EventResult CBasementEvent<4030>::Run() {
    // The switch names its barrier by event number: 4030 goes with 4031, and the other three
    // likewise use the number after their own. The pairing stands only in these switch calls, so
    // renumbering a barrier means changing its switch as well.
    return BarrierSwitchScript(*this, {4031, false, 2, 1});
}
template <>
EventResult CBasementEvent<4032>::Run() {
    return BarrierSwitchScript(*this, {4033, false, 2, 1});
}
template <>
EventResult CBasementEvent<4034>::Run() {
    return BarrierSwitchScript(*this, {4035, false, 2, 1});
}
template <>
EventResult CBasementEvent<4036>::Run() {
    return BarrierSwitchScript(*this, {4037, false, 2, 1});
}
template <>
EventResult CBasementEvent<4031>::Run() {
    // The four barriers share one notice and do not know their switch; they differ only in the
    // event number they are run under.
    return BarrierScript(*this, kBarrierNotice);
}
template <>
EventResult CBasementEvent<4033>::Run() {
    return BarrierScript(*this, kBarrierNotice);
}
template <>
EventResult CBasementEvent<4035>::Run() {
    return BarrierScript(*this, kBarrierNotice);
}
template <>
EventResult CBasementEvent<4037>::Run() {
    return BarrierScript(*this, kBarrierNotice);
}

template <>
EventResult CBasementEvent<4038>::Run() {
    // The floor in the message is written out as text, so a change of the orb's target has to be
    // made in the wording too.
    return MagicOrbScript(*this, 40, 21,
                          "魔法球に触った瞬間、魔法球がはじけて消滅し@遥か上の階層めがけて強い魔力を送るのを感じた。@"
                          "大樹の３０Ｆのどこかが通行可能になったかもしれない……。");
}

}  // namespace basement
