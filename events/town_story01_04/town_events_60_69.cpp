// Town scenes of the later story: the second arc opens (60), recruits on
// the square and at the save house (61, 68, 69), the gem exchange and the
// awakening-item exchange (62, 67), a hint about a sealed passage (63) and
// the way to the endless corridor (64).
#include <cstdio>
#include <iterator>

#include "app/system.h"
#include "dungeon/dungeon.h"
#include "events/event_list.h"
#include "events/town_story01_04/story_script.h"
#include "tables/equip_list.h"

namespace {

constexpr TownColour kRed{255, 25, 0};

// The keeper of the save house shown as a guest figure (pictures 1 and 2).
constexpr int kKeeper = 101;

// Pictures 1 and 2 come from roster 56, yet the rows in events 62 and 67 name the speaker and
// portrait as 101. Event 69 uses 56 itself for him, and that is where he joins.
void LoadKeeper(CEvent& e) {
    LoadRosterPicture(e, 1, 56, "_L.png");
    LoadRosterPicture(e, 2, 56, "_S.png");
}

// A row starts with its step number, the speaker (-1 for narration) and the text. The next two
// values put a figure in a portrait slot: step 60 ends in 10, 2, so figure 2 takes slot 10. Rows
// without them leave the slots as they are. A row leads to the step ten higher unless it names
// another. Step 530 has no row because Run plays it by hand, and 590 leads on to the black-out at
// 600.
const ScriptLine kSecondArc[] = {
    {10, -1, "大樹の最奥での戦いから、幾日かが過ぎた。", -1, 0, 0, 31, 18},
    {20, -1, "エルシアの町には、いつもの賑わいが戻りつつあった。"},
    {30, -1, "だが、大樹の脈動は、まだ止んではいなかった。"},
    {40, -1, "町外れの空に、見慣れない赤い光が揺れている。"},
    {50, 4, "……皆さん、あの光をご覧になりましたか。", 0, 4, 0, 71, 78, 31},
    {60, 2, "見たわ。魔力の塊みたいな光ね。", 10, 2},
    {70, 1, "わたしの霊珠も、ずっと震えているんです。", 11, 1},
    {80, 4, "大樹の異変は、まだ終わっていないのですね。"},
    {90, 1, "はい……。@なんだか、大樹が泣いているみたいです。"},
    {100, 4, "教会にも、各地から報せが届いています。"},
    {110, 2, "どんな報せ？"},
    {120, 1, "聞かせてください。"},
    {130, 2, "悪い報せじゃないといいけど。"},
    {140, 4, "大樹の根の下に、さらに深い階層が現れたと。"},
    {150, 1, "根の下に……！？"},
    {160, 2, "大樹の足元の、さらに下ってこと？"},
    {170, 4, "ええ。そして、空の上にも。"},
    {180, 4, "大樹の幹の、さらに上へ続く道が開いたそうです。"},
    {190, 1, "上にも下にも……。"},
    {200, 2, "大樹そのものが、形を変えているってこと？"},
    {210, 4, "そう考えるのが自然でしょう。"},
    {220, 1, "……わたし、行きたいです。"},
    {230, 4, "危険な旅になりますよ。"},
    {240, 4, "……いえ、アリアさんなら、そうおっしゃると思っていました。"},
    {250, 1, "大樹が苦しんでいるなら、放っておけません。"},
    {260, 2, "まったく、あなたって子は。"},
    {270, 3, "へっ、話は聞かせてもらったぜ。", 1, 3},
    {280, 3, "また冒険の始まりってわけだな。"},
    {290, 2, "コリン、聞いてたの？"},
    {300, 3, "酒場の親父は地獄耳でね。"},
    {310, 1, "コリンさんも、来てくれますか？"},
    {320, 2, "聞くまでもないでしょう。"},
    {330, 4, "ふふ、心強い限りです。"},
    {340, 3, "当然だ。@ここで降りたら、酒の肴に困っちまう。"},
    {350, 2, "理由がそれ？"},
    {360, 4, "コリンさんらしいですね。"},
    {370, 4, "では、また四人で参りましょう。"},
    {380, 1, "はい！"},
    {390, 1, "仲間の皆さんにも、声をかけなきゃ。"},
    {400, 3, "おう。大樹の上と下、どっちから行く？"},
    {410, 2, "どちらも調べる必要がありそうね。"},
    {420, 4, "まずは、準備を整えることからです。"},
    {430, 2, "賛成。焦りは禁物よ。"},
    {440, 3, "慎重な司祭さんに、賢い魔導師さん、か。"},
    {450, 2, "褒めても何も出ないわよ。"},
    {460, 4, "ふふ、仲がよろしいこと。"},
    {470, 2, "……でも、少しだけ楽しみね。"},
    {480, 3, "素直じゃねえなあ。"},
    {490, 2, "うるさいわね。"},
    {500, 1, "あはは……。"},
    {510, 2, "さ、それぞれ支度をしましょう。"},
    {520, 3, "俺は店に戻って支度をしてくる。"},
    {540, 1, "……みんな、行っちゃいました。"},
    {550, 2, "わたしはここにいるわよ。", 0, 2},
    {560, 1, "ブレンナさん。"},
    {570, 1, "また、一緒に来てくれますか？"},
    {580, 2, "当たり前でしょう。@最初に約束したじゃない。"},
    {590, 3, "おっと、言い忘れてた。@今夜は酒場で景気づけだ！", 1, 3, 0, 1, 8, 8},
};

// The full version, used when both the maiden (40) and the hunter (20) are known to the party. The
// other three versions are built from it, so any row changed here shows up in them too, except at
// the steps they replace. The last row is 420, which leads to the join banner at 430.
constexpr ScriptLine kShieldBearer[] = {
    {10, 51, "ここがエルシアの広場か。", 0, 51},
    {20, 40, "そうよ。ほら、あそこにいるのが噂の一行。", 11, 40},
    {30, 51, "……あれが。@思っていたより、普通の人たちだ。"},
    {40, 40, "見た目で判断しちゃだめよ。"},
    {50, 40, "大樹の最奥まで行って帰ってきた人たちなんだから。"},
    {60, 51, "分かっている。"},
    {70, 1, "あの……わたしたちに、何かご用ですか？", 10, 1},
    {80, 2, "ニラじゃない。そちらの方は？", 9, 2},
    {90, 40, "紹介するわね。地下の階層で出会った盾兵さん。"},
    {100, 2, "地下の階層で？"},
    {110, 1, "地下にも、人が住んでいたんですか？"},
    {120, 40, "住んでいたというか……。@本人から聞いたほうが早いわね。"},
    {130, 1, "お名前を聞いてもいいですか？"},
    {140, 40, "ほら、自己紹介。"},
    {150, 2, "ずいぶん無口な人ね。"},
    {160, 20, "ニラ、こんな所にいたのか。", 11, 20},
    {170, 1, "トヴィンさんも！"},
    {180, 2, "知り合いなの？"},
    {190, 51, "……アムセルだ。@地下の階層で、門を守っていた。"},
    {200, 51, "だが、守るべき門は壊れてしまった。"},
    {210, 2, "門が、壊れた？"},
    {220, 51, "地下の奥から、何かが這い出してきた。@俺一人では、止められなかった。"},
    {230, 2, "それで、地上まで来たのね。"},
    {240, 1, "大変だったんですね……。"},
    {250, 1, "その何かって、もしかして大樹の異変と関係が……。"},
    {260, 51, "おそらく。@だから、あんたたちの力を借りたい。"},
    {270, 1, "もちろんです！"},
    {280, 2, "その代わり、あなたの力も貸してもらうわよ。"},
    {290, 1, "一緒に行きましょう、アムセルさん。"},
    {300, 51, "……感謝する。"},
    {310, 51, "この盾にかけて、あんたたちを守ろう。"},
    {320, 2, "頼もしいわね。"},
    {330, 1, "よろしくお願いします！"},
    {340, 51, "ああ。"},
    {350, 51, "……それと、ひとつ頼みがある。"},
    {360, 1, "何でしょう？"},
    {370, 2, "言ってみて。"},
    {380, 51, "地下の門の先へ、一緒に来てほしい。"},
    {390, 2, "望むところよ。"},
    {400, 1, "はい、必ず！"},
    {410, 2, "準備ができたら、地下へ向かいましょう。"},
    {420, 1, "はい！"},
};
// Before the hunter (roster 20) has come up to the party in the square (52,
// where he joins), he is met here for the first time: he gives his name,
// and the party does not know him yet.
constexpr ScriptLine kShieldBearerMeetsTheHunter[] = {
    {160, 20, "俺はトヴィン。獣狩りだ。@……ニラ、こんな所にいたのか。", 11, 20},
    {170, 1, "ニラさんのお知り合いですか？"},
    {180, 2, "顔が広いのね、ニラ。"},
};
// The replacement rows use steps 160, 170 and 180, all of which exist in the base scene, so the
// merged script keeps the same number of rows. Event 61 relies on that when it passes one size for
// every version.
constexpr auto kShieldBearerBeforeTheHunter = WithLinesOf(kShieldBearer, kShieldBearerMeetsTheHunter);
// The fortress maiden joins on floor 12, which the party may have passed
// by: then roster 3 brings the shield-bearer to the square and says her
// lines, and the hunter knows him.
constexpr ScriptLine kShieldBearerWithoutTheMaiden[] = {
    {20, 3, "ああ。ほら、あそこにいるのがうちの連中だ。", 11, 3},
    {40, 3, "見た目で判断すんなよ。"},
    {50, 3, "大樹の最奥まで行って帰ってきた連中なんだからな。"},
    {80, 2, "コリンじゃない。そちらの方は？", 9, 2},
    {90, 3, "紹介するぜ。地下の階層で会った盾兵だ。"},
    {120, 3, "住んでたっていうか……。@本人から聞いたほうが早えな。"},
    {140, 3, "ほら、自己紹介だ。"},
    {160, 20, "コリン、こんな所にいたのか。", 11, 20},
};
// Step 160 also has a row in the set above, but there the hunter greets roster 3 as someone
// already known. This row has him give his name first and then greet roster 3.
constexpr ScriptLine kShieldBearerMeetsTheHunterWithoutTheMaiden[] = {
    {160, 20, "俺はトヴィン。獣狩りだ。@……コリン、こんな所にいたのか。", 11, 20},
    {170, 1, "コリンさんのお知り合いですか？"},
    {180, 2, "顔が広いのね、コリン。"},
};
// For a party that knows the hunter but has no maiden: roster 3 takes over her lines.
constexpr auto kShieldBearerBeforeTheMaiden = WithLinesOf(kShieldBearer, kShieldBearerWithoutTheMaiden);
// The order of the merges matters. Both sets replace step 160, and the one applied last has to be
// the hunter's introduction; the other way round he would speak to the party as an acquaintance
// while steps 170 and 180 treat him as a stranger.
constexpr auto kShieldBearerBeforeBoth =
    WithLinesOf(kShieldBearerBeforeTheMaiden, kShieldBearerMeetsTheHunterWithoutTheMaiden);

// Steps 300 and 310 are left out on purpose: event 62 shows the item notice there and hands back
// to the row at 320. A row added at either step would not be played.
const ScriptLine kGemExchange[] = {
    {10, 1, "ファロさん、こんにちは。", 10, 1, 0, 20, 28, 1},
    {20, kKeeper, "やあ、よく来たね。@今日は君たちに見せたい物があるんだ。", 0, kKeeper},
    {30, kKeeper, "この石を知っているかな。"},
    {40, 2, "綺麗な石ね。何かの宝石？", 11, 2},
    {50, kKeeper, "無限の宝石という。@大樹の奥で、まれに見つかるんだ。"},
    {60, 1, "初めて見ました。"},
    {70, kKeeper, "この宝石を集めてくれたら、@珍しい品と交換してあげられる。"},
    {80, 1, "交換、ですか？"},
    {90, 2, "宝石を集める楽しみができるわね。"},
    {100, kKeeper, "ああ。大樹の深いところほど、見つかりやすいはずだ。"},
    {110, 1, "どんな品と交換できるんですか？"},
    {120, kKeeper, "それは見てのお楽しみ。@数が多いほど、いい品と交換できるよ。"},
    {130, -1, "ファロは、棚の奥から小さな箱を取り出した。"},
    {140, 2, "それは？"},
    {150, kKeeper, "まずは一つ、君たちに預けておこう。"},
    {160, 1, "いいんですか！？"},
    {170, 2, "気前がいいのね。"},
    {180, kKeeper, "これから長い付き合いになるからね。"},
    {190, kKeeper, "せっかくだから、大事にしてほしい。"},
    {200, 2, "ありがたく頂いておくわ。"},
    {210, kKeeper, "交換したくなったら、いつでもここに来てくれ。"},
    {220, 1, "はい！"},
    {230, kKeeper, "記録のついでに、覗いていくといい。"},
    {240, 2, "そうさせてもらうわ。"},
    {250, kKeeper, "ああ、それと。"},
    {260, 2, "まだ何かあるの？"},
    {270, 1, "交換の時に、気をつけることはありますか？"},
    {280, 2, "そうね、損はしたくないもの。"},
    {290, kKeeper, "無限の宝石は、一度交換すると戻らない。@よく考えて選ぶといい。"},
    {320, 2, "大切に使わせてもらうわ。"},
    {330, kKeeper, "うん。それじゃあ、冒険の無事を祈っているよ。"},
    {340, 1, "ありがとうございます、ファロさん！"},
    {350, kKeeper, "気をつけて行っておいで。"},
    {360, kKeeper, "……いい目をしている。"},
};

// The last row leads to step 180, the end step event 63 passes to both ClearPortraitsAt and
// PlayTownScene. Adding a row at the end means moving that number in both calls.
const ScriptLine kSealHint[] = {
    {10, 1, "あの封印、どうやったら開くんでしょう……。", 11, 1, 0, 61, 68, 1},
    {20, 2, "第二十二階層の、あの岩の封印ね。", 0, 2},
    {30, 1, "はい。押しても引いても、びくともしませんでした。"},
    {40, 50, "その封印なら、聞いたことがあるぞ。", 10, 50},
    {50, 51, "ゾルン、知っているのか。", 1, 51},
    {60, 50, "古き森の封印という品がないと、@開かないらしい。"},
    {70, 2, "古き森の封印？"},
    {80, 51, "地下の階層で、それらしい物を見た気がする。"},
    {90, 2, "本当！？"},
    {100, 1, "どこで見たんですか？"},
    {110, 2, "思い出せるだけでいいから、教えて。"},
    {120, 51, "……深い所だ。はっきりとは覚えていない。"},
    {130, 2, "それでも、手掛かりにはなるわね。"},
    {140, 50, "地下を探してみる価値はありそうだな。"},
    {150, 1, "はい！　探しに行きましょう。"},
    {160, 2, "見つかるまで、何度でも潜るしかないわね。"},
    {170, 1, "頑張りましょう！　まずは地下の探索からですね。"},
};

// Row 360 leads to 370, which event 64 speaks itself as a timed line before the scene closes at
// 380.
const ScriptLine kCorridorWay[] = {
    {10, 28, "おーい、皆さーん！", 8, 28, 0, 61, 68, 1},
    {20, 1, "ベクサさん？　どうしたんですか？", 9, 1},
    {30, 28, "地下の奥で、変わった場所を見つけたんです！"},
    {40, 1, "変わった場所？"},
    {50, 29, "わたしも一緒に確かめました。@あれは、普通の階層ではありません。", 10, 29},
    {60, 1, "カドさんまで。"},
    {70, 2, "普通じゃないって、どういうこと？", 11, 2},
    {80, 1, "詳しく聞かせてください。"},
    {90, 29, "入るたびに、道の形が変わるのです。"},
    {100, 29, "まるで、生きているかのように。"},
    {110, 1, "道が変わる……？"},
    {120, 29, "しかも、果てがない。@どこまでも、下へ続いているようでした。"},
    {130, 1, "どこまでも……。"},
    {140, 29, "古い書には、それを無限の回廊と呼ぶ記述があります。"},
    {150, 1, "無限の回廊……。"},
    {160, 29, "大樹の力が溢れ出して、生まれた場所なのかもしれません。"},
    {170, 2, "面白そうじゃない。"},
    {180, 28, "でしょう！　わたし、わくわくしちゃって！"},
    {190, 1, "行ってみたいです！"},
    {200, 29, "ただし、あの回廊を歩くには護符が必要です。"},
    {210, 2, "護符？"},
    {220, 29, "護符の力がなければ、回廊の中を歩き続けられません。"},
    {230, 1, "護符、ですか。"},
    {240, 29, "護符の扱いは、回廊の入口で教えてもらえるはずです。"},
    {250, 2, "誰に？"},
    {260, 1, "入口に、誰かがいるんですか？"},
    {270, 2, "……その顔、何か隠しているわね。"},
    {280, 1, "ええっ、気になります！"},
    {290, 2, "もったいぶるわね。"},
    {300, 2, "まあいいわ。行けば分かるでしょう。"},
    {310, 29, "ふふ。くれぐれも、お気をつけて。"},
    {320, 2, "ええ。"},
    {330, 1, "よーし、準備しましょう！"},
    {340, 2, "その前に、しっかり休んでおくのよ。"},
    {350, 1, "はーい。"},
    {360, 28, "わたしも、お供しますからね！"},
};

// Row 90 names 110 as its next step, because there is no row at 100 for the usual step of ten to
// land on.
const ScriptLine kAwakening[] = {
    {10, 2, "ファロ、ちょっといいかしら。", 11, 2, 0, 20, 28, 1},
    {20, 1, "迷宮で、不思議な品をいくつも拾ったんです。", 10, 1},
    {30, kKeeper, "どれ、見せてごらん。", 0, kKeeper, 0, 41, 48, 1},
    {40, 1, "これなんですけど……。"},
    {50, kKeeper, "ほう、大覚醒の宝石か。@それも二つも。"},
    {60, 1, "大覚醒の宝石？"},
    {70, kKeeper, "眠っている力を呼び覚ます、と言われる品だよ。"},
    {80, 2, "聞いたことがないわね。"},
    {90, 1, "何に使えるんでしょう？", -1, 0, 110},
    {110, kKeeper, "ぼくのところで、覚醒アイテムと交換してあげられる。"},
    {120, 2, "無限の宝石と同じような仕組みね。"},
    {130, 1, "交換できるんですか！"},
    {140, 2, "どんな品と？"},
    {150, 2, "まさか、また見てのお楽しみ？"},
    {160, 1, "ふふっ。"},
    {170, 2, "……やっぱりね。"},
    {180, 1, "でも、楽しみです！"},
    {190, kKeeper, "ははは。期待していいよ。"},
    {200, kKeeper, "ひとつにつき、覚醒アイテムひとつと交換できる。"},
    {210, 2, "じゃあ、たくさん集めなきゃいけないのね。"},
    {220, 1, "頑張って集めます！"},
    {230, 2, "深い階層で見つかることが多いのかしら。"},
    {240, 1, "探す場所が増えましたね。"},
    {250, 1, "大変だけど、楽しみです。"},
    {260, kKeeper, "無理はしないようにね。"},
    {270, 1, "はい、気をつけます。"},
    {280, kKeeper, "交換の品は、記録の棚の隣に並べておくよ。"},
    {290, 1, "ありがとうございます。"},
    {300, kKeeper, "どういたしまして。"},
    {310, 1, "また来ますね！"},
    {320, 2, "頼りにしてるわよ、ファロ。"},
    {330, 1, "それじゃあ、行ってきます！"},
    {340, kKeeper, "気をつけて行っておいで。"},
};

// The rows stop at 170. Step 180 belongs to the join banner in event 69, and the scene closes at
// 200.
const ScriptLine kObserver[] = {
    {10, 56, "……やあ。待っていたよ。", 0, 56, 0, 61, 68, 1},
    {20, 1, "ファロさん！", 10, 1},
    {30, 2, "待っていたって、どういうこと？", 11, 2},
    {40, 56, "君たちが大樹の頂で見たもの。@それを、ぼくも見ていたんだ。"},
    {50, 1, "えっ……？"},
    {60, 56, "ぼくは観測者。@大樹の移ろいを、ずっと見てきた者だ。"},
    {70, 2, "ただの管理人じゃなかったのね。"},
    {80, 56, "隠していてすまなかった。"},
    {90, 2, "別に怒ってないわ。@それで、どうして今それを？"},
    {100, 1, "何か、理由があるんですよね。"},
    {110, 56, "大樹はまだ揺れている。@見ているだけでは、もう足りない。"},
    {120, 1, "ファロさん……。"},
    {130, 56, "ぼくも、君たちと一緒に行かせてほしい。"},
    {140, 56, "見ているだけでは守れないものがあると、@君たちが教えてくれたから。"},
    {150, 1, "もちろんです！　一緒に行きましょう！"},
    {160, 56, "ありがとう。"},
    {170, 56, "看破の目で、君たちの道を照らそう。"},
};

}  // namespace

// Runs its steps through its own switch instead of PlayTownScene, since it has a hand-made
// departure at 530 and its own black-out at 600. All other steps after the opening are looked up
// in kSecondArc.
template <>
EventResult CStoryEvent<60>::Run() {
    // The scene's colour is written again at the top of every frame.
    if (dungeon != nullptr) {
        dungeon->tint[0] = kRed.r;
        dungeon->tint[1] = kRed.g;
        dungeon->tint[2] = kRed.b;
    }
    // Loading happens on the first frame alone and has to come before DrawTownFrame, which runs on
    // that same frame.
    if (IsFirstFrame(*this)) LoadTownScript(*this, kRed.r, kRed.g, kRed.b, {"img1/Town/BackGround1.png"});
    DrawTownFrame(*this);
    if (system != nullptr) {
        // Tune 0 is requested during the opening step and tune 1 during step 10, so the music
        // changes as the first narration row begins.
        if (step == 0) system->PlayBgm(0);
        if (step == 10) system->PlayBgm(1);
    }
    switch (step) {
        case 0: TownOpeningStep(*this); break;
        // At this point slot 10 holds figure 2, slot 0 figure 4 and slot 1 figure 3, as set by
        // rows 60, 50 and 270. They are emptied at frames 1, 8 and 15, seven frames apart. Figure
        // 1 in slot 11 stays to speak the line. Rows 550 and 590 later bring figures 2 and 3 back,
        // figure 2 now in slot 0.
        case 530:
            // The three leave one after another.
            if (stepFrame == 1) SetPortrait(10, 0);
            if (stepFrame == 8) SetPortrait(0, 0);
            if (stepFrame == 15) SetPortrait(1, 0);
            TimedDialogueStep(*this, 101, 108, "……みんな、それぞれの支度に行っちゃいました。", 1, 540);
            break;
        case 600:
            // The portraits stay; the last frame draws no box.
            if (stepFrame >= 60) {
                // The flag is finished only once the black-out has run its length, on the same
                // call that ends the event.
                FinishOwnFlag(*this);
                return EventResult::EVENT_DONE_TO_TOWN;
            }
            // The value grows by 5 a frame: 50 at frame 10, 255 at frame 51 and 295 at frame 59,
            // the last one drawn.
            DrawBlackBox(5 * stepFrame);
            break;
        default: PlayScriptLine(*this, kSecondArc); break;
    }
    return EventResult::EVENT_CONTINUE;
}

// Plays one of four versions of the shield-bearer's scene. The banner at 430 comes after the last
// row, roster 51 joins as the closing step 450 begins, and the event flags follow when that step
// is over.
template <>
EventResult CStoryEvent<61>::Run() {
    TownPreamble(*this, kSquare, {kSquareBackdrop, "img1/Event/Join1.png", "img1/Event/Join2.png"}, true);
    // While the banner is showing, the frame ends here, so PlayTownScene is not asked to play
    // steps that have no row.
    if (JoinBanner(*this, 430, 51)) return EventResult::EVENT_CONTINUE;
    // The check on stepFrame keeps the recruiting to a single frame, as step 450 lasts until
    // PlayTownScene reports the end.
    if (step == 450 && stepFrame == 1) {
        ClearPortraitsAt(*this, 450);
        RecruitCharacter(*this, 51);
    }
    // Either sign is enough: the hunter is in the party, or event 52 has its flag at 2. Without an
    // event list only the first can count. This is worked out anew each frame, but the scene
    // itself recruits 51, not 20 or 40, so the version does not change halfway through.
    const bool met = Joined(*this, 20) || (eventList != nullptr && eventList->FlagOf(52) == 2);
    const bool maiden = Joined(*this, 40);
    // With the maiden absent and the hunter met, for example, the choice is
    // kShieldBearerBeforeTheMaiden. The merged scripts are reached through data(), which carries
    // no length, so all four choices reduce to a plain row pointer.
    const ScriptLine* lines = maiden ? (met ? kShieldBearer : kShieldBearerBeforeTheHunter.data())
                                     : (met ? kShieldBearerBeforeTheMaiden.data() : kShieldBearerBeforeBoth.data());
    // The size of the base scene stands for whichever version was chosen. That holds as long as
    // the replacement sets only use steps the base already has.
    const bool played = PlayTownScene(*this, lines, std::size(kShieldBearer), 450);
    if (!played) return EventResult::EVENT_CONTINUE;
    FinishOwnFlag(*this);
    SetEventFlag(*this, 2123, 1);
    SetEventFlag(*this, 2124, 1);
    return EventResult::EVENT_DONE_TO_TOWN;
}

template <>
EventResult CStoryEvent<62>::Run() {
    if (IsFirstFrame(*this)) {
        // The two null entries keep places 1 and 2 free for the keeper's pictures, loaded next, so
        // that the alert picture lands at place 3, the number handed to both notice steps.
        LoadTownScript(*this, kSaveHouse.r, kSaveHouse.g, kSaveHouse.b,
                       {kSaveHouseBackdrop, nullptr, nullptr, "img1/Event/Alert.png"});
        LoadKeeper(*this);
    }
    DrawTownFrame(*this);
    char notice[200];
    // The buffer is local, so the text is built again every frame for whichever notice step needs
    // it. An overlong name is cut to fit, at 199 bytes plus the terminator.
    std::snprintf(notice, sizeof notice, "特殊アイテム「%s」を受け取った！", ItemName(*this, 862));
    switch (step) {
        // These two steps return before PlayTownScene, as kGemExchange has no rows for them. The
        // first leads to 310 and the second to 320, where the script picks up again.
        case 300: NoticeShowStep(*this, notice, 310, nullptr, 244, 3); return EventResult::EVENT_CONTINUE;
        case 310: NoticeFadeStep(*this, notice, 50, 20, 320, 3); return EventResult::EVENT_CONTINUE;
        default: break;
    }
    if (!PlayTownScene(*this, kGemExchange, 370)) return EventResult::EVENT_CONTINUE;
    CEquipList::everObtained[862] = 1;
    // This adds to the count, so it must run once per playing. It therefore waits for the scene to
    // end; placed in step 300 it would add a gem on every frame of the notice. The item number has
    // to match the one used for the name in the notice.
    CEquipList::ownedCount[862] += 1;
    FinishOwnFlag(*this);
    return EventResult::EVENT_DONE_TO_TOWN;
}

template <>
EventResult CStoryEvent<63>::Run() {
    TownPreamble(*this, kSquare, {kSquareBackdrop}, true);
    // Takes the portraits away at the end step, ahead of PlayTownScene, so they are gone while the
    // scene closes.
    ClearPortraitsAt(*this, 180);
    if (!PlayTownScene(*this, kSealHint, 180)) return EventResult::EVENT_CONTINUE;
    FinishOwnFlag(*this);
    return EventResult::EVENT_DONE_TO_TOWN;
}

template <>
EventResult CStoryEvent<64>::Run() {
    TownPreamble(*this, kSquare, {kSquareBackdrop}, true);
    // Handled ahead of the script because kCorridorWay has no row at 370. The timed line moves on
    // to 380, the end step given to the two calls below.
    if (step == 370) {
        TimedDialogueStep(*this, 41, 48, "さあ、無限の回廊へ出発です！", 28, 380);
        return EventResult::EVENT_CONTINUE;
    }
    ClearPortraitsAt(*this, 380);
    if (!PlayTownScene(*this, kCorridorWay, 380)) return EventResult::EVENT_CONTINUE;
    FinishOwnFlag(*this);
    // Set after the scene has ended, so the flag is untouched while the talk is still running.
    SetEventFlag(*this, 4725, 1);
    return EventResult::EVENT_DONE_TO_TOWN;
}

// Same course as event 62 but without a notice or a gift: the steps run straight from the script
// to the end at 350, and only the event's own flag is finished.
template <>
EventResult CStoryEvent<67>::Run() {
    if (IsFirstFrame(*this)) {
        LoadTownScript(*this, kSaveHouse.r, kSaveHouse.g, kSaveHouse.b, {kSaveHouseBackdrop});
        LoadKeeper(*this);
    }
    DrawTownFrame(*this);
    if (!PlayTownScene(*this, kAwakening, 350)) return EventResult::EVENT_CONTINUE;
    FinishOwnFlag(*this);
    return EventResult::EVENT_DONE_TO_TOWN;
}

template <>
EventResult CStoryEvent<69>::Run() {
    TownPreamble(*this, kSquare, {kSaveHouseBackdrop, "img1/Event/Join1.png", "img1/Event/Join2.png"}, true);
    // The banner takes over at 180, right after the last row at 170, and holds back the rest of
    // the frame until it is done.
    if (JoinBanner(*this, 180, 56)) return EventResult::EVENT_CONTINUE;
    ClearPortraitsAt(*this, 200);
    if (!PlayTownScene(*this, kObserver, 200)) return EventResult::EVENT_CONTINUE;
    FinishOwnFlag(*this);
    // Here the recruit joins after the whole scene has ended, unlike event 61, where it happens on
    // the first frame of the closing step.
    RecruitCharacter(*this, 56);
    // The numbers are listed singly because they have gaps: 4302 is followed by 4312, and a range
    // would also set those in between.
    for (int flag : {4301, 4302, 4312, 4313, 4314, 4315, 4316, 4320, 4321, 4322, 4201, 4202}) {
        SetEventFlag(*this, flag, 1);
    }
    // An unbroken run, both ends included: 4215 to 4224 makes ten flags.
    for (int flag = 4215; flag <= 4224; ++flag) SetEventFlag(*this, flag, 1);
    for (int flag : {4101, 4102, 4112, 4113, 4114, 4116, 2701, 2710, 2711, 2712, 2713, 2714}) {
        SetEventFlag(*this, flag, 1);
    }
    return EventResult::EVENT_DONE_TO_TOWN;
}
