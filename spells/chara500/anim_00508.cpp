// Columns of light rising about the target and four rings stacked over it:
// the body of 508 and 511, which many skills of other sets borrow.
#include "platform/platform.h"
#include "spells/spell_kit.h"

using namespace spell_kit;

int CSpell::Anim_00508(int f, const BodyAssets& assets) {
    if (!OpenFrame(*this, f, {50, 20, 128, 1}, assets)) return ANIM_DONE;
    const int tx = TargetX(), ty = TargetY();
    if (f <= 29) {
        for (int n = 0; n < 3; n++) {
            int32_t* r = Spawn(*this, 0, 99);
            if (r == nullptr) break;
            r[1] = (tx - RandomInt(100) + 50) * 100;
            r[2] = (ty - RandomInt(100) + 50) * 100;
            r[3] = 0;
            r[4] = -RandomInt(600) - 600;
            r[5] = RandomInt(80) + 10;
            r[6] = RandomInt(8) + 2;
            r[7] = RandomInt(128) + 128;
            r[8] = RandomInt(3);
        }
    }
    for (int k = 0; k <= 99; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        Add(r[7]);
        Matrix(*this, r[1] / 100, r[2] / 100, r[5] / 100.0, r[6] / 100.0, 0, imageHandles[0]);
        r[0] += 1;
        r[1] += r[3];
        r[2] += r[4];
        r[7] -= 10;
        r[6] += r[8] + 1;
    }
    FourRings(*this, f);
    return CloseFrame(*this, f);
}
