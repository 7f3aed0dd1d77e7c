// Floor 2: the arrival (200), the star witch's challenge (212), the runner
// and the beasts behind her (215) and the puppet figure (217).
#include "app/system.h"
#include "battle/battle.h"
#include "dungeon/dungeon.h"
#include "events/dungeon_link.h"
#include "events/story02_04/story02_04.h"
#include "platform/platform.h"

namespace story02_04 {
namespace {

// Runs four floor events as numbered steps: a Run either handles the current step itself or lets
// PlayScene play the script line with that number. Steps missing from a line table, other than the
// closing one, are the battles and the figure's entrance, which Run catches before PlayScene and
// which name the step to go on with. The step in braces, such as 100 or 270, closes the scene.
// PlayScene then returns nonzero, and only on that path is the event's own flag finished and, save
// for 200, another event's flag set to 1.
constexpr ScriptLine k200Lines[] = {
    {10, 2, "ここが第二階層ね。@下の階層より魔力が濃いわ。"},
    {20, 4, "樹の壁に、淡い光の筋が走っていますね。"},
    {30, 3, "上に行くほど魔物も手強くなる。@油断するなよ。"},
    {40, 6, "……気配が多い。@あちこちから見られている。"},
    {50, 1, "フェナさんには分かるんですか？"},
    {60, 6, "剣士の勘。@でも、たぶん当たっている。"},
    {70, 4, "慎重に進みましょう。@焦りは禁物です。"},
    {80, 1, "はい！　一歩ずつ、ですね。"},
    {90, 2, "それじゃ、第二階層の探索開始よ。"},
};
// Each entry is a step, a portrait slot and a roster number: {40, 10, 6} puts roster 6 into slot
// 10 when step 40 comes.
const PortraitChange k200Portraits[] = {{10, 11, 2}, {20, 0, 4}, {30, 1, 3}, {40, 10, 6}, {50, 11, 1}, {90, 10, 2}};
// Before the swordswoman (roster 6) has joined, roster 3 feels the watchers
// and her portrait does not come in.
constexpr ScriptLine k200ToldByCorin[] = {
    {40, 3, "……気配が多いな。@あちこちから見られてるぜ。"},
    {50, 1, "コリンさんには分かるんですか？"},
    {60, 3, "冒険者の勘ってやつだ。@だが、たぶん当たってるぜ。"},
};
// WithLinesOf swaps in the rows whose step numbers match and keeps the size of the table, so an
// override needs a row with the same step in the base. Here 40, 50 and 60 change and the other six
// stay.
constexpr auto k200LinesBeforeFena = WithLinesOf(k200Lines, k200ToldByCorin);
const PortraitChange k200PortraitsBeforeFena[] = {{10, 11, 2}, {20, 0, 4}, {30, 1, 3}, {50, 11, 1}, {90, 10, 2}};

constexpr ScriptLine k212Lines[] = {
    {10, 1, "あれ？　あそこで誰かが@星を見上げています。"},
    {20, 16, "ようこそ、迷える旅人たち。@星があなたたちの訪れを告げていたわ。"},
    {30, 16, "わたしはペラ。星詠みの魔女よ。"},
    {40, 2, "星詠み……？　樹の中で星なんて@見えないでしょう。"},
    {50, 16, "見えなくても、星は詠めるもの。@あなたたちの運命も、ね。"},
    {60, 16, "あなたたちの星は、@まだ弱々しく瞬いているだけ。"},
    {70, 1, "弱々しい……ですか？"},
    {80, 16, "ええ。この先の階層へ進むには、@まだ光が足りないわ。"},
    {90, 16, "だから、わたしが確かめてあげる。"},
    {100, 2, "確かめるって、まさか……。"},
    {110, 16, "星の光で、あなたたちを試すの。"},
    {120, 1, "やっぱり戦うんですね……！"},
    {130, 16, "怖がらなくていいわ。@星はいつだって公平よ。"},
    {140, 16, "さあ、あなたたちの輝きを見せて。"},
    {150, 2, "上等じゃない。@受けて立つわ！"},
    {170, 16, "……ふふ。@星が、少し明るくなったわね。", 0, 16, 0, 120, 128},
    {180, 16, "あなたたちの光、確かに見せてもらったわ。"},
    {190, 2, "はぁ……。@星詠みって、こんなに強いものなの？"},
    {200, 1, "ペラさん、どうしてわたしたちを@試したんですか？"},
    {210, 16, "大樹の上で待つ運命は、@とても重いものだから。"},
    {220, 2, "また思わせぶりなことを言うわね。"},
    {230, 16, "星はすべてを語らないの。@それが星詠みの流儀。"},
    {240, 1, "よく分かりませんけど……@ありがとうございます。"},
    {250, 2, "お礼を言う所なのかしら……。"},
    {260, 16, "また会いましょう。@星の導きがあれば、きっと。"},
};
const PortraitChange k212Portraits[] = {{10, 10, 1}, {20, 0, 16}, {40, 11, 2}, {190, 11, 2}, {200, 10, 1}};
// Once the star witch (roster 16) has joined on floor 5 or 10, she waits
// here for the party she travels with: she gives no name anew.
constexpr ScriptLine k212WithPella[] = {
    {30, 16, "ここで待っていたの。@星詠みの試し、受けてもらうわ。"},
};
constexpr auto k212LinesWithPella = WithLinesOf(k212Lines, k212WithPella);

const ScriptLine k215Lines[] = {
    {10, 4, "皆さん、何か聞こえませんか？"},
    {20, 1, "足音……？　すごい速さで@こっちに来ます！"},
    {30, 4, "魔物ではなさそうですが……。"},
    {40, 12, "どいてどいてーっ！@止まれないんだってばーっ！"},
    {50, 1, "あっ、第一階層の時の人です！"},
    {60, 2, "またあなた！？@今度は何を慌ててるのよ！"},
    {70, 12, "後ろ！　後ろから来てる！@ごめん、あとはよろしくっ！"},
    {80, 2, "よろしくって、何をよ！"},
    {90, 12, "じゃあねーっ！", -1, 0, 0, 1, 60},
    {100, 2, "……行っちゃった。", -1, 0, 0, 60, 68},
    {110, 1, "ブレンナさん、後ろから何か来ます！"},
    {120, 4, "魔物の群れです！@あの方を追ってきたのでしょう。"},
    {140, 2, "まったく、とんだ置き土産ね。", 11, 2, 0, 120, 128},
    {150, 4, "あの方、ご無事だと良いのですが。"},
    {160, 1, "第一階層でも、@あの人に押しつけられましたよね。"},
    {170, 2, "これで二度目よ。次に会ったら、@文句の一つでも言ってやるわ。"},
    {180, 4, "ふふ、また会える気がしますね。"},
};
const PortraitChange k215Portraits[] = {{10, 11, 4}, {20, 10, 1}, {60, 11, 2}, {80, 11, 2},
                                        {120, 11, 4}, {150, 10, 4}, {160, 1, 1}};

// Steps 30 and 120 have no row, because Run brings the figure in and fights it there. Row 141 lies
// off the usual count by tens, so 140 names 141 as its next step and 141 names 150.
const ScriptLine k217Lines[] = {
    {10, 1, "この辺り、なんだか静かすぎませんか？"},
    {20, 2, "魔物の気配が消えたわね。@嫌な感じ。"},
    {40, 4, "小さな……人形でしょうか？"},
    {50, 1, "人形が一人で歩いています！"},
    {60, 4, "糸も見えませんのに、@どうやって動いているのでしょう。"},
    {70, 2, "魔力で動かしてるのよ。@どこかに操ってる奴がいるはず。"},
    {80, 1, "こっちに向かってきます！"},
    {90, 4, "構えてください。@敵意を感じます！"},
    {100, 1, "えいっ、負けませんよ！"},
    {110, 4, "参ります！"},
    {130, 4, "止まりました……。@ただの人形に戻ったようです。", 10, 4, 0, 120, 128},
    {140, 2, "見て、関節に細かい術式が@刻み込まれてる。", 11, 2, 141},
    {141, 1, "誰がこんなものを作ったんでしょう？", 0, 1, 150},
    {150, 2, "相当な腕の人形遣いね。@しかも、性格が悪そう。"},
    {160, 2, "上の階層で会うことになりそうだわ。"},
};
const PortraitChange k217Portraits[] = {{10, 10, 1}, {20, 11, 2}, {40, 11, 4}, {70, 11, 2}, {90, 11, 4}};

}  // namespace

template <>
EventResult CFloorEvent<200>::Run() {
    Preamble(*this, {}, {100});
    // Lines and portraits are chosen as a pair by the same test; mixing them would show roster 6
    // before she has joined, or leave out her portrait when she speaks.
    const Scene scene = Joined(*this, 6) ? MakeScene(k200Lines, k200Portraits)
                                         : MakeScene(k200LinesBeforeFena, k200PortraitsBeforeFena);
    const int closed = PlayScene(*this, scene, {100});
    if (closed != 0) FinishOwnFlag(*this);
    return DoneWhen(closed);
}

template <>
EventResult CFloorEvent<212>::Run() {
    Preamble(*this, {}, {270});
    // No script row has step 160: the battle takes it and resumes at 170.
    if (step == 160) {
        const ScriptedEnemy enemy{13, 9003, 1};
        BattleStep(*this, 220, &enemy, 1, BATTLE_KIND_BOSS, 170, BattleOrder::SCENE_FIRST);
        return EventResult::EVENT_CONTINUE;
    }
    // Comes before the line of step 170 is played, with the same 9003 that the battle was given.
    if (step == 170) BossAfterBattle(*this, 9003);
    const Scene scene = Joined(*this, 16) ? MakeScene(k212LinesWithPella, k212Portraits)
                                          : MakeScene(k212Lines, k212Portraits);
    const int closed = PlayScene(*this, scene, {270});
    if (closed != 0) {
        FinishOwnFlag(*this);
        SetEventFlag(*this, 213, 1);
    }
    return DoneWhen(closed);
}

template <>
EventResult CFloorEvent<215>::Run() {
    if (IsFirstFrame(*this)) {
        LoadMessageBox(*this);
        LoadRosterPicture(*this, 1, 12, "_L.png");
    }
    // LayeredFrame stands in for Preamble here because the runner has to be drawn between two
    // layers. Her x is 48 * stepFrame - 800, which gives -752 in frame 1, 16 in frame 17 and 640
    // in frame 30, so she crosses from left to right. Handle 1 is the one filled by
    // LoadRosterPicture above.
    LayeredFrame(*this, step == 190 ? 190 : -1, nullptr, [](CEvent& e) {
        // The runner sweeps across between the portraits and the message box.
        if (e.step == 90) DrawImage(48 * e.stepFrame - 800, 0, e.imageHandles[1], 1);
    });
    switch (step) {
        case 130: {
            // The 5 passed to BattleStep is the length of this array and must change with it.
            const ScriptedEnemy enemies[] = {{12, 110, 1}, {13, 106, 2}, {14, 110, 1}, {15, 103, 2}, {16, 103, 2}};
            BattleStep(*this, 210, enemies, 5, BATTLE_KIND_BOSS, 140, BattleOrder::SCENE_FIRST);
            return EventResult::EVENT_CONTINUE;
        }
        case 140:
            BossAfterBattle(*this, 0);
            if (stepFrame == 1) SetMessage(" ", 0);
            break;
        default: break;
    }
    const int closed = PlayScene(*this, MakeScene(k215Lines, k215Portraits), {190});
    if (closed != 0) {
        FinishOwnFlag(*this);
        SetEventFlag(*this, 311, 1);
    }
    return DoneWhen(closed);
}

template <>
EventResult CFloorEvent<217>::Run() {
    Preamble(*this, {"img1/Event/EventGraph08.png"}, {170});
    const int figure = imageHandles[0];
    switch (step) {
        // The figure slides and fades in together: x goes from 121 in frame 1 to 180 in frame 60,
        // and the blend value reaches 255 at frame 51. It then stands still until WaitStep moves
        // on to step 40 after 90 frames.
        case 30:
            SetBlendMode(BLEND_ALPHA, 5 * stepFrame);
            DrawImageRotated(stepFrame + 120 < 180 ? stepFrame + 120 : 180, 290, 1.0, 0.0, figure, 1, 0);
            SetBlendMode(BLEND_NONE, 0);
            WaitStep(*this, 90, 40);
            return EventResult::EVENT_CONTINUE;
        case 120: {
            DrawImageRotated(180, 290, 1.0, 0.0, figure, 1, 0);
            const ScriptedEnemy enemy{13, 9004, 1};
            BattleStep(*this, 210, &enemy, 1, BATTLE_KIND_BOSS, 130, BattleOrder::SCENE_FIRST);
            return EventResult::EVENT_CONTINUE;
        }
        case 130:
            BossAfterBattle(*this, 9004);
            if (stepFrame == 1) SetMessage(" ", 0);
            break;
        default:
            // Keeps the figure in view, where its entrance ended, for each line up to the battle.
            // From 130 on it is no longer drawn.
            if (step >= 40 && step <= 110) DrawImageRotated(180, 290, 1.0, 0.0, figure, 1, 0);
            break;
    }
    const int closed = PlayScene(*this, MakeScene(k217Lines, k217Portraits), {170});
    if (closed != 0) {
        FinishOwnFlag(*this);
        SetEventFlag(*this, 412, 1);
    }
    return DoneWhen(closed);
}

}  // namespace story02_04
