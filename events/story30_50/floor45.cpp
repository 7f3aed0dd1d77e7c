// Floor 45 (B6F): three shadow battles (4512, 4513, 4514) and the two
// purple-ice blocks that melt away for one charm each (4515, 4516).
#include <iterator>

#include "events/story30_50/basement.h"

namespace basement {
namespace floor45 {
namespace {

// Steps 120 to 150 are left to the battle and the find. Only two of the three enemies speak
// beforehand: 1030 and 1031 have lines, while enemy 2016 fights without one.
const ScriptLine k4512[] = {
    At(10, 1030, 0, 1030, 31, "毒の花は、@癒しの花より美しい。"),
    P(20, 31, 10, 31, "毒の花の影……。@占いに出ていた通りね。"),
    P(30, 30, 11, 30, "わたしの影が、@毒だけを育てている。"),
    L(40, 31, "占いでは、@影はもう一つ。"),
    L(50, 1030, "癒しなど、@まやかしよ。"),
    P(60, 1031, 1, 1031, "未来は見えている。@あなたたちの負けよ。"),
    L(70, 30, "もう一つの影まで。"),
    L(80, 31, "わたしの占いを@勝手に語らないで。"),
    L(90, 30, "毒と薬は紙一重。@それを教えてあげます。"),
    L(100, 31, "ええ。@未来はわたしたちが決めるわ。"),
    P(110, 4, 11, 4, "お二人とも、@援護いたします。"),
    P(160, 1, 11, 1, "みなさん、@大丈夫ですか？"),
    P(170, 30, 10, 30, "ええ。@毒はもう抜けました。"),
    P(180, 31, 0, 31, "占いの通り、@わたしたちの勝ちね。"),
};
// The healer's and the fortune teller's shadows before they have joined:
// Bren and Corin say their lines.
const ScriptLine k4512BeforeDeni[] = {
    P(30, 2, 11, 2, "毒の花ばかり@育ててる影ね。"),
    L(70, 2, "もう一つの影まで。"),
    L(90, 2, "毒と薬は紙一重。@教えてあげるわ。"),
    P(170, 2, 10, 2, "ええ。@毒はもう抜けたわ。"),
};
// These steps do not overlap with those of k4512BeforeDeni, so with both members away the two
// tables simply add up: 20 and 40 come from here, 30 and 70 from there.
const ScriptLine k4512BeforeEloa[] = {
    P(20, 3, 10, 3, "毒の花の影か……。@嫌な予感が当たったな。"),
    L(40, 3, "影は、@もう一つありそうだぜ。"),
    L(80, 3, "勝手に@未来を語るなよ。"),
    L(100, 3, "ああ。@未来は俺たちが決める。"),
    P(180, 3, 0, 3, "俺たちの勝ちだな。"),
};

// The battle starts at 130 and the find at 150, so there is no line between 120 and 170. Step 210
// speaks of two fragments, which matches the find count of the scene.
const ScriptLine k4513[] = {
    At(10, 44, 11, 44, 31, "ここの時は、@二つに分かれているわ。"),
    P(20, 47, 10, 47, "分かれた時に、@影が二つか。"),
    L(30, 44, "分かれた時に、@二つの影が映ってるの。"),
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
// The twins' shadows before the twins or the time mage have joined.
const ScriptLine k4513BeforeWisa[] = {
    P(70, 2, 9, 2, "あれは、@あなたじゃないわ。"),
    L(110, 2, "一緒に、@守りましょう。"),
    P(170, 2, 11, 2, "終わったわね。"),
    L(210, 2, "欠片は二つ。@ちゃんと拾ったわ。"),
};
// Steps 70, 110 and 170 keep speaker 48 but drop the words addressed to her brother. Steps 100 and
// 200 name nobody, so they hold whether or not member 44 is there.
const ScriptLine k4513BeforeVaro[] = {
    P(20, 3, 10, 3, "分かれた時に、@影が二つか。"),
    L(60, 3, "……耳が痛えな。"),
    P(70, 48, 9, 48, "あれは、@わたしたちじゃない。"),
    L(80, 3, "分かってる。"),
    L(100, 3, "頼むぜ。"),
    L(110, 48, "一緒に、@守ろう。"),
    L(120, 3, "よし、@まとめてかかるぞ！"),
    P(170, 48, 11, 48, "終わったね。"),
    P(180, 3, 10, 3, "ああ。@影は疲れてたのかもな。"),
    L(200, 3, "ありがとよ。"),
};
// Steps 100 and 200 are spoken by 47 and thank Dalia by name. They suit only a party that has 47;
// without him the entries of k4513BeforeVaro for the same steps must take precedence.
const ScriptLine k4513BeforeSanna[] = {
    At(10, 4, 11, 4, 31, "ここの空気は、@二つに分かれています。"),
    L(30, 4, "分かれた空気に、@二つの影が映っています。"),
    L(90, 4, "影の動きは、@わたしが抑えます。"),
    L(100, 47, "頼む、ダリア。"),
    P(190, 4, 0, 4, "分かれた空気も、@一つに戻りました。"),
    L(200, 47, "ありがとう、@ダリア。"),
};
// Only member 46 has a replacement table in this event. The lines of 11 stay as they are in either
// case, so the entries here have to work as answers to them: 260 asks the question that 11 answers
// at 270.
const ScriptLine k4514BeforeUbel[] = {
    At(10, 3, 11, 3, 31, "……気配が二つだ。@どっちも物騒だな。"),
    L(60, 3, "ずいぶん@喋る死神だな。"),
    L(70, 3, "もう一つは、@裏返った双剣の影か。"),
    L(100, 3, "いいだろう。@まとめてかかるぞ。"),
    P(180, 3, 0, 3, "影にしては、@いい太刀筋だったぜ。"),
    L(210, 3, "かすり傷さ。"),
    L(240, 3, "分かってる。@ちゃんと拾った。"),
    L(260, 3, "あんたは@来ないのか？"),
};

// Both shadows speak before the fight, 1046 and 1011, and return as enemies 2046 and 2011. Steps
// 130 to 160 stay empty for the battle and the find.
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
// The %s receives the name of the charm when the block melts. Keep exactly one string placeholder
// here, because both ice blocks pass this text to the same script.
constexpr char kPurpleIceMelting[] = "持っていた「%s」が静かに光を放つと、@紫色の氷塊が跡形もなく消えていった。";

}  // namespace
}  // namespace floor45

using namespace floor45;

template <>
EventResult CBasementEvent<4512>::Run() {
    // Three enemies and three fragments. The find at 140 comes two steps after the battle at 120,
    // and 190 is the first step past the last line, 180.
    static constexpr BattleScene kScene{
        k4512, std::size(k4512), 120, 250, {{12, 2030, 1}, {13, 2016, 1}, {14, 2031, 1}}, 3, {}, 0, 140, 3, 190, false};
    ScriptLine lines[std::size(k4512)];
    // kScene is constant and shared by later calls, so the lines are swapped in a copy. The line
    // count carries over unchanged, which is right because the buffer has as many entries as
    // k4512.
    BattleScene scene = kScene;
    scene.lines = LinesOfThoseThere(*this, k4512, {WhileAway({30}, k4512BeforeDeni), WhileAway({31}, k4512BeforeEloa)},
                                    lines);
    return PlayBattleScene(*this, scene);
}

template <>
EventResult CBasementEvent<4513>::Run() {
    static constexpr BattleScene kScene{k4513, std::size(k4513), 130, 250, {{15, 2047, 1}, {16, 2048, 1}}, 2, {}, 0,
                                        150, 2, 220, false};
    ScriptLine lines[std::size(k4513)];
    BattleScene scene = kScene;
    // The order settles shared steps. With both twins away, step 70 is in the first two tables,
    // and k4513BeforeWisa must come first because the other entry is spoken by 48. With 47 and 44
    // away, step 100 is taken from k4513BeforeVaro rather than from a line spoken by 47.
    scene.lines = LinesOfThoseThere(*this, k4513,
                                    {WhileAway({48}, k4513BeforeWisa), WhileAway({47}, k4513BeforeVaro),
                                     WhileAway({44}, k4513BeforeSanna)},
                                    lines);
    return PlayBattleScene(*this, scene);
}

template <>
EventResult CBasementEvent<4514>::Run() {
    // End step 290 follows the last line, 280. If the talk after the battle grows, this number has
    // to move with it, or the scene would end before the added lines.
    static constexpr BattleScene kScene{k4514, std::size(k4514), 130, 250, {{13, 2011, 1}, {15, 2046, 1}}, 2, {}, 0,
                                        150, 2, 290, false};
    ScriptLine lines[std::size(k4514)];
    BattleScene scene = kScene;
    scene.lines = LinesOfThoseThere(*this, k4514, {WhileAway({46}, k4514BeforeUbel)}, lines);
    return PlayBattleScene(*this, scene);
}

template <>
EventResult CBasementEvent<4515>::Run() {
    return IceBlockScript(*this, 916, kPurpleIceClosed, kPurpleIceMelting);
}

// This block asks for the same charm, 916, and shows the same two texts as 4515. A change to
// either text therefore shows at both blocks.
template <>
EventResult CBasementEvent<4516>::Run() {
    return IceBlockScript(*this, 916, kPurpleIceClosed, kPurpleIceMelting);
}

}  // namespace basement
