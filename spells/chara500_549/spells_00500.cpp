// The spells of roster character 1: the spirit orb, the spirit circle with
// its comets, the halo of grace and the prayer of grace.
#include <algorithm>
#include <cmath>

#include "platform/platform.h"
#include "spells/chara500_549/chara500.h"

using namespace spell_kit;

namespace {

// Draws three spells frame by frame and hands the fourth to Anim_00503 with its assets. Each
// Animate works through pools of records, one slot range per kind of particle, where a record is
// live while word 0 is above 0. Values that must outlast a frame, such as a ring's scale or a
// tint, sit in high slots of animScratch and move by one step per call, so the frames have to come
// in order and once each. Blend mode and brightness stay set between draws, which is why they are
// put back after each group.
const BodyAssets kSpiritOrb = {{"img1/Spell/001.png", "img1/Spell/002.png", "img1/Spell/003.png", "img1/Spell/004.png",
                                "img1/Spell/005.png", "img1/Spell/006.png", "img1/Spell/009.png", "img1/Spell/053.png"},
                               {"bgm1/SE/Spell/00500.wav"}};

// The braces fill pictures 0 to 3 only, so the orb and comet pictures are put in afterwards at 10
// to 18. They form three groups of three: a body at n (10 to 12) has its trail and blast at n + 3
// and its shock wave at n + 6. Animate and DrawTrails rely on these offsets, so the order of the
// upper list matters.
BodyAssets SpiritCircleAssets() {
    BodyAssets a = {{"img1/Spell/007.png", "img1/Spell/008.png", "img1/Spell/018.png", "img1/Spell/019.png"},
                    {"bgm1/SE/Spell/00501.wav"}};
    const char* const upper[] = {"img1/Spell/010.png", "img1/Spell/011.png", "img1/Spell/012.png",
                                 "img1/Spell/016.png", "img1/Spell/014.png", "img1/Spell/017.png",
                                 "img1/Spell/105.png", "img1/Spell/015.png", "img1/Spell/106.png"};
    for (int k = 0; k < 9; k++) a.pictures[10 + k] = upper[k];
    return a;
}
const BodyAssets kSpiritCircle = SpiritCircleAssets();

const BodyAssets kHaloOfGrace = {{"img1/Spell/036.png", "img1/Spell/038.png", "img1/Spell/033.png", "img1/Spell/039.png",
                                  "img1/Spell/040.png", "img1/Spell/008.png", "img1/Spell/007.png", "img1/Spell/037.png"},
                                 {"bgm1/SE/Spell/00502.wav"}};

const BodyAssets kPrayerOfGrace = {{"img1/Spell/131.png", "img1/Spell/008.png", "img1/Spell/007.png",
                                    "img1/Spell/005.png", "img1/Spell/001.png", "img1/Spell/009.png",
                                    "img1/Spell/167.png", "img1/Spell/043.png"},
                                   {"bgm1/SE/Spell/00503.wav"}};

// The orbit point of a record kept as centre (words 1, 2), radius and angle
// in degrees, in hundredths of a pixel.
struct Point {
    int x, y;
};
// The radius is in hundredths like the centre, and both sums are truncated to int. Centre (40000,
// 28000), radius 12800 and 45 degrees give (49050, 37050), drawn at pixel (490, 370). A flatten of
// 3 divides only the vertical part, turning the circle into an ellipse seen at a slant.
Point Orbit(const int32_t* r, int32_t radius, int32_t degrees, int flatten = 1) {
    const double a = degrees * DEGREE;
    return {(int)(r[1] + std::cos(a) * radius), (int)(r[2] + std::sin(a) * radius / flatten)};
}

// A value grown by percent that stops growing at cap.
int32_t Grow(int32_t v, int percent, int32_t cap) { return (int32_t)std::min<int64_t>((int64_t)v * percent / 100, cap); }

// Trails left by the orbs and comets: words 1 x, 2 y (hundredths), 3 scale
// (hundredths), 4 alpha (- 25 a frame, freed below 0), 5 picture above 3.
void DrawTrails(CSpell& s, int first, int last) {
    for (int k = first; k <= last; k++) {
        int32_t* r = Record(s, k);
        if (r[0] <= 0) continue;
        Add(r[4]);
        // Word 5 holds the picture of the orb or comet that left the trail, and the + 3 turns it
        // into the matching trail picture, so 11 draws picture 14.
        Rot(s, r[1] / 100, r[2] / 100, r[3] / 100.0, 0, s.imageHandles[3 + r[5]]);
        Reset();
        r[0] += 1;
        r[4] -= 25;
        // From 255 a trail is drawn eleven times, the last at 255 - 250 = 5, and is freed when the
        // next step gives -20.
        if (r[4] < 0) r[0] = 0;
    }
}

void LeaveTrail(CSpell& s, int first, int last, Point p, int scale, int picture) {
    // When the range is full the trail is left out and the orb or comet goes on without it.
    if (int32_t* t = Spawn(s, first, last)) {
        t[1] = p.x;
        t[2] = p.y;
        t[3] = scale;
        t[4] = 255;
        t[5] = picture;
    }
}

}  // namespace

int CSpell_00500::Animate(int f) {
    if (!OpenFrame(*this, f, {70, 30, 160, 1}, kSpiritOrb)) return ANIM_DONE;
    int32_t& core = animScratch[99998];
    int32_t& spin = animScratch[99999];
    if (f == 1) core = 3000;
    const int tx = TargetX(), ty = TargetY();
    const int* img = imageHandles;
    // The gathering orbs of 630 and of 736 and 765.
    if (f <= 24) SpawnGatheringOrb(*this, 0, 99, tx, ty);
    DrawGatheringOrbs(*this, f, 0, 99, img[7]);
    // the core
    if (f <= 29) {
        // Over frames 1 to 29 the core shrinks by a growing step: 6 * (1 + ... + 29) = 2610 of its
        // 3000 thousandths, while its spin speeds up in the same way. Both are changed after
        // drawing, so frame 1 shows the full scale of 3.0.
        Add(9 * f);
        Rot(*this, tx, ty - 30, core / 1000.0, spin * TENTH, img[0]);
        Add(4 * f + 30);
        Rot(*this, tx, ty - 30, core / 500.0, spin * TENTH, img[6]);
        core -= 6 * f;
        spin += 9 * f;
    } else {
        // From frame 30 the spin is no longer advanced, so the core bursts at the angle it had
        // reached. Both layers reach zero on frame 50, where the shake ends too.
        Add(1250 - 25 * f);
        Rot(*this, tx, ty - 30, 1.0, spin * TENTH, img[0]);
        Add(500 - 10 * f);
        Rot(*this, tx, ty - 30, 1.5, spin * TENTH, img[5]);
    }
    Reset();
    if (f >= 30) {
        Add(495 - 8 * f);
        Rot(*this, tx, ty - 30, 4.5 + 0.045 * (f - 30), 0, img[4]);
    }
    // The spawn on frame 30 and the drawing on every frame take the same set of numbers, so a
    // change here reaches both.
    static const FlyingSparkNumbers kBurst = {30, 2000, 4000, 5, 50, 120, 15};
    if (f == 30) SpawnFlyingSparks(*this, 80, 1000, 1099, tx, ty, kBurst);
    DrawFlyingSparks(*this, 1000, 1099, img[1], kBurst, false);
    if (f >= 30 && f <= 39) Flash(400 - 10 * f);
    // The shake runs from 20 / 2 + 2 = 12 on frame 30 down to 2 on frame 49, and is 0 on all other
    // frames.
    Shake(*this, f >= 30 && f <= 49 ? (50 - f) / 2 + 2 : 0);
    return CloseFrame(*this, f);
}

int CSpell_00501::Animate(int f) {
    if (!OpenFrame(*this, f, {120, 80, 160, 1}, kSpiritCircle)) return ANIM_DONE;
    int32_t& phase = animScratch[99999];
    int32_t& red = animScratch[99998];
    int32_t& green = animScratch[99997];
    int32_t& blue = animScratch[99996];
    int32_t& spin = animScratch[99995];
    int32_t& ring = animScratch[99994];
    if (f == 1) {
        phase = 0, red = 255, green = 0, blue = 0, spin = 0, ring = 60;
    }
    const int* img = imageHandles;
    // the colour wheel
    if (f <= 69) {
        // The brightness tints everything drawn after it, so it has to go back to full white below
        // before the ring and the orbs are drawn.
        SetDrawBrightness(red, green, blue);
        Add(std::min(200, 1000 - 20 * f));
        Rot(*this, 400, 280, 2.4, spin * DEGREE, img[0]);
        Alpha(std::min(255, 1400 - 20 * f));
        Rot(*this, 400, 280, 1.2, -spin * DEGREE, img[1]);
        Add(std::min(128, 700 - 10 * f));
        Rot(*this, 400, 280, 1.2, -spin * DEGREE, img[1]);
        Reset();
        SetDrawBrightness(255, 255, 255);
        if (phase == 0) {
            red -= 10;
            green += 10;
            // Steps of 10 do not divide 255: after 26 frames red stands at -5 and green at 260, so
            // both are set to their end values as the phase changes. The second phase does the
            // same with green and blue, and then holds at pure blue because its clamp repeats on
            // each later frame.
            if (red < 0) red = 0, green = 255, phase = 1;
        } else {
            green -= 10;
            blue += 10;
            if (green < 0) green = 0, blue = 255;
        }
        // The turn slows from about 65 degrees on frame 1 to exactly 1 on frame 57. The limit of
        // 59 matters: past frame 60 the base would be negative, and a negative base with a
        // fractional power gives NaN, which has no defined conversion to int.
        if (f <= 59) spin = (int32_t)(spin - std::pow((60 - f) / 3.0, 1.4));
    }
    // the expanding ring (its growth stops far beyond the screen's size)
    if (f >= 25) {
        Add(8 * f - 160);
        Rot(*this, 400, 280, ring / 100.0, 0, img[3]);
        Reset();
        // The scale goes 60, 76, 97 and so on in hundredths, and the cap keeps this compound
        // growth inside its word for the rest of the spell.
        ring = Grow(ring, 128, 100000);
    }
    // the orbs and their trails
    if (f <= 24 && f % 3 == 0) {
        if (int32_t* r = Spawn(*this, 0, 99)) {
            const int j = RecordIndex(*this, r);
            r[1] = 40000;
            r[2] = 28000;
            r[3] = 12800;
            // The slot number spreads the orbs: slots 0 to 7 start 45 degrees apart on a circle of
            // 128 pixels. It also picks the picture, three slots to each of 10, 11 and 12.
            r[4] = 45 * j;
            r[5] = 50;
            r[6] = 40;
            r[7] = j / 3 + 10;
            r[8] = RandomInt(10) - 5;
        }
    }
    // Trails are drawn before the orbs that leave them, so they lie underneath, and a new trail is
    // first seen on the next frame.
    DrawTrails(*this, 100, 999);
    for (int j = 0; j <= 99; j++) {
        int32_t* r = Record(*this, j);
        if (r[0] <= 0) continue;
        const Point p = Orbit(r, r[3], r[4]);
        Alpha(r[5]);
        Rot(*this, p.x / 100, p.y / 100, r[6] / 100.0, 0, img[r[7]]);
        Add(r[5]);
        Rot(*this, p.x / 100, p.y / 100, r[6] / 100.0, 0, img[r[7]]);
        Reset();
        r[0] += 1;
        r[5] += 25;
        // The orbs break away one after another, slot 0 on frame 25 and slot 7 on frame 39. Until
        // then they stay on the circle and only their alpha rises.
        if (f >= 2 * j + 25) {
            // The cap is so high that 120 times the radius no longer fits 32 bits, which is why
            // Grow multiplies in 64.
            r[3] = Grow(r[3], 120, 100000000);  // far off the screen by then
            r[4] += r[8];
            r[6] = std::min(3000, r[6] * 130 / 100);
        }
        // The trail is placed at the point just drawn, not at the new radius. Its scale is two
        // thirds of the orb's but never under 40: an orb of 40 would give 26 and leaves 40, one of
        // 90 leaves 60.
        LeaveTrail(*this, 100, 999, p, std::max(r[6] * 2 / 3, 40), r[7]);
    }
    // every frame: the opening glow
    Add(400 - 24 * f);
    Rot(*this, 400, 280, 1.25, 25 * f * DEGREE, img[2]);
    Reset();
    // the comets
    if (f >= 48 && f <= 72 && f % 4 == 0) {
        if (int32_t* r = Spawn(*this, 1000, 1099)) {
            const int j = RecordIndex(*this, r);
            r[1] = RandomInt(720) * 100 + 4000;
            r[2] = RandomInt(210) * 100 + 20000;
            // Words 1 and 2 are the landing point and the comet closes in on it from 900 pixels
            // away. At 210 degrees it starts about 779 pixels to the left and 450 above, at 330
            // the same distance to the right.
            r[3] = 90000;
            r[4] = 210;
            r[5] = 270;
            r[6] = -4500;
            r[7] = RandomInt(3) + 1;
            r[8] = -12;
            // Slots 1000 to 1005 take pictures 10, 10, 11, 11, 12 and 12. A comet launched on
            // frame 48 is freed on frame 68, ahead of the last launch on 72.
            r[9] = (j - 1000) / 2 + 10;
            if (RandomInt(1) == 1) {
                r[4] = 330;
                r[7] = -r[7];
            }
        }
    }
    // Blasts come before the comet loop that spawns them, so a blast first shows on the frame
    // after the impact. One record draws three layers, the last of which also widens with word 0.
    for (int k = 2000; k <= 2099; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        const double a = r[4] * DEGREE;
        Add(r[5]);
        Matrix(*this, r[1] / 100, r[2] / 100, r[3] / 100.0, r[3] / 200.0, a, img[1]);
        Matrix(*this, r[1] / 100, r[2] / 100, r[3] / 25.0, r[3] / 50.0, a, img[r[6]]);
        Matrix(*this, r[1] / 100, r[2] / 100, r[3] / 20.0 + 0.1 * r[0], r[3] / 60.0 + 0.033 * r[0], a, img[r[6] + 3]);
        Reset();
        r[0] += 1;
        r[5] -= 6;
    }
    DrawTrails(*this, 1100, 1999);
    for (int k = 1000; k <= 1099; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        const Point p = Orbit(r, r[3], r[4]);
        Alpha(255);
        Rot(*this, p.x / 100, p.y / 100, r[5] / 100.0, 0, img[r[9]]);
        Add(255);
        Rot(*this, p.x / 100, p.y / 100, r[5] / 100.0, 0, img[r[9]]);
        Reset();
        r[0] += 1;
        r[3] += r[6];
        r[4] += r[7];
        r[5] += r[8];
        // The radius falls from 90000 by 4500 and is exactly 0 on the twenty-first draw, so p is
        // the landing point when the next step turns it negative. The scale is then 270 - 240 =
        // 30.
        if (r[3] < 0) {
            r[0] = 0;
            if (int32_t* b = Spawn(*this, 2000, 2099)) {
                b[1] = p.x;
                b[2] = p.y;
                b[3] = RandomInt(33) + 66;
                b[4] = RandomInt(359);
                b[5] = 200;
                b[6] = r[9] + 3;
            }
            // The debris loop runs further down, so these pieces already appear on the frame of
            // the impact. Their upward speed in word 4 shrinks by 100 / 108 a frame, so they slow
            // down without falling back.
            for (int n = 0; n < 24; n++) {
                int32_t* c = Spawn(*this, 2100, 2999);
                if (c == nullptr) break;
                c[1] = p.x - RandomInt(120) * 100 + 6000;
                c[2] = p.y - RandomInt(80) * 100 + 4000;
                c[3] = 300 - RandomInt(600);
                c[4] = -RandomInt(1400) - 400;
                c[5] = RandomInt(128) + 128;
                c[6] = RandomInt(14) + 2;
                c[7] = 0;
                c[8] = RandomInt(359);
                c[9] = r[9];
            }
        }
        // This also runs for a comet that has just landed: its words are still readable, and it
        // leaves one last trail at the landing point.
        LeaveTrail(*this, 1100, 1999, p, r[5], r[9]);
    }
    for (int k = 2100; k <= 2999; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        Add(r[5]);
        Plain(r[1] / 100, r[2] / 100, r[6] / 100.0, r[8] * DEGREE, img[3 + r[9]]);
        r[0] += 1;
        r[1] += r[3];
        r[2] += r[4];
        r[6] += r[7];
        r[5] -= 4;
        r[4] = r[4] * 100 / 108;
    }
    if (f >= 25 && f <= 39) {
        Flash(400 - 10 * f);
        Reset();
    }
    // The shake holds at 24 for frames 72 to 91, then 116 - 92 = 24 carries on without a jump and
    // falls to 1 on frame 115.
    Shake(*this, f >= 72 && f <= 91 ? 24 : f >= 92 && f <= 115 ? 116 - f : 0);
    return CloseFrame(*this, f);
}

int CSpell_00502::Animate(int f) {
    if (!OpenFrame(*this, f, {130, 90, 160, 1}, kHaloOfGrace)) return ANIM_DONE;
    int32_t& turn = animScratch[99999];
    int32_t& direction = animScratch[99998];
    int32_t& drop = animScratch[99997];
    if (f == 1) turn = 1000, direction = 0, drop = -50000;
    const int* img = imageHandles;
    if (f <= 119) {
        if (f >= 30) {
            // The two discs lie on the ground at a third of their width and turn against each
            // other, the larger growing by 0.024 a frame and the smaller by 0.016.
            const double g1 = 2.4 + 0.024 * (f - 30), g2 = 1.6 + 0.016 * (f - 30);
            SetDrawBrightness(0, 255, 255);
            Alpha(255);
            Matrix(*this, 400, 500, g1, 0.33 * g1, -9 * f * DEGREE, img[6]);
            Reset();
            SetDrawBrightness(255, 255, 255);
            SetDrawBrightness(0, 255, 255);
            Alpha(255);
            Matrix(*this, 400, 500, g2, 0.33 * g2, 15 * f * DEGREE, img[5]);
            Reset();
            SetDrawBrightness(255, 255, 255);
            for (const auto& [scale, y] : {std::pair{1.25, 405}, std::pair{0.6, 455}}) {
                Add(10 * f);
                Rot(*this, 400, 500, scale, 0, img[0]);
                Reset();
                Add(290 - 3 * f);
                Rot(*this, 400, y, scale, 0, img[4]);
                Reset();
            }
            Add(620 - 10 * f);
            Rot(*this, 400, 500, 0.1 + 0.02 * (f - 30), 0, img[0]);
            Rot(*this, 400, 500, 0.1 + 0.02 * (f - 30), 0, img[0]);
            Reset();
        }
        // the turning coin, coming down with a slowing step
        Add(6 * f);
        Matrix(*this, 400, drop / 1000 + 470, 0.6 * turn / 1000.0, 0.6, 0, img[1]);
        Reset();
        if (drop < 0) {
            // The step is squared, so it is never negative. Over frames 1 to 79 the steps add up
            // to 41080, which takes the drop from -50000 to -8920 and the coin from y 420 to 462.
            const int step = (80 - f) / 2;
            drop += step * step;
            if (drop > 0) drop = 0;
        }
        const int half = (f + 12) / 2;
        const int g = half * half / 5;
        if (direction == 0) {
            turn -= g;
            // The turn is reflected at the limit so that the overshoot is kept: -1100 becomes
            // -900, moving back up. One reflection is enough because g is at most 65 * 65 / 5 =
            // 845, less than the full span of 2000. Negative values draw the coin mirrored, as its
            // other face.
            if (turn < -1000) direction = 1, turn = -turn - 2000;
        } else {
            turn += g;
            if (turn > 1000) direction = 0, turn = 2000 - turn;
        }
        if (f % 2 == 0) {
            if (int32_t* r = Spawn(*this, 0, 499)) {
                r[1] = RandomInt(40) * 100 + 38000;
                // The motes start from the coin's height after this frame's drop, with the same
                // base of 470 as the coin itself.
                r[2] = (drop / 1000 - RandomInt(40) + 470) * 100;
                chara500::FillDrift(r, false);
            }
        }
        chara500::DrawDrifts(*this, 0, 499, img[2], 0);
        // the rays
        if (f >= 30 && f % 2 == 0) {
            for (int n = 0; n < 3; n++) {
                int32_t* r = Spawn(*this, 500, 999);
                if (r == nullptr) break;
                r[1] = 40000;
                r[2] = 47000;
                r[3] = RandomInt(359);
                r[4] = RandomInt(18000) + 3000;
                r[5] = RandomInt(4) + 2;
                r[6] = RandomInt(450) + 150;
            }
        }
        for (int k = 500; k <= 999; k++) {
            int32_t* r = Record(*this, k);
            if (r[0] <= 0) continue;
            // Rays keep the angle in word 3 and the radius in word 4, the reverse of the orbs and
            // comets above, so the arguments are swapped. The flatten of 3 makes them circle over
            // the ground.
            const Point p = Orbit(r, r[4], r[3], 3);
            Add(std::min(255, 10 * r[0]));
            Rot(*this, p.x / 100, p.y / 100, r[6] / 1000.0, 8 * r[0] * DEGREE, img[2]);
            Reset();
            r[0] += 1;
            r[2] -= 200;
            r[3] += r[5];
            r[4] = r[4] * 102 / 100;
            r[6] = r[6] * 103 / 100;
        }
    }
    if ((f >= 30 && f <= 49) || f >= 100) {
        // The closing flash climbs to 190 on frame 119, the last one on which the halo is drawn,
        // then drops to 80 on frame 120 and 0 on 121.
        Flash(f <= 49 ? 500 - 10 * f : f <= 119 ? 10 * f - 1000 : 9680 - 80 * f);
        Reset();
    }
    return CloseFrame(*this, f);
}

int CSpell_00503::Animate(int f) { return Anim_00503(f, kPrayerOfGrace); }
