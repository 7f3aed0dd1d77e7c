// The hits of the spells of roster characters 1-10: one case per effect.
#include <gtest/gtest.h>

#include <cstring>

#include "tests/support/spells/spell_harness.h"

namespace {

class Chara500Hits : public ::testing::Test {
protected:
    SpellHarness h;
    void SetUp() override {
        h.AddMember(1, 0);
        h.AddMember(2, 1);
        h.AddMember(3, 4);
        h.Start();
        h.AddEnemy(13);
        h.AddEnemy(14);
    }
    int64_t* pending() { return h.battle->pendingHp; }
    // Builds the action and hands it the pending changes before its hit.
    CSpell* Hit(int id, int actor, int target, std::initializer_list<std::pair<int, int64_t>> changes,
                int level = 1) {
        CSpell* s = h.Build(id, actor, target, level);
        for (int64_t& p : h.battle->pendingHp) p = 0;
        for (const auto& [slot, hp] : changes) pending()[slot] = hp;
        s->OnHit();
        return s;
    }
};

// Passive 182 raises every damage by a quarter, unless passive 382 is
// learned too; heals are left alone.
TEST_F(Chara500Hits, ThePassive182RaisesTheDamageOfTheMagicBolts) {
    for (int id : {505, 506}) {
        SCOPED_TRACE(id);
        Hit(id, 0, 13, {{13, 1000}, {14, 7}, {1, -100}});
        EXPECT_EQ(pending()[13], 1000) << "no passive";
        h.Learn(1, 182, 1);
        Hit(id, 0, 13, {{13, 1000}, {14, 7}, {1, -100}});
        EXPECT_EQ(pending()[13], 1250);
        EXPECT_EQ(pending()[14], 8);
        EXPECT_EQ(pending()[1], -100);
        h.Learn(1, 382, 1);
        Hit(id, 0, 13, {{13, 1000}});
        EXPECT_EQ(pending()[13], 1000);
        h.Learn(1, 182, 0);
        h.Learn(1, 382, 0);
    }
}

// 507 pours the caster's whole MP into every pending change, heals too.
TEST_F(Chara500Hits, TheMoonlitStormSpendsTheCastersWholeMp) {
    CUnit* caster = h.Unit(0);
    caster->mp = 77;
    Hit(507, 0, 13, {{13, 1000}, {14, -50}});
    EXPECT_EQ(pending()[13], 2000);
    EXPECT_EQ(pending()[14], -100);
    EXPECT_EQ(caster->mp, 0);
    Hit(507, 0, 13, {{13, 1000}});
    EXPECT_EQ(pending()[13], 1000) << "no MP left, no change";
    caster->mp = 17;  // below the cost: the blow is weakened
    Hit(507, 0, 13, {{13, 1000}});
    EXPECT_EQ(pending()[13], 800);
    h.Learn(1, 182, 1);
    caster->mp = 77;
    Hit(507, 0, 13, {{13, 1000}});
    EXPECT_EQ(pending()[13], 2500) << "then the passive 182 rule";
}

// The stance counters 94 and 95 of 517 and 518, kept within the levels of
// passives 474 and 481 for a party caster.
TEST_F(Chara500Hits, TheGuardsCountTheirStances) {
    struct Case {
        int id, caster, lv474, lv481, before94, before95, after94, after95;
    } cases[] = {
        {517, 0, 2, 1, 3, 0, 3, 0},  // raised to 4, then lowered: it alone passes the cap
        {517, 0, 2, 1, 1, 2, 2, 1},  // raised to 2; the sum passes the cap, the other gives way
        {517, 0, 0, 0, 0, 0, 0, 0},  // without 474 nothing is raised
        {518, 0, 2, 1, 0, 3, 0, 3},
        {518, 0, 2, 1, 2, 1, 1, 2},
        {517, 13, 0, 0, 5, 5, 6, 5},  // an enemy always counts, without a cap
        {518, 13, 0, 0, 5, 5, 5, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " caster " << c.caster << " " << c.before94 << "/" << c.before95);
        h.Learn(1, 474, c.lv474);
        h.Learn(1, 481, c.lv481);
        CUnit* u = h.Unit(c.caster);
        u->stateValues[94].value = c.before94;
        u->stateValues[95].value = c.before95;
        Hit(c.id, c.caster, c.caster, {});
        EXPECT_EQ(u->stateValues[94].value, c.after94);
        EXPECT_EQ(u->stateValues[95].value, c.after95);
    }
}

// Passive 385 raises the caster's attack after 520 and 521, capped at 100.
TEST_F(Chara500Hits, ThePassive385RaisesTheCastersAttack) {
    for (int id : {520, 521}) {
        SCOPED_TRACE(id);
        CUnit* u = h.Unit(0);
        h.Learn(1, 385, 0);
        u->stateValues[STATE_ATK].value = 0;
        Hit(id, 0, 13, {{13, 100}});
        EXPECT_EQ(u->stateValues[STATE_ATK].value, 0);
        h.Learn(1, 385, 2);
        Hit(id, 0, 13, {{13, 100}});
        EXPECT_EQ(u->stateValues[STATE_ATK].value, 6);
        u->stateValues[STATE_ATK].value = 98;
        Hit(id, 0, 13, {{13, 100}});
        EXPECT_EQ(u->stateValues[STATE_ATK].value, 100);
        EXPECT_EQ(pending()[13], 100);
    }
}

// Passive 392 deepens the damage to terrified units and may end their
// terror; missed, healed and unafraid units are left as they are.
TEST_F(Chara500Hits, ThePassive392StrikesTheTerrified) {
    for (int id : {530, 531, 532}) {
        SCOPED_TRACE(id);
        auto afraid = [&](int slot, int v) { h.Unit(slot)->stateValues[STATE_TERROR] = {v, 3}; };
        h.Learn(1, 392, 1);
        afraid(13, 1);
        afraid(14, 1);
        afraid(1, 0);
        Hit(id, 0, 13, {{13, 1000}, {14, 7}, {1, 1000}});
        EXPECT_EQ(pending()[13], 1100);
        EXPECT_EQ(pending()[14], 7) << "7 x 1 / 10 is 0";
        EXPECT_EQ(pending()[1], 1000) << "not terrified";
        // a level whose roll always ends the terror
        h.Learn(1, 392, 50);
        afraid(13, 1);
        afraid(14, 1);
        Hit(id, 0, 13, {{13, 1000}, {14, -20}});
        EXPECT_EQ(pending()[13], 6000);
        EXPECT_EQ(h.Unit(13)->stateValues[STATE_TERROR].value, 0);
        EXPECT_EQ(h.Unit(13)->stateValues[STATE_TERROR].aux, 0);
        EXPECT_EQ(pending()[14], -20);
        EXPECT_EQ(h.Unit(14)->stateValues[STATE_TERROR].value, 1) << "healed, kept";
        // an enemy caster has no passive skills
        afraid(0, 1);
        Hit(id, 13, 0, {{0, 1000}});
        EXPECT_EQ(pending()[0], 1000);
        h.Learn(1, 392, 0);
    }
}

// 537 softens the front row's lowered statistics by the level (party
// caster in the front row) or lifts those of the enemies (enemy caster).
TEST_F(Chara500Hits, TheAbyssHealingSoftensLoweredStatistics) {
    auto lower = [&]() {
        for (int slot : {0, 1, 4, 13, 14}) {
            CUnit* u = h.Unit(slot);
            ASSERT_NE(u, nullptr) << slot;
            for (int state = STATE_ATK; state <= STATE_EVA; state++) u->stateValues[state] = {-30, 2};
            u->stateValues[STATE_SPD].value = 20;
        }
    };
    lower();
    Hit(537, 0, 0, {}, 5);
    for (int slot : {0, 1}) {
        EXPECT_EQ(h.Unit(slot)->stateValues[STATE_DEF].value, -6) << slot;
        EXPECT_EQ(h.Unit(slot)->stateValues[STATE_DEF].aux, 2) << slot;
        EXPECT_EQ(h.Unit(slot)->stateValues[STATE_SPD].value, 20) << slot;
    }
    EXPECT_EQ(h.Unit(4)->stateValues[STATE_DEF].value, -30) << "the reserve row is not in reach";
    EXPECT_EQ(h.Unit(13)->stateValues[STATE_DEF].value, -30);

    lower();
    Hit(537, 13, 13, {});
    for (int slot : {13, 14}) {
        for (int state = STATE_ATK; state <= STATE_EVA; state++) {
            EXPECT_EQ(h.Unit(slot)->stateValues[state].value, state == STATE_SPD ? 20 : 0) << slot;
        }
    }
    EXPECT_EQ(h.Unit(0)->stateValues[STATE_DEF].value, -30);

    lower();
    Hit(537, 4, 0, {});
    EXPECT_EQ(h.Unit(0)->stateValues[STATE_DEF].value, -30) << "a reserve caster changes nothing";
}

// The hits without an effect change nothing of the battle.
TEST_F(Chara500Hits, TheOtherHitsChangeNothing) {
    for (int id : {500, 501, 502, 503, 508, 510, 511, 515, 516, 525, 526, 527, 528, 535, 536, 540, 541, 542, 543,
                   545, 546, 547, 548}) {
        SCOPED_TRACE(id);
        for (int slot : {0, 13}) h.Unit(slot)->stateValues[STATE_TERROR] = {1, 1};
        h.Unit(0)->mp = 50;
        Hit(id, 0, 13, {{13, 1000}, {0, -10}});
        EXPECT_EQ(pending()[13], 1000);
        EXPECT_EQ(pending()[0], -10);
        EXPECT_EQ(h.Unit(0)->mp, 50);
        EXPECT_EQ(h.Unit(13)->stateValues[STATE_TERROR].value, 1);
    }
}

}  // namespace
