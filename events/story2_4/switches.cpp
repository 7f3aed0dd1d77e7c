// The barrier switches of floors 3 and 12 (322-325) and of floor 4
// (424-427): a switch swaps the standing barriers by their flags, a
// barrier only shows its notice, a marker ends on its first frame.
#include "app/system.h"
#include "events/event_list.h"
#include "events/story2_4/story2_4.h"

namespace story2_4 {
namespace {

void Swap323(CEvent& e, bool firstCloses) {
    SetEventFlag(e, 323, firstCloses ? 1 : 0);
    SetEventFlag(e, 324, firstCloses ? 0 : 1);
}

void Swap425(CEvent& e, bool lowered) {
    SetEventFlag(e, 425, lowered ? 1 : 0);
    SetEventFlag(e, 426, lowered ? 0 : 1);
}

constexpr char kBarrierNotice[] = "謎の仕掛けにより通路が封鎖されている。@無理やり突破するのは難しそうだ。";
constexpr char kFloor4BarrierNotice[] = "仕掛けの柵が通路を塞いでいる。力ずくでは動かせそうにない。";

}  // namespace

template <>
EventResult CFloorEvent<322>::Run() {
    return SwitchScript(*this, Swap323, FlagOf(*this, 323) != 0);
}

template <>
EventResult CFloorEvent<323>::Run() {
    return BarrierScript(*this, kBarrierNotice);
}

template <>
EventResult CFloorEvent<324>::Run() {
    return BarrierScript(*this, kBarrierNotice);
}

template <>
EventResult CFloorEvent<325>::Run() {
    return MarkerScript(*this);
}

template <>
EventResult CFloorEvent<424>::Run() {
    return SwitchScript(*this, Swap425, FlagOf(*this, 425) != 0);
}

template <>
EventResult CFloorEvent<425>::Run() {
    return BarrierScript(*this, kFloor4BarrierNotice);
}

template <>
EventResult CFloorEvent<426>::Run() {
    return BarrierScript(*this, kFloor4BarrierNotice);
}

template <>
EventResult CFloorEvent<427>::Run() {
    return MarkerScript(*this);
}

}  // namespace story2_4
