// Floor 22: the old coin (2210), the reader of the archive joins (2212),
// the guardian of the great door and the purple light behind it (2213),
// its seal and the orb that lifts it (2214, 2215), the switch-and-seal
// group (2216-2219) and the closed way up (2220).
#include <iterator>

#include "app/system.h"
#include "battle/battle.h"
#include "dungeon/dungeon.h"
#include "events/event_list.h"
#include "events/story20_29/story20_29.h"
#include "platform/platform.h"

namespace story20_29 {
namespace floor22 {
namespace {

using story10_19::AtP;
using story10_19::Ln;
using story10_19::LnP;

const ScriptLine k2210[] = {
    Late(10, 2, 10, 2, 21, 28, "あら、@床に何か光ってるわ。"),
    LnP(20, 13, 11, 13, "金貨じゃないか。@ずいぶん古い型だね。"),
    Ln(30, 2, "拾っておきましょう。"),
    Ln(60, 2, "大樹の中に@金貨なんて妙ね。"),
    Ln(70, 13, "誰かが落としたのさ。@この先にも続いてるかもよ。"),
    Ln(80, 2, "上の階へ@続いてるってこと？"),
    Ln(90, 13, "たぶんね。@足跡みたいに落ちてる。"),
    Ln(100, 2, "辿ってみる価値は@ありそうね。"),
};
// The tinker (roster 13) is not sure to have joined: the tavern leader
// finds the coin with the mage in his place.
const ScriptLine k2210InMarensPlace[] = {
    LnP(20, 3, 11, 3, "金貨じゃねえか。@ずいぶん古い型だな。"),
    Ln(70, 3, "誰かが落としたんだろ。@この先にも続いてるかもな。"),
    Ln(90, 3, "たぶんな。@足跡みたいに落ちてるぜ。"),
};
const StandInLines k2210Lines(k2210, {StandInFor(13, k2210InMarensPlace)});

const ScriptLine k2212[] = {
    Ln(10, 0, "本棚が並ぶ小部屋に、@誰かが座り込んでいる。"),
    LnP(20, 1, 11, 1, "あの……@こんにちは？"),
    Late(30, 54, 0, 54, 31, 38, "……静かに。@今いいところなの。"),
    Ln(40, 1, "ご、ごめんなさい。"),
    LnP(50, 3, 10, 3, "本を読んでるのか。@こんな大樹の中で？"),
    Ln(60, 54, "ここは書庫。@読むための場所よ。"),
    Ln(70, 1, "書庫……@下の階で見つけた本に書いてありました。"),
    Ln(80, 3, "あんたが@あの本の持ち主か？"),
    Ln(90, 54, "押し花を挟んだ本ね。@落としたと思っていたわ。"),
    Ln(100, 1, "お返ししますね。"),
    Ln(110, 3, "中の花は@俺たちがもらっちまったが。"),
    Ln(120, 54, "構わない。@あれは読み終えた本だもの。"),
    Ln(130, 3, "ずいぶん@あっさりしてるな。"),
    Ln(140, 54, "わたしはドーヴァ。@ここで本を読む者。"),
    Ln(150, 3, "俺はコリンだ。@酒場をやってる。"),
    Ln(160, 54, "酒場……@本は置いてある？"),
    Ln(170, 3, "品書きなら@置いてあるぞ。"),
    Ln(180, 3, "……冗談だ。"),
    Ln(190, 54, "つまらない。"),
    Ln(200, 1, "ドーヴァさんは@ずっとここにいるのですか？"),
    Ln(210, 54, "ええ。@でも、そろそろ読む本がなくなったの。"),
    LnP(220, 6, 9, 6, "……なら、外に出ればいい。"),
    Ln(230, 54, "外？"),
    Ln(240, 3, "そうだ。@旅の話は本より面白いぞ。"),
    Ln(250, 3, "俺たちと来れば@退屈はさせねえ。"),
    Ln(260, 1, "一緒に行きませんか？"),
    Ln(270, 54, "……本に書かれていないものを@見られるのかしら。"),
    LnP(280, 4, 9, 4, "大樹の上には、@まだ誰も知らない道があります。"),
    Ln(290, 54, "面白そう。@ついていくわ。"),
    Ln(320, 1, "よろしくお願いします、@ドーヴァさん！"),
    Ln(330, 54, "ええ。@よろしく。"),
    Ln(340, 54, "荷物は本だけよ。"),
    Ln(350, 54, "百冊ほどだけど。"),
    Ln(360, 54, "持てる分だけにするわ。"),
    Ln(370, 1, "ひゃ、百冊……。"),
    Ln(380, 54, "読んだ本は@全部覚えているから、平気。"),
    Ln(390, 4, "それは@頼もしいですね。"),
    Ln(400, 54, "大樹の古い記録も@頭に入っているわ。"),
    Ln(410, 1, "道案内も@お願いできますか？"),
    Ln(420, 54, "任せて。@上の階の仕掛けも知っている。"),
    Ln(430, 4, "心強い仲間が@増えましたね。"),
    Ln(440, 3, "今夜は@歓迎の一杯だな。"),
};
// The swordswoman of the first floor (roster 6) is not sure to have
// joined: the mage tells the reader to go out in her place.
const ScriptLine k2212InFenasPlace[] = {
    LnP(220, 2, 9, 2, "なら、@外に出ればいいのよ。"),
};
const StandInLines k2212Lines(k2212, {StandInFor(6, k2212InFenasPlace)});

constexpr ScriptLine k2213[] = {
    Late(10, 51, 11, 51, 41, 48, "ここが@噂に聞く扉か。"),
    LnP(20, 1, 10, 1, "大きな扉ですね……。"),
    Late(30, 52, 0, 52, 90, 98, "そこで止まりなさい。"),
    Ln(40, 51, "誰だ！"),
    LnP(50, 2, 9, 2, "扉の前に@誰か立ってるわ。"),
    Ln(60, 1, "あなたは……？"),
    Ln(70, 52, "わたしはブリサ。@善と悪を量る天秤。"),
    Ln(80, 1, "天秤……ですか？"),
    Ln(90, 52, "この扉の先には@量りきれないものが眠っている。"),
    Ln(100, 1, "眠っているもの？"),
    Ln(110, 2, "眠っているもの……@嫌な響きね。"),
    Ln(120, 1, "ブリサさん、@通してもらえませんか？"),
    Ln(130, 52, "通すかどうかは@天秤が決める。"),
    Ln(140, 52, "あなたたちの心を@量らせてもらうわ。"),
    Ln(150, 52, "……善に傾いている。@けれど、力が足りない。"),
    LnP(160, 44, 11, 44, "力なら@見せてあげればいいのよ。"),
    Ln(170, 1, "サンナさん！"),
    Ln(180, 52, "ならば、@扉の番獣と戦いなさい。"),
    Ln(190, 1, "番獣……？"),
    Ln(200, 2, "結局@戦うことになるのね。"),
    Ln(210, 2, "いいわ。@受けて立つ。"),
    Ln(220, 1, "分かりました。@力を示します！"),
    Ln(230, 44, "気をつけて。@番獣の時は止まっていない。"),
    Ln(240, 1, "はい！"),
    Ln(250, 52, "天秤よ、@見届けなさい。"),
    Ln(260, 52, "来なさい、@扉を守るもの！"),
    Ln(270, 1, "みなさん、@構えて！"),
    LnP(280, 51, 11, 51, "盾は任せろ！"),
    AtP(300, 52, 120, 0, 52, 120, "……見事。@天秤は大きく傾いた。"),
    LnP(310, 1, 10, 1, "これで@通してもらえますか？"),
    LnP(320, 2, 11, 2, "約束は@守ってもらうわよ。"),
    LnP(330, 51, 9, 51, "……待て。@扉から何か漏れている。"),
    Ln(340, 52, "いけない……！@封じていたものが目を覚ます。"),
    Ln(350, 52, "下がって！"),
    Ln(370, 52, "紫の光……@これが眠っていたもの。"),
    Ln(380, 51, "なんて重い気配だ。"),
    Ln(390, 51, "盾が……@震えている。"),
    Ln(400, 1, "この光、@剣の力に似ています。"),
    LnP(410, 45, 11, 45, "六つの花よ、@光を払え！"),
    Ln(420, 45, "……駄目。@払いきれない。"),
    Ln(430, 1, "ティエルさん！"),
    Ln(440, 51, "下がれ、アリア！"),
    Ln(450, 52, "天秤が……@量れない……！"),
    Ln(470, 1, "光が……@広がっていきます！"),
    LnP(480, 2, 11, 2, "アリア、@こっちへ！"),
    Ln(490, 52, "だめ……@呑まれる……！"),
    Ln(510, 0, "すべてが紫の闇に@呑み込まれた。"),
    Ln(520, 108, "……五つの力を@集めよ……。"),
    Ln(530, 108, "さすれば、@我は再び……。"),
    Ln(550, 51, "……みんな、@無事か！"),
    Ln(560, 1, "はい……@なんとか。"),
    Ln(570, 52, "今の声……@扉の奥から聞こえた。"),
    Late(590, 51, 11, 51, 91, 98, "光が……@消えたのか。"),
    LnP(600, 1, 10, 1, "扉が@閉じています。"),
    Ln(610, 51, "閉じたというより、@固まっている。"),
    Ln(620, 51, "これでは@先へ進めないな。"),
    Late(630, 52, 0, 52, 91, 98, "……迷惑をかけたわね。"),
    Ln(640, 1, "ブリサさん、@あの声は何だったのですか？"),
    Ln(650, 51, "五つの力と@言っていたな。"),
    Ln(660, 52, "この大樹に宿る@五つの元素のことよ。"),
    Ln(670, 52, "声の主は@それを欲しがっている。"),
    Ln(680, 52, "町で調べれば、@何か分かるかもしれない。"),
    Late(690, 51, 0, 0, 61, 68, "ブリサは@行ってしまったか。"),
    Ln(700, 1, "一度、@町へ戻ってみましょう。"),
    LnP(710, 2, 9, 2, "上への道も@塞がれているしね。"),
    Ln(720, 51, "町で話を聞くのが@先決だな。"),
    Ln(730, 51, "俺は@もう少しここを見張る。"),
    Ln(740, 1, "無理は@しないでくださいね。"),
    Ln(750, 2, "さあ、帰りましょう。"),
    Ln(760, 1, "はい。"),
};
// The great door opens with the second arc, and the shield-bearer (roster
// 51) joins only in the town after the floors below: before he has, the
// fortress maiden (roster 40), who brings him to the town later, holds the
// shield at the door and says his lines.
constexpr ScriptLine k2213InAmselsPlace[] = {
    Late(10, 40, 11, 40, 41, 48, "ここが@噂に聞く扉ね。"),
    Ln(40, 40, "誰！？"),
    LnP(280, 40, 11, 40, "盾は任せて！"),
    LnP(330, 40, 9, 40, "……待って。@扉から何か漏れている。"),
    Ln(380, 40, "なんて重い気配……。"),
    Ln(390, 40, "盾が……@震えているわ。"),
    Ln(440, 40, "下がって、アリア！"),
    Ln(550, 40, "……みんな、@無事！？"),
    Late(590, 40, 11, 40, 91, 98, "光が……@消えたの？"),
    Ln(610, 40, "閉じたというより、@固まっているわね。"),
    Ln(620, 40, "これじゃ@先へ進めないわ。"),
    Ln(650, 40, "五つの力と@言っていたわね。"),
    Late(690, 40, 0, 0, 61, 68, "ブリサは@行ってしまったわね。"),
    Ln(720, 40, "町で話を聞くのが@先ね。"),
    Ln(730, 40, "わたしは@もう少しここを見張るわ。"),
};
constexpr auto k2213BeforeAmsel = WithLinesOf(k2213, k2213InAmselsPlace);
// The fortress maiden joins on floor 12 in a scene the way up does not
// need: before she or the shield-bearer has joined, the tavern leader
// stands in front.
constexpr ScriptLine k2213InColinsPlace[] = {
    Late(10, 3, 11, 3, 41, 48, "ここが@噂に聞く扉か。"),
    Ln(40, 3, "誰だ！"),
    LnP(280, 3, 11, 3, "前は任せろ！"),
    LnP(330, 3, 9, 3, "……待て。@扉から何か漏れてるぜ。"),
    Ln(380, 3, "なんて重い気配だ。"),
    Ln(390, 3, "腕が……@震えてやがる。"),
    Ln(440, 3, "下がれ、アリア！"),
    Ln(550, 3, "……みんな、@無事か！"),
    Late(590, 3, 11, 3, 91, 98, "光が……@消えたのか。"),
    Ln(610, 3, "閉じたっていうより、@固まってるな。"),
    Ln(620, 3, "これじゃ@先へ進めねえな。"),
    Ln(650, 3, "五つの力と@言ってたな。"),
    Late(690, 3, 0, 0, 61, 68, "ブリサは@行っちまったか。"),
    Ln(720, 3, "町で話を聞くのが@先決だな。"),
    Ln(730, 3, "俺は@もう少しここを見張るぜ。"),
};
constexpr auto k2213BeforeAmselAndNira = WithLinesOf(k2213, k2213InColinsPlace);
// The time-turner (roster 44) joins on floor 15 and the flower-reader (45)
// on floor 13, in scenes the way up does not need: the priestess speaks and
// prays against the light in their places.
constexpr ScriptLine k2213InSannasPlace[] = {
    LnP(160, 4, 11, 4, "力なら@お見せすればいいのです。"),
    Ln(170, 1, "ダリアさん！"),
    Ln(230, 4, "お気をつけて。@番獣は手強いはずです。"),
};
constexpr ScriptLine k2213InTielsPlace[] = {
    LnP(410, 4, 11, 4, "鏡よ、@光を払って！"),
    Ln(420, 4, "……駄目です。@払いきれません。"),
    Ln(430, 1, "ダリアさん！"),
};
const std::vector<StandIn> k2213StandIns = {StandInFor(44, k2213InSannasPlace), StandInFor(45, k2213InTielsPlace)};
const StandInLines k2213Lines(k2213, k2213StandIns);
const StandInLines k2213LinesBeforeAmsel(k2213BeforeAmsel.data(), k2213BeforeAmsel.size(), k2213StandIns);
const StandInLines k2213LinesBeforeAmselAndNira(k2213BeforeAmselAndNira.data(), k2213BeforeAmselAndNira.size(),
                                                k2213StandIns);

// The lines of 2213 for the members who have joined.
const ScriptLine* Lines2213(const CEvent& e) {
    if (Joined(e, 51)) return k2213Lines.For(e);
    return Joined(e, 40) ? k2213LinesBeforeAmsel.For(e) : k2213LinesBeforeAmselAndNira.For(e);
}

constexpr int kDoorGuardian = 9412;

void DrawPurple(int alpha) { DrawGlow(alpha, 128, 0, 255); }

// The purple light behind the portraits.
void UnderPortraits2213(CEvent& e) {
    const int s = e.step;
    const int f = e.stepFrame;
    if (s == 360) DrawPurple(2 * f);
    if (s >= 370 && s <= 450) DrawPurple(120);
    if (s == 460) DrawPurple(2 * f + 124);
    if ((s >= 470 && s <= 490) || (s == 500 && f < 150)) DrawPurple(250);
}

// The purple flood over the portraits and the black of the voice.
void UnderMessage2213(CEvent& e) {
    const int s = e.step;
    const int f = e.stepFrame;
    if (s == 500) DrawPurple(8 * f);
    if ((s == 500 && f >= 150) || (s >= 510 && s <= 530) || (s == 540 && f < 20)) {
        SetBlendMode(BLEND_ALPHA, 255);
        DrawBox(0, 0, 800, 600, MakeColour(0, 0, 0), 1);
        SetBlendMode(BLEND_NONE, 0);
    }
}

// The boxes over the message box.
void OverMessage2213(CEvent& e) {
    const int s = e.step;
    const int f = e.stepFrame;
    if (s == 500 && f >= 30 && f <= 151) DrawBlackBox(2 * f - 48);
    if (s == 540 && f < 40) DrawWhiteFlashBox(f < 20 ? 20 * f : 800 - 20 * f);
    if (s == 580) DrawWhiteFlashBox(f < 124 ? 2 * f : 848 - 2 * f);
}

// The timed steps of 2213 without a line: the step they go on to at their
// last frame.
struct TimedStep {
    int step;
    int lastFrame;
    int next;
};
constexpr TimedStep k2213Timed[] = {{360, 60, 370}, {460, 60, 470}, {500, 200, 510}, {540, 80, 550}, {580, 480, 590}};

const ScriptLine k2215[] = {
    LnP(10, 1, 10, 1, "床に@丸い宝玉が埋まっています。"),
    LnP(20, 29, 0, 29, "封鎖を解く@仕掛けのようだな。"),
    Ln(30, 1, "踏んでも@大丈夫でしょうか。"),
    Ln(40, 29, "秘術の気配は穏やかだ。@問題ない。"),
};
// The arcanist (roster 29) joins in a scene the way up does not need: the
// priestess reads the orb in his place.
const ScriptLine k2215InKadosPlace[] = {
    LnP(20, 4, 0, 4, "封鎖を解く@仕掛けのようですね。"),
    Ln(40, 4, "穏やかな気配です。@問題ありません。"),
};
const StandInLines k2215Lines(k2215, {StandInFor(29, k2215InKadosPlace)});

constexpr char kUnsealed[] = "フロア内のどこかの封鎖が解除されたようだ。";

const ScriptLine k2220[] = {
    Late(10, 2, 11, 2, 21, 28, "上への道は@まだ塞がれているわ。"),
};

}  // namespace
}  // namespace floor22

using namespace floor22;

template <>
EventResult CSummitEvent<2210>::Run() {
    story10_19::Frame(*this, {story10_19::kAlert}, {110});
    if (SpecialItemSteps(*this, 40, 901, 40, 60)) return EventResult::EVENT_CONTINUE;
    const int closed = story10_19::PlayScene(*this, k2210Lines.For(*this), std::size(k2210), 10, {110});
    if (closed != 0) {
        FinishOwnFlag(*this);
        SetEventFlag(*this, 2312, 1);
    }
    return story10_19::DoneWhen(closed);
}

template <>
EventResult CSummitEvent<2212>::Run() {
    story10_19::Frame(*this, {nullptr, story10_19::kJoin1, story10_19::kJoin2}, {450});
    if (story10_19::RecruitBanner(*this, 300, 54)) return EventResult::EVENT_CONTINUE;
    const int closed = story10_19::PlayScene(*this, k2212Lines.For(*this), std::size(k2212), 10, {450});
    if (closed != 0) {
        FinishOwnFlag(*this);
        RecruitCharacter(*this, 54);
    }
    return story10_19::DoneWhen(closed);
}

template <>
EventResult CSummitEvent<2213>::Run() {
    if (IsFirstFrame(*this)) {
        LoadMessageBox(*this);
        LoadScriptPicture(*this, 9, story10_19::kSwordSmall);
    }
    LayeredFrame(*this, 770, UnderPortraits2213, UnderMessage2213);
    OverMessage2213(*this);
    const int f = stepFrame;
    if (step == 290) {
        story10_19::BossBattleStep(*this, 221, kDoorGuardian, 300);
        return EventResult::EVENT_CONTINUE;
    }
    if (step == 300) story10_19::ReturnFromFixedBattle(*this, {kDoorGuardian, 9413});
    if (step == 500 && f == 150) messageShown = 0;
    if (step == 580 && f == 124) story10_19::ClearScene(*this);
    for (const TimedStep& t : k2213Timed) {
        if (t.step == step) {
            if (f >= t.lastFrame) GoToStep(*this, t.next);
            return EventResult::EVENT_CONTINUE;
        }
    }
    const int closed = story10_19::PlayScene(*this, Lines2213(*this), std::size(k2213), 10, {770});
    if (closed != 0) {
        FinishOwnFlag(*this);
        SetEventFlag(*this, 68, 1);
        SetEventFlag(*this, 2220, 1);
    }
    return story10_19::DoneWhen(closed);
}

template <>
EventResult CSummitEvent<2214>::Run() {
    return BarrierScript(*this, story10_19::kSealText);
}

template <>
EventResult CSummitEvent<2215>::Run() {
    story10_19::Frame(*this, {story10_19::kAlert}, {80});
    const int f = stepFrame;
    switch (step) {
        case 50: FlashStep(*this, 50, {RiseFall(f, 5, 60, 550), 255, 255, 255}, 120, 60); return EventResult::EVENT_CONTINUE;
        case 60: NoticeShowStep(*this, kUnsealed, 70, nullptr, 264); return EventResult::EVENT_CONTINUE;
        case 70: NoticeHideStep(*this, kUnsealed, 80, nullptr, 264); return EventResult::EVENT_CONTINUE;
        default: break;
    }
    const int closed = story10_19::PlayScene(*this, k2215Lines.For(*this), std::size(k2215), 10, {80});
    if (closed != 0) {
        FinishOwnFlag(*this);
        SetEventFlag(*this, 2214, 2);
    }
    return story10_19::DoneWhen(closed);
}

template <>
EventResult CSummitEvent<2216>::Run() {
    return SwitchScript(*this, 2218, 2219);
}

template <>
EventResult CSummitEvent<2217>::Run() {
    return MarkerScript(*this);
}

template <>
EventResult CSummitEvent<2218>::Run() {
    return BarrierScript(*this, story10_19::kSealText);
}

template <>
EventResult CSummitEvent<2219>::Run() {
    return BarrierScript(*this, story10_19::kSealText);
}

// Turned back: the line, then the party one cell down behind the black.
template <>
EventResult CSummitEvent<2220>::Run() {
    story10_19::Frame(*this, {}, {30});
    const int f = stepFrame;
    if (step == 20) {
        DrawBlackBox(f < 30 ? 10 * f : 300 - 10 * (f - 30));
        if (f == 30 && dungeon != nullptr) dungeon->PosY += 1;
        if (f >= 60) GoToStep(*this, 30);
        return EventResult::EVENT_CONTINUE;
    }
    return story10_19::DoneWhen(story10_19::PlayScene(*this, k2220, 10, {30}));
}

}  // namespace story20_29
