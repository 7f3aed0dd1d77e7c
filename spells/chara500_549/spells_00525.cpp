// The spells of roster character 6: the fist's bolt, the blade striking
// from eight sides, the storm of comets and the circle of the forest.
#include <cmath>
#include <cstdlib>

#include "platform/platform.h"
#include "spells/chara500_549/chara500.h"

using namespace spell_kit;

namespace {

// Plays four attack animations, one call of Animate per frame f, until OpenFrame turns the frame
// away and the method returns ANIM_DONE. What must outlast a call lives in the spell object:
// moving pieces are numbered records taken with Spawn and found again with Record, and a few
// counters sit near index 99999 of animScratch. A record counts as alive while its word 0 is above
// zero. Each effect spawns into a fixed range of record numbers and is drawn from that same range,
// so ranges within one spell must stay apart. Positions in records are mostly hundredths of a
// pixel, which lets integers carry slow movement.
const BodyAssets kFistBolt = {{"img1/Spell/055.png", nullptr, nullptr, "img1/Spell/059.png", "img1/Spell/060.png",
                               "img1/Spell/061.png", "img1/Spell/062.png"},
                              {"bgm1/SE/Spell/00525.wav"}};
const BodyAssets kEightStrikes = {{"img1/Spell/059.png", "img1/Spell/055.png", "img1/Spell/062.png",
                                   "img1/Spell/063.png", "img1/Spell/061.png", "img1/Spell/060.png",
                                   "img1/Spell/012.png", "img1/Spell/064.png"},
                                  {"bgm1/SE/Spell/00526.wav"}};
const BodyAssets kCometStorm = {{"img1/Spell/072.png", "img1/Spell/074.png", "img1/Spell/073.png",
                                 "img1/Spell/002.png"},
                                {"bgm1/SE/Spell/00527.wav"}};
const BodyAssets kForestCircle = {{"img1/Spell/065.png", "img1/Spell/066.png", "img1/Spell/067.png",
                                   "img1/Spell/068.png", "img1/Spell/069.png", "img1/Spell/070.png",
                                   "img1/Spell/071.png"},
                                  {"bgm1/SE/Spell/00528.wav"}};

// This is 24 degrees. The start point, the turn of the picture and the step per frame all use it,
// so the bolt points the way it flies.
constexpr double BOLT = 0.41887896;  // the bolt's line, in radians

// CSpell_00525 and CSpell_00526 both use these, and each hands the same set to the spawning and
// the drawing call. A change here alters both spells.
const FlyingSparkNumbers kHitSparks = {30, 500, 2500, 5, 50, 110, 15};
const ShardNumbers kShards = {60, 500, 2, 10, 300, 1200, 20, 30, -45, 120, 320, 160};

}  // namespace

int CSpell_00525::Animate(int f) {
    if (!OpenFrame(*this, f, {60, 20, 160, 1}, kFistBolt)) return ANIM_DONE;
    const int tx = TargetX(), ty = TargetY();
    // References into the scratch array, so the bolt's position set on frame 1 is still there on
    // the later frames that move it.
    int32_t& bx = animScratch[99999];
    int32_t& by = animScratch[99998];
    if (f == 1) {
        // The start lies 800 pixels back along the line from a point 40 pixels above the target's
        // y. For a target x of 400 this gives 40000 - 73083 = -33083, about 330 pixels left of the
        // screen's edge.
        bx = (int)(tx * 100 - std::cos(BOLT) * 80000);
        by = (int)(ty * 100 - 4000 - std::sin(BOLT) * 80000);
    }
    const int* img = imageHandles;
    // Records 200 to 499 belong to these sparks. The draw call below must name the same range, or
    // the sparks would exist without being shown.
    if (f == 18) SpawnFlyingSparks(*this, 80, 200, 499, tx, ty, kHitSparks);
    DrawFlyingSparks(*this, 200, 499, img[5], kHitSparks, false);
    if (f >= 10) {
        Add(305 - 5 * f);
        Rot(*this, tx, ty - 40, 4 + 0.03 * (f - 10), 0, img[6]);
        Reset();
    }
    if (f >= 10 && f <= 49) {
        // Falls from 260 at frame 10 to 26 at frame 49, and the four identical draws below add up
        // to a much stronger glow than one.
        Add(320 - 6 * f);
        for (int n = 0; n < 4; n++) Rot(*this, tx, ty - 40, 0.4 + 0.005 * f, 0, img[4]);
        Reset();
    }
    // Differs from kShards only in the last two numbers, 400 and 200 in place of 320 and 160, so
    // the shared constant cannot be used here.
    if (f == 14) SpawnShards(*this, 30, tx, ty - 40, {60, 500, 2, 10, 300, 1200, 20, 30, -45, 120, 400, 200});
    DrawShards(*this, img[0]);
    if (f >= 10 && f <= 29) {
        Add(255);
        // The second scale shrinks as the bolt flies, from 2.1 at frame 10 to 1.53 at frame 29.
        Turned(*this, bx / 100, by / 100, 1.6, 2.4 - 0.03 * f, BOLT, img[3]);
        Reset();
        // Stepped after drawing, 120 pixels a frame: frame 10 shows the start itself, frame 16 is
        // 720 pixels along and frame 17 is 840. The bolt therefore passes its aim point, 800
        // pixels along, just before the sparks of frame 18.
        bx = (int)(bx + std::cos(BOLT) * 12000);
        by = (int)(by + std::sin(BOLT) * 12000);
    }
    if (f >= 10 && f <= 25) Flash(260 - 10 * f);
    // Called on each drawn frame, with 0 outside the impact. The strength runs from 50 at frame 10
    // down to 2 at frame 34.
    Shake(*this, f >= 10 && f <= 34 ? 2 * (35 - f) : 0);
    return CloseFrame(*this, f);
}

int CSpell_00526::Animate(int f) {
    if (!OpenFrame(*this, f, {120, 70, 160, 1}, kEightStrikes)) return ANIM_DONE;
    const int tx = TargetX(), ty = TargetY(), cy = ty - 40;
    // The number of strikes made so far. It relies on the scratch being zero when the spell
    // begins, as do the flags below; neither is cleared in this method.
    int32_t& strikes = animScratch[99999];
    // Eight flags, indices 99990 to 99997, one for each direction. They end short of the strike
    // counter at 99999.
    int32_t* used = &animScratch[99990];
    const int* img = imageHandles;
    if (f <= 59) {
        Add(4 * f);
        // One picture drawn twice at different turning speeds, centred 100 pixels above the top of
        // the screen, so only its lower part can reach into view.
        Rot(*this, tx, -100, 0.06 * f, 0, img[5]);
        Rot(*this, tx, -100, 0.025 * f, 0, img[5]);
        Reset();
    }
    if (f <= 59) {
        Add(255 - 2 * f);
        Rot(*this, tx, cy, 4.5, 0, img[2]);
    } else {
        // Starts again at 255 on frame 60 although the first phase had sunk to 137, which makes
        // the blast jump out. It reaches 0 at frame 111.
        Add(555 - 5 * f);
        Rot(*this, tx, cy, 5.6 + 0.08 * (f - 60), 0, img[2]);
    }
    Reset();
    if (f >= 60) {
        Add(780 - 8 * f);
        Rot(*this, tx, cy, 1.8, 0, img[7]);
        Reset();
        Add(680 - 6 * f);
        for (int n = 0; n < 4; n++) Rot(*this, tx, cy, 0.6 + 0.005 * (f - 60), 0, img[5]);
        Reset();
    }
    // The last number goes with the unit of the positions: 100 here, where shards are placed in
    // hundredths, and 1 in CSpell_00527, where they are placed in whole pixels.
    const ShardPool shards = {60, 499, 14, 1, 1000.0, 100};
    // a strike from each of the eight directions, in a random order
    if (f < 60 && f % 4 == 0 && strikes < 8) {
        int d;
        // Draws again until an unused direction comes up. The limit of eight strikes in the
        // condition above is what keeps this from looping forever once each flag is set. One
        // strike on each fourth frame uses up the directions on frames 0 to 28.
        do {
            d = RandomInt(7);
        } while (used[d] != 0);
        used[d] = 1;
        strikes += 1;
        const double a = 45 * d * DEGREE;
        // A point 200 pixels from the target in direction d, raised by 40 pixels to match cy. With
        // d = 2 the angle is 90 degrees, so x stays at the target's and y moves by the full 200.
        const double sx = tx * 100 + std::cos(a) * 20000, sy = ty * 100 - 4000 + std::sin(a) * 20000;
        const int px = (int)sx, py = (int)sy;
        // beam: words 1 x, 2 y, 3 height (thousandths), 4 its step, 5 direction, 6 speed
        if (int32_t* b = Spawn(*this, 0, 19)) {
            b[5] = RandomInt(359);
            // The beam's own direction is random and unrelated to d. It starts 1000 pixels behind
            // the strike point and moves 200 a frame, so it arrives after five steps.
            b[1] = (int)(sx - std::cos(b[5] * DEGREE) * 100000);
            b[2] = (int)(sy - std::sin(b[5] * DEGREE) * 100000);
            b[3] = 2400;
            b[4] = -30;
            b[6] = 20000;
        }
        // ring: words 3 scale, 4 angle, 5 turn, 6 alpha
        if (int32_t* r = Spawn(*this, 20, 39)) {
            r[1] = px, r[2] = py, r[3] = 66, r[4] = 0, r[5] = 5, r[6] = 140;
        }
        // marker: words 3 scale, 4 alpha, 5 angle
        if (int32_t* m = Spawn(*this, 40, 59)) {
            m[1] = px, m[2] = py, m[3] = 50, m[4] = 255, m[5] = 45 * d;
        }
        SpawnShards(*this, 30, px, py, kShards, shards);
        // Sparks are spawned one at a time because each needs its own random place, up to 30
        // pixels either way. Their centre leaves out the 40 pixel lift, so they sit lower than the
        // ring and marker.
        for (int n = 0; n < 32; n++) {
            const int x = (int)(tx * 100 + std::cos(a) * 20000 + 3000 - RandomInt(6000));
            const int y = (int)(ty * 100 + std::sin(a) * 20000 + 3000 - RandomInt(6000));
            chara500::SpawnSparksAt(*this, 1, 500, 999, x, y, kHitSparks);
        }
    }
    for (int k = 0; k <= 19; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        const double a = r[5] * DEGREE;
        Add(255);
        // The same picture is laid down twice to make the beam brighter.
        Turned(*this, r[1] / 100, r[2] / 100, 2, r[3] / 1000.0, a, img[0]);
        Turned(*this, r[1] / 100, r[2] / 100, 2, r[3] / 1000.0, a, img[0]);
        Reset();
        r[0] += 1;
        r[1] = (int)(r[1] + std::cos(a) * r[6]);
        r[2] = (int)(r[2] + std::sin(a) * r[6]);
        r[3] += r[4];
    }
    for (int k = 20; k <= 39; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        Add(r[6]);
        Rot(*this, r[1] / 100, r[2] / 100, r[3] / 100.0, r[4] * DEGREE, img[3]);
        Reset();
        r[0] += 1;
        r[4] += r[5];
        // From 140 this takes 35 frames to reach 0.
        r[6] -= 4;
    }
    for (int k = 40; k <= 59; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        Add(r[4]);
        if (f <= 59)
            Rot(*this, r[1] / 100, r[2] / 100, r[3] / 100.0, 0, img[6]);
        else
            Turned(*this, r[1] / 100, r[2] / 100, 1, 1 - 0.033 * (f - 60), r[5] * DEGREE, img[0]);
        Reset();
        r[0] += 1;
        // The height factor has shrunk to 1 - 0.033 * 30 = 0.01 at frame 90. Ending the record
        // here keeps it from turning negative on frame 91.
        if (f >= 90) r[0] = 0;
    }
    DrawFlyingSparks(*this, 500, 999, img[4], kHitSparks, false);
    DrawShards(*this, img[1], shards);
    // The closing burst has its own records and shard numbers, apart from 60 to 499, so strike
    // shards still in the air keep their own movement.
    const ShardPool finalShards = {1000, 1199, 20, 1, 1000.0, 100};
    if (f == 60) SpawnShards(*this, 60, tx * 100, ty * 100 - 4000, {60, 600, 2, 10, 300, 1600, 20, 30, 0, 180, 560, 320},
                             finalShards);
    DrawShards(*this, img[1], finalShards);
    static const FlyingSparkNumbers kFinalSparks = {30, 2000, 1200, 5, 50, 110, 10, 300, 300};
    if (f == 60) {
        for (int n = 0; n < 100; n++) {
            const int x = tx * 100 - RandomInt(6000) + 3000, y = ty * 100 - RandomInt(6000) + 3000;
            chara500::SpawnSparksAt(*this, 1, 1200, 1499, x, y, kFinalSparks);
        }
    }
    DrawFlyingSparks(*this, 1200, 1499, img[4], kFinalSparks, false);
    if (f >= 60 && f <= 79) Flash(800 - 10 * f);
    // Holds 20 through frame 29, then 50 - f carries on from 20 at frame 30 without a jump. It is
    // still from 50 to 59 and starts again at 30 with the blast.
    Shake(*this, f <= 29 ? 20 : f <= 49 ? 50 - f : f >= 60 && f <= 89 ? 90 - f : 0);
    return CloseFrame(*this, f);
}

int CSpell_00527::Animate(int f) {
    if (!OpenFrame(*this, f, {76, 46, 160, 1}, kCometStorm)) return ANIM_DONE;
    const int* img = imageHandles;
    // comets, not drawn: words 1 x, 2 y (hundredths), 3 heading (tenths),
    // 4 speed, 5 trail angle (tenths), 6 trail scale, 7 turn, 8 trail alpha
    if (f < 40 && f % 3 == 0) {
        if (int32_t* r = Spawn(*this, 0, 99)) {
            const int side = RandomInt(1);
            // Later comets are faster: 4000 to 10000 at frame 0, 11800 to 29500 at frame 39, in
            // hundredths of a pixel per step, with two steps a frame.
            const int speed = (RandomInt(150) + 100) * (200 * f + 4000) / 100;
            r[1] = side == 1 ? -20000 : 100000;
            r[2] = 20000;
            // Comets from the left head 10 to 50 degrees below level, those from the right 130 to
            // 170, which is the same spread mirrored.
            r[3] = side == 1 ? RandomInt(400) + 100 : 1700 - RandomInt(400);
            r[4] = speed;
            // The trail picture leans 2 degrees off the heading. On the right it is also turned by
            // half a circle: 1800 + 20 = 1820 tenths.
            r[5] = side == 1 ? r[3] + 20 : r[3] - 1820;
            r[6] = speed / 70;
            // The turn is proportional to speed, so fast and slow comets follow nearly the same
            // arc, about 1030 pixels in radius. The signs make both sides dip and then swing
            // upwards.
            r[7] = side == 1 ? -speed / 180 : speed / 180;
            r[8] = 2 * f + 100;
        }
    }
    for (int k = 0; k <= 99; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        // Two half-frame steps, each leaving a trail record, so the trail has twice as many pieces
        // and fewer gaps.
        for (int step = 0; step < 2; step++) {
            r[1] += StepX(r[4], r[3] * TENTH);
            r[2] += StepY(r[4], r[3] * TENTH);
            r[3] += r[7];
            r[5] += r[7];
            if (int32_t* t = Spawn(*this, 100, 999)) {
                // Words 1 to 6 mean the same for a trail as for a comet. Word 7 does not: the
                // comet keeps its turn there, so the trail takes its alpha from word 8 instead.
                for (int w = 1; w <= 6; w++) t[w] = r[w];
                t[7] = r[8];
            }
        }
        // A comet ends 100 pixels above the screen. The upward curve brings it there, so the sides
        // and bottom need no test.
        if (r[2] < -10000) r[0] = 0;
    }
    const ShardPool shards = {1000, 1999, 14, 2, 1000.0, 1};
    if (f >= 8 && f <= 39 && f % 4 == 0) {
        const int x = RandomInt(600) + 100, y = RandomInt(340) + 160;
        // Shards take whole pixels in this pool, while the spark call below wants hundredths,
        // hence its x * 100.
        SpawnShards(*this, 30, x, y, kShards, shards);
        SpawnShards(*this, 1, x, y, {2400, 600, 2, 10, 1000, 200, 30, 10, -45, 120, 800, 100}, shards);
        chara500::SpawnSparksAt(*this, 40, 2000, 2999, x * 100, y * 100, {0, 500, 2500, 10, 55, 110, 14});
    }
    for (int k = 2000; k <= 2999; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        Add(r[7] / 2);
        Rot(*this, r[1] / 100, r[2] / 100, r[5] / 100.0, r[6] * DEGREE, img[3]);
        r[0] += 1;
        r[1] += StepX(r[4], r[3] * DEGREE);
        r[2] += StepY(r[4], r[3] * DEGREE);
        r[4] = r[4] * 100 / 110;
        r[7] -= 14;
    }
    DrawShards(*this, img[2], shards);
    // trails: words 1 x, 2 y, 5 angle (tenths), 6 scale (hundredths), 7 alpha
    for (int pass = 0; pass < 2; pass++) {
        // The first pass lays picture 1 under the whole set of trails, the second adds picture 0
        // on top. Drawing both per record would let a later trail's underlayer cover an earlier
        // one's glow.
        for (int k = 100; k <= 999; k++) {
            int32_t* r = Record(*this, k);
            if (r[0] <= 0) continue;
            if (pass == 0)
                Alpha(r[7]);
            else
                Add(r[7] / 2);
            Rot(*this, r[1] / 100, r[2] / 100, r[6] / 100.0, r[5] * TENTH, img[pass == 0 ? 1 : 0]);
            Reset();
            // Only the second pass ages the trail, so both pictures are drawn with the same
            // values.
            if (pass == 0) continue;
            r[0] += 1;
            // Loses about a thirteenth and then 2 more a frame. A trail of 100 goes 100, 90, 81,
            // 73 and is let go after 15 drawings.
            const int a = r[7] * 100 / 108;
            r[7] = a - 2;
            if (a < 12) r[0] = 0;
        }
    }
    Shake(*this, f <= 39 ? 20 : f <= 59 ? 60 - f : 0);
    return CloseFrame(*this, f);
}

int CSpell_00528::Animate(int f) {
    if (!OpenFrame(*this, f, {120, 64, 160, 0}, kForestCircle)) return ANIM_DONE;
    const int tx = TargetX(), ty = TargetY();
    const int* img = imageHandles;
    if (f >= 50) {
        const double e = 5.6 + 0.04 * (f - 50);
        Add(550 - 5 * f);
        Matrix(*this, 400, 400, e, 0.33 * e, 0, img[6]);
        Reset();
    }
    // five rings: words 3 size, 4 angle, 5 alpha
    if (f == 0) {
        for (int j = 0; j < 5; j++) {
            // The range holds exactly five records and the result is used unchecked, so these
            // slots must be free on frame 0.
            int32_t* r = Spawn(*this, 0, 4);
            // The alphas start 60 apart, from 0 down to -240, and rise by 10 a frame. Ring 4 thus
            // climbs above zero only after 24 frames, and the rings appear one after another.
            r[1] = 400, r[2] = 400, r[3] = 120, r[4] = 72 * j, r[5] = -60 * j;
        }
    }
    for (int k = 0; k <= 4; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        const double size = r[3], a = r[4] * DEGREE;
        if (f >= 50) {
            Add(r[5] / 10);
            Matrix(*this, 400, 400, size / 60, size / 180, a, img[0]);
            Reset();
            Add(735 - 8 * r[0]);
            Turned(*this, 400, 400, size / 60, size / 60 - (r[0] - 60) * 0.03, a, img[3]);
            Reset();
        }
        Add(r[5]);
        // The height is a third of the width, 1.2 against 0.4, which makes the ring look as if it
        // lies on the ground.
        Matrix(*this, 400, 400, size / 100, size / 300, a, img[0]);
        Reset();
        r[0] += 1;
        // The turn slows from 15 degrees a frame to 1 by frame 59. Past frame 65 the formula would
        // go negative and turn the rings backwards, so it stops at 60.
        if (f < 60) r[4] += (30 - 3 * (f / 6)) / 2;
        r[5] += 10;
    }
    // sparks spreading flat over the ground: words 1 x, 2 y, 3 direction, 4 speed, 5 scale, 6 angle, 7 alpha
    if (f == 50) {
        for (int n = 0; n < 150; n++) {
            const int x = 43000 - RandomInt(6000), y = 43000 - RandomInt(6000);
            chara500::SpawnSparksAt(*this, 1, 1000, 1199, x, y, {0, 3000, 2400, 5, 50, 110, 10, 300, 300});
        }
    }
    for (int k = 1000; k <= 1199; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        // No Reset follows this loop. The motes below are drawn under this blend while sparks are
        // alive, so adding one would change how they look.
        Add(r[7]);
        Rot(*this, r[1] / 100, r[2] / 100, r[5] / 100.0, r[6] * DEGREE, img[5]);
        r[0] += 1;
        r[1] += StepX(r[4], r[3] * DEGREE);
        r[2] += StepY(r[4], r[3] * DEGREE) / 3;
        r[4] = r[4] * 100 / 110;
        r[7] -= 10;
    }
    // motes turning out over the ground, under the blend the sparks leave:
    // words 1, 2 centre, 3 radius, 4 direction, 5, 6 scales, 7 angle, 8 turn
    if (f <= 19) {
        for (int n = 0; n < 4; n++) {
            int32_t* r = Spawn(*this, 300, 599);
            if (r == nullptr) break;
            r[1] = 40000;
            r[2] = 40000 - RandomInt(100) * 100;
            r[3] = RandomInt(16000) + 8000;
            r[4] = RandomInt(359);
            r[5] = RandomInt(60) + 6;
            r[6] = RandomInt(60) + 6;
            r[7] = RandomInt(359);
            r[8] = RandomInt(5) + 1;
        }
    }
    for (int k = 300; k <= 599; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        const double a = r[4] * DEGREE;
        Turned(*this, PolarX(r[1], r[3], a), PolarY(r[2], r[3], a, 3), r[5] / 100.0, r[6] / 100.0, r[7] * DEGREE,
               img[2]);
        r[0] += 1;
        r[3] = r[3] * 105 / 100;
        r[4] += r[8];
    }
    // blades: words 3, 4 scales (thousandths), 5 angle (hundredths), 6 drift, 7 alpha
    if (f == 50) {
        for (int n = 0; n < 50; n++) {
            int32_t* r = Spawn(*this, 600, 649);
            if (r == nullptr) break;
            r[1] = 40000;
            r[2] = 40000;
            r[3] = RandomInt(300) + 100;
            r[4] = RandomInt(1000) + 500;
            r[5] = 0;
            r[6] = RandomInt(400) - 200;
            r[7] = RandomInt(200) + 400;
            // The sideways drift shapes the blade, so it must be chosen first. Drift 200 starts 40
            // pixels to the right, leans about 12 degrees, and loses 400 of height and 200 of
            // alpha. Blades near the centre stay tall, upright and bright.
            r[1] += 20 * r[6];
            r[5] += 6 * r[6];
            r[5] = (RandomInt(40) + 80) * r[5] / 100;
            r[4] -= std::abs(2 * r[6]);
            r[7] -= std::abs(r[6]);
        }
    }
    for (int k = 600; k <= 649; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        Add(r[7]);
        Turned(*this, r[1] / 100, r[2] / 100, r[3] / 1000.0, r[4] / 1000.0, r[5] * HUNDREDTH, img[4]);
        Turned(*this, r[1] / 100, r[2] / 100, r[3] / 1000.0, r[4] / 1000.0, r[5] * HUNDREDTH, img[4]);
        Reset();
        r[0] += 1;
        r[1] += r[6];
        // Integer division drops the remainder, so a lean below one degree (100) does not grow: 99
        // * 101 / 100 is still 99.
        r[5] = r[5] * 101 / 100;
        r[7] -= 10;
    }
    // sparks rising about the target: words 1, 2 centre, 3 radius,
    // 4 direction (hundredths), 5, 6 scales, 7 angle, 8 turn (hundredths), 9 rise
    if (f == 50) {
        for (int n = 0; n < 80; n++) {
            int32_t* r = Spawn(*this, 650, 849);
            if (r == nullptr) break;
            r[1] = tx * 100;
            r[2] = (ty - RandomInt(100)) * 100;
            r[3] = RandomInt(24000) + 4000;
            // Kept in hundredths of a degree because the turn in word 8 is at most 2 degrees a
            // frame and shrinks, which whole degrees could not follow.
            r[4] = RandomInt(35999);
            r[5] = RandomInt(60) + 6;
            r[6] = RandomInt(60) + 6;
            r[7] = RandomInt(359);
            r[8] = -RandomInt(200);
            r[9] = -RandomInt(1200) - 800;
        }
    }
    for (int k = 650; k <= 849; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        const double a = r[4] * HUNDREDTH;
        // The age sets the brightness, which reaches 0 at age 60.
        Add(360 - 6 * r[0]);
        Turned(*this, PolarX(r[1], r[3], a), PolarY(r[2], r[3], a, 3), r[5] / 100.0, r[6] / 100.0, r[7] * DEGREE,
               img[2]);
        Reset();
        r[0] += 1;
        r[2] += r[9];
        r[3] = r[3] * 101 / 100;
        r[4] += r[8];
        r[8] = r[8] * 98 / 100;
        r[9] = r[9] * 96 / 100;
    }
    // widening rings: words 3 scale (hundredths), 4 its step, 5 angle, 6 turn, 9 alpha
    if (f <= 29) {
        if (int32_t* r = Spawn(*this, 200, 299)) {
            r[1] = 400, r[2] = 400, r[3] = 100, r[4] = 0;
            r[5] = RandomInt(359);
            r[6] = RandomInt(10) + 10;
            r[9] = 100 - 3 * f;
        }
    }
    for (int k = 200; k <= 299; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        Add(r[9]);
        Matrix(*this, 400, 400, r[3] / 100.0, r[3] / 300.0, r[5] * DEGREE, img[1]);
        Reset();
        r[0] += 1;
        // The step in word 4 is 0, so the growth is the 20 percent alone: 100, 120, 144. The limit
        // below ends a ring after about 30 frames; left alone, the product would outgrow 32 bits
        // in under 70.
        r[3] = (r[3] + r[4]) * 120 / 100;
        r[5] += r[6];
        // hundreds of times the screen's size, a ring is let go
        if (r[3] > 20000) r[0] = 0;
    }
    if (f >= 50 && f <= 69) Flash(420 - 6 * f);
    Shake(*this, f >= 50 && f <= 79 ? 80 - f : 0);
    return CloseFrame(*this, f);
}
