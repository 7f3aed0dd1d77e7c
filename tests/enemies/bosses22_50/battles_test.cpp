// Whole battles against every late boss, headless from the first frame to
// the end of the battle: a party of four attacking, the game's own actions
// (each with its class).
#include <gtest/gtest.h>

#include <algorithm>

#include "spells/spell.h"
#include "tests/enemies/bosses22_50/late_boss_scene.h"

using namespace bosses22_50_test;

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

// The skills with which the battle carries a fight on after an enemy's
// fall: the floor-30 crystal breaks into its shards (20601), the last shard
// into the core (20592). Until they are built the fallen enemy stands again
// at 1 HP each time and the fight cannot end.
bool FightCanEnd(EnemyScene& s, int id) {
    std::vector<int> chain;
    if (id == 9451) chain = {20601, 20592};
    if (id == 9452 || id == 9453) chain = {20592};
    for (int spell : chain) {
        CSpell* built = CreateSpell(spell, 1, s.battle.get());
        if (built == nullptr) return false;
        DeleteSpell(built);
    }
    return true;
}

}  // namespace

// Each enemy of the set fights in its lineup and takes its turns until a
// party of four strong members wins (or it leaves the battle).
TEST(LateBossBattles, EveryBossFightEnds) {
    EnemyScene s;
    for (int id : LateBossIds()) {
        SCOPED_TRACE(testing::Message() << "enemy " << id);
        s.battle->Reset();
        s.system->scene = SCENE_DUNGEON;
        CBattle::spellFactoryOverride = FailOnMissingSkills;
        // Members that outlast any boss, let it act first and then fell it
        // (and whatever it calls in, splits into or turns into).
        int64_t atk = 20000000, spd = 10;
        for (const auto& [slot, enemy] : LineupOf(id)) {
            CUnit* probe = CreateLateBossEnemy(nullptr, slot, enemy, 1);
            ASSERT_NE(probe, nullptr);
            atk = std::max(atk, probe->stats[STAT_MAX_HP] + probe->stats[STAT_DEF] + probe->stats[STAT_MND]);
            spd = std::max(spd, probe->stats[STAT_SPD] * 3 / 4);
            DeleteUnit(probe);
        }
        for (int slot = 0; slot < 4; slot++) {
            CCharacter* c = s.Member(slot + 1, slot, 1000000000000000LL, atk, spd);
            // Proof against the ailments, instant death too, that the bosses' spells carry.
            for (int j = 0; j <= STATE_DEATH; j++) c->statEffective[STAT_AILMENT_RESIST + j] = 1000;
        }
        StartLineup(s, id);
        SeedRandom(1000 + id);
        const BattleOutcome out = DriveBattle(s, 3000);
        CBattle::spellFactoryOverride = nullptr;
        if (!FightCanEnd(s, id)) {
            // It still fights and acts; its fall is taken back each time.
            EXPECT_EQ(out.endState, -1);
            EXPECT_TRUE(out.enemyQueued);
            continue;
        }
        EXPECT_NE(out.endState, -1) << "still fighting after " << out.frames << " frames";
        EXPECT_TRUE(out.commandMenu) << id << " ended in state " << out.endState << " after " << out.frames;
        // 9412's scripted turns and 9475's summonings do not count, and the
        // party may fell them in those.
        EXPECT_TRUE(out.enemyTurns >= 1 || id == 9412 || id == 9475);
        EXPECT_TRUE(out.enemyQueued);
        EXPECT_TRUE(out.endState == BATTLE_VICTORY || out.endState == BATTLE_ESCAPED ||
                    out.endState == BATTLE_GAME_OVER)
            << "state " << out.endState;
    }
}
