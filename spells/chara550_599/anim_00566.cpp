// The bodies of 566, 567, 568 and 571. 566: a second shade, a seal under
// the target, a ring of stars shedding rising motes, and a burst of shards
// and debris. 567: a disc and the ring of stars, with bursts of shards and
// sparks in two colour sets about the target. 568: a seal and the ring of
// stars low on the screen, a rising swirl and a red burst. 571: two seals
// at the target, a whirl of petals released at once and rising sparks.
#include <algorithm>

#include "platform/platform.h"
#include "spells/chara550_599/bodies.h"
#include "spells/chara550_599/chara550.h"
#include "spells/chara550_599/forms.h"
#include "spells/chara550_599/swirl.h"

using namespace spell_kit;

namespace chara550_00566 {

// Debris under ALPHA at its alpha, kept after the draw: 1 x, 2 y, 3 heading,
// 4 speed, 5 scale, 6 angle, 7 alpha, stopping quickly.
const FlyingSparkNumbers kDebris = {30, 6000, 10000, 3, 50, 180, 15, 500, 300};

void DrawDebris(CSpell& s, int handle) {
    for (int k = 1100; k <= 1199; k++) {
        int32_t* r = Record(s, k);
        if (r[0] <= 0) continue;
        Alpha(r[7]);
        Rot(s, r[1] / 100, r[2] / 100, r[5] / 100.0, r[6] * DEGREE, handle);
        r[0] += 1;
        r[1] += StepX(r[4], r[3] * DEGREE);
        r[2] += StepY(r[4], r[3] * DEGREE);
        r[4] = r[4] * 100 / kDebris.slowdown;
        r[7] -= kDebris.fade;
    }
}

const ShardNumbers kShards = {60, 500, 2, 10, 300, 1200, 20, 30, -45, 120, 400, 200};
const ShardNumbers kWideShards = {1200, 600, 10, 5, 1000, 500, 20, 15, 0, 359, 600, 300};
const ShardPool kShardPool = {1000, 1099, 14, 1, 1000.0, 1};

}  // namespace chara550_00566

int CSpell_00566::Animate(int f) {
    using namespace chara550_00566;
    const chara550::BodyRow& body = *chara550::FindBody(566);
    if (!OpenFrame(*this, f, body.timing, body.assets)) return ANIM_DONE;
    const int tx = TargetX(), ty = TargetY();
    Alpha(f <= 39 ? std::min(2 * f, 70) : 500 - 5 * f);
    DrawBox(0, 0, 800, 600, MakeColour(0, 0, 0), 1);
    Reset();
    chara550::Seal(*this, f, tx, ty, f <= 89 ? 12 * f : 2505 - 25 * f, 495 - 6 * f, 40, 1.6);
    chara550::StarRing(*this, f, tx * 100, ty * 100 - 1000);
    if (f == 40) {
        SpawnShards(*this, 30, tx, ty - 50, kShards, kShardPool);
        for (int n = 0; n < 3; n++) {
            const int x = tx - RandomInt(240) + 120;
            const int y = ty - RandomInt(240) + 70;
            SpawnShards(*this, 1, x, y, kWideShards, kShardPool);
        }
        SpawnFlyingSparks(*this, 50, 1100, 1199, tx, ty - 50, kDebris);
    }
    DrawShards(*this, imageHandles[2], kShardPool);
    DrawDebris(*this, imageHandles[3]);
    if (f >= 40 && f <= 54) Flash(600 - 11 * f);
    Shake(*this, f >= 40 && f <= 54 ? (55 - f) * 2 : 0);
    return CloseFrame(*this, f);
}

int CSpell_00568::Animate(int f) {
    using namespace chara550_00566;
    const chara550::BodyRow& body = *chara550::FindBody(568);
    if (!OpenFrame(*this, f, body.timing, body.assets)) return ANIM_DONE;
    chara550::Seal(*this, f, 400, 400, f <= 99 ? 12 * f : 2755 - 25 * f, 585 - 6 * f, 55, 2.2);
    chara550::StarRing(*this, f, 40000, 36000);
    // The swirl: 1 x, 2 y (centre, hundredths), 3 angle (degrees), 4 radius,
    // 5 turn, 6 scale; it rises, widens and grows, and turns red from frame 55.
    if (f <= 50) {
        if (int32_t* r = Spawn(*this, 1000, 1099)) {
            r[1] = 40000;
            r[2] = 42000;
            r[3] = RandomInt(359);
            r[4] = RandomInt(18000) + 3000;
            r[5] = RandomInt(4) + 2;
            r[6] = RandomInt(200) + 100;
        }
    }
    for (int k = 1000; k <= 1099; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        const double a = r[3] * DEGREE;
        const int px = PolarX(r[1], r[4], a), py = PolarY(r[2], r[4], a, 3);
        const double turn = r[0] * DEGREE * 8;
        if (f <= 54) {
            Add(std::min(190, 10 * r[0]));
            Rot(*this, px, py, r[6] / 1000.0, turn, imageHandles[2]);
        } else {
            Alpha(f <= 99 ? std::min(190, 10 * r[0]) : 2200 - 20 * f);
            Rot(*this, px, py, r[6] / 660.0, turn, imageHandles[3]);
        }
        SetBlendMode(BLEND_NONE, 0);
        r[0] += 1;
        r[2] -= 200;
        r[3] += r[5];
        r[4] = r[4] * 102 / 100;
        r[6] = r[6] * 101 / 100;
    }
    if (f == 55) SpawnFlyingSparksAt(*this, 50, 1100, 1199, 40000, 32000, kDebris);
    DrawDebris(*this, imageHandles[4]);
    if (f >= 55 && f <= 74) {
        Add(750 - 10 * f);
        DrawBox(0, 0, 800, 600, MakeColour(255, 0, 0), 1);
    }
    Shake(*this, f >= 55 && f <= 74 ? 75 - f : 0);
    return CloseFrame(*this, f);
}

namespace chara550_00567 {

// Burst points: 1 x, 2 y (hundredths), 3 colour set. Sparks: 1 x, 2 y,
// 3 direction, 4 speed, 5 scale, 6 angle, 7 alpha, 8 colour set. Shards:
// 1 x, 2 y, 3 scale x, 4 its step, 5 scale y, 6 its step, 7 angle, 8 alpha,
// 9 colour set. Set 0 draws with slots 10 and 11, set 1 with 20 and 21.
void Burst(CSpell& s, int f, const int32_t* p) {
    for (int n = 0; n < 30; n++) {
        int32_t* r = Spawn(s, 1100, 1999);
        if (r == nullptr) break;
        r[1] = p[1];
        r[2] = p[2];
        r[3] = f + 25 + RandomInt(6 * f + 300);
        r[4] = RandomInt(10) + 2;
        r[5] = RandomInt(1200) + 300;
        r[6] = -RandomInt(30) - 60;
        r[7] = RandomInt(359);
        r[8] = RandomInt(200) + 400;
        r[9] = p[3];
    }
    for (int n = 0; n < 12; n++) {
        int32_t* r = Spawn(s, 2000, 2999);
        if (r == nullptr) break;
        r[1] = p[1];
        r[2] = p[2];
        r[3] = RandomInt(359);
        r[4] = RandomInt(4000) + 2000;
        r[5] = RandomInt(50) + 5;
        r[6] = RandomInt(359);
        r[7] = RandomInt(200) + 300;
        r[8] = p[3];
    }
}

void DrawBursts(CSpell& s) {
    for (int k = 2000; k <= 2999; k++) {
        int32_t* r = Record(s, k);
        if (r[0] <= 0) continue;
        Add(r[7]);
        Rot(s, r[1] / 100, r[2] / 100, r[5] / 100.0, r[6] * DEGREE, s.imageHandles[11 + 10 * r[8]]);
        r[0] += 1;
        r[1] += StepX(r[4], r[3] * DEGREE);
        r[2] += StepY(r[4], r[3] * DEGREE);
        r[4] = r[4] * 100 / 120;
        r[7] -= 15;
    }
    for (int k = 1100; k <= 1999; k++) {
        int32_t* r = Record(s, k);
        if (r[0] <= 0) continue;
        Add(r[8]);
        Turned(s, r[1] / 100, r[2] / 100, r[3] / 1000.0, r[5] / 1000.0, r[7] * DEGREE, s.imageHandles[10 + 10 * r[9]]);
        Reset();
        r[0] += 1;
        r[3] += r[4];
        r[5] += r[6];
        r[8] -= 14;
        if (r[5] < 0 || r[8] < 0) r[0] = 0;
    }
}

}  // namespace chara550_00567

int CSpell_00567::Animate(int f) {
    using namespace chara550_00567;
    const chara550::BodyRow& body = *chara550::FindBody(567);
    if (!OpenFrame(*this, f, body.timing, body.assets)) return ANIM_DONE;
    const int tx = TargetX(), ty = TargetY();
    chara550::Seal(*this, f, tx, ty, 12 * f, 315 - 6 * f, 10, 1.6);
    chara550::StarRing(*this, f, tx * 100, ty * 100 - 1000);
    if (f <= 49 && f % 4 == 0) {
        if (int32_t* r = Spawn(*this, 1000, 1099)) {
            r[1] = (tx + 2 * f + 80 - RandomInt(4 * f + 160)) * 100;
            r[2] = (ty + 2 * f + 50 - RandomInt(4 * f + 160)) * 100;
            r[3] = RecordIndex(*this, r) % 2;
        }
    }
    for (int k = 1000; k <= 1099; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        if (r[0] == 10) Burst(*this, f, r);
        r[0] += 1;
    }
    DrawBursts(*this);
    if (f >= 10 && f <= 29) Flash(188 - 6 * f);
    Shake(*this, f >= 10 && f <= 59 ? 10 : f >= 60 && f <= 69 ? 70 - f : 0);
    return CloseFrame(*this, f);
}

int CSpell_00571::Animate(int f) {
    const chara550::BodyRow& body = *chara550::FindBody(571);
    if (!OpenFrame(*this, f, body.timing, body.assets)) return ANIM_DONE;
    const int tx = TargetX(), ty = TargetY();
    chara550::TwinDiscs(*this, f, 0.014 * f + 0.7, 80);
    // The petals all come out on frame 1.
    const chara550::SwirlNumbers petals = {0, 199, tx * 100, ty * 100 - 3000, 0, 1};
    for (int n = 0; f == 1 && n < 120; n++) chara550::SpawnSwirl(*this, petals);
    chara550::DrawSwirl(*this, petals);
    chara550::Emitters(*this, f, tx * 100, ty * 100 - 3000, {200, 40, 3, true, 108});
    if (f <= 14) Flash(90 - 6 * f);
    Shake(*this, f <= 19 ? (20 - f) / 2 : 0);
    return CloseFrame(*this, f);
}
