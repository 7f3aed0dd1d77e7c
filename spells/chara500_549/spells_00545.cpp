// The spells of roster character 10: the forest pierce and the earth ring,
// both of one vortex of leaves, and the two breaths that heal and guard.
#include <algorithm>
#include <cmath>

#include "platform/platform.h"
#include "spells/chara500_549/chara500.h"

using namespace spell_kit;

namespace {

// The drawing code picks pictures by their place in this list. Places 0 and 1 must stay the two
// leaf pictures, because DrawLeaves uses word 10 of a leaf, 0 or 1, directly as the index.
const BodyAssets kForestPierce = {{"img1/Spell/129.png", "img1/Spell/130.png", "img1/Spell/009.png",
                                   "img1/Spell/131.png", "img1/Spell/132.png", "img1/Spell/053.png"},
                                  {"bgm1/SE/Spell/00545.wav"}};
// Picture 131 fills two places on purpose: place 1 is the second leaf picture and place 2 is the
// ring.
const BodyAssets kEarthRing = {{"img1/Spell/129.png", "img1/Spell/131.png", "img1/Spell/131.png"},
                               {"bgm1/SE/Spell/00546.wav"}};
const BodyAssets kBindingBreath = {{"img1/Spell/131.png", "img1/Spell/045.png", "img1/Spell/043.png"},
                                   {"bgm1/SE/Spell/00547.wav"}};
const BodyAssets kForestBreath = {{"img1/Spell/129.png", "img1/Spell/131.png", "img1/Spell/043.png",
                                   "img1/Spell/133.png"},
                                  {"bgm1/SE/Spell/00548.wav"}};

// The vortex, wide records: words 1, 2 centre (hundredths), 3 inner radius,
// 4 inner angle, 5 outer radius, 6 outer angle, 7 scale (hundredths),
// 8 angle, 9 spin, 10 picture (0 or 1), 11 inner angle step, 12 outer
// angle step, 13 outer radius divisor, 14 shrink class. One spawn a frame
// on frames 0-49; the record's own index sets its inner angle and class.
int32_t* SpawnLeaf(CSpell& s, int x, int y, int scaleBase, int scaleRange) {
    // Returns null when no wide record is free, so a caller that adds words of its own must test
    // the result first.
    int32_t* r = chara500::SpawnWide(s, 0, 199);
    if (r == nullptr) return nullptr;
    // A wide record is 20 words long, so the word offset divided by 20 gives the slot number.
    // Successive slots start 6 degrees apart on the small circle and alternate between the two
    // shrink classes.
    const int n = (int)((r - s.animScratch.Words()) / 20);
    r[1] = x;
    r[2] = y;
    r[3] = RandomInt(4000) + 10000;
    r[4] = 6 * n;
    r[5] = RandomInt(30000) + 64000;
    r[6] = RandomInt(359);
    r[7] = RandomInt(scaleRange) + scaleBase;
    r[8] = RandomInt(359);
    r[9] = -RandomInt(4) - 3;
    r[10] = RandomInt(1);
    r[11] = -RandomInt(5) - 3;
    r[12] = 12 - RandomInt(24);
    // As a divisor of 105 to 108 this draws the great circle in by about 5 to 7 percent a frame.
    r[13] = RandomInt(3) + 105;
    r[14] = n % 2;
    return r;
}

// Each leaf turns on a small circle that turns on a great one closing in.
void DrawLeaves(CSpell& s, int f) {
    for (int k = 0; k <= 199; k++) {
        int32_t* r = WideRecord(s, k);
        if (r[0] <= 0) continue;
        // Positions are kept in hundredths of a pixel and divided by 100 only when drawn. The
        // inner circle is 100 to 140 pixels wide in radius, and the outer one starts at 640 to
        // 940.
        const int x = (int)((int)(r[1] + std::cos(r[4] * DEGREE) * r[3]) + std::cos(r[6] * DEGREE) * r[5]);
        const int y = (int)((int)(r[2] + std::sin(r[4] * DEGREE) * r[3]) + std::sin(r[6] * DEGREE) * r[5]);
        // Until frame 70 a leaf brightens with its own age, then the leaves fade together by the
        // frame number: 675 - 6 * 70 is 255, and the value drops below zero at frame 113.
        Add(f < 70 ? 25 * r[0] : 675 - 6 * f);
        Rot(s, x / 100, y / 100, r[7] / 100.0, r[8] * DEGREE, s.imageHandles[r[10]]);
        Reset();
        r[0] += 1;
        r[4] += r[11];
        r[5] = r[5] * 100 / r[13];
        // Odd slots go on shrinking towards nothing. Even slots stop at age 24, by when they are
        // down to roughly a twelfth of their first scale, so a spawn scale of 700 to 1700 settles
        // near 0.6 to 1.4.
        if (r[14] == 1 || r[0] < 24) r[7] = r[7] * 100 / 112;
        r[6] += r[12];
        r[8] += r[9];
    }
}

// Motes closing in on the target: words 1, 2 centre (hundredths), 3 radius,
// 4 direction, 5 scale (hundredths), 6 shrink, 7 alpha, 8 angle, 9 spin.
void Converge(CSpell& s, int f, int first, int radiusRange, int shrinkRange, int handle) {
    // One mote is spawned per call on frames 0 to 24, so a run puts 25 into its pool of 100. Two
    // swarms can run together as long as their first slots lie at least 100 apart.
    if (f <= 24) {
        if (int32_t* r = Spawn(s, first, first + 99)) {
            r[1] = s.TargetX() * 100;
            r[2] = s.TargetY() * 100;
            r[3] = RandomInt(radiusRange) + 20000;
            r[4] = RandomInt(359);
            r[5] = RandomInt(400) + 300;
            // The added 1 matters: with a shrink of 0 the divisor below would be exactly 100 and
            // the mote would hang at its starting radius.
            r[6] = RandomInt(shrinkRange) + 1;
            r[7] = 1;
            r[8] = RandomInt(359);
            r[9] = RandomInt(16) - 8;
        }
    }
    for (int k = first; k <= first + 99; k++) {
        int32_t* r = Record(s, k);
        if (r[0] <= 0) continue;
        const double a = r[4] * DEGREE;
        Add(r[7]);
        Rot(s, (int)(r[1] + r[3] * std::cos(a)) / 100, (int)(r[2] + r[3] * std::sin(a)) / 100, r[5] / 100.0,
            r[8] * DEGREE, handle);
        Reset();
        r[0] += 1;
        // Radius and scale are divided by the same number, so a mote gets smaller in step with its
        // distance. With a shrink of 4, a radius of 20000 becomes 19230 on the next frame.
        r[3] = r[3] * 100 / (100 + r[6]);
        r[5] = r[5] * 100 / (100 + r[6]);
        r[7] += 6;
        r[8] += r[9];
    }
}

}  // namespace

int CSpell_00545::Animate(int f) {
    if (!OpenFrame(*this, f, {120, 74, 160, 1}, kForestPierce)) return ANIM_DONE;
    const int tx = TargetX(), ty = TargetY();
    const int* img = imageHandles;
    if (f <= 49) {
        // The vortex is centred 30 pixels above the target. Words 15 and 16 lie beyond those
        // SpawnLeaf fills and hold this spell's closing glow: its alpha and the alpha step.
        if (int32_t* r = SpawnLeaf(*this, tx * 100, ty * 100 - 3000, 700, 1000)) {
            r[15] = 500;
            r[16] = -7 - RandomInt(5);
        }
    }
    DrawLeaves(*this, f);
    if (f >= 70) {
        // the leaves settle on their small circles and glow out there
        for (int pass = 0; pass < 2; pass++) {
            // Running the whole pool once per pass puts the additive glows down first and the
            // solid pictures over them, so no leaf's glow covers another leaf's picture.
            for (int k = 0; k <= 199; k++) {
                int32_t* r = WideRecord(*this, k);
                if (r[0] <= 0) continue;
                // The great circle is left out here, so these copies sit on the small circle
                // alone. DrawLeaves has already advanced word 4 this frame, which keeps them
                // turning.
                const int x = (int)(r[1] + std::cos(r[4] * DEGREE) * r[3]) / 100;
                const int y = (int)(r[2] + std::sin(r[4] * DEGREE) * r[3]) / 100;
                if (pass == 0) {
                    Add(r[15] / 2);
                    Rot(*this, x, y, r[7] / 100.0, 0, img[5]);
                } else {
                    Alpha(r[15]);
                    Rot(*this, x, y, r[7] / 160.0, 0, img[4]);
                }
                Reset();
                r[0] += 1;
                // Whole-number division lets this grow a scale of 99 or more, while 98 stays at
                // 98. For odd slots the shrink in DrawLeaves outweighs it.
                if (pass == 0) r[7] = r[7] * 100 / 99;
                // This runs in both passes, so the alpha falls by two steps a frame: from 500 at
                // -7 it lasts about 36 frames, at -12 about 21.
                r[15] += r[16];
            }
        }
    }
    Add(f < 70 ? std::min(160, 4 * f) : 300 - 2 * f);
    Rot(*this, tx, ty, 1 + 0.012 * f, 0, img[2]);
    Reset();
    if (f < 70) {
        Add(std::min(255, 8 * f));
        Rot(*this, tx, ty - 30, 0.33 + 0.004 * f, 4 * f * DEGREE, img[3]);
    } else {
        Add(885 - 9 * f);
        // The angle is 280 degrees and the scale 0.61, just what the turning branch would give at
        // frame 70, so the picture freezes without a jump. The larger copy is added from here on.
        Rot(*this, tx, ty - 30, 0.61, 4.8869212, img[3]);
        Add(660 - 6 * f);
        Rot(*this, tx, ty - 30, 0.88, 4.8869212, img[3]);
    }
    Reset();
    if (f >= 50 && f <= 69) Flash(4 * f - 200);
    if (f >= 70 && f <= 79) Flash(1280 - 16 * f);
    // The shake sinks to 1 by frame 69, leaps to 25 at frame 70 as the leaves settle, and runs out
    // after frame 94.
    Shake(*this, f <= 9 ? f / 2 : f <= 69 ? 6 - (f - 10) / 10 : f <= 94 ? 95 - f : 0);
    return CloseFrame(*this, f);
}

int CSpell_00546::Animate(int f) {
    if (!OpenFrame(*this, f, {120, 90, 160, 1}, kEarthRing)) return ANIM_DONE;
    const int* img = imageHandles;
    // seven rings: words 1 x, 2 y (pixels), 3 scale, 4 angle (tenths), 5 spin, 6 alpha
    if (f <= 50 && f % 8 == 0) {
        if (int32_t* r = Spawn(*this, 500, 599)) {
            const int k = RecordIndex(*this, r) - 500;
            r[1] = 400;
            r[2] = 280;
            // Size, spin and alpha come from the slot within the pool. Slot 0 gives scale 2.4 and
            // alpha 160, slot 6 gives 1.32 and 40 with three times the spin, so smaller rings are
            // fainter and faster.
            r[3] = 240 - 18 * k;
            r[4] = RandomInt(359);
            r[5] = 12 + 4 * k;
            r[6] = 160 - 20 * k;
        }
    }
    for (int k = 500; k <= 599; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        Add(r[6]);
        Rot(*this, r[1], r[2], r[3] / 100.0, r[4] * TENTH, img[2]);
        Reset();
        r[0] += 1;
        r[4] += r[5];
        // The fade is by the ring's age, so rings go out in turn: alpha 160 takes 32 frames and
        // alpha 40 takes 8.
        if (r[0] >= 60) r[6] -= 5;
    }
    if (f <= 49) SpawnLeaf(*this, 40000, 28000, 400, 800);
    DrawLeaves(*this, f);
    if (f >= 50 && f <= 79) Flash(4 * f - 240);
    if (f >= 80 && f <= 89) Flash(1800 - 20 * f);
    Shake(*this, f <= 79 ? (80 - f) / 6 : 0);
    return CloseFrame(*this, f);
}

int CSpell_00547::Animate(int f) {
    if (!OpenFrame(*this, f, {90, 40, 160, 1}, kBindingBreath)) return ANIM_DONE;
    const int tx = TargetX(), ty = TargetY();
    const int* img = imageHandles;
    // The rise passes 255 at frame 26. The second formula starts at 255 on frame 60 and falls
    // below zero at frame 82.
    const int a = f < 60 ? 10 * f : 975 - 12 * f;
    Add(a);
    Rot(*this, tx, ty, 0.8 + 0.0024 * f, 0, img[1]);
    Reset();
    const double s = 0.4 + 0.001 * f;
    Add(a);
    // A height of a third of the width makes the turning disc look as if it lay flat on the
    // ground.
    Matrix(*this, tx, ty, s, s / 3, 5 * f * DEGREE, img[0]);
    Reset();
    if (f <= 59) SpawnSparks(*this, 0, 199, 1, {tx - 70, 140, ty - 80, 200, 2400, 2400, 1000, 1500});
    // Drawing goes on after spawning stops at frame 59, so sparks already in flight can finish.
    DrawSparks(*this, 0, 199, img[2], 104);
    return CloseFrame(*this, f);
}

int CSpell_00548::Animate(int f) {
    if (!OpenFrame(*this, f, {100, 50, 160, 1}, kForestBreath)) return ANIM_DONE;
    const int tx = TargetX(), ty = TargetY();
    const int* img = imageHandles;
    Add(f < 30 ? 8 * f : 465 - 7 * f);
    Rot(*this, tx, ty, 0.3 + 0.004 * f, 4 * f * DEGREE, img[1]);
    Reset();
    Add(f < 80 ? 8 * f : 2255 - 25 * f);
    // The same picture is added twice to double its brightness.
    Rot(*this, tx, ty, 0.8, 4 * f * DEGREE, img[3]);
    Rot(*this, tx, ty, 0.8, 4 * f * DEGREE, img[3]);
    Reset();
    // The two swarms use slots 0 to 99 and 100 to 199, so neither draws the other's motes.
    Converge(*this, f, 0, 40000, 8, img[0]);
    Converge(*this, f, 100, 20000, 6, img[2]);
    return CloseFrame(*this, f);
}
