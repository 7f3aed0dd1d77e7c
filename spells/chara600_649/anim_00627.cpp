// A column over the target, a glow, gathering sparks and six shackles that
// close on it: the body of 627, which two further spells borrow.
#include "platform/platform.h"
#include "spells/spell_kit.h"

using namespace spell_kit;

int CSpell::Anim_00627(int f, const BodyAssets& assets) {
    if (!OpenFrame(*this, f, {64, 18, 160, 0}, assets)) return ANIM_DONE;
    const int tx = TargetX(), ty = TargetY();
    const int32_t* img = imageHandles;
    if (f < 44) {
        Add(12 * f);
        Turned(*this, tx, 300, 4.4 - 0.1 * f, 2.0, 0, img[1]);
        Reset();
    }
    Add(f < 30 ? 12 * f : 240 - 12 * (f - 30));
    const double g = 0.03 * f + 1.2;
    Turned(*this, tx, ty - 40, g, g, 0, img[2]);
    Reset();
    if (f < 30) {
        for (int n = 0; n < 2; n++) {
            int32_t* r = Spawn(*this, 500, 999);
            if (r == nullptr) break;
            r[1] = 100 * (tx + 80 - RandomInt(160));
            r[2] = 100 * (ty + 40 - RandomInt(160));
            FillTrailingMote(r);
            r[7] = 0;
        }
    }
    DrawTrailingMotes(*this, 500, 999, img[3], 1000.0, 10);
    Shackles(*this, f, img[0]);
    Shake(*this, f < 45 ? (45 - f) / 4 : 0);
    return CloseFrame(*this, f);
}
