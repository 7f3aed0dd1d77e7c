// Floor 44 (B7F): two battles against three shadows at once (4412, 4413),
// each paying three black fragments.
#include <iterator>

#include "events/story30_50/basement.h"

namespace basement {
namespace floor44 {
namespace {

// Steps run in tens. Steps 130 to 160 have no line here because the battle starts at 130 and the
// find at 150, so the talk resumes at 170. A speaker above 1000 is the shadow of the member
// numbered 1000 less: 1041 speaks for the shadow of 41, which the battle fields as enemy 2041.
const ScriptLine k4412[] = {
    At(10, 36, 11, 36, 31, "うわ、@影が三つも並んでる！"),
    P(20, 1041, 0, 1041, "燃やせ。@代償など、いくらでも払う。"),
    P(30, 1029, 0, 1029, "秘術の答えは、@闇の中にある。"),
    P(40, 1027, 0, 1027, "嵐よ、@全てを吹き飛ばせ。"),
    P(50, 29, 10, 29, "わたしの影が@ずいぶん偉そうだ。"),
    P(60, 27, 9, 27, "嵐を守る者が、@嵐を呼ぶとはな。"),
    L(70, 36, "ぶっ壊していいよね？"),
    P(80, 41, 10, 41, "待て。@俺の影が、一番危ない。"),
    L(90, 36, "一番危ないって？"),
    L(100, 41, "代償を払わずに@業火を使う気だ。"),
    L(110, 41, "そんな炎は、@すぐに全部を焼き尽くす。"),
    P(120, 1041, 0, 1041, "焼き尽くして、@何が悪い。"),
    P(170, 41, 11, 41, "……炎が、@ようやく消えたか。"),
    P(180, 29, 10, 29, "影の秘術も、@大したことはなかった。"),
    P(190, 27, 0, 27, "嵐も、@ひとまずは静まった。"),
    L(200, 41, "欠片は三つ。@大事に持っていこう。"),
};
// Three shadows before their members have joined: Aria, Bren, Dalia and
// Corin say the members' lines.
const ScriptLine k4412BeforeJuna[] = {
    At(10, 1, 11, 1, 31, "影が……@三つも並んでいます！"),
    L(70, 1, "戦うしか、@ないのでしょうか？"),
    L(90, 1, "一番危ない、@というのは？"),
};
// An entry replaces the k4412 line with the same step, so a step used here must exist there. Steps
// 50 and 180 are the two lines of member 29; slot 10 is kept, so the staging does not depend on
// who speaks.
const ScriptLine k4412BeforeCado[] = {
    P(50, 2, 10, 2, "秘術の影ね。@ずいぶん偉そうだわ。"),
    P(180, 2, 10, 2, "影の秘術も、@大したことなかったわね。"),
};
const ScriptLine k4412BeforeAlvo[] = {
    P(60, 4, 9, 4, "嵐を呼ぶ影……。@恐ろしい力です。"),
    P(190, 4, 0, 4, "嵐も、@ひとまずは静まりました。"),
};
// Step 200 states the number of fragments, as the line it replaces does. Both must agree with the
// find count in kScene.
const ScriptLine k4412BeforeOlan[] = {
    P(80, 3, 10, 3, "待て。@あの炎の影が、一番危ねえ。"),
    L(100, 3, "あんな炎、@まともじゃねえ。"),
    L(110, 3, "すぐに全部を@焼き尽くすぞ。"),
    P(170, 3, 11, 3, "……炎が、@ようやく消えたか。"),
    L(200, 3, "欠片は三つ。@大事に持っていこうぜ。"),
};

// Speaker 32 enters in slot 11 and moves to slot 0 at step 20. Run empties slot 11 at that moment,
// and the shadow 1038 takes it at step 40.
const ScriptLine k4413[] = {
    At(10, 32, 11, 32, 31, "風が、@妙な匂いを運んでくる。"),
    P(20, 32, 0, 32, "……こっちだ。@ついてきて。"),
    L(30, 32, "妖の気配だ。@いや、違う……。"),
    P(40, 1038, 11, 1038, "柱は倒れる。@支えるものなど、何もない。"),
    L(50, 32, "リラの影……？"),
    L(60, 32, "本物のリラは@後ろにいるはずだ。"),
    L(70, 32, "影が三つ、@風に紛れて隠れてた。"),
    L(80, 1038, "倒れろ。@全部、倒れろ。"),
    P(90, 38, 1, 38, "わたしの柱は@倒れないわ。"),
    L(100, 1038, "なら、@試してみる？"),
    L(110, 32, "リラ、@後ろは任せた。"),
    L(120, 38, "ええ。@柱を建てて待ってる。"),
    P(130, 39, 2, 39, "後衛の知恵も、@使ってもらおう。"),
    L(140, 38, "モスク、@頼りにしてるわ。"),
    P(190, 38, 11, 38, "柱は、@最後まで立っていたわね。"),
    P(200, 39, 10, 39, "影の知恵は、@浅かったな。"),
    P(210, 1, 0, 1, "みなさん、@お疲れさまでした。"),
};
// The pillar builder's shadow and the two beside it before their members
// have joined: Bren leads in the wind mage's place, Dalia and Corin stand
// in for the others.
const ScriptLine k4413BeforeFirn[] = {
    At(10, 2, 11, 2, 31, "風が、@妙な匂いを運んでくるわ。"),
    P(20, 2, 0, 2, "……こっちよ。@ついてきて。"),
    L(30, 2, "妖の気配……？@いえ、違うわ。"),
    L(50, 2, "柱の影……？"),
    L(60, 2, "影が、@紛れているわ。"),
    L(70, 2, "影が三つ、@風に紛れて隠れてたのね。"),
    L(110, 2, "後ろは任せたわ。"),
};
// Steps 50, 60 and 110 are still spoken by 32. They are replaced because the usual wording names
// the absent member.
const ScriptLine k4413BeforeLirra[] = {
    L(50, 32, "柱の影……？"),
    L(60, 32, "誰の影だ……？"),
    P(90, 4, 1, 4, "柱など、@なくとも倒れません。"),
    L(110, 32, "後ろは任せた。"),
    L(120, 4, "ええ。@お任せください。"),
    L(140, 4, "頼りに@しています。"),
    P(190, 4, 11, 4, "最後まで、@倒れませんでした。"),
};
// Step 140 belongs to 38 but addresses 39 by name, so it changes too. If 38 is away as well, the
// entry for 140 in k4413BeforeLirra is the one that fits.
const ScriptLine k4413BeforeMosk[] = {
    P(130, 3, 2, 3, "知恵はねえが、@腕なら貸すぜ。"),
    L(140, 38, "コリン、@頼りにしてるわ。"),
    P(200, 3, 10, 3, "影の知恵は、@浅かったな。"),
};

}  // namespace
}  // namespace floor44

using namespace floor44;

template <>
EventResult CBasementEvent<4412>::Run() {
    // The number after each table size is the battle step, 130 here; 150, 3 and 210 are the find
    // step, the number found and the step that ends the scene. They must fall on steps the table
    // leaves free.
    static constexpr BattleScene kScene{
        k4412, std::size(k4412), 130, 250, {{12, 2027, 1}, {13, 2041, 1}, {14, 2029, 1}}, 3, {}, 0, 150, 3, 210, false};
    // This buffer has the size of the base table because replacements never add a step. It is
    // rebuilt on each call, and scene.lines points into it only until Run returns.
    ScriptLine lines[std::size(k4412)];
    BattleScene scene = kScene;
    scene.lines = LinesOfThoseThere(*this, k4412,
                                    {WhileAway({36}, k4412BeforeJuna), WhileAway({29}, k4412BeforeCado),
                                     WhileAway({27}, k4412BeforeAlvo), WhileAway({41}, k4412BeforeOlan)},
                                    lines);
    return PlayBattleScene(*this, scene);
}

template <>
EventResult CBasementEvent<4413>::Run() {
    static constexpr BattleScene kScene{
        k4413, std::size(k4413), 150, 250, {{12, 2038, 1}, {13, 2032, 1}, {14, 2039, 1}}, 3, {}, 0, 170, 3, 220, false};
    ScriptLine lines[std::size(k4413)];
    BattleScene scene = kScene;
    // The order counts where tables share a step. Step 50 is in both of the first two: with 32 and
    // 38 away, the entry of k4413BeforeFirn has to win, since the other one is spoken by 32.
    scene.lines = LinesOfThoseThere(*this, k4413,
                                    {WhileAway({32}, k4413BeforeFirn), WhileAway({38}, k4413BeforeLirra),
                                     WhileAway({39}, k4413BeforeMosk)},
                                    lines);
    // The result is held back so that the portrait change below still runs after the scene has
    // handled this frame. k4413BeforeFirn uses the same slots, so the one clearing serves Bren as
    // well.
    const EventResult result = PlayBattleScene(*this, scene);
    // The wind mage crosses from the right to the left.
    if (step == 20 && stepFrame == 1) SetPortrait(11, 0);
    return result;
}

}  // namespace basement
