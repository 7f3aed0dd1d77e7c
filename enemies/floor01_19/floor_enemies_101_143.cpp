// Floor enemies 101-143, the enemies of the first tree floors (1-6): their statistics sets by
// variant, their fixed data (picture, shadow, races, affinities, resistances,
// drops) and their action scripts.
#include <iterator>

#include "enemies/floor01_19/floor_enemy.h"

using namespace floor_enemies;

namespace ids_101_143 {
namespace {

// id, variants, level, max HP, ATK, DEF, MAG, MND, SPD, EVA, ACC, EXP, money
constexpr FloorEnemyStats kStats[] = {
    {101, UpTo(1), 1, 88, 78, 36, 0, 72, 80, 4, 100, 4, 4},
    {101, Is(2), 6, 256, 132, 80, 0, 128, 94, 4, 100, 7, 6},
    {102, UpTo(1), 2, 112, 90, 48, 0, 84, 88, 4, 100, 5, 5},
    {102, Is(2), 10, 588, 234, 160, 0, 240, 96, 4, 112, 20, 9},
    {103, UpTo(1), 2, 60, 70, 40, 0, 64, 104, 2, 100, 4, 6},
    {103, Is(2), 6, 168, 124, 64, 0, 96, 106, 20, 112, 8, 6},
    {103, Is(10), 106, 80000, 12000, 16000, 0, 32000, 288, 20, 112, 0, 0},
    {104, UpTo(1), 3, 188, 88, 100, 48, 100, 100, 2, 88, 36, 4},
    {104, Is(2), 11, 640, 200, 200, 200, 200, 100, 2, 100, 156, 12},
    {105, UpTo(1), 4, 90, 96, 16, 0, 32, 105, 4, 100, 6, 3},
    {105, Is(2), 12, 299, 264, 60, 0, 120, 108, 4, 100, 28, 14},
    {105, Is(3), 203, 106000, 45000, 6400, 0, 12800, 1580, 24, 100, 14998, 2922},
    {106, UpTo(1), 4, 158, 108, 100, 0, 152, 80, 2, 100, 7, 5},
    {106, Is(2), 8, 158, 178, 320, 0, 368, 88, 2, 100, 11, 7},
    {107, UpTo(1), 5, 198, 90, 96, 112, 240, 105, 10, 94, 10, 5},
    {108, UpTo(1), 7, 432, 172, 160, 10, 16, 82, 0, 88, 11, 8},
    {108, Is(2), 223, 396600, 76660, 166000, 10, 32280, 1000, 0, 88, 13660, 2660},
    {109, UpTo(1), 8, 240, 132, 10, 160, 400, 102, 4, 100, 12, 8},
    {110, UpTo(1), 9, 348, 180, 240, 132, 240, 90, 4, 100, 15, 12},
    {111, UpTo(1), 11, 880, 200, 150, 164, 300, 120, 4, 112, 60, 36},
    {112, UpTo(1), 11, 1080, 150, 80, 188, 80, 68, 1, 88, 24, 10},
    {113, UpTo(1), 12, 256, 200, 1, 200, 1, 106, 40, 120, 25, 12},
    {113, Is(10), 147, 37777, 14400, 1, 2400, 1, 877, 77, 240, 4444, 2222},
    {113, Is(11), 204, 99999, 25999, 1, 6400, 1, 1540, 128, 240, 15999, 2444},
    {114, UpTo(1), 13, 600, 240, 300, 210, 200, 103, 0, 112, 30, 18},
    {115, UpTo(1), 13, 1422, 280, 120, 240, 120, 92, 4, 104, 132, 40},
    {140, UpTo(1), 15, 480, 200, 200, 288, 560, 103, 0, 110, 36, 18},
    {140, Is(2), 19, 648, 200, 320, 366, 1280, 105, 0, 110, 50, 30},
    {141, UpTo(1), 15, 1888, 360, 120, 148, 120, 89, 0, 110, 40, 10},
    {141, Is(2), 23, 2988, 420, 160, 224, 160, 92, 0, 112, 65, 20},
    {141, Is(3), 196, 1019999, 60000, 320, 38800, 320, 518, 0, 124, 14760, 2160},
    {142, UpTo(1), 16, 688, 300, 800, 300, 400, 94, 0, 100, 40, 18},
    {142, Is(2), 21, 688, 370, 1120, 370, 560, 96, 0, 100, 60, 18},
    {142, Is(3), 204, 245488, 38000, 152000, 48000, 76400, 544, 0, 120, 14220, 3288},
    {143, UpTo(1), 17, 772, 320, 360, 308, 360, 108, 28, 100, 44, 16},
    {143, Is(2), 23, 1444, 380, 480, 358, 480, 113, 32, 100, 66, 16},
};

// id, name, picture folder and group, shadow, races,
//  affinities (others 100), resistances as runs of stats 19-32, drops (item, rate)
const FloorEnemyTraits kTraits[] = {
    {101, "綿毛鳥", 1, 1, 50, Races(RACE_FLYER, RACE_OTHER),
     {{ELEMENT_FIRE, 66}, {ELEMENT_DARK, 66}},
     {{19, 32, 10}},
     {{201, 200}, {579, 320}}},
    {102, "大綿毛鳥", 1, 1, 66, Races(RACE_FLYER, RACE_OTHER),
     {{ELEMENT_FIRE, 66}, {ELEMENT_DARK, 66}},
     {{19, 32, 10}},
     {{202, 120}, {579, 240}, {501, 240}}},
    // the copy summoned as variant 10 carries no drops
    {103, "木の実ネズミ", 1, 1, 60, Races(RACE_BEAST),
     {{ELEMENT_FIRE, 80}, {ELEMENT_NATURE, 200}, {ELEMENT_PHYSICAL, 80}},
     {{19, 20, 10}, {21, 21, 60}, {22, 23, 0}, {24, 24, 40}, {25, 25, 0}, {26, 32, 10}},
     {{222, 100}, {563, 300}}, nullptr, 10},
    {104, "歩き苗", 1, 1, 40, Races(RACE_TREE),
     {{ELEMENT_FIRE, 50}, {ELEMENT_COLD, 90}, {ELEMENT_NATURE, 500}, {ELEMENT_DARK, 200}, {ELEMENT_PHYSICAL, 70}},
     {{19, 22, 50}, {23, 23, 10}, {24, 24, 50}, {25, 25, 25}, {26, 32, 50}},
     {{231, 200}, {561, 300}, {513, 500}}},
    {105, "葉切り蜂", 1, 1, 40, Races(RACE_FLYER, RACE_INSECT),
     {{ELEMENT_FIRE, 80}, {ELEMENT_COLD, 60}, {ELEMENT_WIND, 60}},
     {{19, 19, 60}, {20, 20, 30}, {21, 21, 0}, {22, 22, 10}, {23, 23, 0}, {24, 24, 100}, {25, 29, 0}, {30, 32, 100}},
     {{205, 160}, {567, 360}}},
    {106, "トゲ草", 1, 1, 40, Races(RACE_TREE),
     {{ELEMENT_FIRE, 50}, {ELEMENT_COLD, 80}, {ELEMENT_NATURE, 150}, {ELEMENT_PHYSICAL, 125}},
     {{19, 20, 50}, {21, 21, 0}, {22, 22, 100}, {23, 24, 25}, {25, 25, 0}, {26, 26, 100}, {27, 27, 0}, {28, 32, 100}},
     {{210, 120}, {561, 250}, {518, 250}}},
    {107, "若木の番人", 1, 1, 40, Races(RACE_HUMAN, RACE_TREE),
     {{ELEMENT_FIRE, 50}, {ELEMENT_COLD, 80}, {ELEMENT_WIND, 120}, {ELEMENT_NATURE, 200}, {ELEMENT_MYSTIC, 120}, {ELEMENT_SPIRIT, 120}, {ELEMENT_PHYSICAL, 88}},
     {{19, 23, 20}, {24, 24, 50}, {25, 25, 20}, {26, 32, 10}},
     {{214, 120}, {561, 320}, {545, 320}}},
    {108, "苔鬼", 1, 2, 40, Races(RACE_MONSTER, RACE_TREE, RACE_ONI),
     {{ELEMENT_FIRE, 50}, {ELEMENT_NATURE, 300}, {ELEMENT_SPIRIT, 75}, {ELEMENT_DARK, 200}},
     {{19, 20, 50}, {21, 21, 0}, {22, 22, 30}, {23, 24, 100}, {25, 25, 0}, {26, 29, 20}, {30, 32, 0}},
     {{249, 80}, {551, 240}, {557, 300}, {561, 240}}},
    {109, "迷い灯", 1, 2, 40, Races(RACE_GHOST, RACE_FLYER),
     {{ELEMENT_FIRE, 75}, {ELEMENT_COLD, 250}, {ELEMENT_MYSTIC, 200}, {ELEMENT_SPIRIT, 50}, {ELEMENT_DARK, 150}, {ELEMENT_PHYSICAL, 150}},
     {{19, 20, 0}, {21, 22, 100}, {23, 23, 128}, {24, 24, 0}, {25, 25, 128}, {26, 32, 60}},
     {{233, 90}, {549, 200}, {559, 300}, {506, 240}}},
    {110, "石殻虫", 1, 2, 30, Races(RACE_INSECT, RACE_INORGANIC),
     {{ELEMENT_COLD, 75}, {ELEMENT_WIND, 75}, {ELEMENT_NATURE, 300}, {ELEMENT_PHYSICAL, 200}},
     {{19, 19, 80}, {20, 20, 40}, {21, 21, 0}, {22, 24, 20}, {25, 26, 0}, {27, 27, 100}, {28, 28, 0}, {29, 29, 100}, {30, 32, 0}},
     {{210, 160}, {567, 240}, {571, 240}, {522, 320}}},
    {111, "鬼火", 1, 2, 50, Races(RACE_GHOST, RACE_FLYER, RACE_ONI),
     {{ELEMENT_FIRE, 75}, {ELEMENT_COLD, 250}, {ELEMENT_NATURE, 300}, {ELEMENT_SPIRIT, 50}, {ELEMENT_DARK, 250}, {ELEMENT_PHYSICAL, 250}},
     {{19, 20, 0}, {21, 22, 100}, {23, 23, 128}, {24, 24, 0}, {25, 25, 128}, {26, 32, 60}},
     {{245, 150}, {549, 600}, {559, 450}, {513, 600}, {506, 1200}}},
    {112, "舞い種", 1, 3, 40, Races(RACE_TREE, RACE_FLYER),
     {{ELEMENT_FIRE, 300}, {ELEMENT_COLD, 50}, {ELEMENT_NATURE, 200}, {ELEMENT_PHYSICAL, 75}},
     {{19, 19, 0}, {20, 20, 100}, {21, 21, 20}, {22, 22, 100}, {23, 23, 50}, {24, 24, 0}, {25, 25, 20}, {26, 26, 30}, {27, 27, 60}, {28, 28, 30}, {29, 29, 60}, {30, 32, 0}},
     {{225, 120}, {565, 350}, {539, 400}, {545, 250}}},
    {113, "影鬼", 1, 3, 0, Races(RACE_GHOST, RACE_ONI),
     {{ELEMENT_WIND, 75}, {ELEMENT_SPIRIT, 50}, {ELEMENT_DARK, 250}},
     {{19, 19, 0}, {20, 20, 50}, {21, 21, 100}, {22, 24, 0}, {25, 25, 50}, {26, 26, 30}, {27, 27, 60}, {28, 28, 30}, {29, 29, 60}, {30, 32, 0}},
     {{222, 100}, {559, 320}, {573, 320}, {511, 320}}},
    {114, "樹皮の狩人", 1, 3, 60, Races(RACE_HUMAN, RACE_TREE),
     {{ELEMENT_FIRE, 66}, {ELEMENT_COLD, 66}, {ELEMENT_NATURE, 200}, {ELEMENT_DARK, 150}},
     {{19, 20, 0}, {21, 22, 100}, {23, 23, 128}, {24, 24, 0}, {25, 25, 128}, {26, 32, 60}},
     {{253, 98}, {555, 300}, {561, 200}, {528, 300}}},
    {115, "蜜壺", 1, 3, 60, Races(RACE_OTHER),
     {{ELEMENT_FIRE, 66}, {ELEMENT_MYSTIC, 150}, {ELEMENT_SPIRIT, 150}, {ELEMENT_DARK, 66}},
     {{19, 19, 12}, {20, 20, 48}, {21, 21, 24}, {22, 22, 0}, {23, 23, 48}, {24, 24, 24}, {25, 25, 48}, {26, 32, 0}},
     {{219, 160}, {579, 2400}, {501, 1200}, {502, 240}, {507, 240}}},
    {140, "泉の精", 1, 4, 40, Races(RACE_GHOST, RACE_AQUATIC, RACE_DIVINE),
     {{ELEMENT_COLD, 300}, {ELEMENT_NATURE, 66}, {ELEMENT_SPIRIT, 150}, {ELEMENT_DARK, 66}, {ELEMENT_PHYSICAL, 150}},
     {{19, 21, 40}, {22, 22, 0}, {23, 23, 40}, {24, 24, 0}, {25, 25, 48}, {26, 32, 20}},
     {{227, 120}, {541, 360}, {577, 360}, {559, 300}}},
    {141, "岩鬼", 1, 4, 50, Races(RACE_ONI, RACE_OTHER),
     {{ELEMENT_WIND, 80}, {ELEMENT_NATURE, 80}, {ELEMENT_MYSTIC, 80}, {ELEMENT_DARK, 150}, {ELEMENT_PHYSICAL, 300}},
     {{19, 20, 64}, {21, 21, 0}, {22, 22, 32}, {23, 23, 64}, {24, 32, 0}},
     {{239, 112}, {547, 350}, {551, 250}, {579, 300}, {529, 250}}},
    {142, "殻貝", 1, 4, 40, Races(RACE_AQUATIC, RACE_INORGANIC),
     {{ELEMENT_FIRE, 350}, {ELEMENT_COLD, 300}, {ELEMENT_NATURE, 70}, {ELEMENT_DARK, 70}},
     {{19, 19, 16}, {20, 20, 0}, {21, 22, 48}, {23, 23, 32}, {24, 25, 48}, {26, 32, 0}},
     {{219, 120}, {569, 320}, {553, 320}, {506, 400}}},
    {143, "沼獣", 1, 4, 60, Races(RACE_MONSTER, RACE_BEAST, RACE_AQUATIC),
     {{ELEMENT_COLD, 200}, {ELEMENT_WIND, 500}, {ELEMENT_NATURE, 50}, {ELEMENT_PHYSICAL, 50}},
     {{19, 19, 0}, {20, 20, 200}, {21, 21, 0}, {22, 22, 100}, {23, 32, 0}},
     {{229, 100}, {543, 400}, {539, 320}, {525, 320}}},
};

// id, kind, the actions by the draw r (highest r, action, target[, level]); for the kinds
// that follow the turn, the actions of that turn and then those of the other turns
constexpr ScriptRow kScripts[] = {
    {101, SCRIPT_DRAWS, {{99, 10000, PICK_FIRST_BIASED}}},
    {102, SCRIPT_NO_DRAW, {{99, 10000, PICK_FIRST_BIASED}}},
    {103, SCRIPT_DRAWS, {{69, 10000, PICK_FIRST_BIASED}, {99, 20000, PICK_FIRST_BIASED}}},
    {104, SCRIPT_DRAWS, {{49, 10000, PICK_FIRST_BIASED}, {99, 20001, AT_SELF}}},
    {105, SCRIPT_DRAWS, {{59, 10000, PICK_FIRST}, {99, 20002, PICK_FIRST}}},
    {106, SCRIPT_DRAWS, {{44, 10000, PICK_FIRST_BIASED}, {89, 20000, PICK_FIRST_BIASED}, {99, 20003, AT_SELF}}},
    {107, SCRIPT_DRAWS, {{19, 10000, PICK_FIRST_BIASED}, {74, 20016, PICK_EVEN}, {99, 20017, PICK_EVEN}}},
    {108, SCRIPT_DRAWS, {{99, 10000, PICK_FIRST_BIASED}}},
    {109, SCRIPT_DRAWS, {{19, 10000, PICK_FIRST_BIASED},
                         {79, 20008, PICK_FIRST_BIASED},
                         {99, 20009, PICK_FIRST_BIASED}}},
    {110, SCRIPT_DRAWS, {{39, 10000, PICK_FIRST_BIASED}, {99, 20002, PICK_FIRST_BIASED}}},
    {111, SCRIPT_DRAWS, {{43, 10000, PICK_FIRST_BIASED}, {99, 20026, PICK_FIRST_BIASED}}},
    {112, SCRIPT_DRAWS, {{49, 20034, PICK_FIRST_BIASED}, {99, 10000, PICK_FIRST_BIASED}}},
    {113, SCRIPT_DRAWS, {{65, 20033, PICK_FIRST_BIASED}, {99, 10000, PICK_FIRST_BIASED}}},
    {114, SCRIPT_DRAWS, {{43, 10000, PICK_FIRST_BIASED},
                         {87, 20028, PICK_FIRST_BIASED},
                         {99, 20017, PICK_FIRST_BIASED}}},
    {115, SCRIPT_DRAWS, {{39, 10000, PICK_FIRST_BIASED}, {79, 20026, PICK_FIRST_BIASED}, {99, 20015, PICK_EVEN}}},
    {140, SCRIPT_DRAWS, {{99, 20008, PICK_FIRST_BIASED}}},
    {141, SCRIPT_DRAWS, {{65, 20035, PICK_FIRST_BIASED}, {99, 20031, PICK_FIRST_BIASED}}},
    {142, SCRIPT_DRAWS, {{32, 10000, PICK_FIRST_BIASED},
                         {65, 20012, PICK_FIRST_BIASED},
                         {99, 20024, PICK_FIRST_BIASED}}},
    {143, SCRIPT_DRAWS, {{24, 10000, PICK_FIRST_BIASED},
                         {49, 20009, PICK_FIRST_BIASED},
                         {74, 20028, PICK_FIRST_BIASED},
                         {99, 20036, PICK_FIRST_BIASED}}},
};

}  // namespace
}  // namespace ids_101_143

namespace ids_101_143 {
namespace {

// Each row states its id twice: the first number is the key for the class lookup, the template
// argument is the id the class is built for. Nothing compares the two, so {104,
// NewFloorEnemy<105>} would compile and answer a request for 104 with enemy 105, its statistics,
// name, drops and script included. Keep both numbers equal when adding a row. Ids 116 to 139 have
// no row here, and the factory gives nullptr for an id without a class. A new enemy also needs
// rows in kStats, kTraits and kScripts, since a class entry alone brings no numbers, name or
// actions.
constexpr FloorEnemyClass kClasses[] = {
    {101, NewFloorEnemy<101>}, {102, NewFloorEnemy<102>}, {103, NewFloorEnemy<103>},
    {104, NewFloorEnemy<104>}, {105, NewFloorEnemy<105>}, {106, NewFloorEnemy<106>},
    {107, NewFloorEnemy<107>}, {108, NewFloorEnemy<108>}, {109, NewFloorEnemy<109>},
    {110, NewFloorEnemy<110>}, {111, NewFloorEnemy<111>}, {112, NewFloorEnemy<112>},
    {113, NewFloorEnemy<113>}, {114, NewFloorEnemy<114>}, {115, NewFloorEnemy<115>},
    {140, NewFloorEnemy<140>}, {141, NewFloorEnemy<141>}, {142, NewFloorEnemy<142>},
    {143, NewFloorEnemy<143>},
};

}  // namespace
}  // namespace ids_101_143

// Hands the four tables above to FloorSet::Rows as one family. Trace of id 103 as variant 10:
// UpTo(1) fails because 10 is above 1, Is(2) fails, Is(10) accepts, so the unit gets level 106 and
// 80000 HP, and its traits row names 10 as the variant built without drops. Variant 3 matches none
// of the three rules, so TAKES_NORMAL_SET gives it the set of variant 1, level 2 with 60 HP. The
// first matching row wins, so a row with a narrow rule must stand before a wider one of the same
// id that accepts the same variant.
const FloorEnemyFamily& floor_enemies::Enemies101To143() {
    using namespace ids_101_143;
    // The braces fill the family by position, in the member order of EnemyFamily: a pointer and
    // its count for statistics, traits, scripts and classes. The counts are plain ints, so two
    // swapped counts would still compile and make a lookup stop early or read past an array.
    // std::size takes them from the arrays, now 36, 19, 19 and 19, so a row added above is counted
    // without a change here. isBoss is left out and keeps its default 0, the value the classes of
    // this range write into CUnit::isBoss.
    static const FloorEnemyFamily family = {kStats,   (int)std::size(kStats),   kTraits,  (int)std::size(kTraits),
                                            kScripts, (int)std::size(kScripts), kClasses, (int)std::size(kClasses)};
    // The family must outlive the call, because FloorSet::Rows stores the address of the returned
    // object in an array that is itself static. The static local gives that: it is initialised
    // once, and each later call returns the same object. With an ordinary local the stored pointer
    // would dangle as soon as the function returned. The family in turn holds pointers to the
    // tables, not copies of them, and those have static storage too, so the chain from set to
    // family to row stays valid.
    return family;
}
