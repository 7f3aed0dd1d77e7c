// Floor 43 (B8F): the two vine scenes that are the keys of floor 42's vine
// barriers (4312, 4313), the hidden scene (4322), and the block puzzle's
// seal markers (4320) and barriers (4321), which floor 40 places as well.
#include <iterator>

#include "app/system.h"
#include "events/event_list.h"
#include "events/story30_50/basement.h"

namespace basement {
namespace floor43 {
namespace {

// Row 60 tells the player what the scene is for: touching this root makes a vine on the floor
// above wither. The barrier itself is event 4216, which names 4312 as its key.
const ScriptLine k4312[] = {
    At(10, 2, 11, 2, 20, "ここにも@ツタの根元があるわ。"),
    P(20, 1, 10, 1, "上の階の根元と@よく似ています。"),
    L(30, 1, "触れてみますね。"),
    P(40, 6, 9, 6, "……気をつけろ。"),
    L(50, 1, "……あたたかい。@道を開けてくれるみたいです。"),
    L(60, 2, "上の階のツタも、@これで萎れるはずよ。"),
    L(70, 6, "……戻ったら、@確かめよう。"),
};
// Only the two rows of speaker 6 change. The others name nobody, so they hold in both versions.
const ScriptLine k4312BeforeFena[] = {
    P(40, 3, 9, 3, "……気をつけろよ。"),
    L(70, 3, "戻ったら、@確かめてみるか。"),
};

// Row 280, the last one, is written out field by field and gets special treatment in Run, which
// empties the stage just before it. If the closing line moves to another step, the step number in
// Run has to move with it.
const ScriptLine k4313[] = {
    At(10, 2, 11, 2, 20, "また根元ね。@こっちは少し黒ずんでるわ。"),
    P(20, 1, 10, 1, "ツタが、@弱っているみたいです。"),
    L(30, 1, "何かに@締め付けられているような。"),
    P(40, 6, 9, 6, "……誰かいる。"),
    P(50, 11, 0, 11, "……遅かったな。"),
    L(60, 1, "キュレルさん！"),
    L(70, 6, "……キュレル。@なぜここに。"),
    L(80, 11, "ツタの命が@尽きかけていた。"),
    L(90, 6, "……刈りに来たのか。"),
    L(100, 11, "いや。@見届けに来ただけだ。"),
    L(110, 11, "死神は、@命の終わりを見送る者だ。"),
    L(120, 11, "だが、@このツタはまだ終わらない。"),
    L(130, 6, "……なぜ分かる。"),
    L(140, 2, "わたしたちが@来たからでしょ。"),
    L(150, 11, "そうだ。@お前たちの手が温めた。"),
    L(160, 11, "根元の黒ずみが、@消えていく。"),
    L(170, 11, "……礼を言う。"),
    L(180, 6, "……礼なら、@アリアに言え。"),
    L(190, 6, "触れたのは@アリアだ。"),
    L(200, 1, "わたしは、@ただ触れただけです。"),
    L(210, 2, "その「ただ」が@大事なのよ。"),
    L(220, 6, "……そういうことだ。"),
    L(230, 6, "……一緒に来るか。"),
    L(240, 11, "……いや。@まだ見届けるものがある。"),
    L(250, 2, "相変わらず@無口ね。"),
    L(260, 6, "……お前が@言うな、と言われるぞ。"),
    L(270, 1, "ふふっ。"),
    {280, 11, "……また会おう。@大樹の底で。", 11, 11, 0, 161, 168, 101},
};
// The reaper met on the way: a stranger before he has joined. Without the
// swordswoman Corin says her lines.
const ScriptLine k4313BeforeFena[] = {
    P(40, 3, 9, 3, "……誰かいるぞ。"),
    L(70, 3, "……死神さんか。@なんでこんな所に。"),
    L(90, 3, "……刈りに来たのか？"),
    L(130, 3, "……なんで分かる？"),
    L(180, 3, "礼なら、@アリアに言いな。"),
    L(190, 3, "触れたのは@アリアだからな。"),
    L(220, 3, "そういうこった。"),
    L(230, 3, "一緒に来るか？"),
    L(260, 3, "……お前が言うな、@って言われるぞ。"),
};
// Step 70 is in this table and in k4313BeforeFena. The latter comes first in Run and has Corin say
// 死神さん, not a name, so his row also works for a stranger. Row 250 is replaced because the base
// text treats the silence as something already known.
const ScriptLine k4313BeforeKyrel[] = {
    L(60, 1, "あなたは……？"),
    L(70, 6, "……死神か。@なぜここに。"),
    L(250, 2, "無口な人ね。"),
};

// Played without substitutes. Step 50 is missing on purpose: Run fills it with a pause between
// leaving for the passage and finding the person at 60.
const ScriptLine k4322[] = {
    At(10, 1, 10, 1, 41, "あれ……？@この壁、向こうに通じています。"),
    P(20, 2, 11, 2, "隠し通路ね。@よく見つけたわ。"),
    L(30, 1, "奥に@誰かいるみたいです。"),
    L(40, 1, "行ってみましょう。"),
    At(60, 25, 0, 25, 41, "おや、見つかったか。@ここは昼寝に最適なんだ。"),
};

// The block puzzle: each puzzle number and the cells its blocks must cover.
struct Cell {
    // Map cells, compared directly with cellX and cellY of the placed events.
    int x, y;
};
struct Puzzle {
    int number;
    // An initializer_list does not own its elements; it only points to them. This works because
    // kPuzzles lasts for the whole program and its cell lists last with it. Copying a Puzzle
    // copies the view and not the cells, so do not fill one from a temporary list and keep it.
    std::initializer_list<Cell> targets;
};
// The number is matched with the extra value of a barrier event, not with event numbers, so 4020
// and 4021 here have nothing to do with the scenes of that number on floor 40. Numbers must be
// unique: the search does not stop at the first match, and a second row would replace the required
// count while adding to the covered one.
const Puzzle kPuzzles[] = {
    {4301, {{60, 48}}},
    {4302, {{49, 35}, {50, 37}, {50, 38}}},
    {4303, {{78, 35}, {82, 35}, {82, 36}}},
    {4304, {{83, 60}, {84, 59}, {84, 61}, {85, 60}}},
    {4305, {{60, 74}}},
    {4306, {{39, 82}, {38, 82}, {40, 82}, {39, 83}, {38, 83}, {40, 83}}},
    {4307, {{39, 60}, {39, 62}, {38, 62}}},
    {4308, {{47, 48}, {46, 47}, {46, 49}, {48, 47}, {48, 49}}},
    {4001, {{73, 56}, {72, 57}, {74, 57}, {73, 58}}},
    {4002, {{66, 57}}},
    {4003, {{73, 64}}},
    {4004, {{60, 54}, {61, 54}, {62, 54}}},
    {4005, {{79, 68}, {78, 69}, {80, 69}, {79, 70}}},
    {4006, {{81, 43}, {81, 44}, {81, 45}, {81, 46}}},
    {4007, {{85, 51}, {86, 49}, {86, 50}, {87, 51}}},
    {4008, {{43, 38}}},
    {4009, {{28, 34}, {30, 34}}},
    {4010, {{28, 42}, {30, 42}}},
    {4011, {{22, 56}, {22, 57}, {22, 58}}},
    {4012, {{22, 18}, {22, 19}, {22, 20}}},
    {4013, {{91, 86}, {91, 88}, {92, 87}, {93, 86}, {93, 88}}},
    {4014, {{72, 108}, {73, 108}, {74, 108}}},
    {4015, {{110, 108}, {111, 108}, {112, 108}}},
    {4016, {{84, 28}, {84, 29}, {86, 31}, {86, 32}, {88, 31}, {88, 32}}},
    {4017, {{94, 16}, {95, 16}, {96, 16}, {97, 16}, {98, 16}, {99, 16}, {101, 16}, {102, 16}}},
    {4018, {{95, 30}, {98, 27}}},
    {4019, {{96, 38}, {96, 45}, {96, 46}}},
    {4020, {{109, 29}, {110, 29}, {111, 29}, {112, 29}, {112, 31}, {112, 32}, {112, 33}}},
    {4021, {{103, 32}, {100, 35}}},
};

// Compared with the event number of placed events to tell blocks from everything else on the map.
constexpr int kMovableBlock = 23;

// Whether every target cell of the barrier's puzzle holds a movable block
// (a puzzle without a row has nothing to cover).
bool PuzzleSolved(const CEvent& e) {
    // Example for 4302 with three targets: blocks on {49, 35} and {50, 37} give 2 of 3, so it is
    // unsolved; a third on {50, 38} gives 3 of 3. Blocks elsewhere add nothing and do no harm. A
    // number without a row leaves both counts at 0, which counts as solved.
    int required = 0;
    int covered = 0;
    for (const Puzzle& p : kPuzzles) {
        if (p.number != e.extra) continue;
        required = static_cast<int>(p.targets.size());
        // The required count is set before this check, so a missing event list gives 0 of that
        // count and the barrier stays shut.
        if (e.eventList == nullptr) break;
        for (const CEvent* placed : e.eventList->placedEvents) {
            if (placed == nullptr || placed->number != kMovableBlock) continue;
            // Each comparison adds 0 or 1. The cells within a row differ, so one block can cover
            // at most one of them.
            for (const Cell& c : p.targets) covered += placed->cellX == c.x && placed->cellY == c.y;
        }
    }
    return covered == required;
}

}  // namespace
}  // namespace floor43

using namespace floor43;

template <>
EventResult CBasementEvent<4312>::Run() {
    SceneFrame(*this, {kAlert}, 80);
    ScriptLine lines[std::size(k4312)];
    LinesOfThoseThere(*this, k4312, {WhileAway({6}, k4312BeforeFena)}, lines);
    if (!PlaySceneSteps(*this, lines, std::size(lines), 80)) return EventResult::EVENT_CONTINUE;
    // This flag is what the vine barrier 4216 on floor 42 waits for.
    FinishOwnFlag(*this);
    return EventResult::EVENT_DONE;
}

template <>
EventResult CBasementEvent<4313>::Run() {
    SceneFrame(*this, {kAlert}, 290);
    // Comes before PlaySceneSteps, so the stage is emptied before row 280 is played and the
    // reaper's last line does not share it with the earlier speakers.
    if (step == 280 && stepFrame == 1) SetPortraits(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    ScriptLine lines[std::size(k4313)];
    LinesOfThoseThere(*this, k4313, {WhileAway({6}, k4313BeforeFena), WhileAway({11}, k4313BeforeKyrel)}, lines);
    if (!PlaySceneSteps(*this, lines, std::size(lines), 290)) return EventResult::EVENT_CONTINUE;
    FinishOwnFlag(*this);
    return EventResult::EVENT_DONE;
}

template <>
EventResult CBasementEvent<4322>::Run() {
    SceneFrame(*this, {}, 70);
    // Handled here because the table has no row for 50. The stage is cleared once, the wait leads
    // to row 60, and the return keeps the table from being asked for a step it lacks.
    if (step == 50) {
        if (stepFrame == 1) SetPortraits(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
        WaitStep(*this, 60, 60);
        return EventResult::EVENT_CONTINUE;
    }
    if (!PlaySceneSteps(*this, k4322, std::size(k4322), 70)) return EventResult::EVENT_CONTINUE;
    FinishOwnFlag(*this);
    return EventResult::EVENT_DONE;
}

template <>
EventResult CBasementEvent<4320>::Run() {
    // The markers take no part in the solution: PuzzleSolved looks at the blocks and at the cells
    // listed in kPuzzles. Moving a marker on the map does not move its target, so both must be
    // changed together.
    return MarkerScript(*this);
}

// Step 0 waits and then picks one of two paths. A solved puzzle goes through 10 and 20 and removes
// the barrier; an unsolved one shows the notice of step 200 and ends with the barrier still in
// place, so the puzzle can be tested again on a later run.
template <>
EventResult CBasementEvent<4321>::Run() {
    if (IsFirstFrame(*this)) LoadDungeonScript(*this, {kAlert, kJoin1, kJoin2});
    DrawDungeonFrameBare(*this);
    const int f = stepFrame;
    switch (step) {
        case 0:
            // The puzzle is tested once, at frame 20, and the outcome then holds for the rest of
            // this run.
            if (f >= 20) GoToStep(*this, PuzzleSolved(*this) ? 10 : 200);
            break;
        case 10:
            if (f == 1) SetMessage("仕掛けを正常に動作させることに成功したようだ。@道が開けていく。", 0);
            AdvanceOnDecide(*this, 7, 20);
            break;
        case 20:
            DrawWhiteFlashBox(6 * f);
            // The white has grown to 6 * 40 = 240 by now, so the barrier is removed behind an
            // almost white screen.
            if (f >= 40) return EventResult::EVENT_DONE_REMOVE;
            break;
        case 200:
            if (f == 1) {
                SetMessage("謎の物体が道を塞いでいる。無理やり突破するのは難しそうだ。@周囲の仕掛けと何か関係がありそうだ……。",
                           0);
            }
            // The key counts only from frame 8 on, so that a press made as the notice appears does
            // not close it unread. EVENT_DONE, unlike the result of step 20, does not ask for the
            // barrier to be removed.
            if (f > 7 && system != nullptr && system->IsPressed(KEY_DECIDE)) return EventResult::EVENT_DONE;
            break;
        default: break;
    }
    return EventResult::EVENT_CONTINUE;
}

}  // namespace basement
