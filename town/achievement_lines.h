// The composed texts of one extra achievement, as its title and detail
// panel show them (Shift-JIS at run time).
#pragma once

#include <string>

class CEquipList;

struct AchievementLines {
    std::string title;
    std::string condition;
    std::string reward;
    std::string comments[2];
    int commentCount = 0;
};

// Fills `out` with the texts of extra achievement `id` (110-161); item
// names come from `items` (empty when it is null). False, with `out` left
// empty, for any other id.
bool GetExtraAchievementLines(const CEquipList* items, int id, AchievementLines& out);
