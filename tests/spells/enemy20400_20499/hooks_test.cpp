// What the enemy skills 20400-20499 do at their hit: the summons, heals and
// lasting raises of the bosses, the clearing of penalties and blessings,
// the awakenings, the maximum-HP cut, the damage rules of the shadows'
// blasts and judgements, the state changes of the shadows' stances; and
// every skill played through the battle.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "app/system.h"
#include "platform/platform.h"
#include "spells/enemy20400_20499/enemy20400.h"
#include "tests/support/spells/set_checks.h"

namespace {

using namespace spell_checks;

// Gives each test a party of four in slots 0-3 and one enemy in slot 13, the usual caster. Tests
// seed unit states, gauges or pending HP, run one hook through Hit or HitKeeping, and read the
// battle back. Only the last two tests send whole actions through Play.
class Enemy20400Hooks : public SpellSetTest {
protected:
    // The summon test empties this record for each skill and then compares slot, enemy id and
    // level of every entry.
    SpawnRecord spawns;
    void SetUp() override {
        StartParty(4);
        h.AddEnemy(13);
    }
    // Builds the action and runs its hook as the battle does, with the
    // pending changes cleared first.
    CSpell* Hit(int id, int actor, int target, int level = 1) {
        // The clearing comes after the build and before the hook, so whatever pendingHp holds
        // afterwards was written by OnHit alone. The timer stands at 31 because some hooks ignore
        // calls made earlier: the overheat does nothing at 29 and acts at 31.
        CSpell* s = h.Build(id, actor, target, level);
        for (int64_t& p : h.battle->pendingHp) p = 0;
        h.system->sceneTimer = 31;
        s->OnHit();
        return s;
    }
    // The hook alone, on the pending changes as they stand.
    void HitKeeping(int id, int actor, int target, int level = 1) {
        // For hooks that read or rewrite damage already pending. The test fills pendingHp, and
        // targetFlags where they matter, before the call; Hit would wipe those amounts.
        CSpell* s = h.Build(id, actor, target, level);
        h.system->sceneTimer = 31;
        s->OnHit();
    }
    // Returns a reference, so tests both seed and check through it. It reaches the value only, not
    // the aux beside it, and the slot must hold a unit because the pointer is not tested.
    int32_t& State(int slot, int state) { return h.Unit(slot)->stateValues[state].value; }
};

// ---- the six-bodied boss

TEST_F(Enemy20400Hooks, EachSummonCallsItsBodyIntoSlotTwelveThenFourteen) {
    // Skill and enemy ids run in parallel: 20405 calls 9476 and 20410 calls 9476 + 5 = 9481.
    for (int id = 20405; id <= 20410; id++) {
        SCOPED_TRACE(id);
        // The bodies called by the previous skill still occupy both slots, and a full slot would
        // block the first summon of this round.
        for (int slot : {12, 14}) {
            if (h.Unit(slot) != nullptr) Remove(slot);
        }
        spawns.spawned.clear();
        Hit(id, 13, 13, 1);
        ASSERT_EQ(spawns.spawned.size(), 1u);
        EXPECT_EQ(spawns.spawned[0], (Spawned{12, 9476 + id - 20405, 1}));
        // Slot 12 is now taken, so the same skill has to move on to 14. The different level shows
        // that the level is handed through to the spawned body.
        Hit(id, 13, 13, 2);
        ASSERT_EQ(spawns.spawned.size(), 2u);
        EXPECT_EQ(spawns.spawned[1], (Spawned{14, 9476 + id - 20405, 2})) << "the level is the statistics set";
        Hit(id, 13, 13, 1);
        EXPECT_EQ(spawns.spawned.size(), 2u) << "both slots taken: nothing is replaced";
        EXPECT_EQ(h.Unit(15), nullptr);
        EXPECT_EQ(h.Unit(16), nullptr);
    }
}

TEST_F(Enemy20400Hooks, TheHealTakesEachEnemysWholeMaximumHp) {
    // A second enemy shows that the heal reaches the whole side and uses each unit's own maximum,
    // not the caster's.
    h.AddEnemy(15);
    h.Unit(13)->stats[STAT_MAX_HP] = 500000;
    h.Unit(15)->stats[STAT_MAX_HP] = 1234567;
    Hit(20411, 13, 13);
    for (int slot = 0; slot < BATTLE_SLOT_COUNT; slot++) {
        // Healing is pending HP with a negative sign, so a full heal of 500000 reads -500000.
        // Every other slot, the party's included, must stay at 0.
        const int64_t expected = slot == 13 ? -500000 : slot == 15 ? -1234567 : 0;
        EXPECT_EQ(h.battle->pendingHp[slot], expected) << slot;
    }
}

TEST_F(Enemy20400Hooks, ThePowerUpAndTheRageAddTheLevelToTheLastingPercent) {
    struct Case {
        int id, level, times, gain;
    } cases[] = {{20438, 20, 2, 40}, {20460, 8, 3, 24}, {20499, 25, 1, 25}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // Starting from 5 tells adding from overwriting: two hits of 20438 at level 20 must give 5
        // + 20 + 20 = 45, not 20 or 40.
        State(13, 32) = 5;
        for (int n = 0; n < c.times; n++) Hit(c.id, 13, 13, c.level);
        EXPECT_EQ(State(13, 32), 5 + c.gain) << "no cap";
    }
}

// ---- the six bodies

TEST_F(Enemy20400Hooks, TheCleansingClearsOnlyTheEnemySidesPenalties) {
    // Each pair is value, then aux. The cases cover a penalty with a nonzero aux, a raise that
    // must survive, the smallest penalty of -1, and one state outside the cleared range.
    h.Unit(13)->stateValues[STATE_ATK] = {-20, 3};
    h.Unit(13)->stateValues[STATE_DEF] = {10, 2};
    h.Unit(13)->stateValues[STATE_SPD] = {-1, 0};
    h.Unit(13)->stateValues[STATE_ACC] = {-5, 0};
    // The same penalty as the enemy's, so only the side can explain why this one stays.
    h.Unit(0)->stateValues[STATE_ATK] = {-20, 3};
    Hit(20414, 13, 13);
    EXPECT_EQ(h.Unit(13)->stateValues[STATE_ATK].value, 0);
    EXPECT_EQ(h.Unit(13)->stateValues[STATE_ATK].aux, 3) << "the auxiliary value stays";
    EXPECT_EQ(State(13, STATE_DEF), 10);
    EXPECT_EQ(State(13, STATE_SPD), 0);
    EXPECT_EQ(State(13, STATE_ACC), -5) << "only ATK to SPD";
    EXPECT_EQ(State(0, STATE_ATK), -20) << "the party is not touched";
}

TEST_F(Enemy20400Hooks, TheStrippingClearsTheFrontRowsRaisedStates) {
    // States 49 and 50 sit on either side of the upper limit: 49 is cleared and 50 is kept. Unlike
    // the cleansing, which leaves the aux alone, this hook zeroes value and aux together.
    h.Unit(0)->stateValues[49] = {5, 2};
    h.Unit(0)->stateValues[50] = {5, 1};
    h.Unit(0)->stateValues[STATE_ATK] = {-30, 1};
    h.Unit(0)->stateValues[10 + 1] = {1, 4};
    h.Unit(13)->stateValues[STATE_ATK] = {20, 1};
    Hit(20415, 13, 0);
    EXPECT_EQ(h.Unit(0)->stateValues[49].value, 0);
    EXPECT_EQ(h.Unit(0)->stateValues[49].aux, 0);
    EXPECT_EQ(h.Unit(0)->stateValues[11].value, 0);
    EXPECT_EQ(h.Unit(0)->stateValues[11].aux, 0);
    EXPECT_EQ(State(0, 50), 5) << "states above 49 stay";
    EXPECT_EQ(State(0, STATE_ATK), -30) << "penalties stay";
    EXPECT_EQ(State(13, STATE_ATK), 20) << "the enemy side is not touched";
}

// ---- the awakening trio

TEST_F(Enemy20400Hooks, EachAwakeningGivesTheCasterThePictureOfItsClass) {
    struct Case {
        int id, member;
    } cases[] = {{20434, 0}, {20435, 1}, {20436, 2}};
    h.AddEnemy(12);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const int64_t hp = h.Unit(12)->hp;
        // The caster is not reset between rounds, so from the second round on this is the picture
        // of the previous awakening. The inequality below therefore also proves that neighbouring
        // classes get different pictures.
        const int32_t before = h.Unit(12)->picture;
        Hit(c.id, 12, 12);
        const int32_t after = h.Unit(12)->picture;
        EXPECT_GT(after, 0) << "the awakened picture is found";
        EXPECT_NE(after, before);
        EXPECT_EQ(h.Unit(12)->hp, hp) << "nothing else changes";
        char path[256];
        enemy20400::AwakenedPicturePath(c.member, path, (int)sizeof path);
        EXPECT_EQ(std::string(path), std::string("img4/Enemy/29_") + enemy20400::kTrioNames[c.member] + ".png");
    }
    // Slot 13 takes no part in the action, so a change here would mean the hook reaches beyond its
    // caster.
    const int32_t other = h.Unit(13)->picture;
    Hit(20434, 12, 12);
    EXPECT_EQ(h.Unit(13)->picture, other) << "only the caster changes";
    h.battle->actorSlot = 16;
    h.Build(20435, 16, 16)->OnHit();  // no caster: nothing to change
}

TEST_F(Enemy20400Hooks, TheRegenerationHealsByLevelAndRaisesThreeLastingPercents) {
    h.Unit(13)->stats[STAT_MAX_HP] = 1000000;
    // At level 3 the heal is 3 percent of 1000000, or 30000, and each of the three states gains 6,
    // twice the level. The second hit brings them to 12, so the raises add up.
    Hit(20437, 13, 13, 3);
    EXPECT_EQ(h.battle->pendingHp[13], -30000);
    for (int state : {33, 34, 37}) EXPECT_EQ(State(13, state), 6) << state;
    EXPECT_EQ(State(13, 35), 0);
    Hit(20437, 13, 13, 3);
    for (int state : {33, 34, 37}) EXPECT_EQ(State(13, state), 12) << state;
}

TEST_F(Enemy20400Hooks, TheBladeCutsTheMaximumHpOfEveryWoundedFrontMember) {
    // The pending damage is taken off the maximum: 5000 - 1200 = 3800. Damage above the maximum
    // stops at 1 instead of going to -1000, and neither zero damage nor pending healing alters it.
    struct Case {
        int64_t maxHp, pending, after;
    } cases[] = {{5000, 1200, 3800}, {5000, 6000, 1}, {5000, 0, 5000}, {5000, -300, 5000}};
    for (int slot = 0; slot < 4; slot++) {
        h.Unit(slot)->stats[STAT_MAX_HP] = cases[slot].maxHp;
        h.battle->pendingHp[slot] = cases[slot].pending;
    }
    HitKeeping(20445, 13, 0);
    for (int slot = 0; slot < 4; slot++) EXPECT_EQ(h.Unit(slot)->stats[STAT_MAX_HP], cases[slot].after) << slot;
}

// ---- the death reactions

TEST_F(Enemy20400Hooks, TheKillHealsTheLevelsPercent) {
    // Ten percent of 123457 is 12345.7; the odd maximum pins down that the fraction is dropped.
    h.Unit(13)->stats[STAT_MAX_HP] = 123457;
    Hit(20447, 13, 13, 10);
    EXPECT_EQ(h.battle->pendingHp[13], -12345);
    Remove(13);
    Hit(20447, 13, 13, 10);
    EXPECT_EQ(h.battle->pendingHp[13], 0) << "no caster, no heal";
}

// ---- the shadows of roster characters 19, 22 and 24-26

TEST_F(Enemy20400Hooks, TheSongRaisesTheAllStatisticsPercentToAHundred) {
    // The level of 8 is added and the sum is then limited to 100, so 96 ends at 100 and a starting
    // value of 130 is pulled down to it. There is no lower limit at zero: -20 becomes -12.
    struct Case {
        int before, after;
    } cases[] = {{0, 8}, {96, 100}, {100, 100}, {130, 100}, {-20, -12}};
    for (const Case& c : cases) {
        State(13, 32) = c.before;
        Hit(20444, 13, 13, 8);
        EXPECT_EQ(State(13, 32), c.after) << c.before;
    }
}

TEST_F(Enemy20400Hooks, TheOverheatRisesOncePerActionAfterTheHitFrame) {
    State(13, STATE_OVERHEAT) = 2;
    // Built by hand because Hit fixes the timer at 31, while this test needs the same action
    // called on both sides of the hit frame.
    CSpell* s = h.Build(20457, 13, 13, 1);
    h.system->sceneTimer = 29;
    s->OnHit();
    EXPECT_EQ(State(13, STATE_OVERHEAT), 2) << "the body's own call at frame 29";
    h.system->sceneTimer = 31;
    s->OnHit();
    EXPECT_EQ(State(13, STATE_OVERHEAT), 3);
    // This spell is built after the raise, so its cost already reflects an overheat of 3.
    EXPECT_EQ(h.Build(20400, 13, 0)->cost, 3) << "the later spells cost more";
}

TEST_F(Enemy20400Hooks, TheBlastTakesAFifthOfEachHitMembersMaximumHp) {
    // A fifth of 10000003 is 2000000.6, cut to 2000000. The result replaces the 77 already
    // pending; adding would give 2000077.
    h.Unit(0)->stats[STAT_MAX_HP] = 10000003;
    h.Unit(1)->stats[STAT_MAX_HP] = 5000;
    h.Unit(2)->stats[STAT_MAX_HP] = 5000;
    const int32_t flags[4] = {1, -1, 0, 1};
    const int64_t pending[4] = {77, 66, 55, 44};
    for (int slot = 0; slot < 4; slot++) {
        h.battle->targetFlags[slot] = flags[slot];
        h.battle->pendingHp[slot] = pending[slot];
    }
    // Slot 3 keeps its hit flag of 1 but loses its unit, so the hook has to check for the unit as
    // well as the flag.
    Remove(3);
    HitKeeping(20458, 13, 0);
    EXPECT_EQ(h.battle->pendingHp[0], 2000000);
    EXPECT_EQ(h.battle->pendingHp[1], 66) << "missed";
    EXPECT_EQ(h.battle->pendingHp[2], 55) << "not targeted";
    EXPECT_EQ(h.battle->pendingHp[3], 44) << "no unit";
}

TEST_F(Enemy20400Hooks, TheSelfBuffsRaiseTheirLastingPercentsByTheLevel) {
    struct Case {
        int id, level;
        std::vector<int> states;
    } cases[] = {
        {20459, 2, {33, 34}}, {20448, 5, {33, 34, 35, 36}}, {20461, 1, {97}}, {20482, 40, {35}},
        {20485, 12, {35, 36}}, {20490, 18, {33, 35}}, {20492, 24, {34, 36}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // Every state from 30 to 99 starts at 3, so a raise that lands on a wrong state shows up
        // too. For 20459 at level 2, two hits take states 33 and 34 to 3 + 4 = 7 and leave the
        // rest at 3.
        for (int k = 30; k <= 99; k++) State(13, k) = 3;
        Hit(c.id, 13, 13, c.level);
        Hit(c.id, 13, 13, c.level);
        for (int k = 30; k <= 99; k++) {
            bool raised = false;
            for (int st : c.states) raised = raised || st == k;
            EXPECT_EQ(State(13, k), raised ? 3 + 2 * c.level : 3) << k;
        }
    }
    Remove(13);
    for (const Case& c : cases) Hit(c.id, 13, 13, c.level);  // no caster: nothing to raise
}

TEST_F(Enemy20400Hooks, TheEightfoldGuardSetsTheTargetsCancelledHits) {
    h.AddEnemy(14);
    // Caster and target start with different values, so adding 8 to the target's 3 or writing to
    // the caster would both be noticed.
    State(14, 66) = 3;
    State(13, 66) = 1;
    Hit(20463, 13, 14, 8);
    EXPECT_EQ(State(14, 66), 8) << "set, not added";
    EXPECT_EQ(State(13, 66), 1);
}

// ---- the shadows of roster characters 30-32

TEST_F(Enemy20400Hooks, TheRipplesQuadrupleTheDamageOfAilingTargets) {
    for (int id : {20467, 20468}) {
        SCOPED_TRACE(id);
        // The units carry over from the first skill to the second, so old ailments are wiped
        // before new ones are set.
        for (int slot = 0; slot < 4; slot++) {
            for (int k = 0; k < 6; k++) State(slot, k) = 0;
        }
        State(0, STATE_SILENCE) = 3;
        State(2, STATE_POISON) = 5;
        State(3, STATE_PARALYSIS) = 1;
        State(13, STATE_HEAVY) = 4;  // not one of the three
        // One amount per front slot: silenced 250 becomes 1000, healthy 250 stays, the poisoned
        // member's healing of -100 stays, and paralysed 7 becomes 28.
        const int64_t pending[4] = {250, 250, -100, 7};
        for (int slot = 0; slot < 4; slot++) h.battle->pendingHp[slot] = pending[slot];
        h.battle->pendingHp[13] = 40;
        h.battle->pendingHp[15] = 90;  // no unit
        HitKeeping(id, 13, 0);
        EXPECT_EQ(h.battle->pendingHp[0], 1000);
        EXPECT_EQ(h.battle->pendingHp[1], 250) << "no ailment";
        EXPECT_EQ(h.battle->pendingHp[2], -100) << "healing stays";
        EXPECT_EQ(h.battle->pendingHp[3], 28);
        EXPECT_EQ(h.battle->pendingHp[13], 40);
        EXPECT_EQ(h.battle->pendingHp[15], 90);
    }
}

TEST_F(Enemy20400Hooks, TheJudgementsQuadrupleByRosterNumber) {
    // Damage is multiplied by four only if the roster number belongs to the skill's group and the
    // flag is 1: 12 and 55 count for 20478, 3 for 20479. A matching number with flag -1 or 0 keeps
    // its 300.
    struct Case {
        int id, roster, flag;
        int64_t after;
    } cases[] = {
        {20478, 12, 1, 1200}, {20478, 1, 1, 300}, {20478, 12, -1, 300}, {20478, 55, 1, 1200}, {20478, 3, 1, 300},
        {20479, 3, 1, 1200},  {20479, 17, 1, 300}, {20479, 56, 1, 300}, {20479, 4, 0, 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " roster " << c.roster);
        h.Unit(1)->id = c.roster;
        h.battle->targetFlags[1] = c.flag;
        for (int64_t& p : h.battle->pendingHp) p = 300;
        HitKeeping(c.id, 13, 0);
        EXPECT_EQ(h.battle->pendingHp[1], c.after);
        for (int slot = 4; slot < BATTLE_SLOT_COUNT; slot++) EXPECT_EQ(h.battle->pendingHp[slot], 300) << slot;
    }
}

// ---- the shadows of roster characters 33-38

TEST_F(Enemy20400Hooks, TheResolveTurnsLowModifiersIntoLastingPercents) {
    // A modifier of 1 or less is cleared, and a negative one leaves half its size, rounded down,
    // as a lasting percent: -7 gives 3, -9 gives 4, -1 gives 0. A value of 2 is already high
    // enough to stay.
    struct Case {
        int def, mnd;
        int defAfter, mndAfter, lastingDef, lastingMnd;
    } cases[] = {{-7, 5, 0, 5, 3, 0}, {1, 2, 0, 2, 0, 0}, {2, -1, 2, 0, 0, 0}, {-40, -9, 0, 0, 20, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.def << " " << c.mnd);
        State(13, STATE_DEF) = c.def;
        State(13, STATE_MND) = c.mnd;
        State(13, 34) = 0;
        State(13, 36) = 0;
        Hit(20481, 13, 13);
        EXPECT_EQ(State(13, STATE_DEF), c.defAfter);
        EXPECT_EQ(State(13, STATE_MND), c.mndAfter);
        EXPECT_EQ(State(13, 34), c.lastingDef);
        EXPECT_EQ(State(13, 36), c.lastingMnd);
    }
}

TEST_F(Enemy20400Hooks, TheDemonIsUnleashedAndCalmed) {
    // Uneven starting values show that the unleashing sets its three states outright. The calming
    // then writes 0 to them and does not bring back 7, -4 and 12.
    State(13, 33) = 7;
    State(13, 34) = -4;
    State(13, 37) = 12;
    State(13, 35) = 9;
    Hit(20486, 13, 13);
    EXPECT_EQ(State(13, 33), 100);
    EXPECT_EQ(State(13, 34), 100);
    EXPECT_EQ(State(13, 37), -15);
    Hit(20487, 13, 13);
    EXPECT_EQ(State(13, 33), 0);
    EXPECT_EQ(State(13, 34), 0);
    EXPECT_EQ(State(13, 37), 0);
    EXPECT_EQ(State(13, 35), 9) << "the lasting MAG stays";
}

TEST_F(Enemy20400Hooks, TheBindingFieldParalysesTheFrontRowAndStopsFullGauges) {
    // The gauges lie above, below and exactly at the full mark of 10000. A full one drops to 9999,
    // just short of acting, and one that is not full stays untouched.
    h.battle->actionGauge[0] = 12000;
    h.battle->actionGauge[1] = 8000;
    h.battle->actionGauge[2] = 10000;
    Remove(3);
    State(1, STATE_PARALYSIS) = 77;
    Hit(20496, 13, 0, 35);
    EXPECT_EQ(State(0, STATE_PARALYSIS), 35000);
    EXPECT_EQ(State(1, STATE_PARALYSIS), 35000) << "set, not added";
    EXPECT_EQ(h.battle->actionGauge[0], 9999);
    EXPECT_EQ(h.battle->actionGauge[1], 8000);
    EXPECT_EQ(h.battle->actionGauge[2], 9999);
    EXPECT_EQ(State(13, STATE_PARALYSIS), 0) << "the caster is not touched";
    // Slot 2 learns the skill, yet slot 0 is checked: one holder shields the row, cutting 35 *
    // 1000 = 35000 to a tenth.
    h.Learn(2, 437, 1);
    Hit(20496, 13, 0, 35);
    EXPECT_EQ(State(0, STATE_PARALYSIS), 3500) << "a front-row character with the guarding skill";
}

TEST_F(Enemy20400Hooks, TheSpeedBecomesLastingAttack) {
    // Only positive speed is added to the 10 already there; a speed of -30 must not lower it.
    struct Case {
        int speed, gain;
    } cases[] = {{20, 20}, {1, 1}, {0, 0}, {-30, 0}};
    for (const Case& c : cases) {
        State(13, STATE_SPD) = c.speed;
        State(13, 33) = 10;
        Hit(20497, 13, 13);
        EXPECT_EQ(State(13, 33), 10 + c.gain) << c.speed;
    }
}

// The hooks that change nothing: the body's own early call included.
TEST_F(Enemy20400Hooks, TheQuietHooksChangeNothing) {
    for (int id : {20433, 20449, 20456, 20465, 20470, 20471, 20494, 20439, 20462, 20488, 20493, 20498}) {
        SCOPED_TRACE(id);
        for (int slot : {0, 13}) {
            for (int k = 0; k < 100; k++) State(slot, k) = 4;
        }
        CSpell* s = h.Build(id, 13, 13);
        // Plays every frame up to one past the length, so calls the body makes to its own hook are
        // covered before the explicit one. The limit of 400 keeps the loop finite.
        for (int f = 0; f <= s->animLength + 1 && f < 400; f++) s->Animate(f);
        s->OnHit();
        for (int slot : {0, 13}) {
            for (int k = 0; k < 100; k++) EXPECT_EQ(State(slot, k), 4) << slot << " " << k;
        }
    }
}

// Whole actions through the battle, for a party and an enemy caster: the
// play ends and the party can go on.
TEST_F(Enemy20400Hooks, TheBattlePlaysEverySkillToItsEnd) {
    // With the override dropped, enemies made from here on no longer come through it.
    CBattle::enemyFactoryOverride = nullptr;
    const int ids[] = {20400, 20401, 20402, 20403, 20404, 20405, 20411, 20438, 20439, 20412, 20413, 20414, 20415,
                       20416, 20420, 20421, 20422, 20424, 20425, 20426, 20429, 20430, 20433, 20434, 20437, 20445,
                       20440, 20441, 20442, 20443, 20447, 20460, 20444, 20446, 20456, 20457, 20458, 20459, 20448,
                       20449, 20450, 20451, 20452, 20453, 20454, 20455, 20461, 20462, 20463, 20464, 20465, 20466,
                       20467, 20468, 20469, 20470, 20471, 20472, 20473, 20474, 20475, 20476, 20477, 20478, 20479,
                       20480, 20481, 20482, 20483, 20484, 20485, 20486, 20487, 20488, 20489, 20490, 20491, 20492,
                       20493, 20494, 20495, 20496, 20497, 20498, 20499};
    // The list is written by hand, so a new skill is played here only once its id is added.
    for (int id : ids) {
        SCOPED_TRACE(id);
        // Damage carries over from one skill to the next, so surviving members are refilled before
        // each round.
        for (int slot = 0; slot <= 3; slot++) {
            if (h.Unit(slot) != nullptr) h.Unit(slot)->hp = h.Unit(slot)->stats[STAT_MAX_HP];
        }
        if (h.Unit(13) == nullptr) h.AddEnemy(13);
        // This build serves only to read the target kind. Skills for oneself or one's allies are
        // aimed at the caster's own slot, the others at the opposing side.
        const int kind = h.Build(id, 13, 0)->targetKind;
        const bool own = kind == TARGET_SELF || kind == TARGET_ONE_ALLY || kind == TARGET_ALL_ALLIES;
        EXPECT_TRUE(h.Play(id, 13, own ? 13 : 0)) << "enemy caster";
        ASSERT_EQ(h.system->scene, SCENE_BATTLE);
        if (h.Unit(0) != nullptr) {
            // The first play may have removed the enemy, and the party's action needs a target.
            if (h.Unit(13) == nullptr) h.AddEnemy(13);
            EXPECT_TRUE(h.Play(id, 0, own ? 0 : 13)) << "party caster";
        }
        h.battle->kind = BATTLE_KIND_RANDOM;
    }
}

// The chaining variants and the free actions leave a full gauge as it was,
// so the caster acts again at once; the closing variants and the blasts
// set it.
TEST_F(Enemy20400Hooks, TheGaugeAfterTheActionChainsOrCloses) {
    CBattle::enemyFactoryOverride = nullptr;
    struct Case {
        int id, target, gauge;  // gauge -1: kept
    } cases[] = {
        {20440, 0, -1},  {20441, 0, 5000},  {20442, 0, -1},  {20443, 0, 3000}, {20450, 0, -1}, {20451, 0, 0},
        {20452, 0, -1},  {20453, 0, 0},     {20454, 0, -1},  {20455, 0, 0},    {20420, 0, 0},  {20479, 0, 0},
        {20437, 13, -1}, {20466, 13, 6600}, {20470, 13, 6600}, {20404, 0, 0},  {20457, 13, 9000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        for (int slot = 0; slot <= 3; slot++) {
            if (h.Unit(slot) == nullptr) continue;
            // Large HP pools, refilled for each case, keep the party standing through the hits so
            // that the play can finish and the gauge be read.
            h.Unit(slot)->stats[STAT_MAX_HP] = 1000000;
            h.Unit(slot)->hp = 1000000;
        }
        // Above the full mark of 10000 and equal to none of the closing values, so a gauge that
        // was set cannot be mistaken for one that was kept.
        h.battle->actionGauge[13] = 12345;
        ASSERT_TRUE(h.Play(c.id, 13, c.target));
        if (c.gauge >= 0) {
            EXPECT_EQ(h.battle->actionGauge[13], c.gauge);
        } else {
            // Asks only that the gauge is still full, which is what lets the caster act again, not
            // that it is exactly 12345.
            EXPECT_GE(h.battle->actionGauge[13], 10000);
        }
    }
}

}  // namespace
