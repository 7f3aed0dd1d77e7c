// The spells of roster character 40: the falling stone, the field of
// sprouts and craters, the blade of light that may end raised stats, and
// the forest's pulse about the caster.
#include "battle/battle.h"
#include "platform/platform.h"
#include "spells/chara650_699/chara650.h"
#include "spells/chara650_699/forms.h"

using namespace spell_kit;

namespace chara650_00695 {
namespace {

const BodyAssets kFallingStone = {{"img1/Spell/296.png", "img1/Spell/297.png", "img1/Spell/298.png", "img1/Spell/299.png",
                                   "img1/Spell/146.png", "img1/Spell/108.png", "img1/Spell/053.png", "img1/Spell/005.png",
                                   "img1/Spell/214.png"},
                                  {"bgm1/SE/Spell/00695.wav"}};
const BodyAssets kSproutField = {{"img1/Spell/309.png", "img1/Spell/310.png", "img1/Spell/309.png", "img1/Spell/259.png",
                                  "img1/Spell/005.png", "img1/Spell/311.png"},
                                 {"bgm1/SE/Spell/00696.wav"}};
const BodyAssets kLightBlade = {{"img1/Spell/149.png", "img1/Spell/010.png", "img1/Spell/058.png", "img1/Spell/178.png",
                                 "img1/Spell/295.png", "img1/Spell/289.png", "img1/Spell/288.png", "img1/Spell/294.png"},
                                {"bgm1/SE/Spell/00697.wav"}};
const BodyAssets kForestPulse = {{"img1/Spell/295.png", "img1/Spell/253.png", "img1/Spell/259.png", "img1/Spell/300.png",
                                  "img1/Spell/301.png", "img1/Spell/005.png"},
                                 {"bgm1/SE/Spell/00698.wav"}};

}  // namespace
}  // namespace chara650_00695

using namespace chara650_00695;

// A stone turns down onto the target among pillars and bursts into rings
// and falling debris.
int CSpell_00695::Animate(int f) {
    if (!OpenFrame(*this, f, {60, 20, 160, 1}, kFallingStone)) return ANIM_DONE;
    const int tx = TargetX(), ty = TargetY();
    // Frame 15 is the impact. The shards start 40 pixels above the target, where the stone's path
    // would bring it on this frame.
    if (f == 15) chara650::SpawnSpinShards(*this, 100, 199, 24, tx, ty - 40, 100, 200);
    chara650::DrawSpinShards(*this, 100, 199, imageHandles[8], false);
    // Pillars rise up to 140 pixels to either side of the target, only until the impact. The x
    // goes in as hundredths, unlike the pixel positions given to the shards and debris.
    if (f <= 15) chara650::SpawnPillar(*this, 1200, 1499, (tx - RandomInt(280) + 140) * 100);
    chara650::DrawPillars(*this, 1200, 1499, imageHandles[6]);
    Add(255 - 5 * f);
    // Four additive passes on one spot add up to a strong glow. The height of a third of the width
    // lays it flat, like a circle seen on the ground; the rings below use the same ratio.
    for (int n = 0; n < 4; n++) Matrix(*this, tx, ty, 1.0, 0.3333333333333333, 0, imageHandles[5]);
    Reset();
    if (f >= 15) {
        Add(400 - 20 * (f - 15));
        // The first ring widens fast, from 1.32 by 1.32 a frame, and is gone by frame 35. The
        // second starts at 4, hardly grows and lasts until frame 55.
        const double a = 1.32 * (f - 15) + 1.32;
        Matrix(*this, tx, ty, a, a / 3, 0, imageHandles[7]);
        Add(400 - 10 * (f - 15));
        const double b = 0.02 * (f - 15) + 4;
        Matrix(*this, tx, ty, b, b / 3, 0, imageHandles[7]);
        Reset();
    }
    if (f < 15) {
        // The stone drops 30 pixels a frame, from 490 above the target to 70 above it at frame 14,
        // and turns 14 degrees a frame.
        const int y = ty + 30 * f - 490;
        const double angle = 14 * f * DEGREE;
        // Three passes build the stone: the plain picture, the same picture added at about half
        // strength to brighten it, and a glow over both.
        Alpha(255);
        Rot(*this, tx, y, 1.5, angle, imageHandles[0]);
        Add(128);
        Rot(*this, tx, y, 1.5, angle, imageHandles[0]);
        Add(200);
        Rot(*this, tx, y, 1.5, angle, imageHandles[5]);
        Reset();
    }
    // The 80 pieces fit the 100 records of this range, which lies clear of the spin shards
    // (100-199) and the pillars (1200-1499).
    if (f == 15) chara650::SpawnDebris(*this, 1000, 1099, 80, tx, ty, 1000, 3000, 128);
    chara650::DrawDebris(*this, 1000, 1099);
    return CloseFrame(*this, f);
}
void CSpell_00695::OnHit() {}

// Seeds sprout across the field and swell; then craters open one a frame,
// throwing rocks. No draw after the darkening resets its blend.
int CSpell_00696::Animate(int f) {
    if (!OpenFrame(*this, f, {100, 50, 160, 1}, kSproutField)) return ANIM_DONE;
    if (f <= 49) {
        // Seeds 0-499: 1 x, 2 y (pixels), 3 scale (hundredths), 4 alpha.
        if (f <= 29) {
            for (int n = 0; n < 2; n++) {
                int32_t* r = Spawn(*this, 0, 499);
                if (r == nullptr) break;
                // The band of seeds sweeps from left to right, 30 pixels a frame: x runs from -80
                // to 120 at frame 0 and from 520 to 720 at frame 20.
                r[1] = 30 * f - RandomInt(200) + 120;
                r[2] = RandomInt(340) + 200;
                r[3] = RandomInt(300) + 33;
                r[4] = RandomInt(120) + 120;
            }
        }
        for (int k = 0; k <= 499; k++) {
            int32_t* r = Record(*this, k);
            if (r[0] <= 0) continue;
            Add(r[4]);
            Turned(*this, r[1], r[2], r[3] / 100.0, r[3] / 300.0, 0, imageHandles[0]);
            r[0] += 1;
            r[4] -= 10;
            // Word 0 is the age and has just been raised, so it equals 2 only on a seed's first
            // frame. Each seed therefore sprouts once. At most 60 seeds and 120 sprouts are made,
            // well within both ranges.
            if (r[0] != 2) continue;
            // Sprouts 500-999: 1 x, 2 y (hundredths), 3 speed, 4 heading
            // (degrees), 5 scale (thousandths), 6 alpha.
            for (int n = 0; n < 2; n++) {
                int32_t* p = Spawn(*this, 500, 999);
                if (p == nullptr) break;
                p[1] = r[1] * 100 - RandomInt(2000) + 1000;
                p[2] = r[2] * 100 - RandomInt(1000) + 500;
                p[3] = RandomInt(1000) + 400;
                // Headings of 265 to 275 degrees point almost straight up, since y grows
                // downwards.
                p[4] = RandomInt(10) + 265;
                p[5] = RandomInt(70) + 20;
                p[6] = RandomInt(200) + 200;
            }
        }
        for (int k = 500; k <= 999; k++) {
            int32_t* r = Record(*this, k);
            if (r[0] <= 0) continue;
            Add(r[6]);
            // From frame 42 a second, fainter picture is drawn beneath at 2.5 times the scale (400
            // against 1000 as divisor). The blend has to be set back to the full value before the
            // sprout itself is drawn.
            if (f >= 42) {
                Add(r[6] / 2);
                Rot(*this, r[1] / 100, r[2] / 100, r[5] / 400.0, 0, imageHandles[2]);
                Add(r[6]);
            }
            Rot(*this, r[1] / 100, r[2] / 100, r[5] / 1000.0, 0, imageHandles[1]);
            r[0] += 1;
            if (f < 42) {
                r[1] += StepX(r[3], r[4] * DEGREE);
                r[2] += StepY(r[3], r[4] * DEGREE);
                r[3] = r[3] * 100 / 115;
                r[6] -= 6;
            } else {
                // The sprouts stop drifting and swell by 0.16 a frame at a fixed alpha, so one
                // that began at 0.05 is drawn at 1.17 on frame 49.
                r[5] += 160;
                r[6] = 100;
            }
        }
    }
    // Craters 1000-1099: 1 x, 2 y (pixels); each throws 40 rocks when it opens.
    if (f >= 50 && f <= 70) {
        if (int32_t* r = Spawn(*this, 1000, 1099)) {
            r[1] = RandomInt(680) + 60;
            r[2] = RandomInt(320) + 200;
        }
    }
    if (f >= 50) {
        for (int k = 1000; k <= 1099; k++) {
            int32_t* r = Record(*this, k);
            // Age 1 marks a crater made on this very frame. The drawing loop further down raises
            // the age, so it must stay after this loop, or no crater would throw its rocks.
            if (r[0] != 1) continue;
            // Rocks 1100-1999: 1 x, 2 y (hundredths), 3 angle (degrees),
            // 4 scale (hundredths), 5 alpha; freed once spent.
            for (int n = 0; n < 40; n++) {
                int32_t* p = Spawn(*this, 1100, 1999);
                if (p == nullptr) break;
                // Rocks scatter 180 pixels sideways but only 40 up and down, matching the
                // flattened look of the craters.
                p[1] = (r[1] - RandomInt(360) + 180) * 100;
                p[2] = (r[2] - RandomInt(80) + 40) * 100;
                p[3] = RandomInt(359);
                p[4] = RandomInt(25) + 25;
                p[5] = RandomInt(50) + 200;
            }
        }
    }
    for (int k = 1100; k <= 1999; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        Add(r[5]);
        Matrix(*this, r[1] / 100, r[2] / 100, r[4] / 100.0, r[4] / 300.0, r[3] * DEGREE, imageHandles[3]);
        r[0] += 1;
        // From an alpha of 200 to 250 a rock lasts 25 to 32 frames before its record is freed.
        r[5] -= 8;
        if (r[5] < 1) r[0] = 0;
    }
    for (int k = 1000; k <= 1099; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        const int a = r[0];
        Add(88);
        Matrix(*this, r[1], r[2], 2.1 * a, 0.7 * a, 0, imageHandles[4]);
        Add(255 - 10 * a);
        Matrix(*this, r[1], r[2], 0.06 * a + 3, 0.02 * a + 1, 0, imageHandles[4]);
        Matrix(*this, r[1], r[2], 0.06 * a + 3, 0.02 * a + 1, 0, imageHandles[4]);
        Add(255);
        // The upright streak shortens by 0.5 a frame and would reach zero length at age 20, where
        // it is left out.
        if (a < 20) {
            Turned(*this, r[1], r[2], 1.0, 10 - 0.5 * a, -1.5707961, imageHandles[5]);
            Turned(*this, r[1], r[2], 1.0, 10 - 0.5 * a, -1.5707961, imageHandles[5]);
        }
        r[0] += 1;
    }
    // The shake builds to 9 by frame 49, jumps to 28 as the first crater opens and dies away by
    // frame 92.
    Shake(*this, f >= 40 && f <= 49 ? f - 40 : f >= 50 && f <= 92 ? 2 * (93 - f) / 3 : 0);
    if (f >= 20 && f <= 49) Flash(6 * (f - 20));
    return CloseFrame(*this, f);
}
void CSpell_00696::OnHit() {}

// The motion is in the shared Anim_00697; this spell gives it pictures and sound, and adds its own
// effect in OnHit.
int CSpell_00697::Animate(int f) { return Anim_00697(f, kLightBlade); }
// Each raised stat modifier of the target may end, with a chance that grows
// with the level; the hit itself does not matter.
void CSpell_00697::OnHit() {
    CUnit* u = battle != nullptr ? battle->At(battle->targetSlot) : nullptr;
    if (u == nullptr) return;
    // The loop relies on the states from STATE_ATK to STATE_EVA being numbered in one run. A state
    // put between them would be ended too.
    for (int st = STATE_ATK; st <= STATE_EVA; st++) {
        // Only values of 1 or more are touched, so lowered stats stay lowered, and each raised
        // stat gets its own roll. The chance is 24 in 100 at level 1 and 60 at level 10; from
        // level 20 it is certain.
        if (u->stateValues[st].value >= 1 && RandomInt(99) < 4 * level + 20) u->stateValues[st].value = 0;
    }
}

// An aura and leaves about the caster between two widening glows.
int CSpell_00698::Animate(int f) {
    if (!OpenFrame(*this, f, {60, 20, 160, 1}, kForestPulse)) return ANIM_DONE;
    const int tx = TargetX(), ty = TargetY();
    Add(400 - 6 * f);
    Rot(*this, tx, ty, 0.03 * f + 3, 0, imageHandles[1]);
    Reset();
    // Aura 300-399: 1 x, 2 y (hundredths), 3 x step, 4 y step, 5 scale
    // (hundredths), 6 growth, 7 alpha, 8 angle (degrees), 9 kind (1 additive).
    if (f == 10) {
        // Fixed records are filled instead of asking Spawn, because the number decides the kind:
        // 300 to 323 are blended normally and 324 to 329 additively. Word 0 must therefore be set
        // by hand.
        for (int k = 300; k <= 329; k++) {
            int32_t* r = Record(*this, k);
            if (r[0] != 0) continue;
            r[0] = 1;
            r[1] = (tx - RandomInt(60) + 30) * 100;
            r[2] = (ty - RandomInt(40)) * 100;
            r[3] = RandomInt(800) - 400;
            r[4] = 200 - RandomInt(500);
            r[5] = RandomInt(36) + 12;
            r[6] = RandomInt(1);
            r[7] = RandomInt(128) + 128;
            r[8] = RandomInt(359);
            r[9] = k <= 323 ? 0 : 1;
        }
    }
    for (int k = 300; k <= 399; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        if (r[9] == 0) Alpha(r[7]);
        else Add(2 * r[7] / 3);
        Plain(r[1] / 100, r[2] / 100, r[5] / 100.0, r[8] * DEGREE, imageHandles[2]);
        r[0] += 1;
        r[1] += r[3];
        r[2] += r[4];
        r[5] += r[6];
        r[7] -= 6;
    }
    // Leaves 100-199 in the words of the glints; they stay where they come.
    if (f >= 10 && f <= 35) {
        for (int n = 0; n < 3; n++) {
            int32_t* r = Spawn(*this, 100, 199);
            if (r == nullptr) break;
            // Both forms give tx - 20 to tx + 20 at frame 10, then part by 5 pixels a frame: at
            // frame 35 the leaves come 105 to 145 pixels to one side or the other. As x and y are
            // drawn separately, they spread along the four diagonals.
            r[1] = (RandomInt(1) == 1 ? tx + 5 * f - RandomInt(40) - 30 : tx - 5 * f - RandomInt(40) + 70) * 100;
            r[2] = (RandomInt(1) == 1 ? ty + 5 * f - RandomInt(40) - 30 : ty - 5 * f - RandomInt(40) + 70) * 100;
            r[3] = 0;
            r[4] = 0;
            // Later leaves are smaller: 65 to 105 at frame 10, but 15 to 55 at frame 35.
            r[5] = RandomInt(40) - 2 * f + 85;
            r[6] = RandomInt(100) + 150;
            // This is the picture slot, 3 or 4 in kForestPulse.
            r[7] = RandomInt(1) + 3;
            r[8] = RandomInt(359);
        }
    }
    chara650::DrawGlints(*this, 100, 199);
    Add(400 - 6 * f);
    Rot(*this, tx, ty, 0.02 * f + 1, 0, imageHandles[0]);
    Reset();
    return CloseFrame(*this, f);
}
void CSpell_00698::OnHit() {}
