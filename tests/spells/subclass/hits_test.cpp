// The hits of the subclass skills: one case per effect.
#include <gtest/gtest.h>

#include "platform/platform.h"
#include "tests/support/spells/spell_harness.h"

namespace {

class SubclassHits : public ::testing::Test {
protected:
    SpellHarness h;
    void SetUp() override {
        h.AddMember(1, 0);
        h.AddMember(2, 1);
        h.AddMember(3, 2);
        h.AddMember(4, 4);  // the reserve row
        h.Start();
        h.AddEnemy(13);
        h.AddEnemy(14);
    }
    int& State(int slot, int state) { return h.Unit(slot)->stateValues[state].value; }
};

// The classes whose hit does nothing leave the battle as they find it.
TEST_F(SubclassHits, TheQuietHitsChangeNothing) {
    for (int id : {1301, 1311, 1320, 1321, 1330, 1331, 1340, 1341, 1350, 1351, 1360, 1361, 1362, 1370, 1371, 1372,
                   1373, 1381, 1392, 1441, 1442, 1450, 1451, 1452, 1470, 1471, 1472, 1473, 1480, 1481, 1485, 1486,
                   1487, 1488, 1495, 1496, 1497, 1498}) {
        SCOPED_TRACE(id);
        h.battle->pendingHp[13] = 500;
        State(0, STATE_DEF) = 7;
        State(13, STATE_ATK) = 20;
        h.Unit(1)->mp = 10;
        for (int& g : h.battle->actionGauge) g = 100;
        CSpell* s = h.Build(id, 0, 13, 3);
        s->OnHit();
        EXPECT_EQ(h.battle->pendingHp[13], 500);
        EXPECT_EQ(State(0, STATE_DEF), 7);
        EXPECT_EQ(State(13, STATE_ATK), 20);
        EXPECT_EQ(h.Unit(1)->mp, 10);
        for (int slot = 0; slot < BATTLE_SLOT_COUNT; slot++) EXPECT_EQ(h.battle->actionGauge[slot], 100) << slot;
    }
}

// 1300 and 1310 raise the caster's DEF and SPD from level 2, hit or miss,
// up to 100.
TEST_F(SubclassHits, TheBashAndTheThrustRaiseTheCasterFromLevel2) {
    struct Case {
        int id, state, level, before, after;
    } cases[] = {
        {1300, STATE_DEF, 1, 0, 0},   {1300, STATE_DEF, 2, 0, 15},   {1300, STATE_DEF, 5, 10, 34},
        {1300, STATE_DEF, 2, 90, 100}, {1310, STATE_SPD, 1, 0, 0},  {1310, STATE_SPD, 2, 0, 9},
        {1310, STATE_SPD, 5, -20, -8}, {1310, STATE_SPD, 5, 95, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " level " << c.level << " from " << c.before);
        State(0, c.state) = c.before;
        h.battle->targetFlags[13] = -1;  // the attack missed
        h.Build(c.id, 0, 13, c.level)->OnHit();
        EXPECT_EQ(State(0, c.state), c.after);
    }
}

// 1380 gives 3 MP to every other front-row member, a fallen one too, up to
// its maximum; the caster and the reserve row gain nothing.
TEST_F(SubclassHits, TheManaShareFillsTheOtherFrontRowMembers) {
    for (int slot : {0, 1, 2, 4}) h.Unit(slot)->mp = 50;
    h.Unit(2)->hp = 0;
    h.Unit(1)->mp = h.Unit(1)->stats[STAT_MAX_MP] - 1;
    h.Build(1380, 0, 0, 1)->OnHit();
    EXPECT_EQ(h.Unit(0)->mp, 50);
    EXPECT_EQ(h.Unit(1)->mp, h.Unit(1)->stats[STAT_MAX_MP]);
    EXPECT_EQ(h.Unit(2)->mp, 53);
    EXPECT_EQ(h.Unit(4)->mp, 50);
}

// 1390 strengthens the target's raised modifiers by (5 L + 25) percent, up
// to 100; 1391 turns its lowered ones into raises.
TEST_F(SubclassHits, ThePlaceboAndTheRemedyWorkOnTheTargetsModifiers) {
    struct Case {
        int id, level, before, after;
    } cases[] = {
        {1390, 1, 20, 26}, {1390, 1, 80, 100}, {1390, 5, 20, 30}, {1390, 1, 0, 0}, {1390, 1, -30, -30},
        {1390, 1, 1, 1},   {1391, 1, -50, 50}, {1391, 5, 40, 40}, {1391, 1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " level " << c.level << " from " << c.before);
        for (int state = STATE_ATK; state <= STATE_EVA; state++) State(1, state) = c.before;
        State(0, STATE_ATK) = 20;  // the caster's own modifiers are not touched
        h.Build(c.id, 0, 1, c.level)->OnHit();
        for (int state = STATE_ATK; state <= STATE_EVA; state++) EXPECT_EQ(State(1, state), c.after) << state;
        EXPECT_EQ(State(0, STATE_ATK), 20);
    }
}

// The dances move the gauge of every unit of the front row and the enemy
// side by 750 a level: up without a cap, down to 0 at most; the reserve row
// keeps its gauge.
TEST_F(SubclassHits, TheDancesMoveTheGaugesOfTheField) {
    for (int& g : h.battle->actionGauge) g = 9000;
    h.Build(1420, 0, 0, 2)->OnHit();
    for (int slot : {0, 1, 2, 13, 14}) EXPECT_EQ(h.battle->actionGauge[slot], 10500) << slot;
    for (int slot : {3, 4, 12, 15}) EXPECT_EQ(h.battle->actionGauge[slot], 9000) << "empty or reserve " << slot;
    h.Build(1421, 0, 0, 10)->OnHit();
    for (int slot : {0, 1, 2, 13, 14}) EXPECT_EQ(h.battle->actionGauge[slot], 3000) << slot;
    h.Build(1421, 0, 0, 10)->OnHit();
    for (int slot : {0, 1, 2, 13, 14}) EXPECT_EQ(h.battle->actionGauge[slot], 0) << slot;
    EXPECT_EQ(h.battle->actionGauge[4], 9000);
}

// 1440 gives every front-row member, the caster too, 1 MP when its strike
// deals damage and the caster stands in the front row.
TEST_F(SubclassHits, TheMoonFlashGivesTheFrontRowMpWhenItDealsDamage) {
    struct Case {
        const char* what;
        int actor;
        int64_t pending;
        bool gains;
    } cases[] = {
        {"damage from the front row", 0, 300, true},
        {"a miss", 0, 0, false},
        {"a cast from the enemy side", 13, 300, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (int slot : {0, 1, 2, 4}) h.Unit(slot)->mp = 40;
        h.Unit(2)->mp = h.Unit(2)->stats[STAT_MAX_MP];
        for (int64_t& p : h.battle->pendingHp) p = 0;
        h.battle->pendingHp[14] = c.pending;
        h.Build(1440, c.actor, 14, 1)->OnHit();
        EXPECT_EQ(h.Unit(0)->mp, c.gains ? 41 : 40);
        EXPECT_EQ(h.Unit(1)->mp, c.gains ? 41 : 40);
        EXPECT_EQ(h.Unit(2)->mp, h.Unit(2)->stats[STAT_MAX_MP]);
        EXPECT_EQ(h.Unit(4)->mp, 40);
    }
}

// 1489 spends 16 TP to restore the caster's HP and MP; with less it only
// heals by its attack value.
TEST_F(SubclassHits, TheRemedyRestoresTheCasterFor16Tp) {
    struct Case {
        int64_t tp, hp, mp;
        int64_t tpAfter, hpAfter, mpAfter;
    } cases[] = {
        {15, 100, 10, 15, 100, 10},
        {16, 100, 10, 0, 1000, 100},
        {40, 1200, 150, 24, 1200, 150},  // above the maxima: left as they are
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tp);
        CUnit* u = h.Unit(0);
        u->tp = c.tp;
        u->hp = c.hp;
        u->mp = c.mp;
        h.Build(1489, 0, 0, 1)->OnHit();
        EXPECT_EQ(u->tp, c.tpAfter);
        EXPECT_EQ(u->hp, c.hpAfter);
        EXPECT_EQ(u->mp, c.mpAfter);
    }
}

// 1490 draws once per raised modifier of the target, in order ATK to EVA:
// below 3 L + 21 the raise is cancelled, else it shrinks to 70 %.
TEST_F(SubclassHits, TheOracleCardCancelsOrWeakensEachRaise) {
    const int raises[7] = {40, 0, 10, -20, 1, 100, 50};
    for (int level : {1, 5}) {
        SCOPED_TRACE(level);
        for (int k = 0; k < 7; k++) State(13, STATE_ATK + k) = raises[k];
        SeedRandom(99);
        std::vector<int> draws;
        for (int k = 0; k < 5; k++) draws.push_back(RandomInt(99));
        SeedRandom(99);
        h.Build(1490, 0, 13, level)->OnHit();
        const int next = RandomInt(99);
        SeedRandom(99);
        for (int k = 0; k < 5; k++) RandomInt(99);
        EXPECT_EQ(next, RandomInt(99)) << "five draws, one per raise";
        int d = 0;
        for (int k = 0; k < 7; k++) {
            const int before = raises[k];
            int want = before;
            if (before > 0) want = draws[d++] < 3 * level + 21 ? 0 : before * 70 / 100;
            EXPECT_EQ(State(13, STATE_ATK + k), want) << "state " << STATE_ATK + k;
        }
    }
    // A target without raises: no draw at all.
    for (int k = 0; k < 7; k++) State(13, STATE_ATK + k) = -5;
    SeedRandom(5);
    const int first = RandomInt(99);
    SeedRandom(5);
    h.Build(1490, 0, 13, 1)->OnHit();
    EXPECT_EQ(RandomInt(99), first);
}

// The statuses a cast leaves on its targets through the battle: the
// enchantment's state, the herb's bonus with its aux, the dash's speed.
TEST_F(SubclassHits, TheSupportSkillsLeaveTheirStatesThroughTheBattle) {
    ASSERT_TRUE(h.Play(1470, 0, 1, 1));
    EXPECT_EQ(State(1, 82), 100);
    ASSERT_TRUE(h.Play(1392, 0, 2, 5));
    EXPECT_EQ(State(2, 22), 36);
    EXPECT_EQ(h.Unit(2)->stateValues[22].aux, 1);
    ASSERT_TRUE(h.Play(1481, 0, 0, 10));
    EXPECT_EQ(State(0, STATE_SPD), 25);
    ASSERT_TRUE(h.Play(1497, 0, 0, 1));
    for (int slot : {0, 1, 2}) {
        for (int state : {STATE_ATK, STATE_DEF, STATE_MAG, STATE_MND}) EXPECT_EQ(State(slot, state), 12) << slot;
        EXPECT_EQ(State(slot, STATE_ACC), 0);
    }
}

}  // namespace
