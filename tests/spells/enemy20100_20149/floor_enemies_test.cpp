// The floor enemies 101-299 with the skills of this block: none of the
// actions their scripts queue is dropped, and the enemies that act only
// through these skills fight whole battles to their end.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "spells/spell_factory.h"
#include "tests/enemies/floor01_19/floor_enemies.h"
#include "tests/support/spells/floor_queues.h"

using floor01_19_test::EnemyScene;
using floor01_19_test::FloorEnemyIds;

namespace {

// Every enemy skill a floor enemy's script queues over many turns builds a
// class.
TEST(FloorEnemiesWithTheseSkills, NoQueuedEnemySkillIsDropped) {
    std::map<int, std::set<int>> unbuilt;  // action id -> enemies that queue it
    int fromThisBlock = 0;
    EnemyScene s;
    spell_checks::ForEveryQueuedAction(s, FloorEnemyIds(), [&](int id, const QueuedAction& q) {
        if (q.spellId < 20000 || q.spellId > 20199) return;
        if (q.spellId >= 20100 && q.spellId <= 20199) fromThisBlock++;
        CSpell* spell = CreateSpell(q.spellId, q.level, s.battle.get());
        if (spell == nullptr) unbuilt[q.spellId].insert(id);
        else DeleteSpell(spell);
    });
    EXPECT_GT(fromThisBlock, 0);
    for (const auto& [spellId, enemies] : unbuilt) {
        ADD_FAILURE() << "action " << spellId << " is dropped (queued by enemy " << *enemies.begin() << " and "
                      << enemies.size() - 1 << " more)";
    }
}

// The enemies that act only through skills of this block: a battle per id
// with a party of four attacking runs to its end.
TEST(FloorEnemiesWithTheseSkills, TheirBattlesRunToTheEnd) {
    for (int id : {230, 263, 265, 267, 281, 296, 299}) {
        SCOPED_TRACE(id);
        SeedRandom(1234);
        EnemyScene s;
        for (int n = 1; n <= 4; n++) s.Member(n, n - 1, 1000000, 1000000, 60);
        s.Start(BATTLE_KIND_RANDOM, id);
        int frames = 0, key = 0, plays = 0;  // plays: frames of enemy actions
        while (s.system->scene == SCENE_BATTLE && frames < 6000) {
            s.Frame(key);
            frames++;
            CBattle& b = *s.battle;
            if (b.state == BATTLE_ACTION_PLAY && b.actorSlot >= 12 && b.currentSpell != nullptr) plays++;
            const int t = s.system->sceneTimer;
            key = 0;
            if (s.system->scene != SCENE_BATTLE) break;
            if (b.state == BATTLE_COMMAND && t >= 10 && t % 2 == 0) key = KEY_DECIDE;
            if (b.state == BATTLE_VICTORY && b.victoryStep == 0 && t >= 125) key = KEY_DECIDE;
            if (b.state == BATTLE_GAME_OVER && b.gameOverStep == 0 && t >= 240) key = KEY_DECIDE;
        }
        EXPECT_NE(s.system->scene, SCENE_BATTLE) << "still fighting after " << frames << " frames, state "
                                                 << s.battle->state << " actor " << s.battle->actorSlot
                                                 << " spell " << (s.battle->currentSpell ? s.battle->currentSpell->id : -1)
                                                 << " hp13 " << (s.battle->units[13] ? s.battle->units[13]->hp : -1)
                                                 << " plays " << plays;
        EXPECT_GT(plays, 0) << "the enemy acted";
    }
}

}  // namespace
