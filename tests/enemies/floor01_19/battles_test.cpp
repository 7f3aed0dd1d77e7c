// Whole battles against floor enemies, headless from the first frame to the
// scene the battle hands over to, with the game's own actions.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/enemies/floor01_19/floor_enemies.h"

using floor01_19_test::EnemyScene;

namespace {

// What the battle showed while it ran.
struct Seen {
    int frames = 0;
    int64_t lowestMemberHp = INT64_MAX;
    int64_t turnCounter[BATTLE_SLOT_COUNT] = {};
};

// Runs the battle until it leaves the battle scene: decides in the command
// menu (attack the first target), on the result screen and on the game-over
// screen.
Seen Drive(EnemyScene& s, int limit = 30000) {
    Seen seen;
    int key = 0;
    while (s.system->scene == SCENE_BATTLE && seen.frames < limit) {
        s.Frame(key);
        seen.frames++;
        CBattle& b = *s.battle;
        if (b.units[0] != nullptr) seen.lowestMemberHp = std::min(seen.lowestMemberHp, b.units[0]->hp);
        for (int e = 12; e < BATTLE_SLOT_COUNT; e++) {
            if (b.units[e] != nullptr) seen.turnCounter[e] = std::max(seen.turnCounter[e], b.units[e]->aiMemory[99]);
        }
        const int t = s.system->sceneTimer;
        key = 0;
        if (s.system->scene != SCENE_BATTLE) break;
        if (b.state == BATTLE_COMMAND && t >= 10 && t % 2 == 0) key = KEY_DECIDE;
        if (b.state == BATTLE_VICTORY && b.victoryStep == 0 && t >= 125) key = KEY_DECIDE;
        if (b.state == BATTLE_GAME_OVER && b.gameOverStep == 0 && t >= 240) key = KEY_DECIDE;
    }
    return seen;
}

}  // namespace

TEST(FloorEnemyBattles, ThePartyBeatsAnEnemyThatAttacksFirst) {
    EnemyScene s;
    s.Member(1, 0, 5000, 100000, 50);  // slower than the enemy, which acts first
    const int64_t money = s.party->money;
    s.Start(BATTLE_KIND_RANDOM, 101);
    Seen seen = Drive(s);
    EXPECT_EQ(s.system->scene, SCENE_DUNGEON) << "frames " << seen.frames;
    EXPECT_LT(seen.lowestMemberHp, 5000);  // its attack landed
    EXPECT_EQ(s.party->enemyDefeats[101], 1);
    EXPECT_GT(s.party->money, money);
}

TEST(FloorEnemyBattles, AStrongerEnemyWinsAndThePartyGoesToTown) {
    EnemyScene s;
    s.Member(1, 0, 60, 1, 20);
    s.Start(BATTLE_KIND_RANDOM, 108);
    Seen seen = Drive(s);
    EXPECT_EQ(s.system->scene, SCENE_TOWN) << "frames " << seen.frames;
    EXPECT_LE(seen.lowestMemberHp, 0);
    EXPECT_EQ(s.party->enemyDefeats[108], 0);
}

// A mixed group: each enemy acts by its own script, the counting ones count
// their turns, and every one of them is paid out when it falls.
TEST(FloorEnemyBattles, AGroupOfEnemiesIsDefeatedOneByOne) {
    EnemyScene s;
    s.Member(1, 0, 1000000, 100000, 150);
    s.Start(BATTLE_KIND_RANDOM, 101);
    s.battle->SpawnEnemy(12, 102, 2);
    s.battle->SpawnEnemy(14, 160, 1);
    s.battle->SpawnEnemy(15, 153, 1);
    Seen seen = Drive(s);
    EXPECT_EQ(s.system->scene, SCENE_DUNGEON) << "frames " << seen.frames;
    for (int id : {101, 102, 153, 160}) EXPECT_EQ(s.party->enemyDefeats[id], 1) << "enemy " << id;
    EXPECT_EQ(seen.turnCounter[12], 0);  // 102 does not count
    EXPECT_EQ(seen.turnCounter[13], 0);  // nor does 101
    EXPECT_GE(seen.turnCounter[14], 1);  // 160 and 153 do
    EXPECT_GE(seen.turnCounter[15], 1);
}
