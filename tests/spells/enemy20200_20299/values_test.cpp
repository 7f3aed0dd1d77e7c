// The numbers the enemy skills 20200-20299 are built with: the factory's
// ids, every class against its hand-checked row for a party and an enemy
// caster at levels 1, 2 and 10, and the status slots after the passives.
#include <gtest/gtest.h>

#include <cstring>
#include <set>

#include "platform/platform.h"
#include "spells/enemy20200_20299/enemy20200.h"
#include "spells/spell_factory.h"
#include "spells/spell_sets.h"
#include "tests/support/spells/set_checks.h"

namespace {

using namespace spell_checks;

// Target codes written as bare numbers, so a class whose target or element code changes fails its
// row here until the row is changed as well.
constexpr int ONE = 0, ALL = 3, ALLY = 10, ALLIES = 13, SELF = 20;
constexpr int FIRE = 0, COLD = 1, WIND = 2, NATURE = 3, MYSTIC = 4, SPIRIT = 5, DARK = 6, PHYS = 7, VOID = 8;

// One expected row per class, filled by position, so the order of the members is part of the
// table's format. A new member belongs at the end with a default value, or the existing rows
// shift. A row that names further elements must spell out costFree first, as 20244 does with
// false.
struct Row {
    int id, target, element;
    // Both arrays are compared whole, so a zero is an expectation too: the class must leave that
    // entry at zero.
    int coefficients[4], shares[2];
    // The three powers belong to levels 1, 2 and 10. In the rows that grow, each level past the
    // first adds a twentieth of the level 1 power, rounded down: 150 gives 7 a level, hence 150 +
    // 7 = 157 and 150 + 9 * 7 = 213. The rows 20244, 20245, 20246, 20292 and 20293 keep one power
    // at every level listed. baseCost is what the action costs before the caster's overheat is
    // added.
    int power1, power2, power10, hitBonus, gauge, baseCost;
    bool costFree = false;  // no overheat term
    int element2 = -1, element3 = -1;  // the further elements of the hellfires
};
// clang-format off
const Row kRows[] = {
    {20200, ALLY,   SPIRIT, {0, 0, 0, 0},   {0, 0},  0, 0, 0, 100000,  -1,   0},
    {20209, SELF,   DARK,   {0, 0, 0, 0},   {0, 0},  0, 0, 0, 100000,  -1,   3},
    {20210, ALLIES, FIRE,   {-8, -8, 0, 0}, {0, 0},  100, 105, 145, 10000, 5000, 0},
    {20211, ALLIES, PHYS,   {10, 0, 0, 0},  {50, 0}, 100, 105, 145, 0, 5000, 0},
    {20212, ALLY,   SPIRIT, {0, 0, 0, 0},   {0, 0},  0, 0, 0, 100000,  5000, 6},
    {20216, ONE,    PHYS,   {0, 0, 0, 0},   {0, 0},  0, 0, 0, 1000000, 2000, 0, true},
    {20217, ONE,    PHYS,   {0, 0, 0, 0},   {0, 0},  0, 0, 0, 1000000, 6000, 0, true},
    {20248, SELF,   DARK,   {0, 0, 0, 0},   {0, 0},  0, 0, 0, 10000,   -1,   0},
    {20249, SELF,   DARK,   {0, 0, 0, 0},   {0, 0},  0, 0, 0, 10000,   -1,   0},
    {20259, ALLY,   DARK,   {0, 0, 0, 0},   {0, 0},  0, 0, 0, 10000,   5000, 0},
    {20260, ALLY,   SPIRIT, {0, 0, 0, 0},   {0, 0},  0, 0, 0, 100000,  3000, 0},
    {20262, SELF,   SPIRIT, {0, 0, 0, 0},   {0, 0},  0, 0, 0, 1000000, 1000, 0},
    {20218, SELF,   SPIRIT, {0, 0, 0, 0},   {0, 0},  0, 0, 0, 0,       -1,   0},
    {20219, ONE,    MYSTIC, {0, 90, 0, 0},  {0, 50}, 164, 172, 236, 0, 6000, 2},
    {20220, SELF,   SPIRIT, {0, 0, 0, 0},   {0, 0},  0, 0, 0, 10000,   7000, 0},
    {20221, ALL,    SPIRIT, {0, 0, 0, 0},   {0, 0},  0, 0, 0, 0,       -1,   0},
    {20222, SELF,   PHYS,   {-500, -500, 0, 0}, {0, 0}, 1500, 1575, 2175, 100000, 8000, 0},
    {20223, SELF,   PHYS,   {0, 0, 0, 0},   {0, 0},  0, 0, 0, 100000,  8000, 0},
    {20224, SELF,   MYSTIC, {0, 0, 0, 0},   {0, 0},  0, 0, 0, 100000,  8000, 0},
    {20254, SELF,   PHYS,   {0, 0, 0, 0},   {0, 0},  0, 0, 0, 100000,  -1,   0},
    {20255, SELF,   DARK,   {0, 0, 0, 0},   {0, 0},  0, 0, 0, 100000,  -1,   0},
    {20256, SELF,   DARK,   {0, 0, 0, 0},   {0, 0},  0, 0, 0, 100000,  -1,   0},
    {20263, SELF,   DARK,   {0, 0, 0, 0},   {0, 0},  0, 0, 0, 10000,   9000, 0},
    {20264, ONE,    MYSTIC, {0, 90, 0, 0},  {0, 50}, 150, 157, 213, 0, 6000, 3},
    {20265, ALL,    DARK,   {0, 75, 0, 0},  {0, 0},  200, 210, 290, 0, 0,    3},
    {20266, ALLY,   NATURE, {0, 0, 0, 0},   {0, 0},  0, 0, 0, 100000,  4000, 0},
    {20267, SELF,   PHYS,   {0, 0, 0, 0},   {0, 0},  0, 0, 0, 100000,  -1,   0},
    {20268, ALL,    DARK,   {0, 0, 0, 0},   {0, 0},  0, 0, 0, 10000,   -1,   0},
    {20269, ALL,    DARK,   {0, 33, 0, 0},  {0, 50}, 100, 105, 145, 0, 5000, 0},
    {20270, ALL,    NATURE, {175, 0, 0, 0}, {50, 0}, 33, 34, 42, 0,    3000, 6},
    {20271, ONE,    NATURE, {100, 0, 0, 0}, {50, 0}, 100, 105, 145, 0, 6000, 3},
    {20272, ALLY,   SPIRIT, {0, 0, 0, 0},   {0, 0},  0, 0, 0, 10000,   6600, 4},
    {20273, ALL,    FIRE,   {200, 0, 0, 0}, {50, 0}, 200, 210, 290, 0, 0,    0, true},
    {20274, SELF,   SPIRIT, {0, 0, 0, 0},   {0, 0},  0, 0, 0, 1000000, 3300, 0},
    {20275, ALLY,   FIRE,   {0, 0, 0, 0},   {0, 0},  0, 0, 0, 0,       5000, 0},
    {20276, ALLY,   SPIRIT, {0, 0, 0, 0},   {0, 0},  0, 0, 0, 0,       5000, 0},
    {20277, ALLY,   SPIRIT, {0, 0, 0, 0},   {0, 0},  0, 0, 0, 10000,   9000, 0},
    {20278, ALLY,   SPIRIT, {0, 0, 0, 0},   {0, 0},  0, 0, 0, 100000,  9000, 0},
    {20279, ALLY,   SPIRIT, {0, 0, 0, 0},   {0, 0},  0, 0, 0, 10000,   6000, 0},
    {20295, ONE,    PHYS,   {250, 0, 0, 0}, {50, 0}, 250, 262, 358, 0, 8000, 0},
    {20296, SELF,   FIRE,   {0, 0, 0, 0},   {0, 0},  0, 0, 0, 100000,  0,    0, true},
    {20297, SELF,   PHYS,   {0, 0, 0, 0},   {0, 0},  0, 0, 0, 100000,  5000, 0, true},
    {20298, SELF,   PHYS,   {0, 0, 0, 0},   {0, 0},  0, 0, 0, 100000,  5000, 0, true},
    {20299, SELF,   PHYS,   {0, 0, 0, 0},   {0, 0},  0, 0, 0, 1000000, 0,    0},
    {20280, ONE,    PHYS,   {50, 0, 0, 0},  {50, 0}, 300, 315, 435, 0, 5500, 0},
    {20284, ONE,    PHYS,   {0, 0, 0, 0},   {0, 0},  0, 0, 0, 1000000, 1000, 0, true},
    {20285, ONE,    PHYS,   {250, 0, 0, 0}, {50, 0}, 250, 262, 358, 0, 5000, 0},
    {20286, ALL,    MYSTIC, {0, 0, 0, 0},   {0, 0},  100, 105, 145, 10000, 7500, 0},
    {20287, ONE,    PHYS,   {0, 0, 0, 0},   {0, 0},  0, 0, 0, 1000000, 5000, 0, true},
    {20288, ONE,    SPIRIT, {0, 0, 0, 0},   {0, 0},  0, 0, 0, 1000000, 0,    0, true},
    {20289, ONE,    PHYS,   {0, 0, 0, 0},   {0, 0},  0, 0, 0, 1000000, 5000, 0, true},
    {20290, ALL,    FIRE,   {0, 100, 0, 0}, {0, 50}, 100, 105, 145, 32, 4400, 0},
    {20291, ALL,    COLD,   {0, 100, 0, 0}, {0, 50}, 100, 105, 145, 32, 4000, 0},
    {20294, ONE,    PHYS,   {0, 0, 0, 0},   {0, 0},  0, 0, 0, 1000000, 5000, 0, true},
    {20281, ONE,    DARK,   {80, 0, 0, 0},  {50, 0}, 132, 138, 186, 0, 5500, 0},
    {20282, ONE,    DARK,   {0, 75, 0, 0},  {0, 50}, 75, 78, 102, 50,  5000, 0},
    {20283, ALL,    DARK,   {0, 40, 0, 0},  {0, 50}, 200, 210, 290, 0, 1000, 0},
    {20292, ALL,    FIRE,   {0, 25, 0, 0},  {0, 50}, 2000, 2000, 2000, 20, 6000, 0, true, DARK},
    {20293, ALL,    DARK,   {0, 112, 0, 0}, {0, 50}, 200, 200, 200, 0, 0, 0, true, PHYS},
    {20201, ALLY,   SPIRIT, {0, 0, 0, 0},   {0, 0},  0, 0, 0, 10000,   5000, 0},
    {20202, ALLY,   PHYS,   {0, 0, 0, 0},   {0, 0},  0, 0, 0, 100000,  4000, 0},
    {20203, ALLY,   SPIRIT, {0, 0, 0, 0},   {0, 0},  0, 0, 0, 100000,  -1,   0},
    {20204, ALLY,   DARK,   {0, 0, 0, 0},   {0, 0},  0, 0, 0, 100000,  -1,   0},
    {20205, ALLY,   SPIRIT, {0, 0, 0, 0},   {0, 0},  0, 0, 0, 100000,  6000, 0},
    {20206, ALLY,   DARK,   {0, 0, 0, 0},   {0, 0},  0, 0, 0, 100000,  6000, 0},
    {20207, ALLY,   WIND,   {0, 0, 0, 0},   {0, 0},  0, 0, 0, 100000,  -1,   0},
    {20208, ALLY,   DARK,   {0, 0, 0, 0},   {0, 0},  0, 0, 0, 100000,  5000, 0},
    {20213, ALLY,   DARK,   {0, 0, 0, 0},   {0, 0},  0, 0, 0, 100000,  6000, 0},
    {20214, ALLY,   SPIRIT, {0, 0, 0, 0},   {0, 0},  0, 0, 0, 100000,  6000, 0},
    {20215, ALLY,   WIND,   {0, 0, 0, 0},   {0, 0},  0, 0, 0, 100000,  5000, 0},
    {20225, SELF,   FIRE,   {0, 0, 0, 0},   {0, 0},  0, 0, 0, 1000000, -1,   4},
    {20226, ONE,    PHYS,   {100, 0, 0, 0}, {50, 0}, 2000, 2100, 2900, 12, 6400, 0},
    {20250, SELF,   PHYS,   {0, 0, 0, 0},   {0, 0},  0, 0, 0, 100000,  -1,   0},
    {20251, ALL,    VOID,   {66, 0, 0, 0},  {0, 0},  100, 105, 145, 50, 3500, 0},
    {20252, ALL,    FIRE,   {0, 100, 0, 0}, {0, 50}, 128, 134, 182, 0,  2500, 0},
    {20253, ALL,    COLD,   {0, 100, 0, 0}, {0, 50}, 128, 134, 182, 0,  2500, 0},
    {20261, ALL,    NATURE, {0, 70, 0, 0},  {0, 50}, 150, 157, 213, 0,  3600, 0},
    {20227, ALLIES, WIND,   {0, 0, 0, 0},   {0, 0},  0, 0, 0, 100000,  4000, 0},
    {20230, ONE,    MYSTIC, {100, 0, 0, 0}, {50, 0}, 120, 126, 174, 0,  6000, 0},
    {20231, ONE,    MYSTIC, {75, 0, 0, 0},  {50, 0}, 133, 139, 187, 0,  -1,   0},
    {20232, ONE,    MYSTIC, {100, 0, 0, 0}, {50, 0}, 133, 139, 187, 0,  2500, 0},
    {20233, ONE,    DARK,   {100, 0, 0, 0}, {50, 0}, 125, 131, 179, 0,  6000, 0},
    {20234, ONE,    DARK,   {82, 0, 0, 0},  {50, 0}, 133, 139, 187, 0,  -1,   0},
    {20235, ONE,    DARK,   {111, 0, 0, 0}, {50, 0}, 133, 139, 187, 0,  2500, 0},
    {20236, ONE,    SPIRIT, {100, 0, 0, 0}, {50, 0}, 125, 131, 179, 0,  6000, 0},
    {20237, ONE,    SPIRIT, {90, 0, 0, 0},  {50, 0}, 133, 139, 187, 30, -1,   0},
    {20238, ONE,    SPIRIT, {122, 0, 0, 0}, {50, 0}, 133, 139, 187, 60, 2500, 0},
    {20239, ONE,    SPIRIT, {75, 0, 0, 0},  {50, 0}, 133, 139, 187, 0,  -1,   0},
    {20240, ONE,    SPIRIT, {100, 0, 0, 0}, {50, 0}, 150, 157, 213, 0,  2500, 0},
    {20228, ONE,    DARK,   {0, 0, 0, 0},   {0, 0},  0, 0, 0, 10000,   6600, 0},
    {20229, ONE,    SPIRIT, {0, 0, 0, 0},   {0, 0},  0, 0, 0, 10000,   6600, 0},
    {20242, ALL,    PHYS,   {50, 0, 0, 0},  {50, 0}, 200, 210, 290, 100, 3000, 0},
    {20243, SELF,   VOID,   {0, 0, 0, 0},   {0, 0},  0, 0, 0, 10000,   1000, 0},
    {20244, ALL,    MYSTIC, {60, 60, 0, 0}, {25, 25}, 100, 100, 100, 20, -1, 0, false, SPIRIT, DARK},
    {20245, ALL,    MYSTIC, {75, 75, 0, 0}, {25, 25}, 150, 150, 150, 20, 0,  0, false, SPIRIT, DARK},
    {20246, ONE,    DARK,   {50, 0, 0, 0},  {50, 0}, 500, 500, 500, 0, 6400, 0},
    {20257, SELF,   DARK,   {0, 0, 0, 0},   {0, 0},  0, 0, 0, 1000000, 3300, 0},
    {20258, SELF,   DARK,   {0, 0, 0, 0},   {0, 0},  0, 0, 0, 1000000, 3300, 0},
    {20241, ONE,    DARK,   {0, 0, 0, 0},   {0, 0},  0, 0, 0, 1000000, 5000, 0},
};
// clang-format on

// The status slots a class writes, as amount and chance at levels 1, 2 and
// 10 for a caster whose passives write nothing.
struct Status {
    // state is the index into the spell's statusSlots; an id has one entry for each slot it
    // writes, so it may appear many times.
    int id, state;
    // Entry i of both arrays belongs to kLevels[i], so their order must stay that of the levels.
    int amount[3], chance[3];
};
// Short names keep the table below readable. They are used directly as slot indices, next to the
// plain index 22 in the entry for 20279.
constexpr int P = STATE_POISON, PA = STATE_PARALYSIS, HE = STATE_HEAVY, SH = STATE_SHOCK, TE = STATE_TERROR,
              SI = STATE_SILENCE, DE = STATE_DEATH;
constexpr int AT = STATE_ATK, DF = STATE_DEF, MG = STATE_MAG, MN = STATE_MND, SP = STATE_SPD;
#define SAME(V) {V, V, V}
// A is the value at level 1, and each level adds one. BY_LEVEL(1) is therefore the level itself,
// {1, 2, 10}, while BY_LEVEL(100) is 99 plus the level, {100, 101, 109}.
#define BY_LEVEL(A) {A, A + 1, A + 9}
#define TEN_TIMES_LEVEL {10, 20, 100}
#define MINUS_LEVEL {-1, -2, -10}
// Ten times the level plus 50: level 1 gives 60, level 10 gives 150. The singled-out level 4
// further down expects 90 by the same rule.
#define TEN_LEVELS_AND_50 {60, 70, 150}
#define TWENTY_TIMES_LEVEL {20, 40, 200}
// Twice the level plus 48, so level 10 gives 20 + 48 = 68.
#define TWO_LEVELS_AND_48 {50, 52, 68}
// Writes the same amount and chance for all five statistics. The arrays must come in through a
// macro such as SAME: braces do not shield commas from the preprocessor, so a literal {1, 2, 10}
// passed here would be split into three arguments. A macro name is expanded only after the
// arguments have been separated.
#define FIVE(ID, AMOUNT, CHANCE)                                                                           \
    {ID, AT, AMOUNT, CHANCE}, {ID, DF, AMOUNT, CHANCE}, {ID, MG, AMOUNT, CHANCE}, {ID, MN, AMOUNT, CHANCE}, \
        {ID, SP, AMOUNT, CHANCE}
// clang-format off
const Status kStatuses[] = {
    FIVE(20209, TWENTY_TIMES_LEVEL, SAME(10000)),
    FIVE(20259, TWO_LEVELS_AND_48, SAME(10000)),
    FIVE(20260, BY_LEVEL(1), SAME(10000)),
    FIVE(20221, MINUS_LEVEL, SAME(200)),
    {20254, AT, BY_LEVEL(1), SAME(10000)}, {20254, DF, BY_LEVEL(1), SAME(10000)},
    FIVE(20256, TEN_LEVELS_AND_50, SAME(10000)),
    {20264, P, SAME(20000), SAME(100)},  {20264, PA, SAME(10000), SAME(100)}, {20264, HE, SAME(20000), SAME(100)},
    {20264, SH, SAME(100), SAME(100)},   {20264, TE, SAME(20000), SAME(100)}, {20264, SI, SAME(20000), SAME(100)},
    {20264, DE, SAME(100), SAME(100)},
    FIVE(20265, SAME(-100), SAME(133)),
    {20266, MG, BY_LEVEL(1), SAME(10000)},
    {20269, P, SAME(200000), SAME(120)}, {20269, PA, SAME(20000), SAME(120)}, {20269, HE, SAME(240000), SAME(120)},
    {20269, SH, SAME(100), SAME(120)},   {20269, TE, SAME(800000), SAME(120)}, {20269, SI, SAME(80000), SAME(120)},
    {20269, DE, SAME(100), SAME(120)},
    FIVE(20269, SAME(-200), SAME(120)),
    {20271, P, SAME(150000), SAME(300)},
    {20272, MG, SAME(75), SAME(10000)},
    {20279, 22, BY_LEVEL(1), SAME(10000)},
    {20277, SP, BY_LEVEL(1), SAME(10000)}, {20278, MG, BY_LEVEL(1), SAME(10000)},
    FIVE(20299, BY_LEVEL(1), SAME(100)),
    FIVE(20280, SAME(-100), SAME(100)),
    {20281, PA, SAME(100000), SAME(250)}, {20281, HE, SAME(100000), SAME(250)}, {20281, SH, SAME(100), SAME(250)},
    {20281, TE, SAME(100000), SAME(250)}, {20281, SI, SAME(100000), SAME(250)}, {20281, DE, SAME(100), SAME(125)},
    {20283, TE, SAME(50000), SAME(100)},  {20283, SI, SAME(25000), SAME(100)},
    FIVE(20201, TEN_TIMES_LEVEL, SAME(10000)),
    {20203, MG, BY_LEVEL(1), SAME(10000)}, {20203, MN, BY_LEVEL(1), SAME(10000)},
    {20204, AT, BY_LEVEL(1), SAME(10000)}, {20204, DF, BY_LEVEL(1), SAME(10000)},
    FIVE(20207, BY_LEVEL(1), SAME(10000)),
    FIVE(20215, BY_LEVEL(1), SAME(10000)),
    {20225, AT, BY_LEVEL(1), SAME(10000)},
    {20226, P, SAME(20000), SAME(100)},  {20226, PA, SAME(10000), SAME(100)}, {20226, HE, SAME(20000), SAME(100)},
    {20226, SH, SAME(100), SAME(100)},   {20226, TE, SAME(20000), SAME(100)}, {20226, SI, SAME(20000), SAME(100)},
    {20226, DE, SAME(100), SAME(100)},
    FIVE(20226, SAME(-100), SAME(100)),
    {20261, AT, SAME(-24), BY_LEVEL(100)}, {20261, MG, SAME(-24), BY_LEVEL(100)},
    FIVE(20227, BY_LEVEL(1), SAME(1000)),
    {20242, PA, SAME(25000), SAME(90)},
    {20241, PA, SAME(20000), SAME(150)}, {20241, HE, SAME(20000), SAME(150)}, {20241, SI, SAME(20000), SAME(150)},
};
// clang-format on
#undef SAME
#undef BY_LEVEL
#undef TEN_TIMES_LEVEL
#undef MINUS_LEVEL
#undef TEN_LEVELS_AND_50
#undef TWENTY_TIMES_LEVEL
#undef TWO_LEVELS_AND_48
#undef FIVE

// The tests share one small battle and use its slots by number: 0 is the party caster, 13 the
// enemy caster, and 14 stays empty, which the cost test relies on.
class Enemy20200Values : public SpellSetTest {
protected:
    // GoogleTest calls this before each test on a new fixture object, so no test may count on
    // units or values set up by an earlier one.
    void SetUp() override {
        h.AddMember(1, 0);
        h.Start();
        h.AddEnemy(13);
    }
};

// The rows double as the list of ids the factory must know, so a new class needs a row before this
// test accepts it. They run from 20200 to 20299 with the single gap 20247, which is why that id is
// named among the foreign ones although it lies inside the range.
TEST_F(Enemy20200Values, TheFactoryServesExactlyTheBuiltIds) {
    std::set<int> built;
    for (const Row& r : kRows) built.insert(r.id);
    // A set drops duplicates, so an id entered twice makes it smaller than the table. The test
    // stops here in that case, since the list handed on would no longer match the rows.
    ASSERT_EQ(built.size(), sizeof(kRows) / sizeof(kRows[0]));
    // The spell factory gives the ids to the set.
    ExpectFactoryServes(h, CreateEnemy20200Spell, built, {.first = 20150, .last = 20299, .foreign = {-1, 0, 20247, 20300, 99999}, .routedExactly = false});
}

TEST_F(Enemy20200Values, EveryClassCarriesItsRowForEitherCaster) {
    // The expectation never looks at the actor: one row must hold for both casters. Only the power
    // depends on i, the index of the level.
    ForEachCasterAndLevel(h, kRows, [](const Row& r, int actor, int i, CSpell& s) {
        const int power[3] = {r.power1, r.power2, r.power10};
        // baseCost can stand for the whole cost because nobody in this battle has been given
        // overheat; the sum with overheat has its own test. Rows without further elements compare
        // -1 for the second and third.
        ExpectBuiltValues(s, {r.baseCost, r.target, {r.element, r.element2, r.element3}, std::to_array(r.coefficients), std::to_array(r.shares), power[i], r.hitBonus, r.gauge});
    });
}

TEST_F(Enemy20200Values, TheStatusSlotsFollowTheLevel) {
    for (const Status& st : kStatuses) {
        // The same numbers are expected from both sides, so a value that depended on who casts
        // would fail for one of them.
        for (int actor : {0, 13}) {
            for (int i = 0; i < 3; i++) {
                // The checks below print only numbers; this trace adds the id, slot, caster and
                // level to a failure.
                SCOPED_TRACE(testing::Message() << st.id << " state " << st.state << " caster " << actor << " level "
                                                << kLevels[i]);
                // The target is the unit on the other side, 13 for the party member and 0 for the
                // enemy.
                CSpell* s = h.Build(st.id, actor, actor == 0 ? 13 : 0, kLevels[i]);
                EXPECT_EQ(s->statusSlots[st.state].amount, st.amount[i]);
                EXPECT_EQ(s->statusSlots[st.state].chance, st.chance[i]);
                // The boost of the next action alone carries an auxiliary value.
                EXPECT_EQ(s->statusSlots[st.state].aux, st.id == 20279 && st.state == 22 ? 1 : 0);
            }
        }
    }
}

// Classes write no status slot but those of their rows.
TEST_F(Enemy20200Values, NoClassWritesAnotherSlot) {
    // This is the counterpart of the previous test: that one finds wrong or absent entries, this
    // one finds extra ones. It looks at an enemy caster at level 10 only.
    for (const Row& r : kRows) {
        if (r.id == 20248 || r.id == 20249) continue;  // one slot drawn at random: their own case
        // Collects the slots the class may write. For 20226 these are seven ailments and five
        // statistics, twelve in all; for a class without entries the set stays empty, so it must
        // not write a single slot.
        std::set<int> own;
        for (const Status& st : kStatuses) {
            if (st.id == r.id) own.insert(st.state);
        }
        SCOPED_TRACE(r.id);
        CSpell* s = h.Build(r.id, 13, 0, 10);
        ExpectNoOtherSlot(*s, own);
    }
}

// The levels the scripts and the examples single out.
TEST_F(Enemy20200Values, TheSingledOutLevels) {
    // Each case checks one slot at one level, mostly levels outside the 1, 2 and 10 of the tables,
    // so a rule that only fits those three is caught. For 20261 at level 5 the amount stays -24
    // while the chance is 99 + 5 = 104.
    struct Case {
        int id, level, state, amount, chance;
    } cases[] = {
        {20201, 11, STATE_ATK, 110, 10000}, {20201, 11, STATE_SPD, 110, 10000}, {20227, 36, STATE_MND, 36, 1000},
        {20227, 24, STATE_SPD, 24, 1000},   {20209, 1, STATE_MND, 20, 10000},   {20209, 3, STATE_SPD, 60, 10000},
        {20260, 66, STATE_DEF, 66, 10000},  {20221, 16, STATE_SPD, -16, 200},   {20256, 4, STATE_MAG, 90, 10000},
        {20254, 18, STATE_DEF, 18, 10000},  {20277, 200, STATE_SPD, 200, 10000}, {20299, 100, STATE_MND, 100, 100},
        {20279, 100, 22, 100, 10000},  {20266, 100, STATE_MAG, 100, 10000}, {20266, 200, STATE_MAG, 200, 10000},  {20259, 1, STATE_ATK, 50, 10000},   {20225, 24, STATE_ATK, 24, 10000},  {20261, 5, STATE_MAG, -24, 104},   {20203, 12, STATE_MAG, 12, 10000},  {20215, 18, STATE_ATK, 18, 10000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " level " << c.level);
        // Caster and target are both unit 13 here, whatever target code the class has.
        CSpell* s = h.Build(c.id, 13, 13, c.level);
        EXPECT_EQ(s->statusSlots[c.state].amount, c.amount);
        EXPECT_EQ(s->statusSlots[c.state].chance, c.chance);
    }
    // High levels show the rounding most clearly. 20240 at level 50 expects 150 + 49 * 7 = 493; a
    // step of 7.5 that was rounded only at the end would give 517. The classes without power must
    // stay at 0 however high the level.
    struct Power {
        int id, level, power;
    } powers[] = {{20242, 3, 220}, {20295, 3, 274}, {20296, 9, 0}, {20268, 40, 0}, {20210, 3, 110}, {20216, 10, 0}, {20230, 3, 132}, {20231, 3, 145}, {20240, 3, 164}, {20233, 50, 419}, {20240, 50, 493}};
    for (const Power& p : powers) EXPECT_EQ(h.Build(p.id, 13, 0, p.level)->powerPercent, p.power) << p.id;
}

// The cost is the caster's overheat; an empty actor slot counts nothing.
TEST_F(Enemy20200Values, TheCostIsTheCastersOverheat) {
    // Must be set before the builds below, because the cost is compared right after building.
    h.Unit(13)->stateValues[STATE_OVERHEAT].value = 12;
    for (const Row& r : kRows) {
        // With an overheat of 12, a class with a base cost of 3 such as 20209 costs 15, and a
        // costFree class costs its base alone.
        EXPECT_EQ(h.Build(r.id, 13, 13)->cost, (r.costFree ? 0 : 12) + r.baseCost) << r.id;
        // Slot 14 is empty while the target still has its overheat of 12, so this also shows that
        // the target's overheat is not charged.
        EXPECT_EQ(h.Build(r.id, 14, 13)->cost, r.baseCost) << r.id;
    }
}

// The entries that assign replace what stood in the slot; the others add.
TEST_F(Enemy20200Values, SetEntriesReplaceAndAddedEntriesKeepWhatWasThere) {
    // Amount and chance are judged separately, since a class may replace one and add to the other.
    // 20201 at level 2 replaces the amount, 20 instead of 70, but adds to the chance, 10000 + 9.
    // 20227 at level 3 does the reverse: 50 + 3 = 53, and a chance of exactly 1000.
    struct Case {
        int id, level, state;
        int amount, chance;  // with 50 and 9 written before the entries
    } cases[] = {
        {20201, 2, STATE_DEF, 20, 10009},   {20227, 3, STATE_ATK, 53, 1000}, {20207, 1, STATE_SPD, 51, 10009},
        {20241, 1, STATE_HEAVY, 20050, 159},  {20280, 1, STATE_SPD, -50, 109},  {20266, 7, STATE_MAG, 7, 10009},   {20272, 1, STATE_MAG, 75, 10009},
        {20269, 1, STATE_TERROR, 800050, 129}, {20278, 200, STATE_MAG, 200, 10009}, {20279, 1, 22, 51, 10000},  {20259, 1, STATE_MAG, 50, 10009},  {20260, 2, STATE_ATK, 52, 10009},  {20225, 24, STATE_ATK, 74, 10009}, {20226, 1, STATE_SPD, -50, 109},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " state " << c.state);
        CSpell s;
        // The slot has to be filled before the class writes its entries, so the spell is made here
        // and passed to the build function instead of coming finished from Build. The 50 is the
        // amount and the 9, standing third, the chance.
        s.statusSlots[c.state] = {50, 0, 9};
        BuildEnemy20200Spell(s, c.id, c.level, nullptr);
        EXPECT_EQ(s.statusSlots[c.state].amount, c.amount);
        EXPECT_EQ(s.statusSlots[c.state].chance, c.chance);
    }
}

// The self-inflicted ailment draws one of the six ailments, the weakening
// one of the five statistics, once when the action is built; the
// weakening's chance is 1000 whatever stood there.
TEST_F(Enemy20200Values, TheSelfAfflictionsDrawOneSlot) {
    struct Case {
        // first and last are both included, and amounts is indexed by the slot's distance from
        // first. This needs the states in between to be numbered without gaps. 20249 has five
        // slots, so its sixth amount is a zero that is never read.
        int id, first, last;
        int amounts[6];
        int chance;  // with 9 written before
    } cases[] = {
        {20248, STATE_POISON, STATE_SILENCE, {128000, 9600, 25600, 10000, 36800, 25600}, 1009},
        {20249, STATE_ATK, STATE_SPD, {-50, -50, -50, -50, -50}, 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // Lives across all 200 builds, unlike the count of written slots, which starts again with
        // each spell.
        std::set<int> seen;
        // The draw is random, so one build proves little. If six slots are equally likely, the
        // odds that 200 builds miss one of them are far below one in a billion, so the final check
        // does not fail by chance.
        for (int n = 0; n < 200; n++) {
            CSpell s;
            // The slot to be drawn is not known in advance, so every slot gets the 9. The ailment
            // adds to it, 1000 + 9 = 1009, while the weakening overwrites it with 1000.
            for (int k = 0; k < SPELL_STATUS_COUNT; k++) s.statusSlots[k].chance = 9;
            BuildEnemy20200Spell(s, c.id, 1, nullptr);
            int written = 0;
            for (int k = 0; k < SPELL_STATUS_COUNT; k++) {
                // The amount tells a drawn slot from the rest, as the chance is already nonzero
                // everywhere. This works because every amount expected here differs from 0.
                if (s.statusSlots[k].amount == 0) continue;
                written++;
                // These two are ASSERTs because the next check uses k - first as an array index:
                // leaving the test at once keeps a slot outside the range from reading past
                // amounts.
                ASSERT_GE(k, c.first);
                ASSERT_LE(k, c.last);
                EXPECT_EQ(s.statusSlots[k].amount, c.amounts[k - c.first]);
                EXPECT_EQ(s.statusSlots[k].chance, c.chance);
                seen.insert(k);
            }
            // Counted for each build, so drawing two slots fails even when both lie in the
            // permitted range.
            EXPECT_EQ(written, 1);
        }
        // The slots seen are already known to lie between first and last, so matching the size of
        // that range, 6 or 5, means that each one came up at least once.
        EXPECT_EQ((int)seen.size(), c.last - c.first + 1) << "every slot can be drawn";
    }
}

}  // namespace
