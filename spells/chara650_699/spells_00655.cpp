// The spells of roster character 32: the spirit orb bursting over the
// screen, the frost wave along the ground, the healing wind that clears
// lowered stats, and the blessing of the forest.
#include "battle/battle.h"
#include "platform/platform.h"
#include "spells/chara650_699/chara650.h"
#include "spells/chara650_699/forms.h"

using namespace spell_kit;

namespace chara650_00655 {
namespace {

const BodyAssets kSpiritOrb = {{"img1/Spell/100.png", "img1/Spell/260.png", "img1/Spell/190.png"},
                               {"bgm1/SE/Spell/00655.wav"}};
// The position in the list is the index into imageHandles, so the null entries must stay: they
// keep the last four pictures at slots 10 to 13, where Animate expects them.
const BodyAssets kFrostWave = {{"img1/Spell/139.png", "img1/Spell/022.png", "img1/Spell/030.png", "img1/Spell/030.png",
                                "img1/Spell/057.png", "img1/Spell/151.png", "img1/Spell/060.png", nullptr, nullptr,
                                nullptr, "img1/Spell/030.png", "img1/Spell/012.png", "img1/Spell/057.png",
                                "img1/Spell/062.png"},
                               {"bgm1/SE/Spell/00656.wav"}};
const BodyAssets kHealingWind = {{"img1/Spell/033.png", "img1/Spell/158.png"}, {"bgm1/SE/Spell/00658.wav"}};
const BodyAssets kForestBlessing = {{"img1/Spell/016.png", "img1/Spell/101.png"}, {"bgm1/SE/Spell/00658.wav"}};

// One spray: 1 x, 2 y (hundredths), 3 heading (degrees), 4 speed, 5 y
// speed, 6 scale (hundredths), 7 alpha; the speed is speedBase + R(speedBase).
void SpawnSpray(CSpell& s, int32_t x, int32_t y, int speedBase, int ySpeedBase, int scaleBase, int scaleRange) {
    int32_t* r = Spawn(s, 500, 999);
    // With no record free in 500-999 the particle is dropped, so a crowded frame shows fewer
    // sprays instead of overwriting live ones.
    if (r == nullptr) return;
    r[1] = x + 3000 - RandomInt(6000);
    r[2] = y + 3000 - RandomInt(6000);
    r[3] = RandomInt(359);
    r[4] = RandomInt(speedBase) + speedBase;
    // Negative is upward, so a base of 0 lets the spray drift up and a base of -2000 throws it up
    // by at least 20 pixels a frame at first.
    r[5] = ySpeedBase - RandomInt(2400);
    r[6] = RandomInt(scaleRange) + scaleBase;
    r[7] = RandomInt(200) + 200;
}

}  // namespace
}  // namespace chara650_00655

using namespace chara650_00655;

// The orb rises on the screen's column and bursts into glows and shards.
int CSpell_00655::Animate(int f) {
    if (!OpenFrame(*this, f, {110, 60, 160, 0}, kSpiritOrb)) return ANIM_DONE;
    if (f < 30) {
        Add(14 * f);
        Rot(*this, 400, 300 - 3 * f, 0.4, 0, imageHandles[0]);
    } else {
        Add(750 - 10 * f);
        // The rise 300 - 3 x f would reach exactly 210 at frame 30, so the orb stops here without
        // a jump.
        Rot(*this, 400, 210, 0.4, 0, imageHandles[0]);
    }
    Reset();
    // The bursts of 20310 and, dimmed, of 20478.
    SwellingBursts(*this, f, 30, imageHandles[2]);
    // 29 frames of 4 make 116 shards at most, well within the 300 records of the range.
    if (f >= 31 && f <= 59) chara650::SpawnSpinShards(*this, 500, 799, 4, 400, 210, 50, 320);
    chara650::DrawSpinShards(*this, 500, 799, imageHandles[1], true);
    if (f >= 30 && f <= 41) Flash(336 - 8 * f);
    // Integer division makes the shake 12 at frame 30 and lets it reach 0 from frame 77.
    Shake(*this, f >= 30 && f <= 79 ? (80 - f) / 4 : 0);
    return CloseFrame(*this, f);
}
void CSpell_00655::OnHit() {}

// A block of ice falls on the row and two waves run out along the ground,
// throwing sparks, spray, splashes and drops.
int CSpell_00656::Animate(int f) {
    if (!OpenFrame(*this, f, {80, 40, 160, 0}, kFrostWave)) return ANIM_DONE;
    const int ty = TargetY();
    // The glow climbs to 590 at frame 59, drops to 255 at frame 60 and is down to 5 at frame 70.
    Add(f < 60 ? 10 * f : 1755 - 25 * f);
    Rot(*this, 400, -160, 0.05 * f + 3.0, 0, imageHandles[10]);
    Reset();
    if (f >= 30) {
        Alpha(480 - 6 * f);
        Turned(*this, 400, ty, 2.0, 0.6666666666666666, 0, imageHandles[10]);
        Reset();
        Alpha(700 - 10 * f);
        const double s = 0.05 * (f - 30) + 6.0;
        Turned(*this, 400, ty, s, s / 3, 0, imageHandles[13]);
        Reset();
    }
    if (f >= 20) {
        Add(255);
        // The block starts 800 pixels above the row at frame 20 and would land at ty on frame 30,
        // when the second branch takes over and flattens it from 3.0 to 0.6 by frame 34.
        if (f < 30) Rot(*this, 400, ty + 80 * f - 2400, 3.0, 0, imageHandles[11]);
        else if (f < 35) Turned(*this, 400, ty, 3.0, 3.0 - 0.6 * (f - 30), 0, imageHandles[11]);
        Reset();
    }
    if (f >= 20 && f <= 40) chara650::SpawnPillar(*this, 1500, 1799, RandomInt(800) * 100);
    chara650::DrawPillars(*this, 1500, 1799, imageHandles[12]);
    // Waves 0-99: 1 x, 2 y (hundredths), 3 speed, 4 heading (tenths), 5 turn, 6 scale.
    if (f == 30) {
        // Headings are in tenths of a degree, so the two waves leave the centre in opposite
        // directions.
        for (int heading : {0, 1800}) {
            int32_t* r = Spawn(*this, 0, 99);
            if (r == nullptr) break;
            r[1] = 40000;
            r[2] = ty * 100;
            r[3] = 5000;
            r[4] = heading;
            r[5] = 0;
            r[6] = 56;
        }
    }
    // The waves are handled before the particles they emit, so new sparks, sprays and splashes are
    // already drawn in the same frame. The loop never frees a wave; it goes on emitting while the
    // animation runs.
    for (int k = 0; k <= 99; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        Add(255);
        const double turn = 4 * r[0] * DEGREE;
        Matrix(*this, r[1] / 100, r[2] / 100, r[6] / 100.0, r[6] / 300.0, turn, imageHandles[0]);
        Matrix(*this, r[1] / 100, r[2] / 100, r[6] / 50.0, r[6] / 150.0, turn, imageHandles[3]);
        Reset();
        r[0] += 1;
        r[1] += StepX(r[3], r[4] * TENTH);
        r[2] += StepY(r[3], r[4] * TENTH);
        r[4] += r[5];
        // Sparks 100-499: 1 x, 2 y (hundredths), 3 angle (degrees), 4 scale, 5 alpha.
        if (int32_t* p = Spawn(*this, 100, 499)) {
            p[1] = r[1] + 4000 - RandomInt(8000);
            p[2] = r[2] + 4000 - RandomInt(8000);
            p[3] = RandomInt(359);
            p[4] = RandomInt(30) + 20;
            p[5] = 200;
        }
        for (int n = 0; n < 3; n++) SpawnSpray(*this, r[1], r[2], 200, 0, 1, 3);
        // Splashes 1000-1099: 1 x, 2 y (hundredths), 3 scale (hundredths), 4 alpha.
        if (r[0] % 2 == 0) {
            if (int32_t* p = Spawn(*this, 1000, 1099)) {
                p[1] = r[1] + 6000 - RandomInt(12000);
                p[2] = r[2] + 7000 - RandomInt(14000);
                p[3] = 66;
                p[4] = 360;
            }
        }
    }
    for (int k = 100; k <= 499; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        Add(r[5]);
        Matrix(*this, r[1] / 100, r[2] / 100, r[4] / 50.0, r[4] / 150.0, r[3] * DEGREE, imageHandles[2]);
        Add(r[5] / 2);
        Matrix(*this, r[1] / 100, r[2] / 100, r[4] / 100.0, r[4] / 300.0, r[3] * DEGREE, imageHandles[1]);
        Reset();
        r[0] += 1;
        r[5] -= 5;
    }
    for (int k = 500; k <= 999; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        Add(r[7]);
        Rot(*this, r[1] / 100, r[2] / 100, r[6] / 100.0, 0, imageHandles[4]);
        // The repeated additive draw doubles the brightness of the spray.
        Rot(*this, r[1] / 100, r[2] / 100, r[6] / 100.0, 0, imageHandles[4]);
        Reset();
        r[0] += 1;
        r[1] += StepX(r[4], r[3] * DEGREE);
        r[2] += StepY(r[4], r[3] * DEGREE);
        r[2] += r[5];
        r[4] = r[4] * 100 / 104;
        // The lift decays faster than the outward speed and no gravity is added, so sprays slow to
        // a hover instead of falling back.
        r[5] = r[5] * 100 / 112;
        r[7] -= 6;
    }
    for (int k = 1000; k <= 1099; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        Add(r[4]);
        Matrix(*this, r[1] / 100, r[2] / 100, r[3] / 100.0, r[3] / 300.0, 0, imageHandles[5]);
        Add(r[4]);
        Matrix(*this, r[1] / 100, r[2] / 100, r[3] / 50.0, r[3] / 50.0, 0, imageHandles[6]);
        Reset();
        r[0] += 1;
        r[3] += 2;
        r[4] -= 20;
        // Drops 1100-1499: 1 x, 2 y (hundredths), 3 speed, 4 heading (degrees), 5 scale, 6 alpha.
        if (r[0] < 12) {
            if (int32_t* p = Spawn(*this, 1100, 1499)) {
                p[1] = r[1] + 2000 - RandomInt(4000);
                // Each drop starts 24 pixels higher per frame of the splash's age and smaller: 48
                // pixels up at scale 64 for age 2, 264 up at scale 19 for age 11. Together they
                // form a tapering column.
                p[2] = r[2] - 2400 * r[0] + 2000 - RandomInt(4000);
                p[3] = RandomInt(400);
                p[4] = RandomInt(359);
                p[5] = 74 - 5 * r[0];
                p[6] = 360;
            }
        }
        // The exact age makes this burst happen once per splash. The spray loop has already run,
        // so these first appear in the next frame.
        if (r[0] == 2) {
            for (int n = 0; n < 20; n++) SpawnSpray(*this, r[1], r[2], 100, -2000, 2, 5);
        }
    }
    for (int k = 1100; k <= 1499; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        Add(r[6]);
        Rot(*this, r[1] / 100, r[2] / 100, r[5] / 100.0, 0, imageHandles[6]);
        Rot(*this, r[1] / 100, r[2] / 100, r[5] / 150.0, 0, imageHandles[3]);
        Reset();
        r[0] += 1;
        r[1] += StepX(r[3], r[4] * DEGREE);
        r[2] += StepY(r[3], r[4] * DEGREE);
        r[3] = r[3] * 100 / 115;
        r[6] -= 13;
    }
    // The flash falls from 150 to 15 and would be 0 at frame 40, so it ends without a step.
    if (f >= 30 && f <= 39) Flash(600 - 15 * f);
    Shake(*this, f >= 30 && f <= 59 ? 60 - f : 0);
    return CloseFrame(*this, f);
}
void CSpell_00656::OnHit() {}

int CSpell_00657::Animate(int f) { return Anim_00657(f, kHealingWind); }
// The ally's lowered stat modifiers end; raised ones stay.
void CSpell_00657::OnHit() {
    CUnit* u = battle != nullptr ? battle->At(battle->targetSlot) : nullptr;
    if (u == nullptr) return;
    // The loop relies on the stat states being consecutive from STATE_ATK to STATE_EVA; a state
    // inserted between them would be cleared as well.
    for (int st = STATE_ATK; st <= STATE_EVA; st++) {
        if (u->stateValues[st].value < 0) {
            u->stateValues[st].aux = 0;
            u->stateValues[st].value = 0;
        }
    }
}

// The same animation as 654, told apart by the pictures passed in.
int CSpell_00658::Animate(int f) { return Anim_00598(f, kForestBlessing); }
void CSpell_00658::OnHit() {}
