// The recruit scenes of the floor-48 group: the berserker who joins beside
// the great hole of floor 47 (4816) and the elementalist who joins after
// fighting the party on floor 48 (4818).
#include <iterator>

#include "battle/battle.h"
#include "events/event_list.h"
#include "events/story30_50/basement.h"
#include "party/party.h"
#include "tables/character.h"

namespace basement {
namespace floor48_recruits {
namespace {

// Runs two recruit scenes, each a long table of dialogue that ends with a banner and a new party
// member. The switch in each Run handles the steps that are more than talk, such as the banner,
// the battle and the blackout, and leaves the others to the table player. Replacement tables keep
// absent members from speaking or being addressed. The character joins in the closing step, which
// is also the one place where Run returns EVENT_DONE.
const ScriptLine k4816[] = {
    At(10, 0, -1, 0, 41, "どこからか、@激しく地面を叩く音が聞こえる。"),
    P(20, 1, 10, 1, "この音……@誰かが戦っています。"),
    P(30, 2, 11, 2, "一人で、@魔物の群れとやり合ってるわ。"),
    L(40, 1, "助けに行きましょう！"),
    L(50, 0, "駆けつけると、@魔物の群れはすでに倒れていた。"),
    L(60, 1, "一人で、@全部倒したのですか……？"),
    L(70, 2, "とんでもない腕ね。"),
    L(80, 1, "あの人は……。"),
    L(90, 2, "知ってるの？"),
    L(100, 1, "前に、@影と戦った時の……。"),
    P(110, 21, 9, 21, "怒りに満ちた@気配がします。"),
    L(120, 21, "でも、@その奥に寂しさも。"),
    L(130, 2, "ウラセレスは@何でもお見通しね。"),
    At(140, 49, 0, 49, 41, "……また会ったね。"),
    L(150, 49, "見てたなら、@手伝ってくれてもよかったのに。"),
    L(160, 21, "手伝う前に、@終わってしまいました。"),
    L(170, 21, "お怪我は@ありませんか？"),
    L(180, 49, "かすり傷さ。"),
    L(190, 2, "無茶をするわね。"),
    L(200, 1, "イェッサさん、@一人で何をしていたのですか？"),
    L(210, 49, "怒りを@ぶつける相手を探してた。"),
    L(220, 1, "怒り……？"),
    P(230, 50, 11, 50, "穴から湧く魔物に、@恨みでもあるのか。"),
    L(240, 49, "あたしの村は、@あの穴の魔物に焼かれた。"),
    L(250, 49, "だから、@一匹残らず叩き潰す。"),
    L(260, 1, "そうだったのですね……。"),
    L(270, 49, "同情はいらないよ。"),
    L(280, 49, "怒りがあるうちは、@あたしは戦える。"),
    P(290, 45, 11, 45, "怒りだけでは、@いつか舞は崩れます。"),
    L(300, 49, "……説教かい？"),
    P(310, 13, 10, 13, "説教じゃないよ。@からくりだって同じさ。"),
    L(320, 13, "力だけで回すと、@歯車はすぐ壊れる。"),
    L(330, 49, "……。"),
    L(340, 13, "支える歯車が@あれば、話は別だけど。"),
    L(350, 49, "支える……ね。"),
    L(360, 21, "神霊も、@あなたを案じています。"),
    L(370, 21, "一人で背負わなくても@いいのですよ。"),
    L(380, 45, "わたしたちと、@一緒に舞いませんか。"),
    L(390, 49, "……あたしは、@舞なんて柄じゃない。"),
    L(400, 45, "なら、@暴れてくださればいいのです。"),
    L(410, 49, "……ははっ。@面白いことを言うね。"),
    L(420, 45, "本気です。"),
    L(430, 49, "……。"),
    P(440, 1, 9, 1, "イェッサさん、@一緒に行きましょう。"),
    L(450, 45, "穴の底まで。"),
    L(460, 49, "……分かったよ。"),
    L(470, 1, "本当ですか！"),
    L(480, 13, "歯車が、@一つ増えたね。"),
    L(490, 1, "よろしくお願いします！"),
    L(500, 13, "よろしく。"),
    P(510, 21, 11, 21, "神霊の加護が、@ありますように。"),
};
// Beside the hole without the members who may not have joined: Dalia, Corin,
// Bren and Aria say their lines.
const ScriptLine k4816BeforeUlla[] = {
    P(110, 4, 9, 4, "怒りに満ちた@気配がします。"),
    L(120, 4, "でも、@その奥に寂しさも。"),
    L(130, 2, "ダリアは@何でもお見通しね。"),
    L(160, 4, "手伝う前に、@終わってしまいました。"),
    L(170, 4, "お怪我は@ありませんか？"),
    L(360, 4, "わたしも、@あなたを案じています。"),
    L(370, 4, "一人で背負わなくても@いいのですよ。"),
    P(510, 4, 11, 4, "あなたに、@加護がありますように。"),
};
const ScriptLine k4816BeforeZorn[] = {
    P(230, 3, 11, 3, "穴から湧く魔物に、@恨みでもあるのか？"),
};
// Takes over the five lines of member 45. The replies of member 49 in between stay the same, so a
// new wording must still suit them: 410, for example, answers 400.
const ScriptLine k4816BeforeTiel[] = {
    P(290, 2, 11, 2, "怒りだけじゃ、@いつか自分が崩れるわよ。"),
    L(380, 2, "わたしたちと、@一緒に来ない？"),
    L(400, 2, "なら、@暴れてくれればいいのよ。"),
    L(420, 2, "本気よ。"),
    L(450, 2, "穴の底まで、@一緒にね。"),
};
// Steps 310, 320 and 340 go to member 1, and 480 and 500 to member 2. Step 310 must still answer
// the question member 49 asks at 300.
const ScriptLine k4816BeforeMaren[] = {
    P(310, 1, 10, 1, "説教じゃありません。@でも……。"),
    L(320, 1, "力だけで進むと、@いつか壊れてしまいます。"),
    L(340, 1, "支えてくれる人が@いれば、話は別です。"),
    L(480, 2, "仲間が、@一人増えたわね。"),
    L(500, 2, "よろしくね。"),
};
// The berserker not met yet (her shadow's fight not seen): she gives her
// name.
const ScriptLine k4816BeforeYessa[] = {
    L(100, 1, "いいえ。@でも、すごい気迫です。"),
    At(140, 49, 0, 49, 41, "……ふう。@片付いた。"),
    L(180, 49, "あたしはイェッサ。@こんなの、かすり傷さ。"),
};

// The numbers 160 and 170 are left to the battle and its aftermath and 340 to the blackout; Run
// handles those steps itself.
const ScriptLine k4818[] = {
    At(10, 1, 11, 1, 41, "精霊たちが、@ざわめいています。"),
    P(20, 2, 10, 2, "誰かが@精霊を集めてるのよ。"),
    L(30, 1, "あそこに、@誰かいます。"),
    P(40, 50, 0, 50, "……来たか。"),
    L(50, 2, "ゾルン？@こんな所で何をしてるの。"),
    L(60, 50, "お前たちを@待っていた。"),
    L(70, 1, "わたしたちを？"),
    L(80, 50, "この先は、@精霊の荒れ狂う深い階だ。"),
    L(90, 1, "はい。@それでも、進むつもりです。"),
    L(100, 2, "止めに来たってわけ？"),
    L(110, 50, "止めはしない。@だが、試させてもらう。"),
    L(120, 50, "俺が精霊の力で喚ぶ獣に、@耐えられるかどうか。"),
    L(130, 1, "……分かりました。"),
    L(140, 2, "手加減はしないわよ。"),
    L(150, 50, "望むところだ。@出でよ、獄の双頭獣！"),
    P(180, 50, 0, 50, "……見事だ。"),
    P(190, 1, 11, 1, "ゾルンさん、@大丈夫ですか？"),
    L(200, 1, "少し、@やりすぎてしまったかも……。"),
    L(210, 50, "気にするな。@試したのは俺だ。"),
    L(220, 50, "お前たちなら、@この先も進めるだろう。"),
    P(230, 2, 10, 2, "当然よ。"),
    L(240, 1, "ゾルンさんは、@どうしてわたしたちを？"),
    L(250, 50, "精霊たちが、@お前たちを気にかけている。"),
    L(260, 50, "だから、@確かめたかった。"),
    L(270, 1, "精霊たちが……。"),
    L(280, 2, "ずいぶん@律儀な精霊ね。"),
    L(290, 50, "……う。"),
    L(300, 1, "ゾルンさん！？"),
    L(310, 2, "力を使いすぎたのよ。"),
    L(320, 1, "休ませてあげましょう。"),
    L(330, 1, "しっかりしてください！"),
    P(350, 50, 0, 50, "……ここは。"),
    P(360, 1, 10, 1, "気がつきましたか。"),
    L(370, 50, "どのくらい@眠っていた。"),
    L(380, 1, "ほんの少しです。"),
    P(390, 40, 11, 40, "見張りは、@わたしがしていました。"),
    P(400, 2, 9, 2, "あなたが倒れてる間、@魔物がうるさかったのよ。"),
    L(410, 50, "……すまない。"),
    L(420, 50, "世話をかけた。"),
    P(430, 25, 11, 25, "気にしない、@気にしない。"),
    L(440, 25, "倒れた人の真似は、@得意じゃないけどね。"),
    P(450, 46, 10, 46, "相変わらず、@ヨリンは口が減らないな。"),
    L(460, 50, "……賑やかだな。"),
    P(470, 1, 11, 1, "みんな、@ゾルンさんを心配していました。"),
    L(480, 50, "……そうか。"),
    L(490, 1, "ゾルンさん。"),
    L(500, 50, "何だ。"),
    L(510, 1, "わたしたちと、@一緒に来てくれませんか。"),
    L(520, 2, "その属性の力、@放っておくのはもったいないわ。"),
    L(530, 50, "俺は、@一人で精霊と向き合ってきた。"),
    L(540, 1, "これからは、@みんなで向き合いましょう。"),
    L(550, 50, "……。"),
    L(560, 50, "精霊たちが、@笑っている。"),
    L(570, 50, "行け、と@言っているようだ。"),
    L(580, 50, "……分かった。"),
    L(590, 1, "本当ですか！"),
    L(600, 50, "ああ。@俺の力を貸そう。"),
    L(610, 50, "精霊たちの@導くままに。"),
    L(620, 1, "ありがとうございます！"),
    L(630, 2, "これで、@戦力もずいぶん増えたわね。"),
    L(640, 1, "はい！"),
    L(650, 50, "ただし、@一つ頼みがある。"),
    L(660, 1, "何でしょう？"),
    L(670, 50, "俺が倒れたら、@また休ませてくれ。"),
    L(680, 1, "ふふっ。"),
    L(690, 1, "もちろんです。"),
    L(700, 2, "しっかりしてよね。"),
    L(710, 1, "ブレンナさんも、@嬉しそうです。"),
    L(720, 2, "気のせいよ。"),
    L(730, 50, "……賑やかだな。"),
    L(740, 50, "悪くない。"),
    L(750, 1, "行きましょう。"),
    P(760, 28, 10, 28, "人形たちも、@喜んでるわ。"),
    L(770, 2, "ベクサまで@来てたのね。"),
    L(780, 2, "みんな集まって、@まるでお祭りね。"),
    L(790, 50, "祭りは、@精霊も好きだ。"),
    L(800, 1, "では、@出発です！"),
    L(810, 2, "ええ。"),
};
// The elementalist's awakening without the members who may not have joined.
const ScriptLine k4818BeforeNira[] = {
    P(390, 3, 11, 3, "見張りは、@俺がしてたぜ。"),
};
const ScriptLine k4818BeforeUbel[] = {
    P(450, 3, 10, 3, "まったく、@心配させやがって。"),
};
// Step 450 is still spoken by member 46, but the main line names the absent 25, so it has to
// change as well.
const ScriptLine k4818BeforeYorin[] = {
    P(430, 4, 11, 4, "お気になさらず。"),
    L(440, 4, "皆さん、@心配しておりました。"),
    P(450, 46, 10, 46, "……まあ、@無事で何よりだ。"),
};
// Step 770 is member 2's line; it is replaced because it names the member who would have spoken at
// 760.
const ScriptLine k4818BeforeBexa[] = {
    P(760, 4, 10, 4, "皆さん、@嬉しそうです。"),
    L(770, 2, "ダリアも、@楽しそうね。"),
};
// The elementalist not met yet: he gives his name.
const ScriptLine k4818BeforeZorn[] = {
    L(50, 2, "あなた、誰？@こんな所で何をしてるの。"),
    L(60, 50, "ゾルンという。@お前たちを待っていた。"),
};

// The closing of a recruit scene: the own flag finished and the roster
// character joins (once) with the party's recruit EXP and 3 skill points.
bool RecruitClosing(CEvent& e, int roster) {
    // Runs on every call of the last step, and nothing is granted until ClosingStep reports that
    // it is through. The caller must end the event on true, or the flag and the recruiting would
    // be processed a second time.
    if (!ClosingStep(e, false)) return false;
    FinishOwnFlag(e);
    RecruitCharacter(e, roster);
    return true;
}

// Follows event list, party and character in turn and gives an empty string if one of them is
// null, so the banner steps need no check of their own. The roster number is used directly as an
// index and must lie within characters.
const char* FullName(const CEvent& e, int roster) {
    const CParty* party = e.eventList != nullptr ? e.eventList->party : nullptr;
    const CCharacter* c = party != nullptr ? party->characters[roster] : nullptr;
    return c != nullptr ? c->fullName : "";
}

}  // namespace
}  // namespace floor48_recruits

using namespace floor48_recruits;

// The talk runs from 10 to 510, the banner with the name appears at 520 and goes at 530, and 540
// closes the scene and recruits character 49.
template <>
EventResult CBasementEvent<4816>::Run() {
    SceneFrame(*this, {kAlert, kJoin1, kJoin2}, 540);
    switch (step) {
        case 520: RecruitShowStep(*this, FullName(*this, 49), 530); break;
        case 530: RecruitHideStep(*this, FullName(*this, 49), 540); break;
        case 540:
            if (RecruitClosing(*this, 49)) return EventResult::EVENT_DONE;
            break;
        default: {
            ScriptLine lines[std::size(k4816)];
            // The five tables share no step, so they can apply in any mix. The first needs both
            // conditions, 49 away and 4719 not played; it lets her give her name at 180, before
            // member 1 uses it at 200.
            LinesOfThoseThere(*this, k4816,
                              {WhenAll({Away(49), Unplayed(4719)}, k4816BeforeYessa), WhileAway({21}, k4816BeforeUlla),
                               WhileAway({50}, k4816BeforeZorn), WhileAway({45}, k4816BeforeTiel),
                               WhileAway({13}, k4816BeforeMaren)},
                              lines);
            // The result is not needed, because the end step 540 has its own case above and ends
            // the event there.
            PlaySceneSteps(*this, lines, std::size(lines), 540);
            break;
        }
    }
    return EventResult::EVENT_CONTINUE;
}

template <>
EventResult CBasementEvent<4818>::Run() {
    SceneFrame(*this, {kAlert, kJoin1, kJoin2}, 840);
    const int f = stepFrame;
    switch (step) {
        case 160: {
            const ScriptedEnemy boss{13, 9410, 1};
            BattleStep(*this, 221, &boss, 1, BATTLE_KIND_BOSS, 170);
            break;
        }
        case 170:
            BeatenAfterBattleStep(*this, {9410});
            // The talk goes on at 180 only once stepFrame has reached 128.
            if (f >= 128) GoToStep(*this, 180);
            break;
        case 340:
            // The value rises by 3 a frame and then falls at the same rate: 357 at f 119, 360 at
            // 120, 3 at 239 and 0 at 240. The two halves meet without a jump, and the box has
            // faded out when step 350 begins.
            DrawBlackBox(f < 120 ? 3 * f : 720 - 3 * f);
            // Portraits and message are cleared at the peak of the blackout, where the change is
            // hidden.
            if (f == 120) {
                SetPortraits(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
                messageShown = 0;
            }
            if (f >= 240) GoToStep(*this, 350);
            break;
        case 820: RecruitShowStep(*this, FullName(*this, 50), 830); break;
        case 830: RecruitHideStep(*this, FullName(*this, 50), 840); break;
        case 840:
            if (RecruitClosing(*this, 50)) return EventResult::EVENT_DONE;
            break;
        default: {
            ScriptLine lines[std::size(k4818)];
            // Member 50 is a stranger only if he is away and neither 4911 nor 4815 has been
            // played, since he gives his name in whichever comes first. The table for 46 stands
            // before the one for 25: both hold step 450, and with both members away the line of
            // member 3 is the one that fits.
            LinesOfThoseThere(*this, k4818,
                              {WhenAll({Away(50), Unplayed(4911), Unplayed(4815)}, k4818BeforeZorn),
                               WhileAway({40}, k4818BeforeNira), WhileAway({46}, k4818BeforeUbel),
                               WhileAway({25}, k4818BeforeYorin), WhileAway({28}, k4818BeforeBexa)},
                              lines);
            PlaySceneSteps(*this, lines, std::size(lines), 840);
            break;
        }
    }
    return EventResult::EVENT_CONTINUE;
}

}  // namespace basement
