// Floor 4 recruits and their lead-ins: the scout's census (410, 411), the
// runner's talks (420) and the mimic who joins in the end (421, 422).
#include "app/system.h"
#include "events/event_list.h"
#include "events/story02_04/story02_04.h"
#include "party/party.h"
#include "tables/character.h"
#include "tables/equip_list.h"

namespace story02_04 {
namespace {

// Kinds of enemies beaten so far: the ids whose counter is at least 1.
int Census(const CEvent& e) {
    // An event without a list, or a list without a party, counts as zero kinds, so it takes the
    // ordinary path for a count short of thirty: the first report in 410, step 10 in 411.
    const CParty* party = e.eventList != nullptr ? e.eventList->party : nullptr;
    if (party == nullptr) return 0;
    int kinds = 0;
    // The comparison adds 1 or 0 per id, so fifty wins over one id still make one kind. The loop
    // reads indices 0 to 9999, and enemyDefeats must be at least that long.
    for (int id = 0; id < 10000; ++id) kinds += party->enemyDefeats[id] >= 1;
    return kinds;
}

// Picks the line that reports the count. The bounds are tested upwards and the first match wins: 9
// gives 200, 10 gives 201, 17 gives 202, 25 gives 203, 30 gives 204. The last bound has to agree
// with the test for 30 at step 210 of event 410, or the report and the answer to it would
// contradict each other.
int CensusStep(int kinds) {
    if (kinds <= 9) return 200;
    if (kinds <= 16) return 201;
    if (kinds <= 24) return 202;
    if (kinds <= 29) return 203;
    return 204;
}

// Rows 200 to 204 are alternatives that share the follow-up step 210. That step has no row,
// because Run decides there between 220 and 300. Renumbering any of these means changing
// CensusStep and Run as well.
constexpr ScriptLine k410Lines[] = {
    {10, 18, "よう、また会ったな。"},
    {20, 1, "ロスクさん！@第二階層でお会いした斥候さんですね。"},
    {30, 2, "こんな所で何してるのよ。"},
    {40, 18, "あんたたちを待ってたのさ。"},
    {50, 18, "頼みたいことがあってな。"},
    {60, 2, "頼み？　また面倒ごとじゃないでしょうね。", -1, 0, 61},
    {61, 18, "面倒かどうかは、@あんたたち次第だ。", -1, 0, 70},
    {70, 18, "俺は大樹の魔物を調べてる。@どんな魔物がどこにいるのか。"},
    {80, 18, "だが、一人で調べられる数には@限りがある。"},
    {90, 18, "そこで、あんたたちが戦ってきた@魔物の話を聞かせてほしい。"},
    {100, 18, "その代わり、俺も仲間に入ろう。"},
    {110, 2, "条件付きってわけね。"},
    {120, 18, "三十種類だ。@それだけの魔物を倒してきてくれ。"},
    {130, 18, "それだけ知っていれば、@俺の調べと合わせて役に立つ。"},
    {140, 18, "半端な数じゃ、@かえって調べが狂うからな。"},
    {150, 1, "三十種類……。@わたしたち、どれくらい倒したでしょう？"},
    {160, 18, "数えてみるといい。"},
    {170, 18, "記録は取ってあるんだろう？"},
    {180, 2, "ダリア、あなた記録をつけてたわよね。"},
    {190, 1, "ダリアさん、お願いします！"},
    {200, 4, "……まだ十種類にも届いていませんね。", 1, 4, 210},
    {201, 4, "……十種類を少し超えたところです。", 1, 4, 210},
    {202, 4, "……二十種類ほどになります。", 1, 4, 210},
    {203, 4, "……二十五種類を少し超えました。", 1, 4, 210},
    {204, 4, "……三十種類ほどになりますね。", 1, 4, 210},
    {220, 18, "十分だ。その話、@じっくり聞かせてもらおう。@次にここへ来た時にな。"},
    {300, 18, "まだ足りないな。@三十種類を倒したら、また来てくれ。"},
    {310, 1, "分かりました！　頑張ります！"},
};
// The scout already one of the party.
constexpr ScriptLine k410InParty[] = {
    {20, 1, "ロスクさん！@また先回りしていたんですね。"},
    {100, 18, "その代わり、@斥候の腕をもっと貸そう。"},
};
// The overlay swaps the rows with matching step numbers, here 20 and 100, and keeps the rest. Both
// versions therefore pass through the same steps, and Run needs one set of step tests.
constexpr auto k410LinesJoined = WithLinesOf(k410Lines, k410InParty);
// Portraits are keyed by step and kept outside the line tables, so the plain and the joined
// version share them.
const PortraitChange k410Portraits[] = {{10, 0, 18}, {20, 10, 1}, {30, 11, 2}};

constexpr ScriptLine k411Lines[] = {
    {10, 18, "三十種類、倒せたか？@まだなら、また来てくれ。"},
    {20, 1, "もう少し頑張ります！"},
    {200, 1, "ロスクさん、三十種類、@倒してきました！"},
    {210, 18, "おお、本当か。@聞かせてもらおう。"},
    {220, 2, "ダリアの記録、見せてあげて。"},
    {230, 18, "……ふむ。@この階層の魔物も、下の魔物もいるな。"},
    {240, 18, "よく戦ってきた。@これだけ知っていれば上等だ。"},
    {250, 18, "約束通り、俺も仲間に入ろう。"},
    {260, 4, "ありがとうございます、ロスクさん。"},
    {270, 4, "斥候の方がいれば心強いです。"},
    {280, 3, "魔物の通り道が分かりゃ、@探索もずっと楽になる。"},
    {290, 3, "よろしく頼むぜ。"},
    {300, 18, "ああ。魔物のことなら任せろ。"},
    {310, 18, "これからも魔物を倒したら、@俺に話を聞かせてくれ。"},
    {320, 18, "調べがもっと進む。"},
    {330, 2, "魔物の研究仲間ができたわね。"},
    {340, 1, "よろしくお願いします！"},
    {350, 1, "一緒に大樹を登りましょう！"},
    {360, 2, "足は引っ張らないでよ？"},
    {370, 18, "俺の台詞だな、それは。"},
    {380, 18, "行くぞ。風が呼んでる。"},
};
// With a game that starts with every companion joined, the scout is one
// of the party.
constexpr ScriptLine k411InParty[] = {
    {250, 18, "約束通り、斥候の腕も存分に貸そう。"},
    {290, 3, "これからも頼むぜ。"},
    {330, 2, "魔物の研究仲間として、よろしくね。"},
    {340, 1, "これからもよろしくお願いします！"},
};
constexpr auto k411LinesJoined = WithLinesOf(k411Lines, k411InParty);
// Step 0 can jump straight to 200, past the entries for 10 and 20, so the second talk sets up its
// own portraits from there.
const PortraitChange k411Portraits[] = {{10, 0, 18}, {20, 11, 1},  {200, 10, 1}, {210, 0, 18},
                                        {220, 11, 2}, {260, 10, 4}, {280, 10, 3}, {340, 10, 1}};

// Two talks in one table: 10 to 50 until the condition in Run is met, 200 to 330 afterwards. The
// second looks back on a victory, so a number of battles alone does not unlock it.
const ScriptLine k420Lines[] = {
    {10, 12, "ねえねえ、ちょっと休憩しない？"},
    {20, 1, "ルミハヤテさん、疲れましたか？"},
    {30, 12, "ううん、走り足りないくらい！"},
    {40, 12, "でも、もっと強くならないと@あの虫には勝てないから。"},
    {50, 2, "もっと戦って鍛えなさいってことね。"},
    {200, 12, "ねえ、聞いて聞いて！"},
    {210, 12, "あたし、だいぶ強くなったと思うの！"},
    {220, 1, "たくさん戦いましたもんね。"},
    {230, 12, "死神さんにも勝ったし、@もう怖いものなしだよ！"},
    {240, 1, "キュレルさんとの戦い、@すごかったですね。"},
    {250, 2, "調子に乗ると痛い目を見るわよ。"},
    {260, 12, "分かってるって！@でもね、一つ決めたことがあるの。"},
    {270, 1, "何ですか？"},
    {280, 12, "あの炎を食べる虫、@いつか絶対に倒す！"},
    {290, 1, "第三階層で追いかけていた虫ですね。"},
    {300, 12, "うん。上の階層に逃げたらしいの。"},
    {310, 1, "一緒に探しましょう！"},
    {320, 2, "しょうがないわね。付き合うわ。"},
    {330, 1, "みんなで倒しましょう！"},
};
const PortraitChange k420Portraits[] = {{10, 1, 12}, {20, 10, 1}, {50, 11, 2}, {200, 1, 12}, {220, 10, 1}, {250, 11, 2}};

constexpr ScriptLine k421Lines[] = {
    {10, 1, "レンさんが言っていたヨリンさんは、@この辺りでしょうか。"},
    {20, 2, "なんでも真似できる人、だったわね。"},
    {30, 1, "どんな人なんでしょう。"},
    {40, 2, "想像もつかないわ。"},
    {50, 2, "……あら？　誰かいるわ。"},
    {60, 1, "わたしと同じ格好をしています！"},
    {70, 25, "はじめまして。@僕はヨリン。真似っこが得意なんだ。", -1, 0, 0, 40, 48},
    {80, 25, "今は君の姿を借りてたところ。"},
    {90, 2, "本当に何でも真似できるのね……。"},
    {100, 1, "びっくりしました……！", -1, 0, 120},
    {120, 1, "あの、光る草を探しているんです。"},
    {130, 2, "レンって子に頼まれたのよ。"},
    {140, 25, "レンの友達の薬だね。@知ってるよ。"},
    {150, 25, "でも、草のある場所は@今は教えられないんだ。"},
    {160, 1, "どうしてですか？"},
    {170, 25, "草の番をしている魔物が@暴れているから。"},
    {180, 25, "君たちが強くならないと、@危なくて案内できない。"},
    {190, 1, "それなら、強くなってきます！"},
    {200, 2, "どのくらい強くなればいいの？"},
    {210, 25, "第五階層の主を倒せるくらい、かな。"},
    {220, 25, "あそこの主に勝てたら、@草の番も怖くないよ。", -1, 0, 221},
    {221, 2, "第五階層の主ね。覚えておくわ。", -1, 0, 230},
    {230, 25, "それと、もう一つ。"},
    {240, 2, "まだあるの？"},
    {250, 1, "何でも言ってください。"},
    {260, 25, "僕も、君たちの戦い方を@真似してみたいんだ。"},
    {270, 25, "いつか一緒に戦わせてほしい。"},
    {280, 2, "それは、強くなってからの話ね。"},
    {290, 2, "まずは第五階層よ。"},
    {300, 1, "はい！　頑張ります！"},
    {310, 1, "ヨリンさん、待っていてくださいね。"},
    {320, 25, "うん。楽しみにしてる。"},
    {330, 25, "次に会う時は、@君たちの誰かの姿で出迎えるよ。"},
    {340, 1, "それはちょっと困ります……。"},
    {350, 25, "あはは、冗談だよ。"},
    {360, 2, "本気でやりそうで怖いわ。"},
    {370, 1, "それじゃ、また来ますね！"},
    {380, 25, "気をつけてね。"},
};
// With a game that starts with every companion joined, the mimic is one
// of the party, gone ahead to ask after the glowing grass.
constexpr ScriptLine k421InParty[] = {
    {10, 1, "ヨリンさん、@この辺りで待っているんでしたよね。"},
    {20, 2, "草のことを調べてくるって言ってたわね。"},
    {30, 1, "どこにいるんでしょう。"},
    {40, 2, "また何かに化けてるのかも。"},
    {70, 25, "ばれちゃった。@僕だよ、ヨリン。", -1, 0, 0, 40, 48},
    {90, 2, "相変わらず、何でも真似できるのね……。"},
    {120, 1, "それで、光る草のことは分かりましたか？"},
    {130, 2, "レンに頼まれてたでしょう。"},
    {260, 25, "君たちの戦い方を、@もっと真似してみたいんだ。"},
    {270, 25, "いつか、もっと前で戦わせてほしい。"},
};
constexpr auto k421LinesJoined = WithLinesOf(k421Lines, k421InParty);
const PortraitChange k421Portraits[] = {{10, 10, 1}, {20, 11, 2}, {70, 0, 25}};

// Three stages share this table, entered at 10, 200 and 400. Row 801 leads to 802, but 802 and 803
// have no rows: Run shows the join banner there, in the middle of the talk, before the lines
// resume at 804.
constexpr ScriptLine k422Lines[] = {
    {10, 25, "まだ光る草は@手に入れてないみたいだね。"},
    {20, 2, "分かるの？"},
    {30, 1, "もう少し待っていてください。"},
    {40, 25, "うん。無理はしないでね。"},
    {200, 25, "光る草、手に入れたんだね！"},
    {210, 2, "ええ。レンと一緒にね。"},
    {220, 25, "でも、レンの兄貴分が@第六階層で一人で戦ってるって。"},
    {230, 1, "第六階層……。@助けに行きます！"},
    {240, 25, "ありがとう。@戻ったら、また寄ってね。"},
    {400, 23, "ヨリン！@兄貴も一緒に来たよ！"},
    {410, 24, "よう。@うちの弟分が世話になったな。"},
    {420, 1, "ゼヴァさんも、@ヨリンさんを知ってるんですか？"},
    {430, 2, "顔が広いのね、ゼヴァ。", -1, 0, 431},
    {431, 25, "ゼヴァとは昔からの仲なんだ。@レンの兄貴分だからね。", 0, 25, 440},
    {440, 1, "そうだったんですね。"},
    {450, 25, "レンの友達に、@光る草はちゃんと届いたよ。"},
    {460, 2, "じゃあ、レンの友達の病気は？"},
    {470, 25, "すっかり良くなったって。"},
    {480, 1, "よかったです！"},
    {490, 2, "苦労した甲斐があったわね。"},
    {500, 25, "頼まれていた品も、@ちゃんと受け取ったよ。"},
    {510, 22, "ふふ、楽しそうね。"},
    {520, 22, "わたしはヴェスナ。鏡写しの術師。@ヨリンの師匠よ。"},
    {530, 2, "真似っこの師匠……？"},
    {540, 22, "鏡は何でも写すもの。@ヨリンはそれを体で覚えたの。"},
    {550, 25, "師匠、恥ずかしいからやめてよ。"},
    {560, 1, "ヴェスナさんも、@ヨリンさんを心配していたんですか？"},
    {570, 25, "師匠は心配性なんだ。"},
    {580, 25, "でも、今日は君たちに@お願いがあって呼んだんだよ。"},
    {590, 1, "お願い、ですか？"},
    {600, 2, "また何か頼まれるの？"},
    {610, 22, "ヨリンを、@あなたたちの旅に連れていってほしいの。"},
    {620, 1, "えっ！"},
    {630, 1, "もちろん大歓迎です！"},
    {640, 2, "いいの？　師匠なんでしょう？"},
    {650, 25, "僕が頼んだんだ。@君たちの戦い方、もっと見たくて。"},
    {660, 22, "この子には広い世界を見せたいの。"},
    {670, 25, "師匠、ありがとう。"},
    {680, 25, "これからは、@君たちの技をたくさん真似するよ。"},
    {690, 1, "こちらこそ、よろしくお願いします！"},
    {700, 25, "足手まといにはならないからね。"},
    {710, 25, "よろしくね、みんな。"},
    {720, 25, "レン、ゼヴァ、@これからは一緒に戦えるね。"},
    {730, 2, "真似っこがどこまで通用するか、@見せてもらうわよ。"},
    {740, 25, "望むところだよ。"},
    {750, 23, "ヨリン、よろしくね！"},
    {760, 24, "足を引っ張るんじゃねえぞ。"},
    {770, 1, "レンさん、ゼヴァさん、@これからも一緒に頑張りましょう！"},
    {780, 2, "にぎやかになる一方ね。"},
    {790, 23, "うん！　任せて！"},
    {800, 24, "おう。", -1, 0, 801},
    {801, 25, "……行ってきます。", 0, 25, 802},
    {804, 2, "これでまた仲間が増えたわね。", 11, 2, 805, 80, 88},
    {805, 22, "ヨリンを、よろしくお願いします。", 0, 22, 810},
    {810, 2, "ええ、任せておいて。"},
    {820, 25, "師匠、行ってくるね。"},
    {830, 2, "立派な弟子ね。"},
    {840, 25, "えへへ。"},
    {850, 25, "強くなって帰ってくるよ。"},
    {860, 2, "さ、行くわよ。"},
    {870, 22, "いってらっしゃい。"},
};
// The mimic already one of the party: his teacher sees him on his way
// again.
constexpr ScriptLine k422InParty[] = {
    {610, 22, "ヨリンを、@これからも旅に連れていってほしいの。"},
    {620, 1, "はい！"},
    {630, 1, "もちろんです！"},
    {640, 2, "改まって、どうしたの？"},
    {680, 25, "これからも、@君たちの技をたくさん真似するよ。"},
    {690, 1, "こちらこそ、これからもよろしくお願いします！"},
    {720, 25, "レン、ゼヴァ、@これからも一緒に戦えるね。"},
    {750, 23, "ヨリン、これからもよろしくね！"},
    {804, 2, "これからも、頼りにしてるわよ。", 11, 2, 805, 80, 88},
};
const PortraitChange k422Portraits[] = {{10, 0, 25}, {20, 11, 2}, {30, 10, 1}, {200, 0, 25}, {210, 11, 2}, {230, 10, 1}, {400, 10, 23}, {410, 11, 24}, {420, 10, 1}, {430, 11, 2}, {510, 1, 22},
                                        {750, 1, 23},  {760, 0, 24},  {820, 1, 25}};
// Once the mirror mage (roster 22) has joined on floor 5, she comes to see
// her pupil off as one of the party: she gives no name anew.
constexpr ScriptLine k422WithVesna[] = {
    {520, 22, "ヨリン、元気そうね。@師匠として、ひと安心よ。"},
    {530, 2, "ヴェスナったら、@ずっと気にしてたのね。"},
};
constexpr auto k422LinesWithVesna = WithLinesOf(k422Lines, k422WithVesna);
constexpr auto k422LinesJoined = WithLinesOf(k422Lines, k422InParty);
// The two overlays touch different rows, 520 and 530 against 610 onwards, so the order of merging
// makes no difference to the result.
constexpr auto k422LinesJoinedWithVesna = WithLinesOf(k422LinesWithVesna, k422InParty);

}  // namespace

template <>
EventResult CFloorEvent<410>::Run() {
    Preamble(*this, {"img1/Event/Alert.png"}, {230, 320});
    const Scene scene = Joined(*this, 18) ? MakeScene(k410LinesJoined, k410Portraits) : MakeScene(k410Lines, k410Portraits);
    switch (step) {
        case 190: {
            // PlaySceneLine can move step on by itself. The frame on which it reaches 200 is
            // caught here, the census is taken, and the jump replaces the default 200 with the
            // matching report: 12 kinds are stored in scriptVars[0] and lead to 201.
            const int before = step;
            PlaySceneLine(*this, scene);
            if (before == 190 && step == 200) {
                scriptVars[0] = Census(*this);
                GoToStep(*this, CensusStep(scriptVars[0]));
            }
            return EventResult::EVENT_CONTINUE;
        }
        case 210:
            // Judges the count stored at step 190, so the verdict fits the number just reported:
            // 30 goes to 220, 29 to 300. The return keeps PlayScene away from a step that has no
            // row.
            if (stepFrame == 1) GoToStep(*this, scriptVars[0] >= 30 ? 220 : 300);
            return EventResult::EVENT_CONTINUE;
        default: break;
    }
    const int closed = PlayScene(*this, scene, {230, 320});
    if (closed != 0) {
        FinishOwnFlag(*this);
        SetEventFlag(*this, 411, 1);
    }
    return DoneWhen(closed);
}

template <>
EventResult CFloorEvent<411>::Run() {
    Preamble(*this, {"img1/Event/Alert.png", "img1/Event/Join1.png", "img1/Event/Join2.png"}, {30, 410});
    // The kinds are counted afresh, because more may have been beaten since 410. The branch is
    // taken on frame 20 of step 0; other frames go on to the calls below.
    if (step == 0 && stepFrame == 20) {
        scriptVars[0] = Census(*this);
        GoToStep(*this, scriptVars[0] >= 30 ? 200 : 10);
        return EventResult::EVENT_CONTINUE;
    }
    // Has to come before PlayScene, because the table has no rows between 380 and the closing step
    // 410.
    if (JoinBanner(*this, 390, 18)) return EventResult::EVENT_CONTINUE;
    const int closed = PlayScene(*this,
                                 Joined(*this, 18) ? MakeScene(k411LinesJoined, k411Portraits)
                                                   : MakeScene(k411Lines, k411Portraits),
                                 {30, 410});
    // Closing at 30 means the count was short; the flag then stays as it is and the scout can be
    // asked again.
    if (closed == 410) {
        FinishOwnFlag(*this);
        RecruitCharacter(*this, 18);
    }
    return DoneWhen(closed);
}

template <>
EventResult CFloorEvent<420>::Run() {
    Preamble(*this, {"img1/Event/Alert.png"}, {60, 340});
    if (step == 0) {
        // Both conditions must hold: 50 battles of roster 12 with flag 320 still at 1 lead to 10,
        // and so do 49 battles with the flag at 2.
        BranchAtWaitEnd(*this, BattlesFought(*this, 12) >= 50 && FlagOf(*this, 320) >= 2 ? 200 : 10);
        return EventResult::EVENT_CONTINUE;
    }
    const int closed = PlayScene(*this, MakeScene(k420Lines, k420Portraits), {60, 340});
    // The short talk closes at 60 and changes no flag. Closing at 340 opens 514 on floor 5, where
    // the same character's battles are measured against 100.
    if (closed == 340) {
        FinishOwnFlag(*this);
        SetEventFlag(*this, 514, 1);
    }
    return DoneWhen(closed);
}

template <>
EventResult CFloorEvent<421>::Run() {
    Preamble(*this, {"img1/Event/Alert.png"}, {390});
    const int closed = PlayScene(*this,
                                 Joined(*this, 25) ? MakeScene(k421LinesJoined, k421Portraits)
                                                   : MakeScene(k421Lines, k421Portraits),
                                 {390});
    if (closed != 0) {
        FinishOwnFlag(*this);
        // Opens the mimic's next event and the boss fight he has just set as the goal. Flag 517
        // goes straight to 2, the value other scripts test for a finished event; the script of 517
        // sets no flag itself, so its end is recorded here.
        SetEventFlag(*this, 422, 1);
        SetEventFlag(*this, 511, 1);
        SetEventFlag(*this, 517, 2);
    }
    return DoneWhen(closed);
}

template <>
EventResult CFloorEvent<422>::Run() {
    Preamble(*this, {"img1/Event/Alert.png", "img1/Event/Join1.png", "img1/Event/Join2.png"}, {50, 250, 880});
    switch (step) {
        case 0: {
            // With 511 unfinished the answer is 10, whatever 610 says. With 511 finished and 610
            // at 1, the value 511 leaves behind, it is 200. With both finished it is 400.
            const bool fifth = FlagOf(*this, 511) == 2;
            const bool sixth = FlagOf(*this, 610) == 2;
            BranchAtWaitEnd(*this, !fifth ? 10 : (sixth ? 400 : 200));
            return EventResult::EVENT_CONTINUE;
        }
        // Here the join banner stands in the middle of the scene, so it is driven by hand: 802
        // shows it, 803 hides it and 804 takes up the lines again. Both return before PlayScene,
        // which has no rows for them.
        case 802: RecruitShowStep(*this, RosterFullName(*this, 25), 803); return EventResult::EVENT_CONTINUE;
        case 803: RecruitHideStep(*this, RosterFullName(*this, 25), 804); return EventResult::EVENT_CONTINUE;
        case 804:
            // Clears the portraits once and ahead of PlayScene, so that row 804 can then put up
            // its own. Repeating this on later frames would wipe that one too.
            if (stepFrame == 1) SetPortraits(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
            break;
        default: break;
    }
    const bool vesna = Joined(*this, 22);
    const Scene scene = Joined(*this, 25) ? MakeScene(vesna ? k422LinesJoinedWithVesna : k422LinesJoined, k422Portraits)
                        : vesna           ? MakeScene(k422LinesWithVesna, k422Portraits)
                                          : MakeScene(k422Lines, k422Portraits);
    const int closed = PlayScene(*this, scene, {50, 250, 880});
    if (closed == 880) {
        // The counts are set to zero, not lowered by one, so spare copies go as well. Item 839 is
        // the one granted at the end of 511. The closings at 50 and 250 do not touch them.
        CEquipList::ownedCount[839] = 0;
        CEquipList::ownedCount[840] = 0;
        FinishOwnFlag(*this);
        RecruitCharacter(*this, 25);
    }
    return DoneWhen(closed);
}

}  // namespace story02_04
