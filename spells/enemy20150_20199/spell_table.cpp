// The numbers of the enemy skills 20150-20199 and the construction they share.
#include "battle/battle.h"
#include "spells/kit_rows.h"
#include "spells/enemy20150_20199/enemy20150.h"

using namespace spell_kit;

namespace enemy20150_rows {
using namespace spell_kit::rows;
namespace {

// clang-format off
const SpellRow kRows[] = {
    // id    name                          target elem    ATK  MAG  DEF MND    shares    power rule hit       gauge  base cost
    {20150, "永劫より来たる狂気",           ALL,    DARK,   {0, 50, 0, 0},    {0, 50},  150, PCT, 10000,    5000},
    {20151, "深淵より覗く瞳",               ONE,    DARK,   {0, 100, 0, 0},   {0, 50},  100, PCT, 10000,    5000},
    {20152, "大いなる災禍",                 ALL,    DARK,   {0, 0, 0, 0},     {0, 0},   0,   NO,  10000,    0},
    {20153, "大いなる破滅",                 ALL,    DARK,   {0, 0, 0, 0},     {0, 0},   0,   NO,  10000,    0},
    {20154, "分身増殖",                     SELF,   DARK,   {0, 0, 0, 0},     {0, 0},   0,   NO,  1000000,  2500},
    {20155, "虚像の波動",                   ALL,    DARK,   {0, 60, 0, 0},    {0, 0},   100, PCT, 20,       4000},
    {20156, "空間圧縮",                     ALL,    VOID,   {66, 0, 0, 0},    {25, 0},  100, PCT, 50,       3500},
    {20157, "時空歪曲",                     ALL,    VOID,   {0, 0, 0, 0},     {0, 0},   0,   NO,  10000,    3000},
    {20158, "咎人を喰い殺す虚口",           ONE,    DARK,   {1000, 0, 0, 0},  {0, 0},   1000, PCT, 10000,   1000},
    {20159, "すごい鉱石召喚",               SELF,   SPIRIT, {0, 0, 0, 0},     {0, 0},   0,   NO,  1000000,  2500},
    {20160, "ダークスター",                 ALL,    DARK,   {0, 150, 0, 0},   {0, 50},  150, PCT, 20,       100},
    {20161, "ひっぺがし",                   ALL,    COLD,   {0, 0, 0, 0},     {0, 0},   100, PCT, 10000,    2000},
    {20162, "コロナ",                       ONE,    FIRE,   {150, 0, 0, 0},   {50, 0},  150, PCT, 0,        3000},
    {20163, "アイスロック",                 ONE,    COLD,   {0, 72, 0, 0},    {0, 50},  164, PCT, 0,        3800},
    {20164, "さくらふぶき",                 ALL,    NATURE, {0, 50, 0, 0},    {0, 50},  144, PCT, 0,        2500},
    {20165, "エレキテル",                   ONE,    WIND,   {0, 100, 0, 0},   {0, 50},  132, PCT, 0,        4000},
    {20166, "がんせきガラガラ",             ALL,    NATURE, {0, 80, 0, 0},    {0, 50},  100, PCT, 0,        3300},
    {20167, "時空転移",                     ALL,    VOID,   {0, 0, 0, 0},     {0, 0},   0,   PCT, 10000,    20000},
    {20168, "辰気加速",                     ALLY,   VOID,   {0, 0, 0, 0},     {0, 0},   0,   PCT, 10000,    5000},
    {20169, "辰気障壁",                     ALLIES, VOID,   {0, 0, 0, 0},     {0, 0},   0,   PCT, 100000,   5000},
    {20170, "世界を司る鉱石の力",           SELF,   MYSTIC, {0, 0, 0, 0},     {0, 0},   0,   PCT, 100000,   20000},
    {20171, "即死攻撃",                     ONE,    DARK,   {100, 0, 0, 0},   {50, 0},  100, PCT, 0,        6000},
    {20172, "ボスラッシュ",                 ONE,    PHYS,   {0, 0, 0, 0},     {0, 0},   0,   PCT, 0,        0},
    {20173, "ボスラッシュ",                 ONE,    PHYS,   {0, 0, 0, 0},     {0, 0},   0,   PCT, 0,        0},
    {20174, "双連斬",                       ONE,    PHYS,   {66, 0, 0, 0},    {50, 0},  200, PCT, 20,       4800},
    {20175, "怨念の槍",                     ROW2,   DARK,   {0, 63, 0, 0},    {0, 50},  128, NO,  50,       3200},
    {20176, "滅多打ち",                     ALL,    NATURE, {59, 0, 0, 0},    {50, 0},  100, NO,  0,        3200},
    {20177, "沈黙攻撃",                     ONE,    COLD,   {100, 0, 0, 0},   {50, 0},  100, PCT, 0,        6000},
    {20178, "聖なる祈り",                   ALLIES, SPIRIT, {0, 0, 0, 0},     {0, 0},   0,   PCT, 100000,   5000},
    {20179, "ソーラーレーザー",             ALL,    NATURE, {0, 144, 0, 0},   {0, 50},  144, PCT, 32,       1000},
    {20180, "防御結界",                     ALLY,   SPIRIT, {0, 0, 0, 0},     {0, 0},   0,   NO,  10000,    7500},
    {20181, "大旋風",                       ROW2,   WIND,   {88, 0, 0, 0},    {0, 0},   120, NO,  0,        4000},
    {20182, "生命活性",                     ALLIES, NATURE, {-200, -200, 0, 0}, {0, 0}, 200, PCT, 10000,    5000},
    {20183, "漆黒の光束",                   ROW2,   DARK,   {0, 80, 0, 0},    {0, 50},  144, NO,  30,       4000},
    {20184, "半月鏡",                       ALL,    MYSTIC, {0, 0, 0, 0},     {0, 0},   100, PCT, 10000,    6500},
    {20185, "リジェネレーション・オール",   SELF,   FIRE,   {0, 0, 0, 0},     {0, 0},   100, PCT, 10000,    -1},
    {20186, "リフレッシュ",                 ALL,    NATURE, {0, 0, 0, 0},     {0, 0},   100, PCT, 10000,    7500},
    {20187, "- 邪龍顕現 -",                 ONE,    PHYS,   {0, 0, 0, 0},     {0, 0},   0,   PCT, 10000,    0},
    {20188, "恐怖の手",                     ONE,    MYSTIC, {100, 0, 0, 0},   {50, 0},  100, PCT, 0,        6000},
    {20189, "衝撃の大咆哮",                 ALL,    WIND,   {30, 0, 0, 0},    {50, 0},  100, NO,  0,        7500},
    {20190, "装甲破壊",                     ALL,    PHYS,   {0, 10, 0, 0},    {0, 50},  100, NO,  50,       6000},
    {20191, "因果応報",                     ALL,    DARK,   {0, 100, 0, 0},   {0, 50},  150, PCT, 99999,    3000},
    {20192, "執行者の意志",                 SELF,   PHYS,   {0, 0, 0, 0},     {0, 0},   0,   PCT, 10000,    -1},
    {20193, "守護体勢",                     SELF,   PHYS,   {0, 0, 0, 0},     {0, 0},   0,   PCT, 10000000, 10000},
    {20194, "無双乱舞",                     ALL,    PHYS,   {100, 0, 0, 0},   {50, 0},  150, PCT, 24,       3000},
    {20195, "紅蓮の鼓舞",                   ALLY,   FIRE,   {0, 0, 0, 0},     {0, 0},   0,   PCT, 100000,   -1,    3},
    {20196, "紅蓮の大鼓舞",                 ALLY,   FIRE,   {0, 0, 0, 0},     {0, 0},   0,   PCT, 100000,   -1,    3},
    {20197, "霊光の加護",                   ALLY,   SPIRIT, {0, 0, 0, 0},     {0, 0},   0,   PCT, 100000,   4000},
    {20198, "冥闇の加護",                   ALLY,   DARK,   {0, 0, 0, 0},     {0, 0},   0,   PCT, 100000,   -1},
    {20199, "冥闇の疾駆",                   ALLY,   DARK,   {0, 0, 0, 0},     {0, 0},   0,   PCT, 100000,   -1},
};

// The two short names keep each status row on one line. FIVE_STATS also needs ADD in scope
// wherever it is expanded, because it writes ADD itself as the operation of the chance.
// FIVE_STATS(20196, SET, 10, 3, 10000) therefore becomes five rows, for ATK, DEF, MAG, MND and SPD
// in that order, each with amount SET 10 step 3 and chance ADD 10000 step 0. The macro has no
// parameter for a chance step, so a skill that needs one must write its rows out singly, as 20189
// does.
constexpr StatusOp ADD = STATUS_ADD;
// SET appears only as the operation of an amount, in the rows of 20178, 20195 and 20196; the
// operation of the chance is ADD throughout the table. For 20178 and 20196 it reaches the rows
// through the AOP argument of FIVE_STATS, while 20195 names it directly in its single ATK row.
constexpr StatusOp SET = STATUS_SET;

// The five stat states, each with the same entry.
#define FIVE_STATS(ID, AOP, A, AS, C)                                                      \
    {ID, STATE_ATK, AOP, A, AS, ADD, C, 0, 0}, {ID, STATE_DEF, AOP, A, AS, ADD, C, 0, 0},  \
    {ID, STATE_MAG, AOP, A, AS, ADD, C, 0, 0}, {ID, STATE_MND, AOP, A, AS, ADD, C, 0, 0},  \
    {ID, STATE_SPD, AOP, A, AS, ADD, C, 0, 0}

// Status entries in the order each constructor writes them.
const SpellStatus kStatuses[] = {
    // id    state              op   amount step   op   chance step  aux
    {20150, STATE_TERROR,      ADD, 50000, 0,     ADD, 112,   0, 0},
    {20150, STATE_SILENCE,     ADD, 50000, 0,     ADD, 112,   0, 0},
    {20151, STATE_POISON,      ADD, 24000, 0,     ADD, 75,    0, 0},
    {20151, STATE_PARALYSIS,   ADD, 24000, 0,     ADD, 150,   0, 0},
    {20151, STATE_HEAVY,       ADD, 48000, 0,     ADD, 150,   0, 0},
    {20151, STATE_SHOCK,       ADD, 24000, 0,     ADD, 150,   0, 0},
    {20151, STATE_TERROR,      ADD, 48000, 0,     ADD, 150,   0, 0},
    {20151, STATE_SILENCE,     ADD, 32000, 0,     ADD, 150,   0, 0},
    {20151, STATE_DEATH,       ADD, 24000, 0,     ADD, 50,    0, 0},
    {20158, STATE_DEATH,       ADD, 100,   0,     ADD, 500,   0, 0},
    {20165, STATE_PARALYSIS,   ADD, 8000,  0,     ADD, 100,   0, 0},
    {20165, STATE_SHOCK,       ADD, 100,   0,     ADD, 100,   0, 0},
    {20168, STATE_SPD,         ADD, 1,     1,     ADD, 10000, 0, 0},
    {20169, STATE_ATK,         ADD, 33,    0,     ADD, 10000, 0, 0},
    {20169, STATE_MAG,         ADD, 33,    0,     ADD, 10000, 0, 0},
    {20169, STATE_DEF,         ADD, 50,    0,     ADD, 10000, 0, 0},
    {20169, STATE_MND,         ADD, 50,    0,     ADD, 10000, 0, 0},
    FIVE_STATS(20170,          ADD, 18,    0,     10000),
    {20171, STATE_DEATH,       ADD, 100,   0,     ADD, 60,    6, 0},
    {20177, STATE_SHOCK,       ADD, 10000, 0,     ADD, 100,   0, 0},
    FIVE_STATS(20178,          SET, 1,     1,     10000),
    {20180, STATE_DEF,         ADD, 1,     1,     ADD, 100,   0, 0},
    {20180, STATE_MND,         ADD, 1,     1,     ADD, 100,   0, 0},
    {20181, STATE_DEF,         ADD, -10,   -1,    ADD, 100,   0, 0},
    {20183, STATE_TERROR,      ADD, 7200,  0,     ADD, 100,   0, 0},
    {20188, STATE_TERROR,      ADD, 25000, 0,     ADD, 108,   0, 0},
    {20189, STATE_TERROR,      ADD, 60000, 0,     ADD, 70,    1, 0},
    {20189, STATE_SHOCK,       ADD, 30000, 0,     ADD, 70,    1, 0},
    {20190, STATE_DEF,         ADD, -50,   0,     ADD, 80,    1, 0},
    {20190, STATE_MND,         ADD, -50,   0,     ADD, 80,    1, 0},
    {20192, STATE_ATK,         ADD, 1,     1,     ADD, 10000, 0, 0},
    {20193, STATE_ATK,         ADD, -30,   0,     ADD, 500,   0, 0},
    {20193, STATE_DEF,         ADD, 80,    0,     ADD, 500,   0, 0},
    {20193, STATE_MND,         ADD, 80,    0,     ADD, 500,   0, 0},
    {20195, STATE_ATK,         SET, 12,    1,     ADD, 10000, 0, 0},
    FIVE_STATS(20196,          SET, 10,    3,     10000),
    FIVE_STATS(20197,          ADD, 1,     1,     10000),
    FIVE_STATS(20198,          ADD, 1,     1,     10000),
    {20199, STATE_SPD,         ADD, 1,     1,     ADD, 10000, 0, 0},
};
// clang-format on
#undef FIVE_STATS

// The coefficients that follow the level at every level: the grudge's MAG
// and the flurry's ATK, formed before the passives.
void CoefficientsByLevel(CSpell& s) {
    // Slot 1 is the MAG coefficient, matching the column order ATK, MAG, DEF, MND of the rows. The
    // value is assigned and not added, so the 63 from the row is replaced: level 1 gives 64 and
    // level 10 gives 73. A change to the 63 in the row alone would have no effect on the finished
    // skill; the constant here has to change with it. The assignment would also discard a
    // passive's change to this slot if it ran after the passives, and it reads id and level, so
    // both must be set before the call.
    if (s.id == 20175) s.damageCoefficients[1] = s.level + 63;
    // Slot 0 is the ATK coefficient, formed in the same way: level 1 gives 60 and level 10 gives
    // 69, whatever the row holds. The other three slots keep what they had, as do the skills with
    // any other id, which pass both tests untouched. The two tests exclude each other, so their
    // order does not matter, and a repeated call at the same level gives the same result, because
    // nothing accumulates.
    if (s.id == 20176) s.damageCoefficients[0] = s.level + 59;
}

// The initialiser is positional, so its order must follow the members of SpellTable; the empty
// braces fill the third one, for which this set has no entries. Rows and status entries are tied
// together by id alone: a skill has one row in kRows but may have several entries in kStatuses,
// seven for 20151, or none, as for 20152. An id mistyped in kStatuses still compiles, so both
// lists need checking when a skill is added. The function comes last, as the step for what the
// plain columns cannot express, here a coefficient that follows the level.
const SpellTable kTable = {kRows, kStatuses, {}, CoefficientsByLevel};

}  // namespace
}  // namespace enemy20150_rows

// Fills the caller's spell in place and returns nothing, so ownership stays with the caller; id is
// not checked here but handed on with the level and the battle. It supplies only the numbers, and
// the class of the skill adds the animation and any special effect. 20189 has an empty OnHit, and
// its terror and shock stand in kStatuses. 20191 has no status entries, and its OnHit works from
// the caster's states: a caster with poison 3 adds 6 to each front-row member, and a caster's ATK
// modifier of -30 would take a member from 0 to -60, which is held at -50.
void BuildEnemy20150Spell(CSpell& s, int id, int level, CBattle* battle) {
    BuildSpell(s, enemy20150_rows::kTable, id, level, battle);
}
