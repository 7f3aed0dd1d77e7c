// The spells 600-648 of roster characters 21-30: the ids the factories
// serve, and the values of every class for a party and an enemy caster at
// levels 1, 2 and 10.
#include <gtest/gtest.h>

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

// Both the factory check and the value table run against this set, so a spell added here also
// needs a row in kCases. The last test walks it too, building every id except 607 to see that it
// draws no random number.
const std::set<int> kIds = {600, 601, 602, 605, 606, 607, 610, 611, 612, 613, 615, 616, 617, 620, 625, 626, 627,
                            630, 631, 632, 633, 635, 636, 637, 638, 640, 641, 642, 643, 644, 645, 646, 647, 648};
// Ids of the block built by other work, served by the same set.
const std::set<int> kOthersOfTheSet = {650, 651, 652, 653, 654, 655, 656, 657, 658, 660, 661, 662, 663, 665,
                                       666, 667, 668, 669, 670, 671, 672, 673, 674, 675, 676, 680, 681, 682,
                                       683, 684, 685, 686, 687, 688, 690, 691, 692, 693, 695, 696, 697, 698};

class Chara600Values : public SpellSetTest {
protected:
    void SetUp() override {
        StartBattle({13, 14});
        // The value checks expect 5 + baseCost from a party caster, and from an enemy whose row is
        // NONE, so this 5 and the one in those sums have to change together.
        Overheat(5);  // both casters
    }
};

TEST_F(Chara600Values, TheFactoriesServeExactlyTheIdsOfTheSet) {
    // A std::set drops duplicates silently, so an id typed twice in kIds would show up here as a
    // smaller size.
    EXPECT_EQ(kIds.size(), 34u);
    ExpectFactoryServes(h, CreateChara600Spell, kIds,
                        {.first = 600, .last = 649, .foreign = {0, 599, 650, 700, 10600, 20600}, .alsoServed = kOthersOfTheSet});
}

using Slot = SlotValue;
using Slots = std::function<std::vector<Slot>(int level)>;

// One caster side's expected numbers. ExpectValues does not read baseCost or power from here: the
// caller works out the final cost and power for the level and passes them separately.
struct Values {
    int baseCost, target, element;
    int coefficients[4];
    int shares[2];
    // power is the level 1 figure that Power() scales. gauge holds at every level except for 647,
    // where the 3700 in the table is only the level 1 result of the formula in ExpectValues.
    int power, hit, gauge;
};

// FULL: the enemy values replace the party's (cost 0, power fixed unless
// `enemyRule`); NONE: an enemy gets the party values, its cost included.
enum EnemyKind { FULL, NONE };
// A row pairs the party's values with the enemy's. For a NONE row the enemy members stay empty and
// are never read, because the enemy build is compared with the party's values.
struct Case {
    int id;
    Values party;
    // Must hold a callable, NO_SLOTS at the least: it is called without a test, and calling an
    // empty std::function throws.
    Slots partySlots;
    EnemyKind kind;
    Values enemy;
    Slots enemySlots;  // nullptr: as the party's
    // When true, the enemy's power grows with the level as the party's does. Only 636 sets it: its
    // 128 becomes 128 + 6 * 9 = 182 at level 10, while the enemy's 60 for 600 stays 60.
    bool enemyRule = false;
};

constexpr int ONE = 0, ROW = 1, ALL = 3, ALLY = 10, SELF = 20, EVERYONE = 30;
constexpr int FIRE = 0, COLD = 1, WIND = 2, NATURE = 3, MYSTIC = 4, SPIRIT = 5, DARK = 6, PHYS = 7;
// FiveStats and the 607 test loop from ATK to SPD by adding one, so they depend on these five
// states being consecutive and in this order.
constexpr int ATK = STATE_ATK, DEF = STATE_DEF, MAG = STATE_MAG, MND = STATE_MND, SPD = STATE_SPD;
constexpr int POISON = STATE_POISON, PARALYSIS = STATE_PARALYSIS, HEAVY = STATE_HEAVY, SHOCK = STATE_SHOCK,
              SILENCE = STATE_SILENCE, TERROR = STATE_TERROR;

// An empty list means that no status slot is expected, which differs from nullptr in enemySlots,
// where the party's slots are used instead. It has to stay above kCases, which copies it while the
// file's globals are being initialised.
const Slots NO_SLOTS = [](int) { return std::vector<Slot>{}; };
// The list is captured by value, so the returned function stays valid after the braced list in the
// table row is gone.
Slots Fixed(std::vector<Slot> slots) {
    return [slots](int) { return slots; };
}
// Gives all five statistics the same amount and a chance that rises with the level. For 605,
// FiveStats(-33, 87, 3) expects -33 at chance 90 on level 1 and at 117 on level 10.
Slots FiveStats(int amount, int chanceBase, int chanceStep) {
    return [=](int L) {
        std::vector<Slot> v;
        for (int k = ATK; k <= SPD; k++) v.push_back({k, amount, chanceBase + chanceStep * L});
        return v;
    };
}
// Lists one slot per state with amount -1, the value this table uses for a cure, and the same
// chance at every level.
Slots Cures(std::vector<int> states, int chance) {
    return [=](int) {
        std::vector<Slot> v;
        for (int k : states) v.push_back({k, -1, chance});
        return v;
    };
}

// clang-format off
const Case kCases[] = {
    {600, {3, ONE, PHYS, {0, 200, 0, 0}, {0, 50}, 112, 0, 5500}, NO_SLOTS, FULL, {0, ONE, PHYS, {0, 200, 0, 0}, {0, 50}, 60, 0, 5500}, nullptr},
    {601, {3, ONE, WIND, {0, 140, 0, 0}, {0, 50}, 140, 0, 6800}, NO_SLOTS, FULL, {0, ONE, WIND, {0, 105, 0, 0}, {0, 50}, 105, 0, 6000}, nullptr},
    {602, {3, ONE, COLD, {0, 110, 0, 0}, {0, 50}, 220, 0, 5500}, NO_SLOTS, FULL, {0, ONE, COLD, {0, 50, 0, 0}, {0, 50}, 250, 0, 5500}, nullptr},
    {605, {3, EVERYONE, DARK, {0, 0, 0, 0}, {0, 0}, 0, 10000, 6000}, FiveStats(-33, 87, 3),
     FULL, {0, EVERYONE, DARK, {0, 0, 0, 0}, {0, 0}, 0, 10000, 7000}, nullptr},
    {606, {5, ALL, DARK, {0, 150, 0, 0}, {0, 50}, 100, 0, 4000}, NO_SLOTS, FULL, {0, ALL, DARK, {0, 80, 0, 0}, {0, 50}, 150, 10, 4000}, nullptr},
    // 607's five statistics are drawn at each build (their own case below).
    {607, {4, ROW, FIRE, {0, 140, 0, 0}, {0, 50}, 140, 0, 4500}, NO_SLOTS, FULL, {0, ROW, FIRE, {0, 100, 0, 0}, {0, 50}, 100, 0, 3000}, nullptr},
    {610, {1, ONE, PHYS, {115, 0, 0, 0}, {50, 0}, 115, 0, 8400}, [](int L) { return std::vector<Slot>{{SHOCK, 10000, 4 * L + 36}}; },
     FULL, {0, ONE, PHYS, {100, 0, 0, 0}, {50, 0}, 100, 0, 8400}, Fixed({{SHOCK, 10000, 120}})},
    {611, {4, ONE, DARK, {100, 100, 0, 0}, {50, 0}, 112, 0, 6000},
     [](int L) { return std::vector<Slot>{{TERROR, 10000, 4 * L + 36}, {DEF, -25, 4 * L + 46}}; },
     FULL, {0, ONE, DARK, {60, 60, 0, 0}, {50, 0}, 100, 0, 6000}, Fixed({{TERROR, 50000, 100}, {DEF, -150, 100}})},
    {612, {4, ROW, PHYS, {150, 0, 0, 0}, {50, 0}, 150, 0, 5200}, [](int L) { return std::vector<Slot>{{DEF, -25, 4 * L + 56}}; },
     FULL, {0, ROW, PHYS, {66, 0, 0, 0}, {50, 0}, 130, 0, 3300}, Fixed({{DEF, -25, 80}})},
    {613, {6, ALL, FIRE, {90, 90, 0, 0}, {0, 50}, 140, 0, 3000}, NO_SLOTS, FULL, {0, ALL, FIRE, {44, 44, 0, 0}, {0, 50}, 130, 0, 0}, nullptr},
    {615, {10, ALL, MYSTIC, {0, 156, 0, 0}, {0, 5}, 156, 0, 1800}, NO_SLOTS, FULL, {0, ALL, MYSTIC, {0, 100, 0, 0}, {0, 5}, 156, 0, 0}, nullptr},
    {616, {4, ALL, FIRE, {0, 132, 0, 0}, {0, 50}, 140, 0, 4800}, NO_SLOTS, FULL, {0, ALL, FIRE, {0, 90, 0, 0}, {0, 50}, 120, 0, 4800}, nullptr},
    {617, {4, ALL, FIRE, {0, 88, 0, 0}, {0, 50}, 240, 0, 4000}, [](int L) { return std::vector<Slot>{{MND, -(2 * L + 18), 2 * L + 110}}; },
     FULL, {0, ALL, FIRE, {0, 66, 0, 0}, {0, 50}, 240, 0, 4000}, nullptr},
    {620, {4, ALL, MYSTIC, {0, 128, 0, 0}, {0, 50}, 128, 100000, 4000}, [](int L) { return std::vector<Slot>{{SILENCE, 20000, 4 * L + 36}}; },
     NONE, {}, nullptr},
    {625, {2, ONE, NATURE, {166, 0, 0, 0}, {50, 0}, 150, 0, 5800}, NO_SLOTS, FULL, {0, ONE, NATURE, {120, 0, 0, 0}, {50, 0}, 120, 0, 5800}, nullptr},
    {626, {7, ONE, PHYS, {250, 0, 0, 0}, {25, 0}, 150, -25, 0}, NO_SLOTS, FULL, {0, ONE, PHYS, {200, 0, 0, 0}, {50, 0}, 200, -25, 4000}, nullptr},
    {627, {3, ONE, SPIRIT, {100, 0, 0, 0}, {50, 0}, 125, 25, 5500},
     [](int L) { return std::vector<Slot>{{PARALYSIS, 3000, 4 * L + 82}, {HEAVY, 10000, 4 * L + 62}, {SILENCE, 10000, 4 * L + 62}}; },
     FULL, {0, ONE, SPIRIT, {100, 0, 0, 0}, {50, 0}, 100, 0, 5500}, nullptr},
    {630, {2, ONE, SPIRIT, {120, 0, 0, 0}, {50, 0}, 180, 0, 8000}, NO_SLOTS, NONE, {}, nullptr},
    {631, {3, ONE, PHYS, {200, 0, 0, 0}, {25, 0}, 160, 32, 4800}, NO_SLOTS, NONE, {}, nullptr},
    {632, {4, SELF, SPIRIT, {-40, -40, 0, 0}, {0, 0}, 100, 10000, 3600}, NO_SLOTS, NONE, {}, nullptr},
    {633, {1, ALLY, SPIRIT, {-16, -16, 0, 0}, {0, 0}, 100, 10000, 6500}, Cures({POISON, PARALYSIS, SILENCE}, 1000),
     FULL, {0, ALLY, SPIRIT, {-1200, -1200, 0, 0}, {0, 0}, 100, 10000, 6500},
     Fixed({{POISON, -1, 2000}, {PARALYSIS, -1, 2000}, {SILENCE, -1, 2000}, {HEAVY, -1, 1000}, {TERROR, -1, 1000}})},
    {635, {4, ONE, FIRE, {0, 150, 0, 0}, {50, 0}, 150, 0, 5000}, NO_SLOTS, FULL, {0, ONE, FIRE, {0, 140, 0, 0}, {50, 0}, 140, 10, 5000}, nullptr},
    {636, {6, ALL, PHYS, {0, 160, 0, 0}, {50, 0}, 120, 0, 4000}, NO_SLOTS, FULL, {0, ALL, PHYS, {0, 100, 0, 0}, {50, 0}, 128, 0, 3500}, nullptr, true},
    {637, {5, ROW, MYSTIC, {0, 120, 0, 0}, {0, 50}, 200, 0, 3600}, NO_SLOTS, FULL, {0, ROW, MYSTIC, {0, 70, 0, 0}, {0, 50}, 175, 10, 3600}, nullptr},
    {638, {5, ALL, PHYS, {0, 80, 0, 0}, {0, 50}, 240, 100, 4000},
     [](int L) { return std::vector<Slot>{{SPD, -(4 * L + 16), 100}, {PARALYSIS, 4000, 80}, {HEAVY, 16000, 80}}; },
     FULL, {0, ALL, PHYS, {0, 100, 0, 0}, {0, 50}, 100, 100, 4000},
     [](int L) { return std::vector<Slot>{{SPD, -(8 * L + 52), 60}, {PARALYSIS, 8000, 60}, {HEAVY, 24000, 60}}; }},
    {640, {6, ALL, FIRE, {0, 156, 0, 0}, {0, 50}, 140, 60, 3200}, NO_SLOTS, NONE, {}, nullptr},
    {641, {5, ALL, COLD, {0, 170, 0, 0}, {0, 50}, 110, 10, 4400}, NO_SLOTS, NONE, {}, nullptr},
    {642, {5, ALL, WIND, {0, 112, 0, 0}, {0, 50}, 180, 20, 4400}, NO_SLOTS, NONE, {}, nullptr},
    {643, {5, ALL, NATURE, {0, 136, 0, 0}, {0, 50}, 136, 20, 4400}, NO_SLOTS, NONE, {}, nullptr},
    {644, {6, ONE, MYSTIC, {0, 170, 0, 0}, {0, 50}, 170, 0, 5000}, NO_SLOTS, NONE, {}, nullptr},
    {645, {5, ALL, COLD, {0, 128, 0, 0}, {0, 50}, 140, 0, 4000}, Fixed({{ATK, -20, 100}}),
     FULL, {0, ALL, COLD, {0, 66, 0, 0}, {0, 50}, 164, 0, 4000}, nullptr},
    {646, {5, ALL, MYSTIC, {0, 120, 0, 0}, {0, 50}, 150, 25, 4000}, Fixed({{MAG, -20, 100}}),
     FULL, {0, ALL, MYSTIC, {0, 66, 0, 0}, {0, 50}, 164, 25, 4000}, nullptr},
    // 647's gauge grows with the level (checked in ExpectValues).
    {647, {5, ALLY, DARK, {0, 0, 0, 0}, {0, 0}, 100, 10000, 3700}, Cures({POISON, PARALYSIS, HEAVY, TERROR, SILENCE}, 10000),
     NONE, {}, nullptr},
    {648, {8, ALL, DARK, {0, 140, 0, 0}, {0, 50}, 188, 0, 1800}, Fixed({{HEAVY, 20000, 100}}), NONE, {}, nullptr},
};
// clang-format on

int Power(int power, int level) { return level < 2 ? power : power + power * 50 / 1000 * (level - 1); }

// Compares one built spell with the table. cost and power arrive ready for the caster and level,
// so the same function serves the party, the FULL enemy and the NONE enemy.
void ExpectValues(CSpell& s, const Values& v, int cost, int power, const std::vector<Slot>& slots) {
    // 647 takes its gauge from the spell's level instead of the table: 3700 at level 1, 4000 at
    // level 2 and 6400 at level 10. std::to_array turns the plain arrays into std::array copies.
    ExpectBuiltValues(s, {cost, v.target, {v.element}, std::to_array(v.coefficients), std::to_array(v.shares), power, v.hit, s.id == 647 ? 300 * s.level + 3400 : v.gauge});
    // 607's row says NO_SLOTS although a build may have lowered any of the five statistics, so
    // their states are named here as an exception. Without it the comparison would fail on most
    // builds.
    ExpectStatusSlots(s, slots, s.id == 607 ? std::set<int>{ATK, DEF, MAG, MND, SPD} : std::set<int>{});
}

TEST_F(Chara600Values, EveryClassIsBuiltForAPartyAndAnEnemyCaster) {
    ForEachCaseAndLevel(kCases, kIds, [&](const Case& c, int level) {
        const Values& p = c.party;
        {
            // The extra braces end this trace before the enemy half starts, so an enemy failure is
            // not also labelled as a party one.
            SCOPED_TRACE(testing::Message() << c.id << " party level " << level);
            if (CSpell* s = BuiltBy(h, c.id, 0, 13, level)) ExpectValues(*s, p, 5 + p.baseCost, Power(p.power, level), c.partySlots(level));
        }
        SCOPED_TRACE(testing::Message() << c.id << " enemy level " << level);
        CSpell* s = h.Build(c.id, 13, 0, level);
        // Inside the lambda a failed ASSERT returns from this one call only, so the remaining
        // cases and levels can still run.
        ASSERT_NE(s, nullptr);
        if (c.kind == NONE) {
            ExpectValues(*s, p, 5 + p.baseCost, Power(p.power, level), c.partySlots(level));
        } else {
            const int power = c.enemyRule ? Power(c.enemy.power, level) : c.enemy.power;
            // An empty enemySlots falls back to the party's function, called with the same level.
            // For 617 the enemy thus also gets MND -20 at chance 112 on level 1.
            ExpectValues(*s, c.enemy, 0, power, (c.enemySlots ? c.enemySlots : c.partySlots)(level));
        }
    });
}

// The examples of the level rule: the powers at levels 3, 10, 11 and 101.
TEST_F(Chara600Values, TheLevelRuleGivesThePowersOfItsExamples) {
    struct Row {
        // The powers are written out by hand so that they check the rule independently of Power().
        // The step is cut to a whole number before it is multiplied: 112 * 50 / 1000 is 5, so
        // level 10 gives 112 + 5 * 9 = 157, whereas rounding at the end would give 162.
        int id, actor, level, power;
    } rows[] = {{600, 0, 10, 157}, {601, 0, 10, 203}, {602, 0, 10, 319}, {635, 0, 3, 164}, {635, 13, 3, 140},
                {636, 13, 11, 188}, {640, 0, 3, 154}, {640, 13, 3, 154}, {632, 13, 101, 600}, {647, 0, 3, 110}};
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.id << " level " << r.level);
        // The target is taken from the side opposite the actor. The two 635 rows show the
        // difference between casters: 164 for the party at level 3, but a fixed 140 for the enemy.
        EXPECT_EQ(h.Build(r.id, r.actor, r.actor == 0 ? 13 : 0, r.level)->powerPercent, r.power);
    }
    // Pins the gauge formula with a literal: 300 * 3 + 3400 = 4300.
    EXPECT_EQ(h.Build(647, 0, 1, 3)->gaugeAfterAction, 4300);
}

// 607 lowers each of ATK, DEF, MAG, MND and SPD on a draw of 0 in 0-2 at
// every build, the cost check of the menu included.
TEST_F(Chara600Values, TheTwinFireballsDrawWhichStatisticsTheyLower) {
    int chosen[5] = {}, none = 0, all = 0;
    const int builds = 600;
    for (int n = 0; n < builds; n++) {
        // Even builds are cast by the party and odd ones by the enemy, so the counts below cover
        // both casters in equal parts.
        CSpell* s = h.Build(607, n % 2 == 0 ? 0 : 13, n % 2 == 0 ? 13 : 0, 2);
        int count = 0;
        for (int k = ATK; k <= SPD; k++) {
            const StatusSlot& slot = s->statusSlots[k];
            const bool on = slot.amount == -25;
            // A slot is either fully set, -25 with chance 74, or fully empty. A chance left on an
            // unlowered statistic fails here.
            EXPECT_TRUE(on ? slot.chance == 74 : slot.amount == 0 && slot.chance == 0) << k;
            chosen[k - ATK] += on;
            count += on;
        }
        none += count == 0;
        all += count == 5;
    }
    for (int k = 0; k < 5; k++) {
        // With 600 builds about 200 hits are expected per statistic. The bounds of 150 and 240
        // leave room for chance but would catch odds of one in two or one in five.
        EXPECT_GT(chosen[k], builds / 4) << k;  // one in three
        EXPECT_LT(chosen[k], builds * 2 / 5) << k;
    }
    EXPECT_GT(none, 0);  // (2/3)^5 of the builds
    // All five together come up in (1/3)^5 = 1/243 of the builds, about 2 or 3 in 600, so fewer
    // than 12 is a wide limit. A single draw shared by the five would give about 200.
    EXPECT_LT(all, builds / 50);
    // Exactly five draws, one per statistic in order ATK to SPD; no other
    // class of the set draws while it is built.
    for (uint32_t seed : {1u, 2u, 3u, 77u}) {
        SCOPED_TRACE(seed);
        SeedRandom(seed);
        bool lowered[5];
        // Replays the draws the build is expected to make. RandomInt includes its upper bound, so
        // RandomInt(2) gives 0, 1 or 2 and a statistic is lowered one time in three.
        for (bool& l : lowered) l = RandomInt(2) == 0;
        // The sixth number of the sequence. After the same seed and one build, the next draw must
        // equal it, which fails if the build drew more or fewer than five numbers.
        const int next = RandomInt(1000000);
        // The seed has to be set again right before the build, since the prediction above has
        // already used up the sequence.
        SeedRandom(seed);
        CSpell* s = h.Build(607, 0, 13);
        for (int k = 0; k < 5; k++) EXPECT_EQ(s->statusSlots[ATK + k].amount == -25, lowered[k]) << k;
        EXPECT_EQ(RandomInt(1000000), next);
    }
    for (int id : kIds) {
        if (id == 607) continue;
        SeedRandom(5);
        // The same method with no draws expected: the first number after seeding must still be the
        // next one once the spell has been built.
        const int first = RandomInt(1000000);
        SeedRandom(5);
        h.Build(id, 0, 13);
        EXPECT_EQ(RandomInt(1000000), first) << id;
    }
}

}  // namespace
