// The two blade strikes of subclass 114: the moonlit flash on one enemy
// (1440) and the rain of cuts across the target row (1441).
#include <cmath>

#include "platform/platform.h"
#include "spells/subclass/subclass.h"

using namespace spell_kit;

namespace subclass_blades {
namespace {

using subclass::TurnedStill;

void Beam(CSpell& s, int p, int handle, double sx, double sy, double angle) {
    Add(p);
    TurnedStill(s, s.TargetX(), s.TargetY(), sx, sy, angle, handle);
}

// Launches a slash of 1441 from the emitter at pixel x `e`: 1 x, 2 y, 3 x
// and 4 y of its trail (hundredths), 5 heading, 6 speed, 7 scale, 8 growth.
void LaunchSlash(CSpell& s, int e, int y) {
    int32_t* r = Spawn(s, 100, 199);
    if (r == nullptr) return;
    r[5] = 75;
    r[6] = 8000;
    r[7] = 100;
    r[8] = 8;
    const double c = std::cos(75 * DEGREE), n = std::sin(75 * DEGREE);
    // The slash starts 800 pixels back along its heading, 207 left of the emitter and 772 above it
    // once the casts truncate. At 80 pixels a frame it arrives after ten moves, when the emitter's
    // count is 20 and its widest burst begins.
    r[1] = (e - (int)(800 * c)) * 100;
    r[2] = (y - (int)(800 * n)) * 100;
    // The trail starts 1200 pixels back but covers 132 a frame, 1.65 times the slash's speed, so
    // it overtakes the slash and arrives about a frame sooner.
    r[3] = (e - (int)(1200 * c)) * 100;
    r[4] = (y - (int)(1200 * n)) * 100;
}

}  // namespace
}  // namespace subclass_blades

int subclass::MoonFlash(CSpell& s, int f, const BodyAssets& a) {
    using namespace subclass_blades;
    if (!OpenFrame(s, f, {48, 10, 160, 1}, a)) return ANIM_DONE;
    const int* img = s.imageHandles;
    const int tx = s.TargetX(), ty = s.TargetY();
    if (f >= 10) {
        // Strength and height of this beam reach 0 together at f 30. The three after it start at
        // 400, two frames apart, and lose 40 a frame, so they fade out at f 20, 22 and 24.
        Beam(s, 600 - 20 * f, img[0], 2 + 0.6 * (f - 10), 5 - 0.25 * (f - 10), -1.30899675);
        Beam(s, 800 - 40 * f, img[4], 0.4 + 0.05 * (f - 10), 1 - 0.09 * (f - 10), 2.18166125);
    }
    if (f >= 12) Beam(s, 880 - 40 * f, img[4], 0.4 + 0.05 * (f - 12), 1 - 0.09 * (f - 12), 0.3490658);
    if (f >= 14) Beam(s, 960 - 40 * f, img[4], 0.2 + 0.02 * (f - 14), 0.5 - 0.044 * (f - 14), 0.78539805);
    // Rings: 1 x, 2 y, 3 angle, 4 turn, 5 scale (hundredths), 6 growth, 7
    // alpha, 8 its change.
    for (int n = 0; f == 10 && n < 5; n++) {
        int32_t* r = Spawn(s, 0, 9);
        if (r == nullptr) break;
        r[1] = tx;
        r[2] = ty;
        r[3] = RandomInt(359);
        r[4] = 3 + RandomInt(6);
        // Turns about half of the rings the other way.
        if (RandomInt(1) == 1) r[4] = -r[4];
        r[5] = 80 + RandomInt(80);
        r[6] = 2 + RandomInt(2);
        r[7] = 200 + RandomInt(200);
        r[8] = -(10 + RandomInt(10));
    }
    for (int k = 0; k <= 9; k++) {
        int32_t* r = Record(s, k);
        if (r[0] <= 0) continue;
        Add(r[7]);
        Plain(r[1], r[2], r[5] / 100.0, r[3] * DEGREE, img[2]);
        r[0] += 1;
        r[3] += r[4];
        r[5] += r[6];
        r[7] += r[8];
    }
    // Sparks: 1 x, 2 y (hundredths), 3 heading, 4 speed, 5 scale
    // (thousandths), 6 growth, 7 angle, 8 alpha, 9 turn of the heading.
    for (int n = 0; f >= 10 && f <= 14 && n < 20; n++) {
        int32_t* r = Spawn(s, 1000, 1499);
        if (r == nullptr) break;
        r[1] = (tx + 30 - RandomInt(60)) * 100;
        r[2] = (ty + 30 - RandomInt(60)) * 100;
        r[3] = RandomInt(359);
        r[4] = 1000 + RandomInt(1000);
        r[5] = 6;
        r[6] = 2 + RandomInt(8);
        r[7] = RandomInt(359);
        r[8] = 250 + RandomInt(50);
        r[9] = 4 - RandomInt(8);
    }
    // Reads the records filled above, so the launch and this function have to agree on the field
    // layout.
    DrawGrowingSparks(s, 1000, 1499, img[3]);
    if (f >= 10) {
        // Four layers of one picture: two keep their size, two swell by 5 and 40 percent a frame.
        // The 5 percent layer fades slowest, with strength 2 left at f 31, while the others are
        // spent by f 26.
        Alpha(208 - 8 * f);
        Plain(tx, ty, 1.0, 0, img[1]);
        Add(415 - 16 * f);
        Plain(tx, ty, 1.0, 0, img[1]);
        Add(188 - 6 * f);
        Plain(tx, ty, 1 + 0.05 * (f - 10), 0, img[1]);
        Add(208 - 8 * f);
        Plain(tx, ty, 1 + 0.4 * (f - 10), 0, img[1]);
    }
    if (f >= 10 && f <= 19) Flash(200 - 10 * f);
    Shake(s, f >= 10 && f <= 19 ? (20 - f) * 2 : 0);
    return CloseFrame(s, f);
}

int subclass::RainCut(CSpell& s, int f, const BodyAssets& a) {
    using namespace subclass_blades;
    if (!OpenFrame(s, f, {60, 20, 160, 1}, a)) return ANIM_DONE;
    const int* img = s.imageHandles;
    const int y = s.TargetY() - 32;
    if (f >= 10 && f <= 39) {
        Add(255);
        // The stretch falls from 18 on f 10 to 0.6 on f 39; f 40 would make it 0, so the window
        // ends there.
        Turned(s, 400, y, 2.0, 24 - 0.6 * f, 0, img[5]);
    }
    // Emitters standing 150 pixels apart along the row: 1 x, 2 y (hundredths).
    if (f % 3 == 0 && f <= 20) {
        if (int32_t* r = Spawn(s, 0, 9)) {
            // The slot number sets the place: record 5 gets 75000, pixel 750. The range therefore
            // has to start at 0, and the loop below never clears r[0], which would free a place
            // for a second emitter.
            r[1] = 15000 * RecordIndex(s, r);
            r[2] = y * 100;
        }
    }
    for (int k = 0; k <= 9; k++) {
        int32_t* r = Record(s, k);
        if (r[0] <= 0) continue;
        const int g = r[0];
        if (g >= 20) {
            Add(875 - 25 * g);
            TurnedStill(s, r[1] / 100, r[2] / 100, 0.25 + 0.08 * (g - 15), 1.2 - 0.08 * (g - 15), 2.0943948, img[4]);
        }
        if (g >= 18) {
            Add(940 - 30 * g);
            TurnedStill(s, r[1] / 100, r[2] / 100, 0.12 + 0.025 * (g - 18), 0.9 - 0.4 * (g - 18), 0.1745329, img[4]);
        }
        // The count grows by one a frame, so this equality launches one slash per emitter. The
        // slash goes into 100-199, apart from the emitters, and the next loop draws it in the same
        // frame.
        if (g == 10) LaunchSlash(s, r[1] / 100, y);
        if (g >= 13) {
            Add(855 - 35 * g);
            Plain(r[1] / 100, r[2] / 100, 0.2 + 0.2 * (g - 13), -1.0471974, img[3]);
        }
        r[0] += 1;
    }
    for (int k = 100; k <= 199; k++) {
        int32_t* r = Record(s, k);
        if (r[0] <= 0) continue;
        const int g = r[0];
        const double heading = r[5] * DEGREE;
        Alpha(600 - 30 * g);
        Plain(r[1] / 100, r[2] / 100, r[7] / 60.0, heading, img[0]);
        Add(600 - 30 * g);
        Plain(r[1] / 100, r[2] / 100, r[7] / 60.0, heading, img[0]);
        Add(600 - 30 * g);
        Plain(r[3] / 100, r[4] / 100, r[7] / 120.0, heading, img[1]);
        r[0] += 1;
        r[1] += StepX(r[6], heading);
        r[2] += StepY(r[6], heading);
        r[3] += StepX(r[6] * 1.65, heading);
        r[4] += StepY(r[6] * 1.65, heading);
        r[7] += r[8];
        // The strength 600 - 30 * g would be 0 at a count of 20, so the record is freed just as
        // the slash has faded out.
        if (r[0] >= 20) r[0] = 0;
    }
    if (f >= 10 && f <= 29) Flash(180 - 6 * f);
    Shake(s, f >= 10 && f <= 39 ? 12 : 0);
    return CloseFrame(s, f);
}
