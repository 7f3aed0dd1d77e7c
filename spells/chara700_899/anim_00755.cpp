// Bands rising over the field, then the pillar of light on the target with
// its ring and disc, pillars, flakes and closing motes.
#include <algorithm>
#include <cmath>

#include "platform/platform.h"
#include "spells/chara700_899/forms.h"
#include "spells/spell_kit.h"

using namespace spell_kit;

// Pictures: 0 pillar of light, 1 flake, 2 ring, 3 band and disc, 4 pillar and
// mote. Pillars 0-299 (the columns' words); flakes 300-699 (drifting motes);
// motes 700-1199: 1, 2 centre (hundredths), 3 angle, 4 radius (hundredths),
// 5 size (thousandths), 6 alpha, 7 rise.
int CSpell::Anim_00755(int f, const BodyAssets& assets) {
    if (!OpenFrame(*this, f, {88, 40, 160, 1}, assets)) return ANIM_DONE;
    const int* h = imageHandles;
    const int tx = TargetX(), ty = TargetY();
    if (f <= 39) {
        Add(150);
        // Three bands 400 pixels apart climb together at 66 a frame; the centre of the last is
        // past the top edge by frame 23, at 1500 - 1518 = -18.
        for (int y : {700, 1100, 1500}) Matrix(*this, 400, y - 66 * f, 9, 3, 0, h[3]);
        Reset();
    }
    if (f >= 40 && f <= 60) {
        // One pillar a frame for 21 frames, far fewer than the 300 records. DrawColumns reads
        // these words, so their layout has to change together with it.
        if (int32_t* r = Spawn(*this, 0, 299)) {
            r[1] = (tx + 140 - RandomInt(280)) * 100;
            r[2] = 30000;
            r[3] = 0;
            r[4] = RandomInt(80) + 60;
            r[5] = 10000;
            r[6] = RandomInt(150) + 100;
        }
    }
    chara700_forms::DrawColumns(*this, 0, 299, h[4]);
    if (f >= 40) {
        Add(900 - 10 * f);
        Rot(*this, tx, 300, 10 - 0.2 * (f - 40), 0, h[0]);
        Add(720 - 8 * f);
        for (int n = 0; n < 3; n++) Turned(*this, tx, ty, 2, 0.6666666666666666, 0, h[2]);
        const double s = 6 + 0.018 * (f - 40);
        Turned(*this, tx, ty, s, s / 3, 0, h[3]);
        Reset();
    }
    // The frame window sits in the loop condition, so outside frames 40-49 the body never runs.
    for (int n = 0; n < 6 && f >= 40 && f <= 49; n++) {
        int32_t* r = Spawn(*this, 300, 699);
        if (r == nullptr) break;
        r[1] = (tx + 120 - RandomInt(240)) * 100;
        r[2] = RandomInt(600) * 100;
        r[3] = RandomInt(800) + 400;
        r[4] = RandomInt(3599);
        r[5] = 32 - RandomInt(64);
        // Later flakes start larger: the lower bound is 270 thousandths at frame 40 and 324 at
        // frame 49.
        r[6] = 6 * f + 30 + RandomInt(6 * f + 30);
        r[7] = RandomInt(120) + 200;
    }
    for (int k = 300; k <= 699; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        Alpha(r[7]);
        Rot(*this, r[1] / 100, r[2] / 100, r[6] / 1000.0, 0, h[1]);
        Reset();
        StepMote(r);
    }
    for (int n = 0; n < 3 && f <= 32; n++) {
        int32_t* r = Spawn(*this, 700, 1199);
        if (r == nullptr) break;
        r[1] = tx * 100;
        r[2] = ty * 100;
        r[3] = RandomInt(359);
        r[4] = RandomInt(18000) + 3000;
        r[5] = RandomInt(450) + 150;
        r[6] = RandomInt(200) + 200;
        // Each mote gets its own rise, from half a pixel a frame upwards. The loop below changes
        // neither angle nor radius, so a mote climbs in a straight line instead of circling.
        r[7] = RandomInt(1200) + 50;
    }
    for (int k = 700; k <= 1199; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        const int x = PolarX(r[1], r[4], r[3] * DEGREE), y = PolarY(r[2], r[4], r[3] * DEGREE, 3);
        // At frame 40 the alpha changes from one driven by age to the stored one: a mote spawned
        // with 200 loses 10 a frame and is at 0 after 20 frames.
        if (f < 40) {
            Add(std::min(255, 10 * r[0]));
            Rot(*this, x, y, r[5] / 1000.0, 8 * r[0] * DEGREE, h[4]);
        } else {
            Add(r[6]);
            Rot(*this, x, y, r[5] / 500.0, 8 * r[0] * DEGREE, h[4]);
            r[6] -= 10;
        }
        SetBlendMode(BLEND_NONE, 0);
        r[0] += 1;
        r[2] -= r[7];
        r[5] = r[5] * 103 / 100;
    }
    // Runs from 120 at frame 40 to 10 at frame 51, stopping one step before zero; the shake below
    // likewise falls from 30 to 1 and is 0 on other frames.
    if (f >= 40 && f <= 51) Flash(520 - 10 * f);
    Reset();
    Shake(*this, f >= 40 && f <= 69 ? 70 - f : 0);
    return CloseFrame(*this, f);
}
