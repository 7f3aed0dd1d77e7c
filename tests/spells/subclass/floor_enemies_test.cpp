// The floor enemies 101-299, two of which cast subclass skills: none of the
// actions their scripts queue is dropped, and a battle per id with a party
// of four attacking runs to its end with the enemy acting.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "spells/spell_factory.h"
#include "tests/enemies/floor01_19/floor_enemies.h"
#include "tests/support/spells/floor_queues.h"

using floor01_19_test::EnemyScene;
using floor01_19_test::FloorEnemyIds;

namespace {

// Every action a floor enemy's script queues over many turns, hurt or not,
// builds a class.
TEST(SubclassFloorEnemies, NoQueuedActionIsDropped) {
    std::map<int, std::set<int>> dropped;  // action id -> enemies that queue it
    std::map<int, std::set<int>> subclassSkills;  // enemy -> the subclass skills it queues
    EnemyScene s;
    spell_checks::ForEveryQueuedAction(s, FloorEnemyIds(), [&](int id, const QueuedAction& q) {
        if (q.spellId >= 1300 && q.spellId <= 1499) subclassSkills[id].insert(q.spellId);
        CSpell* spell = CreateSpell(q.spellId, q.level, s.battle.get());
        if (spell == nullptr) dropped[q.spellId].insert(id);
        else DeleteSpell(spell);
    });
    for (const auto& [spellId, enemies] : dropped) {
        ADD_FAILURE() << "action " << spellId << " is dropped (queued by enemy " << *enemies.begin() << " and "
                      << enemies.size() - 1 << " more)";
    }
    EXPECT_EQ(subclassSkills, (std::map<int, std::set<int>>{{184, {1330}}, {235, {1321}}}));
}

// A battle per id, from a fixed seed, with the party attacking: it reaches
// its victory, defeat or escape, and the enemy got to act.
TEST(SubclassFloorEnemies, EveryFloorEnemysBattleRunsToItsEnd) {
    EnemyScene s;  // one scene, its battle reset for each id
    for (int id : FloorEnemyIds()) {
        SCOPED_TRACE(id);
        s.battle->Reset();
        SeedRandom(5000 + id);
        // A party that cannot miss: some enemies evade a thousand times more
        // than a plain member's accuracy.
        for (int n = 1; n <= 4; n++) s.Member(n, n - 1, 1000000, 1000000, 200)->statEffective[STAT_ACC] = 20000;
        s.Start(BATTLE_KIND_RANDOM, id);
        int frames = 0, key = 0, plays = 0;
        bool playing = false, opened = false;
        auto over = [&] {
            const int state = s.battle->state;
            return s.system->scene != SCENE_BATTLE || state == BATTLE_VICTORY || state == BATTLE_GAME_OVER ||
                   state == BATTLE_ESCAPED;
        };
        while (!over() && frames < 3000) {
            s.Frame(key);
            frames++;
            CBattle& b = *s.battle;
            // The enemy opens the battle, so that the swift party does not
            // strike it down before it has acted.
            if (!opened && b.state == BATTLE_TURN_FLOW) {
                b.actionGauge[13] = GAUGE_READY;
                opened = true;
            }
            const bool enemyPlays = b.state == BATTLE_ACTION_PLAY && b.actorSlot >= 12 && b.currentSpell != nullptr;
            plays += enemyPlays && !playing;
            playing = enemyPlays;
            const int t = s.system->sceneTimer;
            key = 0;
            if (s.system->scene != SCENE_BATTLE) break;
            if (b.state == BATTLE_COMMAND && t >= 10 && t % 2 == 0) key = KEY_DECIDE;
        }
        EXPECT_TRUE(over())
            << "still fighting after " << frames << " frames, state " << s.battle->state << " actor "
            << s.battle->actorSlot << " spell " << (s.battle->currentSpell ? s.battle->currentSpell->id : -1) << " hp13 "
            << (s.battle->units[13] ? s.battle->units[13]->hp : -1) << " member hp "
            << (s.battle->units[0] ? s.battle->units[0]->hp : -1);
        EXPECT_GT(plays, 0) << "the enemy acted";
    }
}

}  // namespace
