// What the enemy skills do at their hit beyond damage and statuses: gauges,
// summons, self-destruction, heals and drains, reversed statistics, the
// caster's picture and the target's MP.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/platform.h"
#include "tests/support/spells/set_checks.h"

namespace {

using namespace spell_checks;

// Puts known marker values into a battle, runs one skill's OnHit and compares what changed with
// what had to stay. Five party members stand from SetUp on, while enemies are added test by test,
// so a test that adds none runs without a caster. Hit() does for simple cases what others do by
// hand: they call Build, write targetFlags and pendingHp, then call OnHit. Summons are read back
// from the spawn record, and BattleState flattens the whole battle for the cases where nothing may
// move.
class EnemySkillHooks : public SpellSetTest {
protected:
    // The list inside is static: BattleState reads the same one as SpawnRecord::spawned. A test
    // that casts more than once clears it between casts, or the earlier summons would be counted
    // again.
    SpawnRecord spawns;
    void SetUp() override {
        for (int n = 1; n <= 4; n++) h.AddMember(n, n - 1);
        // The fifth member goes to slot 4, the reserve row, so tests can show that a hook stops at
        // the front row, slots 0 to 3.
        h.AddMember(5, 4);
        h.Start();
    }
    // Builds the action and runs its hook as the battle does: death marks
    // cleared first.
    CSpell* Hit(int id, int actor, int target, int level = 1) { return spell_checks::Hit(h, id, actor, target, level); }
};

TEST_F(EnemySkillHooks, UmbrellaSpinReadiesEveryEnemy) {
    h.AddEnemy(12);
    h.AddEnemy(13);
    h.AddEnemy(15);
    // 300 is a marker that differs from the full 10000, so a gauge the hook skipped can be told
    // from one it filled.
    for (int& g : h.battle->actionGauge) g = 300;
    Hit(20006, 13, 13);
    for (int slot : {12, 13, 15}) EXPECT_EQ(h.battle->actionGauge[slot], 10000) << slot;
    // Slots 0 and 1 hold party members, 14 and 16 are empty enemy slots. Neither kind may be
    // filled.
    for (int slot : {0, 1, 14, 16}) EXPECT_EQ(h.battle->actionGauge[slot], 300) << slot;
}

TEST_F(EnemySkillHooks, UnderlingsFillTheEmptySlotsByLevel) {
    struct Case {
        int level;
        // Level 1 summons variant 1, level 2 variant 10 and level 3 nobody. The unit id is 103 in
        // both summoning cases.
        int variant;  // 0: nothing is summoned
    } cases[] = {{1, 1}, {2, 10}, {3, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        for (int slot = 12; slot <= 16; slot++) {
            DeleteUnit(h.battle->units[slot]);
            // The pointer is cleared along with the unit, because the hook picks its slots by
            // looking for empty ones.
            h.battle->units[slot] = nullptr;
        }
        // Only the caster's slot 13 is taken, which leaves 12, 14, 15 and 16 to be filled in
        // rising order.
        h.AddEnemy(13);
        spawns.spawned.clear();
        Hit(20007, 13, 13, c.level);
        if (c.variant == 0) {
            EXPECT_TRUE(spawns.spawned.empty());
            continue;
        }
        // An ASSERT, since the loop below indexes four records and would read past a shorter list.
        ASSERT_EQ(spawns.spawned.size(), 4u);
        const int slots[] = {12, 14, 15, 16};
        for (int k = 0; k < 4; k++) {
            EXPECT_EQ(spawns.spawned[k].slot, slots[k]);
            EXPECT_EQ(spawns.spawned[k].id, 103);
            EXPECT_EQ(spawns.spawned[k].variant, c.variant);
        }
    }
    // With every enemy slot taken nobody comes.
    for (int slot = 12; slot <= 16; slot++) h.AddEnemy(slot);
    spawns.spawned.clear();
    // Level 1 summoned four in the first round, so an empty list here comes from the full row and
    // not from the level.
    Hit(20007, 13, 13, 1);
    EXPECT_TRUE(spawns.spawned.empty());
}

TEST_F(EnemySkillHooks, DetonationHitsEachStruckMemberWithTheCastersHp) {
    CUnit* caster = h.AddEnemy(13, 101, 5000);
    caster->hp = 5000;
    Hit(20034, 13, 0);  // no member struck: only the caster changes
    EXPECT_EQ(caster->hp, 1);

    // The first hit left the caster at 1 HP. It is restored because the HP held at the moment of
    // the hit is the damage dealt.
    caster->hp = 5000;
    CSpell* s = h.Build(20034, 13, 0);
    h.battle->targetFlags[0] = 1;
    h.battle->targetFlags[1] = 1;
    h.battle->targetFlags[2] = -1;
    h.battle->targetFlags[4] = 1;
    // 7 marks entries the hook did not write. Slots 0 and 1 must change from 7 to 5000, while slot
    // 4 keeps it although its flag says hit.
    for (int k = 0; k < 17; k++) h.battle->pendingHp[k] = 7;
    s->OnHit();
    EXPECT_EQ(h.battle->pendingHp[0], 5000);
    EXPECT_EQ(h.battle->pendingHp[1], 5000);
    EXPECT_EQ(h.battle->pendingHp[2], 7);  // missed
    EXPECT_EQ(h.battle->pendingHp[4], 7);  // the reserve row is not in reach
    EXPECT_EQ(caster->hp, 1);
}

TEST_F(EnemySkillHooks, RegenerationAndResurrectionHealLevelPercent) {
    struct Case {
        int id, level;
        // The drop is maxHp * level / 100 rounded down: 99 at level 4 gives 3.96, so 3, and 99 at
        // level 10 gives 9.9, so 9.
        int64_t maxHp, drop;
    } cases[] = {{20045, 4, 99, 3}, {20045, 50, 1000, 500}, {20045, 100, 777, 777}, {20056, 10, 99, 9}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        CUnit* caster = h.AddEnemy(13, 101, c.maxHp);
        CSpell* s = h.Build(c.id, 13, 13, c.level);
        h.battle->pendingHp[13] = 0;
        s->OnHit();
        // Pending HP counts damage as positive, so a heal is stored as a negative number.
        EXPECT_EQ(h.battle->pendingHp[13], -c.drop);
        EXPECT_EQ(caster->stats[STAT_MAX_HP], c.maxHp);
    }
}

TEST_F(EnemySkillHooks, BiteAndDigestionHealByTheDamage) {
    struct Case {
        int id, level;
        // The bite adds a flat bonus by level: at level 3, 105 damage heals 125, where a fifth on
        // top would give 126. Digestion heals the plain damage at levels 1 and 7 alike.
        int64_t damage, heal;
    } cases[] = {{20046, 1, 105, -105}, {20046, 3, 105, -125}, {20099, 1, 500, -500}, {20099, 7, 500, -500}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " level " << c.level);
        h.AddEnemy(13);
        CSpell* s = h.Build(c.id, 13, 0, c.level);
        h.battle->targetFlags[13] = 0;
        // The hook overwrites this 3 and does not add to it: the first case ends at -105, not
        // -102.
        h.battle->pendingHp[13] = 3;
        h.battle->pendingHp[0] = c.damage;
        s->OnHit();
        EXPECT_EQ(h.battle->pendingHp[13], c.heal);
        EXPECT_EQ(h.battle->targetFlags[13], 100);
        EXPECT_EQ(h.battle->pendingHp[0], c.damage);
    }
    // No damage reached the target: the caster is left alone.
    for (int id : {20046, 20099}) {
        // The caster of the last case still stands in slot 13. Level 2 is used so that a level
        // bonus paid without damage would show.
        CSpell* s = h.Build(id, 13, 0, 2);
        h.battle->targetFlags[13] = 0;
        h.battle->pendingHp[13] = 3;
        h.battle->pendingHp[0] = 0;
        s->OnHit();
        EXPECT_EQ(h.battle->pendingHp[13], 3) << id;
        EXPECT_EQ(h.battle->targetFlags[13], 0) << id;
    }
}

TEST_F(EnemySkillHooks, SwallowingHealsOnlyWhenTheTargetFalls) {
    CUnit* caster = h.AddEnemy(13, 101, 1000);
    caster->hp = 100;
    CUnit* target = h.Unit(0);
    target->hp = 50;
    // One built action is run four times, with HP, damage and flag changed in between. The heal
    // goes straight into the caster's hp, unlike the drains, which write pendingHp.
    CSpell* s = h.Build(20047, 13, 0, 41);
    h.battle->targetFlags[0] = 1;
    // 49 damage leaves the target 1 HP, while 50 takes it to exactly 0, which already counts as a
    // fall.
    h.battle->pendingHp[0] = 49;  // survives
    s->OnHit();
    EXPECT_EQ(caster->hp, 100);
    h.battle->pendingHp[0] = 50;  // swallowed
    s->OnHit();
    EXPECT_EQ(caster->hp, 300);
    // The heal seen above is 200, so 950 would reach 1150 without the cap.
    caster->hp = 950;
    s->OnHit();
    EXPECT_EQ(caster->hp, 1000);  // capped at the maximum
    // The pending damage is still a lethal 50, so the miss flag alone must stop the heal.
    h.battle->targetFlags[0] = -1;
    caster->hp = 10;
    s->OnHit();
    EXPECT_EQ(caster->hp, 10);  // a miss swallows nobody
}

TEST_F(EnemySkillHooks, MisfortuneReversalDoublesOnlyLoweredStatistics) {
    CUnit* caster = h.AddEnemy(13);
    // A lowered value is multiplied by -2: -30 becomes 60 and -50 becomes 100. Zero and raised
    // values stay, and so does aux.
    caster->stateValues[STATE_ATK].value = -30;
    caster->stateValues[STATE_DEF].value = 0;
    caster->stateValues[STATE_SPD].value = 20;
    caster->stateValues[STATE_EVA].value = -50;
    caster->stateValues[STATE_EVA].aux = 4;
    // This state and number 22 are negative but must not be turned, which catches a hook that runs
    // over the whole state array.
    caster->stateValues[STATE_POISON].value = -5;
    caster->stateValues[22].value = -9;
    Hit(20052, 13, 13);
    EXPECT_EQ(caster->stateValues[STATE_ATK].value, 60);
    EXPECT_EQ(caster->stateValues[STATE_DEF].value, 0);
    EXPECT_EQ(caster->stateValues[STATE_SPD].value, 20);
    EXPECT_EQ(caster->stateValues[STATE_EVA].value, 100);
    EXPECT_EQ(caster->stateValues[STATE_EVA].aux, 4);
    EXPECT_EQ(caster->stateValues[STATE_POISON].value, -5);
    EXPECT_EQ(caster->stateValues[22].value, -9);
}

TEST_F(EnemySkillHooks, SplittingReplacesTheFirstEnemy) {
    h.AddEnemy(12);
    h.AddEnemy(14);
    // The pointer is kept to prove later that the caster is still the same object, not a new unit
    // in its slot.
    CUnit* caster = h.Unit(14);
    Hit(20080, 14, 14);
    ASSERT_EQ(spawns.spawned.size(), 1u);
    EXPECT_EQ(spawns.spawned[0].slot, 12);
    EXPECT_EQ(spawns.spawned[0].id, 172);
    EXPECT_EQ(spawns.spawned[0].variant, 1);
    EXPECT_EQ(h.Unit(14), caster);
    // Alone in the lowest slot, the caster replaces itself.
    DeleteUnit(h.battle->units[12]);
    // With slot 12 empty, 14 becomes the lowest occupied enemy slot, and that is the caster's own.
    h.battle->units[12] = nullptr;
    spawns.spawned.clear();
    Hit(20080, 14, 14);
    ASSERT_EQ(spawns.spawned.size(), 1u);
    EXPECT_EQ(spawns.spawned[0].slot, 14);
}

TEST_F(EnemySkillHooks, LullingEmptiesTheFrontRowsGauges) {
    h.AddEnemy(13);
    DeleteUnit(h.battle->units[2]);
    // An empty front slot keeps its 4000, which shows that the hook resets gauges only where a
    // unit stands.
    h.battle->units[2] = nullptr;
    for (int& g : h.battle->actionGauge) g = 4000;
    h.battle->targetFlags[1] = -1;  // an evaded member is lulled all the same
    CSpell* s = h.Build(20081, 13, 0);
    s->OnHit();
    for (int slot : {0, 1, 3}) EXPECT_EQ(h.battle->actionGauge[slot], 0) << slot;
    for (int slot : {2, 4, 12, 13}) EXPECT_EQ(h.battle->actionGauge[slot], 4000) << slot;
}

TEST_F(EnemySkillHooks, LeapingHidesTheCasterAndLandingBringsItBack) {
    CUnit* caster = h.AddEnemy(13, 201);
    // Any valid picture will do here: the caster only needs a handle that can be told from the
    // blank one.
    caster->picture = LoadImage("img1/Spell/005.png", 0);
    ASSERT_GT(caster->picture, 0);
    const int own = caster->picture;
    Hit(20087, 13, 13);
    EXPECT_NE(caster->picture, own);
    EXPECT_GT(caster->picture, 0) << "the blank picture is in the archives";
    const int blank = caster->picture;
    Hit(20088, 13, 0);
    // The check asks for a handle other than the blank one, not for the old value of own.
    EXPECT_NE(caster->picture, blank);
    // A caster whose own picture is not known keeps the one it has.
    CUnit* other = h.AddEnemy(12, 150);
    other->picture = LoadImage("img1/Spell/005.png", 0);
    const int kept = other->picture;
    Hit(20088, 12, 0);
    EXPECT_EQ(other->picture, kept);
}

TEST_F(EnemySkillHooks, ManaSeizureHalvesAHitTargetsMp) {
    h.AddEnemy(13);
    struct Case {
        int flag;
        // Halving rounds down, so 7 leaves 3 and 1 leaves 0. Flags -1 and 0 both leave the MP
        // whole.
        int64_t mp, left;
    } cases[] = {{1, 7, 3}, {1, 1, 0}, {-1, 7, 7}, {0, 8, 8}};
    for (const Case& c : cases) {
        CSpell* s = h.Build(20091, 13, 0);
        h.battle->targetFlags[0] = c.flag;
        h.Unit(0)->mp = c.mp;
        s->OnHit();
        EXPECT_EQ(h.Unit(0)->mp, c.left) << c.mp;
    }
}

// What a hook may change: every unit's gauges, HP, MP, statistics, states
// and memory, the battle's gauges, pending HP and queue, and the summons.
std::vector<int64_t> BattleState(const CBattle& b) {
    std::vector<int64_t> v;
    for (int slot = 0; slot < BATTLE_SLOT_COUNT; slot++) {
        v.push_back(b.actionGauge[slot]);
        v.push_back(b.pendingHp[slot]);
        const CUnit* u = b.units[slot];
        // Presence is recorded before an empty slot is skipped, so a unit that appears or vanishes
        // changes the list even if nothing else does.
        v.push_back(u != nullptr);
        if (u == nullptr) continue;
        v.push_back(u->hp);
        v.push_back(u->mp);
        v.insert(v.end(), std::begin(u->stats), std::end(u->stats));
        v.insert(v.end(), std::begin(u->aiMemory), std::end(u->aiMemory));
        for (const StateValue& st : u->stateValues) {
            v.push_back(st.value);
            v.push_back(st.aux);
        }
    }
    for (const QueuedAction& q : b.actionQueue) v.insert(v.end(), {q.spellId, q.actorSlot, q.targetSlot, q.level});
    v.push_back((int64_t)SpawnRecord::spawned.size());
    return v;
}

// The hooks that read their caster (the summons of 20007 reads none and
// fills the empty slots all the same), with no enemy on the field.
TEST_F(EnemySkillHooks, HooksWithoutACasterChangeNothing) {
    for (int id : {20006, 20034, 20045, 20046, 20047, 20052, 20056, 20080, 20081, 20087, 20088,
                   20091, 20099}) {
        SCOPED_TRACE(id);
        // The first pair names an empty enemy slot as actor and no target, the second no actor and
        // an empty slot as target.
        for (auto [actor, target] : {std::pair{15, -1}, std::pair{-1, 16}}) {
            SCOPED_TRACE(testing::Message() << "actor " << actor << " target " << target);
            const std::vector<int64_t> before = BattleState(*h.battle);
            Hit(id, actor, target);
            const std::vector<int64_t> after = BattleState(*h.battle);
            // The sizes must agree first: std::mismatch with three iterators reads the second list
            // as far as the first one goes.
            ASSERT_EQ(after.size(), before.size());
            const auto changed = std::mismatch(before.begin(), before.end(), after.begin());
            EXPECT_TRUE(changed.first == before.end()) << "first change at word " << changed.first - before.begin();
        }
    }
}

}  // namespace
