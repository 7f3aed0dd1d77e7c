// The great hole of floor 47: the turning-point scene with its two fights
// against the master of the hole (4720), the marker of the hole (4724) and
// the descent that opens the endless corridor (4725).
#include <iterator>

#include "app/system.h"
#include "battle/battle.h"
#include "dungeon/dungeon.h"
#include "events/event_list.h"
#include "events/dungeon_link.h"
#include "events/story30_50/basement.h"
#include "platform/platform.h"

namespace basement {
namespace floor47_hole {
namespace {

// The plate of the voice in the hole (speaker 108 from images[9]).
constexpr const char* kVoicePlate = "img1/Chara/Blade_S.png";

// The steps missing here are played by Run: 360 to 370 and 530 to 540 are the two fights, and 420,
// 460, 580, 620, 700, 730 and 810 are timed effects. Steps such as 71, 251 and 261 lie outside the
// tens, so the line before each must name it as its successor. Step 780 puts portrait 0 in slot 0,
// which removes the shield-bearer as he leaves.
const ScriptLine k4720[] = {
    At(10, 1, 10, 1, 61, "大きな穴……。@底が見えません。"),
    P(20, 2, 11, 2, "穴から、@何かが湧き出してるわ。"),
    L(30, -1, "穴の底から、@黒い霧のような精霊が次々と昇ってくる。"),
    P(40, 20, 9, 20, "獣の匂いじゃねえ。@もっと嫌な匂いだ。"),
    L(50, -1, "霧の精霊たちは、@敵意をむき出しにして辺りを漂っている。"),
    L(60, -1, "その霧の向こうに、@鉄の板を構えた人影が見えた。"),
    {70, 44, "時が……@穴に吸い込まれていく。", 11, 44, 71},
    To(71, 1, 80, "誰かが、@霧を食い止めています！"),
    L(80, 1, "行きましょう！"),
    P(90, 46, 9, 46, "あれは……@鉄板の盾兵か。"),
    P(100, 50, 11, 50, "アムセル！@一人で何をしてる！"),
    L(110, 0, "鈍い音とともに、@鉄の板が霧を押し返した。"),
    To(120, 46, 140, "……長くは@もたなそうだな。"),
    {140, 51, "来るな！@ここは俺が止める！", 0, 51, 0, 121, 128, 41},
    L(150, 51, "穴の底から、@とんでもない奴が上がってくる。"),
    L(160, 51, "精霊どもは、@そいつの先触れだ。"),
    L(170, 50, "なら、@なおさら一人にはできない。"),
    P(180, 45, 9, 45, "六華の舞で、@霧を散らします。"),
    P(190, 44, 10, 44, "時の流れは、@わたしが繋ぎ止める。"),
    P(200, 40, 11, 40, "守りなら、@わたしも加わります！"),
    L(210, 45, "頼もしいです。"),
    L(220, 40, "砦と鉄板、@二枚重ねです。"),
    P(230, 50, 10, 50, "アムセル、@一緒に止めるぞ。"),
    L(240, 51, "……勝手にしろ。"),
    {250, 50, "素直じゃないのは、@相変わらずだな。", -1, 0, 251},
    {251, 50, "……来るぞ！", -1, 0, 260},
    {260, 51, "あれが、@穴の主だ……！", -1, 0, 261},
    {261, 51, "ぐっ……@重い……！", -1, 0, 270},
    L(270, 50, "踏ん張れ、@アムセル！"),
    L(280, 51, "言われなくても……！"),
    L(290, 51, "穴の主は、@俺の鉄板じゃ抑えきれない。"),
    L(300, 51, "叩くなら、@今しかない！"),
    P(310, 2, 11, 2, "任せなさい。@まとめて吹き飛ばすわ。"),
    L(320, 51, "頼んだぞ……！"),
    P(330, 1, 9, 1, "みなさん、@行きます！"),
    L(340, 2, "ええ！"),
    L(350, 51, "来るぞ！"),
    P(380, 51, 0, 51, "……やったか？"),
    P(390, 1, 11, 1, "穴の主が、@沈んでいきます。"),
    L(400, 51, "いや……@まだだ。"),
    L(410, 51, "穴の底で、@何かが膨れ上がってる。"),
    L(430, -1, "穴から紫色の瘴気が@噴き上がり、辺りを覆っていく。"),
    P(440, 2, 10, 2, "この瘴気……@さっきより濃いわ！"),
    L(450, 1, "息が……@苦しい……。"),
    L(470, 51, "瘴気が引いた……@だが、来るぞ。"),
    L(480, 1, "穴の主が、@また上がってきます！"),
    L(490, 51, "さっきより@でかくなってやがる。"),
    L(500, 51, "今度こそ、@仕留めてくれ！"),
    L(510, 1, "はい！"),
    L(520, 2, "二度目は@容赦しないわよ！"),
    P(550, 2, 11, 2, "今度こそ、@やったわね。"),
    P(560, 1, 10, 1, "穴の主が、@崩れていきます。"),
    P(570, 51, 0, 51, "……待て。@穴の様子がおかしい。"),
    L(590, 51, "瘴気が、@穴に吸い込まれていく……。"),
    L(600, 0, "穴の底から、@地鳴りのような声が響いてきた。"),
    L(610, 108, "……忘れたか。@我は、いずれまた、と言ったはずだ。"),
    L(630, 51, "今の声は……！"),
    L(640, 1, "あの声……@大樹の頂で聞いた……。"),
    L(650, 2, "砕けた剣の@声よ。間違いないわ。"),
    P(660, 50, 9, 50, "剣が、@穴の底にいるのか。"),
    L(670, 51, "穴の主は、@剣の力で湧いていたのか。"),
    L(680, 108, "砕けた欠片は、@深き底へと沈んだ。"),
    L(690, 108, "底なき回廊の果てで、@我は再び形を成す……。"),
    L(710, 2, "光が……！@穴から溢れてくる！"),
    L(720, 1, "みなさん、@伏せてください！"),
    At(740, 1, 10, 1, 100, "……みなさん、@無事ですか？"),
    P(750, 20, 11, 20, "なんとか@生きてるぜ。"),
    P(760, 50, 9, 50, "穴は……@静かになったな。"),
    At(770, 51, 0, 51, 91, "礼を言う。@お前たちのおかげだ。"),
    {780, 50, "……霧の中へ戻っていったか。@あいつらしいな。", 0, 0, 0, 101, 108, 40},
    P(790, 49, 9, 49, "……派手にやったね。"),
    L(800, 1, "イェッサさん！"),
    L(820, -1, "一行は穴のほとりで、@しばし体を休めた。"),
    P(830, 1, 11, 1, "剣は、@まだ生きていたのですね。"),
    P(840, 2, 10, 2, "欠片だけ、@ってところでしょうけど。"),
    L(850, 1, "また、@大樹を脅かすのでしょうか。"),
    P(860, 42, 9, 42, "鐘が、@遠くで鳴り続けているわ。"),
    P(870, 50, 8, 50, "この穴は、@どこまで続いているんだ。"),
    P(880, 44, 11, 44, "時の流れが、@穴の奥でねじれている。"),
    P(890, 1, 7, 1, "終わりのない@回廊のようです。"),
    L(900, 108, "……来るがよい。@果てまで辿り着けるならばな。"),
    L(910, 2, "言ってくれるわね。"),
    L(920, 1, "声が、@遠ざかっていきます。"),
    L(930, 50, "挑発だな。"),
    L(940, -1, "穴の底から吹き上げる風は、@どこか冷たい。"),
    L(950, 2, "今すぐ飛び込むのは@無謀ね。"),
    L(960, 1, "一度、@町に戻りましょう。"),
    L(970, -1, "その時、@遥か上の方から大樹の軋む音が響いた。"),
    L(980, -1, "大樹のどこかで、@何かが変わったようだ。"),
    P(990, 45, 9, 45, "上の階から、@妙な気配がします。"),
    L(1000, 2, "２１Ｆの方角ね。"),
    L(1010, 44, "剣の欠片が沈んだ時、@上の時も揺らいだのよ。"),
    L(1020, 2, "何が起きたのか、@確かめないとね。"),
    L(1030, 44, "ええ。@町の皆にも伝えて。"),
    L(1040, 2, "忙しくなるわね。"),
    L(1050, 44, "時は待ってくれないわ。"),
    L(1060, 2, "知ってるわよ。"),
    L(1070, 44, "ふふ。"),
    L(1080, 45, "わたしも@お供します。"),
    L(1090, 50, "俺もだ。@アムセルの分まで戦う。"),
    L(1100, 44, "頼もしいわね。"),
    L(1110, 44, "行きましょう。"),
    L(1120, 50, "ああ。"),
    L(1130, 44, "穴の底は、@きっと逃げないわ。"),
    L(1140, 2, "逃げられても困るわ。"),
    L(1150, 1, "町に戻りましょう。@みんなが待っています。"),
    L(1160, 2, "ええ。"),
};
// The great hole without the members who may not have joined: Corin comes
// in the elementalist's place, Dalia in the twin blades' and the dancer's,
// and Aria and Bren say the others' lines.
const ScriptLine k4720BeforeZorn[] = {
    P(100, 3, 11, 3, "おい！@一人で何をしてやがる！"),
    L(170, 3, "なら、@なおさら一人にはできねえ。"),
    P(230, 3, 10, 3, "おい、@一緒に止めるぞ。"),
    {250, 3, "素直じゃねえな。", -1, 0, 251},
    {251, 3, "……来るぞ！", -1, 0, 260},
    L(270, 3, "踏ん張れ！"),
    P(660, 3, 9, 3, "剣が、@穴の底にいるってのか。"),
    P(760, 3, 9, 3, "穴は……@静かになったな。"),
    {780, 3, "……霧の中へ戻っていったか。", 0, 0, 0, 101, 108, 40},
    P(870, 3, 8, 3, "この穴は、@どこまで続いてやがるんだ。"),
    L(930, 3, "挑発だな。"),
    L(1090, 3, "俺もだ。@あいつの分まで戦うぜ。"),
    L(1120, 3, "おう。"),
};
// Step 120 keeps its jump to 140, since the scene has no step 130.
const ScriptLine k4720BeforeUbel[] = {
    P(90, 4, 9, 4, "あれは……@鉄の板を構えた方です。"),
    To(120, 4, 140, "……長くは@もちそうにありません。"),
};
// These four steps are the dancer's own lines. They do not overlap with the other tables, so this
// one can apply together with any of them.
const ScriptLine k4720BeforeTiel[] = {
    P(180, 4, 9, 4, "祈りで、@霧を払います。"),
    L(210, 4, "頼もしいです。"),
    P(990, 4, 9, 4, "上の階から、@妙な気配がします。"),
    L(1080, 4, "わたしも@お供します。"),
};
// Step 70 must still lead to 71. As an ordinary line it would go on to 80 and skip the cry that
// someone is holding back the mist.
const ScriptLine k4720BeforeSanna[] = {
    {70, 2, "嫌な気配……。@穴の底が騒いでる。", -1, 0, 71},
    L(190, 1, "わたしも、@力を合わせます！"),
    L(880, 2, "穴の奥で、@何かがねじれてる。"),
    L(1010, 1, "剣の欠片が沈んだ時、@上の階も揺らいだのかも。"),
    L(1030, 1, "はい。@町のみんなにも伝えましょう。"),
    L(1050, 1, "急ぎましょう。"),
    L(1070, 1, "ふふ。"),
    L(1100, 1, "頼もしいです。"),
    L(1110, 1, "行きましょう。"),
    L(1130, 1, "穴の底は、@きっと逃げません。"),
};
// The replies stay in pairs: 200 offers to help with the defence, and 220 answers the dancer's
// line at 210, or Dalia's if the dancer is away too.
const ScriptLine k4720BeforeNira[] = {
    L(200, 2, "守りなら、@わたしも加わるわ！"),
    L(220, 2, "盾は多いほうが@いいものね。"),
};
// Written without a slot, so the portraits on screen stay as they are where the usual lines bring
// in a new one.
const ScriptLine k4720BeforeTovin[] = {
    L(40, 1, "霧の奥に、@何かがいます……。"),
    L(750, 2, "なんとか@生きてるわ。"),
};
const ScriptLine k4720BeforePirra[] = {
    L(860, 2, "遠くで、@何かが鳴っているわ。"),
};
// The berserker met here first: a stranger still.
const ScriptLine k4720BeforeYessa[] = {
    L(800, 1, "あなたは……？"),
};

// Steps 160, 330, 360 and 370 have no line and are timed by Run. The last line jumps from 550 to
// 590, where the two notice panels take over, and the scene ends at 610. Slot -1 at 180 and 380
// starts a new passage without naming a portrait slot.
const ScriptLine k4725[] = {
    At(10, 1, 9, 1, 61, "ここが、@あの大穴ですね。"),
    P(20, 2, 8, 2, "準備はいい？@もう後戻りはできないわよ。"),
    L(30, 2, "この下は、@大樹とは別の場所らしいわ。"),
    L(40, -1, "穴の底から、@冷たい風が吹き上げてくる。"),
    P(50, 40, 11, 40, "下りる道は、@わたしが確かめました。"),
    L(60, 2, "さすがね、ニラ。"),
    L(70, 2, "じゃあ、@下りましょうか。"),
    L(80, 40, "足元に@気をつけてください。"),
    L(90, 1, "はい。"),
    L(100, 2, "アリア、@顔が強張ってるわよ。"),
    L(110, 40, "無理もありません。"),
    P(120, 4, 10, 4, "祈りを捧げておきます。@皆さんに加護を。"),
    L(130, 4, "戻る時まで、@どうかご無事で。"),
    L(140, 1, "ありがとうございます、@ダリアさん。"),
    L(150, 2, "行くわよ。"),
    L(170, -1, "一行は、@穴の縁から闇の中へと下りていった。"),
    At(180, 1, -1, 0, 61, "……ここは？"),
    L(190, 40, "不思議な所です。@壁が動いています。"),
    L(200, 4, "道が、@次々と形を変えていきます。"),
    L(210, 2, "迷宮そのものが@生きてるみたいね。"),
    L(220, 2, "同じ道は、@二度と通れそうにないわ。"),
    To(230, -1, 231, "足元の石畳が、@かすかに光を帯びている。"),
    To(231, -1, 240, "光は、@果てしなく奥へと続いていた。"),
    L(240, 1, "どこまで@続いているのでしょう。"),
    L(250, 40, "果てが@あるのかどうか。"),
    L(260, 2, "無限の回廊、@ってところね。"),
    L(270, 4, "奥から、@あの声の気配がします。"),
    L(280, 40, "剣の欠片が、@この奥に。"),
    L(290, 2, "上等じゃない。"),
    L(300, 0, "回廊の奥から、@低い声が響いてきた。"),
    L(310, 108, "……来たか。@無限の回廊へようこそ。"),
    L(320, 108, "果てに辿り着いた時、@我は汝らを迎えよう。"),
    L(340, 1, "光が……！"),
    L(350, 2, "押し戻される……！"),
    At(380, 2, -1, 0, 121, "……気がついたら、@穴の縁に戻されていたわね。"),
    L(390, 2, "今日は、@ここまでってことかしら。"),
    L(400, 40, "回廊への道は、@もう開いています。"),
    L(410, -1, "穴の底には、@回廊への入口が口を開けている。"),
    L(420, 2, "いつでも@挑めるってわけね。"),
    L(430, 4, "町からも、@この穴へ直接来られそうです。"),
    L(440, 40, "準備を整えてから、@また来ましょう。"),
    L(450, 2, "そうね。"),
    L(460, 2, "回廊の奥には、@宝も眠っていそうだし。"),
    L(470, 4, "ブレンナさん、@目が輝いていますよ。"),
    L(480, 2, "気のせいよ。"),
    L(490, 40, "ふふ。"),
    L(500, 4, "では、@町へ戻りましょう。"),
    L(510, 2, "ええ。"),
    L(520, 1, "次は、@果てまで行きます。"),
    L(530, 1, "必ず。"),
    L(540, 2, "その意気よ。"),
    To(550, 4, 590, "皆さん、@帰りましょう。"),
};
// The descent before the fortress maiden has joined: Corin scouts the way.
const ScriptLine k4725BeforeNira[] = {
    P(50, 3, 11, 3, "下りる道は、@俺が確かめといたぜ。"),
    L(60, 2, "さすがね、コリン。"),
    L(80, 3, "足元に@気をつけろよ。"),
    L(110, 3, "無理もねえさ。"),
    L(190, 3, "妙な所だな。@壁が動いてやがる。"),
    L(250, 3, "果てが@あるのかどうか。"),
    L(280, 3, "剣の欠片が、@この奥にあるってわけか。"),
    L(400, 3, "回廊への道は、@もう開いてるぜ。"),
    L(440, 3, "準備を整えてから、@また来ようぜ。"),
    L(490, 3, "ははっ。"),
};

// Four entries are required, because the drawing function takes an array of exactly four; another
// count would not compile. Blank entries serve as spacing.
const char* const kPanel1[] = {"特殊ダンジョン「無限の回廊」が解放されました！", "",
                               "無限の回廊は大樹とは別の、自動生成されるダンジョンです。",
                               "これからはエルシアの町から直接向かう事が出来ます。"};
const char* const kPanel2[] = {"無限の回廊からはいつでも脱出する事が出来ます。",
                               "脱出した後に再び訪れると、同じ深さから再開されます。",
                               "回廊の奥深くを目指し、眠る財宝を探しましょう！", " "};

// The purple haze of the hole and the white of its light, under the portraits.
void Draw4720Veils(CEvent& e) {
    // Step and frame are read before Run's switch can move the scene on, so a veil still belongs
    // to the old step on the frame where the step changes.
    const int s = e.step;
    const int f = e.stepFrame;
    // A negative value means no haze at all, which is why the drawing below is guarded by a
    // comparison with zero.
    int purple = -1;
    // The haze thickens by 3 a frame: 90 at frame 30, 180 at frame 60. It then holds until the
    // step ends, so the constant 180 of the following lines joins without a jump.
    if (s == 420 || s == 580) purple = f < 60 ? 3 * f : 180;
    if ((s >= 430 && s <= 450) || (s >= 590 && s <= 610)) purple = 180;
    // Fades to 0 at frame 60. From frame 61 the value is negative and the box is skipped, although
    // the step runs on to frame 90.
    if (s == 460) purple = 180 - 3 * f;
    // The haze is dropped at frame 20, when Run's white flash has already passed 255 (15 * 17), so
    // its sudden end is not seen.
    if (s == 620) purple = f < 20 ? 180 : 0;
    if (purple >= 0) {
        SetBlendMode(BLEND_ALPHA, purple);
        DrawBox(0, 0, 800, 600, MakeColour(192, 0, 255), 1);
        // The blend mode is global drawing state. Without this reset the portraits and text drawn
        // next would be blended too.
        SetBlendMode(BLEND_NONE, 0);
    }
    int white = -1;
    if (s == 700) white = f < 60 ? 3 * f : 180;
    if (s == 710 || s == 720) white = 180;
    // This layer lies under the portraits and goes after frame 180, while the stronger flash drawn
    // by Run still covers the screen.
    if (s == 730) white = f <= 180 ? 180 : 0;
    if (white >= 0) DrawWhiteFlashBox(white);
}

// The notice panel of the corridor: the banner opening vertically, the four lines fading in.
void DrawCorridorPanel(CEvent& e, const char* const (&lines)[4]) {
    // The frame count restarts with each step, so the second panel opens and fades in again just
    // like the first.
    const int f = e.stepFrame;
    DrawBlackBox(180);
    // The height grows by a fifth a frame: 0.2 at frame 1, 0.8 at frame 4, full from frame 5.
    const double scaleY = f < 5 ? 0.2 * f : 1.0;
    if (e.system != nullptr && e.dungeon != nullptr) {
        // The banner takes on the colour of the dungeon. The brightness is set back to 255
        // afterwards, so that the text below keeps its plain white.
        SetDrawBrightness(e.dungeon->tint[0], e.dungeon->tint[1], e.dungeon->tint[2]);
        e.system->DrawImageTurned(400, 280, 1.0, scaleY, 0.0, e.imageHandles[0], 0);
        SetBlendMode(BLEND_ADD, 255);
        // The same picture is added on top of itself, which makes the banner brighter than a
        // single drawing would.
        e.system->DrawImageTurned(400, 280, 1.0, scaleY, 0.0, e.imageHandles[0], 0);
        SetDrawBrightness(255, 255, 255);
    }
    // The text reaches 250 at frame 5, as the banner becomes fully open, and passes 255 on the
    // next frame.
    SetBlendMode(BLEND_ALPHA, 50 * f);
    // Without a system object the text is still drawn, with -1 in place of a font handle; only the
    // banner is left out.
    const int font = e.system != nullptr ? e.system->font16 : -1;
    for (int i = 0; i < 4; ++i) DrawFormattedText(128, 244 + 18 * i, MakeColour(255, 255, 255), font, "%s", lines[i]);
    SetBlendMode(BLEND_NONE, 0);
}

// Empties the twelve portrait slots and hides the message. Callers do this while the screen is
// fully covered, so that nothing is seen to vanish.
void ClearAll(CEvent& e) {
    e.SetPortraits(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    e.messageShown = 0;
}

}  // namespace
}  // namespace floor47_hole

using namespace floor47_hole;

template <>
EventResult CBasementEvent<4720>::Run() {
    // The alert sound and the plate of the voice are loaded once, on the first frame. Picture 9
    // has to be there before speaker 108 has its first line at 610.
    if (IsFirstFrame(*this)) {
        LoadDungeonScript(*this, {kAlert});
        LoadScriptPicture(*this, 9, kVoicePlate);
    }
    // The frame is assembled by hand here, since the veils must come after the darkened backdrop
    // but before the portraits and the message. The counter goes up first, so the first frame of a
    // step is 1.
    ++stepFrame;
    DrawDungeonBackdrop(dungeon);
    DrawBlackBox(DarkeningAlpha(*this, 1170));
    Draw4720Veils(*this);
    DrawPortraits();
    if (messageShown == 1 && dungeon != nullptr) DrawMessage(dungeon->tint[0], dungeon->tint[1], dungeon->tint[2]);
    const int f = stepFrame;
    switch (step) {
        case 360:
        case 530: {
            // Both fights use enemy 9411; only the last value differs, 1 at step 360 and 2 at step
            // 530.
            const ScriptedEnemy master{13, 9411, step == 360 ? 1 : 2};
            // The next step is given relative to the current one, so one case serves both fights:
            // 360 leads to 370 and 530 to 540.
            BattleStep(*this, 221, &master, 1, BATTLE_KIND_BOSS, step + 10);
            break;
        }
        case 370:
        case 540:
            // Has to name the same enemy number as the fight above. The step lasts until frame 128
            // and then leads to the talk at 380 or 550.
            BeatenAfterBattleStep(*this, {9411});
            if (f > 127) GoToStep(*this, step + 10);
            break;
        case 420:
        case 460:
        case 580:
        case 700:
            // These waits have the same length, 90 frames. Their visible effect comes from
            // Draw4720Veils, whose ramps of 60 frames fit inside.
            if (f > 89) GoToStep(*this, step + 10);
            break;
        case 620:
            // A short flash over everything, portraits included: 15 at frame 1, 255 at frame 17,
            // 300 at frame 20, then gone. The rest of the step is a pause before the voice is
            // discussed.
            if (f <= 20) DrawWhiteFlashBox(15 * f);
            if (f > 79) GoToStep(*this, 630);
            break;
        case 730:
            // By frame 180 the flash value is 1080, far beyond full white, so the cast can be
            // cleared unseen before step 740 sets it up anew.
            if (f == 180) ClearAll(*this);
            // White passes 255 at frame 43. After frame 180 the second formula starts at 537,
            // still above full, drops below 255 at frame 276 and reaches 0 at frame 360. The quiet
            // remainder lasts until frame 500.
            DrawWhiteFlashBox(f <= 180 ? 6 * f : 1080 - 3 * f);
            if (f > 499) GoToStep(*this, 740);
            break;
        case 810:
            // Black is at 360 here, above full, so the portraits disappear behind it.
            if (f == 120) ClearAll(*this);
            // Both halves meet at 360 on frame 120. The picture is clear again at frame 240, and
            // the step waits 40 frames more.
            DrawBlackBox(f <= 120 ? 3 * f : 720 - 3 * f);
            if (f > 279) GoToStep(*this, 820);
            break;
        default:
        {
            ScriptLine lines[std::size(k4720)];
            // The tables share no step, so their order is free. The last one needs both
            // conditions: if battle 4719 has been played, 49 has already introduced herself there,
            // and the usual line with her name stays even though she has not joined.
            LinesOfThoseThere(*this, k4720,
                              {WhileAway({50}, k4720BeforeZorn), WhileAway({46}, k4720BeforeUbel),
                               WhileAway({45}, k4720BeforeTiel), WhileAway({44}, k4720BeforeSanna),
                               WhileAway({40}, k4720BeforeNira), WhileAway({20}, k4720BeforeTovin),
                               WhileAway({42}, k4720BeforePirra), WhenAll({Away(49), Unplayed(4719)}, k4720BeforeYessa)},
                              lines);
            // End step 1170 must be the same number as in the darkening call above and lie just
            // past the last line, 1160.
            if (!PlaySceneSteps(*this, lines, std::size(lines), 1170)) break;
            // The event list may be absent; the flags that follow are set regardless.
            if (eventList != nullptr) eventList->EnableEvent4617();
            FinishOwnFlag(*this);
            SetEventFlag(*this, 2213, 1);
            SetEventFlag(*this, 61, 1);
            return EventResult::EVENT_DONE;
        }
    }
    return EventResult::EVENT_CONTINUE;
}

template <>
EventResult CBasementEvent<4724>::Run() {
    return MarkerScript(*this);
}

template <>
EventResult CBasementEvent<4725>::Run() {
    if (IsFirstFrame(*this)) {
        LoadDungeonScript(*this, {kAlert});
        LoadScriptPicture(*this, 9, kVoicePlate);
    }
    // Draws the usual frame and moves the frame counter on, which nothing else in the timed steps
    // does, so f must be read after it. Its end step 610 has to match the one given to
    // PlaySceneSteps.
    DrawDungeonFrame(*this, 610);
    const int f = stepFrame;
    EventResult result = EventResult::EVENT_CONTINUE;
    switch (step) {
        case 160:
            // Bren crosses over: portrait 2 leaves slot 8, where step 20 put it, and appears in
            // slot 0 sixty frames later.
            if (f == 1) SetPortrait(8, 0);
            if (f == 61) SetPortrait(0, 2);
            if (f > 120) GoToStep(*this, 170);
            break;
        case 330:
            if (f > 99) GoToStep(*this, 340);
            break;
        case 360:
            if (f > 119) GoToStep(*this, 370);
            break;
        case 370:
            // The message is hidden on the first frame, while the white value is still 476 and
            // covers it.
            if (f == 1) messageShown = 0;
            if (f > 119) GoToStep(*this, 380);
            break;
        case 590:
            DrawCorridorPanel(*this, kPanel1);
            // The panel waits for the player. The second one leads to 610, for which there is no
            // case, so the default branch finds the scene finished.
            AdvanceOnDecide(*this, 7, 600);
            break;
        case 600:
            DrawCorridorPanel(*this, kPanel2);
            AdvanceOnDecide(*this, 7, 610);
            break;
        default: {
            ScriptLine lines[std::size(k4725)];
            LinesOfThoseThere(*this, k4725, {WhileAway({40}, k4725BeforeNira)}, lines);
            // Leaves only the switch, not the function, so that the white below is still drawn on
            // frames of ordinary talk.
            if (!PlaySceneSteps(*this, lines, std::size(lines), 610)) break;
            FinishOwnFlag(*this);
            SetEventFlag(*this, 65, 1);
            SetEventFlag(*this, 66, 1);
            // Sets eight consecutive flags, 92 to 99 inclusive, together with the two above, in
            // the one call that ends the scene.
            for (int n = 92; n <= 99; ++n) SetEventFlag(*this, n, 1);
            result = EventResult::EVENT_DONE;
            break;
        }
    }
    // The white of the descent, over everything.
    const int g = stepFrame;
    // Step and frame are read again after the switch because it may just have moved on. On frame
    // 100 of step 330 the scene is already at 340, and the constant 100 there continues the ramp.
    if (step == 330) DrawWhiteFlashBox(g);
    if (step == 340 || step == 350) DrawWhiteFlashBox(100);
    // Goes on from 100 and passes 255 at frame 39. When step 370 takes over, it starts from 480,
    // which is still above full, and drops below 255 at frame 57, so the change of step cannot be
    // seen.
    if (step == 360) DrawWhiteFlashBox(100 + 4 * g);
    if (step == 370) DrawWhiteFlashBox(480 - 4 * g);
    return result;
}

}  // namespace basement
