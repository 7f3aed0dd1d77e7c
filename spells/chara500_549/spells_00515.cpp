// The spells of roster characters 4 and 5: the two falls from the heavens
// (dark and spirit), the two guards, the iron fist and the whirlwind.
#include <algorithm>
#include <cmath>

#include "platform/platform.h"
#include "spells/chara500_549/chara500.h"

using namespace spell_kit;

namespace {

// Draws six spells: the two falls share one body and the two guards another, each told apart by a
// flag and its assets, while the iron fist and the whirlwind have their own. Every body opens the
// frame, steps its pools of records by slot range and closes the frame. Most loops draw a record
// before moving it, so a change made in a loop shows on the next frame. Positions and distances
// are kept mostly in hundredths of a pixel and divided only for drawing.
const BodyAssets kDarkFall = {{"img1/Spell/023.png", "img1/Spell/024.png", "img1/Spell/025.png", "img1/Spell/026.png",
                               "img1/Spell/027.png"},
                              {"bgm1/SE/Spell/00515.wav"}};
const BodyAssets kSpiritFall = {{"img1/Spell/028.png", "img1/Spell/029.png", "img1/Spell/030.png",
                                 "img1/Spell/031.png", "img1/Spell/032.png"},
                                {"bgm1/SE/Spell/00516.wav"}};
const BodyAssets kSteelGuard = {{"img1/Spell/041.png", "img1/Spell/043.png", "img1/Spell/045.png",
                                 "img1/Spell/046.png", "img1/Spell/047.png"},
                                {"bgm1/SE/Spell/00517.wav"}};
const BodyAssets kFlashGuard = {{"img1/Spell/042.png", "img1/Spell/044.png", "img1/Spell/014.png",
                                 "img1/Spell/015.png", "img1/Spell/011.png"},
                                {"bgm1/SE/Spell/00518.wav"}};
const BodyAssets kIronFist = {{"img1/Spell/048.png", "img1/Spell/049.png", "img1/Spell/050.png", "img1/Spell/051.png",
                               "img1/Spell/045.png"},
                              {"bgm1/SE/Spell/00520.wav"}};
const BodyAssets kWhirlwind = {{"img1/Spell/056.png", "img1/Spell/045.png", "img1/Spell/054.png"},
                               {"bgm1/SE/Spell/00521.wav"}};

// The fall from the heavens: glows and five widening rings at the centre
// of the screen, with motes closing in (dark) or flying out (spirit).
int FallFromTheHeavens(CSpell& s, int f, const BodyAssets& assets, bool outwards) {
    if (!OpenFrame(s, f, {80, 50, 180, 1}, assets)) return ANIM_DONE;
    int32_t* ring = &s.animScratch[99995];  // ring k's scale in ring[5 - k]
    int32_t& strength = s.animScratch[99990];
    if (f == 1) {
        for (int k = 0; k < 5; k++) ring[k] = 16;
        strength = 100;
    }
    const int* img = s.imageHandles;
    // The two halves of each fade meet on frame 60: 570 - 420 = 150 here and 800 - 600 = 200 for
    // the glow below, the same values as their caps.
    Add(f < 60 ? std::min(150, 5 * f) : 570 - 7 * f);
    Plain(400, 300, 1.8, 2 * f * DEGREE, img[0]);
    Plain(400, 300, 1.8, -3 * f * DEGREE, img[0]);
    Reset();
    const int glow = f < 60 ? std::min(200, 7 * f) : 800 - 10 * f;
    Add(glow);
    for (int n = 0; n < 3; n++) Rot(s, 400, 300, 1, 0, img[2]);
    Alpha(glow);
    for (int n = 0; n < 3; n++) Rot(s, 400, 300, 0.66, 0, img[3]);
    Reset();
    for (int k = 1; k <= 5; k++) {
        int32_t& scale = ring[5 - k];
        // Outer steps of the loop are brighter, 50 * k at full strength, so ring 1 has 50 and ring
        // 5 has 250. Ring 1 also turns fastest, at 5 degrees a frame against 1 for ring 5.
        Add(strength * 50 * k / 100);
        Rot(s, 400, 300, scale / 100.0, (outwards ? -1 : 1) * (6 - k) * f * DEGREE, img[1]);
        // Each step formula reaches 0 at frame 10 * k, so a ring eases to a stop; without this
        // limit it would turn negative and the ring would shrink again. Ring 1 gains 15, 14, 12,
        // 10, 8, 7, 5, 3 and 1 over frames 1 to 9 and settles at 16 + 75 = 91 hundredths.
        if (f < 10 * k) {
            const int steps[5] = {(70 - 7 * f) / 4, (280 - 14 * f) / 20, 2 * (30 - f) / 5, (120 - 3 * f) / 10,
                                  (50 - f) / 4};
            scale += steps[k - 1];
        }
    }
    Reset();
    // Strength is still 100 on frame 60 and reaches 0 on frame 80, taking all five rings down
    // together.
    if (f >= 60) strength = 400 - 5 * f;
    // motes: words 1, 2 centre (hundredths), 3 distance, 4 direction,
    // 5 scale (thousandths), 6 outward speed, 7 turn, 8 scale step
    if (f <= 35) {
        for (int n = 0; n < 2; n++) {
            int32_t* r = Spawn(s, 0, 99);
            if (r == nullptr) break;
            r[1] = 40000;
            r[2] = 30000;
            // Outward motes start within a few pixels of the centre and small, inward ones
            // hundreds of pixels away and large. Only the outward kind reads word 6, so only it
            // gets a speed.
            r[3] = outwards ? RandomInt(100) + 100 : RandomInt(60000) + 60000;
            r[4] = RandomInt(359);
            r[5] = outwards ? RandomInt(50) + 50 : RandomInt(4000) + 400;
            if (outwards) r[6] = RandomInt(66) + 66;
            r[7] = RandomInt(8) - 4;
            r[8] = -RandomInt(10);
        }
    }
    for (int k = 0; k <= 99; k++) {
        int32_t* r = Record(s, k);
        if (r[0] <= 0) continue;
        const double a = r[4] * DEGREE;
        // PolarX and PolarY take the centre and distance in hundredths, and their results go to
        // Rot without a further division.
        const int x = PolarX(r[1], r[3], a), y = PolarY(r[2], r[3], a);
        if (outwards)
            Add(255);
        else
            Alpha(255);
        Rot(s, x, y, r[5] / 1000.0, 0, img[3]);
        Alpha(255);
        Rot(s, x, y, r[5] / 1250.0, 0, img[4]);
        Reset();
        r[0] += 1;
        if (outwards) {
            // The speed is added before the growth, so even the shortest distance gets moving:
            // (100 + 66) * 116 / 100 = 192.
            r[3] = (r[3] + r[6]) * 116 / 100;
            r[5] = std::min(3000, r[5] * 110 / 100);
            r[4] += r[7];
            r[5] += r[8];
            // far past the screen's edge a mote is let go before its distance outgrows its word
            if (r[3] > 100000) r[0] = 0;
        } else {
            r[3] = r[3] * 100 / 107;
            r[5] = r[5] * 100 / 109 + r[8];
            r[4] += r[7];
        }
        // Division alone would only bring the scale down to 0. It is the negative step in word 8
        // that takes it below and frees the mote: 4 with a step of -5 becomes 3 - 5 = -2.
        if (r[5] < 0) r[0] = 0;
    }
    // The shake builds to 11 by frame 59, jumps to 20 on frame 60 as the glows begin to fade, and
    // runs down to 2 on frame 78.
    Shake(s, f <= 59 ? f / 5 : f <= 78 ? 80 - f : 0);
    return CloseFrame(s, f);
}

// The guard: a picture sinking onto the row, sparks rising from it, ten
// lights circling out and rising into beams, and a glow on the ground.
int Guard(CSpell& s, int f, const BodyAssets& assets, bool flash) {
    if (!OpenFrame(s, f, {100, 50, 160, 1}, assets)) return ANIM_DONE;
    int32_t& sink = s.animScratch[99999];
    if (f == 1) sink = -50000;
    const int* img = s.imageHandles;
    const int y = sink / 1000 + 500;
    if (flash) {
        // The extra layer changes blend mode on frame 80 at equal strength: it is capped at 100
        // before, and 500 - 400 = 100 after.
        if (f < 80)
            Alpha(std::min(100, 3 * f));
        else
            Add(500 - 5 * f);
        Rot(s, 400, y, 0.5, 0, img[0]);
    }
    Add(f < 80 ? 6 * f : 1215 - 12 * f);
    Rot(s, 400, y, 0.5, 0, img[0]);
    Reset();
    if (sink < 0) {
        const int step = (80 - f) / 2;
        // Squared steps bring the picture down quickly at first and then gently, from y 450 to y
        // 492 by frame 80. The min keeps it from sinking below y 500.
        sink = std::min(0, sink + step * step);
    }
    if (f < 80 && f % 2 == 0) {
        if (int32_t* r = Spawn(s, 0, 499)) {
            r[1] = RandomInt(40) * 100 + 38000;
            r[2] = ((flash ? 460 : 500) - RandomInt(40)) * 100;
            chara500::FillDrift(r, false);
        }
    }
    chara500::DrawDrifts(s, 0, 499, img[1], 0);
    // lights: words 1, 2 centre (hundredths), 3 direction, 4 radius, 5 turn, 6 scale
    if (f == 1) {
        for (int i = 0; i < 10; i++) {
            int32_t* r = Spawn(s, 500, 999);
            r[1] = 40000;
            r[2] = 50000;
            // Ten lights 36 degrees apart form an even ring. All get the same turn and growth, so
            // the ring keeps its shape as it widens.
            r[3] = 36 * i - 2;
            r[4] = 2000;
            r[5] = 5;
            r[6] = 128;
        }
    }
    // On frame 89 a beam is 0.1 - 0.0975 = 0.0025 wide, and one frame later it would have no
    // width, so the lights end here.
    if (f <= 89) {
        for (int k = 500; k <= 999; k++) {
            int32_t* r = Record(s, k);
            if (r[0] <= 0) continue;
            const double a = r[3] * DEGREE;
            const int px = (int)(r[1] + std::cos(a) * r[4]), py = (int)(r[2] + std::sin(a) * r[4] / 3);
            if (f <= 49) {
                Add(std::min(255, 10 * r[0]));
                Rot(s, px / 100, py / 100, r[6] / 1000.0, 8 * r[0] * DEGREE, img[4]);
                Reset();
                r[0] += 1;
                r[3] += r[5];
                // Six percent a frame carries a light from 20 pixels to about 17 times that by
                // frame 49. After that angle and radius are left alone, so the beams rise from
                // where the lights stopped.
                r[4] = r[4] * 106 / 100;
                r[6] = r[6] * 102 / 100;
                // an ember: words 1 x, 2 y, 3 direction, 4 speed, 5 scale (twelve-thousandths),
                // 6 its step, 7 angle, 8 alpha, 9 turn
                if (int32_t* e = Spawn(s, 1000, 1999)) {
                    // Here px and py are still in hundredths, so the scatter is less than a tenth
                    // of a pixel and the embers seem to come from the light itself.
                    e[1] = px + RandomInt(12) - 6;
                    e[2] = py + RandomInt(12) - 6;
                    e[3] = RandomInt(359);
                    e[4] = RandomInt(400) + 100;
                    e[5] = RandomInt(200) + 10 * f + 200;
                    e[6] = RandomInt(8) + 2;
                    e[7] = RandomInt(359);
                    e[8] = RandomInt(150) + 100;
                    e[9] = 4 - RandomInt(8);
                }
            } else {
                Add(std::min(255, 555 - 6 * f));
                Rot(s, px / 100, py / 100, r[6] / 1000.0, 8 * r[0] * DEGREE, img[2]);
                Add(std::min(255, 10 * r[0]));
                Matrix(s, px / 100, py / 100, 0.1 - 0.0025 * (f - 50), 1.4 * (f - 50), 0, img[2]);
                Reset();
                r[0] += 1;
            }
        }
    }
    // The embers are drawn outside the lights' block, so those already flying go on after frame
    // 89.
    DrawGrowingSparks(s, 1000, 1999, img[2], 12000.0);
    Add(f < 80 ? 5 * f : 1215 - 12 * f);
    Matrix(s, 400, 500, 1.5, 0.5, 0, img[3]);
    Reset();
    if (f >= 50) {
        Add(std::min(255, 505 - 5 * f));
        Matrix(s, 400, 500, 7.6, 2.533, 0, img[3]);
        Reset();
    }
    if (f >= 50 && f <= 69) Flash(420 - 6 * f);
    return CloseFrame(s, f);
}

}  // namespace

int CSpell_00515::Animate(int f) { return FallFromTheHeavens(*this, f, kDarkFall, false); }
int CSpell_00516::Animate(int f) { return FallFromTheHeavens(*this, f, kSpiritFall, true); }
int CSpell_00517::Animate(int f) { return Guard(*this, f, kSteelGuard, false); }
int CSpell_00518::Animate(int f) { return Guard(*this, f, kFlashGuard, true); }

int CSpell_00520::Animate(int f) {
    if (!OpenFrame(*this, f, {60, 24, 160, 1}, kIronFist)) return ANIM_DONE;
    const int tx = TargetX(), ty = TargetY();
    const int* img = imageHandles;
    // two blades: words 1 x, 2 y (hundredths), 3 direction, 4 speed, 5 its
    // step, 6 scale (hundredths), 7 its step, 8 alpha
    if (f == 0) {
        for (int i = 0; i < 2; i++) {
            int32_t* r = Spawn(*this, 0, 99);
            // The blades get directions 250 and 430, opposite each other, and each starts 100
            // pixels behind the target along its own direction.
            r[3] = 180 * i + 250;
            const double a = r[3] * DEGREE;
            r[1] = (int)((tx + std::cos(a) * -100) * 100);
            r[2] = (int)((ty + std::sin(a) * -100) * 100);
            // The speed starts negative and gains 500 a frame, so a blade first draws back 180
            // pixels, stands still on frame 8 and then strikes. Its steps through frame 18 add up
            // to 95 pixels forward, which leaves it 5 pixels short of the target as the flash and
            // the shake begin.
            r[4] = -4000;
            r[5] = 500;
            r[6] = 100;
            r[7] = 4;
            r[8] = 0;
        }
    }
    for (int k = 0; k <= 99; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        const double a = r[3] * DEGREE;
        Add(r[8]);
        Rot(*this, r[1] / 100, r[2] / 100, r[6] / 100.0, (r[3] - 90) * DEGREE, img[2]);
        Rot(*this, r[1] / 100, r[2] / 100, r[6] / 100.0, (r[3] - 90) * DEGREE, img[0]);
        Reset();
        r[0] += 1;
        r[1] = (int)(r[1] + std::cos(a) * r[4]);
        r[2] = (int)(r[2] + std::sin(a) * r[4]);
        if (f < 18) r[6] += r[7];
        // The blow cuts the speed from 5000 to 1666. This must come before the step below, which
        // still adds 500 on this frame and the next; from frame 20 the speed dies away by
        // division.
        if (f == 18) r[4] /= 3;
        if (f < 20) {
            r[8] += 12;
            r[4] += r[5];
        } else {
            r[8] -= 5;
            r[4] = r[4] * 100 / 110;
        }
    }
    // bursts, wide: words 1 x, 2 y, 3 scale, 4 its step, 5 angle, 6 turn,
    // 10 streak width, 11 its step, 12 streak height, 13 its step, 14 streak angle
    if (f == 17) {
        for (int n = 0; n < 8; n++) {
            // These bursts use words up to 14, so they are taken with SpawnWide and have to be
            // read with WideRecord rather than Record.
            int32_t* r = chara500::SpawnWide(*this, 100, 499);
            r[1] = (tx - RandomInt(120) + 60) * 100;
            r[2] = (ty - RandomInt(120) + 60) * 100;
            r[3] = RandomInt(33) + 33;
            r[4] = RandomInt(1) + 1;
            r[5] = RandomInt(359);
            r[6] = RandomInt(2) + 1;
            r[10] = RandomInt(30) + 10;
            r[11] = RandomInt(2) + 1;
            r[12] = RandomInt(30) + 120;
            r[13] = -RandomInt(2) - 4;
            r[14] = RandomInt(359);
        }
    }
    for (int k = 100; k <= 499; k++) {
        int32_t* r = WideRecord(*this, k);
        if (r[0] <= 0) continue;
        const int x = r[1] / 100, y = r[2] / 100;
        Add(400 - 30 * r[0]);
        Rot(*this, x, y, r[3] / 100.0, r[5] * DEGREE, img[3]);
        Rot(*this, x, y, r[3] / 75.0, 1.5 * r[5] * DEGREE, img[3]);
        Add(255);
        // The streak's height falls every frame, from 120 by 4 to 0 after 30 steps. Past that a
        // negative scale would draw it upside down and growing, so it is skipped while the rest of
        // the burst goes on.
        if (r[12] >= 0) {
            Turned(*this, x, y, r[10] / 100.0, r[12] / 100.0, r[14] * DEGREE, img[1]);
            Turned(*this, x, y, r[10] / 100.0, r[12] / 100.0, r[14] * DEGREE, img[1]);
        }
        r[0] += 1;
        r[3] += r[4];
        r[5] += r[6];
        r[10] += r[11];
        r[12] += r[13];
    }
    static const FlyingSparkNumbers kSparks = {30, 500, 3500, 5, 70, 110, 15};
    if (f >= 20 && f <= 24) SpawnFlyingSparks(*this, 10, 2000, 2199, tx, ty, kSparks);
    DrawFlyingSparks(*this, 2000, 2199, img[4], kSparks, false);
    if (f >= 18 && f <= 27) Flash(280 - 10 * f);
    Shake(*this, f >= 18 && f <= 32 ? 2 * (34 - f) : 0);
    return CloseFrame(*this, f);
}

namespace {

// Rings turning at (400, 280): words 3 scale (hundredths), 4 its step,
// 5 angle, 6 turn, 7 alpha, 8 fading flag; they brighten by `step` a
// frame up to above `peak`, then fade by it.
void SpawnTurningRing(CSpell& s, int first, int last, int scale, bool backwards) {
    // A ring keeps the size it is spawned with, since its scale step is 0. The widening comes from
    // the caller, which asks for a larger ring on each frame.
    if (int32_t* r = Spawn(s, first, last)) {
        r[1] = 400;
        r[2] = 280;
        r[3] = scale;
        r[4] = 0;
        r[5] = RandomInt(359);
        r[6] = backwards ? -RandomInt(10) - 10 : RandomInt(10) + 10;
        r[7] = 0;
        r[8] = 0;
    }
}

void DrawTurningRings(CSpell& s, int first, int last, int step, int peak) {
    for (int k = first; k <= last; k++) {
        int32_t* r = Record(s, k);
        if (r[0] <= 0) continue;
        Add(r[7]);
        Rot(s, 400, 280, r[3] / 100.0, r[5] * DEGREE, s.imageHandles[2]);
        Reset();
        r[0] += 1;
        r[3] += r[4];
        r[5] += r[6];
        r[7] += r[8] == 0 ? step : -step;
        // The flag is never cleared, so a ring brightens once and then fades. With a step of 20
        // and a peak of 199 it reaches 200 after ten frames and is back at 0 after ten more; a
        // step of 6 and a peak of 59 keep the same timing at a lower 60.
        if (r[7] > peak) r[8] = 1;
    }
}

}  // namespace

int CSpell_00521::Animate(int f) {
    if (!OpenFrame(*this, f, {88, 56, 160, 1}, kWhirlwind)) return ANIM_DONE;
    const int* img = imageHandles;
    static const FlyingSparkNumbers kSparks = {30, 500, 3500, 5, 70, 110, 4, 100, 50};
    if (f <= 31) SpawnFlyingSparks(*this, 8, 2000, 2499, 400, 280, kSparks);
    DrawFlyingSparks(*this, 2000, 2499, img[1], kSparks, false);
    // the spiral emitter: words 1, 2 centre, 3 direction, 4 radius, 5 turn, 6 radius step
    if (f == 1) {
        int32_t* e = Spawn(*this, 0, 99);
        e[1] = 40000;
        e[2] = 28000;
        e[3] = 30;
        e[4] = 2000;
        e[5] = 10;
        e[6] = 240;
    }
    for (int k = 0; k <= 9; k++) {
        int32_t* e = Record(*this, k);
        if (e[0] <= 0 || f < 1 || f > 47) continue;
        // Two steps a frame lay the spiral more densely than one would. Over frames 1 to 47 that
        // makes 94 steps of 10 degrees and 2.4 pixels, a little over two and a half turns out to
        // about 243 pixels.
        for (int step = 0; step < 2; step++) {
            const double a = e[3] * DEGREE;
            const int px = (int)(e[1] + std::cos(a) * e[4]), py = (int)(e[2] + std::sin(a) * e[4]);
            e[0] += 1;
            e[3] += e[5];
            e[4] += e[6];
            // petals: words 1 x, 2 y, 3 direction, 4 speed, 5 scale (hundredths), 6 alpha
            for (int p = 0; p < 3; p++) {
                int32_t* r = Spawn(*this, 100, 1999);
                if (r == nullptr) break;
                r[1] = px;
                r[2] = py;
                // Each point of the spiral sends out three petals, at 30, 150 and 270 degrees,
                // whatever the emitter's own angle.
                r[3] = 120 * p + 30;
                r[4] = 1280;
                r[5] = 5;
                r[6] = 255;
            }
        }
    }
    for (int k = 100; k <= 1999; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        Alpha(r[6]);
        Rot(*this, r[1] / 100, r[2] / 100, r[5] / 100.0, 0, img[0]);
        Reset();
        r[0] += 1;
        const double a = r[3] * DEGREE;
        r[1] = (int)(r[1] + std::cos(a) * r[4]);
        r[2] = (int)(r[2] + std::sin(a) * r[4]);
        // The count rises by one a frame, so this equality holds once in a petal's life: the speed
        // falls from 1280 to 426 and the growth stops with it. The fade sets in two frames later.
        if (r[0] == 18) r[4] /= 3;
        if (r[0] < 18) r[5] += 3;
        if (r[0] > 19) r[6] -= 10;
    }
    // The first pool spawns rings from 40 * f + 40 and soon reaches beyond the screen, while the
    // second grows by only 6 a frame and turns the other way, making a dim inner whirl under
    // brighter outer ones.
    if (f <= 29) SpawnTurningRing(*this, 2500, 2999, 40 * f + 40, false);
    DrawTurningRings(*this, 2500, 2999, 20, 199);
    if (f <= 59) SpawnTurningRing(*this, 3000, 3499, 6 * f + 6, true);
    DrawTurningRings(*this, 3000, 3499, 6, 59);
    // The shake eases from 15 on frame 1 to 2 on frame 69, and then stops.
    Shake(*this, f <= 69 ? (80 - f) / 5 : 0);
    return CloseFrame(*this, f);
}
