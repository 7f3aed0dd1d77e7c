// The forms several skills of the set share: the flat turning pictures, the
// spirals, the eye's first layers, the light pillars, the widening streaks,
// the strip of the raised states and the shuffle of the party.
#include "app/system.h"
#include "battle/battle.h"
#include "platform/platform.h"
#include "spells/enemy20150_20199/enemy20150.h"

namespace enemy20150 {

// Leaves word 0 alone, so the record must come from Spawn. A size of 800 with a step of -70 gives
// 12 draws before it falls below 0.
void FillFlatTurning(int32_t* r, int x, int y) {
    r[1] = x;
    r[2] = y;
    r[3] = RandomInt(200) + 800;
    r[4] = RandomInt(90) + 10;
    r[5] = RandomInt(90) + 10;
    r[6] = RandomInt(150) + 250;
    r[7] = -RandomInt(10) - 8;
    r[8] = -RandomInt(1) - 70;
    r[9] = RandomInt(359);
}

void DrawFlatTurning(CSpell& s, int f, int first, int last, int handle, bool rampIn, int draws, int smallest) {
    for (int k = first; k <= last; k++) {
        int32_t* r = Record(s, k);
        if (r[0] <= 0) continue;
        // The ramp ends near half strength: alpha 300 gives 145 at frame 29 and the full 300 from
        // frame 30.
        Add(rampIn && f < 30 ? f * r[6] / 60 : r[6]);
        const double size = r[3] / 100.0;
        for (int n = 0; n < draws; n++) Turned(s, r[1], r[2], size * r[4] / 100, size * r[5] / 100, r[9] * DEGREE, handle);
        r[0] += 1;
        r[6] += r[7];
        r[3] += r[8];
        if (r[3] < smallest) r[0] = 0;
    }
}

// Word 6 must not be 0, and only a divisor above 100 pulls the record inward: radius 60000 with
// 106 becomes 56603.
void StepSpiralIn(int32_t* r) {
    r[0] += 1;
    r[3] = r[3] * 100 / r[6];
    r[5] = r[5] * 100 / 109;
    r[4] += r[7];
    r[5] += r[8];
    if (r[5] < 0) r[0] = 0;
}

// The step is added before the growth, so radius 150 with step 100 becomes 290. The product is
// taken in 64 bits because a radius near the cap times 116 would overflow the word.
void StepSpiralOut(int32_t* r) {
    r[0] += 1;
    // Past the cap the record is thousands of pixels off the screen.
    r[3] = GrowCapped(((int64_t)r[3] + r[6]) * 116 / 100, 1000000000);
    r[5] = r[5] * 110 / 100;
    if (r[5] > 3000) r[5] = 3000;
    r[4] += r[7];
    r[5] += r[8];
    if (r[5] < 0) r[0] = 0;
}

void DrawSpiralIn(CSpell& s, int first, int last) {
    const int32_t* img = s.imageHandles;
    for (int k = first; k <= last; k++) {
        int32_t* r = Record(s, k);
        if (r[0] <= 0) continue;
        const int x = SpiralX(r), y = SpiralY(r);
        Alpha(255);
        Rot(s, x, y, r[5] / 1000.0, 0, img[0]);
        Alpha(255);
        Rot(s, x, y, r[5] / 1250.0, 0, img[1]);
        // Word 0 is both the live mark and the age, so the glow brightens with each step.
        Add(r[0] * 3);
        Rot(s, x, y, r[5] / 800.0, 0, img[3]);
        SetBlendMode(BLEND_NONE, 0);
        StepSpiralIn(r);
    }
}

void EyeLayers(CSpell& s, int f, double coreScale, double coreGrowth) {
    const int32_t* img = s.imageHandles;
    const int tx = s.TargetX(), ty = s.TargetY();
    // Even the slowest layer, 4 x f, has passed 255 by frame 64, so the switch at frame 80 starts
    // every layer from full; frame 90 would give 5.
    auto fade = [f](int p) { return f < 80 ? p : 255 - 25 * (f - 80); };
    Add(fade(10 * f));
    Rot(s, tx, ty, 2.0, 0, img[3]);
    Reset();
    Alpha(fade(10 * f));
    Rot(s, tx, ty, 1.0, 3 * f * DEGREE, img[2]);
    Reset();
    Add(fade(4 * f));
    Rot(s, tx, ty, 0.8, 0, img[3]);
    Reset();
    Alpha(fade(6 * f));
    Rot(s, tx, ty, coreGrowth * f + coreScale, 0, img[4]);
    Reset();
}

// Words 1 x, 2 y (hundredths), 3 fall, 4 width and 5 height (thousandths),
// 6 alpha, 7 drift.
void LightPillars(CSpell& s, int f, int first, int last, int handle) {
    if (f <= 50 && f % 2 == 0) {
        // With no free record in the range, this frame's pillar is simply skipped.
        if (int32_t* r = Spawn(s, first, last)) {
            r[1] = RandomInt(800) * 100;
            r[2] = 30000;
            r[3] = 0;
            r[4] = 60 + RandomInt(80);
            r[5] = 10000;
            r[6] = 100 + RandomInt(300);
            r[7] = 160 - RandomInt(320);
        }
    }
    for (int k = first; k <= last; k++) {
        int32_t* r = Record(s, k);
        if (r[0] <= 0) continue;
        Add(r[6]);
        Turned(s, r[1] / 100, r[2] / 100, r[4] / 1000.0, r[5] / 1000.0, 0, handle);
        Reset();
        r[0] += 1;
        r[2] += r[3];
        r[4] -= 4;
        r[6] -= 10;
        // The height more than doubles each frame, 10000 to 20638, and meets the cap on the tenth
        // step; the shrinking width is what ends the record.
        r[5] = GrowCapped(r[5] + (int64_t)r[5] * 100 / 94);
        r[2] += r[7];
        if (r[4] < 0) r[0] = 0;
    }
}

// The pillars' counterpart: here the width more than doubles while the height loses 4 a frame and
// ends the record. The caller spawns and fills the records.
void DrawStreaks(CSpell& s, int first, int last, int handle) {
    for (int k = first; k <= last; k++) {
        int32_t* r = Record(s, k);
        if (r[0] <= 0) continue;
        Add(r[6]);
        Turned(s, r[1] / 100, r[2] / 100, r[4] / 1000.0, r[5] / 1000.0, 0, handle);
        Reset();
        r[0] += 1;
        r[2] += r[3];
        r[4] = GrowCapped(r[4] + (int64_t)r[4] * 100 / 94);
        r[5] -= 4;
        if (r[5] < 0) r[0] = 0;
    }
}

void StripRaisedStates(CSpell& s) {
    if (s.battle == nullptr) return;
    for (int slot = 0; slot <= 3; slot++) {
        CUnit* u = s.battle->At(slot);
        if (u == nullptr) continue;
        for (int st = 10; st <= 49; st++) {
            // Lowered states, with negative values, are skipped and keep their auxiliary value
            // too.
            if (u->stateValues[st].value < 1) continue;
            u->stateValues[st].aux = 0;
            u->stateValues[st].value = 0;
        }
    }
}

void ShuffleParty(CSpell& s) {
    CBattle* b = s.battle;
    if (b == nullptr) return;
    int members = 0;
    for (int slot = 0; slot <= 11; slot++) members += b->At(slot) != nullptr;
    // With three members there are at least two other occupied slots for any k, so the redraw
    // below can end; a lone member would loop forever.
    if (members < 3) return;
    for (int k = 0; k <= 3; k++) {
        if (b->At(k) == nullptr) continue;
        int m = RandomInt(11);
        while (m == k || b->At(m) == nullptr) m = RandomInt(11);
        // The swaps act one after another on the current line-up, so a member moved by an earlier
        // swap can be moved again.
        b->SwapSlots(k, m);
    }
}

}  // namespace enemy20150
