// A star gate in the middle of the screen: rings widening from it, sparks
// flying off and a swelling core, under a shake that dies away. Enemy
// skills borrow it with their own pictures.
#include "platform/platform.h"
#include "spells/spell_kit.h"

using namespace spell_kit;

int CSpell::Anim_00650(int f, const BodyAssets& assets) {
    if (!OpenFrame(*this, f, {60, 20, 160, 0}, assets)) return ANIM_DONE;
    // Rings 0-99: 1 x, 2 y (pixels), 3 scale (hundredths).
    if (f <= 50 && f % 5 == 0) {
        if (int32_t* r = Spawn(*this, 0, 99)) {
            r[1] = 400;
            r[2] = 280;
            r[3] = 100;
        }
    }
    for (int k = 0; k <= 99; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        Add(255);
        Rot(*this, r[1], r[2], r[3] / 100.0, 0, imageHandles[1]);
        Reset();
        r[0] += 1;
        r[3] += 100;
    }
    // Sparks 100-299: 1 x, 2 y, 3 scale (thousandths), 4 growth, 5 alpha,
    // 6 angle (degrees), 7 picture slot.
    if (f < 50) {
        if (int32_t* r = Spawn(*this, 100, 299)) {
            r[1] = 400;
            r[2] = 280;
            r[3] = 100;
            r[4] = RandomInt(120) + 70;
            r[5] = RandomInt(160) + 300;
            r[6] = RandomInt(359);
            r[7] = RandomInt(1) + 2;
        }
    }
    for (int k = 100; k <= 299; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        Add(r[5] / 4);
        Rot(*this, r[1], r[2], r[3] / 1000.0, r[6] * DEGREE, imageHandles[r[7]]);
        Reset();
        r[0] += 1;
        r[3] += r[4];
        r[5] -= 16;
    }
    // The core.
    Alpha(f < 50 ? 25 * f : 1500 - 25 * f);
    Rot(*this, 400, 280, 0.015 * f + 0.66, 0, imageHandles[0]);
    Reset();
    Shake(*this, f <= 29 ? (30 - f) / 2 : 0);
    return CloseFrame(*this, f);
}
