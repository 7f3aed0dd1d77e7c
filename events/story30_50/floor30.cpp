// Floor 30, the top of the tree: the coloured seal groups and the reset
// cells, the two magic orbs, the sword spirit's trial, the guardian at full
// strength, the heaven shadows and the pillar of light that switches
// strong-boss mode.
#include <iterator>
#include <utility>

#include "events/event_list.h"
#include "events/story30_50/basement.h"
#include "events/story30_50/floor30.h"
#include "events/story20_29/late_scene.h"
#include "platform/platform.h"

namespace floor30 {
namespace rows {
namespace {

using late_scene::B;
using late_scene::L;
using late_scene::P;
using late_scene::T;

// A line on frame 8 with slot := id on frame 1, decide from frame 8.
constexpr ScriptLine At8(int step, int speaker, const char* text, int slot = -1, int id = 0) {
    // Without a slot the last field is 0 and no portrait changes: At8(540, 2, ..., 0, 2) puts 2
    // into slot 0 on frame 1, while At8(550, 44, ...) leaves the slots as they are.
    return {step, speaker, text, slot, id, 0, 8, 8, slot >= 0 ? 1 : 0};
}

constexpr char kSealNotice[] = "謎の仕掛けにより通路が封鎖されている。@無理やり突破するのは難しそうだ。";
constexpr char kResetNotice[] = "30階層の色付き封鎖スイッチの操作状況がリセットされた。";
constexpr char kOrbToFloor29[] =
    "魔法球に触った瞬間、魔法球がはじけて消滅し@大樹の二十九階層めがけて魔力を撃ち出すのを感じた。@"
    "二十九階層の封印に変化があったかもしれない……。";
constexpr char kOrbOnFloor30[] =
    "魔法球に触った瞬間、魔法球がはじけて消滅し@どこかに強い魔力を送るのを感じた。@"
    "三十階層のどこかが通行可能になったかもしれない……。";

// Rows are found by step number, and a next field of 0 leads to step + 10. The gaps at 50, 300,
// 350 and 440 are run by the switch in CTopEvent<3023>::Run. There is no step 460, so row 450
// names 470 as its successor; it also holds its text back to frame 120 and takes the key from 128.
// Row 650 leads to 660, the closing step.
const ScriptLine k3023[] = {
    {10, 8, "解析完了。@前方に高密度の魔力反応あり。", 1, 8, 0, 20, 28, 1},
    P(20, 1, 10, 1, "ヒルデガルトさん、@何か見つけたのですか？"),
    L(30, 8, "剣の反応と一致。@ただし出力が桁違いです。"),
    L(40, 1, "剣さんと……@同じ気配？"),
    L(60, 108, "……よくぞ、@大樹の最上層まで来た。"),
    L(70, 1, "剣さん！@その姿は……。"),
    At8(80, 52, "天秤が……@剣の側に大きく傾いている。", 11, 52),
    L(90, 8, "対象は剣本体と判定。@人の形を取っています。"),
    L(100, 52, "竜の牙だった頃の力を@取り戻したのね。"),
    L(110, 108, "竜が眠りについた今、@我の力はこの層に満ちている。"),
    L(120, 1, "竜さんとの約束は@果たせたのですか？"),
    L(130, 52, "……答えにくそうね。"),
    L(140, 1, "剣さん？"),
    L(150, 108, "竜は言った。@我を託すに足る者か、見極めよと。"),
    L(160, 108, "汝らの力は@確かに竜を超えた。"),
    L(170, 108, "だが、@我を超えたかはまだ分からぬ。"),
    P(180, 42, 0, 42, "鐘が鳴っているわ。@試練の始まりを告げる音よ。"),
    L(190, 108, "我と戦え。@それが竜との最後の約束だ。"),
    L(200, 108, "手加減はせぬ。@全ての力をもって応えよう。"),
    L(210, 1, "……分かりました。"),
    P(220, 2, 1, 2, "結局こうなるのね。@剣って本当に面倒くさいわ。"),
    L(230, 1, "でも、@剣さんらしいです。"),
    L(240, 2, "まあね。@受けて立つわよ！"),
    L(250, 108, "天の光よ、@我に力を。"),
    L(260, 108, "我が牙、@我が刃、我が魂……。"),
    L(270, 1, "光が……@集まっていきます！"),
    L(280, 108, "見せてやろう。"),
    L(290, 108, "竜の牙として生まれた@剣の真の姿を！"),
    L(310, 1, "黄色い光……@雷の力でしょうか。"),
    L(320, 108, "一の刃は@天を裂く雷。"),
    L(330, 1, "まだ@何か来ます！"),
    L(340, 108, "二の刃は@地を這う影。"),
    L(360, 108, "そして三の刃は@我そのもの。"),
    L(370, 1, "三つに@分かれた……！"),
    L(380, 52, "どれも本物よ。@天秤がそう告げている。"),
    L(390, 108, "三つの刃、@まとめて受けきってみせよ。"),
    L(400, 2, "三対四ね。@数では勝ってるわ。"),
    L(410, 108, "数で勝てると@思うな。"),
    L(420, 1, "みなさん、@行きます！"),
    L(430, 108, "来い！"),
    {450, 1, "勝て……ました……！", 10, 1, 470, 120, 128, 120},
    T(470, 108, 61, "……見事だ。", 2, 108),
    L(480, 1, "剣さん、@大丈夫ですか？"),
    L(490, 108, "案ずるな。@少し力を使いすぎただけだ。"),
    L(500, 108, "汝らは@我を超えた。"),
    At8(510, 44, "剣の周りの時が@穏やかに流れ始めたわ。", 11, 44),
    L(520, 108, "竜との約束は@これで果たされた。"),
    {530, 1, "剣さん……@どこへ行くのですか？", 2, 0, 0, 60, 68, 1},
    At8(540, 2, "消えちゃったわね。", 0, 2),
    At8(550, 44, "消えたわけではないわ。@剣の中へ還っただけ。"),
    L(560, 108, "……我はここにいる。@これからも汝らと共に。"),
    L(570, 1, "よかった……！"),
    L(580, 2, "驚かせないでよ、@まったく。"),
    P(590, 4, 1, 4, "剣鏡の司祭として、@この勝利を祝福します。"),
    P(600, 56, 11, 56, "看破するまでもない。@いい勝負だったよ。"),
    L(610, 1, "ファロさん、@ありがとうございます。"),
    L(620, 56, "ここは何度でも@挑めるみたいだね。"),
    L(630, 4, "鍛錬には@ちょうど良いかもしれません。"),
    L(640, 2, "何度もやるのは@ごめんだけどね。"),
    L(650, 1, "ふふ。@また来ましょう！"),
};
// The trial without the members who may not have joined: Dalia reads the
// sword's power, Corin feels it, Bren hears the trial begin.
const ScriptLine k3023BeforeHilde[] = {
    {10, 4, "前方に……@強い魔力を感じます。", 1, 4, 0, 20, 28, 1},
    P(20, 1, 10, 1, "ダリアさん、@何か見つけたのですか？"),
    L(30, 4, "剣さんの気配に@似ています。"),
    L(90, 4, "剣さん……@人の形をしています。"),
};
// Row 80 puts 3 into slot 11, where the base row puts 52, because the later rows 100, 130 and 380
// name no slot of their own.
const ScriptLine k3023BeforeBrisa[] = {
    At8(80, 3, "剣さんの方から、@すげえ圧だ……。", 11, 3),
    L(100, 3, "竜の牙だった頃の力を@取り戻したってわけか。"),
    L(130, 3, "……答えにくそうだな。"),
    L(380, 3, "どれも本物だ。@気配で分かる。"),
};
const ScriptLine k3023BeforePirra[] = {
    L(180, 2, "空気が張りつめてきたわ。@試練の始まりね。"),
};
const ScriptLine k3023BeforeSanna[] = {
    At8(510, 3, "剣の周りの空気が、@穏やかになったな。", 11, 3),
    At8(550, 3, "消えたんじゃねえ。@剣の中へ還ったんだ。"),
};
// Row 610 keeps its speaker but is replaced too, because it addresses the speaker of row 600 by
// name.
const ScriptLine k3023BeforeFaro[] = {
    P(600, 3, 11, 3, "見事な@勝負だったぜ。"),
    L(610, 1, "コリンさん、@ありがとうございます。"),
    L(620, 3, "ここは何度でも@挑めるみたいだな。"),
};

// Rows start at 30 because steps 10 and 20 bring the apparition in. Step 150 is the battle, and
// 400 and 410 repeat the two apparition steps for the departure, after which row 420 holds its
// text back to frame 60.
const ScriptLine k3025[] = {
    L(30, 122, "……また会ったな、@頂を目指した者たちよ。"),
    P(40, 1, 10, 1, "あなたは……@二十八階層の剣士さん！"),
    P(50, 2, 0, 2, "還ったんじゃ@なかったの？"),
    P(60, 3, 1, 3, "こいつが噂の剣士か。@なかなかの気迫だな。"),
    P(70, 44, 11, 44, "前よりも@時の流れが強いわ。"),
    L(80, 122, "天の光が@我を呼び戻した。"),
    L(90, 1, "どうして@また現れたのですか？"),
    L(100, 122, "前の戦いで@我は力を抑えていた。"),
    L(110, 1, "あれで……@抑えていたのですか。"),
    P(120, 52, 1, 52, "天秤が振り切れそう。@本気ということね。"),
    L(130, 122, "全ての力で@もう一度戦いたい。"),
    L(140, 122, "我が剣の行き着く先を@汝らに見届けてほしいのだ。"),
    B(160, 122, "……これが、@我が剣の全てだ。"),
    P(170, 4, 0, 4, "すさまじい@剣でした……。"),
    P(180, 50, 1, 50, "魂の属性が@澄んでいく。"),
    P(190, 1, 10, 1, "剣士さん、@満足できましたか？"),
    L(200, 1, "わたしたちも@全力を出しきりました。"),
    L(210, 122, "ああ。@悔いはない。"),
    L(220, 1, "よかったです。"),
    P(230, 51, 11, 51, "盾が二枚も@割れちまった。"),
    L(240, 122, "それは@すまぬことをした。"),
    P(250, 44, 0, 44, "あなたの時は@ずっと止まっていたのね。"),
    L(260, 1, "サンナさん……？"),
    L(270, 122, "いかにも。@我は頂を前に倒れた。"),
    L(280, 122, "届かなかった頂の、@さらに上に汝らは立っている。"),
    L(290, 122, "それを見られただけで@十分だ。"),
    P(300, 2, 11, 2, "……なんだか、@しんみりしちゃうわね。"),
    L(310, 122, "湿っぽいのは@好まぬ。"),
    L(320, 122, "我はまた@この場所で待とう。"),
    L(330, 122, "剣を磨きたくなったら@いつでも来るがいい。"),
    L(340, 1, "はい。@また来ます！"),
    L(350, 122, "さらばだ。"),
    L(360, 44, "光に還っていくわ。"),
    L(370, 2, "また会えるのよね。"),
    L(380, 44, "ええ。@この場所の時が覚えているわ。"),
    L(390, 122, "……待っているぞ。"),
    {420, 2, "行っちゃったわね。", -1, 0, 0, 60, 68, 0},
    L(430, 44, "あの人の時が@少しだけ動いたわ。"),
    L(440, 44, "きっと@喜んでいるのよ。"),
    L(450, 2, "ならいいけど。"),
    L(460, 44, "わたしたちも@少し休みましょう。"),
    L(470, 2, "賛成。@くたくたよ。"),
    L(480, 44, "時はたっぷりあるわ。"),
};
// The guardian at full strength without the members who may not have
// joined: those there say their lines where they stand.
const ScriptLine k3025BeforeSanna[] = {
    L(70, 1, "前よりも、@気配が強い気がします。"),
    L(250, 4, "あなたの時間は……@ずっと止まっていたのですね。"),
    L(260, 1, "ダリアさん……？"),
    L(360, 4, "光に還っていきます。"),
    L(380, 4, "ええ。@この場所が覚えています。"),
    L(430, 4, "あの方、@少しだけ笑っていました。"),
    L(440, 4, "きっと@喜んでいるのです。"),
    L(460, 4, "わたしたちも@少し休みましょう。"),
    L(480, 4, "時間はたっぷりあります。"),
};
// 3 has stood in slot 1 since row 60, so a row without a slot is enough; the base row gives that
// slot to 52.
const ScriptLine k3025BeforeBrisa[] = {
    L(120, 3, "こいつは……@本気ってことか。"),
};
const ScriptLine k3025BeforeZorn[] = {
    L(180, 3, "魂まで@震えたぜ。"),
};
const ScriptLine k3025BeforeAmsel[] = {
    L(230, 3, "拳が@しびれちまった。"),
};

constexpr char kShadowStanding[] = "誰かが、@静かにそこに立っている……。";
constexpr char kShadowVanished[] = "天の影は幻のように溶け、@跡形もなく消えていった。";

constexpr char kPillarTouched[] = "光の柱に触れた瞬間、@恐ろしい気配が大樹中に広がっていった……。";
constexpr char kPillarReleased[] =
    "恐ろしい気配が光の柱へと吸い込まれていく……。@強くなった敵たちは@元の力に戻ったようだ。";
// Each entry is one line of a help page. CTopEvent<3030>::Run passes the entries by index, so a
// line added to a page must be added there too.
constexpr const char* kModePage1[] = {"光の柱に触れたことにより、「強ボスモード」が解放されました！"};
constexpr const char* kModePage2[] = {
    "「強ボスモード」中は、再戦が可能なボスのうち、第29階層のボス達と",
    "剣の化身、全力の旅の剣士、地下の強大なボスが大幅に強化されます。",
    "更に連続戦闘回数による経験値等へのボーナスが、最大100％から",
    "大樹内では最大250％、無限の回廊では最大1000％まで上昇します。",
};
constexpr const char* kModePage3[] = {
    "強化されたボス達を撃破すると、各ボスの撃破専用報酬が",
    "無限の回廊の交換リストに並ぶようになります。",
    "より強い装備品を求め、強化されたボスに挑んでみましょう！",
    " ",
};

// Floor 30's coloured veils of 3023: yellow rising in step 300, violet in
// 350, both standing until the battle.
void Under3023(CEvent& e) {
    const int s = e.step, f = e.stepFrame;
    if (s == 300) DrawGlow(f, 255, 255, 0);
    if (s == 350) DrawGlow(f, 128, 0, 255);
    // The glow follows the frame up to 120 during step 300, then holds at 128. The range from 310
    // includes 350, so the yellow stays while the violet rises; both end with 440, so step 450
    // shows neither.
    if (s >= 310 && s <= 440) DrawGlow(128, 255, 255, 0);
    if (s >= 360 && s <= 440) DrawGlow(128, 128, 0, 255);
}

// The white pulse of step 50 over the portraits.
void Over3023(CEvent& e) {
    if (e.step != 50) return;
    const int f = e.stepFrame;
    // Climbs to 300 at frame 150, where Run swaps the portrait in slot 2 under the white, and is
    // back at 0 by frame 300, 60 frames before step 50 ends.
    DrawWhiteFlashBox(f < 150 ? 2 * f : 600 - 2 * f);
}

void Under3025(CEvent& e) {
    // Handle 24 belongs to the picture that CTopEvent<3025>::Run loads under that number. It
    // appears with the release in step 20 and is last drawn in step 400, so it is gone when the
    // second release starts in 410.
    if (e.step >= 20 && e.step <= 400) DrawImage(0, 0, e.imageHandles[24], 1);
}

}  // namespace
}  // namespace rows

using namespace rows;

template <>
EventResult CTopEvent<3020>::Run() {
    if (IsFirstFrame(*this)) LoadMessageBox(*this);
    DrawDungeonFrameBare(*this);
    const int f = stepFrame;
    switch (step) {
        case 0:
            DrawWhiteFlashBox(f < 60 ? 5 * f : 600 - 5 * f);
            // Frame 60 is the peak of the flash, 600 - 5 * 60 = 300, so the flags change behind
            // the white, and only once. At frame 120 the flash is back at 0 and the notice
            // follows.
            if (f == 60) {
                // Markers and first barriers get 1, second barriers 0, which leaves the two
                // barriers of each colour with opposite values. A new colour group needs its
                // numbers in both lists.
                for (int n : {3041, 3051, 3061, 3042, 3052, 3062}) SetEventFlag(*this, n, 1);
                for (int n : {3043, 3053, 3063}) SetEventFlag(*this, n, 0);
            }
            WaitStep(*this, 120, 10);
            break;
        case 10: DialogueStep(*this, 1, kResetNotice, -1, 20); break;
        case 20:
            if (ClosingStep(*this, false)) return EventResult::EVENT_DONE;
            break;
        default: break;
    }
    return EventResult::EVENT_CONTINUE;
}

template <>
EventResult CTopEvent<3021>::Run() {
    return MagicOrbScript(*this, 90, 31, kOrbToFloor29);
}
template <>
EventResult CTopEvent<3022>::Run() {
    return MagicOrbScript(*this, 40, 21, kOrbOnFloor30);
}

// Under3023 and Over3023 test the same step numbers as this switch, so renumbering a step here
// means changing their ranges and the rows of k3023 as well.
template <>
EventResult CTopEvent<3023>::Run() {
    late_scene::LoadPictures(*this, {{8, late_scene::kSwordLarge}, {9, late_scene::kSwordPlate}});
    late_scene::SceneFrame(*this, 660, Under3023, Over3023);
    switch (step) {
        case 50:
            if (stepFrame == 150) SetPortrait(2, 108);
            WaitStep(*this, 360, 60);
            break;
        case 300: WaitStep(*this, 120, 310); break;
        case 350: WaitStep(*this, 120, 360); break;
        case 440: {
            // One variant is read for all three enemies, so they are strong or normal together.
            // The last argument, 450, is the step that follows the battle.
            const int v = StrongBossVariant(*this);
            late_scene::BossBattle(*this, 241, {{13, 9490, v}, {15, 9491, v}, {16, 9492, v}}, 450);
            break;
        }
        default:
            if (step == 450) BeatenAfterBattleStep(*this, {9490, 9491, 9492});
            ScriptLine lines[std::size(k3023)];
            // The replacement tables share no step number with each other, so any mix of absent
            // members works and their order here does not matter. Keep it so when adding a row.
            LinesOfThoseThere(*this, k3023,
                                        {WhileAway({8}, k3023BeforeHilde),
                                         WhileAway({52}, k3023BeforeBrisa),
                                         WhileAway({42}, k3023BeforePirra),
                                         WhileAway({44}, k3023BeforeSanna),
                                         WhileAway({56}, k3023BeforeFaro)},
                                        lines);
            if (late_scene::SceneSteps(*this, lines, 660)) {
                RaiseRecordFlag(*this, 3024, true);
                return EventResult::EVENT_DONE_REMOVE;
            }
            break;
    }
    return EventResult::EVENT_CONTINUE;
}

template <>
EventResult CTopEvent<3025>::Run() {
    late_scene::LoadPictures(*this, {{3, "img4/Event/EventGraph30.png"},
                                     {23, late_scene::kGuardianPlate},
                                     {24, "img4/Event/EventGraph30.png"}});
    late_scene::SceneFrame(*this, 490, Under3025);
    switch (step) {
        case 10: ApparitionBuildUpStep(*this, 20); break;
        case 20: ApparitionReleaseStep(*this, 30); break;
        case 150: late_scene::BossBattle(*this, 240, {{13, 9451, StrongBossVariant(*this)}}, 160); break;
        case 400: ApparitionBuildUpStep(*this, 410); break;
        case 410: ApparitionReleaseStep(*this, 420); break;
        default:
            // Only 9451 is fought in step 150, yet 9452 to 9454 are passed along with it as
            // beaten.
            if (step == 160) BeatenAfterBattleStep(*this, {9451, 9452, 9453, 9454});
            ScriptLine lines[std::size(k3025)];
            LinesOfThoseThere(*this, k3025,
                                        {WhileAway({44}, k3025BeforeSanna),
                                         WhileAway({52}, k3025BeforeBrisa),
                                         WhileAway({50}, k3025BeforeZorn),
                                         WhileAway({51}, k3025BeforeAmsel)},
                                        lines);
            if (late_scene::SceneSteps(*this, lines, 490)) {
                RaiseRecordFlag(*this, 3026);
                return EventResult::EVENT_DONE_REMOVE;
            }
            break;
    }
    return EventResult::EVENT_CONTINUE;
}

// A heaven shadow: the roster character of the extra, music by field.
EventResult HeavenShadowScript(CEvent& e, int music) {
    // An extra of 5 gives id 2205, used both for the enemy and for the list of the beaten. The
    // variant is fixed at 1, so StrongBossVariant is not asked here.
    const int id = 2200 + e.extra;
    if (!late_scene::ApparitionFightScript(e, {kShadowStanding, kShadowVanished, music, {{13, id, 1}}, {id}})) {
        return EventResult::EVENT_CONTINUE;
    }
    return EventResult::EVENT_DONE_REMOVE;
}

template <>
EventResult CTopEvent<3027>::Run() {
    return HeavenShadowScript(*this, 200);
}
template <>
EventResult CTopEvent<3028>::Run() {
    return HeavenShadowScript(*this, 201);
}

// The pillar is a toggle: flag 3031 picks the route in step 0, and the last step of that route
// writes the opposite value. From 0 it runs steps 10 to 60 with three help pages and ends with 1;
// otherwise it runs 100 to 120 and ends with 0. Both routes return EVENT_DONE rather than
// EVENT_DONE_REMOVE, since switching back needs the pillar again.
template <>
EventResult CTopEvent<3030>::Run() {
    late_scene::LoadPictures(*this, {{0, late_scene::kAlert}});
    late_scene::SceneFrame(*this, 120);
    const int f = stepFrame;
    switch (step) {
        case 0:
            if (f > 19) GoToStep(*this, eventList != nullptr && eventList->FlagOf(3031) != 0 ? 100 : 10);
            break;
        case 10:
        case 100:
            // Fades from 244 on frame 1 to 10 on frame 40; step + 10 then leads to 20 or 110, so
            // both routes share this code.
            DrawWhiteFlashBox(250 - 6 * f);
            WaitStep(*this, 40, step + 10);
            break;
        case 20: TimedDialogueStep(*this, 21, 28, kPillarTouched, 0, 30); break;
        case 30: HelpPageStep(*this, 0, {kModePage1[0]}, 40); break;
        case 40: HelpPageStep(*this, 0, {kModePage2[0], kModePage2[1], kModePage2[2], kModePage2[3]}, 50); break;
        case 50: HelpPageStep(*this, 0, {kModePage3[0], kModePage3[1], kModePage3[2], kModePage3[3]}, 60); break;
        case 60:
            // Rises to 240 at frame 120, then falls by 6 a frame to 0 at 160. The flag is written
            // only then, so the mode starts after the last help page.
            DrawWhiteFlashBox(f < 120 ? 2 * f : 240 - 6 * (f - 120));
            if (f >= 160) {
                SetEventFlag(*this, 3031, 1);
                return EventResult::EVENT_DONE;
            }
            break;
        case 110: TimedDialogueStep(*this, 21, 28, kPillarReleased, 0, 120); break;
        case 120:
            // Ends at its peak, 12 * 20 = 240, on the frame that clears the flag; this route has
            // no fade back.
            DrawWhiteFlashBox(12 * f);
            if (f >= 20) {
                SetEventFlag(*this, 3031, 0);
                return EventResult::EVENT_DONE;
            }
            break;
        default: break;
    }
    return EventResult::EVENT_CONTINUE;
}

// The coloured groups: switch, marker and the two barriers of each.
template <>
EventResult CTopEvent<3040>::Run() {
    // The pair passed here is the one the reset in 3020 sets to opposite values; the marker 3041
    // is not passed.
    return SwitchScript(*this, 3042, 3043, late_scene::kAlert);
}
template <>
EventResult CTopEvent<3050>::Run() {
    return SwitchScript(*this, 3052, 3053, late_scene::kAlert);
}
template <>
EventResult CTopEvent<3060>::Run() {
    return SwitchScript(*this, 3062, 3063, late_scene::kAlert);
}
// CTopEvent declares Run without a body, so every number in Numbers needs a specialization or the
// program fails to link. They must also stand above MakeAny, which instantiates the classes.
#define FLOOR30_MARKER(N)                 \
    template <>                           \
    EventResult CTopEvent<N>::Run() {     \
        return MarkerScript(*this);       \
    }
#define FLOOR30_BARRIER(N)                                            \
    template <>                                                       \
    EventResult CTopEvent<N>::Run() {                                 \
        return BarrierScript(*this, kSealNotice, late_scene::kAlert); \
    }
FLOOR30_MARKER(3041) FLOOR30_MARKER(3051) FLOOR30_MARKER(3061)
FLOOR30_BARRIER(3042) FLOOR30_BARRIER(3043) FLOOR30_BARRIER(3052) FLOOR30_BARRIER(3053) FLOOR30_BARRIER(3062)
FLOOR30_BARRIER(3063)
#undef FLOOR30_MARKER
#undef FLOOR30_BARRIER

namespace {

using Numbers = std::integer_sequence<int, 3020, 3021, 3022, 3023, 3025, 3027, 3028, 3030, 3040, 3041, 3042, 3043,
                                      3050, 3051, 3052, 3053, 3060, 3061, 3062, 3063>;

// Turns a number known at run time into a class fixed at compile time by comparing it with each Ns
// in turn. For 3025 the first four numbers fail and the fifth creates the event; after that made
// is no longer null, so the rest are skipped. Without a match the result stays null.
template <int... Ns>
CEvent* MakeAny(std::integer_sequence<int, Ns...>, int wanted, CEventList* list, int x, int y, int extra) {
    CEvent* made = nullptr;
    ((made == nullptr && wanted == Ns ? (made = new CTopEvent<Ns>(list, x, y, Ns, extra)) : made), ...);
    return made;
}

}  // namespace

// 3024, 3026 and 3031 serve as flags only; they are not in Numbers and give nullptr. A new event
// needs its number there as well as its own Run.
CEvent* CreateFloor30Event(CEventList* list, int x, int y, int number, int extra) {
    return MakeAny(Numbers{}, number, list, x, y, extra);
}

}  // namespace floor30
