// The roar, the sweep, the row attack, the heal, the poison needle, the
// poison mist, the rainbow wings and shadow treading.
#include "app/system.h"
#include "battle/battle.h"
#include "platform/platform.h"
#include "spells/enemy20000_20099/enemy_skills.h"

using namespace spell_kit;
using namespace enemy_skill;

namespace {

const BodyAssets kRoar = {{"img1/Spell/181.png", "img1/Spell/186.png"}, {"bgm1/SE/Spell/20026.wav"}};
// The null entry keeps the last picture at index 3, where the sweep looks for it; closing the gap
// would shift it to 2.
const BodyAssets kSweep = {{"img1/Spell/005.png", "img1/Spell/053.png", nullptr, "img1/Spell/167.png"},
                           {"bgm1/SE/Spell/20028.wav"}};
const BodyAssets kRowAttack = {{"img1/Spell/053.png", "img1/Spell/009.png", "img1/Spell/005.png"},
                               {"bgm1/SE/Spell/20028.wav"}};
const BodyAssets kHeal = {{"img1/Spell/102.png"}, {"bgm1/SE/Spell/20029.wav"}};
const BodyAssets kNeedle = {{"img1/Spell/118.png", "img1/Spell/119.png", "img1/Spell/114.png",
                             "img1/Spell/113.png", "img1/Spell/075.png"},
                            {"bgm1/SE/Spell/20030.wav"}};
const BodyAssets kMist = {{"img1/Spell/146.png", "img1/Spell/021.png"}, {"bgm1/SE/Spell/20031.wav"}};
// Picture 0 is the sparkle, and 1 to 5 are the long shapes chosen through r[7].
const BodyAssets kWings = {{"img1/Spell/104.png", "img1/Spell/168.png", "img1/Spell/169.png",
                            "img1/Spell/170.png", "img1/Spell/171.png", "img1/Spell/172.png"},
                           {"bgm1/SE/Spell/20032.wav"}};
const BodyAssets kShadow = {
    {"img1/Spell/026.png", "img1/Spell/027.png", "img1/Spell/025.png", "img1/Spell/114.png"},
    {"bgm1/SE/Spell/20033.wav"}};

}  // namespace

// ---- the roar

int CSpell::Anim_20026(int f, const BodyAssets& assets) {
    if (!OpenFrame(*this, f, {60, 30, 140, 1}, assets)) return ANIM_DONE;
    if (f < 24) {
        if (int32_t* r = Spawn(*this, 0, 99)) {
            // Position is in whole pixels here, unlike most bodies in this file, because the rings
            // stay at the centre and only their size in r[3] changes.
            r[1] = 400;
            r[2] = 280;
            r[3] = 100;
            r[4] = 70 + RandomInt(120);
            r[5] = 300 + RandomInt(160);
            r[6] = RandomInt(359);
            r[7] = RandomInt(1);
        }
    }
    for (int k = 0; k <= 99; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        // r[5] is kept at four times the strength shown. A ring that starts at 300 is drawn at 75,
        // loses 4 a frame and is below zero after 19 steps.
        Add(r[5] / 4);
        // The mask keeps the index at 0 or 1, the two pictures of the roar, whatever the random
        // number was.
        Rot(*this, r[1], r[2], r[3] / 1000.0, r[6] * DEGREE, imageHandles[r[7] & 1]);
        Reset();
        r[0] += 1;
        r[3] += r[4];
        r[5] -= 16;
    }
    Shake(*this, f <= 49 ? (50 - f) / 3 : 0);
    return CloseFrame(*this, f);
}

int CSpell_20026::Animate(int f) { return Anim_20026(f, kRoar); }
void CSpell_20026::OnHit() {}

// ---- the sweep

int CSpell_20027::Animate(int f) {
    if (!OpenFrame(*this, f, {60, 20, 160, 0}, kSweep)) return ANIM_DONE;
    const int ty = TargetY();
    Add(200 - 4 * f);
    // The band lies across the middle of the screen at the target's height and stretches only
    // vertically, while its strength falls from 200 to 0 at frame 50.
    if (system != nullptr) system->DrawImageTurned(400, ty, 1.0, 1.0 + 0.02 * f, 0, imageHandles[3], 0);
    if (f <= 24) {
        if (int32_t* b = Spawn(*this, 0, 99)) {
            // The bursts run from left to right: x lies between about -20 and 100 at frame 0, and
            // between about 940 and 1060 at frame 24, beyond the right edge.
            b[1] = (100 + 40 * f - RandomInt(120)) * 100;
            b[2] = (ty + 80 - RandomInt(160)) * 100;
            b[3] = 33 + RandomInt(33);
            b[4] = 10 + RandomInt(10);
            b[5] = 128 + RandomInt(128);
            // Sparks are scattered up to 20 pixels around their burst, so they are made only when
            // the burst itself got a record. At most 25 bursts of 24 make 600, which fits the 900
            // records.
            for (int n = 0; n < 24; n++) {
                int32_t* r = Spawn(*this, 100, 999);
                if (r == nullptr) break;
                r[1] = b[1] + 2000 - RandomInt(4000);
                r[2] = b[2] + 2000 - RandomInt(4000);
                r[3] = 400 - RandomInt(800);
                r[4] = 400 - RandomInt(800);
                r[5] = 10 + RandomInt(25);
                r[6] = 128 + RandomInt(128);
            }
        }
    }
    for (int k = 0; k <= 99; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        Add(r[5]);
        Rot(*this, r[1] / 100, r[2] / 100, r[3] / 100.0, 0, imageHandles[0]);
        r[0] += 1;
        r[3] += r[4];
        r[5] -= 12;
    }
    for (int k = 100; k <= 999; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        Add(r[6]);
        Rot(*this, r[1] / 100, r[2] / 100, r[5] / 100.0, 0, imageHandles[1]);
        r[0] += 1;
        r[1] += r[3];
        r[2] += r[4];
        r[6] -= 7;
    }
    int shake = 0;
    // The shake holds at 20 through frame 15, falls by one a frame to 6 at frame 29 and then
    // stops.
    if (f <= 14)
        shake = 20;
    else if (f <= 29)
        shake = 35 - f;
    Shake(*this, shake);
    return CloseFrame(*this, f);
}
void CSpell_20027::OnHit() {}

// ---- the row attack

int CSpell_20028::Animate(int f) {
    if (!OpenFrame(*this, f, {66, 32, 160, 0}, kRowAttack)) return ANIM_DONE;
    const int32_t* img = imageHandles;
    if (f == 10) {
        if (int32_t* r = Spawn(*this, 0, 99)) {
            // The missile starts 100 pixels left of the screen and moves 32 a frame, so it needs
            // 29 moves to pass the right edge at 800.
            r[1] = -10000;
            r[2] = TargetY() * 100;
            r[3] = 3200;
            r[4] = 1800;
        }
    }
    for (int k = 0; k <= 99; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        Add(255);
        Rot(*this, r[1] / 100, r[2] / 100, r[4] / 1000.0, 0, img[0]);
        Rot(*this, r[1] / 100, r[2] / 100, r[4] / 1000.0, 0, img[1]);
        Reset();
        r[0] += 1;
        r[1] += r[3];
        r[4] = r[4] * 95 / 100;
        // The age limit ends the trail at about the time the missile leaves the screen. It also
        // keeps the ranges below positive: without it, scale would drop to -2 at frame 63.
        if (r[0] < 30) {
            const int speed = 480 - 4 * f, scale = 250 - 4 * f;
            for (int n = 0; n < 4; n++) {
                int32_t* p = Spawn(*this, 100, 499);
                if (p == nullptr) break;
                // r[1] has already been advanced, so the trail is scattered up to 50 pixels around
                // the missile's next position and not the one just drawn.
                p[1] = r[1] + 5000 - RandomInt(10000);
                p[2] = r[2] + 5000 - RandomInt(10000);
                p[3] = RandomInt(359);
                p[4] = speed + RandomInt(speed);
                p[5] = scale + RandomInt(scale);
            }
        }
        if (r[0] % 3 == 0) {
            if (int32_t* p = Spawn(*this, 500, 599)) {
                p[1] = r[1] + 8000 - RandomInt(16000);
                p[2] = r[2] + 8000 - RandomInt(16000);
                p[3] = 1280 - 20 * f;
            }
        }
    }
    for (int k = 100; k <= 499; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        Add(255);
        Rot(*this, r[1] / 100, r[2] / 100, r[5] / 1000.0, 0, img[0]);
        Reset();
        r[0] += 1;
        r[1] += StepX(r[4], r[3] * DEGREE);
        r[2] += StepY(r[4], r[3] * DEGREE);
        r[4] = r[4] * 96 / 100;
        r[5] = r[5] * 94 / 100;
        // A spark shrunk to about a hundredth of its picture is given up, which frees its record
        // for the trail still being laid.
        if (r[5] < 12) r[0] = 0;
    }
    for (int k = 500; k <= 599; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        // The puff is gone at age 20, and until then it widens by 0.04 a frame.
        Add(320 - 16 * r[0]);
        Rot(*this, r[1] / 100, r[2] / 100, r[3] / 1000.0 + 0.04 * r[0], 0, img[2]);
        Reset();
        r[0] += 1;
    }
    Shake(*this, (f >= 12 && f <= 41) ? 10 : 0);
    return CloseFrame(*this, f);
}
void CSpell_20028::OnHit() {}

// ---- the heal of one ally

int CSpell_20029::Animate(int f) { return Anim_00633(f, kHeal); }
void CSpell_20029::OnHit() {}

// ---- the poison needle

int CSpell_20030::Animate(int f) {
    static const NeedleNumbers kNumbers = {160, 320, 3,    15,   24,  24,  400, 36,
                                           100, 800, 1600, 1000, -32, -12, 1.5};
    return PoisonNeedle(*this, f, kNumbers, {64, 26, 128, 1}, kNeedle);
}
void CSpell_20030::OnHit() {}

// ---- the poison mist

int CSpell_20031::Animate(int f) { return Anim_00653(f, kMist); }
void CSpell_20031::OnHit() {}

// ---- the rainbow wings

int CSpell_20032::Animate(int f) {
    if (!OpenFrame(*this, f, {120, 60, 160, 0}, kWings)) return ANIM_DONE;
    const int32_t* img = imageHandles;
    if (f == 0) {
        // This record is a guide that is never drawn itself. It moves 10 pixels a frame, and its
        // heading, in tenths of a degree, bends from 30 degrees through 0 after 50 frames and on
        // to the other side.
        if (int32_t* r = Spawn(*this, 0, 99)) {
            r[1] = 10000;
            r[2] = 2000;
            r[3] = 300;
            r[4] = 1000;
            r[5] = -6;
        }
    }
    for (int k = 0; k <= 99; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        r[0] += 1;
        r[1] += StepX(r[4], r[3] * TENTH);
        r[2] += StepY(r[4], r[3] * TENTH);
        r[3] += r[5];
        if (int32_t* p = Spawn(*this, 100, 499)) {
            p[1] = r[1] + 4800 - RandomInt(9600);
            p[2] = r[2] + 4800 - RandomInt(9600);
            p[3] = 150 + RandomInt(150);
            p[4] = RandomInt(359);
            // Tenths become whole degrees here, and the quarter turn sets the later feather across
            // the path. The first heading of 294 gives 29 + 90 = 119.
            p[5] = r[3] / 10 + 90;
        }
    }
    for (int k = 100; k <= 499; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        Add(255);
        Rot(*this, r[1] / 100, r[2] / 100, r[3] / 100.0, r[4] * DEGREE, img[0]);
        Rot(*this, r[1] / 100, r[2] / 100, r[3] / 80.0, (r[4] - 60) * DEGREE, img[0]);
        Reset();
        r[0] += 1;
        r[3] = r[3] * 95 / 100 - 1;
        // A sparkle that has shrunk away is freed at once, and the continue keeps a dead record
        // from shedding a feather below.
        if (r[3] < 3) {
            r[0] = 0;
            continue;
        }
        // The age only rises, so this matches once and a sparkle sheds at most one feather.
        if (r[0] == 2) {
            if (int32_t* p = Spawn(*this, 500, 999)) {
                p[1] = r[1];
                p[2] = r[2];
                p[3] = r[5] + RandomInt(12) - 6;
                p[4] = 600;
                p[5] = 200;
                p[6] = 400;
                p[7] = 1 + RandomInt(4);
            }
        }
    }
    for (int k = 500; k <= 999; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        Add(255);
        // r[7] is used as a picture index, so a value outside 1 to 5 falls back to picture 1 and
        // never reaches the sparkle or runs past the list.
        const int slot = r[7] >= 1 && r[7] <= 5 ? r[7] : 1;
        Turned(*this, r[1] / 100, r[2] / 100, r[5] / 1000.0, r[6] / 1000.0, r[3] * DEGREE, img[slot]);
        Reset();
        r[0] += 1;
        r[1] += StepX(r[4], r[3] * DEGREE);
        r[2] += StepY(r[4], r[3] * DEGREE);
        r[4] = r[4] * 108 / 110;
        // The height grows by 120/110 a frame to the end; the product is
        // taken in 64 bits and the height held to the int range.
        const int64_t h = (int64_t)r[6] * 120 / 110;
        r[6] = h > INT32_MAX ? INT32_MAX : (int32_t)h;
    }
    return CloseFrame(*this, f);
}
void CSpell_20032::OnHit() {}

// ---- shadow treading

int CSpell_20033::Animate(int f) {
    if (!OpenFrame(*this, f, {80, 50, 160, 0}, kShadow)) return ANIM_DONE;
    const int32_t* img = imageHandles;
    int32_t& flash = animScratch[99990];
    // The shake carries over through the system's own amplitude, and the flash through its scratch
    // slot. Without a system each frame starts again from 0.
    int shake = system != nullptr ? system->shakeAmplitude : 0;
    if (f < 40 && f % 10 == 0) {
        // A shadow is started on frames 0, 10, 20 and 30. The search is done by hand because the
        // index also sets the place: records 0 to 3 stand at x = 100, 286, 472 and 658.
        for (int j = 0; j <= 99; j++) {
            int32_t* r = Record(*this, j);
            if (r[0] != 0) continue;
            r[0] = 1;
            r[1] = (100 + 186 * j) * 100;
            r[2] = 52000;
            r[3] = 100;
            break;
        }
    }
    for (int k = 0; k <= 99; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        const int a = r[0];
        const int x = r[1] / 100, y = r[2] / 100;
        const double size = r[3];
        Add(a < 40 ? 25 * a : 255 - 25 * (a - 40));
        Turned(*this, x, y, size / 90, size / 270, 0, img[2]);
        Turned(*this, x, y, size / 90, size / 270, 0, img[1]);
        // The alpha-blended body comes after the two glows, so that it covers their middle and
        // leaves a bright rim.
        Alpha(a < 40 ? 18 * a : 255 - 25 * (a - 40));
        Turned(*this, x, y, size / 100, size / 300, 0, img[0]);
        Add(400 - 20 * (a - 20));
        // From age 20 a ring spreads out from the landing, starting at strength 400 and reaching 0
        // at age 40.
        if (a >= 20) Turned(*this, x, y, 2.4 + 0.04 * (a - 20), (2.0 + 0.1 * (a - 20)) / 3.0, 0, img[3]);
        Reset();
        r[0] = a + 1;
        // The test follows the increment, so it holds for one frame per shadow. The shadow started
        // at frame 0 lands at frame 18, and the others 10, 20 and 30 frames later.
        if (r[0] == 20) {
            shake += 10;
            flash += 100;
        }
        if (r[0] < 20) {
            for (int n = 0; n < 3; n++) {
                int32_t* p = Spawn(*this, 500, 999);
                if (p == nullptr) break;
                p[1] = r[1] + 3000 - RandomInt(6000);
                p[2] = r[2] + 1000 - RandomInt(2000);
                p[3] = RandomInt(359);
                p[4] = 200 + RandomInt(200);
                p[5] = -RandomInt(2400);
                p[6] = 1 + RandomInt(3);
                p[7] = 200 + RandomInt(200);
            }
        }
    }
    for (int k = 500; k <= 999; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        Add(r[7]);
        Rot(*this, r[1] / 100, r[2] / 100, r[6] / 100.0, 0, img[1]);
        Rot(*this, r[1] / 100, r[2] / 100, r[6] / 100.0, 0, img[1]);
        Reset();
        r[0] += 1;
        r[1] += StepX(r[4], r[3] * DEGREE);
        r[2] += StepY(r[4], r[3] * DEGREE);
        // The spark moves twice vertically: once along its direction, and once by the upward drift
        // in r[5], which dies away faster than the speed in r[4].
        r[2] += r[5];
        r[4] = r[4] * 100 / 104;
        r[5] = r[5] * 100 / 112;
        r[7] -= 6;
    }
    Flash(flash);
    // The flash is lowered after being shown. A landing adds 100, which is used up in ten frames,
    // just as the next shadow lands.
    if (flash > 0) flash -= 10;
    // The shake comes in pulses: raised by each landing shadow, lowered by
    // one a frame.
    if (shake > 0) shake -= 1;
    Shake(*this, shake);
    return CloseFrame(*this, f);
}
void CSpell_20033::OnHit() {}
