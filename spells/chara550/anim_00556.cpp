// The sweeping charge of 556, which an enemy skill runs too: a glow growing
// at the left edge, four orbs flying right on little orbits and shedding
// trails, and streaks that widen from the left across the target's row,
// under a steady shake.
#include <algorithm>

#include "platform/platform.h"
#include "spells/spell_kit.h"

using namespace spell_kit;

namespace {

// A streak doubles its width every frame; past this (a thousand times the
// picture) it is far wider than the screen, so the width stops growing
// before its hundredfold product leaves the range of the record's word.
constexpr int64_t kWidestStreak = 1000000;

}  // namespace

int CSpell::Anim_00556(int f, const BodyAssets& assets) {
    if (!OpenFrame(*this, f, {80, 30, 160, 0}, assets)) return ANIM_DONE;
    const int ty = TargetY();
    // The glow.
    Add(f < 70 ? 255 : 2005 - 25 * f);
    Rot(*this, -200, ty, 1 + 0.1 * f, 0, imageHandles[1]);
    Reset();
    // Orbs: 1 x, 2 y, 3 orbit radius, 4 orbit angle, 5 x speed, 6 scale,
    // 7 orbit step. Each sheds four trail records a frame.
    if (f < 20 && f % 6 == 0) {
        int32_t* r = Spawn(*this, 100, 199);
        r[1] = -10000;
        r[2] = (ty + RandomInt(80) - 70) * 100;
        r[3] = 6000;
        r[4] = RandomInt(359);
        r[5] = RandomInt(600) + 600;
        r[6] = 80;
        r[7] = RandomInt(10) + 5;
    }
    for (int k = 100; k <= 199; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        const int32_t x = (int32_t)(r[1] + r[3] * std::cos(r[4] * DEGREE));
        const int32_t y = (int32_t)(r[2] + r[3] * std::sin(r[4] * DEGREE));
        Add(255);
        Rot(*this, x / 100, y / 100, r[6] / 100.0, 0, imageHandles[2]);
        Reset();
        r[0] += 1;
        r[1] += r[5];
        r[4] += r[7];
        r[5] = r[5] * 110 / 100;
        // Trail: 1 x, 2 y, 3 own speed, 4 own heading, 5 scale, 6 alpha,
        // 7 carried speed, 8 carried heading.
        for (int n = 0; n < 4; n++) {
            int32_t* t = Spawn(*this, 200, 999);
            if (t == nullptr) break;
            t[1] = x;
            t[2] = y;
            t[3] = RandomInt(2000) + 400;
            t[4] = RandomInt(359);
            t[5] = RandomInt(240) + 120;
            t[6] = RandomInt(150) + 200;
            t[7] = r[5];
            t[8] = r[4];
        }
    }
    for (int k = 200; k <= 999; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        Add(r[6]);
        Rot(*this, r[1] / 100, r[2] / 100, r[5] / 1000.0, 0, imageHandles[1]);
        Reset();
        r[0] += 1;
        r[1] += StepX(r[3], r[4] * DEGREE);
        r[2] += StepY(r[3], r[4] * DEGREE);
        r[1] += StepX(r[7], r[8] * DEGREE);
        r[2] += StepY(r[7], r[8] * DEGREE);
        r[3] = r[3] * 100 / 110;
        r[5] = r[5] * 100 / 105;
        r[7] = r[7] * 100 / 125;
    }
    // Streaks: 1 x, 2 y, 3 y speed, 4 width, 5 height, 6 alpha.
    if (f <= 36) {
        int32_t* r = Spawn(*this, 0, 99);
        r[1] = -10000;
        r[2] = (ty - RandomInt(200) + 70) * 100;
        r[3] = 0;
        r[4] = RandomInt(360) + 120;
        r[5] = RandomInt(80) + 60;
        r[6] = RandomInt(150) + 100;
    }
    for (int k = 0; k <= 99; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        Add(r[6]);
        Turned(*this, r[1] / 100, r[2] / 100, r[4] / 1000.0, r[5] / 1000.0, 0, imageHandles[0]);
        Reset();
        r[0] += 1;
        r[2] += r[3];
        r[4] = (int32_t)std::min<int64_t>(r[4] + (int64_t)r[4] * 100 / 94, kWidestStreak);
        r[5] -= 4;
        if (r[5] < 0) r[0] = 0;
    }
    Shake(*this, f <= 11 ? f : f <= 39 ? 12 : 52 - f);
    return CloseFrame(*this, f);
}
