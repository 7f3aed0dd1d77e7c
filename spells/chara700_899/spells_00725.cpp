// The spells of roster character 46, whose damage turns from ATK to MAG (725)
// or from MAG to ATK (726, 727) under inversion: the pillar and blades on one
// target, the star over the field and the rune circle with its rockets.
#include <algorithm>

#include "platform/platform.h"
#include "spells/chara700_899/chara700.h"

using namespace spell_kit;

namespace chara700_00725 {
namespace {
// Animate picks its pictures by number through imageHandles, so the order of this list has to
// match those indices: 0 is drawn as the pillar and the blades, 1 as the sparks.
const BodyAssets kPillarBlades = {{"img1/Spell/314.png", "img1/Spell/271.png", "img1/Spell/025.png", "img1/Spell/071.png"},
                            {"bgm1/SE/Spell/00725.wav"}};
const BodyAssets kStarBurst = {{"img2/Spell/368.png", "img1/Spell/017.png", "img1/Spell/012.png", "img1/Spell/163.png",
                           "img1/Spell/106.png", "img1/Spell/164.png"},
                          {"bgm2/SE/Spell/00726.wav"}};
const BodyAssets kRunes = {{"img1/Spell/245.png", "img1/Spell/282.png", "img1/Spell/139.png", "img1/Spell/271.png",
                            "img1/Spell/140.png"},
                           {"bgm2/SE/Spell/00727.wav"}};

}  // namespace
}  // namespace chara700_00725

using namespace chara700_00725;

// A pillar of light with a ring and a disc at the target, sparks falling
// through it and blades springing up about it. Sparks 0-399 (drifting motes);
// blades 400-699: 1 x (hundredths), 2 y (pixels), 3 width, 4 length
// (thousandths), 5 alpha, 6 angle.
int CSpell_00725::Animate(int f) {
    if (!OpenFrame(*this, f, {70, 20, 160, 1}, kPillarBlades)) return ANIM_DONE;
    const int tx = TargetX(), ty = TargetY();
    if (f >= 25) {
        // At frame 25 the pillar starts at brightness 600 and width 6. Both reach 0 together at
        // frame 55 (1100 - 20 * 55 and 6 - 0.2 * 30).
        Add(1100 - 20 * f);
        Rot(*this, tx, 300, 6 - 0.2 * (f - 25), 0, imageHandles[0]);
        Add(600 - 8 * f);
        for (int n = 0; n < 3; n++) Turned(*this, tx, ty, 2, 2 / 3.0, 0, imageHandles[2]);
        // The disc is drawn a third as high as it is wide, so it seems to lie flat. It starts 5
        // wide and is 5.6 wide at frame 65.
        const double s = 5 + 0.015 * (f - 25);
        Turned(*this, tx, ty, s, s / 3, 0, imageHandles[3]);
        Reset();
    }
    // Ten frames of eight sparks ask for 80 records at most, well within the 400 of the pool.
    if (f >= 25 && f <= 34) {
        for (int n = 0; n < 8; n++) {
            int32_t* r = Spawn(*this, 0, 399);
            if (r == nullptr) break;
            r[1] = (tx + 120 - RandomInt(240)) * 100;
            r[2] = RandomInt(600) * 100;
            r[3] = RandomInt(800) + 400;
            r[4] = RandomInt(3599);
            r[5] = 32 - RandomInt(64);
            // The base and the spread both grow with the frame: 425 plus RandomInt(675) at frame
            // 25, 560 plus RandomInt(900) at frame 34.
            r[6] = 15 * f + RandomInt(25 * f + 50) + 50;
            r[7] = RandomInt(120) + 200;
        }
    }
    DrawMotes(*this, 0, 399, imageHandles[1]);
    if (f <= 12) {
        for (int n = 0; n < 2; n++) {
            int32_t* r = Spawn(*this, 400, 699);
            if (r == nullptr) break;
            // The band of blades widens with the frame, from 100 pixels either side of the target
            // at frame 0 to 220 at frame 12. Only x is held in hundredths; y is in plain pixels,
            // which is why the draw below divides r[1] but not r[2].
            r[1] = (tx + 10 * f + 100 - RandomInt(20 * f + 200)) * 100;
            r[2] = 300;
            r[3] = RandomInt(1000) + 280;
            r[4] = 10000;
            r[5] = RandomInt(150) + 100;
            r[6] = RandomInt(20) - 10;
        }
    }
    for (int k = 400; k <= 699; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        Add(r[5]);
        Turned(*this, r[1] / 100, r[2], r[3] / 1000.0, r[4] / 1000.0, r[6] * DEGREE, imageHandles[0]);
        Reset();
        r[0] += 1;
        // A width of 1000 becomes 925 - 3 = 922. The constant matters at the end: division alone
        // would settle at 0, and the test for a negative width below would never free the blade.
        r[3] = r[3] * 100 / 108 - 3;
        // The length grows by the width already reduced above, here 922 * 100 / 94 = 980, so a
        // blade shoots up quickly and slows as it thins.
        r[4] += r[3] * 100 / 94;
        if (r[3] < 0) r[0] = 0;
    }
    if (f >= 25 && f <= 39) Flash(400 - 10 * f);
    Reset();
    // The shake starts at 20 on frame 25 and falls by one a frame to 1 on frame 44; on other
    // frames 0 is passed.
    Shake(*this, f >= 25 && f <= 44 ? 45 - f : 0);
    return CloseFrame(*this, f);
}
void CSpell_00725::OnHit() {}

// A glow, then a burst and a five-armed star at (400, 280) with ten beams,
// sparks, sparkles flying out and swelling crumbs. Beams 0-99: 1 x, 2 y
// (hundredths), 3 direction, 4 speed, 5 size; sparks 100-299 (drifting
// motes); sparkles 300-499: 1, 2 centre, 3 radius (hundredths), 4 angle, 5
// size, 6 radial speed; crumbs 500-699 (pixels): 3 size, 4, 5 factors, 6
// alpha, 7 fade, 8 growth, 9 angle.
int CSpell_00726::Animate(int f) {
    if (!OpenFrame(*this, f, {120, 60, 160, 1}, kStarBurst)) return ANIM_DONE;
    const int* h = imageHandles;
    if (f <= 49) {
        Add(10 * f);
        Rot(*this, 400, 280, 0.4 + 0.04 * f, 0, h[2]);
    } else {
        // The burst opens at brightness 400 and is down to 0 at frame 75, while the star's arms,
        // also at 400 on frame 50, last until frame 100, where their length reaches 0 too.
        Add(1200 - 16 * f);
        Rot(*this, 400, 280, 4 + 0.1 * (f - 50), 0, h[4]);
        for (int i = 0; i < 5; i++) {
            Add(800 - 8 * f);
            Turned(*this, 400, 280, 4, 5 - 0.1 * (f - 50), 36 * i * DEGREE, h[3]);
        }
    }
    Reset();
    // The beams are thrown on this one frame, the first of the burst. Their 36 degree steps go
    // round the full circle, 0 to 324.
    if (f == 50) {
        for (int i = 0; i < 10; i++) {
            int32_t* r = Spawn(*this, 0, 99);
            if (r == nullptr) break;
            r[1] = 40000;
            r[2] = 28000;
            r[3] = 36 * i;
            r[4] = 5000;
            r[5] = 150;
        }
    }
    for (int k = 0; k <= 99; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        Add(255);
        // The two divisors make a beam twice as long as it is wide: size 150 gives 1.5 by 3. Speed
        // 5000 is 50 pixels a frame, so the level beams cover 400 pixels in eight frames.
        Turned(*this, r[1] / 100, r[2] / 100, r[5] / 100.0, r[5] / 50.0, r[3] * DEGREE, h[5]);
        r[0] += 1;
        r[1] += StepX(r[4], r[3] * DEGREE);
        r[2] += StepY(r[4], r[3] * DEGREE);
    }
    Reset();
    SpawnMirrorMotes(*this, f, 100, 299);  // as the half-moon mirror of 20184 throws them
    DrawMotes(*this, 100, 299, h[1]);
    if (f <= 35) {
        for (int n = 0; n < 2; n++) {
            int32_t* r = Spawn(*this, 300, 499);
            if (r == nullptr) break;
            r[1] = 40000;
            r[2] = 28000;
            r[3] = 0;
            r[4] = RandomInt(360);
            r[5] = RandomInt(400) + 400;
            r[6] = RandomInt(3200) + 1200;
        }
    }
    for (int k = 300; k <= 499; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        Add(255);
        // Words 1 and 2 stay at the centre; a sparkle moves only through its radius, and the
        // position is worked out afresh each frame.
        const int x = PolarX(r[1], r[3], r[4] * DEGREE), y = PolarY(r[2], r[3], r[4] * DEGREE);
        Rot(*this, x, y, r[5] / 1000.0, 0, h[1]);
        // Drawing the same picture again adds its light a second time.
        Rot(*this, x, y, r[5] / 1000.0, 0, h[1]);
        r[0] += 1;
        r[3] += r[6];
        r[5] = r[5] * 100 / 104;
        // Because the speed loses about 7 percent a frame, the radius levels off near 13.5 times
        // the first speed: 1200 carries a sparkle a little under 162 pixels.
        r[6] = r[6] * 100 / 108;
    }
    Reset();
    if (f <= 34 && f % 2 == 0) {
        if (int32_t* r = Spawn(*this, 500, 699)) {
            r[1] = 400;
            r[2] = 280;
            r[3] = 0;
            r[4] = RandomInt(90) + 10;
            r[5] = RandomInt(90) + 10;
            r[6] = RandomInt(150) + 250;
            r[7] = RandomInt(10) + 8;
            r[8] = RandomInt(20) + 20;
            r[9] = RandomInt(359);
        }
    }
    for (int k = 500; k <= 699; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        // Until frame 30 the crumbs are dimmed by the spell's frame, not by their own age: alpha
        // 300 shows as 150 at frame 15. Multiplying first keeps f / 30 from truncating to 0.
        Add(f < 30 ? r[6] * f / 30 : r[6]);
        // Two separate factors stretch each crumb unevenly. Size 200 with factors 50 and 80 gives
        // 1.0 by 1.6.
        const double sx = r[3] / 100.0 * (r[4] / 100.0), sy = r[3] / 100.0 * (r[5] / 100.0);
        for (int n = 0; n < 3; n++) Turned(*this, r[1], r[2], sx, sy, r[9] * DEGREE, h[0]);
        r[0] += 1;
        // The fade also runs during the ramp above, so a crumb starting at 250 and losing 18 a
        // frame is used up after 14 frames.
        r[6] -= r[7];
        r[3] += r[8];
    }
    if (f >= 20 && f <= 49) Flash(3 * (f - 20));
    Reset();
    int shake = 0;
    // The shake climbs to 10, holds, and dies down to 1 at frame 49, then jumps to 30 as the burst
    // opens and falls to 1 at frame 79.
    if (f <= 9) shake = f;
    else if (f <= 39) shake = 10;
    else if (f <= 49) shake = 50 - f;
    else if (f <= 79) shake = 80 - f;
    Shake(*this, shake);
    return CloseFrame(*this, f);
}
void CSpell_00726::OnHit() {}

// A halo over the target, a turning rune circle, ring and disc, rockets rising
// from below with their trails, embers and drifters. Rockets 0-99: 1 x, 2 y
// (hundredths), 3 speed, 4 size, 5 direction, 6 turn (tenths); trails
// 100-799 (drifting motes); embers 800-1299: 3, 4 speeds, 5 size, 6 alpha, 7
// angle, 8 dim; drifters 1300-1499 (thousandths): 3 direction (tenths), 4
// speed, 5 size, 6 angle, 7 second angle, 8 alpha.
int CSpell_00727::Animate(int f) {
    if (!OpenFrame(*this, f, {90, 45, 160, 0}, kRunes)) return ANIM_DONE;
    const int* h = imageHandles;
    const int tx = TargetX(), ty = TargetY();
    // The two halves meet at 300 on frame 60, and the halo is gone at frame 120.
    Add(f < 60 ? 5 * f : 600 - 5 * f);
    Rot(*this, tx, ty - 40, 1 + 0.01 * f, 180 * DEGREE, h[4]);
    const int rune = f < 50 ? 8 * f : 855 - 12 * f;
    const double circle = 3 + 0.08 * f, ring = 1.2 + 0.006 * f;
    Alpha(rune);
    // The circle and ring stand at the middle of the screen, x 400, and take only their height
    // from the target. A height of a third of the width lays them flat, and both turn 3 degrees a
    // frame.
    Matrix(*this, 400, ty + 24, circle, circle / 3, 3 * f * DEGREE, h[1]);
    Add(rune);
    Matrix(*this, 400, ty, ring, ring / 3, 3 * f * DEGREE, h[2]);
    Alpha(f < 30 ? 12 * f : 600 - 10 * f);
    Matrix(*this, 400, ty - 60, 1.2, 1.2, 3 * f * DEGREE, h[1]);
    Matrix(*this, 400, ty - 60, 1.2, 1.2, 3 * f * DEGREE, h[1]);
    Reset();
    if (f <= 30 && f % 2 == 0) {
        if (int32_t* r = Spawn(*this, 0, 99)) {
            r[1] = RandomInt(800) * 100;
            r[2] = 70000;
            r[3] = RandomInt(400) + 400;
            r[4] = RandomInt(40) + 20;
            // Direction 2700 is 270 degrees, straight up, since y grows downward. The turn is
            // opposite to the lean, so the path bends back: a lean of 200 with a turn of -10 is
            // upright after 20 frames and then tips the other way.
            if (RandomInt(1) == 0) {
                r[5] = 2700 + RandomInt(240);
                r[6] = -5 - RandomInt(10);
            } else {
                r[5] = 2700 - RandomInt(240);
                r[6] = 5 + RandomInt(10);
            }
        }
    }
    for (int k = 0; k <= 99; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        Add(255);
        Rot(*this, r[1] / 100, r[2] / 100, r[4] / 100.0, 0, h[3]);
        r[0] += 1;
        r[1] += StepX(r[3], r[5] * TENTH);
        r[2] += StepY(r[3], r[5] * TENTH);
        r[5] += r[6];
        // Speed 400 becomes 403 * 110 / 100 = 443. The cap keeps the growing product inside 32
        // bits: 1000003 * 110 is about 110 million.
        r[3] = std::min((r[3] + 3) * 110 / 100, 1000000);  // held once far off the screen
        // The age was raised and the rocket moved just above, so a trail mote is laid every second
        // frame at the new position.
        if (r[0] % 2 == 0) {
            if (int32_t* t = Spawn(*this, 100, 799)) {
                t[1] = r[1];
                t[2] = r[2];
                t[3] = RandomInt(800) + 400;
                t[4] = RandomInt(3599);
                t[5] = 32 - RandomInt(64);
                t[6] = 12 * (f - 20) + RandomInt(200) + 50;
                t[7] = RandomInt(120) + 200;
            }
        }
    }
    Reset();
    for (int k = 100; k <= 799; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        // A mote's alpha is split between two draws, a third blended and two thirds added: 300
        // gives 100 and 200.
        Alpha(r[7] / 3);
        Rot(*this, r[1] / 100, r[2] / 100, r[6] / 1000.0, 0, h[3]);
        Add(2 * r[7] / 3);
        Rot(*this, r[1] / 100, r[2] / 100, r[6] / 1000.0, 0, h[3]);
        Reset();
        // Stepped after drawing, so a mote laid this frame first shows where its rocket left it.
        StepMote(r);
    }
    if (f <= 29) {
        if (int32_t* r = Spawn(*this, 800, 1299)) {
            r[1] = 40000;
            r[2] = (ty - 50) * 100;
            r[3] = 200 - RandomInt(400);
            r[4] = -RandomInt(200);
            r[5] = RandomInt(20) + 20;
            r[6] = RandomInt(40);
            r[7] = RandomInt(359);
            r[8] = RandomInt(1) == 0;
        }
    }
    for (int k = 800; k <= 1299; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        Add(r[8] ? 2 * r[6] / 3 : r[6]);
        Plain(r[1] / 100, r[2] / 100, r[5] / 100.0, r[7] * DEGREE, h[0]);
        r[0] += 1;
        r[1] += r[3];
        r[2] += r[4];
        // The upward speed grows by 0.16 pixels a frame, so embers rise faster with age.
        r[4] -= 16;
        r[6] += r[0] < 20 ? 2 : -2;
    }
    Reset();
    if (f <= 39) {
        if (int32_t* r = Spawn(*this, 1300, 1499)) {
            r[1] = (tx + RandomInt(140) - 70) * 1000;
            r[2] = (ty + RandomInt(200) - 140) * 1000;
            // Directions run from 240 to 300 degrees, a cone 30 degrees either side of straight
            // up, at 2.4 to 4.8 pixels a frame at first.
            r[3] = RandomInt(600) + 2400;
            r[4] = RandomInt(2400) + 2400;
            r[5] = RandomInt(500) + 300;
            r[6] = RandomInt(3599);
            r[7] = RandomInt(400) - 200;
            r[8] = RandomInt(200) + 255;
        }
    }
    for (int k = 1300; k <= 1499; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        Add(r[8]);
        Rot(*this, r[1] / 1000, r[2] / 1000, r[5] / 1000.0, r[6] * TENTH, h[3]);
        r[0] += 1;
        r[1] += StepX(r[4], r[3] * TENTH);
        r[2] += StepY(r[4], r[3] * TENTH);
        r[4] = r[4] * 100 / 102;
        r[5] = r[5] * 100 / 110;
        // The first angle serves for a single draw; from then on the picture stands at word 7,
        // within 20 degrees of level.
        r[6] = r[7];
        r[8] -= 5;
    }
    Reset();
    Shake(*this, f <= 49 ? 10 : 0);
    return CloseFrame(*this, f);
}
void CSpell_00727::OnHit() {}
