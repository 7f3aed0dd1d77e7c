// Floor 12: the flame-hearted man (1210, 1211), the possessed fortress
// maiden and the sword with its guest battle (1212), the builder or the
// sage of the battle marks (1213, 1214) and the two boss cells (1216, 1217).
#include <array>
#include <iterator>

#include "app/system.h"
#include "battle/battle.h"
#include "battle/unit.h"
#include "events/event_list.h"
#include "events/story10_19/story10_19.h"
#include "party/party.h"
#include "platform/platform.h"
#include "tables/character.h"

namespace story10_19 {
namespace floor12 {
namespace {

constexpr ScriptLine k1210[] = {
    First(10, 2, 11, 2, "焼け跡が@ここで渦を巻いてるわ。"),
    LnP(20, 4, 10, 4, "熱が……まだ残っています。"),
    LnP(30, 3, 9, 3, "火元はすぐ近くだな。"),
    Ln(40, 2, "気をつけて。@何か来るわ。"),
    Ln(50, 4, "皆さん、下がって！"),
    At(60, 4, 60, "炎の柱が……！"),
    Ln(70, 2, "なんて熱なの！"),
    {80, 41, "……驚かせたな。", 0, 41, 0, 200, 0, 200},
    At(90, 41, 60, "俺はオラン。@業火を抱えて生きる者だ。"),
    LnP(100, 2, 11, 2, "あなたが@この焼け跡の主？"),
    LnP(110, 1, 10, 1, "体から@炎が溢れています！"),
    Ln(120, 41, "代償だ。@力を得た代わりに、炎に焼かれ続ける。"),
    LnP(130, 36, 9, 36, "焼け跡を残してたのは@あんただったのかい。"),
    Ln(140, 41, "ああ。@すまない、迷惑をかけた。"),
    Ln(150, 2, "どうしてそんな力を？"),
    Ln(160, 41, "剣を追うためだ。"),
    Ln(170, 1, "剣……@あの黒い鎧の人の？"),
    Ln(180, 41, "知っているのか。"),
    Ln(190, 41, "あの剣は、@持ち主の心を喰らう。"),
    Ln(200, 41, "俺の村も、@あの剣に焼かれた。"),
    Ln(210, 36, "……そうだったのかい。"),
    Ln(220, 2, "それで、炎の力を？"),
    Ln(230, 41, "剣を砕くには、@それだけの力が要る。"),
    Ln(240, 1, "でも、@オランさんが苦しんでいます。"),
    Ln(250, 41, "構わん。@覚悟の上だ。"),
    Ln(260, 36, "あたいなら@一緒に殴ってやるよ！"),
    Ln(270, 41, "……ありがたいが、@まだ一人で行く。"),
    Ln(280, 2, "頑固な人ね。"),
    Ln(290, 41, "この先の行き止まりで@炎を鎮める。"),
    Ln(300, 41, "いずれ、また会おう。"),
    Ln(310, 1, "オランさん……。"),
    At(320, 36, 60, "行っちまったね。"),
    Ln(330, 1, "あんなに苦しそうなのに……。"),
    Ln(340, 2, "止めても聞かなそうね。"),
    Ln(350, 36, "ああいう奴は@放っておけないんだよね。"),
    Ln(360, 1, "ジュナさん……。"),
    Ln(370, 36, "行き止まりで@炎を鎮めるって言ってたろ。"),
    Ln(380, 2, "後で@様子を見に行きましょう。"),
    Ln(390, 1, "はい！"),
    Ln(400, 36, "あいつが一人で@燃え尽きちまう前にね。"),
    Ln(410, 2, "それにしても、剣か。"),
    Ln(420, 1, "何人もの人が@あの剣に苦しめられています。"),
    Ln(430, 36, "だったら、@ぶっ壊すしかないね！"),
    Ln(440, 2, "そうね。@まずは強くならないと。"),
};
// Before the breaker (roster 36) has joined on floor 10 (1010) roster 3
// says her lines.
constexpr ScriptLine k1210InJunasPlace[] = {
    LnP(130, 3, 9, 3, "焼け跡を残してたのは@あんただったのか。"),
    Ln(210, 3, "……そうだったのか。"),
    Ln(260, 3, "俺たちなら@一緒に戦ってやるぜ。"),
    At(320, 3, 60, "行っちまったな。"),
    Ln(350, 3, "ああいう奴は@放っておけねえんだよな。"),
    Ln(360, 1, "コリンさん……。"),
    Ln(370, 3, "行き止まりで@炎を鎮めるって言ってたろ。"),
    Ln(400, 3, "あいつが一人で@燃え尽きちまう前にな。"),
    Ln(430, 3, "だったら、@ぶっ壊すしかねえな！"),
};
constexpr auto k1210BeforeJuna = WithLinesOf(k1210, k1210InJunasPlace);
// Once the flame-hearted man has joined (a game begun with every companion)
// the flame that burst out is a companion's: he has scouted ahead and goes
// on alone only to calm it.
constexpr ScriptLine k1210OfOlanThere[] = {
    At(90, 41, 60, "俺だ。@先を見て回るうちに、@業火が抑えきれなくなった。"),
    LnP(100, 2, 11, 2, "この焼け跡、@あなたの炎だったの？"),
    Ln(180, 41, "……ああ、あの剣だ。"),
    Ln(270, 41, "……ありがたいが、@炎を鎮めるまでは一人で行く。"),
    Ln(300, 41, "鎮めたら、@すぐに戻る。"),
};
constexpr auto k1210OlanThere = WithLinesOf(k1210, k1210OfOlanThere);
constexpr auto k1210OlanThereBeforeJuna = WithLinesOf(k1210BeforeJuna, k1210OfOlanThere);

constexpr ScriptLine k1211[] = {
    First(10, 2, 11, 2, "行き止まりね。"),
    LnP(20, 3, 10, 3, "オランの奴、@ここにはいねえな。"),
    LnP(30, 24, 0, 24, "焦げ跡だけが@残っているな。"),
    LnP(40, 37, 1, 37, "もっと経験を積んでから@来るべきかもしれない。"),
    Ln(50, 2, "あの炎に@太刀打ちできるくらいにね。"),
    Ln(60, 24, "紅蓮の拳でも@あの熱には届かん。"),
    Ln(70, 3, "出直すとするか。"),
    First(200, 41, 0, 41, "……来たか。"),
    LnP(210, 1, 11, 1, "オランさん！"),
    LnP(220, 36, 10, 36, "様子を見に来てやったよ！"),
    Ln(230, 41, "炎が暴れている。@抑えきれん……！"),
    Ln(240, 1, "炎が魔物の形に！"),
    Ln(250, 41, "俺の業火が@形を持ってしまった。"),
    Ln(260, 36, "だったら、@あたいたちが叩き潰す！"),
    AtP(280, 41, 120, 0, 41, 120, "……炎が、静まった。"),
    LnP(290, 2, 11, 2, "大丈夫？"),
    LnP(300, 36, 10, 36, "無茶するんじゃないよ！"),
    Ln(310, 41, "すまない。@お前たちがいなければ……。"),
    Ln(320, 2, "一人で@抱え込むからよ。"),
    Ln(330, 41, "……そうかもしれんな。"),
    Ln(340, 36, "あたいたちと来な！@一人で燃え尽きるより、ましだろ！"),
    LnP(350, 4, 9, 4, "炎の痛みは、@わたしが癒して差し上げます。"),
    Ln(360, 41, "……いいのか。@俺の炎は、仲間も焼くかもしれん。"),
    Ln(370, 4, "そのときは@皆で支えます。"),
    Ln(380, 36, "そういうこと！"),
    Ln(390, 41, "……分かった。"),
    Ln(400, 41, "剣を砕くまで、@お前たちと共に戦おう。"),
    Ln(410, 36, "よし、決まりだね！"),
    Ln(420, 2, "よろしくね、オラン。"),
};

// The short path: before the crimson fighter (roster 24, floor 6) has
// joined roster 4 reads the burns; before the storm keeper's partner in
// arms (37, floor 10) has, roster 1 says they must grow stronger.
constexpr ScriptLine k1211InZevasPlace[] = {
    LnP(30, 4, 0, 4, "焦げ跡だけが@残っていますね。"),
    Ln(60, 4, "今のわたしたちでは、@あの熱には届きません。"),
};
constexpr ScriptLine k1211InKeltosPlace[] = {
    LnP(40, 1, 1, 1, "もっと経験を積んでから@来るべきかもしれません。"),
};
constexpr auto k1211BeforeZeva = WithLinesOf(k1211, k1211InZevasPlace);
constexpr auto k1211BeforeKelto = WithLinesOf(k1211, k1211InKeltosPlace);
constexpr auto k1211BeforeBoth = WithLinesOf(k1211BeforeZeva, k1211InKeltosPlace);
// Once the flame-hearted man has joined, the party keeps him by its side.
constexpr ScriptLine k1211OfOlanThere[] = {
    Ln(340, 36, "もう勝手に離れるんじゃないよ！@あたいたちがいるだろ！"),
    Ln(400, 41, "剣を砕くまで、@もう離れはしない。"),
    Ln(420, 2, "これからも頼むわよ、オラン。"),
};
constexpr auto kOlanThereFits = WithLinesOf(k1211, k1211OfOlanThere);

constexpr ScriptLine k1212[] = {
    Ln(10, 106, "……また来たのか。"),
    AtP(20, 106, 60, 0, 106, 1, "しつこい虫どもだ。"),
    Ln(30, 106, "わたしの邪魔をするな。"),
    LnP(40, 1, 10, 1, "ニラさん！@目を覚ましてください！"),
    LnP(50, 2, 11, 2, "だめよ、@完全に剣に呑まれてる。"),
    Ln(60, 106, "ニラ……？@そんな女は知らぬ。"),
    Ln(70, 1, "その剣を放せば、@きっと元に戻ります！"),
    Ln(80, 106, "この剣は、わたしだ。"),
    Ln(90, 2, "話が通じないわね。"),
    Ln(100, 1, "力ずくでも……@止めます！"),
    Ln(110, 106, "来い。@斬り捨ててやる。"),
    AtP(130, 106, 120, 0, 106, 120, "……ぐっ……。"),
    {140, 106, "あ……わた、し……。", 0, 0, 0, 1, 60, 30},
    LnP(150, 1, 10, 1, "ニラさんが倒れました！"),
    LnP(160, 2, 11, 2, "剣が手から離れたわ！"),
    Ln(170, 1, "ニラさん、@しっかりしてください！"),
    Ln(180, 1, "……息はあります！"),
    At(190, 0, 60, "ククク……。"),
    At(200, 108, 60, "器を壊すとは、@愚かな者どもよ。"),
    At(210, 1, 60, "剣が……@しゃべった！？"),
    Ln(220, 1, "あなたが、@ニラさんを操っていたんですね！"),
    Ln(230, 2, "剣そのものが@本体ってわけ！？"),
    JumpP(240, 25, 11, 25, 241, "おっと、@危ないところだったね。"),
    {241, 108, "模倣の術者か……。@小賢しい。", 0, 108, 250, 130, 0, 30},
    Ln(250, 1, "ヨリンさん！"),
    LnP(260, 2, 11, 2, "どこから湧いて出たのよ。"),
    LnP(270, 25, 9, 25, "真似をしてたのさ。@影の真似をね。"),
    Ln(280, 108, "器がなくとも、@我は滅びぬ。"),
    Ln(290, 108, "貴様らの誰かを@新たな器としてやろう。"),
    LnP(300, 44, 11, 44, "そうはさせない！"),
    LnP(310, 42, 10, 42, "ようやく追いついたわ。"),
    Ln(320, 1, "ピラさん、サンナさん！"),
    Ln(330, 44, "時を止めて@ここまで来たの。"),
    Ln(340, 42, "死告げの鐘が@この剣の終わりを告げている。"),
    LnP(350, 2, 9, 2, "助っ人ってわけね。"),
    Ln(360, 108, "虫が増えたところで@何も変わらぬ。"),
    Ln(370, 25, "さあ、それはどうかな。"),
    Ln(380, 108, "まとめて喰らってくれる。"),
    LnP(390, 45, 11, 45, "待って！"),
    LnP(400, 46, 10, 46, "俺たちも戦う！"),
    LnP(410, 1, 9, 1, "ティエルさん、ウベルさん！"),
    Ln(420, 45, "ニラは@わたしたちの仲間なの。"),
    LnP(430, 2, 10, 2, "だったら@力を合わせましょう！"),
    Ln(440, 46, "双剣の反転で@あの剣を叩き折る。"),
    Ln(450, 45, "六華の舞で@道を開くわ。"),
    Ln(460, 108, "愚かな……。"),
    LnP(470, 44, 11, 44, "あなたたちは下がって。@ここはわたしたちが前に出る。"),
    Ln(480, 1, "でも……！"),
    Ln(490, 42, "ニラを守ってあげて。"),
    Ln(500, 2, "……分かったわ。@任せるわよ！"),
    Ln(510, 108, "来るがいい。"),
    AtP(530, 2, 120, 11, 2, 120, "……剣が、@砕けた……？"),
    LnP(540, 44, 10, 44, "いいえ、@まだ気配が残ってる。"),
    LnP(550, 108, 0, 108, "ククク……@今日のところは退いてやろう。"),
    LnP(560, 1, 9, 1, "待ちなさい！"),
    Ln(570, 108, "我はまた目覚める。"),
    Ln(580, 108, "そのときこそ、@大樹は我のものだ。"),
    {590, 2, "……消えたわ。", 0, 0, 0, 100, 0, 1},
    Ln(600, 1, "ニラさんを@安全な場所へ運びましょう。"),
    {610, 33, "おい、目を覚ましたぞ！", 11, 33, 0, 360, 0, 300},
    LnP(620, 1, 0, 40, "ニラさん！"),
    Ln(630, 40, "……ここは……。"),
    Ln(640, 33, "無理に起きるなよ。"),
    LnP(650, 2, 1, 2, "気分はどう？"),
    Ln(660, 40, "……ひどい夢を@見ていた気がする。"),
    LnP(670, 1, 10, 1, "よかった……！"),
    Ln(680, 40, "わたし、@剣を手にしてから……。"),
    Ln(690, 40, "みんなを……@傷つけてしまった。"),
    Ln(700, 2, "あなたのせいじゃないわ。@剣が悪いのよ。"),
    Ln(710, 33, "俺も剣に@操られかけたことがある。"),
    Ln(720, 40, "ガヴォも……？"),
    Ln(730, 33, "だから分かる。@あれは本人の意思じゃねえ。"),
    Ln(740, 1, "ニラさん、@もう大丈夫ですよ。"),
    Ln(750, 40, "……ありがとう。"),
    Ln(760, 2, "それより、@あの剣はどこへ？"),
    Ln(770, 1, "上の方へ@飛んでいきました。"),
    LnP(780, 44, 11, 44, "剣の気配は@火の海の方へ消えたわ。"),
    LnP(790, 45, 0, 45, "ニラ、@無事でよかった。"),
    Ln(800, 40, "ティエル……@ごめんなさい。"),
    Ln(810, 45, "謝らないで。@あなたを止められなかったのは、わたし。"),
    Ln(820, 44, "わたしたちは@剣の行方を追うわ。"),
    Ln(830, 1, "皆さんも@行ってしまうんですか？"),
    Ln(840, 45, "上の階層で@また会えるわ。"),
    Jump(850, 1, 851, "お気をつけて……。"),
    Jump(851, 45, 860, "ええ。@ニラのこと、お願いね。"),
    Ln(860, 44, "時が巡れば、@また会える。"),
    LnP(870, 42, 10, 42, "鐘の音が聞こえたら、@それはわたしよ。"),
    {880, 45, "……さようなら。", 11, 0, 0, 110, 0, 1},
    LnP(890, 46, 1, 46, "ニラ、@今度は俺たちが待ってる。"),
    Ln(900, 46, "必ず@追いついてこいよ。"),
    {910, 1, "……行ってしまいましたね。", 10, 1, 0, 110, 0, 110},
    LnP(920, 2, 11, 2, "それで、@ニラはどうするの？"),
    LnP(930, 40, 0, 40, "……わたしも行く。"),
    Ln(940, 1, "ニラさん？"),
    Ln(950, 40, "あの剣を@このままにはしておけない。"),
    LnP(960, 33, 1, 33, "体は平気なのか？"),
    Ln(970, 40, "要塞の乙女は@そんなに弱くない。"),
    Ln(980, 2, "頼もしいわね。"),
    Ln(990, 40, "わたしの盾で、@今度はみんなを守る。"),
    Ln(1000, 33, "……いい顔になったな。"),
    Ln(1010, 1, "わたしはアリアです。@ニラさん、一緒に行きましょう！"),
    Ln(1020, 40, "うん。@よろしく、アリア。"),
    Ln(1030, 2, "よろしくね。"),
};
// Before the fist fighter (roster 33) has joined (floor 8, where the sword
// held him too) roster 3 watches over the maiden and says his lines.
constexpr ScriptLine k1212InGavosPlace[] = {
    {610, 3, "おい、目を覚ましたぞ！", 11, 3, 0, 360, 0, 300},
    Ln(640, 3, "無理に起きるなよ。"),
    Ln(710, 3, "あんたは@剣に操られてたんだ。"),
    Ln(720, 40, "……操られて……？"),
    Ln(730, 3, "ああ。@あれは本人の意思じゃねえ。"),
    LnP(960, 3, 1, 3, "体は平気なのか？"),
    Ln(1000, 3, "……いい顔になったな。"),
};
constexpr auto k1212BeforeGavo = WithLinesOf(k1212, k1212InGavosPlace);
// Before the party has heard the maiden's name (floor 9, where the fist
// fighter or the tavern leader names her, or floor 11, where the shrine
// maiden calls her) she is "that woman" until the shrine maiden names her.
constexpr ScriptLine k1212Unnamed[] = {
    LnP(40, 1, 10, 1, "あなたは……！@目を覚ましてください！"),
    Ln(60, 106, "目を覚ませ、だと？@わたしは目覚めている。"),
    LnP(150, 1, 10, 1, "あの人が倒れました！"),
    Ln(170, 1, "しっかりしてください！"),
    Ln(220, 1, "あなたが、@あの人を操っていたんですね！"),
};
// Before the party has met the mimic (floor 4, 421) he names himself.
constexpr ScriptLine k1212YorinUnmet[] = {
    Ln(250, 1, "だ、誰ですか！？"),
    LnP(270, 25, 9, 25, "僕はヨリン。真似っこが得意でね。@影の真似をしてたのさ。"),
};
// Before the party has met the bell and the time-weaver (floor 3, 319, or
// floor 7, 715) the time-weaver names them both.
constexpr ScriptLine k1212BellUnmet[] = {
    Ln(320, 1, "あなたたちは……？"),
    Ln(330, 44, "わたしはサンナ、こっちはピラ。@時を止めて、ここまで来たの。"),
};
// The shrine maiden (met on floor 9 in 912 or 913, or on floor 11 in 1114)
// and the twin blades (floor 9 in 913 or 915, or 1114): the one not met yet
// is named by the shrine maiden.
constexpr ScriptLine k1212TwinUnmet[] = {
    LnP(410, 1, 9, 1, "ティエルさん！@そちらの方は……？"),
    Ln(420, 45, "彼はウベル。@ニラは、わたしたちの仲間なの。"),
};
constexpr ScriptLine k1212MaidenUnmet[] = {
    LnP(410, 1, 9, 1, "ウベルさん！@そちらの方は……？"),
    Ln(420, 45, "わたしはティエル。@ニラは、わたしたちの仲間なの。"),
};
constexpr ScriptLine k1212BothUnmet[] = {
    LnP(410, 1, 9, 1, "あなたたちは……？"),
    Ln(420, 45, "わたしはティエル、こっちはウベル。@ニラは、わたしたちの仲間なの。"),
};
// Each table fits the scene on its own (the build stops where one does not).
constexpr auto kYorinUnmetFits = WithLinesOf(k1212, k1212YorinUnmet);
constexpr auto kBellUnmetFits = WithLinesOf(k1212, k1212BellUnmet);
constexpr auto kTwinUnmetFits = WithLinesOf(k1212, k1212TwinUnmet);
constexpr auto kMaidenUnmetFits = WithLinesOf(k1212, k1212MaidenUnmet);
constexpr auto kBothUnmetFits = WithLinesOf(k1212, k1212BothUnmet);

// Once the maiden has joined (a game begun with every companion) the sword
// has taken her from the party's side: they welcome her back.
constexpr ScriptLine k1212NiraThere[] = {
    LnP(920, 2, 11, 2, "ニラ、@もう動けそう？"),
    LnP(930, 40, 0, 40, "……うん、行ける。"),
    Ln(940, 1, "無理はしないでくださいね。"),
    Ln(1010, 1, "ニラさん、@お帰りなさい！"),
    Ln(1020, 40, "うん。@ただいま、アリア。"),
    Ln(1030, 2, "お帰り、ニラ。"),
};
// The bell and the time-weaver with the party already: they step forward
// instead of catching up, and go ahead to scout instead of parting.
constexpr ScriptLine k1212PirraThere[] = {
    LnP(310, 42, 10, 42, "わたしの鐘も@黙ってはいないわ。"),
    LnP(870, 42, 10, 42, "鐘の音を頼りに@追ってきて。"),
};
constexpr ScriptLine k1212SannaThere[] = {
    Ln(330, 44, "この剣の時は、@わたしが止めてみせる。"),
    LnP(470, 44, 11, 44, "みんなは下がって。@ここはわたしたちが前に出る。"),
    Ln(820, 44, "わたしたちは先に@剣の行方を探ってくる。"),
    Ln(860, 44, "道の先で@待っているわ。"),
};
constexpr ScriptLine k1212BellThere[] = {
    LnP(350, 2, 9, 2, "頼りにしてるわよ、@二人とも。"),
};
// The shrine maiden and the twin blades with the party already.
constexpr ScriptLine k1212TielThere[] = {
    Ln(840, 45, "すぐに@また合流するわ。"),
    {880, 45, "……また後で。", 11, 0, 0, 110, 0, 1},
};
constexpr ScriptLine k1212TwinsThere[] = {
    LnP(430, 2, 10, 2, "ええ、@みんなで取り戻すわよ！"),
};
constexpr ScriptLine k1212AllFourThere[] = {
    Ln(830, 1, "皆さんが@先に行くんですか？"),
};
constexpr auto kNiraThereFits = WithLinesOf(k1212, k1212NiraThere);
constexpr auto kPirraThereFits = WithLinesOf(k1212, k1212PirraThere);
constexpr auto kSannaThereFits = WithLinesOf(k1212, k1212SannaThere);
constexpr auto kBellThereFits = WithLinesOf(k1212, k1212BellThere);
constexpr auto kTielThereFits = WithLinesOf(k1212, k1212TielThere);
constexpr auto kTwinsThereFits = WithLinesOf(k1212, k1212TwinsThere);
constexpr auto kAllFourThereFits = WithLinesOf(k1212, k1212AllFourThere);

// What the party knows as 1212 starts.
struct Known1212 {
    bool named;   // the maiden's name
    bool gavo;    // the fist fighter has joined
    bool yorin;   // the mimic was met
    bool bell;    // the bell and the time-weaver were met
    bool maiden;  // the shrine maiden was met
    bool twin;    // the twin blades were met
    bool nira, pirra, sanna, tiel, ubel;  // each of them has joined
};

// The scene's lines for what the party knows: the stand-ins of the members
// away, then the words of the meetings not had yet.
std::array<ScriptLine, std::size(k1212)> Lines1212(const Known1212& k) {
    std::array<ScriptLine, std::size(k1212)> lines = k.gavo ? std::to_array(k1212) : k1212BeforeGavo;
    if (!k.named) lines = WithLinesOf(lines, k1212Unnamed);
    if (!k.yorin) lines = WithLinesOf(lines, k1212YorinUnmet);
    if (!k.bell) lines = WithLinesOf(lines, k1212BellUnmet);
    if (!k.maiden && !k.twin) lines = WithLinesOf(lines, k1212BothUnmet);
    if (k.maiden && !k.twin) lines = WithLinesOf(lines, k1212TwinUnmet);
    if (!k.maiden && k.twin) lines = WithLinesOf(lines, k1212MaidenUnmet);
    if (k.nira) lines = WithLinesOf(lines, k1212NiraThere);
    if (k.pirra) lines = WithLinesOf(lines, k1212PirraThere);
    if (k.sanna) lines = WithLinesOf(lines, k1212SannaThere);
    if (k.pirra && k.sanna) lines = WithLinesOf(lines, k1212BellThere);
    if (k.tiel) lines = WithLinesOf(lines, k1212TielThere);
    if (k.tiel && k.ubel) lines = WithLinesOf(lines, k1212TwinsThere);
    if (k.pirra && k.sanna && k.tiel && k.ubel) lines = WithLinesOf(lines, k1212AllFourThere);
    return lines;
}

const ScriptLine k1213[] = {
    First(10, 1, 10, 1, "床に@戦いの跡がたくさんあります。"),
    LnP(20, 38, 10, 38, "柱を建てた跡も@あるわね。"),
    LnP(30, 32, 1, 32, "誰かが@ずっとここで戦ってたのかな。"),
    LnP(40, 2, 0, 2, "奥に@誰かいるみたいね。"),
    Ln(50, 1, "行ってみましょう。"),
    First(200, 1, 11, 1, "床に@戦いの跡がたくさんあります。"),
    LnP(210, 39, 10, 39, "……大樹の声が@ここで乱れている。"),
    LnP(220, 32, 1, 32, "誰かが@ずっとここで戦ってたのかな。"),
    LnP(230, 2, 0, 2, "奥に@誰かいるみたいね。"),
    Ln(240, 1, "行ってみましょう。"),
};

// 1214, the branch in which roster character 39 is met (38 has joined).
constexpr ScriptLine k1214[] = {
    Ln(10, 0, "……誰だ。"),
    LnP(20, 1, 10, 1, "あっ、モスクさん！"),
    LnP(30, 39, 0, 39, "……お前たちか。"),
    LnP(40, 2, 11, 2, "一人で戦ってたの？"),
    Ln(50, 39, "魔物が@大樹の声を乱していた。"),
    Ln(60, 39, "後衛の賢者が@前に出るとはな。"),
    Ln(70, 1, "怪我をしていますよ！"),
    Ln(80, 39, "かすり傷だ。"),
    Ln(90, 2, "リラも@心配してたわよ。"),
    Ln(100, 39, "……あいつが？"),
    Jump(110, 1, 120, "一緒に来てくれませんか？"),
    Ln(120, 39, "……いいだろう。"),
    Ln(130, 1, "本当ですか！"),
    Jump(140, 2, 400, "素直じゃないわね。"),
    Ln(200, 39, "……声が、@少し静かになった。"),
    Ln(210, 1, "剣の気配が@消えたからでしょうか。"),
    Ln(220, 2, "ニラを@取り戻したからかもね。"),
    LnP(230, 40, 9, 40, "わたしのせいで@大樹も苦しんでいたのね。"),
    Ln(240, 39, "お前が@あの剣の持ち主だったか。"),
    Ln(250, 40, "……ええ。"),
    Ln(260, 39, "責めるつもりはない。@大樹もそう言っている。"),
    Ln(270, 40, "大樹が……？"),
    Ln(280, 1, "モスクさんは@大樹の声が聞けるんです。"),
    Ln(290, 39, "剣を砕けと@大樹が囁いている。"),
    Ln(300, 40, "わたしも、@そのつもり。"),
    Ln(310, 39, "ならば、@私も力を貸そう。"),
    Ln(320, 2, "仲間になってくれるのね。"),
    Ln(330, 1, "よろしくお願いします！"),
    Jump(340, 39, 400, "後ろは任せろ。"),
};
// Once the sage has joined (a game begun with every companion) he has gone
// ahead to fight alone: the party takes him back, and he knows the maiden as
// one of them.
constexpr ScriptLine k1214OfMoskThere[] = {
    Jump(110, 1, 120, "モスクさん、@一緒に戻りましょう！"),
    Ln(130, 1, "よかったです！"),
    Ln(240, 39, "あの剣に@ずいぶん苦しめられたな。"),
    Ln(280, 1, "大樹も@ニラさんを案じていたんですね。"),
    Ln(320, 2, "頼りにしてるわよ。"),
    Ln(330, 1, "これからもお願いします！"),
};
constexpr auto k1214MoskThere = WithLinesOf(k1214, k1214OfMoskThere);

// 1214, the branch in which roster character 38 is met (38 has not joined).
const ScriptLine k1714[] = {
    Ln(510, 0, "……誰！？"),
    LnP(520, 1, 10, 1, "あっ、リラさん！"),
    LnP(530, 38, 0, 38, "なんだ、あなたたちか。"),
    LnP(540, 2, 11, 2, "一人で戦ってたの？"),
    Ln(550, 38, "柱を建てる場所に@魔物が群れてたのよ。"),
    Ln(560, 38, "全部追い払ってやったわ！"),
    Ln(570, 1, "怪我をしていますよ！"),
    Ln(580, 38, "平気よ、@これくらい。"),
    Ln(590, 2, "モスクも@心配してたわよ。"),
    Ln(600, 38, "……あいつが？"),
    Jump(610, 1, 620, "一緒に来てくれませんか？"),
    Ln(620, 38, "……しょうがないわね。"),
    Ln(630, 1, "本当ですか！"),
    Jump(640, 2, 900, "素直じゃないわね。"),
    Ln(700, 38, "……あら、@空気が軽くなったわ。"),
    Ln(710, 1, "剣の気配が@消えたからでしょうか。"),
    Ln(720, 2, "ニラを@取り戻したからかもね。"),
    LnP(730, 40, 9, 40, "わたしのせいで@大樹も苦しんでいたのね。"),
    Ln(740, 38, "あなたが@あの剣の持ち主だったの？"),
    Ln(750, 40, "……ええ。"),
    Ln(760, 38, "気にしないの！@悪いのは剣よ。"),
    Ln(770, 40, "……ありがとう。"),
    Ln(780, 1, "リラさんは@大樹を支える柱を建てているんです。"),
    Ln(790, 38, "剣なんかに@大樹を倒させないわ。"),
    Ln(800, 40, "わたしも、@剣を砕くつもり。"),
    Ln(810, 38, "なら、@わたしも一緒に行くわ！"),
    Ln(820, 2, "仲間になってくれるのね。"),
    Ln(830, 1, "よろしくお願いします！"),
    Jump(840, 38, 900, "柱の力、@見せてあげるわ！"),
};

const ScriptLine k1216[] = {
    First(10, 1, 10, 1, "あの大きな魔物……@道を塞いでいます。"),
    LnP(20, 2, 11, 2, "この先に@仕掛けがあるみたいね。"),
    Ln(30, 1, "倒さないと@進めませんね。"),
    Ln(40, 2, "見るからに@硬そうな殻ね。"),
    Ln(50, 1, "魔法で攻めましょう。"),
    Ln(60, 2, "わたしの出番ね。"),
    Ln(70, 1, "気づかれました！"),
    Ln(80, 2, "来るわよ！"),
    Ln(90, 1, "行きます！"),
    AtP(110, 1, 120, 10, 1, 120, "倒しました！"),
    LnP(120, 2, 11, 2, "奥の仕掛けが@動く音がしたわ。"),
    Ln(130, 1, "道が開けたんでしょうか。"),
    Ln(140, 2, "確かめてみましょう。"),
};

const ScriptLine k1217[] = {
    First(10, 1, 10, 1, "こっちにも@大きな魔物がいます。"),
    LnP(20, 2, 11, 2, "さっきのと@対になってるのかしら。"),
    Ln(30, 1, "鋭い爪です……。"),
    Ln(40, 2, "素早そうね。@油断しないで。"),
    Ln(50, 1, "はい！"),
    AtP(70, 2, 120, 11, 2, 120, "片付いたわね。"),
    LnP(80, 1, 10, 1, "仕掛けの音が@聞こえました。"),
    Ln(90, 2, "これで両方ね。"),
    Ln(100, 1, "先へ進めそうです。"),
    Ln(110, 2, "行きましょう。"),
};

// The orange glow of 1210's steps 60 and 90.
void OrangeGlow(int f) { DrawGlow(f < 10 ? 10 * f : 405 - 15 * f, 255, 100, 0); }

struct Guest {
    int roster;
    int slot;
    int level;
};
constexpr Guest kGuests[] = {{44, 0, 60}, {42, 1, 56}, {45, 2, 58}, {46, 3, 57}};

void SetGrowth(CCharacter& c, int level, int points) {
    c.level = level;
    for (int& p : c.levelBonus) p = points;
    c.RecomputeStats(1);
}

// Seated between the party's units and the sword: every guest who has not
// joined takes its battle slot.
void SeatGuests(CEvent& e) {
    CParty* party = e.eventList != nullptr ? e.eventList->party : nullptr;
    CBattle* battle = e.system != nullptr ? e.system->battle : nullptr;
    if (party == nullptr || battle == nullptr) return;
    for (const Guest& g : kGuests) {
        CCharacter* c = party->characters[g.roster];
        if (party->joined[g.roster] != 0 || c == nullptr) continue;
        if (battle->units[g.slot] != nullptr) {
            DeleteUnit(battle->units[g.slot]);
            battle->units[g.slot] = nullptr;
        }
        SetGrowth(*c, g.level, 100);
        battle->units[g.slot] = new CFriend(c, battle, g.slot);
    }
}

// After the guest battle, won or lost, every lent guest is level 1 again.
void ReleaseGuests(CEvent& e) {
    CParty* party = e.eventList != nullptr ? e.eventList->party : nullptr;
    if (party == nullptr) return;
    for (const Guest& g : kGuests) {
        CCharacter* c = party->characters[g.roster];
        if (party->joined[g.roster] == 0 && c != nullptr) SetGrowth(*c, 1, 0);
    }
}

}  // namespace
}  // namespace floor12

using namespace floor12;

template <>
EventResult CTreeEvent<1210>::Run() {
    Frame(*this, {}, {450});
    const int s = step;
    const int f = stepFrame;
    if (s == 80 && f == 70) ClearScene(*this);
    const bool juna = Joined(*this, 36);
    const ScriptLine* lines = Joined(*this, 41) ? (juna ? k1210OlanThere.data() : k1210OlanThereBeforeJuna.data())
                              : juna            ? k1210
                                                : k1210BeforeJuna.data();
    const int closed = PlayScene(*this, lines, std::size(k1210), 10, {450});
    if (s == 60 || s == 90) OrangeGlow(f);
    if (s == 80) DrawBlackBox(SceneCutAlpha(f, 4, 80, 640));
    if (s == 320 && f == 1) SetPortrait(0, 0);
    if (closed != 0) {
        FinishOwnFlag(*this);
        SetEventFlag(*this, 1211, 1);
    }
    return DoneWhen(closed);
}

template <>
EventResult CTreeEvent<1211>::Run() {
    Frame(*this, {nullptr, kJoin1, kJoin2}, {80, 450});
    switch (step) {
        case 270: BossBattleStep(*this, 220, 9122, 280); return EventResult::EVENT_CONTINUE;
        case 280: ReturnFromBattle(*this, 9122); break;
        default:
            if (RecruitBanner(*this, 430, 41)) return EventResult::EVENT_CONTINUE;
            break;
    }
    bool battleBranch = FoeVictories(*this) >= 30;
    for (int roster : {36, 37, 27, 29}) battleBranch = battleBranch && BattlesFought(*this, roster) >= 300;
    const bool zeva = Joined(*this, 24), kelto = Joined(*this, 37);
    auto lines = zeva && kelto ? std::to_array(k1211)
                 : kelto       ? k1211BeforeZeva
                 : zeva        ? k1211BeforeKelto
                               : k1211BeforeBoth;
    if (Joined(*this, 41)) lines = WithLinesOf(lines, k1211OfOlanThere);
    const int closed = PlayScene(*this, lines.data(), lines.size(), battleBranch ? 200 : 10, {80, 450});
    if (closed == 450) {
        FinishOwnFlag(*this);
        RecruitCharacter(*this, 41);
    }
    return DoneWhen(closed);
}

template <>
EventResult CTreeEvent<1212>::Run() {
    if (IsFirstFrame(*this)) {
        LoadDungeonScript(*this, {nullptr, kJoin1, kJoin2});
        LoadRosterPicture(*this, 6, 40, "3_L.png");
        LoadRosterPicture(*this, 7, 40, "3_S.png");
        LoadScriptPicture(*this, 8, kSwordLarge);
        LoadScriptPicture(*this, 9, kSwordSmall);
    }
    DrawDungeonFrame(*this, FadingStep(*this, {1060}));
    const int s = step;
    const int f = stepFrame;
    switch (s) {
        case 120: BossBattleStep(*this, 221, 9123, 130); return EventResult::EVENT_CONTINUE;
        case 130: ReturnFromBattle(*this, 9123); break;
        case 520: {
            const ScriptedEnemy sword{13, 9124, 1};
            BattleStep(*this, 240, &sword, 1, BATTLE_KIND_LOSS_CONTINUES, 530, BattleOrder::MUSIC_FIRST, SeatGuests);
            return EventResult::EVENT_CONTINUE;
        }
        case 530:
            ReturnFromBattle(*this, 9124);
            if (f == 1) ReleaseGuests(*this);
            break;
        case 610:
            if (f == 120) ClearScene(*this);
            break;
        case 880:
            if (f == 20) SetPortrait(10, 0);
            break;
        case 910:
            if (f == 1) SetPortrait(0, 0);
            if (f == 20) SetPortrait(1, 0);
            break;
        default:
            if (RecruitBanner(*this, 1040, 40)) return EventResult::EVENT_CONTINUE;
            break;
    }
    const auto done = [this](int event) { return FlagOf(*this, event) == 2; };
    // 913 and 1114 name the maiden, and show the shrine maiden and the twin
    // blades together.
    const bool bothTwins = done(913) || done(1114);
    const Known1212 known{
        done(913) || done(1114) || Joined(*this, 40),
        Joined(*this, 33),
        done(421) || Joined(*this, 25),
        done(319) || done(715) || Joined(*this, 42) || Joined(*this, 44),
        bothTwins || done(912) || Joined(*this, 45),
        bothTwins || done(915) || Joined(*this, 46),
        Joined(*this, 40),
        Joined(*this, 42),
        Joined(*this, 44),
        Joined(*this, 45),
        Joined(*this, 46),
    };
    const auto lines = Lines1212(known);
    const int closed = PlayScene(*this, lines.data(), lines.size(), 10, {1060});
    if (s == 610) DrawBlackBox(SceneCutAlpha(f, 3, 120, 720));
    if (closed != 0) {
        FinishOwnFlag(*this);
        RecruitCharacter(*this, 40);
    }
    return DoneWhen(closed);
}

template <>
EventResult CTreeEvent<1213>::Run() {
    Frame(*this, {}, {60, 250});
    const int closed = PlayScene(*this, k1213, Joined(*this, 38) ? 10 : 200, {60, 250});
    if (closed != 0) {
        FinishOwnFlag(*this);
        SetEventFlag(*this, 1214, 1);
    }
    return DoneWhen(closed);
}

template <>
EventResult CTreeEvent<1214>::Run() {
    Frame(*this, {nullptr, kJoin1, kJoin2}, {420, 920});
    if (RecruitBanner(*this, 400, 39) || RecruitBanner(*this, 900, 38)) return EventResult::EVENT_CONTINUE;
    // The last line of the first part goes on by flag 1212.
    const bool swordDone = FlagOf(*this, 1212) == 2;
    const int before = step;
    const bool first = Joined(*this, 38);
    const ScriptLine* mosk = Joined(*this, 39) ? k1214MoskThere.data() : k1214;
    const int closed = first ? PlayScene(*this, mosk, std::size(k1214), 10, {420, 920})
                             : PlayScene(*this, k1714, 510, {420, 920});
    if (before == 110 && step == 120 && swordDone) GoToStep(*this, 200);
    if (before == 610 && step == 620 && swordDone) GoToStep(*this, 700);
    if (closed != 0) {
        FinishOwnFlag(*this);
        RecruitCharacter(*this, closed == 420 ? 39 : 38);
    }
    return DoneWhen(closed);
}

template <>
EventResult CTreeEvent<1216>::Run() {
    Frame(*this, {}, {150});
    switch (step) {
        case 100: BossBattleStep(*this, 210, 9120, 110); return EventResult::EVENT_CONTINUE;
        case 110: ReturnFromBattle(*this, 9120); break;
        default: break;
    }
    const int closed = PlayScene(*this, k1216, 10, {150});
    if (closed != 0) FinishOwnFlag(*this);
    return DoneWhen(closed);
}

template <>
EventResult CTreeEvent<1217>::Run() {
    Frame(*this, {}, {120});
    switch (step) {
        case 60: BossBattleStep(*this, 210, 9121, 70); return EventResult::EVENT_CONTINUE;
        case 70: ReturnFromBattle(*this, 9121); break;
        default: break;
    }
    const int closed = PlayScene(*this, k1217, 10, {120});
    if (closed != 0) FinishOwnFlag(*this);
    return DoneWhen(closed);
}

}  // namespace story10_19
