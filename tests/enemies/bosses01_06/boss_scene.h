// The ids of the set of the bosses of floors 1-6 (the roaming enemies, the
// floor bosses and the re-fights) and the actions their scripts queue, for
// the tests of the set; the scene and the checks are the enemy test kit's.
#pragma once

#include <vector>

#include "enemies/bosses01_06/boss_set.h"
#include "tests/support/enemies/enemy_checks.h"

namespace bosses_test {

using namespace enemy_test;

inline const std::vector<int>& RoamingIds() {
    static const std::vector<int> ids = {8001, 8002, 8040, 8060, 8061, 8070, 8090, 8100, 8101, 8150, 8160, 8170};
    return ids;
}
inline const std::vector<int>& FloorBossIds() {
    static const std::vector<int> ids = {9001, 9002, 9003, 9004, 9030, 9031, 9032, 9037,
                                         9040, 9041, 9042, 9050, 9051, 9060, 9061};
    return ids;
}
inline const std::vector<int>& RefightIds() {
    static const std::vector<int> ids = {9301, 9302, 9303, 9304, 9305, 9306, 9307,
                                         9308, 9309, 9310, 9311, 9312, 9313, 9314};
    return ids;
}
inline std::vector<int> BossIds() {
    std::vector<int> ids = RoamingIds();
    ids.insert(ids.end(), FloorBossIds().begin(), FloorBossIds().end());
    ids.insert(ids.end(), RefightIds().begin(), RefightIds().end());
    return ids;
}

// A queued action of a boss script: its own actor, a battle slot as target,
// a real action id (the roster spells, the common actions, the enemy
// skills) and a level.
inline const ActionKinds& BossActions() {
    static const ActionKinds kinds{{{500, 799}, {10000, 10099}, {20000, 20606}}, 16, nullptr};
    return kinds;
}
inline void ExpectPlausibleAction(const QueuedAction& q, int actorSlot) { ExpectAction(q, actorSlot, BossActions()); }

}  // namespace bosses_test
