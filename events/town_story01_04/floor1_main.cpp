// The main road of floor 1: the arrival (100), the swordswoman who lost a
// sword (110, 113), the thief and the sword (112), the first boss battle
// and her recruit (111), and the ice wall she cuts (114).
#include <cstdio>

#include "battle/battle.h"
#include "events/event_list.h"
#include "events/town_story01_04/story_script.h"
#include "tables/equip_list.h"

namespace {

// Plays the floor's main story as a chain of scenes linked by event flags. The meeting (110) sets
// flags 112 and 113 to 1; the thief scene (112) sets 113 to 2, opens the duel (111) and hands over
// the sword; the duel recruits the swordswoman. The ice wall (114) reads flags 111 and 112 to
// choose how far the party gets. Within a scene, the switch in Run handles steps that need timing,
// battles or banners, and PlayDungeonScene plays the table lines and the closing step. The scenes
// hold no state of their own beyond step, stepFrame and the flags.
const ScriptLine kArrival[] = {
    {10, 4, "ここが大樹の第一階層……。@樹の中とは思えないほど広いですね。", 1, 4},
    {20, 3, "壁も床も、全部が生きた木だ。@足元の根っこに気をつけな。", 0, 3},
    {30, 3, "この辺りはまだ浅い。@出てくる魔物もそう強くはないはずだ。"},
    {40, 1, "なんだか、樹の鼓動が聞こえる気がします。", 10, 1},
    {50, 2, "魔力の流れがすごいわ。@壁の中を川みたいに流れてる。", 11, 2},
    {60, 2, "研究者としては、@このまま一日中眺めていたいくらいね。"},
    {70, 3, "眺めるのは帰ってからにしてくれ。"},
    {80, 4, "まずは、この階層の様子を調べましょう。"},
    {90, 3, "地図は歩いた所から埋まっていく。@隅々まで歩いてみるのがいいだろう。"},
    {100, 2, "宝箱なんかも落ちてるのかしら。"},
    {110, 4, "古い冒険者が残した物もあると聞きます。"},
    {120, 3, "鍵の掛かった箱もあるらしいな。@鍵があれば開けられるぜ。"},
    {130, 1, "わあ、宝探しみたいで楽しそうです。"},
    {140, 2, "浮かれてると、魔物に噛みつかれるわよ。"},
    {150, 4, "疲れたら、無理をせず町に戻りましょう。"},
    {160, 3, "迷宮の中じゃ、やる気が何より大事だ。@へばった奴は勝手に帰っちまう。"},
    {170, 4, "ふふ、コリンさんの言う通りですね。"},
    {180, 3, "よし、隊列を組んで進むとしよう。"},
    {190, 4, "では皆さん、参りましょう。"},
    {200, 1, "はい！　行きましょう！"},
};

// Steps 20 and 21 fall between the first two turns and are handled in Run: 10 leads to 20, 20 to
// 21, and 21 back into the table at 30.
constexpr ScriptLine kMeeting[] = {
    {10, 1, "あれ？　向こうに誰かいます。", 10, 1},
    {30, 2, "剣を持った女の子ね。@なんだか困ってるみたい。", 11, 2},
    {40, 6, "……ない。どこにもない。"},
    {50, 1, "あの、どうかしたんですか？"},
    {60, 2, "何か探し物？"},
    {70, 6, "……剣を一本、失くした。@二本で一対の、大事な剣。"},
    {80, 3, "剣を失くしたって？@そいつは剣士にとっちゃ大ごとだな。", 10, 3},
    {90, 1, "どこで失くしたか、覚えていますか？", 11, 1},
    {100, 6, "魔物と戦っている間に、気づいたら消えていた。"},
    {110, 6, "……誰かに、持っていかれたのかもしれない。"},
    {120, 6, "わたしはフェナ。剣士。"},
    {130, 1, "わたしはアリアです。@よかったら、一緒に探しましょうか？"},
    {140, 6, "……いいの？"},
    {150, 2, "困ってる人は放っておけないものね。", 10, 2},
    {160, 6, "……ありがとう。"},
    {170, 2, "それで、どんな剣なの？"},
    {180, 6, "細身の片刃。@柄に青い石がはめてある。"},
    {190, 1, "青い石……。@見かけたら、すぐにお知らせしますね。"},
    {200, 6, "わたしは、ここで待つ。@この辺りで失くしたから。"},
    {210, 3, "一人で大丈夫か？", 10, 3},
    {220, 6, "平気。剣一本でも、戦える。"},
    {230, 6, "……でも、早く見つけたい。"},
    {240, 4, "きっと見つかりますよ。@大樹のお導きを信じましょう。", 10, 4},
    {250, 2, "誰かが持っていったなら、@この階層のどこかにいるはずよ。", 11, 2},
    {260, 6, "……お願い。"},
    {270, 1, "任せてください！", 10, 1},
    {280, 6, "……変わった人たち。"},
    {290, 2, "褒め言葉として受け取っておくわ。"},
    {300, 6, "……気をつけて。"},
};
// With a game that starts with every companion joined, the swordswoman
// has walked ahead of the others: they find her looking for her sword.
constexpr ScriptLine kMeetingInParty[] = {
    {10, 1, "あれ？　向こうにフェナさんが……。", 10, 1},
    {30, 2, "先に行ってたのね。@なんだか困ってるみたい。", 11, 2},
    {120, 6, "……剣士なのに、情けない。"},
    {130, 1, "そんなことありません。@みんなで一緒に探しましょう！"},
    {150, 2, "仲間が困ってるなら、放っておけないものね。", 10, 2},
    {170, 2, "それで、失くしたのはどっちの剣？"},
    {280, 6, "……やっぱり、変わった人たち。"},
};
// Seven turns are replaced for a party that already has her. The others, such as the description
// of the sword at 180, are spoken in both versions.
constexpr auto kMeetingJoined = WithLinesOf(kMeeting, kMeetingInParty);

// A short reminder scene; its last turn, 40, leads to the closing step 50.
const ScriptLine kSearching[] = {
    {10, 6, "……剣、まだ見つからない？", 0, 6},
    {20, 4, "申し訳ありません、まだなのです。", 11, 4},
    {30, 6, "……そう。"},
    {40, 1, "もう少し待っていてください。@必ず見つけますから！", 10, 1},
};

// The numbers left out belong to Run: 250 hands over the sword, 280 and 290 show the item notice,
// and 350 and 360 are the white flash in which the thief vanishes.
constexpr ScriptLine kThief[] = {
    {10, 0, "……ふふん、ふふーん♪"},
    {20, 3, "おい、どこかから鼻歌が聞こえるぞ。", 11, 3},
    {30, 1, "あっ、あそこに女の人が……。", 10, 1},
    {40, 2, "手に持ってるの、剣じゃない？", 11, 2},
    {50, 0, "……ふふん、ふふーん♪"},
    {60, 9, "いい剣。いい石。@わたしの宝物、また増えた。", 0, 9},
    {70, 1, "あの！　その剣、青い石がついていますよね？"},
    {80, 2, "フェナって子が探してる剣に間違いないわ。"},
    {90, 9, "これは拾った。@拾った物は、わたしの物。"},
    {100, 2, "拾ったって、持ち主から奪ったんでしょう！"},
    {110, 1, "返してあげてください。@とても困っているんです。"},
    {120, 3, "嬢ちゃん、そいつは筋が通らねえぞ。", 11, 3},
    {130, 9, "やだ。きらきらしてて、気に入った。"},
    {140, 4, "力ずくで取り返すのは、@できれば避けたいのですが……。", 10, 4},
    {150, 1, "お願いします。@その剣は、フェナさんの大切な物なんです。", 11, 1},
    {160, 9, "……大切な物？"},
    {170, 2, "そうよ。二本で一対の剣なの。@一本だけじゃ意味がないのよ。", 10, 2},
    {180, 9, "……一対。@わたしの宝物も、片方だけだと寂しい。"},
    {190, 9, "……うーん。"},
    {200, 3, "悩んでるな。もう一押しか。", 10, 3},
    {210, 2, "代わりに、綺麗な石でも探してあげましょうか？", 11, 2},
    {220, 9, "……いらない。自分で探す。"},
    {230, 4, "では、その剣を……。", 1, 4},
    {240, 9, "……わかった。返す。"},
    {260, 4, "ありがとうございます。@確かにお預かりしました。"},
    {270, 2, "話の分かる人で助かったわ。"},
    {300, 9, "でも、その剣の持ち主に伝えて。"},
    {310, 4, "何をでしょう？"},
    {320, 4, "……もしかして、謝りたいのですか？"},
    {330, 9, "ちがう。@次は、もっとうまく隠すって。"},
    {340, 9, "じゃあね。"},
    {370, 3, "……消えちまった。@妙な奴だったな。", 11, 3},
    {380, 4, "氷の魔法でしょうか。@冷たい風が吹き抜けていきました。", 10, 4},
    {390, 1, "とにかく剣は取り戻せました！", 11, 1},
    {400, 2, "早くフェナに届けてあげましょう。", 10, 2},
};
// The swordswoman already one of the party.
constexpr ScriptLine kThiefInParty[] = {
    {80, 2, "フェナが探してる剣に間違いないわ。"},
};
// One turn is enough here, because step 80 is the line that speaks of the swordswoman as a
// stranger.
constexpr auto kThiefJoined = WithLinesOf(kThief, kThiefInParty);

// The talk is cut in two by the battle: 180 leads to the fight at 190, and step 200 leads back
// into the table at 210. Steps 330 and 340 are left free for the recruit banner.
constexpr ScriptLine kBoss[] = {
    {10, 6, "……その剣。", 0, 6},
    {20, 6, "わたしの剣……。@取り戻してくれたの？"},
    {30, 6, "……本当に、ありがとう。"},
    {40, 1, "はい。氷を使う不思議な人が持っていました。", 10, 1},
    {50, 2, "ちゃんと返してもらったから安心して。", 11, 2},
    {60, 6, "……二本そろった。"},
    {70, 6, "でも、まだ信じきれない。"},
    {80, 2, "え？　どういうこと？"},
    {90, 6, "剣を持ってきた人を、@わたしは剣で確かめる。"},
    {100, 1, "えええっ！？"},
    {110, 3, "なるほど、腕試しってわけか。", 10, 3},
    {120, 2, "助けてあげたのに、@なんでそうなるのよ！"},
    {130, 3, "剣士ってのは、そういう生き物さ。"},
    {140, 1, "わ、わかりました。@受けて立ちます！", 11, 1},
    {150, 1, "でも、手加減してくださいね……？"},
    {160, 6, "……しない。本気で来て。"},
    {170, 1, "やっぱりそうですよね！"},
    {180, 3, "来るぞ、構えろ！"},
    {210, 6, "……強い。", 0, 6},
    {220, 6, "剣を返してくれただけじゃなかった。"},
    {230, 6, "あなたたちは、本物。"},
    {240, 2, "ふう……。@分かってもらえて何よりだわ。", 11, 2},
    {250, 1, "フェナさんも、とっても強かったです。"},
    {260, 6, "……お願いがある。"},
    {270, 4, "何でしょう？", 10, 4},
    {280, 6, "わたしも、一緒に行きたい。@あなたたちと、大樹の奥へ。"},
    {290, 1, "本当ですか！？　大歓迎です！", 11, 1},
    {300, 6, "……ありがとう。"},
    {310, 1, "これからよろしくお願いしますね、フェナさん！"},
    {320, 6, "……フェナでいい。"},
    {350, 6, "二本の剣に誓って、@あなたたちを守る。"},
    {360, 6, "……よろしく。"},
};
// The swordswoman already one of the party: with both swords back she
// tries them against her companions.
constexpr ScriptLine kBossInParty[] = {
    {70, 6, "でも、二本で振るのは久しぶり。"},
    {90, 6, "二本の剣の具合を、@あなたたちとの手合わせで確かめる。"},
    {220, 6, "……みんなも、ずいぶん強くなった。"},
    {230, 6, "やっぱり、あなたたちは本物。"},
    {240, 2, "ふう……。@これで満足した？", 11, 2},
    {280, 6, "これからも、一緒に行かせて。@あなたたちと、大樹の奥へ。"},
    {290, 1, "もちろんです！　これからも一緒です！", 11, 1},
    {310, 1, "これからもよろしくお願いしますね、フェナさん！"},
    {320, 6, "……フェナでいいって、前にも言った。"},
    {360, 6, "……これからも、よろしく。"},
};
constexpr auto kBossJoined = WithLinesOf(kBoss, kBossInParty);

// Holds three outcomes. Turns 10 and 20 come first, then the scene closes at 30, goes on from 100
// to close at 120, or goes on from 200 to close at 320. The lines at 100 and 110 are repeated at
// 200 and 210 so that each branch can run straight through to its own end.
const ScriptLine kIceWall[] = {
    {10, 0, "分厚い氷の壁が、細い道を塞いでいる。"},
    {20, 1, "冷たい……。@これでは先に進めませんね。", 10, 1},
    {100, 2, "あの氷使いの仕業かしら。@普通の氷じゃないわ。", 11, 2},
    {110, 1, "魔法でも溶かせそうにありません……。"},
    {200, 2, "あの氷使いの仕業かしら。@普通の氷じゃないわ。", 11, 2},
    {210, 1, "魔法でも溶かせそうにありません……。"},
    {220, 4, "剣で砕くにも、厚すぎますね。", 1, 4},
    {230, 1, "どうしましょう……。"},
    {240, 6, "……わたしに任せて。", 0, 6},
    {250, 2, "フェナ、できるの？"},
    {260, 6, "この剣が二本そろった今なら。@……下がってて。"},
    {270, 6, "……はっ！", -1, 0, 0, 1, 40},
    {280, 6, "……一閃。"},
    {290, 4, "見事です。@氷が真っ二つになりました。"},
    {300, 2, "とんでもない腕前ね……。"},
    {310, 1, "これで先に進めます！"},
};

}  // namespace

template <>
EventResult CStoryEvent<100>::Run() {
    if (IsFirstFrame(*this)) LoadDungeonScript(*this, {});
    DrawDungeonFrame(*this, FadingStep(*this, {210}));
    // Nonzero means the closing step has ended. The flag is finished at that point, so the arrival
    // counts as seen after it has played to its end.
    if (PlayDungeonScene(*this, kArrival, {210}) != 0) {
        FinishOwnFlag(*this);
        return EventResult::EVENT_DONE;
    }
    return EventResult::EVENT_CONTINUE;
}

template <>
EventResult CStoryEvent<110>::Run() {
    if (IsFirstFrame(*this)) LoadDungeonScript(*this, {});
    DrawDungeonFrame(*this, FadingStep(*this, {310}));
    switch (step) {
        case 20:
            // She slides in while the last line stays in the box.
            if (stepFrame == 20) SetPortrait(0, 6);
            // Her portrait is set at frame 20 and gets 20 more frames before step 21 begins. The
            // step moves on by itself, without waiting for input.
            if (stepFrame >= 40) GoToStep(*this, 21);
            return EventResult::EVENT_CONTINUE;
        case 21:
            // This line is chosen here, apart from kMeetingInParty, because a timed line outside
            // the table is not covered by the merged script.
            TimedDialogueStep(*this, 40, 48, Joined(*this, 6) ? "……みんな、来てくれた。" : "……あなたたち、誰？", 6, 30);
            return EventResult::EVENT_CONTINUE;
        default: break;
    }
    const int closed = PlayDungeonScene(*this, 6, kMeeting, kMeetingJoined, {310});
    if (closed != 0) {
        FinishOwnFlag(*this);
        // Opens the search for the thief (112) and the reminder scene (113) together.
        SetEventFlag(*this, 112, 1);
        SetEventFlag(*this, 113, 1);
        return EventResult::EVENT_DONE;
    }
    return EventResult::EVENT_CONTINUE;
}

template <>
EventResult CStoryEvent<113>::Run() {
    if (IsFirstFrame(*this)) LoadDungeonScript(*this, {});
    DrawDungeonFrame(*this, FadingStep(*this, {50}));
    // No flag is changed, so the reminder can be seen again until event 112 sets flag 113 to 2.
    return PlayDungeonScene(*this, kSearching, {50}) != 0 ? EventResult::EVENT_DONE
                                                          : EventResult::EVENT_CONTINUE;
}

template <>
EventResult CStoryEvent<112>::Run() {
    if (IsFirstFrame(*this)) LoadDungeonScript(*this, {"img1/Event/Alert.png"});
    DrawDungeonFrame(*this, FadingStep(*this, {410}));
    char notice[200];
    // Built again on each frame because the buffer is a local that does not outlast the call,
    // while the notice steps need it over many frames. snprintf cuts a long item name to the 200
    // bytes and still ends the string.
    std::snprintf(notice, sizeof notice, "特殊アイテム「%s」を手に入れた！", ItemName(*this, 817));
    switch (step) {
        case 250:
            // She moves from the left side to the right before her line.
            if (stepFrame == 1) SetPortrait(1, 0);
            if (stepFrame == 10) SetPortrait(10, 4);
            // The text waits until frame 30, after both portrait changes at frames 1 and 10.
            TimedDialogueStep(*this, 30, 38, "……確かに、青い石のついた剣です。", 4, 260);
            return EventResult::EVENT_CONTINUE;
        case 280: NoticeShowStep(*this, notice, 290); return EventResult::EVENT_CONTINUE;
        case 290: NoticeHideStep(*this, notice, 300); return EventResult::EVENT_CONTINUE;
        case 350:
            if (stepFrame == 1) SetMessage("ちょっと、待ちなさい！", 2);
            // The white grows by 10 a frame: 100 at frame 10, 260 at frame 26 and 300 at frame 30,
            // when the step changes. The screen is therefore fully white before the thief's
            // portrait is removed.
            DrawWhiteBox(10 * stepFrame);
            if (stepFrame > 29) GoToStep(*this, 360);
            return EventResult::EVENT_CONTINUE;
        case 360:
            if (stepFrame == 1) SetPortrait(0, 0);
            // Starts at 316, just above the 300 reached in step 350, so the flash carries on
            // without a dip. It drops by 4 a frame and reaches 0 at frame 80, the frame at which
            // the next line appears.
            DrawWhiteBox(320 - 4 * stepFrame);
            TimedDialogueStep(*this, 80, 88, "……いなくなっちゃいました。", 1, 370, 10, 1);
            return EventResult::EVENT_CONTINUE;
        case 410:
            // The event's flag is finished when closing begins; the item and the follow-up flags
            // wait until closing has ended.
            if (stepFrame == 1) SetEventFlag(*this, 112, 2);
            break;
        default: break;
    }
    // The number 6 picks the script by whether the swordswoman has joined. The thief, speaker 9,
    // has no in-party version.
    const int closed = PlayDungeonScene(*this, 6, kThief, kThiefJoined, {410});
    if (closed != 0) {
        // With the sword back, the reminder scene ends (113) and the duel becomes available (111).
        // The item itself is granted here, well after the notice at 280 announced it.
        SetEventFlag(*this, 113, 2);
        SetEventFlag(*this, 111, 1);
        SetEventFlag(*this, 210, 1);
        GrantStoryItem(817);
        return EventResult::EVENT_DONE;
    }
    return EventResult::EVENT_CONTINUE;
}

template <>
EventResult CStoryEvent<111>::Run() {
    if (IsFirstFrame(*this)) {
        // The position in the list is the index in imageHandles. The null entry leaves 0 unused
        // and puts the two banner pictures at 1 and 2.
        LoadDungeonScript(*this, {nullptr, "img1/Event/Join1.png", "img1/Event/Join2.png"});
    }
    DrawDungeonFrame(*this, FadingStep(*this, {370}));
    switch (step) {
        case 190: {
            const ScriptedEnemy enemy{13, 9002, 1};
            // The battle leads to step 200 when it is over, where the same enemy number, 9002, is
            // given to AfterBattleStep.
            BattleStep(*this, 220, &enemy, 1, BATTLE_KIND_BOSS, 200);
            return EventResult::EVENT_CONTINUE;
        }
        case 200: {
            const int boss = 9002;
            AfterBattleStep(*this, &boss, 1);
            // The line is held back until frame 120, leaving time for what AfterBattleStep does in
            // the same step.
            TimedDialogueStep(*this, 120, 128, "はぁ……はぁ……。@な、なんとか勝てました……。", 1, 210, 10, 1);
            return EventResult::EVENT_CONTINUE;
        }
        case 330: RecruitShowStep(*this, RosterFullName(*this, 6), 340); return EventResult::EVENT_CONTINUE;
        case 340: RecruitHideStep(*this, RosterFullName(*this, 6), 350); return EventResult::EVENT_CONTINUE;
        default: break;
    }
    const int closed = PlayDungeonScene(*this, 6, kBoss, kBossJoined, {370});
    // She joins when the closing step has ended, not at the banner in step 330. Event 114 tests
    // flag 111 for the value 2, so finishing it here is what lets her cut the ice.
    if (closed != 0) {
        FinishOwnFlag(*this);
        RecruitCharacter(*this, 6);
        return EventResult::EVENT_DONE;
    }
    return EventResult::EVENT_CONTINUE;
}

template <>
EventResult CStoryEvent<114>::Run() {
    if (IsFirstFrame(*this)) LoadDungeonScript(*this, {});
    DrawDungeonFrame(*this, FadingStep(*this, {30, 120, 320}));
    if (step == 270) {
        // The cut counts from this frame, not from the end of the scene. The white box starts at
        // 305 in the same frame and loses 10 a frame: 255 at frame 20, 55 at frame 40.
        if (stepFrame == 15) SetEventFlag(*this, 114, 2);
        if (stepFrame >= 15) DrawWhiteBox(455 - 10 * stepFrame);
    }
    const int before = step;
    // The flag is not touched on closing. Endings 30 and 120 leave the wall standing and the event
    // open for another visit, while the ending at 320 has already set flag 114 in step 270.
    if (PlayDungeonScene(*this, kIceWall, {30, 120, 320}) != 0) return EventResult::EVENT_DONE;
    // Catches the one frame in which the second line has ended and 30 is next. Jumping now keeps
    // the closing step 30 from starting; with neither flag at 2, the scene simply closes there.
    if (before == 20 && step == 30) {
        // What the party can do about the wall depends on how far the story is.
        if (eventList != nullptr && eventList->FlagOf(111) == 2) {
            // Tested first because flag 112 is already 2 by the time the duel has been won. In the
            // other order, the party would keep getting the shorter talk at 100.
            GoToStep(*this, 200);
        } else if (eventList != nullptr && eventList->FlagOf(112) == 2) {
            GoToStep(*this, 100);
        }
    }
    return EventResult::EVENT_CONTINUE;
}
