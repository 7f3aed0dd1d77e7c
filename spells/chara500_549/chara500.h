// The character spells 500-599 built so far: each class is built from its
// row of numbers (spell_table.cpp) by the kit's constructor protocol.
#pragma once

#include "spells/spell.h"
#include "spells/spell_kit.h"

// Builds a spell of this set into a freshly constructed spell.
void BuildChara500Spell(CSpell& spell, int id, int level, CBattle* battle);

#define CHARA500_CLASS(ID) SPELL_KIT_CLASS(ID, BuildChara500Spell)
CHARA500_CLASS(00500) CHARA500_CLASS(00501) CHARA500_CLASS(00502) CHARA500_CLASS(00503)
CHARA500_CLASS(00505) CHARA500_CLASS(00506) CHARA500_CLASS(00507) CHARA500_CLASS(00508)
CHARA500_CLASS(00510) CHARA500_CLASS(00511)
CHARA500_CLASS(00515) CHARA500_CLASS(00516) CHARA500_CLASS(00517) CHARA500_CLASS(00518)
CHARA500_CLASS(00520) CHARA500_CLASS(00521)
CHARA500_CLASS(00525) CHARA500_CLASS(00526) CHARA500_CLASS(00527) CHARA500_CLASS(00528)
CHARA500_CLASS(00530) CHARA500_CLASS(00531) CHARA500_CLASS(00532)
CHARA500_CLASS(00535) CHARA500_CLASS(00536) CHARA500_CLASS(00537)
CHARA500_CLASS(00540) CHARA500_CLASS(00541) CHARA500_CLASS(00542) CHARA500_CLASS(00543)
CHARA500_CLASS(00545) CHARA500_CLASS(00546) CHARA500_CLASS(00547) CHARA500_CLASS(00548)
CHARA500_CLASS(00598)
#undef CHARA500_CLASS

// The forms this set's bodies and hits share.
namespace chara500 {

using spell_kit::FlyingSparkNumbers;

using spell_kit::SpawnWide;
// RandomInt(n) + base, negated when a further RandomInt(1) gives 0.
int SignedRandom(int n, int base);

// Drifting sparks: words 1 x, 2 y (hundredths), 3 x step, 4 y step, 5 scale
// (hundredths), 6 alpha, 7 angle (degrees). After the body has set x and y,
// draws x step 40 - R(80), y step R(400) (downwards when falling, else
// upwards), scale R(66) + 33, alpha 255 and angle R(359).
void FillDrift(int32_t* r, bool falling);
// Draws the live ones of first..last (additive at their alpha, reset after)
// and moves them: x and y by their steps, y step + gravity, alpha - 10,
// angle + (record index % 4) + 1. Never freed.
void DrawDrifts(CSpell& s, int first, int last, int handle, int gravity);

// `count` sparks of the flying-spark form of the kit (words 1 x, 2 y in
// hundredths, 3 heading, 4 speed, 5 scale, 6 angle, 7 alpha) into
// first..last, all at the point (x, y) in hundredths.
void SpawnSparksAt(CSpell& s, int count, int first, int last, int x, int y, const FlyingSparkNumbers& n);

// The ground circle: a picture flattened 3:1 at (x, y) under additive
// blending at `alpha`, growing fast and then slowly and turning ever faster
// (its size and turn in animScratch[99999] and [99998], started on frame 1).
void GroundCircle(CSpell& s, int f, int x, int y, int handle, int alpha);

// For every slot whose pending damage is above 0: + damage x 25 / 100, when
// the caster has passive skill 182 and not 382.
void RaiseByPassive182(CSpell& s);
// For every unit taking damage while terrified: + damage x k / 10 (k the
// caster's level of passive skill 392), and its terror ends on
// RandomInt(99) < 2k.
void RaiseAgainstTerror(CSpell& s);
// The caster's STATE_ATK + 3 x its level of passive skill 385, capped at 100.
void RaiseAttackByPassive385(CSpell& s);
// The counters of spells 517 and 518: `raised` (94 or 95) goes up; a party
// caster then keeps the sum within its levels of passive skills 474 and 481.
void RaiseStanceCounter(CSpell& s, int raised, int other);

}  // namespace chara500
