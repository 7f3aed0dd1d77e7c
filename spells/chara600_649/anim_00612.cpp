// The falling spikes of 612, which enemy skills 20452 and 20453 run too:
// spikes rain along the row at the target's height, stick and fade, over
// drifting mist, with a flash and a shake.
#include "platform/platform.h"
#include "spells/spell_kit.h"

using namespace spell_kit;

int CSpell::Anim_00612(int f, const BodyAssets& assets) {
    if (!OpenFrame(*this, f, {88, 50, 160, 0}, assets)) return ANIM_DONE;
    const int ty = TargetY();
    const int32_t* img = imageHandles;
    if (f <= 45) {
        for (int n = 0; n < 3; n++) {
            int32_t* r = Spawn(*this, 0, 299);
            if (r == nullptr) break;
            r[1] = (RandomInt(680) + 60) * 100;
            r[2] = (ty + 70 - RandomInt(140)) * 100;
            r[3] = 60000;
            r[4] = 280 - RandomInt(20);
            r[5] = RandomInt(6000) + 6000;
            r[6] = RandomInt(40) + 15;
            r[7] = 0;
            r[8] = RandomInt(6) + 6;
            r[9] = 360;
        }
    }
    // Words: 1 x, 2 y (the point of impact), 3 distance, 4 angle, 5 speed,
    // 6 size, 7 state (0 falling, 1 stuck), 8 fade, 9 alpha.
    // The spikes of the icicles of 20401, which shatter as they land.
    SpikeShadows(*this, 0, 299, img[5]);
    for (int k = 0; k <= 299; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        if (r[7] == 0) {
            DrawFallingSpike(*this, r, img[3], img[1]);
            Reset();
            r[0] += 1;
            r[3] -= r[5];
            if (r[3] <= 15000) {
                r[3] = 0;
                r[7] = 1;
            }
        }
        if (r[7] == 1) {
            DrawStuckSpike(*this, r, img[4], img[2], img[0]);
            Reset();
            r[0] += 1;
            r[9] -= r[8];
        }
    }
    if (f < 50) {
        for (int n = 0; n < 4; n++) {
            int32_t* r = Spawn(*this, 300, 1999);
            if (r == nullptr) break;
            r[1] = (RandomInt(680) + 60) * 100;
            r[2] = (ty + 60 - RandomInt(200)) * 100;
            FillTrailingMote(r);
            r[7] = RandomInt(120) + 200;
        }
    }
    DrawTrailingMotes(*this, 300, 1999, img[6], 1000.0, -5);
    if (f <= 49) {
        const double w = 0.08 * f + 1;
        Add(3 * f);
        Turned(*this, 400, ty - 40, w, w / 2, 0, img[5]);
        Reset();
    }
    if (f >= 40 && f <= 49) Flash(600 - 12 * f);
    Shake(*this, f <= 29 ? 10 : f <= 39 ? 40 - f : f <= 59 ? (60 - f) * 2 : 0);
    return CloseFrame(*this, f);
}
