// The assassin's blade: it falls onto the target from above the screen's
// top, with a glow, streaks and sparks; the body of 1480, which an enemy
// skill runs too.
#include "spells/subclass/subclass.h"

using namespace spell_kit;

namespace subclass_01480 {
namespace {

// The blade starts along 300 degrees out from the point and flies back.
constexpr subclass::StrokeNumbers kBlade = {5.235987, 5.235987, 1, 12000};

}  // namespace
}  // namespace subclass_01480

int CSpell::Anim_01480(int f, const BodyAssets& assets) {
    using namespace subclass;
    if (!OpenFrame(*this, f, {60, 20, 160, 1}, assets)) return ANIM_DONE;
    const int* img = imageHandles;
    const int tx = TargetX(), ty = TargetY();
    if (f == 1) StartStroke(*this, subclass_01480::kBlade);
    if (f == 18) SpawnFlyingSparks(*this, 80, 200, 499, tx, ty, kStrokeSparks);
    DrawFlyingSparks(*this, 200, 499, img[5], kStrokeSparks, false);
    if (f >= 10 && f <= 49) Layer(*this, 320 - 6 * f, 0.4 + 0.005 * f, img[4], 4);
    if (f == 14) SpawnShards(*this, 30, tx, ty - 40, kStrokeShards);
    DrawShards(*this, img[0]);
    DrawStroke(*this, f, subclass_01480::kBlade, img[3]);
    if (f >= 10 && f <= 25) Flash(260 - 10 * f);
    Shake(*this, f >= 10 && f <= 34 ? (35 - f) * 2 : 0);
    return CloseFrame(*this, f);
}
