// A collapsing glow at the centre of the screen swelling into a core that
// fills it, with rays and shards thrown out: the body of 507, which spell
// 713 and enemy skill 20509 borrow.
#include <algorithm>

#include "platform/platform.h"
#include "spells/chara500_549/chara500.h"

using namespace spell_kit;

int CSpell::Anim_00507(int f, const BodyAssets& assets) {
    if (!OpenFrame(*this, f, {160, 90, 190, 1}, assets)) return ANIM_DONE;
    int32_t& core = animScratch[99999];
    if (f == 1) core = 100;
    const int* img = imageHandles;
    if (f <= 49) {
        Add(300 - 6 * f);
        Rot(*this, 400, 280, 15 - 0.4 * f, 3 * f * DEGREE, img[0]);
        Reset();
    }
    if (f >= 30) {
        Add(1500 - 10 * f);
        Turned(*this, 400, 280, 2, 0.2 + 0.02 * (f - 40), 0, img[1]);
        Rot(*this, 400, 280, core / 10000.0, 0, img[2]);
        Reset();
        // The core grows ever faster; past hundreds of times the screen's
        // size it stops growing instead of leaving the range of its word.
        int64_t c = ((int64_t)(f - 30) / 4 + 100) * core / 100;
        if (f >= 70) c = (int64_t)(f - 70) / 2 * c / 100 + c;
        core = (int32_t)std::min<int64_t>(c, 10000000);
    }
    if (f >= 31 && f <= 99) {
        for (int n = 0; n < 2; n++) {
            int32_t* r = Spawn(*this, 500, 599);
            if (r == nullptr) break;
            r[1] = 400;
            r[2] = 280;
            r[3] = 5 * f - 118;
            r[4] = RandomInt(3599);
            r[5] = 8 - RandomInt(16);
            r[6] = 3 * f + 96;
            r[7] = -RandomInt(6) - 12;
        }
    }
    for (int k = 500; k <= 599; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        Add(r[6]);
        Turned(*this, r[1], r[2], r[3] / 100.0, 2, r[4] * TENTH, img[4]);
        Reset();
        r[0] += 1;
        r[3] = r[3] * 100 / 104;
        r[4] += r[5];
        r[6] += r[7];
        if (r[6] < 1) r[0] = 0;
    }
    if (f >= 30 && f <= 99) {
        if (int32_t* r = Spawn(*this, 1000, 1199)) {
            r[1] = 400;
            r[2] = 280;
            r[3] = 0;
            r[4] = RandomInt(90) + 10;
            r[5] = RandomInt(90) + 10;
            r[6] = 5 * f + RandomInt(64);
            r[7] = -RandomInt(5) - 10;
            r[8] = RandomInt(8) + f - 22;
            r[9] = RandomInt(359);
        }
    }
    for (int k = 1000; k <= 1199; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        const double size = r[3] / 100.0;
        Add(r[6]);
        Turned(*this, r[1], r[2], size * r[4] / 100, size * r[5] / 100, r[9] * DEGREE, img[3]);
        r[0] += 1;
        r[6] += r[7];
        r[3] += r[8];
        if (r[3] > 599) r[0] = 0;
    }
    if (f >= 30 && f <= 39) Flash(400 - 10 * f);
    Shake(*this, f >= 30 && f <= 99 ? (f - 30) / 5 : f >= 100 && f <= 119 ? 120 - f : 0);
    return CloseFrame(*this, f);
}
