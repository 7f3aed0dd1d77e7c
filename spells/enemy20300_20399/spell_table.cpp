// The numbers of the enemy skills 20300-20399 and the construction they share.
#include "battle/battle.h"
#include "spells/kit_rows.h"
#include "spells/enemy20300_20399/enemy20300.h"

using namespace spell_kit;

namespace enemy20300_rows {
using namespace spell_kit::rows;
namespace {

// Stands for two neighbouring columns of a row, the four stat numbers and the two shares, so a row
// with Z gives both as zero; its power is 0 too. Where a row has stat numbers, the shares follow
// the stat used: {75, 0, 0, 0} goes with {50, 0}, {0, 75, 0, 0} with {0, 50}, and 20379, which
// uses both, splits the 50 into {25, 25}. Only 20302 and 20328 have stat numbers without shares. Z
// is expanded where a row or ANNOUNCE is used, not where ANNOUNCE is defined, so it must stay
// defined until the table closes.
#define Z {0, 0, 0, 0}, {0, 0}
// An announcement: no cost, no level rule, no passives.
#define ANNOUNCE(ID, NAME, ELEM, GAUGE) \
    {ID, NAME, ONE, ELEM, Z, 0, NO, 1000000, GAUGE, 0, COST_ZERO, false}

// clang-format off
const SpellRow kRows[] = {
    // id    name                     target elem    ATK  MAG  DEF   MND    shares   power rule hit       gauge
    // the boss of the six spell sets: the first set and the storm set
    {20300, "霊光の奔流",             ALL,   SPIRIT, {0, 75, 0, 0},     {0, 50}, 110,  PCT, 0,        4500},
    {20301, "封魂の聖句",             ALL,   SPIRIT, {0, 66, 0, 0},     {0, 50}, 128,  PCT, 0,        5400},
    {20302, "癒しの泉",               ALLY,  SPIRIT, {0, 0, -150, -150}, {0, 0}, 100,  LIN, 1000000,  5000},
    {20303, "不滅の繭",               ALLY,  NATURE, Z,                          0,    NO,  0,        7000},
    {20304, "迅雷の一閃",             ONE,   WIND,   {0, 128, 0, 0},    {0, 50}, 80,   PCT, 0,        6000},
    {20305, "大地の噴火",             ONE,   NATURE, {0, 78, 0, 0},     {0, 50}, 168,  PCT, 25,       5000},
    {20306, "巌の加護",               ALLY,  NATURE, Z,                          0,    PCT, 0,        6600},
    {20307, "疾風の連撃",             ALL,   WIND,   {0, 70, 0, 0},     {0, 50}, 70,   PCT, -10,      4400},
    {20308, "星環の大螺旋",           ALL,   NATURE, {0, 20, 0, 0},     {0, 50}, 2560, PCT, 50,       0},
    {20309, "魔導の加護",             ALLY,  MYSTIC, Z,                          0,    PCT, 0,        5000},
    {20310, "眩き白光",               ALL,   MYSTIC, {0, 50, 0, 0},     {0, 50}, 50,   PCT, 0,        5800},
    {20311, "疾駆の加護",             ALLY,  MYSTIC, Z,                          0,    PCT, 0,        7000},
    // the set of the scattering and the dark set
    {20312, "陣形崩し",               ALL,   MYSTIC, Z,                          0,    PCT, 10000,    5000},
    {20313, "聖域の結界",             ALLY,  MYSTIC, Z,                          0,    PCT, 0,        5000},
    {20314, "冥府の雷",               ONE,   DARK,   {0, 100, 0, 0},    {0, 50}, 112,  PCT, 8,        5000},
    {20315, "死の霧",                 ALL,   DARK,   {0, 80, 0, 0},     {0, 50}, 108,  PCT, 8,        3800},
    {20316, "魂喰らい",               ONE,   DARK,   {0, 75, 0, 0},     {0, 50}, 200,  PCT, 8,        3800},
    {20317, "滅びの種子",             ALL,   DARK,   {0, 50, 0, 0},     {0, 50}, 400,  PCT, 8,        2400},
    {20318, "終焉の黒陽",             ALL,   DARK,   {0, 33, 0, 0},     {0, 50}, 666,  PCT, 0,        0},
    {20319, "浄化の光",               ALLY,  SPIRIT, Z,                          0,    PCT, 10000,    6600},
    {20320, "天輪の裁き",             ONE,   SPIRIT, {0, 150, 0, 0},    {0, 50}, 100,  PCT, -20,      3600},
    {20321, "聖光の薙ぎ払い",         ROW2,  SPIRIT, {0, 100, 0, 0},    {0, 50}, 120,  PCT, 24,       3000},
    {20322, "呪縛の転写",             ALL,   SPIRIT, {0, 100, 0, 0},    {0, 50}, 100,  PCT, 10000,    3000},
    {20323, "魂魄の昇天",             ALL,   SPIRIT, {0, 50, 0, 0},     {0, 50}, 500,  PCT, 10000,    2000},
    // the mystic set
    {20324, "星屑の墜落",             ONE,   MYSTIC, {0, 158, 0, 0},    {0, 50}, 100,  PCT, -10,      6000},
    {20325, "命削りの矢",             ONE,   MYSTIC, {0, 128, 0, 0},    {0, 50}, 88,   PCT, 0,        5400},
    {20326, "死の宣告",               ONE,   MYSTIC, Z,                          0,    PCT, 10000,    5000},
    {20327, "虚空の収斂",             ALL,   MYSTIC, {0, 75, 0, 0},     {0, 50}, 150,  PCT, 0,        4000},
    {20328, "魔力の大嵐",             ALL,   MYSTIC, {0, 200, 0, 0},    {0, 0},  100,  PCT, -25,      0},
    // the announcements and the restorations
    ANNOUNCE(20329, "天秤は霊光に傾いた……", SPIRIT, -1),
    ANNOUNCE(20330, "天秤は大地に傾いた……", NATURE, -1),
    ANNOUNCE(20331, "天秤は星界に傾いた……", NATURE, -1),
    ANNOUNCE(20332, "天秤は冥闇に傾いた……", DARK,   -1),
    ANNOUNCE(20333, "天秤は聖天に傾いた……", SPIRIT, -1),
    ANNOUNCE(20334, "天秤は虚空に傾いた……", MYSTIC, -1),
    ANNOUNCE(20335, "大いなる詠唱が始まった……", PHYS, 3300),
    {20336, "再生の祈り",             ALLY,  SPIRIT, Z,                          0,    PCT, 10000,    6600},
    {20337, "鎮静の祈り",             ALLY,  SPIRIT, Z,                          0,    PCT, 10000,    6600},
    // the colour-changing boss and its companions
    {20338, "本来の輝き",             SELF,  PHYS,   Z,                          0,    PCT, 10000000, 7500},
    {20339, "色彩の変転",             SELF,  COLD,   Z,                          0,    PCT, 10000000, 5000},
    {20340, "色彩の変転",             SELF,  FIRE,   Z,                          0,    PCT, 10000000, 5000},
    {20341, "烈風の薙ぎ",             ALL,   WIND,   {75, 0, 0, 0},     {50, 0}, 150,  PCT, 100,      9660},
    {20342, "剛撃の一打",             ONE,   PHYS,   {555, 0, 0, 0},    {50, 0}, 100,  PCT, 50,       6500},
    {20343, "紅蓮の奔流",             ALL,   FIRE,   {0, 100, 0, 0},    {0, 50}, 128,  PCT, -12,      5000},
    {20344, "氷河の奔流",             ALL,   COLD,   {0, 100, 0, 0},    {0, 50}, 128,  PCT, -12,      5000},
    {20345, "旋風の奔流",             ALL,   WIND,   {0, 100, 0, 0},    {0, 50}, 128,  PCT, -12,      5000},
    {20346, "深緑の奔流",             ALL,   NATURE, {0, 100, 0, 0},    {0, 50}, 128,  PCT, -12,      5000},
    // the boss of the stances, first half
    {20348, "蔓縛りの突き",           ONE,   NATURE, {150, 0, 0, 0},    {50, 0}, 75,   PCT, -20,      6120},
    {20349, "闘気の昂ぶり",           SELF,  PHYS,   Z,                          0,    NO,  10000,    7500},
    {20350, "疾風の昂ぶり",           SELF,  WIND,   Z,                          0,    NO,  10000,    7500},
    {20351, "落星の鉄槌",             ONE,   PHYS,   {100, 0, 0, 0},    {50, 0}, 400,  NO,  8,        4000},
    {20352, "炎獄の落日",             ONE,   FIRE,   {0, 150, 0, 0},    {0, 50}, 95,   NO,  0,        3770},
    {20353, "魔焔の枷",               ONE,   FIRE,   {0, 50, 0, 0},     {0, 50}, 100,  NO,  10000,    5660},
    {20354, "劫火の落日",             ONE,   FIRE,   {0, 332, 0, 0},    {0, 50}, 100,  NO,  0,        3660},
    // the boss of the stances, second half, and its invincibility
    {20355, "蒼天の渦",               ALL,   WIND,   {0, 90, 0, 0},     {0, 50}, 100,  NO,  0,        3800},
    {20356, "痺れの旋風",             ALL,   WIND,   {0, 20, 0, 0},     {0, 50}, 100,  NO,  0,        3000},
    {20357, "天嵐の大渦",             ALL,   WIND,   {0, 90, 0, 0},     {0, 50}, 166,  NO,  0,        1800},
    {20358, "大樹の旋風",             ROW2,  NATURE, {0, 90, 0, 0},     {0, 50}, 144,  NO,  0,        6600},
    {20359, "不壊の構え",             ALLY,  SPIRIT, Z,                          0,    NO,  100000,   6000},
    {20361, "岩塊の奔流",             ROW2,  NATURE, {0, 80, 0, 0},     {0, 50}, 144,  NO,  0,        5000},
    {20362, "構えを解いた……",         ALLY,  PHYS,   Z,                          0,    NO,  10000,    5000},
    {20363, "炎の構えを取った！",     ALLY,  FIRE,   Z,                          0,    NO,  10000,    5000},
    {20364, "風の構えを取った！",     ALLY,  WIND,   Z,                          0,    NO,  10000,    5000},
    {20365, "樹の構えを取った！",     ALLY,  NATURE, Z,                          0,    NO,  10000,    5000},
    // the boss that levels up
    {20366, "砕骨の拳",               ONE,   PHYS,   {70, 0, 0, 0},     {50, 0}, 100,  NO,  12,       7700},
    {20367, "戦慄の連撃",             ONE,   PHYS,   {60, 0, 0, 0},     {50, 0}, 250,  PCT, -24,      4700},
    {20368, "薙ぎ払う剛腕",           ROW2,  PHYS,   {90, 0, 0, 0},     {50, 0}, 128,  PCT, 0,        4700},
    {20369, "鉄皮の構え",             ALLY,  FIRE,   Z,                          0,    PCT, 10000,    6700},
    {20370, "猛り立つ血潮",           ALLY,  FIRE,   Z,                          0,    PCT, 10000,    6700},
    {20371, "黒き咆哮",               ALL,   DARK,   {10, 0, 0, 0},     {50, 0}, 120,  PCT, 24,       3700},
    {20372, "天墜の一撃",             ALL,   PHYS,   {40, 0, 0, 0},     {50, 0}, 560,  PCT, 24,       720},
    {20373, "屍を糧に力が増した！",   ALLY,  SPIRIT, Z,                          0,    PCT, 10000,    -1},
    {20374, "狂戦士への変貌",         ALLY,  DARK,   Z,                          0,    PCT, 10000,    2500},
    {20375, "低く唸り声を上げた……",   ALLY,  DARK,   Z,                          0,    PCT, 10000,    5000},
    {20376, "覚醒の解放",             ALLY,  SPIRIT, Z,                          0,    PCT, 10000,    5000},
    {20377, "覚醒の極致",             ALLY,  SPIRIT, Z,                          0,    PCT, 10000,    5000},
    // the boss of the five forms
    {20378, "霊刃の斬閃",             ONE,   SPIRIT, {75, 0, 0, 0},     {50, 0}, 150,  PCT, 0,        5800},
    {20379, "霊光の大瀑布",           ALL,   SPIRIT, {50, 50, 0, 0},    {25, 25}, 125, PCT, 20,       4000},
    {20380, "焦熱の天蓋",             ALL,   FIRE,   Z,                          0,    PCT, 10000,    5000},
    {20382, "氷晶の大輪",             ALL,   COLD,   {33, 0, 0, 0},     {50, 0}, 150,  PCT, 20,       1200},
    {20383, "凍てつく岩槌",           ONE,   COLD,   {125, 0, 0, 0},    {50, 0}, 125,  PCT, 0,        5550},
    {20384, "炎の相へ転生",           SELF,  FIRE,   Z,                          0,    PCT, 10000,    6000},
    {20385, "氷の相へ転生",           SELF,  COLD,   Z,                          0,    PCT, 10000,    6000},
    {20386, "樹の相へ転生",           SELF,  NATURE, Z,                          0,    PCT, 10000,    6000},
    {20387, "風の相へ転生",           SELF,  WIND,   Z,                          0,    PCT, 10000,    6000},
    {20388, "終の相へ転生",           SELF,  SPIRIT, Z,                          0,    PCT, 10000,    6000},
    {20389, "千刃の颶風",             ALL,   WIND,   {0, 100, 0, 0},    {0, 50}, 100,  NO,  100,      2000},
    {20392, "五相の共鳴",             ALLY,  SPIRIT, Z,                          0,    PCT, 10000,    8000},
    {20393, "炎の相へ転生",           SELF,  FIRE,   Z,                          0,    PCT, 10000,    6000},
    {20394, "氷の相へ転生",           SELF,  COLD,   Z,                          0,    PCT, 10000,    6000},
    {20395, "樹の相へ転生",           SELF,  NATURE, Z,                          0,    PCT, 10000,    6000},
    {20396, "風の相へ転生",           SELF,  WIND,   Z,                          0,    PCT, 10000,    6000},
    {20399, "万象の大樹",             ALL,   NATURE, {0, 66, 0, 0},     {0, 50}, 250,  PCT, 0,        0},
};
#undef ANNOUNCE
#undef Z

// An entry holds the id, the state, an operation with two numbers for the amount, the same again
// for the chance, and a last number that is 1 only for 20370. The two numbers are a value and a
// step per level, counted from level 1: value + step x (level - 1). At level 5 the 1, 1 of
// PLUS_LEVEL gives 5 and the 100, 1 of PLUS_99 gives 104; a step of 0 keeps the value flat. ADD
// puts the result on top of what is there, so two such entries for one id and state would sum; no
// id here names a state twice.
constexpr StatusOp ADD = STATUS_ADD;
// Replaces a number instead of adding to it. CURE needs this for its amount, because -1 has to be
// the final value, while adding it would only lower an amount by one; its chance still uses ADD.
// 20370 is the one entry that sets its chance, while its amount adds the level. No macro below has
// that mix, so it is written out in full. Since SET discards what came before, order starts to
// matter once an id has two entries for the same state. Both constants must stand above the table,
// whose expanded macros name them.
constexpr StatusOp SET = STATUS_SET;

// An entry that adds its amount and chance (the same at every level).
#define PLUS(ID, STATE, AMOUNT, CHANCE) {ID, STATE, ADD, AMOUNT, 0, ADD, CHANCE, 0, 0}
// An entry that adds the action's level to its amount.
#define PLUS_LEVEL(ID, STATE, CHANCE) {ID, STATE, ADD, 1, 1, ADD, CHANCE, 0, 0}
// A cure: the amount becomes -1, the chance grows by 10000.
#define CURE(ID, STATE) {ID, STATE, SET, -1, 0, ADD, 10000, 0, 0}
// Expands to five complete entries that each repeat the id, so none depends on its neighbours.
// There is no comma after the last one; the line that uses the macro supplies it. The five states
// are those that 20318 inflicts, without shock and death, which no entry here cures. A state added
// to this list is cured by both 20319 and 20336. The row of 20337 has the same numbers as that of
// 20336 but no status entries, so the two differ through this macro. CURE is looked up only when
// FIVE_CURES is used, so it has to stay defined until the table ends.
#define FIVE_CURES(ID) CURE(ID, STATE_POISON), CURE(ID, STATE_PARALYSIS), CURE(ID, STATE_HEAVY), \
                       CURE(ID, STATE_TERROR), CURE(ID, STATE_SILENCE)
// An entry whose chance grows by the level plus 99.
#define PLUS_99(ID, STATE, AMOUNT) {ID, STATE, ADD, AMOUNT, 0, ADD, 100, 1, 0}

// Status entries in the order each constructor writes them.
const SpellStatus kStatuses[] = {
    PLUS(20301, STATE_HEAVY, 16000, 90),     PLUS(20301, STATE_SILENCE, 16000, 90),
    PLUS(20304, STATE_SHOCK, 100, 75),
    PLUS_LEVEL(20306, STATE_DEF, 100),       PLUS_LEVEL(20306, STATE_MND, 100),
    PLUS(20307, STATE_SHOCK, 100, 75),
    PLUS_LEVEL(20309, STATE_MAG, 100),
    PLUS(20310, STATE_SPD, -100, 100),
    PLUS_LEVEL(20311, STATE_SPD, 100),
    PLUS(20314, STATE_DEATH, 100, 98),
    PLUS(20315, STATE_POISON, 100, 70),      PLUS(20315, STATE_DEATH, 100, 70),
    PLUS(20316, STATE_TERROR, 100, 108),     PLUS(20316, STATE_DEATH, 100, 108),
    PLUS(20317, STATE_DEATH, 100, 108),
    PLUS(20318, STATE_POISON, 50000, 108),   PLUS(20318, STATE_PARALYSIS, 10000, 108),
    PLUS(20318, STATE_HEAVY, 20000, 108),    PLUS(20318, STATE_SHOCK, 100, 108),
    PLUS(20318, STATE_TERROR, 100000, 108),  PLUS(20318, STATE_SILENCE, 20000, 108),
    PLUS(20318, STATE_DEATH, 100, 108),
    FIVE_CURES(20319),
    PLUS(20326, STATE_DEATH, 100, 200),
    FIVE_CURES(20336),
    PLUS(20348, STATE_PARALYSIS, 20000, 100), PLUS(20348, STATE_SHOCK, 100, 100),
    PLUS_LEVEL(20349, STATE_ATK, 10000),
    PLUS_LEVEL(20350, STATE_SPD, 10000),
    PLUS(20351, STATE_SHOCK, 20000, 100),
    PLUS(20356, STATE_PARALYSIS, 8800, 128),
    PLUS(20357, STATE_PARALYSIS, 8800, 128),
    PLUS(20358, STATE_SHOCK, 100, 128),
    PLUS(20361, STATE_SHOCK, 100, 256),
    PLUS(20366, STATE_SHOCK, 20000, 200),
    PLUS(20367, STATE_SHOCK, 20000, 100),    PLUS(20367, STATE_TERROR, 32200, 100),
    PLUS_LEVEL(20369, STATE_DEF, 10000),
    {20370, enemy20300::kStateBoost, ADD, 1, 1, SET, 10000, 0, 1},
    PLUS(20371, STATE_SHOCK, 100, 100),      PLUS(20371, STATE_TERROR, 16000, 100),
    PLUS(20371, STATE_SILENCE, 16000, 100),
    PLUS(20372, STATE_SHOCK, 100, 200),
    PLUS(20382, STATE_DEATH, 100, 128),      PLUS(20382, STATE_SPD, -100, 128),
    PLUS_99(20389, STATE_POISON, 40000),     PLUS_99(20389, STATE_PARALYSIS, 10000),
    PLUS_99(20389, STATE_HEAVY, 16000),      PLUS_99(20389, STATE_SHOCK, 100),
    PLUS_99(20389, STATE_TERROR, 64000),     PLUS_99(20389, STATE_SILENCE, 16000),
    PLUS_99(20389, STATE_DEATH, 100),
    PLUS_99(20389, STATE_ATK, -200),         PLUS_99(20389, STATE_DEF, -200),
    PLUS_99(20389, STATE_MAG, -200),         PLUS_99(20389, STATE_MND, -200),
    PLUS_99(20389, STATE_SPD, -200),
};
// clang-format on
#undef PLUS
#undef PLUS_LEVEL
#undef CURE
#undef FIVE_CURES
#undef PLUS_99

// The two lists belong together by id, not by position. The ids have gaps (20347, 20360, 20381,
// 20390, 20391, 20397 and 20398 have no row), so id - 20300 is not an index: 20348 stands at index
// 47. A row may have no status entry, like 20300, or several, like 20389 with twelve, but each id
// in kStatuses has a row. Rows that stop after the gauge leave the last three members to their
// defaults, which ANNOUNCE writes out. Both arrays last as long as the program and are defined
// above, so they are ready before this table refers to them. The third list is empty for this set.
const SpellTable kTable = {kRows, kStatuses, {}};

}  // namespace
}  // namespace enemy20300_rows

// Gives other files their way to these numbers, since the table sits in an unnamed namespace and
// cannot be named from outside. It works on the caller's spell in place and returns nothing, so
// the result has to be read from s. The tables are const, so building one spell cannot change the
// numbers the next one starts from. A new skill of this set therefore needs a row, and status
// entries if it has any, but no change to this function.
void BuildEnemy20300Spell(CSpell& s, int id, int level, CBattle* battle) {
    // For id 20306 at level 3 the table offers a row with an ally target, no stat numbers and a
    // gauge of 6600, and two entries, DEF and MND, each adding 1 + 1 x (3 - 1) = 3 to the amount
    // and 100 to the chance. For 20389 at level 3 the amounts stay fixed, such as 40000 for
    // poison, and each chance grows by 100 + 2 = 102. The entries of 20301 are 16000 and 90 at
    // every level. The level is handed on as it comes: by the same rule, level 0 would give an
    // amount of 0 for 20306 and a chance of 99 for 20389.
    BuildSpell(s, enemy20300_rows::kTable, id, level, battle);
}
