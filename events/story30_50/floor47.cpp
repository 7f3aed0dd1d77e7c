// Floor 47 (B4F) beside its great hole: the thick vine whose end clears the
// floor-48 thicket (4714), three finds that open events elsewhere (4715,
// 4716, 4717), two shadow battles (4718, 4719) and the boss of the floor
// (4721).
#include <iterator>

#include "events/story30_50/basement.h"

namespace basement {
namespace floor47 {
namespace {

// Steps 80 and 90 are free for the find, so the gem is discovered at 60 and admired from 100 on.
// Step 180 names 200 as its successor because there is no step 190; an ordinary line would lead
// ten further, to a step without a line.
const ScriptLine k4715[] = {
    At(10, 21, 11, 21, 61, "神霊が……@ここに何かを隠しています。"),
    L(20, 21, "祈りを捧げれば、@見せてくれるはずです。"),
    P(30, 2, 10, 2, "祈るだけで@宝が出てくるの？"),
    L(40, 21, "神霊は、@祈る者を見ていますから。"),
    L(50, 2, "……便利ね。"),
    L(60, 21, "……見つけました。"),
    L(70, 2, "本当に出てきた……。"),
    L(100, 2, "きれいな宝石ね。"),
    L(110, 21, "翠の宝石……。@神霊の祝福が宿っています。"),
    L(120, 21, "これを持つ者を、@神霊が導くでしょう。"),
    L(130, 2, "導くって、@どこへ？"),
    L(140, 21, "それは、@神霊のみぞ知ることです。"),
    P(150, 13, 9, 13, "宝石の中に、@細かい仕掛けが見えるよ。"),
    L(160, 2, "仕掛け？"),
    L(170, 2, "マレン、@分かるの？"),
    To(180, 13, 200, "からくり技師の目は@ごまかせないよ。"),
    L(200, 21, "この階のどこかで、@何かが目覚めたようです。"),
};
// The green gem without the spirit's supplicant or the mechanic: Dalia
// prays it out, Corin looks into it.
const ScriptLine k4715BeforeUlla[] = {
    At(10, 4, 11, 4, 61, "この辺りに……@何かが隠されています。"),
    L(20, 4, "祈りを捧げれば、@見つかるかもしれません。"),
    L(40, 4, "祈りは、@道を示してくれますから。"),
    L(60, 4, "……見つけました。"),
    L(110, 4, "翠の宝石……。@祝福が宿っています。"),
    L(120, 4, "これを持つ者を、@どこかへ導くのでしょう。"),
    L(140, 4, "それは、@まだ分かりません。"),
    L(200, 4, "この階のどこかで、@何かが目覚めたようです。"),
};
// Step 170 is spoken by Bren but calls the mechanic by name, so it is replaced along with his own
// two lines. Step 180 has to keep the jump to 200.
const ScriptLine k4715BeforeMaren[] = {
    P(150, 3, 9, 3, "宝石の中に、@細けえ仕掛けが見えるぞ。"),
    L(170, 2, "コリン、@分かるの？"),
    To(180, 3, 200, "酒場の親父の目は、@ごまかせねえよ。"),
};

// The talk pauses after 30 for the find at 40 and goes on at 60. The speakers are 1, 2 and 3 only,
// so this scene has no replacement table.
const ScriptLine k4716[] = {
    At(10, 3, 11, 3, 21, "おっ、@こんな所に何か落ちてるぞ。"),
    P(20, 1, 10, 1, "燃えるように@赤い花ですね。"),
    L(30, 3, "拾っておくか。"),
    L(60, 3, "花なのに、@ほんのり熱いな。"),
    L(70, 3, "地下で咲く花か。@珍しいもんだ。"),
    L(80, 1, "大樹の上の階で、@見た覚えがあります。"),
    L(90, 3, "上の階？@２１Ｆあたりか。"),
    L(100, 1, "はい。@あそこにも、同じ熱を感じました。"),
    P(110, 2, 0, 2, "なら、@上に戻って確かめる価値はあるわね。"),
    L(120, 1, "行ってみましょう。"),
    L(130, 3, "寄り道も@冒険のうちだな。"),
    L(140, 3, "酒場の土産話にも@なるしな。"),
    L(150, 3, "よし、@決まりだ。"),
};

// The find comes right after the first line, at 20, and the talk resumes at 40. The lines about
// the 22nd floor prepare the player for flag 2210, which Run sets at the end.
const ScriptLine k4717[] = {
    At(10, 2, 11, 2, 21, "床に、@古い写しが落ちてるわ。"),
    L(40, 2, "魔法陣が@描き写されているわね。"),
    P(50, 1, 10, 1, "どこの魔法陣でしょう？"),
    L(60, 1, "見覚えがあるような……。"),
    L(70, 2, "大樹の２２Ｆね。@あそこの床にあった紋様よ。"),
    L(80, 2, "写しがあれば、@あの魔法陣を動かせるかも。"),
    L(90, 2, "一度、@上へ戻ってみましょう。"),
    L(100, 1, "はい。"),
    P(110, 7, 0, 7, "……あ。@それ、拾ったの……？"),
    L(120, 7, "……その陣の先、@こわいものが待ってるよ……。"),
    L(130, 2, "ガロットが言うと、@冗談に聞こえないわね。"),
    L(140, 1, "気をつけて行きます。"),
};
// Steps 110 and 120 are the absent member's own lines; 130 is Bren's reply, which names the
// speaker and so has to change with them.
const ScriptLine k4717BeforeGarrot[] = {
    P(110, 3, 0, 3, "ほう、@面白いもんを拾ったな。"),
    L(120, 3, "その陣の先に、@何が待ってるんだろうな。"),
    L(130, 2, "コリンが言うと、@宝探しに聞こえるわね。"),
};

// Step 100 repeats step 50 word for word on purpose: 110 remarks that the same thing was said
// twice, and 120 answers. Changing one of the pair means changing the other.
const ScriptLine k4718[] = {
    At(10, 1, 11, 1, 31, "鐘の音が……@二つ聞こえます。"),
    P(20, 6, 10, 6, "……一つは、@ピラの鐘ではない。"),
    P(30, 1042, 0, 1042, "鐘は告げる。@あなたたちの死を。"),
    P(40, 1006, 1, 1006, "一閃で、@終わらせる。"),
    L(50, 6, "……わたしの影か。"),
    P(60, 42, 11, 42, "わたしの影も。@鐘の音が濁っているわ。"),
    L(70, 6, "……斬る。"),
    L(80, 42, "ええ。@偽りの鐘は、止めないと。"),
    L(90, 6, "一閃には、@一閃で返す。"),
    L(100, 6, "……わたしの影か。"),
    L(110, 42, "フェナ、@同じことを二度言ったわよ。"),
    L(120, 6, "……大事なことだ。"),
    P(130, 1, 11, 1, "行きましょう！"),
    P(180, 42, 11, 42, "鐘の音が、@一つに戻ったわ。"),
    P(190, 1, 10, 1, "よかった……。"),
    L(200, 42, "偽りの鐘は、@もう鳴らない。"),
    P(210, 6, 9, 6, "……欠片は二つ。"),
    L(220, 1, "大事に持っていきます。"),
};
// The swordswoman's and the bell-ringer's shadows before they have joined:
// Corin and Dalia say their lines.
const ScriptLine k4718BeforeBoth[] = {
    P(20, 3, 10, 3, "……どっちも、@嫌な音だな。"),
};
// Step 20 keeps 6 as its speaker and only avoids the absent bell-ringer's name. It therefore fits
// only while 6 is present; k4718BeforeBoth covers the case where both are away.
const ScriptLine k4718BeforePirra[] = {
    P(20, 6, 10, 6, "……一つは、@ただの鐘ではない。"),
    P(60, 4, 11, 4, "もう一つは、@鐘を鳴らす影です。"),
    L(80, 4, "ええ。@偽りの鐘は、止めないと。"),
    L(110, 4, "同じことを@二度おっしゃいました。"),
    P(180, 4, 11, 4, "鐘の音が、@一つに戻りました。"),
    L(200, 4, "偽りの鐘は、@もう鳴りません。"),
};
// Steps 50 and 100 are the same line again, so that the remark at 110 still makes sense with Corin
// speaking.
const ScriptLine k4718BeforeFena[] = {
    P(20, 3, 10, 3, "……どっちも、@嫌な音だな。"),
    L(50, 3, "……剣士の影か。"),
    L(70, 3, "……ぶっ飛ばす。"),
    L(90, 3, "一閃だろうが、@返してやる。"),
    L(100, 3, "……剣士の影か。"),
    L(110, 42, "同じことを@二度言ったわよ。"),
    L(120, 3, "……大事なことだ。"),
    P(210, 3, 9, 3, "……欠片は二つだ。"),
};

// The battle takes 140, the line at 160 closes it, and the find sits at 170, with talk again from
// 190. This base version assumes that 49 has not joined: she fights as a stranger and gives her
// name only at 210.
const ScriptLine k4719[] = {
    At(10, 1, 10, 1, 31, "影が……@三つもいます。"),
    P(20, 1021, 0, 1021, "神霊は、@もう誰の祈りも聞かない。"),
    P(30, 1045, 1, 1045, "六華の舞は、@死の舞。"),
    P(40, 1049, 0, 1049, "怒れ、怒れ！@全部ぶっ壊せ！"),
    P(50, 50, 11, 50, "見覚えのない影が@一つ混じってるな。"),
    L(60, 1, "ゾルンさん、@あの影は……？"),
    L(70, 50, "憤怒の狂戦士。@噂には聞いていた。"),
    P(80, 49, 11, 49, "……あたしの影だよ。"),
    L(90, 1045, "踊れ、@倒れるまで。"),
    L(100, 1, "あなたは……？"),
    L(110, 49, "名乗るのは後。@まずはあいつを黙らせる。"),
    L(120, 1, "分かりました。@一緒に戦いましょう！"),
    L(130, 21, "神霊よ、@わたくしたちに加護を。"),
    P(160, 1, 10, 1, "終わりました……。"),
    P(190, 49, 11, 49, "……やるじゃないか。"),
    L(200, 1, "ありがとうございました。@あなたは……。"),
    L(210, 49, "イェッサ。@怒りを力に変える狂戦士さ。"),
    L(220, 1, "イェッサさん。@わたしはアリアです。"),
    L(230, 49, "知ってるよ。@上じゃ有名人だからね。"),
    P(240, 50, 0, 50, "一人で、@この地下にいたのか？"),
    L(250, 50, "危ない真似をする。"),
    L(260, 49, "一人のほうが、@怒りに任せて戦えるのさ。"),
    L(270, 1, "でも、@一人は寂しくありませんか？"),
    L(280, 50, "……アリアらしいな。"),
    L(290, 1, "よかったら、@一緒に行きませんか？"),
    L(300, 49, "……考えとくよ。"),
    L(310, 50, "素直じゃないな。"),
    L(320, 49, "うるさいね。"),
    P(330, 21, 1, 21, "神霊が、@あなたの怒りを案じています。"),
    L(340, 21, "怒りは、@いつか身を焼きますよ。"),
    L(350, 21, "どうか、@ご自分を大切に。"),
    L(360, 49, "……祈りなんて、@柄じゃないんだけどね。"),
    L(370, 21, "祈るのは、@わたくしの役目ですから。"),
    L(380, 21, "また会いましょう。"),
    L(390, 49, "……ああ。@またね。"),
};
// The berserker joined already (met beside the great hole): no names asked.
const ScriptLine k4719WithYessa[] = {
    P(50, 50, 11, 50, "見覚えのある影が@一つ混じってるな。"),
    L(70, 50, "憤怒の狂戦士……。@イェッサの影だ。"),
    L(100, 1, "イェッサさん……！"),
    L(110, 49, "話は後。@まずはあいつを黙らせる。"),
    L(200, 1, "ありがとうございました、@イェッサさん。"),
    L(210, 49, "礼はいらないよ。@自分の影だからね。"),
    L(220, 1, "でも、@一緒に戦えてよかったです。"),
    L(230, 49, "……まあね。"),
    P(240, 50, 0, 50, "一人で、@先に来ていたのか？"),
    L(290, 1, "次は、@一緒に進みましょうね。"),
    L(380, 21, "これからも、@共に参りましょう。"),
    L(390, 49, "……ああ。@よろしくね。"),
};
// The same before the elementalist has joined: Corin says his lines.
const ScriptLine k4719WithYessaBeforeZorn[] = {
    P(50, 3, 11, 3, "見覚えのある影が@一つ混じってるな。"),
    L(60, 1, "コリンさん、@あの影は……？"),
    L(70, 3, "憤怒の狂戦士……。@イェッサの影だ。"),
    P(240, 3, 0, 3, "一人で、@先に来てたのか？"),
};
// The same before the spirit's supplicant has joined.
const ScriptLine k4719WithYessaBeforeUlla[] = {
    L(380, 4, "これからも、@共に参りましょう。"),
};
// Before the elementalist has joined: Corin says his lines.
const ScriptLine k4719BeforeZorn[] = {
    P(50, 3, 11, 3, "見覚えのねえ影が@一つ混じってるな。"),
    L(60, 1, "コリンさん、@あの影は……？"),
    L(70, 3, "憤怒の狂戦士。@噂には聞いてたぜ。"),
    P(240, 3, 0, 3, "一人で、@この地下にいたのか？"),
    L(250, 3, "危ねえ真似するな。"),
    L(280, 3, "……アリアらしいな。"),
    L(310, 3, "素直じゃねえな。"),
};
// Before the spirit's supplicant has joined: Dalia prays.
const ScriptLine k4719BeforeUlla[] = {
    L(130, 4, "祈りよ、@わたしたちに加護を。"),
    P(330, 4, 1, 4, "あなたの怒りが、@わたしは心配です。"),
    L(340, 4, "怒りは、@いつか身を焼きます。"),
    L(350, 4, "どうか、@ご自分を大切に。"),
    L(370, 4, "祈るのは、@わたしの役目ですから。"),
    L(380, 4, "また会いましょう。"),
};

// Step 60 jumps to the battle at 80 because 70 does not exist. The narration at 110 announces what
// the find at 130 hands over, so steps 130 and 140 carry no line. Only Aria, Bren and the narrator
// speak, so no replacements are needed.
const ScriptLine k4721[] = {
    At(10, 2, 11, 2, 20, "とんでもない気配よ。@覚悟はいい？"),
    P(20, 1, 10, 1, "はい。@みなさん、準備はいいですか？"),
    L(30, 2, "いつでもいいわ。"),
    L(40, 1, "雷の音が@近づいてきます……！"),
    L(50, 2, "来るわよ！"),
    To(60, 1, 80, "行きます！"),
    {90, 2, "はあ……はあ……。@なんとか、勝てたわね。", 11, 2, 0, 120, 128, 120},
    P(100, 1, 10, 1, "何か@落ちています。"),
    L(110, -1, "倒れた魔物の跡に、@雷をまとう封印が残されていた。"),
    L(120, 2, "雷の封印ね。"),
    L(150, 1, "あの魔物は、@これを守っていたのでしょうか。"),
    L(160, 2, "守っていたのか、@封じられていたのか。"),
    L(170, 1, "どちらにしても、@大切に持っていきます。"),
    L(180, 2, "ええ。@きっと役に立つわ。"),
    L(190, 1, "先へ進みましょう。"),
};

}  // namespace
}  // namespace floor47

using namespace floor47;

// The number passed is the event of the thicket on floor 48, which this vine opens from here.
template <>
EventResult CBasementEvent<4714>::Run() {
    return ThicketOpeningScript(*this, 4824);
}

template <>
EventResult CBasementEvent<4715>::Run() {
    // kNoBattle with an empty enemy list turns the battle scene into talk and a find. The last
    // values matter here: 900 is the number of the thing found, in place of the black fragments
    // that the shadow battles leave to the defaults.
    static constexpr BattleScene kScene{k4715, std::size(k4715), kNoBattle, 0, {}, 0, {}, 0, 80, 1, 210, false, 128,
                                        900, true};
    ScriptLine lines[std::size(k4715)];
    BattleScene scene = kScene;
    // The two tables share no step, so their order has no effect. With both members away, Corin's
    // 150 to 180 follow directly on Dalia's 140.
    scene.lines = LinesOfThoseThere(*this, k4715, {WhileAway({21}, k4715BeforeUlla), WhileAway({13}, k4715BeforeMaren)},
                                    lines);
    // The steps are played directly, not through PlayBattleScene, because a second flag has to be
    // set at the end. Until the last step is done this returns early, so neither flag changes
    // while the scene is still running.
    if (!PlayBattleSceneSteps(*this, scene)) return EventResult::EVENT_CONTINUE;
    FinishOwnFlag(*this);
    // The event's own flag closes this find; flag 4816 is what the discovery sets off elsewhere.
    SetEventFlag(*this, 4816, 1);
    return EventResult::EVENT_DONE;
}

template <>
EventResult CBasementEvent<4716>::Run() {
    // The find is at step 40, one piece of item 907, and the scene ends at 160, one step past the
    // last line at 150.
    static constexpr BattleScene kScene{k4716, std::size(k4716), kNoBattle, 0, {}, 0, {}, 0, 40, 1, 160, false, 128,
                                        907, true};
    // The constant scene is passed as it is: without replacements there is no need for a line
    // buffer or a copy.
    if (!PlayBattleSceneSteps(*this, kScene)) return EventResult::EVENT_CONTINUE;
    FinishOwnFlag(*this);
    // Flag 2116 is the lasting effect on the upper floors, to which the talk at 80 to 110 points
    // the player.
    SetEventFlag(*this, 2116, 1);
    return EventResult::EVENT_DONE;
}

template <>
EventResult CBasementEvent<4717>::Run() {
    // The find at step 20 gives one piece of item 902. End step 150 follows the last line at 140.
    static constexpr BattleScene kScene{k4717, std::size(k4717), kNoBattle, 0, {}, 0, {}, 0, 20, 1, 150, false, 128,
                                        902, true};
    ScriptLine lines[std::size(k4717)];
    BattleScene scene = kScene;
    scene.lines = LinesOfThoseThere(*this, k4717, {WhileAway({7}, k4717BeforeGarrot)}, lines);
    // An unfinished scene leaves here on each frame. Only the call that reaches the end step goes
    // on to the two flags below.
    if (!PlayBattleSceneSteps(*this, scene)) return EventResult::EVENT_CONTINUE;
    FinishOwnFlag(*this);
    SetEventFlag(*this, 2210, 1);
    return EventResult::EVENT_DONE;
}

template <>
EventResult CBasementEvent<4718>::Run() {
    static constexpr BattleScene kScene{k4718, std::size(k4718), 140, 250, {{15, 2006, 1}, {16, 2042, 1}}, 2, {}, 0,
                                        160, 2, 230, false};
    ScriptLine lines[std::size(k4718)];
    BattleScene scene = kScene;
    // The table for both absentees must come first. With 6 and 42 away, step 20 is present in all
    // three tables, and the entry in k4718BeforePirra would let the absent 6 speak. Step 110
    // likewise goes to Dalia, because k4718BeforePirra stands before k4718BeforeFena, whose entry
    // is spoken by 42.
    scene.lines = LinesOfThoseThere(*this, k4718,
                                    {WhileAway({6, 42}, k4718BeforeBoth), WhileAway({42}, k4718BeforePirra),
                                     WhileAway({6}, k4718BeforeFena)},
                                    lines);
    return PlayBattleScene(*this, scene);
}

template <>
EventResult CBasementEvent<4719>::Run() {
    // Find count 3 matches the three enemies. End step 400 lies just past the long talk that
    // follows the fight.
    static constexpr BattleScene kScene{
        k4719, std::size(k4719), 140, 250, {{12, 2021, 1}, {13, 2045, 1}, {14, 2049, 1}}, 3, {}, 0, 170, 3, 400, false};
    ScriptLine lines[std::size(k4719)];
    BattleScene scene = kScene;
    // Narrow conditions stand before wide ones, and the tables add up step by step. With 49 there
    // and 50 away, step 50 comes from the first table, 100 from k4719WithYessa, and 250 from
    // k4719BeforeZorn, as the earlier tables lack it. If k4719BeforeZorn stood first, Corin would
    // call her shadow unfamiliar although she has already joined.
    scene.lines = LinesOfThoseThere(*this, k4719,
                                    {WhenAll({There(49), Away(50)}, k4719WithYessaBeforeZorn),
                                     WhenAll({There(49), Away(21)}, k4719WithYessaBeforeUlla),
                                     WhenAll({There(49)}, k4719WithYessa), WhileAway({50}, k4719BeforeZorn),
                                     WhileAway({21}, k4719BeforeUlla)},
                                    lines);
    return PlayBattleScene(*this, scene);
}

template <>
EventResult CBasementEvent<4721>::Run() {
    // One enemy, 9403, at step 80, and one piece of item 898 at step 130. The item number is given
    // explicitly because this boss does not leave the usual fragments.
    static constexpr BattleScene kScene{k4721, std::size(k4721), 80, 251, {{13, 9403, 1}}, 1, {}, 0, 130, 1, 200,
                                        false, 0, 898, true};
    return PlayBattleScene(*this, kScene);
}

}  // namespace basement
