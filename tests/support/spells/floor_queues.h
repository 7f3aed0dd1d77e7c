// The actions the floor enemies' scripts queue, for the spell sets whose
// skills those enemies cast: each enemy alone at slot 13 (beside enemy 101
// at 12) chooses its action over 60 turns, hurt to a quarter of its HP from
// turn 30 on (the scripts that change when hurt).
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "battle/battle.h"

namespace spell_checks {

// `Scene` is the floor enemies' test scene (FrontRow, Spawn, TakeQueue).
template <class Scene>
void ForEveryQueuedAction(Scene& s, const std::vector<int>& ids,
                          const std::function<void(int enemy, const QueuedAction& q)>& each) {
    s.FrontRow({0, 1, 2, 3});
    s.Spawn(12, 101, 1);
    for (int id : ids) {
        CUnit* u = s.Spawn(13, id, 1);
        ASSERT_NE(u, nullptr) << id;
        for (int turn = 0; turn < 60; turn++) {
            if (turn == 30) u->hp = u->stats[STAT_MAX_HP] / 4;
            u->ChooseAction();
            for (const QueuedAction& q : s.TakeQueue()) each(id, q);
        }
    }
}

}  // namespace spell_checks
