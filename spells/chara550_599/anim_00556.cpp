// The sweeping charge of 556, which an enemy skill runs too: a glow growing
// at the left edge, four wheels flying right on little orbits and shedding
// trails, and streaks that widen from the left across the target's row,
// under a steady shake.
#include "platform/platform.h"
#include "spells/chara550_599/forms.h"

using namespace spell_kit;

int CSpell::Anim_00556(int f, const BodyAssets& assets) {
    if (!OpenFrame(*this, f, {80, 30, 160, 0}, assets)) return ANIM_DONE;
    const int ty = TargetY();
    // The glow.
    Add(f < 70 ? 255 : 2005 - 25 * f);
    Rot(*this, -200, ty, 1 + 0.1 * f, 0, imageHandles[1]);
    Reset();
    // Four wheels, each shedding four trail records a frame.
    chara550::SpawnWheel(*this, f, 100, 199);
    for (int k = 100; k <= 199; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        int32_t x, y;
        chara550::DrawWheel(*this, r, imageHandles[2], x, y);
        for (int n = 0; n < 4; n++) chara550::SpawnTrail(*this, 200, 999, x, y, 2000, r[5], r[4]);
    }
    chara550::DrawTrails(*this, 200, 999, imageHandles[1], 125);
    if (f <= 36) chara550::SpawnWideningStreak(*this, 0, 99, (ty - RandomInt(200) + 70) * 100);
    chara550::DrawWideningStreaks(*this, 0, 99, imageHandles[0]);
    Shake(*this, f <= 11 ? f : f <= 39 ? 12 : f <= 51 ? 52 - f : 0);
    return CloseFrame(*this, f);
}
