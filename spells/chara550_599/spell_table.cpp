// The numbers of the character spells 550-597.
#include "battle/battle.h"
#include "spells/kit_rows.h"
#include "platform/platform.h"
#include "spells/chara550_599/chara550.h"

using namespace spell_kit;

namespace chara550_rows {
using namespace spell_kit::rows;
namespace {

// Holds the numbers of the spells as data and adjusts by code the few that do not fit in rows.
// BuildChara550Spell passes kTable to BuildSpell, which gets the spell rows, the state rows, the
// enemy caster's values and the hook AfterStatuses together. One spell may have several state
// rows, and rows marked ENEMY stand beside the plain ones under the same number. The hook changes
// status slots and coefficients in place, so it relies on the rows having been applied first. A
// row's step can also shrink an effect: 557 lowers DEF by 80 at level 1 and, with step 10, by 60
// at level 3.
const SpellRow kSpells[] = {
    // id  name            target  element           ATK/MAG/DEF/MND    shares    power rule  hit      gauge cost
    {550, "断鋼撃",     ONE,    ELEMENT_PHYSICAL, {148, 0, 0, 0},   {50, 0},  132, PCT, 0,       5800, 3},
    {551, "凍牙波",       ROW,    ELEMENT_COLD,     {100, 0, 0, 0},   {50, 0},  250, PCT, 0,       5400, 5},
    {552, "光輪陣",       ALL,    ELEMENT_SPIRIT,   {0, 200, 0, 0},   {0, 50},  200, PCT, 0,       4000, 6},
    {553, "祈祷撃",     ONE,    ELEMENT_SPIRIT,   {170, 0, 0, 0},   {50, 0},  150, PCT, 0,       4000, 6},
    {555, "鉄拳斬",       ONE,    ELEMENT_PHYSICAL, {125, 0, 0, 0},   {50, 0},  125, PCT, 0,       8800, 2},
    {556, "火焔薙",   ROW,    ELEMENT_FIRE,     {125, 0, 0, 0},   {50, 0},  250, PCT, 0,       6600, 3},
    {557, "焦熱の覚悟",   SELF,   ELEMENT_SPIRIT,   {0, 0, 0, 0},     {0, 0},   0,   PCT, 1000000, 9500, 4},
    {560, "氷華乱舞",       ALL,    ELEMENT_COLD,     {110, 0, 0, 0},   {50, 0},  190, PCT, 0,       5000, 4},
    {561, "大地乱舞",     ALL,    ELEMENT_NATURE,   {140, 0, 0, 0},   {50, 0},  140, PCT, 0,       4000, 4},
    {562, "断鋼突",     ONE,    ELEMENT_PHYSICAL, {235, 0, 0, 0},   {50, 0},  235, PCT, 0,       0,    15},
    {563, "一閃の瞑想",   SELF,   ELEMENT_PHYSICAL, {0, 0, 0, 0},     {0, 0},   0,   PCT, 1000000, 8320, 2},
    {565, "鉄拳弾",       ONE,    ELEMENT_PHYSICAL, {140, 0, 0, 0},   {50, 0},  140, PCT, 0,       5500, 5},
    {566, "黒影弾",       ONE,    ELEMENT_DARK,     {100, 0, 0, 0},   {50, 0},  200, PCT, 0,       6500, 3},
    {567, "奈落天墜",         ALL,    ELEMENT_DARK,     {128, 0, 0, 0},   {50, 0},  164, PCT, 0,       4800, 4},
    {568, "夜叉天墜", ALL,    ELEMENT_DARK,     {250, 0, 0, 0},   {50, 0},  250, PCT, 0,       3200, 6},
    {570, "大地穿",       ONE,    ELEMENT_NATURE,   {150, 0, 0, 0},   {50, 0},  100, PCT, 0,       6000, 3},
    {571, "蔦縛大輪",       ALL,    ELEMENT_NATURE,   {128, 0, 0, 0},   {50, 0},  164, PCT, 0,       4800, 4},
    {572, "森羅大輪",       ALL,    ELEMENT_NATURE,   {135, 0, 0, 0},   {50, 0},  135, PCT, 0,       3600, 6},
    {575, "魔光　星陣",     ALL,    ELEMENT_MYSTIC,   {0, 120, 0, 0},   {0, 50},  148, PCT, 0,       4000, 4},
    {576, "祈祷陣",       ALL,    ELEMENT_SPIRIT,   {0, 110, 0, 0},   {0, 50},  150, PCT, 0,       3200, 7},
    {577, "蔦縛陣",     ALL,    ELEMENT_NATURE,   {0, 140, 0, 0},   {0, 50},  132, PCT, 0,       3700, 5},
    {578, "天照陣",       ALL,    ELEMENT_SPIRIT,   {0, 178, 0, 0},   {0, 50},  178, PCT, 0,       1500, 8},
    {580, "紅蓮斬",         ONE,    ELEMENT_FIRE,     {132, 0, 0, 0},   {50, 0},  132, PCT, 0,       5900, 2},
    {581, "旋風嵐",       ALL,    ELEMENT_WIND,     {128, 0, 0, 0},   {50, 0},  128, PCT, 0,       5000, 4},
    {582, "焦熱嵐",       ALL,    ELEMENT_FIRE,     {140, 0, 0, 0},   {50, 0},  188, PCT, 24,      2000, 7},
    {585, "疾風列破",       ROW,    ELEMENT_WIND,     {130, 0, 0, 0},   {50, 0},  130, PCT, 12,      5400, 2},
    {586, "旋風突",       ONE,    ELEMENT_WIND,     {150, 0, 0, 0},   {50, 0},  150, PCT, 0,       6600, 4},
    {587, "天嵐の癒し",         ALLY,   ELEMENT_WIND,     {0, 0, 0, 0},     {0, 0},   0,   PCT, 100000,  7500, 3},
    {588, "烈風の癒し",       ALLY,   ELEMENT_WIND,     {0, 0, 0, 0},     {0, 0},   0,   PCT, 100000,  4000, 6},
    {590, "疾風弾",     ONE,    ELEMENT_WIND,     {120, 0, 0, 0},   {50, 0},  160, PCT, 20,      6500, 2},
    {591, "大地天墜",         ALL,    ELEMENT_NATURE,   {140, 0, 0, 0},   {50, 0},  140, PCT, 0,       4000, 6},
    {592, "天嵐天墜",       ALL,    ELEMENT_WIND,     {125, 0, 0, 0},   {50, 0},  250, PCT, 0,       600,  5},
    {593, "烈風の守り",       ALLIES, ELEMENT_WIND,     {0, 0, 0, 0},     {0, 0},   0,   PCT, 10000,   5000, 4},
    {595, "冥闇穿",         ONE,    ELEMENT_DARK,     {165, 0, 0, 0},   {50, 0},  165, PCT, 40,      5800, 5},
    {596, "芽吹大輪",     ALL,    ELEMENT_NATURE,   {132, 0, 0, 0},   {50, 0},  148, PCT, 24,      4000, 5},
    {597, "天嵐穿",       ONE,    ELEMENT_WIND,     {110, 0, 0, 0},   {50, 0},  200, PCT, 0,       6000, 4},
};

// Amounts and chances written at level 1, growing by their step per level.
const SpellStatus kStatuses[] = {
    // id  state             amount              chance           aux
    {550, STATE_DEATH,     ADD, 100, 0,        ADD, 40, 4,      0},
    {551, STATE_DEATH,     ADD, 100, 0,        ADD, 40, 6,      0},
    {552, STATE_DEATH,     ADD, 100, 0,        ADD, 32, 3,      0},
    {552, STATE_PARALYSIS, ADD, 3333, 0,       ADD, 40, 4,      0},
    {552, STATE_TERROR,    ADD, 16000, 0,      ADD, 60, 4,      0},
    {552, STATE_ATK,       ADD, -16, 0,        ADD, 60, 3,      0},
    {552, STATE_DEF,       ADD, -16, 0,        ADD, 60, 3,      0},
    {552, STATE_MAG,       ADD, -16, 0,        ADD, 60, 3,      0},
    {552, STATE_MND,       ADD, -16, 0,        ADD, 60, 3,      0},
    {552, STATE_SPD,       ADD, -16, 0,        ADD, 60, 3,      0},
    {557, STATE_ATK,       ADD, 80, 10,        ADD, 10000, 0,   0},
    {557, STATE_DEF,       ADD, -80, 10,       ADD, 10000, 0,   0},
    {557, STATE_MND,       ADD, -80, 10,       ADD, 10000, 0,   0},
    {560, STATE_DEF,       ADD, -24, 0,        ADD, 60, 4,      0},
    {563, STATE_ATK,       ADD, 16, 1,         ADD, 100, 0,     0},
    {563, STATE_DEF,       ADD, 16, 1,         ADD, 100, 0,     0},
    {563, STATE_MAG,       ADD, 16, 1,         ADD, 100, 0,     0},
    {563, STATE_MND,       ADD, 16, 1,         ADD, 100, 0,     0},
    {563, STATE_SPD,       ADD, 16, 1,         ADD, 100, 0,     0},
    {566, STATE_TERROR,    ADD, 50000, 0,      ADD, 66, 3,      0},
    {566, STATE_SILENCE,   ADD, 40000, 0,      ADD, 66, 3,      0},
    {567, STATE_TERROR,    ADD, 14400, 0,      ADD, 100, 5,     0},
    {570, STATE_POISON,    ADD, 40000, 0,      ADD, 100, 3,     0},
    {571, STATE_POISON,    ADD, 24000, 0,      ADD, 88, 3,      0},
    // 576's lowering grows by the level and half the level above 1 (spell_table's step below).
    {576, STATE_DEF,       ADD, 0, 0,          ADD, 80, 5,      0},
    {576, STATE_MND,       ADD, 0, 0,          ADD, 80, 5,      0},
    {581, STATE_ATK,       ADD, -12, -1,       ADD, 90, 3,      0},
    {581, STATE_MAG,       ADD, -12, -1,       ADD, 90, 3,      0},
    {587, STATE_SPD,       SET, 40, 3,         ADD, 10000, 0,   0},
    {591, STATE_POISON,    ADD, 15000, 0,      SET, 64, 4,      0},
    {591, STATE_PARALYSIS, ADD, 5000, 0,       SET, 64, 4,      0},
    {592, STATE_SILENCE,   ADD, 32000, 0,      ADD, 90, 5,      0},
    {593, STATE_SILENCE,   ADD, -1, 0,         ADD, 10000, 0,   0},
    {595, STATE_TERROR,    SET, 16000, 0,      SET, 100, 0,     0},
    {595, STATE_ATK,       ADD, -18, 0,        SET, 100, 0,     0},
    {595, STATE_SPD,       ADD, -18, 0,        SET, 100, 0,     0},
    {597, STATE_PARALYSIS, SET, 5500, 0,       SET, 100, 0,     0},
    {597, STATE_MND,       ADD, -24, 0,        SET, 100, 0,     0},
    // An enemy caster's entries.
    {550, STATE_DEATH,     SET, 100, 0,        SET, 64, 1,      0, ENEMY},
    {551, STATE_DEATH,     SET, 100, 0,        SET, 32, 1,      0, ENEMY},
    {552, STATE_DEATH,     SET, 100, 0,        SET, 24, 0,      0, ENEMY},
    {552, STATE_PARALYSIS, SET, 8000, 0,       SET, 64, 0,      0, ENEMY},
    {552, STATE_TERROR,    SET, 16000, 0,      SET, 80, 0,      0, ENEMY},
    {552, STATE_ATK,       SET, -32, 0,        SET, 64, 0,      0, ENEMY},
    {552, STATE_DEF,       SET, -32, 0,        SET, 64, 0,      0, ENEMY},
    {552, STATE_MAG,       SET, -32, 0,        SET, 64, 0,      0, ENEMY},
    {552, STATE_MND,       SET, -32, 0,        SET, 64, 0,      0, ENEMY},
    {552, STATE_SPD,       SET, -32, 0,        SET, 64, 0,      0, ENEMY},
    {553, STATE_DEATH,     SET, 100, 0,        SET, 88, 1,      0, ENEMY},
    {560, STATE_DEF,       SET, -32, 0,        SET, 100, 0,     0, ENEMY},
    {567, STATE_TERROR,    ADD, 25000, 0,      ADD, 115, 0,     0, ENEMY},
    {570, STATE_POISON,    SET, 50000, 0,      SET, 128, 5,     0, ENEMY},
    {571, STATE_POISON,    SET, 16000, 0,      SET, 98, 5,      0, ENEMY},
    {576, STATE_DEF,       SET, -24, 0,        SET, 75, 0,      0, ENEMY},
    {576, STATE_MND,       SET, -24, 0,        SET, 75, 0,      0, ENEMY},
    {581, STATE_ATK,       ADD, -50, 0,        ADD, 100, 0,     0, ENEMY},
    {581, STATE_MAG,       ADD, -50, 0,        ADD, 100, 0,     0, ENEMY},
    {592, STATE_SILENCE,   SET, 20000, 0,      SET, 90, 10,     0, ENEMY},
    {595, STATE_TERROR,    SET, 16000, 0,      SET, 100, 0,     0, ENEMY},
    {595, STATE_ATK,       ADD, -24, 0,        SET, 100, 0,     0, ENEMY},
    {595, STATE_SPD,       ADD, -24, 0,        SET, 100, 0,     0, ENEMY},
    {597, STATE_PARALYSIS, SET, 12500, 0,      SET, 120, 0,     0, ENEMY},
    {597, STATE_MND,       ADD, -50, 0,        SET, 120, 0,     0, ENEMY},
};

// The values an enemy caster takes instead; 562, 563, 565, 566, 568, 587,
// 588 and 593 have none.
const EnemyCastRow kEnemyCast[] = {
    // id  ATK/MAG/DEF/MND  shares   power hit gauge
    {550, {110, 0, 0, 0}, {50, 0}, 110, 0,  5800},
    {551, {90, 0, 0, 0},  {50, 0}, 110, 0,  4000},
    {552, {0, 100, 0, 0}, {0, 50}, 120, 0,  0},
    {553, {140, 0, 0, 0}, {50, 0}, 128, 10, 2000},
    {555, {70, 0, 0, 0},  {50, 0}, 160, 0,  8000},
    {556, {60, 0, 0, 0},  {50, 0}, 200, 0,  6600},
    {557, {0, 0, 0, 0},   {0, 0},  0,   0,  2500, ENEMY_CAST_COST_AND_GAUGE},
    {560, {66, 0, 0, 0},  {50, 0}, 150, 0,  5000},
    {561, {80, 0, 0, 0},  {50, 0}, 100, 0,  4000},
    {567, {100, 0, 0, 0}, {50, 0}, 100, 0,  4000},
    {570, {100, 0, 0, 0}, {50, 0}, 100, 0,  5000},
    {571, {60, 0, 0, 0},  {50, 0}, 120, 0,  3800},
    {572, {24, 0, 0, 0},  {50, 0}, 640, 48, 2400},
    {575, {0, 75, 0, 0},  {0, 50}, 150, 10, 4000},
    {576, {0, 100, 0, 0}, {0, 50}, 100, 10, 3200},
    {577, {0, 112, 0, 0}, {0, 50}, 112, 10, 3700},
    {578, {0, 160, 0, 0}, {0, 50}, 160, 10, 0},
    {580, {100, 0, 0, 0}, {50, 0}, 132, 0,  5400},
    {581, {60, 0, 0, 0},  {50, 0}, 100, 0,  2500},
    {582, {120, 0, 0, 0}, {50, 0}, 200, 0,  0},
    {585, {88, 0, 0, 0},  {50, 0}, 120, 0,  5400},
    {586, {66, 0, 0, 0},  {50, 0}, 200, 0,  5400},
    {590, {128, 0, 0, 0}, {50, 0}, 160, 20, 7000},
    {591, {80, 0, 0, 0},  {50, 0}, 140, 0,  3000},
    {592, {40, 0, 0, 0},  {50, 0}, 160, 20, 3000},
    {595, {125, 0, 0, 0}, {50, 0}, 125, 40, 4800},
    {596, {66, 0, 0, 0},  {50, 0}, 120, 24, 4000},
    {597, {50, 0, 0, 0},  {50, 0}, 200, 0,  4800},
};

// The additions after the passives the rows cannot hold: the coefficients
// a passive skill gives, 576's uneven step, 593's rolled cures, and 551's
// piercing row when an enemy casts it.
void AfterStatuses(CSpell& s) {
    // A spell may be built without a battle. The passive skills then count as absent, while the
    // changes for 576 and 593 still apply, since they need nothing but the level.
    CBattle* b = s.battle;
    // The skills are looked up by the acting slot; -1 stands in when there is no battle, and every
    // lookup below tests the battle again before it uses the slot.
    const int slot = b != nullptr ? b->actorSlot : -1;
    const int skill400 = b != nullptr ? b->SkillLevel(slot, 400) : 0;
    // Chosen by the id stored in the spell, not by an argument, so id, level and battle must
    // already be set on the object when this hook runs. Numbers without a case keep what their
    // rows gave them.
    switch (s.id) {
    case 550:
    case 551:
    case 553:
        // These three have the shares {50, 0} in their rows, and the skill sets entry 1, at 10 for
        // each skill level: level 3 gives 30. This is an assignment, so the test for a level above
        // 0 keeps the entry as it was when the skill is missing.
        if (skill400 > 0) s.damageCoefficients[1] = 10 * skill400;
        break;
    case 552:
        // The mirror of the case above: 552 has the shares {0, 50}, so here the skill sets entry 0
        // instead of entry 1.
        if (skill400 > 0) s.damageCoefficients[0] = 10 * skill400;
        break;
    case 572:
        // A flat 30 on top of what the entry already holds, the same at any level of skill 488.
        // CSpell_00572::OnHit tests the same skill again for its own extra quarter against
        // poisoned targets, so the skill strengthens this spell in two places.
        if (b != nullptr && b->SkillLevel(slot, 488) > 0) s.damageCoefficients[0] += 30;
        break;
    case 576: {
        // The integer division makes the step uneven, by 1 and 2 in turn, which a fixed step per
        // level in a row cannot express: level 1 gives 18, level 2 gives 19, level 3 gives 21,
        // level 4 gives 22 and level 5 gives 24. The raise the caster gets in CSpell_00576::OnHit
        // follows the same curve, 4 lower at each level, so a change to one curve parts the two.
        const int lowering = s.level + 17 + (s.level - 1) / 2;
        // Subtracted, because a lowering is a negative amount. The plain rows of 576 add 0 here
        // and supply just the chance, so the size of the effect comes from this line and the next.
        s.statusSlots[STATE_DEF].amount -= lowering;
        s.statusSlots[STATE_MND].amount -= lowering;
        break;
    }
    case 593: {
        // 64 at level 1 and 4 more for each level, reaching 100 at level 10. Both rolls below are
        // held against this same number.
        const int chance = 4 * s.level + 60;
        // Paralysis and heaviness are rolled apart, so one cast may cure both, one or neither; the
        // cure of silence has a fixed row and needs no roll. The rolls fall while the spell is
        // being built, so two builds at the same level can differ.
        if (RandomInt(99) < chance) {
            // An amount of -1 marks a cure, as in the silence row of 593. CSpell_00593::OnHit
            // later looks for negative changes in these same states to decide who is healed, so
            // the sign must stay negative.
            s.statusSlots[STATE_PARALYSIS].amount += -1;
            // The same chance as in the silence row. The roll above has already decided whether
            // the cure is part of this cast, and a failed roll leaves both the amount and the
            // chance untouched.
            s.statusSlots[STATE_PARALYSIS].chance += 10000;
        }
        if (RandomInt(99) < chance) {
            s.statusSlots[STATE_HEAVY].amount += -1;
            s.statusSlots[STATE_HEAVY].chance += 10000;
        }
        break;
    }
    default:
        break;
    }
    // Kept outside the switch because 551 already has a case there for skill 400, and both
    // adjustments can apply to one cast. It replaces the ROW target of the spell's row, so it too
    // depends on the row having been applied before.
    if (s.id == 551 && CastByEnemy(s)) s.targetKind = TARGET_OPPONENT_ROW_PIERCING;
}

// Filled by position, so the order must match the members of SpellTable; the fourth is left null.
// The hook comes last and is handed over as a plain function, which is why everything it needs has
// to be reachable from the spell itself.
const SpellTable kTable = {kSpells, kStatuses, kEnemyCast, nullptr, AfterStatuses};

}  // namespace
}  // namespace chara550_rows

// Fills a spell object that the caller already owns and returns nothing. Tables and hook are local
// to this file, so a change to these numbers goes through here.
void BuildChara550Spell(CSpell& s, int id, int level, CBattle* battle) { BuildSpell(s, chara550_rows::kTable, id, level, battle); }
