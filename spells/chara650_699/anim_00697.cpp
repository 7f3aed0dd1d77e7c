// A blade flying through a halo above the target, with a core, shards,
// motes and a flash: the body of 697, which an enemy skill runs with the
// same pictures.
#include <cmath>

#include "spells/spell_kit.h"

using namespace spell_kit;

namespace chara650_anim_00697 {
namespace {
// The blade's x and y (hundredths) in the last words of the work area.
constexpr int BLADE = 99998;
constexpr double BLADE_ANGLE = 1.745329;  // 100 degrees
const FlyingSparkNumbers kMotes = {30, 500, 2500, 5, 50, 110, 15};
const ShardNumbers kShards = {60, 500, 2, 10, 300, 1200, 20, 30, -45, 120, 400, 200};
}  // namespace
}  // namespace chara650_anim_00697

int CSpell::Anim_00697(int f, const BodyAssets& assets) {
    using namespace chara650_anim_00697;
    if (!OpenFrame(*this, f, {60, 20, 160, 1}, assets)) return ANIM_DONE;
    const int tx = TargetX(), ty = TargetY();
    int32_t* blade = animScratch.Words() + BLADE;
    if (f == 1) {
        blade[0] = (int32_t)(tx * 100 - std::cos(BLADE_ANGLE) * 80000);
        blade[1] = (int32_t)(ty * 100 - 4000 - std::sin(BLADE_ANGLE) * 80000);
    }
    if (f >= 10) {
        Add(400 - 10 * (f - 10));
        Rot(*this, tx, ty - 40, 0.01 * (f - 10) + 2.5, 0, imageHandles[7]);
        Reset();
    }
    if (f == 18) SpawnFlyingSparks(*this, 80, 200, 499, tx, ty, kMotes);
    DrawFlyingSparks(*this, 200, 499, imageHandles[5], kMotes, false);
    if (f >= 10) {
        Add(255 - 5 * (f - 10));
        Rot(*this, tx, ty - 40, 0.03 * (f - 10) + 4, 0, imageHandles[6]);
        Reset();
    }
    if (f >= 10 && f <= 49) {
        Add(320 - 6 * f);
        for (int n = 0; n < 4; n++) Rot(*this, tx, ty - 40, 0.005 * f + 0.4, 0, imageHandles[4]);
        Reset();
    }
    if (f == 14) SpawnShards(*this, 30, tx, ty - 40, kShards);
    DrawShards(*this, imageHandles[0]);
    if (f >= 10 && f <= 29) {
        Add(255);
        Turned(*this, blade[0] / 100, blade[1] / 100, 1.6, 2.4 - 0.03 * f, BLADE_ANGLE, imageHandles[3]);
        Reset();
        blade[0] = (int32_t)(blade[0] + std::cos(BLADE_ANGLE) * 12000);
        blade[1] = (int32_t)(blade[1] + std::sin(BLADE_ANGLE) * 12000);
    }
    if (f >= 10 && f <= 25) Flash(160 - 10 * (f - 10));
    Shake(*this, f >= 10 && f <= 34 ? 2 * (35 - f) : 0);
    return CloseFrame(*this, f);
}
