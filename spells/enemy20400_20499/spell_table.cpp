// The numbers of the enemy skills 20400-20499 and the construction they share.
#include "battle/battle.h"
#include "spells/kit_rows.h"
#include "platform/platform.h"
#include "spells/enemy20400_20499/enemy20400.h"

using namespace spell_kit;

namespace enemy20400_rows {
using namespace spell_kit::rows;
namespace {

// clang-format off
const SpellRow kRows[] = {
    // id    name                     target elem    ATK  MAG  DEF MND   shares   power rule hit      gauge  cost
    // the six-bodied boss
    {20400, "焦熱の断罪光",           ROW2,  FIRE,   {50, 0, 0, 0},    {50, 0}, 250, PCT, 16,      4400},
    {20401, "氷獄の墜槍",             ROW2,  COLD,   {66, 0, 0, 0},    {50, 0}, 132, PCT, 16,      3200},
    {20402, "流星の鉄槌",             ROW2,  PHYS,   {100, 0, 0, 0},   {50, 0}, 70,  PCT, -12,     2800},
    {20403, "天柱の一撃",             ONE,   PHYS,   {200, 0, 0, 0},   {50, 0}, 200, PCT, 0,       1000},
    {20404, "六界崩壊",               ALL,   DARK,   {500, 0, 0, 0},   {50, 0}, 500, PCT, 0,       0},
    {20405, "第一の体・招来",         SELF,  DARK,   {0, 0, 0, 0},     {0, 0},  0,   PCT, 1000000, 7500},
    {20406, "第二の体・招来",         SELF,  DARK,   {0, 0, 0, 0},     {0, 0},  0,   PCT, 1000000, 7500},
    {20407, "第三の体・招来",         SELF,  DARK,   {0, 0, 0, 0},     {0, 0},  0,   PCT, 1000000, 7500},
    {20408, "第四の体・招来",         SELF,  DARK,   {0, 0, 0, 0},     {0, 0},  0,   PCT, 1000000, 7500},
    {20409, "第五の体・招来",         SELF,  DARK,   {0, 0, 0, 0},     {0, 0},  0,   PCT, 1000000, 7500},
    {20410, "第六の体・招来",         SELF,  DARK,   {0, 0, 0, 0},     {0, 0},  0,   PCT, 1000000, 7500},
    {20411, "六体再生の光",           ALLY,  SPIRIT, {0, 0, 0, 0},     {0, 0},  0,   PCT, 1000000, 0},
    {20438, "六界の威光",             SELF,  DARK,   {0, 0, 0, 0},     {0, 0},  0,   PCT, 10000,   6600},
    {20439, "崩壊の力を溜めている……", SELF, DARK,   {0, 0, 0, 0},     {0, 0},  0,   PCT, 10000,   0},
    // the six bodies
    {20412, "冥闇の波動",             ALL,   DARK,   {66, 0, 0, 0},    {50, 0}, 66,  PCT, 20,      5600},
    {20413, "挑発の炎",               ALL,   FIRE,   {0, 0, 0, 0},     {0, 0},  0,   PCT, 100,     5000},
    {20414, "弱体の浄化",             ALLIES, VOID,  {0, 0, 0, 0},     {0, 0},  0,   PCT, 10000,   3300},
    {20415, "加護の剥奪",             ALL,   VOID,   {0, 0, 0, 0},     {0, 0},  0,   PCT, 10000,   3300},
    {20416, "死の宣告",               ALL,   DARK,   {0, 50, 0, 0},    {0, 50}, 100, PCT, 0,       4000},
    {20420, "虚無の爆光",             ALL,   VOID,   {0, 100, 0, 0},   {0, 0},  100, PCT, 10000,   0},
    {20421, "黒き沈黙の刃",           ALL,   DARK,   {0, 50, 0, 0},    {0, 50}, 50,  PCT, 8,       2500},
    {20422, "衰微の泡沫",             ALL,   SPIRIT, {0, 0, 0, 0},     {0, 0},  0,   NO,  10000,   3300, 9},
    {20424, "剛力封じの呪印",         ALL,   MYSTIC, {0, 0, 0, 0},     {0, 0},  0,   PCT, 10000,   3300},
    {20425, "魔力封じの呪印",         ALL,   MYSTIC, {0, 0, 0, 0},     {0, 0},  0,   PCT, 10000,   3300},
    {20426, "迅速封じの呪印",         ALL,   MYSTIC, {0, 0, 0, 0},     {0, 0},  0,   PCT, 10000,   3300},
    {20429, "疾風の印",               ALLIES, MYSTIC, {0, 0, 0, 0},    {0, 0},  0,   PCT, 10000,   3300},
    {20430, "剛力の印",               ALLIES, MYSTIC, {0, 0, 0, 0},    {0, 0},  0,   PCT, 10000,   3300},
    // the awakening trio
    {20433, "深い眠りについている……", SELF, PHYS,   {0, 0, 0, 0},     {0, 0},  0,   PCT, 10000,   5000},
    {20434, "剣の目覚め",             SELF,  PHYS,   {0, 0, 0, 0},     {0, 0},  0,   PCT, 10000,   5000},
    {20435, "杖の目覚め",             SELF,  PHYS,   {0, 0, 0, 0},     {0, 0},  0,   PCT, 10000,   5000},
    {20436, "盾の目覚め",             SELF,  PHYS,   {0, 0, 0, 0},     {0, 0},  0,   PCT, 10000,   5000},
    {20437, "孤星の再生",             SELF,  DARK,   {0, 0, 0, 0},     {0, 0},  0,   PCT, 10000,   -1},
    {20445, "命削りの魔剣",           ONE,   DARK,   {44, 0, 0, 0},    {50, 0}, 4000, PCT, 20,     4400},
    // the chaining pairs
    {20440, "連撃",                   ONE,   VOID,   {100, 0, 0, 0},   {50, 0}, 100, PCT, 0,       -1},
    {20441, "連撃・止め",             ONE,   VOID,   {100, 0, 0, 0},   {50, 0}, 100, PCT, 0,       5000},
    {20442, "連なる魔波",             ALL,   VOID,   {0, 75, 0, 0},    {0, 50}, 100, PCT, 20,      -1},
    {20443, "連なる魔波・終",         ALL,   VOID,   {0, 80, 0, 0},    {0, 50}, 100, PCT, 20,      3000},
    // the death reactions
    {20447, "屍を糧に",               SELF,  DARK,   {0, 0, 0, 0},     {0, 0},  100, PCT, 10000,   -1},
    {20460, "血に猛る",               SELF,  PHYS,   {0, 0, 0, 0},     {0, 0},  0,   PCT, 10000,   -1},
    // the deep shadows of roster characters 19, 22 and 24-26
    {20444, "沈黙の凱歌",             SELF,  WIND,   {0, 0, 0, 0},     {0, 0},  0,   PCT, 10000,   -1},
    {20446, "弱みにつけ込む",         SELF,  DARK,   {0, 0, 0, 0},     {0, 0},  0,   PCT, 10000,   -1},
    {20456, "炎の心臓が脈打つ",       SELF,  FIRE,   {0, 0, 0, 0},     {0, 0},  0,   NO,  10000,   5000, 0, ZERO},
    {20457, "炉心加熱",               SELF,  FIRE,   {0, 0, 0, 0},     {0, 0},  0,   NO,  10000,   9000, 0, ZERO},
    {20458, "命砕きの爆砕",           ALL,   VOID,   {0, 0, 0, 0},     {0, 0},  100, PCT, 10000,   -1},
    {20459, "傷を見て奮い立つ",       SELF,  PHYS,   {0, 0, 0, 0},     {0, 0},  0,   PCT, 10000,   -1},
    // the deep shadows of roster characters 23 and 27-29
    {20448, "濁りの祓い",             ALLY,  DARK,   {0, 0, 0, 0},     {0, 0},  0,   PCT, 10000,   -1,   4},
    {20449, "影の連舞・開幕",         SELF,  PHYS,   {0, 0, 0, 0},     {0, 0},  0,   NO,  10000,   5000, 0, ZERO},
    {20450, "影の怨念の集束",         ONE,   DARK,   {100, 100, 0, 0}, {50, 0}, 112, PCT, 0,       -1,   4},
    {20451, "影の怨念の集束",         ONE,   DARK,   {100, 100, 0, 0}, {50, 0}, 112, PCT, 0,       6000, 4},
    {20452, "影の降り注ぐ杭",         ROW,   PHYS,   {150, 0, 0, 0},   {50, 0}, 150, PCT, 0,       -1,   4},
    {20453, "影の降り注ぐ杭",         ROW,   PHYS,   {150, 0, 0, 0},   {50, 0}, 150, PCT, 0,       5200, 4},
    {20454, "影の火車の轍",           ALL,   FIRE,   {90, 90, 0, 0},   {0, 50}, 140, PCT, 0,       -1,   6},
    {20455, "影の火車の轍",           ALL,   FIRE,   {90, 90, 0, 0},   {0, 50}, 140, PCT, 0,       3000, 6},
    {20461, "積もる恨み",             SELF,  SPIRIT, {0, 0, 0, 0},     {0, 0},  0,   PCT, 10000,   -1},
    {20462, "背水の構え",             SELF,  PHYS,   {0, 0, 0, 0},     {0, 0},  0,   PCT, 10000,   8000},
    {20463, "八重の守り",             ALLY,  VOID,   {0, 0, 0, 0},     {0, 0},  0,   PCT, 10000,   5000, 12},
    {20464, "八色の構え",             SELF,  FIRE,   {0, 0, 0, 0},     {0, 0},  0,   PCT, 10000,   5000},
    {20465, "窮地の底力",             SELF,  PHYS,   {0, 0, 0, 0},     {0, 0},  0,   PCT, 1000000, 2500, 0, ZERO},
    // the deep shadows of roster characters 30-32
    {20466, "凍花の構え",             SELF,  DARK,   {0, 0, 0, 0},     {0, 0},  0,   PCT, 10000,   6600},
    {20467, "影の凍てつく波紋",       ALL,   COLD,   {0, 128, 0, 0},   {0, 50}, 140, PCT, 0,       4000, 5},
    {20468, "影の花弁の波紋",         ALL,   MYSTIC, {0, 120, 0, 0},   {0, 50}, 150, PCT, 25,      4000, 5},
    {20469, "影の毒霧の帳",           ALL,   NATURE, {0, 33, 0, 0},    {0, 50}, 100, NO,  0,       3000},
    {20470, "星詠みの構え",           SELF,  DARK,   {0, 0, 0, 0},     {0, 0},  0,   PCT, 10000,   6600, 0, ZERO},
    {20471, "星読みの構え",           SELF,  MYSTIC, {0, 0, 0, 0},     {0, 0},  0,   PCT, 10000,   6600, 0, ZERO},
    {20472, "影の星門",               ALL,   MYSTIC, {0, 110, 0, 0},   {0, 50}, 188, PCT, 60,      5000, 4},
    {20473, "影の星門・裏",           ALL,   MYSTIC, {0, 110, 0, 0},   {0, 50}, 188, PCT, 60,      5000, 4},
    {20474, "影の六連星",             ALL,   MYSTIC, {0, 160, 0, 0},   {0, 50}, 160, PCT, 30,      3600, 6},
    {20475, "影の六連星・裏",         ALL,   MYSTIC, {0, 160, 0, 0},   {0, 0},  160, PCT, 30,      3600, 6},
    {20476, "影の闇撃",               ONE,   DARK,   {0, 140, 0, 0},   {0, 50}, 140, PCT, 0,       5400, 4},
    {20477, "影の闇撃・裏",           ONE,   DARK,   {0, 140, 0, 0},   {0, 50}, 140, PCT, 0,       5400, 4},
    {20478, "選ばれし者への裁き",     ALL,   SPIRIT, {0, 200, 0, 0},   {0, 50}, 50,  PCT, 10000,   4000, 0, ZERO},
    {20479, "選ばれざる者への裁き",   ALL,   SPIRIT, {0, 200, 0, 0},   {0, 50}, 50,  PCT, 10000,   0,    0, ZERO},
    {20480, "縛鎖の光",               ALL,   SPIRIT, {0, 25, 0, 0},    {0, 50}, 100, PCT, 10000,   8000},
    // the deep shadows of roster characters 33-38
    {20481, "弱りを糧に",             SELF,  PHYS,   {0, 0, 0, 0},     {0, 0},  0,   PCT, 10000,   -1},
    {20482, "嵐の覚醒",               SELF,  WIND,   {0, 0, 0, 0},     {0, 0},  0,   PCT, 10000,   5000},
    {20483, "影の裂風",               ONE,   WIND,   {0, 160, 0, 0},   {0, 50}, 160, PCT, 0,       5000, 4},
    {20484, "影の薙ぎ風",             ROW,   WIND,   {0, 200, 0, 0},   {0, 50}, 200, PCT, 0,       4750, 4},
    {20485, "風読みの瞑想",           SELF,  WIND,   {0, 0, 0, 0},     {0, 0},  0,   PCT, 10000,   -1},
    {20486, "魔性の解放",             SELF,  DARK,   {0, 0, 0, 0},     {0, 0},  0,   PCT, 10000,   9000, 6},
    {20487, "魔性の鎮め",             SELF,  DARK,   {0, 0, 0, 0},     {0, 0},  0,   PCT, 10000,   -1,   6},
    {20488, "秘めたる決意",           SELF,  MYSTIC, {0, 0, 0, 0},     {0, 0},  0,   PCT, 10000,   8000},
    {20489, "紅の祈り",               ALLIES, SPIRIT, {0, 0, 0, 0},    {0, 0},  0,   PCT, 100000,  9000, 5},
    {20490, "紅の誓い",               ALLIES, SPIRIT, {0, 0, 0, 0},    {0, 0},  0,   PCT, 100000,  9000, 5},
    {20491, "蒼の祈り",               ALLIES, SPIRIT, {0, 0, 0, 0},    {0, 0},  0,   PCT, 100000,  9000, 5},
    {20492, "蒼の誓い",               ALLIES, SPIRIT, {0, 0, 0, 0},    {0, 0},  0,   PCT, 100000,  9000, 5},
    {20493, "風の加護",               SELF,  WIND,   {0, 0, 0, 0},     {0, 0},  0,   PCT, 10000,   -1},
    {20494, "最後の一呼吸",           SELF,  PHYS,   {0, 0, 0, 0},     {0, 0},  0,   PCT, 1000000, 5000, 0, ZERO},
    {20495, "捨て身の突き",           ONE,   PHYS,   {150, 0, 0, 0},   {0, 0},  150, PCT, 100,     6400, 3},
    {20496, "金縛りの結界",           ALL,   MYSTIC, {0, 0, 0, 0},     {0, 0},  0,   PCT, 10000,   5000, 16},
    {20497, "疾さを力に",             SELF,  WIND,   {0, 0, 0, 0},     {0, 0},  0,   PCT, 10000,   6000},
    {20498, "風の庇護",               SELF,  WIND,   {0, 0, 0, 0},     {0, 0},  0,   PCT, 10000,   -1},
    {20499, "燃え尽きる闘志",         SELF,  FIRE,   {0, 0, 0, 0},     {0, 0},  0,   PCT, 10000,   9000},
};

// These constants are short names for the two op columns of kStatuses. Each entry carries two ops,
// the first for the amount and the second for the chance, and they need not agree. Skill 20446
// pairs ADD with amount 15 and SET with chance 10000, while 20493 does the reverse, with SET on
// the amount 1 and ADD on the chance 10000. When editing an entry, check which of the two columns
// is being changed, because swapping the ops still compiles and only the resulting skill would
// differ.
constexpr StatusOp ADD = STATUS_ADD;
// SET stands mostly in the second entry a skill has for a state it already names. Skill 20450
// first lists STATE_TERROR as ADD 10000 with chance 40 and chance step 4, then again as SET 50000
// with chance 100 and step 0 under ENEMY. Wherever a skill repeats a state in this way, the plain
// entry comes first and the ENEMY one later, so keep that order when adding rows. ENEMY does not
// imply SET, though: both ops of the ENEMY entries of 20484 are ADD, and 20483 mixes ADD for the
// amount with SET for the chance.
constexpr StatusOp SET = STATUS_SET;
// This goes in the last column, which most entries leave out so that it takes its default. Every
// skill with an ENEMY entry also has a row in kEnemyCast, so its enemy form is spread over two
// tables and has to be adjusted in both: 20474 has STATE_SHOCK at 250 here and power 128 there,
// against 56 and 160 in its ordinary entries. The reverse does not hold, because 20454, 20455,
// 20467, 20468, 20472 and 20473 have a kEnemyCast row but no ENEMY status entry.
constexpr StatusStep ENEMY = STATUS_ENEMY_CAST;

// The five main statistics, each with the same entry.
#define FIVE_STATS(ID, AOP, A, AS, COP, C, STEP)                                                           \
    {ID, STATE_ATK, AOP, A, AS, COP, C, 0, 0, STEP}, {ID, STATE_DEF, AOP, A, AS, COP, C, 0, 0, STEP},      \
    {ID, STATE_MAG, AOP, A, AS, COP, C, 0, 0, STEP}, {ID, STATE_MND, AOP, A, AS, COP, C, 0, 0, STEP},      \
    {ID, STATE_SPD, AOP, A, AS, COP, C, 0, 0, STEP}
// AFTER is used only through FIVE_STATS, which passes it as the last column of all five entries.
// FIVE_STATS(20476, ADD, -12, -1, ADD, 100, AFTER) becomes five entries in the order ATK, DEF,
// MAG, MND, SPD, each with amount -12, step -1 and chance 100. The macro fixes the chance step and
// aux at 0, so a skill that needs either, or a different number for one statistic, has to have its
// entries written out by hand, as 20484 does for ATK and MAG.
constexpr StatusStep AFTER = STATUS_AFTER_PASSIVES;

// Status entries in the order each constructor writes them.
const SpellStatus kStatuses[] = {
    // id    state              op   amount  step  op   chance step  aux
    {20401, STATE_PARALYSIS,   ADD, 12800,  0,    ADD, 66,    0,    0},
    {20402, STATE_SILENCE,     ADD, 12800,  0,    ADD, 100,   0,    0},
    {20413, STATE_ATK,         ADD, 1,      1,    ADD, 10000, 0,    0},
    {20413, STATE_MAG,         ADD, 1,      1,    ADD, 10000, 0,    0},
    {20413, STATE_DEF,         ADD, -3,     -3,   ADD, 100,   0,    0},
    {20413, STATE_MND,         ADD, -3,     -3,   ADD, 100,   0,    0},
    {20416, STATE_DEATH,       ADD, 100,    0,    ADD, 108,   0,    0},
    {20421, STATE_SILENCE,     ADD, 18800,  0,    ADD, 100,   0,    0},
    {20421, STATE_DEATH,       ADD, 100,    0,    ADD, 100,   0,    0},
    FIVE_STATS(20422,          ADD, -11,    -1,   ADD, 120,   AFTER),
    {20424, STATE_ATK,         ADD, -100,   0,    ADD, 108,   0,    0},
    {20425, STATE_MAG,         ADD, -100,   0,    ADD, 108,   0,    0},
    {20426, STATE_SPD,         ADD, -100,   0,    ADD, 108,   0,    0},
    {20429, STATE_SPD,         ADD, 1,      1,    ADD, 10000, 0,    0},
    {20430, STATE_ATK,         ADD, 1,      1,    ADD, 10000, 0,    0},
    {20446, 22,                ADD, 15,     15,   SET, 10000, 0,    1},
    {20450, STATE_TERROR,      ADD, 10000,  0,    ADD, 40,    4,    0},
    {20450, STATE_DEF,         ADD, -25,    0,    ADD, 50,    4,    0},
    {20450, STATE_TERROR,      SET, 50000,  0,    SET, 100,   0,    0, ENEMY},
    {20450, STATE_DEF,         SET, -150,   0,    SET, 100,   0,    0, ENEMY},
    {20451, STATE_TERROR,      ADD, 10000,  0,    ADD, 40,    4,    0},
    {20451, STATE_DEF,         ADD, -25,    0,    ADD, 50,    4,    0},
    {20451, STATE_TERROR,      SET, 50000,  0,    SET, 100,   0,    0, ENEMY},
    {20451, STATE_DEF,         SET, -150,   0,    SET, 100,   0,    0, ENEMY},
    {20452, STATE_DEF,         ADD, -25,    0,    ADD, 60,    4,    0},
    {20452, STATE_DEF,         SET, -25,    0,    SET, 80,    0,    0, ENEMY},
    {20453, STATE_DEF,         ADD, -25,    0,    ADD, 60,    4,    0},
    {20453, STATE_DEF,         SET, -25,    0,    SET, 80,    0,    0, ENEMY},
    {20465, 22,                ADD, 1,      1,    SET, 10000, 0,    1},
    {20467, STATE_ATK,         SET, -20,    0,    SET, 100,   0,    0},
    {20468, STATE_MAG,         SET, -20,    0,    SET, 100,   0,    0},
    {20469, STATE_POISON,      ADD, 150000, 0,    ADD, 360,   0,    0},
    {20472, STATE_TERROR,      ADD, 50000,  0,    ADD, 250,   0,    0},
    {20472, STATE_SILENCE,     ADD, 50000,  0,    ADD, 250,   0,    0},
    {20472, STATE_MND,         ADD, -50,    0,    ADD, 250,   0,    0},
    {20473, STATE_TERROR,      ADD, 12000,  0,    ADD, 66,    4,    0},
    {20473, STATE_SILENCE,     ADD, 12000,  0,    ADD, 66,    4,    0},
    {20473, STATE_MND,         ADD, -40,    0,    ADD, 100,   4,    0},
    {20474, STATE_SHOCK,       ADD, 100,    0,    ADD, 56,    4,    0},
    {20474, STATE_SHOCK,       SET, 100,    0,    SET, 250,   0,    0, ENEMY},
    {20475, STATE_SHOCK,       ADD, 100,    0,    ADD, 56,    4,    0},
    {20475, STATE_SHOCK,       SET, 100,    0,    SET, 80,    0,    0, ENEMY},
    FIVE_STATS(20476,          ADD, -12,    -1,   ADD, 100,   AFTER),
    FIVE_STATS(20476,          SET, -150,   0,    SET, 250,   ENEMY),
    FIVE_STATS(20477,          ADD, -12,    -1,   ADD, 100,   AFTER),
    FIVE_STATS(20477,          SET, -50,    0,    SET, 100,   ENEMY),
    {20480, STATE_PARALYSIS,   ADD, 20000,  0,    ADD, 200,   0,    0},
    {20480, STATE_HEAVY,       ADD, 20000,  0,    ADD, 200,   0,    0},
    {20483, STATE_DEF,         ADD, -50,    -5,   SET, 100,   0,    0},
    {20483, STATE_PARALYSIS,   ADD, 5000,   0,    SET, 72,    4,    0},
    {20483, STATE_DEF,         ADD, -100,   0,    SET, 150,   0,    0, ENEMY},
    {20483, STATE_PARALYSIS,   ADD, 40000,  0,    SET, 250,   0,    0, ENEMY},
    {20484, STATE_ATK,         ADD, -25,    0,    ADD, 88,    4,    0},
    {20484, STATE_MAG,         ADD, -25,    0,    ADD, 88,    4,    0},
    {20484, STATE_ATK,         ADD, -100,   0,    ADD, 200,   0,    0, ENEMY},
    {20484, STATE_MAG,         ADD, -100,   0,    ADD, 200,   0,    0, ENEMY},
    {20489, STATE_ATK,         ADD, 1,      1,    ADD, 10000, 0,    0},
    {20489, STATE_MAG,         ADD, 1,      1,    ADD, 10000, 0,    0},
    {20491, STATE_DEF,         ADD, 1,      1,    ADD, 10000, 0,    0},
    {20491, STATE_MND,         ADD, 1,      1,    ADD, 10000, 0,    0},
    FIVE_STATS(20493,          SET, 1,      1,    ADD, 10000, AFTER),
    FIVE_STATS(20498,          SET, 1,      1,    ADD, 10000, AFTER),
};
#undef FIVE_STATS

// The values an enemy caster takes instead.
const EnemyCastRow kEnemyCast[] = {
    // id    ATK  MAG  DEF MND   shares   power hit gauge
    {20450, {60, 60, 0, 0},  {50, 0}, 100, 0,  -1},
    {20451, {60, 60, 0, 0},  {50, 0}, 100, 0,  0},
    {20452, {66, 0, 0, 0},   {50, 0}, 130, 0,  -1},
    {20453, {66, 0, 0, 0},   {50, 0}, 130, 0,  0},
    {20454, {44, 44, 0, 0},  {0, 50}, 130, 0,  -1},
    {20455, {44, 44, 0, 0},  {0, 50}, 130, 0,  0},
    {20467, {0, 66, 0, 0},   {0, 50}, 164, 0,  4000},
    {20468, {0, 66, 0, 0},   {0, 50}, 164, 25, 4000},
    {20472, {0, 50, 0, 0},   {0, 50}, 200, 60, 5000},
    {20473, {0, 50, 0, 0},   {0, 0},  200, 60, 5000},
    {20474, {0, 90, 0, 0},   {0, 50}, 128, 30, 3600},
    {20475, {0, 90, 0, 0},   {0, 0},  128, 30, 3600},
    {20476, {0, 100, 0, 0},  {0, 50}, 100, 0,  5000},
    {20477, {0, 140, 0, 0},  {0, 0},  140, 0,  5000},
    {20483, {0, 116, 0, 0},  {0, 50}, 116, 10, 7500},
    {20484, {0, 100, 0, 0},  {0, 50}, 150, 20, 4000},
};
// clang-format on

// The opening stance of the shadow of roster character 29 carries the
// first eight elements, fire to physical.
void EightElements(CSpell& s) {
    // The table has a single slot for this function, shared by all its skills, so the function
    // itself has to sort them by id. Every id but 20464 leaves here with the spell untouched.
    // Without this test each skill built from the table would carry all eight elements, including
    // those whose row names just one, such as 20467 with COLD. Special construction for a further
    // skill would need its own branch placed before this return, since nothing below the line is
    // reached for another id.
    if (s.id != 20464) return;
    // The loop includes both ends and relies on the element enumerators being consecutive, with
    // fire first and physical last. An enumerator inserted between them would join the stance
    // without any change here, and one moved outside would silently drop out of it. Only flags
    // inside the range are written, and those outside keep whatever value they had. The row of
    // 20464 in kRows can name a single element, FIRE, which is why the full set is written in
    // code; setting a flag that is already 1 changes nothing.
    for (int e = ELEMENT_FIRE; e <= ELEMENT_PHYSICAL; e++) s.elementFlags[e] = 1;
}

// The skill id is what ties the three arrays together, so a changed id has to be changed in each
// of them. A position cannot replace it: kRows is grouped by owner, with 20438 straight after
// 20411 and 20445 before 20440, and numbers such as 20417 to 20419 and 20423 have no row at all.
// Skill 20450 takes its base numbers from kRows, four entries from kStatuses and one row from
// kEnemyCast, whereas 20403 appears in kRows alone. The last slot is left null, as this set
// supplies nothing for it.
const SpellTable kTable = {kRows, kStatuses, kEnemyCast, EightElements, nullptr};

}  // namespace
}  // namespace enemy20400_rows

// This is the one function here with external linkage; the arrays and the hook sit in an unnamed
// namespace and cannot be named from other source files. It fills the caller's spell in place and
// returns nothing, so a caller gets no sign of whether the id was known. The id should therefore
// be one that has a row in kRows: 20416 and 20420 have one, while the numbers between them do not.
// Level and battle are passed on exactly as received, with no range or null check at this point.
void BuildEnemy20400Spell(CSpell& s, int id, int level, CBattle* battle) {
    // The table is named through enemy20400_rows because only spell_kit is opened for the whole
    // file; members of the unnamed namespace inside are still reachable through the enclosing
    // name. All the differences between the skills come from the data behind this argument, so one
    // call serves them all. For 20464 that data is a kRows line with zero coefficients and cost
    // 5000, no status entry, no enemy row, and the hook that sets its elements. For 20476 it is a
    // kRows line, ten status entries, half of them under ENEMY, and an enemy row with power 100.
    BuildSpell(s, enemy20400_rows::kTable, id, level, battle);
}
