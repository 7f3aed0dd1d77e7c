// The numbers of the character spells 650-698.
#include "battle/battle.h"
#include "spells/kit_rows.h"
#include "spells/chara650_699/chara650.h"

using namespace spell_kit;

namespace chara650_table {
using namespace spell_kit::rows;
namespace {

// The ids are the same ones the factory lists, so a new spell needs a row here and an entry there;
// 653, 659, 664, 677 to 679, 689 and 694 have neither. Rows with zero weights and power 0, such as
// 654 or 662, carry their effect in kStatuses instead. 657 is the one row with a negative weight,
// MAG -128 on an ally. Two cells change later: AdjustValues replaces the gauge of 668, and
// AfterStatuses the target of 672 for an enemy caster. Where kEnemyCast repeats an id, tune both:
// 650 has MAG 110 and power 188 here, but 50 and 200 there.
const SpellRow kSpells[] = {
    // id  name              target  element ATK/MAG/DEF/MND     shares   power rule hit     gauge cost
    {650, "星辰陣",           ALL,    MYSTIC, {0, 110, 0, 0},    {0, 50}, 188, PCT, 60,     5000, 4},
    {651, "幻月陣",           ALL,    MYSTIC, {0, 160, 0, 0},    {0, 50}, 160, PCT, 30,     3600, 6},
    {652, "奈落撃",           ONE,    DARK,   {0, 140, 0, 0},    {0, 50}, 140, PCT, 0,      5400, 4},
    {654, "豪撃の構え",       SELF,   PHYS,   {0, 0, 0, 0},      {0, 0},  0,   PCT, 100000, 9800, 5},
    {655, "霊珠嵐",           ALL,    SPIRIT, {0, 110, 0, 0},    {0, 50}, 220, PCT, 10000,  4800, 4},
    {656, "凍牙薙",           ROW,    COLD,   {0, 164, 0, 0},    {0, 50}, 120, PCT, 20,     5800, 3},
    {657, "天嵐の祈り",       ALLY,   WIND,   {0, -128, 0, 0},   {0, 0},  100, PCT, 10000,  4000, 4},
    {658, "森羅の祈り",       ALLY,   NATURE, {0, 0, 0, 0},      {0, 0},  0,   PCT, 10000,  5000, 4},
    {660, "疾風突",           ONE,    WIND,   {0, 160, 0, 0},    {0, 50}, 160, PCT, 0,      5000, 4},
    {661, "旋風乱舞",         ALL,    WIND,   {0, 140, 0, 0},    {0, 50}, 140, PCT, 40,     4500, 5},
    {662, "翠嵐の癒し",       ALLY,   WIND,   {0, 0, 0, 0},      {0, 0},  0,   PCT, 100000, 6600, 4},
    {663, "疾風の癒し",       ALLY,   WIND,   {0, 0, 0, 0},      {0, 0},  0,   PCT, 100000, 6000, 3},
    {665, "樹海弾",           ONE,    NATURE, {150, 0, 0, 0},    {50, 0}, 150, PCT, 0,      6200, 3},
    {666, "旋風弾",           ONE,    WIND,   {180, 0, 0, 0},    {50, 0}, 180, PCT, 0,      2000, 7},
    {667, "天嵐烈波",         ROW,    WIND,   {0, 200, 0, 0},    {0, 50}, 200, PCT, 0,      4750, 4},
    {668, "夜叉の闘気",       SELF,   DARK,   {0, 0, 0, 0},      {0, 0},  0,   PCT, 10000,  0,    6},
    {669, "宵闇弾",           ONE,    DARK,   {100, 0, 0, 0},    {50, 0}, 125, PCT, 25,     5500, 3},
    {670, "幻月大輪",         ALL,    MYSTIC, {0, 140, 0, 0},    {0, 50}, 140, PCT, 0,      4000, 6},
    {671, "樹海大輪",         ALL,    NATURE, {0, 110, 0, 0},    {0, 50}, 180, PCT, 0,      4400, 4},
    {672, "断鋼閃",           ROW,    PHYS,   {100, 125, 0, 0},  {50, 0}, 150, PCT, 0,      6880, 4},
    {673, "祈祷の息吹",       ALLIES, SPIRIT, {0, 0, 0, 0},      {0, 0},  0,   PCT, 100000, 4000, 5},
    {674, "天照の息吹",       ALLIES, SPIRIT, {0, 0, 0, 0},      {0, 0},  0,   PCT, 100000, 4000, 5},
    {675, "断鋼斬",           ONE,    PHYS,   {150, 0, 0, 0},    {50, 0}, 150, PCT, 24,     5500, 3},
    {676, "黒影の構え",       SELF,   DARK,   {0, 0, 0, 0},      {0, 0},  0,   PCT, 100000, 5000, 4},
    {680, "鉄拳嵐",           ALL,    PHYS,   {66, 0, 0, 0},     {50, 0}, 150, PCT, 25,     8000, 1},
    {681, "奈落斬",           ONE,    DARK,   {88, 0, 0, 0},     {50, 0}, 330, PCT, 50,     4800, 3},
    {682, "天嵐嵐",           ALL,    WIND,   {124, 40, 0, 0},   {50, 0}, 148, PCT, 10000,  3440, 5},
    {683, "秘紋の祈り",       ALLIES, MYSTIC, {0, 0, 0, 0},      {0, 0},  0,   PCT, 10000,  3000, 8},
    {684, "魔晶嵐",           ALL,    MYSTIC, {0, 0, 0, 0},      {0, 0},  0,   PCT, 10000,  3000, 16},
    {685, "霊珠突",           ONE,    SPIRIT, {0, 144, 0, 0},    {50, 0}, 144, PCT, 0,      5600, 3},
    {686, "断鋼乱舞",         ALL,    PHYS,   {0, 130, 0, 0},    {50, 0}, 160, PCT, 30,     4000, 5},
    {687, "霜天突",           ONE,    COLD,   {0, 160, 0, 0},    {0, 50}, 160, PCT, 0,      4800, 6},
    {688, "烈風乱舞",         ALL,    WIND,   {0, 175, 0, 0},    {0, 50}, 175, PCT, 0,      3000, 8},
    {690, "剛刃弾",           ONE,    PHYS,   {128, 0, 0, 0},    {50, 0}, 128, PCT, 20,     5500, 5},
    {691, "大地弾",           ONE,    NATURE, {170, 0, 0, 0},    {50, 0}, 170, PCT, 24,     1600, 6},
    {692, "白霧天墜",         ALL,    COLD,   {0, 138, 0, 0},    {0, 50}, 138, PCT, 0,      5000, 4},
    {693, "芽吹天墜",         ALL,    NATURE, {0, 152, 0, 0},    {50, 0}, 164, PCT, 32,     3500, 5},
    {695, "蔦縛穿",           ONE,    NATURE, {164, 0, 0, 0},    {50, 0}, 164, PCT, 0,      6000, 3},
    {696, "大地陣",           ALL,    NATURE, {120, 0, 0, 0},    {50, 0}, 180, PCT, 0,      5000, 6},
    {697, "光輪穿",           ONE,    SPIRIT, {128, 0, 0, 0},    {50, 0}, 200, PCT, 10000,  5400, 5},
    {698, "森羅の鼓動",       SELF,   NATURE, {0, 0, 0, 0},      {0, 0},  0,   PCT, 10000,  4000, 6},
};

// Amounts and chances at level 1 with their step per level above 1, in the
// order each class writes them.
const SpellStatus kStatuses[] = {
    // id  state             amount             chance            aux
    {650, STATE_TERROR,    ADD, 12000, 0,     ADD, 66, 4,       0},
    {650, STATE_SILENCE,   ADD, 12000, 0,     ADD, 66, 4,       0},
    {650, STATE_MND,       ADD, -40, 0,       ADD, 100, 4,      0},
    {651, STATE_SHOCK,     ADD, 100, 0,       ADD, 56, 4,       0},
    {652, STATE_ATK,       ADD, -12, -1,      ADD, 100, 0,      0},
    {652, STATE_DEF,       ADD, -12, -1,      ADD, 100, 0,      0},
    {652, STATE_MAG,       ADD, -12, -1,      ADD, 100, 0,      0},
    {652, STATE_MND,       ADD, -12, -1,      ADD, 100, 0,      0},
    {652, STATE_SPD,       ADD, -12, -1,      ADD, 100, 0,      0},
    {654, STATE_ATK,       SET, 32, 2,        ADD, 10000, 0,    0},
    {654, STATE_DEF,       SET, 32, 2,        ADD, 10000, 0,    0},
    {654, STATE_MAG,       SET, 32, 2,        ADD, 10000, 0,    0},
    {654, STATE_MND,       SET, 32, 2,        ADD, 10000, 0,    0},
    {654, STATE_SPD,       SET, 32, 2,        ADD, 10000, 0,    0},
    {657, STATE_POISON,    SET, -1, 0,        ADD, 1000, 0,     0},
    {657, STATE_PARALYSIS, SET, -1, 0,        ADD, 1000, 0,     0},
    {657, STATE_HEAVY,     SET, -1, 0,        ADD, 1000, 0,     0},
    {657, STATE_TERROR,    SET, -1, 0,        ADD, 1000, 0,     0},
    {657, STATE_SILENCE,   SET, -1, 0,        ADD, 1000, 0,     0},
    {658, STATE_ATK,       SET, 30, 3,        ADD, 10000, 0,    0},
    {658, STATE_DEF,       SET, 30, 3,        ADD, 10000, 0,    0},
    {658, STATE_MAG,       SET, 30, 3,        ADD, 10000, 0,    0},
    {658, STATE_MND,       SET, 30, 3,        ADD, 10000, 0,    0},
    {658, STATE_SPD,       SET, 30, 3,        ADD, 10000, 0,    0},
    {660, STATE_DEF,       ADD, -50, -5,      SET, 100, 0,      0},
    {660, STATE_PARALYSIS, ADD, 5000, 0,      SET, 72, 4,       0},
    {661, STATE_DEF,       ADD, -36, -2,      SET, 100, 0,      0},
    {662, STATE_ATK,       ADD, 52, 4,        SET, 10000, 0,    0},
    {662, STATE_MAG,       ADD, 52, 4,        SET, 10000, 0,    0},
    {662, STATE_PARALYSIS, ADD, 6000, -500,   SET, 120, -8,     0},
    {663, STATE_SPD,       ADD, 56, 4,        SET, 10000, 0,    0},
    {663, STATE_DEF,       ADD, -60, -8,      SET, 140, -10,    0},
    {663, STATE_MND,       ADD, -60, -8,      SET, 140, -10,    0},
    {667, STATE_ATK,       ADD, -25, 0,       ADD, 88, 4,       0},
    {667, STATE_MAG,       ADD, -25, 0,       ADD, 88, 4,       0},
    {668, STATE_ATK,       SET, 80, 8,        ADD, 10000, 0,    0},
    {668, STATE_DEF,       SET, 50, 5,        ADD, 10000, 0,    0},
    {668, STATE_MND,       SET, 50, 5,        ADD, 10000, 0,    0},
    {668, STATE_SPD,       SET, -100, 15,     ADD, 10000, 0,    0},
    {669, STATE_PARALYSIS, ADD, 3000, 0,      ADD, 86, 4,       0},
    {669, STATE_HEAVY,     ADD, 10000, 0,     ADD, 66, 4,       0},
    {669, STATE_TERROR,    ADD, 10000, 0,     ADD, 66, 4,       0},
    {673, STATE_ATK,       ADD, 24, 2,        ADD, 10000, 0,    0},
    {673, STATE_MAG,       ADD, 24, 2,        ADD, 10000, 0,    0},
    {674, STATE_DEF,       ADD, 24, 2,        ADD, 10000, 0,    0},
    {674, STATE_MND,       ADD, 24, 2,        ADD, 10000, 0,    0},
    {676, STATE_ATK,       SET, 50, 5,        ADD, 10000, 0,    0},
    {676, STATE_DEF,       SET, 50, 5,        ADD, 10000, 0,    0},
    {676, STATE_MAG,       SET, 50, 5,        ADD, 10000, 0,    0},
    {676, STATE_MND,       SET, 50, 5,        ADD, 10000, 0,    0},
    {676, STATE_POISON,    SET, 16000, 0,     ADD, 128, -7,     0},
    {676, STATE_PARALYSIS, SET, 8000, 0,      ADD, 128, -7,     0},
    {676, STATE_HEAVY,     SET, 1600, 0,      ADD, 128, -7,     0},
    {683, STATE_SPD,       SET, 32, 3,        ADD, 10000, 0,    0},
    {685, STATE_HEAVY,     SET, 10000, 1000,  SET, 100, 0,      0},
    {687, STATE_ATK,       ADD, -16, 0,       ADD, 100, 0,      0},
    {687, STATE_MAG,       ADD, -16, 0,       ADD, 100, 0,      0},
    {690, STATE_PARALYSIS, ADD, 7200, 0,      ADD, 88, 4,       0},
    {692, STATE_MND,       ADD, -36, 0,       SET, 100, 4,      0},
    {693, STATE_DEF,       ADD, -20, 0,       ADD, 88, 4,       0},
    {698, STATE_DEF,       ADD, 100, 10,      SET, 10000, 0,    0},
    {698, STATE_MND,       ADD, 100, 10,      SET, 10000, 0,    0},
    {698, STATE_PARALYSIS, ADD, 8000, 0,      SET, 128, -8,     0},
    {698, STATE_HEAVY,     ADD, 16000, 0,     SET, 128, -8,     0},
    // An enemy caster's entries, after its values.
    {651, STATE_SHOCK,     SET, 100, 0,       SET, 80, 0,       0, ENEMY},
    {652, STATE_ATK,       SET, -50, 0,       SET, 100, 0,      0, ENEMY},
    {652, STATE_DEF,       SET, -50, 0,       SET, 100, 0,      0, ENEMY},
    {652, STATE_MAG,       SET, -50, 0,       SET, 100, 0,      0, ENEMY},
    {652, STATE_MND,       SET, -50, 0,       SET, 100, 0,      0, ENEMY},
    {652, STATE_SPD,       SET, -50, 0,       SET, 100, 0,      0, ENEMY},
    {660, STATE_DEF,       ADD, -25, -5,      SET, 100, 3,      0, ENEMY},
    {660, STATE_PARALYSIS, ADD, 4000, 0,      SET, 100, 0,      0, ENEMY},
    {661, STATE_DEF,       ADD, -25, -5,      SET, 100, 3,      0, ENEMY},
    {661, STATE_PARALYSIS, ADD, 3500, 0,      SET, 85, 0,       0, ENEMY},
    {662, STATE_ATK,       ADD, 60, 4,        SET, 10000, 0,    0, ENEMY},
    {662, STATE_MAG,       ADD, 60, 4,        SET, 10000, 0,    0, ENEMY},
    {662, STATE_PARALYSIS, ADD, 6000, -500,   SET, 100, 0,      0, ENEMY},
    {663, STATE_SPD,       ADD, 150, 0,       SET, 10000, 0,    0, ENEMY},
    {663, STATE_DEF,       ADD, -20, -8,      SET, 140, -10,    0, ENEMY},
    {663, STATE_MND,       ADD, -20, -8,      SET, 140, -10,    0, ENEMY},
    {667, STATE_ATK,       ADD, -36, 0,       ADD, 112, 0,      0, ENEMY},
    {667, STATE_MAG,       ADD, -36, 0,       ADD, 112, 0,      0, ENEMY},
    {669, STATE_PARALYSIS, ADD, 12000, 0,     ADD, 120, 0,      0, ENEMY},
    {669, STATE_HEAVY,     ADD, 20000, 0,     ADD, 100, 0,      0, ENEMY},
    {669, STATE_TERROR,    ADD, 40000, 0,     ADD, 80, 0,       0, ENEMY},
    {676, STATE_POISON,    SET, 0, 0,         SET, 0, 0,        0, ENEMY},
    {676, STATE_PARALYSIS, SET, 0, 0,         SET, 0, 0,        0, ENEMY},
    {676, STATE_HEAVY,     SET, 0, 0,         SET, 0, 0,        0, ENEMY},
    {683, STATE_SPD,       SET, 66, 3,        ADD, 10000, 0,    0, ENEMY},
    {687, STATE_ATK,       SET, -50, 0,       SET, 128, 0,      0, ENEMY},
    {687, STATE_MAG,       SET, -50, 0,       SET, 128, 0,      0, ENEMY},
    {690, STATE_PARALYSIS, SET, 14400, 0,     SET, 108, 0,      0, ENEMY},
    // Every caster's, as the last step.
    {695, STATE_ATK,       ADD, -12, -1,      SET, 92, 4,       0, LAST},
    {696, STATE_MAG,       ADD, -12, -1,      SET, 92, 4,       0, LAST},
    {696, STATE_SPD,       ADD, -12, -1,      SET, 92, 4,       0, LAST},
};

// A short local name for ENEMY_CAST_VALUES, which the rows 685 to 692 of kEnemyCast pass as their
// last cell to choose the fields they supply. Rows that leave the cell out take the default of
// EnemyCastRow, and 683 passes ENEMY_CAST_COST_AND_GAUGE instead. The choice belongs to the row's
// meaning: 683 has 0 in its hit column where kSpells gives it 10000, so giving it another selector
// is not a neutral edit. With this one, 685 lists MAG 120 and power 100 against 144 and 144 in
// kSpells, while its hit 0 and gauge 5600 are the same in both tables.
constexpr EnemyCastFields KEEP_COST = ENEMY_CAST_VALUES;

// The values an enemy caster takes instead; 654-659, 668, 673, 674, 680,
// 681, 684, 693 and 698 have none.
const EnemyCastRow kEnemyCast[] = {
    // id  ATK/MAG/DEF/MND  shares   power hit     gauge
    {650, {0, 50, 0, 0},   {0, 50}, 200, 60,     5000},
    {651, {0, 90, 0, 0},   {0, 50}, 128, 30,     3600},
    {652, {0, 140, 0, 0},  {0, 50}, 140, 0,      5000},
    {660, {0, 116, 0, 0},  {0, 50}, 116, 10,     6600},
    {661, {0, 100, 0, 0},  {0, 50}, 150, 10,     4000},
    {662, {0, 0, 0, 0},    {0, 0},  0,   10000,  6600},
    {663, {0, 0, 0, 0},    {0, 0},  0,   10000,  6600},
    {665, {120, 0, 0, 0},  {50, 0}, 120, 0,      4400},
    {666, {144, 0, 0, 0},  {50, 0}, 144, 0,      2000},
    {667, {0, 100, 0, 0},  {0, 50}, 150, 20,     4000},
    {669, {100, 0, 0, 0},  {50, 0}, 112, 25,     4000},
    {670, {0, 140, 0, 0},  {0, 50}, 70,  0,      4800},
    {671, {0, 75, 0, 0},   {0, 50}, 150, 32,     4800},
    {672, {125, 0, 0, 0},  {50, 0}, 125, 0,      6000},
    {675, {150, 0, 0, 0},  {50, 0}, 150, 24,     4400},
    {676, {0, 0, 0, 0},    {0, 0},  0,   100000, 8000},
    {682, {80, 40, 0, 0},  {50, 0}, 112, 10000,  1600},
    {683, {0, 0, 0, 0},    {0, 0},  0,   0,      8000, ENEMY_CAST_COST_AND_GAUGE},
    {685, {0, 120, 0, 0},  {50, 0}, 100, 0,      5600, KEEP_COST},
    {686, {0, 90, 0, 0},   {50, 0}, 150, 0,      4000, KEEP_COST},
    {687, {0, 128, 0, 0},  {0, 50}, 128, 0,      4800, KEEP_COST},
    {688, {0, 88, 0, 0},   {0, 50}, 250, 0,      3000, KEEP_COST},
    {690, {108, 0, 0, 0},  {50, 0}, 128, 20,     5500, KEEP_COST},
    {691, {148, 0, 0, 0},  {50, 0}, 148, 24,     1600, KEEP_COST},
    {692, {0, 118, 0, 0},  {0, 50}, 128, 0,      5000, KEEP_COST},
    {695, {115, 0, 0, 0},  {50, 0}, 115, 0,      6000},
    {696, {128, 0, 0, 0},  {50, 0}, 128, 0,      3000},
    {697, {160, 0, 0, 0},  {50, 0}, 160, 10000,  5000},
};

// The gauge of 668 follows the level, set where the others set their fixed
// gauge.
void AdjustValues(CSpell& s) {
    // The hook is shared by the whole set, so the id test keeps the other spells on the gauge of
    // their row. It assigns rather than adds, which makes the 0 in the kSpells row of 668
    // irrelevant to the result: level 1 gives 500 + 1500 = 2000, level 5 gives 4000 and level 10
    // gives 6500. The level must already be stored in the spell when this runs. 668 has no row in
    // kEnemyCast, so both sides use this formula; adding such a row would bring in a second gauge,
    // and the order of the two steps would then matter.
    if (s.id == 668) s.gaugeAfterAction = 500 * s.level + 1500;
}

// 672 cast by an enemy strikes a piercing row (its values follow).
void AfterStatuses(CSpell& s) {
    // The kSpells row can hold just one target, so the enemy's different reach is set here, over
    // the ROW of that row. The test on the caster keeps the plain row for everyone else, and 672
    // has no entries in kStatuses that could depend on the target. The other half of the enemy
    // version is in kEnemyCast: ATK 125 with power 125 and gauge 6000, in place of ATK 100 plus
    // MAG 125 with power 150 and gauge 6880. Anything that needs the real target of a 672 must
    // read it from the built spell, not from the table.
    if (s.id == 672 && CastByEnemy(s)) s.targetKind = TARGET_OPPONENT_ROW_PIERCING;
}

// The members are positional, and both hooks have the same signature, so swapping them would still
// compile while running each at the other's step. Status rows scale by the levels above 1: for 662
// at level 5 the paralysis amount is 6000 - 4 x 500 = 4000 and its chance 120 - 4 x 8 = 88. One id
// and state may occur twice, as 651 with STATE_SHOCK does, once in the general part and once
// marked ENEMY; the marks ENEMY and LAST tie a row to its step, so a row moved between the groups
// needs its mark changed too.
const SpellTable kTable = {kSpells, kStatuses, kEnemyCast, AdjustValues, AfterStatuses};

}  // namespace
}  // namespace chara650_table

// The one way into the tables from outside: they sit in an unnamed namespace, which this file can
// still reach through chara650_table. The whole set goes through the same call, with the id
// choosing the rows and the spell filled in place, so the classes need no numbers of their own.
// Both hooks look at s.id, and AdjustValues also at s.level, so these have to be set before the
// hooks are called. What a spell does beyond its numbers is not decided here but in its class, as
// with 657, whose OnHit ends lowered stats while its rows here deal with the ailments.
void BuildChara650Spell(CSpell& s, int id, int level, CBattle* battle) {
    BuildSpell(s, chara650_table::kTable, id, level, battle);
}
