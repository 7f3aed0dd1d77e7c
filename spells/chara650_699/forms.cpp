// The particle forms several bodies of this set share.
#include "platform/platform.h"
#include "spells/chara650_699/forms.h"

namespace chara650 {

// Fills and draws particles kept as records in the skill's work area. A spawner claims free
// records in a range and writes their words; the matching drawer walks that range, skips records
// whose word 0 is not positive, then draws, ages and moves the others. Both must be given the same
// range, and different forms need separate ranges because their words differ in meaning. When
// Spawn returns null, the spawner quietly stops. StackedRings keeps no records and works from f
// alone.
void SpawnPillar(CSpell& s, int first, int last, int32_t x) {
    int32_t* r = Spawn(s, first, last);
    if (r == nullptr) return;
    r[1] = x;
    r[2] = 30000;
    r[3] = 0;
    r[4] = RandomInt(80) + 60;
    r[5] = 10000;
    r[6] = RandomInt(150) + 100;
}

void DrawPillars(CSpell& s, int first, int last, int handle) { RisingPillars(s, first, last, handle, true); }

// Here x and y are stored as given, in whole pixels, while SpawnDebris takes pixels and stores
// hundredths.
void SpawnSpinShards(CSpell& s, int first, int last, int count, int x, int y, int widthBase, int widthRange) {
    for (int n = 0; n < count; n++) {
        int32_t* r = Spawn(s, first, last);
        if (r == nullptr) return;
        r[1] = x;
        r[2] = y;
        r[3] = RandomInt(widthRange) + widthBase;
        r[4] = RandomInt(3599);
        r[5] = 8 - RandomInt(16);
        r[6] = 500;
        r[7] = -RandomInt(6) - 12;
    }
}

void DrawSpinShards(CSpell& s, int first, int last, int handle, bool freeSpent) { TurningShards(s, first, last, handle, freeSpent, 1); }

void SpawnDebris(CSpell& s, int first, int last, int count, int x, int y, int speedBase, int speedRange, int scaleRange) {
    for (int n = 0; n < count; n++) {
        int32_t* r = Spawn(s, first, last);
        if (r == nullptr) return;
        r[1] = (x + 30 - RandomInt(60)) * 100;
        // The spread leans upward, from 6 pixels below y to about 54 above it, while x is spread
        // evenly to both sides.
        r[2] = (y + 6 - RandomInt(60)) * 100;
        r[3] = RandomInt(359);
        r[4] = speedBase + RandomInt(speedRange);
        r[5] = 8 + RandomInt(scaleRange);
        r[6] = RandomInt(359);
        r[7] = 300 + RandomInt(200);
        r[8] = 1 + RandomInt(2);
    }
}

void DrawDebris(CSpell& s, int first, int last) {
    for (int k = first; k <= last; k++) {
        int32_t* r = Record(s, k);
        if (r[0] <= 0) continue;
        Alpha(r[7]);
        Rot(s, r[1] / 100, r[2] / 100, r[5] / 100.0, r[6] * DEGREE, s.imageHandles[r[8]]);
        Add(r[7]);
        Rot(s, r[1] / 100, r[2] / 100, r[5] / 250.0, r[6] * DEGREE, s.imageHandles[5]);
        r[0] += 1;
        r[1] += StepX(r[4], r[3] * DEGREE);
        r[2] += StepY(r[4], r[3] * DEGREE);
        r[4] = r[4] * 100 / 108;
        r[7] -= 15;
        // The fall grows with age while the flying speed decays: a piece turning age 11 drops 550
        // hundredths, or 5.5 pixels, in that frame.
        r[2] += 50 * r[0];
    }
}

void SpawnStreak(CSpell& s, int first, int last, int32_t x, int32_t y, int width, int height, int picture) {
    int32_t* r = Spawn(s, first, last);
    if (r == nullptr) return;
    r[1] = x;
    r[2] = y;
    r[3] = 4000;
    r[4] = RandomInt(359);
    r[5] = width;
    r[6] = height;
    r[7] = picture;
}

void DrawStreaks(CSpell& s, int first, int last, int alpha) {
    for (int k = first; k <= last; k++) {
        int32_t* r = Record(s, k);
        if (r[0] <= 0) continue;
        const double a = r[4] * DEGREE;
        Add(alpha);
        Turned(s, PolarX(r[1], r[3], a), PolarY(r[2], r[3], a), r[5] / 1000.0, r[6] / 1000.0, a,
               s.imageHandles[r[7]]);
        Reset();
        r[0] += 1;
        r[3] = r[3] * 107 / 100;
        r[5] = r[5] * 110 / 100;
        r[6] = r[6] * 100 / 110;
        // The shrinking height decides a streak's life. Starting at 100 it goes 90, 81, 73 and so
        // on, reaching 5 and freeing the record after the 25th draw.
        if (r[6] <= 5) r[0] = 0;
    }
}


void SpawnGlint(CSpell& s, int first, int last, int f, int firstPicture) {
    int32_t* r = Spawn(s, first, last);
    if (r == nullptr) return;
    r[1] = (s.TargetX() + 80 - RandomInt(160)) * 100;
    r[2] = (s.TargetY() + 40 - RandomInt(160)) * 100;
    r[3] = 0;
    r[4] = 0;
    // Later glints are smaller: the base is 85 at frame 0 and 25 at frame 30. Spawning must end by
    // frame 42, or the size could drop below zero.
    r[5] = RandomInt(40) + 85 - 2 * f;
    r[6] = RandomInt(100) + 150;
    r[7] = RandomInt(1) + firstPicture;
    r[8] = RandomInt(359);
}

void DrawGlints(CSpell& s, int first, int last) {
    for (int k = first; k <= last; k++) {
        int32_t* r = Record(s, k);
        if (r[0] <= 0) continue;
        Add(r[6]);
        Plain(r[1] / 100, r[2] / 100, r[5] / 100.0, r[8] * DEGREE, s.imageHandles[r[7]]);
        r[0] += 1;
        r[1] += r[3];
        r[2] += r[4];
        r[6] -= 15;
    }
}

void StackedRings(CSpell& s, int f, int handle, int rise, double sx, double sy) {
    for (int k = 1; k <= 4; k++) {
        if (f < 5 * k) continue;
        // Ring k starts at frame 5k, climbs by 25 a frame and turns to fading at 10 + 5k, where
        // both formulas meet at 255. Ring 1 peaks at frame 15 and is down to 15 at frame 27.
        Add(f < 10 + 5 * k ? 25 * f - 125 * k : (455 + 100 * k) - 20 * f);
        Matrix(s, s.TargetX(), s.TargetY() - rise * k, sx, sy, 18 * f * DEGREE, handle);
    }
}


void SpawnFadingInMote(CSpell& s, int first, int last, int x, int y) {
    int32_t* r = Spawn(s, first, last);
    if (r == nullptr) return;
    r[1] = x * 100;
    r[2] = y * 100;
    FillTrailingMote(r);
    // Set after FillTrailingMote so that the zero stands whatever the fill wrote there.
    r[7] = 0;
}

// Takes x and y already in hundredths, unlike SpawnFadingInMote, which scales pixels itself; the
// 3000 spreads motes about 30 pixels each way.
void SpawnMotesAround(CSpell& s, int count, int first, int last, int32_t x, int32_t y, int speedBase, int speedRange,
                      int alphaBase, int alphaRange) {
    for (int n = 0; n < count; n++) {
        int32_t* r = Spawn(s, first, last);
        if (r == nullptr) return;
        r[1] = x + 3000 - RandomInt(6000);
        r[2] = y + 3000 - RandomInt(6000);
        r[3] = RandomInt(359);
        r[4] = RandomInt(speedRange) + speedBase;
        r[5] = RandomInt(50) + 5;
        r[6] = RandomInt(359);
        r[7] = RandomInt(alphaRange) + alphaBase;
    }
}

}  // namespace chara650
