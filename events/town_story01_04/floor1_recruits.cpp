// The recruit scenes of floor 1: the umbrella's owner (121), a scout
// passing by (122), the dark sphere (123) and its hungry occupant (124,
// 127), and a gunner sent to look at the tree (125).
#include "events/event_list.h"
#include "events/town_story01_04/story_script.h"
#include "platform/platform.h"
#include "tables/equip_list.h"

namespace {

// Event 121's step 20: before the umbrella is found, and once it is found
// but still broken.
const char* const kUmbrellaNotFound = "まだ見つかっていません……。@もう少しだけ待っていてくださいね。";
const char* const kUmbrellaBroken = "傘は取り返したのですが、壊れてしまって……。@今、直してもらう方法を探しています。";

// Holds two visits. Turns 10 to 60 close at 70 while the umbrella is missing or broken; turns from
// 200 on return it and close at 410. Step 20 is in Run because its text depends on the items
// owned, and 240, 340 and 350 are there for the pictures. The table knows the girl as 102, while
// joining uses number 7.
constexpr ScriptLine kOwner[] = {
    {10, 102, "……わたしの傘……見つかった……？", 0, 102},
    {30, 1, "あなたの傘は、必ず返しますからね。", 10, 1},
    {40, 2, "大事な傘なんでしょう？@わたしたちに任せておきなさい。", 11, 2},
    {50, 102, "……うん。……待ってる……。"},
    {60, 4, "もうしばらくの辛抱ですよ。", 10, 4},
    {200, 102, "……あ……その傘……！", 0, 102},
    {210, 4, "ええ。町のよろず屋さんに直していただきました。", 11, 4},
    {220, 1, "はい、どうぞ。@あなたの大事な傘です。", 10, 1},
    {230, 1, "すっかり元通りですよ。"},
    {250, 102, "……わたしの傘……！　ほんとに、直ってる……！"},
    {260, 2, "よかったわね。もう取られちゃだめよ。", 11, 2},
    {270, 102, "……ありがとう……。@これ、死んだお母さんの形見なの……。"},
    {280, 3, "そいつは大事にしなきゃいけねえな。", 10, 3},
    {290, 102, "……あのね。@わたし、みんなと一緒に行きたい。"},
    {300, 2, "えっ、あなたも？"},
    {310, 102, "……わたし、怖がらせるのは得意。@魔物だって、追い払えるよ。"},
    {320, 3, "ははっ、頼もしいじゃねえか。"},
    {330, 1, "じゃあ、一緒に行きましょう！", 11, 1},
    {360, 102, "……よろしくね。"},
    {370, 4, "ええ、よろしくお願いしますね。", 10, 4},
    {380, 102, "……この傘があれば、もう泣かない。"},
    {390, 4, "その意気です。"},
    {400, 102, "……えへへ。"},
};
// With a game that starts with every companion joined, the umbrella's
// owner is one of the party: she goes on with them.
constexpr ScriptLine kOwnerInParty[] = {
    {290, 102, "……あのね。@わたし、これからもみんなと一緒に行く。"},
    {300, 2, "ええ、もちろんよ。"},
    {310, 102, "……この傘があれば、@もっと魔物を怖がらせられるよ。"},
    {330, 1, "じゃあ、また一緒に行きましょう！", 11, 1},
    {360, 102, "……これからも、よろしくね。"},
    {370, 4, "ええ、こちらこそ。", 10, 4},
};
// The replaced turns all belong to the second visit, from 290 on. Until then a party that already
// has her hears the same words as one that does not.
constexpr auto kOwnerJoined = WithLinesOf(kOwner, kOwnerInParty);

// Ends at 100, which leads to step 110 in Run, where his portrait is removed before the last line.
constexpr ScriptLine kScout[] = {
    {10, 0, "前方の茂みが、がさりと揺れた。"},
    {20, 1, "だ、誰かいるんですか？", 10, 1},
    {30, 18, "おっと、驚かせたか。@悪い悪い、ただの通りすがりさ。", 0, 18},
    {40, 2, "こんな所で何をしているの？", 11, 2},
    {50, 2, "……ずいぶん身軽な格好ね。"},
    {60, 18, "俺はロスク。斥候をやってる。@この階層の地形を調べてるんだ。"},
    {70, 1, "斥候さん……。@一人で迷宮を歩いているんですか？"},
    {80, 18, "一人のほうが身軽でね。@風みたいに、どこへでも行ける。"},
    {90, 2, "危なくないの？"},
    {100, 18, "危ない所には近づかないのが斥候さ。@じゃあ、また会おう。"},
};
// The scout already one of the party, scouting ahead.
constexpr ScriptLine kScoutInParty[] = {
    {30, 18, "おっと、驚かせたか。@悪い悪い、俺だよ、俺。", 0, 18},
    {40, 2, "ロスク！　こんな所で何をしているの？", 11, 2},
    {50, 2, "……勝手に先へ行かないでよね。"},
    {60, 18, "先回りして、@この階層の地形を調べてたんだ。"},
    {70, 1, "ロスクさん……。@一人で先に行っていたんですか？"},
    {100, 18, "危ない所には近づかないのが斥候さ。@じゃあ、また先で会おう。"},
};
// Covers the table turns alone; the closing remark at step 110 is outside both tables and makes
// its own choice with Joined.
constexpr auto kScoutJoined = WithLinesOf(kScout, kScoutInParty);

// Steps 30, 90, 100 and 110 are left to Run because they move the sphere or delay the text. Turn
// 20 leads into 30, 80 into 90, and 120 to the closing step 130.
constexpr ScriptLine kSphere[] = {
    {10, 2, "見て、あの木々の向こう。", 11, 2},
    {20, 1, "何か、黒いものが浮かんでいます……。", 10, 1},
    {40, 3, "なんだありゃ。@黒い……球？", 10, 3},
    {50, 2, "魔力の塊かしら。@中に何かいるみたい。"},
    {60, 3, "動いたぞ。@生き物か？"},
    {70, 1, "あの、大丈夫ですか……？", 11, 1},
    {80, 8, "……ハラ……ヘッタ……。"},
    {120, 1, "お腹が空いていたんでしょうか……？"},
};
// The automaton already one of the party, out of fuel in her sphere.
constexpr ScriptLine kSphereInParty[] = {
    {40, 3, "ありゃあ……@ヒルデガルトの球じゃねえか？", 10, 3},
    {50, 2, "燃料切れかしら。@ふらふら飛んでるわ。"},
    {60, 3, "動いたぞ。@おーい、ヒルデガルト！"},
};
// Three turns name her at once; the rest, including her broken speech at 80, stay as in kSphere.
constexpr auto kSphereJoined = WithLinesOf(kSphere, kSphereInParty);

// Turns 40 to 42 name their next step, as 41 and 42 lie between the usual tens: 40 goes to 41, 41
// to 42 and 42 to 50. Without those numbers, 40 would lead straight to 50 and skip both replies.
constexpr ScriptLine kHungry[] = {
    {10, 0, "黒い球が、ふわりと目の前に降りてきた。"},
    {20, 2, "さっきの黒い球ね。", 11, 2},
    {30, 8, "……ニンゲン。ハッケン。", 0, 8},
    {40, 1, "しゃべった！？", 10, 1, 41},
    {41, 2, "中に誰か入ってるのね。", -1, 0, 42},
    {42, 8, "ワタシ、ヒルデガルト。@キコウヘイ。", -1, 0, 50},
    {50, 8, "ネンリョウ、キレタ。@ウゴケナイ。"},
    {60, 2, "機巧兵……からくりの兵隊ってこと？"},
    {70, 8, "ソウ。@デモ、ハラ、ヘッタ。"},
    {80, 8, "ニク、タベタイ。"},
    {90, 2, "からくりなのに、お肉を食べるの！？"},
    {100, 8, "ニク、サイコウノ、ネンリョウ。"},
    {110, 1, "どれくらい必要なんですか？"},
    {120, 8, "ミッツ。@ニク、ミッツ、ホシイ。"},
    {130, 2, "骨付き肉を三つね……。@迷宮で手に入るかしら。"},
    {140, 4, "店でも手に入るかもしれませんね。", 11, 4},
    {150, 4, "探してみましょうか。"},
    {160, 1, "はい。待っていてくださいね。"},
    {170, 8, "……マッテル。"},
    {180, 1, "すぐに持ってきますから！"},
    {190, 8, "……タノシミ。"},
};
// The automaton already one of the party.
constexpr ScriptLine kHungryInParty[] = {
    {20, 2, "やっぱり、ヒルデガルトね。", 11, 2},
    {30, 8, "……ナカマ。ハッケン。", 0, 8},
    {40, 1, "ヒルデガルトさん！？", 10, 1, 41},
    {41, 2, "燃料が切れて、言葉も切れてるのね。", -1, 0, 42},
    {42, 8, "……ワタシ、@ハグレタ。", -1, 0, 50},
    {60, 2, "それで、球の中に@閉じこもってたのね。"},
    {90, 2, "相変わらず、燃料はお肉なのね……。"},
};
// The replacements for 40, 41 and 42 have to repeat the next-step numbers, since a replaced line
// brings its own.
constexpr auto kHungryJoined = WithLinesOf(kHungry, kHungryInParty);

// Turns 10 to 30 are the visit without enough meat and close at 40. Turns from 100 on are the
// meal, with the pause at 140 and the banner at 270 and 280 handled in Run, and close at 290.
constexpr ScriptLine kThreeMeats[] = {
    {10, 8, "……ニク、マダ？", 0, 8},
    {20, 1, "ごめんなさい、骨付き肉がまだ三つ揃っていなくて……。", 11, 1},
    {30, 8, "……マッテル。"},
    {100, 8, "……ニク！　ニクノ、ニオイ！", 0, 8},
    {110, 1, "骨付き肉、三つ持ってきましたよ！", 11, 1},
    {120, 4, "どうぞ、召し上がってください。", 10, 4},
    {130, 8, "イタダキマス！"},
    {150, 8, "燃料、満タン。@ようやく、まともに話せるようになった。"},
    {160, 2, "急に流暢になったわね！？", 11, 2},
    {170, 8, "燃料が足りないと、言葉も省略される。@省エネというやつだ。"},
    {180, 2, "便利なのか不便なのか分からないわね……。"},
    {190, 8, "助けてくれた礼をしたい。@わたしを、連れて行ってほしい。"},
    {200, 4, "一緒に来てくださるのですか？"},
    {210, 2, "からくりの兵隊なら、頼りになりそうね。"},
    {220, 4, "ええ、心強い限りです。"},
    {230, 8, "二つの光で、敵を撃ち抜く。@任せてほしい。"},
    {240, 1, "よろしくお願いします、ヒルデガルトさん！", 11, 1},
    {250, 1, "……あ、お肉は毎日いりますか？"},
    {260, 8, "……いる。"},
};
// The automaton already one of the party, fed again.
constexpr ScriptLine kThreeMeatsInParty[] = {
    {160, 2, "やっと、いつもの口調ね。", 11, 2},
    {190, 8, "助けてくれた礼をしたい。@これからも、皆と共に戦う。"},
    {200, 4, "また、共に来てくださるのですね。"},
    {210, 2, "燃料さえあれば、頼りになるものね。"},
    {240, 1, "これからもよろしくお願いします、ヒルデガルトさん！", 11, 1},
};
// The replaced turns all come after the meal, so a party still short of meat gets the same
// reminder in both versions.
constexpr auto kThreeMeatsJoined = WithLinesOf(kThreeMeats, kThreeMeatsInParty);

// Runs straight through with no branch. The banner takes steps 270 and 280, and the last greeting
// at 290 follows it.
constexpr ScriptLine kGunner[] = {
    {10, 1, "あれ？　あそこに男の人が……。", 10, 1},
    {20, 2, "銃を持ってるわね。冒険者かしら。", 11, 2},
    {30, 2, "ちょっと、そこのあなた。"},
    {40, 5, "ん？　なんだ、俺に用か？", 0, 5},
    {50, 2, "こんな所で、一人で何をしているの？"},
    {60, 2, "見たところ、迷っているようには見えないけど。"},
    {70, 5, "俺はエドリック。@町のお偉いさんに頼まれて、大樹の様子を見に来た。"},
    {80, 1, "大樹の様子、ですか？"},
    {90, 5, "最近、魔物が増えてるって話でな。@原因を調べてこいってさ。"},
    {100, 2, "それなら、わたしたちと同じね。"},
    {110, 5, "へえ、あんたたちもか。"},
    {120, 1, "はい。わたしたちも、大樹の異変を調べているんです。"},
    {130, 5, "なら話は早い。@一人で調べるのも、そろそろ飽きてきたところだ。"},
    {140, 1, "もしかして、一緒に来てくれるんですか？"},
    {150, 2, "腕は確かなの？"},
    {160, 5, "この銃で、どんな魔物も噛み砕いてやるさ。"},
    {170, 5, "ま、口で言うより見せたほうが早いか。"},
    {180, 1, "頼もしいです！"},
    {190, 2, "いいわ。@ちょうど、遠くを狙える人が欲しかったの。"},
    {200, 5, "決まりだな。"},
    {210, 2, "報告はどうするの？"},
    {220, 1, "皆で調べたことを、一緒に報告すればいいですよね。"},
    {230, 5, "そういうことだ。@報告書は、あんたたちに任せた。"},
    {240, 5, "書き物は苦手でね。"},
    {250, 5, "さて、それじゃあ行くとするか。"},
    {260, 2, "……調子のいい人ね。"},
    {290, 5, "よろしく頼むぜ。"},
};
// The gunner already one of the party, sent ahead to look at the tree.
constexpr ScriptLine kGunnerInParty[] = {
    {10, 1, "あれ？　あそこにエドリックさんが……。", 10, 1},
    {20, 2, "一人で先に来てたのね。", 11, 2},
    {30, 2, "ちょっと、エドリック。"},
    {40, 5, "ん？　なんだ、あんたたちか。", 0, 5},
    {70, 5, "町のお偉いさんに頼まれてな。@大樹の様子を見に来た。"},
    {140, 1, "じゃあ、また一緒に行きましょう！"},
    {150, 2, "銃の腕は、鈍ってないでしょうね？"},
    {190, 2, "いいわ。@遠くを狙うのは、あなたに任せるわ。"},
    {290, 5, "今後とも、よろしく頼むぜ。"},
};
constexpr auto kGunnerJoined = WithLinesOf(kGunner, kGunnerInParty);

// Event 121's scene at rest: the item base and the repaired umbrella.
void DrawUmbrellaAtRest(CEvent& e) {
    DrawImage(-300, -140, e.imageHandles[1], 1);
    DrawImageRotated(280, 300, 1.0, 0.0, e.imageHandles[5], 1, 0);
}

}  // namespace

template <>
EventResult CStoryEvent<121>::Run() {
    if (IsFirstFrame(*this)) {
        // The position in the list is the index in imageHandles: 1 is the item base and 5 the
        // umbrella, as drawn by DrawUmbrellaAtRest. The two null entries keep 2 and 3 free for the
        // roster pictures loaded next.
        LoadDungeonScript(*this, {"img1/Event/Alert.png", "img1/Event/ItemBase1.png", nullptr, nullptr,
                                  "img1/Event/Join2.png", "img1/Event/EventGraph01.png",
                                  "img1/Event/Join1.png"});
        LoadRosterPicture(*this, 2, 7, "2_L.png");
        LoadRosterPicture(*this, 3, 7, "2_S.png");
    }
    DrawDungeonFrame(*this, FadingStep(*this, {70, 410}));
    // Takes over from step 240, which slides the pictures in, and covers the banner steps too.
    // Step 410 draws them itself while fading them out.
    if (step >= 250 && step <= 400) DrawUmbrellaAtRest(*this);
    switch (step) {
        case 0:
            // The repaired umbrella, item 819, is looked for once, when the opening has ended.
            // GoToStep then replaces the usual first turn, 10, with the second visit at 200.
            if (OpeningStep(*this) && CEquipList::ownedCount[819] != 0) GoToStep(*this, 200);
            return EventResult::EVENT_CONTINUE;
        case 20: {
            // Item 818 means the umbrella has been recovered but is still broken. With 819 in hand
            // this step is not reached, because step 0 has jumped past it.
            const char* line = CEquipList::ownedCount[818] >= 1 ? kUmbrellaBroken : kUmbrellaNotFound;
            DialogueStep(*this, 1, line, 4, 30, 11, 4);
            return EventResult::EVENT_CONTINUE;
        }
        case 240: {
            const int f = stepFrame;
            SetBlendMode(BLEND_ALPHA, 6 * f);
            // Both pictures move right by one pixel a frame for 40 frames. The base goes from -339
            // at frame 1 to -300, the umbrella from 241 to 280. These are the positions in
            // DrawUmbrellaAtRest, so nothing jumps when step 250 takes over; change them in both
            // places.
            DrawImage(f < 40 ? f - 340 : -300, -140, imageHandles[1], 1);
            DrawImageRotated(f < 40 ? 240 + f : 280, 300, 1.0, 0.0, imageHandles[5], 1, 0);
            SetBlendMode(BLEND_NONE, 0);
            // The pictures stop at frame 40 and rest until frame 80 before her line begins.
            if (f > 79) GoToStep(*this, 250);
            return EventResult::EVENT_CONTINUE;
        }
        // The last two numbers are the indices of Join1.png and Join2.png in the list above. Other
        // recruit scenes leave them out, but here the lower indices hold the umbrella pictures.
        case 340: RecruitShowStep(*this, RosterFullName(*this, 7), 350, 6, 4); return EventResult::EVENT_CONTINUE;
        case 350: RecruitHideStep(*this, RosterFullName(*this, 7), 360, 6, 4); return EventResult::EVENT_CONTINUE;
        case 410:
            // Fades the umbrella from 228 at frame 1 to 0 at frame 20. The blend mode is reset
            // afterwards so that later drawing is not affected.
            SetBlendMode(BLEND_ALPHA, 240 - 12 * stepFrame);
            DrawUmbrellaAtRest(*this);
            SetBlendMode(BLEND_NONE, 0);
            // Done in the first frame, so the flag, the item and the joining change once and
            // together. The umbrella is used up here, not when it is shown at 240. The first visit
            // closes at 70 without coming here, so she can be visited again.
            if (stepFrame == 1) {
                FinishOwnFlag(*this);
                CEquipList::ownedCount[819] = 0;
                RecruitCharacter(*this, 7);
            }
            break;
        default: break;
    }
    // Membership is tested with 7, her roster number, although her lines carry 102.
    return PlayDungeonScene(*this, 7, kOwner, kOwnerJoined, {70, 410}) != 0 ? EventResult::EVENT_DONE
                                                           : EventResult::EVENT_CONTINUE;
}

template <>
EventResult CStoryEvent<122>::Run() {
    if (IsFirstFrame(*this)) LoadDungeonScript(*this, {"img1/Event/Alert.png"});
    DrawDungeonFrame(*this, FadingStep(*this, {120}));
    switch (step) {
        case 110:
            // He leaves while the last line stays in the box.
            if (stepFrame == 1) SetPortrait(0, 0);
            // The text waits until frame 60, so the previous line stays in the box for a second or
            // so after he has gone.
            TimedDialogueStep(*this, 60, 68,
                              Joined(*this, 18) ? "……また行っちゃいました。@風みたいな人ですね。"
                                                : "……行っちゃいました。@風みたいな人でしたね。",
                              1, 120);
            return EventResult::EVENT_CONTINUE;
        case 120:
            // He does not join in this scene; it finishes its own flag and opens event 216
            // instead.
            if (stepFrame == 1) {
                FinishOwnFlag(*this);
                SetEventFlag(*this, 216, 1);
            }
            break;
        default: break;
    }
    return PlayDungeonScene(*this, 18, kScout, kScoutJoined, {120}) != 0 ? EventResult::EVENT_DONE
                                                       : EventResult::EVENT_CONTINUE;
}

template <>
EventResult CStoryEvent<123>::Run() {
    if (IsFirstFrame(*this)) LoadDungeonScript(*this, {"img1/Event/Alert.png", "img1/Event/EventGraph03.png"});
    DrawDungeonFrame(*this, FadingStep(*this, {130}));
    // Read after the first-frame load, which fills the handles. Index 1 is the second picture in
    // the list.
    const int sphere = imageHandles[1];
    // Keeps the sphere in place from 40 to 100. Steps 30 and 110 are outside the range because
    // they draw it moving and fading, and would otherwise show it twice.
    if (step >= 40 && step <= 100) DrawImage(0, 0, sphere, 1);
    switch (step) {
        case 30:
            SetBlendMode(BLEND_ALPHA, 6 * stepFrame);
            // Slides in from the left by one pixel a frame, from -39 at frame 1 to 0 at frame 40,
            // while alpha grows by 6 to 240. From frame 40 on it stays at 0, however long the
            // player leaves the line open.
            DrawImage(stepFrame < 40 ? stepFrame - 40 : 0, 0, sphere, 1);
            SetBlendMode(BLEND_NONE, 0);
            TimedDialogueStep(*this, 1, 40, "木々の向こうに、黒い球体が静かに浮かんでいる。", 0, 40);
            return EventResult::EVENT_CONTINUE;
        case 90:
            TimedDialogueStep(*this, 30, 38, "……ハラ……ヘッタ……。@……ニク……。", 8, 100);
            return EventResult::EVENT_CONTINUE;
        case 100:
            TimedDialogueStep(*this, 30, 38, "……ニク……ドコ……。", 8, 110);
            return EventResult::EVENT_CONTINUE;
        case 110:
            SetBlendMode(BLEND_ALPHA, 255 - 6 * stepFrame);
            // Drifts back to the left while fading: at frame 20 it is at -20 with alpha 135, and
            // the alpha passes 0 at frame 43. The remark comes at frame 80, when the sphere has
            // gone.
            DrawImage(-stepFrame, 0, sphere, 1);
            SetBlendMode(BLEND_NONE, 0);
            TimedDialogueStep(*this, 80, 88, "……行っちまったな。@腹が減ってるって言ってたか？", 3, 120);
            return EventResult::EVENT_CONTINUE;
        case 130:
            // Flag 124 opens the next meeting with the sphere. It is set as closing begins, once.
            if (stepFrame == 1) {
                FinishOwnFlag(*this);
                SetEventFlag(*this, 124, 1);
            }
            break;
        default: break;
    }
    return PlayDungeonScene(*this, 8, kSphere, kSphereJoined, {130}) != 0 ? EventResult::EVENT_DONE
                                                        : EventResult::EVENT_CONTINUE;
}

template <>
EventResult CStoryEvent<124>::Run() {
    if (IsFirstFrame(*this)) LoadDungeonScript(*this, {"img1/Event/Alert.png"});
    DrawDungeonFrame(*this, FadingStep(*this, {200}));
    // The flags are changed as closing starts, before PlayDungeonScene plays the closing step.
    // Flag 127 opens the scene in which the meat is handed over.
    if (step == 200 && stepFrame == 1) {
        FinishOwnFlag(*this);
        SetEventFlag(*this, 127, 1);
    }
    return PlayDungeonScene(*this, 8, kHungry, kHungryJoined, {200}) != 0 ? EventResult::EVENT_DONE
                                                        : EventResult::EVENT_CONTINUE;
}

template <>
EventResult CStoryEvent<127>::Run() {
    if (IsFirstFrame(*this)) {
        LoadMessageBox(*this);
        LoadBannerPictures(*this);
    }
    // Step 40 ends the visit without enough meat, step 290 the one in which she joins.
    DrawDungeonFrame(*this, FadingStep(*this, {40, 290}));
    switch (step) {
        case 0:
            // Three pieces of item 13 are needed: with 2 the scene goes on to the reminder at 10,
            // with 3 it jumps to 100. The count is taken once, after the opening, and decides the
            // whole visit.
            if (OpeningStep(*this) && CEquipList::ownedCount[13] >= 3) GoToStep(*this, 100);
            return EventResult::EVENT_CONTINUE;
        case 140:
            // The long wait to frame 100 stands for the meal; 150 is her first line with fuel
            // again.
            TimedDialogueStep(*this, 100, 108, "……ごちそうさま。", 8, 150);
            return EventResult::EVENT_CONTINUE;
        case 270: RecruitShowStep(*this, RosterFullName(*this, 8), 280); return EventResult::EVENT_CONTINUE;
        case 280: RecruitHideStep(*this, RosterFullName(*this, 8), 290); return EventResult::EVENT_CONTINUE;
        case 290:
            // This step is reached through the jump at step 0, so at least three pieces were owned
            // when the scene began; 5 become 2. Paying in the first frame keeps the closing frames
            // from taking three more each. The reminder closes at 40 and takes nothing, so the
            // event stays open.
            if (stepFrame == 1) {
                FinishOwnFlag(*this);
                RecruitCharacter(*this, 8);
                CEquipList::ownedCount[13] -= 3;
            }
            break;
        default: break;
    }
    return PlayDungeonScene(*this, 8, kThreeMeats, kThreeMeatsJoined, {40, 290}) != 0 ? EventResult::EVENT_DONE
                                                                : EventResult::EVENT_CONTINUE;
}

template <>
EventResult CStoryEvent<125>::Run() {
    if (IsFirstFrame(*this)) {
        LoadMessageBox(*this);
        LoadBannerPictures(*this);
    }
    DrawDungeonFrame(*this, FadingStep(*this, {300}));
    switch (step) {
        // The banner interrupts the talk: 260 leads here, and after 280 the table goes on with his
        // greeting at 290.
        case 270: RecruitShowStep(*this, RosterFullName(*this, 5), 280); return EventResult::EVENT_CONTINUE;
        case 280: RecruitHideStep(*this, RosterFullName(*this, 5), 290); return EventResult::EVENT_CONTINUE;
        case 300:
            // He joins as the scene closes, after the greeting, and the first-frame test keeps it
            // to one time.
            if (stepFrame == 1) {
                FinishOwnFlag(*this);
                RecruitCharacter(*this, 5);
            }
            break;
        default: break;
    }
    // Number 5 serves as his speaker number in the table and as his roster number, so the same
    // value picks the script and recruits him.
    return PlayDungeonScene(*this, 5, kGunner, kGunnerJoined, {300}) != 0 ? EventResult::EVENT_DONE
                                                        : EventResult::EVENT_CONTINUE;
}
