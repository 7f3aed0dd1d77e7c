// The numbers of the twelve basic actions and the construction they share.
#include <cstring>

#include "battle/battle.h"
#include "spells/basic/basic_actions.h"

namespace {

// Display name of the follow-up; the strong follow-up adds a mark of anger.
#define FOLLOW_UP_NAME "追撃"

// Holds the fixed numbers of each basic action and turns them into a ready spell. The constructors
// call BuildBasicAction, which finds the row by id, copies it into the spell and then adjusts it.
// The order of the adjustments matters: early class steps, level rule, caster passives, late class
// steps, each working on what the one before left behind.
const BasicActionRow kBasicActions[] = {
    // id    name                 target                elem              ATK  MAG DEF MND  shares   power hit      gauge cost                      level  passives
    {10000, "直接攻撃",           TARGET_ONE_OPPONENT,  ELEMENT_PHYSICAL, {100, 0, 0, 0},   {50, 0}, 100, 0,       7000, BASIC_COST_NONE,          false, true},
    {10001, "魔法攻撃",           TARGET_ONE_OPPONENT,  ELEMENT_MYSTIC,   {0, 100, 0, 0},   {0, 50}, 100, 0,       7000, BASIC_COST_NONE,          false, true},
    {10010, "反撃・直接攻撃",     TARGET_ONE_OPPONENT,  ELEMENT_PHYSICAL, {100, 0, 0, 0},   {50, 0}, 100, 0,       -1,   BASIC_COST_NONE,          true,  true},
    {10011, "反撃・魔法攻撃",     TARGET_ONE_OPPONENT,  ELEMENT_MYSTIC,   {0, 125, 0, 0},   {0, 50}, 125, 0,       -1,   BASIC_COST_NONE,          false, true},
    {10012, "ポイズンタッチ",     TARGET_ONE_OPPONENT,  ELEMENT_NATURE,   {100, 0, 0, 0},   {50, 0}, 100, 0,       -1,   BASIC_COST_NONE,          true,  true},
    {10013, "反撃・雷鳴打ち",     TARGET_ONE_OPPONENT,  ELEMENT_PHYSICAL, {200, 0, 0, 0},   {50, 0}, 150, 0,       -1,   BASIC_COST_NONE,          true,  true},
    {10020, FOLLOW_UP_NAME,       TARGET_ALL_OPPONENTS, ELEMENT_SPIRIT,   {120, 0, 0, 0},   {50, 0}, 120, 0,       -1,   BASIC_COST_OVERHEAT,      true,  true},
    {10021, FOLLOW_UP_NAME "・怒", TARGET_ALL_OPPONENTS, ELEMENT_SPIRIT,   {200, 0, 0, 0},   {50, 0}, 200, 0,       -1,   BASIC_COST_OVERHEAT,      true,  true},
    {10050, "待機",               TARGET_ONE_OPPONENT,  ELEMENT_PHYSICAL, {-10, -10, 0, 0}, {0, 0},  100, 10000,   5000, BASIC_COST_NONE,          false, false},
    {10060, "集中",               TARGET_ONE_OPPONENT,  ELEMENT_PHYSICAL, {0, 0, 0, 0},     {0, 0},  0,   1000000, 5000, BASIC_COST_RESERVE_REGEN, false, false},
    {10070, "逃走",               TARGET_ONE_OPPONENT,  ELEMENT_PHYSICAL, {0, 0, 0, 0},     {0, 0},  0,   10000,   5000, BASIC_COST_NONE,          false, false},
    {10071, "逃走",               TARGET_SELF,          ELEMENT_PHYSICAL, {0, 0, 0, 0},     {0, 0},  0,   10000,   -1,   BASIC_COST_NONE,          false, false},
};

}  // namespace

const BasicActionRow* FindBasicAction(int id) {
    for (const BasicActionRow& row : kBasicActions) {
        if (row.id == id) return &row;
    }
    return nullptr;
}

void BuildBasicAction(CSpell& s, int id, int level, CBattle* battle) {
    s.battle = battle;
    s.system = battle != nullptr ? battle->system : nullptr;
    s.id = id;
    s.level = level;
    const BasicActionRow* row = FindBasicAction(id);
    // An unknown id leaves a spell with its links, id and level but none of the numbers.
    if (row == nullptr) return;
    // Shorter names are padded with zeros. The last byte is never written, so a name that fills
    // the field relies on that byte being zero already.
    std::strncpy(s.name, row->name, sizeof(s.name) - 1);

    CUnit* caster = s.Caster();
    // Without a battle the slot falls back to 0, which keeps the enemy branches (slot 12 and up)
    // from being taken.
    const int actorSlot = battle != nullptr ? battle->actorSlot : 0;
    switch (row->cost) {
    case BASIC_COST_NONE: s.cost = 0; break;
    // With skill 415 the passives subtract the same value again: an overheat of 8 gives cost 8
    // here and 0 afterwards.
    case BASIC_COST_OVERHEAT: s.cost = caster != nullptr ? caster->stateValues[STATE_OVERHEAT].value : 0; break;
    // A regeneration of 7 gives a cost of -14, that is, 14 MP gained.
    case BASIC_COST_RESERVE_REGEN: s.cost = caster != nullptr ? -2 * caster->reserveMpRegen : 0; break;
    }
    s.targetKind = row->targetKind;
    s.elementFlags[row->element] = 1;
    for (int k = 0; k < 4; k++) s.damageCoefficients[k] = row->coefficients[k];
    s.defenceShares[0] = row->shares[0];
    s.defenceShares[1] = row->shares[1];
    s.powerPercent = row->power;
    s.hitBonus = row->hitBonus;
    s.gaugeAfterAction = row->gaugeAfterAction;

    // Class steps before the passives.
    if (id == 10011 && battle != nullptr && battle->PartyMaxSkill(180) >= 1) {
        s.damageCoefficients[1] = 165;
        s.powerPercent = 165;
    }
    if (id == 10060 && actorSlot >= 12) s.gaugeAfterAction = 1000;

    // The step is taken once from the base power and truncated, so growth is linear. Power 120 at
    // level 4 becomes 120 + 6 x 3 = 138; power 150 has a step of 7, not 7.5.
    if (row->levelRule && s.level >= 2) s.powerPercent += (s.powerPercent * 50 / 1000) * (s.level - 1);

    // Wait must stay out of this: its coefficients add up to -20, which the passives would treat
    // as a heal and answer with stat raises.
    if (row->casterPassives) s.ApplyCasterPassives();

    // Class steps after the passives.
    if (id == 10012) {
        // Amounts add to what the passives gave, but chances replace it. With skill 381 alone,
        // paralysis comes in as 3000 at chance 30 and leaves as 7000 at 90.
        s.statusSlots[STATE_POISON].amount += 10000;
        s.statusSlots[STATE_POISON].chance = 90;
        s.statusSlots[STATE_PARALYSIS].amount += 4000;
        s.statusSlots[STATE_PARALYSIS].chance = 90;
    }
    if (id == 10013) {
        s.statusSlots[STATE_PARALYSIS].amount += 3300;
        s.statusSlots[STATE_PARALYSIS].chance = 10000;
        // Cost, spread and the status slots are not reset, so the paralysis set just above also
        // holds for an enemy.
        if (actorSlot >= 12) {
            // Cast by an enemy: its own numbers, whatever the level and passives did.
            s.damageCoefficients[0] = 100;
            s.damageCoefficients[1] = 0;
            s.damageCoefficients[2] = 0;
            s.damageCoefficients[3] = 0;
            s.defenceShares[0] = 50;
            s.defenceShares[1] = 0;
            s.powerPercent = 150;
            s.hitBonus = 0;
            s.gaugeAfterAction = -1;
        }
    }
}
