// Floor 16: the arrival (1600), the first monster of the distortion chain
// (1610), the tear in space (1611), the guardian found behind it (1612), the
// floor boss and the sapphire seal (1613), the late re-fight (1614) and the
// last of the four hidden bosses (1615).
#include <iterator>

#include "events/story10_19/story10_19.h"

namespace story10_19 {
namespace floor16 {
namespace {

// Steps 30, 40 and 110 place portraits: 4 in slot 1, 44 in slot 0, then 42 in slot 1 over 4. The
// override tables below depend on this order.
constexpr ScriptLine k1600[] = {
    First(10, 1, 10, 1, "第十六階層……@空気が重たいです。"),
    LnP(20, 2, 11, 2, "魔力が渦を巻いてるわ。@どこか歪んでる。"),
    LnP(30, 4, 1, 4, "空間そのものが@軋んでいるようです。"),
    LnP(40, 44, 0, 44, "時の流れも@乱れているわ。"),
    Ln(50, 1, "サンナさんにも@分かるのですか？"),
    Ln(60, 44, "ええ。@砂時計が逆さに落ちる感じ。"),
    Ln(70, 2, "分かるような、@分からないような……。"),
    Ln(80, 4, "剣の仕業でしょうか。"),
    Ln(90, 44, "たぶん違う。@もっと古い傷よ。"),
    Ln(100, 1, "古い傷……？"),
    LnP(110, 42, 1, 42, "鐘が小さく鳴っているわ。@良くない兆しね。"),
    Ln(120, 2, "ピラの鐘が鳴ると@ろくなことがないのよね。"),
    Ln(130, 42, "鐘は告げるだけよ。@起こすわけじゃないわ。"),
    Ln(140, 44, "この階層のどこかに@空間の裂け目がある。"),
    Ln(150, 1, "裂け目から@魔物が出てくるのですか？"),
    Ln(160, 44, "そう。@放っておけば広がっていく。"),
    Ln(170, 2, "なら、@出てくる端から倒すまでよ。"),
    Ln(180, 42, "頼もしいわね。"),
    Ln(190, 1, "でも、剣も@追わなければいけません。"),
    Ln(200, 44, "剣の気配は@まだ上の方。急ぐ必要はないわ。"),
    Ln(210, 2, "一つずつ@片付けていきましょう。"),
    Ln(220, 44, "ええ。@足元から固めるのが一番。"),
    Ln(230, 1, "はい！@行きましょう！"),
};

constexpr ScriptLine k1610[] = {
    First(10, 2, 11, 2, "……何か来るわ。@空間が裂けてる！"),
    LnP(20, 1, 10, 1, "裂け目から@腕が伸びてきます！"),
    Ln(30, 2, "見たこともない魔物ね。"),
    Ln(40, 1, "こちらに@気づいています！"),
    LnP(50, 44, 0, 44, "歪みから生まれた魔物よ。@この世の理が通じない。"),
    Ln(60, 2, "理が通じなくても、@魔法は通じるでしょ。"),
    Ln(70, 44, "たぶんね。"),
    Ln(80, 1, "たぶん、ですか……。"),
    Ln(90, 44, "倒せば@裂け目は一度閉じるはず。"),
    Ln(100, 2, "一度？"),
    Ln(110, 44, "裂け目は別の階層へ@逃げるでしょうね。"),
    Ln(120, 1, "追いかけっこですね。"),
    Ln(130, 2, "いいわ、@付き合ってあげる！"),
    AtP(150, 2, 120, 11, 2, 120, "やったわね。@手応えはあったわ。"),
    LnP(160, 1, 10, 1, "裂け目が@小さくなっていきます。"),
    LnP(170, 44, 0, 44, "でも、消えてはいない。"),
    Ln(180, 2, "どこへ行ったの？"),
    Ln(190, 44, "上よ。@第十七階層に気配が移った。"),
    Ln(200, 1, "追いかけましょう。"),
    Ln(210, 44, "急がなくていいわ。@裂け目は逃げ足が遅いの。"),
    Ln(220, 2, "逃げ足の遅い裂け目って@なんだか間抜けね。"),
    Ln(230, 44, "侮らないで。@広がれば大樹が裂ける。"),
    Ln(240, 1, "それは大変です！"),
    Ln(250, 2, "分かったわ。@次も叩けばいいのね。"),
    Ln(260, 44, "そういうこと。"),
};

constexpr ScriptLine k1611[] = {
    First(10, 1, 10, 1, "ここにも@裂け目があります。"),
    Ln(20, -1, "空間に開いた黒い裂け目が、@低くうなっている。"),
    LnP(30, 2, 11, 2, "前の裂け目より@ずっと大きいわね。"),
    LnP(40, 44, 0, 44, "これが裂け目の根よ。"),
    Ln(50, 1, "閉じられないのですか？"),
    Ln(60, 44, "今は無理。@逃げた魔物が力を送っている。"),
    Ln(70, 2, "魔物を全部倒せば@閉じるってこと？"),
    Ln(80, 44, "ええ。@上の階層で片を付けましょう。"),
    Ln(90, 1, "それまで@ここは通れませんね。"),
    Ln(100, 2, "回り道を探すしかないわね。"),
};

constexpr ScriptLine k1612[] = {
    First(10, 44, 11, 44, "止まって。@誰か倒れているわ。"),
    LnP(20, 2, 10, 2, "鎧を着た人ね。@ひどい傷だわ。"),
    Ln(30, 1, "大丈夫ですか！"),
    LnP(40, 1, 9, 1, "……息はあります！"),
    Ln(50, 44, "裂け目の魔物に@やられたのね。"),
    Ln(60, 2, "手当てしないと。"),
    Ln(70, 1, "ダリアさん、@手当てをお願いします！"),
    At(80, 2, 60, "……待って。@目を開けたわ。"),
    Ln(90, 44, "意識が戻ったのね。"),
    Ln(100, 1, "しっかりしてください！"),
    {110, 47, "……ここは……。@俺は、生きているのか。", -1, 0, 0, 210},
    LnP(120, 1, 10, 1, "よかった……！@気がつきましたね。"),
    LnP(130, 2, 11, 2, "あなた、@名前は言える？"),
    Ln(140, 47, "ヴァロ。@ヴァロ・アイギスだ。"),
    Ln(150, 47, "加護の守護者を@名乗っている。"),
    LnP(160, 4, 9, 4, "傷を塞ぎます。@じっとしていてください。"),
    Ln(170, 47, "すまない……。"),
    Ln(180, 4, "深い傷ですが、@命に別状はありません。"),
    Ln(190, 1, "何があったのですか？"),
    Ln(200, 47, "裂け目から出た魔物と@戦っていた。"),
    Ln(210, 47, "三匹までは倒したが、@四匹目に不覚を取った。"),
    Ln(220, 2, "一人で三匹も？@無茶するわね。"),
    Ln(230, 47, "守る者がいたんだ。@放ってはおけなかった。"),
    Ln(240, 1, "守る者……？"),
    Ln(250, 47, "下の階層から迷い込んだ@冒険者たちだ。"),
    Ln(260, 47, "逃がすことはできた。@それで十分だ。"),
    Ln(270, 4, "立派なお心がけです。"),
    Ln(280, 2, "でも、あなたが倒れたら@元も子もないわ。"),
    Ln(290, 47, "……返す言葉もない。"),
    LnP(300, 44, 9, 44, "裂け目の魔物は@わたしたちが何とかするわ。"),
    Ln(310, 47, "お前たちが？"),
    Ln(320, 44, "ええ。@この階層の裂け目は、@放っておけないもの。"),
    Ln(330, 47, "そうか……。@頼もしいな。"),
    Ln(340, 1, "ヴァロさん、@一緒に来ませんか？"),
    Ln(350, 47, "俺が？"),
    Ln(360, 1, "一人で戦うより、@みんなで戦う方が安全です。"),
    Ln(370, 2, "それに、@盾役が欲しかったのよね。"),
    Ln(380, 47, "盾役か。@それなら得意だ。"),
    Ln(390, 44, "加護の守護者……@噂は聞いているわ。"),
    Ln(400, 47, "どんな噂だ？"),
    Ln(410, 44, "仲間の前に立って@決して退かない、と。"),
    Ln(420, 47, "……退き方を@知らないだけだ。"),
    Ln(430, 2, "それ、@褒めてないわよね。"),
    Ln(440, 1, "ふふっ。"),
    Ln(450, 47, "だが、@一つ気がかりがある。"),
    Ln(460, 1, "何でしょう？"),
    Ln(470, 47, "第十一階層に@仲間を一人残してきた。"),
    Ln(480, 47, "裂け目の魔物を追う前に、@そこで別れたんだ。"),
    Ln(490, 2, "第十一階層ね。@帰りに寄ってみましょう。"),
    Ln(500, 47, "助かる。"),
    Ln(510, 4, "傷が治るまでは@無理をしないでくださいね。"),
    Ln(520, 47, "分かっている。"),
    Ln(530, 44, "本当に分かってる？"),
    Ln(540, 47, "……努力する。"),
    Ln(550, 2, "不安しかないわね。"),
    Ln(560, 1, "大丈夫です。@わたしたちが見ていますから。"),
    Ln(570, 47, "見張られるのは@慣れていないが……。"),
    Ln(580, 47, "悪くない。"),
    Ln(590, 4, "では、@参りましょうか。"),
    Ln(600, 47, "ああ。@この盾、お前たちに預けよう。"),
    Ln(610, 1, "よろしくお願いします！"),
};

// Before the time-weaver (roster 44) has joined (floor 15) roster 3 feels
// the floor's weight in her lines and roster 4 reads the tear; before the
// death bell (42) has joined (floor 14) roster 4 says her lines.
constexpr ScriptLine k1600InSannasPlace[] = {
    LnP(40, 3, 0, 3, "なんだか@頭がくらくらするぜ。"),
    Ln(50, 1, "コリンさんも@ですか？"),
    Ln(60, 3, "ああ。@足元が逆さになったみてえだ。"),
    Ln(90, 3, "さあな。@剣とは別の気配がするぜ。"),
    Ln(100, 1, "別の気配……？"),
    Ln(140, 3, "空間が歪んでるってことは……@どこかに裂け目でも@あるんじゃねえか？"),
    Ln(160, 3, "かもな。@放っておくとまずそうだ。"),
    Ln(200, 3, "剣の野郎は@まだ上の方だろ。@焦るこたねえ。"),
    Ln(220, 3, "おう。@足元から固めるのが一番だ。"),
};
constexpr ScriptLine k1600InPirrasPlace[] = {
    Ln(110, 4, "何か、@良くない兆しを感じます。"),
    Ln(120, 2, "こういう勘は@当たってほしくないわね。"),
    Ln(130, 4, "兆しは兆しです。@備えれば変えられます。"),
    Ln(180, 4, "頼もしいですね。"),
};
constexpr auto k1600BeforeSanna = WithLinesOf(k1600, k1600InSannasPlace);
constexpr auto k1600BeforePirra = WithLinesOf(k1600, k1600InPirrasPlace);
// The two override sets share no step, so the order in which they are applied doesn't matter.
// Together they replace each line spoken by 44 or 42, along with the replies that would no longer
// fit.
constexpr auto k1600BeforeBoth = WithLinesOf(k1600BeforeSanna, k1600InPirrasPlace);

// Before the time-weaver has joined roster 4 reads the tear's monster.
constexpr ScriptLine k1610InSannasPlace[] = {
    LnP(50, 4, 0, 4, "歪みから生まれた魔物です。@この世の理が通じません。"),
    Ln(70, 4, "……おそらくは。"),
    Ln(80, 1, "おそらく、ですか……。"),
    Ln(90, 4, "倒せば@裂け目は一度閉じるはずです。"),
    Ln(110, 4, "裂け目は別の階層へ@逃げるでしょう。"),
    LnP(170, 4, 0, 4, "でも、@消えてはいません。"),
    Ln(190, 4, "上です。@第十七階層に気配が移りました。"),
    Ln(210, 4, "急がなくても大丈夫です。@裂け目の動きは遅いようです。"),
    Ln(230, 4, "侮ってはいけません。@広がれば大樹が裂けます。"),
    Ln(260, 4, "そういうことです。"),
};
// Each line of roster 44 is covered, so nobody speaks who isn't in the party. A new line for 44 in
// k1610 needs a counterpart in the override table. Step 80 is replaced too, though roster 1 says
// it, because it echoes the wording of step 70.
constexpr auto k1610BeforeSanna = WithLinesOf(k1610, k1610InSannasPlace);

// Before the first monster of the chain has been beaten (1610, which waits
// for the end of the first arc) the party finds the tear as the first it
// sees, with nothing yet fled through it.
constexpr ScriptLine k1611BeforeTheChain[] = {
    First(10, 1, 10, 1, "空間が@裂けています！"),
    LnP(30, 2, 11, 2, "ずいぶん大きな@裂け目ね。"),
    Ln(60, 44, "今は無理。@向こうから何かが@力を送っている。"),
    Ln(70, 2, "その何かを倒せば@閉じるってこと？"),
    Ln(80, 44, "ええ。@いずれ姿を見せるはずよ。"),
};
constexpr ScriptLine k1611InSannasPlace[] = {
    LnP(40, 4, 0, 4, "これが裂け目の根のようです。"),
    Ln(60, 4, "今は無理でしょう。@逃げた魔物が力を送っています。"),
    Ln(80, 4, "ええ。@上の階層で片を付けましょう。"),
};
// Steps 60 and 80 depend on both conditions at once: who speaks, and whether a monster has already
// fled. That is why roster 4 needs this second set; the one above speaks of the fled monster and
// of settling things on the floors above.
constexpr ScriptLine k1611InSannasPlaceBeforeTheChain[] = {
    LnP(40, 4, 0, 4, "これが裂け目の根のようです。"),
    Ln(60, 4, "今は無理でしょう。@向こうから何かが@力を送っています。"),
    Ln(80, 4, "ええ。@いずれ姿を見せるはずです。"),
};
constexpr auto k1611Before = WithLinesOf(k1611, k1611BeforeTheChain);
constexpr auto k1611BeforeSanna = WithLinesOf(k1611, k1611InSannasPlace);
// Here the order matters. Both sets hold steps 60 and 80, and the later one has to win, or roster
// 44 would speak before joining. Steps 10, 30 and 70 still come from k1611BeforeTheChain, and step
// 40 from the last set.
constexpr auto k1611BeforeBoth = WithLinesOf(k1611Before, k1611InSannasPlaceBeforeTheChain);

// Before the time-weaver has joined roster 3 finds the guardian and speaks
// for the party.
constexpr ScriptLine k1612InSannasPlace[] = {
    First(10, 3, 11, 3, "止まれ。@誰か倒れてるぞ。"),
    Ln(50, 3, "裂け目の魔物に@やられたのか。"),
    Ln(90, 3, "気がついたみてえだな。"),
    LnP(300, 3, 9, 3, "裂け目の魔物は@俺たちが何とかする。"),
    Ln(320, 3, "ああ。@この階層の裂け目は、@放っておけねえからな。"),
    Ln(390, 3, "加護の守護者……@噂は聞いてるぜ。"),
    Ln(410, 3, "仲間の前に立って@決して退かねえ、ってな。"),
    Ln(530, 3, "本当に分かってんのか？"),
};
constexpr auto k1612BeforeSanna = WithLinesOf(k1612, k1612InSannasPlace);
// Once the guardian has joined (a game begun after the second mark, with
// every companion) the party finds a companion who went ahead alone: no one
// asks his name, and he is held to his own boast.
constexpr ScriptLine k1612OfVaroThere[] = {
    LnP(130, 2, 11, 2, "ヴァロ、@わたしたちが分かる？"),
    Ln(140, 47, "……ああ。@お前たちか。"),
    Ln(150, 47, "……先走りすぎたな。"),
    Ln(340, 1, "ヴァロさん、@もう一人で行かないでください。"),
    Ln(350, 47, "……そうだな。"),
    Ln(370, 2, "それに、@盾役がいないと困るのよ。"),
    Ln(390, 44, "加護の守護者が@聞いて呆れるわね。"),
    Ln(400, 47, "……何だと？"),
    Ln(410, 44, "仲間の前に立って@決して退かない、@なんて言っていたのに。"),
    Ln(600, 47, "ああ。@この盾、またお前たちに預けよう。"),
};
constexpr ScriptLine k1612OfVaroThereInSannasPlace[] = {
    Ln(390, 3, "加護の守護者が@聞いて呆れるぜ。"),
    Ln(410, 3, "仲間の前に立って@決して退かねえ、@なんて言ってたくせによ。"),
};
constexpr auto k1612VaroThere = WithLinesOf(k1612, k1612OfVaroThere);
// Three layers, applied in this order. Step 390 shows why: the first gives it to roster 3, the set
// for the returning guardian hands it back to 44, and the last returns it to 3 with the new
// wording. Step 410 goes the same way, while step 400, spoken by 47, keeps the second layer's
// text.
constexpr auto k1612VaroThereBeforeSanna =
    WithLinesOf(WithLinesOf(k1612BeforeSanna, k1612OfVaroThere), k1612OfVaroThereInSannasPlace);

const ScriptLine k1613[] = {
    First(10, 2, 11, 2, "この先に@大きな魔力があるわ。"),
    LnP(20, 1, 10, 1, "青く光る魔物です。"),
    Ln(30, 2, "また封印を@抱えているみたいね。"),
    Ln(40, 1, "これで三つ目の@封印になりますね。"),
    Ln(50, 1, "はい。@油断しないでいきましょう。"),
    Jump(60, 2, 80, "さっさと@取り返しましょう！"),
    AtP(90, 2, 120, 11, 2, 120, "片付いたわね。"),
    LnP(100, 1, 10, 1, "魔物が縮んでいきます！"),
    Ln(110, -1, "倒れた魔物は、@青い宝石へと姿を変えた。"),
    Ln(120, 2, "蒼玉の封印ね。"),
    Ln(150, 1, "第十七階層の@大岩の門に使えそうです。"),
    Ln(160, 2, "上へ行く道が@開けるわね。"),
};

constexpr ScriptLine k1615[] = {
    LnP(10, 1, 10, 1, "この気配……@あの隠しボスたちと同じです。"),
    LnP(20, 2, 11, 2, "これで四体目ね。"),
    Ln(30, 1, "影が@いくつも揺れています。"),
    Ln(40, 2, "分身を呼ぶつもりね。"),
    Ln(50, 1, "負けません！"),
    AtP(70, 2, 120, 11, 2, 120, "分身ごと@まとめて倒したわ！"),
    LnP(80, 1, 10, 1, "大樹が……@大きく震えています。"),
    Ln(90, 2, "隠しボスを倒して、@最後の封印が解けたみたいね。"),
};

// Until the hidden bosses of floors 9, 11 and 14 (933, 1127, 1415) have all
// been beaten this one is not counted the fourth.
constexpr ScriptLine k1615NotTheLast[] = {
    LnP(10, 1, 10, 1, "この気配……@ただならぬ力を感じます。"),
    LnP(20, 2, 11, 2, "隠しボスってわけね。"),
    Ln(90, 2, "隠しボスを倒して、@どこかの封印が解けたみたいね。"),
};
constexpr auto k1615NotLast = WithLinesOf(k1615, k1615NotTheLast);

}  // namespace
}  // namespace floor16

using namespace floor16;

template <>
EventResult CTreeEvent<1600>::Run() {
    Frame(*this, {}, {240});
    const bool sanna = Joined(*this, 44), pirra = Joined(*this, 42);
    // With 44 in the party and 42 not, for example, the third branch gives k1600BeforePirra. Each
    // variant has as many lines as k1600, so one length serves all four.
    const ScriptLine* lines = sanna && pirra ? k1600
                              : pirra        ? k1600BeforeSanna.data()
                              : sanna        ? k1600BeforePirra.data()
                                             : k1600BeforeBoth.data();
    const int closed = PlayScene(*this, lines, std::size(k1600), 10, {240});
    if (closed != 0) FinishOwnFlag(*this);
    return DoneWhen(closed);
}

template <>
EventResult CTreeEvent<1610>::Run() {
    Frame(*this, {}, {270});
    switch (step) {
        // The fight ends the run here; the scene goes on at step 150, whose case breaks so that
        // PlayScene can show the line there.
        case 140: BossBattleStep(*this, 230, 9341, 150); return EventResult::EVENT_CONTINUE;
        case 150: ReturnFromFixedBattle(*this, {9341}); break;
        default: break;
    }
    const ScriptLine* lines = Joined(*this, 44) ? k1610 : k1610BeforeSanna.data();
    const int closed = PlayScene(*this, lines, std::size(k1610), 10, {270});
    if (closed != 0) {
        FinishOwnFlag(*this);
        // Opens the next link of the chain on floor 17, where the dialogue says the tear has
        // moved.
        SetEventFlag(*this, 1710, 1);
    }
    return DoneWhen(closed);
}

template <>
EventResult CTreeEvent<1611>::Run() {
    Frame(*this, {}, {110});
    // A value of 2 means 1610 has been played to its end. Until then nothing has fled through the
    // tear, and the lines mustn't mention it.
    const bool sanna = Joined(*this, 44), chain = FlagOf(*this, 1610) == 2;
    const ScriptLine* lines = sanna ? (chain ? k1611 : k1611Before.data())
                                    : (chain ? k1611BeforeSanna.data() : k1611BeforeBoth.data());
    // This scene sets no flag and changes nothing in the party; it just picks one of four tables
    // and plays it.
    return DoneWhen(PlayScene(*this, lines, std::size(k1611), 10, {110}));
}

template <>
EventResult CTreeEvent<1612>::Run() {
    Frame(*this, {nullptr, kJoin1, kJoin2}, {640});
    // PlayScene may move the step on, so the values from the start of the run are kept for the cut
    // that is drawn after it.
    const int s = step;
    const int f = stepFrame;
    // The cut to the wounded man's awakening: the scene is cleared at frame 60, and his portrait
    // appears in slot 0 at frame 150, because the table line doesn't place it.
    if (s == 110) {
        if (f == 60) ClearScene(*this);
        if (f == 150) SetPortrait(0, 47);
    }
    if (RecruitBanner(*this, 620, 47)) return EventResult::EVENT_CONTINUE;
    const bool sanna = Joined(*this, 44);
    // Whether 47 has joined is tested first, as it changes the sense of the scene; whether 44 has
    // joined then settles who speaks her part. Recruiting 47 waits for the close below, so this
    // choice holds through the scene.
    const ScriptLine* lines = Joined(*this, 47) ? (sanna ? k1612VaroThere.data() : k1612VaroThereBeforeSanna.data())
                              : sanna           ? k1612
                                                : k1612BeforeSanna.data();
    const int closed = PlayScene(*this, lines, std::size(k1612), 10, {640});
    // The second test leaves the cut out on the run in which PlayScene goes past step 110, where f
    // would belong to a step already over.
    if (s == 110 && step == 110) DrawBlackBox(SceneCutAlpha(f, 5, 60, 600));
    if (closed != 0) {
        FinishOwnFlag(*this);
        // Opens an event on floor 11, where by his own account at step 470 he left a companion
        // behind.
        SetEventFlag(*this, 1113, 1);
        RecruitCharacter(*this, 47);
    }
    return DoneWhen(closed);
}

template <>
EventResult CTreeEvent<1613>::Run() {
    // The fight, the item and the ending are left to the script shared with 1510; only the table
    // and the two numbers differ.
    return GuardianScript(*this, k1613, 9160, 852);
}

template <>
EventResult CTreeEvent<1614>::Run() {
    return RefightScript(*this, {{13, 9309, 1}});
}

template <>
EventResult CTreeEvent<1615>::Run() {
    Frame(*this, {kAlert}, {110});
    switch (step) {
        case 60: BossBattleStep(*this, 251, 9354, 70); return EventResult::EVENT_CONTINUE;
        // The four ids passed here are not the 9354 that step 60 starts, so the two cases can't be
        // reduced to one shared constant.
        case 70: ReturnFromFixedBattle(*this, {9355, 9356, 9357, 9358}); break;
        case 100: HiddenBossAnnouncementStep(*this, 110); return EventResult::EVENT_CONTINUE;
        default: break;
    }
    // All three flags must be 2. If 933 and 1127 are finished but 1415 is not, the scene falls
    // back to k1615NotLast, which neither counts the bosses nor calls the seal the last.
    const bool last = FlagOf(*this, 933) == 2 && FlagOf(*this, 1127) == 2 && FlagOf(*this, 1415) == 2;
    const int closed = PlayScene(*this, last ? k1615 : k1615NotLast.data(), std::size(k1615), 10, {110});
    if (closed != 0) FinishOwnFlag(*this);
    return DoneWhen(closed);
}

}  // namespace story10_19
