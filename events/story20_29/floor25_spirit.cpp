// Floor 25: the water spirit's battle in the north-west corner (2514), the
// two seal groups of floors 25 and 26 (switches, markers and barriers
// 2520-2528) and the scene at the centre of the floor (2529).
#include <cstdio>
#include <iterator>

#include "battle/state_texts.h"
#include "events/story20_29/late_scene.h"
#include "events/story20_29/story20_29.h"
#include "platform/platform.h"

namespace story20_29 {
namespace floor25_spirit {
namespace {

using late_scene::J;
using late_scene::L;
using late_scene::P;
using late_scene::T;

constexpr ScriptLine k2514[] = {
    T(10, 1, 41, "この場所……@空気が冷たくて、湿っています。", 10, 1),
    P(20, 52, 0, 52, "天秤が揺れている。@ここには強い何かが眠っているわ。"),
    L(30, 1, "ブリサさんにも@分かるのですね。"),
    P(40, 2, 11, 2, "水の匂いがするわね。@でも泉なんてどこにもないわ。"),
    L(50, 52, "泉ではない。@これは、竜の息吹よ。"),
    L(60, 52, "来るわ。@みんな、目を逸らさないで。"),
    L(70, 1, "光が……@集まってきます！"),
    L(80, 2, "まぶしい……！"),
    L(100, 52, "姿を現したわね。"),
    L(110, 2, "青い……竜？@いえ、竜の形をした霊かしら。"),
    L(120, 118, "……小さき者たちよ。@我は竜の魂の一片、水の首なり。"),
    L(130, 1, "竜の魂の……一片？"),
    L(140, 52, "この階層の竜は@魂を五つに分けたと聞いたわ。"),
    L(150, 118, "いかにも。@我らは竜の眠りを守る者。"),
    L(170, 2, "空気が重くなってきたわ。"),
    L(180, 1, "体が、@水の中にいるみたいです。"),
    L(190, 2, "霊の力が@この場を満たしてるのね。"),
    L(200, 1, "でも、@怖い感じはしません。"),
    L(210, 2, "……のんきね。@こっちは息が詰まりそうよ。"),
    L(220, 118, "我が水は冷たく、@そして清い。"),
    L(240, 52, "気をつけて。@霊の力がさらに強まったわ。"),
    L(250, 1, "青い光が@どんどん濃くなっていきます……。"),
    L(260, 0, "どこからか、@低く響く声が聞こえてくる。"),
    L(270, 108, "……水の首よ。@その力を我に捧げよ……。"),
    L(290, 2, "今の声……@首の奥から聞こえたわ。"),
    L(300, 52, "あの声が@霊を呼び覚ましているのかしら。"),
    L(310, 108, "……汝もまた、@我が体の一部となるのだ……。"),
    L(320, 52, "体……？"),
    L(330, 1, "あなたは誰なのですか！@霊をどうするつもりです！"),
    L(340, 108, "……知る必要はない……。"),
    L(350, 108, "……竜の魂の一片よ、@小さき者どもを沈めよ……。"),
    L(360, 108, "……その力を@我がもとへ……。"),
    L(370, 118, "……声の主よ。@我は竜の眠りを守る者。"),
    L(380, 118, "……されど、@その声には抗えぬ……。"),
    L(390, 108, "……そうだ。@我が命に従え……。"),
    L(430, 52, "霊の力が@わたしたちにも流れ込んでくる。"),
    L(440, 52, "水の加護……@これなら崩れずに戦えるわ。"),
    L(450, 1, "水の首さん、@わたしたちは戦いに来たのでは……。"),
    L(460, 2, "向こうはやる気みたいよ、アリア。"),
    L(470, 1, "……分かりました。@力を見せればいいのですね。"),
    L(480, 1, "みなさん、@行きます！"),
    L(490, 118, "来るがよい。@汝らの力、水の鏡に映してみせよ。"),
    T(520, 1, 91, "はあ……はあ……@勝てました……。", 10, 1),
    P(530, 2, 11, 2, "しぶとい霊だったわね。"),
    P(540, 20, 0, 20, "いい戦いだった。@獣よりずっと手強かったな。"),
    L(550, 20, "だが、@霊はまだ消えていないぞ。"),
    P(560, 52, 1, 52, "霊は静まったわ。@怒りは感じない。"),
    L(570, 20, "なら、@話ができるかもしれないな。"),
    L(580, 2, "話ができる霊なら@最初から戦わないでほしいわ。"),
    L(590, 1, "でも、@分かり合えた気がします。"),
    L(600, 2, "アリアらしいわね。"),
    L(610, 108, "……おのれ……。@水の首までも……。"),
    L(620, 52, "天秤が@ようやく落ち着いたわ。"),
    J(630, 20, 631, "ところで、@さっきの声の主だが。"),
    J(631, 20, 640, "首を操って@何を企んでるんだ？"),
    L(640, 108, "……竜は上で@待っている……。"),
    L(650, 1, "待っている……？@誰をですか？"),
    L(660, 2, "わたしたちを、@なんて言わないでよ。"),
    L(670, 1, "ブレンナさん、@それはさすがに……。"),
    L(680, 20, "いや、@ありえない話じゃないぞ。"),
    L(690, 1, "え……？"),
    L(700, 1, "もしそうなら、@どうしてでしょう。"),
    L(710, 1, "わたしたちは@竜に会ったこともないのに。"),
    L(720, 20, "獣も人も、@強い相手を待つことがある。"),
    L(730, 108, "……いずれ分かる……。@五つの首が我がものとなれば……。"),
    L(740, 1, "……声が、@遠ざかっていきます。"),
    L(750, 52, "霊の残した力が@道の封印を揺らしているわ。"),
    L(760, 108, "……封印など、@我を止められぬ……。"),
    L(770, 2, "これで先に@進めるってわけね。"),
    L(780, 52, "ええ。@水の首も、これで静まったわ。"),
    P(790, 50, 0, 50, "水の首か。@属性の力が体に残っているな。"),
    L(800, 52, "ゾルン、@あなたにも分かるのね。"),
    L(810, 2, "属性を纏う人には@ごちそうかしら。"),
    L(820, 52, "ごちそうって……。"),
    L(830, 50, "悪くない。@水の力は扱いやすい。"),
    L(840, 2, "本当に@ごちそうだったのね。"),
    L(850, 2, "ちょっと分けてほしいわ。"),
    L(860, 50, "魔導書に@水を染み込ませるつもりか？"),
    L(870, 52, "それはやめておいたほうが@いいわね。"),
    L(880, 50, "紙が@ふやけるだけだ。"),
    L(890, 2, "冗談よ、冗談。"),
    L(900, 50, "……冗談には@聞こえなかったぞ。"),
    L(910, 2, "うるさいわね。"),
    P(920, 51, 1, 51, "みんな、@盾の準備はできている。"),
    L(930, 1, "アムセルさん、@ありがとうございます。"),
    L(940, 2, "さあ、@先を急ぎましょう。"),
};
// The water spirit may be met after the dragon showed itself on the floor
// above (2610): the voice's "waiting" is then the dragon the party has seen,
// who waits for the sword.
constexpr ScriptLine k2514AfterTheApparition[] = {
    L(650, 1, "あの竜のこと……？@やっぱり待っているんですね。"),
    L(660, 2, "待ってるのは@剣のほうでしょうけど。"),
    L(670, 1, "剣さんを、@ですよね……。"),
    L(680, 20, "いや、@俺たちもかもしれないぞ。"),
    L(710, 1, "あの竜が確かめたいのは、@剣さんのはずなのに。"),
};
// The elemental (roster 50) joins on basement floor 48 and the
// shield-bearer (roster 51) in the town after the basement's gate, neither
// of which these floors wait for: until they have, the priestess feels the
// water's force in the elemental's place and the tavern leader readies the
// front line in the shield-bearer's.
constexpr ScriptLine k2514InZornsPlace[] = {
    P(790, 4, 0, 4, "水の首の力が@まだ辺りに残っています。"),
    L(800, 52, "ダリア、@あなたにも分かるのね。"),
    L(810, 2, "司祭様には@ごちそうかしら。"),
    L(830, 4, "悪くありません。@清らかな水の力ですもの。"),
    L(860, 4, "魔導書に@水を染み込ませるおつもり？"),
    L(880, 4, "紙が@ふやけるだけです。"),
    L(900, 4, "……冗談には@聞こえませんでした。"),
};
constexpr ScriptLine k2514InAmselsPlace[] = {
    P(920, 3, 1, 3, "みんな、@前に立つ準備はできてるぜ。"),
    L(930, 1, "コリンさん、@ありがとうございます。"),
};
// The hunter (roster 20) joins in the town's square, a scene the way up
// does not need: until he has, the tavern leader speaks of the fight and
// of the voice.
constexpr ScriptLine k2514InTovinsPlace[] = {
    P(540, 3, 0, 3, "いい戦いだったぜ。@酒場の喧嘩よりずっと手強かった。"),
    L(550, 3, "だが、@霊はまだ消えていないぞ。"),
    L(570, 3, "なら、@話ができるかもしれないな。"),
    J(630, 3, 631, "ところで、@さっきの声の主だが。"),
    J(631, 3, 640, "首を操って@何を企んでるんだ？"),
    L(680, 3, "いや、@ありえない話じゃないぜ。"),
    L(720, 3, "酒場でも、@強い相手を待つ奴はいるもんだ。"),
};
// The same after the dragon's apparition.
constexpr ScriptLine k2514InTovinsPlaceDragonSeen[] = {
    P(540, 3, 0, 3, "いい戦いだったぜ。@酒場の喧嘩よりずっと手強かった。"),
    L(550, 3, "だが、@霊はまだ消えていないぞ。"),
    L(570, 3, "なら、@話ができるかもしれないな。"),
    J(630, 3, 631, "ところで、@さっきの声の主だが。"),
    J(631, 3, 640, "首を操って@何を企んでるんだ？"),
    L(680, 3, "いや、@俺たちもかもしれないぜ。"),
    L(720, 3, "酒場でも、@強い相手を待つ奴はいるもんだ。"),
};
// The balance-keeper (roster 52) joins in the town's square after a scene
// the way up does not need: until she has, the heroine and the mage feel
// the spirit and its calm in her place (their lines keep clear of the
// portraits over the spirit's picture).
constexpr ScriptLine k2514InBrisasPlace[] = {
    P(20, 2, 11, 2, "何か強いものが@ここに眠っている気がするわ。"),
    L(30, 1, "ブレンナさんにも@分かるのですね。"),
    L(50, 1, "泉ではありません……。@何かの息吹のような……。"),
    L(60, 2, "来るわよ。@みんな、目を逸らさないで。"),
    L(100, 1, "姿を現しました……。"),
    L(140, 2, "竜の魂が@五つに分かれてるってこと？"),
    L(240, 2, "気をつけて。@霊の力がさらに強まったわ。"),
    L(300, 1, "あの声が@霊を呼び覚ましているのでしょうか。"),
    L(320, 2, "体……？"),
    L(430, 2, "霊の力が@わたしたちにも流れ込んでくるわ。"),
    L(440, 1, "水の加護……@これなら崩れずに戦えます。"),
    L(560, 1, "霊は静まりました。@怒りは感じません。"),
    L(620, 2, "やっと@落ち着いたわね。"),
    L(750, 1, "霊の残した力が@道の封印を揺らしています。"),
    L(780, 1, "はい。@水の首も、これで静まりました。"),
    L(800, 1, "そういうことも@分かるのですね。"),
    L(820, 1, "ごちそうって……。"),
    L(870, 1, "それはやめておいたほうが@いいと思います。"),
};
constexpr auto k2514DragonSeen = WithLinesOf(k2514, k2514AfterTheApparition);

// The lines of 2514 for the dragon seen or not and the members who have joined.
const StandInLines k2514Unseen(k2514, {StandInFor(50, k2514InZornsPlace), StandInFor(51, k2514InAmselsPlace),
                                       StandInFor(20, k2514InTovinsPlace), StandInFor(52, k2514InBrisasPlace)});
const StandInLines k2514Seen(k2514DragonSeen.data(), k2514DragonSeen.size(),
                             {StandInFor(50, k2514InZornsPlace), StandInFor(51, k2514InAmselsPlace),
                              StandInFor(20, k2514InTovinsPlaceDragonSeen), StandInFor(52, k2514InBrisasPlace)});
// The water spirit may be met after the summit's climax, which does not
// wait for it: the dragon and the sword then sleep, and the voice is the
// sword murmuring from its sleep to calm the spirit, not the dragon's
// hunger waiting above.
constexpr Reword k2514AfterTheClimax[] = {
    {270, 108, "……水の首よ……@竜は、もう眠った……。"},
    {300, 52, "あの声、@霊を宥めているのかしら。"},
    {300, 1, "あの声、@霊を宥めているのでしょうか。"},
    {310, 108, "……汝らも……@竜と共に眠るがよい……。"},
    {320, 52, "眠る……？"},
    {320, 2, "眠る……？"},
    {330, 1, "この声……@剣さん、なのですか？"},
    {340, 108, "……我は……@眠りの中に……。"},
    {350, 108, "……竜の魂の一片よ……@試しは、もう済んだ……。"},
    {360, 108, "……鎮まれ……@竜の眠りを乱すな……。"},
    {380, 118, "……されど、我が水は@まだ鎮まらぬ……。"},
    {390, 108, "……ならば……@この者たちに鎮めてもらえ……。"},
    {610, 108, "……よい……。@水の首も、鎮まった……。"},
    {631, 20, "剣のやつ、@眠りながら首を鎮めてたのか？"},
    {631, 3, "剣のやつ、@眠りながら首を鎮めてたのか？"},
    {640, 108, "……竜は頂で@眠っている……。"},
    {650, 1, "剣さん……？@眠ったまま、話しているのですか？"},
    {660, 2, "寝言にしては@よく喋る剣ね。"},
    {670, 1, "ブレンナさん……。"},
    {680, 20, "いや、@剣なりに首を鎮めてたんだろう。"},
    {680, 3, "いや、@剣なりに首を鎮めてたんだろうぜ。"},
    {700, 1, "竜さんの眠りを、@守ってくれているのでしょうか。"},
    {710, 1, "眠っていても、@剣さんは剣さんなのですね。"},
    {720, 20, "獣も人も、@眠っていても仲間は守るものさ。"},
    {720, 3, "酒場の連中も、@寝ぼけてても仲間は守るもんだぜ。"},
    {730, 108, "……首は……@竜の眠りへ還る……。"},
    {760, 108, "……封印も……@いずれ解ける……。"},
};
const Reworded k2514Asleep(k2514AfterTheClimax);

const ScriptLine* Lines2514(const CEvent& e) {
    const ScriptLine* lines = story10_19::FlagOf(e, 2610) >= 2 ? k2514Seen.For(e) : k2514Unseen.For(e);
    return ClimaxPlayed(e) ? k2514Asleep.Over(lines, std::size(k2514)) : lines;
}

// The rule of the water spirit's battle: the lines name state 164 by its
// display name.
using RuleText = const char* const[4];
const RuleText& RuleLines() {
    static char second[160], third[160];
    static const char* const lines[4] = {"この戦闘では、前衛にいる全ての味方キャラに", second, third,
                                         "状態異常、能力低下が全回復します！"};
    const StateTextRow* row = FindStateText(164);
    const char* name = row != nullptr && row->text != nullptr ? row->text : "";
    std::snprintf(second, sizeof second, "特殊状態「%s」が付与されます！", name);
    std::snprintf(third, sizeof third, "「%s」を得ているキャラに行動順が回ってくるたび、", name);
    return lines;
}

// Under the portraits: the blue of the spirit, the white before the rule
// and the spirit's picture.
void Under2514(CEvent& e) {
    const int s = e.step, f = e.stepFrame;
    if (s == 160) DrawGlow(f, 0, 32, 255);
    if (s >= 170 && s <= 220) DrawGlow(128, 0, 32, 255);
    if (s == 230) DrawGlow(f + 128, 0, 32, 255);
    if (s >= 240 && s <= 270) DrawGlow(255, 0, 32, 255);
    if (s == 400) DrawWhiteFlashBox(4 * f);
    if (s >= 410 && s <= 500) DrawWhiteFlashBox(255);
    if (s == 90) {
        SetBlendMode(BLEND_ALPHA, f < 180 ? 0 : 255);
        DrawImage(0, 0, e.imageHandles[3], 1);
        SetBlendMode(BLEND_NONE, 0);
    } else if (s >= 100 && s <= 500) {
        DrawImage(0, 0, e.imageHandles[3], 1);
    }
}

// Over the portraits: the spirit's picture covering them in step 90.
void Over2514(CEvent& e) {
    const int f = e.stepFrame;
    if (e.step != 90 || f < 180 || f >= 420) return;
    SetBlendMode(BLEND_ALPHA, f < 360 ? 255 : 255 - 5 * (f - 360));
    DrawImage(0, 0, e.imageHandles[3], 1);
    SetBlendMode(BLEND_NONE, 0);
}

// Over the message box: the flashes of step 90 and the white of step 280.
void Flash2514(const CEvent& e) {
    const int f = e.stepFrame;
    if (e.step == 90) {
        int a = -1;
        if (f >= 1 && f <= 14) a = 200 - 16 * f;
        if (f >= 15 && f <= 29) a = 200 - 16 * (f - 15);
        if (f >= 60 && f <= 179) a = 3 * (f - 60);
        if (f >= 180 && f <= 299) a = 360 - 3 * (f - 180);
        if (a >= 0) DrawWhiteFlashBox(a);
    }
    if (e.step == 280) DrawWhiteFlashBox(300 - 5 * f);
}

constexpr ScriptLine k2529[] = {
    T(10, 1, 41, "ここが@この階層の真ん中ですね。", 11, 1),
    P(20, 51, 10, 51, "四つの角から@冷たい風が吹いてくる。"),
    P(30, 44, 0, 44, "時の流れが@ここだけ澱んでいるわ。"),
    P(40, 50, 9, 50, "四隅に@属性の強い気配がある。"),
    P(50, 2, 0, 2, "それと北に一つね。@全部で五つかしら。"),
    L(60, 50, "ああ。@木、火、土、金、水だ。"),
    L(70, 51, "五つとも@倒さないといけないのか。"),
    L(80, 1, "倒すというより、@認めてもらうのだと思います。"),
    L(90, 2, "どっちにしても@戦うことになりそうね。"),
    L(100, 51, "なら盾は@いくらあっても足りないな。"),
    P(110, 44, 11, 44, "急がなくていいわ。@ここでは時が味方をしてくれる。"),
    L(120, 51, "それなら@安心だ。"),
    P(130, 52, 0, 52, "天秤は@まだ傾いたままよ。"),
    L(140, 44, "霊を鎮めれば@きっと元に戻るわ。"),
    P(150, 2, 0, 2, "封印の仕掛けも@あちこちにあるわね。"),
    L(160, 50, "仕掛けを動かすと@別の道が塞がるようだ。"),
    L(170, 51, "行ったり来たり@することになりそうだな。"),
    P(180, 1, 0, 1, "焦らず、@一つずつ進みましょう。"),
    L(190, 44, "そうね。@それが一番の近道よ。"),
    L(200, 1, "では、@行きましょう！"),
};

// Before the elemental has joined the priestess reads the five forces,
// before the shield-bearer the tavern leader speaks for the front line.
constexpr ScriptLine k2529InZornsPlace[] = {
    P(40, 4, 9, 4, "四隅に@強い属性の気配があります。"),
    L(60, 4, "ええ。@木、火、土、金、水です。"),
    L(160, 4, "仕掛けを動かすと@別の道が塞がるようです。"),
};
constexpr ScriptLine k2529InAmselsPlace[] = {
    P(20, 3, 10, 3, "四つの角から@冷たい風が吹いてくるぜ。"),
    L(70, 3, "五つとも@倒さなきゃならないのか。"),
    L(100, 3, "なら腕っぷしは@いくらあっても足りないぜ。"),
    L(120, 3, "それなら@安心だぜ。"),
    L(170, 3, "行ったり来たり@することになりそうだぜ。"),
};
// The time-turner (roster 44) and the balance-keeper (roster 52) join in
// scenes the way up need not wait for: until they have, the mage feels the
// stillness of the centre and the heroine the spirits' unrest.
constexpr ScriptLine k2529InSannasPlace[] = {
    P(30, 2, 0, 2, "魔力の流れが@ここだけ澱んでいるわ。"),
    L(110, 2, "急がなくていいわ。@焦ると仕掛けに引っかかるもの。"),
    L(140, 2, "霊を鎮めれば@きっと元に戻るわよ。"),
    L(190, 2, "そうね。@それが一番の近道よ。"),
};
constexpr ScriptLine k2529InBrisasPlace[] = {
    L(130, 1, "霊たちは@まだ鎮まっていないのですね。"),
};

// The lines of 2529 for the members who have joined.
const StandInLines k2529Lines(k2529, {StandInFor(50, k2529InZornsPlace), StandInFor(51, k2529InAmselsPlace),
                                      StandInFor(44, k2529InSannasPlace), StandInFor(52, k2529InBrisasPlace)});

constexpr char kSealNotice[] = "謎の仕掛けにより通路が封鎖されている。@無理やり突破するのは難しそうだ。";

}  // namespace
}  // namespace floor25_spirit

using namespace floor25_spirit;

template <>
EventResult CSummitEvent<2514>::Run() {
    late_scene::LoadPictures(*this, {{0, late_scene::kAlert},
                                     {1, late_scene::kJoin1},
                                     {2, late_scene::kJoin2},
                                     {3, "img3/Event/EventGraph27.png"},
                                     {9, late_scene::kSwordPlate},
                                     {19, late_scene::kSpiritPlate}});
    late_scene::SceneFrame(*this, 950, Under2514, Over2514);
    Flash2514(*this);
    switch (step) {
        case 90: WaitStep(*this, 420, 100); break;
        case 160: WaitStep(*this, 120, 170); break;
        case 230: WaitStep(*this, 120, 240); break;
        case 280: WaitStep(*this, 120, 290); break;
        case 400: WaitStep(*this, 60, 410); break;
        case 410: RuleBannerShowStep(*this, RuleLines(), 420); break;
        case 420: RuleBannerHideStep(*this, RuleLines(), 430); break;
        case 500: late_scene::BossBattle(*this, 240, {{13, 9424, 1}}, 510); break;
        case 510: late_scene::AfterBattleFor(*this, {9424}, 120, 520); break;
        default:
            if (late_scene::SceneSteps(*this, Lines2514(*this), std::size(k2514), 950)) {
                FinishOwnFlag(*this);
                return EventResult::EVENT_DONE;
            }
            break;
    }
    return EventResult::EVENT_CONTINUE;
}

template <>
EventResult CSummitEvent<2520>::Run() {
    return SwitchScript(*this, 2522, 2523, late_scene::kAlert);
}
template <>
EventResult CSummitEvent<2525>::Run() {
    return SwitchScript(*this, 2527, 2528, late_scene::kAlert);
}
template <>
EventResult CSummitEvent<2521>::Run() {
    return MarkerScript(*this);
}
template <>
EventResult CSummitEvent<2526>::Run() {
    return MarkerScript(*this);
}
template <>
EventResult CSummitEvent<2522>::Run() {
    return BarrierScript(*this, kSealNotice, late_scene::kAlert);
}
template <>
EventResult CSummitEvent<2523>::Run() {
    return BarrierScript(*this, kSealNotice, late_scene::kAlert);
}
template <>
EventResult CSummitEvent<2527>::Run() {
    return BarrierScript(*this, kSealNotice, late_scene::kAlert);
}
template <>
EventResult CSummitEvent<2528>::Run() {
    return BarrierScript(*this, kSealNotice, late_scene::kAlert);
}

template <>
EventResult CSummitEvent<2529>::Run() {
    late_scene::LoadPictures(*this, {});
    late_scene::SceneFrame(*this, 210);
    if (late_scene::SceneSteps(*this, k2529Lines.For(*this), std::size(k2529), 210)) {
        FinishOwnFlag(*this);
        return EventResult::EVENT_DONE;
    }
    return EventResult::EVENT_CONTINUE;
}

}  // namespace story20_29
