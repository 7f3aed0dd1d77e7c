// The numbers the enemy skills 20500-20606 are built with: the factory's
// ids, every class against its hand-checked row for a party and an enemy
// caster at levels 1, 2 and 10, the enemy-cast values, and the status slots
// after the passives.
#include <gtest/gtest.h>

#include <cstring>
#include <set>

#include "platform/platform.h"
#include "spells/enemy20500_20699/enemy20500.h"
#include "spells/spell_factory.h"
#include "spells/spell_sets.h"
#include "tests/support/spells/set_checks.h"

namespace {

using namespace spell_checks;

// These codes are written out as plain numbers instead of being taken from a game header, so the
// rows pin the stored values themselves. SELF and the others name whom a spell aims at, and the
// line below gives the element codes.
constexpr int ONE = 0, ALL = 3, ALLY = 10, ALLIES = 13, SELF = 20;
constexpr int FIRE = 0, COLD = 1, WIND = 2, NATURE = 3, MYSTIC = 4, SPIRIT = 5, DARK = 6, PHYS = 7, VOID = 8;

// The rows are filled by position, so the member order is the column order of kRows. A new member
// belongs at the end with a default, or every row after it shifts by a column.
struct Row {
    int id, target, element;
    int coefficients[4], shares[2];
    // Outside the fixed rows, power gains a twentieth of its level 1 value, rounded down, for each
    // further level. From 150 the step is 7, giving 157 at level 2 and 150 + 9 * 7 = 213 at level
    // 10. Rows 20550 and 20569 repeat one number because their power does not grow.
    int power1, power2, power10, hitBonus, gauge, baseCost;
    bool costFree = false;             // no overheat term
    // A value of -1 means no such element. Rows that end at costFree take both defaults, so the
    // test also demands that their spells have a single element.
    int element2 = -1, element3 = -1;  // the further elements
};
// clang-format off
const Row kRows[] = {
    {20500, SELF,  DARK,   {0, 0, 0, 0}, {0, 0}, 0, 0, 0, 10000, 5000, 0, true},
    {20501, SELF,  MYSTIC, {0, 0, 0, 0}, {0, 0}, 0, 0, 0, 10000, 5000, 0, true},
    {20502, SELF,  FIRE,   {0, 0, 0, 0}, {0, 0}, 0, 0, 0, 10000, 5000, 0, true},
    {20503, SELF,  DARK,   {0, 0, 0, 0}, {0, 0}, 0, 0, 0, 10000, -1, 0, false},
    {20504, SELF,  DARK,   {0, 0, 0, 0}, {0, 0}, 0, 0, 0, 10000, -1, 0, false},
    {20505, ONE,   SPIRIT, {0, 150, 0, 0}, {0, 50}, 150, 157, 213, 0, 5400, 5, false},
    {20506, ALL,   SPIRIT, {0, 140, 0, 0}, {0, 50}, 140, 147, 203, 0, 3000, 7, false},
    {20507, SELF,  NATURE, {0, 0, 0, 0}, {0, 0}, 100, 105, 145, 10000, -1, 0, false},
    {20508, SELF,  FIRE,   {0, 0, 0, 0}, {0, 0}, 0, 0, 0, 10000, -1, 0, true},
    {20509, ALL,   MYSTIC, {0, 200, 0, 0}, {0, 50}, 200, 210, 290, 0, 0, 30, false},
    {20510, SELF,  DARK,   {0, 0, 0, 0}, {0, 0}, 0, 0, 0, 10000, 8000, 0, false},
    {20512, SELF,  DARK,   {0, 0, 0, 0}, {0, 0}, 100, 105, 145, 10000, -1, 8, false},
    {20513, SELF,  FIRE,   {0, 0, 0, 0}, {0, 0}, 0, 0, 0, 10000, 5000, 0, false},
    {20514, SELF,  COLD,   {0, 0, 0, 0}, {0, 0}, 0, 0, 0, 10000, 5000, 0, false},
    {20515, SELF,  MYSTIC, {0, 0, 0, 0}, {0, 0}, 0, 0, 0, 10000, 5000, 0, false},
    {20516, SELF,  NATURE, {0, 0, 0, 0}, {0, 0}, 0, 0, 0, 10000, 5000, 0, false},
    {20517, SELF,  WIND,   {0, 0, 0, 0}, {0, 0}, 0, 0, 0, 10000, 5000, 0, false},
    {20518, SELF,  SPIRIT, {0, 0, 0, 0}, {0, 0}, 0, 0, 0, 10000, 5000, 0, false},
    {20519, ALLY,  VOID,   {0, 0, 0, 0}, {0, 0}, 0, 0, 0, 10000, 5000, 12, false},
    {20520, ALL,   DARK,   {10, 0, 0, 0}, {50, 0}, 120, 126, 174, 32, 4000, 0, false},
    {20521, SELF,  SPIRIT, {0, 0, 0, 0}, {0, 0}, 0, 0, 0, 10000, -1, 0, false},
    {20522, SELF,  DARK,   {0, 0, 0, 0}, {0, 0}, 0, 0, 0, 10000, -1, 0, false},
    {20602, ONE,   SPIRIT, {200, 0, 0, 0}, {50, 0}, 200, 210, 290, 10000, 8800, 5, false},
    {20603, SELF,  PHYS,   {0, 0, 0, 0}, {0, 0}, 0, 0, 0, 10000, 5000, 0, true},
    {20523, ALL,   SPIRIT, {0, 120, 0, 0}, {0, 20}, 120, 126, 174, 50, 4000, 6, false},
    {20524, ALL,   SPIRIT, {0, 120, 0, 0}, {0, 20}, 120, 126, 174, 50, 2000, 6, false},
    {20525, ALL,   SPIRIT, {0, 120, 0, 0}, {0, 20}, 120, 126, 174, 50, 4000, 6, false},
    {20526, ALL,   SPIRIT, {0, 120, 0, 0}, {0, 20}, 120, 126, 174, 50, 2500, 6, false},
    {20527, ALL,   DARK,   {10, 0, 0, 0}, {50, 0}, 120, 126, 174, 24, 3700, 0, false},
    {20528, SELF,  DARK,   {0, 0, 0, 0}, {0, 0}, 0, 0, 0, 10000, 6600, 0, true},
    {20529, SELF,  DARK,   {0, 0, 0, 0}, {0, 0}, 0, 0, 0, 10000, 6000, 8, false},
    {20530, SELF,  DARK,   {0, 0, 0, 0}, {0, 0}, 0, 0, 0, 10000, 6000, 8, false},
    {20531, ALL,   DARK,   {0, 66, 0, 0}, {0, 50}, 166, 174, 238, 0, 3000, 0, false},
    {20532, SELF,  FIRE,   {0, 0, 0, 0}, {0, 0}, 0, 0, 0, 1000000, -1, 4, false},
    {20533, SELF,  VOID,   {0, 0, 0, 0}, {0, 0}, 0, 0, 0, 10000, -1, 0, true},
    {20534, SELF,  VOID,   {0, 0, 0, 0}, {0, 0}, 0, 0, 0, 10000, -1, 0, true},
    {20535, SELF,  VOID,   {0, 0, 0, 0}, {0, 0}, 0, 0, 0, 10000, -1, 0, true},
    {20536, SELF,  VOID,   {0, 0, 0, 0}, {0, 0}, 0, 0, 0, 10000, -1, 0, true},
    {20537, SELF,  VOID,   {0, 0, 0, 0}, {0, 0}, 0, 0, 0, 10000, -1, 0, true},
    {20538, SELF,  VOID,   {0, 0, 0, 0}, {0, 0}, 0, 0, 0, 10000, -1, 0, true},
    {20539, ONE,   PHYS,   {200, 0, 0, 0}, {50, 0}, 200, 210, 290, -20, 8000, 5, false},
    {20540, ALL,   COLD,   {0, 50, 0, 0}, {0, 50}, 400, 420, 580, 80, 6400, 4, false},
    {20541, ALL,   FIRE,   {0, 50, 0, 0}, {0, 50}, 400, 420, 580, 80, 0, 4, false},
    {20542, SELF,  WIND,   {0, 0, 0, 0}, {0, 0}, 0, 0, 0, 10000, -1, 0, false},
    {20543, ALLY,  VOID,   {0, 0, 0, 0}, {0, 0}, 0, 0, 0, 10000, 8000, 12, false},
    {20544, ALLY,  VOID,   {0, 0, 0, 0}, {0, 0}, 0, 0, 0, 10000, 8000, 12, false},
    {20545, SELF,  PHYS,   {0, 0, 0, 0}, {0, 0}, 0, 0, 0, 1000000, 5000, 0, true},
    {20546, SELF,  SPIRIT, {0, 0, 0, 0}, {0, 0}, 0, 0, 0, 10000, -1, 0, true},
    {20547, SELF,  DARK,   {0, 0, 0, 0}, {0, 0}, 0, 0, 0, 10000, -1, 0, true},
    {20548, ONE,   SPIRIT, {0, 125, 0, 0}, {0, 50}, 125, 131, 179, 20, 5400, 5, false},
    {20549, ONE,   DARK,   {0, 125, 0, 0}, {0, 50}, 125, 131, 179, 20, 5400, 5, false},
    {20604, ALLIES, MYSTIC, {0, 0, 0, 0}, {0, 0}, 100, 105, 145, 10000, 4000, 10, false},
    {20550, ONE,   MYSTIC, {50, 0, 0, 0}, {50, 0}, 300, 300, 300, 0, 5500, 0, false},
    {20551, ONE,   MYSTIC, {0, 10, 0, 0}, {0, 50}, 500, 525, 725, 0, 5000, 0, false},
    {20552, ALL,   PHYS,   {0, 90, 0, 0}, {0, 0}, 128, 134, 182, 25, 3500, 0, false},
    {20553, ALL,   MYSTIC, {0, 90, 0, 0}, {0, 0}, 128, 134, 182, 10000, 3500, 0, false},
    {20554, ALL,   MYSTIC, {0, 10, 0, 0}, {0, 50}, 100, 105, 145, 50, 0, 0, false},
    {20555, ALL,   SPIRIT, {0, 50, 0, 0}, {0, 50}, 250, 262, 358, 20, -1, 0, false},
    {20556, ALL,   SPIRIT, {0, 50, 0, 0}, {0, 50}, 250, 262, 358, 20, 0, 0, false},
    {20557, ALLY,  SPIRIT, {0, 0, 0, 0}, {0, 0}, 0, 0, 0, 100000, -1, 0, false},
    {20558, SELF,  SPIRIT, {0, 0, 0, 0}, {0, 0}, 0, 0, 0, 1000000, 1000, 0, false},
    {20559, SELF,  SPIRIT, {0, 0, 0, 0}, {0, 0}, 100, 105, 145, 10000, 5000, 0, false},
    {20560, ALLY,  SPIRIT, {0, 0, 0, 0}, {0, 0}, 0, 0, 0, 100000, -1, 0, false},
    {20561, SELF,  SPIRIT, {0, 0, 0, 0}, {0, 0}, 0, 0, 0, 10000, 4000, 0, true},
    {20562, ALL,   DARK,   {0, 50, 0, 0}, {0, 50}, 50, 52, 68, 10000, 8000, 0, false},
    {20563, SELF,  DARK,   {0, 0, 0, 0}, {0, 0}, 0, 0, 0, 10000, 7500, 0, true},
    {20564, ALL,   DARK,   {0, 25, 0, 0}, {0, 50}, 25, 26, 34, 10000, 3000, 0, false},
    {20565, ALL,   DARK,   {0, 33, 0, 0}, {0, 50}, 100, 105, 145, 0, 2500, 0, false},
    {20566, ONE,   VOID,   {0, 50, 0, 0}, {0, 50}, 50, 52, 68, 10000, 7500, 0, false},
    {20567, ALL,   DARK,   {0, 50, 0, 0}, {0, 50}, 50, 52, 68, 20, 4000, 0, false},
    {20568, ALL,   DARK,   {0, 33, 0, 0}, {0, 50}, 200, 210, 290, 0, 0, 0, false},
    {20569, ALL,   FIRE,   {0, 25, 0, 0}, {0, 50}, 1000, 1000, 1000, 10, 4000, 0, true},
    {20570, ONE,   MYSTIC, {0, 400, 0, 0}, {0, 50}, 50, 52, 68, -16, 2500, 0, false},
    {20571, SELF,  VOID,   {0, 0, 0, 0}, {0, 0}, 0, 0, 0, 10000, 0, 0, false},
    {20572, SELF,  VOID,   {0, 0, 0, 0}, {0, 0}, 0, 0, 0, 10000, 0, 0, false},
    {20573, SELF,  VOID,   {0, 0, 0, 0}, {0, 0}, 0, 0, 0, 10000, 0, 0, false},
    {20574, SELF,  VOID,   {0, 0, 0, 0}, {0, 0}, 0, 0, 0, 10000, 0, 0, false},
    {20575, SELF,  VOID,   {0, 0, 0, 0}, {0, 0}, 0, 0, 0, 10000, 0, 0, false},
    {20576, SELF,  VOID,   {0, 0, 0, 0}, {0, 0}, 0, 0, 0, 100000, 0, 0, true},
    {20577, SELF,  VOID,   {0, 0, 0, 0}, {0, 0}, 0, 0, 0, 100000, 0, 0, true},
    {20578, SELF,  VOID,   {0, 0, 0, 0}, {0, 0}, 0, 0, 0, 100000, 3000, 0, true},
    {20579, SELF,  WIND,   {0, 0, 0, 0}, {0, 0}, 0, 0, 0, 10000, -1, 0, false},
    {20580, ALL,   DARK,   {0, 0, 0, 0}, {0, 0}, 0, 0, 0, 10000, 0, 0, false},
    {20581, ONE,   MYSTIC, {100, 0, 0, 0}, {50, 0}, 100, 105, 145, 10000, 7000, 0, false},
    {20582, SELF,  PHYS,   {0, 0, 0, 0}, {0, 0}, 0, 0, 0, 10000000, -1, 0, false},
    {20583, SELF,  FIRE,   {0, 0, 0, 0}, {0, 0}, 0, 0, 0, 10000000, -1, 0, false},
    {20584, SELF,  COLD,   {0, 0, 0, 0}, {0, 0}, 0, 0, 0, 10000000, -1, 0, false},
    {20585, SELF,  FIRE,   {0, 0, 0, 0}, {0, 0}, 0, 0, 0, 1000000, -1, 4, false},
    {20586, SELF,  WIND,   {0, 0, 0, 0}, {0, 0}, 0, 0, 0, 10000, -1, 0, false},
    {20587, ONE,   PHYS,   {400, 0, 0, 0}, {50, 0}, 100, 105, 145, 50, -1, 0, false},
    {20588, ONE,   PHYS,   {400, 0, 0, 0}, {50, 0}, 100, 105, 145, 50, 5000, 0, false},
    {20589, ALL,   WIND,   {75, 0, 0, 0}, {50, 0}, 150, 157, 213, 0, -1, 0, false},
    {20590, ALL,   WIND,   {75, 0, 0, 0}, {50, 0}, 150, 157, 213, 0, 7500, 0, false},
    {20591, SELF,  MYSTIC, {0, 0, 0, 0}, {0, 0}, 0, 0, 0, 10000, 5000, 0, true, SPIRIT, DARK},
    {20592, SELF,  MYSTIC, {0, 0, 0, 0}, {0, 0}, 0, 0, 0, 10000000, 5000, 0, false, SPIRIT, DARK},
    {20593, ALL,   SPIRIT, {100, 100, 0, 0}, {50, 50}, 100, 105, 145, 0, -1, 0, false, DARK, -1},
    {20594, ALL,   DARK,   {100, 0, 0, 0}, {50, 0}, 100, 105, 145, 0, -1, 0, false},
    {20595, ALL,   SPIRIT, {0, 100, 0, 0}, {0, 50}, 100, 105, 145, 0, -1, 0, false},
    {20596, SELF,  SPIRIT, {0, 0, 0, 0}, {0, 0}, 0, 0, 0, 1000000, 0, 0, false},
    {20597, ALL,   DARK,   {0, 0, 0, 0}, {0, 0}, 0, 0, 0, 10000, 0, 0, false},
    {20599, ONE,   DARK,   {0, 25, 0, 0}, {0, 50}, 200, 210, 290, 0, 5500, 0, false},
    {20600, ONE,   DARK,   {0, 50, 0, 0}, {0, 50}, 100, 105, 145, 10000, 3000, 0, false},
    {20601, SELF,  MYSTIC, {0, 0, 0, 0}, {0, 0}, 0, 0, 0, 10000000, 5000, 0, false, SPIRIT, DARK},
    {20605, ALL,   SPIRIT, {44, 0, 0, 0}, {50, 0}, 100, 105, 145, 0, -1, 0, false},
    {20606, ALL,   SPIRIT, {100, 0, 0, 0}, {50, 0}, 125, 131, 179, 0, -1, 0, false},
};
// clang-format on

// What an enemy caster (slot above 11) builds instead; cost 0.
struct EnemyCast {
    // There is one power instead of three because the enemy version does not grow with the level.
    // Target and elements are absent because they stay those of the Row.
    int id, coefficients[4], shares[2], power, hitBonus, gauge;
};
// Listing an id here also changes its expected cost: the value test and the overheat test both
// expect 0 from an enemy caster of a listed id, whatever the row's baseCost says.
const EnemyCast kEnemyCast[] = {
    {20505, {0, 110, 0, 0}, {0, 50}, 100, 0, 6400},
    {20506, {0, 110, 0, 0}, {0, 50}, 128, 32, 2400},
    {20509, {0, 300, 0, 0}, {0, 50}, 300, 0, 0},
};
// The result doubles as a flag: null means the enemy caster builds the same numbers as the party
// caster. A non-null pointer leads into the constant table and stays valid for the whole run.
const EnemyCast* FindEnemyCast(int id) {
    for (const EnemyCast& e : kEnemyCast) {
        if (e.id == id) return &e;
    }
    return nullptr;
}

// The status slots a class writes, as amount and chance at levels 1, 2 and
// 10 for a caster whose passives write nothing.
struct Status {
    // One entry covers one slot, so an id appears once for each state it writes. The state is used
    // directly as the index into statusSlots, which is why a bare 22 can stand beside the named
    // ones.
    int id, state;
    // Position i belongs to kLevels[i], so these triples must stay in the order of that array.
    int amount[3], chance[3];
    // The default is checked as well: an entry that leaves it out demands an aux of 0. Only 20545
    // sets it, to 1.
    int aux = 0;
};
constexpr int P = STATE_POISON, PA = STATE_PARALYSIS, HE = STATE_HEAVY, SH = STATE_SHOCK, TE = STATE_TERROR,
              SI = STATE_SILENCE, DE = STATE_DEATH;
constexpr int AT = STATE_ATK, DF = STATE_DEF, MG = STATE_MAG, MN = STATE_MND, SP = STATE_SPD;
// The triples are wrapped in macros because the preprocessor splits arguments at bare commas. A
// literal {1, 2, 10} handed to FIVE would count as three arguments, while SAME(100) or THE_LEVEL
// passes as one.
#define SAME(V) {V, V, V}
// For amounts that equal the spell's level. The numbers repeat the three test levels and have to
// change together with them.
#define THE_LEVEL {1, 2, 10}
// Takes finished triples for both values, because 20579 needs an amount that follows the level
// while 20548 and 20581 need a constant one. It expands to five entries without a trailing comma,
// which the table supplies.
#define FIVE(ID, AMOUNT, CHANCE)                                                                           \
    {ID, AT, AMOUNT, CHANCE}, {ID, DF, AMOUNT, CHANCE}, {ID, MG, AMOUNT, CHANCE}, {ID, MN, AMOUNT, CHANCE}, \
        {ID, SP, AMOUNT, CHANCE}
// Takes plain numbers and wraps them in SAME itself, unlike FIVE, so passing a triple here would
// nest the braces wrongly.
#define FOUR(ID, AMOUNT, CHANCE)                                                                           \
    {ID, PA, SAME(AMOUNT), SAME(CHANCE)}, {ID, HE, SAME(AMOUNT), SAME(CHANCE)},                             \
        {ID, TE, SAME(AMOUNT), SAME(CHANCE)}, {ID, SI, SAME(AMOUNT), SAME(CHANCE)}
// clang-format off
const Status kStatuses[] = {
    {20505, DE, SAME(100), SAME(250)},  {20506, DE, SAME(100), SAME(200)},
    {20513, AT, THE_LEVEL, SAME(10000)}, {20514, DF, THE_LEVEL, SAME(10000)}, {20515, MG, THE_LEVEL, SAME(10000)},
    {20516, MN, THE_LEVEL, SAME(10000)}, {20517, SP, THE_LEVEL, SAME(10000)},
    {20520, SI, SAME(28800), SAME(288)},
    {20523, P, SAME(80000), SAME(150)},  {20523, PA, SAME(40000), SAME(150)}, {20523, HE, SAME(40000), SAME(150)},
    {20523, SH, SAME(100), SAME(150)},
    {20524, P, SAME(120000), SAME(300)}, {20524, PA, SAME(60000), SAME(300)}, {20524, HE, SAME(60000), SAME(300)},
    {20524, SH, SAME(100), SAME(300)},
    {20525, TE, SAME(80000), SAME(150)}, {20525, SI, SAME(40000), SAME(150)}, {20525, DE, SAME(100), SAME(150)},
    {20526, TE, SAME(120000), SAME(300)}, {20526, SI, SAME(60000), SAME(300)}, {20526, DE, SAME(100), SAME(300)},
    {20527, SH, SAME(100), SAME(100)},   {20527, TE, SAME(16000), SAME(100)}, {20527, SI, SAME(16000), SAME(100)},
    {20540, SH, SAME(100), SAME(128)},   {20540, DE, SAME(100), SAME(128)},
    {20541, SI, SAME(14400), SAME(144)}, {20541, MG, SAME(-40), SAME(128)},   {20541, SP, SAME(-40), SAME(128)},
    {20545, 22, THE_LEVEL, SAME(10000), 1},
    FIVE(20548, SAME(-100), SAME(150)),
    FOUR(20551, 100000, 500),
    {20552, SI, SAME(40000), SAME(164)}, {20553, SI, SAME(40000), SAME(164)},
    FOUR(20554, 100000, 500),
    {20555, SI, SAME(40000), SAME(128)}, {20556, SI, SAME(40000), SAME(128)},
    {20566, PA, SAME(120000), SAME(1000)},
    {20567, TE, SAME(50000), SAME(200)},
    {20568, TE, SAME(36000), SAME(128)}, {20568, SI, SAME(14400), SAME(128)},
    FIVE(20579, THE_LEVEL, SAME(100)),
    FIVE(20581, SAME(-33), SAME(100)),
};
// clang-format on
#undef SAME
#undef THE_LEVEL
#undef FIVE
#undef FOUR

// Every test starts from a fresh battle with a party member in slot 0 and an enemy in slot 13.
// Slot 13 lies above 11 and therefore counts as an enemy caster, and slot 4 stays empty, which the
// cost test relies on.
class Enemy20500Values : public SpellSetTest {
protected:
    void SetUp() override {
        h.AddMember(1, 0);
        h.Start();
        h.AddEnemy(13);
    }
};

TEST_F(Enemy20500Values, TheFactoryServesExactlyTheBuiltIds) {
    std::set<int> built;
    for (const Row& r : kRows) built.insert(r.id);
    // A set drops duplicates, so a smaller size than the table means an id was entered twice. The
    // assertion stops the test there, since the comparison with the factory would then rest on a
    // faulty list.
    ASSERT_EQ(built.size(), sizeof(kRows) / sizeof(kRows[0]));
    // The range 20500 to 20606 holds 107 ids, and 20511 and 20598 are not built, which leaves 105.
    // The fixed count notices a row that is lost from the table.
    EXPECT_EQ(built.size(), 105u);
    // The spell factory gives the ids to the set.
    ExpectFactoryServes(h, CreateEnemy20500Spell, built, {.first = 20500, .last = 20699, .foreign = {-1, 0, 20499, 20511, 20598, 20607, 20700, 99999}, .routedExactly = false});
}

TEST_F(Enemy20500Values, EveryClassCarriesItsRowForEitherCaster) {
    ForEachCasterAndLevel(h, kRows, [](const Row& r, int actor, int i, CSpell& s) {
        // Only slot 13 can select the enemy values. For an id without an entry the pointer stays
        // null, and each choice below falls back to the row.
        const EnemyCast* e = actor == 13 ? FindEnemyCast(r.id) : nullptr;
        const int power[3] = {r.power1, r.power2, r.power10};
        // Cost is compared with the bare baseCost because no overheat has been set on either unit.
        // For 20505 at level 10 the party caster must give cost 5, power 213 and gauge 5400, and
        // the enemy caster cost 0, power 100 and gauge 6400.
        ExpectBuiltValues(s, {e != nullptr ? 0 : r.baseCost, r.target, {r.element, r.element2, r.element3}, std::to_array(e != nullptr ? e->coefficients : r.coefficients), std::to_array(e != nullptr ? e->shares : r.shares), e != nullptr ? e->power : power[i], e != nullptr ? e->hitBonus : r.hitBonus, e != nullptr ? e->gauge : r.gauge});
    });
}

TEST_F(Enemy20500Values, TheStatusSlotsFollowTheLevel) {
    for (const Status& st : kStatuses) {
        // Both casters are held to the same entry, so the enemy-cast values of 20505 and 20506
        // must leave their death slots at 100 and 250 or 200.
        for (int actor : {0, 13}) {
            for (int i = 0; i < 3; i++) {
                SCOPED_TRACE(testing::Message() << st.id << " state " << st.state << " caster " << actor << " level "
                                                << kLevels[i]);
                // The target is the unit on the other side: slot 13 for the party caster and slot
                // 0 for the enemy.
                CSpell* s = h.Build(st.id, actor, actor == 0 ? 13 : 0, kLevels[i]);
                EXPECT_EQ(s->statusSlots[st.state].amount, st.amount[i]);
                EXPECT_EQ(s->statusSlots[st.state].chance, st.chance[i]);
                EXPECT_EQ(s->statusSlots[st.state].aux, st.aux);
            }
        }
    }
}

// Classes write no status slot but those of their rows.
TEST_F(Enemy20500Values, NoClassWritesAnotherSlot) {
    for (const Row& r : kRows) {
        if (r.id == 20529) continue;  // its five amounts are drawn: a case of its own
        // An id without entries in kStatuses leaves this set empty, and then no slot at all may be
        // written. A class that gains a status therefore needs an entry there before this test
        // passes.
        std::set<int> own;
        for (const Status& st : kStatuses) {
            if (st.id == r.id) own.insert(st.state);
        }
        SCOPED_TRACE(r.id);
        CSpell* s = h.Build(r.id, 13, 0, 10);
        ExpectNoOtherSlot(*s, own);
    }
}

// The cost is the caster's overheat where the row says; an empty actor
// slot counts nothing.
TEST_F(Enemy20500Values, TheCostIsTheCastersOverheat) {
    // The two amounts differ so that the sum shows whose overheat was counted. When slot 0 casts
    // at slot 13, reading the target by mistake would give 12 where 3 is expected.
    h.Unit(13)->stateValues[STATE_OVERHEAT].value = 12;
    h.Unit(0)->stateValues[STATE_OVERHEAT].value = 3;
    for (const Row& r : kRows) {
        const bool enemyCast = FindEnemyCast(r.id) != nullptr;
        // Id 20512 has a baseCost of 8 and gives 12 + 8 = 20 here, 3 + 8 = 11 for the party caster
        // and 8 for the empty slot. A costFree row keeps its baseCost alone, and the ids in
        // kEnemyCast drop even that.
        EXPECT_EQ(h.Build(r.id, 13, 13)->cost, enemyCast ? 0 : (r.costFree ? 0 : 12) + r.baseCost) << r.id;
        EXPECT_EQ(h.Build(r.id, 0, 13)->cost, (r.costFree ? 0 : 3) + r.baseCost) << r.id;
        EXPECT_EQ(h.Build(r.id, 4, 13)->cost, r.baseCost) << r.id;
    }
}

// Assigned entries replace what the passives left, added ones keep it; the
// death chances of the spirit attacks come after the enemy-cast values.
TEST_F(Enemy20500Values, SetEntriesReplaceAndAddedEntriesKeepWhatWasThere) {
    struct Case {
        int id, level, state;
        // Amount and chance are assigned or added independently of each other. Id 20513 replaces
        // the amount with its level but adds to the chance, 10000 + 9 = 10009. Id 20545 does the
        // reverse: 50 + 150 = 200 and a plain 10000. In 20581 both add, 50 - 33 = 17 and 100 + 9 =
        // 109. The last case names a slot 20548 does not write, so 50 and 9 must survive.
        int amount, chance;  // with 50 and 9 written before the entries
    } cases[] = {
        {20513, 100, STATE_ATK, 100, 10009},   {20517, 7, STATE_SPD, 7, 10009},
        {20555, 1, STATE_SILENCE, 40000, 137}, {20567, 1, STATE_TERROR, 50000, 209},
        {20568, 1, STATE_TERROR, 36050, 137},  {20545, 150, 22, 200, 10000},
        {20579, 4, STATE_MND, 54, 109},        {20581, 1, STATE_ATK, 17, 109},
        {20505, 3, STATE_DEATH, 150, 259},     {20548, 1, STATE_EVA, 50, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " state " << c.state);
        CSpell s;
        // These leftovers stand in for what passives would have written. They are small and
        // nonzero, so an added entry and an assigned one end in different numbers.
        s.statusSlots[c.state] = {50, 0, 9};
        // The builder is called directly because h.Build returns a spell that is already built,
        // with no chance to fill a slot beforehand.
        BuildEnemy20500Spell(s, c.id, c.level, nullptr);
        EXPECT_EQ(s.statusSlots[c.state].amount, c.amount);
        EXPECT_EQ(s.statusSlots[c.state].chance, c.chance);
    }
}

// The powers the Parts single out: the spirit vortex by its level for a
// party caster and fixed for an enemy, the fixed claw and blows, the mark
// built at levels 0-7.
TEST_F(Enemy20500Values, TheSingledOutPowers) {
    // Slots 11 and 12 mark the border between the sides: at level 30 slot 11 still gets 150 + 29 *
    // 7 = 353, while slot 12 gets the fixed 100. Neither slot holds a unit in this fixture, so the
    // slot number alone decides. For 20606 the step is 125 / 20 = 6 rounded down, hence 125 + 2 *
    // 6 = 137 at level 3.
    struct Power {
        int id, actor, level, power;
    } powers[] = {
        {20505, 0, 2, 157}, {20505, 0, 5, 178}, {20505, 11, 30, 353}, {20505, 12, 30, 100}, {20505, 13, 99, 100},
        {20550, 13, 12, 300}, {20569, 13, 50, 1000}, {20599, 13, 3, 220}, {20606, 13, 3, 137},
    };
    for (const Power& p : powers) {
        EXPECT_EQ(h.Build(p.id, p.actor, 0, p.level)->powerPercent, p.power) << p.id << " level " << p.level;
    }
    // Level 0 lies below the levels used elsewhere in these tests and must build without giving
    // any power.
    for (int level = 0; level <= 7; level++) EXPECT_EQ(h.Build(20533, 13, 13, level)->powerPercent, 0) << level;
}

// The whimsical raise draws its five amounts when built: ATK, MAG and SPD
// 1 to the level, DEF and MND 0 to it; each chance is 10000 whatever was
// there; at level 1 ATK, MAG and SPD are exactly 1.
TEST_F(Enemy20500Values, TheWhimsicalRaiseDrawsItsAmounts) {
    const int states[5] = {STATE_ATK, STATE_DEF, STATE_MAG, STATE_MND, STATE_SPD};
    // Runs parallel to states: position k holds the smallest amount that state may draw.
    const int lowest[5] = {1, 0, 1, 0, 1};
    for (int n = 0; n < 50; n++) {
        CSpell s;
        // The 9 is there to be overwritten. A builder that added its chance would end at 10009 and
        // fail the check for 10000.
        for (int st : states) s.statusSlots[st].chance = 9;
        BuildEnemy20500Spell(s, 20529, 1, nullptr);
        for (int k = 0; k < 5; k++) {
            EXPECT_GE(s.statusSlots[states[k]].amount, lowest[k]) << k;
            EXPECT_LE(s.statusSlots[states[k]].amount, 1) << k;
            EXPECT_EQ(s.statusSlots[states[k]].chance, 10000) << k;
        }
    }
    int seenLow[5] = {}, seenHigh[5] = {};
    // The number of passes has to be large enough to meet both ends of the range. With even draws
    // among 50 values, 100 passes would miss a given end about 13 times in 100, while 400 miss it
    // about 3 times in 10000.
    for (int n = 0; n < 400; n++) {
        CSpell s;
        BuildEnemy20500Spell(s, 20529, 50, nullptr);
        for (int k = 0; k < 5; k++) {
            const int a = s.statusSlots[states[k]].amount;
            // These assertions end the test at the first amount out of range, so one bad bound
            // does not report itself hundreds of times.
            ASSERT_GE(a, lowest[k]);
            ASSERT_LE(a, 50);
            seenLow[k] += a == lowest[k];
            seenHigh[k] += a == 50;
        }
    }
    for (int k = 0; k < 5; k++) {
        // Seeing both ends shows that the range includes them. The bounds checked in the loop
        // would also accept a draw that stopped at 49 or never reached the lowest amount.
        EXPECT_GT(seenLow[k], 0) << k;
        EXPECT_GT(seenHigh[k], 0) << k;
    }
}

}  // namespace
