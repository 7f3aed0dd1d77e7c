// Enemy skills 20348-20354 of the boss of the stances, first half: the
// binding thrust, its two rises, the falling hammer, the two falling suns
// and the fetters that empty the MP.
#include <cmath>

#include "app/system.h"
#include "battle/battle.h"
#include "platform/platform.h"
#include "spells/enemy20300_20399/enemy20300.h"

using namespace enemy20300;

namespace skills_20348 {
namespace {

// Draws seven enemy skills, of which only 20353 changes anything by its own OnHit. Four of them
// hand the frame to bodies shared with other skills, while 20351, 20352 and 20354 build their
// pictures here. The two falling suns use the same helpers: the ball drops on frames 0-10, and
// from frame 12 the glows, streaks, ring, flash and shake follow. Particles live in numbered
// records that are drawn and then moved one step per call, so the frames must come in order and
// the record ranges within one skill must not overlap.
const BodyAssets kAssets20348 = {{"img1/Spell/053.png", "img1/Spell/009.png", "img1/Spell/005.png", "img1/Spell/073.png"},
                                 {"bgm1/SE/Spell/01310.wav"}};
const BodyAssets kAssets20351 = {{"img1/Spell/148.png", "img1/Spell/012.png", "img1/Spell/059.png", "img1/Spell/030.png",
                                  "img1/Spell/170.png"},
                                 {"bgm1/SE/Spell/20100.wav"}};
// The helpers for the falling sun and its ring read slots 0-5 directly, so this table and that of
// 20354 must agree there; they hold the same pictures in slots 0-6. The later slots belong to each
// skill alone.
const BodyAssets kAssets20352 = {{"img1/Spell/016.png", "img1/Spell/206.png", "img1/Spell/009.png", "img1/Spell/053.png",
                                  "img1/Spell/207.png", "img1/Spell/020.png", "img1/Spell/046.png", "img1/Spell/010.png",
                                  "img1/Spell/214.png", "img1/Spell/215.png"},
                                 {"bgm4/SE/Spell/20352.wav", "bgm4/SE/Spell/20352_2.wav"}};
const BodyAssets kAssets20353 = {{"img1/Spell/027.png", "img1/Spell/114.png"}, {"bgm1/SE/Spell/20047.wav"}};
const BodyAssets kAssets20354 = {{"img1/Spell/016.png", "img1/Spell/206.png", "img1/Spell/009.png", "img1/Spell/053.png",
                                  "img1/Spell/207.png", "img1/Spell/020.png", "img1/Spell/046.png", "img1/Spell/311.png",
                                  "img1/Spell/100.png", "img1/Spell/133.png", "img1/Spell/214.png", "img1/Spell/052.png",
                                  "img1/Spell/005.png"},
                                 {"bgm4/SE/Spell/20352.wav", "bgm4/SE/Spell/20354.wav"}};

// 300 degrees in radians: the cosine is about 0.5 and the sine about -0.866, which points up and
// to the right on the screen.
constexpr double kDropAngle = 5.235987;
// Used for the spawn only; CSpell_20351::Animate draws and moves these sparks with its own loop.
constexpr FlyingSparkNumbers kHammerSparks = {30, 500, 2500, 5, 50, 110, 15};

// ---- the falling sun shared by 20352 and 20354

void DrawEmbers(CSpell& s, int first, int last, int handle, int shrink) {
    for (int k = first; k <= last; k++) {
        int32_t* r = Record(s, k);
        if (r[0] <= 0) continue;
        Add(r[6]);
        // The alpha also serves as the angle in tenths of a degree, so an ember turns by 0.6
        // degrees per frame while it fades.
        Rot(s, r[1] / 100, r[2] / 100, r[5] / 1000.0, r[6] * TENTH, handle);
        r[0] += 1;
        r[1] += StepX(r[4], r[3] * DEGREE);
        r[2] += StepY(r[4], r[3] * DEGREE);
        r[4] = r[4] * 100 / 115;
        // The divisor sets how fast embers shrink: 105 takes off about 5 percent a frame, 101
        // about 1 percent.
        r[5] = r[5] * 100 / shrink;
        r[6] -= 6;
        // Freed only below 0, so an alpha of 120 gives 21 drawn frames, the last at 0.
        if (r[6] < 0) r[0] = 0;
    }
}

// The ball (frame 0 on, drawn on frames 0-10), its sparks, embers and
// flames, then the flattened ring at ringDy below the target.
void FallingSun(CSpell& s, int f, int ringDy) {
    const int tx = s.TargetX(), ty = s.TargetY();
    const int32_t* img = s.imageHandles;
    // The ball: 1 x, 2 y (hundredths), 3 speed, 4 heading (tenths), 5 turn,
    // 6 size, 7 size change.
    if (f == 0) {
        if (int32_t* r = Spawn(s, 0, 99)) {
            r[1] = 100 * tx;
            // The ball starts 380 pixels above the target and drops 48 pixels a frame at a heading
            // of 90 degrees. Its turn is 0, so the path is straight.
            r[2] = 100 * ty - 38000;
            r[3] = 4800;
            r[4] = 900;
            r[5] = 0;
            r[6] = 70;
            r[7] = -2;
        }
    }
    for (int k = 0; k <= 99; k++) {
        int32_t* r = Record(s, k);
        // The age in field 0 limits the ball to 11 drawn frames. Its size falls by 2 a frame from
        // 70, so the last one is drawn at 50. After that the record stays in use but is passed
        // over.
        if (r[0] < 1 || r[0] > 11) continue;
        Add(255);
        const double angle = r[0] * 3 * TENTH;
        Matrix(s, r[1] / 100, r[2] / 100, r[6] / 100.0, r[6] / 300.0, angle, img[0]);
        Matrix(s, r[1] / 100, r[2] / 100 + 12, r[6] / 100.0, r[6] / 300.0, angle, img[0]);
        Matrix(s, r[1] / 100, r[2] / 100 + 12, r[6] / 100.0, r[6] / 100.0, angle, img[2]);
        r[0] += 1;
        r[1] += StepX(r[3], r[4] * TENTH);
        r[2] += StepY(r[3], r[4] * TENTH);
        r[4] += r[5];
        // The throw below comes after this step, so the flames and embers leave from where the
        // ball will be drawn next, not from where it was just drawn.
        r[6] += r[7];
        // The flames, sparks and embers of the fireball of 753.
        ThrowFromBall(s, r[1], r[2]);
    }
    DrawEmbers(s, 500, 999, img[3], 105);
    DrawEmbers(s, 1000, 1499, img[4], 101);
    DrawThrownFlames(s, img[1]);
}

// Runs after FallingSun, so that ring and flash lie over the ball and its embers; 20354 draws its
// pillars between the two calls. ringDy moves the ring down by 30 pixels for 20352 and up by 30
// for 20354.
void SunRingFlashShake(CSpell& s, int f, int ringDy) {
    if (f >= 12) {
        Add(780 - 15 * f);
        Matrix(s, s.TargetX(), s.TargetY() + ringDy, 1.5, 0.5, 0, s.imageHandles[5]);
        // The same ring again, turned by 70 degrees; both fade from 600 on frame 12 to 0 on frame
        // 52.
        Matrix(s, s.TargetX(), s.TargetY() + ringDy, 1.5, 0.5, 1.2217303, s.imageHandles[5]);
    }
    if (f >= 12 && f <= 21) Flash(264 - 12 * f);
    Shake(s, f >= 12 && f <= 41 ? 42 - f : 0);
}

// The flat streaks turning about the glow (whole pixels): 1 x, 2 y, 3
// width, 4 angle (tenths), 5 spin, 6 alpha, 7 its change, 8 picture slot.
void SpawnTurningStreaks(CSpell& s, int first, int last, int count, int widthBase, int twoPictures) {
    for (int n = 0; n < count; n++) {
        int32_t* r = Spawn(s, first, last);
        if (r == nullptr) break;
        r[1] = s.TargetX();
        r[2] = s.TargetY() - 40;
        r[3] = widthBase + RandomInt(200);
        r[4] = RandomInt(3599);
        r[5] = 8 - RandomInt(16);
        r[6] = 500;
        r[7] = -12 - RandomInt(6);
        // The sign of twoPictures chooses the mode: 8 picks at random from slot 8 onwards through
        // RandomInt(1), while -10 means slot 10 for every streak. Slot 0 alone cannot be asked for
        // this way.
        r[8] = twoPictures >= 0 ? twoPictures + RandomInt(1) : -twoPictures;
    }
}
void DrawTurningStreaks(CSpell& s, int first, int last) {
    for (int k = first; k <= last; k++) {
        int32_t* r = Record(s, k);
        if (r[0] <= 0) continue;
        Add(r[6]);
        Turned(s, r[1], r[2], r[3] / 100.0, 2, r[4] * TENTH, s.imageHandles[r[8]]);
        r[0] += 1;
        // Width shrinks by about 4 percent a frame, 100 to 96, while the alpha of 500 loses at
        // least 12, so no streak is visible after some 42 frames.
        r[3] = r[3] * 100 / 104;
        r[4] += r[5];
        r[6] += r[7];
    }
}

}  // namespace
}  // namespace skills_20348

using namespace skills_20348;

// ---- the binding thrust and the two rises

int CSpell_20348::Animate(int f) { return Anim_01310(f, kAssets20348); }
void CSpell_20348::OnHit() {}
// 20349 and 20350 pass the same body and the same assets, so they look alike.
int CSpell_20349::Animate(int f) { return Anim_20306(f, kStreaksAndRings); }
void CSpell_20349::OnHit() {}
int CSpell_20350::Animate(int f) { return Anim_20306(f, kStreaksAndRings); }
void CSpell_20350::OnHit() {}

// ---- the falling hammer

int CSpell_20351::Animate(int f) {
    if (!OpenFrame(*this, f, {60, 20, 160, 1}, kAssets20351)) return ANIM_DONE;
    const int tx = TargetX(), ty = TargetY();
    const int32_t* img = imageHandles;
    int32_t& px = animScratch[99999];
    int32_t& py = animScratch[99998];
    if (f == 1) {
        // The hammer's place is set once, on frame 1, and kept in two scratch cells until it is
        // first drawn on frame 10. It begins about 400 pixels right of the target and 733 above
        // it. Nothing else in this method may write to those cells in between.
        px = (int32_t)(100 * tx + 80000 * std::cos(kDropAngle));
        py = (int32_t)(100 * ty - 4000 + 80000 * std::sin(kDropAngle));
    }
    // Light columns: 1 x, 2 y (hundredths), 3 vertical speed, 4 width, 5
    // height (thousandths), 6 alpha.
    if (f >= 10 && f <= 34 && f % 2 == 0) {
        if (int32_t* r = Spawn(*this, 1100, 1199)) {
            // Columns are born on even frames from 10 to 34, 13 in all. Their y is a fixed 300
            // pixels, independent of the target's height.
            r[1] = 100 * (tx + 140 - RandomInt(280));
            r[2] = 30000;
            r[3] = 0;
            r[4] = 60 + RandomInt(80);
            r[5] = 10000;
            r[6] = 100 + RandomInt(150);
        }
    }
    for (int k = 1100; k <= 1199; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        Add(r[6]);
        Turned(*this, r[1] / 100, r[2] / 100, r[4] / 1000.0, r[5] / 1000.0, 0, img[1]);
        r[0] += 1;
        r[2] += r[3];
        // The width is reduced before it feeds the height: a width of 60 becomes 56 and adds 59 to
        // the height. The column is freed when the width passes below 0.
        r[4] -= 4;
        r[5] += r[4] * 100 / 94;
        if (r[4] < 0) r[0] = 0;
    }
    if (f == 18) SpawnFlyingSparks(*this, 80, 200, 499, tx, ty, kHammerSparks);
    for (int k = 200; k <= 499; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        Add(r[7]);
        // Each spark is drawn twice, the larger picture first at a scale of r[5] / 80 and the
        // smaller over it at r[5] / 100.
        Rot(*this, r[1] / 100, r[2] / 100, r[5] / 80.0, r[6] * DEGREE, img[3]);
        Rot(*this, r[1] / 100, r[2] / 100, r[5] / 100.0, r[6] * DEGREE, img[4]);
        r[0] += 1;
        r[1] += StepX(r[4], r[3] * DEGREE);
        r[2] += StepY(r[4], r[3] * DEGREE);
        r[4] = r[4] * 100 / 110;
        r[7] -= 15;
    }
    if (f >= 10 && f <= 49) {
        Add(320 - 6 * f);
        // The same glow is laid over itself four times to strengthen it, with the alpha of each
        // layer going from 260 on frame 10 to 26 on frame 49.
        for (int n = 0; n < 4; n++) Rot(*this, tx, ty - 40, 0.4 + 0.005 * f, 0, img[3]);
    }
    if (f == 14) SpawnShards(*this, 30, tx, ty - 40, kRays);
    DrawShards(*this, img[0]);
    if (f >= 10 && f <= 29) {
        Add(255);
        Turned(*this, px / 100, py / 100, 1.6, 2.4 - 0.03 * f, kDropAngle, img[2]);
        // Moved after drawing, so frame 10 shows the starting place. Each step is 120 pixels back
        // along the drop angle, about 60 left and 104 down. From 800 pixels away the hammer passes
        // the point 40 pixels above the target between frames 16 and 17, then carries on until
        // frame 29.
        px += (int32_t)(-12000 * std::cos(kDropAngle));
        py += (int32_t)(-12000 * std::sin(kDropAngle));
    }
    if (f >= 10 && f <= 25) Flash(260 - 10 * f);
    Shake(*this, f >= 10 && f <= 34 ? (35 - f) * 2 : 0);
    return CloseFrame(*this, f);
}
void CSpell_20351::OnHit() {}

// ---- the falling sun

int CSpell_20352::Animate(int f) {
    if (!OpenFrame(*this, f, {70, 12, 160, 0}, kAssets20352)) return ANIM_DONE;
    const int tx = TargetX(), ty = TargetY();
    const int32_t* img = imageHandles;
    if (f >= 12) {
        // The wide glow goes from alpha 300 on frame 12 to 0 on frame 42; the second one starts at
        // 800 and lasts until frame 56.
        Add(420 - 10 * f);
        Rot(*this, tx, ty - 40, 4 + 0.04 * (f - 35), 0, img[6]);
        Add(1016 - 18 * f);
        Rot(*this, tx, ty - 40, 1, 0, img[7]);
    }
    if (f == 12) SpawnTurningStreaks(*this, 2000, 2099, 32, 100, 8);
    DrawTurningStreaks(*this, 2000, 2099);
    if (f >= 12 && f <= 17) {
        for (int n = 0; n < 10; n++) {
            int32_t* r = Spawn(*this, 2500, 2999);
            if (r == nullptr) break;
            r[1] = 100 * (tx + 100 - RandomInt(200));
            r[2] = 100 * (ty + 60 - RandomInt(200));
            FillTrailingMote(r);
            // Set after FillTrailingMote so that this value is the one that stands.
            r[7] = 200 + RandomInt(120);
        }
    }
    DrawTrailingMotes(*this, 2500, 2999, img[3], 1000.0, -5);
    // Called on every frame from 0, unlike the parts around it that wait for frame 12, because the
    // ball is spawned on frame 0 and moved by this call.
    FallingSun(*this, f, 30);
    SunRingFlashShake(*this, f, 30);
    const int result = CloseFrame(*this, f);
    // The impact sound begins on the first frame of the glows, streaks and ring; the CloseFrame
    // result is kept so that it can still be returned afterwards.
    if (f == 12 && system != nullptr) system->PlaySe(soundHandles[1]);
    return result;
}
void CSpell_20352::OnHit() {}

// ---- the fetters: MP to 0 and the raised states gone

int CSpell_20353::Animate(int f) { return Anim_20047(f, kAssets20353); }
// Works on the unit in the target slot, not on the caster. The empty-slot check comes before
// anything is read for that slot.
void CSpell_20353::OnHit() {
    const int t = battle->targetSlot;
    CUnit* u = battle->At(t);
    if (u == nullptr) return;
    // MP is emptied only if the target's flag is at least 1, but the states below are cleared
    // whatever the flag says.
    if (battle->targetFlags[t] >= 1) u->mp = 0;
    for (int state = 10; state <= 49; state++) {
        // Only values above 0 are reset, together with the state's second field; lowered states,
        // below 0, stay as they are.
        if (u->stateValues[state].value > 0) u->stateValues[state] = {0, 0};
    }
}

// ---- the great falling sun

int CSpell_20354::Animate(int f) {
    if (!OpenFrame(*this, f, {70, 12, 160, 0}, kAssets20354)) return ANIM_DONE;
    const int tx = TargetX(), ty = TargetY();
    const int32_t* img = imageHandles;
    if (f >= 12) {
        // The three glows fade at different rates: the first reaches 0 on frame 42, the second on
        // frame 52, and the third would on frame 72.
        Add(420 - 10 * f);
        Rot(*this, tx, ty - 40, 5 + 0.04 * (f - 65), 0, img[12]);
        Add(1040 - 20 * f);
        Rot(*this, tx, ty - 40, 1.2, 0, img[11]);
        Add(360 - 5 * f);
        Rot(*this, tx, ty - 40, 3 + 0.03 * (f - 65), 0, img[9]);
    }
    if (f == 12) SpawnTurningStreaks(*this, 3500, 3599, 48, 50, -10);
    DrawTurningStreaks(*this, 3500, 3599);
    // The ember ring: 1 x, 2 y, 3 radius (hundredths), 4 heading (degrees),
    // 5 size, 6 alpha, 7 fade. It widens from 160-200 pixels on its first
    // frame by 18 pixels a frame.
    if (f >= 12 && f <= 21) {
        for (int n = 0; n < 13; n++) {
            int32_t* r = Spawn(*this, 3600, 3999);
            if (r == nullptr) break;
            r[1] = 100 * tx;
            r[2] = 100 * ty;
            // The radius is fixed at birth and never changed afterwards; the ring seems to widen
            // because later embers appear further out. On frame 21 the base is 16000 + 9 * 1800 =
            // 32200, or 322 pixels, with a random part of up to 8050.
            r[3] = 16000 + 1800 * (f - 12) + RandomInt(4000 + 450 * (f - 12));
            r[4] = RandomInt(359);
            r[5] = 310 - 4 * f + RandomInt(85 - f);
            r[6] = 320 + RandomInt(240);
            r[7] = 12 + RandomInt(6);
        }
    }
    for (int k = 3600; k <= 3999; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        const int x = (int)(r[1] + r[3] * std::cos(r[4] * DEGREE)) / 100;
        const int y = (int)(r[2] + r[3] * std::sin(r[4] * DEGREE)) / 100;
        Add(r[6]);
        Rot(*this, x, y, r[5] / 100.0, 0, img[9]);
        Rot(*this, x, y, r[5] / 150.0, 0, img[8]);
        r[0] += 1;
        r[5] += 1;
        r[6] -= r[7];
    }
    FallingSun(*this, f, -30);
    // Pillars about the target (whole pixels).
    if (f >= 12 && f <= 24) {
        // One pillar a frame on frames 12 to 24 makes 13, which fits the 100 records.
        if (int32_t* r = Spawn(*this, 1500, 1599)) {
            r[1] = tx + 120 - RandomInt(240);
            r[2] = ty + 80 - RandomInt(160);
        }
    }
    DrawPillars(*this, 1500, 1599, {255, 20, 10, 0.5}, img[6], img[7]);
    SunRingFlashShake(*this, f, -30);
    const int result = CloseFrame(*this, f);
    if (f == 12 && system != nullptr) system->PlaySe(soundHandles[1]);
    return result;
}
void CSpell_20354::OnHit() {}
