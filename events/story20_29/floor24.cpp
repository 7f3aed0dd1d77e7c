// Floor 24: the masked jester joins (2410), the shadow dancer joins
// (2411), the water, earth and wood elements (2412-2414) and the talk on
// the hidden cell (2415).
#include <iterator>

#include "events/event_list.h"
#include "events/story20_29/story20_29.h"
#include "events/story_steps.h"
#include "platform/platform.h"

namespace story20_29 {
namespace floor24 {
namespace {

using story10_19::Jump;
using story10_19::JumpP;
using story10_19::Ln;
using story10_19::LnP;

constexpr ScriptLine k2410[] = {
    Late(10, 53, 0, 53, 91, 98, "ようこそ、@仮面の館へ！"),
    LnP(20, 8, 9, 8, "……侵入者。@排除しますか、キラ。"),
    Ln(30, 53, "待って待って、@ヒルデガルト。お客さんだよ。"),
    Ln(40, 8, "了解。@警戒を解きます。"),
    Ln(50, 8, "……笑顔の起動を@試みます。"),
    LnP(60, 1, 10, 1, "あの、@下の階で鍵を拾ったのですが。"),
    Ln(70, 53, "あっ、それ！@館の大事な鍵！"),
    Ln(80, 1, "やっぱり@こちらのものでしたか。"),
    LnP(90, 52, 11, 52, "久しぶりね、キラ。"),
    Ln(100, 1, "ブリサさんの@お知り合いなのですね。"),
    Ln(110, 53, "ブリサ！@まだ天秤ばかり見てるの？"),
    Ln(120, 1, "にぎやかな方ですね……。"),
    Ln(130, 1, "鍵、お返しします。"),
    Ln(150, 53, "……ねえ、@君たち、結界を作ってるんだって？"),
    Ln(160, 1, "はい。@五つの力を固定しているんです。"),
    Ln(170, 52, "キラにも@手伝ってほしいの。"),
    Ln(180, 53, "ぼくに？@道化に何ができるのさ。"),
    Ln(190, 53, "人を笑わせることしか@できないよ。"),
    Jump(200, 52, 201, "それが大事なのよ。"),
    Jump(201, 52, 210, "あの声は、@人の心の陰りを喰らう。"),
    Ln(210, 53, "……だから、@笑っていればいいって？"),
    Ln(220, 52, "そういうこと。"),
    Ln(230, 53, "仮面の下で@ずっと笑えなかったぼくが？"),
    Ln(240, 53, "……面白いね。"),
    Ln(250, 1, "一緒に来てくれませんか、@キラさん。"),
    Ln(260, 53, "いいよ。@鍵のお礼もしたいしね。"),
    Ln(270, 52, "ヒルデガルトも@喜ぶわね。"),
    Ln(280, 1, "よろしくお願いします！"),
    Ln(290, 1, "ヒルデガルトさんは@どうしますか？"),
    Ln(300, 53, "館の留守番だってさ。"),
    Ln(310, 1, "では、@行きましょう！"),
};
// The machine soldier (roster 8) may have joined the party on the first
// floor, out of her black sphere: she then comes in with the party and is
// on her guard in the jester's house, not its keeper.
constexpr ScriptLine k2410WithHilde[] = {
    LnP(20, 8, 9, 8, "……館の主を確認。@警戒します、アリア。"),
    Ln(30, 53, "待って待って、@機巧兵さん。ぼくはただの道化だよ。"),
    Ln(270, 52, "ヒルデガルトにも@笑い方を教えてあげて。"),
    Ln(290, 1, "ヒルデガルトさんも、@笑顔の練習ですね。"),
    Ln(300, 53, "ぼくが先生に@なってあげるよ。"),
};
constexpr auto k2410HildeInTheParty = WithLinesOf(k2410, k2410WithHilde);
// The key may come up from floor 23 before the balance's bearer (roster 52)
// joins in the town after the great door: until she has, nobody knows the
// jester, and the priestess asks for his help.
constexpr ScriptLine k2410InBrisasPlace[] = {
    LnP(90, 4, 11, 4, "あなたが@この館の主さんですか？"),
    Ln(100, 1, "鍵の持ち主の@方なのですね。"),
    Ln(110, 53, "そう、ぼくがキラ！@仮面の館の主さ！"),
    Ln(170, 4, "キラさんにも@力を貸していただけませんか。"),
    Jump(200, 4, 201, "それが大事なのです。"),
    Jump(201, 4, 210, "笑顔は、@どんな闇も照らしますから。"),
    Ln(220, 4, "ええ、@そういうことです。"),
    Ln(270, 4, "ヒルデガルトさんも@喜びますね。"),
};
constexpr ScriptLine k2410WithHildeInBrisasPlace[] = {
    Ln(270, 4, "ヒルデガルトさんにも@笑い方を教えてあげてください。"),
};
// Without the balance's bearer, or before the barrier's plan is told
// (2316), the jester hears of the way up, not of the barrier.
constexpr ScriptLine k2410WithoutThePlan[] = {
    Ln(150, 53, "……ねえ、@君たち、上を目指してるんだって？"),
    Ln(160, 1, "はい。@扉の奥の声を追っているんです。"),
};
const StandInLines k2410Lines(k2410, {StandInFor(52, k2410InBrisasPlace)});
constexpr auto k2410HildeInBrisasPlace = WithLinesOf(k2410InBrisasPlace, k2410WithHildeInBrisasPlace);
const StandInLines k2410HildeLines(k2410HildeInTheParty.data(), k2410HildeInTheParty.size(),
                                   {StandIn{52, k2410HildeInBrisasPlace.data(), k2410HildeInBrisasPlace.size()}});

const ScriptLine k2411[] = {
    Late(10, 55, 0, 55, 61, 68, "また会ったわね、@勘のいい子たち。"),
    LnP(20, 1, 10, 1, "あなたは……@地下で会った人！"),
    LnP(30, 25, 11, 25, "やっと姿を見せたね。"),
    Jump(40, 25, 41, "影踏みの足運び、@見事だったよ。"),
    Jump(41, 25, 50, "真似するのに@苦労した。"),
    Ln(50, 55, "真似？@わたしの踊りを？"),
    Ln(60, 55, "……見せてごらんなさい。"),
    Ln(70, 25, "こうかな。"),
    Ln(80, 55, "……ふうん。@悪くないわ。"),
    Ln(90, 25, "万象の模倣者だからね。"),
    Ln(100, 55, "でも、影は踏めていない。"),
    Ln(110, 1, "あの、お名前を@聞いてもいいですか？"),
    Ln(120, 25, "僕はヨリン。@こっちはアリア。"),
    Ln(130, 25, "君は？"),
    Ln(140, 55, "エムリ。@影踏みの舞手よ。"),
    Ln(150, 1, "エムリさん、@どうしてわたしたちを？"),
    Ln(160, 55, "剣を倒したっていう@あなたたちを見たかったの。"),
    Ln(170, 25, "それで、@見てどうだった？"),
    Ln(180, 25, "感想を聞かせてよ。"),
    Ln(190, 1, "よければ、@一緒に来ませんか？"),
    Ln(200, 55, "……いいわ。@影の踊り、もっと見せてあげる。"),
    Ln(210, 25, "決まりだね。"),
};

const ScriptLine k2412[] = {
    Late(10, 1, 10, 1, 41, 48, "水の音が@聞こえます。"),
    LnP(20, 52, 11, 52, "水の力の場所ね。@ここで固定しましょう。"),
    Ln(30, 1, "リラさんの柱は@どこに？"),
    LnP(40, 2, 1, 2, "あそこよ。@水の中に立ってる。"),
    Ln(50, 52, "水は流れるもの。@量るのが難しいわ。"),
    Ln(60, 52, "流れを止める@工夫が要る。"),
    Jump(70, 1, 71, "流れを止める……。"),
    Jump(71, 1, 80, "モスクさんなら@何か知っているかも。"),
    LnP(80, 39, 0, 39, "呼んだかね。"),
    Ln(90, 39, "水を留めるには器がいる。@賢者の知恵だ。"),
    LnP(100, 13, 1, 13, "器なら@からくりで作ってやるよ。"),
    Ln(110, 1, "マレンさん！"),
    Ln(120, 13, "柱に水門を@取り付ければいい。"),
    Ln(130, 1, "お願いします！"),
    Ln(140, 39, "器ができた。@今こそ力を注げ。"),
    Ln(160, -1, "水の力は柱の器に満ち、@その地と剣に静かに宿った。"),
};
// The elements of floor 24 can be met before the balance's bearer (roster
// 52) joins in the town: until she has, the priestess reads their force.
constexpr ScriptLine k2412InBrisasPlace[] = {
    LnP(20, 4, 11, 4, "水の力を感じます。@あの柱に宿っているようです。"),
    Ln(50, 4, "水は流れるもの。@留めるのが難しいのです。"),
    Ln(60, 4, "流れを止める@工夫が要りますね。"),
};
// The pillar-builder (roster 38) and the sage (39) join on floor 12, one of
// the two and never both; the tinker (13) is not sure to have joined
// either. The tavern leader knows how to hold water, the mage makes the
// vessel in their places.
constexpr ScriptLine k2412InLirasPlace[] = {
    Ln(30, 1, "柱は@どこにあるのでしょう？"),
};
constexpr ScriptLine k2412InMosksPlace[] = {
    Jump(71, 1, 80, "何か手は@ないでしょうか。"),
    LnP(80, 3, 0, 3, "流れを止めるなら、@俺に考えがあるぜ。"),
    Ln(90, 3, "水を留めるなら@器がいるぜ。"),
    Ln(140, 3, "器ができたぜ。@今こそ力を注げ！"),
};
constexpr ScriptLine k2412InMarensPlace[] = {
    Ln(100, 2, "器なら@魔導で作ってあげるわ。"),
    Ln(110, 1, "ブレンナさん！"),
    Ln(120, 2, "柱の周りに@水の器を張ればいいのよ。"),
};
const StandInLines k2412Lines(k2412, {StandInFor(52, k2412InBrisasPlace), StandInFor(38, k2412InLirasPlace),
                                      StandInFor(39, k2412InMosksPlace), StandInFor(13, k2412InMarensPlace)});
// The elements can be met before the barrier's plan is told (2316): the
// force is fixed because it rages, and the pillar is found standing, not
// looked for.
constexpr ScriptLine k2412BeforeThePlanWithBrisa[] = {
    LnP(20, 52, 11, 52, "水の力が荒れているわ。@この地に留めてしまいましょう。"),
};
constexpr ScriptLine k2412BeforeThePlanWithoutBrisa[] = {
    LnP(20, 4, 11, 4, "水の力が荒れています。@この地に留めなくてはなりません。"),
};
constexpr ScriptLine k2412BeforeThePlan[] = {
    Ln(30, 1, "留めるといっても、@どこに……？"),
    LnP(40, 2, 1, 2, "あそこに柱があるわ。@水の中に立ってる。"),
};

const ScriptLine k2413[] = {
    Late(10, 1, 11, 1, 41, 48, "足元が@重く感じます。"),
    LnP(20, 52, 10, 52, "土の力よ。@この地に深く眠っている。"),
    LnP(30, 44, 0, 44, "時を止める準備は@できているわ。"),
    LnP(40, 2, 1, 2, "柱も@もう建ってるわね。"),
    Ln(50, 1, "では、始めましょう。"),
    Ln(60, 44, "……待って。@土の中に何かいる。"),
    Ln(70, 2, "何かって？"),
    Ln(80, 1, "声が……@聞こえます。"),
    Ln(90, 108, "……その力は@我のものだ……。"),
    Ln(100, 1, "あの声です！"),
    Jump(110, 52, 111, "結界の外に漏れた@意志のかけらね。"),
    Jump(111, 52, 120, "土の力に@しがみついているわ。"),
    Ln(120, 2, "なら、@引き剥がしてやるわよ。"),
    Ln(130, 44, "時を止めれば、@かけらも動けない。"),
    Ln(140, 52, "天秤よ、@土の重みを量って……。"),
    Ln(150, 52, "今よ！"),
    Ln(170, -1, "土の力は柱に深く根を張り、@その地と剣に宿った。"),
};
constexpr ScriptLine k2413InBrisasPlace[] = {
    LnP(20, 4, 10, 4, "土の力です。@この地に深く眠っています。"),
    Jump(110, 4, 111, "扉の奥の声の@かけらのようです。"),
    Jump(111, 4, 120, "土の力に@しがみついています。"),
    Ln(140, 4, "鏡よ、@土の重みを映して……。"),
    Ln(150, 4, "今です！"),
};
// The time-turner (roster 44) joins on floor 15, which the way up does not
// need: the tavern leader stands ready in her place.
constexpr ScriptLine k2413InSannasPlace[] = {
    LnP(30, 3, 0, 3, "準備は@できてるぜ。"),
    Ln(60, 3, "……待て。@土の中に何かいるぜ。"),
    Ln(130, 3, "かけらが動く前に、@一気にやっちまおうぜ。"),
};
const StandInLines k2413Lines(k2413, {StandInFor(52, k2413InBrisasPlace), StandInFor(44, k2413InSannasPlace)});
// Before the barrier's plan is told (2316) nobody has readied the time's
// stop or the pillar; before the barrier has taken shape (2315) the
// voice's fragment is no leak from it.
constexpr ScriptLine k2413BeforeThePlanWithSanna[] = {
    LnP(30, 44, 0, 44, "この力、@時を止めれば留められそうね。"),
};
constexpr ScriptLine k2413BeforeThePlanWithoutSanna[] = {
    LnP(30, 3, 0, 3, "こいつを@このまま放っちゃおけねえな。"),
};
constexpr ScriptLine k2413BeforeTheBarrierWithBrisa[] = {
    Jump(110, 52, 111, "扉の奥から漏れた@意志のかけらね。"),
};
constexpr ScriptLine k2413BeforeThePlan[] = {
    LnP(40, 2, 1, 2, "あそこに柱があるわ。@あれに留めましょう。"),
};

constexpr ScriptLine k2414[] = {
    Late(10, 50, 11, 50, 41, 48, "木の力だ。@この階で一番強い。"),
    LnP(20, 2, 1, 2, "緑の匂いがするわね。"),
    LnP(30, 52, 0, 52, "木は育つもの。@放っておけば大樹を覆うわ。"),
    Ln(40, 2, "それは困るわね。"),
    Ln(50, 50, "俺が木の力を纏う。@その間に柱へ導け。"),
    Ln(60, 2, "纏うって、@大丈夫なの？"),
    Ln(70, 2, "体が木に@なったりしない？"),
    Ln(80, 50, "属性を纏う者だ。@慣れている。"),
    Ln(90, 50, "行くぞ……！"),
    Ln(100, 52, "天秤が傾いた。@木の力が動いたわ。"),
    Ln(110, 52, "ブレンナ、@魔導で道を開いて！"),
    Ln(120, 2, "任せて！"),
    Ln(130, 50, "……重いな。"),
    Ln(140, 50, "だが、@あと一息だ！"),
    Ln(160, -1, "木の力は柱に絡みつき、@その地と剣に芽吹いた。"),
};
// Before the elemental (roster 50) has joined on basement floor 48, the
// priestess takes the wood's force into her mirror.
constexpr ScriptLine k2414InZornsPlace[] = {
    Late(10, 4, 11, 4, 41, 48, "木の力です。@この階で一番強い。"),
    Ln(50, 4, "わたしの鏡に木の力を映します。@その間に柱へ導いてください。"),
    Ln(60, 2, "映すって、@大丈夫なの？"),
    Ln(70, 2, "鏡が木に@なったりしない？"),
    Ln(80, 4, "剣鏡の司祭ですもの。@慣れております。"),
    Ln(90, 4, "参ります……！"),
    Ln(130, 4, "……重いですね。"),
    Ln(140, 4, "けれど、@あと一息です！"),
};
// Before the balance's bearer (roster 52) has joined, the heroine sees the
// wood's force move.
constexpr ScriptLine k2414InBrisasPlace[] = {
    LnP(30, 1, 0, 1, "木は育つもの。@放っておけば大樹を覆ってしまいます。"),
    Ln(100, 1, "木の力が@動きました！"),
    Ln(110, 1, "ブレンナさん、@魔導で道を開いてください！"),
};
const StandInLines k2414Lines(k2414, {StandInFor(50, k2414InZornsPlace), StandInFor(52, k2414InBrisasPlace)});
// Before the barrier's plan is told (2316), the mage sees the pillar the
// force can be led into.
constexpr ScriptLine k2414BeforeThePlan[] = {
    Ln(40, 2, "それは困るわね。@あの柱に留められないかしら。"),
};

constexpr ScriptLine k2415[] = {
    Late(10, 1, 11, 1, 41, 48, "ブリサさん、@少しお話ししてもいいですか？"),
    LnP(20, 52, 0, 52, "ええ。@どうしたの？"),
    Ln(30, 1, "天秤のことです。@ずっと気になっていて。"),
    Ln(40, 52, "わたしの天秤は、@善と悪を量るもの。"),
    Ln(50, 52, "あなたの心も@最初に量ったわね。"),
    LnP(60, 2, 10, 2, "善に傾いてたんでしょ？"),
    LnP(70, 51, 1, 51, "俺も量られたのか？"),
    Ln(80, 52, "アムセルは@いつも真ん中よ。"),
    Ln(90, 1, "真ん中……ですか。"),
    Ln(100, 52, "善にも悪にも傾かない。@珍しい人。"),
    Ln(110, 51, "盾兵は@どちらの前にも立つからな。"),
    Ln(120, 52, "だから@昔から頼りにしているの。"),
    Ln(130, 52, "わたしの天秤が@狂いそうな時も。"),
    Ln(140, 51, "狂ったことなど@一度もないだろう。"),
    Ln(150, 1, "お二人は@どうやって出会ったのですか？"),
    Ln(160, 52, "町の外れの@古い教会でね。"),
    Ln(170, 51, "雨宿りだ。"),
    Ln(180, 52, "そう。@ただの雨宿り。"),
    Ln(190, 1, "素敵です！"),
    Ln(200, 52, "ふふ。@大したことじゃないわ。"),
    Ln(210, 1, "でも、@ずっと一緒なんですよね。"),
    Ln(220, 52, "……そうね。"),
    Ln(230, 2, "はいはい、@ごちそうさま。"),
    Ln(240, 2, "結界の話を@しに来たんじゃないの？"),
    Ln(250, 51, "そうだった。"),
    Ln(260, 51, "扉の奥の意志は@まだ生きている。"),
    Ln(270, 2, "いずれ@決着をつける時が来るわね。"),
    Ln(280, 51, "その時は、@俺が前に立つ。"),
    Ln(290, 52, "天秤は@それを止めないわ。"),
    Ln(300, 2, "頼りにしてるわよ。"),
    {310, 3, "おーい！@こんなところにいたのか！", 10, 3, 0, 160, 168, 100},
    Ln(320, 3, "町で@宴の支度ができてるぞ。"),
    LnP(330, 25, 11, 25, "コリンが@僕の料理を真似してほしいって。"),
    Ln(340, 3, "真似じゃねえ、@手伝いだ。"),
    Ln(350, 3, "まあ、@似たようなもんか。"),
    Ln(360, 25, "任せてよ。@味も真似できる。"),
    Ln(370, 3, "頼もしいな。"),
    Ln(380, 3, "さあ、@みんなで帰るぞ！"),
    Ln(390, 25, "僕も行くよ。"),
};
// Before the shield-bearer (roster 51) has joined in the town, the
// priestess is the one the balance finds in the middle, and the balance's
// bearer tells of the church where she took it up.
constexpr ScriptLine k2415InAmselsPlace[] = {
    LnP(70, 4, 1, 4, "わたしも@量られたのでしょうか？"),
    Ln(80, 52, "ダリアは@いつも真ん中よ。"),
    Ln(110, 4, "司祭は@どなたの前にも立ちますから。"),
    Ln(120, 52, "だから@頼りにしているの。"),
    Ln(140, 4, "狂ったことなど@一度もございませんでしょう？"),
    Ln(150, 1, "ブリサさんは、@どこで天秤を授かったのですか？"),
    Ln(170, 4, "まあ、@教会で……。"),
    Ln(180, 52, "そう。@雨宿りに入った時よ。"),
    Ln(210, 1, "それから、@ずっと天秤と一緒なんですね。"),
    Ln(230, 2, "はいはい、@昔話はそこまで。"),
    Ln(250, 4, "そうでした。"),
    Ln(260, 4, "扉の奥の意志は@まだ生きております。"),
    Ln(280, 4, "その時は、@わたしの鏡が皆さんを守ります。"),
};
// The mimic (roster 25) joins on floor 4 in a scene the way up does not
// need: the heroine helps the tavern leader in his place.
constexpr ScriptLine k2415InYorinsPlace[] = {
    LnP(330, 1, 11, 1, "コリンさん、@料理を手伝ってほしいのですか？"),
    Ln(340, 3, "ああ、@手が足りなくてな。"),
    Ln(350, 3, "アリアも@手伝ってくれるか？"),
    Ln(360, 1, "はい、@任せてください！"),
    Ln(390, 1, "わたしも行きます！"),
};
const StandInLines k2415Lines(k2415, {StandInFor(51, k2415InAmselsPlace), StandInFor(25, k2415InYorinsPlace)});

// A recruit scene: its lines, the banner of the roster character on
// bannerStep and bannerStep + 10, and the closing step after them.
EventResult RecruitScene(CEvent& e, const ScriptLine* lines, std::size_t count, int bannerStep, int roster) {
    const int closing = bannerStep + 20;
    story10_19::Frame(e, {nullptr, story10_19::kJoin1, story10_19::kJoin2}, {closing});
    if (story10_19::RecruitBanner(e, bannerStep, roster)) return EventResult::EVENT_CONTINUE;
    const int closed = story10_19::PlayScene(e, lines, count, 10, {closing});
    if (closed != 0) {
        FinishOwnFlag(e);
        RecruitCharacter(e, roster);
    }
    return story10_19::DoneWhen(closed);
}

}  // namespace
}  // namespace floor24

using namespace floor24;

template <>
EventResult CSummitEvent<2410>::Run() {
    // The scene cut of step 140 darkens everything; the portraits stay.
    if (step == 140) {
        story10_19::Frame(*this, {nullptr, story10_19::kJoin1, story10_19::kJoin2}, {340});
        const int f = stepFrame;
        DrawBlackBox(SceneCutAlpha(f, 3, 120, 720));
        if (f == 120) messageShown = 0;
        if (f >= 240) GoToStep(*this, 150);
        return EventResult::EVENT_CONTINUE;
    }
    ScriptLine lines[std::size(k2410)];
    LinesOfThoseThere(*this, Joined(*this, 8) ? k2410HildeLines.For(*this) : k2410Lines.For(*this), std::size(k2410),
                      {WhileAway({52}, k2410WithoutThePlan), WhenAll({Unplayed(2316)}, k2410WithoutThePlan)}, lines);
    return RecruitScene(*this, lines, std::size(k2410), 320, 53);
}

template <>
EventResult CSummitEvent<2411>::Run() {
    return RecruitScene(*this, k2411, std::size(k2411), 220, 55);
}

template <>
EventResult CSummitEvent<2412>::Run() {
    ScriptLine lines[std::size(k2412)];
    LinesOfThoseThere(*this, k2412Lines.For(*this), std::size(k2412),
                      {WhenAll({Unplayed(2316), There(52)}, k2412BeforeThePlanWithBrisa),
                       WhenAll({Unplayed(2316), Away(52)}, k2412BeforeThePlanWithoutBrisa),
                       WhenAll({Unplayed(2316)}, k2412BeforeThePlan)},
                      lines);
    const ElementScene water{lines, std::size(k2412), 150, 32, 128, 255, 914, false};
    return ElementScript(*this, water);
}

template <>
EventResult CSummitEvent<2413>::Run() {
    ScriptLine lines[std::size(k2413)];
    LinesOfThoseThere(*this, k2413Lines.For(*this), std::size(k2413),
                      {WhenAll({Unplayed(2316), There(44)}, k2413BeforeThePlanWithSanna),
                       WhenAll({Unplayed(2316), Away(44)}, k2413BeforeThePlanWithoutSanna),
                       WhenAll({Unplayed(2315), There(52)}, k2413BeforeTheBarrierWithBrisa),
                       WhenAll({Unplayed(2316)}, k2413BeforeThePlan)},
                      lines);
    const ElementScene earth{lines, std::size(k2413), 160, 200, 96, 0, 912, true};
    return ElementScript(*this, earth);
}

template <>
EventResult CSummitEvent<2414>::Run() {
    ScriptLine lines[std::size(k2414)];
    LinesOfThoseThere(*this, k2414Lines.For(*this), std::size(k2414), {WhenAll({Unplayed(2316)}, k2414BeforeThePlan)},
                      lines);
    const ElementScene wood{lines, std::size(k2414), 150, 64, 255, 64, 910, false};
    return ElementScript(*this, wood);
}

template <>
EventResult CSummitEvent<2415>::Run() {
    story10_19::Frame(*this, {}, {400});
    if (step == 310 && stepFrame == 1) SetPortraits(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    const int closed = story10_19::PlayScene(*this, k2415Lines.For(*this), std::size(k2415), 10, {400});
    if (closed != 0) FinishOwnFlag(*this);
    return story10_19::DoneWhen(closed);
}

}  // namespace story20_29
