// The skill table and the statistic effects of learned skills.
#include "tables/class_skill.h"

#include "tables/character.h"

namespace {

// Each row of kSkills gives one skill its texts and limits; what a learned skill does to the
// statistics is decided by its id in ApplySkill.
struct SkillRow {
    int id;
    int32_t cost;
    int32_t maxLevel;
    const char* name;
    const char* lines[4];
};

#include "tables/skill_data.inc"

const char kEmpty[] = "";

// The rows by id, found once.
const SkillRow* RowOf(int id) {
    // The lambda runs on the first call only, and its table lasts for the rest of the program. Ids
    // without a row stay null. If two rows share an id, the later one wins, as it does in the
    // constructor.
    static const SkillRow* const* byId = [] {
        static const SkillRow* table[SKILL_ID_COUNT] = {};
        for (const SkillRow& row : kSkills) {
            if (row.id >= 0 && row.id < SKILL_ID_COUNT) table[row.id] = &row;
        }
        return table;
    }();
    return id >= 0 && id < SKILL_ID_COUNT ? byId[id] : nullptr;
}

// Statistic boosts 1-95: per family, per position (HP, MP, TP, ATK, DEF,
// MAG, MND, SPD, EVA, ACC, affinities, resistances), the amount for level L
// is mul * L + L / div (div 0: no second term).
struct BoostAmount {
    int mul;
    // The division is an integer one and drops the remainder: {6, 2} at level 3 gives 18 + 1 = 19.
    int div;
};
struct BoostFamily {
    int firstId;
    int count;
    BoostAmount amount[12];
};
// No family covers ids 45-70 and 79-87, so they change nothing. A family with a count of 8 ends at
// SPD; its last four amounts are zero and never reached.
const BoostFamily kBoostFamilies[] = {
    {1, 12, {{4, 0}, {1, 0}, {2, 0}, {2, 0}, {2, 0}, {2, 0}, {2, 0}, {1, 2}, {6, 0}, {5, 0}, {6, 2}, {3, 0}}},
    {13, 12, {{4, 0}, {1, 0}, {2, 0}, {2, 0}, {2, 0}, {2, 0}, {2, 0}, {1, 2}, {6, 0}, {5, 0}, {6, 2}, {3, 0}}},
    {25, 12, {{12, 0}, {2, 0}, {4, 0}, {10, 0}, {8, 0}, {10, 0}, {8, 0}, {6, 0}, {20, 0}, {12, 0}, {15, 0}, {8, 0}}},
    {37, 8, {{8, 0}, {2, 0}, {3, 0}, {4, 0}, {4, 0}, {4, 0}, {4, 0}, {2, 4}}},
    {71, 8, {{12, 0}, {3, 0}, {4, 0}, {6, 0}, {6, 0}, {6, 0}, {6, 0}, {3, 0}}},
    {88, 8, {{16, 0}, {5, 0}, {6, 0}, {15, 0}, {11, 0}, {15, 0}, {11, 0}, {9, 0}}},
};

// Both ends are included, so 10 to 17 touches eight entries.
void AddRange(int64_t* layer, int first, int last, int32_t amount) {
    for (int i = first; i <= last; ++i) layer[i] += amount;
}

// Relies on ATK, DEF, MAG, MND and SPD being neighbours, indexes 3 to 7.
void AddMainFive(int64_t* base, int32_t amount) { AddRange(base, STAT_ATK, STAT_SPD, amount); }

}  // namespace

// Static, so every CClassSkill shares these two arrays and building another one fills them again.
int32_t CClassSkill::cost[SKILL_ID_COUNT];
int32_t CClassSkill::maxLevel[SKILL_ID_COUNT];

CClassSkill::CClassSkill() {
    // Every id gets defaults first, so ids that no row names can still be read.
    for (int id = 0; id < SKILL_ID_COUNT; ++id) {
        name[id] = kEmpty;
        for (int k = 0; k < 4; ++k) description[k][id] = kEmpty;
        cost[id] = 0;
        maxLevel[id] = 0;
    }
    for (const SkillRow& row : kSkills) {
        if (row.id < 0 || row.id >= SKILL_ID_COUNT) continue;
        name[row.id] = row.name;
        for (int k = 0; k < 4; ++k) description[k][row.id] = row.lines[k];
        cost[row.id] = row.cost;
        maxLevel[row.id] = row.maxLevel;
    }
}

// Each call adds to what the layers already hold, so applying a skill twice counts it twice; the
// layers must be reset before the learned skills are applied anew. Without a party or a record,
// and for record 0, nothing changes.
void CClassSkill::ApplySkill(int32_t number, int32_t id, int32_t L) {
    if (number <= 0 || number >= CHARACTER_RECORD_COUNT || party == nullptr) return;
    CCharacter* c = party->Record(number);
    if (c == nullptr) return;
    int64_t* base = c->statBase;
    int64_t* flat = c->statFlat;

    if (id >= 1 && id <= 95) {
        for (const BoostFamily& f : kBoostFamilies) {
            if (id < f.firstId || id >= f.firstId + f.count) continue;
            // Id 20 at level 5 lies in the family starting at 13: position 7 with {1, 2}, so 5 + 2
            // = 7 is added to base SPD.
            int pos = id - f.firstId;
            const BoostAmount& a = f.amount[pos];
            int32_t amount = a.mul * L + (a.div != 0 ? L / a.div : 0);
            // Maximum HP and ATK to SPD go to the base layer, the rest to the flat layer.
            // Positions 3 to 7 equal their StatIndex values, so pos can index the layer directly.
            switch (pos) {
            case 0: base[STAT_MAX_HP] += amount; break;
            case 1: flat[STAT_MAX_MP] += amount; break;
            case 2: flat[STAT_MAX_TP] += amount; break;
            case 3: case 4: case 5: case 6: case 7: base[pos] += amount; break;
            case 8: flat[STAT_EVA] += amount; break;
            case 9: flat[STAT_ACC] += amount; break;
            // Stops at entry 17, physical; void at 18 is not raised.
            case 10: AddRange(flat, 10, 17, amount); break;
            // Takes in the seven ailment resistances and, at 26, the debuff resistance.
            case 11: AddRange(flat, 19, 26, amount); break;
            }
            return;
        }
        return;
    }

    switch (id) {
    case 176: base[STAT_ATK] += L; base[STAT_SPD] += L; flat[STAT_EVA] += 6 * L; break;
    case 181: flat[STAT_EVA] += 32 * L; break;
    case 196: base[STAT_MAX_HP] += L + L / 2; AddRange(flat, 19, 26, 5 * L); break;
    case 212: flat[STAT_EVA] += 32 * L; break;
    case 306: c->reserveMpRegen += L; break;
    case 388: base[STAT_MAX_HP] += L; AddMainFive(base, L); break;
    case 408: flat[STAT_EVA] += 10 * L; break;
    case 424: base[STAT_MAX_HP] += 10 * L; break;
    case 425: AddRange(flat, 10, 17, 6 * L); AddRange(flat, 19, 26, 4 * L); break;
    // Entry 20 is the paralysis resistance.
    case 429: flat[20] += 128 * L; break;
    case 430: base[STAT_MAG] += 8 * L; break;
    case 433: flat[STAT_MAX_MP] += L; break;
    case 441: base[STAT_MAX_HP] += 7 * L; break;
    case 443: base[STAT_MAX_HP] += 10 * L; break;
    // Skills 446, 447 and 448 do not add up here: 447 counts only while 446 is at level 0, and 448
    // only while both others are.
    case 447:
        if (party->GetSkillLevel(number, 446) == 0) AddRange(flat, 10, 17, 7 * L);
        break;
    case 448:
        if (party->GetSkillLevel(number, 446) == 0 && party->GetSkillLevel(number, 447) == 0)
            AddRange(flat, 19, 26, 4 * L);
        break;
    case 463: base[STAT_SPD] += 4 * L; break;
    case 464: base[STAT_MAX_HP] += 2 * L; AddMainFive(base, 2 * L); break;
    case 466: base[STAT_MAG] += 3 * L; break;
    // Gives way to skill 466 in the same manner.
    case 467:
        if (party->GetSkillLevel(number, 466) == 0) base[STAT_SPD] += 4 * L;
        break;
    case 483: base[STAT_MAG] += L + L / 5; flat[STAT_EVA] += 8 * L; break;
    case 484: base[STAT_SPD] += L; flat[STAT_EVA] += 4 * L; break;
    // Paralysis, heavy and death resistance.
    case 485: flat[20] += 12 * L; flat[21] += 12 * L; flat[25] += 12 * L; break;
    case 1131: base[STAT_MAX_HP] += L; AddMainFive(base, L); break;
    // A trade: level 2 gives 12 ATK for 12 maximum HP and 6 maximum MP. Nothing here keeps the
    // layers from going below zero.
    case 1141: base[STAT_ATK] += 6 * L; base[STAT_MAX_HP] += -6 * L; flat[STAT_MAX_MP] += -3 * L; break;
    case 1151: base[STAT_MAG] += 6 * L; base[STAT_MAX_HP] += -6 * L; flat[STAT_MAX_MP] += -3 * L; break;
    // Only the first four affinities: fire, cold, wind and nature.
    case 1211: AddRange(flat, 10, 13, 3 * L); break;
    case 1221: {
        // One extra point for every five full levels: level 9 gives 10, level 10 gives 12.
        int32_t m = L + L / 5;
        base[STAT_MAX_HP] += m;
        AddMainFive(base, m);
        break;
    }
    case 1222: AddRange(flat, 10, 17, 4 * L); break;
    case 1223: AddRange(flat, 19, 26, 2 * L); break;
    default: break;
    }
}

// Reads the rows directly, so it works without a CClassSkill having been built.
const char* SkillTableName(int id) {
    const SkillRow* row = RowOf(id);
    return row != nullptr && row->name != nullptr ? row->name : kEmpty;
}
