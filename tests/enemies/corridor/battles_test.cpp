// Whole battles against every corridor enemy, headless from the first frame
// to the battle's end: a party of four attacking, the game's own actions
// (each with its class).
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/enemies/corridor/corridor_scene.h"

using namespace corridor_test;

namespace battle_cases {
namespace {

struct Outcome {
    int frames = 0;
    bool commandMenu = false;
    int64_t enemyTurns = 0;
    int endState = -1;
};

// Runs the battle until it ends in victory, escape or defeat, deciding in
// the command menu (attack the first target).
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
}  // namespace battle_cases

using namespace battle_cases;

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
        // Members that outlast the enemy (proof against its ailments), let it
        // act first and then fell it.
        const int64_t atk = probe->stats[STAT_MAX_HP] + probe->stats[STAT_DEF] + probe->stats[STAT_MND];
        const int64_t spd = std::max<int64_t>(probe->stats[STAT_SPD] * 2 / 3, 10);
        s.battle->Reset();
        s.system->scene = SCENE_DUNGEON;
        CBattle::spellFactoryOverride = FailOnMissingSkills;
        for (int slot = 0; slot < 4; slot++) {
            CCharacter* c = s.Member(slot + 1, slot, 1000000000000LL, atk, spd);
            for (int k = STAT_AILMENT_RESIST; k < STAT_AILMENT_RESIST + 7; k++) c->statEffective[k] = 1000;
        }
        SeedRandom(1);  // the level the probe was built at
        s.Start(BATTLE_KIND_RANDOM, id);
        SeedRandom(3000 + id);
        const Outcome out = Drive(s, 3000);
        CBattle::spellFactoryOverride = nullptr;
        EXPECT_EQ(out.endState, BATTLE_VICTORY) << "after " << out.frames << " frames, " << out.enemyTurns
                                                << " enemy turns";
        EXPECT_TRUE(out.commandMenu);
        EXPECT_GE(out.enemyTurns, 1);
    }
}
