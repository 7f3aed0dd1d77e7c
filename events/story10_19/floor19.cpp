// Floor 19: the arrival (1900), the reset switch (1910) and the three
// switch-and-seal groups (1911-1922), every seal closed on a fresh floor.
#include <array>
#include <iterator>

#include "events/story10_19/story10_19.h"

namespace story10_19 {
namespace floor19 {
namespace {

constexpr ScriptLine k1900[] = {
    First(10, 1, 11, 1, "第十九階層……@頂はもうすぐです。"),
    LnP(20, 6, 10, 6, "……剣の匂いがする。"),
    LnP(30, 4, 1, 4, "フェナさんにも@分かるのですね。"),
    LnP(40, 44, 0, 44, "この階層は@魔法珠の封印だらけよ。"),
    Ln(50, 6, "……斬れないのか。"),
    Ln(60, 44, "斬っても無駄。@仕掛けを解くしかないわ。"),
    LnP(70, 42, 10, 42, "三つの色の仕掛けが@絡み合っているわね。"),
    Ln(80, 4, "一つ動かすと、@別の封印が閉じるのでしょう。"),
    Ln(90, 44, "そう。@順番を間違えないこと。"),
    LnP(100, 2, 11, 2, "面倒ね。@魔法で吹き飛ばせないの？"),
    Ln(110, 44, "大樹ごと@吹き飛ぶわよ。"),
    Ln(120, 2, "それは困るわね。"),
    Ln(130, 44, "迷ったら、@白い仕掛けで最初に戻せるわ。"),
    Ln(140, 2, "やり直しが利くなら@気が楽ね。"),
    Ln(150, 42, "鐘の音が@どんどん大きくなってる。"),
    Ln(160, 2, "頂に近づいてる証拠ね。"),
    Ln(170, 44, "剣もこちらに@気づいているはずよ。"),
    Ln(180, 2, "望むところよ。"),
    LnP(190, 1, 1, 1, "みなさん、@あと少しです！"),
    Ln(200, 2, "ええ。@一気に登りきるわよ！"),
};
// Before the swordswoman (roster 6) has joined, roster 3 senses the sword.
constexpr ScriptLine k1900InFenasPlace[] = {
    LnP(20, 3, 10, 3, "……剣の気配がするぜ。"),
    LnP(30, 4, 1, 4, "コリンさんにも@分かるのですね。"),
    Ln(50, 3, "……叩っ斬れねえのか。"),
};
// Before the time-weaver (roster 44) has joined (floor 15) roster 4 reads
// the seals and roster 1 warns of their order; before the death bell (42)
// has joined (floor 14) roster 3 says her lines.
constexpr ScriptLine k1900InSannasPlace[] = {
    Ln(40, 4, "この階層は@魔法珠の封印だらけです。"),
    Ln(60, 4, "斬っても無駄でしょう。@仕掛けを解くしかありません。"),
    Ln(90, 1, "順番を@間違えないようにしましょう。"),
    Ln(110, 4, "大樹ごと@吹き飛んでしまいます。"),
    Ln(130, 4, "迷ったら、白い仕掛けで@最初に戻せるようです。"),
    Ln(170, 4, "剣もこちらに@気づいているはずです。"),
};
constexpr ScriptLine k1900InPirrasPlace[] = {
    LnP(70, 3, 10, 3, "三つの色の仕掛けが@絡み合ってやがるな。"),
    Ln(150, 3, "嫌な気配が@どんどん強くなってるぜ。"),
};
constexpr auto k1900BeforeFena = WithLinesOf(k1900, k1900InFenasPlace);

// The reset layout: levers and markers usable, every set A open, every set B closed.
void ResetSeals(CEvent& e) {
    for (int flag = 1911; flag <= 1922; ++flag) SetEventFlag(e, flag, 1);
    for (int flag : {1912, 1916, 1920}) SetEventFlag(e, flag, 0);
}

}  // namespace
}  // namespace floor19

using namespace floor19;

template <>
EventResult CTreeEvent<1900>::Run() {
    Frame(*this, {}, {210});
    // Each of the three who may be away: the swordswoman, the time-weaver,
    // the death bell, in that order of the bits.
    static constexpr std::array<ScriptLine, std::size(k1900)> kBy[8] = {
        WithLinesOf(WithLinesOf(k1900BeforeFena, k1900InSannasPlace), k1900InPirrasPlace),
        WithLinesOf(WithLinesOf(k1900, k1900InSannasPlace), k1900InPirrasPlace),
        WithLinesOf(k1900BeforeFena, k1900InPirrasPlace),
        WithLinesOf(k1900, k1900InPirrasPlace),
        WithLinesOf(k1900BeforeFena, k1900InSannasPlace),
        WithLinesOf(k1900, k1900InSannasPlace),
        k1900BeforeFena,
        std::to_array(k1900),
    };
    const int in = (Joined(*this, 6) ? 1 : 0) | (Joined(*this, 44) ? 2 : 0) | (Joined(*this, 42) ? 4 : 0);
    const int closed = PlayScene(*this, kBy[in].data(), kBy[in].size(), 10, {210});
    if (closed != 0) FinishOwnFlag(*this);
    return DoneWhen(closed);
}

template <>
EventResult CTreeEvent<1910>::Run() {
    return ResetSwitchScript(*this, "第19階層の魔法珠の状態が初期化された。", ResetSeals);
}

template <>
EventResult CTreeEvent<1911>::Run() {
    return SwitchScript(*this, 1912, 1913);
}
template <>
EventResult CTreeEvent<1915>::Run() {
    return SwitchScript(*this, 1916, 1917);
}
template <>
EventResult CTreeEvent<1919>::Run() {
    return SwitchScript(*this, 1920, 1921);
}

template <>
EventResult CTreeEvent<1912>::Run() {
    return BarrierScript(*this, kSealText);
}
template <>
EventResult CTreeEvent<1913>::Run() {
    return BarrierScript(*this, kSealText);
}
template <>
EventResult CTreeEvent<1916>::Run() {
    return BarrierScript(*this, kSealText);
}
template <>
EventResult CTreeEvent<1917>::Run() {
    return BarrierScript(*this, kSealText);
}
template <>
EventResult CTreeEvent<1920>::Run() {
    return BarrierScript(*this, kSealText);
}
template <>
EventResult CTreeEvent<1921>::Run() {
    return BarrierScript(*this, kSealText);
}

template <>
EventResult CTreeEvent<1914>::Run() {
    return MarkerScript(*this);
}
template <>
EventResult CTreeEvent<1918>::Run() {
    return MarkerScript(*this);
}
template <>
EventResult CTreeEvent<1922>::Run() {
    return MarkerScript(*this);
}

}  // namespace story10_19
