// The spells of roster character 9: the ice flower bombs, the frost fang,
// the frost fall and the blue ice aura, all of one set of petals.
#include <algorithm>
#include <cmath>

#include "platform/platform.h"
#include "spells/chara500_549/chara500.h"

using namespace spell_kit;
using chara500::SignedRandom;
using chara500::SpawnWide;

namespace {

const BodyAssets kIceBombs = {{"img1/Spell/122.png", "img1/Spell/022.png", "img1/Spell/100.png", "img1/Spell/123.png",
                               "img1/Spell/124.png", "img1/Spell/125.png", "img1/Spell/126.png", "img1/Spell/127.png",
                               "img1/Spell/128.png", "img1/Spell/060.png"},
                              {"bgm1/SE/Spell/00540.wav"}};
// The null entry holds slot 2 open, so that the six petal pictures begin at slot 3 as in the other
// tables of this group. SpawnPetals and SpawnFrostBurst both add 3 to reach them.
const BodyAssets kFrostFang = {{"img1/Spell/122.png", "img1/Spell/100.png", nullptr, "img1/Spell/123.png",
                                "img1/Spell/124.png", "img1/Spell/125.png", "img1/Spell/126.png", "img1/Spell/127.png",
                                "img1/Spell/128.png"},
                               {"bgm1/SE/Spell/00541.wav"}};
const BodyAssets kFrostFall = {{"img1/Spell/100.png", "img1/Spell/057.png", nullptr, "img1/Spell/123.png",
                                "img1/Spell/124.png", "img1/Spell/125.png", "img1/Spell/126.png", "img1/Spell/127.png",
                                "img1/Spell/128.png"},
                               {"bgm1/SE/Spell/00542.wav"}};
const BodyAssets kIceAura = {{"img1/Spell/122.png", "img1/Spell/022.png", "img1/Spell/083.png", "img1/Spell/123.png",
                              "img1/Spell/124.png", "img1/Spell/125.png", "img1/Spell/126.png", "img1/Spell/127.png",
                              "img1/Spell/128.png"},
                             {"bgm1/SE/Spell/00543.wav"}};

// Petals, wide records: words 1 x, 2 y (hundredths), 3 speed, 4 direction,
// 5 turn (degrees, drawn as both scale and angle in radians), 6 spin,
// 7 picture. All 500 of the range start from the target on frame 1.
void SpawnPetals(CSpell& s, int first) {
    const int tx = s.TargetX(), ty = s.TargetY();
    for (int k = first; k < first + 500; k++) {
        int32_t* r = WideRecord(s, k);
        r[0] = 1;
        r[1] = tx * 100;
        r[2] = ty * 100;
        r[3] = RandomInt(2400) + 240;
        r[4] = RandomInt(359);
        r[5] = RandomInt(359);
        r[6] = SignedRandom(2, 1);
        r[7] = RandomInt(5) + 3;
    }
}

// Draws and moves in one pass, so it must run once per frame. Petals are not freed here; the
// shared alpha alone decides how strongly they show.
void DrawPetals(CSpell& s, int first, int alpha) {
    for (int k = first; k < first + 500; k++) {
        int32_t* r = WideRecord(s, k);
        if (r[0] <= 0) continue;
        // One number serves twice: a turn of 90 gives scale 1.57 and a quarter rotation, so a
        // petal grows or shrinks as it spins.
        const double turn = r[5] * DEGREE;
        Add(alpha);
        Rot(s, r[1] / 100, r[2] / 100, turn, turn, s.imageHandles[r[7]]);
        Reset();
        r[0] += 1;
        r[1] += StepX(r[3], r[4] * DEGREE);
        r[2] += StepY(r[3], r[4] * DEGREE);
        r[5] += r[6];
    }
}

// After the age step: on an even age a spin comes one nearer to 0.
void DecaySpin(int32_t age, int32_t& spin) {
    if (age % 2 != 0) return;
    if (spin > 0) spin -= 1;
    else if (spin < 0) spin += 1;
}

// The burst of 542: wide records with words 1 x, 2 y (hundredths), 3 speed,
// 4 heading, 5 scale (hundredths), 6 angle, 7 spin, 8 alpha, 9 picture.
void SpawnFrostBurst(CSpell& s, int count, int first, int last, int f, int alpha) {
    for (int n = 0; n < count; n++) {
        int32_t* r = SpawnWide(s, first, last);
        if (r == nullptr) break;
        r[1] = 40000;
        r[2] = 28000;
        // The floor and the spread both grow with the frame, so later pieces are thrown harder:
        // the least speed is 815 on frame 1 and 1385 on frame 39.
        r[3] = 15 * f + RandomInt(100 * f + 5200) + 800;
        r[4] = RandomInt(359);
        r[5] = RandomInt(120) + 10;
        r[6] = RandomInt(359);
        r[7] = SignedRandom(12, 4);
        r[8] = alpha;
        r[9] = RandomInt(5) + 3;
    }
}

// The position moves by the old speed before the slowdown applies. A slowdown of 120 keeps five
// sixths: 1200, 1000, 833. Zero means constant speed and also avoids a division by zero. Only
// words 1 to 4 are touched, so it serves ordinary records with that layout too.
void MoveWide(int32_t* r, int slowdown) {
    r[1] += StepX(r[3], r[4] * DEGREE);
    r[2] += StepY(r[3], r[4] * DEGREE);
    if (slowdown > 0) r[3] = r[3] * 100 / slowdown;
}

}  // namespace

int CSpell_00540::Animate(int f) {
    if (!OpenFrame(*this, f, {110, 76, 160, 0}, kIceBombs)) return ANIM_DONE;
    const int tx = TargetX(), ty = TargetY();
    const int* img = imageHandles;
    if (f == 1) SpawnPetals(*this, 2000);
    // The level first reaches 1 on frame 27, while the petals travel from frame 1, so they are
    // already spread out when they fade in.
    DrawPetals(*this, 2000, std::min(40, (f - 24) / 3));
    // bombs: words 1, 2 centre (hundredths), 3 distance, 4 direction, 5 angle,
    // 6 size, 7 alpha, 8 spin, 9 life
    if (f <= 40 && f % 8 == 0) {
        if (int32_t* r = Spawn(*this, 0, 99)) {
            r[1] = (tx + 80 - RandomInt(160)) * 100;
            r[2] = (ty + 50 - RandomInt(160)) * 100;
            r[3] = RandomInt(80000) + 48000;
            r[4] = RandomInt(359);
            r[5] = RandomInt(359);
            r[6] = RandomInt(500) + 160;
            r[7] = 0;
            r[8] = SignedRandom(5, 10);
            r[9] = RandomInt(12) + 24;
        }
    }
    // fragments, wide: words 1 x, 2 y, 3 speed, 4 direction, 5 size, 6 angle, 7 spin, 8 alpha, 9 picture
    for (int k = 50; k <= 249; k++) {
        int32_t* r = WideRecord(*this, k);
        if (r[0] <= 0) continue;
        Add(r[8]);
        Rot(*this, r[1] / 100, r[2] / 100, r[5] / 100.0, r[6] * DEGREE, img[r[9]]);
        Add(r[8] * 2 / 3);
        Rot(*this, r[1] / 100, r[2] / 100, r[5] / 300.0, r[6] * DEGREE, img[9]);
        Reset();
        r[0] += 1;
        MoveWide(r, 120);
        r[6] += r[7];
        DecaySpin(r[0], r[7]);
        r[8] -= 7;
    }
    // smoke: words 1 x, 2 y, 3 speed, 4 direction, 5 size, 6 growth, 7 angle, 8 alpha
    for (int k = 500; k <= 999; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        Add(r[8]);
        Rot(*this, r[1] / 100, r[2] / 100, r[5] / 100.0, r[7] * DEGREE, img[1]);
        Reset();
        r[0] += 1;
        r[1] += StepX(r[3], r[4] * DEGREE);
        r[2] += StepY(r[3], r[4] * DEGREE);
        r[5] += r[6];
        r[8] -= 2;
    }
    // Throwing and drawing the sparks both read this one set, so the two calls stay in agreement.
    static const FlyingSparkNumbers kSparks = {3000, 500, 3500, 8, 52, 110, 8, 150, 100};
    DrawFlyingSparks(*this, 2000, 2199, img[2], kSparks, false);
    for (int k = 1000; k <= 1099; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        // The ring of an explosion widens as it fades: at age 36 its scale is 3.2 and its level 0.
        Add(36 - r[0]);
        Rot(*this, r[1] / 100, r[2] / 100, 1.4 + 0.05 * r[0], 0, img[9]);
        Reset();
        r[0] += 1;
    }
    // The bombs come after the loops for fragments, smoke, sparks and rings, so what an explosion
    // creates is first drawn on the next frame, and the bombs lie on top.
    for (int k = 0; k <= 99; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        const double a = r[4] * DEGREE;
        // The bomb closes in on its centre from far out. Only the distance shrinks, 48000 to 42477
        // to 37590, so the approach is fast at first and slow near the end.
        const int px = (int)(r[1] + std::cos(a) * r[3]), py = (int)(r[2] + std::sin(a) * r[3]);
        Alpha(r[7] / 3);
        Rot(*this, px / 100, py / 100, r[6] / 100.0, r[5] * DEGREE, img[0]);
        Add(r[7]);
        Rot(*this, px / 100, py / 100, r[6] / 100.0, r[5] * DEGREE, img[0]);
        Reset();
        r[0] += 1;
        r[3] = r[3] * 100 / 113;
        r[5] += r[8];
        r[6] = r[6] * 100 / 105;
        r[7] += 20;
        // An exact match is enough because the age rises by one per frame. The explosion then uses
        // px and py, the place where the bomb was just drawn, not the shortened distance.
        if (r[0] != r[9]) continue;
        r[0] = 0;
        for (int n = 0; n < 36; n++) {
            int32_t* g = SpawnWide(*this, 50, 249);
            if (g == nullptr) break;
            g[1] = px;
            g[2] = py;
            g[3] = RandomInt(5200) + 800;
            g[4] = RandomInt(359);
            g[5] = RandomInt(100) + 20;
            g[6] = RandomInt(359);
            g[7] = SignedRandom(12, 4);
            g[8] = 255;
            g[9] = RandomInt(5) + 3;
        }
        for (int n = 0; n < 6; n++) {
            int32_t* m = Spawn(*this, 500, 999);
            if (m == nullptr) break;
            m[1] = px + 6000 - RandomInt(12000);
            m[2] = py + 6000 - RandomInt(12000);
            m[3] = RandomInt(360) + 120;
            m[4] = RandomInt(359);
            m[5] = RandomInt(64) + 24;
            m[6] = RandomInt(1);
            m[7] = RandomInt(359);
            m[8] = RandomInt(30) + 30;
        }
        for (int n = 0; n < 10; n++) {
            const int x = px + 3000 - RandomInt(6000), y = py + 3000 - RandomInt(6000);
            chara500::SpawnSparksAt(*this, 1, 2000, 2199, x, y, kSparks);
        }
        if (int32_t* ring = Spawn(*this, 1000, 1099)) {
            ring[1] = px;
            ring[2] = py;
        }
    }
    // Pulses of ten frames: the flash drops from 60 to 6 and the shake from 15 to 6, then both
    // jump back up.
    if (f >= 30 && f <= 89) Flash(60 - 6 * (f % 10));
    Shake(*this, f >= 30 && f <= 79 ? 15 - f % 10 : 0);
    return CloseFrame(*this, f);
}

int CSpell_00541::Animate(int f) {
    if (!OpenFrame(*this, f, {120, 80, 160, 1}, kFrostFang)) return ANIM_DONE;
    const int* img = imageHandles;
    if (f == 1) SpawnPetals(*this, 500);
    DrawPetals(*this, 500, std::min(40, (f - 12) / 3));
    // shards, wide: words 1 x, 2 y, 3 speed, 4 direction, 5 size, 6 alpha, 7 picture
    if (f <= 79) {
        // From 5 shards on frame 1 to 31 on frame 79. A shard lasts 13 draws, so at most 403 are
        // alive and the 500 records do not run out.
        for (int n = 0; n < f / 3 + 5; n++) {
            int32_t* r = SpawnWide(*this, 0, 499);
            if (r == nullptr) break;
            r[1] = 40000;
            r[2] = 28000;
            r[3] = 15 * f + RandomInt(100 * f + 5200) + 800;
            r[4] = RandomInt(359);
            r[5] = RandomInt(120) + 10;
            r[6] = 255;
            r[7] = RandomInt(5) + 3;
        }
    }
    for (int k = 0; k <= 499; k++) {
        int32_t* r = WideRecord(*this, k);
        if (r[0] <= 0) continue;
        Add(r[6]);
        // Word 5 is the scale in hundredths and also the angle in degrees. It never changes after
        // the start, so a shard keeps its tilt while its path curves by 6 degrees a frame.
        Rot(*this, r[1] / 100, r[2] / 100, r[5] / 100.0, r[5] * DEGREE, img[r[7]]);
        Reset();
        r[0] += 1;
        MoveWide(r, 120);
        r[4] += 6;
        r[6] -= 20;
        if (r[6] < 0) r[0] = 0;
    }
    // stars: words 1 x, 2 y, 3 speed, 4 direction, 5 size, 6 angle, 7 spin, 8 turn
    if (f < 50 && f % 7 == 0) {
        if (int32_t* r = Spawn(*this, 2000, 2099)) {
            r[1] = 40000;
            r[2] = 28000;
            r[3] = RandomInt(32) + 320;
            r[4] = RandomInt(359);
            r[5] = RandomInt(32) + 200;
            r[6] = RandomInt(359);
            r[7] = 10;
            r[8] = RandomInt(3) + 2;
        }
    }
    for (int k = 2000; k <= 2099; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        const int x = r[1] / 100, y = r[2] / 100;
        const double a = r[6] * DEGREE;
        // Three layers per star: a slightly larger additive one below, then the star blended and
        // added again. All brighten by 5 for each frame of age.
        Add(5 * r[0]);
        Rot(*this, x, y, r[5] / 900.0, a, img[1]);
        Alpha(5 * r[0]);
        Rot(*this, x, y, r[5] / 1000.0, a, img[0]);
        Add(5 * r[0]);
        Rot(*this, x, y, r[5] / 1000.0, a, img[0]);
        Reset();
        r[0] += 1;
        // Zero keeps MoveWide from braking, since the stars speed up instead.
        MoveWide(r, 0);
        // Speed and size grow by a ninth each frame, the speed from 320 to 355 to 394. The age
        // limit ends this growth; afterwards the star flies straight on at constant speed.
        if (r[0] < 40) {
            r[3] = r[3] * 100 / 90;
            r[4] += r[8];
            r[5] = r[5] * 100 / 90;
            r[6] += r[7];
        }
    }
    if (f >= 80 && f <= 99) Flash(600 - 6 * f);
    Shake(*this, f <= 79 ? f / 5 : f <= 87 ? f - 78 : 0);
    return CloseFrame(*this, f);
}

int CSpell_00542::Animate(int f) {
    if (!OpenFrame(*this, f, {120, 66, 160, 1}, kFrostFall)) return ANIM_DONE;
    const int* img = imageHandles;
    // The count rises from 8 on frame 1 to 46 on frame 39, 1053 in all, so the 1500 records
    // suffice without any being freed.
    if (f <= 39) SpawnFrostBurst(*this, f + 7, 500, 1999, f, 0);
    // After frame 54 this range is simply no longer drawn or moved; the glitter takes over on
    // frame 55 under the flash.
    if (f <= 54) {
        for (int k = 500; k <= 1999; k++) {
            int32_t* r = WideRecord(*this, k);
            if (r[0] <= 0) continue;
            const double s = r[6] * DEGREE;
            Add(r[8]);
            Rot(*this, r[1] / 100, r[2] / 100, r[5] / 100.0, s, img[r[9]]);
            // A faint second copy uses the angle in radians as its scale too, like the petals, so
            // its size changes until DecaySpin has stopped the spin.
            Add(6);
            Rot(*this, r[1] / 100, r[2] / 100, s, s, img[r[9]]);
            Reset();
            r[0] += 1;
            MoveWide(r, 120);
            r[4] += 4;
            r[6] += r[7];
            DecaySpin(r[0], r[7]);
            r[8] += 20;
            if (r[8] < 0) r[0] = 0;
        }
    }
    if (f <= 49) SpawnFrostBurst(*this, f / 4 + 5, 0, 499, f, 255);
    // This loop has no frame limit, so pieces started up to frame 49 can finish their 13 draws:
    // 255 falls to 15 after 12 steps and below 0 on the thirteenth, which frees the record.
    for (int k = 0; k <= 499; k++) {
        int32_t* r = WideRecord(*this, k);
        if (r[0] <= 0) continue;
        Add(r[8]);
        Rot(*this, r[1] / 100, r[2] / 100, r[5] / 100.0, r[5] * DEGREE, img[r[9]]);
        Reset();
        r[0] += 1;
        MoveWide(r, 120);
        r[4] += 6;
        r[8] -= 20;
        if (r[8] < 0) r[0] = 0;
    }
    // the glitter left on the whole screen once the burst is over
    if (f == 55) {
        // Fills the whole range at once, scattered over 800 by 600 pixels in hundredths. An alpha
        // of 200 lasts 34 draws at 6 a frame; higher starts last longer, so the glitter thins out
        // gradually.
        for (int k = 2000; k <= 2499; k++) {
            int32_t* r = WideRecord(*this, k);
            r[0] = 1;
            r[1] = RandomInt(80000);
            r[2] = RandomInt(60000);
            r[3] = RandomInt(2400) + 240;
            r[4] = RandomInt(359);
            r[5] = RandomInt(50) + 10;
            r[6] = RandomInt(359);
            r[7] = SignedRandom(2, 1);
            r[8] = RandomInt(200) + 200;
            r[9] = RandomInt(5) + 3;
        }
    }
    for (int k = 2000; k <= 2499; k++) {
        int32_t* r = WideRecord(*this, k);
        if (r[0] <= 0) continue;
        const int x = r[1] / 100, y = r[2] / 100;
        const double a = r[6] * DEGREE;
        Add(r[8] / 2);
        Rot(*this, x, y, r[5] / 100.0, a, img[1]);
        Add(r[8]);
        Rot(*this, x, y, r[5] / 100.0, a, img[0]);
        Add(24);
        Rot(*this, x, y, a, a, img[r[9]]);
        Reset();
        r[0] += 1;
        MoveWide(r, 0);
        r[6] += r[7];
        r[8] -= 6;
        if (r[8] < 0) r[0] = 0;
    }
    // The flash starts at 240 on the frame where the burst gives way to the glitter and reaches 0
    // on frame 79. The shake outlasts it, easing from 25 to 6 by frame 94.
    if (f >= 55 && f <= 79) Flash(790 - 10 * f);
    Shake(*this, f >= 55 && f <= 94 ? 25 - (f - 55) / 2 : 0);
    return CloseFrame(*this, f);
}

int CSpell_00543::Animate(int f) {
    if (!OpenFrame(*this, f, {108, 70, 160, 1}, kIceAura)) return ANIM_DONE;
    const int tx = TargetX(), ty = TargetY();
    const int* img = imageHandles;
    // words 1 x, 2 y (pixels), 5 angle, 6 scale, 7 alpha, 8 spin
    if (f < 40 && f % 8 == 0) {
        if (int32_t* r = Spawn(*this, 0, 99)) {
            // Whole pixels here, unlike the other spells: the drawing below does not divide by
            // 100, and these records never move.
            r[1] = tx;
            r[2] = ty;
            r[5] = RandomInt(359);
            r[6] = RandomInt(100) + 100;
            r[7] = 0;
            r[8] = SignedRandom(4, 2);
        }
    }
    for (int k = 0; k <= 99; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        Add(r[7]);
        Rot(*this, r[1], r[2], r[6] / 100.0, r[5] * DEGREE, img[0]);
        Reset();
        r[0] += 1;
        r[5] += r[8];
        // The picture shrinks as it brightens. Truncation takes at least 1 off each time, so a
        // scale of 100 goes 95, 90, 85 and reaches 0 after 46 steps.
        r[6] = r[6] * 100 / 105;
        r[7] += 10;
    }
    if (f >= 58) {
        // Two glows close the spell on the target: the inner one keeps its size and fades from 400
        // to 0 at frame 108, the outer one widens slowly and falls from 200 to 4 by frame 86.
        Add(864 - 8 * f);
        Rot(*this, tx, ty, 1.5, 0, img[0]);
        Reset();
        Add(606 - 7 * f);
        Rot(*this, tx, ty, 2.2 + 0.012 * (f - 58), 0, img[0]);
        Reset();
    }
    if (f >= 58 && f <= 77) Flash(614 - 8 * f);
    return CloseFrame(*this, f);
}
