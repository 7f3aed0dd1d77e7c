// Floor 2 side scenes: the healer looking for her friend (213) and her
// antidote (220), the first scrap iron (214), the scout passing by (216)
// and the talk about relay points (219).
#include "app/system.h"
#include "events/story02_04/story02_04.h"
#include "platform/platform.h"
#include "tables/equip_list.h"

namespace story02_04 {
namespace {

// Plays talks that open later events or hand over items. Apart from 219, which has one fixed
// scene, a Run picks its line table by who has joined or which events are finished, and PlayScene
// steps through it; pauses, fades and item displays are steps the Run handles itself. A flag of 2
// means finished, and follow-up events are given 1. Where a follow-up waits for several events,
// the test comes after FinishOwnFlag so that the event just ending counts. Items are entered in
// CEquipList only on the closing path.
constexpr ScriptLine k213Lines[] = {
    {10, 1, "こんにちは。@何かお困りですか？"},
    {20, 2, "きょろきょろして、誰か探してるの？"},
    {30, 30, "あら、冒険者さんたち。@ちょうどよかった。"},
    {40, 30, "わたしはデニ。毒花の治療師よ。@人を探しているの。"},
    {50, 1, "どんな方ですか？"},
    {60, 2, "特徴を教えてくれれば、@見かけたら知らせるわ。"},
    {70, 30, "オリンっていう薬師なの。@毒の研究ばかりしている変わり者。"},
    {80, 30, "新しい毒を探すって言って、@一人で上の階層に行ったきりなのよ。"},
    {90, 2, "毒の研究って……物騒ね。"},
    {100, 1, "いつから戻っていないんですか？"},
    {110, 30, "もう十日になるわ。@いくら何でも遅すぎる。"},
    {120, 30, "あの子のことだから、@自分で毒を試して倒れてるかもしれない。"},
    {130, 2, "自分で試すって……。@本当に変わり者なのね。"},
    {140, 30, "腕は確かなのよ？@ただ、加減というものを知らないだけ。"},
    {150, 1, "わかりました。@上の階層で探してみます！"},
    {160, 30, "ありがとう。助かるわ。"},
    {170, 30, "わたしはこの辺りで薬草を集めてる。@何かあったら声をかけてね。"},
    {190, 2, "毒の研究者が行方不明、か。@嫌な予感しかしないわね。"},
    {200, 1, "早く見つけてあげましょう。"},
};
// With a game that starts with every companion joined, the healer and the
// apothecary she looks for are of the party: she has stayed behind here,
// and he has gone ahead alone.
constexpr ScriptLine k213HealerInParty[] = {
    {10, 1, "デニさん！@何かお困りですか？"},
    {30, 30, "あら、みんな。@ちょうどよかった。"},
    {40, 30, "毒花の治療師として、@放っておけない人がいるの。"},
    {50, 1, "どなたのことですか？"},
};
constexpr ScriptLine k213ApothecaryInParty[] = {
    {70, 30, "オリンよ。@毒の研究ばかりしている、あの変わり者。"},
};
// Bit 0: the healer joined, bit 1: the apothecary joined.
constexpr std::array<ScriptLine, std::size(k213Lines)> k213For(int bits) {
    // The copy keeps its size through both replacements, so they can be applied one after the
    // other. They touch different steps, 10 to 50 and 70, and so do not undo each other.
    auto lines = std::to_array(k213Lines);
    if (bits & 1) lines = WithLinesOf(lines, k213HealerInParty);
    if (bits & 2) lines = WithLinesOf(lines, k213ApothecaryInParty);
    return lines;
}
// Built at compile time. The position of a table has to equal its bits value, because Run uses the
// joined bits as the index: the healer alone gives 1, the apothecary alone 2, both 3.
constexpr std::array k213ByState = {k213For(0), k213For(1), k213For(2), k213For(3)};
const PortraitChange k213Portraits[] = {{10, 10, 1}, {20, 11, 2}, {30, 0, 30}, {180, 0, 0}};

constexpr ScriptLine k214Lines[] = {
    {10, 2, "あら、何か光ってるわ。"},
    {20, 3, "鉄の塊だな。@魔物の爪痕が残ってる。"},
    {30, 2, "ただの鉄じゃないわ。@見たことのない刻印が入ってる。"},
    {40, 3, "どこかの機械の部品か？"},
    {50, 1, "割れた跡がありますね。@何かのかけらみたいです。"},
    {60, 2, "割れ口がきれいすぎるわ。@もとは三つで一つだったのかも。"},
    {70, 3, "三つもあるってのか？"},
    {80, 2, "刻印の模様が途中で切れてるの。@残りはきっと他の場所にあるわ。"},
    {90, 2, "持って帰って調べてみたいわね。"},
    {100, 1, "それじゃ、大事に持っていきましょう。"},
    {110, 3, "重てえのは勘弁だぞ。"},
    {120, 2, "わたしが持つわよ。研究材料だもの。"},
};
const PortraitChange k214Portraits[] = {{10, 11, 2}, {20, 10, 3}, {50, 1, 1}};
// The three pieces (214, 310, 416) can be found in any order: the lines
// of a second piece name the floor of the first, those of the third count
// the two before it.
constexpr ScriptLine k214SecondAfter310[] = {
    {30, 2, "この刻印……！@第三階層で拾った鉄の塊と同じよ！"},
    {40, 3, "あのかけらの仲間か？"},
    {60, 2, "割れ口も、あのかけらと合いそうね。@やっぱり三つで一つだったのよ。"},
    {70, 3, "じゃあ、残りはあと一つか。"},
    {80, 2, "刻印の模様は、まだ途中で切れてるの。@最後の一つも、きっとどこかにあるわ。"},
};
constexpr ScriptLine k214SecondAfter416[] = {
    {30, 2, "この刻印……！@第四階層で拾った鉄の塊と同じよ！"},
    {40, 3, "あのかけらの仲間か？"},
    {60, 2, "割れ口も、あのかけらと合いそうね。@やっぱり三つで一つだったのよ。"},
    {70, 3, "じゃあ、残りはあと一つか。"},
    {80, 2, "刻印の模様は、まだ途中で切れてるの。@最後の一つも、きっとどこかにあるわ。"},
};
constexpr ScriptLine k214Third[] = {
    {30, 2, "この刻印……！@今まで拾った二つのかけらと同じよ！"},
    {40, 3, "まさか、最後のかけらか？"},
    {60, 2, "割れ口が、二つのかけらとぴったり合うわ。"},
    {70, 3, "これで三つそろったってわけか。"},
    {80, 2, "ええ。刻印の模様も、@これで一つにつながるはずよ。"},
};
// The three override tables replace the same steps, 30, 40, 60, 70 and 80, so each is laid on the
// plain lines and not on another variant. Row 50 serves every case.
constexpr auto k214LinesAfter310 = WithLinesOf(k214Lines, k214SecondAfter310);
constexpr auto k214LinesAfter416 = WithLinesOf(k214Lines, k214SecondAfter416);
constexpr auto k214LinesThird = WithLinesOf(k214Lines, k214Third);

constexpr ScriptLine k216Lines[] = {
    {10, 5, "待て、誰か来る。@足音が軽い。"},
    {20, 1, "冒険者の方でしょうか？"},
    {30, 18, "おっと、あんたたちか。@第一階層以来だな。"},
    {40, 18, "覚えてるか？　風切りの斥候、ロスクだ。@今はこの辺りを見回ってる。"},
    {50, 5, "斥候か。@どうりで足音が軽いわけだ。"},
    {60, 1, "この階層に詳しいんですか？"},
    {70, 18, "まあな。魔物の通り道なら@たいてい頭に入ってる。"},
    {80, 18, "それより、あんたたちは@どれだけの魔物と戦ってきた？"},
    {90, 2, "数えてないけど、それなりにね。"},
    {100, 18, "魔物を知ることは、@生き残ることだ。覚えておきな。"},
    {110, 2, "あなた、魔物を調べているの？"},
    {120, 18, "そんなところさ。@上で会ったら、また話そう。"},
    {130, 2, "……行っちゃった。@風みたいな人ね。", -1, 0, 0, 60, 68},
    {140, 1, "また会えるといいですね。"},
};
const PortraitChange k216Portraits[] = {{10, 11, 5}, {20, 10, 1}, {30, 0, 18}, {90, 11, 2}, {130, 0, 0}};
// Before the gunner (roster 5) has joined, roster 3 hears the scout coming
// and his portrait stands where the gunner's would.
constexpr ScriptLine k216ToldByCorin[] = {
    {10, 3, "待て、誰か来るぞ。@足音が軽い。"},
    {50, 3, "斥候か。@どうりで足音が軽いわけだ。"},
};
constexpr auto k216LinesBeforeEdric = WithLinesOf(k216Lines, k216ToldByCorin);
// The scout already one of the party (a game that starts with every
// companion joined), scouting ahead.
constexpr ScriptLine k216InParty[] = {
    {20, 1, "ロスクさんでしょうか？"},
    {30, 18, "おっと、あんたたちか。@また先回りさせてもらったぜ。"},
    {40, 18, "今はこの辺りを見回ってる。@先の様子は任せとけ。"},
    {140, 1, "また、すぐに会えますよね。"},
};
constexpr auto k216LinesJoined = WithLinesOf(k216Lines, k216InParty);
// The two overrides rewrite different steps, 10 and 50 in one and 20, 30, 40 and 140 in the other,
// so laying the second over the first keeps both.
constexpr auto k216LinesJoinedBeforeEdric = WithLinesOf(k216LinesBeforeEdric, k216InParty);
const PortraitChange k216PortraitsBeforeEdric[] = {{10, 11, 3}, {20, 10, 1}, {30, 0, 18}, {90, 11, 2}, {130, 0, 0}};

const ScriptLine k219Lines[] = {
    {10, 2, "見て。床に変な紋様があるわ。"},
    {20, 1, "光っていますね。なんでしょう？"},
    {30, 2, "転移の術式よ。@しかも、かなり古いもの。"},
    {40, 2, "ちょっと調べてみるわね。"},
    {50, 1, "ブレンナさん、気をつけてください。", -1, 0, 0, 60, 68},
    {60, 2, "大丈夫よ。@暴れるような術式じゃないわ。"},
    {70, 4, "ブレンナさん、@それは中継点ではありませんか？", 0, 4, 0, 60, 68},
    {80, 2, "中継点？"},
    {90, 3, "昔の冒険者が残した仕掛けだ。@町と行き来できるらしい。"},
    {100, 3, "一度踏んでおけば、@町から直接ここまで来られるってわけだ。"},
    {110, 2, "それは便利ね。@階層を登り直さなくて済むわ。"},
    {120, 1, "すごいです！　昔の人の知恵ですね。"},
    {130, 2, "術式の組み方も見事だわ。@今の魔導師には真似できない。"},
    {140, 2, "どこかに他の中継点もあるはずよ。"},
    {150, 4, "見つけたら、忘れずに@踏んでおきましょう。"},
    {160, 2, "ええ。探索がずっと楽になるわ。"},
    {170, 1, "はい！　覚えておきます。"},
    {180, 2, "じゃ、先に進みましょうか。"},
};
// Pairs of entries for one step move roster 2: at 50 slot 11 is emptied and she goes to slot 0 to
// look at the floor, and at 70 slot 0 is emptied and she returns to 11.
const PortraitChange k219Portraits[] = {{10, 11, 2}, {20, 10, 1}, {50, 11, 0}, {50, 0, 2},
                                        {70, 0, 0},  {70, 11, 2}, {90, 1, 3}};

// Two visits share this table: 10 to 50 without the glands, closed at 60, and 200 to 420 with
// them, closed at 430. Steps 330, 340 and 370 have no row and belong to the fade and the item
// display in Run.
constexpr ScriptLine k220Lines[] = {
    {10, 1, "デニさん、こんにちは。"},
    {20, 30, "あら、あなたたち。@オリンは見つかった？"},
    {30, 30, "……毒で動けずにいる！？@それなら、二つの毒腺が要るわ。@そろったら、すぐに持ってきて。"},
    {40, 2, "二つの毒腺ね。@覚えておくわ。", 11, 2, 0, 60, 68},
    {50, 1, "また来ますね。", -1, 0, 0, 60, 68},
    {200, 30, "その毒腺……！@二つともそろえてくれたのね。"},
    {210, 2, "超血液毒の毒腺と神経毒の毒腺よ。@これで合ってる？"},
    {220, 30, "ええ、間違いないわ。@オリンが倒れた毒の元だもの。"},
    {230, 1, "これで解毒薬が作れるんですか？"},
    {240, 30, "毒をもって毒を制す、よ。@二つを混ぜれば打ち消し合うの。"},
    {250, 2, "理屈は分かるけど、@分量を間違えたら大変ね。"},
    {260, 30, "そこは治療師の腕の見せ所。"},
    {270, 30, "少し時間をちょうだい。@すぐに仕上げるから。"},
    {280, 1, "お願いします！"},
    {290, 30, "毒花の治療師の名にかけて、@必ず成功させてみせるわ。"},
    {300, 30, "それじゃ、始めるわよ。"},
    {310, 30, "……少し離れていて。@煙を吸うと目が回るから。"},
    {320, 2, "分かったわ。"},
    {350, 1, "できましたか……？"},
    {360, 30, "ええ。特製の解毒薬よ。"},
    {380, 1, "ありがとうございます、デニさん！"},
    {390, 30, "これをオリンに飲ませてあげて。@あの子をお願いね。"},
    {400, 2, "任せておいて。@必ず届けるわ。"},
    {410, 1, "急ぎましょう！", -1, 0, 0, 80, 88},
    {420, 2, "ええ。第三階層へ向かうわよ。"},
};
const PortraitChange k220Portraits[] = {{10, 10, 1},  {20, 0, 30},  {30, 0, 30},  {40, 0, 0},
                                        {200, 0, 30}, {210, 11, 2}, {230, 10, 1}, {350, 10, 1},
                                        {360, 0, 30}, {400, 11, 2}, {410, 0, 0}};
// Before the apothecary is found poisoned on floor 3 the party has no news
// of him and knows nothing of the poison glands.
constexpr ScriptLine k220NotYetFound[] = {
    {30, 30, "……そう、まだなのね。@上の階層で見かけたら、@すぐに知らせてちょうだい。"},
    {40, 2, "ええ。見つけたら必ず知らせるわ。", 11, 2, 0, 60, 68},
};
// Only 30 and 40 change, so the visit with both glands reads the same from either table.
constexpr auto k220LinesBeforeTheFind = WithLinesOf(k220Lines, k220NotYetFound);

}  // namespace

template <>
EventResult CFloorEvent<213>::Run() {
    Preamble(*this, {}, {210});
    const Scene scene = MakeScene(k213ByState[(Joined(*this, 30) ? 1 : 0) | (Joined(*this, 15) ? 2 : 0)], k213Portraits);
    if (step == 180) {
        // Step 180 has no line; the call is needed for its portrait entry, which empties slot 0 as
        // the healer leaves. WaitStep then holds the pause for 60 frames before 190.
        PlaySceneLine(*this, scene);
        WaitStep(*this, 60, 190);
        return EventResult::EVENT_CONTINUE;
    }
    const int closed = PlayScene(*this, scene, {210});
    if (closed != 0) {
        FinishOwnFlag(*this);
        // 220 is the later talk with the healer, which reads 315 to learn whether the apothecary
        // has been found.
        for (int n : {220, 313, 315}) SetEventFlag(*this, n, 1);
    }
    return DoneWhen(closed);
}

template <>
EventResult CFloorEvent<214>::Run() {
    Preamble(*this, {"img1/Event/Alert.png"}, {140});
    if (step == 130) {
        // This step only displays the piece; item 821 is entered as owned when the scene closes.
        UnfoldingItemStep(*this, 821, 140);
        return EventResult::EVENT_CONTINUE;
    }
    // The case of both finished is tested first, since it would satisfy the single tests as well.
    // With 310 finished and 416 not, k214LinesAfter310 is used.
    const bool third = FlagOf(*this, 310) == 2, fourth = FlagOf(*this, 416) == 2;
    const Scene scene = third && fourth ? MakeScene(k214LinesThird, k214Portraits)
                        : third         ? MakeScene(k214LinesAfter310, k214Portraits)
                        : fourth        ? MakeScene(k214LinesAfter416, k214Portraits)
                                        : MakeScene(k214Lines, k214Portraits);
    const int closed = PlayScene(*this, scene, {140});
    if (closed != 0) {
        FinishOwnFlag(*this);
        // Has to follow FinishOwnFlag, which brings flag 214 to 2. The pieces come in any order,
        // so 510 is set here only if this is the last of the three.
        if (FlagOf(*this, 214) == 2 && BothFinished(*this, 310, 416)) SetEventFlag(*this, 510, 1);
        CEquipList::everObtained[821] = 1;
        // Set and not added to, so the count is 1 whatever it was before.
        CEquipList::ownedCount[821] = 1;
    }
    return DoneWhen(closed);
}

template <>
EventResult CFloorEvent<216>::Run() {
    Preamble(*this, {}, {150});
    const bool edric = Joined(*this, 5);
    // Rosters 18 and 5 are asked separately, which gives four scenes. The portraits depend on
    // roster 5 alone, because the scout stands in slot 0 either way.
    const Scene scene = Joined(*this, 18)
                            ? (edric ? MakeScene(k216LinesJoined, k216Portraits)
                                     : MakeScene(k216LinesJoinedBeforeEdric, k216PortraitsBeforeEdric))
                        : edric ? MakeScene(k216Lines, k216Portraits)
                                : MakeScene(k216LinesBeforeEdric, k216PortraitsBeforeEdric);
    const int closed = PlayScene(*this, scene, {150});
    if (closed != 0) {
        FinishOwnFlag(*this);
        SetEventFlag(*this, 410, 1);
    }
    return DoneWhen(closed);
}

template <>
EventResult CFloorEvent<219>::Run() {
    Preamble(*this, {}, {190});
    const int closed = PlayScene(*this, MakeScene(k219Lines, k219Portraits), {190});
    if (closed != 0) FinishOwnFlag(*this);
    return DoneWhen(closed);
}

template <>
EventResult CFloorEvent<220>::Run() {
    Preamble(*this, {"img1/Event/Alert.png"}, {60});
    const Scene scene = FlagOf(*this, 315) == 2 ? MakeScene(k220Lines, k220Portraits)
                                                : MakeScene(k220LinesBeforeTheFind, k220Portraits);
    const int f = stepFrame;
    switch (step) {
        case 0: {
            // One of each gland is enough but both kinds are needed: two of 824 and none of 825
            // still lead to 10.
            const bool both = CEquipList::ownedCount[824] >= 1 && CEquipList::ownedCount[825] >= 1;
            BranchAtWaitEnd(*this, both ? 200 : 10);
            return EventResult::EVENT_CONTINUE;
        }
        case 330:
            DrawBlackBox(5 * f);
            // The black box reaches 255 at frame 51, so by the end of the wait the screen is dark
            // and portraits and message can be removed unseen.
            if (WaitStep(*this, 60, 340)) {
                SetPortraits(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
                messageShown = 0;
            }
            return EventResult::EVENT_CONTINUE;
        case 340:
            // Starts at 595, far above full black, so the dark holds until the value is down to
            // 255 at frame 69; it then clears to 0 at frame 120.
            DrawBlackBox(600 - 5 * f);
            WaitStep(*this, 120, 350);
            return EventResult::EVENT_CONTINUE;
        case 370: UnfoldingItemStep(*this, 826, 380); return EventResult::EVENT_CONTINUE;
        case 430:
            if (ClosingStep(*this, false)) {
                FinishOwnFlag(*this);
                // The glands are used up whatever their number, and a single 826 takes their
                // place.
                CEquipList::ownedCount[824] = 0;
                CEquipList::ownedCount[825] = 0;
                CEquipList::everObtained[826] = 1;
                CEquipList::ownedCount[826] = 1;
                // Asks about flag 220 itself, so it must come after FinishOwnFlag; 513 is set here
                // when 413 was finished earlier.
                if (BothFinished(*this, 220, 413)) SetEventFlag(*this, 513, 1);
                return EventResult::EVENT_DONE;
            }
            return EventResult::EVENT_CONTINUE;
        default: break;
    }
    // The short visit ends here at 60 with the event's own flag untouched, so the healer can be
    // asked again. That flag is finished in step 430 alone.
    return DoneWhen(PlayScene(*this, scene, {60}));
}

}  // namespace story02_04
