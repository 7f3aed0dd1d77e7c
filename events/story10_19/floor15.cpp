// Floor 15: the strong foe that shrinks into the ruby seal (1510), the
// time-weaver who tests the party and joins (1511) and the late re-fight on
// the guardian's cell (1512).
#include <array>
#include <iterator>

#include "events/story10_19/story10_19.h"

namespace story10_19 {
namespace floor15 {
namespace {

const ScriptLine k1510[] = {
    First(10, 2, 11, 2, "止まって。@この先に何かいるわ。"),
    LnP(20, 1, 10, 1, "大きな影が……@こちらを見ています。"),
    Ln(30, 2, "魔力の塊みたいな魔物ね。@ただ者じゃないわ。"),
    Ln(40, 1, "お腹のあたりが@赤く光っています。"),
    Ln(50, 2, "第十四階層の魔物と@同じ光り方よ。"),
    Ln(60, 1, "また封印を@飲み込んでいるのでしょうか。"),
    Ln(70, 2, "確かめる方法は@一つだけね。行くわよ！"),
    AtP(90, 2, 120, 11, 2, 120, "ふう……@しぶとい相手だったわね。"),
    LnP(100, 1, 10, 1, "あっ、魔物が……！"),
    Ln(110, -1, "倒れた魔物は、@みるみる縮んでいく。"),
    Ln(120, 2, "やっぱり。@赤い宝石になったわ。"),
    Ln(150, 1, "紅玉の封印……@きれいな赤色です。"),
    Ln(160, 2, "どこかの封じられた道が@これで開くはずよ。"),
};

constexpr ScriptLine k1511[] = {
    First(10, 1, 10, 1, "あれ？@あそこに誰か立っています。"),
    LnP(20, 44, 0, 44, "待っていたわ、@霊珠の巫女。"),
    LnP(30, 2, 11, 2, "サンナじゃない。@また会ったわね。"),
    LnP(40, 42, 9, 42, "サンナ、@無事だったのね。"),
    Ln(50, 44, "ええ、ピラ。@剣の気配を追っていたの。"),
    Ln(60, 1, "剣は@見つかりましたか？"),
    Ln(70, 44, "もっと上よ。@気配は頂へ向かっている。"),
    Ln(80, 42, "なら、@一緒に行きましょう。"),
    Ln(90, 44, "その前に、@確かめたいことがあるの。"),
    Ln(100, 2, "確かめたいこと？"),
    Ln(110, 44, "あなたたちが@あの剣に届くかどうか。"),
    Ln(120, 1, "わたしたちの力を@試すということですか？"),
    Ln(130, 44, "そう。@時の歪みを一つ、ここに呼ぶわ。"),
    Ln(140, 42, "サンナ、@無茶はしないで。"),
    Ln(150, 44, "大丈夫。@手加減はするつもりよ。"),
    Ln(160, 2, "つもり、ってところが@気になるわね。"),
    Ln(170, 44, "勝てなければ、@この先へは進ませない。"),
    Ln(180, 1, "分かりました。@受けて立ちます！"),
    Ln(190, 44, "では、始めましょう。"),
    AtP(210, 44, 120, 0, 44, 120, "……見事ね。@時の歪みを破るなんて。"),
    Ln(220, 44, "あなたたちなら@剣に届くかもしれない。"),
    LnP(230, 2, 11, 2, "かもしれない、@じゃなくて届かせるのよ。"),
    LnP(240, 1, 10, 1, "サンナさんも@一緒に来てくれますか？"),
    LnP(250, 42, 9, 42, "わたしからもお願い。@あなたの力が要るの。"),
    Ln(260, 44, "ええ。@そのために待っていたの。"),
    Ln(270, 1, "ありがとうございます！"),
    Ln(280, 44, "時を繰る術、@存分に使って。"),
    Ln(290, 2, "頼りにしてるわよ。"),
    Ln(300, 44, "よろしく、みんな。"),
};

// Before the party has met the time-weaver (floors 3 and 7, the sword fight
// of floor 12) she names herself.
constexpr ScriptLine k1511AsStranger[] = {
    LnP(20, 44, 0, 44, "待っていたわ、霊珠の巫女。@わたしはサンナ。@時繰りの術師よ。"),
    LnP(30, 2, 11, 2, "時繰り……？@わたしたちを待ってたの？"),
};
// Before the death bell (roster 42) has joined (floor 14) roster 4 says her
// lines.
constexpr ScriptLine k1511InPirrasPlace[] = {
    LnP(40, 4, 9, 4, "剣の行方を@ご存じなのですか？"),
    Ln(50, 44, "ええ。@ずっと剣の気配を追っていたの。"),
    Ln(80, 4, "では、@わたしたちとご一緒に。"),
    Ln(140, 4, "どうか、@お手柔らかに。"),
    LnP(250, 4, 9, 4, "わたしからも@お願いいたします。"),
};
constexpr auto k1511Unmet = WithLinesOf(k1511, k1511AsStranger);
constexpr auto k1511BeforePirra = WithLinesOf(k1511, k1511InPirrasPlace);
constexpr auto k1511UnmetBeforePirra = WithLinesOf(k1511Unmet, k1511InPirrasPlace);
// Once the time-weaver has joined (a game begun with every companion) she
// has gone ahead alone; she tests the party and goes on as one of them.
constexpr ScriptLine k1511OfSannaThere[] = {
    LnP(30, 2, 11, 2, "サンナ！@一人で先に行ってたの？"),
    LnP(240, 1, 10, 1, "サンナさん、@また一緒に行きましょう！"),
    Ln(260, 44, "ええ。@もう一人では行かない。"),
    Ln(300, 44, "改めてよろしく、みんな。"),
};
constexpr auto k1511SannaThere = WithLinesOf(k1511, k1511OfSannaThere);
constexpr auto k1511SannaThereBeforePirra = WithLinesOf(k1511BeforePirra, k1511OfSannaThere);

}  // namespace
}  // namespace floor15

using namespace floor15;

template <>
EventResult CTreeEvent<1510>::Run() {
    return GuardianScript(*this, k1510, 9150, 851);
}

template <>
EventResult CTreeEvent<1511>::Run() {
    Frame(*this, {nullptr, kJoin1, kJoin2}, {330});
    switch (step) {
        case 200: BossBattleStep(*this, 220, 9151, 210); return EventResult::EVENT_CONTINUE;
        case 210: ReturnFromBattle(*this, 9151); break;
        default:
            if (RecruitBanner(*this, 310, 44)) return EventResult::EVENT_CONTINUE;
            break;
    }
    const bool met = Joined(*this, 44) || FlagOf(*this, 319) == 2 || FlagOf(*this, 715) == 2 ||
                     FlagOf(*this, 1212) == 2;
    const bool pirra = Joined(*this, 42);
    const ScriptLine* lines = Joined(*this, 44) ? (pirra ? k1511SannaThere.data() : k1511SannaThereBeforePirra.data())
                              : met ? (pirra ? k1511 : k1511BeforePirra.data())
                                  : (pirra ? k1511Unmet.data() : k1511UnmetBeforePirra.data());
    const int closed = PlayScene(*this, lines, std::size(k1511), 10, {330});
    if (closed != 0) {
        FinishOwnFlag(*this);
        RecruitCharacter(*this, 44);
    }
    return DoneWhen(closed);
}

template <>
EventResult CTreeEvent<1512>::Run() {
    return RefightScript(*this, {{13, 9308, 1}});
}

}  // namespace story10_19
