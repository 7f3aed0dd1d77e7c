// The spiralling orbs of 582, which an enemy skill runs too: glows at the
// screen's centre, streaks turning out from it, shards, and orbs spiralling
// outwards and growing while each sheds a spark a frame, with a flash at
// the start and one at the end.
#include "platform/platform.h"
#include "spells/spell_kit.h"

using namespace spell_kit;

namespace {

// Orbs: 1 x, 2 y, 3 radius, 4 angle (tenths), 5 scale, 6 spin, 7 scale
// factor, 8 radius factor.
void SpawnOrb(CSpell& s, int angle, int spin, int scaleFactor, int radiusFactor) {
    int32_t* r = Spawn(s, 500, 599);
    if (r == nullptr) return;
    r[1] = 40000;
    r[2] = 28000;
    r[3] = 4800;
    r[4] = angle;
    r[5] = 250;
    r[6] = spin;
    r[7] = scaleFactor;
    r[8] = radiusFactor;
}

// Sparks drawn twice, half-seen and added: 1 x, 2 y, 3 speed, 4 direction
// (tenths), 5 turn, 6 scale, 7 alpha.
void SpawnSpark(CSpell& s, int f, int32_t x, int32_t y) {
    int32_t* r = Spawn(s, 600, 1999);
    if (r == nullptr) return;
    r[1] = x;
    r[2] = y;
    r[3] = 400 + RandomInt(800);
    r[4] = RandomInt(3599);
    r[5] = 32 - RandomInt(64);
    r[6] = 12 * (f - 20) + 50 + RandomInt(200);
    r[7] = 200 + RandomInt(120);
}

}  // namespace

int CSpell::Anim_00582(int f, const BodyAssets& assets) {
    if (!OpenFrame(*this, f, {130, 70, 160, 0}, assets)) return ANIM_DONE;
    if (f < 120) {
        // The glows at the centre.
        Add(14 * f);
        Rot(*this, 400, 280, 2.4 + 0.06 * f, 0, imageHandles[1]);
        Reset();
        Add(f <= 19 ? 255 : 320 - 12 * (f - 20));
        Rot(*this, 400, 280, f <= 19 ? 20 - f : 6 + 0.07 * (f - 20), 0, imageHandles[2]);
        Reset();
        // Streaks: 1 x, 2 y, 3 radius, 4 angle (tenths), 5 width, 6 height, 7 alpha.
        for (int n = 0; f <= 79 && n < 4; n++) {
            int32_t* r = Spawn(*this, 0, 499);
            if (r == nullptr) break;
            r[1] = 40000;
            r[2] = 28000;
            r[3] = 4000 + RandomInt(32000);
            r[4] = RandomInt(3600);
            r[5] = r[6] = 200 + RandomInt(200);
            r[7] = 128;
        }
        for (int k = 0; k <= 499; k++) {
            int32_t* r = Record(*this, k);
            if (r[0] <= 0) continue;
            Add(r[7]);
            Turned(*this, PolarX(r[1], r[3], r[4] * TENTH), PolarY(r[2], r[3], r[4] * TENTH), r[5] / 1000.0,
                   r[6] / 1000.0, r[4] * TENTH, imageHandles[0]);
            Reset();
            r[0] += 1;
            r[3] += 100;
            r[5] = r[5] * 108 / 100;
            r[7] -= 3;
            if (r[7] <= 0) r[0] = 0;
        }
        if (f >= 20 && f <= 49 && f % 3 == 0) {
            const int angle = RandomInt(3600);
            int spin = 24 + RandomInt(24);
            if (RandomInt(1) == 0) spin = -spin;
            const int scaleFactor = 103 + RandomInt(4);
            SpawnOrb(*this, angle, spin, scaleFactor, 105 + RandomInt(5));
        }
        if (f == 51) SpawnOrb(*this, 1800, 24, 107, 104);
        // Shards: 1 x, 2 y (pixels), 3 width, 4 angle (tenths), 5 spin, 6 alpha, 7 fade.
        for (int n = 0; f >= 20 && f <= 80 && n < 3; n++) {
            int32_t* r = Spawn(*this, 2000, 2399);
            if (r == nullptr) break;
            r[1] = 400;
            r[2] = 280;
            r[3] = 50 + RandomInt(200);
            r[4] = RandomInt(3599);
            r[5] = 8 - RandomInt(16);
            r[6] = 500;
            r[7] = -8 - RandomInt(10);
        }
        for (int k = 2000; k <= 2399; k++) {
            int32_t* r = Record(*this, k);
            if (r[0] <= 0) continue;
            Add(r[6]);
            Turned(*this, r[1], r[2], r[3] / 100.0, 2.0, r[4] * TENTH, imageHandles[6]);
            Reset();
            r[0] += 1;
            r[3] = r[3] * 100 / 104;
            r[4] += r[5];
            r[6] += r[7];
            if (r[6] < 0) r[0] = 0;
        }
        if (f >= 20) {
            Alpha(320 - 8 * (f - 20));
            Rot(*this, 400, 240, 1.28, 0, imageHandles[3]);
            Reset();
        }
        for (int k = 600; k <= 1999; k++) {
            int32_t* r = Record(*this, k);
            if (r[0] <= 0) continue;
            Alpha(r[7] / 3);
            Rot(*this, r[1] / 100, r[2] / 100, r[6] / 1000.0, 0, imageHandles[5]);
            Add(r[7] * 2 / 3);
            Rot(*this, r[1] / 100, r[2] / 100, r[6] / 1000.0, 0, imageHandles[5]);
            Reset();
            r[0] += 1;
            r[1] += StepX(r[3], r[4] * TENTH);
            r[2] += StepY(r[3], r[4] * TENTH);
            r[3] = r[3] * 100 / 110;
            r[4] += r[5];
            r[6] = r[6] * 100 / 105;
            r[7] -= 5;
            if (r[7] < 0) r[0] = 0;
        }
        for (int k = 500; k <= 599; k++) {
            int32_t* r = Record(*this, k);
            if (r[0] <= 0) continue;
            const int32_t px = r[1] + StepX(r[3], r[4] * TENTH);
            const int32_t py = r[2] + StepY(r[3], r[4] * TENTH);
            Alpha(128);
            Rot(*this, px / 100, py / 100, r[5] / 900.0, 0, imageHandles[4]);
            Add(255);
            Rot(*this, px / 100, py / 100, r[5] / 1000.0, 0, imageHandles[4]);
            Reset();
            r[0] += 1;
            r[4] += r[6];
            // The radius grows past the range in which its product with the
            // factor fits a word long before the end; the orb is then far
            // off the screen.
            r[3] = (int32_t)((int64_t)r[3] * r[8] / 100);
            r[5] = r[5] * r[7] / 100;
            SpawnSpark(*this, f, px, py);
        }
    }
    if (f >= 20 && f <= 39) Flash(140 - 7 * (f - 20));
    if (f >= 120) Flash(200 - 20 * (f - 120));
    Shake(*this, f >= 20 && f <= 119 ? (f - 20) / 4 : 0);
    return CloseFrame(*this, f);
}
