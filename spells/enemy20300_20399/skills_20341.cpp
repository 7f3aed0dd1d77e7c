// Enemy skills 20341-20346 of the colour-changing boss and its three
// companions: the sweeping wind, the heavy blow and the four torrents.
#include <algorithm>
#include <cmath>

#include "app/system.h"
#include "battle/battle.h"
#include "platform/platform.h"
#include "spells/enemy20300_20399/enemy20300.h"

using namespace enemy20300;

// Draws six enemy skills; none does anything of its own at the hit. Each Animate passes its frame
// number and its picture and sound table to a body: a wind sweep, a charge with a blast, or the
// torrent body Anim_20132. The bodies keep particles in numbered records, where a first element
// above 0 marks one in use, and move them one step per call, so frames must arrive once each and
// in order. Widen roughly doubles a streak width (120 becomes 247), working in 64 bits and
// stopping at kWidestStreak because streaks are widened again every frame.
int32_t enemy20300::Widen(int32_t w) {
    const int64_t next = (int64_t)w + (int64_t)w * 100 / 94;
    return next > kWidestStreak ? kWidestStreak : (int32_t)next;
}

namespace skills_20341 {
namespace {

// Slot 0 holds no picture; WindSweep picks the others by number, so the entries must keep their
// places.
const BodyAssets kAssets20341 = {{nullptr, "img1/Spell/039.png", "img1/Spell/158.png", "img1/Spell/032.png",
                                  "img1/Spell/217.png"},
                                 {"bgm2/SE/Spell/20132.wav"}};
const BodyAssets kAssets20342 = {{"img1/Spell/151.png", "img1/Spell/172.png", "img1/Spell/003.png", "img1/Spell/004.png",
                                  "img1/Spell/005.png", "img1/Spell/006.png", "img1/Spell/009.png", "img1/Spell/053.png",
                                  "img2/Spell/319.png"},
                                 {"bgm4/SE/Spell/20342.wav", "bgm4/SE/Spell/20354.wav"}};
// The four torrent tables differ in pictures only: each repeats one picture in slots 0 and 2, and
// they share the same sound.
const BodyAssets kAssets20343 = {{"img1/Spell/180.png", "img1/Spell/053.png", "img1/Spell/180.png", "img1/Spell/186.png",
                                  "img2/Spell/320.png"},
                                 {"bgm2/SE/Spell/20132.wav"}};
const BodyAssets kAssets20344 = {{"img1/Spell/184.png", "img1/Spell/057.png", "img1/Spell/184.png", "img1/Spell/183.png",
                                  "img2/Spell/321.png"},
                                 {"bgm2/SE/Spell/20132.wav"}};
const BodyAssets kAssets20345 = {{"img1/Spell/186.png", "img1/Spell/053.png", "img1/Spell/186.png", "img1/Spell/194.png",
                                  "img2/Spell/320.png"},
                                 {"bgm2/SE/Spell/20132.wav"}};
const BodyAssets kAssets20346 = {{"img4/Spell/437.png", "img1/Spell/228.png", "img4/Spell/437.png", "img4/Spell/438.png",
                                  "img2/Spell/328.png"},
                                 {"bgm2/SE/Spell/20132.wav"}};

constexpr FlyingSparkNumbers kBlast = {30, 2000, 4000, 5, 50, 120, 15};

}  // namespace
}  // namespace skills_20341

using namespace skills_20341;

// ---- wind sweeping in from the left

void enemy20300::Circlers(CSpell& s, int f, int circler, int dust) {
    // Circlers: 1 x, 2 y (hundredths), 3 radius, 4 orbit angle (degrees), 5
    // x speed, 6 scale, 7 angle step.
    if (f <= 18 && f % 6 == 0) {
        // One circler enters on each of frames 0, 6, 12 and 18, at x -100 and near the target's
        // height. Nothing below frees it, so it goes on orbiting and shedding dust while the
        // animation runs.
        if (int32_t* r = Spawn(s, 1100, 1199)) {
            r[1] = -10000;
            r[2] = (s.TargetY() + RandomInt(80) - 70) * 100;
            r[3] = 6000;
            r[4] = RandomInt(359);
            r[5] = 600 + RandomInt(600);
            r[6] = 80;
            r[7] = 5 + RandomInt(10);
        }
    }
    for (int k = 1100; k <= 1199; k++) {
        int32_t* r = Record(s, k);
        if (r[0] <= 0) continue;
        // Fields 1 and 2 hold the centre of the orbit, not the drawn place; the picture sits 60
        // pixels (6000 hundredths) from it in the direction of the angle.
        const int32_t px = (int32_t)(r[1] + std::cos(r[4] * DEGREE) * r[3]);
        const int32_t py = (int32_t)(r[2] + std::sin(r[4] * DEGREE) * r[3]);
        Add(255);
        Rot(s, px / 100, py / 100, r[6] / 100.0, 0, circler);
        Reset();
        r[0] += 1;
        r[1] += r[5];
        r[4] += r[7];
        // The speed grows by a tenth per frame with the fraction dropped: 600, 660, 726, 798.
        r[5] = r[5] * 110 / 100;
        // Dust: 1 x, 2 y, 3 speed, 4 direction, 5 scale (thousandths), 6
        // alpha, 7 carried speed, 8 carried direction.
        for (int n = 0; n < 4; n++) {
            // Four motes a frame start where the circler was just drawn, but carry its speed and
            // angle as they stand after this frame's step. A full range ends the batch, and the
            // circler moves on without dust.
            int32_t* t = Spawn(s, 1200, 1999);
            if (t == nullptr) break;
            t[1] = px;
            t[2] = py;
            t[3] = 400 + RandomInt(2000);
            t[4] = RandomInt(359);
            t[5] = 120 + RandomInt(240);
            t[6] = 200 + RandomInt(150);
            t[7] = r[5];
            t[8] = r[4];
        }
    }
    for (int k = 1200; k <= 1999; k++) {
        int32_t* r = Record(s, k);
        if (r[0] <= 0) continue;
        Add(r[6]);
        Rot(s, r[1] / 100, r[2] / 100, r[5] / 1000.0, 0, dust);
        Reset();
        r[0] += 1;
        r[1] += StepX(r[3], r[4] * DEGREE);
        r[2] += StepY(r[3], r[4] * DEGREE);
        r[1] += StepX(r[7], r[8] * DEGREE);
        r[2] += StepY(r[7], r[8] * DEGREE);
        // A mote's own speed loses about a tenth per frame and the carried one a fifth (600
        // becomes 480), so the carried motion dies out first. The alpha never changes; the mote
        // vanishes by shrinking, 120 to 114 to 108.
        r[3] = r[3] * 100 / 110;
        r[5] = r[5] * 100 / 105;
        r[7] = r[7] * 100 / 125;
    }
}

void enemy20300::SweepStreaks(CSpell& s, int f, const StreakNumbers& n, int handle) {
    // 1 x, 2 y (hundredths), 3 vertical speed, 4 width, 5 height
    // (thousandths), 6 alpha; freed once the height falls below 0.
    if (f <= n.lastFrame) {
        for (int k = 0; k < n.perFrame; k++) {
            int32_t* r = Spawn(s, n.first, n.last);
            if (r == nullptr) break;
            // x stays at -100 pixels for the streak's whole life; only the growing width carries
            // it across the screen.
            r[1] = -10000;
            r[2] = (s.TargetY() + n.yTop - RandomInt(n.yRange)) * 100;
            r[3] = 0;
            r[4] = 120 + RandomInt(360);
            r[5] = 60 + RandomInt(80);
            r[6] = n.alphaBase + RandomInt(n.alphaRange);
        }
    }
    for (int k = n.first; k <= n.last; k++) {
        int32_t* r = Record(s, k);
        if (r[0] <= 0) continue;
        Add(r[6]);
        Turned(s, r[1] / 100, r[2] / 100, r[4] / 1000.0, r[5] / 1000.0, 0, handle);
        Reset();
        r[0] += 1;
        r[2] += r[3];
        r[4] = Widen(r[4]);
        r[5] -= 4;
        // A height of 60 loses 4 per frame, is drawn at 0 on its sixteenth frame, then falls to -4
        // and frees the record for a later streak.
        if (r[5] < 0) r[0] = 0;
    }
}

int enemy20300::WindSweep(CSpell& s, int f, const BodyAssets& a, const SweepLook& look) {
    if (!OpenFrame(s, f, {64, 24, 160, 0}, a)) return ANIM_DONE;
    const int ty = s.TargetY();
    const int32_t* img = s.imageHandles;
    // Full strength until fadeFrom, then 25 less per frame, so 5 is left ten frames later.
    Add(f < look.fadeFrom ? 255 : 255 - 25 * (f - look.fadeFrom));
    Rot(s, -200, ty, 1.0 + 0.1 * f, 0, img[look.backdrop]);
    Reset();
    // The layers share one set of records, so their ranges must stay apart: streaks 0-99, blades
    // 100-299, circlers 1100-1199, dust 1200-1999.
    Circlers(s, f, img[look.circler], img[look.dust]);
    // Turning blades: 1 x, 2 y (hundredths), 3 size (thousandths), 4 angle,
    // 5 angle step (tenths), 6 alpha.
    if (f <= 30) {
        for (int n = 0; n < 2; n++) {
            int32_t* r = Spawn(s, 100, 299);
            if (r == nullptr) break;
            // The place of birth runs right by 48 pixels a frame, from -160 on frame 0 to 1280 on
            // frame 30, less a random part. A blade itself stays put, so the sweep comes from
            // later blades appearing further on. Two a frame for 31 frames make 62, which fits the
            // 200 records.
            r[1] = (48 * f - 160 - RandomInt(80)) * 100;
            r[2] = (ty - RandomInt(80)) * 100;
            r[3] = 400 + RandomInt(400);
            r[4] = RandomInt(3599);
            r[5] = 100 + RandomInt(450);
            r[6] = 200 + RandomInt(200);
        }
    }
    for (int k = 100; k <= 299; k++) {
        int32_t* r = Record(s, k);
        if (r[0] <= 0) continue;
        Add(r[6]);
        Matrix(s, r[1] / 100, r[2] / 100, r[3] / 3000.0, r[3] / 1000.0, r[4] * TENTH, img[look.blade]);
        Reset();
        r[0] += 1;
        // The product is formed in 64 bits and capped because the size grows 8 percent on every
        // frame and the record is not freed here.
        r[3] = (int32_t)std::min<int64_t>((int64_t)r[3] * 108 / 100, kWidestStreak);
        r[4] += r[5];
        r[6] -= 15;
    }
    SweepStreaks(s, f, {0, 99, 24, 1, 40, 160, 100, 150}, img[look.streak]);
    if (f >= 20 && f <= 34) Flash(280 - 8 * f);
    Shake(s, f <= 49 ? (50 - f) / 3 : 0);
    return CloseFrame(s, f);
}

int CSpell::Anim_20341(int f, const BodyAssets& assets) { return WindSweep(*this, f, assets, {1, 2, 1, 4, 3, 50}); }

// ---- the gathering charge and its blast

int CSpell::Anim_20342(int f, const BodyAssets& assets) {
    if (!OpenFrame(*this, f, {70, 30, 160, 1}, assets)) return ANIM_DONE;
    const int tx = TargetX(), ty = TargetY();
    const int32_t* img = imageHandles;
    if (f <= 29) {
        Add(10 * f);
        // The three glows shrink onto the target as they brighten: by frame 29 their scales fall
        // from 6.5, 12 and 24 to 0.7, 0.4 and 0.8.
        Rot(*this, tx, ty, 6.5 - 0.2 * f, 0, img[6]);
        Reset();
        Add(12 * f);
        Rot(*this, tx, ty, 12 - 0.4 * f, 0, img[8]);
        Rot(*this, tx, ty, 24 - 0.8 * f, 0, img[4]);
        Reset();
    }
    // Gathering sparks: 1 x, 2 y (hundredths), 3 radius, 4 angle (degrees),
    // 5 size, 6 shrink (percent), 7 alpha, 8 final alpha, 9 fade.
    if (f <= 24) {
        if (int32_t* r = Spawn(*this, 0, 99)) {
            r[1] = tx * 100;
            r[2] = ty * 100;
            r[3] = 20000 + RandomInt(20000);
            r[4] = RandomInt(359);
            r[5] = 300 + RandomInt(400);
            r[6] = 2 + RandomInt(4);
            r[7] = 1;
            r[8] = 120 + RandomInt(60);
            r[9] = 4 + RandomInt(2);
        }
    }
    for (int k = 0; k <= 99; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        // Up to frame 29 a spark is only moved inwards, not drawn: with a shrink of 4 a radius of
        // 20000 becomes 19230. On frame 29 its alpha is replaced by the final one, and from frame
        // 30 it is drawn where it stopped and fades.
        if (f <= 29) {
            r[0] += 1;
            r[3] = r[3] * 100 / (r[6] + 100);
            r[5] = r[5] * 100 / (r[6] + 100);
            r[7] += 6;
            if (f == 29) r[7] = r[8];
            continue;
        }
        const int32_t px = (int32_t)(r[1] + std::cos(r[4] * DEGREE) * r[3]);
        const int32_t py = (int32_t)(r[2] + std::sin(r[4] * DEGREE) * r[3]);
        Add(r[7]);
        Rot(*this, px / 100, py / 100, r[5] / 500.0, 0, img[7]);
        SetBlendMode(BLEND_NONE, 0);
        r[0] += 1;
        r[7] -= r[9];
    }
    int32_t& turn = animScratch[99999];
    // Starting from 0 this adds up to 9 * 435 = 3915 tenths, or 391.5 degrees, by frame 29, and
    // both turned pictures then keep that angle. A skipped or repeated frame would change it.
    if (f <= 29) turn += 9 * f;
    if (f >= 30) {
        // Both turned pictures reach alpha 0 on frame 50, one from 500 in steps of 25, the other
        // from 200 in steps of 10.
        Add(500 - 25 * (f - 30));
        Rot(*this, tx, ty - 30, 1.0, turn * TENTH, img[0]);
        Add(200 - 10 * (f - 30));
        Rot(*this, tx, ty - 30, 1.5, turn * TENTH, img[5]);
    }
    Reset();
    if (f >= 30) {
        Add(495 - 8 * f);
        Rot(*this, tx, ty - 30, 4.5 + 0.045 * (f - 30), 0, img[4]);
    }
    // Spawned once but drawn on every call; the record range and kBlast must be the same in both
    // calls.
    if (f == 30) SpawnFlyingSparks(*this, 80, 1000, 1099, tx, ty, kBlast);
    DrawFlyingSparks(*this, 1000, 1099, img[1], kBlast, false);
    if (f >= 30 && f <= 39) Flash(100 - 10 * (f - 30));
    Shake(*this, f >= 30 && f <= 49 ? (50 - f) / 2 + 2 : 0);
    const int result = CloseFrame(*this, f);
    // The result is held back so that the second sound starts on the blast frame after CloseFrame
    // has run.
    if (f == 30 && system != nullptr) system->PlaySe(soundHandles[1]);
    return result;
}

int CSpell_20341::Animate(int f) { return Anim_20341(f, kAssets20341); }
void CSpell_20341::OnHit() {}
int CSpell_20342::Animate(int f) { return Anim_20342(f, kAssets20342); }
void CSpell_20342::OnHit() {}

// ---- the four torrents

int CSpell_20343::Animate(int f) { return Anim_20132(f, kAssets20343); }
void CSpell_20343::OnHit() {}
int CSpell_20344::Animate(int f) { return Anim_20132(f, kAssets20344); }
void CSpell_20344::OnHit() {}
int CSpell_20345::Animate(int f) { return Anim_20132(f, kAssets20345); }
void CSpell_20345::OnHit() {}
int CSpell_20346::Animate(int f) { return Anim_20132(f, kAssets20346); }
void CSpell_20346::OnHit() {}
