// Whole battles against every boss of the set, headless from the first
// frame to the end of the battle: a party of four attacking, the game's own
// actions (each with its class).
#include <gtest/gtest.h>

#include "tests/enemies/bosses05_20/later_boss_scene.h"

using namespace later_bosses_test;

// Each enemy of the set fights in its lineup and takes its turns until a
// party of four strong members wins (or it leaves the battle).
TEST(LaterBossBattles, EveryBossFightEnds) {
    EnemyScene s;
    for (int id : LaterBossIds()) {
        SCOPED_TRACE(testing::Message() << "enemy " << id);
        s.battle->Reset();
        s.system->scene = SCENE_DUNGEON;
        CBattle::spellFactoryOverride = FailOnMissingSkills;
        CUnit* probe = CreateLaterBossEnemy(nullptr, 13, id, 1);
        ASSERT_NE(probe, nullptr);
        // Members that outlast any boss, let it act first and then fell it
        // (and whatever it calls in or turns into), proof against the
        // ailments, instant death too, that some bosses' spells carry.
        StrongParty party;
        party.minAtk = 20000000;
        party.proofUpTo = STATE_DEATH;
        JoinStrongParty(s, {probe}, party);
        StartLineup(s, LineupOf(id));
        SeedRandom(1000 + id);
        const BattleOutcome out = DriveBattle(s, 3000);
        CBattle::spellFactoryOverride = nullptr;
        ExpectBattleEnded(out);
        // 9352 may take every turn back (its counter stays 0), yet it acts.
        EXPECT_TRUE(out.enemyTurns >= 1 || id == 9352);
        EXPECT_TRUE(out.enemyQueued);
    }
}
