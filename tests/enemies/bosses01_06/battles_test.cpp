// Whole battles against every boss of the set, headless from the first
// frame to the scene the battle hands over to: a party of four attacking,
// the game's own actions (each with its class).
#include <gtest/gtest.h>

#include "tests/enemies/bosses01_06/boss_scene.h"

using namespace bosses_test;

// Each enemy of the set fights as its callers set it up (the trio of floor
// 18 together) and takes its turns until a party of four strong members wins.
TEST(BossBattles, EveryBossFightEnds) {
    EnemyScene s;
    for (int id : BossIds()) {
        SCOPED_TRACE(testing::Message() << "enemy " << id);
        s.battle->Reset();
        s.system->scene = SCENE_DUNGEON;
        CBattle::spellFactoryOverride = FailOnMissingSkills;
        CUnit* probe = CreateBossEnemy(nullptr, 13, id, 0);
        ASSERT_NE(probe, nullptr);
        JoinStrongParty(s, {probe});
        s.Start(BATTLE_KIND_BOSS, id == 9311 || id == 9312 ? 9310 : id);
        if (id >= 9310 && id <= 9312) {
            s.battle->SpawnEnemy(15, 9311, 1);
            s.battle->SpawnEnemy(16, 9312, 1);
        }
        SeedRandom(1000 + id);
        const BattleOutcome out = DriveBattle(s, 3000);
        CBattle::spellFactoryOverride = nullptr;
        ExpectBattleEnded(out);
        EXPECT_GE(out.enemyTurns, 1);
    }
}
