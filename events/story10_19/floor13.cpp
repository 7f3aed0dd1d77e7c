// Floor 13: the arrival (1300), the dowsing find (1310), the barrier and
// the shrine maiden behind it (1311, 1313), the wilting flower (1312), the
// rest area (1314), the orbs explained (1315), the orb of the second area
// (1352), and the heat gimmick of floors 13 and 14: the temperature
// switches (1316), the magic circles (1317) and the reset device (1350).
#include <algorithm>
#include <array>
#include <cstdio>
#include <iterator>

#include "app/system.h"
#include "battle/battle.h"
#include "dungeon/dungeon.h"
#include "events/dungeon_link.h"
#include "events/event_list.h"
#include "events/story10_19/story10_19.h"
#include "platform/platform.h"
#include "tables/equip_list.h"

namespace story10_19 {
namespace floor13 {
namespace {

// Plays the talk scenes and runs the heat devices of this floor, one frame per call: each Run acts
// on the current step and answers whether the event goes on or is done. Scenes are tables of
// numbered lines. Run picks the table and the first step from the roster and earlier events, and
// PlayScene hands back the number of the end step reached, or 0 before that. Event flags link the
// scenes, a 2 being read as that event being over. Flags also carry the heat: switches and the
// reset write them and then update the temperature, which the magic circles compare with their
// ranges.
constexpr ScriptLine k1300[] = {
    First(10, 3, 11, 3, "うおっ、なんだこの熱さは！"),
    LnP(20, 33, 10, 33, "森が……燃えてやがる。"),
    LnP(30, 1, 1, 1, "第十三階層が@火の海になっています！"),
    Ln(40, 3, "汗が止まらねえぜ。"),
    LnP(50, 2, 0, 2, "この熱、@ただの山火事じゃないわ。"),
    Ln(60, 1, "魔力を感じます。"),
    Ln(70, 2, "仕掛けで@温度が操られてるのね。"),
    Ln(80, 33, "剣の気配も@この先へ続いてる。"),
    LnP(90, 40, 11, 40, "……あの剣は、@炎を好む。"),
    Ln(100, 2, "ニラ、@何か知ってるの？"),
    Ln(110, 40, "剣に呑まれていた間、@この森を見た気がする。"),
    Ln(120, 1, "大丈夫ですか、ニラさん。"),
    Ln(130, 40, "平気。@むしろ、道案内ができる。"),
    Ln(140, 33, "無理はするなよ。"),
    Ln(150, 40, "魔法陣が森を繋いでる。@温度で動きが変わるはず。"),
    Ln(160, 2, "なるほど、@温度が鍵ってわけね。"),
    Ln(170, 1, "暑さに負けずに@進みましょう！"),
};
// Before the fist fighter (roster 33) has joined roster 4 says his lines;
// before the freed maiden (40) has, roster 3 finds the magic circles in her
// lines, and the two who spoke to her say other words.
constexpr ScriptLine k1300InGavosPlace[] = {
    LnP(20, 4, 10, 4, "森が……@燃えています。"),
    Ln(80, 4, "剣の気配も@この先へ続いています。"),
    Ln(140, 4, "無理はなさらないで。"),
};
// Every line of roster 40 (90, 110, 130, 150) and both lines that speak to her by name (100, 120)
// are replaced. A new line of hers in k1300 needs a partner here, or she would speak before she
// has joined.
constexpr ScriptLine k1300InNirasPlace[] = {
    Ln(90, 3, "……見ろよ、@あちこちに魔法陣があるぜ。"),
    Ln(100, 2, "魔法陣が、@森を繋いでいるみたい。"),
    Ln(110, 3, "踏めば@どこかへ飛ばされるってわけか。"),
    Ln(120, 1, "でも、@動かない魔法陣もありそうです。"),
    Ln(130, 3, "暑さで@頭が回らねえぜ。"),
    Ln(150, 3, "温度次第で@魔法陣の動きが変わる……@なんてことはねえか？"),
};
// The replacement is by step number and keeps the length of the first table, so the variants can
// all be played with the size of k1300.
constexpr auto k1300BeforeGavo = WithLinesOf(k1300, k1300InGavosPlace);
constexpr auto k1300BeforeNira = WithLinesOf(k1300, k1300InNirasPlace);
// The two sets share no step (20, 80, 140 against 90 to 130 and 150), so the order in which they
// are laid over the base does not matter.
constexpr auto k1300BeforeBoth = WithLinesOf(k1300BeforeGavo, k1300InNirasPlace);

// Two scenes share this table: 10 to 50, closing on step 60, and 200 to 330, which runs on into
// the item notice at 340 and closes on 360. The gap in the numbers keeps the first from running
// into the second.
const ScriptLine k1310[] = {
    First(10, 21, 10, 21, "……この森の奥から、@神霊の声がします。"),
    LnP(20, 1, 11, 1, "神霊の声……@何があるんでしょう？"),
    Ln(30, 21, "ですが、@炎の声にかき消されて……。"),
    Ln(40, 1, "今は@探せそうにありませんね。"),
    Ln(50, 21, "もっと祈りを@深めてから来ましょう。"),
    First(200, 21, 10, 21, "……この森の奥から、@神霊の声がします。"),
    LnP(210, 1, 11, 1, "神霊の声……@何があるんでしょう？"),
    Ln(220, 21, "炎の神霊の@巻物のようです。"),
    Ln(230, 1, "どこにあるんでしょう。"),
    Ln(240, 21, "あの焦げた切り株の@下です。"),
    LnP(250, 2, 0, 2, "熱っ！@切り株がまだ燃えてるわ！"),
    Ln(260, 1, "ブレンナさん、@大丈夫ですか！？"),
    Ln(270, 2, "平気よ。@氷の術で冷やすわ。"),
    Ln(280, 2, "……よし、取れた！"),
    Ln(290, 1, "燃えていませんか？"),
    Ln(300, 21, "炎の巻物は@炎では燃えません。"),
    Ln(310, 2, "そういうことは@先に言ってよ！"),
    Ln(320, 1, "ふふっ。"),
    Ln(330, 2, "とにかく、@炎の巻物は手に入れたわ。"),
};

// The speaker of step 40 is 0, not 45, because the voice has not yet been named; 45 speaks from
// step 60 on. The lines that depend on earlier events are 60 to 80 (has she been met) and 160 to
// 170 (is the wind scroll in hand).
constexpr ScriptLine k1311[] = {
    First(10, 1, 10, 1, "光の壁が@道を塞いでいます。"),
    LnP(20, 2, 11, 2, "強い結界ね。@誰が張ったのかしら。"),
    Ln(30, 1, "あの……@誰かいませんか？"),
    Ln(40, 0, "……誰？"),
    Ln(50, 1, "あっ、声がしました！"),
    Ln(60, 45, "その声……@もしかして、あなたたち？"),
    Ln(70, 45, "わたしよ、ティエル。"),
    Ln(80, 1, "ティエルさん！@無事だったんですね！"),
    Ln(90, 45, "炎から逃げて@結界の中に隠れたの。"),
    Ln(100, 45, "でも、@出られなくなってしまって。"),
    Ln(110, 1, "結界を@解けないんですか？"),
    Ln(120, 45, "四つの巻物が要るの。@逃げる途中で落としてしまった。"),
    Ln(130, 2, "風、火、水、地の@四つの巻物ね。"),
    Ln(140, 45, "ええ。@この大樹のどこかにあるはず。"),
    Ln(150, 1, "わたしたちが@探してきます！"),
    Ln(160, 2, "風の巻物なら@もう持ってるわ。"),
    Ln(170, 1, "残りの巻物も@きっと見つかります！"),
    Ln(180, 2, "この熱い森と、@上の階層を探しましょう。"),
    Ln(190, 1, "ティエルさん、@待っていてください！"),
    Ln(200, 2, "すぐに@出してあげるわ。"),
};

// Before the shrine maiden has met the party (floor 9, the sword fight of
// floor 12) she names herself behind the barrier; before the wind scroll
// has been found on floor 11 (1111) none of the four is in hand.
constexpr ScriptLine k1311AsStranger[] = {
    Ln(60, 45, "その声……@冒険者の方？"),
    Ln(70, 45, "わたしはティエル。@六華の戦巫女よ。"),
    Ln(80, 1, "ティエルさん……！@大丈夫ですか！？"),
};
constexpr ScriptLine k1311BeforeTheWindScroll[] = {
    Ln(160, 2, "どれも@必ず見つけてみせるわ。"),
    Ln(170, 1, "はい、@きっと見つかります！"),
};
// Two independent conditions make four tables, k1311 itself being the one for a party that has met
// her and holds the wind scroll.
constexpr auto k1311Unmet = WithLinesOf(k1311, k1311AsStranger);
constexpr auto k1311BeforeWind = WithLinesOf(k1311, k1311BeforeTheWindScroll);
constexpr auto k1311UnmetBeforeWind = WithLinesOf(k1311Unmet, k1311BeforeTheWindScroll);

// Steps 10 to 30 are the short scene, closing on 40; steps 200 to 410 are the long one, closing on
// 420. Steps 340 to 360 have a blue glow tied to their numbers in Run, so renumbering them means
// changing both places.
const ScriptLine k1312[] = {
    First(10, 2, 11, 2, "花がしおれてるわ。"),
    LnP(20, 1, 10, 1, "この暑さでは@かわいそうです。"),
    Ln(30, 2, "わたしたちも@干からびそうよ。"),
    First(200, 2, 11, 2, "花がしおれてるわ。"),
    LnP(210, 1, 10, 1, "この暑さでは@かわいそうです。"),
    LnP(220, 10, 0, 10, "待って。@この花、まだ生きてる。"),
    Ln(230, 2, "助けられるの？"),
    Ln(240, 10, "冷やしてあげれば@きっと元気になる。"),
    Ln(250, 10, "でも、@わたしの力だけじゃ……。"),
    Ln(260, 1, "誰か、@氷の術を使える人は……。"),
    Ln(270, 10, "イルサノエル！"),
    Ln(280, 2, "氷原の狩人の出番ね。"),
    LnP(290, 9, 1, 9, "……任せて。"),
    Ln(300, 2, "頼りになるわね。"),
    Ln(310, 9, "氷原の風を@少しだけ呼ぶ。"),
    Ln(320, 1, "お願いします！"),
    Ln(330, 9, "……吹け。"),
    At(340, 1, 60, "わあ……@涼しい風です！"),
    Ln(350, 2, "辺りが@青く染まっていくわ。"),
    At(360, 10, 60, "花が……@起き上がった！"),
    Ln(370, 10, "ありがとう、@イルサノエル。"),
    Ln(380, 2, "見事なものね。"),
    Ln(390, 1, "よかったですね、@お花さん。"),
    Ln(400, 2, "少し涼しくなったわ。"),
    Ln(410, 9, "……また、@いつでも呼んで。"),
};

// The lines stop at 120 because step 130 belongs to the recruit banner and 150 closes the scene.
constexpr ScriptLine k1313[] = {
    First(10, 2, 11, 2, "結界の中に入れたわ！"),
    LnP(20, 45, 0, 45, "アリア、みんな！"),
    LnP(30, 1, 10, 1, "ティエルさん！"),
    Ln(40, 45, "四つの巻物、@全部集めてくれたのね。"),
    Ln(50, 2, "苦労したわよ。"),
    Ln(60, 45, "本当にありがとう。"),
    Ln(70, 1, "ご無事でよかったです。"),
    Ln(80, 45, "ニラは……@ニラはどうしてる？"),
    Ln(90, 2, "元気よ。@今はわたしたちの仲間。"),
    Ln(100, 45, "そう……よかった。"),
    Ln(110, 1, "ティエルさんも、@一緒に来ませんか？"),
    Ln(120, 45, "ええ。@六華の舞、あなたたちに捧げるわ。"),
};

// Before the fortress maiden has joined (the sword fight of floor 12) the
// shrine maiden has not seen her freed.
constexpr ScriptLine k1313BeforeNira[] = {
    Ln(80, 45, "ニラは……@ニラを見かけなかった？"),
    Ln(90, 2, "……ここしばらくは@見ていないわ。"),
    Ln(100, 45, "そう……。@無事だといいけど。"),
};
constexpr auto k1313WithoutNira = WithLinesOf(k1313, k1313BeforeNira);
// Once the shrine maiden has joined (a game begun with every companion) the
// party frees a companion and goes on with her.
constexpr ScriptLine k1313OfTielThere[] = {
    Ln(110, 1, "ティエルさん、@また一緒に行きましょう！"),
    Ln(120, 45, "ええ。@六華の舞、また存分に振るうわ。"),
};
// These lines touch only 110 and 120, while the set for an absent roster 40 touches 80 to 100, so
// both can be applied together.
constexpr auto k1313TielThere = WithLinesOf(k1313, k1313OfTielThere);
constexpr auto k1313TielThereWithoutNira = WithLinesOf(k1313WithoutNira, k1313OfTielThere);

// Steps 10 to 70 are the short scene, closing on 80. The long one starts at 200 and has no line at
// 450, the step of the boss battle; talk resumes at 460, and after 570 come the banner at 580 and
// the close at 600.
constexpr ScriptLine k1314[] = {
    First(10, 1, 10, 1, "ここは……@休憩所でしょうか。"),
    Ln(20, -1, "石の墓標が@いくつも並んでいる。"),
    LnP(30, 2, 11, 2, "お墓みたいね。"),
    LnP(40, 11, 0, 11, "……死者の眠る場所だ。"),
    Ln(50, 1, "誰もいませんね。"),
    Ln(60, 11, "我が鎌が@静かにせよと告げている。"),
    Ln(70, 1, "そっとしておきましょう。"),
    First(200, 1, 10, 1, "ここは……@休憩所でしょうか。"),
    Ln(210, -1, "石の墓標が@いくつも並んでいる。"),
    LnP(220, 2, 11, 2, "お墓みたいね。"),
    Ln(230, 0, "……そこにいるのは誰だ。"),
    LnP(240, 11, 9, 11, "……我が鎌が、@強き者の気配を告げている。"),
    LnP(250, 46, 0, 46, "死神か。@墓守の真似事なら間に合ってる。"),
    Ln(260, 11, "貴様はウベルか。"),
    Ln(270, 11, "双剣の反転使い……@噂は聞いている。"),
    Ln(280, 46, "ここは@ニラの仲間たちの墓だ。"),
    Ln(290, 11, "剣に斬られた者たちか。"),
    Ln(300, 1, "そんな……。"),
    Ln(310, 2, "あの剣、@どれだけの人を……。"),
    Ln(320, 46, "俺は墓を守っている。@剣が戻ってこないように。"),
    Ln(330, 1, "一人で、ですか？"),
    Ln(340, 2, "ティエルは@もう助け出したわよ。"),
    Ln(350, 46, "……そうか。"),
    Ln(360, 46, "だが、@墓の主が暴れ出した。"),
    Ln(370, 1, "墓の主……？"),
    Ln(380, 46, "剣の瘴気で@魔物になった守り手だ。"),
    Ln(390, 11, "死者を@眠らせてやらねばならぬ。"),
    Ln(400, 46, "手を貸してくれねえか。"),
    Ln(410, 1, "もちろんです！"),
    Ln(420, 46, "来るぞ！"),
    Ln(430, 46, "墓の主だ！"),
    Ln(440, 2, "構えて！"),
    AtP(460, 46, 120, 0, 46, 120, "……眠ったか。"),
    LnP(470, 11, 11, 11, "魂は還った。@もう迷うことはあるまい。"),
    LnP(480, 2, 10, 2, "これで静かになるわね。"),
    Ln(490, 46, "礼を言うぜ。"),
    LnP(500, 1, 9, 1, "ウベルさんは@これからどうするんですか？"),
    At(510, 46, 40, "……墓守は@もう終わりだ。"),
    Ln(520, 1, "え……？"),
    Ln(530, 46, "剣を砕かなければ、@墓はまた増える。"),
    Ln(540, 46, "お前たちと行こう。"),
    Ln(550, 11, "良い覚悟だ。"),
    Ln(560, 46, "よろしく頼むぜ。"),
    Ln(570, 11, "我が鎌と共に@剣を刈り取ろうぞ。"),
};
// After the reaper and the twin blades have met on floor 9 (915) they greet
// each other as known.
constexpr ScriptLine k1314AsMet[] = {
    LnP(250, 46, 0, 46, "死神か。@また会ったな。"),
    Ln(260, 11, "ウベル……@第九階層以来だな。"),
    Ln(270, 11, "手合わせ……@という場ではなさそうだ。"),
};
constexpr auto k1314After915 = WithLinesOf(k1314, k1314AsMet);
// Once the twin-sword fighter has joined (a game begun with every
// companion) the reaper finds a companion keeping the graves.
constexpr ScriptLine k1314OfUbelThere[] = {
    LnP(250, 46, 0, 46, "死神か。@お前たちも来たんだな。"),
    Ln(260, 11, "ウベル……@ここにいたか。"),
    Ln(270, 11, "墓守の真似事とは、@らしくないな。"),
    LnP(500, 1, 9, 1, "ウベルさん、@戻ってきてくれますよね？"),
    Ln(520, 1, "それじゃあ……！"),
    Ln(540, 46, "また、お前たちと行く。"),
    Ln(560, 46, "また頼むぜ。"),
};
constexpr auto kUbelThereFits = WithLinesOf(k1314, k1314OfUbelThere);
// Before the shrine maiden is free (1313) the party has found her behind
// the barrier (1311), or not yet at all.
constexpr ScriptLine k1314TielBehindTheBarrier[] = {
    Ln(340, 2, "ティエルなら、@結界の中で待ってるわ。"),
};
// Here step 350 changes too, since its answer must fit the question now asked at 340; with her
// behind the barrier the usual answer still fits.
constexpr ScriptLine k1314TielNotFound[] = {
    Ln(340, 2, "ティエルは@一緒じゃないの？"),
    Ln(350, 46, "……炎の中で@はぐれちまった。"),
};

const ScriptLine k1315[] = {
    First(10, 1, 10, 1, "あの光る玉……@熱の流れが集まっています！"),
    LnP(20, 2, 11, 2, "玉を動かすと@森の熱が変わるのね。"),
    Ln(30, 2, "温度によって@魔法陣が動くのかも。"),
    Ln(40, 1, "いろいろ@試してみましょう！"),
};

const ScriptLine k1352[] = {
    Ln(10, -1, "光の玉は、@まばゆい光を放って消えた。"),
    LnP(20, 1, 10, 1, "玉が消えました！"),
    LnP(30, 2, 11, 2, "どこかの封印が@緩んだ気がするわ。"),
    Ln(40, 1, "探してみましょう。"),
};

// The circle table: pairs 2k - 1 and 2k share a range (tenths of a degree)
// and stand on each other's destination cells.
struct Circle {
    // The number a circle's event carries in its extra argument, which is how event 1317 finds its
    // row.
    int number;
    // Both ends count as inside the range.
    int lowest, highest;
    // The dungeon cell the party is put on, not the cell of the circle itself.
    int toX, toY;
};
// For example 1301 leads to (22, 41) and 1302 to (22, 39), so 1301 stands on (22, 39), and both
// work from 87.0 to 90.0 degrees. When a circle is moved, the destination of its partner must move
// with it, and a changed range belongs in both rows.
constexpr Circle kCircles[] = {
    {1301, 870, 900, 22, 41},  {1302, 870, 900, 22, 39},  {1303, 672, 698, 27, 33},  {1304, 672, 698, 27, 31},
    {1305, 470, 508, 33, 26},  {1306, 470, 508, 33, 24},  {1307, 812, 850, 39, 36},  {1308, 812, 850, 39, 34},
    {1309, 570, 599, 28, 47},  {1310, 570, 599, 28, 45},  {1311, 770, 820, 39, 57},  {1312, 770, 820, 39, 55},
    {1313, 400, 450, 32, 69},  {1314, 400, 450, 32, 67},  {1315, 618, 622, 45, 69},  {1316, 618, 622, 45, 67},
    {1317, 618, 622, 55, 69},  {1318, 618, 622, 55, 67},  {1319, 700, 750, 66, 67},  {1320, 700, 750, 66, 65},
    {1321, 470, 488, 61, 57},  {1322, 470, 488, 61, 55},  {1323, 506, 532, 71, 53},  {1324, 506, 532, 71, 51},
    {1325, 660, 680, 48, 40},  {1326, 660, 680, 48, 42},  {1327, 640, 652, 43, 35},  {1328, 640, 652, 45, 35},
    {1329, 680, 740, 52, 38},  {1330, 680, 740, 54, 38},  {1331, 598, 602, 55, 35},  {1332, 598, 602, 57, 35},
    {1333, 732, 780, 64, 30},  {1334, 732, 780, 66, 30},  {1335, 700, 800, 50, 67},  {1336, 700, 800, 50, 69},
    {1401, 380, 420, 32, 40},  {1402, 380, 420, 32, 38},  {1403, 450, 488, 35, 54},  {1404, 450, 488, 33, 54},
    {1405, 556, 590, 46, 50},  {1406, 556, 590, 46, 48},  {1407, 300, 350, 50, 65},  {1408, 300, 350, 50, 63},
    {1409, 532, 580, 55, 70},  {1410, 532, 580, 55, 68},
};

// Gives null for a number not in the table; event 1317 then takes the same path as for a wrong
// temperature and moves nobody.
const Circle* FindCircle(int number) {
    for (const Circle& c : kCircles) {
        if (c.number == number) return &c;
    }
    return nullptr;
}

// In tenths of a degree, like the circle table; without a dungeon it reads as 50.0 degrees.
int Temperature(const CEvent& e) { return e.dungeon != nullptr ? e.dungeon->temperature : 500; }

// Both callers write their flags first and call this afterwards, so that the new temperature
// reflects the new switch positions.
void UpdateTemperature(CEvent& e) {
    if (e.dungeon != nullptr) e.dungeon->UpdateTemperature();
}

// The glow up (3 f), the change on its frame 40, the glow down (255 - 12 f);
// true on the frame the glow down ends.
template <typename Change>
bool GlowedChange(CEvent& e, Change change) {
    // The caller has to bring the event to step 10 itself; on a step other than 10 and 20 nothing
    // happens and the answer is false, so an event left on step 0 would never end.
    if (e.step == 10) {
        // The 20 is the step that follows, where the glow goes down. The change hangs on the
        // single frame this call reports, because a toggle run twice would undo itself.
        if (WhiteFlashUpStep(e, 20)) change();
    } else if (e.step == 20) {
        return WhiteFlashDownStep(e);
    }
    return false;
}

// The reset device's change: every switch of floors 13 and 14 off.
void ResetHeat(CEvent& e) {
    // Both ends are included: twelve flags here and four below. A switch given a flag outside
    // these two ranges would stay on after a reset.
    for (int flag = 1318; flag <= 1329; ++flag) SetEventFlag(e, flag, 0);
    for (int flag = 1425; flag <= 1428; ++flag) SetEventFlag(e, flag, 0);
    // One update after all sixteen flags are cleared, rather than one for each.
    UpdateTemperature(e);
}

}  // namespace
}  // namespace floor13

using namespace floor13;

// The roster is read anew on each call and selects one of four tables. The end step 180 lies just
// past the last line, 170, and the event's own flag is finished only when PlayScene reports it.
template <>
EventResult CTreeEvent<1300>::Run() {
    Frame(*this, {}, {180});
    const bool gavo = Joined(*this, 33), nira = Joined(*this, 40);
    // The names tell who is missing: with 33 in the party and 40 not, the table is
    // k1300BeforeNira.
    const ScriptLine* lines = gavo && nira ? k1300
                              : gavo       ? k1300BeforeNira.data()
                              : nira       ? k1300BeforeGavo.data()
                                           : k1300BeforeBoth.data();
    const int closed = PlayScene(*this, lines, std::size(k1300), 10, {180});
    if (closed != 0) FinishOwnFlag(*this);
    return DoneWhen(closed);
}

template <>
EventResult CTreeEvent<1310>::Run() {
    Frame(*this, {kAlert}, {60, 360});
    // While the notice for item 847 is up, PlayScene must not run, hence the early return. The
    // notice covers the steps from 340 and leads on to 360, where the item is really given.
    if (SpecialItemNotice(*this, 340, 847, 360)) return EventResult::EVENT_CONTINUE;
    // Both conditions must hold: 300 battles for roster 21 and 150 drops obtained. With 299
    // battles the short scene plays, however many drops there are.
    const bool gate = BattlesFought(*this, 21) >= 300 && DropsObtained(*this) >= 150;
    const int closed = PlayScene(*this, k1310, gate ? 200 : 10, {60, 360});
    // Closing on 60 leaves the flag and the item alone, so the short scene does not use up the
    // find.
    if (closed == 360) {
        FinishOwnFlag(*this);
        GiveSpecialItem(847);
    }
    return DoneWhen(closed);
}

template <>
EventResult CTreeEvent<1311>::Run() {
    Frame(*this, {}, {210});
    // One of these is enough: she is in the party, or one of the three earlier events that count
    // as a meeting is over.
    const bool met = Joined(*this, 45) || FlagOf(*this, 912) == 2 || FlagOf(*this, 913) == 2 ||
                     FlagOf(*this, 1212) == 2;
    const bool wind = FlagOf(*this, 1111) == 2;
    const ScriptLine* lines = met ? (wind ? k1311 : k1311BeforeWind.data())
                                  : (wind ? k1311Unmet.data() : k1311UnmetBeforeWind.data());
    const int closed = PlayScene(*this, lines, std::size(k1311), 10, {210});
    if (closed != 0) {
        FinishOwnFlag(*this);
        // A 1 here is not yet the 2 that event 1314 reads as her being free; until 1313 is over,
        // that event treats her as still behind the barrier.
        SetEventFlag(*this, 1313, 1);
    }
    return DoneWhen(closed);
}

template <>
EventResult CTreeEvent<1312>::Run() {
    Frame(*this, {}, {40, 420});
    // Step and frame are copied before PlayScene, which may move the event on, so the glow below
    // belongs to the step this frame began with.
    const int s = step;
    const int f = stepFrame;
    const bool gate = BattlesFought(*this, 10) >= 400 && BattlesFought(*this, 9) >= 200;
    const int closed = PlayScene(*this, k1312, gate ? 200 : 10, {40, 420});
    // The glow grows by 4 a frame up to 128, reached at frame 32; step 350 holds that value and
    // step 360 takes it down from there, so the three steps join without a jump.
    if (s == 340) DrawGlow(system != nullptr ? system->Min(4 * f, 128) : 4 * f, 50, 50, 255);
    if (s == 350) DrawGlow(128, 50, 50, 255);
    if (s == 360) DrawGlow(128 - 4 * f, 50, 50, 255);
    // Only the long scene finishes the flag; after the short one, closing on 40, the flower's
    // event is not over.
    if (closed == 420) FinishOwnFlag(*this);
    return DoneWhen(closed);
}

template <>
EventResult CTreeEvent<1313>::Run() {
    Frame(*this, {nullptr, kJoin1, kJoin2}, {150});
    // The banner has steps 130 onward to itself, and PlayScene is skipped while it runs.
    if (RecruitBanner(*this, 130, 45)) return EventResult::EVENT_CONTINUE;
    // Bound to one frame of the closing step so that the portraits are cleared, the flag finished
    // and the character recruited once.
    if (step == 150 && stepFrame == 1) {
        SetPortraits(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
        FinishOwnFlag(*this);
        RecruitCharacter(*this, 45);
    }
    // Roster 45 may count as joined from the recruitment just above, which changes the table
    // chosen here. That has no effect on the talk, as the tables differ only in steps 80 to 120,
    // already played.
    const bool nira = Joined(*this, 40);
    const ScriptLine* lines = Joined(*this, 45) ? (nira ? k1313TielThere.data() : k1313TielThereWithoutNira.data())
                              : nira            ? k1313
                                                : k1313WithoutNira.data();
    return DoneWhen(PlayScene(*this, lines, std::size(k1313), 10, {150}));
}

template <>
EventResult CTreeEvent<1314>::Run() {
    Frame(*this, {nullptr, kJoin1, kJoin2}, {80, 600});
    // The battle and the banner take over their steps before any line is chosen. Step 460 breaks
    // out instead of returning, because it both comes back from the battle and shows its own line.
    switch (step) {
        case 450: BossBattleStep(*this, 220, 9130, 460); return EventResult::EVENT_CONTINUE;
        case 460: ReturnFromBattle(*this, 9130); break;
        default:
            if (RecruitBanner(*this, 580, 46)) return EventResult::EVENT_CONTINUE;
            break;
    }
    // The long scene needs 400 battles for roster 11 and item 288 obtained at least once; having
    // owned it counts, even if it is gone.
    const bool gate = BattlesFought(*this, 11) >= 400 && CEquipList::everObtained[288] >= 1;
    static constexpr auto kBehind = WithLinesOf(k1314, k1314TielBehindTheBarrier);
    static constexpr auto kNotFound = WithLinesOf(k1314, k1314TielNotFound);
    static constexpr auto kBehindAfter915 = WithLinesOf(k1314After915, k1314TielBehindTheBarrier);
    static constexpr auto kNotFoundAfter915 = WithLinesOf(k1314After915, k1314TielNotFound);
    const bool met = FlagOf(*this, 915) == 2;
    // 2 means she is free, 1 found behind the barrier, 0 not found. The later event is tested
    // first because 1311 is normally over as well by the time 1313 is: with 1311 at 2 and 1313 at
    // 1 the result is 1.
    const int tiel = FlagOf(*this, 1313) == 2 ? 2 : FlagOf(*this, 1311) == 2 ? 1 : 0;
    // A freed roster 45 needs no replacement, as step 340 of k1314 already says that she was
    // rescued.
    const ScriptLine* lines = tiel == 2 ? (met ? k1314After915.data() : k1314)
                              : tiel == 1 ? (met ? kBehindAfter915.data() : kBehind.data())
                                          : (met ? kNotFoundAfter915.data() : kNotFound.data());
    // Declared outside the block below because lines may point into it until PlayScene has been
    // called.
    std::array<ScriptLine, std::size(k1314)> there{};
    if (Joined(*this, 46)) {
        std::copy(lines, lines + there.size(), there.begin());
        there = WithLinesOf(there, k1314OfUbelThere);
        lines = there.data();
    }
    const int closed = PlayScene(*this, lines, std::size(k1314), gate ? 200 : 10, {80, 600});
    // Only the long scene finishes the event and recruits roster 46; closing on 80 changes
    // nothing, so the grave scene stays open until the conditions are met.
    if (closed == 600) {
        FinishOwnFlag(*this);
        RecruitCharacter(*this, 46);
    }
    return DoneWhen(closed);
}

template <>
EventResult CTreeEvent<1315>::Run() {
    Frame(*this, {}, {50});
    const int closed = PlayScene(*this, k1315, 10, {50});
    if (closed != 0) FinishOwnFlag(*this);
    return DoneWhen(closed);
}

// Temperature switch: toggles the flag its extra argument names.
template <>
EventResult CTreeEvent<1316>::Run() {
    if (IsFirstFrame(*this)) LoadMessageBox(*this);
    DrawDungeonFrameBare(*this);
    // The glow starts at step 10, so step 0 does nothing but lead there.
    if (step == 0) {
        GoToStep(*this, 10);
        return EventResult::EVENT_CONTINUE;
    }
    const bool done = GlowedChange(*this, [this] {
        // An argument outside the flag table changes no flag, though the glow and the temperature
        // update still run.
        if (extra >= 0 && extra < EVENT_FLAG_COUNT) {
            // 0 becomes 1 and every other value becomes 0, so using the same switch twice restores
            // the heat it had.
            SetEventFlag(*this, extra, FlagOf(*this, extra) == 0 ? 1 : 0);
        }
        UpdateTemperature(*this);
    });
    return done ? EventResult::EVENT_DONE : EventResult::EVENT_CONTINUE;
}

// Magic circle: carries the party to its partner while the temperature
// lies in its range, else shows the range.
template <>
EventResult CTreeEvent<1317>::Run() {
    if (IsFirstFrame(*this)) LoadDungeonScript(*this, {kAlert});
    DrawDungeonFrameBare(*this);
    const int f = stepFrame;
    const Circle* circle = FindCircle(extra);
    switch (step) {
        case 0:
            // The range is stored in the script variables at step 0 because the notice of steps
            // 200 and 210 reads it from there on later frames.
            if (circle != nullptr) {
                scriptVars[100] = circle->lowest;
                scriptVars[101] = circle->highest;
            }
            // The null test comes first and cuts the rest short. Circle 1301 carries the party at
            // 870 and at 900, but at 869 or 901 the script goes to 200 and shows the notice.
            GoToStep(*this, circle != nullptr && scriptVars[100] <= Temperature(*this) &&
                                    Temperature(*this) <= scriptVars[101]
                                ? 10
                                : 200);
            break;
        case 10:
            // Reaches 255 at frame 51 and 300 at frame 60, so the screen is already black when the
            // party is moved.
            DrawBlackBox(5 * f);
            if (f == 60) {
                // The step changes even without a dungeon, so the script still fades back in and
                // ends.
                GoToStep(*this, 20);
                if (dungeon != nullptr && circle != nullptr) {
                    dungeon->PosX = circle->toX;
                    dungeon->PosY = circle->toY;
                    // The party arrives without walking there, so the landing cell is revealed by
                    // hand.
                    RevealDungeonCell(dungeon, circle->toX, circle->toY);
                }
            }
            break;
        case 20:
            // Starts from the 300 on which the fade out ended and reaches 0 at frame 60, the frame
            // on which the event is done.
            DrawBlackBox(300 - 5 * f);
            if (f >= 60) return EventResult::EVENT_DONE;
            break;
        case 200:
        // Showing and fading share this block because the text lives in a local buffer and has to
        // be built again on each frame.
        case 210: {
            char text[200];
            const int lo = scriptVars[100];
            const int hi = scriptVars[101];
            // Tenths are split into whole degrees and one decimal: 672 and 698 are shown as 67.2
            // and 69.8.
            std::snprintf(text, sizeof text, "この魔法陣は、フロアの温度が%d.%d度～%d.%d度の時にしか動作しないようだ。",
                          lo / 10, lo % 10, hi / 10, hi % 10);
            // Step 200 names 210 as its successor, and the event ends when the fade there reports
            // that it is over.
            if (step == 200) {
                NoticeShowStep(*this, text, 210, nullptr, 264);
            } else if (NoticeFadeStep(*this, text, 50, 20, 220)) {
                return EventResult::EVENT_DONE;
            }
            break;
        }
        default: break;
    }
    return EventResult::EVENT_CONTINUE;
}

// Temperature reset: every switch of floors 13 and 14 off.
template <>
EventResult CTreeEvent<1350>::Run() {
    // Only the text and the change are supplied here; ResetHeat clears the switches of both
    // floors, whichever of them the device stands on.
    return ResetSwitchScript(*this, "階層の温度が初期化された。", ResetHeat);
}

template <>
EventResult CTreeEvent<1352>::Run() {
    // The whole script, its end included, is left to the shared function; this event adds just its
    // own lines.
    return OrbOfTheSecondArea(*this, k1352, std::size(k1352));
}

}  // namespace story10_19
