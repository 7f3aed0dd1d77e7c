// The bodies of 580, 581, 585 and 586. 580: pillars of light, a narrowing
// beam and falling orbs that shed sparks. 581: a spreading ring of flames,
// embers and two bursts of rays from the centre. 585: blades and streaks
// sweeping in from the left edge with wheels shedding sparks. 586: the
// strike set, twenty-three strikes coming ever faster under pulsing
// flashes.
#include "platform/platform.h"
#include "spells/chara550_599/bodies.h"
#include "spells/chara550_599/chara550.h"
#include "spells/chara550_599/forms.h"
#include "spells/chara550_599/strike_set.h"

using namespace spell_kit;

namespace chara550_00580 {

// Orbs: 1 x, 2 y (hundredths), 3 fall, 4 scale (hundredths), 5 glow,
// 6 divisor (the record number + 1).
void Orbs(CSpell& s, int f) {
    // Ten orbs, one on each even frame from 10 to 28, each starting 80 pixels below the target.
    if (f >= 10 && f <= 28 && f % 2 == 0) {
        if (int32_t* r = Spawn(s, 0, 99)) {
            r[1] = s.TargetX() * 100;
            r[2] = (s.TargetY() + 80) * 100;
            r[3] = 1200;
            r[4] = 50;
            r[5] = 0;
            // The one added keeps record 0 from dividing by zero. The divisor dims later records:
            // a glow of 200 gives 200 in record 0 but 20 in record 9.
            r[6] = RecordIndex(s, r) + 1;
        }
    }
    for (int k = 0; k <= 99; k++) {
        int32_t* r = Record(s, k);
        if (r[0] <= 0) continue;
        Add(r[5] / r[6]);
        Rot(s, r[1] / 100, r[2] / 100, r[4] / 100.0, 0, s.imageHandles[1]);
        Reset();
        r[0] += 1;
        r[2] += r[3];
        // The fall loses 200 a frame, so an orb sinks 42 pixels in six frames, hangs for one and
        // then rises ever faster.
        r[3] -= 200;
        r[4] += 1;
        r[5] += 20;
        if (int32_t* m = Spawn(s, 200, 999)) {
            m[1] = r[1] - RandomInt(12000) + 6000;
            m[2] = r[2] - RandomInt(12000) + 6000;
            FillTrailingMote(m);
            // Set after FillTrailingMote, so that this value stands whatever the fill puts there.
            m[7] = RandomInt(120) + 200;
        }
    }
}

}  // namespace chara550_00580

int CSpell_00580::Animate(int f) {
    using namespace chara550_00580;
    const chara550::BodyRow& body = *chara550::FindBody(580);
    if (!OpenFrame(*this, f, body.timing, body.assets)) return ANIM_DONE;
    const int tx = TargetX();
    if (f <= 50 && f % 2 == 0) chara550::SpawnPillar(*this, 100, 199, (tx - RandomInt(280) + 140) * 100);
    chara550::DrawPillars(*this, 100, 199, imageHandles[2]);
    if (f <= 49) {
        Add(255);
        // The beam narrows from 16 to 0.32 at frame 49; one frame later the width would be zero.
        Turned(*this, tx, 300, 16 - 0.32 * f, 2.0, 0, imageHandles[0]);
        Reset();
    }
    // Orbs sheds its motes before they are drawn, so new ones show in the same frame and lie over
    // the orbs.
    Orbs(*this, f);
    DrawTrailingMotes(*this, 200, 999, imageHandles[6], 300.0, -5);
    Shake(*this, f <= 69 ? (70 - f) / 3 : 0);
    return CloseFrame(*this, f);
}

namespace chara550_00581 {

// Rays: 1 x, 2 y (centre), 3 distance, 4 angle (degrees), 5 width,
// 6 length (hundredths); they stand still and narrow.
void Rays(CSpell& s, int first, int last, bool spawn, int distanceBase, int distanceRange, int handle) {
    // Each call spawns, draws and ages only the records from first to last. Two calls in a frame
    // need ranges that do not overlap, or the shared rays would narrow twice as fast.
    if (spawn) {
        if (int32_t* r = Spawn(s, first, last)) {
            r[1] = 40000;
            r[2] = 30000;
            r[3] = RandomInt(distanceRange) + distanceBase;
            r[4] = RandomInt(359);
            r[5] = RandomInt(120) + 80;
            r[6] = 800;
        }
    }
    for (int k = first; k <= last; k++) {
        int32_t* r = Record(s, k);
        if (r[0] <= 0) continue;
        const double a = r[4] * DEGREE;
        const int px = PolarX(r[1], r[3], a), py = PolarY(r[2], r[3], a);
        Alpha(128);
        Turned(s, px, py, r[5] / 100.0, r[6] / 100.0, a, handle);
        Add(255);
        Turned(s, px, py, r[5] / 100.0, r[6] / 100.0, a, handle);
        Reset();
        r[0] += 1;
        // The width loses about a quarter a frame, 200, 151, 114, and rounding down brings it to
        // 0. The record is not freed, but neither caller spawns more than 16 rays into its 200
        // records.
        r[5] = r[5] * 100 / 132;
    }
}

}  // namespace chara550_00581

int CSpell_00581::Animate(int f) {
    using namespace chara550_00581;
    const chara550::BodyRow& body = *chara550::FindBody(581);
    if (!OpenFrame(*this, f, body.timing, body.assets)) return ANIM_DONE;
    // The ring: consecutive records stand 4.5 degrees apart.
    for (int n = 0; f <= 39 && n < 4; n++) {
        int32_t* r = chara550::SpawnRingRecord(*this, 500, 999, 40000, 30000, 8000, 0, 300, 400);
        if (r == nullptr) break;
        // Replaces the angle after the spawn. At 45 tenths a record, 80 records in a row close the
        // circle, and each frame's four cover 18 degrees of it.
        r[4] = 45 * RecordIndex(*this, r) + 2700;
    }
    chara550::DrawRingRecords(*this, 500, 999, imageHandles[0], {100, false, 112, 6});
    for (int n = 0; f <= 39 && n < 3; n++) {
        int32_t* r = Spawn(*this, 1000, 1499);
        if (r == nullptr) break;
        // The scatter widens with the frame: all motes start at the centre on frame 0 and lie
        // within 360 pixels of it on each axis at frame 30.
        r[1] = (400 + 12 * f - RandomInt(24 * f)) * 100;
        r[2] = (300 + 12 * f - RandomInt(24 * f)) * 100;
        FillMote(r);
        // Adds to what FillMote stored, so it must come after it.
        r[6] += 12 * f;
    }
    DrawMotes(*this, 1000, 1499, imageHandles[3]);
    // The near rays come first, 100 to 180 pixels out; the far ones, 240 to 480 pixels out, join
    // at frame 20.
    Rays(*this, 100, 299, f <= 30 && f % 2 == 0, 10000, 8000, imageHandles[1]);
    Rays(*this, 300, 499, f >= 20 && f <= 48 && f % 2 == 0, 24000, 24000, imageHandles[2]);
    Shake(*this, f <= 49 ? (50 - f) / 3 : 0);
    return CloseFrame(*this, f);
}

namespace chara550_00585 {

// Blades: 1 x, 2 y (hundredths), 3 scale, 4 angle (tenths), 5 spin, 6 alpha.
void Blades(CSpell& s, int f) {
    for (int n = 0; f <= 30 && n < 2; n++) {
        int32_t* r = Spawn(s, 1000, 1199);
        if (r == nullptr) break;
        // The starting point sweeps right by 48 pixels a frame, from beyond the left edge at frame
        // 0 to about 1200 pixels at frame 30.
        r[1] = (48 * f - 150 - RandomInt(100)) * 100;
        r[2] = (s.TargetY() + 10 - RandomInt(100)) * 100;
        r[3] = 500 + RandomInt(500);
        r[4] = RandomInt(3599);
        r[5] = 100 + RandomInt(60);
        r[6] = 200 + RandomInt(200);
    }
    for (int k = 1000; k <= 1199; k++) {
        int32_t* r = Record(s, k);
        if (r[0] <= 0) continue;
        Add(r[6]);
        // One scale is a third of the other, which makes the blade long and thin while it spins 10
        // to 16 degrees a frame.
        Matrix(s, r[1] / 100, r[2] / 100, r[3] / 3000.0, r[3] / 1000.0, r[4] * TENTH, s.imageHandles[4]);
        Reset();
        r[0] += 1;
        r[3] = r[3] * 103 / 100;
        r[4] += r[5];
        r[6] -= 10;
    }
}

}  // namespace chara550_00585

int CSpell_00585::Animate(int f) {
    using namespace chara550_00585;
    const chara550::BodyRow& body = *chara550::FindBody(585);
    if (!OpenFrame(*this, f, body.timing, body.assets)) return ANIM_DONE;
    const int ty = TargetY();
    Blades(*this, f);
    // Steady at 128 through frame 65, then 8 less a frame, reaching 0 at frame 81.
    Add(f <= 64 ? 128 : 128 - 8 * (f - 65));
    Turned(*this, -200, 300, 2.0, 2 + 0.1 * f, 1.5707961, imageHandles[0]);
    Reset();
    // Wheels shedding two sparks a frame that fade in as they shrink.
    chara550::SpawnWheel(*this, f, 100, 199);
    for (int k = 100; k <= 199; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        int32_t x, y;
        // DrawWheel hands the wheel's place back through x and y, in hundredths, and the sparks
        // scatter about 20 pixels around it.
        chara550::DrawWheel(*this, r, imageHandles[1], x, y);
        for (int n = 0; n < 2; n++) {
            int32_t* m = Spawn(*this, 500, 999);
            if (m == nullptr) break;
            m[1] = x - RandomInt(4000) + 2000;
            m[2] = y - RandomInt(4000) + 2000;
            FillTrailingMote(m);
            m[7] = 0;
        }
    }
    DrawTrailingMotes(*this, 500, 999, imageHandles[1], 1000.0, 10);
    if (f <= 36) chara550::SpawnWideningStreak(*this, 0, 99, (ty + 80 - RandomInt(240)) * 100);
    chara550::DrawWideningStreaks(*this, 0, 99, imageHandles[3]);
    if (f >= 20 && f <= 34) Flash(120 - 8 * (f - 20));
    Shake(*this, f <= 69 ? (70 - f) / 4 : 0);
    return CloseFrame(*this, f);
}

namespace chara550_00586 {

// The gaps shrink from 14 frames to 2. Each entry that equals the frame spawns a strike, so a
// repeated number would give two at once.
const int kStrikeFrames[] = {0,  14, 25, 34, 41, 47, 52, 56, 59, 62, 65, 67,
                             69, 71, 73, 75, 77, 79, 81, 83, 85, 87, 89};
const chara550::StrikeNumbers kStorm = {-1, -24000, 100, 10, 400, 10, 120};

// The shake jumps back to 14 at each of the first four strikes, frames 0, 14, 25 and 34, and dies
// down between them. From frame 41 it builds from 8 to 20 at frame 103, then stops.
int StormShake(int f) {
    if (f <= 13) return 14 - f;
    if (f <= 24) return 28 - f;
    if (f <= 33) return 39 - f;
    if (f <= 40) return 48 - f;
    if (f <= 103) return (f - 40) / 5 + 8;
    return 0;
}

}  // namespace chara550_00586

int CSpell_00586::Animate(int f) {
    using namespace chara550_00586;
    const chara550::BodyRow& body = *chara550::FindBody(586);
    if (!OpenFrame(*this, f, body.timing, body.assets)) return ANIM_DONE;
    const int tx = TargetX(), ty = TargetY();
    for (int frame : kStrikeFrames) {
        if (frame != f) continue;
        const int x = (tx - RandomInt(200) + 100) * 100;
        const int y = (ty - RandomInt(200) + 60) * 100;
        chara550::SpawnStrike(*this, x, y);
    }
    chara550::StrikeSet(*this, kStorm);
    // The first four branches count from the same strike frames as StormShake, so a change to the
    // early entries of kStrikeFrames must be carried into both. From frame 41 the flash goes by f
    // % 10 and no longer follows the single strikes.
    if (f <= 13) Flash(50 - 5 * f);
    else if (f <= 24) Flash(50 - 5 * (f - 14));
    else if (f <= 33) Flash(50 - 5 * (f - 25));
    else if (f <= 40) Flash(50 - 5 * (f - 34));
    else if (f <= 99) Flash(50 - 5 * (f % 10));
    if (f >= 70 && f <= 109) Flash(7 * (f - 80));
    if (f >= 110 && f <= 119) Flash(120 - 12 * (f - 110));
    Shake(*this, StormShake(f));
    return CloseFrame(*this, f);
}
