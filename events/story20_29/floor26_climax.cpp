// Floor 26's climax (2611), steps 0 to 870: the dragon's confrontation,
// the rule of its battles, the fight with its five heads and its own form,
// the sword given to the chosen character, the collapsing dragon and the
// white-out that ends the climax. The epilogue follows in its own file.
#include <cstdio>
#include <iterator>

#include "app/system.h"
#include "battle/battle.h"
#include "dungeon/dungeon.h"
#include "events/dungeon_link.h"
#include "events/event_list.h"
#include "events/story20_29/floor26_climax.h"
#include "events/story20_29/late_scene.h"
#include "events/story20_29/story20_29.h"
#include "party/party.h"
#include "platform/platform.h"
#include "tables/character.h"

namespace story20_29 {
namespace floor26_climax_rows {
namespace {

using late_scene::J;
using late_scene::L;
using late_scene::P;

constexpr int kChosen = 10;       // work slot of the chosen character
constexpr int kSavedVolume = 20;  // work slot of the music volume on the first frame

constexpr ScriptLine k2611[] = {
    {20, 120, "……来たか。@剣を携えし者たちよ。", -1, 0, 0, 61, 68, 0},
    L(30, 120, "我はこの頂を守りし竜。@汝らを待っていた。"),
    L(40, 108, "約束通り来たぞ、竜よ。"),
    P(50, 50, 11, 50, "五つの属性が@一つの体に渦巻いている……。"),
    P(60, 4, 10, 4, "なんという@大きさでしょう……。"),
    P(70, 37, 0, 37, "雷より速く動けても、@この巨体は止められそうにないな。"),
    P(80, 36, 1, 36, "壊しがいが@ありそうじゃないか。"),
    P(90, 52, 11, 52, "天秤が@竜にも剣にも傾かない……。"),
    P(100, 44, 10, 44, "竜の時は@何百年も止まったままね。"),
    P(110, 2, 0, 2, "話し合いで@済ませる気はないんでしょうね。"),
    P(120, 1, 1, 1, "竜さん、@わたしたちは戦いたくありません。"),
    L(130, 120, "汝の心は@清いのだろう。"),
    L(140, 120, "だが言葉では@何も確かめられぬ。"),
    L(150, 108, "竜よ。@汝は何を恐れている。"),
    L(160, 108, "我が再び@人を裏切ることか。"),
    L(170, 108, "それとも@汝が独りでなくなることか。"),
    L(180, 108, "答えよ。"),
    L(190, 120, "……黙れ。"),
    L(200, 120, "汝には@分かるまい。"),
    L(210, 108, "分かるとも。@我は汝の牙だったのだから。"),
    L(220, 108, "独りで頂を守る痛みも、@その寂しさも。"),
    L(230, 108, "だから我は@この者たちと来た。"),
    L(240, 120, "ならば@その者たちの力を示せ。"),
    L(250, 120, "五つの首、@全てを退けてみよ！"),
    L(260, 108, "……アリア。@聞け。"),
    L(270, 108, "竜の首は五つ、@五行の力を宿している。"),
    L(280, 108, "我が力を@汝らに分けよう。"),
    J(290, 108, 291, "五行の加護だ。@受け取れ！"),
    L(300, 2, "力が……@体の奥から湧いてくるわ！"),
    L(310, 1, "これが、@剣さんの力……。"),
    P(320, 51, 10, 51, "盾がいつもより@軽く感じる。"),
    P(330, 30, 0, 30, "毒花も@負けずに咲かせてみせるわ。"),
    P(340, 46, 1, 46, "反転の刃、@いつでも抜ける。"),
    P(350, 16, 11, 16, "星が告げているわ。@今夜は勝てる、と。"),
    P(360, 25, 10, 25, "竜の息吹も@真似してみせようか。"),
    P(370, 24, 0, 24, "紅蓮の拳で@焼き尽くしてやる！"),
    P(380, 23, 1, 23, "よし、@一番槍はもらった！"),
    P(390, 36, 11, 36, "全部まとめて@ぶっ壊すよ！"),
    P(400, 37, 10, 37, "首の一つや二つ、@痺れさせてやる。"),
    P(410, 27, 0, 27, "嵐よ、@皆を守れ。"),
    P(420, 52, 1, 52, "天秤よ、@今だけは揺れないで。"),
    P(430, 51, 0, 51, "みんな、@盾の後ろから離れるな！"),
    L(440, 120, "……来るがよい。"),
    J(450, 120, 470, "五つの首の裁き、@受けてみよ！"),
    J(500, 120, 501, "……首を全て退けたか。"),
    P(510, 2, 11, 2, "はあ……はあ……@さすがに効いたわね。"),
    P(520, 1, 10, 1, "竜さん……@まだ、終わりじゃないのですね。"),
    P(530, 50, 0, 50, "属性の渦が@竜の体に集まっていく。"),
    J(540, 1, 541, "竜さん、@もうやめてください！"),
    J(541, 1, 550, "これ以上戦ったら@あなたの体が……！"),
    L(550, 120, "我が身など@どうなろうと構わぬ。"),
    L(560, 120, "我は頂の守り。@その務めだけが我の全て。"),
    L(570, 120, "務めを失えば@我には何も残らぬ。"),
    J(580, 120, 590, "ゆえに、@最後まで確かめる！"),
    L(600, 1, "なんて熱……！"),
    L(610, 50, "全ての属性が@炎に変わった……！"),
    L(620, 2, "これ、@まともに受けたらまずいわよ！"),
    L(630, 108, "……案ずるな。"),
    L(640, 108, "我が最後の力を@一人に託す。"),
    J(650, 108, 660, "我を振るう者よ、@前へ。"),
    L(690, 108, "竜よ、@これが人と剣の答えだ！"),
    L(700, 1, "コリンさん、みなさん、@支えてください！"),
    L(710, 2, "任せなさい！"),
    J(720, 120, 730, "来い……！@その答え、我に示せ！"),
    {780, 120, "我の牙は……@とうに折れていたのだな。", -1, 0, 0, 41, 48, 0},
    L(790, 120, "独りで守るうちに、@何を守っているのかを忘れていた。"),
    J(800, 120, 801, "剣よ。@汝は良き者たちと出会った。"),
    J(801, 120, 810, "我が牙であった頃より@ずっと強くなった。"),
    L(810, 108, "……竜よ。@汝も来ればよい。"),
    L(820, 120, "いや。@我はしばし眠ろう。"),
    L(830, 120, "頂の守りは@汝らに預ける。"),
    L(850, 120, "ありがとう、@小さき友よ。"),
    L(860, 120, "いつか目覚めた時は@汝らの話を聞かせてくれ……。"),
};
// The summit's cell can be reached before the dragon's apparition was met
// (2610): the sword then greets the dragon it has not seen since it was its
// fang, rather than keep a promise it never made.
constexpr ScriptLine k2611BeforeTheApparition[] = {
    L(40, 108, "……久しいな、竜よ。@我を覚えているか。"),
};
// The elemental (roster 50) joins on basement floor 48 and the
// shield-bearer (roster 51) in the town after the basement's gate, neither
// of which the summit waits for: until they have, the mage and the
// priestess read the five forces in the elemental's place and the tavern
// leader stands in the front line in the shield-bearer's.
constexpr ScriptLine k2611InZornsPlace[] = {
    P(50, 2, 11, 2, "五つの属性が@一つの体に渦巻いてるわ……。"),
    P(530, 4, 0, 4, "属性の渦が@竜の体に集まっていきます。"),
    L(610, 4, "全ての属性が@炎に変わりました……！"),
};
constexpr ScriptLine k2611InAmselsPlace[] = {
    P(320, 4, 10, 4, "杖がいつもより@軽く感じます。"),
    P(430, 3, 0, 3, "みんな、@俺の後ろから離れるなよ！"),
};
// The other members who rally before the heads join in scenes the summit
// need not wait for: until they have, the members who are there say their
// own words in their place.
constexpr ScriptLine k2611InKeltosPlace[] = {
    L(70, 3, "こいつは……@腕が鳴るってもんだぜ。"),
    L(400, 3, "首の一つや二つ、@この腕で押さえてやるぜ。"),
};
constexpr ScriptLine k2611InJunasPlace[] = {
    L(80, 2, "大きければいいって@ものじゃないわ。"),
    L(390, 2, "魔導の炎で@まとめて焼いてあげる！"),
};
constexpr ScriptLine k2611InBrisasPlace[] = {
    L(90, 4, "竜からも剣からも@強い想いを感じます……。"),
    L(420, 4, "剣鏡よ、@どうか皆を守って。"),
};
constexpr ScriptLine k2611InSannasPlace[] = {
    L(100, 1, "竜さんは@ずっと独りだったのですね……。"),
};
constexpr ScriptLine k2611InDenisPlace[] = {
    L(330, 2, "わたしの魔導も@負けないわよ。"),
};
constexpr ScriptLine k2611InUbelsPlace[] = {
    L(340, 4, "祈りの準備は@できています。"),
};
constexpr ScriptLine k2611InPellasPlace[] = {
    L(350, 1, "きっと、@勝てます！"),
};
constexpr ScriptLine k2611InYorinsPlace[] = {
    L(360, 3, "竜の息吹だろうと@受け止めてやるぜ。"),
};
constexpr ScriptLine k2611InXevasPlace[] = {
    L(370, 2, "炎なら@わたしも負けないわ！"),
};
constexpr ScriptLine k2611InWrensPlace[] = {
    L(380, 3, "よし、@一番乗りは俺だぜ！"),
};
constexpr ScriptLine k2611InAlvosPlace[] = {
    L(410, 4, "傷はわたしが@癒やします。"),
};
constexpr auto k2611Unpromised = WithLinesOf(k2611, k2611BeforeTheApparition);

// The lines of 2611 for the promise of 2610 made or not and the members
// who have joined.
const std::vector<StandIn> k2611StandIns = {
    StandInFor(50, k2611InZornsPlace),  StandInFor(51, k2611InAmselsPlace), StandInFor(37, k2611InKeltosPlace),
    StandInFor(36, k2611InJunasPlace),  StandInFor(52, k2611InBrisasPlace), StandInFor(44, k2611InSannasPlace),
    StandInFor(30, k2611InDenisPlace),  StandInFor(46, k2611InUbelsPlace),  StandInFor(16, k2611InPellasPlace),
    StandInFor(25, k2611InYorinsPlace), StandInFor(24, k2611InXevasPlace),  StandInFor(23, k2611InWrensPlace),
    StandInFor(27, k2611InAlvosPlace),
};
const StandInLines k2611Promised(k2611, k2611StandIns);
const StandInLines k2611NotPromised(k2611Unpromised.data(), k2611Unpromised.size(), k2611StandIns);

const ScriptLine* Lines2611(const CEvent& e) {
    return story10_19::FlagOf(e, 2610) >= 2 ? k2611Promised.For(e) : k2611NotPromised.For(e);
}

constexpr char kCollapse[] = "……見事だ。";
constexpr char kAnswer[] = "……はい。@この剣で、全部受け止めます！";
constexpr char kFarewell[] = "竜さん……@ゆっくり休んでください。";

constexpr const char* kRule[4] = {
    "この戦闘では、前衛にいる全ての味方キャラに",
    "５つ全ての「dovez」系統バフが付与されます！",
    "前衛キャラは毎ターンHP25％回復、MP33％回復、全能力25％上昇、",
    "全異常回復、戦闘不能時50％踏みとどまり効果を得ます！",
};

// The sword's call to the chosen character, by its short name.
const char* CallOf(const CEvent& e, int roster) {
    static char text[200];
    const CParty* party = e.eventList ? e.eventList->party : nullptr;
    const CCharacter* c =
        party != nullptr && roster >= 1 && roster < CHARACTER_RECORD_COUNT ? party->characters[roster] : nullptr;
    std::snprintf(text, sizeof text, "%s……。@汝に我が全てを託す。@我を振るい、竜の心を断ち切れ！",
                  c != nullptr ? c->shortName : "");
    return text;
}

// The first frame: the music volume and the chosen character, the member
// of subclass 120 in the formation, else character 1, else the member of
// the lowest filled slot.
void ChooseCharacter(CEvent& e) {
    int* work = e.scriptVars;
    work[kSavedVolume] = e.system != nullptr ? e.system->bgmVolume : 0;
    for (int i = 10; i <= 13; ++i) work[i] = 0;
    CParty* party = e.eventList ? e.eventList->party : nullptr;
    if (party == nullptr) return;
    for (int n = 1; n <= 56; ++n) {
        if (party->joined[n] >= 1 && party->characters[n] != nullptr && party->characters[n]->subclass == 120) {
            work[10] = n;
        }
    }
    for (int s = 11; s >= 0; --s) {
        const int m = party->formation[s];
        if (m == work[10]) work[11] = 1;
        if (m == 1) work[12] = 1;
        if (m != 0) work[13] = m;
    }
    if (work[10] >= 1 && work[11] >= 1) return;
    work[10] = work[12] < 1 ? work[13] : 1;
}

void DrawPicture(const CEvent& e, int mode, int alpha) {
    SetBlendMode(mode, alpha);
    DrawImage(0, -800, e.imageHandles[3], 1);
    SetBlendMode(BLEND_NONE, 0);
}

// Layers 4 and 5: the glows and the scene picture.
void Under2611(CEvent& e) {
    floor26_climax::DrawEpilogueBackdrop(e);
    const int s = e.step, f = e.stepFrame;
    if (s == 291) DrawWhiteFlashBox(6 * f + 6);
    if (s >= 292 && s <= 500) DrawWhiteFlashBox(255);
    if (s == 501) DrawWhiteFlashBox(250 - 4 * f);
    if (s == 590) DrawGlow(4 * f + 6, 255, 172, 32);
    if (s >= 600 && s <= 730) DrawGlow(255, 255, 172, 32);
    if (s == 660) DrawWhiteFlashBox(4 * f + 6);
    if (s >= 670 && s <= 860) DrawWhiteFlashBox(255);
    if (s == 870 && f < 500) DrawWhiteFlashBox(255);
    if (s == 10) DrawPicture(e, BLEND_ALPHA, f < 210 ? 0 : 255);
    if ((s >= 20 && s <= 470) || (s >= 500 && s <= 730)) DrawPicture(e, BLEND_NONE, 0);
    if (s == 490) DrawPicture(e, BLEND_ALPHA, 5 * f);
    if (s == 750) DrawPicture(e, BLEND_ALPHA, 2 * f);
    if (s == 760) DrawPicture(e, BLEND_ALPHA, 255);
    if (s == 770) DrawPicture(e, BLEND_ALPHA, 255 - f);
    if ((s >= 780 && s <= 860) || (s == 870 && f < 500)) DrawPicture(e, BLEND_ALPHA, 165);
}

// Layer 7: the picture over the portraits in step 10, the epilogue's boxes.
void Over2611(CEvent& e) {
    if (e.step == 10) late_scene::RevealPictureOverPortraits(e, 3, 0, -800);
    floor26_climax::DrawEpilogueOverPortraits(e);
}

// Layer 9: the flashes of step 10, the white-out of step 870, the epilogue's fades.
void Flashes2611(CEvent& e) {
    const int f = e.stepFrame;
    if (e.step == 10) late_scene::RevealFlashes(f);
    if (e.step == 870) {
        if (f < 500) {
            DrawWhiteFlashBox(f);
            DrawBlackBox(f - 240);
        }
        if (f >= 480) DrawBlackBox(840 - f);
    }
    floor26_climax::DrawEpilogueFlashes(e);
}

void SetVolume(CEvent& e, int volume) {
    if (e.system == nullptr) return;
    e.system->bgmVolume = volume;
    SetSoundVolume(volume, e.system->bgmHandle);
}

// Step 870: the old music fades out, the new one starts at frame 540 and
// climbs back to the volume of the first frame.
void WhiteOut(CEvent& e) {
    const int f = e.stepFrame;
    if (e.system != nullptr) {
        if (f >= 240 && f <= 539 && e.system->bgmVolume >= 1) SetVolume(e, e.system->bgmVolume - 1);
        if (f == 540) {
            e.SetPortraits(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
            e.system->PlayBgm(1);
            e.messageShown = 0;
        }
        if (f >= 540 && f <= 839 && e.system->bgmVolume < e.scriptVars[kSavedVolume]) {
            SetVolume(e, e.system->bgmVolume + 1);
        }
    }
    WaitStep(e, 840, 880);
}

// The second battle: the chosen character moves to the first slot.
void BringChosenForward(CEvent& e) {
    CParty* party = e.eventList ? e.eventList->party : nullptr;
    const int chosen = e.scriptVars[kChosen];
    if (party == nullptr || party->formation[0] == chosen) return;
    for (int s = 1; s < 12; ++s) {
        if (party->formation[s] != chosen) continue;
        party->formation[s] = party->formation[0];
        party->formation[0] = chosen;
        return;
    }
}

}  // namespace
}  // namespace floor26_climax_rows

using namespace floor26_climax_rows;

template <>
EventResult CSummitEvent<2611>::Run() {
    if (IsFirstFrame(*this)) {
        late_scene::LoadPictures(*this, {{0, late_scene::kAlert},
                                         {3, "img3/Event/EventGraph28.png"},
                                         {4, "img1/Town/BackGround3.png"},
                                         {5, "img1/Town/BackGround10.png"},
                                         {6, "img1/Town/BackGround1.png"},
                                         {8, late_scene::kSwordLarge},
                                         {9, late_scene::kSwordPlate},
                                         {21, late_scene::kDragonPlate},
                                         {29, late_scene::kSwordSecondPlate}});
        ChooseCharacter(*this);
    }
    late_scene::SceneFrame(*this, 840, Under2611, Over2611);
    Flashes2611(*this);
    const int f = stepFrame;
    const int chosen = scriptVars[kChosen];
    if (step >= 880) {
        return floor26_climax::EpilogueStep(*this) ? EventResult::EVENT_DONE_TO_TOWN : EventResult::EVENT_CONTINUE;
    }
    switch (step) {
        case 0: OpeningStep(*this); break;
        case 10: WaitStep(*this, 450, 20); break;
        case 291:
        case 590:
        case 660: WaitStep(*this, 60, step == 291 ? 292 : step + 10); break;
        case 292: RuleBannerShowStep(*this, kRule, 293); break;
        case 293: RuleBannerHideStep(*this, kRule, 300); break;
        case 470: {
            const ScriptedEnemy heads[] = {{13, 9430, 1}, {12, 9431, 1}, {14, 9432, 1}, {15, 9433, 1}, {16, 9434, 1}};
            BattleStep(*this, 252, heads, 5, 300, 480);
            break;
        }
        case 480:
            DrawBlackBox(400 - 5 * f);
            if (f == 1) {
                SetPortraits(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
                messageShown = 0;
                if (eventList != nullptr && eventList->party != nullptr) {
                    for (int id = 9430; id <= 9435; ++id) eventList->party->enemyDefeats[id] = 100;
                }
            }
            WaitStep(*this, 120, 490);
            break;
        case 490:
        case 501: WaitStep(*this, 60, step + (step == 490 ? 10 : 9)); break;
        case 670: DialogueStep(*this, 1, CallOf(*this, chosen), 108, 680); break;
        case 680:
            if (f == 1 && chosen != 1 && chosen != 2 && chosen != 50) SetPortrait(1, chosen);
            DialogueStep(*this, 1, kAnswer, chosen, 690);
            break;
        case 730: {
            if (f == 60) BringChosenForward(*this);
            const ScriptedEnemy form{13, 9436, 1};
            BattleStep(*this, 252, &form, 1, 310, 740);
            break;
        }
        case 740:
            BeatenAfterBattleStep(*this, {9436});
            WaitStep(*this, 120, 750);
            break;
        case 750: WaitStep(*this, 120, 760); break;
        case 760:
            if (f == 41) SetPortrait(11, chosen);
            TimedDialogueStep(*this, 101, 108, kCollapse, 120, 770);
            break;
        case 770: WaitStep(*this, 90, 780); break;
        case 840: DialogueStep(*this, 1, kFarewell, chosen, 850); break;
        case 870: WhiteOut(*this); break;
        default:
            late_scene::SceneSteps(*this, Lines2611(*this), std::size(k2611), -1);
            break;
    }
    return EventResult::EVENT_CONTINUE;
}

}  // namespace story20_29
