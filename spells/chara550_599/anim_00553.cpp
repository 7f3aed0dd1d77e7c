// The bodies of 553 and 555. 553: comet heads sweeping in from afar and
// curling, seen only by their trails, then a last one diving onto the
// target and bursting into smoke, flash puffs, sparks and turning rings.
// 555: impact marks about the target, each drawing a streak in that
// crosses it and bursting into shards and sparks, under a sawtooth shake.
#include <algorithm>

#include "app/system.h"
#include "platform/platform.h"
#include "spells/chara550_599/bodies.h"
#include "spells/chara550_599/chara550.h"
#include "spells/chara550_599/forms.h"

using namespace spell_kit;

namespace chara550_00553 {

constexpr int RING_ANGLE = 99997;

// Slots are shared out as heads 0 to 99, trails 100 to 999, puffs 1000 to 1199 and sparks 1200 to
// 1499. The ranges must stay apart, since each drawing loop takes whatever is alive in its own.
const ShardPool kPuffPool = {1000, 1199, 20, 1, 1000.0, 100};
const FlyingSparkNumbers kSparks = {30, 2600, 3000, 5, 50, 120, 12};

// Heads: 1 x, 2 y (hundredths), 3 heading (tenths), 4 speed, 5 drawing
// angle (tenths), 6 scale (hundredths), 7 turn, 8 trail alpha. Trail
// records copy words 1-6 and take the alpha in word 7.
void SetHead(int32_t* r, int32_t x, int32_t y, int heading, int speed, int angle, int scale, int turn, int alpha) {
    // Word 0, the age, is left as Spawn set it.
    r[1] = x;
    r[2] = y;
    r[3] = heading;
    r[4] = speed;
    r[5] = angle;
    r[6] = scale;
    r[7] = turn;
    r[8] = alpha;
}

void SpawnHeads(CSpell& s, int f) {
    // Eight heads come in, on frames 0, 3 and so on up to 21, each from a higher speed range than
    // the last.
    if (f <= 23 && f % 3 == 0) {
        if (int32_t* r = Spawn(s, 0, 99)) {
            const int v = RandomInt(3599);
            const double a = (v + 1800) * TENTH;
            const int speed = (RandomInt(150) + 100) * (200 * f + 4000) / 100;
            // A head starts 500 pixels from the middle of the screen, opposite to direction v, and
            // aims 24 degrees off it. Scale and turn are both taken from the speed: 4000 gives a
            // scale of 0.57 and a turn of -2.2 degrees per half step. Fast and slow heads thus
            // curl on nearly the same radius, a little over 1000 pixels.
            SetHead(r, (int32_t)(std::cos(a) * 50000 + 40000), (int32_t)(std::sin(a) * 50000 + 30000), v + 240, speed,
                    v + 260, speed / 70, -speed / 180, 2 * f + 100);
        }
    }
    if (f == 40) {
        if (int32_t* r = Spawn(s, 0, 99)) {
            const double a = 4.1887896;  // 240 degrees
            // The last head starts about 80 pixels left of the target and 520 above it, heading
            // straight down. Its turn of -4.4 degrees per half step bends it to the right, so
            // after three frames it is about 11 pixels right of the target and 52 above.
            SetHead(r, (int32_t)(s.TargetX() * 100 + std::cos(a) * 60000) + 22000,
                    (int32_t)(s.TargetY() * 100 + std::sin(a) * 60000), 900, 8000, 920, 8000 / 30, -8000 / 180, 255);
        }
    }
}

void MoveHeads(CSpell& s) {
    for (int k = 0; k <= 99; k++) {
        int32_t* r = Record(s, k);
        if (r[0] <= 0) continue;
        // Two half steps a frame, each leaving a trail record, halve the gaps in the trail. The
        // speed is therefore per half step, and the head covers twice that in a frame.
        for (int half = 0; half < 2; half++) {
            r[1] += StepX(r[4], r[3] * TENTH);
            r[2] += StepY(r[4], r[3] * TENTH);
            r[3] += r[7];
            r[5] += r[7];
            // With the pool full the trail just gets a gap, and the head flies on.
            if (int32_t* t = Spawn(s, 100, 999)) {
                // The copy stops at word 6 because word 7 means the turn in a head but the alpha
                // in a trail record.
                for (int i = 1; i <= 6; i++) t[i] = r[i];
                t[7] = r[8];
            }
        }
        // The test comes after both half steps, which gives a head that starts off screen one
        // frame to get inside. With a target at height 300 the last head starts at about -220 and
        // is at about -60 when tested, within the limit of -100.
        if (r[1] < -10000 || r[1] >= 100000 || r[2] < -10000 || r[2] >= 80000) r[0] = 0;
    }
}

void DrawHeadTrails(CSpell& s) {
    // The solid pictures go down first, two per record for density, and the glows are added over
    // them in a second run. Ageing waits for that run so both use the same alpha.
    for (int k = 100; k <= 999; k++) {
        int32_t* r = Record(s, k);
        if (r[0] <= 0) continue;
        Alpha(r[7]);
        Rot(s, r[1] / 100, r[2] / 100, r[6] / 100.0, r[5] * TENTH, s.imageHandles[1]);
        Rot(s, r[1] / 100, r[2] / 100, r[6] / 100.0, r[5] * TENTH, s.imageHandles[1]);
        Reset();
    }
    for (int k = 100; k <= 999; k++) {
        int32_t* r = Record(s, k);
        if (r[0] <= 0) continue;
        Add(r[7] / 2);
        Rot(s, r[1] / 100, r[2] / 100, r[6] / 100.0, r[5] * TENTH, s.imageHandles[0]);
        Reset();
        r[0] += 1;
        // An alpha of 255 lasts 25 frames and one of 100 lasts 15, which sets the length of the
        // trail and how soon its slots come free.
        r[7] = r[7] * 100 / 108 - 2;
        if (r[7] < 10) r[0] = 0;
    }
}

}  // namespace chara550_00553

int CSpell_00553::Animate(int f) {
    using namespace chara550_00553;
    // The row is used without a test, so the body table must contain 553.
    const chara550::BodyRow& body = *chara550::FindBody(553);
    if (!OpenFrame(*this, f, body.timing, body.assets)) return ANIM_DONE;
    int32_t* w = animScratch.Words();
    if (f == 1) w[RING_ANGLE] = 0;
    const int tx = TargetX(), ty = TargetY();
    if (f == 40) chara550::SpawnSmoke(*this, 50, 2000, 2099, tx * 100, ty * 100, 2400, 2400);
    chara550::DrawSmoke(*this, 2000, 2099, f < 90 ? std::min(24, (f - 40) / 2 + 6) : 204 - 2 * f, 4, 110);
    SpawnHeads(*this, f);
    // Moving between spawning and drawing lets a new head leave its first trail in the frame it
    // appears.
    MoveHeads(*this);
    DrawHeadTrails(*this);
    if (f == 40) {
        chara550::SpawnFlashPuffs(*this, kPuffPool, tx * 100, ty * 100 - 3000);
        SpawnFlyingSparks(*this, 80, 1200, 1499, tx, ty - 30, kSparks);
    }
    // The puffs are drawn by the shard code, so they must be spawned and drawn with the same pool
    // numbers.
    DrawShards(*this, imageHandles[2], kPuffPool);
    DrawFlyingSparks(*this, 1200, 1499, imageHandles[4], kSparks, false);
    if (f >= 40) {
        const double a = w[RING_ANGLE] * TENTH;
        Add(520 - 5 * f);
        chara550::Halo(*this, tx, ty - 30, a, 2, imageHandles[3]);
        Matrix(*this, tx, ty - 30, 3.2, 1.0666666666666667, -a, imageHandles[3]);
        Reset();
        w[RING_ANGLE] += chara550::HaloStep(f, 100);
    }
    if (f >= 40 && f <= 59) Flash(480 - 8 * f);
    // The shake jumps to 30 at frame 40 with the burst, then drops by one a frame.
    Shake(*this, f <= 24 ? 5 : f <= 39 ? 5 - (f - 25) / 2 : f <= 69 ? 70 - f : 0);
    if (f == 36 && system != nullptr) system->PlaySe(soundHandles[1]);
    return CloseFrame(*this, f);
}

namespace chara550_00555 {

// Marks: 1 x, 2 y (hundredths). Streaks: 1 x, 2 y (centre), 3 radius,
// 4 angle (degrees), 5 radius step, 6 size.
const FlyingSparkNumbers kSparks = {0, 2000, 4000, 5, 50, 120, 15};
const ShardNumbers kShards = {50, 400, 2, 10, 300, 1200, 60, 30, 0, 359, 400, 200};
const ShardPool kShardPool = {200, 999, 14, 1, 1000.0, 100};

// Seven peaks, at frames 10, 16 and so on to 46, answer the seven marks. A mark spawned on frame 0
// bursts on frame 9, so each peak follows a burst by one frame. Changing the marks' spacing or
// burst age means changing these ranges too.
int SawtoothShake(int f) {
    if (f >= 10 && f <= 15) return 12 - 2 * (f - 10);
    if (f >= 16 && f <= 45) return 16 - 2 * ((f - 16) % 6);
    if (f >= 46 && f <= 57) return 12 - (f - 46);
    return 0;
}

}  // namespace chara550_00555

int CSpell_00555::Animate(int f) {
    using namespace chara550_00555;
    const chara550::BodyRow& body = *chara550::FindBody(555);
    if (!OpenFrame(*this, f, body.timing, body.assets)) return ANIM_DONE;
    const int tx = TargetX(), ty = TargetY();
    // Marks are spawned every sixth frame from 0 to 36.
    if (f <= 39 && f % 6 == 0) {
        if (int32_t* r = Spawn(*this, 0, 99)) {
            r[1] = (tx + 100 - RandomInt(200)) * 100;
            r[2] = (ty + 70 - RandomInt(200)) * 100;
        }
    }
    for (int k = 0; k <= 99; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        const int age = r[0];
        // A mark stays unseen until it bursts at age 10, then shows at 120 and fades to zero at
        // age 22.
        if (age >= 10) {
            Add(220 - 10 * age);
            Rot(*this, r[1] / 100, r[2] / 100, 2, 0, imageHandles[2]);
            Reset();
        }
        if (age == 1) {
            if (int32_t* t = Spawn(*this, 100, 199)) {
                t[1] = r[1];
                t[2] = r[2];
                // The streak starts 2000 pixels out and comes in by 200 a frame. It is 200 pixels
                // away when the mark bursts, on the mark one frame later, and then runs out the
                // other side as the radius turns negative.
                t[3] = 200000;
                t[4] = RandomInt(359);
                t[5] = -20000;
                t[6] = 100;
            }
        }
        // Age grows by one a frame, so an exact match makes the mark burst once.
        if (age == 10) {
            SpawnShards(*this, 30, r[1], r[2], kShards, kShardPool);
            SpawnFlyingSparksAt(*this, 12, 1000, 1999, r[1], r[2], kSparks);
        }
        r[0] += 1;
    }
    for (int k = 100; k <= 199; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        const double a = r[4] * DEGREE;
        Add(255);
        // One angle serves for both the position and the turn of the picture, which keeps the
        // streak lying along its own path.
        Turned(*this, PolarX(r[1], r[3], a), PolarY(r[2], r[3], a), r[6] / 50.0, r[6] / 75.0, a, imageHandles[0]);
        Reset();
        r[0] += 1;
        r[3] += r[5];
    }
    DrawFlyingSparks(*this, 1000, 1999, imageHandles[3], kSparks, false);
    DrawShards(*this, imageHandles[1], kShardPool);
    Shake(*this, SawtoothShake(f));
    return CloseFrame(*this, f);
}
