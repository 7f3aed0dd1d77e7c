// The rising stance of 557, which several enemy skills run too: a softer
// darkening that never clears completely, streaks rising from around the
// target and four turning rings stacked above it, with a shake that dies
// away. It loads its pictures on frame 1, so frame 0 draws with empty slots.
#include "platform/platform.h"
#include "spells/spell_kit.h"

using namespace spell_kit;

int CSpell::Anim_00557(int f, const BodyAssets& assets) {
    if (!OpenFrame(*this, f, {50, 20, 128, 1}, assets)) return ANIM_DONE;
    const int tx = TargetX(), ty = TargetY();
    // Rising streaks: 1 x, 2 y, 3 x speed, 4 y speed, 5 width, 6 height,
    // 7 alpha, 8 height growth. Neither they nor the rings reset the blend.
    SpawnRisingStreaks(*this, f);
    for (int k = 0; k <= 99; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        Add(r[7]);
        Matrix(*this, r[1] / 100, r[2] / 100, r[5] / 100.0, r[6] / 100.0, 1.5707961, imageHandles[0]);
        r[0] += 1;
        r[1] += r[3];
        r[2] += r[4];
        r[6] += r[8] + 1;
        r[7] -= 10;
    }
    for (int k = 1; k <= 4; k++) {
        const int age = f - 5 * k;
        if (age < 0) continue;
        Add(age < 10 ? 25 * age : 255 - 20 * (age - 10));
        Matrix(*this, tx, ty - 20 * k, 0.6, 0.2, 18 * f * DEGREE, imageHandles[1]);
    }
    Shake(*this, f <= 39 ? (40 - f) / 2 : 0);
    return CloseFrame(*this, f);
}
