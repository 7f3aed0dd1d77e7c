// The bodies of character 16's own spells. 575: two unseen comets crossing
// the screen, shedding flames that throw petals, and falling embers. 576:
// a turning disc at the centre, twenty orbiting lights that grow rays,
// streaks, and a white-out. 577: two comets trailing sparks that burst
// into fixed rings of blades. 578: five orbs rising in a spiral and
// scattering sparks, a glow and pillars rising from below, and a closing
// white-out.
#include <algorithm>

#include "app/system.h"
#include "platform/platform.h"
#include "spells/chara550_599/bodies.h"
#include "spells/chara550_599/chara550.h"
#include "spells/chara550_599/forms.h"

using namespace spell_kit;

namespace chara550_00575 {

// Comets: 1 x, 2 y (hundredths), 3 heading (tenths), 4 speed, 5 turn,
// 6 side (degrees). Flames: 1 x, 2 y, 3 size (hundredths), 4 angle,
// 5 course (degrees). Petals: 1 x, 2 y, 3 direction, 4 speed, 5 width,
// 6 height, 7 picture slot. Embers: 1 x, 2 y, 3 drift, 4 climb, 5 scale,
// 6 decay, 7 picture slot.
void SpawnComet(CSpell& s, int32_t x, int32_t y, int heading, int speed, int turn, int side) {
    int32_t* r = Spawn(s, 0, 99);
    if (r == nullptr) return;
    r[1] = x;
    r[2] = y;
    r[3] = heading;
    r[4] = speed;
    r[5] = turn;
    r[6] = side;
}

// The comets themselves are not drawn; they show only through what they shed. Each moves on its
// present heading, then turns, then leaves one flame and one ember within about 48 pixels of its
// new place. Nothing here frees a comet, so it sheds for as long as this is called.
void MoveComets(CSpell& s) {
    for (int k = 0; k <= 99; k++) {
        int32_t* r = Record(s, k);
        if (r[0] <= 0) continue;
        r[0] += 1;
        r[1] += StepX(r[4], r[3] * TENTH);
        r[2] += StepY(r[4], r[3] * TENTH);
        r[3] += r[5];
        // Flames and embers have separate ranges, so a full range costs only that one flame or
        // ember and the comet flies on.
        if (int32_t* m = Spawn(s, 100, 499)) {
            m[1] = r[1] - RandomInt(9600) + 4800;
            m[2] = r[2] - RandomInt(9600) + 4800;
            m[3] = RandomInt(150) + 150;
            m[4] = RandomInt(359);
            // The heading is cut to whole degrees and turned by the side, so petals leave across
            // the path. The first comet turns from 300 to 294 tenths in its first frame, giving 29
            // + 90 = 119 degrees.
            m[5] = r[3] / 10 + r[6];
        }
        if (int32_t* e = Spawn(s, 1000, 1499)) {
            e[1] = r[1] - RandomInt(9600) + 4800;
            e[2] = r[2] - RandomInt(9600) + 4800;
            e[3] = 240 - RandomInt(480);
            e[4] = -RandomInt(1200);
            e[5] = RandomInt(700) + 300;
            e[6] = RandomInt(2) + 95;
            e[7] = RandomInt(4) + 6;
        }
    }
}

void Flames(CSpell& s) {
    for (int k = 100; k <= 499; k++) {
        int32_t* r = Record(s, k);
        if (r[0] <= 0) continue;
        Add(255);
        Rot(s, r[1] / 100, r[2] / 100, r[3] / 100.0, r[4] * DEGREE, s.imageHandles[0]);
        // The second copy is a quarter larger, since it divides by 80 and not 100, and lies 60
        // degrees back from the first.
        Rot(s, r[1] / 100, r[2] / 100, r[3] / 80.0, (r[4] - 60) * DEGREE, s.imageHandles[0]);
        Reset();
        r[0] += 1;
        // The size loses a twentieth and one more: 300 becomes 284, while a small flame goes 10,
        // 8, 6, 4, 2 and is freed below 3.
        r[3] = r[3] * 95 / 100 - 1;
        // The age passes 2 once, so a flame throws at most one petal. It goes along the course
        // stored when the flame was shed, give or take some 6 degrees.
        if (r[0] == 2) {
            if (int32_t* p = Spawn(s, 500, 999)) {
                p[1] = r[1];
                p[2] = r[2];
                p[3] = r[5] + RandomInt(12) - 6;
                p[4] = 400;
                p[5] = 100;
                p[6] = 128;
                p[7] = RandomInt(4) + 1;
            }
        }
        if (r[3] < 3) r[0] = 0;
    }
}

void Petals(CSpell& s) {
    for (int k = 500; k <= 999; k++) {
        int32_t* r = Record(s, k);
        if (r[0] <= 0) continue;
        Add(255);
        Turned(s, r[1] / 100, r[2] / 100, r[5] / 1000.0, r[6] / 1000.0, r[3] * DEGREE, s.imageHandles[r[7]]);
        Reset();
        r[0] += 1;
        r[1] += StepX(r[4], r[3] * DEGREE);
        r[2] += StepY(r[4], r[3] * DEGREE);
        // The speed gains 7 percent a frame, 400, 428, 457, so petals rush away after a slow
        // start.
        r[4] = r[4] * 107 / 100;
        // Only the width grows, 100, 116, 134, and only below age 24; the height stays at 128,
        // which draws the petal out into a long shape.
        if (r[0] < 24) r[5] = r[5] * 116 / 100;
    }
}

void Embers(CSpell& s) {
    for (int k = 1000; k <= 1499; k++) {
        int32_t* r = Record(s, k);
        if (r[0] <= 0) continue;
        Add(255);
        Rot(s, r[1] / 100, r[2] / 100, r[5] / 1000.0, 0, s.imageHandles[r[7]]);
        Reset();
        r[0] += 1;
        r[1] += r[3];
        r[2] += r[4];
        // Climb starts at zero or negative, which is upwards. An ember at -1200 slows to a stop
        // after 24 frames and falls from then on.
        r[4] += 50;
        r[5] = r[5] * r[6] / 100;
    }
}

}  // namespace chara550_00575

int CSpell_00575::Animate(int f) {
    using namespace chara550_00575;
    // The result is dereferenced at once, so the body table must hold a row for 575.
    const chara550::BodyRow& body = *chara550::FindBody(575);
    if (!OpenFrame(*this, f, body.timing, body.assets)) return ANIM_DONE;
    if (f == 0) {
        SpawnComet(*this, 10000, 2000, 300, 1800, -6, 90);
        SpawnComet(*this, 80000, 6000, 1600, 2100, 7, -90);
    }
    // The order lets a flame shed by MoveComets be drawn in the same frame, and a petal thrown by
    // Flames be drawn by Petals right after it.
    MoveComets(*this);
    Flames(*this);
    Petals(*this);
    Embers(*this);
    if (f <= 19) Flash(150 - 8 * f);
    // The shake falls from 30 to 6 over frames 0 to 24, holds at 5 through frame 59 and then
    // stops.
    Shake(*this, f <= 24 ? 30 - f : f <= 59 ? 5 : 0);
    return CloseFrame(*this, f);
}

namespace chara550_00576 {

// Index of the scratch word that carries the disc's angle, in tenths of a degree, from one frame
// to the next.
constexpr int TURN = 99999;

// Lights: 1 x, 2 y (centre), 3 radius, 4 angle (tenths), 5 spin angle
// (degrees), 6 spin, 7 scale (hundredths).
void Lights(CSpell& s, int f) {
    // All twenty lights are made on frame 0, 18 degrees apart. Radii are in hundredths of a pixel,
    // so they begin 5 or 3.2 pixels from the centre and spread from there.
    if (f == 0) {
        for (int i = 0; i < 20; i++) {
            int32_t* r = Spawn(s, 0, 99);
            if (r == nullptr) break;
            r[1] = 40000;
            r[2] = 28000;
            r[3] = i % 2 == 0 ? 500 : 320;
            r[4] = 180 * i;
            r[5] = RandomInt(359);
            r[6] = RandomInt(3) + 2;
            if (RandomInt(1) == 0) r[6] = -r[6];
            r[7] = i % 2 == 0 ? 50 : 40;
        }
    }
    for (int k = 0; k <= 99; k++) {
        int32_t* r = Record(s, k);
        if (r[0] <= 0) continue;
        const int px = PolarX(r[1], r[3], r[4] * TENTH), py = PolarY(r[2], r[3], r[4] * TENTH);
        Alpha(128);
        Rot(s, px, py, r[7] / 100.0, r[5] * DEGREE, s.imageHandles[0]);
        Reset();
        r[0] += 1;
        // The factor sinks with age, from 1.20 at age 10 (500 becomes 600) to 1.01 at age 29, so
        // the circle opens quickly and settles without a jerk.
        if (r[0] < 30) r[3] = (130 - r[0]) * r[3] / 100;
        const int step = f <= 39 ? 4 : 8;
        // The direction goes by the record number, so neighbouring records orbit against each
        // other. The step doubles from 0.4 to 0.8 degrees at frame 40.
        r[4] += k % 2 == 0 ? step : -step;
        r[5] += r[6];
        if (r[0] >= 40) {
            Add(255);
            // The ray starts at the place where the light was just drawn. Its second factor grows
            // by 0.06 a frame from 0.4, reaching 1.6 at age 60.
            Turned(s, px, py, 2.0, 0.06 * (r[0] - 40) + 0.4, r[4] * TENTH, s.imageHandles[2]);
            Reset();
        }
    }
}

// Streaks: 1 x, 2 y (centre), 3 radius, 4 angle (degrees), 5 scale
// (thousandths), 6 growth, 7 turn, 8 fade, 9 spin angle (degrees).
void Streaks(CSpell& s, int f) {
    // The frame window sits in the loop condition. Two streaks a frame over frames 30 to 79 make
    // at most 100, half of what the range holds.
    for (int n = 0; f >= 30 && f <= 79 && n < 2; n++) {
        int32_t* r = Spawn(s, 100, 299);
        if (r == nullptr) break;
        r[1] = 40000;
        r[2] = 28000;
        r[3] = RandomInt(4000) + 8000;
        r[4] = RandomInt(359);
        r[5] = RandomInt(250) + 50;
        r[6] = RandomInt(40) + 5;
        r[7] = RandomInt(10) - 5;
        r[8] = -RandomInt(10);
        r[9] = RandomInt(359);
    }
    for (int k = 100; k <= 299; k++) {
        int32_t* r = Record(s, k);
        if (r[0] <= 0) continue;
        Add(255);
        Rot(s, PolarX(r[1], r[3], r[4] * DEGREE), PolarY(r[2], r[3], r[4] * DEGREE), r[5] / 1000.0, r[9] * DEGREE,
            s.imageHandles[3]);
        SetBlendMode(BLEND_NONE, 0);
        r[0] += 1;
        r[3] = (r[3] + r[6]) * 104 / 100;
        // Growth of 8 percent is capped at 3000 before the fade is taken off. With a fade of -10 a
        // scale of 300 still grows, to 314, while 50 drops to 44 and keeps shrinking until it
        // falls below zero and is freed.
        r[5] = std::min(r[5] * 108 / 100, 3000);
        r[4] += r[7];
        r[5] += r[8];
        if (r[5] < 0) r[0] = 0;
    }
}

}  // namespace chara550_00576

int CSpell_00576::Animate(int f) {
    using namespace chara550_00576;
    const chara550::BodyRow& body = *chara550::FindBody(576);
    if (!OpenFrame(*this, f, body.timing, body.assets)) return ANIM_DONE;
    int32_t* w = animScratch.Words();
    // The word outlives a frame, so it has to be cleared before the first draw reads it.
    if (f == 0) w[TURN] = 0;
    // The disc, lights and streaks all end with frame 89; from frame 90 only the flash is left.
    if (f <= 89) {
        Add(std::min(10 * f, 160));
        Rot(*this, 400, 280, 1.8, w[TURN] * TENTH, imageHandles[1]);
        Reset();
        w[TURN] += chara550::DiscTurnStep(f);
        Lights(*this, f);
        Streaks(*this, f);
    }
    // The first flash sinks from 120 to 8. The second climbs from 0 at frame 60 to 145 at frame
    // 89, and the last jumps to 200 on the very frame the drawing stops, reaching 0 at frame 100.
    if (f >= 40 && f <= 54) Flash(440 - 8 * f);
    if (f >= 60 && f <= 89) Flash(5 * f - 300);
    if (f >= 90) Flash(2000 - 20 * f);
    Shake(*this, f >= 40 && f <= 89 ? (f - 40) / 3 : 0);
    return CloseFrame(*this, f);
}

namespace chara550_00577 {

// Comets: 1 x, 2 y (hundredths), 3 direction (degrees), 4 speed, 5 scale
// (thousandths), 6 turn. Sparks: 1 x, 2 y, 3 direction, 4 speed, 5 scale.
// Rings: 1 x, 2 y (the burst point), 3 orbit angle, 4 drawn angle (degrees),
// 5 picture slot, 6 stretch (thousandths).
void SpawnComet(CSpell& s, int32_t x, int32_t y, int direction, int speed, int turn) {
    int32_t* r = Spawn(s, 0, 99);
    if (r == nullptr) return;
    r[1] = x;
    r[2] = y;
    r[3] = direction;
    r[4] = speed;
    r[5] = 1400;
    r[6] = turn;
}

// A comet lives in two stages: below age 30 it flies, slows, shrinks and sheds sparks; at 30 it
// throws its blades and stays where it is, fading under two widening glows.
void Comets(CSpell& s) {
    for (int k = 0; k <= 99; k++) {
        int32_t* r = Record(s, k);
        if (r[0] <= 0) continue;
        // Drawing uses the age from before the increment, while movement and burst use the new
        // one. The burst therefore comes one frame before the glows first appear.
        const int age = r[0];
        Add(age < 30 ? 255 : 255 - 5 * (age - 30));
        Rot(s, r[1] / 100, r[2] / 100, r[5] / 1000.0, 0, s.imageHandles[0]);
        Reset();
        if (age >= 30) {
            Add(320 - 6 * (age - 30));
            Rot(s, r[1] / 100, r[2] / 100, 1.8 + 0.03 * (age - 30), 0, s.imageHandles[4]);
            Add(150 - 2 * (age - 30));
            Rot(s, r[1] / 100, r[2] / 100, 1.8 + 0.06 * (age - 30), 0, s.imageHandles[5]);
            Reset();
        }
        r[0] += 1;
        if (r[0] < 30) {
            r[1] += StepX(r[4], r[3] * DEGREE);
            r[2] += StepY(r[4], r[3] * DEGREE);
            r[4] = r[4] * 94 / 100;
            r[3] += r[6];
            r[5] = r[5] * 97 / 100;
            // Counts down to the burst, so later sparks are slower and smaller: the base speed is
            // 400 + 8 * 28 = 624 at age 2 but 408 at age 29.
            const int k30 = 30 - r[0];
            for (int n = 0; n < 2; n++) {
                int32_t* p = Spawn(s, 100, 499);
                if (p == nullptr) break;
                p[1] = r[1];
                p[2] = r[2];
                p[3] = RandomInt(359);
                p[4] = 400 + 8 * k30 + RandomInt(400 + 8 * k30);
                p[5] = 250 + 7 * k30 + RandomInt(250 + 7 * k30);
            }
        } else if (r[0] == 30) {
            // Two full circles of twenty blades share the same places. Blades 5 and 25 both stand
            // at 90 degrees, but are drawn at 180 and 720 degrees, so they face opposite ways and
            // use slots 2 and 3.
            for (int i = 0; i < 40; i++) {
                int32_t* g = Spawn(s, 500, 999);
                if (g == nullptr) break;
                g[1] = r[1];
                g[2] = r[2];
                g[3] = 18 * i;
                g[4] = 18 * i + 180 * (i / 20) + 90;
                g[5] = 2 + i / 20;
                g[6] = 1000;
            }
        }
    }
}

void SparksAndRings(CSpell& s) {
    for (int k = 100; k <= 499; k++) {
        int32_t* r = Record(s, k);
        if (r[0] <= 0) continue;
        Add(255);
        Rot(s, r[1] / 100, r[2] / 100, r[5] / 1000.0, 0, s.imageHandles[1]);
        Reset();
        r[0] += 1;
        r[1] += StepX(r[4], r[3] * DEGREE);
        r[2] += StepY(r[4], r[3] * DEGREE);
        r[4] = r[4] * 96 / 100;
        r[5] = r[5] * 94 / 100;
        // Sparks lose 6 percent of their scale a frame, 500, 470, 441, and give their record back
        // below 12.
        if (r[5] < 12) r[0] = 0;
    }
    for (int k = 500; k <= 999; k++) {
        int32_t* r = Record(s, k);
        if (r[0] <= 0) continue;
        const double a = r[3] * DEGREE;
        Add(660 - 10 * r[0]);
        // The orbit angle never changes, so a blade stays 50 pixels from the burst point. Only its
        // own angle and its stretch move, the two circles turning opposite ways.
        Turned(s, PolarX(r[1], 5000, a), PolarY(r[2], 5000, a), 2.0, r[6] / 1000.0, r[4] * DEGREE,
               s.imageHandles[r[5]]);
        Reset();
        r[0] += 1;
        r[6] = r[6] * 95 / 100;
        r[4] += r[5] == 2 ? 1 : -1;
    }
}

}  // namespace chara550_00577

int CSpell_00577::Animate(int f) {
    using namespace chara550_00577;
    const chara550::BodyRow& body = *chara550::FindBody(577);
    if (!OpenFrame(*this, f, body.timing, body.assets)) return ANIM_DONE;
    if (f == 0) SpawnComet(*this, 4000, 30000, 35, 5000, -4);
    // Twelve frames after the first comet, as the second burst follows the first. The flashes and
    // shakes starting at frames 30 and 42 keep that same gap and must move with these frames.
    if (f == 12) SpawnComet(*this, 40000, 0, 160, 3800, -5);
    Comets(*this);
    SparksAndRings(*this);
    if (f >= 30 && f <= 41) Flash(70 - 7 * (f - 30));
    if (f >= 42 && f <= 61) Flash(70 - 4 * (f - 42));
    Shake(*this, f >= 30 && f <= 41 ? (50 - f) / 2 : f >= 42 && f <= 61 ? (62 - f) / 2 : 0);
    return CloseFrame(*this, f);
}

namespace chara550_00578 {

// Sparks: 1 x, 2 y (hundredths), 3 speed, 4 direction (degrees), 5 scale
// (thousandths), 6 picture slot. Orbs: 1 x, 2 y (centre), 3 radius, 4 angle
// (tenths), 5 scale (hundredths), 6 picture slot.
void Sparks(CSpell& s) {
    for (int k = 100; k <= 1999; k++) {
        int32_t* r = Record(s, k);
        if (r[0] <= 0) continue;
        Add(255);
        Rot(s, r[1] / 100, r[2] / 100, r[5] / 1000.0, 0, s.imageHandles[r[6]]);
        Reset();
        r[0] += 1;
        r[1] += StepX(r[3], r[4] * DEGREE);
        r[2] += StepY(r[3], r[4] * DEGREE);
        r[3] = r[3] * 100 / 120;
        r[5] = r[5] * 100 / 104;
        // Division rounds down, so the scale loses at least 1 a frame and each spark is sure to be
        // freed.
        if (r[5] < 4) r[0] = 0;
    }
}

void Orbs(CSpell& s, int f) {
    for (int i = 0; f == 0 && i < 5; i++) {
        int32_t* r = Spawn(s, 0, 99);
        r[1] = 40000;
        r[2] = 44000;
        r[3] = 24000;
        // The five orbs stand 72 degrees apart. Orb i uses picture slot i and its sparks slot i +
        // 5, which fills slots 0 to 9.
        r[4] = 720 * i;
        r[5] = 40;
        r[6] = i;
    }
    for (int k = 0; k <= 99; k++) {
        int32_t* r = Record(s, k);
        if (r[0] <= 0) continue;
        const double a = r[4] * TENTH;
        // Dividing the sine by 3 flattens the orbit into an ellipse seen at a slant. The position
        // stays in hundredths because the sparks below start from it.
        const int32_t px = (int32_t)(r[1] + r[3] * std::cos(a)), py = (int32_t)(r[2] + r[3] * std::sin(a) / 3);
        Add(255);
        Rot(s, px / 100, py / 100, r[5] / 100.0, 0, s.imageHandles[r[6]]);
        Reset();
        r[0] += 1;
        // Climb and turn both grow with age: at age 60 the centre rises 3 pixels and the orb turns
        // 6 degrees in a frame, while the radius gains a steady pixel.
        r[2] -= 5 * r[0];
        r[4] += r[0];
        r[3] += 100;
        r[5] += 1;
        for (int n = 0; n < 2; n++) {
            int32_t* p = Spawn(s, 100, 1999);
            if (p == nullptr) break;
            p[1] = px;
            p[2] = py;
            p[3] = RandomInt(1000);
            p[4] = RandomInt(359);
            p[5] = RandomInt(300) + 100;
            p[6] = r[6] + 5;
        }
    }
}

// Pillars stand below the bottom edge: 1 x, 2 y, 3 no rise, 4 width,
// 5 height, 6 alpha.
void Pillars(CSpell& s, int f) {
    // One pillar a frame up to frame 39, two up to 79 and three up to 99 make 180 in all, well
    // within the range.
    for (int n = 0; f <= 99 && n < f / 40 + 1; n++) {
        int32_t* r = Spawn(s, 2000, 2999);
        if (r == nullptr) break;
        const int h = RandomInt(359);
        // The spread is nil at frame 28 and about 288 pixels at frame 68. Before frame 28 it is
        // negative, which only swaps the sides.
        const int spread = (f - 28) * 720 * (RandomInt(40) + 80) / 100;
        r[1] = (int32_t)(std::cos(h * DEGREE) * spread + 40000);
        r[2] = 90000;
        r[3] = 0;
        r[4] = RandomInt(80) + 60;
        r[5] = RandomInt(360) + 120;
        r[6] = RandomInt(150) + 100;
    }
    chara550::DrawRising(s, 2000, 2999, s.imageHandles[10], 4, true);
}

}  // namespace chara550_00578

int CSpell_00578::Animate(int f) {
    using namespace chara550_00578;
    const chara550::BodyRow& body = *chara550::FindBody(578);
    if (!OpenFrame(*this, f, body.timing, body.assets)) return ANIM_DONE;
    if (f <= 119) {
        // The glow at the bottom edge does not shake.
        Add(3 * f);
        for (int n = 0; n < 2 && system != nullptr; n++)
            system->DrawImageTurned(400, 600, 1.0, 0.02 * f + 0.5, 0, imageHandles[11], 0);
        Reset();
        // Sparks run before Orbs, so those shed in this frame are first drawn in the next, and the
        // orbs lie over the older ones.
        Sparks(*this);
        Orbs(*this, f);
        Pillars(*this, f);
    }
    if (f >= 80 && f <= 119) Flash(6 * f - 480);
    if (f >= 120) Flash(1560 - 12 * f);
    Shake(*this, f <= 119 ? f / 6 : 0);
    return CloseFrame(*this, f);
}
