// The enemy skills 20200-20299: the personal skills of the plain
// shadows and of the deep shadows, the cannon kit, the corridor guardian's kit with its
// rotation strikes and great spells, the
// charge and recovery of the boss that
// heals itself, the buffs, form changes and summon of the four-form boss,
// the fangs, gaze and blessing of the dragon bosses and their spirits, and
// the breaths, buffs and rain of the corridor guardians and floor enemies.
// Every class is built from its row of numbers (spell_table.cpp); its
// animation and its effect at the hit live in the file of its group.
#pragma once

#include "spells/spell.h"
#include "spells/spell_kit.h"

namespace enemy20200 {
using namespace spell_kit;

// The states without an enumerator that the skills write, by number.
constexpr int kStateDamageBoost = 22;  // the boost of the unit's next actions, in percent
constexpr int kStateLastingAll = 32;   // the lasting modifier of all statistics, in percent
constexpr int kStateLastingAtk = 33;   // the lasting modifier of ATK
constexpr int kStateLastingMag = 35;   // the lasting modifier of MAG
constexpr int kStateCount = 41;        // a count shown with its value
constexpr int kStateFirstForm = 47;    // the marker of the four-form boss's first form
constexpr int kStateSecondForm = 48;   // and of its second
constexpr int kStateInvulnerable = 49;
constexpr int kStateCharge = 98;       // the charge of the recovery
constexpr int kStateCounter = 99;      // the counter of a shadow's character spells

// The rising columns and four rings with their usual sound, the assets of
// most classes of the set that run that body.
extern const BodyAssets kRisingRings;

// The concentrate's glow at the target (picture slot 0) with its two white
// flashes on frames 0-44, over the darkening of an announcement 150 frames
// long whose hit comes on `hit`; its sound is the concentrate's. Without a
// picture, the flashes alone, and nothing is loaded.
int AnnouncementGlow(CSpell& s, int f, int hit, const char* picture);

// The display name of the four-form boss (enemy 9412) inside the paths of
// its form pictures: img3/Enemy/22_<name><form>.png.
extern const char* const kFourFormBossName;
// The path of form `form` (0-4) of the four-form boss.
void FourFormPicturePath(int form, char* out, int size);

// The display name of the three-form dragon (enemy 9435); its pictures are
// img3/Enemy/25_<the name without its middle dot><n>.png.
extern const char* const kThreeFormDragonName;
// The path of picture `n` (1-3) of the three-form dragon.
void ThreeFormDragonPicturePath(int n, char* out, int size);
}  // namespace enemy20200

// Builds a skill of the set into a freshly constructed spell.
void BuildEnemy20200Spell(CSpell& spell, int id, int level, CBattle* battle);

#define E20200_CLASS(ID) SPELL_KIT_CLASS(ID, BuildEnemy20200Spell)
// clang-format off
E20200_CLASS(20200) E20200_CLASS(20209) E20200_CLASS(20210) E20200_CLASS(20211) E20200_CLASS(20212)
E20200_CLASS(20216) E20200_CLASS(20217) E20200_CLASS(20248) E20200_CLASS(20249) E20200_CLASS(20259)
E20200_CLASS(20260) E20200_CLASS(20262)
E20200_CLASS(20218) E20200_CLASS(20219) E20200_CLASS(20220) E20200_CLASS(20221) E20200_CLASS(20222)
E20200_CLASS(20223) E20200_CLASS(20224) E20200_CLASS(20254) E20200_CLASS(20255) E20200_CLASS(20256)
E20200_CLASS(20263) E20200_CLASS(20264) E20200_CLASS(20265) E20200_CLASS(20266) E20200_CLASS(20267)
E20200_CLASS(20268) E20200_CLASS(20269) E20200_CLASS(20270) E20200_CLASS(20271) E20200_CLASS(20272)
E20200_CLASS(20273)
E20200_CLASS(20274) E20200_CLASS(20275) E20200_CLASS(20276) E20200_CLASS(20277) E20200_CLASS(20278)
E20200_CLASS(20279) E20200_CLASS(20295) E20200_CLASS(20296) E20200_CLASS(20297) E20200_CLASS(20298)
E20200_CLASS(20299)
E20200_CLASS(20201) E20200_CLASS(20202) E20200_CLASS(20203) E20200_CLASS(20204) E20200_CLASS(20205)
E20200_CLASS(20206) E20200_CLASS(20207) E20200_CLASS(20208) E20200_CLASS(20213) E20200_CLASS(20214)
E20200_CLASS(20215)
E20200_CLASS(20225) E20200_CLASS(20226) E20200_CLASS(20250) E20200_CLASS(20251) E20200_CLASS(20252)
E20200_CLASS(20253) E20200_CLASS(20261)
E20200_CLASS(20227) E20200_CLASS(20230) E20200_CLASS(20231) E20200_CLASS(20232) E20200_CLASS(20233)
E20200_CLASS(20234) E20200_CLASS(20235) E20200_CLASS(20236) E20200_CLASS(20237) E20200_CLASS(20238)
E20200_CLASS(20239) E20200_CLASS(20240) E20200_CLASS(20241)
E20200_CLASS(20228) E20200_CLASS(20229) E20200_CLASS(20242) E20200_CLASS(20243) E20200_CLASS(20244)
E20200_CLASS(20245) E20200_CLASS(20246) E20200_CLASS(20257) E20200_CLASS(20258)
E20200_CLASS(20280) E20200_CLASS(20284) E20200_CLASS(20285) E20200_CLASS(20286) E20200_CLASS(20287)
E20200_CLASS(20288) E20200_CLASS(20289) E20200_CLASS(20290) E20200_CLASS(20291) E20200_CLASS(20294)
E20200_CLASS(20281) E20200_CLASS(20282) E20200_CLASS(20283) E20200_CLASS(20292) E20200_CLASS(20293)
// clang-format on
#undef E20200_CLASS
