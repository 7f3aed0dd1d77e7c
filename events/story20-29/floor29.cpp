// Floor 29: the four phantom battles around the middle of the floor
// (2920-2923), fought again after every return to the town; each first
// win is recorded, and a win in strong-boss mode apart from it.
#include <initializer_list>
#include <vector>

#include "events/story20-29/late_scene.h"
#include "events/story20-29/story20_29.h"

namespace story20_29 {
namespace floor29 {
namespace {

constexpr char kTearing[] = "空間を引き裂くような音と共に、@何かがこちらへ近づいてくる……！";
constexpr char kVanished[] = "倒れた幻影は、@霧のように溶けて消えていった。";

struct Phantom {
    // Both lists only view arrays that live until the end of the call building the Phantom, so a
    // Phantom must not be kept for a later frame.
    std::initializer_list<std::pair<int, int>> enemies;  // slot, enemy id
    // Ids to record as beaten, which need not match the enemies placed: 2923 places 9475 alone yet
    // lists 9475 to 9481.
    std::initializer_list<int> beaten;
    int recordFlag;
};

EventResult PhantomScript(CEvent& e, const Phantom& p) {
    late_scene::LoadPictures(e, {});
    late_scene::SceneFrame(e, 50);
    switch (e.step) {
        case 0: OpeningStep(e); break;
        case 10: DialogueStep(e, 1, kTearing, -1, 20); break;
        case 20: {
            std::vector<ScriptedEnemy> enemies;
            // The list is built anew on each frame of step 20, so the strong-boss variant is asked
            // for at that moment and the pointer handed to BattleStep is valid for the call.
            for (auto [slot, id] : p.enemies) enemies.push_back({slot, id, StrongBossVariant(e)});
            BattleStep(e, 251, enemies.data(), static_cast<int>(enemies.size()), 1, 30);
            break;
        }
        case 30:
            BeatenAfterBattleStep(e, p.beaten);
            // Step 30 lasts a single frame: it books the win and moves on to the vanishing line.
            GoToStep(e, 40);
            break;
        case 40: TimedDialogueStep(e, 120, 128, kVanished, -1, 50); break;
        case 50:
            if (ClosingStep(e, false)) {
                // Reached only once the closing has ended; until then the own flag stays
                // unfinished and the record flag is not raised.
                FinishOwnFlag(e);
                RaiseRecordFlag(e, p.recordFlag);
                return EventResult::EVENT_DONE;
            }
            break;
        default: break;
    }
    return EventResult::EVENT_CONTINUE;
}

}  // namespace
}  // namespace floor29

using namespace floor29;

template <>
EventResult CSummitEvent<2920>::Run() {
    return PhantomScript(*this, {{{12, 9460}, {14, 9461}}, {9460, 9461}, 2930});
}
template <>
EventResult CSummitEvent<2921>::Run() {
    return PhantomScript(*this, {{{12, 9465}, {13, 9467}, {14, 9466}}, {9465, 9466, 9467}, 2931});
}
template <>
EventResult CSummitEvent<2922>::Run() {
    return PhantomScript(*this, {{{13, 9470}}, {9470}, 2932});
}
template <>
EventResult CSummitEvent<2923>::Run() {
    return PhantomScript(*this, {{{13, 9475}}, {9475, 9476, 9477, 9478, 9479, 9480, 9481}, 2933});
}

}  // namespace story20_29
