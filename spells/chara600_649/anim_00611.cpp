// The gathering grudge of 611, which enemy skills 20450 and 20451 run too:
// pieces fly in from a wide ring, gather at the target and burst out again
// through dark mist, with a flash and a shake.
#include "platform/platform.h"
#include "spells/spell_kit.h"

using namespace spell_kit;

// Two pools carry the body: pieces in records 0-99 and mist in 100-999. The pieces are walked
// twice a frame, first for the light behind the centre glow, then for the pieces themselves, and
// just the second walk ages and moves them.
int CSpell::Anim_00611(int f, const BodyAssets& assets) {
    if (!OpenFrame(*this, f, {88, 54, 160, 0}, assets)) return ANIM_DONE;
    const int tx = TargetX(), ty = TargetY(), cy = ty - 40;
    const int32_t* img = imageHandles;
    for (int k = 0; k <= 99; k++) {
        const int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        const double a = r[4] * DEGREE;
        Add(255);
        Rot(*this, PolarX(r[1], r[3], a), PolarY(r[2], r[3], a), r[6] / 90.0, a, img[3]);
        Reset();
    }
    // Climbs to 735 at frame 49, drops to 380 at frame 50 as the pieces burst out, and is down to
    // 5 at frame 75.
    const int p = f <= 49 ? 15 * f : 1130 - 15 * f;
    Add(p);
    Rot(*this, tx, cy, 2.0, 0, img[0]);
    Reset();
    Alpha(p);
    Rot(*this, tx, cy, 1.2, 0, img[1]);
    Reset();
    if (f <= 30) {
        int32_t* r = Spawn(*this, 0, 99);
        if (r != nullptr) {
            r[1] = tx * 100;
            r[2] = cy * 100;
            // Hundredths of a pixel, so a piece starts 400 pixels or more from the centre and
            // closes in by at least 60 a frame.
            r[3] = RandomInt(40000) + 40000;
            r[4] = RandomInt(359);
            r[5] = RandomInt(6000) + 6000;
            r[6] = RandomInt(33) + 25;
        }
    }
    for (int k = 0; k <= 99; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        const double a = r[4] * DEGREE;
        Alpha(255);
        Rot(*this, PolarX(r[1], r[3], a), PolarY(r[2], r[3], a), r[6] / 100.0, a, img[2]);
        Reset();
        // The stop is at the first distance of 0 or less, not at 0 itself: 40000 at speed 6000
        // halts after seven steps at -2000. From frame 50 the distance goes on falling, so a piece
        // leaves on the side opposite to the one it came from.
        r[0] += 1;
        // Until frame 49 a piece stops at the centre; then it flies on through.
        if (f > 49 || r[3] > 0) r[3] -= r[5];
    }
    if (f < 30) {
        int32_t* r = Spawn(*this, 100, 999);
        if (r != nullptr) {
            r[1] = (tx + 100 - RandomInt(200)) * 100;
            r[2] = (ty + 60 - RandomInt(200)) * 100;
            r[3] = RandomInt(3600) + 1200;
            r[4] = RandomInt(3599);
            r[4] += 80 - RandomInt(160);
            r[5] = 32 - RandomInt(64);
            r[6] = RandomInt(400) + 50;
            r[7] = RandomInt(120) + 200;
        }
    }
    DrawTrailingMotes(*this, 100, 999, img[4], 1000.0, -5);
    if (f <= 49) {
        Add(5 * f);
        Rot(*this, tx, cy, 0.05 * f + 1, 0, img[0]);
        Reset();
    }
    // Takes over from the swelling glow above, which ends at frame 49 with scale 3.45; this one
    // opens at 3.64 and fades from 384 to 0 at frame 75.
    if (f >= 51) {
        Add(1200 - 16 * f);
        Rot(*this, tx, cy, 0.04 * (f - 50) + 3.6, 0, img[5]);
        Reset();
    }
    if (f >= 50 && f <= 59) Flash(720 - 12 * f);
    // The shake runs down to 0 for frames 40-49, then jumps to 30 at frame 50 with the burst and
    // dies away by frame 65.
    Shake(*this, f <= 29 ? 10 : f <= 39 ? 40 - f : f <= 49 ? 0 : f <= 64 ? (65 - f) * 2 : 0);
    return CloseFrame(*this, f);
}
