// The crushing blow of 631, which subclass skill 1311 runs too: a glow
// swells over the target, then bursts into twin rings and turning stars
// while sparks spread from it, with a short flash and a shake.
#include "platform/platform.h"
#include "spells/spell_kit.h"

using namespace spell_kit;

int CSpell::Anim_00631(int f, const BodyAssets& assets) {
    if (!OpenFrame(*this, f, {70, 30, 160, 1}, assets)) return ANIM_DONE;
    const int tx = TargetX(), cy = TargetY() - 40;
    const int32_t* img = imageHandles;
    const int d = f - 30;
    if (f < 30) {
        Add(11 * f);
        Rot(*this, tx, cy, 0.03 * f + 0.5, 0, img[1]);
        Rot(*this, tx, cy, 0.03 * f + 0.5, 0, img[1]);
        Reset();
    } else {
        Add(320 - 8 * d);
        Rot(*this, tx, cy, 0.01 * d + 2, 0, img[1]);
        Rot(*this, tx, cy, 0.01 * d + 2, 0, img[1]);
        Reset();
        Add(320 - 8 * d);
        Rot(*this, tx, cy, 0.01 * d + 1, 0, img[2]);
        Rot(*this, tx, cy, 0.01 * d + 1, 0, img[2]);
        Reset();
        // The two stars turn by 3 and -2 radians a frame.
        Add(320 - 16 * d);
        Rot(*this, tx, cy, 0.005 * d + 1, 3.0 * f, img[3]);
        Add(320 - 12 * d);
        Rot(*this, tx, cy, 0.003 * d + 0.6, -2.0 * f, img[3]);
        Reset();
    }
    if (f < 40) {
        const int ty = TargetY();
        for (int n = 0; n < 10; n++) {
            int32_t* r = Spawn(*this, 0, 499);
            if (r == nullptr) break;
            r[1] = 100 * (tx + 15 * f - RandomInt(30 * f));
            r[2] = 100 * (ty + 15 * f - 40 - RandomInt(30 * f));
            FillMote(r);
        }
    }
    DrawMotes(*this, 0, 499, img[0]);
    if (f >= 30 && f < 45) Flash(120 - 80 * d);
    Shake(*this, f >= 30 && f < 50 ? (50 - f) / 2 : 0);
    return CloseFrame(*this, f);
}
