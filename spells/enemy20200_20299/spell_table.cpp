// The numbers of the enemy skills 20200-20299 and the construction they share.
#include "battle/battle.h"
#include "spells/kit_rows.h"
#include "platform/platform.h"
#include "spells/enemy20200_20299/enemy20200.h"

using namespace spell_kit;

namespace enemy20200_rows {
using namespace spell_kit::rows;
namespace {

// clang-format off
const SpellRow kRows[] = {
    // id    name                 target  elem    ATK  MAG  DEF MND   shares    power rule hit       gauge
    // the boss that heals itself, and the four-form boss
    {20201, "起死の息吹",         ALLY,   SPIRIT, {0, 0, 0, 0},     {0, 0},   0,   PCT, 10000,    5000},
    {20202, "力溜め",             ALLY,   PHYS,   {0, 0, 0, 0},     {0, 0},   0,   PCT, 100000,   4000},
    {20203, "力なき正義は無力なり", ALLY, SPIRIT, {0, 0, 0, 0},     {0, 0},   0,   PCT, 100000,   -1},
    {20204, "力なき正義は無力なり", ALLY, DARK,   {0, 0, 0, 0},     {0, 0},   0,   PCT, 100000,   -1},
    {20205, "聖天の相",           ALLY,   SPIRIT, {0, 0, 0, 0},     {0, 0},   0,   PCT, 100000,   6000},
    {20206, "冥闇の相",           ALLY,   DARK,   {0, 0, 0, 0},     {0, 0},   0,   PCT, 100000,   6000},
    {20207, "四相を統べる者",     ALLY,   WIND,   {0, 0, 0, 0},     {0, 0},   0,   PCT, 100000,   -1},
    {20208, "冥府の門番召喚",     ALLY,   DARK,   {0, 0, 0, 0},     {0, 0},   0,   PCT, 100000,   5000},
    {20213, "虚無の相",           ALLY,   DARK,   {0, 0, 0, 0},     {0, 0},   0,   PCT, 100000,   6000},
    {20214, "真理の相",           ALLY,   SPIRIT, {0, 0, 0, 0},     {0, 0},   0,   PCT, 100000,   6000},
    {20215, "四相を統べる者",     ALLY,   WIND,   {0, 0, 0, 0},     {0, 0},   0,   PCT, 100000,   5000},
    // the plain shadows
    {20200, "想いを溜める",       ALLY,   SPIRIT, {0, 0, 0, 0},     {0, 0},   0,   PCT, 100000,   -1},
    {20209, "神の怒り",           SELF,   DARK,   {0, 0, 0, 0},     {0, 0},   0,   PCT, 100000,   -1, 3},
    {20210, "サボり",             ALLIES, FIRE,   {-8, -8, 0, 0},   {0, 0},   100, PCT, 10000,    5000},
    {20211, "攻撃するふり",       ALLIES, PHYS,   {10, 0, 0, 0},    {50, 0},  100, PCT, 0,        5000},
    {20212, "お説教",             ALLY,   SPIRIT, {0, 0, 0, 0},     {0, 0},   0,   PCT, 100000,   5000, 6},
    {20216, "星を眺める",         ONE,    PHYS,   {0, 0, 0, 0},     {0, 0},   0,   NO,  1000000,  2000, 0, COST_ZERO, false},
    {20217, "あたふた",           ONE,    PHYS,   {0, 0, 0, 0},     {0, 0},   0,   NO,  1000000,  6000, 0, COST_ZERO, false},
    {20248, "怪しい薬（自分に状態異常）", SELF, DARK, {0, 0, 0, 0},  {0, 0},   0,   NO,  10000,    -1},
    {20249, "怪しい薬（自分の能力低下）", SELF, DARK, {0, 0, 0, 0},  {0, 0},   0,   NO,  10000,    -1},
    {20259, "血を啜る",           ALLY,   DARK,   {0, 0, 0, 0},     {0, 0},   0,   PCT, 10000,    5000},
    {20260, "号令",               ALLY,   SPIRIT, {0, 0, 0, 0},     {0, 0},   0,   PCT, 100000,   3000},
    {20262, "従者召喚",           SELF,   SPIRIT, {0, 0, 0, 0},     {0, 0},   0,   PCT, 1000000,  1000},
    // the deep shadows of roster characters 1-7
    {20218, "魂の充填",           SELF,   SPIRIT, {0, 0, 0, 0},     {0, 0},   0,   PCT, 0,        -1},
    {20219, "魔弾の雨",           ONE,    MYSTIC, {0, 90, 0, 0},    {0, 50},  164, PCT, 0,        6000, 2},
    {20220, "気合い溜め・速",     SELF,   SPIRIT, {0, 0, 0, 0},     {0, 0},   0,   PCT, 10000,    7000},
    {20221, "威圧の眼差し",       ALL,    SPIRIT, {0, 0, 0, 0},     {0, 0},   0,   PCT, 0,        -1},
    {20222, "体力増強",           SELF,   PHYS,   {-500, -500, 0, 0}, {0, 0}, 1500, PCT, 100000,  8000},
    {20223, "攻撃力増強",         SELF,   PHYS,   {0, 0, 0, 0},     {0, 0},   0,   PCT, 100000,   8000},
    {20224, "魔力増強",           SELF,   MYSTIC, {0, 0, 0, 0},     {0, 0},   0,   PCT, 100000,   8000},
    {20254, "鋼の構え",           SELF,   PHYS,   {0, 0, 0, 0},     {0, 0},   0,   PCT, 100000,   -1},
    {20255, "恐れを糧に",         SELF,   DARK,   {0, 0, 0, 0},     {0, 0},   0,   PCT, 100000,   -1},
    {20256, "恐怖を力に",         SELF,   DARK,   {0, 0, 0, 0},     {0, 0},   0,   PCT, 100000,   -1},
    // the deep shadows of roster characters 8-17
    {20263, "覚醒の闘気",         SELF,   DARK,   {0, 0, 0, 0},     {0, 0},   0,   PCT, 10000,    9000},
    {20264, "七色の魔光・覚醒",   ONE,    MYSTIC, {0, 90, 0, 0},    {0, 50},  150, PCT, 0,        6000, 3},
    {20265, "星影の舞・覚醒",     ALL,    DARK,   {0, 75, 0, 0},    {0, 0},   200, PCT, 0,        0,    3},
    {20266, "森の叡智",           ALLY,   NATURE, {0, 0, 0, 0},     {0, 0},   0,   PCT, 100000,   4000},
    {20267, "鬼神の構え",         SELF,   PHYS,   {0, 0, 0, 0},     {0, 0},   0,   PCT, 100000,   -1},
    {20268, "異常者のHPとMPを半減", ALL,  DARK,   {0, 0, 0, 0},     {0, 0},   0,   NO,  10000,    -1},
    {20269, "万象の呪詛",         ALL,    DARK,   {0, 33, 0, 0},    {0, 50},  100, PCT, 0,        5000},
    {20270, "猛毒の嵐",           ALL,    NATURE, {175, 0, 0, 0},   {50, 0},  33,  PCT, 0,        3000, 6},
    {20271, "毒蛇の牙",           ONE,    NATURE, {100, 0, 0, 0},   {50, 0},  100, PCT, 0,        6000, 3},
    {20272, "魔力の解放",         ALLY,   SPIRIT, {0, 0, 0, 0},     {0, 0},   0,   PCT, 10000,    6600, 4},
    {20273, "業火の剣舞",         ALL,    FIRE,   {200, 0, 0, 0},   {50, 0},  200, PCT, 0,        0,    0, COST_ZERO},
    // the deep shadows of roster characters 20 and 21, their companions, and the cannon
    {20274, "影の眷属を呼ぶ",     SELF,   SPIRIT, {0, 0, 0, 0},     {0, 0},   0,   PCT, 1000000,  3300},
    {20275, "紅蓮の加護",         ALLY,   FIRE,   {0, 0, 0, 0},     {0, 0},   0,   PCT, 0,        5000},
    {20276, "堅守の加護",         ALLY,   SPIRIT, {0, 0, 0, 0},     {0, 0},   0,   PCT, 0,        5000},
    {20277, "疾風の心得",         ALLY,   SPIRIT, {0, 0, 0, 0},     {0, 0},   0,   PCT, 10000,    9000},
    {20278, "魔導の心得",         ALLY,   SPIRIT, {0, 0, 0, 0},     {0, 0},   0,   PCT, 100000,   9000},
    {20279, "渾身の構え",         ALLY,   SPIRIT, {0, 0, 0, 0},     {0, 0},   0,   PCT, 10000,    6000},
    {20295, "主砲発射",           ONE,    PHYS,   {250, 0, 0, 0},   {50, 0},  250, PCT, 0,        8000},
    {20296, "焼け付いた砲身を交換している！", SELF, FIRE, {0, 0, 0, 0}, {0, 0}, 0, NO, 100000,  0,    0, COST_ZERO, false},
    {20297, "砲弾を装填している！", SELF, PHYS,   {0, 0, 0, 0},     {0, 0},   0,   NO,  100000,   5000, 0, COST_ZERO, false},
    {20298, "照準を合わせている！", SELF, PHYS,   {0, 0, 0, 0},     {0, 0},   0,   NO,  100000,   5000, 0, COST_ZERO, false},
    {20299, "自己改造",           SELF,   PHYS,   {0, 0, 0, 0},     {0, 0},   0,   PCT, 1000000,  0},
    // the corridor guardian 04140, first half
    {20280, "鉄槌の一撃",         ONE,    PHYS,   {50, 0, 0, 0},    {50, 0},  300, PCT, 0,        5500},
    {20281, "六禍の闇撃",         ONE,    DARK,   {80, 0, 0, 0},    {50, 0},  132, PCT, 0,        5500},
    {20282, "魔力強奪",           ONE,    DARK,   {0, 75, 0, 0},    {0, 50},  75,  PCT, 50,       5000},
    {20283, "命脈侵蝕",           ALL,    DARK,   {0, 40, 0, 0},    {0, 50},  200, PCT, 0,        1000},
    {20284, "守護者は鉄の杖に手をかけた……", ONE, PHYS, {0, 0, 0, 0}, {0, 0}, 0,  PCT, 1000000,  1000, 0, COST_ZERO},
    {20285, "鉄杖の痛打",         ONE,    PHYS,   {250, 0, 0, 0},   {50, 0},  250, PCT, 0,        5000},
    {20286, "祝福の剥奪",         ALL,    MYSTIC, {0, 0, 0, 0},     {0, 0},   100, PCT, 10000,    7500},
    {20287, "守護者は王冠に手をかけた……", ONE, PHYS, {0, 0, 0, 0}, {0, 0},   0,   NO,  1000000,  5000, 0, COST_ZERO, false},
    // the corridor guardian 04140, second half
    {20288, "吸精の大光輪",       ONE,    SPIRIT, {0, 0, 0, 0},     {0, 0},   0,   NO,  1000000,  0,    0, COST_ZERO, false},
    {20289, "守護者は古傷の痛みに呻いている……", ONE, PHYS, {0, 0, 0, 0}, {0, 0}, 0, NO, 1000000, 5000, 0, COST_ZERO, false},
    {20290, "ファイアストーム",   ALL,    FIRE,   {0, 100, 0, 0},   {0, 50},  100, PCT, 32,       4400},
    {20291, "アイスストーム",     ALL,    COLD,   {0, 100, 0, 0},   {0, 50},  100, PCT, 32,       4000},
    {20294, "守護者は強大な呪文の詠唱を始めた……", ONE, PHYS, {0, 0, 0, 0}, {0, 0}, 0, NO, 1000000, 5000, 0, COST_ZERO, false},
    {20292, "三柱の獄炎",         ALL,    FIRE,   {0, 25, 0, 0},    {0, 50},  2000, NO, 20,       6000, 0, COST_ZERO, false},
    {20293, "天墜の流星群",       ALL,    DARK,   {0, 112, 0, 0},   {0, 50},  200, NO,  0,        0,    0, COST_ZERO, false},
    // the corridor guardians and the floor enemies
    {20225, "報復の闘気",         SELF,   FIRE,   {0, 0, 0, 0},     {0, 0},   0,   PCT, 1000000,  -1, 4},
    {20226, "万毒の一撃",         ONE,    PHYS,   {100, 0, 0, 0},   {50, 0},  2000, PCT, 12,      6400},
    {20250, "破滅の秒読み",       SELF,   PHYS,   {0, 0, 0, 0},     {0, 0},   0,   PCT, 100000,   -1},
    {20251, "虚無のブレス",       ALL,    VOID,   {66, 0, 0, 0},    {0, 0},   100, PCT, 50,       3500},
    {20252, "灼熱のブレス",       ALL,    FIRE,   {0, 100, 0, 0},   {0, 50},  128, PCT, 0,        2500},
    {20253, "凍気のブレス",       ALL,    COLD,   {0, 100, 0, 0},   {0, 50},  128, PCT, 0,        2500},
    {20261, "血の雨",             ALL,    NATURE, {0, 70, 0, 0},    {0, 50},  150, PCT, 0,        3600},
    // the dragon bosses and their spirits
    {20227, "大地の守護光",       ALLIES, WIND,   {0, 0, 0, 0},     {0, 0},   0,   PCT, 100000,   4000},
    {20230, "神秘の邪牙",         ONE,    MYSTIC, {100, 0, 0, 0},   {50, 0},  120, PCT, 0,        6000},
    {20231, "神秘の連牙",         ONE,    MYSTIC, {75, 0, 0, 0},    {50, 0},  133, PCT, 0,        -1},
    {20232, "神秘の連牙",         ONE,    MYSTIC, {100, 0, 0, 0},   {50, 0},  133, PCT, 0,        2500},
    {20233, "暗黒の邪牙",         ONE,    DARK,   {100, 0, 0, 0},   {50, 0},  125, PCT, 0,        6000},
    {20234, "暗黒の連牙",         ONE,    DARK,   {82, 0, 0, 0},    {50, 0},  133, PCT, 0,        -1},
    {20235, "暗黒の連牙",         ONE,    DARK,   {111, 0, 0, 0},   {50, 0},  133, PCT, 0,        2500},
    {20236, "霊光の邪牙",         ONE,    SPIRIT, {100, 0, 0, 0},   {50, 0},  125, PCT, 0,        6000},
    {20237, "霊光の連牙",         ONE,    SPIRIT, {90, 0, 0, 0},    {50, 0},  133, PCT, 30,       -1},
    {20238, "霊光の連牙",         ONE,    SPIRIT, {122, 0, 0, 0},   {50, 0},  133, PCT, 60,       2500},
    {20239, "霊光の大連牙",       ONE,    SPIRIT, {75, 0, 0, 0},    {50, 0},  133, PCT, 0,        -1},
    {20240, "霊光の大連牙",       ONE,    SPIRIT, {100, 0, 0, 0},   {50, 0},  150, PCT, 0,        2500},
    {20228, "― 魂の冥闇転換 ―",   ONE,    DARK,   {0, 0, 0, 0},     {0, 0},   0,   PCT, 10000,    6600},
    {20229, "― 魂の霊光転換 ―",   ONE,    SPIRIT, {0, 0, 0, 0},     {0, 0},   0,   PCT, 10000,    6600},
    {20242, "大蛇の締めつけ",     ALL,    PHYS,   {50, 0, 0, 0},    {50, 0},  200, PCT, 100,      3000},
    {20243, "竜の魂が震えている！", SELF, VOID,   {0, 0, 0, 0},     {0, 0},   0,   NO,  10000,    1000},
    {20244, "魂を焼く業火",       ALL,    MYSTIC, {60, 60, 0, 0},   {25, 25}, 100, NO,  20,       -1},
    {20245, "魂を焼く業火",       ALL,    MYSTIC, {75, 75, 0, 0},   {25, 25}, 150, NO,  20,       0},
    {20246, "邪金の一閃",         ONE,    DARK,   {50, 0, 0, 0},    {50, 0},  500, NO,  0,        6400},
    {20257, "分霊召喚",           SELF,   DARK,   {0, 0, 0, 0},     {0, 0},   0,   PCT, 1000000,  3300},
    {20258, "分霊大召喚",         SELF,   DARK,   {0, 0, 0, 0},     {0, 0},   0,   PCT, 1000000,  3300},
    {20241, "邪竜の眼光",         ONE,    DARK,   {0, 0, 0, 0},     {0, 0},   0,   PCT, 1000000,  5000},
};

// Each row of kStatuses carries two operators, one ahead of the amount and one ahead of the
// chance, and the two are chosen independently: 20201 has SET for its amount and ADD for its
// chance, 20279 the reverse. FIVE_STATS takes them as its AOP and COP arguments, so these short
// names must be declared before the table in which the macro is expanded.
constexpr StatusOp ADD = STATUS_ADD;
// The rarer of the two. It stands ahead of the amount in the rows of 20201, 20259, 20266, 20272
// and 20278, and ahead of the chance in those of 20227 and 20279; no row has it in both places.
// When a row is added, the two positions have to be read separately, since both accept the same
// type and a swap would still compile.
constexpr StatusOp SET = STATUS_SET;

// The five main statistics, each with the same entry.
#define FIVE_STATS(ID, AOP, A, AS, COP, C)                                                 \
    {ID, STATE_ATK, AOP, A, AS, COP, C, 0, 0}, {ID, STATE_DEF, AOP, A, AS, COP, C, 0, 0},  \
    {ID, STATE_MAG, AOP, A, AS, COP, C, 0, 0}, {ID, STATE_MND, AOP, A, AS, COP, C, 0, 0},  \
    {ID, STATE_SPD, AOP, A, AS, COP, C, 0, 0}

// Status entries in the order each constructor writes them.
const SpellStatus kStatuses[] = {
    // id    state              op   amount step   op   chance step  aux
    FIVE_STATS(20201,          SET, 10,    10,    ADD, 10000),
    {20203, STATE_MAG,         ADD, 1,     1,     ADD, 10000, 0, 0},
    {20203, STATE_MND,         ADD, 1,     1,     ADD, 10000, 0, 0},
    {20204, STATE_ATK,         ADD, 1,     1,     ADD, 10000, 0, 0},
    {20204, STATE_DEF,         ADD, 1,     1,     ADD, 10000, 0, 0},
    FIVE_STATS(20207,          ADD, 1,     1,     ADD, 10000),
    FIVE_STATS(20215,          ADD, 1,     1,     ADD, 10000),
    FIVE_STATS(20209,          ADD, 20,    20,    ADD, 10000),
    FIVE_STATS(20259,          SET, 50,    2,     ADD, 10000),
    FIVE_STATS(20260,          ADD, 1,     1,     ADD, 10000),
    FIVE_STATS(20221,          ADD, -1,    -1,    ADD, 200),
    {20254, STATE_ATK,         ADD, 1,     1,     ADD, 10000, 0, 0},
    {20254, STATE_DEF,         ADD, 1,     1,     ADD, 10000, 0, 0},
    FIVE_STATS(20256,          ADD, 60,    10,    ADD, 10000),
    {20264, STATE_POISON,      ADD, 20000, 0,     ADD, 100,   0, 0},
    {20264, STATE_PARALYSIS,   ADD, 10000, 0,     ADD, 100,   0, 0},
    {20264, STATE_HEAVY,       ADD, 20000, 0,     ADD, 100,   0, 0},
    {20264, STATE_SHOCK,       ADD, 100,   0,     ADD, 100,   0, 0},
    {20264, STATE_TERROR,      ADD, 20000, 0,     ADD, 100,   0, 0},
    {20264, STATE_SILENCE,     ADD, 20000, 0,     ADD, 100,   0, 0},
    {20264, STATE_DEATH,       ADD, 100,   0,     ADD, 100,   0, 0},
    FIVE_STATS(20265,          ADD, -100,  0,     ADD, 133),
    {20266, STATE_MAG,         SET, 1,     1,     ADD, 10000, 0, 0},
    {20269, STATE_POISON,      ADD, 200000, 0,    ADD, 120,   0, 0},
    {20269, STATE_PARALYSIS,   ADD, 20000, 0,     ADD, 120,   0, 0},
    {20269, STATE_HEAVY,       ADD, 240000, 0,    ADD, 120,   0, 0},
    {20269, STATE_SHOCK,       ADD, 100,   0,     ADD, 120,   0, 0},
    {20269, STATE_TERROR,      ADD, 800000, 0,    ADD, 120,   0, 0},
    {20269, STATE_SILENCE,     ADD, 80000, 0,     ADD, 120,   0, 0},
    {20269, STATE_DEATH,       ADD, 100,   0,     ADD, 120,   0, 0},
    FIVE_STATS(20269,          ADD, -200,  0,     ADD, 120),
    {20271, STATE_POISON,      ADD, 150000, 0,    ADD, 300,   0, 0},
    {20272, STATE_MAG,         SET, 75,    0,     ADD, 10000, 0, 0},
    {20277, STATE_SPD,         ADD, 1,     1,     ADD, 10000, 0, 0},
    {20278, STATE_MAG,         SET, 1,     1,     ADD, 10000, 0, 0},
    {20279, 22,                ADD, 1,     1,     SET, 10000, 0, 1},
    FIVE_STATS(20299,          ADD, 1,     1,     ADD, 100),
    FIVE_STATS(20280,          ADD, -100,  0,     ADD, 100),
    {20281, STATE_PARALYSIS,   ADD, 100000, 0,    ADD, 250,   0, 0},
    {20281, STATE_HEAVY,       ADD, 100000, 0,    ADD, 250,   0, 0},
    {20281, STATE_SHOCK,       ADD, 100,   0,     ADD, 250,   0, 0},
    {20281, STATE_TERROR,      ADD, 100000, 0,    ADD, 250,   0, 0},
    {20281, STATE_SILENCE,     ADD, 100000, 0,    ADD, 250,   0, 0},
    {20281, STATE_DEATH,       ADD, 100,   0,     ADD, 125,   0, 0},
    {20283, STATE_TERROR,      ADD, 50000, 0,     ADD, 100,   0, 0},
    {20283, STATE_SILENCE,     ADD, 25000, 0,     ADD, 100,   0, 0},
    {20225, STATE_ATK,         ADD, 1,     1,     ADD, 10000, 0, 0},
    {20226, STATE_POISON,      ADD, 20000, 0,     ADD, 100,   0, 0},
    {20226, STATE_PARALYSIS,   ADD, 10000, 0,     ADD, 100,   0, 0},
    {20226, STATE_HEAVY,       ADD, 20000, 0,     ADD, 100,   0, 0},
    {20226, STATE_SHOCK,       ADD, 100,   0,     ADD, 100,   0, 0},
    {20226, STATE_TERROR,      ADD, 20000, 0,     ADD, 100,   0, 0},
    {20226, STATE_SILENCE,     ADD, 20000, 0,     ADD, 100,   0, 0},
    {20226, STATE_DEATH,       ADD, 100,   0,     ADD, 100,   0, 0},
    FIVE_STATS(20226,          ADD, -100,  0,     ADD, 100),
    {20261, STATE_ATK,         ADD, -24,   0,     ADD, 100,   1, 0},
    {20261, STATE_MAG,         ADD, -24,   0,     ADD, 100,   1, 0},
    FIVE_STATS(20227,          ADD, 1,     1,     SET, 1000),
    {20242, STATE_PARALYSIS,   ADD, 25000, 0,     ADD, 90,    0, 0},
    {20241, STATE_PARALYSIS,   ADD, 20000, 0,     ADD, 150,   0, 0},
    {20241, STATE_HEAVY,       ADD, 20000, 0,     ADD, 150,   0, 0},
    {20241, STATE_SILENCE,     ADD, 20000, 0,     ADD, 150,   0, 0},
};
// clang-format on
#undef FIVE_STATS

// The hellfires burn with three elements at once, the great spells of the
// corridor guardian with two.
void MoreElements(CSpell& s) {
    // A row of kRows has room for one element, MYSTIC for both of these ids, so the further ones
    // are raised here. The test reads s.id, which means the id must already be in the spell when
    // this function runs. An id not named in this function passes through with its flags
    // untouched.
    if (s.id == 20244 || s.id == 20245) {
        // The flags are separate entries of an array, so raising this one does not clear the
        // element that the row gave. That is what lets the elements add up: MYSTIC from the row,
        // then SPIRIT and DARK from these two lines.
        s.elementFlags[ELEMENT_SPIRIT] = 1;
        // 20244 and 20245 share their name and their elements and differ only in their rows: 60
        // against 75 for ATK and MAG, power 100 against 150, and gauge -1 against 0. Keeping both
        // ids in one condition keeps their elements alike.
        s.elementFlags[ELEMENT_DARK] = 1;
    }
    // The row of 20292 says FIRE, so DARK is its second element. The flag is assigned, not
    // counted, so running this twice on the same spell gives the same result as running it once.
    if (s.id == 20292) s.elementFlags[ELEMENT_DARK] = 1;
    // Here DARK is already the element of the row, and the physical one is the addition. The row's
    // damage numbers are not changed by this: 20293 still has 0 for ATK and 112 for MAG.
    if (s.id == 20293) s.elementFlags[ELEMENT_PHYSICAL] = 1;
}

// The self-inflicted ailment and weakening: one slot drawn when the action
// is built, after the passives.
void RandomSelfAffliction(CSpell& s) {
    // Neither 20248 nor 20249 has an entry in kStatuses, because a fixed row could not express a
    // random choice of state. What this table gives them as a status comes from the two branches
    // here, and a new self-inflicted skill of this sort needs a branch of its own.
    if (s.id == 20248) {
        // The index is the state number itself, so the order of the amounts has to follow the
        // order of the states from 0 to 5. The length is tied to the draw below: another state
        // needs both a seventh amount and a higher bound, since raising the bound alone would read
        // past the end of the array.
        static constexpr int kAmounts[6] = {128000, 9600, 25600, 10000, 36800, 25600};
        // RandomInt includes its upper bound, so this gives 0 to 5, one value for each of the six
        // amounts. The draw is made once and kept, because the amount and the chance must land in
        // the same slot; drawing again for the second line could split them between two states.
        // Each run draws anew, so two builds of 20248 can carry different ailments.
        const int state = RandomInt(5);  // STATE_POISON .. STATE_SILENCE
        // Added, not assigned, so that whatever the slot already holds at this late point is kept.
        // For example, a draw of 1 picks 9600: a slot at 0 ends at 9600, and one already at 400
        // ends at 10000. The other five slots are left as they were.
        s.statusSlots[state].amount += kAmounts[state];
        // The chance builds on the slot's earlier value in the same way: 0 becomes 1000 and 200
        // becomes 1200. Without this line the drawn slot would have an amount but no chance of its
        // own from this function.
        s.statusSlots[state].chance += 1000;
    } else if (s.id == 20249) {
        // The upper bound is included here too, so the offset is 0 to 4 and the draw covers the
        // five statistics that FIVE_STATS lists: 0 gives STATE_ATK and 4 gives STATE_SPD. This
        // relies on those states being numbered consecutively; a new state inserted among them
        // would be drawn as well, and the last one would drop out.
        const int state = STATE_ATK + RandomInt(4);  // STATE_ATK .. STATE_SPD
        // A weakening is a negative amount in the same slots that hold the raises, as in the
        // table's rows with -100. It is added to what is there: a slot at 0 ends at -50, one at 20
        // ends at -30, and one at -10 ends at -60.
        s.statusSlots[state].amount += -50;
        // Assigned, where the branch above adds: the chance of the drawn slot ends at 1000
        // whatever it held before. A slot that came in with 300 leaves with 1000 here, while the
        // ailment branch would have made it 1300.
        s.statusSlots[state].chance = 1000;
    }
}

// The members are filled by position, with the third left empty. The last two are functions of the
// same signature, so exchanging them would still compile but would run each at the other's point
// of the construction; the random affliction has to come after the passives. The rows are grouped
// by enemy, not sorted by id (20200 follows 20215, and 20292 follows 20294), so nothing that looks
// a spell up in them may count on ascending order.
const SpellTable kTable = {kRows, kStatuses, {}, MoreElements, RandomSelfAffliction};

}  // namespace
}  // namespace enemy20200_rows

// This is the way into the table from other files, since the rows, the statuses and both hooks sit
// in an unnamed namespace. The spell is filled in place through the reference, so the caller keeps
// ownership of it, and nothing is returned to report how the construction went.
void BuildEnemy20200Spell(CSpell& s, int id, int level, CBattle* battle) {
    // The arguments are handed on unchanged, and the two hooks are not called here but travel
    // inside the table. What is particular to this range of ids therefore belongs in the rows or
    // the hooks, not in this function, which only picks the table.
    BuildSpell(s, enemy20200_rows::kTable, id, level, battle);
}
