// The silencing stardust of roster character 25: debris flies out from the
// target while orbs converge on the middle of the screen and burst.
#include <algorithm>

#include "platform/platform.h"
#include "spells/chara600_649/chara600.h"
#include "spells/chara600_649/forms.h"

using namespace spell_kit;

namespace chara600_620 {
namespace {

const BodyAssets kStardust = {{"img1/Spell/014.png", "img1/Spell/011.png", "img1/Spell/015.png"},
                              {"bgm1/SE/Spell/00620.wav"}};

// Debris in the wide records 500-999: words 1 x, 2 y (hundredths), 3 speed,
// 4 heading (degrees), 5 turn angle (degrees; drawn as scale and angle at
// once), 6 spin, 7 image slot.
void Debris(CSpell& s, int f) {
    if (f == 1) {
        for (int n = 0; n < 100; n++) {
            int32_t* r = SpawnWide(s, 500, 999);
            if (r == nullptr) break;
            r[1] = 100 * s.TargetX();
            r[2] = 100 * s.TargetY();
            r[3] = RandomInt(2400) + 240;
            r[4] = RandomInt(359);
            r[5] = RandomInt(359);
            r[6] = RandomInt(2) + 1;
            if (RandomInt(1) == 0) r[6] = -r[6];
            r[7] = 2;
        }
    }
    for (int k = 500; k <= 999; k++) {
        int32_t* r = WideRecord(s, k);
        if (r[0] <= 0) continue;
        Add(f < 90 ? std::min((f - 12) / 3, 20) : 200 - 2 * f);
        const double t = r[5] * DEGREE;
        Rot(s, r[1] / 100, r[2] / 100, t, t, s.imageHandles[r[7]]);
        chara600::ResetZero();
        r[0] += 1;
        r[1] += StepX(r[3], r[4] * DEGREE);
        r[2] += StepY(r[3], r[4] * DEGREE);
        r[5] += r[6];
    }
}

// Orbs in records 0-99: words 1 x, 2 y (the centre), 3 radius, 4 angle
// (degrees), 5 radial speed, 6 scale (thousandths), 7 alpha, 8 fade step.
void Orbs(CSpell& s, int f) {
    for (int n = 0; f <= 40 && f % 4 == 0 && n < 2; n++) {
        int32_t* r = Spawn(s, 0, 99);
        if (r == nullptr) break;
        r[1] = 40000;
        r[2] = 28000;
        r[3] = RandomInt(24000) + 40000;
        r[4] = RandomInt(359);
        r[5] = -2400 - RandomInt(2400);
        r[6] = RandomInt(800) + 1200;
        r[7] = 500 - 12 * f;
        r[8] = RandomInt(3) + 5;
    }
    for (int k = 0; k <= 99; k++) {
        int32_t* r = Record(s, k);
        if (r[0] <= 0) continue;
        const double a = r[4] * DEGREE;
        const int px = PolarX(r[1], r[3], a), py = PolarY(r[2], r[3], a);
        if (f < 50) {
            Add(r[7]);
            Rot(s, px, py, r[6] / 1000.0, 0, s.imageHandles[0]);
            Reset();
            r[0] += 1;
            r[3] += r[5];
            r[5] = r[5] * 100 / 114;
            if (r[6] >= 250) r[6] = r[6] * 100 / 106;
            r[7] -= 12;
        } else {
            Add(300 - (f - 50) * r[8]);
            Rot(s, px, py, r[6] / 250.0, 0, s.imageHandles[1]);
            Reset();
            r[0] += 1;
        }
    }
}

int Stardust(CSpell& s, int f) {
    if (!OpenFrame(s, f, {110, 54, 160, 0}, kStardust)) return ANIM_DONE;
    Debris(s, f);
    if (f >= 40 && f < 50) {
        Add(128);
        Rot(s, 400, 280, 10 - (f - 40), 0, s.imageHandles[2]);
        Reset();
    }
    Orbs(s, f);
    Shake(s, f >= 50 && f < 80 ? 80 - f : 0);
    return CloseFrame(s, f);
}

}  // namespace
}  // namespace chara600_620

int CSpell_00620::Animate(int f) { return chara600_620::Stardust(*this, f); }
