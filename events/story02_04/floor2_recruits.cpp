// Floor 2 recruits: the ice thief beaten by a roaming beast (210) and the
// sprout that wakes the forest healer (211, 218).
#include "app/system.h"
#include "dungeon/dungeon.h"
#include "events/event_list.h"
#include "events/story02_04/story02_04.h"
#include "party/party.h"
#include "platform/platform.h"
#include "tables/equip_list.h"
#include "town/town.h"

namespace story02_04 {
namespace {

// Plays two recruitments and the scene that prepares the second. 210 draws its own frame through
// Frame210 and Fade210, because the talk pauses to explain the floor map. 211 shows the sprout and
// sets flag 218 to 1; 218 then counts the leaves (item 561, three needed) and either ends early
// with nothing changed or spends them and recruits roster 10. The line tables of 210 and 218 have
// variants built by WithLinesOf and picked by who has joined, while steps without a row are run by
// each Run itself.
constexpr int kLeaf = 561;

constexpr ScriptLine k210Lines[] = {
    {10, 2, "ちょっと、あそこに誰か倒れてるわ！"},
    {20, 6, "……あの人。@わたしの剣を持っていった人。"},
    {30, 9, "うう……。@つめたい床、きもちいい……。"},
    {40, 6, "……しっかりして。何があったの？"},
    {50, 2, "ひどい傷ね。魔物にやられたの？"},
    {60, 4, "今、手当てをいたしますね。"},
    {70, 1, "しっかりしてください！@大丈夫ですか！？"},
    {80, 4, "命に別状はないようです。@ですが、この傷は……。"},
    {90, 1, "いったい何にやられたんでしょう？"},
    {100, 4, "おそらく、この階層をうろつく@大きな魔物でしょう。"},
    {110, 1, "うろつく魔物……ですか？"},
    {120, 4, "ええ。見ていただいた方が@早いかもしれません。"},
    {140, 6, "……地図を見て。"},
    {160, 2, "地図の上で、何かが動いてるわ。"},
    {170, 4, "あれが徘徊する魔物の印です。@わたしたちの位置を嗅ぎつけて寄ってきます。"},
    {190, 4, "触れてしまえば戦いは避けられません。@普通の魔物よりずっと手強いのです。"},
    {200, 4, "逃げることもできますが、@しつこく追ってくる魔物もいます。"},
    {210, 2, "なるほどね。@地図をよく見て動けってことか。"},
    {220, 4, "その通りです。@勝てない相手からは距離を取りましょう。"},
    {230, 4, "倒せれば、良い品を落とすこともあります。"},
    {240, 1, "この人は、@あの魔物に挑んだんでしょうか。"},
    {250, 2, "光る物でも持ってたのかしら。"},
    {260, 9, "……わたし、イルサノエル。@あいつ、きらきらの石、持ってた。@取ろうとしたら、負けた。"},
    {270, 1, "やっぱり……。"},
    {280, 4, "一人では危険です。@わたしたちと一緒に参りませんか？"},
    {290, 6, "……いいの？　わたしの剣を@持っていった人なのに。"},
    {300, 4, "剣は返していただきましたから。"},
    {310, 2, "それに、ほっといたら@また同じ目に遭いそうだし。"},
    {340, 1, "これからよろしくお願いしますね！", 10, 1},
};
const PortraitChange k210Portraits[] = {{10, 11, 2}, {20, 10, 6}, {30, 0, 9},  {60, 10, 4},  {70, 11, 1},
                                        {190, 10, 4}, {210, 11, 2}, {240, 10, 1}, {260, 0, 9}, {280, 11, 4},
                                        {290, 10, 6}, {310, 11, 2}};
// The thief can be found after the sword is taken back from her on floor 1
// and before the swordswoman (roster 6) joins: then roster 3 knows her, and
// his portrait stands where the swordswoman's would.
constexpr ScriptLine k210InFenasPlace[] = {
    {20, 3, "……あいつだ。@剣を盗んでいった奴だぜ。"},
    {40, 3, "……おい、しっかりしろ。@何があった？"},
    {140, 3, "……地図を見てみろ。"},
    {290, 3, "……いいのか？　剣を@盗んでいった奴だぜ。"},
};
constexpr auto k210LinesBeforeFena = WithLinesOf(k210Lines, k210InFenasPlace);
// The thief already one of the party (a game that starts with every
// companion joined): she ran after a shining stone alone.
constexpr ScriptLine k210InParty[] = {
    {240, 1, "イルサノエルさんは、@あの魔物に挑んだんでしょうか。"},
    {260, 9, "……ごめん。@あいつ、きらきらの石、持ってた。@取ろうとしたら、負けた。"},
    {280, 4, "一人では危険です。@これからは、離れずに参りましょう。"},
    {300, 4, "ふふ、それも仲間の性分ですね。"},
    {340, 1, "これからも、よろしくお願いしますね！", 10, 1},
};
constexpr ScriptLine k210FenaWithHer[] = {
    {20, 6, "……イルサノエル。@また一人で先に行ってた。"},
    {290, 6, "……目を離すと、@すぐきらきらを追いかける。"},
};
constexpr ScriptLine k210CorinWithHer[] = {
    {20, 3, "……イルサノエルじゃねえか。@また一人で先に行ってたのか。"},
    {290, 3, "……目を離すと、@すぐ光り物を追いかけやがる。"},
};
constexpr auto k210LinesJoined = WithLinesOf(WithLinesOf(k210Lines, k210InParty), k210FenaWithHer);
// The last table must be laid on after k210InFenasPlace, which k210LinesBeforeFena already holds:
// both rewrite 20 and 290, and the later one wins. Steps 40 and 140 keep roster 3's words from the
// earlier table.
constexpr auto k210LinesJoinedBeforeFena =
    WithLinesOf(WithLinesOf(k210LinesBeforeFena, k210InParty), k210CorinWithHer);
const PortraitChange k210PortraitsBeforeFena[] = {{10, 11, 2},  {20, 10, 3},  {30, 0, 9},   {60, 10, 4},
                                                  {70, 11, 1},  {190, 10, 4}, {210, 11, 2}, {240, 10, 1},
                                                  {260, 0, 9},  {280, 11, 4}, {290, 10, 3}, {310, 11, 2}};
// Gives the strength of the black box laid over the floor: 200 for ordinary talk, 0 while the map
// is explained (140 to 170). Step 0 climbs to 200 in 20 frames, step 130 falls to 0 in 20, and
// step 180 climbs back by 5 a frame, so frame 10 gives 50 and frame 40 gives 200.
int Fade210(const CEvent& e) {
    const int f = e.stepFrame;
    if (e.step == 0) return f * 10 < 200 ? 10 * f : 200;
    if (e.step == 130 || e.step == 350) return 200 - 10 * f;
    if (e.step >= 140 && e.step <= 170) return 0;
    if (e.step == 180) return 5 * f < 200 ? 5 * f : 200;
    return 200;
}

// The frame of event 210: its own view of the floor in place of the
// dungeon's, with the floor's status display while the map is shown.
void Frame210(CEvent& e) {
    // The event counts its own frames here, once per Run. The waits, blinks and fades of 210 read
    // stepFrame, so a second call in one frame would double their speed.
    ++e.stepFrame;
    CDungeon* d = e.dungeon;
    CSystem* sys = e.system;
    if (d != nullptr) {
        // The floor's tint is meant for the background pictures; brightness goes back to 255
        // below, or the map and the pictures after it would be tinted too.
        SetDrawBrightness(d->tint[0], d->tint[1], d->tint[2]);
        DrawImage(0, 0, d->backImages[0], 1);
        SetBlendMode(BLEND_ALPHA, 255);
        DrawImage(0, 0, d->backImages[1], 1);
        SetBlendMode(BLEND_ADD, 255);
        DrawImage(0, 0, d->backImages[1], 1);
        SetBlendMode(BLEND_NONE, 0);
        SetDrawBrightness(255, 255, 255);
    }
    // Darkens the background but comes before the map, so the map stands out against it.
    DrawBlackBox(160);
    if (d != nullptr) {
        SetBlendMode(BLEND_ALPHA, 128);
        DrawImageRotated(400, 300, 1.0, 0.0, d->gridBaseImage, 1, 0);
        SetBlendMode(BLEND_NONE, 0);
        d->DrawMap(0, 0);
        if (sys != nullptr) d->DrawDungeonEffect(sys->sceneTimer);
        if (e.step >= 130 && e.step <= 180) d->DrawHud();
        if (e.eventList != nullptr && e.eventList->party != nullptr)
            e.eventList->party->DrawFrontRowStatusBar(d->tint[0], d->tint[1], d->tint[2]);
    }
    if (sys != nullptr && sys->town != nullptr) sys->DrawImageShaken(0, 0, sys->town->upperAccessoryPicture, 1, 1);
    DrawFormattedText(8, 14, MakeColour(255, 255, 255), sys ? sys->font16 : -1, "%s", "第二階層　獣の通り道");
    // Laid over background, map and status bar but before portraits and message, so the floor dims
    // while the speakers stay bright.
    DrawBlackBox(Fade210(e));
    e.DrawPortraits();
    if (e.messageShown == 1 && d != nullptr) e.DrawMessage(d->tint[0], d->tint[1], d->tint[2]);
}

// Handle 0 is the first picture 210 loads, so the pointer picture must stay first in that list.
void DrawPointer(CEvent& e) { DrawImageRotated(584, 90, 1.0, 0.0, e.imageHandles[0], 1, 0); }

// The sprout of events 211 and 218.
void DrawSprout(CEvent& e) { DrawImageRotated(180, 336, 1.0, 0.0, e.imageHandles[0], 1, 0); }

// Moves the sprout from x 121 to 180 in 60 frames while it fades in. It ends at the very position
// DrawSprout uses, so nothing jumps when the next step takes over. After 90 frames WaitStep goes
// on to the step given in next.
bool SproutSlideIn(CEvent& e, int next) {
    const int f = e.stepFrame;
    SetBlendMode(BLEND_ALPHA, 5 * f);
    DrawImageRotated(f + 120 < 180 ? f + 120 : 180, 336, 1.0, 0.0, e.imageHandles[0], 1, 0);
    SetBlendMode(BLEND_NONE, 0);
    return WaitStep(e, 90, next);
}

const ScriptLine k211Lines[] = {
    {10, 3, "おい、足元を見てみな。"},
    {20, 1, "わあ、小さな芽が出ています。"},
    {30, 3, "樹の中に芽が生えるなんて、@聞いたことがねえな。"},
    {50, 2, "ただの芽じゃないわ。@強い魔力が渦巻いてる。"},
    {60, 3, "魔物の卵みたいなもんか？"},
    {70, 1, "そんな感じはしません。@なんだか、眠っているみたい。"},
    {80, 2, "お腹を空かせてる、@って感じにも見えるわね。"},
    {90, 1, "何を食べるんでしょう？"},
    {100, 2, "大樹の芽なら、@大樹の若葉が好物なんじゃない？"},
    {110, 3, "若葉なら魔物が落とすこともある。@探せば見つかるだろう。"},
    {120, 2, "三枚もあれば足りると思うわ。"},
    {130, 3, "よし、集めたらまた来てやるか。"},
    {140, 3, "それまで枯れるんじゃねえぞ。"},
};
const PortraitChange k211Portraits[] = {{10, 11, 3}, {20, 10, 1}, {50, 11, 2}, {60, 10, 3}, {70, 10, 1}, {110, 10, 3}};

// Two conversations share this table: 20 to 50 when leaves are short, 110 to 360 when there are
// enough. Step 0 of Run picks between them, and the first one runs on from 50 into the closing
// step 60.
constexpr ScriptLine k218Lines[] = {
    {20, 2, "例の芽ね。まだ眠ってるわ。"},
    {30, 3, "大樹の若葉が三枚いるんだったな。"},
    {40, 2, "もう少し集めてからにしましょう。"},
    {50, 3, "ちゃんと待ってろよ。"},
    {110, 1, "大樹の若葉、三枚集まりました！"},
    {120, 2, "それじゃ、芽にあげてみましょう。"},
    {130, 3, "食いつくかどうか、見物だな。"},
    {140, 3, "……おっ、葉っぱを吸い込んだぞ。"},
    {150, 2, "魔力が膨らんでいくわ！"},
    {170, 10, "……ふわぁ。@よく寝たぁ。", -1, 0, 0, 210, 218},
    {180, 1, "お、女の子が出てきました！"},
    {190, 2, "芽の中に人が眠ってたっていうの！？"},
    {200, 3, "長生きはするもんだな……。"},
    {210, 10, "あなたたちが起こしてくれたの？@若葉、とってもおいしかった。"},
    {220, 2, "あなた、いったい何者なの？"},
    {230, 10, "わたしはジェッサ。森の癒し手よ。@大樹の根元で眠ってたはずなんだけど。"},
    {240, 1, "根元で眠っていたのに、@どうしてこんな所に？"},
    {250, 2, "大樹が伸びるのと一緒に@運ばれてきたのかしら。"},
    {260, 10, "たぶんそう。@大樹はずっと上に伸びてるから。"},
    {270, 10, "ねえ、あなたたちは@大樹を登っているの？"},
    {280, 10, "だったら、わたしも連れていって。@上で何が起きてるのか知りたいの。"},
    {290, 2, "いいけど、危ない所よ？"},
    {300, 10, "平気。傷を癒すのは得意だから。"},
    {310, 1, "癒し手さんが来てくれたら心強いです！"},
    {320, 10, "決まりね。よろしく！"},
    {330, 3, "起き抜けだってのに元気な嬢ちゃんだ。"},
    {340, 3, "ま、賑やかなのは嫌いじゃねえ。"},
    {350, 10, "ふふ、よろしくね、おじさん。"},
    {360, 1, "ジェッサさん、これからよろしくお願いします！"},
};
// With a game that starts with every companion joined, the healer is one
// of the party: she has fallen asleep in the sprout.
constexpr ScriptLine k218InParty[] = {
    {180, 1, "ジェッサさんが出てきました！"},
    {190, 2, "いつの間に、@芽の中で眠ってたのよ！？"},
    {210, 10, "みんなが起こしてくれたの？@若葉、とってもおいしかった。"},
    {220, 2, "あなた、いったい何してたの？"},
    {230, 10, "森の癒し手は、芽を見ると眠くなるの。@気づいたら、中で寝てたみたい。"},
    {240, 1, "芽の中で眠っていたなんて、@どうやって入ったんですか？"},
    {250, 2, "芽に呼ばれでもしたのかしら。"},
    {260, 10, "たぶんそう。@大樹の芽は、癒し手を呼ぶから。"},
    {270, 10, "ねえ、まだ大樹を登っていくのよね？"},
    {280, 10, "だったら、わたしも一緒に行く。@上で何が起きてるのか知りたいの。"},
    {290, 2, "もちろん。もう寝ないでよ？"},
    {300, 10, "平気。もう眠くないから。"},
    {310, 1, "ジェッサさんがいてくれたら心強いです！"},
    {320, 10, "決まりね。またよろしく！"},
    {360, 1, "ジェッサさん、これからもよろしくお願いします！"},
};
constexpr auto k218LinesJoined = WithLinesOf(k218Lines, k218InParty);
const PortraitChange k218Portraits[] = {{20, 11, 2}, {30, 10, 3}, {110, 10, 1}, {120, 11, 2}, {130, 10, 3},
                                        {180, 10, 1}, {200, 10, 3}, {240, 10, 1}, {330, 11, 3}};

// Three short flashes and a final rise. A flash starts near 100 and drops by 6 a frame: frame 40
// gives 100, frame 50 gives 40. The pauses between flashes give 0, and from 140 the value climbs
// by 4 a frame to 240 at frame 200, when step 170 takes over the white.
int Glow218(int f) {
    if (f >= 1 && f <= 19) return 100 - 6 * f;
    if (f >= 40 && f <= 59) return 100 - 6 * (f - 40);
    if (f >= 80 && f <= 99) return 100 - 6 * (f - 80);
    if (f >= 140) return 4 * f - 560;
    return 0;
}

}  // namespace

template <>
EventResult CFloorEvent<210>::Run() {
    if (IsFirstFrame(*this)) {
        LoadDungeonScript(*this, {"img1/Event/EventGraph06.png", "img1/Event/Join1.png", "img1/Event/Join2.png"});
    }
    Frame210(*this);
    const bool fena = Joined(*this, 6);
    // Roster 9 decides whether the thief is met as a stranger or a companion, roster 6 who speaks
    // in the swordswoman's place, which makes four scenes.
    const Scene scene = Joined(*this, 9)
                            ? (fena ? MakeScene(k210LinesJoined, k210Portraits)
                                    : MakeScene(k210LinesJoinedBeforeFena, k210PortraitsBeforeFena))
                        : fena ? MakeScene(k210Lines, k210Portraits)
                               : MakeScene(k210LinesBeforeFena, k210PortraitsBeforeFena);
    const int f = stepFrame;
    switch (step) {
        case 0: OpeningStep(*this); return EventResult::EVENT_CONTINUE;
        case 120:
            if (PlaySceneLine(*this, scene)) {
                if (step == 130) SetPortraits(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
            }
            return EventResult::EVENT_CONTINUE;
        case 130: WaitStep(*this, 90, 140); return EventResult::EVENT_CONTINUE;
        case 150:
            // The pointer blinks and then stays: shown in frames 1 to 19, hidden 20 to 39, shown
            // 40 to 59, hidden 60 to 79, and shown from 80 until step 160 begins.
            if ((f >= 1 && f <= 19) || (f >= 40 && f <= 59) || f >= 80) DrawPointer(*this);
            WaitStep(*this, 120, 160);
            return EventResult::EVENT_CONTINUE;
        case 160:
        case 170: DrawPointer(*this); break;
        // The pointer fades by 6 a frame, down to 3 at frame 42, while Fade210 darkens the map to
        // 200 by frame 40, so both go together.
        case 180:
            SetBlendMode(BLEND_ALPHA, 255 - 6 * f);
            DrawPointer(*this);
            SetBlendMode(BLEND_NONE, 0);
            WaitStep(*this, 60, 190);
            return EventResult::EVENT_CONTINUE;
        // The banner takes up both steps, counted from 320; the scene resumes with the greeting at
        // 340.
        case 320:
        case 330: JoinBanner(*this, 320, 9); return EventResult::EVENT_CONTINUE;
        case 350:
            if (ClosingStep(*this, false)) {
                FinishOwnFlag(*this);
                SetEventFlag(*this, 43, 1);
                RecruitCharacter(*this, 9);
                return EventResult::EVENT_DONE;
            }
            return EventResult::EVENT_CONTINUE;
        default: break;
    }
    PlaySceneLine(*this, scene);
    return EventResult::EVENT_CONTINUE;
}

template <>
EventResult CFloorEvent<211>::Run() {
    Preamble(*this, {"img1/Event/EventGraph07.png"}, {150});
    if (step == 40) {
        SproutSlideIn(*this, 50);
        return EventResult::EVENT_CONTINUE;
    }
    if (step >= 50 && step <= 140) DrawSprout(*this);
    // The sprout fades while the scene closes, its additive strength falling from 241 in frame 1
    // to 3 in frame 18.
    if (step == 150) {
        SetBlendMode(BLEND_ADD, 255 - 14 * stepFrame);
        DrawSprout(*this);
        SetBlendMode(BLEND_NONE, 0);
    }
    const int closed = PlayScene(*this, MakeScene(k211Lines, k211Portraits), {150});
    if (closed != 0) {
        FinishOwnFlag(*this);
        SetEventFlag(*this, 218, 1);
    }
    return DoneWhen(closed);
}

template <>
EventResult CFloorEvent<218>::Run() {
    Preamble(*this, {"img1/Event/EventGraph07.png", "img1/Event/Join1.png", "img1/Event/Join2.png"}, {60});
    const int f = stepFrame;
    switch (step) {
        // With 3 leaves or more the scene goes to 100 and the sprout is fed; with 2 it goes to 10
        // and the party leaves again.
        case 0: BranchAtWaitEnd(*this, CEquipList::ownedCount[kLeaf] >= 3 ? 100 : 10); break;
        case 10: SproutSlideIn(*this, 20); break;
        case 100: SproutSlideIn(*this, 110); break;
        case 160:
            DrawSprout(*this);
            DrawWhiteFlashBox(Glow218(f));
            WaitStep(*this, 200, 170);
            break;
        case 170:
            // Carries on from Glow218: the white starts at 298 and reaches 0 at frame 150. The
            // sprout is no longer drawn from this step on.
            DrawWhiteFlashBox(300 - 2 * f);
            // This step plays its line without a portrait table, so roster 10 is put into slot 0
            // by hand.
            if (f == 1) SetPortrait(0, 10);
            PlaySceneLine(*this, Joined(*this, 10) ? MakeScene(k218LinesJoined) : MakeScene(k218Lines));
            break;
        case 370:
        case 380: JoinBanner(*this, 370, 10); break;
        case 60:
            // Ends without finishing the flag or touching the leaves, so the event stays open for
            // a visit with more of them.
            if (ClosingStep(*this, false)) return EventResult::EVENT_DONE;
            break;
        case 390:
            if (ClosingStep(*this, false)) {
                FinishOwnFlag(*this);
                // Takes just the three leaves, so 2 of 5 remain. The branch at step 0 let only a
                // count of 3 or more come this way, which keeps the result from going below 0.
                CEquipList::ownedCount[kLeaf] -= 3;
                RecruitCharacter(*this, 10);
                return EventResult::EVENT_DONE;
            }
            break;
        default:
            if ((step >= 20 && step <= 50) || (step >= 110 && step <= 150)) DrawSprout(*this);
            PlaySceneLine(*this, Joined(*this, 10) ? MakeScene(k218LinesJoined, k218Portraits)
                                                   : MakeScene(k218Lines, k218Portraits));
            break;
    }
    return EventResult::EVENT_CONTINUE;
}

}  // namespace story02_04
