// The particle forms several bodies of the spells 550-597 are written in:
// smoke, carried trails, the ring of stars and its rising motes, pillars,
// the double-drawn sparks, the turning shards and the turning disc.
#pragma once

#include "spells/spell_kit.h"

namespace chara550 {

// Smoke, wide records: 1 x, 2 y, 3 speed, 4 direction (degrees), 6 spin
// (degrees), 7 spin step, 9 picture slot (where the pool takes one).
// Sets x and y, speed base + R(range), the direction, the spin and the
// signed spin step.
void FillSmoke(int32_t* r, int32_t x, int32_t y, int speedBase, int speedRange);
void SpawnSmoke(CSpell& s, int count, int first, int last, int32_t x, int32_t y, int speedBase, int speedRange);
// Draws each puff under ADD p with its spin in radians as both scale and
// angle (picture slot `picture`, or word 9 when it is below 0), resets with
// (NONE, 0), moves it along its direction and slows it by 100 / slowdown
// (0: at constant speed); the spin takes its step.
void DrawSmoke(CSpell& s, int first, int last, int parameter, int picture, int slowdown);

// Carried trails: 1 x, 2 y, 3 own speed, 4 own heading (degrees), 5 scale
// (thousandths), 6 alpha, 7 carried speed, 8 carried heading (degrees).
// A spawn at (x, y) draws its own speed R(speedRange) + 400, heading,
// scale and alpha.
void SpawnTrail(CSpell& s, int first, int last, int32_t x, int32_t y, int speedRange, int carriedSpeed,
                int carriedHeading);
// ADD alpha, both moves, own speed x 100 / 110, scale x 100 / 105, carried
// speed x 100 / carriedDivisor; freed when the scale falls below freeBelow.
void DrawTrails(CSpell& s, int first, int last, int handle, int carriedDivisor, int freeBelow = 0);

// The ring of eight stars, one on every fourth frame of 0-30, 45 degrees
// apart from the top of an ellipse of radii 180 and 60 pixels about
// (cx, cy) (hundredths), in records 0-99; each sheds a rising mote a frame
// up to frame 85 into records 100-999. Stars and motes with picture slot 1.
void StarRing(CSpell& s, int f, int32_t cx, int32_t cy);

// Pillars: 1 x (hundredths), 4 width, 5 height (thousandths), 6 alpha;
// standing on the row y = 300, narrowing by 4 and growing by the width's
// share a frame; freed once the width is spent.
void SpawnPillar(CSpell& s, int first, int last, int32_t x);
void DrawPillars(CSpell& s, int first, int last, int handle);

// Rising streaks: 1 x, 2 y, 3 vertical speed, 4 width, 5 height, 6 alpha;
// narrowing by widthStep a frame and growing x 100 / 94, or doubling (the
// height growing by its own share), freed once the width is spent.
void DrawRising(CSpell& s, int first, int last, int handle, int widthStep, bool doubling);

// Double-drawn sparks: 1 x, 2 y (hundredths), 3 speed, 4 direction
// (tenths), 5 turn, 6 scale, 7 alpha; drawn at scale / divisor under ALPHA
// a third and ADD two thirds of the alpha; freed once the alpha is spent.
void SpawnDoubleSpark(CSpell& s, int f, int first, int last, int32_t x, int32_t y);
void DrawDoubleSparks(CSpell& s, int first, int last, int handle, double divisor);

// Turning shards: 1 x, 2 y (pixels), 3 width (hundredths), 4 angle
// (tenths), 5 spin, 6 alpha, 7 fade; narrowing x 100 / 104 a frame.
void SpawnTurningShard(CSpell& s, int first, int last, int x, int y, int widthBase, int fadeBase, int fadeRange);
void DrawTurningShards(CSpell& s, int first, int last, int handle, bool freedWhenSpent);

// A seal of two flattened discs at (x, y) turning 2 degrees a frame: the
// first under ADD `first` at 1 x 0.33, the second under ADD `second` from
// frame `from` on, growing from `base` by 0.012 a frame.
void Seal(CSpell& s, int f, int x, int y, int first, int second, int from, double base);

// Two flattened discs at the target turning 3 degrees a frame at scale sx x
// sx / 3 (slots 2 and 3): the first fading in and out, the second coming in
// late and fading out from frame fallFrom.
void TwinDiscs(CSpell& s, int f, double sx, int fallFrom);

// Emitters (records 500-599, one on every fourth frame of 0-30 at (x, y)
// in hundredths) that draw nothing and shed rising motes into records
// 1000-1999 up to frame 85, drawn with slots 4 and 5 cross-fading by frame.
// Motes: 1 x, 2 y, 3 rise, 4 scale (thousandths), 5 life.
struct EmitterNumbers {
    int spreadStep;   // x within +- spreadStep x f hundredths
    int riseStep;     // rise -100 - R(riseStep x f + 200)
    int scaleStep;    // scale 20 + R(scaleStep x f + 50)
    bool quickening;  // f / 30 + 1 motes a frame (else one)
    int riseDivisor;  // rise x 100 / riseDivisor a frame
};
void Emitters(CSpell& s, int f, int32_t x, int32_t y, const EmitterNumbers& n);

// Wheels flying in from the left edge on little orbits, one on each of the
// frames 0, 6, 12 and 18 at the target's row, quickening by a tenth a
// frame: 1 x, 2 y (hundredths), 3 orbit radius, 4 orbit angle (degrees),
// 5 x speed, 6 scale (hundredths), 7 orbit step.
void SpawnWheel(CSpell& s, int f, int first, int last);
// Draws one wheel at its orbit point, which it gives back (hundredths),
// and moves it.
void DrawWheel(CSpell& s, int32_t* r, int handle, int32_t& x, int32_t& y);

// Streaks widening from the left edge (the bodies spawn one a frame on
// frames 0-36): 1 x,
// 2 y (hundredths), 3 y speed, 4 width, 5 height, 6 alpha; the width more
// than doubles every frame, the height falls by 4 and frees the streak.
void SpawnWideningStreak(CSpell& s, int first, int last, int32_t y);
void DrawWideningStreaks(CSpell& s, int first, int last, int handle);

// Ring records about (cx, cy) (hundredths): 1 x, 2 y, 3 radius, 4 angle
// (tenths), 5 width, 6 height (thousandths), 7 alpha; drawn turned along
// their angle, widening x widthFactor / 100 and flattening x 100 / 104 a
// frame; the radius grows by radiusStep, times the new age where byAge.
struct RingNumbers {
    int radiusStep;
    bool byAge;
    int widthFactor;
    int fade;
};
// The record spawned, or nullptr when the range is full.
int32_t* SpawnRingRecord(CSpell& s, int first, int last, int32_t cx, int32_t cy, int radius, int angle, int size,
                         int alpha);
void DrawRingRecords(CSpell& s, int first, int last, int handle, const RingNumbers& n);

// Sparks scattered about (400, 280), five a frame on frames 1-79, spreading
// by 3 pixels a frame, in the words of the kit's trailing motes, drawn at
// scale / 1000 and fading by 5.
void ScatterSparks(CSpell& s, int f, int first, int last, int handle);

// The opening disc of 591 and 592 at (400, 280): its size (word 99999) and
// turn (word 99998, tenths) start at 100 and 0 on frame 0; drawn under ADD
// 150 from frame 1, fading from frame 100, at size / divisor.
void OpeningDisc(CSpell& s, int f, double divisor, int handle);

// The flash puffs of 553 and 565 at (x, y) (hundredths): sixty of the
// kit's shards and one tall one, fading by 20 a frame (drawn with the kit's
// DrawShards over the same pool).
void SpawnFlashPuffs(CSpell& s, const spell_kit::ShardPool& pool, int32_t x, int32_t y);

// A halo of rings at (x, y) turning both ways by a (radians): the ring at
// scale 2 drawn `inner` times, then the one at 2.5 turned back; under the
// blend the body has set, not reset.
void Halo(CSpell& s, int x, int y, double a, int inner, int handle);

// The turn of a turning disc (tenths of a degree) after frame f.
inline int DiscTurnStep(int f) { return (f / 2 + 20) * (f / 2 + 20) / 20 + 1; }
// The growth of the opening disc of 591 and 592 after frame f.
inline int DiscSizeStep(int f) { return f < 28 ? (44 - f) * (44 - f) / 15 : 15; }
// The turn of a halo slowing to rest on frame `end`.
inline int HaloStep(int f, int end) { return ((end - f) / 2 * (end - f)) / 6; }

}  // namespace chara550
