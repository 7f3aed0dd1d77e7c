// A joined roster character with flat, hand-set statistics, as the battle
// and spell tests build their party members.
#pragma once

#include <cstdint>

#include "party/party.h"
#include "tables/character.h"

namespace test_support {

// Max HP as given, MP and TP 100 (half filled), ATK = MAG = atk,
// DEF = MND = def, SPD as given, ACC 100, every affinity 100; no skills, no
// equipment, reserve HP regeneration 10.
inline CCharacter* MakeFlatCharacter(CParty& party, int number, int64_t maxHp, int64_t atk,
                                     int64_t def, int64_t spd, int32_t reserveMpRegen) {
    CCharacter* c = party.characters[number];
    party.joined[number] = 1;
    c->level = 10;
    for (int i = 0; i < STAT_COUNT; i++) c->statEffective[i] = 0;
    c->statEffective[STAT_MAX_HP] = maxHp;
    c->statEffective[STAT_MAX_MP] = 100;
    c->statEffective[STAT_MAX_TP] = 100;
    c->statEffective[STAT_ATK] = atk;
    c->statEffective[STAT_MAG] = atk;
    c->statEffective[STAT_DEF] = def;
    c->statEffective[STAT_MND] = def;
    c->statEffective[STAT_SPD] = spd;
    c->statEffective[STAT_ACC] = 100;
    for (int k = 0; k < ELEMENT_COUNT; k++) c->statEffective[STAT_AFFINITY + k] = 100;
    c->hp = maxHp;
    c->mp = 50;
    c->tp = 50;
    c->reserveHpRegen = 10;
    c->reserveMpRegen = reserveMpRegen;
    for (auto& s : c->skills) s = {0, 0};
    for (auto& e : c->equipment) e = 0;
    return c;
}

// Raises a known skill to `level`, or learns it in the first free slot.
inline void LearnSkill(CCharacter& c, int skillId, int level) {
    for (auto& s : c.skills) {
        if (s.id == 0 || s.id == skillId) {
            s = {skillId, level};
            return;
        }
    }
}

}  // namespace test_support
