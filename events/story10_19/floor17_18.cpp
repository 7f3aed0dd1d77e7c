// Floors 17 and 18: the second and third monsters of the distortion chain
// (1710, 1811), the battle of three under the white-out with the sword's
// voice (1810) and its late re-fight (1812).
#include <iterator>

#include "battle/battle.h"
#include "events/story10_19/story10_19.h"

namespace story10_19 {
namespace floor17_18 {
namespace {

// Plays the dialogue and battles of floors 17 and 18, one step at a time. In the three story
// events Run draws the frame first, handles the battle and after-battle steps, then lets PlayScene
// show the row of the current step until the closing step ends the event. The battle steps (50,
// 120 and 90) have no row, so the step numbers in the tables and in Run must be changed together.
// Who has joined decides which variant of a table is read. Flags link the events: 1710 ends by
// setting 1811, and 1811 by setting 1611.
constexpr ScriptLine k1710[] = {
    First(10, 44, 0, 44, "裂け目の気配……@ここよ。"),
    LnP(20, 1, 10, 1, "また空間が@裂けていきます！"),
    Ln(30, 1, "前の魔物より@大きいです！"),
    LnP(40, 2, 11, 2, "大きい方が@当てやすくていいわ！"),
    AtP(60, 1, 120, 10, 1, 120, "倒しました！"),
    LnP(70, 44, 0, 44, "裂け目が@また逃げていくわ。"),
    Ln(80, 1, "今度はどこへ？"),
    LnP(90, 2, 11, 2, "上の階層かしら。"),
    Ln(100, 44, "ええ、第十八階層よ。@これで最後のはず。"),
    Ln(110, 1, "最後……@本当ですか？"),
    Ln(120, 44, "裂け目の力が@ずいぶん弱ってきたもの。"),
    Ln(130, 2, "しぶとい相手だったわね。"),
    Ln(140, 44, "次で@根ごと断ち切れるわ。"),
    Ln(150, 1, "第十六階層の裂け目も@閉じるでしょうか。"),
    Ln(160, 44, "きっと閉じる。@行きましょう。"),
};

// Step 30 puts portrait 108 in slot 0 on frame 1 but holds its line until frame 100, so a confirm
// counts from 108. Step 110 leads into the battle of step 120. The row of step 130 names 150 as
// its next step because there is no row 140; the default of step + 10 would strand the scene
// there.
constexpr ScriptLine k1810[] = {
    First(10, 2, 11, 2, "この先から@嫌な気配がするわ。"),
    LnP(20, 1, 10, 1, "魔物が三体……@待ち構えています。"),
    {30, 1, "……この声は！", 0, 108, 0, 100, 0, 1},
    Ln(40, 108, "よくぞここまで来た、@小さき者どもよ。"),
    LnP(50, 44, 9, 44, "剣の声……！@近くにいるの？"),
    Ln(60, 1, "どこにいるのですか！"),
    Ln(70, 108, "我は頂にて待つ。@まずは我が僕と遊ぶがいい。"),
    At(80, 2, 60, "光が……@目が開けられない！"),
    Ln(90, 1, "みなさん、@離れないでください！"),
    LnP(100, 42, 9, 42, "鐘の音を頼りに！@わたしの声の方へ！"),
    Ln(110, 1, "魔物が@光の中から来ます！"),
    {130, 2, "はあ……@三体とも片付いたわ。", 11, 2, 150, 120, 0, 120},
    LnP(150, 1, 10, 1, "光も@消えていきます。"),
    LnP(160, 42, 0, 42, "剣は頂で待つと@言っていたわね。"),
    LnP(170, 44, 1, 44, "第二十階層……@大樹の頂ね。"),
    Ln(180, 2, "わざわざ@居場所を教えるなんて。"),
    Ln(190, 42, "罠かもしれないわ。"),
    Ln(200, 44, "罠でも行くしかない。@剣を止められるのは今だけ。"),
    Ln(210, 1, "はい。@必ず止めてみせます。"),
    Ln(220, 2, "その意気よ。"),
    Ln(230, 42, "鐘が告げる大きな死……@あの剣のことね。"),
    Ln(240, 44, "なら、@その先を変えればいい。"),
    Ln(250, 1, "時繰りの術師らしい@言葉ですね。"),
    Ln(260, 2, "さあ、@先へ進みましょう。"),
};

// Step 80 leads into the battle of step 90, and step 100 is also the return step, so its line and
// portrait wait until frame 120. Rows 40 to 70 assume that flag 1612 is 2; k1811BeforeVaro
// replaces just these.
constexpr ScriptLine k1811[] = {
    First(10, 44, 0, 44, "いたわ。@裂け目の最後の魔物よ。"),
    LnP(20, 1, 10, 1, "これを倒せば@裂け目は閉じるのですね。"),
    Ln(30, 44, "ええ。@根まで断ち切れるはず。"),
    Ln(40, 1, "ヴァロさんの仇も@取りましょう！"),
    Ln(50, 44, "ヴァロは@生きているでしょう。"),
    Ln(60, 1, "あ……@そうでした。"),
    LnP(70, 2, 11, 2, "しまらないわね。"),
    Ln(80, 2, "でも、@気合いは十分よ！"),
    AtP(100, 1, 120, 10, 1, 120, "倒しました！"),
    LnP(110, 44, 0, 44, "裂け目の気配が……@消えたわ。"),
    Ln(120, 1, "第十六階層の裂け目も@閉じたでしょうか。"),
    LnP(130, 2, 11, 2, "戻れば分かるわね。"),
    Ln(140, 44, "もう@あの道も通れるはず。"),
    Ln(150, 1, "よかった……。"),
    Ln(160, 44, "時の流れも@元に戻ったわ。"),
};

// Before the time-weaver (roster 44) has joined (floor 15) roster 4 says
// her lines.
constexpr ScriptLine k1710InSannasPlace[] = {
    First(10, 4, 0, 4, "裂け目の気配……@ここです。"),
    LnP(70, 4, 0, 4, "裂け目が@また逃げていきます。"),
    Ln(100, 4, "ええ、第十八階層です。@これで最後のはずです。"),
    Ln(120, 4, "裂け目の力が@ずいぶん弱ってきましたから。"),
    Ln(140, 4, "次で@根ごと断ち切れるでしょう。"),
    Ln(160, 4, "きっと閉じます。@行きましょう。"),
};
// Each row spoken by 44 in k1710 has a counterpart above under the same step. A new line for 44
// needs one too, or she would speak before joining.
constexpr auto k1710BeforeSanna = WithLinesOf(k1710, k1710InSannasPlace);

// Before the time-weaver has joined roster 4 says her lines; before the
// death bell (42) has joined (floor 14) roster 3 calls the party together
// and says hers.
constexpr ScriptLine k1810InSannasPlace[] = {
    LnP(50, 4, 9, 4, "剣の声……！@近くにいるのですか？"),
    LnP(170, 4, 1, 4, "第二十階層……@大樹の頂ですね。"),
    Ln(200, 4, "罠でも@行くしかありません。@剣を止められるのは今だけです。"),
    Ln(240, 4, "ならば、@その先を変えればよいのです。"),
    Ln(250, 1, "ダリアさんらしい@言葉ですね。"),
};
// These steps (100, 160, 190, 230) share none with k1810InSannasPlace, so the two sets can be
// layered in either order. Row 250 is replaced in that other set although roster 1 speaks it,
// since its text refers to the time-weaver.
constexpr ScriptLine k1810InPirrasPlace[] = {
    LnP(100, 3, 9, 3, "俺の声の方へ来い！@固まって動くんだ！"),
    LnP(160, 3, 0, 3, "剣の野郎、@頂で待つと言ってたな。"),
    Ln(190, 3, "罠かもしれねえぞ。"),
    Ln(230, 3, "このままじゃ、@あの剣が大勢を死なせる。"),
};
constexpr auto k1810BeforeSanna = WithLinesOf(k1810, k1810InSannasPlace);
constexpr auto k1810BeforePirra = WithLinesOf(k1810, k1810InPirrasPlace);
constexpr auto k1810BeforeBoth = WithLinesOf(k1810BeforeSanna, k1810InPirrasPlace);

// Before the guardian has been found on floor 16 (1612) the party does not
// know of him; before the time-weaver has joined roster 4 says her lines.
constexpr ScriptLine k1811BeforeVaro[] = {
    Ln(40, 1, "これで@最後の一体ですね！"),
    Ln(50, 44, "ええ。@油断は禁物よ。"),
    Ln(60, 1, "はい……！@気を引き締めます。"),
    LnP(70, 2, 11, 2, "固くなりすぎよ。"),
};
// Differs from k1811InSannasPlaceBeforeVaro in step 50 alone, the answer to the line of step 40
// that changes with flag 1612. Edits to the other rows belong in both tables.
constexpr ScriptLine k1811InSannasPlace[] = {
    First(10, 4, 0, 4, "いました。@裂け目の最後の魔物です。"),
    Ln(30, 4, "ええ。@根まで断ち切れるはずです。"),
    Ln(50, 4, "ヴァロさんは@生きておられますよ。"),
    LnP(110, 4, 0, 4, "裂け目の気配が……@消えました。"),
    Ln(140, 4, "もう@あの道も通れるはずです。"),
    Ln(160, 4, "空気の重さも@消えていきます。"),
};
constexpr ScriptLine k1811InSannasPlaceBeforeVaro[] = {
    First(10, 4, 0, 4, "いました。@裂け目の最後の魔物です。"),
    Ln(30, 4, "ええ。@根まで断ち切れるはずです。"),
    Ln(50, 4, "ええ。@油断は禁物です。"),
    LnP(110, 4, 0, 4, "裂け目の気配が……@消えました。"),
    Ln(140, 4, "もう@あの道も通れるはずです。"),
    Ln(160, 4, "空気の重さも@消えていきます。"),
};
constexpr auto k1811Unmet = WithLinesOf(k1811, k1811BeforeVaro);
constexpr auto k1811BeforeSanna = WithLinesOf(k1811, k1811InSannasPlace);
// Starts from k1811Unmet so that rows 40, 60 and 70 stay without the guardian. Step 50 is in both
// override sets, and here the version spoken by roster 4 has to be the one applied last.
constexpr auto k1811BeforeBoth = WithLinesOf(k1811Unmet, k1811InSannasPlaceBeforeVaro);

// The glow grows by 5 a frame, from 5 on frame 1 to 255 on frame 51, so the screen is white before
// the line of step 80 appears on frame 60. Steps 90 to 120 hold it at full strength up to the
// battle; from step 130 nothing is drawn, which clears the light.
void WhiteOut1810(CEvent& e) {
    if (e.step == 80) DrawGlow(5 * e.stepFrame, 255, 255, 255);
    if (e.step >= 90 && e.step <= 120) DrawGlow(255, 255, 255, 255);
}

}  // namespace
}  // namespace floor17_18

using namespace floor17_18;

template <>
EventResult CTreeEvent<1710>::Run() {
    Frame(*this, {}, {170});
    switch (step) {
        case 50: BossBattleStep(*this, 230, 9342, 60); return EventResult::EVENT_CONTINUE;
        // Step 60 runs both this return and, further down, its own table row, hence break where
        // the battle step returns. The row waits for frame 120.
        case 60: ReturnFromFixedBattle(*this, {9342}); break;
        default: break;
    }
    const ScriptLine* lines = Joined(*this, 44) ? k1710 : k1710BeforeSanna.data();
    // The length of k1710 fits both tables, because the variant replaces rows and adds none.
    const int closed = PlayScene(*this, lines, std::size(k1710), 10, {170});
    if (closed != 0) {
        FinishOwnFlag(*this);
        // Set on the frame the closing step ends, together with the own flag, so the floor 18
        // event is not enabled while this scene still runs.
        SetEventFlag(*this, 1811, 1);
    }
    return DoneWhen(closed);
}

template <>
EventResult CTreeEvent<1810>::Run() {
    // Loaded directly because the sword's pictures belong in slots 8 and 9, while Frame takes a
    // list that fills the slots in order. This has to come before the first draw below.
    if (IsFirstFrame(*this)) {
        LoadMessageBox(*this);
        LoadScriptPicture(*this, 8, kSwordLarge);
        LoadScriptPicture(*this, 9, kSwordSmall);
    }
    LayeredFrame(*this, 270, nullptr, WhiteOut1810);
    // Returning here keeps PlayScene out of the battle step. The white-out has already been drawn
    // by LayeredFrame, so the screen stays white as the fight begins.
    if (step == 120) {
        const ScriptedEnemy three[] = {{13, 9180, 1}, {15, 9181, 1}, {16, 9182, 1}};
        BattleStep(*this, 210, three, 3, BATTLE_KIND_BOSS, 130);
        return EventResult::EVENT_CONTINUE;
    }
    // Uses the return that ties the counter of 9180 to the party's level, not the fixed 100 of
    // 1710, 1811 and the re-fight.
    if (step == 130) ReturnFromBattle(*this, 9180);
    const bool sanna = Joined(*this, 44), pirra = Joined(*this, 42);
    // Two members may be missing independently, giving four tables. With 42 present and 44 absent,
    // for example, k1810BeforeSanna is read.
    const ScriptLine* lines = sanna && pirra ? k1810
                              : pirra        ? k1810BeforeSanna.data()
                              : sanna        ? k1810BeforePirra.data()
                                             : k1810BeforeBoth.data();
    const int closed = PlayScene(*this, lines, std::size(k1810), 10, {270});
    if (closed != 0) FinishOwnFlag(*this);
    return DoneWhen(closed);
}

template <>
EventResult CTreeEvent<1811>::Run() {
    Frame(*this, {}, {170});
    switch (step) {
        case 90: BossBattleStep(*this, 230, 9343, 100); return EventResult::EVENT_CONTINUE;
        case 100: ReturnFromFixedBattle(*this, {9343}); break;
        default: break;
    }
    // Just the value 2 counts as having found the guardian; 0, 1 or a missing event list selects
    // the tables that do not mention him.
    const bool sanna = Joined(*this, 44), varo = FlagOf(*this, 1612) == 2;
    const ScriptLine* lines = sanna ? (varo ? k1811 : k1811Unmet.data())
                                    : (varo ? k1811BeforeSanna.data() : k1811BeforeBoth.data());
    const int closed = PlayScene(*this, lines, std::size(k1811), 10, {170});
    if (closed != 0) {
        FinishOwnFlag(*this);
        // Writes the flag of the floor 16 event directly, matching the dialogue in which the rift
        // there closes.
        SetEventFlag(*this, 1611, 2);
    }
    return DoneWhen(closed);
}

template <>
EventResult CTreeEvent<1812>::Run() {
    // Uses slots 13, 15 and 16 like 1810 but enemy ids of its own, so setting these counters to
    // 100 leaves those of 9180 to 9182 alone.
    return RefightScript(*this, {{13, 9310, 1}, {15, 9311, 1}, {16, 9312, 1}});
}

}  // namespace story10_19
