// The help scenes of the endless corridor (65, 66, 71): pages over the
// dungeon on arrival, with no portraits and no message box.
#include "events/dungeon_link.h"
#include "events/town_story01_04/story_script.h"

namespace {

// Step 0 raises the veil by 3 a frame to 180 on frame 60.
bool DimOnStep(CEvent& e) {
    DrawBlackBox(3 * e.stepFrame);
    if (e.stepFrame < 60) return false;
    // The target is fixed, so every set of pages needs one for step 10.
    GoToStep(e, 10);
    return true;
}

// Step 40 lifts it again and ends the scene on frame 20.
bool DimOffStep(CEvent& e) {
    // Starts from the 180 that DimOnStep ended on: 171 on frame 1, 90 on frame 10, 0 on frame 20,
    // when the scene ends.
    DrawBlackBox(180 - 9 * e.stepFrame);
    if (e.stepFrame == 1) {
        e.SetPortraits(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
        FinishOwnFlag(e);
    }
    return e.stepFrame >= 20;
}

// The lines are a view of an array that lives only until the calling expression ends, so a page
// can be read during PlayCorridorHelp but not kept for a later frame. The pages are built again on
// each Run.
struct HelpPage {
    int step;
    int next;
    std::initializer_list<const char*> lines;
};

EventResult PlayCorridorHelp(CEvent& e, std::initializer_list<HelpPage> pages) {
    if (IsFirstFrame(e)) LoadDungeonScript(e, {"img1/Event/Alert.png"});
    // Counted here before any step reads it; without this the veil of step 0 would not reach frame
    // 60 and the scene would stay there.
    ++e.stepFrame;
    DrawDungeonBackdrop(e.dungeon);
    if (e.step == 0) {
        DimOnStep(e);
        return EventResult::EVENT_CONTINUE;
    }
    if (e.step == 40) return DimOffStep(e) ? EventResult::EVENT_DONE : EventResult::EVENT_CONTINUE;
    // Pages are found by step, not by position. Each next must name another page or 40; any other
    // step would leave just the backdrop on screen with no way on.
    for (const HelpPage& page : pages) {
        if (page.step == e.step) {
            HelpPageStep(e, 0, page.lines, page.next);
            break;
        }
    }
    return EventResult::EVENT_CONTINUE;
}

}  // namespace

template <>
EventResult CStoryEvent<65>::Run() {
    return PlayCorridorHelp(
        *this, {{10, 20, {"ここは「無限の回廊」。入るたびに構造が変化し、", "どこまでも果てしなく続いていく迷宮です。"}},
                {20, 30,
                 {"無限の回廊の探索には、護符が必要です。", "回廊に入ると、一定の数の護符を受け取ります。",
                  "回廊の中では一歩進むごとに護符を一つ消費し、",
                  "護符が０になると、強制的に町へ送り返されてしまいます。"}},
                {30, 40,
                 {"護符は通常の戦闘に勝利するたびに少しずつ増え、", "まれにイベントで手に入ることもあります。",
                  "護符が尽きる前に次の階層への階段を見つけ、", "より深い階層を目指しましょう。"}}});
}

template <>
EventResult CStoryEvent<66>::Run() {
    return PlayCorridorHelp(
        *this, {{10, 20,
                 {"ここは無限の回廊の「準備構造」です。", "階段を下りた後は、次の階層に進む前に",
                  "必ずこの準備構造にたどり着きます。"}},
                {20, 30,
                 {"準備構造に着くと、残っていた護符は消滅し、", "代わりに「残滓」として蓄えられます。",
                  "ここでは残滓を消費して、アイテムや", "次の階層以降で役立つ特殊な効果と交換できます。"}},
                {30, 40,
                 {"残滓は回廊から出るたびに消えてしまいます。", "護符と残滓、そしてこの準備構造をうまく使い、",
                  "より深い階層を目指しましょう。", "健闘を祈ります。"}}});
}

template <>
EventResult CStoryEvent<71>::Run() {
    // The fourth page takes step 31 because 40 is kept for the closing: the path is 10, 20, 30,
    // 31, 40.
    return PlayCorridorHelp(
        *this, {{10, 20, {"ボスの最後の残滓を取り込み、", "回廊の「残滓の蓄え」が解放されました。"}},
                {20, 30,
                 {"回廊から出る時に残っていた残滓は、", "その一部（数パーセントから数十パーセント）が",
                  "残滓の蓄えとして保存されるようになります。"}},
                {30, 31,
                 {"蓄えは、準備構造で残滓と同じように交換に使えます。", "残滓と違い、蓄えは回廊から出ても消えず、",
                  "使い切るまでずっと残り続けます。", "いざという時に頼りになるでしょう。"}},
                {31, 40, {"蓄えを上手に使って、", "有利に探索を進めましょう。"}}});
}
