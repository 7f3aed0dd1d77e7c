// The particle forms several bodies of this set share.
#include "spells/chara600_649/forms.h"

#include "platform/platform.h"

using namespace spell_kit;

namespace chara600 {

void ResetZero() { SetBlendMode(BLEND_NONE, 0); }

// Words: 1 x, 2 y in whole pixels, 3 scale in thousandths, 4 rate in thousandths, 5 growing (1) or
// shrinking (0), 6 frames left in that phase, 7 image slot, 8 alpha. With the pool full, no pulse
// is made.
void SpawnPulse(CSpell& s, const PulseNumbers& n, int x, int y) {
    int32_t* r = Spawn(s, n.first, n.last);
    if (r == nullptr) return;
    r[1] = x;
    r[2] = y;
    r[3] = RandomInt(n.scaleRange) + n.scaleBase;
    r[4] = RandomInt(n.rateRange) + n.rateBase;
    r[5] = 1;
    r[6] = RandomInt(20) + 10;
    r[7] = RandomInt(3);
    r[8] = RandomInt(160) + 200;
}

void DrawPulses(CSpell& s, const PulseNumbers& n) {
    for (int k = n.first; k <= n.last; k++) {
        int32_t* r = Record(s, k);
        if (r[0] <= 0) continue;
        Add(r[8]);
        // Drawn flat, at a third of its width in height. The mask keeps the slot within 0-3.
        Matrix(s, r[1], r[2], r[3] / 1000.0, r[3] / 3000.0, 0, s.imageHandles[r[7] & 3]);
        Reset();
        r[0] += 1;
        // Growing multiplies by the rate and shrinking divides by it, then both gain 1.2 percent.
        // With rate 50, a scale of 1000 grows to 1062 or shrinks to 963.
        if (r[5] == 1)
            r[3] = (r[4] + 1000) * r[3] / 1000;
        else
            r[3] = r[3] * 1000 / (r[4] + 1000);
        r[3] = r[3] * 1012 / 1000;
        r[6] -= 1;
        if (r[6] <= 0) {
            // The phase flips before its length is drawn, so the new phase picks the range:
            // growing lasts at least 10 frames, shrinking at least 5.
            r[5] = r[5] == 1 ? 0 : 1;
            r[6] = r[5] == 0 ? RandomInt(10) + 5 : RandomInt(20) + 10;
        }
        r[8] -= n.fade;
    }
}

void SpawnPillar(CSpell& s, int first, int last, int x, int alphaBase, int alphaRange) {
    int32_t* r = Spawn(s, first, last);
    if (r == nullptr) return;
    r[1] = x;
    r[2] = 30000;
    r[4] = RandomInt(80) + 60;
    r[5] = 10000;
    r[6] = RandomInt(alphaRange) + alphaBase;
}

// The words SpawnPillar fills are laid out for the kit's RisingPillars, which does the work.
void DrawPillars(CSpell& s, int first, int last, int handle) { RisingPillars(s, first, last, handle, false); }

// The caller picks the blend mode, so the same records can serve as light or as dark mist. Words 1
// and 2 are hundredths of a pixel, 4 the heading in tenths of a degree, 5 its turn, 6 the scale in
// thousandths and 7 the alpha.
void DrawMist(CSpell& s, int first, int last, int handle, int mode) {
    for (int k = first; k <= last; k++) {
        int32_t* r = Record(s, k);
        if (r[0] <= 0) continue;
        SetBlendMode(mode, r[7]);
        Rot(s, r[1] / 100, r[2] / 100, r[6] / 1000.0, 0, handle);
        Reset();
        r[0] += 1;
        r[1] += StepX(r[3], r[4] * TENTH);
        r[2] += StepY(r[3], r[4] * TENTH);
        const int32_t scale = r[6] * 100 / 105;
        r[3] = scale;
        r[4] += r[5];
        r[6] = scale;
        r[7] -= 5;
    }
}

// Works in frames 15-34 alone and keeps no records. One layer swells from 1.5 to 3.02 while the
// other closes in from 20 to 1, both brightening from 0.
void RisingLayers(CSpell& s, int f) {
    if (f < 15 || f >= 35) return;
    const int tx = s.TargetX(), cy = s.TargetY() - 40;
    Add(12 * (f - 15));
    Rot(s, tx, cy, 0.08 * (f - 15) + 1.5, 0, s.imageHandles[2]);
    Reset();
    Add(6 * (f - 15));
    Rot(s, tx, cy, 20 - (f - 15), 0, s.imageHandles[1]);
    Reset();
}

// One record is one picture on the ring, not a whole ring: it starts at the fixed centre (400,
// 280) with radius 0 and a random angle, so a ring takes many calls.
void SpawnRing(CSpell& s, int first, int last, int scaleBase, int scaleRange, int growthBase, int growthRange) {
    int32_t* r = Spawn(s, first, last);
    if (r == nullptr) return;
    r[1] = 40000;
    r[2] = 28000;
    r[3] = 0;
    r[4] = RandomInt(359);
    r[5] = RandomInt(scaleRange) + scaleBase;
    r[6] = RandomInt(growthRange) + growthBase;
}

void DrawRings(CSpell& s, int first, int last, int handle, int slowdown) {
    for (int k = first; k <= last; k++) {
        int32_t* r = Record(s, k);
        if (r[0] <= 0) continue;
        const double a = r[4] * DEGREE;
        Add(255);
        Rot(s, PolarX(r[1], r[3], a), PolarY(r[2], r[3], a), r[5] / 1000.0, 0, handle);
        Reset();
        r[0] += 1;
        // The radius grows before the growth is cut, so the first step has its full length. A
        // slowdown of 100 keeps the speed, a larger one brakes it; it must not be 0.
        r[3] += r[6];
        r[5] = r[5] * 100 / 105;
        r[6] = r[6] * 100 / slowdown;
    }
}

// Returns the record so that the caller can change its words, or null when the pool is full, which
// the caller has to check before writing.
int32_t* SpawnStreak(CSpell& s, int first, int last, int x, int y, int stretchBase, int stretchRange, int spinRange,
                      int slot) {
    int32_t* r = Spawn(s, first, last);
    if (r == nullptr) return nullptr;
    r[1] = x;
    r[2] = y;
    r[3] = RandomInt(stretchRange) + stretchBase;
    r[4] = RandomInt(3599);
    // Spreads the spin to both sides of 0, in tenths of a degree a frame.
    r[5] = spinRange - RandomInt(2 * spinRange);
    r[6] = 500;
    r[7] = -12 - RandomInt(6);
    r[8] = slot;
    return r;
}

// A negative y draws the streaks at their own points, in whole pixels; otherwise they share the
// point (400, y). With freed set, a record is given back once its alpha is used up: 500 at -12 a
// frame takes 42 frames. Without it the record stays live and holds its place in the pool.
void DrawStreaks(CSpell& s, int first, int last, bool freed, int y) {
    for (int k = first; k <= last; k++) {
        int32_t* r = Record(s, k);
        if (r[0] <= 0) continue;
        Add(r[6]);
        Turned(s, y < 0 ? r[1] : 400, y < 0 ? r[2] : y, r[3] / 100.0, 2.0, r[4] * TENTH, s.imageHandles[r[8]]);
        Reset();
        r[0] += 1;
        r[3] = r[3] * 100 / 104;
        r[4] += r[5];
        r[6] += r[7];
        if (freed && r[6] <= 0) r[0] = 0;
    }
}

// Fills just the position, in a square of spread pixels to each side of (400, 280); words 3 and up
// are left to the caller. Null means the pool is full.
int32_t* SpawnCentredMote(CSpell& s, int first, int last, int spread) {
    int32_t* r = Spawn(s, first, last);
    if (r == nullptr) return nullptr;
    r[1] = 100 * (400 + spread - RandomInt(2 * spread));
    r[2] = 100 * (280 + spread - RandomInt(2 * spread));
    return r;
}

// Completes the records for DrawTwinMotes, which reads the scale from word 6 and the alpha from
// word 7 and hands the record to StepMote. It gives up at the first failed spawn.
void SpawnCentredMotes(CSpell& s, int first, int last, int count, int spread, int scaleBase, int scaleRange) {
    for (int n = 0; n < count; n++) {
        int32_t* r = SpawnCentredMote(s, first, last, spread);
        if (r == nullptr) return;
        r[3] = RandomInt(800) + 400;
        r[4] = RandomInt(3599);
        r[5] = 32 - RandomInt(64);
        r[6] = scaleBase + RandomInt(scaleRange);
        r[7] = RandomInt(120) + 200;
    }
}

void DrawTwinMotes(CSpell& s, int first, int last, int slot, int extraSlot) {
    for (int k = first; k <= last; k++) {
        int32_t* r = Record(s, k);
        if (r[0] <= 0) continue;
        const int x = r[1] / 100, y = r[2] / 100;
        const double scale = r[6] / 1000.0;
        // The same picture goes down twice, first at half alpha in the Alpha mode and then at full
        // strength in the Add mode. A negative extraSlot leaves out the third layer.
        Alpha(r[7] / 2);
        Rot(s, x, y, scale, 0, s.imageHandles[slot]);
        Add(r[7]);
        Rot(s, x, y, scale, 0, s.imageHandles[slot]);
        if (extraSlot >= 0) {
            Add(r[7] / 2);
            Rot(s, x, y, scale, 0, s.imageHandles[extraSlot]);
        }
        Reset();
        // Stepping comes after drawing, so a mote first shows at the point where it was spawned.
        StepMote(r);
    }
}

void WaveGlow(CSpell& s, int f) {
    // Rises to 468 at frame 39, steps down to 255 at frame 40 and is nearly gone, at 3, by frame
    // 82. The scale grows from 0 throughout.
    Add(f <= 39 ? 12 * f : 495 - 6 * f);
    Rot(s, 400, 280, 0.1 * f, 0, s.imageHandles[1]);
    Reset();
}

// Spawns two waves a frame through frame 50, then draws and moves the live ones in records 0-99.
// Words: 3 heading in tenths, 4 speed, 5 turn, 7 and 8 the two scales in hundredths, 9 alpha.
void Waves(CSpell& s, int f, int speed, int alpha, int fadeAge, int fade) {
    for (int n = 0; f <= 50 && n < 2; n++) {
        int32_t* r = Spawn(s, 0, 99);
        if (r == nullptr) break;
        r[1] = 40000;
        r[2] = 28000;
        r[3] = RandomInt(3600);
        r[4] = speed;
        r[5] = RandomInt(48) - 24;
        r[7] = 100;
        r[8] = 1000;
        r[9] = alpha;
    }
    for (int k = 0; k <= 99; k++) {
        int32_t* r = Record(s, k);
        if (r[0] <= 0) continue;
        Add(r[9]);
        // The added 900 is a quarter turn, which sets the picture at right angles to its heading.
        Turned(s, r[1] / 100, r[2] / 100, r[7] / 100.0, r[8] / 100.0, (r[3] + 900) * TENTH, s.imageHandles[0]);
        Reset();
        r[0] += 1;
        r[1] += StepX(r[4], r[3] * TENTH);
        r[2] += StepY(r[4], r[3] * TENTH);
        r[3] += r[5];
        // Speed and the second scale grow by the same 6 percent, so a wave stretches as it speeds
        // up: 1200, 1272, 1348.
        r[4] = r[4] * 106 / 100;
        r[8] = r[8] * 106 / 100;
        // With alpha 80, fadeAge 29 and fade 8, the first cut comes as the age reaches 30 and the
        // alpha is 0 at age 39.
        if (r[0] > fadeAge) r[9] -= fade;
    }
}

// Places one picture at a random angle on a circle round the target. The radius is fixed at birth;
// DrawBurstRing changes just the scale and the alpha.
void SpawnBurstRing(CSpell& s, int first, int last, int radiusBase, int radiusRange, int scaleBase, int scaleRange) {
    int32_t* r = Spawn(s, first, last);
    if (r == nullptr) return;
    r[1] = 100 * s.TargetX();
    r[2] = 100 * s.TargetY();
    r[3] = radiusBase + RandomInt(radiusRange);
    r[4] = RandomInt(359);
    r[5] = scaleBase + RandomInt(scaleRange);
    r[6] = RandomInt(240) + 320;
    r[7] = RandomInt(6) + 12;
}

void DrawBurstRing(CSpell& s, int first, int last, int slotA, double divisorA, int slotB, double divisorB) {
    for (int k = first; k <= last; k++) {
        int32_t* r = Record(s, k);
        if (r[0] <= 0) continue;
        const double a = r[4] * DEGREE;
        const int px = PolarX(r[1], r[3], a), py = PolarY(r[2], r[3], a);
        Add(r[6]);
        // The divisors turn one stored size into two scales: the larger the divisor, the smaller
        // that picture.
        Rot(s, px, py, r[5] / divisorA, 0, s.imageHandles[slotA]);
        Rot(s, px, py, r[5] / divisorB, 0, s.imageHandles[slotB]);
        Reset();
        r[0] += 1;
        r[5] += 1;
        r[6] -= r[7];
    }
}

// Pieces start within 30 pixels of the target on both axes, with position and speed in hundredths.
// Records 1000-1099 are also those of SpawnBurst, whose words mean other things, so one body
// cannot use both forms at the same time.
void SpawnShatter(CSpell& s, int count) {
    const int tx = s.TargetX(), ty = s.TargetY();
    for (int n = 0; n < count; n++) {
        int32_t* r = Spawn(s, 1000, 1099);
        if (r == nullptr) return;
        r[1] = (tx + 30 - RandomInt(60)) * 100;
        r[2] = (ty + 30 - RandomInt(60)) * 100;
        r[3] = RandomInt(359);
        r[4] = RandomInt(4000) + 2000;
        r[5] = RandomInt(50) + 5;
        r[6] = RandomInt(359);
        r[7] = RandomInt(200) + 300;
    }
}

void DrawShatter(CSpell& s, int slotA, int slotB, int divisor) {
    for (int k = 1000; k <= 1099; k++) {
        int32_t* r = Record(s, k);
        if (r[0] <= 0) continue;
        const double a = r[6] * DEGREE;
        // The divisor weakens the light without changing how long it lasts: an alpha of 300 is
        // drawn at 150 with divisor 2 and still reaches 0 after 20 frames. A negative slotB leaves
        // out the second picture.
        Add(r[7] / divisor);
        Rot(s, r[1] / 100, r[2] / 100, r[5] / 100.0, a, s.imageHandles[slotA]);
        if (slotB >= 0) Rot(s, r[1] / 100, r[2] / 100, r[5] / 100.0, a, s.imageHandles[slotB]);
        r[0] += 1;
        r[1] += StepX(r[4], r[3] * DEGREE);
        r[2] += StepY(r[4], r[3] * DEGREE);
        r[4] = r[4] * 100 / 120;
        r[7] -= 15;
    }
}

// Smoke takes the records from n.smokeFirst to 499, which leaves the lower numbers to the body. It
// stays where it is put and just fades, from 200 to 0 in 40 frames.
void SpawnSmoke(CSpell& s, const Sheddings& n, int x, int y) {
    int32_t* r = Spawn(s, n.smokeFirst, 499);
    if (r == nullptr) return;
    r[1] = x + 4000 - RandomInt(8000);
    r[2] = y + 4000 - RandomInt(8000);
    r[3] = RandomInt(359);
    r[4] = RandomInt(30) + 20;
    r[5] = 200;
}

void SpawnEmbers(CSpell& s, int count, int x, int y, bool ofBurst) {
    for (int k = 0; k < count; k++) {
        int32_t* r = Spawn(s, 500, 999);
        if (r == nullptr) return;
        r[1] = x + 3000 - RandomInt(6000);
        r[2] = y + 3000 - RandomInt(6000);
        r[3] = RandomInt(359);
        // Embers of a burst are larger and are thrown upwards by at least 20 pixels in the first
        // frame; the others spread faster sideways and may start with hardly any lift.
        if (ofBurst) {
            r[4] = RandomInt(100) + 100;
            r[5] = -2000 - RandomInt(2400);
            r[6] = RandomInt(5) + 2;
        } else {
            r[4] = RandomInt(200) + 200;
            r[5] = -RandomInt(2400);
            r[6] = RandomInt(3) + 1;
        }
        r[7] = RandomInt(200) + 200;
    }
}

// Word 3 is the size and word 4 the alpha; DrawBursts grows the flames and embers out of this one
// record.
void SpawnBurst(CSpell& s, int x, int y) {
    int32_t* r = Spawn(s, 1000, 1099);
    if (r == nullptr) return;
    r[1] = x;
    r[2] = y;
    r[3] = 66;
    r[4] = 360;
}

void DrawSmoke(CSpell& s, const Sheddings& n) {
    const int32_t* img = s.imageHandles;
    for (int k = n.smokeFirst; k <= 499; k++) {
        int32_t* r = Record(s, k);
        if (r[0] <= 0) continue;
        const double a = r[3] * DEGREE;
        Add(r[5]);
        // Both layers are flattened to a third, and the second has half the size and half the
        // alpha: a size of 30 gives 0.6 by 0.2, then 0.3 by 0.1.
        Matrix(s, r[1] / 100, r[2] / 100, r[4] / 50.0, r[4] / 150.0, a, img[n.smokeWide]);
        Add(r[5] / 2);
        Matrix(s, r[1] / 100, r[2] / 100, r[4] / 100.0, r[4] / 300.0, a, img[n.smokeNarrow]);
        Reset();
        r[0] += 1;
        r[5] -= 5;
    }
}

void DrawEmbers(CSpell& s, const Sheddings& n) {
    for (int k = 500; k <= 999; k++) {
        int32_t* r = Record(s, k);
        if (r[0] <= 0) continue;
        Add(r[7]);
        Rot(s, r[1] / 100, r[2] / 100, r[6] / 100.0, 0, s.imageHandles[n.ember]);
        Rot(s, r[1] / 100, r[2] / 100, r[6] / 100.0, 0, s.imageHandles[n.ember]);
        Reset();
        r[0] += 1;
        r[1] += StepX(r[4], r[3] * DEGREE);
        r[2] += StepY(r[4], r[3] * DEGREE);
        // The lift in word 5 is added to the drift along the heading. It dies away faster, by 112
        // against 104, so a rising ember ends up drifting: -2000 becomes -1785, while 200 becomes
        // 192.
        r[2] += r[5];
        r[4] = r[4] * 100 / 104;
        r[5] = r[5] * 100 / 112;
        r[7] -= 6;
    }
}

// Must run before DrawEmbers and DrawFlames if what it spawns is to show in the same frame.
void DrawBursts(CSpell& s, const Sheddings& n) {
    const int32_t* img = s.imageHandles;
    for (int k = 1000; k <= 1099; k++) {
        int32_t* r = Record(s, k);
        if (r[0] <= 0) continue;
        Add(r[4]);
        Matrix(s, r[1] / 100, r[2] / 100, r[3] / 100.0, r[3] / 300.0, 0, img[n.burstFlat]);
        Add(r[4]);
        Matrix(s, r[1] / 100, r[2] / 100, r[3] / 50.0, r[3] / 50.0, 0, img[n.burstRound]);
        Reset();
        const int age = r[0] += 1;
        r[3] += 2;
        r[4] -= 20;
        // Builds a tapering column, one flame a frame: a new flame sits about 24 pixels higher
        // than the last and is 5 smaller, from size 64 at age 2 to 19 at age 11.
        if (age < 12) {
            int32_t* fl = Spawn(s, 1100, 1499);
            if (fl != nullptr) {
                fl[1] = r[1] + 2000 - RandomInt(4000);
                fl[2] = r[2] - 2400 * age + 2000 - RandomInt(4000);
                fl[3] = RandomInt(400);
                fl[4] = RandomInt(359);
                fl[5] = 74 - 5 * age;
                fl[6] = 360;
            }
        }
        // Age 2 comes once per burst, so the 20 embers are thrown a single time.
        if (age == 2) SpawnEmbers(s, 20, r[1], r[2], true);
    }
}

void DrawFlames(CSpell& s, const Sheddings& n) {
    const int32_t* img = s.imageHandles;
    for (int k = 1100; k <= 1499; k++) {
        int32_t* r = Record(s, k);
        if (r[0] <= 0) continue;
        Add(r[6]);
        Rot(s, r[1] / 100, r[2] / 100, r[5] / 100.0, 0, img[n.flameWide]);
        // The inner picture is two thirds the size of the outer one, at the same alpha.
        Rot(s, r[1] / 100, r[2] / 100, r[5] / 150.0, 0, img[n.flameNarrow]);
        Reset();
        r[0] += 1;
        r[1] += StepX(r[3], r[4] * DEGREE);
        r[2] += StepY(r[3], r[4] * DEGREE);
        r[3] = r[3] * 100 / 115;
        // From 360 the alpha is used up after 28 frames.
        r[6] -= 13;
    }
}

}  // namespace chara600
