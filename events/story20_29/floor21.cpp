// Floor 21: the four light pillars (2110-2113), the wind device (2115),
// the found book (2116), the hidden watcher (2117), the lost charm (2123)
// and the widened path (2124).
#include <iterator>

#include "events/event_list.h"
#include "events/story20_29/story20_29.h"
#include "platform/platform.h"

namespace story20_29 {
namespace floor21 {
namespace {

using story10_19::At;
using story10_19::Jump;
using story10_19::JumpP;
using story10_19::Ln;
using story10_19::LnP;

// The pillars: the first-pillar scene (10-340), the middle scene (500-530)
// and the last-pillar scene (1000-1230).
constexpr ScriptLine kPillar[] = {
    LnP(10, 1, 10, 1, "柱が……@淡く光っています。"),
    Ln(20, -1, "光の柱は、一行が近づくと@静かに脈打ち始めた。"),
    LnP(30, 2, 11, 2, "下の階から@力が流れ込んでるみたいね。"),
    Ln(40, 1, "触れても@大丈夫でしょうか。"),
    LnP(50, 44, 0, 44, "待って。@この柱、時の流れが歪んでいる。"),
    LnP(60, 29, 1, 29, "秘術の文献で見たことがある。@力を溜める柱だ。"),
    Ln(70, 2, "溜めた力は@どこへ行くの？"),
    Ln(80, 1, "上……@頂のほうへ向かっているような。"),
    Ln(90, 44, "剣のいた頂より、@さらに上ね。@あの力の源かもしれない。"),
    Ln(100, 29, "四本あれば@四倍の力が集まる計算だ。"),
    Ln(110, 1, "では、@この光を解き放てば……。"),
    Ln(120, 0, "柱の光が、@かすかに揺らいだ。"),
    Ln(130, 0, "低いうなりが、@足元から響いてくる。"),
    Ln(140, 1, "柱が……@呼んでいる気がします。"),
    Ln(150, 2, "アリア、@気をつけて。"),
    Ln(160, 1, "はい。@触れてみます。"),
    Late(170, 1, -1, 0, 70, 78, "わっ……！@光が溢れてきます！"),
    Ln(180, 44, "柱の時が@一気に進んでいる……！"),
    Ln(190, 1, "止まりません！"),
    Ln(200, 29, "手を離すな！@力を逃がしてしまう！"),
    Late(210, 2, -1, 0, 1, kNoKey, "まぶしい……！@何も見えないわ！"),
    Ln(220, 2, "……収まった？"),
    Ln(230, 2, "柱の光が@消えているわ。"),
    Ln(240, 29, "溜まっていた力が@どこかへ流れていった。"),
    Ln(250, -1, "光を失った柱は、@ただの古い石へと戻っていた。"),
    Ln(260, 1, "力は、どこへ@行ったのでしょう。"),
    Ln(270, 2, "頂のほうでしょうね。"),
    Ln(280, 1, "もしかして、@剣のもとへ……？"),
    Ln(290, 2, "剣はもう砕けたわ。@でも、何かが残っているのかも。"),
    Ln(300, 1, "確かめる必要が@ありそうですね。"),
    Ln(310, 29, "柱はあと三本。@すべて解き放てば分かるだろう。"),
    Ln(320, 44, "気をつけて。@力が集まるほど、何かが目を覚ます。"),
    Ln(330, 1, "それでも、@知らないままではいられません。"),
    Ln(340, 29, "いい覚悟だ。@残りの柱を探そう。"),
    LnP(500, 2, 11, 2, "ここにも@光の柱があるわ。"),
    LnP(510, 1, 10, 1, "前と同じように@解き放ちましょう。"),
    Late(520, 1, -1, 0, 300, 368, "光が……@頂へ昇っていきます。"),
    LnP(530, 44, 0, 44, "これで一つ進んだわ。@残りも急ぎましょう。"),
    LnP(1000, 2, 11, 2, "これが@最後の柱ね。"),
    LnP(1010, 1, 10, 1, "はい。@これで四本目です。"),
    Late(1020, 1, -1, 0, 300, 368, "光が……@今までより強いです！"),
    LnP(1030, 4, 1, 4, "アリアさん、@足元を見てください！"),
    Ln(1040, 1, "床が……@震えています。"),
    Ln(1050, 2, "下の階から、@何か上がってくるわ。"),
    Ln(1060, 4, "とても大きな力です。@祈りが押し返されそう……。"),
    Ln(1070, 1, "みなさん、@離れないで！"),
    Ln(1080, 1, "きゃっ……！"),
    At(1090, 4, 120, "力の波が……@体を突き抜けていきます……！"),
    Ln(1100, 2, "……今の、感じた？"),
    Ln(1110, 4, "はい。@下から湧き上がる力でした。"),
    LnP(1120, 44, 0, 44, "四本の柱の力が@一つになったのね。"),
    Ln(1130, 1, "サンナさん、@何が起きたのですか？"),
    Ln(1140, 2, "頂に@力が集まったってことね。"),
    Ln(1150, 44, "ええ。@頂で眠るものが、強くなった。"),
    Ln(1160, 1, "眠るもの……？"),
    Ln(1170, 44, "砕けた剣の残りよ。@集まった力を喰らっている。"),
    Ln(1180, 1, "では、頂に行けば@また戦うことに……。"),
    Ln(1190, 44, "きっと前より手強いわ。@でも、倒せばその力は消える。"),
    Ln(1200, 4, "その時は、@わたしも祈りを捧げます。"),
    Ln(1210, 2, "行くなら@準備を整えてからね。"),
    Ln(1220, 1, "はい。@頂へ向かいましょう。"),
    Ln(1230, 44, "時はまだある。@焦らずにね。"),
};

// The time-turner (roster 44) and the arcanist (roster 29) join on floors
// below, in scenes the way up does not need: until they have, the
// priestess reads the first pillar's force and the tavern leader, who has
// heard of such pillars in his tavern, holds the light; at the last pillar
// the tavern leader guesses what the rising force may mean.
constexpr ScriptLine kPillarInSannasPlace[] = {
    LnP(50, 4, 0, 4, "お待ちください。@この柱、力が渦巻いています。"),
    Ln(90, 4, "剣のいた頂より、@さらに上ですね。@あの力の源かもしれません。"),
    Ln(180, 4, "柱の力が@一気に溢れています……！"),
    Ln(320, 4, "お気をつけて。@力が集まるほど、何かが目を覚まします。"),
    LnP(530, 4, 0, 4, "これで一つ進みました。@残りも急ぎましょう。"),
    LnP(1120, 3, 0, 3, "四本の柱の力が@一つになったってわけか。"),
    Ln(1130, 1, "いったい、@何が起きたのでしょう？"),
    Ln(1150, 3, "ああ。@頂で眠るものが、強くなったんだろう。"),
    Ln(1170, 3, "砕けた剣の残りかもしれないぜ。@集まった力を喰らってるのかもな。"),
    Ln(1190, 3, "前より手強いだろうな。@だが、倒せばその力も消えるはずだ。"),
    Ln(1230, 3, "焦らずに行こうぜ。@時間はまだある。"),
};
constexpr ScriptLine kPillarInCadosPlace[] = {
    LnP(60, 3, 1, 3, "酒場で聞いたことがあるぜ。@力を溜める柱だってな。"),
    Ln(100, 3, "四本あれば@四倍の力が集まるって寸法だ。"),
    Ln(200, 3, "手を離すな！@力が逃げちまうぞ！"),
    Ln(240, 3, "溜まってた力が@どこかへ流れていったぜ。"),
    Ln(310, 3, "柱はあと三本だ。@全部解き放てば分かるだろうぜ。"),
    Ln(340, 3, "いい覚悟だぜ。@残りの柱を探そう。"),
};
constexpr auto kPillarBeforeSanna = WithLinesOf(kPillar, kPillarInSannasPlace);
constexpr auto kPillarBeforeCado = WithLinesOf(kPillar, kPillarInCadosPlace);
constexpr auto kPillarBeforeBoth = WithLinesOf(kPillarBeforeSanna, kPillarInCadosPlace);

// The pillars' lines for the members who have joined.
const ScriptLine* PillarLines(const CEvent& e) {
    if (Joined(e, 44)) return Joined(e, 29) ? kPillar : kPillarBeforeCado.data();
    return Joined(e, 29) ? kPillarBeforeSanna.data() : kPillarBeforeBoth.data();
}

constexpr int kPillarFlags[] = {2110, 2111, 2112, 2113};

// The white of a pillar's flash steps (0 outside them).
int PillarFlash(int step, int f) {
    switch (step) {
        case 170: return f < 60 ? f + f / 2 : 90;
        case 180: case 190: case 200: return 90;
        case 210: return f < 180 ? f + 90 : 540 - f;
        case 520: case 1020: return f < 150 ? 2 * f : 600 - 2 * f;
        case 1090: return f < 30 ? 3 * f : 450 - 5 * f;
        default: return 0;
    }
}

// One pillar: the scene by the number of the other pillars already done.
EventResult PillarScript(CEvent& e) {
    story10_19::Frame(e, {}, {350, 540, 1240});
    if (const int white = PillarFlash(e.step, e.stepFrame); white > 0) DrawWhiteFlashBox(white);
    if (e.step == 0) {
        if (e.stepFrame > 19) {
            int done = 0;
            for (int flag : kPillarFlags) done += story10_19::FlagOf(e, flag) >= 2;
            GoToStep(e, done == 0 ? 10 : done == 3 ? 1000 : 500);
        }
        return EventResult::EVENT_CONTINUE;
    }
    if (e.step == 210 && e.stepFrame >= 600) {
        GoToStep(e, 220);
        return EventResult::EVENT_CONTINUE;
    }
    const int closed = story10_19::PlayScene(e, PillarLines(e), std::size(kPillar), 10, {350, 540, 1240});
    if (closed != 0) FinishOwnFlag(e);
    return story10_19::DoneWhen(closed);
}

constexpr ScriptLine k2115[] = {
    LnP(10, 1, 10, 1, "大きな風車のような@装置がありますね。"),
    LnP(20, 51, 0, 51, "からくり仕掛けだな。@風の力を集める装置だ。"),
    Ln(30, 1, "アムセルさん、@動かせますか？"),
    Ln(40, 51, "この取っ手を回せば@動くはずだ。"),
    Ln(50, 1, "お願いします。"),
    Ln(60, 51, "よし……@ふんっ！"),
};
// The shield-bearer (roster 51) joins in the town after the basement's
// gate; floors 21 and up open before it. Until he has, the tavern leader
// turns the handle.
constexpr ScriptLine k2115InAmselsPlace[] = {
    LnP(20, 3, 0, 3, "からくり仕掛けだな。@風の力を集める装置だぜ。"),
    Ln(30, 1, "コリンさん、@動かせますか？"),
    Ln(40, 3, "この取っ手を回せば@動くはずだぜ。"),
    Ln(60, 3, "よし……@ふんっ！"),
};
constexpr auto k2115BeforeAmsel = WithLinesOf(k2115, k2115InAmselsPlace);

constexpr char kWindText[] = "フロア内の「風」の力が強まった。";

constexpr ScriptLine k2116[] = {
    {10, 3, "おっ、@何か落ちてるぞ。", 11, 3, 0, 21, 28, 1},
    Ln(20, 3, "古い本だな。@間に何か挟まってる。"),
    Ln(50, 3, "押し花みたいだな。@まだ光ってやがる。"),
    LnP(60, 2, 10, 2, "見せて。@……不思議な力を感じるわ。"),
    Ln(70, 3, "本のほうは@読めるか？"),
    Ln(80, 2, "古い文字ね。@上の階の書庫のことが書いてある。"),
    Ln(90, 3, "書庫？@大樹の中にそんな所があるのか。"),
    Ln(100, 2, "一つ上の階よ。@誰かが住んでいたみたい。"),
    Ln(110, 3, "住人がいるなら@会ってみたいもんだ。"),
    Ln(120, 2, "本好きなら@話が合いそうね。"),
    LnP(130, 28, 0, 28, "その本、@わたしにも見せてちょうだい。"),
    Ln(140, 2, "ベクサ。@人形の本じゃないわよ。"),
    LnP(150, 29, 1, 29, "秘術の書き込みがあるな。@書いた者は相当な学者だ。"),
    Ln(160, 2, "カドが言うなら@確かね。"),
    Ln(170, 29, "上の階を探そう。@持ち主に会えるかもしれない。"),
};

// The puppeteer (roster 28) and the arcanist (roster 29) join on floors
// below, in scenes the way up does not need: until they have, the
// priestess asks to see the book and the heroine reads its notes.
constexpr ScriptLine k2116InBexasPlace[] = {
    LnP(130, 4, 0, 4, "その本、@わたしにも見せてくださいな。"),
    Ln(140, 2, "ダリア。@祈りの本じゃないわよ。"),
};
constexpr ScriptLine k2116InCadosPlace[] = {
    LnP(150, 1, 1, 1, "不思議な書き込みがあります。@書いた人は、きっと学者さんですね。"),
    Ln(160, 2, "学者の本なら@期待できそうね。"),
    Ln(170, 1, "上の階を探しましょう。@持ち主に会えるかもしれません。"),
};
constexpr auto k2116BeforeBexa = WithLinesOf(k2116, k2116InBexasPlace);
constexpr auto k2116BeforeCado = WithLinesOf(k2116, k2116InCadosPlace);
constexpr auto k2116BeforeBoth = WithLinesOf(k2116BeforeBexa, k2116InCadosPlace);

// The lines of 2116 for the members who have joined.
const ScriptLine* Lines2116(const CEvent& e) {
    if (Joined(e, 28)) return Joined(e, 29) ? k2116 : k2116BeforeCado.data();
    return Joined(e, 29) ? k2116BeforeBexa.data() : k2116BeforeBoth.data();
}

constexpr ScriptLine k2117[] = {
    Late(10, 1, 10, 1, 31, 38, "……誰かに@見られている気がします。"),
    LnP(20, 25, 11, 25, "気のせいじゃないね。@足音を真似てる誰かがいる。"),
    Ln(30, 1, "ヨリンさんにも@分かるのですか？"),
    Late(40, 55, 0, 55, 61, 68, "……ふうん。@勘のいい子たち。"),
    Ln(50, 1, "今の声……@地下で会った人です！"),
    Ln(60, 25, "影の中だ。@でも、捕まえられそうにない。"),
    Ln(70, 1, "あの、出てきて@くれませんか？"),
    Ln(80, 25, "返事はなし、か。"),
    Ln(90, 1, "敵意は@ないみたいですけど……。"),
    Ln(100, 25, "真似をしてみようか。@影踏みの足運びだ。"),
    Ln(110, 1, "……いなくなりました。"),
    Ln(120, 1, "やっぱり、@不思議な人です。"),
    Ln(130, 1, "また@会える気がします。"),
    Ln(140, 55, "（あの子たち、@本当に上がってきた……。）"),
    Ln(150, 55, "（もう少し、@見ていようかしら。）"),
    Ln(160, 55, "（上の階で待っていれば、@また来るはず。）"),
    Ln(170, 55, "（影の踊りを、@見せてあげるわ。）"),
    Ln(180, 55, "（ふふ……@楽しみね。）"),
};
// The mimic (roster 25) joins on floor 4, in a scene the way up does not
// need: until he has, the mage hears the steps that are copied.
constexpr ScriptLine k2117InYorinsPlace[] = {
    LnP(20, 2, 11, 2, "気のせいじゃないわ。@足音を真似てる誰かがいる。"),
    Ln(30, 1, "ブレンナさんにも@分かるのですか？"),
    Ln(60, 2, "影の中よ。@でも、捕まえられそうにないわね。"),
    Ln(80, 2, "返事はなし、ね。"),
    Ln(100, 2, "魔導で@照らしてみようかしら。"),
};
constexpr auto k2117BeforeYorin = WithLinesOf(k2117, k2117InYorinsPlace);

constexpr ScriptLine k2123[] = {
    LnP(10, 1, 11, 1, "アムセルさん、@ここで何をしているのですか？"),
    LnP(20, 51, 0, 51, "アリアか。@少し探し物をしていてな。"),
    Ln(30, 1, "探し物？"),
    Ln(40, 51, "昔、この階で@光る石を落としたんだ。"),
    Ln(50, 51, "大事な人から@もらったものでな。"),
    Ln(60, 1, "一緒に探しましょう！"),
    Ln(70, 51, "すまない。@助かる。"),
    Ln(80, 51, "たしか、この辺りで@盾を構えていた時に……。"),
    Jump(90, 51, 91, "鎧の隙間から@こぼれ落ちたはずだ。"),
    JumpP(91, 44, 10, 44, 100, "それなら、@時を少し巻き戻して見てみる？"),
    Ln(100, 51, "そんなことが@できるのか？"),
    Ln(110, 1, "サンナさんの術なら@きっと見つかります。"),
    LnP(120, 2, 10, 2, "時の術なんて@便利ね。"),
    Ln(130, 51, "頼む。@どうしても取り戻したい。"),
    Ln(140, 1, "大切なものなんですね。"),
    Ln(150, 51, "故郷の妹がくれた@お守りなんだ。"),
    Ln(160, 2, "それは@見つけないとね。"),
    Ln(170, 51, "暗い所で@淡く光る石だ。"),
    Ln(180, 2, "暗い所ね……。@あの隅が怪しいわ。"),
    Ln(190, 1, "見てきます！"),
    LnP(200, 50, 1, 50, "おい、@何を騒いでいる。"),
    Ln(210, 1, "ゾルンさん！@光る石を探しているんです。"),
    JumpP(220, 46, 10, 46, 221, "石ならさっき@拾ったが……。"),
    Jump(221, 46, 230, "これのことか？"),
    LnP(230, 42, 1, 42, "まあ、@きれいな石ね。"),
    Ln(240, 1, "それです！@きっとそれです！"),
    LnP(250, 2, 10, 2, "ずいぶん@あっさり見つかったわね。"),
    Ln(260, 51, "ありがとう……。@本当にありがとう。"),
    Ln(270, 2, "お礼なら@拾った人に言いなさい。"),
    Ln(280, 51, "これは@あんたたちに預けたい。"),
    Ln(310, 2, "いいの？@大事なお守りなんでしょう。"),
    LnP(320, 29, 1, 29, "その石には@守りの秘術が込められている。"),
    Ln(330, 2, "カド、@分かるの？"),
    Ln(340, 51, "持つ者を守る石だ。@戦う者が持つべきだ。"),
    Ln(350, 29, "夜の闇を払う光だ。@町でも役に立つだろう。"),
    Ln(360, 2, "町で？"),
    Ln(370, 29, "町の広場に@これを待つ者がいるはずだ。"),
    Ln(380, 2, "誰のことよ。"),
    Ln(390, 29, "行けば分かる。"),
    Ln(400, 2, "相変わらず@もったいぶるわね。"),
    LnP(410, 50, 0, 50, "町か。@たまには戻るのも悪くない。"),
    Ln(420, 1, "一度、@町へ帰ってみましょう。"),
    Ln(430, 29, "それがいい。"),
    Ln(440, 2, "じゃあ、@寄り道して帰りましょうか。"),
};
// The elemental (roster 50) joins on basement floor 48, which this floor
// need not wait for: until he has, the priestess asks what the noise is
// and looks forward to the town.
constexpr ScriptLine k2123InZornsPlace[] = {
    LnP(200, 4, 1, 4, "皆さん、@何を騒いでいるのですか？"),
    Ln(210, 1, "ダリアさん！@光る石を探しているんです。"),
    Ln(410, 1, "町ですか。@たまに戻るのもいいですね。"),
};
// The time-turner (44), the bell-ringer (42), the inverter (46) and the
// arcanist (29) join on floors below, in scenes the way up does not need:
// until they have, the priestess prays for the stone's light and reads its
// charm, the mage has picked it up.
constexpr ScriptLine k2123InSannasPlace[] = {
    JumpP(91, 4, 10, 4, 100, "それなら、@祈りで石の光を呼んでみます。"),
    Ln(110, 1, "ダリアさんの祈りなら@きっと見つかります。"),
    LnP(120, 2, 10, 2, "祈りの術なんて@便利ね。"),
};
constexpr ScriptLine k2123InUbelsPlace[] = {
    JumpP(220, 2, 10, 2, 221, "石ならさっき@拾ったけど……。"),
    Jump(221, 2, 230, "これのこと？"),
    LnP(250, 2, 10, 2, "わたしが拾ってたなんてね。@あっさり見つかったわ。"),
    Ln(270, 2, "お礼なんて@いいわよ。"),
};
constexpr ScriptLine k2123InPirrasPlace[] = {
    LnP(230, 4, 1, 4, "まあ、@きれいな石ですね。"),
};
constexpr ScriptLine k2123InCadosPlace[] = {
    LnP(320, 4, 1, 4, "その石には@守りの祈りが込められています。"),
    Ln(330, 2, "ダリア、@分かるの？"),
    Ln(350, 4, "夜の闇を払う光です。@町でも役に立つでしょう。"),
    Ln(370, 4, "町の広場に@これを待つ方がいるはずです。"),
    Ln(390, 4, "行けば分かります。"),
    Ln(400, 2, "ダリアまで@もったいぶるのね。"),
    Ln(430, 4, "それがよろしいです。"),
};

// The lines of 2123 for the members who have joined.
const StandInLines k2123Lines(k2123, {StandInFor(50, k2123InZornsPlace), StandInFor(44, k2123InSannasPlace),
                                                  StandInFor(46, k2123InUbelsPlace), StandInFor(42, k2123InPirrasPlace),
                                                  StandInFor(29, k2123InCadosPlace)});

constexpr ScriptLine k2124[] = {
    Late(10, 1, 10, 1, 41, 48, "この通路、@前より広くなっていませんか？"),
    LnP(20, 13, 0, 13, "おう、気づいたか。@あたしが広げたんだ。"),
    Ln(30, 1, "マレンさんが！？"),
    LnP(40, 2, 11, 2, "一人で@壁を削ったの？"),
    LnP(50, 51, 1, 51, "俺も手伝った。@盾で岩を押しただけだが。"),
    Ln(60, 1, "すごいです！"),
    Ln(70, 2, "何のために@こんなことを？"),
    Ln(80, 13, "上の階へ@荷車を通すためさ。"),
    Ln(90, 1, "荷車ですか？"),
    Ln(100, 2, "大樹の中で@商売でもするつもり？"),
    Ln(110, 1, "それとも@何か運ぶのですか？"),
    Ln(120, 2, "からくりの部品かしら。"),
    Ln(130, 2, "あなたなら@ありえるわね。"),
    Ln(140, 1, "どうなんですか？"),
    Ln(150, 2, "教えなさいよ。"),
    Ln(160, 13, "上の階の@大きな扉を開ける仕掛けだよ。"),
    Ln(170, 2, "扉？"),
    Ln(180, 1, "上の階に@そんな扉が？"),
    Ln(190, 2, "初耳ね。"),
    Ln(200, 1, "見てみたいです。"),
    Ln(210, 2, "わたしもよ。"),
    Ln(220, 13, "扉の向こうに@強い気配がある。"),
    Ln(230, 2, "強い気配……。"),
    Ln(240, 13, "気をつけな。@ただの扉じゃない。"),
    Ln(250, 51, "俺が盾で@先頭を守ろう。"),
    Ln(260, 1, "アムセルさん、@お願いします。"),
    Ln(270, 51, "任せろ。@そのための鉄板だ。"),
    Ln(280, 13, "扉の仕掛けは@もう動くはずさ。"),
    Ln(290, 1, "ありがとうございます、@マレンさん。"),
    Ln(300, 2, "行ってみましょう。"),
};
// The great door of the floor above stands open from the second arc's
// start: the party may have met its keeper and seen the purple light seal it
// (2213) before it comes by here. The door is then no news, and the device
// is to open it again.
constexpr ScriptLine k2124DoorSeen[] = {
    Ln(160, 13, "上の階の@固まった扉を開ける仕掛けだよ。"),
    Ln(170, 2, "あの扉？"),
    Ln(180, 1, "紫の光で@閉じてしまった扉ですか？"),
    Ln(190, 2, "こじ開けるつもり？"),
    Ln(200, 1, "開けられるなら、@もう一度見てみたいです。"),
    Ln(210, 2, "わたしもよ。"),
};
constexpr auto k2124AfterTheDoor = WithLinesOf(k2124, k2124DoorSeen);

}  // namespace
}  // namespace floor21

using namespace floor21;

template <>
EventResult CSummitEvent<2110>::Run() {
    return PillarScript(*this);
}

template <>
EventResult CSummitEvent<2111>::Run() {
    return PillarScript(*this);
}

template <>
EventResult CSummitEvent<2112>::Run() {
    return PillarScript(*this);
}

template <>
EventResult CSummitEvent<2113>::Run() {
    return PillarScript(*this);
}

template <>
EventResult CSummitEvent<2115>::Run() {
    story10_19::Frame(*this, {story10_19::kAlert}, {100});
    const int f = stepFrame;
    switch (step) {
        case 70: FlashStep(*this, 70, {RiseFall(f, 5, 60, 550), 255, 255, 255}, 120, 80); return EventResult::EVENT_CONTINUE;
        case 80: NoticeShowStep(*this, kWindText, 90, nullptr, 264); return EventResult::EVENT_CONTINUE;
        case 90: NoticeHideStep(*this, kWindText, 100, nullptr, 264); return EventResult::EVENT_CONTINUE;
        default: break;
    }
    const int closed = Joined(*this, 51)
                           ? story10_19::PlayScene(*this, k2115, 10, {100})
                           : story10_19::PlayScene(*this, k2115BeforeAmsel.data(), k2115BeforeAmsel.size(), 10, {100});
    if (closed != 0) FinishOwnFlag(*this);
    return story10_19::DoneWhen(closed);
}

template <>
EventResult CSummitEvent<2116>::Run() {
    story10_19::Frame(*this, {story10_19::kAlert}, {180});
    if (SpecialItemSteps(*this, 30, 908, 40, 50)) return EventResult::EVENT_CONTINUE;
    const int closed = story10_19::PlayScene(*this, Lines2116(*this), std::size(k2116), 10, {180});
    if (closed != 0) {
        FinishOwnFlag(*this);
        SetEventFlag(*this, 2212, 1);
    }
    return story10_19::DoneWhen(closed);
}

template <>
EventResult CSummitEvent<2117>::Run() {
    story10_19::Frame(*this, {}, {190});
    const int closed = Joined(*this, 25)
                           ? story10_19::PlayScene(*this, k2117, 10, {190})
                           : story10_19::PlayScene(*this, k2117BeforeYorin.data(), k2117BeforeYorin.size(), 10, {190});
    if (closed != 0) {
        FinishOwnFlag(*this);
        SetEventFlag(*this, 2411, 1);
    }
    return story10_19::DoneWhen(closed);
}

template <>
EventResult CSummitEvent<2123>::Run() {
    story10_19::Frame(*this, {story10_19::kAlert}, {450});
    if (SpecialItemSteps(*this, 290, 909, 50, 310)) return EventResult::EVENT_CONTINUE;
    const int closed = story10_19::PlayScene(*this, k2123Lines.For(*this), std::size(k2123), 10, {450});
    if (closed != 0) {
        FinishOwnFlag(*this);
        SetEventFlag(*this, 64, 1);
    }
    return story10_19::DoneWhen(closed);
}

template <>
EventResult CSummitEvent<2124>::Run() {
    story10_19::Frame(*this, {}, {310});
    const int closed = story10_19::FlagOf(*this, 2213) >= 2
                           ? story10_19::PlayScene(*this, k2124AfterTheDoor.data(), k2124AfterTheDoor.size(), 10, {310})
                           : story10_19::PlayScene(*this, k2124, 10, {310});
    if (closed != 0) {
        FinishOwnFlag(*this);
        // The door's scene opens, unless it was played already: a finished
        // scene is not played again.
        if (story10_19::FlagOf(*this, 2213) < 2) SetEventFlag(*this, 2213, 1);
    }
    return story10_19::DoneWhen(closed);
}

}  // namespace story20_29
