// Floor 25: four heads of the great serpent, one per element: wood (2510),
// fire (2511), earth (2512) and metal (2513), the last of which closes the
// series and opens the way to floor 26.
#include <cstdio>
#include <iterator>

#include "app/system.h"
#include "battle/state_texts.h"
#include "events/event_list.h"
#include "events/story20_29/story20_29.h"
#include "platform/platform.h"

namespace story20_29 {
namespace floor25 {
namespace {

using story10_19::Jump;
using story10_19::Ln;
using story10_19::LnP;

// The gaps in the numbering are steps without dialogue that HeadStep runs: after 190 comes the
// reveal at 200, and after 360 come the announcement at 370 and 371, the battle at 380 and the
// return at 390, before the talk resumes at 400. A row added at one of those numbers would never
// be shown, because HeadStep claims the step before PlayScene sees it.
constexpr ScriptLine k2510[] = {
    Late(10, 48, 11, 48, 41, 48, "ここが@竜の首のひとつがいる場所……。"),
    Ln(20, 48, "兄さん、@準備はいい？"),
    LnP(30, 47, 10, 47, "ああ。@加護の盾は磨いてきた。"),
    Ln(40, 48, "木の首は@再生の力を持つって聞いたわ。"),
    Ln(50, 47, "なら、@加護で再生を上回ればいい。"),
    Ln(60, 47, "守りながら@削り続ける。"),
    Ln(70, 48, "いつもの作戦ね。"),
    Ln(80, 47, "いつもの作戦だ。"),
    Ln(90, 48, "でも、@今度の相手は大きすぎる。"),
    Ln(100, 48, "五つの首が@一つの体に繋がっている。"),
    Ln(110, 48, "大樹の乱れた力を@喰らって生まれたのよ。"),
    Ln(120, 47, "行き場を失った@力のなれの果てか。"),
    Ln(130, 48, "ええ。@放っておけば大樹が枯れる。"),
    Ln(140, 47, "ならば@放ってはおけない。"),
    Ln(150, 48, "兄さんは@いつもそう言う。"),
    Ln(160, 47, "お前もな、ウィサ。"),
    Ln(170, 48, "……ふふ。@そうね。"),
    LnP(180, 44, 0, 44, "来るわよ。@時の流れが乱れている。"),
    Ln(190, 47, "構えろ！"),
    Ln(210, 110, "……我が眠りを@妨げるのは誰だ……。"),
    Ln(220, 47, "でかい……！"),
    Ln(230, 47, "これが木の首か。"),
    Ln(240, 47, "枝のような鱗だ。"),
    Ln(250, 48, "再生する前に@叩かないと。"),
    Ln(260, 48, "加護を重ねるわ。"),
    Ln(270, 44, "時を遅らせる。@再生も鈍るはずよ。"),
    LnP(280, 1, 1, 1, "わたしたちも@戦います！"),
    LnP(290, 2, 0, 2, "遅れてごめんなさいね。"),
    LnP(300, 51, 1, 51, "盾は多いほどいい。"),
    LnP(310, 44, 0, 44, "みんな、@揃ったわね。"),
    Ln(320, 47, "助かる。"),
    Ln(330, 47, "前衛は@俺たち盾で固める。"),
    Ln(340, 47, "加護を受けた者は@傷が癒えていくはずだ。"),
    Ln(350, 48, "行くわよ！"),
    Ln(360, 110, "……喰らってやろう……。@木の根の養分にな……。"),
    Late(400, 47, 11, 47, 41, 48, "……倒したか。"),
    Ln(410, 47, "再生が止まった。"),
    LnP(420, 48, 10, 48, "兄さん、@怪我は？"),
    LnP(430, 44, 0, 44, "時の流れが@落ち着いたわ。"),
    Ln(440, 44, "木の首の力が@大樹に還っていく。"),
    Ln(450, 47, "首はあと@いくつある？"),
    Ln(460, 48, "全部で五つよ。"),
    Ln(470, 44, "首の巣は、@この階の北と四隅にあるわ。"),
    LnP(480, 45, 1, 45, "首の気配を@占ってみましょう。"),
    Ln(490, 44, "お願い、ティエル。"),
    Ln(500, 45, "……どの首の気配も、@一つの体へ続いています。"),
    Ln(510, 44, "やっぱり、首はみな@一つの体に繋がっているのね。"),
    Ln(520, 45, "どの首も@強い力を持っています。"),
    Ln(530, 44, "焦らず、@確かめながら進みましょう。"),
    Late(540, 45, 0, 0, 61, 68, "わたしは@首の気配を見張ります。"),
    LnP(550, 1, 0, 1, "お願いします、@ティエルさん。"),
    LnP(560, 2, 11, 2, "少し休んでから@行きましょう。"),
    Ln(570, 1, "はい。"),
    LnP(580, 51, 10, 51, "盾の手入れもしておこう。"),
    LnP(590, 4, 1, 4, "傷を癒やしますね。"),
    Ln(600, 2, "ダリア、@助かるわ。"),
    Ln(610, 51, "首の数を@確かめておこう。"),
};

// The reveal of this head sits at 81, off the usual spacing of ten, so step 80 has to be a Jump to
// reach it, and the reveal then leads on to 90. Step 230 has no row either: it is a timed step in
// which the glow rises, listed in k2511Timed.
constexpr ScriptLine k2511[] = {
    Late(10, 46, 11, 46, 41, 48, "熱いな……。@炎の首の巣か。"),
    LnP(20, 11, 10, 11, "……死の匂いがする。"),
    Ln(30, 46, "死神が言うと@洒落にならない。"),
    Ln(40, 11, "洒落ではない。"),
    Ln(50, 46, "わかってる。@だから双剣を抜いた。"),
    Ln(60, 11, "……来るぞ。"),
    Ln(70, 46, "ああ。"),
    Jump(80, 11, 81, "鎌を構えろ。"),
    Ln(90, 46, "炎の鱗……@見ているだけで焼けそうだ。"),
    Ln(100, 11, "大鎌で刈り取るには@大きすぎる。"),
    Ln(110, 46, "なら、@刃を反転させて受け流す。"),
    Ln(120, 11, "任せる。"),
    LnP(130, 1, 1, 1, "ウベルさん、@キュレルさん！"),
    LnP(140, 2, 0, 2, "間に合ったわね。"),
    Ln(150, 1, "一緒に戦います！"),
    Ln(160, 11, "……助かる。"),
    Ln(170, 11, "だが、@この首はただの首ではない。"),
    Ln(180, 46, "声が聞こえるんだ。@首の奥から。"),
    Ln(190, 108, "……五つの首は@我が体となる……。"),
    Ln(200, 112, "……焼き尽くせ……。"),
    Ln(210, 112, "……すべてを灰に……。"),
    Ln(220, 108, "……大樹ごと@燃やしてしまえ……。"),
    Ln(240, 2, "眩しい……！@炎が白く燃えてる！"),
    Ln(250, 11, "……死を恐れるな。"),
    Ln(260, 11, "倒れても、@立ち上がればいい。"),
    Ln(270, 46, "妙な励まし方だな。"),
    Ln(280, 11, "我なりの@加護だ。"),
    Ln(290, 112, "……燃えよ……！"),
    Late(340, 1, 0, 1, 61, 68, "……消えました。"),
    LnP(350, 11, 10, 11, "炎が@静まっていく。"),
    LnP(360, 46, 11, 46, "声も@聞こえなくなった。"),
    Ln(370, 11, "首の奥の意志は@まだ残っている。"),
    Ln(380, 46, "残る首は……@いくつだ？"),
    Ln(390, 11, "数えるのは@あとにしろ。"),
    Ln(400, 46, "相変わらずだな。"),
    Ln(410, 11, "……お前もな。"),
    LnP(420, 2, 1, 2, "二人とも、@仲がいいのね。"),
    Ln(430, 1, "お二人は@昔からの知り合いなのですか？"),
    Ln(440, 46, "剣の修行仲間さ。"),
    Ln(450, 11, "……腐れ縁だ。"),
    Ln(460, 46, "ひどい言い方だ。"),
    Ln(470, 11, "事実だ。"),
    Late(480, 2, 10, 0, 61, 68, "あら、@キュレルはどこへ？"),
    Ln(490, 46, "あいつはいつも@ふらっと消える。"),
    Ln(500, 46, "死神らしいだろう？"),
    Ln(510, 46, "でも、@必ず戻ってくる。"),
    Ln(520, 46, "そういう奴なんだ。"),
    Ln(530, 46, "心配はいらない。"),
    Late(540, 25, 10, 25, 101, 108, "やあ、@ここにいたんだね。"),
    Ln(550, 46, "ヨリンか。@どうした。"),
    Ln(560, 25, "キュレルの鎌さばき、@真似してみたくてさ。"),
    Ln(570, 25, "どこに行ったか@知らない？"),
    Jump(580, 46, 581, "さあな。"),
    Jump(581, 46, 590, "死神を追いかけるのは@やめておけ。"),
    Ln(590, 25, "それもそうだね。"),
    Late(600, 46, 10, 0, 61, 68, "……さて、@次の首に行くか。"),
    Ln(610, 2, "ええ。"),
    Ln(620, 1, "はい！"),
    LnP(630, 50, 10, 50, "首の力を@数えてみよう。"),
};

// Steps 50, 130 and 150 are timed steps, 80 is the reveal, and 200 to 230 hold the announcement,
// the battle and the return. The long gap from 350 to 900 belongs to the remaining-heads answer:
// step 350 goes on to one of 450, 550, 650, 750 or 850, and each of those leads to 900.
constexpr ScriptLine k2512[] = {
    Late(10, 20, 11, 20, 41, 48, "獣の気配だ。@それも、とびきり大きい。"),
    LnP(20, 1, 0, 1, "トヴィンさん、@ここに首が？"),
    LnP(30, 51, 1, 51, "地面が@揺れているな。"),
    Ln(40, 1, "土の首……。"),
    Ln(60, 51, "来るぞ、@盾を構えろ！"),
    Ln(70, 20, "獣狩りの腕が@鳴るぜ！"),
    Ln(90, 51, "岩の鱗か……。"),
    LnP(100, 52, 10, 52, "天秤が@大きく傾いている。"),
    Ln(110, 52, "この首は@土の重みそのもの。"),
    Ln(120, 114, "……潰してやろう……。"),
    Ln(140, 108, "……大地ごと@沈めてしまえ……。"),
    Ln(160, 51, "負けるものか！"),
    Ln(170, 52, "天秤よ、@重みを量って。"),
    Ln(180, 52, "……量りきれる。@勝てるわ！"),
    Ln(190, 114, "……砕けよ……！"),
    Late(240, 52, 11, 52, 61, 68, "天秤が@元に戻ったわ。"),
    LnP(250, 51, 10, 51, "怪我はないか、@ブリサ。"),
    Ln(260, 52, "ええ。@あなたの盾のおかげよ。"),
    Ln(270, 51, "盾兵の仕事だ。"),
    Ln(280, 51, "何度でも言うさ。"),
    Ln(290, 52, "ふふ。"),
    Ln(300, 52, "土の首の力が@大樹に還っていくわ。"),
    LnP(310, 20, 0, 20, "いい狩りだったぜ。"),
    Ln(320, 51, "トヴィン、@助かった。"),
    Ln(330, 52, "獣狩りの腕、@確かだったわ。"),
    LnP(340, 1, 1, 1, "みなさん、@お疲れさまです！"),
    Ln(350, 20, "さて、@首はあといくつだ？"),
    Ln(900, 51, "次へ行こう。"),
};

// Step 520 has neither a row nor a handler, so 510 jumps over it to 530. The other gaps are the
// reveal at 70, the timed steps 230, 270, 310, 390, 430 and 570, and the announcement and battle
// from 350 to 380.
constexpr ScriptLine k2513[] = {
    Late(10, 1, 10, 1, 41, 48, "ここが@金の首の場所……。"),
    LnP(20, 44, 0, 44, "金の首。@五つの中で一番硬いわ。"),
    LnP(30, 2, 11, 2, "硬いなら@魔導で溶かしてあげる。"),
    LnP(40, 42, 1, 42, "鐘が鳴っている……。"),
    Ln(50, 44, "ピラ、@誰の死を告げているの？"),
    LnP(60, 51, 0, 51, "誰も死なせない。@そのための盾だ。"),
    Ln(80, 2, "あれが@金の首……！"),
    Ln(90, 51, "鱗が@刃のように光っている。"),
    Ln(100, 108, "……金の首よ、@よくぞ耐えた……。"),
    Ln(110, 116, "……主よ……。"),
    Ln(120, 116, "……我ら五つの首は@主の飢えに呼ばれております……。"),
    Ln(130, 116, "……抗うことは@できませぬ……。"),
    Ln(140, 116, "……されど、@我が鱗は砕けぬ……。"),
    Ln(150, 108, "……枷を破れ……。"),
    Ln(160, 116, "……御意……。"),
    Ln(170, 116, "……小さき者どもよ……。"),
    Ln(180, 108, "……我が体を@取り戻すのだ……。"),
    Ln(190, 116, "……この鱗で@すべてを断ち切る……。"),
    Ln(200, 108, "……五つの力を@我がもとへ……。"),
    Ln(210, 116, "……参る……。"),
    Ln(220, 108, "……行け……！"),
    Ln(240, 2, "今の声……@わたしたちの剣からよ！"),
    Ln(250, 42, "鐘の音が@大きくなっていく……！"),
    Ln(260, 116, "……断ち切れ……！"),
    Ln(280, 2, "金色の光……！"),
    Ln(290, 1, "みなさん、@負けないで！"),
    Ln(300, 108, "……無駄だ……。"),
    Ln(320, 1, "金の首です！@力を合わせましょう！"),
    Ln(330, 2, "ええ！@終わらせるわよ！"),
    Ln(340, 116, "……来い……！"),
    Late(400, 116, -1, 0, 61, 68, "……見事……。"),
    Ln(410, 116, "……我が鱗が……@砕けるとは……。"),
    Ln(420, 108, "……飢えが……退いていく……。@我は……何を……。"),
    Ln(440, 116, "……主を蝕む飢えが@遠ざかっていく……。"),
    Ln(450, 116, "……我らは@元の力に還る……。"),
    Ln(460, 116, "……小さき者よ……@礼を言う……。"),
    Ln(470, 0, "金の首は光の粒となり、@大樹へと還っていった。"),
    {480, 1, "剣さん……？@声が、元に戻りました……。", 10, 1, 0, 181, 188, 121},
    LnP(490, 42, 0, 42, "鐘の音が@止んだわ。"),
    LnP(500, 2, 11, 2, "金の首を@倒したのね。"),
    Jump(510, 1, 530, "はい。@剣さんの声も、静かになりました。"),
    LnP(530, 6, 1, 6, "……まだだ。"),
    Ln(540, 1, "フェナさん？"),
    Ln(550, 2, "何か@感じるの？"),
    Ln(560, 42, "……鐘が、@もう一度鳴り始めた。"),
    Ln(580, 6, "上だ。@首の力が上へ昇っていった。"),
    LnP(590, 44, 11, 44, "時の流れが@上の階へ引かれている。"),
    LnP(600, 51, 1, 51, "竜の本体が@上にいるのか。"),
    Ln(610, 44, "五つの首の力を@集めようとしているのね。"),
    Ln(620, 42, "でも、@首は一つずつ倒れていく。"),
    Ln(630, 42, "首を失うほど、@体は力を失っていくはずよ。"),
    Ln(640, 51, "叩くなら@今ということか。"),
    Ln(650, 44, "ええ。@上の階へ急ぎましょう。"),
    Jump(660, 42, 661, "鐘は@まだ誰の死も告げていない。"),
    Jump(661, 1, 670, "なら、@間に合います！"),
    Ln(670, 1, "みなさん、@準備を整えましょう。"),
    Ln(680, 1, "上の階で@決着をつけます。"),
    Ln(690, 44, "時は@わたしたちの味方よ。"),
    LnP(700, 2, 11, 2, "行くわよ、アリア。"),
    Ln(710, 1, "はい！"),
    Ln(720, 51, "盾は@最後まで前に立つ。"),
    Ln(730, 1, "頼りにしています、@アムセルさん。"),
    Ln(740, 2, "わたしの魔導も@忘れないでよ。"),
    Ln(750, 51, "忘れるものか。"),
    Ln(760, 42, "鐘が@勝利を告げますように。"),
    Ln(770, 51, "告げさせてみせる。"),
    Ln(780, 1, "みんなで@帰りましょう。"),
    Ln(790, 42, "ええ。@必ず。"),
    Ln(800, 51, "行くぞ。"),
    Ln(810, 2, "上の階へ！"),
};

// The shield-bearer (roster 51) joins in the town after the basement's
// gate, which these floors need not wait for: until he has, the tavern
// leader stands in the front line and says his lines (the priestess those
// said where his wider figure would stand over a head's face).
constexpr ScriptLine k2510InAmselsPlace[] = {
    LnP(300, 4, 1, 4, "手は多いほうが@よろしいです。"),
    LnP(580, 3, 10, 3, "武器の手入れもしておくぜ。"),
    Ln(610, 3, "首の数を@確かめておこうぜ。"),
};
// These rows replace the rows of k2512 with the same step. Step 260 still belongs to speaker 52,
// but it has to change as well, because the usual line thanks the absent member for his shield.
constexpr ScriptLine k2512InAmselsPlace[] = {
    LnP(30, 4, 1, 4, "地面が@揺れています。"),
    Ln(60, 4, "来ます、@構えてください！"),
    Ln(90, 4, "岩の鱗ですね……。"),
    Ln(160, 4, "負けません！"),
    LnP(250, 3, 10, 3, "怪我はないか、@ブリサ。"),
    Ln(260, 52, "ええ。@あなたが前に立ってくれたおかげよ。"),
    Ln(270, 3, "指揮官の仕事だぜ。"),
    Ln(280, 3, "何度でも言うさ。"),
    Ln(320, 3, "トヴィン、@助かったぜ。"),
    Ln(900, 3, "次へ行こうぜ。"),
};
// Besides the absent member's own lines this replaces 730, where the heroine addresses the
// previous speaker by name: whoever says 720 must be the one she names.
constexpr ScriptLine k2513InAmselsPlace[] = {
    LnP(60, 3, 0, 3, "誰も死なせやしない。@そのための俺たちだぜ。"),
    Ln(90, 3, "鱗が@刃みたいに光ってるぜ。"),
    LnP(600, 3, 1, 3, "竜の本体が@上にいるのか。"),
    Ln(640, 3, "叩くなら@今ってことか。"),
    Ln(720, 3, "俺たちは@最後まで前に立つぜ。"),
    Ln(730, 1, "頼りにしています、@コリンさん。"),
    Ln(750, 3, "忘れるもんか。"),
    Ln(770, 3, "告げさせてみせるぜ。"),
    Ln(800, 3, "行くぞ。"),
};
// The elemental (roster 50) joins on basement floor 48: until he has, the
// priestess counts the heads' force at the fire head.
constexpr ScriptLine k2511InZornsPlace[] = {
    LnP(630, 4, 10, 4, "首の力を@数えてみましょう。"),
};
// The copier (roster 25) joins on floor 4 at a scene the way up does not
// need: until he has, the heroine asks after the reaper's scythe.
constexpr ScriptLine k2511InYorinsPlace[] = {
    Late(540, 1, -1, 0, 101, 108, "キュレルさんの鎌さばき、@すごかったです。"),
    Ln(550, 46, "アリアか。@どうした。"),
    Ln(560, 1, "わたしも、@あんなふうに戦えたらと思って。"),
    Ln(570, 1, "キュレルさんが@どこに行ったか知りませんか？"),
    Ln(590, 1, "それもそうですね。"),
};
// The time-turner (roster 44) and the flower-reader (roster 45) join in
// scenes the way up need not wait for. Until the time-turner has, the
// siblings feel the head and read the nests themselves; until the
// flower-reader has, the sister reads the heads' traces with her blessing;
// with both away the siblings say it all. Each speaks from the portrait already on
// screen (the siblings on the right, the heroine coming in on the left),
// so no new face stands over the head's picture nor beside its own.
constexpr ScriptLine k2510InSannasPlace[] = {
    Ln(180, 48, "……来るわ。@首の気配が近づいてる。"),
    Ln(270, 47, "俺が前で@再生ごと受け止める。"),
    Ln(310, 48, "みんな、@揃ったわね。"),
    Ln(430, 47, "ああ、平気だ。@首の気配も静まった。"),
    Ln(440, 48, "木の首の力が@大樹に還っていくわ。"),
    Ln(470, 48, "首の巣は、@この階の北と四隅にあるわ。"),
    Ln(490, 48, "お願い、ティエル。"),
    Ln(510, 47, "首はみな@一つの体に繋がっているのか。"),
    Ln(530, 48, "焦らず、@確かめながら進みましょう。"),
    Late(540, 45, -1, 0, 61, 68, "わたしは@首の気配を見張ります。"),
};
// The row at 490 is spoken by member 44, so it fits only while that member has joined. When both
// 44 and 45 are away, the table for both supplies another speaker for 490.
constexpr ScriptLine k2510InTielsPlace[] = {
    Ln(480, 48, "首の気配を@加護の光で辿ってみるわ。"),
    Ln(490, 44, "お願い、ウィサ。"),
    Ln(500, 48, "……どの首の気配も、@一つの体へ続いているわ。"),
    Ln(520, 47, "どの首も@強い力を持っている。"),
    Late(540, 48, 0, 0, 61, 68, "首の気配は@わたしが見張っておくわ。"),
    LnP(550, 1, 0, 1, "お願いします、@ウィサさん。"),
};
// With both away, the rows of each one's table stand (the flower-reader's
// where both hold a step) but for these.
constexpr ScriptLine k2510WithoutSannaAndTiel[] = {
    Ln(490, 47, "頼む、ウィサ。"),
    Ln(520, 48, "どの首も@強い力を持っているわ。"),
    Ln(530, 47, "焦らず、@確かめながら進もう。"),
    Late(540, 48, -1, 0, 61, 68, "首の気配は@わたしが見張っておくわ。"),
};
// Three members can be away independently here, so the table is chosen at run time instead of
// being merged once. The order of the list matters: steps 490 and 540 stand in the tables for 44,
// for 45 and for both, and the rows for 45 have to win over those for 44, with the joint rows
// winning over either. The steps for 51 (300, 580, 610) overlap with none of them.
const StandInLines k2510Lines(k2510, {StandInFor(51, k2510InAmselsPlace), StandInFor(44, k2510InSannasPlace),
                                      StandInFor(45, k2510InTielsPlace),
                                      StandInForBoth(44, 45, k2510WithoutSannaAndTiel)});
const StandInLines k2511Lines(k2511, {StandInFor(50, k2511InZornsPlace), StandInFor(25, k2511InYorinsPlace)});
// With a single member who may be missing, one merged table per head is enough and can be built at
// compile time. It must keep static storage, because kHeads holds its data() pointer.
constexpr auto k2512BeforeAmsel = WithLinesOf(k2512, k2512InAmselsPlace);
constexpr auto k2513BeforeAmsel = WithLinesOf(k2513, k2513InAmselsPlace);

// The members each head's scene is built around join on the floors below,
// each at a side scene that need not have been played: until all of them
// have, the head is met by the party alone (roster 1 to 4 say the lines).
constexpr ScriptLine k2510Alone[] = {
    Late(10, 2, 0, 2, 41, 48, "ここが@竜の首のひとつがいる場所……。"),
    Ln(20, 2, "アリア、@準備はいい？"),
    LnP(30, 1, 11, 1, "はい。@剣さんも、力を貸してくれます。"),
    Ln(40, 2, "木の首は@再生の力を持つって聞いたわ。"),
    Ln(50, 1, "なら、@再生より速く削るしかありませんね。"),
    LnP(60, 4, 1, 4, "傷は@わたしが癒やし続けます。"),
    Ln(70, 2, "いつもの作戦ね。"),
    Ln(80, 4, "はい、@いつもの作戦です。"),
    Ln(90, 2, "でも、@今度の相手は大きすぎるわ。"),
    Ln(100, 2, "五つの首が@一つの体に繋がっているそうよ。"),
    Ln(110, 2, "大樹の乱れた力を@喰らって生まれたのかしら。"),
    Ln(120, 1, "行き場を失った@力のなれの果て……。"),
    Ln(130, 4, "放っておけば@大樹が枯れてしまいます。"),
    Ln(140, 1, "なら、@放ってはおけません。"),
    Ln(150, 2, "アリアは@いつもそう言うわね。"),
    Ln(160, 1, "ブレンナさんも、@ですよね？"),
    Ln(170, 2, "……ふふ。@そうね。"),
    Ln(180, 4, "来ます。@気配が近づいています。"),
    Ln(190, 2, "構えて！"),
    Ln(210, 110, "……我が眠りを@妨げるのは誰だ……。"),
    Ln(220, 1, "大きい……！"),
    Ln(230, 2, "これが木の首ね。"),
    Ln(240, 4, "枝のような鱗です。"),
    Ln(250, 2, "再生する前に@叩かないと。"),
    Ln(260, 2, "魔導を重ねるわ。"),
    Ln(270, 4, "祈りで@みなさんを支えます。"),
    Ln(280, 1, "わたしも@戦います！"),
    Ln(290, 2, "アリア、@遅れないでね。"),
    Ln(300, 4, "前に立つ方の守りは@祈りで固めます。"),
    Ln(310, 1, "はい、@お願いします。"),
    Ln(320, 2, "助かるわ。"),
    Ln(330, 1, "剣さんと@前に立ちます。"),
    Ln(340, 4, "傷は@わたしが癒やします。"),
    Ln(350, 2, "行くわよ！"),
    Ln(360, 110, "……喰らってやろう……。@木の根の養分にな……。"),
    Late(400, 3, 11, 3, 41, 48, "……倒したか。"),
    Ln(410, 3, "再生が止まったぜ。"),
    LnP(420, 2, 10, 2, "コリン、@怪我は？"),
    LnP(430, 4, 0, 4, "首の気配が@静まりました。"),
    Ln(440, 4, "木の首の力が@大樹に還っていきます。"),
    Ln(450, 3, "首はあと@いくつあるんだ？"),
    Ln(460, 2, "全部で五つのはずよ。"),
    Ln(470, 2, "首の巣は、@この階の北と四隅にあるわ。"),
    LnP(480, 1, 1, 1, "首の気配を@たどってみます。"),
    Ln(490, 4, "お願いします、@アリアさん。"),
    Ln(500, 1, "……どの首の気配も、@一つの体へ続いています。"),
    Ln(510, 2, "やっぱり、首はみな@一つの体に繋がっているのね。"),
    Ln(520, 4, "どの首も@強い力を持っています。"),
    Ln(530, 2, "焦らず、@確かめながら進むわよ。"),
    Late(540, 3, -1, 0, 61, 68, "なら、@少し休んでいこうぜ。"),
    Ln(550, 1, "そうですね。@ひと息つきましょう。"),
    Ln(560, 2, "休んだら@次の首へ行くわよ。"),
    Ln(570, 1, "はい。"),
    Ln(580, 3, "武器の手入れもしておくぜ。"),
    Ln(590, 4, "傷を癒やしますね。"),
    Ln(600, 2, "ダリア、@助かるわ。"),
    Ln(610, 3, "首の数を@確かめておこうぜ。"),
};
// Head stores one lineCount, taken from the main table, and uses it for whichever table is picked.
// A shorter table would be read past its end and a longer one would lose its last rows. The check
// compares sizes only; the steps must match too, since the reveal, glows, timed steps and branch
// all go by step number.
static_assert(std::size(k2510Alone) == std::size(k2510));

// The jumps at 80, 580 and 581 have to be repeated here, since the reveal is still step 81 and 581
// lies off the spacing of ten. The lines of 108 and 112 are the same as in k2511, which lets
// k2511AfterTheClimax reword either table.
constexpr ScriptLine k2511Alone[] = {
    Late(10, 3, 11, 3, 41, 48, "熱いな……。@ここが炎の首の巣か。"),
    LnP(20, 4, 10, 4, "……嫌な気配がします。"),
    Ln(30, 3, "ダリアにそう言われると@落ち着かないぜ。"),
    Ln(40, 4, "気のせいでは@ありません。"),
    Ln(50, 3, "わかってるさ。@だから剣を抜いたんだぜ。"),
    Ln(60, 4, "……来ます。"),
    Ln(70, 3, "ああ。"),
    Jump(80, 4, 81, "構えてください。"),
    Ln(90, 3, "炎の鱗か……@見てるだけで焼けそうだぜ。"),
    Ln(100, 4, "正面から受けるには@大きすぎます。"),
    Ln(110, 3, "なら、@受け流して削るまでだぜ。"),
    Ln(120, 4, "お任せします。"),
    LnP(130, 1, 1, 1, "わたしも@一緒に戦います！"),
    LnP(140, 2, 0, 2, "魔導の準備は@できてるわよ。"),
    Ln(150, 1, "みなさん、@行きましょう！"),
    Ln(160, 3, "……頼もしいぜ。"),
    Ln(170, 4, "ですが、@この首はただの首ではありません。"),
    Ln(180, 1, "声が聞こえます……。@首の奥から。"),
    Ln(190, 108, "……五つの首は@我が体となる……。"),
    Ln(200, 112, "……焼き尽くせ……。"),
    Ln(210, 112, "……すべてを灰に……。"),
    Ln(220, 108, "……大樹ごと@燃やしてしまえ……。"),
    Ln(240, 2, "眩しい……！@炎が白く燃えてる！"),
    Ln(250, 4, "……恐れないでください。"),
    Ln(260, 4, "倒れても、@わたしが癒やします。"),
    Ln(270, 3, "頼もしい励ましだぜ。"),
    Ln(280, 4, "わたしなりの@加護です。"),
    Ln(290, 112, "……燃えよ……！"),
    Late(340, 1, 1, 1, 61, 68, "……消えました。"),
    LnP(350, 4, 10, 4, "炎が@静まっていきます。"),
    LnP(360, 3, 11, 3, "声も@聞こえなくなったぜ。"),
    Ln(370, 4, "首の奥の意志は@まだ残っています。"),
    Ln(380, 3, "残る首は……@いくつだ？"),
    Ln(390, 4, "数えるのは@あとにしましょう。"),
    Ln(400, 3, "ダリアは@相変わらずだぜ。"),
    Ln(410, 4, "……お互いさまです。"),
    LnP(420, 2, 0, 2, "二人とも、@仲がいいのね。"),
    Ln(430, 1, "ふふ。@いつものことですね。"),
    Ln(440, 3, "長い付き合いだからな。"),
    Ln(450, 4, "……そうですね。"),
    Ln(460, 3, "なんだよ、@その間は。"),
    Ln(470, 4, "なんでもありません。"),
    Late(480, 2, -1, 0, 61, 68, "さあ、@みんな怪我はない？"),
    Ln(490, 1, "わたしは平気です。"),
    Ln(500, 3, "俺もだぜ。"),
    Ln(510, 4, "火傷は@わたしが癒やしておきます。"),
    Ln(520, 1, "ありがとうございます、@ダリアさん。"),
    Ln(530, 2, "これで@心配はいらないわね。"),
    Late(540, 3, -1, 0, 101, 108, "しかし、@首の声ってのは何だったんだ？"),
    Ln(550, 1, "わかりません。@でも……。"),
    Ln(560, 1, "剣さんに@何か関わりがある気がします。"),
    Ln(570, 2, "確かめるしかないわね。"),
    Jump(580, 3, 581, "ああ。"),
    Jump(581, 4, 590, "焦らず@進みましょう。"),
    Ln(590, 1, "はい。"),
    Late(600, 3, -1, 0, 61, 68, "……さて、@次の首に行くか。"),
    Ln(610, 2, "ええ。"),
    Ln(620, 1, "はい！"),
    Ln(630, 4, "首の力を@確かめておきましょう。"),
};
static_assert(std::size(k2511Alone) == std::size(k2511));

// Step 350 must have a row in this table as well: it is the branch step, and without a line to
// play there HeadStep would have nothing to move the script on.
constexpr ScriptLine k2512Alone[] = {
    Late(10, 3, 11, 3, 41, 48, "でかい気配だぜ。@この奥に首がいるな。"),
    LnP(20, 1, 0, 1, "コリンさん、@ここに首が？"),
    LnP(30, 4, 1, 4, "地面が@揺れています。"),
    Ln(40, 1, "土の首……。"),
    Ln(60, 4, "来ます、@構えてください！"),
    Ln(70, 3, "腕が@鳴るぜ！"),
    Ln(90, 4, "岩の鱗ですね……。"),
    Ln(100, 4, "すごい重さの@気配です。"),
    Ln(110, 4, "この首は@土の重みそのものです。"),
    Ln(120, 114, "……潰してやろう……。"),
    Ln(140, 108, "……大地ごと@沈めてしまえ……。"),
    Ln(160, 4, "負けません！"),
    Ln(170, 3, "鱗の継ぎ目を@狙うぜ。"),
    Ln(180, 3, "……崩せる。@勝てるぜ！"),
    Ln(190, 114, "……砕けよ……！"),
    Late(240, 2, 11, 2, 61, 68, "地面の揺れが@収まったわね。"),
    LnP(250, 3, 10, 3, "怪我はないか、@ブレンナ。"),
    Ln(260, 2, "ええ。@あなたが守ってくれたからよ。"),
    Ln(270, 3, "指揮官の仕事だぜ。"),
    Ln(280, 3, "何度でも言うさ。"),
    Ln(290, 2, "ふふ。"),
    Ln(300, 2, "土の首の力が@大樹に還っていくわ。"),
    LnP(310, 4, 0, 4, "みなさん、@傷を癒やしますね。"),
    Ln(320, 3, "ダリア、@助かるぜ。"),
    Ln(330, 2, "いつも助かるわ。"),
    LnP(340, 1, 1, 1, "みなさん、@お疲れさまです！"),
    Ln(350, 3, "さて、@首はあといくつだ？"),
    Ln(900, 3, "次へ行こうぜ。"),
};
static_assert(std::size(k2512Alone) == std::size(k2512));

// The steps and the jump targets are those of k2513, so the glow and timed tables serve both.
// Where a step is reworded after the climax, its speaker here needs an entry of its own in
// k2513AfterTheClimax: 620 is said by 2 in this table but by 42 in the main one.
constexpr ScriptLine k2513Alone[] = {
    Late(10, 1, 10, 1, 41, 48, "ここが@金の首の場所……。"),
    LnP(20, 4, 1, 4, "金の首は、@五つの中で一番硬いそうです。"),
    LnP(30, 2, 11, 2, "硬いなら@魔導で溶かしてあげる。"),
    LnP(40, 3, 0, 3, "金属の軋む音がするぜ……。"),
    Ln(50, 4, "鱗の擦れる音でしょうか。"),
    Ln(60, 3, "誰も死なせやしない。@そのための俺たちだぜ。"),
    Ln(80, 2, "あれが@金の首……！"),
    Ln(90, 3, "鱗が@刃みたいに光ってるぜ。"),
    Ln(100, 108, "……金の首よ、@よくぞ耐えた……。"),
    Ln(110, 116, "……主よ……。"),
    Ln(120, 116, "……我ら五つの首は@主の飢えに呼ばれております……。"),
    Ln(130, 116, "……抗うことは@できませぬ……。"),
    Ln(140, 116, "……されど、@我が鱗は砕けぬ……。"),
    Ln(150, 108, "……枷を破れ……。"),
    Ln(160, 116, "……御意……。"),
    Ln(170, 116, "……小さき者どもよ……。"),
    Ln(180, 108, "……我が体を@取り戻すのだ……。"),
    Ln(190, 116, "……この鱗で@すべてを断ち切る……。"),
    Ln(200, 108, "……五つの力を@我がもとへ……。"),
    Ln(210, 116, "……参る……。"),
    Ln(220, 108, "……行け……！"),
    Ln(240, 2, "今の声……@わたしたちの剣からよ！"),
    Ln(250, 4, "金の首の気配が@大きくなっていきます……！"),
    Ln(260, 116, "……断ち切れ……！"),
    Ln(280, 2, "金色の光……！"),
    Ln(290, 1, "みなさん、@負けないで！"),
    Ln(300, 108, "……無駄だ……。"),
    Ln(320, 1, "金の首です！@力を合わせましょう！"),
    Ln(330, 2, "ええ！@終わらせるわよ！"),
    Ln(340, 116, "……来い……！"),
    Late(400, 116, -1, 0, 61, 68, "……見事……。"),
    Ln(410, 116, "……我が鱗が……@砕けるとは……。"),
    Ln(420, 108, "……飢えが……退いていく……。@我は……何を……。"),
    Ln(440, 116, "……主を蝕む飢えが@遠ざかっていく……。"),
    Ln(450, 116, "……我らは@元の力に還る……。"),
    Ln(460, 116, "……小さき者よ……@礼を言う……。"),
    Ln(470, 0, "金の首は光の粒となり、@大樹へと還っていった。"),
    {480, 1, "剣さん……？@声が、元に戻りました……。", 10, 1, 0, 181, 188, 121},
    LnP(490, 4, 0, 4, "金の首の気配が@消えました。"),
    LnP(500, 2, 11, 2, "金の首を@倒したのね。"),
    Jump(510, 1, 530, "はい。@剣さんの声も、静かになりました。"),
    LnP(530, 3, 1, 3, "……いや、まだだぜ。"),
    Ln(540, 1, "コリンさん？"),
    Ln(550, 2, "何か@感じるの？"),
    Ln(560, 4, "……上から、@強い気配がします。"),
    Ln(580, 3, "上だ。@首の力が上へ昇っていったぜ。"),
    Ln(590, 4, "力が@上の階へ引かれています。"),
    Ln(600, 3, "竜の本体が@上にいるのか。"),
    Ln(610, 4, "五つの首の力を@集めようとしているのですね。"),
    Ln(620, 2, "でも、@首は一つずつ倒れていくわ。"),
    Ln(630, 2, "首を失うほど、@体は力を失っていくはずよ。"),
    Ln(640, 3, "叩くなら@今ってことか。"),
    Ln(650, 4, "はい。@上の階へ急ぎましょう。"),
    Jump(660, 4, 661, "まだ、@誰も倒れていません。"),
    Jump(661, 1, 670, "なら、@間に合います！"),
    Ln(670, 1, "みなさん、@準備を整えましょう。"),
    Ln(680, 1, "上の階で@決着をつけます。"),
    Ln(690, 4, "わたしも@最後まで祈ります。"),
    Ln(700, 2, "行くわよ、アリア。"),
    Ln(710, 1, "はい！"),
    Ln(720, 3, "俺たちは@最後まで前に立つぜ。"),
    Ln(730, 1, "コリンさん、@頼りにしています。"),
    Ln(740, 2, "わたしの魔導も@忘れないでよ。"),
    Ln(750, 3, "忘れるもんか。"),
    Ln(760, 4, "勝利を@祈っています。"),
    Ln(770, 3, "勝ってみせるぜ。"),
    Ln(780, 1, "みんなで@帰りましょう。"),
    Ln(790, 4, "はい。@必ず。"),
    Ln(800, 3, "行くぞ。"),
    Ln(810, 2, "上の階へ！"),
};
static_assert(std::size(k2513Alone) == std::size(k2513));

// The summit's climax does not wait for the heads (its cell opens with the
// floors above): once it is played the dragon and the sword sleep, and a
// head met after it hears the sword murmur from its sleep, and its force
// goes back to the dragon's sleep, not to a dragon still to be faced.
constexpr Reword k2511AfterTheClimax[] = {
    {190, 108, "……炎の首よ……@主はもう眠った……。"},
    {220, 108, "……汝も……@静かに眠れ……。"},
};
// Step 140 is the one line speaker 108 has at this head, in both the main table and the one for
// the party alone, so a single row covers all of them.
constexpr Reword k2512AfterTheClimax[] = {
    {140, 108, "……土の首よ……@もう、喰らわずともよい……。"},
};
// Some steps appear twice because the table underneath decides who speaks. Step 640 belongs to 51
// in k2513, but to 3 in the merged table and in the one for the party alone. Step 690 has a row
// only for speaker 4, so the line that 44 says there in the main table has no new words. When a
// speaker changes in one of those tables, the entry here has to follow.
constexpr Reword k2513AfterTheClimax[] = {
    {100, 108, "……金の首よ……@主は、もう眠った……。"},
    {110, 116, "……その声……@主の牙か……。"},
    {120, 116, "……主は眠られた……@されど、我らの飢えは残る……。"},
    {130, 116, "……飢えには@抗えぬ……。"},
    {150, 108, "……鎮まれ……。"},
    {160, 116, "……できぬ……。"},
    {180, 108, "……ならば……@この者たちに鎮めてもらえ……。"},
    {200, 108, "……五つの力を@竜の眠りへ……。"},
    {220, 108, "……頼む……！"},
    {240, 2, "今の声……@眠ったはずの剣からよ！"},
    {300, 108, "……耐えよ……。"},
    {420, 108, "……飢えが……退いていく……。@これで……竜も……。"},
    {440, 116, "……我らの飢えが@遠ざかっていく……。"},
    {480, 1, "剣さん……？@また、眠ってしまいました……。"},
    {600, 51, "頂で眠る竜のもとへ@還っていくのか。"},
    {600, 3, "頂で眠る竜のもとへ@還っていくのか。"},
    {610, 44, "首の力が@竜の眠りへ還っていくのね。"},
    {610, 4, "首の力が@竜さんの眠りへ還っていくのですね。"},
    {620, 42, "竜の眠りも、@これで深くなるわ。"},
    {620, 2, "竜の眠りも、@これで深くなるわね。"},
    {630, 42, "もう、@首が暴れることもないはず。"},
    {630, 2, "もう、@首が暴れることもないはずよ。"},
    {640, 51, "なら、@ここでの務めは終わりか。"},
    {640, 3, "なら、@ここでの仕事は終わりってことか。"},
    {650, 44, "ええ。@時の流れも落ち着いていくわ。"},
    {650, 4, "はい。@気配も落ち着いていきます。"},
    {660, 42, "鐘は@誰の死も告げていない。"},
    {660, 4, "誰も@倒れていません。"},
    {661, 1, "よかったです……！"},
    {670, 1, "みなさん、@少し休みましょう。"},
    {680, 1, "竜さんの眠りを、@これで守れました。"},
    {690, 4, "竜さんの眠りが@安らかであるよう祈ります。"},
    {720, 51, "帰り道も、@盾は前に立つ。"},
    {720, 3, "帰り道も、@俺たちが前に立つぜ。"},
    {760, 42, "鐘が@みんなの無事を祝っているわ。"},
    {760, 4, "皆さんの無事を@祈っています。"},
    {770, 51, "ありがたい。"},
    {770, 3, "ありがたいぜ。"},
    {810, 2, "町へ帰るわよ！"},
};
// These exist for the three heads where the sword (108) speaks. Head 2510 has no line of 108, so
// its row in kHeads leaves asleep null and its words stay the same after the climax.
const Reworded k2511Asleep(k2511AfterTheClimax);
const Reworded k2512Asleep(k2512AfterTheClimax);
const Reworded k2513Asleep(k2513AfterTheClimax);

// The remaining-heads lines, by the number of heads still standing
// (the running one included).
const char* const kHeadsLeft[] = {
    "これで全ての首を倒しました！@あとは竜そのものです！",
    "残る首は@あと一つです！",
    "残る首は@あと二つです。",
    "残る首は@あと三つです。",
    "残る首は@あと四つですね。",
};
// The last head beaten after the climax: the dragon already sleeps.
constexpr char kAllHeadsAfterTheClimax[] = "これで全ての首が静まりました！@竜さんも、安らかに眠れますね。";
// The flag of the fifth head, 2514, is counted too, although that head has no row in kHeads. A
// flag below 2 means the head still stands.
constexpr int kHeadFlags[] = {2510, 2511, 2512, 2513, 2514};

// A glow of the script behind the portraits: strength k f + base in the
// steps from-to.
struct GlowRow {
    // Both ends are inclusive. Rows may overlap, and then each one that matches is drawn, in table
    // order.
    int from, to;
    int k, base;
    int r, g, b;
};
// A rising row is followed by a constant one that takes over at about the strength reached. Step
// 230 lasts 120 frames, so the glow climbs to 2 * 120 = 240, which is the base of the row from 240
// on. Changing the length of the timed step without the base would make the light jump.
constexpr GlowRow k2511Glows[] = {{230, 230, 2, 0, 255, 255, 255}, {240, 320, 0, 240, 255, 255, 255}};
// The first glow climbs to 60 in step 50 and is held at 64. Step 130 starts from that 64 and
// reaches 2 * 60 + 64 = 184, the level held in 140 and 150. In step 150 the white rises on top of
// the brown, to 4 * 60 = 240, before it is held at 255.
constexpr GlowRow k2512Glows[] = {
    {50, 50, 1, 0, 172, 108, 0},    {60, 120, 0, 64, 172, 108, 0},   {130, 130, 2, 64, 172, 108, 0},
    {140, 150, 0, 184, 172, 108, 0}, {150, 150, 4, 0, 255, 255, 255}, {160, 220, 0, 255, 255, 255, 255},
};
// The long rows all run to 370, the battle step, so the colours pile up: from 320 on the first
// white, the gold and the full white are drawn one after another. Step 270 lasts 60 frames and
// brings the gold to 3 * 60 = 180, where the next row holds it.
constexpr GlowRow k2513Glows[] = {
    {230, 230, 1, 0, 255, 255, 255}, {240, 370, 0, 64, 255, 255, 255}, {270, 270, 3, 0, 255, 188, 0},
    {280, 370, 0, 180, 255, 188, 0}, {310, 310, 4, 0, 255, 255, 255}, {320, 370, 0, 255, 255, 255, 255},
};

// A step without a line that goes on by itself on its last frame.
struct TimedRow {
    // The step ends on the first frame at or past lastFrame, counted from the start of the step.
    int step, lastFrame, next;
};
constexpr TimedRow k2511Timed[] = {{230, 120, 240}};
constexpr TimedRow k2512Timed[] = {{50, 60, 60}, {130, 60, 140}, {150, 60, 160}};
// Two lengths are tied to effects drawn elsewhere. The white of step 430 is back at 0 on frame
// 240, inside its 300 frames, and the flash of step 570 is back at 0 on frame 570, inside its 630.
// Shortening either row would cut the effect off.
constexpr TimedRow k2513Timed[] = {{230, 60, 240}, {270, 60, 280}, {310, 90, 320},
                                   {390, 120, 400}, {430, 300, 440}, {570, 630, 580}};

// One row of data drives the whole script of a head, so HeadStep and the drawing functions hold
// few numbers of their own. The step fields must agree with the line tables, the glow rows and the
// timed rows, because all of them are matched against the same e.step.
struct Head {
    int number;
    const ScriptLine* lines;
    std::size_t lineCount;
    int enemy, state;
    const char* picture;      // the scene picture (slot 3)
    int plate;                // the head's name plate (picture in slot plate - 99)
    const char* platePicture;
    bool sword;               // the sword's plate 108 in slot 9
    int reveal, afterReveal;  // the reveal step and the step after it
    int pictureTo;            // the picture stands behind up to this step
    int again;                // the step the picture fades back after the battle (0: none)
    // These run in this order: the banner comes in, the banner goes out, the battle, the return
    // from it, and then the first step after the return.
    int announce, announceOut, battle, afterBattle, afterReturn;
    // At the branch step the script goes on to branch + 100 * n, with n the number of heads still
    // standing, and from there to afterBranch. The steps branch + 100 to branch + 500 must
    // therefore stay free of table rows. A branch of 0 means this head has no such answer.
    int branch, afterBranch, closing;
    // It has to begin with the closing bracket 」, because BuildAnnouncement writes the opening one
    // and the name in front of it.
    const char* line3;        // the announcement's third line, after the state's name
    const char* line4;
    const GlowRow* glows;
    std::size_t glowCount;
    const TimedRow* timed;
    std::size_t timedCount;
    const ScriptLine* beforeJoined = nullptr;  // the lines before `absent` has joined
    int absent = 51;
    const ScriptLine* alone = nullptr;  // the lines until all of `members` have joined
    // Unfilled places are 0 and are skipped, so a head may name fewer than three.
    int members[3] = {};
    const StandInLines* standIns = nullptr;  // in place of beforeJoined: the lines of each one away
    const Reworded* asleep = nullptr;  // the words once the climax is played
};

constexpr char kEachTurn[] = "」を得ているキャラに行動順が回ってくるたび、";

// The values are positional, so a new field in the middle of Head shifts every row. The two
// members before the table for the party alone are beforeJoined and absent: 2510 and 2511 leave
// them empty and use standIns, while 2512 and 2513 fill them and leave standIns null. In 2513 the
// step after the return, 390, is also the step in which the picture fades back, and a timed row as
// well.
const Head kHeads[] = {
    {2510, k2510, std::size(k2510), 9420, 160, "img3/Event/EventGraph23.png", 110, "img3/Chara/WoodHead_S.png",
     false, 200, 210, 380, 0, 370, 371, 380, 390, 400, 610, 1200, 1200, kEachTurn, "ＨＰが２５％回復します！",
     nullptr, 0, nullptr, 0, nullptr, 0, k2510Alone, {47, 48}, &k2510Lines},
    {2511, k2511, std::size(k2511), 9421, 161, "img3/Event/EventGraph24.png", 112, "img3/Chara/FireHead_S.png",
     true, 81, 90, 320, 0, 300, 310, 320, 330, 340, 630, 1200, 1200,
     "」を得ているキャラが戦闘不能に陥った場合", "５０％の確率で、ＨＰ１で戦闘不能から踏みとどまります！",
     k2511Glows, std::size(k2511Glows), k2511Timed, std::size(k2511Timed), nullptr, 0, k2511Alone, {46, 11}, &k2511Lines,
     &k2511Asleep},
    {2512, k2512, std::size(k2512), 9422, 162, "img3/Event/EventGraph25.png", 114, "img3/Chara/EarthHead_S.png",
     true, 80, 90, 220, 0, 200, 210, 220, 230, 240, 350, 900, 910, kEachTurn, "そのキャラの全能力が２５％上昇します！",
     k2512Glows, std::size(k2512Glows), k2512Timed, std::size(k2512Timed), k2512BeforeAmsel.data(), 51, k2512Alone, {20, 52},
     nullptr, &k2512Asleep},
    {2513, k2513, std::size(k2513), 9423, 163, "img3/Event/EventGraph26.png", 116, "img3/Chara/MetalHead_S.png",
     true, 70, 80, 370, 390, 350, 360, 370, 380, 390, 0, 0, 820, kEachTurn, "そのキャラのＭＰが33％回復します！",
     k2513Glows, std::size(k2513Glows), k2513Timed, std::size(k2513Timed), k2513BeforeAmsel.data(), 51, k2513Alone, {42, 44, 6},
     nullptr, &k2513Asleep},
};

// An event number without a row gets the first head, so the result always refers to an entry of
// kHeads and callers need no check.
const Head& HeadOf(const CEvent& e) {
    for (const Head& h : kHeads) {
        if (h.number == e.number) return h;
    }
    return kHeads[0];
}

// The head's lines for the members who have joined.
const ScriptLine* LinesForWhoIsThere(const CEvent& e, const Head& h) {
    // One missing member is enough to choose the table for the party alone, and this test comes
    // before the others. At 2512, with 20 joined and 52 not, the party stands alone even if 51 is
    // there. With both joined and only 51 away, the merged table is used.
    for (int member : h.members) {
        if (member != 0 && !Joined(e, member)) return h.alone;
    }
    if (h.standIns != nullptr) return h.standIns->For(e);
    return h.beforeJoined != nullptr && !Joined(e, h.absent) ? h.beforeJoined : h.lines;
}
// The same, with the words of after the climax once it is played.
const ScriptLine* LinesOf(const CEvent& e, const Head& h) {
    const ScriptLine* lines = LinesForWhoIsThere(e, h);
    return h.asleep != nullptr && ClimaxPlayed(e) ? h.asleep->Over(lines, h.lineCount) : lines;
}

// One more than the highest alpha, so it cannot be mistaken for a real one.
constexpr int kOpaque = 256;

// How the scene picture stands behind the portraits: -1 not at all, 0-255
// at that alpha, kOpaque drawn plainly.
int PictureBehind(const Head& h, int step, int f) {
    // Alpha 0 keeps the picture invisible until frame 180. It then appears at once, and the jump
    // falls in the middle of the white from RevealWhite, which peaks on that same frame.
    if (step == h.reveal) return f < 180 ? 0 : 255;
    if (step > h.reveal && step <= h.pictureTo) return kOpaque;
    if (h.again == 0) return -1;
    // The value runs from 5 on frame 0 to 245 on frame 120, when the timed row of step 390 ends,
    // and the next step draws the picture plainly. A longer step would run past 255.
    if (step == h.again) return 2 * f + 5;
    if (step > h.again && step <= h.again + 30) return kOpaque;
    // This is step 430 of head 2513. The picture is dropped on frame 120, exactly when the white
    // drawn by HeadScript peaks, so the cut coincides with the flash.
    if (step == h.again + 40 && f < 120) return kOpaque;
    return -1;
}

void DrawPicture(const CEvent& e, int alpha) {
    // Negative values are expected here, not just the -1 of PictureBehind: the fade in
    // OverPortraits also drops below 0 before its last frame.
    if (alpha < 0) return;
    if (alpha == kOpaque) {
        SetBlendMode(BLEND_NONE, 0);
    } else {
        SetBlendMode(BLEND_ALPHA, alpha);
    }
    DrawImage(0, 0, e.imageHandles[3], 1);
    // The blend mode is shared drawing state, so it goes back to none for whatever is drawn next.
    SetBlendMode(BLEND_NONE, 0);
}

// The glows of the script, then the scene picture behind the portraits.
void BehindPortraits(CEvent& e) {
    const Head& h = HeadOf(e);
    for (std::size_t i = 0; i < h.glowCount; ++i) {
        const GlowRow& g = h.glows[i];
        if (e.step >= g.from && e.step <= g.to) DrawGlow(g.k * e.stepFrame + g.base, g.r, g.g, g.b);
    }
    // The picture comes after the glows and so lies over them, while both stay behind the
    // portraits.
    DrawPicture(e, PictureBehind(h, e.step, e.stepFrame));
}

// The reveal's upper copy of the picture, over the portraits.
void OverPortraits(CEvent& e) {
    const int f = e.stepFrame;
    if (e.step != HeadOf(e).reveal) return;
    if (f >= 180 && f < 360) DrawPicture(e, 255);
    if (f >= 360 && f < 420) DrawPicture(e, 255 - 5 * (f - 360));
}

// The reveal's white over the message box.
int RevealWhite(int f) {
    // Two short flashes start at 184 and 200 and die away within 15 frames each. After a pause
    // from 30 to 59 a slow one climbs by 3 a frame, reaches 360 on frame 180 and sinks back to 3
    // on frame 299. It stands above 255 from frame 146 to 214, which surrounds the appearance of
    // the picture on 180.
    if (f >= 1 && f < 15) return 200 - 16 * f;
    if (f >= 15 && f < 30) return 200 - 16 * (f - 15);
    if (f >= 60 && f < 180) return 3 * (f - 60);
    if (f >= 180 && f < 300) return 360 - 3 * (f - 180);
    return 0;
}

// The five-element flash of 2513 after the last head.
void FiveElementFlash(int f) {
    struct Band {
        int from, r, g, b;
    };
    constexpr Band kBands[] = {{1, 64, 255, 64}, {30, 255, 32, 32}, {60, 200, 96, 0}, {90, 255, 188, 0}, {120, 32, 128, 255}};
    if (f < 150) {
        // The search goes from the last band backwards, so the first match is the latest band
        // already begun. The test i == 0 catches frame 0, which lies before the first band's from.
        // On frame 45 band 1 matches, and its strength is 200 - 7 * (45 - 30) = 95.
        for (int i = 4; i >= 0; --i) {
            if (f >= kBands[i].from || i == 0) {
                const int start = i == 0 ? 0 : kBands[i].from;
                DrawGlow(200 - 7 * (f - start), kBands[i].r, kBands[i].g, kBands[i].b);
                return;
            }
        }
    }
    if (f < 210) return;
    // The white changes by one and a half a frame in whole numbers. It reaches 268 on frame 389,
    // turns at 270 on frame 390, and is back at 0 on frame 570 (270 - 180 - 90).
    DrawWhiteFlashBox(f < 390 ? (f - 210) + (f - 210) / 2 : 270 - (f - 390) - (f - 390) / 2);
}

// The announcement of the state the battle gives the front row: its four
// lines, built into the buffers.
struct Announcement {
    // The entries of lines point into the buffers of the same object, so an Announcement must not
    // be copied: the copy would still point at the original's text.
    char line2[160];
    char line3[200];
    const char* lines[4];
};
void BuildAnnouncement(const Head& h, Announcement& a) {
    const StateTextRow* row = FindStateText(h.state);
    // If the state has no row or no text, the name becomes empty and the banner still shows its
    // four lines, with nothing between the brackets.
    const char* name = row != nullptr && row->text != nullptr ? row->text : "";
    std::snprintf(a.line2, sizeof a.line2, "特殊状態「%s」が付与されます！", name);
    // Only the opening bracket is written here; the closing one comes with h.line3. snprintf cuts
    // a text too long for its buffer instead of writing past the end.
    std::snprintf(a.line3, sizeof a.line3, "「%s%s", name, h.line3);
    a.lines[0] = "この戦闘では、前衛にいる全ての味方キャラに";
    a.lines[1] = a.line2;
    a.lines[2] = a.line3;
    a.lines[3] = h.line4;
}

// The steps of a head's script that are no line of its table; true when
// the current step is one of them.
bool HeadStep(CEvent& e, const Head& h) {
    // Step and frame are read once, before any GoToStep, so every test below refers to the step
    // the frame began with.
    const int s = e.step;
    const int f = e.stepFrame;
    if (s == h.reveal) {
        DrawWhiteFlashBox(RevealWhite(f));
        if (f >= 420) GoToStep(e, h.afterReveal);
        return true;
    }
    if (s == h.announce || s == h.announceOut) {
        // The text is rebuilt on every frame of both banner steps and lives on the stack, so the
        // pointers passed on are good for this call alone.
        Announcement a;
        BuildAnnouncement(h, a);
        if (s == h.announce) {
            RuleBannerShowStep(e, a.lines, h.announceOut);
        } else {
            RuleBannerHideStep(e, a.lines, h.battle);
        }
        return true;
    }
    if (s == h.battle) {
        story10_19::BossBattleStep(e, 240, h.enemy, h.afterBattle);
        return true;
    }
    if (s == h.afterBattle) {
        // This runs on every frame of the step, and the script waits 120 frames before moving on.
        story10_19::ReturnFromFixedBattle(e, {h.enemy});
        if (f >= 120) GoToStep(e, h.afterReturn);
        return true;
    }
    for (std::size_t i = 0; i < h.timedCount; ++i) {
        if (h.timed[i].step != s) continue;
        if (f >= h.timed[i].lastFrame) GoToStep(e, h.timed[i].next);
        return true;
    }
    // This must come before the tests below. For 2513 the branch is 0, and the loop over n would
    // otherwise claim its steps 100, 200, 300, 400 and 500 and replace those lines with a count of
    // heads.
    if (h.branch == 0) return false;
    if (s == h.branch) {
        // The heads still standing, the running one included.
        int standing = 0;
        // The comparison adds 1 for each flag below 2. The running head is among them, because its
        // own flag is finished only when the scene has closed.
        for (int flag : kHeadFlags) standing += story10_19::FlagOf(e, flag) < 2;
        // At least 1 is needed, since a count of 0 would lead back to the branch step itself and
        // the script would not get past it.
        if (standing < 1) standing = 1;
        const ScriptLine* lines = LinesOf(e, h);
        for (std::size_t i = 0; i < h.lineCount; ++i) {
            if (lines[i].step != s) continue;
            // The row is copied because the tables are constant and the next step depends on the
            // count. For 2511 with one other head beaten, four stand, so the line leads to 630 +
            // 400 = 1030.
            ScriptLine line = lines[i];
            line.next = h.branch + 100 * standing;
            story10_19::PlayLine(e, &line, 1);
        }
        return true;
    }
    for (int n = 1; n <= 5; ++n) {
        if (s != h.branch + 100 * n) continue;
        // The index is one lower because the head just beaten no longer counts: with n = 4 the
        // text says that three remain. After the climax only the text for the last head differs,
        // as the usual one sends the party on to the dragon.
        const char* left = n == 1 && ClimaxPlayed(e) ? kAllHeadsAfterTheClimax : kHeadsLeft[n - 1];
        const ScriptLine line{s, 1, left, -1, 0, h.afterBranch};
        story10_19::PlayLine(e, &line, 1);
        return true;
    }
    return false;
}

// Each frame is built in a fixed order: background and portraits, then the extra flashes, then
// either a step of HeadStep or a line of the table. HeadStep goes first because it also takes over
// the branch step, which does have a row and would otherwise be played with its ordinary next
// step.
EventResult HeadScript(CEvent& e) {
    const Head& h = HeadOf(e);
    if (IsFirstFrame(e)) {
        LoadMessageBox(e);
        LoadScriptPicture(e, 0, story10_19::kAlert);
        LoadScriptPicture(e, 3, h.picture);
        // The slot follows from the plate number, so plate 110 goes to slot 11 and plate 116 to
        // slot 17. The sword's plate 108 obeys the same rule with slot 9.
        LoadScriptPicture(e, h.plate - 99, h.platePicture);
        if (h.sword) LoadScriptPicture(e, 9, story10_19::kSwordSmall);
    }
    LayeredFrame(e, h.closing, BehindPortraits, OverPortraits);
    if (e.number == 2513 && e.step == 430) {
        const int f = e.stepFrame;
        // The white climbs by 3 a frame to 360 on frame 120 and falls back to 0 on frame 240.
        DrawWhiteFlashBox(f < 120 ? 3 * f : 360 - 3 * (f - 120));
    }
    // This is drawn before HeadStep, which may leave step 570 in the same frame.
    if (e.number == 2513 && e.step == 570) FiveElementFlash(e.stepFrame);
    if (HeadStep(e, h)) return EventResult::EVENT_CONTINUE;
    // The table is chosen anew on every frame, so it follows who has joined and whether the climax
    // is played at that moment. Until the closing step is done the result is 0 and the event goes
    // on.
    const int closed = story10_19::PlayScene(e, LinesOf(e, h), h.lineCount, 10, {h.closing});
    if (closed == 0) return EventResult::EVENT_CONTINUE;
    FinishOwnFlag(e);
    // This happens at the end of 2513 whether or not the other heads have fallen; no flag of
    // theirs is tested here.
    if (e.number == 2513) SetEventFlag(e, 2610, 1);
    return EventResult::EVENT_DONE;
}

}  // namespace
}  // namespace floor25

// The four specialisations share one body, since HeadScript finds its data through the event's
// number.
template <>
EventResult CSummitEvent<2510>::Run() {
    return floor25::HeadScript(*this);
}

template <>
EventResult CSummitEvent<2511>::Run() {
    return floor25::HeadScript(*this);
}

template <>
EventResult CSummitEvent<2512>::Run() {
    return floor25::HeadScript(*this);
}

template <>
EventResult CSummitEvent<2513>::Run() {
    return floor25::HeadScript(*this);
}

}  // namespace story20_29
