// Floor 4: the arrival (400), the scrap iron (416), the talks of 417-419,
// the three boss fights (412, 413, 415) and the late re-fight (428).
#include "app/system.h"
#include "battle/battle.h"
#include "events/event_list.h"
#include "events/story02_04/story02_04.h"
#include "platform/platform.h"
#include "tables/equip_list.h"

namespace story02_04 {
namespace {

// Rows hold the step, the speaker's roster number and the text, then optionally a portrait slot
// with its roster number, the next step and two further numbers. The rows of this table lie ten
// apart and name no next step; 210 leads on to 220, the closing step that Run hands to PlayScene.
// The replacement tables below refer to these step numbers, so renumbering a step here means
// renumbering it there as well.
constexpr ScriptLine k400Lines[] = {
    {10, 6, "……第四階層。"},
    {20, 1, "ずいぶん高い所まで@登ってきましたね。"},
    {30, 11, "ここからは風が変わる。@魔物の質も上がるぞ。"},
    {40, 2, "キュレルは上の階層に@詳しいのね。"},
    {50, 6, "……血の匂いがする。"},
    {60, 6, "誰かが、ここで戦った。"},
    {70, 2, "冒険者同士の争いかしら。"},
    {80, 1, "怪我をした人がいないといいんですけど。"},
    {90, 6, "……足跡は、まだ新しい。"},
    {100, 11, "この階層には、@守りに徹する男がいると聞く。"},
    {110, 6, "守りに徹する……。"},
    {120, 1, "どんな人なんでしょう……。"},
    {130, 2, "会ってみれば分かるわ。@敵か味方かも、ね。"},
    {140, 6, "……戦うなら、わたしが前に出る。"},
    {150, 1, "無理はしないでくださいね。"},
    {160, 2, "ともかく、慎重に進みましょう。"},
    {170, 11, "それに、この階層には@仕掛けの柵もある。"},
    {180, 2, "また仕掛け？@第三階層でさんざん苦労したのに。"},
    {190, 11, "どこかに柵を下ろす装置がある。@探してみることだ。"},
    {200, 6, "……行こう。"},
    {210, 11, "我が鎌も、久々に血が騒ぐ。"},
};
// Order is step, slot, portrait: the first entry puts roster 6 in slot 0 at step 10. The entries
// fit one cast, so a line table with other speakers needs its own portrait table.
const PortraitChange k400Portraits[] = {{10, 0, 6}, {20, 1, 1}, {30, 10, 11}, {40, 11, 2}};
// Before the swordswoman (roster 6) has joined, roster 4 reads the floor in
// her place.
constexpr ScriptLine k400ToldByDalia[] = {
    {10, 4, "……第四階層ですね。"},
    {50, 4, "……血の匂いがします。"},
    {60, 4, "誰かが、ここで戦ったようです。"},
    {90, 4, "……足跡は、まだ新しいですね。"},
    {110, 4, "守りに徹する……。"},
    {140, 4, "……戦いになるなら、@わたしが皆さんをお守りします。"},
    {200, 4, "……参りましょう。"},
};
// Before the reaper (roster 11) has joined, roster 3 knows the upper floors
// by hearsay and his portrait takes the reaper's place.
constexpr ScriptLine k400ToldByCorin[] = {
    {30, 3, "ここからは風が変わるぜ。@魔物の質も上がる。"},
    {40, 2, "コリンは上の階層に@詳しいのね。"},
    {100, 3, "この階層には、@守りに徹する男がいるって噂だ。"},
    {170, 3, "それに、この階層には@仕掛けの柵もあるらしい。"},
    {190, 3, "どこかに柵を下ろす装置がある。@探してみようぜ。"},
    {210, 3, "久々に腕が鳴るぜ。"},
};
// Rows of the second table take over the steps they name and the other rows stay. Steps 10, 50,
// 60, 90, 110, 140 and 200 pass to roster 4, while 20 reads as before.
constexpr auto k400LinesBeforeFena = WithLinesOf(k400Lines, k400ToldByDalia);
// Step 40 is replaced too, although roster 2 speaks it in both versions, because the line
// addresses the companion by name.
constexpr auto k400LinesBeforeKyrel = WithLinesOf(k400Lines, k400ToldByCorin);
// Starts from the result for roster 6 instead of k400Lines, so both sets of replacements end up in
// it. The two tables share no step, so the order of the passes makes no difference here.
constexpr auto k400LinesBeforeBoth = WithLinesOf(k400LinesBeforeFena, k400ToldByCorin);
const PortraitChange k400PortraitsBeforeFena[] = {{10, 0, 4}, {20, 1, 1}, {30, 10, 11}, {40, 11, 2}};
const PortraitChange k400PortraitsBeforeKyrel[] = {{10, 0, 6}, {20, 1, 1}, {30, 10, 3}, {40, 11, 2}};
const PortraitChange k400PortraitsBeforeBoth[] = {{10, 0, 4}, {20, 1, 1}, {30, 10, 3}, {40, 11, 2}};

// Step 20 names 21 as its next step, and 21 names 30 to get back to the steps of ten. A
// replacement row for 21 must repeat that 30, because it stands in for the whole row. After 110
// comes step 120, which has no row: Run shows the item there.
constexpr ScriptLine k416Lines[] = {
    {10, 2, "あっ、あれ！"},
    {20, 1, "どうしたんですか？", 10, 1, 21},
    {21, 2, "鉄の塊よ！　刻印も同じ！", -1, 0, 30},
    {30, 3, "三つ目のかけらか。@まさか本当に見つかるとはな。"},
    {40, 1, "これで全部そろいましたね！"},
    {50, 3, "まだ分からねえぞ。@組み合わせてみないとな。"},
    {60, 1, "どんな形になるんでしょう。"},
    {70, 2, "刻印がつながって、@一つの術式になるはずよ。"},
    {80, 3, "からくりの心臓って話、@本当だったのかもしれねえな。"},
    {90, 1, "動き出したりして……。"},
    {100, 2, "町の技師に見せてみましょう。"},
    {110, 3, "ああ。まずは持って帰るとするか。"},
};
const PortraitChange k416Portraits[] = {{10, 11, 2}, {30, 1, 3}};
// The lines above follow the pieces of floors 2 and 3 (the tale of the
// mechanical heart is told with the one of floor 3); the pieces can be
// found in any order (214, 310, 416).
constexpr ScriptLine k416First[] = {
    {21, 2, "鉄の塊よ！@見たことのない刻印が入ってる！", -1, 0, 30},
    {30, 3, "どこかの機械の部品か？"},
    {40, 1, "割れた跡がありますね。@何かのかけらみたいです。"},
    {50, 3, "割れ口が、やけにきれいだな。"},
    {60, 1, "もとは、どんな形だったんでしょう。"},
    {70, 2, "刻印の模様が途中で切れてるわ。@もとは三つで一つだったのかも。"},
    {80, 3, "残りのかけらも、@どこかに落ちてるのかもしれねえな。"},
    {90, 1, "探してみたいですね……。"},
    {100, 2, "持って帰って、調べてみましょう。"},
};
// Step 80 is replaced here but kept after 310, because the base line recalls the tale of the
// heart, which belongs to the floor 3 piece. Steps 50 to 70 stay as they are in k416Lines, since
// fitting pieces together suits two as well as three.
constexpr ScriptLine k416SecondAfter214[] = {
    {21, 2, "鉄の塊よ！@第二階層のかけらと刻印が同じ！", -1, 0, 30},
    {30, 3, "二つ目のかけらか。@まさか本当に見つかるとはな。"},
    {40, 1, "残りは、あと一つですね！"},
    {80, 3, "あと一つ、@どこかに落ちてるってわけか。"},
    {90, 1, "下の階層に、@見落としがあるのかも……。"},
    {100, 2, "町に戻ったら、詳しく調べてみましょう。"},
};
constexpr ScriptLine k416SecondAfter310[] = {
    {21, 2, "鉄の塊よ！@第三階層のかけらと刻印が同じ！", -1, 0, 30},
    {30, 3, "二つ目のかけらか。@まさか本当に見つかるとはな。"},
    {40, 1, "残りは、あと一つですね！"},
    {90, 1, "残りの一つも、@見つけたいですね……。"},
    {100, 2, "町に戻ったら、詳しく調べてみましょう。"},
};
// Steps 10, 20 and 110 come from k416Lines in all three variants, as none of the replacement
// tables names them. Step 20 therefore still leads to 21, which each table rewrites.
constexpr auto k416LinesFirst = WithLinesOf(k416Lines, k416First);
constexpr auto k416LinesAfter214 = WithLinesOf(k416Lines, k416SecondAfter214);
constexpr auto k416LinesAfter310 = WithLinesOf(k416Lines, k416SecondAfter310);

constexpr ScriptLine k417Lines[] = {
    {10, 0, "おーい！　そこの人たちー！"},
    {20, 2, "誰か呼んでるわ。"},
    {30, 1, "あっ、こっちに来ます。"},
    {40, 33, "やっと人に会えた！@ちょっと聞きたいことがあるんだ。"},
    {50, 2, "何かあったの？"},
    {60, 1, "落ち着いてください。"},
    {70, 33, "俺はガヴォ。拳士だ。@仲間を探してる。"},
    {80, 2, "はぐれたの？"},
    {90, 1, "どんな方ですか？"},
    {100, 33, "でかい盾を持った男だ。@クイルっていう。"},
    {110, 33, "あいつ、一人で無茶な戦いを@続けてるらしいんだ。"},
    {120, 2, "盾の男……。@守りに徹するっていう人かしら。"},
    {130, 33, "知ってるのか！？@あいつはどこに！"},
    {140, 1, "まだ会ってはいないんです。@でも、この階層にいるはずです。"},
    {150, 33, "あいつ、一人で全部@背負い込んじまうんだ。"},
    {160, 2, "見つけたら、あなたが@探してたって伝えるわ。"},
    {170, 33, "頼む！　俺は向こうを探す！@あいつは退くってことを知らねえんだ！"},
    {180, 2, "……また行っちゃった。", -1, 0, 0, 100, 108},
    {190, 1, "クイルさん、心配ですね。"},
    {200, 4, "お二人とも、仲間思いの方ですね。", -1, 0, 0, 1, 16},
};
// Speaker 0 at step 10 is a voice without a face; portrait 33 appears at step 40, once he has
// reached the party. Portrait 0 at step 180 empties slot 0 after he has run off.
const PortraitChange k417Portraits[] = {{20, 11, 2}, {30, 10, 1}, {40, 0, 33}, {180, 0, 0}, {200, 0, 3}};
// After the shield bearer has been fought the party has met him.
constexpr ScriptLine k417AfterTheShield[] = {
    {140, 1, "その人なら、この先で会いました。@誰かを守って、戦っていました。"},
    {160, 2, "もうどこかへ行ってしまったけど、@見かけたら、あなたが探してたって@伝えるわ。"},
};
// With a game that starts with every companion joined, the fist fighter
// and the shield bearer he looks for may be of the party.
constexpr ScriptLine k417FistFighterInParty[] = {
    {40, 33, "やっと追いついた！@ちょっと聞きたいことがあるんだ。"},
    {70, 33, "仲間の拳士として、@放っておけねえ奴がいる。"},
    {80, 2, "誰のこと？"},
};
constexpr ScriptLine k417ShieldInParty[] = {
    {100, 33, "でかい盾を持った男だ。@クイルを見なかったか？"},
    {120, 2, "クイルなら、@わたしたちの仲間じゃない。"},
    {130, 33, "そうだった！@あいつはどこに！"},
    {140, 1, "一人で先に行ってしまって……。@でも、この階層にいるはずです。"},
};
// Bit 0: the shield bearer fought (413), bit 1: the fist fighter joined,
// bit 2: the shield bearer joined.
constexpr std::array<ScriptLine, std::size(k417Lines)> k417For(int bits) {
    // A built-in array cannot be assigned as a whole, so the rows are first copied into a
    // std::array. The return type has as many rows as k417Lines, so a pass can replace rows but
    // not add any.
    auto lines = std::to_array(k417Lines);
    if (bits & 1) lines = WithLinesOf(lines, k417AfterTheShield);
    if (bits & 2) lines = WithLinesOf(lines, k417FistFighterInParty);
    // Has to stay behind the pass for bit 0, as both tables name step 140 and the later one wins.
    // With bits 5 the party says at 140 that he went on ahead, while 160 keeps the line from
    // k417AfterTheShield.
    if (bits & 4) lines = WithLinesOf(lines, k417ShieldInParty);
    return lines;
}
// Run uses the bits as the index, so the entries must stay in the order 0 to 7. A finished 413 (1)
// with the shield bearer joined (4) gives 5 and picks k417For(5).
constexpr std::array k417ByState = {k417For(0), k417For(1), k417For(2), k417For(3),
                                    k417For(4), k417For(5), k417For(6), k417For(7)};

constexpr ScriptLine k418Lines[] = {
    {10, 23, "あっ、冒険者さん！　いいところに！"},
    {20, 2, "今度は何よ……。"},
    {30, 23, "僕はレン。槍兵見習いなんだ。@実はお願いがあって。"},
    {40, 1, "お願い、ですか？"},
    {50, 23, "薬の材料を集めてるんだ。@友達が病気で。"},
    {60, 4, "ご友人が病気なのですか。"},
    {70, 1, "それは大変です！"},
    {80, 23, "町の薬屋に頼んだんだけど、@材料がないって言われて。"},
    {90, 2, "どんな材料なの？"},
    {100, 23, "この階層の奥に生えてる@光る草なんだって。"},
    {110, 1, "奥には魔物がいっぱいいますよね。"},
    {120, 23, "うん……。@僕一人じゃ、とても行けなくて。"},
    {130, 23, "それで、誰か強い人に@頼もうと思ってたんだ。"},
    {140, 2, "それで、わたしたちってわけね。"},
    {150, 23, "だめかな……？"},
    {160, 23, "お礼なら、できることは何でもするよ！"},
    {170, 2, "……しょうがないわね。"},
    {180, 4, "困っている方を放ってはおけませんね。"},
    {190, 1, "もちろん手伝います！"},
    {200, 23, "本当！？　ありがとう！"},
    {210, 23, "草が生えてる場所は、@ヨリンって人が知ってるはず。"},
    {220, 2, "ヨリン？"},
    {230, 23, "この先で会えると思う。@なんでも真似できる人なんだ。"},
    {240, 4, "なんでも真似できる……。@不思議な方ですね。"},
    {250, 23, "会えば分かるよ。@よろしくね！"},
    {260, 1, "任せてください！"},
    {270, 23, "僕はここで待ってるから！"},
};
// With a game that starts with every companion joined, the spear
// apprentice and the mimic may be of the party.
constexpr ScriptLine k418SpearInParty[] = {
    {10, 23, "あっ、みんな！　いいところに！"},
    {30, 23, "先に来て待ってたんだ。@実はお願いがあって。"},
};
constexpr ScriptLine k418MimicInParty[] = {
    {210, 23, "草が生えてる場所は、@ヨリンが知ってるはず。"},
    {220, 2, "ヨリンが？"},
    {230, 23, "この先で待ってるって。@先に調べに行ってくれたんだ。"},
    {240, 4, "ヨリンさんらしいですね。"},
    {250, 23, "頼んだよ。よろしくね！"},
};
// Bit 0: the spear apprentice joined, bit 1: the mimic joined.
constexpr std::array<ScriptLine, std::size(k418Lines)> k418For(int bits) {
    // The two tables for this talk share no step (10 and 30 against 210 to 250), so these passes
    // could run in either order. A step added to both would go to the later pass.
    auto lines = std::to_array(k418Lines);
    if (bits & 1) lines = WithLinesOf(lines, k418SpearInParty);
    if (bits & 2) lines = WithLinesOf(lines, k418MimicInParty);
    return lines;
}
// Indexed by the same two bits in Run: entry 3 is the talk with both of them joined.
constexpr std::array k418ByState = {k418For(0), k418For(1), k418For(2), k418For(3)};
const PortraitChange k418Portraits[] = {{10, 0, 23}, {20, 11, 2}, {40, 10, 1}, {60, 1, 4}};

constexpr ScriptLine k419Lines[] = {
    {10, 36, "おう、そこの一行！@第一階層で会った連中じゃないか！"},
    {20, 1, "あっ、あの時の三人組さん！"},
    {30, 37, "よう、また会ったな。@ここまで登ってくるとはな。"},
    {40, 2, "今日はお出かけじゃなさそうね。@何の用？"},
    {50, 36, "あたいはジュナ。今日は遊びじゃないよ。@この壁をぶち抜きに来たのさ。"},
    {60, 27, "壁ではない。@封じられた扉だ。"},
    {70, 1, "封じられた扉……？"},
    {80, 37, "俺はケルト。こっちはアルヴォ。@三人で大樹を調べてるんだ。"},
    {90, 36, "この先に、@もっと上へ続く道があるって話さ。"},
    {100, 27, "だが、扉はまだ開かない。@第七階層に鍵があるらしい。"},
    {110, 2, "第七階層……ずいぶん先ね。"},
    {120, 1, "わたしたちも、いずれ行きます！"},
    {130, 36, "いい返事だ！　気に入った！"},
    {140, 37, "なら、向こうでまた会えるかもな。"},
    {150, 27, "嵐が来る前に、@上へ進んでおくといい。"},
    {160, 36, "じゃあな！　第七階層で待ってるぜ！"},
    {170, 2, "……相変わらず騒がしい三人ね。", -1, 0, 0, 100, 108},
    {180, 1, "第七階層、楽しみですね。"},
    {190, 4, "そのためにも、@まずはこの階層を越えましょう。", 1, 4},
};
// With a game that starts with every companion joined, the three may be
// of the party, gone ahead to the sealed door.
constexpr ScriptLine k419BreakerInParty[] = {
    {10, 36, "おう、みんな！@やっと追いついてきたね！"},
    {20, 1, "ジュナさんたち！"},
    {50, 36, "今日は遊びじゃないよ。@この壁をぶち抜きに来たのさ。"},
};
constexpr ScriptLine k419StormKeeperInParty[] = {
    {80, 37, "俺はケルト。@アルヴォと三人で、大樹を調べてるんだ。"},
};
constexpr ScriptLine k419LightningInParty[] = {
    {30, 37, "よう、遅かったな。@先に来て待ってたぜ。"},
    {80, 37, "俺たち三人で、@この辺りを調べてたんだ。"},
    {140, 37, "なら、@向こうで落ち合おうぜ。"},
};
// Bit 0: the breaker joined, bit 1: the storm keeper, bit 2: the lightning
// user.
constexpr std::array<ScriptLine, std::size(k419Lines)> k419For(int bits) {
    auto lines = std::to_array(k419Lines);
    if (bits & 1) lines = WithLinesOf(lines, k419BreakerInParty);
    if (bits & 2) lines = WithLinesOf(lines, k419StormKeeperInParty);
    // Follows the storm keeper's pass because both tables name step 80. With bits 6 the line left
    // there is the one in which roster 37 introduces nobody; in the reverse order he would give
    // his name to companions who know him.
    if (bits & 4) lines = WithLinesOf(lines, k419LightningInParty);
    return lines;
}
constexpr std::array k419ByState = {k419For(0), k419For(1), k419For(2), k419For(3),
                                    k419For(4), k419For(5), k419For(6), k419For(7)};
// Three visitors share slots 0 and 1, so at most two of them are in view at once. At step 60
// roster 27 takes slot 1 from 37, and at 80 roster 37 comes back in slot 0 in place of 36. Both
// slots are emptied at 170, and the row for step 190 then puts roster 4 in slot 1.
const PortraitChange k419Portraits[] = {{10, 0, 36},  {20, 10, 1}, {30, 1, 37},  {40, 11, 2},  {60, 1, 27},
                                        {80, 0, 37},  {90, 0, 36}, {140, 1, 37}, {150, 0, 27}, {160, 1, 36},
                                        {170, 0, 0},  {170, 1, 0}};

// There is no portrait table for this fight; the rows carry the slot and portrait themselves, as
// step 10 does with 11 and 2. Step 280 has no row because Run holds the battle there, and the talk
// resumes at 290.
constexpr ScriptLine k412Lines[] = {
    {10, 2, "……あの人形。", 11, 2},
    {20, 2, "第二階層で見たものより@ずっと大きいわ。"},
    {30, 1, "しかも、改良されていますね。", 10, 1},
    {40, 2, "誰かが動かしてる！@糸の先に人の気配がするわ。", -1, 0, 0, 100, 108},
    {50, 28, "ふふふ、よく気づいたわね。"},
    {60, 2, "あなたが人形遣いね。@姿を見せなさい！"},
    {70, 1, "どこにいるんですか？"},
    {80, 2, "人形の中から声がするわ。"},
    {90, 28, "わたしはベクサ。人形遣い。@この子はわたしの自信作よ。"},
    {100, 1, "第二階層の人形も、あなたが？"},
    {110, 28, "あれは試作品。@あなたたちに壊されちゃったけど。"},
    {120, 2, "いきなり襲ってきたのはそっちでしょ！"},
    {130, 28, "強い相手と戦わせないと、@人形は強くならないの。"},
    {140, 28, "だから改良したのよ。@あなたたちに勝つために。"},
    {150, 28, "今度の子は、前とは違うわ。", -1, 0, 151},
    {151, 1, "負けません！", -1, 0, 160},
    {160, 2, "人形相手に本気になるなんて、@ちょっと癪だけどね。"},
    {170, 28, "あら、この子を見くびらないで。"},
    {180, 28, "関節の術式も組み直したのよ。"},
    {190, 2, "……確かに、前より精巧だわ。"},
    {200, 28, "でしょう？　褒めてくれて嬉しいわ。"},
    {210, 2, "褒めてないわよ！"},
    {220, 28, "ふふ、面白い人。"},
    {230, 28, "さあ、踊りましょう。"},
    {240, 2, "来るわよ、アリア！"},
    {250, 28, "行きなさい、わたしの人形！"},
    {260, 1, "はい！"},
    {270, 3, "人形ごと叩き壊してやる！", 11, 3},
    {290, 2, "……やったわ。@人形は止まったみたい。", 11, 2, 0, 120, 128},
    {300, 1, "ベクサさんの声、@聞こえなくなりましたね。", 10, 1},
    {310, 2, "糸を切って逃げたのね。"},
    {320, 3, "あの手の奴は、@また懲りずに来るぞ。", 1, 3},
    {330, 1, "その時も、負けません！"},
};
// The puppeteer already one of the party, trying her puppet on the
// others.
constexpr ScriptLine k412InParty[] = {
    {60, 2, "ベクサ、あなたね！@姿を見せなさい！"},
    {90, 28, "ふふ、ばれちゃった。@この子はわたしの自信作よ。"},
    {100, 1, "第二階層の人形も、ベクサさんが？"},
    {120, 2, "仲間をいきなり襲うなんて、どういうつもり！"},
};
constexpr auto k412LinesJoined = WithLinesOf(k412Lines, k412InParty);

// Step 170 has no row: it is the battle. Portraits come from k413Portraits and, from step 180 on,
// also from the rows themselves, so a change of cast has to be checked in both places.
constexpr ScriptLine k413Lines[] = {
    {10, 4, "あの方……大きな盾を@構えていらっしゃいます。"},
    {20, 17, "止まれ。ここから先へは通さん。"},
    {30, 1, "あなたがクイルさんですか？"},
    {40, 4, "ガヴォさんが探していましたよ。"},
    {50, 17, "……ガヴォか。@あいつには関係ない。"},
    {60, 4, "なぜ、ここを守っているのですか？"},
    {70, 4, "この先に何があるのでしょう。"},
    {80, 17, "この奥には、傷ついた者が@身を隠している。"},
    {90, 17, "魔物からも、人からも、@守ってやらねばならん。"},
    {100, 17, "たとえお前たちでも、@通すわけにはいかん。"},
    {110, 4, "わたしたちは危害を加えません。"},
    {120, 17, "口では何とでも言える。"},
    {130, 17, "通りたければ、@この盾を越えていけ。"},
    {140, 4, "……どうしても、戦うしかないのですね。"},
    {150, 2, "頭の固い男ね。"},
    {160, 1, "分かりました。@お相手します！"},
    {180, 17, "……見事だ。@俺の盾を越えるとは。", 0, 17, 0, 120, 128},
    {190, 17, "お前たちになら、@ここを任せられるかもしれん。"},
    {200, 4, "クイルさん、お怪我は？", 10, 4},
    {210, 17, "かすり傷だ。@……俺は、まだ退くわけにはいかん。"},
    {220, 17, "さらばだ。"},
    {230, 2, "きゃっ、炎！？", -1, 0, 0, 40, 48},
    {240, 4, "炎の中に消えてしまいました……。"},
    {250, 4, "……行ってしまわれましたね。", -1, 0, 0, 100, 108},
    {260, 1, "クイルさん、@誰を守っていたんでしょう。", 1, 1},
    {270, 2, "奥に誰かいるのかしら。"},
    {280, 1, "今は、そっとしておきましょう。"},
    {290, 2, "そうね。無理に踏み込むことはないわ。"},
    {300, 4, "いずれ、また会えるでしょう。"},
    {310, 1, "ガヴォさんにも伝えないと。"},
    {320, 2, "退かない男と、@探し回る男ね。", -1, 0, 321},
    {321, 2, "似た者同士なんじゃない？", -1, 0, 330},
    {330, 4, "ふふ、そうかもしれませんね。"},
};
// Step 230 has two entries: slot 0 is emptied as the flame rises, and roster 2 moves into slot 11
// to speak that line.
const PortraitChange k413Portraits[] = {{10, 10, 4}, {20, 0, 17}, {30, 11, 1}, {150, 10, 2}, {230, 0, 0}, {230, 11, 2}};
// Before the fist fighter has asked after his friend, the party knows
// neither the shield bearer's name nor that he is looked for.
constexpr ScriptLine k413BeforeTheSearch[] = {
    {30, 1, "あなたが、@守りに徹するという方ですか？"},
    {40, 4, "ここで、何をなさっているのですか？"},
    {50, 17, "……俺はクイル。@お前たちには関係ない。"},
    {310, 1, "クイルさん、@一人で大丈夫でしょうか。"},
    {320, 2, "退かない男、ね。", -1, 0, 321},
    {321, 2, "ああいう人は、@きっと簡単には倒れないわ。", -1, 0, 330},
};
// The replaced rows 320 and 321 carry the same next steps as the base rows, 321 and 330. Without
// them the talk would lose its way through the extra step between the tens.
constexpr auto k413LinesBeforeTheSearch = WithLinesOf(k413Lines, k413BeforeTheSearch);
// The shield bearer already one of the party (a game that starts with
// every companion joined): he stands in the others' way all the same.
constexpr ScriptLine k413InParty[] = {
    {30, 1, "クイルさん！？"},
};
constexpr ScriptLine k413InPartyBeforeTheSearch[] = {
    {30, 1, "クイルさん！？"},
    {50, 17, "……お前たちか。@だが、ここは通さん。"},
};
constexpr auto k413LinesJoined = WithLinesOf(k413Lines, k413InParty);
// Row 50 of the talk before the search has him give his name, which a member of the party need not
// do, so this variant replaces 50 besides 30. Rows 40, 310, 320 and 321 still come from
// k413BeforeTheSearch.
constexpr auto k413LinesJoinedBeforeTheSearch = WithLinesOf(k413LinesBeforeTheSearch, k413InPartyBeforeTheSearch);

// Plain const is enough here, since no variant is built from these rows at compile time. Steps 80,
// 100, 110 and 140 have no row and are handled in Run. Rows 200 to 240 speak of two glands and are
// reached only when Run jumps to 200; 240 then names 400 to go straight to the close.
const ScriptLine k415Lines[] = {
    {10, 2, "あれが第四階層の痺れ虫ね。"},
    {20, 3, "オリンを痺れさせた張本人か。"},
    {30, 3, "針に刺されたら、@しばらく動けなくなるぞ。"},
    {40, 1, "神経毒の毒腺を手に入れないと。"},
    {50, 4, "落ち着いて、確実に参りましょう。"},
    {60, 2, "痺れる前に倒すわよ！"},
    {70, 1, "行きます！"},
    {90, 3, "ふう、なんとか片付いたな。", 10, 3, 0, 120, 128},
    {120, 2, "毒腺、ちゃんと取れたわね。", 11, 2},
    {130, 1, "これでオリンさんを助けられます！", 0, 1},
    {200, 3, "これで毒腺が二つそろったな。"},
    {210, 2, "超血液毒と神経毒、両方ね。"},
    {220, 1, "デニさんに届けましょう！"},
    {230, 4, "第二階層へ急ぎましょう。", 1, 4},
    {240, 1, "はい！", -1, 0, 400},
};
const PortraitChange k415Portraits[] = {{10, 11, 2}, {20, 10, 3}, {40, 1, 1}, {50, 0, 4}};

// The flame in which the shield bearer vanishes, under the message box.
void DrawFlame413(CEvent& e) {
    // Run passes this function to LayeredFrame on each frame of the event, so it has to sort out
    // for itself the steps that have no flame.
    if (e.step < 230 || e.step > 250) return;
    const int f = e.stepFrame;
    // These are the values held through step 240, between the rise at 230 and the fading at 250.
    int red = 160, yellow = 255;
    if (e.step == 230) {
        // Red gains 8 a frame and stops at 160 from frame 20 on. Yellow gains 12 a frame, so it
        // starts at the same time but climbs faster: at frame 10 they stand at 80 and 120.
        red = 8 * f < 160 ? 8 * f : 160;
        yellow = 12 * f;
    } else if (e.step == 250) {
        // Red is gone at frame 40 (160 - 4 * 40 = 0), yellow two or three frames later. Both start
        // from the values held at step 240, so there is no jump between the steps.
        red = 160 - 4 * f;
        yellow = 255 - 6 * f;
    }
    // Red goes down first and yellow over it; swapping the two would change the colour of the
    // flame. The blend mode is reset after each box so that later drawing is not blended as well.
    SetBlendMode(BLEND_ALPHA, red);
    DrawBox(0, 0, 800, 600, MakeColour(255, 0, 0), 1);
    SetBlendMode(BLEND_NONE, 0);
    SetBlendMode(BLEND_ALPHA, yellow);
    DrawBox(0, 0, 800, 600, MakeColour(255, 200, 0), 1);
    SetBlendMode(BLEND_NONE, 0);
}

}  // namespace

template <>
EventResult CFloorEvent<400>::Run() {
    Preamble(*this, {"img1/Event/Alert.png"}, {220});
    // Floors 3 and 4 can be climbed before the swordswoman (6) or the reaper
    // (11) joins.
    const bool fena = Joined(*this, 6), kyrel = Joined(*this, 11);
    // The second and third arms read crosswise: once the first has failed at least one of the two
    // is absent, so a joined roster 11 means that 6 is the one absent. Lines and portraits must be
    // picked as a pair.
    const Scene scene =
        fena && kyrel ? MakeScene(k400Lines, k400Portraits)
        : kyrel       ? MakeScene(k400LinesBeforeFena, k400PortraitsBeforeFena)
        : fena        ? MakeScene(k400LinesBeforeKyrel, k400PortraitsBeforeKyrel)
                      : MakeScene(k400LinesBeforeBoth, k400PortraitsBeforeBoth);
    const int closed = PlayScene(*this, scene, {220});
    if (closed != 0) FinishOwnFlag(*this);
    return DoneWhen(closed);
}

template <>
EventResult CFloorEvent<416>::Run() {
    Preamble(*this, {"img1/Event/Alert.png"}, {130});
    // Step 120 comes after the last line and leads to 130, the closing step. Returning here keeps
    // PlayScene away from a step that has no row.
    if (step == 120) {
        UnfoldingItemStep(*this, 823, 130);
        return EventResult::EVENT_CONTINUE;
    }
    // Flag value 2 stands for a finished event. The choice is made anew on each call, but this
    // method writes neither flag, so the talk does not switch variant halfway.
    const bool second = FlagOf(*this, 214) == 2, third = FlagOf(*this, 310) == 2;
    const Scene scene = second && third ? MakeScene(k416Lines, k416Portraits)
                        : second        ? MakeScene(k416LinesAfter214, k416Portraits)
                        : third         ? MakeScene(k416LinesAfter310, k416Portraits)
                                        : MakeScene(k416LinesFirst, k416Portraits);
    const int closed = PlayScene(*this, scene, {130});
    if (closed != 0) {
        FinishOwnFlag(*this);
        // Comes after FinishOwnFlag because it also asks whether 416 itself is finished. Whichever
        // of the three pieces is found last, flag 510 needs all of them; this branch covers the
        // case where it is this one.
        if (BothFinished(*this, 214, 310) && FlagOf(*this, 416) == 2) SetEventFlag(*this, 510, 1);
        // The count is set to 1, not raised, so a repeat would still leave one piece.
        CEquipList::everObtained[823] = 1;
        CEquipList::ownedCount[823] = 1;
    }
    return DoneWhen(closed);
}

template <>
EventResult CFloorEvent<417>::Run() {
    Preamble(*this, {"img1/Event/Alert.png"}, {210});
    // Portrait tables are keyed by step alone, so a change eight frames into a step is made by
    // hand.
    if (step == 200 && stepFrame == 8) SetPortrait(1, 4);
    // The bit values must match those tested in k417For. They come from two kinds of source: an
    // event flag for 413 and the roster for 33 and 17.
    const int state = (FlagOf(*this, 413) == 2 ? 1 : 0) | (Joined(*this, 33) ? 2 : 0) | (Joined(*this, 17) ? 4 : 0);
    const Scene scene = MakeScene(k417ByState[state], k417Portraits);
    const int closed = PlayScene(*this, scene, {210});
    if (closed != 0) FinishOwnFlag(*this);
    return DoneWhen(closed);
}

template <>
EventResult CFloorEvent<418>::Run() {
    Preamble(*this, {"img1/Event/Alert.png"}, {280});
    const Scene scene = MakeScene(k418ByState[(Joined(*this, 23) ? 1 : 0) | (Joined(*this, 25) ? 2 : 0)], k418Portraits);
    const int closed = PlayScene(*this, scene, {280});
    if (closed != 0) {
        FinishOwnFlag(*this);
        // Set to 1, which is not the 2 that the checks in these scripts take as finished.
        SetEventFlag(*this, 421, 1);
    }
    return DoneWhen(closed);
}

template <>
EventResult CFloorEvent<419>::Run() {
    Preamble(*this, {"img1/Event/Alert.png"}, {200});
    // Bits do not follow roster order: 27 gives 2 and 37 gives 4. With 36 and 37 joined the state
    // is 5.
    const int state = (Joined(*this, 36) ? 1 : 0) | (Joined(*this, 27) ? 2 : 0) | (Joined(*this, 37) ? 4 : 0);
    const int closed = PlayScene(*this, MakeScene(k419ByState[state], k419Portraits), {200});
    if (closed != 0) {
        FinishOwnFlag(*this);
        SetEventFlag(*this, 712, 1);
    }
    return DoneWhen(closed);
}

template <>
EventResult CFloorEvent<412>::Run() {
    Preamble(*this, {"img1/Event/Alert.png", "img1/Event/EventGraph08.png"}, {340});
    // Index 1 is the second image in the list given to Preamble, so the order of that list
    // matters.
    const int figure = imageHandles[1];
    const int f = stepFrame;
    if (step == 40) {
        // The puppet slides in from the left while it fades in: at frame 10 it stands at x = -30
        // with strength 60, and from frame 40 on it rests at x = 0. It is drawn before PlayScene
        // is called, so whatever that draws lies over it.
        SetBlendMode(BLEND_ALPHA, 6 * f);
        DrawImage(f < 40 ? f - 40 : 0, 132, figure, 1);
        SetBlendMode(BLEND_NONE, 0);
    } else if (step >= 50 && step <= 280) {
        // Drawn through the talk and up to the battle step; from 290 on the puppet is defeated and
        // no longer shown.
        DrawImage(0, 132, figure, 1);
    }
    switch (step) {
        case 280: {
            // The 9041 here is the number given to BossAfterBattle at step 290, so the two have to
            // be changed together.
            const ScriptedEnemy enemy{13, 9041, 1};
            if (BattleStep(*this, 210, &enemy, 1, BATTLE_KIND_BOSS, 290)) messageShown = 0;
            return EventResult::EVENT_CONTINUE;
        }
        case 290: BossAfterBattle(*this, 9041); break;
        case 340:
            // Limited to the first frame of the closing step, so the flags are written once
            // however long the step lasts.
            if (f == 1) {
                FinishOwnFlag(*this);
                SetEventFlag(*this, 710, 1);
            }
            break;
        default: break;
    }
    return DoneWhen(PlayScene(*this, Joined(*this, 28) ? MakeScene(k412LinesJoined) : MakeScene(k412Lines), {340}));
}

template <>
EventResult CFloorEvent<413>::Run() {
    if (IsFirstFrame(*this)) LoadDungeonScript(*this, {"img1/Event/Alert.png"});
    // Used in place of Preamble because the flame needs a layer of its own beneath the message
    // box. The closing step is passed only while it is running, and -1 otherwise.
    LayeredFrame(*this, step == 340 ? 340 : -1, nullptr, DrawFlame413);
    const int f = stepFrame;
    switch (step) {
        case 170: {
            const ScriptedEnemy enemy{13, 9042, 1};
            if (BattleStep(*this, 220, &enemy, 1, BATTLE_KIND_BOSS, 180)) messageShown = 0;
            return EventResult::EVENT_CONTINUE;
        }
        case 180: BossAfterBattle(*this, 9042); break;
        case 340:
            if (f == 1) {
                FinishOwnFlag(*this);
                // Event 413 is itself one of the two tested, so FinishOwnFlag has to come first;
                // otherwise flag 513 would not be set when 220 was already done.
                if (BothFinished(*this, 220, 413)) SetEventFlag(*this, 513, 1);
            }
            break;
        default: break;
    }
    const bool searched = FlagOf(*this, 417) == 2;
    // Two questions give four talks: whether roster 17 has joined, and whether 417 has already
    // told the party his name. The portraits are the same in each case, as no variant changes who
    // speaks.
    const Scene scene = Joined(*this, 17)
                            ? MakeScene(searched ? k413LinesJoined : k413LinesJoinedBeforeTheSearch, k413Portraits)
                        : searched ? MakeScene(k413Lines, k413Portraits)
                                   : MakeScene(k413LinesBeforeTheSearch, k413Portraits);
    return DoneWhen(PlayScene(*this, scene, {340}));
}

template <>
EventResult CFloorEvent<415>::Run() {
    Preamble(*this, {"img1/Event/Alert.png"}, {200, 400});
    switch (step) {
        case 80: {
            const ScriptedEnemy enemy{13, 9040, 1};
            if (BattleStep(*this, 210, &enemy, 1, BATTLE_KIND_BOSS, 90)) messageShown = 0;
            return EventResult::EVENT_CONTINUE;
        }
        case 90: BossAfterBattle(*this, 9040); break;
        // Steps 100 and 110 show and fade the notice for item 825, then hand over to the line at
        // 120. They return early because the table has no rows for them.
        case 100: NoticeShowStep(*this, SpecialItemNotice(*this, 825), 110); return EventResult::EVENT_CONTINUE;
        case 110: NoticeFadeStep(*this, SpecialItemNotice(*this, 825), 40, 10, 120); return EventResult::EVENT_CONTINUE;
        case 140:
            // The frame test matters because the count below is raised by one: running it on
            // further frames would add more than one gland.
            if (stepFrame == 1) {
                FinishOwnFlag(*this);
                CEquipList::everObtained[825] = 1;
                CEquipList::ownedCount[825] += 1;
                // Relies on FinishOwnFlag above, since 415 is one of the two events tested. With
                // 317 done the talk goes 140, 200 to 240, then 400; without it, 140 goes straight
                // to 400 and the lines about two glands are left out.
                GoToStep(*this, BothFinished(*this, 317, 415) ? 200 : 400);
            }
            return EventResult::EVENT_CONTINUE;
        default: break;
    }
    // Only 400 is given as the closing step, although Preamble also gets 200, because 200 still
    // has a line to play.
    return DoneWhen(PlayScene(*this, MakeScene(k415Lines, k415Portraits), {400}));
}

template <>
EventResult CFloorEvent<428>::Run() {
    if (IsFirstFrame(*this)) LoadDungeonScript(*this, {"img1/Event/Alert.png"});
    // Once the script is loaded, ShadowRefightScript runs the event and its result is passed on
    // unchanged; this method sets no flags itself.
    return ShadowRefightScript(*this, 9303);
}

}  // namespace story02_04
