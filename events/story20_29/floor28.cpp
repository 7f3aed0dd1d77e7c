// Floor 28: the arrival talk (2830), the orb that opens the floor's two
// boulders (2820), the guardian's trial near the stairs up (2821) and the
// recurring opponent who grows stronger with every defeat (2822-2824).
#include <iterator>

#include "events/event_list.h"
#include "events/story20_29/late_scene.h"
#include "events/story20_29/story20_29.h"
#include "platform/platform.h"

namespace story20_29 {
namespace floor28 {
namespace {

using late_scene::B;
using late_scene::J;
using late_scene::L;
using late_scene::P;
using late_scene::T;

constexpr char kOrbNotice[] =
    "魔法球に触った瞬間、魔法球がはじけて消滅し@この階層のどこかに強い魔力を撃ち出すのを感じた。@"
    "この階層の封印に変化があったかもしれない……。";

constexpr ScriptLine k2821[] = {
    T(10, 44, 41, "この先の気配……@時の流れが鋭く研がれているわ。", 11, 44),
    J(20, 44, 21, "誰かが@ここで待っている。"),
    P(30, 2, 0, 2, "何よ、@この光……！"),
    P(40, 4, 1, 4, "人影が@浮かび上がります。"),
    P(50, 46, 10, 46, "剣を持っている。@相当な使い手だ。"),
    L(60, 44, "この人は……@ずっとこの場所を守ってきたのね。"),
    L(70, 122, "……ここまで登ってきたか。@頂を目指す者たちよ。"),
    P(80, 1, 10, 1, "あなたは@誰なのですか？"),
    P(90, 56, 11, 56, "看破してみせよう。@この人は生身じゃない。"),
    L(100, 4, "魂だけが@ここに残っているのですね。"),
    L(110, 2, "幽霊ってこと？@剣の幽霊なんて聞いたことないわ。"),
    L(120, 4, "祈りを捧げるべきでしょうか。"),
    L(130, 122, "祈りは要らぬ。@我は望んでここにいる。"),
    L(140, 122, "かつて我も@頂を目指した旅の者。"),
    L(150, 122, "辿り着けぬまま倒れ、@今は道を守る者となった。"),
    L(160, 2, "それで、@わたしたちを通してくれるの？"),
    L(170, 56, "見たところ、@素直に通す顔じゃないね。"),
    L(180, 1, "戦わなければ@いけないのですか？"),
    L(190, 2, "アリア、@向こうはもう構えてるわよ。"),
    L(200, 122, "頂に挑む資格を@その刃で示してみせよ。"),
    L(210, 1, "……分かりました。"),
    L(220, 1, "全力で@お相手します！"),
    L(230, 2, "上等じゃない。"),
    L(240, 4, "皆さんに@剣鏡の加護を。"),
    L(250, 1, "行きます！"),
    L(260, 2, "さっさと@終わらせるわよ！"),
    L(270, 122, "参る！"),
    B(290, 122, "……見事だ。@その力、確かに見届けた。"),
    L(300, 122, "我が剣は@ようやく役目を終えたようだ。"),
    L(310, 122, "頂への道は@汝らのものだ。"),
    P(320, 2, 11, 2, "強かったわ……。@手がしびれてる。"),
    P(330, 1, 10, 1, "あなたは@これからどうなるのですか？"),
    P(340, 50, 0, 50, "魂の属性が@薄れていく……。"),
    L(350, 122, "案ずるな。@我は還るべき所へ還るだけだ。"),
    L(360, 1, "……ありがとうございました。"),
    J(370, 122, 371, "さらばだ。@頂で待つ者によろしく伝えよ。"),
    L(380, 50, "消えたか。"),
    L(390, 2, "頂で待つ者って……@竜はもう眠っているのに。"),
    L(400, 1, "竜さんとは別の誰かが、@頂にいるのかもしれません。"),
    L(410, 50, "あの剣士の残した力が@遠くに流れていった。"),
    L(420, 1, "遠く……？"),
    L(430, 1, "大樹の下の方へ@向かっているような……。"),
    L(440, 50, "ああ。@底の底まで届いたかもしれん。"),
    L(450, 1, "どこかの封印が@解けたのでしょうか。"),
    L(460, 2, "ありえるわね。@大樹は全部つながってるもの。"),
    P(470, 44, 1, 44, "時の流れも@穏やかになったわ。"),
    L(480, 2, "サンナが言うなら@本当にそうなんでしょうね。"),
    L(490, 44, "あの人は@長い時を独りで過ごしたのね。"),
    L(500, 44, "ようやく@眠れるといいけれど。"),
    P(510, 42, 0, 42, "鐘が静かに鳴ったわ。@安らかな眠りの音よ。"),
    L(520, 44, "それなら@よかった。"),
    L(530, 42, "わたしたちも@前に進みましょう。"),
    L(540, 2, "そうね。@頂はすぐそこよ。"),
    L(550, 2, "しっかり休んでから@行きましょう。"),
    L(560, 42, "ええ。@鐘も休めと言っているわ。"),
};

// The three fights with the recurring opponent: the lines of each, its
// battle step and its closing step.
const ScriptLine k2822[] = {
    T(10, 1, 41, "あっ、@誰かが道を塞いでいます。", 10, 1),
    L(20, -1, "大柄な影が、@腕を組んで立ちはだかっている。"),
    P(30, 2, 11, 2, "どいてくれそうには@見えないわね。"),
    L(40, 1, "お話は……@聞いてくれなさそうです。"),
    L(50, 2, "なら、@力ずくで通るだけよ！"),
    B(70, 1, "なんとか@勝てましたね……。", 10, 1),
    P(80, 2, 11, 2, "捨て台詞を残して@逃げていったわ。"),
    L(90, 1, "また会うことに@なりそうです。"),
};
const ScriptLine k2823[] = {
    T(10, 1, 41, "あの人……@また来ています。", 10, 1),
    L(20, -1, "前に退けた大柄な影が、@前よりも大きな気配で立っている。"),
    L(30, 1, "前より@強くなっている気がします。"),
    P(40, 2, 11, 2, "鍛え直してきたってわけ？@しつこいわね。"),
    L(50, 1, "こんなに早く@強くなれるものなのでしょうか。"),
    L(60, 2, "負けず嫌いなのよ、@きっと。"),
    L(70, 1, "それなら@わたしたちも負けられません！"),
    L(80, 2, "その意気よ！"),
    B(100, 2, "はあ……@今回も何とかなったわね。", 11, 2),
    P(110, 1, 10, 1, "また逃げて@いきました。"),
    L(120, 2, "次はもっと@強くなってくるんでしょうね。"),
    P(130, 3, 0, 3, "おう、@楽しそうなことしてるじゃねえか。"),
    L(140, 2, "コリン、@見てたなら手伝いなさいよ。"),
    L(150, 1, "次は一緒に@戦ってくださいね。"),
};
const ScriptLine k2824[] = {
    T(10, 1, 41, "やっぱり……@今日も待っていました。", 10, 1),
    L(20, -1, "大柄な影は、@前にも増して力をみなぎらせている。"),
    P(30, 2, 11, 2, "もう顔なじみね。"),
    L(40, 1, "戦うたびに@強くなっていきます。"),
    L(50, 1, "わたしたちも@負けていられませんね。"),
    L(60, 2, "当然よ。@何度でも返り討ちにしてあげる！"),
    B(80, 1, "今回も@勝てました！", 10, 1),
    P(90, 2, 11, 2, "しぶとさだけは@大したものね。"),
    L(100, 1, "きっとまた@来るのでしょうね。"),
    L(110, 2, "来たら@また相手してあげるわ。"),
    L(120, 1, "ふふ、@少し楽しみになってきました。"),
    P(130, 4, 0, 4, "皆さん、@傷の手当てをしましょう。"),
};

struct Rematch {
    const ScriptLine* lines;
    std::size_t count;
    int battleStep;
    int closingStep;
};

constexpr ScriptLine k2830[] = {
    T(10, 51, 41, "ここが二十八階層か。@風が強いな。", 1, 51),
    P(20, 1, 10, 1, "頂まで@あと二つの階層ですね。"),
    P(30, 52, 0, 52, "天秤がずっと@揺れているわ。"),
    L(40, 51, "嫌な感じなのか？"),
    L(50, 1, "霊たちとは@違う気配がします。"),
    L(60, 52, "強い者たちが@この上に集まっている。"),
    P(70, 44, 11, 44, "時の流れが@いくつも絡まっているわ。"),
    L(80, 51, "どうも@盾が足りなくなりそうだな。"),
    L(90, 51, "予備の盾も@持ってくるべきだった。"),
    L(100, 52, "アムセルは@いつも盾の心配ね。"),
    P(110, 2, 1, 2, "魔導書の心配も@してほしいわね。"),
    L(120, 1, "みなさん、@気を引き締めて行きましょう。"),
    L(130, 44, "急ぐ必要はないわ。@時は待ってくれる。"),
    L(140, 52, "でも、@油断は禁物よ。"),
    L(150, 1, "はい！"),
    L(160, 2, "さあ、@頂を目指すわよ。"),
};

// The elemental (roster 50) joins on basement floor 48 and the
// shield-bearer (roster 51) in the town after the basement's gate, neither
// of which these floors wait for: until they have, the priestess feels the
// swordsman's soul leave and the tavern leader worries about the climb.
constexpr ScriptLine k2821InZornsPlace[] = {
    L(340, 4, "魂の気配が@薄れていきます……。"),
    L(380, 4, "消えてしまわれました。"),
    L(410, 4, "あの剣士の残した力が@遠くに流れていきました。"),
    L(440, 4, "ええ。@底の底まで届いたかもしれません。"),
};
constexpr ScriptLine k2830InAmselsPlace[] = {
    T(10, 3, 41, "ここが二十八階層か。@風が強いぜ。", 1, 3),
    L(40, 3, "嫌な感じなのか？"),
    L(80, 3, "どうも@腕っぷしが足りなくなりそうだぜ。"),
    L(90, 3, "酒場の連中も@連れてくるべきだったか。"),
    L(100, 52, "コリンは@いつも大げさね。"),
};
// The inverter (roster 46), the time-turner (44), the seer (56) and the
// bell-ringer (42) join at scenes the way up does not need: until each
// has, the heroine, the mage, the tavern leader and the priestess say what
// they saw of the guardian, of his soul and of his rest.
constexpr ScriptLine k2821InUbelsPlace[] = {
    P(50, 1, 10, 1, "剣を持っています。@相当な使い手です。"),
};
constexpr ScriptLine k2821InFarosPlace[] = {
    L(90, 4, "この方は……@生身ではありません。"),
    L(170, 4, "見たところ、@素直に通してはくださらないようです。"),
};
constexpr ScriptLine k2821InSannasPlace[] = {
    T(10, 2, 41, "この先の気配……@なんだか肌がぴりぴりするわ。", 0, 2),
    J(20, 2, 21, "誰かが@ここで待ってるみたい。"),
    L(60, 4, "この方は……@ずっとこの場所を守ってこられたのですね。"),
    P(470, 4, 1, 4, "辺りの気配も@穏やかになりました。"),
    L(480, 2, "ダリアが言うなら@本当にそうなんでしょうね。"),
    L(490, 4, "あの方は@長い時を独りで過ごしたのですね。"),
    L(500, 4, "ようやく@眠れるといいのですが。"),
    L(520, 4, "それなら@よかったです。"),
};
constexpr ScriptLine k2821InPirrasPlace[] = {
    P(510, 3, 0, 3, "……ああ。@あれだけ戦ったんだ、@きっと眠れるさ。"),
    L(530, 3, "俺たちも@前に進もうぜ。"),
    L(560, 3, "ああ。@少し休んだら出発だ。"),
};
const StandInLines k2821Lines(k2821, {StandInFor(50, k2821InZornsPlace), StandInFor(46, k2821InUbelsPlace),
                                      StandInFor(56, k2821InFarosPlace), StandInFor(44, k2821InSannasPlace),
                                      StandInFor(42, k2821InPirrasPlace)});
// The time-turner (roster 44) joins on floor 15, in a scene the way up
// does not need: until she has, the priestess feels the tangled presences.
constexpr ScriptLine k2830InSannasPlace[] = {
    P(70, 4, 11, 4, "祈りが@いくつもの気配に乱されます。"),
    L(130, 4, "急ぐ必要はありません。@一歩ずつ参りましょう。"),
};
const StandInLines k2830Lines(k2830, {StandInFor(51, k2830InAmselsPlace), StandInFor(44, k2830InSannasPlace)});

void Under2821(CEvent& e) {
    if (e.step >= 22 && e.step <= 371) DrawImage(0, 0, e.imageHandles[24], 1);
}

// A fight with the recurring opponent: the lines, the battle, the
// after-battle step and the closing that counts the win.
EventResult RematchScript(CEvent& e, const Rematch& r) {
    late_scene::LoadPictures(e, {{0, late_scene::kAlert}, {1, late_scene::kJoin1}, {2, late_scene::kJoin2}});
    late_scene::SceneFrame(e, r.closingStep);
    if (e.step == r.battleStep) {
        late_scene::BossBattle(e, 221, {{13, 9446, 1}}, r.battleStep + 10);
        return EventResult::EVENT_CONTINUE;
    }
    if (e.step == r.battleStep + 10) BeatenAfterBattleStep(e, {9446});
    if (!late_scene::SceneSteps(e, r.lines, r.count, r.closingStep)) return EventResult::EVENT_CONTINUE;
    if (e.eventList != nullptr) {
        const int wins = e.eventList->FlagOf(2850) + 1;
        SetEventFlag(e, 2850, wins > 200 ? 200 : wins);
    }
    FinishOwnFlag(e);
    return EventResult::EVENT_DONE;
}

}  // namespace
}  // namespace floor28

using namespace floor28;

template <>
EventResult CSummitEvent<2820>::Run() {
    return MagicOrbScript(*this, 90, 31, kOrbNotice);
}

template <>
EventResult CSummitEvent<2821>::Run() {
    late_scene::LoadPictures(*this, {{0, late_scene::kAlert},
                                     {1, late_scene::kJoin1},
                                     {2, late_scene::kJoin2},
                                     {3, "img4/Event/EventGraph30.png"},
                                     {23, late_scene::kGuardianPlate},
                                     {24, "img4/Event/EventGraph30.png"}});
    late_scene::SceneFrame(*this, 570, Under2821);
    switch (step) {
        case 21: ApparitionBuildUpStep(*this, 22); break;
        case 22: ApparitionReleaseStep(*this, 30); break;
        case 280: late_scene::BossBattle(*this, 240, {{13, 9450, 1}}, 290); break;
        case 371: ApparitionBuildUpStep(*this, 372); break;
        case 372: ApparitionReleaseStep(*this, 380); break;
        default:
            if (step == 290) BeatenAfterBattleStep(*this, {9450});
            if (late_scene::SceneSteps(*this, k2821Lines.For(*this), std::size(k2821), 570)) {
                FinishOwnFlag(*this);
                return EventResult::EVENT_DONE;
            }
            break;
    }
    return EventResult::EVENT_CONTINUE;
}

template <>
EventResult CSummitEvent<2822>::Run() {
    return RematchScript(*this, {k2822, std::size(k2822), 60, 100});
}
template <>
EventResult CSummitEvent<2823>::Run() {
    return RematchScript(*this, {k2823, std::size(k2823), 90, 160});
}
template <>
EventResult CSummitEvent<2824>::Run() {
    return RematchScript(*this, {k2824, std::size(k2824), 70, 140});
}

template <>
EventResult CSummitEvent<2830>::Run() {
    late_scene::LoadPictures(*this, {});
    late_scene::SceneFrame(*this, 170);
    if (late_scene::SceneSteps(*this, k2830Lines.For(*this), std::size(k2830), 170)) {
        FinishOwnFlag(*this);
        return EventResult::EVENT_DONE;
    }
    return EventResult::EVENT_CONTINUE;
}

}  // namespace story20_29
