// The burning wheels of 613, which enemy skills 20454 and 20455 run too:
// three wheels roll across the screen shedding sparks, embers and cinders,
// with a flash and a shake.
#include "platform/platform.h"
#include "spells/spell_kit.h"

using namespace spell_kit;

namespace anim_00613 {
namespace {

// Positions and speed are in hundredths of a pixel, heading and turn in tenths of a degree; frame
// is when the wheel enters.
struct Wheel {
    int frame, x, y, speed, heading, turn;
};
const Wheel kWheels[] = {{0, -10000, 20000, 4800, 200, -12}, {9, 100000, 16000, 6000, 1900, -24},
                         {24, 30000, 80000, 4800, 3200, -52}};

// Embers (500-999) and cinders (1000-1499): words 1 x, 2 y, 3 heading in
// degrees, 4 speed, 5 scale (thousandths), 6 alpha; the alpha also turns
// the picture, read as tenths of a degree.
void DrawCinders(CSpell& s, int first, int last, int handle, int shrink) {
    // An alpha of 250 lasts 42 frames, and the picture turns back by 0.6 degrees a frame as it
    // falls. The shrink divisor sets how long the size holds: 105 takes off nearly 5 percent a
    // frame, 101 about 1.
    for (int k = first; k <= last; k++) {
        int32_t* r = Record(s, k);
        if (r[0] <= 0) continue;
        Add(r[6]);
        Rot(s, r[1] / 100, r[2] / 100, r[5] / 1000.0, r[6] * TENTH, handle);
        Reset();
        r[0] += 1;
        r[1] += StepX(r[4], r[3] * DEGREE);
        r[2] += StepY(r[4], r[3] * DEGREE);
        r[4] = r[4] * 100 / 115;
        r[5] = r[5] * 100 / shrink;
        r[6] -= 6;
        if (r[6] < 0) r[0] = 0;
    }
}

// Scatters up to count records within 80 pixels of the point on both axes, in the word layout
// DrawCinders reads. It stops at the first failed spawn, as the pool is then full.
void Shed(CSpell& s, int first, int last, int count, int x, int y, int speedBase, int speedRange, int scaleBase,
          int scaleRange) {
    for (int n = 0; n < count; n++) {
        int32_t* r = Spawn(s, first, last);
        if (r == nullptr) return;
        r[1] = x + 8000 - RandomInt(16000);
        r[2] = y + 8000 - RandomInt(16000);
        r[3] = RandomInt(359);
        r[4] = RandomInt(speedRange) + speedBase;
        r[5] = RandomInt(scaleRange) + scaleBase;
        r[6] = RandomInt(200) + 250;
    }
}

// Starts the wheels due at this frame, then draws, moves and sheds from the live ones. Frames must
// come one by one, since a skipped entry frame loses its wheel.
void Wheels(CSpell& s, int f) {
    const int32_t* img = s.imageHandles;
    for (const Wheel& w : kWheels) {
        if (f != w.frame) continue;
        int32_t* r = Spawn(s, 0, 99);
        if (r == nullptr) continue;
        // Wheel words: 1 x, 2 y, 3 speed, 4 heading, 5 turn, 6 size in hundredths, 7 growth. The
        // size starts at 0.7 and passes 1.0 after 15 frames.
        r[1] = w.x;
        r[2] = w.y;
        r[3] = w.speed;
        r[4] = w.heading;
        r[5] = w.turn;
        r[6] = 70;
        r[7] = 2;
    }
    for (int k = 0; k <= 99; k++) {
        int32_t* r = Record(s, k);
        if (r[0] <= 0) continue;
        const double a = 3 * r[0] * DEGREE;
        const int x = r[1] / 100, y = r[2] / 100;
        Add(255);
        // The first picture is laid flat, at a third of its width in height, and repeated 12
        // pixels lower; the other is drawn round over the lower one.
        Matrix(s, x, y, r[6] / 100.0, r[6] / 300.0, a, img[0]);
        Matrix(s, x, y + 12, r[6] / 100.0, r[6] / 300.0, a, img[0]);
        Matrix(s, x, y + 12, r[6] / 100.0, r[6] / 100.0, a, img[2]);
        Reset();
        r[0] += 1;
        r[1] += StepX(r[3], r[4] * TENTH);
        r[2] += StepY(r[3], r[4] * TENTH);
        r[4] += r[5];
        r[6] += r[7];
        // Shedding comes after the move, so the particles start round the wheel's new position. A
        // full spark pool ends just this loop; embers and cinders have pools of their own.
        for (int n = 0; n < 4; n++) {
            int32_t* p = Spawn(s, 100, 499);
            if (p == nullptr) break;
            p[1] = r[1] + 8000 - RandomInt(16000);
            p[2] = r[2] + 8000 - RandomInt(16000);
            p[3] = RandomInt(359);
            p[4] = RandomInt(3600) + 400;
            p[5] = RandomInt(480) + 60;
            p[6] = RandomInt(3599);
            p[7] = RandomInt(32) + 32;
            p[8] = RandomInt(200) + 250;
        }
        Shed(s, 500, 999, 4, r[1], r[2], 400, 3600, 200, 400);
        Shed(s, 1000, 1499, 2, r[1], r[2], 400, 800, 400, 800);
    }
}

// Sparks (100-499): words 1 x, 2 y, 3 heading in degrees, 4 speed, 5 scale
// (thousandths), 6 angle (tenths), 7 spin, 8 alpha.
void DrawWheelSparks(CSpell& s) {
    for (int k = 100; k <= 499; k++) {
        int32_t* r = Record(s, k);
        if (r[0] <= 0) continue;
        Add(r[8]);
        Rot(s, r[1] / 100, r[2] / 100, r[5] / 1000.0, r[6] * TENTH, s.imageHandles[1]);
        Rot(s, r[1] / 100, r[2] / 100, r[5] / 1000.0, r[6] * TENTH, s.imageHandles[1]);
        Reset();
        // The age here is the one after the step, and the growth below depends on it: 12 percent
        // at age 2, 1 percent at age 13, then the size holds.
        const int age = r[0] += 1;
        r[1] += StepX(r[4], r[3] * DEGREE);
        r[2] += StepY(r[4], r[3] * DEGREE);
        r[4] = r[4] * 100 / 115;
        if (age < 14) r[5] = (114 - age) * r[5] / 100;
        r[6] -= r[7];
        // The spin runs down by 4; once past 0 it settles into 7 and 3.
        if (r[7] > 0) {
            // A spin of 34 runs down to 2, then gives -2, which becomes 7, then 3, then -1 and 7
            // again. A multiple of 4 such as 32 lands on 0 exactly, and the spark stops turning.
            r[7] -= 4;
            if (r[7] < 0) r[7] = 7;
        }
        // An alpha of 250 is used up after 32 frames, which frees the record for a new spark.
        r[8] -= 8;
        if (r[8] < 0) r[0] = 0;
    }
}

}  // namespace
}  // namespace anim_00613

// Wheels goes first because it sheds into the pools drawn after it, so new particles show in the
// frame they are born. The later layers lie over the wheels, with the sparks on top.
int CSpell::Anim_00613(int f, const BodyAssets& assets) {
    if (!OpenFrame(*this, f, {88, 50, 160, 0}, assets)) return ANIM_DONE;
    anim_00613::Wheels(*this, f);
    anim_00613::DrawCinders(*this, 500, 999, imageHandles[3], 105);
    anim_00613::DrawCinders(*this, 1000, 1499, imageHandles[4], 101);
    anim_00613::DrawWheelSparks(*this);
    if (f >= 40 && f <= 49) Flash(600 - 12 * f);
    // Steady at 10, down to 1 at frame 39, then a jump to 40 at frame 40 together with the flash,
    // falling by 2 a frame.
    Shake(*this, f <= 29 ? 10 : f <= 39 ? 40 - f : f <= 59 ? (60 - f) * 2 : 0);
    return CloseFrame(*this, f);
}
