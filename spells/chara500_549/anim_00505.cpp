// Four meteors falling from the quarters of a circle onto the target, with
// trails, sparks and a burst: the body of 505, which enemy skills 20219 and
// 20324 borrow.
#include <cmath>

#include "platform/platform.h"
#include "spells/chara500_549/chara500.h"

using namespace spell_kit;

int CSpell::Anim_00505(int f, const BodyAssets& assets) {
    if (!OpenFrame(*this, f, {70, 36, 160, 1}, assets)) return ANIM_DONE;
    const int tx = TargetX(), ty = TargetY();
    const int* img = imageHandles;
    if (f <= 15 && f % 5 == 0) SpawnMeteor(*this, tx, ty);
    for (int k = 0; k <= 99; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        const double a = r[5] * DEGREE;
        const int px = (int)(r[1] + std::cos(a) * r[3]), py = (int)(r[2] + std::sin(a) * r[3]);
        // The meteors of 20096 and of 710 and 770, placed by the sum truncated.
        FallingMeteor(*this, r, px, py, img[0]);
    }
    DrawMeteorTrails(*this, img[1]);
    DrawGrowingSparks(*this, 1000, 1999, img[1]);
    static const FlyingSparkNumbers kBurst = {30, 500, 2500, 5, 70, 110, 15};
    if (f >= 20 && f <= 33) SpawnFlyingSparks(*this, 8, 2000, 2199, tx, ty, kBurst);
    DrawFlyingSparks(*this, 2000, 2199, img[2], kBurst, false);
    if (f >= 20 && f <= 31) Flash(240 - 6 * f);
    if (f >= 32 && f <= 51) Flash(312 - 6 * f);
    Shake(*this, f >= 20 && f <= 31 ? 38 - f : f >= 32 && f <= 47 ? 51 - f : 0);
    return CloseFrame(*this, f);
}
