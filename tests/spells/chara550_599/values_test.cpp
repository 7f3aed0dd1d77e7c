// The spells 550-598 of roster characters 11-20: the ids the factories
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

// One id for each row of kCases below, with gaps such as 554 and 558. The factory test and the
// value test both take this set, so a spell added here needs a row there as well.
const std::set<int> kIds = {550, 551, 552, 553, 555, 556, 557, 560, 561, 562, 563, 565, 566, 567, 568, 570, 571, 572, 575,
                            576, 577, 578, 580, 581, 582, 585, 586, 587, 588, 590, 591, 592, 593, 595, 596, 597, 598};

// Puts a party caster in slot 0 against an enemy caster in slot 13, the two slots the tests below
// build their spells for.
class Chara550Values : public SpellSetTest {
protected:
    void SetUp() override {
        StartBattle({13, 14});
        // The 5 returns in the expected costs below as 5 + baseCost, so the two numbers must
        // change together. Spell 550 has base cost 3 and is expected at 8.
        Overheat(5);  // both casters
    }
};

TEST_F(Chara550Values, TheFactoriesServeExactlyTheIdsOfTheSet) {
    // A std::set drops duplicates without a word, so an id typed twice above would show only as a
    // smaller count here.
    EXPECT_EQ(kIds.size(), 37u);
    // 550-597 come from their own set, which serves nothing else.
    ExpectFactoryServes(h, CreateChara550Spell, kIds,
                        {.first = 549, .last = 599, .servedElsewhere = {598}, .foreign = {0, 100, 499, 600, 10549, 20550},
                         .routedExactly = false});
}

using Slot = SlotValue;
using Slots = std::function<std::vector<Slot>(int level)>;

// The rows of kCases fill this by position, so the order of the fields must not change without the
// rows. Two fields are not compared as they stand: baseCost lacks the 5 of the overheat, and a
// party's power is the one at level 1.
struct Values {
    int baseCost, target, element;
    int coefficients[4];
    // In the rows below a share of 50 stands at the same index as the coefficient the spell uses:
    // {148, 0, 0, 0} goes with {50, 0}, and {0, 200, 0, 0} with {0, 50}. Spells without
    // coefficients have no shares.
    int shares[2];
    int power, hit, gauge;
};

// The party values (power at level 1, growing by power x 50 / 1000 a level)
// and the enemy values (fixed power, cost 0); `enemy` of kind NONE: an enemy
// gets the party values, its cost included; GAUGE: cost 0 and the gauge.
enum EnemyKind { FULL, NONE, GAUGE };
struct Case {
    int id;
    Values party;
    // Called without a check for every case and level, so it must hold a function; an empty
    // std::function would throw. Spells without entries use NO_SLOTS.
    Slots partySlots;
    EnemyKind kind;
    // Read in full only for kind FULL. For GAUGE just the gauge counts and the other numbers are
    // fillers; for NONE nothing is read, hence the {} in those rows.
    Values enemy;
    // In a FULL row nullptr means that the enemy gets the same entries as the party, while
    // NO_SLOTS means that it gets none. The other kinds never read it.
    Slots enemySlots;
};

constexpr int ONE = 0, ROW = 1, PIERCE = 2, ALL = 3, ALLY = 10, ALLIES = 13, SELF = 20;
constexpr int FIRE = 0, COLD = 1, WIND = 2, NATURE = 3, MYSTIC = 4, SPIRIT = 5, DARK = 6, PHYS = 7;
constexpr int ATK = STATE_ATK, DEF = STATE_DEF, MAG = STATE_MAG, MND = STATE_MND, SPD = STATE_SPD;
constexpr int POISON = STATE_POISON, PARALYSIS = STATE_PARALYSIS, HEAVY = STATE_HEAVY, SILENCE = STATE_SILENCE,
              TERROR = STATE_TERROR, DEATH = STATE_DEATH;

// Must stay above kCases: the table copies this object while the file's globals are initialised,
// which happens in the order of their definitions.
const Slots NO_SLOTS = [](int) { return std::vector<Slot>{}; };
// For entries that are the same at every level. The list is captured by value because the returned
// function outlives the parameter; a captured reference would dangle by the time the table is
// read.
Slots Fixed(std::vector<Slot> slots) {
    return [slots](int) { return slots; };
}

// clang-format off
const Case kCases[] = {
    {550, {3, ONE, PHYS, {148, 0, 0, 0}, {50, 0}, 132, 0, 5800}, [](int L) { return std::vector<Slot>{{DEATH, 100, 4 * L + 36}}; },
     FULL, {0, ONE, PHYS, {110, 0, 0, 0}, {50, 0}, 110, 0, 5800}, [](int L) { return std::vector<Slot>{{DEATH, 100, L + 63}}; }},
    {551, {5, ROW, COLD, {100, 0, 0, 0}, {50, 0}, 250, 0, 5400}, [](int L) { return std::vector<Slot>{{DEATH, 100, 6 * L + 34}}; },
     FULL, {0, PIERCE, COLD, {90, 0, 0, 0}, {50, 0}, 110, 0, 4000}, [](int L) { return std::vector<Slot>{{DEATH, 100, L + 31}}; }},
    {552, {6, ALL, SPIRIT, {0, 200, 0, 0}, {0, 50}, 200, 0, 4000},
     [](int L) { return std::vector<Slot>{{DEATH, 100, 3 * L + 29}, {PARALYSIS, 3333, 4 * L + 36}, {TERROR, 16000, 4 * L + 56},
                                          {ATK, -16, 3 * L + 57}, {DEF, -16, 3 * L + 57}, {MAG, -16, 3 * L + 57},
                                          {MND, -16, 3 * L + 57}, {SPD, -16, 3 * L + 57}}; },
     FULL, {0, ALL, SPIRIT, {0, 100, 0, 0}, {0, 50}, 120, 0, 0},
     Fixed({{DEATH, 100, 24}, {PARALYSIS, 8000, 64}, {TERROR, 16000, 80}, {ATK, -32, 64}, {DEF, -32, 64}, {MAG, -32, 64},
            {MND, -32, 64}, {SPD, -32, 64}})},
    {553, {6, ONE, SPIRIT, {170, 0, 0, 0}, {50, 0}, 150, 0, 4000}, NO_SLOTS,
     FULL, {0, ONE, SPIRIT, {140, 0, 0, 0}, {50, 0}, 128, 10, 2000}, [](int L) { return std::vector<Slot>{{DEATH, 100, L + 87}}; }},
    {555, {2, ONE, PHYS, {125, 0, 0, 0}, {50, 0}, 125, 0, 8800}, NO_SLOTS,
     FULL, {0, ONE, PHYS, {70, 0, 0, 0}, {50, 0}, 160, 0, 8000}, NO_SLOTS},
    {556, {3, ROW, FIRE, {125, 0, 0, 0}, {50, 0}, 250, 0, 6600}, NO_SLOTS,
     FULL, {0, ROW, FIRE, {60, 0, 0, 0}, {50, 0}, 200, 0, 6600}, NO_SLOTS},
    {557, {4, SELF, SPIRIT, {0, 0, 0, 0}, {0, 0}, 0, 1000000, 9500},
     [](int L) { return std::vector<Slot>{{ATK, 10 * L + 70, 10000}, {DEF, 10 * L - 90, 10000}, {MND, 10 * L - 90, 10000}}; },
     GAUGE, {0, 0, 0, {0, 0, 0, 0}, {0, 0}, 0, 0, 2500}, nullptr},
    {560, {4, ALL, COLD, {110, 0, 0, 0}, {50, 0}, 190, 0, 5000}, [](int L) { return std::vector<Slot>{{DEF, -24, 4 * L + 56}}; },
     FULL, {0, ALL, COLD, {66, 0, 0, 0}, {50, 0}, 150, 0, 5000}, Fixed({{DEF, -32, 100}})},
    {561, {4, ALL, NATURE, {140, 0, 0, 0}, {50, 0}, 140, 0, 4000}, NO_SLOTS,
     FULL, {0, ALL, NATURE, {80, 0, 0, 0}, {50, 0}, 100, 0, 4000}, NO_SLOTS},
    {562, {15, ONE, PHYS, {235, 0, 0, 0}, {50, 0}, 235, 0, 0}, NO_SLOTS, NONE, {}, nullptr},
    {563, {2, SELF, PHYS, {0, 0, 0, 0}, {0, 0}, 0, 1000000, 8320},
     [](int L) { return std::vector<Slot>{{ATK, L + 15, 100}, {DEF, L + 15, 100}, {MAG, L + 15, 100}, {MND, L + 15, 100},
                                          {SPD, L + 15, 100}}; },
     NONE, {}, nullptr},
    {565, {5, ONE, PHYS, {140, 0, 0, 0}, {50, 0}, 140, 0, 5500}, NO_SLOTS, NONE, {}, nullptr},
    {566, {3, ONE, DARK, {100, 0, 0, 0}, {50, 0}, 200, 0, 6500},
     [](int L) { return std::vector<Slot>{{TERROR, 50000, 3 * L + 63}, {SILENCE, 40000, 3 * L + 63}}; }, NONE, {}, nullptr},
    {567, {4, ALL, DARK, {128, 0, 0, 0}, {50, 0}, 164, 0, 4800}, [](int L) { return std::vector<Slot>{{TERROR, 14400, 5 * L + 95}}; },
     FULL, {0, ALL, DARK, {100, 0, 0, 0}, {50, 0}, 100, 0, 4000},
     [](int L) { return std::vector<Slot>{{TERROR, 39400, 5 * L + 95 + 115}}; }},
    {568, {6, ALL, DARK, {250, 0, 0, 0}, {50, 0}, 250, 0, 3200}, NO_SLOTS, NONE, {}, nullptr},
    {570, {3, ONE, NATURE, {150, 0, 0, 0}, {50, 0}, 100, 0, 6000}, [](int L) { return std::vector<Slot>{{POISON, 40000, 3 * L + 97}}; },
     FULL, {0, ONE, NATURE, {100, 0, 0, 0}, {50, 0}, 100, 0, 5000}, [](int L) { return std::vector<Slot>{{POISON, 50000, 5 * L + 123}}; }},
    {571, {4, ALL, NATURE, {128, 0, 0, 0}, {50, 0}, 164, 0, 4800}, [](int L) { return std::vector<Slot>{{POISON, 24000, 3 * L + 85}}; },
     FULL, {0, ALL, NATURE, {60, 0, 0, 0}, {50, 0}, 120, 0, 3800}, [](int L) { return std::vector<Slot>{{POISON, 16000, 5 * L + 93}}; }},
    {572, {6, ALL, NATURE, {135, 0, 0, 0}, {50, 0}, 135, 0, 3600}, NO_SLOTS,
     FULL, {0, ALL, NATURE, {24, 0, 0, 0}, {50, 0}, 640, 48, 2400}, NO_SLOTS},
    {575, {4, ALL, MYSTIC, {0, 120, 0, 0}, {0, 50}, 148, 0, 4000}, NO_SLOTS,
     FULL, {0, ALL, MYSTIC, {0, 75, 0, 0}, {0, 50}, 150, 10, 4000}, NO_SLOTS},
    {576, {7, ALL, SPIRIT, {0, 110, 0, 0}, {0, 50}, 150, 0, 3200},
     [](int L) { return std::vector<Slot>{{DEF, -(L + 17 + (L - 1) / 2), 5 * L + 75}, {MND, -(L + 17 + (L - 1) / 2), 5 * L + 75}}; },
     FULL, {0, ALL, SPIRIT, {0, 100, 0, 0}, {0, 50}, 100, 10, 3200}, Fixed({{DEF, -24, 75}, {MND, -24, 75}})},
    {577, {5, ALL, NATURE, {0, 140, 0, 0}, {0, 50}, 132, 0, 3700}, NO_SLOTS,
     FULL, {0, ALL, NATURE, {0, 112, 0, 0}, {0, 50}, 112, 10, 3700}, NO_SLOTS},
    {578, {8, ALL, SPIRIT, {0, 178, 0, 0}, {0, 50}, 178, 0, 1500}, NO_SLOTS,
     FULL, {0, ALL, SPIRIT, {0, 160, 0, 0}, {0, 50}, 160, 10, 0}, NO_SLOTS},
    {580, {2, ONE, FIRE, {132, 0, 0, 0}, {50, 0}, 132, 0, 5900}, NO_SLOTS,
     FULL, {0, ONE, FIRE, {100, 0, 0, 0}, {50, 0}, 132, 0, 5400}, NO_SLOTS},
    {581, {4, ALL, WIND, {128, 0, 0, 0}, {50, 0}, 128, 0, 5000},
     [](int L) { return std::vector<Slot>{{ATK, -L - 11, 3 * L + 87}, {MAG, -L - 11, 3 * L + 87}}; },
     FULL, {0, ALL, WIND, {60, 0, 0, 0}, {50, 0}, 100, 0, 2500},
     [](int L) { return std::vector<Slot>{{ATK, -L - 61, 3 * L + 187}, {MAG, -L - 61, 3 * L + 187}}; }},
    {582, {7, ALL, FIRE, {140, 0, 0, 0}, {50, 0}, 188, 24, 2000}, NO_SLOTS,
     FULL, {0, ALL, FIRE, {120, 0, 0, 0}, {50, 0}, 200, 0, 0}, NO_SLOTS},
    {585, {2, ROW, WIND, {130, 0, 0, 0}, {50, 0}, 130, 12, 5400}, NO_SLOTS,
     FULL, {0, ROW, WIND, {88, 0, 0, 0}, {50, 0}, 120, 0, 5400}, NO_SLOTS},
    {586, {4, ONE, WIND, {150, 0, 0, 0}, {50, 0}, 150, 0, 6600}, NO_SLOTS,
     FULL, {0, ONE, WIND, {66, 0, 0, 0}, {50, 0}, 200, 0, 5400}, NO_SLOTS},
    {587, {3, ALLY, WIND, {0, 0, 0, 0}, {0, 0}, 0, 100000, 7500}, [](int L) { return std::vector<Slot>{{SPD, 3 * L + 37, 10000}}; },
     NONE, {}, nullptr},
    {588, {6, ALLY, WIND, {0, 0, 0, 0}, {0, 0}, 0, 100000, 4000}, NO_SLOTS, NONE, {}, nullptr},
    {590, {2, ONE, WIND, {120, 0, 0, 0}, {50, 0}, 160, 20, 6500}, NO_SLOTS,
     FULL, {0, ONE, WIND, {128, 0, 0, 0}, {50, 0}, 160, 20, 7000}, NO_SLOTS},
    {591, {6, ALL, NATURE, {140, 0, 0, 0}, {50, 0}, 140, 0, 4000},
     [](int L) { return std::vector<Slot>{{POISON, 15000, 4 * L + 60}, {PARALYSIS, 5000, 4 * L + 60}}; },
     FULL, {0, ALL, NATURE, {80, 0, 0, 0}, {50, 0}, 140, 0, 3000}, nullptr},
    {592, {5, ALL, WIND, {125, 0, 0, 0}, {50, 0}, 250, 0, 600}, [](int L) { return std::vector<Slot>{{SILENCE, 32000, 5 * L + 85}}; },
     FULL, {0, ALL, WIND, {40, 0, 0, 0}, {50, 0}, 160, 20, 3000}, [](int L) { return std::vector<Slot>{{SILENCE, 20000, 10 * L + 80}}; }},
    // 593's cures of paralysis and weight are rolled (their own case below).
    {593, {4, ALLIES, WIND, {0, 0, 0, 0}, {0, 0}, 0, 10000, 5000}, Fixed({{SILENCE, -1, 10000}}), NONE, {}, nullptr},
    {595, {5, ONE, DARK, {165, 0, 0, 0}, {50, 0}, 165, 40, 5800},
     Fixed({{TERROR, 16000, 100}, {ATK, -18, 100}, {SPD, -18, 100}}),
     FULL, {0, ONE, DARK, {125, 0, 0, 0}, {50, 0}, 125, 40, 4800}, Fixed({{TERROR, 16000, 100}, {ATK, -42, 100}, {SPD, -42, 100}})},
    {596, {5, ALL, NATURE, {132, 0, 0, 0}, {50, 0}, 148, 24, 4000}, NO_SLOTS,
     FULL, {0, ALL, NATURE, {66, 0, 0, 0}, {50, 0}, 120, 24, 4000}, NO_SLOTS},
    {597, {4, ONE, WIND, {110, 0, 0, 0}, {50, 0}, 200, 0, 6000}, Fixed({{PARALYSIS, 5500, 100}, {MND, -24, 100}}),
     FULL, {0, ONE, WIND, {50, 0, 0, 0}, {50, 0}, 200, 0, 4800}, Fixed({{PARALYSIS, 12500, 120}, {MND, -74, 120}})},
    {598, {4, SELF, SPIRIT, {0, 0, 0, 0}, {0, 0}, 0, 10000, 7600},
     [](int L) { return std::vector<Slot>{{ATK, 2 * L + 28, 10000}, {DEF, 2 * L + 28, 10000}, {MAG, 2 * L + 28, 10000},
                                          {MND, 2 * L + 28, 10000}, {SPD, 2 * L + 28, 10000}}; },
     NONE, {}, nullptr},
};
// clang-format on

void ExpectValues(CSpell& s, const Values& v, int cost, int power, const std::vector<Slot>& slots) {
    // Whether these two entries exist depends on rolls made during construction, so they are
    // emptied before the comparison, which then sees the cure of silence alone. This changes the
    // spell itself, so nothing after it may rely on the two slots.
    if (s.id == 593) s.statusSlots[PARALYSIS] = s.statusSlots[HEAVY] = {};
    // Cost and power come from the caller, not from v, because they depend on the side, the kind
    // and the level; v.baseCost and v.power are not read here.
    ExpectBuiltValues(s, {cost, v.target, {v.element}, std::to_array(v.coefficients), std::to_array(v.shares), power, v.hit, v.gauge});
    ExpectStatusSlots(s, slots);
}

TEST_F(Chara550Values, EveryClassIsBuiltForAPartyAndAnEnemyCaster) {
    ForEachCaseAndLevel(kCases, kIds, [&](const Case& c, int level) {
        const Values& p = c.party;
        // Worked out before either build because enemies of kind NONE and GAUGE are expected to
        // have it too. For 552, with 200 at level 1, growth is 200 x 50 / 1000 = 10 a level, which
        // gives 290 at level 10.
        const int partyPower = PercentPower(p.power, level);
        {
            // The inner braces end this trace before the enemy's begins; otherwise a failure of
            // the enemy build would carry both labels.
            SCOPED_TRACE(testing::Message() << c.id << " party level " << level);
            // The slot functions use integer division where they halve. For 576 at level 10 the
            // DEF amount is -(10 + 17 + 9 / 2) = -31, with a chance of 5 x 10 + 75 = 125.
            if (CSpell* s = BuiltBy(h, c.id, 0, 13, level)) ExpectValues(*s, p, 5 + p.baseCost, partyPower, c.partySlots(level));
        }
        SCOPED_TRACE(testing::Message() << c.id << " enemy level " << level);
        CSpell* s = h.Build(c.id, 13, 0, level);
        // A failed assertion returns from this lambda only, so it skips the enemy checks of this
        // one case and level.
        ASSERT_NE(s, nullptr);
        switch (c.kind) {
        // The cost of the overheat applies here as well: 562 is expected to cost an enemy 5 + 15 =
        // 20.
        case NONE: ExpectValues(*s, p, 5 + p.baseCost, partyPower, c.partySlots(level)); break;
        case GAUGE: {
            // A copy, since the table is const. For 557 only the gauge changes, from 9500 to 2500,
            // and the cost becomes 0; target, hit and status entries stay those of the party.
            Values v = p;
            v.gauge = c.enemy.gauge;
            ExpectValues(*s, v, 0, partyPower, c.partySlots(level));
            break;
        }
        case FULL:
            // Power is taken as written at every level, but the entries may still grow. 591 has no
            // enemy function and falls back to the party's: at level 2 its poison has the chance 4
            // x 2 + 60 = 68, while power stays 140.
            ExpectValues(*s, c.enemy, 0, c.enemy.power, (c.enemySlots ? c.enemySlots : c.partySlots)(level));
            break;
        }
    });
}

// A passive skill of the caster changes coefficients after the status entries.
TEST_F(Chara550Values, PassiveSkillsSetTheCoefficientsTheirSpellsName) {
    // Both skills are learned before the first build, because the coefficients are read straight
    // after construction and no spell is played.
    h.Learn(1, 400, 3);
    h.Learn(1, 488, 1);
    // The coefficient is an index. For 550 to 553 it is the one their own values leave at 0, so 30
    // can come only from a skill; for 572 it is the main one, raised from 135 to 165.
    struct Row {
        int id, coefficient, value;
    } rows[] = {{550, 1, 30}, {551, 1, 30}, {552, 0, 30}, {553, 1, 30}, {572, 0, 165}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.id);
        CSpell* s = h.Build(r.id, 0, 13);
        EXPECT_EQ(s->damageCoefficients[r.coefficient], r.value);
    }
    // The skill adds a second coefficient to 552 and must not replace its own 200 at index 1.
    EXPECT_EQ(h.Build(552, 0, 13)->damageCoefficients[1], 200);
    // An enemy has no passive skills: its own values stand.
    EXPECT_EQ(h.Build(553, 13, 0)->damageCoefficients[1], 0);
}

// The two cures of paralysis and weight exist only when their rolls at
// construction succeed (4L + 60 in 100 each); the cure of silence always.
TEST_F(Chara550Values, ThePurifyingWindRollsForTwoOfItsCures) {
    int both = 0, neither = 0, builds = 0;
    // Level 1 is fixed so that the chance is 4 x 1 + 60 = 64 for each cure. Of 400 builds about
    // 164 should have both, 52 neither and 184 just one; the last group is not counted.
    for (int n = 0; n < 400; n++) {
        CSpell* s = h.Build(593, 0, 0, 1);
        builds++;
        EXPECT_EQ(s->statusSlots[SILENCE].amount, -1);
        EXPECT_EQ(s->statusSlots[SILENCE].chance, 10000);
        for (int state : {PARALYSIS, HEAVY}) {
            const StatusSlot& slot = s->statusSlots[state];
            // A slot is either wholly empty or wholly set. An amount without its chance, or the
            // reverse, fails here, which lets the lines below judge by the amount alone.
            EXPECT_TRUE((slot.amount == 0 && slot.chance == 0) || (slot.amount == -1 && slot.chance == 10000)) << state;
        }
        const bool p = s->statusSlots[PARALYSIS].amount == -1, w = s->statusSlots[HEAVY].amount == -1;
        both += p && w;
        neither += !p && !w;
    }
    // 64 % each: both succeed about 41 % of builds, neither about 13 %.
    EXPECT_GT(both, builds / 4);
    // The limits lie far below the expected counts, 100 against about 164 and 20 against about 52,
    // so that chance alone hardly ever fails the test. Fewer builds would narrow that margin.
    EXPECT_GT(neither, builds / 20);
}

}  // namespace
