// Floor 3 side scenes: the second scrap iron (310), the fortune teller
// (313), the swordswoman and her drink (314, 321), the poisoned apothecary
// and her cure (315, 316), the flower (318) and the thicket (326).
#include "app/system.h"
#include "events/event_list.h"
#include "events/story02_04/story02_04.h"
#include "party/party.h"
#include "platform/platform.h"
#include "tables/character.h"
#include "tables/equip_list.h"

namespace story02_04 {
namespace {

// Steps 130 and 140 have no rows, as Run shows the item notice there. Rows 10 to 120 play before
// it and rows 150 to 220 after it.
constexpr ScriptLine k310Lines[] = {
    {10, 2, "あら？　この鉄の塊……。"},
    {20, 4, "第二階層で拾ったものと@似ていますね。"},
    {30, 2, "刻印の模様がつながるわ。@間違いなく同じものの一部よ。"},
    {40, 4, "本当に三つに割れていたのですね。"},
    {50, 4, "いったい何の部品なのでしょう。"},
    {60, 1, "残りの一つも、@どこかに落ちているんでしょうか。"},
    {70, 4, "上の階層を探せば、@見つかるかもしれません。"},
    {80, 4, "三つそろえば、@何か分かるかもしれませんね。"},
    {90, 2, "わくわくしてきたわ。"},
    {100, 3, "おいおい、研究熱心なのは@いいが、足元に気をつけろよ。"},
    {110, 4, "大切に持って帰りましょう。"},
    {120, 1, "はい！"},
    {150, 3, "……しかし、こいつの刻印、@どこかで見た気がするな。", 11, 3, 0, 140, 148},
    {160, 3, "昔、酒場に来た技師が@似たような物を持ってた。"},
    {170, 3, "からくり仕掛けの心臓だとか@何とか言ってたな。"},
    {180, 1, "からくりの心臓……ですか？"},
    {190, 3, "酔っ払いの話だ。@当てにはならねえよ。"},
    {200, 1, "でも、なんだか気になりますね。"},
    {210, 3, "三つそろったら、町の技師に@見せてみるのもいいかもな。"},
    {220, 1, "そうしましょう！"},
};
// The portraits up to step 100 serve the talk before the notice. Run empties the places at 150, so
// row 150 of the lines brings roster 3 itself and step 180 adds roster 1 again.
const PortraitChange k310Portraits[] = {{10, 11, 2}, {20, 10, 4}, {60, 0, 1}, {100, 1, 3}, {180, 10, 1}};
// The lines above follow the piece of floor 2; the pieces can be found in
// any order (214, 310, 416).
constexpr ScriptLine k310First[] = {
    {10, 2, "あら？　何かしら、この鉄の塊……。"},
    {20, 4, "見たことのない刻印が@入っていますね。"},
    {30, 2, "割れ口がきれいすぎるわ。@もとは三つで一つだったのかも。"},
    {40, 4, "刻印の模様も、@途中で切れていますね。"},
    {60, 1, "残りのかけらも、@どこかに落ちているんでしょうか。"},
    {70, 4, "迷宮を探せば、@見つかるかもしれません。"},
};
constexpr ScriptLine k310SecondAfter416[] = {
    {20, 4, "第四階層で拾ったものと@似ていますね。"},
    {70, 4, "下の階層を探せば、@見つかるかもしれません。"},
};
constexpr ScriptLine k310Third[] = {
    {20, 4, "今まで拾った二つのかけらと@似ていますね。"},
    {40, 4, "これで、三つそろいましたね。"},
    {60, 1, "これで、かけらは全部でしょうか。"},
    {70, 4, "刻印がつながったなら、@きっとこれで全部です。"},
    {80, 4, "三つそろって、@何が分かるのでしょうね。"},
    {210, 3, "三つそろったことだし、町の技師に@見せてみるのもいいかもな。"},
};
constexpr auto k310LinesFirst = WithLinesOf(k310Lines, k310First);
constexpr auto k310LinesAfter416 = WithLinesOf(k310Lines, k310SecondAfter416);
// Each of the three variants is laid over the base script directly, not over another variant. Row
// 20 differs in all three because it names the floor or the pieces found before.
constexpr auto k310LinesThird = WithLinesOf(k310Lines, k310Third);

// Rows 151 to 157 sit between 150 and 160, so each names its successor. Left to the spacing of
// ten, 151 would lead to 161, which has no row. A row inserted here needs its neighbour's jump
// changed as well.
constexpr ScriptLine k313Lines[] = {
    {10, 0, "……そこの旅の方々。@少し、よろしいかしら。", -1, 0, 11},
    {11, 1, "えっ、誰ですか？", 11, 1, 20},
    {20, 2, "霧の中から声がしたわね。"},
    {30, 3, "気配がしなかったぞ……。"},
    {40, 4, "お姿を見せていただけますか？"},
    {50, 31, "ごめんなさい、驚かせたわね。@わたしはエロア。占い師よ。"},
    {60, 2, "占い師が、こんな所で何を？"},
    {70, 31, "あなたたちの未来が@気になって、待っていたの。"},
    {80, 1, "わたしたちの未来……ですか？"},
    {90, 31, "ええ。水晶にあなたたちが@映っていたの。"},
    {100, 2, "占いなんて、信じられないわね。"},
    {110, 31, "信じなくても構わないわ。@でも、聞いておいて損はない。"},
    {120, 31, "第四階層で、あなたたちは@盾を持った男と出会う。"},
    {130, 1, "盾を持った男の人……。"},
    {140, 31, "その男は、決して退かない。@何度倒れても、立ち上がる。"},
    {150, 2, "戦うことになるってこと？", -1, 0, 151},
    {151, 4, "穏やかではありませんね。", 10, 4, 152},
    {152, 31, "戦いは避けられないわ。@彼は誰かを守っているから。", -1, 0, 153},
    {153, 4, "誰かを守るために、ですか。", -1, 0, 154},
    {154, 31, "ええ。でも、悪い人ではないの。", -1, 0, 155},
    {155, 4, "それを聞いて安心しました。", -1, 0, 156},
    {156, 2, "でも、なんでそれをわたしたちに？", -1, 0, 157},
    {157, 4, "何か理由がおありなのですね。", -1, 0, 160},
    {160, 1, "エロアさんは、@その人を知っているんですか？"},
    {170, 31, "……少しだけ。"},
    {180, 1, "それなら、わたしたちが@力になれるかもしれません。"},
    {190, 2, "また面倒ごとに首を突っ込むのね。"},
    {200, 31, "ふふ。水晶の言った通りの人たち。"},
    {210, 2, "……もう、好きにしなさい。"},
    {220, 31, "第四階層で待っているわ。@彼のこと、お願いね。"},
};
// Roster 1 is set in place 10 twice, at 80 and again at 160, because row 151 of the lines puts
// roster 4 there in between.
const PortraitChange k313Portraits[] = {{20, 10, 2}, {30, 11, 3}, {40, 10, 4}, {50, 0, 31},
                                        {60, 11, 2}, {80, 10, 1}, {160, 10, 1}};
// Once the fortune teller (roster 31) has joined, the voice in the mist is
// hers: the party knows it, and she gives no name anew.
constexpr ScriptLine k313WithEloa[] = {
    {11, 1, "えっ、この声……@エロアさん？", 11, 1, 20},
    {50, 31, "ごめんなさい、驚かせたわね。@水晶に呼ばれて、先に来ていたの。"},
    {60, 2, "あなたが、こんな所で何を？"},
};
// Row 11 of the overlay repeats place, portrait and next step, because the whole row is exchanged.
// Without the 20 in it the step after 11 would be 21.
constexpr auto k313LinesWithEloa = WithLinesOf(k313Lines, k313WithEloa);

constexpr ScriptLine k314Lines[] = {
    {10, 34, "……ん？　なんだい、あんたたち。"},
    {20, 1, "こんにちは。@ここで何をしているんですか？"},
    {30, 2, "ずいぶん立派な刀を持ってるわね。"},
    {40, 34, "あたしはヘッサ。鬼討ちの剣客さ。@ちょいと一休みしてたところだ。"},
    {50, 2, "鬼討ち？　この大樹に鬼がいるの？"},
    {60, 1, "鬼なんて、会ったことないです……。"},
    {70, 34, "そりゃいるさ。もっと上にね。@あたしはそいつを追ってる。"},
    {80, 1, "一人で追っているんですか？"},
    {90, 34, "一人の方が気楽でいい。"},
    {100, 34, "……ただ、一つだけ困ってることがある。"},
    {110, 1, "何でしょう？"},
    {120, 2, "どうせ、ろくでもないことでしょ。"},
    {130, 34, "酒が切れた。@樹海の銘酒ってのが飲みたくてね。"},
    {140, 2, "やっぱりろくでもなかったわ……。"},
    {150, 1, "見つけたら、持ってきますね。"},
};
// With a game that starts with every companion joined, the demon hunter
// is one of the party, resting ahead of the others.
constexpr ScriptLine k314InParty[] = {
    {10, 34, "……ん？　なんだい、あんたたちか。"},
    {20, 1, "ヘッサさん！@ここで何をしているんですか？"},
    {30, 2, "先に行ったと思ったら、一休み？"},
    {40, 34, "鬼討ちの剣客にも、@一休みは要るのさ。"},
    {50, 2, "鬼、ね。@この大樹に、本当にいるの？"},
    {80, 1, "また一人で追うつもりですか？"},
};
// The overlay keeps the speaker of each row it replaces, so both versions can share one portrait
// table.
constexpr auto k314LinesJoined = WithLinesOf(k314Lines, k314InParty);
const PortraitChange k314Portraits[] = {{10, 0, 34}, {20, 11, 1}, {30, 10, 2}};

// Two separate scenes in one table. Rows 10 to 50 are the visit without the drink and end at step
// 60; rows 200 to 300 hand it over and end at 310. Run chooses the entry, and no row leads from
// the first scene into the second.
const ScriptLine k321Lines[] = {
    {10, 34, "あー、酒……。@樹海の銘酒が飲みたい……。"},
    {20, 2, "まだ言ってるわ、この人。"},
    {30, 1, "まだ見つかっていなくて……。"},
    {40, 34, "頼むよ。@あれがないと刀が重くてねえ。"},
    {50, 1, "見つけたら、すぐ持ってきます！"},
    {200, 34, "……ん？　その匂い……！@まさか、樹海の銘酒かい！？"},
    {210, 1, "はい！　お店で見つけました。"},
    {220, 2, "一本だけよ。@大事に飲みなさいね。"},
    {230, 34, "ありがたい！　恩に着るよ。@……ぷはぁ、これだよこれ！"},
    {240, 2, "飲むの早っ！"},
    {250, 34, "力が湧いてきた。@これで鬼を追いかけられる。"},
    {260, 2, "……行っちゃったわね。", -1, 0, 0, 120, 128},
    {270, 1, "ヘッサさん、元気になってよかったです。"},
    {280, 2, "あれは元気っていうより、@ただの酔っ払いよ。"},
    {290, 1, "上の階層で、また会えるでしょうか。"},
    {300, 2, "鬼とやらを追ってるなら、@きっと会うことになるわね。"},
};
// The second scene can be entered directly at 200, so it sets its portraits anew and does not rely
// on those of steps 10 to 30. At 260 place 0 is emptied, as the swordswoman has left.
const PortraitChange k321Portraits[] = {{10, 0, 34}, {20, 11, 2}, {30, 10, 1}, {200, 0, 34},
                                        {210, 10, 1}, {220, 11, 2}, {260, 0, 0}};

// Steps 230 and 240 are missing because Run darkens and lightens the picture there while the
// writing is read. Row 220 leads into them and row 250 follows.
const ScriptLine k315Lines[] = {
    {10, 3, "おい、誰か倒れてるぞ！"},
    {20, 3, "……息はある。@だが、体がまるで動いてねえ。"},
    {30, 1, "大丈夫ですか！？"},
    {40, 15, "……っ、……ぁ……。"},
    {50, 2, "この人、デニが探してた@オリンじゃない？"},
    {60, 15, "……ぅ……。"},
    {70, 2, "間違いないわ。@薬師の道具を持ってる。"},
    {80, 4, "毒にやられていますね。@全身が痺れて、声も出せないようです。"},
    {90, 4, "わたしの術では、@この毒は消せません……。"},
    {100, 2, "解毒の薬草も効かないの？"},
    {110, 1, "オリンさん、しっかりしてください！"},
    {120, 15, "……ぁ、……ぅ、……ぁ。"},
    {130, 2, "何か伝えようとしてるわ。"},
    {140, 15, "……っ、……っ……。"},
    {150, 4, "指が……動いています。@何かを刻んでいるようです。"},
    {160, 4, "床に文字を書いています。@読んでみますね。"},
    {170, 2, "なんて書いてあるの？"},
    {180, 4, "「二つの毒、二つの虫」……。"},
    {190, 15, "……っ……。"},
    {200, 1, "二つの虫？"},
    {210, 4, "続きがあります……。@少し時間をください。"},
    {220, 2, "ゆっくりでいいわ。"},
    {250, 4, "……全部読めました。"},
    {260, 2, "聞かせて。"},
    {270, 1, "お願いします。"},
    {280, 4, "オリンさんは二匹の虫に@刺されたそうです。"},
    {290, 1, "二匹も……。"},
    {300, 4, "一匹は血を蝕む毒。@もう一匹は体を痺れさせる毒。"},
    {310, 2, "二つの毒が混ざってるから、@普通の薬じゃ効かないのね。"},
    {320, 1, "どうすれば治せるんでしょう？"},
    {330, 3, "毒には毒で対抗するしかねえ。@両方の毒腺を取ってくるんだ。"},
    {340, 1, "毒腺を取ってくれば、@解毒薬が作れるんですか？"},
    {350, 4, "オリンさんもそう書いています。@二つの毒腺を治療師に、と。"},
    {360, 2, "治療師……デニのことね！"},
    {370, 1, "デニさんなら作れますね！"},
    {380, 15, "……ぁ……。"},
    {390, 4, "虫の居場所も書いてあります。@この階層と、第四階層です。"},
    {400, 3, "二手に分かれてる虫か。@面倒だが、やるしかねえな。"},
    {410, 1, "オリンさん、待っていてください！"},
    {420, 2, "必ず助けてあげるから。"},
    {430, 1, "約束です！"},
    {440, 2, "ここは魔物も近寄らないみたいね。@しばらくは安全そうよ。"},
    {450, 1, "急ぎましょう！"},
    {460, 3, "焦るなよ。@毒虫相手に刺されたら元も子もねえ。"},
    {470, 4, "準備を整えてから参りましょう。"},
    {480, 1, "はい！"},
    {490, 15, "……ぅ……。"},
};
// Two rows at 250 put rosters 15 and 4 back, since Run empties the places during the dark pause
// before it.
const PortraitChange k315Portraits[] = {{10, 11, 3},  {30, 10, 1},  {40, 0, 15},  {50, 11, 2},  {80, 10, 4},
                                        {110, 10, 1}, {150, 10, 4}, {200, 11, 1}, {220, 11, 2}, {250, 0, 15},
                                        {250, 1, 4},  {260, 11, 2}, {270, 10, 1}, {330, 11, 3}, {360, 11, 2},
                                        {400, 11, 3}, {420, 11, 2}, {460, 11, 3}};

// Rows 10 to 80 are the visit without the cure, ending at 90. Rows 200 to 390 give it, with steps
// 240 and 250 left out for the notice; after 390 come the two banner steps and the closing at 420.
constexpr ScriptLine k316Lines[] = {
    {10, 15, "……ぅ……。"},
    {20, 2, "まだ痺れたままね。"},
    {30, 4, "解毒薬がなければ、@どうすることもできません。"},
    {40, 15, "……っ……。"},
    {50, 4, "二つの毒腺を@デニさんに届けましょう。"},
    {60, 1, "オリンさん、もう少しの辛抱です。"},
    {70, 4, "必ず戻ってまいります。"},
    {80, 1, "待っていてくださいね！"},
    {200, 15, "……ぁ……。"},
    {210, 2, "デニの解毒薬、持ってきたわよ！"},
    {220, 3, "ほら、ゆっくり飲ませてやれ。"},
    {230, 1, "オリンさん、これを飲んでください！"},
    {260, 15, "……っ、……はぁっ！"},
    {270, 1, "オリンさん！"},
    {280, 15, "体が……動く。@声も、出る……。"},
    {290, 2, "よかった……。@デニの薬、ちゃんと効いたわね。"},
    {300, 15, "ありがとう。@あんたたちが助けてくれたんだね。"},
    {310, 2, "デニが心配してたわよ。"},
    {320, 15, "デニが……。@あとでちゃんと謝らなきゃ。"},
    {330, 3, "無茶な研究は大概にしときな。"},
    {340, 15, "あはは……。@でも、いい毒が見つかったよ。"},
    {350, 15, "あの二つの毒、@薬にも武器にもなる。"},
    {360, 4, "懲りていらっしゃいませんね……。"},
    {370, 1, "オリンさんらしいですね。"},
    {380, 2, "あなた、わたしたちと来ない？@一人だとまた倒れそうだし。"},
    {390, 15, "いいの？　それじゃ、@毒霧の薬師、お供させてもらうよ。"},
};
// With a game that starts with every companion joined, the apothecary is
// one of the party, cured.
constexpr ScriptLine k316InParty[] = {
    {380, 2, "これからは、一人で無茶しないでよ。@またすぐ倒れそうだし。"},
    {390, 15, "分かってるって。@毒霧の薬師、またお供させてもらうよ。"},
};
constexpr auto k316LinesJoined = WithLinesOf(k316Lines, k316InParty);
// Step 200 is an entry of its own, so the portraits of rosters 15 and 2 are set again there and at
// 210.
const PortraitChange k316Portraits[] = {{10, 0, 15},  {20, 11, 2},  {30, 10, 4}, {60, 11, 1}, {200, 0, 15},
                                        {210, 11, 2}, {220, 1, 3}, {230, 10, 1}, {360, 1, 4}};

// Rows 10 to 70 end at the closing step 80, and rows 200 to 400 end at 410. Steps 310 and 320,
// between rows 300 and 330, are the white flash drawn by Run.
constexpr ScriptLine k318Lines[] = {
    {10, 2, "見て、綺麗な花が咲いてるわ。"},
    {20, 1, "樹の中に花が咲くなんて！"},
    {30, 2, "でも、少し元気がないわね。"},
    {40, 1, "しおれかけていますね……。"},
    {50, 2, "癒しの力を持つ人なら、@元気にできるかもしれないわ。"},
    {60, 1, "ジェッサさんなら、できるでしょうか。"},
    {70, 2, "あの子がもっと戦い慣れたら、@頼んでみましょう。"},
    {200, 2, "あの花、まだ咲いてるわね。"},
    {210, 10, "わあ、かわいそうに。@しおれかけてる。"},
    {220, 10, "待ってて。@今、元気にしてあげる。"},
    {230, 1, "ジェッサさん、できますか？"},
    {240, 10, "うん。戦いの中で、@癒しの力もずいぶん強くなったから。"},
    {250, 10, "大樹の力を、少しだけ分けてもらうね。"},
    {260, 1, "がんばってください！"},
    {270, 10, "……大樹よ、この子に命を。"},
    {280, 10, "……もう少し……。"},
    {290, 2, "花が光り始めたわ！"},
    {300, 10, "咲いて……！"},
    {330, 10, "……やった！　元気になった！"},
    {340, 2, "すごいわ。@さっきよりずっと大きく咲いてる。"},
    {350, 1, "綺麗です……！"},
    {360, 10, "この花、喜んでるみたい。"},
    {370, 1, "ジェッサさんの力、本当にすごいです。"},
    {380, 2, "たくさん戦った甲斐があったわね。"},
    {390, 10, "えへへ。@みんなのおかげだよ。"},
    {400, 1, "また見に来ましょうね。"},
};
const PortraitChange k318Portraits[] = {{10, 11, 2}, {20, 10, 1}, {200, 11, 2}, {210, 10, 10}, {230, 1, 1}};
// Before the forest healer (roster 10) has joined, the party knows no one
// who could heal the flower.
constexpr ScriptLine k318BeforeTheHealer[] = {
    {60, 1, "わたしたちに、@何かできることはないでしょうか。"},
    {70, 2, "そういう人に出会えたら、@頼んでみましょう。"},
};
constexpr auto k318LinesBeforeTheHealer = WithLinesOf(k318Lines, k318BeforeTheHealer);

// Rows 100 to 130 are a detour for a party that includes roster 9. Neither 50 nor 140 has a row;
// Run redirects the script as soon as it arrives at one of them.
constexpr ScriptLine k326Lines[] = {
    {10, 1, "茂みで道が塞がれています。"},
    {20, 4, "切り開いてみましょうか。"},
    {30, 6, "……任せて。"},
    {40, 6, "……切れない。@斬っても、すぐに生えてくる。"},
    {100, 9, "凍らせてみる？"},
    {110, 6, "……やってみて。"},
    {120, 4, "……凍らせても、@中から伸びてきますね。"},
    {130, 9, "……だめ。おかしな茂み。"},
    {200, 4, "何か別の力が働いているようです。@今は通れませんね。"},
};
const PortraitChange k326Portraits[] = {{10, 10, 1}, {20, 0, 4}, {30, 11, 6}, {100, 1, 9}};
// Before the swordswoman (roster 6) has joined, roster 3 takes the blade to
// the thicket in her place.
constexpr ScriptLine k326ToldByCorin[] = {
    {30, 3, "……任せな。"},
    {40, 3, "……切れねえ。@斬っても、すぐに生えてきやがる。"},
    {110, 3, "……やってみな。"},
};
constexpr auto k326LinesBeforeFena = WithLinesOf(k326Lines, k326ToldByCorin);
// This overlay changes speakers, from roster 6 to roster 3, so it needs its own portrait table.
// Step 30 is the one that differs.
const PortraitChange k326PortraitsBeforeFena[] = {{10, 10, 1}, {20, 0, 4}, {30, 11, 3}, {100, 1, 9}};

}  // namespace

template <>
EventResult CFloorEvent<310>::Run() {
    Preamble(*this, {"img1/Event/Alert.png"}, {230});
    switch (step) {
        case 130: NoticeShowStep(*this, SpecialItemNotice(*this, 822), 140); return EventResult::EVENT_CONTINUE;
        case 140: NoticeFadeStep(*this, SpecialItemNotice(*this, 822), 50, 20, 150); return EventResult::EVENT_CONTINUE;
        case 150:
            // The places are emptied before PlayScene runs on this same frame, so the portrait
            // carried by row 150 is put in afterwards and stays.
            if (stepFrame == 1) SetPortraits(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
            break;
        default: break;
    }
    const bool second = FlagOf(*this, 214) == 2, fourth = FlagOf(*this, 416) == 2;
    // The script depends on which other pieces are already found. With 214 finished and 416 open
    // the base table is used, since its wording follows the piece of floor 2; with both finished
    // this is the third piece.
    const Scene scene = second && fourth ? MakeScene(k310LinesThird, k310Portraits)
                        : second         ? MakeScene(k310Lines, k310Portraits)
                        : fourth         ? MakeScene(k310LinesAfter416, k310Portraits)
                                         : MakeScene(k310LinesFirst, k310Portraits);
    const int closed = PlayScene(*this, scene, {230});
    if (closed != 0) {
        FinishOwnFlag(*this);
        // The own flag has to be finished before this test, because BothFinished reads event 310
        // as well. Event 510 is set to 1 when this is the last of the three pieces; found earlier,
        // it leaves 510 untouched here.
        if (BothFinished(*this, 214, 310) && FlagOf(*this, 416) == 2) SetEventFlag(*this, 510, 1);
        CEquipList::everObtained[822] = 1;
        // The count is set to 1, not increased, so a count that is already 1 stays the same.
        CEquipList::ownedCount[822] = 1;
    }
    return DoneWhen(closed);
}

template <>
EventResult CFloorEvent<313>::Run() {
    Preamble(*this, {"img1/Event/Alert.png"}, {230});
    const Scene scene = Joined(*this, 31) ? MakeScene(k313LinesWithEloa, k313Portraits)
                                          : MakeScene(k313Lines, k313Portraits);
    const int closed = PlayScene(*this, scene, {230});
    // PlayScene reports the closing step when the scene is over, and the meeting then opens event
    // 413 by setting its flag to 1.
    if (closed != 0) {
        FinishOwnFlag(*this);
        SetEventFlag(*this, 413, 1);
    }
    return DoneWhen(closed);
}

template <>
EventResult CFloorEvent<314>::Run() {
    Preamble(*this, {"img1/Event/Alert.png"}, {160});
    const int closed = PlayScene(*this,
                                 Joined(*this, 34) ? MakeScene(k314LinesJoined, k314Portraits)
                                                   : MakeScene(k314Lines, k314Portraits),
                                 {160});
    if (closed != 0) {
        FinishOwnFlag(*this);
        SetEventFlag(*this, 321, 1);
    }
    return DoneWhen(closed);
}

template <>
EventResult CFloorEvent<321>::Run() {
    Preamble(*this, {"img1/Event/Alert.png"}, {60, 310});
    if (step == 0) {
        // The count picks the entry: with at least one of item 28 the scene starts at 200,
        // otherwise at 10. The early return leaves step 0 entirely to this helper, as PlayScene
        // knows nothing of the choice.
        BranchAtWaitEnd(*this, CEquipList::ownedCount[28] >= 1 ? 200 : 10);
        return EventResult::EVENT_CONTINUE;
    }
    const int closed = PlayScene(*this, MakeScene(k321Lines, k321Portraits), {60, 310});
    // Both endings finish the scene, but 310 alone finishes the event. After 60 the flag stays as
    // it was and the drink is still wanted. The entry test required a count of at least 1, so
    // taking one away here leaves 0 or more.
    if (closed == 310) {
        FinishOwnFlag(*this);
        SetEventFlag(*this, 612, 1);
        CEquipList::ownedCount[28] -= 1;
    }
    return DoneWhen(closed);
}

template <>
EventResult CFloorEvent<315>::Run() {
    Preamble(*this, {"img1/Event/Alert.png"}, {500});
    const int f = stepFrame;
    switch (step) {
        case 230:
            // The darkness rises by 4 a frame and passes 255 at frame 64, so the last part of the
            // 90 frames is fully dark.
            DrawBlackBox(4 * f);
            // The message is cleared at the change of step, so that row 220 does not still count
            // as shown when the talk resumes at 250.
            if (WaitStep(*this, 90, 240)) messageShown = 0;
            return EventResult::EVENT_CONTINUE;
        case 240:
            // The value starts above the full 255 and holds the picture dark for 26 frames: 360 -
            // 4 * 26 is 256. It then falls to 0 at frame 90.
            DrawBlackBox(360 - 4 * f);
            // The places are emptied on the first frame, while the picture is still dark, so the
            // portraits do not vanish in plain sight.
            if (f == 1) SetPortraits(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
            WaitStep(*this, 90, 250);
            return EventResult::EVENT_CONTINUE;
        default: break;
    }
    const int closed = PlayScene(*this, MakeScene(k315Lines, k315Portraits), {500});
    if (closed != 0) {
        FinishOwnFlag(*this);
        // One scene opens three events: the return visit with the cure (316) and events 317 and
        // 415, which Run of 317 checks together for the two glands.
        for (int n : {316, 317, 415}) SetEventFlag(*this, n, 1);
    }
    return DoneWhen(closed);
}

template <>
EventResult CFloorEvent<316>::Run() {
    Preamble(*this, {"img1/Event/Alert.png", "img1/Event/Join1.png", "img1/Event/Join2.png"}, {90, 420});
    static const char kCure[] = "オリンに特製の解毒薬を飲ませた！";
    switch (step) {
        // Owning item 826 leads to the cure at 200; without it the short visit starts at 10 and
        // closes at 90, which leaves the flag and the item count alone, so the visit can come
        // again.
        case 0: BranchAtWaitEnd(*this, CEquipList::ownedCount[826] >= 1 ? 200 : 10); return EventResult::EVENT_CONTINUE;
        case 240: NoticeShowStep(*this, kCure, 250); return EventResult::EVENT_CONTINUE;
        case 250: NoticeFadeStep(*this, kCure, 50, 20, 260); return EventResult::EVENT_CONTINUE;
        case 400:
        // The banner starts at 400 and takes 410 too, so both steps are sent to it and the scene
        // waits until 420.
        case 410: JoinBanner(*this, 400, 15); return EventResult::EVENT_CONTINUE;
        case 420:
            // The first frame alone does the booking, since the closing step may last longer and a
            // second pass would take another item. Recruiting switches the scene below to
            // k316LinesJoined, which does not show because no row exists at 420.
            if (stepFrame == 1) {
                SetPortraits(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
                FinishOwnFlag(*this);
                CEquipList::ownedCount[826] -= 1;
                RecruitCharacter(*this, 15);
            }
            break;
        default: break;
    }
    return DoneWhen(PlayScene(*this,
                              Joined(*this, 15) ? MakeScene(k316LinesJoined, k316Portraits)
                                                : MakeScene(k316Lines, k316Portraits),
                              {90, 420}));
}

template <>
EventResult CFloorEvent<318>::Run() {
    Preamble(*this, {"img1/Event/Alert.png"}, {80, 410});
    const int f = stepFrame;
    switch (step) {
        // The flower needs a healer with experience: 100 battles of roster 10 lead to the scene at
        // 200, while 99 still give the short one at 10.
        case 0: BranchAtWaitEnd(*this, BattlesFought(*this, 10) >= 100 ? 200 : 10); return EventResult::EVENT_CONTINUE;
        case 310:
            // The white rises by 4 a frame, to 120 after 30 frames. Step 320 then starts at 243,
            // so the brightness leaps up at the change and the flash seems to burst.
            DrawWhiteBox(4 * f);
            WaitStep(*this, 30, 320);
            return EventResult::EVENT_CONTINUE;
        case 320:
            // At 12 a frame the white is down to 3 at frame 21 and below zero from frame 22. The
            // rest of the 80 frames is a pause before row 330.
            DrawWhiteBox(255 - 12 * f);
            WaitStep(*this, 80, 330);
            return EventResult::EVENT_CONTINUE;
        default: break;
    }
    const Scene scene = Joined(*this, 10) ? MakeScene(k318Lines, k318Portraits)
                                          : MakeScene(k318LinesBeforeTheHealer, k318Portraits);
    const int closed = PlayScene(*this, scene, {80, 410});
    // Closing step 80 ends the scene without finishing the flag, so the flower can be visited
    // again until the healing has been played.
    if (closed == 410) FinishOwnFlag(*this);
    return DoneWhen(closed);
}

template <>
EventResult CFloorEvent<326>::Run() {
    Preamble(*this, {"img1/Event/Alert.png"}, {210});
    const bool thief = eventList != nullptr && eventList->party != nullptr && eventList->party->joined[9] == 1;
    // PlayScene may move the step on, so the step is noted first. Comparing before with after
    // shows which row has just ended.
    const int before = step;
    const Scene scene = Joined(*this, 6) ? MakeScene(k326Lines, k326Portraits)
                                         : MakeScene(k326LinesBeforeFena, k326PortraitsBeforeFena);
    const int closed = PlayScene(*this, scene, {210});
    // The fourth line and the thief's last line choose the way on.
    if (before == 40 && step == 50) GoToStep(*this, thief ? 100 : 200);
    // The detour joins the common ending here: 130 leads to 140, and that is turned into 200. The
    // closing at 210 then ends the scene without touching the flag, which event 319 sets when the
    // thicket has withered.
    if (before == 130 && step == 140) GoToStep(*this, 200);
    return DoneWhen(closed);
}

}  // namespace story02_04
