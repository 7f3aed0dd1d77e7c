// The bodies of character 20's own spells. 595: a glow shrinking onto the
// target, rings closing in on it, rising orbs shedding sparks, and a burst
// of shards and debris. 596: floor rings, eight stars closing in and
// embers rising in two counter-turning columns. 597: embers and a circle
// of standing blades about the target.
#include <algorithm>

#include "platform/platform.h"
#include "spells/chara550_599/bodies.h"
#include "spells/chara550_599/chara550.h"
#include "spells/chara550_599/forms.h"

using namespace spell_kit;

namespace chara550_00595 {

const FlyingSparkNumbers kDebris = {30, 1200, 4800, 5, 50, 120, 15};

// Rings: 1 x, 2 y (pixels), 3 size (hundredths), 4 width and 5 height
// (percent), 6 alpha, 7 fade, 8 shrink, 9 angle (degrees). They keep their
// blend after the draw and are freed once they have closed in.
void Rings(CSpell& s, int f) {
    for (int n = 0; f <= 28 && f % 2 == 0 && n < 2; n++) {
        int32_t* r = Spawn(s, 1000, 1199);
        if (r == nullptr) break;
        r[1] = s.TargetX();
        r[2] = s.TargetY();
        r[3] = 800 + RandomInt(200);
        r[4] = 10 + RandomInt(90);
        r[5] = 10 + RandomInt(90);
        r[6] = 250 + RandomInt(150);
        r[7] = -8 - RandomInt(10);
        r[8] = -70 - RandomInt(1);
        r[9] = RandomInt(359);
    }
    for (int k = 1000; k <= 1199; k++) {
        int32_t* r = Record(s, k);
        if (r[0] <= 0) continue;
        Add(f <= 29 ? r[6] * f / 60 : r[6]);
        Turned(s, r[1], r[2], r[3] / 100.0 * (r[4] / 100.0), r[3] / 100.0 * (r[5] / 100.0), r[9] * DEGREE,
               s.imageHandles[0]);
        r[0] += 1;
        r[6] += r[7];
        r[3] += r[8];
        if (r[3] < 0) r[0] = 0;
    }
}

// Orbs: 1 x, 2 y (hundredths), 3 speed, 4 direction (tenths), 5 turn,
// 6 scale; rising, leaning to one side and curving back, quickening.
void Orbs(CSpell& s, int f) {
    if (f <= 30 && f % 2 == 0) {
        if (int32_t* r = Spawn(s, 200, 299)) {
            r[1] = RandomInt(800) * 100;
            r[2] = 70000;
            r[3] = 400 + RandomInt(400);
            r[6] = 20 + RandomInt(40);
            if (RandomInt(1) == 0) {
                r[4] = 2700 + RandomInt(240);
                r[5] = -5 - RandomInt(10);
            } else {
                r[4] = 2700 - RandomInt(240);
                r[5] = 5 + RandomInt(10);
            }
        }
    }
    for (int k = 200; k <= 299; k++) {
        int32_t* r = Record(s, k);
        if (r[0] <= 0) continue;
        Add(255);
        Rot(s, r[1] / 100, r[2] / 100, r[6] / 66.0, 0, s.imageHandles[1]);
        Reset();
        r[0] += 1;
        r[1] += StepX(r[3], r[4] * TENTH);
        r[2] += StepY(r[3], r[4] * TENTH);
        r[4] += r[5];
        r[3] = (r[3] + 3) * 110 / 100;
        if (r[0] % 2 == 0) chara550::SpawnDoubleSpark(s, f, 300, 999, r[1], r[2]);
    }
}

}  // namespace chara550_00595

int CSpell_00595::Animate(int f) {
    using namespace chara550_00595;
    const chara550::BodyRow& body = *chara550::FindBody(595);
    if (!OpenFrame(*this, f, body.timing, body.assets)) return ANIM_DONE;
    const int tx = TargetX(), ty = TargetY();
    if (f <= 34) {
        Add(255);
        Rot(*this, tx, ty - 40, 35 - f, 0, imageHandles[2]);
        Reset();
    }
    if (f == 35) {
        for (int n = 0; n < 32; n++) chara550::SpawnTurningShard(*this, 100, 199, tx, ty - 40, 100, 12, 6);
        SpawnFlyingSparks(*this, 80, 0, 99, tx, ty - 40, kDebris);
    }
    chara550::DrawTurningShards(*this, 100, 199, imageHandles[3], false);
    DrawFlyingSparks(*this, 0, 99, imageHandles[4], kDebris, false);
    Rings(*this, f);
    Orbs(*this, f);
    chara550::DrawDoubleSparks(*this, 300, 999, imageHandles[1], 660.0);
    if (f >= 35 && f <= 44) Flash(100 - 10 * (f - 35));
    Shake(*this, f >= 35 && f <= 59 ? 60 - f : 0);
    return CloseFrame(*this, f);
}

namespace chara550_00596 {

constexpr int EMBER_ANGLE = 99998;

// Floor rings: 1 scale (hundredths), 2 angle (degrees), 3 alpha.
void FloorRings(CSpell& s, int f) {
    if (f < 90 && f % 5 == 0) {
        if (int32_t* r = Spawn(s, 0, 99)) {
            r[1] = 50 + RandomInt(12);
            r[2] = RandomInt(359);
            r[3] = 150 + RandomInt(150);
        }
    }
    for (int k = 0; k <= 99; k++) {
        int32_t* r = Record(s, k);
        if (r[0] <= 0) continue;
        Add(r[3]);
        Matrix(s, 400, 360, r[1] / 100.0, r[1] / 300.0, r[2] * DEGREE, s.imageHandles[1]);
        SetBlendMode(BLEND_NONE, 0);
        r[0] += 1;
        r[1] += 12;
        r[2] += 4;
        r[3] -= 10;
    }
}

// Stars: 1 x, 2 y (centre, hundredths), 3 radius, 4 angle (degrees),
// 5 scale (hundredths), 6 rotation (degrees); they close in to frame 31.
void Stars(CSpell& s, int f) {
    for (int i = 0; f == 0 && i < 8; i++) {
        int32_t* r = Spawn(s, 100, 199);
        r[1] = 40000;
        r[2] = 36000;
        r[3] = 32000;
        r[4] = 45 * i;
        r[5] = 48;
        r[6] = RandomInt(359);
    }
    if (f > 31) return;
    for (int k = 100; k <= 199; k++) {
        int32_t* r = Record(s, k);
        if (r[0] <= 0) continue;
        const double a = r[4] * DEGREE;
        const int px = (r[1] + (int32_t)(r[3] * std::cos(a))) / 100;
        const int py = (r[2] + (int32_t)(r[3] * std::sin(a)) / 3) / 100;
        Add(25 * f);
        Rot(s, px, py, 1.0, 0, s.imageHandles[10]);
        Rot(s, px, py, r[5] / 100.0, r[6] * DEGREE, s.imageHandles[0]);
        Add(12 * f);
        Rot(s, px, py, r[5] / 15.0, r[6] * DEGREE, s.imageHandles[2]);
        r[0] += 1;
        r[3] -= 1000;
        r[4] += 5;
        r[5] -= 1;
        r[6] += 8;
    }
}

// Embers: 1 x, 2 y (pixels), 3 circle angle (degrees), 4 rise, 5 growth,
// 6 radius, 7 picture slot, 8 rotation (degrees). A spawn stands 80
// pixels left of the column; from its second frame it rises about x 400.
void Embers(CSpell& s, int first, int last, int count, int radiusOf(int f), int fadeBase, int fadeStep, int turn,
            int f) {
    int32_t* w = s.animScratch.Words();
    for (int n = 0; n < count; n++) {
        int32_t* r = Spawn(s, first, last);
        if (r == nullptr) break;
        const int radius = radiusOf(f);
        r[3] = w[EMBER_ANGLE] = RandomInt(359);
        r[4] = 4 + RandomInt(10);
        r[5] = 3 + RandomInt(5);
        r[6] = radius;
        r[7] = 3;
        r[8] = RandomInt(359);
        r[1] = (int32_t)(radius * std::cos(r[3] * DEGREE)) + 320;
        r[2] = (int32_t)(radius * std::sin(r[3] * DEGREE)) / 3 + 360;
    }
    for (int k = first; k <= last; k++) {
        int32_t* r = Record(s, k);
        if (r[0] <= 0) continue;
        Add(fadeBase - fadeStep * r[0]);
        Rot(s, r[1], r[2], 0.01 * r[0] + 0.2, r[8] * DEGREE, s.imageHandles[r[7]]);
        Rot(s, r[1], r[2], 0.01 * r[0] + 0.2, r[8] * DEGREE, s.imageHandles[2]);
        r[0] += 1;
        const double a = r[3] * DEGREE;
        r[1] = (int32_t)(r[6] * std::cos(a)) + 400;
        r[2] = (int32_t)(r[6] * std::sin(a)) / 3 - r[0] * r[4] + 360;
        r[3] += turn;
        r[6] += r[5];
    }
}

// The radius bounds run negative early on: RandomInt then draws from the
// bound up to 0, so the first embers sit on both sides of the centre.
int OuterRadius(int f) { return RandomInt(5 * f - 250) + 2 * f - 40; }
int InnerRadius(int f) { return 5 * f + 50 + RandomInt(4 * f - 8); }

int Shake596(int f) {
    if (f <= 5) return f;
    if (f <= 31) return 5;
    if (f <= 89) return 10;
    if (f <= 100) return 100 - f;
    return 0;
}

}  // namespace chara550_00596

int CSpell_00596::Animate(int f) {
    using namespace chara550_00596;
    const chara550::BodyRow& body = *chara550::FindBody(596);
    if (!OpenFrame(*this, f, body.timing, body.assets)) return ANIM_DONE;
    FloorRings(*this, f);
    Stars(*this, f);
    Embers(*this, 2000, 2999, f >= 30 && f <= 69 ? 10 : 0, OuterRadius, 600, 10, 5, f);
    Embers(*this, 1000, 1999, f <= 69 ? 8 : 0, InnerRadius, 200, 4, -5, f);
    if (f >= 32 && f <= 51) Flash(240 - 12 * (f - 32));
    Shake(*this, Shake596(f));
    return CloseFrame(*this, f);
}

namespace chara550_00597 {

// Blades: 1 x, 2 y (centre, hundredths), 3 radius, 4 angle (degrees),
// 5 base, 6 length (hundredths), 7 alpha, 8 picture slot.
void Blades(CSpell& s, int f) {
    if (f <= 29) {
        if (int32_t* r = Spawn(s, 100, 499)) {
            r[1] = s.TargetX() * 100;
            r[2] = s.TargetY() * 100;
            r[3] = 500 * f + 10000;
            r[4] = 20 * RecordIndex(s, r);
            r[5] = 60;
            r[6] = 600;
            r[7] = 300;
            r[8] = RandomInt(1) + 1;
        }
    }
    for (int k = 100; k <= 499; k++) {
        int32_t* r = Record(s, k);
        if (r[0] <= 0) continue;
        const double a = r[4] * DEGREE;
        const int px = PolarX(r[1], r[3], a), py = PolarY(r[2], r[3], a, 3);
        const int blade = s.imageHandles[r[8]];
        Add(r[7]);
        Turned(s, px, py, r[5] / 100.0, r[5] / 300.0, 0, s.imageHandles[0]);
        Add(r[7] / 4);
        Turned(s, px, py, 2.0, r[6] / 100.0, -1.5707961, blade);
        Add(r[7]);
        Turned(s, px, py, 2.0, 1.0, -1.5707961, blade);
        Turned(s, px, py, 2.0, 1.0, -1.5707961, blade);
        Reset();
        r[0] += 1;
        r[6] = r[6] * 100 / 105;
        r[7] -= 10;
    }
}

}  // namespace chara550_00597

int CSpell_00597::Animate(int f) {
    using namespace chara550_00597;
    const chara550::BodyRow& body = *chara550::FindBody(597);
    if (!OpenFrame(*this, f, body.timing, body.assets)) return ANIM_DONE;
    const int tx = TargetX(), ty = TargetY();
    for (int n = 0; f <= 39 && n < 4; n++) {
        int32_t* r = Spawn(*this, 1000, 1499);
        if (r == nullptr) break;
        r[1] = (tx - RandomInt(240) + 120) * 100;
        r[2] = (ty - RandomInt(600) + 30) * 100;
        r[3] = RandomInt(800) + 400;
        r[4] = RandomInt(3599);
        r[5] = 32 - RandomInt(64);
        r[6] = 6 * f + RandomInt(6 * f + 30) + 30;
        r[7] = RandomInt(120) + 200;
    }
    DrawMotes(*this, 1000, 1499, imageHandles[3]);
    Blades(*this, f);
    Shake(*this, f <= 49 ? (50 - f) / 2 : 0);
    return CloseFrame(*this, f);
}
