// Enemy skills 20107-20113: the turning at the slope of the dead, the mana
// annihilation, the dark fruit, the breaking into spirit particles, the
// spirit barrage and the two calamities that eat the world.
#include <algorithm>
#include <cmath>

#include "app/system.h"
#include "battle/battle.h"
#include "platform/platform.h"
#include "spells/enemy20100_20149/enemy20100.h"

using namespace enemy20100;

namespace {

const BodyAssets kAssets20107 = {
    {"img1/Spell/245.png", "img1/Spell/159.png", "img1/Spell/139.png", "img1/Spell/027.png"},
    {"bgm1/SE/Spell/20107.wav"}};
const BodyAssets kAssets20108 = {{"img1/Spell/139.png", "img1/Spell/027.png"}, {"bgm1/SE/Spell/20108.wav"}};
const BodyAssets kAssets20109 = {{"img1/Spell/256.png"}, {"bgm1/SE/Spell/20079.wav"}};
const BodyAssets kAssets20110 = {{"img1/Spell/257.png", "img1/Spell/031.png", "img1/Spell/019.png"},
                                 {"bgm1/SE/Spell/20110.wav"}};
const BodyAssets kAssets20111 = {
    {"img1/Spell/051.png", "img1/Spell/073.png", "img1/Spell/180.png", "img1/Spell/186.png"},
    {"bgm2/SE/Spell/20111.wav"}};
// Calamity reads these by position: 0 and 1 are the bursts, 2 the ring, 3 the core, 4 and 5 the
// two layers of a spiral mote. The next table must keep the same order.
const BodyAssets kAssets20112 = {{"img1/Spell/188.png", "img1/Spell/192.png", "img1/Spell/159.png",
                                  "img1/Spell/114.png", "img1/Spell/026.png", "img1/Spell/027.png"},
                                 {"bgm1/SE/Spell/20105.wav"}};
const BodyAssets kAssets20113 = {{"img1/Spell/180.png", "img1/Spell/188.png", "img1/Spell/159.png",
                                  "img1/Spell/105.png", "img1/Spell/026.png", "img1/Spell/016.png"},
                                 {"bgm1/SE/Spell/20105.wav"}};

// The spray of motes that drift, turn and fade: words 1 x, 2 y
// (hundredths), 3 speed, 4 heading (tenths), 5 its step, 6 scale
// (thousandths), 7 alpha. The body has set x and y.
void FillSpray(int32_t* r) {
    // The caller sets the position in words 1 and 2, which are not touched here. Starting alphas
    // of 200 to 320 give a mote 41 to 65 steps of life at the rate of StepSpray.
    r[3] = RandomInt(800) + 400;
    r[4] = RandomInt(3599);
    r[5] = 32 - RandomInt(64);
    r[6] = RandomInt(400) + 50;
    r[7] = RandomInt(120) + 200;
}
// The mote moves at its present speed before that speed decays. Dividing by 1.1 a frame limits the
// whole path to about 11 times the first step: a speed of 400, or 4 pixels, carries it some 44
// pixels.
void StepSpray(int32_t* r) {
    r[0]++;
    r[1] += StepX(r[3], r[4] * TENTH);
    r[2] += StepY(r[3], r[4] * TENTH);
    r[3] = r[3] * 100 / 110;
    r[4] += r[5];
    r[6] = r[6] * 100 / 105;
    r[7] -= 5;
    if (r[7] < 0) r[0] = 0;
}

// The calamity that eats the world: the dark core, bursts and an outward
// spiral, for both calamities with their own pictures.
int Calamity(CSpell& s, int f, const BodyAssets& a) {
    // The core, ring and bursts repeat the numbers of DarkCore and ExpandingBursts in
    // skills_20100.cpp, which are local to that file, so a change to the common look has to be
    // made in both places. The bursts run for 48 frames here instead of 24.
    if (!OpenFrame(s, f, {90, 54, 150, 1}, a)) return ANIM_DONE;
    const int32_t* img = s.imageHandles;
    Add(30 * f);
    Rot(s, 400, 280, f, 0, img[3]);
    Reset();
    Alpha(f <= 29 ? 30 * f : 555 - 10 * f);
    Rot(s, 400, 280, 0.4 * f, 0, img[2]);
    Reset();
    if (f < 48) {
        if (int32_t* r = Spawn(s, 0, 99)) {
            r[1] = 400;
            r[2] = 280;
            r[3] = 100;
            r[4] = RandomInt(120) + 70;
            r[5] = RandomInt(160) + 300;
            r[6] = RandomInt(359);
            r[7] = RandomInt(1);
        }
    }
    for (int i = 0; i <= 99; i++) {
        int32_t* r = Record(s, i);
        if (r[0] <= 0) continue;
        Add(r[5] / 4);
        Rot(s, r[1], r[2], r[3] / 1000.0, r[6] * DEGREE, img[r[7]]);
        Reset();
        r[0]++;
        r[3] += r[4];
        r[5] -= 16;
    }
    if (f <= 35) {
        // Motes start 1 to 2 pixels from the centre. Four a frame over 36 frames ask for 144
        // records where the range has 100, so a null from Spawn is an expected case and just ends
        // the batch.
        for (int n = 0; n < 4; n++) {
            int32_t* r = Spawn(s, 100, 199);
            if (r == nullptr) break;
            r[1] = 40000;
            r[2] = 30000;
            r[3] = RandomInt(100) + 100;
            r[4] = RandomInt(359);
            r[5] = RandomInt(50) + 50;
            r[6] = RandomInt(66) + 66;
            r[7] = RandomInt(8) - 4;
            r[8] = -RandomInt(10);
        }
    }
    // The radius gains word 6 and then 16 percent a frame: 100 with a step of 66 becomes 192, then
    // 299.
    for (int i = 100; i <= 199; i++) {
        int32_t* r = Record(s, i);
        if (r[0] <= 0) continue;
        const int x = PolarX(r[1], r[3], r[4] * DEGREE), y = PolarY(r[2], r[3], r[4] * DEGREE);
        Alpha(255);
        Rot(s, x, y, r[5] / 1000.0, 0, img[4]);
        Alpha(255);
        Rot(s, x, y, r[5] / 1250.0, 0, img[5]);
        SetBlendMode(BLEND_NONE, 0);
        r[0]++;
        // The radius leaves the screen long before it could leave the range.
        const int64_t radius = (int64_t)(r[3] + r[6]) * 116 / 100;
        // The cap keeps the stored radius within 32 bits. The sum above is widened first because
        // one more step from the cap multiplies by 116, giving about 11.6 billion.
        r[3] = (int32_t)std::min<int64_t>(radius, 100000000);
        // Growth of 12 percent competes with the loss in word 8. With a loss of 10, a scale of 100
        // goes to 102 and keeps growing, while 50 goes to 46, 41, 35 and on down, and is freed on
        // the eighth step.
        r[5] = std::min(r[5] * 112 / 100, 3000);
        r[4] += r[7];
        r[5] += r[8];
        if (r[5] < 0) r[0] = 0;
    }
    Shake(s, f <= 49 ? (50 - f) / 3 : 0);
    return CloseFrame(s, f);
}

}  // namespace

// ---- the turning at the slope of the dead

int CSpell_20107::Animate(int f) {
    // Four kinds of records share the store, in separate ranges: 0-199 for the upward spray,
    // 200-299 for the comets, 300-999 for their trails and 1000-1499 for the accelerating risers.
    // Their words differ in meaning and unit, so the ranges must not overlap.
    if (!OpenFrame(*this, f, {90, 45, 160, 0}, kAssets20107)) return ANIM_DONE;
    const int32_t* img = imageHandles;
    const int ty = TargetY();
    // The value climbs to 392 at frame 49, continues from 255 at frame 50 and is down to 3 at
    // frame 71.
    const int wave = f <= 49 ? 8 * f : 855 - 12 * f;
    Alpha(wave);
    // A height scale of one third of the width lays the turning disc flat on the ground. The
    // picture drawn above it at ty - 60 has equal scales and stands upright.
    Matrix(*this, 400, ty + 24, 3 + 0.08 * f, (3 + 0.08 * f) / 3, 3 * f * DEGREE, img[1]);
    Reset();
    Add(wave);
    Matrix(*this, 400, ty, 1.2 + 0.006 * f, (1.2 + 0.006 * f) / 3, 3 * f * DEGREE, img[2]);
    Reset();
    Alpha(f <= 29 ? 12 * f : 600 - 10 * f);
    Matrix(*this, 400, ty - 60, 1.2, 1.2, 3 * f * DEGREE, img[1]);
    // The second identical pass deepens the picture: at an alpha of about one half, two layers
    // cover three quarters of what lies behind.
    Matrix(*this, 400, ty - 60, 1.2, 1.2, 3 * f * DEGREE, img[1]);
    Reset();
    // Curving risers, each leaving a trail on its even ages.
    if (f <= 30 && f % 2 == 0) {
        // Risers start at y = 700, below the 600-line screen. Heading 2700 is straight up in
        // tenths of a degree, and the turn in word 6 has the opposite sign to the lean, so a riser
        // leaning left bends back to the right and the other way round.
        if (int32_t* r = Spawn(*this, 200, 299)) {
            r[1] = RandomInt(800) * 100;
            r[2] = 70000;
            r[4] = RandomInt(400) + 400;
            r[5] = RandomInt(40) + 20;
            if (RandomInt(1) == 1) {
                r[3] = 2700 - RandomInt(240);
                r[6] = RandomInt(10) + 5;
            } else {
                r[3] = 2700 + RandomInt(240);
                r[6] = -RandomInt(10) - 5;
            }
        }
    }
    // The comets of 20116 and 20531, with their trails.
    TrailedComets(*this, f, 100.0, img[3]);
    // Nothing in this body spawns into 300-999; the records come from TrailedComets and must have
    // the word layout of the spray for StepSpray to move them. A mote is drawn twice, a third of
    // its strength as alpha and two thirds as added light.
    for (int i = 300; i <= 999; i++) {
        int32_t* r = Record(*this, i);
        if (r[0] <= 0) continue;
        Alpha(r[7] / 3);
        Rot(*this, r[1] / 100, r[2] / 100, r[6] / 1000.0, 0, img[3]);
        Add(r[7] * 2 / 3);
        Rot(*this, r[1] / 100, r[2] / 100, r[6] / 1000.0, 0, img[3]);
        Reset();
        StepSpray(r);
    }
    // Accelerating risers from below the target.
    if (f < 30) {
        // These start at the middle of the screen, x = 400, and not at the target's x. Word 4 is
        // the vertical speed in hundredths; taking 16 from it a frame makes the climb faster and
        // faster.
        if (int32_t* r = Spawn(*this, 1000, 1499)) {
            r[1] = 40000;
            r[2] = (TargetY() - 50) * 100;
            r[3] = 200 - RandomInt(400);
            r[4] = -RandomInt(200);
            r[5] = RandomInt(20) + 20;
            r[7] = RandomInt(40);
            r[8] = RandomInt(359);
            r[9] = RandomInt(1) == 0 ? 1 : 0;
        }
    }
    // Word 9 picks one of two brightness levels. The glow in word 7 gains 2 a frame while the age
    // is below 20 and loses 2 a frame after that.
    for (int i = 1000; i <= 1499; i++) {
        int32_t* r = Record(*this, i);
        if (r[0] <= 0) continue;
        Add(r[9] == 0 ? r[7] : r[7] * 2 / 3);
        Plain(r[1] / 100, r[2] / 100, r[5] / 100.0, r[8] * DEGREE, img[0]);
        r[0]++;
        r[1] += r[3];
        r[2] += r[4];
        r[4] -= 16;
        r[7] += r[0] < 20 ? 2 : -2;
    }
    // The upward spray at the target.
    if (f < 40) {
        // Positions and speeds are in thousandths of a pixel here, not hundredths as in the other
        // ranges. Headings of 2400 to 3000 make a cone of 30 degrees to either side of straight
        // up.
        if (int32_t* r = Spawn(*this, 0, 199)) {
            r[1] = (TargetX() + RandomInt(140) - 70) * 1000;
            r[2] = (TargetY() + RandomInt(200) - 140) * 1000;
            r[3] = RandomInt(600) + 2400;
            r[4] = RandomInt(2400) + 2400;
            r[5] = RandomInt(500) + 300;
            r[7] = RandomInt(3599);
            r[8] = RandomInt(400) - 200;
            r[9] = RandomInt(200) + 255;
        }
    }
    for (int i = 0; i <= 199; i++) {
        int32_t* r = Record(*this, i);
        if (r[0] <= 0) continue;
        Add(r[9]);
        Rot(*this, r[1] / 1000, r[2] / 1000, r[5] / 1000.0, r[7] * TENTH, img[3]);
        Reset();
        r[0]++;
        r[1] += StepX(r[4], r[3] * TENTH);
        r[2] += StepY(r[4], r[3] * TENTH);
        r[4] = r[4] * 100 / 102;
        r[5] = r[5] * 100 / 110;
        r[7] = r[8];
        r[9] -= 5;
    }
    Shake(*this, f <= 49 ? 10 : 0);
    return CloseFrame(*this, f);
}
void CSpell_20107::OnHit() {}

// ---- the mana annihilation

int CSpell::Anim_20108(int f, const BodyAssets& assets) {
    if (!OpenFrame(*this, f, {75, 40, 160, 0}, assets)) return ANIM_DONE;
    const int32_t* img = imageHandles;
    const int tx = TargetX(), ty = TargetY();
    // The ring on the ground brightens to 354 at frame 59, continues from 255 and is at 5 by frame
    // 70. The light above it shrinks as it brightens, from scale 2.4 towards 0, which it would
    // reach at frame 80.
    Add(f <= 59 ? 6 * f : 1755 - 25 * f);
    Matrix(*this, tx, ty + 30, 0.6, 0.6 / 3, 3 * f * DEGREE, img[0]);
    Reset();
    Add(12 * f);
    Rot(*this, tx, ty - 30, 2.4 - 0.03 * f, 0, img[1]);
    Reset();
    if (f <= 30) {
        for (int n = 0; n < 2; n++) {
            int32_t* r = Spawn(*this, 0, 99);
            if (r == nullptr) break;
            r[1] = (TargetX() - RandomInt(60) + 30) * 100;
            r[2] = (TargetY() - RandomInt(60)) * 100;
            r[4] = RandomInt(120) + 80;
            r[5] = RandomInt(36) + 10;
            r[3] = RandomInt(3600);
            r[6] = 20 - RandomInt(40);
        }
    }
    // The motes speed up instead of slowing down: 100 becomes 113, then 127. Adding 3 before the
    // growth keeps slow ones moving on despite the rounding, and word 6 curves the path by up to 2
    // degrees a frame.
    for (int i = 0; i <= 99; i++) {
        int32_t* r = Record(*this, i);
        if (r[0] <= 0) continue;
        Add(255);
        Rot(*this, r[1] / 100, r[2] / 100, r[5] / 100.0, 0, img[1]);
        Reset();
        r[0]++;
        r[1] += StepX(r[4], r[3] * TENTH);
        r[2] += StepY(r[4], r[3] * TENTH);
        r[3] += r[6];
        r[4] = (r[4] + 3) * 110 / 100;
    }
    return CloseFrame(*this, f);
}
// A target that is hit loses all its MP.
int CSpell_20108::Animate(int f) { return Anim_20108(f, kAssets20108); }
void CSpell_20108::OnHit() {
    if (battle == nullptr) return;
    CUnit* u = battle->At(battle->targetSlot);
    // The unit is tested first, so targetFlags is not read for a slot without one. A target the
    // action missed keeps its MP.
    if (u != nullptr && battle->targetFlags[battle->targetSlot] >= 1) u->mp = 0;
}

// The glitter of the dark fruit.
int CSpell_20109::Animate(int f) { return Anim_20079(f, kAssets20109); }
// Every enemy is ready at once; the caster is left at 1 HP.
void CSpell_20109::OnHit() {
    if (battle == nullptr) return;
    // Gauges below GAUGE_READY are lifted to it; one that is already higher is left alone and so
    // does not lose what it has.
    for (int slot = 12; slot <= 16; slot++) {
        if (battle->At(slot) != nullptr && battle->actionGauge[slot] < GAUGE_READY)
            battle->actionGauge[slot] = GAUGE_READY;
    }
    if (CUnit* caster = Caster()) caster->hp = 1;
}

// ---- breaking into spirit particles

int CSpell::Anim_20110(int f, const BodyAssets& assets) {
    if (!OpenFrame(*this, f, {80, 30, 160, 0}, assets)) return ANIM_DONE;
    const int32_t* img = imageHandles;
    Add(255 - 5 * f);
    Rot(*this, TargetX(), TargetY(), 0.7 * f, 0, img[2]);
    Reset();
    if (f <= 35) {
        // Words 1 and 2 are whole pixels, as these rays stay at the target. They widen and
        // shorten, and the loop below frees them once length or brightness is below zero; a length
        // of 300 losing 50 a frame is gone on the seventh step.
        for (int n = 0; n < 4; n++) {
            int32_t* r = Spawn(*this, 0, 299);
            if (r == nullptr) break;
            r[1] = TargetX();
            r[2] = TargetY();
            r[3] = RandomInt(400) + 60;
            r[4] = RandomInt(8) + 2;
            r[5] = RandomInt(1200) + 300;
            r[6] = -RandomInt(30) - 20;
            r[7] = RandomInt(359);
            r[8] = RandomInt(200) + 400;
        }
    }
    for (int i = 0; i <= 299; i++) {
        int32_t* r = Record(*this, i);
        if (r[0] <= 0) continue;
        Add(r[8]);
        Turned(*this, r[1], r[2], r[3] / 1000.0, r[5] / 1000.0, r[7] * DEGREE, img[0]);
        Reset();
        r[0]++;
        r[3] += r[4];
        r[5] += r[6];
        r[8] -= 14;
        if (r[5] < 0 || r[8] < 0) r[0] = 0;
    }
    if (f <= 39) {
        // The square the motes appear in grows with the frame, 8 pixels to each side a frame: none
        // at frame 0, 80 at frame 10, 312 at frame 39.
        for (int n = 0; n < 5; n++) {
            int32_t* r = Spawn(*this, 300, 599);
            if (r == nullptr) break;
            r[1] = (TargetX() + 8 * f - RandomInt(16 * f)) * 100;
            r[2] = (TargetY() + 8 * f - RandomInt(16 * f)) * 100;
            FillSpray(r);
        }
    }
    for (int i = 300; i <= 599; i++) {
        int32_t* r = Record(*this, i);
        if (r[0] <= 0) continue;
        Add(r[7]);
        Rot(*this, r[1] / 100, r[2] / 100, r[6] / 1000.0, 0, img[1]);
        Reset();
        StepSpray(r);
    }
    return CloseFrame(*this, f);
}
int CSpell_20110::Animate(int f) { return Anim_20110(f, kAssets20110); }
void CSpell_20110::OnHit() {}

// ---- the spirit barrage

int CSpell::Anim_20111(int f, const BodyAssets& assets) {
    if (!OpenFrame(*this, f, {60, 30, 160, 0}, assets)) return ANIM_DONE;
    const int32_t* img = imageHandles;
    // Widening glints, in records of twenty words.
    if (f < 40) {
        // The free record is searched for by hand in the wide records, so this code has to set
        // word 0 itself to mark it as taken. Two a frame for 40 frames take 80 of the 100 records.
        for (int n = 0; n < 2; n++) {
            int32_t* r = nullptr;
            for (int j = 0; j <= 99 && r == nullptr; j++) {
                if (WideRecord(*this, j)[0] == 0) r = WideRecord(*this, j);
            }
            if (r == nullptr) break;
            r[0] = 1;
            r[1] = RandomInt(680) * 100 + 6000;
            r[2] = RandomInt(520) * 100 + 4000;
            r[10] = RandomInt(8) + 10;
            r[11] = RandomInt(10) + 10;
            r[12] = RandomInt(50) + 100;
            r[13] = -RandomInt(8) - 8;
            r[14] = RandomInt(359);
        }
    }
    for (int j = 0; j <= 99; j++) {
        int32_t* r = WideRecord(*this, j);
        if (r[0] <= 0) continue;
        Add(255);
        // A glint whose height has run below zero is skipped but stays marked as taken; the range
        // is large enough to do without reuse. Drawing it twice doubles the added light.
        if (r[12] >= 0) {
            for (int n = 0; n < 2; n++)
                Turned(*this, r[1] / 100, r[2] / 100, r[10] / 100.0, r[12] / 100.0, r[14] * DEGREE, img[1]);
        }
        r[0]++;
        r[10] += r[11];
        r[12] += r[13];
    }
    // Expanding bursts from the screen centre (ten-word records 2000-2099).
    if (f <= 28 && f % 2 == 0) {
        if (int32_t* r = Spawn(*this, 2000, 2099)) {
            r[1] = 400;
            r[2] = 300;
            r[3] = 1;
            r[4] = RandomInt(20) + 30;
            r[5] = RandomInt(359);
            r[6] = 4 - RandomInt(8);
            r[7] = RandomInt(32);
            r[8] = RandomInt(1) + 2;
        }
    }
    // These grow brighter as they expand, by 3 a frame from a start of at most 32. Word 8 holds
    // the picture index, 2 or 3.
    for (int i = 2000; i <= 2099; i++) {
        int32_t* r = Record(*this, i);
        if (r[0] <= 0) continue;
        Add(r[7]);
        Plain(r[1], r[2], r[3] / 100.0, r[5] * DEGREE, img[r[8]]);
        r[0]++;
        r[3] += r[4];
        r[5] += r[6];
        r[7] += 3;
    }
    // The strength runs 100, 90, 80, 70, 60 and starts over, which gives ten pulses in 50 frames.
    if (f <= 49) Flash(100 - (f % 5) * 10);
    Shake(*this, f <= 49 ? (50 - f) / 2 : 0);
    return CloseFrame(*this, f);
}

int CSpell_20111::Animate(int f) { return Anim_20111(f, kAssets20111); }
void CSpell_20111::OnHit() {}

// ---- the calamities that eat the world

int CSpell::Anim_20112(int f, const BodyAssets& assets) { return Calamity(*this, f, assets); }
int CSpell_20112::Animate(int f) { return Anim_20112(f, kAssets20112); }
// Every party member, reserve included, loses all MP.
void CSpell_20112::OnHit() {
    if (battle == nullptr) return;
    // The loop goes by slot and asks for no hit, so targetFlags has no influence on who loses MP.
    for (int slot = 0; slot <= 11; slot++) {
        if (CUnit* u = battle->At(slot)) u->mp = 0;
    }
}

int CSpell_20113::Animate(int f) { return Calamity(*this, f, kAssets20113); }
// Every party member, reserve included, is left at 1 HP.
void CSpell_20113::OnHit() {
    if (battle == nullptr) return;
    for (int slot = 0; slot <= 11; slot++) {
        if (CUnit* u = battle->At(slot)) u->hp = 1;
    }
}
