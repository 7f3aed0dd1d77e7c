// The numbers of the character spells 600-699 built so far.
#include "battle/battle.h"
#include "spells/kit_rows.h"
#include "platform/platform.h"
#include "spells/chara600_649/chara600.h"

using namespace spell_kit;

namespace chara600_rows {
using namespace spell_kit::rows;
namespace {

// clang-format off
const SpellRow kSpells[] = {
    // id  name            target    element  ATK/MAG/DEF/MND      shares   power rule hit     gauge cost
    {600, "一閃撃",     ONE,      PHYS,    {0, 200, 0, 0},      {0, 50}, 112, PCT, 0,      5500, 3},
    {601, "旋風撃",     ONE,      WIND,    {0, 140, 0, 0},      {0, 50}, 140, PCT, 0,      6800, 3},
    {602, "霜天撃",     ONE,      COLD,    {0, 110, 0, 0},      {0, 50}, 220, PCT, 0,      5500, 3},
    {605, "冥闇の調べ",       EVERYONE, DARK,    {0, 0, 0, 0},        {0, 0},  0,   PCT, 10000,  6000, 3},
    {606, "黒影嵐",     ALL,      DARK,    {0, 150, 0, 0},      {0, 50}, 100, PCT, 0,      4000, 5},
    {607, "焦熱薙",       ROW,      FIRE,    {0, 140, 0, 0},      {0, 50}, 140, PCT, 0,      4500, 4},
    {610, "鉄拳突",       ONE,      PHYS,    {115, 0, 0, 0},      {50, 0}, 115, PCT, 0,      8400, 1},
    {611, "黒影突",     ONE,      DARK,    {100, 100, 0, 0},    {50, 0}, 112, PCT, 0,      6000, 4},
    {612, "断鋼列破",     ROW,      PHYS,    {150, 0, 0, 0},      {50, 0}, 150, PCT, 0,      5200, 4},
    {613, "灼光乱舞",       ALL,      FIRE,    {90, 90, 0, 0},      {0, 50}, 140, PCT, 0,      3000, 6},
    {615, "魔光天墜",     ALL,      MYSTIC,  {0, 156, 0, 0},      {0, 5},  156, PCT, 0,      1800, 10},
    {616, "火焔天墜",     ALL,      FIRE,    {0, 132, 0, 0},      {0, 50}, 140, PCT, 0,      4800, 4},
    {617, "焦熱天墜",     ALL,      FIRE,    {0, 88, 0, 0},       {0, 50}, 240, PCT, 0,      4000, 4},
    {620, "魔光大輪",     ALL,      MYSTIC,  {0, 128, 0, 0},      {0, 50}, 128, PCT, 100000, 4000, 4},
    {625, "樹海撃",     ONE,      NATURE,  {166, 0, 0, 0},      {50, 0}, 150, PCT, 0,      5800, 2},
    {626, "豪撃撃",     ONE,      PHYS,    {250, 0, 0, 0},      {25, 0}, 150, PCT, -25,    0,    7},
    {627, "光輪撃",       ONE,      SPIRIT,  {100, 0, 0, 0},      {50, 0}, 125, PCT, 25,     5500, 3},
    {630, "霊珠斬",       ONE,      SPIRIT,  {120, 0, 0, 0},      {50, 0}, 180, PCT, 0,      8000, 2},
    {631, "剛刃斬",     ONE,      PHYS,    {200, 0, 0, 0},      {25, 0}, 160, PCT, 32,     4800, 3},
    {632, "光輪の覚悟",     SELF,     SPIRIT,  {-40, -40, 0, 0},    {0, 0},  100, PCT, 10000,  3600, 4},
    {633, "祈祷の祈り",     ALLY,     SPIRIT,  {-16, -16, 0, 0},    {0, 0},  100, PCT, 10000,  6500, 1},
    {635, "紅蓮突",       ONE,      FIRE,    {0, 150, 0, 0},      {50, 0}, 150, PCT, 0,      5000, 4},
    {636, "剛刃乱舞",     ALL,      PHYS,    {0, 160, 0, 0},      {50, 0}, 120, PCT, 0,      4000, 6},
    {637, "幻月列破",   ROW,      MYSTIC,  {0, 120, 0, 0},      {0, 50}, 200, PCT, 0,      3600, 5},
    {638, "一閃乱舞",     ALL,      PHYS,    {0, 80, 0, 0},       {0, 50}, 240, PCT, 100,    4000, 5},
    {640, "紅蓮天墜",     ALL,      FIRE,    {0, 156, 0, 0},      {0, 50}, 140, PCT, 60,     3200, 6},
    {641, "蒼氷天墜",     ALL,      COLD,    {0, 170, 0, 0},      {0, 50}, 110, PCT, 10,     4400, 5},
    {642, "烈風天墜",     ALL,      WIND,    {0, 112, 0, 0},      {0, 50}, 180, PCT, 20,     4400, 5},
    {643, "森羅天墜",     ALL,      NATURE,  {0, 136, 0, 0},      {0, 50}, 136, PCT, 20,     4400, 5},
    {644, "魔晶弾",     ONE,      MYSTIC,  {0, 170, 0, 0},      {0, 50}, 170, PCT, 0,      5000, 6},
    {645, "氷華大輪",   ALL,      COLD,    {0, 128, 0, 0},      {0, 50}, 140, PCT, 0,      4000, 5},
    {646, "星辰大輪",     ALL,      MYSTIC,  {0, 120, 0, 0},      {0, 50}, 150, PCT, 25,     4000, 5},
    {647, "奈落の息吹",       ALLY,     DARK,    {0, 0, 0, 0},        {0, 0},  100, PCT, 10000,  0,    5},
    {648, "夜叉大輪",       ALL,      DARK,    {0, 140, 0, 0},      {0, 50}, 188, PCT, 0,      1800, 8},
    {653, "芽吹陣",       ALL,      NATURE,  {0, 88, 0, 0},       {0, 50}, 100, PCT, 0,      6600, 1},
};

// An id may have several rows, and even two for one state: 610 has a plain STATE_SHOCK row and one
// marked ENEMY with other numbers. For 633 the plain rows name three ailments while the ENEMY rows
// add STATE_HEAVY and STATE_TERROR, so a change to one group does not carry over to the other. 607
// has no row because AfterStatuses fills its slots, and 606, 616 and 632 have none because their
// OnHit changes the caster's state values directly.
const SpellStatus kStatuses[] = {
    // id  state             amount             chance         aux  step
    {605, STATE_ATK,       ADD, -33, 0,       ADD, 90, 3,     0,   LAST},
    {605, STATE_DEF,       ADD, -33, 0,       ADD, 90, 3,     0,   LAST},
    {605, STATE_MAG,       ADD, -33, 0,       ADD, 90, 3,     0,   LAST},
    {605, STATE_MND,       ADD, -33, 0,       ADD, 90, 3,     0,   LAST},
    {605, STATE_SPD,       ADD, -33, 0,       ADD, 90, 3,     0,   LAST},
    {610, STATE_SHOCK,     ADD, 10000, 0,     ADD, 40, 4,     0},
    {610, STATE_SHOCK,     SET, 10000, 0,     SET, 120, 0,    0,   ENEMY},
    {611, STATE_TERROR,    ADD, 10000, 0,     ADD, 40, 4,     0},
    {611, STATE_DEF,       ADD, -25, 0,       ADD, 50, 4,     0},
    {611, STATE_TERROR,    SET, 50000, 0,     SET, 100, 0,    0,   ENEMY},
    {611, STATE_DEF,       SET, -150, 0,      SET, 100, 0,    0,   ENEMY},
    {612, STATE_DEF,       ADD, -25, 0,       ADD, 60, 4,     0},
    {612, STATE_DEF,       SET, -25, 0,       SET, 80, 0,     0,   ENEMY},
    {617, STATE_MND,       ADD, -20, -2,      ADD, 112, 2,    0,   LAST},
    {620, STATE_SILENCE,   ADD, 20000, 0,     ADD, 40, 4,     0},
    {627, STATE_PARALYSIS, ADD, 3000, 0,      ADD, 86, 4,     0,   LAST},
    {627, STATE_HEAVY,     ADD, 10000, 0,     ADD, 66, 4,     0,   LAST},
    {627, STATE_SILENCE,   ADD, 10000, 0,     ADD, 66, 4,     0,   LAST},
    {633, STATE_POISON,    SET, -1, 0,        ADD, 1000, 0,   0},
    {633, STATE_PARALYSIS, SET, -1, 0,        ADD, 1000, 0,   0},
    {633, STATE_SILENCE,   SET, -1, 0,        ADD, 1000, 0,   0},
    {633, STATE_POISON,    SET, -1, 0,        ADD, 1000, 0,   0,   ENEMY},
    {633, STATE_PARALYSIS, SET, -1, 0,        ADD, 1000, 0,   0,   ENEMY},
    {633, STATE_HEAVY,     SET, -1, 0,        ADD, 1000, 0,   0,   ENEMY},
    {633, STATE_TERROR,    SET, -1, 0,        ADD, 1000, 0,   0,   ENEMY},
    {633, STATE_SILENCE,   SET, -1, 0,        ADD, 1000, 0,   0,   ENEMY},
    {638, STATE_SPD,       ADD, -20, -4,      SET, 100, 0,    0},
    {638, STATE_PARALYSIS, ADD, 4000, 0,      SET, 80, 0,     0},
    {638, STATE_HEAVY,     ADD, 16000, 0,     SET, 80, 0,     0},
    {638, STATE_SPD,       ADD, -40, -4,      SET, 60, 0,     0,   ENEMY},
    {638, STATE_PARALYSIS, ADD, 4000, 0,      SET, 60, 0,     0,   ENEMY},
    {638, STATE_HEAVY,     ADD, 8000, 0,      SET, 60, 0,     0,   ENEMY},
    {645, STATE_ATK,       SET, -20, 0,       SET, 100, 0,    0},
    {646, STATE_MAG,       SET, -20, 0,       SET, 100, 0,    0},
    {647, STATE_POISON,    SET, -1, 0,        ADD, 10000, 0,  0},
    {647, STATE_PARALYSIS, SET, -1, 0,        ADD, 10000, 0,  0},
    {647, STATE_HEAVY,     SET, -1, 0,        ADD, 10000, 0,  0},
    {647, STATE_TERROR,    SET, -1, 0,        ADD, 10000, 0,  0},
    {647, STATE_SILENCE,   SET, -1, 0,        ADD, 10000, 0,  0},
    {648, STATE_HEAVY,     SET, 20000, 0,     ADD, 100, 0,    0},
    {653, STATE_POISON,    ADD, 6000, 0,      SET, 100, 0,    0},
};

// A second set of numbers for spells of kSpells, matched by id and to be kept in step by hand. The
// two can differ widely: 606 has MAG share 150 and power 100 there but 80 and 150 here, and 633
// goes from -16 to -1200. Not every spell has a row; 620, 640 to 644 and 647, for example, have
// none. 636 alone fills the two extra columns at the end.
const EnemyCastRow kEnemyCast[] = {
    // id  ATK/MAG/DEF/MND         shares   power hit    gauge
    {600, {0, 200, 0, 0},        {0, 50}, 60,   0,     5500},
    {601, {0, 105, 0, 0},        {0, 50}, 105,  0,     6000},
    {602, {0, 50, 0, 0},         {0, 50}, 250,  0,     5500},
    {605, {0, 0, 0, 0},          {0, 0},  0,    10000, 7000},
    {606, {0, 80, 0, 0},         {0, 50}, 150,  10,    4000},
    {607, {0, 100, 0, 0},        {0, 50}, 100,  0,     3000},
    {610, {100, 0, 0, 0},        {50, 0}, 100,  0,     8400},
    {611, {60, 60, 0, 0},        {50, 0}, 100,  0,     6000},
    {612, {66, 0, 0, 0},         {50, 0}, 130,  0,     3300},
    {613, {44, 44, 0, 0},        {0, 50}, 130,  0,     0},
    {615, {0, 100, 0, 0},        {0, 5},  156,  0,     0},
    {616, {0, 90, 0, 0},         {0, 50}, 120,  0,     4800},
    {617, {0, 66, 0, 0},         {0, 50}, 240,  0,     4000},
    {625, {120, 0, 0, 0},        {50, 0}, 120,  0,     5800},
    {626, {200, 0, 0, 0},        {50, 0}, 200,  -25,   4000},
    {627, {100, 0, 0, 0},        {50, 0}, 100,  0,     5500},
    {633, {-1200, -1200, 0, 0},  {0, 0},  100,  10000, 6500},
    {635, {0, 140, 0, 0},        {50, 0}, 140,  10,    5000},
    {636, {0, 100, 0, 0},        {50, 0}, 128,  0,     3500, ENEMY_CAST_ALL, PCT},
    {637, {0, 70, 0, 0},         {0, 50}, 175,  10,    3600},
    {638, {0, 100, 0, 0},        {0, 50}, 100,  100,   4000},
    {645, {0, 66, 0, 0},         {0, 50}, 164,  0,     4000},
    {646, {0, 66, 0, 0},         {0, 50}, 164,  25,    4000},
};
// clang-format on

// 647 waits less the better its caster knows it.
void AdjustValues(CSpell& s) {
    // The gauge column of kSpells holds one fixed number, so a value that depends on the level has
    // to be worked out here. This assignment replaces the 0 in the row of 647 instead of adding to
    // it: level 1 gives 3700 and level 5 gives 4900.
    if (s.id == 647) s.gaugeAfterAction = 300 * s.level + 3400;
}

// 607 picks, at every build, which of the five statistics it lowers: each
// one on a draw of 0 in 0-2.
void AfterStatuses(CSpell& s) {
    // 607 has no rows in kStatuses, so what the loop below adds is all this file gives it in the
    // way of statuses.
    if (s.id != 607) return;
    // The loop relies on the five statistics having consecutive state numbers from STATE_ATK to
    // STATE_SPD. PenaltiesDeepenTheBlow, which the OnHit of 607 calls, sums the same range, so
    // reordering these states would affect both.
    for (int state = STATE_ATK; state <= STATE_SPD; state++) {
        // Each statistic has its own draw, so a build may pick none of them, several or all five.
        // With 0, 1 and 2 equally likely, each is picked one time in three, and about 13 % of
        // builds (32 in 243) lower nothing.
        if (RandomInt(2) != 0) continue;
        // The slot is indexed by the state number itself. The amount is added, so a second pass
        // over the same spell without a reset in between could stack to -50. Two statistics
        // standing at -25 on a target count as 50 in PenaltiesDeepenTheBlow, which with skill 178
        // turns a blow of 200 into 300.
        s.statusSlots[state].amount += -25;
        // Only the chance grows with the level, while the amount stays at -25: the term is 70 at
        // level 1 and 86 at level 5. It passes 100 from level 9 on, and nothing here caps it.
        s.statusSlots[state].chance += 4 * s.level + 66;
    }
}

// The members are filled by position. Both hooks have the same signature, so swapping them would
// still compile. Neither is tied to an id by the table, which is why each tests s.id itself before
// changing anything.
const SpellTable kTable = {kSpells, kStatuses, kEnemyCast, AdjustValues, AfterStatuses};

}  // namespace
}  // namespace chara600_rows

// Fills a spell object that the caller already holds and returns nothing, so the result is
// whatever is left in s.
void BuildChara600Spell(CSpell& s, int id, int level, CBattle* battle) {
    // The hooks of kTable receive only the spell and read s.id and s.level, so both must be stored
    // in s before the hooks run.
    BuildSpell(s, chara600_rows::kTable, id, level, battle);
}
