// What the enemy skills 20100-20149 do at their hit: HP and MP set, halved
// and cut, terror and death marks, gauges, summons into free slots only,
// form changes, heals, cures, stat states and the maximum-HP cuts.
#include <gtest/gtest.h>

#include <vector>

#include "platform/platform.h"
#include "tests/support/spells/set_checks.h"

namespace {

using namespace spell_checks;

// Seats members 1 to 4 in the front row, slots 0-3, and member 5 in slot 4, which the tests treat
// as the reserve, then starts the battle; enemies are added by each test in slots 12-16. A test
// prepares units, hit flags and pending changes, runs one hook through Hit and reads the result
// straight from the battle. In the hit flags 1 is a hit and -1 a miss. In the pending HP damage is
// positive and healing negative, so heals are compared with a minus sign.
class Enemy20100Hooks : public SpellSetTest {
protected:
    // Holds slot, enemy id and variant of the units the hooks summon, in order. A test that runs
    // several summons has to clear it between them.
    SpawnRecord spawns;
    void SetUp() override {
        for (int n = 1; n <= 4; n++) h.AddMember(n, n - 1);
        h.AddMember(5, 4);
        h.Start();
    }
    // Builds the action and runs its hook as the battle does: pending changes
    // and death marks cleared first, the hit flags as given.
    CSpell* Hit(int id, int actor, int target, int level = 1) { return spell_checks::Hit(h, id, actor, target, level); }
    // Clears all slots before setting the named ones, so a slot left out reads 0, neither hit nor
    // missed, and nothing carries over from an earlier cast.
    void Flags(std::initializer_list<std::pair<int, int>> flags) {
        for (int& f : h.battle->targetFlags) f = 0;
        for (auto [slot, flag] : flags) h.battle->targetFlags[slot] = flag;
    }
    // Needed between casts within one test: a case that expects no heal would otherwise read the
    // amount left by the case before it.
    void ClearPending() {
        for (int64_t& p : h.battle->pendingHp) p = 0;
    }
};

// HP is set directly, from 800 to 1, without passing through the pending changes. The full HP of
// slot 0 shows that the target alone is struck.
TEST_F(Enemy20100Hooks, TheGreatVoidLeavesItsTargetAt1Hp) {
    h.AddEnemy(13);
    h.Unit(1)->hp = 800;
    Hit(20102, 13, 1);
    EXPECT_EQ(h.Unit(1)->hp, 1);
    EXPECT_EQ(h.Unit(0)->hp, h.Unit(0)->stats[STAT_MAX_HP]);
    // No check follows; the step passes if the hook gets through a target slot that holds no unit.
    Hit(20102, 13, 7);  // an empty slot
}

// Integer halving rounds down: 7 becomes 3, and 1 becomes 0, so this hook can take a member to 0
// HP. Slot 4 is flagged as hit and still keeps its 500, so the flag alone is not enough; the slot
// must also be in the front row.
TEST_F(Enemy20100Hooks, TheHalfMoonHalvesTheFrontRowMembersHit) {
    h.AddEnemy(13);
    h.Unit(0)->hp = 1;
    h.Unit(1)->hp = 7;
    h.Unit(2)->hp = 500;
    h.Unit(4)->hp = 500;
    Flags({{0, 1}, {1, 1}, {2, -1}, {4, 1}});
    Hit(20103, 13, 0);
    EXPECT_EQ(h.Unit(0)->hp, 0);
    EXPECT_EQ(h.Unit(1)->hp, 3);
    EXPECT_EQ(h.Unit(2)->hp, 500) << "missed";
    EXPECT_EQ(h.Unit(4)->hp, 500) << "reserve";
}

// The loss stops at 0: 1 MP gives 0 rather than -1, and 0 stays 0, while 50 gives 48. Slot 3 is
// flagged as a miss and keeps its 50.
TEST_F(Enemy20100Hooks, TheRiskyScentTakes2MpNeverBelow0) {
    h.AddEnemy(13);
    h.Unit(0)->mp = 1;
    h.Unit(1)->mp = 0;
    h.Unit(2)->mp = 50;
    h.Unit(3)->mp = 50;
    Flags({{0, 1}, {1, 1}, {2, 1}, {3, -1}});
    Hit(20104, 13, 0);
    EXPECT_EQ(h.Unit(0)->mp, 0);
    EXPECT_EQ(h.Unit(1)->mp, 0);
    EXPECT_EQ(h.Unit(2)->mp, 48);
    EXPECT_EQ(h.Unit(3)->mp, 50);
}

// Any terror above 0 is enough, as the value 1 in slot 1 shows, while 5000 in the reserve slot
// marks nobody. All flags are 0, so the marks do not depend on a hit.
TEST_F(Enemy20100Hooks, TheTerrorEaterStrikesDownTerrifiedFrontRowMembers) {
    h.AddEnemy(13);
    h.Unit(1)->stateValues[STATE_TERROR].value = 1;
    h.Unit(4)->stateValues[STATE_TERROR].value = 5000;
    Flags({});
    Hit(20106, 13, 0);
    for (int slot = 0; slot < 17; slot++) EXPECT_EQ(h.battle->justDied[slot], slot == 1 ? 1 : 0) << slot;
}

// The miss runs first because it must leave the 90 MP in place for the hit that follows.
TEST_F(Enemy20100Hooks, TheManaAnnihilationEmptiesAHitTarget) {
    h.AddEnemy(13);
    h.Unit(0)->mp = 90;
    Flags({{0, -1}});
    Hit(20108, 13, 0);
    EXPECT_EQ(h.Unit(0)->mp, 90) << "missed";
    Flags({{0, 1}});
    Hit(20108, 13, 0);
    EXPECT_EQ(h.Unit(0)->mp, 0);
}

TEST_F(Enemy20100Hooks, TheDarkFruitReadiesTheEnemiesAndLeavesItsCasterAt1Hp) {
    h.AddEnemy(12);
    h.AddEnemy(13);
    h.AddEnemy(16);
    h.battle->actionGauge[12] = 500;
    h.battle->actionGauge[16] = 15000;
    // Set by hand so that a hook which filled the gauge without looking for a unit would show up
    // here.
    h.battle->actionGauge[14] = 0;
    Hit(20109, 13, 13);
    EXPECT_EQ(h.battle->actionGauge[12], GAUGE_READY);
    EXPECT_EQ(h.battle->actionGauge[16], 15000) << "a higher gauge stays";
    EXPECT_EQ(h.battle->actionGauge[14], 0) << "an empty slot";
    EXPECT_EQ(h.Unit(13)->hp, 1);
    Hit(20109, 15, 15);  // an empty actor slot
}

// Unlike the halving and MP-draining skills, these two ignore both the hit flags, which are all 0
// here, and the row: slot 4 is struck along with the front row.
TEST_F(Enemy20100Hooks, TheCalamitiesEmptyOrBreakTheWholeParty) {
    h.AddEnemy(13);
    Flags({});
    Hit(20112, 13, 0);
    for (int slot : {0, 1, 2, 3, 4}) EXPECT_EQ(h.Unit(slot)->mp, 0) << slot;
    Hit(20113, 13, 0);
    for (int slot : {0, 1, 2, 3, 4}) EXPECT_EQ(h.Unit(slot)->hp, 1) << slot;
    EXPECT_EQ(h.Unit(13)->hp, 100000) << "the enemies are untouched";
}

TEST_F(Enemy20100Hooks, TheGraceAndTheBanishmentHealHalfTheCastersMaximum) {
    h.AddEnemy(13);
    for (int id : {20117, 20123}) {
        SCOPED_TRACE(id);
        ClearPending();
        Flags({});
        Hit(id, 13, 13);
        // The minus applies before the division, which truncates towards zero, so an odd maximum
        // gives its half rounded down as the heal.
        EXPECT_EQ(h.battle->pendingHp[13], -h.Unit(13)->stats[STAT_MAX_HP] / 2);
    }
    ClearPending();
    Hit(20117, 14, 14);  // no caster
    for (int64_t p : h.battle->pendingHp) EXPECT_EQ(p, 0);
}

// The heal is maximum HP times level over 100, rounded down: 99 at level 1 gives 0, and at level
// 20 gives 19 from 19.8. The empty slot 14 and the party must stay at 0.
TEST_F(Enemy20100Hooks, TheMirrorDecreeHealsEveryEnemyByLevelPercent) {
    h.AddEnemy(12)->stats[STAT_MAX_HP] = 1000;
    h.AddEnemy(13)->stats[STAT_MAX_HP] = 99;
    struct Case {
        int level;
        int64_t heal12, heal13;
    } cases[] = {{1, 10, 0}, {20, 200, 19}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        ClearPending();
        Hit(20118, 13, 13, c.level);
        EXPECT_EQ(h.battle->pendingHp[12], -c.heal12);
        EXPECT_EQ(h.battle->pendingHp[13], -c.heal13);
        EXPECT_EQ(h.battle->pendingHp[14], 0);
        EXPECT_EQ(h.battle->pendingHp[0], 0);
    }
}

// Two opposite sign rules meet here. An ailment is cleared, value and aux together, only when its
// value is above 0; a stat is cleared only when it is below 0, and then its aux is kept. Accuracy
// and evasion stay lowered at -20, so they are not among the stats this hook restores.
TEST_F(Enemy20100Hooks, TheEverlastingDecreeCuresAilmentsAndLoweredStatsOnly) {
    CUnit* e = h.AddEnemy(13);
    e->stateValues[STATE_POISON] = {5000, 7};
    e->stateValues[STATE_DEATH] = {100, 3};
    e->stateValues[STATE_HEAVY] = {-1, 4};
    e->stateValues[STATE_ATK] = {40, 2};
    e->stateValues[STATE_DEF] = {-30, 9};
    e->stateValues[STATE_ACC] = {-20, 0};
    e->stateValues[STATE_EVA] = {-20, 0};
    h.Unit(0)->stateValues[STATE_POISON].value = 5000;
    Hit(20119, 13, 13);
    EXPECT_EQ(e->stateValues[STATE_POISON].value, 0);
    EXPECT_EQ(e->stateValues[STATE_POISON].aux, 0);
    EXPECT_EQ(e->stateValues[STATE_DEATH].value, 0);
    EXPECT_EQ(e->stateValues[STATE_HEAVY].value, -1) << "0 or below stays";
    EXPECT_EQ(e->stateValues[STATE_HEAVY].aux, 4);
    EXPECT_EQ(e->stateValues[STATE_ATK].value, 40) << "a raised stat stays";
    EXPECT_EQ(e->stateValues[STATE_DEF].value, 0);
    EXPECT_EQ(e->stateValues[STATE_DEF].aux, 9) << "the aux of a stat stays";
    EXPECT_EQ(e->stateValues[STATE_ACC].value, -20);
    EXPECT_EQ(e->stateValues[STATE_EVA].value, -20);
    EXPECT_EQ(h.Unit(0)->stateValues[STATE_POISON].value, 5000) << "the party is untouched";
}

// Every summon fills only the empty slots it names, with its enemy, variant
// and starting gauge.
TEST_F(Enemy20100Hooks, SummonsFillOnlyEmptySlots) {
    // Level acts differently by skill. For 20128 it becomes the variant, capped at 3, so level 7
    // gives 3; for 20129 level 10 passes through as variant 10. For 20142 it picks the pair of
    // enemies instead, the variant stays 1, and level 3 summons nobody.
    struct Case {
        const char* what;
        int id, level;
        std::vector<int> occupied;
        std::vector<Spawned> spawned;
        int gauge;  // of the new units (-1: left as it was)
    } cases[] = {
        {"main body back", 20120, 1, {12, 14, 15, 16}, {{13, 9360, 1}}, -1},
        {"main body there", 20120, 1, {13}, {}, -1},
        {"tentacles level 1", 20128, 1, {13}, {{12, 9079, 1}, {14, 9079, 1}, {15, 9079, 1}, {16, 9079, 1}}, 0},
        {"tentacles level 2", 20128, 2, {12, 13, 14, 15}, {{16, 9079, 2}}, 0},
        {"tentacles level 3", 20128, 3, {12, 13, 14, 15}, {{16, 9079, 3}}, 0},
        {"tentacles level 7", 20128, 7, {12, 13, 14, 15}, {{16, 9079, 3}}, 0},
        {"tentacles, all full", 20128, 1, {12, 13, 14, 15, 16}, {}, 0},
        {"shikigami level 10", 20129, 10, {12, 13, 15, 16}, {{14, 9091, 10}}, 0},
        {"companions level 1", 20142, 1, {13}, {{15, 9181, 1}, {16, 9182, 1}}, -1},
        {"companions, 15 held", 20142, 1, {13, 15}, {{16, 9182, 1}}, -1},
        {"companions level 2", 20142, 2, {13}, {{15, 9311, 1}, {16, 9312, 1}}, -1},
        {"companions level 3", 20142, 3, {13}, {}, -1},
        {"guards of the third form", 20145, 1, {13}, {{12, 305, 1}, {14, 305, 1}}, -1},
        {"guards, both held", 20145, 1, {12, 13, 14}, {}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (int slot = 12; slot <= 16; slot++) {
            if (h.battle->units[slot] != nullptr) DeleteUnit(h.battle->units[slot]);
            // The slot must be null as well as its unit deleted, since a null pointer is what
            // marks it as empty.
            h.battle->units[slot] = nullptr;
            // A marker value: where a case lists -1 the gauge must still read 4321 after the
            // summon, which proves the hook did not write it.
            h.battle->actionGauge[slot] = 4321;
        }
        for (int slot : c.occupied) h.AddEnemy(slot);
        // Cleared after the occupants are placed, so the comparison sees the hook's own summons
        // alone.
        spawns.spawned.clear();
        Hit(c.id, 13, 13, c.level);
        EXPECT_EQ(spawns.spawned, c.spawned);
        for (const Spawned& s : c.spawned) {
            EXPECT_NE(h.Unit(s.slot), nullptr);
            EXPECT_EQ(h.battle->actionGauge[s.slot], c.gauge == -1 ? 4321 : c.gauge);
        }
        for (int slot : c.occupied) {
            if (slot != 13 || c.id != 20120) {
                // The occupants are added without an id and carry 101, so another id here would
                // mean that the hook replaced a standing enemy.
                EXPECT_EQ(h.Unit(slot)->id, 101) << "slot " << slot << " kept";
            }
        }
    }
}

// Slot 13 is held, which leaves 12, 14, 15 and 16 for four dolls. The seed makes the draw
// repeatable, but the checks accept either id in each slot, so they do not depend on the order of
// random numbers.
TEST_F(Enemy20100Hooks, TheDollsDrawPerFreeSlotAndStartAt2500) {
    h.AddEnemy(13);
    SeedRandom(7);
    Hit(20135, 13, 13, 2);
    ASSERT_EQ(spawns.spawned.size(), 4u);
    for (const Spawned& s : spawns.spawned) {
        EXPECT_TRUE(s.id == 9077 || s.id == 9078) << s.id;
        EXPECT_EQ(s.variant, 2);
        EXPECT_EQ(h.battle->actionGauge[s.slot], 2500);
    }
}

// Slot 13 is replaced although it is occupied, whereas the arms in 15 and 16 are called only where
// missing. Slots 12 and 14 stay empty.
TEST_F(Enemy20100Hooks, TheDescentReplacesSlot13AndCallsTheMissingArms) {
    h.AddEnemy(13, 9359);
    CUnit* arm = h.AddEnemy(15, 9361);
    arm->hp = 77;
    Hit(20126, 13, 13);
    const std::vector<Spawned> expected = {{13, 9360, 1}, {16, 9362, 1}};
    EXPECT_EQ(spawns.spawned, expected);
    EXPECT_EQ(h.Unit(13)->id, 9360);
    // Comparing the pointer, and then the HP of 77, catches an arm that was replaced by a new one
    // with the same id.
    EXPECT_EQ(h.Unit(15), arm) << "the standing arm stays";
    EXPECT_EQ(arm->hp, 77);
    EXPECT_EQ(h.Unit(12), nullptr);
    EXPECT_EQ(h.Unit(14), nullptr);
}

// The heal follows the MP left after halving: 301 leaves 150 and heals 1500, which is not capped
// at the maximum of 1000. From 1 MP nothing is left, so the heal is 0; a miss changes neither MP
// nor HP.
TEST_F(Enemy20100Hooks, TheSecretSwordHalvesMpAndHealsByWhatIsLeft) {
    h.AddEnemy(13)->stats[STAT_MAX_HP] = 1000;
    struct Case {
        int64_t mp;
        int flag;
        int64_t mpAfter, heal;
    } cases[] = {{301, 1, 150, 1500}, {1, 1, 0, 0}, {301, -1, 301, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mp << " flag " << c.flag);
        ClearPending();
        Flags({{0, c.flag}});
        h.Unit(0)->mp = c.mp;
        Hit(20121, 13, 0);
        EXPECT_EQ(h.Unit(0)->mp, c.mpAfter);
        EXPECT_EQ(h.battle->pendingHp[13], -c.heal);
        // Holds in all three cases, even for the miss and for a heal of 0.
        EXPECT_EQ(h.battle->targetFlags[13], 1) << "the caster's change is shown";
    }
}

// The hook reads the damage from the target's pending HP, so that amount must be in place before
// it runs: 250 gives each living enemy -2500 and the flag 100. The empty slot 14 gets nothing.
TEST_F(Enemy20100Hooks, TheScarletBladeHealsEveryEnemyTenTimesTheDamage) {
    h.AddEnemy(12);
    h.AddEnemy(13);
    ClearPending();
    Flags({{0, 1}});
    h.battle->pendingHp[12] = -40;
    h.battle->pendingHp[0] = 250;
    Hit(20127, 13, 0);
    EXPECT_EQ(h.battle->pendingHp[12], -2500) << "replaced, not added to";
    EXPECT_EQ(h.battle->pendingHp[13], -2500);
    EXPECT_EQ(h.battle->pendingHp[14], 0);
    EXPECT_EQ(h.battle->targetFlags[12], 100);
    EXPECT_EQ(h.battle->targetFlags[13], 100);
    ClearPending();
    Flags({{0, -1}});
    Hit(20127, 13, 0);
    EXPECT_EQ(h.battle->pendingHp[13], 0) << "a miss heals nothing";
    // On a miss the enemies' flags are left alone too, so the 0 from Flags remains.
    EXPECT_EQ(h.battle->targetFlags[13], 0);
}

// Each raised stat becomes its value plus the gain, at most 100. With level 32 as the gain, 10
// becomes 42, 0 becomes 32 and 150 drops to 100. Accuracy is not raised.
TEST_F(Enemy20100Hooks, TheGuardingLightAndTheBloodRaiseTheCastersStatsTo100) {
    CUnit* caster = h.AddEnemy(13);
    caster->stateValues[STATE_ATK].value = 150;
    caster->stateValues[STATE_DEF].value = 10;
    caster->stateValues[STATE_ACC].value = 10;
    Hit(20130, 13, 0, 32);
    EXPECT_EQ(caster->stateValues[STATE_ATK].value, 100) << "the cap lowers values above it";
    EXPECT_EQ(caster->stateValues[STATE_DEF].value, 42);
    EXPECT_EQ(caster->stateValues[STATE_SPD].value, 32);
    EXPECT_EQ(caster->stateValues[STATE_ACC].value, 10);

    CUnit* ally = h.AddEnemy(14);
    ally->hp = 7;
    // Reset so that the 40 checked below is the gain of this skill alone. Defence is not reset: it
    // goes on from 42 to 82.
    caster->stateValues[STATE_MAG].value = 0;
    Hit(20136, 13, 14);
    // The ally pays half its HP, rounded down: 7 leaves 3, and further down 1 leaves 0.
    EXPECT_EQ(ally->hp, 3);
    EXPECT_EQ(caster->stateValues[STATE_MAG].value, 40);
    EXPECT_EQ(caster->stateValues[STATE_DEF].value, 82);
    ally->hp = 1;
    Hit(20136, 13, 14);
    EXPECT_EQ(ally->hp, 0);
    Hit(20136, 15, 16);  // no caster and no target
}

// The value is assigned, not added or kept at the higher one: 20000 falls to 8000. The emptied
// slot 3 must be passed over.
TEST_F(Enemy20100Hooks, TheBindingWordsParalyseTheFrontRow) {
    h.AddEnemy(13);
    h.Unit(0)->stateValues[STATE_PARALYSIS].value = 20000;
    DeleteUnit(h.battle->units[3]);
    h.battle->units[3] = nullptr;
    Hit(20137, 13, 0);
    for (int slot : {0, 1, 2}) EXPECT_EQ(h.Unit(slot)->stateValues[STATE_PARALYSIS].value, 8000) << slot;
    EXPECT_EQ(h.Unit(4)->stateValues[STATE_PARALYSIS].value, 0) << "reserve";
    // A single learned skill lowers the paralysis of slots 0-2 together, from 8000 to 1, not just
    // that of one member.
    h.Learn(2, 437, 1);
    Hit(20137, 13, 0);
    for (int slot : {0, 1, 2}) EXPECT_EQ(h.Unit(slot)->stateValues[STATE_PARALYSIS].value, 1) << slot;
}

// Level percent of the target's maximum, not the caster's, rounded down: 33 percent of 1000 is
// 330, and 12 percent of 99 is 11 from 11.88.
TEST_F(Enemy20100Hooks, TheHealingPowerHealsLevelPercentOfTheTarget) {
    h.AddEnemy(13)->stats[STAT_MAX_HP] = 1000;
    h.AddEnemy(14)->stats[STAT_MAX_HP] = 99;
    ClearPending();
    Hit(20144, 14, 13, 33);
    EXPECT_EQ(h.battle->pendingHp[13], -330);
    Hit(20144, 13, 14, 12);
    EXPECT_EQ(h.battle->pendingHp[14], -11);
}

TEST_F(Enemy20100Hooks, TheThirdFormSwapsTheCastersPictureEvenWithGuardsStanding) {
    h.AddEnemy(12);
    CUnit* caster = h.AddEnemy(13, 9202);
    h.AddEnemy(14);
    // Gives the caster a loaded picture to start from, so that a different positive handle
    // afterwards shows a real change.
    caster->picture = LoadImage("img1/Spell/001.png", 0);
    const int before = caster->picture;
    Hit(20145, 13, 13);
    EXPECT_GT(caster->picture, 0);
    EXPECT_NE(caster->picture, before);
    EXPECT_TRUE(spawns.spawned.empty());
}

// The maximum drops by the pending damage but not below 1: 500 less 120 is 380, and 500 less 800
// stops at 1. The pending damage is read and left as it is.
TEST_F(Enemy20100Hooks, TheCalamityStrikesCutTheMaximumHpOfTheWounded) {
    h.AddEnemy(13);
    for (int id : {20148, 20149}) {
        SCOPED_TRACE(id);
        // Restored for each skill, because the first one has already cut these maximums.
        for (int slot : {0, 1, 2, 4}) h.Unit(slot)->stats[STAT_MAX_HP] = 500;
        ClearPending();
        h.battle->pendingHp[0] = 800;
        h.battle->pendingHp[1] = 120;
        h.battle->pendingHp[2] = 0;
        h.battle->pendingHp[4] = 300;
        Hit(id, 13, 0);
        EXPECT_EQ(h.Unit(0)->stats[STAT_MAX_HP], 1);
        EXPECT_EQ(h.Unit(1)->stats[STAT_MAX_HP], 380);
        EXPECT_EQ(h.Unit(2)->stats[STAT_MAX_HP], 500) << "missed";
        EXPECT_EQ(h.Unit(4)->stats[STAT_MAX_HP], 500) << "reserve";
        EXPECT_EQ(h.battle->pendingHp[0], 800) << "the damage itself comes after";
    }
}

// Whole actions through the battle, for a party and an enemy caster: the
// play ends and the party can go on.
TEST_F(Enemy20100Hooks, TheBattlePlaysEverySkillToItsEnd) {
    CBattle::enemyFactoryOverride = nullptr;
    h.AddEnemy(13);
    const int ids[] = {20100, 20101, 20102, 20103, 20104, 20105, 20106, 20107, 20108, 20109, 20110, 20111,
                       20112, 20113, 20115, 20116, 20117, 20118, 20119, 20120, 20121, 20122, 20123, 20124,
                       20125, 20126, 20127, 20128, 20129, 20130, 20131, 20132, 20133, 20134, 20135, 20136,
                       20137, 20138, 20139, 20140, 20141, 20142, 20143, 20144, 20145, 20146, 20147, 20148,
                       20149};
    for (int id : ids) {
        SCOPED_TRACE(id);
        // HP is refilled before each skill because many of them leave members at 1 HP or halve
        // them, and that would carry over into the next play.
        for (int slot = 0; slot <= 4; slot++) {
            if (h.Unit(slot) != nullptr) h.Unit(slot)->hp = h.Unit(slot)->stats[STAT_MAX_HP];
        }
        // Slot 13 can be empty after an earlier skill, and the next cast needs its actor there.
        if (h.Unit(13) == nullptr) h.AddEnemy(13);
        EXPECT_TRUE(h.Play(id, 13, 0, 1, 400)) << "enemy caster";
        if (h.Unit(0) != nullptr) {
            // The enemy's own cast may have emptied slot 13, which is the target of the party's
            // cast.
            if (h.Unit(13) == nullptr) h.AddEnemy(13);
            EXPECT_TRUE(h.Play(id, 0, 13, 1, 400)) << "party caster";
        }
    }
}

}  // namespace
