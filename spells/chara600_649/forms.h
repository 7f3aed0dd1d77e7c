// Particle forms that several bodies of this set draw: the pulsing
// pictures, the narrowing pillars and the drifting mist.
#pragma once

#include "spells/spell_kit.h"

namespace chara600 {

// The blend reset with parameter 0 that some bodies use.
void ResetZero();

// Pulsing pictures: words 1 x, 2 y (pixels), 3 scale (thousandths), 4 rate
// (thousandths a frame), 5 phase (1 growing, 0 shrinking), 6 timer, 7
// picture (image slot 0-3), 8 alpha. A spawn draws scale, rate, timer,
// picture and alpha in that order.
struct PulseNumbers {
    int first, last;
    int scaleBase, scaleRange;
    int rateBase, rateRange;
    int fade;  // alpha lost a frame
};
void SpawnPulse(CSpell& s, const PulseNumbers& n, int x, int y);
// Each drawn flattened to a third under additive blending, then grown or
// shrunk by its rate and by 1.2 %, turning phase when its timer runs out.
void DrawPulses(CSpell& s, const PulseNumbers& n);

// Pillars standing on screen row 300: words 1 x, 2 y (hundredths), 4 width,
// 5 height (thousandths), 6 alpha. They narrow by 4 a frame and grow taller
// by width x 100 / 94, and are freed once the width is below 0.
// A spawn draws the width, then the alpha alphaBase + R(alphaRange).
void SpawnPillar(CSpell& s, int first, int last, int x, int alphaBase, int alphaRange);
void DrawPillars(CSpell& s, int first, int last, int handle);

// The drifting mist of the trailing motes under another blend: drawn at
// scale / 1000 with `mode` at its alpha, then moved as DrawTrailingMotes
// moves them, losing 5 alpha a frame.
void DrawMist(CSpell& s, int first, int last, int handle, int mode);

// Frames 15-34 over (Tx, Ty - 40): a growing glow of slot 2 and a burst of
// slot 1 shrinking from scale 20, both fading in.
void RisingLayers(CSpell& s, int f);

// Rings spreading from (400, 280): words 1 x, 2 y, 3 radius (hundredths), 4
// angle (degrees), 5 scale (thousandths), 6 growth (hundredths a frame).
// They shrink by 100 / 105 a frame while their growth slows by 100 /
// slowdown; never freed.
void SpawnRing(CSpell& s, int first, int last, int scaleBase, int scaleRange, int growthBase, int growthRange);
void DrawRings(CSpell& s, int first, int last, int handle, int slowdown);

// Streaks turning about a point: words 1 x, 2 y (pixels), 3 stretch
// (hundredths), 4 angle (tenths of a degree), 5 spin, 6 alpha, 7 alpha step,
// 8 image slot. A spawn draws stretch, angle, spin R(2 spinRange) and step,
// and returns the record (nullptr when the pool is full).
int32_t* SpawnStreak(CSpell& s, int first, int last, int x, int y, int stretchBase, int stretchRange, int spinRange,
                      int slot);
// Drawn stretched along their angle and twice as high, at their own point
// or, when y is given, at (400, y); they stretch less by 100 / 104 a frame.
// A freed pool frees a streak once its alpha is 0 or below.
void DrawStreaks(CSpell& s, int first, int last, bool freed, int y = -1);

// A drifting mote (the kit's words) about (400, 280), spread by `spread`
// pixels either way; nullptr when the pool is full.
int32_t* SpawnCentredMote(CSpell& s, int first, int last, int spread);
// `count` of them with speed R(800) + 400, heading R(3599), turn 32 -
// R(64), scale scaleBase + R(scaleRange) and alpha R(120) + 200.
void SpawnCentredMotes(CSpell& s, int first, int last, int count, int spread, int scaleBase, int scaleRange);

// Drifting motes (the kit's words) drawn twice with one slot, under alpha
// blending at half their alpha and additive at it, and additive at half
// with `extraSlot` when it is not -1; then moved as the kit moves motes.
void DrawTwinMotes(CSpell& s, int first, int last, int slot, int extraSlot = -1);

// The glow at the middle of the screen under the spreading waves (slot 1),
// growing by 0.1 a frame and fading from frame 40.
void WaveGlow(CSpell& s, int f);
// Waves spreading from (400, 280) in records 0-99, two a frame on frames
// 0-50, drawn with slot 0 across their heading: words 1 x, 2 y (hundredths),
// 3 heading (tenths), 4 speed, 5 spin, 7 width, 8 height (hundredths), 9
// alpha. They speed up and lengthen by 6 % a frame and, past `fadeAge`,
// lose `fade` alpha a frame; never freed.
void Waves(CSpell& s, int f, int speed, int alpha, int fadeAge, int fade);

// A ring of bursts about the target: words 1 x, 2 y (its centre, in
// hundredths), 3 radius, 4 angle (degrees), 5 scale, 6 alpha, 7 fade. A spawn
// draws radius, angle, scale, alpha R(240) + 320 and fade R(6) + 12.
void SpawnBurstRing(CSpell& s, int first, int last, int radiusBase, int radiusRange, int scaleBase, int scaleRange);
// Each drawn additive with two pictures at scale / divisor, growing by 1 a
// frame while it fades; never freed.
void DrawBurstRing(CSpell& s, int first, int last, int slotA, double divisorA, int slotB, double divisorB);

// Shards shattering from about the target in records 1000-1099: words 1 x,
// 2 y (hundredths), 3 heading (degrees), 4 speed, 5 scale (hundredths), 6
// angle (degrees), 7 alpha.
void SpawnShatter(CSpell& s, int count);
// Drawn additive at alpha / divisor with slot A and, when it is not -1,
// slot B; the blend is left set. They slow by 100 / 120 and lose 15 alpha
// a frame; never freed.
void DrawShatter(CSpell& s, int slotA, int slotB, int divisor);

// What a fireball or comet sheds, in four pools of fixed records: smoke
// (first..499; words 1 x, 2 y, 3 angle, 4 size, 5 alpha), embers (500-999;
// 1 x, 2 y, 3 heading in degrees, 4 speed, 5 fall, 6 scale, 7 alpha), bursts
// (1000-1099; 1 x, 2 y, 3 size, 4 alpha) and the flames each burst raises
// (1100-1499; 1 x, 2 y, 3 speed, 4 heading in degrees, 5 scale, 6 alpha),
// all in hundredths of a pixel; with the image slots each is drawn with.
struct Sheddings {
    int smokeFirst;
    int smokeWide, smokeNarrow;  // size / 50 and size / 100
    int ember;
    int burstFlat, burstRound;
    int flameWide, flameNarrow;  // scale / 100 and scale / 150
};
void SpawnSmoke(CSpell& s, const Sheddings& n, int x, int y);
// Embers within 30 px of (x, y); a burst's embers rise faster and are larger.
void SpawnEmbers(CSpell& s, int count, int x, int y, bool ofBurst);
void SpawnBurst(CSpell& s, int x, int y);
void DrawSmoke(CSpell& s, const Sheddings& n);
void DrawEmbers(CSpell& s, const Sheddings& n);
// A burst raises a flame each frame of its first eleven and scatters twenty
// embers on its second.
void DrawBursts(CSpell& s, const Sheddings& n);
void DrawFlames(CSpell& s, const Sheddings& n);

}  // namespace chara600
