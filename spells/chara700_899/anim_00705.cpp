// The swirl closing in above the target, then a burst.
#include <algorithm>

#include "platform/platform.h"
#include "spells/chara700_899/forms.h"

using namespace spell_kit;

namespace chara700_anim_00705 {
namespace {
int SwirlAlpha(int f, int age) { return f < 70 ? 25 * age : 255 - 6 * (f - 70); }
const chara700_forms::SwirlNumbers kSwirl = {0, 199, 50, 700, 1000, 0, 105, 3, 112, SwirlAlpha};
}  // namespace
}  // namespace chara700_anim_00705

// Pictures: 0, 1 swirl, 2 ring, 3 burst glow, 4 burst shard, 5 gathering glow.
// Burst 500-999: 1 x, 2 y (hundredths), 3 direction, 4 speed, 5 scale
// (hundredths), 6 angle, 7 alpha.
int CSpell::Anim_00705(int f, const BodyAssets& assets) {
    if (!OpenFrame(*this, f, {110, 50, 160, 0}, assets)) return ANIM_DONE;
    const int tx = TargetX(), ty = TargetY() - 30;
    Reset();
    if (f <= 49) {
        Add(5 * f);
        Rot(*this, tx, ty, 0.4 + 0.01 * f, 0, imageHandles[5]);
        Rot(*this, tx, ty, 0.4 + 0.01 * f, 0, imageHandles[5]);
        Reset();
        Add(255 - 10 * f);
        Rot(*this, tx, ty, 0.2 + 0.01 * f, 4 * f * DEGREE, imageHandles[2]);
    } else {
        Add(400 - 7 * (f - 50));
        Rot(*this, tx, ty, 0.7, 4 * f * DEGREE, imageHandles[2]);
    }
    Reset();
    if (f >= 50) {
        Add(320 - 10 * (f - 50));
        Rot(*this, tx, ty, 4 + 0.04 * (f - 50), 0, imageHandles[3]);
        Reset();
    }
    chara700_forms::Swirl(*this, f, chara700_anim_00705::kSwirl);
    if (f == 50) {
        for (int n = 0; n < 40; n++) {
            int32_t* r = Spawn(*this, 500, 999);
            if (r == nullptr) break;
            r[1] = (TargetX() + 30 - RandomInt(60)) * 100;
            r[2] = (TargetY() - RandomInt(60)) * 100;
            r[3] = RandomInt(359);
            r[4] = RandomInt(5000) + 2000;
            r[5] = RandomInt(60) + 5;
            r[6] = RandomInt(359);
            r[7] = RandomInt(200) + 300;
        }
    }
    for (int k = 500; k <= 999; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        Add(r[7]);
        Rot(*this, r[1] / 100, r[2] / 100, r[5] / 100.0, r[6] * DEGREE, imageHandles[4]);
        r[0] += 1;
        r[1] += StepX(r[4], r[3] * DEGREE);
        r[2] += StepY(r[4], r[3] * DEGREE);
        r[4] = r[4] * 100 / 120;
        r[7] -= 12;
    }
    if (f >= 10 && f <= 49) Flash(3 * (f - 10));
    if (f >= 50 && f <= 64) Flash(200 - 7 * (f - 50));
    Reset();
    Shake(*this, f >= 50 && f <= 79 ? (80 - f) / 2 : 0);
    return CloseFrame(*this, f);
}

namespace chara700_anim_00707 {
namespace {
int SwirlAlpha(int, int age) { return age < 40 ? std::min(6 * age, 50) : 50 - 3 * (age - 40); }
const chara700_forms::SwirlNumbers kSwirl = {250, 499, 60, 300, 700, 2, 101, 2, 105, SwirlAlpha};
constexpr int CENTRE_SCALE = 99000;  // a word of the work area apart from the pools
}  // namespace
}  // namespace chara700_anim_00707

// A growing, turning picture at the middle of the field, the waves flying out
// of it and back through it, and the swirl above the target. Pictures: 0, 1
// waves, 2, 3 their glow and the swirl, 4 the centre.
int CSpell::Anim_00707(int f, const BodyAssets& assets) {
    using namespace chara700_anim_00707;
    if (!OpenFrame(*this, f, {110, 60, 160, 0}, assets)) return ANIM_DONE;
    int32_t& centre = animScratch[CENTRE_SCALE];
    if (f == 0) centre = 10;
    Add(f <= 99 ? 100 : 100 - 10 * (f - 100));
    Rot(*this, 400, 280, centre / 100.0, 8 * f * DEGREE, imageHandles[4]);
    Reset();
    const int growth = f <= 30 ? (30 - f) * (30 - f) / 42 : 0;
    centre += growth >= 2 ? growth : 2;
    chara700_forms::Waves(*this, f, 0, 1, 2, 3);
    chara700_forms::Swirl(*this, f, kSwirl);
    Reset();
    int shake = 0;
    if (f >= 45 && f <= 74) shake = f - 45;
    else if (f >= 75 && f <= 89) shake = 30 - 2 * (f - 75);
    Shake(*this, shake);
    return CloseFrame(*this, f);
}
