// The skill table: name, four description lines, cost per level and
// highest level of every skill id 0-1999, and the lasting effects of
// learned skills on a character's statistics.
#pragma once

#include <cstdint>

class RecordParty;

constexpr int SKILL_ID_COUNT = 2000;

// The name the skill table gives skill id ("" for an id without a row).
const char* SkillTableName(int id);

class CClassSkill {
public:
    RecordParty* party = nullptr;
    const char* name[SKILL_ID_COUNT];
    const char* description[4][SKILL_ID_COUNT];

    // Skill points per level and highest learnable level, by skill id.
    static int32_t cost[SKILL_ID_COUNT];
    static int32_t maxLevel[SKILL_ID_COUNT];

    CClassSkill();

    // Adds the statistic effect of one learned skill to record `number`.
    void ApplySkill(int32_t number, int32_t skillId, int32_t level);
};
