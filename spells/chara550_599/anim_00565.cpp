// The all-or-nothing strike of 565: a seal and a rising orb drawing motes
// in, then a finale chosen by the hit's outcome (word 99999): a burst of
// flash puffs, sparks and turning rings when the blow was tripled, a beam
// and fewer, slower sparks when it was not.
#include "app/system.h"
#include "platform/platform.h"
#include "spells/chara550_599/chara550.h"
#include "spells/chara550_599/forms.h"

using namespace spell_kit;

namespace {

const BodyAssets kAllOrNothing = {{"img1/Spell/145.png", "img1/Spell/014.png", "img1/Spell/015.png", "img1/Spell/013.png",
                                   "img1/Spell/146.png", "img1/Spell/117.png", "img1/Spell/147.png"},
                                  {"bgm1/SE/Spell/00565.wav"}};

constexpr int OUTCOME = 99999, RING_ANGLE = 99997;

// The sparks of the two finales, and the pool of the flash puffs.
const FlyingSparkNumbers kTripledSparks = {30, 2600, 5200, 8, 120, 115, 12};
const FlyingSparkNumbers kPlainSparks = {30, 2000, 4000, 5, 50, 120, 15};
const ShardPool kPuffPool = {1000, 1199, 20, 1, 1000.0, 100};

}  // namespace

int CSpell_00565::Animate(int f) {
    int32_t* w = animScratch.Words();
    if (f == 0) w[RING_ANGLE] = 0;
    if (!OpenFrame(*this, f, {100, 50, 160, 0}, kAllOrNothing)) return ANIM_DONE;
    const int tx = TargetX(), ty = TargetY();
    // The seal.
    Add(f < 60 ? 12 * f : 735 - 8 * f);
    Matrix(*this, tx, ty, 0.4, 0.13333333333333333, -6 * f * DEGREE, imageHandles[0]);
    Matrix(*this, tx, ty, 0.6, 0.2, 4 * f * DEGREE, imageHandles[0]);
    Reset();
    // The orb: 1 x, 2 y, 3 direction, 4 speed, 5 scale, 6 alpha; it sheds
    // motes that flow in: 1 x, 2 y, 3 radius, 4 angle, 5 scale, 6 decay, 7 alpha.
    if (f == 0) {
        int32_t* r = Spawn(*this, 0, 99);
        r[1] = tx * 100;
        r[2] = ty * 100;
        r[3] = -90;
        r[4] = 1200;
        r[5] = 50;
        r[6] = 0;
    }
    for (int k = 0; k <= 99; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        Add(f < 60 ? r[6] : 735 - 8 * r[0]);
        Rot(*this, r[1] / 100, r[2] / 100, r[5] / 100.0, 0, imageHandles[1]);
        Rot(*this, r[1] / 100, r[2] / 100, r[5] / 100.0 + 0.02 * f, 0, imageHandles[4]);
        Reset();
        r[0] += 1;
        r[1] += StepX(r[4], r[3] * DEGREE);
        r[2] += StepY(r[4], r[3] * DEGREE);
        r[4] = r[4] * 100 / 110;
        r[6] += 10;
        if (r[0] < 8 || r[0] > 23) continue;
        for (int n = 0; n < 3; n++) {
            int32_t* m = Spawn(*this, 100, 999);
            if (m == nullptr) break;
            m[1] = r[1];
            m[2] = r[2];
            m[3] = RandomInt(20000) + 20000;
            m[4] = RandomInt(359);
            m[5] = RandomInt(400) + 300;
            m[6] = RandomInt(4) + 2;
            m[7] = 1;
        }
    }
    if (f <= 49) {
        for (int k = 100; k <= 999; k++) {
            int32_t* m = Record(*this, k);
            if (m[0] <= 0) continue;
            Add(m[7]);
            Rot(*this, PolarX(m[1], m[3], m[4] * DEGREE), PolarY(m[2], m[3], m[4] * DEGREE), m[5] / 1000.0, 0,
                imageHandles[1]);
            SetBlendMode(BLEND_NONE, 0);
            m[0] += 1;
            const int q = m[6] + 100;
            m[3] = m[3] * 100 / q;
            m[5] = m[5] * 100 / q;
            m[7] += 15;
        }
    }
    if (f >= 51 && w[OUTCOME] == 1) {
        if (f == 51) {
            chara550::SpawnFlashPuffs(*this, kPuffPool, tx * 100, ty * 100 - 13000);
            SpawnFlyingSparks(*this, 80, 1200, 1499, tx, ty - 130, kTripledSparks);
        }
        DrawShards(*this, imageHandles[5], kPuffPool);
        DrawFlyingSparks(*this, 1200, 1499, imageHandles[3], kTripledSparks, false);
        // The turning rings.
        const double a = w[RING_ANGLE] * TENTH;
        Add(575 - 5 * f);
        chara550::Halo(*this, tx, ty - 130, a, 2, imageHandles[6]);
        Matrix(*this, tx, ty - 30, 3.2, 1.0666666666666667, -2 * a, imageHandles[6]);
        Reset();
        if (f < 100) w[RING_ANGLE] += chara550::HaloStep(f, 100);
        if (f <= 69) Flash(840 - 12 * f);
        Shake(*this, f <= 79 ? 80 - f : 0);
    } else if (f >= 51) {
        Add(655 - 8 * f);
        Rot(*this, tx, ty - 130, 3 + 0.04 * (f - 50), 0, imageHandles[2]);
        if (f == 51) SpawnFlyingSparks(*this, 80, 1000, 1099, tx, ty - 130, kPlainSparks);
        DrawFlyingSparks(*this, 1000, 1099, imageHandles[3], kPlainSparks, false);
        if (f <= 69) Flash(840 - 12 * f);
        Shake(*this, f <= 69 ? 70 - f : 0);
    }
    if (f >= 20 && f <= 49) Flash(4 * f - 80);
    // The sound rings out twice on frame 1.
    if (f == 1 && system != nullptr) system->PlaySe(soundHandles[0]);
    return CloseFrame(*this, f);
}
