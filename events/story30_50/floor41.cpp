// Floor 41 (B10F): the arrival talk (4116), the shadows of the first two
// companions (4112) and of the time mage (4113), and the boss of the floor
// that can be fought on every visit and keeps its best result (4114).
#include <iterator>

#include "events/event_list.h"
#include "events/story30_50/basement.h"
#include "party/party.h"

namespace basement {
namespace floor41 {
namespace {

// Besides the rows of speaker 44, the substitute table also replaces Aria's rows 20 and 40: the
// first calls サンナ by name and the second speaks of stale time, which Dalia does not mention in her
// version. Rows 60, 70 and 90 fit both versions and stay as they are.
const ScriptLine k4116[] = {
    At(10, 44, 11, 44, 41, "この階……@時の流れが少しおかしいわ。"),
    P(20, 1, 10, 1, "サンナさん、@おかしいというのは？"),
    L(30, 44, "ところどころで@時が淀んでいるの。"),
    L(40, 1, "淀んだ時の中に、@何かがいるのでしょうか。"),
    L(50, 44, "いるわね。@それも、よく知っている気配が。"),
    P(60, 2, 0, 2, "知っている気配？@気味の悪い言い方ね。"),
    L(70, 1, "でも、@進まないわけにはいきません。"),
    L(80, 44, "ええ。@わたしも一緒に確かめるわ。"),
    L(90, 2, "頼りにしてるわよ。"),
    L(100, 44, "任せて。@時の乱れは、わたしが見抜く。"),
};
// The arrival without the time mage: Dalia feels the stale air.
const ScriptLine k4116BeforeSanna[] = {
    At(10, 4, 11, 4, 41, "この階……@空気が淀んでいます。"),
    P(20, 1, 10, 1, "ダリアさん、@淀んでいるというのは？"),
    L(30, 4, "ところどころで、@空気が止まっているのです。"),
    L(40, 1, "淀みの中に、@何かがいるのでしょうか。"),
    L(50, 4, "いますね。@それも、よく知っている気配が。"),
    L(80, 4, "ええ。@わたしも一緒に確かめます。"),
    L(100, 4, "お任せください。@祈りで道を照らします。"),
};

// The shadows use the number of their original plus 1000 as speakers, here 1001 and 1002, and plus
// 2000 as enemies in the battle, 2001 and 2002. The shadow scenes of the next floor keep the same
// scheme. Steps 180 and 210 are left without rows because Run hands them to the battle scene; a
// line placed there would collide with it.
const ScriptLine k4112[] = {
    At(10, 1, 11, 1, 61, "あれは……@誰かが立っています。"),
    L(20, 1, "こちらを@じっと見ています。"),
    At(30, 1001, 0, 1001, 41, "……待っていたわ。"),
    L(40, 1, "わたし……！？@わたしと同じ姿です！"),
    P(50, 1002, 1, 1002, "ふふ。@驚いた顔も同じね。"),
    P(60, 2, 10, 2, "わたしまでいるじゃない。@悪趣味な冗談ね。"),
    L(70, 1, "影……@なのでしょうか。"),
    L(80, 2, "黒い欠片の気配がするわ。@あれが影を作ってるのよ。"),
    L(90, 1, "影なら、@話は通じないのでしょうか。"),
    L(100, 2, "通じる相手なら@最初から剣は抜かないわ。"),
    P(110, 4, 9, 4, "お二人とも、@気をつけてください。"),
    L(120, 1001, "あなたの迷いも、@あなたの弱さも知っている。"),
    L(130, 1002, "だから、@わたしたちには勝てない。"),
    L(140, 2, "言ってくれるわね。"),
    L(150, 1, "わたしは、@もう迷いません！"),
    L(160, 1001, "なら、@証明してみせて。"),
    L(170, 3, "来るぞ、@構えろ！"),
    At(200, 2, 11, 2, 61, "自分と戦うのは、@二度と御免ね。"),
    P(230, 1, 10, 1, "影が、@黒い欠片に変わりました。"),
    L(240, 1, "冷たい……。@でも、不思議と重くありません。"),
    L(250, 2, "影の素になった欠片ね。@持っていきましょう。"),
    L(260, 1, "自分の影に@勝てたのでしょうか。"),
    L(270, 2, "勝ったでしょ。@ちゃんと立ってるもの。"),
    L(280, 1, "ブレンナさんも、@自分の影に勝ちました。"),
    L(290, 2, "当たり前よ。@わたしはわたし一人で十分。"),
    L(300, 1, "ふふっ。"),
    L(310, 1, "ブレンナさんらしいです。"),
    P(320, 4, 9, 4, "影は、@この先にもいそうですね。"),
    L(330, 2, "全部まとめて@欠片にしてあげるわ。"),
};

// The talk stops at 80 and goes on at 130. The gap holds the battle step 90, step 100, at which
// Run corrects the defeat counts, and step 110, which the battle scene is given as well.
const ScriptLine k4113[] = {
    At(10, 44, 11, 44, 61, "……やっぱり。@そこにいたのね。"),
    At(20, 1044, 0, 1044, 41, "時を繰る者よ。@わたしはあなた。"),
    L(30, 44, "淀みの正体は、@わたし自身の影だったのね。"),
    P(40, 35, 10, 35, "時を繰る影……。@聖歌が届くでしょうか。"),
    L(50, 44, "歌は後に@とっておいて。"),
    L(60, 35, "はい。@今は戦いの時ですね。"),
    L(70, 44, "影のわたしは@時を分けて増えるわ。"),
    L(80, 1044, "時は戻らない。@あなたたちの敗北も。"),
    At(130, 44, 11, 44, 61, "時の淀みが@消えていくわ。"),
    P(140, 35, 10, 35, "増えた影も、@一緒に消えましたね。"),
    L(150, 44, "分かれた時は、@元の流れに戻ったのよ。"),
    L(160, 35, "では、@一曲だけ歌わせてください。"),
    L(170, 44, "ええ。@今なら聴いていられるわ。"),
    L(180, 44, "……いい歌ね。"),
};
// The time mage's shadow before she or the cantor has joined: Dalia and
// Aria say their lines.
const ScriptLine k4113BeforeBoth[] = {
    L(50, 4, "気をつけて@くださいまし。"),
    L(170, 4, "ええ。@少し休みましょう。"),
    L(180, 4, "……静かになりましたね。"),
};
// Steps 50, 170 and 180 are the ones that both this table and k4113BeforeSanna replace, and
// k4113BeforeBoth holds exactly those three. This version gives them to speaker 44, who is still
// there; with both members away neither single version would fit.
const ScriptLine k4113BeforeIvo[] = {
    P(40, 1, 10, 1, "時を繰る影……。@祈りが届くでしょうか。"),
    L(50, 44, "気をつけて。"),
    L(60, 1, "はい。@今は戦いの時ですね。"),
    P(140, 1, 10, 1, "増えた影も、@一緒に消えましたね。"),
    L(160, 1, "では、@少し休みましょう。"),
    L(170, 44, "ええ。@今なら休めるわ。"),
    L(180, 44, "……静かね。"),
};
// Rows 50, 170 and 180 answer the cantor's offer to sing at 40 and 160, so they make sense only
// while speaker 35 is present. When 35 is away too, k4113BeforeBoth has lines for these steps that
// do not mention a song.
const ScriptLine k4113BeforeSanna[] = {
    At(10, 4, 11, 4, 61, "……あそこに、@何かがいます。"),
    L(30, 4, "淀みの正体は、@あの影だったのですね。"),
    L(50, 4, "歌は後に@とっておいてくださいまし。"),
    L(70, 4, "あの影……@数が増えていきます。"),
    At(130, 4, 11, 4, 61, "淀みが、@消えていきます。"),
    L(150, 4, "分かれた影は、@元に戻ったのです。"),
    L(170, 4, "ええ。@ぜひ聴かせてくださいまし。"),
    L(180, 4, "……いい歌ですね。"),
};

// Only row 10 comes before the fight, which takes step 20; the talk goes on at 40. The last row is
// 360, so the scene ends at 370.
const ScriptLine k4114[] = {
    L(10, 0, "とてつもなく強大な気配が、@この先から漂ってくる……。"),
    At(40, 2, 11, 2, 41, "はあ……はあ……。@なんて相手なの。"),
    L(50, 2, "倒しても倒しても@分身が湧いてきたわ。"),
    P(60, 4, 10, 4, "皆さん、@怪我はありませんか？"),
    P(70, 1, 1, 1, "大丈夫です。@ダリアさんのおかげです。"),
    P(80, 44, 0, 44, "時の淀みが、@ひとつ晴れたわね。"),
    L(90, 2, "あれが淀みの@大元だったの？"),
    L(100, 2, "それにしては@あっけなく消えたわね。"),
    L(110, 1, "また現れる気が@します。"),
    L(120, 2, "嫌な予感ほど@よく当たるのよね。"),
    L(130, 4, "次に来た時も、@備えておきましょう。"),
    L(140, 44, "あれは何度でも@時の底から戻ってくる。"),
    P(150, 42, 11, 42, "鐘が、@まだ鳴り止まないわ。"),
    P(160, 46, 10, 46, "ふうん、@派手にやったみたいだな。"),
    L(170, 42, "ウベル。@来ていたの。"),
    L(180, 1, "どうして@ここに？"),
    L(190, 42, "剣士の勘、@というところかしら。"),
    L(200, 46, "そんなところさ。@双剣が騒いで仕方なくてな。"),
    L(210, 1, "心強いです。"),
    L(220, 44, "あれとまた戦うなら、@剣は多いほうがいいわ。"),
    L(230, 1, "また戦うのですか？"),
    L(240, 46, "強い奴がいるなら、@何度でも挑むさ。"),
    L(250, 46, "表と裏、@両方の刃で斬ってみせる。"),
    L(260, 42, "鐘は、@あなたの死を告げてはいない。"),
    L(270, 46, "それは何よりだ。"),
    L(280, 42, "でも、@油断していい理由にはならない。"),
    L(290, 1, "はい。@気を引き締めます。"),
    L(300, 1, "みなさん、@少し休みましょう。"),
    L(310, 46, "見張りは@俺に任せろ。"),
    L(320, 44, "時が淀んでいる間は、@敵も近寄れないわ。"),
    L(330, 42, "鐘が静かなうちに、@体を休めて。"),
    L(340, 1, "ありがとうございます。"),
    L(350, 44, "休んだら、@次の階へ行きましょう。"),
    P(360, 4, 10, 4, "傷の手当ては@わたしにお任せください。"),
};
// After the boss without the members who may not have joined: Bren reads
// the bell's part, Corin comes in the twin blades' place, Dalia feels the
// stale air lift.
const ScriptLine k4114BeforePirra[] = {
    P(150, 2, 11, 2, "……まだ、@何かの気配がするわ。"),
    L(170, 2, "あなたも@来ていたのね。"),
    L(190, 2, "勘が働いた、@というところかしら。"),
    L(260, 2, "あなたの死は、@まだ遠いみたいね。"),
    L(280, 2, "でも、@油断はしないでよ。"),
    L(330, 2, "今のうちに、@体を休めて。"),
};
// Steps 170 and 190 have rows both here and in k4114BeforePirra, which Run lists first. Its
// versions are Bren's and name nobody, so they suit either visitor of step 160: speaker 46, or
// Corin standing in.
const ScriptLine k4114BeforeUbel[] = {
    P(160, 3, 10, 3, "ふう、@派手にやったもんだな。"),
    L(170, 42, "コリン。@来ていたの。"),
    L(190, 42, "酒場の勘、@というところかしら。"),
    L(200, 3, "そんなところさ。@勘が騒いで仕方なくてな。"),
    L(240, 3, "強い奴がいるなら、@何度でも挑むさ。"),
    L(250, 3, "次は、@もっと上手くやってやる。"),
    L(270, 3, "それは何よりだ。"),
    L(310, 3, "見張りは@俺に任せろ。"),
};
// Shares no step with the other two tables of this scene, so it can be combined with either of
// them or with both.
const ScriptLine k4114BeforeSanna[] = {
    L(80, 4, "淀んだ空気が、@ひとつ晴れました。"),
    L(140, 4, "あれは何度でも@戻ってくる気がします。"),
    L(220, 4, "あれとまた戦うなら、@剣は多いほうがいいです。"),
    L(320, 4, "ここなら、@敵も近寄れません。"),
    L(350, 4, "休んだら、@次の階へ参りましょう。"),
};

}  // namespace
}  // namespace floor41

using namespace floor41;

// The end step 110 is given twice, to SceneFrame and to PlaySceneSteps. Both must move together
// when rows are added at the end.
template <>
EventResult CBasementEvent<4116>::Run() {
    SceneFrame(*this, {}, 110);
    ScriptLine lines[std::size(k4116)];
    LinesOfThoseThere(*this, k4116, {WhileAway({44}, k4116BeforeSanna)}, lines);
    if (!PlaySceneSteps(*this, lines, std::size(lines), 110)) return EventResult::EVENT_CONTINUE;
    FinishOwnFlag(*this);
    return EventResult::EVENT_DONE;
}

template <>
EventResult CBasementEvent<4112>::Run() {
    // The lists are followed by their lengths, here 2 for the two shadows, so a list and its
    // number must be changed together. 340 is one step past the last row. The table goes in as it
    // is, with no substitutes: the people who speak in it are speakers 1 to 4, two of whom also
    // stand in for absent members in the other scenes.
    static constexpr BattleScene kScene{k4112, std::size(k4112), 180, 250, {{12, 2001, 1}, {14, 2002, 1}}, 2, {}, 0,
                                        210, 2, 340, false};
    return PlayBattleScene(*this, kScene);
}

template <>
EventResult CBasementEvent<4113>::Run() {
    static constexpr BattleScene kScene{k4113, std::size(k4113), 90, 250, {{13, 2044, 1}}, 1, {2044}, 1,
                                        110, 1, 190, false};
    ScriptLine lines[std::size(k4113)];
    // The shared scene is constant, so a copy is made to swap in the chosen lines. The row count
    // from kScene stays right because substitutes replace rows and never add any. The copy uses a
    // buffer on the stack and must not be kept after this call.
    BattleScene scene = kScene;
    scene.lines = LinesOfThoseThere(*this, k4113,
                                    {WhileAway({35, 44}, k4113BeforeBoth), WhileAway({35}, k4113BeforeIvo),
                                     WhileAway({44}, k4113BeforeSanna)},
                                    lines);
    const EventResult result = PlayBattleScene(*this, scene);
    // The two copies the shadow splits off are left out of the encyclopedia.
    if (step == 100 && stepFrame == 1 && eventList != nullptr && eventList->party != nullptr) {
        // Runs once, on the first frame of step 100, ten past the battle step. It comes after
        // PlayBattleScene, which is what moves the scene on and handles the fight. The counts are
        // set to zero, not reduced, so anything counted for 2060 and 2061 before is dropped as
        // well.
        eventList->party->enemyDefeats[2060] = 0;
        eventList->party->enemyDefeats[2061] = 0;
    }
    return result;
}

// Uses the variant that only reports whether the scene has ended, because this event has its own
// flags to set at that point. It does not call FinishOwnFlag: the outcome goes to flag 4115
// instead, and the event's own flag is not touched here.
template <>
EventResult CBasementEvent<4114>::Run() {
    static constexpr BattleScene kScene{k4114, std::size(k4114), 20, 251, {{13, 9440, 1}}, 1,
                                        {9440, 9441, 9442, 9443, 9444, 9445}, 6, 0, 0, 370, true};
    ScriptLine lines[std::size(k4114)];
    BattleScene scene = kScene;
    scene.lines = LinesOfThoseThere(*this, k4114,
                                    {WhileAway({42}, k4114BeforePirra), WhileAway({46}, k4114BeforeUbel),
                                     WhileAway({44}, k4114BeforeSanna)},
                                    lines);
    if (!PlayBattleSceneSteps(*this, scene)) return EventResult::EVENT_CONTINUE;
    // The first line writes 2 only over 0, so a later win cannot lower a result already kept. The
    // second raises it to 3 when flag 3031 is 1. With 4115 at 0 and 3031 at 1 both run and 3
    // remains; with 4115 at 3 neither changes it. Swapping the lines would give the same values,
    // but a change to either condition must keep the result from falling.
    if (FlagOf(*this, 4115) == 0) SetEventFlag(*this, 4115, 2);
    if (FlagOf(*this, 3031) == 1) SetEventFlag(*this, 4115, 3);
    return EventResult::EVENT_DONE_REMOVE;
}

}  // namespace basement
