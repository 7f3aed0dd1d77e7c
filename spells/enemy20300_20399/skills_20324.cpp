// Enemy skills 20324-20328 of the boss of the six sets, its mystic set: the
// falling stars, the arrow that shortens life, the sentence of death, the
// void closing in and the storm of mana.
#include <algorithm>
#include <cmath>

#include "app/system.h"
#include "battle/battle.h"
#include "platform/platform.h"
#include "spells/enemy20300_20399/enemy20300.h"

using namespace enemy20300;

namespace skills_20324 {
namespace {

const BodyAssets kAssets20324 = {{"img4/Spell/439.png", "img1/Spell/014.png", "img1/Spell/014.png"},
                                 {"bgm1/SE/Spell/00505.wav"}};
// Position in the list is the image index the body draws with, so the nullptr entries keep their
// places: slots 6 to 9 stay empty and the body goes on with img[10] to img[14]. The sounds are
// indexed the same way, slot 1 playing on frame 1 and slots 0 and 2 on frame 20.
const BodyAssets kAssets20325 = {{nullptr, "img1/Spell/246.png", "img1/Spell/025.png", "img1/Spell/114.png",
                                  "img1/Spell/085.png", "img3/Spell/388.png", nullptr, nullptr, nullptr, nullptr,
                                  "img1/Spell/161.png", "img1/Spell/112.png", "img1/Spell/113.png", "img1/Spell/114.png",
                                  "img1/Spell/075.png"},
                                 {"bgm2/SE/Spell/00731.wav", "bgm1/SE/Spell/20008.wav", "bgm1/SE/Spell/20049.wav"}};
const BodyAssets kAssets20326 = {{"img1/Spell/257.png", "img1/Spell/031.png", "img1/Spell/019.png"},
                                 {"bgm1/SE/Spell/20110.wav"}};
const BodyAssets kAssets20327 = {{"img3/Spell/408.png", nullptr, "img3/Spell/409.png", "img2/Spell/318.png"},
                                 {"bgm3/SE/Spell/01451.wav"}};
const BodyAssets kAssets20328 = {{"img2/Spell/326.png", "img1/Spell/014.png", nullptr, "img2/Spell/317.png",
                                  "img2/Spell/327.png", "img1/Spell/014.png", "img2/Spell/328.png"},
                                 {"bgm2/SE/Spell/20115.wav"}};

constexpr ShardNumbers kSplinters = {160, 320, 2, 10, 600, 400, 32, 32, 0, 180, 400, 200};
// CSpell_20325 splits its records into ranges that must not overlap: swirl 100-499, burst
// 1000-1099, arrow 2000-2099, splinters 2100-2199, sparks 2200-2299. Each loop takes any live
// record in its range for its own and reads the fields by its own layout.
constexpr ShardPool kSplinterPool = {2100, 2199};
constexpr FlyingSparkNumbers kArrowBurst = {30, 2000, 4000, 5, 50, 120, 15};

// The front row's maximum HP falls by the damage each member is about to take.
void ShortenLife(CBattle* b) {
    // Has to run while pendingHp still holds the coming damage, hence the calls from OnHit.
    // Current HP is not touched here.
    for (int k = 0; k < 4; k++) {
        CUnit* u = b->units[k];
        // Entries of zero or less are skipped, since subtracting a negative amount would raise the
        // maximum.
        if (u == nullptr || b->pendingHp[k] <= 0) continue;
        u->stats[STAT_MAX_HP] -= b->pendingHp[k];
        // The maximum never ends below 1: with 300 maximum and 450 pending, -150 becomes 1.
        if (u->stats[STAT_MAX_HP] <= 0) u->stats[STAT_MAX_HP] = 1;
    }
}

}  // namespace
}  // namespace skills_20324

using namespace skills_20324;

// ---- the falling stars, the sentence and the storm: bodies of other sets

int CSpell_20324::Animate(int f) { return Anim_00505(f, kAssets20324); }
// Nothing is added on the hit; among the skills of this group only 20325 and 20327 do work here,
// both through ShortenLife.
void CSpell_20324::OnHit() {}
int CSpell_20326::Animate(int f) { return Anim_20110(f, kAssets20326); }
void CSpell_20326::OnHit() {}
int CSpell_20328::Animate(int f) { return Anim_01486(f, kAssets20328); }
void CSpell_20328::OnHit() {}

// ---- the arrow that shortens life

int CSpell_20325::Animate(int f) {
    if (!OpenFrame(*this, f, {70, 20, 160, 0}, kAssets20325)) return ANIM_DONE;
    const int tx = TargetX(), ty = TargetY();
    const int32_t* img = imageHandles;
    // The two ramps meet at the impact: frame 19 gives 171, frame 20 gives 260 - 80 = 180, and the
    // fade reaches 0 on frame 65.
    Alpha(f < 20 ? std::min(180, 9 * f) : 260 - 4 * f);
    for (int n = 0; n < 3; n++) Turned(*this, tx, ty, 2.0, 0.4 + 0.04 * f, -1.2217303, img[10]);
    Reset();
    if (f >= 20) {
        const int d = f - 20;
        const double sc = 3.2 + 0.025 * d;
        Add(255 - 7 * d);
        Turned(*this, tx, ty, sc, sc / 3, 0, img[13]);
        Turned(*this, tx, ty, sc, sc / 3, 0, img[13]);
        Reset();
    }
    // Spawning comes before drawing, so the splinters already show on the impact frame.
    if (f == 20) SpawnShards(*this, 40, tx, ty, kSplinters, kSplinterPool);
    DrawShards(*this, img[12], kSplinterPool);
    // Sparks: 1 x, 2 y (hundredths), 3 x speed, 4 y speed, 5 alpha, 6 size, 8 angle.
    if (f == 20) {
        for (int n = 0; n < 40; n++) {
            int32_t* r = Spawn(*this, 2200, 2299);
            if (r == nullptr) break;
            r[1] = (tx + 60 - RandomInt(120)) * 100;
            r[2] = (ty + 40 - RandomInt(80)) * 100;
            r[3] = 400 - RandomInt(800);
            r[4] = -400 - RandomInt(1400);
            r[5] = 128 + RandomInt(128);
            r[6] = 2 + RandomInt(14);
            r[8] = RandomInt(359);
        }
    }
    for (int k = 2200; k <= 2299; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        Add(r[5]);
        Plain(r[1] / 100, r[2] / 100, r[6] / 100.0, r[8] * DEGREE, img[14]);
        r[0] += 1;
        r[1] += r[3];
        r[2] += r[4];
        r[5] -= 4;
        // Drag in whole numbers: multiplying first matters, because 100 / 103 alone would be 0. A
        // sideways speed of 400 becomes 388, while the vertical speed loses about 7 percent a
        // frame, so the rise dies out sooner than the spread.
        r[3] = r[3] * 100 / 103;
        r[4] = r[4] * 100 / 108;
    }
    // The arrow: 1 centre x, 2 centre y, 3 radius, 4 angle (degrees), 5 radius step.
    if (f == 20) {
        if (int32_t* r = Spawn(*this, 2000, 2099)) {
            r[1] = tx * 100;
            r[2] = ty * 100;
            // The arrow starts 600 pixels from the target, up and slightly to the right, and
            // closes 60 pixels a frame. It is on the target at frame 30; after that the radius
            // turns negative, which carries it out on the opposite side along the same line.
            r[3] = 60000;
            r[4] = -70;
            r[5] = -6000;
        }
    }
    for (int k = 2000; k <= 2099; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        const int32_t px = (int32_t)(r[1] + std::cos(r[4] * DEGREE) * r[3]);
        const int32_t py = (int32_t)(r[2] + std::sin(r[4] * DEGREE) * r[3]);
        Add(255);
        Turned(*this, px / 100, py / 100, 2.0, 0.66, r[4] * DEGREE, img[11]);
        Reset();
        r[3] += r[5];
    }
    if (f >= 20) {
        Add(400 - 8 * (f - 20));
        for (int n = 0; n < 3; n++) Turned(*this, tx, ty, 2.0, 0.6666666666666666, 0, img[2]);
        Reset();
        const double sc = 6 + 0.018 * (f - 20);
        Add(400 - 10 * (f - 20));
        Turned(*this, tx, ty, sc, sc / 3, 0, img[3]);
        Reset();
    }
    if (f == 20) SpawnFlyingSparks(*this, 80, 1000, 1099, tx, ty, kArrowBurst);
    DrawFlyingSparks(*this, 1000, 1099, img[5], kArrowBurst, false);
    // The swirl: 1 x, 2 y (hundredths), 3 speed, 4 heading, 5 turn (tenths),
    // 6 size (thousandths), 7 alpha, 8 angle (degrees).
    if (f >= 20 && f <= 29) {
        // Ten frames of six make 60 records at most, well within the 400 slots.
        for (int n = 0; n < 6; n++) {
            int32_t* r = Spawn(*this, 100, 499);
            if (r == nullptr) break;
            r[1] = (tx + 120 - RandomInt(240)) * 100;
            r[2] = (ty + RandomInt(80) - 100) * 100;
            r[3] = 600 + RandomInt(2200);
            r[4] = RandomInt(3599);
            r[5] = 32 - RandomInt(64);
            r[6] = 150 + RandomInt(700);
            r[7] = 150 + RandomInt(150);
            r[8] = RandomInt(359);
        }
    }
    for (int k = 100; k <= 499; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        Add(r[7] / 2);
        Rot(*this, r[1] / 100, r[2] / 100, r[6] / 1000.0, r[8] * DEGREE, img[1]);
        Add(r[7]);
        Rot(*this, r[1] / 100, r[2] / 100, r[6] / 1000.0, r[8] * DEGREE, img[4]);
        Reset();
        r[0] += 1;
        // The step uses the heading and speed from before this frame's drag and turn. Speed drops
        // by about a tenth each frame (1100 becomes 1000) while the turn stays constant, so the
        // path curls tighter as it slows.
        r[1] += StepX(r[3], r[4] * TENTH);
        r[2] += StepY(r[3], r[4] * TENTH);
        r[3] = r[3] * 100 / 110;
        r[4] += r[5];
        r[7] -= 12;
        // Setting field 0 to 0 frees the slot. A starting alpha of 150 lasts 13 frames, as 150 -
        // 156 is the first value below 0.
        if (r[7] < 0) r[0] = 0;
    }
    if (f >= 20 && f <= 31) Flash(120 - 10 * (f - 20));
    Shake(*this, f >= 20 && f <= 31 ? 36 - f : 0);
    if (system != nullptr) {
        if (f == 1) system->PlaySe(soundHandles[1]);
        if (f == 20) {
            system->PlaySe(soundHandles[0]);
            system->PlaySe(soundHandles[2]);
        }
    }
    // The end is not reported here: ANIM_DONE comes from the OpenFrame test at the top.
    return f >= hitFrame ? ANIM_HIT : ANIM_RUNNING;
}
void CSpell_20325::OnHit() { ShortenLife(battle); }

// ---- the void closing in: streaks from the centre, a ring closing, glows

int CSpell::Anim_20327(int f, const BodyAssets& assets) {
    if (!OpenFrame(*this, f, {128, 60, 160, 1}, assets)) return ANIM_DONE;
    const int32_t* img = imageHandles;
    // Streaks: 1 x, 2 y (hundredths), 3 heading (degrees), 4 speed, 9 turn.
    if (f == 1) {
        for (int n = 0; n < 100; n++) {
            int32_t* r = Spawn(*this, 0, 99);
            if (r == nullptr) break;
            // The whole body is placed around the fixed point (400, 300), not around the target.
            r[1] = (400 + RandomInt(60) - 30) * 100;
            r[2] = (300 + RandomInt(60) - 30) * 100;
            r[3] = RandomInt(359);
            r[4] = 1000 + RandomInt(1000);
            r[9] = 4 - RandomInt(8);
        }
    }
    for (int k = 0; k <= 99; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        Add(2200 - 20 * r[0]);
        Turned(*this, r[1] / 100, r[2] / 100, 2.5, 6 - 0.1 * r[0], r[3] * DEGREE, img[0]);
        r[0] += 1;
        r[1] += StepX(r[4], r[3] * DEGREE);
        r[2] += StepY(r[4], r[3] * DEGREE);
        // Integer halving leaves turns of -2 to 2 degrees a frame; a drawn value of 1 or -1
        // becomes 0, so that streak flies straight.
        r[3] += r[9] / 2;
        r[4] = r[4] * 100 / 113;
    }
    // The ring closing on the centre: 1 x, 2 y (hundredths), 3 heading
    // (degrees), 4 speed, 5 size.
    if (f >= 10 && f <= 39) {
        for (int n = 0; n < 12; n++) {
            int32_t* r = Spawn(*this, 400, 999);
            if (r == nullptr) break;
            const double a = RandomInt(359) * DEGREE;
            // The cast applies before the multiplication, so pieces start on whole pixels of a
            // circle of radius 600.
            r[1] = (int32_t)(400 + 600 * std::cos(a)) * 100;
            r[2] = (int32_t)(300 + 600 * std::sin(a)) * 100;
            r[4] = 3000;
            r[5] = 80 + RandomInt(80);
            // Needs fields 1 and 2 already set. Both sides are in hundredths, so the centre is
            // 40000, 30000; a piece starting at the far right gets atan2(0, -60000), that is 180
            // degrees, straight left.
            r[3] = (int32_t)(std::atan2(30000.0 - r[2], 40000.0 - r[1]) * 180 / 3.14159265);
        }
    }
    // Pieces still alive after frame 59 are neither drawn nor moved any more; the glows take over
    // on frame 60.
    if (f <= 59) {
        for (int k = 400; k <= 999; k++) {
            int32_t* r = Record(*this, k);
            if (r[0] <= 0) continue;
            SetBlendMode(BLEND_SUBTRACT, 500);
            if (system != nullptr) {
                system->DrawImageRotatedShaken(r[1] / 100, r[2] / 100, r[5] / 100.0, r[3] * DEGREE, img[2], 1, 0, 0);
            }
            r[0] += 1;
            r[1] += StepX(3000, r[3] * DEGREE);
            r[2] += StepY(3000, r[3] * DEGREE);
            // Size also sets the lifetime. At 30 pixels a frame the centre is 20 frames away, but
            // a piece of size 80 is gone after 14, about 420 pixels in, while the largest pass
            // through the centre.
            r[5] -= 6;
            if (r[5] <= 0) r[0] = 0;
        }
    }
    // Glows (pixels): 3 growth, 4 width factor, 5 height factor, 6 alpha, 7
    // fade, 8 growth step, 9 angle.
    if (f >= 60 && f <= 88 && f % 2 == 0) {
        if (int32_t* r = Spawn(*this, 1000, 1199)) {
            r[1] = 400;
            r[2] = 280;
            r[3] = 0;
            r[4] = 10 + RandomInt(90);
            r[5] = 10 + RandomInt(90);
            r[6] = 250 + RandomInt(150);
            r[7] = -8 - RandomInt(10);
            r[8] = 20 + RandomInt(20);
            r[9] = RandomInt(359);
        }
    }
    for (int k = 1000; k <= 1199; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        const double g = r[3] / 100.0;
        // Growth and the factors are both percentages: growth 200 with a width factor of 50 draws
        // at 2.0 * 0.5 = 1.0. Independent width and height factors give each glow its own oval
        // shape.
        const double sx = g * r[4] / 100.0, sy = g * r[5] / 100.0;
        Alpha(r[6]);
        for (int n = 0; n < 3; n++) Turned(*this, r[1], r[2], sx, sy, r[9] * DEGREE, img[3]);
        Add(r[6] / 2);
        Turned(*this, r[1], r[2], sx, sy, r[9] * DEGREE, img[3]);
        r[0] += 1;
        r[6] += r[7];
        r[3] += r[8];
    }
    // The flash climbs from 0 to 285 on frame 59, just before the first glow.
    if (f >= 40 && f <= 59) Flash(15 * (f - 40));
    // Integer division keeps the first four frames still and builds to 12 by frame 59; frame 60
    // jumps to 40 and then dies down by 1 a frame.
    Shake(*this, f >= 10 && f <= 59 ? (f - 10) / 4 : f >= 60 && f <= 99 ? 100 - f : 0);
    return CloseFrame(*this, f);
}

int CSpell_20327::Animate(int f) { return Anim_20327(f, kAssets20327); }
void CSpell_20327::OnHit() { ShortenLife(battle); }
