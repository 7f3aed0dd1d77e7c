// Floor 11: the fortune teller or the poison healer (1110), the dowsing
// find (1111), the breakers' scene (1112), the aegis twins (1113), the fight
// watched from afar (1114), the three switch-and-seal groups (1115-1126),
// the hidden boss (1127) and the magic orbs (1130, 1140-1145).
#include <array>
#include <iterator>

#include "app/system.h"
#include "battle/battle.h"
#include "events/event_list.h"
#include "events/story10_19/story10_19.h"
#include "platform/platform.h"

namespace story10_19 {
namespace floor11 {
namespace {

// Plays the story scenes, switches, seals and orbs of floor 11 as step machines, where step and
// stepFrame hold a script's place between calls of Run. The talking scenes keep their dialogue in
// tables keyed by step number. Run draws the frame, handles the steps that have no line (recruit
// banner, item notice, battle), then lets PlayScene show the line of the current step. PlayScene
// gives back 0 until a closing step is reached; only then are flags, companions and items written.
// Variant tables replace single lines by step number, so the numbers tie tables, Run and effects
// together.
constexpr ScriptLine k1110[] = {
    First(10, 2, 11, 2, "この先、霧が濃いわね。"),
    LnP(20, 1, 10, 1, "何か……@声が聞こえませんか？"),
    {30, 31, "あら……@また会ったわね、アリアたち。", 0, 31, 0, 220, 0, 180},
    Ln(40, 31, "デニも一緒なのね。@第七階層以来かしら。"),
    LnP(50, 2, 11, 2, "エロア！@この霧、あなたの仕業？"),
    Ln(60, 31, "ええ。@魔物除けの幻なの。"),
    Ln(70, 2, "紛らわしいことを@しないでほしいわ。"),
    LnP(80, 17, 9, 17, "……敵意はないようだな。"),
    Ln(90, 31, "あなたたちのことは@占いで見ていたわ。"),
    Ln(100, 31, "剣の影に@追われているでしょう？"),
    Ln(110, 2, "……どうしてそれを。"),
    Ln(120, 31, "星とカードが@教えてくれるの。"),
    LnP(130, 30, 10, 30, "また占い？@相変わらずね、エロア。"),
    Ln(140, 31, "当たるわよ。@あなたの毒も、ね。"),
    Ln(150, 30, "……言うじゃない。"),
    Ln(160, 31, "わたしも同行させて。@その影の正体を見届けたいの。"),
    LnP(170, 1, 9, 1, "ぜひ！@よろしくお願いします！"),
    Ln(180, 2, "まあ、占いも@役に立つかもしれないわね。"),
    Ln(190, 31, "ふふ、期待していて。"),
    // Path of roster character 30.
    First(300, 2, 11, 2, "この先、霧が濃いわね。"),
    JumpP(310, 1, 10, 1, 330, "何か……@匂いがしませんか？"),
    {330, 30, "そこ、止まりなさい！", 0, 30, 0, 220, 0, 180},
    Ln(340, 30, "この霧は毒よ。@吸ったら倒れるわ。"),
    LnP(350, 2, 11, 2, "毒の霧！？"),
    LnP(360, 16, 10, 16, "星の示した人ね。@あなたがデニ？"),
    Ln(370, 30, "……なんで名前を@知ってるのよ。"),
    Ln(380, 30, "まあいいわ。@解毒薬をあげる。"),
    LnP(390, 1, 9, 1, "ありがとうございます！"),
    Ln(400, 30, "礼はいいわ。@それより、この霧。"),
    Ln(410, 2, "自然にできたものじゃ@なさそうね。"),
    Ln(420, 30, "そうよ。@上から流れてきてるの。"),
    Ln(430, 16, "黒い澱みと@同じものかしら。"),
    Ln(440, 30, "たぶんね。@樹が毒に侵されてる。"),
    Ln(450, 1, "樹が……。"),
    Ln(460, 30, "毒花の治療師の名にかけて、@毒のことなら任せて。"),
    Ln(470, 16, "星もそう言っているわ。@この人は力になる。"),
    Ln(480, 30, "星はどうでもいいけど。"),
    Ln(490, 1, "デニさん、@一緒に来てくれませんか？"),
    Ln(500, 30, "……しょうがないわね。"),
    Ln(510, 30, "この毒の元を@突き止めたいし。"),
    Ln(520, 1, "本当ですか！"),
    Ln(530, 2, "心強いわ。@毒の専門家なんて。"),
    Ln(540, 30, "足を引っ張らないでよ。"),
    Ln(550, 1, "はい！　がんばります！"),
    Ln(560, 16, "ふふ、賑やかになるわね。"),
    Ln(570, 30, "解毒薬は@多めに作っておくわ。"),
    Ln(580, 30, "よろしくね。"),
};
// Once the fortune teller or the poison healer has joined (a game begun with
// every companion) she has gone ahead into the mist and stays with the party.
constexpr ScriptLine k1110OfEloaThere[] = {
    Ln(160, 31, "この先も同行するわ。@その影の正体を見届けたいの。"),
    LnP(170, 1, 9, 1, "はい！@これからもお願いします！"),
};
// These rows replace lines of the path that starts at 300 only. Their step numbers must exist in
// k1110, and steps not named here, such as 380 to 480, keep the first-meeting text.
constexpr ScriptLine k1110OfDeniThere[] = {
    LnP(360, 16, 10, 16, "星の示した通りね。@デニ、先に来ていたの？"),
    Ln(370, 30, "……星は関係ないわ。@毒の匂いを追ってきたの。"),
    Ln(490, 1, "デニさん、@このまま一緒に来てくれますよね？"),
    Ln(520, 1, "よかったです！"),
    Ln(530, 2, "毒のことは@任せたわよ。"),
    Ln(560, 16, "ふふ、頼もしいわね。"),
    Ln(580, 30, "これからもよろしくね。"),
};
// The merge replaces rows and adds none, so each variant is as long as k1110. Run relies on that
// when it passes std::size(k1110) with whichever table it picked.
constexpr auto k1110EloaThere = WithLinesOf(k1110, k1110OfEloaThere);
constexpr auto k1110DeniThere = WithLinesOf(k1110, k1110OfDeniThere);
// The two replacement sets touch different steps (160 and 170 against 360 to 580), so the order of
// merging makes no difference.
constexpr auto k1110BothThere = WithLinesOf(k1110EloaThere, k1110OfDeniThere);

// Two separate scenes in one table: 10 to 50 is the failed search and closes at 60, 200 to 340 is
// the find and closes at 350. The gap after 290 is deliberate: step 300 belongs to the item
// notice, which leads on to 320.
const ScriptLine k1111[] = {
    First(10, 21, 0, 21, "……この辺りから、@何かの気配がします。"),
    LnP(20, 1, 10, 1, "ウラセレスさん、@何か分かりますか？"),
    Ln(30, 21, "神霊の声が@かすかに聞こえます。"),
    Ln(40, 21, "ですが、@まだはっきりとは……。"),
    Ln(50, 21, "もう少し@祈りの力を高めなければ。"),
    First(200, 21, 0, 21, "……この辺りから、@何かの気配がします。"),
    LnP(210, 1, 10, 1, "ウラセレスさん、@何か分かりますか？"),
    Ln(220, 21, "神霊の声が@はっきり聞こえます。"),
    Ln(230, 21, "この根の下に、@何かが眠っています。"),
    LnP(240, 2, 11, 2, "掘ってみる？"),
    Ln(250, 21, "ええ、お願いします。"),
    Ln(260, 2, "……あったわ。@古い巻物よ。"),
    Ln(270, 21, "風の神霊の@封じられた巻物ですね。"),
    Ln(280, 2, "封じられた通路を@開く鍵になりそうね。"),
    Ln(290, 21, "大切に@持っていきましょう。"),
    Ln(320, 2, "他にも巻物が@あるのかしら。"),
    Ln(330, 1, "全部集めたら@何か起きそうです。"),
    Ln(340, 21, "神霊の導きが@ありますように。"),
};

constexpr ScriptLine k1112[] = {
    First(10, 1, 10, 1, "この枝、@焼け跡が続いています。"),
    LnP(20, 2, 11, 2, "第十階層から@ずっと続いてるわね。"),
    Ln(30, -1, "焼け焦げた跡は、@枝の先で途切れている。"),
    Ln(40, 2, "ここで何かが@燃え尽きたのかしら。"),
    Ln(50, 1, "誰かの足跡も@あります。"),
    Ln(60, 2, "……大きな足跡ね。"),
    LnP(70, 36, 0, 36, "あたいの足跡じゃないよ！"),
    Ln(80, 2, "誰もそんなこと@言ってないわよ。"),
    LnP(90, 37, 1, 37, "この足跡、@炎の中を歩いている。"),
    Ln(100, 2, "炎の中を？"),
    Ln(110, 2, "普通の人間なら@焼け死ぬわよ。"),
    Ln(120, 36, "炎の化け物でも@いるのかね。"),
    Ln(130, 37, "あるいは、@炎をまとう人か。"),
    Ln(140, 36, "どっちにしろ、@ぶっ飛ばせばいいさ！"),
    Ln(150, 37, "ジュナ、@相手を見てから言ってくれ。"),
    Ln(160, 1, "足跡は@上の階層へ向かっています。"),
    Ln(170, 36, "よし、追いかけよう！"),
    Ln(180, 37, "慎重にね。"),
    Ln(190, 1, "はい、行きましょう！"),
};
// Before the two breakers (roster 36 and 37) have joined on floor 10 (1010)
// roster 3 and roster 4 read the tracks in their lines.
constexpr ScriptLine k1112InJunasPlace[] = {
    LnP(70, 3, 0, 3, "俺の足跡じゃねえぞ！"),
    Ln(120, 3, "炎の化け物でも@いるのかね。"),
    Ln(140, 3, "どっちにしろ、@会ってみりゃ分かるさ。"),
    Ln(170, 3, "よし、追いかけるか！"),
};
constexpr ScriptLine k1112InKeltosPlace[] = {
    LnP(90, 4, 1, 4, "この足跡、@炎の中を歩いています。"),
    Ln(130, 4, "あるいは、@炎をまとう方か……。"),
    Ln(150, 4, "コリンさん、@油断は禁物ですよ。"),
    Ln(180, 4, "慎重に参りましょう。"),
};
// The inner merge puts in roster 3's lines, the outer one roster 4's. They share no step, so
// neither overwrites the other.
constexpr auto k1112BeforeBreakers = WithLinesOf(WithLinesOf(k1112, k1112InJunasPlace), k1112InKeltosPlace);

// After the last line, 320, come the banner at step 330 and the close at 350; neither has a row
// here.
constexpr ScriptLine k1113[] = {
    First(10, 1, 10, 1, "あれ……@盾の紋章がありますね。"),
    LnP(20, 2, 11, 2, "古い加護の印ね。"),
    Ln(30, 1, "ヴァロさんが言っていた@場所でしょうか。"),
    Ln(40, 1, "あっ、向こうに人影が！"),
    Ln(50, 0, "止まって！"),
    LnP(60, 48, 0, 48, "ここは立ち入り禁止よ！"),
    LnP(70, 47, 9, 47, "ウィサ、落ち着け。@俺だ。"),
    Ln(80, 47, "妹のウィサだ。@俺たちは、加護を守る双子なんだ。"),
    Ln(90, 1, "双子さん、ですか。"),
    Ln(100, 2, "全然似てないわね。"),
    Ln(110, 47, "よく言われる。"),
    Ln(120, 48, "兄さんが地味なのよ。"),
    Ln(130, 47, "……ウィサ。"),
    Ln(140, 48, "それで兄さん、@この人たちは何者？"),
    Ln(150, 1, "わたしたちは@大樹を登っています。"),
    Ln(160, 47, "第十六階層で@俺を助けてくれた者たちだ。"),
    Ln(170, 1, "上で何かが@起きている気がするんです。"),
    Ln(180, 2, "剣の影とか、@黒い澱みとかね。"),
    Ln(190, 47, "ウィサ、@こちらに変わりはないか。"),
    Ln(200, 47, "……加護の印が、@前より弱まっている。"),
    Ln(210, 1, "加護が……？"),
    Ln(220, 2, "何かに@吸われているのかしら。"),
    Ln(230, 47, "原因は、@上の階層にあるのかもしれん。"),
    Ln(240, 1, "それなら、@みんなで調べましょう！"),
    Ln(250, 2, "乗りかかった船ね。"),
    Ln(260, 2, "ついでだから@引き受けてあげるわ。"),
    Ln(270, 1, "ウィサさんも、@一緒に来てくれませんか？"),
    Ln(280, 47, "……ウィサ、一緒に来い。"),
    Ln(290, 1, "いいんですか？"),
    Ln(300, 47, "妹は@外の世界を見たがっていた。"),
    Ln(310, 48, "兄さん……。@ありがとう！"),
    Ln(320, 1, "よろしくお願いします！"),
};
// Once the guardian's twin has joined (a game begun after the second mark,
// with every companion) she has kept the crest while the party climbed: she
// knows them, and comes back to them.
constexpr ScriptLine k1113OfWisaThere[] = {
    LnP(60, 48, 0, 48, "……なんだ、@みんなだったの。"),
    LnP(70, 47, 9, 47, "ウィサ、@無事だったか。"),
    Ln(80, 47, "加護の印の番を@一人で続けていたのか。"),
    Ln(90, 1, "ウィサさん、@ここにいたんですね。"),
    Ln(100, 2, "相変わらず@似てないわね。"),
    Ln(140, 48, "それで兄さん、@みんなと何があったの？"),
    Ln(150, 1, "裂け目の魔物を@追っていたんです。"),
    Ln(160, 47, "第十六階層で@俺は皆に助けられたんだ。"),
    Ln(270, 1, "ウィサさんも、@一緒に戻りましょう！"),
    Ln(290, 1, "よかった！"),
    Ln(320, 1, "これからもお願いします！"),
};
// Eleven of the thirty-two lines change. The rest, such as the twins' banter at 110 to 130, must
// read well in both versions.
constexpr auto k1113WisaThere = WithLinesOf(k1113, k1113OfWisaThere);

constexpr ScriptLine k1114[] = {
    First(10, 1, 10, 1, "あっちから@剣の音が聞こえます！"),
    LnP(20, 2, 11, 2, "誰か戦ってるわね。"),
    Ln(30, 1, "行ってみましょう！"),
    Jump(40, 2, 60, "待って、@物陰から様子を見るのよ。"),
    {60, 45, "ニラ！　目を覚まして！", 10, 45, 0, 220, 240, 220},
    LnP(70, 103, 0, 103, "……ティエル。@どけ。"),
    Ln(80, 45, "その剣を放して！@あなたの剣じゃない！"),
    Ln(90, 103, "この剣は……@私に力をくれる。"),
    {100, 46, "ティエル、下がれ！", -1, 0, 0, 1, 30},
    Ln(110, 103, "ウベル……@お前も邪魔をするのか。"),
    LnP(120, 46, 11, 46, "双剣の反転で@その剣を弾き飛ばす！"),
    Ln(130, 103, "……無駄だ。"),
    At(140, 45, 100, "ニラの姿が……@変わっていく……！"),
    Ln(150, 46, "くそっ、剣に@呑まれたか！"),
    Ln(160, 106, "……邪魔者は、@すべて斬る。"),
    At(170, 2, 220, "……行ってしまったわ。"),
    LnP(180, 4, 0, 4, "あの方、@剣に操られていましたね。"),
    LnP(190, 3, 1, 3, "あれが剣の影の@正体ってわけか。"),
    Ln(200, 2, "あの黒い鎧の女……@剣に呑まれていたのね。"),
    Ln(210, 3, "ティエルとウベルも@追っていったな。"),
    Ln(220, 2, "あの二人、@ニラの仲間みたいね。"),
    Ln(230, 1, "助けてあげたいです。"),
    Ln(240, 2, "簡単じゃないわよ。@あの剣、普通じゃない。"),
    Ln(250, 1, "それでも……。"),
    Ln(260, 4, "剣から@邪な気配を感じました。"),
    Ln(270, 3, "呪いの剣ってやつか。"),
    Ln(280, 1, "剣を離せば、@元に戻るんでしょうか。"),
    Ln(290, 3, "やってみるしかねえな。"),
    Ln(300, 1, "はい……。"),
    Ln(310, 1, "ニラさん、@待っていてください。"),
    Ln(320, 2, "上の階層で@また会えるはずよ。"),
};
// Once the fortress maiden has joined (a game begun with every companion)
// the party knows the one the sword holds; once the shrine maiden and the
// twin blades have, it knows the two who follow her.
constexpr ScriptLine k1114OfNiraThere[] = {
    LnP(180, 4, 0, 4, "ニラさんが……@剣に操られていましたね。"),
    Ln(200, 2, "ニラ……@あの剣に呑まれていたのね。"),
};
constexpr ScriptLine k1114OfTwinsThere[] = {
    Ln(220, 2, "ティエルもウベルも、@ニラを放っておけないのね。"),
};
// Run merges these tables itself, depending on who has joined, and reads neither constant. Being
// constexpr, they make the compiler try each merge, so a replacement that does not fit k1114 stops
// the build.
constexpr auto k1114NiraThereFits = WithLinesOf(k1114, k1114OfNiraThere);
constexpr auto k1114TwinsThereFits = WithLinesOf(k1114, k1114OfTwinsThere);

const ScriptLine k1127[] = {
    LnP(10, 1, 10, 1, "この気配……@普通の魔物じゃありません。"),
    LnP(20, 2, 11, 2, "隠しボスってところね。"),
    Ln(30, 1, "すごい威圧感です……。"),
    Ln(40, 2, "逃げるなら今のうちよ。"),
    Ln(50, 1, "いいえ、戦います！"),
    AtP(70, 2, 120, 11, 2, 120, "はあ……はあ……@倒したわ。"),
    LnP(80, 1, 10, 1, "大樹が……@震えています。"),
    Ln(90, 2, "隠しボスを倒して、@大樹に変化が起きたのね。"),
};

// The orbs: the narration, then three lines; 1130 speaks of this floor,
// the selector orbs of the floor below.
const ScriptLine kOrbHere[] = {
    At(10, -1, 120, "光の玉は、@まばゆい光を放って消えた。"),
    LnP(20, 1, 10, 1, "玉が消えました！"),
    LnP(30, 2, 11, 2, "この階層のどこかで@何かが動いた音がしたわ。"),
    Ln(40, 1, "探してみましょう。"),
};
// Has the same four steps as kOrbHere, so OrbScript can play either one with the glow on step 10
// and the close at 50.
const ScriptLine kOrbBelow[] = {
    At(10, -1, 120, "光の玉は、@まばゆい光を放って消えた。"),
    LnP(20, 1, 10, 1, "玉が消えました！"),
    LnP(30, 2, 11, 2, "下の階層で@何かが動いた気配がするわ。"),
    Ln(40, 1, "第十階層ですね。"),
};
// Step 10 is a plain line here, as the orbs that use this table are played with the glow turned
// off.
const ScriptLine kOrbSpent[] = {
    Ln(10, -1, "光の玉に触れたが、@何も起こらなかった。"),
    LnP(20, 1, 10, 1, "何も起きませんね。"),
    LnP(30, 2, 11, 2, "もう力を@使い果たしたのね。"),
    Ln(40, 1, "ほかの玉を@試してみましょう。"),
};

// The scene cut of 1110's steps 30 and 330.
void SceneCut1110(CEvent& e) {
    // Both meetings open with the same cut, one on each path. The test for frame 70 is an
    // equality, so the scene is cleared at one point of the cut and not on every frame of it.
    if (e.step != 30 && e.step != 330) return;
    DrawBlackBox(SceneCutAlpha(e.stepFrame, 4, 80, 640));
    if (e.stepFrame == 70) ClearScene(e);
}


// An orb's script: the glow of step 10, the lines and its closing writes.
EventResult OrbScript(CEvent& e, const ScriptLine* lines, std::size_t count, bool glows,
                      std::initializer_list<std::pair<int, int>> flags) {
    Frame(e, {}, {50});
    // The frame is copied before PlayScene, which may move the script to another step. For the
    // same reason the glow is tested again afterwards: it is not drawn over the following line if
    // step 10 ended in this call.
    const int f = e.stepFrame;
    const bool glowStep = glows && e.step == 10;
    const int closed = PlayScene(e, lines, count, 10, {50});
    // The glow climbs by 2 a frame to 118 at frame 59, jumps to 555 - 300 = 255 at frame 60, then
    // falls by 5 a frame and reaches 0 at frame 111.
    if (glowStep && e.step == 10 && f < 120) DrawWhiteFlashBox(f < 60 ? 2 * f : 555 - 5 * f);
    if (closed != 0) {
        // Written only at the close, so the flags stay as they were while the lines are still
        // running. An orb that should count as done must list its own number with 2, because
        // FinishOwnFlag is not called here. An empty list changes nothing.
        for (auto [flag, value] : flags) SetEventFlag(e, flag, value);
    }
    return DoneWhen(closed);
}

}  // namespace
}  // namespace floor11

using namespace floor11;

// Plays one of two meetings and recruits the companion who belongs to it. The table is chosen by
// who has joined, the path by flag 513; the two choices are independent.
template <>
EventResult CTreeEvent<1110>::Run() {
    Frame(*this, {nullptr, kJoin1, kJoin2}, {220, 610});
    // Steps 200 and 590 follow the last line of each path and have no row in the table. While a
    // banner is up, Run returns before PlayScene is reached.
    if (RecruitBanner(*this, 200, 31) || RecruitBanner(*this, 590, 30)) return EventResult::EVENT_CONTINUE;
    const bool eloa = Joined(*this, 31), deni = Joined(*this, 30);
    const ScriptLine* lines = eloa && deni ? k1110BothThere.data()
                              : eloa       ? k1110EloaThere.data()
                              : deni       ? k1110DeniThere.data()
                                           : k1110;
    // Flag 513 at 2 starts the path of roster 31 at step 10; any other value starts that of roster
    // 30 at 300. The first closes at 220, the second at 610.
    const int closed = PlayScene(*this, lines, std::size(k1110), FlagOf(*this, 513) == 2 ? 10 : 300, {220, 610});
    SceneCut1110(*this);
    if (closed != 0) {
        FinishOwnFlag(*this);
        // The closing step tells which path was played: 220 recruits roster 31, and the only other
        // close, 610, recruits roster 30.
        RecruitCharacter(*this, closed == 220 ? 31 : 30);
    }
    return DoneWhen(closed);
}

// The search succeeds or fails by the party's record, and only success finishes the event.
template <>
EventResult CTreeEvent<1111>::Run() {
    Frame(*this, {kAlert}, {60, 350});
    if (SpecialItemNotice(*this, 300, 846, 320)) return EventResult::EVENT_CONTINUE;
    // Both limits are inclusive and both must be met: 240 battles with 100 drops opens the find,
    // 240 with 99 plays the failed search.
    const bool gate = BattlesFought(*this, 21) >= 240 && DropsObtained(*this) >= 100;
    const int closed = PlayScene(*this, k1111, gate ? 200 : 10, {60, 350});
    // A close at 60 still ends this run through DoneWhen, but leaves the event's own flag
    // unfinished and gives no item.
    if (closed == 350) {
        FinishOwnFlag(*this);
        GiveSpecialItem(846);
    }
    return DoneWhen(closed);
}

template <>
EventResult CTreeEvent<1112>::Run() {
    Frame(*this, {}, {200});
    // Roster 36 alone decides, though the variant replaces the lines of 37 as well; this holds as
    // long as both join in the same event.
    const ScriptLine* lines = Joined(*this, 36) ? k1112 : k1112BeforeBreakers.data();
    const int closed = PlayScene(*this, lines, std::size(k1112), 10, {200});
    if (closed != 0) {
        FinishOwnFlag(*this);
        // Must stay after FinishOwnFlag, since the test includes this event's own flag. Floor 12's
        // scene 1210 is opened only if 1018 and 1020 are done as well; otherwise its flag is left
        // alone here.
        if (FlagOf(*this, 1018) == 2 && FlagOf(*this, 1020) == 2 && FlagOf(*this, 1112) == 2) {
            SetEventFlag(*this, 1210, 1);
        }
    }
    return DoneWhen(closed);
}

// The banner at step 330 comes between the last line and the close at 350, and the twin is
// recruited at that close. Both tables have the same length, so one count serves them.
template <>
EventResult CTreeEvent<1113>::Run() {
    Frame(*this, {nullptr, kJoin1, kJoin2}, {350});
    if (RecruitBanner(*this, 330, 48)) return EventResult::EVENT_CONTINUE;
    const int closed = PlayScene(*this, Joined(*this, 48) ? k1113WisaThere.data() : k1113, std::size(k1113), 10, {350});
    if (closed != 0) {
        FinishOwnFlag(*this);
        RecruitCharacter(*this, 48);
    }
    return DoneWhen(closed);
}

// Does its own loading and drawing in place of the shared Frame call, because it needs four extra
// pictures of roster 40. Changes to the scene come before PlayScene, the full-screen effects after
// it, so that they cover what it drew.
template <>
EventResult CTreeEvent<1114>::Run() {
    if (IsFirstFrame(*this)) {
        LoadDungeonScript(*this, {});
        LoadRosterPicture(*this, 3, 40, "2_L.png");
        LoadRosterPicture(*this, 4, 40, "2_S.png");
        LoadRosterPicture(*this, 6, 40, "3_L.png");
        LoadRosterPicture(*this, 7, 40, "3_S.png");
    }
    DrawDungeonFrame(*this, FadingStep(*this, {330}));
    // Step and frame are saved because PlayScene may advance them; the effects below must use the
    // values this call began with.
    const int s = step;
    const int f = stepFrame;
    if (s == 170 && f == 70) {
        ClearScene(*this);
        SetPortrait(11, 2);
        SetPortrait(10, 1);
    }
    if (s == 60 && f == 70) ClearScene(*this);
    // The portrait changes under the white flash drawn below, which stands at 13 * 20 = 260 on
    // this frame, close to its peak of 390 at frame 30.
    if (s == 140 && f == 20) SetPortrait(0, 106);
    // Works on a copy, since k1114 is constant and the lines depend on who has joined. The two
    // merges touch different steps (180 and 200 against 220) and can both apply.
    auto lines = std::to_array(k1114);
    if (Joined(*this, 40)) lines = WithLinesOf(lines, k1114OfNiraThere);
    if (Joined(*this, 45) && Joined(*this, 46)) lines = WithLinesOf(lines, k1114OfTwinsThere);
    const int closed = PlayScene(*this, lines.data(), lines.size(), 10, {330});
    switch (s) {
        case 60:
            // Black rises by 4 a frame to 320 at frame 80 and is back at 0 by frame 180. The clear
            // at frame 70 falls where it stands at 280.
            DrawBlackBox(f <= 80 ? 4 * f : 720 - 4 * f);
            // Nothing until frame 230, then a short burst: 2888 - 2760 = 128, falling by 12 a
            // frame to 8 at frame 240.
            DrawWhiteFlashBox(f < 230 ? 0 : 2888 - 12 * f);
            break;
        case 100:
            // The magenta box is drawn unblended for ten frames, then added to the picture with a
            // strength that falls from 200 at frame 10 to 0 at frame 30.
            if (f < 10) {
                SetBlendMode(BLEND_NONE, 0);
            } else {
                SetBlendMode(BLEND_ADD, 300 - 10 * f);
            }
            DrawBox(0, 0, 800, 600, MakeColour(255, 0, 255), 1);
            // Blending is put back to none, so that whatever is drawn next is not added to the
            // screen as well.
            SetBlendMode(BLEND_NONE, 0);
            break;
        case 140: DrawWhiteFlashBox(f <= 30 ? 13 * f : 780 - 13 * f); break;
        case 170: DrawBlackBox(SceneCutAlpha(f, 4, 81, 640)); break;
        default: break;
    }
    if (closed != 0) FinishOwnFlag(*this);
    return DoneWhen(closed);
}

// Three groups share one layout of consecutive numbers: a switch, the two seals passed to it, and
// a marker. Here these are 1115, 1116 with 1117, and 1118. A switch given the wrong numbers would
// act on another group's seals.
template <>
EventResult CTreeEvent<1115>::Run() {
    return SwitchScript(*this, 1116, 1117);
}
template <>
EventResult CTreeEvent<1119>::Run() {
    return SwitchScript(*this, 1120, 1121);
}
template <>
EventResult CTreeEvent<1123>::Run() {
    return SwitchScript(*this, 1124, 1125);
}

// The six seals run the same script with the same text, so a change to kSealText shows on all of
// them.
template <>
EventResult CTreeEvent<1116>::Run() {
    return BarrierScript(*this, kSealText);
}
template <>
EventResult CTreeEvent<1117>::Run() {
    return BarrierScript(*this, kSealText);
}
template <>
EventResult CTreeEvent<1120>::Run() {
    return BarrierScript(*this, kSealText);
}
template <>
EventResult CTreeEvent<1121>::Run() {
    return BarrierScript(*this, kSealText);
}
template <>
EventResult CTreeEvent<1124>::Run() {
    return BarrierScript(*this, kSealText);
}
template <>
EventResult CTreeEvent<1125>::Run() {
    return BarrierScript(*this, kSealText);
}

template <>
EventResult CTreeEvent<1118>::Run() {
    return MarkerScript(*this);
}
template <>
EventResult CTreeEvent<1122>::Run() {
    return MarkerScript(*this);
}
template <>
EventResult CTreeEvent<1126>::Run() {
    return MarkerScript(*this);
}

// Talk, battle, talk, announcement, close. Steps 60 and 100 return early because k1127 has no line
// for them; step 70 breaks instead, so that its line is played in the same call that returns from
// the battle.
template <>
EventResult CTreeEvent<1127>::Run() {
    Frame(*this, {kAlert}, {110});
    switch (step) {
        // The last argument, 70, is the step where the scene resumes, so it must match both the
        // case below and the first line after the battle in k1127.
        case 60: BossBattleStep(*this, 251, 9352, 70); return EventResult::EVENT_CONTINUE;
        case 70: ReturnFromBattle(*this, 0); break;
        case 100: HiddenBossAnnouncementStep(*this, 110); return EventResult::EVENT_CONTINUE;
        default: break;
    }
    const int closed = PlayScene(*this, k1127, 10, {110});
    if (closed != 0) FinishOwnFlag(*this);
    return DoneWhen(closed);
}

template <>
EventResult CTreeEvent<1130>::Run() {
    return OrbScript(*this, kOrbHere, std::size(kOrbHere), true, {{1130, 2}});
}
// Orbs come in pairs, the live one and its spent form: 1140 with 1141, 1142 with 1143, 1144 with
// 1145. Touching a live orb sets its own pair to 2 and 1 and the other two pairs to 1 and 0. Using
// one orb therefore makes the other two live again, and only the last one touched is spent.
template <>
EventResult CTreeEvent<1140>::Run() {
    return OrbScript(*this, kOrbBelow, std::size(kOrbBelow), true,
                     {{1140, 2}, {1141, 1}, {1142, 1}, {1143, 0}, {1144, 1}, {1145, 0}});
}
template <>
EventResult CTreeEvent<1142>::Run() {
    return OrbScript(*this, kOrbBelow, std::size(kOrbBelow), true,
                     {{1140, 1}, {1141, 0}, {1142, 2}, {1143, 1}, {1144, 1}, {1145, 0}});
}
template <>
EventResult CTreeEvent<1144>::Run() {
    return OrbScript(*this, kOrbBelow, std::size(kOrbBelow), true,
                     {{1140, 1}, {1141, 0}, {1142, 1}, {1143, 0}, {1144, 2}, {1145, 1}});
}
// A spent orb only speaks: no glow, and an empty flag list, so touching it leaves the state of the
// three pairs as it is.
template <>
EventResult CTreeEvent<1141>::Run() {
    return OrbScript(*this, kOrbSpent, std::size(kOrbSpent), false, {});
}
template <>
EventResult CTreeEvent<1143>::Run() {
    return OrbScript(*this, kOrbSpent, std::size(kOrbSpent), false, {});
}
template <>
EventResult CTreeEvent<1145>::Run() {
    return OrbScript(*this, kOrbSpent, std::size(kOrbSpent), false, {});
}

}  // namespace story10_19
