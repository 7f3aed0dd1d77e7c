// Floor 26's story scene (2610): the dragon shows itself as an apparition,
// argues with the sword and withdraws to wait for the party.
#include <iterator>

#include "events/story20_29/late_scene.h"
#include "events/story20_29/story20_29.h"
#include "platform/platform.h"

namespace story20_29 {
namespace floor26_scene {
namespace {

using late_scene::L;
using late_scene::P;
using late_scene::T;

// The script's lines in ascending step order. Steps 60 and 760 have no entry because Run plays
// them itself, so the line at 50 leads into the reveal and the line at 750 into the fade. A new
// line needs a step number that avoids those two and stays below the closing step 840.
constexpr ScriptLine k2610[] = {
    T(10, 1, 41, "この階層……@空がとても近く感じます。", 10, 1),
    P(20, 2, 11, 2, "頂はもうすぐね。@でも、何か嫌な予感がするわ。"),
    L(30, 1, "首たちが繋がっていた竜が@この先にいるのでしょうか。"),
    L(40, 2, "いるでしょうね。@空気がびりびりしてる。"),
    L(50, 1, "……あっ、@空が光って……！"),
    L(70, 2, "何よ、これ……！"),
    L(80, 1, "大きな……竜……。"),
    P(90, 51, 0, 51, "盾が震えてる……。@いや、震えてるのは俺か。"),
    P(100, 29, 1, 29, "待て。@あれは実体ではない、幻影だ。"),
    L(110, 29, "秘術で映した姿だろう。@本体は別の場所にいる。"),
    L(120, 120, "……よくぞ来た、@小さき者たちよ。"),
    L(130, 2, "喋った……！"),
    L(140, 29, "幻影に声を乗せるとは。@相当な術者だな。"),
    L(150, 120, "我はこの大樹の頂を@遥か昔より守ってきた者。"),
    L(160, 120, "五つの霊は@我が魂の欠片。"),
    L(170, 120, "その欠片を退けし者に@会うのは久しいことだ。"),
    P(180, 52, 1, 52, "天秤が大きく傾いた。@善にも悪にも寄らない力ね。"),
    L(190, 2, "分かりやすく@言ってちょうだい。"),
    L(200, 1, "あなたは@わたしたちの敵なのですか？"),
    P(210, 44, 0, 44, "この竜の周りだけ、@時が止まっている……。"),
    L(220, 44, "何百年も前から@ずっと待ち続けているのね。"),
    L(230, 52, "待っているのは@わたしたちではないわ。"),
    L(240, 120, "我が待つのは@汝らの腰にある剣よ。"),
    L(250, 108, "……久しいな、@竜よ。"),
    L(260, 108, "まだ我を@覚えていたか。"),
    L(270, 120, "忘れるものか。@汝は我が牙より鍛えられし剣。"),
    L(280, 108, "そうだ。@かつて我は汝の一部だった。"),
    L(290, 120, "返してもらうぞ。@その力、元あるべき場所へ。"),
    L(300, 120, "汝が人に振るわれ、@大樹を乱したことも知っている。"),
    L(310, 108, "……それは@我の罪だ。否定はせぬ。"),
    L(320, 108, "だが今の我は@この者たちと共にある。"),
    L(330, 120, "人と共に？@笑わせる。"),
    L(340, 108, "笑うがよい。@それでも我は変わらぬ。"),
    L(350, 108, "この者たちは@砕けた我を拾い上げたのだ。"),
    L(360, 1, "剣さんは@もう誰も傷つけません！"),
    P(370, 45, 1, 45, "六つの花に誓って、@剣を渡すつもりはないわ。"),
    L(380, 2, "そうよ。@勝手に決めないで。"),
    P(390, 32, 0, 32, "妖の気配とは違う。@けど、風がひどく荒れてる。"),
    L(400, 1, "フィルンさん……。"),
    L(410, 32, "竜の息ひとつで@この階層が吹き飛びそうだ。"),
    L(420, 108, "竜よ。@汝の怒りはもっともだ。"),
    L(430, 108, "我が牙であった頃を@思えば、なおさらな。"),
    L(440, 108, "だが、@我を取り戻して何とする。"),
    L(450, 120, "再び一つとなり、@大樹の頂を守り続ける。"),
    L(460, 108, "永遠に@独りでか。"),
    L(470, 120, "それが@我が務め。"),
    L(480, 120, "人は移ろい、@裏切る。"),
    L(490, 120, "我はそれを@幾度も見てきた。"),
    L(500, 120, "汝を振るった者も@そうであったろう。"),
    L(510, 108, "……否定はせぬ。"),
    L(520, 108, "あの者は@我の力に溺れた。"),
    L(530, 108, "だが、@この者たちは違う。"),
    L(540, 108, "我を道具ではなく、@仲間と呼ぶ。"),
    L(550, 108, "それが@どれほど奇妙なことか。"),
    L(560, 108, "竜よ、@汝にも分かるはずだ。"),
    L(570, 120, "……分からぬ。"),
    L(580, 120, "分からぬゆえ、@確かめねばならぬ。"),
    L(590, 120, "剣を携えし者たちよ。@我のもとへ来るがよい。"),
    L(600, 108, "試すというのか。"),
    L(610, 108, "よかろう。@この者たちは逃げはせぬ。"),
    L(620, 120, "この階層の中心にて@我は待つ。"),
    L(630, 108, "待っていろ。@必ず辿り着く。"),
    L(640, 108, "……アリア。@汝らには迷惑をかける。"),
    L(650, 1, "迷惑なんかじゃ@ありません。"),
    L(660, 2, "そうね。@乗りかかった船よ。"),
    L(670, 108, "……すまぬ。"),
    L(680, 2, "謝らないで。@調子が狂うわ。"),
    L(690, 45, "花は散っても@また咲くものよ。"),
    P(700, 46, 0, 46, "反転の刃に賭けて、@竜の試しでも受けて立つ。"),
    P(710, 42, 11, 42, "鐘が鳴ったわ。@でも死の音じゃない。"),
    P(720, 44, 10, 44, "時が@動き出したのね。"),
    L(730, 120, "……来るがよい。"),
    L(740, 120, "汝らの心、@確かめさせてもらう。"),
    L(750, 120, "我は@待っているぞ……。"),
    P(770, 2, 0, 2, "……消えたわね。"),
    L(780, 2, "まったく、@心臓に悪いわ。"),
    P(790, 1, 1, 1, "あの竜……@とても寂しそうでした。"),
    L(800, 2, "あなたって@本当にお人好しね。"),
    L(810, 1, "でも、@そう見えたんです。"),
    L(820, 1, "この階層の中心へ@行きましょう。"),
    L(830, 2, "ええ。@準備はしっかりね。"),
};

// The shield-bearer (roster 51) joins in the town after the basement's
// gate, which this floor need not wait for: until he has, the priestess
// trembles in his place (the tavern leader's wider figure would stand over
// the dragon's face).
constexpr ScriptLine k2610InAmselsPlace[] = {
    P(90, 4, 0, 4, "体が震えます……。@あれが、この階層の竜……。"),
};
// The arcanist (29), the balance-keeper (52), the time-turner (44), the
// flower-reader (45), the wind-hunter (32), the inverter (46) and the
// bell-ringer (42) join in scenes the way up need not wait for: until they
// have, the members who are there say what the apparition makes them feel.
constexpr ScriptLine k2610InCadosPlace[] = {
    L(100, 2, "待って。@あれは実体じゃない、幻影よ。"),
    L(110, 2, "魔導で映した姿ね。@本体は別の場所にいるわ。"),
    L(140, 2, "幻影に声を乗せるなんて。@相当な術者ね。"),
};
// The priestess (4) takes over both lines of roster 52, steps 180 and 230. Each entry reuses the
// step number of the line it replaces, which is how the two are matched.
constexpr ScriptLine k2610InBrisasPlace[] = {
    L(180, 4, "祈りが押し返されます。@とても大きな力です。"),
    L(230, 4, "待っているのは@わたしたちではありません。"),
};
// Steps 210, 220 and 720 are all of roster 44's lines. The last goes to the mage (2), who answers
// the challenge instead of speaking of time.
constexpr ScriptLine k2610InSannasPlace[] = {
    L(210, 1, "この竜……@とても長い間、ここに……。"),
    L(220, 1, "ずっと@何かを待ち続けているのですね。"),
    L(720, 2, "……受けて立つしかないわね。"),
};
constexpr ScriptLine k2610InTielsPlace[] = {
    L(370, 3, "剣を渡すつもりはないぜ。@俺たちの仲間だからな。"),
    L(690, 3, "気にするな、剣。@俺たちは好きで来てるんだぜ。"),
};
// Step 400 is spoken by the heroine (1) in both versions, but it calls the previous speaker by
// name. It has to change together with 390, or she would address someone who isn't there.
constexpr ScriptLine k2610InFirnsPlace[] = {
    L(390, 2, "魔物の気配とは違う。@でも、風がひどく荒れてるわ。"),
    L(400, 1, "ブレンナさん……。"),
    L(410, 2, "竜の息ひとつで@この階層が吹き飛びそうよ。"),
};
constexpr ScriptLine k2610InUbelsPlace[] = {
    L(700, 3, "竜の試しだろうと@受けて立つぜ。"),
};
constexpr ScriptLine k2610InPirrasPlace[] = {
    L(710, 2, "あの声、@怒っているだけじゃないわ。"),
};
// The eight sets share no step number: for example 51 replaces only 90, and 29 replaces 100, 110
// and 140. Any mix of absent members therefore works without two sets competing for one line. Keep
// it so when adding a set.
const StandInLines k2610Lines(k2610, {StandInFor(51, k2610InAmselsPlace), StandInFor(29, k2610InCadosPlace),
                                      StandInFor(52, k2610InBrisasPlace), StandInFor(44, k2610InSannasPlace),
                                      StandInFor(45, k2610InTielsPlace), StandInFor(32, k2610InFirnsPlace),
                                      StandInFor(46, k2610InUbelsPlace), StandInFor(42, k2610InPirrasPlace)});

// Under the portraits: the apparition, revealed in step 60, standing
// through step 750 and fading in step 760.
void Under2610(CEvent& e) {
    const int s = e.step, f = e.stepFrame;
    if (s == 60) {
        // The picture has no ramp here: it is invisible through frame 209 and fully opaque from
        // 210. It is thus already solid when step 70 takes over with a plain draw.
        SetBlendMode(BLEND_ALPHA, f < 210 ? 0 : 255);
        DrawImage(0, 0, e.imageHandles[3], 1);
        // The blend mode stays in force until changed, so it is reset here to keep later draws
        // from inheriting this alpha.
        SetBlendMode(BLEND_NONE, 0);
    } else if (s >= 70 && s <= 750) {
        DrawImage(0, 0, e.imageHandles[3], 1);
    } else if (s == 760) {
        // Integer arithmetic that loses about 2.5 per frame: frame 0 gives 270, frame 6 gives 270
        // - 12 - 3 = 255, and frame 108 gives 270 - 216 - 54 = 0. The picture therefore holds full
        // strength for a moment before it starts to fade.
        SetBlendMode(BLEND_ALPHA, 270 - 2 * f - f / 2);
        DrawImage(0, 0, e.imageHandles[3], 1);
        SetBlendMode(BLEND_NONE, 0);
    }
}

// Adds to the reveal only. In every other step this draws nothing, and the apparition stays behind
// the portraits.
void Over2610(CEvent& e) {
    if (e.step == 60) late_scene::RevealPictureOverPortraits(e, 3, 0, 0);
}

}  // namespace
}  // namespace floor26_scene

using namespace floor26_scene;

// Runs once per frame: it draws the scene for the current step, then lets that step advance, and
// keeps returning EVENT_CONTINUE until the closing step is through.
template <>
EventResult CSummitEvent<2610>::Run() {
    // Slot 3 holds the apparition that Under2610 and Over2610 draw by that index, so its number
    // must change in all three places together.
    late_scene::LoadPictures(*this, {{0, late_scene::kAlert},
                                     {1, late_scene::kJoin1},
                                     {2, late_scene::kJoin2},
                                     {3, "img3/Event/EventGraph29.png"},
                                     {9, late_scene::kSwordPlate},
                                     {21, late_scene::kDragonPlate}});
    // The 840 here and in the SceneSteps call below is the same closing step; change both
    // together.
    late_scene::SceneFrame(*this, 840, Under2610, Over2610);
    // Comes after SceneFrame so that the flashes land on top of the finished picture, portraits
    // included.
    if (step == 60) late_scene::RevealFlashes(stepFrame);
    switch (step) {
        // The wait of 450 runs well past frame 210, where the apparition appears, leaving time to
        // see it before the dialogue resumes at 70.
        case 60: WaitStep(*this, 450, 70); break;
        case 760: AdvanceOnDecide(*this, 239, 770); break;
        default:
            if (late_scene::SceneSteps(*this, k2610Lines.For(*this), std::size(k2610), 840)) {
                // The flag is finished only on the call that ends the scene, just before
                // EVENT_DONE.
                FinishOwnFlag(*this);
                return EventResult::EVENT_DONE;
            }
            break;
    }
    return EventResult::EVENT_CONTINUE;
}

}  // namespace story20_29
