// Floor 5: the prayer who takes the scrap iron (510), the boss beside the
// young spearman (511), the talks of 512 and 514, the quarrel of 513, the
// mirror mage's test (515), the first guardian (516), the tangled branches
// (517), the wind user (520) and the late re-fight (521).
#include <algorithm>

#include "app/system.h"
#include "events/event_list.h"
#include "events/story05_09/story05_09.h"
#include "tables/equip_list.h"

namespace story05_09 {
namespace floor5 {
namespace {

// Portrait changes sit in the rows themselves here, as the last two values of rows such as 10 and
// 20. The rows stop at 410, and k510Steps carries the numbering on from 420.
constexpr ScriptLine k510Lines[] = {
    {10, 21, "……お待ちしておりました、@大樹を登る方々。", 0, 21},
    {20, 1, "わっ、びっくりしました……。@あなたは？", 11, 1},
    {30, 3, "こんな所で祈ってるとは、@物好きな嬢ちゃんだな。", 10, 3},
    {40, 21, "わたくしはウラセレス。@神霊に祈りを捧げる者でございます。"},
    {50, 3, "神霊ねえ。@そりゃまた大層な話だ。"},
    {60, 21, "皆様、鉄の欠片を@三つお持ちではありませんか？"},
    {70, 2, "……どうして知ってるの？", 1, 2},
    {80, 21, "欠片が、わたくしを呼ぶのです。"},
    {90, 21, "見たことのない刻印が@入っておりましょう？"},
    {100, 2, "ええ。三つとも同じ刻印よ。@誰にも読めなかったけど。"},
    {110, 21, "それは神霊の文字。@古き封印の楔でございます。"},
    {120, 21, "遠い昔、大樹の奥に眠るものを@鎮めるために打たれたもの。"},
    {130, 21, "それが砕けて、@下の階層へ散ってしまったのです。"},
    {140, 3, "封印の楔が砕けた……。@穏やかじゃねえな。"},
    {150, 21, "はい。近頃の魔物の荒れようも、@そのせいかと存じます。"},
    {160, 21, "欠片を揃えて祈りを捧げれば、@楔は再び力を取り戻します。"},
    {170, 2, "つまり、あなたに渡せばいいの？"},
    {180, 21, "どうか、お預けくださいませ。"},
    {190, 21, "決して悪いようにはいたしません。"},
    {200, 21, "神霊に誓って。"},
    {210, 1, "ブレンナさん、@お渡ししてもいいですよね？"},
    {220, 2, "……そうね。@わたしたちが持ってても、ただの鉄屑だし。"},
    {230, 21, "ありがとうございます。"},
    {240, 21, "では、祈りを始めます。@少しだけお時間を。"},
    {250, 21, "……神霊よ、砕けし楔に@今ひとたびの力を。"},
    {260, 2, "……刻印が光ってる。"},
    {270, 21, "……終わりました。@楔の欠片は、ひとつに還りました。"},
    {280, 1, "すごいです！"},
    {290, 21, "ただ、これは始まりに@過ぎません。"},
    {300, 2, "どういうこと？"},
    {310, 3, "まだ砕けた楔があるってことか。"},
    {320, 1, "もっと上の階層にも……？"},
    {330, 2, "大樹の奥に眠るもの、ね。"},
    {340, 2, "ますます放っておけないわ。"},
    {350, 21, "皆様の旅路に、@わたくしもお供させてくださいませ。"},
    {360, 21, "楔を鎮めるには、@祈りの力が要りますゆえ。"},
    {370, 1, "一緒に来てくれるんですか！"},
    {380, 21, "はい。足手まといには@なりません。"},
    {390, 2, "祈り手がいてくれるのは@心強いわね。"},
    {400, 21, "神霊の加護が、@皆様と共にありますように。"},
    {410, 21, "これより、よろしくお願い@いたします。"},
};
// With a game that starts with every companion joined, the prayer is one
// of the party, gone ahead to pray.
constexpr ScriptLine k510InParty[] = {
    {10, 21, "……お待ちしておりました、@皆様。", 0, 21},
    {20, 1, "わっ、びっくりしました……。@ウラセレスさん？", 11, 1},
    {30, 3, "先に行ったと思ったら、@こんな所で祈ってたのか。", 10, 3},
    {40, 21, "神霊に祈りを捧げるには、@ここが一番でございますゆえ。"},
    {350, 21, "これからも皆様の旅路に、@お供させてくださいませ。"},
    {370, 1, "はい、これからも一緒です！"},
    {410, 21, "これからも、よろしくお願い@いたします。"},
};
// A replacement stands in for the whole row, so the new rows 10, 20 and 30 repeat the portrait
// values of the old ones. Without them the joined version would lose those portraits.
constexpr auto k510LinesJoined = WithLinesOf(k510Lines, k510InParty);
// The steps that are not plain lines: show the banner for roster 21, hide it, close. The closing
// step 440 is the value Run waits for, so the two must change together.
const Special k510Steps[] = {JoinShow(420, 21), JoinHide(430, 21), Close(440)};

// The gaps in the numbering are deliberate: 120 is the battle, 200 and 210 show and hide the item
// found in the grass. Rows placed on those numbers would compete with the entries of k511Steps.
constexpr ScriptLine k511Lines[] = {
    {10, 2, "あら、あそこにいるのは……。", 11, 2},
    {20, 2, "第四階層で会った、@槍の男の子じゃない？"},
    {30, 1, "レンさんです！@おーい、レンさーん！", 10, 1},
    {40, 1, "……あれ？@様子がおかしいです。"},
    {50, 23, "来ちゃだめだ！@こいつ、光る草を守ってるんだ！", 0, 23},
    {60, 2, "光る草って、@お友達の薬の材料ね。"},
    {70, 4, "ずいぶん大きな魔物です。@お一人では危険ですよ。", 10, 4},
    {80, 1, "レンさん、@わたしたちも手伝います！", 10, 1},
    {90, 2, "まったく、@無茶するのはどこも同じね。"},
    {100, 23, "……ありがとう！@一緒に戦って！"},
    {110, 2, "行くわよ！"},
    {130, 23, "……やった！@やっつけたよ！", 0, 23, 0, 120, 128},
    {140, 1, "レンさん、@怪我はありませんか？", 10, 1},
    {150, 2, "ほら、光る草よ。@こんなにたくさん。", 11, 2},
    {160, 23, "本当だ……！@これで薬が作れる！"},
    {170, 2, "……あら？@草の根元に何か埋まってるわ。"},
    {180, 2, "石の板ね。@古い文字が刻まれてる。"},
    {190, 23, "魔物が守ってたのは、@これだったのかな。"},
    {220, 1, "古代の石版……。@何が書いてあるんでしょう。"},
    {230, 2, "わたしにも読めないわ。@持ち帰って調べましょう。"},
    {240, 23, "ねえ、お願いがあるんだ。"},
    {250, 2, "今度は何？"},
    {260, 23, "薬を届けたら、@僕も一緒に連れてってほしい。"},
    {270, 1, "レンさんも、@大樹を登るんですか？"},
    {280, 23, "うん。今日みたいに、@一人じゃ何もできないのは嫌なんだ。"},
    {290, 23, "強くなりたいんだ。@みんなと一緒に。"},
    {300, 1, "もちろんです！@大歓迎です！"},
    {310, 2, "勇み足は直してもらうわよ？"},
    {320, 23, "う……。@が、頑張ります！"},
};
// The spear apprentice already one of the party.
constexpr ScriptLine k511InParty[] = {
    {20, 2, "先に行ってた、@レンじゃない？"},
    {260, 23, "薬を届けたら、@また一緒に連れてってほしい。"},
    {270, 1, "レンさん、@また一緒に登るんですね？"},
    {300, 1, "もちろんです！@これからも一緒です！"},
};
constexpr auto k511LinesJoined = WithLinesOf(k511Lines, k511InParty);
// Battle and After name the same fight, 9050, and have to stay paired: row 130 speaks of a win.
// The item is merely shown at 200; it is granted when the story closes at 350.
const Special k511Steps[] = {
    Battle(120, 9050, 210), After(130, 9050), ItemShow(200, 839), ItemHide(210, 839),
    JoinShow(330, 23),     JoinHide(340, 23), Close(350),
};

constexpr char k512First[] = "この階層は、@ずいぶん湿っぽいわね。";
constexpr char k512Second[] = "毒の霧が出そうな場所ですね。@気をつけましょう。";
// Two talks share the table, 10 to 90 and 200 to 300. Both open with the same two remarks, held in
// constants so that they stay identical.
constexpr ScriptLine k512Lines[] = {
    {10, 2, k512First, 11, 2},
    {20, 1, k512Second, 10, 1},
    {30, 1, "オリンさんなら、@喜んで調べそうです。"},
    {40, 2, "あの人、毒の話になると@止まらないもの。"},
    {50, 2, "治ったばかりなのに、@もう研究を始めてるわ。"},
    {60, 1, "元気になってよかったです。"},
    {70, 1, "いつか、あの霧の術も@見せてもらいたいですね。"},
    {80, 2, "まだ本調子じゃないでしょ。@しばらくは無理ね。"},
    {90, 1, "そうですね。@先に進みましょう。"},
    {200, 2, k512First, 11, 2},
    {210, 1, k512Second, 10, 1},
    {220, 15, "……待って。@その湿り気こそ、好機だよ。", 0, 15},
    {230, 15, "みんなのおかげで、@体はすっかり元に戻ったよ。"},
    {240, 15, "毒の霧の術も、@ようやく形になったところなんだ。"},
    {250, 1, "本当ですか！"},
    {260, 15, "見ていて。@これが毒霧の薬師の技さ。"},
    {270, 15, "……霧よ、@ぼくの思うままに巡れ！", -1, 0, 0, 100, 108},
    {280, 2, "すごい霧……！@でも、嫌な感じはしないわ。"},
    {290, 15, "毒も薬も、@紙一重ってわけさ。"},
    {300, 1, "頼もしいです、@オリンさん！"},
};
// The two closings differ on purpose: Run finishes the event on 310, while the short talk ending
// at 100 leaves its flag unchanged.
const Special k512Steps[] = {ClosePlain(100), Close(310)};
// Before the apothecary (roster 15) has been cured on floor 3 (316), the
// short talk keeps to the damp floor and says nothing of his cure.
constexpr ScriptLine k512BeforeTheCure[] = {
    {30, 1, "足元も、@ずいぶんぬかるんでいますね。"},
    {40, 2, "毒を持った魔物も@多そうね。"},
    {50, 2, "毒消しは、@多めに持っておきましょう。"},
    {60, 1, "はい。@刺されたら大変です。"},
    {70, 1, "霧が出る前に、@抜けてしまいたいですね。"},
    {80, 2, "そうね。@長居は無用よ。"},
};
// Replaces rows 30 to 80 and keeps 10, 20 and 90, which make no mention of the apothecary. The
// long talk from 200 on is carried over unchanged.
constexpr auto k512LinesBeforeTheCure = WithLinesOf(k512Lines, k512BeforeTheCure);

constexpr char k513Together[] = "じゃあ、@一緒に探しませんか？";
// A common part runs from 10 to 330. Step 340 has no row, because Run puts the question there; the
// answer leads to 400 for the witch or to 800 for the shield bearer. Each branch ends in its own
// join steps and its own closing, 640 or 1000, by which Run tells them apart.
constexpr ScriptLine k513Lines[] = {
    {10, 4, "……向こうから、@言い争う声が聞こえます。", 11, 4},
    {20, 1, "誰でしょう？@行ってみましょう。", 10, 1},
    {30, 0, "霧の向こうに、@二つの人影が見える。", -1, 0, 0, 150, 158},
    {40, 0, "一人は星を見上げる魔女。"},
    {50, 0, "もう一人は、@大きな盾を構えた男。"},
    {60, 16, "だから言っているでしょう。@星はこの先を指しているの。", 10, 16},
    {70, 17, "星が何を指そうと、@危険な道には違いない。", 1, 17},
    {80, 1, "ペラさん！　クイルさん！", 11, 1},
    {90, 17, "……お前たちか。"},
    {100, 16, "あら、ちょうどいいところに。"},
    {110, 17, "聞いてくれ。@この女は一人で奥へ行くと言う。"},
    {120, 4, "奥に何があるのですか？", 0, 4},
    {130, 17, "魔物の巣だ。@一人で行けば、生きては戻れん。"},
    {140, 16, "星が告げたの。@奥に探し物があると。"},
    {150, 1, "探し物、ですか？"},
    {160, 17, "占いで命を賭けるなど、@馬鹿げている。"},
    {170, 4, "クイルさんは、@ペラさんを心配しているのですね。"},
    {180, 17, "……守る者として、@見過ごせんだけだ。"},
    {190, 16, "守ってほしいなんて@頼んでいないわ。"},
    {200, 17, "頼まれずとも守る。@それが俺の務めだ。"},
    {210, 16, "星を詠むのが、わたしの務め。"},
    {220, 16, "目の前しか見ない人に、@道は開けないわ。"},
    {230, 4, "どちらも、@譲る気はないようです。"},
    {240, 1, "困りましたね……。"},
    {250, 4, "アリアさん、@どう思われますか？"},
    {260, 1, "わ、わたしですか！？"},
    {270, 1, "ええと……。"},
    {280, 16, "あなたたちが決めて。@どちらの言い分に付くのか。"},
    {290, 17, "……いいだろう。@お前たちの判断に従う。"},
    {300, 1, "責任重大です……。"},
    {310, 17, "選ばれなかった方は、@おとなしく引き下がる。"},
    {320, 16, "ええ。星に誓って。"},
    {330, 1, "……決めました。"},
    {400, 1, "ペラさんの星を、@信じてみたいです。"},
    {410, 16, "ふふ、ありがとう。@星もそう告げていたわ。"},
    {420, 17, "……そうか。@なら、もう止めはせん。"},
    {430, 16, "あなたの心配は、@ちゃんと受け取っておくわ。"},
    {440, 16, "だから、@そんな顔をしないで。"},
    {450, 17, "……無茶だけはするな。"},
    {460, 4, "クイルさん、@行ってしまわれましたね。", -1, 0, 0, 60, 68},
    {470, 1, "悪いことを@しちゃったでしょうか……。"},
    {480, 4, "いいえ。きっと、@分かってくださっていますよ。"},
    {490, 16, "あの人は不器用なだけ。"},
    {500, 16, "本当は、@誰よりも優しい人なのよ。"},
    {510, 1, "ペラさん、@奥の探し物って何なんですか？"},
    {520, 16, "まだ分からないの。@星は形までは教えてくれない。"},
    {530, 1, k513Together},
    {540, 16, "一緒に？"},
    {550, 1, "一人で行くのは危ないって、@クイルさんも言ってました。"},
    {560, 16, "……ふふ。@そうね、それも星の導きかしら。"},
    {570, 16, "いいわ。@あなたたちと一緒に行く。"},
    {580, 1, "やった！"},
    {590, 16, "星詠みの力、@あなたたちに貸してあげる。"},
    {600, 1, "よろしくお願いします！"},
    {610, 16, "よろしくね。@あなたたちの星、近くで見せてもらうわ。"},
    {800, 1, "クイルさんの言う通りだと@思います。"},
    {810, 17, "……分かってくれたか。"},
    {820, 16, "……そう。@それが、あなたたちの答えなのね。"},
    {830, 17, "命あってこその星詠みだ。"},
    {840, 17, "いつか行くなら、@守る者と共に行け。"},
    {850, 16, "……覚えておくわ。"},
    {860, 4, "ペラさん、@行ってしまわれましたね。", -1, 0, 0, 60, 68},
    {870, 1, "少し、言いすぎたでしょうか。"},
    {880, 4, "いいえ。@きっと、分かってくださいますよ。"},
    {890, 17, "あいつは強い。@立ち直るのも早いだろう。"},
    {900, 1, k513Together},
    {910, 17, "俺が？"},
    {920, 1, "守る人がいれば、@いつか奥にも行けます。"},
    {930, 4, "クイルさんの盾があれば、@心強いですね。"},
    {940, 17, "……ふっ。@断る理由はないな。"},
    {950, 4, "ガヴォさんにも、@伝えておきましょう。"},
    {960, 17, "あいつには……@まあ、いずれ会うだろう。"},
    {970, 4, "よろしくお願いしますね。"},
};
const Special k513Steps[] = {JoinShow(620, 16), JoinHide(630, 16), Close(640),
                             JoinShow(980, 17), JoinHide(990, 17), Close(1000)};
// Takes away the portrait of the one who walks off. Rows 60 and 70 put the witch under 10 and the
// shield bearer under 1, so the zeros clear him at 460 and her at 860. The rows at those steps
// name no portrait of their own.
const PortraitChange k513Portraits[] = {{460, 1, 0}, {860, 10, 0}};
// The star witch is first met in her challenge on floor 2 (212), and the
// fist fighter who looks for the shield bearer on floor 4 (417); the party
// may have passed either by.
constexpr ScriptLine k513BeforeTheWitch[] = {
    {80, 1, "クイルさん！@それと……？", 11, 1},
    {100, 16, "わたしはペラ。星詠みの魔女よ。@ちょうどいいところに来たわね。"},
};
// Both rows lie in the shield bearer's branch, so this overlay makes no difference once the party
// has sided with the witch.
constexpr ScriptLine k513BeforeTheFistFighter[] = {
    {950, 4, "お仲間の方にも、@いつか伝わるといいですね。"},
    {960, 17, "……仲間が一人いる。@まあ、いずれ会うだろう。"},
};
// The one the party sides with already in the party (a game that starts
// with every companion joined): they go on together.
constexpr ScriptLine k513WitchInParty[] = {
    {540, 16, "これからも？"},
    {570, 16, "いいわ。@これからも、あなたたちと行く。"},
    {600, 1, "これからもよろしくお願いします！"},
};
constexpr ScriptLine k513ShieldInParty[] = {
    {910, 17, "これからも、この盾を？"},
    {970, 4, "これからもよろしくお願いしますね。"},
};
// Bit 0: 212 unplayed, bit 1: 417 unplayed, bit 2: the witch joined, bit
// 3: the shield bearer joined.
constexpr std::array<ScriptLine, std::size(k513Lines)> k513For(int bits) {
    // Copies the raw table into a std::array, because a built-in array can be neither assigned to
    // nor returned.
    auto lines = std::to_array(k513Lines);
    // The four overlays replace different rows, so they can be stacked in any combination and
    // order. For example, bits of 10 (2 + 8) change rows 950 and 960 for the fist fighter and 910
    // and 970 for the shield bearer. An overlay added later must keep clear of the others' rows,
    // or the last one applied would win.
    if (bits & 1) lines = WithLinesOf(lines, k513BeforeTheWitch);
    if (bits & 2) lines = WithLinesOf(lines, k513BeforeTheFistFighter);
    if (bits & 4) lines = WithLinesOf(lines, k513WitchInParty);
    if (bits & 8) lines = WithLinesOf(lines, k513ShieldInParty);
    return lines;
}
// Four bits give sixteen tables, built at compile time and indexed directly by the state that Run
// computes. A fifth bit would need 32.
constexpr auto k513ByState = LinesByState<16>(k513For);

const ScriptLine k514Lines[] = {
    {10, 12, "わわわっ、止まれないーっ！", 1, 12},
    {20, 1, "ルミハヤテさん！？", 10, 1},
    {30, 12, "ご、ごめん！@また走りすぎちゃった！"},
    {40, 12, "もっと修行しないと、@ちゃんと止まれないや！"},
    {50, 2, "……相変わらずね。", 11, 2},
    {200, 12, "よっ……と！", 1, 12},
    {210, 12, "見た！？　今の見た！？@ぴったり止まれたよ！"},
    {220, 1, "すごいです！@前は壁にぶつかってたのに！", 10, 1},
    {230, 12, "えへへ、いっぱい戦って@コツをつかんだんだ！"},
    {240, 2, "炎の勢いを、@足で殺してるのね。", 11, 2},
    {250, 2, "理屈は分かるけど、@普通はできないわよ。"},
    {260, 1, "ルミハヤテさん、@頑張ったんですね。"},
    {270, 2, "次は、曲がる練習かしら。"},
    {280, 12, "よーし！@次の階層で特訓だ！"},
};
// Just as in 512, the short talk ends on a closing of its own, 60, which Run does not treat as
// finished.
const Special k514Steps[] = {ClosePlain(60), Close(290)};

constexpr ScriptLine k515Lines[] = {
    {10, 0, "水面のように光る床が、@どこまでも広がっている。"},
    {20, 2, "床が鏡みたいになってるわ。", 11, 2},
    {30, 1, "わたしたちが映ってます……。", 10, 1},
    {40, 22, "ふふ、よく来たわね。", 0, 22, 0, 60, 68, 1},
    {50, 2, "ヴェスナ！@ヨリンの師匠の……。"},
    {60, 22, "覚えていてくれて嬉しいわ。"},
    {70, 1, "こんな所で何を？"},
    {80, 22, "鏡の獣を育てていたの。@この床は、その住処。"},
    {90, 22, "ヨリンはあなたたちを@ずいぶん気に入ったみたい。"},
    {100, 2, "それで？"},
    {110, 22, "師匠として、確かめたいの。@あなたたちが本物かどうか。"},
    {120, 22, "鏡の獣は、戦う者の心を写す。@偽りの強さは通じないわ。"},
    {130, 1, "受けて立ちます！"},
    {140, 2, "試されるのは好きじゃないけど、@仕方ないわね。"},
    {150, 22, "いい目ね。@さあ、写し出しなさい。"},
    {160, 2, "来るわよ！"},
    {180, 22, "……お見事。@鏡の獣が、笑っているわ。", 0, 22, 0, 120, 128},
    {190, 2, "笑ってる？", 11, 2},
    {200, 22, "あなたたちの心が、@まっすぐだったから。"},
    {210, 1, "合格、ですか？", 10, 1},
    {220, 22, "ええ。文句なしに。"},
    {230, 2, "ならよかったわ。@もう試されるのは勘弁よ。"},
    {240, 22, "ふふ。@でも、ひとつ困ったことがあるの。"},
    {250, 2, "困ったこと？"},
    {260, 22, "あなたたちが面白すぎて、@目が離せなくなったわ。"},
    {270, 1, "えっ？"},
    {280, 2, "……まさか。"},
    {290, 1, "一緒に来てくれるんですか？"},
    {300, 22, "弟子ばかりに@いい思いはさせられないもの。"},
    {310, 22, "鏡写しの術、@きっと役に立つわ。"},
    {320, 1, "心強いです！"},
    {330, 22, "鏡は相手の技を写し返す。@守りにも攻めにも使えるのよ。"},
    {340, 2, "頼りにしてるわ。"},
    {350, 1, "ヨリンさんも、@きっと喜びますね。"},
    {360, 2, "師匠が来たら、@気まずいんじゃない？"},
    {370, 1, "そ、そうでしょうか……。"},
    {380, 2, "まあいいわ。@賑やかになるのは歓迎よ。"},
    {390, 22, "よろしくね、@可愛い冒険者さんたち。"},
    {400, 2, "……可愛いは余計よ。"},
};
// The mirror mage already one of the party: she tries how strong the
// others have grown.
constexpr ScriptLine k515InParty[] = {
    {50, 2, "ヴェスナ！@先に来てたのね。"},
    {60, 22, "待っていたわ。"},
    {110, 22, "師匠として、確かめたいの。@あなたたちが、どれだけ強くなったか。"},
    {280, 2, "……今さら？"},
    {290, 1, "これからも、一緒に来てくれるんですね？"},
    {360, 2, "師匠がずっと一緒じゃ、@気まずいんじゃない？"},
};
// The mirror mage is first met on floor 4 (422), where she sees her pupil
// off; floor 5 can come first, and then she introduces herself and speaks
// neither of him nor of being his master.
constexpr ScriptLine k515BeforeThePupil[] = {
    {50, 2, "……誰？@この床、あなたの仕業？"},
    {60, 22, "わたしはヴェスナ。@鏡写しの術師よ。"},
    {90, 22, "大樹を登る冒険者の噂は、@わたしの耳にも届いているわ。"},
    {110, 22, "鏡の術師として、確かめたいの。@あなたたちが本物かどうか。"},
    {300, 22, "鏡に写すなら、@面白いものがいいもの。"},
    {350, 1, "鏡の術、@見せてもらうのが楽しみです。"},
    {360, 2, "試された相手と旅をするなんて、@妙な気分だけど。"},
    {370, 1, "そ、そうですね……。"},
};
// Unlike the overlays of 513, this one and the joined one both replace rows 50, 60, 110 and 360,
// so they are alternatives and are not stacked. Run picks at most one of them.
constexpr auto k515LinesBeforeThePupil = WithLinesOf(k515Lines, k515BeforeThePupil);
constexpr auto k515LinesJoined = WithLinesOf(k515Lines, k515InParty);
const Special k515Steps[] = {Battle(170, 9051, 220), After(180, 9051), JoinShow(410, 22), JoinHide(420, 22),
                             Close(430)};

// Spoken at 130 and again at 150, and the reply at 160 teases about the repetition, so the two
// rows have to be word for word the same.
constexpr char k516Compass[] = "羅針盤、でしょうか。@針が炎のように揺れています。";
constexpr char k516Guardian[] = "炎をまとった守り手……。@カドさんの言っていた一体です。";
// Rows 140, 180 and 190 hold the wording for a first guardian. k516For replaces them according to
// the number already beaten, so a change to their text belongs there and in k516Count.
constexpr ScriptLine k516Lines[] = {
    {10, 2, "……空気が熱くなったわ。", 11, 2},
    {20, 1, "何か、大きな気配がします。", 10, 1},
    {40, 2, "あれが、古の守り手……。"},
    {50, 1, k516Guardian},
    {60, 2, "記憶の欠片を守ってる、@五体のうちの一体ね。"},
    {70, 1, "お話は、@通じないみたいです。"},
    {80, 2, "なら、力で示すしかないわ。"},
    {90, 1, "行きます！"},
    {110, 1, "……守り手が、@火の粉になって消えていきます。", 10, 1, 0, 120, 128},
    {120, 2, "何か残っていったわね。", 11, 2},
    {130, 1, k516Compass},
    {140, 3, "記憶の欠片ってのは、@こいつのことか。", 1, 3},
    {150, 1, k516Compass},
    {160, 2, "二度も言わなくていいわよ。"},
    {170, 3, "ははっ、@よっぽど気になるんだな。"},
    {180, 2, "ともかく、一つ目ね。"},
    {190, 3, "残りは四体か。@先は長いな。"},
    {200, 1, "カドさんに届けるまで、@大事に持っていきましょう。"},
};
// The fragment's count by the guardians beaten before this one (any order).
constexpr const char* k516Count[5][2] = {
    {"ともかく、一つ目ね。", "残りは四体か。@先は長いな。"},
    {"ともかく、これで二つ目ね。", "残りは三体か。@先は長いな。"},
    {"ともかく、これで三つ目ね。", "残りは二体か。@あと少しだな。"},
    {"ともかく、これで四つ目ね。", "残りは一体か。@あと一息だな。"},
    {"ともかく、これで五つ全部ね。", "守り手はこれで全部か。@長い道のりだったな。"},
};
// Takes the number of guardians beaten before this fight, which must be 0 to 4 because it indexes
// k516Count. With 2 beaten, row 180 counts this fragment as the third and row 190 says that two
// remain.
constexpr std::array<ScriptLine, std::size(k516Lines)> k516For(int beaten) {
    // The array is local, but the texts it points to are string literals, so the pointers stay
    // valid in the returned table.
    const ScriptLine count[] = {
        {140, 3, beaten == 0 ? "記憶の欠片ってのは、@こいつのことか。" : "こいつも、@記憶の欠片ってわけか。", 1, 3},
        {180, 2, k516Count[beaten][0]},
        {190, 3, k516Count[beaten][1]},
    };
    return WithLinesOf(k516Lines, count);
}
constexpr auto k516ByCount = LinesByState<5>(k516For);
// The picture comes up at 30, ahead of the lines, and Hold spans 40 to 100, where the battle
// begins. The 3 matches the place, counted from zero, of EventGraph09.png in the list Run gives to
// StoryFrame, so reordering that list would affect these entries.
const Special k516Steps[] = {Picture(30, 3), Hold(40, 100, 3), Battle(100, 9070, 210),
                             After(110, 9070), ItemShow(210, 841), ItemHide(220, 841), Close(230)};

const ScriptLine k517Lines[] = {
    {10, 1, "枝が幾重にも絡み合って、@道を塞いでいます。", 10, 1},
    {20, 2, "びくともしないわね。@別の階層に手掛かりがあるのかも。", 11, 2},
};
const Special k517Steps[] = {ClosePlain(30)};

constexpr ScriptLine k520Lines[] = {
    {10, 0, "どこからか、@鋭い風の音が聞こえる。"},
    {20, 2, "……風？@こんな所で？", 11, 2},
    {30, 1, "誰かいます！", 10, 1},
    {40, 32, "……動かないで。@今、妖の気配を追ってるんだ。", 0, 32, 0, 60, 68, 1},
    {50, 2, "妖？　魔物じゃなくて？"},
    {60, 32, "魔物とは違う。@人の心に取り憑く、風の妖さ。"},
    {70, 32, "僕はフィルン。@妖を狩る風使いだよ。"},
    {80, 1, "アリアです。@よろしくお願いします。"},
    {90, 2, "心に取り憑くって、@どういうこと？"},
    {100, 2, "物騒な話ね。"},
    {110, 32, "取り憑かれると、@心がざわついて、争いを始める。"},
    {120, 32, "この辺りの冒険者が@揉めてばかりなのも、そのせいだよ。"},
    {130, 32, "でも、そいつはもう上へ逃げた。"},
    {140, 2, "上って、@第七階層の方？"},
    {150, 1, "追いかけるんですか？"},
    {160, 32, "うん。@見つけたら、必ず狩る。"},
    {170, 32, "君たちも上へ行くなら、@気をつけて。"},
    {180, 2, "ご忠告どうも。"},
    {190, 32, "妖は、強い心の持ち主を@好んで狙うんだ。"},
    {200, 32, "君たちみたいな、ね。"},
    {210, 1, "わ、わたしたちが……？"},
    {220, 32, "第七階層で待ってるよ。@それじゃ。"},
    {230, 2, "……風みたいに@いなくなっちゃった。", -1, 0, 0, 80, 88},
    {240, 1, "風の妖……。@気になりますね。"},
};
// With a game that starts with every companion joined, the wind user is
// one of the party, on the fiend's trail ahead of them.
constexpr ScriptLine k520InParty[] = {
    {30, 1, "フィルンさんです！", 10, 1},
    {70, 32, "妖を狩るのが、@風使いの僕の仕事だからね。"},
    {80, 1, "そうでしたね……。@気をつけてください。"},
};
constexpr auto k520LinesJoined = WithLinesOf(k520Lines, k520InParty);
// Row 40 puts the wind user under 0; this entry clears that place at 230, when the party remarks
// that he has vanished.
const PortraitChange k520Portraits[] = {{230, 0, 0}};
const Special k520Steps[] = {Close(250)};

const Special k521Steps[] = {Battle(10, 9304, 210), Refight(20, 9304)};
// A re-fight has nothing to say, but MakeStory is given a line table all the same and C++ has no
// empty arrays. The single row uses step -1, which no entry of k521Steps shares.
const ScriptLine kNoLines[] = {{-1, 0, ""}};

}  // namespace
}  // namespace floor5

}  // namespace story05_09

template <>
EventResult CStoryEvent<510>::Run() {
    using namespace story05_09;
    using namespace story05_09::floor5;
    // The choice is made anew on each call. Both versions share k510Steps, so the step numbers
    // below hold for either.
    const Story story = Joined(*this, 21) ? MakeStory(k510LinesJoined, k510Steps) : MakeStory(k510Lines, k510Steps);
    StoryFrame(*this, {kAlert, kJoin1, kJoin2}, story);
    const int played = PlayStory(*this, story);
    // Everything that lasts happens on the closing step, after the banner. The three fragments
    // handed over in the talk are set to zero, not lowered by one, so no spare copies remain.
    if (played == 440) {
        FinishOwnFlag(*this);
        for (int flag : {1111, 1310, 1410}) SetEventFlag(*this, flag, 1);
        for (int item : {821, 822, 823}) CEquipList::ownedCount[item] = 0;
        RecruitCharacter(*this, 21);
    }
    return StoryResult(played);
}

template <>
EventResult CStoryEvent<511>::Run() {
    using namespace story05_09;
    using namespace story05_09::floor5;
    const Story story = Joined(*this, 23) ? MakeStory(k511LinesJoined, k511Steps) : MakeStory(k511Lines, k511Steps);
    StoryFrame(*this, {kAlert, kJoin1, kJoin2}, story);
    const int played = PlayStory(*this, story);
    if (played == 350) {
        // The item is granted here and not at step 200, where it is shown. Finishing 511 and
        // setting 610 to 1 moves event 422 on from its first stage to its second, and a 610 at 2
        // brings its last.
        GrantStoryItem(839);
        FinishOwnFlag(*this);
        SetEventFlag(*this, 610, 1);
        RecruitCharacter(*this, 23);
    }
    return StoryResult(played);
}

namespace story05_09 {
namespace floor5 {
namespace {

// The mist of step 270: a lime flash that peaks at frame 29, jumps to full
// at frame 30 and fades by frame 59.
void DrawMist512(CEvent& e) {
    // Run calls this on every frame, so other steps have to leave at once.
    if (e.step != 270) return;
    const int f = e.stepFrame;
    // Rises by 5 a frame to 145 at frame 29, then 495 - 8 * 30 gives exactly 255 at frame 30.
    // Frame 59 still has 23. The last case is needed because the formula would turn negative from
    // frame 62.
    const int a = f < 30 ? 5 * f : (f < 60 ? 495 - 8 * f : 0);
    DrawAddedBox(a, 160, 255, 0);
}

// Step 30 of 513: the screen goes black, the portraits and the box leave,
// and the scene comes back.
void DrawBlackout513(CEvent& e) {
    if (e.step != 30) return;
    const int f = e.stepFrame;
    // Climbs by 5 a frame to 300 at frame 60 and falls back to 5 at frame 119. It passes 255 on
    // both sides of the middle, so frame 60, when Run clears the portraits and the box, lies at
    // the darkest point.
    DrawBlackBox(f < 60 ? 5 * f : (f < 120 ? 300 - 5 * (f - 60) : 0));
}

}  // namespace
}  // namespace floor5
}  // namespace story05_09

template <>
EventResult CStoryEvent<512>::Run() {
    using namespace story05_09;
    using namespace story05_09::floor5;
    const Story story = FlagOf(*this, 316) == 2 ? MakeStory(k512Lines, k512Steps)
                                                : MakeStory(k512LinesBeforeTheCure, k512Steps);
    StoryFrame(*this, {kAlert, kJoin1, kJoin2}, story);
    // Called on every frame without a test for step 0, so it relies on BranchAtWaitEnd leaving
    // later steps alone. 120 battles of roster 15 open the long talk, 119 still give the short
    // one.
    BranchAtWaitEnd(*this, BattlesFought(*this, 15) >= 120 ? 200 : 10);
    const int played = PlayStory(*this, story);
    // Comes after PlayStory so that the mist is drawn over the scene.
    DrawMist512(*this);
    if (played == 310) FinishOwnFlag(*this);
    return StoryResult(played);
}

template <>
EventResult CStoryEvent<513>::Run() {
    using namespace story05_09;
    using namespace story05_09::floor5;
    // Being in the party counts as having met, even if the event of the first meeting was not
    // played. For the witch this also rules out bits 0 and 2 being set together.
    const bool witch = FlagOf(*this, 212) == 2 || Joined(*this, 16);
    const bool fistFighter = FlagOf(*this, 417) == 2 || Joined(*this, 33);
    // For example, 212 unplayed, 417 played and the shield bearer joined give 1 + 8 = 9. The
    // result stays within 0 to 15, the range of k513ByState.
    const int state = (witch ? 0 : 1) | (fistFighter ? 0 : 2) | (Joined(*this, 16) ? 4 : 0) | (Joined(*this, 17) ? 8 : 0);
    const Story story = MakeStory(k513ByState[state], k513Portraits, k513Steps);
    // The order of the pictures matters: the two choice pictures come fourth and fifth, and step
    // 340 fetches them as imageHandles[3] and [4].
    StoryFrame(*this, {kAlert, kJoin1, kJoin2, "img1/System/Choice_Yes2.png", "img1/System/Choice_No2.png"},
               story);
    // Step 340 does not call PlayStory, so this starting value is what StoryResult receives while
    // the question is open.
    int played = STORY_RUNNING;
    if (step == 340) {
        StoryChoiceStep(*this, "星を信じて、ペラの言い分に付く？", imageHandles[3], imageHandles[4], 400, 800);
    } else {
        // The portraits and the box are removed once, at the peak of the blackout, so the change
        // is not seen. It is done before PlayStory handles the same frame.
        if (step == 30 && stepFrame == 60) {
            SetPortraits(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
            messageShown = 0;
        }
        played = PlayStory(*this, story);
    }
    DrawBlackout513(*this);
    if (played == 640 || played == 1000) {
        // Sets the flag by hand instead of calling FinishOwnFlag, in order to record the choice: 2
        // for the witch, 3 for the shield bearer. A test for exactly 2 on this flag therefore
        // means that the witch was chosen, not merely that the event is over.
        SetEventFlag(*this, 513, played == 640 ? 2 : 3);
        SetEventFlag(*this, 714, 1);
        RecruitCharacter(*this, played == 640 ? 16 : 17);
    }
    return StoryResult(played);
}

template <>
EventResult CStoryEvent<514>::Run() {
    using namespace story05_09;
    using namespace story05_09::floor5;
    const Story story = MakeStory(k514Lines, k514Steps);
    StoryFrame(*this, {kAlert}, story);
    // The threshold is twice the 50 battles that event 420 asks of the same character. Below it
    // the short talk plays, and flag 611 stays closed.
    BranchAtWaitEnd(*this, BattlesFought(*this, 12) >= 100 ? 200 : 10);
    const int played = PlayStory(*this, story);
    if (played == 290) {
        FinishOwnFlag(*this);
        SetEventFlag(*this, 611, 1);
    }
    return StoryResult(played);
}

template <>
EventResult CStoryEvent<515>::Run() {
    using namespace story05_09;
    using namespace story05_09::floor5;
    // Joined counts as met here too. In the choice below it is tested first, so a member gets the
    // joined lines whether or not 422 has been played.
    const bool met = FlagOf(*this, 422) == 2 || Joined(*this, 22);
    const Story story = Joined(*this, 22) ? MakeStory(k515LinesJoined, k515Steps)
                        : met             ? MakeStory(k515Lines, k515Steps)
                                          : MakeStory(k515LinesBeforeThePupil, k515Steps);
    // The null pointer holds the first place, where the other stories pass the alert picture, so
    // the two join pictures keep their usual positions.
    StoryFrame(*this, {nullptr, kJoin1, kJoin2}, story);
    const int played = PlayStory(*this, story);
    if (played == 430) {
        FinishOwnFlag(*this);
        RecruitCharacter(*this, 22);
    }
    return StoryResult(played);
}

template <>
EventResult CStoryEvent<516>::Run() {
    using namespace story05_09;
    using namespace story05_09::floor5;
    // The table has five entries, so the count is capped at 4; a count of 5 would read past its
    // end. The flag of this event is finished on the closing step, after the table has been
    // chosen, so that does not alter the wording in mid-scene.
    const Story story = MakeStory(k516ByCount[std::min(FinishedAmong(*this, kGuardians), 4)], k516Steps);
    StoryFrame(*this, {kAlert, kJoin1, kJoin2, "img1/Event/EventGraph09.png"}, story);
    const int played = PlayStory(*this, story);
    if (played == 230) {
        GrantStoryItem(841);
        FinishOwnFlag(*this);
    }
    return StoryResult(played);
}

template <>
EventResult CStoryEvent<517>::Run() {
    using namespace story05_09;
    using namespace story05_09::floor5;
    const Story story = MakeStory(k517Lines, k517Steps);
    StoryFrame(*this, {kAlert}, story);
    // Sets no flag, so the branches stay in place however often they are examined. Event 421 is
    // what moves flag 517 to 2.
    return StoryResult(PlayStory(*this, story));
}

template <>
EventResult CStoryEvent<520>::Run() {
    using namespace story05_09;
    using namespace story05_09::floor5;
    const Story story = Joined(*this, 32) ? MakeStory(k520LinesJoined, k520Portraits, k520Steps)
                                          : MakeStory(k520Lines, k520Portraits, k520Steps);
    StoryFrame(*this, {kAlert}, story);
    const int played = PlayStory(*this, story);
    if (played == 250) {
        FinishOwnFlag(*this);
        SetEventFlag(*this, 713, 1);
    }
    return StoryResult(played);
}

template <>
EventResult CStoryEvent<521>::Run() {
    using namespace story05_09;
    using namespace story05_09::floor5;
    const Story story = MakeStory(kNoLines, k521Steps);
    StoryFrame(*this, {kAlert, kJoin1, kJoin2}, story);
    // Nothing is recorded after the fight, neither a flag nor an item; the steps in k521Steps do
    // all the work.
    return StoryResult(PlayStory(*this, story));
}
