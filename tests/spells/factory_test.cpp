// The spell factory: which ids have a class, and what the battle's current
// action becomes.
#include <gtest/gtest.h>

#include <cstring>

#include "tests/support/spells/spell_harness.h"
#include "spells/spell_factory.h"

namespace {

// Each test starts from a battle with a party member in slot 0 and an enemy in slot 13. The actor
// and target slots are set by hand because the tests call the factory directly.
class Factory : public ::testing::Test {
protected:
    SpellHarness h;
    void SetUp() override {
        h.AddMember(1, 0);
        h.Start();
        h.AddEnemy(13);
        h.battle->actorSlot = 0;
        h.battle->targetSlot = 13;
    }
};

TEST_F(Factory, EveryBasicActionHasItsClass) {
    const char* attackName = "直接攻撃";
    const int ids[] = {10000, 10001, 10010, 10011, 10012, 10013, 10020, 10021, 10050, 10060, 10070, 10071};
    for (int id : ids) {
        h.battle->CreateSpell(id, 1, h.battle.get());
        CSpell* s = h.battle->currentSpell;
        ASSERT_NE(s, nullptr) << id;
        EXPECT_EQ(s->id, id);
        EXPECT_EQ(s->level, 1);
        EXPECT_EQ(s->battle, h.battle.get());
        EXPECT_EQ(s->system, h.system.get());
        EXPECT_GT(std::strlen(s->name), 0u) << id;
        if (id == 10000) {
            EXPECT_STREQ(s->name, attackName);
        }
    }
}

TEST_F(Factory, IdsWithoutAClassLeaveNoActionAndStillDeleteThePrevious) {
    // Several of these sit right beside ids that do have a class: 9999 and 10002 enclose 10000 and
    // 10001, 10009 comes just before 10010, and 10072 just after 10071.
    const int ids[] = {0, -1, 1, 499, 504, 509, 804, 1299, 1302, 1499, 9999, 10002, 10009, 10072,
                       19999, 20114, 20247, 20511, 20598, 20607, 20699, 20700, 99999};
    for (int id : ids) {
        // A real action is put in place before each id, so the null found afterwards shows that
        // the refused id cleared it.
        h.battle->CreateSpell(10000, 1, h.battle.get());
        ASSERT_NE(h.battle->currentSpell, nullptr);
        h.battle->CreateSpell(id, 1, h.battle.get());
        EXPECT_EQ(h.battle->currentSpell, nullptr) << id;
        EXPECT_EQ(CreateSpell(id, 1, h.battle.get()), nullptr) << id;
    }
}

TEST_F(Factory, TwoCallsLeaveOneFreshObjectWithTheLevelAsGiven) {
    h.battle->CreateSpell(10010, 1, h.battle.get());
    CSpell* first = h.battle->currentSpell;
    // Marks the first object: the second may get the same address, so a cost back at 0, not a
    // different pointer, shows that it is fresh. The first pointer must not be used after the next
    // call.
    first->cost = 77;
    h.battle->CreateSpell(10010, 0, h.battle.get());
    CSpell* second = h.battle->currentSpell;
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->level, 0);
    EXPECT_EQ(second->cost, 0);
    EXPECT_EQ(second->powerPercent, 100);  // the level rule acts from level 2 only
    h.battle->CreateSpell(10010, -3, h.battle.get());
    EXPECT_EQ(h.battle->currentSpell->level, -3);
}

TEST_F(Factory, ConstructionLoadsNothing) {
    h.battle->CreateSpell(10000, 1, h.battle.get());
    CSpell* s = h.battle->currentSpell;
    for (int k = 0; k < SPELL_HANDLE_COUNT; k++) EXPECT_EQ(s->imageHandles[k] | s->soundHandles[k], 0);
    EXPECT_FALSE(s->animScratch.IsAllocated());
}

}  // namespace
