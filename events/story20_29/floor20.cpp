// Floor 20, the summit of the first arc: the two guardians and their seals
// (2010, 2011), the talk on the way up (2012), the last battle and the
// epilogue that ends the arc (2013), the two boss rushes (2020, 2021) and
// the two extra bosses (2022, 2023).
#include <cstdio>
#include <iterator>

#include "app/save_paths.h"
#include "app/system.h"
#include "battle/battle.h"
#include "dungeon/dungeon.h"
#include "events/dungeon_link.h"
#include "events/event_list.h"
#include "events/story20_29/story20_29.h"
#include "party/party.h"
#include "platform/platform.h"
#include "tables/equip_list.h"

namespace story20_29 {
namespace floor20 {
namespace {

using story10_19::At;
using story10_19::AtP;
using story10_19::First;
using story10_19::Jump;
using story10_19::Ln;
using story10_19::LnP;

// Step 60 jumps to 80, which has no line here, and the lines resume at 90; 130 and 140 have none
// either. GuardianScript plays this table and k2011 alike, so both keep the same numbering.
constexpr ScriptLine k2010[] = {
    First(10, 2, 11, 2, "大きな門の前に@何かが立っているわ。"),
    LnP(20, 1, 10, 1, "門を守る@番人でしょうか。"),
    Ln(30, 2, "胸のあたりが@黄色く光ってる。"),
    Ln(40, 1, "また封印を@抱えているのですね。"),
    Ln(50, 2, "頂の道を開くには@あれが要りそうね。"),
    Jump(60, 1, 80, "行きます！"),
    AtP(90, 2, 120, 11, 2, 120, "手強い番人だったわね。"),
    LnP(100, 1, 10, 1, "番人の体が@縮んでいきます。"),
    Ln(110, -1, "倒れた番人は、@黄色い宝石へと姿を変えた。"),
    Ln(120, 2, "黄玉の封印ね。"),
    Ln(150, 1, "もう一人の番人も@倒さないといけませんね。"),
    Ln(160, 2, "隣の門ね。@休まず行くわよ。"),
};

constexpr ScriptLine k2011[] = {
    First(10, 2, 11, 2, "こっちの門にも@番人がいるわ。"),
    LnP(20, 1, 10, 1, "白く光っています。"),
    Ln(30, 2, "さっきの番人と@対になってるのね。"),
    Ln(40, 1, "二つの封印で@頂への道が開くのでしょうか。"),
    Ln(50, 2, "きっとそうよ。"),
    Jump(60, 1, 80, "行きます！"),
    AtP(90, 2, 120, 11, 2, 120, "これで二体目ね。"),
    LnP(100, 1, 10, 1, "こちらも@縮んでいきます。"),
    Ln(110, -1, "倒れた番人は、@白い宝石へと姿を変えた。"),
    Ln(120, 2, "白玉の封印ね。"),
    Ln(150, 1, "二つの封印が@そろいました！"),
    Ln(160, 2, "頂は@もうすぐそこよ。"),
};

// The two gates stand side by side and either guardian may fall first: the
// one met second is spoken of as the second, the one met first as the
// first.
constexpr ScriptLine k2010Second[] = {
    First(10, 2, 11, 2, "こっちの門にも@番人がいるわ。"),
    LnP(20, 1, 10, 1, "黄色く光っています。"),
    Ln(30, 2, "さっきの番人と@対になってるのね。"),
    Ln(50, 2, "頂の道を開くには@あれも要りそうね。"),
    AtP(90, 2, 120, 11, 2, 120, "これで二体目ね。"),
    LnP(100, 1, 10, 1, "こちらも@縮んでいきます。"),
    Ln(150, 1, "二つの封印が@そろいました！"),
    Ln(160, 2, "頂は@もうすぐそこよ。"),
};
// Lines are swapped by step number: the eight of k2010Second replace their namesakes, while 40,
// 60, 110 and 120 stay those of k2010. A replacement therefore needs a step that exists in the
// base table.
constexpr auto k2010AfterTheOther = WithLinesOf(k2010, k2010Second);
constexpr ScriptLine k2011First[] = {
    First(10, 2, 11, 2, "大きな門の前に@何かが立っているわ。"),
    Ln(30, 2, "胸のあたりが@白く光ってる。"),
    AtP(90, 2, 120, 11, 2, 120, "手強い番人だったわね。"),
    LnP(100, 1, 10, 1, "番人の体が@縮んでいきます。"),
    Ln(150, 1, "もう一人の番人も@倒さないといけませんね。"),
    Ln(160, 2, "隣の門ね。@休まず行くわよ。"),
};
// k2011 itself is worded for the guardian met second, so here the replacements make the first
// meeting. Steps 20, 40, 50, 60, 110 and 120 are kept from k2011.
constexpr auto k2011BeforeTheOther = WithLinesOf(k2011, k2011First);

// The last line is 160 and Run closes the scene at 170; a line added at the end means moving that
// closing step in both calls there.
const ScriptLine k2012[] = {
    First(10, 1, 11, 1, "ここまで来ましたね。"),
    LnP(20, 44, 0, 44, "剣の気配が@すぐ上にあるわ。"),
    LnP(30, 42, 1, 42, "鐘が鳴り止まない。@決着の時が近いのね。"),
    Ln(40, 1, "みなさん、@ここまでありがとうございます。"),
    LnP(50, 4, 10, 4, "お礼は@全部終わってからにしましょう。"),
    Ln(60, 44, "そうね。@まだ何も終わっていない。"),
    Ln(70, 42, "でも、@言いたくなる気持ちは分かるわ。"),
    Ln(80, 1, "剣に奪われたものも@きっと取り戻します。"),
    LnP(90, 2, 0, 2, "相変わらずお人好しね。"),
    Ln(100, 4, "それがアリアさんの@良いところです。"),
    Ln(110, 42, "鐘が告げる死を@覆すのは、そういう心よ。"),
    Ln(120, 4, "わたしも@祈りを捧げます。"),
    Ln(130, 2, "祈りもいいけど、@回復もお願いね。"),
    Ln(140, 4, "もちろんです。"),
    Ln(150, 1, "行きましょう。@大樹の頂へ！"),
    Ln(160, 2, "ええ。@全部終わらせるわよ！"),
};

// The last battle, the epilogue and the return to the town.
const ScriptLine k2013[] = {
    {10, 108, "ついに来たか、@小さき者どもよ。", 0, 108, 0, 30, 0, 1},
    LnP(20, 1, 10, 1, "あなたを止めに来ました！"),
    LnP(30, 6, 11, 6, "……今度こそ、斬る。"),
    Ln(40, 108, "一閃の剣士か。@貴様の刃は我に届かぬ。"),
    Ln(50, 108, "この大樹の力は@すでに我が手の内にある。"),
    LnP(60, 2, 11, 2, "勝手なこと@言わないでちょうだい。"),
    LnP(70, 42, 9, 42, "鐘が告げた大きな死……@それはあなたの死よ。"),
    LnP(80, 44, 11, 44, "時はもう@あなたの味方をしない。"),
    Ln(90, 108, "愚かな。@我を阻む者はもはやおらぬ。"),
    LnP(100, 11, 10, 11, "……ここにいるぞ。"),
    LnP(110, 6, 9, 6, "キュレル……@来てくれたのか。"),
    Ln(120, 108, "死神風情が@何をしに来た。"),
    Ln(130, 44, "仲間は@まだまだ来るわよ。"),
    Ln(140, 108, "何……？"),
    LnP(150, 40, 10, 40, "守りはわたしに@任せてください！"),
    LnP(160, 38, 9, 38, "柱を建てたわ。@ここはもう崩れない。"),
    Ln(170, 38, "大樹の頂を@支えるのはわたしたちよ。"),
    LnP(180, 39, 9, 39, "後ろは任せなさい。@賢者の知恵を貸そう。"),
    Ln(190, 39, "剣よ、@お前の逃げ道はもうない。"),
    LnP(200, 10, 10, 10, "傷ついたら@すぐに癒やしますね。"),
    Ln(210, 108, "群れたところで@虫は虫よ。"),
    LnP(220, 38, 9, 38, "その虫に@追い詰められてるのは誰？"),
    Ln(230, 108, "……よかろう。@まとめて喰らってくれる！"),
    LnP(240, 1, 10, 1, "みなさん、@行きます！"),
    LnP(250, 2, 11, 2, "ええ！@これで終わりにするわよ！"),
    {270, 108, "馬鹿な……@我が、敗れるだと……。", 0, 108, 0, 140, 0, 120},
    Ln(280, 108, "だが、@我は滅びぬ……。"),
    LnP(290, 1, 10, 1, "もう@誰にも取り憑かせません！"),
    LnP(300, 2, 11, 2, "剣にひびが入ってる。@もう力は残ってないわ。"),
    LnP(310, 42, 9, 42, "鐘の音が……@止んだわ。"),
    LnP(320, 44, 9, 44, "時の流れが@元に戻っていく。"),
    Ln(330, 44, "剣の力が@大樹から抜けていくわ。"),
    Ln(340, 44, "みんな、@光に備えて！"),
    Ln(350, 108, "覚えておれ……@我はいずれ、また……。"),
    At(370, -1, 360, "こうして、@大樹を脅かした剣は砕け散った。"),
    Ln(380, -1, "一行は大樹を下り、@エルシアの町へ帰り着いた。"),
    {390, 1, "ただいま帰りました！", 10, 1, 0, 30, 0, 1},
    LnP(400, 2, 11, 2, "やっと@町の空気が吸えるわ。"),
    Ln(410, 1, "みんな、@無事でよかったです。"),
    Ln(420, 2, "無事じゃない人も@少しはいたけどね。"),
    Ln(430, 1, "ヴァロさんは@盾がへこんだと嘆いていました。"),
    Ln(440, 1, "でも、@笑っていましたよ。"),
    Ln(450, 2, "それなら@大丈夫ね。"),
    Ln(460, 1, "ブレンナさんは@これからどうするのですか？"),
    Ln(470, 2, "しばらくは@魔導書の整理ね。"),
    Ln(480, -1, "町の広場には、@いつもの穏やかな風が吹いている。"),
    Ln(490, 1, "大樹の上で見たもの、@全部書き残しておきたいです。"),
    Ln(500, 2, "日記でも付けるの？"),
    Ln(510, 1, "はい。@いつか誰かの役に立つように。"),
    Ln(520, 2, "まじめね。"),
    Ln(530, 1, "ブレンナさんも@手伝ってくれますか？"),
    Ln(540, 2, "……気が向いたらね。"),
    Ln(550, 1, "ふふっ。@約束ですよ。"),
    Ln(560, 2, "はいはい。"),
    {570, 3, "おう、@英雄たちのお帰りだな！", 1, 3, 0, 90, 0, 30},
    Ln(580, 2, "コリン。@酒場は放っておいていいの？"),
    Ln(590, 1, "コリンさん、@ただいま戻りました！"),
    Ln(600, 3, "今夜は酒場を貸し切りだ。@祝いの宴を開くぞ。"),
    Ln(610, 2, "太っ腹ね。@お代はいらないの？"),
    Ln(620, 3, "英雄から金は取れねえさ。@今夜だけはな。"),
    Ln(630, 1, "ありがとうございます！"),
    Ln(640, 3, "町のみんなも@心配してたんだぞ。"),
    Ln(650, 3, "大樹が揺れるたびに@広場が大騒ぎさ。"),
    Ln(660, 3, "それが今日、@ぴたりと止んだ。"),
    Ln(670, 2, "わたしたちの@おかげってわけね。"),
    Ln(680, 3, "ああ。@胸を張っていいぞ。"),
    Ln(690, 1, "みんなの力です。"),
    Ln(700, 3, "謙虚だねえ。@さあ、酒場へ行こうぜ。"),
    {710, 4, "皆さん、@お帰りなさい。", 0, 4, 0, 20, 0, 1},
    Ln(720, 1, "ダリアさん！@先に戻っていたのですね。"),
    Ln(730, 4, "怪我をした方の@手当てをしていました。"),
    Ln(740, 3, "ダリアも来いよ。@今夜は宴だ。"),
    Ln(750, 4, "では、@少しだけお邪魔します。"),
    Ln(760, 1, "ダリアさんが来てくれると@心強いです。"),
    Ln(770, 4, "宴で心強いとは、@どういう意味でしょう？"),
    Ln(780, 2, "飲みすぎた人の@介抱係ってことよ。"),
    Ln(790, 3, "違いねえ。"),
    Ln(800, 2, "コリンが一番@危ないんだけどね。"),
    Ln(810, 2, "この前なんて@樽を抱えて寝てたもの。"),
    Ln(820, 4, "ふふ……@覚悟しておきます。"),
    Ln(830, 3, "ひでえな。@俺は酒には強いぞ。"),
    Ln(840, 2, "前にも@そう言ってたわよね。"),
    Ln(850, 1, "あの時は@朝まで寝ていましたね。"),
    Ln(860, 1, "でも、@楽しかったです。"),
    Ln(870, 2, "まあね。"),
    Ln(880, 1, "今夜も@きっと楽しくなります。"),
    Ln(890, 3, "決まりだな。@さあ、行くぞ！"),
    Ln(900, 4, "その前に、@一つだけよろしいですか。"),
    Ln(910, 1, "何でしょう？"),
    Ln(920, 4, "大樹の上には、@まだ封じられた道があります。"),
    Ln(930, 1, "いつか、確かめに行きます。@でも今夜は、お祝いです！"),
    {950, 42, "……行ってしまったわね。", 11, 42, 0, 200, 0, 180},
    LnP(960, 44, 10, 44, "ええ。@賑やかな人たち。"),
    LnP(970, 35, 1, 35, "お二人は@宴に出られないのですか？"),
    Ln(980, 44, "イヴォ。@わたしたちは少し話があるの。"),
    Ln(990, 42, "鐘がまだ@小さく鳴っているの。"),
    Ln(1000, 42, "剣は砕けたけれど、@何かが終わっていない。"),
    Ln(1010, 44, "時の流れにも@小さなほころびがある。"),
    Ln(1020, 42, "大樹のもっと上……@封じられた先からよ。"),
    LnP(1030, 6, 0, 6, "……なら、@また斬りに行くだけだ。"),
    Ln(1040, 35, "そのときは@聖歌で皆さんを導きます。"),
    Ln(1050, 42, "ありがとう。@でも、今夜は休みましょう。"),
    Ln(1060, 44, "そうね。@時はまだ、少しだけある。"),
    At(1070, 44, 360, "物語は、@まだ終わらない。"),
    Ln(1080, 42, "鐘よ、@次に告げるのは何……？"),
};

// Own flags of the four pillar events of floor 21. EndOfTheArc indexes this array from 3 down to
// 0, so its length and that loop must agree.
constexpr int kPillars[] = {2110, 2111, 2112, 2113};

// A flag of 2 or more counts as done. The answer picks the last enemy in step 260 and the reward
// at the end of the arc, and it turns false again once EndOfTheArc has set the flags back to 1.
bool AllPillarsDone(const CEvent& e) {
    for (int flag : kPillars) {
        if (story10_19::FlagOf(e, flag) < 2) return false;
    }
    return true;
}

// Draws in whatever blend mode is in force, so a caller that needs a translucent or a surely
// opaque box sets the mode first.
void DrawWholeBox(int r, int g, int b) { DrawBox(0, 0, 800, 600, MakeColour(r, g, b), 1); }

// The end of the arc: the progress bytes of the system file, the pillar
// reward and the return to the town.
void EndOfTheArc(CEvent& e) {
    SetEventFlag(e, 2014, 2);
    // Opens 1610 only while it is unfinished: 0 becomes 1, but 2 stays 2.
    if (story10_19::FlagOf(e, 1610) < 2) SetEventFlag(e, 1610, 1);
    CParty* party = e.eventList != nullptr ? e.eventList->party : nullptr;
    const bool hard = party != nullptr && party->hardMode >= 1;
    // Both answers are taken before anything is changed: hardMode is cleared and the pillar flags
    // are lowered further down, and reading them after that would lose the result of this run.
    const bool pillars = AllPillarsDone(e);
    // The marks outlive every slot: a system file never written yet (no
    // options page left) is made with a new game's contents first.
    if (!SetSystemMarks(true, hard, pillars))
        std::fprintf(stderr, "the marks of the first arc cannot be kept: %s cannot be written\n",
                     SystemFilePath().c_str());
    if (party != nullptr && (hard || pillars)) party->hardMode = 0;
    if (pillars) {
        // Item 300 is paid once. The first end with all pillars done finds 2015 below 2 and pays;
        // the flag is then raised to 2, so a later one pays nothing. The test has to come before
        // the raise.
        if (story10_19::FlagOf(e, 2015) < 2) {
            CEquipList::ownedCount[300] += 1;
            CEquipList::everObtained[300] = 1;
        }
        SetEventFlag(e, 2015, 2);
        // Back to 1, so all four pillars must be done again before the stronger last enemy appears
        // another time.
        for (int i = 3; i >= 0; --i) SetEventFlag(e, kPillars[i], 1);
    }
    if (e.dungeon != nullptr) e.dungeon->FinishRun();
}

// The layers of 2013 up to the portraits: the summit, the veil, the white
// of the light and the town pictures.
void Draw2013Backdrop(CEvent& e) {
    const int s = e.step;
    // The step ranges meet on purpose: step 270 draws the dungeon and then the white over it,
    // while the town pictures wait for 370 and 950, after the fades to black of 360 and 940.
    if (s <= 270) DrawDungeonBackdrop(e.dungeon);
    // Step 0 thickens the veil by 10 a frame, 100 at frame 10 and 190 at frame 19, then holds 200.
    // It is drawn on later steps too, but beneath the white and the town pictures.
    DrawBlackBox(s == 0 ? (e.stepFrame < 20 ? 10 * e.stepFrame : 200) : 200);
    if (s >= 270 && s <= 360) DrawWholeBox(255, 255, 255);
    if (s >= 370 && s <= 940) DrawImage(0, 0, e.imageHandles[3], 0);
    if (s >= 950) DrawImage(0, 0, e.imageHandles[4], 0);
}

// The boxes between the portraits and the message box.
void Draw2013Dusk(CEvent& e) {
    // Darkens by one a frame and passes 255 after frame 255. It lies over the portraits and under
    // the message, so the figures fade while the text does not.
    if (e.step == 1070) DrawBlackBox(e.stepFrame);
    if (e.step >= 1080) {
        // The mode is set here because the box must be opaque, whatever the drawing before it left
        // in force.
        SetBlendMode(BLEND_NONE, 0);
        DrawWholeBox(0, 0, 0);
    }
}

// The boxes of the step itself, over the message box.
void Draw2013Step(CEvent& e) {
    // Read from the event again rather than taken from Run, whose switch may have just changed the
    // step; the box then belongs to the new step.
    const int f = e.stepFrame;
    switch (e.step) {
        // Lifts the black after the battle: still 255 at frame 29, 0 at frame 80.
        case 270: DrawBlackBox(400 - 5 * f); break;
        case 360:
            // White grows first and reaches 256 at frame 128. Only then does the black rise above
            // 0; it reaches 255 at frame 383, shortly before Run leaves the step at frame 400.
            DrawWhiteFlashBox(2 * f);
            DrawBlackBox(f - 128);
            break;
        case 370: DrawBlackBox(300 - f); break;
        // Reaches 256 at frame 128, the frame on which Run goes to 950. That step starts from 320,
        // so the screen stays black while the town picture changes.
        case 940: DrawBlackBox(2 * f); break;
        case 950: DrawBlackBox(320 - 2 * f); break;
        // Full black at frame 255; Run holds it until frame 300 before ending the event.
        case 1090: DrawBlackBox(f); break;
        default: break;
    }
}

// The frame of 2013: the backdrop, the portraits, the dusk and the message.
void Frame2013(CEvent& e) {
    // Slots 3 and 4 are the ones Draw2013Backdrop draws from, so the numbers here and there must
    // match.
    if (IsFirstFrame(e)) {
        LoadMessageBox(e);
        LoadScriptPicture(e, 3, "img1/Town/BackGround1.png");
        LoadScriptPicture(e, 4, "img1/Town/BackGround10.png");
        LoadScriptPicture(e, 8, story10_19::kSwordLarge);
        LoadScriptPicture(e, 9, story10_19::kSwordSmall);
    }
    // Counted before anything is drawn and before Run looks at the frame, which is why Run's work
    // for the start of a step tests for frame 1 and not 0.
    ++e.stepFrame;
    Draw2013Backdrop(e);
    e.DrawPortraits();
    Draw2013Dusk(e);
    // The message takes the dungeon's tint when there is a dungeon and plain white otherwise. It
    // is drawn after the dusk so that the dusk never covers it.
    if (e.messageShown == 1 && e.dungeon != nullptr) {
        e.DrawMessage(e.dungeon->tint[0], e.dungeon->tint[1], e.dungeon->tint[2]);
    } else if (e.messageShown == 1) {
        e.DrawMessage(255, 255, 255);
    }
}

// ---------------------------------------------------------- the boss rushes

const ScriptLine k2020[] = {
    Ln(10, -1, "少し離れたところに、@古びた立て札が立っている。"),
    LnP(20, 1, 10, 1, "何か@書いてありますね。"),
    Ln(30, -1, "「力を試したい者よ、進め。@かつての主たちが次々と襲い来る。」@「すべて退けた者には褒美を授けん。」"),
    LnP(40, 2, 11, 2, "これまでのボスが@まとめて出てくるってこと？"),
    Ln(50, 1, "そういうことですね。"),
    Ln(60, 2, "面白いじゃない。"),
    Ln(70, 1, "休む暇は@なさそうです。"),
    Ln(80, 2, "一気に片付ければ@休む必要もないわ。"),
    Ln(90, 1, "では、@挑戦してみましょう！"),
    Ln(100, 2, "腕が鳴るわね！"),
    AtP(120, 1, 120, 10, 1, 120, "全部……@倒しました……！"),
    LnP(130, 2, 11, 2, "さすがに@くたくたね。"),
    Ln(140, 1, "あっ、@立て札が光っています！"),
    Ln(160, 1, "神鉄のブローチが@出てきました。"),
    Ln(170, 2, "これが褒美ってわけね。"),
    Ln(180, 1, "なんだか@不思議な力を感じます。"),
    Ln(190, 2, "身に着けておけば@役に立ちそうね。"),
    Ln(200, 1, "大樹が……@また揺れています。"),
    Ln(210, 2, "今度は何が@起きたのかしら。"),
};

// Steps 100 and 140 are left without a line because the battle and the reward take them; 220 and
// 230, after the last line, are the announcement and the closing. The numbers must agree with the
// Rush built in Run.
const ScriptLine k2021[] = {
    Ln(10, -1, "古びた立て札の文字が、@新しく書き換わっている。"),
    LnP(20, 1, 10, 1, "文字が@変わっています。"),
    Ln(30, -1, "「さらなる力を求める者よ、進め。@主たちはより強くなって待つ。」"),
    Ln(40, 1, "前よりも@強いボスたち……。"),
    LnP(50, 4, 9, 4, "わたしも@お供いたします。"),
    Ln(60, 1, "ダリアさん、@心強いです。"),
    LnP(70, 2, 11, 2, "どうせなら@全員まとめて相手してあげる。"),
    Ln(80, 1, "気を引き締めて@いきましょう！"),
    Ln(90, 2, "ええ、@行くわよ！"),
    AtP(110, 1, 120, 10, 1, 120, "今度も……@勝てました……！"),
    LnP(120, 2, 11, 2, "前より@ずっと手強かったわね。"),
    Ln(130, 1, "また立て札が@光っています。"),
    Ln(150, 1, "また同じ@神鉄のブローチです。"),
    Ln(160, 2, "二つ目ね。@誰に着けてもらう？"),
    Ln(170, 1, "みんなで@相談しましょう。"),
    Ln(180, 2, "それがいいわね。"),
    Ln(190, 1, "大樹が@また揺れています。"),
    Ln(200, 2, "どこかの封印が@解けたのかもしれないわ。"),
    Ln(210, 1, "確かめに@行ってみましょう。"),
};

constexpr char kRushLine[] = "ボスラッシュを制覇したことで、大樹に変化が発生しました。";
constexpr char kRush1Line2[] = "ボスラッシュに出現したボス達が大樹内に再び出現しました。";
constexpr char kRush2Line2[] = "大樹各所のいくつかの封印が解け、通行可能になりました。";
// Used for both the notice and the payment, so the item announced is the item given.
constexpr int kRushReward = 316;

// The first rush's reward step: the white of the light, then the strip of
// the brooch from frame 120; decide from frame 140.
void Rush1RewardStep(CEvent& e, const char* notice) {
    const int f = e.stepFrame;
    if (f < 120) {
        // The strength climbs by two and a half a frame to 147 at frame 59, stands at 255 on frame
        // 60 and then drops by 6 a frame, down to 3 at frame 102.
        SetBlendMode(BLEND_ALPHA, f < 60 ? 2 * f + f / 2 : 255 - 6 * (f - 60));
        DrawWholeBox(255, 255, 255);
        // Without this reset, whatever is drawn next would inherit the alpha of the flash.
        SetBlendMode(BLEND_NONE, 0);
    } else {
        // The banner's value starts at 0 on frame 120 and reaches 1000 on frame 140, the first
        // frame on which decide is accepted.
        DrawNoticeBanner(e, 50 * (f - 120), notice, nullptr, 264);
    }
    if (f >= 140 && e.system != nullptr && e.system->IsPressed(KEY_DECIDE)) GoToStep(e, 160);
}

// The second rush's reward step: the strip of the brooch; decide from frame 30.
void Rush2RewardStep(CEvent& e, const char* notice) {
    DrawNoticeBanner(e, 50 * e.stepFrame, notice, nullptr, 264);
    // 150 is the line after the reward step 140 of the second rush. With no system there is no key
    // to read, and the step stays where it is.
    if (e.stepFrame >= 30 && e.system != nullptr && e.system->IsPressed(KEY_DECIDE)) GoToStep(e, 150);
}

// What differs between the two rushes. The tables must leave battleStep and rewardStep without a
// line, since RushScript returns on those steps before any line is played.
struct Rush {
    const ScriptLine* lines;
    std::size_t lineCount;
    int battleStep;
    int enemyId;
    int kind;
    int rewardStep;
    // Called on every frame of rewardStep with a text valid only during the call. It must move the
    // event on itself, as RushScript does not leave that step for it.
    void (*reward)(CEvent& e, const char* notice);
    const char* secondLine;
};

// A boss rush: the signpost's lines, the battle of the rush (music 210
// played, 220 kept for its stages), the reward, the announcement and the
// closing that pays the brooch and finishes the own flag. True on the frame
// the closing ends.
bool RushScript(CEvent& e, const Rush& rush) {
    story10_19::Frame(e, {story10_19::kAlert}, {230});
    if (e.step == rush.battleStep) {
        const ScriptedEnemy enemy{13, rush.enemyId, 1};
        // The stage music is written after BattleStep, and only when that reports true and a
        // battle exists, since battleBgm belongs to the battle object.
        if (BattleStep(e, 210, &enemy, 1, rush.kind, rush.battleStep + 10) && e.system != nullptr &&
            e.system->battle != nullptr) {
            e.system->battle->battleBgm = 220;
        }
        return false;
    }
    // No return here: the step after the battle also has a line, 120 in the first rush and 110 in
    // the second, and it has to play in the same frame.
    if (e.step == rush.battleStep + 10) AfterBattleStep(e, nullptr, 0);
    if (e.step == rush.rewardStep) {
        // Formatted anew on each frame of the reward step, so the buffer can live on the stack.
        char notice[200];
        FormatItemNotice(e, kRushReward, 1, notice, sizeof notice);
        rush.reward(e, notice);
        return false;
    }
    // Both tables end at 210, so the announcement at 220 follows the last line; it leads to 230,
    // the closing step given to PlayScene.
    if (e.step == 220) {
        AnnouncementStep(e, kRushLine, rush.secondLine, 230);
        return false;
    }
    const int closed = story10_19::PlayScene(e, rush.lines, rush.lineCount, 10, {230});
    if (closed == 0) return false;
    // Paid only after PlayScene has reported the closing, and added to the count, so winning both
    // rushes gives two brooches.
    CEquipList::ownedCount[kRushReward] += 1;
    CEquipList::everObtained[kRushReward] = 1;
    FinishOwnFlag(e);
    return true;
}

}  // namespace
}  // namespace floor20

using namespace floor20;

template <>
EventResult CSummitEvent<2010>::Run() {
    // If 2011 is finished, this guardian falls second and the lines change; the battle does not,
    // as both calls pass 9200 and 853.
    if (story10_19::FlagOf(*this, 2011) >= 2)
        return story10_19::GuardianScript(*this, k2010AfterTheOther.data(), k2010AfterTheOther.size(), 9200, 853);
    return story10_19::GuardianScript(*this, k2010, 9200, 853);
}

template <>
EventResult CSummitEvent<2011>::Run() {
    // The reverse test of 2010, because k2011 is already the second-meeting text. With 2011 beaten
    // first, 2010 is still below 2 and k2011BeforeTheOther plays; 2010 then finds 2011 finished
    // and uses its own second version.
    if (story10_19::FlagOf(*this, 2010) < 2)
        return story10_19::GuardianScript(*this, k2011BeforeTheOther.data(), k2011BeforeTheOther.size(), 9201, 854);
    return story10_19::GuardianScript(*this, k2011, 9201, 854);
}

template <>
EventResult CSummitEvent<2012>::Run() {
    story10_19::Frame(*this, {}, {170});
    const int closed = story10_19::PlayScene(*this, k2012, 10, {170});
    // Zero means the scene is still running. The own flag is finished only when PlayScene reports
    // something else, and the same value decides what Run returns.
    if (closed != 0) FinishOwnFlag(*this);
    return story10_19::DoneWhen(closed);
}

template <>
EventResult CSummitEvent<2013>::Run() {
    // Draws the layers up to the message and advances the frame count; the switch then does each
    // step's own work, PlayLine handles the text, and Draw2013Step lays the fades on top.
    Frame2013(*this);
    const int f = stepFrame;
    switch (step) {
        case 0:
            if (f > 19) GoToStep(*this, 10);
            break;
        case 260: {
            // With all four pillars done the last enemy is 9359, otherwise 9202. The flags are
            // left alone until EndOfTheArc, so that method reaches the same answer after the
            // battle.
            const ScriptedEnemy last{13, AllPillarsDone(*this) ? 9359 : 9202, 1};
            BattleStep(*this, 241, &last, 1, BATTLE_KIND_BOSS, 270);
            return EventResult::EVENT_CONTINUE;
        }
        case 270:
            if (f == 1) {
                story10_19::ClearScene(*this);
                if (eventList != nullptr && eventList->party != nullptr) {
                    // Stores the party's average level, not a count, and always under 9202, even
                    // when 9359 was the enemy fought.
                    eventList->party->enemyDefeats[9202] = eventList->party->GetAverageLevel();
                }
                if (system != nullptr) system->PlayBgm(0);
            }
            break;
        case 360:
            if (f >= 400) GoToStep(*this, 370);
            break;
        case 370:
            // On the first frame only: the town music starts once, and what the summit scene left
            // is cleared while the black of Draw2013Step is still full.
            if (f == 1) {
                if (system != nullptr) system->PlayBgm(1);
                story10_19::ClearScene(*this);
            }
            break;
        case 940:
            if (f >= 128) GoToStep(*this, 950);
            break;
        case 950:
            if (f == 1) story10_19::ClearScene(*this);
            break;
        case 1070:
            // Takes the previous line off the screen before the dusk deepens.
            if (f == 1) messageShown = 0;
            break;
        case 1090:
            if (f >= 300) {
                // Runs once, since the event ends with this return. It must come before the return
                // because flags, reward and marks are settled nowhere else in this method.
                EndOfTheArc(*this);
                return EventResult::EVENT_DONE_TO_TOWN;
            }
            break;
        default: break;
    }
    // These three steps are pure fades with no line in the table. The step is read after the
    // switch, so a change made in this frame counts: leaving 360 lets PlayLine see 370 at once.
    if (step != 360 && step != 940 && step != 1090) story10_19::PlayLine(*this, k2013, std::size(k2013));
    Draw2013Step(*this);
    return EventResult::EVENT_CONTINUE;
}

template <>
EventResult CSummitEvent<2020>::Run() {
    static constexpr Rush kRush{k2020, std::size(k2020), 110, 9001, BATTLE_KIND_RUSH1, 150, Rush1RewardStep,
                                kRush1Line2};
    // Until the closing has ended the flags below stay untouched, so a rush broken off halfway
    // opens nothing.
    if (!RushScript(*this, kRush)) return EventResult::EVENT_CONTINUE;
    // The earlier floors' bosses fightable again, and the two re-fight
    // bosses of the guardians' cells opened (on a cell whose guardian still
    // stands the re-fight, placed after it, is the one met first).
    for (int flag : {134, 327, 428, 521, 620, 730, 1420, 1512, 1614, 1812, 2022, 2023}) SetEventFlag(*this, flag, 1);
    return EventResult::EVENT_DONE;
}

template <>
EventResult CSummitEvent<2021>::Run() {
    static constexpr Rush kRush{k2021, std::size(k2021), 100, 9301, BATTLE_KIND_RUSH2, 140, Rush2RewardStep,
                                kRush2Line2};
    // Unlike the first rush, this one sets no further event flags itself; the brooch and the own
    // flag are dealt with in RushScript.
    return RushScript(*this, kRush) ? EventResult::EVENT_DONE : EventResult::EVENT_CONTINUE;
}

template <>
EventResult CSummitEvent<2022>::Run() {
    // Opened by the first boss rush, whose Run sets 2022 and 2023 to 1. The two events differ only
    // in the enemy, 9313 here and 9314 in 2023.
    return story10_19::RefightScript(*this, {{13, 9313, 1}});
}

template <>
EventResult CSummitEvent<2023>::Run() {
    return story10_19::RefightScript(*this, {{13, 9314, 1}});
}

}  // namespace story20_29
