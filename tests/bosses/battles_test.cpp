// Whole battles against every boss of the set, headless from the first
// frame to the scene the battle hands over to: a party of four attacking,
// the game's own actions (skills not built yet stand in as waiting).
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/bosses/boss_scene.h"

using namespace bosses_test;

namespace {

struct Outcome {
    int frames = 0;
    bool commandMenu = false;
    int64_t enemyTurns = 0;
    int endState = -1;
};

// Runs the battle until it ends in victory, escape or defeat, deciding in
// the command menu (attack the first target). What the battle does after
// its end is the same for every enemy and is played by the game-level tests.
Outcome Drive(EnemyScene& s, int limit) {
    Outcome out;
    int key = 0;
    while (s.system->scene == SCENE_BATTLE && out.frames < limit) {
        s.Frame(key);
        out.frames++;
        CBattle& b = *s.battle;
        if (b.state == BATTLE_VICTORY || b.state == BATTLE_ESCAPED || b.state == BATTLE_GAME_OVER) {
            out.endState = b.state;
            break;
        }
        for (int e = 12; e < BATTLE_SLOT_COUNT; e++) {
            if (b.units[e] != nullptr) out.enemyTurns = std::max(out.enemyTurns, b.units[e]->aiMemory[99]);
        }
        const int t = s.system->sceneTimer;
        key = 0;
        if (b.state == BATTLE_COMMAND) out.commandMenu = true;
        if (b.state == BATTLE_COMMAND && t >= 10 && t % 2 == 0) key = KEY_DECIDE;
    }
    return out;
}

}  // namespace

// Each enemy of the set fights as its callers set it up (the trio of floor
// 18 together) and takes its turns until a party of four strong members wins.
TEST(BossBattles, EveryBossFightEnds) {
    EnemyScene s;
    for (int id : BossIds()) {
        SCOPED_TRACE(testing::Message() << "enemy " << id);
        s.battle->Reset();
        s.system->scene = SCENE_DUNGEON;
        CBattle::spellFactoryOverride = StandInForMissingSkills;
        CUnit* probe = CreateBossEnemy(nullptr, 13, id, 0);
        ASSERT_NE(probe, nullptr);
        // Members that outlast any boss, let it act first and then fell it.
        const int64_t atk = probe->stats[STAT_MAX_HP] + probe->stats[STAT_DEF] + probe->stats[STAT_MND];
        const int64_t spd = std::max<int64_t>(probe->stats[STAT_SPD] * 3 / 4, 10);
        DeleteUnit(probe);
        for (int slot = 0; slot < 4; slot++) s.Member(slot + 1, slot, 1000000000000LL, atk, spd);
        s.Start(BATTLE_KIND_BOSS, id == 9311 || id == 9312 ? 9310 : id);
        if (id >= 9310 && id <= 9312) {
            s.battle->SpawnEnemy(15, 9311, 1);
            s.battle->SpawnEnemy(16, 9312, 1);
        }
        SeedRandom(1000 + id);
        const Outcome out = Drive(s, 3000);
        CBattle::spellFactoryOverride = nullptr;
        EXPECT_NE(out.endState, -1) << "still fighting after " << out.frames << " frames";
        EXPECT_TRUE(out.commandMenu);
        EXPECT_GE(out.enemyTurns, 1);
        EXPECT_TRUE(out.endState == BATTLE_VICTORY || out.endState == BATTLE_ESCAPED ||
                    out.endState == BATTLE_GAME_OVER)
            << "state " << out.endState;
    }
}
