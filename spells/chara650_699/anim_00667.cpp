// Two clouds sweeping across the target's row in opposite directions while
// sparks fall over the upper half of the screen: the body of 667, which an
// enemy skill borrows with its own pictures.
#include "platform/platform.h"
#include "spells/spell_kit.h"

using namespace spell_kit;

int CSpell::Anim_00667(int f, const BodyAssets& assets) {
    if (!OpenFrame(*this, f, {60, 30, 160, 0}, assets)) return ANIM_DONE;
    const int ty = TargetY();
    // Clouds 0-499: 1 x, 2 y (hundredths), 3 speed, 4 heading (tenths),
    // 5 scale, 6 alpha, 7 mode (0 additive), 8 turn; freed once spent.
    if (f <= 19) {
        for (int group = 0; group < 2; group++) {
            for (int n = 0; n < 3; n++) {
                int32_t* r = Spawn(*this, 0, 499);
                if (r == nullptr) break;
                r[1] = ((group == 0 ? 228 + 20 * f : 500 - 20 * f) - RandomInt(200)) * 100;
                r[2] = (ty + 60 - RandomInt(200)) * 100;
                r[3] = 400 + RandomInt(800);
                r[4] = RandomInt(3599);
                r[5] = 50 + RandomInt(400);
                r[6] = 200 + RandomInt(120);
                r[7] = RandomInt(2);
                r[8] = group == 0 ? 32 - RandomInt(64) : 16 - RandomInt(32);
            }
        }
    }
    for (int k = 0; k <= 499; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        if (r[7] != 0) Alpha(r[6]);
        else Add(r[6] / 2);
        Rot(*this, r[1] / 100, r[2] / 100, r[5] / 3000.0, 0, imageHandles[0]);
        Reset();
        r[0] += 1;
        r[1] += StepX(r[3], r[4] * TENTH);
        r[2] += StepY(r[3], r[4] * TENTH);
        r[3] = r[3] * 100 / 110;
        r[4] += r[8];
        r[5] = r[5] * 100 / 105;
        r[6] -= 5;
        if (r[6] < 0) r[0] = 0;
    }
    // Sparks 500-999: 1 x, 2 y (hundredths), 3 heading (hundredths of a
    // degree), 4 speed, 5 scale, 6 alpha, 7 alpha step, 8 drift.
    if (f <= 40) {
        for (int n = 0; n < 5; n++) {
            int32_t* r = Spawn(*this, 500, 999);
            if (r == nullptr) break;
            r[1] = RandomInt(800) * 100;
            r[2] = RandomInt(300) * 100;
            r[3] = 8400 + RandomInt(1200);
            r[4] = 300 + RandomInt(500);
            r[5] = 6 + RandomInt(24);
            r[6] = 200;
            r[7] = -3 - RandomInt(3);
            r[8] = 60 - RandomInt(120);
        }
    }
    for (int k = 500; k <= 999; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        Add(r[6]);
        Rot(*this, r[1] / 100, r[2] / 100, r[5] / 500.0, 0, imageHandles[0]);
        Reset();
        r[0] += 1;
        r[1] += StepX(r[4], r[3] * HUNDREDTH);
        r[2] += StepY(r[4], r[3] * HUNDREDTH);
        r[6] += r[7];
        r[3] += r[8];
    }
    return CloseFrame(*this, f);
}
