// The two skills the battle queues itself, played where the battle queues
// them: the first rush's advancer at kind 108 and the dragon's
// manifestation at kind 300, each after the last enemy falls to an attack.
#include <gtest/gtest.h>

#include "platform/platform.h"
#include "tests/support/spells/spell_harness.h"

namespace {

// Installed as the battle's enemy factory, so bosses brought in during play become test enemies.
// The id is kept because the tests recognise a boss by it, and the large HP keeps a new boss well
// away from zero. The unit is allocated here and handed to the caller.
CUnit* SpawnTestBoss(CBattle* battle, int slot, int id, int variant) {
    auto* e = new CSpellTestEnemy(battle, slot, id);
    e->stats[STAT_MAX_HP] = e->hp = 1000000;
    return e;
}

constexpr int ATTACK = 10000;

// Drives real battle frames instead of calling a hook directly. A test starts the battle at a
// given kind, fells the only enemy, and waits for the skill the battle then queues by itself.
class Enemy20150BattleFlow : public ::testing::Test {
protected:
    SpellHarness h;
    void SetUp() override {
        for (int n = 1; n <= 4; n++) h.AddMember(n, n - 1, 1000000, 100000);
        CBattle::enemyFactoryOverride = SpawnTestBoss;
    }
    // The override is static and outlives the fixture. Left in place, it would feed test bosses to
    // later tests in the same process.
    void TearDown() override { CBattle::enemyFactoryOverride = nullptr; }
    int IdAt(int slot) { return h.Unit(slot) != nullptr ? h.Unit(slot)->id : -1; }
    bool Playing(int spellId) {
        return h.battle->state == BATTLE_ACTION_PLAY && h.battle->currentSpell != nullptr &&
               h.battle->currentSpell->id == spellId;
    }
    // Runs frames until the action `spellId` starts to play.
    bool RunToPlay(int spellId, int limit = 600) {
        for (int i = 0; i < limit && !Playing(spellId); i++) h.Frame();
        return Playing(spellId);
    }
};

TEST_F(Enemy20150BattleFlow, TheAdvancerAtKind108BringsInTheThreeBossesOfTheNextStage) {
    h.Start(108);
    h.AddEnemy(13, 9160, 1);
    ASSERT_TRUE(h.Play(ATTACK, 0, 13));
    ASSERT_TRUE(RunToPlay(20172)) << "the last enemy's death queues the advancer";
    EXPECT_EQ(h.battle->actorSlot, 13);
    int frames = 0;
    // The cap of 200 turns an action that does not finish into a failed assertion below instead of
    // an endless loop.
    while (Playing(20172) && frames < 200) {
        h.Frame();
        frames++;
    }
    ASSERT_EQ(h.battle->state, BATTLE_AFTER_ACTION);
    EXPECT_GE(frames, 61) << "its animation runs frames 0-60 before the action ends";
    EXPECT_EQ(IdAt(12), -1);
    EXPECT_EQ(IdAt(13), 9180);
    EXPECT_EQ(IdAt(14), -1);
    EXPECT_EQ(IdAt(15), 9181);
    EXPECT_EQ(IdAt(16), 9182);
    EXPECT_EQ(h.battle->kind, 109);
    EXPECT_EQ(h.battle->actionGauge[13], 0) << "the advancer's gauge falls on the new boss";
    for (int i = 0; i < 30; i++) h.Frame();
    EXPECT_EQ(h.system->scene, SCENE_BATTLE) << "the battle goes on with the next stage";
    EXPECT_EQ(h.battle->kind, 109);
}

TEST_F(Enemy20150BattleFlow, TheManifestationAtKind300BringsInTheDragonOnFrame1040) {
    h.Start(300);
    h.AddEnemy(14, 9432, 1);
    ASSERT_TRUE(h.Play(ATTACK, 0, 14));
    ASSERT_TRUE(RunToPlay(20187)) << "the last enemy's death queues the manifestation";
    ASSERT_EQ(IdAt(14), 9432) << "the dying enemy waits with 1 HP";
    EXPECT_EQ(h.Unit(14)->hp, 1);
    EXPECT_EQ(h.Unit(14)->picture, 0) << "its picture is released";
    int replacedAt = -1, doneAt = -1, lastFrame = -1;
    while (Playing(20187) && lastFrame < 1400) {
        h.Frame();
        // The frame just run may have ended the action. The scene timer would then no longer count
        // the animation's frames, so it must not reach lastFrame.
        if (!Playing(20187)) break;
        lastFrame = h.system->sceneTimer;
        if (replacedAt < 0 && IdAt(13) == 9435) {
            replacedAt = lastFrame;
            EXPECT_EQ(IdAt(14), -1);
            EXPECT_EQ(h.battle->kind, 301);
            EXPECT_EQ(h.battle->actorSlot, 13);
        }
        // Until the dragon stands in slot 13, the dying enemy has to keep slot 14 on each frame.
        if (replacedAt < 0) {
            ASSERT_EQ(IdAt(14), 9432) << "frame " << lastFrame;
        }
        if (doneAt < 0 && h.battle->animResult == ANIM_DONE) doneAt = lastFrame;
    }
    EXPECT_EQ(replacedAt, 1040);
    // The animation covers frames 0 to 1279, so 1280 is the first frame that reports the end.
    EXPECT_EQ(doneAt, 1280);
    ASSERT_EQ(h.battle->state, BATTLE_AFTER_ACTION);
    EXPECT_EQ(h.battle->actionGauge[13], 0) << "the manifestation's gauge falls on the dragon";
    for (int slot : {12, 14, 15, 16}) EXPECT_EQ(IdAt(slot), -1) << slot;
    for (int i = 0; i < 30; i++) h.Frame();
    EXPECT_EQ(h.system->scene, SCENE_BATTLE) << "the battle goes on against the dragon";
    EXPECT_EQ(h.battle->kind, 301);
}

}  // namespace
