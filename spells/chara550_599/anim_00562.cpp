// The fireworks of 562, which an enemy skill runs too: eight rockets rise
// from below the screen one after another and burst at the target's height
// into a ring of glows and a spray of sparks, each with a flash, under a
// shake that lasts through the bursts.
#include "platform/platform.h"
#include "spells/spell_kit.h"

using namespace spell_kit;

namespace {

// A burst at (x, y): glows standing on a flat ring, then turning sparks.
void Burst(CSpell& s, int32_t x, int32_t y) {
    // Glows: 1 centre x, 2 centre y, 3 radius, 4 direction, 5 size, 6 alpha, 7 fade.
    for (int n = 0; n < 60; n++) {
        int32_t* r = Spawn(s, 100, 999);
        if (r == nullptr) break;
        r[1] = x;
        r[2] = y;
        r[3] = RandomInt(10000) + 10000;
        r[4] = RandomInt(359);
        r[5] = RandomInt(50) + 10;
        r[6] = RandomInt(240) + 320;
        r[7] = RandomInt(10) + 20;
    }
    // Sparks: 1 x, 2 y, 3 speed, 4 heading (tenths), 5 turn, 6 scale, 7 alpha.
    for (int n = 0; n < 70; n++) {
        int32_t* r = Spawn(s, 1000, 1999);
        if (r == nullptr) break;
        r[1] = x - RandomInt(26000) + 13000;
        r[2] = y - RandomInt(26000) + 13000;
        FillTrailingMote(r);
        r[7] = RandomInt(120) + 200;
    }
}

}  // namespace

int CSpell::Anim_00562(int f, const BodyAssets& assets) {
    if (!OpenFrame(*this, f, {120, 40, 160, 0}, assets)) return ANIM_DONE;
    const int tx = TargetX(), ty = TargetY();
    // Rockets: 1 x, 2 y, 3 x speed, 4 y speed, 5 scale. A rocket climbs for
    // 36 moves, bursts and leaves its blast fading where it burst.
    if (f < 60 && f % 8 == 0) {
        int32_t* r = Spawn(*this, 0, 99);
        r[1] = (tx - RandomInt(240) + 120) * 100;
        r[2] = (ty - RandomInt(80) + 580) * 100;
        r[3] = 320 - RandomInt(640);
        r[4] = -12000;
        r[5] = 80;
    }
    for (int k = 0; k <= 99; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        const int age = r[0];
        Alpha(255);
        if (age <= 37) Rot(*this, r[1] / 100, r[2] / 100, r[5] / 100.0, 0, imageHandles[0]);
        Add(1510 - 30 * age);
        if (age >= 37) {
            Turned(*this, r[1] / 100, r[2] / 100, 5 + 0.08 * (age - 37), (6 + 0.12 * (age - 37)) / 3, 0,
                   imageHandles[3]);
        }
        Reset();
        r[0] += 1;
        if (r[0] <= 37) {
            r[1] += r[3];
            r[2] += r[4];
            r[4] += 600;
            r[5] -= 1;
        }
        if (r[0] == 37) Burst(*this, r[1], r[2]);
    }
    for (int k = 100; k <= 999; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        const int x = PolarX(r[1], r[3], r[4] * DEGREE);
        const int y = PolarY(r[2], r[3], r[4] * DEGREE, 3);
        Add(r[6]);
        Rot(*this, x, y, r[5] / 35.0, 0, imageHandles[1]);
        Rot(*this, x, y, r[5] / 150.0, 0, imageHandles[2]);
        Reset();
        r[0] += 1;
        r[5] += 1;
        r[6] -= r[7];
    }
    DrawTrailingMotes(*this, 1000, 1999, imageHandles[1], 300.0, -5);
    // A flash for each burst, falling from 60 by 10 a frame.
    for (int k = 0; k <= 7; k++) {
        if (f >= 37 + 8 * k && f <= 44 + 8 * k) Flash(430 + 80 * k - 10 * f);
    }
    Shake(*this, f >= 37 && f <= 93 ? 20 : f >= 94 && f <= 103 ? 208 - 2 * f : 0);
    return CloseFrame(*this, f);
}
