// Floor 8: the wind user and her three amulets (818, 810, 812), the
// runner's blast (811), the fighter's old burn (813), the green mage and
// the blight (814), the possessed fist fighter (815), the storm-seed spots
// (816, 817), the tree spirits that block the way (819-824) and the orb
// that opens the passage (825).
#include "app/system.h"
#include "events/event_list.h"
#include "events/story05_09/story05_09.h"
#include "tables/equip_list.h"

namespace story05_09 {
namespace floor8 {
namespace {

// Plays events 810 to 825 from tables of numbered dialogue steps. Apart from 816 and 817, a Run
// picks its line table by who has joined and which flags are set, pairs it with its special steps
// as a Story, and passes that to StoryFrame and then to the player. PlayStory gives back the step
// it closed on, and lasting changes such as flags, recruits and item counts hang on that number or
// on the closing step itself. Flags chain the events: 818 sets 810's to 1, and 810 sets 812's.
// Variant tables are built at compile time by laying replacement lines over a base table.
constexpr int F = 20;
// Goes with F as the last pair of numbers on many opening lines. The other pairs in these tables
// keep the same gap of 8, such as 30 and 38 or 120 and 128, except where the first number is 1.
constexpr int FD = 28;

// Steps 210-220 and 250-260 are two answers to the question at 200, and one play takes one of
// them. A line that names no next step goes on to its own number plus 10, so 220 has to name 300;
// otherwise it would lead to 230, which has no line.
const ScriptLine k810Lines[] = {
    {10, 32, "……やあ。@本当に、ここまで来たんだね。", 0, 32, 0, 30, 38, 1},
    {20, 2, "フィルン！@やっと見つけたわ。", 11, 2},
    {30, 1, "モスクさんに@教えてもらいました！", 10, 1},
    {40, 32, "じいさん、@余計なことを……。"},
    {50, 32, "でも、ちょうどよかった。@君たちに頼みがあるんだ。"},
    {60, 2, "頼み？"},
    {70, 1, "風の妖のことですか？"},
    {80, 32, "うん。妖はこの階層にいる。@でも、近づけないんだ。"},
    {90, 2, "どうして？"},
    {100, 1, "強すぎるんですか？"},
    {110, 1, "それとも、@隠れるのが上手いとか……。"},
    {120, 32, "近づくと、@心をかき乱されるんだ。"},
    {130, 2, "心に取り憑く妖、@だったわね。"},
    {140, 32, "そう。僕の風でも、@心までは守れない。"},
    {150, 32, "だから、@心を守る護符がほしい。"},
    {160, 1, "護符……？"},
    {170, 32, "心眼の護符・真。@精神を高める護符だよ。"},
    {180, 1, "それがあれば、@妖に近づけるんですね。"},
    {190, 32, "三つあれば、@妖の芯まで届く。"},
    {200, 32, "見たことはある？"},
    {210, 2, "ええ、前に手に入れたことが@あるわ。"},
    {220, 32, "なら話が早い。@また集めてくれると助かるよ。", -1, 0, 300},
    {250, 2, "……聞いたこともないわね。"},
    {260, 32, "町の工房で作れるはずだよ。@材料さえあればね。", -1, 0, 300},
    {300, 32, "三つそろったら、@ここへ持ってきて。"},
    {310, 2, "分かったわ。@探してみる。"},
    {320, 32, "妖は、強い心を好む。@君たちも気をつけて。"},
    {330, 1, "はい。@フィルンさんも、無理しないでください。"},
    {340, 32, "……ふふ。@そんなこと言われたの、初めてだ。"},
    {350, 2, "あら、照れてる？"},
    {360, 32, "照れてない。@……それじゃ、待ってるよ。"},
};
const Special k810Steps[] = {Close(370)};

// Two talks share the table: 10-50 while the battle count is too low, and 200-280 once it is
// reached. Run picks the entry step, and no line leads from one talk into the other because 50
// runs into the closing at 60.
const ScriptLine k811Lines[] = {
    {10, 12, "うーん……。@もっと大きな炎を出したいなあ。", 1, 12, 0, F, FD},
    {20, 1, "今でも十分すごいですよ？", 10, 1},
    {30, 12, "ううん。結界みたいな固いものは、@まだ壊せないんだ。"},
    {40, 12, "もっと戦って、@炎を溜めておかないと！"},
    {50, 2, "結界を壊す気なのね……。", 11, 2},
    {200, 12, "ねえねえ、見て！", 1, 12, 0, F, FD},
    {210, 12, "全身の炎を、@一点に集めるんだ……えいっ！"},
    {220, 1, "わっ、岩が@溶けちゃいました！", 10, 1},
    {230, 12, "できた！@これなら結界だって壊せるよ！"},
    {240, 2, "本当にやるとは@思わなかったわ。", 11, 2},
    {250, 1, "第九階層には、@結界があるって聞きました。"},
    {260, 2, "ちょうどいいわね。@そこで試してもらいましょう。"},
    {270, 1, "ルミハヤテさん、@頼りにしてます！"},
    {280, 2, "壊しすぎないでよ？"},
};
// Run acts on 290 and ignores 60, so the short talk changes no flag and the same branch test is
// made again the next time the event plays.
const Special k811Steps[] = {ClosePlain(60), Close(290)};

// The %s stands for the name of item 219, given in the steps below. The number three is written
// out in the text, so it has to agree with the count that Run tests and subtracts.
constexpr char k812Handed[] = "「%s」を三つ、フィルンに手渡した。";
constexpr ScriptLine k812Lines[] = {
    {10, 32, "護符は、まだかな？", 0, 32, 0, F, FD},
    {20, 1, "ごめんなさい、@まだ三つそろってなくて……。", 10, 1},
    {30, 32, "焦らなくていいよ。@妖は逃げない。"},
    {40, 2, "もう少し待ってて。", 11, 2},
    {100, 2, "フィルン、@持ってきたわよ！", 11, 2, 0, F, FD},
    {110, 32, "……本当に？", 0, 32},
    {120, 1, "心眼の護符・真、@三つです！", 10, 1},
    {130, 32, "……確かに。@ありがとう。"},
    {140, 2, "これで、@妖に近づけるのね。"},
    {150, 32, "うん。@さっそく使わせてもらうよ。", -1, 0, 151},
    {160, 1, "妖は、@どこにいるんですか？"},
    {170, 2, "この階層のどこか、@だったわね。"},
    {180, 32, "……もう、すぐそこにいる。"},
    {190, 2, "えっ！？"},
    {200, 1, "どこですか！？"},
    {210, 2, "……何も見えないわよ？", -1, 0, 0, 60, 68},
    {220, 1, "風の音が、@変わりました……。"},
    {230, 2, "嫌な風ね。"},
    {240, 1, "胸が、@ざわざわします……。"},
    {250, 1, "これが、心をかき乱す風……？"},
    {260, 32, "護符を握って。@心を、風に渡しちゃだめだ。", -1, 0, 0, 1, 28},
    {270, 32, "……見えた。@妖の芯は、あそこだ！"},
    {280, 1, "フィルンさん！"},
    {290, 32, "風よ、@妖を切り裂け！"},
    {300, 2, "……風が、止んだ？"},
    {310, 32, "……逃げられた。@でも、深手は負わせた。"},
    {320, 1, "すごいです、@フィルンさん！"},
    {330, 32, "君たちがいてくれたからだよ。@一人じゃ、心を呑まれてた。"},
    {340, 1, "妖は、@どこへ逃げたんでしょう。"},
    {350, 2, "また上の階層かしら。"},
    {360, 1, "じゃあ、@一緒に追いかけましょう！"},
    {370, 2, "あなたの風があれば、@心強いわ。"},
    {380, 1, "フィルンさん、@わたしたちと来てください！"},
    {390, 32, "……うん。@君たちとなら、妖を狩れる気がする。"},
};
// With a game that starts with every companion joined, the wind user is
// one of the party.
constexpr ScriptLine k812InParty[] = {
    {380, 1, "フィルンさん、@これからも一緒に行きましょう！"},
};
// A replacement takes the place of the line with the same step number, here 380. The other lines
// and the table's length stay as they were, so k812Steps serves both tables.
constexpr auto k812LinesJoined = WithLinesOf(k812Lines, k812InParty);
const Special k812Steps[] = {ClosePlain(50), ItemShow(151, 219, 152, k812Handed), ItemHide(152, 219, 160, k812Handed),
                             JoinShow(400, 32), JoinHide(410, 32), Close(420)};

// The four opening texts appear in both the short and the long talk, at 10-40 and again at
// 200-230. Sharing the constants keeps the two openings word for word the same.
constexpr char k813First[] = "ゼヴァ、その腕……。@火傷の痕？";
constexpr char k813Second[] = "……ずいぶん古い傷ですね。";
constexpr char k813Third[] = "ガキの頃の傷だ。@炎を使いすぎると、今でも疼く。";
constexpr char k813Fourth[] = "治療師に診てもらったら？";
constexpr char k813Same[] = "……温かい。";
// The short talk is 10-50 and the healing is 200-510. Steps 330 and 360 are also read by
// DrawHealing813, so renumbering them here would separate the light from the words.
constexpr ScriptLine k813Lines[] = {
    {10, 2, k813First, 11, 2, 0, F, FD},
    {20, 1, k813Second, 10, 1},
    {30, 24, k813Third, 0, 24},
    {40, 2, k813Fourth},
    {50, 1, "ジェッサさんなら、@治せるかもしれません。"},
    {200, 2, k813First, 11, 2, 0, F, FD},
    {210, 1, k813Second, 10, 1},
    {220, 24, k813Third, 0, 24},
    {230, 2, k813Fourth},
    {240, 10, "ちょっと見せて？", 1, 10},
    {250, 2, "ジェッサ、@治せそう？"},
    {260, 10, "うん。@今のわたしなら、できると思う。"},
    {270, 10, "森の力と、@ゼヴァの炎を合わせるの。"},
    {280, 2, "炎と森って、@相性が悪そうだけど……。"},
    {290, 10, "大丈夫。@炎は、森を育てることもあるの。"},
    {300, 24, "……任せる。@好きにやってくれ。"},
    {310, 10, "いくよ。@……森よ、炎よ、ひとつになって。"},
    {320, 2, "光が……！"},
    {330, 10, "……傷が、@光の中に溶けていく。", -1, 0, 0, 80, 88},
    {340, 1, "きれい……。"},
    {350, 24, "……なんだ、これ。@腕が軽い。"},
    {360, 24, "疼きが……消えた。", -1, 0, 0, 100, 108},
    {370, 1, "治ったんですね！"},
    {380, 10, "うん。@もう、炎を使っても痛まないよ。"},
    {390, 24, "……ありがとな、ジェッサ。"},
    {400, 2, "よかったわね。"},
    {410, 10, "ゼヴァの炎、@とっても優しい色だった。"},
    {420, 24, "優しいって……@柄じゃねえよ。"},
    {430, 10, "ふふ。@照れてる。"},
    {440, 1, "照れてますね。"},
    {450, 10, "照れてる照れてる。"},
    {460, 1, "ふふっ。"},
    {470, 10, k813Same},
    {480, 24, k813Same},
    {490, 2, k813Same},
    {500, 1, "みんなの心も、@温かくなりましたね。"},
    {510, 2, "……そうね。@たまには、こういうのも悪くないわ。"},
};
// The short talk ends at 60 without touching a flag. Reaching 520 finishes the event, and that
// flag is the gate of the tree spirit 822.
const Special k813Steps[] = {ClosePlain(60), Close(520)};
// The short talk can come before the brawler (roster 24) has joined (his
// scene is on floor 6): then the party only passes old scorch marks, and
// roster 3 says his line. Before the healer (roster 10) has joined nobody
// names her.
constexpr ScriptLine k813InXevasPlace[] = {
    {10, 2, "この壁、焦げてるわね。@誰かが炎を使ったのかしら。", 11, 2, 0, F, FD},
    {20, 1, "……ずいぶん古い跡ですね。", 10, 1},
    {30, 3, "炎使いの冒険者でも、@通ったんだろうよ。", 0, 3},
    {40, 2, "大樹も、@傷だらけね。"},
    {50, 1, "いつか、@癒えるといいですね。"},
};
constexpr ScriptLine k813BeforeJessa[] = {
    {50, 1, "腕のいい治療師さんが、@見つかるといいんですけど。"},
};
// Bit 0: roster 24 has not joined, bit 1: roster 10 has not.
constexpr std::array<ScriptLine, std::size(k813Lines)> k813For(int bits) {
    // Bit 0 is tested first, so state 3 gives the same table as state 1. That is enough, because
    // those replacements cover all of 10-50, including the line that would name the healer.
    if (bits & 1) return WithLinesOf(k813Lines, k813InXevasPlace);
    // to_array copies the built-in array into a std::array, the return type that both branches of
    // the conditional have to share.
    return bits & 2 ? WithLinesOf(k813Lines, k813BeforeJessa) : std::to_array(k813Lines);
}
// Holds one finished table for each of the states 0 to 3, indexed by the bit mask itself. The
// tables have static storage, so a Story made from one stays valid after Run returns.
constexpr auto k813ByState = LinesByState<4>(k813For);

constexpr ScriptLine k814Lines[] = {
    {10, 1, "……枝が、黒く枯れています。", 10, 1, 0, F, FD},
    {20, 2, "病気かしら。@嫌な匂いがするわ。", 11, 2},
    {30, 43, "近づかないで。@その枯れは、触れた者に移るよ。", 0, 43, 0, 60, 68, 30},
    {40, 2, "あなたは？"},
    {50, 1, "大丈夫ですか？@顔色が悪いです。"},
    {60, 43, "僕はルド。緑樹の魔導師だ。@この枯れを、ずっと抑えてる。"},
    {70, 43, "枯れの元は、@奥に潜む魔物なんだ。"},
    {80, 1, "魔物が、@大樹を枯らしているんですか？"},
    {90, 2, "厄介な相手ね。"},
    {100, 1, "ルドさん一人で、@ずっと……？"},
    {110, 43, "僕が離れたら、@枯れは一気に広がってしまう。"},
    {120, 43, "だから、動けないんだ。"},
    {130, 10, "……ルド？@ルドなの？", 9, 10, 0, 40, 48, 1},
    {140, 10, "やっぱり！@森で一緒だったルドだ！"},
    {150, 2, "知り合いなの？"},
    {160, 43, "ジェッサ……！@無事だったのか。"},
    {170, 10, "うん。@みんなに起こしてもらったの。"},
    {180, 43, "よかった……。@ずっと心配してたんだ。"},
    {190, 43, "でも、今は喜んでる@場合じゃないね。"},
    {200, 1, "わたしたちが、@奥の魔物を倒します！"},
    {210, 43, "……頼めるかい？"},
    {220, 2, "当然でしょ。@放っておけないわ。"},
    {230, 43, "僕は枯れを抑えながら、@後ろから支えるよ。"},
    {240, 10, "わたしも、@森の力で手伝う！"},
    {250, 2, "決まりね。"},
    {260, 1, "行きましょう！"},
    {270, 43, "魔物は、@枯れた枝の奥にいる。"},
    {280, 43, "近づくほど、@枯れの力が強くなる。気をつけて。"},
    {290, 2, "短期決戦ね。"},
    {300, 43, "……来るよ！"},
    {310, 10, "あれが、枯れの元……！"},
    {330, 43, "……終わった。@枯れが、引いていく。", 0, 43, 0, 120, 128},
    {340, 2, "黒かった枝に、@緑が戻ってきたわ。", 11, 2},
    {350, 1, "よかったです！", 10, 1},
    {360, 43, "ありがとう。@君たちのおかげだ。"},
    {370, 1, "ルドさんも、@ずっと頑張っていましたから。"},
    {380, 2, "これで、@あなたも自由に動けるわね。"},
    {390, 10, "ねえルド、@一緒に行こうよ！", 9, 10},
    {400, 43, "……そうだね。@枯れの魔物は、他にもいるかもしれない。"},
    {410, 43, "君たちと一緒に、@大樹を癒して回りたい。"},
};
// The healer finds him again.
constexpr ScriptLine k814InPartyWithJessa[] = {
    {130, 10, "……ルド！@ここにいたの？", 9, 10, 0, 40, 48, 1},
    {140, 10, "先に行ったきり、@戻ってこないんだもの！"},
    {150, 2, "ずっとここにいたのね。"},
    {160, 43, "ジェッサ……！@心配かけたね。"},
    {170, 10, "うん。@みんなで探しに来たの。"},
    {180, 43, "ありがとう……。@一人で、心細かったんだ。"},
    {390, 10, "ねえルド、@また一緒に行こうよ！", 9, 10},
};
// The green mage already one of the party, gone ahead to hold back the
// blight.
constexpr ScriptLine k814InParty[] = {
    {40, 2, "ルド！？"},
    {60, 43, "緑樹の魔導師として、@この枯れを、ずっと抑えてる。"},
    {410, 43, "これからも君たちと、@大樹を癒して回りたい。"},
};
// The green mage can be met before the healer (roster 10) has woken on floor
// 2: then roster 4 speaks with him, and he is looking for her.
constexpr ScriptLine k814InJessasPlace[] = {
    {130, 4, "緑樹の魔導師……。@森の術をお使いになるのですね。", 9, 4, 0, 40, 48, 1},
    {140, 4, "お一人で枯れを抑え続けるのは、@さぞ辛かったでしょう。"},
    {150, 2, "無茶する人ばっかりね。"},
    {160, 43, "森を離れた仲間を、@探しているうちにね。"},
    {170, 4, "お仲間を……？"},
    {180, 43, "森の癒し手さ。@無事でいてくれるといいんだけど。"},
    {190, 43, "でも、今は探してる@場合じゃないね。"},
    {240, 4, "わたしも、@守りの術でお支えします。"},
    {310, 4, "あれが、枯れの元……！"},
    {390, 4, "ルドさん、@わたしたちとご一緒しませんか？", 9, 4},
};
// Serves as a table in its own right and as the base for the case where the green mage has joined
// but the healer has not.
constexpr auto k814LinesBeforeJessa = WithLinesOf(k814Lines, k814InJessasPlace);
constexpr ScriptLine k814InPartyBeforeJessa[] = {
    {390, 4, "ルドさん、@これからもご一緒しましょう。", 9, 4},
};
// The two replacement sets touch different steps: 40, 60 and 410 in the first, 130-180 and 390 in
// the second. Their order therefore does not change the result.
constexpr auto k814LinesJoined = WithLinesOf(WithLinesOf(k814Lines, k814InParty), k814InPartyWithJessa);
constexpr auto k814LinesJoinedBeforeJessa =
    WithLinesOf(WithLinesOf(k814LinesBeforeJessa, k814InParty), k814InPartyBeforeJessa);
const Special k814Steps[] = {Battle(320, 9081, 220), After(330, 9081), JoinShow(420, 43), JoinHide(430, 43),
                             Close(440)};

// Spoken at 80, 140 and 160, so the possessed fighter repeats himself exactly.
constexpr char k815Possessed[] = "……守る。@……守らねば、ならない。";
// Speakers above 100 are pictures that Run loads for this scene. The fist fighter speaks as 105 up
// to the fight at step 200 and as 33 after it, so a line moved across the fight needs its speaker
// changed too.
constexpr ScriptLine k815Lines[] = {
    {10, 0, "黒い風が、@通路を吹き抜けていく。"},
    {20, 2, "……この風。@フィルンの言ってた妖の風よ。", 11, 2},
    {30, 1, "誰か、来ます！", 10, 1},
    {40, 0, "黒い鎧の女と、@一人の拳士が姿を現した。"},
    {50, 103, "……また会ったな、@冒険者。", 0, 103},
    {60, 1, "第六階層の……！"},
    {70, 103, "この者は、@私の守りに加わった。"},
    {80, 105, k815Possessed, 1, 105},
    {90, 1, "ガヴォさん！？"},
    {100, 2, "様子が変よ。@目が虚ろだわ。"},
    {110, 103, "この者も、@大樹を閉ざす守りとなる。"},
    {120, 2, "妖に取り憑かれてるのね！"},
    {130, 1, "ガヴォさん、@しっかりしてください！"},
    {140, 105, k815Possessed},
    {150, 103, "……ここは任せる。@阻め。"},
    {160, 105, k815Possessed, -1, 0, 0, 60, 68},
    {170, 2, "やるしかないわ！@目を覚まさせてあげる！"},
    {180, 1, "ガヴォさん、@ごめんなさい！"},
    {190, 105, "……う、おおおっ！"},
    {210, 0, "ガヴォの体から、@黒い風が抜けていった。", -1, 0, 0, 120, 128},
    {220, 33, "……う。@……俺は、何を……。", 0, 33, 0, 30, 38, 1},
    {230, 33, "頭が、割れそうだ……。"},
    {240, 1, "ガヴォさん！@気がつきましたか！", 10, 1},
    {250, 6, "……もう、黒い風はない。", 9, 6},
    {260, 2, "あなた、@妖に取り憑かれてたのよ。", 11, 2},
    {270, 33, "妖……？"},
    {280, 33, "……そうだ。@クイルを探して登ってたら、黒い鎧の女に会って。"},
    {290, 1, "第六階層で会った、@あの人ですね。"},
    {300, 6, "……黒い鎧の人。@あの人も、何かに憑かれてる。"},
    {310, 33, "あいつの目を見た途端、@頭の中に風が吹き込んできた。"},
    {320, 1, "怖かったでしょう……。"},
    {330, 33, "怖いっていうより、@悔しいな。"},
    {340, 2, "悔しい？"},
    {350, 6, "……操られたことが？"},
    {360, 33, "ああ。あいつを守らなきゃって、@それしか考えられなかった。"},
    {370, 33, "守るのは、@クイルの役目だってのにな。"},
    {380, 1, "クイルさんのこと、@本当に大事なんですね。"},
    {390, 33, "……まあな。@あいつは兄弟みたいなもんだ。"},
    {400, 33, "そういや、@クイルは見つかったのか？"},
    {410, 2, "ええ。第五階層で会ったわ。"},
    {420, 1, "元気そうでしたよ。"},
    {430, 25, "ねえ、君。@さっきの拳、真似していい？", 9, 25},
    {440, 1, "ヨリンさん、@今はそういう時じゃ……。"},
    {450, 25, "だって、すごかったんだもん。@操られてても、型がきれいだった。"},
    {460, 1, "それは、確かに……。"},
    {470, 6, "……強かった。", 9, 6},
    {480, 1, "ガヴォさん、@これからどうするんですか？"},
    {490, 33, "決まってる。@あの女と妖を、追いかける。"},
    {500, 33, "借りは返さねえとな。"},
    {510, 2, "一人で？@また取り憑かれるわよ。"},
    {520, 6, "……一人は、危ない。"},
    {530, 2, "わたしたちも、@あの女と妖を追ってるの。"},
    {540, 33, "……そうか。"},
    {550, 33, "なら、話は早い。"},
    {560, 1, "一緒に行きましょう！"},
    {570, 33, "いいのか？@さっきまで、お前らと殴り合ってたんだぞ。"},
    {580, 33, "俺を入れたら、@また暴れるかもしれねえ。"},
    {590, 1, "その時は、@また止めます！"},
    {600, 2, "慣れたものよ。"},
    {610, 33, "……ははっ。@頼もしいな、お前ら。"},
    {620, 33, "反撃なら、@誰にも負けねえ。"},
    {630, 2, "妖にも、@しっかり反撃してちょうだい。"},
    {640, 3, "おう、拳士の兄ちゃん。@腕は確かみたいだな。", 9, 3},
    {650, 2, "コリン、@また酒に誘うつもり？"},
    {660, 3, "勝ったら一杯おごってやる。@それが俺の流儀だ。"},
    {670, 1, "もう、コリンさんったら。"},
    {680, 2, "あなたは飲みたいだけでしょ。"},
    {690, 2, "まったく。"},
    {700, 6, "……でも、@歓迎のしるし。", 9, 6},
    {710, 33, "ありがたく受け取るぜ。"},
    {720, 1, "よろしくお願いします、@ガヴォさん！"},
    {730, 33, "おう。@この拳、お前らのために振るう。"},
    {740, 33, "クイルにも、@いつか礼を言わねえとな。"},
    {750, 1, "きっと、@また会えますよ。"},
    {760, 33, "ああ。@その時は、三人で飲むか。"},
    {770, 2, "……増えてるじゃない。"},
    {780, 33, "細けえことはいいんだよ。"},
    {790, 6, "……楽しそう。"},
    {800, 1, "はい！　楽しい旅に@なりそうです！"},
    {810, 33, "よし、行くぞ！"},
};
// The fist fighter already one of the party, taken by the black wind
// while he went ahead.
constexpr ScriptLine k815InParty[] = {
    {280, 33, "……そうだ。@先を見に行ったら、黒い鎧の女に会って。"},
    {400, 33, "そういや、@クイルの奴は無事か？"},
    {410, 2, "ええ。@クイルなら、ちゃんと一緒よ。"},
    {420, 1, "心配してましたよ。"},
    {580, 33, "俺がいたら、@また暴れるかもしれねえ。"},
    {640, 3, "おう、ガヴォ。@操られてても、腕は確かだったな。", 9, 3},
    {720, 1, "これからもよろしくお願いします、@ガヴォさん！"},
    {740, 33, "クイルにも、@あとで礼を言わねえとな。"},
    {750, 1, "きっと、@喜んでくれますよ。"},
};
// At step 160 the picture in place 0 is set to 0, which takes the armoured woman 103 away as she
// leaves the fight to the fist fighter in place 1.
const PortraitChange k815Portraits[] = {{160, 0, 0}};
// Before the swordswoman (roster 6) has joined roster 4 says her lines; before
// the mimic (25) has, roster 3 asks the fist fighter about his style.
constexpr ScriptLine k815InFenasPlace[] = {
    {250, 4, "……もう、黒い風は@感じません。", 9, 4},
    {300, 4, "……黒い鎧の方。@あの方も、何かに憑かれています。"},
    {350, 4, "……操られたことが、ですか？"},
    {470, 4, "……お強かったです。", 9, 4},
    {520, 4, "……お一人では、危険です。"},
    {700, 4, "……歓迎のしるし、@ですね。", 9, 4},
    {790, 4, "……楽しくなりそうですね。"},
};
constexpr ScriptLine k815InYorinsPlace[] = {
    {430, 3, "なあ、兄ちゃん。@さっきの拳、どこで覚えた？", 9, 3},
    {440, 1, "コリンさん、@今はそういう時じゃ……。"},
    {450, 3, "だってよ、すごかったぜ。@操られてても、型がきれいだった。"},
};
// The black armour is met first on floor 6 (613) and the wind fiend named
// first on floor 5 (520); either may have been passed by.
constexpr ScriptLine k815BeforeTheArmour[] = {
    {50, 103, "……冒険者か。@ここより先へは、通さない。", 0, 103},
    {60, 1, "黒い鎧の人……！"},
    {290, 1, "さっきの、@あの人ですね。"},
};
constexpr ScriptLine k815BeforeTheWindUser[] = {
    {20, 2, "……嫌な風。@胸がざわざわするわ。", 11, 2},
};
// Where the shield bearer the fist fighter is looking for is now: in the
// party (513 on his side), met on floor 5 and gone (513 on the witch's
// side), met on floor 4 only (413), or not met at all.
constexpr ScriptLine k815QuillInTheParty[] = {
    {410, 2, "ええ。@今は、わたしたちの仲間よ。"},
    {420, 1, "クイルさんも、@きっと喜びます。"},
    {750, 1, "すぐに@会えますよ。"},
};
constexpr ScriptLine k815QuillOnFloor4[] = {
    {410, 2, "ええ。第四階層で会ったわ。"},
    {420, 1, "炎の中に、@消えてしまいましたけど……。"},
};
constexpr ScriptLine k815QuillNotMet[] = {
    {410, 2, "まだ、会えていないの。"},
    {420, 1, "きっと、@どこかで無事ですよ。"},
};
// Bits 0-1: the shield bearer (0 met on floor 5, 1 in the party, 2 met on
// floor 4 only, 3 not met); bit 2: roster 6 has not joined, bit 3: roster
// 25 has not; bit 4: 613 unplayed, bit 5: 520 unplayed; bit 6: the fist
// fighter already in the party.
constexpr std::array<ScriptLine, std::size(k815Lines)> k815For(int bits) {
    // Starts from a copy of the base table and lays the replacement sets over it in turn. Where
    // two sets hold the same step, the later one wins.
    auto lines = std::to_array(k815Lines);
    // The low two bits are a number from 0 to 3, not two switches, so they are compared as a
    // whole. Value 0 needs no overlay because the base text already says he was met on floor 5.
    if ((bits & 3) == 1) lines = WithLinesOf(lines, k815QuillInTheParty);
    if ((bits & 3) == 2) lines = WithLinesOf(lines, k815QuillOnFloor4);
    if ((bits & 3) == 3) lines = WithLinesOf(lines, k815QuillNotMet);
    if (bits & 4) lines = WithLinesOf(lines, k815InFenasPlace);
    if (bits & 8) lines = WithLinesOf(lines, k815InYorinsPlace);
    if (bits & 16) lines = WithLinesOf(lines, k815BeforeTheArmour);
    if (bits & 32) lines = WithLinesOf(lines, k815BeforeTheWindUser);
    // Has to come last: this set shares steps 410, 420 and 750 with the shield bearer's sets, and
    // its wording must replace theirs when the fist fighter is already a companion.
    if (bits & 64) lines = WithLinesOf(lines, k815InParty);
    return lines;
}
// Seven bits give 128 combinations, so the highest state, 127, is still inside the table. Another
// condition would need the size doubled along with a new bit.
constexpr auto k815ByState = LinesByState<128>(k815For);
const Special k815Steps[] = {Battle(200, 9080, 220), After(210, 9080), JoinShow(820, 33), JoinHide(830, 33),
                             Close(840)};

// The sage leaves the picture at step 220 through k818Portraits, so he can have no lines from
// there on; the two that follow belong to the party.
constexpr ScriptLine k818Lines[] = {
    {10, 0, "古い本を抱えた老人が、@石に腰掛けている。"},
    {20, 2, "……あの人が、@リラの言ってたモスクかしら。", 11, 2},
    {30, 39, "……何か用か、@若い者たち。", 0, 39},
    {40, 2, "あなたがモスク？"},
    {50, 1, "リラさんに、@教えてもらって来ました。", 10, 1},
    {60, 39, "リラか。@あいつは元気だったか？"},
    {70, 39, "あいつは柱ばかり@建てているからな。"},
    {80, 2, "元気すぎるくらいだったわ。"},
    {90, 1, "フィルンさんを探しているんです。"},
    {100, 39, "フィルンか。@あいつなら、この階層にいる。"},
    {110, 1, "本当ですか！"},
    {120, 39, "風の妖を追って、@北の奥で待ち伏せている。"},
    {130, 39, "だが、@一人では手に負えないだろう。"},
    {140, 2, "妖って、@そんなに強いの？"},
    {150, 1, "心を乱す妖だって@聞きました。"},
    {160, 39, "強いのではない。@厄介なのだ。"},
    {170, 2, "どう厄介なの？"},
    {180, 39, "戦う者ほど、@心を乗っ取られやすい。"},
    {190, 1, "戦う者ほど……。"},
    {200, 39, "私のように後ろで@本を読んでいる者は、平気だがな。"},
    {210, 39, "北の奥へ行くといい。@フィルンが待っている。"},
    {220, 1, "……行っちゃいました。@不思議なおじいさんですね。", -1, 0, 0, 60, 68},
    {230, 2, "後衛の賢者、ね。@北の奥へ行きましょう。"},
};
// With a game that starts with every companion joined, the sage is one
// of the party, reading ahead of them.
constexpr ScriptLine k818InParty[] = {
    {20, 2, "……モスク！@こんな所にいたのね。", 11, 2},
    {40, 2, "本を読みに、先に来てたの？"},
    {220, 1, "……行っちゃいました。@相変わらず不思議な方ですね。", -1, 0, 0, 60, 68},
};
constexpr auto k818LinesJoined = WithLinesOf(k818Lines, k818InParty);
const PortraitChange k818Portraits[] = {{220, 0, 0}};
const Special k818Steps[] = {Close(240)};

constexpr ScriptLine k819Lines[] = {
    {10, 1, "大きな木霊が、@道の真ん中で眠っています。", 10, 1, 0, F, FD},
    {20, 6, "……起きない。", 9, 6},
    {30, 2, "押しても引いても@動かないわね。", 11, 2},
    {40, 6, "……斬る？"},
    {50, 1, "だ、だめです！"},
    {60, 2, "大樹の声が聞ければ、@どいてもらえるかもしれないわ。"},
};
// Before the swordswoman (roster 6) has joined, roster 3 tries the sleeper.
constexpr ScriptLine k819InFenasPlace[] = {
    {20, 3, "……起きねえな。", 9, 3},
    {40, 3, "……斬っちまうか？"},
};
// Replaces 20 and 40, the two lines roster 6 speaks. The others do not mention her and fit either
// speaker.
constexpr auto k819LinesBeforeFena = WithLinesOf(k819Lines, k819InFenasPlace);
// The sleeper has a plain closing and its Run sets no flag, so the event leaves nothing changed
// behind it.
const Special k819Steps[] = {ClosePlain(70)};

// The five tree spirits: one pair of short lines each, and the lines of
// their leaving that the orb shares.
constexpr char k820Leaves[] = "木霊は静かに頷くと、@道の脇へと退いていった。";
constexpr char k820Open[] = "道が、開きました！";
constexpr char k820Bye[] = "大樹の子たちは、@ちゃんと覚えてるの。";
constexpr char k820Block[] = "小さな木霊が、@道を塞いでいます。";
constexpr char k820Refuse[] = "……どいてくれない。";
// Steps 10-20 are the refusal, and 100-180 repeat it before the healer speaks for the spirit.
// SpiritScript enters at one or the other.
constexpr ScriptLine k820Lines[] = {
    {10, 1, k820Block, 11, 1, 0, F, FD},
    {20, 6, k820Refuse, 10, 6},
    {100, 1, k820Block, 11, 1, 0, F, FD},
    {110, 6, k820Refuse, 10, 6},
    {120, 10, "この子、@第三階層のことを覚えてるみたい。", 9, 10},
    {130, 1, "第三階層の……？"},
    {140, 10, "森を大切にしてくれた人たちだって、@喜んでるの。"},
    {150, 6, "……じゃあ、@通してくれる？"},
    {160, -1, k820Leaves},
    {170, 1, k820Open},
    {180, 10, k820Bye},
};
// The long closing at 190 is also passed to SpiritScript by the Run of 820. The two have to agree,
// or the spirit would leave without its flag being finished.
const Special k820Steps[] = {ClosePlain(30), Close(190)};
// Before the swordswoman (roster 6) has joined, roster 3 asks the spirit.
constexpr ScriptLine k820InFenasPlace[] = {
    {20, 3, "……どいてくれねえな。", 10, 3},
    {110, 3, "……どいてくれねえな。", 10, 3},
    {150, 3, "……なら、@通してくれるか？"},
};
// Roster 6 speaks in both branches, at 20, 110 and 150, so all three lines are replaced and no
// branch is left with an absent speaker.
constexpr auto k820LinesBeforeFena = WithLinesOf(k820Lines, k820InFenasPlace);

// Shared by 821 to 824. Its long branch starts straight with the spirit leaving, unlike 820, where
// the healer first explains why it gives way.
constexpr ScriptLine k821Lines[] = {
    {10, 1, "ここにも、@木霊さんが……。", 10, 1, 0, F, FD},
    {20, 2, "何かを待ってるみたいね。", 11, 2},
    {100, -1, k820Leaves},
    {110, 1, k820Open, 11, 1},
    {120, 10, k820Bye, 10, 10},
};
// The 130 here is the value GatedSpirit passes as the long closing step.
const Special k821Steps[] = {ClosePlain(30), Close(130)};
// The other four spirits open on gates the healer (roster 10) has no part
// in; before she has joined, roster 4 says her farewell to them.
constexpr ScriptLine k821InJessasPlace[] = {
    {120, 4, "大樹の子たちは、@ちゃんと覚えているのですね。", 10, 4},
};
constexpr auto k821LinesBeforeJessa = WithLinesOf(k821Lines, k821InJessasPlace);

// Step 10 carries the flash drawn by DrawOrb825, which looks for that number.
const ScriptLine k825Lines[] = {
    {10, -1, "宝珠に触れると、@まばゆい光があふれ出した。"},
    {20, 1, k820Open, 10, 1},
    {30, 2, "向こうの通路が、@行き来できるようになったわ。", 11, 2},
    {40, 1, "これで、@上へ進めますね！"},
};
const Special k825Steps[] = {Close(50)};

// The white flash and the amber glow of 813's healing, under the box.
void DrawHealing813(CEvent& e) {
    const int s = e.step;
    const int f = e.stepFrame;
    if (s == 330) DrawAddedBox(f < 20 ? 8 * f : (f < 50 ? 415 - 8 * f : 0));
    // Steps 330 to 360 share one glow, so it carries across the lines in between without
    // restarting. The flash above is drawn first because it belongs to step 330 alone.
    if (s < 330 || s > 360) return;
    int glow = 128;
    // Fades in from 0 to 116 at frame 29, then holds the 128 set above, which steps 340 and 350
    // keep at full strength.
    if (s == 330 && f < 30) glow = 4 * f;
    if (s == 360) glow = f < 30 ? 128 - 4 * f : 0;
    DrawAddedBox(glow, 255, 168, 0);
}

// The orb's flash over the box: up over 60 frames, then down.
void DrawOrb825(CEvent& e) {
    const int f = e.stepFrame;
    // Reaches 118 at frame 59, jumps to 255 at frame 60 and loses 5 a frame, which brings it to 0
    // at frame 111.
    if (e.step == 10 && f < 120) DrawAddedBox(f < 60 ? 2 * f : 555 - 5 * f);
}

// One spirit's script: short lines until its gate flag is above 1.
EventResult SpiritScript(CEvent& e, const ScriptLine* lines, std::size_t count, const Special* steps,
                         std::size_t stepCount, int gate, int longClosing) {
    // Built by hand rather than with MakeStory, because the lines arrive as a pointer and a count;
    // the null and 0 stand for no portrait changes.
    const Story story{Scene{lines, count, nullptr, 0}, steps, stepCount};
    StoryFrame(e, {kAlert}, story);
    // Tests for above 1 rather than for exactly 2, so higher values open the way as well; flag
    // 513, for instance, is also compared with 3 in event 815.
    BranchAtWaitEnd(e, FlagOf(e, gate) > 1 ? 100 : 10);
    const int played = PlayStory(e, story);
    // The short closing at 30 does not match, so a spirit that refused keeps its flag and tests
    // its gate again next time.
    if (played == longClosing) FinishOwnFlag(e);
    return StoryResult(played);
}

// Supplies the shared lines and closing step for 821 to 824, leaving the gate flag as the one
// thing that differs between them.
EventResult GatedSpirit(CEvent& e, int gate) {
    const ScriptLine* lines = Joined(e, 10) ? k821Lines : k821LinesBeforeJessa.data();
    // The size of the base table is right for both choices, since WithLinesOf keeps the number of
    // lines.
    return SpiritScript(e, lines, std::size(k821Lines), k821Steps, std::size(k821Steps), gate, 130);
}

}  // namespace
}  // namespace floor8
}  // namespace story05_09

// Explains what the amulets are for and opens 812, the event that collects them. The talk adapts
// to whether item 219 was ever obtained, not to whether one is still owned.
template <>
EventResult CStoryEvent<810>::Run() {
    using namespace story05_09;
    using namespace story05_09::floor8;
    const Story story = MakeStory(k810Lines, k810Steps);
    StoryFrame(*this, {kAlert}, story);
    // Has to be read before PlayStory, which may advance the step; Redirect needs the old value to
    // recognise the move from 200 to 210.
    const int before = step;
    const int played = PlayStory(*this, story);
    // Acts in the frame where the talk moves from 200 to 210. If item 219 was obtained before, it
    // stays on 210; if not, it goes to 250. Both paths meet again at 300.
    Redirect(*this, before, 200, 210, CEquipList::everObtained[219] >= 1 ? 210 : 250);
    if (played == 370) {
        FinishOwnFlag(*this);
        SetEventFlag(*this, 812, 1);
    }
    return StoryResult(played);
}

// Counts the battles of roster 12. Below 200 she only talks about her wish; from 200 on she shows
// the blast and the event finishes.
template <>
EventResult CStoryEvent<811>::Run() {
    using namespace story05_09;
    using namespace story05_09::floor8;
    const Story story = MakeStory(k811Lines, k811Steps);
    StoryFrame(*this, {kAlert}, story);
    BranchAtWaitEnd(*this, BattlesFought(*this, 12) >= 200 ? 200 : 10);
    const int played = PlayStory(*this, story);
    if (played == 290) {
        FinishOwnFlag(*this);
        // Gives flag 914 the value 1, which ties the barrier scene on floor 9 to the blast having
        // been learned here.
        SetEventFlag(*this, 914, 1);
    }
    return StoryResult(played);
}

// Trades three of item 219 for the wind user. All lasting changes happen together in one frame of
// the closing step, ahead of PlayStory.
template <>
EventResult CStoryEvent<812>::Run() {
    using namespace story05_09;
    using namespace story05_09::floor8;
    const Story story = Joined(*this, 32) ? MakeStory(k812LinesJoined, k812Steps) : MakeStory(k812Lines, k812Steps);
    StoryFrame(*this, {kAlert, kJoin1, kJoin2}, story);
    // Exactly three is enough. With two the talk starts at 10 and ends at 50, and nothing is
    // taken.
    BranchAtWaitEnd(*this, CEquipList::ownedCount[219] >= 3 ? 100 : 10);
    // The frame test makes the block run once. Without it the amulets would be subtracted again in
    // each further frame spent on step 420.
    if (step == 420 && stepFrame == 1) {
        FinishOwnFlag(*this);
        SetEventFlag(*this, 1012, 1);
        SetEventFlag(*this, 1015, 1);
        CEquipList::ownedCount[219] -= 3;
        RecruitCharacter(*this, 32);
    }
    return StoryResult(PlayStory(*this, story));
}

// The healing needs 200 battles from roster 10 and 120 from roster 24; if either falls short, the
// short talk plays and the flag stays as it is.
template <>
EventResult CStoryEvent<813>::Run() {
    using namespace story05_09;
    using namespace story05_09::floor8;
    // The bits are set for those who are missing, so 0 means both have joined and gives the base
    // table. With roster 24 present and roster 10 absent, the index is 2.
    const Story story = MakeStory(k813ByState[(Joined(*this, 24) ? 0 : 1) | (Joined(*this, 10) ? 0 : 2)], k813Steps);
    // The drawing function is handed over here instead of being called after PlayStory, so that
    // the light lies beneath the text.
    StoryFrameUnderMessage(*this, {kAlert, kJoin1, kJoin2}, story, DrawHealing813);
    BranchAtWaitEnd(*this, BattlesFought(*this, 10) >= 200 && BattlesFought(*this, 24) >= 120 ? 200 : 10);
    const int played = PlayStory(*this, story);
    if (played == 520) FinishOwnFlag(*this);
    return StoryResult(played);
}

// Four line tables cover the two questions of whether the green mage and the healer have joined;
// one set of steps fits all of them because the step numbers do not differ.
template <>
EventResult CStoryEvent<814>::Run() {
    using namespace story05_09;
    using namespace story05_09::floor8;
    const bool jessa = Joined(*this, 10);
    const Story story = Joined(*this, 43)
                            ? (jessa ? MakeStory(k814LinesJoined, k814Steps) : MakeStory(k814LinesJoinedBeforeJessa, k814Steps))
                        : jessa ? MakeStory(k814Lines, k814Steps)
                                : MakeStory(k814LinesBeforeJessa, k814Steps);
    StoryFrame(*this, {kAlert, kJoin1, kJoin2}, story);
    const int played = PlayStory(*this, story);
    if (played == 440) {
        FinishOwnFlag(*this);
        RecruitCharacter(*this, 43);
    }
    return StoryResult(played);
}

// Gathers seven bits of history into one table index, plays the scene with its battle, and
// recruits roster 33 at the closing step.
template <>
EventResult CStoryEvent<815>::Run() {
    using namespace story05_09;
    using namespace story05_09::floor8;
    // Read before StoryFrame and used after it, so the extra pictures are loaded in the first
    // frame only.
    const bool first = IsFirstFrame(*this);
    // The tests run from the closest tie to the weakest: in the party, met on floor 5, met on
    // floor 4, not met. A party member gives 1 even if flag 513 holds another value.
    const int quill = FlagOf(*this, 513) == 3 || Joined(*this, 17) ? 1
                      : FlagOf(*this, 513) == 2                     ? 0
                      : FlagOf(*this, 413) == 2                     ? 2
                                                                    : 3;
    // Example: the shield bearer in the party gives 1 and a missing roster 25 gives 8; with
    // everyone else settled, the index is 9. The inner parentheses are needed because | binds
    // tighter than the conditional operator.
    const int state = quill | (Joined(*this, 6) ? 0 : 4) | (Joined(*this, 25) ? 0 : 8) |
                      (FlagOf(*this, 613) == 2 ? 0 : 16) | (FlagOf(*this, 520) == 2 ? 0 : 32) |
                      (Joined(*this, 33) ? 64 : 0);
    const Story story = MakeStory(k815ByState[state], k815Portraits, k815Steps);
    StoryFrame(*this, {kAlert, kJoin1, kJoin2}, story);
    if (first) {
        // Speaker numbers line up with these places: 103 goes with 3 and 4, and 105 with 5 and 6.
        // Changing a place means changing the speakers in k815Lines.
        LoadRosterPicture(*this, 3, 40, "2_L.png");
        LoadRosterPicture(*this, 4, 40, "2_S.png");
        LoadRosterPicture(*this, 5, 33, "2_L.png");
        LoadRosterPicture(*this, 6, 33, "2_S.png");
    }
    const int played = PlayStory(*this, story);
    if (played == 840) {
        FinishOwnFlag(*this);
        RecruitCharacter(*this, 33);
    }
    return StoryResult(played);
}

// Hands over to the routine it shares with 817, so a change to the seed spots is made there and
// reaches both.
template <>
EventResult CStoryEvent<816>::Run() {
    return story05_09::PlayStormSeedSpot(*this);
}

template <>
EventResult CStoryEvent<817>::Run() {
    return story05_09::PlayStormSeedSpot(*this);
}

template <>
EventResult CStoryEvent<818>::Run() {
    using namespace story05_09;
    using namespace story05_09::floor8;
    const Story story = Joined(*this, 39) ? MakeStory(k818LinesJoined, k818Portraits, k818Steps)
                                          : MakeStory(k818Lines, k818Portraits, k818Steps);
    StoryFrame(*this, {kAlert}, story);
    const int played = PlayStory(*this, story);
    if (played == 240) {
        FinishOwnFlag(*this);
        // Flag 810 gets the value 1, so meeting the sage leads on to the wind user he speaks of.
        SetEventFlag(*this, 810, 1);
    }
    return StoryResult(played);
}

template <>
EventResult CStoryEvent<819>::Run() {
    using namespace story05_09;
    using namespace story05_09::floor8;
    const Story story = Joined(*this, 6) ? MakeStory(k819Lines, k819Steps) : MakeStory(k819LinesBeforeFena, k819Steps);
    StoryFrame(*this, {kAlert}, story);
    return StoryResult(PlayStory(*this, story));
}

// Differs from the other four spirits in its longer lines, in depending on roster 6 instead of
// roster 10, and in its closing step of 190. Its gate is flag 318.
template <>
EventResult CStoryEvent<820>::Run() {
    using namespace story05_09::floor8;
    const ScriptLine* lines = Joined(*this, 6) ? k820Lines : k820LinesBeforeFena.data();
    return SpiritScript(*this, lines, std::size(k820Lines), k820Steps, std::size(k820Steps), 318, 190);
}

template <>
EventResult CStoryEvent<821>::Run() {
    return story05_09::floor8::GatedSpirit(*this, 512);
}

// Its gate is event 813 on the same floor: the spirit gives way once the old burn has been healed.
template <>
EventResult CStoryEvent<822>::Run() {
    return story05_09::floor8::GatedSpirit(*this, 813);
}

template <>
EventResult CStoryEvent<823>::Run() {
    return story05_09::floor8::GatedSpirit(*this, 1019);
}

template <>
EventResult CStoryEvent<824>::Run() {
    return story05_09::floor8::GatedSpirit(*this, 1312);
}

template <>
EventResult CStoryEvent<825>::Run() {
    using namespace story05_09;
    using namespace story05_09::floor8;
    const Story story = MakeStory(k825Lines, k825Steps);
    StoryFrame(*this, {kAlert}, story);
    const int played = PlayStory(*this, story);
    // Drawn after PlayStory so that the flash covers the message box as well.
    DrawOrb825(*this);
    if (played == 50) FinishOwnFlag(*this);
    return StoryResult(played);
}
