// The numbers the enemy skills 20400-20499 are built with: the factory's
// ids, every class against its hand-checked row for a party and an enemy
// caster at levels 1, 2 and 10, the enemy casters' own values and the
// status slots after the passives.
#include <gtest/gtest.h>

#include <cstring>
#include <set>

#include "platform/platform.h"
#include "spells/enemy20400_20499/enemy20400.h"
#include "spells/spell_factory.h"
#include "spells/spell_sets.h"
#include "tests/support/spells/set_checks.h"

namespace {

using namespace spell_checks;

// Target codes as the built spell carries them, compared directly with the spell's own value in
// the row test. The rows use these short names so that a class aimed at the caster, one ally or a
// whole side can be told apart while reading down a column.
constexpr int ONE = 0, ROW = 1, ROW2 = 2, ALL = 3, ALLY = 10, ALLIES = 13, SELF = 20;
// Element numbers double as loop indices: the row test walks from 0 to ELEMENT_COUNT and picks the
// index equal to the row's element, so renumbering one here changes which element a row expects.
constexpr int FIRE = 0, COLD = 1, WIND = 2, NATURE = 3, MYSTIC = 4, SPIRIT = 5, DARK = 6, PHYS = 7, VOID = 8;
// Negative so that it can never equal an element index. The row test looks for this marker first
// and then expects every element from 0 up to PHYS, eight in all, instead of a single one.
constexpr int EIGHT = -2;  // fire to physical

// One class as a party caster builds it. The three powers belong to levels 1, 2 and 10. Where
// power grows, each level adds a twentieth of the level 1 value, rounded down: 250 gains 12 a
// level, giving 262 and 250 + 9 * 12 = 358. 20469 stays at 100 throughout.
struct Row {
    int id, target, element;
    // Both arrays are compared in full, so an unused entry has to be 0 in the built spell as well.
    // Coefficients 0 and 1 are separate entries: 20450 fills both, 20416 only the second.
    int coefficients[4], shares[2];
    // baseCost is what the class adds on top of the caster's overheat, and it holds for party
    // casters only, since enemy casters are expected to pay 0. A gauge of -1 is an ordinary
    // expected value here and is compared like the others.
    int power1, power2, power10, hitBonus, gauge, baseCost;
    // Being the last member with a default, it can be left out of a row, which then counts as
    // paying overheat. A new field placed before it would shift the trailing true of the rows that
    // set it.
    bool costFree = false;  // no overheat term
};
// clang-format off
const Row kRows[] = {
    {20400, ROW2,   FIRE,   {50, 0, 0, 0},    {50, 0}, 250, 262, 358, 16, 4400, 0},
    {20401, ROW2,   COLD,   {66, 0, 0, 0},    {50, 0}, 132, 138, 186, 16, 3200, 0},
    {20402, ROW2,   PHYS,   {100, 0, 0, 0},   {50, 0}, 70, 73, 97, -12, 2800, 0},
    {20403, ONE,    PHYS,   {200, 0, 0, 0},   {50, 0}, 200, 210, 290, 0, 1000, 0},
    {20404, ALL,    DARK,   {500, 0, 0, 0},   {50, 0}, 500, 525, 725, 0, 0, 0},
    {20405, SELF,   DARK,   {0, 0, 0, 0},     {0, 0},  0, 0, 0, 1000000, 7500, 0},
    {20406, SELF,   DARK,   {0, 0, 0, 0},     {0, 0},  0, 0, 0, 1000000, 7500, 0},
    {20407, SELF,   DARK,   {0, 0, 0, 0},     {0, 0},  0, 0, 0, 1000000, 7500, 0},
    {20408, SELF,   DARK,   {0, 0, 0, 0},     {0, 0},  0, 0, 0, 1000000, 7500, 0},
    {20409, SELF,   DARK,   {0, 0, 0, 0},     {0, 0},  0, 0, 0, 1000000, 7500, 0},
    {20410, SELF,   DARK,   {0, 0, 0, 0},     {0, 0},  0, 0, 0, 1000000, 7500, 0},
    {20411, ALLY,   SPIRIT, {0, 0, 0, 0},     {0, 0},  0, 0, 0, 1000000, 0, 0},
    {20438, SELF,   DARK,   {0, 0, 0, 0},     {0, 0},  0, 0, 0, 10000, 6600, 0},
    {20439, SELF,   DARK,   {0, 0, 0, 0},     {0, 0},  0, 0, 0, 10000, 0, 0},
    {20412, ALL,    DARK,   {66, 0, 0, 0},    {50, 0}, 66, 69, 93, 20, 5600, 0},
    {20413, ALL,    FIRE,   {0, 0, 0, 0},     {0, 0},  0, 0, 0, 100, 5000, 0},
    {20414, ALLIES, VOID,   {0, 0, 0, 0},     {0, 0},  0, 0, 0, 10000, 3300, 0},
    {20415, ALL,    VOID,   {0, 0, 0, 0},     {0, 0},  0, 0, 0, 10000, 3300, 0},
    {20416, ALL,    DARK,   {0, 50, 0, 0},    {0, 50}, 100, 105, 145, 0, 4000, 0},
    {20420, ALL,    VOID,   {0, 100, 0, 0},   {0, 0},  100, 105, 145, 10000, 0, 0},
    {20421, ALL,    DARK,   {0, 50, 0, 0},    {0, 50}, 50, 52, 68, 8, 2500, 0},
    {20422, ALL,    SPIRIT, {0, 0, 0, 0},     {0, 0},  0, 0, 0, 10000, 3300, 9},
    {20424, ALL,    MYSTIC, {0, 0, 0, 0},     {0, 0},  0, 0, 0, 10000, 3300, 0},
    {20425, ALL,    MYSTIC, {0, 0, 0, 0},     {0, 0},  0, 0, 0, 10000, 3300, 0},
    {20426, ALL,    MYSTIC, {0, 0, 0, 0},     {0, 0},  0, 0, 0, 10000, 3300, 0},
    {20429, ALLIES, MYSTIC, {0, 0, 0, 0},     {0, 0},  0, 0, 0, 10000, 3300, 0},
    {20430, ALLIES, MYSTIC, {0, 0, 0, 0},     {0, 0},  0, 0, 0, 10000, 3300, 0},
    {20433, SELF,   PHYS,   {0, 0, 0, 0},     {0, 0},  0, 0, 0, 10000, 5000, 0},
    {20434, SELF,   PHYS,   {0, 0, 0, 0},     {0, 0},  0, 0, 0, 10000, 5000, 0},
    {20435, SELF,   PHYS,   {0, 0, 0, 0},     {0, 0},  0, 0, 0, 10000, 5000, 0},
    {20436, SELF,   PHYS,   {0, 0, 0, 0},     {0, 0},  0, 0, 0, 10000, 5000, 0},
    {20437, SELF,   DARK,   {0, 0, 0, 0},     {0, 0},  0, 0, 0, 10000, -1, 0},
    {20445, ONE,    DARK,   {44, 0, 0, 0},    {50, 0}, 4000, 4200, 5800, 20, 4400, 0},
    {20440, ONE,    VOID,   {100, 0, 0, 0},   {50, 0}, 100, 105, 145, 0, -1, 0},
    {20441, ONE,    VOID,   {100, 0, 0, 0},   {50, 0}, 100, 105, 145, 0, 5000, 0},
    {20442, ALL,    VOID,   {0, 75, 0, 0},    {0, 50}, 100, 105, 145, 20, -1, 0},
    {20443, ALL,    VOID,   {0, 80, 0, 0},    {0, 50}, 100, 105, 145, 20, 3000, 0},
    {20447, SELF,   DARK,   {0, 0, 0, 0},     {0, 0},  100, 105, 145, 10000, -1, 0},
    {20460, SELF,   PHYS,   {0, 0, 0, 0},     {0, 0},  0, 0, 0, 10000, -1, 0},
    {20444, SELF,   WIND,   {0, 0, 0, 0},     {0, 0},  0, 0, 0, 10000, -1, 0},
    {20446, SELF,   DARK,   {0, 0, 0, 0},     {0, 0},  0, 0, 0, 10000, -1, 0},
    {20456, SELF,   FIRE,   {0, 0, 0, 0},     {0, 0},  0, 0, 0, 10000, 5000, 0, true},
    {20457, SELF,   FIRE,   {0, 0, 0, 0},     {0, 0},  0, 0, 0, 10000, 9000, 0, true},
    {20458, ALL,    VOID,   {0, 0, 0, 0},     {0, 0},  100, 105, 145, 10000, -1, 0},
    {20459, SELF,   PHYS,   {0, 0, 0, 0},     {0, 0},  0, 0, 0, 10000, -1, 0},
    {20448, ALLY,   DARK,   {0, 0, 0, 0},     {0, 0},  0, 0, 0, 10000, -1, 4},
    {20449, SELF,   PHYS,   {0, 0, 0, 0},     {0, 0},  0, 0, 0, 10000, 5000, 0, true},
    {20450, ONE,    DARK,   {100, 100, 0, 0}, {50, 0}, 112, 117, 157, 0, -1, 4},
    {20451, ONE,    DARK,   {100, 100, 0, 0}, {50, 0}, 112, 117, 157, 0, 6000, 4},
    {20452, ROW,    PHYS,   {150, 0, 0, 0},   {50, 0}, 150, 157, 213, 0, -1, 4},
    {20453, ROW,    PHYS,   {150, 0, 0, 0},   {50, 0}, 150, 157, 213, 0, 5200, 4},
    {20454, ALL,    FIRE,   {90, 90, 0, 0},   {0, 50}, 140, 147, 203, 0, -1, 6},
    {20455, ALL,    FIRE,   {90, 90, 0, 0},   {0, 50}, 140, 147, 203, 0, 3000, 6},
    {20461, SELF,   SPIRIT, {0, 0, 0, 0},     {0, 0},  0, 0, 0, 10000, -1, 0},
    {20462, SELF,   PHYS,   {0, 0, 0, 0},     {0, 0},  0, 0, 0, 10000, 8000, 0},
    {20463, ALLY,   VOID,   {0, 0, 0, 0},     {0, 0},  0, 0, 0, 10000, 5000, 12},
    {20464, SELF,   EIGHT,  {0, 0, 0, 0},     {0, 0},  0, 0, 0, 10000, 5000, 0},
    {20465, SELF,   PHYS,   {0, 0, 0, 0},     {0, 0},  0, 0, 0, 1000000, 2500, 0, true},
    {20466, SELF,   DARK,   {0, 0, 0, 0},     {0, 0},  0, 0, 0, 10000, 6600, 0},
    {20467, ALL,    COLD,   {0, 128, 0, 0},   {0, 50}, 140, 147, 203, 0, 4000, 5},
    {20468, ALL,    MYSTIC, {0, 120, 0, 0},   {0, 50}, 150, 157, 213, 25, 4000, 5},
    {20469, ALL,    NATURE, {0, 33, 0, 0},    {0, 50}, 100, 100, 100, 0, 3000, 0},
    {20470, SELF,   DARK,   {0, 0, 0, 0},     {0, 0},  0, 0, 0, 10000, 6600, 0, true},
    {20471, SELF,   MYSTIC, {0, 0, 0, 0},     {0, 0},  0, 0, 0, 10000, 6600, 0, true},
    {20472, ALL,    MYSTIC, {0, 110, 0, 0},   {0, 50}, 188, 197, 269, 60, 5000, 4},
    {20473, ALL,    MYSTIC, {0, 110, 0, 0},   {0, 50}, 188, 197, 269, 60, 5000, 4},
    {20474, ALL,    MYSTIC, {0, 160, 0, 0},   {0, 50}, 160, 168, 232, 30, 3600, 6},
    {20475, ALL,    MYSTIC, {0, 160, 0, 0},   {0, 0},  160, 168, 232, 30, 3600, 6},
    {20476, ONE,    DARK,   {0, 140, 0, 0},   {0, 50}, 140, 147, 203, 0, 5400, 4},
    {20477, ONE,    DARK,   {0, 140, 0, 0},   {0, 50}, 140, 147, 203, 0, 5400, 4},
    {20478, ALL,    SPIRIT, {0, 200, 0, 0},   {0, 50}, 50, 52, 68, 10000, 4000, 0, true},
    {20479, ALL,    SPIRIT, {0, 200, 0, 0},   {0, 50}, 50, 52, 68, 10000, 0, 0, true},
    {20480, ALL,    SPIRIT, {0, 25, 0, 0},    {0, 50}, 100, 105, 145, 10000, 8000, 0},
    {20481, SELF,   PHYS,   {0, 0, 0, 0},     {0, 0},  0, 0, 0, 10000, -1, 0},
    {20482, SELF,   WIND,   {0, 0, 0, 0},     {0, 0},  0, 0, 0, 10000, 5000, 0},
    {20483, ONE,    WIND,   {0, 160, 0, 0},   {0, 50}, 160, 168, 232, 0, 5000, 4},
    {20484, ROW,    WIND,   {0, 200, 0, 0},   {0, 50}, 200, 210, 290, 0, 4750, 4},
    {20485, SELF,   WIND,   {0, 0, 0, 0},     {0, 0},  0, 0, 0, 10000, -1, 0},
    {20486, SELF,   DARK,   {0, 0, 0, 0},     {0, 0},  0, 0, 0, 10000, 9000, 6},
    {20487, SELF,   DARK,   {0, 0, 0, 0},     {0, 0},  0, 0, 0, 10000, -1, 6},
    {20488, SELF,   MYSTIC, {0, 0, 0, 0},     {0, 0},  0, 0, 0, 10000, 8000, 0},
    {20489, ALLIES, SPIRIT, {0, 0, 0, 0},     {0, 0},  0, 0, 0, 100000, 9000, 5},
    {20490, ALLIES, SPIRIT, {0, 0, 0, 0},     {0, 0},  0, 0, 0, 100000, 9000, 5},
    {20491, ALLIES, SPIRIT, {0, 0, 0, 0},     {0, 0},  0, 0, 0, 100000, 9000, 5},
    {20492, ALLIES, SPIRIT, {0, 0, 0, 0},     {0, 0},  0, 0, 0, 100000, 9000, 5},
    {20493, SELF,   WIND,   {0, 0, 0, 0},     {0, 0},  0, 0, 0, 10000, -1, 0},
    {20494, SELF,   PHYS,   {0, 0, 0, 0},     {0, 0},  0, 0, 0, 1000000, 5000, 0, true},
    {20495, ONE,    PHYS,   {150, 0, 0, 0},   {0, 0},  150, 157, 213, 100, 6400, 3},
    {20496, ALL,    MYSTIC, {0, 0, 0, 0},     {0, 0},  0, 0, 0, 10000, 5000, 16},
    {20497, SELF,   WIND,   {0, 0, 0, 0},     {0, 0},  0, 0, 0, 10000, 6000, 0},
    {20498, SELF,   WIND,   {0, 0, 0, 0},     {0, 0},  0, 0, 0, 10000, -1, 0},
    {20499, SELF,   FIRE,   {0, 0, 0, 0},     {0, 0},  0, 0, 0, 10000, 9000, 0},
};

// What an enemy caster (slot 12 or above) gets instead: cost 0 and these
// values at every level.
struct EnemyValues {
    // Has to match an id in kRows: the slot twelve test looks the party row up by this id and
    // stops if there is none.
    int id;
    int coefficients[4], shares[2];
    // A single power instead of three, because these do not grow: 20450 cast by an enemy has 100
    // at level 1 and still 100 at level 9, while the party's goes from 112 to 152.
    int power, hitBonus, gauge;
};
// Only classes whose numbers differ for an enemy caster stand here. A class left out is still
// tested with an enemy caster, against its party row with the cost replaced by 0. Target and
// elements have no column because they are the same for both casters.
const EnemyValues kEnemyValues[] = {
    {20450, {60, 60, 0, 0}, {50, 0}, 100, 0, -1},  {20451, {60, 60, 0, 0}, {50, 0}, 100, 0, 0},
    {20452, {66, 0, 0, 0}, {50, 0}, 130, 0, -1},   {20453, {66, 0, 0, 0}, {50, 0}, 130, 0, 0},
    {20454, {44, 44, 0, 0}, {0, 50}, 130, 0, -1},  {20455, {44, 44, 0, 0}, {0, 50}, 130, 0, 0},
    {20467, {0, 66, 0, 0}, {0, 50}, 164, 0, 4000}, {20468, {0, 66, 0, 0}, {0, 50}, 164, 25, 4000},
    {20472, {0, 50, 0, 0}, {0, 50}, 200, 60, 5000}, {20473, {0, 50, 0, 0}, {0, 0}, 200, 60, 5000},
    {20474, {0, 90, 0, 0}, {0, 50}, 128, 30, 3600}, {20475, {0, 90, 0, 0}, {0, 0}, 128, 30, 3600},
    {20476, {0, 100, 0, 0}, {0, 50}, 100, 0, 5000}, {20477, {0, 140, 0, 0}, {0, 0}, 140, 0, 5000},
    {20483, {0, 116, 0, 0}, {0, 50}, 116, 10, 7500}, {20484, {0, 100, 0, 0}, {0, 50}, 150, 20, 4000},
};

// The status slots a class writes, as amount and chance at levels 1, 2 and
// 10, for a party caster and for an enemy caster, whose passives write
// nothing.
struct Status {
    // The state is the index into the spell's statusSlots. A class has one entry for each slot it
    // writes, so an id may repeat, but with a different state each time.
    int id, state;
    // The three places run parallel to kLevels, so index 2 is level 10 and not level 3.
    int amount[3], chance[3];
    int enemyAmount[3], enemyChance[3];
    // Compared for every entry, so leaving it out asserts a 0. Only 20446 and 20465, which write
    // slot 22, expect a 1.
    int aux = 0;
};
// Short names to keep the table below in columns; they index statusSlots just as the full names
// do.
constexpr int P = STATE_POISON, PA = STATE_PARALYSIS, HE = STATE_HEAVY, SH = STATE_SHOCK, TE = STATE_TERROR,
              SI = STATE_SILENCE, DE = STATE_DEATH;
// The five stats that FIVE spreads one pair of values over.
constexpr int AT = STATE_ATK, DF = STATE_DEF, MG = STATE_MAG, MN = STATE_MND, SP = STATE_SPD;
// Braces do not protect commas in a macro argument, so a literal {5, 5, 5} handed to BOTH or FIVE
// would be split into three arguments. Written as SAME(5), the parentheses keep it whole until it
// has been taken as one argument.
#define SAME(V) {V, V, V}
// Values at levels 1, 2 and 10 for a linear growth, hence one step and then nine. BY_LEVEL(-11,
// -1) gives -11, -12 and -20; BY_LEVEL(40, 4) gives 40, 44 and 76.
#define BY_LEVEL(A, STEP) {A, A + (STEP), A + 9 * (STEP)}
// The same slot for either caster.
#define BOTH(ID, S, A, C) {ID, S, A, C, A, C}
// Expands to five entries with the same numbers, one for each stat. The first amount and chance
// are the party caster's, the second pair the enemy's: 20476 lowers each stat by 12 at level 1 for
// a party caster and by 150 for an enemy.
#define FIVE(ID, A, C, EA, EC) \
    {ID, AT, A, C, EA, EC}, {ID, DF, A, C, EA, EC}, {ID, MG, A, C, EA, EC}, {ID, MN, A, C, EA, EC}, {ID, SP, A, C, EA, EC}
// This table is read in two directions: each entry must be found in the built spell, and a slot
// without an entry must stay unwritten. A class that gains a status therefore needs an entry here,
// or NoClassWritesAnotherSlot fails for it.
const Status kStatuses[] = {
    BOTH(20401, PA, SAME(12800), SAME(66)),
    BOTH(20402, SI, SAME(12800), SAME(100)),
    BOTH(20413, AT, BY_LEVEL(1, 1), SAME(10000)), BOTH(20413, MG, BY_LEVEL(1, 1), SAME(10000)),
    BOTH(20413, DF, BY_LEVEL(-3, -3), SAME(100)), BOTH(20413, MN, BY_LEVEL(-3, -3), SAME(100)),
    BOTH(20416, DE, SAME(100), SAME(108)),
    BOTH(20421, SI, SAME(18800), SAME(100)), BOTH(20421, DE, SAME(100), SAME(100)),
    FIVE(20422, BY_LEVEL(-11, -1), SAME(120), BY_LEVEL(-11, -1), SAME(120)),
    BOTH(20424, AT, SAME(-100), SAME(108)), BOTH(20425, MG, SAME(-100), SAME(108)), BOTH(20426, SP, SAME(-100), SAME(108)),
    BOTH(20429, SP, BY_LEVEL(1, 1), SAME(10000)), BOTH(20430, AT, BY_LEVEL(1, 1), SAME(10000)),
    {20446, 22, BY_LEVEL(15, 15), SAME(10000), BY_LEVEL(15, 15), SAME(10000), 1},
    {20450, TE, SAME(10000), BY_LEVEL(40, 4), SAME(50000), SAME(100)},
    {20450, DF, SAME(-25), BY_LEVEL(50, 4), SAME(-150), SAME(100)},
    {20451, TE, SAME(10000), BY_LEVEL(40, 4), SAME(50000), SAME(100)},
    {20451, DF, SAME(-25), BY_LEVEL(50, 4), SAME(-150), SAME(100)},
    {20452, DF, SAME(-25), BY_LEVEL(60, 4), SAME(-25), SAME(80)},
    {20453, DF, SAME(-25), BY_LEVEL(60, 4), SAME(-25), SAME(80)},
    {20465, 22, BY_LEVEL(1, 1), SAME(10000), BY_LEVEL(1, 1), SAME(10000), 1},
    BOTH(20467, AT, SAME(-20), SAME(100)), BOTH(20468, MG, SAME(-20), SAME(100)),
    BOTH(20469, P, SAME(150000), SAME(360)),
    BOTH(20472, TE, SAME(50000), SAME(250)), BOTH(20472, SI, SAME(50000), SAME(250)), BOTH(20472, MN, SAME(-50), SAME(250)),
    BOTH(20473, TE, SAME(12000), BY_LEVEL(66, 4)), BOTH(20473, SI, SAME(12000), BY_LEVEL(66, 4)),
    BOTH(20473, MN, SAME(-40), BY_LEVEL(100, 4)),
    {20474, SH, SAME(100), BY_LEVEL(56, 4), SAME(100), SAME(250)},
    {20475, SH, SAME(100), BY_LEVEL(56, 4), SAME(100), SAME(80)},
    FIVE(20476, BY_LEVEL(-12, -1), SAME(100), SAME(-150), SAME(250)),
    FIVE(20477, BY_LEVEL(-12, -1), SAME(100), SAME(-50), SAME(100)),
    BOTH(20480, PA, SAME(20000), SAME(200)), BOTH(20480, HE, SAME(20000), SAME(200)),
    {20483, DF, BY_LEVEL(-50, -5), SAME(100), BY_LEVEL(-150, -5), SAME(150)},
    {20483, PA, SAME(5000), BY_LEVEL(72, 4), SAME(45000), SAME(250)},
    {20484, AT, SAME(-25), BY_LEVEL(88, 4), SAME(-125), BY_LEVEL(288, 4)},
    {20484, MG, SAME(-25), BY_LEVEL(88, 4), SAME(-125), BY_LEVEL(288, 4)},
    BOTH(20489, AT, BY_LEVEL(1, 1), SAME(10000)), BOTH(20489, MG, BY_LEVEL(1, 1), SAME(10000)),
    BOTH(20491, DF, BY_LEVEL(1, 1), SAME(10000)), BOTH(20491, MN, BY_LEVEL(1, 1), SAME(10000)),
    FIVE(20493, BY_LEVEL(1, 1), SAME(10000), BY_LEVEL(1, 1), SAME(10000)),
    FIVE(20498, BY_LEVEL(1, 1), SAME(10000), BY_LEVEL(1, 1), SAME(10000)),
};
// clang-format on
#undef SAME
#undef BY_LEVEL
#undef BOTH
#undef FIVE

// A null result is a normal answer and means that the party row applies to enemy casters too.
// Otherwise the pointer leads into the static table, so nobody has to free it.
const EnemyValues* EnemyValuesOf(int id) {
    for (const EnemyValues& e : kEnemyValues) {
        if (e.id == id) return &e;
    }
    return nullptr;
}

// Common ground for the tests below: a party unit in slot 0 and an enemy in slot 13. Slots 2, 11,
// 12 and 14 are left without a unit, which several tests rely on or fill themselves.
class Enemy20400Values : public SpellSetTest {
protected:
    // The party member joins before the battle starts and the enemy is added after it.
    void SetUp() override {
        h.AddMember(1, 0);
        h.Start();
        h.AddEnemy(13);
    }
};

// Compares three things for each id of the block: the table, the set's own factory and the general
// spell factory. All of them must agree on which ids exist.
TEST_F(Enemy20400Values, TheFactoryServesExactlyTheBuiltIds) {
    std::set<int> built;
    for (const Row& r : kRows) built.insert(r.id);
    // A set drops duplicates, so a row entered twice makes it smaller than the table and stops the
    // test here. The count of 92 is the block of 100 ids less the 8 listed as absent.
    ASSERT_EQ(built.size(), sizeof(kRows) / sizeof(kRows[0]));
    EXPECT_EQ(built.size(), 92u);
    for (int id = 20400; id <= 20499; id++) {
        SCOPED_TRACE(id);
        // Written out a second time on purpose of the check: a row removed from the table by
        // mistake would otherwise also remove the expectation that its class exists.
        const bool absent = id == 20417 || id == 20418 || id == 20419 || id == 20423 || id == 20427 || id == 20428 ||
                            id == 20431 || id == 20432;
        EXPECT_EQ(built.count(id) == 1, !absent);
        // The caller owns what the factories return, so each spell is given to DeleteSpell, and
        // only after the null check, since absent ids yield null.
        CSpell* own = CreateEnemy20400Spell(id, 1, h.battle.get());
        EXPECT_EQ(own != nullptr, !absent);
        if (own != nullptr) {
            EXPECT_EQ(own->id, id);
            DeleteSpell(own);
        }
        // The general factory must return null for the absent ids as well, so it may not fall back
        // to some default spell for a gap in the block.
        CSpell* routed = CreateSpell(id, 1, h.battle.get());
        EXPECT_EQ(routed != nullptr, !absent) << "the spell factory gives the block to the set";
        if (routed != nullptr) DeleteSpell(routed);
    }
    // The neighbours 20399 and 20500 pin both ends of the range; the others are far outside it,
    // one of them negative.
    for (int id : {-1, 0, 20399, 20500, 99999}) EXPECT_EQ(CreateEnemy20400Spell(id, 1, h.battle.get()), nullptr) << id;
}

// Runs each row for both casters at each level and picks the expected numbers from the two tables.
TEST_F(Enemy20400Values, EveryClassCarriesItsRowForEitherCaster) {
    ForEachCasterAndLevel(h, kRows, [](const Row& r, int actor, int i, CSpell& s) {
        // Twelve is the first enemy slot. Party casters get null here, which makes every choice
        // below fall to the row.
        const EnemyValues* e = actor >= 12 ? EnemyValuesOf(r.id) : nullptr;
        EXPECT_GE(std::strlen(s.name), 4u);
        EXPECT_LE(std::strlen(s.name), 58u);
        std::set<int> elements;
        // Builds the set of elements the spell must carry, no more and no less. FIRE gives {0};
        // EIGHT gives 0 to 7.
        for (int k = 0; k < ELEMENT_COUNT; k++) {
            if (r.element == EIGHT ? k <= PHYS : k == r.element) elements.insert(k);
        }
        const int power[3] = {r.power1, r.power2, r.power10};
        // The cost depends on the slot alone, whereas the other values depend on whether an enemy
        // entry exists. At level 10, 20450 expects cost 4 and power 157 from the party and cost 0
        // and power 100 from an enemy; 20412 keeps its power of 93 for both.
        ExpectBuiltValues(s, {e != nullptr ? 0 : r.baseCost, r.target, elements, std::to_array(e != nullptr ? e->coefficients : r.coefficients), std::to_array(e != nullptr ? e->shares : r.shares), e != nullptr ? e->power : power[i], e != nullptr ? e->hitBonus : r.hitBonus, e != nullptr ? e->gauge : r.gauge});
    });
}

// The enemy casters' values come from slot 12 on; slot 11 still takes the
// party's.
TEST_F(Enemy20400Values, TheEnemyCastBranchStartsAtSlotTwelve) {
    // The fixture only fills slot 13, so the lowest enemy slot needs its own unit. Slot 11 stays
    // empty, which shows that the slot number decides the branch.
    h.AddEnemy(12);
    for (const EnemyValues& e : kEnemyValues) {
        SCOPED_TRACE(e.id);
        const Row* row = nullptr;
        for (const Row& r : kRows) {
            if (r.id == e.id) row = &r;
        }
        // Stops the test before the pointer is used if an enemy entry has no party row.
        ASSERT_NE(row, nullptr);
        // For 20483, slot 11 must give the party's gauge of 5000 and coefficient of 160, not the
        // enemy's 7500 and 116.
        EXPECT_EQ(h.Build(e.id, 11, 0, 3)->gaugeAfterAction, row->gauge);
        EXPECT_EQ(h.Build(e.id, 11, 0, 3)->damageCoefficients[1], row->coefficients[1]);
        // Level 3 lies outside the levels in the tables: 20483 must have its flat 116 here, where
        // the party's growth would give 160 + 2 * 8 = 176.
        EXPECT_EQ(h.Build(e.id, 12, 0, 3)->powerPercent, e.power);
        EXPECT_EQ(h.Build(e.id, 12, 0, 3)->cost, 0);
    }
}

TEST_F(Enemy20400Values, TheStatusSlotsFollowTheLevelAndTheCaster) {
    for (const Status& st : kStatuses) {
        for (int actor : {0, 13}) {
            for (int i = 0; i < 3; i++) {
                SCOPED_TRACE(testing::Message() << st.id << " state " << st.state << " caster " << actor << " level "
                                                << kLevels[i]);
                // Each caster aims at the other side: slot 0 at 13, and 13 at slot 0.
                CSpell* s = h.Build(st.id, actor, actor == 0 ? 13 : 0, kLevels[i]);
                EXPECT_EQ(s->statusSlots[st.state].amount, actor == 0 ? st.amount[i] : st.enemyAmount[i]);
                EXPECT_EQ(s->statusSlots[st.state].chance, actor == 0 ? st.chance[i] : st.enemyChance[i]);
                EXPECT_EQ(s->statusSlots[st.state].aux, st.aux);
            }
        }
    }
}

// Classes write no status slot but those of their rows.
TEST_F(Enemy20400Values, NoClassWritesAnotherSlot) {
    for (const Row& r : kRows) {
        // Stays empty for a class without status entries, and then no slot at all may be written.
        std::set<int> own;
        for (const Status& st : kStatuses) {
            if (st.id == r.id) own.insert(st.state);
        }
        for (int actor : {0, 13}) {
            SCOPED_TRACE(testing::Message() << r.id << " caster " << actor);
            // Built at level 10 only, since this test asks which slots are touched and not with
            // what amounts.
            CSpell* s = h.Build(r.id, actor, 0, 10);
            ExpectNoOtherSlot(*s, own);
        }
    }
}

// The cost is the caster's overheat plus the class's own; the stored 0
// reads no unit, and an empty actor slot counts nothing.
TEST_F(Enemy20400Values, TheCostIsTheCastersOverheat) {
    // The fixture leaves the other tests without this value, so the row test can compare the bare
    // class cost.
    h.Unit(0)->stateValues[STATE_OVERHEAT].value = 7;
    for (const Row& r : kRows) {
        // With overheat 7, 20486 costs 7 + 6 = 13, 20403 costs 7, and 20456, which has no overheat
        // term, costs 0.
        EXPECT_EQ(h.Build(r.id, 0, 13)->cost, (r.costFree ? 0 : 7) + r.baseCost) << r.id;
        EXPECT_EQ(h.Build(r.id, 2, 13)->cost, r.baseCost) << r.id << ": no unit in slot 2";
    }
}

// Entries that assign replace what stood in the slot; the others add. The
// enemy-cast additions of the storms land on what the party path wrote.
TEST_F(Enemy20400Values, SetEntriesReplaceAndAddedEntriesKeepWhatWasThere) {
    // Amount and chance are judged separately, as one entry may assign one and add to the other.
    // 20493 at level 10 replaces the amount 50 with 10 but adds its chance, 10000 + 9 = 10009.
    // 20483 at level 1 does the reverse for DEF: -50 + 50 = 0, while its chance of 100 replaces
    // the 9.
    struct Case {
        int id, level, state;
        int amount, chance;  // with 50 and 9 written before the entries
    } cases[] = {
        {20467, 1, STATE_ATK, -20, 100}, {20468, 4, STATE_MAG, -20, 100}, {20493, 10, STATE_SPD, 10, 10009},
        {20498, 40, STATE_ATK, 40, 10009}, {20483, 1, STATE_DEF, 0, 100},  {20483, 2, STATE_PARALYSIS, 5050, 76},
        {20446, 3, 22, 95, 10000},        {20465, 150, 22, 200, 10000},   {20413, 50, STATE_DEF, -100, 109},
        {20450, 1, STATE_TERROR, 10050, 49}, {20422, 1, STATE_SPD, 39, 129}, {20476, 2, STATE_ATK, 37, 109},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " state " << c.state);
        // A fresh spell for each case, so nothing from the case before is added up. It lives on
        // the stack and bypasses the factory, which leaves room to fill the slot before the
        // entries run.
        CSpell s;
        s.statusSlots[c.state] = {50, 0, 9};
        // With nullptr as the last argument the party's numbers are expected: 20450 gives TERROR
        // 10000 + 50, not the 50000 of an enemy cast.
        BuildEnemy20400Spell(s, c.id, c.level, nullptr);
        EXPECT_EQ(s.statusSlots[c.state].amount, c.amount);
        EXPECT_EQ(s.statusSlots[c.state].chance, c.chance);
    }
}

// The levels the scripts queue and the examples single out.
TEST_F(Enemy20400Values, TheSingledOutLevels) {
    // Levels beyond the three in the tables, which show that the growth really is linear: 20413 at
    // level 50 gives -3 * 50 = -150, and 20484 from an enemy at level 3 has a chance of 288 + 2 *
    // 4 = 296.
    struct Case {
        int id, level, actor, state, amount, chance;
    } cases[] = {
        {20413, 50, 13, STATE_ATK, 50, 10000}, {20413, 50, 13, STATE_MAG, 50, 10000},
        {20413, 50, 13, STATE_DEF, -150, 100}, {20413, 50, 13, STATE_MND, -150, 100},
        {20422, 1, 13, STATE_MND, -11, 120},   {20430, 150, 13, STATE_ATK, 150, 10000},
        {20429, 50, 13, STATE_SPD, 50, 10000}, {20446, 5, 13, 22, 75, 10000},
        {20476, 1, 0, STATE_SPD, -12, 100},    {20476, 2, 0, STATE_SPD, -13, 100},
        {20473, 2, 0, STATE_TERROR, 12000, 70}, {20473, 2, 0, STATE_MND, -40, 104},
        {20474, 7, 13, STATE_SHOCK, 100, 250}, {20484, 3, 0, STATE_ATK, -25, 96},
        {20484, 3, 13, STATE_MAG, -125, 296},  {20489, 36, 13, STATE_MAG, 36, 10000},
        {20491, 48, 13, STATE_DEF, 48, 10000}, {20483, 1, 14, STATE_DEF, -150, 150},
        {20483, 1, 14, STATE_PARALYSIS, 45000, 250}, {20483, 1, 0, STATE_PARALYSIS, 5000, 72},
        {20465, 150, 13, 22, 150, 10000},
    };
    // A second enemy slot besides 13, so that the 20483 cases show the enemy values are not bound
    // to one slot.
    h.AddEnemy(14);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " level " << c.level << " caster " << c.actor);
        // The caster is passed as its own target here, unlike in the slot test above.
        CSpell* s = h.Build(c.id, c.actor, c.actor, c.level);
        EXPECT_EQ(s->statusSlots[c.state].amount, c.amount);
        EXPECT_EQ(s->statusSlots[c.state].chance, c.chance);
    }
    // Power at levels between the table's columns. 20401 at level 5 is 132 + 4 * 6 = 156, and
    // 20478 at level 3 is 50 + 2 * 2 = 54, because a twentieth of 50 is rounded down to 2. Classes
    // with power 0 stay at 0.
    struct Power {
        int id, level, actor, power;
    } powers[] = {{20440, 3, 13, 110}, {20443, 3, 13, 110}, {20469, 7, 0, 100}, {20472, 2, 0, 197},
                  {20478, 3, 0, 54},   {20445, 3, 13, 4400}, {20447, 10, 13, 145}, {20401, 5, 13, 156},
                  {20450, 2, 0, 117},  {20450, 9, 13, 100},  {20422, 10, 13, 0},   {20460, 8, 13, 0}};
    for (const Power& p : powers) EXPECT_EQ(h.Build(p.id, p.actor, 0, p.level)->powerPercent, p.power) << p.id;
}

}  // namespace
