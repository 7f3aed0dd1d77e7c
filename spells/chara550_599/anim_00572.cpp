// The twin spirals of 572, which an enemy skill runs too: sparks thrown out
// from one point in two spirals turning against each other, each spark
// freed once it leaves the screen's surroundings.
#include "platform/platform.h"
#include "spells/spell_kit.h"

using namespace spell_kit;

int CSpell::Anim_00572(int f, const BodyAssets& assets) {
    if (!OpenFrame(*this, f, {120, 30, 160, 0}, assets)) return ANIM_DONE;
    // Sparks: 1 centre x, 2 centre y, 3 angle (tenths), 4 outward speed,
    // 5 picture slot, 6 distance, 7 scale.
    if (f <= 80) {
        for (int group = 0; group < 2; group++) {
            for (int i = 0; i < 3; i++) {
                int32_t* r = Spawn(*this, 0, 999);
                if (r == nullptr) break;
                r[3] = group == 0 ? 24 * f + 1200 * i - RandomInt(144) - 828
                                  : 1200 * i - 48 * f - RandomInt(144) - 828;
                r[4] = RandomInt(group == 0 ? 600 : 800) + 1200;
                r[5] = group;
                r[1] = 40000;
                r[2] = 28000;
                r[6] = 0;
                r[7] = RandomInt(40) + 100;
            }
        }
    }
    for (int k = 0; k <= 999; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        const int32_t px = r[1] + StepX(r[6], r[3] * TENTH);
        const int32_t py = r[2] + StepY(r[6], r[3] * TENTH);
        Add(255);
        Rot(*this, px / 100, py / 100, r[7] / 1000.0, 0, imageHandles[r[5]]);
        Reset();
        r[0] += 1;
        r[6] += r[4];
        r[4] = r[4] * 104 / 100;
        r[7] = r[7] * 112 / 100;
        if (px < -10000 || px > 90000 || py < -10000 || py > 70000) r[0] = 0;
    }
    return CloseFrame(*this, f);
}
