// The assassin's blade: it falls onto the target from above the screen's
// top, with a glow, streaks and sparks; the body of 1480, which an enemy
// skill runs too.
#include <cmath>

#include "spells/subclass/subclass.h"

using namespace spell_kit;

namespace subclass_01480 {
namespace {

constexpr double kHeading = 5.235987;  // 300 degrees
constexpr int BX = 99999, BY = 99998;
constexpr FlyingSparkNumbers kSparks = {30, 500, 2500, 5, 50, 110, 15};

}  // namespace
}  // namespace subclass_01480

int CSpell::Anim_01480(int f, const BodyAssets& assets) {
    using namespace subclass_01480;
    if (!OpenFrame(*this, f, {60, 20, 160, 1}, assets)) return ANIM_DONE;
    const int* img = imageHandles;
    int32_t* w = animScratch.Words();
    const int tx = TargetX(), ty = TargetY();
    if (f == 1) {
        w[BX] = (int32_t)(tx * 100 + std::cos(kHeading) * 80000);
        w[BY] = (int32_t)(ty * 100 - 4000 + std::sin(kHeading) * 80000);
    }
    if (f == 18) SpawnFlyingSparks(*this, 80, 200, 499, tx, ty, kSparks);
    DrawFlyingSparks(*this, 200, 499, img[5], kSparks, false);
    if (f >= 10 && f <= 49) subclass::Layer(*this, 320 - 6 * f, 0.4 + 0.005 * f, img[4], 4);
    if (f == 14) SpawnShards(*this, 30, tx, ty - 40, {60, 500, 2, 10, 300, 1200, 20, 30, -45, 120, 400, 200});
    DrawShards(*this, img[0]);
    if (f >= 10 && f <= 29) {
        Add(255);
        Turned(*this, w[BX] / 100, w[BY] / 100, 1.6, 2.4 - 0.03 * f, kHeading, img[3]);
        Reset();
        w[BX] = (int32_t)(w[BX] - std::cos(kHeading) * 12000);
        w[BY] = (int32_t)(w[BY] - std::sin(kHeading) * 12000);
    }
    if (f >= 10 && f <= 25) Flash(260 - 10 * f);
    Shake(*this, f >= 10 && f <= 34 ? (35 - f) * 2 : 0);
    return CloseFrame(*this, f);
}
