/*
 * Spawns, draws and steps particles that live as small integer records in a spell's scratch
 * memory. A spawner claims a free record between first and last and fills its words; the matching
 * draw function walks the same range once a frame, draws each live record and then moves it on.
 * Word 0 is the age, and zero or less marks a free record. The other words mean something
 * different for each kind, so a spawner and its draw function must be given the same range, and
 * different kinds in one animation need separate ranges. Positions are mostly in hundredths of a
 * pixel and scales in thousandths, which keeps slow movement exact enough in integers.
 */
#include "spells/chara550_599/forms.h"

#include <algorithm>

#include "platform/platform.h"

using namespace spell_kit;

namespace chara550 {

// Words 5 and 9 are left alone. DrawSmoke takes the picture slot from word 9 when its picture
// argument is negative, so a caller that wants a picture per puff has to write that word itself.
void FillSmoke(int32_t* r, int32_t x, int32_t y, int speedBase, int speedRange) {
    r[1] = x;
    r[2] = y;
    r[3] = RandomInt(speedRange) + speedBase;
    r[4] = RandomInt(359);
    r[6] = RandomInt(359);
    // The added 1 keeps the spin away from zero; the sign is then drawn separately so that puffs
    // turn both ways.
    r[7] = RandomInt(2) + 1;
    if (RandomInt(1) == 0) r[7] = -r[7];
}

// The range counts wide records, as in DrawSmoke, and not the ordinary ones of Spawn and Record. A
// full range ends the loop early, and the remaining puffs are dropped.
void SpawnSmoke(CSpell& s, int count, int first, int last, int32_t x, int32_t y, int speedBase, int speedRange) {
    for (int n = 0; n < count; n++) {
        int32_t* r = SpawnWide(s, first, last);
        if (r == nullptr) break;
        FillSmoke(r, x, y, speedBase, speedRange);
    }
}

// All puffs in the range share one blend parameter, so fading them is up to the caller, and no
// record is freed here. The slowdown is a percentage to divide by: at 105 a speed of 600 becomes
// 571, while zero or less leaves the speed as it is.
void DrawSmoke(CSpell& s, int first, int last, int parameter, int picture, int slowdown) {
    for (int k = first; k <= last; k++) {
        int32_t* r = WideRecord(s, k);
        if (r[0] <= 0) continue;
        Add(parameter);
        // The spin in radians serves as the scale too.
        const int slot = picture >= 0 ? picture : r[9];
        Rot(s, r[1] / 100, r[2] / 100, r[6] * DEGREE, r[6] * DEGREE, s.imageHandles[slot]);
        SetBlendMode(BLEND_NONE, 0);
        r[0] += 1;
        r[1] += StepX(r[3], r[4] * DEGREE);
        r[2] += StepY(r[3], r[4] * DEGREE);
        if (slowdown > 0) r[3] = r[3] * 100 / slowdown;
        r[6] += r[7];
    }
}

void SpawnTrail(CSpell& s, int first, int last, int32_t x, int32_t y, int speedRange, int carriedSpeed,
                int carriedHeading) {
    int32_t* t = Spawn(s, first, last);
    if (t == nullptr) return;
    t[1] = x;
    t[2] = y;
    t[3] = RandomInt(speedRange) + 400;
    t[4] = RandomInt(359);
    t[5] = RandomInt(240) + 120;
    t[6] = RandomInt(150) + 200;
    t[7] = carriedSpeed;
    t[8] = carriedHeading;
}

void DrawTrails(CSpell& s, int first, int last, int handle, int carriedDivisor, int freeBelow) {
    DrawCarriedSparks(s, first, last, handle, 110, carriedDivisor, freeBelow);
}

// Stars: 1 x, 2 y (hundredths), 3 scale. Motes: 1 x, 2 y, 3 rise, 4 scale,
// 5 life.
void StarRing(CSpell& s, int f, int32_t cx, int32_t cy) {
    // Frames 0, 4 and so on to 28 give eight stars. The place comes from the record index: index 0
    // lies at -90 degrees, 60 pixels above the centre, and index 2 at 0 degrees, 180 pixels to its
    // right.
    if (f <= 30 && f % 4 == 0) {
        if (int32_t* r = Spawn(s, 0, 99)) {
            const double a = (45 * RecordIndex(s, r) - 90) * DEGREE;
            r[1] = (int32_t)(cx + std::cos(a) * 18000);
            r[2] = (int32_t)(cy + std::sin(a) * 6000);
            r[3] = 150;
        }
    }
    const int handle = s.imageHandles[1];
    for (int k = 0; k <= 99; k++) {
        int32_t* r = Record(s, k);
        if (r[0] <= 0) continue;
        Add(255);
        Rot(s, r[1] / 100, r[2] / 100, r[3] / 1000.0, 0, handle);
        Reset();
        r[0] += 1;
        // Stars stay on screen but stop shedding motes after frame 85, so that the last motes can
        // run out.
        if (f > 85) continue;
        int32_t* m = Spawn(s, 100, 999);
        if (m == nullptr) continue;
        m[1] = r[1] - RandomInt(3200) + 1600;
        m[2] = r[2] - RandomInt(6000) + 2000;
        m[3] = RandomInt(240) - 240;
        m[4] = RandomInt(70) + 30;
        // From frame 40 new motes start at twice the drawn scale, and the factor then falls by 2
        // percent a frame: a scale of 50 becomes 100 on frame 40 and 55 on frame 85.
        if (f >= 40) m[4] = (280 - 2 * f) * m[4] / 100;
        m[5] = RandomInt(100) + 100;
    }
    for (int k = 100; k <= 999; k++) {
        int32_t* m = Record(s, k);
        if (m[0] <= 0) continue;
        Add(255);
        Rot(s, m[1] / 100, m[2] / 100, m[4] / 1000.0, 0, handle);
        Reset();
        m[0] += 1;
        m[2] += m[3];
        m[3] = m[3] * 100 / 105;
        m[4] = m[4] * 100 / 110;
        m[5] -= 10;
        // A life of 100 lasts 11 draws, because 0 still counts as alive and the record is freed at
        // -10.
        if (m[5] < 0) m[0] = 0;
    }
}

void SpawnPillar(CSpell& s, int first, int last, int32_t x) {
    int32_t* r = Spawn(s, first, last);
    if (r == nullptr) return;
    r[1] = x;
    r[4] = RandomInt(80) + 60;
    r[5] = 10000;
    r[6] = RandomInt(150) + 100;
}

void DrawPillars(CSpell& s, int first, int last, int handle) { RisingPillars(s, first, last, handle, false, 300); }

namespace {

// A doubling streak more than doubles its height every frame; past this
// (twenty thousand times its picture) it is far taller than the screen, and
// the height stops growing before it leaves the range of the record's word.
constexpr int64_t kTallest = 20000000;

}  // namespace

// Falling below zero width is what frees a record, so widthStep must be positive: a width of 60
// with step 4 lasts 16 draws. The height grows from 1000 to 1063 in one frame, or to 2063 when
// doubling.
void DrawRising(CSpell& s, int first, int last, int handle, int widthStep, bool doubling) {
    for (int k = first; k <= last; k++) {
        int32_t* r = Record(s, k);
        if (r[0] <= 0) continue;
        Add(r[6]);
        Turned(s, r[1] / 100, r[2] / 100, r[4] / 1000.0, r[5] / 1000.0, 0, handle);
        Reset();
        r[0] += 1;
        r[2] += r[3];
        r[4] -= widthStep;
        // The limit is applied in 64 bits, before the value is narrowed to the record's word;
        // narrowing first would defeat it.
        if (doubling) r[5] = (int32_t)std::min<int64_t>(r[5] + (int64_t)r[5] * 100 / 94, kTallest);
        else r[5] = r[5] * 100 / 94;
        if (r[4] < 0) r[0] = 0;
    }
}

void SpawnDoubleSpark(CSpell& s, int f, int first, int last, int32_t x, int32_t y) {
    int32_t* r = Spawn(s, first, last);
    if (r == nullptr) return;
    r[1] = x;
    r[2] = y;
    r[3] = 400 + RandomInt(800);
    r[4] = RandomInt(3599);
    r[5] = 32 - RandomInt(64);
    // The fixed part of the size gains 12 a frame, from 50 on frame 20 to 290 on frame 40, so
    // sparks shed later are larger.
    r[6] = 12 * (f - 20) + 50 + RandomInt(200);
    r[7] = 200 + RandomInt(120);
}

// Each spark is drawn twice in the same place, a third of its strength blended by Alpha and two
// thirds by Add: 300 splits into 100 and 200. Strength drops by 5 a draw, so one that starts at
// 200 is freed on its 41st.
void DrawDoubleSparks(CSpell& s, int first, int last, int handle, double divisor) {
    for (int k = first; k <= last; k++) {
        int32_t* r = Record(s, k);
        if (r[0] <= 0) continue;
        Alpha(r[7] / 3);
        Rot(s, r[1] / 100, r[2] / 100, r[6] / divisor, 0, handle);
        Add(r[7] * 2 / 3);
        Rot(s, r[1] / 100, r[2] / 100, r[6] / divisor, 0, handle);
        Reset();
        r[0] += 1;
        r[1] += StepX(r[3], r[4] * TENTH);
        r[2] += StepY(r[3], r[4] * TENTH);
        r[3] = r[3] * 100 / 110;
        r[4] += r[5];
        r[6] = r[6] * 100 / 105;
        r[7] -= 5;
        if (r[7] < 0) r[0] = 0;
    }
}

// The position is in whole pixels here, as 595 passes it, unlike the hundredths of most other
// spawners. The fade is stored negated, so callers give positive numbers: 12 and 6 store a step
// between -12 and -18.
void SpawnTurningShard(CSpell& s, int first, int last, int x, int y, int widthBase, int fadeBase, int fadeRange) {
    int32_t* r = Spawn(s, first, last);
    if (r == nullptr) return;
    r[1] = x;
    r[2] = y;
    r[3] = widthBase + RandomInt(200);
    r[4] = RandomInt(3599);
    r[5] = 8 - RandomInt(16);
    r[6] = 500;
    r[7] = -fadeBase - RandomInt(fadeRange);
}

void DrawTurningShards(CSpell& s, int first, int last, int handle, bool freedWhenSpent) { TurningShards(s, first, last, handle, freedWhenSpent, 0); }

// Both discs turn 2 degrees a frame and are flattened to about a third. The second joins at frame
// from with scale base and grows by 0.012 a frame, which is 0.3 more after 25 frames.
void Seal(CSpell& s, int f, int x, int y, int first, int second, int from, double base) {
    Add(first);
    Matrix(s, x, y, 1.0, 0.33, 2 * f * DEGREE, s.imageHandles[0]);
    Add(second);
    if (f >= from) {
        const double g = base + 0.012 * (f - from);
        Matrix(s, x, y, g, g / 3, 2 * f * DEGREE, s.imageHandles[0]);
    }
    Reset();
}

void TwinDiscs(CSpell& s, int f, double sx, int fallFrom) {
    const int tx = s.TargetX(), ty = s.TargetY();
    Add(f <= 9 ? 25 * f : 295 - 4 * f);
    Matrix(s, tx, ty, sx, sx / 3, 3 * f * DEGREE, s.imageHandles[2]);
    // The second disc's value is negative up to frame 37 and reaches 4 on frame 38. At fallFrom it
    // switches to 255 and loses 25 a frame; the join is close to smooth when fallFrom is near 69,
    // where the rising side would give 252.
    Add(f < fallFrom ? 8 * f - 300 : 255 - 25 * (f - fallFrom));
    Matrix(s, tx, ty, sx, sx / 3, 3 * f * DEGREE, s.imageHandles[3]);
    Reset();
}

// The emitters in 500-599 are invisible points that release motes into 1000-1999, so a body using
// this must keep both ranges free. When quickening, an emitter releases one mote a frame before
// frame 30, two before 60 and three up to 85. The sideways spread widens with the frame number,
// from nothing on frame 0.
void Emitters(CSpell& s, int f, int32_t x, int32_t y, const EmitterNumbers& n) {
    if (f <= 30 && f % 4 == 0) {
        if (int32_t* e = Spawn(s, 500, 599)) {
            e[1] = x;
            e[2] = y;
        }
    }
    for (int k = 500; k <= 599; k++) {
        int32_t* e = Record(s, k);
        if (e[0] <= 0) continue;
        e[0] += 1;
        if (f > 85) continue;
        const int count = n.quickening ? f / 30 + 1 : 1;
        for (int c = 0; c < count; c++) {
            int32_t* m = Spawn(s, 1000, 1999);
            if (m == nullptr) break;
            m[1] = e[1] + n.spreadStep * f - RandomInt(2 * n.spreadStep * f);
            m[2] = e[2] + 2000 - RandomInt(9000);
            m[3] = -100 - RandomInt(n.riseStep * f + 200);
            m[4] = 20 + RandomInt(n.scaleStep * f + 50);
            m[5] = 100 + RandomInt(100);
        }
    }
    for (int k = 1000; k <= 1999; k++) {
        int32_t* m = Record(s, k);
        if (m[0] <= 0) continue;
        // The two pictures cross over by frame number and not by age, so all motes change
        // together: the first is down to 3 on frame 63, and the second has risen to 4 on frame 38.
        Add(255 - 4 * f);
        Rot(s, m[1] / 100, m[2] / 100, m[4] / 1000.0, 0, s.imageHandles[4]);
        Add(8 * f - 300);
        Rot(s, m[1] / 100, m[2] / 100, m[4] / 1000.0, 0, s.imageHandles[5]);
        Reset();
        m[0] += 1;
        m[2] += m[3];
        m[3] = m[3] * 100 / n.riseDivisor;
        m[4] = m[4] * 100 / 110;
        m[5] -= 10;
        if (m[5] < 0) m[0] = 0;
    }
}

// Spawns on frames 0, 6, 12 and 18, starting 100 pixels left of x 0 so that the wheel rolls into
// view.
void SpawnWheel(CSpell& s, int f, int first, int last) {
    if (f >= 20 || f % 6 != 0) return;
    int32_t* r = Spawn(s, first, last);
    if (r == nullptr) return;
    r[1] = -10000;
    r[2] = (s.TargetY() + RandomInt(80) - 70) * 100;
    r[3] = 6000;
    r[4] = RandomInt(359);
    r[5] = RandomInt(600) + 600;
    r[6] = 80;
    r[7] = RandomInt(10) + 5;
}

// Handles one record, so the caller does the loop and the test for a live one. It hands back the
// point just drawn, in hundredths and taken before the step, which suits SpawnTrail as a starting
// position. It doesn't free the wheel.
void DrawWheel(CSpell& s, int32_t* r, int handle, int32_t& x, int32_t& y) {
    x = (int32_t)(r[1] + r[3] * std::cos(r[4] * DEGREE));
    y = (int32_t)(r[2] + r[3] * std::sin(r[4] * DEGREE));
    Add(255);
    Rot(s, x / 100, y / 100, r[6] / 100.0, 0, handle);
    Reset();
    r[0] += 1;
    r[1] += r[5];
    r[4] += r[7];
    r[5] = r[5] * 110 / 100;
}

namespace {

// A widening streak doubles its width every frame; past this (a thousand
// times the picture) it is far wider than the screen, so the width stops
// growing before its hundredfold product leaves the range of the word.
constexpr int64_t kWidestStreak = 1000000;

}  // namespace

void SpawnWideningStreak(CSpell& s, int first, int last, int32_t y) {
    int32_t* r = Spawn(s, first, last);
    if (r == nullptr) return;
    r[1] = -10000;
    r[2] = y;
    r[3] = 0;
    r[4] = RandomInt(360) + 120;
    r[5] = RandomInt(80) + 60;
    r[6] = RandomInt(150) + 100;
}

void DrawWideningStreaks(CSpell& s, int first, int last, int handle) {
    for (int k = first; k <= last; k++) {
        int32_t* r = Record(s, k);
        if (r[0] <= 0) continue;
        Add(r[6]);
        Turned(s, r[1] / 100, r[2] / 100, r[4] / 1000.0, r[5] / 1000.0, 0, handle);
        Reset();
        r[0] += 1;
        r[2] += r[3];
        // A width of 120 goes to 247, then 509, and meets the limit on its 13th step, while even a
        // height of 60 keeps the streak alive for 16 draws. The limit is therefore reached in
        // ordinary use.
        r[4] = (int32_t)std::min<int64_t>(r[4] + (int64_t)r[4] * 100 / 94, kWidestStreak);
        r[5] -= 4;
        if (r[5] < 0) r[0] = 0;
    }
}

// The size is stored twice because DrawRingRecords widens word 5 and shrinks word 6 independently.
// The record is returned for further changes, or nullptr when the range is full.
int32_t* SpawnRingRecord(CSpell& s, int first, int last, int32_t cx, int32_t cy, int radius, int angle, int size,
                         int alpha) {
    int32_t* r = Spawn(s, first, last);
    if (r == nullptr) return nullptr;
    r[1] = cx;
    r[2] = cy;
    r[3] = radius;
    r[4] = angle;
    r[5] = size;
    r[6] = size;
    r[7] = alpha;
    return r;
}

void DrawRingRecords(CSpell& s, int first, int last, int handle, const RingNumbers& n) {
    for (int k = first; k <= last; k++) {
        int32_t* r = Record(s, k);
        if (r[0] <= 0) continue;
        const double a = r[4] * TENTH;
        Add(r[7]);
        Turned(s, PolarX(r[1], r[3], a), PolarY(r[2], r[3], a), r[5] / 1000.0, r[6] / 1000.0, a, handle);
        Reset();
        r[0] += 1;
        // With byAge the step is multiplied by the age just raised, so the ring speeds up
        // outwards: a step of 80 adds 160 at age 2 and 240 at age 3. Records aren't freed here, so
        // the range must hold all that are spawned.
        r[3] += n.byAge ? n.radiusStep * r[0] : n.radiusStep;
        r[5] = r[5] * n.widthFactor / 100;
        r[6] = r[6] * 100 / 104;
        r[7] -= n.fade;
    }
}

// Five sparks a frame from 1 to 79 make 395 at most, which fits the 500 records both bodies give
// it. They start in a square about 400, 280 that reaches 3 * f pixels each way, 30 on frame 10.
void ScatterSparks(CSpell& s, int f, int first, int last, int handle) {
    for (int n = 0; f >= 1 && f <= 79 && n < 5; n++) {
        int32_t* r = Spawn(s, first, last);
        if (r == nullptr) break;
        r[1] = (400 + 3 * f - RandomInt(6 * f)) * 100;
        r[2] = (280 + 3 * f - RandomInt(6 * f)) * 100;
        FillTrailingMote(r);
        // Written after FillTrailingMote so that this value stands, whatever the fill puts in the
        // word.
        r[7] = RandomInt(120) + 200;
    }
    DrawTrailingMotes(s, first, last, handle, 1000.0, -5);
}

// Size and turn are carried from frame to frame in two fixed scratch words, set on frame 0. It
// must therefore run from frame 0 and once a frame, and two discs in one animation would share the
// same state. The embers of 596 also use word 99998, so the two don't combine.
void OpeningDisc(CSpell& s, int f, double divisor, int handle) {
    constexpr int SIZE = 99999, TURN = 99998;
    int32_t* w = s.animScratch.Words();
    if (f == 0) {
        w[SIZE] = 100;
        w[TURN] = 0;
    }
    Add(f <= 99 ? std::min(150 * f, 150) : 950 - 8 * f);
    Matrix(s, 400, 280, w[SIZE] / divisor, w[SIZE] / divisor, w[TURN] * TENTH, handle);
    Reset();
    w[SIZE] += DiscSizeStep(f);
    w[TURN] += DiscTurnStep(f);
}

// Repeating the inner picture strengthens it, while the larger outer one turns the opposite way.
// The blend mode is the caller's to set and to reset.
void Halo(CSpell& s, int x, int y, double a, int inner, int handle) {
    for (int n = 0; n < inner; n++) Rot(s, x, y, 2, a, handle);
    Rot(s, x, y, 2.5, -a, handle);
}

void SpawnFlashPuffs(CSpell& s, const ShardPool& pool, int32_t x, int32_t y) {
    static const ShardNumbers kPuffs = {60, 600, 2, 10, 300, 1600, 20, 30, 0, 180, 560, 320};
    SpawnShards(s, 60, x, y, kPuffs, pool);
    // One further puff with fixed numbers follows the 60 random ones, at the exact centre. It is
    // skipped when the pool is already full, so the pool needs 61 free records for the whole
    // effect.
    if (int32_t* r = Spawn(s, pool.first, pool.last)) {
        const int32_t last[] = {x, y, 1200, 15, 2100, -40, -20, 700};
        for (int i = 0; i < 8; i++) r[1 + i] = last[i];
    }
}

}  // namespace chara550
