// Particle forms that several bodies of the spells 700-803 share.
#pragma once

#include "spells/spell_kit.h"

namespace chara700_forms {

// The swirl closing in above the target, in wide records: words 1 centre x,
// 2 centre y (hundredths), 3 inner radius, 4 inner angle, 5 outer radius
// (hundredths), 6 outer angle, 7 scale (hundredths), 8 picture slot, 9 inner
// step, 10 outer step, 11 divisor of the outer radius, 12 shrink kind.
struct SwirlNumbers {
    int first, last;
    int spawnBefore;              // one spawn a frame below this frame
    int scaleBase, scaleRange;
    int pictureSlot;              // this slot or the next one
    int divisorBase, divisorRange;
    int shrink;                   // scale x 100 / shrink
    int (*alpha)(int frame, int age);
};
void Swirl(CSpell& s, int f, const SwirlNumbers& n);

// The waves flying out of the centre of the field and back through it,
// records 0-499: words 1 centre x, 2 centre y, 3 radius (hundredths), 4
// angle, 5 scale (hundredths), 6 alpha, 7 radial speed, 8 spin, 9 phase.
// Each is drawn with picture slot `even` or `odd` by the parity of its record;
// with a glow slot pair (not -1) a faint second layer follows.
void Waves(CSpell& s, int f, int even, int odd, int glowEven = -1, int glowOdd = -1);

}  // namespace chara700_forms

namespace chara700_forms {

// The flattened disc turning ever faster, by matrix at (x, y) under ADD 10 f
// on frames 0-lastFrame; its turn (tenths of a degree) is kept in the work
// word `turnWord`, 0 on frame 0.
void TurningDisc(CSpell& s, int f, int x, int y, int handle, int turnWord, int lastFrame = 99);

// The drift spiralling out and rising from (x, y), records 0-999: words 1 x0,
// 2 y0 (hundredths), 3 angle, 4 radius (hundredths), 5 angle step, 6 scale
// (thousandths); f / 5 + 1 spawns a frame on frames 0-lastSpawn, drawn at
// scale / scaleDivisor and moved on frames 0-lastSpawn - 1 on an ellipse
// three times wider than tall.
void RisingDrift(CSpell& s, int f, int x, int y, int handle, int lastSpawn = 100, double scaleDivisor = 1000.0);

// Sparks bursting from within `spread` pixels of (x, y): words 1 x, 2 y
// (hundredths), 3 direction, 4 speed, 5 scale (percent), 6 angle, 7 alpha;
// `count` spawns into first..last. With no spread x and y are in hundredths.
void SpawnBurst(CSpell& s, int first, int last, int count, int x, int y, int spread = 30);
// Draws them under ADD at their alpha (reset after) and moves them: speed x
// 100 / 120, alpha - 15; never freed.
void DrawBurst(CSpell& s, int first, int last, int handle);

}  // namespace chara700_forms

namespace chara700_forms {

// The result of frame f for bodies that play their sounds themselves.
inline int Result(const CSpell& s, int f) { return f >= s.hitFrame ? ANIM_HIT : ANIM_RUNNING; }
// Plays sound slot `slot` of the action.
void Play(CSpell& s, int slot);
// A rotated draw with shake and the given mirror flag.
void Mirrored(CSpell& s, int x, int y, double scale, double angle, int handle, int mirror);

// Light columns that narrow as they stretch: words 1 x, 2 y (hundredths), 3
// y speed, 4 width, 5 height (thousandths), 6 alpha; drawn turned under ADD
// at their alpha, each frame the width loses 4 and the height grows by the
// new width x 100 / 94; freed once the width is below 0.
void DrawColumns(CSpell& s, int first, int last, int handle);

// One flame column at (x, y) in its n-th frame: the column twice by matrix
// under ADD 255 - 10 n, widening, and while n < 20 the upright streak twice,
// shrinking, under ADD 255; the blend is reset after.
void FlameColumn(CSpell& s, int x, int y, int n, int column, int streak);

}  // namespace chara700_forms

namespace chara700_forms {

// Bursts of sparks: words 1 x, 2 y (hundredths), 3 direction, 4 speed, 5
// scale (hundredths), 6 angle, 7 alpha, each within +-spread pixels of a
// point, speed 500 + R(speedRange).
void SpawnAlphaBurst(CSpell& s, int first, int last, int count, int x, int y, int spread, int speedRange);
// Drawn under alpha blending, slowing and fading by 9 a frame; never freed.
void DrawAlphaBurst(CSpell& s, int first, int last, int handle);

// Four fliers run in on points near the target, leaving trails and sparks,
// then a burst at the target. Fliers 0-99: 1, 2 centre (hundredths), 3
// radius, 4 its step, 5 angle, 6 size, 7 its step; trails 100-999: 1 x, 2 y,
// 3 scale (2000ths); sparks 1000-1999: 3 direction, 4 speed, 5 scale
// (thousandths), 6 growth, 7 angle, 8 alpha, 9 turn; burst 2000-2199.
// Pictures: 0 flier, 1 trail and spark, 2 burst. With burstFirst the burst
// is drawn under the fliers, else over the sparks. The body's flashes and
// shake are part of it; the caller opens and closes the frame.
void Fliers(CSpell& s, int f, bool burstFirst);

}  // namespace chara700_forms

namespace chara700_forms {

// Lights rising from below the screen on curving paths, shedding drifting
// motes every other frame. Lights: words 1 x, 2 y (hundredths), 3 direction
// (tenths), 4 speed, 5 scale (percent), 6 turn, one spawn on the even frames
// first..last, drawn under ADD 255 (turned by their turn in degrees when
// `turnedLights`); motes (the drifting mote's words, 8 angle) of scale
// sizeStep x f + R(sizeRange) + sizeOffset, drawn under ALPHA a third and
// ADD two thirds of their alpha, at an angle R(40) - 20 when `angledMotes`.
struct RisingLightNumbers {
    int lights, motes, motesLast;  // record ranges: lights .. lights + 99, motes .. motesLast
    int first, last;
    bool turnedLights;
    int sizeStep, sizeRange, sizeOffset;
    bool angledMotes;
};
void RisingLights(CSpell& s, int f, const RisingLightNumbers& n, int lightHandle, int moteHandle);

}  // namespace chara700_forms
