// Bolts from a glow high over the target, three glows about it throwing
// sparks, a flash and a shake: the body of 660, which an enemy skill
// borrows with its own pictures.
#include "platform/platform.h"
#include "spells/spell_kit.h"

using namespace spell_kit;

int CSpell::Anim_00660(int f, const BodyAssets& assets) {
    if (!OpenFrame(*this, f, {75, 40, 160, 0}, assets)) return ANIM_DONE;
    const int tx = TargetX(), ty = TargetY();
    if (f < 20) {
        Add(255);
        Rot(*this, tx, ty - 280, 30 - 1.5 * f, 0, imageHandles[4]);
        Reset();
    }
    Add(f < 50 ? 25 * f : 855 - 12 * f);
    Rot(*this, tx, ty - 280, f < 10 ? 0.06 * f : 0.6, 0, imageHandles[2]);
    Reset();
    const int glowX[3] = {tx + 150, tx - 150, tx}, glowY[3] = {ty - 20, ty - 20, ty + 20};
    Add(f < 20 ? 0 : f < 60 ? 25 * f : 1455 - 20 * f);
    for (int g = 0; g < 3; g++) Rot(*this, glowX[g], glowY[g], 0.6, 0, imageHandles[2]);
    Reset();
    // Bolts 0-99: 1 x, 2 y (pixels), 3 width, 4 angle (degrees), 5 alpha,
    // 6 picture slot, 7 length (hundredths).
    if (f >= 20 && f <= 40) {
        for (int n = 0; n < 2; n++) {
            int32_t* r = Spawn(*this, 0, 99);
            if (r == nullptr) break;
            const int g = RandomInt(2);
            r[1] = tx;
            r[2] = ty - 280;
            r[3] = RandomInt(10) + 50;
            r[4] = 124 - 30 * g - RandomInt(8);
            r[5] = RandomInt(200) + 255;
            r[6] = RandomInt(1);
            r[7] = RandomInt(160) + 20;
        }
    }
    for (int k = 0; k <= 99; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        Add(r[5]);
        Turned(*this, r[1], r[2], r[3] / 100.0, r[7] / 100.0, r[4] * DEGREE, imageHandles[r[6]]);
        Reset();
        r[0] += 1;
        r[5] -= 20;
    }
    // Sparks 500-999, in the words of the trailing mote.
    if (f >= 20 && f < 50) {
        for (int g = 0; g < 3; g++) {
            for (int n = 0; n < 3; n++) {
                int32_t* r = Spawn(*this, 500, 999);
                if (r == nullptr) break;
                r[1] = glowX[g] * 100;
                r[2] = glowY[g] * 100;
                r[3] = RandomInt(12000) + 1200;
                r[4] = RandomInt(3599);
                r[5] = 32 - RandomInt(64);
                r[6] = RandomInt(400) + 50;
                r[7] = RandomInt(120) + 200;
            }
        }
    }
    DrawTrailingMotes(*this, 500, 999, imageHandles[2], 1000.0, -5);
    if (f >= 20 && f <= 31) Flash(320 - 10 * f);
    Shake(*this, f >= 20 && f <= 59 ? (60 - f) / 2 : 0);
    return CloseFrame(*this, f);
}
