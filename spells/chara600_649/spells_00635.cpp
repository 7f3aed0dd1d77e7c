// The spells of roster character 28: the setting sun (635), the dancing
// iron rings (636), the sweep of phantom light (637) and the rain of
// weighing blades (638).
#include <algorithm>

#include "platform/platform.h"
#include "spells/chara600_649/chara600.h"
#include "spells/chara600_649/forms.h"

using namespace spell_kit;

namespace chara600_635 {
namespace {

// Draws four separate spell animations, one frame per call. Each body opens with OpenFrame,
// returns ANIM_DONE if that refuses, and ends with CloseFrame; in between it spawns, draws and
// steps records of 32-bit words. Word 0 is both age and in-use mark, so the loops skip values of 0
// or less. State between frames lives in those records and one scratch word, so frames must run in
// order from 0. The iron rings and the blades share one spawn-and-step pair driven by a small
// table.
const BodyAssets kSettingSun = {
    {"img1/Spell/269.png", "img1/Spell/253.png", "img1/Spell/207.png", "img1/Spell/214.png"},
    {"bgm1/SE/Spell/00635.wav"}};
const BodyAssets kIronRings = {{"img1/Spell/269.png", "img1/Spell/030.png", "img1/Spell/035.png"},
                               {"bgm1/SE/Spell/00636.wav"}};
const BodyAssets kSweep = {{"img1/Spell/269.png", "img1/Spell/306.png", "img1/Spell/271.png", "img1/Spell/307.png",
                            "img1/Spell/075.png"},
                           {"bgm1/SE/Spell/00637.wav"}};
const BodyAssets kBlades = {{"img1/Spell/269.png", "img1/Spell/295.png", nullptr, "img1/Spell/308.png",
                             "img1/Spell/016.png"},
                            {"bgm1/SE/Spell/00638.wav"}};

constexpr int RISE = 20000;  // the word of the sun's height above the target
// A streak's width grows past the 32-bit range in about fifteen frames; it
// is held at this many thousandths, which already spans the whole screen.
constexpr int64_t WIDEST = 2000000;

// The sun sinks ever faster through frames 0 to 39, then bursts at a fixed point 40 px above the
// target. The scratch height matters only while it sinks; from frame 40 on the glow depends on f
// alone.
int SettingSun(CSpell& s, int f) {
    if (!OpenFrame(s, f, {85, 45, 160, 0}, kSettingSun)) return ANIM_DONE;
    const int tx = s.TargetX(), ty = s.TargetY();
    const int32_t* img = s.imageHandles;
    int32_t& rise = s.animScratch.Words()[RISE];
    if (f == 0) rise = 356;
    if (f <= 39) {
        Add(255);
        Rot(s, tx, ty - rise, 5 - 0.1 * f, 0, img[1]);
        Rot(s, tx, ty - rise, 1 - 0.02 * f, 5 * f * DEGREE, img[0]);
        Reset();
        // Lowered after drawing, by f / 2, so the fall speeds up from 0 to 19 px a frame. The
        // steps before frame 39 add up to 361, so the last sinking sun is drawn at 356 - 361 = -5,
        // just below the target point.
        rise -= f / 2;
    } else {
        Add(700 - 10 * f);
        Rot(s, tx, ty - 40, 4 + 0.04 * (f - 40), 0, img[1]);
        Reset();
        // A second copy of the same image fades later: the growing one starts at 300 and reaches 0
        // at frame 70, while this one starts at 800 and still has 8 at frame 84.
        Add(1520 - 18 * f);
        Rot(s, tx, ty - 40, 4, 0, img[1]);
        Reset();
    }
    for (int n = 0; f == 40 && n < 32; n++) chara600::SpawnStreak(s, 100, 199, tx, ty, 100, 200, 6, 3);
    chara600::DrawStreaks(s, 100, 199, false);
    for (int n = 0; f >= 40 && f <= 44 && n < 12; n++)
        chara600::SpawnBurstRing(s, 200, 499, 10000 + 600 * (f - 40), 8000 + 300 * (f - 40), 10, 50);
    chara600::DrawBurstRing(s, 200, 499, 1, 35.0, 2, 150.0);
    for (int n = 0; f >= 40 && f <= 47 && n < 14; n++) {
        int32_t* r = Spawn(s, 500, 999);
        if (r == nullptr) break;
        r[1] = 100 * (tx + 130 - RandomInt(260));
        r[2] = 100 * (ty + 90 - RandomInt(260));
        FillTrailingMote(r);
        // Set after FillTrailingMote, so this value stands whatever the fill put in word 7.
        r[7] = 200 + RandomInt(120);
    }
    DrawTrailingMotes(s, 500, 999, img[1], 300.0, -5);
    if (f >= 40 && f <= 54) Flash(440 - 8 * f);
    Shake(s, f >= 40 && f <= 59 ? 60 - f : 0);
    return CloseFrame(s, f);
}

// Rings flung out from the middle at 40-degree steps: words 1 x, 2 y
// (hundredths), 3 heading (tenths), 4 speed, 5 spin, 6 scale; every 3rd
// or 5th frame one spawn, all speeding up and growing.
struct Flung {
    // The growths are percentages applied on each step: 106 turns a speed of 400 into 424.
    // lastDrawn ends the stepping as well as the drawing.
    int every, lastSpawn, speedBase, lastDrawn;
    int speedGrowth, scaleGrowth;
};

void SpawnFlung(CSpell& s, int f, const Flung& n) {
    if (f > n.lastSpawn || f % n.every != 0) return;
    int32_t* r = Spawn(s, 0, 99);
    if (r == nullptr) return;
    r[1] = 40000;
    r[2] = 28000;
    // In tenths of a degree, so nine neighbouring records make a full turn and the tenth starts on
    // the first one's heading again.
    r[3] = 400 * RecordIndex(s, r);
    r[4] = n.speedBase + RandomInt(800);
    r[5] = 60 - RandomInt(120);
    r[6] = 120 + RandomInt(120);
}

// Moves by the old speed and heading, then changes both for the next frame. The spin is added to
// the heading itself, so it bends the path as well as turning the picture. Callers step after
// drawing, so a record is first seen at its spawn point.
void StepFlung(int32_t* r, const Flung& n) {
    r[0] += 1;
    r[1] += StepX(r[4], r[3] * TENTH);
    r[2] += StepY(r[4], r[3] * TENTH);
    r[3] += r[5];
    r[4] = r[4] * n.speedGrowth / 100;
    r[6] = r[6] * n.scaleGrowth / 100;
}

// Spawns fall on frames 0, 5 and so on to 70 here, 15 rings in all, and on 0, 3 and so on to 36
// below, 13 in all; both fit the 100 records.
const Flung kIron = {5, 72, 400, 79, 106, 106};
const Flung kBladeCores = {3, 36, 600, 54, 112, 103};

int IronRings(CSpell& s, int f) {
    if (!OpenFrame(s, f, {100, 45, 160, 0}, kIronRings)) return ANIM_DONE;
    const int32_t* img = s.imageHandles;
    SpawnFlung(s, f, kIron);
    // The step sits inside this loop, so after frame 79 the rings neither show nor grow, which
    // also bounds the compound growth of speed and scale.
    for (int k = 0; f <= kIron.lastDrawn && k <= 99; k++) {
        int32_t* r = Record(s, k);
        if (r[0] <= 0) continue;
        // The strength follows the x word itself: full wherever it is past 0.26 px.
        const int px = r[1] / 100, py = r[2] / 100, x = r[1];
        const double h = r[3] * TENTH, scale = r[6];
        Add(25 * x);
        Rot(s, px, py, scale / 330, h, img[1]);
        Alpha(25 * x);
        Rot(s, px, py, scale / 1000, h, img[0]);
        Add(10 * x);
        Rot(s, px, py, scale / 500, h, img[1]);
        Add(25 * x);
        // Two flat ellipses, three times as wide as high, turn against each other at 20 and 12
        // degrees a frame, by age and not by heading.
        Matrix(s, px, py, scale / 400, scale / 1200, 20 * r[0] * DEGREE, img[2]);
        Matrix(s, px, py, scale / 300, scale / 900, -12 * r[0] * DEGREE, img[2]);
        Reset();
        StepFlung(r, kIron);
    }
    if (f >= 50 && f <= 79) Flash(4 * f - 200);
    // The flash climbs to 116 by frame 79, jumps to 255 at 80, the first frame without rings, and
    // falls to 27 at 99.
    if (f >= 80 && f <= 99) Flash(1215 - 12 * f);
    Shake(s, f >= 20 && f <= 79 ? f / 6 : 0);
    return CloseFrame(s, f);
}

// Streaks sweeping in from the left: words 1 x, 2 y (hundredths), 3 y
// step, 4 width, 5 height (thousandths), 6 alpha.
void SweepStreaks(CSpell& s, int f) {
    const int ty = s.TargetY();
    for (int n = 0; f >= 30 && f <= 50 && n < 2; n++) {
        int32_t* r = Spawn(s, 100, 199);
        if (r == nullptr) break;
        r[1] = -10000;
        r[2] = 100 * (ty + 120 - RandomInt(320));
        r[3] = 0;
        r[4] = 120 + RandomInt(360);
        r[5] = 60 + RandomInt(80);
        r[6] = 40 + RandomInt(100);
    }
    for (int k = 100; k <= 199; k++) {
        int32_t* r = Record(s, k);
        if (r[0] <= 0) continue;
        Add(r[6]);
        Turned(s, r[1] / 100, r[2] / 100, r[4] / 1000.0, r[5] / 1000.0, 0, s.imageHandles[4]);
        Reset();
        r[0] += 1;
        r[2] += r[3];
        r[4] = (int32_t)std::min<int64_t>(r[4] + (int64_t)r[4] * 100 / 94, WIDEST);
        r[5] -= 4;
        // The height doubles as the lifetime: a streak of 60 loses 4 a frame and drops below 0 on
        // its 16th step, which frees the record.
        if (r[5] < 0) r[0] = 0;
    }
}

// Six orbs circling on an upright ellipse from the left edge: words 1
// centre x, 2 centre y (hundredths), 3 radius, 4 angle (degrees), 5 scale.
void SweepOrbs(CSpell& s, int f) {
    const int32_t* img = s.imageHandles;
    for (int k = 0; f == 0 && k < 6; k++) {
        int32_t* r = Spawn(s, 0, 99);
        if (r == nullptr) break;
        r[1] = 8000;
        r[2] = 100 * s.TargetY() - 4000;
        r[3] = 8000;
        r[4] = 60 * k;
        r[5] = 40;
    }
    for (int k = 0; k <= 99; k++) {
        int32_t* r = Record(s, k);
        if (r[0] <= 0) continue;
        const double a = r[4] * DEGREE;
        // The horizontal swing is a third of the radius, which makes the ellipse upright.
        const int px = (int)(r[1] + std::cos(a) * r[3] / 3) / 100;
        const int py = (int)(r[2] + std::sin(a) * r[3]) / 100;
        // The shared fade at the end: 255 at frame 80 down to 30 at 89. Before that the strengths
        // rise with the age.
        const int late = 2255 - 25 * f;
        const double scale = r[5];
        Add(f >= 80 ? late : 12 * r[0]);
        Rot(s, px, py, scale / 66, 0, img[1]);
        Add(f >= 80 ? late : 20 * r[0]);
        Rot(s, px, py, scale / 100, 0, img[0]);
        Add(f >= 80 ? late : 8 * r[0]);
        Rot(s, px, py, scale / 100, 0, img[1]);
        Add(f >= 80 ? late : 8 * r[0]);
        Rot(s, px + 40, py, 0.5, 0, img[2]);
        // Strength 0 hides this image until frame 30; it then starts at 480 and reaches 0 at frame
        // 70, its height scale shrinking from 8 to 4 meanwhile.
        Add(f >= 30 ? 840 - 12 * f : 0);
        Turned(s, px, py, 2, 8 - 0.1 * (f - 30), 0, img[3]);
        Reset();
        r[0] += 1;
        r[3] += 140;
        r[4] += 4;
    }
}

int Sweep(CSpell& s, int f) {
    if (!OpenFrame(s, f, {90, 45, 160, 0}, kSweep)) return ANIM_DONE;
    SweepStreaks(s, f);
    SweepOrbs(s, f);
    if (f >= 30 && f <= 41) Flash(420 - 10 * f);
    Shake(s, f >= 30 && f <= 49 ? 50 - f : 0);
    return CloseFrame(s, f);
}

// Blades standing anywhere on the screen: words 1 x, 2 y (hundredths), 3
// distance, 4 angle (degrees), 6 width, 7 height (hundredths), 8 divisor.
void StandingBlades(CSpell& s, int f) {
    for (int n = 0; f == 50 && n < 20; n++) {
        int32_t* r = Spawn(s, 1200, 1499);
        if (r == nullptr) break;
        r[1] = 100 * RandomInt(800);
        r[2] = 100 * RandomInt(600);
        r[3] = 12000 + RandomInt(24000);
        r[4] = RandomInt(359);
        r[6] = 400;
        r[7] = 200 + RandomInt(300);
        r[8] = 104 + RandomInt(4);
    }
    for (int k = 1200; k <= 1499; k++) {
        int32_t* r = Record(s, k);
        if (r[0] <= 0) continue;
        const double a = r[4] * DEGREE;
        Add(255);
        // One angle serves both the offset from the random point and the tilt, so the two must
        // change together.
        Turned(s, PolarX(r[1], r[3], a), PolarY(r[2], r[3], a), r[6] / 100.0, r[7] / 100.0, a, s.imageHandles[3]);
        Reset();
        r[0] += 1;
        // The height shrinks by a few percent a frame: 300 over 104 gives 288. No record is freed
        // here, so the blades stay until the animation ends.
        r[7] = r[7] * 100 / r[8];
    }
}

int Blades(CSpell& s, int f) {
    if (!OpenFrame(s, f, {100, 45, 160, 0}, kBlades)) return ANIM_DONE;
    const int32_t* img = s.imageHandles;
    const int d = f - 50;
    if (f >= 50 && f <= 59) chara600::SpawnCentredMotes(s, 100, 499, 15, 36 * d, 4 * f + 50, 4 * f + 50);
    chara600::DrawTwinMotes(s, 100, 499, 4);
    StandingBlades(s, f);
    SpawnFlung(s, f, kBladeCores);
    // The cores are drawn through frame 54, so they overlap the first five frames of the burst
    // that begins at 50.
    for (int k = 0; f <= kBladeCores.lastDrawn && k <= 99; k++) {
        int32_t* r = Record(s, k);
        if (r[0] <= 0) continue;
        const double h = r[3] * TENTH;
        Add(12 * r[0]);
        Rot(s, r[1] / 100, r[2] / 100, r[6] / 330.0, h, img[1]);
        Alpha(25 * r[0]);
        Rot(s, r[1] / 100, r[2] / 100, r[6] / 1000.0, h, img[0]);
        Reset();
        StepFlung(r, kBladeCores);
    }
    if (f >= 50 && f <= 69) Flash(700 - 10 * f);
    Shake(s, f >= 50 && f <= 79 ? 80 - f : 0);
    return CloseFrame(s, f);
}

}  // namespace
}  // namespace chara600_635

int CSpell_00635::Animate(int f) { return chara600_635::SettingSun(*this, f); }
int CSpell_00636::Animate(int f) { return chara600_635::IronRings(*this, f); }
int CSpell_00637::Animate(int f) { return chara600_635::Sweep(*this, f); }
int CSpell_00638::Animate(int f) { return chara600_635::Blades(*this, f); }
