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
    if (f <= 15 && f % 5 == 0) {
        if (int32_t* r = Spawn(*this, 0, 99)) {
            r[1] = (tx - RandomInt(80) + 40) * 100;
            r[2] = (ty - RandomInt(80) + 10) * 100;
            r[3] = RandomInt(60000) + 30000;
            r[4] = r[3] / 16;
            r[5] = 90 * RecordIndex(*this, r) + RandomInt(60);
            r[6] = r[3] / 33 + 3000;
            r[7] = r[6] / 20;
        }
    }
    for (int k = 0; k <= 99; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        const double a = r[5] * DEGREE;
        const int px = (int)(r[1] + std::cos(a) * r[3]), py = (int)(r[2] + std::sin(a) * r[3]);
        Alpha(255);
        Rot(*this, px / 100, py / 100, r[6] / 2000.0, 0, img[0]);
        Rot(*this, px / 100, py / 100, r[6] / 2000.0, 0, img[0]);
        r[0] += 1;
        r[3] -= r[4];
        r[6] -= r[7];
        if (int32_t* t = Spawn(*this, 100, 999)) {
            t[1] = px;
            t[2] = py;
            t[3] = 2 * r[6];
        }
        for (int n = 0; n < 4; n++) {
            int32_t* s = Spawn(*this, 1000, 1999);
            if (s == nullptr) break;
            s[1] = px + RandomInt(40) - 20;
            s[2] = py + RandomInt(40) - 20;
            s[3] = RandomInt(359);
            s[4] = RandomInt(1000) + 1000;
            s[5] = 91 - 5 * r[0];
            s[6] = RandomInt(8) + 2;
            s[7] = RandomInt(359);
            s[8] = RandomInt(150) + 100;
            s[9] = 4 - RandomInt(8);
        }
        if (r[0] >= 17) r[0] = 0;
    }
    for (int k = 100; k <= 999; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        Add(40 - 2 * r[0]);
        Rot(*this, r[1] / 100, r[2] / 100, r[3] / 2000.0, 0, img[1]);
        r[0] += 1;
    }
    DrawGrowingSparks(*this, 1000, 1999, img[1]);
    static const FlyingSparkNumbers kBurst = {30, 500, 2500, 5, 70, 110, 15};
    if (f >= 20 && f <= 33) SpawnFlyingSparks(*this, 8, 2000, 2199, tx, ty, kBurst);
    DrawFlyingSparks(*this, 2000, 2199, img[2], kBurst, false);
    if (f >= 20 && f <= 31) Flash(240 - 6 * f);
    if (f >= 32 && f <= 51) Flash(312 - 6 * f);
    Shake(*this, f >= 20 && f <= 31 ? 38 - f : f >= 32 && f <= 47 ? 51 - f : 0);
    return CloseFrame(*this, f);
}
