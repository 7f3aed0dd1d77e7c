// The spells 700-803: the ids the factories serve, and the values of every
// class for a party and an enemy caster at levels 1, 2 and 10.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <set>
#include <vector>

#include "platform/platform.h"
#include "spells/spell_factory.h"
#include "spells/spell_sets.h"
#include "tests/support/spells/set_checks.h"

namespace {

using namespace spell_checks;

// The same set serves two tests: the factory test expects these ids to be served, and the value
// test passes it with kCases to ForEachCaseAndLevel. A new spell of this range needs an entry here
// and a row in kCases.
const std::set<int> kIds = {700, 701, 702, 705, 706, 707, 708, 710, 711, 712, 713, 715, 716, 717, 718, 719, 720, 721, 722, 723, 724, 725, 726, 727, 730, 731, 735, 736, 737, 738, 740, 741, 742, 743,
                            745, 746, 747, 748, 750, 751, 752, 753, 755, 756, 757,
                            760, 761, 762, 765, 766, 767, 768, 770, 771, 772, 773, 775, 776,
                            800, 801, 802, 803};

// Index into a unit's stateValues. The value held there is the id less 699, so 1 favours 700, 2
// favours 701 and 3 favours 702, while 0 favours none.
constexpr int FAVOURED_SPELL = 68;

// Fixture for the whole spell set. Unit 0 is the party caster and unit 13 the enemy caster, and
// the harness h comes from the base class. Google Test builds a new fixture for each test, but
// inside one test h lives on through all the rows, so state written for one row is still there for
// the next unless the loop overwrites it.
class Chara700Values : public SpellSetTest {
protected:
    // The cost checks count on this 5: a cost that is not 0 is expected as 5 plus the base cost.
    // 747 has base cost 6 and is expected at 11. Changing the number here shifts those
    // expectations.
    void SetUp() override {
        StartBattle({13, 14});
        Overheat(5);  // both casters
    }
};

// The range reaches past both ends of the set, whose ids run from 700 to 803, so neighbouring ids
// and the gaps inside, such as 703 or 774, fall within it. The foreign ids 1700 and 20700 also end
// in 700, which tells a match on the full id from one on its last digits.
TEST_F(Chara700Values, TheFactoriesServeExactlyTheIdsOfTheSet) {
    ExpectFactoryServes(h, CreateChara700Spell, kIds, {.first = 699, .last = 900, .foreign = {0, 600, 699, 1700, 20700}});
}

using Slot = SlotValue;
using Slots = std::function<std::vector<Slot>(int level)>;

// Expected numbers of one built spell for one kind of caster. In coefficients, index 0 goes with
// ATK and index 1 with MAG; in shares, index 1 goes with MND. secondElement stays -1 for a spell
// of one element, so a row names it last and only where needed, as 762 does with NATURE. The power
// is the one before the level rule.
struct Values {
    int baseCost, target, element;
    int coefficients[4];
    int shares[2];
    int power, hit, gauge;
    int secondElement = -1;
};

// What an enemy caster gets: FULL its own values at cost 0; NONE the party
// values, its cost included; KEEP its own values at the party's cost.
enum EnemyKind { FULL, NONE, KEEP };
// One row of the table. Slots are functions of the level because many amounts and chances grow
// with it. An empty enemySlots means that the enemy gets the party's slots, which is not the same
// as a function returning an empty list. With kind NONE neither enemy nor enemySlots is read, so
// those rows leave them blank.
struct Case {
    int id;
    Values party;
    Slots partySlots;
    EnemyKind kind;
    Values enemy;
    Slots enemySlots;
    bool flatPower = false;  // no level rule
};

// Expected targetKind values, named to keep the table readable. Several rows change kind with the
// caster: 706, 716 and 717 expect FALLOFF from an enemy where the party has ROW or ONE.
constexpr int ONE = 0, ROW = 1, FALLOFF = 2, ALL = 3, ALLY = 10, ALLIES = 13, SELF = 20;
// Element numbers, used as indices into elementFlags. They run without a gap from 0 to 8, which
// the test of 755 relies on when it walks all nine flags.
constexpr int FIRE = 0, COLD = 1, WIND = 2, NATURE = 3, MYSTIC = 4, SPIRIT = 5, DARK = 6, PHYS = 7, VOID = 8;
// State number of the slot that 738 and 803 fill. It lies above the 20 slots that the special-case
// tests below walk through, so those loops do not look at it.
constexpr int BOOST = 22;
constexpr int DEATH = STATE_DEATH, PARALYSIS = STATE_PARALYSIS, SHOCK = STATE_SHOCK, SILENCE = STATE_SILENCE;
constexpr int ATK = STATE_ATK, DEF = STATE_DEF, MAG = STATE_MAG, MND = STATE_MND, SPD = STATE_SPD;

// This must stay above kCases: objects of one source file that need dynamic initialisation are set
// up in the order of their definitions, and the table copies this function while it is being
// built.
const Slots NO_SLOTS = [](int) { return std::vector<Slot>{}; };

// clang-format off
const Case kCases[] = {
    {700, {6, ONE, DARK, {200, 0, 0, 0}, {40, 0}, 164, -16, 5500}, NO_SLOTS,
     FULL, {0, ONE, DARK, {150, 0, 0, 0}, {50, 0}, 150, -16, 4000}, nullptr},
    {701, {9, ALL, MYSTIC, {0, 240, 0, 0}, {0, 40}, 240, 40, 4800}, NO_SLOTS,
     FULL, {0, ALL, MYSTIC, {0, 120, 0, 0}, {0, 50}, 120, 40, 2400}, nullptr},
    {702, {13, ALL, FIRE, {156, 156, 0, 0}, {50, 0}, 192, 0, 0}, NO_SLOTS,
     FULL, {0, ALL, FIRE, {80, 80, 0, 0}, {50, 0}, 200, 0, 0}, nullptr},
    {705, {5, ONE, SPIRIT, {0, 150, 0, 0}, {0, 50}, 150, 0, 5400}, [](int L) { return std::vector<Slot>{{DEATH, 24000, 4 * L + 46}}; },
     FULL, {0, ONE, SPIRIT, {0, 110, 0, 0}, {0, 50}, 100, 0, 6400}, nullptr},
    {706, {4, ROW, DARK, {0, 148, 0, 0}, {0, 25}, 160, 0, 5000}, [](int L) { return std::vector<Slot>{{DEATH, 24000, 3 * L + 30}}; },
     FULL, {0, FALLOFF, DARK, {0, 90, 0, 0}, {0, 50}, 158, 0, 4000}, nullptr},
    {707, {7, ALL, SPIRIT, {0, 140, 0, 0}, {0, 50}, 140, 0, 3000}, [](int L) { return std::vector<Slot>{{DEATH, 1000, 4 * L + 70}}; },
     FULL, {0, ALL, SPIRIT, {0, 110, 0, 0}, {0, 50}, 128, 32, 2400}, nullptr},
    {708, {10, ALL, DARK, {0, 132, 0, 0}, {0, 50}, 300, 0, 600}, [](int L) { return std::vector<Slot>{{DEATH, 1000, 5 * L + 103}}; },
     FULL, {0, ALL, DARK, {0, 80, 0, 0}, {0, 50}, 240, 12, 0}, nullptr},
    {710, {2, ONE, NATURE, {0, 150, 0, 0}, {0, 50}, 120, 50, 6200}, NO_SLOTS,
     FULL, {0, ONE, NATURE, {0, 120, 0, 0}, {0, 50}, 100, 50, 6500}, nullptr},
    {711, {5, ALL, NATURE, {0, 118, 0, 0}, {0, 50}, 158, 0, 3000}, NO_SLOTS,
     FULL, {0, ALL, NATURE, {0, 80, 0, 0}, {0, 50}, 144, 0, 4000}, nullptr},
    {712, {5, ALL, WIND, {0, 132, 0, 0}, {0, 50}, 132, 0, 4000}, NO_SLOTS,
     FULL, {0, ALL, WIND, {0, 132, 0, 0}, {0, 50}, 132, 0, 1000}, nullptr},
    {713, {24, ALL, MYSTIC, {0, 200, 0, 0}, {0, 50}, 200, 0, 0}, NO_SLOTS,
     FULL, {0, ALL, MYSTIC, {0, 300, 0, 0}, {0, 50}, 300, 0, 600}, nullptr},
    {715, {5, ALL, SPIRIT, {0, 120, 0, 0}, {0, 50}, 120, 0, 5000},
     [](int L) { return std::vector<Slot>{{PARALYSIS, 3800, 4 * L + 50}, {SPD, -25, 4 * L + 50}}; },
     FULL, {0, ALL, SPIRIT, {0, 88, 0, 0}, {0, 50}, 132, 0, 3200}, nullptr},
    {716, {5, ROW, WIND, {0, 120, 0, 0}, {0, 25}, 200, 0, 5000}, NO_SLOTS,
     FULL, {0, FALLOFF, WIND, {0, 144, 0, 0}, {0, 50}, 100, -10, 3600}, nullptr},
    {717, {5, ONE, PHYS, {0, 140, 0, 0}, {50, 0}, 140, 0, 5500}, NO_SLOTS,
     FULL, {0, FALLOFF, PHYS, {0, 100, 0, 0}, {50, 0}, 100, 0, 3300}, nullptr},
    {718, {34, SELF, MYSTIC, {0, 0, 0, 0}, {0, 0}, 0, 10000000, 0}, NO_SLOTS,  // the base cost is 35 - level
     FULL, {0, SELF, MYSTIC, {0, 0, 0, 0}, {0, 0}, 0, 10000000, 8800}, nullptr},
    {719, {7, ALLIES, SPIRIT, {0, 0, 0, 0}, {0, 0}, 0, 100000, 4500},
     [](int L) { return std::vector<Slot>{{DEF, 4 * L + 38, 10000}, {MND, 4 * L + 38, 10000}}; },
     FULL, {0, ALLIES, SPIRIT, {0, 0, 0, 0}, {0, 0}, 0, 10000000, 2000},
     [](int L) {
         // DEF and MND grow twice as fast here as the other three and carry twice the chance. At
         // level 1 the amounts are 33 and 75, at level 10 they are 69 and 147.
         return std::vector<Slot>{{ATK, 4 * L + 29, 10000}, {DEF, 8 * L + 67, 20000}, {MAG, 4 * L + 29, 10000},
                                  {MND, 8 * L + 67, 20000}, {SPD, 4 * L + 29, 10000}};
     }},
    {720, {2, ONE, WIND, {120, 0, 0, 0}, {50, 0}, 120, 16, 6000}, NO_SLOTS,
     FULL, {0, ONE, WIND, {90, 0, 0, 0}, {50, 0}, 100, 10000000, 6000}, nullptr},
    {721, {7, ONE, PHYS, {170, 0, 0, 0}, {50, 0}, 170, 0, 6000}, [](int L) { return std::vector<Slot>{{SHOCK, 100, 5 * L + 45}}; },
     FULL, {0, ONE, PHYS, {90, 0, 0, 0}, {50, 0}, 150, 0, 4000}, nullptr},
    {722, {6, ALL, MYSTIC, {0, 132, 0, 0}, {0, 50}, 132, 40, 4000},
     [](int L) { return std::vector<Slot>{{ATK, -(2 * L + 14), 88}, {MAG, -(2 * L + 14), 88}, {SPD, -(2 * L + 14), 88}}; },
     FULL, {0, ALL, MYSTIC, {0, 75, 0, 0}, {0, 50}, 100, 0, 4000}, nullptr},
    {723, {5, ONE, SPIRIT, {108, 108, 0, 0}, {0, 50}, 160, 32, 4800},
     [](int L) { return std::vector<Slot>{{SILENCE, 10000, 5 * L + 55}, {ATK, -24, 5 * L + 55}, {DEF, -24, 5 * L + 55}}; },
     FULL, {0, ONE, SPIRIT, {60, 60, 0, 0}, {0, 50}, 100, 32, 4800}, nullptr},
    {724, {4, ALLY, SPIRIT, {0, 0, 0, 0}, {0, 0}, 0, 100000, 5000}, NO_SLOTS, NONE, {}, nullptr},
    {725, {6, ONE, SPIRIT, {150, 0, 0, 0}, {0, 0}, 150, 20, 2000}, NO_SLOTS,
     FULL, {0, ONE, SPIRIT, {1000, 0, 0, 0}, {0, 0}, 100, 100, 3000}, nullptr},
    {726, {7, ALL, DARK, {0, 180, 0, 0}, {0, 50}, 140, 0, 1200},
     [](int L) {
         // The five modifiers fall together by 2 L + 4: -6 at level 1, -8 at level 2 and -24 at
         // level 10. The chance stays at 100. The enemy's row has no slots of its own, so it is
         // held to these too.
         return std::vector<Slot>{{ATK, -(2 * L + 4), 100}, {DEF, -(2 * L + 4), 100}, {MAG, -(2 * L + 4), 100},
                                  {MND, -(2 * L + 4), 100}, {SPD, -(2 * L + 4), 100}};
     },
     FULL, {0, ALL, DARK, {0, 40, 0, 0}, {0, 50}, 350, 0, 4000}, nullptr},
    {727, {6, ALL, DARK, {0, 140, 0, 0}, {0, 50}, 140, 20, 2000},
     [](int L) {
         // All seven ailments share one chance, which climbs by 3 a level: 50 at level 1, 53 at
         // level 2 and 77 at level 10.
         const int c = 3 * L + 47;
         // Only the chance depends on the level; the amounts are fixed. SHOCK and DEATH carry 100
         // where the others carry thousands.
         return std::vector<Slot>{{STATE_POISON, 8000, c}, {PARALYSIS, 2000, c}, {STATE_HEAVY, 8000, c}, {SHOCK, 100, c},
                                  {STATE_TERROR, 8000, c}, {SILENCE, 8000, c}, {DEATH, 100, c}};
     },
     FULL, {0, ALL, DARK, {0, 75, 0, 0}, {0, 50}, 100, 20, 2500}, nullptr},
    {730, {6, ALL, SPIRIT, {0, 144, 0, 0}, {0, 20}, 144, 50, 3300},
     [](int L) { return std::vector<Slot>{{PARALYSIS, 8000, 4 * L + 76}, {SHOCK, 100, 4 * L + 84}, {SILENCE, 12000, 4 * L + 76}}; },
     FULL, {0, ALL, SPIRIT, {0, 85, 0, 0}, {0, 25}, 100, 50, 2000},
     [](int L) { return std::vector<Slot>{{PARALYSIS, 20000, 4 * L + 84}, {SHOCK, 100, 4 * L + 96}, {SILENCE, 12000, 4 * L + 96}}; }},
    {731, {9, ALLIES, DARK, {0, 0, 0, 0}, {0, 0}, 0, 10000, 0},
     [](int L) {
         // At level 1 this is 36 and at level 10 it is 54. The enemy's slots below use the bare
         // level instead, so the same spell gives 1 and 10 there.
         const int a = 2 * L + 34;
         return std::vector<Slot>{{ATK, a, 10000}, {DEF, a, 10000}, {MAG, a, 10000}, {MND, a, 10000}, {SPD, a, 10000}};
     },
     FULL, {0, ALLIES, DARK, {0, 66, 0, 0}, {0, 50}, 1000, 10000, 2500},
     [](int L) { return std::vector<Slot>{{ATK, L, 10000}, {DEF, L, 10000}, {MAG, L, 10000}, {MND, L, 10000}, {SPD, L, 10000}}; }},
    {735, {5, ALL, VOID, {0, 128, 0, 0}, {0, 40}, 128, 10000, 4500}, NO_SLOTS,
     FULL, {0, ALL, VOID, {0, 60, 0, 0}, {0, 50}, 1000, 10000, 2500}, nullptr},
    {736, {4, ONE, DARK, {0, 178, 0, 0}, {0, 40}, 128, 8, 5400},
     [](int) { return std::vector<Slot>{{SHOCK, 100, 100}, {STATE_TERROR, 12000, 100}, {DEATH, 100, 80}}; },
     FULL, {0, ONE, DARK, {0, 125, 0, 0}, {0, 50}, 150, 8, 5400}, nullptr},
    {737, {8, SELF, DARK, {0, 0, 0, 0}, {0, 0}, 0, 10000, 5000},
     [](int L) {
         // 60 at level 1 and 87 at level 10. The enemy's version differs in more than its numbers:
         // its target is ONE where the party's is SELF.
         const int a = 3 * L + 57;
         return std::vector<Slot>{{ATK, a, 10000}, {DEF, a, 10000}, {MAG, a, 10000}, {MND, a, 10000}, {SPD, a, 10000}};
     },
     FULL, {0, ONE, DARK, {0, 0, 0, 0}, {0, 0}, 0, 10000, 4000},
     [](int L) { return std::vector<Slot>{{ATK, L, 10000}, {DEF, L, 10000}, {MAG, L, 10000}, {MND, L, 10000}, {SPD, L, 10000}}; }},
    // 738's MAG coefficient is -4 (level - 1), its power 100 before the rule from level 2.
    {738, {6, ALLIES, DARK, {0, 0, 0, 0}, {0, 0}, 0, 10000, 4000}, [](int L) { return std::vector<Slot>{{BOOST, 2 * L + 14, 10000}}; },
     FULL, {0, ALLIES, DARK, {0, 0, 0, 0}, {0, 0}, 0, 10000, 4000}, [](int L) { return std::vector<Slot>{{BOOST, L, 10000}}; }},
    {740, {3, ONE, PHYS, {150, 0, 0, 0}, {50, 0}, 150, 10000, 4000}, NO_SLOTS, NONE, {}, nullptr},
    {741, {5, ALL, SPIRIT, {100, 0, 0, 0}, {50, 0}, 140, 4, 4400}, NO_SLOTS, NONE, {}, nullptr},
    {742, {7, ALL, SPIRIT, {128, 48, 0, 0}, {0, 25}, 128, 20, 3600},
     [](int L) { return std::vector<Slot>{{PARALYSIS, 4000, 4 * L + 50}, {STATE_HEAVY, 12000, 4 * L + 70}}; },
     KEEP, {7, ALL, SPIRIT, {100, 32, 0, 0}, {0, 50}, 128, 20, 3600}, nullptr},
    {743, {7, ALLIES, SPIRIT, {0, 0, 0, 0}, {0, 0}, 0, 10000, 3300},
     [](int L) {
         // This is the wrath formula with its second term at 0, giving 12, 13 and 21 at levels 1,
         // 2 and 10. The growth with wrath has its own test below.
         const int a = L + 11;  // no wrath in this fixture
         return std::vector<Slot>{{ATK, a, 10000}, {DEF, a, 10000}, {MAG, a, 10000}, {MND, a, 10000}, {SPD, a, 10000}};
     },
     NONE, {}, nullptr},
    {745, {2, ONE, COLD, {0, 120, 0, 0}, {0, 50}, 140, 30, 7500}, [](int L) { return std::vector<Slot>{{SHOCK, 4000, 3 * L + 63}}; },
     FULL, {0, ONE, COLD, {0, 75, 0, 0}, {0, 50}, 100, 30, 8500}, [](int) { return std::vector<Slot>{{SHOCK, 4000, 150}}; }},
    {746, {8, ONE, DARK, {0, 164, 0, 0}, {0, 50}, 164, -30, 3000},
     [](int L) {
         // The five modifiers fall by L + 11, so by 12 at level 1 and by 21 at level 10.
         const int a = -(L + 11);
         // The SILENCE amount grows by 1500 for each level above the first: 12000 at level 1,
         // 13500 at level 2, 25500 at level 10. The chances do not move with the level.
         return std::vector<Slot>{{SHOCK, 4000, 88}, {SILENCE, 12000 + 1500 * (L - 1), 100}, {ATK, a, 75}, {DEF, a, 75},
                                  {MAG, a, 75}, {MND, a, 75}, {SPD, a, 75}};
     },
     FULL, {0, ONE, DARK, {0, 105, 0, 0}, {0, 50}, 120, -30, 3800},
     [](int) {
         // The enemy's slots ignore the level altogether, which is why the parameter has no name.
         // Giving nullptr here instead would hold the enemy to the party's smaller, growing
         // modifiers.
         return std::vector<Slot>{{SHOCK, 4000, 100}, {SILENCE, 15000, 100}, {ATK, -66, 100}, {DEF, -66, 100},
                                  {MAG, -66, 100}, {MND, -66, 100}, {SPD, -66, 100}};
     }},
    {747, {6, ALL, WIND, {0, 136, 0, 0}, {0, 50}, 150, 0, 4000}, NO_SLOTS,
     FULL, {0, ALL, WIND, {0, 70, 0, 0}, {0, 50}, 150, 0, 3000}, nullptr},
    {748, {8, ALL, SPIRIT, {0, 160, 0, 0}, {0, 50}, 160, 30, 2800}, NO_SLOTS,
     FULL, {0, ALL, SPIRIT, {0, 70, 0, 0}, {0, 50}, 150, 30, 3000}, nullptr},
    // No dishes counted in this fixture.
    {750, {3, ONE, PHYS, {140, 0, 0, 0}, {50, 0}, 140, 8, 5800}, NO_SLOTS,
     FULL, {0, ONE, PHYS, {80, 0, 0, 0}, {50, 0}, 135, 8, 6400}, nullptr},
    {751, {4, ONE, DARK, {156, 0, 0, 0}, {50, 0}, 156, 8, 4500}, NO_SLOTS,
     FULL, {0, ONE, DARK, {66, 0, 0, 0}, {50, 0}, 300, 8, 3500}, nullptr},
    {752, {6, ALL, WIND, {136, 0, 0, 0}, {50, 0}, 136, 24, 4000}, NO_SLOTS,
     FULL, {0, ALL, WIND, {80, 0, 0, 0}, {50, 0}, 100, 24, 4000}, nullptr},
    {753, {7, ALL, FIRE, {120, 0, 0, 0}, {50, 0}, 200, 0, 3600}, [](int) { return std::vector<Slot>{{STATE_POISON, 5000, 55}}; },
     FULL, {0, ALL, FIRE, {60, 0, 0, 0}, {50, 0}, 150, 0, 2000}, [](int) { return std::vector<Slot>{{STATE_POISON, 12000, 80}}; }},
    // No stance in this fixture.
    {755, {5, ONE, MYSTIC, {0, 160, 0, 0}, {0, 50}, 125, 20, 5400}, NO_SLOTS, NONE, {}, nullptr},
    {756, {9, ALL, SPIRIT, {0, 132, 0, 0}, {0, 50}, 212, 10, 1200}, NO_SLOTS, NONE, {}, nullptr},
    {757, {4, ALLY, SPIRIT, {0, -25, 0, 0}, {0, 0}, 100, 100000, 5000}, NO_SLOTS, NONE, {}, nullptr},
    // No mask in this fixture.
    {760, {7, ALL, WIND, {0, 136, 0, 0}, {0, 50}, 136, 10, 4000}, NO_SLOTS,
     FULL, {0, ALL, WIND, {0, 80, 0, 0}, {0, 50}, 128, 10, 4000}, nullptr},
    {761, {4, ONE, PHYS, {172, 0, 0, 0}, {50, 0}, 150, 48, 5250}, NO_SLOTS,
     FULL, {0, ONE, PHYS, {120, 0, 0, 0}, {50, 0}, 120, 48, 4500}, nullptr},
    {762, {8, ALL, WIND, {124, 124, 0, 0}, {0, 50}, 140, 0, 3800, NATURE}, NO_SLOTS,
     FULL, {0, ALL, WIND, {66, 66, 0, 0}, {0, 50}, 112, 0, 2800, NATURE}, nullptr},
    // No reading in this fixture.
    {765, {5, ONE, PHYS, {150, 0, 0, 0}, {50, 0}, 150, -4, 6600}, NO_SLOTS,
     FULL, {0, ONE, PHYS, {150, 0, 0, 0}, {50, 0}, 150, -24, 1000}, nullptr},
    {766, {4, ALL, COLD, {0, 120, 0, 0}, {0, 50}, 120, 24, 4000},
     [](int L) { return std::vector<Slot>{{SHOCK, 100, 4 * L + 46}, {DEATH, 100, 4 * L + 46}}; }, NONE, {}, nullptr},
    {767, {4, ALL, FIRE, {0, 120, 0, 0}, {0, 50}, 120, 24, 4000},
     [](int L) { return std::vector<Slot>{{SILENCE, 14000, 4 * L + 56}, {MAG, -(L + 9), 4 * L + 66}, {SPD, -(L + 9), 4 * L + 66}}; },
     NONE, {}, nullptr},
    {768, {10, ALLIES, MYSTIC, {0, 0, 0, 0}, {0, 0}, 0, 10000, 3000}, NO_SLOTS, NONE, {}, nullptr},
    {770, {4, ONE, FIRE, {0, 155, 0, 0}, {0, 50}, 155, -10, 5800}, NO_SLOTS,
     FULL, {0, ONE, FIRE, {0, 100, 0, 0}, {0, 50}, 150, -10, 5000}, nullptr},
    {771, {5, ALL, VOID, {0, 120, 0, 0}, {0, 50}, 200, 100, 3000}, NO_SLOTS,
     FULL, {0, ALL, VOID, {0, 100, 0, 0}, {0, 50}, 100, 100, 3000}, nullptr},
    {772, {6, ALL, MYSTIC, {0, 166, 0, 0}, {0, 50}, 120, 0, 4000}, NO_SLOTS,
     FULL, {0, ALL, MYSTIC, {0, 120, 0, 0}, {0, 50}, 120, 0, 2000}, nullptr},
    {773, {5, ALLY, VOID, {0, 0, 0, 0}, {0, 0}, 0, 10000, 5600}, NO_SLOTS, NONE, {}, nullptr},  // the gauge is 300 level + 5300
    {775, {12, ALLY, VOID, {0, 0, 0, 0}, {0, 0}, 0, 10000, 5000}, NO_SLOTS, NONE, {}, nullptr},
    {776, {6, ALLY, VOID, {0, 0, 0, 0}, {0, 0}, 0, 10000, 5000}, NO_SLOTS, NONE, {}, nullptr},
    // 800 built where its five even chances all give 0.
    {800, {8, ALLIES, PHYS, {-5, 0, 0, 0}, {0, 0}, 100, 10000, 4000}, NO_SLOTS, NONE, {}, nullptr, true},
    {801, {8, SELF, SPIRIT, {0, 0, 0, 0}, {0, 0}, 0, 10000, 7000}, NO_SLOTS, NONE, {}, nullptr, true},
    {802, {5, ALL, DARK, {140, 0, 0, 0}, {50, 0}, 140, 10000, 2800}, NO_SLOTS, NONE, {}, nullptr},
    {803, {10, ALLIES, NATURE, {0, 0, 0, 0}, {0, 0}, 0, 10000, 6000},
     [](int L) { return std::vector<Slot>{{BOOST, 4 * L + 30, 10000}}; }, NONE, {}, nullptr},
};
// clang-format on

// Seeds the generator so that its next five RandomInt(1) all give 0.
void SeedNoCures() {
    // The loop has no upper bound and ends at the first seed whose draws fit. With even draws
    // about one seed in 32 does, so the search is short, and since it begins at 1 it finds the
    // same seed on each call.
    for (int seed = 1;; seed++) {
        SeedRandom(seed);
        int ones = 0;
        // RandomInt(1) gives 0 or 1, so the sum stays 0 only when all five draws are 0.
        for (int n = 0; n < 5; n++) ones += RandomInt(1);
        if (ones > 0) continue;
        // The trial draws have moved the generator on. Seeding again with the same number takes it
        // back to the start of the five zeros, ready for the build that must follow directly.
        SeedRandom(seed);
        return;
    }
}

// Compares one built spell with its expected values. Cost and power come in as arguments because
// they depend on the caster and the level; the baseCost and power stored in v are not read here,
// so a caller must work them out first.
void ExpectValues(CSpell& s, const Values& v, int cost, int power, const std::vector<Slot>& slots) {
    // A second element of -1 leaves a set of one, while 762 yields WIND and NATURE together.
    // std::to_array is needed because a built-in array cannot be passed directly where a
    // std::array is wanted.
    ExpectBuiltValues(s, {cost, v.target, v.secondElement >= 0 ? std::set<int>{v.element, v.secondElement} : std::set<int>{v.element}, std::to_array(v.coefficients), std::to_array(v.shares), power, v.hit, v.gauge});
    // Only the boosts of 738 and 803 last one further action.
    std::vector<Slot> want = slots;
    // The table leaves aux out of its slots, so it is set on the copy here: 1 for the BOOST slot
    // of 738 and 803, 0 for everything else. The caller's list is const and stays as it was.
    for (Slot& w : want) w.aux = (s.id == 738 || s.id == 803) && w.state == BOOST ? 1 : 0;
    ExpectStatusSlots(s, want);
}

// Builds each row twice per level, first with unit 0 acting on 13 and then the other way round.
// The party's power passes through PercentPower unless the row is flat; the enemy's own power is
// compared as written, so it must not grow with the level.
TEST_F(Chara700Values, EveryClassIsBuiltForAPartyAndAnEnemyCaster) {
    ForEachCaseAndLevel(kCases, kIds, [&](const Case& c, int level) {
        // A copy, since the adjustments below depend on the level. The table is const and has to
        // give the next level the same starting numbers.
        Values p = c.party;
        // Three spells have a value that one number per row cannot express. The table shows their
        // level 1 values, and these lines replace them: 718 costs 34, 33 and 25 before the 5 is
        // added at levels 1, 2 and 10.
        if (c.id == 718) p.baseCost = 35 - level;
        // The gauge rises by 300 a level, giving 5600, 5900 and 8300 at levels 1, 2 and 10.
        if (c.id == 773) p.gauge = 300 * level + 5300;
        if (c.id == 738) {
            // The coefficient is 0 at level 1, -4 at level 2 and -36 at level 10. The power jumps
            // from 0 to 100 at level 2, and the level rule then applies to that 100, so level 2 is
            // expected at 105. The enemy's row has its own values and is not touched by this.
            p.coefficients[1] = -4 * (level - 1);
            p.power = level >= 2 ? 100 : 0;
        }
        // Worked out after the adjustments for 738, which change p.power. The flat rows, 800 and
        // 801, skip the rule: 800 stays at 100 at level 10, where the rule would give 145.
        const int partyPower = c.flatPower ? p.power : PercentPower(p.power, level);
        {
            // The inner block ends the party's trace before the enemy's begins, so a failure names
            // just the caster it belongs to.
            SCOPED_TRACE(testing::Message() << c.id << " party level " << level);
            // The seeding has to come straight before the build, because 800 draws its cures while
            // it is built. Any draw in between would shift the five zeros and leave slots the
            // table does not expect.
            if (c.id == 800) SeedNoCures();
            if (CSpell* s = BuiltBy(h, c.id, 0, 13, level)) ExpectValues(*s, p, 5 + p.baseCost, partyPower, c.partySlots(level));
        }
        SCOPED_TRACE(testing::Message() << c.id << " enemy level " << level);
        // The party's build has used up the five zeros, so the enemy's build needs them seeded
        // afresh.
        if (c.id == 800) SeedNoCures();
        CSpell* s = h.Build(c.id, 13, 0, level);
        // A failed ASSERT returns from the enclosing function, which here is the lambda, so a null
        // spell ends this case at this level before the checks below can follow the pointer.
        ASSERT_NE(s, nullptr);
        // An empty std::function tests false, so a row with nullptr falls back to the party's
        // slots. 705 shows it: the enemy has its own power and gauge but the same DEATH slot, with
        // chance 50 at level 1.
        const Slots& enemySlots = c.enemySlots ? c.enemySlots : c.partySlots;
        switch (c.kind) {
        // The enemy is held to everything the party gets, including the level rule and the cost.
        // The two other kinds take the enemy's own power unscaled and differ in the cost alone: 0
        // for FULL, 5 plus the party's base cost for KEEP, which makes 12 for 742.
        case NONE: ExpectValues(*s, p, 5 + p.baseCost, partyPower, c.partySlots(level)); break;
        case FULL: ExpectValues(*s, c.enemy, 0, c.enemy.power, enemySlots(level)); break;
        case KEEP: ExpectValues(*s, c.enemy, 5 + p.baseCost, c.enemy.power, enemySlots(level)); break;
        }
    });
}

// The favoured spell of the turn gains a quarter of its power; an enemy
// caster takes its own values whatever the boost gave.
TEST_F(Chara700Values, TheFavouredSpellGainsAQuarter) {
    // The quarter is added after the level rule and the result is cut down to a whole number. 701
    // at level 3 has 240 + 2 x 12 = 264, and with the boost 330. 702 at level 2 has 201, and
    // 251.25 becomes 251.
    struct Row {
        int id, level, favoured, power;
    } rows[] = {
        {700, 1, 1, 205}, {700, 1, 2, 164}, {700, 1, 3, 164}, {701, 3, 2, 330},
        {701, 3, 1, 264}, {702, 2, 3, 251}, {702, 2, 0, 201},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.id << " favoured " << r.favoured);
        h.Unit(0)->stateValues[FAVOURED_SPELL].value = r.favoured;
        EXPECT_EQ(h.Build(r.id, 0, 13, r.level)->powerPercent, r.power);
        // The enemy is given the very value that favours this spell, so its unchanged power shows
        // that the boost does not reach it, not merely that it was absent.
        h.Unit(13)->stateValues[FAVOURED_SPELL].value = r.id - 699;
        CSpell* e = h.Build(r.id, 13, 0, r.level);
        EXPECT_EQ(e->cost, 0);
        EXPECT_EQ(e->powerPercent, r.id == 700 ? 150 : r.id == 701 ? 120 : 200);
    }
}

// The powers the level rule folds (7 L + 143 for 705, 15 L + 285 for 708).
TEST_F(Chara700Values, TheLevelRuleFoldsThePower) {
    // The rule adds a twentieth of the base power, cut to a whole number first, for each level
    // above 1. 755 starts at 125: the step is 6, not 6.25, and level 10 gives 125 + 9 x 6 = 179.
    // Scaling the total by 145 percent would give 181. Level 0 takes nothing off, as the rows for
    // 708 and 757 show, and a power of 0 stays 0.
    struct Row {
        int id, level, power;
    } rows[] = {{705, 10, 213}, {706, 3, 176}, {707, 2, 147}, {708, 1, 300}, {708, 2, 315}, {708, 0, 300},
               {710, 5, 144}, {711, 2, 165}, {712, 3, 144}, {713, 4, 230},
               {715, 10, 174}, {716, 10, 290}, {717, 10, 203}, {718, 10, 0}, {719, 10, 0},
               {720, 10, 174}, {721, 10, 242}, {722, 10, 186}, {723, 10, 232}, {724, 10, 0},
               {725, 10, 213}, {726, 10, 203}, {727, 10, 203},
               {730, 5, 172}, {731, 5, 0}, {735, 2, 134}, {736, 10, 182}, {737, 5, 0}, {738, 1, 0}, {738, 5, 120},
               {740, 2, 157}, {741, 2, 147}, {742, 2, 134},
               {745, 5, 168}, {746, 5, 196}, {747, 10, 213}, {748, 10, 232},
               {750, 2, 147}, {751, 10, 219}, {752, 10, 190}, {753, 10, 290},
               {755, 10, 179}, {756, 10, 302}, {757, 10, 145}, {757, 0, 100},
               {760, 10, 190}, {761, 10, 213}, {762, 10, 203},
               {765, 10, 213}, {766, 10, 174}, {767, 10, 174}, {768, 10, 0},
               {770, 10, 218}, {771, 5, 240}, {772, 10, 174}, {773, 10, 0}, {775, 10, 0}, {776, 7, 0},
               {800, 10, 100}, {801, 10, 0}, {802, 9, 196}, {803, 5, 0}};
    for (const Row& r : rows) EXPECT_EQ(h.Build(r.id, 0, 13, r.level)->powerPercent, r.power) << r.id << " " << r.level;
}

// Under inversion (38) 725 strikes with MAG, 726 and 727 with ATK; an enemy
// keeps its own values.
TEST_F(Chara700Values, InversionTurnsTheStatistic) {
    // Inversion counts from 1 upwards; 0 and -3 both leave the spell as it is. The whole
    // coefficient moves to the other statistic at the same size, while the MND share stays where
    // it was. So 726 inverted strikes with ATK 180 and still has its share of 50.
    struct Row {
        int id, inversion;
        int atk, mag, mndShare;
    } rows[] = {{725, 1, 0, 150, 0}, {725, 0, 150, 0, 0}, {725, -3, 150, 0, 0}, {726, 1, 180, 0, 50},
                {726, 0, 0, 180, 50}, {727, 2, 140, 0, 50}};
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.id << " inversion " << r.inversion);
        h.Unit(0)->stateValues[38].value = r.inversion;
        CSpell* s = h.Build(r.id, 0, 13);
        EXPECT_EQ(s->damageCoefficients[0], r.atk);
        EXPECT_EQ(s->damageCoefficients[1], r.mag);
        EXPECT_EQ(s->defenceShares[0], 0);
        EXPECT_EQ(s->defenceShares[1], r.mndShare);
        // The enemy is inverted as well and must not react: 725 keeps 1000 on ATK, and 726 and 727
        // keep 0 there because their coefficient stays on MAG.
        h.Unit(13)->stateValues[38].value = 1;
        CSpell* e = h.Build(r.id, 13, 0);
        EXPECT_EQ(e->damageCoefficients[0], r.id == 725 ? 1000 : 0);
    }
}

// 743 grows with the caster's wrath (41): level + 11 + (level / 2 + 3) x wrath.
TEST_F(Chara700Values, TheBeatGrowsWithWrath) {
    // The division by two is a whole-number one. At level 5 with wrath 50 the amount is 5 + 11 +
    // (2 + 3) x 50 = 266; at level 2 with wrath 3 it is 2 + 11 + (1 + 3) x 3 = 25.
    struct Row {
        int level, wrath, amount;
    } rows[] = {{1, 0, 12}, {5, 50, 266}, {2, 3, 25}};
    for (const Row& r : rows) {
        h.Unit(0)->stateValues[41].value = r.wrath;
        CSpell* s = h.Build(743, 0, 0, r.level);
        // Relies on the five modifier states having consecutive numbers from STATE_ATK to
        // STATE_SPD.
        for (int state = STATE_ATK; state <= STATE_SPD; state++) EXPECT_EQ(s->statusSlots[state].amount, r.amount) << r.level;
    }
}

// 717 grows with characters 12 and 35: the front row counts twice, the
// reserve row once, and with the passive 174 a single count doubles.
TEST_F(Chara700Values, TheBurstsGrowWithTheirCompanions) {
    // Each count of character 12 adds 50 to the MAG coefficient, each count of 35 adds 50 to the
    // power, and a count of either adds 500 to the gauge. In the second row 12 counts 2 and 35
    // counts 1: 140 + 100, 140 + 50 and 5500 + 1500. The passive lifts a count of 1 to 2 but
    // leaves a 2 alone, so in the third row the MAG value does not move.
    struct Case {
        int slot12, slot35;  // -1: not in the party
        int skill174;
        int mag, power, gauge;
    } cases[] = {
        {-1, -1, 0, 140, 140, 5500},
        {2, 5, 0, 240, 190, 7000},   // 12 in front (2), 35 in reserve (1)
        {2, 5, 1, 240, 240, 7500},   // ... the passive doubles the single 35
        {6, -1, 0, 190, 140, 6000},  // 12 in reserve alone
        {6, -1, 1, 240, 140, 6500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "12 in " << c.slot12 << ", 35 in " << c.slot35 << ", 174: " << c.skill174);
        // Party and skills differ from row to row and are set before Start, so each row gets a
        // harness of its own instead of the fixture's h.
        SpellHarness fresh;
        fresh.AddMember(44, 0);
        if (c.slot12 >= 0) fresh.AddMember(12, c.slot12);
        if (c.slot35 >= 0) fresh.AddMember(35, c.slot35);
        if (c.skill174 > 0) fresh.Learn(44, 174, c.skill174);
        fresh.Start();
        fresh.AddEnemy(13);
        CSpell* s = fresh.Build(717, 0, 13);
        EXPECT_EQ(s->damageCoefficients[1], c.mag);
        EXPECT_EQ(s->powerPercent, c.power);
        EXPECT_EQ(s->gaugeAfterAction, c.gauge);
    }
}

// The enemy's 717 grows with each of the two shadows in slots 12 and 14.
TEST_F(Chara700Values, TheEnemyBurstsGrowWithTheShadows) {
    // The id must match the slot: 2060 counts in slot 12 and 2061 in slot 14, and swapped they
    // count for nothing. Each match adds 40 to the MAG coefficient. The power does not add up the
    // same way: it is 40 with one match or two, and 100 with none.
    struct Case {
        int id12, id14;
        int mag, power;
    } cases[] = {{2060, 2061, 180, 40}, {2060, 101, 140, 40}, {101, 2061, 140, 40}, {101, 101, 100, 100}, {2061, 2060, 100, 100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id12 << " " << c.id14);
        SpellHarness fresh;
        fresh.AddMember(1, 0);
        fresh.Start();
        fresh.AddEnemy(12, c.id12);
        fresh.AddEnemy(13);
        fresh.AddEnemy(14, c.id14);
        // Level 21 is far above the first, yet the expected powers are the plain 40 and 100, so
        // this also checks that the enemy's 717 is left out of the level rule.
        CSpell* s = fresh.Build(717, 13, 0, 21);
        EXPECT_EQ(s->cost, 0);
        EXPECT_EQ(s->targetKind, 2);
        EXPECT_EQ(s->damageCoefficients[1], c.mag);
        EXPECT_EQ(s->powerPercent, c.power);
        EXPECT_EQ(s->gaugeAfterAction, 3300);
    }
}

// 747 takes the extra effect of the first element shift (50-57) its party
// caster holds; the void shift (58) gives nothing, and an enemy is not asked.
TEST_F(Chara700Values, TheChangesFollowTheFirstElementShift) {
    // The lowest state number wins, not the order of setting: 51 and 50 together give the fire
    // effect, and 53 with 57 gives the nature ailments without the 66 extra power of 57. Each
    // effect changes one thing against the first row, such as 50 more MAG for fire, 2 less cost
    // for mystic or 2600 more gauge for spirit.
    struct Case {
        const char* what;
        std::vector<int> shifts;
        int cost, mag, power, gauge;
        std::vector<Slot> slots;
    } cases[] = {
        {"no shift", {}, 11, 136, 150, 4000, {}},
        {"fire", {50}, 11, 186, 150, 4000, {}},
        {"fire before cold", {51, 50}, 11, 186, 150, 4000, {}},
        {"cold", {51}, 11, 136, 150, 4000, {{STATE_HEAVY, 16000, 100}, {SILENCE, 16000, 100}}},
        {"wind", {52}, 11, 136, 150, 4000, {{SPD, -24, 100}}},
        {"nature", {53, 57}, 11, 136, 150, 4000, {{STATE_POISON, 24000, 100}, {PARALYSIS, 4000, 100}}},
        {"mystic", {54}, 9, 136, 150, 4000, {}},
        {"spirit", {55}, 11, 136, 150, 6600, {}},
        {"dark", {56}, 11, 136, 150, 4000, {{ATK, -20, 100}, {MAG, -20, 100}}},
        {"physical", {57}, 11, 136, 216, 4000, {}},
        {"void alone", {58}, 11, 136, 150, 4000, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The units are shared by all cases, so the shifts of the last case are cleared first. A
        // leftover 50 would otherwise win over whatever shift comes next.
        for (int state = 50; state <= 58; state++) {
            h.Unit(0)->stateValues[state].value = 0;
            h.Unit(13)->stateValues[state].value = 0;
        }
        for (int state : c.shifts) {
            h.Unit(0)->stateValues[state].value = 2;
            // The enemy holds the same shifts as the party caster, so its fixed values below show
            // that they are ignored.
            h.Unit(13)->stateValues[state].value = 2;
        }
        CSpell* s = h.Build(747, 0, 13);
        EXPECT_EQ(s->cost, c.cost);
        EXPECT_EQ(s->damageCoefficients[1], c.mag);
        EXPECT_EQ(s->powerPercent, c.power);
        EXPECT_EQ(s->gaugeAfterAction, c.gauge);
        for (int state = 0; state < 20; state++) {
            // A slot not named in the case is expected to be 0 in amount and chance, so an extra
            // ailment fails the test as surely as an absent one.
            Slot want = {state, 0, 0};
            for (const Slot& w : c.slots) {
                if (w.state == state) want = w;
            }
            EXPECT_EQ(s->statusSlots[state].amount, want.amount) << state;
            EXPECT_EQ(s->statusSlots[state].chance, want.chance) << state;
        }
        CSpell* e = h.Build(747, 13, 0);
        EXPECT_EQ(e->damageCoefficients[1], 70);
        EXPECT_EQ(e->powerPercent, 150);
        EXPECT_EQ(e->gaugeAfterAction, 3000);
        for (int state = 0; state < 20; state++) EXPECT_EQ(e->statusSlots[state].amount, 0) << state;
    }
}

// Index into a unit's stateValues, shared by the tests of 750, 751 and 753.
constexpr int DISH_COUNT = 42;

// 750 strikes every opponent once the dish count (42) reaches 11 - level; an
// enemy's stays on one.
TEST_F(Chara700Values, TheCutWidensWithTheDishes) {
    // Rows come in pairs on either side of the limit. At level 6 the limit is 5, so 5 reaches all
    // and 4 does not; at level 12 it is -1, so even a negative count can suffice. The enemy rows
    // meet the limit and still expect ONE.
    struct Row {
        int level, count, actor, target;
    } rows[] = {{1, 9, 0, ONE}, {1, 10, 0, ALL}, {6, 5, 0, ALL}, {6, 4, 0, ONE}, {11, 0, 0, ALL}, {12, -1, 0, ALL}, {12, -2, 0, ONE},
                {1, 10, 13, ONE}, {11, 0, 13, ONE}};
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "level " << r.level << " count " << r.count << " caster " << r.actor);
        h.Unit(r.actor)->stateValues[DISH_COUNT].value = r.count;
        EXPECT_EQ(h.Build(750, r.actor, r.actor == 0 ? 13 : 0, r.level)->targetKind, r.target);
    }
}

// 751 carries one more ailment for each dish up to seven, scaled by the level;
// an enemy counts its own dishes over its own values. 753's poison grows by
// 500 a dish; an enemy's is set.
TEST_F(Chara700Values, TheDishesFeedTheAilments) {
    constexpr int POISON = STATE_POISON, TERROR = STATE_TERROR, HEAVY = STATE_HEAVY;
    // The rows for 751 fit a base that grows by the dish, then 5 percent for each level above 1.
    // Poison is 3600 + 400 a dish: 4800 with three at level 1, and with ten at level 2 it is 7600
    // x 1.05 = 7980. Dishes beyond seven thus still raise the amounts, though no further ailment
    // joins. For 753, four dishes give 5000 + 4 x 500 = 7000 and lift the chance from 55 to 59.
    struct Row {
        int id, level, count, actor;
        std::vector<Slot> slots;
    } rows[] = {
        {751, 1, 0, 0, {}},
        {751, 1, 3, 0, {{POISON, 4800, 66}, {TERROR, 5500, 66}, {HEAVY, 4000, 66}}},
        {751, 5, 1, 0, {{POISON, 4800, 66}}},
        {751, 1, 7, 0, {{POISON, 6400, 66}, {TERROR, 7500, 66}, {HEAVY, 5600, 66}, {SILENCE, 6500, 66},
                        {PARALYSIS, 4200, 50}, {SHOCK, 100, 44}, {DEATH, 100, 40}}},
        {751, 2, 10, 0, {{POISON, 7980, 66}, {TERROR, 9450, 66}, {HEAVY, 7140, 66}, {SILENCE, 8400, 66},
                         {PARALYSIS, 5355, 50}, {SHOCK, 100, 59}, {DEATH, 100, 52}}},
        {751, 1, 2, 13, {{POISON, 4400, 66}, {TERROR, 5000, 66}}},
        {753, 1, 0, 0, {{POISON, 5000, 55}}},
        {753, 3, 4, 0, {{POISON, 7000, 59}}},
        {753, 3, 4, 13, {{POISON, 12000, 80}}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.id << " level " << r.level << " count " << r.count << " caster " << r.actor);
        // Only the acting unit's count is written. When the enemy's 751 is built with two dishes,
        // the party caster still holds ten from the row before, so its two ailments prove that it
        // counts its own.
        h.Unit(r.actor)->stateValues[DISH_COUNT].value = r.count;
        CSpell* s = h.Build(r.id, r.actor, r.actor == 0 ? 13 : 0, r.level);
        for (int state = 0; state < 20; state++) {
            Slot want = {state, 0, 0};
            for (const Slot& w : r.slots) {
                if (w.state == state) want = w;
            }
            EXPECT_EQ(s->statusSlots[state].amount, want.amount) << state;
            EXPECT_EQ(s->statusSlots[state].chance, want.chance) << state;
        }
    }
}

// 755 is mystic; the good stance (43) makes it spirit and lowers the five
// modifiers by level + 11, the evil one (44) makes it dark; an enemy in a
// stance casts it alike.
TEST_F(Chara700Values, ThePillarFollowsTheStance) {
    // A stance counts when its value is above 0; -1 behaves like none. Both at once give both
    // elements and drop the mystic one, and the lowered modifiers come from the good stance alone.
    // At level 3 they are -(3 + 11) = -14.
    struct Row {
        int good, evil, actor, level;
        std::vector<int> elements;
        int modifier;  // the amount of each of ATK-SPD (chance 100 when not 0)
    } rows[] = {
        {0, 0, 0, 1, {MYSTIC}, 0},          {1, 0, 0, 1, {SPIRIT}, -12},        {2, 0, 0, 10, {SPIRIT}, -21},
        {0, 1, 0, 1, {DARK}, 0},            {1, 1, 0, 3, {SPIRIT, DARK}, -14},  {-1, -1, 0, 1, {MYSTIC}, 0},
        {1, 0, 13, 2, {SPIRIT}, -13},       {0, 3, 13, 1, {DARK}, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "good " << r.good << " evil " << r.evil << " caster " << r.actor);
        h.Unit(r.actor)->stateValues[43].value = r.good;
        h.Unit(r.actor)->stateValues[44].value = r.evil;
        CSpell* s = h.Build(755, r.actor, r.actor == 0 ? 13 : 0, r.level);
        for (int e = 0; e < 9; e++) {
            // All nine flags are compared, so the test also fails if the mystic flag stays set
            // beside the stance's element.
            const bool set = std::find(r.elements.begin(), r.elements.end(), e) != r.elements.end();
            EXPECT_EQ(s->elementFlags[e], set ? 1 : 0) << "element " << e;
        }
        for (int state = STATE_ATK; state <= STATE_SPD; state++) {
            EXPECT_EQ(s->statusSlots[state].amount, r.modifier) << state;
            EXPECT_EQ(s->statusSlots[state].chance, r.modifier != 0 ? 100 : 0) << state;
        }
        // 755 has no separate enemy values, so both casters pay 5 + 5 = 10 and both follow the
        // level rule, with a step of 125 / 20 cut to 6.
        EXPECT_EQ(s->cost, 10) << "no enemy-cast set";
        EXPECT_EQ(s->powerPercent, 125 + 6 * (r.level - 1));
    }
}

// 760 takes the extras of each mask (60-63) its caster wears, with m = 2
// level + 14, on top of an enemy's own values too.
TEST_F(Chara700Values, TheStormFollowsTheMasks) {
    // The extras add up and do not disturb one another. The 36 power from sorrow comes after the
    // level rule: at level 2 the base is 136 + 6 = 142, and 142 + 36 = 178. Added before the rule,
    // it would give 172 + 8 = 180. For an enemy the extras go on top of its own numbers, so anger
    // makes 80 + 20 = 100 MAG.
    struct Row {
        const char* what;
        std::vector<int> masks;
        int actor, level;
        int mndShare, mag, power, gauge;
        std::vector<Slot> slots;
    } rows[] = {
        {"no mask", {}, 0, 1, 50, 136, 136, 4000, {}},
        {"joy", {60}, 0, 1, 30, 136, 136, 4000, {{DEF, -16, 80}, {MND, -16, 80}}},
        {"anger", {61}, 0, 1, 50, 156, 136, 4000, {{SHOCK, 100, 80}}},
        {"sorrow", {62}, 0, 1, 50, 136, 172, 4000, {{SILENCE, 24000, 80}}},
        {"pleasure", {63}, 0, 1, 50, 136, 136, 6000, {{SPD, -16, 80}}},
        {"all four at level 2", {60, 61, 62, 63}, 0, 2, 30, 156, 178, 6000,
         {{DEF, -18, 80}, {MND, -18, 80}, {SHOCK, 100, 80}, {SILENCE, 24000, 80}, {SPD, -18, 80}}},
        {"an angry enemy", {61}, 13, 1, 50, 100, 128, 4000, {{SHOCK, 100, 80}}},
        {"a joyful enemy at level 3", {60}, 13, 3, 30, 80, 128, 4000, {{DEF, -20, 80}, {MND, -20, 80}}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        // The masks of the previous row would otherwise still be worn, and their extras would pile
        // up in this one.
        for (int state = 60; state <= 63; state++) h.Unit(r.actor)->stateValues[state].value = 0;
        for (int state : r.masks) h.Unit(r.actor)->stateValues[state].value = 1;
        CSpell* s = h.Build(760, r.actor, r.actor == 0 ? 13 : 0, r.level);
        EXPECT_EQ(s->defenceShares[1], r.mndShare);
        EXPECT_EQ(s->damageCoefficients[1], r.mag);
        EXPECT_EQ(s->powerPercent, r.power);
        EXPECT_EQ(s->gaugeAfterAction, r.gauge);
        for (int state = 0; state < 20; state++) {
            Slot want = {state, 0, 0};
            for (const Slot& w : r.slots) {
                if (w.state == state) want = w;
            }
            EXPECT_EQ(s->statusSlots[state].amount, want.amount) << state;
            EXPECT_EQ(s->statusSlots[state].chance, want.chance) << state;
        }
    }
}

// Index into a unit's stateValues. It is set on the acting unit after the battle has started.
constexpr int READING = 59;

// Character 54's spells grow while it reads (59): 765 with the passive 480
// too (an enemy's keeps its own values), 766 and 767 more with the passive
// 169; the three others wait longer.
TEST_F(Chara700Values, TheReadingStrengthensTheSpells) {
    // For 765, reading adds 60 and passive 480 adds 20 a level, to both ATK and power, before the
    // level rule: 150 + 60 + 40 = 250, and at level 5 250 + 4 x 12 = 298. For 766 and 767, passive
    // 169 adds 30 power after the rule, as in 120 + 2 x 6 + 30 = 162, and does nothing without
    // reading. Chances may pass 100 and are not cut back to it.
    struct Row {
        const char* what;
        int id, level, reading, skill480, skill169, actor;
        int atk, mag, power, gauge;
        std::vector<Slot> slots;
    } rows[] = {
        {"765 without reading", 765, 1, 0, 0, 0, 0, 150, 0, 150, 6600, {}},
        {"765 reading, 480 at 2", 765, 5, 1, 2, 0, 0, 250, 0, 298, 6600, {}},
        {"765 with 480 alone", 765, 2, 0, 1, 0, 0, 170, 0, 178, 6600, {}},
        {"an enemy's 765 reading", 765, 5, 1, 0, 0, 13, 150, 0, 150, 1000, {}},
        {"766 reading with 169", 766, 3, 1, 0, 1, 0, 0, 140, 162, 7000, {{SHOCK, 100, 102}, {DEATH, 100, 102}}},
        {"766 reading without 169", 766, 3, 1, 0, 0, 0, 0, 120, 132, 7000, {{SHOCK, 100, 82}, {DEATH, 100, 82}}},
        {"766 with 169 but no reading", 766, 3, 0, 0, 2, 0, 0, 120, 132, 4000, {{SHOCK, 100, 58}, {DEATH, 100, 58}}},
        {"767 without reading", 767, 1, 0, 0, 0, 0, 0, 120, 120, 4000,
         {{SILENCE, 14000, 60}, {MAG, -10, 70}, {SPD, -10, 70}}},
        {"767 reading", 767, 1, 1, 0, 0, 0, 0, 120, 120, 7000, {{SILENCE, 23000, 84}, {MAG, -18, 94}, {SPD, -18, 94}}},
        {"767 reading with 169", 767, 1, 1, 0, 1, 0, 0, 140, 150, 7000,
         {{SILENCE, 23000, 96}, {MAG, -24, 104}, {SPD, -24, 104}}},
        {"an enemy's 767 reading", 767, 1, 1, 0, 0, 13, 0, 120, 120, 7000,
         {{SILENCE, 23000, 84}, {MAG, -18, 94}, {SPD, -18, 94}}},
        {"768 reading", 768, 1, 1, 0, 0, 0, 0, 0, 0, 5500, {}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        // The passives vary by row and are learned before Start, so nothing learned for one row
        // can reach the next.
        SpellHarness fresh;
        fresh.AddMember(54, 0);
        if (r.skill480 > 0) fresh.Learn(54, 480, r.skill480);
        if (r.skill169 > 0) fresh.Learn(54, 169, r.skill169);
        fresh.Start();
        fresh.AddEnemy(13);
        fresh.Unit(r.actor)->stateValues[READING].value = r.reading;
        CSpell* s = fresh.Build(r.id, r.actor, r.actor == 0 ? 13 : 0, r.level);
        EXPECT_EQ(s->damageCoefficients[0], r.atk);
        EXPECT_EQ(s->damageCoefficients[1], r.mag);
        EXPECT_EQ(s->powerPercent, r.power);
        EXPECT_EQ(s->gaugeAfterAction, r.gauge);
        for (int state = 0; state < 20; state++) {
            Slot want = {state, 0, 0};
            for (const Slot& w : r.slots) {
                if (w.state == state) want = w;
            }
            EXPECT_EQ(s->statusSlots[state].amount, want.amount) << state;
            EXPECT_EQ(s->statusSlots[state].chance, want.chance) << state;
        }
    }
}

// 800 draws five even chances as it is built, poison, paralysis, heavy,
// terror and silence in this order; each that gives 1 makes its slot a cure
// (amount -1, chance 10000). Shock and death are never cured.
TEST_F(Chara700Values, TheBlessingDrawsItsCures) {
    // The order matters: entry k is compared with draw k, so a spell that drew the same five
    // chances in another order would fail.
    const int cured[5] = {STATE_POISON, PARALYSIS, STATE_HEAVY, STATE_TERROR, SILENCE};
    std::set<int> counts;
    for (int seed = 1; seed <= 40; seed++) {
        SCOPED_TRACE(seed);
        SeedRandom(seed);
        int draws[5];
        // Repeats in the test the draws the spell is expected to make, by reference so that they
        // land in the array.
        for (int& d : draws) d = RandomInt(1);
        // A sixth draw, taken from a wide range, marks where the generator stands after five. If
        // the build makes one draw more or fewer, the next value will almost surely differ from
        // this one.
        const int after = RandomInt(99999);
        SeedRandom(seed);
        // Built at level 3, where the level rule would turn 100 into 110, so the power of 100
        // checked below shows that the rule is not applied.
        CSpell* s = h.Build(800, 0, 0, 3);
        EXPECT_EQ(RandomInt(99999), after) << "five draws";
        int count = 0;
        for (int k = 0; k < 5; k++) {
            EXPECT_EQ(s->statusSlots[cured[k]].amount, draws[k] == 1 ? -1 : 0) << k;
            EXPECT_EQ(s->statusSlots[cured[k]].chance, draws[k] == 1 ? 10000 : 0) << k;
            count += draws[k];
        }
        counts.insert(count);
        EXPECT_EQ(s->statusSlots[SHOCK].amount, 0);
        EXPECT_EQ(s->statusSlots[DEATH].amount, 0);
        EXPECT_EQ(s->powerPercent, 100) << "no level rule";
    }
    // At least three different numbers of cures must turn up over the 40 seeds. Without this, a
    // generator that gave the same draws for each seed could pass all the checks above.
    EXPECT_GE(counts.size(), 3u) << "the subsets vary";
}

}  // namespace
