// The numbers of the character spells 700-803.
#include <utility>

#include "battle/battle.h"
#include "spells/kit_rows.h"
#include "platform/platform.h"
#include "spells/chara700_899/chara700.h"

using namespace spell_kit;

namespace chara700_table {
using namespace spell_kit::rows;
namespace {

// Holds the numbers of each spell and the rules that change them by caster, level and battle. The
// rows give the starting values, the statuses and the values for a cast by an enemy; three hook
// functions then adjust the spell object in place, reading the caster's states and passive skills.
// kTable ties rows and hooks together, and BuildChara700Spell hands it to BuildSpell. Some hooks
// add to a value and others overwrite it, so the order of the hooks, and of the steps inside them,
// decides the result.
constexpr int BOOST = 22;

// These are starting points, and several rows repeat what a hook computes in its plainest case:
// 765 has 150 and 150, the result of AdjustValues without reading or passive, and 773 has 5600,
// its gauge at level 1. A change to such a row has no effect unless the formula in the hook
// changes too. The ids are the same as those in the factory's list.
const SpellRow kSpells[] = {
    // id  name              target  element ATK/MAG/DEF/MND     shares   power rule hit     gauge cost
    {700, "冥闇撃",         ONE,    DARK,   {200, 0, 0, 0},    {40, 0}, 164, PCT, -16,    5500, 6},
    {701, "秘紋陣",         ALL,    MYSTIC, {0, 240, 0, 0},    {0, 40}, 240, PCT, 40,     4800, 9},
    {702, "焦熱陣",           ALL,    FIRE,   {156, 156, 0, 0},  {50, 0}, 192, PCT, 0,      0,    13},
    {705, "聖霊斬",           ONE,    SPIRIT, {0, 150, 0, 0},    {0, 50}, 150, PCT, 0,      5400, 5},
    {706, "黒影薙",           ROW,    DARK,   {0, 148, 0, 0},    {0, 25}, 160, PCT, 0,      5000, 4},
    {707, "光輪嵐",           ALL,    SPIRIT, {0, 140, 0, 0},    {0, 50}, 140, PCT, 0,      3000, 7},
    {708, "夜叉嵐",           ALL,    DARK,   {0, 132, 0, 0},    {0, 50}, 300, PCT, 0,      600,  10},
    {710, "樹海突",           ONE,    NATURE, {0, 150, 0, 0},    {0, 50}, 120, PCT, 50,     6200, 2},
    {711, "蔦縛乱舞",         ALL,    NATURE, {0, 118, 0, 0},    {0, 50}, 158, PCT, 0,      3000, 5},
    {712, "天嵐乱舞",           ALL,    WIND,   {0, 132, 0, 0},    {0, 50}, 132, PCT, 0,      4000, 5},
    {713, "秘紋乱舞",         ALL,    MYSTIC, {0, 200, 0, 0},    {0, 50}, 200, PCT, 0,      0,    24},
    {715, "霊珠天墜",           ALL,    SPIRIT, {0, 120, 0, 0},    {0, 50}, 120, PCT, 0,      5000, 5},
    {716, "旋風烈波",           ROW,    WIND,   {0, 120, 0, 0},    {0, 25}, 200, PCT, 0,      5000, 5},
    {717, "断鋼弾",         ONE,    PHYS,   {0, 140, 0, 0},    {50, 0}, 140, PCT, 0,      5500, 5},
    {718, "秘紋の守り",       SELF,   MYSTIC, {0, 0, 0, 0},      {0, 0},  0,   PCT, 10000000, 0, 0},
    {719, "天照の守り",       ALLIES, SPIRIT, {0, 0, 0, 0},      {0, 0},  0,   PCT, 100000, 4500, 7},
    {720, "疾風穿",           ONE,    WIND,   {120, 0, 0, 0},    {50, 0}, 120, PCT, 16,     6000, 2},
    {721, "剛刃穿",           ONE,    PHYS,   {170, 0, 0, 0},    {50, 0}, 170, PCT, 0,      6000, 7},
    {722, "秘紋大輪",           ALL,    MYSTIC, {0, 132, 0, 0},    {0, 50}, 132, PCT, 40,     4000, 6},
    {723, "祈祷穿",           ONE,    SPIRIT, {108, 108, 0, 0},  {0, 50}, 160, PCT, 32,     4800, 5},
    {724, "霊珠の息吹",         ALLY,   SPIRIT, {0, 0, 0, 0},      {0, 0},  0,   PCT, 100000, 5000, 4},
    {725, "聖霊撃",           ONE,    SPIRIT, {150, 0, 0, 0},    {0, 0},  150, PCT, 20,     2000, 6},
    {726, "黒影陣",           ALL,    DARK,   {0, 180, 0, 0},    {0, 50}, 140, PCT, 0,      1200, 7},
    {727, "奈落陣",         ALL,    DARK,   {0, 140, 0, 0},    {0, 50}, 140, PCT, 20,     2000, 6},
    {730, "聖霊嵐",     ALL,    SPIRIT, {0, 144, 0, 0},    {0, 20}, 144, PCT, 50,     3300, 6},
    {731, "黒影の祈り",         ALLIES, DARK,   {0, 0, 0, 0},      {0, 0},  0,   PCT, 10000,  0,    9},
    {735, "虚空乱舞",         ALL,    VOID,   {0, 128, 0, 0},    {0, 40}, 128, PCT, 10000,  4500, 5},
    {736, "奈落突",           ONE,    DARK,   {0, 178, 0, 0},    {0, 40}, 128, PCT, 8,      5400, 4},
    {737, "奈落の瞑想",       SELF,   DARK,   {0, 0, 0, 0},      {0, 0},  0,   PCT, 10000,  5000, 8},
    {738, "秘紋の癒し",       ALLIES, DARK,   {0, 0, 0, 0},      {0, 0},  0,   PCT, 10000,  4000, 6},
    {740, "一閃弾",           ONE,    PHYS,   {150, 0, 0, 0},    {50, 0}, 150, PCT, 10000,  4000, 3},
    {741, "光輪天墜",       ALL,    SPIRIT, {100, 0, 0, 0},    {50, 0}, 140, PCT, 4,      4400, 5},
    {742, "祈祷天墜",         ALL,    SPIRIT, {128, 48, 0, 0},   {0, 25}, 128, PCT, 20,     3600, 7},
    {743, "祈祷の守り",       ALLIES, SPIRIT, {0, 0, 0, 0},      {0, 0},  0,   PCT, 10000,  3300, 7},
    {745, "氷華穿",           ONE,    COLD,   {0, 120, 0, 0},    {0, 50}, 140, PCT, 30,     7500, 2},
    {746, "黒影穿",           ONE,    DARK,   {0, 164, 0, 0},    {0, 50}, 164, PCT, -30,    3000, 8},
    {747, "天嵐大輪",         ALL,    WIND,   {0, 136, 0, 0},    {0, 50}, 150, PCT, 0,      4000, 6},
    {748, "祈祷大輪",         ALL,    SPIRIT, {0, 160, 0, 0},    {0, 50}, 160, PCT, 30,     2800, 8},
    {750, "一閃斬",           ONE,    PHYS,   {140, 0, 0, 0},    {50, 0}, 140, PCT, 8,      5800, 3},
    {751, "黒影撃",           ONE,    DARK,   {156, 0, 0, 0},    {50, 0}, 156, PCT, 8,      4500, 4},
    {752, "烈風陣",           ALL,    WIND,   {136, 0, 0, 0},    {50, 0}, 136, PCT, 24,     4000, 6},
    {753, "灼光陣",           ALL,    FIRE,   {120, 0, 0, 0},    {50, 0}, 200, PCT, 0,      3600, 7},
    {755, "星辰斬",           ONE,    MYSTIC, {0, 160, 0, 0},    {0, 50}, 125, PCT, 20,     5400, 5},
    {756, "祈祷嵐",           ALL,    SPIRIT, {0, 132, 0, 0},    {0, 50}, 212, PCT, 10,     1200, 9},
    {757, "光輪の祈り",       ALLY,   SPIRIT, {0, -25, 0, 0},    {0, 0},  100, PCT, 100000, 5000, 4},
    {760, "疾風乱舞",         ALL,    WIND,   {0, 136, 0, 0},    {0, 50}, 136, PCT, 10,     4000, 7},
    {761, "剛刃突",           ONE,    PHYS,   {172, 0, 0, 0},    {50, 0}, 150, PCT, 48,     5250, 4},
    {762, "翠嵐乱舞",         ALL,    WIND,   {124, 124, 0, 0},  {0, 50}, 140, PCT, 0,      3800, 8},  // and nature
    {765, "豪撃弾",           ONE,    PHYS,   {150, 0, 0, 0},    {50, 0}, 150, PCT, -4,     6600, 5},
    {766, "氷華天墜",         ALL,    COLD,   {0, 120, 0, 0},    {0, 50}, 120, PCT, 24,     4000, 4},
    {767, "灼光天墜",         ALL,    FIRE,   {0, 120, 0, 0},    {0, 50}, 120, PCT, 24,     4000, 4},
    {768, "魔晶の守り",       ALLIES, MYSTIC, {0, 0, 0, 0},      {0, 0},  0,   PCT, 10000,  3000, 10},
    {770, "紅蓮穿",           ONE,    FIRE,   {0, 155, 0, 0},    {0, 50}, 155, PCT, -10,    5800, 4},
    {771, "無窮大輪",         ALL,    VOID,   {0, 120, 0, 0},    {0, 50}, 200, PCT, 100,    3000, 5},
    {772, "魔晶大輪",         ALL,    MYSTIC, {0, 166, 0, 0},    {0, 50}, 120, PCT, 0,      4000, 6},
    {773, "空蝉の息吹",       ALLY,   VOID,   {0, 0, 0, 0},      {0, 0},  0,   PCT, 10000,  5600, 5},
    {775, "紅蓮の加護",       ALLY,   VOID,   {0, 0, 0, 0},      {0, 0},  0,   PCT, 10000,  5000, 12},
    {776, "凍牙の加護",       ALLY,   VOID,   {0, 0, 0, 0},      {0, 0},  0,   PCT, 10000,  5000, 6},
    {800, "鉄拳の加護",       ALLIES, PHYS,   {-5, 0, 0, 0},     {0, 0},  100, NO,   10000, 4000, 8},
    {801, "聖霊の構え",       SELF,   SPIRIT, {0, 0, 0, 0},      {0, 0},  0,   NO,   10000, 7000, 8},
    {802, "夜叉陣",           ALL,    DARK,   {140, 0, 0, 0},    {50, 0}, 140, PCT, 10000,  2800, 5},
    {803, "森羅の加護",       ALLIES, NATURE, {0, 0, 0, 0},      {0, 0},  0,   PCT, 10000,  6000, 10},
};

// Amounts and chances at level 1 with their step per level above 1.
const SpellStatus kStatuses[] = {
    // id  state         amount                  chance                aux step
    {705, STATE_DEATH, STATUS_ADD, 24000, 0,  STATUS_ADD, 50, 4,     0, LAST},
    {706, STATE_DEATH, STATUS_ADD, 24000, 0,  STATUS_ADD, 33, 3,     0, LAST},
    {707, STATE_DEATH, STATUS_ADD, 1000, 0,   STATUS_ADD, 74, 4,     0, LAST},
    {708, STATE_DEATH, STATUS_ADD, 1000, 0,   STATUS_ADD, 108, 5,    0, LAST},
    {715, STATE_PARALYSIS, STATUS_ADD, 3800, 0, STATUS_ADD, 54, 4,   0, LAST},
    {715, STATE_SPD,   STATUS_ADD, -25, 0,    STATUS_ADD, 54, 4,     0, LAST},
    {719, STATE_DEF,   STATUS_ADD, 42, 4,     STATUS_ADD, 10000, 0,  0},
    {719, STATE_MND,   STATUS_ADD, 42, 4,     STATUS_ADD, 10000, 0,  0},
    {721, STATE_SHOCK, STATUS_ADD, 100, 0,    STATUS_ADD, 50, 5,     0, LAST},
    {722, STATE_ATK,   STATUS_ADD, -16, -2,   STATUS_ADD, 88, 0,     0, LAST},
    {722, STATE_MAG,   STATUS_ADD, -16, -2,   STATUS_ADD, 88, 0,     0, LAST},
    {722, STATE_SPD,   STATUS_ADD, -16, -2,   STATUS_ADD, 88, 0,     0, LAST},
    {723, STATE_SILENCE, STATUS_ADD, 10000, 0, STATUS_SET, 60, 5,    0, LAST},
    {723, STATE_ATK,   STATUS_ADD, -24, 0,    STATUS_SET, 60, 5,     0, LAST},
    {723, STATE_DEF,   STATUS_ADD, -24, 0,    STATUS_SET, 60, 5,     0, LAST},
    {726, STATE_ATK, STATUS_ADD, -6, -2, STATUS_SET, 100, 0, 0, LAST},
    {726, STATE_DEF, STATUS_ADD, -6, -2, STATUS_SET, 100, 0, 0, LAST},
    {726, STATE_MAG, STATUS_ADD, -6, -2, STATUS_SET, 100, 0, 0, LAST},
    {726, STATE_MND, STATUS_ADD, -6, -2, STATUS_SET, 100, 0, 0, LAST},
    {726, STATE_SPD, STATUS_ADD, -6, -2, STATUS_SET, 100, 0, 0, LAST},
    {727, STATE_POISON, STATUS_ADD, 8000, 0, STATUS_SET, 50, 3, 0, LAST},
    {727, STATE_PARALYSIS, STATUS_ADD, 2000, 0, STATUS_SET, 50, 3, 0, LAST},
    {727, STATE_HEAVY, STATUS_ADD, 8000, 0, STATUS_SET, 50, 3, 0, LAST},
    {727, STATE_SHOCK, STATUS_ADD, 100, 0, STATUS_SET, 50, 3, 0, LAST},
    {727, STATE_TERROR, STATUS_ADD, 8000, 0, STATUS_SET, 50, 3, 0, LAST},
    {727, STATE_SILENCE, STATUS_ADD, 8000, 0, STATUS_SET, 50, 3, 0, LAST},
    {727, STATE_DEATH, STATUS_ADD, 100, 0, STATUS_SET, 50, 3, 0, LAST},
    {730, STATE_PARALYSIS, STATUS_ADD, 8000, 0, STATUS_ADD, 80, 4,   0},
    {730, STATE_SHOCK, STATUS_ADD, 100, 0,    STATUS_ADD, 88, 4,     0},
    {730, STATE_SILENCE, STATUS_ADD, 12000, 0, STATUS_ADD, 80, 4,    0},
    {730, STATE_PARALYSIS, STATUS_SET, 20000, 0, STATUS_SET, 88, 4,  0, ENEMY},
    {730, STATE_SHOCK, STATUS_SET, 100, 0,    STATUS_SET, 100, 4,    0, ENEMY},
    {730, STATE_SILENCE, STATUS_SET, 12000, 0, STATUS_SET, 100, 4,   0, ENEMY},
    {731, STATE_ATK, STATUS_ADD, 36, 2, STATUS_SET, 10000, 0, 0},
    {731, STATE_DEF, STATUS_ADD, 36, 2, STATUS_SET, 10000, 0, 0},
    {731, STATE_MAG, STATUS_ADD, 36, 2, STATUS_SET, 10000, 0, 0},
    {731, STATE_MND, STATUS_ADD, 36, 2, STATUS_SET, 10000, 0, 0},
    {731, STATE_SPD, STATUS_ADD, 36, 2, STATUS_SET, 10000, 0, 0},
    {731, STATE_ATK, STATUS_SET, 1, 1, STATUS_SET, 10000, 0, 0, ENEMY},
    {731, STATE_DEF, STATUS_SET, 1, 1, STATUS_SET, 10000, 0, 0, ENEMY},
    {731, STATE_MAG, STATUS_SET, 1, 1, STATUS_SET, 10000, 0, 0, ENEMY},
    {731, STATE_MND, STATUS_SET, 1, 1, STATUS_SET, 10000, 0, 0, ENEMY},
    {731, STATE_SPD, STATUS_SET, 1, 1, STATUS_SET, 10000, 0, 0, ENEMY},
    {736, STATE_SHOCK, STATUS_ADD, 100, 0,    STATUS_ADD, 100, 0,    0},
    {736, STATE_TERROR, STATUS_ADD, 12000, 0, STATUS_ADD, 100, 0,    0},
    {736, STATE_DEATH, STATUS_ADD, 100, 0,    STATUS_ADD, 80, 0,     0},
    {737, STATE_ATK, STATUS_ADD, 60, 3, STATUS_SET, 10000, 0, 0},
    {737, STATE_DEF, STATUS_ADD, 60, 3, STATUS_SET, 10000, 0, 0},
    {737, STATE_MAG, STATUS_ADD, 60, 3, STATUS_SET, 10000, 0, 0},
    {737, STATE_MND, STATUS_ADD, 60, 3, STATUS_SET, 10000, 0, 0},
    {737, STATE_SPD, STATUS_ADD, 60, 3, STATUS_SET, 10000, 0, 0},
    {737, STATE_ATK, STATUS_SET, 1, 1, STATUS_SET, 10000, 0, 0, ENEMY},
    {737, STATE_DEF, STATUS_SET, 1, 1, STATUS_SET, 10000, 0, 0, ENEMY},
    {737, STATE_MAG, STATUS_SET, 1, 1, STATUS_SET, 10000, 0, 0, ENEMY},
    {737, STATE_MND, STATUS_SET, 1, 1, STATUS_SET, 10000, 0, 0, ENEMY},
    {737, STATE_SPD, STATUS_SET, 1, 1, STATUS_SET, 10000, 0, 0, ENEMY},
    {738, BOOST,       STATUS_ADD, 16, 2,     STATUS_SET, 10000, 0,  1},
    {738, BOOST,       STATUS_SET, 1, 1,      STATUS_SET, 10000, 0,  1, ENEMY},
    {742, STATE_PARALYSIS, STATUS_ADD, 4000, 0, STATUS_ADD, 54, 4,   0, LAST},
    {742, STATE_HEAVY, STATUS_ADD, 12000, 0,  STATUS_ADD, 74, 4,     0, LAST},
    {745, STATE_SHOCK, STATUS_ADD, 4000, 0,   STATUS_ADD, 66, 3,     0},
    {745, STATE_SHOCK, STATUS_SET, 4000, 0,   STATUS_SET, 150, 0,    0, ENEMY},
    {746, STATE_SHOCK, STATUS_ADD, 4000, 0,   STATUS_ADD, 88, 0,     0},
    {746, STATE_SILENCE, STATUS_ADD, 12000, 1500, STATUS_ADD, 100, 0, 0},
    {746, STATE_ATK,   STATUS_ADD, -12, -1,   STATUS_ADD, 75, 0,     0},
    {746, STATE_DEF,   STATUS_ADD, -12, -1,   STATUS_ADD, 75, 0,     0},
    {746, STATE_MAG,   STATUS_ADD, -12, -1,   STATUS_ADD, 75, 0,     0},
    {746, STATE_MND,   STATUS_ADD, -12, -1,   STATUS_ADD, 75, 0,     0},
    {746, STATE_SPD,   STATUS_ADD, -12, -1,   STATUS_ADD, 75, 0,     0},
    {746, STATE_SHOCK, STATUS_SET, 4000, 0,   STATUS_SET, 100, 0,    0, ENEMY},
    {746, STATE_SILENCE, STATUS_SET, 15000, 0, STATUS_SET, 100, 0,   0, ENEMY},
    {746, STATE_ATK,   STATUS_SET, -66, 0,    STATUS_SET, 100, 0,    0, ENEMY},
    {746, STATE_DEF,   STATUS_SET, -66, 0,    STATUS_SET, 100, 0,    0, ENEMY},
    {746, STATE_MAG,   STATUS_SET, -66, 0,    STATUS_SET, 100, 0,    0, ENEMY},
    {746, STATE_MND,   STATUS_SET, -66, 0,    STATUS_SET, 100, 0,    0, ENEMY},
    {746, STATE_SPD,   STATUS_SET, -66, 0,    STATUS_SET, 100, 0,    0, ENEMY},
    {753, STATE_POISON, STATUS_SET, 12000, 0, STATUS_SET, 80, 0,     0, ENEMY},
    {803, BOOST,       STATUS_ADD, 34, 4,     STATUS_SET, 10000, 0,  1},
    {719, STATE_ATK,   STATUS_ADD, 33, 4,     STATUS_ADD, 10000, 0,  0, ENEMY},
    {719, STATE_DEF,   STATUS_ADD, 33, 4,     STATUS_ADD, 10000, 0,  0, ENEMY},
    {719, STATE_MAG,   STATUS_ADD, 33, 4,     STATUS_ADD, 10000, 0,  0, ENEMY},
    {719, STATE_MND,   STATUS_ADD, 33, 4,     STATUS_ADD, 10000, 0,  0, ENEMY},
    {719, STATE_SPD,   STATUS_ADD, 33, 4,     STATUS_ADD, 10000, 0,  0, ENEMY},
};

// A row has no column for target, element or cost, so AfterStatuses sets the different targets of
// an enemy's spell by hand. 717 has no row either; Companions writes its enemy values directly. As
// an example, 713 goes from MAG 200 and power 200 to 300 and 300.
const EnemyCastRow kEnemyCast[] = {
    // id  ATK/MAG/DEF/MND    shares   power hit   gauge
    {700, {150, 0, 0, 0},    {50, 0}, 150,  -16,  4000},
    {701, {0, 120, 0, 0},    {0, 50}, 120,  40,   2400},
    {702, {80, 80, 0, 0},    {50, 0}, 200,  0,    0},
    {705, {0, 110, 0, 0},    {0, 50}, 100,  0,    6400},
    {706, {0, 90, 0, 0},     {0, 50}, 158,  0,    4000},
    {707, {0, 110, 0, 0},    {0, 50}, 128,  32,   2400},
    {708, {0, 80, 0, 0},     {0, 50}, 240,  12,   0},
    {710, {0, 120, 0, 0},    {0, 50}, 100,  50,   6500},
    {711, {0, 80, 0, 0},     {0, 50}, 144,  0,    4000},
    {712, {0, 132, 0, 0},    {0, 50}, 132,  0,    1000},
    {713, {0, 300, 0, 0},    {0, 50}, 300,  0,    600},
    {715, {0, 88, 0, 0},     {0, 50}, 132,  0,    3200},
    {716, {0, 144, 0, 0},    {0, 50}, 100,  -10,  3600},
    {718, {0, 0, 0, 0},      {0, 0},  0,    10000000, 8800},
    {719, {0, 0, 0, 0},      {0, 0},  0,    10000000, 2000},
    {720, {90, 0, 0, 0},     {50, 0}, 100,  10000000, 6000},
    {721, {90, 0, 0, 0},     {50, 0}, 150,  0,    4000},
    {722, {0, 75, 0, 0},     {0, 50}, 100,  0,    4000},
    {723, {60, 60, 0, 0},    {0, 50}, 100,  32,   4800},
    {725, {1000, 0, 0, 0},   {0, 0},  100,  100,  3000},
    {726, {0, 40, 0, 0},     {0, 50}, 350,  0,    4000},
    {727, {0, 75, 0, 0},     {0, 50}, 100,  20,   2500},
    {730, {0, 85, 0, 0},     {0, 25}, 100,  50,   2000},
    {731, {0, 66, 0, 0},     {0, 50}, 1000, 10000, 2500},
    {735, {0, 60, 0, 0},     {0, 50}, 1000, 10000, 2500},
    {736, {0, 125, 0, 0},    {0, 50}, 150,  8,    5400},
    {737, {0, 0, 0, 0},      {0, 0},  0,    10000, 4000},
    {738, {0, 0, 0, 0},      {0, 0},  0,    10000, 4000},
    {742, {100, 32, 0, 0},   {0, 50}, 128,  20,   3600, ENEMY_CAST_VALUES},
    {745, {0, 75, 0, 0},     {0, 50}, 100,  30,   8500},
    {746, {0, 105, 0, 0},    {0, 50}, 120,  -30,  3800},
    {747, {0, 70, 0, 0},     {0, 50}, 150,  0,    3000},
    {748, {0, 70, 0, 0},     {0, 50}, 150,  30,   3000},
    {750, {80, 0, 0, 0},     {50, 0}, 135,  8,    6400},
    {751, {66, 0, 0, 0},     {50, 0}, 300,  8,    3500},
    {752, {80, 0, 0, 0},     {50, 0}, 100,  24,   4000},
    {753, {60, 0, 0, 0},     {50, 0}, 150,  0,    2000},
    {760, {0, 80, 0, 0},     {0, 50}, 128,  10,   4000},
    {761, {120, 0, 0, 0},    {50, 0}, 120,  48,   4500},
    {762, {66, 66, 0, 0},    {0, 50}, 112,  0,    2800},
    {765, {150, 0, 0, 0},    {50, 0}, 150,  -24,  1000},
    {770, {0, 100, 0, 0},    {0, 50}, 150,  -10,  5000},
    {771, {0, 100, 0, 0},    {0, 50}, 100,  100,  3000},
    {772, {0, 120, 0, 0},    {0, 50}, 120,  0,    2000},
};

// A missing caster reads as 0, so the tests for a state of at least 1 fail and the spell keeps its
// plain form. The state index is not checked.
int CasterState(CSpell& s, int state) {
    CUnit* u = s.Caster();
    return u != nullptr ? u->stateValues[state].value : 0;
}

// The level is that of the unit in the battle's actor slot, not looked up through Caster();
// without a battle every skill counts as level 0.
int CasterSkill(CSpell& s, int skill) { return s.battle != nullptr ? s.battle->SkillLevel(s.battle->actorSlot, skill) : 0; }

// The ice carries shock and death, the flame silence and two debuffs, the
// more likely (and for the flame the stronger) while the caster reads; with
// the passive 169 and the reading both grow further.
void IceAndFlame(CSpell& s) {
    const int r = CasterState(s, chara700_states::READING), L = s.level;
    // The passive alone does nothing: the reading must be active as well for the extra chances,
    // debuffs and power.
    const bool boost = CasterSkill(s, 169) >= 1 && r >= 1;
    // Amounts and chances are added to what the slots already hold, so anything put there earlier
    // is kept.
    auto add = [&s](int state, int amount, int chance) {
        s.statusSlots[state].amount += amount;
        s.statusSlots[state].chance += chance;
    };
    if (s.id == 766) {
        // At level 1 the chance is 50 without reading, 74 with a reading of 1, and 94 when the
        // passive joins in. Shock and death share it.
        const int chance = 24 * r + 4 * L + 46 + (boost ? 20 : 0);
        add(STATE_SHOCK, 100, chance);
        add(STATE_DEATH, 100, chance);
    } else {
        // The debuff is negative because it is added to the modifier. At level 1 it is -10 with
        // chance 70 without reading, and -24 with chance 104 for a reading of 1 with the passive.
        const int debuff = -(L + 8 * r + 9) - (boost ? 6 : 0), chance = 24 * r + 4 * L + 66 + (boost ? 10 : 0);
        // Silence has its own chance, 10 lower than that of the debuffs before the boost: at level
        // 1 it is 60, and 96 for a boosted reading of 1, while the amount goes from 14000 to
        // 23000.
        add(STATE_SILENCE, 9000 * r + 14000, 24 * r + 4 * L + 56 + (boost ? 12 : 0));
        add(STATE_MAG, debuff, chance);
        add(STATE_SPD, debuff, chance);
    }
    if (boost) {
        // This applies to both spells, so the MAG coefficient of 120 in their rows becomes 140 and
        // the power of 120 becomes 150.
        s.damageCoefficients[1] += 20;
        s.powerPercent += 30;
    }
}

// 718 costs less the higher its level.
void AdjustValues(CSpell& s) {
    // The reading (and for 765 the passive 480) strengthens character 54's
    // spells and lengthens the wait of the three others.
    if (s.id >= 765 && s.id <= 768) {
        const int reading = CasterState(s, chara700_states::READING);
        if (s.id == 765) {
            // One number serves as ATK coefficient and as power, and it replaces both. A reading
            // of 1 with the passive at level 2 gives 60 + 40 + 150 = 250.
            const int b = 60 * reading + 20 * CasterSkill(s, 480) + 150;
            s.damageCoefficients[0] = b;
            s.powerPercent = b;
        } else {
            // The gauge is replaced, not added to. A reading of 1 gives 5500 for 768 and 7000 for
            // 766 and 767; without reading the values equal those of the rows.
            s.gaugeAfterAction = s.id == 768 ? 2500 * reading + 3000 : 3000 * reading + 4000;
        }
    }
    // A row names a single element, so the second one is switched on here while wind stays set.
    if (s.id == 762) s.elementFlags[ELEMENT_NATURE] = 1;
    // 773 waits the longer the higher its level.
    if (s.id == 773) s.gaugeAfterAction = 300 * s.level + 5300;
    // 755 takes spirit in the good stance and dark in the evil one.
    if (s.id == 755) {
        // The two stance tests are independent. Each clears mystic and sets its own element, so a
        // caster holding both states would strike with spirit and dark together.
        if (CasterState(s, chara700_states::RULER_GOOD) >= 1) {
            s.elementFlags[ELEMENT_MYSTIC] = 0;
            s.elementFlags[ELEMENT_SPIRIT] = 1;
        }
        if (CasterState(s, chara700_states::RULER_EVIL) >= 1) {
            s.elementFlags[ELEMENT_MYSTIC] = 0;
            s.elementFlags[ELEMENT_DARK] = 1;
        }
    }
    // 750 strikes every opponent once the dish count reaches 11 - level.
    if (s.id == 750 && CasterState(s, chara700_states::DISH_COUNT) >= 11 - s.level) s.targetKind = TARGET_ALL_OPPONENTS;
    // The row's cost is 0, so the whole cost comes from here: 34 at level 1 and 25 at level 10.
    if (s.id == 718) s.cost += 35 - s.level;
    // 738 heals from level 2 on, at a power of 100 before the level rule.
    if (s.id == 738) {
        // A negative coefficient is what makes the spell heal: 0 at level 1, -4 at level 2, -16 at
        // level 5. At level 1 the power also stays at the row's 0.
        s.damageCoefficients[1] = -4 * (s.level - 1);
        if (s.level >= 2) s.powerPercent = 100;
    }
}

// 717 grows with characters 12 and 35 in the party (the front row counts
// twice), and the passive 174 makes a single one count double. Its enemy form
// grows instead with the two shadows in slots 12 and 14.
void Companions(CSpell& s) {
    // The battle is used without a null check, so the caller has to test it first, as
    // AfterStatuses does.
    int w12 = 0, w35 = 0;
    // Two passes over slots 0-3 and 0-11 give the double weight of the front row: character 12 in
    // slot 2 is seen in both and counts 2, in slot 7 only in the second and counts 1.
    for (int last : {3, 11}) {
        for (int slot = 0; slot <= last; slot++) {
            const CUnit* u = s.battle->units[slot];
            if (u == nullptr) continue;
            w12 += u->id == 12;
            w35 += u->id == 35;
        }
    }
    if (s.battle->SkillLevel(s.battle->actorSlot, 174) >= 1) {
        // Only a count of exactly 1, a single member behind the front row, is raised. A front row
        // member already counts 2 and gains nothing from the passive.
        if (w12 == 1) w12 = 2;
        if (w35 == 1) w35 = 2;
    }
    if (w12 >= 1) {
        // Character 12 raises the MAG coefficient and character 35 the power, and both raise the
        // gauge. With 12 in front and 35 behind, the spell gains 100 on the coefficient, 50 on the
        // power and 1500 on the gauge.
        s.damageCoefficients[1] += 50 * w12;
        s.gaugeAfterAction += 500 * w12;
    }
    if (w35 >= 1) {
        s.powerPercent += 50 * w35;
        s.gaugeAfterAction += 500 * w35;
    }
    // From here on the values are assigned, not added, so an enemy's spell loses whatever the
    // counts above gave it.
    if (!CastByEnemy(s)) return;
    s.cost = 0;
    s.targetKind = TARGET_OPPONENT_ROW_PIERCING;
    const int values[4] = {0, 100, 0, 0};
    // All four coefficients are written, zeros included, so nothing of the party form remains;
    // only MAG keeps a value.
    for (int k = 0; k < 4; k++) s.damageCoefficients[k] = values[k];
    s.defenceShares[0] = 50;
    s.defenceShares[1] = 0;
    s.powerPercent = 100;
    s.hitBonus = 0;
    s.gaugeAfterAction = 3300;
    // A shadow counts only in its own slot: 2060 in slot 12 and 2061 in slot 14. Another unit
    // there, or the same shadow elsewhere, changes nothing.
    for (auto [slot, shadow] : {std::pair{12, 2060}, std::pair{14, 2061}}) {
        const CUnit* u = s.battle->units[slot];
        if (u == nullptr || u->id != shadow) continue;
        s.damageCoefficients[1] += 40;
        s.powerPercent = 40;
    }
}

// Under inversion 725 strikes with MAG instead of ATK, 726 and 727 with ATK
// instead of MAG.
void Inversion(CSpell& s) {
    if (CasterState(s, chara700_states::INVERSION) < 1) return;
    // These are the coefficients from kSpells, repeated by hand: 150 for 725, 180 for 726 and 140
    // for 727. If a row changes, this line must change with it, or inversion would alter the
    // strength as well as the stat.
    const int value = s.id == 725 ? 150 : s.id == 726 ? 180 : 140;
    // Index 0 is ATK and index 1 is MAG. 725 becomes {0, 150, 0, 0} and 726 becomes {180, 0, 0,
    // 0}.
    const int turned[4] = {s.id == 725 ? 0 : value, s.id == 725 ? value : 0, 0, 0};
    for (int k = 0; k < 4; k++) s.damageCoefficients[k] = turned[k];
    s.defenceShares[0] = 0;
    // The defence shares do not swap with the stat: 725 keeps none, and 726 and 727 keep 50 on the
    // second share. The power is left alone.
    s.defenceShares[1] = s.id == 725 ? 0 : 50;
}

// 743 raises the five modifiers the more, the greater the caster's wrath.
void Wrath(CSpell& s) {
    const int w = CasterState(s, chara700_states::WRATH);
    // The loop needs the five modifier states to have consecutive numbers from ATK to SPD.
    for (int state = STATE_ATK; state <= STATE_SPD; state++) {
        // The halved level is cut to an integer, so the factor for wrath rises at every second
        // level. At level 5 with a wrath of 2 the amount is 5 + 11 + (2 + 3) * 2 = 26.
        s.statusSlots[state].amount += s.level + 11 + (s.level / 2 + 3) * w;
        s.statusSlots[state].chance += 10000;
    }
}

// 747 takes one extra effect from the first element shift a party caster
// holds (fire to physical; the void shift gives none).
void ElementShift(CSpell& s) {
    // Slots 0-11 are the party, so an actor in a higher slot is left without the extra, as is a
    // spell built without a battle.
    if (s.battle == nullptr || s.battle->actorSlot > 11) return;
    int shift = -1;
    // The search stops at the first shift found, so with several active the lowest number wins.
    // The shift states must follow the order of the element numbers, because the switch below
    // compares the offset with the ELEMENT constants.
    for (int e = 0; e < 8 && shift < 0; e++) {
        if (CasterState(s, chara700_states::SHIFT_FIRE + e) >= 1) shift = e;
    }
    // Every status given by a shift adds 100 to its chance, whatever its amount.
    auto add = [&s](int state, int amount) {
        s.statusSlots[state].amount += amount;
        s.statusSlots[state].chance += 100;
    };
    switch (shift) {
    case ELEMENT_FIRE: s.damageCoefficients[1] += 50; break;
    case ELEMENT_COLD: add(STATE_HEAVY, 16000); add(STATE_SILENCE, 16000); break;
    case ELEMENT_WIND: add(STATE_SPD, -24); break;
    case ELEMENT_NATURE: add(STATE_POISON, 24000); add(STATE_PARALYSIS, 4000); break;
    // Most cases add to the present value, here lowering the row's cost from 6 to 4. The spirit
    // case instead replaces the gauge, so earlier changes to it are lost.
    case ELEMENT_MYSTIC: s.cost -= 2; break;
    case ELEMENT_SPIRIT: s.gaugeAfterAction = 6600; break;
    case ELEMENT_DARK: add(STATE_ATK, -20); add(STATE_MAG, -20); break;
    case ELEMENT_PHYSICAL: s.powerPercent += 66; break;
    default: break;
    }
}

// 751 carries one more ailment for each dish counted, up to seven, each the
// stronger the higher the count and the level.
void Dishes(CSpell& s) {
    const int c = CasterState(s, chara700_states::DISH_COUNT);
    // A percentage for the level: 100 at level 1 and 5 more per level, so 110 at level 3.
    const int d = 5 * (s.level - 1) + 100;
    struct Ailment {
        int state, base, step, chance;
    };
    // The order is the order of unlocking: the first entry needs one dish, the last needs five.
    static constexpr Ailment kAilments[5] = {{STATE_POISON, 4000, 400, 66}, {STATE_TERROR, 5000, 500, 66},
                                             {STATE_HEAVY, 4000, 400, 66}, {STATE_SILENCE, 5000, 500, 66},
                                             {STATE_PARALYSIS, 3600, 300, 50}};
    for (int k = 0; k < 5 && c >= k + 1; k++) {
        const Ailment& a = kAilments[k];
        // An ailment grows by its step for each dish beyond the one that unlocked it. With 3
        // dishes at level 1 poison gets 4000 + 2 * 400 = 4800, terror 5500 and heavy 4000; at
        // level 3 that poison becomes 5280. The chance does not grow.
        s.statusSlots[a.state].amount += (a.base + a.step * (c - (k + 1))) * d / 100;
        s.statusSlots[a.state].chance += a.chance;
    }
    if (c >= 6) {
        s.statusSlots[STATE_SHOCK].amount += 100;
        // For shock only the chance grows with dishes and level: 6 dishes at level 1 give 24 + 16
        // = 40.
        s.statusSlots[STATE_SHOCK].chance += 3 * (s.level - 1) + 4 * c + 16;
    }
    if (c >= 7) {
        s.statusSlots[STATE_DEATH].amount += 100;
        // Seven dishes at level 1 give a chance of 40 and eight give 43; dishes beyond the seventh
        // still count.
        s.statusSlots[STATE_DEATH].chance += 3 * (c - 7) + 3 * (s.level - 1) + 40;
    }
}

// The boosts read from the caster once its passives are in.
void AfterStatuses(CSpell& s) {
    // The blocks of this function run in sequence on the same object, and a spell can pass through
    // more than one; 717, for example, gets its enemy values from Companions alone.
    if (s.id == 747) ElementShift(s);
    if (s.id == 766 || s.id == 767) IceAndFlame(s);
    // 800 cures each of five ailments with an even chance, drawn as it is built.
    if (s.id == 800) {
        for (int state : {STATE_POISON, STATE_PARALYSIS, STATE_HEAVY, STATE_TERROR, STATE_SILENCE}) {
            // RandomInt(1) gives 0 or 1. The draw is made once for each ailment while the spell is
            // built, so a spell object keeps its set of cures however often its slots are read.
            if (RandomInt(1) != 1) continue;
            // The amount is assigned, so -1 stands whatever the slot held before, while the chance
            // is added to.
            s.statusSlots[state].amount = -1;
            s.statusSlots[state].chance += 10000;
        }
    }
    // 755 in the good stance lowers the five modifiers.
    if (s.id == 755 && CasterState(s, chara700_states::RULER_GOOD) >= 1) {
        for (int state = STATE_ATK; state <= STATE_SPD; state++) {
            // At level 1 each modifier drops by 12 and at level 5 by 16, with 100 added to the
            // chance. The evil stance changes only the element.
            s.statusSlots[state].amount -= s.level + 11;
            s.statusSlots[state].chance += 100;
        }
    }
    // The enemy-cast values of 751 write no status, so its dishes count for
    // every caster.
    if (s.id == 751) Dishes(s);
    // 753's poison grows with the dishes; an enemy's is set after.
    if (s.id == 753) {
        const int c = CasterState(s, chara700_states::DISH_COUNT);
        // Four dishes give an amount of 7000 and a chance of 59; without dishes it is 5000 and 55.
        s.statusSlots[STATE_POISON].amount += 500 * c + 5000;
        s.statusSlots[STATE_POISON].chance += c + 55;
    }
    // An enemy's 750 stays on one opponent.
    if (s.id == 750 && CastByEnemy(s)) s.targetKind = TARGET_ONE_OPPONENT;
    if (s.id == 743) Wrath(s);
    if (s.id >= 725 && s.id <= 727) Inversion(s);
    // The null test belongs to this call, since Companions reads the battle's units and actor slot
    // directly.
    if (s.id == 717 && s.battle != nullptr) Companions(s);
    // The favoured spell of the turn gains a quarter of its power.
    if (s.id >= 700 && s.id <= 702 && CasterState(s, chara700_states::FAVOURED_SPELL) == s.id - 699)
        s.powerPercent += s.powerPercent / 4;
    // 706 cast by an enemy strikes the row with falling shares.
    if ((s.id == 706 || s.id == 716) && CastByEnemy(s)) s.targetKind = TARGET_OPPONENT_ROW_PIERCING;
    // 737 cast by an enemy aims at the chosen slot.
    if (s.id == 737 && CastByEnemy(s)) s.targetKind = TARGET_ONE_OPPONENT;
}

// 760 takes the extras of each mask the caster wears, whoever casts it.
void Masks(CSpell& s) {
    // The size of the debuffs from two of the masks: 16 at level 1 and 24 at level 5.
    const int m = 2 * s.level + 14;
    // With set the amount replaces what the slot held, otherwise it is added. The chance rises by
    // 80 in both cases.
    auto add = [&s](int state, int amount, bool set) {
        StatusSlot& slot = s.statusSlots[state];
        slot.amount = set ? amount : slot.amount + amount;
        slot.chance += 80;
    };
    // The four tests are independent, so a caster wearing several masks gets all their extras
    // together.
    if (CasterState(s, STATE_MOOD_JOY) >= 1) {
        // Lowering the second defence share takes the row's 50 to 30.
        s.defenceShares[1] -= 20;
        add(STATE_DEF, -m, false);
        add(STATE_MND, -m, false);
    }
    if (CasterState(s, STATE_MOOD_ANGER) >= 1) {
        // The row's MAG coefficient of 136 becomes 156, and an enemy's 80 becomes 100.
        s.damageCoefficients[1] += 20;
        add(STATE_SHOCK, 100, true);
    }
    if (CasterState(s, STATE_MOOD_SORROW) >= 1) {
        // The row's power of 136 becomes 172, and an enemy's 128 becomes 164.
        s.powerPercent += 36;
        add(STATE_SILENCE, 24000, true);
    }
    if (CasterState(s, STATE_MOOD_PLEASURE) >= 1) {
        s.gaugeAfterAction += 2000;
        add(STATE_SPD, -m, false);
    }
}

// The constructor's last step.
void AfterEnemyCast(CSpell& s) {
    // The masks wait for this hook so that their extras land on top of an enemy's values; applied
    // earlier, they could be overwritten by the row of 760 in kEnemyCast.
    if (s.id == 760) Masks(s);
}

// The entries are matched by position, and the three hooks take the same argument, so swapping two
// of them would still compile and apply their rules at the wrong step.
const SpellTable kTable = {kSpells, kStatuses, kEnemyCast, AdjustValues, AfterStatuses, AfterEnemyCast};

}  // namespace
}  // namespace chara700_table

void BuildChara700Spell(CSpell& s, int id, int level, CBattle* battle) {
    // The spell object is supplied by the caller and filled in place; this function only chooses
    // the table.
    BuildSpell(s, chara700_table::kTable, id, level, battle);
}
