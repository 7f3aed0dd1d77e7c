// What the enemy skills 20150-20199 do at their hit: maximum MP cut, MP
// emptied, HP set to 1 and halved, the self-copying summon with its
// counters, the party shuffles, the ore summons, the strips of raised
// states, the boss-rush stages, the dragon's manifestation, the enemies'
// regeneration and the retribution; and every skill played through the
// battle.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/platform.h"
#include "tests/support/spells/set_checks.h"

namespace {

using namespace spell_checks;

// Summoned units are test enemies of the id asked for, with the maximum HP
// of the self-copying boss.
constexpr int64_t kSpawnedMaxHp = 1540000;

// Runs single hooks on a small battle and reads the result from the units, gauges and kind. The
// party fills the front slots 0 to 3 and slot 4 as a reserve. No enemy is set up here, so each
// test adds its own caster, and summons show up in the spawn record.
class Enemy20150Hooks : public SpellSetTest {
protected:
    // As a member, the record starts empty for each test. Tests that hit several times clear its
    // list between hits, because it keeps growing.
    SpawnRecord spawns{kSpawnedMaxHp};
    void SetUp() override {
        for (int n = 1; n <= 4; n++) h.AddMember(n, n - 1);
        // Slot 4 lies behind the front row, so this member shows whether an effect stops there or
        // reaches the whole party.
        h.AddMember(5, 4);
        h.Start();
    }
    // Builds the action and runs its hook as the battle does: death marks
    // and pending changes cleared first.
    CSpell* Hit(int id, int actor, int target, int level = 1) { return spell_checks::Hit(h, id, actor, target, level, true); }
    // An empty slot reads as -1, so one comparison can check both who stands in a slot and that
    // nobody does.
    int IdAt(int slot) { return h.Unit(slot) != nullptr ? h.Unit(slot)->id : -1; }
};

// At level 1 the cut is 2 points, not a percentage: 100 becomes 98 and 1 becomes -1. Current MP
// changes only where it lies above the new maximum, so 50 of 98 stays 50. Slot 3 is emptied to
// show that a gap in the front row is passed over.
TEST_F(Enemy20150Hooks, TheMadnessCutsTheFrontRowsMaximumMpWithoutABound) {
    h.AddEnemy(13);
    h.Unit(0)->stats[STAT_MAX_MP] = 100;
    h.Unit(0)->mp = 100;
    h.Unit(1)->stats[STAT_MAX_MP] = 100;
    h.Unit(1)->mp = 50;
    h.Unit(2)->stats[STAT_MAX_MP] = 1;
    h.Unit(2)->mp = 1;
    h.Unit(4)->stats[STAT_MAX_MP] = 100;
    Remove(3);
    Hit(20150, 13, 0);
    EXPECT_EQ(h.Unit(0)->stats[STAT_MAX_MP], 98);
    EXPECT_EQ(h.Unit(0)->mp, 98) << "the MP follows the maximum down";
    EXPECT_EQ(h.Unit(1)->mp, 50);
    EXPECT_EQ(h.Unit(2)->stats[STAT_MAX_MP], -1) << "no lower bound";
    EXPECT_EQ(h.Unit(2)->mp, -1);
    EXPECT_EQ(h.Unit(4)->stats[STAT_MAX_MP], 100) << "reserve";
}

// The three HP values cover the cases below, at and above the result: 0 is raised to 1, 1 stays,
// and 500 falls to 1. The MP is checked before the second hit, so each skill is judged by its own
// effect.
TEST_F(Enemy20150Hooks, TheCalamityAndTheRuinEmptyTheFrontRow) {
    h.AddEnemy(13);
    for (int slot : {0, 1, 2, 3, 4}) h.Unit(slot)->mp = 40;
    h.Unit(0)->hp = 0;
    h.Unit(1)->hp = 1;
    h.Unit(2)->hp = 500;
    h.Unit(4)->hp = 500;
    Remove(3);
    Hit(20152, 13, 0);
    for (int slot : {0, 1, 2}) EXPECT_EQ(h.Unit(slot)->mp, 0) << slot;
    EXPECT_EQ(h.Unit(4)->mp, 40) << "reserve";
    Hit(20153, 13, 0);
    for (int slot : {0, 1, 2}) EXPECT_EQ(h.Unit(slot)->hp, 1) << slot;
    EXPECT_EQ(h.Unit(4)->hp, 500) << "reserve";
}

// Slots 12 and 16 free: both counted, then filled in slot order; the copies
// carry the counters; later copies into the same slot halve again.
TEST_F(Enemy20150Hooks, TheSelfCopyingSummonHalvesTheCopiesOfARefilledSlot) {
    // With 13, 14 and 15 taken, only 12 and 16 are free. The fill counters lie in aiMemory from 20
    // on, one per enemy slot in order: 20 belongs to slot 12, 22 to slot 14 and 24 to slot 16.
    for (int slot : {13, 14, 15}) h.AddEnemy(slot, 9351);
    CUnit* caster = h.Unit(13);
    caster->aiMemory[21] = 1;  // the boss's own slot counts as filled once
    h.battle->actionGauge[12] = 7000;
    Hit(20154, 13, 13);
    EXPECT_EQ(spawns.spawned, (std::vector<Spawned>{{12, 9351, 1}, {16, 9351, 1}}));
    EXPECT_EQ(caster->aiMemory[20], 1);
    EXPECT_EQ(caster->aiMemory[24], 1);
    EXPECT_EQ(caster->aiMemory[22], 0);
    // This summon resets the gauge of a slot it fills, so the 7000 left there does not pass to the
    // copy.
    EXPECT_EQ(h.battle->actionGauge[12], 0);
    for (int slot : {12, 16}) {
        EXPECT_EQ(h.Unit(slot)->stats[STAT_MAX_HP], kSpawnedMaxHp) << slot;
        EXPECT_EQ(h.Unit(slot)->hp, kSpawnedMaxHp) << slot;
        for (int k = 20; k <= 24; k++) EXPECT_EQ(h.Unit(slot)->aiMemory[k], caster->aiMemory[k]) << slot << " " << k;
    }
    // The first fill of a slot gives full HP and each further one halves it: 1540000, then 770000,
    // then 385000. The caster in slot 13 stays in place throughout, so its counters for 12 and 16
    // go on rising.
    const int64_t expected[] = {kSpawnedMaxHp / 2, kSpawnedMaxHp / 4};
    for (int64_t maxHp : expected) {
        Remove(12);
        Remove(16);
        Hit(20154, 13, 13);
        EXPECT_EQ(h.Unit(12)->stats[STAT_MAX_HP], maxHp);
        EXPECT_EQ(h.Unit(16)->hp, maxHp);
    }
    // A copy refilling the boss's slot starts from the preset count.
    Remove(13);
    CUnit* copy = h.Unit(12);
    // The copy in slot 12 takes over as the acting unit, so the battle's actor slot is moved along
    // with the actor passed to the hit.
    h.battle->actorSlot = 12;
    spawns.spawned.clear();
    Hit(20154, 12, 12);
    EXPECT_EQ(spawns.spawned, (std::vector<Spawned>{{13, 9351, 1}}));
    // The copy inherited the count of 1 that was preset for slot 13. Refilling that slot makes it
    // 2, which is why the new unit gets half the HP and not the full amount.
    EXPECT_EQ(copy->aiMemory[21], 2);
    EXPECT_EQ(h.Unit(13)->stats[STAT_MAX_HP], kSpawnedMaxHp / 2);
}

// Covers both ways to do nothing. With five enemies there is no room, and the counters must stay
// at 0. After slot 13 is emptied there is room, but the caster itself is gone.
TEST_F(Enemy20150Hooks, TheSelfCopyingSummonWithNoFreeSlotChangesNothing) {
    for (int slot = 12; slot <= 16; slot++) h.AddEnemy(slot, 9351);
    Hit(20154, 13, 13);
    EXPECT_TRUE(spawns.spawned.empty());
    for (int k = 20; k <= 24; k++) EXPECT_EQ(h.Unit(13)->aiMemory[k], 0) << k;
    Remove(13);
    Hit(20154, 13, 13);  // no caster: nothing
    EXPECT_TRUE(spawns.spawned.empty());
}

// The shuffles of 20157 and 20167: the front-row members change places with
// other members; units and gauges move together and none is lost.
TEST_F(Enemy20150Hooks, TheShufflesPermuteThePartyWithItsGauges) {
    h.AddEnemy(13);
    for (int id : {20157, 20167}) {
        // Fixed seeds make a failure repeatable, and the trace names the seed. The party is not
        // put back between rounds, so each one starts from the order the last one left, and the
        // snapshot is taken anew.
        for (uint32_t seed = 1; seed <= 40; seed++) {
            SCOPED_TRACE(testing::Message() << id << " seed " << seed);
            SeedRandom(seed);
            CUnit* before[12];
            for (int slot = 0; slot < 12; slot++) {
                before[slot] = h.Unit(slot);
                // The gauge is marked with its slot number, so after the shuffle it tells where it
                // came from.
                h.battle->actionGauge[slot] = 1000 + slot;
            }
            Hit(id, 13, 0);
            std::vector<CUnit*> after(h.battle->units, h.battle->units + 12);
            for (int slot = 0; slot < 12; slot++) {
                // Each member must be found exactly once, which rules out both a lost and a
                // doubled unit. An empty slot searches for null instead, and with 5 members in 12
                // slots there must still be 7 of those.
                EXPECT_EQ(std::count(after.begin(), after.end(), before[slot]), before[slot] ? 1 : 12 - 5);
                if (CUnit* u = h.Unit(slot)) {
                    const int from = (int)(std::find(before, before + 12, u) - before);
                    EXPECT_EQ(h.battle->actionGauge[slot], 1000 + from) << "the gauge moves with its unit";
                }
            }
        }
    }
}

TEST_F(Enemy20150Hooks, TheShufflesSkipEmptySlotsAndNeedThreeMembers) {
    h.AddEnemy(13);
    Remove(2);
    Remove(3);
    CUnit* third = h.Unit(1);
    // The unit is only taken out of its slot, not removed, because the same pointer goes back into
    // slot 5 further down.
    h.battle->units[1] = nullptr;
    // Members in slots 0 and 4 only: nothing moves.
    CUnit* a = h.Unit(0);
    CUnit* b = h.Unit(4);
    // With two members there is no third to change with, so both must stay where they are.
    Hit(20157, 13, 0);
    EXPECT_EQ(h.Unit(0), a);
    EXPECT_EQ(h.Unit(4), b);
    // A third member in slot 5: slot 0 swaps with 4 or 5, the empty front
    // slots stay empty.
    h.battle->units[5] = third;
    // The third member now makes a swap possible. Since slot 0 is the only filled front slot, one
    // exchange happens per hit: the old front member must turn up in 4 or 5, and the gaps in 1 to
    // 3 must not draw anyone in.
    for (uint32_t seed = 1; seed <= 20; seed++) {
        SeedRandom(seed);
        CUnit* front = h.Unit(0);
        Hit(20167, 13, 0);
        EXPECT_NE(h.Unit(0), front) << seed;
        EXPECT_TRUE(h.Unit(4) == front || h.Unit(5) == front) << seed;
        for (int slot : {1, 2, 3}) EXPECT_EQ(h.Unit(slot), nullptr) << slot;
    }
}

TEST_F(Enemy20150Hooks, TheOreSummoningFillsItsFourSlotsWhereFree) {
    h.AddEnemy(13, 9354);
    h.battle->actionGauge[15] = 4321;
    Hit(20159, 13, 13);
    // The list is compared in order, so the sequence 12, 15, 16, 14 is part of the check. Each
    // slot has its own id, which the refill of slot 16 below confirms by bringing 9357 again.
    EXPECT_EQ(spawns.spawned, (std::vector<Spawned>{{12, 9355, 1}, {15, 9356, 1}, {16, 9357, 1}, {14, 9358, 1}}));
    EXPECT_EQ(IdAt(13), 9354) << "slot 13 is never filled";
    EXPECT_EQ(h.battle->actionGauge[15], 4321) << "a summon keeps its slot's gauge";
    Remove(16);
    spawns.spawned.clear();
    Hit(20159, 13, 13);
    EXPECT_EQ(spawns.spawned, (std::vector<Spawned>{{16, 9357, 1}}));
    spawns.spawned.clear();
    Hit(20159, 13, 13);
    EXPECT_TRUE(spawns.spawned.empty());
}

TEST_F(Enemy20150Hooks, TheDarkStarClearsTheCastersFiveModifiersOnly) {
    h.AddEnemy(13);
    CUnit* c = h.Unit(13);
    // Each state gets a different value and the same auxiliary 7. Accuracy and evasion are filled
    // too, though they must survive, to show that the clearing stops after speed.
    for (int st = STATE_ATK; st <= STATE_EVA; st++) c->stateValues[st] = {st * 3 - 40, 7};
    c->stateValues[STATE_POISON] = {5000, 2};
    Hit(20160, 13, 0);
    for (int st = STATE_ATK; st <= STATE_SPD; st++) {
        EXPECT_EQ(c->stateValues[st].value, 0) << st;
        // Only the value is cleared here; the auxiliary number stays, unlike with the strips of
        // 20161 and 20186.
        EXPECT_EQ(c->stateValues[st].aux, 7) << st;
    }
    EXPECT_EQ(c->stateValues[STATE_ACC].value, STATE_ACC * 3 - 40);
    EXPECT_EQ(c->stateValues[STATE_EVA].value, STATE_EVA * 3 - 40);
    EXPECT_EQ(c->stateValues[STATE_POISON].value, 5000);
    Remove(13);
    Hit(20160, 13, 0);  // no caster: nothing
}

// The strips of 20161 and 20186 clear the raised states 10-49 of the front
// row, with their auxiliary values.
TEST_F(Enemy20150Hooks, TheStripsClearOnlyRaisedStatesOfTheFrontRow) {
    h.AddEnemy(13);
    for (int id : {20161, 20186}) {
        SCOPED_TRACE(id);
        for (int slot : {0, 1, 4}) {
            // The states are wiped first, because the second id runs on the same units and must
            // not see what the first one left.
            CUnit* u = h.Unit(slot);
            for (auto& v : u->stateValues) v = {0, 0};
            u->stateValues[STATE_ATK] = {30, 5};
            u->stateValues[STATE_DEF] = {-20, 3};
            // 49 is the last state the strip may touch, while 50 and 9 lie just outside on either
            // side. All three hold raised values, so a bound that is off by one shows up.
            u->stateValues[49] = {1, 9};
            u->stateValues[50] = {8, 8};
            u->stateValues[9] = {4, 4};
            u->stateValues[STATE_POISON] = {100, 1};
        }
        Hit(id, 13, 0);
        for (int slot : {0, 1}) {
            const CUnit* u = h.Unit(slot);
            EXPECT_EQ(u->stateValues[STATE_ATK].value, 0);
            EXPECT_EQ(u->stateValues[STATE_ATK].aux, 0);
            EXPECT_EQ(u->stateValues[49].value, 0);
            EXPECT_EQ(u->stateValues[49].aux, 0);
            EXPECT_EQ(u->stateValues[STATE_DEF].value, -20) << "a debuff stays";
            EXPECT_EQ(u->stateValues[STATE_DEF].aux, 3);
            EXPECT_EQ(u->stateValues[50].value, 8);
            EXPECT_EQ(u->stateValues[9].value, 4);
            EXPECT_EQ(u->stateValues[STATE_POISON].value, 100);
        }
        EXPECT_EQ(h.Unit(4)->stateValues[STATE_ATK].value, 30) << "reserve";
    }
    Remove(2);
    Hit(20161, 13, 0);  // an empty front slot is skipped
}

// The rush tables: each stage's bosses, the kind raised, the enemy side
// cleared first and the action handed to slot 13.
TEST_F(Enemy20150Hooks, TheRushAdvancersBringInEachStage) {
    // One step of a rush: the kind before the hit, the bosses expected in spawn order, and the
    // kind after it. An empty list goes with an unchanged kind.
    struct Stage {
        int spell, kind;
        std::vector<Spawned> bosses;
        int kindAfter;
    };
    const Stage stages[] = {
        {20172, 100, {{13, 9032, 1}}, 101}, {20172, 101, {{13, 9040, 1}}, 102},
        {20172, 102, {{13, 9050, 1}}, 103}, {20172, 103, {{13, 9060, 1}}, 104},
        {20172, 104, {{13, 9075, 1}}, 105}, {20172, 105, {{13, 9140, 1}}, 106},
        {20172, 106, {{13, 9150, 1}}, 107}, {20172, 107, {{13, 9160, 1}}, 108},
        {20172, 108, {{13, 9180, 1}, {15, 9181, 1}, {16, 9182, 1}}, 109},
        {20172, 109, {{13, 9200, 1}}, 110}, {20172, 110, {{13, 9201, 1}}, 111},
        {20173, 200, {{13, 9302, 1}}, 201}, {20173, 201, {{13, 9303, 1}}, 202},
        {20173, 202, {{13, 9304, 1}}, 203}, {20173, 203, {{13, 9305, 1}}, 204},
        {20173, 204, {{13, 9306, 1}}, 205}, {20173, 205, {{13, 9307, 1}}, 206},
        {20173, 206, {{13, 9308, 1}}, 207}, {20173, 207, {{13, 9309, 1}}, 208},
        {20173, 208, {{13, 9310, 1}, {15, 9311, 1}, {16, 9312, 1}}, 209},
        {20173, 209, {{13, 9313, 1}}, 210}, {20173, 210, {{13, 9314, 1}}, 211},
        // Kinds outside a series' table: nothing comes, the kind stays.
        {20173, 110, {}, 110}, {20172, 210, {}, 210}, {20172, 111, {}, 111}, {20172, 0, {}, 0},
    };
    for (const Stage& st : stages) {
        SCOPED_TRACE(testing::Message() << st.spell << " kind " << st.kind);
        // The fillers get ids 512 to 516, which no stage uses, so an enemy left over from before
        // the hit cannot pass for a boss.
        for (int slot = 12; slot <= 16; slot++) h.AddEnemy(slot, 500 + slot);
        h.battle->kind = st.kind;
        spawns.spawned.clear();
        Hit(st.spell, 14, 14);
        EXPECT_EQ(spawns.spawned, st.bosses);
        EXPECT_EQ(h.battle->kind, st.kindAfter);
        // The caster acts from slot 14, so this proves the hand-over to 13. It is expected even
        // for a kind outside the table, where the enemy side is cleared and nobody comes.
        EXPECT_EQ(h.battle->actorSlot, 13);
        for (int slot = 12; slot <= 16; slot++) {
            // A slot without a boss in the list must be empty. For kind 108 that means 13, 15 and
            // 16 are filled while 12 and 14 read -1.
            const auto it = std::find_if(st.bosses.begin(), st.bosses.end(),
                                         [slot](const Spawned& b) { return b.slot == slot; });
            EXPECT_EQ(IdAt(slot), it == st.bosses.end() ? -1 : it->id) << "slot " << slot;
        }
    }
}

// The halves are cut to whole numbers: 7 gives 3, 501 gives 250, and 1 gives 0, so this skill can
// take a member down to no HP.
TEST_F(Enemy20150Hooks, TheHalfMoonMirrorHalvesThePartysHpReserveIncluded) {
    h.AddEnemy(13, 380, 999);
    h.Unit(0)->hp = 7;
    h.Unit(1)->hp = 1;
    h.Unit(4)->hp = 501;
    Hit(20184, 13, 0);
    EXPECT_EQ(h.Unit(0)->hp, 3);
    EXPECT_EQ(h.Unit(1)->hp, 0);
    EXPECT_EQ(h.Unit(4)->hp, 250);
    EXPECT_EQ(h.Unit(13)->hp, 999) << "the enemies keep theirs";
    // Pending changes would be applied on top later, so they must stay at 0 when the hook has
    // already written the HP.
    for (int64_t p : h.battle->pendingHp) EXPECT_EQ(p, 0) << "it writes the HP itself";
}

// The heal is the level as a percentage of the unit's own maximum: at level 20, 12345 gives 2469
// and 1000 gives 200. It is stored as a negative pending change, since a positive one stands for
// damage.
TEST_F(Enemy20150Hooks, TheRegenerationHealsEveryEnemyByLevelPercent) {
    h.AddEnemy(12)->stats[STAT_MAX_HP] = 12345;
    h.AddEnemy(16)->stats[STAT_MAX_HP] = 1000;
    Hit(20185, 12, 12, 20);
    EXPECT_EQ(h.battle->pendingHp[12], -2469);
    EXPECT_EQ(h.battle->pendingHp[16], -200);
    for (int slot = 0; slot < 12; slot++) EXPECT_EQ(h.battle->pendingHp[slot], 0) << slot;
    EXPECT_EQ(h.battle->pendingHp[13], 0) << "an empty slot";
}

// The manifestation replaces the enemy side on its frame 1040.
TEST_F(Enemy20150Hooks, TheManifestationBringsInTheDragonOnFrame1040) {
    // 300 is the kind at which the dragon comes. 305 checks that the enemy side is still cleared
    // at another kind, but without a spawn and without a change of kind.
    for (int kind : {300, 305}) {
        SCOPED_TRACE(kind);
        h.AddEnemy(12, 9434);
        h.AddEnemy(15, 9433);
        h.battle->kind = kind;
        spawns.spawned.clear();
        CSpell* s = h.Build(20187, 15, 15);
        // The assertion stops at the first wrong frame; otherwise a single early hit would bring
        // hundreds of failures after it.
        for (int f = 0; f < 1040; f++) ASSERT_EQ(s->Animate(f), ANIM_RUNNING) << f;
        EXPECT_EQ(IdAt(12), 9434) << "the enemies stay until the hit frame";
        EXPECT_EQ(h.battle->actorSlot, 15);
        EXPECT_EQ(s->Animate(1040), ANIM_HIT);
        EXPECT_EQ(IdAt(12), -1);
        EXPECT_EQ(IdAt(15), -1);
        EXPECT_EQ(h.battle->actorSlot, 13);
        if (kind == 300) {
            EXPECT_EQ(spawns.spawned, (std::vector<Spawned>{{13, 9435, 1}}));
            EXPECT_EQ(h.battle->kind, 301);
        } else {
            EXPECT_TRUE(spawns.spawned.empty()) << "only the first phase brings the dragon";
            EXPECT_EQ(h.battle->kind, kind);
        }
        const int dragon = IdAt(13);
        // The replacement happens inside Animate, so asking for the same frame again must report
        // the hit without acting a second time.
        EXPECT_EQ(s->Animate(1040), ANIM_HIT);
        EXPECT_EQ(IdAt(13), dragon) << "a repeated frame replaces nothing";
        for (int f = 1041; f < 1280; f++) s->Animate(f);
        EXPECT_EQ(s->Animate(1280), ANIM_DONE);
    }
}

TEST_F(Enemy20150Hooks, TheRetributionPassesTheCastersAilmentsAndDebuffsDoubled) {
    h.AddEnemy(13);
    CUnit* c = h.Unit(13);
    // The caster holds one state of each sort: an ailment above 0, one at 0, one below 0, a debuff
    // and a buff. Only the first and the debuff may be passed on.
    c->stateValues[STATE_POISON].value = 3;
    c->stateValues[STATE_PARALYSIS].value = 0;
    c->stateValues[STATE_SHOCK].value = -4;
    c->stateValues[STATE_DEF].value = -20;
    c->stateValues[STATE_ATK].value = 40;
    h.Unit(0)->stateValues[STATE_DEF] = {-5, 6};
    h.Unit(1)->stateValues[STATE_DEF].value = -30;
    h.Unit(2)->stateValues[STATE_MAG].value = -80;
    h.Unit(3)->stateValues[STATE_ATK].value = 25;
    h.Unit(4)->stateValues[STATE_DEF].value = -5;
    Hit(20191, 13, 0);
    EXPECT_EQ(h.Unit(0)->stateValues[STATE_POISON].value, 6);
    // The debuff of -20 is doubled and added to what the target has: -5 - 40 = -45. In slot 1 the
    // sum would be -70 and is held at -50.
    EXPECT_EQ(h.Unit(0)->stateValues[STATE_DEF].value, -45);
    EXPECT_EQ(h.Unit(0)->stateValues[STATE_DEF].aux, 6) << "auxiliary values stay";
    EXPECT_EQ(h.Unit(1)->stateValues[STATE_DEF].value, -50) << "not -70";
    // The caster has no debuff on this state, so the floor of -50 also acts on values that were
    // already lower before the hit.
    EXPECT_EQ(h.Unit(2)->stateValues[STATE_MAG].value, -50) << "raised to the floor";
    EXPECT_EQ(h.Unit(3)->stateValues[STATE_ATK].value, 25) << "a buff is not passed on";
    EXPECT_EQ(h.Unit(0)->stateValues[STATE_SHOCK].value, 0) << "nor an ailment of 0 or less";
    EXPECT_EQ(h.Unit(0)->stateValues[STATE_PARALYSIS].value, 0);
    EXPECT_EQ(h.Unit(4)->stateValues[STATE_DEF].value, -5) << "reserve";
    EXPECT_EQ(c->stateValues[STATE_POISON].value, 3) << "the caster keeps its own";
    EXPECT_EQ(c->stateValues[STATE_DEF].value, -20);
}

// Whole actions through the battle, for a party and an enemy caster: the
// play ends and the party can go on.
TEST_F(Enemy20150Hooks, TheBattlePlaysEverySkillToItsEnd) {
    for (int id = 20150; id <= 20199; id++) {
        SCOPED_TRACE(id);
        // The manifestation runs up to frame 1280, so it needs a far higher limit than the other
        // skills.
        const int limit = id == 20187 ? 1400 : 400;
        for (int slot = 0; slot <= 4; slot++) {
            // Damage and halved HP carry over from one id to the next, so the members still
            // present are restored before each round.
            if (h.Unit(slot) != nullptr) h.Unit(slot)->hp = h.Unit(slot)->stats[STAT_MAX_HP];
        }
        if (h.Unit(13) == nullptr) h.AddEnemy(13);
        EXPECT_TRUE(h.Play(id, 13, 0, 1, limit)) << "enemy caster";
        ASSERT_EQ(h.system->scene, SCENE_BATTLE);
        // The enemy's turn can leave slot 0 empty, for instance through a shuffle. The party's
        // turn is then left out for this id.
        if (h.Unit(0) != nullptr) {
            // The enemy may be gone after its own action, and the party caster needs a target in
            // slot 13.
            if (h.Unit(13) == nullptr) h.AddEnemy(13);
            EXPECT_TRUE(h.Play(id, 0, 13, 1, limit)) << "party caster";
        }
        // The next id must not start from a kind that this one left behind.
        h.battle->kind = BATTLE_KIND_RANDOM;
    }
}

// After the guarding stance the caster is ready at once.
TEST_F(Enemy20150Hooks, TheGuardingStanceLeavesTheCasterReady) {
    h.AddEnemy(13);
    // Played through the whole battle, because the gauge is read as it stands after the action has
    // ended.
    ASSERT_TRUE(h.Play(20193, 13, 13));
    EXPECT_EQ(h.battle->actionGauge[13], GAUGE_READY);
}

}  // namespace
