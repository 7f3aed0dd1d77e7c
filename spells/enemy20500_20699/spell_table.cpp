// The numbers of the enemy skills 20500-20606 and the construction they share.
#include "battle/battle.h"
#include "spells/kit_rows.h"
#include "platform/platform.h"
#include "spells/enemy20500_20699/enemy20500.h"

using namespace spell_kit;

namespace enemy20500_rows {
using namespace spell_kit::rows;
namespace {

// clang-format off
const SpellRow kRows[] = {
    // id    name                   target  elem    ATK  MAG  DEF MND  shares    power rule hit       gauge cost
    // the shadows of roster characters 40-46
    {20500, "冥き宣告・闇",         SELF,   DARK,   {0, 0, 0, 0},     {0, 0},   0,   PCT, 10000,    5000, 0, ZERO},
    {20501, "冥き宣告・魔",         SELF,   MYSTIC, {0, 0, 0, 0},     {0, 0},   0,   PCT, 10000,    5000, 0, ZERO},
    {20502, "冥き宣告・炎",         SELF,   FIRE,   {0, 0, 0, 0},     {0, 0},   0,   PCT, 10000,    5000, 0, ZERO},
    {20503, "逆風を糧に",           SELF,   DARK,   {0, 0, 0, 0},     {0, 0},   0,   PCT, 10000,    -1},
    {20504, "命を喰らう影",         SELF,   DARK,   {0, 0, 0, 0},     {0, 0},   0,   PCT, 10000,    -1},
    {20505, "魂縛りの渦",           ONE,    SPIRIT, {0, 150, 0, 0},   {0, 50},  150, PCT, 0,        5400, 5},
    {20506, "魂砕きの波",           ALL,    SPIRIT, {0, 140, 0, 0},   {0, 50},  140, PCT, 0,        3000, 7},
    {20507, "深緑の癒し",           SELF,   NATURE, {0, 0, 0, 0},     {0, 0},   100, PCT, 10000,    -1},
    {20508, "燻る報復",             SELF,   FIRE,   {0, 0, 0, 0},     {0, 0},   0,   PCT, 10000,    -1,   0, ZERO},
    {20509, "星砕く魔光",           ALL,    MYSTIC, {0, 200, 0, 0},   {0, 50},  200, PCT, 0,        0,    30},
    {20510, "黒き昂ぶり",           SELF,   DARK,   {0, 0, 0, 0},     {0, 0},   0,   PCT, 10000,    8000},
    {20512, "闇の再起",             SELF,   DARK,   {0, 0, 0, 0},     {0, 0},   100, PCT, 10000,    -1,   8},
    {20513, "紅蓮の構え",           SELF,   FIRE,   {0, 0, 0, 0},     {0, 0},   0,   PCT, 10000,    5000},
    {20514, "氷壁の構え",           SELF,   COLD,   {0, 0, 0, 0},     {0, 0},   0,   PCT, 10000,    5000},
    {20515, "魔導の構え",           SELF,   MYSTIC, {0, 0, 0, 0},     {0, 0},   0,   PCT, 10000,    5000},
    {20516, "大樹の構え",           SELF,   NATURE, {0, 0, 0, 0},     {0, 0},   0,   PCT, 10000,    5000},
    {20517, "疾風の構え",           SELF,   WIND,   {0, 0, 0, 0},     {0, 0},   0,   PCT, 10000,    5000},
    {20518, "聖光の構え",           SELF,   SPIRIT, {0, 0, 0, 0},     {0, 0},   0,   PCT, 10000,    5000},
    {20519, "虚空の守り",           ALLY,   VOID,   {0, 0, 0, 0},     {0, 0},   0,   PCT, 10000,    5000, 12},
    {20520, "沈黙の帳",             ALL,    DARK,   {10, 0, 0, 0},    {50, 0},  120, PCT, 32,       4000},
    {20521, "静かなる癒し",         SELF,   SPIRIT, {0, 0, 0, 0},     {0, 0},   0,   PCT, 10000,    -1},
    {20522, "影の高揚",             SELF,   DARK,   {0, 0, 0, 0},     {0, 0},   0,   PCT, 10000,    -1},
    {20602, "祓魔の刃",             ONE,    SPIRIT, {200, 0, 0, 0},   {50, 0},  200, PCT, 10000,    8800, 5},
    {20603, "息を整える",           SELF,   PHYS,   {0, 0, 0, 0},     {0, 0},   0,   NO,  10000,    5000, 0, ZERO},
    // the shadows of roster characters 47-56
    {20523, "五毒の刻針",           ALL,    SPIRIT, {0, 120, 0, 0},   {0, 20},  120, PCT, 50,       4000, 6},
    {20524, "五毒の大刻針",         ALL,    SPIRIT, {0, 120, 0, 0},   {0, 20},  120, PCT, 50,       2000, 6},
    {20525, "終の刻針",             ALL,    SPIRIT, {0, 120, 0, 0},   {0, 20},  120, PCT, 50,       4000, 6},
    {20526, "終の大刻針",           ALL,    SPIRIT, {0, 120, 0, 0},   {0, 20},  120, PCT, 50,       2500, 6},
    {20527, "戦慄の叫び",           ALL,    DARK,   {10, 0, 0, 0},    {50, 0},  120, PCT, 24,       3700},
    {20528, "影の決意",             SELF,   DARK,   {0, 0, 0, 0},     {0, 0},   0,   PCT, 10000,    6600, 0, ZERO},
    {20529, "気まぐれな昂揚",       SELF,   DARK,   {0, 0, 0, 0},     {0, 0},   0,   PCT, 10000,    6000, 8},
    {20530, "不滅の昂揚",           SELF,   DARK,   {0, 0, 0, 0},     {0, 0},   0,   PCT, 10000,    6000, 8},
    {20531, "厄災の写し身",         ALL,    DARK,   {0, 66, 0, 0},    {0, 50},  166, PCT, 0,        3000},
    {20532, "痛みを力に",           SELF,   FIRE,   {0, 0, 0, 0},     {0, 0},   0,   PCT, 1000000,  -1,   4},
    {20533, "弱点の刻印",           SELF,   VOID,   {0, 0, 0, 0},     {0, 0},   0,   PCT, 10000,    -1,   0, ZERO},
    {20534, "剛の仮面",             SELF,   VOID,   {0, 0, 0, 0},     {0, 0},   0,   PCT, 10000,    -1,   0, ZERO},
    {20535, "覇の仮面",             SELF,   VOID,   {0, 0, 0, 0},     {0, 0},   0,   PCT, 10000,    -1,   0, ZERO},
    {20536, "賢の仮面",             SELF,   VOID,   {0, 0, 0, 0},     {0, 0},   0,   PCT, 10000,    -1,   0, ZERO},
    {20537, "迅の仮面",             SELF,   VOID,   {0, 0, 0, 0},     {0, 0},   0,   PCT, 10000,    -1,   0, ZERO},
    {20538, "王の仮面",             SELF,   VOID,   {0, 0, 0, 0},     {0, 0},   0,   PCT, 10000,    -1,   0, ZERO},
    {20539, "読み切りの一撃",       ONE,    PHYS,   {200, 0, 0, 0},   {50, 0},  200, PCT, -20,      8000, 5},
    {20540, "凍てつく読み",         ALL,    COLD,   {0, 50, 0, 0},    {0, 50},  400, PCT, 80,       6400, 4},
    {20541, "焦がす読み",           ALL,    FIRE,   {0, 50, 0, 0},    {0, 50},  400, PCT, 80,       0,    4},
    {20542, "連なる風",             SELF,   WIND,   {0, 0, 0, 0},     {0, 0},   0,   PCT, 10000,    -1},
    {20543, "剣を拒む守り",         ALLY,   VOID,   {0, 0, 0, 0},     {0, 0},   0,   PCT, 10000,    8000, 12},
    {20544, "術を拒む守り",         ALLY,   VOID,   {0, 0, 0, 0},     {0, 0},   0,   PCT, 10000,    8000, 12},
    {20545, "渾身の溜め",           SELF,   PHYS,   {0, 0, 0, 0},     {0, 0},   0,   PCT, 1000000,  5000, 0, ZERO},
    {20546, "聖なる誓い",           SELF,   SPIRIT, {0, 0, 0, 0},     {0, 0},   0,   PCT, 10000,    -1,   0, ZERO},
    {20547, "闇の誓い",             SELF,   DARK,   {0, 0, 0, 0},     {0, 0},   0,   PCT, 10000,    -1,   0, ZERO},
    {20548, "聖裁の光輪",           ONE,    SPIRIT, {0, 125, 0, 0},   {0, 50},  125, PCT, 20,       5400, 5},
    {20549, "闇裁の光輪",           ONE,    DARK,   {0, 125, 0, 0},   {0, 50},  125, PCT, 20,       5400, 5},
    {20604, "癒しの号令",           ALLIES, MYSTIC, {0, 0, 0, 0},     {0, 0},   100, PCT, 10000,    4000, 10},
    // guardian 4150
    {20550, "聖獣の爪",             ONE,    MYSTIC, {50, 0, 0, 0},    {50, 0},  300, NO,  0,        5500},
    {20551, "聖獣の威光",           ONE,    MYSTIC, {0, 10, 0, 0},    {0, 50},  500, PCT, 0,        5000},
    {20552, "裂空の咆哮",           ALL,    PHYS,   {0, 90, 0, 0},    {0, 0},   128, PCT, 25,       3500},
    {20553, "聖域の圧縮",           ALL,    MYSTIC, {0, 90, 0, 0},    {0, 0},   128, PCT, 10000,    3500},
    {20554, "聖獣の吐息",           ALL,    MYSTIC, {0, 10, 0, 0},    {0, 50},  100, PCT, 50,       0},
    {20555, "天墜の聖火",           ALL,    SPIRIT, {0, 50, 0, 0},    {0, 50},  250, PCT, 20,       -1},
    {20556, "天墜の聖火・終",       ALL,    SPIRIT, {0, 50, 0, 0},    {0, 50},  250, PCT, 20,       0},
    {20557, "聖獣の結界",           ALLY,   SPIRIT, {0, 0, 0, 0},     {0, 0},   0,   PCT, 100000,   -1},
    {20558, "眷属の招来",           SELF,   SPIRIT, {0, 0, 0, 0},     {0, 0},   0,   PCT, 1000000,  1000},
    {20559, "眷属の祈り",           SELF,   SPIRIT, {0, 0, 0, 0},     {0, 0},   100, PCT, 10000,    5000},
    {20560, "結界の解放",           ALLY,   SPIRIT, {0, 0, 0, 0},     {0, 0},   0,   PCT, 100000,   -1},
    {20561, "聖獣の瞑想",           SELF,   SPIRIT, {0, 0, 0, 0},     {0, 0},   0,   PCT, 10000,    4000, 0, ZERO},
    // guardians 4160, 4170 and 4180
    {20562, "黒き烙印",             ALL,    DARK,   {0, 50, 0, 0},    {0, 50},  50,  PCT, 10000,    8000},
    {20563, "黒き瞑想",             SELF,   DARK,   {0, 0, 0, 0},     {0, 0},   0,   PCT, 10000,    7500, 0, ZERO},
    {20564, "烙印の裁き",           ALL,    DARK,   {0, 25, 0, 0},    {0, 50},  25,  PCT, 10000,    3000},
    {20565, "衰滅の波動",           ALL,    DARK,   {0, 33, 0, 0},    {0, 50},  100, PCT, 0,        2500},
    {20566, "虚空の縛鎖",           ONE,    VOID,   {0, 50, 0, 0},    {0, 50},  50,  PCT, 10000,    7500},
    {20567, "恐怖の奔流",           ALL,    DARK,   {0, 50, 0, 0},    {0, 50},  50,  PCT, 20,       4000},
    {20568, "命削りの闇",           ALL,    DARK,   {0, 33, 0, 0},    {0, 50},  200, PCT, 0,        0},
    {20569, "焦熱の千撃",           ALL,    FIRE,   {0, 25, 0, 0},    {0, 50},  1000, NO, 10,       4000, 0, ZERO, false},
    {20570, "魔導の鉄槌",           ONE,    MYSTIC, {0, 400, 0, 0},   {0, 50},  50,  PCT, -16,      2500},
    {20571, "影の大召喚",           SELF,   VOID,   {0, 0, 0, 0},     {0, 0},   0,   PCT, 10000,    0},
    {20572, "影の召喚・一",         SELF,   VOID,   {0, 0, 0, 0},     {0, 0},   0,   PCT, 10000,    0},
    {20573, "影の召喚・二",         SELF,   VOID,   {0, 0, 0, 0},     {0, 0},   0,   PCT, 10000,    0},
    {20574, "影の召喚・三",         SELF,   VOID,   {0, 0, 0, 0},     {0, 0},   0,   PCT, 10000,    0},
    {20575, "影の召喚・四",         SELF,   VOID,   {0, 0, 0, 0},     {0, 0},   0,   PCT, 10000,    0},
    {20576, "静観",                 SELF,   VOID,   {0, 0, 0, 0},     {0, 0},   0,   NO,  100000,   0,    0, ZERO, false},
    {20577, "孤影の覚悟",           SELF,   VOID,   {0, 0, 0, 0},     {0, 0},   0,   NO,  100000,   0,    0, ZERO, false},
    {20578, "ためらい",             SELF,   VOID,   {0, 0, 0, 0},     {0, 0},   0,   NO,  100000,   3000, 0, ZERO, false},
    {20579, "奮起の風",             SELF,   WIND,   {0, 0, 0, 0},     {0, 0},   0,   PCT, 10000,    -1},
    {20580, "闘志の簒奪",           ALL,    DARK,   {0, 0, 0, 0},     {0, 0},   0,   PCT, 10000,    0},
    {20581, "萎縮の一撃",           ONE,    MYSTIC, {100, 0, 0, 0},   {50, 0},  100, PCT, 10000,    7000},
    // the last bosses and the counters
    {20582, "原初の相",             SELF,   PHYS,   {0, 0, 0, 0},     {0, 0},   0,   PCT, 10000000, -1},
    {20583, "紅炎の相",             SELF,   FIRE,   {0, 0, 0, 0},     {0, 0},   0,   PCT, 10000000, -1},
    {20584, "蒼氷の相",             SELF,   COLD,   {0, 0, 0, 0},     {0, 0},   0,   PCT, 10000000, -1},
    {20585, "紅炎の昂ぶり",         SELF,   FIRE,   {0, 0, 0, 0},     {0, 0},   0,   PCT, 1000000,  -1,   4},
    {20586, "蒼氷の加速",           SELF,   WIND,   {0, 0, 0, 0},     {0, 0},   0,   PCT, 10000,    -1},
    {20587, "紅炎の断撃",           ONE,    PHYS,   {400, 0, 0, 0},   {50, 0},  100, PCT, 50,       -1},
    {20588, "紅炎の裂撃",           ONE,    PHYS,   {400, 0, 0, 0},   {50, 0},  100, PCT, 50,       5000},
    {20589, "蒼氷の旋風",           ALL,    WIND,   {75, 0, 0, 0},    {50, 0},  150, PCT, 0,        -1},
    {20590, "蒼氷の烈風",           ALL,    WIND,   {75, 0, 0, 0},    {50, 0},  150, PCT, 0,        7500},
    {20591, "終焉の胎動",           SELF,   MYSTIC, {0, 0, 0, 0},     {0, 0},   0,   PCT, 10000,    5000, 0, ZERO},
    {20592, "終焉の目覚め",         SELF,   MYSTIC, {0, 0, 0, 0},     {0, 0},   0,   PCT, 10000000, 5000},
    {20593, "双魂の反撃",           ALL,    SPIRIT, {100, 100, 0, 0}, {50, 50}, 100, PCT, 0,        -1},
    {20594, "焔魂の反撃",           ALL,    DARK,   {100, 0, 0, 0},   {50, 0},  100, PCT, 0,        -1},
    {20595, "光魂の反撃",           ALL,    SPIRIT, {0, 100, 0, 0},   {0, 50},  100, PCT, 0,        -1},
    {20596, "双魂の招来",           SELF,   SPIRIT, {0, 0, 0, 0},     {0, 0},   0,   PCT, 1000000,  0},
    {20597, "大いなる簒奪",         ALL,    DARK,   {0, 0, 0, 0},     {0, 0},   0,   PCT, 10000,    0},
    {20599, "闘志喰らい",           ONE,    DARK,   {0, 25, 0, 0},    {0, 50},  200, PCT, 0,        5500},
    {20600, "闘志断ち",             ONE,    DARK,   {0, 50, 0, 0},    {0, 50},  100, PCT, 10000,    3000},
    {20601, "二つに裂ける魂",       SELF,   MYSTIC, {0, 0, 0, 0},     {0, 0},   0,   PCT, 10000000, 5000},
    {20605, "影の追撃",             ALL,    SPIRIT, {44, 0, 0, 0},    {50, 0},  100, PCT, 0,        -1},
    {20606, "死を返す影",           ALL,    SPIRIT, {100, 0, 0, 0},   {50, 0},  125, PCT, 0,        -1},
};

// Five modifiers of one class with the same numbers.
#define FIVE_STATS(ID, AOP, A, ASTEP, COP, C)                                                                         \
    {ID, STATE_ATK, AOP, A, ASTEP, COP, C, 0, 0}, {ID, STATE_DEF, AOP, A, ASTEP, COP, C, 0, 0},                       \
        {ID, STATE_MAG, AOP, A, ASTEP, COP, C, 0, 0}, {ID, STATE_MND, AOP, A, ASTEP, COP, C, 0, 0},                   \
        {ID, STATE_SPD, AOP, A, ASTEP, COP, C, 0, 0}
// Each use expands to four rows under one id, giving paralysis, heavy, terror and silence the same
// amount and the same chance. FOUR_AILMENTS(20551, 100000, 500), for example, becomes four rows of
// amount 100000 and chance 500. Both operations are fixed to ADD here, whereas FIVE_STATS takes
// them as arguments, so a skill that needs SET, such as 20555, has its row written out. The last
// row has no trailing comma, so the use in the table must supply it.
#define FOUR_AILMENTS(ID, A, C)                                                                                       \
    {ID, STATE_PARALYSIS, ADD, A, 0, ADD, C, 0, 0}, {ID, STATE_HEAVY, ADD, A, 0, ADD, C, 0, 0},                       \
        {ID, STATE_TERROR, ADD, A, 0, ADD, C, 0, 0}, {ID, STATE_SILENCE, ADD, A, 0, ADD, C, 0, 0}

// The macros above name ADD before it is declared. That works because a macro body is looked up
// where it is used, and both uses come after this line, inside kStatuses.
constexpr StatusOp ADD = STATUS_ADD;
// A row picks its operation twice, once for the amount and once for the chance, and the two may
// differ: 20545 adds its amount but sets its chance, while 20513 to 20517 do the reverse.
constexpr StatusOp SET = STATUS_SET;
// Only the STATE_DEATH rows of 20505 and 20506 carry this step, and both ids also have a row in
// kEnemyCast that gives other numbers for an enemy caster. The other rows leave the field out and
// take its default.
constexpr StatusStep LAST = STATUS_AFTER_ENEMY_CAST;

// An id may fill several rows, one for each state it touches, and no id names the same state
// twice. Keep it so, because WhimsicalRaise shows that a spell's status slots are indexed by
// state, which leaves one slot for each. Skills in pairs keep fixed ratios: from 20523 to 20524
// the poison amount goes from 80000 to 120000 and the chance from 150 to 300, while the shock
// amount stays at 100, as it does for shock and death throughout the table. Negative amounts, such
// as the -33 of 20581, lower a stat. 20529 has no row because its amounts are drawn in
// WhimsicalRaise.
const SpellStatus kStatuses[] = {
    // id    state              amount                chance         aux
    {20505, STATE_DEATH,       ADD, 100,    0,     ADD, 250,   0, 0, LAST},
    {20506, STATE_DEATH,       ADD, 100,    0,     ADD, 200,   0, 0, LAST},
    {20513, STATE_ATK,         SET, 1,      1,     ADD, 10000, 0, 0},
    {20514, STATE_DEF,         SET, 1,      1,     ADD, 10000, 0, 0},
    {20515, STATE_MAG,         SET, 1,      1,     ADD, 10000, 0, 0},
    {20516, STATE_MND,         SET, 1,      1,     ADD, 10000, 0, 0},
    {20517, STATE_SPD,         SET, 1,      1,     ADD, 10000, 0, 0},
    {20520, STATE_SILENCE,     ADD, 28800,  0,     ADD, 288,   0, 0},
    {20523, STATE_POISON,      ADD, 80000,  0,     ADD, 150,   0, 0},
    {20523, STATE_PARALYSIS,   ADD, 40000,  0,     ADD, 150,   0, 0},
    {20523, STATE_HEAVY,       ADD, 40000,  0,     ADD, 150,   0, 0},
    {20523, STATE_SHOCK,       ADD, 100,    0,     ADD, 150,   0, 0},
    {20524, STATE_POISON,      ADD, 120000, 0,     ADD, 300,   0, 0},
    {20524, STATE_PARALYSIS,   ADD, 60000,  0,     ADD, 300,   0, 0},
    {20524, STATE_HEAVY,       ADD, 60000,  0,     ADD, 300,   0, 0},
    {20524, STATE_SHOCK,       ADD, 100,    0,     ADD, 300,   0, 0},
    {20525, STATE_TERROR,      ADD, 80000,  0,     ADD, 150,   0, 0},
    {20525, STATE_SILENCE,     ADD, 40000,  0,     ADD, 150,   0, 0},
    {20525, STATE_DEATH,       ADD, 100,    0,     ADD, 150,   0, 0},
    {20526, STATE_TERROR,      ADD, 120000, 0,     ADD, 300,   0, 0},
    {20526, STATE_SILENCE,     ADD, 60000,  0,     ADD, 300,   0, 0},
    {20526, STATE_DEATH,       ADD, 100,    0,     ADD, 300,   0, 0},
    {20527, STATE_SHOCK,       ADD, 100,    0,     ADD, 100,   0, 0},
    {20527, STATE_TERROR,      ADD, 16000,  0,     ADD, 100,   0, 0},
    {20527, STATE_SILENCE,     ADD, 16000,  0,     ADD, 100,   0, 0},
    {20540, STATE_SHOCK,       ADD, 100,    0,     ADD, 128,   0, 0},
    {20540, STATE_DEATH,       ADD, 100,    0,     ADD, 128,   0, 0},
    {20541, STATE_SILENCE,     ADD, 14400,  0,     ADD, 144,   0, 0},
    {20541, STATE_MAG,         ADD, -40,    0,     ADD, 128,   0, 0},
    {20541, STATE_SPD,         ADD, -40,    0,     ADD, 128,   0, 0},
    {20545, enemy20500::kStateDamageBoost, ADD, 1, 1, SET, 10000, 0, 1},
    FIVE_STATS(20548,          ADD, -100,   0,     ADD, 150),
    FOUR_AILMENTS(20551, 100000, 500),
    {20552, STATE_SILENCE,     ADD, 40000,  0,     ADD, 164,   0, 0},
    {20553, STATE_SILENCE,     ADD, 40000,  0,     ADD, 164,   0, 0},
    FOUR_AILMENTS(20554, 100000, 500),
    {20555, STATE_SILENCE,     SET, 40000,  0,     ADD, 128,   0, 0},
    {20556, STATE_SILENCE,     SET, 40000,  0,     ADD, 128,   0, 0},
    {20566, STATE_PARALYSIS,   ADD, 120000, 0,     ADD, 1000,  0, 0},
    {20567, STATE_TERROR,      SET, 50000,  0,     ADD, 200,   0, 0},
    {20568, STATE_TERROR,      ADD, 36000,  0,     ADD, 128,   0, 0},
    {20568, STATE_SILENCE,     ADD, 14400,  0,     ADD, 128,   0, 0},
    FIVE_STATS(20579,          ADD, 1,      1,     ADD, 100),
    FIVE_STATS(20581,          ADD, -33,    0,     ADD, 100),
};

// What an enemy caster's spirit skills and star-breaking light become.
const EnemyCastRow kEnemyCast[] = {
    {20505, {0, 110, 0, 0}, {0, 50}, 100, 0,  6400},
    {20506, {0, 110, 0, 0}, {0, 50}, 128, 32, 2400},
    {20509, {0, 300, 0, 0}, {0, 50}, 300, 0,  0},
};
// clang-format on
#undef FIVE_STATS
#undef FOUR_AILMENTS

// The phase changes and the stirring of the last bosses carry three
// elements, the counter with both companions two.
void FurtherElements(CSpell& s) {
    // A row in kRows has room for one element, so any further ones are set here. These three ids
    // are MYSTIC in their rows, and the two flags below bring them to three elements. The function
    // only sets flags and never clears one, so it leaves the row's own element alone, and ids not
    // tested here pass through unchanged.
    if (s.id == 20591 || s.id == 20592 || s.id == 20601) {
        // The flags are indexed by element and independent of each other, so the order of these
        // two assignments does not matter.
        s.elementFlags[ELEMENT_SPIRIT] = 1;
        // A new phase change that should share this mix needs its id in the test above and MYSTIC
        // in its row, since MYSTIC itself is not set here.
        s.elementFlags[ELEMENT_DARK] = 1;
    } else if (s.id == 20593) {
        // The row of 20593 already names SPIRIT, so DARK is the only one to add. The result joins
        // the two counters with one companion: 20594 is DARK with an ATK share, 20595 is SPIRIT
        // with a MAG share, and 20593 has both elements and both shares.
        s.elementFlags[ELEMENT_DARK] = 1;
    }
}

// The whimsical raise draws its five amounts while it is built, in slot
// order; each chance is 10000 whatever stood there.
void WhimsicalRaise(CSpell& s) {
    // The table has one such hook for all its skills, so the id is tested here. Returning before
    // the first RandomInt also means that building another skill uses up no random numbers in this
    // function.
    if (s.id != 20529) return;
    // The level bounds the draws below, so it must already be stored in the spell when this runs.
    const int L = s.level;
    // Each pair is a state and the least amount its draw may add. ATK, MAG and SPD rise by at
    // least 1, while DEF and MND may draw 0 and gain nothing. The order of the pairs is the order
    // in which random numbers are used, so moving a pair changes which state gets which draw.
    const int draws[5][2] = {{STATE_ATK, 1}, {STATE_DEF, 0}, {STATE_MAG, 1}, {STATE_MND, 0}, {STATE_SPD, 1}};
    // The five draws are independent, so the states usually get different amounts, and building
    // the same skill again at the same level can give another set.
    for (const auto& d : draws) {
        // Taking the floor off the range before it is added back to the draw gives both kinds of
        // state the same upper end. At level 5 the range is 4 for ATK and 5 for DEF; a draw of 0
        // then gives ATK 1 and DEF 0, while the highest draw gives both the same amount.
        const int range = L - d[1];
        // The range is held at 0 so that RandomInt never gets a negative argument: at level 0 a
        // state with floor 1 would otherwise pass -1. The draw is added to what the slot holds, so
        // running this twice on one spell without resetting it would add up two sets of draws.
        s.statusSlots[d[0]].amount += RandomInt(range > 0 ? range : 0) + d[1];
        // Unlike the amount, the chance is assigned, so an earlier value in the slot has no effect
        // on it. Since kStatuses has no row for 20529, a slot left out of the list above would get
        // neither an amount nor a chance from this file.
        s.statusSlots[d[0]].chance = 10000;
    }
}

// The members are matched by position. The two hooks have the same signature, so swapping them
// would still compile. Both read s.id, and WhimsicalRaise also reads s.level and adds to the
// status slots, so the shared construction has to fill those fields before it calls them.
const SpellTable kTable = {kRows, kStatuses, kEnemyCast, FurtherElements, WhimsicalRaise};

}  // namespace
}  // namespace enemy20500_rows

// The spell is filled in place and nothing is returned, so a caller gets no result to check. The
// ids in kRows are neither in numeric order nor without gaps: 20602 and 20603 follow 20522, and
// 20511 and 20598 have no row. An id therefore cannot be turned into a row index by subtracting
// 20500.
void BuildEnemy20500Spell(CSpell& s, int id, int level, CBattle* battle) {
    // What belongs to this range of skills is all in the table, so a change to a skill's numbers
    // goes into the rows above, and a rule that rows cannot express goes into one of the hooks.
    // The table sits in an unnamed namespace, so other source files reach it only through this
    // function.
    BuildSpell(s, enemy20500_rows::kTable, id, level, battle);
}
