// Floor 42 (B9F): the arrival talk (4224), the scene at the vine (4215),
// the three vine barriers that wither once their scenes are seen
// (4216-4218) and five shadow battles (4219-4223).
#include <iterator>

#include "events/story30_50/basement.h"

namespace basement {
namespace floor42 {
namespace {

// There is no row for step 130 between 120 and 140; Run uses it as a pause with an empty stage
// before the newcomer speaks at 140. Row 30 is written out field by field instead of through a
// helper, so it must follow the field order of ScriptLine, where the text comes third.
const ScriptLine k4224[] = {
    At(10, 1, 10, 1, 41, "この階は……@緑の匂いがします。"),
    At(20, 4, 11, 4, 41, "根に絡みついた@ツタが見えますね。"),
    {30, 1, "地下なのに、@こんなに草木が育つなんて。", -1, 0, 0, 1, 48, 0},
    L(40, 1, "大樹の力が@ここまで届いているのでしょうか。"),
    P(50, 2, 0, 2, "ただのツタじゃないわ。@魔力を帯びてる。"),
    L(60, 4, "道を塞いでいる所も@ありそうです。"),
    L(70, 1, "通れない所が@あるかもしれませんね。"),
    L(80, 2, "力ずくで斬っても@すぐ伸びてくるわよ、きっと。"),
    L(90, 1, "何か、@別の方法を探しましょう。"),
    L(100, 2, "ツタの根元を@見つけるのが早そうね。"),
    L(110, 4, "影の気配も@あちこちにあります。"),
    L(120, 1, "気をつけて@進みましょう。"),
    At(140, 25, 0, 25, 41, "おや、@僕の出番かな？"),
    P(150, 4, 1, 4, "ヨリンさん！@いつの間に。"),
};
// Row 150 is Dalia's in both versions and is replaced because she greets the newcomer by name.
const ScriptLine k4224BeforeYorin[] = {
    At(140, 3, 0, 3, 41, "おっと、@俺の出番か？"),
    P(150, 4, 1, 4, "コリンさん、@頼りにしています。"),
};

// Speakers 6 and 42 are the two who may be away. Aria's and Bren's rows are worded to fit either
// version, apart from row 50, where Aria calls フェナさん by name; that row is in the substitute table
// for this reason.
const ScriptLine k4215[] = {
    At(10, 2, 11, 2, 20, "これが@ツタの根元みたいね。"),
    P(20, 1, 10, 1, "大きい……。@脈を打っています。"),
    L(30, 1, "まるで、@生きているみたいです。"),
    P(40, 6, 9, 6, "……斬るか？"),
    L(50, 1, "待ってください、@フェナさん。"),
    L(60, 6, "……分かった。"),
    P(70, 42, 0, 42, "このツタは、@大樹の根を守っているのよ。"),
    L(80, 6, "守っている……？"),
    L(90, 42, "ええ。@敵とそうでない者を見分けているわ。"),
    L(100, 6, "なら、@わたしたちはどっちだ。"),
    L(110, 42, "触れてみれば@分かるでしょう。"),
    L(120, 1, "……あたたかい。"),
    L(130, 2, "ツタが、@少しずつ緩んでいくわ。"),
    L(140, 6, "……認められた、@ということか。"),
    L(150, 1, "他の場所のツタも、@道を開けてくれるでしょうか。"),
    L(160, 42, "この根元に@繋がっているものなら。"),
    L(170, 6, "全部ではない、@ということだな。"),
    L(180, 2, "他にも根元が@あるってことね。"),
    L(190, 1, "下の階も@探してみましょう。"),
    L(200, 42, "鐘が、@その道は正しいと告げているわ。"),
    L(210, 6, "……行こう。"),
};
// The vine's root without the swordswoman or the bell-ringer: Corin and
// Dalia say their lines.
const ScriptLine k4215BeforeFena[] = {
    P(40, 3, 9, 3, "……斬っちまうか？"),
    L(50, 1, "待ってください、@コリンさん。"),
    L(60, 3, "……分かったよ。"),
    L(80, 3, "守ってる……？"),
    L(100, 3, "なら、@俺たちはどっちだ。"),
    L(140, 3, "……認められた、@ってことか。"),
    L(170, 3, "全部じゃねえ、@ってことだな。"),
    L(210, 3, "……行こうぜ。"),
};
// Shares no step with k4215BeforeFena. With both members away the two tables add up, and the
// exchange from 70 to 110 runs between Dalia and Corin in the same order as between the two they
// replace.
const ScriptLine k4215BeforePirra[] = {
    P(70, 4, 0, 4, "このツタは、@大樹の根を守っているようです。"),
    L(90, 4, "ええ。@敵とそうでない者を見分けています。"),
    L(110, 4, "触れてみれば@分かるでしょう。"),
    L(160, 4, "この根元に@繋がっているものなら。"),
    L(200, 4, "祈りが、@その道は正しいと告げています。"),
};

const ScriptLine k4219[] = {
    At(10, 50, 11, 50, 61, "……嫌な予感が@当たったな。"),
    At(20, 1050, 0, 1050, 41, "纏え。@そして、焼き尽くせ。"),
    L(30, 50, "俺の影か。@口まで悪いとはな。"),
    L(40, 50, "ファロ、@お前も来てたのか。"),
    P(50, 1056, 1, 1056, "全部、見えているよ。@君たちの負ける未来も。"),
    P(60, 56, 10, 56, "……あれはぼくの影だね。@でも、見えてるのは嘘だ。"),
    L(70, 50, "嘘だと@分かるのか？"),
    L(80, 56, "影の目は@自分しか映さないからね。"),
    L(90, 50, "なら、@叩き割ってやるまでだ！"),
    L(100, 1050, "来い。"),
    At(150, 50, 11, 50, 61, "……片付いたな。"),
    P(160, 56, 10, 56, "影は、@やっぱり欠片に戻ったね。"),
    L(170, 50, "自分の影を殴るのは、@妙な気分だ。"),
    L(180, 50, "だが、@悪くない。"),
    L(190, 56, "自分に勝つって、@そういうことだよ。"),
    L(200, 50, "観測者らしい@言い方だな。"),
    L(210, 56, "ぼくは見たままを@言っただけさ。"),
    L(220, 50, "……そうかよ。"),
};
// The elementalist's and the observer's shadows before they have joined:
// Corin and Dalia say their lines.
const ScriptLine k4219BeforeZorn[] = {
    At(10, 3, 11, 3, 61, "……嫌な予感が@当たったな。"),
    L(30, 3, "精霊をまとう影か。@口まで悪いとはな。"),
    L(40, 3, "もう一つ、@影がいるぞ。"),
    L(70, 3, "嘘だと@分かるのか？"),
    L(90, 3, "なら、@叩き割ってやるまでだ！"),
    At(150, 3, 11, 3, 61, "……片付いたな。"),
    L(170, 3, "影を殴るのは、@妙な気分だ。"),
    L(180, 3, "だが、@悪くない。"),
    L(200, 3, "うまいこと@言うじゃねえか。"),
    L(220, 3, "……そうかよ。"),
};
// Rows 40 and 200 are still spoken by 50, but the base versions speak to ファロ and of an observer.
// k4219BeforeZorn, listed first in Run, has rows for the same two steps that name nobody, so its
// wording also holds when both members are away.
const ScriptLine k4219BeforeFaro[] = {
    L(40, 50, "もう一つ、@影がいるな。"),
    P(60, 4, 10, 4, "あの影の言葉……@嘘のように聞こえます。"),
    L(80, 4, "影の目は、@自分しか映さないものです。"),
    P(160, 4, 10, 4, "影は、@やっぱり欠片に戻りました。"),
    L(190, 4, "自分に勝つとは、@そういうことです。"),
    L(200, 50, "司祭らしい@言い方だな。"),
    L(210, 4, "見たままを@申し上げただけです。"),
};

// Corin is one of the two who face their shadow here, and he needs no substitute table. Step 110
// is the battle and 130 belongs to the scene as well, so neither may get a row. The talk resumes
// at 150, and Bren joins it only at 180, after the fight.
const ScriptLine k4220[] = {
    At(10, 3, 11, 3, 61, "誰だ、@そこにいるのは。"),
    At(20, 1003, 0, 1003, 41, "よう。@俺の顔を忘れたか？"),
    P(30, 1054, 1, 1054, "頁をめくれば、@結末はもう書いてある。"),
    P(40, 54, 10, 54, "……わたしの影ですか。@困りましたね。"),
    L(50, 3, "ドーヴァ、@あれはお前の影か。"),
    L(60, 1054, "あなたたちは@ここで倒れる。"),
    L(70, 54, "その頁は@わたしが書き直します。"),
    L(80, 3, "いいねえ。@その意気だ。"),
    L(90, 3, "俺の偽物も@まとめて片付けるぞ！"),
    L(100, 1003, "やってみな。"),
    At(150, 3, 11, 3, 61, "ふう……。@偽物にしちゃ、手強かったな。"),
    L(160, 3, "自分と同じ指揮をされると@読み合いになる。"),
    P(170, 54, 10, 54, "影の結末は、@書き換わりました。"),
    P(180, 2, 0, 2, "二人とも@ご苦労さま。"),
    L(190, 3, "ブレンナ、@見てたなら手伝えよ。"),
    L(200, 3, "まったく。"),
    L(210, 2, "わたしの出る幕が@なかっただけよ。"),
    L(220, 2, "欠片は@ちゃんと拾っておいたわ。"),
    L(230, 54, "影たちは、@どこから来るのでしょう。"),
    L(240, 2, "黒き欠片に@心の形が映るのよ。"),
    L(250, 2, "欠片を集めれば、@いずれ元が分かるわ。"),
    At(260, 54, 0, 0, 61, "……では、@この先も記録を続けます。"),
    P(270, 1, 1, 1, "ドーヴァさん、@よろしくお願いします。"),
    L(280, 3, "よし、@行くとするか。"),
    L(290, 3, "影の親玉の顔を@拝みに行こうぜ。"),
};
// The reader's shadow before she has joined: Dalia says her lines.
const ScriptLine k4220BeforeDova[] = {
    P(40, 4, 10, 4, "頁をめくる影……。@不気味です。"),
    L(50, 3, "本の影か……。@誰の影だ？"),
    L(70, 4, "その頁は、@わたしたちが書き直します。"),
    P(170, 4, 10, 4, "影の結末は、@書き換わりました。"),
    L(230, 4, "影たちは、@どこから来るのでしょう。"),
    At(260, 4, 0, 0, 61, "……では、@この先も参りましょう。"),
    P(270, 1, 1, 1, "はい。@よろしくお願いします。"),
};

// Three shadows meet three members who can each be missing. The battle takes step 110, rows 130 to
// 150 follow it, and step 160 is kept free for the battle scene before the talk goes on at 180.
// Row 180 says 三つ, which has to agree with the number of shadows fought.
const ScriptLine k4221[] = {
    At(10, 52, 11, 52, 61, "天秤が……@大きく傾いているわ。"),
    At(20, 1052, 0, 1052, 41, "裁きの時よ。"),
    P(30, 1051, 1, 1051, "この鉄板は、@誰にも破れない。"),
    P(40, 1053, 0, 1053, "あはは！@仮面の下を見せてあげる！"),
    P(50, 51, 10, 51, "俺の影に、@道化の影まで。"),
    P(60, 53, 11, 53, "ぼくの影、@笑い方が下品だね。"),
    P(70, 52, 10, 52, "三つの影……@天秤は釣り合わない。"),
    P(80, 51, 11, 51, "なら、@俺が重りになる。"),
    L(90, 52, "頼もしいわね。"),
    P(100, 1052, 1, 1052, "釣り合わないなら、@壊すだけ。"),
    At(130, 51, 11, 51, 61, "……盾が、@へこんじまった。"),
    P(140, 53, 10, 53, "影のくせに、@やるじゃない。"),
    P(150, 52, 0, 52, "天秤が、@元に戻ったわ。"),
    L(180, 52, "欠片は、@三つ分ね。"),
    L(190, 51, "重い割に、@軽い欠片だな。"),
    L(200, 52, "心の重さは@欠片には残らないのよ。"),
    L(210, 51, "……難しい話は@任せた。"),
    L(220, 53, "さ、行こ行こ！@次の影はどこかな？"),
};
// The balance's, the iron plate's and the masked clown's shadows before
// their members have joined: Bren, Corin and Dalia say their lines.
const ScriptLine k4221BeforeBrisa[] = {
    At(10, 2, 11, 2, 61, "妙な影が……@並んでいるわ。"),
    P(70, 2, 10, 2, "三つの影……@数では負けてるわね。"),
    L(90, 2, "頼もしいわね。"),
    P(150, 2, 0, 2, "影の気配が、@消えたわ。"),
    L(180, 2, "欠片は、@三つ分ね。"),
    L(200, 2, "心の重さは@欠片には残らないのよ。"),
};
// The tables for speakers 52, 51 and 53 have no step in common. All eight mixes of present and
// absent are therefore covered by three tables, without one for each combination. A row that needs
// to know about two absences at once would break this.
const ScriptLine k4221BeforeAmsel[] = {
    P(50, 3, 10, 3, "盾の影に、@道化の影まで。"),
    P(80, 3, 11, 3, "なら、@俺が盾になる。"),
    At(130, 3, 11, 3, 61, "……腕が、@しびれちまった。"),
    L(190, 3, "重い割に、@軽い欠片だな。"),
    L(210, 3, "……難しい話は@任せた。"),
};
// Dalia takes over rows 60, 140 and 220. The last one closes the scene, so the final line changes
// speaker with this table.
const ScriptLine k4221BeforeCira[] = {
    P(60, 4, 11, 4, "あの道化の影、@笑い方が不気味です。"),
    P(140, 4, 10, 4, "影とはいえ、@手強い相手でした。"),
    L(220, 4, "さあ、@次へ参りましょう。"),
};

// Step 150 is the battle and 170 is kept for the scene too; the talk resumes at 190. Rows 110 and
// 120 form a pair in which Dalia addresses ヨリン and is thanked in reply, so both must be replaced
// together.
const ScriptLine k4222[] = {
    At(10, 25, 11, 25, 61, "ふむ。@あれは僕の影だね。"),
    At(20, 1025, 0, 1025, 41, "ぼくは君。@君の技は、全部ぼくのもの。"),
    P(30, 1055, 1, 1055, "影を踏むのは、@わたしの役目……。"),
    P(40, 55, 10, 55, "わたしの影が、@わたしの台詞を言ってる。"),
    L(50, 25, "真似をされるのは@初めてだよ。"),
    L(60, 1025, "真似じゃない。@ぼくが本物さ。"),
    L(70, 55, "影が本物を名乗るなんて、@おかしな話。"),
    L(80, 25, "ふふ、@面白くなってきた。"),
    L(90, 25, "どちらが本物か、@確かめようか。"),
    L(100, 1025, "望むところ。"),
    P(110, 4, 10, 4, "ヨリンさん、@援護します。"),
    L(120, 25, "ありがとう、@ダリア。"),
    L(130, 25, "さあ、@始めよう。"),
    L(140, 1025, "終わらせてあげる。"),
    At(190, 55, 11, 55, 61, "……影が、@消えた。"),
    P(200, 25, 10, 25, "真似比べは、@僕の勝ちだね。"),
    P(210, 1, 0, 1, "お二人とも、@お見事でした。"),
    L(220, 55, "影を踏まれたのは、@初めて……。"),
};
// The mimic's and the shadow treader's shadows before they have joined:
// Corin and Bren say their lines.
const ScriptLine k4222BeforeYorin[] = {
    At(10, 3, 11, 3, 61, "ふむ。@あれは誰かの真似っこか？"),
    L(50, 3, "誰の影か知らねえが、@生意気な口だ。"),
    L(80, 3, "へっ、@面白くなってきた。"),
    L(90, 3, "どっちが本物か、@確かめてやる。"),
    P(110, 4, 10, 4, "コリンさん、@援護します。"),
    L(120, 3, "ありがとよ、@ダリア。"),
    L(130, 3, "さあ、@始めるぞ。"),
    P(200, 3, 10, 3, "真似比べは、@俺たちの勝ちだな。"),
};
// Shares no step with k4222BeforeYorin, so both can apply at once. Row 190 is the first line after
// the battle and sets up the speaker again with At, as the base row does.
const ScriptLine k4222BeforeEmry[] = {
    P(40, 2, 10, 2, "影を踏む影……？@変な台詞ね。"),
    L(70, 2, "影が本物を名乗るなんて、@おかしな話ね。"),
    At(190, 2, 11, 2, 61, "……影が、@消えたわ。"),
    L(220, 2, "影を踏む影、@手強かったわ。"),
};

// Row 30 gives speaker 35 the words but shows picture 1035: the shadow appears while its original
// is still talking. The substitute for this row keeps 1035 and changes only who speaks. Step 120
// is the battle, 140 is kept for the scene, and the row at 160 is written out field by field in
// both versions.
const ScriptLine k4223[] = {
    At(10, 35, 10, 35, 61, "歌が……@聞こえませんか。"),
    L(20, 35, "私の声に@よく似ています。"),
    At(30, 35, 1, 1035, 41, "私の……影？"),
    P(40, 1012, 0, 1012, "燃えろ、@燃えろ、全部燃えろ！"),
    P(50, 12, 11, 12, "うわっ、@あたしの影まで！"),
    L(60, 12, "あんなに乱暴じゃ@ないよ、あたしは！"),
    L(70, 1012, "疾風のように、@焼き払う！"),
    L(80, 12, "……ちょっとは@似てるかも。"),
    L(90, 35, "ルミハヤテさん、@共に歌いましょう。"),
    L(100, 12, "歌は苦手だけど、@火なら任せて！"),
    L(110, 1012, "来い！"),
    {160, 35, "……静かに@なりましたね。", 10, 35, 0, 31, 38, 1},
    P(170, 12, 11, 12, "影の火、@熱かったなあ。"),
    L(180, 35, "影の歌も、@どこか寂しげでした。"),
    L(190, 12, "寂しいのは@あたしも嫌だな。"),
    L(200, 12, "さ、@次に行こう！"),
};
// The cantor's and the flame gale's shadows before they have joined: Dalia
// and Corin say their lines.
const ScriptLine k4223BeforeIvo[] = {
    At(10, 4, 10, 4, 61, "歌が……@聞こえませんか。"),
    L(20, 4, "どこか、@寂しげな声です。"),
    At(30, 4, 1, 1035, 41, "歌う……影？"),
    L(90, 4, "共に、@参りましょう。"),
    {160, 4, "……静かに@なりましたね。", 10, 4, 0, 31, 38, 1},
    L(180, 4, "影の歌も、@どこか寂しげでした。"),
};
// Step 90 is the one this table shares with k4223BeforeIvo. Here speaker 35 calls to コリンさん, which
// works only while 35 is present. The other table comes first in Run and lets Dalia speak without
// a name, so its row suits both absences together.
const ScriptLine k4223BeforeLumi[] = {
    P(50, 3, 11, 3, "うおっ、@火を吹く影まで！"),
    L(60, 3, "ずいぶん@乱暴な影だな。"),
    L(80, 3, "……疾風みてえな@速さだな。"),
    L(90, 35, "コリンさん、@共に参りましょう。"),
    L(100, 3, "歌は苦手だが、@拳なら任せろ！"),
    P(170, 3, 11, 3, "影の火、@熱かったな。"),
    L(190, 3, "寂しいのは@俺も嫌だな。"),
    L(200, 3, "さ、@次に行こうぜ！"),
};

}  // namespace
}  // namespace floor42

using namespace floor42;

// Each call draws the frame first and then moves the scene on, so the backdrop is there during the
// pause of step 130 as well. The scene ends when step 160 is reached.
template <>
EventResult CBasementEvent<4224>::Run() {
    SceneFrame(*this, {}, 160);
    // The table has no row for 130, so this step is handled here and returns before the table is
    // played. Without this block nothing in this method would lead from 130 to 140.
    if (step == 130) {
        // Clearing on frame 1 empties the stage of the earlier speakers. The wait ends on frame
        // 60, the first above 59, and row 140 then brings in the newcomer's portrait.
        if (stepFrame == 1) SetPortraits(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
        if (stepFrame > 59) GoToStep(*this, 140);
        return EventResult::EVENT_CONTINUE;
    }
    ScriptLine lines[std::size(k4224)];
    LinesOfThoseThere(*this, k4224, {WhileAway({25}, k4224BeforeYorin)}, lines);
    if (!PlaySceneSteps(*this, lines, std::size(lines), 160)) return EventResult::EVENT_CONTINUE;
    FinishOwnFlag(*this);
    return EventResult::EVENT_DONE;
}

// The own flag set at the end matters beyond this scene: the vine barrier 4218 is given 4215 as
// the scene it depends on. If the scene finished without its flag, that vine would have nothing to
// react to.
template <>
EventResult CBasementEvent<4215>::Run() {
    SceneFrame(*this, {}, 220);
    ScriptLine lines[std::size(k4215)];
    LinesOfThoseThere(*this, k4215, {WhileAway({6}, k4215BeforeFena), WhileAway({42}, k4215BeforePirra)}, lines);
    if (!PlaySceneSteps(*this, lines, std::size(lines), 220)) return EventResult::EVENT_CONTINUE;
    FinishOwnFlag(*this);
    return EventResult::EVENT_DONE;
}

template <>
EventResult CBasementEvent<4216>::Run() {
    // The argument is the event number of the scene that acts as the key. 4312 plays on floor 43,
    // not here, so this vine stays in the way until the player has been there.
    return VineBarrierScript(*this, 4312);
}
template <>
EventResult CBasementEvent<4217>::Run() {
    // The second key from floor 43: the scene with the reaper at the darkened root.
    return VineBarrierScript(*this, 4313);
}
template <>
EventResult CBasementEvent<4218>::Run() {
    // This vine alone has its key on the same floor, the scene 4215 above.
    return VineBarrierScript(*this, 4215);
}

template <>
EventResult CBasementEvent<4219>::Run() {
    // Enemies 2050 and 2056 are the shadows that speak as 1050 and 1056. The numbers 110, 130 and
    // 230 tie the scene to k4219: two free steps and one step past the last row. Moving rows in
    // the table means checking them here.
    static constexpr BattleScene kScene{k4219, std::size(k4219), 110, 250, {{13, 2050, 1}, {15, 2056, 1}}, 2, {}, 0,
                                        130, 2, 230, false};
    ScriptLine lines[std::size(k4219)];
    // kScene exists once and is constant; the copy made on each call carries the lines chosen for
    // the present party. The lines live in the local buffer, so the copy is good for this call
    // alone.
    BattleScene scene = kScene;
    scene.lines = LinesOfThoseThere(*this, k4219,
                                    {WhileAway({50}, k4219BeforeZorn), WhileAway({56}, k4219BeforeFaro)},
                                    lines);
    return PlayBattleScene(*this, scene);
}

// Only speaker 54 can be missing here, so a single substitute table is enough. It replaces not
// only that speaker's rows but also 50 and 270, in which Corin and Aria say the name ドーヴァ.
template <>
EventResult CBasementEvent<4220>::Run() {
    static constexpr BattleScene kScene{k4220, std::size(k4220), 110, 250, {{12, 2003, 1}, {14, 2054, 1}}, 2, {}, 0,
                                        130, 2, 300, false};
    ScriptLine lines[std::size(k4220)];
    BattleScene scene = kScene;
    scene.lines = LinesOfThoseThere(*this, k4220,
                                    {WhileAway({54}, k4220BeforeDova)},
                                    lines);
    return PlayBattleScene(*this, scene);
}

template <>
EventResult CBasementEvent<4221>::Run() {
    // Both the 3 after the enemy list and the 3 after step 160 go with the three shadows of this
    // fight; the two-shadow scenes have 2 in both places. Keep them in line with the list and with
    // the wording of row 180.
    static constexpr BattleScene kScene{
        k4221, std::size(k4221), 110, 250, {{12, 2051, 1}, {13, 2052, 1}, {14, 2053, 1}}, 3, {}, 0, 160, 3, 230, false};
    ScriptLine lines[std::size(k4221)];
    BattleScene scene = kScene;
    scene.lines = LinesOfThoseThere(*this, k4221,
                                    {WhileAway({52}, k4221BeforeBrisa), WhileAway({51}, k4221BeforeAmsel), WhileAway({53}, k4221BeforeCira)},
                                    lines);
    return PlayBattleScene(*this, scene);
}

// Follows the same path as the other shadow battles: pick the lines, put them in a copy of the
// scene, and let PlayBattleScene decide when the event is over. Its result is passed on unchanged,
// so flags and rewards are not handled in this method.
template <>
EventResult CBasementEvent<4222>::Run() {
    static constexpr BattleScene kScene{k4222, std::size(k4222), 150, 250, {{12, 2025, 1}, {14, 2055, 1}}, 2, {}, 0,
                                        170, 2, 230, false};
    ScriptLine lines[std::size(k4222)];
    BattleScene scene = kScene;
    scene.lines = LinesOfThoseThere(*this, k4222,
                                    {WhileAway({25}, k4222BeforeYorin), WhileAway({55}, k4222BeforeEmry)},
                                    lines);
    return PlayBattleScene(*this, scene);
}

template <>
EventResult CBasementEvent<4223>::Run() {
    // The shadows of 35 and 12 are listed in the order in which they appear in the talk. End step
    // 210 follows row 200, which has the same step in the base table and in the substitute.
    static constexpr BattleScene kScene{k4223, std::size(k4223), 120, 250, {{13, 2035, 1}, {16, 2012, 1}}, 2, {}, 0,
                                        140, 2, 210, false};
    ScriptLine lines[std::size(k4223)];
    BattleScene scene = kScene;
    // The order of these two tables counts, as both have a row for step 90.
    scene.lines = LinesOfThoseThere(*this, k4223,
                                    {WhileAway({35}, k4223BeforeIvo), WhileAway({12}, k4223BeforeLumi)},
                                    lines);
    return PlayBattleScene(*this, scene);
}

}  // namespace basement
