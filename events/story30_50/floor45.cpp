// Floor 45 (B6F): three shadow battles (4512, 4513, 4514) and the two
// purple-ice blocks that melt away for one charm each (4515, 4516).
#include <iterator>

#include "events/story30_50/basement.h"

namespace basement {
namespace floor45 {
namespace {

const ScriptLine k4512[] = {
    At(10, 1030, 0, 1030, 31, "毒の花は、@癒しの花より美しい。"),
    P(20, 31, 10, 31, "デニさんの影……。@占いに出ていた通りね。"),
    P(30, 30, 11, 30, "わたしの影が、@毒だけを育てている。"),
    L(40, 31, "占いでは、@影はもう一つ。"),
    L(50, 1030, "癒しなど、@まやかしよ。"),
    P(60, 1031, 1, 1031, "未来は見えている。@あなたたちの負けよ。"),
    L(70, 30, "エロアさんの影まで。"),
    L(80, 31, "わたしの占いを@勝手に語らないで。"),
    L(90, 30, "毒と薬は紙一重。@それを教えてあげます。"),
    L(100, 31, "ええ。@未来はわたしたちが決めるわ。"),
    P(110, 4, 11, 4, "お二人とも、@援護いたします。"),
    P(160, 1, 11, 1, "みなさん、@大丈夫ですか？"),
    P(170, 30, 10, 30, "ええ。@毒はもう抜けました。"),
    P(180, 31, 0, 31, "占いの通り、@わたしたちの勝ちね。"),
};

const ScriptLine k4513[] = {
    At(10, 44, 11, 44, 31, "ここの時は、@二つに分かれているわ。"),
    P(20, 47, 10, 47, "分かれた時に、@影が二つか。"),
    L(30, 44, "ヴァロ、@あなたとウィサの影よ。"),
    P(40, 1047, 0, 1047, "加護など要らない。@盾で殴ればいい。"),
    P(50, 1048, 1, 1048, "守るのはもう疲れた。@壊すほうが楽。"),
    L(60, 47, "……耳が痛いな。"),
    P(70, 48, 9, 48, "兄さん、@あれはわたしたちじゃない。"),
    L(80, 47, "分かってる。"),
    L(90, 44, "時の淀みは、@わたしが抑えておく。"),
    L(100, 47, "頼む、サンナ。"),
    L(110, 48, "兄さん、@一緒に守ろう。"),
    L(120, 47, "ああ。@加護の双子の力を見せてやる！"),
    P(170, 48, 11, 48, "終わったね、@兄さん。"),
    P(180, 47, 10, 47, "ああ。@影は疲れてたのかもな。"),
    P(190, 44, 0, 44, "分かれた時も、@一つに戻ったわ。"),
    L(200, 47, "ありがとう、@サンナ。"),
    L(210, 48, "欠片は二つ。@ちゃんと拾ったよ。"),
};

const ScriptLine k4514[] = {
    At(10, 46, 11, 46, 31, "……気配が二つ。@どっちも、知った顔だな。"),
    P(20, 11, 10, 11, "……我の影か。"),
    P(30, 1046, 0, 1046, "表も裏も、@斬ってしまえば同じこと。"),
    P(40, 1011, 1, 1011, "刈り取れ。@命など、全部。"),
    L(50, 11, "……死神は、@命を刈るだけの者ではない。"),
    L(60, 46, "キュレル、@珍しく喋るな。"),
    L(70, 46, "俺の影は、@裏返った双剣か。"),
    L(80, 1011, "見送るだけの死神など、@要らない。"),
    L(90, 11, "……なら、@見送ってやる。お前を。"),
    L(100, 46, "いいだろう。@表と裏、両方でいこう。"),
    L(110, 11, "……行くぞ。"),
    P(120, 1, 11, 1, "わたしたちも@一緒に戦います！"),
    P(170, 11, 11, 11, "……見送った。"),
    P(180, 46, 0, 46, "影にしては、@いい太刀筋だった。"),
    L(190, 11, "……ああ。"),
    P(200, 1, 1, 1, "お二人とも、@怪我はありませんか？"),
    L(210, 46, "かすり傷さ。"),
    L(220, 1, "よかった……。"),
    L(230, 11, "……欠片を。"),
    L(240, 46, "分かってる。@ちゃんと拾った。"),
    L(250, 11, "……先へ行け。"),
    L(260, 46, "キュレルは@来ないのか？"),
    L(270, 11, "……まだ、@見届けるものがある。"),
    L(280, 1, "また会いましょうね。"),
};

constexpr char kPurpleIceClosed[] = "謎の紫色の氷塊が道を塞いでいる。@とても固く、壊すのは難しそうだ。";
constexpr char kPurpleIceMelting[] = "持っていた「%s」が静かに光を放つと、@紫色の氷塊が跡形もなく消えていった。";

}  // namespace
}  // namespace floor45

using namespace floor45;

template <>
EventResult CBasementEvent<4512>::Run() {
    static constexpr BattleScene kScene{
        k4512, std::size(k4512), 120, 250, {{12, 2030, 1}, {13, 2016, 1}, {14, 2031, 1}}, 3, {}, 0, 140, 3, 190, false};
    return PlayBattleScene(*this, kScene);
}

template <>
EventResult CBasementEvent<4513>::Run() {
    static constexpr BattleScene kScene{k4513, std::size(k4513), 130, 250, {{15, 2047, 1}, {16, 2048, 1}}, 2, {}, 0,
                                        150, 2, 220, false};
    return PlayBattleScene(*this, kScene);
}

template <>
EventResult CBasementEvent<4514>::Run() {
    static constexpr BattleScene kScene{k4514, std::size(k4514), 130, 250, {{13, 2011, 1}, {15, 2046, 1}}, 2, {}, 0,
                                        150, 2, 290, false};
    return PlayBattleScene(*this, kScene);
}

template <>
EventResult CBasementEvent<4515>::Run() {
    return IceBlockScript(*this, 916, kPurpleIceClosed, kPurpleIceMelting);
}

template <>
EventResult CBasementEvent<4516>::Run() {
    return IceBlockScript(*this, 916, kPurpleIceClosed, kPurpleIceMelting);
}

}  // namespace basement
