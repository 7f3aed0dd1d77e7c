// What the enemy skills 20200-20299 do at their hit: the recovery and the
// charge, the form changes of the four-form boss with their pictures, its
// summon of two guards, and the dragon's gaze; and every skill played
// through the battle.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <vector>

#include "platform/platform.h"
#include "spells/enemy20200_20299/enemy20200.h"
#include "tests/support/spells/set_checks.h"

namespace {

using namespace spell_checks;

constexpr int kCharge = 98, kFirstForm = 47, kSecondForm = 48, kInvulnerable = 49;

class Enemy20200Hooks : public SpellSetTest {
protected:
    SpawnRecord spawns;
    void SetUp() override {
        StartParty(4);
        h.AddEnemy(13);
    }
    // Builds the action and runs its hook as the battle does: death marks
    // and pending changes cleared first.
    CSpell* Hit(int id, int actor, int target, int level = 1) { return spell_checks::Hit(h, id, actor, target, level, true); }
};

TEST_F(Enemy20200Hooks, TheRecoveryHealsByLevelAndClearsTheCharge) {
    CUnit* boss = h.Unit(13);
    boss->stats[STAT_MAX_HP] = 123456;
    struct Case {
        int level;
        int64_t heal;
    } cases[] = {{1, 123456 * 4 / 100}, {11, 123456 * 44 / 100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        boss->hp = boss->stats[STAT_MAX_HP];  // at full HP the battle caps the heal; the charge still goes
        boss->stateValues[kCharge].value = 10;
        Hit(20201, 13, 13, c.level);
        EXPECT_EQ(h.battle->pendingHp[13], -c.heal);
        EXPECT_EQ(boss->stateValues[kCharge].value, 0);
    }
    for (int slot = 0; slot < BATTLE_SLOT_COUNT; slot++) {
        if (slot != 13) {
            EXPECT_EQ(h.battle->pendingHp[slot], 0) << slot;
        }
    }
}

TEST_F(Enemy20200Hooks, TheChargeIsTenHoweverOftenItIsTaken) {
    Hit(20202, 13, 13);
    EXPECT_EQ(h.Unit(13)->stateValues[kCharge].value, 10);
    Hit(20202, 13, 13);
    EXPECT_EQ(h.Unit(13)->stateValues[kCharge].value, 10);
}

// The charge of the counter has no bound of its own.
TEST_F(Enemy20200Hooks, TheChargeRaisesTheCountWithoutABound) {
    h.Unit(13)->stateValues[41] = {50, 4};
    Hit(20200, 13, 13);
    EXPECT_EQ(h.Unit(13)->stateValues[41].value, 51);
    EXPECT_EQ(h.Unit(13)->stateValues[41].aux, 4);
}

// The blood drain leaves the ally 56 % of its HP, written directly, and
// raises the caster's five modifiers by 50 up to 100.
TEST_F(Enemy20200Hooks, TheBloodDrainTakesTheAllysHpAndRaisesTheCaster) {
    h.AddEnemy(14);
    struct Case {
        int64_t hp, after;
        int modifier, raised;
    } cases[] = {{1000, 560, 70, 100}, {1, 0, -80, -30}, {999, 559, 0, 50}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hp);
        h.Unit(14)->hp = c.hp;
        for (int st = STATE_ATK; st <= STATE_SPD; st++) h.Unit(13)->stateValues[st].value = c.modifier;
        Hit(20259, 13, 14);
        EXPECT_EQ(h.Unit(14)->hp, c.after);
        EXPECT_EQ(h.battle->pendingHp[14], 0);
        for (int st = STATE_ATK; st <= STATE_SPD; st++) EXPECT_EQ(h.Unit(13)->stateValues[st].value, c.raised) << st;
    }
    Remove(14);
    Hit(20259, 13, 14);  // an empty target slot: the caster is still raised
    EXPECT_EQ(h.Unit(13)->stateValues[STATE_ATK].value, 100);
}

// The companions come only into empty slots 12 and 14, always variant 1.
TEST_F(Enemy20200Hooks, TheCompanionsComeIntoTheEmptySlotsOnly) {
    struct Case {
        bool twelve, fourteen;
        std::vector<Spawned> spawned;
    } cases[] = {
        {false, false, {{12, 2060, 1}, {14, 2061, 1}}},
        {true, false, {{14, 2061, 1}}},
        {true, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.twelve << c.fourteen);
        for (int slot : {12, 14}) {
            if (h.Unit(slot) != nullptr) Remove(slot);
        }
        if (c.twelve) h.AddEnemy(12);
        if (c.fourteen) h.AddEnemy(14);
        spawns.spawned.clear();
        Hit(20262, 13, 13, 7);
        EXPECT_EQ(spawns.spawned, c.spawned);
        EXPECT_EQ(h.Unit(15), nullptr);
        EXPECT_EQ(h.Unit(16), nullptr);
    }
}

// The lasting all-statistics raise tests the value before it adds, so it
// can end above 100.
TEST_F(Enemy20200Hooks, TheLastingRaiseStopsFromAHundredOn) {
    struct Case {
        int before, level, after;
    } cases[] = {{95, 10, 105}, {99, 10, 109}, {100, 10, 100}, {120, 10, 120}, {0, 5, 5}, {-20, 10, -10}};
    for (const Case& c : cases) {
        h.Unit(13)->stateValues[32].value = c.before;
        Hit(20218, 13, 13, c.level);
        EXPECT_EQ(h.Unit(13)->stateValues[32].value, c.after) << c.before;
    }
}

// The lasting ATK and MAG raises, the boost of the next action and the heal
// by the level in percent of the maximum HP.
TEST_F(Enemy20200Hooks, TheCastersLastingStatesAndHeal) {
    for (int n = 0; n < 2; n++) {
        Hit(20223, 13, 13, 100);
        Hit(20224, 13, 13, 100);
    }
    EXPECT_EQ(h.Unit(13)->stateValues[33].value, 200);
    EXPECT_EQ(h.Unit(13)->stateValues[35].value, 200);
    h.Unit(13)->stateValues[22] = {7, 9};
    Hit(20220, 13, 13, 150);
    EXPECT_EQ(h.Unit(13)->stateValues[22].value, 150);
    EXPECT_EQ(h.Unit(13)->stateValues[22].aux, 1);
    h.Unit(13)->stats[STAT_MAX_HP] = 1000000;
    for (int level : {30, 15}) {
        Hit(20255, 13, 13, level);
        EXPECT_EQ(h.battle->pendingHp[13], -10000LL * level);
    }
}

// The volley empties the MP of a hit target only.
TEST_F(Enemy20200Hooks, TheVolleyEmptiesTheMpOfAHitTarget) {
    for (int flag : {1, -1, 0}) {
        h.Unit(2)->mp = 90;
        CSpell* s = h.Build(20219, 13, 2);
        h.battle->targetFlags[2] = flag;
        s->OnHit();
        EXPECT_EQ(h.Unit(2)->mp, flag == 1 ? 0 : 90) << flag;
    }
}

// The boost applies to the caster's next action and is gone after it.
TEST_F(Enemy20200Hooks, TheBoostServesTheNextActionOnly) {
    ASSERT_TRUE(h.Play(20220, 13, 13, 150));
    EXPECT_EQ(h.Unit(13)->stateValues[22].value, 150) << "the boost survives its own action";
    ASSERT_TRUE(h.Play(20203, 13, 13, 1));
    EXPECT_EQ(h.Unit(13)->stateValues[22].value, 0);
}

// The raise of all statistics adds only below 100 and then caps at 100;
// the attack raise has no bound; the counter release clears any count.
TEST_F(Enemy20200Hooks, TheAwakenedRaisesAndTheCounterRelease) {
    struct Case {
        int before, level, after;
    } cases[] = {{96, 8, 100}, {100, 8, 100}, {130, 8, 100}, {-99, 8, -91}, {0, 5, 5}};
    for (const Case& c : cases) {
        h.Unit(13)->stateValues[32].value = c.before;
        Hit(20263, 13, 13, c.level);
        EXPECT_EQ(h.Unit(13)->stateValues[32].value, c.after) << c.before;
    }
    for (int n = 1; n <= 30; n++) Hit(20267, 13, 13, 5);
    EXPECT_EQ(h.Unit(13)->stateValues[33].value, 150);
    h.Unit(13)->stateValues[99] = {7, 2};
    Hit(20272, 13, 13);
    EXPECT_EQ(h.Unit(13)->stateValues[99].value, 0);
    EXPECT_EQ(h.Unit(13)->stateValues[99].aux, 2);
}

// The halving takes half the HP and MP of every hit unit with an ailment
// (death is no ailment here); missed units keep theirs.
TEST_F(Enemy20200Hooks, TheHalvingTakesHalfFromTheAfflictedHit) {
    struct Case {
        int slot, state, flag;
        int64_t hp, mp, hpAfter, mpAfter;
    } cases[] = {
        {0, STATE_SILENCE, 1, 7, 5, 3, 2},
        {1, STATE_POISON, 1, 1, 0, 0, 0},
        {2, STATE_DEATH, 1, 8, 8, 8, 8},
        {3, STATE_TERROR, -1, 8, 8, 8, 8},
    };
    CSpell* s = h.Build(20268, 13, 0);
    for (const Case& c : cases) {
        CUnit* u = h.Unit(c.slot);
        u->hp = c.hp;
        u->mp = c.mp;
        u->stateValues[c.state].value = 1;
        h.battle->targetFlags[c.slot] = c.flag;
    }
    h.battle->targetFlags[12] = 1;  // a hit flag on an empty slot
    s->OnHit();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slot);
        EXPECT_EQ(h.Unit(c.slot)->hp, c.hpAfter);
        EXPECT_EQ(h.Unit(c.slot)->mp, c.mpAfter);
        EXPECT_EQ(h.battle->pendingHp[c.slot], 0);
    }
}

// The poison storm multiplies pending damage of poisoned units by ten,
// whatever the hit flags; heals and the unpoisoned are left alone.
TEST_F(Enemy20200Hooks, ThePoisonStormMultipliesThePoisonedsDamage) {
    CSpell* s = h.Build(20270, 13, 0);
    h.Unit(0)->stateValues[STATE_POISON].value = 1;
    h.Unit(1)->stateValues[STATE_POISON].value = 3;
    h.Unit(13)->stateValues[STATE_POISON].value = 1;
    for (int64_t& p : h.battle->pendingHp) p = 0;
    h.battle->pendingHp[0] = 123;
    h.battle->pendingHp[1] = -50;
    h.battle->pendingHp[2] = 77;
    h.battle->pendingHp[13] = 5;
    h.battle->pendingHp[15] = 40;  // no unit there
    h.battle->targetFlags[13] = 0;
    s->OnHit();
    EXPECT_EQ(h.battle->pendingHp[0], 1230);
    EXPECT_EQ(h.battle->pendingHp[1], -50);
    EXPECT_EQ(h.battle->pendingHp[2], 77);
    EXPECT_EQ(h.battle->pendingHp[13], 50);
    EXPECT_EQ(h.battle->pendingHp[15], 40);
}

// The companions of the deep shadows take the skill's level as their
// variant, and only empty slots.
TEST_F(Enemy20200Hooks, TheDeepCompanionsComeWithTheLevelAsVariant) {
    struct Case {
        bool twelve, fourteen;
        int level;
        std::vector<Spawned> spawned;
    } cases[] = {
        {false, false, 1, {{12, 2170, 1}, {14, 2171, 1}}},
        {false, false, 2, {{12, 2170, 2}, {14, 2171, 2}}},
        {true, false, 1, {{14, 2171, 1}}},
        {true, true, 2, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.twelve << c.fourteen << c.level);
        for (int slot : {12, 14}) {
            if (h.Unit(slot) != nullptr) Remove(slot);
        }
        if (c.twelve) h.AddEnemy(12);
        if (c.fourteen) h.AddEnemy(14);
        spawns.spawned.clear();
        Hit(20274, 13, 13, c.level);
        EXPECT_EQ(spawns.spawned, c.spawned);
    }
}

// The lasting raises of an ally add the level each time, hit or missed;
// the MAG modifier is left alone.
TEST_F(Enemy20200Hooks, TheLastingRaisesOfAnAllyAddUp) {
    h.AddEnemy(15);
    for (int flag : {1, -1, 1}) {
        CSpell* a = h.Build(20275, 13, 15, 10);
        h.battle->targetFlags[15] = flag;
        a->OnHit();
        CSpell* b = h.Build(20276, 13, 15, 10);
        h.battle->targetFlags[15] = flag;
        b->OnHit();
    }
    CUnit* u = h.Unit(15);
    EXPECT_EQ(u->stateValues[33].value, 30);
    EXPECT_EQ(u->stateValues[34].value, 30);
    EXPECT_EQ(u->stateValues[35].value, 0);
    EXPECT_EQ(u->stateValues[36].value, 30);
    EXPECT_EQ(u->stateValues[37].value, 30);
    Remove(15);
    h.Build(20275, 13, 15, 10)->OnHit();  // an empty target slot changes nothing
    h.Build(20276, 13, 15, 10)->OnHit();
}

// The dragon changes form on frame 90 of the animation: picture, full HP,
// form, a fresh turn count and its affinities; the third form keeps the
// mystic affinity of the second.
TEST_F(Enemy20200Hooks, TheDragonChangesFormOnFrame90) {
    CUnit* d = h.Unit(13);
    for (int e = 0; e < 9; e++) d->stats[STAT_AFFINITY + e] = 100 + e;
    struct Case {
        int id, form, mystic, spirit, dark;
    } cases[] = {{20228, 1, 150, 66, 500}, {20229, 2, 150, 500, 66}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        d->hp = 1;
        d->aiMemory[99] = 17;
        const int before = d->picture;
        CSpell* s = h.Build(c.id, 13, 13, 10);
        for (int f = 0; f < 90; f++) s->Animate(f);
        EXPECT_EQ(d->hp, 1) << "nothing changes before frame 90";
        s->Animate(90);
        EXPECT_EQ(d->hp, d->stats[STAT_MAX_HP]);
        EXPECT_EQ(d->aiMemory[10], c.form);
        EXPECT_EQ(d->aiMemory[99], 0);
        EXPECT_EQ(d->stats[STAT_AFFINITY + (int)ELEMENT_MYSTIC], c.mystic);
        EXPECT_EQ(d->stats[STAT_AFFINITY + (int)ELEMENT_SPIRIT], c.spirit);
        EXPECT_EQ(d->stats[STAT_AFFINITY + (int)ELEMENT_DARK], c.dark);
        EXPECT_EQ(d->stats[STAT_AFFINITY + (int)ELEMENT_FIRE], 100) << "the other affinities stay";
        EXPECT_GT(d->picture, 0) << "the form's picture has its file";
        EXPECT_NE(d->picture, before);
        for (int f = 91; f <= 181; f++) s->Animate(f);
    }
    char path[256];
    enemy20200::ThreeFormDragonPicturePath(3, path, (int)sizeof path);
    EXPECT_STREQ(path, "img3/Enemy/25_界竜三相3.png") << "the picture word drops the middle dot";
}

// The spirits come into empty slots 12 and 14 with empty gauges; their
// kinds are drawn among two and three.
TEST_F(Enemy20200Hooks, TheSpiritsComeIntoEmptySlotsWithEmptyGauges) {
    std::set<int> twelve, fourteen;
    for (int n = 0; n < 60; n++) {
        for (int slot : {12, 14}) {
            if (h.Unit(slot) != nullptr) Remove(slot);
        }
        h.battle->actionGauge[12] = h.battle->actionGauge[14] = 5555;
        spawns.spawned.clear();
        Hit(n % 2 == 0 ? 20257 : 20258, 13, 13, 2);
        ASSERT_EQ(spawns.spawned.size(), 2u);
        EXPECT_EQ(spawns.spawned[0].slot, 12);
        EXPECT_EQ(spawns.spawned[1].slot, 14);
        EXPECT_EQ(spawns.spawned[0].variant, n % 2 == 0 ? 2 : 1);
        twelve.insert(spawns.spawned[0].id);
        fourteen.insert(spawns.spawned[1].id);
        EXPECT_EQ(h.battle->actionGauge[12], 0);
        EXPECT_EQ(h.battle->actionGauge[14], 0);
    }
    EXPECT_EQ(twelve, (std::set<int>{9442, 9444}));
    EXPECT_EQ(fourteen, (std::set<int>{9441, 9443, 9445}));
    Remove(14);
    spawns.spawned.clear();
    h.battle->actionGauge[12] = 5555;
    Hit(20257, 13, 13, 1);
    ASSERT_EQ(spawns.spawned.size(), 1u);
    EXPECT_EQ(spawns.spawned[0].slot, 14);
    EXPECT_EQ(h.battle->actionGauge[12], 5555) << "an occupied slot keeps its unit and gauge";
}

// The erasure clears every positive state 10-49 of the front row, hit or
// not; lowered values, ailments, states from 50 on and the reserve stay.
TEST_F(Enemy20200Hooks, TheErasureClearsTheFrontRowsRaisedStates) {
    h.AddMember(5, 4);
    h.Start();
    h.AddEnemy(13);
    for (int slot : {0, 3, 4}) {
        CUnit* u = h.Unit(slot);
        ASSERT_NE(u, nullptr) << slot;
        u->stateValues[STATE_ATK] = {30, 2};
        u->stateValues[STATE_DEF] = {-20, 2};
        u->stateValues[STATE_OVERHEAT] = {4, 1};
        u->stateValues[49] = {1, 1};
        u->stateValues[50] = {5, 5};
        u->stateValues[STATE_POISON] = {900, 3};
    }
    CSpell* s = h.Build(20286, 13, 0);
    h.battle->targetFlags[3] = -1;
    s->OnHit();
    for (int slot : {0, 3}) {
        SCOPED_TRACE(slot);
        CUnit* u = h.Unit(slot);
        EXPECT_EQ(u->stateValues[STATE_ATK].value, 0);
        EXPECT_EQ(u->stateValues[STATE_ATK].aux, 0);
        EXPECT_EQ(u->stateValues[STATE_OVERHEAT].value, 0);
        EXPECT_EQ(u->stateValues[49].value, 0);
        EXPECT_EQ(u->stateValues[STATE_DEF].value, -20);
        EXPECT_EQ(u->stateValues[50].value, 5);
        EXPECT_EQ(u->stateValues[STATE_POISON].value, 900);
    }
    EXPECT_EQ(h.Unit(4)->stateValues[STATE_ATK].value, 30) << "the reserve keeps its raises";
}

// The draining light halves the front row's HP and MP (a member at 1 HP
// falls) and hands their raised statistics to the caster, up to 100.
TEST_F(Enemy20200Hooks, TheDrainingLightHalvesTheFrontRowAndTakesItsRaises) {
    h.Unit(13)->stateValues[STATE_ATK] = {90, 4};
    h.Unit(13)->stateValues[STATE_DEF] = {-50, 0};
    struct Case {
        int slot;
        int64_t hp, mp, hpAfter, mpAfter;
    } cases[] = {{0, 1, 9, 0, 4}, {1, 5, 1, 2, 0}, {2, 0, 40, 0, 20}};
    for (const Case& c : cases) {
        h.Unit(c.slot)->hp = c.hp;
        h.Unit(c.slot)->mp = c.mp;
    }
    h.Unit(0)->stateValues[STATE_ATK] = {30, 3};
    h.Unit(1)->stateValues[STATE_DEF] = {30, 3};
    h.Unit(2)->stateValues[STATE_SPD] = {-20, 3};
    h.Unit(2)->stateValues[STATE_EVA] = {15, 1};
    Remove(3);
    Hit(20288, 13, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slot);
        EXPECT_EQ(h.Unit(c.slot)->hp, c.hpAfter);
        EXPECT_EQ(h.Unit(c.slot)->mp, c.mpAfter);
    }
    EXPECT_EQ(h.Unit(13)->stateValues[STATE_ATK].value, 100);
    EXPECT_EQ(h.Unit(13)->stateValues[STATE_ATK].aux, 4);
    EXPECT_EQ(h.Unit(13)->stateValues[STATE_DEF].value, -20);
    EXPECT_EQ(h.Unit(13)->stateValues[STATE_EVA].value, 15);
    EXPECT_EQ(h.Unit(13)->stateValues[STATE_SPD].value, 0);
    EXPECT_EQ(h.Unit(0)->stateValues[STATE_ATK].value, 0);
    EXPECT_EQ(h.Unit(0)->stateValues[STATE_ATK].aux, 0);
    EXPECT_EQ(h.Unit(2)->stateValues[STATE_SPD].value, -20) << "a lowered statistic stays";
}

// The countdown raises the caster's permanent attack by the level each
// time, from wherever it stood.
TEST_F(Enemy20200Hooks, TheCountdownRaisesThePermanentAttackEachTime) {
    for (int start : {0, -30}) {
        SCOPED_TRACE(start);
        h.Unit(13)->stateValues[33] = {start, 5};
        for (int n = 1; n <= 3; n++) {
            Hit(20250, 13, 13, 10);
            EXPECT_EQ(h.Unit(13)->stateValues[33].value, start + 10 * n);
        }
        EXPECT_EQ(h.Unit(13)->stateValues[33].aux, 5);
        EXPECT_EQ(h.battle->pendingHp[13], 0);
    }
}

// Each form change fills the caster's HP, writes its form markers (the
// auxiliary values stay) and shows the form's picture.
TEST_F(Enemy20200Hooks, TheFormChangesWriteTheirMarkersHpAndPicture) {
    struct Case {
        int id, form, first, second;  // the markers after it; -1: untouched
    } cases[] = {{20205, 1, 1, 7}, {20206, 2, 0, 1}, {20213, 3, 7, 0}, {20214, 4, 7, 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        CUnit* boss = h.Unit(13);
        boss->hp = 1;
        boss->stateValues[kFirstForm] = {7, 3};
        boss->stateValues[kSecondForm] = {7, 3};
        for (int level : {1, 14}) {
            Hit(c.id, 13, 13, level);
            EXPECT_EQ(boss->hp, boss->stats[STAT_MAX_HP]);
            EXPECT_EQ(boss->stateValues[kFirstForm].value, c.first);
            EXPECT_EQ(boss->stateValues[kSecondForm].value, c.second);
            EXPECT_EQ(boss->stateValues[kFirstForm].aux, 3);
            EXPECT_EQ(boss->stateValues[kSecondForm].aux, 3);
            EXPECT_GT(boss->picture, 0) << "the form's picture has its file";
        }
        char path[256];
        enemy20200::FourFormPicturePath(c.form, path, (int)sizeof path);
        char expected[64];
        std::snprintf(expected, sizeof expected, "%d.png", c.form);
        EXPECT_NE(std::strstr(path, "img3/Enemy/22_"), nullptr);
        EXPECT_NE(std::strstr(path, expected), nullptr);
    }
}

// The summon fills only the empty slots of 12 and 14 and always guards the
// caster and lowers its MAG.
TEST_F(Enemy20200Hooks, TheSummonFillsOnlyTheEmptyGuardSlots) {
    struct Case {
        bool twelve, fourteen;  // occupied before
        std::vector<Spawned> spawned;
    } cases[] = {
        {false, false, {{12, 9413, 1}, {14, 9413, 1}}},
        {true, false, {{14, 9413, 1}}},
        {false, true, {{12, 9413, 1}}},
        {true, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.twelve << c.fourteen);
        for (int slot : {12, 14}) {
            if (h.Unit(slot) != nullptr) Remove(slot);
        }
        if (c.twelve) h.AddEnemy(12);
        if (c.fourteen) h.AddEnemy(14);
        spawns.spawned.clear();
        h.Unit(13)->stateValues[kInvulnerable].value = 0;
        h.Unit(13)->stateValues[STATE_MAG].value = 20;
        Hit(20208, 13, 13, 14);
        EXPECT_EQ(spawns.spawned, c.spawned);
        EXPECT_NE(h.Unit(12), nullptr);
        EXPECT_NE(h.Unit(14), nullptr);
        EXPECT_EQ(h.Unit(13)->stateValues[kInvulnerable].value, 1);
        EXPECT_EQ(h.Unit(13)->stateValues[STATE_MAG].value, -50);
    }
}

// The gaze leaves 1 HP whatever the roll and takes the MP of a hit target
// only; an empty target slot changes nothing.
TEST_F(Enemy20200Hooks, TheGazeLeavesOneHpAndTakesTheMpOfAHitTarget) {
    for (int flag : {1, -1}) {
        SCOPED_TRACE(flag);
        CUnit* m = h.Unit(1);
        m->hp = 700;
        m->mp = 80;
        CSpell* s = h.Build(20241, 13, 1);
        h.battle->targetFlags[1] = flag;
        s->OnHit();
        EXPECT_EQ(m->hp, 1);
        EXPECT_EQ(m->mp, flag == 1 ? 0 : 80);
    }
    h.Unit(1)->hp = 700;
    Remove(3);
    CSpell* s = h.Build(20241, 13, 3);
    h.battle->targetFlags[3] = 1;
    s->OnHit();
    for (int slot = 0; slot < 3; slot++) EXPECT_GT(h.Unit(slot)->hp, 1) << slot;
}

// The gaze played through the battle: the member keeps its 1 HP.
TEST_F(Enemy20200Hooks, TheGazeThroughTheBattleLeavesOneHp) {
    ASSERT_TRUE(h.Play(20241, 13, 0));
    EXPECT_EQ(h.Unit(0)->hp, 1);
    EXPECT_EQ(h.Unit(0)->mp, 0);
}

// Whole actions through the battle, for a party and an enemy caster: the
// play ends and the party can go on.
TEST_F(Enemy20200Hooks, TheBattlePlaysEverySkillToItsEnd) {
    const int ids[] = {20281, 20282, 20283, 20292, 20293, 20288, 20289, 20290, 20291, 20294, 20280, 20284, 20285, 20286, 20287, 20228, 20229, 20242, 20243, 20244, 20245, 20246, 20257, 20258, 20274, 20275, 20276, 20277, 20278, 20279, 20295, 20296, 20297, 20298, 20299, 20263, 20264, 20265, 20266, 20267, 20268, 20269, 20270, 20271, 20272, 20273, 20218, 20219, 20220, 20221, 20222, 20223, 20224, 20254, 20255, 20256, 20200, 20209, 20210, 20211, 20212, 20216, 20217, 20248, 20249, 20259, 20260, 20262, 20201, 20202, 20203, 20204, 20205, 20206, 20207, 20208, 20213, 20214, 20215, 20225,
                       20226, 20250, 20251, 20252, 20253, 20261, 20227,
                       20230, 20231, 20232, 20233, 20234, 20235, 20236, 20237, 20238, 20239, 20240, 20241};
    for (int id : ids) {
        SCOPED_TRACE(id);
        for (int slot = 0; slot <= 3; slot++) {
            if (h.Unit(slot) != nullptr) h.Unit(slot)->hp = h.Unit(slot)->stats[STAT_MAX_HP];
        }
        if (h.Unit(13) == nullptr) h.AddEnemy(13);
        const bool self = id != 20281 && id != 20282 && id != 20283 && id != 20292 && id != 20293 && id != 20288 && id != 20290 && id != 20291 && id != 20280 && id != 20285 && id != 20286 && id != 20242 && id != 20244 && id != 20245 && id != 20246 && id != 20219 && id != 20221 && id != 20295 && (id < 20226 || id >= 20274 || id == 20263 || id == 20266 ||
                                                          id == 20267 || id == 20272 || id == 20250 || (id >= 20248 && id <= 20262)) && id != 20227 &&
                          id != 20211 && id != 20216 && id != 20217;
        EXPECT_TRUE(h.Play(id, 13, self ? 13 : 0)) << "enemy caster";
        ASSERT_EQ(h.system->scene, SCENE_BATTLE);
        if (h.Unit(0) != nullptr) {
            if (h.Unit(13) == nullptr) h.AddEnemy(13);
            EXPECT_TRUE(h.Play(id, 0, self ? 0 : 13)) << "party caster";
        }
        h.battle->kind = BATTLE_KIND_RANDOM;
    }
}

// A closing strike leaves the caster a long wait; an opening strike leaves
// its gauge as it stood.
TEST_F(Enemy20200Hooks, TheCombinationStrikesSetTheCastersGauge) {
    for (int id : {20231, 20232, 20239, 20240}) {
        SCOPED_TRACE(id);
        h.Unit(0)->hp = h.Unit(0)->stats[STAT_MAX_HP];
        h.battle->actionGauge[13] = 12345;
        ASSERT_TRUE(h.Play(id, 13, 0));
        const bool closing = id == 20232 || id == 20240;
        if (closing) {
            EXPECT_EQ(h.battle->actionGauge[13], 2500);
        } else {
            EXPECT_GE(h.battle->actionGauge[13], 10000);
        }
    }
}

// The plunder takes the target's MP and its raised states on a hit only;
// the caster's modifiers stay at 100 or less.
TEST_F(Enemy20200Hooks, ThePlunderTakesMpAndRaisedStatesOnAHit) {
    for (int flag : {1, -1, 0}) {
        SCOPED_TRACE(flag);
        CUnit* target = h.Unit(1);
        CUnit* caster = h.Unit(13);
        target->mp = 40;
        target->stateValues[STATE_ATK] = {50, 3};
        target->stateValues[STATE_DEF] = {-30, 2};
        target->stateValues[STATE_EVA] = {20, 1};
        caster->stateValues[STATE_ATK] = {80, 6};
        caster->stateValues[STATE_DEF] = {10, 1};
        caster->stateValues[STATE_EVA] = {0, 0};
        CSpell* s = h.Build(20282, 13, 1);
        for (int32_t& f : h.battle->targetFlags) f = 0;
        h.battle->targetFlags[1] = flag;
        s->OnHit();
        const bool hit = flag == 1;
        EXPECT_EQ(target->mp, hit ? 0 : 40);
        EXPECT_EQ(caster->stateValues[STATE_ATK].value, hit ? 100 : 80);
        EXPECT_EQ(caster->stateValues[STATE_ATK].aux, 6);
        EXPECT_EQ(target->stateValues[STATE_ATK].value, hit ? 0 : 50);
        EXPECT_EQ(target->stateValues[STATE_ATK].aux, hit ? 0 : 3);
        EXPECT_EQ(target->stateValues[STATE_DEF].value, -30);
        EXPECT_EQ(caster->stateValues[STATE_DEF].value, 10);
        EXPECT_EQ(caster->stateValues[STATE_EVA].value, hit ? 20 : 0);
    }
    // A target already at 0 MP stays at 0.
    h.Unit(2)->mp = 0;
    CSpell* s = h.Build(20282, 13, 2);
    h.battle->targetFlags[2] = 1;
    s->OnHit();
    EXPECT_EQ(h.Unit(2)->mp, 0);
}

// The erosion lowers each damaged member's maximum HP by the damage, down
// to 1; members without pending damage keep theirs.
TEST_F(Enemy20200Hooks, TheErosionLowersMaximumHpByTheDamage) {
    struct Case {
        int slot;
        int64_t maxHp, damage, after;
    } cases[] = {{0, 3000, 500, 2500}, {1, 3000, 4000, 1}, {2, 3000, 0, 3000}, {3, 3000, -200, 3000}};
    CSpell* s = h.Build(20283, 13, 0);
    for (const Case& c : cases) {
        h.Unit(c.slot)->stats[STAT_MAX_HP] = c.maxHp;
        h.Unit(c.slot)->hp = 3000;
        h.battle->pendingHp[c.slot] = c.damage;
    }
    s->OnHit();
    for (const Case& c : cases) {
        EXPECT_EQ(h.Unit(c.slot)->stats[STAT_MAX_HP], c.after) << c.slot;
        EXPECT_EQ(h.Unit(c.slot)->hp, 3000) << "HP waits for the battle, slot " << c.slot;
    }
    // An empty slot is passed over.
    Remove(2);
    h.battle->pendingHp[2] = 100;
    s->OnHit();
}

}  // namespace
