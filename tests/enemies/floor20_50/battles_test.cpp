// Whole battles against every enemy of the set, headless from the first
// frame to the battle's end: a party of four attacking, the game's own
// actions (each with its class).
#include <gtest/gtest.h>

#include "tests/enemies/floor20_50/upper_scene.h"

using namespace upper_test;

// Each enemy fights alone, in the variant the encounter tables ask of it
// (the second set where a table asks for it), and takes its turns until a
// party of four strong members wins, or it escapes.
TEST(UpperFloorBattles, EveryBattleEnds) {
    EnemyScene s;
    for (int id : UpperIds()) {
        for (int variant : {1, 2}) {
            if (variant == 2 && !HasSecondSet(id, 2)) continue;
            SCOPED_TRACE(testing::Message() << "enemy " << id << " variant " << variant);
            CUnit* probe = CreateFloor20To50Enemy(nullptr, 13, id, variant);
            ASSERT_NE(probe, nullptr);
            // Members that outlast the enemy (proof against its ailments), let
            // it act first and then fell it.
            const int64_t atk = probe->stats[STAT_MAX_HP] + probe->stats[STAT_DEF] + probe->stats[STAT_MND];
            const int64_t spd = std::max<int64_t>(probe->stats[STAT_SPD] * 3 / 4, 10);
            const int64_t enemySpd = probe->stats[STAT_SPD];
            DeleteUnit(probe);
            // An enemy that flees before the party's first turn is fought again
            // by a party that cannot hurt it, whose leader is as fast as it (the
            // party wins the ties) and the others slow, until it flees.
            BattleOutcome out;
            for (int attempt = 0; attempt < 2 && !out.commandMenu; attempt++) {
                s.battle->Reset();
                s.system->scene = SCENE_DUNGEON;
                CBattle::spellFactoryOverride = FailOnMissingSkills;
                for (int slot = 0; slot < 4; slot++) {
                    CCharacter* c = attempt == 0 ? s.Member(slot + 1, slot, 1000000000000LL, atk, spd)
                                                 : s.Member(slot + 1, slot, 1000000000000LL, 1, slot == 0 ? enemySpd : 1);
                    for (int k = STAT_AILMENT_RESIST; k < STAT_AILMENT_RESIST + 7; k++) c->statEffective[k] = 1000;
                }
                s.Start(BATTLE_KIND_RANDOM, id);
                if (variant == 2) s.battle->SpawnEnemy(13, id, 2);
                SeedRandom(2000 + id);
                out = DriveBattle(s, 3000);
                CBattle::spellFactoryOverride = nullptr;
            }
            EXPECT_NE(out.endState, -1) << "still fighting after " << out.frames << " frames, " << out.enemyTurns << " enemy turns";
            EXPECT_TRUE(out.commandMenu) << "ended in state " << out.endState << " after " << out.frames << " frames";
            EXPECT_GE(out.enemyTurns, 1);
        }
    }
}
