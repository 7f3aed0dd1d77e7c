// Who stands where: slot queries over the party's passives and states, the
// slot exchange and the effects of a member leaving the front row.
#include "battle/battle.h"
#include "party/party.h"
#include "tables/character.h"

// An empty slot gives 0, so the result alone cannot tell it from a unit whose id is 0.
int CBattle::UnitId(int slot) {
    CUnit* u = At(slot);
    return u != nullptr ? u->id : 0;
}

int CBattle::InParty(int characterNumber) {
    for (int s = 0; s < 4; s++) {
        if (units[s] != nullptr && units[s]->id == characterNumber) return 1;
    }
    return 0;
}

int CBattle::InAllMembers(int characterNumber) {
    for (int s = 0; s < 12; s++) {
        if (units[s] != nullptr && units[s]->id == characterNumber) return 1;
    }
    return 0;
}

int CBattle::SkillLevel(int slot, int skillId) {
    CUnit* u = At(slot);
    if (u == nullptr || party == nullptr) return 0;
    return party->GetSkillLevel(u->id, skillId);
}

// Takes the highest level in the front four, not the sum: levels 2 and 3 give 3. Empty slots count
// as 0 because SkillLevel answers 0 for them.
int CBattle::PartyMaxSkill(int skillId) {
    int best = 0;
    for (int s = 0; s < 4; s++) {
        int l = SkillLevel(s, skillId);
        if (l > best) best = l;
    }
    return best;
}

int CBattle::AllMembersMaxSkill(int skillId) {
    int best = 0;
    for (int s = 0; s < 12; s++) {
        int l = SkillLevel(s, skillId);
        if (l > best) best = l;
    }
    return best;
}

// The search starts from 0, so a state that is zero or negative on the whole front row is reported
// as 0.
int CBattle::PartyMaxState(int stateId) {
    int best = 0;
    for (int s = 0; s < 4; s++) {
        if (units[s] != nullptr && units[s]->stateValues[stateId].value > best) best = units[s]->stateValues[stateId].value;
    }
    return best;
}

int CBattle::AllMembersMaxState(int stateId) {
    int best = 0;
    for (int s = 0; s < 12; s++) {
        if (units[s] != nullptr && units[s]->stateValues[stateId].value > best) best = units[s]->stateValues[stateId].value;
    }
    return best;
}

int CBattle::HasEquipment(int slot, int itemId) {
    if (slot < 0 || slot > 11 || units[slot] == nullptr || party == nullptr) return 0;
    int n = units[slot]->id;
    // The unit id indexes party->characters, so it is held to 0..99 before the lookup.
    if (n < 0 || n >= 100 || party->characters[n] == nullptr) return 0;
    for (int e = 0; e < 4; e++) {
        if (party->characters[n]->equipment[e] == itemId) return 1;
    }
    return 0;
}

// Maps the whole percent of health to a band from 1 (full) to 5 (under a quarter): 149 of 200
// gives 74 percent, which is band 3.
int CBattle::HpBand(int64_t hp, int64_t maxHp) {
    if (maxHp <= 0) return 1;  // no party member has one
    int64_t p = hp * 100 / maxHp;
    if (p >= 100) return 1;
    if (p >= 75) return 2;
    if (p >= 50) return 3;
    if (p >= 25) return 4;
    if (p >= 0) return 5;
    return 1;
}

void CBattle::SwapSlots(int a, int b) {
    if (At(a) == nullptr && At(b) == nullptr) return;
    // The test above lets a pair through when just one slot is filled, so both indices are checked
    // before they reach the arrays.
    if (a < 0 || b < 0 || a >= BATTLE_SLOT_COUNT || b >= BATTLE_SLOT_COUNT) return;
    CUnit* t = units[a];
    units[a] = units[b];
    units[b] = t;
    // The gauge travels with its unit; left behind, one unit's progress toward a turn would pass
    // to the other.
    int g = actionGauge[a];
    actionGauge[a] = actionGauge[b];
    actionGauge[b] = g;
}

void CBattle::OnMoveToReserve(int slot) {
    if (slot > 11 || At(slot) == nullptr) return;
    CUnit* u = units[slot];
    auto level = [&](int p) { return SkillLevel(slot, p); };
    // With the skill the state loses one point, without it the state drops to 0: 3 becomes 2 or 0.
    auto lowerOrClear = [&](int32_t& v, int skill) {
        if (level(skill) >= 1) {
            v -= 1;
            if (v < 0) v = 0;
        } else {
            v = 0;
        }
    };
    lowerOrClear(u->stateValues[20].value, 183);
    lowerOrClear(u->stateValues[80].value, 185);
    u->stateValues[STATE_OVERHEAT].value = 0;
    if (u->stateValues[39].value > 0) u->stateValues[39].value -= 1;
    int64_t maxHp = u->stats[STAT_MAX_HP];
    int64_t maxMp = u->stats[STAT_MAX_MP];
    if (int l = level(227); l >= 1) {
        if (u->hp < maxHp) {
            u->hp += maxHp * (l * 6) / 100;
            if (u->hp > maxHp) u->hp = maxHp;
        }
        u->mp += maxMp * (l * 6) / 100;
        if (u->mp > maxMp) u->mp = maxMp;
    }
    if (level(276) >= 1) {
        u->mp += maxMp / 4;
        if (u->mp > maxMp) u->mp = maxMp;
    }
    // Tested after the healing above, so a unit already lifted past the limit keeps its TP. With
    // 1000 maximum HP, 660 still qualifies and 661 does not.
    if (level(302) >= 1 && u->tp >= 1 && u->hp <= maxHp * 66 / 100) {
        u->hp = maxHp;
        u->tp -= 1;
    }
    // Halving rounds down, 5 to 2, and starts at 2, so it never clears the state by itself.
    if (u->stateValues[41].value >= 2 && level(453) == 0) u->stateValues[41].value /= 2;
}

void CBattle::OnMoveToFront(int slot) {}
