// Floors 17 and 18: the second and third monsters of the distortion chain
// (1710, 1811), the battle of three under the white-out with the sword's
// voice (1810) and its late re-fight (1812).
#include "battle/battle.h"
#include "events/story10_19/story10_19.h"

namespace story10_19 {
namespace floor17_18 {
namespace {

const ScriptLine k1710[] = {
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

const ScriptLine k1810[] = {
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
    Ln(240, 44, "なら、@告げられた先を変えればいい。"),
    Ln(250, 1, "時繰りの術師らしい@言葉ですね。"),
    Ln(260, 2, "さあ、@先へ進みましょう。"),
};

const ScriptLine k1811[] = {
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
        case 60: ReturnFromFixedBattle(*this, {9342}); break;
        default: break;
    }
    const int closed = PlayScene(*this, k1710, 10, {170});
    if (closed != 0) {
        FinishOwnFlag(*this);
        SetEventFlag(*this, 1811, 1);
    }
    return DoneWhen(closed);
}

template <>
EventResult CTreeEvent<1810>::Run() {
    if (IsFirstFrame(*this)) {
        LoadMessageBox(*this);
        LoadScriptPicture(*this, 8, kSwordLarge);
        LoadScriptPicture(*this, 9, kSwordSmall);
    }
    LayeredFrame(*this, 270, nullptr, WhiteOut1810);
    if (step == 120) {
        const ScriptedEnemy three[] = {{13, 9180, 1}, {15, 9181, 1}, {16, 9182, 1}};
        BattleStep(*this, 210, three, 3, BATTLE_KIND_BOSS, 130);
        return EventResult::EVENT_CONTINUE;
    }
    if (step == 130) ReturnFromBattle(*this, 9180);
    const int closed = PlayScene(*this, k1810, 10, {270});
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
    const int closed = PlayScene(*this, k1811, 10, {170});
    if (closed != 0) {
        FinishOwnFlag(*this);
        SetEventFlag(*this, 1611, 2);
    }
    return DoneWhen(closed);
}

template <>
EventResult CTreeEvent<1812>::Run() {
    return RefightScript(*this, {{13, 9310, 1}, {15, 9311, 1}, {16, 9312, 1}});
}

}  // namespace story10_19
