// The character spells 500-599 built so far: each class is built from its
// row of numbers (spell_table.cpp) by the kit's constructor protocol.
#pragma once

#include "spells/spell.h"
#include "spells/spell_kit.h"

// Builds a spell of this set into a freshly constructed spell.
void BuildChara500Spell(CSpell& spell, int id, int level, CBattle* battle);

#define CHARA500_CLASS(ID) SPELL_KIT_CLASS(ID, BuildChara500Spell)
CHARA500_CLASS(00508) CHARA500_CLASS(00511) CHARA500_CLASS(00598)
#undef CHARA500_CLASS
