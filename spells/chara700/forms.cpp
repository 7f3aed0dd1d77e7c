// Particle forms that several bodies of the spells 700-803 share.
#include "spells/chara700/forms.h"

#include <algorithm>

#include "app/system.h"
#include "platform/platform.h"

using namespace spell_kit;

namespace chara700_forms {

// Each piece hangs on two arms: a short one (words 3 and 4) turning about a point 30 pixels above
// the target, and a long one (5 and 6) that shrinks every frame, drawing the piece in from far
// outside.
void Swirl(CSpell& s, int f, const SwirlNumbers& n) {
    if (f < n.spawnBefore) {
        if (int32_t* r = SpawnWide(s, n.first, n.last)) {
            // Wide records take 20 words, so this recovers the record's number from its address.
            // It sets the starting angle, 6 degrees a record, so 60 neighbouring records go round
            // the whole circle.
            const int index = (int)((r - s.animScratch.Words()) / 20);
            r[1] = s.TargetX() * 100;
            r[2] = s.TargetY() * 100 - 3000;
            r[3] = RandomInt(4000) + 10000;
            r[4] = 6 * index;
            r[5] = RandomInt(30000) + 64000;
            r[6] = RandomInt(359);
            r[7] = RandomInt(n.scaleRange) + n.scaleBase;
            r[8] = n.pictureSlot + RandomInt(1);
            r[9] = -3 - RandomInt(3);
            r[10] = 6 - RandomInt(12);
            r[11] = n.divisorBase + RandomInt(n.divisorRange);
            r[12] = index % 2;
        }
    }
    for (int k = n.first; k <= n.last; k++) {
        int32_t* r = WideRecord(s, k);
        if (r[0] <= 0) continue;
        const int x = (int)(r[1] + r[3] * std::cos(r[4] * DEGREE));
        const int y = (int)(r[2] + r[3] * std::sin(r[4] * DEGREE));
        const int px = (int)(x + r[5] * std::cos(r[6] * DEGREE)) / 100;
        const int py = (int)(y + r[5] * std::sin(r[6] * DEGREE)) / 100;
        Add(n.alpha(f, r[0]));
        Rot(s, px, py, r[7] / 100.0, r[6] * DEGREE, s.imageHandles[r[8]]);
        SetBlendMode(BLEND_NONE, 0);
        r[0] += 1;
        r[4] += r[9];
        // The divisor is a percentage: 110 turns 64000 into 58181. It must stay above 100 for the
        // piece to move inwards, and it may never be 0.
        r[5] = r[5] * 100 / r[11];
        // Odd records keep shrinking for as long as they live; even ones stop at age 24 and hold
        // their size.
        if (r[12] == 1 || r[0] < 24) r[7] = r[7] * 100 / n.shrink;
        r[6] += r[10];
    }
}

// Six waves of eight spokes leave the point (400, 280), swing back to it and then fly out on the
// far side. A negative glowEven turns the glow pass off, and glowOdd is then not used.
void Waves(CSpell& s, int f, int even, int odd, int glowEven, int glowOdd) {
    if (f <= 30 && f % 6 == 0) {
        for (int k = 0; k < 8; k++) {
            int32_t* r = Spawn(s, 0, 499);
            if (r == nullptr) break;
            r[1] = 40000;
            r[2] = 28000;
            r[3] = 10;
            r[4] = 45 * k - 90;
            r[5] = 120 - 8 * (f / 4);
            // The division is in whole numbers, so the waves start at 120, 112, 96, 88, 72 and 64,
            // each smaller than the last.
            r[6] = 0;
            r[7] = 2000;
            r[8] = 3;
            r[9] = 0;
        }
    }
    for (int k = 0; k <= 499; k++) {
        int32_t* r = Record(s, k);
        if (r[0] <= 0) continue;
        const int px = PolarX(r[1], r[3], r[4] * DEGREE), py = PolarY(r[2], r[3], r[4] * DEGREE);
        Add(r[6]);
        Rot(s, px, py, r[5] / 100.0, r[4] * DEGREE, s.imageHandles[k % 2 == 0 ? even : odd]);
        if (glowEven >= 0) {
            Add(70 - r[0] / 2);
            Rot(s, px, py, r[5] / 120.0, r[4] * DEGREE, s.imageHandles[k % 2 == 0 ? glowEven : glowOdd]);
        }
        Reset();
        r[0] += 1;
        r[3] += r[7];
        r[4] += r[8];
        r[6] += 12;
        // Speed falls from 2000 by 80 a frame, so the radius peaks near 260 pixels after 25 frames
        // and is back at its start of 10 after 51. That is when the speed passes -2000 and the
        // second phase begins.
        r[7] -= 80;
        if (r[9] == 1) {
            if (r[0] < 80) r[5] = r[5] * 112 / 100;
            // The speed is negative here and grows in size, so the radius goes below zero and the
            // spoke leaves on the opposite side.
            r[7] = r[7] * 107 / 100;
        } else if (r[7] < -2000) {
            r[9] = 1;
            r[8] = RandomInt(7) + 1;
        }
    }
}

}  // namespace chara700_forms

namespace chara700_forms {

void TurningDisc(CSpell& s, int f, int x, int y, int handle, int turnWord, int lastFrame) {
    // The angle is kept in the work area between frames, in tenths of a degree. The word must lie
    // outside the caller's records, and frame 0 must be played for it to be cleared.
    int32_t& turn = s.animScratch[turnWord];
    if (f == 0) turn = 0;
    if (f > lastFrame) return;
    Add(10 * f);
    const double scale = 0.6 + 0.01 * f;
    Matrix(s, x, y, scale, scale / 3, turn * TENTH, handle);
    Reset();
    // The turn speeds up steadily: after frames 0, 1 and 2 it stands at 10, 21 and 33 tenths.
    turn += f + 10;
}

void RisingDrift(CSpell& s, int f, int x, int y, int handle, int lastSpawn, double scaleDivisor) {
    if (f <= lastSpawn) {
        // The number made grows with time, one a frame at first and three from frame 10. Records 0
        // to 999 are taken up by this form.
        for (int n = 0; n < f / 5 + 1; n++) {
            int32_t* r = Spawn(s, 0, 999);
            if (r == nullptr) break;
            r[1] = x * 100;
            r[2] = y * 100;
            r[3] = RandomInt(359);
            r[4] = RandomInt(18000) + 3000;
            r[5] = RandomInt(6) + 2;
            r[6] = RandomInt(200) + 100;
        }
    }
    if (f >= lastSpawn) return;
    for (int k = 0; k <= 999; k++) {
        int32_t* r = Record(s, k);
        if (r[0] <= 0) continue;
        const int32_t px = r[1] + (int32_t)(r[4] * std::cos(r[3] * DEGREE));
        // A third of the height flattens the circle, while word 2 lifts its centre 3.2 pixels a
        // frame, giving a widening spiral that climbs.
        const int32_t py = r[2] + (int32_t)(r[4] * std::sin(r[3] * DEGREE) / 3);
        Add(std::min(190, 10 * r[0]));
        Rot(s, px / 100, py / 100, r[6] / scaleDivisor, 8 * r[0] * DEGREE, handle);
        SetBlendMode(BLEND_NONE, 0);
        r[0] += 1;
        r[2] -= 320;
        r[3] += r[5];
        r[4] = r[4] * 102 / 100;
        // Whole numbers make 100 the smallest size that still grows: 100 becomes 101, while 99
        // would stay 99. The start value is never below 100.
        r[6] = r[6] * 101 / 100;
    }
}

}  // namespace chara700_forms

namespace chara700_forms {

void Play(CSpell& s, int slot) {
    if (s.system != nullptr) s.system->PlaySe(s.soundHandles[slot]);
}

void DrawColumns(CSpell& s, int first, int last, int handle) {
    for (int k = first; k <= last; k++) {
        int32_t* r = Record(s, k);
        if (r[0] <= 0) continue;
        Add(r[6]);
        Turned(s, r[1] / 100, r[2] / 100, r[4] / 1000.0, r[5] / 1000.0, 0, handle);
        Reset();
        r[0] += 1;
        r[2] += r[3];
        r[4] -= 4;
        // The length gains slightly more than the width just reduced, so growth slows as the
        // column thins: a width of 400 becomes 396 and adds 421. The record is freed once the
        // width drops below zero.
        r[5] += r[4] * 100 / 94;
        if (r[4] < 0) r[0] = 0;
    }
}

// Nothing is stored here; n is the column's age and the caller has to count it. The streak is left
// out from 20 on, where its length would be zero.
void FlameColumn(CSpell& s, int x, int y, int n, int column, int streak) {
    Add(255 - 10 * n);
    for (int k = 0; k < 2; k++) Matrix(s, x, y, 0.06 * n + 3, 0.02 * n + 1, 0, column);
    Add(255);
    for (int k = 0; k < 2 && n < 20; k++) Turned(s, x, y, 1, 10 - 0.5 * n, -90 * DEGREE, streak);
    Reset();
}

// Sets no blend, so the one the caller chose last applies.
void Mirrored(CSpell& s, int x, int y, double scale, double angle, int handle, int mirror) {
    if (s.system != nullptr) s.system->DrawImageRotatedShaken(x, y, scale, angle, handle, 1, mirror, 1);
}

}  // namespace chara700_forms

namespace chara700_forms {

// Pieces start within 30 pixels of the point. When the range is full, the burst simply has fewer
// pieces than count.
void SpawnBurst(CSpell& s, int first, int last, int count, int x, int y) {
    for (int n = 0; n < count; n++) {
        int32_t* r = Spawn(s, first, last);
        if (r == nullptr) return;
        r[1] = (x + 30 - RandomInt(60)) * 100;
        r[2] = (y + 30 - RandomInt(60)) * 100;
        r[3] = RandomInt(359);
        r[4] = RandomInt(4000) + 2000;
        r[5] = RandomInt(50) + 5;
        r[6] = RandomInt(359);
        r[7] = RandomInt(200) + 300;
    }
}

void DrawBurst(CSpell& s, int first, int last, int handle) {
    for (int k = first; k <= last; k++) {
        int32_t* r = Record(s, k);
        if (r[0] <= 0) continue;
        Add(r[7]);
        Rot(s, r[1] / 100, r[2] / 100, r[5] / 100.0, r[6] * DEGREE, handle);
        Reset();
        r[0] += 1;
        r[1] += StepX(r[4], r[3] * DEGREE);
        r[2] += StepY(r[4], r[3] * DEGREE);
        // Speed drops by a sixth each frame, so pieces shoot out and soon hang still: 6000, 5000,
        // 4166. The move uses the speed from before the drop.
        r[4] = r[4] * 100 / 120;
        r[7] -= 15;
    }
}

}  // namespace chara700_forms
