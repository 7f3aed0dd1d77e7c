// The spells 650-698 of roster characters 31-40: the ids the factories
// serve, and the values of every class for a party and an enemy caster at
// levels 1, 2 and 10.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <set>
#include <vector>

#include "spells/spell_factory.h"
#include "spells/spell_sets.h"
#include "tests/support/spells/set_checks.h"

namespace {

using namespace spell_checks;

// Builds the spells of this id set through the battle harness, with a party caster and with an
// enemy one, and compares the built fields with a table. A table row holds the party's numbers,
// the status slots as functions of the level, and a kind that says which enemy numbers differ; the
// main test derives the expected cost, power, gauge and slots from these. The ids feed both the
// factory test and the table walk, so a new spell belongs here and in kCases. Further tests pin
// chosen higher levels, where the formulas cross zero, and the cost under a passive skill.
const std::set<int> kIds = {650, 651, 652, 653, 654, 655, 656, 657, 658, 660, 661, 662, 663, 665,
                            666, 667, 668, 669, 670, 671, 672, 673, 674, 675, 676, 680, 681, 682,
                            683, 684, 685, 686, 687, 688, 690, 691, 692, 693, 695, 696, 697, 698};

class Chara650Values : public SpellSetTest {
protected:
    void SetUp() override {
        // Slot 13 is the enemy caster in the table walk and the target of the party's casts; slot
        // 0 is the party caster.
        StartBattle({13, 14});
        // The 5 given here is the 5 in the 5 + baseCost sums below. It has to be set before a
        // spell is built, because the tests read the cost from the fresh spell: 650 with base cost
        // 4 is expected at 9 for the party, while an enemy cost of 0 stays 0.
        Overheat(5);  // both casters
    }
};

TEST_F(Chara650Values, TheFactoriesServeExactlyTheIdsOfTheSet) {
    // A std::set drops duplicates silently, so an id mistyped as one already listed would leave 41
    // entries and fail here.
    EXPECT_EQ(kIds.size(), 42u);
    // The set's own factory serves all but the mist of 653, which lives
    // with the spells 600-649.
    ExpectFactoryServes(h, CreateChara650Spell, kIds,
                        {.first = 649, .last = 699, .servedElsewhere = {653}, .foreign = {0, 600, 649, 699, 1650, 20650}});
}

using Slot = SlotValue;
using Slots = std::function<std::vector<Slot>(int level)>;

// One caster's expected numbers, in the order the rows of kCases fill them. baseCost leaves out
// the overheat surcharge. For the party, power is the level 1 figure and is scaled before
// comparing; for an enemy with values of its own it is compared as written, at whatever level.
struct Values {
    int baseCost, target, element;
    int coefficients[4];
    int shares[2];
    int power, hit, gauge;
};

// What an enemy caster gets: FULL its own values at cost 0; NONE the party
// values, its cost included; GAUGE cost 0 and its own gauge; KEEP its own
// values at the party's cost.
enum EnemyKind { FULL, NONE, GAUGE, KEEP };
// One spell's expectations for both sides. An empty enemySlots means the enemy gets the party's
// slots, so an enemy without any statuses needs NO_SLOTS instead. partySlots may not be empty,
// since it is called for every row and calling an empty std::function throws. For the kind NONE
// the enemy members are not compared, hence the {} and nullptr in those rows.
struct Case {
    int id;
    Values party;
    Slots partySlots;
    EnemyKind kind;
    Values enemy;
    Slots enemySlots;
};

// Target codes as plain ints, since Values keeps its target as an int and the aggregate rows stay
// short.
constexpr int ONE = 0, ROW = 1, PIERCE = 2, ALL = 3, ALLY = 10, ALLIES = 13, SELF = 20;
// Element codes for the same column layout. A row names a single element, which ExpectValues wraps
// in braces to form the list that the check takes.
constexpr int COLD = 1, WIND = 2, NATURE = 3, MYSTIC = 4, SPIRIT = 5, DARK = 6, PHYS = 7;
// Short names for the state numbers, which are also the indexes into statusSlots that the edge
// test reads.
constexpr int ATK = STATE_ATK, DEF = STATE_DEF, MAG = STATE_MAG, MND = STATE_MND, SPD = STATE_SPD;
constexpr int POISON = STATE_POISON, PARALYSIS = STATE_PARALYSIS, HEAVY = STATE_HEAVY, SHOCK = STATE_SHOCK,
              TERROR = STATE_TERROR, SILENCE = STATE_SILENCE;

// Returns an empty list at any level. It differs from nullptr, which in the enemy column falls
// back to the party's slots.
const Slots NO_SLOTS = [](int) { return std::vector<Slot>{}; };
// For slots that do not depend on the level. The list is captured by value, so the returned
// function stays valid after the parameter is gone.
Slots Fixed(std::vector<Slot> slots) {
    return [slots](int) { return slots; };
}
// The five stats 10-14 at one amount and chance.
std::vector<Slot> Five(int amount, int chance) {
    // A negative amount lowers the stats: 652 passes -(L + 11), so its party version takes 12 from
    // each of the five at level 1 and 21 at level 10.
    return {{ATK, amount, chance}, {DEF, amount, chance}, {MAG, amount, chance}, {MND, amount, chance}, {SPD, amount, chance}};
}

// clang-format off
const Case kCases[] = {
    {650, {4, ALL, MYSTIC, {0, 110, 0, 0}, {0, 50}, 188, 60, 5000},
     [](int L) { return std::vector<Slot>{{TERROR, 12000, 4 * L + 62}, {SILENCE, 12000, 4 * L + 62}, {MND, -40, 4 * L + 96}}; },
     FULL, {0, ALL, MYSTIC, {0, 50, 0, 0}, {0, 50}, 200, 60, 5000}, nullptr},
    {651, {6, ALL, MYSTIC, {0, 160, 0, 0}, {0, 50}, 160, 30, 3600}, [](int L) { return std::vector<Slot>{{SHOCK, 100, 4 * L + 52}}; },
     FULL, {0, ALL, MYSTIC, {0, 90, 0, 0}, {0, 50}, 128, 30, 3600}, Fixed({{SHOCK, 100, 80}})},
    {652, {4, ONE, DARK, {0, 140, 0, 0}, {0, 50}, 140, 0, 5400}, [](int L) { return Five(-(L + 11), 100); },
     FULL, {0, ONE, DARK, {0, 140, 0, 0}, {0, 50}, 140, 0, 5000}, Fixed(Five(-50, 100))},
    {653, {1, ALL, NATURE, {0, 88, 0, 0}, {0, 50}, 100, 0, 6600}, Fixed({{POISON, 6000, 100}}), NONE, {}, nullptr},
    {654, {5, SELF, PHYS, {0, 0, 0, 0}, {0, 0}, 0, 100000, 9800}, [](int L) { return Five(2 * L + 30, 10000); }, NONE, {}, nullptr},
    {655, {4, ALL, SPIRIT, {0, 110, 0, 0}, {0, 50}, 220, 10000, 4800}, NO_SLOTS, NONE, {}, nullptr},
    {656, {3, ROW, COLD, {0, 164, 0, 0}, {0, 50}, 120, 20, 5800}, NO_SLOTS, NONE, {}, nullptr},
    {657, {4, ALLY, WIND, {0, -128, 0, 0}, {0, 0}, 100, 10000, 4000},
     Fixed({{POISON, -1, 1000}, {PARALYSIS, -1, 1000}, {HEAVY, -1, 1000}, {TERROR, -1, 1000}, {SILENCE, -1, 1000}}), NONE, {}, nullptr},
    {658, {4, ALLY, NATURE, {0, 0, 0, 0}, {0, 0}, 0, 10000, 5000}, [](int L) { return Five(3 * L + 27, 10000); }, NONE, {}, nullptr},
    {660, {4, ONE, WIND, {0, 160, 0, 0}, {0, 50}, 160, 0, 5000},
     [](int L) { return std::vector<Slot>{{DEF, -(5 * L + 45), 100}, {PARALYSIS, 5000, 4 * L + 68}}; },
     FULL, {0, ONE, WIND, {0, 116, 0, 0}, {0, 50}, 116, 10, 6600},
     [](int L) { return std::vector<Slot>{{DEF, -(10 * L + 65), 3 * L + 97}, {PARALYSIS, 9000, 100}}; }},
    {661, {5, ALL, WIND, {0, 140, 0, 0}, {0, 50}, 140, 40, 4500}, [](int L) { return std::vector<Slot>{{DEF, -(2 * L + 34), 100}}; },
     FULL, {0, ALL, WIND, {0, 100, 0, 0}, {0, 50}, 150, 10, 4000},
     [](int L) { return std::vector<Slot>{{DEF, -(7 * L + 54), 3 * L + 97}, {PARALYSIS, 3500, 85}}; }},
    {662, {4, ALLY, WIND, {0, 0, 0, 0}, {0, 0}, 0, 100000, 6600},
     [](int L) { return std::vector<Slot>{{ATK, 4 * L + 48, 10000}, {MAG, 4 * L + 48, 10000}, {PARALYSIS, 6500 - 500 * L, 128 - 8 * L}}; },
     FULL, {0, ALLY, WIND, {0, 0, 0, 0}, {0, 0}, 0, 10000, 6600},
     [](int L) { return std::vector<Slot>{{ATK, 8 * L + 104, 10000}, {MAG, 8 * L + 104, 10000}, {PARALYSIS, 13000 - 1000 * L, 100}}; }},
    {663, {3, ALLY, WIND, {0, 0, 0, 0}, {0, 0}, 0, 100000, 6000},
     [](int L) { return std::vector<Slot>{{SPD, 4 * L + 52, 10000}, {DEF, -(8 * L + 52), 150 - 10 * L}, {MND, -(8 * L + 52), 150 - 10 * L}}; },
     FULL, {0, ALLY, WIND, {0, 0, 0, 0}, {0, 0}, 0, 10000, 6600},
     [](int L) { return std::vector<Slot>{{SPD, 4 * L + 202, 10000}, {DEF, -(16 * L + 64), 150 - 10 * L}, {MND, -(16 * L + 64), 150 - 10 * L}}; }},
    {665, {3, ONE, NATURE, {150, 0, 0, 0}, {50, 0}, 150, 0, 6200}, NO_SLOTS,
     FULL, {0, ONE, NATURE, {120, 0, 0, 0}, {50, 0}, 120, 0, 4400}, NO_SLOTS},
    {666, {7, ONE, WIND, {180, 0, 0, 0}, {50, 0}, 180, 0, 2000}, NO_SLOTS,
     FULL, {0, ONE, WIND, {144, 0, 0, 0}, {50, 0}, 144, 0, 2000}, NO_SLOTS},
    {667, {4, ROW, WIND, {0, 200, 0, 0}, {0, 50}, 200, 0, 4750},
     [](int L) { return std::vector<Slot>{{ATK, -25, 4 * L + 84}, {MAG, -25, 4 * L + 84}}; },
     FULL, {0, ROW, WIND, {0, 100, 0, 0}, {0, 50}, 150, 20, 4000},
     [](int L) { return std::vector<Slot>{{ATK, -61, 4 * L + 196}, {MAG, -61, 4 * L + 196}}; }},
    // 668's gauge follows the level (its own case below).
    {668, {6, SELF, DARK, {0, 0, 0, 0}, {0, 0}, 0, 10000, 0},
     [](int L) { return std::vector<Slot>{{ATK, 8 * L + 72, 10000}, {DEF, 5 * L + 45, 10000}, {MND, 5 * L + 45, 10000},
                                          {SPD, 15 * L - 115, 10000}}; },
     NONE, {}, nullptr},
    {669, {3, ONE, DARK, {100, 0, 0, 0}, {50, 0}, 125, 25, 5500},
     [](int L) { return std::vector<Slot>{{PARALYSIS, 3000, 4 * L + 82}, {HEAVY, 10000, 4 * L + 62}, {TERROR, 10000, 4 * L + 62}}; },
     FULL, {0, ONE, DARK, {100, 0, 0, 0}, {50, 0}, 112, 25, 4000},
     [](int L) { return std::vector<Slot>{{PARALYSIS, 15000, 4 * L + 202}, {HEAVY, 30000, 4 * L + 162}, {TERROR, 50000, 4 * L + 142}}; }},
    {670, {6, ALL, MYSTIC, {0, 140, 0, 0}, {0, 50}, 140, 0, 4000}, NO_SLOTS,
     FULL, {0, ALL, MYSTIC, {0, 140, 0, 0}, {0, 50}, 70, 0, 4800}, NO_SLOTS},
    {671, {4, ALL, NATURE, {0, 110, 0, 0}, {0, 50}, 180, 0, 4400}, NO_SLOTS,
     FULL, {0, ALL, NATURE, {0, 75, 0, 0}, {0, 50}, 150, 32, 4800}, NO_SLOTS},
    {672, {4, ROW, PHYS, {100, 125, 0, 0}, {50, 0}, 150, 0, 6880}, NO_SLOTS,
     FULL, {0, PIERCE, PHYS, {125, 0, 0, 0}, {50, 0}, 125, 0, 6000}, NO_SLOTS},
    {673, {5, ALLIES, SPIRIT, {0, 0, 0, 0}, {0, 0}, 0, 100000, 4000},
     [](int L) { return std::vector<Slot>{{ATK, 2 * L + 22, 10000}, {MAG, 2 * L + 22, 10000}}; }, NONE, {}, nullptr},
    {674, {5, ALLIES, SPIRIT, {0, 0, 0, 0}, {0, 0}, 0, 100000, 4000},
     [](int L) { return std::vector<Slot>{{DEF, 2 * L + 22, 10000}, {MND, 2 * L + 22, 10000}}; }, NONE, {}, nullptr},
    {675, {3, ONE, PHYS, {150, 0, 0, 0}, {50, 0}, 150, 24, 5500}, NO_SLOTS,
     FULL, {0, ONE, PHYS, {150, 0, 0, 0}, {50, 0}, 150, 24, 4400}, NO_SLOTS},
    {676, {4, SELF, DARK, {0, 0, 0, 0}, {0, 0}, 0, 100000, 5000},
     [](int L) { return std::vector<Slot>{{ATK, 5 * L + 45, 10000}, {DEF, 5 * L + 45, 10000}, {MAG, 5 * L + 45, 10000},
                                          {MND, 5 * L + 45, 10000}, {POISON, 16000, 135 - 7 * L}, {PARALYSIS, 8000, 135 - 7 * L},
                                          {HEAVY, 1600, 135 - 7 * L}}; },
     FULL, {0, SELF, DARK, {0, 0, 0, 0}, {0, 0}, 0, 100000, 8000},
     [](int L) { return std::vector<Slot>{{ATK, 5 * L + 45, 10000}, {DEF, 5 * L + 45, 10000}, {MAG, 5 * L + 45, 10000},
                                          {MND, 5 * L + 45, 10000}}; }},
    {680, {1, ALL, PHYS, {66, 0, 0, 0}, {50, 0}, 150, 25, 8000}, NO_SLOTS, NONE, {}, nullptr},
    {681, {3, ONE, DARK, {88, 0, 0, 0}, {50, 0}, 330, 50, 4800}, NO_SLOTS, NONE, {}, nullptr},
    {682, {5, ALL, WIND, {124, 40, 0, 0}, {50, 0}, 148, 10000, 3440}, NO_SLOTS,
     FULL, {0, ALL, WIND, {80, 40, 0, 0}, {50, 0}, 112, 10000, 1600}, NO_SLOTS},
    {683, {8, ALLIES, MYSTIC, {0, 0, 0, 0}, {0, 0}, 0, 10000, 3000}, [](int L) { return std::vector<Slot>{{SPD, 3 * L + 29, 10000}}; },
     GAUGE, {0, 0, 0, {0, 0, 0, 0}, {0, 0}, 0, 0, 8000}, [](int L) { return std::vector<Slot>{{SPD, 3 * L + 63, 20000}}; }},
    {684, {16, ALL, MYSTIC, {0, 0, 0, 0}, {0, 0}, 0, 10000, 3000}, NO_SLOTS, NONE, {}, nullptr},
    {685, {3, ONE, SPIRIT, {0, 144, 0, 0}, {50, 0}, 144, 0, 5600}, [](int L) { return std::vector<Slot>{{HEAVY, 1000 * L + 9000, 100}}; },
     KEEP, {3, ONE, SPIRIT, {0, 120, 0, 0}, {50, 0}, 100, 0, 5600}, nullptr},
    {686, {5, ALL, PHYS, {0, 130, 0, 0}, {50, 0}, 160, 30, 4000}, NO_SLOTS,
     KEEP, {5, ALL, PHYS, {0, 90, 0, 0}, {50, 0}, 150, 0, 4000}, NO_SLOTS},
    {687, {6, ONE, COLD, {0, 160, 0, 0}, {0, 50}, 160, 0, 4800}, Fixed({{ATK, -16, 100}, {MAG, -16, 100}}),
     KEEP, {6, ONE, COLD, {0, 128, 0, 0}, {0, 50}, 128, 0, 4800}, Fixed({{ATK, -50, 128}, {MAG, -50, 128}})},
    {688, {8, ALL, WIND, {0, 175, 0, 0}, {0, 50}, 175, 0, 3000}, NO_SLOTS,
     KEEP, {8, ALL, WIND, {0, 88, 0, 0}, {0, 50}, 250, 0, 3000}, NO_SLOTS},
    {690, {5, ONE, PHYS, {128, 0, 0, 0}, {50, 0}, 128, 20, 5500}, [](int L) { return std::vector<Slot>{{PARALYSIS, 7200, 4 * L + 84}}; },
     KEEP, {5, ONE, PHYS, {108, 0, 0, 0}, {50, 0}, 128, 20, 5500}, Fixed({{PARALYSIS, 14400, 108}})},
    {691, {6, ONE, NATURE, {170, 0, 0, 0}, {50, 0}, 170, 24, 1600}, NO_SLOTS,
     KEEP, {6, ONE, NATURE, {148, 0, 0, 0}, {50, 0}, 148, 24, 1600}, NO_SLOTS},
    {692, {4, ALL, COLD, {0, 138, 0, 0}, {0, 50}, 138, 0, 5000}, [](int L) { return std::vector<Slot>{{MND, -36, 4 * L + 96}}; },
     KEEP, {4, ALL, COLD, {0, 118, 0, 0}, {0, 50}, 128, 0, 5000}, nullptr},
    {693, {5, ALL, NATURE, {0, 152, 0, 0}, {50, 0}, 164, 32, 3500}, [](int L) { return std::vector<Slot>{{DEF, -20, 4 * L + 84}}; },
     NONE, {}, nullptr},
    {695, {3, ONE, NATURE, {164, 0, 0, 0}, {50, 0}, 164, 0, 6000}, [](int L) { return std::vector<Slot>{{ATK, -(L + 11), 4 * L + 88}}; },
     FULL, {0, ONE, NATURE, {115, 0, 0, 0}, {50, 0}, 115, 0, 6000}, nullptr},
    {696, {6, ALL, NATURE, {120, 0, 0, 0}, {50, 0}, 180, 0, 5000},
     [](int L) { return std::vector<Slot>{{MAG, -(L + 11), 4 * L + 88}, {SPD, -(L + 11), 4 * L + 88}}; },
     FULL, {0, ALL, NATURE, {128, 0, 0, 0}, {50, 0}, 128, 0, 3000}, nullptr},
    {697, {5, ONE, SPIRIT, {128, 0, 0, 0}, {50, 0}, 200, 10000, 5400}, NO_SLOTS,
     FULL, {0, ONE, SPIRIT, {160, 0, 0, 0}, {50, 0}, 160, 10000, 5000}, NO_SLOTS},
    {698, {6, SELF, NATURE, {0, 0, 0, 0}, {0, 0}, 0, 10000, 4000},
     [](int L) { return std::vector<Slot>{{DEF, 10 * (L - 1) + 100, 10000}, {MND, 10 * (L - 1) + 100, 10000},
                                          {PARALYSIS, 8000, 136 - 8 * L}, {HEAVY, 16000, 136 - 8 * L}}; },
     NONE, {}, nullptr},
};
// clang-format on

void ExpectValues(CSpell& s, const Values& v, int cost, int power, const std::vector<Slot>& slots) {
    // Cost and power come in as arguments because they depend on caster and level, so v's own
    // baseCost and power are not read here. The gauge of 668 is computed, 500 * 1 + 1500 = 2000 at
    // level 1, and overrides the 0 in its row. to_array is needed because a std::array cannot be
    // initialised from a built-in array.
    ExpectBuiltValues(s, {cost, v.target, {v.element}, std::to_array(v.coefficients), std::to_array(v.shares), power, v.hit, s.id == 668 ? 500 * s.level + 1500 : v.gauge});
    ExpectStatusSlots(s, slots);
}

// Walks the table once per level and checks the party cast first, then the enemy cast of the same
// spell at the same level.
TEST_F(Chara650Values, EveryClassIsBuiltForAPartyAndAnEnemyCaster) {
    ForEachCaseAndLevel(kCases, kIds, [&](const Case& c, int level) {
        const Values& p = c.party;
        // The party's power grows with the level and drops the fraction: 188 at level 3 gives 188
        // * 1.10 = 206.8, expected as 206. A power of 0 stays 0.
        const int partyPower = PercentPower(p.power, level);
        {
            // The braces around this half end its trace before the enemy half starts, so an enemy
            // failure is not also labelled as a party one.
            SCOPED_TRACE(testing::Message() << c.id << " party level " << level);
            // A null result skips the party's comparison without leaving the lambda, so the enemy
            // half still runs.
            if (CSpell* s = BuiltBy(h, c.id, 0, 13, level)) ExpectValues(*s, p, 5 + p.baseCost, partyPower, c.partySlots(level));
        }
        SCOPED_TRACE(testing::Message() << c.id << " enemy level " << level);
        // Caster and target are swapped against the party half: slot 13 casts at slot 0.
        CSpell* s = h.Build(c.id, 13, 0, level);
        // This leaves the lambda for the current case and level only; the walk itself is not ended
        // by it.
        ASSERT_NE(s, nullptr);
        // Both operands are functions stored in the table, so the reference binds to one of them
        // without a copy. For 650 the enemy entry is empty, and its TERROR chance at level 1 is
        // the party's 4 * 1 + 62 = 66.
        const Slots& enemySlots = c.enemySlots ? c.enemySlots : c.partySlots;
        switch (c.kind) {
        // An enemy pays here like a party member, surcharge included: 653 is expected at 5 + 1 =
        // 6, with the power scaled by the level.
        case NONE: ExpectValues(*s, p, 5 + p.baseCost, partyPower, c.partySlots(level)); break;
        // The party's values with only the gauge replaced, at no cost. 683 is the row of this
        // kind: its gauge goes from 3000 to 8000, and its SPD slot at level 1 from 32 to 66
        // through its own slot function.
        case GAUGE: {
            Values v = p;
            v.gauge = c.enemy.gauge;
            ExpectValues(*s, v, 0, partyPower, enemySlots(level));
            break;
        }
        // The power is passed unscaled, so 650 is expected at 200 whether the level is 1 or 10.
        // The surcharge does not reach these casts either.
        case FULL: ExpectValues(*s, c.enemy, 0, c.enemy.power, enemySlots(level)); break;
        // As with FULL the power is not scaled, but the cost is charged: 685 costs 5 + 3 = 8 and
        // has a power of 100 at each level.
        case KEEP: ExpectValues(*s, c.enemy, 5 + c.enemy.baseCost, c.enemy.power, enemySlots(level)); break;
        }
    });
}

// The numbers the Parts single out: powers by level, a rule on a power of 0,
// the gauge of 668 and its speed turning positive, falling chances.
TEST_F(Chara650Values, TheEdgesOfTheLevelRules) {
    // Each row looks at one state slot of a party cast. The expectations show that the formulas
    // are not clamped: 662 at level 16 has the amount 6500 - 8000 = -1500, and 676 at level 20 the
    // chance 135 - 140 = -5. The power at level 11 is 244 for 695, below the 246 that a steady 5
    // percent a level would give on 164.
    struct Row {
        int id, level, state;
        int power, amount, chance;
    } rows[] = {
        {650, 3, STATE_TERROR, 206, 12000, 74},   {654, 3, STATE_ATK, 0, 36, 10000},
        {655, 4, STATE_POISON, 253, 0, 0},        {660, 2, STATE_DEF, 168, -55, 100},
        {662, 13, STATE_PARALYSIS, 0, 0, 24},     {662, 16, STATE_PARALYSIS, 0, -1500, 0},
        {663, 15, STATE_DEF, 0, -172, 0},         {668, 7, STATE_SPD, 0, -10, 10000},
        {668, 8, STATE_SPD, 0, 5, 10000},         {676, 20, STATE_POISON, 0, 16000, -5},
        {698, 17, STATE_HEAVY, 0, 16000, 0},      {685, 5, STATE_HEAVY, 172, 14000, 100},
        {695, 11, STATE_ATK, 244, -22, 132},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.id << " level " << r.level);
        CSpell* s = h.Build(r.id, 0, 13, r.level);
        EXPECT_EQ(s->powerPercent, r.power);
        // The slot is looked up by state number, so a state that the spell does not set can be
        // checked too: POISON on 655 is expected at amount 0 and chance 0.
        EXPECT_EQ(s->statusSlots[r.state].amount, r.amount);
        EXPECT_EQ(s->statusSlots[r.state].chance, r.chance);
    }
    EXPECT_EQ(h.Build(668, 0, 0, 1)->gaugeAfterAction, 2000);
    // An enemy casting on itself follows the same level rule as the party: 500 * 4 + 1500.
    EXPECT_EQ(h.Build(668, 13, 13, 4)->gaugeAfterAction, 3500);
    // The enemy-cast powers stand at every level.
    EXPECT_EQ(h.Build(650, 13, 0, 9)->powerPercent, 200);
    // The party's base for this spell is 175; the enemy's 250 is the table figure, unchanged by
    // level 9.
    EXPECT_EQ(h.Build(688, 13, 0, 9)->powerPercent, 250);
}

// The passive skill 305 doubles the cost of the two enchantments.
TEST_F(Chara650Values, TheEnchantmentsCostDoubleWithTheirPassive) {
    // The skill is learned before the spells are built, since the doubled cost is read straight
    // from the built spell.
    h.Learn(1, 305, 1);
    for (int id : {673, 674}) {
        SCOPED_TRACE(id);
        // The doubling covers the overheat surcharge as well: base 5 plus 5 is 10, doubled to 20,
        // and not 2 * 5 + 5 = 15.
        EXPECT_EQ(h.Build(id, 0, 0)->cost, 2 * (5 + 5));
    }
}

}  // namespace
