// What the spells 600-648 do when their hit lands.
#include <gtest/gtest.h>

#include "tests/support/spells/spell_harness.h"

namespace {

class Chara600Hits : public ::testing::Test {
protected:
    SpellHarness h;
    void SetUp() override {
        h.AddMember(1, 0);
        h.AddMember(2, 1, 999);
        h.Start();
        h.AddEnemy(13);
        h.AddEnemy(14);
    }
    StateValue* States(int slot) { return h.Unit(slot)->stateValues; }
    // The pending changes before the hit: damage on the enemies and on the
    // second member, a heal on the caster, nothing elsewhere.
    void Pending() {
        for (int64_t& p : h.battle->pendingHp) p = 0;
        h.battle->pendingHp[13] = 1000;
        h.battle->pendingHp[14] = 1000;
        h.battle->pendingHp[1] = 1000;
        h.battle->pendingHp[0] = -500;
    }
};

const int kEmpty[] = {600, 601, 602, 605, 610, 611, 612, 613, 615, 617, 620, 625, 626, 627,
                      630, 631, 635, 636, 637, 638, 640, 641, 642, 643, 644, 648};

// The empty hits change neither the pending changes nor the units' states.
TEST_F(Chara600Hits, TheEmptyHitsChangeNothing) {
    for (int id : kEmpty) {
        SCOPED_TRACE(id);
        for (int caster : {0, 13}) {
            CSpell* s = h.Build(id, caster, caster == 0 ? 13 : 0);
            Pending();
            States(0)[STATE_ATK].value = -10;
            States(13)[97].value = 3;
            s->OnHit();
            EXPECT_EQ(h.battle->pendingHp[13], 1000);
            EXPECT_EQ(h.battle->pendingHp[1], 1000);
            EXPECT_EQ(h.battle->pendingHp[0], -500);
            EXPECT_EQ(States(0)[STATE_ATK].value, -10);
            EXPECT_EQ(States(13)[97].value, 3);
        }
    }
}

// 606 sheds the caster's lowered statistics, 1.5 % more damage a point;
// raised ones stay and heals are untouched.
TEST_F(Chara600Hits, TheDarkStarTurnsTheCastersPenaltiesIntoDamage) {
    CSpell* s = h.Build(606, 0, 13);
    Pending();
    States(0)[STATE_ATK] = {-30, 4};
    States(0)[STATE_SPD] = {-20, 4};
    States(0)[STATE_EVA] = {10, 4};
    s->OnHit();
    EXPECT_EQ(h.battle->pendingHp[13], 1750);
    EXPECT_EQ(h.battle->pendingHp[1], 1750);
    EXPECT_EQ(h.battle->pendingHp[0], -500);
    EXPECT_EQ(States(0)[STATE_ATK].value, 0);
    EXPECT_EQ(States(0)[STATE_ATK].aux, 0);
    EXPECT_EQ(States(0)[STATE_SPD].value, 0);
    EXPECT_EQ(States(0)[STATE_EVA].value, 10);
    EXPECT_EQ(States(0)[STATE_EVA].aux, 4);
}

// With passive skill 178, 606 and 607 deal more by each target's lowered
// ATK-SPD, counted at most 100; ACC and EVA do not count.
TEST_F(Chara600Hits, PassiveSkill178DeepensTheBlowByTheTargetsPenalties) {
    struct Row {
        int def, mnd, acc;
        int64_t want;
    } rows[] = {{-25, -25, 0, 1500}, {-80, -60, 0, 2000}, {0, 0, -50, 1000}, {10, -10, 0, 1100}};
    for (int id : {606, 607}) {
        for (const Row& r : rows) {
            SCOPED_TRACE(testing::Message() << id << " " << r.def << " " << r.mnd);
            h.Learn(1, 178, 0);
            CSpell* plain = h.Build(id, 0, 13);
            Pending();
            States(13)[STATE_DEF].value = r.def;
            States(13)[STATE_MND].value = r.mnd;
            States(13)[STATE_ACC].value = r.acc;
            plain->OnHit();
            EXPECT_EQ(h.battle->pendingHp[13], 1000);
            h.Learn(1, 178, 1);
            CSpell* s = h.Build(id, 0, 13);
            Pending();
            s->OnHit();
            EXPECT_EQ(h.battle->pendingHp[13], r.want);
            EXPECT_EQ(h.battle->pendingHp[0], -500);
        }
    }
}

// 616 raises the caster's MAG (at most 100) and, without passive skill
// 415, lowers its DEF, MND and SPD (at least -50).
TEST_F(Chara600Hits, TheUpliftTradesTheCastersGuardForMagic) {
    struct Row {
        int caster, level, skill, mag, def;
        int wantMag, wantDef, wantMnd, wantSpd;
    } rows[] = {
        {0, 1, 0, 0, 0, 20, -12, -12, -8},   {0, 1, 0, 95, -45, 100, -50, -12, -8}, {0, 13, 0, 0, 0, 32, 0, 0, 4},
        {0, 1, 1, 0, 0, 20, 0, 0, 0},        {13, 1, 0, 0, 0, 20, -12, -12, -8},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.caster << " level " << r.level << " skill " << r.skill);
        h.Learn(1, 415, r.skill);
        CSpell* s = h.Build(616, r.caster, r.caster == 0 ? 13 : 0, r.level);
        StateValue* v = States(r.caster);
        for (int k = STATE_DEF; k <= STATE_SPD; k++) v[k] = {0, 0};
        v[STATE_MAG].value = r.mag;
        v[STATE_DEF].value = r.def;
        s->OnHit();
        EXPECT_EQ(v[STATE_MAG].value, r.wantMag);
        EXPECT_EQ(v[STATE_DEF].value, r.wantDef);
        EXPECT_EQ(v[STATE_MND].value, r.wantMnd);
        EXPECT_EQ(v[STATE_SPD].value, r.wantSpd);
    }
}

// 632 cast by an enemy resets its counter 97; a party caster's is kept.
TEST_F(Chara600Hits, TheHaloResetsAnEnemyCastersCounter) {
    for (int caster : {0, 13}) {
        SCOPED_TRACE(caster);
        States(caster)[97] = {5, 2};
        h.Build(632, caster, caster)->OnHit();
        EXPECT_EQ(States(caster)[97].value, caster == 13 ? 0 : 5);
        EXPECT_EQ(States(caster)[97].aux, 2);
    }
}

// 633 cast by an enemy lifts its target's lowered statistics.
TEST_F(Chara600Hits, TheHealingMotesOfAnEnemyLiftItsTargetsPenalties) {
    for (int caster : {1, 13}) {
        SCOPED_TRACE(caster);
        const int target = caster == 13 ? 14 : 0;
        States(target)[STATE_ATK] = {-20, 3};
        States(target)[STATE_DEF] = {10, 3};
        h.Build(633, caster, target)->OnHit();
        EXPECT_EQ(States(target)[STATE_ATK].value, caster == 13 ? 0 : -20);
        EXPECT_EQ(States(target)[STATE_DEF].value, 10);
    }
}

// With passive skill 498, 645 and 646 deal 10 % more a level to targets
// that are poisoned, paralysed or silenced.
TEST_F(Chara600Hits, PassiveSkill498DeepensTheBlowOnAilingTargets) {
    for (int id : {645, 646}) {
        for (int state : {STATE_POISON, STATE_PARALYSIS, STATE_SILENCE, STATE_HEAVY}) {
            SCOPED_TRACE(testing::Message() << id << " state " << state);
            h.Learn(1, 498, 2);
            CSpell* s = h.Build(id, 0, 13);
            Pending();
            for (int k = 0; k <= 6; k++) States(13)[k] = {0, 0};
            States(13)[state].value = 1;
            s->OnHit();
            EXPECT_EQ(h.battle->pendingHp[13], state == STATE_HEAVY ? 1000 : 1200);
            EXPECT_EQ(h.battle->pendingHp[14], 1000);
            // An enemy caster has no passive skills.
            CSpell* e = h.Build(id, 13, 0);
            Pending();
            States(1)[state].value = 1;
            e->OnHit();
            EXPECT_EQ(h.battle->pendingHp[1], 1000);
            States(1)[state].value = 0;
        }
    }
}

// 647 heals its target by half its maximum HP on top and lifts its
// lowered statistics; nothing happens without a unit in the target slot.
TEST_F(Chara600Hits, TheEmbraceHealsHalfTheMaximumAndLiftsPenalties) {
    CSpell* s = h.Build(647, 0, 1);
    Pending();
    States(1)[STATE_ATK] = {-20, 5};
    States(1)[STATE_DEF] = {10, 5};
    s->OnHit();
    EXPECT_EQ(h.battle->pendingHp[1], 1000 - 499);
    EXPECT_EQ(States(1)[STATE_ATK].value, 0);
    EXPECT_EQ(States(1)[STATE_ATK].aux, 0);
    EXPECT_EQ(States(1)[STATE_DEF].value, 10);
    EXPECT_EQ(h.battle->pendingHp[13], 1000);
    CSpell* empty = h.Build(647, 0, 5);
    Pending();
    empty->OnHit();
    EXPECT_EQ(h.battle->pendingHp[5], 0);
}

}  // namespace
