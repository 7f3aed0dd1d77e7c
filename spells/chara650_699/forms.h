// The particle forms that several bodies of this set draw: the pillars that
// shoot up from the ground row, the spinning flat shards, the falling debris
// of the dropped pictures, the streaks thrown off by emitters, the unshaken
// glints, the stacked rings and the motes that fade in or fly apart.
#pragma once

#include <cstdint>

#include "spells/spell_kit.h"

namespace chara650 {
using namespace spell_kit;

// Pillars: 1 x, 2 y (hundredths), 3 y speed, 4 width, 5 height
// (thousandths), 6 alpha. The spawn takes x (hundredths) as drawn by the
// body, then draws width R(80) + 60 and alpha R(150) + 100.
void SpawnPillar(CSpell& s, int first, int last, int32_t x);
// Additive at their alpha: each narrows by 4 and grows by its width x 100 /
// 94 a frame, and is freed once its width falls below 0.
void DrawPillars(CSpell& s, int first, int last, int handle);

// Spinning flat shards: 1 x, 2 y (pixels), 3 width (hundredths), 4 angle
// (tenths), 5 spin, 6 alpha, 7 alpha step. Spawned at (x, y) with width
// widthBase + R(widthRange), angle R(3599), spin 8 - R(16), alpha 500 and
// step -R(6) - 12.
void SpawnSpinShards(CSpell& s, int first, int last, int count, int x, int y, int widthBase, int widthRange);
// Drawn 2.0 high, the width x 100 / 104 a frame; with `freeSpent` a shard
// whose alpha falls below 1 is freed.
void DrawSpinShards(CSpell& s, int first, int last, int handle, bool freeSpent);

// Falling debris: 1 x, 2 y (hundredths), 3 heading (degrees), 4 speed,
// 5 scale (hundredths), 6 angle, 7 alpha, 8 picture (slot 1-3). Spawned
// within 30 pixels left and right and 54 up / 6 down of the point.
void SpawnDebris(CSpell& s, int first, int last, int count, int x, int y, int speedBase, int speedRange, int scaleRange);
// Each piece under alpha in its picture with a glow (slot 5) added over it,
// no reset; it slows by 100 / 108, fades by 15 and falls 50 x age faster.
void DrawDebris(CSpell& s, int first, int last);

// Streaks thrown off by an emitter: 1 centre x, 2 centre y (hundredths),
// 3 distance, 4 angle (degrees), 5 width, 6 height (thousandths), 7 picture
// slot. Spawned at distance 4000 with a random angle.
void SpawnStreak(CSpell& s, int first, int last, int32_t x, int32_t y, int width, int height, int picture);
// Additive at `alpha`: they fly out by 107 / 100, widen by 110 / 100 and
// thin by 100 / 110 a frame, freed once 5 or less high.
void DrawStreaks(CSpell& s, int first, int last, int alpha);


// Glints about the target drawn by the platform without shake: 1 x, 2 y
// (hundredths), 3 x speed, 4 y speed, 5 scale (hundredths), 6 alpha,
// 7 picture slot, 8 angle (degrees). One spawn a frame on frames 0-30,
// shrinking with the frame, in picture slot firstPicture or the next.
void SpawnGlint(CSpell& s, int first, int last, int f, int firstPicture);
// Additive at their alpha, no reset; they fade by 15.
void DrawGlints(CSpell& s, int first, int last);

// Four rings stacked over the target, one more every five frames, each
// `rise` pixels above the last, turning 18 degrees a frame (no reset).
void StackedRings(CSpell& s, int f, int handle, int rise, double sx, double sy);


// A trailing mote at the point (x, y) in pixels that starts invisible (its
// alpha 0) and brightens as it drifts.
void SpawnFadingInMote(CSpell& s, int first, int last, int x, int y);

// `count` flying sparks within 30 pixels of (x, y) given in hundredths:
// heading R(359), speed speedBase + R(speedRange), scale R(50) + 5, angle
// R(359) and alpha alphaBase + R(alphaRange).
void SpawnMotesAround(CSpell& s, int count, int first, int last, int32_t x, int32_t y, int speedBase, int speedRange,
                      int alphaBase, int alphaRange);

}  // namespace chara650
