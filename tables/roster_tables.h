// Per-roster tables behind the character record: base parameters,
// resistances, skill lists, learnable boosts and the subclass rows.
#pragma once

#include <cstdint>

struct BaseParameterRow {
    int number;
    int expRate, raiseRate, hp, mp, div, tp, atk, def, mag, mnd, spd, eva, acc, rhp, rmp;
};

// Effective entries 10-26: fire, cold, wind, nature, mystic, spirit, dark,
// physical, void, poison, paralysis, heavy, shock, terror, silence, death,
// debuff.
struct ResistanceRow {
    int number;
    int values[17];
};

struct SkillListRow {
    int number;
    int skills[10];     // into slots 20, 21, ...; 0 ends the list
    int awakening[10];  // added after them once the awakening item was obtained
    int spellCount;     // own spells in slots 30 onward
    int awakeningSpell; // 0 for none; goes right after the own spells
};

struct LearnableRow {
    int number;
    int boosts[6];  // general boost ids 1-12; 0 ends the list
};

// Adds `amount` to entries first..last of one layer.
enum ModifierLayer : int { MOD_END = 0, MOD_BASE = 1, MOD_FLAT = 2 };
struct StatModifier {
    int layer;
    int first, last;
    int32_t amount;
};

struct SubclassRow {
    int id;
    int offeredByItem;  // 0: always offered
    int skills[20];     // into slots 40, 41, ...; 0 ends the list
    StatModifier mods[8];  // layer 0 ends the list
};

const BaseParameterRow* GetBaseParameterRow(int number);
const ResistanceRow* GetResistanceRow(int number);
const SkillListRow* GetSkillListRow(int number);
const LearnableRow* GetLearnableRow(int number);
const SubclassRow* GetSubclassRow(int subclass);
