// The numbers of the enemy skills 20000-20099 and the construction they share.
#include <cstring>

#include "battle/battle.h"
#include "spells/kit_rows.h"
#include "platform/platform.h"
#include "spells/enemy20000_20099/enemy_skills.h"

using namespace spell_kit;

namespace enemy20000_rows {
using namespace spell_kit::rows;
namespace {

// One row for each id from 20000 to 20099, matching the classes in the factory; a new id needs an
// entry in both places. The name cannot serve as a key, because it repeats: 20004 and 20016 share
// one and differ in power, 120 against 110; 20005 and 20017 share one and differ in the hit
// column, 20 against 0; 20050 and 20054 differ only in the gauge column, -1 against 1000. The four
// numbers in the first braces are the ATK, MAG, DEF and MND shares, and 20029 is the one row with
// the LIN rule.
const SpellRow kSkills[] = {
    // id    name                          target elem    ATK   MAG  DEF  MND   shares    power rule hit      gauge
    {20000, "ナッツ投げ",                   ONE,    NATURE, {110, 0, 0, 0},    {50, 0},  100, NO,  10,      6000},
    {20001, "光合成",                       SELF,   NATURE, {-100, -100, 0, 0}, {0, 0},  200, PCT, 100000,  7000},
    {20002, "毒針",                         ONE,    NATURE, {100, 0, 0, 0},    {50, 0},  100, PCT, 0,       5500},
    {20003, "硬質化",                       SELF,   NATURE, {0, 0, 0, 0},      {0, 0},   0,   PCT, 100000,  8000},
    {20004, "碧の矢",                       ONE,    NATURE, {0, 100, 0, 0},    {0, 50},  120, PCT, 20,      6000},
    {20005, "木葉の嵐",                     ALL,    NATURE, {0, 84, 0, 0},     {0, 50},  100, PCT, 20,      4800},
    {20006, "唐傘廻し",                     SELF,   SPIRIT, {0, 0, 0, 0},      {0, 0},   0,   PCT, 1000000, 5000},
    {20007, "子分を呼ぶ",                   SELF,   SPIRIT, {0, 0, 0, 0},      {0, 0},   0,   PCT, 1000000, -1},
    {20008, "幽霊の冷気",                   ALL,    COLD,   {0, 80, 0, 0},     {0, 50},  100, PCT, 0,       3600},
    {20009, "麻痺攻撃",                     ONE,    WIND,   {100, 0, 0, 0},    {50, 0},  100, PCT, 0,       6000},
    {20010, "紅の矢",                       ONE,    FIRE,   {0, 100, 0, 0},    {0, 50},  110, PCT, 20,      6000},
    {20011, "火粉の嵐",                     ALL,    FIRE,   {0, 84, 0, 0},     {0, 50},  100, PCT, 0,       4800},
    {20012, "蒼の矢",                       ONE,    COLD,   {0, 100, 0, 0},    {0, 50},  100, PCT, 20,      6000},
    {20013, "蒼雨の嵐",                     ALL,    COLD,   {0, 84, 0, 0},     {0, 50},  100, PCT, 0,       4800},
    {20014, "雷の矢",                       ONE,    WIND,   {0, 100, 0, 0},    {0, 50},  100, PCT, 20,      6000},
    {20015, "黄駆の嵐",                     ALL,    WIND,   {0, 84, 0, 0},     {0, 50},  100, PCT, 0,       4800},
    {20016, "碧の矢",                       ONE,    NATURE, {0, 100, 0, 0},    {0, 50},  110, PCT, 20,      6000},
    {20017, "木葉の嵐",                     ALL,    NATURE, {0, 84, 0, 0},     {0, 50},  100, PCT, 0,       4800},
    {20018, "魔の矢",                       ONE,    MYSTIC, {0, 100, 0, 0},    {0, 50},  100, PCT, 20,      6000},
    {20019, "紫魔の嵐",                     ALL,    MYSTIC, {0, 84, 0, 0},     {0, 50},  100, PCT, 0,       4800},
    {20020, "光の矢",                       ONE,    SPIRIT, {0, 100, 0, 0},    {0, 50},  100, PCT, 20,      6000},
    {20021, "光粒の嵐",                     ALL,    SPIRIT, {0, 84, 0, 0},     {0, 50},  100, PCT, 0,       4800},
    {20022, "闇の矢",                       ONE,    DARK,   {0, 100, 0, 0},    {0, 50},  100, PCT, 20,      6000},
    {20023, "暗闇の嵐",                     ALL,    DARK,   {0, 80, 0, 0},     {0, 50},  100, PCT, 0,       4800},
    {20024, "刃の矢",                       ONE,    PHYS,   {0, 100, 0, 0},    {0, 50},  100, PCT, 20,      6000},
    {20025, "剃刀の嵐",                     ALL,    PHYS,   {0, 84, 0, 0},     {0, 50},  100, PCT, 0,       4800},
    {20026, "大咆哮",                       ALL,    WIND,   {60, 0, 0, 0},     {0, 50},  100, PCT, 0,       3200},
    {20027, "薙ぎ払い",                     ALL,    PHYS,   {100, 0, 0, 0},    {50, 0},  100, PCT, 0,       3300},
    {20028, "列攻撃",                       ROW2,   PHYS,   {100, 0, 0, 0},    {50, 0},  100, PCT, 0,       5400},
    {20029, "体力回復",                     ALLY,   NATURE, {0, 0, -50, -50},  {0, 0},   100, LIN, 1000000, 6000},
    {20030, "超猛毒針",                     ONE,    NATURE, {100, 0, 0, 0},    {50, 0},  100, PCT, 0,       6000},
    {20031, "猛毒の霧",                     ALL,    NATURE, {0, 60, 0, 0},     {0, 50},  100, NO,  0,       3800},
    {20032, "虹の翼",                       ALL,    MYSTIC, {0, 120, 0, 0},    {0, 0},   148, PCT, 0,       2400},
    {20033, "影踏み",                       ALL,    DARK,   {50, 0, 0, 0},     {50, 0},  100, NO,  0,       4000},
    {20034, "デトネイション",               ALL,    FIRE,   {10, 0, 0, 0},     {100, 0}, 100, PCT, 0,       0},
    {20035, "溶解液",                       ONE,    NATURE, {100, 0, 0, 0},    {25, 0},  100, PCT, 0,       5000},
    {20036, "麻痺の霧",                     ALL,    WIND,   {0, 60, 0, 0},     {0, 50},  100, NO,  0,       3800},
    {20037, "剣を構える",                   SELF,   PHYS,   {0, 0, 0, 0},      {0, 0},   0,   PCT, 10000,   9000},
    {20038, "体勢を整える",                 SELF,   PHYS,   {0, 0, 0, 0},      {0, 0},   0,   PCT, 10000000, 2000},
    {20039, "斬一閃",                       ROW,    WIND,   {100, 0, 0, 0},    {50, 0},  150, PCT, 20,      3000},
    {20040, "猛毒攻撃",                     ONE,    NATURE, {100, 0, 0, 0},    {50, 0},  100, PCT, 0,       6000},
    {20041, "沈黙の霧",                     ALL,    SPIRIT, {0, 40, 0, 0},     {0, 50},  100, NO,  0,       3000},
    {20042, "衝撃攻撃",                     ONE,    FIRE,   {100, 0, 0, 0},    {50, 0},  100, PCT, 0,       6000},
    {20043, "地鳴り",                       ALL,    NATURE, {33, 0, 0, 0},     {50, 0},  100, PCT, 0,       3000},
    {20044, "超麻痺針",                     ONE,    NATURE, {100, 0, 0, 0},    {50, 0},  100, PCT, 0,       5000},
    {20045, "リジェネレーション",           SELF,   FIRE,   {0, 0, 0, 0},      {0, 0},   100, PCT, 10000,   -1},
    {20046, "噛り付く",                     ONE,    COLD,   {110, 0, 0, 0},    {50, 0},  124, NO,  0,       4800},
    {20047, "丸呑み",                       ONE,    DARK,   {75, 0, 0, 0},     {0, 0},   100, NO,  0,       4000},
    {20048, "酸性雨",                       ALL,    NATURE, {0, 70, 0, 0},     {0, 50},  150, PCT, 0,       3600},
    {20049, "足払い",                       ROW2,   NATURE, {66, 0, 0, 0},     {50, 0},  166, NO,  0,       3600},
    {20050, "オクタングルアタック",         ONE,    COLD,   {80, 0, 0, 0},     {50, 0},  100, PCT, 0,       -1},
    {20051, "いつもより余計に回ってます",   SELF,   SPIRIT, {0, 0, 0, 0},      {0, 0},   0,   PCT, 10000,   -1},
    {20052, "厄反転",                       SELF,   DARK,   {0, 0, 0, 0},      {0, 0},   0,   PCT, 10000,   -1},
    {20053, "装甲融解",                     SELF,   PHYS,   {0, 0, 0, 0},      {0, 0},   0,   PCT, 10000,   -1},
    {20054, "オクタングルアタック",         ONE,    COLD,   {80, 0, 0, 0},     {50, 0},  100, PCT, 0,       1000},
    {20055, "天使の光",                     ROW,    SPIRIT, {0, 120, 0, 0},    {0, 50},  120, PCT, 0,       2500},
    {20056, "リザレクション",               SELF,   SPIRIT, {0, 0, 0, 0},      {0, 0},   100, PCT, 10000,   -1},
    {20057, "天叢雲剣の一刃",               ONE,    SPIRIT, {70, 0, 0, 0},     {50, 0},  200, PCT, 20,      5500},
    {20058, "火炎放射",                     ALL,    FIRE,   {0, 80, 0, 0},     {25, 25}, 132, PCT, 0,       4000},
    {20059, "吹雪",                         ALL,    COLD,   {0, 60, 0, 0},     {25, 25}, 200, PCT, 0,       4000},
    {20060, "カマイタチ",                   ALL,    WIND,   {0, 66, 0, 0},     {12, 12}, 120, PCT, 0,       4000},
    {20061, "木葉斬舞",                     ALL,    NATURE, {0, 120, 0, 0},    {25, 25}, 80,  PCT, 0,       4000},
    {20062, "魔力の炸裂",                   ALL,    MYSTIC, {0, 40, 0, 0},     {0, 50},  400, PCT, 0,       4000},
    {20063, "赤の呪い",                     ALL,    FIRE,   {0, 50, 0, 0},     {0, 50},  100, NO,  0,       5500},
    {20064, "青の呪い",                     ALL,    COLD,   {0, 50, 0, 0},     {0, 50},  100, NO,  0,       5500},
    {20065, "紫の呪い",                     ALL,    MYSTIC, {0, 50, 0, 0},     {0, 50},  100, NO,  0,       5500},
    {20066, "碧の呪い",                     ALL,    NATURE, {0, 50, 0, 0},     {0, 50},  100, NO,  0,       5000},
    {20067, "黄の呪い",                     ALL,    WIND,   {0, 50, 0, 0},     {0, 50},  100, NO,  0,       5000},
    {20068, "衝撃の霧",                     ALL,    FIRE,   {0, 60, 0, 0},     {0, 50},  100, NO,  0,       3800},
    {20069, "鈍重の霧",                     ALL,    COLD,   {0, 60, 0, 0},     {0, 50},  100, NO,  0,       3800},
    {20070, "狂気の霧",                     ALL,    MYSTIC, {0, 60, 0, 0},     {0, 50},  100, NO,  0,       3800},
    {20071, "駘蕩の薫り",                   ALLIES, NATURE, {0, 0, 0, 0},      {0, 0},   0,   PCT, 10000,   -1},
    {20072, "毒胞子",                       ALL,    NATURE, {0, 60, 0, 0},     {0, 50},  100, PCT, 0,       4000},
    {20073, "麻痺胞子",                     ALL,    WIND,   {0, 60, 0, 0},     {0, 50},  100, PCT, 0,       3800},
    {20074, "死の誘惑",                     ONE,    DARK,   {0, 100, 0, 0},    {0, 50},  100, NO,  0,       4200},
    {20075, "鱗粉",                         ALL,    NATURE, {0, 50, 0, 0},     {0, 50},  100, PCT, 0,       7000},
    {20076, "巻きつく",                     ONE,    PHYS,   {50, 0, 0, 0},     {50, 0},  300, NO,  0,       5000},
    {20077, "狂惑の匂い",                   ALL,    NATURE, {0, 0, 0, 0},      {0, 0},   0,   PCT, 0,       -1},
    {20078, "草結び",                       ALL,    NATURE, {33, 0, 0, 0},     {50, 0},  100, PCT, 0,       5000},
    {20079, "のんびりする",                 ALLIES, NATURE, {-100, -100, 0, 0}, {0, 0},  100, PCT, 10000,   6600},
    {20080, "ぶんれつする",                 SELF,   NATURE, {0, 0, 0, 0},      {0, 0},   0,   PCT, 10000,   7500},
    {20081, "のんびりさせる",               ALL,    NATURE, {0, 0, 0, 0},      {0, 0},   0,   PCT, 10000,   0},
    {20082, "砂に潜る",                     SELF,   WIND,   {-150, -150, 0, 0}, {0, 0},  0,   PCT, 10000,   7000},
    {20083, "針千本",                       ALL,    PHYS,   {49, 0, 0, 0},     {50, 0},  150, NO,  20,      3000},
    {20084, "砂嵐",                         ALL,    WIND,   {0, 70, 0, 0},     {0, 50},  150, PCT, 0,       4000},
    {20085, "古の呪い",                     ALL,    DARK,   {0, 100, 0, 0},    {0, 50},  120, PCT, 0,       1000},
    {20086, "スラッシュダイブ",             ONE,    WIND,   {75, 0, 0, 0},     {50, 0},  100, PCT, 0,       8500},
    {20087, "空に飛び上がる",               SELF,   WIND,   {0, 0, 0, 0},      {0, 0},   0,   PCT, 10000,   5000},
    {20088, "フライングプレス",             ALL,    PHYS,   {200, 0, 0, 0},    {50, 0},  200, PCT, 0,       1000},
    {20089, "熱視線",                       ONE,    FIRE,   {0, 120, 0, 0},    {0, 50},  120, PCT, 0,       3500},
    {20090, "ロッククラッシュ",             ONE,    PHYS,   {124, 0, 0, 0},    {50, 0},  124, PCT, 10,      6000},
    {20091, "魔力奪取",                     ONE,    MYSTIC, {0, 25, 0, 0},     {0, 50},  200, PCT, 0,       5500},
    {20092, "魔力光",                       ONE,    MYSTIC, {0, 66, 0, 0},     {0, 50},  200, PCT, 0,       5500},
    {20093, "貫通光",                       ROW2,   MYSTIC, {0, 120, 0, 0},    {0, 25},  80,  PCT, 0,       3600},
    {20094, "蕩ける",                       SELF,   SPIRIT, {0, 0, 0, 0},      {0, 0},   0,   PCT, 10000,   8000},
    {20095, "溶岩流",                       ROW2,   FIRE,   {66, 0, 0, 0},     {50, 0},  200, PCT, 20,      2500},
    {20096, "赤熱の光弾",                   ONE,    FIRE,   {0, 140, 0, 0},    {0, 50},  100, PCT, 0,       3000},
    {20097, "紅蓮の牙",                     ONE,    FIRE,   {100, 0, 0, 0},    {50, 0},  140, PCT, 0,       4000},
    {20098, "虚閃爪",                       ROW2,   MYSTIC, {80, 0, 0, 0},     {50, 0},  200, PCT, 0,       2400},
    {20099, "消化吸収",                     ONE,    MYSTIC, {100, 0, 0, 0},    {25, 0},  100, PCT, 0,       5000},
};

// Short names that keep the status rows narrow enough to read as columns; the unnamed namespace
// confines them to this source. The operation stands twice in each row, first for the amount and
// then for the chance, and the two are chosen independently. 20049, for example, has SET 10000 for
// its amount but ADD 80 for its chance. A skill with several ailments takes one row for each
// state, so 20051 has eight rows, and no id names the same state twice.
constexpr StatusOp ADD = STATUS_ADD;
// Rare in the table below: 20000 and 20003 use it for both amount and chance, while 20049 and the
// first three rows of 20051 use it for the amount alone. The remaining entries use ADD. When a row
// is copied as a pattern for a new skill, both operation columns need a look, since the one beside
// the chance does not follow from the one beside the amount.
constexpr StatusOp SET = STATUS_SET;

// Status entries in the order each constructor writes them.
const SpellStatus kStatuses[] = {
    // id    state              op   amount step   op   chance step  aux
    {20000, STATE_SHOCK,       SET, 100,   0,     SET, 100,  1,  100},
    {20002, STATE_POISON,      ADD, 18000, 0,     ADD, 100,  0,  0},
    {20003, STATE_DEF,         SET, 100,   0,     SET, 10000, 0, 0},
    {20009, STATE_PARALYSIS,   ADD, 5000,  0,     ADD, 80,   0,  0},
    {20026, STATE_TERROR,      ADD, 20000, 0,     ADD, 70,   0,  0},
    {20030, STATE_POISON,      ADD, 50000, 10000, ADD, 100,  0,  0},
    {20031, STATE_POISON,      ADD, 8000,  400,   ADD, 100,  1,  0},
    {20033, STATE_PARALYSIS,   ADD, 2500,  0,     ADD, 67,   1,  0},
    {20035, STATE_HEAVY,       ADD, 5000,  0,     ADD, 100,  0,  0},
    {20035, STATE_DEF,         ADD, -50,   0,     ADD, 100,  0,  0},
    {20035, STATE_MND,         ADD, -50,   0,     ADD, 100,  0,  0},
    {20036, STATE_PARALYSIS,   ADD, 4000,  300,   ADD, 100,  2,  0},
    {20037, STATE_ATK,         ADD, 12,    0,     ADD, 10000, 0, 0},
    {20038, STATE_DEF,         ADD, 100,   0,     ADD, 100,  0,  0},
    {20038, STATE_MND,         ADD, 100,   0,     ADD, 100,  0,  0},
    {20040, STATE_POISON,      ADD, 10000, 1000,  ADD, 100,  0,  0},
    {20041, STATE_SILENCE,     ADD, 12000, 0,     ADD, 101,  1,  0},
    {20042, STATE_SHOCK,       ADD, 10000, 0,     ADD, 100,  0,  0},
    {20043, STATE_SPD,         ADD, -33,   0,     ADD, 100,  0,  0},
    {20043, STATE_HEAVY,       ADD, 6600,  0,     ADD, 100,  0,  0},
    {20044, STATE_PARALYSIS,   ADD, 25000, 5000,  ADD, 100,  0,  0},
    {20047, STATE_DEATH,       ADD, 1000,  0,     ADD, 88,   1,  0},
    {20048, STATE_DEF,         ADD, -40,   0,     ADD, 100,  0,  0},
    {20049, STATE_SHOCK,       SET, 10000, 0,     ADD, 80,   1,  0},
    {20051, STATE_HEAVY,       SET, -1,    0,     ADD, 10000, 0, 0},
    {20051, STATE_TERROR,      SET, -1,    0,     ADD, 10000, 0, 0},
    {20051, STATE_SILENCE,     SET, -1,    0,     ADD, 10000, 0, 0},
    {20051, STATE_ATK,         ADD, 33,    0,     ADD, 10000, 0, 0},
    {20051, STATE_DEF,         ADD, 33,    0,     ADD, 10000, 0, 0},
    {20051, STATE_MAG,         ADD, 33,    0,     ADD, 10000, 0, 0},
    {20051, STATE_MND,         ADD, 33,    0,     ADD, 10000, 0, 0},
    {20051, STATE_SPD,         ADD, 33,    0,     ADD, 10000, 0, 0},
    {20063, STATE_ATK,         ADD, -40,   0,     ADD, 100,  1,  0},
    {20064, STATE_DEF,         ADD, -40,   0,     ADD, 100,  1,  0},
    {20065, STATE_MAG,         ADD, -40,   0,     ADD, 100,  1,  0},
    {20066, STATE_MND,         ADD, -40,   0,     ADD, 100,  1,  0},
    {20067, STATE_SPD,         ADD, -40,   0,     ADD, 100,  1,  0},
    {20068, STATE_SHOCK,       ADD, 100,   0,     ADD, 100,  1,  0},
    {20069, STATE_HEAVY,       ADD, 10000, 0,     ADD, 100,  1,  0},
    {20070, STATE_SHOCK,       ADD, 30000, 0,     ADD, 100,  1,  0},
    {20071, STATE_ATK,         ADD, 16,    0,     ADD, 100,  0,  0},
    {20071, STATE_DEF,         ADD, 16,    0,     ADD, 100,  0,  0},
    {20071, STATE_MAG,         ADD, 16,    0,     ADD, 100,  0,  0},
    {20071, STATE_MND,         ADD, 16,    0,     ADD, 100,  0,  0},
    {20071, STATE_SPD,         ADD, 16,    0,     ADD, 100,  0,  0},
    {20072, STATE_POISON,      ADD, 8000,  2000,  ADD, 100,  0,  0},
    {20073, STATE_PARALYSIS,   ADD, 4000,  1000,  ADD, 100,  0,  0},
    {20074, STATE_DEATH,       ADD, 100,   0,     ADD, 81,   1,  0},
    {20075, STATE_DEF,         ADD, -50,   0,     ADD, 100,  0,  0},
    {20075, STATE_MND,         ADD, -50,   0,     ADD, 100,  0,  0},
    {20076, STATE_PARALYSIS,   ADD, 8000,  1000,  ADD, 100,  0,  0},
    {20077, STATE_ATK,         ADD, -16,   0,     ADD, 100,  0,  0},
    {20077, STATE_DEF,         ADD, -16,   0,     ADD, 100,  0,  0},
    {20077, STATE_MAG,         ADD, -16,   0,     ADD, 100,  0,  0},
    {20077, STATE_MND,         ADD, -16,   0,     ADD, 100,  0,  0},
    {20077, STATE_SPD,         ADD, -16,   0,     ADD, 100,  0,  0},
    {20078, STATE_SPD,         ADD, -50,   0,     ADD, 100,  0,  0},
    {20082, STATE_DEF,         ADD, 100,   0,     ADD, 100,  0,  0},
    {20082, STATE_MND,         ADD, 100,   0,     ADD, 100,  0,  0},
    {20082, STATE_SPD,         ADD, 100,   0,     ADD, 100,  0,  0},
    {20085, STATE_POISON,      ADD, 6600,  0,     ADD, 66,   0,  0},
    {20085, STATE_PARALYSIS,   ADD, 3300,  0,     ADD, 66,   0,  0},
    {20085, STATE_HEAVY,       ADD, 6600,  0,     ADD, 66,   0,  0},
    {20085, STATE_SHOCK,       ADD, 100,   0,     ADD, 66,   0,  0},
    {20094, STATE_DEF,         ADD, 100,   0,     ADD, 100,  0,  0},
    {20094, STATE_MND,         ADD, 100,   0,     ADD, 100,  0,  0},
    {20098, STATE_TERROR,      ADD, 16000, 0,     ADD, 100,  0,  0},
    {20098, STATE_DEATH,       ADD, 100,   0,     ADD, 50,   0,  0},
};

// The stats that angel's light may lower, one draw each.
const int kAngelLightStats[] = {STATE_ATK, STATE_DEF, STATE_MAG, STATE_MND, STATE_SPD};

// The rain of needles grows its ATK share with the level instead of its power.
void AdjustValues(CSpell& s) {
    // The hook belongs to the whole table, so the id test confines it to one skill. Index 0 is the
    // ATK share. The value is assigned, not added, so it depends on the level alone: level 1 gives
    // 50, level 10 gives 59. The 49 in the skill's row is what this formula yields at level 0, so
    // the two numbers should be kept in step. The other shares and the power of 150 are left as
    // they are.
    if (s.id == 20083) s.damageCoefficients[0] = s.level + 49;
}

// Angel's light lowers each stat it draws for, one draw per stat in order.
void AfterStatuses(CSpell& s) {
    // This hook too serves the whole table, and the other ids leave before any random number is
    // drawn, so building them does not advance the random sequence here. 20055 has no rows in
    // kStatuses; the states it carries come from the draws below. They are made while the spell is
    // being built, not at the hit, so two spells of this id can hold different sets of lowered
    // stats, while one spell keeps the set it was built with.
    if (s.id != 20055) return;
    // Runs through all five stats whatever the draws give, so one build takes exactly five random
    // numbers from this loop. The order of the array therefore matters: with the same random
    // sequence, moving a stat gives it another draw and changes which stats are lowered. The draws
    // do not depend on each other, so a spell may end up lowering none of the stats, some of them
    // or all five.
    for (int state : kAngelLightStats) {
        // Only a draw of 0 lowers the stat; any other result skips it. The draw stands in the
        // condition itself, so it is spent on skipped stats too, which keeps the later stats
        // matched to their own draws.
        if (RandomInt(2) != 0) continue;
        // The state constant doubles as the index into statusSlots. The amount is added to what
        // the slot already holds, so running this twice on one spell without clearing it would
        // make -50 out of -25. The sign does the lowering, in the same way as the negative amounts
        // in the rows, such as -40 for 20063. Unlike the chance below, the amount does not grow
        // with the level.
        s.statusSlots[state].amount += -25;
        // The chance starts at 80 and gains 5 for each level above the first: level 1 gives 80,
        // level 3 gives 90 and level 5 gives 100. There is no cap here, so level 10 gives 125.
        // Values over 100 occur in the rows as well, for instance 101 for 20041 and 10000 for
        // 20037. A skipped stat gets neither amount nor chance from this loop.
        s.statusSlots[state].chance += 80 + 5 * (s.level - 1);
    }
}

// Ties the rows and the two hooks into the one value that BuildSpell receives. The initialisers go
// by position, so they must follow the member order of SpellTable, and the empty braces hold the
// place of the third member, for which this set supplies nothing. Both hooks have the same
// signature, so exchanging them could pass the compiler unnoticed. They are also the place for a
// rule that the columns cannot express; such a rule has to test the id itself, as both functions
// above do.
const SpellTable kTable = {kSkills, kStatuses, {}, AdjustValues, AfterStatuses};

}  // namespace
}  // namespace enemy20000_rows

// The single builder that the header hands to all hundred class definitions, which is why it
// stands outside the row namespace and names kTable in full. The id argument, not the class,
// selects the numbers: for 20083 it leads to the row with ATK 49 and to the branch in
// AdjustValues. The spell should be freshly constructed, as the header asks, because AfterStatuses
// adds to the slots instead of overwriting them. The level matters here as well, since both hooks
// read it from the spell and not from an argument.
void BuildEnemySkill(CSpell& s, int id, int level, CBattle* battle) { BuildSpell(s, enemy20000_rows::kTable, id, level, battle); }
