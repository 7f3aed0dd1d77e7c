// Whole battles against every corridor enemy, headless from the first frame
// to the battle's end: a party of four attacking, the game's own actions
// (each with its class).
#include <gtest/gtest.h>

#include "tests/enemies/corridor/corridor_scene.h"

using namespace corridor_test;

// Each enemy fights alone at the level of a shallow corridor floor and takes
// its turns until a party of four strong members wins.
TEST(CorridorBattles, EveryBattleEnds) {
    EnemyScene s;
    for (int id : CorridorIds()) {
        SCOPED_TRACE(testing::Message() << "enemy " << id);
        s.dungeon->EnemyLv = 203;
        SeedRandom(1);
        CUnit* probe = s.Spawn(16, id, 1);
        ASSERT_NE(probe, nullptr);
        s.battle->units[16] = nullptr;  // the probe, deleted by the party's making
        s.battle->Reset();
        s.system->scene = SCENE_DUNGEON;
        CBattle::spellFactoryOverride = FailOnMissingSkills;
        // Members that outlast the enemy (proof against its ailments), let it
        // act first and then fell it.
        JoinStrongParty(s, {probe}, {1000000000000LL, 0, 2, 3, 6});
        SeedRandom(1);  // the level the probe was built at
        s.Start(BATTLE_KIND_RANDOM, id);
        SeedRandom(3000 + id);
        const BattleOutcome out = DriveBattle(s, 3000);
        CBattle::spellFactoryOverride = nullptr;
        EXPECT_EQ(out.endState, BATTLE_VICTORY) << "after " << out.frames << " frames, " << out.enemyTurns
                                                << " enemy turns";
        EXPECT_TRUE(out.commandMenu);
        EXPECT_GE(out.enemyTurns, 1);
    }
}
