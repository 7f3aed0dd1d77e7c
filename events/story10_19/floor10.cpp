// Floor 10: the arrival (1000), the two breakers' battle (1010), the
// competition of the two builders (1012-1017), the star witch and the shield
// bearer (1011, 1018) and the scenes of 1019-1021.
#include <array>
#include <iterator>

#include "app/system.h"
#include "battle/battle.h"
#include "events/event_list.h"
#include "events/story10_19/story10_19.h"
#include "platform/platform.h"

namespace story10_19 {
namespace floor10 {
namespace {

// Steps run from 10 to 260 and the scene closes on 270, ten past the last line. Run passes this
// table's size for the variants as well, so an overlay must reuse steps found here: it swaps lines
// and adds none.
constexpr ScriptLine k1000[] = {
    First(10, 2, 11, 2, "第十階層……やっと@半分近くまで来たわね。"),
    Ln(20, 2, "空気が薄いのは気のせいかしら。"),
    LnP(30, 1, 10, 1, "枝がこんなに太いなんて……。@まるで大地みたいです。"),
    LnP(40, 33, 0, 33, "おう、待たせたな。@上の様子を見てきたぜ。"),
    Ln(50, 1, "ガヴォさん！@お帰りなさい。"),
    Ln(60, 2, "クイルは見つかったの？"),
    Ln(70, 33, "いや、まだだ。@だが上に向かったのは確かだ。"),
    Ln(80, 2, "相変わらず一人で@突っ走ってるのね。"),
    LnP(90, 4, 1, 4, "あの方らしいですね。"),
    Ln(100, 1, "この階層、なんだか@ざわざわしています。"),
    Ln(110, 1, "樹が何かを@怖がっているみたいな……。"),
    Ln(120, 33, "霊珠の巫女の勘ってやつか。"),
    Ln(130, 4, "アリアさんの感覚は@いつも確かですから。"),
    Ln(140, 2, "上の方で何かが@起きているのかもしれないわ。"),
    Ln(150, 1, "気をつけて進みましょう。"),
    Ln(160, 33, "俺は先を見てくる。@何かあったら呼んでくれ。"),
    Ln(170, 1, "ガヴォさんも、@一人で無茶はしないでくださいね。"),
    Ln(180, 2, "あなたが言っても@説得力がないわよ。"),
    Ln(190, 33, "はっ、違いねえ。"),
    Ln(200, 1, "えっ、わたしですか！？"),
    Ln(210, 33, "お前さんも大概だってことさ。"),
    Ln(220, 2, "ふふ、自覚がないのね。"),
    Ln(230, 1, "うう……気をつけます。"),
    Ln(240, 1, "それじゃあ、行きましょう！"),
    Ln(250, 4, "はい。@この階層も、きっと越えられます。"),
    Ln(260, 2, "油断だけはしないようにね。"),
};
// Before the fist fighter (roster 33) has joined he comes up to the party
// for the first time since floor 4; once the shield bearer (17) has joined,
// the party tells him that one is found.
constexpr ScriptLine k1000OfGavoArriving[] = {
    LnP(40, 33, 0, 33, "おう、やっと追いついたぜ。"),
    Ln(50, 1, "ガヴォさん！@ご無事だったんですね。"),
};
// Stays within steps 60 to 90 and leaves 40 and 50 to the arrival lines above.
constexpr ScriptLine k1000WithQuill[] = {
    Ln(60, 2, "クイルのこと、@もう心配いらないわね。"),
    Ln(70, 33, "ああ。@……あいつが無事なら、それでいい。"),
    Ln(80, 2, "素直じゃないのね。"),
    LnP(90, 4, 1, 4, "お二人らしいですね。"),
};
constexpr auto k1000BeforeGavo = WithLinesOf(k1000, k1000OfGavoArriving);
constexpr auto k1000AfterQuill = WithLinesOf(k1000, k1000WithQuill);
// The two overlays share no step (40 and 50 against 60 to 90), so laying one on top of the other
// loses no line.
constexpr auto k1000BeforeGavoAfterQuill = WithLinesOf(k1000BeforeGavo, k1000WithQuill);

// Steps 301, 420 and 430 have no line because Run handles them: step 300 jumps to the battle at
// 301, which leads on to 310, and after 410 the recruit banner shows and hides before the close at
// 440.
constexpr ScriptLine k1010[] = {
    First(10, 2, 11, 2, "あそこ、誰か戦ってるわ！"),
    LnP(20, 1, 10, 1, "二体の魔物に@囲まれています！"),
    Ln(30, 2, "あの二人……見覚えがあるわね。"),
    Ln(40, 1, "第四階層で会った@旅の方たちです！"),
    Ln(50, 1, "助けに行きましょう！"),
    Ln(60, 2, "待って、様子がおかしいわ。"),
    Ln(70, 1, "え……？"),
    {80, 36, "ちぇっ、しぶとい奴らだね！", 0, 36, 0, 300, 0, 240},
    LnP(90, 37, 1, 37, "ジュナ、下がって。@挟まれている。"),
    Ln(100, 36, "下がるなんて@あたいの性に合わないよ！"),
    Ln(110, 37, "君はいつもそうだ。"),
    Ln(120, 36, "ん？　誰か来たね。"),
    AtP(130, 2, 30, 11, 2, 1, "加勢するわ！@話は後よ！"),
    Ln(140, 37, "君たちは……@第四階層の。"),
    LnP(150, 1, 10, 1, "お久しぶりです！"),
    Ln(160, 2, "あの二体、@ただの魔物じゃないわね。"),
    Ln(170, 36, "そうさ。こいつら、@壁を守ってやがるんだ。"),
    Ln(180, 36, "あたいが壁を壊そうとしたら@襲ってきたのさ。"),
    Ln(190, 1, "壁を……壊す？"),
    Ln(200, 2, "封じられた扉の話は@まだ続いていたのね。"),
    Ln(210, 37, "第七階層の鍵は@もう手に入れたんだ。"),
    Ln(220, 36, "だから今度は@この先の壁の番さ！"),
    Ln(230, 2, "鍵があるなら@壊す必要はないんじゃない？"),
    Ln(240, 36, "……そ、それはそれさ！"),
    Ln(250, 36, "壊した方が早いだろ！"),
    Ln(260, 1, "ふふっ、ジュナさんらしいです。"),
    Ln(270, 37, "すまないが、@手を貸してくれないか。"),
    Ln(280, 36, "二人じゃ手が足りないんだ！"),
    Ln(290, 2, "しょうがないわね。@一緒に片付けましょう！"),
    Jump(300, 36, 301, "よし！　ぶっ壊すよ！"),
    AtP(310, 36, 120, 0, 36, 120, "ははっ、やったね！"),
    LnP(320, 37, 1, 37, "助かったよ。@ありがとう。"),
    Ln(330, 36, "あんたたち、@なかなかやるじゃないか！"),
    LnP(340, 1, 10, 1, "お二人とも、@お怪我はありませんか？"),
    LnP(350, 2, 11, 2, "これからどうするの？"),
    Ln(360, 36, "決めた！　あたいたちも@あんたたちと行くよ！"),
    Ln(370, 37, "アルヴォも上で@待っているはずだ。"),
    Ln(380, 36, "一緒に行けば@そのうち会えるさ！"),
    Ln(390, 37, "俺からもお願いする。@君たちとなら心強い。"),
    Ln(400, 36, "よろしく頼むよ！"),
    Ln(410, 1, "はい！　よろしくお願いします！"),
};
// Once the storm keeper (roster 27) has joined, the two find him with the party.
constexpr ScriptLine k1010WithAlvo[] = {
    Ln(370, 37, "アルヴォも@君たちと一緒なんだな。"),
    Ln(380, 36, "なら、なおさら@あたいたちも行かなきゃね！"),
};
// Differs from the base at 370 and 380, the two lines that speak of him as waiting further up.
constexpr auto k1010AfterAlvo = WithLinesOf(k1010, k1010WithAlvo);
// Once the two breakers have joined (a game begun with every companion) the
// party finds them gone ahead and fighting: they are greeted as companions
// and stay with the party.
constexpr ScriptLine k1010OfCompanions[] = {
    Ln(30, 2, "ジュナとケルトじゃない！"),
    Ln(40, 1, "いつの間に@先へ行っていたんですか！"),
    Ln(140, 37, "君たちか。@いいところに来てくれた。"),
    LnP(150, 1, 10, 1, "無事でよかったです！"),
    Ln(330, 36, "やっぱり、あんたたちと@一緒だと楽だね！"),
    Ln(360, 36, "よし、壁は後回し！@みんなと一緒に行くよ！"),
    Ln(390, 37, "勝手に先へ出てすまなかった。@君たちがいると心強い。"),
    Ln(400, 36, "また頼むよ！"),
    Ln(410, 1, "はい！@また一緒に行きましょう！"),
};
// With the storm keeper (roster 27) in the party as well.
constexpr ScriptLine k1010OfCompanionsWithAlvo[] = {
    Ln(370, 37, "アルヴォも@待たせてしまったな。"),
    Ln(380, 36, "さあ、@みんなで上を目指すよ！"),
};
// Keeps the base lines at 370 and 380, where the storm keeper is still expected above.
constexpr auto k1010Companions = WithLinesOf(k1010, k1010OfCompanions);
// Built on the companions' table, not on k1010, so that both sets of changes are present; they
// have no step in common.
constexpr auto k1010CompanionsWithAlvo = WithLinesOf(k1010Companions, k1010OfCompanionsWithAlvo);

// Two scenes in one table: 10 to 100 closes on 110, and 200 to 310 closes on 320. The starting
// step that Run passes selects the scene, and the gap before 200 leaves room for the first closing
// step.
constexpr ScriptLine k1011[] = {
    First(10, 2, 11, 2, "あら、この星図……。"),
    LnP(20, 1, 10, 1, "床に描かれていますね。"),
    Ln(30, 2, "星の配置を記したものね。@誰が描いたのかしら。"),
    Ln(40, 1, "線がまだ新しいです。"),
    LnP(50, 4, 9, 4, "星詠みの術に使うものですね。"),
    Ln(60, 1, "星詠み……。@ペラさんと同じ術ですか？"),
    Ln(70, 4, "ペラさんとは別の術者が@近くにいるのかもしれません。"),
    Ln(80, 4, "星の導きを辿る方は、@同じ場所に戻ってくるものです。"),
    Ln(90, 2, "待っていれば@会えるってことね。"),
    Ln(100, 1, "探してみましょう！"),
    First(200, 2, 11, 2, "あら、この星図……。"),
    LnP(210, 1, 10, 1, "床に描かれていますね。"),
    Ln(220, 2, "星の配置を記したものね。"),
    Ln(230, 1, "エロアさん、分かりますか？"),
    LnP(240, 31, 9, 31, "ええ。これは@星詠みの魔女の印ね。"),
    Ln(250, 1, "星詠みの魔女……@ペラさんですか？"),
    Ln(260, 31, "ええ。占い師の間では@有名な方よ。"),
    Ln(270, 2, "ペラがこの近くに？"),
    Ln(280, 31, "星図が新しいもの。@きっとまだいるわ。"),
    Ln(290, 1, "会ってみたいです！"),
    Ln(300, 31, "ふふ、星が@巡り合わせてくれるわ。"),
    Ln(310, 1, "探してみましょう！"),
};
// On the fortune teller's path, once the star witch has joined (a game begun
// with every companion) the chart is another reader's: she is not looked
// for nearby.
constexpr ScriptLine k1011OfPellaThere[] = {
    Ln(250, 1, "星詠みの魔女……@ペラさんと同じ術ですか？"),
    Ln(260, 31, "ええ。でも、@ペラ様とは別の方の印ね。"),
    Ln(270, 2, "ペラの他にも@星詠みがいるの？"),
};
// The replaced steps, 250 to 270, lie in the second scene, so this table reads the same as the
// base when the scene begins at 10.
constexpr auto k1011PellaThere = WithLinesOf(k1011, k1011OfPellaThere);

// The base wording fits a party that has met her on floor 7 and has not yet recruited her: she
// recalls the footing there at step 40 and offers herself as the reward at 220. The scene closes
// on 280.
constexpr ScriptLine k1012[] = {
    First(10, 38, 0, 38, "あっ、あなたたち！@ちょうどいいところに！"),
    LnP(20, 2, 11, 2, "リラじゃない。@今度は何？"),
    LnP(30, 32, 10, 32, "……リラ。@相変わらず騒がしいね。"),
    Ln(40, 38, "フィルンも一緒なのね！@第七階層の足場は@ちゃんと固めておいたわよ。"),
    Ln(50, 32, "それで、@今度はここに柱？"),
    Ln(60, 38, "そう。この階層に、@大樹を支える柱を建てたいの。"),
    Ln(70, 38, "でも、柱の場所に@魔物が居座っているのよ。"),
    Ln(80, 32, "ああ、あの@歩き回ってるやつか。"),
    LnP(90, 1, 9, 1, "どんな魔物なんですか？"),
    Ln(100, 38, "大きな角を持った獣よ。@この階層をうろついているわ。"),
    Ln(110, 2, "それを倒してほしいってこと？"),
    Ln(120, 38, "話が早いわね！"),
    Ln(130, 2, "なんでわたしたちが……。"),
    Ln(140, 38, "実は、競争しているの。"),
    Ln(150, 1, "競争、ですか？"),
    Ln(160, 38, "モスクじいさんと、@どちらが先に成果を出すか。"),
    Ln(170, 38, "あいつにだけは@負けたくないのよ！"),
    Ln(180, 32, "……子どもみたいな理由だね。"),
    Ln(190, 38, "う、うるさいわね！"),
    Ln(200, 32, "まあいいけど。@魔物退治なら慣れてるし。"),
    Ln(210, 2, "報酬はあるんでしょうね？"),
    Ln(220, 38, "もちろん！　わたし自身が@力を貸してあげるわ！"),
    Ln(230, 1, "リラさんが仲間に？"),
    Ln(240, 38, "柱を建てたら@あなたたちと行くわ。"),
    Ln(250, 2, "……まあ、悪くないわね。"),
    Ln(260, 38, "決まりね！　よろしく！"),
    Ln(270, 1, "角の獣、探してみます！"),
};
// Before the party has met the builder on floor 7 (713) she introduces
// herself and the sage she races.
constexpr ScriptLine k1012AsStrangers[] = {
    First(10, 38, 0, 38, "ちょっと！　そこのあなたたち！"),
    LnP(20, 2, 11, 2, "今度は何？"),
    Ln(40, 38, "フィルンの連れね？@わたしはリラ。柱を建てる者よ。"),
    Ln(160, 38, "モスクっていう賢者と@どちらが先に成果を出すか。"),
};
// Replaces 10, 20, 40 and 160, the steps where the base takes her or the sage as already known.
constexpr auto k1012Before713 = WithLinesOf(k1012, k1012AsStrangers);
// Once the builder has joined (a game begun with every companion) she asks
// the party as one of them, and her reward is her pillars' full strength.
constexpr ScriptLine k1012OfCompanion[] = {
    First(10, 38, 0, 38, "あっ、みんな！@ちょうどいいところに！"),
    Ln(40, 38, "フィルンも聞いて！@頼みがあるの。"),
    Ln(220, 38, "もちろん！　柱の力、@これからは全部@あなたたちに貸してあげる！"),
    Ln(230, 1, "リラさんの@本気の柱ですか？"),
    Ln(240, 38, "そうよ。@柱を建てたら見せてあげる。"),
};
// Laid over k1012 and not over the strangers' lines: a companion is known to the party whatever
// flag 713 holds.
constexpr auto k1012Companion = WithLinesOf(k1012, k1012OfCompanion);

// Steps 10 to 60 are the reminder, closing on 70, and 200 to 330 the reward scene. The stretch
// from 340 to the close at 360 has no lines because RewardScript puts the recruit banner there.
constexpr ScriptLine k1013[] = {
    First(10, 38, 0, 38, "角の獣はまだなの？"),
    LnP(20, 1, 10, 1, "まだ見つけられていなくて……。"),
    Ln(30, 38, "この階層をうろついているはずよ。"),
    LnP(40, 2, 11, 2, "そう簡単に言わないでよ。"),
    Ln(50, 38, "モスクに先を越される前に@お願いね！"),
    Ln(60, 1, "がんばって探します！"),
    First(200, 1, 10, 1, "リラさん、@角の獣を倒しました！"),
    LnP(210, 2, 11, 2, "苦労したわよ。"),
    LnP(220, 38, 0, 38, "本当！？　すごいわ！"),
    Ln(230, 38, "これで柱が建てられる！"),
    Ln(240, 1, "よかったです！"),
    Ln(250, 38, "見てなさい、@すぐに建ててみせるわ。"),
    LnP(260, 32, 9, 32, "……本当に@一人で建てる気だ。"),
    Ln(270, 38, "ふう……できたわ！"),
    Ln(280, 38, "これでモスクに勝ったわね！"),
    Ln(290, 32, "勝ち負けの問題なのかな。"),
    Ln(300, 2, "それで、約束は？"),
    Ln(310, 38, "もちろん守るわよ。@あなたたちと行くわ！"),
    Ln(320, 1, "よろしくお願いします！"),
    Ln(330, 38, "柱の力、@見せてあげるわね！"),
};

// Follows a win of the sage, as the close of 1016 opens it; that is why she concedes at step 40.
// The scene closes on 220.
constexpr ScriptLine k1014[] = {
    First(10, 39, 10, 39, "……来たか、リラ。"),
    LnP(20, 38, 0, 38, "モスク！"),
    LnP(30, 2, 11, 2, "また競争の話？"),
    Ln(40, 38, "今回はあなたの勝ちね。"),
    Ln(50, 39, "勝ち負けなど、@最初からどうでもいい。"),
    Ln(60, 39, "私は、@大樹の声を聞きたかっただけだ。"),
    Ln(70, 38, "……あなたって@いつもそうよね。"),
    Ln(80, 39, "お前こそ、@柱にこだわりすぎだ。"),
    Ln(90, 39, "柱がなくとも、@樹は立っている。"),
    Ln(100, 38, "わたしは@支えたかったのよ。"),
    Ln(110, 38, "この樹が@倒れてしまわないように。"),
    Ln(120, 39, "……知っている。"),
    Ln(130, 38, "ふん。次は負けないわ。"),
    Ln(140, 38, "上の階層で@もう一度勝負よ！"),
    LnP(150, 1, 9, 1, "リラさん、@行ってしまうんですか？"),
    Ln(160, 38, "ええ。@次の柱を探しに行くわ。"),
    {170, 39, "……騒がしい奴だ。", 0, 0, 0, 60, 0, 1},
    Ln(180, 1, "でも、@仲がいいんですね。"),
    Ln(190, 39, "……さあな。"),
    Ln(200, 2, "素直じゃないわね。"),
    Ln(210, 1, "また会えるといいですね。"),
};
// Once the builder has joined (a game begun with every companion) she only
// goes ahead to the next pillar and stays one of the party.
constexpr ScriptLine k1014OfLirraThere[] = {
    LnP(150, 1, 9, 1, "リラさん、@先に行くんですか？"),
    Ln(160, 38, "ええ。@次の柱の場所を@先に見てくるわ。"),
    Ln(210, 1, "すぐに@戻ってきてくださいね。"),
};
// Swaps the farewell at 150, 160 and 210. The quarrel before it fits both cases and stays as it
// is.
constexpr auto k1014LirraThere = WithLinesOf(k1014, k1014OfLirraThere);

// Steps 10 to 170, closing on 180. The base wording counts on the meeting of floor 8: at step 40
// he names no one but the companion he already knows.
constexpr ScriptLine k1015[] = {
    First(10, 39, 0, 39, "……待て。"),
    LnP(20, 2, 11, 2, "わっ、びっくりした。"),
    LnP(30, 32, 10, 32, "……じいさん、@気配を消して近づかないでよ。"),
    Ln(40, 39, "フィルンも一緒か。@ちょうどいい。"),
    Ln(50, 32, "じいさんが@こんな所まで出てくるなんてね。"),
    Ln(60, 32, "いつもは後ろで@本を読んでるのに。"),
    Ln(70, 39, "そうだ。@だから頼みがある。"),
    Ln(80, 39, "この階層に、@羽の生えた魔物がいる。"),
    Ln(90, 39, "あれを倒してほしい。"),
    LnP(100, 1, 9, 1, "その魔物が@何か悪さをするんですか？"),
    Ln(110, 39, "大樹の声を@かき消してしまうのだ。"),
    Ln(120, 32, "声、ねえ……。"),
    Ln(130, 39, "リラの柱より先に、@私は声を聞き届けたい。"),
    Ln(140, 2, "あなたも競争してるのね。"),
    Ln(150, 39, "……否定はしない。@礼として私も力を貸そう。"),
    Ln(160, 1, "分かりました！"),
    Ln(170, 39, "頼んだぞ。"),
};
// Before the party has met the sage on floor 8 (818) he introduces himself.
constexpr ScriptLine k1015AsStrangers[] = {
    Ln(40, 39, "私はモスク。@後衛の賢者と呼ばれている。"),
    Ln(50, 32, "……自分で言うんだ、それ。"),
    Ln(60, 32, "前に出ない人ってことだよ。"),
};
// The three replaced steps, 40 to 60, form one exchange, the introduction and the two replies to
// it, so they have to change together.
constexpr auto k1015Before818 = WithLinesOf(k1015, k1015AsStrangers);
// Once the sage has joined (a game begun with every companion) he asks the
// party as one of them.
constexpr ScriptLine k1015OfCompanion[] = {
    Ln(40, 39, "フィルン、皆も。@少し話を聞いてくれ。"),
    Ln(150, 39, "……否定はしない。@礼に、私の知恵を尽くそう。"),
};
// At 150 he offers his wisdom in place of joining, since he is already one of the party.
constexpr auto k1015Companion = WithLinesOf(k1015, k1015OfCompanion);

// The same layout as k1013 with a shorter reminder: 10 to 30 closes on 40, and the reward runs
// from 200 to 330. Both tables must leave 340 to 360 free, because RewardScript uses these steps
// for either of them.
constexpr ScriptLine k1016[] = {
    First(10, 39, 0, 39, "羽の魔物は、まだか。"),
    LnP(20, 1, 11, 1, "すみません、まだです。"),
    Ln(30, 39, "急ぐことはない。@だが、忘れるな。"),
    First(200, 1, 10, 1, "モスクさん、@羽の魔物を倒しました！"),
    LnP(210, 2, 11, 2, "手強かったわよ。"),
    LnP(220, 39, 0, 39, "……そうか。"),
    Ln(230, 39, "静かになった。@大樹の声が聞こえる。"),
    Ln(240, 1, "どんな声なんですか？"),
    Ln(250, 39, "……痛い、と言っている。"),
    LnP(260, 32, 9, 32, "痛い……？"),
    Ln(270, 39, "何かが、@大樹を蝕んでいるのだ。"),
    Ln(280, 39, "それを確かめたい。"),
    Ln(290, 32, "なんだか@穏やかじゃない話だね。"),
    Ln(300, 2, "約束は守ってくれるのよね？"),
    Ln(310, 39, "もちろんだ。@お前たちと行こう。"),
    Ln(320, 1, "よろしくお願いします！"),
    Ln(330, 39, "後ろは任せろ。"),
};

// The counterpart of k1014, opened by the close of 1013: here the builder has won and says so at
// step 50. It also closes on 220.
constexpr ScriptLine k1017[] = {
    First(10, 38, 10, 38, "あら、モスク。"),
    LnP(20, 39, 0, 39, "……リラか。"),
    LnP(30, 1, 11, 1, "お二人とも、@お知り合いなんですよね。"),
    Ln(40, 39, "古い付き合いだ。"),
    Ln(50, 38, "今回はわたしの勝ちね！"),
    Ln(60, 38, "柱はもう建てたわ。"),
    Ln(70, 39, "……見た。@見事な柱だった。"),
    Ln(80, 38, "えっ……？"),
    Ln(90, 38, "あなたが褒めるなんて@珍しいじゃない。"),
    Ln(100, 39, "事実を言ったまでだ。"),
    Ln(110, 39, "だが、大樹の声は@私が先に聞く。"),
    Ln(120, 38, "望むところよ！"),
    Ln(130, 39, "上の階層で待っている。"),
    Ln(140, 39, "負けるつもりはない。"),
    LnP(150, 2, 9, 2, "あなたも行っちゃうの？"),
    Ln(160, 39, "ああ。@声の主を探さねばならん。"),
    {170, 38, "……相変わらず@勝手な人ね。", 0, 0, 0, 60, 0, 1},
    Ln(180, 1, "でも、リラさん@嬉しそうです。"),
    At(190, 38, 60, "そ、そんなことないわよ！"),
    Ln(200, 2, "顔が赤いわよ。"),
    Ln(210, 1, "ふふっ。"),
};
// Once the sage has joined he only goes ahead after the voice.
constexpr ScriptLine k1017OfMoskThere[] = {
    LnP(150, 2, 9, 2, "あなたも@先に行くの？"),
    Ln(160, 39, "ああ。@声の主を探してくる。"),
};
// Swaps only the question at 150 and its answer at 160.
constexpr auto k1017MoskThere = WithLinesOf(k1017, k1017OfMoskThere);

// 1018, path of roster character 17 (16 has joined).
constexpr ScriptLine k1018[] = {
    First(10, 2, 11, 2, "また星図があるわ。"),
    LnP(20, 4, 10, 4, "誰かが@ここで待っていたようですね。"),
    LnP(30, 1, 9, 1, "あれ？　向こうから@誰か来ます。"),
    AtP(40, 17, 60, 0, 17, 1, "……お前たちか。"),
    Ln(50, 2, "クイル！"),
    Ln(60, 4, "ご無事だったのですね。"),
    Ln(70, 17, "ペラに呼ばれた。@星がここを示したと。"),
    Ln(80, 4, "ペラさんの星詠みですか。"),
    Ln(90, 2, "あなた、ガヴォが@ずっと探してたわよ。"),
    Ln(100, 1, "心配していましたよ。"),
    Ln(110, 17, "……知っている。"),
    Ln(120, 1, "会ってあげないんですか？"),
    Ln(130, 4, "一人で背負うのは@お辛いでしょう。"),
    Ln(140, 17, "俺の盾は、@誰かを守るためのものだ。"),
    Ln(150, 1, "だったら、@わたしたちと一緒に行きませんか？"),
    Ln(160, 2, "守る相手なら@ここにたくさんいるわよ。"),
    Ln(170, 17, "……ふっ。@言うようになったな。"),
    Ln(180, 17, "いいだろう。"),
    Ln(190, 4, "本当ですか！"),
    Ln(200, 17, "ペラも、@お前たちと行けと言った。"),
    Ln(210, 17, "星の導きには@逆らえん。"),
    Ln(220, 1, "よろしくお願いします！"),
    Ln(230, 17, "前は任せろ。@一歩も退かん。"),
    Ln(240, 2, "ガヴォにも@ちゃんと顔を見せなさいよ。"),
    Ln(250, 17, "……考えておく。"),
    // Path of roster character 16.
    First(500, 2, 11, 2, "また星図があるわ。"),
    LnP(510, 31, 10, 31, "この星の並び……@近くにいるわ。"),
    LnP(520, 1, 9, 1, "あっ、あそこに誰か！"),
    AtP(530, 16, 60, 0, 16, 1, "あら、また会えたわね。@星の言った通り。"),
    Ln(540, 2, "ペラ！@あの星図、あなたが描いたのね。"),
    Ln(550, 31, "ペラ様……！@お会いできて光栄です。"),
    Ln(560, 16, "エロア、久しぶりね。@元気そうで何より。"),
    Ln(570, 31, "覚えていてくださったのですか。"),
    Ln(580, 2, "知り合いだったの？"),
    Ln(590, 1, "エロアさんの@先生なんですか？"),
    Ln(600, 31, "昔、少しだけ@教わったことがあるの。"),
    Ln(610, 16, "あなたたちのこと、@星が教えてくれたわ。"),
    Ln(620, 31, "ペラ様、@星は何と？"),
    Ln(630, 16, "大樹の上で、@古い災いが目覚めつつある。"),
    Ln(640, 1, "災い……ですか？"),
    Ln(650, 16, "剣の形をした@何かが見えたわ。"),
    Ln(660, 16, "それが人の心を@縛っている。"),
    Ln(670, 31, "剣……。"),
    Ln(680, 16, "だから、@わたしもあなたたちと行くわ。"),
    Ln(690, 1, "本当ですか！"),
    Ln(700, 16, "星の導きよ。@よろしくね、巫女さん。"),
    Ln(710, 2, "心強いわね。"),
    Ln(720, 16, "それと、クイルも@あなたたちと一緒なのね。"),
    Ln(730, 16, "あの人の盾があれば、@星も安心だわ。"),
};
// On her path the shield bearer (roster 17) has joined on floor 5; were he
// away, she would foretell him.
constexpr ScriptLine k1018OfQuillAway[] = {
    Ln(720, 16, "それと、@盾を持った人が近くにいるわ。"),
    Ln(730, 16, "いずれ、@その人もここへ来るでしょう。"),
};
// The base lines at 720 and 730 take him to be with the party, so this table has to be used
// whenever he has not joined.
constexpr auto k1018BeforeQuill = WithLinesOf(k1018, k1018OfQuillAway);
// Before her challenge on floor 2 (212) and her scene on floor 5 (513) the
// star witch is met here for the first time: she gives her name.
constexpr ScriptLine k1018OfPellaUnmet[] = {
    AtP(530, 16, 60, 0, 16, 1, "はじめまして。星の言った通りね。@わたしはペラ。星詠みの魔女よ。"),
    Ln(540, 2, "星詠み……？@あの星図、あなたが描いたのね。"),
};
// Steps 530 and 540 both lie on her path, so the overlay changes nothing on his.
constexpr auto k1018Unmet = WithLinesOf(k1018, k1018OfPellaUnmet);
// Combines 530 and 540 from one overlay with 720 and 730 from the other; no step is written twice.
constexpr auto k1018UnmetBeforeQuill = WithLinesOf(k1018BeforeQuill, k1018OfPellaUnmet);
// On his path, once the shield bearer has joined (a game begun with every
// companion) he has gone ahead alone: the party keeps him by its side.
constexpr ScriptLine k1018OfQuillThere[] = {
    Ln(50, 2, "クイル！@また一人で先に行ってたのね。"),
    Ln(150, 1, "だったら、@もう一人で行かないでください。"),
    Ln(190, 4, "よかった……。"),
    Ln(220, 1, "これからもお願いします！"),
};
// The changes at 50, 150, 190 and 220 are all on his path. Her path keeps the base lines at 720
// and 730, which are right here because he has joined.
constexpr auto k1018QuillThere = WithLinesOf(k1018, k1018OfQuillThere);
constexpr auto k1018UnmetQuillThere = WithLinesOf(k1018Unmet, k1018OfQuillThere);

// Steps 10 to 40 and 200 to 230 hold the same four lines: both forms open alike, and only the
// second goes on, up to 420. They close on 50 and 430. A change to the shared opening has to be
// made in both places.
const ScriptLine k1019[] = {
    First(10, 2, 11, 2, "ジェッサ、どうしたの？"),
    LnP(20, 10, 10, 10, "この樹……@葉の色がおかしいの。"),
    LnP(30, 1, 0, 1, "病気なんでしょうか？"),
    Ln(40, 10, "分からない……。@もっと詳しい人がいれば。"),
    First(200, 2, 11, 2, "ジェッサ、どうしたの？"),
    LnP(210, 10, 10, 10, "この樹……@葉の色がおかしいの。"),
    LnP(220, 1, 0, 1, "病気なんでしょうか？"),
    Ln(230, 10, "分からない……。@もっと詳しい人がいれば。"),
    LnP(240, 13, 1, 13, "なら、あたしの出番だね。"),
    Ln(250, 13, "ちょっと見せてごらん。"),
    Ln(260, 10, "マレン、@樹のことも分かるの？"),
    Ln(270, 2, "からくり技師でしょ、あなた。"),
    Ln(280, 10, "……そうよね。"),
    Ln(290, 13, "からくりも樹も、@中を流れるものは同じさ。"),
    Ln(300, 10, "流れるもの？"),
    Ln(310, 13, "ほら、この管。@水の流れが詰まってる。"),
    Ln(320, 2, "本当だわ……。@幹の中に何か溜まってる。"),
    Ln(330, 13, "黒い澱みだね。@上の方から流れてきてる。"),
    Ln(340, 10, "上から……。"),
    Ln(350, 13, "詰まりを抜けば@この枝は持ち直すよ。"),
    Ln(360, 10, "お願い、手伝って！"),
    Ln(370, 13, "任せな。@ジェッサは葉を癒してやって。"),
    Ln(380, 10, "うん！"),
    Ln(390, 1, "葉の色が……@戻っていきます！"),
    Ln(400, 13, "ふう、こんなもんだね。"),
    Ln(410, 10, "ありがとう、マレン。"),
    Ln(420, 1, "黒い澱み……@気になりますね。"),
};

// Step 40 has speaker -1 because its text is narration and not spoken by a character. The scene
// closes on 100.
const ScriptLine k1020[] = {
    First(10, 2, 11, 2, "見て、あの枝。"),
    Ln(20, 2, "焼け焦げた跡があるわ。"),
    LnP(30, 1, 10, 1, "炎……でしょうか。"),
    Ln(40, -1, "黒く焼けた枝が、@上の階層へと続いている。"),
    Ln(50, 2, "誰かが炎の術で@戦ったのかしら。"),
    Ln(60, 1, "でも、魔物の姿は@ありません。"),
    Ln(70, 2, "焼け跡は@次の階層へ続いてるわね。"),
    Ln(80, 1, "追いかけてみましょう。"),
    Ln(90, 2, "ええ。@嫌な予感がするけど。"),
};

// Run relies on the portrait slots set here: step 60 puts 42 in slot 1, step 90 puts her in slot
// 10 and step 100 puts 44 in slot 11. The bursts of steps 80 and 160 empty exactly these slots, so
// a slot changed here must be changed there too.
constexpr ScriptLine k1021[] = {
    First(10, 1, 10, 1, "あれ……@向こうで光っています！"),
    LnP(20, 2, 11, 2, "誰か戦っているわ！"),
    Ln(30, 1, "あの人……@様子がおかしいです。"),
    Ln(40, 2, "近づかない方がいいわ。@ここから見ましょう。"),
    {50, 106, "……まだだ。@まだ足りない。", 0, 106, 0, 260, 0, 260},
    AtP(60, 42, 30, 1, 42, 30, "その剣を捨てなさい！@あなたは操られている！"),
    Ln(70, 106, "黙れ……。"),
    At(80, 106, 100, "邪魔をするなら、@斬る。"),
    AtP(90, 42, 60, 10, 42, 1, "くっ……なんて力なの。"),
    LnP(100, 44, 11, 44, "ピラ、時を稼ぐわ！"),
    Ln(110, 106, "無駄だ。"),
    Ln(120, 44, "時の流れよ、@彼女を縛って！"),
    Ln(130, 106, "……時すら斬る。"),
    Ln(140, 42, "サンナ、逃げて！"),
    Ln(150, 44, "だめ……@止められない！"),
    At(160, 106, 120, "……また、つまらぬものを斬った。"),
    At(170, 1, 220, "……行ってしまいました。"),
    Ln(180, 2, "あの二人も@いなくなったわね。"),
    Ln(190, 1, "無事だといいんですけど……。"),
    Ln(200, 2, "あの剣の女……@ただ者じゃないわ。"),
    Ln(210, 1, "心が……泣いているように@見えました。"),
};
// Once the fortress maiden has joined (a game begun with every companion)
// the party knows the one the sword holds; once the bell and the
// time-weaver have, it knows the two who fight her.
constexpr ScriptLine k1021OfNiraThere[] = {
    Ln(30, 1, "ニラさん……！？@様子がおかしいです。"),
    Ln(200, 2, "ニラ……@あの剣に呑まれてるのね。"),
};
constexpr ScriptLine k1021OfBellThere[] = {
    Ln(40, 2, "ピラとサンナよ！@……だめ、ここから近づけないわ。"),
};
// Steps 30 and 200 here and step 40 in the next table do not overlap, so Run can apply either
// overlay or both.
constexpr auto k1021NiraThereFits = WithLinesOf(k1021, k1021OfNiraThere);
constexpr auto k1021BellThereFits = WithLinesOf(k1021, k1021OfBellThere);

// The black cut of 1010's step 80 and 1021's steps 50 and 170.
void DrawBlackCut(int f) { DrawBlackBox(SceneCutAlpha(f, 3, 101, 600)); }
// The white burst of 1021's steps 80 and 160.
void DrawWhiteBurst(int f) { DrawWhiteFlashBox(f < 41 ? 13 * f : 780 - 13 * f); }

// The reward of the competition: the winner's flags, the loser's request
// and reward closed, the loser's follow-up scene opened.
void CloseCompetition(CEvent& e, int winner, int otherRequest, int otherReward, int followUp) {
    // For a win of 1013, flag 1013 becomes 2, 1015 and 1016 become 0 and 1017 becomes 1. The zeros
    // are written whatever the flags held before, so a rival request that was already accepted is
    // withdrawn as well.
    SetEventFlag(e, winner, 2);
    SetEventFlag(e, otherRequest, 0);
    SetEventFlag(e, otherReward, 0);
    SetEventFlag(e, followUp, 1);
}

// Closing writes of 1018, on both paths.
void Close1018(CEvent& e) {
    // This has to come first: the condition below reads the flag of 1018 itself and would not hold
    // on this frame if the event were still unfinished.
    FinishOwnFlag(e);
    SetEventFlag(e, 1110, 1);
    // Opens 1210 only when all three scenes are finished. With 1018 and 1020 at 2 but 1112 still
    // at 1, flag 1210 is left as it is.
    if (FlagOf(e, 1018) == 2 && FlagOf(e, 1020) == 2 && FlagOf(e, 1112) == 2) SetEventFlag(e, 1210, 1);
}

// Once the builder or the sage has joined, the reward scene keeps them as
// companions.
constexpr ScriptLine k1013OfCompanion[] = {
    Ln(310, 38, "もちろん守るわよ。@これからは本気で力を貸すわ！"),
    Ln(320, 1, "これからもお願いします！"),
};
constexpr ScriptLine k1016OfCompanion[] = {
    Ln(310, 39, "もちろんだ。@私の知恵、存分に使え。"),
    Ln(320, 1, "これからもお願いします！"),
};
// Only 310 and 320 change, both in the reward part; a companion gives the same reminder as before.
constexpr auto k1013Companion = WithLinesOf(k1013, k1013OfCompanion);
constexpr auto k1016Companion = WithLinesOf(k1016, k1016OfCompanion);

// The reward scene of 1013 and 1016: a reminder until the enemy has been
// beaten, then the recruit and the competition's close.
EventResult RewardScript(CEvent& e, const ScriptLine* lines, std::size_t count, int enemy, int roster,
                         int reminderClosing, void (*onClose)(CEvent&)) {
    // Both possible endings are listed, the reminder's own (70 for 1013, 40 for 1016) and the
    // shared 360. PlayScene below gets the same pair, and the two lists have to agree.
    Frame(e, {nullptr, kJoin1, kJoin2}, {reminderClosing, 360});
    // The banner fills the steps between the last line at 330 and the close at 360. They are not
    // in the table, so the frame ends here before PlayScene is reached.
    if (RecruitBanner(e, 340, roster)) return EventResult::EVENT_CONTINUE;
    // One victory is enough: a counter of 0 starts the reminder at 10, and 1 or more starts the
    // reward at 200.
    const int closed = PlayScene(e, lines, count, EnemyCounter(e, enemy) >= 1 ? 200 : 10, {reminderClosing, 360});
    // A reminder ends with 70 or 40 instead, so it writes no flag and recruits no one, and the
    // scene stays available until the enemy has been beaten.
    if (closed == 360) {
        onClose(e);
        RecruitCharacter(e, roster);
    }
    return DoneWhen(closed);
}

}  // namespace
}  // namespace floor10

using namespace floor10;

// Shows the scheme of this floor's scripts: draw the frame, choose the table that fits the party,
// and let PlayScene walk through it. Its result is 0 while the scene runs and the closing step
// once it is over; only then are flags written, and DoneWhen turns the same value into the event's
// result.
template <>
EventResult CTreeEvent<1000>::Run() {
    Frame(*this, {}, {270});
    const bool gavo = Joined(*this, 33), quill = Joined(*this, 17);
    // Two conditions give four tables: with 33 but without 17 the base plays, with both the lines
    // about the one who was found, with neither the arrival lines, and with 17 alone the two
    // overlays together.
    const ScriptLine* lines = gavo && !quill ? k1000
                              : gavo         ? k1000AfterQuill.data()
                              : !quill       ? k1000BeforeGavo.data()
                                             : k1000BeforeGavoAfterQuill.data();
    // The size of the base table holds for all four choices, since the overlays replace lines
    // without adding steps.
    const int closed = PlayScene(*this, lines, std::size(k1000), 10, {270});
    if (closed != 0) FinishOwnFlag(*this);
    return DoneWhen(closed);
}

template <>
EventResult CTreeEvent<1010>::Run() {
    Frame(*this, {nullptr, kJoin1, kJoin2}, {440});
    // Read before any step function runs: PlayLine may move the script on, while the cut has to
    // use the frame number this call began with.
    const int f = stepFrame;
    switch (step) {
        case 80:
            // The base table serves every variant here, because no overlay of 1010 touches step
            // 80. The return below keeps PlayScene from handling the same step again.
            PlayLine(*this, k1010, std::size(k1010));
            DrawBlackCut(f);
            if (f == 100) ClearScene(*this);
            return EventResult::EVENT_CONTINUE;
        case 301: {
            const ScriptedEnemy enemies[] = {{12, 9100, 1}, {14, 9101, 1}};
            // Both enemies belong to one battle, and 310 is the step where the script goes on
            // after it.
            BattleStep(*this, 220, enemies, 2, BATTLE_KIND_BOSS, 310);
            return EventResult::EVENT_CONTINUE;
        }
        case 310: {
            // These have to be the ids fought at 301. The break, unlike the returns around it,
            // lets PlayScene play the line of step 310 on the same frame.
            const int bosses[] = {9100, 9101};
            AfterBattleStep(*this, bosses, 2);
            break;
        }
        case 420:
            // Steps 420 and 430 are not in the line table, so both banner cases return before
            // PlayScene. The last argument of each call is the step that follows: 420 leads to
            // 430, and 430 to the close at 440.
            RecruitPairShowStep(*this, RosterFullName(*this, 36), RosterFullName(*this, 37), 430);
            return EventResult::EVENT_CONTINUE;
        case 430:
            RecruitPairHideStep(*this, RosterFullName(*this, 36), RosterFullName(*this, 37), 440);
            return EventResult::EVENT_CONTINUE;
        default: break;
    }
    // Both breakers must have joined to be greeted as companions; with only one of them in the
    // party, the strangers' lines play.
    const bool alvo = Joined(*this, 27), breakers = Joined(*this, 36) && Joined(*this, 37);
    const ScriptLine* lines = breakers ? (alvo ? k1010CompanionsWithAlvo.data() : k1010Companions.data())
                                       : (alvo ? k1010AfterAlvo.data() : k1010);
    const int closed = PlayScene(*this, lines, std::size(k1010), 10, {440});
    if (closed != 0) {
        FinishOwnFlag(*this);
        // The two join at the close and not when their banner shows, so the choice of table above
        // does not change in the middle of the scene.
        RecruitCharacter(*this, 36);
        RecruitCharacter(*this, 37);
    }
    return DoneWhen(closed);
}

template <>
EventResult CTreeEvent<1011>::Run() {
    Frame(*this, {}, {110, 320});
    const ScriptLine* lines = Joined(*this, 16) ? k1011PellaThere.data() : k1011;
    // Flag 513 at 2 starts the scene at 10, where the star reader is already known by name;
    // otherwise it starts at 200, where she is explained.
    const int closed = PlayScene(*this, lines, std::size(k1011), FlagOf(*this, 513) == 2 ? 10 : 200, {110, 320});
    if (closed != 0) {
        FinishOwnFlag(*this);
        // Either ending opens 1018, so the rest of the story does not depend on which scene was
        // played.
        SetEventFlag(*this, 1018, 1);
    }
    return DoneWhen(closed);
}

template <>
EventResult CTreeEvent<1012>::Run() {
    Frame(*this, {}, {280});
    // The test for a companion comes before the flag: once she has joined, her lines as a
    // companion are used even if 713 was never finished.
    const ScriptLine* lines = Joined(*this, 38)          ? k1012Companion.data()
                              : FlagOf(*this, 713) == 2 ? k1012
                                                        : k1012Before713.data();
    const int closed = PlayScene(*this, lines, std::size(k1012), 10, {280});
    if (closed != 0) {
        FinishOwnFlag(*this);
        // Opens the reward event. Its reminder plays until the horned beast's counter reaches 1.
        SetEventFlag(*this, 1013, 1);
    }
    return DoneWhen(closed);
}

template <>
EventResult CTreeEvent<1013>::Run() {
    // The counter of enemy 8100 decides between reminder and reward, 38 is the one who joins, and
    // 70 closes the reminder. The callback runs only at 360 and closes the sage's side of the
    // competition.
    return RewardScript(*this, Joined(*this, 38) ? k1013Companion.data() : k1013, std::size(k1013), 8100, 38, 70,
                        [](CEvent& e) { CloseCompetition(e, 1013, 1015, 1016, 1017); });
}

template <>
EventResult CTreeEvent<1014>::Run() {
    Frame(*this, {}, {220});
    const int closed = PlayScene(*this, Joined(*this, 38) ? k1014LirraThere.data() : k1014, std::size(k1014), 10, {220});
    if (closed != 0) {
        FinishOwnFlag(*this);
        // 1017 opens the same 1213, so the story continues there whichever of the two has won.
        SetEventFlag(*this, 1213, 1);
    }
    return DoneWhen(closed);
}

template <>
EventResult CTreeEvent<1015>::Run() {
    Frame(*this, {}, {180});
    // The same order of tests as in 1012, with flag 818 for the first meeting.
    const ScriptLine* lines = Joined(*this, 39)          ? k1015Companion.data()
                              : FlagOf(*this, 818) == 2 ? k1015
                                                        : k1015Before818.data();
    const int closed = PlayScene(*this, lines, std::size(k1015), 10, {180});
    if (closed != 0) {
        FinishOwnFlag(*this);
        // Opens the sage's reward event, which waits for the counter of enemy 8101.
        SetEventFlag(*this, 1016, 1);
    }
    return DoneWhen(closed);
}

template <>
EventResult CTreeEvent<1016>::Run() {
    // The mirror of 1013: a win here sets 1012 and 1013 back to 0 and opens 1014, where the
    // builder concedes.
    return RewardScript(*this, Joined(*this, 39) ? k1016Companion.data() : k1016, std::size(k1016), 8101, 39, 40,
                        [](CEvent& e) { CloseCompetition(e, 1016, 1012, 1013, 1014); });
}

template <>
EventResult CTreeEvent<1017>::Run() {
    Frame(*this, {}, {220});
    const int closed = PlayScene(*this, Joined(*this, 39) ? k1017MoskThere.data() : k1017, std::size(k1017), 10, {220});
    if (closed != 0) {
        FinishOwnFlag(*this);
        SetEventFlag(*this, 1213, 1);
    }
    return DoneWhen(closed);
}

template <>
EventResult CTreeEvent<1018>::Run() {
    Frame(*this, {nullptr, kJoin1, kJoin2}, {280, 760});
    // The banners sit at the end of their own paths, 260 before the close at 280 and 740 before
    // the close at 760, so both can be asked on every frame whichever path is running.
    if (RecruitBanner(*this, 260, 17) || RecruitBanner(*this, 740, 16)) return EventResult::EVENT_CONTINUE;
    // Either meeting is enough to know her; she introduces herself only if neither 212 nor 513 is
    // finished.
    const bool unmet = FlagOf(*this, 212) != 2 && FlagOf(*this, 513) != 2;
    // The shield bearer's presence picks the pair of tables, and whether she is known picks one of
    // the pair. The plain k1018 is only the base for these four.
    const ScriptLine* lines = Joined(*this, 17) ? (unmet ? k1018UnmetQuillThere.data() : k1018QuillThere.data())
                                                : (unmet ? k1018UnmetBeforeQuill.data() : k1018BeforeQuill.data());
    // With the star witch in the party the shield bearer's path starts at 10; without her, her own
    // path starts at 500.
    const int closed = PlayScene(*this, lines, std::size(k1018), Joined(*this, 16) ? 10 : 500, {280, 760});
    if (closed != 0) {
        Close1018(*this);
        // The closing step tells which path was played: 280 recruits the shield bearer, 760 the
        // star witch.
        RecruitCharacter(*this, closed == 280 ? 17 : 16);
    }
    return DoneWhen(closed);
}

template <>
EventResult CTreeEvent<1019>::Run() {
    Frame(*this, {}, {50, 430});
    // Both counts must be reached: 300 battles for roster 10 with 149 for roster 13 still give the
    // short form.
    const bool longForm = BattlesFought(*this, 10) >= 300 && BattlesFought(*this, 13) >= 150;
    const int closed = PlayScene(*this, k1019, longForm ? 200 : 10, {50, 430});
    // Only the long form finishes the event. The short one ends on 50 and leaves the flag alone,
    // so the scene can be met again once the battle counts suffice.
    if (closed == 430) FinishOwnFlag(*this);
    return DoneWhen(closed);
}

template <>
EventResult CTreeEvent<1020>::Run() {
    Frame(*this, {}, {100});
    const int closed = PlayScene(*this, k1020, 10, {100});
    if (closed != 0) {
        FinishOwnFlag(*this);
        // 1112 opened here is also one of the three flags that Close1018 needs at 2 before it
        // opens 1210.
        SetEventFlag(*this, 1112, 1);
    }
    return DoneWhen(closed);
}

template <>
EventResult CTreeEvent<1021>::Run() {
    // Loads on the first frame itself instead of calling Frame, because two extra pictures of
    // roster 40 go into slots 6 and 7 together with the dungeon script.
    if (IsFirstFrame(*this)) {
        LoadDungeonScript(*this, {});
        LoadRosterPicture(*this, 6, 40, "3_L.png");
        LoadRosterPicture(*this, 7, 40, "3_S.png");
    }
    DrawDungeonFrame(*this, FadingStep(*this, {220}));
    // The step draws its burst or cut at its own frame before a press can
    // move it on.
    const int f = stepFrame;
    // The effects are drawn before PlayScene runs at the end of this function, whereas step 80 of
    // 1010 draws its cut after the line.
    switch (step) {
        case 50:
            DrawBlackCut(f);
            if (f == 85) ClearScene(*this);
            break;
        // Starts at 160 and falls by 10 a frame, reaching 0 on frame 16.
        case 60: DrawWhiteFlashBox(160 - 10 * f); break;
        case 80:
            DrawWhiteBurst(f);
            // Frame 20 is the first on which the burst's value passes 255: 13 * 20 is 260, after
            // 247 on frame 19. The portrait of 42 leaves slot 1 there, and step 90 brings her back
            // in slot 10.
            if (f == 20) SetPortrait(1, 0);
            break;
        case 160:
            DrawWhiteBurst(f);
            // Again the first frame above 255. Slot 11 holds 44 since step 100 and slot 10 holds
            // 42 since step 90, so both fighters vanish behind the flash.
            if (f == 20) {
                SetPortrait(11, 0);
                SetPortrait(10, 0);
            }
            break;
        case 170:
            DrawBlackCut(f);
            // The clear comes before the portraits so that it cannot remove them. Slots 11 and 10
            // get back 2 and 1, as in the opening lines, because these two speak the rest of the
            // scene.
            if (f == 85) {
                ClearScene(*this);
                SetPortrait(11, 2);
                SetPortrait(10, 1);
            }
            break;
        default: break;
    }
    // Works on a copy, so the two overlays can be applied independently without a constant table
    // for each combination. The size stays that of k1021.
    auto lines = std::to_array(k1021);
    if (Joined(*this, 40)) lines = WithLinesOf(lines, k1021OfNiraThere);
    // Both have to have joined, since the replaced line at step 40 calls the two by name together.
    if (Joined(*this, 42) && Joined(*this, 44)) lines = WithLinesOf(lines, k1021OfBellThere);
    const int closed = PlayScene(*this, lines.data(), lines.size(), 10, {220});
    if (closed != 0) FinishOwnFlag(*this);
    return DoneWhen(closed);
}

}  // namespace story10_19
