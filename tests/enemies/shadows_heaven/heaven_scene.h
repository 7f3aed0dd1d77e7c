// The ids of the heaven shadows and the rows their constructors read, for
// the tests of the heaven shadows; they are checked against the abyss
// shadows of the same characters, whose test helpers they share.
#pragma once

#include <string>
#include <vector>

#include "enemies/shadows_heaven/heaven_set.h"
#include "tests/enemies/shadows_abyss/abyss_scene.h"

namespace heaven_test {

using namespace shadows_test;

inline std::vector<int> HeavenIds() {
    std::vector<int> ids;
    for (int id : AbyssIds()) ids.push_back(id + 100);
    return ids;
}

// The rows of an abyss or a heaven shadow, and the picture they make.
inline const enemy_kit::EnemySet& RowsOf(int id) {
    return id < 2200 ? abyss::AbyssSet::Rows() : heaven::HeavenSet::Rows();
}
inline std::string ShadowPicture(int id) { return enemy_test::PictureOf(RowsOf(id), id); }

}  // namespace heaven_test
