// The hits of the spells 650-698: one case per effect.
#include <gtest/gtest.h>

#include "platform/platform.h"
#include "tests/support/spells/set_checks.h"

namespace {

using spell_checks::NextRoll;

class Chara650Hits : public ::testing::Test {
protected:
    SpellHarness h;
    void SetUp() override {
        h.AddMember(1, 0);
        h.AddMember(2, 1);
        h.AddMember(3, 4);  // the reserve row
        h.AddMember(4, 5);
        h.Start();
        h.AddEnemy(13);
        h.AddEnemy(14);
    }
};

// The classes whose hit does nothing leave the battle as they find it.
TEST_F(Chara650Hits, TheQuietHitsChangeNothing) {
    for (int id : {650, 651, 652, 653, 654, 655, 656, 658, 660, 661, 662, 663, 665, 666, 667, 668, 669, 670, 671, 672,
                   675, 676, 680, 681, 682, 683, 686, 687, 688, 690, 691, 692, 693, 695, 696, 698}) {
        SCOPED_TRACE(id);
        for (int64_t& p : h.battle->pendingHp) p = 0;
        h.battle->pendingHp[13] = 500;
        h.Unit(13)->stateValues[STATE_ATK].value = 20;
        h.Unit(13)->stateValues[STATE_DEF].value = -20;
        CSpell* s = h.Build(id, 0, 13);
        const int gauge = s->gaugeAfterAction;
        s->OnHit();
        EXPECT_EQ(h.battle->pendingHp[13], 500);
        EXPECT_EQ(s->gaugeAfterAction, gauge);
        EXPECT_EQ(h.Unit(13)->stateValues[STATE_ATK].value, 20);
        EXPECT_EQ(h.Unit(13)->stateValues[STATE_DEF].value, -20);
        EXPECT_EQ(h.Unit(13)->stateValues[STATE_PARALYSIS].value, 0);
        EXPECT_EQ(h.Unit(0)->stateValues[76].value, 0);
    }
}

// The healing wind ends the ally's lowered modifiers, aux values with them,
// and leaves the raised ones and the ailments.
TEST_F(Chara650Hits, TheHealingWindEndsOnlyLoweredStats) {
    CUnit* ally = h.Unit(1);
    ally->stateValues[STATE_ATK] = {-20, 3};
    ally->stateValues[STATE_DEF] = {10, 2};
    ally->stateValues[STATE_EVA] = {-1, 1};
    ally->stateValues[STATE_POISON] = {5, 5};
    h.Build(657, 0, 1)->OnHit();
    EXPECT_EQ(ally->stateValues[STATE_ATK].value, 0);
    EXPECT_EQ(ally->stateValues[STATE_ATK].aux, 0);
    EXPECT_EQ(ally->stateValues[STATE_EVA].value, 0);
    EXPECT_EQ(ally->stateValues[STATE_DEF].value, 10);
    EXPECT_EQ(ally->stateValues[STATE_DEF].aux, 2);
    EXPECT_EQ(ally->stateValues[STATE_POISON].value, 5);
    // An empty target slot: nothing happens.
    h.Build(657, 0, 3)->OnHit();
}

// The two enchantments reach the reserve row only with passive 305; 434
// doubles the amount by its chance (673: its level in 100, 674: 33 in 100).
TEST_F(Chara650Hits, TheEnchantmentsReachTheReserveRowWithTheirPassive) {
    struct Case {
        int id, skill305, skill434, roll, level, start, expected;
    } cases[] = {
        {673, 0, 0, 0, 1, 0, 0},      // without 305 nothing
        {673, 1, 0, 0, 1, 0, 12},     // level + 11
        {673, 1, 0, 0, 4, 95, 100},   // capped at 100
        {673, 1, 0, 0, 1, 120, 100},  // a value above 100 ends at 100
        {673, 1, 5, 4, 2, 0, 26},     // a roll below the level of 434 doubles: 2 level + 22
        {673, 1, 5, 5, 2, 0, 13},     // ... not at it
        {674, 1, 0, 0, 1, 0, 12},
        {674, 1, 1, 32, 3, 0, 28},    // 674 doubles on a roll below 33, whatever 434's level
        {674, 1, 1, 33, 3, 0, 14},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " 305:" << c.skill305 << " 434:" << c.skill434 << " roll " << c.roll);
        SpellHarness fresh;
        fresh.AddMember(1, 0);
        fresh.AddMember(3, 4);
        fresh.AddMember(4, 11);
        if (c.skill305 > 0) fresh.Learn(1, 305, c.skill305);
        if (c.skill434 > 0) fresh.Learn(1, 434, c.skill434);
        fresh.Start();
        fresh.AddEnemy(13);
        const int a = c.id == 673 ? STATE_ATK : STATE_DEF, b = c.id == 673 ? STATE_MAG : STATE_MND;
        for (int slot : {0, 4, 11}) {
            fresh.Unit(slot)->stateValues[a].value = c.start;
            fresh.Unit(slot)->stateValues[b].value = c.start;
        }
        CSpell* s = fresh.Build(c.id, 0, 0, c.level);
        NextRoll(c.roll);
        s->OnHit();
        for (int slot : {4, 11}) {
            EXPECT_EQ(fresh.Unit(slot)->stateValues[a].value, c.skill305 > 0 ? c.expected : c.start) << slot;
            EXPECT_EQ(fresh.Unit(slot)->stateValues[b].value, c.skill305 > 0 ? c.expected : c.start) << slot;
        }
        // The front row takes the enchantment from the action itself.
        EXPECT_EQ(fresh.Unit(0)->stateValues[a].value, c.start);
    }
    // An enemy caster has no skills: nothing reaches the reserve row.
    h.Unit(4)->stateValues[STATE_ATK].value = 0;
    h.Build(673, 13, 13)->OnHit();
    EXPECT_EQ(h.Unit(4)->stateValues[STATE_ATK].value, 0);
}

// The binding sets every opponent's paralysis, longer with passive 437.
TEST_F(Chara650Hits, TheBindingSetsEveryOpponentsParalysis) {
    for (int skill : {0, 1}) {
        SCOPED_TRACE(skill);
        SpellHarness fresh;
        fresh.AddMember(1, 0);
        if (skill > 0) fresh.Learn(1, 437, skill);
        fresh.Start();
        fresh.AddEnemy(12);
        fresh.AddEnemy(16);
        fresh.Unit(12)->stateValues[STATE_PARALYSIS] = {5000, 7};
        fresh.Build(684, 0, 12, 1)->OnHit();
        EXPECT_EQ(fresh.Unit(12)->stateValues[STATE_PARALYSIS].value, skill > 0 ? 3600 : 2000);
        EXPECT_EQ(fresh.Unit(12)->stateValues[STATE_PARALYSIS].aux, 7);
        fresh.Build(684, 0, 12, 3)->OnHit();
        EXPECT_EQ(fresh.Unit(16)->stateValues[STATE_PARALYSIS].value, skill > 0 ? 4200 : 2400);
        EXPECT_EQ(fresh.Unit(0)->stateValues[STATE_PARALYSIS].value, 0);
    }
}

// The spirit thrust counts its casts in the caster's state 76 up to the
// level of passive 438.
TEST_F(Chara650Hits, TheSpiritThrustCountsItsCastsToItsPassivesLevel) {
    for (int skill : {0, 3}) {
        SCOPED_TRACE(skill);
        SpellHarness fresh;
        fresh.AddMember(1, 0);
        if (skill > 0) fresh.Learn(1, 438, skill);
        fresh.Start();
        fresh.AddEnemy(13);
        const int expected[5] = {1, 2, 3, 3, 3};
        for (int cast = 0; cast < 5; cast++) {
            fresh.Build(685, 0, 13)->OnHit();
            EXPECT_EQ(fresh.Unit(0)->stateValues[76].value, skill > 0 ? expected[cast] : 0) << cast;
        }
        // A value above the level left by something else comes down to it.
        fresh.Unit(0)->stateValues[76].value = 9;
        fresh.Build(685, 0, 13)->OnHit();
        EXPECT_EQ(fresh.Unit(0)->stateValues[76].value, skill > 0 ? 3 : 9);
    }
    // An enemy caster counts nothing.
    h.Build(685, 13, 0)->OnHit();
    EXPECT_EQ(h.Unit(13)->stateValues[76].value, 0);
}

// The blade of light ends each raised modifier of its target on a roll
// below 4 level + 20, one roll per raised modifier, none for the others.
TEST_F(Chara650Hits, TheBladeOfLightMayEndRaisedStats) {
    CUnit* u = h.Unit(13);
    auto setUp = [&] {
        for (int st = STATE_ATK; st <= STATE_EVA; st++) u->stateValues[st] = {0, 0};
        u->stateValues[STATE_ATK] = {30, 4};
        u->stateValues[STATE_DEF] = {-10, 1};
        u->stateValues[STATE_SPD] = {5, 2};
    };
    for (int roll : {23, 24}) {
        SCOPED_TRACE(roll);
        setUp();
        CSpell* s = h.Build(697, 0, 13, 1);
        NextRoll(roll);
        s->OnHit();
        const int32_t after = roll < 24 ? 0 : 30;
        EXPECT_EQ(u->stateValues[STATE_ATK].value, after);
        EXPECT_EQ(u->stateValues[STATE_ATK].aux, 4);
        EXPECT_EQ(u->stateValues[STATE_DEF].value, -10);
    }
    // Two raised modifiers draw two numbers; the lowered one draws none.
    setUp();
    CSpell* s = h.Build(697, 0, 13, 1);
    SeedRandom(77);
    const int first = RandomInt(99), second = RandomInt(99), third = RandomInt(99);
    SeedRandom(77);
    s->OnHit();
    EXPECT_EQ(u->stateValues[STATE_ATK].value, first < 24 ? 0 : 30);
    EXPECT_EQ(u->stateValues[STATE_SPD].value, second < 24 ? 0 : 5);
    EXPECT_EQ(RandomInt(99), third);
    // From level 20 on every raised modifier ends.
    setUp();
    h.Build(697, 0, 13, 20)->OnHit();
    EXPECT_EQ(u->stateValues[STATE_ATK].value, 0);
    EXPECT_EQ(u->stateValues[STATE_SPD].value, 0);
    // An empty target slot: nothing happens.
    h.Build(697, 0, 15, 20)->OnHit();
}

}  // namespace
