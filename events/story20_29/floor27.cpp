// Floor 27: the five magic orbs (2710-2714). Each bursts in a flash and
// tells where its power went; 2714 sends it to the bottom of the tree.
#include "events/story20_29/story20_29.h"

namespace story20_29 {
namespace floor27 {
namespace {

constexpr char kOrbFirst[] =
    "魔法球に触った瞬間、魔法球がはじけて消滅し@どこかに強い魔力を送るのを感じた。@"
    "この階層のどこかが通行可能になったかもしれない……。";
constexpr char kOrbAgain[] =
    "魔法球に触った瞬間、魔法球がはじけて消滅し@どこかに強い魔力を送るのを感じた。@"
    "またこの階層のどこかが通行可能になったかもしれない……。";
constexpr char kOrbDown[] =
    "魔法球に触った瞬間、魔法球がはじけて消滅し@大樹の下層めがけて強力な魔力を撃ち出すのを感じた。@"
    "大樹の最下層に何かが起こったかもしれない……。";

}  // namespace
}  // namespace floor27

using namespace floor27;

template <>
EventResult CSummitEvent<2710>::Run() {
    return MagicOrbScript(*this, 40, 21, kOrbFirst);
}
template <>
EventResult CSummitEvent<2711>::Run() {
    return MagicOrbScript(*this, 40, 21, kOrbAgain);
}
template <>
EventResult CSummitEvent<2712>::Run() {
    return MagicOrbScript(*this, 40, 21, kOrbAgain);
}
template <>
EventResult CSummitEvent<2713>::Run() {
    return MagicOrbScript(*this, 40, 21, kOrbAgain);
}
template <>
EventResult CSummitEvent<2714>::Run() {
    return MagicOrbScript(*this, 90, 31, kOrbDown);
}

}  // namespace story20_29
