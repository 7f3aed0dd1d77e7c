// Beside the main road of floor 1: the food stall and its keeper's
// request (115, 116), an outing of three (117), a cry for help and a
// group battle (118), and a girl crying over her stolen umbrella (119).
#include "battle/battle.h"
#include "events/event_list.h"
#include "events/town_story01_04/story_script.h"
#include "platform/platform.h"
#include "tables/equip_list.h"

namespace {

// Plays five dungeon scenes as step machines: a line table supplies the spoken steps, and Run
// handles the steps that need more than a line. A frame draws first, then a special step either
// does its own work and returns, or control passes to PlayDungeonScene, whose nonzero result ends
// the event. A row that names no next step leads ten steps on, so gaps in a table are the steps
// handled in Run. Flags, items and recruits change on frame 1 of the closing step, so they change
// once.
constexpr ScriptLine kStall[] = {
    {10, 3, "おい、いい匂いがしねえか？", 10, 3},
    {20, 1, "本当です……。@お肉の焼ける匂い？", 11, 1},
    {30, 4, "迷宮の中で料理とは、珍しいですね。", 10, 4},
    {40, 0, "木の洞を利用した、小さな屋台が見える。"},
    {50, 19, "いらっしゃいませ。@迷宮の屋台へようこそ。", 0, 19},
    {60, 2, "本当に屋台なのね……。@こんな所で商売になるの？", 11, 2},
    {70, 19, "冒険者さんはお腹を空かせていますから。@意外と繁盛しているんですよ。"},
    {80, 3, "違えねえ。@一本もらおうか。", 10, 3},
    {90, 19, "はい、どうぞ。@大樹の実で味付けした串焼きです。"},
    {100, 3, "……うまい！　こいつはうまいぞ！"},
    {110, 19, "ありがとうございます。@わたしはセファ。ここで料理をしています。"},
    {120, 2, "剣を下げてるのね。@料理人なのに？"},
    {130, 4, "身のこなしも只者ではありませんね。", 10, 4},
    {140, 19, "食材は自分で獲りに行きますから。@剣は包丁みたいなものです。"},
    {150, 3, "頼もしい料理人だな。", 10, 3},
    {160, 19, "また寄ってくださいね。@今度は珍しい食材で作ってみたいんです。"},
    {170, 2, "珍しい食材？　楽しみにしておくわ。"},
};
// With a game that starts with every companion joined, the cook is one
// of the party: they find her at her own stall.
constexpr ScriptLine kStallInParty[] = {
    {50, 19, "あら、皆さん。@わたしの屋台へようこそ。", 0, 19},
    {60, 2, "ここが、セファの屋台なのね……。@こんな所で商売になるの？", 11, 2},
    {110, 19, "ありがとうございます。@旅の合間に、ここで料理をしているんです。"},
    {120, 2, "いつも思うけど、@料理人なのに剣を下げてるのね。"},
};
// Each row of kStallInParty reuses a step number of kStall (50, 60, 110, 120), so it replaces
// wording without altering the flow. Both source tables must stay constexpr, because the joined
// table is itself a compile-time constant.
constexpr auto kStallJoined = WithLinesOf(kStall, kStallInParty);

// Two conversations share the table. Steps 10 to 40 are the visit without the meat and run into
// closing step 50; steps 100 to 330 are the delivery and run into closing step 340. Steps 140, 150
// and 300 to 320 have no row because Run plays them.
constexpr ScriptLine kStallRequest[] = {
    {10, 19, "いらっしゃいませ。@今日も串焼き、ありますよ。", 0, 19},
    {20, 2, "珍しい食材は見つかったの？", 11, 2},
    {30, 19, "それが、まだなんです。@四、五層の泥沼の竜が落とす「泥沼竜の霜降り肉」が欲しくて……。"},
    {40, 1, "見つけたら、持ってきますね。", 10, 1},
    {100, 19, "あっ！　その包み、もしかして……。", 0, 19},
    {110, 2, "泥沼の竜から取れた、泥沼竜の霜降り肉よ。@探してたんでしょう？", 11, 2},
    {120, 19, "これです！　ずっと探していた食材です！"},
    {130, 1, "よかったら、使ってください。", 10, 1},
    {160, 19, "ありがとうございます……！@さっそく料理してみますね。"},
    {170, 2, "どんな料理になるのかしら。"},
    {180, 1, "いい匂いがしてきました……！"},
    {190, 19, "できました。@大樹の実を添えた、特製の煮込みです。"},
    {200, 19, "どうぞ、召し上がってください。"},
    {210, 1, "……おいしい！@体の奥から力が湧いてきます！"},
    {220, 19, "よかった。@この味を出せたのは、皆さんのおかげです。"},
    {230, 2, "料理も剣も一流ね。感心したわ。"},
    {240, 19, "あの……お願いがあります。"},
    {250, 19, "わたしも、皆さんの旅に連れて行ってください。@もっと色々な食材に出会いたいんです。"},
    {260, 1, "もちろんです！　一緒に行きましょう！"},
    {270, 19, "ありがとうございます。@道中の食事は、任せてくださいね。"},
    {280, 2, "これは頼もしい仲間が増えたわね。"},
    {290, 19, "剣の腕も、きっとお役に立ちます。"},
    {330, 4, "これからは、毎日おいしい食事ですね。", 0, 4},
};
// The cook already one of the party.
constexpr ScriptLine kStallRequestInParty[] = {
    {250, 19, "これからも、皆さんの旅にご一緒させてください。@もっと色々な食材に出会いたいんです。"},
    {260, 1, "もちろんです！　これからも一緒です！"},
    {280, 2, "これからも、頼もしい料理番ね。"},
};
constexpr auto kStallRequestJoined = WithLinesOf(kStallRequest, kStallRequestInParty);

// Step 220 is left out on purpose: 210 leads to 220, where Run clears portraits and speaks a line
// of its own before going to 230.
constexpr ScriptLine kOuting[] = {
    {10, 36, "ねえねえ、あれって冒険者じゃない？", 0, 36},
    {20, 1, "こんにちは。@皆さんも冒険者さんですか？", 10, 1},
    {30, 2, "三人組ね。@ずいぶん楽しそうだけど。", 11, 2},
    {40, 36, "あたいたちは、今日はお出かけさ。@浅い階層なら平気だからね。"},
    {50, 37, "おい、勝手に話しかけるなって。", 1, 37},
    {60, 27, "まあまあ、いいじゃないか。", 0, 27},
    {70, 2, "迷宮にお出かけって、随分のんきね。"},
    {80, 36, "だって、ここの景色は綺麗なんだよ。", 0, 36},
    {90, 37, "こいつが言い出したら聞かないんだよ。"},
    {100, 27, "私たちは、ちゃんと見張っているから大丈夫だ。", 0, 27},
    {110, 1, "仲良しなんですね。"},
    {120, 2, "でも、魔物には気をつけなさいよ。"},
    {130, 1, "この先には、強い魔物もいるみたいですから。"},
    {140, 37, "分かってるって。@俺たち、そこそこ腕は立つんだぜ。"},
    {150, 2, "そこそこ、ねえ……。"},
    {160, 36, "じゃあ、もっと奥の景色を見てくるよ！", 0, 36},
    {170, 37, "待てって！　勝手に走るな！"},
    {180, 36, "またな！"},
    {190, 37, "……ったく。じゃあな、あんたたちも。"},
    {200, 27, "いつか、もっと深い階層で会おう。", 1, 27},
    {210, 36, "じゃあなー！"},
    {230, 2, "元気な子たちだったわね。"},
    {240, 3, "ああいう連中が、いずれ大物になったりするのさ。"},
};
// With a game that starts with every companion joined, the three on
// their outing are of the party.
constexpr ScriptLine kOutingInParty[] = {
    {10, 36, "ねえねえ、あれってうちの連中じゃない？", 0, 36},
    {20, 1, "ジュナさんたち！@こんな所でどうしたんですか？", 10, 1},
    {30, 2, "三人そろって、@ずいぶん楽しそうね。", 11, 2},
    {50, 37, "おい、勝手に走り出すなって。", 1, 37},
    {200, 27, "深い階層で、また合流しよう。", 1, 27},
    {230, 2, "相変わらず元気な子たちね。"},
};
// Roster number 36 alone selects this variant, although speakers 37 and 27 belong to the same
// trio. JoinCompanions of event 30 marks the three of them together, since its range of 1 to 46
// covers them.
constexpr auto kOutingJoined = WithLinesOf(kOuting, kOutingInParty);

// Steps 60, 90, 100, 180 and 190 belong to Run. For example, row 50 names no next step, so it
// leads to 60, and Run's line there names 70 to return to the table.
const ScriptLine kCryForHelp[] = {
    {10, 1, "……今、何か聞こえませんでしたか？", 10, 1},
    {20, 2, "ええ。悲鳴みたいだったわ。", 11, 2},
    {30, 1, "向こうの方からです！"},
    {40, 2, "行ってみましょう！"},
    {50, 0, "……だれかーっ！　たすけてーっ！"},
    {70, 0, "……だれかーっ！　たすけてーっ！"},
    {80, 0, "ドドドドドドドド……！"},
    {110, 1, "い、今の人は……？"},
    {120, 2, "魔物の群れに追われてたみたいね。"},
    {130, 4, "こちらに向かってきます！@魔物の群れです！", 10, 4},
    {140, 2, "押し付けられたってわけね……。"},
    {150, 4, "逃げ場はありません。@迎え撃ちましょう！"},
    {160, 2, "まったく、とんだ災難だわ！"},
    {170, 1, "皆さん、気をつけて！", 10, 1},
    {200, 1, "ふう……。全部やっつけました。", 10, 1},
    {210, 3, "さっきの嬢ちゃんは、@うまく逃げ切れたかね。", 0, 3},
    {220, 2, "逃げ足だけは速かったわね。"},
    {230, 4, "ご無事だといいのですが。", 1, 4},
};

constexpr ScriptLine kUmbrella[] = {
    {10, 0, "……うぅ……ぐすっ……。"},
    {20, 2, "誰か泣いてるわ。", 11, 2},
    {30, 1, "あそこです。女の子が……。", 10, 1},
    {40, 2, "どうしたの？　迷子？"},
    {50, 102, "……傘が……わたしの傘が……。", 0, 102},
    {60, 1, "傘、ですか？"},
    {70, 2, "なくしちゃったの？"},
    {80, 102, "魔物に……取られたの……。@とっても大事な傘なのに……。"},
    {90, 1, "魔物に取られたんですか！？"},
    {100, 2, "変わった魔物もいるものね。"},
    {110, 102, "大きな魔物が……持っていっちゃった……。"},
    {120, 2, "どっちへ行ったか分かる？"},
    {130, 3, "落ち着きな、嬢ちゃん。@俺たちがなんとかしてやる。", 10, 3},
    {140, 102, "……西の方……。"},
    {150, 1, "わかりました。取り返してきます！", 10, 1},
    {160, 2, "西ね。魔物ごと、懲らしめてあげるわ。"},
    {170, 102, "……ほんとう……？"},
    {180, 4, "ええ。ですから、もう泣かないでください。", 10, 4},
    {190, 102, "……うん……。@ここで、待ってる……。"},
    {200, 1, "必ず持って帰りますからね。", 11, 1},
    {210, 102, "……ありがとう……。"},
    {220, 4, "さあ、西へ向かいましょう。"},
};
// The umbrella's owner already one of the party.
constexpr ScriptLine kUmbrellaInParty[] = {
    {30, 1, "あそこです。ガロットさんが……。", 10, 1},
    {40, 2, "どうしたの？　はぐれたの？"},
};
constexpr auto kUmbrellaJoined = WithLinesOf(kUmbrella, kUmbrellaInParty);

}  // namespace

template <>
EventResult CStoryEvent<115>::Run() {
    if (IsFirstFrame(*this)) LoadDungeonScript(*this, {});
    // The closing step given here must match the one given to PlayDungeonScene below, and must be
    // ten past the last row: 170 leads to 180. Adding a line at the end means moving it in both
    // calls and in the flag check.
    DrawDungeonFrame(*this, FadingStep(*this, {180}));
    // The frame test matters because the closing step lasts for many frames while the picture
    // fades; without it the flags would be written again on each of them.
    if (step == 180 && stepFrame == 1) {
        FinishOwnFlag(*this);
        SetEventFlag(*this, 116, 1);
    }
    return PlayDungeonScene(*this, 19, kStall, kStallJoined, {180}) != 0 ? EventResult::EVENT_DONE
                                                       : EventResult::EVENT_CONTINUE;
}

template <>
EventResult CStoryEvent<116>::Run() {
    if (IsFirstFrame(*this)) LoadDungeonScript(*this, {"img1/Event/Alert.png", "img1/Event/Join1.png", "img1/Event/Join2.png"});
    // There are two closing steps because either branch can end the event. Step 50 ends the visit
    // without the meat, and step 340 ends the delivery.
    DrawDungeonFrame(*this, FadingStep(*this, {50, 340}));
    const char* const notice = "特殊アイテムを、セファに手渡した。";
    switch (step) {
        // Without the meat the scene simply goes on with the rows from 10. That branch closes at
        // 50, where Run writes no flag, so the request stays open for another visit.
        case 0:
            // The meat owned when the wait ends chooses the branch.
            if (OpeningStep(*this) && CEquipList::ownedCount[820] >= 1) GoToStep(*this, 100);
            return EventResult::EVENT_CONTINUE;
        // The notice takes two steps, showing and then fading, and both need the same text, which
        // is why it is held in one constant above the switch. Step 150 then hands over to row 160.
        case 140: NoticeShowStep(*this, notice, 150); return EventResult::EVENT_CONTINUE;
        case 150: NoticeFadeStep(*this, notice, 50, 20, 160); return EventResult::EVENT_CONTINUE;
        case 300: RecruitShowStep(*this, RosterFullName(*this, 19), 310); return EventResult::EVENT_CONTINUE;
        case 310: RecruitHideStep(*this, RosterFullName(*this, 19), 320); return EventResult::EVENT_CONTINUE;
        case 320:
            // The twelve zeros empty the portrait slots once, before the line below brings in
            // character 3 at slot 11.
            if (stepFrame == 1) SetPortraits(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
            // This line is chosen here rather than through the joined table because step 320
            // returns before PlayDungeonScene is reached, so a row for it in either table would go
            // unused.
            TimedDialogueStep(*this, 100, 108,
                              Joined(*this, 19) ? "料理上手の仲間がいると、@やっぱり旅が楽しくなるぜ。"
                                                : "新しい仲間、それも料理上手とはな。@こりゃ旅が楽しくなるぜ。",
                              3, 330, 11, 3);
            return EventResult::EVENT_CONTINUE;
        case 340:
            // The rewards wait for the closing step, so the whole delivery has been played before
            // the cook is recruited and the meat is taken. The break, unlike the returns above,
            // lets PlayDungeonScene carry out the fade.
            if (stepFrame == 1) {
                FinishOwnFlag(*this);
                RecruitCharacter(*this, 19);
                // The count is cleared, not lowered by one: a party holding three of item 820
                // gives up three.
                CEquipList::ownedCount[820] = 0;
            }
            break;
        default: break;
    }
    return PlayDungeonScene(*this, 19, kStallRequest, kStallRequestJoined, {50, 340}) != 0 ? EventResult::EVENT_DONE
                                                                  : EventResult::EVENT_CONTINUE;
}

template <>
EventResult CStoryEvent<117>::Run() {
    if (IsFirstFrame(*this)) LoadDungeonScript(*this, {});
    DrawDungeonFrame(*this, FadingStep(*this, {250}));
    switch (step) {
        case 220:
            // The three leave; roster character 3 steps into the left side.
            if (stepFrame == 1) SetPortrait(0, 0);
            if (stepFrame == 10) SetPortrait(1, 0);
            TimedDialogueStep(*this, 80, 88,
                              Joined(*this, 36) ? "……相変わらず、嵐みたいな連中だ。" : "……嵐みたいな連中だったな。", 3, 230,
                              1, 3);
            return EventResult::EVENT_CONTINUE;
        // Flag 419 is raised together with the event's own flag. The break is needed so that
        // PlayDungeonScene still sees step 250 and ends the event.
        case 250:
            if (stepFrame == 1) {
                FinishOwnFlag(*this);
                SetEventFlag(*this, 419, 1);
            }
            break;
        default: break;
    }
    return PlayDungeonScene(*this, 36, kOuting, kOutingJoined, {250}) != 0 ? EventResult::EVENT_DONE
                                                        : EventResult::EVENT_CONTINUE;
}

template <>
EventResult CStoryEvent<118>::Run() {
    if (IsFirstFrame(*this)) {
        LoadMessageBox(*this);
        // The picture goes into image entry 1, the entry that step 90 draws. Changing one number
        // requires changing the other.
        LoadRosterPicture(*this, 1, 12, "_L.png");
    }
    DrawDungeonFrame(*this, FadingStep(*this, {240}));
    switch (step) {
        case 60:
            TimedDialogueStep(*this, 40, 48, "……近づいてくるわ！", 2, 70);
            return EventResult::EVENT_CONTINUE;
        case 90:
            // She runs across the screen, 30 pixels a frame.
            DrawImage(30 * stepFrame - 800, 0, imageHandles[1], 1);
            TimedDialogueStep(*this, 1, 40, "どいてどいてーっ！　ごめんなさーいっ！", 12, 100);
            return EventResult::EVENT_CONTINUE;
        case 100:
            TimedDialogueStep(*this, 40, 48, "……行っちゃった。@あの子、何から逃げてたの？", 2, 110);
            return EventResult::EVENT_CONTINUE;
        case 180: {
            // The count of 5 passed to BattleStep must be kept equal to the number of entries
            // here.
            const ScriptedEnemy enemies[] = {{12, 105, 1}, {13, 106, 1}, {14, 105, 1}, {15, 107, 1}, {16, 107, 1}};
            // Once BattleStep reports true, the message box is switched off so that the line
            // spoken before the fight does not linger. Step 190, named as the last argument, takes
            // over from there.
            if (BattleStep(*this, 210, enemies, 5, BATTLE_KIND_BOSS, 190)) messageShown = 0;
            return EventResult::EVENT_CONTINUE;
        }
        case 190:
            // AfterBattleStep comes before the dialogue on each frame of this step; the spoken
            // line then leads to row 200 of the table.
            AfterBattleStep(*this, nullptr, 0);
            TimedDialogueStep(*this, 120, 128, "なんとか片付いたわね……。", 2, 200, 11, 2);
            return EventResult::EVENT_CONTINUE;
        case 240:
            if (stepFrame == 1) {
                FinishOwnFlag(*this);
                SetEventFlag(*this, 215, 1);
            }
            break;
        default: break;
    }
    return PlayDungeonScene(*this, kCryForHelp, {240}) != 0 ? EventResult::EVENT_DONE
                                                            : EventResult::EVENT_CONTINUE;
}

template <>
EventResult CStoryEvent<119>::Run() {
    if (IsFirstFrame(*this)) {
        LoadMessageBox(*this);
        LoadRosterPicture(*this, 2, 7, "2_L.png");
        LoadRosterPicture(*this, 3, 7, "2_S.png");
    }
    DrawDungeonFrame(*this, FadingStep(*this, {230}));
    if (step == 230 && stepFrame == 1) {
        FinishOwnFlag(*this);
        // Three follow-up flags open at once with the end of this scene, inside the frame 1 test
        // so that later frames of the fade leave them alone.
        for (int flag : {120, 121, 133}) SetEventFlag(*this, flag, 1);
    }
    return PlayDungeonScene(*this, 7, kUmbrella, kUmbrellaJoined, {230}) != 0 ? EventResult::EVENT_DONE
                                                          : EventResult::EVENT_CONTINUE;
}
