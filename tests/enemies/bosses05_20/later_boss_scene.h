// The ids of the set of the bosses of floors 5-20 and the special bosses,
// the variants their callers pass, and the battle lineups they are fought
// in, for the tests of the set. The scene and the checks are the enemy test
// kit's, the actions those of the bosses of floors 1-6.
#pragma once

#include <map>
#include <vector>

#include "enemies/bosses05_20/bosses05_20_set.h"
#include "tests/enemies/bosses01_06/boss_scene.h"

namespace later_bosses_test {

using namespace enemy_test;
using bosses_test::BossActions;
using bosses_test::ExpectPlausibleAction;

inline const std::vector<int>& LaterBossIds() {
    static const std::vector<int> ids = {
        9070, 9071, 9072, 9073, 9074, 9075, 9076, 9077, 9078, 9079, 9080, 9081, 9090, 9091, 9094, 9100, 9101,
        9120, 9121, 9122, 9123, 9124, 9130, 9140, 9141, 9150, 9151, 9160, 9180, 9181, 9182, 9200, 9201, 9202,
        9341, 9342, 9343, 9351, 9352, 9353, 9354, 9355, 9356, 9357, 9358, 9359, 9360, 9361, 9362};
    return ids;
}

// Every variant a caller of the set passes, and the further values the
// summoning actions use (3-5, 10, 11), for every id.
inline const std::vector<int>& Variants() {
    static const std::vector<int> variants = {0, 1, 2, 3, 4, 5, 10, 11};
    return variants;
}

// Whether a variant selects a statistics set of the id.
inline bool HasStatisticsSet(int id, int variant) {
    switch (id) {
    case 9077:
    case 9078:
    case 9094: return variant >= 0 && variant <= 2;
    case 9079: return variant >= 0 && variant <= 3;
    case 9091: return (variant >= 1 && variant <= 5) || variant == 10;
    default: return variant == 0 || variant == 1;
    }
}

// The slots of a battle against an id, as its event sets it up: the pair of
// floor 10 and the trio of floor 18 together, every other id alone in slot 13.
inline std::map<int, int> LineupOf(int id) {
    if (id == 9100 || id == 9101) return {{12, 9100}, {14, 9101}};
    if (id >= 9180 && id <= 9182) return {{13, 9180}, {15, 9181}, {16, 9182}};
    return {{13, id}};
}

}  // namespace later_bosses_test
