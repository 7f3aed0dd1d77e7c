// Floor 6: the crimson fighter and the dragon's egg (610), the runner's
// talks (611), the ogre-slayer's errand (612, 616), the fortress maiden in
// her dark form (613), the second and third guardians (614, 615), the heavy
// knight after the roaming beast (619) and the late re-fight (620).
#include <algorithm>

#include "app/system.h"
#include "dungeon/dungeon.h"
#include "events/dungeon_link.h"
#include "events/event_list.h"
#include "events/story05_09/story05_09.h"
#include "platform/platform.h"
#include "tables/equip_list.h"

namespace story05_09 {
namespace floor6 {
namespace {

// A row gives the step number, the speaker and the text, then a portrait place with its roster
// number (-1 where nothing changes) and the next step. Step 70 names 90 as its next; a row that
// leaves this at 0 goes on to the number ten higher, so 170 leads to 180. That number has no row
// because k610Steps runs the battle there. A number without a row has to be covered by the step
// list or jumped over, as 80 is.
constexpr ScriptLine k610Lines[] = {
    {10, 0, "地鳴りのような咆哮が、@階層を揺らした。"},
    {20, 2, "……今の、聞こえた？", 11, 2},
    {30, 2, "竜の声よ。@それも、かなり怒ってる。"},
    {40, 1, "あっちで誰かが@戦ってます！", 10, 1},
    {50, 2, "あの赤い髪……。"},
    {60, 0, "拳に炎をまとった闘士が、@巨大な竜と向き合っている。"},
    {70, 1, "助けに行きましょう！", -1, 0, 90},
    {90, 2, "待って、様子が変よ。"},
    {100, 24, "手を出すな！@こいつは俺の獲物だ！", 0, 24, 0, 100, 108, 60},
    {110, 1, "で、でも、一人じゃ……！"},
    {120, 2, "あなた、レンの言ってた@兄貴分でしょ。"},
    {130, 24, "……レンを知ってんのか。@俺はゼヴァ。紅蓮の闘士だ。"},
    {140, 2, "その竜、@あなた一人じゃ手に余るわよ。"},
    {150, 1, "一緒に戦わせてください！"},
    {160, 24, "……ちっ、仕方ねえ。@足だけは引っ張るなよ！"},
    {170, 2, "それはこっちの台詞よ！"},
    {190, 24, "……はあ、はあ。@やるじゃねえか、お前ら。", 0, 24, 0, 120, 128},
    {200, 2, "あなたもね。@いい拳だったわ。", 11, 2},
    {210, 24, "竜の奴、@巣を守ってただけみたいだな。"},
    {220, 1, "巣……？@あっ、卵があります！", 10, 1},
    {230, 24, "竜の卵か。@ほっとくと他の魔物に食われちまう。"},
    {240, 23, "兄貴ーっ！　無事だった！？", 1, 23},
    {250, 24, "レン！？@なんでお前がここにいる！"},
    {260, 23, "みんなと一緒に@登ってきたんだ！"},
    {270, 24, "……ったく。@危ねえ真似しやがって。"},
    {280, 23, "兄貴こそ、@一人で竜と戦うなんて無茶だよ！"},
    {290, 23, "この卵、@僕たちで守ってあげようよ。"},
    {300, 24, "……まあ、@放っとくわけにもいかねえか。"},
    {330, 1, "大事に預かりますね。"},
    {340, 2, "それで、あなたはどうするの？"},
    {350, 24, "決まってんだろ。@弟分の面倒は、兄貴が見る。"},
    {360, 1, "一緒に来てくれるんですね！"},
};
// With a game that starts with every companion joined, the brawler is
// one of the party, gone ahead after the dragon.
constexpr ScriptLine k610InParty[] = {
    {50, 2, "あの赤い髪……ゼヴァ！"},
    {120, 2, "一人で先に行ったと思ったら、@竜とやり合ってるなんて。"},
    {130, 24, "……お前らか。@紅蓮の闘士の獲物に手を出すな。"},
    {250, 24, "レン！？@お前まで来てたのか！"},
    {260, 23, "みんなと一緒に@追いかけてきたんだ！"},
    {360, 1, "これからも一緒ですね！"},
};
// WithLinesOf matches rows by step number and keeps the length of the table, so a substitute row
// needs a step that k610Lines already has. The merge is done at compile time, which is why both
// inputs are constexpr; tables that are played as they stand, such as k611Lines, are only const.
constexpr auto k610LinesJoined = WithLinesOf(k610Lines, k610InParty);
// These numbers fill the gaps between the spoken rows: the battle at 180 sits between 170 and 190,
// the item strip at 310 and 320 between 300 and 330. Step 190 is both a row and an After entry for
// battle 9060, and its row holds the message back to frame 120.
const Special k610Steps[] = {Battle(180, 9060, 210, 220), After(190, 9060), ItemShow(310, 840),
                             ItemHide(320, 840),          JoinShow(370, 24), JoinHide(380, 24),
                             Close(390)};

// Two separate talks share the table, 10 to 50 and 200 to 270, and a visit plays one of them. The
// gap in the numbers keeps the first from running on into the second.
const ScriptLine k611Lines[] = {
    {10, 12, "よーし、今日も特訓だ！", 1, 12},
    {20, 1, "ルミハヤテさん、@曲がる練習ですか？", 10, 1},
    {30, 12, "うん！　でも曲がろうとすると、@炎が横に逃げちゃうんだ。"},
    {40, 12, "もっと戦って、@体で覚えないと！"},
    {50, 2, "壁を焦がさない程度にね。", 11, 2},
    {200, 12, "見てて見てて！", 1, 12},
    {210, 12, "右！　左！　右っ！@……ほら、曲がれたよ！"},
    {220, 1, "すごいです！@炎がきれいに弧を描いてました！", 10, 1},
    {230, 12, "戦いの中でなら、@体が勝手に動くんだ！"},
    {240, 2, "止まれて、曲がれて……。@次は何かしら。", 11, 2},
    {250, 12, "次は、炎を放つ練習！@上の階層で試してみる！"},
    {260, 1, "楽しみにしてますね。"},
    {270, 12, "うん！　先に行ってるねーっ！"},
};
// The first talk ends at 60, a number Run does not test, so the event's flag stays as it was. The
// second ends at 280, which Run takes as the end of the event.
const Special k611Steps[] = {ClosePlain(60), Close(280)};

const ScriptLine k612Lines[] = {
    {10, 34, "よう、また会ったね。", 0, 34},
    {20, 1, "ヘッサさん！@第三階層ではどうも。", 10, 1},
    {30, 2, "探してた鬼は見つかったの？", 11, 2},
    {40, 2, "浮かない顔ね。"},
    {50, 1, "何かあったんですか？"},
    {60, 34, "鬼の居場所は掴んだ。@だが、あたしの刀じゃ斬れないのさ。"},
    {70, 2, "斬れない？"},
    {80, 1, "どうすれば斬れるんですか？"},
    {90, 34, "双晶の長杖の結晶がいる。@見つけたら、あたしに見せておくれ。"},
};
const Special k612Steps[] = {Close(100)};

// Speaker 103 stays the same after the battle, but step 440 changes the portrait in place 0 from
// 103 to 40, whose pictures Run loads by hand. Steps 420 and 421 name their next step because the
// usual stride of ten would pass over 421.
constexpr ScriptLine k613Lines[] = {
    {10, 0, "重い足音が、@こちらへ近づいてくる。"},
    {20, 3, "おい、気をつけろ。@ただ者じゃねえぞ。", 11, 3},
    {30, 1, "鎧の人……？", 10, 1},
    {40, 2, "黒い鎧ね。@禍々しい気配がするわ。", 11, 2},
    {50, 0, "黒い鎧の女が、@行く手に立ちはだかった。"},
    {60, 103, "……ここより先へは、@誰も通さない。", 0, 103, 0, 40, 48, 1},
    {70, 2, "いきなりご挨拶ね。"},
    {80, 1, "あの、わたしたちは@上へ行きたいだけで……。"},
    {90, 4, "お名前を伺っても？", 11, 4},
    {100, 1, "争うつもりはないんです。"},
    {110, 3, "聞いちゃいねえな、こりゃ。", 10, 3},
    {120, 103, "大樹の奥は、@閉ざされねばならない。"},
    {130, 1, "閉ざす……？@どうしてですか？", 10, 1},
    {140, 103, "奥に眠るものが@目覚めれば、すべてが終わる。"},
    {150, 1, "奥に眠るもの……。@ウラセレスさんも言ってました。"},
    {160, 2, "封印の楔のことね。", 11, 2},
    {170, 3, "それなら、@俺たちの目的と同じじゃねえか。", 10, 3},
    {180, 3, "楔を直して回ってんだ。@邪魔する理由はねえだろ。"},
    {190, 103, "……違う。@封じるのではない。閉ざすのだ。"},
    {200, 3, "何が違うってんだ。"},
    {210, 103, "誰も登らなければ、@誰も目覚めさせない。"},
    {220, 2, "だから、@登る者は全員追い返すってわけ？"},
    {230, 103, "そうだ。@それが私の守りだ。"},
    {240, 103, "要塞は、@何者も通さない。"},
    {250, 3, "……こいつ、@目がどこも見ちゃいねえ。"},
    {260, 1, "何かに、@心を縛られてるみたいです。", 11, 1},
    {270, 103, "退け。"},
    {280, 103, "退かぬなら、@力で退かせる。"},
    {290, 103, "私の守りの獣が、@お前たちを阻む。"},
    {300, 3, "話の通じる相手じゃねえ。@やるしかねえぞ。"},
    {310, 103, "来るがいい。"},
    {320, 103, "要塞の壁に、@ひれ伏せ。"},
    {330, 2, "冗談じゃないわ。", 11, 2},
    {340, 1, "負けません！", 10, 1},
    {350, 4, "皆さん、守りを固めて。@長い戦いになりそうです。", 10, 4},
    {360, 103, "守り？@……守りなど、脆いもの。"},
    {370, 2, "言ってくれるわね。"},
    {380, 103, "ならば、@その守りを砕いてやろう。"},
    {390, 103, "出でよ。"},
    {400, 1, "来ます！", 10, 1},
    {410, 2, "構えて！"},
    {420, 103, "私の守りの獣よ。", -1, 0, 421},
    {421, 103, "この者たちを、@大樹から追い落とせ！", -1, 0, 430},
    {440, 103, "……なぜだ。@なぜ、私の守りが……。", 0, 40, 0, 120, 128},
    {450, 1, "あの……大丈夫ですか？", 11, 1},
    {460, 4, "鎧の黒い影が、@薄れていきます。", 10, 4},
    {470, 103, "……私は、何を……。"},
    {480, 103, "……いや。@まだ、終わってはいない。"},
    {490, 103, "次は、通さない。"},
    {500, 2, "……行っちゃった。", -1, 0, 0, 100, 108},
    {510, 3, "なんだったんだ、@あの女は。", 10, 3},
    {520, 1, "最後の顔、@とても苦しそうでした。", 11, 1},
    {530, 4, "何かに操られている@ようにも見えました。", 10, 4},
    {540, 1, "フィルンさんが言ってた、@風の妖……？"},
    {550, 2, "心に取り憑く妖、ね。@あり得るわ。", 11, 2},
    {560, 1, "また、会えるでしょうか。", 10, 1},
    {570, 3, "会うだろうな。@嫌でもな。", 11, 3},
};
// A change gives the step, the place, the roster number (0 empties the place) and optionally the
// frame. At step 500 place 0 is emptied at the start, while roster 2 comes into place 11 at frame
// 100, the frame on which her message appears.
const PortraitChange k613Portraits[] = {{500, 0, 0}, {500, 11, 2, 100}};
// Floor 6 can come before the prayer told of the seal on floor 5 (510) and
// before the wind user spoke of the fiend there (520): then nobody
// remembers either.
constexpr ScriptLine k613BeforeThePrayer[] = {
    {150, 1, "奥に眠るもの……？"},
    {160, 2, "大樹の奥に、@何かが眠ってるっていうの？", 11, 2},
    {170, 3, "大樹の異変を止めたいのは、@俺たちも同じだぜ。", 10, 3},
    {180, 3, "何かを封じようってんなら、@邪魔する理由はねえだろ。"},
};
constexpr ScriptLine k613BeforeTheWindUser[] = {
    {540, 1, "何かに、@取り憑かれているような……。"},
    {550, 2, "心を縛る術か何かかしら。@あり得るわね。", 11, 2},
};
// Bit 0: 510 unplayed, bit 1: 520 unplayed.
constexpr std::array<ScriptLine, std::size(k613Lines)> k613For(int bits) {
    // The copy is a std::array because a built-in array can be neither assigned to nor returned.
    // The two sets of substitutes touch different steps, 150 to 180 and 540 to 550, so they can be
    // applied in either order and state 3 simply has both.
    auto lines = std::to_array(k613Lines);
    if (bits & 1) lines = WithLinesOf(lines, k613BeforeThePrayer);
    if (bits & 2) lines = WithLinesOf(lines, k613BeforeTheWindUser);
    return lines;
}
// The table is built at compile time with one finished set of lines for each value of bits from 0
// to 3. The count has to cover every value that Run can compute: a third bit would need 8 here.
constexpr auto k613ByState = LinesByState<4>(k613For);
const Special k613Steps[] = {Battle(430, 9061, 220), After(440, 9061), Close(580)};

constexpr ScriptLine k614Lines[] = {
    {10, 1, "あれは……。", 10, 1},
    {30, 2, "カドの言ってた守り手ね。@冷たい霧をまとってるわ。", 11, 2},
    {40, 11, "ほう、凍てつく霧の化身か。@我が鎌が疼く。", 10, 11},
    {50, 2, "キュレル、先走らないでよ。"},
    {70, 1, "……守り手さん、@静かに眠っていきました。", 11, 1, 0, 120, 128},
    {100, 11, "見事な戦いであった。@守り手も満足であろう。", 10, 11},
    {110, 2, "これで二つ目。@残りは三体ね。", 11, 2},
    {120, 1, "霜の鏡、@大切に持って帰りましょう。", 10, 1},
};
// Before the reaper (roster 11) has joined, roster 3 is the one eager to fight.
constexpr ScriptLine k614InKyrelsPlace[] = {
    {40, 3, "凍てつく霧の化身か。@腕が鳴るぜ。", 10, 3},
    {50, 2, "コリン、先走らないでよ。"},
    {100, 3, "見事な戦いだったぜ。@守り手も満足だろうよ。", 10, 3},
};
// The fragment's count by the guardians beaten before this one (any order).
constexpr const char* k614Count[5] = {
    "これで一つ目。@残りは四体ね。", "これで二つ目。@残りは三体ね。", "これで三つ目。@残りは二体ね。",
    "これで四つ目。@残りは一体ね。", "これで五つ目。@守り手は、これで全部ね。",
};
// Entry beaten + 5 × (the reaper has not joined).
constexpr std::array<ScriptLine, std::size(k614Lines)> k614For(int state) {
    // The state packs two facts: state % 5 is the number of guardians beaten before, and 5 or more
    // means roster 11 is absent. State 7 gives 7 % 5 = 2, so step 110 says this is the third, and
    // the substitute rows for 40, 50 and 100 are used too.
    const ScriptLine count[] = {{110, 2, k614Count[state % 5], 11, 2}};
    auto lines = WithLinesOf(k614Lines, count);
    return state >= 5 ? WithLinesOf(lines, k614InKyrelsPlace) : lines;
}
// Ten entries: five counts for each of the two casts.
constexpr auto k614ByState = LinesByState<10>(k614For);
// Step 20 brings in picture 3, the fourth name in the list Run gives to StoryFrame, and the hold
// carries it from 30 through the battle step 60. If the battle moves to another number, the end of
// the hold has to move with it, or the guardian would vanish early.
const Special k614Steps[] = {Picture(20, 3),  Hold(30, 60, 3),    Battle(60, 9071, 210), After(70, 9071),
                             ItemShow(80, 842), ItemHide(90, 842), Close(130)};

constexpr ScriptLine k615Lines[] = {
    {10, 2, "すごい風……。@この辺りだけ、嵐みたいだわ。", 11, 2},
    {20, 6, "……風が強い。@目を開けていられない。", 10, 6},
    {30, 1, "あの風の中に、@何かいます！", 9, 1},
    {50, 2, "つむじ風をまとった守り手ね。"},
    {60, 6, "……斬る。風ごと。"},
    {70, 1, "行きましょう！"},
    {90, 2, "……ふう。@やっと風が止んだわ。", 11, 2, 0, 120, 128},
    {100, 6, "……手応えはあった。", 10, 6},
    {110, 6, "でも、髪が乱れた。"},
    {120, 1, "フェナさん、@髪がくしゃくしゃです……。", 9, 1},
};
// Before the swordswoman (roster 6) has joined, roster 3 cuts into the light.
constexpr ScriptLine k615InFenasPlace[] = {
    {20, 3, "……風が強えな。@目を開けていられねえ。", 10, 3},
    {60, 3, "風ごと叩っ斬ってやる。"},
    {100, 3, "……手応えはあったぜ。", 10, 3},
    {110, 3, "だが、帽子が飛ばされかけたぜ。"},
    {120, 1, "コリンさん、@帽子がしわくちゃです……。", 9, 1},
};
// Steps 50 and 70 to 90 stay as they are, since their speakers, roster 1 and 2, are in both
// versions. The step list is shared, so the substitutes may not add or drop a step.
constexpr auto k615LinesBeforeFena = WithLinesOf(k615Lines, k615InFenasPlace);
const Special k615Steps[] = {Picture(40, 3),    Hold(50, 80, 3),    Battle(80, 9072, 210), After(90, 9072),
                             ItemShow(130, 843), ItemHide(140, 843), Close(150)};

// The rows from 10 are for a party without the staff, those from 200 for one that has it. Run
// chooses between them by the number of item 29 owned.
const ScriptLine k616Lines[] = {
    {10, 34, "結晶は見つかったかい？", 0, 34},
    {20, 1, "まだなんです。@ごめんなさい。", 10, 1},
    {30, 2, "双晶の長杖なら、@町の工房で作れるかもしれないわ。", 11, 2},
    {40, 1, "探してみますね。"},
    {50, 34, "ああ、頼んだよ。@あたしはここで待ってる。"},
    {200, 34, "おっ、その杖は……！", 0, 34},
    {210, 1, "双晶の長杖です。@これで鬼が斬れますか？", 10, 1},
    {220, 2, "結晶を一つ、@持っていっていいわよ。", 11, 2},
    {230, 2, "……って、@杖ごと持っていく気！？"},
    {240, 2, "ちょっと、ヘッサ！"},
    {250, 2, "行っちゃったわ……。"},
    {260, 2, "まあいいわ。@また作ればいいし。", -1, 0, 0, 60, 68},
    {270, 1, "鬼、斬れるといいですね。"},
    {280, 2, "上の階層で、@また会いそうな気がするわ。"},
    {290, 1, "その時は、@杖のお礼を言ってもらいましょう。"},
};
// Roster 34 leaves place 0 at step 240, while roster 2 is still calling after her.
const PortraitChange k616Portraits[] = {{240, 0, 0}};
const Special k616Steps[] = {ClosePlain(60), Close(300)};

// There is no row for step 0: Run plays that pause itself and then goes to step 10.
constexpr ScriptLine k619Lines[] = {
    {10, 26, "……見事だ。@あの獣を討ち果たすとは。", 0, 26, 0, 20, 28},
    {20, 1, "あなたは……？", 10, 1},
    {30, 26, "私はゼラ。鉄壁の重騎士。@あの獣を追っていた者だ。"},
    {40, 26, "この階層を荒らし回り、@何人もの冒険者を傷つけた獣だ。"},
    {50, 2, "あなた一人で追ってたの？", 11, 2},
    {60, 26, "守りには自信があるが、@攻めが足りなかった。"},
    {70, 1, "一緒に戦えばよかったですね。"},
    {80, 26, "ふっ、そうだな。@お前たちの攻めと、私の守り。"},
    {90, 2, "組めば、@いい隊になりそうね。"},
    {100, 1, "ゼラさん、@わたしたちと一緒に来ませんか？"},
    {110, 2, "前に立ってくれる人は、@何人いても困らないわ。"},
    {120, 26, "……願ってもない。@この盾、お前たちの前に構えよう。"},
};
// The heavy knight already one of the party.
constexpr ScriptLine k619InParty[] = {
    {20, 1, "ゼラさん……？", 10, 1},
    {30, 26, "鉄壁の重騎士として、@あの獣を追っていたのだ。"},
    {100, 1, "ゼラさん、@これからは一緒に追いましょう！"},
    {120, 26, "……願ってもない。@この盾、これからもお前たちの前に構えよう。"},
};
constexpr auto k619LinesJoined = WithLinesOf(k619Lines, k619InParty);
// Both line sets use these steps, so the join strip is shown for roster 26 even when she is in the
// party already.
const Special k619Steps[] = {JoinShow(130, 26), JoinHide(140, 26), Close(150)};

const Special k620Steps[] = {Battle(10, 9305, 210), Refight(20, 9305)};
// C++ has no arrays of length zero, so a fight without dialogue still needs one row. Its step, -1,
// is none of the numbers in k620Steps, which keeps the row from being played.
const ScriptLine kNoLines[] = {{-1, 0, ""}};

// The extra picture over the item strip of 610.
void DrawEgg610(CEvent& e) {
    // Both steps are tested so that the picture stays up while the strip of item 840 goes away as
    // well as while it is shown. Handle 1 is the second name in the list given to StoryFrame.
    if (e.step == 310 || e.step == 320) DrawImage(20, -140, e.imageHandles[1], 1);
}

}  // namespace
}  // namespace floor6

}  // namespace story05_09

template <>
EventResult CStoryEvent<610>::Run() {
    using namespace story05_09;
    using namespace story05_09::floor6;
    // The story is put together again on each call of Run. Roster 24 is recruited only once the
    // closing step has been played, so the choice made here cannot switch to the other line set in
    // the middle of the dialogue.
    const Story story = Joined(*this, 24) ? MakeStory(k610LinesJoined, k610Steps) : MakeStory(k610Lines, k610Steps);
    StoryFrame(*this, {kAlert, kJoin1, kJoin2}, story);
    DrawEgg610(*this);
    const int played = PlayStory(*this, story);
    // The egg and the companion are given at the end of the scene, not when their strips are shown
    // at 310 and 370. The counts are set to 1 rather than raised, so the party ends with one egg
    // whatever the count was before.
    if (played == 390) {
        FinishOwnFlag(*this);
        CEquipList::ownedCount[840] = 1;
        CEquipList::everObtained[840] = 1;
        RecruitCharacter(*this, 24);
    }
    return StoryResult(played);
}

template <>
EventResult CStoryEvent<611>::Run() {
    using namespace story05_09;
    using namespace story05_09::floor6;
    const Story story = MakeStory(k611Lines, k611Steps);
    StoryFrame(*this, {kAlert}, story);
    // With 149 battles fought by roster 12 the talk opens at 10 and ends at 60 with no flag
    // changed; with 150 it opens at 200 and can reach 280.
    BranchAtWaitEnd(*this, BattlesFought(*this, 12) >= 150 ? 200 : 10);
    const int played = PlayStory(*this, story);
    if (played == 280) {
        FinishOwnFlag(*this);
        // Opens the runner's next talk, on floor 7. Only the second branch gets here, so 711 stays
        // shut until the 150 battles are done.
        SetEventFlag(*this, 711, 1);
    }
    return StoryResult(played);
}

template <>
EventResult CStoryEvent<612>::Run() {
    using namespace story05_09;
    using namespace story05_09::floor6;
    const Story story = MakeStory(k612Lines, k612Steps);
    StoryFrame(*this, {kAlert}, story);
    const int played = PlayStory(*this, story);
    if (played == 100) {
        FinishOwnFlag(*this);
        // Opens the second half of the errand, where the staff is handed over.
        SetEventFlag(*this, 616, 1);
    }
    return StoryResult(played);
}

template <>
EventResult CStoryEvent<613>::Run() {
    using namespace story05_09;
    using namespace story05_09::floor6;
    // Asked before StoryFrame, so nothing that call does to the event's counters can affect the
    // answer used further down.
    const bool first = IsFirstFrame(*this);
    // A flag value of 2 means the scene has been played. With 510 played and 520 not, the state is
    // 0 | 2 = 2, so only the lines about the wind user's fiend are replaced.
    const int state = (FlagOf(*this, 510) == 2 ? 0 : 1) | (FlagOf(*this, 520) == 2 ? 0 : 2);
    const Story story = MakeStory(k613ByState[state], k613Portraits, k613Steps);
    StoryFrame(*this, {kAlert}, story);
    // Run is called on each frame, so without this test the two pictures would be loaded again and
    // again.
    if (first) {
        LoadRosterPicture(*this, 3, 40, "2_L.png");
        LoadRosterPicture(*this, 4, 40, "2_S.png");
    }
    // Drawn ahead of PlayStory, so whatever the battle step draws comes out on top of it.
    if (step == 430) DrawImageRotated(180, 290, 1.0, 0.0, imageHandles[0], 1, 0);
    const int played = PlayStory(*this, story);
    if (played == 580) FinishOwnFlag(*this);
    return StoryResult(played);
}

template <>
EventResult CStoryEvent<614>::Run() {
    using namespace story05_09;
    using namespace story05_09::floor6;
    // The event's own flag is not finished until the end of the scene, so the count covers the
    // guardians beaten earlier. The limit of 4 keeps the first part within 0 to 4; a higher count
    // would spill into the entries from 5 on, which belong to the other cast.
    const int state = std::min(FinishedAmong(*this, kGuardians), 4) + (Joined(*this, 11) ? 0 : 5);
    const Story story = MakeStory(k614ByState[state], k614Steps);
    StoryFrame(*this, {kAlert, kJoin1, kJoin2, "img1/Event/EventGraph10.png"}, story);
    const int played = PlayStory(*this, story);
    if (played == 130) {
        GrantStoryItem(842);
        FinishOwnFlag(*this);
    }
    return StoryResult(played);
}

template <>
EventResult CStoryEvent<615>::Run() {
    using namespace story05_09;
    using namespace story05_09::floor6;
    const Story story = Joined(*this, 6) ? MakeStory(k615Lines, k615Steps) : MakeStory(k615LinesBeforeFena, k615Steps);
    StoryFrame(*this, {kAlert, kJoin1, kJoin2, "img1/Event/EventGraph11.png"}, story);
    const int played = PlayStory(*this, story);
    if (played == 150) {
        GrantStoryItem(843);
        FinishOwnFlag(*this);
    }
    return StoryResult(played);
}

template <>
EventResult CStoryEvent<616>::Run() {
    using namespace story05_09;
    using namespace story05_09::floor6;
    const Story story = MakeStory(k616Lines, k616Portraits, k616Steps);
    StoryFrame(*this, {kAlert}, story);
    // The staff is checked when the scene opens and taken at its end. Step 300 can only be reached
    // from 200, so the subtraction always starts from at least 1.
    BranchAtWaitEnd(*this, CEquipList::ownedCount[29] >= 1 ? 200 : 10);
    const int played = PlayStory(*this, story);
    if (played == 300) {
        FinishOwnFlag(*this);
        SetEventFlag(*this, 910, 1);
        // Must run once only, since each pass takes another staff: a party with 3 leaves with 2.
        CEquipList::ownedCount[29] -= 1;
    }
    return StoryResult(played);
}

// Started by the battle after the roaming beast: a long pause under the
// full dim while the floor music comes back.
template <>
EventResult CStoryEvent<619>::Run() {
    using namespace story05_09;
    using namespace story05_09::floor6;
    const Story story = Joined(*this, 26) ? MakeStory(k619LinesJoined, k619Steps) : MakeStory(k619Lines, k619Steps);
    if (step == 0) {
        // Pictures and music are started on the first frame alone; repeating this on each frame
        // would keep restarting the floor music. Loading here is also why the StoryFrame call
        // below has an empty list.
        if (IsFirstFrame(*this)) {
            LoadDungeonScript(*this, {kAlert, kJoin1, kJoin2});
            PlayDungeonFloorBgm(dungeon);
        }
        DrawDungeonFrameBare(*this);
        // Up to frame 100 the difference is at least 300 - 100 = 200, so the limit of 200 applies
        // and the dim stays even. WaitStep is given the same 100 frames, so a longer wait would
        // let the dim start to lift.
        DrawBlackBox(300 - stepFrame < 200 ? 300 - stepFrame : 200);
        WaitStep(*this, 100, 10);
        return EventResult::EVENT_CONTINUE;
    }
    StoryFrame(*this, {}, story);
    const int played = PlayStory(*this, story);
    // Frame 1 of the closing step comes once, so she is recruited once, after her last line at
    // 120. The flag waits for the close to be played out.
    if (step == 150 && stepFrame == 1) RecruitCharacter(*this, 26);
    if (played == 150) FinishOwnFlag(*this);
    return StoryResult(played);
}

template <>
EventResult CStoryEvent<620>::Run() {
    using namespace story05_09;
    using namespace story05_09::floor6;
    const Story story = MakeStory(kNoLines, k620Steps);
    StoryFrame(*this, {kAlert, kJoin1, kJoin2}, story);
    return StoryResult(PlayStory(*this, story));
}
