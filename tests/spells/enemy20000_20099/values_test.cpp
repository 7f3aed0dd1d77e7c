// The numbers the enemy skills 20000-20099 are built with: every id of the
// block against its hand-checked row, the level rules and the status
// entries written after the caster passives.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/platform.h"
#include "spells/spell_sets.h"
#include "tests/support/spells/set_checks.h"

namespace {

using namespace spell_checks;

// Builds skills and compares the fields they hold straight after construction; no hook or
// animation is run. SetUp gives the two sides one unit each, a member in slot 0 and an enemy in
// slot 13, and Build casts from the second at the first. The table kRows carries the values
// expected of the whole block and is walked twice, once in detail and once for both casters at
// three levels. Smaller tables cover what a row cannot hold: coefficients, status entries and
// cost. Where construction draws random numbers, the test replays the same seed to predict them.
class EnemySkillValues : public SpellSetTest {
protected:
    void SetUp() override {
        h.AddMember(1, 0);
        h.Start();
        h.AddEnemy(13);
    }
    // Built by the enemy in slot 13 at the party slot 0.
    CSpell* Build(int id, int level = 1) { return h.Build(id, 13, 0, level); }
};

// These are the raw targetKind codes that the rows are compared with.
constexpr int ONE = 0, ROW = 1, ROW2 = 2, ALL = 3, ALLY = 10, ALLIES = 13, SELF = 20;
// Each value is an index into elementFlags. The checks walk nine flags while the names stop at 7,
// so flag 8 must be 0 for every row.
constexpr int FIRE = 0, COLD = 1, WIND = 2, NATURE = 3, MYSTIC = 4, SPIRIT = 5, DARK = 6, PHYS = 7;

// power1 and power10 are powerPercent at levels 1 and 10. The other columns hold at every level
// tested. A gauge of -1 is compared as it stands, like any other value.
struct Row {
    int id, target, element, power1, power10, hitBonus, gauge;
};
// clang-format off
const Row kRows[] = {
    {20000, ONE, NATURE, 100, 100, 10, 6000},     {20001, SELF, NATURE, 200, 290, 100000, 7000},
    {20002, ONE, NATURE, 100, 145, 0, 5500},      {20003, SELF, NATURE, 0, 0, 100000, 8000},
    {20004, ONE, NATURE, 120, 174, 20, 6000},     {20005, ALL, NATURE, 100, 145, 20, 4800},
    {20006, SELF, SPIRIT, 0, 0, 1000000, 5000},   {20007, SELF, SPIRIT, 0, 0, 1000000, -1},
    {20008, ALL, COLD, 100, 145, 0, 3600},        {20009, ONE, WIND, 100, 145, 0, 6000},
    {20010, ONE, FIRE, 110, 155, 20, 6000},       {20011, ALL, FIRE, 100, 145, 0, 4800},
    {20012, ONE, COLD, 100, 145, 20, 6000},       {20013, ALL, COLD, 100, 145, 0, 4800},
    {20014, ONE, WIND, 100, 145, 20, 6000},       {20015, ALL, WIND, 100, 145, 0, 4800},
    {20016, ONE, NATURE, 110, 155, 20, 6000},     {20017, ALL, NATURE, 100, 145, 0, 4800},
    {20018, ONE, MYSTIC, 100, 145, 20, 6000},     {20019, ALL, MYSTIC, 100, 145, 0, 4800},
    {20020, ONE, SPIRIT, 100, 145, 20, 6000},     {20021, ALL, SPIRIT, 100, 145, 0, 4800},
    {20022, ONE, DARK, 100, 145, 20, 6000},       {20023, ALL, DARK, 100, 145, 0, 4800},
    {20024, ONE, PHYS, 100, 145, 20, 6000},       {20025, ALL, PHYS, 100, 145, 0, 4800},
    {20026, ALL, WIND, 100, 145, 0, 3200},        {20027, ALL, PHYS, 100, 145, 0, 3300},
    {20028, ROW2, PHYS, 100, 145, 0, 5400},       {20029, ALLY, NATURE, 100, 1000, 1000000, 6000},
    {20030, ONE, NATURE, 100, 145, 0, 6000},      {20031, ALL, NATURE, 100, 100, 0, 3800},
    {20032, ALL, MYSTIC, 148, 211, 0, 2400},      {20033, ALL, DARK, 100, 100, 0, 4000},
    {20034, ALL, FIRE, 100, 145, 0, 0},           {20035, ONE, NATURE, 100, 145, 0, 5000},
    {20036, ALL, WIND, 100, 100, 0, 3800},        {20037, SELF, PHYS, 0, 0, 10000, 9000},
    {20038, SELF, PHYS, 0, 0, 10000000, 2000},    {20039, ROW, WIND, 150, 213, 20, 3000},
    {20040, ONE, NATURE, 100, 145, 0, 6000},      {20041, ALL, SPIRIT, 100, 100, 0, 3000},
    {20042, ONE, FIRE, 100, 145, 0, 6000},        {20043, ALL, NATURE, 100, 145, 0, 3000},
    {20044, ONE, NATURE, 100, 145, 0, 5000},      {20045, SELF, FIRE, 100, 145, 10000, -1},
    {20046, ONE, COLD, 124, 124, 0, 4800},        {20047, ONE, DARK, 100, 100, 0, 4000},
    {20048, ALL, NATURE, 150, 213, 0, 3600},      {20049, ROW2, NATURE, 166, 166, 0, 3600},
    {20050, ONE, COLD, 100, 145, 0, -1},          {20051, SELF, SPIRIT, 0, 0, 10000, -1},
    {20052, SELF, DARK, 0, 0, 10000, -1},         {20053, SELF, PHYS, 0, 0, 10000, -1},
    {20054, ONE, COLD, 100, 145, 0, 1000},        {20055, ROW, SPIRIT, 120, 174, 0, 2500},
    {20056, SELF, SPIRIT, 100, 145, 10000, -1},   {20057, ONE, SPIRIT, 200, 290, 20, 5500},
    {20058, ALL, FIRE, 132, 186, 0, 4000},        {20059, ALL, COLD, 200, 290, 0, 4000},
    {20060, ALL, WIND, 120, 174, 0, 4000},        {20061, ALL, NATURE, 80, 116, 0, 4000},
    {20062, ALL, MYSTIC, 400, 580, 0, 4000},      {20063, ALL, FIRE, 100, 100, 0, 5500},
    {20064, ALL, COLD, 100, 100, 0, 5500},        {20065, ALL, MYSTIC, 100, 100, 0, 5500},
    {20066, ALL, NATURE, 100, 100, 0, 5000},      {20067, ALL, WIND, 100, 100, 0, 5000},
    {20068, ALL, FIRE, 100, 100, 0, 3800},        {20069, ALL, COLD, 100, 100, 0, 3800},
    {20070, ALL, MYSTIC, 100, 100, 0, 3800},      {20071, ALLIES, NATURE, 0, 0, 10000, -1},
    {20072, ALL, NATURE, 100, 145, 0, 4000},      {20073, ALL, WIND, 100, 145, 0, 3800},
    {20074, ONE, DARK, 100, 100, 0, 4200},        {20075, ALL, NATURE, 100, 145, 0, 7000},
    {20076, ONE, PHYS, 300, 300, 0, 5000},        {20077, ALL, NATURE, 0, 0, 0, -1},
    {20078, ALL, NATURE, 100, 145, 0, 5000},      {20079, ALLIES, NATURE, 100, 145, 10000, 6600},
    {20080, SELF, NATURE, 0, 0, 10000, 7500},     {20081, ALL, NATURE, 0, 0, 10000, 0},
    {20082, SELF, WIND, 0, 0, 10000, 7000},       {20083, ALL, PHYS, 150, 150, 20, 3000},
    {20084, ALL, WIND, 150, 213, 0, 4000},        {20085, ALL, DARK, 120, 174, 0, 1000},
    {20086, ONE, WIND, 100, 145, 0, 8500},        {20087, SELF, WIND, 0, 0, 10000, 5000},
    {20088, ALL, PHYS, 200, 290, 0, 1000},        {20089, ONE, FIRE, 120, 174, 0, 3500},
    {20090, ONE, PHYS, 124, 178, 10, 6000},       {20091, ONE, MYSTIC, 200, 290, 0, 5500},
    {20092, ONE, MYSTIC, 200, 290, 0, 5500},      {20093, ROW2, MYSTIC, 80, 116, 0, 3600},
    {20094, SELF, SPIRIT, 0, 0, 10000, 8000},     {20095, ROW2, FIRE, 200, 290, 20, 2500},
    {20096, ONE, FIRE, 100, 145, 0, 3000},        {20097, ONE, FIRE, 140, 203, 0, 4000},
    {20098, ROW2, MYSTIC, 200, 290, 0, 2400},     {20099, ONE, MYSTIC, 100, 145, 0, 5000},
};
// clang-format on

TEST_F(EnemySkillValues, EveryIdOfTheBlockIsBuiltWithItsRow) {
    // The loop visits only the rows that exist, so without this count a dropped row would pass
    // unnoticed.
    ASSERT_EQ(sizeof(kRows) / sizeof(kRows[0]), 100u);
    for (const Row& r : kRows) {
        SCOPED_TRACE(r.id);
        CSpell* s = Build(r.id, 1);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->id, r.id);
        EXPECT_EQ(s->level, 1);
        EXPECT_GT(std::strlen(s->name), 0u);
        // The cost is 0 because this caster carries no overheat; CostIsTheCastersOverheat covers
        // the other case.
        EXPECT_EQ(s->cost, 0);
        EXPECT_EQ(s->targetKind, r.target);
        // Exactly one flag may be set. A second element left on by mistake fails here as well as a
        // missing one.
        for (int e = 0; e < 9; e++) EXPECT_EQ(s->elementFlags[e], e == r.element ? 1 : 0) << "element " << e;
        EXPECT_EQ(s->powerPercent, r.power1);
        EXPECT_EQ(s->hitBonus, r.hitBonus);
        EXPECT_EQ(s->gaugeAfterAction, r.gauge);
        EXPECT_EQ(s->spreadMax, 110);
        EXPECT_EQ(s->spreadMin, 90);
        // Only the power is read at level 10 here. EveryIdIsBuiltForAPartyAndAnEnemyCaster checks
        // the other columns at that level.
        EXPECT_EQ(Build(r.id, 10)->powerPercent, r.power10);
    }
}

TEST_F(EnemySkillValues, IdsOutsideTheBlockHaveNoClassHere) {
    // 19999 and 20100 are the direct neighbours of the block, so a range test that is off by one
    // at either end is caught. The expected result is null, which leaves nothing to delete.
    for (int id : {-1, 0, 19999, 20100, 20199}) EXPECT_EQ(CreateEnemy20000Spell(id, 1, h.battle.get()), nullptr) << id;
}

TEST_F(EnemySkillValues, CostIsTheCastersOverheat) {
    // The state has to be set before Build, since the cost is worked out while the spell is being
    // built.
    h.Unit(13)->stateValues[STATE_OVERHEAT].value = 7;
    EXPECT_EQ(Build(20009)->cost, 7);
    // An empty caster slot counts no overheat.
    EXPECT_EQ(h.Build(20009, 14, 0)->cost, 0);
}

TEST_F(EnemySkillValues, CoefficientsAndShares) {
    struct Case {
        // atk, mag, def and mnd are damageCoefficients 0 to 3 in that order, and the two shares
        // are defenceShares 0 for DEF and 1 for MND. Healing skills carry negative coefficients,
        // so the sign matters as much as the size. The pair for 20083 pins the growth of one point
        // from level 1 to 2, from 50 to 51.
        int id, level, atk, mag, def, mnd, shareDef, shareMnd;
    } cases[] = {
        {20001, 1, -100, -100, 0, 0, 0, 0},  // photosynthesis heals from ATK and MAG
        {20029, 1, 0, 0, -50, -50, 0, 0},    // the ally heal from DEF and MND
        {20023, 1, 0, 80, 0, 0, 0, 50},      // the dark storm has MAG 80
        {20060, 1, 0, 66, 0, 0, 12, 12},
        {20083, 1, 50, 0, 0, 0, 50, 0},      // the needles' ATK grows with the level
        {20083, 2, 51, 0, 0, 0, 50, 0},
        {20082, 1, -150, -150, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        CSpell* s = Build(c.id, c.level);
        EXPECT_EQ(s->damageCoefficients[0], c.atk);
        EXPECT_EQ(s->damageCoefficients[1], c.mag);
        EXPECT_EQ(s->damageCoefficients[2], c.def);
        EXPECT_EQ(s->damageCoefficients[3], c.mnd);
        EXPECT_EQ(s->defenceShares[0], c.shareDef);
        EXPECT_EQ(s->defenceShares[1], c.shareMnd);
    }
}

TEST_F(EnemySkillValues, StatusEntriesFollowTheLevel) {
    struct Case {
        // Depending on the skill, the level moves the chance or the amount. For 20000 the chance
        // gains a point a level, 100 at level 1 and 104 at level 5, and 20033 goes from 67 to 67 +
        // 54 = 121 at level 55. For 20030 the amount rises instead, from 50000 to 70000 in two
        // levels, while the chance stays at 100. 20051 is listed twice because one cast fills two
        // entries.
        int id, level, state, amount, chance, aux;
    } cases[] = {
        {20000, 1, STATE_SHOCK, 100, 100, 100},    {20000, 5, STATE_SHOCK, 100, 104, 100},
        {20003, 7, STATE_DEF, 100, 10000, 0},      {20030, 1, STATE_POISON, 50000, 100, 0},
        {20030, 3, STATE_POISON, 70000, 100, 0},   {20031, 1, STATE_POISON, 8000, 100, 0},
        {20033, 1, STATE_PARALYSIS, 2500, 67, 0},  {20033, 55, STATE_PARALYSIS, 2500, 121, 0},
        {20036, 5, STATE_PARALYSIS, 5200, 108, 0}, {20040, 3, STATE_POISON, 12000, 100, 0},
        {20041, 10, STATE_SILENCE, 12000, 110, 0}, {20044, 2, STATE_PARALYSIS, 30000, 100, 0},
        {20047, 41, STATE_DEATH, 1000, 128, 0},    {20049, 1, STATE_SHOCK, 10000, 80, 0},
        {20051, 1, STATE_TERROR, -1, 10000, 0},    {20051, 1, STATE_SPD, 33, 10000, 0},
        {20063, 1, STATE_ATK, -40, 100, 0},        {20067, 3, STATE_SPD, -40, 102, 0},
        {20072, 5, STATE_POISON, 16000, 100, 0},   {20073, 5, STATE_PARALYSIS, 8000, 100, 0},
        {20074, 10, STATE_DEATH, 100, 90, 0},      {20076, 5, STATE_PARALYSIS, 12000, 100, 0},
        {20077, 1, STATE_MND, -16, 100, 0},        {20085, 1, STATE_SHOCK, 100, 66, 0},
        {20098, 1, STATE_DEATH, 100, 50, 0},       {20094, 1, STATE_MND, 100, 100, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " level " << c.level);
        // The reference points into the built spell, not into a copy, so it is read before the
        // next round builds another.
        const StatusSlot& slot = Build(c.id, c.level)->statusSlots[c.state];
        EXPECT_EQ(slot.amount, c.amount);
        EXPECT_EQ(slot.chance, c.chance);
        EXPECT_EQ(slot.aux, c.aux);
    }
}

TEST_F(EnemySkillValues, AngelsLightLowersTheStatsItDrawsForInOrder) {
    // This is the order of the draws: the first random number decides ATK, the last SPD.
    // Reordering the list would pair the stats with the wrong draws.
    const int stats[] = {STATE_ATK, STATE_DEF, STATE_MAG, STATE_MND, STATE_SPD};
    for (int seed : {1, 2, 3, 4}) {
        SCOPED_TRACE(seed);
        SeedRandom(seed);
        bool chosen[5];
        // The five draws are made in advance, with the same call the skill is expected to make for
        // each stat.
        for (bool& c : chosen) c = RandomInt(2) == 0;
        // Seeding again rewinds the sequence, so the build sees the numbers just drawn. A further
        // draw made before these five during the build would shift them all and fail the test.
        SeedRandom(seed);
        CSpell* s = Build(20055, 5);
        for (int k = 0; k < 5; k++) {
            // At level 5 a chosen stat is lowered by 25 with a chance of 100. One that was not
            // chosen must have both fields at 0, not just a chance of 0.
            EXPECT_EQ(s->statusSlots[stats[k]].amount, chosen[k] ? -25 : 0);
            EXPECT_EQ(s->statusSlots[stats[k]].chance, chosen[k] ? 100 : 0);
        }
    }
}

// Each class for a party caster (slot 0) and an enemy caster (slot 13) at
// levels 1, 2 and 10: the row's values, the power by its level rule (a
// level's step is a ninth of the rise from level 1 to 10).
TEST_F(EnemySkillValues, EveryIdIsBuiltForAPartyAndAnEnemyCaster) {
    for (const Row& r : kRows) {
        for (int caster : {0, 13}) {
            for (int level : {1, 2, 10}) {
                SCOPED_TRACE(testing::Message() << r.id << " caster " << caster << " level " << level);
                // The target is taken from the other side, so a party caster aims at the enemy in
                // slot 13 and the enemy at slot 0.
                CSpell* s = h.Build(r.id, caster, caster == 0 ? 13 : 0, level);
                ASSERT_NE(s, nullptr);
                EXPECT_EQ(s->id, r.id);
                EXPECT_EQ(s->level, level);
                EXPECT_GT(std::strlen(s->name), 0u);
                // Neither unit has overheat, so a party caster pays nothing either.
                EXPECT_EQ(s->cost, 0);
                EXPECT_EQ(s->targetKind, r.target);
                for (int e = 0; e < 9; e++) EXPECT_EQ(s->elementFlags[e], e == r.element ? 1 : 0) << e;
                // For 20002 at level 2 this is 100 + 45 / 9 = 105, and for 20032 it is 148 + 63 /
                // 9 = 155. The rise of every row divides by nine without a remainder, so no
                // rounding is involved; a new row whose rise does not would be rounded down here.
                const int power = level == 1 ? r.power1 : level == 10 ? r.power10 : r.power1 + (r.power10 - r.power1) / 9;
                EXPECT_EQ(s->powerPercent, power);
                // Hit bonus and gauge are compared with the same column at all three levels and
                // for both casters, so neither may depend on level or side.
                EXPECT_EQ(s->hitBonus, r.hitBonus);
                EXPECT_EQ(s->gaugeAfterAction, r.gauge);
            }
        }
    }
}

TEST_F(EnemySkillValues, TheSpellFactoryGivesTheBlockToTheSet) {
    // The range takes in a hundred ids on each side of the block, to show that the set claims
    // nothing beyond its own.
    for (int id = 19900; id < 20200; id++) {
        CSpell* own = CreateEnemy20000Spell(id, 1, h.battle.get());
        EXPECT_EQ(own != nullptr, id >= 20000 && id <= 20099) << id;
        // This spell was created directly and not through the harness, so the test has to delete
        // it itself.
        if (own != nullptr) DeleteSpell(own);
        // Ids outside the block stop here, because what the harness would build for them is not
        // this set's concern.
        if (id < 20000 || id > 20099) continue;
        CSpell* s = Build(id);
        ASSERT_NE(s, nullptr) << id;
        EXPECT_EQ(s->id, id);
    }
}

}  // namespace
