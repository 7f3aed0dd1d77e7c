// The enemy skills 20400-20499: the kit of the six-bodied boss and of its
// six bodies, the awakening trio, the chaining pairs, the death reactions
// and the personal skills of the deep shadows of roster characters 19 and
// 22-38. Every class is built from its row of numbers (spell_table.cpp);
// its animation and its effect at the hit live in the file of its group.
#pragma once

#include "spells/spell.h"
#include "spells/spell_kit.h"

namespace enemy20400 {
using namespace spell_kit;

// The states without an enumerator that the skills write, by number.
constexpr int kStateDamageBoost = 22;   // the boost of the unit's damage, in percent
constexpr int kStateLastingAll = 32;    // the lasting percent of all five statistics
constexpr int kStateLastingAtk = 33;    // and of ATK, DEF, MAG, MND, SPD (33-37)
constexpr int kStateLastingDef = 34;
constexpr int kStateLastingMag = 35;
constexpr int kStateLastingMnd = 36;
constexpr int kStateLastingSpd = 37;
constexpr int kStateCancelledHits = 66;  // hits whose damage is cancelled
constexpr int kStateStack = 97;          // the stacking value of the shadow of roster character 27

// The display names of the awakening trio (enemies 9465, 9466 and 9467),
// inside the paths of their awakened pictures: img4/Enemy/29_<name>.png.
extern const char* const kTrioNames[3];
// The path of the awakened picture of trio member `member` (0-2).
void AwakenedPicturePath(int member, char* out, int size);

// The streak and ring pictures and the sound of the rising streaks of the
// 20300 set's self-buff, which many shadows repeat unchanged; and the sound
// of its white-out, which the summons and the awakenings repeat.
extern const BodyAssets kRisingStreaks;
extern const BodyAssets kSummonWhiteOut;

// The caster's state `state` rises by `amount` (nothing without a caster).
void RaiseCasterState(CSpell& s, int state, int amount);
}  // namespace enemy20400

// Builds a skill of the set into a freshly constructed spell.
void BuildEnemy20400Spell(CSpell& spell, int id, int level, CBattle* battle);

#define E20400_CLASS(ID) SPELL_KIT_CLASS(ID, BuildEnemy20400Spell)
// clang-format off
E20400_CLASS(20400) E20400_CLASS(20401) E20400_CLASS(20402) E20400_CLASS(20403) E20400_CLASS(20404)
E20400_CLASS(20405) E20400_CLASS(20406) E20400_CLASS(20407) E20400_CLASS(20408) E20400_CLASS(20409)
E20400_CLASS(20410) E20400_CLASS(20411) E20400_CLASS(20438) E20400_CLASS(20439)
E20400_CLASS(20412) E20400_CLASS(20413) E20400_CLASS(20414) E20400_CLASS(20415) E20400_CLASS(20416)
E20400_CLASS(20420) E20400_CLASS(20421) E20400_CLASS(20422) E20400_CLASS(20424) E20400_CLASS(20425)
E20400_CLASS(20426) E20400_CLASS(20429) E20400_CLASS(20430)
E20400_CLASS(20433) E20400_CLASS(20434) E20400_CLASS(20435) E20400_CLASS(20436) E20400_CLASS(20437)
E20400_CLASS(20445)
E20400_CLASS(20440) E20400_CLASS(20441) E20400_CLASS(20442) E20400_CLASS(20443)
E20400_CLASS(20447) E20400_CLASS(20460)
E20400_CLASS(20444) E20400_CLASS(20446) E20400_CLASS(20456) E20400_CLASS(20457) E20400_CLASS(20458)
E20400_CLASS(20459)
E20400_CLASS(20448) E20400_CLASS(20449) E20400_CLASS(20450) E20400_CLASS(20451) E20400_CLASS(20452)
E20400_CLASS(20453) E20400_CLASS(20454) E20400_CLASS(20455) E20400_CLASS(20461) E20400_CLASS(20462)
E20400_CLASS(20463) E20400_CLASS(20464) E20400_CLASS(20465)
E20400_CLASS(20466) E20400_CLASS(20467) E20400_CLASS(20468) E20400_CLASS(20469) E20400_CLASS(20470)
E20400_CLASS(20471) E20400_CLASS(20472) E20400_CLASS(20473) E20400_CLASS(20474) E20400_CLASS(20475)
E20400_CLASS(20476) E20400_CLASS(20477) E20400_CLASS(20478) E20400_CLASS(20479) E20400_CLASS(20480)
E20400_CLASS(20481) E20400_CLASS(20482) E20400_CLASS(20483) E20400_CLASS(20484) E20400_CLASS(20485)
E20400_CLASS(20486) E20400_CLASS(20487) E20400_CLASS(20488) E20400_CLASS(20489) E20400_CLASS(20490)
E20400_CLASS(20491) E20400_CLASS(20492) E20400_CLASS(20493) E20400_CLASS(20494) E20400_CLASS(20495)
E20400_CLASS(20496) E20400_CLASS(20497) E20400_CLASS(20498) E20400_CLASS(20499)
// clang-format on
#undef E20400_CLASS
