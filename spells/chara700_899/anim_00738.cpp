// The glows and turning rings at the allies' row under rising sparkles.
#include "platform/platform.h"
#include "spells/spell_kit.h"

using namespace spell_kit;

// Pictures: 0 sparkle, 1 glow below the screen, 2 flattened glow, 3 ring.
// Sparkles 0-399 (thousandths): 3 direction (tenths), 4 speed, 5 scale, 6
// angle (tenths), 7 tilt, 8 alpha.
int CSpell::Anim_00738(int f, const BodyAssets& assets) {
    if (!OpenFrame(*this, f, {88, 40, 160, 0}, assets)) return ANIM_DONE;
    // Only the height of the row comes from the target; the glows and rings are centred on x 400
    // whoever is aimed at.
    const int ty = TargetY();
    // The ramp passes 255 at frame 32 and climbs on to 632 at frame 79; the fade starts afresh
    // from 255 at frame 80, so its first step already counts: 239 at frame 81.
    const int glow = f < 80 ? 8 * f : 255 - 16 * (f - 80);
    Add(glow);
    Rot(*this, 400, 800, 2 + 0.04 * f, 180 * DEGREE, imageHandles[1]);
    const double s = 2 + 0.02 * f;
    Turned(*this, 400, ty, s, s / 3, 180 * DEGREE, imageHandles[2]);
    // Without this the rings would take on the changing alpha of the glows.
    Add(255);
    Matrix(*this, 400, ty, 0.9, 0.3, 4 * f * DEGREE, imageHandles[3]);
    Matrix(*this, 400, ty, 1.5, 0.5, 3 * f * DEGREE, imageHandles[3]);
    Reset();
    if (f <= 49) {
        for (int n = 0; n < 2; n++) {
            int32_t* r = Spawn(*this, 0, 399);
            if (r == nullptr) break;
            r[1] = (100 + RandomInt(600)) * 1000;
            r[2] = (ty + RandomInt(80) - 70) * 1000;
            // From 240 to about 300 degrees, so up to 30 either side of 270, which is straight up
            // where y grows downwards.
            r[3] = 2400 + RandomInt(600);
            r[4] = RandomInt(5400) + 1600;
            r[5] = RandomInt(1500) + 1000;
            r[6] = RandomInt(3599);
            r[7] = RandomInt(400) - 200;
            r[8] = RandomInt(200) + 255;
        }
    }
    for (int k = 0; k <= 399; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        Add(r[8]);
        Rot(*this, r[1] / 1000, r[2] / 1000, r[5] / 1000.0, r[6] * TENTH, imageHandles[0]);
        Reset();
        r[0] += 1;
        r[1] += StepX(r[4], r[3] * TENTH);
        r[2] += StepY(r[4], r[3] * TENTH);
        // Slowed only after the move above, so a sparkle's first step uses its full spawned speed.
        r[4] = r[4] * 100 / 104;
        r[5] = r[5] * 100 / 110;
        r[6] = r[7];
        r[8] -= 5;
    }
    return CloseFrame(*this, f);
}
