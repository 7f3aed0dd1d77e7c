// The numbers of the spells of roster characters 1-10: the ids the set
// serves, every class built by a party and an enemy caster at levels 1, 2
// and 10, the additions that hang on a passive skill, the names the spell
// list and the caption share, and the costs the spell list shows.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "spells/spell_factory.h"
#include "spells/spell_sets.h"
#include "tables/class_skill.h"
#include "tests/support/spells/set_checks.h"

namespace {

using namespace spell_checks;

// The classes of roster characters 1-10.
const std::set<int> kIds = {500, 501, 502, 503, 505, 506, 507, 508, 510, 511, 515, 516, 517, 518, 520, 521, 525,
                            526, 527, 528, 530, 531, 532, 535, 536, 537, 540, 541, 542, 543, 545, 546, 547, 548};

// GoogleTest makes a new fixture object for each TEST_F, so the battle and the harness h start
// fresh every time, and a test that teaches a skill or changes overheat leaves nothing behind for
// the next one. The spell list test at the end uses a plain TEST instead, because it needs a
// different party for each roster character.
class Chara500Values : public SpellSetTest {
protected:
    // This runs before each TEST_F body. The battle has to exist before overheat can be given to
    // its units, so the two calls keep this order.
    void SetUp() override {
        // The tests below pass 13 as a caster or target number, so the battle must hold that enemy
        // before the first Build.
        StartBattle({13, 14});
        // The overheat shows up in the expected costs. Class 500 has a base cost of 2 in the spell
        // list test and costs a party caster 2 + 5 = 7 in kCases. Class 508 is the exception: its
        // cost is 3 in both places. Changing this 5 shifts nearly all the nonzero costs of the
        // table.
        Overheat(5);  // both casters
    }
};

// The range starts one id below the first class and also spans the gaps in kIds, such as 504, 509
// and 512 to 514. A class added to the set must be added to kIds too, or the two no longer agree.
TEST_F(Chara500Values, TheSetServesExactlyTheClassesOfCharacters1To10) {
    // and the spell factory hands the block to it
    ExpectFactoryServes(h, CreateChara500Spell, kIds, {.first = 499, .last = 548});
}

// One name per thing: the caption shows the name the spell list shows
// between its brackets.
TEST_F(Chara500Values, EveryClassCarriesTheNameTheSkillTableBrackets) {
    // The table is read straight after construction, with no load step in between, and its names
    // are indexed directly by spell id.
    CClassSkill skills;
    for (int id : kIds) {
        // Adds the id to any failure message in this round, since the assertions below are the
        // same lines for all ids.
        SCOPED_TRACE(id);
        // Only the name is read here, so one party caster is enough, and the target and level are
        // left to Build's defaults.
        CSpell* s = h.Build(id, 0);
        // A fatal check, because the name is read through this pointer below. It ends the whole
        // test, so the ids after a failing one are not looked at in that run.
        ASSERT_NE(s, nullptr);
        // Comparing a std::string with a null char pointer is undefined behaviour, so a missing
        // table entry has to stop the test before the comparison.
        ASSERT_NE(skills.name[id], nullptr);
        // The left side is a std::string, so the text is compared and not the addresses. The match
        // is byte for byte: the brackets in this literal must be encoded the same way as those in
        // the table, and a stray space on either side fails.
        EXPECT_EQ("『" + std::string(s->name) + "』", skills.name[id]);
    }
}

using Slot = SlotValue;

// The rows of kCases fill this aggregate by position. Most members are plain ints, so swapping two
// of them, here or in a row, still compiles and only shows up as wrong expectations.
struct Values {
    // The cost includes the overheat from SetUp. Enemy rows expect 0 where the enemy has its own
    // set of numbers, and the full party cost where both casters share one set, as in 507 with 32
    // for both.
    int cost, target, element;
    // A negative coefficient heals: 547 carries {0, -120, 0, -60}, the same four numbers that the
    // passive test below expects when 548 gains its healing.
    int coefficients[4];
    // In the rows of kCases at most one of the two shares is nonzero, and it is then 50. Which
    // side holds it differs by class: {50, 0} for 500, {0, 50} for 501.
    int shares[2];
    // Where power grows with level, the growth per level is 5 percent of the base cut to a whole
    // number, and that step is then multiplied. A base of 150 gives a step of 7, so level 2 has
    // 157 and level 10 has 150 + 9 * 7 = 213, not the 217 that scaling the total would give. Many
    // enemy rows and class 508 keep one power at all levels.
    int power, hit, gauge;
    // Each entry reads state, amount, chance. Because unlisted slots must be zero, a status that
    // appears too early is caught: 500 cast by the party has no PARALYSIS at level 1 but has
    // {4000, 70} at level 2.
    std::vector<Slot> slots;  // every slot not listed stays {0, 0, 0}
};

// One row is one build. Each class has six rows, two casters at three levels, and both casters are
// needed because many classes branch on the caster's side: at level 1 class 520 has power 150 for
// the party and 600 for the enemy.
struct Case {
    int id, caster, level;
    Values v;
};

// Short names keep a row of kCases on one line. A class expects the same target code from both
// casters; 500, for instance, has ONE in all its rows.
constexpr int ONE = TARGET_ONE_OPPONENT, ROW = TARGET_OPPONENT_ROW, ALL = TARGET_ALL_OPPONENTS,
              ALLY = TARGET_ONE_ALLY, ALLIES = TARGET_ALL_ALLIES, SELF = TARGET_SELF;
// The element belongs to the class and not to the caster: 500 expects SPIRIT and 541 COLD in both
// their party and their enemy rows.
constexpr int COLD = ELEMENT_COLD, WIND = ELEMENT_WIND, NATURE = ELEMENT_NATURE, MYSTIC = ELEMENT_MYSTIC,
              SPIRIT = ELEMENT_SPIRIT, DARK = ELEMENT_DARK, PHYS = ELEMENT_PHYSICAL;
// These values double as indexes into a spell's statusSlots, which is how TheLevelRulesHoldFarOut
// looks a slot up. The number a row gives for a state is therefore the slot that gets checked.
constexpr int POISON = STATE_POISON, PARALYSIS = STATE_PARALYSIS, HEAVY = STATE_HEAVY, SHOCK = STATE_SHOCK,
              TERROR = STATE_TERROR, SILENCE = STATE_SILENCE, ATK = STATE_ATK, DEF = STATE_DEF, MAG = STATE_MAG,
              MND = STATE_MND, SPD = STATE_SPD;

// Caster 0 is a party member, 13 an enemy; both carry an overheat of 5.
// clang-format off
const Case kCases[] = {
    {500, 0, 1, {7, ONE, SPIRIT, {88, 88, 0, 0}, {50, 0}, 140, 0, 6000, {}}},
    {500, 0, 2, {7, ONE, SPIRIT, {88, 88, 0, 0}, {50, 0}, 147, 0, 6000, {{PARALYSIS, 4000, 70}}}},
    {500, 0, 10, {7, ONE, SPIRIT, {88, 88, 0, 0}, {50, 0}, 203, 0, 6000, {{PARALYSIS, 4000, 110}}}},
    {500, 13, 1, {0, ONE, SPIRIT, {60, 60, 0, 0}, {50, 0}, 225, 0, 6000, {{PARALYSIS, 10000, 105}}}},
    {500, 13, 2, {0, ONE, SPIRIT, {60, 60, 0, 0}, {50, 0}, 225, 0, 6000, {{PARALYSIS, 10000, 110}}}},
    {500, 13, 10, {0, ONE, SPIRIT, {60, 60, 0, 0}, {50, 0}, 225, 0, 6000, {{PARALYSIS, 10000, 150}}}},
    {501, 0, 1, {10, ALL, SPIRIT, {120, 120, 0, 0}, {0, 50}, 150, 0, 5000, {}}},
    {501, 0, 2, {10, ALL, SPIRIT, {120, 120, 0, 0}, {0, 50}, 157, 0, 5000, {}}},
    {501, 0, 10, {10, ALL, SPIRIT, {120, 120, 0, 0}, {0, 50}, 213, 0, 5000, {}}},
    {501, 13, 1, {0, ALL, SPIRIT, {44, 44, 0, 0}, {0, 50}, 156, 0, 4000, {}}},
    {501, 13, 2, {0, ALL, SPIRIT, {44, 44, 0, 0}, {0, 50}, 156, 0, 4000, {}}},
    {501, 13, 10, {0, ALL, SPIRIT, {44, 44, 0, 0}, {0, 50}, 156, 0, 4000, {}}},
    {502, 0, 1, {13, ALLIES, SPIRIT, {0, -66, 0, 0}, {0, 0}, 100, 100000, 3200, {}}},
    {502, 0, 2, {13, ALLIES, SPIRIT, {0, -66, 0, 0}, {0, 0}, 105, 100000, 3200, {}}},
    {502, 0, 10, {13, ALLIES, SPIRIT, {0, -66, 0, 0}, {0, 0}, 145, 100000, 3200, {}}},
    {502, 13, 1, {0, ALLIES, SPIRIT, {0, -3000, 0, 0}, {0, 0}, 100, 100000, 4000, {}}},
    {502, 13, 2, {0, ALLIES, SPIRIT, {0, -3000, 0, 0}, {0, 0}, 100, 100000, 4000, {}}},
    {502, 13, 10, {0, ALLIES, SPIRIT, {0, -3000, 0, 0}, {0, 0}, 100, 100000, 4000, {}}},
    {503, 0, 1, {12, ALLIES, SPIRIT, {0, 0, 0, 0}, {0, 0}, 0, 100000, 4800, {{DEF, 42, 10000}, {MND, 42, 10000}}}},
    {503, 0, 2, {12, ALLIES, SPIRIT, {0, 0, 0, 0}, {0, 0}, 0, 100000, 4800, {{DEF, 46, 10000}, {MND, 46, 10000}}}},
    {503, 0, 10, {12, ALLIES, SPIRIT, {0, 0, 0, 0}, {0, 0}, 0, 100000, 4800, {{DEF, 78, 10000}, {MND, 78, 10000}}}},
    {503, 13, 1, {0, ALLIES, SPIRIT, {0, 0, 0, 0}, {0, 0}, 0, 100000, 4800, {{DEF, 1, 20000}, {MND, 1, 20000}}}},
    {503, 13, 2, {0, ALLIES, SPIRIT, {0, 0, 0, 0}, {0, 0}, 0, 100000, 4800, {{DEF, 2, 20000}, {MND, 2, 20000}}}},
    {503, 13, 10, {0, ALLIES, SPIRIT, {0, 0, 0, 0}, {0, 0}, 0, 100000, 4800, {{DEF, 10, 20000}, {MND, 10, 20000}}}},
    {505, 0, 1, {7, ONE, MYSTIC, {0, 160, 0, 0}, {0, 50}, 120, 0, 5800, {}}},
    {505, 0, 2, {7, ONE, MYSTIC, {0, 160, 0, 0}, {0, 50}, 126, 0, 5800, {}}},
    {505, 0, 10, {7, ONE, MYSTIC, {0, 160, 0, 0}, {0, 50}, 174, 0, 5800, {}}},
    {505, 13, 1, {0, ONE, MYSTIC, {0, 90, 0, 0}, {0, 50}, 164, 0, 6600, {}}},
    {505, 13, 2, {0, ONE, MYSTIC, {0, 90, 0, 0}, {0, 50}, 164, 0, 6600, {}}},
    {505, 13, 10, {0, ONE, MYSTIC, {0, 90, 0, 0}, {0, 50}, 164, 0, 6600, {}}},
    {506, 0, 1, {11, ALL, MYSTIC, {0, 110, 0, 0}, {0, 50}, 175, 0, 4000, {}}},
    {506, 0, 2, {11, ALL, MYSTIC, {0, 110, 0, 0}, {0, 50}, 183, 0, 4000, {}}},
    {506, 0, 10, {11, ALL, MYSTIC, {0, 110, 0, 0}, {0, 50}, 247, 0, 4000, {}}},
    {506, 13, 1, {0, ALL, MYSTIC, {0, 75, 0, 0}, {0, 50}, 150, 0, 3000, {}}},
    {506, 13, 2, {0, ALL, MYSTIC, {0, 75, 0, 0}, {0, 50}, 150, 0, 3000, {}}},
    {506, 13, 10, {0, ALL, MYSTIC, {0, 75, 0, 0}, {0, 50}, 150, 0, 3000, {}}},
    {507, 0, 1, {32, ALL, MYSTIC, {0, 200, 0, 0}, {0, 50}, 240, 0, 0, {}}},
    {507, 0, 2, {32, ALL, MYSTIC, {0, 200, 0, 0}, {0, 50}, 252, 0, 0, {}}},
    {507, 0, 10, {32, ALL, MYSTIC, {0, 200, 0, 0}, {0, 50}, 348, 0, 0, {}}},
    {507, 13, 1, {32, ALL, MYSTIC, {0, 200, 0, 0}, {0, 50}, 240, 0, 0, {}}},
    {507, 13, 2, {32, ALL, MYSTIC, {0, 200, 0, 0}, {0, 50}, 252, 0, 0, {}}},
    {507, 13, 10, {32, ALL, MYSTIC, {0, 200, 0, 0}, {0, 50}, 348, 0, 0, {}}},
    {508, 0, 1, {3, SELF, MYSTIC, {0, 0, 0, 0}, {0, 0}, 150, 100000, 8800, {{MAG, 24, 10000}}}},
    {508, 0, 2, {3, SELF, MYSTIC, {0, 0, 0, 0}, {0, 0}, 150, 100000, 8800, {{MAG, 27, 10000}}}},
    {508, 0, 10, {3, SELF, MYSTIC, {0, 0, 0, 0}, {0, 0}, 150, 100000, 8800, {{MAG, 51, 10000}}}},
    {508, 13, 1, {3, SELF, MYSTIC, {0, 0, 0, 0}, {0, 0}, 150, 100000, 4400, {{MAG, 24, 10000}}}},
    {508, 13, 2, {3, SELF, MYSTIC, {0, 0, 0, 0}, {0, 0}, 150, 100000, 4400, {{MAG, 27, 10000}}}},
    {508, 13, 10, {3, SELF, MYSTIC, {0, 0, 0, 0}, {0, 0}, 150, 100000, 4400, {{MAG, 51, 10000}}}},
    {510, 0, 1, {6, ALLY, PHYS, {-20, -20, 0, 0}, {0, 0}, 100, 100000, 7000, {{POISON, -1, 10000}, {TERROR, -1, 10000}}}},
    {510, 0, 2, {6, ALLY, PHYS, {-20, -20, 0, 0}, {0, 0}, 105, 100000, 7000, {{POISON, -1, 10000}, {HEAVY, -1, 10000}, {TERROR, -1, 10000}}}},
    {510, 0, 10, {6, ALLY, PHYS, {-20, -20, 0, 0}, {0, 0}, 145, 100000, 7000, {{POISON, -1, 10000}, {HEAVY, -1, 10000}, {TERROR, -1, 10000}, {SILENCE, -1, 10000}}}},
    {510, 13, 1, {6, ALLY, PHYS, {-20, -20, 0, 0}, {0, 0}, 100, 100000, 7000, {{POISON, -1, 10000}, {TERROR, -1, 10000}}}},
    {510, 13, 2, {6, ALLY, PHYS, {-20, -20, 0, 0}, {0, 0}, 105, 100000, 7000, {{POISON, -1, 10000}, {HEAVY, -1, 10000}, {TERROR, -1, 10000}}}},
    {510, 13, 10, {6, ALLY, PHYS, {-20, -20, 0, 0}, {0, 0}, 145, 100000, 7000, {{POISON, -1, 10000}, {HEAVY, -1, 10000}, {TERROR, -1, 10000}, {SILENCE, -1, 10000}}}},
    {511, 0, 1, {7, ALLY, PHYS, {0, 0, 0, 0}, {0, 0}, 0, 100000, 6600, {{ATK, 10, 10000}, {DEF, 10, 10000}, {MAG, 10, 10000}, {MND, 10, 10000}, {SPD, 10, 10000}}}},
    {511, 0, 2, {7, ALLY, PHYS, {0, 0, 0, 0}, {0, 0}, 0, 100000, 6600, {{ATK, 12, 10000}, {DEF, 12, 10000}, {MAG, 12, 10000}, {MND, 12, 10000}, {SPD, 12, 10000}}}},
    {511, 0, 10, {7, ALLY, PHYS, {0, 0, 0, 0}, {0, 0}, 0, 100000, 6600, {{ATK, 28, 10000}, {DEF, 28, 10000}, {MAG, 28, 10000}, {MND, 28, 10000}, {SPD, 28, 10000}}}},
    {511, 13, 1, {7, ALLY, PHYS, {0, 0, 0, 0}, {0, 0}, 0, 100000, 6600, {{ATK, 10, 10000}, {DEF, 10, 10000}, {MAG, 10, 10000}, {MND, 10, 10000}, {SPD, 10, 10000}}}},
    {511, 13, 2, {7, ALLY, PHYS, {0, 0, 0, 0}, {0, 0}, 0, 100000, 6600, {{ATK, 12, 10000}, {DEF, 12, 10000}, {MAG, 12, 10000}, {MND, 12, 10000}, {SPD, 12, 10000}}}},
    {511, 13, 10, {7, ALLY, PHYS, {0, 0, 0, 0}, {0, 0}, 0, 100000, 6600, {{ATK, 28, 10000}, {DEF, 28, 10000}, {MAG, 28, 10000}, {MND, 28, 10000}, {SPD, 28, 10000}}}},
    {515, 0, 1, {10, ALL, DARK, {0, 128, 0, 0}, {50, 0}, 128, 0, 5120, {}}},
    {515, 0, 2, {10, ALL, DARK, {0, 128, 0, 0}, {50, 0}, 134, 0, 5120, {}}},
    {515, 0, 10, {10, ALL, DARK, {0, 128, 0, 0}, {50, 0}, 182, 0, 5120, {}}},
    {515, 13, 1, {0, ALL, DARK, {0, 80, 0, 0}, {50, 0}, 132, 0, 4400, {}}},
    {515, 13, 2, {0, ALL, DARK, {0, 80, 0, 0}, {50, 0}, 132, 0, 4400, {}}},
    {515, 13, 10, {0, ALL, DARK, {0, 80, 0, 0}, {50, 0}, 132, 0, 4400, {}}},
    {516, 0, 1, {10, ALL, SPIRIT, {0, 128, 0, 0}, {0, 50}, 128, 0, 5120, {}}},
    {516, 0, 2, {10, ALL, SPIRIT, {0, 128, 0, 0}, {0, 50}, 134, 0, 5120, {}}},
    {516, 0, 10, {10, ALL, SPIRIT, {0, 128, 0, 0}, {0, 50}, 182, 0, 5120, {}}},
    {516, 13, 1, {0, ALL, SPIRIT, {0, 80, 0, 0}, {0, 50}, 132, 0, 4400, {}}},
    {516, 13, 2, {0, ALL, SPIRIT, {0, 80, 0, 0}, {0, 50}, 132, 0, 4400, {}}},
    {516, 13, 10, {0, ALL, SPIRIT, {0, 80, 0, 0}, {0, 50}, 132, 0, 4400, {}}},
    {517, 0, 1, {10, ALLIES, PHYS, {0, 0, 0, 0}, {0, 0}, 0, 100000, 6000, {{ATK, 24, 10000}, {MAG, 24, 10000}}}},
    {517, 0, 2, {10, ALLIES, PHYS, {0, 0, 0, 0}, {0, 0}, 0, 100000, 6000, {{ATK, 27, 10000}, {MAG, 27, 10000}}}},
    {517, 0, 10, {10, ALLIES, PHYS, {0, 0, 0, 0}, {0, 0}, 0, 100000, 6000, {{ATK, 51, 10000}, {MAG, 51, 10000}}}},
    {517, 13, 1, {10, ALLIES, PHYS, {0, 0, 0, 0}, {0, 0}, 0, 100000, 6000, {{ATK, 24, 10000}, {MAG, 24, 10000}}}},
    {517, 13, 2, {10, ALLIES, PHYS, {0, 0, 0, 0}, {0, 0}, 0, 100000, 6000, {{ATK, 27, 10000}, {MAG, 27, 10000}}}},
    {517, 13, 10, {10, ALLIES, PHYS, {0, 0, 0, 0}, {0, 0}, 0, 100000, 6000, {{ATK, 51, 10000}, {MAG, 51, 10000}}}},
    {518, 0, 1, {10, ALLIES, PHYS, {0, 0, 0, 0}, {0, 0}, 0, 100000, 6000, {{DEF, 24, 10000}, {MND, 24, 10000}}}},
    {518, 0, 2, {10, ALLIES, PHYS, {0, 0, 0, 0}, {0, 0}, 0, 100000, 6000, {{DEF, 27, 10000}, {MND, 27, 10000}}}},
    {518, 0, 10, {10, ALLIES, PHYS, {0, 0, 0, 0}, {0, 0}, 0, 100000, 6000, {{DEF, 51, 10000}, {MND, 51, 10000}}}},
    {518, 13, 1, {10, ALLIES, PHYS, {0, 0, 0, 0}, {0, 0}, 0, 100000, 6000, {{DEF, 24, 10000}, {MND, 24, 10000}}}},
    {518, 13, 2, {10, ALLIES, PHYS, {0, 0, 0, 0}, {0, 0}, 0, 100000, 6000, {{DEF, 27, 10000}, {MND, 27, 10000}}}},
    {518, 13, 10, {10, ALLIES, PHYS, {0, 0, 0, 0}, {0, 0}, 0, 100000, 6000, {{DEF, 51, 10000}, {MND, 51, 10000}}}},
    {520, 0, 1, {8, ONE, PHYS, {150, 0, 0, 0}, {50, 0}, 150, 0, 6000, {}}},
    {520, 0, 2, {8, ONE, PHYS, {150, 0, 0, 0}, {50, 0}, 157, 0, 6000, {}}},
    {520, 0, 10, {8, ONE, PHYS, {150, 0, 0, 0}, {50, 0}, 213, 0, 6000, {}}},
    {520, 13, 1, {0, ONE, PHYS, {100, 0, 0, 0}, {50, 0}, 600, 0, 2500, {}}},
    {520, 13, 2, {0, ONE, PHYS, {100, 0, 0, 0}, {50, 0}, 600, 0, 2500, {}}},
    {520, 13, 10, {0, ONE, PHYS, {100, 0, 0, 0}, {50, 0}, 600, 0, 2500, {}}},
    {521, 0, 1, {9, ALL, WIND, {112, 0, 0, 0}, {50, 0}, 180, 0, 5000, {}}},
    {521, 0, 2, {9, ALL, WIND, {112, 0, 0, 0}, {50, 0}, 189, 0, 5000, {}}},
    {521, 0, 10, {9, ALL, WIND, {112, 0, 0, 0}, {50, 0}, 261, 0, 5000, {}}},
    {521, 13, 1, {0, ALL, WIND, {75, 0, 0, 0}, {50, 0}, 150, 0, 5000, {}}},
    {521, 13, 2, {0, ALL, WIND, {75, 0, 0, 0}, {50, 0}, 150, 0, 5000, {}}},
    {521, 13, 10, {0, ALL, WIND, {75, 0, 0, 0}, {50, 0}, 150, 0, 5000, {}}},
    {525, 0, 1, {9, ONE, PHYS, {140, 0, 0, 0}, {50, 0}, 140, 0, 5670, {}}},
    {525, 0, 2, {9, ONE, PHYS, {140, 0, 0, 0}, {50, 0}, 147, 0, 5670, {}}},
    {525, 0, 10, {9, ONE, PHYS, {140, 0, 0, 0}, {50, 0}, 203, 0, 5670, {}}},
    {525, 13, 1, {0, ONE, PHYS, {110, 0, 0, 0}, {50, 0}, 130, 10, 5500, {}}},
    {525, 13, 2, {0, ONE, PHYS, {110, 0, 0, 0}, {50, 0}, 130, 10, 5500, {}}},
    {525, 13, 10, {0, ONE, PHYS, {110, 0, 0, 0}, {50, 0}, 130, 10, 5500, {}}},
    {526, 0, 1, {15, ONE, PHYS, {180, 0, 0, 0}, {50, 0}, 140, 0, 1800, {}}},
    {526, 0, 2, {15, ONE, PHYS, {180, 0, 0, 0}, {50, 0}, 147, 0, 1800, {}}},
    {526, 0, 10, {15, ONE, PHYS, {180, 0, 0, 0}, {50, 0}, 203, 0, 1800, {}}},
    {526, 13, 1, {0, ONE, PHYS, {150, 0, 0, 0}, {50, 0}, 150, 10, 3600, {}}},
    {526, 13, 2, {0, ONE, PHYS, {150, 0, 0, 0}, {50, 0}, 150, 10, 3600, {}}},
    {526, 13, 10, {0, ONE, PHYS, {150, 0, 0, 0}, {50, 0}, 150, 10, 3600, {}}},
    {527, 0, 1, {16, ALL, WIND, {128, 0, 0, 0}, {50, 0}, 180, 0, 5600, {}}},
    {527, 0, 2, {16, ALL, WIND, {128, 0, 0, 0}, {50, 0}, 189, 0, 5600, {}}},
    {527, 0, 10, {16, ALL, WIND, {128, 0, 0, 0}, {50, 0}, 261, 0, 5600, {}}},
    {527, 13, 1, {0, ALL, WIND, {100, 0, 0, 0}, {50, 0}, 200, 10, 2500, {}}},
    {527, 13, 2, {0, ALL, WIND, {100, 0, 0, 0}, {50, 0}, 200, 10, 2500, {}}},
    {527, 13, 10, {0, ALL, WIND, {100, 0, 0, 0}, {50, 0}, 200, 10, 2500, {}}},
    {528, 0, 1, {14, ALL, NATURE, {100, 0, 0, 0}, {50, 0}, 200, 0, 4000, {}}},
    {528, 0, 2, {14, ALL, NATURE, {100, 0, 0, 0}, {50, 0}, 210, 0, 4000, {}}},
    {528, 0, 10, {14, ALL, NATURE, {100, 0, 0, 0}, {50, 0}, 290, 0, 4000, {}}},
    {528, 13, 1, {0, ALL, NATURE, {80, 0, 0, 0}, {50, 0}, 120, 10, 4000, {}}},
    {528, 13, 2, {0, ALL, NATURE, {80, 0, 0, 0}, {50, 0}, 120, 10, 4000, {}}},
    {528, 13, 10, {0, ALL, NATURE, {80, 0, 0, 0}, {50, 0}, 120, 10, 4000, {}}},
    {530, 0, 1, {10, ALL, NATURE, {110, 0, 0, 0}, {50, 0}, 140, 0, 4200, {{SHOCK, 1, 40}, {TERROR, 12000, 40}}}},
    {530, 0, 2, {10, ALL, NATURE, {110, 0, 0, 0}, {50, 0}, 147, 0, 4200, {{SHOCK, 1, 40}, {TERROR, 12800, 40}}}},
    {530, 0, 10, {10, ALL, NATURE, {110, 0, 0, 0}, {50, 0}, 203, 0, 4200, {{SHOCK, 1, 40}, {TERROR, 19200, 40}}}},
    {530, 13, 1, {0, ALL, NATURE, {40, 0, 0, 0}, {0, 0}, 100, 0, 5000, {{SHOCK, 1, 150}, {TERROR, 30000, 150}}}},
    {530, 13, 2, {0, ALL, NATURE, {40, 0, 0, 0}, {0, 0}, 100, 0, 5000, {{SHOCK, 1, 150}, {TERROR, 30000, 150}}}},
    {530, 13, 10, {0, ALL, NATURE, {40, 0, 0, 0}, {0, 0}, 100, 0, 5000, {{SHOCK, 1, 150}, {TERROR, 30000, 150}}}},
    {531, 0, 1, {9, ONE, DARK, {160, 0, 0, 0}, {50, 0}, 160, 0, 5950, {{TERROR, 20000, 55}, {MND, -30, 100}}}},
    {531, 0, 2, {9, ONE, DARK, {160, 0, 0, 0}, {50, 0}, 168, 0, 5950, {{TERROR, 21200, 55}, {MND, -33, 100}}}},
    {531, 0, 10, {9, ONE, DARK, {160, 0, 0, 0}, {50, 0}, 232, 0, 5950, {{TERROR, 30800, 55}, {MND, -57, 100}}}},
    {531, 13, 1, {0, ONE, DARK, {100, 0, 0, 0}, {50, 0}, 250, 0, 5000, {{TERROR, 50000, 200}, {MND, -100, 200}}}},
    {531, 13, 2, {0, ONE, DARK, {100, 0, 0, 0}, {50, 0}, 250, 0, 5000, {{TERROR, 50000, 200}, {MND, -100, 200}}}},
    {531, 13, 10, {0, ONE, DARK, {100, 0, 0, 0}, {50, 0}, 250, 0, 5000, {{TERROR, 50000, 200}, {MND, -100, 200}}}},
    {532, 0, 1, {8, ROW, COLD, {125, 0, 0, 0}, {50, 0}, 150, 0, 6620, {}}},
    {532, 0, 2, {8, ROW, COLD, {125, 0, 0, 0}, {50, 0}, 157, 0, 6620, {}}},
    {532, 0, 10, {8, ROW, COLD, {125, 0, 0, 0}, {50, 0}, 213, 0, 6620, {}}},
    {532, 13, 1, {0, ROW, COLD, {66, 0, 0, 0}, {0, 0}, 100, 0, 6600, {}}},
    {532, 13, 2, {0, ROW, COLD, {66, 0, 0, 0}, {0, 0}, 100, 0, 6600, {}}},
    {532, 13, 10, {0, ROW, COLD, {66, 0, 0, 0}, {0, 0}, 100, 0, 6600, {}}},
    {535, 0, 1, {8, ONE, MYSTIC, {0, 180, 0, 0}, {0, 50}, 180, 0, 6600, {}}},
    {535, 0, 2, {8, ONE, MYSTIC, {0, 180, 0, 0}, {0, 50}, 189, 0, 6600, {}}},
    {535, 0, 10, {8, ONE, MYSTIC, {0, 180, 0, 0}, {0, 50}, 261, 0, 6600, {}}},
    {535, 13, 1, {0, ONE, MYSTIC, {0, 150, 0, 0}, {0, 50}, 150, 0, 5000, {}}},
    {535, 13, 2, {0, ONE, MYSTIC, {0, 150, 0, 0}, {0, 50}, 150, 0, 5000, {}}},
    {535, 13, 10, {0, ONE, MYSTIC, {0, 150, 0, 0}, {0, 50}, 150, 0, 5000, {}}},
    {536, 0, 1, {8, ALL, DARK, {0, 100, 0, 0}, {0, 0}, 100, 0, 6000, {}}},
    {536, 0, 2, {8, ALL, DARK, {0, 100, 0, 0}, {0, 0}, 105, 0, 6000, {}}},
    {536, 0, 10, {8, ALL, DARK, {0, 100, 0, 0}, {0, 0}, 145, 0, 6000, {}}},
    {536, 13, 1, {0, ALL, DARK, {0, 80, 0, 0}, {0, 0}, 100, 0, 6000, {}}},
    {536, 13, 2, {0, ALL, DARK, {0, 80, 0, 0}, {0, 0}, 100, 0, 6000, {}}},
    {536, 13, 10, {0, ALL, DARK, {0, 80, 0, 0}, {0, 0}, 100, 0, 6000, {}}},
    {537, 0, 1, {11, ALLIES, DARK, {0, -33, 0, 0}, {0, 0}, 100, 10000, 4000, {}}},
    {537, 0, 2, {11, ALLIES, DARK, {0, -33, 0, 0}, {0, 0}, 105, 10000, 4000, {}}},
    {537, 0, 10, {11, ALLIES, DARK, {0, -33, 0, 0}, {0, 0}, 145, 10000, 4000, {}}},
    {537, 13, 1, {0, ALLIES, DARK, {-250, -250, 0, 0}, {0, 0}, 250, 10000, 3000, {}}},
    {537, 13, 2, {0, ALLIES, DARK, {-250, -250, 0, 0}, {0, 0}, 262, 10000, 3000, {}}},
    {537, 13, 10, {0, ALLIES, DARK, {-250, -250, 0, 0}, {0, 0}, 358, 10000, 3000, {}}},
    {540, 0, 1, {8, ONE, COLD, {80, 80, 0, 0}, {50, 0}, 160, 0, 5300, {{SPD, -44, 88}}}},
    {540, 0, 2, {8, ONE, COLD, {80, 80, 0, 0}, {50, 0}, 168, 0, 5300, {{SPD, -44, 94}}}},
    {540, 0, 10, {8, ONE, COLD, {80, 80, 0, 0}, {50, 0}, 232, 0, 5300, {{SPD, -44, 142}}}},
    {540, 13, 1, {0, ONE, COLD, {60, 60, 0, 0}, {50, 0}, 128, 0, 5300, {{SPD, -200, 150}}}},
    {540, 13, 2, {0, ONE, COLD, {60, 60, 0, 0}, {50, 0}, 134, 0, 5300, {{SPD, -200, 150}}}},
    {540, 13, 10, {0, ONE, COLD, {60, 60, 0, 0}, {50, 0}, 182, 0, 5300, {{SPD, -200, 150}}}},
    {541, 0, 1, {11, ALL, COLD, {200, 0, 0, 0}, {50, 0}, 112, 0, 3800, {{PARALYSIS, 6000, 85}}}},
    {541, 0, 2, {11, ALL, COLD, {200, 0, 0, 0}, {50, 0}, 117, 0, 3800, {{PARALYSIS, 6200, 90}}}},
    {541, 0, 10, {11, ALL, COLD, {200, 0, 0, 0}, {50, 0}, 157, 0, 3800, {{PARALYSIS, 7800, 130}}}},
    {541, 13, 1, {0, ALL, COLD, {75, 0, 0, 0}, {50, 0}, 75, 0, 2400, {{PARALYSIS, 10000, 100}}}},
    {541, 13, 2, {0, ALL, COLD, {75, 0, 0, 0}, {50, 0}, 78, 0, 2400, {{PARALYSIS, 20000, 100}}}},
    {541, 13, 10, {0, ALL, COLD, {75, 0, 0, 0}, {50, 0}, 102, 0, 2400, {{PARALYSIS, 100000, 100}}}},
    {542, 0, 1, {10, ALL, COLD, {80, 80, 0, 0}, {50, 0}, 120, 0, 4600, {{SPD, -32, 75}}}},
    {542, 0, 2, {10, ALL, COLD, {80, 80, 0, 0}, {50, 0}, 126, 0, 4600, {{SPD, -32, 80}}}},
    {542, 0, 10, {10, ALL, COLD, {80, 80, 0, 0}, {50, 0}, 174, 0, 4600, {{SPD, -32, 120}}}},
    {542, 13, 1, {0, ALL, COLD, {30, 30, 0, 0}, {50, 0}, 180, 0, 3600, {{SPD, -40, 132}}}},
    {542, 13, 2, {0, ALL, COLD, {30, 30, 0, 0}, {50, 0}, 189, 0, 3600, {{SPD, -40, 133}}}},
    {542, 13, 10, {0, ALL, COLD, {30, 30, 0, 0}, {50, 0}, 261, 0, 3600, {{SPD, -40, 141}}}},
    {543, 0, 1, {10, SELF, COLD, {0, 0, 0, 0}, {0, 0}, 0, 100000, 7000, {{DEF, 54, 10000}, {MND, 54, 10000}}}},
    {543, 0, 2, {10, SELF, COLD, {0, 0, 0, 0}, {0, 0}, 0, 100000, 7000, {{DEF, 58, 10000}, {MND, 58, 10000}}}},
    {543, 0, 10, {10, SELF, COLD, {0, 0, 0, 0}, {0, 0}, 0, 100000, 7000, {{DEF, 90, 10000}, {MND, 90, 10000}}}},
    {543, 13, 1, {10, SELF, COLD, {0, 0, 0, 0}, {0, 0}, 0, 100000, 7000, {{DEF, 54, 10000}, {MND, 54, 10000}}}},
    {543, 13, 2, {10, SELF, COLD, {0, 0, 0, 0}, {0, 0}, 0, 100000, 7000, {{DEF, 58, 10000}, {MND, 58, 10000}}}},
    {543, 13, 10, {10, SELF, COLD, {0, 0, 0, 0}, {0, 0}, 0, 100000, 7000, {{DEF, 90, 10000}, {MND, 90, 10000}}}},
    {545, 0, 1, {8, ONE, NATURE, {0, 120, 0, 60}, {0, 50}, 140, 0, 7000, {}}},
    {545, 0, 2, {8, ONE, NATURE, {0, 120, 0, 60}, {0, 50}, 147, 0, 7000, {}}},
    {545, 0, 10, {8, ONE, NATURE, {0, 120, 0, 60}, {0, 50}, 203, 0, 7000, {}}},
    {545, 13, 1, {0, ONE, NATURE, {0, 120, 0, 0}, {0, 50}, 140, 0, 6000, {}}},
    {545, 13, 2, {0, ONE, NATURE, {0, 120, 0, 0}, {0, 50}, 140, 0, 6000, {}}},
    {545, 13, 10, {0, ONE, NATURE, {0, 120, 0, 0}, {0, 50}, 140, 0, 6000, {}}},
    {546, 0, 1, {15, ALL, NATURE, {0, 160, 0, 72}, {0, 50}, 160, 0, 5500, {}}},
    {546, 0, 2, {15, ALL, NATURE, {0, 160, 0, 72}, {0, 50}, 168, 0, 5500, {}}},
    {546, 0, 10, {15, ALL, NATURE, {0, 160, 0, 72}, {0, 50}, 232, 0, 5500, {}}},
    {546, 13, 1, {0, ALL, NATURE, {0, 160, 0, 0}, {0, 50}, 160, 0, 4500, {}}},
    {546, 13, 2, {0, ALL, NATURE, {0, 160, 0, 0}, {0, 50}, 160, 0, 4500, {}}},
    {546, 13, 10, {0, ALL, NATURE, {0, 160, 0, 0}, {0, 50}, 160, 0, 4500, {}}},
    {547, 0, 1, {9, ALLY, NATURE, {0, -120, 0, -60}, {0, 0}, 100, 10000000, 5400, {}}},
    {547, 0, 2, {9, ALLY, NATURE, {0, -120, 0, -60}, {0, 0}, 105, 10000000, 5400, {}}},
    {547, 0, 10, {9, ALLY, NATURE, {0, -120, 0, -60}, {0, 0}, 145, 10000000, 5400, {}}},
    {547, 13, 1, {9, ALLY, NATURE, {0, -120, 0, -60}, {0, 0}, 100, 10000000, 5400, {}}},
    {547, 13, 2, {9, ALLY, NATURE, {0, -120, 0, -60}, {0, 0}, 105, 10000000, 5400, {}}},
    {547, 13, 10, {9, ALLY, NATURE, {0, -120, 0, -60}, {0, 0}, 145, 10000000, 5400, {}}},
    {548, 0, 1, {8, ALLY, NATURE, {0, 0, 0, 0}, {0, 0}, 0, 10000000, 7000, {{DEF, 45, 10000}, {MND, 45, 10000}}}},
    {548, 0, 2, {8, ALLY, NATURE, {0, 0, 0, 0}, {0, 0}, 0, 10000000, 7000, {{DEF, 48, 10000}, {MND, 48, 10000}}}},
    {548, 0, 10, {8, ALLY, NATURE, {0, 0, 0, 0}, {0, 0}, 0, 10000000, 7000, {{DEF, 72, 10000}, {MND, 72, 10000}}}},
    {548, 13, 1, {8, ALLY, NATURE, {0, 0, 0, 0}, {0, 0}, 0, 10000000, 7000, {{DEF, 45, 10000}, {MND, 45, 10000}}}},
    {548, 13, 2, {8, ALLY, NATURE, {0, 0, 0, 0}, {0, 0}, 0, 10000000, 7000, {{DEF, 48, 10000}, {MND, 48, 10000}}}},
    {548, 13, 10, {8, ALLY, NATURE, {0, 0, 0, 0}, {0, 0}, 0, 10000000, 7000, {{DEF, 72, 10000}, {MND, 72, 10000}}}},
};
// clang-format on

void ExpectValues(CSpell* s, const Values& v) {
    // The braces fill the expected record by position, so this order must follow the helper's
    // parameter type. A built-in array cannot be copied into another array by initialisation,
    // which is why std::to_array first turns the coefficients and shares into std::array copies.
    ExpectBuiltValues(*s, {v.cost, v.target, {v.element}, std::to_array(v.coefficients), std::to_array(v.shares), v.power, v.hit, v.gauge});
    // An empty list still checks something: it demands that the spell sets no status slot at all.
    ExpectStatusSlots(*s, v.slots);
}

// Each row goes through Build and then ExpectValues, while the ids are gathered on the way so that
// the table can be compared with kIds at the end.
TEST_F(Chara500Values, EveryClassIsBuiltForAPartyAndAnEnemyCaster) {
    // A set, because each id comes by six times and only its presence matters.
    std::set<int> seen;
    for (const Case& c : kCases) {
        // All three parts are needed to find a failing row, since the id alone fits six of them.
        // ExpectValues reports failures at its own lines, so this trace is the only pointer back
        // to the row.
        SCOPED_TRACE(testing::Message() << c.id << " caster " << c.caster << " level " << c.level);
        // The target is taken from the other side: 13 for caster 0, and 0 for caster 13. Spells
        // meant for allies or the caster get the same target, which does no harm here because only
        // the built numbers are compared.
        CSpell* s = h.Build(c.id, c.caster, c.caster == 0 ? 13 : 0, c.level);
        // Fatal, as the checks below read through the pointer. The rows after a failing one are
        // then skipped.
        ASSERT_NE(s, nullptr);
        // Guards against the factory answering with a neighbouring class whose numbers happen to
        // agree, as 517 and 518 share cost, target and gauge.
        EXPECT_EQ(s->id, c.id);
        EXPECT_EQ(s->level, c.level);
        ExpectValues(s, c.v);
        // Reached only for rows whose spell was built.
        seen.insert(c.id);
    }
    // Set equality works both ways: it fails for a class in kIds that has no row and for a row
    // whose id is not in kIds. It compares ids and not row counts, so a new class needs all its
    // caster and level rows added by hand.
    EXPECT_EQ(seen, kIds);
}

// Cases the protocol singles out: a high level, a long level step.
TEST_F(Chara500Values, TheLevelRulesHoldFarOut) {
    // Each case names a single slot to look at, unlike Values, which covers them all. The slot {0,
    // 0, 0} of the 537 case looks at slot 0 and expects it untouched.
    struct Far {
        int id, caster, level, power;
        Slot slot;
    } cases[] = {
        {510, 0, 301, 1600, {SILENCE, -1, 10000}},
        {537, 13, 3, 274, {0, 0, 0}},
        {503, 13, 90, 0, {DEF, 90, 20000}},
        {500, 0, 3, 154, {PARALYSIS, 4000, 75}},
    };
    // The target stays 13 for both casters, so the enemy cases build a spell aimed at the caster's
    // own number. Only level rules are checked here.
    for (const Far& c : cases) {
        // The id is enough to identify a case, because no id occurs twice in this list.
        SCOPED_TRACE(c.id);
        CSpell* s = h.Build(c.id, c.caster, 13, c.level);
        // For 537 the step is 250 * 5 / 100 cut to 12, so level 3 gives 250 + 2 * 12 = 274, where
        // cutting only the total would give 275. For 510 at level 301 it is 100 + 300 * 5 = 1600,
        // which shows that the growth is not capped there. A base of 0, as in 503, stays 0.
        EXPECT_EQ(s->powerPercent, c.power);
        // Some amounts follow the level and some do not. The enemy's 503 raises DEF by the level
        // itself, so 90 at level 90, while the -1 that 510 puts in SILENCE is still -1 at level
        // 301.
        EXPECT_EQ(s->statusSlots[c.slot.state].amount, c.slot.amount);
        // Chance can grow while the amount stands still: 500 cast by the party has 60 + 5 * level,
        // so 75 at level 3, with the amount fixed at 4000.
        EXPECT_EQ(s->statusSlots[c.slot.state].chance, c.slot.chance);
    }
}

// With passive skill 397 roster character 10's breaths do more: 547 also
// raises DEF and MND, 548 also heals.
TEST_F(Chara500Values, ThePassive397AddsToTheBreaths) {
    // The skill is taught to roster character 1, and the spells below are built for caster 0. The
    // addition thus hangs on the caster's passive and not on being character 10. Teaching has to
    // come before Build, as the numbers are set while the spell is built.
    h.Learn(1, 397, 1);
    // Takes back the overheat that SetUp gave to unit 0, so the values below are those of a caster
    // without any.
    h.battle->units[0]->stateValues[STATE_OVERHEAT].value = 0;
    // Two levels far apart tell the fixed additions from the parts that grow with level.
    for (int level : {1, 10}) {
        SCOPED_TRACE(level);
        // Both breaths aim at one ally, so the target number is 1 here and not the enemy's 13.
        CSpell* s547 = h.Build(547, 0, 1, level);
        for (int state : {STATE_DEF, STATE_MND}) {
            // The added raise is 45 at both levels. It equals what 548 gives at level 1 but does
            // not grow the way 548's own raise does.
            EXPECT_EQ(s547->statusSlots[state].amount, 45);
            EXPECT_EQ(s547->statusSlots[state].chance, 10000);
        }
        CSpell* s548 = h.Build(548, 0, 1, level);
        // The added healing has the same coefficients as 547's own rows in kCases.
        const int heal[4] = {0, -120, 0, -60};
        for (int k = 0; k < 4; k++) EXPECT_EQ(s548->damageCoefficients[k], heal[k]);
        // The added healing does not grow: power is 100 at level 10 too, where 547 itself would
        // have 145. Without the passive 548 has power 0.
        EXPECT_EQ(s548->powerPercent, 100);
        // The spell's own raise must survive the addition: 3 * 1 + 42 = 45 at level 1 and 3 * 10 +
        // 42 = 72 at level 10, the same as its rows in kCases.
        EXPECT_EQ(s548->statusSlots[STATE_DEF].amount, 3 * level + 42);
    }
}

// The command menu builds every listed spell to show its cost: each
// character's list shows the base cost of its spells (no overheat here).
TEST(Chara500SpellList, TheSpellListShowsEachSpellsCost) {
    // Maps a roster number to pairs of spell id and cost. The order of the pairs matters, because
    // they are compared with the menu's list index by index.
    const std::map<int, std::vector<std::pair<int, int>>> lists = {
        {1, {{500, 2}, {501, 5}, {502, 8}, {503, 7}}},   {2, {{505, 2}, {506, 6}, {507, 27}, {508, 3}}},
        {3, {{510, 1}, {511, 2}}},                       {4, {{515, 5}, {516, 5}, {517, 5}, {518, 5}}},
        {5, {{520, 3}, {521, 4}}},                       {6, {{525, 4}, {526, 10}, {527, 11}, {528, 9}}},
        {7, {{530, 5}, {531, 4}, {532, 3}}},             {8, {{535, 3}, {536, 3}, {537, 6}}},
        {9, {{540, 3}, {541, 6}, {542, 5}, {543, 5}}},   {10, {{545, 3}, {546, 10}, {547, 4}, {548, 3}}},
    };
    // Turns a key code into its place in the pressed array, so key 1 sets pressed[4]. Code 0 has
    // no place, and its -1 would index before the array, so press must only get codes 1 to 8.
    static const int kEntry[9] = {-1, 4, 5, 7, 6, 0, 1, 2, 3};
    for (const auto& [number, spells] : lists) {
        SCOPED_TRACE(number);
        // A new harness for each character keeps the previous one's party, learned spells and menu
        // state out of this round.
        SpellHarness h;
        h.AddMember(number, 0);
        // The spells are taught before the battle starts, in the order in which the menu is
        // expected to list them.
        for (const auto& sp : spells) h.Learn(number, sp.first, 2);
        h.Start();
        h.AddEnemy(13);
        // Plays one key press lasting a single battle update. Only one key is down at a time, so
        // the menu handles one input per call.
        auto press = [&](int key) {
            for (int& p : h.system->pressed) p = 0;
            h.system->pressed[kEntry[key]] = 1;
            // The timers are updated after the key is set and before the battle's own update, so
            // both work on the same press.
            h.system->UpdateTimers();
            h.battle->Update();
            // Releases the key again, so that later frames do not see it as still held.
            for (int& p : h.system->pressed) p = 0;
        };
        h.battle->actionGauge[0] = 10000;  // the member's turn comes at once
        // Waits for the command menu but gives up after ten frames, so a battle that never reaches
        // it fails at the next line and does not hang the test.
        for (int i = 0; i < 10 && h.battle->state != BATTLE_COMMAND; i++) h.Frame();
        // Key presses in any other state would not reach the command menu, and the later failures
        // would be misleading.
        ASSERT_EQ(h.battle->state, BATTLE_COMMAND);
        // One step down moves off the menu's first entry, and deciding there is what opens the
        // spell list.
        press(KEY_DOWN);
        press(KEY_DECIDE);
        // The list and cost arrays are meaningful only once the spell list is open, so this must
        // hold before they are read.
        ASSERT_EQ(h.battle->menuState, CommandMenuState::MENU_SPELL_LIST);
        // spellListLast is the index of the last entry and not a count: character 3 with two
        // spells has 1. The check also rules out extra entries and is fatal, so the loop below
        // reads only listed ones.
        ASSERT_EQ(h.battle->spellListLast + 1, (int)spells.size());
        for (int i = 0; i < (int)spells.size(); i++) {
            // Checked apart from the cost, so that a list in the wrong order is reported as such
            // and not just as odd costs.
            EXPECT_EQ(h.battle->spellList[i], spells[i].first);
            // These are the costs without overheat: 507 shows 27 here against 32 in kCases, and
            // 508 shows 3 in both. The streamed id names the spell, as the trace gives only the
            // character.
            EXPECT_EQ(h.battle->spellCosts[i], spells[i].second) << spells[i].first;
        }
    }
}

}  // namespace
