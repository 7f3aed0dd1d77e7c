// The enemy skills 20000-20099: the common attacks, ailments and buffs of the
// monsters of every floor. Every class is built from its row of numbers (the
// table in skill_table.cpp); its animation and its effect at the hit live in
// the file of its group.
#pragma once

#include <cstdint>

#include "spells/spell.h"
#include "spells/spell_kit.h"

// The set is written in the kit's forms.
namespace enemy_skill {
using namespace spell_kit;
}  // namespace enemy_skill

// Builds an enemy skill into a freshly constructed spell from the set's
// table (skill_table.cpp), by the kit's constructor protocol.
void BuildEnemySkill(CSpell& spell, int id, int level, CBattle* battle);

#define ENEMY_SKILL_CLASS(ID) SPELL_KIT_CLASS(ID, BuildEnemySkill)

// clang-format off
ENEMY_SKILL_CLASS(20000) ENEMY_SKILL_CLASS(20001) ENEMY_SKILL_CLASS(20002) ENEMY_SKILL_CLASS(20003)
ENEMY_SKILL_CLASS(20004) ENEMY_SKILL_CLASS(20005) ENEMY_SKILL_CLASS(20006) ENEMY_SKILL_CLASS(20007)
ENEMY_SKILL_CLASS(20008) ENEMY_SKILL_CLASS(20009) ENEMY_SKILL_CLASS(20010) ENEMY_SKILL_CLASS(20011)
ENEMY_SKILL_CLASS(20012) ENEMY_SKILL_CLASS(20013) ENEMY_SKILL_CLASS(20014) ENEMY_SKILL_CLASS(20015)
ENEMY_SKILL_CLASS(20016) ENEMY_SKILL_CLASS(20017) ENEMY_SKILL_CLASS(20018) ENEMY_SKILL_CLASS(20019)
ENEMY_SKILL_CLASS(20020) ENEMY_SKILL_CLASS(20021) ENEMY_SKILL_CLASS(20022) ENEMY_SKILL_CLASS(20023)
ENEMY_SKILL_CLASS(20024) ENEMY_SKILL_CLASS(20025) ENEMY_SKILL_CLASS(20026) ENEMY_SKILL_CLASS(20027)
ENEMY_SKILL_CLASS(20028) ENEMY_SKILL_CLASS(20029) ENEMY_SKILL_CLASS(20030) ENEMY_SKILL_CLASS(20031)
ENEMY_SKILL_CLASS(20032) ENEMY_SKILL_CLASS(20033) ENEMY_SKILL_CLASS(20034) ENEMY_SKILL_CLASS(20035)
ENEMY_SKILL_CLASS(20036) ENEMY_SKILL_CLASS(20037) ENEMY_SKILL_CLASS(20038) ENEMY_SKILL_CLASS(20039)
ENEMY_SKILL_CLASS(20040) ENEMY_SKILL_CLASS(20041) ENEMY_SKILL_CLASS(20042) ENEMY_SKILL_CLASS(20043)
ENEMY_SKILL_CLASS(20044) ENEMY_SKILL_CLASS(20045) ENEMY_SKILL_CLASS(20046) ENEMY_SKILL_CLASS(20047)
ENEMY_SKILL_CLASS(20048) ENEMY_SKILL_CLASS(20049) ENEMY_SKILL_CLASS(20050) ENEMY_SKILL_CLASS(20051)
ENEMY_SKILL_CLASS(20052) ENEMY_SKILL_CLASS(20053) ENEMY_SKILL_CLASS(20054) ENEMY_SKILL_CLASS(20055)
ENEMY_SKILL_CLASS(20056) ENEMY_SKILL_CLASS(20057) ENEMY_SKILL_CLASS(20058) ENEMY_SKILL_CLASS(20059)
ENEMY_SKILL_CLASS(20060) ENEMY_SKILL_CLASS(20061) ENEMY_SKILL_CLASS(20062) ENEMY_SKILL_CLASS(20063)
ENEMY_SKILL_CLASS(20064) ENEMY_SKILL_CLASS(20065) ENEMY_SKILL_CLASS(20066) ENEMY_SKILL_CLASS(20067)
ENEMY_SKILL_CLASS(20068) ENEMY_SKILL_CLASS(20069) ENEMY_SKILL_CLASS(20070) ENEMY_SKILL_CLASS(20071)
ENEMY_SKILL_CLASS(20072) ENEMY_SKILL_CLASS(20073) ENEMY_SKILL_CLASS(20074) ENEMY_SKILL_CLASS(20075)
ENEMY_SKILL_CLASS(20076) ENEMY_SKILL_CLASS(20077) ENEMY_SKILL_CLASS(20078) ENEMY_SKILL_CLASS(20079)
ENEMY_SKILL_CLASS(20080) ENEMY_SKILL_CLASS(20081) ENEMY_SKILL_CLASS(20082) ENEMY_SKILL_CLASS(20083)
ENEMY_SKILL_CLASS(20084) ENEMY_SKILL_CLASS(20085) ENEMY_SKILL_CLASS(20086) ENEMY_SKILL_CLASS(20087)
ENEMY_SKILL_CLASS(20088) ENEMY_SKILL_CLASS(20089) ENEMY_SKILL_CLASS(20090) ENEMY_SKILL_CLASS(20091)
ENEMY_SKILL_CLASS(20092) ENEMY_SKILL_CLASS(20093) ENEMY_SKILL_CLASS(20094) ENEMY_SKILL_CLASS(20095)
ENEMY_SKILL_CLASS(20096) ENEMY_SKILL_CLASS(20097) ENEMY_SKILL_CLASS(20098) ENEMY_SKILL_CLASS(20099)
// clang-format on

#undef ENEMY_SKILL_CLASS

namespace enemy_skill {

// The poison needle of 20002 and 20030: the same layers, other numbers.
struct NeedleNumbers {
    int ringWidth, ringWidthRange;      // width at spawn: ringWidth + R(range)
    int ringGrow, ringGrowRange;        // width growth
    int ringDrop, ringDropRange;        // height change: -drop - R(range)
    int ringStrength, ringStrengthRange;
    int bubbles;                        // records 0..bubbles-1 set on frame 20
    int bubbleVx;                       // x speed R(2 vx) - vx
    int bubbleVyRange, bubbleVyOffset;  // y speed R(range) - offset
    int bubbleRise;                     // y speed change per frame
    int bubbleFade;                     // strength change per frame
    double needleScale;                 // scale of the falling needle
};
int PoisonNeedle(CSpell& s, int f, const NeedleNumbers& n, const BodyTiming& t, const BodyAssets& a);
}  // namespace enemy_skill

namespace enemy_skill {
// The glitter rising over the screen (or from its foot band), records 0-199.
void Glitter(CSpell& s, int f, int perFrame, bool footBand);
// Spawns specks along the line that sweeps from x 100 at 40 pixels a frame,
// at the target's height, into records 0-499.
void SpawnSpecks(CSpell& s, int f, int count);

// The two blades that back away from the target and sweep through it:
// directions first + 180 n, starting 100 pixels out from (TX, TY + dy).
void Blades(CSpell& s, int f, int firstDirection, int dy, int scale, int glowPicture, int bladePicture);
}  // namespace enemy_skill
