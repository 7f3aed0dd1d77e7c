// The spells of roster character 37: streaks curving out of the screen's
// middle, streaks closing on the target, crossed streaks, the dial of
// rings that hastens the party, and the binding that paralyses every
// opponent.
#include "battle/battle.h"
#include "spells/chara650_699/chara650.h"
#include "platform/platform.h"

using namespace spell_kit;

namespace chara650_00680 {
namespace {

// Animates streak spells and a dial of turning pictures, and paralyses the opposing slots when the
// last spell lands. The streak bodies follow one pattern: spawn records during the early frames,
// draw the live ones, then change position, speed and size for the next frame, with flash and
// shake computed from f alone. Positions and radii are whole numbers in hundredths of a pixel, and
// angles are in tenths of a degree except where a record's legend says degrees. The dial takes its
// layout from kRings, whose record numbers also choose the pictures and the angles.
const BodyAssets kCurvingStreaks = {{"img1/Spell/262.png", "img1/Spell/267.png"}, {"bgm1/SE/Spell/00680.wav"}};
const BodyAssets kClosingStreaks = {{"img1/Spell/265.png", "img1/Spell/267.png"}, {"bgm1/SE/Spell/00681.wav"}};
const BodyAssets kCrossedStreaks = {{"img1/Spell/243.png", "img1/Spell/239.png"}, {"bgm1/SE/Spell/00682.wav"}};
const BodyAssets kDial = {{"img2/Spell/349.png", "img2/Spell/350.png", "img2/Spell/351.png", "img2/Spell/352.png",
                           "img2/Spell/353.png", "img2/Spell/354.png", "img2/Spell/355.png", "img2/Spell/356.png",
                           "img2/Spell/357.png", "img2/Spell/358.png", "img2/Spell/359.png", "img2/Spell/360.png",
                           "img1/Spell/092.png"},
                          {"bgm2/SE/Spell/00683.wav"}};
const BodyAssets kBinding = {{"img2/Spell/348.png"}, {"bgm2/SE/Spell/00683.wav"}};

// The dial's four rings of twelve pictures: records, spawn window, radius,
// the sign of the angle and of the turn, and size.
struct Ring {
    int first, from, to, radius, sign, size;
};
// Each ring owns twelve records, and spawning happens on every third frame. The windows hold 13 or
// 14 such frames, just enough to fill a ring, so a narrower window could leave gaps in it. The
// records must start at multiples of 12, because the angle is worked out from the record number.
const Ring kRings[4] = {
    {0, 0, 40, 12000, 1, 100},
    {12, 10, 49, 18000, -1, 140},
    {24, 20, 59, 24000, 1, 200},
    {36, 30, 69, 30000, -1, 280},
};

}  // namespace
}  // namespace chara650_00680

using namespace chara650_00680;

int CSpell_00680::Animate(int f) {
    if (!OpenFrame(*this, f, {100, 45, 160, 0}, kCurvingStreaks)) return ANIM_DONE;
    // Streaks 0-99: 1 x, 2 y (hundredths), 3 heading (tenths), 4 speed,
    // 5 turn, 6 width, 7 length (hundredths).
    if (f <= 50) {
        for (int n = 0; n < 2; n++) {
            int32_t* r = Spawn(*this, 0, 99);
            // Two streaks on each of the 51 frames from 0 to 50 ask for 102 records, and no streak
            // is freed here, so the range of 100 runs out at the end and the loop just stops.
            if (r == nullptr) break;
            r[1] = 40000;
            r[2] = 28000;
            r[3] = RandomInt(3600);
            r[4] = 2400 + RandomInt(2400);
            r[5] = RandomInt(48) - 24;
            // A turn of zero would give a straight streak, so it becomes 1 and every streak
            // curves.
            if (r[5] == 0) r[5] = 1;
            r[6] = 100;
            r[7] = 200;
        }
    }
    for (int k = 0; k <= 99; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        const int x = r[1] / 100, y = r[2] / 100;
        // The quarter turn lays the picture's length along the heading.
        const double angle = (r[3] + 900) * TENTH;
        Alpha(128);
        Turned(*this, x, y, r[6] / 100.0, r[7] / 100.0, angle, imageHandles[0]);
        Add(255);
        Turned(*this, x, y, r[6] / 100.0, r[7] / 100.0, angle, imageHandles[0]);
        Add(100);
        // A fifth of the width at full length makes a thin bright core inside the streak.
        Turned(*this, x, y, r[6] / 500.0, r[7] / 100.0, angle, imageHandles[1]);
        Reset();
        r[0] += 1;
        r[1] += StepX(r[4], r[3] * TENTH);
        r[2] += StepY(r[4], r[3] * TENTH);
        // The heading turns after the step, so a streak leaves the centre along the heading it was
        // given. Speed and length then grow by percentages; the length goes 200, 222, 246.
        r[3] += r[5];
        r[4] = r[4] * 106 / 100;
        r[7] = r[7] * 111 / 100;
    }
    if (f >= 30 && f <= 41) Flash(336 - 8 * f);
    Shake(*this, f >= 30 && f <= 79 ? (80 - f) / 4 : 0);
    return CloseFrame(*this, f);
}
void CSpell_00680::OnHit() {}

int CSpell_00681::Animate(int f) {
    if (!OpenFrame(*this, f, {118, 55, 160, 0}, kClosingStreaks)) return ANIM_DONE;
    // Streaks 0-99: 1 centre x, 2 centre y, 3 distance (hundredths), 4 angle
    // (tenths), 5 width, 6 length (hundredths).
    if (f <= 50) {
        for (int n = 0; n < 2; n++) {
            int32_t* r = Spawn(*this, 0, 99);
            if (r == nullptr) break;
            r[1] = TargetX() * 100;
            r[2] = TargetY() * 100;
            r[3] = 50000;
            r[4] = RandomInt(3600);
            r[5] = 128;
            r[6] = 256;
        }
    }
    for (int k = 0; k <= 99; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        const double a = r[4] * TENTH;
        Add(255);
        Turned(*this, PolarX(r[1], r[3], a), PolarY(r[2], r[3], a), r[5] / 100.0, r[6] / 100.0, (r[4] + 2700) * TENTH,
               imageHandles[0]);
        Reset();
        r[0] += 1;
        // The distance is not stopped at zero. From 50000 it stands at 2000 after ten steps and at
        // -2800 after eleven, which carries the streak through the target and out on the other
        // side.
        r[3] -= 4800;
        r[5] = r[5] * 100 / 105;
        r[6] = r[6] * 108 / 100;
    }
    if (f >= 40 && f <= 51) Flash(416 - 8 * f);
    Shake(*this, f >= 5 && f <= 59 ? 15 : f >= 60 && f <= 74 ? 75 - f : 0);
    return CloseFrame(*this, f);
}
void CSpell_00681::OnHit() {}

int CSpell_00682::Animate(int f) {
    if (!OpenFrame(*this, f, {85, 45, 160, 0}, kCrossedStreaks)) return ANIM_DONE;
    // Streaks 1200-1499: 1 centre x, 2 centre y, 3 radius (hundredths),
    // 4 angle (degrees), 5 size, 6 length (hundredths).
    if (f <= 59) {
        if (int32_t* r = Spawn(*this, 1200, 1499)) {
            r[1] = 40000;
            r[2] = 28000;
            r[3] = 6000 + RandomInt(32000);
            r[4] = RandomInt(359);
            r[5] = 60 + RandomInt(320);
            r[6] = 400;
        }
    }
    for (int k = 1200; k <= 1499; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        const double a = r[4] * DEGREE;
        const int x = PolarX(r[1], r[3], a), y = PolarY(r[2], r[3], a);
        Add(255);
        Turned(*this, x, y, r[5] / 100.0, r[6] / 100.0, a, imageHandles[0]);
        // Width and length change places and the angle gains a quarter turn, so both pictures
        // stretch along the same line.
        Turned(*this, x, y, r[6] / 100.0, r[5] / 100.0, (r[4] + 90) * DEGREE, imageHandles[1]);
        Reset();
        r[0] += 1;
        // Only the width shrinks, as 60, 50, 41, while the length stays at 400, so the streak
        // thins to a line.
        r[5] = r[5] * 100 / 120;
    }
    if (f >= 40 && f <= 51) Flash(416 - 8 * f);
    Shake(*this, f >= 5 && f <= 59 ? 15 : f >= 60 && f <= 74 ? 75 - f : 0);
    return CloseFrame(*this, f);
}
void CSpell_00682::OnHit() {}

int CSpell_00683::Animate(int f) {
    if (!OpenFrame(*this, f, {100, 60, 160, 0}, kDial)) return ANIM_DONE;
    if (f < 90) {
        Add(6 * f);
        Rot(*this, 400, 280, 0.012 * f + 0.24, 6 * f * DEGREE, imageHandles[12]);
        Reset();
        // Pictures 0-47: 1 centre x, 2 centre y, 3 radius (hundredths), 4 angle
        // (tenths), 5 size (hundredths), 6 picture slot, 7 alpha, 8 turning sense.
        if (f % 3 == 0) {
            for (const Ring& g : kRings) {
                if (f < g.from || f > g.to) continue;
                int32_t* r = Spawn(*this, g.first, g.first + 11);
                // A full ring yields null and must not end the loop, as the rings after it may
                // still have pictures to place.
                if (r == nullptr) continue;
                const int index = RecordIndex(*this, r);
                r[1] = 40000;
                r[2] = 28000;
                r[3] = g.radius;
                // Twelve steps of 300 make a full turn, so the absolute record number gives the
                // same place as one counted within the ring. The -900 puts the first picture at
                // the top. Record 13 of the second ring gets -3900 - 900 = -4800, which is one 30
                // degree step backwards from the top.
                r[4] = g.sign * 300 * index - 900;
                r[5] = g.size;
                r[6] = index - g.first;
                r[7] = 1;
                r[8] = g.sign;
            }
        }
        for (int k = 0; k <= 99; k++) {
            int32_t* r = Record(*this, k);
            if (r[0] <= 0) continue;
            const double a = r[4] * TENTH;
            Add(r[7]);
            Rot(*this, PolarX(r[1], r[3], a), PolarY(r[2], r[3], a), r[5] / 100.0, 0, imageHandles[r[6]]);
            Reset();
            r[0] += 1;
            r[7] += 15;
            // The age has just gone up and is itself the turn in tenths of a degree, so the rings
            // spin faster with each frame.
            r[4] += r[8] * r[0];
        }
    }
    if (f >= 60 && f <= 89) Flash(4 * f - 240);
    else if (f >= 90) Flash(2000 - 20 * f);
    return CloseFrame(*this, f);
}
void CSpell_00683::OnHit() {}

int CSpell_00684::Animate(int f) { return Anim_00684(f, kBinding); }
// Every opponent is paralysed for a time set by the level, longer with the
// caster's passive 437, whether or not the spell hit it.
void CSpell_00684::OnHit() {
    if (battle == nullptr) return;
    const bool ward = battle->SkillLevel(battle->actorSlot, 437) >= 1;
    for (int slot = 12; slot <= 16; slot++) {
        // The value is overwritten, not added to, so a longer paralysis already running is
        // replaced. At level 5 it becomes 2800, or 4800 with the passive.
        if (CUnit* u = battle->At(slot)) u->stateValues[STATE_PARALYSIS].value = ward ? 300 * level + 3300 : 200 * level + 1800;
    }
}
