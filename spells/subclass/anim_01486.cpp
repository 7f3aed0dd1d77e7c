// The storm of mana about the screen's centre: turning rings, a rising
// beam, motes drawn in and thrown out, orbiters, flares and a burst; the
// body of 1486, which enemy skills run too. Also the oracle card of 1490.
#include <cmath>

#include "platform/platform.h"
#include "spells/subclass/subclass.h"

using namespace spell_kit;

namespace subclass_01486 {
namespace {

// Strength of the shake on frame f. From 25 to 69 the integer division adds one step every five
// frames, so f 25 gives 2 and f 69 gives 10. It then jumps to 20, and drops to 0 at 140, where the
// particle loops stop too.
int StormShake(int f) {
    if (f < 16) return 0;
    if (f < 25) return 1;
    if (f < 70) return (f - 25) / 5 + 2;
    if (f < 140) return 20;
    return 0;
}

}  // namespace
}  // namespace subclass_01486

int CSpell::Anim_01486(int f, const BodyAssets& assets) {
    if (!OpenFrame(*this, f, {148, 100, 160, 0}, assets)) return ANIM_DONE;
    const int* img = imageHandles;
    if (f >= 70) {
        Add(500 - 25 * (f - 70));
        DrawImageRotated(400, 310, 0.5 * (f - 80) + 0.5, 0, img[3], 0, 0);
    }
    // Both scales follow f straight through the change at 70, so the rings keep swelling without a
    // jump: ringA is 2.67 on f 69 and 2.7 on f 70.
    const double ringA = 0.6 + 0.03 * f, ringB = 0.4 + 0.02 * f;
    if (f < 70) {
        Add(5 * f);
        Matrix(*this, 400, 310, ringA, ringA / 3, 3 * f * DEGREE, img[0]);
        Add(5 * f - 50);
        Matrix(*this, 400, 280, ringB, ringB / 3, -5 * f * DEGREE, img[0]);
        DrawLine(400, 310, 400, 310 - 20 * f, MakeColour(150, 255, 150), 1);
    } else {
        // From f 70 the rings turn the other way at twice the rate, -6 and 10 degrees a frame
        // against 3 and -5, and their strength reaches 0 at f 120.
        Add(500 - 10 * (f - 70));
        Matrix(*this, 400, 310, ringA, ringA / 3, -6 * f * DEGREE, img[0]);
        Add(500 - 10 * (f - 70));
        Matrix(*this, 400, 280, ringB, ringB / 3, 10 * f * DEGREE, img[0]);
    }
    // Flares: 1 x, 2 y, 3 scale (hundredths), 4 growth, 5 angle, 7 alpha.
    for (int n = 0; f >= 68 && f <= 146 && f % 2 == 0 && n < 2; n++) {
        // Forty even frames with two flares each make 80 at most, well within the 200 slots, so
        // the loop below can leave faded records uncleared.
        int32_t* r = Spawn(*this, 2000, 2199);
        if (r == nullptr) break;
        r[1] = 400;
        r[2] = 280;
        r[3] = 1;
        r[4] = 30 + RandomInt(30);
        r[5] = RandomInt(359);
        r[7] = 80 + RandomInt(40);
    }
    for (int k = 2000; f < 140 && k <= 2199; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        Add(r[7]);
        Plain(r[1], r[2], r[3] / 100.0, r[5] * DEGREE, img[6]);
        r[0] += 1;
        r[3] += r[4];
        r[7] -= 8;
    }
    // Motes drawn in towards (320, 240): 1 x, 2 y (hundredths), 3 speed, 4
    // scale (two-hundredths), 5 alpha, 6 heading.
    for (int n = 0; f <= 49 && n < 3; n++) {
        int32_t* r = Spawn(*this, 0, 199);
        if (r == nullptr) break;
        r[1] = RandomInt(800) * 100;
        r[2] = (RandomInt(600) - 20) * 100;
        r[3] = 400 + RandomInt(600);
        r[4] = 5 + RandomInt(45);
        r[5] = 100 + RandomInt(100);
        // Whole degrees from the mote to the centre, with both points in hundredths. A mote at x
        // 80000, y 24000 gives atan2(0, -48000), which comes to 180: straight left.
        r[6] = (int)(std::atan2(24000.0 - r[2], 32000.0 - r[1]) * 180 / 3.14);
    }
    for (int k = 0; f < 140 && k <= 199; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        Add(r[5]);
        Plain(r[1] / 100, r[2] / 100, r[4] / 200.0, 0, img[1]);
        r[1] += StepX(r[3], r[6] * DEGREE);
        r[2] += StepY(r[3], r[6] * DEGREE);
        r[0] += 1;
        r[3] = r[3] * 100 / 107;
        // Launching ended at f 49, so this one frame catches all the motes, and the half turn
        // sends them back along their own lines. It stands after the move and the slowdown, so the
        // new speed of at least 24 pixels a frame first acts, undiminished, on f 71.
        if (f == 70) {
            r[6] += 180;
            r[3] = 2400 + RandomInt(1200);
        }
    }
    // Orbiters about (400, 280): 1 x, 2 y of the centre, 3 radius, 4 its
    // change, 5 bearing, 6 scale (hundredths), 7 its change, 8 spin, 9 its step.
    if (f <= 54) {
        if (int32_t* r = Spawn(*this, 1000, 1499)) {
            r[1] = 40000;
            r[2] = 28000;
            r[3] = 30000 + RandomInt(20000);
            r[4] = -(2000 + RandomInt(1500));
            r[5] = RandomInt(359);
            r[6] = 20 + RandomInt(15);
            r[7] = -1;
            r[8] = RandomInt(359);
            r[9] = 8 + RandomInt(8);
        }
    }
    for (int k = 1000; f < 140 && k <= 1499; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        // The bearing r[5] keeps its launch value, so an orbiter moves in and out along one line;
        // r[8] spins only its pictures. The radius shrinks until f 70 makes r[4] positive.
        const int px = PolarX(r[1], r[3], r[5] * DEGREE), py = PolarY(r[2], r[3], r[5] * DEGREE);
        Add(255);
        Rot(*this, px, py, r[6] / 100.0, r[8] * DEGREE, img[4]);
        Rot(*this, px, py, r[6] / 32.0, r[8] * DEGREE, img[5]);
        r[0] += 1;
        r[3] += r[4];
        r[4] = r[4] * 100 / 108;
        r[6] += r[7];
        r[8] += r[9];
        if (f == 70) r[4] = 2000 + RandomInt(2000);
    }
    // Climbs from 10 to 238 at f 139, just before the loops above stop drawing; the next Flash
    // falls from 120 to 0 at f 148.
    if (f >= 120 && f <= 139) Flash(12 * (f - 120) + 10);
    if (f >= 140) Flash(120 - 15 * (f - 140));
    Shake(*this, subclass_01486::StormShake(f));
    return CloseFrame(*this, f);
}

int subclass::OracleCard(CSpell& s, int f, const BodyAssets& a) {
    if (!OpenFrame(s, f, {70, 20, 160, 1}, a)) return ANIM_DONE;
    const int* img = s.imageHandles;
    const int tx = s.TargetX(), ty = s.TargetY();
    if (f < 20) {
        // The card shrinks into place: its scale is 0.9 on f 19 and runs on into the fixed 0.8 of
        // f 20, while its strength jumps from 152 to 255.
        Layer(s, 8 * f, 2.8 - 0.1 * f, img[0]);
    } else {
        const int b = 255 - 5 * (f - 20);
        Layer(s, b, 0.8, img[0]);
        Add(b);
        Rot(s, tx, ty - 40, 1.2, 1.0471974, img[1]);
        Rot(s, tx, ty - 40, 1.2, 1.0471974, img[1]);
        Reset();
    }
    // Sparks: 1 x, 2 y (hundredths), 3 heading, 4 speed, 5 scale
    // (two-hundredths), 6 angle, 7 alpha.
    const FlyingSparkNumbers sparks = {30, 500, 2000, 10, 120, 120, 15};
    if (f == 20) SpawnFlyingSparks(s, 40, 1000, 1099, tx, ty - 40, sparks);
    for (int k = 1000; k <= 1099; k++) {
        int32_t* r = Record(s, k);
        if (r[0] <= 0) continue;
        Add(r[7]);
        Rot(s, r[1] / 100, r[2] / 100, r[5] / 200.0, r[6] * DEGREE, img[2]);
        r[0] += 1;
        r[1] += StepX(r[4], r[3] * DEGREE);
        r[2] += StepY(r[4], r[3] * DEGREE);
        r[4] = r[4] * 100 / sparks.slowdown;
        r[7] -= sparks.fade;
    }
    if (f >= 20 && f <= 29) Flash(240 - 8 * f);
    return CloseFrame(s, f);
}
