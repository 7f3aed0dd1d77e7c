// Town scenes between dungeon trips: the shopkeeper's crafting story and
// her recruit (42-45), help on the square and in the library (46, 48, 49),
// the square's chat once five have joined (47), the five bosses opened and
// closed by the librarian (50, 51) and a hunter who joins a party that keeps
// losing (52).
#include <cstdio>

#include <iterator>

#include "app/system.h"
#include "events/event_list.h"
#include "events/town_story01_04/story_script.h"
#include "tables/equip_list.h"

namespace {

// The first line of a scene: the portrait slides in before the text.
constexpr int kFirstShow = 20;
// One frame later than the default would give: showFrame 20 alone would accept the key from frame
// 27. The rows that use it also set portraitFrame 1, so the portrait has 19 frames to itself
// before the text.
constexpr int kFirstDecide = 28;

// The last row has no next, so step 110 leads to 120, and 120 is the closing step event 42 passes.
// A row added at the end moves that number, and the event must follow.
const ScriptLine kMaterials[] = {
    {10, 1, "マレンさん、こんにちは。", 10, 1, 0, kFirstShow, kFirstDecide, 1},
    {20, 13, "いらっしゃい！　……あれ、その袋の中身。", 0, 13},
    {30, 1, "迷宮で拾った素材です。@売れるかと思って。"},
    {40, 2, "魔物の爪や牙、木の実なんかね。", 11, 2},
    {50, 13, "いい素材だね！　見せて見せて。"},
    {60, 3, "目の色が変わったな。", 10, 3},
    {70, 3, "からくり技師の血が騒ぐってやつか。"},
    {80, 3, "何か作れそうなのか？"},
    {90, 13, "作れるとも！　素材を組み合わせれば、@店には並ばない道具だって作れる。"},
    {100, 13, "準備ができたら声をかけるよ。@それまで素材は大事に取っておいてね。"},
    {110, 2, "楽しみにしているわ。"},
};

// Step 20 names 40 as its next because there is no row 30; the default of step + 10 would enter a
// step that nothing plays. Step 220 leads to the closing step 230.
const ScriptLine kWorkshop[] = {
    {10, 13, "あ、いいところに来てくれた！", 0, 13, 0, kFirstShow, kFirstDecide, 1},
    {20, 1, "どうしたんですか、マレンさん？", 10, 1, 40},
    {40, 2, "何か困りごと？", 11, 2},
    {50, 13, "工房の準備がほとんど終わったんだけど、@ひとつだけ足りない物があってね。"},
    {60, 1, "足りない物、ですか？"},
    {70, 13, "炉に使う特別な素材なんだ。@これがないと、火力が安定しない。"},
    {80, 13, "迷宮の奥のほうで採れるはずなんだけど。"},
    {90, 13, "あたしじゃ、取りに行けなくてさ。"},
    {100, 1, "わたしたちが探してきます！"},
    {110, 13, "本当！？　助かるよ！"},
    {120, 2, "どんな見た目の素材なの？"},
    {130, 13, "赤熱石っていう、赤く光る石さ。@触るとほんのり温かいんだ。"},
    {140, 4, "それなら、見ればすぐに分かりそうですね。", 10, 4},
    {150, 13, "見つけたら、持ってきてくれる？"},
    {160, 2, "もちろんよ。工房の完成、楽しみだもの。"},
    {170, 1, "任せてください！", 10, 1},
    {180, 13, "ありがとう！　お礼は弾むからね。"},
    {190, 2, "それは期待しちゃうわね。"},
    {200, 13, "工房ができたら、素材から装備を作れるようになる。"},
    {210, 1, "わあ、すごく便利になりますね！"},
    {220, 13, "でしょ？　頼んだよ、皆！"},
};

// There is no row 30 although step 20 leads to it by default. Event 44 plays the hand-over banner
// in that step and goes on to 40 itself.
const ScriptLine kFurnaceStone[] = {
    {10, 13, "いらっしゃい！　……その赤い光は！", 0, 13, 0, kFirstShow, kFirstDecide, 1},
    {20, 2, "頼まれていた素材、見つけてきたわよ。", 11, 2},
    {40, 13, "ありがとう！　これで炉に火を入れられる！"},
    {50, 1, "お役に立ててよかったです。", 10, 1},
    {60, 13, "さっそく工房を開くよ。@これからは素材を持ってきてくれたら、装備を作れる。"},
    {70, 13, "作り方の一覧は店に置いておくからね。"},
    {80, 2, "素材を集める楽しみが増えたわね。"},
    {90, 13, "たくさん作らせてもらえると嬉しいな。"},
    {100, 13, "作れば作るほど、腕が上がるからね。"},
    {110, 1, "はい！　どんどんお願いしますね。"},
};

// It is constexpr because the joined variant below is built from it at compile time. Step 220
// leads to 230, where the join banner takes over.
constexpr ScriptLine kCraftsman[] = {
    {10, 1, "マレンさん、今日もよろしくお願いします。", 10, 1, 0, kFirstShow, kFirstDecide, 1},
    {20, 13, "いらっしゃい。@……ねえ、ちょっと話があるんだ。", 0, 13},
    {30, 1, "話、ですか？"},
    {40, 13, "皆のおかげで、いろんな物を作れた。@あたしの腕も、ずいぶん上がったよ。"},
    {50, 2, "確かに、最近の品はどれも出来がいいわね。", 11, 2},
    {60, 13, "でもね、作った道具が迷宮でどう使われるのか、@自分の目で見てみたくなったんだ。"},
    {70, 13, "壊れたら、その場で直せたほうがいいでしょ？"},
    {80, 2, "まさか、一緒に来るつもり？"},
    {90, 13, "そのまさか！"},
    {100, 1, "でも、お店はどうするんですか？"},
    {110, 13, "弟子に任せるよ。@留守の間も、店はちゃんと開けておく。"},
    {120, 13, "工房の仕事も、今まで通り受けるからね。"},
    {130, 1, "それなら安心です！"},
    {140, 2, "からくりの腕前、戦いでも見せてもらえるのかしら。"},
    {150, 13, "もちろん。@あたしの作ったからくりは、戦いでも役に立つよ。"},
    {160, 2, "なら、断る理由はないわね。"},
    {170, 13, "決まりだね！"},
    {180, 13, "これからは、仲間としてよろしく！"},
    {190, 1, "はい！　よろしくお願いします！"},
    {200, 2, "にぎやかな旅が、またにぎやかになるわね。"},
    {210, 1, "楽しい旅になりますよ、きっと。"},
    {220, 2, "……ふふ、そうね。"},
};

// With a new game that starts with every companion joined, the craftsman
// has walked the dungeon with the party already: she brings her mending
// kit along from now on.
constexpr ScriptLine kCraftsmanInParty[] = {
    {60, 13, "皆と迷宮を歩いて、道具がどう使われるのか、@この目でよく分かったよ。"},
    {80, 2, "まさか、工房ごと担いでいくつもり？"},
    {90, 13, "それは無理！　でも、直す道具一式は@これから迷宮に持っていくよ。"},
    {100, 1, "でも、お店は大丈夫なんですか？"},
    {110, 13, "弟子に任せるよ。@今まで通り、店はちゃんと開けておく。"},
    {140, 2, "からくりの腕前、これからも戦いで見せてもらうわよ。"},
    {160, 2, "頼もしいわね。"},
    {170, 13, "任せて！"},
    {180, 13, "これからも、仲間としてよろしく！"},
    {190, 1, "はい！　これからもよろしくお願いします！"},
    {200, 2, "にぎやかな旅が、ますますにぎやかになるわね。"},
};
// Rows are matched by step and replaced whole, while the steps not listed keep their original row.
// The table keeps its length and its step numbers, so event 45 can use one closing step for both
// variants.
constexpr auto kCraftsmanJoined = WithLinesOf(kCraftsman, kCraftsmanInParty);

// Ends at step 120, which leads to the first help page at 130. Steps 130 to 170 have no rows here
// because event 46 handles them itself.
const ScriptLine kFormation[] = {
    {10, 1, "初めての迷宮、どうでしたか？", 10, 1, 0, kFirstShow, kFirstDecide, 1},
    {20, 2, "思っていたより、魔物が手強かったわね。", 11, 2},
    {30, 3, "なあ、気づいたか？@魔物の狙いに、偏りがあるってことに。", 0, 3},
    {40, 4, "ええ。わたしも気になっていました。", 1, 4},
    {50, 4, "左側に立つ者ほど、よく狙われているようです。"},
    {60, 1, "言われてみれば、そうかもしれません。"},
    {70, 2, "並び方で、受ける攻撃が変わるってこと？"},
    {80, 3, "そういうことだ。@経験上、間違いねえ。"},
    {90, 4, "並びを工夫すれば、戦いが楽になりそうですね。"},
    {100, 4, "少し整理してお話ししましょうか。"},
    {110, 3, "頼んだぜ、司祭さん。"},
    {120, 2, "お願いするわ。"},
};

// Step 170 leads straight to the closing step 180, with no help pages between.
const ScriptLine kFiveFriends[] = {
    {10, 2, "仲間もずいぶん増えてきたわね。", 11, 2, 0, kFirstShow, kFirstDecide, 1},
    {20, 1, "はい！　これで五人以上になりました。", 10, 1},
    {30, 1, "最初は二人だけだったのに、不思議ですね。"},
    {40, 2, "あなたが誰にでも声をかけるからよ。"},
    {50, 2, "まったく、お人好しなんだから。"},
    {60, 3, "そいつがアリアのいいところさ。", 0, 3},
    {70, 4, "ええ。皆、アリアさんの明るさに惹かれたのですね。", 1, 4},
    {80, 3, "前列は四人、残りは後ろで控える。@冒険者の詰所で組み直すのも忘れるなよ。"},
    {90, 1, "はい。皆さんが活躍できるように考えます。"},
    {100, 4, "後ろの列の方にも、経験は分け与えられますよ。"},
    {110, 2, "……まあ、悪くないけどね。"},
    {120, 1, "えへへ……。"},
    {130, 1, "これからも、たくさんの人と出会えるといいな。"},
    {140, 2, "あなたなら、きっとそうなるわ。"},
    {150, 4, "ふふ、賑やかな旅になりそうです。"},
    {160, 3, "違えねえ。"},
    {170, 4, "では、次の冒険の準備をいたしましょう。"},
};

constexpr ScriptLine kEncounters[] = {
    {10, 2, "第二階層まで来られたわね。", 11, 2, 0, kFirstShow, kFirstDecide, 1},
    {20, 1, "はい。でも、少し力不足を感じます。", 10, 1},
    {30, 6, "……強くなりたいなら、戦うしかない。", 0, 6},
    {40, 6, "魔物を探して歩くのは、時間がかかる。"},
    {50, 3, "確かにな。@出会いたい時に限って、魔物は出てこねえ。", 1, 3},
    {60, 6, "……いい方法がある。"},
    {70, 3, "ほう、聞かせてもらおうか。"},
    {80, 1, "どんな方法ですか？"},
    {90, 2, "もったいぶらないで教えてよ。"},
    {100, 6, "……わざと、気配を出して歩く。"},
    {110, 1, "気配を出す……？"},
    {120, 6, "そうすれば、魔物のほうから寄ってくる。"},
    {130, 3, "剣士の知恵ってやつか。"},
    {140, 2, "危なくなったら、すぐに気配を消しなさいよ。"},
    {150, 1, "使い方次第、ですね。"},
    {160, 6, "……詳しく、説明する。"},
};
// Before the swordswoman (roster 6) has joined, roster 4 tells the trick.
constexpr ScriptLine kEncountersToldByDalia[] = {
    {30, 4, "強くなりたいのでしたら、@戦いを重ねるしかありませんね。", 0, 4},
    {40, 4, "ですが、魔物を探して歩くのは@時間がかかります。"},
    {60, 4, "……いい方法がありますよ。"},
    {100, 4, "わざと、気配を出して歩くのです。"},
    {120, 4, "そうすれば、魔物のほうから@寄ってきます。"},
    {130, 3, "旅の知恵ってやつか。"},
    {160, 4, "……詳しく、ご説明しますね。"},
};
// Five rows pass from speaker 6 to speaker 4; step 130 keeps speaker 3 and changes only its words.
// Giving away a row of another speaker as well, or naming a step that is not in the scene, would
// stop the build. Row 30 repeats slot 0 with id 4, so the portrait follows the new speaker.
constexpr auto kEncountersBeforeFena = WithLinesOf(kEncounters, kEncountersToldByDalia);

// Step 150 leads to 160, where event 49 starts its three help pages.
const ScriptLine kSubclass[] = {
    {10, 2, "カド、少し聞きたいことがあるの。", 11, 2, 0, kFirstShow, kFirstDecide, 1},
    {20, 1, "迷宮で、不思議な石を拾ったんです。", 10, 1},
    {30, 29, "見せていただけますか。@……これは、覚醒の石ですね。", 0, 29},
    {40, 2, "覚醒の石？"},
    {50, 1, "何に使う物なんですか？"},
    {60, 29, "この石を使えば、@本来とは別の職の技を学べるのです。"},
    {70, 2, "別の職の技を……！"},
    {80, 2, "研究者として、興味が尽きないわね。"},
    {90, 29, "この図書館で、その儀式を行えます。"},
    {100, 1, "すごいです！　さっそくお願いしたいです。"},
    {110, 29, "いくつか、心に留めておいてほしいことがあります。"},
    {120, 29, "順にお話ししますね。"},
    {130, 2, "お願いするわ。"},
    {140, 29, "では、よく聞いてください。"},
    {150, 2, "ええ。"},
};

// Step 190 leads to the closing step 200, on whose last frame event 50 sets the flags of the five
// bosses.
const ScriptLine kFiveBosses[] = {
    {10, 2, "カド、今日はずいぶん難しい顔をしてるわね。", 11, 2, 0, kFirstShow, kFirstDecide, 1},
    {20, 29, "……皆さん、お待ちしていました。", 0, 29},
    {30, 1, "何かあったんですか？", 10, 1},
    {40, 29, "皆さんが熱心に学んでくださったおかげで、@古い書の封印がひとつ解けたのです。"},
    {50, 1, "封印、ですか？"},
    {60, 2, "何が書いてあったの？"},
    {70, 29, "大樹の中層に、古の守り手が五体眠っている、と。"},
    {80, 29, "それぞれが、大樹の記憶の欠片を守っているそうです。"},
    {90, 1, "記憶の欠片……。"},
    {100, 29, "守り手たちは、第五から第七の階層にいます。"},
    {110, 2, "その欠片を集めると、どうなるの？"},
    {120, 29, "分かりません。@ですが、大樹の異変の手掛かりになるかもしれません。"},
    {130, 1, "行ってみます！　五体とも、会ってきます。"},
    {140, 29, "守り手は強大です。@くれぐれも、ご無理はなさらないように。"},
    {150, 1, "はい。気をつけます。"},
    {160, 29, "欠片を集めたら、ここへ持ってきてください。"},
    {170, 2, "もちろんよ。一緒に調べましょう。"},
    {180, 29, "ええ。楽しみにしています。"},
    {190, 1, "行ってきます！"},
};

// Step 250 leads to the join banner at 260 and 270, and from there to the closing step 280.
constexpr ScriptLine kLibrarian[] = {
    {10, 1, "カドさん、五つの欠片、全部集めてきました！", 10, 1, 0, kFirstShow, kFirstDecide, 1},
    {20, 2, "守り手たち、手強かったわ。", 11, 2},
    {30, 29, "……本当に、五体すべてを。@お見事です。", 0, 29},
    {40, 29, "欠片を、こちらへ。"},
    {50, 1, "はい、どうぞ。"},
    {60, 2, "何か分かりそう？"},
    {70, 2, "光ってるわね……。"},
    {80, 29, "……欠片が、語りかけてきます。"},
    {90, 2, "なんて言ってるの？"},
    {100, 29, "大樹の奥で、何かが目覚めようとしている、と。"},
    {110, 1, "何か、ですか……？"},
    {120, 2, "異変の正体ってこと？"},
    {130, 29, "おそらく。@ですが、これ以上は書の中からは分かりません。"},
    {140, 2, "なら、自分の目で確かめるしかないわね。"},
    {150, 2, "……カド、あなたも来ない？"},
    {160, 1, "カドさんの知識があれば、心強いです！"},
    {170, 29, "わたしが、ですか？"},
    {180, 2, "書を読むだけじゃ、分からないこともあるでしょう。"},
    {190, 1, "一緒に、大樹の謎を解き明かしましょう！"},
    {200, 2, "一緒に来れば、欠片の謎も近くで調べられるわよ。"},
    {210, 29, "……ふふ。そうですね。@書の外の世界を、見てみるのも悪くない。"},
    {220, 1, "それじゃあ……！"},
    {230, 2, "決まりね。"},
    {240, 1, "よろしくお願いします、カドさん！"},
    {250, 29, "ええ。秘術の知識、存分に役立ててください。"},
};

// The librarian already in the party: she fought the five guardians
// beside the others, and stays with them.
constexpr ScriptLine kLibrarianInParty[] = {
    {10, 1, "カドさん、五つの欠片、全部そろいましたね！", 10, 1, 0, kFirstShow, kFirstDecide, 1},
    {20, 2, "守り手たち、手強かったわね。", 11, 2},
    {30, 29, "……本当に、五体すべてを。@皆さんのおかげです。", 0, 29},
    {150, 2, "……カド、これからも一緒に来るわよね？"},
    {160, 1, "カドさんの知識が、これからも頼りです！"},
    {170, 29, "わたしで、よろしければ。"},
    {180, 2, "書を読むだけじゃ、@分からないことがまだあるでしょう。"},
    {200, 2, "一緒にいれば、欠片の謎も近くで調べられるわよ。"},
    {210, 29, "……ふふ。そうですね。@書の外の世界を、もっと見てみたい。"},
    {240, 1, "これからもよろしくお願いします、カドさん！"},
};
// A replacement brings its own portrait and timing and inherits nothing from the old row. That is
// why row 10 of the variant repeats the frames 20, 28 and 1, and why rows 20 and 30 repeat their
// slots.
constexpr auto kLibrarianJoined = WithLinesOf(kLibrarian, kLibrarianInParty);

// The opening row is narration: speaker 0, no portrait and default timing, so the text shows on
// frame 1 and the key counts from frame 8. Step 200 leads to the join banner at 210.
constexpr ScriptLine kHunter[] = {
    {10, 0, "広場の片隅で、誰かがこちらを見ている。"},
    {20, 2, "……また負けて帰ってきちゃったわね。", 11, 2},
    {30, 20, "よう。ずいぶん派手にやられてるな。", 1, 20},
    {40, 1, "あ、あなたは……？", 10, 1},
    {50, 20, "俺はトヴィン。獣狩りを生業にしてる。"},
    {60, 20, "何度も担ぎ込まれてくるあんたたちを、@ずっと見てたんだ。"},
    {70, 2, "……見てたなら、笑いにでも来たの？"},
    {80, 20, "まさか。@何度負けても挑むその根性、気に入ったのさ。"},
    {90, 1, "そう言ってもらえると、少し元気が出ます。"},
    {100, 2, "それで、何の用？"},
    {110, 20, "負けが込んでるのは、前に立つ奴が足りねえからだ。"},
    {120, 20, "俺を連れていけ。@獣の相手なら、誰にも負けねえ。"},
    {130, 2, "……随分と自信があるのね。"},
    {140, 1, "一緒に来てくださるんですか？"},
    {150, 20, "ああ。負けっぱなしで終わる連中じゃねえだろう。"},
    {160, 20, "次は勝とうぜ。"},
    {170, 1, "はい！　よろしくお願いします、トヴィンさん！"},
    {180, 20, "おう。"},
    {190, 2, "頼りにしてるわよ。"},
    {200, 20, "任せとけ。"},
};
// After the shield bearer's arrival (61) the hunter has been met in the
// square beside ニラ: アリア knows him, and he gives no name anew.
constexpr ScriptLine kHunterMetBeside61[] = {
    {40, 1, "トヴィンさん……！", 10, 1},
    {50, 20, "ニラと一緒に会って以来だな。"},
};
// Only steps 40 and 50 differ from the first meeting. Row 40 still has to set slot 10 to id 1,
// since the row it replaces was the one that brought in that portrait.
constexpr auto kHunterAfterTheShieldBearer = WithLinesOf(kHunter, kHunterMetBeside61);
// The hunter already in the party: carried home with the others, he asks
// to stand at the front from now on.
constexpr ScriptLine kHunterInParty[] = {
    {10, 0, "広場の片隅で、トヴィンが腕を組んでいる。"},
    {30, 20, "よう。今日もずいぶん派手にやられたな。", 1, 20},
    {40, 1, "トヴィンさん……。", 10, 1},
    {50, 20, "俺も一緒に担ぎ込まれた口だがな。"},
    {60, 20, "何度も担ぎ込まれてるうちに、@負けの理由が見えてきたんだ。"},
    {70, 2, "……それで、笑いにでも来たの？"},
    {80, 20, "まさか。@何度負けても挑むその根性、気に入ってるのさ。"},
    {100, 2, "それで、どうしたいの？"},
    {120, 20, "これからは俺を前に立たせろ。@獣の相手なら、誰にも負けねえ。"},
    {140, 1, "前で、守ってくださるんですか？"},
    {170, 1, "はい！　これからもお願いします、トヴィンさん！"},
};
// Built from the plain scene and not from the variant above, so its own rows 40 and 50 apply
// whether or not event 61 has been played.
constexpr auto kHunterJoined = WithLinesOf(kHunter, kHunterInParty);

// A town scene that plays its lines and, at the end, finishes its own
// flag. Returns true on its last frame.
bool TownScene(CEvent& e, TownColour c, std::initializer_list<const char*> pictures,
               const ScriptLine* lines, std::size_t count, int closingStep, bool squareMusic = false) {
    // The preamble comes first on each call: it loads on the first frame and draws the town frame
    // that the dialogue is then laid over.
    TownPreamble(e, c, pictures, squareMusic);
    if (!PlayTownScene(e, lines, count, closingStep)) return false;
    // Reached once, on the last frame of the closing step, so a scene that is still running leaves
    // its flag alone. Callers write their further flags after this returns true.
    FinishOwnFlag(e);
    return true;
}

EventResult Result(bool done) {
    return done ? EventResult::EVENT_DONE_TO_TOWN : EventResult::EVENT_CONTINUE;
}

// Joins the roster character on the first frame of the closing step.
void JoinAtClosing(CEvent& e, int closingStep, int roster) {
    // The closing step lasts several frames and the caller comes through here on each of them; the
    // frame test keeps the recruit to a single call. Waiting for this step also matters for the
    // lines: a recruit in the middle of the dialogue could make Joined select the other table
    // halfway through.
    if (e.step != closingStep || e.stepFrame != 1) return;
    // Its own test for step and frame 1 has already been met here, so the portraits are cleared in
    // the same frame as the recruit.
    ClearPortraitsAt(e, closingStep);
    RecruitCharacter(e, roster);
}

}  // namespace

// The simplest form of a town script: the helper draws, plays and finishes the flag, and Result
// turns its answer into the event result. The closing step 120 is the last row's 110 plus 10.
template <>
EventResult CStoryEvent<42>::Run() {
    return Result(TownScene(*this, kShop, {kShopBackdrop}, kMaterials, std::size(kMaterials), 120));
}

template <>
EventResult CStoryEvent<43>::Run() {
    // On true the event's own flag has already been finished inside the helper, and only the flag
    // for the next event in the chain is left to set.
    const bool done = TownScene(*this, kShop, {kShopBackdrop}, kWorkshop, std::size(kWorkshop), 230);
    if (done) SetEventFlag(*this, 44, 1);
    return Result(done);
}

template <>
EventResult CStoryEvent<44>::Run() {
    // The order of the list gives the entries: the backdrop is 0 and the alert picture 1, the
    // banner number passed to the panel below.
    TownPreamble(*this, kShop, {kShopBackdrop, "img1/Event/Alert.png"}, false);
    // Caught before the scene player, because the table has no row for this step and the player
    // would leave the event standing in it.
    if (step == 30) {
        char line[200];
        // The name is "" when the item table has none, so the sentence still prints, with empty
        // brackets. Text beyond the 200 bytes would be cut off, not written past the buffer.
        std::snprintf(line, sizeof line, "素材アイテム「%s」をマレンに手渡した。", ItemName(*this, 517));
        // The hand-over banner opens over the scene; the last line stays below it.
        DrawHelpPanel(*this, 1, stepFrame <= 4 ? 0.2 * stepFrame : 1.0, 50 * stepFrame, {line});
        // The same timing as a help page, with full size from frame 5 and the key from frame 8,
        // but without the black veil, so the scene behind stays bright.
        if (stepFrame > 7 && system != nullptr && system->IsPressed(KEY_DECIDE)) GoToStep(*this, 40);
        return EventResult::EVENT_CONTINUE;
    }
    if (!PlayTownScene(*this, kFurnaceStone, 120)) return EventResult::EVENT_CONTINUE;
    // One piece is handed over and spare ones stay in the bag. The number must match the item
    // named in the banner at step 30. It is subtracted once, because the event ends in this same
    // call.
    CEquipList::ownedCount[517] -= 1;
    FinishOwnFlag(*this);
    SetEventFlag(*this, 45, 1);
    return EventResult::EVENT_DONE_TO_TOWN;
}

template <>
EventResult CStoryEvent<45>::Run() {
    TownPreamble(*this, kShop, {kShopBackdrop, "img1/Event/Join1.png", "img1/Event/Join2.png"}, false);
    // Steps 230 and 240 belong to the banner, so the scene player must not see them. They run for
    // a craftsman who has joined already too, since only the lines depend on that.
    if (JoinBanner(*this, 230, 13)) return EventResult::EVENT_CONTINUE;
    // Finished on the first frame of the closing step, just before the recruit. Nothing is left to
    // write on the last frame, so the player's answer can go straight into Result.
    if (step == 250 && stepFrame == 1) FinishOwnFlag(*this);
    JoinAtClosing(*this, 250, 13);
    // The choice of table is made anew on each call. If the recruit changes it during step 250,
    // nothing shows, because the closing step does not read the lines.
    return Result(PlayTownScene(*this, 13, kCraftsman, kCraftsmanJoined, 250));
}

template <>
EventResult CStoryEvent<46>::Run() {
    TownPreamble(*this, kSquare, {kSquareBackdrop, "img1/Event/Alert.png"}, true);
    // Help steps are taken out before the scene player, and each case returns at once. The results
    // of the page calls can be ignored, as a page enters the next step itself when the key is
    // pressed.
    switch (step) {
        case 130:
            // The first page uses the delayed form because the veil is not up yet: it darkens for
            // 30 frames before the panel opens. The pages after it start with the veil already at
            // 180.
            DelayedHelpPageStep(*this, 1,
                                {"戦闘中、敵に狙われる確率は、隊列の並び順によって大きく変わります。",
                                 "敵は基本的に、隊列の左側にいるキャラほど狙いやすくなっています。"},
                                140);
            return EventResult::EVENT_CONTINUE;
        case 140:
            HelpPageStep(*this, 1,
                         {"特に物理攻撃を行う敵は、左側のキャラを",
                          "より強く狙う傾向があります。"},
                         150);
            return EventResult::EVENT_CONTINUE;
        case 150:
            HelpPageStep(*this, 1,
                         {"HPや防御力、精神力の高い打たれ強いキャラは",
                          "隊列の左側に配置すると良いでしょう。",
                          "逆に打たれ弱いキャラは、右側に配置するのがおすすめです。"},
                         160);
            return EventResult::EVENT_CONTINUE;
        case 160:
            HelpPageStep(*this, 1,
                         {"隊列は、町の冒険者の詰所でいつでも変更できます。",
                          "キャラの特徴に合わせて、並び順を工夫してみましょう。"},
                         170);
            return EventResult::EVENT_CONTINUE;
        // The veil lifts from 174 on frame 1 to 0 on frame 30 and then enters 180, the closing
        // step given to the scene player below. The two numbers must stay equal.
        case 170: HelpVeilOffStep(*this, 180); return EventResult::EVENT_CONTINUE;
        default: break;
    }
    if (!PlayTownScene(*this, kFormation, 180)) return EventResult::EVENT_CONTINUE;
    FinishOwnFlag(*this);
    return EventResult::EVENT_DONE_TO_TOWN;
}

template <>
EventResult CStoryEvent<47>::Run() {
    // The last argument asks for the music; the shop scenes leave it at its default of false, and
    // event 50 also passes true although it plays in the library.
    return Result(TownScene(*this, kSquare, {kSquareBackdrop, "img1/Event/Alert.png"}, kFiveFriends,
                            std::size(kFiveFriends), 180, true));
}

template <>
EventResult CStoryEvent<48>::Run() {
    TownPreamble(*this, kSquare, {kSquareBackdrop, "img1/Event/Alert.png"}, true);
    switch (step) {
        case 170:
            DelayedHelpPageStep(*this, 1,
                                {"ダンジョン内でMキーを押すと、遭遇率が２００．０％まで上がります。",
                                 "押した後の次の一歩で、必ず敵と遭遇します。",
                                 "ただし準備構造など、一部の場所では効きません。"},
                                180);
            return EventResult::EVENT_CONTINUE;
        case 180:
            HelpPageStep(*this, 1,
                         {"レベル上げなどで、効率よく敵と戦いたい時に活用しましょう。",
                          "ただし戦闘が続くとTPも減っていくので、",
                          "引き際には十分注意してください。"},
                         190);
            return EventResult::EVENT_CONTINUE;
        // The veil leads to 200, which both calls below pass as the closing step.
        case 190: HelpVeilOffStep(*this, 200); return EventResult::EVENT_CONTINUE;
        default: break;
    }
    const bool fena = Joined(*this, 6);
    // The overload that takes a roster number cannot serve here: it plays the std::array when the
    // member has joined, and this array holds the lines for the opposite case.
    if (!(fena ? PlayTownScene(*this, kEncounters, 200)
               : PlayTownScene(*this, kEncountersBeforeFena.data(), kEncountersBeforeFena.size(), 200)))
        return EventResult::EVENT_CONTINUE;
    FinishOwnFlag(*this);
    return EventResult::EVENT_DONE_TO_TOWN;
}

template <>
EventResult CStoryEvent<49>::Run() {
    TownPreamble(*this, kLibrary, {kLibraryBackdrop, "img1/Event/Alert.png"}, true);
    switch (step) {
        case 160:
            DelayedHelpPageStep(*this, 1,
                                {"サブクラスが解放されました。",
                                 "図書館では「覚醒の石」を消費することで、",
                                 "キャラクターにサブクラスを習得させることができます。"},
                                170);
            return EventResult::EVENT_CONTINUE;
        case 170:
            // Four lines are drawn 18 pixels apart, at y 244, 262, 280 and 298.
            HelpPageStep(*this, 1,
                         {"サブクラスを習得すると、そのクラスのスキルを",
                          "新たに習得できるようになります。",
                          "また、サブクラスに応じてステータスが少し上昇します。",
                          "サブクラスにはいくつかの種類があります。"},
                         180);
            return EventResult::EVENT_CONTINUE;
        case 180:
            HelpPageStep(*this, 1,
                         {"キャラクターをリセットすると、",
                          "習得していたサブクラスは忘れてしまいますが、",
                          "使用した「覚醒の石」は手元に戻ってきます。",
                          "色々な組み合わせを試してみましょう。"},
                         190);
            return EventResult::EVENT_CONTINUE;
        // Entered from the third page; after 30 frames it hands over to the closing step 200.
        case 190: HelpVeilOffStep(*this, 200); return EventResult::EVENT_CONTINUE;
        default: break;
    }
    if (!PlayTownScene(*this, kSubclass, 200)) return EventResult::EVENT_CONTINUE;
    FinishOwnFlag(*this);
    return EventResult::EVENT_DONE_TO_TOWN;
}

template <>
EventResult CStoryEvent<50>::Run() {
    const bool done = TownScene(*this, kLibrary, {kLibraryBackdrop, "img1/Event/Alert.png"}, kFiveBosses,
                                std::size(kFiveBosses), 200, true);
    if (done) {
        // Written only on the last frame, so the flags stay as they were while the scene is still
        // running.
        for (int flag : {717, 716, 615, 614, 516}) SetEventFlag(*this, flag, 1);
    }
    return Result(done);
}

template <>
EventResult CStoryEvent<51>::Run() {
    TownPreamble(*this, kLibrary, {kLibraryBackdrop, "img1/Event/Join1.png", "img1/Event/Join2.png"}, true);
    // The banner fills steps 260 and 270 and then enters 280, so the 280 in the next two calls
    // depends on the 260 here.
    if (JoinBanner(*this, 260, 29)) return EventResult::EVENT_CONTINUE;
    JoinAtClosing(*this, 280, 29);
    // With roster 29 in the party the second table is played. Both share their steps, so one
    // closing step serves either.
    if (!PlayTownScene(*this, 29, kLibrarian, kLibrarianJoined, 280)) return EventResult::EVENT_CONTINUE;
    FinishOwnFlag(*this);
    // The five story items of the bosses are taken back.
    for (int item = 841; item <= 845; ++item) CEquipList::ownedCount[item] = 0;
    return EventResult::EVENT_DONE_TO_TOWN;
}

template <>
EventResult CStoryEvent<52>::Run() {
    TownPreamble(*this, kSquare, {kSquareBackdrop, "img1/Event/Join1.png", "img1/Event/Join2.png"}, true);
    if (JoinBanner(*this, 210, 20)) return EventResult::EVENT_CONTINUE;
    // Must stay after the banner and before the scene player: the player returns true on the last
    // closing frame, while the recruit belongs to the first.
    JoinAtClosing(*this, 230, 20);
    // Without an event list the hunter counts as not met, and he introduces himself by name.
    const bool met = eventList != nullptr && eventList->FlagOf(61) == 2;
    // Membership is asked before the earlier meeting. A hunter who is in the party and was also
    // met in event 61 therefore speaks as a companion and not as an acquaintance. The closing step
    // 230 is the same in all three calls.
    const bool played = Joined(*this, 20) ? PlayTownScene(*this, kHunterJoined.data(), kHunterJoined.size(), 230)
                        : met ? PlayTownScene(*this, kHunterAfterTheShieldBearer.data(),
                                              kHunterAfterTheShieldBearer.size(), 230)
                              : PlayTownScene(*this, kHunter, 230);
    if (!played) return EventResult::EVENT_CONTINUE;
    // Runs on the last frame, after the recruit of frame 1, so the flag is finished only once the
    // hunter has been added.
    FinishOwnFlag(*this);
    return EventResult::EVENT_DONE_TO_TOWN;
}
