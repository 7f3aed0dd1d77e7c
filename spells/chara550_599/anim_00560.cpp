// The bodies of 560 and 561. 560: a storm of falling streaks throwing off
// sparks over drifting smoke, glyphs and mist. 561: two fans of blades
// closing over the centre, then opening over a burst while rings race
// outwards.
#include <algorithm>

#include "platform/platform.h"
#include "spells/chara550_599/bodies.h"
#include "spells/chara550_599/chara550.h"
#include "spells/chara550_599/forms.h"

using namespace spell_kit;

namespace chara550_00560 {

// Mist: 1 x, 2 y (hundredths), 3 fall, 4 scale (thousandths), 5 alpha,
// 6 phase (0 fading in, 1 fading out), 7 alpha step.
void Mist(CSpell& s, int f) {
    for (int n = 0; f <= 39 && n < 4; n++) {
        int32_t* r = Spawn(s, 2500, 2999);
        if (r == nullptr) break;
        r[1] = RandomInt(90000) - 5000;
        r[2] = RandomInt(48000) - 8000;
        r[3] = RandomInt(4000) + 600;
        r[4] = RandomInt(2000) + 500;
        r[5] = 0;
        r[6] = 0;
        r[7] = RandomInt(8) + 8;
    }
    for (int k = 2500; k <= 2999; k++) {
        int32_t* r = Record(s, k);
        if (r[0] <= 0) continue;
        Alpha(r[5] / 2);
        Rot(s, r[1] / 100, r[2] / 100, r[4] / 1000.0, 0, s.imageHandles[0]);
        Add(r[5] * 2 / 3);
        Rot(s, r[1] / 100, r[2] / 100, r[4] / 1000.0, 0, s.imageHandles[0]);
        Reset();
        r[0] += 1;
        r[2] += r[3];
        r[4] = r[4] * 100 / 105;
        r[5] += r[6] == 0 ? r[7] : -r[7];
        if (r[6] == 0 && r[5] >= 255) r[6] = 1;
    }
}

// Streaks: 1 x, 2 y (hundredths), 3 speed, 4 direction (degrees), 7 scale;
// each throws ten sparks a frame that carry its motion.
void Streaks(CSpell& s, int f) {
    if (f <= 39 && f % 5 == 0) {
        if (int32_t* r = Spawn(s, 0, 99)) {
            r[1] = RandomInt(96000) - 8000;
            r[2] = -12000;
            r[3] = 4000;
            r[4] = RandomInt(20) + 80;
            r[7] = 100;
        }
    }
    for (int k = 0; k <= 99; k++) {
        int32_t* r = Record(s, k);
        if (r[0] <= 0) continue;
        Add(255);
        Rot(s, r[1] / 100, r[2] / 100, r[7] / 200.0, 0, s.imageHandles[1]);
        Reset();
        r[0] += 1;
        r[1] += StepX(r[3], r[4] * DEGREE);
        r[2] += StepY(r[3], r[4] * DEGREE);
        for (int n = 0; n < 10; n++) chara550::SpawnTrail(s, 100, 1999, r[1], r[2], 5000, r[3], r[4]);
    }
}

}  // namespace chara550_00560

int CSpell_00560::Animate(int f) {
    using namespace chara550_00560;
    const chara550::BodyRow& body = *chara550::FindBody(560);
    if (!OpenFrame(*this, f, body.timing, body.assets)) return ANIM_DONE;
    if (f == 0) chara550::SpawnSmoke(*this, 40, 2000, 2099, 40000, 28000, 2400, 2400);
    chara550::DrawSmoke(*this, 2000, 2099, f < 70 ? std::min(48, f / 8 + 16) : 165 - 2 * f, 2, 110);
    // The glyphs: every record of the range, free or not, with a picture of
    // its own; unseen before frame 15.
    if (f == 1) {
        for (int k = 2100; k <= 2499; k++) {
            int32_t* r = WideRecord(*this, k);
            r[0] = 1;
            chara550::FillSmoke(r, 40000, 28000, 240, 2400);
            r[9] = RandomInt(5) + 3;
        }
    }
    chara550::DrawSmoke(*this, 2100, 2499, std::min(40, (f - 12) / 3), -1, 0);
    Mist(*this, f);
    chara550::DrawTrails(*this, 100, 1999, imageHandles[1], 120, 20);
    Streaks(*this, f);
    Shake(*this, f <= 79 ? (80 - f) / 4 : 0);
    return CloseFrame(*this, f);
}

namespace chara550_00561 {

// Blades and rings: 1 x, 2 y (centre), 3 radius, 4 angle (degrees), 5 the
// blade's angle offset or the ring's scale (thousandths).
void SpawnCircle(CSpell& s, int first, int last, int count, int radius, int spacing, int fifth) {
    for (int i = 0; i < count; i++) {
        int32_t* r = Spawn(s, first, last);
        if (r == nullptr) break;
        r[1] = 40000;
        r[2] = 28000;
        r[3] = radius;
        r[4] = spacing * i;
        r[5] = fifth;
    }
}

void Blade(CSpell& s, const int32_t* r, double sy, int handle) {
    const double a = r[4] * DEGREE;
    Turned(s, PolarX(r[1], r[3], a), PolarY(r[2], r[3], a), 1.5, sy, (r[4] + r[5]) * DEGREE, handle);
}

// A ring's radius and scale grow by a hundredth a frame, then by 12 and 40
// hundredths; the scale's product leaves the range of a word some thirty
// frames later, long after the ring has left the screen, so it stops
// growing there.
constexpr int64_t kWidestRing = 20000000;

int32_t Grown(int32_t v, int percent) { return (int32_t)std::min<int64_t>((int64_t)v * percent / 100, kWidestRing); }

const FlyingSparkNumbers kBurst = {0, 500, 3000, 5, 60, 110, 10, 300, 200, 2};

// Motes: 1 x, 2 y (hundredths), 3 scale (thousandths), 4 its step,
// 5 direction (degrees), 6 speed, 7 alpha.
void Motes(CSpell& s, int f) {
    const int t = 5 * f + 100;
    const bool gather = f <= 49;
    const int count = gather ? 2 : f <= 74 ? 5 : 0;
    for (int n = 0; n < count; n++) {
        int32_t* r = Spawn(s, 0, 499);
        if (r == nullptr) break;
        if (gather) {
            r[1] = 100 * f + 46000 - RandomInt(200 * f + 12000);
            r[2] = 100 * f + 34000 - RandomInt(200 * f + 12000);
            r[3] = (f / 5 + 80) * (RandomInt(100) + 100) / 100;
            r[4] = 5;
        } else {
            r[1] = 500 * f + 40000 - RandomInt(1000 * f);
            r[2] = 500 * f + 28000 - RandomInt(1000 * f);
            r[3] = t * (RandomInt(600) + 20) / 100;
            r[4] = 10;
        }
        r[5] = RandomInt(359);
        r[6] = t * (RandomInt(100) + 100) / 100;
        r[7] = RandomInt(150) + 200;
    }
    for (int k = 0; k <= 499; k++) {
        int32_t* r = Record(s, k);
        if (r[0] <= 0) continue;
        Add(r[7]);
        Rot(s, r[1] / 100, r[2] / 100, r[3] / 1000.0, 0, s.imageHandles[0]);
        Reset();
        r[0] += 1;
        r[1] += StepX(r[6], r[5] * DEGREE);
        r[2] += StepY(r[6], r[5] * DEGREE);
        r[3] += r[4];
        r[7] -= 10;
        if (r[7] < 0) r[0] = 0;
    }
}

}  // namespace chara550_00561

int CSpell_00561::Animate(int f) {
    using namespace chara550_00561;
    const chara550::BodyRow& body = *chara550::FindBody(561);
    if (!OpenFrame(*this, f, body.timing, body.assets)) return ANIM_DONE;
    if (f == 1) {
        SpawnCircle(*this, 550, 599, 30, 5000, 12, -90);
        SpawnCircle(*this, 500, 549, 30, 5000, 12, 90);
        SpawnCircle(*this, 600, 699, 12, 8000, 30, 250);
    }
    for (int k = 550; k <= 599; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        Add(f < 50 ? 10 * r[0] : 550 - 5 * r[0]);
        Blade(*this, r, 0.2, imageHandles[1]);
        Reset();
        r[0] += 1;
        r[4] -= 2;
    }
    // From frame 50 the right fan opens and stops turning.
    for (int k = 500; k <= 549; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        if (f < 50) {
            Add(10 * r[0]);
            Blade(*this, r, 0.2, imageHandles[1]);
        } else {
            Add(500 - 4 * r[0]);
            Blade(*this, r, 2.5, imageHandles[2]);
            Blade(*this, r, 1.5, imageHandles[2]);
        }
        Reset();
        r[0] += 1;
        if (f < 50) r[4] += (50 - f) / 10;
    }
    if (f == 50) SpawnFlyingSparksAt(*this, 120, 700, 999, 40000, 28000, kBurst);
    DrawFlyingSparks(*this, 700, 999, imageHandles[4], kBurst, false);
    Motes(*this, f);
    for (int k = 600; k <= 699; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        const double a = r[4] * DEGREE;
        Add(5 * r[0]);
        Rot(*this, PolarX(r[1], r[3], a), PolarY(r[2], r[3], a), r[5] / 1000.0, 0, imageHandles[3]);
        SetBlendMode(BLEND_NONE, 0);
        r[0] += 1;
        r[4] += 8;
        r[3] = Grown(r[3], f < 50 ? 101 : 112);
        r[5] = Grown(r[5], f < 50 ? 101 : 140);
    }
    Shake(*this, f >= 50 && f <= 79 ? 80 - f : 0);
    return CloseFrame(*this, f);
}
