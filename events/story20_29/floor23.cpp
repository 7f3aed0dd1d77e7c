// Floor 23: the plan of the five-element barrier (2316), the great key
// (2312), the fire element (2313), the wind device of floors 23 and 24
// (2314) and the metal element that completes the barrier (2315).
#include <cstdio>
#include <iterator>

#include "app/system.h"
#include "events/event_list.h"
#include "events/story20_29/story20_29.h"
#include "events/story_steps.h"
#include "platform/platform.h"

namespace story20_29 {
namespace floor23 {
namespace {

using story10_19::Jump;
using story10_19::Ln;
using story10_19::LnP;

constexpr ScriptLine k2316[] = {
    Late(10, 1, 11, 1, 41, 48, "ここが@二十三階……。"),
    LnP(20, 50, 10, 50, "空気に@五つの力が混ざっているな。"),
    Ln(30, 1, "ゾルンさん、@分かるのですか？"),
    LnP(40, 2, 9, 2, "属性を纏う者だものね。"),
    Ln(50, 50, "ああ。@木、火、土、金、水。"),
    Ln(60, 50, "この階には@そのすべてが流れ込んでいる。"),
    Ln(70, 1, "扉の奥の声も@五つの力と言っていました。"),
    LnP(80, 52, 0, 52, "その声のことで@分かったことがあるの。"),
    Ln(90, 1, "ブリサさん！"),
    Ln(100, 52, "町の書物を調べ直したわ。@あの飢えの行き先を。"),
    Ln(110, 2, "どこへ行ったの？"),
    Ln(120, 52, "この階よ。@形を失った飢えが、力を探している。"),
    Ln(130, 1, "だから……@この刃と同じ気配がしたのですね。"),
    Ln(140, 52, "町で話した通り、飢えは@五つの力を喰らって体を得る気よ。"),
    Ln(150, 50, "だから@この階に力が集まっているのか。"),
    Ln(160, 2, "放っておいたら@どうなるの？"),
    Ln(170, 52, "大樹ごと@呑み込まれるでしょうね。"),
    Ln(180, 1, "そんな……！"),
    Ln(190, 52, "でも、町で話した手がある。"),
    Ln(200, 52, "五つの力を@先に封じてしまうの。"),
    Ln(210, 2, "封じる？@どうやって？"),
    Ln(220, 52, "力をふさわしい場所に@繋ぎ止めるのよ。"),
    LnP(230, 38, 10, 38, "繋ぎ止めるなら、@わたしの柱の出番ね。"),
    LnP(240, 44, 11, 44, "時の流れを止めれば、@力はその場に留まる。"),
    Ln(250, 38, "柱で@力を縫い止めるのね。"),
    LnP(260, 29, 10, 29, "秘術の言葉で言えば、@五行の結界だ。"),
    Ln(270, 1, "五行の結界……。"),
    Ln(280, 29, "五つの力を@それぞれの地に固定する。"),
    Ln(290, 29, "すべてが揃えば、@大きな結界になる。"),
    Ln(300, 2, "結界で@あの意志を閉じ込めるってわけね。"),
    Ln(310, 29, "そうだ。@意志は力を喰らえなくなる。"),
    Ln(320, 52, "天秤も@それがいいと告げているわ。"),
    LnP(330, 1, 10, 1, "では、@力を固定する場所を探しましょう。"),
    LnP(340, 45, 11, 45, "六華の舞で@場所を占ってみます。"),
    Ln(350, 45, "……見えました。"),
    Ln(360, 45, "この階と、@その上の階に。"),
    Ln(370, 1, "二つの階に@分かれているのですね。"),
    Ln(380, -1, "そのとき、@どこからか低い声が響いた。"),
    Ln(390, 1, "今の……！"),
    Ln(400, 108, "……無駄なことを……。"),
    LnP(410, 44, 11, 44, "聞こえたわね。@焦っているのよ。"),
    Ln(420, 2, "焦ってるなら@好都合じゃない。"),
    Ln(430, 52, "急ぎましょう。@意志が力を喰らう前に。"),
    Ln(440, 50, "五つの力の場所は@俺が感じ取れる。"),
    Ln(450, 1, "お願いします！"),
    LnP(460, 42, 11, 42, "鐘が鳴っている……。@小さく、でも確かに。"),
    LnP(470, 38, 10, 38, "なら、@急がないとね。"),
    Ln(480, 42, "まだ誰の死も@告げてはいないわ。"),
    Ln(490, 42, "間に合う、@ということよ。"),
    Ln(500, 38, "柱の準備は@わたしがしておく。"),
    Ln(510, 52, "天秤は@あなたたちに傾いている。"),
    Ln(520, 50, "まずは@火の力からだな。"),
    Ln(530, 2, "火ね。@熱いのは苦手だけど。"),
    Ln(540, 29, "風の仕掛けも@この階にあるはずだ。"),
    Ln(550, 2, "風？"),
    Ln(560, 29, "上の階へ渡るには@風の力が要る。"),
    Ln(570, 52, "探すものが@多いわね。"),
    LnP(580, 1, 11, 1, "一つずつ@片付けていきましょう。"),
    Ln(590, 2, "そうね。@いつも通りよ。"),
    Ln(600, 50, "行くぞ。"),
    Ln(610, 1, "はい！"),
};
// The elemental (roster 50) joins on basement floor 48, which opens with
// these floors: until he has, the priestess reads the five forces in her
// mirror.
constexpr ScriptLine k2316InZornsPlace[] = {
    LnP(20, 4, 10, 4, "空気に@五つの力が混ざっています。"),
    Ln(30, 1, "ダリアさん、@分かるのですか？"),
    LnP(40, 2, 9, 2, "剣鏡の司祭だものね。"),
    Ln(50, 4, "ええ。@木、火、土、金、水。"),
    Ln(60, 4, "この階には@そのすべてが流れ込んでいます。"),
    Ln(150, 4, "だから@この階に力が集まっているのですね。"),
    Ln(440, 4, "五つの力の場所は@わたしの鏡に映してみせます。"),
    Ln(520, 4, "まずは@火の力からですね。"),
    Ln(600, 4, "参りましょう。"),
};
// The plan's helpers join in scenes the way up does not need: the
// pillar-builder (roster 38) on floor 12 (she or the sage, never both), the
// time-turner (44) on floor 15, the arcanist (29), the flower-reader (45) on
// floor 13, the bell-ringer (42) on floor 14. The priestess speaks of the
// pillars and reads the places in her mirror, the tavern leader feels the
// voice's haste, the mage tells the barrier's name in their places.
constexpr ScriptLine k2316InLirasPlace[] = {
    LnP(230, 4, 10, 4, "繋ぎ止めるなら、@柱が要りますね。"),
    Ln(250, 4, "柱で@力を縫い止めるのですね。"),
    LnP(470, 4, 10, 4, "では、@急がなくてはなりませんね。"),
    Ln(500, 4, "柱は@わたしが探しておきます。"),
};
constexpr ScriptLine k2316InSannasPlace[] = {
    LnP(240, 3, 11, 3, "繋ぎ止めちまえば、@もう逃げられねえってわけだ。"),
    LnP(410, 3, 11, 3, "聞こえたか。@向こうも焦ってるんだぜ。"),
};
constexpr ScriptLine k2316InKadosPlace[] = {
    Ln(260, 2, "魔導の言葉で言えば、@五行の結界よ。"),
    Ln(280, 2, "五つの力を@それぞれの地に固定するの。"),
    Ln(290, 2, "すべてが揃えば、@大きな結界になるわ。"),
    Ln(300, 2, "それで@あの意志を閉じ込めるのよ。"),
    Ln(310, 1, "そうすれば、@意志は力を喰らえなくなるのですね。"),
    Ln(540, 4, "風の仕掛けも@この階にあるはずです。"),
    Ln(560, 4, "上の階へ渡るには@風の力が要るそうです。"),
};
constexpr ScriptLine k2316InTielsPlace[] = {
    LnP(340, 4, 11, 4, "わたしの鏡で@場所を映してみます。"),
    Ln(350, 4, "……映りました。"),
    Ln(360, 4, "この階と、@その上の階です。"),
};
constexpr ScriptLine k2316InPirrasPlace[] = {
    LnP(460, 3, 11, 3, "なんだか@胸騒ぎがするぜ。"),
    Ln(480, 3, "けど、@まだ間に合うはずだぜ。"),
    Ln(490, 3, "急げば@なんとかなるさ。"),
};
const StandInLines k2316Lines(k2316, {StandInFor(50, k2316InZornsPlace), StandInFor(38, k2316InLirasPlace),
                                      StandInFor(44, k2316InSannasPlace), StandInFor(29, k2316InKadosPlace),
                                      StandInFor(45, k2316InTielsPlace), StandInFor(42, k2316InPirrasPlace)});
// The arrival's corridor is two cells wide and passes the plan by: the
// fire (2313) may be fixed already, and the barrier may have begun to take
// shape at the metal (2315), where the arcanist (or the priestess) knew it.
constexpr ScriptLine k2316AfterTheFireWithoutZorn[] = {
    Ln(520, 4, "火の力は@もう鎮めてありますね。"),
};
constexpr ScriptLine k2316AfterTheFire[] = {
    Ln(520, 50, "火の力は@もう固定してあるな。"),
    Ln(530, 2, "なら、@残りを探しましょう。"),
};
constexpr ScriptLine k2316AfterTheMetalWithoutKado[] = {
    Ln(260, 2, "魔導の言葉で言えば、@金の地で見たあれが五行の結界よ。"),
};
constexpr ScriptLine k2316AfterTheMetal[] = {
    LnP(260, 29, 10, 29, "秘術の言葉で言えば、@金の地で見たあれが五行の結界だ。"),
};

const ScriptLine k2312[] = {
    Late(10, 2, 10, 2, 21, 28, "あら、@この先に何か落ちてるわ。"),
    LnP(20, 13, 11, 13, "鍵だね。@それも、ずいぶん大きい。"),
    Ln(30, 2, "持っていきましょう。"),
    LnP(60, 52, 0, 52, "大きな鍵ね。@どこの扉のものかしら。"),
    Ln(70, 2, "ブリサ、@見覚えがあるの？"),
    Ln(80, 52, "上の階の@仮面の館の鍵に似ているわ。"),
    Ln(90, 13, "仮面の館？@聞いたことないね。"),
    Ln(100, 52, "道化が一人で@住んでいる館よ。"),
    Ln(110, 2, "道化……。"),
    Ln(120, 13, "この鍵の作り、@からくり錠だよ。"),
    Ln(130, 13, "相当な腕の@職人が作ってる。"),
    Ln(140, 2, "マレンが褒めるなんて@珍しいわね。"),
    Jump(150, 13, 151, "褒めてなんか@いないさ。"),
    Jump(151, 13, 160, "……ちょっとだけだよ。"),
    Ln(160, 52, "道化は@人を笑わせるのが好きなの。"),
    Ln(170, 52, "でも、自分は@ずっと笑えないでいる。"),
    Ln(180, 2, "変わった人ね。"),
    Ln(190, 52, "鍵を届けてあげれば、@きっと喜ぶわ。"),
    Ln(200, 2, "上の階に@行くついでね。"),
    Ln(210, 13, "からくり錠の仕組みも@見てみたいし。"),
    Ln(220, 52, "わたしも行くわ。@道化とは顔見知りなの。"),
    Ln(230, 2, "天秤の知り合いが@道化なんて。"),
    Ln(240, 52, "おかしいかしら。"),
    Ln(250, 2, "少しね。"),
    Jump(260, 52, 261, "ふふ。"),
    Jump(261, 52, 270, "笑ったのは@久しぶりよ。"),
    Ln(270, 13, "じゃあ、@上に行こうか。"),
    Ln(280, 2, "ええ。"),
    Ln(290, 52, "案内するわ。"),
};
// The key lies on floor 23, which the party can walk before the balance's
// bearer (roster 52) joins in the town after the great door: until she has,
// the priestess has heard of the jester's house in the town. The tinker
// (roster 13) is not sure to have joined either: the tavern leader reads
// the lock in his place.
constexpr ScriptLine k2312InBrisasPlace[] = {
    LnP(60, 4, 0, 4, "大きな鍵ですね。@どこの扉のものでしょう。"),
    Ln(70, 2, "ダリア、@見覚えがあるの？"),
    Ln(80, 4, "町で聞いた、上の階の@仮面の館の鍵に似ています。"),
    Ln(100, 4, "道化が一人で@住んでいる館だそうです。"),
    Ln(160, 4, "道化は@人を笑わせるのが好きだとか。"),
    Ln(170, 4, "でも、自分は@ずっと笑えないでいるそうです。"),
    Ln(190, 4, "鍵を届けてあげれば、@きっと喜ばれます。"),
    Ln(220, 4, "わたしも参ります。@道化の方に会ってみたいですし。"),
    Ln(230, 2, "司祭が道化に@会いたがるなんて。"),
    Ln(240, 4, "おかしいでしょうか。"),
    Jump(260, 4, 261, "ふふ。"),
    Jump(261, 4, 270, "笑ったのは@久しぶりです。"),
    Ln(290, 4, "参りましょう。"),
};
constexpr ScriptLine k2312InMarensPlace[] = {
    LnP(20, 3, 11, 3, "鍵だな。@それも、ずいぶんでかいぜ。"),
    Ln(90, 3, "仮面の館？@聞いたことねえな。"),
    Ln(120, 3, "この鍵の作り、@からくり錠だぜ。"),
    Ln(130, 3, "相当な腕の@職人が作ってるな。"),
    Ln(140, 2, "コリンが褒めるなんて@珍しいわね。"),
    Jump(150, 3, 151, "褒めてなんか@いねえよ。"),
    Jump(151, 3, 160, "……ちょっとだけだぜ。"),
    Ln(210, 3, "からくり錠の仕組みも@見てみたいしな。"),
    Ln(270, 3, "じゃあ、@上に行こうぜ。"),
};
const StandInLines k2312Lines(k2312, {StandInFor(52, k2312InBrisasPlace), StandInFor(13, k2312InMarensPlace)});

const ScriptLine k2313[] = {
    Late(10, 24, 11, 24, 41, 48, "熱い……！@ここが火の力の場所だ！"),
    LnP(20, 2, 10, 2, "ゼヴァ、@落ち着きなさい。"),
    Ln(30, 24, "落ち着いてなんか@いられるか！@炎が呼んでるんだ！"),
    Ln(40, 2, "まったく……。"),
    LnP(50, 44, 0, 44, "火の力が@渦を巻いているわね。"),
    Ln(60, 24, "この炎、@俺の拳と同じ色だ。"),
    Ln(70, 44, "力を固定するには@時を止める必要がある。"),
    LnP(80, 38, 1, 38, "柱はもう@建ててあるわ。"),
    Ln(90, 2, "さすがリラね。"),
    Ln(100, 38, "あとは@火の力を柱に注ぐだけ。"),
    Ln(110, 24, "注ぐなら@俺に任せろ！"),
    Ln(120, 44, "その炎を@柱に打ち込むのね。"),
    Ln(130, 24, "そういうこと！"),
    Ln(140, 2, "柱を@壊さないでよ。"),
    Ln(150, 38, "わたしの柱は@そんなに脆くないわ。"),
    Ln(160, 24, "いくぞ……！"),
    Ln(170, 44, "時を止めるわ。@今よ！"),
    Ln(180, 24, "紅蓮の拳っ！"),
    Ln(200, -1, "燃え盛る火の力は柱に吸い込まれ、@静かにその地へ根を下ろした。"),
};
// The fire element is open from the start of these floors, and none of its
// three may have joined: the fist fighter (roster 24) on floor 6, the
// pillar-builder (38) on floor 12, the time-turner (44) on floor 15. The
// tavern leader drives the fire in, the heroine finds the pillar standing
// and the priestess stills the force with her prayer in their places.
constexpr ScriptLine k2313InZevasPlace[] = {
    Late(10, 3, 11, 3, 41, 48, "熱い……！@ここが火の力の場所だぜ！"),
    LnP(20, 2, 10, 2, "コリン、@落ち着きなさい。"),
    Ln(30, 3, "落ち着いてなんか@いられるか！@炎が燃え盛ってるぜ！"),
    Ln(60, 3, "この炎、@酒場の竈の何倍も熱いぜ。"),
    Ln(110, 3, "注ぐなら@俺に任せろ！"),
    Ln(130, 3, "そういうことだぜ！"),
    Ln(160, 3, "いくぜ……！"),
    Ln(180, 3, "うおおおっ！"),
};
constexpr ScriptLine k2313InSannasPlace[] = {
    LnP(50, 4, 0, 4, "火の力が@渦を巻いていますね。"),
    Ln(70, 4, "力を固定するには@祈りで鎮める必要があります。"),
    Ln(120, 4, "その炎を@柱に打ち込むのですね。"),
    Ln(170, 4, "祈りで炎を鎮めます。@今です！"),
};
constexpr ScriptLine k2313InLirasPlace[] = {
    LnP(80, 1, 1, 1, "あそこに@古い柱が建っています。"),
    Ln(90, 2, "あの柱に@力を注げばいいのね。"),
    Ln(100, 1, "あとは@火の力を柱に注ぐだけですね。"),
    Ln(150, 1, "古い柱ですけど、@きっと大丈夫です。"),
};
// The fire element can be met before the barrier's plan is told (2316):
// then nobody has been waiting for it, nor built a pillar for it ahead.
constexpr ScriptLine k2313BeforeThePlanWithoutZeva[] = {
    Late(10, 3, 11, 3, 41, 48, "熱い……！@なんだってんだ、この炎は！"),
};
constexpr ScriptLine k2313BeforeThePlanWithoutSanna[] = {
    Ln(70, 4, "このままでは暴れ出します。@祈りで鎮めて、この地に留めましょう。"),
};
constexpr ScriptLine k2313BeforeThePlan[] = {
    Late(10, 24, 11, 24, 41, 48, "熱い……！@なんだ、この炎は！"),
    Ln(70, 44, "このままでは暴れ出すわ。@時を止めて、この地に留めましょう。"),
};
// After the barrier has begun to take shape on the pillars that stood
// (2315), the fire fills its part of it.
constexpr ScriptLine k2313AfterTheBarrier[] = {
    Ln(200, -1, "燃え盛る火の力は柱に吸い込まれ、@結界の一角を満たした。"),
};
constexpr ScriptLine k2313BeforeThePlanWithLira[] = {
    LnP(80, 38, 1, 38, "留めるなら柱が要るわね。@すぐに建てるわ。"),
};

const ScriptLine* LinesOf2313(const CEvent& e, ScriptLine (&out)[std::size(k2313)]) {
    return LinesOfThoseThere(e, k2313,
                             {WhenAll({Unplayed(2316), Away(24)}, k2313BeforeThePlanWithoutZeva),
                              WhenAll({Unplayed(2316), Away(44)}, k2313BeforeThePlanWithoutSanna),
                              WhenAll({Unplayed(2316), There(38)}, k2313BeforeThePlanWithLira),
                              WhenAll({Unplayed(2316)}, k2313BeforeThePlan),
                              WhenAll({Played(2315)}, k2313AfterTheBarrier), WhileAway({38}, k2313InLirasPlace),
                              WhileAway({44}, k2313InSannasPlace), WhileAway({24}, k2313InZevasPlace)},
                             out);
}

const ScriptLine k2314[] = {
    LnP(10, 1, 10, 1, "ここにも@風の装置があります。"),
    LnP(20, 2, 11, 2, "下の階のと@同じ仕掛けね。"),
    Ln(30, 1, "動かしてみますね。"),
    Ln(40, 2, "ええ、@お願い。"),
};

constexpr char kWindOfTwoFloors[] = "23F、24Fの「風」の力が強まった。";

constexpr ScriptLine k2315[] = {
    Late(10, 50, 11, 50, 41, 48, "最後は@金の力だな。"),
    LnP(20, 1, 1, 1, "ここで@結界が完成するのですね。"),
    LnP(30, 2, 10, 2, "長かったわね。"),
    LnP(40, 52, 0, 52, "金は天秤の皿の素材。@わたしが量ってあげる。"),
    Ln(50, 52, "……重い。@この地の金の力はとても重いわ。"),
    Ln(60, 1, "重いと@固定しにくいのですか？"),
    LnP(70, 51, 0, 51, "重いなら@俺の出番だ。"),
    Ln(80, 51, "鉄板の盾で@受け止めてやる。"),
    Ln(90, 2, "アムセル、@無茶はしないでよ。"),
    Ln(100, 51, "盾兵の仕事だ。"),
    LnP(110, 52, 0, 52, "では、受け止めた力を@わたしが量るわ。"),
    Ln(120, 1, "お二人の息が@合っていますね。"),
    Ln(130, 52, "量る者と支える者は@相性がいいのよ。"),
    Ln(140, 2, "へえ、@そういうものなの。"),
    Ln(150, 51, "話すほどのことじゃない。"),
    Ln(160, 1, "結界が完成したら、@お二人の話を聞かせてください。"),
    LnP(170, 6, 11, 6, "……来る。@力がうねり始めた。"),
    Ln(180, 1, "フェナさん！"),
    LnP(190, 44, 0, 44, "時を止めるわ。@みんな、位置について。"),
    LnP(200, 42, 11, 42, "鐘よ、@わたしたちの時を守って。"),
    Ln(210, 44, "ピラ、@鐘で時の刻みを合わせて。"),
    Ln(220, 42, "ええ。@一つ、二つ……。"),
    Ln(230, 1, "五つの力が@集まってきます！"),
    LnP(240, 29, 11, 29, "今だ！@結界の言葉を唱える！"),
    Ln(250, 29, "木は火を生み、火は土を生み、@土は金を、金は水を生む……！"),
    Ln(260, 2, "光が……@五色に輝いてる！"),
    Ln(270, -1, "五つの柱から光が立ち昇り、@大樹の中を巡り始めた。"),
    Ln(280, 1, "結界が……@動き出しました！"),
    Ln(290, 52, "天秤が@釣り合った……！"),
    Ln(300, 51, "盾が軽くなった。@力が収まっていく。"),
    Ln(310, 6, "……斬らずに済んだか。"),
    Ln(320, 2, "これで完成ね！"),
    LnP(340, 45, 11, 45, "六華の舞を@結界に捧げます！"),
    Ln(350, 44, "時よ、@この形を留めて……！"),
    Ln(370, -1, "五つの元素は大樹に固定され、@大いなる結界が完成した。"),
    Ln(380, 1, "できた……！"),
    Ln(390, 2, "やったわね！"),
    Ln(400, 45, "舞が届きました。"),
    Ln(410, 44, "時の流れも@元に戻っていく。"),
    Ln(420, 1, "これで、あの声は@力を喰らえなくなったのですね。"),
    Ln(430, 2, "閉じ込めたってわけね。"),
    Ln(440, 45, "結界は@とても強く張られています。"),
    LnP(450, 52, 0, 52, "天秤も@穏やかに揺れているわ。"),
    Ln(460, 1, "ブリサさんのおかげです。"),
    LnP(470, 42, 11, 42, "鐘の音が@止んだわ。"),
    Ln(480, 1, "誰の死も@告げずに済みましたね。"),
    Ln(490, 42, "ええ。@よかった。"),
    LnP(500, 44, 0, 44, "でも、油断はしないで。"),
    LnP(510, 50, 11, 50, "結界の奥で@何かがまだ蠢いている。"),
    Ln(520, 1, "まだ……@終わっていないのですか？"),
    Ln(530, 50, "閉じ込めただけだ。@消えたわけではない。"),
    Ln(540, 2, "いずれは@決着をつけないとね。"),
    Ln(550, 44, "結界が保つ間に、@力を蓄えましょう。"),
    Ln(560, 52, "天秤は@まだ揺れ続けている。"),
    Ln(570, 45, "わたしも@舞の修行を続けます。"),
    Ln(580, 50, "五つの力は@俺たちの味方になった。"),
    Ln(590, 1, "はい。@次こそ、終わらせましょう。"),
    Ln(600, 108, "……おのれ……。@結界など、いずれ……。"),
    Ln(610, -1, "声は、@結界の奥へと遠ざかっていった。"),
    LnP(620, 30, 0, 30, "みんな、@無事みたいね。"),
    LnP(630, 51, 10, 51, "デニ、@来てくれたのか。"),
    Ln(640, 30, "薬を届けに来たのよ。@それと、これ。"),
    Ln(650, 1, "これは……？"),
    Ln(660, 30, "町の図書館から@預かってきた免許状よ。"),
    Ln(670, 50, "結界を張った礼だそうだ。"),
    Ln(680, 1, "ありがとうございます！"),
};
// Either of the two may not have joined yet: the elemental (roster 50) on
// basement floor 48, the shield-bearer (roster 51) in the town after the
// basement's gate. The priestess reads the forces in the elemental's
// place, the tavern leader takes the weight in the shield-bearer's.
constexpr ScriptLine k2315InZornsPlace[] = {
    Late(10, 4, 11, 4, 41, 48, "最後は@金の力ですね。"),
    LnP(510, 4, 11, 4, "結界の奥で@何かがまだ蠢いています。"),
    Ln(530, 4, "閉じ込めただけです。@消えたわけではありません。"),
    Ln(580, 4, "五つの力は@わたしたちの味方になりました。"),
    Ln(670, 4, "結界を張った礼だそうです。"),
};
constexpr ScriptLine k2315InAmselsPlace[] = {
    LnP(70, 3, 0, 3, "重いなら@俺の出番だぜ。"),
    Ln(80, 3, "この腕で@受け止めてやる。"),
    Ln(90, 2, "コリン、@無茶はしないでよ。"),
    Ln(100, 3, "力仕事は@酒場で慣れてるぜ。"),
    LnP(150, 3, 0, 3, "話すほどのことじゃないぜ。"),
    LnP(300, 3, 11, 3, "腕が軽くなった。@力が収まっていくぜ。"),
    LnP(630, 3, 10, 3, "デニ、@来てくれたのか。"),
};
// The metal element is open from the start of these floors, before the
// balance's bearer (roster 52) joins in the town after the great door:
// until she has, the priestess weighs the force with her prayer.
constexpr ScriptLine k2315InBrisasPlace[] = {
    LnP(40, 4, 0, 4, "金の力……。@わたしの祈りで量ってみます。"),
    Ln(50, 4, "……重い。@この地の金の力はとても重いです。"),
    LnP(110, 4, 0, 4, "では、受け止めた力を@わたしが量ります。"),
    Ln(130, 4, "量る者と支える者は@相性がいいのです。"),
    LnP(290, 4, 11, 4, "力が@釣り合いました……！"),
    LnP(450, 4, 0, 4, "祈りも@穏やかに届いています。"),
    Ln(460, 1, "ダリアさんのおかげです。"),
    LnP(560, 4, 0, 4, "それでも、@気配はまだ揺れ続けています。"),
};
// The swordswoman (roster 6), the arcanist (29) and the flower-reader (45)
// are not sure to have joined: the priestess feels the force, says the
// barrier's words and prays over it in their places.
constexpr ScriptLine k2315InFenasPlace[] = {
    LnP(170, 4, 11, 4, "……来ます。@力がうねり始めました。"),
    Ln(180, 1, "ダリアさん！"),
    LnP(310, 4, 11, 4, "……鎮まりましたね。"),
};
constexpr ScriptLine k2315InKadosPlace[] = {
    LnP(240, 4, 11, 4, "今です！@結界の言葉を唱えます！"),
    Ln(250, 4, "木は火を生み、火は土を生み、@土は金を、金は水を生む……！"),
};
constexpr ScriptLine k2315InTielsPlace[] = {
    LnP(340, 4, 11, 4, "祈りを@結界に捧げます！"),
    Ln(400, 4, "祈りが届きました。"),
    Ln(440, 4, "結界は@とても強く張られています。"),
    LnP(570, 4, 0, 4, "わたしも@祈りを続けます。"),
};
// The time-turner (roster 44) joins on floor 15, the bell-ringer (42) on
// floor 14, the apothecary (30) on floor 7 or 11 (she or her sister, never
// both): none of them is waited for by the way up. The tavern leader calls
// the party to its places, the priestess counts the forces in with her
// prayer, the mage holds the barrier's shape, and the priestess has
// carried the town's licence herself.
constexpr ScriptLine k2315InSannasPlace[] = {
    LnP(190, 3, 0, 3, "よし、@みんな、位置につけ！"),
    LnP(210, 3, 0, 3, "ピラ、@鐘で刻みを合わせてくれ！"),
    LnP(350, 2, 10, 2, "魔導で、@この形を留めるわ……！"),
    Ln(410, 2, "力の流れも@落ち着いていくわ。"),
    LnP(500, 3, 0, 3, "けど、@油断はできねえぜ。"),
    LnP(550, 3, 0, 3, "結界が保つ間に、@力を蓄えようぜ。"),
};
constexpr ScriptLine k2315InPirrasPlace[] = {
    LnP(200, 4, 11, 4, "鏡よ、@わたしたちをお守りください。"),
    LnP(220, 4, 11, 4, "ええ。@一つ、二つ……。"),
    LnP(470, 4, 11, 4, "力のうねりが@止みましたね。"),
    Ln(480, 1, "誰も傷つかずに@済みましたね。"),
    LnP(490, 4, 11, 4, "ええ。@よかったです。"),
};
constexpr ScriptLine k2315WithoutSannaAndPirra[] = {
    LnP(210, 3, 0, 3, "ダリア、@祈りで力を呼び寄せてくれ！"),
};
constexpr ScriptLine k2315WithSannaWithoutPirra[] = {
    Ln(210, 44, "ダリア、@祈りで時の刻みを合わせて。"),
};
constexpr ScriptLine k2315InDenisPlace[] = {
    LnP(620, 4, 0, 4, "そうでした。@町で預かってきたものがあります。"),
    LnP(640, 4, 0, 4, "結界が張れたら、@渡すよう頼まれていたのです。"),
    LnP(660, 4, 0, 4, "町の図書館から@預かってきた免許状です。"),
};
constexpr ScriptLine k2315WithoutDeniAndAmsel[] = {
    LnP(630, 3, 10, 3, "ダリア、@そいつは何だ？"),
};
constexpr ScriptLine k2315WithAmselWithoutDeni[] = {
    LnP(630, 51, 10, 51, "ダリア、@それは何だ？"),
};
// The metal element can be met before the plan is told (2316): the forces
// are fixed as they are met, and the arcanist knows the barrier only when
// it forms.
constexpr ScriptLine k2315BeforeThePlanWithoutZorn[] = {
    Late(10, 4, 11, 4, 41, 48, "金の力です。@この地にも溜まっています。"),
};
constexpr ScriptLine k2315BeforeThePlanWithoutKado[] = {
    LnP(240, 4, 11, 4, "力が結び合っていきます……！@結界の言葉を唱えます！"),
};
constexpr ScriptLine k2315BeforeThePlan[] = {
    Late(10, 50, 11, 50, 41, 48, "金の力だ。@この地にも溜まっている。"),
    LnP(20, 1, 1, 1, "この力も、@この地に留めましょう。"),
    LnP(30, 2, 10, 2, "ずいぶん@重たそうな力ね。"),
    Ln(160, 1, "力が鎮まったら、@お二人の話を聞かせてください。"),
    LnP(240, 29, 11, 29, "力が結び合っていく……！@結界の言葉を唱える！"),
};
// The metal element stands a few steps from the floor's arrival, and none
// of the other four (fire 2313, water 2412, earth 2413, wood 2414) is
// needed to reach it: until every one of them is fixed, the barrier takes
// shape on the pillars that stand and waits for the rest.
constexpr ScriptLine k2315BeforeEveryPillarWithoutZorn[] = {
    Late(10, 4, 11, 4, 41, 48, "ここは@金の力ですね。"),
    Ln(530, 4, "結界が揃うまでは@気を抜けません。"),
    Ln(580, 4, "金の力も@わたしたちの味方になりました。"),
};
constexpr ScriptLine k2315BeforeEveryPillar[] = {
    Late(10, 50, 11, 50, 41, 48, "ここは@金の力だな。"),
    LnP(20, 1, 1, 1, "まだ揃ってはいませんが、@先にここを固定しましょう。"),
    Ln(160, 1, "結界が張れたら、@お二人の話を聞かせてください。"),
    Ln(230, 1, "柱の力が@集まってきます！"),
    Ln(260, 2, "光が……@柱から柱へ巡ってる！"),
    Ln(270, -1, "立ち並ぶ柱から光が立ち昇り、@大樹の中を巡り始めた。"),
    Ln(320, 2, "まだ途中だけど、@形になったわね！"),
    Ln(370, -1, "金の元素が大樹に固定され、@結界は形を成し始めた。"),
    Ln(420, 1, "残りの力も固定すれば、@結界は完全になりますね。"),
    Ln(430, 2, "残りの場所も@探さないとね。"),
    Ln(530, 50, "結界が揃うまでは@気を抜けない。"),
    Ln(580, 50, "金の力も@俺たちの味方になった。"),
};

// No face in two slots: a line that would show a face already shown in
// another slot leaves it where it stands, its speaker speaking from there.
void OneSlotForEachFace(ScriptLine* lines, std::size_t count) {
    int shown[12] = {};
    for (std::size_t i = 0; i < count; ++i) {
        ScriptLine& line = lines[i];
        if (line.slot < 0 || line.slot >= 12) continue;
        for (int s = 0; s < 12 && line.id != 0; ++s) {
            if (s != line.slot && shown[s] == line.id) line.slot = -1;
        }
        if (line.slot >= 0) shown[line.slot] = line.id;
    }
}

// The lines of 2315 for the members there, the plan told or not and the
// other four elements fixed or not. The first table that holds a step says it.
const ScriptLine* LinesOf2315(const CEvent& e, ScriptLine (&out)[std::size(k2315)]) {
    LinesOfThoseThere(e, k2315,
                      {WhenAll({Away(44), Away(42)}, k2315WithoutSannaAndPirra),
                       WhenAll({There(44), Away(42)}, k2315WithSannaWithoutPirra),
                       WhenAll({Away(30), Away(51)}, k2315WithoutDeniAndAmsel),
                       WhenAll({Away(30), There(51)}, k2315WithAmselWithoutDeni),
                       WhenAll({Unplayed(2316), Away(50)}, k2315BeforeThePlanWithoutZorn),
                       WhenAll({Unplayed(2316), Away(29)}, k2315BeforeThePlanWithoutKado),
                       WhenAll({Unplayed(2316)}, k2315BeforeThePlan),
                       WhenAll({Unplayed(2313), Away(50)}, k2315BeforeEveryPillarWithoutZorn),
                       WhenAll({Unplayed(2412), Away(50)}, k2315BeforeEveryPillarWithoutZorn),
                       WhenAll({Unplayed(2413), Away(50)}, k2315BeforeEveryPillarWithoutZorn),
                       WhenAll({Unplayed(2414), Away(50)}, k2315BeforeEveryPillarWithoutZorn),
                       WhenAll({Unplayed(2313)}, k2315BeforeEveryPillar),
                       WhenAll({Unplayed(2412)}, k2315BeforeEveryPillar),
                       WhenAll({Unplayed(2413)}, k2315BeforeEveryPillar),
                       WhenAll({Unplayed(2414)}, k2315BeforeEveryPillar), WhileAway({30}, k2315InDenisPlace),
                       WhileAway({42}, k2315InPirrasPlace), WhileAway({44}, k2315InSannasPlace),
                       WhileAway({45}, k2315InTielsPlace), WhileAway({29}, k2315InKadosPlace),
                       WhileAway({6}, k2315InFenasPlace), WhileAway({52}, k2315InBrisasPlace),
                       WhileAway({51}, k2315InAmselsPlace), WhileAway({50}, k2315InZornsPlace)},
                      out);
    OneSlotForEachFace(out, std::size(out));
    return out;
}

// Four pulses of 40 frames: wood, fire, earth, water.
Glow FiveColourPulse(int f) {
    const int start = f < 40 ? 0 : f < 80 ? 40 : f < 120 ? 80 : 120;
    const int d = f - start;
    const int alpha = d < 20 ? 7 * d : 140 - 7 * (d - 20);
    if (f < 40) return {alpha, 64, 255, 64};
    if (f < 80) return {alpha, 255, 32, 32};
    if (f < 120) return {alpha, 200, 96, 0};
    return {alpha, 32, 128, 255};
}

// The two lines of the subclass licence.
void LicenceLines(CEvent& e, char* first, int size) {
    std::snprintf(first, static_cast<std::size_t>(size), "特殊アイテム「%s」を手に入れ、", ItemName(e, 878));
}
constexpr char kLicenceLine2[] = "新たなサブクラスが解放された！";

}  // namespace
}  // namespace floor23

using namespace floor23;

template <>
EventResult CSummitEvent<2316>::Run() {
    story10_19::Frame(*this, {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                              story10_19::kSwordSmall},
                      {620});
    ScriptLine lines[std::size(k2316)];
    LinesOfThoseThere(*this, k2316Lines.For(*this), std::size(k2316),
                      {WhenAll({Played(2313), Away(50)}, k2316AfterTheFireWithoutZorn),
                       WhenAll({Played(2313)}, k2316AfterTheFire),
                       WhenAll({Played(2315), Away(29)}, k2316AfterTheMetalWithoutKado),
                       WhenAll({Played(2315)}, k2316AfterTheMetal)},
                      lines);
    const int closed = story10_19::PlayScene(*this, lines, std::size(k2316), 10, {620});
    if (closed != 0) {
        FinishOwnFlag(*this);
        SetEventFlag(*this, 2415, 1);
    }
    return story10_19::DoneWhen(closed);
}

template <>
EventResult CSummitEvent<2312>::Run() {
    story10_19::Frame(*this, {story10_19::kAlert}, {300});
    if (SpecialItemSteps(*this, 40, 904, 40, 60)) return EventResult::EVENT_CONTINUE;
    const int closed = story10_19::PlayScene(*this, k2312Lines.For(*this), std::size(k2312), 10, {300});
    if (closed != 0) {
        FinishOwnFlag(*this);
        SetEventFlag(*this, 2410, 1);
    }
    return story10_19::DoneWhen(closed);
}

template <>
EventResult CSummitEvent<2313>::Run() {
    ScriptLine lines[std::size(k2313)];
    const ElementScene fire{LinesOf2313(*this, lines), std::size(k2313), 190, 255, 32, 32, 911, false};
    return ElementScript(*this, fire);
}

template <>
EventResult CSummitEvent<2314>::Run() {
    story10_19::Frame(*this, {story10_19::kAlert}, {80});
    if (FlashStep(*this, 50, {RiseFall(stepFrame, 5, 60, 550), 255, 255, 255}, 120, 60)) {
        return EventResult::EVENT_CONTINUE;
    }
    if (step == 60) {
        NoticeShowStep(*this, kWindOfTwoFloors, 70, nullptr, 264);
        return EventResult::EVENT_CONTINUE;
    }
    if (step == 70) {
        NoticeHideStep(*this, kWindOfTwoFloors, 80, nullptr, 264);
        return EventResult::EVENT_CONTINUE;
    }
    const int closed = story10_19::PlayScene(*this, k2314, 10, {80});
    if (closed != 0) FinishOwnFlag(*this);
    return story10_19::DoneWhen(closed);
}

template <>
EventResult CSummitEvent<2315>::Run() {
    story10_19::Frame(*this, {story10_19::kAlert, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                              nullptr, story10_19::kSwordSmall},
                      {730});
    const int f = stepFrame;
    if (FlashStep(*this, 330, FiveColourPulse(f), 200, 340) ||
        FlashStep(*this, 360, {RiseFall(f, 3, 100, 600), 255, 200, 0}, 260, 370) ||
        SpecialItemSteps(*this, 690, 913, 40, 710)) {
        return EventResult::EVENT_CONTINUE;
    }
    if (step == 710 || step == 720) {
        char first[200];
        LicenceLines(*this, first, sizeof first);
        if (step == 710) {
            DrawNoticeBanner(*this, 50 * f, first, kLicenceLine2, 264);
            if (f >= 120 && system != nullptr && system->IsPressed(KEY_DECIDE)) GoToStep(*this, 720);
        } else if (NoticeHideStep(*this, first, 730, kLicenceLine2, 264)) {
            story10_19::GiveSpecialItem(878);
        }
        return EventResult::EVENT_CONTINUE;
    }
    ScriptLine lines[std::size(k2315)];
    const int closed = story10_19::PlayScene(*this, LinesOf2315(*this, lines), std::size(k2315), 10, {730});
    if (closed != 0) FinishOwnFlag(*this);
    return story10_19::DoneWhen(closed);
}

}  // namespace story20_29
