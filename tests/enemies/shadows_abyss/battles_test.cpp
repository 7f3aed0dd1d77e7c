// The shadows' turns, and whole battles against every shadow, headless from
// the first frame to the scene the battle hands over to: a party of four
// attacking, the game's own actions (each with its class).
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/enemies/shadows_abyss/shadow_scene.h"

using namespace shadows_test;

namespace {

std::vector<int> AllIds() {
    std::vector<int> ids = AbyssIds();
    for (int id : HeavenIds()) ids.push_back(id);
    return ids;
}

}  // namespace

// Every call draws its roll, counts its turn or leaves it uncounted, and
// queues one action of the shadow at the front row or at itself.
TEST(ShadowScripts, EveryTurnCountsAndQueuesOneAction) {
    EnemyScene s;
    s.FrontRow({0, 1, 2, 3});
    s.battle->actorSlot = 13;
    for (int id : AllIds()) {
        SCOPED_TRACE(testing::Message() << "enemy " << id);
        CUnit* u = s.Spawn(13, id, 1);
        ASSERT_NE(u, nullptr);
        for (int turn = 1; turn <= 3; turn++) {
            SeedRandom(7);
            const int64_t before = u->aiMemory[99];
            const QueuedAction q = s.Turn(u);
            EXPECT_GE(DrawsSince(7), 1);
            ExpectShadowAction(q, 13);
            EXPECT_TRUE(q.targetSlot <= 3 || q.targetSlot == 13) << "target " << q.targetSlot;
            const int64_t counted = u->aiMemory[99] - before;  // 0 for an uncounted turn
            EXPECT_TRUE(counted == 0 || counted == 1) << counted;
        }
    }
}

// Each shadow fights as its callers set it up (the abyss shadows at the
// corridor level of a deep preparation floor) and takes its turns until a
// party of four strong members wins.
TEST(ShadowBattles, EveryShadowFightEnds) {
    EnemyScene s;
    for (int id : AllIds()) {
        SCOPED_TRACE(testing::Message() << "enemy " << id);
        s.battle->Reset();
        s.system->scene = SCENE_DUNGEON;
        s.dungeon->EnemyLv = 2090;
        CBattle::spellFactoryOverride = FailOnMissingSkills;
        CUnit* probe = CreateEnemy(s.battle.get(), 13, id, 1);
        ASSERT_NE(probe, nullptr);
        // Members that outlast any shadow, let it act first and then fell it.
        const int64_t atk = probe->stats[STAT_MAX_HP] + probe->stats[STAT_DEF] + probe->stats[STAT_MND];
        const int64_t spd = std::max<int64_t>(probe->stats[STAT_SPD] * 3 / 4, 10);
        DeleteUnit(probe);
        for (int slot = 0; slot < 4; slot++) s.Member(slot + 1, slot, 1000000000000LL, atk, spd);
        s.Start(BATTLE_KIND_BOSS, id);
        SeedRandom(1000 + id);
        const BattleOutcome out = DriveBattle(s, 6000);
        CBattle::spellFactoryOverride = nullptr;
        EXPECT_NE(out.endState, -1) << "still fighting after " << out.frames << " frames";
        EXPECT_TRUE(out.commandMenu);
        // The shadow took a turn (an uncounted opener leaves its counter at 0).
        EXPECT_TRUE(out.enemyQueued);
        EXPECT_TRUE(out.endState == BATTLE_VICTORY || out.endState == BATTLE_ESCAPED ||
                    out.endState == BATTLE_GAME_OVER)
            << "state " << out.endState;
    }
}
