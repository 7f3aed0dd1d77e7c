// The enemy skills 20100-20149: the generic skills of the second hundred and
// the skills of the first bosses (heals, summons, form changes, stat states
// and the calamities). Every class is built from its row of numbers
// (spell_table.cpp); its animation and its effect at the hit live in the
// file of its group.
#pragma once

#include <cstdint>

#include "spells/spell.h"
#include "spells/spell_kit.h"

// The set is written in the kit's forms.
namespace enemy20100 {
using namespace spell_kit;

// The display name of the boss of the mirror shrine (enemy 9202), whose
// pictures are "img1/Enemy/20_" + name + form + ".png".
extern const char* const MIRROR_BOSS_NAME;
// Replaces the caster's picture by form `form` of the mirror shrine boss.
void TakeBossForm(CSpell& s, int form);
// The caster regains half its maximum HP (through its pending change).
void RegainHalf(CSpell& s);
// Raises the caster's five stat states by `amount`, to at most 100.
void RaiseCasterStats(CSpell& s, int amount);
// Every front-row member the action wounds loses as much maximum HP as the
// damage, keeping at least 1.
void CutMaxHpByDamage(CSpell& s);
}  // namespace enemy20100

// Builds a skill of the set into a freshly constructed spell.
void BuildEnemy20100Spell(CSpell& spell, int id, int level, CBattle* battle);

#define E20100_CLASS(ID) SPELL_KIT_CLASS(ID, BuildEnemy20100Spell)
// clang-format off
E20100_CLASS(20100) E20100_CLASS(20101) E20100_CLASS(20102) E20100_CLASS(20103) E20100_CLASS(20104)
E20100_CLASS(20105) E20100_CLASS(20106) E20100_CLASS(20107) E20100_CLASS(20108) E20100_CLASS(20109)
E20100_CLASS(20110) E20100_CLASS(20111) E20100_CLASS(20112) E20100_CLASS(20113)
E20100_CLASS(20115) E20100_CLASS(20116) E20100_CLASS(20117) E20100_CLASS(20118) E20100_CLASS(20119)
E20100_CLASS(20120) E20100_CLASS(20121) E20100_CLASS(20122) E20100_CLASS(20123) E20100_CLASS(20124)
E20100_CLASS(20125) E20100_CLASS(20126) E20100_CLASS(20127) E20100_CLASS(20128) E20100_CLASS(20129)
E20100_CLASS(20130) E20100_CLASS(20131) E20100_CLASS(20132) E20100_CLASS(20133) E20100_CLASS(20134)
E20100_CLASS(20135) E20100_CLASS(20136) E20100_CLASS(20137) E20100_CLASS(20138) E20100_CLASS(20139)
E20100_CLASS(20140) E20100_CLASS(20141) E20100_CLASS(20142) E20100_CLASS(20143) E20100_CLASS(20144)
E20100_CLASS(20145) E20100_CLASS(20146) E20100_CLASS(20147) E20100_CLASS(20148) E20100_CLASS(20149)
// clang-format on
#undef E20100_CLASS
