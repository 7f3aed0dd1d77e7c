// The character spells 700-803 of roster characters 41-56 and the block
// 800-803: each class is built from its row of numbers (spell_table.cpp) by
// the kit's constructor protocol; its animation and its effect at the hit
// live in the file of its character.
#pragma once

#include "spells/spell.h"
#include "spells/spell_kit.h"

// Builds a spell of this set into a freshly constructed spell.
void BuildChara700Spell(CSpell& spell, int id, int level, CBattle* battle);

// States these spells read or write that have no name in the battle core.
namespace chara700_states {
constexpr int MORALE = 20;
constexpr int INVERSION = 38;
constexpr int BOOST = 22;
constexpr int WRATH = 41;
constexpr int DISH_COUNT = 42;
constexpr int RULER_GOOD = 43;
constexpr int RULER_EVIL = 44;
constexpr int INVINCIBLE = 49;
constexpr int READING = 59;
constexpr int DOUBLE_STRIKE = 64;
constexpr int QUARTER_GUARD = 65;
constexpr int DAMAGE_WARD = 66;
constexpr int STATUS_WARD = 67;
constexpr int ENEMY_DISH_COUNT = 98;
constexpr int FAVOURED_SPELL = 68;
constexpr int SHIFT_FIRE = 50;  // ... to 58, the void shift, in element order
}

// The pictures and sound of the glows at the allies' row (738 and 803) and
// of the blow that spends the reading (765 and the enemy skill 20367).
namespace chara700_assets {
extern const spell_kit::BodyAssets ALLIES_GLOW;
extern const spell_kit::BodyAssets READING_BLOW;
}

#define CHARA700_CLASS(ID) SPELL_KIT_CLASS(ID, BuildChara700Spell)
CHARA700_CLASS(00700) CHARA700_CLASS(00701) CHARA700_CLASS(00702)
CHARA700_CLASS(00705) CHARA700_CLASS(00706) CHARA700_CLASS(00707) CHARA700_CLASS(00708)
CHARA700_CLASS(00710) CHARA700_CLASS(00711) CHARA700_CLASS(00712) CHARA700_CLASS(00713)
CHARA700_CLASS(00715) CHARA700_CLASS(00716) CHARA700_CLASS(00717) CHARA700_CLASS(00718) CHARA700_CLASS(00719)
CHARA700_CLASS(00720) CHARA700_CLASS(00721) CHARA700_CLASS(00722) CHARA700_CLASS(00723) CHARA700_CLASS(00724)
CHARA700_CLASS(00725) CHARA700_CLASS(00726) CHARA700_CLASS(00727)
CHARA700_CLASS(00730) CHARA700_CLASS(00731)
CHARA700_CLASS(00735) CHARA700_CLASS(00736) CHARA700_CLASS(00737) CHARA700_CLASS(00738)
CHARA700_CLASS(00740) CHARA700_CLASS(00741) CHARA700_CLASS(00742) CHARA700_CLASS(00743)
CHARA700_CLASS(00745) CHARA700_CLASS(00746) CHARA700_CLASS(00747) CHARA700_CLASS(00748)
CHARA700_CLASS(00750) CHARA700_CLASS(00751) CHARA700_CLASS(00752) CHARA700_CLASS(00753)
CHARA700_CLASS(00755) CHARA700_CLASS(00756) CHARA700_CLASS(00757)
CHARA700_CLASS(00760) CHARA700_CLASS(00761) CHARA700_CLASS(00762)
CHARA700_CLASS(00765) CHARA700_CLASS(00766) CHARA700_CLASS(00767) CHARA700_CLASS(00768)
CHARA700_CLASS(00770) CHARA700_CLASS(00771) CHARA700_CLASS(00772) CHARA700_CLASS(00773)
CHARA700_CLASS(00775) CHARA700_CLASS(00776)
CHARA700_CLASS(00800) CHARA700_CLASS(00801) CHARA700_CLASS(00802) CHARA700_CLASS(00803)
#undef CHARA700_CLASS
