// Floor 50 (B1F), the first basement floor reached: the arrival talk
// (5000), two shadow battles (5010, 5011), three scenes that open events
// of lower floors (5021, 5022, 5023), the switches with their barriers and
// the marker on the barrier cells (5012-5014, 5019, 5020). Its boss (5017)
// runs the script of floor 49's boss.
#include <iterator>

#include "events/dungeon_link.h"
#include "events/event_list.h"
#include "events/story30_50/basement.h"
#include "party/party.h"

namespace basement {
namespace floor50 {
namespace {

// The step numbers are the keys of the script: the replacement tables below reuse them, so
// renumbering a line here means renumbering it there too. Run passes 150 as the end of the scene,
// one step past the last line at 140. A line added after 140 has to move that number in both
// places where Run uses it.
const ScriptLine k5000[] = {
    P(10, 1, 11, 1, "ここが、@大樹の地下……。"),
    L(20, -1, "昇降機を降りた先には、@薄暗い石の回廊が広がっていた。"),
    P(30, 44, 0, 44, "時の流れが、@上とは少し違うわね。"),
    L(40, 1, "サンナさんにも@分かるのですね。"),
    L(50, 1, "根の下に、@こんな場所があったなんて。"),
    P(60, 42, 10, 42, "鐘が、@低く鳴っているわ。"),
    L(70, 44, "気を引き締めて。"),
    P(80, 23, 1, 23, "よーし、@一番乗りは僕だ！"),
    P(90, 10, 10, 10, "レンさん、@走ると危ないですよ。"),
    P(100, 43, 0, 43, "緑樹の根が、@ここまで伸びているね。"),
    L(110, 1, "みなさん、@一緒に進みましょう。"),
    P(120, 2, 1, 2, "地下の探索ね。@腕が鳴るわ。"),
    L(130, 1, "はい！"),
    L(140, 2, "行くわよ。"),
};
// The arrival without the members who may not have joined yet: Dalia,
// Corin and Aria say their lines.
const ScriptLine k5000BeforeSanna[] = {
    P(30, 4, 0, 4, "空気の流れが、@上とは少し違いますね。"),
    L(40, 1, "ダリアさんにも@分かるのですね。"),
    L(70, 4, "気を引き締めて@参りましょう。"),
};
const ScriptLine k5000BeforePirra[] = {
    L(60, 1, "鐘のような音が、@低く響いています。"),
};
// This replaces step 90, which speaker 10 has in the full script. Step 90 is also in the table for
// 23 being away, and there it still belongs to 10, so this table has to be the one that counts
// when both are missing.
const ScriptLine k5000BeforeJessa[] = {
    L(90, 1, "あっ、@走ると危ないですよ！"),
};
// Step 80 passes from 23 to 3. Step 90 changes as well, though its speaker 10 is still there,
// because the full line calls to the absent member by name.
const ScriptLine k5000BeforeWren[] = {
    P(80, 3, 1, 3, "よっしゃ、@一番乗りは俺だ！"),
    P(90, 10, 10, 10, "コリンさん、@走ると危ないですよ。"),
};
const ScriptLine k5000BeforeRudo[] = {
    P(100, 4, 0, 4, "大樹の根が、@ここまで伸びています。"),
};

// Step 250 has no line because it is the battle, and step 310 has none because Run plays it as a
// fade. Numbers for a shadow follow its member: 20 is the hunter, 1020 his shadow as a speaker and
// 2020 his shadow as the enemy in the battle record.
const ScriptLine k5010[] = {
    P(10, 1020, 0, 1020, "……狩る。@獣も、人も。"),
    P(20, 2, 10, 2, "いきなり影のお出ましね。"),
    P(30, 1, 9, 1, "あの姿……@トヴィンさん？"),
    L(40, 2, "本物じゃないわ。@影よ。"),
    P(50, 20, 11, 20, "……俺の影か。"),
    L(60, 2, "トヴィン、@知ってたの？"),
    L(70, 2, "ずいぶん落ち着いてるわね。"),
    L(80, 20, "獣狩りは、@獲物の気配で分かる。"),
    L(90, 1, "影は、@トヴィンさんを待っていたのですか？"),
    L(100, 20, "たぶんな。"),
    L(110, 2, "どうするの？"),
    L(120, 1020, "狩る。"),
    L(130, 2, "話は通じなさそうね。"),
    L(140, 1, "トヴィンさん……。"),
    L(150, 20, "心配するな。"),
    L(160, 20, "自分の影くらい、@自分で狩る。"),
    L(170, 1020, "狩れるか。@お前に。"),
    L(180, 20, "狩ってみせる。"),
    L(190, 1020, "なら、@来い。"),
    L(200, 1, "わたしたちも@一緒に戦います！"),
    L(210, -1, "影が、@獣のように低く身構えた。"),
    L(220, 1, "行きます！"),
    L(230, 2, "ええ！"),
    L(240, 20, "行くぞ。"),
    {260, 1020, "……見事だ。@狩られたのは、俺か。", 0, 1020, 0, 120, 128, 120},
    P(270, 20, 11, 20, "……ああ。"),
    P(280, 1, 10, 1, "影が、@消えていきます……。"),
    L(290, 20, "……さらばだ。"),
    L(300, 1, "トヴィンさん……。"),
    L(320, 20, "……終わった。"),
    L(330, 1, "大丈夫ですか？"),
    P(340, 42, 9, 42, "鐘の音が、@少し変わったわ。"),
    L(350, 42, "あの影は、@誰かに呼ばれていた。"),
    L(360, 20, "呼ばれた？"),
    P(370, 46, 8, 46, "地下の奥から、@影を呼ぶ声がするらしい。"),
    L(380, 42, "その声が、@影を呼んでいるのよ。"),
    L(390, 20, "……声の主を、@狩ればいいのか。"),
    L(400, 1, "もっと下の階に、@何かがあるのですね。"),
    L(410, 1, "確かめに行きましょう。"),
    L(420, 42, "この階にも、@影はまだいるわ。"),
    L(430, 46, "俺の影も@いるかもな。"),
    L(440, 42, "いるでしょうね。"),
    L(450, 1, "みんなの影が……。"),
    L(460, 20, "影は、@自分の弱さだ。"),
    L(470, 42, "そして、@自分の強さでもある。"),
    L(480, 1, "強さ……？"),
    L(490, 42, "影に勝てば、@その分強くなれるの。"),
    L(500, 1, "なら、@負けられませんね。"),
    L(510, 20, "ああ。"),
    L(520, 20, "影の欠片も、@集めておけ。"),
    L(530, 42, "欠片は、@封印を開く鍵にもなる。"),
    L(540, 1, "はい。"),
    L(550, 20, "俺も、@しばらく一緒に行こう。"),
    L(560, 1, "ありがとうございます！"),
    L(570, 20, "獲物の気配は、@任せておけ。"),
    L(580, 1, "頼りにしています。"),
    L(590, 1, "では、@進みましょう。"),
    L(600, 20, "……ああ。"),
    L(610, 1, "みなさんも、@よろしくお願いします。"),
    L(620, 20, "行くぞ。"),
    L(630, 42, "鐘が、@導いてくれるわ。"),
    L(640, 46, "楽しみだな。"),
    L(650, 1, "はい！"),
};
// The hunter's shadow before the hunter has joined: a stranger's, and Corin
// says the hunter's lines.
const ScriptLine k5010BeforeTovin[] = {
    P(30, 1, 9, 1, "あの姿……@誰でしょう？"),
    P(50, 3, 11, 3, "……狩人の影、@ってところか。"),
    L(60, 2, "コリン、@知ってるの？"),
    L(80, 3, "獣を狩る奴の目だ。@酒場で何度も見た。"),
    L(90, 1, "影は、@誰かを待っていたのでしょうか？"),
    L(100, 3, "たぶんな。"),
    L(140, 1, "コリンさん……。"),
    L(150, 3, "心配すんな。"),
    L(160, 3, "影くらい、@まとめて片付けてやる。"),
    L(180, 3, "やってやるぜ。"),
    L(240, 3, "行くぞ。"),
    P(270, 3, 11, 3, "……ふう。"),
    L(290, 3, "……あばよ。"),
    L(300, 1, "コリンさん……。"),
    L(320, 3, "……終わったな。"),
    L(360, 3, "呼ばれた？"),
    L(390, 3, "……声の主を、@叩けばいいのか。"),
    L(460, 3, "影ってのは、@自分の弱さなんだろ。"),
    L(510, 3, "ああ。"),
    L(520, 3, "影の欠片も、@集めておこうぜ。"),
    L(550, 3, "この先も、@俺たちで行こう。"),
    L(560, 1, "はい！"),
    L(570, 3, "見張りは、@任せておけ。"),
    L(600, 3, "……ああ。"),
    L(620, 3, "行くぞ。"),
};
// Each of the nine lines speaker 42 has in the full script is given to speaker 4 here. A new line
// for 42 needs its counterpart in this table, or an absent member would speak.
const ScriptLine k5010BeforePirra[] = {
    P(340, 4, 9, 4, "影の気配が、@少し変わりました。"),
    L(350, 4, "あの影は、@誰かに呼ばれていたようです。"),
    L(380, 4, "声の主が、@この先にいるのですね。"),
    L(420, 4, "この階にも、@影はまだおります。"),
    L(440, 4, "いるでしょうね。"),
    L(470, 4, "そして、@自分の強さでもあります。"),
    L(490, 4, "影に勝てば、@その分強くなれるのです。"),
    L(530, 4, "欠片は、@封印を開く鍵にもなります。"),
    L(630, 4, "祈りが、@導いてくれます。"),
};
// Speaker 2 takes over all three lines of speaker 46. None of these steps occurs in the other two
// tables for 5010, so the three can apply together in any order.
const ScriptLine k5010BeforeUbel[] = {
    L(370, 2, "地下の奥から、@影を呼ぶ声がするのかも。"),
    L(430, 2, "わたしの影も@いるかもね。"),
    L(640, 2, "楽しみね。"),
};

// The steps missing here are played elsewhere: 250 is the battle, while 290, 320, 330 and 450 are
// handled in Run. Steps 490 and 500 have no line either, and the battle record in Run names 490.
// Step 31 is squeezed in between the tens, so 30 names 31 as its next step and 31 names 40. Steps
// 400 and 401 are chained to 410 in the same way.
const ScriptLine k5011[] = {
    P(10, 20, 11, 20, "……また、@影の気配だ。"),
    L(20, 20, "三つある。"),
    {30, 1, "三つも……！", 10, 1, 31},
    {31, 1020, "……狩り損ねたな。", 0, 1020, 40, 21, 28, 21},
    L(40, 1, "さっきの影が、@まだ！？"),
    L(50, 20, "影は、@一つじゃなかったか。"),
    L(60, 1, "他にも、@誰かの影がいます。"),
    L(70, 1, "あれは……。"),
    {80, 1034, "鬼を討つ。@鬼でなくとも。", 1, 1034, 0, 21, 28, 21},
    P(90, 1026, 0, 1026, "鉄壁は、@誰も通さない。"),
    At(100, 1, -1, 0, 21, "他の二人も、@影……。"),
    P(110, 44, 11, 44, "時が、@影の周りで止まっているわ。"),
    P(120, 4, 10, 4, "祈りで、@影を照らします。"),
    P(130, 34, 11, 34, "あたしの影か。@剣筋まで同じとはね。"),
    P(140, 26, 10, 26, "鉄壁には、@鉄壁で応えます。"),
    L(150, 26, "前は、@任せてください。"),
    P(160, 20, 11, 20, "俺の影は、@俺が狩る。"),
    P(170, 1020, 0, 1020, "狩れ。@狩れるものなら。"),
    P(180, 1, 10, 1, "みなさん、@行きましょう！"),
    L(190, 1020, "来い。"),
    L(200, 1034, "斬る。"),
    L(210, 20, "……今度こそ、@終わらせる。"),
    L(220, 20, "行くぞ！"),
    L(230, 1020, "……来い。"),
    L(240, 1, "はい！"),
    {260, 1020, "……また、@狩られたか。", 0, 1020, 0, 120, 128, 120},
    P(270, 20, 11, 20, "……ああ。@今度こそ、終わりだ。"),
    P(280, 1, 10, 1, "影たちが、@消えていきます。"),
    P(300, 44, 9, 44, "……待って。@時が、動き出したわ。"),
    P(310, 42, 11, 42, "鐘が……@大きく鳴っている！"),
    At(340, 42, -1, 0, 31, "……今の光は、@影たちの心よ。"),
    P(350, 2, 10, 2, "影にも、@心があるっていうの？"),
    L(360, -1, "光の粒が、@ゆっくりと辺りに降り注いでいる。"),
    L(370, 2, "……きれいね。"),
    L(380, 44, "時が、@影たちを送っているのね。"),
    L(390, 2, "送る……。"),
    To(400, 42, 401, "影は、@誰かの心から生まれるの。"),
    To(401, 42, 410, "だから、@倒されると心へ還るのよ。"),
    P(410, 1, 10, 1, "還る……。"),
    L(420, 42, "そう。@そして、欠片が残る。"),
    L(430, 42, "心の重さの分だけ。"),
    L(440, 44, "光が、@集まっていくわ。"),
    L(460, -1, "光が消えた跡に、@黒い欠片が三つ残されていた。"),
    L(470, 1, "欠片が……。"),
    L(480, 42, "三人分の、@心の重さよ。"),
    At(510, 42, -1, 0, 21, "大事にしてあげて。"),
    L(520, 44, "欠片は、@時を越えて残るわ。"),
    P(530, 3, 0, 3, "おう、@派手な光だったな！"),
    L(540, 3, "酒場まで@見えそうだったぞ。"),
    L(550, 1, "コリンさん！"),
    L(560, 3, "様子を見に来たんだ。"),
    L(570, 44, "ちょうどよかったわ。"),
    L(580, 3, "何がだ？"),
    L(590, 1, "みんなで、@先へ進めます。"),
    L(600, 42, "鐘も、@そう言っているわ。"),
    L(610, 44, "行きましょう。"),
    L(620, 3, "よし、@任せとけ！"),
    L(630, 1, "はい！"),
};
// The three shadows and the hearts' light without the members who may not
// have joined: Dalia, Bren and Aria say their lines.
const ScriptLine k5011BeforeTovin[] = {
    P(10, 4, 11, 4, "……また、@影の気配です。"),
    L(20, 4, "三つあります。"),
    L(50, 4, "影は、@一つではなかったのですね。"),
    P(160, 4, 11, 4, "あの影は、@わたしたちが祓います。"),
    L(210, 4, "……今度こそ、@終わらせます。"),
    L(220, 4, "参ります！"),
    P(270, 4, 11, 4, "……ええ。@今度こそ、終わりです。"),
};
// The hunter's shadow met here first (its own fight on this floor not yet
// won): no talk of it as met before.
const ScriptLine k5011FirstWithoutTovin[] = {
    L(50, 4, "影が……@三つも。"),
    L(210, 4, "……ここで、@終わらせます。"),
    P(270, 4, 11, 4, "……ええ。@終わりです。"),
};
// These lines drop what only makes sense after an earlier meeting, such as the shadow saying it
// was beaten "again" at 260. Steps 50, 210 and 270 are still spoken by 20, so when he is away the
// table above has to win for those three.
const ScriptLine k5011First[] = {
    {31, 1020, "……狩る。@獣も、人も。", 0, 1020, 40, 21, 28, 21},
    L(40, 1, "あの影……@何者でしょう！？"),
    L(50, 20, "……俺の影か。"),
    L(210, 20, "……ここで、@終わらせる。"),
    {260, 1020, "……狩られたか。", 0, 1020, 0, 120, 128, 120},
    P(270, 20, 11, 20, "……ああ。@終わりだ。"),
};
// This covers all seven lines of speaker 44, shared out between speakers 1 and 2.
const ScriptLine k5011BeforeSanna[] = {
    P(110, 2, 11, 2, "影の周りで、@何かが止まっているわ。"),
    L(300, 1, "……待ってください。@何かが、動き出しました。"),
    L(380, 1, "光が、@影たちを送っているようです。"),
    L(440, 1, "光が、@集まっていきます。"),
    L(520, 1, "欠片は、@ずっと残るのですね。"),
    L(570, 2, "ちょうどよかったわ。"),
    L(610, 2, "行きましょう。"),
};
const ScriptLine k5011BeforeHessa[] = {
    P(130, 2, 11, 2, "剣客の影ね。@剣筋が鋭いわ。"),
};
const ScriptLine k5011BeforeZella[] = {
    P(140, 1, 10, 1, "鉄壁の影……。@崩してみせます。"),
    L(150, 1, "前は、@任せてください。"),
};
// The chain of steps has to be kept along with the words: 400 still leads to 401 and 401 to 410,
// as in the full script.
const ScriptLine k5011BeforePirra[] = {
    P(310, 4, 11, 4, "光が……@大きく広がっていきます！"),
    At(340, 4, -1, 0, 31, "……今の光は、@影たちの心です。"),
    To(400, 4, 401, "影は、@誰かの心から生まれます。"),
    To(401, 4, 410, "だから、@倒されると心へ還るのです。"),
    L(420, 4, "ええ。@そして、欠片が残ります。"),
    L(430, 4, "心の重さの分だけ。"),
    L(480, 4, "三人分の、@心の重さです。"),
    At(510, 4, -1, 0, 21, "大事にしてあげてくださいまし。"),
    L(600, 4, "祈りも、@そう告げています。"),
};

// Steps 60 and 70 have no line. The scene record in Run names 60, and the talk picks up again at
// 80 about the thing that was found.
const ScriptLine k5021[] = {
    At(10, 2, 10, 2, 21, "あら、@砂が積もってるわ。"),
    P(20, 28, 1, 28, "砂の中に、@何か埋まってる。"),
    L(30, 2, "掘ってみましょう。"),
    L(40, 28, "人形たちが、@手伝ってくれるわ。"),
    P(50, 3, 11, 3, "お、@何か出てきたぞ。"),
    At(80, 3, -1, 0, 21, "砂でできた@薔薇みたいだな。"),
    L(90, 3, "砂漠の薔薇ってやつか。"),
    L(100, 28, "地下に砂漠？"),
    L(110, 3, "昔は、@ここも砂漠だったのかもな。"),
    L(120, 2, "下の階にも、@似た砂があるかもしれないわ。"),
    L(130, 3, "下の階を、@調べてみるか。"),
    L(140, 28, "人形たちも、@行きたがってる。"),
    L(150, 3, "決まりだな。"),
};
const ScriptLine k5021BeforeBexa[] = {
    P(20, 1, 1, 1, "砂の中に、@何か埋まっています。"),
    L(40, 1, "わたしも@手伝います。"),
    L(100, 1, "地下に砂漠、@ですか？"),
    L(140, 1, "行ってみましょう。"),
};

// Steps 20 and 70 have no line: Run handles them itself, bringing portrait 55 in before step 30
// and replacing it with 0 after step 60. Speaker 55 keeps her lines at 50 and 60 in all variants,
// since she is the one being met whether or not she has joined.
const ScriptLine k5022[] = {
    At(10, 1, 10, 1, 21, "あれ……？@誰かが、向こうに。"),
    P(30, 25, 11, 25, "あの影踏みの子だね。"),
    L(40, 1, "エムリさん！"),
    L(50, 55, "……影が、@下へ向かっている。"),
    L(60, 55, "追いかけないと。"),
    L(80, 1, "行ってしまいました……。"),
    P(90, 2, 9, 2, "影を追ってるって@言ってたわね。"),
    L(100, 1, "下の階で、@また会えるでしょうか。"),
    L(110, 2, "たぶんね。"),
    L(120, 1, "行きましょう。"),
};
// The shadow treader met on the way: before she has joined the party knows
// neither her name nor what she is after.
const ScriptLine k5022BeforeBoth[] = {
    P(30, 3, 11, 3, "なんだ、@影みてえな嬢ちゃんだな。"),
    L(40, 1, "あの、@待ってください！"),
};
const ScriptLine k5022BeforeEmry[] = {
    P(30, 25, 11, 25, "あの子……@影を追いかけてるね。"),
    L(40, 1, "あの、@待ってください！"),
};
// Here 55 has already joined, so speaker 3 may refer to her as someone known. Step 40, which calls
// her by name, stays as in the full script.
const ScriptLine k5022BeforeYorin[] = {
    P(30, 3, 11, 3, "あの影踏みの@嬢ちゃんか。"),
};

const ScriptLine k5023[] = {
    At(10, 28, 11, 28, 21, "人形が、@何か拾ってきたわ。"),
    P(40, 2, 10, 2, "小さな鍵ね。"),
    L(50, 28, "どこの鍵かしら。"),
    L(60, 2, "古い紋様が@刻まれてるわ。"),
    L(70, 28, "人形たちが、@下の階を指してる。"),
    L(80, 2, "下の階に、@合う扉があるのかも。"),
    L(90, 28, "行ってみる？"),
    L(100, 2, "ええ。"),
    L(110, 28, "人形たちも、@張り切ってるわ。"),
};
// Step 80 is replaced although its speaker 2 is present. Speaker 1 already suggests a door on a
// lower floor at step 70, and the full line at 80 would say the same again.
const ScriptLine k5023BeforeBexa[] = {
    At(10, 1, 11, 1, 21, "あっ、@何か落ちています。"),
    L(50, 1, "どこの鍵でしょう。"),
    L(70, 1, "下の階の扉に、@合うかもしれません。"),
    L(80, 2, "そうね。@下の階で探してみましょう。"),
    L(90, 1, "行ってみますか？"),
    L(110, 1, "はい、@行きましょう！"),
};

// The second black veil of 5011 under the portraits, in steps 290-320.
void SecondBlack5011(CEvent& e) {
    // The black deepens by 3 a frame, from 0 to 180 over the 60 frames that step 290 waits, and so
    // meets the fixed 180 of the next steps without a jump.
    if (e.step == 290) DrawBlackBox(3 * e.stepFrame);
    // The range crosses both paths in Run: 300 and 310 go through PlayBattleScene, 290 and 320
    // through LayeredFrame. Both are given this function, otherwise the black would flicker out
    // between steps. It ends with 320, where the white flash is already strong enough to hide the
    // change.
    if (e.step >= 300 && e.step <= 320) DrawBlackBox(180);
}

}  // namespace
}  // namespace floor50

using namespace floor50;

template <>
EventResult CBasementEvent<5000>::Run() {
    SceneFrame(*this, {}, 150);
    // The buffer takes its size from the full script, so it grows with it. The replacement tables
    // only reuse steps found there and add none.
    ScriptLine lines[std::size(k5000)];
    // Order matters where two tables share a step. With both 10 and 23 away, step 90 is in two of
    // them: the table for 10 gives it to speaker 1, the one for 23 leaves it to the absent 10. The
    // table for 10 therefore stands first.
    LinesOfThoseThere(*this, k5000,
                      {WhileAway({44}, k5000BeforeSanna), WhileAway({42}, k5000BeforePirra),
                       WhileAway({10}, k5000BeforeJessa), WhileAway({23}, k5000BeforeWren),
                       WhileAway({43}, k5000BeforeRudo)},
                      lines);
    // Run is called again and again while the scene plays, and the lines are chosen afresh each
    // time. The flag below is reached only once the steps have run out.
    if (!PlaySceneSteps(*this, lines, std::size(lines), 150)) return EventResult::EVENT_CONTINUE;
    FinishOwnFlag(*this);
    return EventResult::EVENT_DONE;
}

template <>
EventResult CBasementEvent<5010>::Run() {
    // The number after each braced list is its length, here 1 enemy and 0 entries in the second
    // list, and has to change with it. 250 is the battle step missing from k5010, and 660 is one
    // step past the last line at 650.
    static constexpr BattleScene kScene{k5010, std::size(k5010), 250, 220, {{13, 2020, 1}}, 1, {}, 0, 0, 0, 660,
                                        false, 0};
    // This step is taken out before the shared player sees it, and the early return skips that
    // player for the whole fade. SceneFrame therefore has to be called here, with the same end
    // step 660 as in the record.
    if (step == 310) {
        SceneFrame(*this, {kAlert, kJoin1, kJoin2}, 660);
        const int f = stepFrame;
        // The portrait changes at the darkest frame, so the swap is not seen.
        if (f == 120) SetPortrait(0, 0);
        // The value climbs by 3 a frame to 357 at frame 119, peaks at 360 at frame 120 and is back
        // to 0 at frame 240, which is also the length of the wait.
        DrawBlackBox(f < 120 ? 3 * f : 360 - 3 * (f - 120));
        WaitStep(*this, 240, 320);
        return EventResult::EVENT_CONTINUE;
    }
    ScriptLine lines[std::size(k5010)];
    // The record is constant, so a copy receives the chosen lines. They live in a local array that
    // is filled again on each call, and nothing may hold on to them after Run returns.
    BattleScene scene = kScene;
    scene.lines = LinesOfThoseThere(*this, k5010,
                                    {WhileAway({20}, k5010BeforeTovin), WhileAway({42}, k5010BeforePirra),
                                     WhileAway({46}, k5010BeforeUbel)},
                                    lines);
    const EventResult result = PlayBattleScene(*this, scene);
    // The shadow of this battle is recorded as met once.
    if (step == 260 && stepFrame == 1 && eventList != nullptr && eventList->party != nullptr) {
        // This assigns 1 and does not add, so running it again leaves the same value. The first
        // frame of step 260, the first line after the battle, is used so that the entry is written
        // once the fight is over.
        eventList->party->enemyDefeats[2020] = 1;
    }
    return result;
}

template <>
EventResult CBasementEvent<5011>::Run() {
    static constexpr BattleScene kScene{
        k5011, std::size(k5011), 250, 250, {{12, 2034, 1}, {13, 2020, 1}, {14, 2026, 1}}, 3, {2026, 2034}, 2, 490, 3,
        640, false, 0, 861, false, nullptr, 0, SecondBlack5011};
    // The steps handled in the switch leave this as it is, so the event can only end through
    // PlayBattleScene.
    EventResult result = EventResult::EVENT_CONTINUE;
    switch (step) {
        case 290:
        case 320:
        case 330:
        case 450:
            // The end step 640 and the black layer repeat what kScene holds, so that these silent
            // steps look like the spoken ones around them.
            LayeredFrame(*this, 640, SecondBlack5011, nullptr);
            // The portrait is changed on the last frame of the step, when the white value has
            // reached 720 and covers the picture. The call comes before WaitStep because that may
            // move on to the next step.
            if (step == 320 && stepFrame == 60) SetPortrait(0, 0);
            // Each of the four steps leads ten further: 290 to 300, 320 to 330, 330 to 340 and 450
            // to 460.
            WaitStep(*this, step == 450 ? 40 : 60, step == 290 ? 300 : step + 10);
            break;
        default: {
            // The narrower case comes first in the list. With 5010 unplayed and 20 away, three
            // tables apply at once: the first supplies steps 50, 210 and 270, the second 31, 40
            // and 260, and the one for 20 being away fills in 10, 20, 160 and 220. In another
            // order, 20 would speak at step 50 without being there.
            ScriptLine lines[std::size(k5011)];
            BattleScene scene = kScene;
            scene.lines = LinesOfThoseThere(*this, k5011,
                                            {WhenAll({Unplayed(5010), Away(20)}, k5011FirstWithoutTovin),
                                             WhenAll({Unplayed(5010)}, k5011First), WhileAway({20}, k5011BeforeTovin),
                                             WhileAway({44}, k5011BeforeSanna),
                                             WhileAway({34}, k5011BeforeHessa), WhileAway({26}, k5011BeforeZella),
                                             WhileAway({42}, k5011BeforePirra)},
                                            lines);
            result = PlayBattleScene(*this, scene);
            break;
        }
    }
    // The white of the hearts' light, over everything.
    const int f = stepFrame;
    // The flash is drawn after everything else so that it lies on top. It rises by 12 a frame, to
    // 720 at frame 60.
    if (step == 320) DrawWhiteFlashBox(12 * f);
    // Starting at 300 and falling by 5 a frame, it reaches 0 at frame 60, just as the wait ends.
    // The black layer and the old portrait are gone by the time the picture shows again.
    if (step == 330) DrawWhiteFlashBox(300 - 5 * f);
    // A weaker flash, from 0 to 190 in the first 20 frames. The other 20 frames of the wait have
    // none.
    if (step == 450 && f < 20) DrawWhiteFlashBox(10 * f);
    return result;
}

template <>
EventResult CBasementEvent<5021>::Run() {
    // With kNoBattle and two empty lists, the battle player's steps serve a plain scene. 60 is the
    // first step without a line, and 160 is one step past the last line.
    static constexpr BattleScene kScene{k5021, std::size(k5021), kNoBattle, 0, {}, 0, {}, 0, 60, 1, 160, false, 128,
                                        905, true};
    ScriptLine lines[std::size(k5021)];
    BattleScene scene = kScene;
    scene.lines = LinesOfThoseThere(*this, k5021, {WhileAway({28}, k5021BeforeBexa)}, lines);
    if (!PlayBattleSceneSteps(*this, scene)) return EventResult::EVENT_CONTINUE;
    FinishOwnFlag(*this);
    // Besides its own flag, the event sets one that belongs to a lower floor's event. Both wait
    // for the end of the scene, so a scene still in progress has opened nothing.
    SetEventFlag(*this, 4914, 1);
    return EventResult::EVENT_DONE;
}

template <>
EventResult CBasementEvent<5022>::Run() {
    // The frame is drawn before the branch, so the two silent steps get it too. The end step 130
    // has to agree with the one given to PlaySceneSteps.
    SceneFrame(*this, {kAlert}, 130);
    if (step == 20 || step == 70) {
        // The portrait is set once, on the first frame, and then stays for the 90 frames of the
        // wait. Step 20 leads to 30 and step 70 to 80.
        if (stepFrame == 1) SetPortrait(0, step == 20 ? 55 : 0);
        WaitStep(*this, 90, step + 10);
        return EventResult::EVENT_CONTINUE;
    }
    // The table for both members being away stands first. The next one would give step 30 to
    // speaker 25, who is missing in that case.
    ScriptLine lines[std::size(k5022)];
    LinesOfThoseThere(*this, k5022,
                      {WhileAway({25, 55}, k5022BeforeBoth), WhileAway({55}, k5022BeforeEmry),
                       WhileAway({25}, k5022BeforeYorin)},
                      lines);
    if (!PlaySceneSteps(*this, lines, std::size(lines), 130)) return EventResult::EVENT_CONTINUE;
    FinishOwnFlag(*this);
    SetEventFlag(*this, 4813, 1);
    return EventResult::EVENT_DONE;
}

template <>
EventResult CBasementEvent<5023>::Run() {
    // As in 5021 there is no battle. 20 is the first of the two steps without a line, and 120 is
    // one step past the last line at 110.
    static constexpr BattleScene kScene{k5023, std::size(k5023), kNoBattle, 0, {}, 0, {}, 0, 20, 1, 120, false, 128,
                                        903, true};
    ScriptLine lines[std::size(k5023)];
    BattleScene scene = kScene;
    scene.lines = LinesOfThoseThere(*this, k5023, {WhileAway({28}, k5023BeforeBexa)}, lines);
    if (!PlayBattleSceneSteps(*this, scene)) return EventResult::EVENT_CONTINUE;
    FinishOwnFlag(*this);
    SetEventFlag(*this, 4717, 1);
    return EventResult::EVENT_DONE;
}

template <>
EventResult CBasementEvent<5012>::Run() {
    return MarkerScript(*this);
}
template <>
EventResult CBasementEvent<5013>::Run() {
    // The first value is the event number of the barrier this switch belongs to: 5013 works with
    // 5019, and 5014 with 5020. If a barrier event is renumbered, its switch has to follow.
    return BarrierSwitchScript(*this, {5019, true, 1, 0, true});
}
template <>
EventResult CBasementEvent<5014>::Run() {
    return BarrierSwitchScript(*this, {5020, true, 1, 0, true});
}
template <>
EventResult CBasementEvent<5019>::Run() {
    // Both barriers run the same script with the same arguments, so what tells them apart is the
    // event passed in.
    return BarrierScript(*this, kBarrierNotice, kAlert);
}
template <>
EventResult CBasementEvent<5020>::Run() {
    return BarrierScript(*this, kBarrierNotice, kAlert);
}

}  // namespace basement
