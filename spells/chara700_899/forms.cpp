// Particle forms that several bodies of the spells 700-803 share.
#include "spells/chara700_899/forms.h"

#include <algorithm>

#include "app/system.h"
#include "platform/platform.h"

using namespace spell_kit;

namespace chara700_forms {

// Draws and moves particle effects one frame at a time. A typical function first spawns records
// into a fixed range of the spell's scratch memory, then walks that range, skips records whose
// word 0 is not positive, draws the others and steps their words for the next frame. Word 0 is the
// age, so drawing and ageing share one pass and a second call in the same frame would run the
// effect at double speed. Positions are mostly integers in hundredths of a pixel, divided by 100
// when drawn. The ranges of Waves, RisingDrift and Fliers overlap, so one spell cannot run them
// side by side.
void Swirl(CSpell& s, int f, const SwirlNumbers& n) {
    if (f < n.spawnBefore) {
        if (int32_t* r = SpawnWide(s, n.first, n.last)) {
            // A wide record is 20 words long, so the pointer distance from the start of the
            // scratch gives its index. The index spaces the inner angles 6 degrees apart and picks
            // the shrink kind by parity.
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
        // The divisor is in percent and must not be 0: a radius of 64000 with divisor 110 becomes
        // 58181, so values above 100 draw the record inwards.
        r[5] = r[5] * 100 / r[11];
        // Records of odd index shrink every frame, those of even index only while the age, already
        // raised above, is below 24.
        if (r[12] == 1 || r[0] < 24) r[7] = r[7] * 100 / n.shrink;
        r[6] += r[10];
    }
}

void Waves(CSpell& s, int f, int even, int odd, int glowEven, int glowOdd) {
    // Frames 0, 6, 12, 18, 24 and 30 each start a ring of eight, 48 records in all, well within
    // the 500.
    if (f <= 30 && f % 6 == 0) {
        for (int k = 0; k < 8; k++) {
            int32_t* r = Spawn(s, 0, 499);
            if (r == nullptr) break;
            r[1] = 40000;
            r[2] = 28000;
            r[3] = 10;
            r[4] = 45 * k - 90;
            // Both divisions are by integers, so later rings start smaller in uneven steps: 120,
            // 112, 96, 88, 72, 64.
            r[5] = 120 - 8 * (f / 4);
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
        // The speed falls from 2000 to -2080 in 51 frames, and the radius steps of those frames
        // add up to 0. A wave is therefore back at its starting radius of 10 just as the phase
        // below changes, and from there its radius turns negative and it leaves on the opposite
        // side.
        r[7] -= 80;
        if (r[9] == 1) {
            if (r[0] < 80) r[5] = r[5] * 112 / 100;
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
    int32_t& turn = s.animScratch[turnWord];
    // The turn lives in the scratch between calls, so frame 0 must be among the calls to clear it,
    // and the word must lie outside any records the spell uses.
    if (f == 0) turn = 0;
    if (f > lastFrame) return;
    Add(10 * f);
    const double scale = 0.6 + 0.01 * f;
    Matrix(s, x, y, scale, scale / 3, turn * TENTH, handle);
    Reset();
    // The step itself grows by one each frame: after frames 0-9 the turn is 145 tenths, or 14.5
    // degrees.
    turn += f + 10;
}

void RisingDrift(CSpell& s, int f, int x, int y, int handle, int lastSpawn, double scaleDivisor) {
    if (f <= lastSpawn) {
        // No record is freed here, and with lastSpawn 100 the frames 0-99 alone ask for 1050
        // records out of 1000, so the null check below is needed.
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
        const int32_t py = r[2] + (int32_t)(r[4] * std::sin(r[3] * DEGREE) / 3);
        Add(std::min(190, 10 * r[0]));
        Rot(s, px / 100, py / 100, r[6] / scaleDivisor, 8 * r[0] * DEGREE, handle);
        SetBlendMode(BLEND_NONE, 0);
        r[0] += 1;
        r[2] -= 320;
        r[3] += r[5];
        r[4] = r[4] * 102 / 100;
        // The scale starts at 100 or more, which the integer step needs: 100 becomes 101, but 99
        // would be cut back to 99 and never grow.
        r[6] = r[6] * 101 / 100;
    }
}

}  // namespace chara700_forms

namespace chara700_forms {

void Play(CSpell& s, int slot) {
    // Without a system the call is silent; the slot is not range checked.
    if (s.system != nullptr) s.system->PlaySe(s.soundHandles[slot]);
}

void DrawColumns(CSpell& s, int first, int last, int handle) { RisingPillars(s, first, last, handle, true); }

void FlameColumn(CSpell& s, int x, int y, int n, int column, int streak) {
    Add(255 - 10 * n);
    for (int k = 0; k < 2; k++) Matrix(s, x, y, 0.06 * n + 3, 0.02 * n + 1, 0, column);
    Add(255);
    // The limit of 20 keeps the shrinking factor positive: it is 10 at n = 0 and 0.5 at n = 19.
    for (int k = 0; k < 2 && n < 20; k++) Turned(s, x, y, 1, 10 - 0.5 * n, -90 * DEGREE, streak);
    Reset();
}

void Mirrored(CSpell& s, int x, int y, double scale, double angle, int handle, int mirror) {
    if (s.system != nullptr) s.system->DrawImageRotatedShaken(x, y, scale, angle, handle, 1, mirror, 1);
}

}  // namespace chara700_forms

namespace chara700_forms {

void SpawnBurst(CSpell& s, int first, int last, int count, int x, int y, int spread) {
    for (int n = 0; n < count; n++) {
        int32_t* r = Spawn(s, first, last);
        if (r == nullptr) return;
        // With spread 30 the offset runs from -30 to +30 pixels. Without spread the value is
        // stored as it is, so the caller must already have multiplied by 100.
        r[1] = spread > 0 ? (x + spread - RandomInt(2 * spread)) * 100 : x;
        r[2] = spread > 0 ? (y + spread - RandomInt(2 * spread)) * 100 : y;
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
        // Drawing came first, so a spark shows once at its spawn point; the speed then falls from
        // 6000 to 5000 to 4166.
        r[4] = r[4] * 100 / 120;
        r[7] -= 15;
    }
}

}  // namespace chara700_forms

namespace chara700_forms {

// Bursts of sparks: words 1 x, 2 y (hundredths), 3 direction, 4 speed, 5 scale
// (hundredths), 6 angle, 7 alpha, each within +-spread pixels of a point.
void SpawnAlphaBurst(CSpell& s, int first, int last, int count, int x, int y, int spread, int speedRange) {
    for (int n = 0; n < count; n++) {
        int32_t* r = Spawn(s, first, last);
        if (r == nullptr) return;
        // Here x and y are pixels with or without spread, unlike in SpawnBurst.
        r[1] = (spread > 0 ? x + spread - RandomInt(2 * spread) : x) * 100;
        r[2] = (spread > 0 ? y + spread - RandomInt(2 * spread) : y) * 100;
        r[3] = RandomInt(359);
        r[4] = RandomInt(speedRange) + 500;
        r[5] = RandomInt(70) + 5;
        r[6] = RandomInt(359);
        r[7] = RandomInt(200) + 300;
    }
}
// Drawn under alpha blending, slowing and fading by 9 a frame; never freed.
void DrawAlphaBurst(CSpell& s, int first, int last, int handle) {
    for (int k = first; k <= last; k++) {
        int32_t* r = Record(s, k);
        if (r[0] <= 0) continue;
        // The blend is not reset in this loop, so a caller that draws on must do it, as Fliers
        // does after its flashes.
        Alpha(r[7]);
        Rot(s, r[1] / 100, r[2] / 100, r[5] / 100.0, r[6] * DEGREE, handle);
        r[0] += 1;
        r[1] += StepX(r[4], r[3] * DEGREE);
        r[2] += StepY(r[4], r[3] * DEGREE);
        r[4] = r[4] * 100 / 110;
        r[7] -= 9;
    }
}

namespace {
// The burst at the target on frames 20-33, in records 2000-2199.
void Burst(CSpell& s, int f) {
    // Fourteen frames of eight sparks make 112 spawns, which fit the 200 records although none is
    // freed.
    if (f >= 20 && f <= 33) SpawnAlphaBurst(s, 2000, 2199, 8, s.TargetX(), s.TargetY(), 30, 2500);
    DrawAlphaBurst(s, 2000, 2199, s.imageHandles[2]);
}
}  // namespace

void Fliers(CSpell& s, int f, bool burstFirst) {
    if (burstFirst) Burst(s, f);
    if (f <= 15 && f % 5 == 0) SpawnMeteor(s, s.TargetX(), s.TargetY());
    for (int k = 0; k <= 99; k++) {
        int32_t* r = Record(s, k);
        if (r[0] <= 0) continue;
        const int32_t x = r[1] + (int32_t)(r[3] * std::cos(r[5] * DEGREE));
        const int32_t y = r[2] + (int32_t)(r[3] * std::sin(r[5] * DEGREE));
        // The meteors of 505 and 20096.
        FallingMeteor(s, r, x, y, s.imageHandles[0]);
    }
    DrawMeteorTrails(s, s.imageHandles[1]);
    DrawGrowingSparks(s, 1000, 1999, s.imageHandles[1]);
    if (!burstFirst) Burst(s, f);
    // Two flashes follow each other: the first falls from 120 to 54, the second starts again at
    // 120 and falls to 6 on frame 51.
    if (f >= 20 && f <= 31) Flash(120 - 6 * (f - 20));
    if (f >= 32 && f <= 51) Flash(120 - 6 * (f - 32));
    Reset();
    int shake = 0;
    // The shake falls from 18 to 7, jumps to 19 on frame 32 and falls to 4; on other frames 0 is
    // passed.
    if (f >= 20 && f <= 31) shake = 38 - f;
    else if (f >= 32 && f <= 47) shake = 51 - f;
    Shake(s, shake);
}

}  // namespace chara700_forms

namespace chara700_forms {

void RisingLights(CSpell& s, int f, const RisingLightNumbers& n, int lightHandle, int moteHandle) {
    if (f >= n.first && f <= n.last && f % 2 == 0) {
        if (int32_t* r = Spawn(s, n.lights, n.lights + 99)) {
            r[1] = RandomInt(800) * 100;
            r[2] = 70000;
            r[4] = RandomInt(400) + 400;
            r[5] = RandomInt(40) + 20;
            // Direction 2700 is straight up. A light leaning to one side by up to 24 degrees gets
            // a turn of the opposite sign, so its path bends back across the vertical.
            if (RandomInt(1) == 0) {
                r[3] = 2700 + RandomInt(240);
                r[6] = -(RandomInt(10) + 5);
            } else {
                r[3] = 2700 - RandomInt(240);
                r[6] = RandomInt(10) + 5;
            }
        }
    }
    for (int k = n.lights; k <= n.lights + 99; k++) {
        int32_t* r = Record(s, k);
        if (r[0] <= 0) continue;
        Add(255);
        Rot(s, r[1] / 100, r[2] / 100, r[5] / 100.0, n.turnedLights ? r[6] * DEGREE : 0, lightHandle);
        Reset();
        r[0] += 1;
        r[1] += StepX(r[4], r[3] * TENTH);
        r[2] += StepY(r[4], r[3] * TENTH);
        r[3] += r[6];
        r[4] = (r[4] + 3) * 110 / 100;
        if (r[0] % 2 != 0) continue;
        // The mote takes the light's position after its move, and since the mote loop runs later,
        // it is drawn in the same frame.
        if (int32_t* t = Spawn(s, n.motes, n.motesLast)) {
            t[1] = r[1];
            t[2] = r[2];
            t[3] = RandomInt(800) + 400;
            t[4] = RandomInt(3599);
            t[5] = 32 - RandomInt(64);
            t[6] = n.sizeStep * f + RandomInt(n.sizeRange) + n.sizeOffset;
            t[7] = RandomInt(120) + 200;
            t[8] = n.angledMotes ? RandomInt(40) - 20 : 0;
        }
    }
    for (int k = n.motes; k <= n.motesLast; k++) {
        int32_t* r = Record(s, k);
        if (r[0] <= 0) continue;
        Alpha(r[7] / 3);
        Rot(s, r[1] / 100, r[2] / 100, r[6] / 1000.0, r[8] * DEGREE, moteHandle);
        Add(r[7] * 2 / 3);
        Rot(s, r[1] / 100, r[2] / 100, r[6] / 1000.0, r[8] * DEGREE, moteHandle);
        Reset();
        StepMote(r);
    }
}

}  // namespace chara700_forms
