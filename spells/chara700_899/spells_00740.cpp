// The spells of roster character 49 (the first three): the falling orbs that
// heal their caster, the six-rayed star whose fallen enemies yield more, and
// the spiral streams that paralyse and weigh down.
#include <algorithm>

#include "battle/battle.h"
#include "platform/platform.h"
#include "spells/chara700_899/chara700.h"
#include "spells/chara700_899/forms.h"

using namespace spell_kit;

namespace chara700_00740 {
namespace {
const BodyAssets kOrbs = {{"img1/Spell/231.png", "img1/Spell/052.png", "img3/Spell/414.png"}, {"bgm3/SE/Spell/00740.wav"}};
const BodyAssets kSixRays = {{"img1/Spell/103.png", "img1/Spell/010.png", "img1/Spell/236.png", "img1/Spell/062.png",
                              "img1/Spell/101.png", "img1/Spell/261.png"},
                             {"bgm3/SE/Spell/00741.wav"}};
const BodyAssets kSpirals = {{"img1/Spell/052.png", "img1/Spell/151.png", "img2/Spell/319.png"}, {"bgm3/SE/Spell/00742.wav"}};
constexpr int GROWTH = 99000;  // 742's growth, a word of the work area apart from the pools
}  // namespace
}  // namespace chara700_00740

using namespace chara700_00740;

// Light columns about the target and three orbs falling on it, each shedding
// streaks and embers. Columns 0-99: 1 x, 2 y (hundredths), 3 y speed, 4
// width, 5 height (thousandths), 6 alpha; orbs 100-199: 3 radius, 4 angle, 5
// fall speed, 6 scale, 7 spin; streaks 200-699: 3 angle, 4 length, 5 width, 6
// growth, 7 alpha; embers 700-1499 (trailing motes).
int CSpell_00740::Animate(int f) {
    if (!OpenFrame(*this, f, {80, 24, 160, 1}, kOrbs)) return ANIM_DONE;
    const int tx = TargetX();
    // Even frames from 0 to 50 give 26 columns at most.
    if (f <= 50 && f % 2 == 0) {
        if (int32_t* r = Spawn(*this, 0, 99)) {
            r[1] = (tx + 140 - RandomInt(280)) * 100;
            r[2] = 30000;
            r[3] = 0;
            r[4] = RandomInt(80) + 60;
            r[5] = 10000;
            r[6] = RandomInt(150) + 100;
        }
    }
    chara700_forms::DrawColumns(*this, 0, 99, imageHandles[0]);
    // Frames 0, 6 and 12 pass, one orb each. An orb starts 100 pixels above the top edge, with a
    // radius of 60 pixels round its falling centre.
    if (f <= 12 && f % 6 == 0) {
        if (int32_t* r = Spawn(*this, 100, 199)) {
            r[1] = (tx + RandomInt(80) - 70) * 100;
            r[2] = -10000;
            r[3] = 6000;
            r[4] = RandomInt(359);
            r[5] = RandomInt(600) + 600;
            r[6] = 110;
            r[7] = RandomInt(10) + 5;
        }
    }
    for (int k = 100; k <= 199; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        // Words 1 and 2 hold the centre of the orb's circle, not the orb. The point drawn is the
        // centre plus the radius at the current angle, and since embers and streaks start from px
        // and py they follow the visible orb down its spiral.
        const int32_t px = r[1] + (int32_t)(r[3] * std::cos(r[4] * DEGREE));
        const int32_t py = r[2] + (int32_t)(r[3] * std::sin(r[4] * DEGREE));
        Add(255);
        Rot(*this, px / 100, py / 100, 1.1, 0, imageHandles[1]);
        Reset();
        r[0] += 1;
        r[2] += r[5];
        r[4] += r[7];
        // The fall gains a tenth each frame, 600 becoming 660. The cap keeps the product inside 32
        // bits: 10000000 * 110 is 1.1 billion, under the limit of about 2.1 billion.
        r[5] = std::min(r[5] * 110 / 100, 10000000);
        for (int n = 0; n < 2; n++) {
            int32_t* e = Spawn(*this, 700, 1499);
            if (e == nullptr) break;
            e[1] = px + 2000 - RandomInt(4000);
            e[2] = py + 2000 - RandomInt(4000);
            FillTrailingMote(e);
            // Set after the fill, so that the zero stands whatever the fill puts in word 7.
            e[7] = 0;
        }
        if (int32_t* s = Spawn(*this, 200, 699)) {
            s[1] = px;
            s[2] = py;
            // Angles from -30 to -150 degrees, a fan centred on -90.
            s[3] = -(RandomInt(120) + 30);
            const int g = RandomInt(1200) + 600;
            s[4] = g;
            s[5] = g / 2;
            // The added 10 keeps the divisor above zero. With g 1200 a streak lengthens by 120 a
            // frame at divisor 10 and by 13 at divisor 90.
            s[6] = g / (RandomInt(80) + 10);
            s[7] = 300;
        }
    }
    for (int k = 200; k <= 699; k++) {
        int32_t* r = Record(*this, k);
        // At age 15 a streak is no longer drawn or advanced. Its word 0 stays at 15 and is not set
        // back to 0 here.
        if (r[0] <= 0 || r[0] >= 15) continue;
        Add(r[7]);
        Turned(*this, r[1] / 100, r[2] / 100, r[4] / 1000.0, r[5] / 1000.0, r[3] * DEGREE, imageHandles[2]);
        Reset();
        r[0] += 1;
        r[4] += r[6];
        // The width loses 15 percent a frame while the length grows, drawing the streak out into a
        // thread: 600 becomes 510.
        r[5] = r[5] * 85 / 100;
    }
    DrawTrailingMotes(*this, 700, 1499, imageHandles[1], 1000.0, 10);
    if (f >= 20 && f <= 29) Flash(240 - 8 * f);
    Reset();
    int shake = 0;
    // The shake builds to 4 by frame 9, holds at 10 up to frame 24 and eases from 10 to 1 by frame
    // 44.
    if (f <= 9) shake = f / 2;
    else if (f <= 24) shake = 10;
    else if (f <= 44) shake = 10 - (f - 25) / 2;
    Shake(*this, shake);
    return CloseFrame(*this, f);
}
// A wounded caster regains (level + 4) percent of its maximum HP.
void CSpell_00740::OnHit() {
    CUnit* u = Caster();
    if (u == nullptr) return;
    const int64_t maxHp = u->stats[STAT_MAX_HP];
    // Leaving here also protects HP already above the maximum, which the cap below would otherwise
    // cut down.
    if (u->hp >= maxHp) return;
    // At level 3 a maximum of 10000 gives back 700; a caster at 9500 would reach 10200 and is held
    // at 10000.
    u->hp = std::min(u->hp + maxHp * (level + 4) / 100, maxHp);
}

// A gathering glow, then a six-rayed star, turning rays, converging motes and
// scattered sparks at (400, 280). Rays 0-99 (pixels): 3 width (percent), 4
// angle, 5 spin (tenths), 6 alpha, 7 its step; motes 100-199: 1, 2 centre, 3
// radius (hundredths), 4 direction, 5 size, 6 shrink, 7 alpha, 8 life, 9
// angle; sparks 200-699 (trailing motes, scale in 1/600, 8 angle).
int CSpell_00741::Animate(int f) {
    if (!OpenFrame(*this, f, {90, 32, 160, 0}, kSixRays)) return ANIM_DONE;
    const int* h = imageHandles;
    if (f >= 30) {
        for (int k = 0; k < 6; k++) {
            Add(640 - 8 * f);
            // The six pictures stand 30 degrees apart, from 0 to 150. They shorten from 5 at frame
            // 30 to 2 at frame 80, where their brightness also reaches 0.
            Turned(*this, 400, 280, 4, 5 - 0.06 * (f - 30), 30 * k * DEGREE, h[2]);
            Reset();
        }
        Add(560 - 8 * f);
        // This glow grows by a whole unit a frame, 1 at frame 30 and 11 at frame 40, while the one
        // below stays near 5. Both are out at frame 70.
        Rot(*this, 400, 280, (f - 30) + 1, 0, h[3]);
        Rot(*this, 400, 280, 5 + 0.06 * (f - 30), 0, h[3]);
        Reset();
    } else {
        Add(10 * f);
        Rot(*this, 400, 280, 0.5 + 0.04 * f, 0, h[1]);
        Add(10 * f);
        Rot(*this, 400, 280, 1 + 0.08 * f, 0, h[1]);
        Reset();
    }
    if (f >= 31 && f <= 49) {
        for (int n = 0; n < 3; n++) {
            int32_t* r = Spawn(*this, 0, 99);
            if (r == nullptr) break;
            r[1] = 400;
            r[2] = 280;
            r[3] = RandomInt(320) + 50;
            r[4] = RandomInt(3599);
            r[5] = 8 - RandomInt(16);
            r[6] = 500;
            r[7] = -(RandomInt(6) + 12);
        }
    }
    for (int k = 0; k <= 99; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        Add(r[6]);
        Turned(*this, r[1], r[2], r[3] / 100.0, 2, r[4] * TENTH, h[5]);
        Reset();
        r[0] += 1;
        r[3] = r[3] * 100 / 104;
        r[4] += r[5];
        r[6] += r[7];
        // A ray starts at 500 and loses 12 to 18 a frame, so it is freed after 28 to 42 frames.
        if (r[6] < 1) r[0] = 0;
    }
    if (f <= 24) {
        for (int n = 0; n < 2; n++) {
            int32_t* r = Spawn(*this, 100, 199);
            if (r == nullptr) break;
            r[1] = 40000;
            r[2] = 24000;
            r[3] = RandomInt(20000) + 20000;
            r[4] = RandomInt(359);
            r[5] = RandomInt(1200) + 100;
            r[6] = RandomInt(8) + 2;
            r[7] = 280;
            r[8] = RandomInt(25) + 10;
            r[9] = RandomInt(359);
        }
    }
    for (int k = 100; k <= 199; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        Add(r[7]);
        Rot(*this, PolarX(r[1], r[3], r[4] * DEGREE), PolarY(r[2], r[3], r[4] * DEGREE), r[5] / 300.0, r[9] * DEGREE, h[4]);
        Reset();
        r[0] += 1;
        // One shrink word narrows both radius and size, so a mote gets smaller as it closes in:
        // with shrink 10 a radius of 20000 becomes 18181. The steps shorten near the centre.
        r[3] = r[3] * 100 / (100 + r[6]);
        r[5] = r[5] * 100 / (100 + r[6]);
        r[7] -= 10;
        // The life word ends a mote, whatever its brightness: with a life of 10 it goes while its
        // alpha is still about 190.
        if (r[0] >= r[8]) r[0] = 0;
    }
    if (f >= 30 && f <= 39) {
        for (int n = 0; n < 10; n++) {
            int32_t* r = Spawn(*this, 200, 699);
            if (r == nullptr) break;
            // The sparks are scattered over a square of 400 pixels centred on the star, x 200 to
            // 600 and y 80 to 480.
            r[1] = (600 - RandomInt(400)) * 100;
            r[2] = (480 - RandomInt(400)) * 100;
            r[3] = RandomInt(3600) + 1200;
            r[4] = RandomInt(3599);
            r[5] = 32 - RandomInt(64);
            r[6] = RandomInt(2500) + 50;
            r[7] = RandomInt(120) + 200;
            r[8] = RandomInt(359);
        }
    }
    for (int k = 200; k <= 699; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        Add(r[7]);
        Rot(*this, r[1] / 100, r[2] / 100, r[6] / 600.0, r[8] * DEGREE, h[0]);
        Reset();
        r[0] += 1;
        r[1] += StepX(r[3], r[4] * TENTH);
        r[2] += StepY(r[3], r[4] * TENTH);
        r[6] = r[6] * 100 / 105;
        // The random speed serves for the first step only. After that the shrinking size doubles
        // as the speed, so large sparks travel farther: size 1050 shrinks to 1000 and the next
        // step is 10 pixels.
        r[3] = r[6];
        r[4] += r[5];
        r[7] -= 5;
    }
    if (f >= 30 && f <= 44) Flash(360 - 8 * f);
    Reset();
    Shake(*this, f >= 30 && f <= 54 ? 55 - f : 0);
    return CloseFrame(*this, f);
}
// The battle itself raises the rewards of the enemies this action fells.
void CSpell_00741::OnHit() {}

// A turning glow at the middle, two spiral arms of streams and swelling
// blossoms. Streams 0-1999: 1, 2 centre, 3 radius (hundredths), 4 angle
// (hundredths of a degree), 5 radius growth, 6 turn, 7 scale (percent);
// blossoms 2000-2199 (pixels): 3 size, 4, 5 factors, 6 alpha, 7 its step, 8
// growth, 9 angle.
int CSpell_00742::Animate(int f) {
    if (!OpenFrame(*this, f, {80, 40, 160, 0}, kSpirals)) return ANIM_DONE;
    int32_t& growth = animScratch[GROWTH];
    // The growth adds up from one call to the next, so it has to be cleared on the first frame or
    // the glow would start at the size a former cast left behind.
    if (f == 0) growth = 0;
    if (f <= 70) {
        Add(3 * f + 60);
        Rot(*this, 400, 300, growth / 1000.0, 8 * f * DEGREE, imageHandles[1]);
        Reset();
        // Added after the draw, so frame 0 shows scale 0. The steps fall from 200 at frame 0 to 0
        // at frame 19, bringing the scale to 1.43 by frame 20; from there it gains 0.01 a frame.
        growth += f < 20 ? (f - 20) * (f - 20) / 2 : 10;
    }
    // Twenty-five bursts of 40 streams ask for 1000 records, half the pool.
    if (f <= 48 && f % 2 == 0) {
        for (int arm = 0; arm < 2; arm++) {
            for (int i = 0; i < 20; i++) {
                int32_t* r = Spawn(*this, 0, 1999);
                if (r == nullptr) break;
                r[1] = 40000;
                r[2] = 30000;
                r[3] = 0;
                // All 40 streams of a burst leave the centre at one angle, 40 degrees on from the
                // burst before.
                r[4] = 2000 * f;
                // A higher i moves outward and turns faster, which pulls the 20 streams of an arm
                // apart into a curve. At frame 0 the first gains 9 pixels and 3 degrees a frame,
                // the last 14.7 pixels and 4.71 degrees.
                r[5] = 30 * i + 6 * f + 900;
                const int turn = 9 * i + 3 * f + 300;
                // The opposite sign makes the second arm wind the other way.
                r[6] = arm == 0 ? turn : -turn;
                r[7] = arm == 0 ? f / 6 + 8 : f / 8 + 8;
            }
        }
    }
    if (f <= 70) {
        for (int k = 0; k <= 1999; k++) {
            int32_t* r = Record(*this, k);
            if (r[0] <= 0) continue;
            Add(255);
            Rot(*this, PolarX(r[1], r[3], r[4] * HUNDREDTH), PolarY(r[2], r[3], r[4] * HUNDREDTH), r[7] / 100.0, 0,
                imageHandles[0]);
            Reset();
            r[0] += 1;
            r[3] += r[5];
            r[4] += r[6];
            // Tied to the spell's frame and not to the stream's age, so all streams swell on the
            // same frames.
            if (f % 2 == 0) r[7] += 1;
        }
    }
    if (f <= 50 && f % 2 == 0) {
        if (int32_t* r = Spawn(*this, 2000, 2199)) {
            r[1] = 400;
            r[2] = 300;
            r[3] = 0;
            r[4] = RandomInt(90) + 10;
            r[5] = RandomInt(90) + 10;
            r[6] = 4 * f + 80;
            r[7] = -(RandomInt(10) + 8);
            r[8] = RandomInt(20) + 20;
            r[9] = RandomInt(359);
        }
    }
    if (f <= 69) {
        for (int k = 2000; k <= 2199; k++) {
            int32_t* r = Record(*this, k);
            if (r[0] <= 0) continue;
            // Up to frame 30 the blossoms are dimmed in proportion to the frame: alpha 120 shows
            // as 40 at frame 10.
            Add(f >= 30 ? r[6] : r[6] * f / 30);
            const double sx = r[3] / 100.0 * r[4] / 100, sy = r[3] / 100.0 * r[5] / 100;
            for (int n = 0; n < 3; n++) Turned(*this, 400, 300, sx, sy, r[9] * DEGREE, imageHandles[2]);
            r[0] += 1;
            r[6] += r[7];
            r[3] += r[8];
        }
        Reset();
    }
    // The flash climbs to 209 at frame 69, the last frame that draws blossoms, and the next line
    // takes it from 140 at frame 70 down to 0 at frame 80.
    if (f >= 50 && f <= 69) Flash(11 * f - 550);
    if (f >= 70) Flash(1120 - 14 * f);
    Reset();
    // Whole division raises the shake by one every ten frames, from 5 at frame 20 to 9 from frame
    // 60 on.
    Shake(*this, f >= 20 && f <= 69 ? (f - 20) / 10 + 5 : 0);
    return CloseFrame(*this, f);
}
void CSpell_00742::OnHit() {}
