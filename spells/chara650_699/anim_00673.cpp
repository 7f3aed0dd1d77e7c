// A seal turning under the party with four lights orbiting it, pillars
// rising across the screen and a white-out: the bodies of 673 (tinted red)
// and 674 (tinted blue), which enemy skills borrow with their own pictures.
#include <algorithm>

#include "platform/platform.h"
#include "spells/chara650_699/forms.h"

using namespace spell_kit;

namespace chara650_anim_00673 {
namespace {

// Draws one frame of a turning seal for two bodies that differ here in their tints alone.
// Anim_00673 and Anim_00674 pass their colours to Seal, which paints seal, lights, pillars, glow
// and flash between OpenFrame and CloseFrame. Lights and pillars live on between frames in
// separate record ranges, so frames must come in turn; the rest is worked out from f.
struct Tint {
    int r, g, b;
};

int Seal(CSpell& s, int f, const BodyAssets& assets, Tint seal, Tint lights) {
    if (!OpenFrame(s, f, {120, 90, 128, 0}, assets)) return ANIM_DONE;
    const int ty = s.TargetY();
    if (f < 100) {
        // Rises to 200 by frame 20 and falls from frame 80. It is still 86 at frame 99; the seal
        // stops at 100, just as the flash jumps from 140 to 300.
        Add(f >= 80 ? 680 - 6 * f : std::min(10 * f, 200));
        Matrix(s, 400, ty, 3.4, 1.1333333333333333, 3 * f * DEGREE, s.imageHandles[0]);
        Matrix(s, 400, ty - 25, 4, 1.3333333333333333, -3 * f * DEGREE, s.imageHandles[0]);
        Reset();
        Alpha(f >= 80 ? 600 - 5 * f : std::min(10 * f, 200));
        SetDrawBrightness(seal.r, seal.g, seal.b);
        Matrix(s, 400, ty, 2.5, 0.8333333333333334, 3 * f * DEGREE, s.imageHandles[1]);
        // Brightness is lasting drawing state, so it goes back to full or later pictures would be
        // tinted too.
        SetDrawBrightness(255, 255, 255);
        Reset();
    }
    // Lights 0-99: 1 centre x, 2 centre y (hundredths), 3 radius, 4 angle
    // (degrees), 5 size.
    if (f <= 12 && f % 4 == 0) {
        if (int32_t* r = Spawn(s, 0, 99)) {
            r[1] = 40000;
            r[2] = ty * 100;
            r[3] = 22000;
            r[4] = 90 * RecordIndex(s, r);
            // The angle comes from the slot: slots 0 to 3 start at 0, 90, 180 and 270 degrees.
            r[5] = 75;
        }
    }
    if (f < 100) {
        for (int k = 0; k <= 99; k++) {
            int32_t* r = Record(s, k);
            if (r[0] <= 0) continue;
            const double a = r[4] * DEGREE;
            const int x = PolarX(r[1], r[3], a), y = PolarY(r[2], r[3], a, 3);
            SetDrawBrightness(lights.r, lights.g, lights.b);
            Add(f >= 80 ? 760 - 7 * f : 200);
            Matrix(s, x, y, r[5] / 100.0, r[5] / 300.0, 4 * r[0] * DEGREE, s.imageHandles[2]);
            Matrix(s, x, y, r[5] / 30.0, r[5] / 90.0, 0, s.imageHandles[3]);
            Reset();
            SetDrawBrightness(255, 255, 255);
            r[0] += 1;
            // The step shrinks with age, 13 degrees at age 10 and 0 from age 25. Each light turns
            // by the same total, so those born later still settle at their starting spacing.
            if (r[0] < 30) r[4] += (30 - r[0]) * (30 - r[0]) / 30;
        }
    }
    if (f >= 40 && f <= 94) chara650::SpawnPillar(s, 1200, 1499, RandomInt(800) * 100);
    chara650::DrawPillars(s, 1200, 1499, s.imageHandles[7]);
    if (f >= 40 && f <= 99) {
        Add(12 * (f - 40));
        Rot(s, 400, 800, 0.12 * (f - 40) + 3, 0, s.imageHandles[6]);
        Reset();
    }
    if (f >= 85 && f <= 99) Flash(10 * f - 850);
    else if (f >= 100) Flash(1800 - 15 * f);
    return CloseFrame(s, f);
}

}  // namespace
}  // namespace chara650_anim_00673

int CSpell::Anim_00673(int f, const BodyAssets& assets) {
    return chara650_anim_00673::Seal(*this, f, assets, {255, 96, 0}, {255, 100, 100});
}

int CSpell::Anim_00674(int f, const BodyAssets& assets) {
    return chara650_anim_00673::Seal(*this, f, assets, {0, 100, 200}, {0, 150, 255});
}
