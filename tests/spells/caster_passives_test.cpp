// What the caster's passive skills, worn items and moods change in a newly
// built action.
#include <gtest/gtest.h>

#include "tests/support/spells/spell_harness.h"

namespace {

// A bare action with the given id, cost and ATK coefficient (negative: a heal).
class CBareAction : public CSpell {
public:
    // Sets only what the passives need to tell actions apart; everything else keeps the defaults
    // of CSpell. The battle must exist, as its system is read here. Nothing is applied yet: a test
    // calls ApplyCasterPassives itself and so sees the passives without any class step on top.
    CBareAction(CBattle* b, int spellId, int baseCost, int atk) {
        battle = b;
        system = b->system;
        id = spellId;
        cost = baseCost;
        damageCoefficients[0] = atk;
    }
};

// Tests the passives along two paths: h.Build gives a finished action, while Bare gives an empty
// one whose id, cost and sign the test picks. A bare action names no caster, only the battle, in
// which SetUp makes slot 0 the actor. Character 1 is the only party member, so every skill in play
// is the caster's own.
class Passives : public ::testing::Test {
protected:
    SpellHarness h;
    CCharacter* c = nullptr;
    void SetUp() override {
        c = h.AddMember(1, 0);
        h.Start();
        h.AddEnemy(13);
        h.battle->actorSlot = 0;
        h.battle->targetSlot = 13;
    }
    void Learn(int skill, int level = 1) { h.party->characters[1]->skills[NextSkill()] = {skill, level}; }
    // An entry with id 0 marks the first free place, so skills are stored in the order they are
    // learned and add to the earlier ones.
    int NextSkill() {
        int i = 0;
        while (h.party->characters[1]->skills[i].id != 0) i++;
        return i;
    }
    CUnit* Me() { return h.Unit(0); }
    // The action only borrows the battle, which the harness owns and which has to outlive it.
    CBareAction Bare(int spellId, int baseCost, int atk) { return CBareAction(h.battle.get(), spellId, baseCost, atk); }
};

TEST_F(Passives, EnemyCasterChangesNothing) {
    CSpell* s = h.Build(10000, 13, 0);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->cost, 0);
    EXPECT_EQ(s->targetKind, TARGET_ONE_OPPONENT);
    EXPECT_EQ(s->damageCoefficients[0], 100);
    EXPECT_EQ(s->powerPercent, 100);
    EXPECT_EQ(s->gaugeAfterAction, 7000);
    EXPECT_EQ(s->spreadMax, 110);
    EXPECT_EQ(s->spreadMin, 90);
    // The three numbers joined by OR are 0 only if each of them is 0, so one check covers the
    // whole entry.
    for (const StatusSlot& e : s->statusSlots) EXPECT_EQ(e.amount | e.aux | e.chance, 0);
}

TEST_F(Passives, AreaAndPowerForMpButNoQuickTurnWithoutTheThirdMp) {
    Learn(1014);
    Learn(1023);
    Learn(350);
    // Each of the three skills asks for 1 MP of its own. With 2 MP the wider target and the higher
    // power are paid for, but the gauge stays at 7000; the third point brings 8600.
    Me()->mp = 2;
    CSpell* s = h.Build(10000, 0, 13);
    EXPECT_EQ(s->cost, 2);
    EXPECT_EQ(s->targetKind, TARGET_ALL_OPPONENTS);
    EXPECT_EQ(s->damageCoefficients[0], 130);
    EXPECT_EQ(s->powerPercent, 130);
    EXPECT_EQ(s->gaugeAfterAction, 7000);
    Me()->mp = 3;
    s = h.Build(10000, 0, 13);
    EXPECT_EQ(s->cost, 3);
    EXPECT_EQ(s->gaugeAfterAction, 8600);
    // The magic attack gains on MAG instead; without MP nothing applies.
    s = h.Build(10001, 0, 13);
    EXPECT_EQ(s->damageCoefficients[0], 0);
    EXPECT_EQ(s->damageCoefficients[1], 130);
    // With nothing to pay with, the attack falls back to cost 0 and a single target although all
    // three skills are still learned.
    Me()->mp = 0;
    s = h.Build(10000, 0, 13);
    EXPECT_EQ(s->cost, 0);
    EXPECT_EQ(s->targetKind, TARGET_ONE_OPPONENT);
}

TEST_F(Passives, CostDoublingsThenHalving) {
    Learn(305);
    Learn(1111);
    CBareAction a = Bare(673, 5, 100);
    a.ApplyCasterPassives();
    // Both skills double: 5 becomes 10, then 20.
    EXPECT_EQ(a.cost, 20);
    Learn(423);
    CBareAction b = Bare(673, 5, 100);
    b.ApplyCasterPassives();
    // The halving comes last: 20 / 2 = 10. Halving first would cut 5 to 2 and end at 8.
    EXPECT_EQ(b.cost, 10);
    // Skill 1111 still doubles this id, so the cost goes from 5 to 10, and 423 halves it back to
    // 5.
    CBareAction other = Bare(675, 5, 100);
    other.ApplyCasterPassives();
    EXPECT_EQ(other.cost, 5);  // 305 doubles 673 and 674 only
}

// Halving rounds down (7 gives 3) but never makes a paid action free: 1 stays 1. Zero and negative
// costs are left as they are.
TEST_F(Passives, HalvedCost) {
    Learn(423);
    struct Case {
        int before, after;
    } cases[] = {{0, 0}, {1, 1}, {2, 1}, {7, 3}, {-4, -4}};
    for (const Case& k : cases) {
        CBareAction a = Bare(600, k.before, 100);
        a.ApplyCasterPassives();
        EXPECT_EQ(a.cost, k.after) << k.before;
    }
}

TEST_F(Passives, OverheatLowersEvenAFreeAttack) {
    Learn(415);
    Me()->stateValues[STATE_OVERHEAT].value = 4;
    // The overheat value is taken off without a floor at 0, so a free attack ends at -4.
    EXPECT_EQ(h.Build(10000, 0, 13)->cost, -4);
    // The follow-up costs the overheat value, and 415 takes it off again.
    EXPECT_EQ(h.Build(10020, 0, 13)->cost, 0);
}

// The sign of the coefficient decides for skill 140, which adds poison to attacks only, whereas
// skill 381 adds its paralysis to the heal as well.
TEST_F(Passives, HealGetsParalysisButNoAttackAilment) {
    Learn(140);
    Learn(381);
    CBareAction heal = Bare(600, 0, -100);
    heal.ApplyCasterPassives();
    EXPECT_EQ(heal.statusSlots[STATE_PARALYSIS].amount, 3000);
    EXPECT_EQ(heal.statusSlots[STATE_PARALYSIS].chance, 30);
    EXPECT_EQ(heal.statusSlots[STATE_POISON].amount, 0);
    CBareAction attack = Bare(600, 0, 100);
    attack.ApplyCasterPassives();
    EXPECT_EQ(attack.statusSlots[STATE_POISON].amount, 5000);
    EXPECT_EQ(attack.statusSlots[STATE_POISON].aux, 100);
    EXPECT_EQ(attack.statusSlots[STATE_POISON].chance, 25);
}

// Entries from several skills add up in amount and chance. Skill 140 alone gives poison 5000 with
// chance 25; together the skills here reach 10000 and 70, while aux stays at 100. The two zero
// rows check that nothing spills into other entries.
TEST_F(Passives, AilmentAndLoweringSkillsOnAttacks) {
    Learn(140);
    Learn(179);
    Learn(145);
    Learn(192);
    Learn(147);
    Learn(151);
    CBareAction a = Bare(600, 0, 100);
    a.ApplyCasterPassives();
    struct Case {
        int entry, amount, aux, chance;
    } cases[] = {
        {STATE_POISON, 10000, 100, 70}, {STATE_SILENCE, 10000, 100, 60}, {STATE_ATK, -12, 100, 66},
        {STATE_SPD, -12, 100, 66},      {STATE_DEF, 0, 0, 0},            {STATE_DEATH, 0, 0, 0},
    };
    for (const Case& k : cases) {
        EXPECT_EQ(a.statusSlots[k.entry].amount, k.amount) << k.entry;
        EXPECT_EQ(a.statusSlots[k.entry].aux, k.aux) << k.entry;
        EXPECT_EQ(a.statusSlots[k.entry].chance, k.chance) << k.entry;
    }
}

TEST_F(Passives, TwoMoodsGiveBothRows) {
    Learn(368);
    // Two moods are set at once, so both rows of skill 368 apply, and entries found in both are
    // summed.
    Me()->stateValues[STATE_MOOD_JOY].value = 1;
    Me()->stateValues[STATE_MOOD_PLEASURE].value = 1;
    CBareAction attack = Bare(600, 0, 100);
    attack.ApplyCasterPassives();
    EXPECT_EQ(attack.statusSlots[STATE_MND].amount, -20);
    EXPECT_EQ(attack.statusSlots[STATE_MAG].amount, -40);
    EXPECT_EQ(attack.statusSlots[STATE_MAG].chance, 132);
    EXPECT_EQ(attack.statusSlots[STATE_ATK].amount, -20);
    EXPECT_EQ(attack.statusSlots[STATE_DEF].amount, 0);
    EXPECT_EQ(attack.statusSlots[STATE_ATK].aux, 0);
    CBareAction heal = Bare(600, 0, -100);
    heal.ApplyCasterPassives();
    EXPECT_EQ(heal.statusSlots[STATE_ATK].amount, 32);
    EXPECT_EQ(heal.statusSlots[STATE_DEF].amount, 32);
    EXPECT_EQ(heal.statusSlots[STATE_SPD].amount, 48);
    EXPECT_EQ(heal.statusSlots[STATE_SPD].chance, 10000);
    EXPECT_EQ(heal.statusSlots[STATE_MAG].amount, 0);
    // A coefficient of 0 is neither attack nor heal, so the moods add nothing.
    CBareAction neither = Bare(600, 0, 0);
    neither.ApplyCasterPassives();
    EXPECT_EQ(neither.statusSlots[STATE_ATK].amount, 0);
}

// One skill works both ways: attacks lower the target's statistics by 3 with chance 54, heals
// raise them by 4 with chance 10000.
TEST_F(Passives, Skill383ByLevel) {
    Learn(383, 3);
    CBareAction attack = Bare(600, 0, 100);
    attack.ApplyCasterPassives();
    CBareAction heal = Bare(600, 0, -100);
    heal.ApplyCasterPassives();
    for (int e = STATE_ATK; e <= STATE_SPD; e++) {
        EXPECT_EQ(attack.statusSlots[e].amount, -3);
        EXPECT_EQ(attack.statusSlots[e].chance, 54);
        EXPECT_EQ(heal.statusSlots[e].amount, 4);
        EXPECT_EQ(heal.statusSlots[e].chance, 10000);
    }
    // ACC lies outside the range looped over above and must stay untouched.
    EXPECT_EQ(attack.statusSlots[STATE_ACC].amount, 0);
}

TEST_F(Passives, SpreadAndSpellSpecificEntries) {
    Learn(206, 2);
    Learn(394);
    // The id picks the entries of skill 394: 535 gets 5000 on each ailment from poison to death,
    // while 536 lowers the statistics by 14 and gets no poison. The spread widens unevenly from
    // its usual 110 and 90, by 20 at the top and 10 at the bottom.
    CBareAction a = Bare(535, 0, 100);
    a.ApplyCasterPassives();
    EXPECT_EQ(a.spreadMax, 130);
    EXPECT_EQ(a.spreadMin, 80);
    for (int e = STATE_POISON; e <= STATE_DEATH; e++) EXPECT_EQ(a.statusSlots[e].amount, 5000);
    CBareAction b = Bare(536, 0, 100);
    b.ApplyCasterPassives();
    for (int e = STATE_ATK; e <= STATE_SPD; e++) EXPECT_EQ(b.statusSlots[e].amount, -14);
    EXPECT_EQ(b.statusSlots[STATE_POISON].amount, 0);
}

TEST_F(Passives, WornWeaponsAddTheirAilmentToAttacks) {
    struct Case {
        int item, entry, amount, chance;
    } cases[] = {
        {18, STATE_POISON, 5000, 20}, {19, STATE_PARALYSIS, 3000, 8}, {21, STATE_SHOCK, 3000, 8},
        {23, STATE_SILENCE, 5000, 20}, {24, STATE_DEATH, 3000, 8},
    };
    for (const Case& k : cases) {
        // Each item replaces the one before it, and each action is built anew, so no row sees the
        // ailment of another weapon.
        c->equipment[0] = k.item;
        CBareAction a = Bare(600, 0, 100);
        a.ApplyCasterPassives();
        EXPECT_EQ(a.statusSlots[k.entry].amount, k.amount) << k.item;
        EXPECT_EQ(a.statusSlots[k.entry].chance, k.chance) << k.item;
        EXPECT_EQ(a.statusSlots[k.entry].aux, 100) << k.item;
        CBareAction heal = Bare(600, 0, -100);
        heal.ApplyCasterPassives();
        // The weapon is still worn, but a heal takes no ailment from it.
        EXPECT_EQ(heal.statusSlots[k.entry].amount, 0) << k.item;
    }
}

}  // namespace
