// A dark blow at the target: a picture shrinking onto it, then a burst of
// shards and sparks under a flash. Enemy skills borrow it with their own
// pictures.
#include "platform/platform.h"
#include "spells/chara650_699/forms.h"

using namespace spell_kit;

namespace chara650_anim_00652 {
namespace {
const FlyingSparkNumbers kSparks = {30, 1200, 4800, 5, 50, 120, 15};
}
}  // namespace chara650_anim_00652

int CSpell::Anim_00652(int f, const BodyAssets& assets) {
    using chara650_anim_00652::kSparks;
    if (!OpenFrame(*this, f, {60, 15, 160, 0}, assets)) return ANIM_DONE;
    const int tx = TargetX(), ty = TargetY();
    if (f < 10) {
        Add(255);
        Rot(*this, tx, ty - 40, 10 - f, 0, imageHandles[0]);
        Reset();
    } else {
        Add(480 - 8 * f);
        Rot(*this, tx, ty - 40, 0.6, 0, imageHandles[3]);
        Reset();
    }
    if (f == 10) chara650::SpawnSpinShards(*this, 100, 199, 32, tx, ty - 40, 100, 200);
    chara650::DrawSpinShards(*this, 100, 199, imageHandles[1], false);
    if (f == 10) SpawnFlyingSparks(*this, 80, 1000, 1099, tx, ty - 40, kSparks);
    DrawFlyingSparks(*this, 1000, 1099, imageHandles[2], kSparks, false);
    if (f >= 10 && f <= 21) Flash(176 - 8 * f);
    Shake(*this, f >= 10 && f <= 31 ? 2 * (32 - f) / 3 : 0);
    return CloseFrame(*this, f);
}
