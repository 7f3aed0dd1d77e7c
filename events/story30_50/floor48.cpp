// Floor 48 (B3F): the scene that links floor 50 with floor 21 (4813), the
// boss that guards the ice seal (4814), two shadow battles (4815, 4817),
// the two thicket openings (4820, 4821) and the three thickets (4822-4824).
#include <iterator>

#include "events/story30_50/basement.h"

namespace basement {
namespace floor48 {
namespace {

// Plays the floor's scenes from tables of dialogue lines keyed by step; pauses, battles and
// rewards take step numbers the tables leave out. A Run swaps in lines for absent members, hands
// the result to a shared player with an end step, and returns EVENT_CONTINUE until the scene is
// over. The Before tables replace single steps of a main table, so their step numbers must match
// it. Progress is kept in step and stepFrame of the event, while the chosen lines are put together
// anew on each call that plays them.
const ScriptLine k4813[] = {
    At(10, 55, 0, 55, 61, "……待っていたの。@あなたたちを。"),
    L(20, 55, "影を踏む者として、@伝えることがあるの。"),
    L(30, 55, "上の階で、@影の通り道を見つけた。"),
    P(40, 28, 11, 28, "影の通り道？@人形たちが騒ぐわけね。"),
    L(50, 55, "大樹の２１Ｆへ、@影が昇っていく道。"),
    L(60, 28, "地下から、@上の階へ……？"),
    P(70, 2, 10, 2, "そんな道が@あったなんてね。"),
    L(80, 28, "人形たちも、@その道を怖がってる。"),
    L(90, 2, "調べる価値は@ありそうね。"),
    P(100, 8, 9, 8, "通り道の記録を、@回路に残しました。"),
    L(110, 28, "記録があれば、@頼りになるわ。"),
    L(120, 55, "わたしは、@影を追いかける。"),
    L(130, 55, "また会いましょう。"),
    L(150, 2, "行っちゃったわね。"),
    L(160, 8, "影の反応、@消失しました。"),
    L(170, 28, "不思議な子ね。"),
    L(180, 2, "２１Ｆに戻れば、@何か分かるのかしら。"),
    L(190, 2, "一度、@上に行ってみましょう。"),
    L(200, 28, "人形たちも、@行きたがってる。"),
    L(210, 2, "決まりね。"),
    L(220, 8, "了解。@経路を記録します。"),
    L(230, 28, "ふふ、@楽しみね。"),
};
// The shadow treader's message without the puppeteer or the machine
// soldier: Aria and Dalia say their lines.
const ScriptLine k4813BeforeBexa[] = {
    P(40, 1, 11, 1, "影の通り道……？"),
    L(60, 1, "地下から、@上の階へ……？"),
    L(80, 1, "なんだか、@怖い道ですね。"),
    L(110, 1, "記録があれば、@心強いです。"),
    L(170, 1, "不思議な子でした。"),
    L(200, 1, "わたしも、@行ってみたいです。"),
    L(230, 1, "はい、@楽しみです。"),
};
// Covers steps 100, 160 and 220, the lines of member 8. It shares no step with k4813BeforeBexa, so
// both can apply at once.
const ScriptLine k4813BeforeHilde[] = {
    P(100, 4, 9, 4, "通り道のことは、@わたしが覚えておきます。"),
    L(160, 4, "影の気配が、@消えました。"),
    L(220, 4, "承知しました。@道のりも覚えておきます。"),
};

// Step 60 jumps to 80, the battle step, and the reward starts at 130, so there are no lines at 80,
// 130 and 140.
const ScriptLine k4814[] = {
    At(10, 2, 11, 2, 20, "冷たい……。@この先から冷気が流れてくるわ。"),
    P(20, 1, 10, 1, "氷のように@冷たい気配です。"),
    L(30, 2, "魔物が、@何かを守ってるみたいね。"),
    L(40, 1, "とても強そうです。"),
    L(50, 2, "気を抜いたら、@一瞬で凍らされるわよ。"),
    To(60, 1, 80, "行きましょう！"),
    {90, 2, "……はあ。@凍えるかと思ったわ。", 11, 2, 0, 120, 128, 120},
    P(100, 1, 10, 1, "何か@光っています。"),
    L(110, -1, "魔物が消えた跡に、@冷たく輝く封印が残されていた。"),
    L(120, 2, "氷の封印ね。"),
    L(150, 1, "触れると、@指先が冷たくなります。"),
    L(160, 2, "大樹の上の階にも、@冷気の扉があるのかしら。"),
    L(170, 1, "２８Ｆの方から、@同じ冷気を感じます。"),
    L(180, 2, "たぶんね。@持っていけば開くはずよ。"),
    L(190, 1, "大切に持っていきます。"),
};

// A shadow speaks under the member's number plus 1000 and fights under it plus 2000: member 28
// gives speaker 1028 here and enemy 2028 in the scene of 4815. The battle takes step 300 and the
// reward starts at 370; step 160 jumps to 180 because there is no 170.
const ScriptLine k4815[] = {
    At(10, 2, 11, 2, 31, "人形の糸が……@向こうから伸びてる。"),
    P(20, 28, 10, 28, "わたしの人形じゃ@ないわ。"),
    L(30, 2, "じゃあ、@誰の人形よ。"),
    L(40, 2, "気味が悪いわね。"),
    L(50, 28, "糸の先に、@誰かがいる。"),
    L(60, 28, "……わたしと@同じ気配。"),
    L(70, 2, "まさか、@また影？"),
    L(80, 28, "たぶん。"),
    At(90, 1028, 0, 1028, 61, "ふふ……。@あなたも、わたしの人形になる？"),
    L(100, 2, "やっぱり影ね。"),
    L(110, 28, "わたしは、@人形を無理に操ったりしない。"),
    L(120, 2, "影は、@そうは思ってないみたいよ。"),
    L(130, 28, "……悲しいわね。"),
    L(140, 0, "影の人形たちが、@ぎこちなく踊り始めた。"),
    At(150, 50, 1, 50, 31, "おい、@何をぼんやりしてる。"),
    To(160, 2, 180, "ゾルン？@どうしてここに。"),
    L(180, 50, "精霊が騒いでいた。@様子を見に来ただけだ。"),
    L(190, 2, "ちょうどいいわ。@手を貸して。"),
    L(200, 50, "……仕方ないな。"),
    L(210, 50, "だが、@影の相手はあいつ自身だ。"),
    L(220, 50, "俺は、@周りの人形を引き受ける。"),
    At(230, 28, 1, 0, 91, "……ありがとう。@わたし、やってみる。"),
    P(240, 29, 9, 29, "秘術の援護なら、@わたしに任せてほしい。"),
    L(250, 28, "カド……。"),
    L(260, 2, "全員で行くわよ。"),
    L(270, 2, "影の糸は、@ぜんぶ断ち切ってあげる。"),
    L(280, 1028, "踊りましょう。@最後まで。"),
    L(290, 28, "ええ。@これが最後の踊りよ。"),
    {310, -1, "影の人形たちが、@糸の切れたように崩れ落ちた。", -1, 0, 0, 120, 128, 0},
    P(320, 1, 10, 1, "ベクサさん、@大丈夫ですか？"),
    L(330, -1, "影の消えた跡に、@黒い欠片が一つ転がっている。"),
    L(340, 1, "黒き欠片……。"),
    P(350, 28, 11, 28, "わたしの影の、@心のかけら。"),
    L(360, 1, "持っていきましょう。"),
    P(390, 29, 0, 29, "糸は、@もう絡んでいないね。"),
    L(400, 28, "ええ。@すっきりしたわ。"),
    L(410, 28, "人形たちも、@喜んでる。"),
    L(420, 1, "よかったです。"),
    L(430, 28, "ありがとう、@みんな。"),
    L(440, 29, "どういたしまして。"),
};
// The elementalist not met yet: he gives his name.
const ScriptLine k4815BeforeZorn[] = {
    To(160, 2, 180, "誰？@精霊をまとってるわ。"),
    L(180, 50, "ゾルンだ。@精霊が騒ぐから、見に来た。"),
};
// The puppeteer's shadow before she or the librarian has joined: Aria,
// Bren and Dalia say their lines.
const ScriptLine k4815BeforeBexa[] = {
    P(20, 1, 10, 1, "人形の糸……？@誰かが操っています。"),
    L(50, 1, "糸の先に、@誰かがいます。"),
    L(60, 1, "……人の気配です。"),
    L(80, 1, "たぶん……。"),
    L(110, 1, "人形を、@無理に操るなんて。"),
    L(130, 1, "……悲しいです。"),
    L(210, 50, "お前たちは、@影の相手をしろ。"),
    At(230, 1, 1, 0, 91, "……はい。@やってみます。"),
    L(250, 1, "ありがとうございます。"),
    L(290, 1, "はい。@これで終わりにします。"),
    P(320, 1, 10, 1, "みなさん、@大丈夫ですか？"),
    P(350, 2, 11, 2, "影の、@心のかけらね。"),
    L(400, 2, "ええ。@すっきりしたわ。"),
    L(410, 2, "人形たちも、@静かになったわね。"),
    L(430, 1, "ありがとうございました、@みなさん。"),
};
// Step 250 is replaced although member 28 speaks it, since the main line calls the absent member
// 29 by name.
const ScriptLine k4815BeforeCado[] = {
    P(240, 4, 9, 4, "祈りの援護なら、@わたしにお任せください。"),
    L(250, 28, "……ありがとう。"),
    P(390, 4, 0, 4, "糸は、@もう絡んでいません。"),
    L(440, 4, "どういたしまして。"),
};

// The shadows 1017 and 1004 are fought at step 140, and the reward for both starts at 200, so the
// talk resumes at 220.
const ScriptLine k4817[] = {
    At(10, 4, 10, 4, 31, "盾を構えた影が、@道を塞いでいます。"),
    P(20, 1, 11, 1, "あれは……@誰の影でしょう。"),
    At(30, 1017, 0, 1017, 41, "ここは通さない。@何があっても。"),
    P(40, 1004, 1, 1004, "祈りなど、@鏡に映るまやかし。"),
    P(50, 17, 11, 17, "俺の影か。@不屈が聞いて呆れるな。"),
    L(60, 4, "わたしの影まで……。"),
    L(70, 17, "ダリア、@二人で叩くぞ。"),
    L(80, -1, "影の盾が、@鈍い音を立てて地面に突き立った。"),
    L(90, 4, "クイルさん、@守りはお任せします。"),
    L(100, 4, "わたしは、@影の祈りを断ち切ります。"),
    L(110, 1004, "断ち切れるものなら。"),
    L(120, 17, "不屈の盾を、@なめるなよ。"),
    L(130, 1017, "来い。"),
    At(160, 17, 11, 17, 31, "……倒れなかったぜ。@俺も、影もな。"),
    P(170, 4, 10, 4, "影は、@欠片に変わりましたね。"),
    L(180, 17, "二つとも、@ずしりと重い。"),
    P(190, 1, 9, 1, "お二人とも、@お見事でした。"),
    L(220, 4, "アリアさんも、@ご無事で何よりです。"),
    L(230, 1, "はい。"),
    L(240, 17, "先へ進もう。"),
    L(250, 1, "はい！"),
    P(260, 2, 8, 2, "欠片、@ちゃんと数えてる？"),
    L(270, 1, "もちろんです。"),
};
// Dalia's shadow beside a shield's before the shield bearer has joined:
// Corin fights beside her.
const ScriptLine k4817BeforeQuill[] = {
    P(50, 3, 11, 3, "盾を構えた影か。@しぶとそうだな。"),
    L(70, 3, "ダリア、@二人で叩くぞ。"),
    L(90, 4, "コリンさん、@守りはお任せします。"),
    L(120, 3, "盾なんざ、@叩き割ってやる。"),
    At(160, 3, 11, 3, 31, "……倒れなかったぜ。@影の奴、しぶといな。"),
    L(180, 3, "二つとも、@ずしりと重いぜ。"),
    L(240, 3, "先へ進もう。"),
};

const ScriptLine k4822[] = {
    At(10, 1, 10, 1, 20, "茂みが、@道を塞いでいます。"),
    P(20, 6, 9, 6, "……斬れないな。"),
    P(30, 2, 11, 2, "根っこが@どこかに繋がってるのよ。"),
    L(40, 6, "……根元を探すか。"),
    L(50, 1, "太いツタを@探してみましょう。"),
    L(60, 2, "この階か、@上の階にありそうね。"),
};
const ScriptLine k4822BeforeFena[] = {
    P(20, 3, 9, 3, "……剣じゃ@斬れそうにねえな。"),
    L(40, 3, "根元を探すか。"),
};

// A thicket: its six lines and EVENT_DONE; it stays until its opening has run.
EventResult ThicketScript(CEvent& e) {
    SceneFrame(e, {kAlert}, 70);
    // The buffer takes its size from the main table: a replacement can change what a step says but
    // cannot add a step.
    ScriptLine lines[std::size(k4822)];
    LinesOfThoseThere(e, k4822, {WhileAway({6}, k4822BeforeFena)}, lines);
    // The last line is step 60, so 70 means the talk is through. Unlike 4813, this script finishes
    // no flag of its own.
    return PlaySceneSteps(e, lines, std::size(lines), 70) ? EventResult::EVENT_DONE : EventResult::EVENT_CONTINUE;
}

}  // namespace
}  // namespace floor48

using namespace floor48;

template <>
EventResult CBasementEvent<4813>::Run() {
    SceneFrame(*this, {kAlert}, 240);
    // The table has no line for 140, the moment after speaker 55 says goodbye. This branch clears
    // a portrait once, at stepFrame 1, waits with a count of 90 and goes on to 150, where the
    // others remark on the departure. It has to return before the table player is reached.
    if (step == 140) {
        if (stepFrame == 1) SetPortrait(0, 0);
        WaitStep(*this, 90, 150);
        return EventResult::EVENT_CONTINUE;
    }
    ScriptLine lines[std::size(k4813)];
    LinesOfThoseThere(*this, k4813, {WhileAway({28}, k4813BeforeBexa), WhileAway({8}, k4813BeforeHilde)}, lines);
    if (!PlaySceneSteps(*this, lines, std::size(lines), 240)) return EventResult::EVENT_CONTINUE;
    FinishOwnFlag(*this);
    // Set only at the end of the scene, after the event's own flag.
    SetEventFlag(*this, 2117, 1);
    return EventResult::EVENT_DONE;
}

template <>
EventResult CBasementEvent<4814>::Run() {
    // The battle against enemy 9402 is step 80, the reward step 130 shows item 897, and 200 is the
    // end, just past the last line at 190. No lines are swapped, because only members 1 and 2 and
    // the narration speak.
    static constexpr BattleScene kScene{k4814, std::size(k4814), 80, 251, {{13, 9402, 1}}, 1, {}, 0, 130, 1, 200,
                                        false, 0, 897, true};
    return PlayBattleScene(*this, kScene);
}

template <>
EventResult CBasementEvent<4815>::Run() {
    static constexpr BattleScene kScene{k4815, std::size(k4815), 300, 250, {{13, 2028, 1}}, 1, {}, 0, 370, 1, 450,
                                        false, 0};
    // kScene is constant, so the lines chosen for this party go into a local copy. The buffer must
    // live until PlayBattleScene returns.
    ScriptLine lines[std::size(k4815)];
    BattleScene scene = kScene;
    // Member 50 introduces himself only if he is away and 4911, where he also gives his name, has
    // not been played. The table for 28 stands before the one for 29: both hold step 250, and with
    // both members away only the first has a speaker who is there.
    scene.lines = LinesOfThoseThere(*this, k4815,
                                    {WhenAll({Away(50), Unplayed(4911)}, k4815BeforeZorn),
                                     WhileAway({28}, k4815BeforeBexa), WhileAway({29}, k4815BeforeCado)},
                                    lines);
    return PlayBattleScene(*this, scene);
}

template <>
EventResult CBasementEvent<4817>::Run() {
    // The reward count of 2 goes with the two enemies and with the line at 180, which speaks of
    // two fragments.
    static constexpr BattleScene kScene{k4817, std::size(k4817), 140, 250, {{12, 2004, 1}, {14, 2017, 1}}, 2, {}, 0,
                                        200, 2, 280, false};
    ScriptLine lines[std::size(k4817)];
    BattleScene scene = kScene;
    scene.lines = LinesOfThoseThere(*this, k4817, {WhileAway({17}, k4817BeforeQuill)}, lines);
    return PlayBattleScene(*this, scene);
}

// Each opening passes the number of its thicket: 4820 goes with 4822 and 4821 with 4823.
template <>
EventResult CBasementEvent<4820>::Run() {
    return ThicketOpeningScript(*this, 4822);
}
template <>
EventResult CBasementEvent<4821>::Run() {
    return ThicketOpeningScript(*this, 4823);
}

template <>
EventResult CBasementEvent<4822>::Run() {
    return ThicketScript(*this);
}
template <>
EventResult CBasementEvent<4823>::Run() {
    return ThicketScript(*this);
}
template <>
EventResult CBasementEvent<4824>::Run() {
    return ThicketScript(*this);
}

}  // namespace basement
