// The numbers of the enemy skills 20100-20149 and the construction they share.
#include "battle/battle.h"
#include "spells/kit_rows.h"
#include "spells/enemy20100_20149/enemy20100.h"

using namespace spell_kit;

namespace enemy20100_rows {
using namespace spell_kit::rows;
namespace {

// clang-format off
const SpellRow kRows[] = {
    // id    name                        target elem    ATK  MAG  DEF MND    shares    power rule hit      gauge
    {20100, "ワルスラッシュ",             ONE,    DARK,   {115, 0, 0, 0},   {50, 0},  115, PCT, 15,      7000},
    {20101, "重力操作",                   ALL,    DARK,   {33, 0, 0, 0},    {50, 0},  300, PCT, 50,      2000},
    {20102, "黒の大虚",                   ONE,    DARK,   {0, 0, 0, 0},     {0, 0},   100, PCT, 10000,   6600},
    {20103, "半月斬",                     ALL,    MYSTIC, {0, 0, 0, 0},     {0, 0},   100, PCT, 20,      3600},
    {20104, "アブない薫り",               ALL,    NATURE, {0, 0, 0, 0},     {0, 0},   0,   PCT, 10000,   -1},
    {20105, "恐ろしき波動",               ALL,    DARK,   {0, 33, 0, 0},    {0, 50},  150, PCT, 0,       7500},
    {20106, "恐怖喰い",                   ALL,    DARK,   {0, 0, 0, 0},     {0, 0},   0,   PCT, 10000,   1000},
    {20107, "黄泉比良坂流転",             ALL,    DARK,   {0, 50, 0, 0},    {0, 50},  100, NO,  0,       3000},
    {20108, "魔力消滅",                   ONE,    MYSTIC, {0, 50, 0, 0},    {0, 50},  100, PCT, 10000,   3000},
    {20109, "闇の果実の恩恵",             SELF,   DARK,   {0, 0, 0, 0},     {0, 0},   0,   PCT, 10000,   5000},
    {20110, "霊子分解",                   ONE,    SPIRIT, {0, 0, 0, 0},     {0, 0},   0,   PCT, 10000,   5000},
    {20111, "百鬼夜王の乱舞",             ALL,    SPIRIT, {128, 0, 0, 0},   {50, 0},  128, PCT, 10,      4000},
    {20112, "世界を蝕む災禍",             ALL,    DARK,   {0, 0, 0, 0},     {0, 0},   0,   PCT, 10000,   0},
    {20113, "世界を蝕む破滅",             ALL,    DARK,   {0, 0, 0, 0},     {0, 0},   0,   PCT, 10000,   0},
    {20115, "エーテルフレア",             ALL,    MYSTIC, {0, 150, 0, 0},   {0, 50},  150, PCT, 0,       500},
    {20116, "蠱物の罪行",                 ALL,    DARK,   {0, 33, 0, 0},    {0, 50},  100, PCT, 0,       2500},
    {20117, "玉祖命の恩寵",               SELF,   SPIRIT, {0, 0, 0, 0},     {0, 0},   0,   NO,  10000,   0},
    {20118, "宝鏡奉斎の神勅",             SELF,   SPIRIT, {0, 0, 0, 0},     {0, 0},   100, PCT, 1000000, 1000},
    {20119, "天壌無窮の神勅",             SELF,   SPIRIT, {0, 0, 0, 0},     {0, 0},   0,   NO,  1000000, 1000},
    {20120, "神剣の再臨",                 SELF,   SPIRIT, {0, 0, 0, 0},     {0, 0},   0,   NO,  1000000, 1000},
    {20121, "双星断ちの秘剣",             ONE,    PHYS,   {112, 0, 0, 0},   {50, 0},  112, PCT, 10000,   2000},
    {20122, "天の浮橋の星落とし",         ALL,    SPIRIT, {0, 100, 0, 0},   {0, 50},  128, PCT, 20,      1000},
    {20123, "天罪よりの神逐",             SELF,   SPIRIT, {0, 0, 0, 0},     {0, 0},   0,   NO,  0,       7500},
    {20124, "dedevov",                    ALL,    SPIRIT, {55, 55, 0, 0},   {25, 25}, 150, PCT, 0,       2500},
    {20125, "神鏡の主の天降剣",           ONE,    SPIRIT, {140, 0, 0, 0},   {50, 0},  100, PCT, 20,      3000},
    {20126, "神なる天孫降臨",             SELF,   SPIRIT, {0, 0, 0, 0},     {0, 0},   0,   NO,  1000000, 4000},
    {20127, "神なる緋々色金の一刃",       ONE,    SPIRIT, {100, 0, 0, 0},   {50, 0},  132, PCT, 0,       2400},
    {20128, "触手繁殖",                   SELF,   NATURE, {0, 0, 0, 0},     {0, 0},   0,   NO,  1000000, 6500},
    {20129, "シキガミ招来",               SELF,   SPIRIT, {0, 0, 0, 0},     {0, 0},   0,   NO,  1000000, 2500},
    {20130, "天よりの護光",               ALL,    SPIRIT, {0, 0, 0, 0},     {0, 0},   0,   NO,  100000,  -1},
    {20131, "地震",                       ALL,    NATURE, {60, 0, 0, 0},    {50, 0},  100, PCT, 0,       3000},
    {20132, "業火炎流",                   ALL,    FIRE,   {0, 100, 0, 0},   {0, 50},  128, PCT, 0,       2500},
    {20133, "霧氷乱舞",                   ALL,    COLD,   {0, 100, 0, 0},   {0, 50},  128, PCT, 0,       2500},
    {20134, "天より来たる幾輝矢",         ALL,    SPIRIT, {0, 100, 0, 0},   {0, 50},  200, PCT, 30,      1000},
    {20135, "人形召還",                   SELF,   NATURE, {0, 0, 0, 0},     {0, 0},   0,   NO,  1000000, 6500},
    {20136, "吸血",                       ALLY,   DARK,   {0, 0, 0, 0},     {0, 0},   0,   NO,  10000,   5000},
    {20137, "封縛の言霊",                 ALL,    MYSTIC, {0, 0, 0, 0},     {0, 0},   0,   NO,  10000,   5000},
    {20138, "魔力上昇",                   ALLY,   MYSTIC, {0, 0, 0, 0},     {0, 0},   0,   NO,  100000,  6000},
    {20139, "蒼く輝く光",                 ALL,    COLD,   {0, 0, 0, 0},     {0, 0},   0,   NO,  100000,  5000},
    {20140, "蒼く輝く肉体",               ALLY,   COLD,   {0, 0, 0, 0},     {0, 0},   0,   NO,  100000,  5000},
    {20141, "羅刹掌",                     ONE,    PHYS,   {100, 0, 0, 0},   {0, 0},   100, PCT, 0,       5000},
    {20142, "黄金の再臨",                 SELF,   SPIRIT, {0, 0, 0, 0},     {0, 0},   0,   NO,  1000000, 1000},
    {20143, "黄金の守護",                 ALLIES, SPIRIT, {0, 0, 0, 0},     {0, 0},   0,   NO,  100000,  4000, 7},
    {20144, "治癒の力",                   ALLY,   SPIRIT, {0, 0, 0, 0},     {0, 0},   100, PCT, 10000,   5000},
    {20145, "神に連なる者の光",           SELF,   SPIRIT, {0, 0, 0, 0},     {0, 0},   0,   NO,  0,       7500},
    {20146, "ziruvar",                    ALLIES, SPIRIT, {0, 0, 0, 0},     {0, 0},   0,   NO,  100000,  6600},
    {20147, "巫術強化",                   ALLY,   FIRE,   {0, 0, 0, 0},     {0, 0},   0,   NO,  100000,  3300},
    {20148, "災厄の大鎌",                 ROW2,   DARK,   {70, 0, 0, 0},    {50, 0},  100, PCT, 20,      3800},
    {20149, "災厄の大刃",                 ONE,    DARK,   {108, 0, 0, 0},   {50, 0},  108, PCT, 20,      5400},
};

// A short local name that keeps the status columns narrow. Each entry holds two independent
// operations, one before the amount and one before the chance, and they may differ within a row:
// 20105 adds its amount of 10000 but sets its chance of 80, while 20122 sets its amounts and adds
// its chance of 66. Choose both when adding an entry, since a row copied from a neighbour keeps
// the neighbour's operations. The entries with negative amounts, such as the speed loss of -100 in
// 20101, use this operation for the amount.
constexpr StatusOp ADD = STATUS_ADD;
// Both names can be handed to FIVE_STATS, which copies its arguments into five entries with an aux
// of 0. FIVE_STATS(20147, SET, 25, 2, ADD, 10000, 0) becomes entries for ATK, DEF, MAG, MND and
// SPD in that order, each with SET, amount 25, step 2, then ADD, chance 10000, step 0. The macro
// ends without a comma, so each use supplies its own. A skill that touches only some of the stats,
// like 20109 with ATK and MAG, has to spell its entries out.
constexpr StatusOp SET = STATUS_SET;

// The five stat states, each with the same entry.
#define FIVE_STATS(ID, AOP, A, AS, COP, C, CS)                                                      \
    {ID, STATE_ATK, AOP, A, AS, COP, C, CS, 0}, {ID, STATE_DEF, AOP, A, AS, COP, C, CS, 0},         \
    {ID, STATE_MAG, AOP, A, AS, COP, C, CS, 0}, {ID, STATE_MND, AOP, A, AS, COP, C, CS, 0},         \
    {ID, STATE_SPD, AOP, A, AS, COP, C, CS, 0}

// Status entries in the order each constructor writes them.
const SpellStatus kStatuses[] = {
    // id    state              op   amount step   op   chance step  aux
    {20100, STATE_POISON,      ADD, 12000, 0,     ADD, 80,    0, 0},
    {20100, STATE_PARALYSIS,   ADD, 6000,  0,     ADD, 80,    0, 0},
    {20100, STATE_TERROR,      ADD, 16000, 0,     ADD, 80,    0, 0},
    {20100, STATE_SILENCE,     ADD, 12000, 0,     ADD, 80,    0, 0},
    {20101, STATE_SPD,         ADD, -100,  0,     ADD, 100,   0, 0},
    {20101, STATE_HEAVY,       ADD, 10000, 0,     ADD, 100,   0, 0},
    {20102, STATE_SPD,         ADD, -100,  0,     ADD, 100,   0, 0},
    {20102, STATE_PARALYSIS,   ADD, 10000, 0,     ADD, 100,   0, 0},
    {20102, STATE_TERROR,      ADD, 10000, 0,     ADD, 100,   0, 0},
    {20105, STATE_TERROR,      ADD, 10000, 5000,  SET, 80,    0, 0},
    {20107, STATE_DEATH,       ADD, 10000, 0,     ADD, 75,    1, 0},
    {20109, STATE_ATK,         ADD, 33,    0,     ADD, 100,   0, 0},
    {20109, STATE_MAG,         ADD, 33,    0,     ADD, 100,   0, 0},
    {20110, STATE_DEATH,       ADD, 100,   0,     ADD, 500,   0, 0},
    FIVE_STATS(20116,          ADD, -10,   -10,   SET, 100,   0),
    {20117, STATE_DEF,         ADD, 100,   0,     SET, 10000, 0, 0},
    {20117, STATE_MND,         ADD, 100,   0,     SET, 10000, 0, 0},
    {20122, STATE_PARALYSIS,   SET, 5000,  0,     ADD, 66,    0, 0},
    {20122, STATE_DEATH,       SET, 100,   0,     ADD, 66,    0, 0},
    FIVE_STATS(20130,          ADD, -1,    -1,    ADD, 80,    0),
    {20134, STATE_SHOCK,       SET, 100,   0,     ADD, 100,   0, 0},
    FIVE_STATS(20136,          SET, 40,    2,     ADD, 10000, 0),
    {20138, STATE_MAG,         SET, 1,     1,     ADD, 10000, 0, 0},
    FIVE_STATS(20139,          ADD, -10,   -10,   SET, 100,   0),
    FIVE_STATS(20140,          SET, 10,    10,    ADD, 10000, 0),
    {20143, STATE_DEF,         ADD, 50,    4,     ADD, 10000, 0, 0},
    {20143, STATE_MND,         ADD, 50,    4,     ADD, 10000, 0, 0},
    FIVE_STATS(20146,          SET, 50,    10,    ADD, 10000, 0),
    FIVE_STATS(20147,          SET, 25,    2,     ADD, 10000, 0),
};
// clang-format on
#undef FIVE_STATS

// The two arrays are tied together by skill id alone, so a status entry must carry the id of its
// row in kRows. A skill may have several entries, as 20100 has four, or none: 20128 does its work
// in OnHit, and 20137 writes its paralysis there directly. Rows cannot be found by subtracting
// 20100 from the id, because 20114 has no row: 20115 sits at index 14, not 15. The third list is
// empty for this group. Keep this definition below both arrays, which it names.
const SpellTable kTable = {kRows, kStatuses, {}};

}  // namespace
}  // namespace enemy20100_rows

// Stands outside enemy20100_rows so that callers need not know that namespace; the table itself
// stays private to this source file through the unnamed namespace. All the work is left to
// BuildSpell, and id, level and battle go through unchecked. The table is a namespace-scope
// constant, so it outlives the call. The level matters beyond the numbers, since OnHit bodies read
// it from the spell: 20128 chooses its variant by it and 20144 heals that percentage of maximum
// HP. A new skill in this group needs a row in kRows, plus status entries if it has any, and no
// change here.
void BuildEnemy20100Spell(CSpell& s, int id, int level, CBattle* battle) { BuildSpell(s, enemy20100_rows::kTable, id, level, battle); }
