// The rising pillars of 588, which an enemy skill runs too: turning discs
// and a glow at the target, pillars shooting up around it, flares turning
// out from it and four rings climbing above it, under a shake that dies
// away.
#include "platform/platform.h"
#include "spells/chara550_599/forms.h"

using namespace spell_kit;

int CSpell::Anim_00588(int f, const BodyAssets& assets) {
    if (!OpenFrame(*this, f, {70, 24, 160, 0}, assets)) return ANIM_DONE;
    const int tx = TargetX(), ty = TargetY();
    // The discs and the glow.
    Add(f <= 49 ? 10 * f : 840 - 12 * f);
    Matrix(*this, tx, ty, 0.3, 0.1, 4 * f * DEGREE, imageHandles[0]);
    Matrix(*this, tx, ty - 20, 0.45, 0.15, 3 * f * DEGREE, imageHandles[0]);
    Reset();
    Add(f <= 59 ? 10 * f : 1440 - 24 * f);
    Matrix(*this, tx, ty, 0.45, 0.15, 0, imageHandles[2]);
    Matrix(*this, tx, ty, 0.45, 0.15, 0, imageHandles[2]);
    Reset();
    // Pillars, freed once their width is spent.
    if (f <= 40 && f % 4 == 0) chara550::SpawnPillar(*this, 100, 199, (tx - RandomInt(200) + 100) * 100);
    chara550::DrawPillars(*this, 100, 199, imageHandles[3]);
    // Flares: 1 x, 2 y (pixels), 3 width, 4 height, 5 angle (tenths), 6 alpha.
    if (f >= 5 && f <= 40) {
        int32_t* r = Spawn(*this, 0, 99);
        r[1] = tx;
        r[2] = ty;
        r[3] = RandomInt(600) + 100;
        r[4] = RandomInt(800) + 200;
        r[5] = 360 - RandomInt(720);
        r[6] = 320;
    }
    // Drawn as the streaks of 663.
    DrawNarrowingFlares(*this, 0, 99, imageHandles[1]);
    // The rings keep their last blend into the next frame's darkening.
    for (int k = 1; k <= 4; k++) {
        const int age = f - 5 * k;
        if (age < 0) continue;
        Add(age <= 9 ? 25 * age : 255 - 20 * (age - 10));
        Matrix(*this, tx, ty - 30 * k, 0.9, 0.3, 18 * f * DEGREE, imageHandles[4]);
    }
    Shake(*this, f <= 35 ? (36 - f) / 3 : 0);
    return CloseFrame(*this, f);
}
