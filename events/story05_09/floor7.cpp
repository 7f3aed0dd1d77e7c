// Floor 7: the arrival (700), the passing puppet and its maker (710, 722,
// 723, 721), the runner (711), the storm guardian and his four storm seeds
// (712, 718, 719, 720), the pillar builder (713), the healer or the fortune
// teller (714), the time mage and the bell (715), the fourth and fifth
// guardians (716, 717), the tree's whisper (729) and the late re-fight (730).
#include <algorithm>

#include "app/system.h"
#include "events/event_list.h"
#include "events/story05_09/story05_09.h"
#include "platform/platform.h"
#include "tables/equip_list.h"

namespace story05_09 {
namespace floor7 {
namespace {

// The gap of 8 frames between message and decide is the same in the rows that write the numbers
// out, such as 60 and 68 or 120 and 128. Changing F alone would break it.
constexpr int F = 20;   // first line of a scene: message at frame 20
constexpr int FD = 28;  // and decide from frame 28

constexpr ScriptLine k700Lines[] = {
    {10, 1, "第七階層……。@空気がぴりぴりしています。", 10, 1, 0, F, FD},
    {20, 2, "雷の匂いがするわね。", 11, 2},
    {30, 24, "へっ、嵐でも来るってのか。@面白えじゃねえか。", 0, 24},
    {40, 2, "面白がらないでちょうだい。"},
    {50, 11, "この階層は、@嵐の守り人が治めると聞く。", 1, 11},
    {60, 3, "第四階層で会った@三人組の一人だな。", 0, 3},
    {70, 11, "名はアルヴォ。@目の確かな男だと聞く。"},
    {80, 1, "また会えるといいですね。"},
    {90, 2, "カドの言ってた守り手も、@二体はこの階層にいるはずよ。"},
    {100, 11, "我が鎌も、@強き魂を待ち望んでいる。"},
    {110, 3, "やる気があるのは@いいことだがな。"},
    {120, 2, "それにしても、@人の気配が多い階層ね。"},
    {130, 3, "上を目指す連中が、@ここで足止めを食ってるんだろう。"},
    {140, 24, "足止めなんざ、@ぶち破りゃいいんだよ！", 1, 24},
    {150, 1, "ゼヴァさん、@落ち着いてください……。"},
    {160, 24, "わりいわりい。@つい血が騒いじまってな。"},
    {170, 2, "ともかく、@まずは様子を見て回りましょう。"},
};
// The scene has neither battle nor gift, so the one special step is the close, ten after the last
// row.
const Special k700Steps[] = {Close(180)};
// Floors 5 to 7 can be climbed before the reaper (roster 11) or the brawler
// (24) joins: roster 4 says the reaper's lines and roster 3 and 4 the
// brawler's, and their portraits come in instead.
constexpr ScriptLine k700InKyrelsPlace[] = {
    {50, 4, "この階層は、@嵐の守り人が治めると聞きました。", 1, 4},
    {70, 4, "嵐を鎮める方だと、@噂に聞いております。"},
    {100, 4, "わたしたちも、@強き魂に負けてはいられませんね。"},
};
// The brawler's lines are split between two speakers, and the portrait that comes with the first
// line of each changes too: roster 3 takes place 0 at step 30 and roster 4 takes place 1 at step
// 140.
constexpr ScriptLine k700InXevasPlace[] = {
    {30, 3, "へっ、嵐でも来るってのか。@面白えじゃねえか。", 0, 3},
    {140, 4, "足止めされるつもりは@ありません。", 1, 4},
    {150, 1, "はい。@一歩ずつ、確かめながら進みましょう。"},
    {160, 3, "ま、焦らず行こうぜ。"},
};
// Before the trio was met on floor 4 (419) the storm keeper is a name only;
// before the librarian told of the five guardians (town event 50) nobody
// speaks of them.
constexpr ScriptLine k700BeforeTheTrio[] = {
    {60, 3, "嵐の守り人ねえ。@どんな奴なんだか。", 0, 3},
    {80, 1, "会ってみたいですね。"},
};
// A single row is enough, because step 90 is the only line of the scene that mentions the
// guardians.
constexpr ScriptLine k700BeforeTheGuardians[] = {
    {90, 2, "強い魔物の気配も、@あちこちからするわね。"},
};
// Bit 0: the reaper has not joined, bit 1: the brawler has not, bit 2: 419
// unplayed, bit 3: town event 50 unplayed.
constexpr std::array<ScriptLine, std::size(k700Lines)> k700For(int bits) {
    // The four sets replace different steps (50, 70, 100; 30 and 140 to 160; 60, 80; 90), so no
    // set undoes another and their order is free. A new row for a step that is already in one of
    // them would make the later set win.
    std::array<ScriptLine, std::size(k700Lines)> lines = std::to_array(k700Lines);
    if (bits & 1) lines = WithLinesOf(lines, k700InKyrelsPlace);
    if (bits & 2) lines = WithLinesOf(lines, k700InXevasPlace);
    if (bits & 4) lines = WithLinesOf(lines, k700BeforeTheTrio);
    if (bits & 8) lines = WithLinesOf(lines, k700BeforeTheGuardians);
    return lines;
}
// Four yes-or-no facts give 2 × 2 × 2 × 2 = 16 line sets, all built at compile time. A fifth bit
// in k700For needs 32 here as well.
constexpr auto k700ByState = LinesByState<16>(k700For);

constexpr ScriptLine k710Lines[] = {
    {20, 25, "……今の、見た？", 10, 25, 21, F, FD},
    {21, 25, "小さな人形が、@こっちを見てたよ。", -1, 0, 30},
    {30, 2, "人形？@魔物じゃなくて？", 11, 2},
    {40, 25, "うん。糸の気配がした。@誰かが操ってるんだ。"},
    {50, 1, "操り人形……。@もしかして、ベクサさん？", 9, 1},
    {60, 2, "第四階層の人形遣いね。@また懲りずに来たのかしら。"},
    {70, 25, "僕、真似っこが得意だから@分かるんだ。あれは偵察だよ。"},
    {80, 2, "わたしたちを@見張ってるってこと？"},
    {90, 1, "何のためでしょう……。"},
    {100, 2, "どうせ、@また人形を強くするためよ。"},
    {110, 25, "追いかけてみる？@糸の跡なら、僕が辿れるよ。"},
};
// The scene opens on the glimpse at step 10, before anyone speaks, so the rows start at 20. The 0
// is the index of the puppet's picture, the first and only one in the list Run loads.
const Special k710Steps[] = {Glimpse(10, 0), Close(120)};
// Floor 7 can be climbed before the mimic (roster 25) joins: roster 3 spots
// the puppet and its thread in his place (here, at the fourth guardian and
// on the thread's trail), and roster 4 senses the guardian.
constexpr ScriptLine k710InYorinsPlace[] = {
    {20, 3, "……今の、見たか？", 10, 3, 21, F, FD},
    {21, 3, "小さな人形が、@こっちを見てたぜ。", -1, 0, 30},
    {40, 3, "ああ。糸が光って見えた。@誰かが操ってるんだ。"},
    {70, 3, "こそこそ覗きやがって。@ありゃ偵察だな。"},
    {110, 3, "追いかけてみるか？@糸の跡なら、目を凝らせば辿れるぜ。"},
};
// Only the rows spoken by roster 25 are exchanged. The answers of roster 1 and 2 in between are
// common to both versions, so a new line there has to fit either speaker.
constexpr auto k710LinesBeforeYorin = WithLinesOf(k710Lines, k710InYorinsPlace);

// Built like the runner's talk on floor 6: 10 to 50 while he is still practising, 200 to 270 once
// he has fought enough.
const ScriptLine k711Lines[] = {
    {10, 12, "むむむ……。@炎がうまく飛ばないよ。", 1, 12, 0, F, FD},
    {20, 1, "炎を放つ練習ですね。", 10, 1},
    {30, 12, "足に溜めるのは得意なんだけど、@手から出すのは難しいんだ。"},
    {40, 12, "もっといっぱい戦えば、@きっとできるようになる！"},
    {50, 2, "焦らなくていいのよ。", 11, 2},
    {200, 12, "いっくよーっ！", 1, 12, 0, F, FD},
    {210, 12, "……えいっ！"},
    {220, 1, "わあっ！　炎の矢が、@まっすぐ飛んでいきました！", 10, 1},
    {230, 12, "やった！　やったよ！@足の炎を、手に回せたんだ！"},
    {240, 2, "すごいじゃない。@本当に一人で身につけるなんて。", 11, 2},
    {250, 1, "走る、止まる、曲がる、放つ。@全部できるようになりましたね！"},
    {260, 12, "うん！　これで、@どこへだって駆けつけられる！"},
    {270, 1, "これからも、@頼りにしてますね。"},
};
// Run acts on 280 alone, so a talk that closes at 60 leaves the flag open.
const Special k711Steps[] = {ClosePlain(60), Close(280)};

// The speaker at step 60 comes in late: his portrait takes place 0, and the message waits until
// frame 70. Step 90 has speaker -1 and is narration between spoken lines.
const ScriptLine k712Lines[] = {
    {10, 0, "遠くで雷鳴が轟いた。"},
    {20, 2, "……また雷。@さっきから鳴りっぱなしね。", 11, 2},
    {30, 1, "あそこに誰か立ってます。", 10, 1},
    {40, 1, "嵐の中心みたいな人……。"},
    {50, 2, "あの背中、見覚えがあるわ。"},
    {60, 27, "……来たか。@第四階層の冒険者たち。", 0, 27, 0, 70, 78, 40},
    {70, 1, "アルヴォさん！@お久しぶりです！"},
    {80, 2, "ジュナとケルトは？@一緒じゃないの？"},
    {90, -1, "アルヴォの周りで、@風が渦を巻いている。"},
    {100, 27, "二人は先に行った。@私は、ここで嵐を鎮めている。"},
    {110, 1, "嵐を鎮める……？"},
    {120, 27, "この階層の嵐は、@四つの種から生まれている。"},
    {130, 27, "嵐の種だ。@誰かが、この階層に撒いた。"},
    {140, 1, "誰かが……？"},
    {150, 27, "種が芽吹けば、@嵐は大樹を裂くだろう。"},
    {160, 2, "物騒な話ね。@誰がそんなことを。"},
    {170, 1, "種はどこにあるんですか？"},
    {180, 27, "二つはこの階層に。@残る二つは、第八階層にある。"},
    {190, 1, "わたしたちが探します！"},
    {200, 2, "放っておいたら、@わたしたちも困るものね。"},
    {210, 27, "……頼めるか。"},
    {220, 1, "もちろんです！"},
    {230, 27, "種は、嵐の気配の@いちばん濃い場所に潜む。"},
    {240, 27, "近づけば、@風が教えてくれるはずだ。"},
    {250, 2, "四つ集めたら、どうするの？"},
    {260, 27, "ここへ戻れ。@種に宿る嵐を、まとめて鎮める。"},
    {270, 27, "その時は、@お前たちの力も借りたい。"},
    {280, 1, "はい！　必ず戻ってきます！"},
    {290, 2, "四つ、ね。@手分けして探しましょう。"},
    {300, 1, "風の気配に、@気をつけて進みましょう。"},
    {310, 27, "……嵐が、@お前たちを試すだろう。気をつけろ。"},
};
const Special k712Steps[] = {Close(320)};

// Step 31 lies between the tens, so 30 names it as its next step and 31 names 40. Without these
// the stride of ten would go from 30 straight to 40.
constexpr ScriptLine k713Lines[] = {
    {10, 0, "どこからか、@石を打つ音が響いてくる。"},
    {20, 1, "誰か、@何かを作ってるみたいです。", 10, 1},
    {30, 38, "よいしょっ……と！@あれ、お客さん？", 0, 38, 31},
    {31, 2, "柱……？@こんな所に柱を建ててるの？", 11, 2, 40},
    {40, 1, "立派な柱ですね！"},
    {50, 38, "でしょ！　わたしはリラ。@柱を建てるのが仕事なの。"},
    {60, 2, "どうして大樹の中に？"},
    {70, 1, "何かを支えてるんですか？"},
    {80, 38, "そう！　この階層、@嵐で枝が傷んでるから。"},
    {90, 1, "ここで一人で……？"},
    {100, 38, "フィルンって子に@頼まれたの。"},
    {110, 38, "風の妖を追うから、@足場を固めてほしいって。"},
    {120, 2, "フィルン……。@第五階層で会った風使いね。"},
    {130, 38, "知り合い？@あの子、無茶ばっかりするのよ。"},
    {140, 1, "フィルンさんは、@どこにいるんですか？"},
    {150, 2, "妖を追って、@さらに上へ行ったのかしら。"},
    {160, 1, "会って、@お話を聞きたいです。"},
    {170, 38, "それなら、第八階層の@モスクじいさんを訪ねてみて。"},
    {180, 38, "……あっ、柱が傾いてる！@ちょっと待ってて！", -1, 0, 0, 60, 68},
    {190, 2, "……行っちゃったわね。", -1, 0, 0, 60, 68},
    {200, 1, "元気な方でしたね。"},
    {210, 2, "第八階層のモスク、ね。@覚えておきましょう。"},
};
// With a game that starts with every companion joined, the builder and the
// wind user who asked her may be of the party.
constexpr ScriptLine k713BuilderInParty[] = {
    {30, 38, "よいしょっ……と！@あれ、みんな？"},
    {50, 38, "でしょ！　柱を建てるのが、@わたしの仕事だもの。"},
    {200, 1, "相変わらず、元気な方ですね。"},
};
// Only steps 120 and 130 speak of the wind user as someone met on floor 5; the later lines about
// where to look for him hold for both cases.
constexpr ScriptLine k713WindUserInParty[] = {
    {120, 2, "フィルンが……。@また一人で先に行ったのね。"},
    {130, 38, "そうなの。@あの子、無茶ばっかりするのよ。"},
};
// Bit 0: the builder joined, bit 1: the wind user joined.
constexpr std::array<ScriptLine, std::size(k713Lines)> k713For(int bits) {
    // The builder's set replaces 30, 50 and 200, the wind user's 120 and 130. They share no step,
    // so with both in the party the two sets are simply added together.
    auto lines = std::to_array(k713Lines);
    if (bits & 1) lines = WithLinesOf(lines, k713BuilderInParty);
    if (bits & 2) lines = WithLinesOf(lines, k713WindUserInParty);
    return lines;
}
// Here a set bit means that the companion has joined, the reverse of k700For, where a set bit
// means that one is missing.
constexpr auto k713ByState = LinesByState<4>(k713For);
// The builder runs off at the end of step 180, so her place is emptied as step 190 begins, ahead
// of its message at frame 60.
const PortraitChange k713Portraits[] = {{190, 0, 0}};
const Special k713Steps[] = {Close(220)};

// With the star witch (513 on her side): the healer joins.
constexpr ScriptLine k714Lines[] = {
    {10, 0, "二人の女性が、@何やら言い合っている。"},
    {20, 1, "デニさんと、エロアさんです！", 11, 1},
    {30, 16, "あら、@占い師さんのお知り合い？", 10, 16},
    {40, 31, "あなたたち……。@やっぱり来たのね。", 0, 31},
    {50, 30, "ちょうどよかった！@聞いてちょうだい。", 1, 30},
    {60, 16, "何を揉めているの？"},
    {70, 1, "喧嘩ですか……？"},
    {80, 30, "エロアったら、@この先は危ないって止めるのよ。"},
    {90, 1, "この先に、何が？"},
    {100, 31, "水晶に、@嵐に呑まれる影が映ったの。"},
    {110, 16, "星も、@少し乱れているわね。"},
    {120, 4, "それでも、@デニさんは行かれるのですか？", 11, 4},
    {130, 31, "止めても聞かないのよ。"},
    {140, 30, "だって、嵐で傷ついた人が@上にいるかもしれないじゃない。"},
    {150, 16, "治療師の性分ね。"},
    {160, 30, "そうよ。@怪我人は放っておけないの。"},
    {170, 30, "オリンの薬の材料だって、@あなたたちが集めてくれたでしょう。"},
    {180, 1, "デニさん……。", 10, 1},
    {190, 30, "だからね、@今度はわたしが助ける番。"},
    {200, 2, "それで、一人で行くつもり？", 11, 2},
    {210, 30, "……一人じゃ、@さすがに無理かしら。"},
    {220, 2, "なら、@わたしたちと来ればいいわ。"},
    {230, 31, "……あなたたちと一緒なら、@水晶の影も変わるかもしれない。"},
    {240, 30, "本当にいいの？"},
    {250, 31, "ええ。デニを、お願いね。"},
    {260, 4, "エロアさん、@行ってしまわれましたね。", 11, 4, 0, 60, 68},
    {270, 30, "ふふ、心配性なんだから。@……ありがとう、エロア。"},
    {280, 1, "デニさん、@よろしくお願いします！"},
    // With the shield bearer (513 on his side): the fortune teller joins.
    {500, 0, "二人の女性が、@何やら言い合っている。"},
    {510, 1, "デニさんと、エロアさんです！", 10, 1},
    {520, 17, "……知り合いか。", 11, 17},
    {530, 31, "あなたたち……。@やっぱり来たのね。", 0, 31},
    {540, 30, "ちょうどよかった！@聞いてちょうだい。", 1, 30},
    {550, 17, "何を揉めている。"},
    {560, 31, "この先に、@嵐に呑まれる影が見えるの。"},
    {570, 17, "影……？"},
    {580, 30, "エロアったら、@それを一人で確かめに行くって言うのよ。"},
    {590, 1, "一人でですか！？"},
    {600, 30, "止めても聞かないの。@占い師って頑固なのよね。"},
    {610, 30, "あなたたちからも@何か言ってあげて。"},
    {620, 31, "見えた未来は、@確かめずにはいられないの。"},
    {630, 30, "だったら、@守ってくれる人と行きなさい。"},
    {640, 30, "ちょうど、@頼もしい盾持ちさんもいることだし。"},
    {650, 1, "エロアさん、@一緒に行きましょう！"},
    {660, 30, "エロアを、お願いね。@わたしは町へ薬を取りに戻るわ。"},
    {670, 31, "……ふふ。@水晶の影が、少し晴れた気がする。"},
    {680, 31, "デニったら、@いつも人の心配ばかり。", -1, 0, 0, 60, 68},
    {690, 1, "エロアさん、@よろしくお願いします！"},
    {700, 31, "ええ。あなたたちの未来、@近くで見届けさせてもらうわ。"},
};
// A different woman leaves in each half: at 260 the fortune teller goes from place 0, at 680 the
// healer goes from place 1. The message of both steps waits until frame 60, so the empty place is
// seen first.
const PortraitChange k714Portraits[] = {{260, 0, 0}, {680, 1, 0}};
// The fortune teller is first met on floor 3 (313), a scene the party may
// have passed by: then she introduces herself here.
constexpr ScriptLine k714BeforeTheFortune[] = {
    {20, 1, "デニさんです！@もう一人の方は……？", 11, 1},
    {30, 16, "あら、あの水晶……。@占い師さんかしら。", 10, 16},
    {40, 31, "はじめまして。@占い師のエロアよ。", 0, 31},
    {510, 1, "デニさんです！@もう一人の方は……？", 10, 1},
    {530, 31, "はじめまして。@わたしはエロア。占い師よ。", 0, 31},
};
// The one who goes on with the party already one of it (a game that
// starts with every companion joined).
constexpr ScriptLine k714HealerInParty[] = {
    {220, 2, "なら、@これからもわたしたちと来ればいいわ。"},
    {240, 30, "もちろん、一緒に行くわ。"},
    {280, 1, "デニさん、@これからもよろしくお願いします！"},
};
// One row will do, as the rest of the second half already suits a fortune teller who travels with
// the party.
constexpr ScriptLine k714FortuneInParty[] = {
    {690, 1, "エロアさん、@これからもよろしくお願いします！"},
};
// Bit 0: the fortune teller not met, bit 1: the healer joined, bit 2: the
// fortune teller joined.
constexpr std::array<ScriptLine, std::size(k714Lines)> k714For(int bits) {
    // The first set covers both halves of the scene, 20 to 40 and 510 to 530, because either may
    // be the one played. The others touch 220, 240, 280 and 690, so the sets never meet.
    auto lines = std::to_array(k714Lines);
    if (bits & 1) lines = WithLinesOf(lines, k714BeforeTheFortune);
    if (bits & 2) lines = WithLinesOf(lines, k714HealerInParty);
    if (bits & 4) lines = WithLinesOf(lines, k714FortuneInParty);
    return lines;
}
// Eight entries for three bits, though Run counts a fortune teller who has joined as met. Bits 0
// and 2 are therefore never set together, and entries 5 and 7 are not asked for.
constexpr auto k714ByState = LinesByState<8>(k714For);
// Each half has its own join steps and its own close. The number of the close, 310 or 730, tells
// Run which of the two women to recruit.
const Special k714Steps[] = {JoinShow(290, 30), JoinHide(300, 30), Close(310),
                             JoinShow(710, 31), JoinHide(720, 31), Close(730)};

constexpr ScriptLine k715Lines[] = {
    {10, 2, "……鐘の音？", 11, 2, 0, F, FD},
    {20, 1, "どこから聞こえるんでしょう。", 10, 1},
    {30, 44, "時が、巡る音よ。", -1, 0, 0, 100, 108},
    {40, 42, "……鐘が、鳴る。@誰かの終わりを告げる鐘が。", 1, 42},
    {50, 2, "ちょっと、@縁起でもないこと言わないで。"},
    {60, 1, "あの、@あなたたちは……？"},
    {70, 44, "わたしはサンナ。時繰りの術師。@こっちはピラよ。"},
    {80, 2, "時繰り……？"},
    {90, 44, "ほんの少し先の時を、@覗き見ることができるの。"},
    {100, 44, "あなたたちの先にも、@鐘の音が聞こえているわ。"},
    {110, 42, "……でも、@まだ決まってはいない。"},
    {120, 6, "……決まっていないなら、@斬り開くだけ。", 10, 6},
    {130, 44, "ふふ。@威勢のいい剣士ね。"},
    {140, 3, "年寄りの脅しにしちゃ、@ずいぶん手が込んでるな。", 11, 3},
    {150, 3, "で、俺たちに@何をしろってんだ。"},
    {160, 42, "……何も。@ただ、鐘の音を覚えていて。"},
    {170, 44, "いずれ、@また会うことになるでしょう。"},
    {180, 44, "その時は、@わたしたちの力を貸すこともあるわ。"},
    {190, 1, "本当ですか？", 10, 1},
    {200, 42, "……鐘は、@あなたたちを待っている。"},
    {210, 44, "時が満ちればね。"},
    {220, 42, "……行きましょう、サンナ。"},
    {230, 44, "ええ。@では、またいずれ。"},
    {240, 2, "……消えちゃった。@時を繰るって、本当なのね。", 9, 2, 0, 90, 98},
    {250, 1, "不思議な人たちでした。"},
    {260, 2, "鐘の音、か。"},
    {270, 2, "覚えておくわ。@いい知らせだといいけど。"},
};
// The timing at step 30 goes with its row: the portrait of roster 44 appears at frame 60 and her
// message at frame 100. At step 240 the two leave one after the other, place 0 at once and place 1
// at frame 10, well before the message at frame 90.
const PortraitChange k715Portraits[] = {{30, 0, 44, 60}, {240, 0, 0}, {240, 1, 0, 10}};
const Special k715Steps[] = {Close(280)};
// Before the swordswoman (roster 6) has joined, roster 4 answers the bell.
constexpr ScriptLine k715InFenasPlace[] = {
    {120, 4, "……決まっていないのでしたら、@切り開くまでです。", 10, 4},
    {130, 44, "ふふ。@威勢のいいお嬢さんね。"},
};
// This set is also the base for the second meeting without roster 6, so a change to its step 120
// shows up there too.
constexpr auto k715LinesBeforeFena = WithLinesOf(k715Lines, k715InFenasPlace);
// Once the party has fought beside the two on floor 3 (319), or one of them
// has joined, the two are met again and not introduced; the swordswoman
// answers her old mistress as she does there.
constexpr ScriptLine k715MetAgain[] = {
    {60, 1, "サンナさん！@ピラさんも！"},
    {70, 44, "ふふ、覚えていてくれたのね。@また会えて嬉しいわ。"},
    {80, 2, "今度は何の用？@鐘なんか鳴らして。"},
    {90, 44, "ほんの少し先の時を、@覗いてきたところなの。"},
    {180, 44, "その時は、今度はわたしたちが@力を貸す番ね。"},
    {240, 2, "……消えちゃった。@時繰りの術って、こういうことなのね。", 9, 2, 0, 90, 98},
    {250, 1, "相変わらず、@不思議な人たちですね。"},
};
// Both rows have to change together: step 130 is the reply to step 120 and names the one who
// spoke.
constexpr ScriptLine k715MetAgainWithFena[] = {
    {120, 6, "……ピラ様。決まっていないなら、@斬り開くだけです。", 10, 6},
    {130, 44, "ふふ。@フェナは相変わらずね。"},
};
// Replaces only the reply at 130. Her line at 120 comes from k715InFenasPlace and fits both a
// first and a second meeting.
constexpr ScriptLine k715MetAgainWithDalia[] = {
    {130, 44, "ふふ。司祭さんも、@言うようになったわね。"},
};
// The substitutes for the second meeting leave 120 and 130 alone, and the outer call then fills in
// those two.
constexpr auto k715LinesMetAgain = WithLinesOf(WithLinesOf(k715Lines, k715MetAgain), k715MetAgainWithFena);
// The order matters here. k715LinesBeforeFena already has a reply at step 130 for a first meeting,
// and the outermost call has to come last to put the familiar one over it.
constexpr auto k715LinesMetAgainBeforeFena =
    WithLinesOf(WithLinesOf(k715LinesBeforeFena, k715MetAgain), k715MetAgainWithDalia);

constexpr ScriptLine k716Lines[] = {
    {10, 2, "……葉擦れの音ね。", 11, 2, 0, F, FD},
    {20, 25, "この気配、@大樹の守り手だよ。", 10, 25},
    {30, 2, "葉をまとった水晶……。@大樹の力を感じるわ。"},
    {40, 1, "あれが……。", 9, 1},
    {60, 25, "僕でも真似できないくらい、@大きな力だ。", -1, 0, 0, 30, 38},
    {70, 2, "ヨリンが言うなら、@相当ね。"},
    {80, 1, "でも、@負けるわけにはいきません！"},
    {100, 1, "守り手さんが、@葉っぱになって散っていきます。", 11, 1, 0, 120, 128},
    {110, 25, "きれいだね……。@一枚だけ、光ってる。", 10, 25},
    {120, 2, "守り手の光葉ね。@これが四つ目の欠片。", 9, 2},
    {130, 1, "あと一つです！"},
};
// The picture comes in at step 50 and is held from 60 to 90, the battle step, so the guardian
// stays in view until the fight starts. The fragment shown at 140 and 150 is item 844, the same
// one Run grants at the close.
const Special k716Steps[] = {Picture(50, 3),    Hold(60, 90, 3),    Battle(90, 9073, 210), After(100, 9073),
                             ItemShow(140, 844), ItemHide(150, 844), Close(160)};
// Step 70 belongs to roster 2 in both versions, but it is replaced as well because the original
// line names roster 25.
constexpr ScriptLine k716InYorinsPlace[] = {
    {20, 4, "この気配……@大樹の守り手ですね。", 10, 4},
    {60, 4, "これほど大きな力、@初めて見ます。", -1, 0, 0, 30, 38},
    {70, 2, "あなたがそう言うなら、@相当ね。"},
    {110, 4, "きれいです……。@一枚だけ、光っていますね。", 10, 4},
};
// The fragment's count by the guardians beaten before this one (any order).
constexpr const char* k716Count[5][2] = {
    {"守り手の光葉ね。@これが一つ目の欠片。", "あと四つです！"},
    {"守り手の光葉ね。@これが二つ目の欠片。", "あと三つです！"},
    {"守り手の光葉ね。@これが三つ目の欠片。", "あと二つです！"},
    {"守り手の光葉ね。@これが四つ目の欠片。", "あと一つです！"},
    {"守り手の光葉ね。@これが五つ目の欠片。", "五つ、全部そろいました！"},
};
// Entry beaten + 5 × (the mimic has not joined).
constexpr std::array<ScriptLine, std::size(k716Lines)> k716For(int state) {
    // Both lines depend on the same number: with three beaten before, row 3 says this is the
    // fourth fragment and that one is left. The remainder by 5 drops the part of the state that
    // tells the cast.
    const ScriptLine count[] = {{120, 2, k716Count[state % 5][0], 9, 2}, {130, 1, k716Count[state % 5][1]}};
    auto lines = WithLinesOf(k716Lines, count);
    // These substitutes use 20, 60, 70 and 110, the count uses 120 and 130, so neither overwrites
    // the other.
    return state >= 5 ? WithLinesOf(lines, k716InYorinsPlace) : lines;
}
// Entry 8, for instance, is three guardians beaten and roster 25 absent.
constexpr auto k716ByState = LinesByState<10>(k716For);

// The opening rows wait for frame 20 one by one, not just the first. Rows 50 to 90 change no
// portrait, but they still fill those two values with -1 and 0 so that the frame values land in
// the right columns.
constexpr ScriptLine k717Lines[] = {
    {10, 1, "星空……？@ここは大樹の中なのに。", 10, 1, 0, F, FD},
    {20, 4, "天井に、@星が瞬いているようです。", 11, 4, 0, F, FD},
    {30, 2, "幻ね。@守り手が作り出してるんだわ。", 9, 2, 0, F, FD},
    {50, 1, "あれが、星の守り手……。", -1, 0, 0, F, FD},
    {60, 4, "星をまとった水晶の@お姿をしているのですね。", -1, 0, 0, F, FD},
    {70, 2, "五体目。@これで全部そろうわ。", -1, 0, 0, F, FD},
    {80, 4, "どうか、@安らかにお眠りください。", -1, 0, 0, F, FD},
    {90, 2, "そのためにも、@まずは勝つわよ！", -1, 0, 0, F, FD},
    {110, 4, "……星空が、@消えていきます。", 10, 4, 0, 120, 128},
    {120, 2, "残ったのは、@この水晶だけね。", 11, 2},
    {130, 1, "五つ全部そろいました！@カドさんに届けましょう！", 9, 1},
};
// The fragment's count by the guardians beaten before this one (any order).
constexpr const char* k717Count[5][2] = {
    {"まずは一体目。@残りは、あと四体ね。", "まずは一つ目です！@大切に持って帰りましょう！"},
    {"これで二体目。@残りは、あと三体ね。", "欠片が、また一つ！@大切に持って帰りましょう！"},
    {"これで三体目。@残りは、あと二体ね。", "欠片が、また一つ！@大切に持って帰りましょう！"},
    {"これで四体目。@残りは、あと一体ね。", "欠片が、また一つ！@大切に持って帰りましょう！"},
    {"五体目。@これで全部そろうわ。", "五つ全部そろいました！@カドさんに届けましょう！"},
};
// Takes the plain count from 0 to 4 and uses it directly as the index. There is no second cast to
// pack in, as roster 1, 2 and 4 do all the talking, so no remainder is needed.
constexpr std::array<ScriptLine, std::size(k717Lines)> k717For(int beaten) {
    // The rows repeat the portrait and frame values of the steps they stand in for; only the texts
    // vary. A count of 4 gives the texts for the complete set of five.
    const ScriptLine count[] = {{70, 2, k717Count[beaten][0], -1, 0, 0, F, FD}, {130, 1, k717Count[beaten][1], 9, 1}};
    return WithLinesOf(k717Lines, count);
}
constexpr auto k717ByCount = LinesByState<5>(k717For);
// Follows the pattern of the other guardians: picture, hold up to the battle step, battle, strip
// for the fragment, close. The hold ends on 100 because the battle is there.
const Special k717Steps[] = {Picture(40, 3),    Hold(50, 100, 3),   Battle(100, 9074, 210), After(110, 9074),
                             ItemShow(140, 845), ItemHide(150, 845), Close(160)};

// 718 in three versions by the number of storm seeds found.
constexpr ScriptLine k718Lines[] = {
    {10, 27, "……種は、まだ見つからぬか。", 0, 27, 0, F, FD},
    {20, 2, "これから探すところよ。", 11, 2},
    {30, 27, "急げ。@嵐は待ってはくれぬ。"},
    {500, 27, "……戻ったか。", 0, 27, 0, F, FD},
    {510, 1, "種、見つけてきました！", 10, 1},
    {520, 27, "……確かに、@嵐の気配が一つ静まった。"},
    {530, 2, "でも、まだ全部じゃないわ。", 11, 2},
    {540, 27, "ああ。@四つそろわねば意味がない。"},
    {570, 1, "残りも、@すぐに見つけてきます！"},
    {1000, 2, "アルヴォ！@四つ全部見つけたわよ！", 11, 2, 0, F, FD},
    {1010, 1, "これで、@嵐を鎮められますか？", 10, 1},
    {1020, 27, "……よくやった。@だが、最後の仕事が残っている。", 0, 27},
    {1030, 1, "最後の仕事……？"},
    {1040, 2, "種が震えてる……！@何か出てくるわ！"},
    {1050, 1, "嵐が、@形になっていきます！"},
    {1060, 2, "種に宿った嵐の化身ね！@やるわよ！"},
    {1080, 2, "……はあ。@嵐、止んだみたいね。", 11, 2, 0, 120, 128},
    {1090, 1, "空が、晴れていきます……。", 10, 1},
    {1100, 27, "……見事だ。@嵐は鎮まった。", 0, 27},
    {1110, 2, "あなたもお疲れさま。"},
    {1120, 1, "アルヴォさん、@これからどうするんですか？"},
    {1130, 27, "……種を撒いた者がいる。@それを突き止めたい。"},
    {1140, 2, "なら、@わたしたちと一緒に来ない？"},
    {1150, 1, "一緒なら、@きっと見つけられます！"},
    {1160, 27, "……ふっ。@嵐の守り人、お前たちに預けよう。"},
};
// With a game that starts with every companion joined, the storm keeper
// is one of the party.
constexpr ScriptLine k718InParty[] = {
    {1140, 2, "なら、@これからも一緒に突き止めましょう。"},
    {1160, 27, "……ふっ。@嵐の守り人、これからもお前たちと共に。"},
};
// Steps 1140 and 1160 are in the last part of the scene, so the two line sets differ only once all
// four seeds are found.
constexpr auto k718LinesJoined = WithLinesOf(k718Lines, k718InParty);
// The row is the number of seeds found less one. The first text is spoken by roster 2 at step 550
// and the second by roster 27 at step 560; both steps are left out of k718Lines because Run plays
// them.
constexpr const char* k718Found[3][2] = {
    {"一つ目ね。@あと三つも探すの？", "そうだ。@残り三つ、風の濃い場所を探せ。"},
    {"これで半分。@あと二つね。", "半分か。@嵐の勢いも、だいぶ落ちてきた。"},
    {"あと一つよ！@もう少しね。", "あと一つ。@最後の種は、最も強く嵐を呼ぶ。"},
};
// Three endings for three ways in: 40 with no seed found, 580 with one to three, 1190 with all
// four. The first two are plain and Run does nothing on them, so the scene stays open for the next
// seed. The step after the battle lists two ids, 9075 and 9079.
const Special k718Steps[] = {ClosePlain(40), ClosePlain(580), Battle(1070, 9075, 210), After(1080, 9075, 9079),
                             JoinShow(1170, 27), JoinHide(1180, 27), Close(1190)};

// Steps 30, 80 and 100 have no rows and no special either: DrawFigures721 plays them, one new
// puppet each. Step 300 names 320 as its next, since there is no 310.
constexpr ScriptLine k721Lines[] = {
    {10, 2, "……また、あの人形。", 11, 2, 0, F, FD},
    {20, 1, "今度は、@逃げないみたいです。", 10, 1},
    {40, 1, "こっちを見てます……。"},
    {50, 2, "出てきなさい、ベクサ！@いるのは分かってるわ！"},
    {60, 28, "ふふふ、さすがね。@見つかっちゃった。", 0, 28},
    {70, 2, "わたしたちを覗き見して、@何のつもり？"},
    {90, 2, "……二体目！？"},
    {110, 1, "三体も……！"},
    {120, 28, "偵察はおしまい。@あなたたちの動きは、全部覚えたわ。"},
    {130, 2, "上等よ。@まとめてかかってきなさい！"},
    {150, 2, "……ふう。@三体とも止まったわ。", 11, 2, 0, 120, 128},
    {160, 28, "……負けちゃった。@あんなに改良したのに。", 0, 28},
    {170, 1, "ベクサさん、@どうしてわたしたちを？", 10, 1},
    {180, 28, "言ったでしょう。@強い相手と戦わせないと、@人形は強くならないの。"},
    {190, 2, "それで、@ずっと追いかけてきたわけ？"},
    {200, 1, "大変だったでしょう……。"},
    {210, 3, "ったく、@はた迷惑な話だぜ。", 9, 3},
    {220, 1, "でも、人形さんたち、@とっても強かったです。"},
    {230, 3, "そこは認めてやる。@三体同時は骨が折れた。"},
    {240, 28, "……あら。@褒めてくれるの？"},
    {250, 3, "褒めちゃいねえよ。"},
    {260, 28, "ふふ、@第四階層の誰かさんと同じこと言うのね。"},
    {270, 1, "ベクサさん、@わたしたちと一緒に来ませんか？"},
    {280, 3, "おいおい、本気か？"},
    {290, 3, "……まあ、@敵に回すよりはましか。"},
    {300, 28, "一緒に……？@いいの？", -1, 0, 320},
    {320, 2, "強い相手と戦いたいなら、@わたしたちの旅はうってつけよ。"},
    {330, 3, "上には、もっと手強い@魔物がうじゃうじゃいるからな。"},
    {340, 1, "人形さんも、@きっともっと強くなれます！"},
    {350, 28, "……ふふ。@面白い人たち。"},
    {360, 2, "決まりね。"},
    {370, 28, "いいわ。@わたしの人形、あなたたちのために踊らせてあげる。"},
    {380, 1, "よろしくお願いします！"},
    {390, 3, "……賑やかになりすぎだろ、@この隊は。"},
    {400, 28, "よろしくね。@仲良くしましょう？"},
};
// The puppeteer already one of the party, trying her puppets on the
// others.
constexpr ScriptLine k721InParty[] = {
    {70, 2, "仲間を覗き見して、@何のつもり？"},
    {270, 1, "ベクサさん、@これからは一緒に戦いましょう？"},
    {290, 3, "……まあ、@仲間を敵に回すよりはましか。"},
    {300, 28, "一緒に……？@まだ、いいの？", -1, 0, 320},
    {380, 1, "これからもよろしくお願いします！"},
    {400, 28, "これからもよろしくね。@仲良くしましょう？"},
};
// All the replaced rows are spoken lines, so the entrances of the three puppets and the battle run
// alike in both versions.
constexpr auto k721LinesJoined = WithLinesOf(k721Lines, k721InParty);
// The battle is entered under the id 9076, and the step after it lists that one and the next two,
// 9077 and 9078.
const Special k721Steps[] = {Battle(140, 9076, 220), After(150, 9076, 9077, 9078), JoinShow(410, 28),
                             JoinHide(420, 28), Close(430)};

// Named once because step 30 has the same words in both casts and only the speaker differs. A
// change to the text reaches both tables.
constexpr char k722Figure[] = "……今のは。";
constexpr ScriptLine k722Lines[] = {
    {10, 22, "ふふ、@面白いものが通ったわね。", 11, 22, 0, F, FD},
    {30, 22, k722Figure},
    {40, 2, "また、あの人形？", 10, 2},
    {50, 22, "糸の先の術師、@なかなかの腕よ。鏡の術でも写しきれない。"},
    {60, 2, "ヴェスナでも？"},
    {70, 2, "ますます厄介ね。"},
    {80, 22, "ヨリンに追わせてみましょう。@あの子なら糸を辿れるわ。"},
};
const Special k722Steps[] = {Glimpse(20, 0), Close(90)};
// Before the mimic (roster 25) has joined, roster 22 sends roster 3 after the
// thread, who follows it in 723.
constexpr ScriptLine k722InYorinsPlace[] = {
    {80, 22, "コリンに追わせてみましょう。@あの人の目なら糸を辿れるわ。"},
};
// The mirror mage (roster 22) joins on floor 5 (515), which the party may
// have passed by: then roster 3 sees the puppet go by in her place.
constexpr ScriptLine k722InVesnasPlace[] = {
    {10, 3, "……おい、@今、何か通らなかったか？", 11, 3, 0, F, FD},
    {30, 3, k722Figure},
    {50, 3, "糸が光ってやがった。@誰かが遠くから操ってるな。"},
    {60, 2, "糸の先に、@術師がいるってわけね。"},
    {80, 3, "ヨリンに追わせてみるか。@あいつなら糸を辿れる。"},
};
// Needed when both are absent: the line for step 80 in k722InVesnasPlace sends roster 25, who is
// not there either, so roster 3 offers to go himself.
constexpr ScriptLine k722InBothPlaces[] = {
    {80, 3, "俺が追ってみるか。@目を凝らせば、糸は辿れる。"},
};
// Bit 0: the mimic has not joined, bit 1: the mirror mage has not.
constexpr std::array<ScriptLine, std::size(k722Lines)> k722For(int bits) {
    // Unlike the other tables, these sets overlap: each of the three has a step 80. The cases are
    // therefore told apart first, and for state 3 the set for both absences goes on last so that
    // its step 80 is the one that stays.
    if (bits == 0) return std::to_array(k722Lines);
    if (bits == 1) return WithLinesOf(k722Lines, k722InYorinsPlace);
    const auto lines = WithLinesOf(k722Lines, k722InVesnasPlace);
    return bits == 2 ? lines : WithLinesOf(lines, k722InBothPlaces);
}
// Entry 0 has both mages, 1 lacks roster 25, 2 lacks roster 22 and 3 lacks both.
constexpr auto k722ByState = LinesByState<4>(k722For);

constexpr ScriptLine k723Lines[] = {
    {20, 2, "……まただわ。@今度は向こうへ逃げていった。", 11, 2, 0, F, FD},
    {30, 2, "もう三度目よ。"},
    {40, 1, "わたしたちの後を@ついてきてるんでしょうか。", 10, 1},
    {50, 2, "見張られてるのは@気持ち悪いわね。"},
    {60, 1, "ヨリンさん、@糸の跡は分かりますか？"},
    {70, 25, "うん、ばっちり。@糸は東の奥へ続いてる。", 0, 25},
    {80, 25, "糸の主も、@きっとそこにいるよ。"},
    {90, 1, "行ってみましょう。"},
    {100, 25, "気をつけて。@あの人形、戦うための造りだった。"},
    {110, 2, "つまり、@待ち伏せされてるってことね。"},
    {120, 25, "たぶんね。@僕、真似してみようか？"},
    {130, 1, "人形の真似ですか？"},
    {140, 2, "……やめておきなさい。"},
    {150, 1, "ふふっ。"},
    {160, 2, "ともかく、東の奥ね。"},
    {170, 1, "はい、行きましょう！"},
};
// Opens with the glimpse like 710, so step 10 has no row and the first message comes at 20.
const Special k723Steps[] = {Glimpse(10, 0), Close(180)};
constexpr ScriptLine k723InYorinsPlace[] = {
    {60, 1, "コリンさん、@糸の跡は分かりますか？"},
    {70, 3, "おう、ばっちりだ。@糸は東の奥へ続いてる。", 0, 3},
    {80, 3, "糸の主も、@きっとそこにいるぜ。"},
    {100, 3, "気をつけろよ。@あの人形、戦うための造りだった。"},
    {120, 3, "たぶんな。@先に俺が突っ込んでみるか？"},
    {130, 1, "お一人でですか？"},
};
// Step 130 is replaced although roster 1 speaks it in both versions: it answers step 120, where
// the offer is a different one.
constexpr auto k723LinesBeforeYorin = WithLinesOf(k723Lines, k723InYorinsPlace);

constexpr ScriptLine k729Lines[] = {
    {10, 2, "ジェッサ、どうしたの？@さっきから耳を澄ませて。", 11, 2, 0, F, FD},
    {20, 10, "……大樹が、@何か話しかけてくるの。", 10, 10},
    {30, 10, "上の階層で、@道を塞いでいる子がいるって。"},
    {40, 1, "道を塞いでいる子……？", 0, 1},
    {50, 6, "……魔物？", 1, 6},
    {60, 1, "ジェッサさん、@その子はどうなるんですか？"},
    {70, 6, "……大樹が言うなら、@もう道は開くのね。"},
};
// Before the tree listener (roster 10) has joined, roster 4 hears the tree
// (and is asked by name where she would be); before the swordswoman (6)
// has, roster 3 asks after the one in the way.
constexpr ScriptLine k729InJessasPlace[] = {
    {10, 2, "ダリア、どうしたの？@さっきから耳を澄ませて。", 11, 2, 0, F, FD},
    {20, 4, "……大樹が、@何か話しかけてくるのです。", 10, 4},
    {30, 4, "上の階層で、@道を塞いでいる子がいるそうです。"},
    {60, 1, "ダリアさん、@その子はどうなるんですか？"},
};
constexpr ScriptLine k729InFenasPlace[] = {
    {50, 3, "……魔物か？", 1, 3},
    {70, 3, "大樹が言うなら、@もう道は開くってことだな。"},
};
// One companion is missing in each of the first two tables and both in the third, which starts
// from the first and adds the other set. The sets use 10, 20, 30, 60 and 50, 70, so nothing is
// lost in the stacking.
constexpr auto k729LinesBeforeJessa = WithLinesOf(k729Lines, k729InJessasPlace);
constexpr auto k729LinesBeforeFena = WithLinesOf(k729Lines, k729InFenasPlace);
constexpr auto k729LinesBeforeBoth = WithLinesOf(k729LinesBeforeJessa, k729InFenasPlace);
const Special k729Steps[] = {Close(80)};

const Special k730Steps[] = {Battle(10, 9306, 210), Refight(20, 9306)};
// Filler for a story made of special steps only; a step of -1 matches neither 10 nor 20.
const ScriptLine kNoLines[] = {{-1, 0, ""}};

// The figures of 721: a figure step fades its new figure in (8 f) and then
// draws the earlier ones opaque, ending on frame 90; the later steps up to
// the battle draw every figure that has appeared before their own work.
void DrawFigures721(CEvent& e) {
    const int s = e.step;
    const int f = e.stepFrame;
    const int figure = e.imageHandles[3];
    const int at[3][2] = {{180, 290}, {210, 280}, {240, 270}};
    // Gives the index of the puppet that arrives in this step, or -1 when the step brings none.
    const int entering = s == 30 ? 0 : (s == 80 ? 1 : (s == 100 ? 2 : -1));
    if (entering >= 0) {
        // The strength grows by 8 a frame, so it is 80 at frame 10 and beyond 255 from frame 32
        // on.
        SetBlendMode(BLEND_ALPHA, 8 * f);
        // Only the first puppet moves: it starts at x 120 and gains one pixel a frame, so it is at
        // 150 on frame 30 and stops at 180 from frame 60. The other two fade in where they will
        // stand.
        const int x = entering == 0 ? (f + 120 < 180 ? f + 120 : 180) : at[entering][0];
        DrawImageRotated(x, at[entering][1], 1.0, 0.0, figure, 1, 0);
        // Has to be reset before the loop, or the puppets that already stand there would fade in
        // again with the new one, and later drawing would be blended too.
        SetBlendMode(BLEND_NONE, 0);
        // Counts down so that the first puppet is drawn last and lies on top. The positions step
        // 30 to the right and 10 up, which sets the later ones behind it.
        for (int k = entering - 1; k >= 0; --k) DrawImageRotated(at[k][0], at[k][1], 1.0, 0.0, figure, 1, 0);
        // Goes on to the next ten: 30 to 40, 80 to 90, 100 to 110, each of which has a row.
        WaitStep(e, 90, s + 10);
        return;
    }
    // Before 40 no puppet has arrived. The range ends on 140, the battle step, so they stay in
    // view until the fight and are gone from 150 on.
    if (s < 40 || s > 140) return;
    // Steps 40 to 70 show one puppet, 90 shows two and 110 to 140 show three. The numbers in
    // between that bring a new one have returned above.
    const int shown = s >= 110 ? 3 : (s >= 90 ? 2 : 1);
    for (int k = shown - 1; k >= 0; --k) DrawImageRotated(at[k][0], at[k][1], 1.0, 0.0, figure, 1, 0);
}

// The one scene of the four storm-seed spots (719, 720 here, 816, 817 on floor 8).
constexpr ScriptLine kSeedLines[] = {
    {10, 2, "……風が、ここだけ渦を巻いてる。", 11, 2, 0, F, FD},
    {20, 1, "何か、光る粒が@浮かんでいます。", 10, 1},
    {30, 2, "これが嵐の種ね。"},
    {40, 1, "触っても、@大丈夫でしょうか……。"},
    {50, 2, "そっと包めば平気よ。@……ほら、静かになった。"},
    {60, 6, "……風が止んだ。@これで一つ。", 9, 6},
};
const Special kSeedSteps[] = {Close(70)};
// The seeds are counted by the spots found before this one (any order);
// before the swordswoman (roster 6) has joined, roster 3 counts them.
constexpr const char* kSeedCount[2][4] = {
    {"……風が止んだ。@これで一つ。", "……風が止んだ。@これで二つ。", "……風が止んだ。@これで三つ。",
     "……風が止んだ。@これで四つ、全部。"},
    {"……風が止んだな。@これで一つだ。", "……風が止んだな。@これで二つだ。", "……風が止んだな。@これで三つだ。",
     "……風が止んだな。@これで四つ、全部だ。"},
};
// Entry found + 4 × (the swordswoman has not joined).
constexpr std::array<ScriptLine, std::size(kSeedLines)> kSeedFor(int state) {
    // Both rows replace the same step and differ in speaker, portrait and wording. State 6 gives 6
    // % 4 = 2 with 6 at least 4, so roster 3 says that this is the third.
    const ScriptLine fena[] = {{60, 6, kSeedCount[0][state % 4], 9, 6}};
    const ScriptLine corin[] = {{60, 3, kSeedCount[1][state % 4], 9, 3}};
    return state >= 4 ? WithLinesOf(kSeedLines, corin) : WithLinesOf(kSeedLines, fena);
}
// Eight entries: four counts for each of the two speakers.
constexpr auto kSeedByState = LinesByState<8>(kSeedFor);

}  // namespace
}  // namespace floor7

// The storm-seed scene, shared by the four spots.
EventResult PlayStormSeedSpot(CEvent& e) {
    using namespace floor7;
    // The spot being visited is not finished yet, so at most three others can be counted, and the
    // limit of 3 keeps the index within its half. With two found and roster 6 absent the state is
    // 2 + 4 = 6.
    const int state = std::min(FinishedAmong(e, kStormSeeds), 3) + (Joined(e, 6) ? 0 : 4);
    const Story story = MakeStory(kSeedByState[state], kSeedSteps);
    StoryFrame(e, {kAlert}, story);
    const int played = PlayStory(e, story);
    // Finishes the flag of the event passed in, which lets four spots share this code and still be
    // counted one by one.
    if (played == 70) FinishOwnFlag(e);
    return StoryResult(played);
}

}  // namespace story05_09

template <>
EventResult CStoryEvent<700>::Run() {
    using namespace story05_09;
    using namespace story05_09::floor7;
    // Bits are set for what is missing. With the reaper absent, the brawler joined, 419 unplayed
    // and town event 50 played the state is 1 | 0 | 4 | 0 = 5.
    const int state = (Joined(*this, 11) ? 0 : 1) | (Joined(*this, 24) ? 0 : 2) | (FlagOf(*this, 419) == 2 ? 0 : 4) |
                      (FlagOf(*this, 50) == 2 ? 0 : 8);
    const Story story = MakeStory(k700ByState[state], k700Steps);
    StoryFrame(*this, {kAlert}, story);
    const int played = PlayStory(*this, story);
    if (played == 180) FinishOwnFlag(*this);
    return StoryResult(played);
}

template <>
EventResult CStoryEvent<710>::Run() {
    using namespace story05_09;
    using namespace story05_09::floor7;
    const Story story = Joined(*this, 25) ? MakeStory(k710Lines, k710Steps) : MakeStory(k710LinesBeforeYorin, k710Steps);
    StoryFrame(*this, {"img1/Event/EventGraph08.png"}, story);
    const int played = PlayStory(*this, story);
    if (played == 120) {
        FinishOwnFlag(*this);
        // First link of the puppet's trail: 710 opens 722, that opens 723, and that opens 721,
        // where its maker is met. Each link is opened only when the scene before it has been
        // played to its close.
        SetEventFlag(*this, 722, 1);
    }
    return StoryResult(played);
}

template <>
EventResult CStoryEvent<711>::Run() {
    using namespace story05_09;
    using namespace story05_09::floor7;
    const Story story = MakeStory(k711Lines, k711Steps);
    StoryFrame(*this, {kAlert}, story);
    // The same test as on floor 6 with a higher mark: 199 battles lead to the practice talk at 10,
    // 200 to the one at 200, which alone can finish the event.
    BranchAtWaitEnd(*this, BattlesFought(*this, 12) >= 200 ? 200 : 10);
    const int played = PlayStory(*this, story);
    if (played == 280) {
        FinishOwnFlag(*this);
        SetEventFlag(*this, 811, 1);
    }
    return StoryResult(played);
}

template <>
EventResult CStoryEvent<712>::Run() {
    using namespace story05_09;
    using namespace story05_09::floor7;
    const Story story = MakeStory(k712Lines, k712Steps);
    StoryFrame(*this, {kAlert}, story);
    const int played = PlayStory(*this, story);
    if (played == 320) {
        FinishOwnFlag(*this);
        // Opens the scene for the return, 718, along with the four seed spots, two on this floor
        // and two on floor 8. He can thus be visited before any seed is found, a case that 718 has
        // its own lines for.
        for (int flag : {718, 719, 720, 816, 817}) SetEventFlag(*this, flag, 1);
    }
    return StoryResult(played);
}

template <>
EventResult CStoryEvent<713>::Run() {
    using namespace story05_09;
    using namespace story05_09::floor7;
    // The two bits are independent: with the wind user alone in the party the index is 2, with
    // both companions 3.
    const Story story =
        MakeStory(k713ByState[(Joined(*this, 38) ? 1 : 0) | (Joined(*this, 32) ? 2 : 0)], k713Portraits, k713Steps);
    StoryFrame(*this, {kAlert}, story);
    const int played = PlayStory(*this, story);
    if (played == 220) {
        FinishOwnFlag(*this);
        // Opens the floor 8 event that follows from the builder's advice.
        SetEventFlag(*this, 818, 1);
    }
    return StoryResult(played);
}

template <>
EventResult CStoryEvent<714>::Run() {
    using namespace story05_09;
    using namespace story05_09::floor7;
    // Having her in the party counts as having met her, even if 313 was never played; otherwise a
    // member would introduce herself as a stranger.
    const bool met = FlagOf(*this, 313) == 2 || Joined(*this, 31);
    const int state = (met ? 0 : 1) | (Joined(*this, 30) ? 2 : 0) | (Joined(*this, 31) ? 4 : 0);
    const Story story = MakeStory(k714ByState[state], k714Portraits, k714Steps);
    StoryFrame(*this, {kAlert, kJoin1, kJoin2}, story);
    // Only a flag of exactly 2 on 513 leads to the healer's half at 10; any other value goes to
    // 500.
    BranchAtWaitEnd(*this, FlagOf(*this, 513) == 2 ? 10 : 500);
    const int played = PlayStory(*this, story);
    // Either close ends the event, and the number played decides who is recruited: 310 gives
    // roster 30, 730 gives roster 31. One visit therefore never brings in both.
    if (played == 310 || played == 730) {
        FinishOwnFlag(*this);
        SetEventFlag(*this, 1011, 1);
        RecruitCharacter(*this, played == 310 ? 30 : 31);
    }
    return StoryResult(played);
}

template <>
EventResult CStoryEvent<715>::Run() {
    using namespace story05_09;
    using namespace story05_09::floor7;
    // Any one of the three is enough, so a party that missed 319 but has roster 42 or 44 is not
    // introduced to them again.
    const bool met = FlagOf(*this, 319) == 2 || Joined(*this, 44) || Joined(*this, 42);
    const bool fena = Joined(*this, 6);
    // Tested in this order, the second case already implies that roster 6 is absent and the last
    // that the two are strangers as well. The portraits and steps are the same in all four.
    const Story story = met && fena ? MakeStory(k715LinesMetAgain, k715Portraits, k715Steps)
                        : met       ? MakeStory(k715LinesMetAgainBeforeFena, k715Portraits, k715Steps)
                        : fena      ? MakeStory(k715Lines, k715Portraits, k715Steps)
                                    : MakeStory(k715LinesBeforeFena, k715Portraits, k715Steps);
    StoryFrame(*this, {kAlert}, story);
    const int played = PlayStory(*this, story);
    if (played == 280) FinishOwnFlag(*this);
    return StoryResult(played);
}

template <>
EventResult CStoryEvent<716>::Run() {
    using namespace story05_09;
    using namespace story05_09::floor7;
    // With one guardian beaten and the mimic absent this is 1 + 5 = 6, the second-fragment lines
    // in the other cast.
    const int state = std::min(FinishedAmong(*this, kGuardians), 4) + (Joined(*this, 25) ? 0 : 5);
    const Story story = MakeStory(k716ByState[state], k716Steps);
    // The fourth name becomes handle 3, the index that the picture and hold steps ask for. Putting
    // a name in front of it would shift the handles.
    StoryFrame(*this, {kAlert, kJoin1, kJoin2, "img1/Event/EventGraph12.png"}, story);
    const int played = PlayStory(*this, story);
    if (played == 160) {
        GrantStoryItem(844);
        FinishOwnFlag(*this);
    }
    return StoryResult(played);
}

template <>
EventResult CStoryEvent<717>::Run() {
    using namespace story05_09;
    using namespace story05_09::floor7;
    // The limit matters because the table has five entries, 0 to 4. This guardian is counted only
    // after its own close, so the count stands for those beaten earlier.
    const Story story = MakeStory(k717ByCount[std::min(FinishedAmong(*this, kGuardians), 4)], k717Steps);
    StoryFrame(*this, {kAlert, kJoin1, kJoin2, "img1/Event/EventGraph13.png"}, story);
    const int played = PlayStory(*this, story);
    if (played == 160) {
        GrantStoryItem(845);
        FinishOwnFlag(*this);
    }
    return StoryResult(played);
}

template <>
EventResult CStoryEvent<718>::Run() {
    using namespace story05_09;
    using namespace story05_09::floor7;
    const Story story = Joined(*this, 27) ? MakeStory(k718LinesJoined, k718Steps) : MakeStory(k718Lines, k718Steps);
    StoryFrame(*this, {kAlert, kJoin1, kJoin2}, story);
    // The opening step is left by hand here, since there are three ways on instead of two and the
    // count has to be kept as well.
    if (step == 0 && stepFrame >= 20) {
        int found = 0;
        for (int flag : {719, 720, 816, 817}) found += FlagOf(*this, flag) >= 2 ? 1 : 0;
        // Kept in the event because Run returns after each frame, while the count is needed again
        // at steps 550 and 560.
        scriptVars[0] = found;
        // No seed leads to the reminder at 10, all four to the final part at 1000, and one to
        // three to the report at 500.
        GoToStep(*this, found == 0 ? 10 : (found == 4 ? 1000 : 500));
    }
    if (step == 550 || step == 560) {
        // Turns a count of 1 to 3 into a row 0 to 2. Anything else falls back to row 0, so the
        // index cannot leave the table.
        const int version = scriptVars[0] >= 1 && scriptVars[0] <= 3 ? scriptVars[0] - 1 : 0;
        // With two seeds found, step 550 takes row 1, text 0, for roster 2, and step 560 takes row
        // 1, text 1, for roster 27.
        const ScriptLine line{step, step == 550 ? 2 : 27, k718Found[version][step == 550 ? 0 : 1]};
        PlayScriptLine(*this, &line, 1);
        // Returns before PlayStory because neither the rows nor the special steps have an entry
        // for these two numbers.
        return EventResult::EVENT_CONTINUE;
    }
    const int played = PlayStory(*this, story);
    if (played == 1190) {
        FinishOwnFlag(*this);
        RecruitCharacter(*this, 27);
    }
    return StoryResult(played);
}

// The spots differ only in their event number; the shared scene works out which count to announce.
template <>
EventResult CStoryEvent<719>::Run() {
    return story05_09::PlayStormSeedSpot(*this);
}

template <>
EventResult CStoryEvent<720>::Run() {
    return story05_09::PlayStormSeedSpot(*this);
}

template <>
EventResult CStoryEvent<721>::Run() {
    using namespace story05_09;
    using namespace story05_09::floor7;
    const Story story = Joined(*this, 28) ? MakeStory(k721LinesJoined, k721Steps) : MakeStory(k721Lines, k721Steps);
    // The puppet's picture is the fourth name and so handle 3, the one DrawFigures721 draws for
    // all three figures.
    StoryFrame(*this,
               {kAlert, kJoin1, kJoin2, "img1/Event/EventGraph08.png", "img1/Event/EventGraph15.png",
                "img1/Event/EventGraph16.png"},
               story);
    DrawFigures721(*this);
    // In these steps DrawFigures721 does all the work and moves the step on, so PlayStory, which
    // has nothing listed for them, is passed over.
    if (step == 30 || step == 80 || step == 100) return EventResult::EVENT_CONTINUE;
    const int played = PlayStory(*this, story);
    if (played == 430) {
        FinishOwnFlag(*this);
        RecruitCharacter(*this, 28);
    }
    return StoryResult(played);
}

template <>
EventResult CStoryEvent<722>::Run() {
    using namespace story05_09;
    using namespace story05_09::floor7;
    // Bits mark the absent: with the mimic in the party and the mirror mage not, the state is 2.
    const int state = (Joined(*this, 25) ? 0 : 1) | (Joined(*this, 22) ? 0 : 2);
    const Story story = MakeStory(k722ByState[state], k722Steps);
    StoryFrame(*this, {"img1/Event/EventGraph08.png"}, story);
    const int played = PlayStory(*this, story);
    if (played == 90) {
        FinishOwnFlag(*this);
        SetEventFlag(*this, 723, 1);
    }
    return StoryResult(played);
}

template <>
EventResult CStoryEvent<723>::Run() {
    using namespace story05_09;
    using namespace story05_09::floor7;
    const Story story = Joined(*this, 25) ? MakeStory(k723Lines, k723Steps) : MakeStory(k723LinesBeforeYorin, k723Steps);
    StoryFrame(*this, {"img1/Event/EventGraph08.png"}, story);
    const int played = PlayStory(*this, story);
    if (played == 180) {
        FinishOwnFlag(*this);
        // Opens the last scene of the trail, the meeting with the puppet's maker.
        SetEventFlag(*this, 721, 1);
    }
    return StoryResult(played);
}

template <>
EventResult CStoryEvent<729>::Run() {
    using namespace story05_09;
    using namespace story05_09::floor7;
    const bool jessa = Joined(*this, 10), fena = Joined(*this, 6);
    // The second case is reached only when roster 10 is absent, the third only when roster 6 is,
    // and what is left is the party with neither.
    const Story story = jessa && fena ? MakeStory(k729Lines, k729Steps)
                        : fena        ? MakeStory(k729LinesBeforeJessa, k729Steps)
                        : jessa       ? MakeStory(k729LinesBeforeFena, k729Steps)
                                      : MakeStory(k729LinesBeforeBoth, k729Steps);
    StoryFrame(*this, {kAlert}, story);
    const int played = PlayStory(*this, story);
    if (played == 80) {
        FinishOwnFlag(*this);
        // Sets 819 straight to 2, the value that checks such as the one for 419 read as played,
        // where other scenes open their follow-up with 1.
        SetEventFlag(*this, 819, 2);
    }
    return StoryResult(played);
}

template <>
EventResult CStoryEvent<730>::Run() {
    using namespace story05_09;
    using namespace story05_09::floor7;
    // The story consists of the battle at 10 and the re-fight step at 20, with no closing step for
    // this method to act on, so it hands the result straight back.
    const Story story = MakeStory(kNoLines, k730Steps);
    StoryFrame(*this, {kAlert, kJoin1, kJoin2}, story);
    return StoryResult(PlayStory(*this, story));
}
