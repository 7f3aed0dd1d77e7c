// The bodies of character 11's two own spells. 550: smoke and a burst at
// the target, shreds thrown up, a beam driving in from the upper right and
// a slowing halo. 551: smoke rising from the bottom edge, a fading band on
// the target's row and a swinging comet with a long trail.
#include <algorithm>

#include "app/system.h"
#include "platform/platform.h"
#include "spells/chara550_599/bodies.h"
#include "spells/chara550_599/chara550.h"
#include "spells/chara550_599/forms.h"

using namespace spell_kit;

namespace chara550_00550 {

constexpr int BEAM_X = 99997, BEAM_Y = 99998, HALO = 99999;
constexpr double BEAM_HEADING = 1.98967506;  // radians

const FlyingSparkNumbers kBurst = {30, 2600, 3000, 5, 50, 120, 12};
const ShardNumbers kShreds = {60, 500, 2, 10, 300, 1200, 20, 30, -45, 120, 400, 200};
const ShardPool kShredPool = {100, 199, 14, 1, 1000.0, 1};

}  // namespace chara550_00550

int CSpell_00550::Animate(int f) {
    using namespace chara550_00550;
    const chara550::BodyRow& body = *chara550::FindBody(550);
    if (!OpenFrame(*this, f, body.timing, body.assets)) return ANIM_DONE;
    int32_t* w = animScratch.Words();
    const int tx = TargetX(), ty = TargetY();
    if (f == 1) {
        w[BEAM_X] = (int32_t)(100 * tx - 80000 * std::cos(BEAM_HEADING));
        w[BEAM_Y] = (int32_t)(100 * ty - 3000 - 80000 * std::sin(BEAM_HEADING));
        w[HALO] = 0;
    }
    // Smoke, wide records.
    if (f == 10) chara550::SpawnSmoke(*this, 50, 2000, 2099, tx * 100, ty * 100, 2400, 2400);
    chara550::DrawSmoke(*this, 2000, 2099, f < 60 ? std::min((f - 10) / 2 + 6, 24) : 144 - 2 * f, 5, 110);
    // The burst keeps its blend after each draw.
    if (f == 18) SpawnFlyingSparks(*this, 80, 200, 499, tx, ty, kBurst);
    DrawFlyingSparks(*this, 200, 499, imageHandles[5], kBurst, false);
    if (f >= 10 && f <= 49) {
        Add(320 - 6 * f);
        for (int n = 0; n < 4; n++) Rot(*this, tx, ty - 40, 0.4 + 0.005 * f, 0, imageHandles[4]);
        Reset();
    }
    if (f == 14) SpawnShards(*this, 30, tx, ty - 30, kShreds, kShredPool);
    DrawShards(*this, imageHandles[0], kShredPool);
    // The beam travels 100 pixels a frame and crosses the point on frame 18.
    if (f >= 10 && f <= 29) {
        Add(255);
        Turned(*this, w[BEAM_X] / 100, w[BEAM_Y] / 100, 1.6, 3.2 - 0.03 * f, BEAM_HEADING, imageHandles[3]);
        Reset();
        w[BEAM_X] = (int32_t)(w[BEAM_X] + 10000 * std::cos(BEAM_HEADING));
        w[BEAM_Y] = (int32_t)(w[BEAM_Y] + 10000 * std::sin(BEAM_HEADING));
    }
    if (f >= 10 && f <= 69) {
        const double a = w[HALO] * TENTH;
        Add(370 - 5 * f);
        chara550::Halo(*this, tx, ty - 30, a, 1, imageHandles[7]);
        Reset();
        w[HALO] += chara550::HaloStep(f, 70);
    }
    Shake(*this, f >= 10 && f <= 34 ? 2 * (35 - f) : 0);
    return CloseFrame(*this, f);
}

namespace chara550_00551 {

// The comet: 1 x, 2 y (hundredths), 3 speed, 4 heading (degrees), 5 zero,
// 6 swing flag, 7 scale (hundredths).
void SwingComet(int32_t* r) {
    if (r[6] == 0) {
        r[4] += 10;
        if (r[4] >= 30) r[6] = 1;
    } else {
        r[4] -= 10;
        if (r[4] <= -30) r[6] = 0;
    }
}

}  // namespace chara550_00551

int CSpell_00551::Animate(int f) {
    using namespace chara550_00551;
    const chara550::BodyRow& body = *chara550::FindBody(551);
    if (!OpenFrame(*this, f, body.timing, body.assets)) return ANIM_DONE;
    const int ty = TargetY();
    if (f == 0) chara550::SpawnSmoke(*this, 40, 2000, 2099, 40000, 60000, 2400, 2400);
    chara550::DrawSmoke(*this, 2000, 2099, f < 70 ? std::min(f / 8 + 16, 48) : 165 - 2 * f, 3, 110);
    // The band does not shake.
    Add(255 - 3 * f);
    if (system != nullptr) system->DrawImageShaken(0, ty - 50, imageHandles[2], 1, 0);
    Reset();
    if (f == 1) {
        if (int32_t* r = Spawn(*this, 0, 99)) {
            r[1] = -20000;
            r[2] = 100 * ty - 3000;
            r[3] = 4000;
            r[4] = 0;
            r[5] = 0;
            r[6] = 0;
            r[7] = 100;
        }
    }
    chara550::DrawTrails(*this, 100, 999, imageHandles[1], 120);
    for (int k = 0; k <= 99; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        Add(255);
        Rot(*this, r[1] / 100, r[2] / 100, r[7] / 100.0, 0, imageHandles[1]);
        Reset();
        r[0] += 1;
        r[1] += StepX(r[3], r[4] * DEGREE);
        r[2] += StepY(r[3], r[4] * DEGREE);
        SwingComet(r);
        for (int n = 0; n < 24; n++) chara550::SpawnTrail(*this, 100, 999, r[1], r[2], 2000, r[3], r[4]);
    }
    if (f <= 12) Flash(90 - 7 * f);
    Shake(*this, f <= 49 ? (50 - f) / 3 : 0);
    return CloseFrame(*this, f);
}
