// Floor 9: the ogre-slayer's gift (910, 911), the two hunters of the wind
// fiend (912, 915), the fortress maiden fought twice with the hunters as
// guests (913), the barrier the runner breaks (914), the thickets and their
// roots (917-920, 925, 926), the barrier scenes (921-923), the hymn singer
// (924), the switch family (929-932) and the hidden master (933).
#include <array>

#include "app/system.h"
#include "battle/battle.h"
#include "battle/unit.h"
#include "dungeon/dungeon.h"
#include "events/dungeon_link.h"
#include "events/event_list.h"
#include "events/story05_09/story05_09.h"
#include "party/party.h"
#include "platform/platform.h"
#include "tables/character.h"
#include "tables/equip_list.h"

namespace story05_09 {
namespace floor9 {
namespace {

// Plays the events numbered from 910 to 933 in the same style: a Run builds a Story from tables,
// plays one frame of it and applies lasting changes when the closing step comes back. Scenes adapt
// to who has joined and to which earlier events stand at 2. Some steps are missing from the tables
// and handled in Run instead, namely the guest battle in 913 and the banner in 933. The barrier
// scenes, thickets and roots share helper functions, and flags tie them together: a root finishes
// its thicket, 914 opens the barrier scenes and 924 finishes them.
constexpr int F = 20;
constexpr int FD = 28;

// Said at step 40 in 910 and again at step 200 when the staff is brought in 911, so the second
// talk picks up the first.
constexpr char k910Crystal[] = "長杖の結晶じゃ、@鬼の角までは届かなかったのさ。";
// Used by two events: 910 plays it to ask for the staff, and 911 plays it again while the staff is
// still missing. An edit here changes both.
const ScriptLine k910Lines[] = {
    {10, 34, "……よう。@また会ったね、あんたたち。", 0, 34, 0, F, FD},
    {20, 1, "ヘッサさん！@鬼は斬れましたか？", 10, 1},
    {30, 2, "まさか、@杖を持ち逃げしたままじゃないでしょうね。", 11, 2},
    {40, 34, k910Crystal},
    {50, 2, "じゃあ、どうするの？"},
    {60, 34, "もっと大きな結晶がいる。@双晶の大杖の結晶がね。"},
    {70, 1, "大杖……。@工房で作れるでしょうか。"},
    {80, 34, "持ってきてくれたら、@今度こそ礼はするよ。"},
    {90, 1, "分かりました。@探してみます！"},
};
const Special k910Steps[] = {Close(100)};
// Same step number as in k910Steps but a plain closing, because 911 is not finished by repeating
// the request.
const Special k911RefusalSteps[] = {ClosePlain(100)};

// Starts at 200 so that its steps cannot collide with k910Lines, which end at 90. Run of 911 tells
// the two scripts apart by that number alone.
constexpr ScriptLine k911Lines[] = {
    {200, 34, k910Crystal, 0, 34, 0, F, FD},
    {210, 34, "……ん？　その杖は……！"},
    {220, 1, "双晶の大杖です！@持ってきました！", 10, 1},
    {230, 34, "本当に持ってくるとはね……。"},
    {240, 2, "今度は、@ちゃんとお礼を言ってもらうわよ。", 11, 2},
    {250, 34, "ああ、言うとも。@ありがとう。"},
    {260, 1, "どういたしまして！"},
    {270, 1, "これで、@鬼が斬れるんですね。"},
    {280, 34, "斬れる。@……でも、一つ頼みがある。"},
    {290, 34, "鬼のいる場所は、@この先のさらに上だ。"},
    {300, 2, "一緒に来てほしいってこと？"},
    {310, 1, "もちろんです！"},
    {320, 34, "……話が早いね。@あたしの刀、あんたたちに預けるよ。"},
    {330, 34, "鬼を斬るまでの間だけ、@のつもりだったけどね。"},
    {340, 2, "いつまでいてもいいのよ。"},
    {350, 34, "……ふっ。@そういうことにしておくか。"},
};
// With a game that starts with every companion joined, the demon hunter
// is one of the party.
constexpr ScriptLine k911InParty[] = {
    {300, 2, "このまま一緒に、ってことね？"},
    {320, 34, "……話が早いね。@あたしの刀、これからも預けるよ。"},
};
constexpr auto k911LinesJoined = WithLinesOf(k911Lines, k911InParty);
const Special k911Steps[] = {JoinShow(360, 34), JoinHide(370, 34), Close(380)};

constexpr ScriptLine k912Lines[] = {
    {10, 0, "凛とした気配の女性が、@辺りを見回している。"},
    {20, 1, "あの、@何かお探しですか？", 10, 1},
    {30, 45, "……冒険者の方ですか。", 0, 45},
    {40, 45, "わたしはティエル。@六華の戦巫女です。"},
    {50, 2, "戦巫女？@ずいぶん物々しいわね。", 11, 2},
    {60, 45, "ある妖を追っております。@黒い風をまとう妖を。"},
    {70, 45, "人の心に取り憑き、@争いを起こす妖です。"},
    {80, 3, "黒い風……。@そいつなら、俺たちも見たぞ。", 9, 3},
    {90, 2, "黒い鎧の女に@取り憑いてるやつね。"},
    {100, 1, "ガヴォさんも、@取り憑かれていました。"},
    {110, 45, "やはり……。@妖は、強い心を持つ者を好みます。"},
    {120, 1, "ティエルさんは、@どうして妖を？"},
    {130, 4, "何か、@深いご事情がおありなのですね。", 9, 4},
    {140, 1, "よかったら、@聞かせてください。"},
    {150, 4, "無理にとは申しません。"},
    {160, 2, "話したくなければ、@それでいいわ。"},
    {170, 45, "……あの妖は、@わたしたちの里を荒らしたのです。"},
    {200, 1, "わたしたち……？@ウベルさんのことですか？"},
    {210, 45, "ウベルに会ったのですか。@あの子も、無事でしたか。", -1, 0, 400},
    {300, 11, "「わたしたち」と言ったな。@連れがいるのか。", 9, 11},
    {310, 45, "二人で追っていました。@途中で、はぐれてしまって。"},
    {320, 11, "双剣を携えた、@逆さまの構えの男か。"},
    {330, 2, "キュレル、心当たりがあるの？"},
    {340, 11, "上で噂を聞いた。@妖の匂いを追う、生意気な剣士の話をな。"},
    {350, 1, "きっと、@その人ですね。", -1, 0, 400},
    {400, 45, "里の者は皆、@妖に心を乱され、争い合いました。"},
    {410, 1, "そんな……。"},
    {420, 2, "ひどい話ね。"},
    {430, 45, "生き残ったのは、@わたしとウベルだけです。"},
    {440, 3, "それで、@仇を討とうってわけか。", 9, 3},
    {450, 2, "気持ちは分かるわ。"},
    {460, 3, "だが、一人で@どうにかなる相手じゃねえぞ。"},
    {470, 1, "わたしたちも、@あの妖を追っています。"},
    {480, 45, "……そうでしたか。"},
    {490, 2, "黒い鎧の女にも、@借りがあるしね。"},
    {500, 2, "目的は同じよ。"},
    {510, 3, "手を組むのも、@悪くねえんじゃねえか。"},
    {520, 45, "ありがたいお言葉です。@ですが、今は……。"},
    {530, 45, "ウベルと合流するのが先です。"},
    {540, 4, "では、@また道が交わることもありましょう。", 9, 4},
    {550, 45, "ええ、必ず。"},
    {560, 2, "無茶はしないでよ。"},
    {570, 1, "お気をつけて！"},
    {580, 45, "皆さんも。@……妖は、強い心を狙います。"},
    {590, 2, "覚えておくわ。"},
    {600, 1, "……凛とした方でしたね。", -1, 0, 0, 60, 68},
    {610, 4, "里を失って、@それでも前を向いておられる。"},
    {620, 2, "強い人ね。"},
};
const PortraitChange k912Portraits[] = {{600, 0, 0}};
const Special k912Steps[] = {Close(630)};
// Before the reaper (roster 11) has joined, roster 3 has heard of the
// swordsman in the taverns above.
constexpr ScriptLine k912InKyrelsPlace[] = {
    {300, 3, "「わたしたち」って言ったな。@連れがいるのか。", 9, 3},
    {320, 3, "双剣を携えた、@逆さまの構えの男か。"},
    {330, 2, "コリン、心当たりがあるの？"},
    {340, 3, "上の酒場で噂を聞いた。@妖の匂いを追う、生意気な剣士の話をな。"},
};
// The black wind is seen with the armour and the fist fighter on floor 8
// (815); before that the party knows the fiend only from what she tells.
constexpr ScriptLine k912BeforeTheWind[] = {
    {80, 3, "人の心に取り憑く妖、か。@穏やかじゃねえな。", 9, 3},
    {90, 2, "争いを起こすなんて、@たちの悪い妖ね。"},
    {100, 1, "そんな妖が、@この大樹に……。"},
    {110, 45, "ええ。@妖は、強い心を持つ者を好みます。"},
    {470, 1, "わたしたちにも、@手伝わせてください。"},
    {480, 45, "……ありがとうございます。"},
    {490, 2, "大樹を荒らす妖なら、@放っておけないしね。"},
    {500, 2, "わたしたちの旅とも、@無関係じゃないわ。"},
};
// With a game that starts with every companion joined, the battle maiden
// is one of the party, gone ahead on the fiend's trail.
constexpr ScriptLine k912InParty[] = {
    {20, 1, "ティエルさん、@何かお探しですか？"},
    {30, 45, "……皆さんでしたか。"},
    {40, 45, "六華の戦巫女として、@見過ごせぬものがあるのです。"},
    {50, 2, "相変わらず、物々しいわね。"},
    {600, 1, "……相変わらず、凛とした方ですね。"},
};
// Bit 0: the reaper has not joined, bit 1: 815 unplayed, bit 2: the battle
// maiden joined.
constexpr std::array<ScriptLine, std::size(k912Lines)> k912For(int bits) {
    // The three overlays touch different steps: 300-340, then 80-110 and 470-500, then 20-50 and
    // 600. They can be combined in any order; a new line that breaks this makes the order count.
    auto lines = std::to_array(k912Lines);
    if (bits & 1) lines = WithLinesOf(lines, k912InKyrelsPlace);
    if (bits & 2) lines = WithLinesOf(lines, k912BeforeTheWind);
    if (bits & 4) lines = WithLinesOf(lines, k912InParty);
    return lines;
}
// Three yes-or-no bits give indices 0 to 7, and the table has one entry for each.
constexpr auto k912ByState = LinesByState<8>(k912For);

// Covers both fights, at the gaps 200 and 400. Jumps are written out where the numbering is
// uneven: 120 to 140, 260 to 261 and on to 270, and 550 to 570. Without them the step would land
// on a number that has no line.
constexpr ScriptLine k913Lines[] = {
    {10, 1, "黒い鎧……！@また、あの人です。", 10, 1, 0, F, FD},
    {20, 2, "今度こそ、@決着をつけるわよ。", 11, 2},
    {30, 103, "……私はニラ。要塞の乙女。@ここが、最後の守りだ。", 0, 103, 0, 60, 68, 1},
    {40, 33, "……あんたには、@借りがある。", 9, 33},
    {50, 33, "……あの時と同じ目だ。@まだ妖に呑まれてやがる。"},
    {60, 1, "ニラさん、@もうやめてください！"},
    {70, 103, "大樹の奥は、@閉ざさねばならない。"},
    {80, 103, "登る者がいる限り、@眠るものは目覚める。"},
    {90, 2, "それ、@本当にあなたの考え？"},
    {100, 103, "……私の、考えだ。"},
    {110, 103, "私の……守り……。"},
    {120, 1, "苦しそうです……。", -1, 0, 140},
    {140, 33, "迷ってんのが、@丸見えだぜ。"},
    {150, 103, "黙れ。"},
    {160, 103, "守りの邪魔をする者は、@すべて退ける！"},
    {170, 33, "来るぞ！"},
    {180, 2, "目を覚まさせてあげるわ！"},
    {190, 103, "要塞の守り、@受けてみよ！"},
    {210, 2, "……やった？", 11, 2, 0, 120, 128},
    {220, 1, "ニラさん……！", 10, 1},
    {230, 103, "……まだだ。", 0, 103},
    {240, 103, "まだ、終わらない……！"},
    {250, 25, "鎧が……@黒い風を、吸い込んでる！", 10, 25, 0, 200, 208},
    {260, 1, "姿が、@変わって……！", 9, 1, 261},
    {261, 2, "妖が、@完全に取り憑いたのね！", -1, 0, 270},
    {270, 3, "こいつはまずいぞ。@さっきとは桁違いだ。", 9, 3},
    {280, 106, "……通さない。@誰も、何も。"},
    {290, 2, "きゃっ……！@この力……！", -1, 0, 0, 80, 88},
    {300, 106, "大樹ごと、@閉ざしてやる。"},
    {310, 0, "その時、@二つの影が飛び込んできた。"},
    {320, 45, "そこまでです！", 9, 45},
    {330, 2, "あなたたちは……！"},
    {340, 46, "ようやく追いついたぜ、@妖め！", 10, 46},
    {350, 106, "……邪魔を、するな。"},
    {360, 45, "冒険者の方々、@力を貸してください！"},
    {370, 46, "俺たちが前に出る！@後ろは任せた！"},
    {380, 1, "はい！", 11, 1},
    {390, 106, "すべて、@退けてやる……！"},
    {410, 45, "……妖の力が、@弱まりました。", 11, 45, 0, 120, 128},
    {420, 45, "今です！@鎧から妖を引き剥がします！"},
    {430, 46, "六華、行くぞ！", 10, 46},
    {440, 11, "我が鎌が、@妖の魂を刈り取ろう！", 9, 11},
    {450, 106, "……う、@ああああっ！", 0, 106},
    {460, 2, "黒い風が……@抜けていく！", 11, 2},
    {470, 106, "……わたしは……。"},
    {480, 106, "……わたしは、何を、@守ろうと……。"},
    {490, 106, "……違う。@守りたかったのは……。"},
    {500, 106, "……大樹では、@なく……。"},
    {510, 1, "ニラさん！", 10, 1},
    {520, 106, "……来るな。"},
    {530, 106, "……まだ、@妖の欠片が残っている。"},
    {540, 106, "このままでは、@お前たちまで巻き込む……。"},
    {550, 106, "……すまない。", -1, 0, 570},
    {570, 2, "……消えちゃった。", -1, 0, 0, 60, 68},
    {580, 1, "ニラさん……。"},
    {590, 45, "……少し、@落ち着きましたか。", 0, 45, 0, 200, 208, 180},
    {600, 1, "はい……。@ありがとうございました。", 11, 1},
    {610, 46, "礼はいらねえよ。@こっちも助かった。", 1, 46},
    {620, 1, "お二人も、@あの妖を追って……？"},
    {630, 1, "ずっと、@追いかけてきたんですか？"},
    {640, 2, "事情くらい@聞かせてくれる？", 10, 2},
    {650, 1, "お願いします。"},
    {660, 45, "あの妖は、@わたしたちの里を荒らしたものです。"},
    {670, 1, "里を……。"},
    {680, 25, "あの妖、@まだ生きてるよね。", 11, 25},
    {690, 25, "ニラって人に、@欠片がくっついたまま。"},
    {700, 46, "ああ。@あいつごと逃げやがった。"},
    {710, 25, "僕、あの風の形、覚えたよ。@次は見つけられる。"},
    {720, 2, "頼もしいわね、ヨリン。"},
    {730, 46, "真似っこの坊主か。@面白え。"},
    {740, 25, "坊主じゃないよ。"},
    {750, 4, "ニラさんは、最後に@何か言いかけていましたね。", 10, 4},
    {760, 1, "守りたかったのは、@大樹ではなく……。", 11, 1},
    {770, 46, "続きは、@本人に聞くしかねえな。"},
    {780, 45, "わたしたちは、@このまま妖を追います。"},
    {790, 1, "わたしたちも、@上へ向かいます。"},
    {800, 2, "目的は同じね。", 10, 2},
    {810, 45, "ええ。いずれ、@また道が交わるでしょう。"},
    {820, 1, "その時は、@一緒に戦いましょう！"},
    {830, 46, "おう。@それまで、くたばるなよ。"},
    {840, 45, "ご武運を。"},
    {850, 2, "……行っちゃったわね。", -1, 0, 0, 90, 98},
    {860, 1, "ニラさん、@無事だといいんですけど。"},
    {870, 4, "きっと、@また会えますよ。", 0, 4},
    {880, 1, "……はい。"},
    {890, 2, "さあ、行きましょう。@立ち止まってる暇はないわ。"},
};
// At step 250 picture 106 replaces the maiden in place 0 at frame 60, while the glow of
// DrawEffects913 is still rising over it. At 850 the two hunters leave one after the other, place
// 0 first and place 1 with a 10 in the frame field.
const PortraitChange k913Portraits[] = {{250, 0, 106, 60}, {570, 0, 0}, {850, 0, 0}, {850, 1, 0, 10}};
// Holds the first fight and its aftermath only. The second one, at 400 and 410, is absent here
// because Run plays it with guests in the party's places.
const Special k913Steps[] = {Battle(200, 9094, 220), After(210, 9094), Close(900)};
// Floor 9 can be climbed before the fist fighter (roster 33), the mimic (25)
// or the reaper (11) has joined: roster 3 faces the armour and follows the
// wind in their place, and roster 4 sees the armour change and strikes with
// the hunters.
constexpr ScriptLine k913InGavosPlace[] = {
    {40, 3, "……また会ったな、@黒鎧。", 9, 3},
    {50, 3, "要塞の乙女、ねえ。@大層な名乗りだ。"},
    {140, 3, "迷ってんのが、@丸見えだぜ。"},
    {170, 3, "来るぞ！"},
};
constexpr ScriptLine k913InYorinsPlace[] = {
    {250, 4, "鎧が……@黒い風を、吸い込んでいます！", 10, 4, 0, 200, 208},
    {680, 3, "あの妖、@まだ生きてるよな。", 11, 3},
    {690, 3, "ニラって奴に、@欠片がくっついたままだ。"},
    {710, 3, "あの黒い風の臭い、覚えたぜ。@次は見逃さねえ。"},
    {720, 2, "頼もしいわね、コリン。"},
    {730, 46, "威勢のいい兄ちゃんだな。@面白え。"},
    {740, 3, "兄ちゃんはやめろ。"},
};
// Only step 440 belongs to the reaper in this scene, so one replacement is enough.
constexpr ScriptLine k913InKyrelsPlace[] = {
    {440, 4, "妖の魂ごと、@断ち切ってみせます！", 9, 4},
};
// The black armour can be met first here: floor 9 can be climbed past the
// fights of floors 6 (613) and 8 (815). Then she is a stranger.
constexpr ScriptLine k913BeforeTheArmour[] = {
    {10, 1, "黒い鎧の人……！@こちらを見ています。", 10, 1, 0, F, FD},
    {20, 2, "ただならぬ気配ね。@気をつけて。", 11, 2},
    {60, 1, "ニラさん、@わたしたちは戦いたくありません！"},
};
// Needed for the combination of both conditions: k913InGavosPlace has roster 3 greet the armour as
// someone met before, which would be wrong for a stranger.
constexpr ScriptLine k913BeforeTheArmourInGavosPlace[] = {
    {40, 3, "……こいつ、@ただ者じゃねえな。", 9, 3},
};
// Bit 0: roster 33 has not joined, bit 1: roster 25 has not, bit 2: roster
// 11 has not, bit 3: the armour has not been met (613 and 815 unplayed).
constexpr std::array<ScriptLine, std::size(k913Lines)> k913For(int bits) {
    auto lines = std::to_array(k913Lines);
    if (bits & 1) lines = WithLinesOf(lines, k913InGavosPlace);
    if (bits & 2) lines = WithLinesOf(lines, k913InYorinsPlace);
    if (bits & 4) lines = WithLinesOf(lines, k913InKyrelsPlace);
    if (bits & 8) lines = WithLinesOf(lines, k913BeforeTheArmour);
    if ((bits & 9) == 9) lines = WithLinesOf(lines, k913BeforeTheArmourInGavosPlace);
    return lines;
}
// Four bits, so indices 0 to 15. Example: a missing reaper gives 4 and an armour not met before
// gives 8, which together choose table 12.
constexpr auto k913ByState = LinesByState<16>(k913For);

const ScriptLine k914Lines[] = {
    {10, 1, "光の壁が、@通路を塞いでいます。", 10, 1, 0, F, FD},
    {20, 2, "大きな結界ね。@この奥に何かあるわ。", 11, 2},
    {30, 1, "触ると、@弾かれちゃいます。"},
    {40, 12, "ふっふっふ。@ついに、この時が来たね！", 0, 12},
    {50, 2, "……やる気なのね。"},
    {60, 1, "ルミハヤテさん、@お願いできますか？"},
    {70, 2, "壊しすぎないでよ？"},
    {80, 12, "全身の炎を、@一点に集めて……。"},
    {90, 12, "いっけええええっ！"},
    {100, 1, "すごい炎です！"},
    {110, 2, "結界に、ひびが……！"},
    {120, 1, "割れます！"},
    {130, 1, "……結界が、@消えました！", -1, 0, 0, 1, 20},
    {140, 2, "奥の方の結界も、@一緒に揺らいでるわ。"},
    {150, 1, "これで、@先へ進めますね！"},
};
const Special k914Steps[] = {Close(160)};

constexpr char k915Same[] = "……似た者同士ですね。";
// After 160 the talk splits on whether the battle maiden was met: 200-210 if so, 300-320 if not,
// and both rejoin at 400. This mirrors event 912, so whichever hunter is met second is told about
// the first.
constexpr ScriptLine k915Lines[] = {
    {10, 1, "誰か、@剣を振っています。", 10, 1, 0, F, FD},
    {20, 2, "逆手に双剣……。@変わった構えね。", 11, 2},
    {30, 1, "こんにちは！"},
    {40, 11, "……ほう。@面白い剣筋だ。", 9, 11},
    {50, 46, "あ？　なんだ、お前ら。", 0, 46},
    {60, 11, "我はキュレル。@大鎌の死神。"},
    {70, 46, "死神だあ？@俺はウベル。反転の双剣士だ。"},
    {80, 11, "その構え、@どこで覚えた。"},
    {90, 46, "里の爺さんに@叩き込まれた。"},
    {100, 11, "ほう……。@ならば、一手交えてみたいものだ。"},
    {110, 46, "悪いが、今は@遊んでる暇はねえ。"},
    {120, 46, "黒い風の妖を@追ってんだ。"},
    {130, 11, "黒い風……。@あの鎧の女に憑いたものか。"},
    {140, 46, "知ってんのか！"},
    {150, 2, "わたしたちも、@その妖を追ってるの。"},
    {160, 46, "……マジかよ。@あの妖は、俺の里の仇だ。"},
    {200, 1, "ティエルさんも、@同じことを言っていました。"},
    {210, 46, "六華に会ったのか！@あいつ、無事だったか……。", -1, 0, 400},
    {300, 1, "里の仇、ですか……。"},
    {310, 46, "ああ。@相方と二人で追ってたが、はぐれちまった。"},
    {320, 1, "相方さん、@見つかるといいですね。", -1, 0, 400},
    {400, 2, "それで、@一人で追いかけてるのね。"},
    {410, 46, "一人でも、@やるしかねえからな。"},
    {420, 46, "あの妖は、@里の連中の心を狂わせた。"},
    {430, 1, "ひどい……。"},
    {440, 46, "だから、@俺の剣は逆さまなんだ。"},
    {450, 11, "……逆さま？"},
    {460, 46, "狂わされた心を、@ひっくり返して元に戻す剣だ。"},
    {470, 11, "……ふ。@良い剣だ。"},
    {480, 2, "キュレルが褒めるなんて@珍しいわね。"},
    {490, 11, "魂を刈る鎌と、@心を返す剣。相通じるものがある。"},
    {500, 46, "へっ。@死神に褒められるとはな。"},
    {510, 1, k915Same},
    {520, 2, k915Same},
    {530, 11, "……行ったか。@いずれ、手合わせ願いたいものだ。", -1, 0, 0, 60, 68},
    {540, 1, "また会えますよ、きっと。"},
    {550, 2, "あの妖を追ってる限り、@道はまた交わるわ。"},
    {560, 11, "うむ。@その時を楽しみにしておこう。"},
};
const PortraitChange k915Portraits[] = {{530, 0, 0}};
// Before the reaper (roster 11) has joined, roster 3 sizes up the swordsman.
constexpr ScriptLine k915InKyrelsPlace[] = {
    {40, 3, "……ほう。@いい剣筋じゃねえか。", 9, 3},
    {60, 3, "俺はコリン。@酒場の親父だ。"},
    {70, 46, "酒場の親父だあ？@俺はウベル。反転の双剣士だ。"},
    {80, 3, "その構え、@どこで覚えた？"},
    {100, 3, "ほう……。@一度、手合わせ願いてえもんだ。"},
    {130, 3, "黒い風……。@あの鎧の女に憑いてたやつか。"},
    {450, 3, "……逆さま？"},
    {470, 3, "……へえ。@いい剣だ。"},
    {480, 2, "あら、コリンも@気に入ったみたいね。"},
    {490, 3, "心を返す剣、か。@酒の肴に聞きてえ話だ。"},
    {500, 46, "へっ。@酒場の親父に褒められるとはな。"},
    {530, 3, "……行っちまったか。@いずれ、一杯やりてえもんだ。", -1, 0, 0, 60, 68},
    {560, 3, "おう。@その時を楽しみにしとくぜ。"},
};
// The black wind is seen with the armour on floor 8 (815); before that the
// fiend is only a name the swordsman gives.
constexpr ScriptLine k915BeforeTheWind[] = {
    {130, 11, "黒い風の妖……。@穏やかではないな。"},
    {140, 46, "ああ。@人の心に取り憑く妖だ。"},
    {150, 2, "心に取り憑く妖……。@聞き捨てならないわね。"},
    {160, 46, "……ああ。@あの妖は、俺の里の仇だ。"},
};
constexpr ScriptLine k915BeforeTheWindInKyrelsPlace[] = {
    {130, 3, "黒い風の妖……。@穏やかじゃねえな。"},
};
// Bit 0: the reaper has not joined, bit 1: 815 unplayed.
constexpr std::array<ScriptLine, std::size(k915Lines)> k915For(int bits) {
    auto lines = std::to_array(k915Lines);
    if (bits & 2) lines = WithLinesOf(lines, k915BeforeTheWind);
    if (bits & 1) lines = WithLinesOf(lines, k915InKyrelsPlace);
    if (bits == 3) lines = WithLinesOf(lines, k915BeforeTheWindInKyrelsPlace);
    return lines;
}
constexpr auto k915ByState = LinesByState<4>(k915For);
const Special k915Steps[] = {Close(570)};

// Shared by the thickets 917, 919 and 925. The party finds out that the root lies elsewhere, which
// points the player to the matching root event.
constexpr ScriptLine kThicketLines[] = {
    {10, 1, "茨の茂みが、@道を塞いでいます。", 10, 1, 0, F, FD},
    {20, 2, "ずいぶん硬そうね。", 11, 2},
    {30, 6, "……斬れない。@刃が弾かれる。", 0, 6},
    {40, 1, "根っこが、@どこか別の場所にあるみたいです。"},
    {50, 2, "根を断てば、@茂みも枯れるかもしれないわ。"},
    {60, 6, "……根を探す。"},
    {70, 2, "手分けして探しましょう。"},
};
// The closing is plain and ThicketScript sets no flag, so the hint can be repeated until the root
// event changes the thicket's flag.
const Special kThicketSteps[] = {ClosePlain(80)};
// Before the swordswoman (roster 6) has joined, roster 3 tries the thicket.
constexpr ScriptLine kThicketInFenasPlace[] = {
    {30, 3, "……斬れねえ。@刃が弾かれちまう。", 0, 3},
    {60, 3, "……根っこを探すか。"},
};
constexpr auto kThicketLinesBeforeFena = WithLinesOf(kThicketLines, kThicketInFenasPlace);

constexpr ScriptLine kRootLines[] = {
    {10, 2, "この太い根……。@どこかの茂みに続いてるわ。", 11, 2, 0, F, FD},
    {20, 1, "これを断てば、@道が開くんですね。", 10, 1},
    {30, 11, "ここは、@我が鎌の出番だな。", 0, 11},
    {40, 11, "……刈り取れ！", -1, 0, 0, 1, 25},
    {50, 2, "見事ね。@根の先の茂みも、枯れたはずよ。"},
    {60, 1, "行ってみましょう！"},
};
const Special kRootSteps[] = {Close(70)};
// Before the reaper (roster 11) has joined, roster 3 cuts the root.
constexpr ScriptLine kRootInKyrelsPlace[] = {
    {30, 3, "ここは、@俺の出番だな。", 0, 3},
    {40, 3, "……断ち切れ！", -1, 0, 0, 1, 25},
};
constexpr auto kRootLinesBeforeKyrel = WithLinesOf(kRootLines, kRootInKyrelsPlace);

// Step 50 is the moment the wall falls, with a flash drawn by BarrierSceneScript. The line carries
// 100 and 108, well after the flash has ended at frame 49.
constexpr ScriptLine kBarrierSceneLines[] = {
    {10, 1, "光の壁が、@道を塞いでいます。", 10, 1, 0, F, FD},
    {20, 12, "任せて！@こういう壁の壊し方なら、知ってるから！", 11, 12},
    {30, 2, "壊しすぎないでよ？", 0, 2},
    {40, 1, "お願いします！"},
    {50, 2, "……本当に、@あっさり壊したわね。", -1, 0, 0, 100, 108},
    {60, 1, "すごいです、@ルミハヤテさん！"},
};
const Special kBarrierSceneSteps[] = {Close(70)};
// One of the walls (923) stands from the arrival on floor 7, before the
// runner (roster 12) may have joined or learned her blast (811): then she
// only tries her flame, or roster 4 undoes the wall.
constexpr ScriptLine kBarrierBeforeTheBlast[] = {
    {20, 12, "任せて！@炎で、ぶち破ってみる！", 11, 12},
};
// Also replaces 30, 50 and 60, since the base lines tease, describe a broken wall and praise the
// runner by name, none of which fits roster 4 undoing it.
constexpr ScriptLine kBarrierInLumisPlace[] = {
    {20, 4, "わたしにお任せください。@結界を解く術なら、心得があります。", 11, 4},
    {30, 2, "任せたわ。", 0, 2},
    {50, 2, "……本当に、@あっさり解いたわね。", -1, 0, 0, 100, 108},
    {60, 1, "すごいです、@ダリアさん！"},
};
// Bit 0: the runner has not joined, bit 1: 811 unplayed.
constexpr std::array<ScriptLine, std::size(kBarrierSceneLines)> kBarrierFor(int bits) {
    // A missing runner outweighs the second bit: states 1 and 3 both give roster 4's version, as
    // it makes no difference whether the blast was learned when she is not there.
    if (bits & 1) return WithLinesOf(kBarrierSceneLines, kBarrierInLumisPlace);
    return bits & 2 ? WithLinesOf(kBarrierSceneLines, kBarrierBeforeTheBlast) : std::to_array(kBarrierSceneLines);
}
// Indexed by the same two bits that BarrierSceneScript computes, with 0 for a runner who has
// joined and played 811.
constexpr auto kBarrierByState = LinesByState<4>(kBarrierFor);

constexpr ScriptLine k924Lines[] = {
    {10, 12, "……ねえ、聞こえる？@歌声がする。", 10, 12, 0, F, FD},
    {20, 12, "結界の奥から、@ずっと聞こえてたんだ。"},
    {30, 2, "本当ね。@でも、どこか悲しい歌だわ。", 11, 2},
    {40, 12, "結界を壊したのも、@この歌が気になったからなんだ。"},
    {50, 2, "あなた、@そんな理由で壊してたの？"},
    {60, 12, "えへへ。@だって、誰か困ってる気がして。"},
    {70, 1, "あそこに、@誰かいます！", 9, 1},
    {80, 2, "魔物に囲まれてるわ！"},
    {90, 12, "助けなきゃ！"},
    {100, 1, "待ってください、@様子が……。", -1, 0, 0, 100, 108},
    {110, 0, "歌い手の周りに、@歌から生まれた幻獣が浮かんでいる。"},
    {120, 0, "歌い手は、@自分の歌に囚われているようだ。"},
    {130, 35, "……来ては、いけません。@この歌は、もう止まらない……。", 0, 35},
    {140, 12, "歌が止まらない？"},
    {150, 35, "私は、イヴォ。@聖歌を導く者。"},
    {160, 12, "それで、@ずっと歌ってたんだね！"},
    {170, 35, "呪われた歌が、@私の声と幻獣を操っているのです。"},
    {180, 2, "つまり、あなたごと@止めるしかないってことね。"},
    {190, 1, "少しだけ我慢してください！@歌を止めてみせます！"},
    {200, 35, "……お願い、@できますか。"},
    {210, 12, "任せて！@一番乗りで突っ込むよ！"},
    {230, 1, "……歌が、@止まりました。", 10, 1, 0, 120, 128},
    {240, 35, "……ありがとう。@やっと、歌を止められます。", 0, 35},
    {250, 6, "……歌、@きれいだった。", 11, 6},
    {260, 35, "聞いていて@くださったのですか。"},
    {270, 12, "うん！　ずっと@聞こえてたよ！", 9, 12},
    {280, 35, "……ふふ。@届いていたのですね。"},
    {290, 12, "だから、@結界を壊しちゃった。"},
    {300, 35, "結界を？@……あれを、壊したのですか。"},
    {310, 2, "ごめんなさいね。@この子、加減を知らないの。", 11, 2},
    {320, 1, "あの結界は、@イヴォさんが？"},
    {330, 35, "ええ。幻獣が外へ出ないよう、@張っておいたのです。"},
    {340, 1, "じゃあ、@わたしたち……。"},
    {350, 2, "余計なことを@しちゃったかしら。"},
    {360, 35, "いいえ。@おかげで、呪われた歌を止められました。"},
    {370, 12, "よかったぁ……。"},
    {380, 35, "私一人では、@自分の歌を止められませんでしたから。"},
    {390, 1, "イヴォさんの歌は、@仲間を元気にする歌なんですか？"},
    {400, 2, "聖歌の導き手、@だったかしら。"},
    {410, 12, "ねえ、一緒に来てよ！@もっと歌が聞きたい！"},
    {420, 1, "ルミハヤテさん……。"},
    {430, 2, "いきなりね。"},
    {440, 2, "でも、@悪くない考えだわ。"},
    {450, 35, "……私の歌で、@よろしければ。"},
    {460, 2, "戦いの中でも、@歌えるの？"},
    {470, 12, "歌いながら戦うの！？@かっこいい！"},
    {480, 35, "聖歌は、@戦う者の心を支えるためのもの。"},
    {490, 35, "皆さんの戦いを、@歌で導きましょう。"},
    {500, 1, "よろしくお願いします！"},
    {510, 35, "こちらこそ。@……久しぶりに、楽しい歌が歌えそうです。"},
    {520, 12, "やったー！"},
    {530, 1, "ふふっ。@賑やかになりますね。"},
};
// The hymn leader already one of the party, caught by her own song.
constexpr ScriptLine k924InParty[] = {
    {150, 35, "この歌に、@囚われてしまったのです。"},
    {400, 2, "聖歌の導き手ですもの。"},
    {410, 12, "ねえ、これからも歌ってよ！@もっと歌が聞きたい！"},
    {500, 1, "これからもよろしくお願いします！"},
};
const Special k924Steps[] = {Battle(220, 9090, 220), After(230, 9090, 9091), JoinShow(540, 35),
                             JoinHide(550, 35), Close(560)};
// Before the swordswoman (roster 6) has joined, roster 4 heard the song.
constexpr ScriptLine k924InFenasPlace[] = {{250, 4, "……きれいな歌でした。", 11, 4}};
constexpr auto k924LinesBeforeFena = WithLinesOf(k924Lines, k924InFenasPlace);
constexpr auto k924LinesJoined = WithLinesOf(k924Lines, k924InParty);
// Builds on the table above instead of on the base, so the line of roster 4 is kept. The second
// set changes 150, 400, 410 and 500 and leaves 250 alone.
constexpr auto k924LinesJoinedBeforeFena = WithLinesOf(k924LinesBeforeFena, k924InParty);

// The %s takes the name of item 320, the ring that Run hands over at the closing step.
constexpr char k933Ring[] = "サブ装備「%s」を手に入れた！";
const ScriptLine k933Lines[] = {
    {10, 1, "この先から、@ものすごい気配がします……。", 10, 1},
    {20, 2, "隠しボスって@ところかしら。", 11, 2},
    {30, 1, "気をつけて@進みましょう。"},
    {40, 2, "……来るわよ！"},
    {50, 1, "負けません！"},
    {100, 2, "すごい指輪ね。@神鉄でできてるわ。", 11, 2},
    {110, 1, "大切に使いましょう。", 10, 1},
    {120, 2, "……今、@大樹の奥で何か音がしなかった？"},
};
const Special k933Steps[] = {Battle(60, 9351, 251), AfterQuiet(70), ItemShow(80, 320, 0, k933Ring),
                             ItemHide(90, 320, 0, k933Ring), Close(140)};

constexpr char kBarrierNotice[] = "不思議な光の柵が、@通路を塞いでいる。";

// One of the three scripts that end in their closing flags.
EventResult RootScript(CEvent& e, int thicket) {
    // Roster 11 cuts the root when he has joined, and roster 3 does it otherwise; the steps are
    // the same, so the code below does not need to know who it was.
    const Story story = Joined(e, 11) ? MakeStory(kRootLines, kRootSteps) : MakeStory(kRootLinesBeforeKyrel, kRootSteps);
    StoryFrame(e, {kAlert}, story);
    const int played = PlayStory(e, story);
    // A short flash on the cut, from 160 at frame 15 down to 16 at frame 24, falling by 16 a
    // frame. The frame limits keep the formula inside that range.
    if (e.step == 40 && e.stepFrame >= 15 && e.stepFrame <= 24) DrawAddedBox(400 - 16 * e.stepFrame);
    if (played == 70) {
        FinishOwnFlag(e);
        // The thicket's own event never finishes itself; its flag is put to 2 from here. A root
        // therefore has to be paired with the right thicket number by its Run.
        SetEventFlag(e, thicket, 2);
    }
    return StoryResult(played);
}

// Plays the hint and returns, with no lasting effect, which is why no closing step is compared.
EventResult ThicketScript(CEvent& e) {
    const Story story =
        Joined(e, 6) ? MakeStory(kThicketLines, kThicketSteps) : MakeStory(kThicketLinesBeforeFena, kThicketSteps);
    StoryFrame(e, {kAlert}, story);
    return StoryResult(PlayStory(e, story));
}

// Plays one barrier scene for 921, 922 or 923 and finishes just the flag of the event that called
// it.
EventResult BarrierSceneScript(CEvent& e) {
    // Gives 0 when roster 12 has joined and 811 is at 2, 2 when she has joined without having
    // played it, and 1 or 3 when she is absent.
    const int state = (Joined(e, 12) ? 0 : 1) | (FlagOf(e, 811) == 2 ? 0 : 2);
    const Story story = MakeStory(kBarrierByState[state], kBarrierSceneSteps);
    StoryFrame(e, {kAlert}, story);
    const int played = PlayStory(e, story);
    // Starts at 200 on frame 10 and loses 5 a frame, down to 5 at frame 49.
    if (e.step == 50 && e.stepFrame >= 10 && e.stepFrame <= 49) DrawAddedBox(250 - 5 * e.stepFrame);
    if (played == 70) FinishOwnFlag(e);
    return StoryResult(played);
}

// The hunters' records as guests of the second fight, and back.
void SetGuestRecord(CCharacter* c, int level, int bonus) {
    // Callers may pass an empty roster entry straight through; nothing is changed in that case.
    if (c == nullptr) return;
    c->level = level;
    for (int& b : c->levelBonus) b = bonus;
    // The stats are worked out after the level and all bonuses have been written. Calling it
    // earlier would leave them based on the old values.
    c->RecomputeStats(1);
}

// Passed to BattleStep in 913 to put the hunters in the first two battle places. It replaces units
// and changes the hunters' records, so RestoreGuests913 has to run after the fight.
void SeatGuests913(CEvent& e) {
    CParty* party = e.eventList != nullptr ? e.eventList->party : nullptr;
    CBattle* battle = e.system != nullptr ? e.system->battle : nullptr;
    // Does nothing when roster 45 is already a party member: the player's own line-up stays, and
    // her real level is not overwritten with the guest's.
    if (party == nullptr || battle == nullptr || party->joined[45] != 0) return;
    for (int slot : {0, 1}) {
        if (battle->units[slot] != nullptr) DeleteUnit(battle->units[slot]);
        // Cleared right after deletion, so a place that receives no guest holds null and not a
        // pointer to a deleted unit.
        battle->units[slot] = nullptr;
    }
    // The record is raised to level 56 with bonuses of 100 before the CFriend is created from it,
    // so the unit is built on the raised record.
    SetGuestRecord(party->characters[45], 56, 100);
    if (party->characters[45] != nullptr) battle->units[0] = new CFriend(party->characters[45], battle, 0);
    // Roster 46 is checked separately, since he could be a real member while roster 45 is not;
    // then his record must not be touched.
    if (party->joined[46] == 0 && party->characters[46] != nullptr) {
        SetGuestRecord(party->characters[46], 56, 100);
        battle->units[1] = new CFriend(party->characters[46], battle, 1);
    }
}

// Puts the hunters' records at level 1 with no bonuses. Without it, their strength as guests would
// remain in the roster after the scene.
void RestoreGuests913(CEvent& e) {
    CParty* party = e.eventList != nullptr ? e.eventList->party : nullptr;
    // Tests the same joined entry as SeatGuests913, so a fight that seated no guests has nothing
    // reset, and a real member does not drop to level 1.
    if (party == nullptr || party->joined[45] != 0) return;
    SetGuestRecord(party->characters[45], 1, 0);
    if (party->joined[46] == 0) SetGuestRecord(party->characters[46], 1, 0);
}

// The glow of 913's transformation, its flash, and the time that passes.
void DrawEffects913(CEvent& e) {
    const int f = e.stepFrame;
    switch (e.step) {
        // Rises by 6 a frame up to frame 79, then falls from 248 at frame 80 to 14 at frame 119.
        // The line's own 200 and 208 come long after that.
        case 250: DrawAddedBox(f < 80 ? 6 * f : (f < 120 ? 728 - 6 * f : 0)); break;
        case 290:
            // Starts at 240 on frame 20, climbs for ten frames, then drops from 255 at frame 30 to
            // 30 at frame 39, a short blow of light.
            if (f >= 20 && f < 30) DrawAddedBox(12 * f);
            if (f >= 30 && f < 40) DrawAddedBox(1005 - 25 * f);
            break;
        case 590: DrawBlackBox(f < 70 ? 5 * f : (f < 120 ? 605 - 5 * f : 0)); break;
        default: break;
    }
}

}  // namespace
}  // namespace floor9
}  // namespace story05_09

// Asks for the staff and, at the closing, sets flag 911 to 1 for the event that accepts it.
template <>
EventResult CStoryEvent<910>::Run() {
    using namespace story05_09;
    using namespace story05_09::floor9;
    const Story story = MakeStory(k910Lines, k910Steps);
    StoryFrame(*this, {kAlert}, story);
    const int played = PlayStory(*this, story);
    if (played == 100) {
        FinishOwnFlag(*this);
        SetEventFlag(*this, 911, 1);
    }
    return StoryResult(played);
}

// Runs two scripts from one event: the repeated request without the staff, and the gift with it.
// Taking the staff and recruiting roster 34 both wait for the closing of the gift.
template <>
EventResult CStoryEvent<911>::Run() {
    using namespace story05_09;
    using namespace story05_09::floor9;
    const Story refusal = MakeStory(k910Lines, k911RefusalSteps);
    const Story gift = Joined(*this, 34) ? MakeStory(k911LinesJoined, k911Steps) : MakeStory(k911Lines, k911Steps);
    // Steps below 200 belong to the refusal. StoryFrame gets the script that matches the step at
    // the start of the frame.
    const Story& story = step >= 200 ? gift : refusal;
    StoryFrame(*this, {kAlert, kJoin1, kJoin2}, story);
    // One of item 30 is enough to enter the gift at 200; otherwise the old request starts again
    // from 10.
    BranchAtWaitEnd(*this, CEquipList::ownedCount[30] >= 1 ? 200 : 10);
    const int played = PlayStory(*this, step >= 200 ? gift : refusal);
    if (played == 380) {
        FinishOwnFlag(*this);
        // Taken at the end of the scene, so an event that stops before 380 leaves the staff with
        // the player.
        CEquipList::ownedCount[30] -= 1;
        RecruitCharacter(*this, 34);
    }
    return StoryResult(played);
}

// Introduces the battle maiden without recruiting her. Playing it also changes the talk in 915,
// which looks at this event's flag.
template <>
EventResult CStoryEvent<912>::Run() {
    using namespace story05_09;
    using namespace story05_09::floor9;
    const int state = (Joined(*this, 11) ? 0 : 1) | (FlagOf(*this, 815) == 2 ? 0 : 2) | (Joined(*this, 45) ? 4 : 0);
    const Story story = MakeStory(k912ByState[state], k912Portraits, k912Steps);
    StoryFrame(*this, {kAlert}, story);
    const int before = step;
    const int played = PlayStory(*this, story);
    // Catches the move from 170 to 180 and sends it to 200 if the swordsman was met in 915, or to
    // 300 if he was not. The old step has to be saved before PlayStory for this.
    Redirect(*this, before, 170, 180, FlagOf(*this, 915) == 2 ? 200 : 300);
    if (played == 630) FinishOwnFlag(*this);
    return StoryResult(played);
}

// Two fights in one scene. PlayStory runs the first one and the talk, while steps 400 and 410 are
// played by hand so that the hunters can be seated before the second fight and reset after it.
template <>
EventResult CStoryEvent<913>::Run() {
    using namespace story05_09;
    using namespace story05_09::floor9;
    const bool first = IsFirstFrame(*this);
    // Either earlier meeting is enough for the party to know the armour; the stranger's lines need
    // both events unplayed.
    const bool met = FlagOf(*this, 613) == 2 || FlagOf(*this, 815) == 2;
    const int state = (Joined(*this, 33) ? 0 : 1) | (Joined(*this, 25) ? 0 : 2) | (Joined(*this, 11) ? 0 : 4) |
                      (met ? 0 : 8);
    const Story story = MakeStory(k913ByState[state], k913Portraits, k913Steps);
    StoryFrame(*this, {kAlert}, story);
    if (first) {
        // Places 3 and 4 go with speaker 103, and places 6 and 7 with speaker 106, the changed
        // form of the same roster entry. All are loaded at the start, since the change comes in
        // the middle of the scene.
        LoadRosterPicture(*this, 3, 40, "2_L.png");
        LoadRosterPicture(*this, 4, 40, "2_S.png");
        LoadRosterPicture(*this, 6, 40, "3_L.png");
        LoadRosterPicture(*this, 7, 40, "3_S.png");
    }
    // Stays at this value during 400 and 410, where PlayStory is not called, so the event cannot
    // be taken for closed.
    int played = STORY_RUNNING;
    if (step == 400) {
        const ScriptedEnemy enemy{13, 9094, 2};
        BattleStep(*this, 220, &enemy, 1, BATTLE_KIND_LOSS_CONTINUES, 410, BattleOrder::SCENE_FIRST, SeatGuests913);
    } else {
        if (step == 410) {
            // The fade-in and its clean-up without a counter, then the hunters' records.
            AfterBattleStep(*this, nullptr, 0);
            // Limited to the first frame, so the records are reset once and not again for as long
            // as the line stays open.
            if (stepFrame == 1) RestoreGuests913(*this);
            // Step 410 has a line but no special step, and its aftermath was handled just above,
            // so the line is played on its own.
            PlaySceneLine(*this, story.scene);
        } else {
            // Removes the pictures and the message while the black box is close to full strength,
            // so their disappearance is not seen. The talk then continues as a later moment.
            if (step == 590 && stepFrame == 50) {
                SetPortraits(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
                messageShown = 0;
            }
            played = PlayStory(*this, story);
        }
    }
    // Comes after all three ways of playing a frame, so the effects lie over whatever was drawn
    // for the step.
    DrawEffects913(*this);
    if (played == 900) FinishOwnFlag(*this);
    return StoryResult(played);
}

// Breaks the great barrier and sets the flags of the three smaller barrier scenes and of the
// singer's event to 1. Its own flag is set to 1 by 811 on floor 8.
template <>
EventResult CStoryEvent<914>::Run() {
    using namespace story05_09;
    using namespace story05_09::floor9;
    const Story story = MakeStory(k914Lines, k914Steps);
    StoryFrame(*this, {kAlert}, story);
    const int played = PlayStory(*this, story);
    // Rises by 12 a frame to 108 at frame 9, jumps to 255 at frame 10 and falls to 147 at frame
    // 19, after which nothing is drawn.
    if (step == 130 && stepFrame < 20) DrawAddedBox(stepFrame < 10 ? 12 * stepFrame : 375 - 12 * stepFrame);
    if (played == 160) {
        FinishOwnFlag(*this);
        for (int flag : {921, 922, 923, 924}) SetEventFlag(*this, flag, 1);
    }
    return StoryResult(played);
}

// Counterpart of 912 for the other hunter; each of the two reads the other's flag to decide which
// half of its talk to play.
template <>
EventResult CStoryEvent<915>::Run() {
    using namespace story05_09;
    using namespace story05_09::floor9;
    const int state = (Joined(*this, 11) ? 0 : 1) | (FlagOf(*this, 815) == 2 ? 0 : 2);
    const Story story = MakeStory(k915ByState[state], k915Portraits, k915Steps);
    StoryFrame(*this, {kAlert}, story);
    const int before = step;
    const int played = PlayStory(*this, story);
    // The step is caught on its way from 160 to 170, a number without a line, and sent to 200 if
    // the battle maiden was met or to 300 if not.
    Redirect(*this, before, 160, 170, FlagOf(*this, 912) == 2 ? 200 : 300);
    if (played == 570) FinishOwnFlag(*this);
    return StoryResult(played);
}

// Thicket 917 belongs to root 918; in the same way 919 goes with 920, and 925 with 926.
template <>
EventResult CStoryEvent<917>::Run() {
    return story05_09::floor9::ThicketScript(*this);
}

template <>
EventResult CStoryEvent<919>::Run() {
    return story05_09::floor9::ThicketScript(*this);
}

template <>
EventResult CStoryEvent<925>::Run() {
    return story05_09::floor9::ThicketScript(*this);
}

// The number passed is the thicket to finish. A wrong one would wither a different thicket and
// leave this root's own in place.
template <>
EventResult CStoryEvent<918>::Run() {
    return story05_09::floor9::RootScript(*this, 917);
}

template <>
EventResult CStoryEvent<920>::Run() {
    return story05_09::floor9::RootScript(*this, 919);
}

template <>
EventResult CStoryEvent<926>::Run() {
    return story05_09::floor9::RootScript(*this, 925);
}

template <>
EventResult CStoryEvent<921>::Run() {
    return story05_09::floor9::BarrierSceneScript(*this);
}

template <>
EventResult CStoryEvent<922>::Run() {
    return story05_09::floor9::BarrierSceneScript(*this);
}

template <>
EventResult CStoryEvent<923>::Run() {
    return story05_09::floor9::BarrierSceneScript(*this);
}

// Frees and recruits the hymn singer after a battle. Four line tables answer whether she and
// roster 6 have joined, with one set of steps for all.
template <>
EventResult CStoryEvent<924>::Run() {
    using namespace story05_09;
    using namespace story05_09::floor9;
    const bool fena = Joined(*this, 6);
    const Story story = Joined(*this, 35)
                            ? (fena ? MakeStory(k924LinesJoined, k924Steps) : MakeStory(k924LinesJoinedBeforeFena, k924Steps))
                        : fena ? MakeStory(k924Lines, k924Steps)
                               : MakeStory(k924LinesBeforeFena, k924Steps);
    StoryFrame(*this, {kAlert, kJoin1, kJoin2}, story);
    const int played = PlayStory(*this, story);
    if (played == 560) {
        // The list contains this event's own number, so no separate FinishOwnFlag is needed. The
        // barrier scenes are finished with it, including those the player did not visit.
        for (int flag : {924, 921, 922, 923}) SetEventFlag(*this, flag, 2);
        RecruitCharacter(*this, 35);
    }
    return StoryResult(played);
}

// One switch for two barriers: 930 and 931 are passed together, and their own events below only
// show the notice text they share.
template <>
EventResult CStoryEvent<929>::Run() {
    return SwitchScript(*this, 930, 931, story05_09::kAlert);
}

template <>
EventResult CStoryEvent<930>::Run() {
    return BarrierScript(*this, story05_09::floor9::kBarrierNotice, story05_09::kAlert);
}

template <>
EventResult CStoryEvent<931>::Run() {
    return BarrierScript(*this, story05_09::floor9::kBarrierNotice, story05_09::kAlert);
}

template <>
EventResult CStoryEvent<932>::Run() {
    return MarkerScript(*this);
}

// Battle, ring and a closing banner. The banner step 130 is drawn here, and the ring is entered in
// the equipment list at the closing step, some steps after it was announced.
template <>
EventResult CStoryEvent<933>::Run() {
    using namespace story05_09;
    using namespace story05_09::floor9;
    const Story story = MakeStory(k933Lines, k933Steps);
    StoryFrame(*this, {kAlert}, story);
    int played = STORY_RUNNING;
    if (step == 130) {
        // The pictures go first, so that they are gone before the banner starts at frame 60.
        if (stepFrame == 20) SetPortraits(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
        if (stepFrame >= 60) {
            // The value is 0 at frame 60 and grows by 50 a frame, to 250 at frame 65 and 1000 at
            // frame 80.
            DrawNoticeBanner(*this, 50 * stepFrame - 3000, kHiddenBossLines[0], kHiddenBossLines[1], 264);
        }
        // Frames before 80 ignore the key, so a press meant for the previous line cannot skip the
        // banner. The jump to 140 lets PlayStory close the event in the usual way on a later
        // frame.
        if (stepFrame >= 80 && system != nullptr && system->IsPressed(KEY_DECIDE)) GoToStep(*this, 140);
    } else {
        played = PlayStory(*this, story);
    }
    if (played == 140) {
        FinishOwnFlag(*this);
        CEquipList::everObtained[320] = 1;
        // Set to 1 rather than increased, so the count of this ring is one after the event,
        // whatever it was before.
        CEquipList::ownedCount[320] = 1;
    }
    return StoryResult(played);
}
