// The shrinking core of 552, which other spells and enemy skills run too:
// smoke spreading from the target, a core disc shrinking to nothing and
// turning over as it grows again, a beam, a dust ring thrown out, rising
// sparks and light pillars shooting up from below, and a flash at the end.
// It loads its pictures on frame 1, so frame 0 draws with empty slots.
#include <algorithm>

#include "platform/platform.h"
#include "spells/chara550_599/forms.h"

using namespace spell_kit;

namespace {

constexpr int SCALE = 99999, STEP = 99998;

// A point on the flattened ring of radius r (hundredths) about (400, cy).
void RingPoint(int32_t* rec, int t, int r, int cy) {
    rec[1] = (int32_t)(std::cos(t * DEGREE) * r + 40000);
    rec[2] = (int32_t)(std::sin(t * DEGREE) * r / 3 + cy);
}

}  // namespace

int CSpell::Anim_00552(int f, const BodyAssets& assets) {
    if (!OpenFrame(*this, f, {130, 90, 160, 1}, assets)) return ANIM_DONE;
    int32_t* w = animScratch.Words();
    if (f == 1) {
        w[SCALE] = 1000;
        w[STEP] = 30;
    }
    const int tx = TargetX(), ty = TargetY();
    if (f < 120) {
        if (f == 0) chara550::SpawnSmoke(*this, 50, 2000, 2099, tx * 100, ty * 100, 2400, 2400);
        chara550::DrawSmoke(*this, 2000, 2099, std::min(24, f / 7), 5, 110);
        // The core shrinks through nothing and grows again turned over.
        Add(15 * f);
        Matrix(*this, 400, 360, w[SCALE] / 1000.0, w[SCALE] / 3000.0, 6 * f * DEGREE, imageHandles[0]);
        Reset();
        w[STEP] = w[STEP] * 100 / 97;
        w[SCALE] -= w[STEP];
        if (f >= 26) {
            Add(20 * (f - 26));
            Turned(*this, 400, 200, 0.003 * (f - 26), 1.2, 0, imageHandles[1]);
            Turned(*this, 400, 200, 0.003 * (f - 26), 1.2, 0, imageHandles[1]);
            Reset();
        }
        if (f <= 19) {
            Add(300 - 10 * f);
            Matrix(*this, 400, 360, f + 1, (f + 1) / 3.0, 0, imageHandles[2]);
            Reset();
        }
        // Dust ring: 1 x, 2 y, 3 scale, 4 alpha, 5 alpha step.
        for (int n = 0; f <= 14 && n < 10; n++) {
            int32_t* r = Spawn(*this, 0, 199);
            if (r == nullptr) break;
            const int t = RandomInt(359);
            RingPoint(r, t, 5000 * f * (RandomInt(40) + 80) / 100, 36000);
            r[3] = RandomInt(25) + 5;
            r[4] = 200 - RandomInt(150);
            r[5] = -15;
        }
        for (int k = 0; k <= 199; k++) {
            int32_t* r = Record(*this, k);
            if (r[0] <= 0) continue;
            Add(r[4]);
            for (int n = 0; n < 3; n++) {
                Matrix(*this, r[1] / 100, r[2] / 100, r[3] / 100.0, r[3] / 300.0, 0, imageHandles[3]);
            }
            Reset();
            r[0] += 1;
            r[4] += r[5];
        }
        for (int n = 0; f >= 28 && n < (f - 28) / 30 + 2; n++) {
            int32_t* r = Spawn(*this, 200, 999);
            if (r == nullptr) break;
            const int t = RandomInt(359);
            RingPoint(r, t, 250 * (f - 28) * (RandomInt(40) + 80) / 100, 33000);
            const int v = -5 * f - 10 - RandomInt(10 * f + 20);
            r[3] = v * (RandomInt(80) + 60) / 100;
            r[4] = RandomInt(50) + 20;
            r[5] = RandomInt(360) + 120;
            r[6] = RandomInt(150) + 100;
        }
        chara550::DrawRising(*this, 200, 999, imageHandles[4], 2, false);
        for (int n = 0; f >= 28 && f % 2 == 0 && n < (f - 28) / 40 + 1; n++) {
            int32_t* r = Spawn(*this, 1000, 1499);
            if (r == nullptr) break;
            const int t = RandomInt(359);
            RingPoint(r, t, 500 * (f - 28) * (RandomInt(40) + 80) / 100, 0);
            r[2] = 90000;
            r[3] = 0;
            r[4] = RandomInt(80) + 60;
            r[5] = RandomInt(360) + 120;
            r[6] = RandomInt(150) + 100;
        }
        chara550::DrawRising(*this, 1000, 1499, imageHandles[4], 4, true);
    }
    if (f >= 100 && f <= 119) Flash(10 * f - 1000);
    if (f >= 120) Flash(1300 - 10 * f);
    Shake(*this, f >= 30 && f <= 119 ? (f - 30) / 8 : 0);
    return CloseFrame(*this, f);
}
