// A battle scene with the game's own enemy and action factories, for the
// floor enemies of ids 101-299: the ids of the set, a front row to aim at,
// and the actions a script queued.
#pragma once

#include <vector>

#include "enemies/enemy_factory.h"
#include "tests/present_fixture/fixture.h"

namespace enemies12 {

// Every id the factory serves from the floor-enemy set.
inline std::vector<int> FloorEnemyIds() {
    std::vector<int> ids;
    int count = 0;
    const EnemyBlock* blocks = EnemyBlocks(&count);
    for (int b = 0; b < count; b++) {
        if (blocks[b].create != CreateFloor01To19Enemy) continue;
        for (int r = 0; r < blocks[b].runCount; r++) {
            for (int id = blocks[b].runs[r].first; id <= blocks[b].runs[r].last; id++) ids.push_back(id);
        }
    }
    return ids;
}

struct EnemyScene : fixture::Scene {
    EnemyScene() {
        CBattle::spellFactoryOverride = nullptr;
        CBattle::enemyFactoryOverride = nullptr;
        for (auto& q : battle->actionQueue) q = {-1, -1, -1, -1};
    }

    // Members 1.. in the given front-row slots, sturdy and slow.
    void FrontRow(std::initializer_list<int> slots) {
        int number = 1;
        for (int s : slots) Member(number++, s, 1000000, 10, 1);
        battle->CreateFriends();
    }

    CUnit* Spawn(int slot, int id, int variant) {
        battle->SpawnEnemy(slot, id, variant);
        return battle->units[slot];
    }

    // The queued actions, in queue order; the queue is emptied.
    std::vector<QueuedAction> TakeQueue() {
        std::vector<QueuedAction> out;
        for (auto& q : battle->actionQueue) {
            if (q.spellId != -1) out.push_back(q);
            q = {-1, -1, -1, -1};
        }
        return out;
    }

    // One call of the unit's script; the single action it must queue.
    QueuedAction Turn(CUnit* unit) {
        unit->ChooseAction();
        std::vector<QueuedAction> q = TakeQueue();
        EXPECT_EQ(q.size(), 1u) << "enemy " << unit->id;
        return q.empty() ? QueuedAction{-1, -1, -1, -1} : q[0];
    }
};

}  // namespace enemies12
