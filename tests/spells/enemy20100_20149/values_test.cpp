// The numbers the enemy skills 20100-20149 are built with: the factory's
// ids, every class against its hand-checked row for a party and an enemy
// caster at levels 1, 2 and 10, and the status slots after the passives.
#include <gtest/gtest.h>

#include <cstring>
#include <set>

#include "platform/platform.h"
#include "spells/enemy20100_20149/enemy20100.h"
#include "spells/spell_factory.h"
#include "spells/spell_sets.h"
#include "tests/support/spells/set_checks.h"

namespace {

using namespace spell_checks;

// Target codes as a built spell carries them in its target value. They are plain integers with
// gaps between the groups, so a new code must match the number the spell classes store, not the
// next free one.
constexpr int ONE = 0, ROW = 1, PIERCE = 2, ALL = 3, ALLY = 10, ALLIES = 13, SELF = 20;
// Element codes for the rows. The numbering skips 2, so the values are written out one by one
// instead of being counted up.
constexpr int FIRE = 0, COLD = 1, NATURE = 3, MYSTIC = 4, SPIRIT = 5, DARK = 6, PHYS = 7;

// One expected result per spell id. The same row has to hold for a party caster and an enemy
// caster, so nothing that depends on the caster's side belongs here.
struct Row {
    int id, target, element;
    // A share sits at the same index as the coefficient it goes with: 20124 has 55 and 55 with
    // shares 25 and 25, and 20105 uses only the second place of both. 20141 shows that a
    // coefficient can also stand without a share.
    int coefficients[4], shares[2];
    // The powers are for levels 1, 2 and 10. Except for the flat 20107, they grow by 5 percent of
    // the level 1 power per level, with that step cut to a whole number first: 150 gives a step of
    // 7, so 157 at level 2 and 150 + 9 * 7 = 213 at level 10. Cutting only the final sum would
    // give 217.
    int power1, power2, power10, hitBonus, gauge, cost;
};
// clang-format off
const Row kRows[] = {
    {20100, ONE,    DARK,   {115, 0, 0, 0}, {50, 0},  115, 120, 160, 15, 7000, 0},
    {20101, ALL,    DARK,   {33, 0, 0, 0},  {50, 0},  300, 315, 435, 50, 2000, 0},
    {20102, ONE,    DARK,   {0, 0, 0, 0},   {0, 0},   100, 105, 145, 10000, 6600, 0},
    {20103, ALL,    MYSTIC, {0, 0, 0, 0},   {0, 0},   100, 105, 145, 20, 3600, 0},
    {20104, ALL,    NATURE, {0, 0, 0, 0},   {0, 0},   0, 0, 0, 10000, -1, 0},
    {20105, ALL,    DARK,   {0, 33, 0, 0},  {0, 50},  150, 157, 213, 0, 7500, 0},
    {20106, ALL,    DARK,   {0, 0, 0, 0},   {0, 0},   0, 0, 0, 10000, 1000, 0},
    {20107, ALL,    DARK,   {0, 50, 0, 0},  {0, 50},  100, 100, 100, 0, 3000, 0},
    {20108, ONE,    MYSTIC, {0, 50, 0, 0},  {0, 50},  100, 105, 145, 10000, 3000, 0},
    {20109, SELF,   DARK,   {0, 0, 0, 0},   {0, 0},   0, 0, 0, 10000, 5000, 0},
    {20110, ONE,    SPIRIT, {0, 0, 0, 0},   {0, 0},   0, 0, 0, 10000, 5000, 0},
    {20111, ALL,    SPIRIT, {128, 0, 0, 0}, {50, 0},  128, 134, 182, 10, 4000, 0},
    {20112, ALL,    DARK,   {0, 0, 0, 0},   {0, 0},   0, 0, 0, 10000, 0, 0},
    {20113, ALL,    DARK,   {0, 0, 0, 0},   {0, 0},   0, 0, 0, 10000, 0, 0},
    {20115, ALL,    MYSTIC, {0, 150, 0, 0}, {0, 50},  150, 157, 213, 0, 500, 0},
    {20116, ALL,    DARK,   {0, 33, 0, 0},  {0, 50},  100, 105, 145, 0, 2500, 0},
    {20117, SELF,   SPIRIT, {0, 0, 0, 0},   {0, 0},   0, 0, 0, 10000, 0, 0},
    {20118, SELF,   SPIRIT, {0, 0, 0, 0},   {0, 0},   100, 105, 145, 1000000, 1000, 0},
    {20119, SELF,   SPIRIT, {0, 0, 0, 0},   {0, 0},   0, 0, 0, 1000000, 1000, 0},
    {20120, SELF,   SPIRIT, {0, 0, 0, 0},   {0, 0},   0, 0, 0, 1000000, 1000, 0},
    {20121, ONE,    PHYS,   {112, 0, 0, 0}, {50, 0},  112, 117, 157, 10000, 2000, 0},
    {20122, ALL,    SPIRIT, {0, 100, 0, 0}, {0, 50},  128, 134, 182, 20, 1000, 0},
    {20123, SELF,   SPIRIT, {0, 0, 0, 0},   {0, 0},   0, 0, 0, 0, 7500, 0},
    {20124, ALL,    SPIRIT, {55, 55, 0, 0}, {25, 25}, 150, 157, 213, 0, 2500, 0},
    {20125, ONE,    SPIRIT, {140, 0, 0, 0}, {50, 0},  100, 105, 145, 20, 3000, 0},
    {20126, SELF,   SPIRIT, {0, 0, 0, 0},   {0, 0},   0, 0, 0, 1000000, 4000, 0},
    {20127, ONE,    SPIRIT, {100, 0, 0, 0}, {50, 0},  132, 138, 186, 0, 2400, 0},
    {20128, SELF,   NATURE, {0, 0, 0, 0},   {0, 0},   0, 0, 0, 1000000, 6500, 0},
    {20129, SELF,   SPIRIT, {0, 0, 0, 0},   {0, 0},   0, 0, 0, 1000000, 2500, 0},
    {20130, ALL,    SPIRIT, {0, 0, 0, 0},   {0, 0},   0, 0, 0, 100000, -1, 0},
    {20131, ALL,    NATURE, {60, 0, 0, 0},  {50, 0},  100, 105, 145, 0, 3000, 0},
    {20132, ALL,    FIRE,   {0, 100, 0, 0}, {0, 50},  128, 134, 182, 0, 2500, 0},
    {20133, ALL,    COLD,   {0, 100, 0, 0}, {0, 50},  128, 134, 182, 0, 2500, 0},
    {20134, ALL,    SPIRIT, {0, 100, 0, 0}, {0, 50},  200, 210, 290, 30, 1000, 0},
    {20135, SELF,   NATURE, {0, 0, 0, 0},   {0, 0},   0, 0, 0, 1000000, 6500, 0},
    {20136, ALLY,   DARK,   {0, 0, 0, 0},   {0, 0},   0, 0, 0, 10000, 5000, 0},
    {20137, ALL,    MYSTIC, {0, 0, 0, 0},   {0, 0},   0, 0, 0, 10000, 5000, 0},
    {20138, ALLY,   MYSTIC, {0, 0, 0, 0},   {0, 0},   0, 0, 0, 100000, 6000, 0},
    {20139, ALL,    COLD,   {0, 0, 0, 0},   {0, 0},   0, 0, 0, 100000, 5000, 0},
    {20140, ALLY,   COLD,   {0, 0, 0, 0},   {0, 0},   0, 0, 0, 100000, 5000, 0},
    {20141, ONE,    PHYS,   {100, 0, 0, 0}, {0, 0},   100, 105, 145, 0, 5000, 0},
    {20142, SELF,   SPIRIT, {0, 0, 0, 0},   {0, 0},   0, 0, 0, 1000000, 1000, 0},
    {20143, ALLIES, SPIRIT, {0, 0, 0, 0},   {0, 0},   0, 0, 0, 100000, 4000, 7},
    {20144, ALLY,   SPIRIT, {0, 0, 0, 0},   {0, 0},   100, 105, 145, 10000, 5000, 0},
    {20145, SELF,   SPIRIT, {0, 0, 0, 0},   {0, 0},   0, 0, 0, 0, 7500, 0},
    {20146, ALLIES, SPIRIT, {0, 0, 0, 0},   {0, 0},   0, 0, 0, 100000, 6600, 0},
    {20147, ALLY,   FIRE,   {0, 0, 0, 0},   {0, 0},   0, 0, 0, 100000, 3300, 0},
    {20148, PIERCE, DARK,   {70, 0, 0, 0},  {50, 0},  100, 105, 145, 20, 3800, 0},
    {20149, ONE,    DARK,   {108, 0, 0, 0}, {50, 0},  108, 113, 153, 20, 5400, 0},
};
// clang-format on

// The status slots a class writes, as amount and chance at levels 1, 2 and
// 10 for a caster whose passives write nothing.
struct Status {
    // The state is used directly as the index into the spell's statusSlots. An id appears once for
    // each slot it writes, so 20100 has four entries.
    int id, state;
    // Both arrays run in step with kLevels. Flat entries repeat their number; growing ones add a
    // fixed step per level, such as the terror of 20105 with 10000 + 5000 * 9 = 55000 at level 10,
    // or the chance of 20107, which goes from 75 to 76 to 84.
    int amount[3], chance[3];
};
constexpr int P = STATE_POISON, PA = STATE_PARALYSIS, HE = STATE_HEAVY, SH = STATE_SHOCK, TE = STATE_TERROR,
              SI = STATE_SILENCE, DE = STATE_DEATH;
constexpr int AT = STATE_ATK, DF = STATE_DEF, MG = STATE_MAG, MN = STATE_MND, SP = STATE_SPD;
// clang-format off
const Status kStatuses[] = {
    {20100, P, {12000, 12000, 12000}, {80, 80, 80}},      {20100, PA, {6000, 6000, 6000}, {80, 80, 80}},
    {20100, TE, {16000, 16000, 16000}, {80, 80, 80}},     {20100, SI, {12000, 12000, 12000}, {80, 80, 80}},
    {20101, SP, {-100, -100, -100}, {100, 100, 100}},     {20101, HE, {10000, 10000, 10000}, {100, 100, 100}},
    {20102, SP, {-100, -100, -100}, {100, 100, 100}},     {20102, PA, {10000, 10000, 10000}, {100, 100, 100}},
    {20102, TE, {10000, 10000, 10000}, {100, 100, 100}},
    {20105, TE, {10000, 15000, 55000}, {80, 80, 80}},
    {20107, DE, {10000, 10000, 10000}, {75, 76, 84}},
    {20109, AT, {33, 33, 33}, {100, 100, 100}},           {20109, MG, {33, 33, 33}, {100, 100, 100}},
    {20110, DE, {100, 100, 100}, {500, 500, 500}},
    {20116, AT, {-10, -20, -100}, {100, 100, 100}},       {20116, SP, {-10, -20, -100}, {100, 100, 100}},
    {20117, DF, {100, 100, 100}, {10000, 10000, 10000}},  {20117, MN, {100, 100, 100}, {10000, 10000, 10000}},
    {20122, PA, {5000, 5000, 5000}, {66, 66, 66}},        {20122, DE, {100, 100, 100}, {66, 66, 66}},
    {20130, AT, {-1, -2, -10}, {80, 80, 80}},             {20130, SP, {-1, -2, -10}, {80, 80, 80}},
    {20134, SH, {100, 100, 100}, {100, 100, 100}},
    {20136, AT, {40, 42, 58}, {10000, 10000, 10000}},     {20136, SP, {40, 42, 58}, {10000, 10000, 10000}},
    {20138, MG, {1, 2, 10}, {10000, 10000, 10000}},
    {20139, AT, {-10, -20, -100}, {100, 100, 100}},       {20139, MN, {-10, -20, -100}, {100, 100, 100}},
    {20140, DF, {10, 20, 100}, {10000, 10000, 10000}},    {20140, SP, {10, 20, 100}, {10000, 10000, 10000}},
    {20143, DF, {50, 54, 86}, {10000, 10000, 10000}},     {20143, MN, {50, 54, 86}, {10000, 10000, 10000}},
    {20146, AT, {50, 60, 140}, {10000, 10000, 10000}},    {20146, MG, {50, 60, 140}, {10000, 10000, 10000}},
    {20147, AT, {25, 27, 43}, {10000, 10000, 10000}},     {20147, SP, {25, 27, 43}, {10000, 10000, 10000}},
};
// clang-format on

class Enemy20100Values : public SpellSetTest {
protected:
    // Leaves one party member in slot 0 and one enemy in slot 13. Slot 14 stays empty, and the
    // cost test relies on that for its build without an actor.
    void SetUp() override {
        h.AddMember(1, 0);
        h.Start();
        h.AddEnemy(13);
    }
};

// Asks for each id twice, from the set's own factory and from the general one, so an id that is
// built but not routed fails as clearly as one that is not built.
TEST_F(Enemy20100Values, TheFactoryServesExactlyTheBuiltIds) {
    std::set<int> built;
    for (const Row& r : kRows) built.insert(r.id);
    // The set drops duplicates, so a row entered twice would bring the size below 49. The range
    // has 50 ids and 20114 has no row; the loop below therefore expects a null pointer for it from
    // both factories.
    ASSERT_EQ(built.size(), 49u);
    for (int id = 20100; id <= 20199; id++) {
        SCOPED_TRACE(id);
        // The ids from 20150 on belong to the set of 20150-20199, which
        // this factory hands them to.
        const bool served = built.count(id) == 1 || id >= 20150;
        CSpell* own = CreateEnemy20100Spell(id, 1, h.battle.get());
        EXPECT_EQ(own != nullptr, served);
        // EXPECT_EQ lets the test run on after a failure, so the null check has to guard the
        // access to the id. The test owns what the factory returns and gives it back through
        // DeleteSpell.
        if (own != nullptr) {
            EXPECT_EQ(own->id, id);
            DeleteSpell(own);
        }
        CSpell* routed = CreateSpell(id, 1, h.battle.get());
        EXPECT_EQ(routed != nullptr, served) << "the spell factory gives the block to the set";
        if (routed != nullptr) DeleteSpell(routed);
    }
}

TEST_F(Enemy20100Values, EveryClassCarriesItsRowForEitherCaster) {
    ForEachCasterAndLevel(h, kRows, [](const Row& r, int actor, int i, CSpell& s) {
        // The index i counts levels, not level numbers, so the order here must stay the order of
        // kLevels: i = 2 picks the power at level 10.
        const int power[3] = {r.power1, r.power2, r.power10};
        ExpectBuiltValues(s, {r.cost, r.target, {r.element}, std::to_array(r.coefficients), std::to_array(r.shares), power[i], r.hitBonus, r.gauge});
    });
}

// Builds a new spell for each entry and level with the enemy in slot 13 as the caster, then
// compares just the one slot the entry names. A slot that a class writes without an entry here
// goes unnoticed in this test.
TEST_F(Enemy20100Values, TheStatusSlotsFollowTheLevel) {
    for (const Status& st : kStatuses) {
        for (int i = 0; i < 3; i++) {
            SCOPED_TRACE(testing::Message() << st.id << " state " << st.state << " level " << kLevels[i]);
            CSpell* s = h.Build(st.id, 13, 0, kLevels[i]);
            EXPECT_EQ(s->statusSlots[st.state].amount, st.amount[i]);
            EXPECT_EQ(s->statusSlots[st.state].chance, st.chance[i]);
        }
    }
}

// Classes with no status entry leave every slot as the base builds it.
TEST_F(Enemy20100Values, ClassesWithoutStatusesWriteNone) {
    // Collects the ids that have at least one entry in kStatuses. The loop below takes the
    // remaining rows, so adding a status entry for an id also takes that id out of this test.
    std::set<int> withStatuses;
    for (const Status& st : kStatuses) withStatuses.insert(st.id);
    for (const Row& r : kRows) {
        if (withStatuses.count(r.id) != 0) continue;
        SCOPED_TRACE(r.id);
        // Level 10 is the highest level the tables cover, so an amount that grows with the level
        // would stand out most here.
        CSpell* s = h.Build(r.id, 13, 0, 10);
        for (int k = 0; k < SPELL_STATUS_COUNT; k++) {
            EXPECT_EQ(s->statusSlots[k].amount, 0) << k;
            EXPECT_EQ(s->statusSlots[k].chance, 0) << k;
        }
    }
}

// An overheated caster pays its overheat on top of the base cost; an empty
// actor slot counts nothing.
TEST_F(Enemy20100Values, TheCostIsTheCastersOverheat) {
    // The overheat has to be on the unit before the build, because the cost is read from the spell
    // right after it is built.
    h.Unit(13)->stateValues[STATE_OVERHEAT].value = 12;
    // The base cost of 20100 is 0, so the result is the overheat of 12 alone.
    EXPECT_EQ(h.Build(20100, 13, 0)->cost, 12);
    // 20143 has a base cost of 7, which gives 7 + 12 = 19.
    EXPECT_EQ(h.Build(20143, 13, 13)->cost, 19);
    // No unit stands in slot 14, so the build must cope with an empty actor and the cost stays at
    // the base of 0.
    EXPECT_EQ(h.Build(20100, 14, 0)->cost, 0);
}

// Values a passive wrote first are replaced where the row sets them and
// kept where it adds to them.
TEST_F(Enemy20100Values, SetEntriesReplaceAndAddedEntriesKeepWhatWasThere) {
    // Each case mixes the two kinds of entry in its own way at level 1. For 20105 the amount is
    // added, 7 + 10000 = 10007, and the chance is set to 80. For 20122 it is the other way round:
    // the amount is set to 100 and the chance becomes 9 + 66 = 75. For 20143 both are added,
    // giving 57 and 10009.
    struct Case {
        int id, state;
        int amount, chance;  // with 7 and 9 written before the entries
    } cases[] = {
        {20105, STATE_TERROR, 10007, 80}, {20116, STATE_ATK, -3, 100},  {20117, STATE_DEF, 107, 10000},
        {20122, STATE_DEATH, 100, 75},    {20138, STATE_MAG, 1, 10009}, {20143, STATE_MND, 57, 10009},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        CSpell s;
        // 7 and 9 are small and differ from each other, so the result shows which field was added
        // to and which was overwritten.
        s.statusSlots[c.state] = {7, 0, 9};
        // The passives step of the kit writes before the entries: emulate it
        // by building into a spell that already holds values.
        BuildEnemy20100Spell(s, c.id, 1, nullptr);
        EXPECT_EQ(s.statusSlots[c.state].amount, c.amount);
        EXPECT_EQ(s.statusSlots[c.state].chance, c.chance);
    }
}

}  // namespace
