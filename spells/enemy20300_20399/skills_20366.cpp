// Enemy skills 20366-20375 of the boss that levels up as the party falls:
// its blows, its sweep, its guard and boost, the dark roar, the blow from
// the sky, the level up and the low growl.
#include <algorithm>
#include <cmath>

#include "app/system.h"
#include "battle/battle.h"
#include "platform/platform.h"
#include "spells/enemy20300_20399/enemy20300.h"

using namespace enemy20300;

namespace skills_20366 {
namespace {

// Animate draws frame f of a skill and returns how the animation stands. Skills without a drawing
// body here pass their pictures and frame numbers to a shared one, while the dark roar and the
// blow from the sky are drawn step by step. Those two open the frame, spawn integer records, draw
// and age them, then close the frame and return that result. Field 0 above zero marks a record as
// live, and separate index ranges keep the kinds of particle apart between calls. Of the OnHit
// methods, only the level up's changes anything.
const BodyAssets kAssets20367 = {{"img1/Spell/001.png", "img3/Spell/430.png", "img1/Spell/003.png", "img1/Spell/004.png",
                                  "img1/Spell/071.png", "img1/Spell/006.png", "img1/Spell/009.png", "img1/Spell/070.png",
                                  "img2/Spell/329.png"},
                                 {"bgm3/SE/Spell/00765.wav"}};
// The body's ring, spark, glow, wide ring, gathering glow, mote and second
// gathering glow among them.
constexpr int kDrawn20367[7] = {0, 1, 4, 5, 6, 7, 8};
const BodyAssets kAssets20368 = {{"img1/Spell/236.png", "img1/Spell/057.png", "img1/Spell/055.png", "img1/Spell/060.png",
                                  "img1/Spell/182.png"},
                                 {"bgm1/SE/Spell/20039.wav"}};
// The body starts the second sound itself on frame 1, so the order of the two sounds matters.
const BodyAssets kAssets20371 = {{"img4/Spell/443.png", "img4/Spell/444.png"},
                                 {"bgm1/SE/Spell/00521.wav", "bgm1/SE/Spell/00516.wav"}};
// The null entries hold slots 1 and 2 open, which the body does not read. Closing the gap would
// shift the later pictures away from the fixed indexes used in the drawing, such as img[3] and
// img[7].
const BodyAssets kAssets20372 = {{"img1/Spell/148.png", nullptr, nullptr, "img1/Spell/165.png", "img1/Spell/060.png",
                                  "img1/Spell/061.png", "img1/Spell/082.png", "img4/Spell/453.png", "img4/Spell/452.png",
                                  "img4/Spell/454.png"},
                                 {"bgm1/SE/Spell/00550.wav", "bgm4/SE/Spell/20372.wav"}};

// A quarter turn in radians, a hair under pi / 2, so its cosine is a tiny positive number and not
// zero.
constexpr double kQuarter = 1.5707961;

}  // namespace
}  // namespace skills_20366

using namespace skills_20366;

// ---- the blows and the sweep: bodies of other sets

int CSpell_20366::Animate(int f) {
    // The set is shared, so changing its pictures or sound to suit this skill would also change
    // other users of the set.
    const StrikeAssets& a = STRIKE_PHYSICAL;
    return Anim_10000(f, a.picture0, a.picture1, a.picture2, a.sound);
}
void CSpell_20366::OnHit() {}
// The terrifying blow loads nine pictures; the body draws seven of them.
int CSpell_20367::Animate(int f) { return Anim_00765(f, kAssets20367, kDrawn20367); }
void CSpell_20367::OnHit() {}
int CSpell_20368::Animate(int f) { return Anim_01320(f, kAssets20368); }
void CSpell_20368::OnHit() {}

// ---- the guard, the boost, the level up and the growl

int CSpell::Anim_20370(int f, const BodyAssets& assets) {
    // This belongs to CSpell and not to one skill, so another skill can run the same body with its
    // own assets. The growl makes the same call and differs only in the first two frame numbers,
    // 120 and 30 in place of 60 and 30.
    return StreaksAndRings(*this, f, {60, 30, 128, 1}, assets, kQuarter, true);
}

int CSpell_20369::Animate(int f) { return Anim_20306(f, kStreaksAndRings); }
void CSpell_20369::OnHit() {}
int CSpell_20370::Animate(int f) { return Anim_20370(f, kBoostStreaks); }
void CSpell_20370::OnHit() {}
// The level up: the blessing's streaks and rings over a longer darkening.
int CSpell_20373::Animate(int f) { return StreaksAndRings(*this, f, {150, 90, 128, 1}, kStreaksAndRings, 0.0, false); }
// Adds one level per call to the caster's own state, so repeated casts add up; no upper limit is
// applied here. Without a caster nothing happens.
void CSpell_20373::OnHit() {
    if (CUnit* c = Caster()) c->stateValues[kStateLevelUp].value += 1;
}
// The growl: the boost's streaks, rings and shake over a longer darkening.
int CSpell_20375::Animate(int f) { return StreaksAndRings(*this, f, {120, 30, 128, 1}, kBoostStreaks, kQuarter, true); }
void CSpell_20375::OnHit() {}

// ---- the dark roar: sparks anywhere and columns rising

int CSpell::Anim_20371(int f, const BodyAssets& assets) {
    if (!OpenFrame(*this, f, {66, 36, 160, 0}, assets)) return ANIM_DONE;
    const int32_t* img = imageHandles;
    // Sparks: 1 x, 2 y (thousandths), 3 heading (tenths), 4 speed, 5 scale
    // (thousandths), 9 alpha.
    if (f >= 11 && f <= 39) {
        // Two sparks on each of 29 frames make 58 at most, well inside the 200 slots. A null
        // record means no slot was given, and the rest of the frame's sparks are dropped.
        for (int n = 0; n < 2; n++) {
            int32_t* r = Spawn(*this, 0, 199);
            if (r == nullptr) break;
            r[1] = 1000 * RandomInt(800);
            r[2] = 1000 * RandomInt(600);
            // Between 240 and 300 degrees, a cone centred on 270.
            r[3] = 2400 + RandomInt(600);
            // The step is added straight to the position, so the speed is in thousandths of a
            // pixel as well: 400 to 2800 is 0.4 to 2.8 pixels a frame.
            r[4] = 400 + RandomInt(2400);
            r[5] = 400 + RandomInt(1000);
            r[9] = 255 + RandomInt(200);
        }
    }
    for (int k = 0; k <= 199; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        // The second picture goes down first and 0.05 larger, so it shows as a rim around the
        // first. The margin is fixed, so the rim outweighs the spark as the spark shrinks.
        Alpha(2 * r[9]);
        Rot(*this, r[1] / 1000, r[2] / 1000, r[5] / 1000.0 + 0.05, 0, img[1]);
        Alpha(2 * r[9]);
        Rot(*this, r[1] / 1000, r[2] / 1000, r[5] / 1000.0, 0, img[0]);
        Reset();
        r[0] += 1;
        r[1] += StepX(r[4], r[3] * TENTH);
        r[2] += StepY(r[4], r[3] * TENTH);
        // The position moves with the old speed before the speed drops. Integer division rounds
        // down, as in 400 to 392, so small values do reach 0 and do not linger.
        r[4] = r[4] * 100 / 102;
        r[5] = r[5] * 100 / 110;
        r[9] -= 5;
    }
    // Columns: 1 x, 2 y (hundredths), 3 width, 4 height (thousandths), 5
    // alpha, 6 drift; freed once the width falls below 0.
    if (f <= 50 && f % 2 == 0) {
        // One column on even frames up to 50, so at most 26 are spawned into 300 slots.
        if (int32_t* r = Spawn(*this, 1200, 1499)) {
            r[1] = 100 * RandomInt(800);
            r[2] = 30000;
            // The width sets the lifetime, since it loses 4 a frame and the record is freed below
            // 0. A width of 60 lasts 16 frames and one of 140 lasts 36.
            r[3] = 60 + RandomInt(80);
            r[4] = 10000;
            r[5] = 100 + RandomInt(300);
            // From 160 down to -160, so columns drift either way along y by at most 1.6 pixels a
            // frame.
            r[6] = 160 - RandomInt(320);
        }
    }
    for (int k = 1200; k <= 1499; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        Add(r[5]);
        Turned(*this, r[1] / 100, r[2] / 100, r[3] / 1000.0, r[4] / 1000.0, 0, img[0]);
        Reset();
        r[0] += 1;
        r[3] -= 4;
        r[5] -= 10;
        r[4] = Widen(r[4]);
        r[2] += r[6];
        if (r[3] < 0) r[0] = 0;
    }
    // The flash builds from 0 to 90 over frames 0 to 9, jumps to 200 on frame 10 and then falls by
    // 7 a frame.
    if (f <= 9) Flash(10 * f);
    if (f >= 10 && f <= 39) Flash(270 - 7 * f);
    // The result is kept in a variable because the second sound is started after the frame is
    // closed.
    const int result = CloseFrame(*this, f);
    if (f == 1 && system != nullptr) system->PlaySe(soundHandles[1]);
    return result;
}

int CSpell_20371::Animate(int f) { return Anim_20371(f, kAssets20371); }
void CSpell_20371::OnHit() {}

// ---- the blow from the sky

int CSpell_20372::Animate(int f) {
    if (!OpenFrame(*this, f, {70, 30, 160, 1}, kAssets20372)) return ANIM_DONE;
    const int32_t* img = imageHandles;
    // These three references reach into the scratch array, so their values last from one call to
    // the next. Frame 1 must run before frame 10 first reads them, or the drawing would start from
    // leftover numbers. Records must stay clear of these last entries.
    int32_t& px = animScratch[99999];
    int32_t& py = animScratch[99998];
    int32_t& ring = animScratch[99997];
    if (f == 1) {
        // Starts 800 pixels back from (400, 330) along the heading. With the quarter turn that is
        // about (400, -470), above the top of the screen.
        px = (int32_t)(40000 - 80000 * std::cos(kQuarter));
        py = (int32_t)(33000 - 80000 * std::sin(kQuarter));
        ring = 0;
    }
    if (f >= 10) {
        // The picture widens by 0.2 a frame and is kept at a third of its width in height, so it
        // reads as a disc lying on the ground. On frame 20 it is 7.5 by 2.5 at alpha 240.
        const double sc = 5.5 + 0.2 * (f - 10);
        Add(400 - 16 * (f - 10));
        Turned(*this, 400, 360, sc, sc / 3, 0, img[6]);
        Reset();
    }
    // Mist (wide records): 1 x, 2 y (hundredths), 3 speed, 4 heading, 5
    // angle, 6 spin (degrees).
    if (f == 10) {
        // The whole mist comes from this one frame, 50 records in 100 slots; afterwards they are
        // only moved.
        for (int n = 0; n < 50; n++) {
            int32_t* r = SpawnWide(*this, 2000, 2099);
            if (r == nullptr) break;
            r[1] = 40000;
            r[2] = 36000;
            r[3] = 2400 + RandomInt(2400);
            r[4] = RandomInt(359);
            r[5] = RandomInt(359);
            r[6] = 1 + RandomInt(2);
            if (RandomInt(1) == 0) r[6] = -r[6];
        }
    }
    // One alpha serves all the mist. It climbs from 3 on frame 10 to 12 on frame 46 and holds
    // there; from frame 60 it is 72 - f, which starts at 12 as well, so the switch shows no jump.
    const int mist = f < 60 ? std::min((f - 10) / 2 + 6, 24) / 2 : (144 - 2 * f) / 2;
    for (int k = 2000; k <= 2099; k++) {
        int32_t* r = WideRecord(*this, k);
        if (r[0] <= 0) continue;
        Add(mist);
        Rot(*this, r[1] / 100, r[2] / 100, r[5] * DEGREE, r[5] * DEGREE, img[5]);
        SetBlendMode(BLEND_NONE, 0);
        r[0] += 1;
        r[1] += StepX(r[3], r[4] * DEGREE);
        r[2] += StepY(r[3], r[4] * DEGREE);
        r[3] = r[3] * 100 / 110;
        r[5] += r[6];
    }
    // Sparks: 1 x, 2 y (hundredths), 3 heading, 4 speed, 5 size, 6 angle, 7 alpha.
    if (f == 18) {
        // Frame 18 is when the falling picture, moving 100 pixels a frame since frame 10, gets to
        // y 330. Changing its speed or start means changing this frame too.
        for (int n = 0; n < 80; n++) {
            int32_t* r = Spawn(*this, 200, 499);
            if (r == nullptr) break;
            r[1] = 100 * (430 - RandomInt(60));
            r[2] = 100 * (390 - RandomInt(60));
            r[3] = RandomInt(359);
            r[4] = 2600 + RandomInt(3000);
            r[5] = 5 + RandomInt(50);
            r[6] = RandomInt(359);
            r[7] = 300 + RandomInt(200);
        }
    }
    for (int k = 200; k <= 499; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        Add(r[7]);
        Rot(*this, r[1] / 100, r[2] / 100, r[5] / 100.0, r[6] * DEGREE, img[5]);
        r[0] += 1;
        r[1] += StepX(r[4], r[3] * DEGREE);
        r[2] += StepY(r[4], r[3] * DEGREE);
        // Keeps five sixths of the speed each frame, so a spark covers about six times its first
        // step in all: 26 pixels a frame carries it some 156 pixels.
        r[4] = r[4] * 100 / 120;
        r[7] -= 12;
    }
    if (f >= 10 && f <= 49) {
        Add(320 - 6 * f);
        // Four draws on the same spot build up a stronger glow than one draw at this alpha.
        for (int n = 0; n < 4; n++) Rot(*this, 400, 320, 0.4 + 0.005 * f, 0, img[4]);
        Reset();
    }
    // Shards are spawned on this frame alone but drawn on all of them, so they carry on after the
    // burst.
    if (f == 14) SpawnShards(*this, 30, 400, 330, kRays);
    DrawShards(*this, img[0]);
    // Side flares: 1 x, 2 y (hundredths), 3 width, 4 its growth, 5 height, 6
    // its change, 7 alpha, 8 x speed, 9 picture slot.
    if (f >= 10 && f <= 40) {
        // The flares open outwards over 31 frames. The left one starts at x 240 to 320 when k is 0
        // and at 144 to 224 when k is 30, and the right one mirrors it around x 400.
        const int k = f - 10;
        for (int side = 0; side < 2; side++) {
            int32_t* r = Spawn(*this, 3000, 3099);
            if (r == nullptr) break;
            r[1] = side == 0 ? 32000 - 320 * k - RandomInt(8000) : 48000 + 320 * k + RandomInt(8000);
            r[9] = side == 0 ? 8 : 9;
            r[2] = 51000;
            r[3] = 200 + 5 * k + RandomInt(200);
            r[4] = 10 + k / 3 + RandomInt(10);
            r[5] = 300 - 5 * k + RandomInt(200);
            r[6] = 15 - k / 3 + RandomInt(10);
            r[7] = 400 + RandomInt(200);
            // Depends on the width, so it has to come after r[3] is set. A width of 200 gives 6
            // pixels a frame, and wider flares move faster.
            r[8] = side == 0 ? -3 * r[3] : 3 * r[3];
        }
    }
    for (int k = 3000; k <= 3099; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        Add(r[7]);
        // Field 9 indexes the picture table directly, so it must hold a loaded slot; the spawning
        // code gives 8 on the left and 9 on the right.
        Turned(*this, r[1] / 100, r[2] / 100, r[3] / 1000.0, r[5] / 1000.0, 0, img[r[9]]);
        Reset();
        r[0] += 1;
        r[3] += r[4];
        r[5] += r[6];
        r[7] -= 24;
        r[1] += r[8];
    }
    if (f >= 10 && f <= 29) {
        Add(255);
        Turned(*this, px / 100, py / 100, 3.2, 3.2, kQuarter, img[3]);
        Reset();
        // Moved after drawing, so frame 10 shows the starting point.
        px = (int32_t)(px + 10000 * std::cos(kQuarter));
        py = (int32_t)(py + 10000 * std::sin(kQuarter));
    }
    if (f >= 10) {
        Add(320 - 5 * (f - 10));
        Rot(*this, 400, 330, 2.0, ring * TENTH, img[7]);
        Rot(*this, 400, 330, 2.5, -ring * TENTH, img[7]);
        Reset();
        // In tenths of a degree and in integers, so the turn slows to a stop: 300 on frame 10, 75
        // on frame 40 and 0 on frame 70. The two draws use opposite signs and turn against each
        // other.
        ring += ((70 - f) / 2) * (70 - f) / 6;
    }
    if (f >= 10 && f <= 19) Flash(160 - 8 * f);
    // Called with 0 outside the window, which is what ends the shake. Inside it the strength drops
    // from 50 on frame 10 to 2 on frame 34.
    Shake(*this, f >= 10 && f <= 34 ? (35 - f) * 2 : 0);
    const int result = CloseFrame(*this, f);
    // The second sound belongs to the impact and starts with the flash on frame 10.
    if (f == 10 && system != nullptr) system->PlaySe(soundHandles[1]);
    return result;
}
void CSpell_20372::OnHit() {}
