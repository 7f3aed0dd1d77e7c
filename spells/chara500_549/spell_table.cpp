// The numbers of the character spells 500-599 built so far. The names are
// those of the skill table, so the spell list and the battle caption agree.
#include "battle/battle.h"
#include "spells/kit_rows.h"
#include "spells/chara500_549/chara500.h"

using namespace spell_kit;

namespace chara500_rows {
using namespace spell_kit::rows;
namespace {

// The ids here are the same set as in the factory's kClasses and the header's class list, so a new
// spell needs an entry in all three. Negative coefficients heal, because pending changes above 0
// count as damage; they stand on rows aimed at allies. Row 508 alone spells out the cost form and
// the flag after it, and the other rows leave both to their defaults. The cost of 27 in row 507
// equals the 27 that CSpell_00507::OnHit subtracts from the caster's MP, so change the two
// together.
const SpellRow kSpells[] = {
    // id  name              target  element  ATK/MAG/DEF/MND       shares    power rule  hit       gauge  cost
    {500, "霊珠撃",       ONE,    SPIRIT,  {88, 88, 0, 0},       {50, 0},  140, PCT,  0,        6000,  2},
    {501, "聖霊陣",       ALL,    SPIRIT,  {120, 120, 0, 0},     {0, 50},  150, PCT,  0,        5000,  5},
    {502, "光輪の加護",   ALLIES, SPIRIT,  {0, -66, 0, 0},       {0, 0},   100, PCT,  100000,   3200,  8},
    {503, "祈祷の加護",   ALLIES, SPIRIT,  {0, 0, 0, 0},         {0, 0},   0,   PCT,  100000,   4800,  7},
    {505, "魔光斬",       ONE,    MYSTIC,  {0, 160, 0, 0},       {0, 50},  120, PCT,  0,        5800,  2},
    {506, "星辰嵐",       ALL,    MYSTIC,  {0, 110, 0, 0},       {0, 50},  175, PCT,  0,        4000,  6},
    {507, "幻月嵐",       ALL,    MYSTIC,  {0, 200, 0, 0},       {0, 50},  240, PCT,  0,        0,     27},
    {508, "秘紋の覚悟",   SELF,   MYSTIC,  {0, 0, 0, 0},         {0, 0},   150, NO,   100000,   8800,  3, COST_FLAT, false},
    {510, "鉄拳の癒し",   ALLY,   PHYS,    {-20, -20, 0, 0},     {0, 0},   100, PCT,  100000,   7000,  1},
    {511, "剛刃の癒し",   ALLY,   PHYS,    {0, 0, 0, 0},         {0, 0},   0,   PCT,  100000,   6600,  2},
    {515, "冥闇天墜",     ALL,    DARK,    {0, 128, 0, 0},       {50, 0},  128, PCT,  0,        5120,  5},
    {516, "聖霊天墜",     ALL,    SPIRIT,  {0, 128, 0, 0},       {0, 50},  128, PCT,  0,        5120,  5},
    {517, "断鋼の守り",   ALLIES, PHYS,    {0, 0, 0, 0},         {0, 0},   0,   PCT,  100000,   6000,  5},
    {518, "一閃の守り",   ALLIES, PHYS,    {0, 0, 0, 0},         {0, 0},   0,   PCT,  100000,   6000,  5},
    {520, "鉄拳穿",       ONE,    PHYS,    {150, 0, 0, 0},       {50, 0},  150, PCT,  0,        6000,  3},
    {521, "旋風大輪",     ALL,    WIND,    {112, 0, 0, 0},       {50, 0},  180, PCT,  0,        5000,  4},
    {525, "鉄拳撃",       ONE,    PHYS,    {140, 0, 0, 0},       {50, 0},  140, PCT,  0,        5670,  4},
    {526, "剛刃撃",       ONE,    PHYS,    {180, 0, 0, 0},       {50, 0},  140, PCT,  0,        1800,  10},
    {527, "天嵐陣",       ALL,    WIND,    {128, 0, 0, 0},       {50, 0},  180, PCT,  0,        5600,  11},
    {528, "森羅陣",       ALL,    NATURE,  {100, 0, 0, 0},       {50, 0},  200, PCT,  0,        4000,  9},
    {530, "樹海嵐",       ALL,    NATURE,  {110, 0, 0, 0},       {50, 0},  140, PCT,  0,        4200,  5},
    {531, "黒影斬",       ONE,    DARK,    {160, 0, 0, 0},       {50, 0},  160, PCT,  0,        5950,  4},
    {532, "霜天薙",       ROW,    COLD,    {125, 0, 0, 0},       {50, 0},  150, PCT,  0,        6620,  3},
    {535, "魔光突",       ONE,    MYSTIC,  {0, 180, 0, 0},       {0, 50},  180, PCT,  0,        6600,  3},
    {536, "黒影乱舞",     ALL,    DARK,    {0, 100, 0, 0},       {0, 0},   100, PCT,  0,        6000,  3},
    {537, "奈落の癒し",   ALLIES, DARK,    {0, -33, 0, 0},       {0, 0},   100, PCT,  10000,    4000,  6},
    {540, "氷華弾",       ONE,    COLD,    {80, 80, 0, 0},       {50, 0},  160, PCT,  0,        5300,  3},
    {541, "凍牙天墜",     ALL,    COLD,    {200, 0, 0, 0},       {50, 0},  112, PCT,  0,        3800,  6},
    {542, "霜天天墜",     ALL,    COLD,    {80, 80, 0, 0},       {50, 0},  120, PCT,  0,        4600,  5},
    {543, "蒼氷の闘気",   SELF,   COLD,    {0, 0, 0, 0},         {0, 0},   0,   NO,   100000,   7000,  5},
    {545, "樹海穿",       ONE,    NATURE,  {0, 120, 0, 60},      {0, 50},  140, PCT,  0,        7000,  3},
    {546, "大地大輪",     ALL,    NATURE,  {0, 160, 0, 72},      {0, 50},  160, PCT,  0,        5500,  10},
    {547, "蔦縛の息吹",   ALLY,   NATURE,  {0, -120, 0, -60},    {0, 0},   100, PCT,  10000000, 5400,  4},
    {548, "森羅の息吹",   ALLY,   NATURE,  {0, 0, 0, 0},         {0, 0},   0,   PCT,  10000000, 7000,  3},
    {598, "祈祷の鼓動",     SELF,   SPIRIT,  {0, 0, 0, 0},         {0, 0},   0,   PCT,  10000,    7600,  4},
};

// Amounts and chances at level 1 with their step per level above 1.
const SpellStatus kStatuses[] = {
    // id  state            amount                chance            aux
    {503, STATE_DEF,       ADD, 42, 4,           ADD, 10000, 0,     0},
    {503, STATE_MND,       ADD, 42, 4,           ADD, 10000, 0,     0},
    {508, STATE_MAG,       ADD, 24, 3,           ADD, 10000, 0,     0},
    {510, STATE_POISON,    SET, -1, 0,           ADD, 10000, 0,     0},
    {510, STATE_TERROR,    SET, -1, 0,           ADD, 10000, 0,     0},
    {511, STATE_ATK,       SET, 10, 2,           ADD, 10000, 0,     0},
    {511, STATE_DEF,       SET, 10, 2,           ADD, 10000, 0,     0},
    {511, STATE_MAG,       SET, 10, 2,           ADD, 10000, 0,     0},
    {511, STATE_MND,       SET, 10, 2,           ADD, 10000, 0,     0},
    {511, STATE_SPD,       SET, 10, 2,           ADD, 10000, 0,     0},
    {517, STATE_ATK,       SET, 24, 3,           ADD, 10000, 0,     0},
    {517, STATE_MAG,       SET, 24, 3,           ADD, 10000, 0,     0},
    {518, STATE_DEF,       SET, 24, 3,           ADD, 10000, 0,     0},
    {518, STATE_MND,       SET, 24, 3,           ADD, 10000, 0,     0},
    {530, STATE_TERROR,    SET, 12000, 800,      ADD, 40, 0,        0},
    {530, STATE_SHOCK,     SET, 1, 0,            ADD, 40, 0,        0},
    {531, STATE_TERROR,    SET, 20000, 1200,     ADD, 55, 0,        0},
    {531, STATE_MND,       SET, -30, -3,         ADD, 100, 0,       0},
    {540, STATE_SPD,       ADD, -44, 0,          ADD, 88, 6,        0},
    {541, STATE_PARALYSIS, ADD, 6000, 200,       SET, 85, 5,        0},
    {542, STATE_SPD,       ADD, -32, 0,          ADD, 75, 5,        0},
    {543, STATE_DEF,       ADD, 54, 4,           ADD, 10000, 0,     0},
    {543, STATE_MND,       ADD, 54, 4,           ADD, 10000, 0,     0},
    {548, STATE_DEF,       ADD, 45, 3,           ADD, 10000, 0,     0},
    {548, STATE_MND,       ADD, 45, 3,           ADD, 10000, 0,     0},
    {598, STATE_ATK,       SET, 30, 2,           ADD, 10000, 0,     0},
    {598, STATE_DEF,       SET, 30, 2,           ADD, 10000, 0,     0},
    {598, STATE_MAG,       SET, 30, 2,           ADD, 10000, 0,     0},
    {598, STATE_MND,       SET, 30, 2,           ADD, 10000, 0,     0},
    {598, STATE_SPD,       SET, 30, 2,           ADD, 10000, 0,     0},
    // what an enemy caster writes after its values
    {500, STATE_PARALYSIS, SET, 10000, 0,        SET, 105, 5,       0, ENEMY},
    {503, STATE_DEF,       SET, 1, 1,            ADD, 10000, 0,     0, ENEMY},
    {503, STATE_MND,       SET, 1, 1,            ADD, 10000, 0,     0, ENEMY},
    {530, STATE_TERROR,    SET, 30000, 0,        SET, 150, 0,       0, ENEMY},
    {530, STATE_SHOCK,     SET, 1, 0,            SET, 150, 0,       0, ENEMY},
    {531, STATE_TERROR,    SET, 50000, 0,        SET, 200, 0,       0, ENEMY},
    {531, STATE_MND,       SET, -100, 0,         SET, 200, 0,       0, ENEMY},
    {540, STATE_SPD,       SET, -200, 0,         SET, 150, 0,       0, ENEMY},
    {541, STATE_PARALYSIS, SET, 10000, 10000,    SET, 100, 0,       0, ENEMY},
    {542, STATE_SPD,       SET, -40, 0,          SET, 132, 1,       0, ENEMY},
};

// The values an enemy caster takes instead; 508 writes its gauge alone.
const EnemyCastRow kEnemyCast[] = {
    // id  ATK/MAG/DEF/MND       shares    power hit     gauge
    {500, {60, 60, 0, 0},       {50, 0},  225,  0,      6000},
    {501, {44, 44, 0, 0},       {0, 50},  156,  0,      4000},
    {502, {0, -3000, 0, 0},     {0, 0},   100,  100000, 4000},
    {503, {0, 0, 0, 0},         {0, 0},   0,    100000, 4800},
    {505, {0, 90, 0, 0},        {0, 50},  164,  0,      6600},
    {506, {0, 75, 0, 0},        {0, 50},  150,  0,      3000},
    {508, {0, 0, 0, 0},         {0, 0},   0,    0,      4400, ENEMY_CAST_GAUGE},
    {515, {0, 80, 0, 0},        {50, 0},  132,  0,      4400},
    {516, {0, 80, 0, 0},        {0, 50},  132,  0,      4400},
    {520, {100, 0, 0, 0},       {50, 0},  600,  0,      2500},
    {521, {75, 0, 0, 0},        {50, 0},  150,  0,      5000},
    {525, {110, 0, 0, 0},       {50, 0},  130,  10,     5500},
    {526, {150, 0, 0, 0},       {50, 0},  150,  10,     3600},
    {527, {100, 0, 0, 0},       {50, 0},  200,  10,     2500},
    {528, {80, 0, 0, 0},        {50, 0},  120,  10,     4000},
    {530, {40, 0, 0, 0},        {0, 0},   100,  0,      5000},
    {531, {100, 0, 0, 0},       {50, 0},  250,  0,      5000},
    {532, {66, 0, 0, 0},        {0, 0},   100,  0,      6600},
    {535, {0, 150, 0, 0},       {0, 50},  150,  0,      5000},
    {536, {0, 80, 0, 0},        {0, 0},   100,  0,      6000},
    {537, {-250, -250, 0, 0},   {0, 0},   250,  10000,  3000, ENEMY_CAST_ALL, PCT},
    {540, {60, 60, 0, 0},       {50, 0},  128,  0,      5300, ENEMY_CAST_ALL, PCT},
    {541, {75, 0, 0, 0},        {50, 0},  75,   0,      2400, ENEMY_CAST_ALL, PCT},
    {542, {30, 30, 0, 0},       {50, 0},  180,  0,      3600, ENEMY_CAST_ALL, PCT},
    {545, {0, 120, 0, 0},       {0, 50},  140,  0,      6000},
    {546, {0, 160, 0, 0},       {0, 50},  160,  0,      4500},
};

// Tests for the battle first, so a spell built without one simply counts as lacking the passive.
// The skill is looked up for the slot that is acting, which is the caster.
bool CasterHas(CSpell& s, int skill) { return s.battle != nullptr && s.battle->SkillLevel(s.battle->actorSlot, skill) > 0; }

// The additions the rows cannot hold: entries that appear from a given
// level, and the passive skill 397 of roster character 10.
void AfterStatuses(CSpell& s) {
    // The slots are indexed by state. Most writes below use +=, so they build on whatever a slot
    // already holds instead of replacing it; a row added later for the same spell and state would
    // therefore sum with them.
    StatusSlot* st = s.statusSlots;
    // The hook belongs to the whole table, so it has to pick out its spells by id. A spell with no
    // case here leaves through the default with its numbers untouched.
    switch (s.id) {
    case 500:
        // The party rows give spell 500 no status at all, since its one row is marked ENEMY, so at
        // level 1 a party caster gets no paralysis from it. The caster's side is not tested here;
        // the level alone decides.
        if (s.level >= 2) {
            st[STATE_PARALYSIS].amount += 4000;
            // The chance climbs with the level while the amount stays at 4000: level 2 adds 70,
            // level 3 adds 75 and level 5 adds 85. A row's step counts from level 1, so it could
            // not leave that level out.
            st[STATE_PARALYSIS].chance += 5 * s.level + 60;
        }
        break;
    case 510:
        // The cure widens with the level. Its rows cover poison and terror from level 1, this adds
        // STATE_HEAVY from level 2, and the next test adds silence from level 3. The tests are
        // separate, not else-branches, so level 3 gets both additions.
        if (s.level >= 2) {
            // The amount is assigned and the chance added, the same SET and ADD pairing with -1
            // and 10000 that the spell's rows use for poison and terror. Keep the four alike if
            // one changes.
            st[STATE_HEAVY].amount = -1;
            st[STATE_HEAVY].chance += 10000;
        }
        if (s.level >= 3) {
            st[STATE_SILENCE].amount = -1;
            st[STATE_SILENCE].chance += 10000;
        }
        break;
    case 547:
        // Spell 547 has no status row, so without passive 397 it heals and nothing more. With it,
        // the spell also raises defence and mind, which is otherwise the work of 548.
        if (CasterHas(s, 397)) {
            for (int state : {STATE_DEF, STATE_MND}) {
                // The 45 matches what the rows of 548 give at level 1, but it has no step: at
                // level 3 those rows give 45 + 2 x 3 = 51, while this stays at 45.
                st[state].amount += 45;
                st[state].chance += 10000;
            }
        }
        break;
    case 548:
        // The counterpart of the case above: 548 keeps its two status rows and takes on the
        // healing of 547 as well. Without the passive its coefficients and power stay at the zeros
        // of its own row.
        if (CasterHas(s, 397)) {
            // These are the coefficients in row 547, copied by hand. A change to that row does not
            // reach this array, so the two must be edited together.
            const int heal[4] = {0, -120, 0, -60};
            // All four are assigned, not added, so the result does not depend on what the row of
            // 548 holds.
            for (int k = 0; k < 4; k++) s.damageCoefficients[k] = heal[k];
            s.defenceShares[0] = s.defenceShares[1] = 0;
            // The row of 548 has a power of 0, so the power has to be set along with the
            // coefficients; 100 is again the figure of row 547.
            s.powerPercent = 100;
        }
        break;
    default:
        break;
    }
}

// The members are given by position. The nullptr holds the fourth place so that AfterStatuses
// lands in the fifth; dropping it would shift the hook into the wrong member.
const SpellTable kTable = {kSpells, kStatuses, kEnemyCast, nullptr, AfterStatuses};

}  // namespace
}  // namespace chara500_rows

// Stands outside chara500_rows because the header declares it globally, and the class macro is
// handed it by that name. The table is reached by its qualified name, which keeps the short row
// words such as ONE and PCT inside their namespace.
void BuildChara500Spell(CSpell& s, int id, int level, CBattle* battle) { BuildSpell(s, chara500_rows::kTable, id, level, battle); }
