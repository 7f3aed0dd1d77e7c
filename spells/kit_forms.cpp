// Forms that bodies of several sets draw alike, each cut at the point where
// the bodies part: the falling meteors, the spun motes, the sanctuary's
// field, the gathering orbs, the falling spikes, the flames thrown from a
// falling ball and the swept sparks.
#include "platform/platform.h"
#include "spells/spell_kit.h"

namespace spell_kit {

// Positions and distances are hundredths of a pixel. The two steps are fractions of their own
// start values: r[4] brings r[3] down to between 0 and 15 over the 16 frames a meteor lives in
// FallingMeteor, and r[7] takes about four fifths off the size r[6] in the same time.
void SpawnMeteor(CSpell& s, int tx, int ty) {
    int32_t* r = Spawn(s, 0, 99);
    if (r == nullptr) return;
    r[1] = (tx + 40 - RandomInt(80)) * 100;
    r[2] = (ty + 10 - RandomInt(80)) * 100;
    r[3] = RandomInt(60000) + 30000;
    r[4] = r[3] / 16;
    r[5] = 90 * RecordIndex(s, r) + RandomInt(60);
    r[6] = r[3] / 33 + 3000;
    r[7] = r[6] / 20;
}

void FallingMeteor(CSpell& s, int32_t* r, int32_t px, int32_t py, int handle) {
    Alpha(255);
    Rot(s, px / 100, py / 100, r[6] / 2000.0, 0, handle);
    Rot(s, px / 100, py / 100, r[6] / 2000.0, 0, handle);
    r[0] += 1;
    r[3] -= r[4];
    r[6] -= r[7];
    // The trail is left where the meteor was just drawn. Its size uses the same divisor of 2000 in
    // DrawMeteorTrails, so it shows at twice the meteor's reduced size.
    if (int32_t* t = Spawn(s, 100, 999)) {
        t[1] = px;
        t[2] = py;
        t[3] = 2 * r[6];
    }
    for (int n = 0; n < 4; n++) {
        int32_t* p = Spawn(s, 1000, 1999);
        if (p == nullptr) break;
        p[1] = px + RandomInt(40) - 20;
        p[2] = py + RandomInt(40) - 20;
        p[3] = RandomInt(359);
        p[4] = RandomInt(1000) + 1000;
        p[5] = 91 - 5 * r[0];
        p[6] = RandomInt(8) + 2;
        p[7] = RandomInt(359);
        p[8] = RandomInt(150) + 100;
        p[9] = 4 - RandomInt(8);
    }
    if (r[0] >= 17) r[0] = 0;
}

void DrawMeteorTrails(CSpell& s, int handle) {
    for (int k = 100; k <= 999; k++) {
        int32_t* r = Record(s, k);
        if (r[0] <= 0) continue;
        Add(40 - 2 * r[0]);
        Rot(s, r[1] / 100, r[2] / 100, r[3] / 2000.0, 0, handle);
        r[0] += 1;
    }
}

// r[1] and r[2] are the caller's to set. r[8] is a tilt that StepMote leaves alone, so each mote
// keeps one random angle while its path curves.
void FillSpunMote(int32_t* r) {
    r[3] = RandomInt(800) + 400;
    r[4] = RandomInt(3599);
    r[5] = 32 - RandomInt(64);
    r[6] = RandomInt(700) + 40;
    r[7] = RandomInt(120) + 200;
    r[8] = RandomInt(359);
}

void DrawSpunMotes(CSpell& s, int first, int last, int handle, double scaleDivisor) {
    for (int k = first; k <= last; k++) {
        int32_t* r = Record(s, k);
        if (r[0] <= 0) continue;
        Add(r[7]);
        Rot(s, r[1] / 100, r[2] / 100, r[6] / scaleDivisor, r[8] * DEGREE, handle);
        Reset();
        StepMote(r);
    }
}

void SanctuaryField(CSpell& s, int f) {
    const int32_t* img = s.imageHandles;
    // Climbs to 348 at frame 29, restarts at 300 on frame 30 and is down to 4 by frame 67.
    const int ringAlpha = f <= 29 ? 12 * f : 540 - 8 * f;
    Alpha(ringAlpha);
    Matrix(s, 400, 320, 1.2, 0.4, 3 * f * DEGREE, img[1]);
    Matrix(s, 400, 320, 1.2, 0.4, 3 * f * DEGREE, img[1]);
    Reset();
    Alpha(ringAlpha);
    Matrix(s, 400, 260, 1.2, 1.2, 3 * f * DEGREE, img[2]);
    Matrix(s, 400, 260, 1.2, 1.2, 3 * f * DEGREE, img[2]);
    Reset();
    Petals(s, f, img[3]);
    if (f <= 29) {
        if (int32_t* r = Spawn(s, 1000, 1499)) {
            r[1] = 40000;
            r[2] = 32000;
            FillWisp(r, 300);
        }
    }
    DrawWisps(s, 1000, 1499, img[0], 3);
    // Streaks in the words of the rising motes; two about the middle, four
    // spreading wider with f.
    auto streaks = [&s, f](int count, bool spreading) {
        for (int n = 0; n < count; n++) {
            int32_t* r = Spawn(s, 100, 999);
            if (r == nullptr) return;
            // The spreading streaks fill a band that widens by 14 pixels a frame on either side of
            // x 400: at f 20 it reaches from 120 to 680.
            r[1] = spreading ? 40000 + 1400 * f - RandomInt(2800 * f) : 44800 - RandomInt(9600);
            r[2] = spreading ? 37000 - RandomInt(20000) : 37000 - RandomInt(24000);
            r[3] = -RandomInt(480);
            r[4] = 30 + RandomInt(200);
            r[5] = 100 + RandomInt(200);
            if (f >= 40) r[4] = r[4] * (2 * (90 - f) + 100) / 100;
        }
    };
    if (f <= 40) streaks(2, false);
    if (f <= 44) streaks(4, true);
    DrawRisingMotes(s, 100, 999, img[2], 600.0);
}

void SpawnGatheringOrb(CSpell& s, int first, int last, int x, int y) {
    int32_t* r = Spawn(s, first, last);
    if (r == nullptr) return;
    r[1] = 100 * x;
    r[2] = 100 * y;
    r[3] = RandomInt(20000) + 20000;
    r[4] = RandomInt(359);
    r[5] = RandomInt(400) + 300;
    r[6] = RandomInt(4) + 2;
    r[7] = 1;
    r[8] = RandomInt(60) + 120;
    r[9] = RandomInt(2) + 4;
}

// Up to frame 29 the orbs close in: radius and size shrink by the same ratio while the glow
// climbs. From frame 30 they stand still, are drawn at twice the scale and fade by r[9].
void DrawGatheringOrbs(CSpell& s, int f, int first, int last, int handle, int plainParameter) {
    for (int k = first; k <= last; k++) {
        int32_t* r = Record(s, k);
        if (r[0] <= 0) continue;
        const double a = r[4] * DEGREE;
        Add(r[7]);
        Rot(s, PolarX(r[1], r[3], a), PolarY(r[2], r[3], a), r[5] / (f <= 29 ? 1000.0 : 500.0), 0, handle);
        SetBlendMode(BLEND_NONE, plainParameter);
        r[0] += 1;
        if (f <= 29) {
            // r[6] is a percentage: with 4, a radius of 30000 becomes 28846.
            r[3] = r[3] * 100 / (r[6] + 100);
            r[5] = r[5] * 100 / (r[6] + 100);
            r[7] += 6;
            if (f == 29) r[7] = r[8];
        } else {
            r[7] -= r[9];
        }
    }
}

void SpikeShadows(CSpell& s, int first, int last, int handle) {
    for (int k = first; k <= last; k++) {
        const int32_t* r = Record(s, k);
        // Only records marked 1 in r[7] cast a shadow; it is flattened to a third and has half the
        // strength in r[9].
        if (r[0] <= 0 || r[7] != 1) continue;
        const double a = r[4] * DEGREE;
        Add(r[9] / 2);
        Matrix(s, PolarX(r[1], r[3], a), PolarY(r[2], r[3], a), 0.4, 0.13333333333333333, 0, handle);
    }
}

// The glow is drawn first, at a scale a third larger than the body's, so the body lies over it:
// r[6] of 150 gives scales 2.0 and 1.5.
void DrawFallingSpike(CSpell& s, const int32_t* r, int glow, int body) {
    const double a = r[4] * DEGREE;
    const int px = PolarX(r[1], r[3], a), py = PolarY(r[2], r[3], a);
    Add(255);
    Rot(s, px, py, r[6] / 75.0, a, glow);
    Alpha(255);
    Rot(s, px, py, r[6] / 100.0, a, body);
}

// Uses the same polar position as DrawFallingSpike, so a spike that changes from one to the other
// with its fields unchanged does not jump. Here r[9] fades glow and body, and the mark is drawn
// under the alpha set for the body.
void DrawStuckSpike(CSpell& s, const int32_t* r, int glow, int body, int mark) {
    const double a = r[4] * DEGREE;
    const int px = PolarX(r[1], r[3], a), py = PolarY(r[2], r[3], a);
    Add(r[9]);
    Rot(s, px, py, r[6] / 75.0, a, glow);
    Alpha(r[9]);
    Rot(s, px, py, r[6] / 100.0, a, body);
    Matrix(s, px, py, 0.25, 0.08333333333333333, 0, mark);
}

void ThrowFromBall(CSpell& s, int32_t bx, int32_t by) {
    auto place = [&](int32_t* r) {
        r[1] = bx + 8000 - RandomInt(16000);
        r[2] = by + 8000 - RandomInt(16000);
        r[3] = RandomInt(359);
    };
    for (int n = 0; n < 8; n++) {
        int32_t* r = Spawn(s, 100, 499);
        // A full range ends just its own loop; the other two kinds are still tried.
        if (r == nullptr) break;
        place(r);
        r[4] = 400 + RandomInt(3600);
        r[5] = 60 + RandomInt(480);
        r[6] = RandomInt(3599);
        r[7] = 32 + RandomInt(32);
        r[8] = 250 + RandomInt(200);
    }
    for (int n = 0; n < 8; n++) {
        int32_t* r = Spawn(s, 500, 999);
        if (r == nullptr) break;
        place(r);
        r[4] = 400 + RandomInt(3600);
        r[5] = 200 + RandomInt(400);
        r[6] = 250 + RandomInt(200);
    }
    for (int n = 0; n < 2; n++) {
        int32_t* r = Spawn(s, 1000, 1499);
        if (r == nullptr) break;
        place(r);
        r[4] = 400 + RandomInt(800);
        r[5] = 400 + RandomInt(800);
        r[6] = 250 + RandomInt(200);
    }
}

void DrawThrownFlames(CSpell& s, int handle) {
    for (int k = 100; k <= 499; k++) {
        int32_t* r = Record(s, k);
        if (r[0] <= 0) continue;
        Add(r[8]);
        Rot(s, r[1] / 100, r[2] / 100, r[5] / 1000.0, r[6] * TENTH, handle);
        Rot(s, r[1] / 100, r[2] / 100, r[5] / 1000.0, r[6] * TENTH, handle);
        r[0] += 1;
        r[1] += StepX(r[4], r[3] * DEGREE);
        r[2] += StepY(r[4], r[3] * DEGREE);
        r[4] = r[4] * 100 / 115;
        // The growth dies down with age: r[0] is 2 on the first step, giving 112 percent, and 13
        // gives 101; after that the size holds.
        if (r[0] < 14) r[5] = (114 - r[0]) * r[5] / 100;
        r[6] -= r[7];
        // The spin loses 4 a frame. A start that is a multiple of 4 runs down to 0 and the flame
        // stops turning; others pass below 0, are set to 7 and then alternate between 7 and 3.
        if (r[7] > 0) r[7] -= 4;
        if (r[7] < 0) r[7] = 7;
        r[8] -= 8;
        if (r[8] < 0) r[0] = 0;
    }
}

void SpawnSweptSparks(CSpell& s, int first, int last, int count, int32_t x, int32_t y, int carriedSpeed,
                      int carriedHeading, int kind) {
    for (int n = 0; n < count; n++) {
        int32_t* r = Spawn(s, first, last);
        if (r == nullptr) return;
        r[1] = x;
        r[2] = y;
        r[3] = RandomInt(2000) + 400;
        r[4] = RandomInt(359);
        r[5] = RandomInt(240) + 120;
        r[6] = RandomInt(150) + 200;
        // A second velocity, added to the spark's own by StepSweptSpark, lets it drift along with
        // whatever shed it. The layout matches what DrawCarriedSparks reads.
        r[7] = carriedSpeed;
        r[8] = carriedHeading;
        r[9] = kind;
    }
}

void StepSweptSpark(int32_t* r) {
    r[0] += 1;
    r[1] += StepX(r[3], r[4] * DEGREE);
    r[2] += StepY(r[3], r[4] * DEGREE);
    r[1] += StepX(r[7], r[8] * DEGREE);
    r[2] += StepY(r[7], r[8] * DEGREE);
    r[3] = r[3] * 100 / 109;
    r[5] = r[5] * 100 / 105;
    // The carried speed dies much faster than the spark's own: 1000 drops to 740 and then 548,
    // against 917 and 841 for r[3].
    r[7] = r[7] * 100 / 135;
    if (r[5] < 20) r[0] = 0;
}

}  // namespace spell_kit
