// The numbers the enemy skills 20300-20399 are built with: the factory's
// ids, every class against its row for a party and an enemy caster at
// levels 1, 2 and 10, and the status slots after the passives.
#include <gtest/gtest.h>

#include <cstring>
#include <set>

#include "platform/platform.h"
#include "spells/enemy20300_20399/enemy20300.h"
#include "spells/spell_factory.h"
#include "spells/spell_sets.h"
#include "tests/support/spells/set_checks.h"

namespace {

using namespace spell_checks;

// These go in the second column of kRows, where the short names keep one row to a line. The
// numbers have gaps, so a row has to use these names and not its position in a list.
constexpr int ONE = 0, ROW = 2, ALL = 3, ALLY = 10, SELF = 20;
// PHYS stands last at 7, after the seven other elements. A row names one element, which the value
// check wraps in a one-entry list.
constexpr int FIRE = 0, COLD = 1, WIND = 2, NATURE = 3, MYSTIC = 4, SPIRIT = 5, DARK = 6, PHYS = 7;

// One expected row per skill. No field depends on the caster, so the same numbers must hold for
// party slot 0 and enemy slot 13.
struct Row {
    int id, target, element;
    // Compared by position, so an entry moved to its neighbour fails even when the sum stays the
    // same: 20379 splits its shares as 25 and 25, most other damage rows put 50 on one side.
    int coefficients[4], shares[2];
    // Three levels are enough to tell the growth rules apart. Many skills add a twentieth of their
    // first power a level, truncated: 110 gives 5, so 115 at level 2 and 110 + 9 * 5 = 155 at
    // level 10. 20302 multiplies instead (100, 200, 1000), and 20351 stays at 400.
    int power1, power2, power10, hitBonus, gauge;
    // The default lets ordinary rows leave this out. The seven rows from 20329 to 20335 set it,
    // and only the cost test reads it.
    bool costFree = false;  // no overheat term
};
// clang-format off
const Row kRows[] = {
    {20300, ALL, SPIRIT, {0, 75, 0, 0}, {0, 50}, 110, 115, 155, 0, 4500},
    {20301, ALL, SPIRIT, {0, 66, 0, 0}, {0, 50}, 128, 134, 182, 0, 5400},
    {20302, ALLY, SPIRIT, {0, 0, -150, -150}, {0, 0}, 100, 200, 1000, 1000000, 5000},
    {20303, ALLY, NATURE, {0, 0, 0, 0}, {0, 0}, 0, 0, 0, 0, 7000},
    {20304, ONE, WIND, {0, 128, 0, 0}, {0, 50}, 80, 84, 116, 0, 6000},
    {20305, ONE, NATURE, {0, 78, 0, 0}, {0, 50}, 168, 176, 240, 25, 5000},
    {20306, ALLY, NATURE, {0, 0, 0, 0}, {0, 0}, 0, 0, 0, 0, 6600},
    {20307, ALL, WIND, {0, 70, 0, 0}, {0, 50}, 70, 73, 97, -10, 4400},
    {20308, ALL, NATURE, {0, 20, 0, 0}, {0, 50}, 2560, 2688, 3712, 50, 0},
    {20309, ALLY, MYSTIC, {0, 0, 0, 0}, {0, 0}, 0, 0, 0, 0, 5000},
    {20310, ALL, MYSTIC, {0, 50, 0, 0}, {0, 50}, 50, 52, 68, 0, 5800},
    {20311, ALLY, MYSTIC, {0, 0, 0, 0}, {0, 0}, 0, 0, 0, 0, 7000},
    {20312, ALL, MYSTIC, {0, 0, 0, 0}, {0, 0}, 0, 0, 0, 10000, 5000},
    {20313, ALLY, MYSTIC, {0, 0, 0, 0}, {0, 0}, 0, 0, 0, 0, 5000},
    {20314, ONE, DARK, {0, 100, 0, 0}, {0, 50}, 112, 117, 157, 8, 5000},
    {20315, ALL, DARK, {0, 80, 0, 0}, {0, 50}, 108, 113, 153, 8, 3800},
    {20316, ONE, DARK, {0, 75, 0, 0}, {0, 50}, 200, 210, 290, 8, 3800},
    {20317, ALL, DARK, {0, 50, 0, 0}, {0, 50}, 400, 420, 580, 8, 2400},
    {20318, ALL, DARK, {0, 33, 0, 0}, {0, 50}, 666, 699, 963, 0, 0},
    {20319, ALLY, SPIRIT, {0, 0, 0, 0}, {0, 0}, 0, 0, 0, 10000, 6600},
    {20320, ONE, SPIRIT, {0, 150, 0, 0}, {0, 50}, 100, 105, 145, -20, 3600},
    {20321, ROW, SPIRIT, {0, 100, 0, 0}, {0, 50}, 120, 126, 174, 24, 3000},
    {20322, ALL, SPIRIT, {0, 100, 0, 0}, {0, 50}, 100, 105, 145, 10000, 3000},
    {20323, ALL, SPIRIT, {0, 50, 0, 0}, {0, 50}, 500, 525, 725, 10000, 2000},
    {20324, ONE, MYSTIC, {0, 158, 0, 0}, {0, 50}, 100, 105, 145, -10, 6000},
    {20325, ONE, MYSTIC, {0, 128, 0, 0}, {0, 50}, 88, 92, 124, 0, 5400},
    {20326, ONE, MYSTIC, {0, 0, 0, 0}, {0, 0}, 0, 0, 0, 10000, 5000},
    {20327, ALL, MYSTIC, {0, 75, 0, 0}, {0, 50}, 150, 157, 213, 0, 4000},
    {20328, ALL, MYSTIC, {0, 200, 0, 0}, {0, 0}, 100, 105, 145, -25, 0},
    {20329, ONE, SPIRIT, {0, 0, 0, 0}, {0, 0}, 0, 0, 0, 1000000, -1, true},
    {20330, ONE, NATURE, {0, 0, 0, 0}, {0, 0}, 0, 0, 0, 1000000, -1, true},
    {20331, ONE, NATURE, {0, 0, 0, 0}, {0, 0}, 0, 0, 0, 1000000, -1, true},
    {20332, ONE, DARK, {0, 0, 0, 0}, {0, 0}, 0, 0, 0, 1000000, -1, true},
    {20333, ONE, SPIRIT, {0, 0, 0, 0}, {0, 0}, 0, 0, 0, 1000000, -1, true},
    {20334, ONE, MYSTIC, {0, 0, 0, 0}, {0, 0}, 0, 0, 0, 1000000, -1, true},
    {20335, ONE, PHYS, {0, 0, 0, 0}, {0, 0}, 0, 0, 0, 1000000, 3300, true},
    {20336, ALLY, SPIRIT, {0, 0, 0, 0}, {0, 0}, 0, 0, 0, 10000, 6600},
    {20337, ALLY, SPIRIT, {0, 0, 0, 0}, {0, 0}, 0, 0, 0, 10000, 6600},
    {20338, SELF, PHYS, {0, 0, 0, 0}, {0, 0}, 0, 0, 0, 10000000, 7500},
    {20339, SELF, COLD, {0, 0, 0, 0}, {0, 0}, 0, 0, 0, 10000000, 5000},
    {20340, SELF, FIRE, {0, 0, 0, 0}, {0, 0}, 0, 0, 0, 10000000, 5000},
    {20341, ALL, WIND, {75, 0, 0, 0}, {50, 0}, 150, 157, 213, 100, 9660},
    {20342, ONE, PHYS, {555, 0, 0, 0}, {50, 0}, 100, 105, 145, 50, 6500},
    {20343, ALL, FIRE, {0, 100, 0, 0}, {0, 50}, 128, 134, 182, -12, 5000},
    {20344, ALL, COLD, {0, 100, 0, 0}, {0, 50}, 128, 134, 182, -12, 5000},
    {20345, ALL, WIND, {0, 100, 0, 0}, {0, 50}, 128, 134, 182, -12, 5000},
    {20346, ALL, NATURE, {0, 100, 0, 0}, {0, 50}, 128, 134, 182, -12, 5000},
    {20348, ONE, NATURE, {150, 0, 0, 0}, {50, 0}, 75, 78, 102, -20, 6120},
    {20349, SELF, PHYS, {0, 0, 0, 0}, {0, 0}, 0, 0, 0, 10000, 7500},
    {20350, SELF, WIND, {0, 0, 0, 0}, {0, 0}, 0, 0, 0, 10000, 7500},
    {20351, ONE, PHYS, {100, 0, 0, 0}, {50, 0}, 400, 400, 400, 8, 4000},
    {20352, ONE, FIRE, {0, 150, 0, 0}, {0, 50}, 95, 95, 95, 0, 3770},
    {20353, ONE, FIRE, {0, 50, 0, 0}, {0, 50}, 100, 100, 100, 10000, 5660},
    {20354, ONE, FIRE, {0, 332, 0, 0}, {0, 50}, 100, 100, 100, 0, 3660},
    {20355, ALL, WIND, {0, 90, 0, 0}, {0, 50}, 100, 100, 100, 0, 3800},
    {20356, ALL, WIND, {0, 20, 0, 0}, {0, 50}, 100, 100, 100, 0, 3000},
    {20357, ALL, WIND, {0, 90, 0, 0}, {0, 50}, 166, 166, 166, 0, 1800},
    {20358, ROW, NATURE, {0, 90, 0, 0}, {0, 50}, 144, 144, 144, 0, 6600},
    {20359, ALLY, SPIRIT, {0, 0, 0, 0}, {0, 0}, 0, 0, 0, 100000, 6000},
    {20361, ROW, NATURE, {0, 80, 0, 0}, {0, 50}, 144, 144, 144, 0, 5000},
    {20362, ALLY, PHYS, {0, 0, 0, 0}, {0, 0}, 0, 0, 0, 10000, 5000},
    {20363, ALLY, FIRE, {0, 0, 0, 0}, {0, 0}, 0, 0, 0, 10000, 5000},
    {20364, ALLY, WIND, {0, 0, 0, 0}, {0, 0}, 0, 0, 0, 10000, 5000},
    {20365, ALLY, NATURE, {0, 0, 0, 0}, {0, 0}, 0, 0, 0, 10000, 5000},
    {20366, ONE, PHYS, {70, 0, 0, 0}, {50, 0}, 100, 100, 100, 12, 7700},
    {20367, ONE, PHYS, {60, 0, 0, 0}, {50, 0}, 250, 262, 358, -24, 4700},
    {20368, ROW, PHYS, {90, 0, 0, 0}, {50, 0}, 128, 134, 182, 0, 4700},
    {20369, ALLY, FIRE, {0, 0, 0, 0}, {0, 0}, 0, 0, 0, 10000, 6700},
    {20370, ALLY, FIRE, {0, 0, 0, 0}, {0, 0}, 0, 0, 0, 10000, 6700},
    {20371, ALL, DARK, {10, 0, 0, 0}, {50, 0}, 120, 126, 174, 24, 3700},
    {20372, ALL, PHYS, {40, 0, 0, 0}, {50, 0}, 560, 588, 812, 24, 720},
    {20373, ALLY, SPIRIT, {0, 0, 0, 0}, {0, 0}, 0, 0, 0, 10000, -1},
    {20374, ALLY, DARK, {0, 0, 0, 0}, {0, 0}, 0, 0, 0, 10000, 2500},
    {20375, ALLY, DARK, {0, 0, 0, 0}, {0, 0}, 0, 0, 0, 10000, 5000},
    {20376, ALLY, SPIRIT, {0, 0, 0, 0}, {0, 0}, 0, 0, 0, 10000, 5000},
    {20377, ALLY, SPIRIT, {0, 0, 0, 0}, {0, 0}, 0, 0, 0, 10000, 5000},
    {20378, ONE, SPIRIT, {75, 0, 0, 0}, {50, 0}, 150, 157, 213, 0, 5800},
    {20379, ALL, SPIRIT, {50, 50, 0, 0}, {25, 25}, 125, 131, 179, 20, 4000},
    {20380, ALL, FIRE, {0, 0, 0, 0}, {0, 0}, 0, 0, 0, 10000, 5000},
    {20382, ALL, COLD, {33, 0, 0, 0}, {50, 0}, 150, 157, 213, 20, 1200},
    {20383, ONE, COLD, {125, 0, 0, 0}, {50, 0}, 125, 131, 179, 0, 5550},
    {20384, SELF, FIRE, {0, 0, 0, 0}, {0, 0}, 0, 0, 0, 10000, 6000},
    {20385, SELF, COLD, {0, 0, 0, 0}, {0, 0}, 0, 0, 0, 10000, 6000},
    {20386, SELF, NATURE, {0, 0, 0, 0}, {0, 0}, 0, 0, 0, 10000, 6000},
    {20387, SELF, WIND, {0, 0, 0, 0}, {0, 0}, 0, 0, 0, 10000, 6000},
    {20388, SELF, SPIRIT, {0, 0, 0, 0}, {0, 0}, 0, 0, 0, 10000, 6000},
    {20389, ALL, WIND, {0, 100, 0, 0}, {0, 50}, 100, 100, 100, 100, 2000},
    {20392, ALLY, SPIRIT, {0, 0, 0, 0}, {0, 0}, 0, 0, 0, 10000, 8000},
    {20393, SELF, FIRE, {0, 0, 0, 0}, {0, 0}, 0, 0, 0, 10000, 6000},
    {20394, SELF, COLD, {0, 0, 0, 0}, {0, 0}, 0, 0, 0, 10000, 6000},
    {20395, SELF, NATURE, {0, 0, 0, 0}, {0, 0}, 0, 0, 0, 10000, 6000},
    {20396, SELF, WIND, {0, 0, 0, 0}, {0, 0}, 0, 0, 0, 10000, 6000},
    {20399, ALL, NATURE, {0, 66, 0, 0}, {0, 50}, 250, 262, 358, 0, 0},
};
// clang-format on

// The status slots a class writes, as amount and chance at levels 1, 2 and
// 10 for a caster whose passives write nothing.
struct Status {
    // A skill has one row for each slot it writes, so an id may repeat: 20389 has twelve. A skill
    // without a row here is expected to write no slot at all.
    int id, state;
    // Both arrays run parallel to the sampled levels: index 0 is level 1, index 1 is level 2 and
    // index 2 is level 10.
    int amount[3], chance[3];
};
// Slot indices for the seven ailments, shortened for the table below.
constexpr int P = STATE_POISON, PA = STATE_PARALYSIS, HE = STATE_HEAVY, SH = STATE_SHOCK, TE = STATE_TERROR,
              SI = STATE_SILENCE, DE = STATE_DEATH;
// The five statistics these skills change through slots. ACC and EVA have no short name because no
// row touches them.
constexpr int AT = STATE_ATK, DF = STATE_DEF, MG = STATE_MAG, MN = STATE_MND, SP = STATE_SPD;
// Only 20370 writes this slot, and it is also the one slot expected to carry an auxiliary value of
// 1.
constexpr int BOOST = 22;
// Each of these expands to a braced list of three, so it can fill either the amount or the chance
// of a row. SAME is for a number that does not grow with the level.
#define SAME(V) {V, V, V}
// Equal to the sampled levels themselves, for an amount of one point a level. It must change
// together with them.
#define LEVEL {1, 2, 10}
// A chance of 99 plus the level. The same rule gives 150 at level 51, which the test of the
// bosses' levels checks.
#define LEVEL_99 {100, 101, 109}
// Expands to five whole rows separated by commas, so it can stand only inside the table's
// initialiser. Shock and death are left out on purpose of the expectation: a curing skill that
// wrote either slot would fail NoClassWritesAnotherSlot.
#define CURES(ID) {ID, P, SAME(-1), SAME(10000)}, {ID, PA, SAME(-1), SAME(10000)}, {ID, HE, SAME(-1), SAME(10000)}, \
                  {ID, TE, SAME(-1), SAME(10000)}, {ID, SI, SAME(-1), SAME(10000)}
// clang-format off
const Status kStatuses[] = {
    {20301, HE, SAME(16000), SAME(90)},  {20301, SI, SAME(16000), SAME(90)},
    {20304, SH, SAME(100), SAME(75)},
    {20306, DF, LEVEL, SAME(100)},       {20306, MN, LEVEL, SAME(100)},
    {20307, SH, SAME(100), SAME(75)},
    {20309, MG, LEVEL, SAME(100)},
    {20310, SP, SAME(-100), SAME(100)},
    {20311, SP, LEVEL, SAME(100)},
    {20314, DE, SAME(100), SAME(98)},
    {20315, P, SAME(100), SAME(70)},     {20315, DE, SAME(100), SAME(70)},
    {20316, TE, SAME(100), SAME(108)},   {20316, DE, SAME(100), SAME(108)},
    {20317, DE, SAME(100), SAME(108)},
    {20318, P, SAME(50000), SAME(108)},  {20318, PA, SAME(10000), SAME(108)}, {20318, HE, SAME(20000), SAME(108)},
    {20318, SH, SAME(100), SAME(108)},   {20318, TE, SAME(100000), SAME(108)}, {20318, SI, SAME(20000), SAME(108)},
    {20318, DE, SAME(100), SAME(108)},
    CURES(20319),
    {20326, DE, SAME(100), SAME(200)},
    CURES(20336),
    {20348, PA, SAME(20000), SAME(100)}, {20348, SH, SAME(100), SAME(100)},
    {20349, AT, LEVEL, SAME(10000)},
    {20350, SP, LEVEL, SAME(10000)},
    {20351, SH, SAME(20000), SAME(100)},
    {20356, PA, SAME(8800), SAME(128)},
    {20357, PA, SAME(8800), SAME(128)},
    {20358, SH, SAME(100), SAME(128)},
    {20361, SH, SAME(100), SAME(256)},
    {20366, SH, SAME(20000), SAME(200)},
    {20367, SH, SAME(20000), SAME(100)}, {20367, TE, SAME(32200), SAME(100)},
    {20369, DF, LEVEL, SAME(10000)},
    {20370, BOOST, LEVEL, SAME(10000)},
    {20371, SH, SAME(100), SAME(100)},   {20371, TE, SAME(16000), SAME(100)}, {20371, SI, SAME(16000), SAME(100)},
    {20372, SH, SAME(100), SAME(200)},
    {20382, DE, SAME(100), SAME(128)},   {20382, SP, SAME(-100), SAME(128)},
    {20389, P, SAME(40000), LEVEL_99},   {20389, PA, SAME(10000), LEVEL_99}, {20389, HE, SAME(16000), LEVEL_99},
    {20389, SH, SAME(100), LEVEL_99},    {20389, TE, SAME(64000), LEVEL_99}, {20389, SI, SAME(16000), LEVEL_99},
    {20389, DE, SAME(100), LEVEL_99},
    {20389, AT, SAME(-200), LEVEL_99},   {20389, DF, SAME(-200), LEVEL_99},  {20389, MG, SAME(-200), LEVEL_99},
    {20389, MN, SAME(-200), LEVEL_99},   {20389, SP, SAME(-200), LEVEL_99},
};
// clang-format on
#undef SAME
#undef LEVEL
#undef LEVEL_99
#undef CURES

// One party member in slot 0 and one enemy in slot 13 give a caster on each side. Slot 14 has to
// stay empty, since the cost test builds skills for an actor that is not there.
class Enemy20300Values : public SpellSetTest {
protected:
    void SetUp() override {
        h.AddMember(1, 0);
        h.Start();
        h.AddEnemy(13);
    }
};

// The table doubles as the list of ids the factory must know, so a new skill needs its row before
// this test passes.
TEST_F(Enemy20300Values, TheFactoryServesExactlyTheBuiltIds) {
    std::set<int> built;
    for (const Row& r : kRows) built.insert(r.id);
    // The set drops duplicates, so an id entered twice in the table makes the set smaller than the
    // table and stops the test here.
    ASSERT_EQ(built.size(), sizeof(kRows) / sizeof(kRows[0]));
    // The range holds 100 ids and seven have no skill: 20347, 20360, 20381, 20390, 20391, 20397
    // and 20398. The playing test of the hooks counts the same 93 from the factory itself, so both
    // numbers change together.
    ASSERT_EQ(built.size(), 93u);
    // The spell factory gives the ids to the set.
    ExpectFactoryServes(h, CreateEnemy20300Spell, built, {.first = 20300, .last = 20399, .foreign = {-1, 0, 20299, 20400, 99999}, .routedExactly = false});
}

// Covers every row for both casters at each sampled level. The actor is passed in but not used,
// because the expectation is the same for either side.
TEST_F(Enemy20300Values, EveryClassCarriesItsRowForEitherCaster) {
    ForEachCasterAndLevel(h, kRows, [](const Row& r, int actor, int i, CSpell& s) {
        // Puts the three powers in the order of the levels, so that the level's index picks the
        // right one.
        const int power[3] = {r.power1, r.power2, r.power10};
        // Built-in arrays cannot be copied as values, so to_array turns the row's two arrays into
        // std::array before they are handed over.
        ExpectBuiltValues(s, {0, r.target, {r.element}, std::to_array(r.coefficients), std::to_array(r.shares), power[i], r.hitBonus, r.gauge});
    });
}

// Checks each listed slot exactly; slots that are written but not listed are left to the next
// test.
TEST_F(Enemy20300Values, TheStatusSlotsFollowTheLevel) {
    for (const Status& st : kStatuses) {
        for (int actor : {0, 13}) {
            for (int i = 0; i < 3; i++) {
                SCOPED_TRACE(testing::Message() << st.id << " state " << st.state << " caster " << actor << " level "
                                                << kLevels[i]);
                // The target is always on the side opposite the caster, so neither caster aims at
                // itself here.
                CSpell* s = h.Build(st.id, actor, actor == 0 ? 13 : 0, kLevels[i]);
                EXPECT_EQ(s->statusSlots[st.state].amount, st.amount[i]);
                EXPECT_EQ(s->statusSlots[st.state].chance, st.chance[i]);
                // The boost of the next actions alone carries an auxiliary value.
                EXPECT_EQ(s->statusSlots[st.state].aux, st.id == 20370 ? 1 : 0);
            }
        }
    }
}

// Classes write no status slot but those of their rows.
TEST_F(Enemy20300Values, NoClassWritesAnotherSlot) {
    // Complements the test above: together they fix both what a skill writes and what it leaves
    // untouched.
    for (const Row& r : kRows) {
        // Stays empty for a skill without status rows, such as 20300, and then no slot at all is
        // excused.
        std::set<int> own;
        for (const Status& st : kStatuses) {
            if (st.id == r.id) own.insert(st.state);
        }
        SCOPED_TRACE(r.id);
        // Level 10 is the highest sampled level, so an amount or chance that grows with the level
        // is well away from zero and shows up.
        CSpell* s = h.Build(r.id, 13, 0, 10);
        ExpectNoOtherSlot(*s, own, true);
    }
}

// The levels the bosses queue their skills at, and the powers the examples name.
TEST_F(Enemy20300Values, TheLevelsTheBossesUse) {
    // Samples far above level 10, where a cap or a wrong step would show. 20389 at level 51 must
    // reach a chance of 99 + 51 = 150, while 20382 at level 40 keeps its fixed -100 and 128.
    struct Case {
        int id, level, state, amount, chance;
    } cases[] = {
        {20306, 100, STATE_DEF, 100, 100},   {20306, 100, STATE_MND, 100, 100}, {20309, 80, STATE_MAG, 80, 100},
        {20311, 100, STATE_SPD, 100, 100},   {20349, 50, STATE_ATK, 50, 10000}, {20350, 50, STATE_SPD, 50, 10000},
        {20369, 100, STATE_DEF, 100, 10000}, {20370, 100, BOOST, 100, 10000},   {20389, 51, STATE_DEATH, 100, 150},
        {20382, 40, STATE_SPD, -100, 128},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " level " << c.level);
        CSpell* s = h.Build(c.id, 13, 13, c.level);
        EXPECT_EQ(s->statusSlots[c.state].amount, c.amount);
        EXPECT_EQ(s->statusSlots[c.state].chance, c.chance);
    }
    struct Power {
        // 20308 grows by 2560 / 20 = 128 a level, so level 3 gives 2560 + 2 * 128 = 2816. Level 0
        // must not fall below the first power: 20341 stays at 150 rather than losing a step of 7.
        int id, level, power;
    } powers[] = {{20302, 3, 300}, {20300, 2, 115}, {20308, 3, 2816}, {20348, 10, 102}, {20389, 51, 100},
                  {20326, 30, 0},  {20380, 9, 0},   {20329, 5, 0},    {20341, 0, 150},  {20342, 0, 100}};
    for (const Power& p : powers) EXPECT_EQ(h.Build(p.id, 13, 0, p.level)->powerPercent, p.power) << p.id;
}

// The cost is the caster's overheat but for the announcements; an empty
// actor slot counts nothing.
TEST_F(Enemy20300Values, TheCostIsTheCastersOverheat) {
    // Only the enemy in slot 13 gets an overheat, so a cost of 12 can come from nowhere but the
    // caster.
    h.Unit(13)->stateValues[STATE_OVERHEAT].value = 12;
    for (const Row& r : kRows) {
        EXPECT_EQ(h.Build(r.id, 13, 13)->cost, r.costFree ? 0 : 12) << r.id;
        // Nobody stands in slot 14. The build has to cope with the missing actor and give 0, also
        // for the rows that cost 12 just above.
        EXPECT_EQ(h.Build(r.id, 14, 13)->cost, 0) << r.id;
    }
}

// The entries that assign replace what stood in the slot; the others add;
// the boost's auxiliary value and chance are set whatever stood there.
TEST_F(Enemy20300Values, SetEntriesReplaceAndAddedEntriesKeepWhatWasThere) {
    // The starting values are all non-zero and differ from each other, so replacing, adding and
    // leaving alone give different results. 20319 turns an amount of 50 into -1 but a chance of 9
    // into 10009; 20389 gives 50 - 200 = -150 and 9 + 100 = 109. The shock case of 20336 expects
    // 50, 9 and 7 back, since that skill does not write the slot.
    struct Case {
        int id, level, state;
        int amount, chance, aux;  // with 50, aux 7 and chance 9 written before the entries
    } cases[] = {
        {20319, 1, STATE_POISON, -1, 10009, 7}, {20336, 1, STATE_SILENCE, -1, 10009, 7},
        {20336, 1, STATE_SHOCK, 50, 9, 7},      {20370, 3, BOOST, 53, 10000, 1},
        {20389, 1, STATE_MND, -150, 109, 7},    {20306, 4, STATE_DEF, 54, 109, 7},
        {20326, 1, STATE_DEATH, 150, 209, 7},   {20310, 1, STATE_SPD, -50, 109, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " state " << c.state);
        // A fresh spell for each case, so nothing written by an earlier one remains.
        CSpell s;
        // The slot's order is amount, auxiliary value, chance, unlike the case rows, which put the
        // chance before the auxiliary value.
        s.statusSlots[c.state] = {50, 7, 9};
        // Calls the builder directly instead of going through the factory, because the slot must
        // be filled before the skill's entries are applied to it.
        BuildEnemy20300Spell(s, c.id, c.level, nullptr);
        EXPECT_EQ(s.statusSlots[c.state].amount, c.amount);
        EXPECT_EQ(s.statusSlots[c.state].chance, c.chance);
        EXPECT_EQ(s.statusSlots[c.state].aux, c.aux);
    }
}

}  // namespace
