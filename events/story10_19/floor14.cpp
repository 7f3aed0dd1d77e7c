// Floor 14: the second dowsing find (1410), the voice behind the wall and
// the death bell who joins (1411, 1412), the crest (1413), the hidden boss
// (1415), the two orbs (1416, 1417) and the late re-fight (1420).
#include <iterator>

#include "app/system.h"
#include "battle/battle.h"
#include "events/event_list.h"
#include "events/story10_19/story10_19.h"
#include "platform/platform.h"
#include "tables/equip_list.h"

namespace story10_19 {
namespace floor14 {
namespace {

// Two scenes share this table and Run picks one by its start step: 10 to 70 while the scroll is
// out of reach, 200 to 400 once it can be fetched. The first runs out into step 80, which closes
// the event, the second into step 410, which is the item notice. Jump names the following step
// outright, which is how 281 fits between 280 and 290.
const ScriptLine k1410[] = {
    First(10, 21, 10, 21, "……炎の奥から、@神霊の声がします。"),
    LnP(20, 1, 11, 1, "神霊の声……@何があるんでしょう？"),
    Ln(30, 21, "ですが、@あの炎の中です……。"),
    Ln(40, 1, "とても@近づけそうにありません。"),
    LnP(50, 2, 0, 2, "氷の術でも@この炎は無理ね。"),
    Ln(60, 1, "別の方法を@考えましょう。"),
    Ln(70, 21, "いずれ、@道が開けるはずです。"),
    First(200, 21, 10, 21, "……炎の奥から、@神霊の声がします。"),
    LnP(210, 1, 11, 1, "神霊の声……@何があるんでしょう？"),
    Ln(220, 21, "水の神霊の@巻物のようです。"),
    Ln(230, 1, "でも、@あの炎の中ですよね。"),
    LnP(240, 2, 0, 2, "誰か@炎に強い人はいないの？"),
    Ln(250, 1, "うーん……。"),
    Ln(260, 21, "困りましたね。"),
    LnP(270, 13, 1, 13, "ふふん、@あたしの出番だね。"),
    Jump(280, 21, 281, "マレンさん？"),
    Jump(281, 13, 290, "耐火服を作っておいたのさ。@からくり技師の腕を見な。"),
    Ln(290, 21, "頼もしいです。"),
    Ln(300, 1, "マレンさん、@気をつけてください！"),
    Ln(310, 13, "ただし、@お代はいただくよ。"),
    Ln(320, 13, "材料費が@かさんでるんでね。"),
    Ln(330, 21, "……神霊に@免じてください。"),
    Ln(340, 13, "仕方ないね。@じゃあ、行ってくる。"),
    {350, 13, "ほら、取ってきたよ！", 1, 13, 0, 140, 0, 80},
    Ln(360, 21, "ありがとうございます！"),
    Ln(370, 13, "服が焦げちまったけどね。"),
    Ln(380, 21, "水の巻物……@確かに受け取りました。"),
    Ln(390, 2, "神霊に@感謝しないとね。"),
    Ln(400, 1, "大切に@持っていきましょう！"),
};

// This table is constexpr and not just const because k1411Unmet is built from it at compile time.
// Steps 70 and 120 change the view to the far side of the wall and back. Run and SceneCut1411 test
// for these two numbers, so renumbering either line means changing those tests too.
constexpr ScriptLine k1411[] = {
    First(10, 1, 10, 1, "行き止まり……@ですね。"),
    LnP(20, 2, 11, 2, "壁の向こうから@音がするわ。"),
    Ln(30, 2, "剣と……鐘の音？"),
    Ln(40, 1, "誰かが戦っています！"),
    Ln(50, 2, "この隙間から@覗けるわ。"),
    Ln(60, 1, "あっ……！"),
    {70, 42, "……誰かいるの？", 0, 42, 0, 240, 0, 200},
    Ln(80, 1, "ピラさん！@わたしです、アリアです！"),
    Ln(90, 42, "アリア……？@どうしてここに。"),
    Ln(100, 2, "それはこっちの台詞よ。"),
    Ln(110, 42, "魔物に追われて、@ここに閉じ込められたの。"),
    At(120, 2, 200, "出口はないの？"),
    Ln(130, 42, "向こう側に@回り道があるはず。"),
    Ln(140, 2, "じゃあ、@わたしたちがそこから行くわ。"),
    Ln(150, 42, "危ないわ。@魔物がうろついてる。"),
    Ln(160, 42, "死告げの鐘が@鳴り止まないの。"),
    Ln(170, 2, "それでも行くわよ。"),
    Ln(180, 1, "待っていてください！"),
    Ln(190, 42, "……ありがとう。"),
    Ln(200, 2, "その鐘、@何を告げているの？"),
    Ln(210, 42, "大きな死が@近づいている、と。"),
    Ln(220, 1, "大きな死……。"),
    Ln(230, 42, "あの剣のことかも@しれない。"),
    Ln(240, 2, "なら、@なおさら放っておけないわね。"),
    Ln(250, 1, "すぐに@迎えに行きます！"),
    Ln(260, 42, "ええ。@待っているわ。"),
    Ln(270, 2, "回り道を探しましょう。"),
    Ln(280, 1, "はい！"),
    Ln(290, 42, "……気をつけて。"),
};

// Before the party has met the death bell (floors 3 and 7, the sword fight
// of floor 12) she is a stranger behind the wall and names herself.
constexpr ScriptLine k1411AsStranger[] = {
    Ln(80, 1, "大丈夫ですか！@わたしたちは冒険者です！"),
    Ln(90, 42, "冒険者……？@どうしてここに。"),
    Ln(110, 42, "わたしはピラ。@魔物に追われて、@ここに閉じ込められたの。"),
};
// Steps 80, 90 and 110 take the stranger's wording and the rest stays as in k1411. Run passes
// std::size(k1411) for both tables, so an override must reuse a step the base table already has.
constexpr auto k1411Unmet = WithLinesOf(k1411, k1411AsStranger);

// Steps 110 and 160 have no line on purpose: Run handles the fight at 110 and the recruit banner
// at 160 before it gets to PlayScene. A line added under either number would clash with them.
constexpr ScriptLine k1412[] = {
    First(10, 42, 0, 42, "本当に来てくれたのね。"),
    LnP(20, 2, 11, 2, "約束したでしょ。"),
    Ln(30, 42, "でも、@まだ終わりじゃないわ。"),
    LnP(40, 6, 10, 6, "……来る。"),
    LnP(50, 1, 9, 1, "大きな魔物が！"),
    Ln(60, 42, "わたしを閉じ込めた@魔物よ。"),
    Ln(70, 2, "ちょうどいいわ。@まとめて片付けましょう。"),
    Ln(80, 42, "お願い、@あれを倒して。"),
    Ln(90, 2, "任せなさい！"),
    Ln(100, 42, "鐘よ、@彼らに加護を。"),
    AtP(120, 42, 120, 0, 42, 120, "……鐘の音が、止んだ。"),
    LnP(130, 6, 11, 6, "……終わった。"),
    Ln(140, 42, "ありがとう。@あなたたちのおかげよ。"),
    LnP(150, 2, 10, 2, "これからどうするの？"),
};
// Before the swordswoman (roster 6) has joined, roster 3 faces the monster.
constexpr ScriptLine k1412InFenasPlace[] = {
    LnP(40, 3, 10, 3, "……来るぞ。"),
    LnP(130, 3, 11, 3, "……終わったな。"),
};
constexpr auto k1412BeforeFena = WithLinesOf(k1412, k1412InFenasPlace);
// Once the death bell has joined (a game begun with every companion) the
// party has freed a companion and takes her back.
constexpr ScriptLine k1412OfPirraThere[] = {
    LnP(150, 2, 10, 2, "さ、ピラ。@一緒に戻りましょう。"),
};
constexpr auto k1412PirraThere = WithLinesOf(k1412, k1412OfPirraThere);
// The two sets of overrides meet on no step (40 and 130 against 150), so stacking them loses
// nothing.
constexpr auto k1412PirraThereBeforeFena = WithLinesOf(k1412BeforeFena, k1412OfPirraThere);

// The gaps at 80 and 140 belong to the fight and the item notice in Run. Speaker -1, as in step
// 100, is narration and not a party member.
const ScriptLine k1413[] = {
    First(10, 1, 10, 1, "変わった魔物がいます。"),
    LnP(20, 2, 11, 2, "宝石みたいに@光ってるわね。"),
    Ln(30, 1, "なんだか@お腹に何か抱えているような。"),
    LnP(40, 4, 9, 4, "封印の気配がします。"),
    Ln(50, 1, "封印……？"),
    Ln(60, 4, "あの魔物が@何かを飲み込んでいるのでしょう。"),
    Ln(70, 1, "取り返しましょう！"),
    AtP(90, 1, 120, 11, 1, 120, "倒しました！"),
    Ln(100, -1, "倒れた魔物は、@みるみる縮んでいく。"),
    LnP(110, 4, 10, 4, "縮んで……@宝石になりました。"),
    Ln(120, 1, "きれいな緑色です。"),
    LnP(130, 2, 0, 2, "これ、封印の宝石ね。"),
    Ln(160, 4, "第十三階層の@封じられた道に使えそうです。"),
    Ln(170, 1, "あの扉の紋章と@同じ形です！"),
    Ln(180, 2, "なるほど、@鍵だったのね。"),
    Ln(190, 1, "戻ってみましょう。"),
    Ln(200, 2, "暑いところに@逆戻りね……。"),
    Ln(210, 4, "我慢しましょう。"),
    Ln(220, 1, "がんばりましょう！"),
    Ln(230, 2, "はいはい。"),
    Ln(240, 1, "ふふっ。"),
};

// Step 60 is left free for the fight and step 100, after the last line, for the announcement.
constexpr ScriptLine k1415[] = {
    LnP(10, 1, 10, 1, "この気配……@第十一階層と同じです。"),
    LnP(20, 2, 11, 2, "隠しボスってわけね。"),
    Ln(30, 1, "炎をまとっています……。"),
    Ln(40, 2, "熱さには@もう慣れたわよ。"),
    Ln(50, 1, "行きます！"),
    AtP(70, 2, 120, 11, 2, 120, "はあ……@なんとか勝てたわね。"),
    LnP(80, 1, 10, 1, "また、@大樹が震えています。"),
    Ln(90, 2, "隠しボスを倒して、@どこかの封印が解けたみたいね。"),
};

// Before the hidden boss of floor 11 (1127) has been beaten.
constexpr ScriptLine k1415BeforeFloor11s[] = {
    LnP(10, 1, 10, 1, "この気配……@ただならぬ力を感じます。"),
};
constexpr auto k1415First = WithLinesOf(k1415, k1415BeforeFloor11s);

const ScriptLine kOrb1416[] = {
    Ln(10, -1, "光の玉は、@まばゆい光を放って消えた。"),
    LnP(20, 1, 10, 1, "玉が消えました！"),
    LnP(30, 2, 11, 2, "近くの封印が@解けた音がしたわ。"),
    Ln(40, 1, "行ってみましょう。"),
};
const ScriptLine kOrb1417[] = {
    Ln(10, -1, "光の玉は、@まばゆい光を放って消えた。"),
    LnP(20, 1, 10, 1, "また消えました！"),
    LnP(30, 2, 11, 2, "別の封印も@解けたみたいね。"),
    Ln(40, 1, "先へ進めそうです。"),
};

// The scene cut of 1411's steps 70 and 120.
void SceneCut1411(CEvent& e, int s, int f) {
    if (s != 70 && s != 120) return;
    DrawBlackBox(SceneCutAlpha(f, 4, 80, 640));
}

}  // namespace
}  // namespace floor14

using namespace floor14;

template <>
EventResult CTreeEvent<1410>::Run() {
    Frame(*this, {kAlert}, {80, 430});
    // While the notice is up the run ends here, since k1410 has no line for step 410.
    if (SpecialItemNotice(*this, 410, 848, 430)) return EventResult::EVENT_CONTINUE;
    if (step == 350 && stepFrame == 1) SetPortrait(1, 0);
    // All three counts must be reached together. With 400 battles for roster 21, 199 for roster 13
    // and 200 drops the gate stays shut, so the scene starts at 10 and closes at 80.
    const bool gate = BattlesFought(*this, 21) >= 400 && BattlesFought(*this, 13) >= 200 && DropsObtained(*this) >= 200;
    const int closed = PlayScene(*this, k1410, gate ? 200 : 10, {80, 430});
    // Closing at 80 ends the event too, but leaves the flag unfinished and gives nothing; just the
    // scene that closes at 430 pays out item 848.
    if (closed == 430) {
        FinishOwnFlag(*this);
        GiveSpecialItem(848);
    }
    return DoneWhen(closed);
}

template <>
EventResult CTreeEvent<1411>::Run() {
    Frame(*this, {}, {300});
    // Step and frame are copied before PlayScene can move them on, so the scene cut below works
    // with the values this run began with.
    const int s = step;
    const int f = stepFrame;
    if ((s == 70 || s == 120) && f == 70) {
        SetPortraits(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
        messageShown = 0;
        if (s == 120) {
            SetPortrait(11, 2);
            SetPortrait(10, 1);
        }
    }
    // Having her in the roster counts as having met her, even if none of the three earlier events
    // has run to its end (flag value 2).
    const bool met = Joined(*this, 42) || FlagOf(*this, 319) == 2 || FlagOf(*this, 715) == 2 ||
                     FlagOf(*this, 1212) == 2;
    const int closed = PlayScene(*this, met ? k1411 : k1411Unmet.data(), std::size(k1411), 10, {300});
    SceneCut1411(*this, s, f);
    if (closed != 0) {
        FinishOwnFlag(*this);
        // Opens the meeting on the other side of the wall, which the party has just promised to
        // reach.
        SetEventFlag(*this, 1412, 1);
    }
    return DoneWhen(closed);
}

template <>
EventResult CTreeEvent<1412>::Run() {
    Frame(*this, {nullptr, kJoin1, kJoin2}, {180});
    switch (step) {
        case 110: BossBattleStep(*this, 220, 9141, 120); return EventResult::EVENT_CONTINUE;
        case 120: ReturnFromBattle(*this, 9141); break;
        default:
            if (RecruitBanner(*this, 160, 42)) return EventResult::EVENT_CONTINUE;
            break;
    }
    const bool fena = Joined(*this, 6);
    // The conditional mixes a plain array with data() pointers, so the result is a bare pointer
    // and the length has to be passed separately. All four tables are as long as k1412.
    const ScriptLine* lines = Joined(*this, 42) ? (fena ? k1412PirraThere.data() : k1412PirraThereBeforeFena.data())
                              : fena            ? k1412
                                                : k1412BeforeFena.data();
    const int closed = PlayScene(*this, lines, std::size(k1412), 10, {180});
    if (closed != 0) {
        FinishOwnFlag(*this);
        // She is recruited when the scene closes and not at the banner. Joined(42) chooses the
        // table above, so recruiting her earlier would switch the scene to the lines for a
        // companion who is already there.
        RecruitCharacter(*this, 42);
    }
    return DoneWhen(closed);
}

template <>
EventResult CTreeEvent<1413>::Run() {
    Frame(*this, {kAlert}, {250});
    switch (step) {
        case 80: BossBattleStep(*this, 210, 9140, 90); return EventResult::EVENT_CONTINUE;
        case 90: ReturnFromBattle(*this, 9140); break;
        default:
            if (SpecialItemNotice(*this, 140, 850, 160)) return EventResult::EVENT_CONTINUE;
            break;
    }
    const int closed = PlayScene(*this, k1413, 10, {250});
    if (closed != 0) {
        // The notice at step 140 shows the gem in mid-scene, but it is handed over here, and then
        // just to a party that holds none, so that it doesn't get a second one.
        if (CEquipList::ownedCount[850] == 0) GiveSpecialItem(850);
        FinishOwnFlag(*this);
    }
    return DoneWhen(closed);
}

template <>
EventResult CTreeEvent<1415>::Run() {
    Frame(*this, {kAlert}, {110});
    switch (step) {
        case 60: BossBattleStep(*this, 251, 9353, 70); return EventResult::EVENT_CONTINUE;
        case 70: ReturnFromBattle(*this, 0); break;
        // The announcement takes step 100, after the last line at 90, and leads to 110, the
        // closing step.
        case 100: HiddenBossAnnouncementStep(*this, 110); return EventResult::EVENT_CONTINUE;
        default: break;
    }
    const ScriptLine* lines = FlagOf(*this, 1127) == 2 ? k1415 : k1415First.data();
    const int closed = PlayScene(*this, lines, std::size(k1415), 10, {110});
    if (closed != 0) FinishOwnFlag(*this);
    return DoneWhen(closed);
}

template <>
EventResult CTreeEvent<1416>::Run() {
    return OrbOfTheSecondArea(*this, kOrb1416, std::size(kOrb1416));
}

template <>
EventResult CTreeEvent<1417>::Run() {
    return OrbOfTheSecondArea(*this, kOrb1417, std::size(kOrb1417));
}

template <>
EventResult CTreeEvent<1420>::Run() {
    return RefightScript(*this, {{13, 9307, 1}});
}

}  // namespace story10_19
