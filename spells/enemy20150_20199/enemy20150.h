// The enemy skills 20150-20199: the late bosses' dark calamities, the
// self-copying and ore summons, the party shuffles, the strips of the front
// row's raised states, the boss-rush advancers, the scene that brings in the
// dragon of the two-phase battle, and the buffs of the roster shadows.
// Every class is built from its row of numbers (spell_table.cpp); its
// animation and its effect at the hit live in the file of its group.
#pragma once

#include <cstdint>

#include "spells/spell.h"
#include "spells/spell_kit.h"

// The set is written in the kit's forms.
namespace enemy20150 {
using namespace spell_kit;

// A value that grows by a fixed share every frame, held within `cap` so the
// record's word never leaves its range (the record is far off the screen
// long before).
inline int32_t GrowCapped(int64_t value, int64_t cap = 10000000) {
    return (int32_t)(value < cap ? value : cap);
}

// The flat turning pictures of the compressions and the mirror: words 1 x,
// 2 y (whole pixels), 3 size (hundredths), 4 width and 5 height (percent of
// the size), 6 alpha, 7 its step, 8 size step, 9 angle (degrees). Fills a
// record spawned at (x, y).
void FillFlatTurning(int32_t* r, int x, int y);
// Draws (additive, `draws` times with DrawImageTurned, no reset) and moves
// the live ones of first..last; before frame 30 the alpha is ramped in as
// f x alpha / 60 when `rampIn`. A record dies when its size falls below
// `smallest`.
void DrawFlatTurning(CSpell& s, int f, int first, int last, int handle, bool rampIn, int draws, int smallest);

// The spiral records drawn round a centre: words 1 centre x, 2 centre y
// (hundredths), 3 radius, 4 orbit angle (degrees), 5 scale (thousandths),
// 6 divisor or radius step, 7 turn, 8 shrink. The point of a record.
inline int SpiralX(const int32_t* r) { return PolarX(r[1], r[3], r[4] * DEGREE); }
inline int SpiralY(const int32_t* r) { return PolarY(r[2], r[3], r[4] * DEGREE); }
// Spiralling in: the radius x 100 / divisor, the scale x 100 / 109, the
// orbit turns, the scale shrinks; the record dies below scale 0.
void StepSpiralIn(int32_t* r);
// Spiralling out: (radius + step) x 116 / 100, the scale x 110 / 100 to at
// most 3000, the orbit turns, the scale shrinks; dies below scale 0.
void StepSpiralOut(int32_t* r);
// The pictures drawn on the spiralling-in records of the eye and the maw:
// picture 0 and 1 under alpha, picture 3 additive by the record's age.
void DrawSpiralIn(CSpell& s, int first, int last);

// The first four layers of the eye and the maw, about the target: two glows
// (picture 3), a turning ring (picture 2) and a core (picture 4) whose scale
// grows by `coreGrowth` from `coreScale`; all fade over the last ten frames.
void EyeLayers(CSpell& s, int f, double coreScale, double coreGrowth);

// The light pillars of the peel-off and the barrier: one on every even
// frame 0-50 into first..last, drawn with `handle`.
void LightPillars(CSpell& s, int f, int first, int last, int handle);

// The widening streaks of the whirlwind and the jet-black beam: words 1 x,
// 2 y (hundredths), 3 y speed, 4 width and 5 height (thousandths), 6 alpha.
void DrawStreaks(CSpell& s, int first, int last, int handle);

// For each front-row member, every state 10-49 with a value of 1 or more
// is cleared with its auxiliary value.
void StripRaisedStates(CSpell& s);
// Each front-row member changes places with another party member chosen at
// random, when the party has three members or more.
void ShuffleParty(CSpell& s);
}  // namespace enemy20150

// Builds a skill of the set into a freshly constructed spell.
void BuildEnemy20150Spell(CSpell& spell, int id, int level, CBattle* battle);

#define E20150_CLASS(ID) SPELL_KIT_CLASS(ID, BuildEnemy20150Spell)
// clang-format off
E20150_CLASS(20150) E20150_CLASS(20151) E20150_CLASS(20152) E20150_CLASS(20153) E20150_CLASS(20154)
E20150_CLASS(20155) E20150_CLASS(20156) E20150_CLASS(20157) E20150_CLASS(20158) E20150_CLASS(20159)
E20150_CLASS(20160) E20150_CLASS(20161) E20150_CLASS(20162) E20150_CLASS(20163) E20150_CLASS(20164)
E20150_CLASS(20165) E20150_CLASS(20166) E20150_CLASS(20167) E20150_CLASS(20168) E20150_CLASS(20169)
E20150_CLASS(20170) E20150_CLASS(20171) E20150_CLASS(20172) E20150_CLASS(20173) E20150_CLASS(20174)
E20150_CLASS(20175) E20150_CLASS(20176) E20150_CLASS(20177) E20150_CLASS(20178) E20150_CLASS(20179)
E20150_CLASS(20180) E20150_CLASS(20181) E20150_CLASS(20182) E20150_CLASS(20183) E20150_CLASS(20184)
E20150_CLASS(20185) E20150_CLASS(20186) E20150_CLASS(20187) E20150_CLASS(20188) E20150_CLASS(20189)
E20150_CLASS(20190) E20150_CLASS(20191) E20150_CLASS(20192) E20150_CLASS(20193) E20150_CLASS(20194)
E20150_CLASS(20195) E20150_CLASS(20196) E20150_CLASS(20197) E20150_CLASS(20198) E20150_CLASS(20199)
// clang-format on
#undef E20150_CLASS
