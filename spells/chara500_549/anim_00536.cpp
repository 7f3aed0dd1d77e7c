// Two unseen comets curving across the screen and bursting into glows,
// sparks and flames, then a blast at the centre: the body of 536, which
// enemy skill 20265 borrows.
#include "platform/platform.h"
#include "spells/chara500_549/chara500.h"

using namespace spell_kit;

namespace {

// Sparks: words 1 x, 2 y (hundredths), 3 direction, 4 speed, 5 size, 6 alpha.
void Spark(CSpell& s, int x, int y, int speedBase, int speedRange, int sizeBase, int sizeRange, int alphaBase,
           int alphaRange) {
    // A full pool drops the spark without a sign to the caller, so a burst may come out thinner.
    int32_t* r = Spawn(s, 100, 999);
    if (r == nullptr) return;
    r[1] = x;
    r[2] = y;
    r[3] = RandomInt(359);
    r[4] = RandomInt(speedRange) + speedBase;
    r[5] = RandomInt(sizeRange) + sizeBase;
    r[6] = RandomInt(alphaRange) + alphaBase;
}

// Both spawns and the draw must be given this same pool, since it holds the slot range and the
// numbers the flames share.
const ShardPool kFlames = {1000, 1499, 14, 2, 2000.0, 100};

}  // namespace

// Slots are split as comets 0 to 9, glows 10 to 99, sparks 100 to 999 and flames 1000 to 1499.
// Comets have no picture of their own: their records only move and drop bursts, which the loops
// further down draw in the same frame.
int CSpell::Anim_00536(int f, const BodyAssets& assets) {
    // The darkening deepens with the frames until the blast.
    if (!OpenFrame(*this, f, {100, 70, f < 60 ? f + 160 : 180, 1}, assets)) return ANIM_DONE;
    const int* img = imageHandles;
    chara500::GroundCircle(*this, f, 400, 300, img[4], f < 80 ? 140 : 940 - 10 * f);
    if (f >= 40 && f <= 59) {
        Add(12 * f - 480);
        // The picture closes in as it brightens, from scale 1.5 at alpha 0 to 0.74 at alpha 228,
        // just before the blast takes over on frame 60.
        Rot(*this, 400, 300, 1.5 - 0.04 * (f - 40), 8 * f * DEGREE, img[2]);
        Reset();
    }
    if (f >= 60) {
        Add(615 - 6 * f);
        Rot(*this, 400, 300, 4.0 + 0.12 * (f - 60), 0, img[3]);
        Reset();
    }
    // the comets: words 1 x, 2 y (hundredths), 3 heading, 4 speed, 5 turn
    if (f == 0) {
        // The starts are (120, 60) and (680, 560) in pixels. Headings 180 degrees apart with equal
        // speed and turn make the two paths mirror each other.
        const int start[2][3] = {{12000, 6000, 120}, {68000, 56000, 300}};
        for (const auto& c : start) {
            int32_t* r = Spawn(*this, 0, 9);
            r[1] = c[0];
            r[2] = c[1];
            r[3] = c[2];
            r[4] = 1400;
            r[5] = -3;
        }
    }
    if (f <= 59) {
        for (int k = 0; k <= 9; k++) {
            int32_t* r = Record(*this, k);
            if (r[0] <= 0) continue;
            r[0] += 1;
            r[1] += StepX(r[4], r[3] * DEGREE);
            r[2] += StepY(r[4], r[3] * DEGREE);
            r[3] += r[5];
            // The comet has already moved, so a burst falls at its new place; between every tenth
            // count of its age it leaves nothing.
            if (r[0] % 10 != 0) continue;
            if (int32_t* g = Spawn(*this, 10, 99)) {
                g[1] = r[1];
                g[2] = r[2];
                g[3] = RandomInt(16) + 33;
                g[4] = RandomInt(50) + 200;
            }
            for (int n = 0; n < 12; n++) Spark(*this, r[1], r[2], 300, 1500, 3, 36, 150, 150);
            SpawnShards(*this, 8, r[1], r[2], {20, 10 * f + 100, 2, f + 10, 300, 600, 20, 30, 0, 180, 320, 160},
                        kFlames);
        }
    }
    if (f == 60) {
        for (int n = 0; n < 128; n++) {
            int32_t* r = Spawn(*this, 100, 999);
            if (r == nullptr) break;
            r[1] = 40000;
            r[2] = 30000;
            r[3] = RandomInt(359);
            // The first 64 sparks are larger and slower, the other 64 smaller and up to 4000 in
            // speed, which spreads the blast into two layers.
            r[4] = n < 64 ? RandomInt(2000) + 500 : RandomInt(3500) + 500;
            r[5] = n < 64 ? RandomInt(66) + 6 : RandomInt(30) + 6;
            r[6] = RandomInt(100) + 250;
        }
        SpawnShards(*this, 40, 40000, 30000, {100, 500, 2, 70, 600, 1000, 36, 20, 0, 180, 500, 250}, kFlames);
    }
    for (int k = 10; k <= 99; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        Add(r[4]);
        Rot(*this, r[1] / 100, r[2] / 100, r[3] / 30.0, 0, img[5]);
        Reset();
        r[0] += 1;
        r[3] += 6;
        r[4] -= 24;
    }
    DrawShards(*this, img[1], kFlames);
    for (int k = 100; k <= 999; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        Add(r[6]);
        Rot(*this, r[1] / 100, r[2] / 100, r[5] / 100.0, 0, img[0]);
        Reset();
        r[0] += 1;
        r[1] += StepX(r[4], r[3] * DEGREE);
        r[2] += StepY(r[4], r[3] * DEGREE);
        r[4] = r[4] * 100 / 110;
        r[6] -= 8;
        // Setting word 0 to 0 frees the slot for Spawn. A spark born at alpha 150 goes after 19
        // draws, since 150 - 19 x 8 = -2.
        if (r[6] < 0) r[0] = 0;
    }
    if (f >= 60 && f <= 89) Flash(540 - 6 * f);
    Shake(*this, f >= 60 && f <= 89 ? 90 - f : 0);
    return CloseFrame(*this, f);
}
