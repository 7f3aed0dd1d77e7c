// Rings swelling from a point above the party's row and streaks flying out
// of it: the body of 1497, which an enemy skill runs too.
#include "spells/subclass/subclass.h"
#include "platform/platform.h"

using namespace spell_kit;

int CSpell::Anim_01497(int f, const BodyAssets& assets) {
    if (!OpenFrame(*this, f, {80, 40, 160, 0}, assets)) return ANIM_DONE;
    const int* img = imageHandles;
    // Rings: 1 x, 2 y, 3 scale (hundredths), 4 growth, 5 angle, 7 alpha, 8 phase.
    if (f <= 49) {
        if (int32_t* r = Spawn(*this, 0, 499)) {
            r[1] = 400;
            r[2] = 280;
            r[3] = 1;
            r[4] = f / 2 + 5;
            r[5] = RandomInt(359);
            r[7] = 0;
            r[8] = 0;
        }
    }
    for (int k = 0; k <= 499; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        Add(r[7]);
        Plain(r[1], r[2], r[3] / 100.0, r[5] * DEGREE, img[0]);
        r[0] += 1;
        r[3] += r[4];
        r[7] += r[8] == 0 ? 10 : -10;
        if (r[8] == 0 && r[7] >= 80) r[8] = 1;
    }
    // Streaks: 1 x, 2 y (hundredths), 3 heading, 4 speed, 5 alpha, 6 its
    // change, 7 scale (hundredths).
    for (int n = 0; f <= 49 && n < 5; n++) {
        int32_t* r = Spawn(*this, 1000, 1999);
        if (r == nullptr) break;
        r[1] = 40000;
        r[2] = 28000;
        r[3] = RandomInt(359);
        r[4] = (2500 * f + 50000) / (33 + RandomInt(66));
        r[5] = 128;
        r[6] = -(6 + RandomInt(6));
        r[7] = 5 + RandomInt(15);
    }
    for (int k = 1000; k <= 1999; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        Add(r[5]);
        Rot(*this, r[1] / 100, r[2] / 100, r[7] / 100.0, (r[3] + 90) * DEGREE, img[1]);
        Rot(*this, r[1] / 100, r[2] / 100, r[7] / 100.0, (r[3] + 90) * DEGREE, img[1]);
        r[0] += 1;
        r[1] += StepX(r[4], r[3] * DEGREE);
        r[2] += StepY(r[4], r[3] * DEGREE);
        r[5] += r[6];
    }
    return CloseFrame(*this, f);
}
