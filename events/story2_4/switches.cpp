// The barrier switches of floors 3 and 12 (322-325) and of floor 4
// (424-427): a switch swaps the standing barriers by their flags, a
// barrier only shows its notice, a marker ends on its first frame.
#include "app/system.h"
#include "events/event_list.h"
#include "events/story2_4/story2_4.h"

namespace story2_4 {
namespace {

// One use of a switch: the flash up, the swap on its frame 40, the flash down.
// swap(toSecond) writes the flags of the chosen state.
template <typename Swap>
EventResult SwitchScript(CEvent& e, bool load, Swap swap, bool secondState) {
    if (IsFirstFrame(e) && load) LoadDungeonScript(e, {"img1/Event/Alert.png"});
    DrawDungeonFrameBare(e);
    switch (e.step) {
        case 0:
            if (e.stepFrame == 1) GoToStep(e, secondState ? 200 : 10);
            break;
        case 10:
            if (WhiteFlashUpStep(e, 20)) swap(true);
            break;
        case 200:
            if (WhiteFlashUpStep(e, 210)) swap(false);
            break;
        case 20:
        case 210:
            if (WhiteFlashDownStep(e)) return EventResult::EVENT_DONE;
            break;
        default: break;
    }
    return EventResult::EVENT_CONTINUE;
}

EventResult BarrierScript(CEvent& e, const char* notice, bool load) {
    if (IsFirstFrame(e) && load) LoadDungeonScript(e, {"img1/Event/Alert.png"});
    DrawDungeonFrameBare(e);
    if (e.step != 0) return EventResult::EVENT_CONTINUE;
    if (e.stepFrame == 1) e.SetMessage(notice, 0);
    if (e.stepFrame > 7 && e.system != nullptr && e.system->IsPressed(KEY_DECIDE)) return EventResult::EVENT_DONE;
    return EventResult::EVENT_CONTINUE;
}

EventResult MarkerScript(CEvent& e) {
    DrawDungeonFrameBare(e);
    return EventResult::EVENT_DONE;
}

constexpr char kBarrierNotice[] = "謎の仕掛けにより通路が封鎖されている。@無理やり突破するのは難しそうだ。";
constexpr char kFloor4BarrierNotice[] = "仕掛けの柵が通路を塞いでいる。力ずくでは動かせそうにない。";

}  // namespace

template <>
EventResult CFloorEvent<322>::Run() {
    return SwitchScript(
        *this, true,
        [this](bool firstCloses) {
            SetEventFlag(*this, 323, firstCloses ? 1 : 0);
            SetEventFlag(*this, 324, firstCloses ? 0 : 1);
        },
        FlagOf(*this, 323) != 0);
}

template <>
EventResult CFloorEvent<323>::Run() {
    return BarrierScript(*this, kBarrierNotice, true);
}

template <>
EventResult CFloorEvent<324>::Run() {
    return BarrierScript(*this, kBarrierNotice, true);
}

template <>
EventResult CFloorEvent<325>::Run() {
    return MarkerScript(*this);
}

template <>
EventResult CFloorEvent<424>::Run() {
    return SwitchScript(
        *this, true,
        [this](bool lowered) {
            SetEventFlag(*this, 425, lowered ? 1 : 0);
            SetEventFlag(*this, 426, lowered ? 0 : 1);
        },
        FlagOf(*this, 425) != 0);
}

template <>
EventResult CFloorEvent<425>::Run() {
    return BarrierScript(*this, kFloor4BarrierNotice, true);
}

template <>
EventResult CFloorEvent<426>::Run() {
    return BarrierScript(*this, kFloor4BarrierNotice, true);
}

template <>
EventResult CFloorEvent<427>::Run() {
    return MarkerScript(*this);
}

}  // namespace story2_4
