// Two turning circles on the target's row with four whirling orbiters,
// sparkles rising and a ring climbing over them: the body of 503, which
// enemy skill 20143 borrows.
#include <algorithm>
#include <cmath>

#include "platform/platform.h"
#include "spells/chara500_549/chara500.h"

using namespace spell_kit;

// The record pool is split by slot: orbiters live in 0 to 99 and sparks in 100 to 499. Pictures
// stop after frame 99, which leaves frames 100 to 119 to the second flash.
int CSpell::Anim_00503(int f, const BodyAssets& assets) {
    if (!OpenFrame(*this, f, {120, 90, 128, 0}, assets)) return ANIM_DONE;
    const int ty = TargetY();
    const int* img = imageHandles;
    if (f <= 99) {
        // The two branches meet at 200: the rise gets there on frame 20, and 680 - 6 x 80 gives
        // 200 again before falling to 86 on frame 99.
        Add(f <= 79 ? std::min(200, 10 * f) : 680 - 6 * f);
        Matrix(*this, 400, ty, 1.7, 1.7 / 3, 3 * f * DEGREE, img[0]);
        Matrix(*this, 400, ty - 25, 1.9, 1.9 / 3, -3 * f * DEGREE, img[0]);
        Reset();
        Alpha(f <= 79 ? std::min(200, 10 * f) : 600 - 5 * f);
        SetDrawBrightness(255, 96, 0);
        Matrix(*this, 400, ty, 2.5, 2.5 / 3, 3 * f * DEGREE, img[1]);
        SetDrawBrightness(255, 255, 255);
        Reset();
    }
    // Frames 0, 4, 8 and 12 bring one orbiter each. The slot sets the starting angle, so slots 0
    // to 3 begin at 0, 90, 180 and 270 degrees.
    if (f <= 12 && f % 4 == 0) {
        if (int32_t* r = Spawn(*this, 0, 99)) {
            r[1] = 40000;
            r[2] = 100 * ty;
            r[3] = 22000;
            r[4] = 90 * RecordIndex(*this, r);
            r[6] = 75;
        }
    }
    if (f <= 99) {
        for (int k = 0; k <= 99; k++) {
            int32_t* r = Record(*this, k);
            if (r[0] <= 0) continue;
            const double a = r[4] * DEGREE;
            const int px = PolarX(r[1], r[3], a), py = PolarY(r[2], r[3], a, 3);
            SetDrawBrightness(255, 180, 0);
            Add(f <= 79 ? 200 : 760 - 7 * f);
            Matrix(*this, px, py, r[6] / 100.0, r[6] / 300.0, 4 * r[0] * DEGREE, img[2]);
            Matrix(*this, px, py, r[6] / 30.0, r[6] / 90.0, 0, img[3]);
            Reset();
            SetDrawBrightness(255, 255, 255);
            r[0] += 1;
            // The turn shrinks with the square of the age left: 400 / 30 = 13 degrees at age 10, 1
            // at age 24, and 0 from age 25 on by integer division, so the orbiter comes to rest.
            if (r[0] < 30) r[4] += (30 - r[0]) * (30 - r[0]) / 30;
        }
    }
    if (f >= 40 && f <= 99) SpawnSparks(*this, 100, 499, 2, {0, 800, ty - 100, 200, 2400, 2400, 1000, 1500});
    if (f <= 99) DrawSparks(*this, 100, 499, img[7], 104);
    if (f >= 40 && f <= 99) {
        Alpha(5 * f - 200);
        Rot(*this, 400, ty - f - 60, 0.6, 3 * f * DEGREE, img[4]);
        Rot(*this, 400, ty - f - 60, 1, 0, img[5]);
        Reset();
        Add(12 * f - 480);
        Rot(*this, 400, 800, 3 + 0.12 * (f - 40), 0, img[6]);
        Reset();
    }
    if (f >= 85 && f <= 99) Flash(10 * f - 850);
    if (f >= 100 && f <= 119) Flash(1800 - 15 * f);
    return CloseFrame(*this, f);
}
