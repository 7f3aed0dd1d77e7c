// The bodies of 591, 592 and 593. 591: an opening disc, orbs on a circle
// throwing out petals, scattered sparks and the swirl. 592: an expanding
// ring, the opening disc, scattered sparks and a burst at the centre. 593:
// a rising column, a pulsing flower of petals at the target and drifting
// motes.
#include "platform/platform.h"
#include "spells/chara550_599/bodies.h"
#include "spells/chara550_599/chara550.h"
#include "spells/chara550_599/forms.h"
#include "spells/chara550_599/swirl.h"

using namespace spell_kit;

namespace chara550_00591 {

// Orbs: 1 x, 2 y (hundredths), 3 heading (degrees). Petals: 1 x, 2 y,
// 3 angle (tenths), 4 distance, 5 width, 6 height (thousandths).
void OrbsAndPetals(CSpell& s, int f) {
    // Frames 0 to 38 place twenty orbs 18 degrees apart, a full circle of radius 160 pixels about
    // 400, 280. Frame 40 comes to 360 degrees and lands on the first place again.
    if (f <= 40 && f % 2 == 0) {
        if (int32_t* r = Spawn(s, 0, 99)) {
            const double t = 9 * f * DEGREE;
            r[1] = (int32_t)(std::cos(t) * 16000 + 40000);
            r[2] = (int32_t)(std::sin(t) * 16000 + 28000);
            r[3] = 9 * f + 270;
        }
    }
    for (int k = 0; k <= 99; k++) {
        int32_t* r = Record(s, k);
        if (r[0] <= 0) continue;
        // Nothing in this loop frees an orb, so the fade is what ends them: 100 on frame 100, then
        // 5 less a frame down to 5 on frame 119, against a length of 120 in the row.
        Add(f <= 99 ? 100 : 100 - 5 * (f - 100));
        Rot(s, r[1] / 100, r[2] / 100, 0.8, 0, s.imageHandles[0]);
        Reset();
        r[0] += 1;
        // The age has already been raised here, so an orb throws petals while the new age is below
        // 8 and is just drawn after that. Adding 150 * r[0] turns successive petals 15 degrees
        // further round.
        if (r[0] >= 8) continue;
        if (int32_t* p = Spawn(s, 100, 499)) {
            p[1] = r[1];
            p[2] = r[2];
            p[3] = 10 * r[3] + 150 * r[0];
            p[4] = 0;
            p[5] = 100;
            p[6] = 320;
        }
    }
    for (int k = 100; k <= 499; k++) {
        int32_t* p = Record(s, k);
        if (p[0] <= 0) continue;
        const double a = p[3] * TENTH;
        Add(255);
        Turned(s, PolarX(p[1], p[4], a), PolarY(p[2], p[4], a), p[5] / 1000.0, p[6] / 1000.0, a, s.imageHandles[0]);
        Reset();
        p[0] += 1;
        p[3] += 3;
        // The 120 is added before the scaling so that a petal can leave distance 0: it runs 0,
        // 132, 277. Meanwhile the height shrinks from 320 to 307 and on, and falling below 5 frees
        // the record.
        p[4] = (p[4] + 120) * 110 / 100;
        p[5] = p[5] * 112 / 100;
        p[6] = p[6] * 100 / 104;
        if (p[6] < 5) p[0] = 0;
    }
}

}  // namespace chara550_00591

// The parts share one record pool and must keep to separate ranges: orbs 0-99, petals 100-499,
// sparks 500-999, swirl 1000-1199. The row for 591 has to exist in the table, since the result of
// FindBody is dereferenced at once.
int CSpell_00591::Animate(int f) {
    using namespace chara550_00591;
    const chara550::BodyRow& body = *chara550::FindBody(591);
    if (!OpenFrame(*this, f, body.timing, body.assets)) return ANIM_DONE;
    chara550::OpeningDisc(*this, f, 1320.0, imageHandles[1]);
    OrbsAndPetals(*this, f);
    chara550::ScatterSparks(*this, f, 500, 999, imageHandles[0]);
    // The swirl's orbit angles start from its first record, 1000.
    const chara550::SwirlNumbers swirl = {1000, 1199, 40000, 28000, 2, 0};
    if (f <= 29) chara550::SpawnSwirl(*this, swirl);
    chara550::DrawSwirl(*this, swirl);
    if (f >= 20 && f <= 59) Flash(160 - 4 * (f - 20));
    // Integer division ends the shake early: 13 on frame 20, 1 on frame 94, and 0 from frame 95
    // on.
    Shake(*this, f >= 20 && f <= 99 ? (100 - f) / 6 : 0);
    return CloseFrame(*this, f);
}

// The ranges are the other way round from 591: ring records take 500-999 and the scattered sparks
// 0-499.
int CSpell_00592::Animate(int f) {
    const chara550::BodyRow& body = *chara550::FindBody(592);
    if (!OpenFrame(*this, f, body.timing, body.assets)) return ANIM_DONE;
    // Every fifth frame up to 50 adds six records 60 degrees apart (600 tenths), and 10 * f turns
    // the set by one degree a frame, so the set of frame 5 stands 5 degrees past that of frame 0.
    // The eleven sets need 66 records.
    for (int i = 0; f <= 50 && f % 5 == 0 && i < 6; i++)
        chara550::SpawnRingRecord(*this, 500, 999, 40000, 28000, 8800, 600 * i + 10 * f, 600, 480);
    chara550::DrawRingRecords(*this, 500, 999, imageHandles[1], {80, true, 108, 8});
    chara550::OpeningDisc(*this, f, 1600.0, imageHandles[0]);
    chara550::ScatterSparks(*this, f, 0, 499, imageHandles[1]);
    // The value climbs to 380 on frame 19, drops to 128 on frame 20 as the flash starts, and
    // passes below zero on frame 63.
    Alpha(f <= 19 ? 20 * f : 188 - 3 * f);
    Rot(*this, 400, 300, 0.03 * f + 1, 0, imageHandles[3]);
    Reset();
    if (f >= 20 && f <= 39) Flash(320 - 8 * f);
    Shake(*this, f >= 20 && f <= 99 ? (100 - f) / 4 : 0);
    return CloseFrame(*this, f);
}

namespace chara550_00593 {

// Petals: 1 x, 2 y (pixels), 3 size (thousandths), 4 rate, 5 phase
// (1 opening, 0 closing), 6 timer, 7 picture slot, 8 alpha.
void Flower(CSpell& s, int f) {
    if (f <= 45) {
        if (int32_t* r = Spawn(s, 0, 99)) {
            r[1] = 400;
            r[2] = s.TargetY();
            r[3] = RandomInt(120) + 200;
            r[4] = RandomInt(40) + 40;
            r[5] = 1;
            r[6] = RandomInt(20) + 10;
            r[7] = RandomInt(3);
            r[8] = RandomInt(160) + 200;
        }
    }
    for (int k = 0; k <= 99; k++) {
        int32_t* r = Record(s, k);
        if (r[0] <= 0) continue;
        Add(r[8]);
        Matrix(s, r[1], r[2], r[3] / 1000.0, r[3] / 3000.0, 0, s.imageHandles[r[7]]);
        Reset();
        r[0] += 1;
        // The rate is in thousandths. A size of 300 at rate 50 opens to 315 or closes to 285, and
        // the next line then adds 1.2 percent in both phases, giving 318 or 288, so the flower
        // gains size overall.
        r[3] = r[5] == 1 ? (r[4] + 1000) * r[3] / 1000 : r[3] * 1000 / (r[4] + 1000);
        r[3] = r[3] * 1012 / 1000;
        r[6] -= 1;
        if (r[6] <= 0) {
            // The phase flips first because the new timer depends on the new phase: closing gets a
            // base of 5 frames and opening one of 10, so petals tend to open for longer than they
            // close.
            r[5] = r[5] == 1 ? 0 : 1;
            r[6] = r[5] == 0 ? RandomInt(10) + 5 : RandomInt(20) + 10;
        }
        r[8] -= 8;
    }
}

}  // namespace chara550_00593

int CSpell_00593::Animate(int f) {
    using namespace chara550_00593;
    const chara550::BodyRow& body = *chara550::FindBody(593);
    if (!OpenFrame(*this, f, body.timing, body.assets)) return ANIM_DONE;
    const int ty = TargetY();
    // The glow reaches 632 on frame 79, restarts at 255 on frame 80 and loses 16 a frame, leaving
    // 15 on frame 95. The column and the disc at the target share it and so fade together.
    const int glow = f <= 79 ? 8 * f : 1535 - 16 * f;
    Add(glow);
    Rot(*this, 400, 800, 0.04 * f + 2, 3.1415922, imageHandles[5]);
    Reset();
    Add(glow);
    Turned(*this, 400, ty, 0.02 * f + 2, (0.02 * f + 2) / 3, 3.1415922, imageHandles[6]);
    Reset();
    Flower(*this, f);
    if (f <= 49) SpawnSparks(*this, 100, 499, 2, {100, 600, ty - 70, 80, 1600, 5400, 1000, 1500});
    DrawSparks(*this, 100, 499, imageHandles[4], 104);
    return CloseFrame(*this, f);
}
