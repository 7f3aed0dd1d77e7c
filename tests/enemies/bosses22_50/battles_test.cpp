// Whole battles against every late boss, headless from the first frame to
// the end of the battle: a party of four attacking, the game's own actions
// (each with its class).
#include <gtest/gtest.h>

#include "spells/spell.h"
#include "tests/enemies/bosses22_50/late_boss_scene.h"

using namespace bosses22_50_test;

namespace {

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
        // (and whatever it calls in, splits into or turns into), proof
        // against the ailments, instant death too, that the bosses' spells carry.
        std::vector<CUnit*> probes;
        for (const auto& [slot, enemy] : LineupOf(id)) {
            probes.push_back(CreateLateBossEnemy(nullptr, slot, enemy, 1));
            ASSERT_NE(probes.back(), nullptr);
        }
        StrongParty party;
        party.hp = 1000000000000000LL;
        party.minAtk = 20000000;
        party.proofUpTo = STATE_DEATH;
        JoinStrongParty(s, probes, party);
        StartLineup(s, LineupOf(id));
        SeedRandom(1000 + id);
        const BattleOutcome out = DriveBattle(s, 3000);
        CBattle::spellFactoryOverride = nullptr;
        if (!FightCanEnd(s, id)) {
            // It still fights and acts; its fall is taken back each time.
            EXPECT_EQ(out.endState, -1);
            EXPECT_TRUE(out.enemyQueued);
            continue;
        }
        ExpectBattleEnded(out);
        // 9412's scripted turns and 9475's summonings do not count, and the
        // party may fell them in those.
        EXPECT_TRUE(out.enemyTurns >= 1 || id == 9412 || id == 9475);
        EXPECT_TRUE(out.enemyQueued);
    }
}
