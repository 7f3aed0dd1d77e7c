// The character spells 600-699 built so far: each class is built from its
// row of numbers (spell_table.cpp) by the kit's constructor protocol.
#pragma once

#include "spells/spell.h"
#include "spells/spell_kit.h"

// Builds a spell of this set into a freshly constructed spell.
void BuildChara600Spell(CSpell& spell, int id, int level, CBattle* battle);

#define CHARA600_CLASS(ID) SPELL_KIT_CLASS(ID, BuildChara600Spell)
CHARA600_CLASS(00627) CHARA600_CLASS(00633) CHARA600_CLASS(00653)
#undef CHARA600_CLASS
