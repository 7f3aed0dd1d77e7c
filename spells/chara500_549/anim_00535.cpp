// A halo and twin rings over the target, a ground circle, two emitters
// spinning down to rest with trails and flames: the body of 535, which
// enemy skill 20264 borrows.
#include <algorithm>
#include <cmath>

#include "platform/platform.h"
#include "spells/chara500_549/chara500.h"

using namespace spell_kit;

// Emitters use slots 0 to 9, trails 100 to 999 and flames 1000 to 1999. The ring turn sits in
// scratch word 99997 because GroundCircle keeps its own state in 99998 and 99999.
int CSpell::Anim_00535(int f, const BodyAssets& assets) {
    if (!OpenFrame(*this, f, {90, 60, 160, 1}, assets)) return ANIM_DONE;
    int32_t& q = animScratch[99997];
    if (f == 1) q = 1000;
    const int tx = TargetX(), ty = TargetY(), px = tx, py = ty - 50;
    const int* img = imageHandles;
    Add(300 - 9 * f);
    Rot(*this, px, py, 6 + 0.04 * f, 0, img[1]);
    Reset();
    Add(450 - 5 * f);
    Rot(*this, px, py, 1.8, q * TENTH, img[0]);
    Rot(*this, px, py, 2.8, -(q + 2100) * TENTH, img[0]);
    Reset();
    // In tenths of a degree: 39 degrees on frame 1, slowing to 1 degree on frame 39, then a steady
    // 4 degrees a frame.
    q += f < 40 ? 10 * (40 - f) : 40;
    chara500::GroundCircle(*this, f, px, py, img[2], f < 80 ? 100 : 900 - 10 * f);
    // the two emitters: words 1 x, 2 y (hundredths), 3 turn (tenths), 4 spin, 5 width
    if (f == 1) {
        // These are 210 and 30 degrees in radians, so the emitters stand on opposite sides of a
        // circle 168 pixels in radius around (px, py).
        const double angles[2] = {3.6651909, 0.5235987};
        const int turns[2] = {3000, 4800};
        for (int i = 0; i < 2; i++) {
            int32_t* e = Spawn(*this, 0, 9);
            e[1] = tx * 100 + (int)(std::cos(angles[i]) * 16800);
            e[2] = ty * 100 + (int)(std::sin(angles[i]) * 16800) - 5000;
            e[3] = turns[i];
            e[4] = -144;
            e[5] = 5000;
        }
    }
    const int e = f < 80 ? 255 - 2 * f : 450 - 5 * f;
    for (int k = 0; k <= 9; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        Add(e);
        Turned(*this, r[1] / 100, r[2] / 100, r[5] / 1000.0, 2.0, r[3] * TENTH, img[3]);
        Turned(*this, r[1] / 100, r[2] / 100, r[5] / 1000.0, 2.0, r[3] * TENTH, img[3]);
        Reset();
        Add(e);
        Rot(*this, r[1] / 100, r[2] / 100, 0.5 - 0.003 * f, 0, img[4]);
        Reset();
        // The spin decays by a factor of 10/11 a frame, -144 to -130 and so on, but the turn is
        // held to at least 6 tenths of a degree a frame.
        r[3] += std::min(r[4], -6);
        r[4] = r[4] * 100 / 110;
        r[5] = r[5] * 100 / 104 + 1;
        r[0] += 1;
        for (int n = 0; n < 5; n++) {
            int32_t* t = Spawn(*this, 100, 999);
            if (t == nullptr) break;
            t[1] = r[1];
            t[2] = r[2];
            t[3] = RandomInt(359);
            // The speed factor falls with the frame and is 0 at frame 80, where new trail pieces
            // stay on their emitter.
            t[4] = (RandomInt(100) + 50) * (800 - 10 * f) / 100;
            t[5] = (RandomInt(100) + 50) * (240 - 2 * f) / 100;
            t[6] = 200 - (3 * f) / 2;
        }
    }
    for (int k = 100; k <= 999; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        Add(r[6]);
        Rot(*this, r[1] / 100, r[2] / 100, r[5] / 1000.0, 0, img[5]);
        Reset();
        r[0] += 1;
        r[1] += StepX(r[4], r[3] * DEGREE);
        r[2] += StepY(r[4], r[3] * DEGREE);
        r[6] -= 5;
    }
    const ShardPool flames = {1000, 1999, 14, 2, 2000.0, 100};
    if (f >= 8 && f <= 59) {
        const ShardNumbers n = {20, 10 * f + 100, 2, f + 10, 300, 1200, 20, 30, 0, 180, 320, 160};
        // This reads slots 0 and 1 directly, so it relies on the two emitters of frame 1 having
        // landed there.
        for (int k = 0; k <= 1; k++) SpawnShards(*this, 2, Record(*this, k)[1], Record(*this, k)[2], n, flames);
    }
    DrawShards(*this, img[6], flames);
    if (f >= 40 && f <= 79) Flash(5 * f - 200);
    // The shake grows from 0 to 19 by frame 79, then stops at once.
    Shake(*this, f <= 79 ? f / 4 : 0);
    return CloseFrame(*this, f);
}
