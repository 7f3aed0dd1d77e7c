// What the enemy skills 20500-20606 do at their hit: the raises of the
// lasting modifiers and the heals of the shadows, the gauges, counters,
// masks, readings, wards and marks, the guardians' cuts, summons and
// pictures, the last bosses' phase changes and summons, the thefts of TP;
// and every skill played through the battle.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "app/system.h"
#include "enemies/corridor/corridor_set.h"
#include "platform/platform.h"
#include "spells/enemy20500_20699/enemy20500.h"
#include "tests/support/spells/set_checks.h"

namespace {

using namespace spell_checks;

// Indexes into a unit's stateValues. The five from kLastingAtk to kLastingSpd follow one another,
// and the tests rely on it when they write kLastingAtk + k for k from 0 to 4.
constexpr int kLastingAll = 32, kLastingAtk = 33, kLastingDef = 34, kLastingMag = 35, kLastingMnd = 36,
              kLastingSpd = 37;
constexpr int kGuardAtk = 18, kGuardMag = 19, kInvulnerable = 49, kReading = 59, kMarked = 73, kRepeat = 81;

// Party members stand in slots 0 to 3 and one enemy in slot 13, which is the usual caster. The
// hooks are mostly called directly, without the battle's own loop. The spawn record gathers the
// units a skill calls; a test that reads it more than once clears it between hits.
class Enemy20500Hooks : public SpellSetTest {
protected:
    SpawnRecord spawns;
    void SetUp() override {
        StartParty(4);
        h.AddEnemy(13);
    }
    // Builds the action and runs its hook as the battle does after the
    // animation reached frame `timer`: pending changes cleared first unless
    // the case set them.
    CSpell* Build(int id, int actor, int target, int level = 1) { return h.Build(id, actor, target, level); }
    // Plays frames 0 and 1 at most, then sets the scene timer by hand and calls the hook, so a
    // late timer costs no long playback. Hooks that wait for their hit frame compare against this
    // timer. It may be called again on the same spell to test a call before the hit and one after
    // it.
    void HitAt(CSpell* s, int timer) {
        for (int f = 0; f <= timer && f < 2; f++) s->Animate(f);  // stores the hit frame, loads the assets
        h.system->sceneTimer = timer;
        s->OnHit();
    }
    CSpell* Hit(int id, int actor, int target, int level = 1) {
        CSpell* s = Build(id, actor, target, level);
        // Wipes what building the action left pending, so the tests read the hook's own change
        // alone. A test that needs pending damage of its own therefore calls Build and OnHit
        // itself.
        for (int64_t& p : h.battle->pendingHp) p = 0;
        // 200 lies past the hit frame of every skill in the set, the latest being 180 for 20510,
        // so hooks that wait for their frame always act.
        HitAt(s, 200);
        return s;
    }
    // Returns a reference, so tests both set and read a state through it. The slot must hold a
    // unit.
    int& State(int slot, int state) { return h.Unit(slot)->stateValues[state].value; }
    // The number of RandomInt draws the hook makes (the animation's own
    // draws before it left out), against a replay of the seed.
    int DrawsOf(int id, int actor, int target, int level) {
        CSpell* s = Build(id, actor, target, level);
        for (int f = 0; f < 2; f++) s->Animate(f);
        h.system->sceneTimer = 200;
        // Seeded after the two frames, so that only draws made in the hook count.
        SeedRandom(777);
        s->OnHit();
        // The draw after the hook shows how far the generator has moved. The loop then looks for
        // the smallest n for which a fresh generator gives the same value after n draws. This
        // relies on a draw moving the generator equally far whatever its range. Up to 63 draws can
        // be found; beyond that the result is -1.
        const int next = RandomInt(1000000);
        for (int n = 0; n < 64; n++) {
            SeedRandom(777);
            for (int k = 0; k < n; k++) RandomInt(1000000);
            if (RandomInt(1000000) == next) return n;
        }
        return -1;
    }
};

// ---- the shadows' raises of their own lasting modifiers and their heals

TEST_F(Enemy20500Hooks, TheRaisesAddTheLevelToTheCastersLastingState) {
    struct Case {
        int id, level, state;
    } cases[] = {
        {20503, 25, kLastingAll}, {20522, 7, kLastingAll}, {20504, 8, kLastingAll}, {20512, 8, kLastingAll},
        {20532, 4, kLastingAtk},  {20585, 6, kLastingAtk}, {20586, 6, kLastingSpd}, {20542, 3, kRepeat},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // Starting below 0 shows that the level is added and not assigned: with level 25 the state
        // goes from -7 to 18 and then to 43.
        State(13, c.state) = -7;
        Hit(c.id, 13, 13, c.level);
        EXPECT_EQ(State(13, c.state), c.level - 7);
        Hit(c.id, 13, 13, c.level);
        EXPECT_EQ(State(13, c.state), 2 * c.level - 7) << "no upper limit, once per action";
        // Several cases share kLastingAll, so the state goes back to 0 before the next.
        State(13, c.state) = 0;
    }
    // The wind's reaction twice from 0 leaves 50.
    Hit(20503, 13, 13, 25);
    Hit(20503, 13, 13, 25);
    EXPECT_EQ(State(13, kLastingAll), 50);
}

TEST_F(Enemy20500Hooks, TheHealsAreLevelPercentOfTheMaximum) {
    // The result is cut to a whole number: 3 percent of 12345 is 370.35 and heals 370, and 5
    // percent of 99 heals 4. 20512 heals half of its level percent: 8 percent of 1000001 is 80000,
    // of which 40000 is healed. At level 1 with a maximum of 199 it heals nothing.
    struct Case {
        int id, level;
        int64_t maxHp, heal;
    } cases[] = {
        {20504, 8, 1000, 80},     {20507, 5, 99, 4},         {20518, 20, 1000, 200},   {20521, 3, 12345, 370},
        {20559, 5, 1000019, 50000}, {20512, 8, 1000001, 40000}, {20512, 1, 199, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        h.Unit(13)->stats[STAT_MAX_HP] = c.maxHp;
        Hit(c.id, 13, 13, c.level);
        // A heal is a negative pending change, since positive values are damage.
        EXPECT_EQ(h.battle->pendingHp[13], -c.heal);
        for (int slot = 0; slot < 13; slot++) EXPECT_EQ(h.battle->pendingHp[slot], 0) << slot;
    }
    // Without its caster (fallen before the heal played) nothing changes.
    Remove(13);
    for (int id : {20504, 20507, 20512, 20518, 20521, 20559, 20503}) {
        // The action is built for an empty slot, so the hook has to cope without a caster and must
        // not leave a heal behind for a unit that comes later.
        Hit(id, 13, 13, 5);
        EXPECT_EQ(h.battle->pendingHp[13], 0) << id;
    }
}

// ---- gauges, the fire counter and the exorcism

TEST_F(Enemy20500Hooks, TheVortexEmptiesTheTargetsGaugeAndTheWavesHalveTheHitOnes) {
    // 1 in targetFlags marks a hit and -1 a miss. The vortex ignores the flag, unlike the waves
    // below.
    for (int flag : {1, -1}) {
        CSpell* s = Build(20505, 13, 2);
        h.battle->actionGauge[2] = 9000;
        h.battle->targetFlags[2] = flag;
        s->OnHit();
        EXPECT_EQ(h.battle->actionGauge[2], 0) << "hit or missed: " << flag;
    }
    CSpell* s = Build(20506, 13, 0);
    // Halving cuts to a whole number: 7 becomes 3 and 1 becomes 0. The members with flags -1 and 0
    // keep their 9000, so only a flag of 1 counts as hit.
    const int gauges[4] = {7, 1, 9000, 9000};
    const int flags[4] = {1, 1, -1, 0};
    const int left[4] = {3, 0, 9000, 9000};
    for (int k = 0; k < 4; k++) {
        h.battle->actionGauge[k] = gauges[k];
        h.battle->targetFlags[k] = flags[k];
    }
    s->OnHit();
    for (int k = 0; k < 4; k++) EXPECT_EQ(h.battle->actionGauge[k], left[k]) << k;
}

TEST_F(Enemy20500Hooks, TheFireCounterRisesOncePerActionFromItsHit) {
    CUnit* shadow = h.Unit(13);
    CSpell* s = Build(20508, 13, 13);
    // The hit frame of 20508 is 90, so timers 89 and 91 stand on either side of it. Both calls use
    // the same spell: the early one must change nothing, and the late one must still count.
    HitAt(s, 89);
    EXPECT_EQ(shadow->aiMemory[50], 0) << "the body's early call";
    HitAt(s, 91);
    EXPECT_EQ(shadow->aiMemory[50], 1);
    Hit(20508, 13, 13);
    // The counter lives in the caster's aiMemory and not in the spell, so it carries over to the
    // next action.
    EXPECT_EQ(shadow->aiMemory[50], 2);
}

TEST_F(Enemy20500Hooks, TheExorcismClearsRaisedModifiersByItsChance) {
    // Holds raised, lowered and zero values. At level 51 the four positive ones must go, while -5,
    // -1 and 0 stay as they are.
    const int before[7] = {5, -5, 0, 30, 1, 2, -1};
    auto prime = [&] {
        for (int k = 0; k < 7; k++) State(0, STATE_ATK + k) = before[k];
        h.Unit(0)->stateValues[STATE_ATK].aux = 9;
    };
    prime();
    Hit(20602, 13, 0, 51);
    for (int k = 0; k < 7; k++) EXPECT_EQ(State(0, STATE_ATK + k), before[k] > 0 ? 0 : before[k]) << k;
    EXPECT_EQ(h.Unit(0)->stateValues[STATE_ATK].aux, 9);
    // One draw per raised modifier; at level 1 about a quarter go.
    prime();
    // Only 5, 30, 1 and 2 are above 0, hence four draws; a modifier that is not raised costs none.
    EXPECT_EQ(DrawsOf(20602, 13, 0, 1), 4);
    int cleared = 0;
    // About 100 of the 400 tries should clear the first modifier. The bounds of 50 and 150 lie
    // more than five standard deviations away, so chance alone will hardly fail the test.
    for (int n = 0; n < 400; n++) {
        prime();
        Hit(20602, 13, 0, 1);
        cleared += State(0, STATE_ATK) == 0;
    }
    EXPECT_GT(cleared, 50);
    EXPECT_LT(cleared, 150);
    Remove(1);
    Hit(20602, 13, 1, 51);  // no target: nothing
}

// ---- the masks, the raises and the curse of the shadows of 47-56

TEST_F(Enemy20500Hooks, TheMasksShiftTheLastingModifiers) {
    // The factors are multiplied by the level, 16 here. A factor of -3 takes 48 from a member:
    // from -90 that would be -138 and stops at -99, from 0 it gives -48. The caster has no such
    // bound and goes from -90 to -106.
    struct Case {
        int id;
        int caster[5];  // change of the caster's ATK..SPD per level
        int member[5];  // the member's: +1 the level, -3 three levels bounded at -99
    } cases[] = {
        {20534, {1, 1, -1, -1, 0}, {1, 1, -3, -3, 0}},   {20535, {1, -1, 1, -1, 0}, {1, -3, 1, -3, 0}},
        {20536, {-1, -1, 1, 1, 0}, {-3, -3, 1, 1, 0}},   {20537, {-1, 0, -1, 0, 1}, {-3, 0, -3, 0, 1}},
        {20538, {1, 1, 1, 1, 1}, {-3, -3, -3, -3, -3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        for (int k = 0; k < 5; k++) {
            State(13, kLastingAtk + k) = -90;
            State(0, kLastingAtk + k) = -90;
            State(1, kLastingAtk + k) = 0;
        }
        // Leaves a gap in the front row, so each mask has to step over an empty slot.
        Remove(2);
        Hit(c.id, 13, 13, 16);
        for (int k = 0; k < 5; k++) {
            EXPECT_EQ(State(13, kLastingAtk + k), -90 + 16 * c.caster[k]) << "caster, unbounded " << k;
            const int m = c.member[k];
            EXPECT_EQ(State(0, kLastingAtk + k), m < 0 ? -99 : -90 + 16 * m) << "member " << k;
            EXPECT_EQ(State(1, kLastingAtk + k), m < 0 ? -48 : 16 * m) << "member " << k;
        }
        // Fills the gap again, so the next case also has a unit to remove.
        h.battle->units[2] = new CSpellTestEnemy(h.battle.get(), 2, 101);
    }
    // The four masks after the first act from their hit frame only.
    auto changed = [&] {
        // Counts the caster's changed modifiers, whichever way they moved.
        int n = 0;
        for (int k = 0; k < 5; k++) n += State(13, kLastingAtk + k) != 0;
        return n;
    };
    for (int id : {20535, 20536, 20537, 20538}) {
        for (int k = 0; k < 5; k++) State(13, kLastingAtk + k) = 0;
        CSpell* s = Build(id, 13, 13, 16);
        // The hit frame of these masks is 70, so 69 is early and 71 is late.
        HitAt(s, 69);
        EXPECT_EQ(changed(), 0) << id;
        HitAt(s, 71);
        // At least three, because 20537 changes only ATK, MAG and SPD of its caster; the others
        // change four or five.
        EXPECT_GE(changed(), 3) << id;
    }
}

TEST_F(Enemy20500Hooks, TheImmortalRaiseDrawsOneToTheLevelForEachModifier) {
    // At level 1 the only possible draw is 1, which makes the result certain without a seed.
    Hit(20530, 13, 13, 1);
    for (int k = 0; k < 5; k++) EXPECT_EQ(State(13, kLastingAtk + k), 1) << k;
    EXPECT_EQ(DrawsOf(20530, 13, 13, 33), 5);
    std::set<int> seen;
    for (int n = 0; n < 300; n++) {
        for (int k = 0; k < 5; k++) State(13, kLastingAtk + k) = 0;
        Hit(20530, 13, 13, 33);
        for (int k = 0; k < 5; k++) {
            ASSERT_GE(State(13, kLastingAtk + k), 1);
            ASSERT_LE(State(13, kLastingAtk + k), 33);
            seen.insert(State(13, kLastingAtk + k));
        }
    }
    // Over 300 rounds of five draws both ends of the range must turn up, which shows that 1 and
    // the level itself can be drawn.
    EXPECT_TRUE(seen.count(1) == 1 && seen.count(33) == 1);
}

TEST_F(Enemy20500Hooks, TheCursePassesTheCastersAilmentsAndLowerings) {
    // Ailments and lowered modifiers are added to what a member already has: poison 5 + 3 = 8. For
    // ATK, -20 - 40 would be -60 and is held at -50. The target is slot 0, yet slot 1 receives the
    // same.
    State(13, STATE_POISON) = 3;
    State(13, STATE_ATK) = -40;
    State(13, STATE_DEF) = 25;  // raised: not passed
    State(0, STATE_ATK) = -20;
    State(1, STATE_POISON) = 5;
    Hit(20531, 13, 0);
    EXPECT_EQ(State(0, STATE_POISON), 3);
    EXPECT_EQ(State(0, STATE_ATK), -50) << "never below -50";
    EXPECT_EQ(State(1, STATE_POISON), 8);
    EXPECT_EQ(State(1, STATE_ATK), -40);
    EXPECT_EQ(State(1, STATE_DEF), 0);
    EXPECT_EQ(State(13, STATE_POISON), 3) << "the caster keeps its own";
    // A caster with nothing to pass still lifts a member below -50.
    for (int k = 0; k < 17; k++) State(13, k) = 0;
    // The floor of -50 is applied to the member's value even when nothing is added to it.
    State(2, STATE_SPD) = -70;
    Hit(20531, 13, 0);
    EXPECT_EQ(State(2, STATE_SPD), -50);
}

TEST_F(Enemy20500Hooks, TheWeaknessMarkShowsOneElement) {
    // All marks start set, so the test sees both the clearing of the old ones and the choice of
    // the new one. The level picks the state 50 + level: level 3 leaves 53 alone standing among 50
    // to 57.
    for (int k = 50; k <= 58; k++) State(13, k) = 1;
    Hit(20533, 13, 13, 3);
    for (int k = 50; k <= 57; k++) EXPECT_EQ(State(13, k), k == 53 ? 1 : 0) << k;
    EXPECT_EQ(State(13, 58), 1) << "the void mark is not touched";
    Hit(20533, 13, 13, 0);
    EXPECT_EQ(State(13, 50), 1);
    EXPECT_EQ(State(13, 53), 0);
    // 50 - 51 = -1 and 50 + 150 = 200 lie outside the unit's states. The old mark is still
    // cleared, which the check after it shows, but no new one is written.
    for (int level : {-51, 150, 100000}) Hit(20533, 13, 13, level);  // no state of the unit: nothing written
    EXPECT_EQ(State(13, 50), 0);
}

TEST_F(Enemy20500Hooks, TheReadingIsSetHalfTheTimeAndClearedByTheStrike) {
    for (int id : {20540, 20541}) {
        SCOPED_TRACE(id);
        int set = 0;
        for (int n = 0; n < 400; n++) {
            State(13, kReading) = 0;
            Hit(id, 13, 0);
            set += State(13, kReading) == 1;
        }
        // About 200 of 400 are expected, with a standard deviation of 10, so the bounds lie six of
        // them away.
        EXPECT_GT(set, 140);
        EXPECT_LT(set, 260);
        EXPECT_EQ(DrawsOf(id, 13, 0, 1), 1);
        // With the reading already set, the losing half of the draws must leave it alone. Twenty
        // rounds make it very unlikely that a hook which cleared it would pass.
        for (int n = 0; n < 20; n++) {
            State(13, kReading) = 1;
            Hit(id, 13, 0);
            EXPECT_EQ(State(13, kReading), 1) << "never cleared";
        }
    }
    // The pair is value, then auxiliary. The strike clears both, but only if the value is set:
    // with a value of 0 the auxiliary 5 stays.
    h.Unit(13)->stateValues[kReading] = {2, 5};
    Hit(20539, 13, 0);
    EXPECT_EQ(h.Unit(13)->stateValues[kReading].value, 0);
    EXPECT_EQ(h.Unit(13)->stateValues[kReading].aux, 0);
    h.Unit(13)->stateValues[kReading] = {0, 5};
    Hit(20539, 13, 0);
    EXPECT_EQ(h.Unit(13)->stateValues[kReading].aux, 5) << "nothing to clear";
}

TEST_F(Enemy20500Hooks, TheRestoringCallHalvesAndHealsTheEnemySide) {
    h.AddEnemy(15);
    h.Unit(13)->stats[STAT_MAX_HP] = 1000;
    h.Unit(15)->stats[STAT_MAX_HP] = 401;
    State(15, STATE_POISON) = 7;
    State(15, STATE_ATK) = -5;
    State(15, STATE_DEF) = 5;
    State(15, STATE_DEATH) = -3;
    State(0, STATE_POISON) = 7;
    SeedRandom(5);
    Hit(20604, 13, 0, 25);
    // Halves are cut toward zero: 7 becomes 3 and -5 becomes -2. The raised DEF and the negative
    // STATE_DEATH are left out of the halving.
    EXPECT_EQ(State(15, STATE_POISON), 3);
    EXPECT_EQ(State(15, STATE_ATK), -2);
    EXPECT_EQ(State(15, STATE_DEF), 5);
    EXPECT_EQ(State(15, STATE_DEATH), -3);
    EXPECT_EQ(State(0, STATE_POISON), 7) << "the party is not touched";
    EXPECT_EQ(h.battle->pendingHp[13], -250);
    // 25 percent of 401 is 100.25, cut to 100. Each enemy heals by its own maximum.
    EXPECT_EQ(h.battle->pendingHp[15], -100);
    EXPECT_EQ(h.battle->pendingHp[0], 0);
    // One draw for the action, though two enemies stand: the draw belongs to the caster's reading,
    // not to each unit healed.
    EXPECT_EQ(DrawsOf(20604, 13, 0, 25), 1);
    int set = 0;
    for (int n = 0; n < 400; n++) {
        State(13, kReading) = 0;
        Hit(20604, 13, 0, 25);
        set += State(13, kReading);
    }
    EXPECT_GT(set, 140);
    EXPECT_LT(set, 260);
}

TEST_F(Enemy20500Hooks, TheJudgingHaloStripsRaisedModifiersOnly) {
    State(0, STATE_ATK) = 30;
    State(0, STATE_DEF) = -20;
    State(0, STATE_EVA) = 1;
    State(0, STATE_POISON) = 9;
    // Only values above 0 among the modifiers are stripped; the poison of 9 is positive too and
    // must stay.
    Hit(20549, 13, 0);
    EXPECT_EQ(State(0, STATE_ATK), 0);
    EXPECT_EQ(State(0, STATE_DEF), -20);
    EXPECT_EQ(State(0, STATE_EVA), 0);
    EXPECT_EQ(State(0, STATE_POISON), 9);
    State(0, STATE_ATK) = 30;
    Hit(20548, 13, 0);
    EXPECT_EQ(State(0, STATE_ATK), 30) << "its twin has no effect of its own";
}

// ---- the wards and flags the skills set on their caster

TEST_F(Enemy20500Hooks, TheWardsSetTheirStateAndKeepTheAuxiliary) {
    struct Case {
        int id, state, before, after;
    } cases[] = {
        {20519, kInvulnerable, 0, 1}, {20543, kGuardAtk, 0, 1}, {20544, kGuardMag, 0, 1},
        {20571, kInvulnerable, 0, 1}, {20557, kInvulnerable, 0, 1}, {20577, kInvulnerable, 1, 0},
        {20577, kInvulnerable, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // The auxiliary 4 must outlast the change, so a hook may write the value alone and not the
        // whole pair.
        h.Unit(13)->stateValues[c.state] = {c.before, 4};
        Hit(c.id, 13, 13);
        EXPECT_EQ(h.Unit(13)->stateValues[c.state].value, c.after);
        EXPECT_EQ(h.Unit(13)->stateValues[c.state].aux, 4);
        // 20571 calls units into the slots beside the caster. They are taken away so that the next
        // case starts with the caster alone.
        for (int slot = 12; slot <= 16; slot++) {
            if (slot != 13 && h.Unit(slot) != nullptr) Remove(slot);
        }
    }
    Remove(13);
    // There is no check after these calls: the test is that the hooks run to their end with the
    // caster's slot empty.
    for (int id : {20519, 20543, 20544, 20557, 20577, 20571, 20542, 20539}) Hit(id, 13, 13);  // no caster: nothing
}

// ---- the guardians' cuts of the lasting modifier of all statistics

TEST_F(Enemy20500Hooks, TheCutsLowerTheLastingModifierToMinus99) {
    // 20550 lowers by its level, so -98 - 3 stops at -99. 20581 and 20553 lower by 12 although
    // their level is 1: 5 - 12 = -7.
    struct Case {
        int id, level, target;
        int before, after;
        bool frontRow;  // every front-row member, else the target alone
    } cases[] = {
        {20550, 3, 1, -98, -99, false}, {20550, 3, 1, -90, -93, false}, {20550, 12, 1, 0, -12, false},
        {20581, 1, 2, 5, -7, false},    {20553, 1, 0, 0, -12, true},     {20565, 1, 0, -60, -99, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " from " << c.before);
        // Every member gets the same starting value, so a cut that reaches the wrong slot shows
        // up.
        for (int slot = 0; slot <= 3; slot++) State(slot, kLastingAll) = c.before;
        h.battle->targetFlags[c.target] = -1;  // missed: the cut lands all the same
        Hit(c.id, 13, c.target, c.level);
        for (int slot = 0; slot <= 3; slot++) {
            EXPECT_EQ(State(slot, kLastingAll), c.frontRow || slot == c.target ? c.after : c.before) << slot;
        }
    }
}

TEST_F(Enemy20500Hooks, TheHolyFireCutsMaximumHpByHalfTheDamageOnce) {
    struct Case {
        // Half the damage is cut to a whole number: 1 takes nothing and 2 takes 1. With a maximum
        // of 100, damage of 500 would take 250, so the maximum stops at 1. A heal, being negative,
        // takes nothing.
        int64_t maxHp, pending, after;
    } cases[] = {{1000, 1, 1000}, {1000, 2, 999}, {100, 500, 1}, {1000, 0, 1000}, {1000, -40, 1000}};
    for (int id : {20555, 20556}) {
        SCOPED_TRACE(id);
        CSpell* s = Build(id, 13, 0);
        s->Animate(0);
        const int hit = id == 20555 ? 50 : 30;
        for (int k = 0; k < 4; k++) h.battle->pendingHp[k] = 0;
        for (int k = 0; k < 4; k++) {
            // Four members take the rows 0, 1, 2 and 4: the index skips row 3, so the last member
            // gets the heal of -40.
            h.Unit(k)->stats[STAT_MAX_HP] = cases[k + (k == 3)].maxHp;
            h.battle->pendingHp[k] = cases[k + (k == 3)].pending;
        }
        h.battle->pendingHp[4] = 300;  // reserve row: untouched
        HitAt(s, hit - 1);
        // Member 1 is the one to look at, since its damage of 2 would already have made the
        // maximum 999.
        EXPECT_EQ(h.Unit(1)->stats[STAT_MAX_HP], 1000) << "a call before the hit frame is early";
        // Exactly on the hit frame the cut must happen. Together with the early call this fixes
        // the boundary between hit - 1 and hit.
        HitAt(s, hit);
        for (int k = 0; k < 4; k++) EXPECT_EQ(h.Unit(k)->stats[STAT_MAX_HP], cases[k + (k == 3)].after) << k;
        for (int k = 0; k < 4; k++) h.Unit(k)->stats[STAT_MAX_HP] = 1000;
    }
}

TEST_F(Enemy20500Hooks, TheFourthGuardiansBlowsWeighOnMarkedTerrifiedAndHitMembers) {
    // The brand marks every front-row member.
    h.Unit(1)->stateValues[kMarked] = {0, 6};
    Hit(20562, 13, 0);
    for (int slot = 0; slot <= 3; slot++) EXPECT_EQ(State(slot, kMarked), 1) << slot;
    EXPECT_EQ(h.Unit(1)->stateValues[kMarked].aux, 6);
    // Its judgement: a hit member marked 1 takes twice its maximum more.
    CSpell* s = Build(20564, 13, 0);
    // Only member 0 is both hit and marked 1, so it alone takes 10 + 2 * 500 = 1010. Member 1 is
    // missed, member 2 has a mark of 2 and member 3 has none.
    const int flags[4] = {1, -1, 1, 1};
    const int marks[4] = {1, 1, 2, 0};
    for (int k = 0; k < 4; k++) {
        h.Unit(k)->stats[STAT_MAX_HP] = 500;
        h.battle->targetFlags[k] = flags[k];
        State(k, kMarked) = marks[k];
        h.battle->pendingHp[k] = 10;
    }
    s->OnHit();
    const int64_t after[4] = {1010, 10, 10, 10};
    for (int k = 0; k < 4; k++) EXPECT_EQ(h.battle->pendingHp[k], after[k]) << k;
    // The torrent: five times the damage on a terrified unit.
    s = Build(20567, 13, 0);
    // Any terror above 0 counts, so 3 works like 1: 7 * 5 = 35. The heal of -40 on a terrified
    // member is not multiplied.
    const int terror[4] = {1, 1, 0, 3};
    const int64_t pending[4] = {40, -40, 40, 7};
    const int64_t torrent[4] = {200, -40, 40, 35};
    for (int k = 0; k < 4; k++) {
        State(k, STATE_TERROR) = terror[k];
        h.battle->pendingHp[k] = pending[k];
    }
    s->OnHit();
    for (int k = 0; k < 4; k++) EXPECT_EQ(h.battle->pendingHp[k], torrent[k]) << k;
    // The life-cutting darkness: the maximum loses the damage, down to 1.
    s = Build(20568, 13, 0);
    // Unlike the holy fire, this takes the whole damage from the maximum: 500 - 30 = 470. Damage
    // equal to the maximum or above it leaves 1.
    const int64_t cut[4] = {30, 600, 0, 500};
    const int64_t left[4] = {470, 1, 500, 1};
    for (int k = 0; k < 4; k++) {
        h.Unit(k)->stats[STAT_MAX_HP] = 500;
        h.battle->pendingHp[k] = cut[k];
    }
    s->OnHit();
    for (int k = 0; k < 4; k++) EXPECT_EQ(h.Unit(k)->stats[STAT_MAX_HP], left[k]) << k;
}

TEST_F(Enemy20500Hooks, TheThievesOfSpiritTakeTp) {
    h.AddMember(5, 4);
    h.battle->units[4] = nullptr;  // the reserve member is not built mid-battle: use a unit
    h.battle->units[4] = new CSpellTestEnemy(h.battle.get(), 4, 101);
    auto fill = [&] {
        // Slot 2 is empty after the removal below, so the refill skips empty slots.
        for (int slot : {0, 1, 2, 3, 4, 13}) {
            if (h.Unit(slot) != nullptr) h.Unit(slot)->tp = 7;
        }
    };
    fill();
    Remove(2);
    // Takes the TP of the whole party, the reserve slot 4 included, while 20597 further down stops
    // at the front row.
    Hit(20580, 13, 0);
    for (int slot : {0, 1, 3, 4}) EXPECT_EQ(h.Unit(slot)->tp, 0) << slot;
    EXPECT_EQ(h.Unit(13)->tp, 7) << "enemies keep theirs";
    fill();
    Hit(20597, 13, 0);
    for (int slot : {0, 1, 3}) EXPECT_EQ(h.Unit(slot)->tp, 0) << slot;
    EXPECT_EQ(h.Unit(4)->tp, 7) << "the reserve row keeps its TP";
    struct Case {
        // 20599 halves the TP of a target it hit, 7 to 3, and 20600 empties it. With a flag of -1
        // or 0 the target keeps its 7.
        int id, flag;
        int64_t after;
    } cases[] = {{20599, 1, 3}, {20599, -1, 7}, {20600, 1, 0}, {20600, -1, 7}, {20600, 0, 7}};
    for (const Case& c : cases) {
        fill();
        CSpell* s = Build(c.id, 13, 1);
        h.battle->targetFlags[1] = c.flag;
        s->OnHit();
        EXPECT_EQ(h.Unit(1)->tp, c.after) << c.id << " flag " << c.flag;
    }
}

// ---- the summons

TEST_F(Enemy20500Hooks, TheGuardiansCompanionsTakeTheEmptySlots) {
    struct Case {
        // Each expected spawn is slot, unit number and variant. A slot that is already taken is
        // passed over and its companion is not moved elsewhere.
        std::vector<int> occupied;
        std::vector<Spawned> spawned;
    } cases[] = {
        {{}, {{12, 4151, 1}, {14, 4151, 1}}},
        {{12}, {{14, 4151, 1}}},
        {{12, 14}, {}},
    };
    for (const Case& c : cases) {
        for (int slot : {12, 14, 15, 16}) {
            if (h.Unit(slot) != nullptr) Remove(slot);
        }
        for (int slot : c.occupied) h.AddEnemy(slot);
        // Cleared after the test has placed its own enemies, so the record holds the skill's
        // spawns alone.
        spawns.spawned.clear();
        Hit(20558, 13, 13);
        EXPECT_EQ(spawns.spawned, c.spawned);
    }
}

TEST_F(Enemy20500Hooks, TheShadowSummonsDrawFromTheirSetsAndNeverRepeat) {
    CUnit* caller = h.Unit(13);
    Hit(20571, 13, 13);
    ASSERT_EQ(spawns.spawned.size(), 4u);
    int marked = 0;
    // The caller remembers each shadow it has called by setting aiMemory at the shadow's number,
    // and the unit called is 2100 plus that number.
    for (int n = 1; n <= 56; n++) marked += caller->aiMemory[n] == 1;
    EXPECT_EQ(marked, 4);
    for (int k = 0; k < 4; k++) {
        const enemy20500::SummonSet& set = enemy20500::kSummonSets[k];
        EXPECT_EQ(spawns.spawned[k].slot, set.slot);
        EXPECT_EQ(spawns.spawned[k].variant, 2);
        const int n = spawns.spawned[k].id - 2100;
        EXPECT_EQ(std::count(set.numbers, set.numbers + set.count, n), 1) << "from its slot's set";
        EXPECT_EQ(caller->aiMemory[n], 1);
    }
    // The sets: 55 roster numbers over four slots, 20 in none.
    std::set<int> all;
    for (const auto& set : enemy20500::kSummonSets) all.insert(set.numbers, set.numbers + set.count);
    EXPECT_EQ(all.size(), 55u);
    EXPECT_EQ(all.count(20), 0u);
    // One at a time: never a shadow already summoned, until the set runs out.
    const int ids[4] = {20572, 20573, 20574, 20575};
    // Entry k of ids is the skill that draws from set k, so the two lists must keep the same
    // order.
    for (int k = 0; k < 4; k++) {
        const enemy20500::SummonSet& set = enemy20500::kSummonSets[k];
        // Starts with the shadow that 20571 already took from this set, which is why the loop runs
        // from 1: count - 1 further calls use up the rest. The caller in slot 13 stays throughout,
        // and its memory with it.
        std::set<int> drawn = {spawns.spawned[k].id - 2100};
        for (int n = 1; n < set.count; n++) {
            // An occupied slot would stop the summon, so the shadow just called has to leave
            // first. Its number stays in the caller's memory.
            Remove(set.slot);
            spawns.spawned.clear();
            Hit(ids[k], 13, 13);
            ASSERT_EQ(spawns.spawned.size(), 1u);
            EXPECT_EQ(spawns.spawned[0].slot, set.slot);
            EXPECT_TRUE(drawn.insert(spawns.spawned[0].id - 2100).second) << "drawn twice";
        }
        Remove(set.slot);
        spawns.spawned.clear();
        Hit(ids[k], 13, 13);
        EXPECT_TRUE(spawns.spawned.empty()) << "the set has run out";
        h.AddEnemy(set.slot);
        Hit(ids[k], 13, 13);
        EXPECT_TRUE(spawns.spawned.empty()) << "an occupied slot is left alone";
    }
}

TEST_F(Enemy20500Hooks, TheTwinSoulsComeByTheCastersLevel) {
    // The caster's own level decides the variant here, not the action's: 1999 still gives variant
    // 1 and 2000 gives 2. If slot 15 is taken, the other soul comes alone.
    struct Case {
        int level;
        bool slot15Taken;
        std::vector<Spawned> spawned;
    } cases[] = {
        {1999, false, {{15, 9491, 1}, {16, 9492, 1}}},
        {2000, false, {{15, 9491, 2}, {16, 9492, 2}}},
        {1, true, {{16, 9492, 1}}},
    };
    for (const Case& c : cases) {
        for (int slot : {15, 16}) {
            if (h.Unit(slot) != nullptr) Remove(slot);
        }
        if (c.slot15Taken) h.AddEnemy(15);
        h.Unit(13)->level = c.level;
        spawns.spawned.clear();
        Hit(20596, 13, 13);
        EXPECT_EQ(spawns.spawned, c.spawned) << c.level;
    }
}

TEST_F(Enemy20500Hooks, ThePhaseChangesReplaceTheEnemySide) {
    // The level of the action becomes the variant of the units called. The third case acts from
    // slot 14 so that the caster's slot differs from the one that is filled.
    struct Case {
        int id, level, actor;
        std::vector<Spawned> spawned;
        std::vector<int> gauges;  // by spawned unit
        int newActor;
    } cases[] = {
        {20601, 1, 13, {{12, 9452, 1}, {14, 9453, 1}}, {5000, 5000}, 12},
        {20601, 2, 13, {{12, 9452, 2}, {14, 9453, 2}}, {5000, 5000}, 12},
        {20592, 2, 14, {{13, 9454, 2}}, {50000}, 13},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // All five enemy slots are filled first; otherwise the count of units left standing could
        // not show that the old side was removed.
        for (int slot = 12; slot <= 16; slot++) {
            if (h.Unit(slot) == nullptr) h.AddEnemy(slot);
        }
        spawns.spawned.clear();
        Hit(c.id, c.actor, c.actor, c.level);
        EXPECT_EQ(spawns.spawned, c.spawned);
        for (size_t k = 0; k < c.spawned.size(); k++) {
            EXPECT_EQ(h.battle->actionGauge[c.spawned[k].slot], c.gauges[k]);
        }
        int standing = 0;
        for (int slot = 12; slot <= 16; slot++) standing += h.Unit(slot) != nullptr;
        EXPECT_EQ(standing, (int)c.spawned.size()) << "everyone else has gone";
        // The caster goes with the old side, so the battle's actor must point to one of the new
        // units: slot 12 or 13.
        EXPECT_EQ(h.battle->actorSlot, c.newActor);
    }
}

// ---- the stirring of 9454, once per action

TEST_F(Enemy20500Hooks, TheStirringRaisesFromItsHitFrameOnly) {
    CSpell* s = Build(20591, 13, 13, 12);
    HitAt(s, 89);
    EXPECT_EQ(State(13, kLastingAll), 0);
    HitAt(s, 91);
    // 12 and not 24: of the two calls on this spell, on either side of hit frame 90, only the
    // later one adds.
    EXPECT_EQ(State(13, kLastingAll), 12);
}

// ---- the pictures the guardian and the last boss change into

TEST_F(Enemy20500Hooks, TheFormChangesShowTheirPictures) {
    char path[256];
    enemy20500::HolyBeastPicturePath(false, path, sizeof(path));
    // The expected path is built from the corridor set's own row for 4150, so the test follows the
    // table if the picture there changes.
    const auto* traits = corridor::CorridorSet::Rows().FindTraits(4150);
    ASSERT_NE(traits, nullptr);
    char own[256];
    corridor::CorridorPicturePath(4150, traits->name, own, sizeof(own));
    EXPECT_STREQ(path, own) << "the guardian's own picture";
    enemy20500::HolyBeastPicturePath(true, path, sizeof(path));
    // The second form's file has the same name with a 2 before the extension: the last four
    // characters are cut off and "2.png" is added.
    EXPECT_EQ(std::string(path), std::string(own).substr(0, std::strlen(own) - 4) + "2.png");
    for (int form = 0; form <= 2; form++) {
        enemy20500::LastBossPicturePath(form, path, sizeof(path));
        // Searching backward from position 0 can match only at the start, so this tests the
        // prefix.
        EXPECT_EQ(std::string(path).rfind("img4/Enemy/28_", 0), 0u) << path;
    }
    for (int id : {20557, 20560, 20582, 20583, 20584}) {
        SCOPED_TRACE(id);
        // Gives the unit a real image first, so that a change of handle can be told from a picture
        // that was never set.
        h.Unit(13)->picture = LoadImage("img1/Spell/025.png", 0);
        const int before = h.Unit(13)->picture;
        Hit(id, 13, 13);
        EXPECT_NE(h.Unit(13)->picture, -1) << "the picture has its file";
        EXPECT_NE(h.Unit(13)->picture, before);
        DeleteImage(h.Unit(13)->picture);
        // The image has just been deleted, so its handle must not stay on the unit.
        h.Unit(13)->picture = 0;
    }
}

// ---- whole actions through the battle

TEST_F(Enemy20500Hooks, TheBattlePlaysEverySkillToItsEnd) {
    // Skills played on the caster itself; the rest are aimed at the other side. The same list
    // serves the enemy caster and the party caster.
    const std::set<int> onSelf = {20500, 20501, 20502, 20503, 20504, 20507, 20508, 20510, 20512, 20513, 20514,
                                  20515, 20516, 20517, 20518, 20519, 20521, 20522, 20603, 20528, 20529, 20530,
                                  20532, 20533, 20534, 20535, 20536, 20537, 20538, 20542, 20543, 20544, 20545,
                                  20546, 20547, 20604, 20557, 20558, 20559, 20560, 20561, 20563, 20571, 20572,
                                  20573, 20574, 20575, 20576, 20577, 20578, 20579, 20582, 20583, 20584, 20585,
                                  20586, 20591, 20592, 20596, 20601};
    for (int id = 20500; id <= 20606; id++) {
        if (id == 20511 || id == 20598) continue;
        SCOPED_TRACE(id);
        for (int slot = 0; slot <= 3; slot++) {
            if (h.Unit(slot) != nullptr) {
                // Members start each skill with full HP and high resistances, so that the damage
                // of earlier skills does not add up and fell them midway through the list.
                h.Unit(slot)->hp = h.Unit(slot)->stats[STAT_MAX_HP];
                for (int j = 0; j < 7; j++) h.Unit(slot)->stats[STAT_AILMENT_RESIST + j] = 1000000;
            }
        }
        for (int slot = 12; slot <= 16; slot++) {
            if (slot != 13 && h.Unit(slot) != nullptr) Remove(slot);
        }
        // Slot 13 can be empty after an earlier skill: 20601, for one, leaves units in 12 and 14
        // only.
        if (h.Unit(13) == nullptr) h.AddEnemy(13);
        const bool self = onSelf.count(id) == 1;
        EXPECT_TRUE(h.Play(id, 13, self ? 13 : 0)) << "enemy caster";
        ASSERT_EQ(h.system->scene, SCENE_BATTLE);
        if (h.Unit(0) != nullptr) {
            // The enemy's turn may have removed its own caster, and the party's turn needs a
            // target in that slot.
            if (h.Unit(13) == nullptr) h.AddEnemy(13);
            EXPECT_TRUE(h.Play(id, 0, self ? 0 : 13)) << "party caster";
        }
        h.battle->kind = BATTLE_KIND_RANDOM;
    }
}

// ---- the reactions and the once-per-action effects with the battle's own timing

class Enemy20500Reactions : public Enemy20500Hooks {
protected:
    // Runs frames until the battle has played `id` to its end.
    bool PlaysNext(int id, int limit = 800) {
        // Waits in two steps: first for the action to be on play, then for the battle to leave
        // that state. Returning at the first sight of the skill would be too early, since its hit
        // might not have landed. The result is false if either step does not come within the
        // limit.
        bool seen = false;
        for (int i = 0; i < limit; i++) {
            h.Frame();
            CBattle& b = *h.battle;
            if (b.state == BATTLE_ACTION_PLAY && b.currentSpell != nullptr && b.currentSpell->id == id) seen = true;
            if (seen && b.state != BATTLE_ACTION_PLAY) return true;
        }
        return false;
    }
};

TEST_F(Enemy20500Reactions, TheShadowsAnswerTheirElementsThroughTheBattle) {
    // The reactions belong to particular units, so the default enemy is replaced by the one whose
    // answer is tested. A new unit also starts with fresh states and counters.
    Remove(13);
    h.AddEnemy(13, 2141);
    // A wind strike on the shadow of 41: it feeds on the wind.
    ASSERT_TRUE(h.Play(20589, 0, 13));
    // The test does not start the answer itself: the strike is played first, and the battle has to
    // choose the reaction on its own.
    ASSERT_TRUE(PlaysNext(20503));
    EXPECT_EQ(State(13, kLastingAll), 25);
    Remove(13);
    h.AddEnemy(13, 2143);
    // Two fire strikes on the shadow of 43: its counter rises by one each.
    for (int n = 1; n <= 2; n++) {
        ASSERT_TRUE(h.Play(20541, 0, 13));
        ASSERT_TRUE(PlaysNext(20508));
        // The same unit takes both strikes, so n also checks that the counter is kept between two
        // reactions.
        EXPECT_EQ(h.Unit(13)->aiMemory[50], n);
    }
    Remove(13);
    h.AddEnemy(13, 2149);
    ASSERT_TRUE(h.Play(20541, 0, 13));
    ASSERT_TRUE(PlaysNext(20532));
    EXPECT_EQ(State(13, kLastingAtk), 4);
}

TEST_F(Enemy20500Reactions, TheGuardedEffectsLandOncePerPlayedAction) {
    // The stirring of 9454.
    ASSERT_TRUE(h.Play(20591, 13, 13, 12));
    // The battle itself decides when the hook is called. A second effective call during the
    // animation would give 24.
    EXPECT_EQ(State(13, kLastingAll), 12);
    // A mask.
    State(0, kLastingSpd) = 0;
    ASSERT_TRUE(h.Play(20537, 13, 13, 16));
    EXPECT_EQ(State(13, kLastingSpd), 16);
    EXPECT_EQ(State(0, kLastingSpd), 16);
    // The holy fire: each damaged member loses half its damage from its maximum once.
    for (int k = 0; k < 4; k++) {
        // The maximum is large enough that no member should fall and the cut stays far from its
        // floor of 1. HP starts equal to it, so the HP missing afterwards is the damage taken.
        h.Unit(k)->stats[STAT_MAX_HP] = 1000000;
        h.Unit(k)->hp = 1000000;
        for (int j = 0; j < 7; j++) h.Unit(k)->stats[STAT_AILMENT_RESIST + j] = 1000000;
    }
    ASSERT_TRUE(h.Play(20555, 13, 0));
    for (int k = 0; k < 4; k++) {
        const int64_t lost = 1000000 - h.Unit(k)->hp;
        // Damage of 3001 would leave a maximum of 1000000 - 1500 = 998500. If the cut were made
        // twice, about the whole damage would be missing.
        EXPECT_EQ(h.Unit(k)->stats[STAT_MAX_HP], 1000000 - lost / 2) << k;
    }
}

}  // namespace
