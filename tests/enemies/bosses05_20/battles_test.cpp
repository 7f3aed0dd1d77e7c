// Whole battles against every boss of the set, headless from the first
// frame to the end of the battle: a party of four attacking, the game's own
// actions (each with its class).
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/enemies/bosses05_20/later_boss_scene.h"

using namespace later_bosses_test;

namespace {

// The battle of an id as its event sets it up.
void StartLineup(EnemyScene& s, int id) {
    s.battle->CreateFriends();
    for (const auto& [slot, enemy] : LineupOf(id)) {
        s.battle->SpawnEnemy(slot, enemy, 1);
        s.battle->rematchSlots[slot] = enemy;
    }
    for (int i = 0; i < 12; i++) s.battle->rematchSlots[i] = s.party->formation[i];
    s.battle->kind = BATTLE_KIND_BOSS;
    s.battle->state = BATTLE_INTRO;
    s.system->sceneTimer = 0;
    s.system->scene = SCENE_BATTLE;
}

}  // namespace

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
        // (and whatever it calls in or turns into).
        const int64_t atk = std::max<int64_t>(probe->stats[STAT_MAX_HP] + probe->stats[STAT_DEF] +
                                                  probe->stats[STAT_MND], 20000000);
        const int64_t spd = std::max<int64_t>(probe->stats[STAT_SPD] * 3 / 4, 10);
        DeleteUnit(probe);
        for (int slot = 0; slot < 4; slot++) {
            CCharacter* c = s.Member(slot + 1, slot, 1000000000000LL, atk, spd);
            // Proof against the ailments, instant death too, that some
            // bosses' spells carry.
            for (int j = 0; j <= STATE_DEATH; j++) c->statEffective[STAT_AILMENT_RESIST + j] = 1000;
        }
        StartLineup(s, id);
        SeedRandom(1000 + id);
        const BattleOutcome out = DriveBattle(s, 3000);
        CBattle::spellFactoryOverride = nullptr;
        EXPECT_NE(out.endState, -1) << "still fighting after " << out.frames << " frames";
        EXPECT_TRUE(out.commandMenu) << id << " ended in state " << out.endState << " after " << out.frames;
        // 9352 may take every turn back (its counter stays 0), yet it acts.
        EXPECT_TRUE(out.enemyTurns >= 1 || id == 9352);
        EXPECT_TRUE(out.enemyQueued);
        EXPECT_TRUE(out.endState == BATTLE_VICTORY || out.endState == BATTLE_ESCAPED ||
                    out.endState == BATTLE_GAME_OVER)
            << "state " << out.endState;
    }
}
