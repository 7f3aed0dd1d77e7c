// Six comets shooting out from the middle of the screen, shedding trails
// and flares. Enemy skills borrow it with their own pictures.
#include "platform/platform.h"
#include "spells/spell_kit.h"

using namespace spell_kit;

int CSpell::Anim_00651(int f, const BodyAssets& assets) {
    if (!OpenFrame(*this, f, {60, 20, 160, 0}, assets)) return ANIM_DONE;
    // Flares 500-999: 1 x, 2 y (hundredths), 3 scale (thousandths), 4 timer.
    for (int k = 500; k <= 999; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        Alpha(255);
        Rot(*this, r[1] / 100, r[2] / 100, r[3] / 1000.0, 0, imageHandles[2]);
        Reset();
        r[0] += 1;
        if (r[0] <= r[4]) r[3] += 120;
        if (r[0] >= r[4] + 15) r[3] = r[3] * 100 / 112;
    }
    // Comets 0-99: 1 x, 2 y (hundredths), 3 heading (degrees), 4 speed,
    // 5 scale (hundredths); all six leave on frame 0.
    if (f == 0) {
        for (int i = 0; i < 6; i++) {
            int32_t* r = Spawn(*this, 0, 99);
            if (r == nullptr) break;
            r[1] = 40000;
            r[2] = 28000;
            r[3] = 60 * i;
            r[4] = 3000;
            r[5] = 128;
        }
    }
    for (int k = 0; k <= 99; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        Alpha(255);
        Rot(*this, r[1] / 100, r[2] / 100, r[5] / 100.0, r[3] * DEGREE, imageHandles[0]);
        Reset();
        r[0] += 1;
        r[1] += StepX(r[4], r[3] * DEGREE);
        r[2] += StepY(r[4], r[3] * DEGREE);
        if (r[0] >= 20) continue;
        // Trails 100-499, in the words of the trailing mote.
        for (int n = 0; n < 2; n++) {
            int32_t* t = Spawn(*this, 100, 499);
            if (t == nullptr) break;
            t[1] = r[1];
            t[2] = r[2];
            t[3] = RandomInt(3600) + 1200;
            t[4] = RandomInt(3599);
            t[5] = 32 - RandomInt(64);
            t[6] = RandomInt(200) + 200;
            t[7] = RandomInt(120) + 200;
        }
        if (int32_t* fl = Spawn(*this, 500, 999)) {
            fl[1] = r[1] + 10000 - RandomInt(20000);
            fl[2] = r[2] + 10000 - RandomInt(20000);
            fl[3] = 100;
            fl[4] = RandomInt(12) + 3;
        }
    }
    DrawTrailingMotes(*this, 100, 499, imageHandles[1], 1000.0, -5);
    Shake(*this, f <= 29 ? (30 - f) / 2 : 0);
    return CloseFrame(*this, f);
}
