// The hits of the spells 550-598: one case per effect.
#include <gtest/gtest.h>

#include <functional>

#include "platform/platform.h"
#include "tests/support/spells/spell_harness.h"

namespace {

// The fixture's battle holds three members in slots 0 to 2 and one enemy, unit 13; most cases cast
// from slot 0 at 13. Cases that turn on a passive build a harness of their own instead, because
// Learn is called before Start and SetUp has already started this one.
class Chara550Hits : public ::testing::Test {
protected:
    SpellHarness h;
    void SetUp() override {
        h.AddMember(1, 0);
        h.AddMember(2, 1);
        h.AddMember(3, 2);
        h.Start();
        h.AddEnemy(13);
    }
    // Zeroes the pending amount of each unit, so that an amount found after a hit was either
    // planted by the test or written by that hit.
    void ClearPending() {
        for (int64_t& p : h.battle->pendingHp) p = 0;
    }
};

// The classes whose hit does nothing leave the battle as they find it.
TEST_F(Chara550Hits, TheQuietHitsChangeNothing) {
    for (int id : {550, 551, 552, 553, 555, 556, 557, 560, 561, 562, 566, 567, 570, 571, 580, 581, 582, 585, 587, 590,
                   591, 592, 595, 596, 597, 598}) {
        SCOPED_TRACE(id);
        ClearPending();
        // A planted amount other than zero shows a hit that clears or scales it as well as one
        // that adds to it.
        h.battle->pendingHp[13] = 500;
        CSpell* s = h.Build(id, 0, 13);
        // The gauge is read after Build and before the hit, so the check holds whatever gauge each
        // spell starts with.
        const int gauge = s->gaugeAfterAction;
        s->OnHit();
        EXPECT_EQ(h.battle->pendingHp[13], 500);
        EXPECT_EQ(s->gaugeAfterAction, gauge);
        EXPECT_EQ(h.Unit(0)->stateValues[STATE_ATK].value, 0);
    }
}

TEST_F(Chara550Hits, RisingResolveWithItsPassiveActsSooner) {
    // The same spell runs with and without passive 486, each time in a new battle; the passive is
    // worth 1000 on the gauge, 9320 against 8320.
    for (bool passive : {false, true}) {
        SpellHarness fresh;
        fresh.AddMember(1, 0);
        if (passive) fresh.Learn(1, 486, 1);
        fresh.Start();
        CSpell* s = fresh.Build(563, 0, 0);
        s->OnHit();
        EXPECT_EQ(s->gaugeAfterAction, passive ? 9320 : 8320);
    }
}

// The chance of the triple blow, built step by step; RandomInt(99) is
// pinned by seeding and counting the draws the hit makes.
TEST_F(Chara550Hits, TheAllOrNothingStrikeTriplesTheBlowByItsChance) {
    // The chance is a percentage: rolls 0 to chance - 1 triple the blow. Each case but the last
    // changes one circumstance of the plain 20, so two defeated enemies add 12 and a second enemy
    // adds 8. The passive multiplies instead, 20 becoming 30.
    struct Case {
        const char* what;
        bool passive;
        std::function<void(SpellHarness&)> setup;
        int chance;
    } cases[] = {
        {"the plain case", false, [](SpellHarness&) {}, 20},
        {"two enemies defeated", false, [](SpellHarness& h) { h.battle->enemiesDefeated = 2; }, 32},
        {"the caster at a quarter of its HP", false, [](SpellHarness& h) { h.Unit(0)->hp = 250; }, 45},
        {"a second enemy", false, [](SpellHarness& h) { h.AddEnemy(14); }, 28},
        {"a poisoned member and a weakened one", false,
         [](SpellHarness& h) {
             h.Unit(1)->stateValues[STATE_POISON].value = 3;
             h.Unit(2)->stateValues[STATE_DEF].value = -10;
             h.Unit(2)->stateValues[STATE_ATK].value = 10;  // raised: no count
         },
         24},
        {"a silenced, slowed target", false,
         [](SpellHarness& h) {
             h.Unit(13)->stateValues[STATE_SILENCE].value = 1;
             h.Unit(13)->stateValues[STATE_SPD].value = -5;
         },
         28},
        {"the passive of half again", true, [](SpellHarness&) {}, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SpellHarness fresh;
        fresh.AddMember(1, 0);
        fresh.AddMember(2, 1);
        fresh.AddMember(3, 2);
        if (c.passive) fresh.Learn(1, 402, 1);
        fresh.Start();
        fresh.AddEnemy(13);
        // Runs after Start and AddEnemy, since the setups write to the battle and to unit 13.
        c.setup(fresh);
        // Seeds whose first draw falls either side of the chance.
        for (int roll : {c.chance - 1, c.chance}) {
            // The search has no upper bound and ends only at a seed whose first draw is the wanted
            // roll.
            for (int seed = 1;; seed++) {
                SeedRandom(seed);
                if (RandomInt(99) != roll) continue;
                // The trial draw used up the roll, so the same seed is set again to make it the
                // next number drawn. Nothing from here to the hit's own draw may take a random
                // number, Build included.
                SeedRandom(seed);
                break;
            }
            // Both rolls share one battle, so the first roll's 300 has to go before the second is
            // judged.
            for (int64_t& p : fresh.battle->pendingHp) p = 0;
            fresh.battle->pendingHp[13] = 100;
            CSpell* s = fresh.Build(565, 0, 13);
            s->OnHit();
            // The comparison is strict: with a chance of 20, a roll of 19 triples 100 to 300 and a
            // roll of 20 leaves it.
            const bool tripled = roll < c.chance;
            EXPECT_EQ(fresh.battle->pendingHp[13], tripled ? 300 : 100) << "roll " << roll;
            // The hit also leaves its outcome in the spell's scratch words, 1 for a tripled blow
            // and 0 otherwise.
            EXPECT_EQ(s->animScratch.Words()[99999], tripled ? 1 : 0) << "roll " << roll;
        }
    }
}

TEST_F(Chara550Hits, TheReapingStrikesOnlyTheTerrified) {
    h.AddEnemy(14);
    // Both halves of the state are set, because the hit must use up the terror entirely, value and
    // aux alike.
    h.Unit(13)->stateValues[STATE_TERROR] = {25000, 3};
    ClearPending();
    h.battle->pendingHp[13] = 1000;
    h.battle->pendingHp[14] = 1000;
    h.battle->pendingHp[0] = -50;  // a heal is left alone
    h.Build(568, 0, 13)->OnHit();
    EXPECT_EQ(h.battle->pendingHp[13], 1100);
    EXPECT_EQ(h.battle->pendingHp[14], 0);
    EXPECT_EQ(h.battle->pendingHp[0], -50);
    EXPECT_EQ(h.Unit(13)->stateValues[STATE_TERROR].value, 0);
    EXPECT_EQ(h.Unit(13)->stateValues[STATE_TERROR].aux, 0);
}

TEST_F(Chara550Hits, TheRotFeedsOnPoison) {
    // With 100 planted, the results read as percentages: poison adds 60 at level 1 and 80 at level
    // 3, and the passive adds another 40 at level 1.
    struct Case {
        int level;
        bool passive;
        int64_t poisoned, clean;
    } cases[] = {{1, false, 160, 100}, {3, false, 180, 100}, {1, true, 200, 100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " passive " << c.passive);
        SpellHarness fresh;
        fresh.AddMember(1, 0);
        if (c.passive) fresh.Learn(1, 488, 1);
        fresh.Start();
        fresh.AddEnemy(13);
        fresh.AddEnemy(14);
        fresh.Unit(13)->stateValues[STATE_POISON].value = 2;
        fresh.battle->pendingHp[13] = 100;
        fresh.battle->pendingHp[14] = 100;
        // The spell is aimed at 13, yet 14 is checked too: without poison its amount must stay at
        // 100.
        fresh.Build(572, 0, 13, c.level)->OnHit();
        EXPECT_EQ(fresh.battle->pendingHp[13], c.poisoned);
        EXPECT_EQ(fresh.battle->pendingHp[14], c.clean);
    }
}

TEST_F(Chara550Hits, TheStarReadersSpellsCountWithTheirPassive) {
    for (bool passive : {false, true}) {
        SpellHarness fresh;
        fresh.AddMember(1, 0);
        if (passive) fresh.Learn(1, 490, 1);
        fresh.Start();
        fresh.AddEnemy(13);
        // The four spells hit in one battle, so state 99 of the caster gathers one count from
        // each, 4 in all, and stays 0 without the passive.
        for (int id : {575, 576, 577, 578}) fresh.Build(id, 0, 13)->OnHit();
        EXPECT_EQ(fresh.Unit(0)->stateValues[99].value, passive ? 4 : 0);
    }
}

TEST_F(Chara550Hits, TheVeilOfLightRaisesTheCasterToAHundred) {
    CUnit* c = h.Unit(0);
    c->stateValues[STATE_DEF].value = 90;
    c->stateValues[STATE_ACC].value = -5;  // not among the raised ones
    // At level 4 the raise is 18, so the untouched states end at 18, while a defence of 90 would
    // reach 108 and is held at 100.
    h.Build(576, 0, 13, 4)->OnHit();
    EXPECT_EQ(c->stateValues[STATE_ATK].value, 18);
    EXPECT_EQ(c->stateValues[STATE_DEF].value, 100);
    EXPECT_EQ(c->stateValues[STATE_MAG].value, 18);
    EXPECT_EQ(c->stateValues[STATE_MND].value, 18);
    EXPECT_EQ(c->stateValues[STATE_SPD].value, 18);
    EXPECT_EQ(c->stateValues[STATE_ACC].value, -5);
}

// Halving drops the fraction toward zero on both sides: 7 becomes 3, 1 becomes 0, -7 becomes -3
// and -9 becomes -4. Rounding down would give -4 and -5 for the last two.
TEST_F(Chara550Hits, TheHealingBreezeHalvesTheCastersAilmentsAndDebuffs) {
    CUnit* c = h.Unit(0);
    c->stateValues[STATE_POISON].value = 7;
    c->stateValues[STATE_DEATH].value = 1;
    c->stateValues[STATE_ATK].value = -7;
    c->stateValues[STATE_DEF].value = 20;  // raised: kept
    c->stateValues[16].value = -9;
    h.Build(577, 0, 13)->OnHit();
    EXPECT_EQ(c->stateValues[STATE_POISON].value, 3);
    EXPECT_EQ(c->stateValues[STATE_DEATH].value, 0);
    EXPECT_EQ(c->stateValues[STATE_ATK].value, -3);
    EXPECT_EQ(c->stateValues[STATE_DEF].value, 20);
    EXPECT_EQ(c->stateValues[16].value, -4);
}

TEST_F(Chara550Hits, TheWindDanceQuickensTheCaster) {
    h.Build(586, 0, 13, 2)->OnHit();
    EXPECT_EQ(h.Unit(0)->stateValues[STATE_SPD].value, 26);
    // Set close to the limit for the second cast: 90 plus the 26 of level 2 would be 116, and the
    // hit stops at 100.
    h.Unit(0)->stateValues[STATE_SPD].value = 90;
    h.Build(586, 0, 13, 2)->OnHit();
    EXPECT_EQ(h.Unit(0)->stateValues[STATE_SPD].value, 100);
}

TEST_F(Chara550Hits, TheGuidingWindSetsTheTargetsGauge) {
    // Calling the hit directly shows the gauge it writes, before the end of an action can replace
    // it.
    h.Build(588, 0, 1, 3)->OnHit();
    EXPECT_EQ(h.battle->actionGauge[1], 20000);
    // Cast on itself, the battle then gives the caster the action's own gauge.
    EXPECT_TRUE(h.Play(588, 0, 0));
    EXPECT_EQ(h.battle->actionGauge[0], 4000);
}

// Only front members cured by this very action are healed, up to their maximum.
TEST_F(Chara550Hits, ThePurifyingWindHealsTheMembersItCured) {
    for (int slot : {0, 1, 2}) h.Unit(slot)->hp = 100;
    h.Unit(1)->hp = 900;
    // A negative change marks a state taken away during the action. At level 3 a cured member
    // regains 500: slot 0 goes from 100 to 600, while slot 1 at 900 stops at its maximum of 1000.
    h.battle->stateChanges[0][STATE_SILENCE] = -1;
    h.battle->stateChanges[1][STATE_HEAVY] = -1;
    h.battle->stateChanges[2][STATE_POISON] = -1;  // poison is not one of its cures
    h.Build(593, 0, 0, 3)->OnHit();
    EXPECT_EQ(h.Unit(0)->hp, 600);
    EXPECT_EQ(h.Unit(1)->hp, 1000);
    EXPECT_EQ(h.Unit(2)->hp, 100);
}

}  // namespace
