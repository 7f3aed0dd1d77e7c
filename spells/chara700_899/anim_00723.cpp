// The pillar over the target with its ring and disc, the motes rising about
// it and the sparks falling through it.
#include <algorithm>

#include "platform/platform.h"
#include "spells/spell_kit.h"

using namespace spell_kit;

// Pictures: 0 pillar, 1 spark, 2 ring, 3 disc, 4 mote. Motes 0-499: 1, 2
// centre (hundredths), 3 angle, 4 radius (hundredths), 5 step, 6 size
// (thousandths), 7 alpha; sparks 500-899: drifting motes.
int CSpell::Anim_00723(int f, const BodyAssets& assets) {
    if (!OpenFrame(*this, f, {88, 40, 160, 1}, assets)) return ANIM_DONE;
    const int tx = TargetX(), ty = TargetY();
    // From here the two alphas and the pillar's scale are straight lines in f that meet zero at
    // frame 90: 500, 400 and 10 at frame 40, then 100, 80 and 2 at frame 80.
    if (f >= 40) {
        Add(900 - 10 * f);
        Rot(*this, tx, 300, 10 - 0.2 * (f - 40), 0, imageHandles[0]);
        Add(720 - 8 * f);
        // The ring is laid three times on one spot to stack its light; 3.0 keeps the ratio
        // fractional, as 2 / 3 in integers is 0.
        for (int n = 0; n < 3; n++) Turned(*this, tx, ty, 2, 2 / 3.0, 0, imageHandles[2]);
        const double s = 6 + 0.018 * (f - 40);
        Turned(*this, tx, ty, s, s / 3, 0, imageHandles[3]);
        Reset();
    }
    // Three motes on each of frames 0-32 make 99, well within the 500 records.
    if (f <= 32) {
        for (int n = 0; n < 3; n++) {
            int32_t* r = Spawn(*this, 0, 499);
            if (r == nullptr) break;
            r[1] = tx * 100;
            r[2] = ty * 100;
            r[3] = RandomInt(359);
            r[4] = RandomInt(18000) + 3000;
            r[5] = RandomInt(4) + 2;
            r[6] = RandomInt(450) + 150;
            r[7] = RandomInt(200) + 200;
        }
    }
    for (int k = 0; k <= 499; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        const int x = (r[1] + (int32_t)(std::cos(r[3] * DEGREE) * r[4])) / 100;
        // Dividing only the sine part by 3 flattens the orbit: with a radius of 9000, angle 0 lies
        // 90 pixels beside the centre and angle 90 only 30 below it.
        const int y = (r[2] + (int32_t)(std::sin(r[3] * DEGREE) * r[4] / 3)) / 100;
        // Up to frame 39 brightness follows age, reaching 255 at age 26. r[7] stays untouched
        // until frame 40, when it takes over and the divisor of 500 doubles the drawn size at
        // once.
        if (f < 40) {
            Add(std::min(255, 10 * r[0]));
            Rot(*this, x, y, r[6] / 1000.0, 8 * r[0] * DEGREE, imageHandles[4]);
        } else {
            Add(r[7]);
            Rot(*this, x, y, r[6] / 500.0, 8 * r[0] * DEGREE, imageHandles[4]);
            r[7] -= 10;
        }
        Reset();
        r[0] += 1;
        r[2] -= 200;
        r[3] += r[5];
        r[4] = r[4] * 102 / 100;
        r[6] = r[6] * 103 / 100;
    }
    if (f >= 40 && f <= 49) {
        for (int n = 0; n < 6; n++) {
            int32_t* r = Spawn(*this, 500, 899);
            if (r == nullptr) break;
            r[1] = (tx + 120 - RandomInt(240)) * 100;
            r[2] = RandomInt(600) * 100;
            r[3] = RandomInt(800) + 400;
            r[4] = RandomInt(3599);
            r[5] = 32 - RandomInt(64);
            r[6] = 6 * f + RandomInt(6 * f + 30) + 30;
            r[7] = RandomInt(120) + 200;
        }
    }
    DrawMotes(*this, 500, 899, imageHandles[1]);
    if (f >= 40 && f <= 51) Flash(520 - 10 * f);
    Reset();
    Shake(*this, f >= 40 && f <= 69 ? 70 - f : 0);
    return CloseFrame(*this, f);
}

// Ten orbiters spiralling out from the target, each with a thin vertical
// streak through it. Orbiters 0-499: 1, 2 centre (hundredths), 3 angle, 4
// radius (hundredths), 5 size (thousandths). It never shakes.
int CSpell::Anim_00724(int f, const BodyAssets& assets) {
    if (!OpenFrame(*this, f, {80, 30, 128, 1}, assets)) return ANIM_DONE;
    if (f == 1) {
        for (int k = 0; k < 10; k++) {
            int32_t* r = Spawn(*this, 0, 499);
            if (r == nullptr) break;
            r[1] = TargetX() * 100;
            r[2] = TargetY() * 100;
            // Steps of 36 degrees share the circle among the ten, and as all gain 5 degrees a
            // frame they keep that spacing.
            r[3] = 36 * k - 2;
            r[4] = 3600;
            r[5] = 200;
        }
    }
    for (int k = 0; k <= 499; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        const int x = (r[1] + (int32_t)(std::cos(r[3] * DEGREE) * r[4])) / 100;
        const int y = (r[2] + (int32_t)(std::sin(r[3] * DEGREE) * r[4] / 3)) / 100;
        Add(320 - 4 * r[0]);
        Rot(*this, x, y, r[5] / 1000.0, 8 * r[0] * DEGREE, imageHandles[0]);
        // The orbiter's own picture at a quarter of its width, with no turn, so the streak stays
        // upright.
        Turned(*this, x, y, r[5] / 4000.0, 30, 0, imageHandles[0]);
        Reset();
        r[0] += 1;
        r[3] += 5;
        r[4] = r[4] * 102 / 100;
        // Integer division would hold a size below 50 still, as 49 * 102 / 100 is 49; the start of
        // 200 grows to 204.
        r[5] = r[5] * 102 / 100;
    }
    Reset();
    return CloseFrame(*this, f);
}
