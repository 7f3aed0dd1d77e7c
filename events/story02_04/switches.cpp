// The barrier switches of floors 3 and 12 (322-325) and of floor 4
// (424-427): a switch swaps the standing barriers by their flags, a
// barrier only shows its notice, a marker ends on its first frame.
#include "app/system.h"
#include "events/event_list.h"
#include "events/story02_04/story02_04.h"

namespace story02_04 {
namespace {

constexpr char kAlertPicture[] = "img1/Event/Alert.png";
constexpr char kBarrierNotice[] = "謎の仕掛けにより通路が封鎖されている。@無理やり突破するのは難しそうだ。";
constexpr char kFloor4BarrierNotice[] = "仕掛けの柵が通路を塞いでいる。力ずくでは動かせそうにない。";

}  // namespace

template <>
EventResult CFloorEvent<322>::Run() {
    return SwitchScript(*this, 323, 324, kAlertPicture);
}

template <>
EventResult CFloorEvent<323>::Run() {
    return BarrierScript(*this, kBarrierNotice, kAlertPicture);
}

template <>
EventResult CFloorEvent<324>::Run() {
    return BarrierScript(*this, kBarrierNotice, kAlertPicture);
}

template <>
EventResult CFloorEvent<325>::Run() {
    return MarkerScript(*this);
}

template <>
EventResult CFloorEvent<424>::Run() {
    return SwitchScript(*this, 425, 426, kAlertPicture);
}

template <>
EventResult CFloorEvent<425>::Run() {
    return BarrierScript(*this, kFloor4BarrierNotice, kAlertPicture);
}

template <>
EventResult CFloorEvent<426>::Run() {
    return BarrierScript(*this, kFloor4BarrierNotice, kAlertPicture);
}

template <>
EventResult CFloorEvent<427>::Run() {
    return MarkerScript(*this);
}

}  // namespace story02_04
