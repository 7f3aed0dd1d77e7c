// Floor 29: the four phantom battles around the middle of the floor
// (2920-2923), fought again after every return to the town; each first
// win is recorded, and a win in strong-boss mode apart from it.
#include "events/story20_29/late_scene.h"
#include "events/story20_29/story20_29.h"

namespace story20_29 {
namespace floor29 {
namespace {

constexpr char kTearing[] = "空間を引き裂くような音と共に、@何かがこちらへ近づいてくる……！";
constexpr char kVanished[] = "倒れた幻影は、@霧のように溶けて消えていった。";

// The phantom's fight; on its end the own flag finishes and the record
// flag rises.
EventResult PhantomScript(CEvent& e, const late_scene::ApparitionFight& fight, int recordFlag) {
    if (!late_scene::ApparitionFightScript(e, fight)) return EventResult::EVENT_CONTINUE;
    FinishOwnFlag(e);
    RaiseRecordFlag(e, recordFlag);
    return EventResult::EVENT_DONE;
}

}  // namespace
}  // namespace floor29

using namespace floor29;

template <>
EventResult CSummitEvent<2920>::Run() {
    const int v = StrongBossVariant(*this);
    return PhantomScript(*this, {kTearing, kVanished, 251, {{12, 9460, v}, {14, 9461, v}}, {9460, 9461}}, 2930);
}
template <>
EventResult CSummitEvent<2921>::Run() {
    const int v = StrongBossVariant(*this);
    return PhantomScript(
        *this, {kTearing, kVanished, 251, {{12, 9465, v}, {13, 9467, v}, {14, 9466, v}}, {9465, 9466, 9467}}, 2931);
}
template <>
EventResult CSummitEvent<2922>::Run() {
    return PhantomScript(*this, {kTearing, kVanished, 251, {{13, 9470, StrongBossVariant(*this)}}, {9470}}, 2932);
}
template <>
EventResult CSummitEvent<2923>::Run() {
    return PhantomScript(*this,
                         {kTearing, kVanished, 251, {{13, 9475, StrongBossVariant(*this)}},
                          {9475, 9476, 9477, 9478, 9479, 9480, 9481}},
                         2933);
}

}  // namespace story20_29
