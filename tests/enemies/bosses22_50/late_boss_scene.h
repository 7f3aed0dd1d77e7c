// The ids of the set of the late bosses, the variants their callers pass,
// the actions their scripts queue and the battle lineups they are fought
// in, for the tests of the set; the scene and the checks are the enemy test
// kit's.
#pragma once

#include <map>
#include <vector>

#include "enemies/bosses22_50/bosses22_50_set.h"
#include "tests/support/enemies/enemy_checks.h"

namespace bosses22_50_test {

using namespace enemy_test;

inline const std::vector<int>& LateBossIds() {
    static const std::vector<int> ids = {
        9400, 9401, 9402, 9403, 9410, 9411, 9412, 9413, 9420, 9421, 9422, 9423, 9424, 9430, 9431, 9432,
        9433, 9434, 9435, 9436, 9440, 9441, 9442, 9443, 9444, 9445, 9446, 9450, 9451, 9452, 9453, 9454,
        9460, 9461, 9465, 9466, 9467, 9470, 9475, 9476, 9477, 9478, 9479, 9480, 9481, 9490, 9491, 9492};
    return ids;
}

// Every variant a caller of the set passes, and the further values the
// summoning actions use (3-5, 10, 11), for every id.
inline const std::vector<int>& Variants() {
    static const std::vector<int> variants = {0, 1, 2, 3, 4, 5, 10, 11};
    return variants;
}

// The classes with a second statistics set from variant 2 on.
inline bool HasSecondSet(int id) { return id == 9440 || (id >= 9441 && id <= 9445) || id >= 9451; }

// Whether a variant selects a statistics set of the id (9446 has one for
// every variant).
inline bool HasStatisticsSet(int id, int variant) {
    if (id == 9446) return variant >= 0;
    if (id == 9411) return variant <= 2;
    if (id == 9450) return variant <= 1;
    if (id == 9454) return variant >= 1;
    return variant <= 1 || HasSecondSet(id);
}

// A queued action of a boss script: its own actor, a battle slot as target,
// a real action id (the enemy skills, the game's common actions and the
// roster spells some bosses cast) and a level.
inline const ActionKinds& LateBossActions() {
    static const ActionKinds kinds{{{500, 799}, {1497, 1497}, {10000, 10099}, {20000, 20606}}, 16, nullptr};
    return kinds;
}
inline void ExpectPlausibleAction(const QueuedAction& q, int actorSlot) {
    ExpectAction(q, actorSlot, LateBossActions());
}

// The slots of a battle against an id, as its event or its caller sets it
// up: the floor-30 trio and the floor-29 pair and trio together, the units
// called in on their own in the slots they are called into, every other id
// alone in slot 13.
inline std::map<int, int> LineupOf(int id) {
    if (id >= 9490) return {{13, 9490}, {15, 9491}, {16, 9492}};
    if (id == 9460 || id == 9461) return {{12, 9460}, {14, 9461}};
    if (id >= 9430 && id <= 9434) return {{12, 9431}, {13, 9430}, {14, 9432}, {15, 9433}, {16, 9434}};
    if (id >= 9465 && id <= 9467) return {{12, 9465}, {13, 9467}, {14, 9466}};
    if (id == 9413 || (id >= 9476 && id <= 9481) || id == 9442 || id == 9444) return {{12, id}};
    if (id == 9441 || id == 9443 || id == 9445 || id == 9453) return {{14, id}};
    return {{13, id}};
}

// The slot an id stands in within its lineup.
inline int SlotOf(int id) {
    for (const auto& [slot, enemy] : LineupOf(id)) {
        if (enemy == id) return slot;
    }
    return 13;
}

}  // namespace bosses22_50_test
