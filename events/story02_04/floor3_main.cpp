// Floor 3: the arrival (300), the runner's beasts (311) and her recruit
// (312), the venom insect (317), the time mage's guest battle (319), the
// reaper's challenge (320) and its late re-fight (327).
#include "app/system.h"
#include "battle/battle.h"
#include "battle/unit.h"
#include "dungeon/dungeon.h"
#include "events/dungeon_link.h"
#include "events/event_list.h"
#include "events/story02_04/story02_04.h"
#include "party/party.h"
#include "platform/platform.h"
#include "tables/character.h"
#include "tables/equip_list.h"

namespace story02_04 {
namespace {

// Each row holds a step number, the speaker's roster number and the text. A row that names no next
// step leads to its own number plus 10, so this talk runs 10, 20 and on to 200, then reaches 210,
// the closing step given twice in Run.
const ScriptLine k300Lines[] = {
    {10, 4, "第三階層に着きましたね。@空気が少し湿っています。"},
    {20, 3, "この辺りは毒を持った虫が多い。@噛まれないように気をつけな。"},
    {30, 3, "刺されると、しばらく体が痺れるぞ。"},
    {40, 1, "うう、虫は苦手です……。"},
    {50, 2, "毒なら薬で治せるわ。@怖がりすぎないことね。"},
    {60, 2, "それより、この階層の魔力……@流れが途中で途切れてる。"},
    {70, 3, "通路が塞がれてるのかもしれねえな。"},
    {80, 4, "何者かが仕掛けを施したのでしょうか。"},
    {90, 3, "昔の冒険者の仕掛けって線もある。"},
    {100, 2, "どちらにしても、@調べてみる価値はありそうね。"},
    {110, 4, "仕掛けがあるなら、@それを動かす装置もあるはずです。"},
    {120, 3, "装置を探しながら進むとするか。"},
    {130, 1, "なんだか謎解きみたいですね。"},
    {140, 2, "謎解きは得意よ。任せなさい。"},
    {150, 4, "頼もしいですね、ブレンナさん。"},
    {160, 3, "ただし、虫には気をつけろよ。"},
    {170, 4, "毒消しの用意も忘れずに。"},
    {180, 3, "よし、準備ができたら行くぞ。"},
    {190, 4, "大樹のお導きがありますように。"},
    {200, 1, "はい！　第三階層、出発です！"},
};
// A portrait row is a step, a place and a roster number, and it holds until the same place is
// filled again. Roster 4 takes place 1 at step 10 and still stands there when it speaks at 80.
const PortraitChange k300Portraits[] = {{10, 1, 4}, {20, 0, 3}, {40, 10, 1}, {50, 11, 2}};

// Step 180 has no row because Run starts the battle there. Row 190, the first after the fight,
// brings its own portrait in the fourth and fifth fields: roster 1 in place 11.
constexpr ScriptLine k311Lines[] = {
    {10, 3, "おい、向こうから誰か@走ってくるぞ。"},
    {20, 12, "わわっ、また人！？@ちょっと通して通してーっ！"},
    {30, 2, "あなた、第一階層でも第二階層でも@魔物を押しつけていった子ね！"},
    {40, 1, "また魔物に追われているんですか？"},
    {50, 12, "違う違う、今度は追いかけてるの！@あたしの獲物が逃げたんだから！"},
    {60, 1, "獲物……ですか？"},
    {70, 2, "それで、その獲物はどこよ？"},
    {80, 12, "あっちに行った！@……と思ったら、こっちに来たーっ！", -1, 0, 0, 1, 30},
    {90, 1, "えっ、え？　どういうことですか！？"},
    {100, 2, "……あの子、また逃げたわよ。"},
    {110, 3, "魔物の群れだ！@こっちに向かってきやがる！"},
    {120, 4, "また置き土産のようですね……。"},
    {130, 2, "三度も同じ手に引っかかるなんて！"},
    {140, 4, "言っていても始まりません。@迎え撃ちましょう！"},
    {150, 3, "囲まれる前に片付けるぞ！"},
    {160, 1, "は、はい！"},
    {170, 3, "来るぞ！"},
    {190, 1, "はぁ、はぁ……。@なんとか勝てました。", 11, 1, 0, 120, 128},
    {200, 3, "あの嬢ちゃん、逃げ足だけは一流だな。"},
    {210, 2, "今度会ったら、@絶対に捕まえてやるんだから。"},
    {220, 3, "この先に足跡が続いてる。@追いかければ会えるだろう。"},
    {230, 1, "行ってみましょう！"},
    {240, 3, "今度は逃がさねえぞ。"},
};
// The runner already one of the party.
constexpr ScriptLine k311InParty[] = {
    {20, 12, "わわっ、みんな！？@ちょっと通して通してーっ！"},
    {30, 2, "ルミハヤテ！　第一階層でも第二階層でも@魔物を押しつけていったわね！"},
};
// The second table is laid over the first by step number, so a changed row needs a step that the
// base has. Here 20 and 30 are replaced, and the battle and closing steps stay where Run expects
// them.
constexpr auto k311LinesJoined = WithLinesOf(k311Lines, k311InParty);
// Four rows share step 80. Roster number 0 empties places 11 and 10, and rosters 2 and 1 move to
// places 0 and 1, on the same step in which Run sends the runner's picture across the screen.
const PortraitChange k311Portraits[] = {{10, 10, 3}, {30, 11, 2}, {40, 10, 1}, {80, 11, 0}, {80, 10, 0},
                                        {80, 0, 2},  {80, 1, 1},  {110, 11, 3}, {120, 10, 4}, {200, 10, 3},
                                        {210, 0, 2}};

// Steps 340 and 350 are left to the join banner, so the talk stops after row 330 and resumes at
// 360.
constexpr ScriptLine k312Lines[] = {
    {10, 0, "……はぁ、はぁ。@もう、走れない……。"},
    {20, 1, "あっ、いました！"},
    {30, 2, "見つけたわよ、逃げ足の速い子！"},
    {40, 12, "げっ、さっきの人たち！@ま、待って、話せば分かる！"},
    {50, 4, "落ち着いてください。@責めに来たわけではありません。"},
    {60, 2, "わたしは少し責めたいけどね。"},
    {70, 12, "うう……。@魔物を押しつけたのは謝るよ。"},
    {80, 2, "分かればいいのよ。それで、あなたは？"},
    {90, 12, "あたしはルミハヤテ。@火焔の疾風って呼ばれてる。"},
    {100, 2, "疾風ね。確かに足は速かったわ。"},
    {110, 4, "ルミハヤテさんは、@何を追いかけていたのですか？"},
    {120, 3, "獲物がどうとか言ってたな。"},
    {130, 12, "炎を食べる虫を追ってたの。@あたしの炎が効かなくてさ。"},
    {140, 1, "炎が効かない虫……ですか。"},
    {150, 12, "そう。悔しくて追いかけてたら、@逆に仲間を呼ばれちゃって。"},
    {160, 12, "気づいたら魔物の群れに@追われる側になってたの。"},
    {170, 1, "それで第一階層でも第二階層でも@走っていたんですね。"},
    {180, 12, "えへへ……。@一人だとどうしてもね。"},
    {190, 3, "無茶をするなあ、嬢ちゃん。"},
    {200, 4, "お一人で戦い続けるのは危険です。"},
    {210, 12, "分かってるんだけどさ。@あたし、じっとしてられないの。"},
    {220, 12, "誰かと組むのも苦手で……。"},
    {230, 2, "なら、わたしたちと来なさいよ。"},
    {240, 1, "そうです！　一緒に行きましょう！"},
    {250, 12, "えっ、いいの？@あたし、散々迷惑かけたのに。"},
    {260, 4, "迷惑をかけ合うのが仲間ですから。"},
    {270, 4, "それに、あなたの足の速さは@きっと大きな力になります。"},
    {280, 2, "次は魔物を押しつける前に@相談しなさいよね。"},
    {290, 12, "……うん！　ありがとう！"},
    {300, 4, "ふふ、賑やかになりますね。"},
    {310, 1, "よろしくお願いします、@ルミハヤテさん！"},
    {320, 2, "逃げたら承知しないわよ。"},
    {330, 12, "もう逃げないって！@今度は一緒に追いかける番！"},
    {360, 4, "これで炎の使い手が加わりましたね。"},
    {370, 3, "騒がしいのが一人増えたな。"},
    {380, 4, "コリンさん、嬉しそうですよ。"},
};
// With a game that starts with every companion joined, the runner is one
// of the party who ran ahead.
constexpr ScriptLine k312InParty[] = {
    {30, 2, "見つけたわよ、ルミハヤテ！"},
    {40, 12, "げっ、みんな！@ま、待って、話せば分かる！"},
    {80, 2, "分かればいいのよ。@それで、何をしてたの？"},
    {90, 12, "ちょっと、獲物を追いかけてて。@火焔の疾風の名にかけてね。"},
    {100, 2, "疾風ね。足だけは確かに速いわ。"},
    {220, 12, "みんなと歩くの、待ちきれなくて……。"},
    {230, 2, "なら、わたしたちから離れないこと。"},
    {250, 12, "えっ、怒ってないの？@あたし、散々迷惑かけたのに。"},
    {310, 1, "これからもよろしくお願いします、@ルミハヤテさん！"},
    {360, 4, "これで炎の使い手が戻りましたね。"},
    {370, 3, "騒がしいのが一人戻ってきたな。"},
};
constexpr auto k312LinesJoined = WithLinesOf(k312Lines, k312InParty);
const PortraitChange k312Portraits[] = {{20, 10, 1},  {30, 11, 2},  {40, 0, 12},  {50, 10, 4},
                                        {120, 11, 3}, {140, 10, 1}, {200, 10, 4}, {230, 11, 2},
                                        {240, 10, 1}, {260, 10, 4}, {310, 10, 1}, {360, 10, 4},
                                        {370, 11, 3}};

// Two stretches share this table. Rows 10 to 150 leave out 80 for the battle, and steps 160 to 180
// belong to the notice and the reward. Rows 200 to 240 are reached when event 415 is finished as
// well. Row 240 names 400 as its next step, because the usual step of 10 would lead to 250, which
// has no row.
const ScriptLine k317Lines[] = {
    {10, 2, "あれが猛毒の虫ね。@オリンを倒したっていう。"},
    {20, 3, "でけえな……。@毒腺もさぞかし立派だろうよ。"},
    {30, 1, "あの毒腺があれば、@解毒薬が作れるんですよね。"},
    {40, 3, "ああ。ただし、刺されたら@こっちが解毒薬の世話になる。"},
    {50, 1, "気をつけて戦います！"},
    {60, 2, "一気に片付けるわよ！"},
    {70, 3, "来るぞ、散れ！"},
    {90, 3, "ふう……。@なんとか刺されずに済んだな。", 10, 3, 0, 120, 128},
    {100, 2, "毒腺は無事かしら。"},
    {110, 1, "ありました！@まだ毒が脈打っています。"},
    {120, 3, "素手で触るなよ。@布で包んで持っていけ。"},
    {130, 3, "……よし、これで大丈夫だ。", -1, 0, 0, 30, 38},
    {140, 2, "これで毒腺の一つ目ね。"},
    {150, 3, "デニの所に持っていくとしよう。"},
    {200, 2, "これで毒腺が二つそろったわ。"},
    {210, 2, "神経毒と超血液毒、@両方とも手に入れたのね。"},
    {220, 1, "デニさんの所へ急ぎましょう！"},
    {230, 4, "ええ。オリンさんが待っています。"},
    {240, 1, "第二階層へ戻りましょう！", -1, 0, 400},
};
const PortraitChange k317Portraits[] = {{10, 11, 2}, {20, 10, 3}, {30, 1, 1}, {100, 11, 2}, {110, 0, 1}, {230, 1, 4}};

// Rows that break the spacing of ten name their successor: 1, 2, 3 and then 10; 100, 101, 110;
// 490, 491, 500. Without that field 101 would lead to 111, which has no row. Step 350 is the
// battle and 540 the closing.
constexpr ScriptLine k319Lines[] = {
    {1, 2, "あら、こんな所に人がいるわ。", 11, 2, 2},
    {2, 2, "しかも二人。@冒険者かしら？", -1, 0, 3},
    {3, 1, "こんにちは！", 10, 1, 10},
    {10, 44, "……あなたたち、時間はあるかしら。", -1, 0, 0, 60, 68},
    {20, 2, "時間？　ないこともないけど。"},
    {30, 1, "何かお困りですか？"},
    {40, 44, "わたしはサンナ。時繰りの術師よ。@この階層の奥に用があるの。"},
    {50, 1, "奥に、ですか？"},
    {60, 2, "何があるっていうの？"},
    {70, 44, "並外れて強い魔物がいるの。@わたしたちは、それを狩りに来た。"},
    {80, 42, "……サンナ、喋りすぎ。"},
    {90, 6, "ピラ様、お待たせいたしました。"},
    {100, 42, "遅い。フェナ、どこで油を売っていたの。", -1, 0, 101},
    {101, 42, "……まったく。@これだから目が離せない。", -1, 0, 110},
    {110, 2, "フェナ！？　あなた、知り合いなの？"},
    {120, 6, "……ピラ様は、わたしの主。@昔、仕えていた。"},
    {130, 44, "あら、フェナのお友達？@それなら話が早いわ。"},
    {140, 1, "フェナさんにご主人様が@いたなんて……。"},
    {150, 42, "わたしはピラ。死告げの鐘。@フェナが世話になっているようね。"},
    {160, 6, "……ピラ様、今は@この人たちと旅をしています。"},
    {170, 1, "フェナさんは、@とっても頼りになります！"},
    {180, 44, "ふふ、それは何より。"},
    {190, 6, "ピラ様は、相変わらず@お一人で無茶をなさる。"},
    {200, 42, "口答えは許さない。"},
    {210, 42, "……でも、今回は少し手を借りたい。"},
    {220, 3, "その強い魔物ってのは、@どんな奴なんだ？"},
    {230, 44, "時を喰らう魔物よ。@戦いが長引くほど強くなる。"},
    {240, 44, "二人では手が足りないの。@手伝ってくれないかしら。"},
    {250, 1, "もちろんです！@困っている人は放っておけません。"},
    {260, 42, "……話が早くて助かる。"},
    {270, 1, "フェナさんも、いいですよね？"},
    {280, 44, "前に出るのはわたしとピラ。@あなたたちは後ろから支えて。"},
    {290, 42, "足手まといにはならないで。"},
    {300, 44, "ピラったら、素直じゃないわね。"},
    {310, 2, "ずいぶん偉そうね……。@まあいいわ、付き合ってあげる。"},
    {320, 1, "力を合わせて頑張りましょう！"},
    {330, 44, "それじゃ、行きましょうか。"},
    {340, 42, "……来る。構えて。"},
    {360, 44, "……ふう。@どうにか狩れたわね。", 1, 44, 0, 120, 128},
    {370, 42, "思ったより、やる。"},
    {380, 6, "ピラ様が人を褒めるなんて……。"},
    {390, 44, "ありがとう、助かったわ。@あなたたちのおかげよ。"},
    {400, 42, "……フェナを、よろしく。"},
    {410, 42, "それじゃ。また、どこかで。"},
    {420, 2, "……行っちゃったわね。", 10, 2, 0, 100, 108},
    {430, 6, "……ピラ様は、昔からああいう方。"},
    {440, 6, "でも、お元気そうでよかった。"},
    {450, 4, "フェナさん、@嬉しそうなお顔をしていますね。"},
    {460, 1, "ご主人様に会えてよかったですね。"},
    {470, 1, "あの二人、すごく強かったです。"},
    {480, 4, "時を操る術と、死を告げる鐘……。@只者ではありませんね。"},
    {490, 1, "いつか、また一緒に戦えるといいな。", -1, 0, 491},
    {491, 1, "あっ、奥の茂みが@枯れて通れるようになっています！", -1, 0, 500},
    {500, 6, "……時を喰らう魔物が、@茂みの時間も喰っていた。"},
    {510, 2, "倒したから、元に戻ったってわけね。"},
    {520, 1, "これで先に進めますね！"},
    {530, 2, "ええ。奥を調べてみましょう。"},
};
// The two rows for step 420 empty places 0 and 1, where the visitors stood, so they are gone when
// roster 2 remarks on it. Rosters 4 and 1 take over these places at 450 and 460.
const PortraitChange k319Portraits[] = {{10, 1, 44}, {80, 0, 42}, {90, 10, 6}, {140, 10, 1}, {220, 11, 3},
                                        {310, 11, 2}, {370, 0, 42}, {380, 11, 6}, {420, 0, 0}, {420, 1, 0},
                                        {450, 0, 4}, {460, 1, 1}};
// Before the swordswoman (roster 6) has joined, the bell's old servant is
// not there to be scolded: roster 4 and roster 3 say her lines, and the
// visitors meet the party as strangers.
constexpr ScriptLine k319WithoutFena[] = {
    {90, 4, "そちらの方も、@お連れの方ですか？"},
    {100, 42, "……見れば分かるでしょう。", -1, 0, 101},
    {101, 42, "……まったく。@これだから人と話すのは嫌い。", -1, 0, 110},
    {110, 2, "ずいぶん無愛想な人ね……。"},
    {120, 4, "お名前を伺っても、@よろしいですか？"},
    {130, 44, "ふふ、ごめんなさいね。@ピラは人見知りなの。"},
    {140, 1, "人見知り、ですか……。"},
    {150, 42, "わたしはピラ。死告げの鐘。@……それだけ。"},
    {160, 4, "ピラさん、サンナさん。@どうぞよろしくお願いいたします。"},
    {170, 1, "わたしたち、@大樹を登っているんです！"},
    {190, 4, "お二人だけで、@無茶をなさっているのですか？"},
    {200, 42, "余計なお世話。"},
    {270, 1, "皆さんも、いいですよね？"},
    {380, 3, "あの嬢ちゃんが褒めるとはな。"},
    {400, 42, "……あなたたち、悪くない。"},
    {430, 3, "……嵐みたいな二人だったな。"},
    {440, 3, "だが、腕は確かだ。"},
    {450, 4, "ピラさん、最後は少し、@笑っていらしたように見えました。"},
    {460, 1, "サンナさんもピラさんも、@優しい人たちでしたね。"},
    {500, 3, "時を喰らう魔物が、@茂みの時間も喰ってたってわけか。"},
    {510, 2, "倒したから、元に戻ったのね。"},
};
// Once the time mage (roster 44) has joined, she leads the party back to
// the monster she once failed to hunt; the party fights it alone.
constexpr ScriptLine k319WithSanna[] = {
    {1, 2, "サンナ、急に立ち止まって@どうしたの？", 11, 2, 2},
    {2, 2, "この先に、何かあるの？", -1, 0, 3},
    {3, 1, "サンナさん？", 10, 1, 10},
    {30, 1, "何か気になることが@あるんですか？"},
    {40, 44, "この階層の奥に、@昔狩り損ねた魔物がいるの。"},
    {60, 2, "そんな話、初めて聞いたわ。"},
    {70, 44, "並外れて強い魔物よ。@今のわたしたちなら、狩れるはず。"},
    {110, 2, "フェナったら、@ピラの前だと急に畏まるのね。"},
    {130, 44, "ふふ。@二人とも、相変わらずね。"},
    {140, 1, "フェナさん、なんだか嬉しそうです。"},
    {150, 42, "フェナが世話になっているようね。"},
    {240, 44, "あの時は、二人で逃がしてしまった。@今度は、皆で狩りましょう。"},
    {250, 1, "もちろんです！@一緒に行きましょう！"},
    {280, 44, "魔物は前より弱っているはずよ。@皆でかかれば、きっと狩れるわ。"},
    {390, 44, "これで、昔の借りは返せたわ。@皆のおかげよ。"},
    {470, 1, "ピラさん、すごく強かったです。"},
};
// Both: the time mage has joined, the swordswoman has not.
constexpr ScriptLine k319WithSannaWithoutFena[] = {
    {130, 44, "ふふ、ごめんなさいね。@ピラは人見知りなの。"},
    {140, 1, "人見知り、ですか……。"},
    {150, 42, "……死告げの鐘、ピラ。@覚えておいて。"},
};
// A replaced row loses its jump unless the new one repeats it, which is why rows 100 and 101 of
// the overlay name 101 and 110 again.
constexpr auto k319LinesBeforeFena = WithLinesOf(k319Lines, k319WithoutFena);
constexpr auto k319LinesWithSanna = WithLinesOf(k319Lines, k319WithSanna);
// The order of the layers matters, as a later table wins on a shared step. Rows 110, 130, 140 and
// 150 stand in both of the first two overlays, and the wording for an absent roster 6 has to
// prevail. The last overlay then rewrites row 150 once more.
constexpr auto k319LinesWithSannaBeforeFena =
    WithLinesOf(WithLinesOf(k319LinesWithSanna, k319WithoutFena), k319WithSannaWithoutFena);
// Once the bell (roster 42) has joined, she is no stranger: she gives no
// name anew, and nobody asks it.
constexpr ScriptLine k319WithPirra[] = {
    {150, 42, "……今さら名乗るまでもない。@フェナが世話になっているようね。"},
};
constexpr ScriptLine k319WithPirraWithoutFena[] = {
    {120, 4, "ピラさん、@こちらにいらしたのですね。"},
    {150, 42, "……名乗るまでもないでしょう。@もう知っているはず。"},
};
constexpr auto k319LinesWithPirra = WithLinesOf(k319Lines, k319WithPirra);
// Laid on last, because k319WithoutFena has its own rows 120 and 150 and would cover these if it
// came later.
constexpr auto k319LinesBeforeFenaWithPirra = WithLinesOf(k319LinesBeforeFena, k319WithPirraWithoutFena);
constexpr auto k319LinesWithSannaAndPirra = WithLinesOf(k319LinesWithSanna, k319WithPirra);
constexpr auto k319LinesWithSannaAndPirraBeforeFena =
    WithLinesOf(k319LinesWithSannaBeforeFena, k319WithPirraWithoutFena);
// Differs from k319Portraits at steps 90 and 380, where rosters 4 and 3 stand in for roster 6.
// These rows must match the speakers in k319WithoutFena.
const PortraitChange k319PortraitsBeforeFena[] = {{10, 1, 44}, {80, 0, 42}, {90, 10, 4}, {140, 10, 1},
                                                  {220, 11, 3}, {310, 11, 2}, {370, 0, 42}, {380, 11, 3},
                                                  {420, 0, 0}, {420, 1, 0}, {450, 0, 4}, {460, 1, 1}};

constexpr ScriptLine k320Lines[] = {
    {10, 11, "……来たか。待ちくたびれたぞ。"},
    {20, 1, "あなたは……？"},
    {30, 11, "我はキュレル。大鎌の死神。@この階層の番人を務めている。"},
    {40, 2, "死神ですって？@物騒な名乗りね。"},
    {50, 11, "名乗りに偽りはない。@この鎌は魂を刈り取る。"},
    {60, 11, "だが、無闇に刈りはせぬ。@刈るに値する者だけだ。"},
    {70, 2, "わたしたちは値するってわけ？"},
    {80, 11, "それを確かめに来た。@第二階層の星詠みに勝ったと聞く。"},
    {90, 4, "ペラさんのことですね。"},
    {100, 1, "噂が広まっているんですか……？"},
    {110, 11, "大樹の中の話は、風が運ぶ。"},
    {120, 3, "で、確かめるってのは@やっぱり戦うってことだろ？"},
    {130, 11, "察しが良い。@我に勝たねば、上へは行かせぬ。"},
    {140, 2, "上等よ。@死神だろうと何だろうと受けて立つわ。"},
    {150, 4, "皆さん、気を引き締めてください。"},
    {160, 11, "良い目だ。@では、参る。"},
    {170, 4, "来ます！"},
    {190, 11, "……見事。@我の鎌が届かぬとはな。", 0, 11, 0, 120, 128},
    {200, 4, "キュレルさん、お怪我はありませんか？"},
    {210, 11, "敵の心配とは、変わった者たちだ。"},
    {220, 11, "だが、気に入った。"},
    {230, 1, "えっと……ありがとうございます？"},
    {240, 11, "汝らの行く末、見届けたくなった。@我も共に行こう。"},
    {250, 2, "え、仲間になるってこと！？"},
    {260, 11, "不服か？"},
    {270, 1, "いえ、大歓迎です！"},
    {280, 11, "ならば、この鎌を汝らのために振るおう。"},
};
// The reaper already one of the party: he guards this floor as well.
constexpr ScriptLine k320InParty[] = {
    {20, 1, "キュレルさん……？"},
    {30, 11, "我は大鎌の死神。@この階層の番人も務めている。"},
    {40, 2, "番人ですって？@聞いてないわよ。"},
    {50, 11, "言わずにいただけだ。@この鎌は魂を刈り取る。"},
    {140, 2, "上等よ。@仲間だろうと何だろうと受けて立つわ。"},
    {210, 11, "刃を交えた者の心配とは、@変わらぬ者たちだ。"},
    {220, 11, "だからこそ、気に入っている。"},
    {240, 11, "汝らの行く末、これからも見届けよう。@我も共に行く。"},
    {250, 2, "最初からそのつもりでしょう！？"},
    {270, 1, "いえ、これからもお願いします！"},
};
constexpr auto k320LinesJoined = WithLinesOf(k320Lines, k320InParty);
// Before the star witch of floor 2 has been beaten, the reaper has heard
// only of the party's climb.
constexpr ScriptLine k320BeforeTheWitch[] = {
    {80, 11, "それを確かめに来た。@下の階層を騒がす者たちがいると聞く。"},
    {90, 4, "わたしたちのことでしょうか。"},
};
constexpr auto k320LinesBeforeTheWitch = WithLinesOf(k320Lines, k320BeforeTheWitch);
// The two overlays share no step, since one holds 80 and 90 and the other 20 to 50, 140 and 210 to
// 270. Their order therefore makes no difference here, unlike in event 319.
constexpr auto k320LinesJoinedBeforeTheWitch = WithLinesOf(k320LinesJoined, k320BeforeTheWitch);
// One portrait table serves all four scripts, since the overlays keep the speaker of each row they
// replace.
const PortraitChange k320Portraits[] = {{10, 0, 11},  {20, 10, 1},  {40, 11, 2},  {90, 11, 4},  {120, 10, 3},
                                        {140, 11, 2}, {150, 10, 4}, {200, 11, 4}, {230, 10, 1}, {250, 11, 2}};

// Battle step of the floor-3 fights that clear the message after the set-up.
bool Fight(CEvent& e, int music, const ScriptedEnemy* enemies, int count, int after, bool clearMessage) {
    // A false result leaves the message alone, so the clearing below waits until BattleStep
    // reports that the fight has been set up.
    if (!BattleStep(e, music, enemies, count, BATTLE_KIND_BOSS, after, BattleOrder::SCENE_FIRST)) return false;
    // Otherwise the line from before the fight would still count as shown when the script goes on
    // at the step in after.
    if (clearMessage) e.messageShown = 0;
    return true;
}

// The two visitors of event 319 fight in battle slots 0 and 1; their units
// are built from their records at level 54 with 100 points on each
// statistic, and the records get their own values back at once, so a
// defeat (which never returns to the script) leaves nothing raised.
void BuildGuests(CEvent& e, CParty& party, CBattle& battle) {
    // The position in this array is the battle slot: roster 44 goes to slot 0 and roster 42 to
    // slot 1.
    const int guests[2] = {44, 42};
    for (int slot = 0; slot < 2; ++slot) {
        // CreateFriends has run just before and may have filled the slot. The unit is deleted and
        // the pointer cleared before the record is looked up, so a missing record leaves an empty
        // slot and not a dangling pointer.
        if (battle.units[slot] != nullptr) {
            DeleteUnit(battle.units[slot]);
            battle.units[slot] = nullptr;
        }
        CCharacter* c = party.characters[guests[slot]];
        if (c == nullptr) continue;
        const int32_t level = c->level;
        int32_t points[6];
        for (int k = 0; k < 6; ++k) points[k] = c->levelBonus[k];
        // The raised values have to be in the record, and its statistics recomputed, before
        // CFriend is constructed from it. Restoring any earlier would build the guest at her own
        // level.
        c->level = 54;
        for (int k = 0; k < 6; ++k) c->levelBonus[k] = 100;
        c->RecomputeStats(1);
        battle.units[slot] = new CFriend(c, &battle, slot);
        c->level = level;
        for (int k = 0; k < 6; ++k) c->levelBonus[k] = points[k];
        // Putting the plain fields back is not enough: the derived statistics still belong to
        // level 54 until they are recomputed.
        c->RecomputeStats(1);
    }
    (void)e;
}

// After the fight the visitors who have not joined are set back to level 1
// without points (the battle may have raised them); a joined one keeps
// her own record.
void RestoreGuests(CParty& party) {
    // The joined mark is tested for each visitor separately. With roster 42 joined and roster 44
    // not, roster 44 goes back to level 1 and roster 42 is left as she is.
    for (int n : {44, 42}) {
        CCharacter* c = party.characters[n];
        if (c == nullptr || party.joined[n] != 0) continue;
        c->level = 1;
        for (int k = 0; k < 6; ++k) c->levelBonus[k] = 0;
        c->RecomputeStats(1);
    }
}

}  // namespace

template <>
EventResult CFloorEvent<300>::Run() {
    Preamble(*this, {"img1/Event/Alert.png"}, {210});
    // The result is 0 while the scene runs and the number of the closing step once it is over. The
    // same value decides when the flag is finished and when the event is done.
    const int closed = PlayScene(*this, MakeScene(k300Lines, k300Portraits), {210});
    if (closed != 0) FinishOwnFlag(*this);
    return DoneWhen(closed);
}

template <>
EventResult CFloorEvent<311>::Run() {
    // The runner's picture has to be drawn inside the layered frame, so this event loads its
    // pictures itself, once, instead of calling Preamble. Her picture goes to image 1, the index
    // that the drawing code below reads.
    if (IsFirstFrame(*this)) {
        LoadDungeonScript(*this, {"img1/Event/Alert.png"});
        LoadRosterPicture(*this, 1, 12, "_L.png");
    }
    LayeredFrame(*this, step == 250 ? 250 : -1, [](CEvent& e) {
        // The runner's picture stands between the darkening and the portraits.
        const int f = e.stepFrame;
        const int picture = e.imageHandles[1];
        if (e.step == 50) {
            // Fade and slide overlap. The blend value grows by 25 a frame and is 250 at frame 10,
            // while x runs from -139 at frame 1 to -120 at frame 20 and is held there. The blend
            // mode is set back afterwards so that it does not carry over to what is drawn next.
            SetBlendMode(BLEND_ALPHA, 25 * f);
            DrawImageMirrored(f - 140 < -120 ? f - 140 : -120, 0, picture, 1);
            SetBlendMode(BLEND_NONE, 0);
        } else if (e.step == 60 || e.step == 70) {
            DrawImageMirrored(-120, 0, picture, 1);
        } else if (e.step == 80) {
            // She leaves from the same x of -120 and moves 64 a frame: -56 at frame 1, 520 at
            // frame 10. No branch draws her from step 90 on.
            DrawImageMirrored(64 * f - 120, 0, picture, 1);
        }
    }, nullptr);
    const int f = stepFrame;
    switch (step) {
        case 180: {
            const ScriptedEnemy enemies[] = {{12, 111, 1}, {13, 114, 1}, {14, 111, 1}, {15, 113, 1}, {16, 113, 1}};
            Fight(*this, 210, enemies, 5, 190, true);
            // The early return keeps PlayScene away from step 180, for which the script has no
            // row.
            return EventResult::EVENT_CONTINUE;
        }
        // This case breaks instead of returning, so the same frame goes on to PlayScene and row
        // 190.
        case 190: BossAfterBattle(*this, 0); break;
        case 250:
            // The flags are written on the first frame of the closing step, not on each of its
            // frames. Event 312 gets the value 1, whereas 2 is the value tested elsewhere for a
            // finished event.
            if (f == 1) {
                FinishOwnFlag(*this);
                SetEventFlag(*this, 312, 1);
            }
            break;
        default: break;
    }
    return DoneWhen(PlayScene(*this,
                              Joined(*this, 12) ? MakeScene(k311LinesJoined, k311Portraits)
                                                : MakeScene(k311Lines, k311Portraits),
                              {250}));
}

template <>
EventResult CFloorEvent<312>::Run() {
    Preamble(*this, {"img1/Event/Alert.png", "img1/Event/Join1.png", "img1/Event/Join2.png"}, {390});
    // True means that the banner has taken this frame. It covers steps 340 and 350; on the others
    // the call falls through to the scene.
    if (JoinBanner(*this, 340, 12)) return EventResult::EVENT_CONTINUE;
    // Recruiting makes Joined true, so the call below picks k312LinesJoined from this frame on.
    // The switch does not show, because neither table has a row at 390.
    if (step == 390 && stepFrame == 1) {
        SetPortraits(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
        FinishOwnFlag(*this);
        SetEventFlag(*this, 420, 1);
        RecruitCharacter(*this, 12);
    }
    return DoneWhen(PlayScene(*this,
                              Joined(*this, 12) ? MakeScene(k312LinesJoined, k312Portraits)
                                                : MakeScene(k312Lines, k312Portraits),
                              {390}));
}

template <>
EventResult CFloorEvent<317>::Run() {
    Preamble(*this, {"img1/Event/Alert.png"}, {200, 400});
    static const char kNotice[] = "特殊アイテム「超血液毒の毒腺」を手に入れた！";
    switch (step) {
        case 80: {
            const ScriptedEnemy enemy{13, 9032, 1};
            Fight(*this, 210, &enemy, 1, 90, true);
            return EventResult::EVENT_CONTINUE;
        }
        case 90: BossAfterBattle(*this, 9032); break;
        // Steps 160 to 180 return early, as they have no rows: the notice is put up, it fades, and
        // then the reward is booked.
        case 160: NoticeShowStep(*this, kNotice, 170); return EventResult::EVENT_CONTINUE;
        case 170: NoticeFadeStep(*this, kNotice, 50, 20, 180); return EventResult::EVENT_CONTINUE;
        case 180:
            if (stepFrame == 1) {
                // The own flag is finished first because BothFinished reads it a few lines down.
                // In the other order event 317 would still count as open, and rows 200 to 240
                // would be skipped even with 415 finished.
                FinishOwnFlag(*this);
                CEquipList::everObtained[824] = 1;
                CEquipList::ownedCount[824] += 1;
                // Leaving step 180 on its first frame also means that the count goes up once. With
                // 415 finished the talk continues at 200; otherwise the scene goes straight to its
                // closing at 400.
                GoToStep(*this, BothFinished(*this, 317, 415) ? 200 : 400);
            }
            return EventResult::EVENT_CONTINUE;
        default: break;
    }
    return DoneWhen(PlayScene(*this, MakeScene(k317Lines, k317Portraits), {400}));
}

template <>
EventResult CFloorEvent<319>::Run() {
    Preamble(*this, {"img1/Event/Alert.png"}, {540});
    CParty* party = eventList != nullptr ? eventList->party : nullptr;
    // False without a party, so code that runs under guests can use *party without another null
    // test. False otherwise means that roster 44 has joined.
    const bool guests = party != nullptr && party->joined[44] == 0;
    switch (step) {
        // The script starts at row 1 and not at row 10, so the opening wait is ended here by hand
        // after 20 frames.
        case 0:
            if (stepFrame >= 20) GoToStep(*this, 1);
            return EventResult::EVENT_CONTINUE;
        case 350: {
            // The darkness grows by 5 a frame and reaches 255 at frame 51, nine frames before the
            // battle scene takes over.
            DrawBlackBox(5 * stepFrame);
            if (system != nullptr) system->DrawTileWipe(1);
            // The set-up below runs on frame 60 alone. Without a system the step is never left
            // from here.
            if (stepFrame != 60 || system == nullptr) return EventResult::EVENT_CONTINUE;
            CBattle* battle = system->battle;
            system->sceneTimer = 0;
            system->scene = SCENE_BATTLE;
            system->PlayBgm(210);
            if (battle != nullptr) {
                battle->battleBgm = 210;
                battle->CreateFriends();
                // This has to follow CreateFriends, since BuildGuests removes what stands in slots
                // 0 and 1 and puts the visitors there. That is also why the set-up is written out
                // here and does not go through Fight.
                if (guests) BuildGuests(*this, *party, *battle);
                // The monster has two enemy numbers: 9030 when the guests fight and 9037 when the
                // party is alone.
                const int enemy = guests ? 9030 : 9037;
                battle->SpawnEnemy(13, enemy, 1);
                battle->rematchSlots[13] = enemy;
                battle->kind = BATTLE_KIND_NO_REMATCH;
                if (party != nullptr) {
                    for (int i = 0; i < 12; ++i) battle->rematchSlots[i] = party->formation[i];
                }
            }
            GoToStep(*this, 360);
            return EventResult::EVENT_CONTINUE;
        }
        case 360:
            // Fight clears the message for events 311 and 317; this battle does not use it, so the
            // mark is cleared on the first frame after the fight.
            if (stepFrame == 1) messageShown = 0;
            BossAfterBattle(*this, 9030);
            if (stepFrame == 1 && guests) RestoreGuests(*party);
            break;
        case 540:
            if (ClosingStep(*this, false)) {
                FinishOwnFlag(*this);
                // Event 326 is set directly to 2, finished, because rows 491 to 530 have just told
                // that the thicket withered. Its own Run does not finish its flag.
                SetEventFlag(*this, 326, 2);
                return EventResult::EVENT_DONE;
            }
            return EventResult::EVENT_CONTINUE;
        default: break;
    }
    const bool fena = Joined(*this, 6);
    const bool pirra = Joined(*this, 42);
    // Three facts select one of eight scripts: whether roster 42 has joined, whether the guests
    // fight, and whether roster 6 has joined. With 42 joined, 44 not and 6 not, the choice is
    // k319LinesBeforeFenaWithPirra. The portrait table depends on roster 6 alone.
    const Scene scene =
        pirra ? (guests ? (fena ? MakeScene(k319LinesWithPirra, k319Portraits)
                                : MakeScene(k319LinesBeforeFenaWithPirra, k319PortraitsBeforeFena))
                        : (fena ? MakeScene(k319LinesWithSannaAndPirra, k319Portraits)
                                : MakeScene(k319LinesWithSannaAndPirraBeforeFena, k319PortraitsBeforeFena)))
              : (guests ? (fena ? MakeScene(k319Lines, k319Portraits)
                                : MakeScene(k319LinesBeforeFena, k319PortraitsBeforeFena))
                        : (fena ? MakeScene(k319LinesWithSanna, k319Portraits)
                                : MakeScene(k319LinesWithSannaBeforeFena, k319PortraitsBeforeFena)));
    PlaySceneLine(*this, scene);
    return EventResult::EVENT_CONTINUE;
}

template <>
EventResult CFloorEvent<320>::Run() {
    // The null first entry holds the place of the alert picture, so the two join pictures keep the
    // second and third positions they have in event 312.
    Preamble(*this, {nullptr, "img1/Event/Join1.png", "img1/Event/Join2.png"}, {310});
    switch (step) {
        case 180: {
            const ScriptedEnemy enemy{13, 9031, 1};
            Fight(*this, 220, &enemy, 1, 190, false);
            return EventResult::EVENT_CONTINUE;
        }
        case 190: BossAfterBattle(*this, 9031); break;
        case 290:
        // The banner uses both steps, 290 and 300, and then leads to 310. Its result can be
        // ignored because the function returns in either case.
        case 300: JoinBanner(*this, 290, 11); return EventResult::EVENT_CONTINUE;
        default: break;
    }
    const bool witch = FlagOf(*this, 212) == 2;
    const Scene scene = Joined(*this, 11)
                            ? MakeScene(witch ? k320LinesJoined : k320LinesJoinedBeforeTheWitch, k320Portraits)
                        : witch ? MakeScene(k320Lines, k320Portraits)
                                : MakeScene(k320LinesBeforeTheWitch, k320Portraits);
    const int closed = PlayScene(*this, scene, {310});
    // The reaper is recruited when the closing is over, so the change of Joined cannot swap the
    // script while the scene is still running.
    if (closed != 0) {
        FinishOwnFlag(*this);
        RecruitCharacter(*this, 11);
    }
    return DoneWhen(closed);
}

template <>
EventResult CFloorEvent<327>::Run() {
    if (IsFirstFrame(*this)) {
        LoadMessageBox(*this);
        LoadBannerPictures(*this);
    }
    // The course of the re-fight lies in the shared script. This event supplies the enemy number
    // 9302 and passes the result on unchanged.
    return ShadowRefightScript(*this, 9302);
}

}  // namespace story02_04
