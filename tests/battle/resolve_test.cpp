// Resolving an action: target selection, hit rolls, damage and status
// entries.
#include <gtest/gtest.h>

#include "battle_harness.h"
#include "platform/platform.h"

namespace {

// Fixture for an action resolved by hand. Characters 1 to 4 fill slots 0 to 3 and two enemies
// stand in slots 12 and 13, which leaves 14 to 16 empty for tests that need a target slot without
// a unit. The attack of 1000 and defence of 0 keep expected damage easy to read, since a plain hit
// at affinity 100 comes to 1000.
class Resolve : public ::testing::Test {
protected:
    BattleHarness h;
    CBattle& b() { return *h.battle; }
    void SetUp() override {
        // Characters are numbered from 1 and slots from 0, so character n stands in slot n - 1.
        for (int n = 1; n <= 4; n++) {
            h.MakeCharacter(n, 100000, 1000, 0, 100);
            h.Place(n, n - 1);
        }
        h.Start();
        h.AddEnemy(12, 101, 100000, 1000, 0, 100);
        h.AddEnemy(13, 102, 100000, 1000, 0, 100);
    }
    // Sets the acting and target slots before creating the spell, then hands back the battle's
    // current spell so that a test can change its fields before resolving it. Nothing is rolled or
    // applied here for the tests to read; they call RollHits, ComputeDamage or BeginAction
    // themselves.
    CSpell* Prepare(int spell, int actor, int target) {
        b().actorSlot = actor;
        b().targetSlot = target;
        b().CreateSpell(spell, 1, h.battle.get());
        return b().currentSpell;
    }
};

// Selection works on slots, not on the units in them: slots 14 to 16 are empty in this fixture and
// are still expected to be flagged. The enemy side splits into the rows 12-14 and 15-16, so
// choosing 16 flags 15 and 16. A caster in reserve slot 6 gets no target for the opponent and ally
// kinds listed, yet can still reach everyone, and the kind 7 flags nothing.
TEST_F(Resolve, TargetSelectionByKind) {
    struct Case {
        int kind, chosen, caster;
        std::vector<int> flagged;
    } cases[] = {
        {TARGET_ONE_OPPONENT, 13, 0, {13}},
        {TARGET_ONE_OPPONENT, -1, 0, {}},
        {TARGET_OPPONENT_ROW, 13, 0, {12, 13, 14}},
        {TARGET_OPPONENT_ROW, 16, 0, {15, 16}},
        {TARGET_OPPONENT_ROW_PIERCING, 12, 13, {0, 1, 2, 3}},
        {TARGET_ALL_OPPONENTS, 0, 2, {12, 13, 14, 15, 16}},
        {TARGET_ALLY_ROW, 15, 12, {15, 16}},
        {TARGET_ALL_ALLIES, 0, 12, {12, 13, 14, 15, 16}},
        {TARGET_SELF, 0, 3, {3}},
        {TARGET_EVERYONE, 0, 6, {0, 1, 2, 3, 12, 13, 14, 15, 16}},
        {TARGET_ONE_OPPONENT, 13, 6, {}},  // a reserve caster
        {TARGET_ALL_ALLIES, 0, 6, {}},
        {7, 0, 0, {}},
    };
    for (const Case& c : cases) {
        // The cases run on one battle without clearing the flags between them, so a case that
        // expects no target also proves that flags from the case before it are dropped.
        b().SelectTargets(c.kind, c.chosen, c.caster);
        std::vector<int> flagged;
        for (int s = 0; s < BATTLE_SLOT_COUNT; s++) {
            if (b().targetFlags[s] == 1) flagged.push_back(s);
        }
        EXPECT_EQ(flagged, c.flagged) << c.kind << " " << c.chosen << " " << c.caster;
    }
}

// With no bonus the listed chances follow accuracy x 100 / (100 + evasion): 80 against 100 gives
// 8000 / 200 = 40. A negative chance is kept as it is and simply never exceeds a draw, and the
// very large ones in the last two cases must hit on each seed.
TEST_F(Resolve, HitChance) {
    struct Case {
        int64_t acc, eva;
        int bonus;
        int64_t chance;
    } cases[] = {
        {100, 0, 0, 100}, {100, 100, 0, 50}, {80, 100, 0, 40}, {150, 50, 0, 100}, {0, 0, 0, 0},
        {-50, 0, 0, -50}, {100, 1000000, 9900, 10000}, {100, 0, 10000000, 1000010000},
    };
    for (const Case& c : cases) {
        b().units[12]->stats[STAT_ACC] = c.acc;
        b().units[0]->stats[STAT_EVA] = c.eva;
        for (uint32_t seed = 1; seed <= 40; seed++) {
            CSpell* sp = Prepare(TEST_SPELL_ATTACK, 12, 0);
            sp->hitBonus = c.bonus;
            SeedRandom(seed);
            // The expected result is worked out by making the same draw from the same seed. A
            // strict comparison means that a chance of 0 cannot hit and a chance of 100 cannot
            // miss.
            bool expected = RandomInt(99) < c.chance;
            SeedRandom(seed);
            b().RollHits();
            // A miss is stored as -1, not 0, so a target that was rolled and missed stays distinct
            // from a slot that was not a target at all.
            ASSERT_EQ(b().targetFlags[0], expected ? 1 : -1) << c.acc << " " << c.eva << " seed " << seed;
            // One draw per target.
            SeedRandom(seed);
            RandomInt(99);
            // This is the second number of the seed's sequence. RollHits must leave the generator
            // exactly here; an extra or missing draw would shift the random results that come
            // after it.
            int next = RandomInt(1000000);
            SeedRandom(seed);
            b().RollHits();
            EXPECT_EQ(RandomInt(1000000), next);
        }
    }
}

TEST_F(Resolve, EmptyTargetIsNeitherHitNorRolled) {
    // Slot 15 has no unit. Its flag has to end at 0, neither the 1 of a hit nor the -1 of a miss,
    // and ComputeDamage must then cope with a spell that has no target.
    Prepare(TEST_SPELL_ATTACK, 0, 15);
    b().RollHits();
    for (int f : b().targetFlags) EXPECT_EQ(f, 0);
    b().ComputeDamage();
    for (int64_t p : b().pendingHp) EXPECT_EQ(p, 0);
}

// Damage is 1000 x 100 / affinity with the fraction dropped: 81 gives 100000 / 81 = 1234. The
// verdict turns weak at 80 and below and resisted at 160 and above, which is why 81 and 159 are
// tested next to them. Affinity 0 behaves like a divisor of 1, and a negative affinity turns the
// damage into healing.
TEST_F(Resolve, DamageByAffinity) {
    struct Case {
        int64_t affinity;
        int64_t damage;
        int hitClass;
    } cases[] = {
        {50, 2000, HIT_WEAK},     {80, 1250, HIT_WEAK},     {81, 1234, HIT_NORMAL},
        {100, 1000, HIT_NORMAL},  {159, 628, HIT_NORMAL},   {160, 625, HIT_RESISTED},
        {200, 500, HIT_RESISTED}, {0, 100000, HIT_WEAK},    {-100, -1000, HIT_WEAK},
    };
    for (const Case& c : cases) {
        b().units[12]->stats[STAT_AFFINITY + (int)ELEMENT_PHYSICAL] = c.affinity;
        Prepare(TEST_SPELL_ATTACK, 0, 12);
        // Flagging the target by hand skips the hit roll, so the result depends on the affinity
        // alone.
        b().targetFlags[12] = 1;
        b().ComputeDamage();
        EXPECT_EQ(b().pendingHp[12], c.damage) << c.affinity;
        EXPECT_EQ(b().hitClass[12], c.hitClass) << c.affinity;
    }
}

TEST_F(Resolve, DamageEdgeCases) {
    // Creates a fresh attack for each run, lets the caller adjust it and returns the pending HP
    // change of slot 12. Changes to the spell end with the run, but changes to the units stay, so
    // the order of the steps below matters and altered stats are put back where a later step needs
    // them.
    auto run = [&](auto adjust) {
        CSpell* sp = Prepare(TEST_SPELL_ATTACK, 0, 12);
        for (int& f : b().targetFlags) f = 0;
        b().targetFlags[12] = 1;
        adjust(sp);
        b().ComputeDamage();
        return b().pendingHp[12];
    };
    // No element: the lowest affinity stays 500.
    EXPECT_EQ(run([](CSpell* sp) { sp->elementFlags[ELEMENT_PHYSICAL] = 0; }), 200);
    // 1000 x 100 / 500 gives the 200 above, and 500 lies past the 160 from which a hit counts as
    // resisted.
    EXPECT_EQ(b().hitClass[12], HIT_RESISTED);
    // Absorbed by the defence: 1 before the affinity, 0 after a division by 200.
    b().units[12]->stats[STAT_DEF] = 10000;
    b().units[12]->stats[STAT_AFFINITY + (int)ELEMENT_PHYSICAL] = 200;
    EXPECT_EQ(run([](CSpell*) {}), 0);
    // At affinity 100 the division leaves the minimum of 1 intact, which shows that the minimum is
    // applied before the affinity and not after it.
    b().units[12]->stats[STAT_AFFINITY + (int)ELEMENT_PHYSICAL] = 100;
    EXPECT_EQ(run([](CSpell*) {}), 1);
    b().units[12]->stats[STAT_DEF] = 0;
    // A heal has no minimum, no affinity division and no verdict.
    b().units[12]->stats[STAT_AFFINITY + (int)ELEMENT_PHYSICAL] = 50;
    // A coefficient of -100 turns the 1000 attack into -1000, and negative pending HP means
    // healing. Had affinity 50 been applied, the result would be -2000 and the verdict weak.
    EXPECT_EQ(run([](CSpell* sp) { sp->damageCoefficients[0] = -100; }), -1000);
    EXPECT_EQ(b().hitClass[12], HIT_NORMAL);
    b().units[12]->stats[STAT_AFFINITY + (int)ELEMENT_PHYSICAL] = 100;
    // Invincible and barrier.
    b().units[12]->stateValues[49].value = 1;
    EXPECT_EQ(run([](CSpell*) {}), 0);
    // State 49 stops damage but lets a heal through.
    EXPECT_EQ(run([](CSpell* sp) { sp->damageCoefficients[0] = -100; }), -1000);
    b().units[12]->stateValues[49].value = 0;
    // State 66 holds a number of hits to absorb. With 2, the first two runs give 0 and use it up,
    // and the third does the full 1000.
    b().units[12]->stateValues[66].value = 2;
    EXPECT_EQ(run([](CSpell*) {}), 0);
    EXPECT_EQ(run([](CSpell*) {}), 0);
    EXPECT_EQ(run([](CSpell*) {}), 1000);
    // The cap.
    b().units[0]->stats[STAT_ATK] = 9999999999999999LL;
    // Affinity 50 would double the attack to 19999999999999998, so the expected value can come
    // only from the cap being applied after the affinity.
    b().units[12]->stats[STAT_AFFINITY + (int)ELEMENT_PHYSICAL] = 50;
    EXPECT_EQ(run([](CSpell*) {}), 9999999999999999LL);
    // The spread: 1000 before it ends between 900 and 1100.
    b().units[0]->stats[STAT_ATK] = 1000;
    b().units[12]->stats[STAT_AFFINITY + (int)ELEMENT_PHYSICAL] = 100;
    for (uint32_t seed = 1; seed <= 50; seed++) {
        SeedRandom(seed);
        int64_t d = run([](CSpell* sp) {
            // Minimum and maximum are percentages of the damage: 1000 x 90 / 100 = 900 and 1000 x
            // 110 / 100 = 1100. The draw is random, so the test checks the bounds over 50 seeds
            // instead of one value.
            sp->spreadMin = 90;
            sp->spreadMax = 110;
        });
        EXPECT_GE(d, 900);
        EXPECT_LE(d, 1100);
    }
}

// Damage falls by a quarter of the full amount per unit struck: 1000, 750, 500, 250. An empty slot
// takes no step of that series, so with slot 1 empty, slot 2 receives the 750.
TEST_F(Resolve, PiercingSharesAlongTheRow) {
    struct Case {
        bool slot1Empty;
        int64_t expected[4];
    } cases[] = {
        {false, {1000, 750, 500, 250}},
        {true, {1000, 0, 750, 500}},
    };
    for (const Case& c : cases) {
        if (c.slot1Empty && b().units[1] != nullptr) {
            // The unit is not brought back, so the case with the empty slot has to come last. The
            // pointer is cleared with the deletion because the battle recognises an empty slot by
            // null.
            DeleteUnit(b().units[1]);
            b().units[1] = nullptr;
        }
        CSpell* sp = Prepare(TEST_SPELL_ATTACK, 12, 0);
        // Changed after Prepare and before RollHits, which has to flag the whole row although the
        // spell was aimed at slot 0.
        sp->targetKind = TARGET_OPPONENT_ROW_PIERCING;
        // Accuracy this high lifts the chance far above the largest draw, so no miss can break the
        // series.
        b().units[12]->stats[STAT_ACC] = 100000;
        for (int64_t& p : b().pendingHp) p = 0;
        b().RollHits();
        b().ComputeDamage();
        for (int s = 0; s < 4; s++) EXPECT_EQ(b().pendingHp[s], c.expected[s]) << s << " " << c.slot1Empty;
    }
}

class StatusEntries : public Resolve {
protected:
    CSpell* sp = nullptr;
    // Creates a new spell and marks one slot as hit without a roll. Status entries must be written
    // after this call, because they belong to the spell it has just created.
    void Aim(int target) {
        sp = Prepare(TEST_SPELL_ATTACK, 0, target);
        for (int& f : b().targetFlags) f = 0;
        b().targetFlags[target] = 1;
    }
};

TEST_F(StatusEntries, BuffsCapAndDebuffsFloor) {
    Aim(12);
    CUnit* t = b().units[12];
    t->stateValues[STATE_ATK].value = 80;
    // An entry holds amount, second value and chance. This one has chance 0 and still lands with
    // its exact amount, so a buff is neither rolled against its chance nor spread.
    sp->statusSlots[STATE_ATK] = {30, 0, 0};
    b().BeginAction();
    EXPECT_EQ(t->stateValues[STATE_ATK].value, 100);
    // The recorded change is the amount of the entry, not the difference made: 80 + 30 stops at
    // 100, yet 30 is recorded. The second application starts at the cap and records 30 again.
    EXPECT_EQ(b().stateChanges[12][STATE_ATK], 30);
    Aim(12);
    sp->statusSlots[STATE_ATK] = {30, 0, 0};
    b().BeginAction();
    EXPECT_EQ(b().stateChanges[12][STATE_ATK], 30);
    EXPECT_EQ(t->stateValues[STATE_ATK].value, 100);

    Aim(12);
    t->stateValues[STATE_DEF].value = -40;
    // Debuffs vary by ten percent, so -20 is recorded as -18 to -22. Even the weakest result takes
    // -40 to -58, so the floor of -50 is reached whatever the draw.
    sp->statusSlots[STATE_DEF] = {-20, 0, 100};
    b().BeginAction();
    EXPECT_EQ(t->stateValues[STATE_DEF].value, -50);
    EXPECT_LE(b().stateChanges[12][STATE_DEF], -18);
    EXPECT_GE(b().stateChanges[12][STATE_DEF], -22);
}

// Resistance is taken from the chance: 100 - 99 leaves 1 percent, and 100 - 100 leaves nothing.
// For a party member it also reduces the amount, from 1000 to about 500 at resistance 100 and to 0
// at 200, which is why the last case cannot land although 300 - 200 leaves a full chance.
TEST_F(StatusEntries, ResistanceAndLanding) {
    CUnit* enemy = b().units[12];
    CUnit* member = b().units[1];
    struct Case {
        CUnit* target;
        int slot;
        int64_t resist;
        int amount, chance;
        int lo, hi;  // recorded amount; 0, 0 when it cannot land
    } cases[] = {
        {nullptr, 12, 0, 1000, 100, 900, 1100},
        {nullptr, 12, 100, 1000, 100, 0, 0},   // resistance at the chance
        {nullptr, 12, 99, 1000, 100, 900, 1100},  // 1 % left; checked over the seeds below
        {nullptr, 1, 100, 1000, 200, 450, 550},   // halved for a party member
        {nullptr, 1, 200, 1000, 300, 0, 0},       // amount 0 cannot land
    };
    for (Case c : cases) {
        c.target = c.slot == 12 ? enemy : member;
        int landed = 0;
        for (uint32_t seed = 1; seed <= 60; seed++) {
            Aim(c.slot);
            // Cleared for each seed because a stored ailment larger than the new one would be
            // kept, and the stored value would then differ from the recorded one.
            c.target->stateValues[STATE_POISON] = {0, 0};
            c.target->stats[STAT_AILMENT_RESIST + (int)STATE_POISON] = c.resist;
            sp->statusSlots[STATE_POISON] = {c.amount, 0, c.chance};
            SeedRandom(seed);
            b().BeginAction();
            int g = b().stateChanges[c.slot][STATE_POISON];
            if (g != 0) {
                landed++;
                EXPECT_GE(g, c.lo);
                EXPECT_LE(g, c.hi);
                EXPECT_EQ(c.target->stateValues[STATE_POISON].value, g);
            }
        }
        // The outcome is none, rare or certain. At 1 percent, 60 seeds should give about 0.6
        // landings, so a limit of 10 leaves ample room while still failing if resistance were
        // ignored.
        if (c.hi == 0) { EXPECT_EQ(landed, 0) << c.slot << " " << c.resist; }
        else if (c.resist == 99) EXPECT_LT(landed, 10);
        else EXPECT_EQ(landed, 60) << c.slot << " " << c.resist;
    }
}

TEST_F(StatusEntries, SmallerAilmentRecordedButKept) {
    Aim(12);
    CUnit* t = b().units[12];
    t->stateValues[STATE_POISON].value = 5000;
    sp->statusSlots[STATE_POISON] = {100, 0, 100};
    b().BeginAction();
    EXPECT_EQ(t->stateValues[STATE_POISON].value, 5000);
    // The recorded amount is the new roll, at least 90 from a base of 100, even though the stored
    // 5000 does not change.
    EXPECT_GE(b().stateChanges[12][STATE_POISON], 90);
}

// A negative amount on an ailment is a cure. It clears the value but leaves the second value at 3,
// and it records -1 only if there was something to cure, so silence stays at 0. State 50 takes
// both numbers from the entry directly, even with chance 0.
TEST_F(StatusEntries, CuresAndSpecialStates) {
    Aim(12);
    CUnit* t = b().units[12];
    t->stateValues[STATE_POISON] = {500, 3};
    sp->statusSlots[STATE_POISON] = {-1, 0, 0};
    sp->statusSlots[STATE_SILENCE] = {-1, 0, 0};
    sp->statusSlots[50] = {3, 7, 0};
    b().BeginAction();
    EXPECT_EQ(t->stateValues[STATE_POISON].value, 0);
    EXPECT_EQ(t->stateValues[STATE_POISON].aux, 3);
    EXPECT_EQ(b().stateChanges[12][STATE_POISON], -1);
    EXPECT_EQ(b().stateChanges[12][STATE_SILENCE], 0);
    EXPECT_EQ(t->stateValues[50].value, 3);
    EXPECT_EQ(t->stateValues[50].aux, 7);
}

TEST_F(StatusEntries, AilmentBlockIsSpentOnTheFirstEntry) {
    Aim(12);
    CUnit* t = b().units[12];
    // One charge of state 67 stops one ailment. Poison uses it up, so paralysis from the same
    // action lands as usual.
    t->stateValues[67].value = 1;
    sp->statusSlots[STATE_POISON] = {1000, 0, 100};
    sp->statusSlots[STATE_PARALYSIS] = {1000, 0, 100};
    b().BeginAction();
    EXPECT_EQ(t->stateValues[STATE_POISON].value, 0);
    EXPECT_GE(t->stateValues[STATE_PARALYSIS].value, 900);
    EXPECT_EQ(t->stateValues[67].value, 0);
}

TEST_F(StatusEntries, ShockWithPassive349StrengthensDeath) {
    // The passive belongs to character 2 in slot 1 while slot 0 acts, so it works for the party
    // and not just for its holder.
    h.Learn(2, 349, 1);
    sp = Prepare(TEST_SPELL_ATTACK, 0, 12);
    for (int& f : b().targetFlags) f = 0;
    b().targetFlags[12] = b().targetFlags[13] = 1;
    sp->statusSlots[STATE_SHOCK] = {100, 0, 100};
    sp->statusSlots[STATE_DEATH] = {0, 0, 0};
    // Resistance of 10000 far exceeds the raised chance of 132, so death cannot land and remove a
    // unit before the entry is checked.
    b().units[12]->stats[STAT_AILMENT_RESIST + (int)STATE_DEATH] = 10000;
    b().units[13]->stats[STAT_AILMENT_RESIST + (int)STATE_DEATH] = 10000;
    b().BeginAction();
    // The raised amount and chance are written into the spell's own entry, which starts at 0 and 0
    // here and ends at 200 and 132 with two targets shocked.
    EXPECT_EQ(sp->statusSlots[STATE_DEATH].amount, 200);
    EXPECT_EQ(sp->statusSlots[STATE_DEATH].chance, 132);
}

}  // namespace
