// The spells of roster character 26 drawn here: the roar of new leaves
// (625) and the all-out blow (626); the binding light (627) has its own
// source beside its shared body.
#include "platform/platform.h"
#include "spells/chara600_649/chara600.h"
#include "spells/chara600_649/forms.h"

using namespace spell_kit;

namespace chara600_625 {
namespace {

// Draws two spells that gather light on a point 40 pixels above the target and then release it,
// the first at frame 35 and the second at frame 65. Both use the same spark spawner and the shared
// streaks and burst rings. Within a spell the particle kinds have record ranges of their own, and
// since the loops walk any live record in their range, a new effect needs a free range. The order
// of the drawing calls sets which layer lies on top.
const BodyAssets kRoar = {{"img1/Spell/014.png", "img1/Spell/015.png", "img1/Spell/146.png", "img1/Spell/214.png",
                           "img1/Spell/215.png", "img1/Spell/011.png", "img1/Spell/100.png"},
                          {"bgm1/SE/Spell/00625.wav"}};
const BodyAssets kAllOut = {{"img1/Spell/216.png", "img1/Spell/100.png", "img1/Spell/133.png", "img1/Spell/181.png",
                             "img1/Spell/214.png", "img1/Spell/052.png", "img1/Spell/005.png"},
                            {"bgm1/SE/Spell/00626.wav"}};

// Sparks about the target that follow their shrinking scale.
void SpawnTargetSparks(CSpell& s, int count, int xSpread, int yBelow, int yRange, int alpha) {
    // A count of zero or less spawns nothing, which the all-out blow relies on at frame 25.
    for (int n = 0; n < count; n++) {
        int32_t* r = Spawn(s, 500, 999);
        if (r == nullptr) return;
        r[1] = 100 * (s.TargetX() + xSpread - RandomInt(2 * xSpread));
        // With 60 and 200 the sparks start between 60 pixels below the target and 140 above it.
        r[2] = 100 * (s.TargetY() + yBelow - RandomInt(yRange));
        FillTrailingMote(r);
        // A negative alpha asks for a random value; 0 is a real value and is stored as given. Must
        // follow FillTrailingMote so that it stands.
        r[7] = alpha < 0 ? RandomInt(120) + 200 : alpha;
    }
}

// Motes gathering on the point above the target in records 0-99: words 1
// x, 2 y (the centre), 3 radius, 4 angle (degrees), 5 scale (thousandths),
// 6 decay, 7 alpha, 8 lifetime.
void Gather(CSpell& s, int f) {
    // Two a frame over 25 frames make 50 motes, half of the slots.
    for (int n = 0; f < 25 && n < 2; n++) {
        int32_t* r = Spawn(s, 0, 99);
        if (r == nullptr) break;
        r[1] = 100 * s.TargetX();
        r[2] = 100 * s.TargetY() - 4000;
        r[3] = RandomInt(20000) + 20000;
        r[4] = RandomInt(359);
        r[5] = RandomInt(400) + 100;
        r[6] = RandomInt(8) + 2;
        r[7] = 280;
        r[8] = RandomInt(25) + 10;
    }
    for (int k = 0; k <= 99; k++) {
        int32_t* r = Record(s, k);
        if (r[0] <= 0) continue;
        const double a = r[4] * DEGREE;
        Add(r[7]);
        Rot(s, PolarX(r[1], r[3], a), PolarY(r[2], r[3], a), r[5] / 1000.0, 0, s.imageHandles[0]);
        chara600::ResetZero();
        r[0] += 1;
        // A decay of 10 takes a radius of 30000 to 27272, a decay of 2 to 29411. The scale uses
        // the same factor, so motes shrink as they near the centre.
        r[3] = r[3] * 100 / (r[6] + 100);
        r[5] = r[5] * 100 / (r[6] + 100);
        r[7] -= 10;
        if (r[0] >= r[8]) r[0] = 0;
    }
}

int Roar(CSpell& s, int f) {
    if (!OpenFrame(s, f, {85, 38, 160, 0}, kRoar)) return ANIM_DONE;
    const int tx = s.TargetX(), cy = s.TargetY() - 40;
    const int32_t* img = s.imageHandles;
    chara600::RisingLayers(s, f);
    if (f >= 35) {
        Add(300 - 10 * (f - 35));
        Rot(s, tx, cy, 0.04 * (f - 35) + 4, 0, img[1]);
        Reset();
        Add(800 - 18 * (f - 35));
        Rot(s, tx, cy, 1.0, 0, img[5]);
        Reset();
    }
    for (int n = 0; f == 35 && n < 32; n++) {
        int32_t* r = chara600::SpawnStreak(s, 100, 199, tx, cy, 100, 200, 8, 3);
        // Written after the spawn so that word 8 can differ from streak to streak.
        if (r != nullptr) r[8] = 3 + RandomInt(1);
    }
    chara600::DrawStreaks(s, 100, 199, false);
    Gather(s, f);
    for (int n = 0; f >= 35 && f < 42 && n < 10; n++)
        chara600::SpawnBurstRing(s, 200, 499, 16000 + 1200 * (f - 35), 8000 + 600 * (f - 35), 10, 50);
    chara600::DrawBurstRing(s, 200, 499, 2, 100.0, 6, 150.0);
    if (f >= 35 && f < 40) SpawnTargetSparks(s, 10, 100, 60, 200, -1);
    DrawTrailingMotes(s, 500, 999, img[0], 1000.0, -5);
    if (f >= 35 && f < 55) Flash(140 - 7 * (f - 35));
    // Builds to 6 by frame 34, jumps to 30 at frame 35 and falls by one a frame.
    Shake(s, f < 35 ? f / 5 : f < 65 ? 65 - f : 0);
    return CloseFrame(s, f);
}

// Two waves of charge gathering outward in records 0-499: words 1 x, 2 y
// (the centre), 3 radius, 4 angle (degrees), 5 growth, 6 size, 7 alpha.
void Charge(CSpell& s, int f) {
    // One row describes a wave that is spawned whole on a single frame. The two rows ask for 60
    // and 90 records, 150 of the 500 available.
    struct Wave {
        int frame, count, radiusBase, growthBase, growthRange, sizeBase, sizeRange, alphaBase, alphaRange;
    };
    const Wave waves[] = {{0, 60, 3000, 2000, 1000, 10, 30, 250, 120}, {12, 90, 5000, 3200, 1600, 15, 45, 400, 150}};
    for (const Wave& w : waves) {
        for (int n = 0; f == w.frame && n < w.count; n++) {
            int32_t* r = Spawn(s, 0, 499);
            if (r == nullptr) break;
            r[1] = 100 * s.TargetX();
            r[2] = 100 * s.TargetY() - 4000;
            // The base doubles as the random range, so the first wave starts about 30 to 60 pixels
            // out and the second 50 to 100.
            r[3] = RandomInt(w.radiusBase) + w.radiusBase;
            r[4] = RandomInt(359);
            r[5] = RandomInt(w.growthRange) + w.growthBase;
            r[6] = RandomInt(w.sizeRange) + w.sizeBase;
            r[7] = RandomInt(w.alphaRange) + w.alphaBase;
        }
    }
    for (int k = 0; k <= 499; k++) {
        int32_t* r = Record(s, k);
        if (r[0] <= 0) continue;
        const double a = r[4] * DEGREE;
        const int px = PolarX(r[1], r[3], a), py = PolarY(r[2], r[3], a);
        Add(r[7]);
        Rot(s, px, py, r[6] / 100.0, 0, s.imageHandles[0]);
        Add(r[7] / 3);
        Rot(s, px, py, r[6] / 180.0, 0, s.imageHandles[1]);
        Reset();
        r[0] += 1;
        r[3] += r[5];
        // Out until frame 39, then back in ever faster while they fade.
        if (f < 40) {
            r[5] = r[5] * 100 / 120;
            // Clears what is left of the outward speed, so that the return starts from rest.
            if (f == 39) r[5] = 0;
        } else {
            // The step is taken before the speed changes, so frame 40 moves nothing, frame 41
            // pulls in 1 pixel and frame 50 pulls in 10, 55 pixels in sum.
            r[5] -= 100;
            r[7] -= 20;
            // An alpha of 250 lasts 13 frames of fading and frees the record at frame 52; one of
            // 400 lasts until frame 59.
            if (r[7] <= 0) r[0] = 0;
        }
    }
}

// Rings closing on the target in records 1000-1499: words 1 x, 2 y
// (pixels), 3 size (hundredths), 4 alpha, 5 angle (degrees).
void ClosingRings(CSpell& s, int f) {
    // The even frames from 26 to 40 give eight rings.
    if (f >= 25 && f < 42 && f % 2 == 0) {
        int32_t* r = Spawn(s, 1000, 1499);
        if (r != nullptr) {
            r[1] = s.TargetX();
            r[2] = s.TargetY();
            r[3] = RandomInt(400) + 800;
            r[4] = 0;
            r[5] = RandomInt(359);
        }
    }
    for (int k = 1000; k <= 1499; k++) {
        int32_t* r = Record(s, k);
        if (r[0] <= 0) continue;
        Add(r[4]);
        Rot(s, r[1], r[2], r[3] / 100.0, r[5] * DEGREE, s.imageHandles[3]);
        Reset();
        r[0] += 1;
        r[3] -= 40;
        // Rings brighten as they close: one starting at size 800 takes 20 frames and is last drawn
        // at alpha 76.
        r[4] += 4;
        if (r[3] <= 0) r[0] = 0;
    }
}

int AllOut(CSpell& s, int f) {
    if (!OpenFrame(s, f, {120, 65, 160, 0}, kAllOut)) return ANIM_DONE;
    const int tx = s.TargetX(), cy = s.TargetY() - 40;
    const int32_t* img = s.imageHandles;
    // Frames since the blow. It is negative before frame 65, so uses of it must stay behind a test
    // for that frame.
    const int d = f - 65;
    if (f >= 65) {
        Add(300 - 10 * d);
        Rot(s, tx, cy, 0.04 * d + 5, 0, img[6]);
        Reset();
        Add(800 - 20 * d);
        Rot(s, tx, cy, 1.2, 0, img[5]);
        Reset();
        Add(300 - 5 * d);
        Rot(s, tx, cy, 0.03 * d + 3, 0, img[2]);
        Reset();
    }
    Charge(s, f);
    if (f < 65) {
        Add(3 * f);
        // Reaches a scale of 2.92 at frame 64, and the block above carries the same picture on
        // from 3 at frame 65, so its size shows no jump.
        Rot(s, tx, cy, 0.03 * f + 1, 0, img[2]);
        Reset();
    }
    // Integer division rounds towards zero: frame 25 gives 0 sparks, frames 26-44 give 1, 45-54
    // give 2 and 55-64 give 3.
    if (f >= 25 && f < 65) SpawnTargetSparks(s, (f - 35) / 10 + 1, 80, 40, 160, 0);
    DrawTrailingMotes(s, 500, 999, img[0], 1000.0, 10);
    ClosingRings(s, f);
    for (int n = 0; f == 65 && n < 48; n++) chara600::SpawnStreak(s, 1500, 1599, tx, cy, 50, 200, 8, 4);
    chara600::DrawStreaks(s, 1500, 1599, false);
    // Nine frames of 13 spawns; the window keeps the shrinking arguments positive, 18 and 12 at
    // the last frame.
    for (int n = 0; f >= 65 && f < 74 && n < 13; n++)
        chara600::SpawnBurstRing(s, 1600, 1999, 16000 + 1800 * d, 4000 + 450 * d, 50 - 4 * d, 20 - d);
    chara600::DrawBurstRing(s, 1600, 1999, 2, 100.0, 1, 150.0);
    // The first two flashes fall on frames 0 and 12, when Charge releases its waves; the third
    // marks the blow.
    if (f < 10) Flash(80 - 8 * f);
    if (f >= 12 && f < 22) Flash(80 - 8 * (f - 12));
    if (f >= 65 && f < 85) Flash(140 - 7 * d);
    // Two jolts of 12 go with the waves, frames 24-44 are still, a tremble fades from 6, and the
    // blow starts at 30 and stops from 6 at frame 89.
    Shake(s, f < 12 ? 12 - f : f < 24 ? 24 - f : f < 45 ? 0 : f < 65 ? (65 - f) / 3 : f < 90 ? 95 - f : 0);
    return CloseFrame(s, f);
}

}  // namespace
}  // namespace chara600_625

int CSpell_00625::Animate(int f) { return chara600_625::Roar(*this, f); }
int CSpell_00626::Animate(int f) { return chara600_625::AllOut(*this, f); }
