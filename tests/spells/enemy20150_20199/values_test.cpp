// The numbers the enemy skills 20150-20199 are built with: the factory's
// ids, every class against its hand-checked row for a party and an enemy
// caster at levels 1, 2 and 10, and the status slots after the passives.
#include <gtest/gtest.h>

#include <cstring>
#include <set>

#include "platform/platform.h"
#include "spells/enemy20150_20199/enemy20150.h"
#include "spells/spell_factory.h"
#include "spells/spell_sets.h"
#include "tests/support/spells/set_checks.h"

namespace {

using namespace spell_checks;

// Written as plain numbers, not taken from the spell code's own constants, so a renumbering there
// makes the rows fail instead of quietly moving along with it.
constexpr int ONE = 0, ROW2 = 2, ALL = 3, ALLY = 10, ALLIES = 13, SELF = 20;
constexpr int FIRE = 0, COLD = 1, WIND = 2, NATURE = 3, MYSTIC = 4, SPIRIT = 5, DARK = 6, PHYS = 7, VOID = 8;

// One row holds what a single skill must carry. The coefficients stand in the order the spell's
// damageCoefficients are indexed, so {0, 50, 0, 0} expects 50 at index 1 and zero at the other
// three.
struct Row {
    int id, target, element;
    int coefficients[4], shares[2];
    // The three powers belong to levels 1, 2 and 10 and are written out instead of computed, which
    // pins the rounding. In the rows that grow, the step per level is five percent of the base,
    // cut to a whole number before it is multiplied: 150 gives a step of 7, so 157 at level 2 and
    // 150 + 9 * 7 = 213 at level 10. Rows such as 20175 keep one power throughout.
    int power1, power2, power10, hitBonus, gauge, cost;
    // Rows that leave this out get zeros from aggregate initialisation, so their coefficients must
    // stay the same at the tested levels.
    int coefficientStep[4];  // per level above 1 (the grudge's MAG, the flurry's ATK)
};
// clang-format off
const Row kRows[] = {
    {20150, ALL,    DARK,   {0, 50, 0, 0},      {0, 50},  150, 157, 213, 10000, 5000, 0},
    {20151, ONE,    DARK,   {0, 100, 0, 0},     {0, 50},  100, 105, 145, 10000, 5000, 0},
    {20152, ALL,    DARK,   {0, 0, 0, 0},       {0, 0},   0, 0, 0, 10000, 0, 0},
    {20153, ALL,    DARK,   {0, 0, 0, 0},       {0, 0},   0, 0, 0, 10000, 0, 0},
    {20154, SELF,   DARK,   {0, 0, 0, 0},       {0, 0},   0, 0, 0, 1000000, 2500, 0},
    {20155, ALL,    DARK,   {0, 60, 0, 0},      {0, 0},   100, 105, 145, 20, 4000, 0},
    {20156, ALL,    VOID,   {66, 0, 0, 0},      {25, 0},  100, 105, 145, 50, 3500, 0},
    {20157, ALL,    VOID,   {0, 0, 0, 0},       {0, 0},   0, 0, 0, 10000, 3000, 0},
    {20158, ONE,    DARK,   {1000, 0, 0, 0},    {0, 0},   1000, 1050, 1450, 10000, 1000, 0},
    {20159, SELF,   SPIRIT, {0, 0, 0, 0},       {0, 0},   0, 0, 0, 1000000, 2500, 0},
    {20160, ALL,    DARK,   {0, 150, 0, 0},     {0, 50},  150, 157, 213, 20, 100, 0},
    {20161, ALL,    COLD,   {0, 0, 0, 0},       {0, 0},   100, 105, 145, 10000, 2000, 0},
    {20162, ONE,    FIRE,   {150, 0, 0, 0},     {50, 0},  150, 157, 213, 0, 3000, 0},
    {20163, ONE,    COLD,   {0, 72, 0, 0},      {0, 50},  164, 172, 236, 0, 3800, 0},
    {20164, ALL,    NATURE, {0, 50, 0, 0},      {0, 50},  144, 151, 207, 0, 2500, 0},
    {20165, ONE,    WIND,   {0, 100, 0, 0},     {0, 50},  132, 138, 186, 0, 4000, 0},
    {20166, ALL,    NATURE, {0, 80, 0, 0},      {0, 50},  100, 105, 145, 0, 3300, 0},
    {20167, ALL,    VOID,   {0, 0, 0, 0},       {0, 0},   0, 0, 0, 10000, 20000, 0},
    {20168, ALLY,   VOID,   {0, 0, 0, 0},       {0, 0},   0, 0, 0, 10000, 5000, 0},
    {20169, ALLIES, VOID,   {0, 0, 0, 0},       {0, 0},   0, 0, 0, 100000, 5000, 0},
    {20170, SELF,   MYSTIC, {0, 0, 0, 0},       {0, 0},   0, 0, 0, 100000, 20000, 0},
    {20171, ONE,    DARK,   {100, 0, 0, 0},     {50, 0},  100, 105, 145, 0, 6000, 0},
    {20172, ONE,    PHYS,   {0, 0, 0, 0},       {0, 0},   0, 0, 0, 0, 0, 0},
    {20173, ONE,    PHYS,   {0, 0, 0, 0},       {0, 0},   0, 0, 0, 0, 0, 0},
    {20174, ONE,    PHYS,   {66, 0, 0, 0},      {50, 0},  200, 210, 290, 20, 4800, 0},
    {20175, ROW2,   DARK,   {0, 64, 0, 0},      {0, 50},  128, 128, 128, 50, 3200, 0, {0, 1, 0, 0}},
    {20176, ALL,    NATURE, {60, 0, 0, 0},      {50, 0},  100, 100, 100, 0, 3200, 0, {1, 0, 0, 0}},
    {20177, ONE,    COLD,   {100, 0, 0, 0},     {50, 0},  100, 105, 145, 0, 6000, 0},
    {20178, ALLIES, SPIRIT, {0, 0, 0, 0},       {0, 0},   0, 0, 0, 100000, 5000, 0},
    {20179, ALL,    NATURE, {0, 144, 0, 0},     {0, 50},  144, 151, 207, 32, 1000, 0},
    {20180, ALLY,   SPIRIT, {0, 0, 0, 0},       {0, 0},   0, 0, 0, 10000, 7500, 0},
    {20181, ROW2,   WIND,   {88, 0, 0, 0},      {0, 0},   120, 120, 120, 0, 4000, 0},
    {20182, ALLIES, NATURE, {-200, -200, 0, 0}, {0, 0},   200, 210, 290, 10000, 5000, 0},
    {20183, ROW2,   DARK,   {0, 80, 0, 0},      {0, 50},  144, 144, 144, 30, 4000, 0},
    {20184, ALL,    MYSTIC, {0, 0, 0, 0},       {0, 0},   100, 105, 145, 10000, 6500, 0},
    {20185, SELF,   FIRE,   {0, 0, 0, 0},       {0, 0},   100, 105, 145, 10000, -1, 0},
    {20186, ALL,    NATURE, {0, 0, 0, 0},       {0, 0},   100, 105, 145, 10000, 7500, 0},
    {20187, ONE,    PHYS,   {0, 0, 0, 0},       {0, 0},   0, 0, 0, 10000, 0, 0},
    {20188, ONE,    MYSTIC, {100, 0, 0, 0},     {50, 0},  100, 105, 145, 0, 6000, 0},
    {20189, ALL,    WIND,   {30, 0, 0, 0},      {50, 0},  100, 100, 100, 0, 7500, 0},
    {20190, ALL,    PHYS,   {0, 10, 0, 0},      {0, 50},  100, 100, 100, 50, 6000, 0},
    {20191, ALL,    DARK,   {0, 100, 0, 0},     {0, 50},  150, 157, 213, 99999, 3000, 0},
    {20192, SELF,   PHYS,   {0, 0, 0, 0},       {0, 0},   0, 0, 0, 10000, -1, 0},
    {20193, SELF,   PHYS,   {0, 0, 0, 0},       {0, 0},   0, 0, 0, 10000000, 10000, 0},
    {20194, ALL,    PHYS,   {100, 0, 0, 0},     {50, 0},  150, 157, 213, 24, 3000, 0},
    {20195, ALLY,   FIRE,   {0, 0, 0, 0},       {0, 0},   0, 0, 0, 100000, -1, 3},
    {20196, ALLY,   FIRE,   {0, 0, 0, 0},       {0, 0},   0, 0, 0, 100000, -1, 3},
    {20197, ALLY,   SPIRIT, {0, 0, 0, 0},       {0, 0},   0, 0, 0, 100000, 4000, 0},
    {20198, ALLY,   DARK,   {0, 0, 0, 0},       {0, 0},   0, 0, 0, 100000, -1, 0},
    {20199, ALLY,   DARK,   {0, 0, 0, 0},       {0, 0},   0, 0, 0, 100000, -1, 0},
};
// clang-format on

// The status slots a class writes, as amount and chance at levels 1, 2 and
// 10 for a caster whose passives write nothing.
struct Status {
    // One entry stands for one slot of one skill, so a skill that writes several slots has several
    // entries. A skill without any entry is expected to write no slot, which
    // NoClassWritesAnotherSlot relies on.
    int id, state;
    // The positions match levels 1, 2 and 10, not consecutive levels. The 10, 13, 37 of 20196 is
    // therefore a steady rise of 3 a level: 10 + 9 * 3 = 37.
    int amount[3], chance[3];
};
// Short aliases for the slot indices, used for the state column of the table below.
constexpr int P = STATE_POISON, PA = STATE_PARALYSIS, HE = STATE_HEAVY, SH = STATE_SHOCK, TE = STATE_TERROR,
              SI = STATE_SILENCE, DE = STATE_DEATH;
constexpr int AT = STATE_ATK, DF = STATE_DEF, MG = STATE_MAG, MN = STATE_MND, SP = STATE_SPD;
// Expands to a braced initialiser for one of the three-element arrays, for a value that must not
// change with the level.
#define SAME(V) {V, V, V}
// Adds level - 1 to the base at levels 1, 2 and 10, hence the offsets 0, 1 and 9: BY_LEVEL(70)
// becomes 70, 71, 79. It fits only a growth of exactly one a level.
#define BY_LEVEL(A) {A, A + 1, A + 9}
// Makes five entries with the same amount and chance, one for each of ATK, DEF, MAG, MND and SPD.
// Arguments have to be wrapped in SAME or BY_LEVEL: braces do not shield commas from the
// preprocessor, so a bare {10, 13, 37} would be split into three arguments.
#define FIVE(ID, AMOUNT, CHANCE)                                                                  \
    {ID, AT, AMOUNT, CHANCE}, {ID, DF, AMOUNT, CHANCE}, {ID, MG, AMOUNT, CHANCE}, {ID, MN, AMOUNT, CHANCE}, \
        {ID, SP, AMOUNT, CHANCE}
// clang-format off
const Status kStatuses[] = {
    {20150, TE, SAME(50000), SAME(112)},    {20150, SI, SAME(50000), SAME(112)},
    {20151, P, SAME(24000), SAME(75)},      {20151, PA, SAME(24000), SAME(150)},
    {20151, HE, SAME(48000), SAME(150)},    {20151, SH, SAME(24000), SAME(150)},
    {20151, TE, SAME(48000), SAME(150)},    {20151, SI, SAME(32000), SAME(150)},
    {20151, DE, SAME(24000), SAME(50)},
    {20158, DE, SAME(100), SAME(500)},
    {20165, PA, SAME(8000), SAME(100)},     {20165, SH, SAME(100), SAME(100)},
    {20168, SP, BY_LEVEL(1), SAME(10000)},
    {20169, AT, SAME(33), SAME(10000)},     {20169, MG, SAME(33), SAME(10000)},
    {20169, DF, SAME(50), SAME(10000)},     {20169, MN, SAME(50), SAME(10000)},
    FIVE(20170, SAME(18), SAME(10000)),
    {20171, DE, SAME(100), {60, 66, 114}},
    {20177, SH, SAME(10000), SAME(100)},
    FIVE(20178, BY_LEVEL(1), SAME(10000)),
    {20180, DF, BY_LEVEL(1), SAME(100)},    {20180, MN, BY_LEVEL(1), SAME(100)},
    {20181, DF, {-10, -11, -19}, SAME(100)},
    {20183, TE, SAME(7200), SAME(100)},
    {20188, TE, SAME(25000), SAME(108)},
    {20189, TE, SAME(60000), BY_LEVEL(70)}, {20189, SH, SAME(30000), BY_LEVEL(70)},
    {20190, DF, SAME(-50), BY_LEVEL(80)},   {20190, MN, SAME(-50), BY_LEVEL(80)},
    {20192, AT, BY_LEVEL(1), SAME(10000)},
    {20193, AT, SAME(-30), SAME(500)},      {20193, DF, SAME(80), SAME(500)},
    {20193, MN, SAME(80), SAME(500)},
    {20195, AT, BY_LEVEL(12), SAME(10000)},
    {20196, AT, {10, 13, 37}, SAME(10000)}, {20196, DF, {10, 13, 37}, SAME(10000)},
    {20196, MG, {10, 13, 37}, SAME(10000)}, {20196, MN, {10, 13, 37}, SAME(10000)},
    {20196, SP, {10, 13, 37}, SAME(10000)},
    FIVE(20197, BY_LEVEL(1), SAME(10000)),
    FIVE(20198, BY_LEVEL(1), SAME(10000)),
    {20199, SP, BY_LEVEL(1), SAME(10000)},
};
// clang-format on
#undef SAME
#undef BY_LEVEL
#undef FIVE

// Gives the tests a party caster in slot 0 and an enemy caster in slot 13. Slot 14 is left
// unfilled, and the cost test depends on that for its empty actor.
class Enemy20150Values : public SpellSetTest {
protected:
    void SetUp() override {
        h.AddMember(1, 0);
        h.Start();
        h.AddEnemy(13);
    }
};

TEST_F(Enemy20150Values, TheFactoryServesExactlyTheIdsOfItsRange) {
    // Counts the rows themselves, because the set below merges duplicates: a repeated id would
    // still give 50 rows but only 49 ids to compare with the factory.
    ASSERT_EQ(sizeof(kRows) / sizeof(kRows[0]), 50u);
    std::set<int> built;
    for (const Row& r : kRows) built.insert(r.id);
    // The spell factory gives the ids to the set.
    ExpectFactoryServes(h, CreateEnemy20150Spell, built, {.first = 20100, .last = 20199, .foreign = {-1, 0, 20000, 20149, 20200, 99999}, .routedExactly = false});
}

TEST_F(Enemy20150Values, EveryClassCarriesItsRowForEitherCaster) {
    // The actor is not used in the expectation, so a value that differs between the party and the
    // enemy caster fails for one of them.
    ForEachCasterAndLevel(h, kRows, [](const Row& r, int actor, int i, CSpell& s) {
        const int level = kLevels[i];
        std::array<int, 4> coefficients;
        // The step counts from level 1, where it adds nothing. For 20176 at level 10 the first
        // coefficient is 60 + 1 * 9 = 69.
        for (int c = 0; c < 4; c++) coefficients[c] = r.coefficients[c] + r.coefficientStep[c] * (level - 1);
        // Indexed by the same i as kLevels, so the order here must stay that of the levels 1, 2
        // and 10.
        const int power[3] = {r.power1, r.power2, r.power10};
        ExpectBuiltValues(s, {r.cost, r.target, {r.element}, coefficients, std::to_array(r.shares), power[i], r.hitBonus, r.gauge});
    });
}

TEST_F(Enemy20150Values, TheStatusSlotsFollowTheLevel) {
    for (const Status& st : kStatuses) {
        for (int actor : {0, 13}) {
            for (int i = 0; i < 3; i++) {
                SCOPED_TRACE(testing::Message() << st.id << " state " << st.state << " caster " << actor << " level "
                                                << kLevels[i]);
                // The target is the unit on the other side from the caster, even for skills whose
                // row aims at an ally or the caster itself.
                CSpell* s = h.Build(st.id, actor, actor == 0 ? 13 : 0, kLevels[i]);
                EXPECT_EQ(s->statusSlots[st.state].amount, st.amount[i]);
                EXPECT_EQ(s->statusSlots[st.state].chance, st.chance[i]);
                // The tables have no column for aux because the listed slots must leave it at
                // zero.
                EXPECT_EQ(s->statusSlots[st.state].aux, 0);
            }
        }
    }
}

// Classes write no status slot but those of their rows.
TEST_F(Enemy20150Values, NoClassWritesAnotherSlot) {
    for (const Row& r : kRows) {
        // Stays empty for skills without status entries, such as 20152, and then no slot at all
        // may be written.
        std::set<int> own;
        for (const Status& st : kStatuses) {
            if (st.id == r.id) own.insert(st.state);
        }
        SCOPED_TRACE(r.id);
        CSpell* s = h.Build(r.id, 13, 0, 10);
        ExpectNoOtherSlot(*s, own);
    }
}

// The levels the Parts single out.
TEST_F(Enemy20150Values, TheSingledOutLevels) {
    // coefficientIndex picks the one coefficient to compare. The levels between and beyond those
    // of the tables show that growth is linear: 20150 at level 40 has 150 + 39 * 7 = 423, and
    // 20175 at level 7 has 64 + 6 = 70.
    struct Case {
        int id, level, power, coefficient, coefficientIndex;
    } cases[] = {
        {20150, 40, 423, 50, 1}, {20158, 2, 1050, 1000, 0}, {20171, 10, 145, 100, 0}, {20174, 3, 220, 66, 0},
        {20175, 7, 128, 70, 1},  {20176, 10, 100, 69, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        CSpell* s = h.Build(c.id, 13, 0, c.level);
        EXPECT_EQ(s->powerPercent, c.power);
        EXPECT_EQ(s->damageCoefficients[c.coefficientIndex], c.coefficient);
    }
    // The chance grows by 6 a level here: 60 + 9 * 6 = 114, so it is not capped at 100.
    EXPECT_EQ(h.Build(20171, 13, 0, 10)->statusSlots[STATE_DEATH].chance, 114);
    EXPECT_EQ(h.Build(20168, 13, 13, 100)->statusSlots[STATE_SPD].amount, 100);
    // Starts at 70 and gains one a level, which reaches 100 at level 31; 20190 starts at 80 and
    // gets there at level 21.
    EXPECT_EQ(h.Build(20189, 13, 0, 31)->statusSlots[STATE_TERROR].chance, 100);
    EXPECT_EQ(h.Build(20190, 13, 0, 21)->statusSlots[STATE_MND].chance, 100);
}

// An overheated caster pays its overheat on top of the base cost; an empty
// actor slot counts nothing.
TEST_F(Enemy20150Values, TheCostIsTheCastersOverheat) {
    // Set before the builds, since the cost is worked out while the spell is built.
    h.Unit(13)->stateValues[STATE_OVERHEAT].value = 12;
    EXPECT_EQ(h.Build(20150, 13, 0)->cost, 12);
    // The base cost of 3 and the overheat of 12 add up to 15. With the empty slot 14 as caster
    // only the base remains, 3 here and 0 for 20150.
    EXPECT_EQ(h.Build(20195, 13, 13)->cost, 15);
    EXPECT_EQ(h.Build(20196, 14, 13)->cost, 3);
    EXPECT_EQ(h.Build(20150, 14, 0)->cost, 0);
}

// Values a passive wrote first are replaced where the row sets them and
// kept where it adds to them.
TEST_F(Enemy20150Values, SetEntriesReplaceAndAddedEntriesKeepWhatWasThere) {
    // In the tables above the slots start empty, so replacing and adding give the same numbers.
    // Starting from 50 and 9 tells them apart: 20178 at level 30 replaces the amount with 30,
    // while 20197 adds its 1 to make 51. The chance is added in these cases, as in 10000 + 9 =
    // 10009.
    struct Case {
        int id, level, state;
        int amount, chance;  // with 50 and 9 written before the entries
    } cases[] = {
        {20178, 30, STATE_SPD, 30, 10009}, {20178, 30, STATE_ATK, 30, 10009}, {20195, 1, STATE_ATK, 12, 10009},
        {20196, 1, STATE_MND, 10, 10009},  {20197, 1, STATE_DEF, 51, 10009},  {20181, 1, STATE_DEF, 40, 109},
        {20150, 1, STATE_TERROR, 50050, 121},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " state " << c.state);
        // A new spell for each case, so that values from one build cannot leak into the next.
        CSpell s;
        // Positional initialiser: 50 goes to the amount and 9, in third place, to the chance.
        s.statusSlots[c.state] = {50, 0, 9};
        // The passives step of the kit writes before the entries: emulate it
        // by building into a spell that already holds values.
        BuildEnemy20150Spell(s, c.id, c.level, nullptr);
        // A negative entry lowers what was there: 20181 brings 50 down by 10 to 40, and its chance
        // becomes 100 + 9 = 109.
        EXPECT_EQ(s.statusSlots[c.state].amount, c.amount);
        EXPECT_EQ(s.statusSlots[c.state].chance, c.chance);
    }
}

}  // namespace
