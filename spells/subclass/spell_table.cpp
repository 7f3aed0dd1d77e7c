// The numbers of the subclass skills 1300-1498.
#include "battle/battle.h"
#include "spells/kit_rows.h"
#include "spells/subclass/subclass.h"

using namespace spell_kit;

namespace subclass_table {
using namespace spell_kit::rows;
namespace {

// clang-format off
const SpellRow kSpells[] = {
    // id  name                          target    element  ATK/MAG/DEF/MND      shares    power rule hit     gauge  cost
    {1300, "シールドバッシュ",           ONE,      PHYS,    {120, 0, 0, 0},      {50, 0},  120, PCT, 0,      5000,  6},
    {1301, "シールドディフェンス",       SELF,     PHYS,    {0, 0, 0, 0},        {0, 0},   0,   PCT, 10000,  3000,  3},
    {1310, "穿刺突",                     ONE,      WIND,    {110, 0, 0, 0},      {50, 0},  150, PCT, 20,     6600,  5},
    {1311, "鉄山靠",                     ONE,      NATURE,  {120, 0, 0, 0},      {25, 0},  120, PCT, 0,      5400,  5},
    {1320, "斬一閃",                     ROW2,     PHYS,    {110, 0, 0, 0},      {50, 0},  140, PCT, 12,     3600,  5},
    {1321, "爆炎剣",                     ONE,      FIRE,    {150, 0, 0, 0},      {50, 0},  150, PCT, -12,    5000,  6},
    {1330, "ペネトレイター",             ROW,      WIND,    {0, 120, 0, 0},      {0, 50},  112, PCT, 0,      4800,  4},
    {1331, "アスピリアサージ",           ONE,      MYSTIC,  {0, 140, 0, 0},      {0, 50},  140, PCT, 15,     5400,  5},
    {1340, "回復の祈り",                 ALLY,     SPIRIT,  {-36, -36, 0, 0},    {0, 0},   100, PCT, 10000,  5000,  5},
    {1341, "息災の祈り",                 ALLY,     SPIRIT,  {0, 0, 0, 0},        {0, 0},   0,   PCT, 10000,  3600,  5},
    {1350, "攻性付術",                   ALLY,     FIRE,    {0, 0, 0, 0},        {0, 0},   0,   PCT, 10000,  5000,  4},
    {1351, "防性付術",                   ALLY,     COLD,    {0, 0, 0, 0},        {0, 0},   0,   PCT, 10000,  5000,  4},
    {1360, "禍術・赤の呪い",             ROW,      DARK,    {0, 100, 0, 0},      {0, 50},  140, PCT, 0,      4400,  5},
    {1361, "禍術・黒の呪い",             ROW,      DARK,    {0, 100, 0, 0},      {0, 50},  140, PCT, 0,      4400,  5},
    {1362, "禍術・白の呪い",             ROW,      DARK,    {0, 100, 0, 0},      {0, 50},  140, PCT, 0,      4400,  5},
    {1370, "猛毒香",                     ROW,      NATURE,  {0, 100, 0, 0},      {0, 50},  140, PCT, 0,      5000,  4},
    {1371, "麻痺香",                     ROW,      WIND,    {0, 100, 0, 0},      {0, 50},  140, PCT, 0,      5000,  4},
    {1372, "経毒香",                     ROW,      COLD,    {0, 100, 0, 0},      {0, 50},  140, PCT, 0,      5000,  4},
    {1373, "劇薬香",                     ROW,      DARK,    {0, 100, 0, 0},      {0, 50},  140, PCT, 0,      5000,  4},
    {1380, "魔力分与",                   ALLIES,   MYSTIC,  {0, 0, 0, 0},        {0, 0},   0,   PCT, 10000,  3300,  11},
    {1381, "魔力充填",                   ALLY,     MYSTIC,  {0, 0, 0, 0},        {0, 0},   0,   PCT, 10000,  6000,  2},
    {1390, "偽薬効果",                   ALLY,     NATURE,  {0, 0, 0, 0},        {0, 0},   0,   PCT, 10000,  7000,  3},
    {1391, "香薬治療",                   ALLY,     NATURE,  {0, 0, 0, 0},        {0, 0},   0,   PCT, 10000,  3000,  10},
    {1392, "覚醒のハーブ",               ALLY,     FIRE,    {0, 0, 0, 0},        {0, 0},   0,   PCT, 10000,  5000,  4},
    {1420, "律動のダンス",               EVERYONE, SPIRIT,  {0, 0, 0, 0},        {0, 0},   0,   PCT, 10000,  2500,  4},
    {1421, "蝸牛のダンス",               EVERYONE, DARK,    {0, 0, 0, 0},        {0, 0},   0,   PCT, 10000,  2500,  4},
    {1440, "樹下月閃",                   ONE,      NATURE,  {130, 0, 0, 0},      {50, 0},  130, PCT, 30,     6000,  5},
    {1441, "五月雨切り",                 ROW,      COLD,    {155, 0, 0, 0},      {50, 0},  115, PCT, -6,     5200,  6},
    {1442, "大剣豪の構え",               SELF,     SPIRIT,  {0, 0, 0, 0},        {0, 0},   0,   PCT, 10000,  6600,  4},
    {1450, "サザンクロス",               ALL,      COLD,    {0, 120, 0, 0},      {0, 50},  170, PCT, 50,     2750,  10},
    {1451, "エグゼキューション",         ALL,      DARK,    {0, 155, 0, 0},      {0, 50},  155, PCT, 10,     1000,  11},
    {1452, "大魔術師の詠唱",             SELF,     SPIRIT,  {0, 0, 0, 0},        {0, 0},   0,   PCT, 10000,  6600,  4},
    {1470, "エンチャント・スピネル",     ALLY,     FIRE,    {0, 0, 0, 0},        {0, 0},   0,   PCT, 10000,  6000,  3},
    {1471, "エンチャント・ラズライト",   ALLY,     COLD,    {0, 0, 0, 0},        {0, 0},   0,   PCT, 10000,  6000,  3},
    {1472, "エンチャント・パイロープ",   ALLY,     WIND,    {0, 0, 0, 0},        {0, 0},   0,   PCT, 10000,  6000,  3},
    {1473, "エンチャント・フローライト", ALLY,     NATURE,  {0, 0, 0, 0},        {0, 0},   0,   PCT, 10000,  6000,  3},
    {1480, "暗殺剣",                     ONE,      DARK,    {80, 0, 0, 0},       {50, 0},  280, PCT, 44,     5000,  7},
    {1481, "早駆け",                     SELF,     WIND,    {0, 0, 0, 0},        {0, 0},   0,   PCT, 10000,  7700,  3},
    {1485, "ヴォーパルブレード",         ROW,      WIND,    {154, 0, 0, 0},      {50, 0},  154, PCT, -15,    4500,  9},
    {1486, "魔力の嵐",                   ALL,      VOID,    {0, 140, 0, 0},      {0, 50},  200, PCT, 30,     600,   20},
    {1487, "光の剣",                     ONE,      SPIRIT,  {120, 120, 0, 0},    {0, 25},  120, PCT, 128,    5750,  10},
    {1488, "*破壊*の杖",                 ALL,      DARK,    {80, 80, 0, 0},      {50, 0},  240, PCT, -20,    2400,  20},
    {1489, "体力回復の薬",               SELF,     NATURE,  {-18, -18, 0, 0},    {0, 0},   100, PCT, 10000,  5000,  5},
    {1490, "宣託の札",                   ONE,      DARK,    {0, 90, 0, 0},       {0, 50},  200, PCT, 10000,  1000,  5},
    {1495, "天叢雲剣の一刃",             ONE,      SPIRIT,  {142, 0, 0, 0},      {50, 0},  170, PCT, 20,     4500,  8},
    {1496, "dedevov",                    ALL,      SPIRIT,  {0, 188, 0, 0},      {0, 50},  188, PCT, 0,      660,   16},
    {1497, "ziruvar",                    ALLIES,   SPIRIT,  {0, 0, 0, 0},        {0, 0},   0,   PCT, 100000, 5000,  10},
    {1498, "龍神の吐息",                 ALL,      FIRE,    {125, 125, 0, 0},    {25, 25}, 125, PCT, 50,     0,     20},
};

// One row for each state a skill touches, so a skill may have several: 1488 has seven. The word
// before a number, ADD or SET, belongs to that number alone, and a row can mix the two, as 1392
// does. Entries that begin only at a certain level have no row here; AfterStatuses writes them for
// 1300 and 1341.
const SpellStatus kStatuses[] = {
    // id  state             amount  step     chance   step  aux
    {1301, STATE_DEF,        ADD, 30, 3,      ADD, 10000, 0, 0},
    {1301, STATE_MND,        ADD, 30, 3,      ADD, 10000, 0, 0},
    {1301, STATE_SPD,        ADD, -20, 0,     ADD, 10000, 0, 0},
    {1341, STATE_POISON,     SET, -1, 0,      ADD, 10000, 0, 0},
    {1341, STATE_TERROR,     SET, -1, 0,      ADD, 10000, 0, 0},
    {1350, STATE_ATK,        ADD, 24, 2,      ADD, 10000, 0, 0},
    {1350, STATE_MAG,        ADD, 24, 2,      ADD, 10000, 0, 0},
    {1351, STATE_DEF,        ADD, 24, 2,      ADD, 10000, 0, 0},
    {1351, STATE_MND,        ADD, 24, 2,      ADD, 10000, 0, 0},
    {1360, STATE_ATK,        ADD, -12, -2,    ADD, 100, 0,   0},
    {1361, STATE_MAG,        ADD, -12, -2,    ADD, 100, 0,   0},
    {1362, STATE_DEF,        ADD, -12, -2,    ADD, 100, 0,   0},
    {1362, STATE_MND,        ADD, -12, -2,    ADD, 100, 0,   0},
    {1370, STATE_POISON,     ADD, 8000, 0,    ADD, 100, 2,   0},
    {1371, STATE_PARALYSIS,  ADD, 3000, 0,    ADD, 100, 2,   0},
    {1372, STATE_HEAVY,      ADD, 10000, 0,   ADD, 100, 2,   0},
    {1373, STATE_DEATH,      ADD, 10000, 0,   ADD, 40, 2,    0},
    {1381, 40,               ADD, 100, 0,     SET, 10000, 0, 0},
    {1392, 22,               ADD, 24, 3,      SET, 10000, 0, 1},
    {1442, STATE_ATK,        SET, 30, 2,      ADD, 10000, 0, 0},
    {1442, STATE_DEF,        SET, -30, 2,     ADD, 10000, 0, 0},
    {1442, STATE_MND,        SET, -30, 2,     ADD, 10000, 0, 0},
    {1452, STATE_MAG,        SET, 30, 2,      ADD, 10000, 0, 0},
    {1452, STATE_DEF,        SET, -30, 2,     ADD, 10000, 0, 0},
    {1452, STATE_MND,        SET, -30, 2,     ADD, 10000, 0, 0},
    {1470, 82,               ADD, 100, 0,     SET, 10000, 0, 0},
    {1471, 83,               ADD, 100, 0,     SET, 10000, 0, 0},
    {1472, 84,               ADD, 100, 0,     SET, 10000, 0, 0},
    {1473, 85,               ADD, 100, 0,     SET, 10000, 0, 0},
    {1480, STATE_DEATH,      ADD, 10000, 0,   ADD, 40, 5,    0},
    {1480, STATE_DEF,        SET, -16, -2,    ADD, 100, 0,   0},
    {1481, STATE_SPD,        ADD, 16, 1,      SET, 10000, 0, 0},
    {1488, STATE_POISON,     ADD, 8000, 0,    SET, 60, 4,    0},
    {1488, STATE_PARALYSIS,  ADD, 4800, 0,    SET, 33, 4,    0},
    {1488, STATE_HEAVY,      ADD, 1200, 0,    SET, 50, 4,    0},
    {1488, STATE_SHOCK,      ADD, 100, 0,     SET, 50, 4,    0},
    {1488, STATE_TERROR,     ADD, 16000, 0,   SET, 80, 4,    0},
    {1488, STATE_SILENCE,    ADD, 8000, 0,    SET, 50, 4,    0},
    {1488, STATE_DEATH,      ADD, 100, 0,     SET, 80, 4,    0},
    {1497, STATE_ATK,        SET, 12, 1,      ADD, 10000, 0, 0},
    {1497, STATE_DEF,        SET, 12, 1,      ADD, 10000, 0, 0},
    {1497, STATE_MAG,        SET, 12, 1,      ADD, 10000, 0, 0},
    {1497, STATE_MND,        SET, 12, 1,      ADD, 10000, 0, 0},
    {1497, STATE_SPD,        SET, 12, 1,      ADD, 10000, 0, 0},
};

// Cast from an enemy slot, 1330 takes its own numbers at every level.
const EnemyCastRow kEnemyCast[] = {
    // id  ATK/MAG/DEF/MND    shares   power hit gauge
    {1330, {0, 80, 0, 0},    {0, 50}, 125,  0,  4800},
};
// clang-format on

// The values that follow the level, written before the level rule.
void AdjustValues(CSpell& s) {
    // The level must already be stored in the spell, since the formulas below read it from there
    // and not from a parameter.
    const int L = s.level;
    switch (s.id) {
    // Level 1 gives 0, the same as the row, and level 5 gives 40, so the third damage coefficient
    // starts to count at level 2.
    case 1300: s.damageCoefficients[2] = 10 * (L - 1); break;
    // Falls as the level rises: 25 at level 1, equal to the row's share, and 13 at level 5. The
    // value stays positive through level 9, which matters if the level range is ever widened.
    case 1311: s.defenceShares[0] = 28 - 3 * L; break;
    // The division is between integers, so this is a step and not a slope: levels 1 to 4 keep the
    // row's 3600 and levels 5 to 9 get 4800.
    case 1341: s.gaugeAfterAction = 3600 + 1200 * (L / 5); break;
    // Subtracts from the cost already in the spell, so the row must be copied in first and this
    // may run only once per build. The row's 11 becomes 10 at level 1 and 6 at level 5.
    case 1380: s.cost -= L; break;
    // Level 1 gives 6000, the number in the row, and level 5 gives 7200.
    case 1381: s.gaugeAfterAction = 5700 + 300 * L; break;
    // The cost is relative to the row and the gauge is absolute: the row's cost of 10 becomes 9 at
    // level 1 and 5 at level 5, while the gauge goes from 3000 to 5400. A change of the row's
    // gauge number therefore has no effect, but a change of its cost does.
    case 1391:
        s.cost -= L;
        s.gaugeAfterAction = 2400 + 600 * L;
        break;
    // The four enchantments share one formula: 6000 at level 1, as in their rows, and 8000 at
    // level 5.
    case 1470:
    case 1471:
    case 1472:
    case 1473: s.gaugeAfterAction = 6000 + 500 * (L - 1); break;
    // A row names a single element, here FIRE, so the other three of the breath are switched on by
    // hand. This does not depend on the level.
    case 1498:
        s.elementFlags[ELEMENT_COLD] = 1;
        s.elementFlags[ELEMENT_WIND] = 1;
        s.elementFlags[ELEMENT_NATURE] = 1;
        break;
    // Skills without a case keep the numbers of their row.
    default: break;
    }
}

// The status entries that only some levels have.
void ForTheLevel(StatusSlot& slot, int amount, int chance) {
    // The amount is replaced but the chance is added to what the slot holds, which is the same
    // pairing as the SET and ADD of the 1341 rows in kStatuses.
    slot.amount = amount;
    slot.chance += chance;
}

// The slots are indexed by state, not by order of entry. The changes for 1300 and 1341 touch
// states that have no row under those ids, so they do not pile up on a table entry.
void AfterStatuses(CSpell& s) {
    const int L = s.level;
    // The shock comes in at level 2 with a chance of 34 + 16 = 50 and reaches 74 at level 5; at
    // level 1 the bash has no shock entry from here.
    if (s.id == 1300 && L >= 2) {
        s.statusSlots[STATE_SHOCK].amount += 10000;
        s.statusSlots[STATE_SHOCK].chance += 34 + 8 * L;
    }
    // The thresholds are cumulative: level 2 adds paralysis, level 3 silence as well, and level 4
    // all three. Poison and terror are in the table and so belong to all levels. The amount of -1
    // matches the one those two rows use.
    if (s.id == 1341) {
        if (L >= 2) ForTheLevel(s.statusSlots[STATE_PARALYSIS], -1, 10000);
        if (L >= 3) ForTheLevel(s.statusSlots[STATE_SILENCE], -1, 10000);
        if (L >= 4) ForTheLevel(s.statusSlots[STATE_HEAVY], -1, 10000);
    }
}

// The members are filled by position. Both hooks have the same signature, so the types would not
// reveal a swap of the two: AdjustValues goes first and AfterStatuses last.
const SpellTable kTable = {kSpells, kStatuses, kEnemyCast, AdjustValues, AfterStatuses};

}  // namespace
}  // namespace subclass_table

// The tables have internal linkage, so other files reach them through this function. It fills an
// object the caller already owns and creates nothing; the factory does the creating.
void BuildSubclassSpell(CSpell& s, int id, int level, CBattle* battle) {
    BuildSpell(s, subclass_table::kTable, id, level, battle);
}
