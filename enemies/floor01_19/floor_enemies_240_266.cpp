// Floor enemies 240-266, the enemies of floors 13 to 18: their statistics sets by
// variant, their fixed data (picture, shadow, races, affinities, resistances,
// drops) and their action scripts.
#include <iterator>

#include "enemies/floor01_19/floor_enemy.h"

using namespace floor_enemies;

namespace ids_240_266 {
namespace {

// id, variants, level, max HP, ATK, DEF, MAG, MND, SPD, EVA, ACC, EXP, money
constexpr FloorEnemyStats kStats[] = {
    {240, UpTo(1), 54, 400, 1850, 28000, 1500, 28000, 94, 0, 200, 416, 90},
    {240, Is(2), 61, 540, 2150, 32000, 1800, 32000, 102, 0, 200, 470, 94},
    {240, Is(3), 66, 700, 2800, 40000, 100, 40000, 108, 0, 200, 506, 100},
    {240, Is(10), 146, 13200, 19800, 480000, 1280, 480000, 380, 0, 200, 4460, 2000},
    {240, Is(11), 330, 248000, 200000, 2400000, 12800, 2400000, 780, 0, 200, 69999, 21999},
    {241, UpTo(1), 56, 4240, 1280, 2240, 1380, 4240, 150, 0, 100, 420, 100},
    {241, Is(10), 130, 19998, 12800, 96000, 14400, 128000, 324, 0, 120, 2588, 1188},
    {242, UpTo(1), 57, 8000, 1500, 2560, 1640, 2560, 146, 0, 100, 440, 98},
    {242, Is(10), 137, 68990, 7500, 39800, 12000, 49800, 480, 0, 100, 3110, 1310},
    {243, UpTo(1), 65, 5600, 1000, 8000, 1880, 8000, 152, 24, 100, 1560, 456},
    {244, UpTo(10), 134, 62600, 9000, 40000, 18800, 40000, 146, 0, 100, 440, 98},
    {244, UpTo(11), 305, 1662600, 126600, 80000, 199770, 80000, 766, 0, 100, 45395, 7799},
    {245, UpTo(10), 135, 50000, 16000, 100000, 24000, 32000, 417, 12, 96, 3400, 1400},
    {250, UpTo(1), 61, 5600, 100, 2500, 1450, 6000, 160, 8, 100, 466, 96},
    {250, Is(10), 132, 52000, 100, 18000, 7200, 36000, 666, 8, 100, 2962, 1262},
    {251, UpTo(1), 62, 6320, 1600, 1000, 1800, 1000, 170, 32, 100, 450, 102},
    {251, Is(10), 131, 41200, 3200, 40000, 12400, 88000, 588, 32, 112, 2800, 960},
    {251, Is(11), 304, 411200, 3200, 92000, 96240, 441200, 4400, 32, 112, 35999, 15999},
    {252, UpTo(1), 63, 9150, 2100, 3800, 10, 3400, 132, 8, 120, 480, 106},
    {252, Is(10), 142, 59999, 12500, 44000, 10, 44000, 380, 8, 120, 3677, 1722},
    {253, UpTo(10), 145, 178000, 12800, 8000, 10, 8000, 409, 1, 100, 3999, 1599},
    {254, UpTo(10), 145, 60000, 1800, 32000, 11800, 32000, 1580, 1, 100, 3720, 1960},
    {260, UpTo(1), 64, 28560, 1280, 100, 1280, 100, 100, 8, 200, 524, 102},
    {260, UpTo(2), 70, 38880, 1880, 100, 1880, 100, 112, 8, 200, 644, 120},
    {260, UpTo(3), 160, 201200, 12000, 100, 12000, 100, 320, 8, 200, 5320, 1480},
    {261, UpTo(1), 64, 12320, 2400, 4000, 2400, 4000, 152, 8, 100, 498, 114},
    {261, UpTo(2), 67, 13880, 2800, 4800, 2800, 4800, 158, 8, 100, 560, 118},
    {262, UpTo(1), 65, 14400, 1900, 3600, 1900, 4800, 176, 0, 100, 530, 100},
    {262, UpTo(2), 68, 17200, 2400, 4200, 2400, 5600, 182, 0, 100, 572, 110},
    {262, UpTo(3), 299, 774400, 174400, 124400, 114400, 194400, 3440, 0, 100, 40940, 9096},
    {263, UpTo(1), 65, 12800, 2088, 4000, 2388, 7200, 200, 0, 100, 542, 110},
    {263, UpTo(2), 71, 12800, 2400, 4000, 2760, 7200, 212, 0, 100, 650, 124},
    {263, UpTo(3), 160, 154560, 18400, 32200, 35322, 100000, 658, 20, 128, 4550, 1899},
    {264, UpTo(1), 66, 9960, 1000, 4000, 2860, 10000, 144, 0, 110, 548, 102},
    {265, UpTo(1), 67, 8000, 2000, 7200, 2000, 7200, 150, 10, 110, 556, 120},
    {266, UpTo(1), 70, 6456, 2500, 4120, 2500, 4120, 180, 10, 110, 2666, 32},
};

// id, name, picture folder and group, shadow, races,
//  affinities (others 100), resistances as runs of stats 19-32, drops (item, rate)
const FloorEnemyTraits kTraits[] = {
    {240, "鋼の繭", 1, 16, 50, Races(RACE_MONSTER, RACE_OTHER),
     {{ELEMENT_WIND, 50}, {ELEMENT_SPIRIT, 50}},
     {{19, 19, 0}, {20, 20, 200}, {21, 21, 0}, {22, 23, 200}, {24, 32, 0}},
     {{241, 120}, {530, 480}, {548, 400}, {504, 400}}},
    {241, "氷の羽", 1, 13, 33, Races(RACE_FLYER, RACE_INORGANIC, RACE_DIVINE),
     {{ELEMENT_FIRE, 500}, {ELEMENT_COLD, 50}, {ELEMENT_WIND, 50}},
     {{19, 19, 0}, {20, 21, 50}, {22, 22, 0}, {23, 23, 30}, {24, 24, 0}, {25, 25, 50}, {26, 29, 0}, {30, 30, 60}, {31, 32, 0}},
     {{216, 110}, {540, 560}, {548, 320}, {509, 480}}},
    {242, "凍れる騎士", 1, 13, 56, Races(RACE_HUMAN, RACE_GHOST, RACE_DIVINE),
     {{ELEMENT_FIRE, 500}, {ELEMENT_COLD, 50}, {ELEMENT_WIND, 50}, {ELEMENT_NATURE, 50}, {ELEMENT_MYSTIC, 50}, {ELEMENT_SPIRIT, 200}, {ELEMENT_DARK, 200}, {ELEMENT_PHYSICAL, 200}},
     {{19, 22, 0}, {23, 25, 80}, {26, 32, 0}},
     {{280, 70}, {568, 500}, {578, 500}}},
    {243, "氷柱の精", 1, 13, 56, Races(RACE_INORGANIC, RACE_DIVINE),
     {{ELEMENT_FIRE, 500}, {ELEMENT_COLD, 50}, {ELEMENT_WIND, 50}},
     {{19, 19, 0}, {20, 20, 50}, {21, 21, 0}, {22, 22, 25}, {23, 25, 100}, {26, 32, 60}},
     {{277, 200}, {526, 1200}, {515, 3000}}},
    {244, "氷海魚", 2, 13, 56, Races(RACE_AQUATIC),
     {{ELEMENT_FIRE, 300}, {ELEMENT_COLD, 50}, {ELEMENT_WIND, 66}},
     {{19, 21, 0}, {22, 22, 100}, {23, 24, 0}, {25, 25, 80}, {26, 32, 100}},
     {{306, 120}, {516, 320}, {579, 320}}},
    {245, "霜蜘蛛", 2, 13, 70, Races(RACE_INSECT),
     {{ELEMENT_FIRE, 400}, {ELEMENT_COLD, 50}, {ELEMENT_WIND, 66}, {ELEMENT_NATURE, 66}, {ELEMENT_PHYSICAL, 200}},
     {{19, 19, 0}, {20, 20, 50}, {21, 21, 0}, {22, 22, 50}, {23, 25, 100}, {26, 32, 20}},
     {{309, 90}, {568, 400}, {539, 700}}},
    {250, "雪鬼火", 1, 13, 40, Races(RACE_GHOST, RACE_FLYER, RACE_ONI, RACE_DIVINE),
     {{ELEMENT_FIRE, 300}, {ELEMENT_COLD, 60}, {ELEMENT_SPIRIT, 40}, {ELEMENT_DARK, 300}},
     {{19, 21, 0}, {22, 22, 40}, {23, 23, 120}, {24, 24, 0}, {25, 25, 60}, {26, 32, 0}},
     {{212, 130}, {554, 450}, {560, 450}, {508, 600}}},
    {251, "天翔ける弓手", 1, 13, 40, Races(RACE_HUMAN, RACE_FLYER, RACE_DIVINE),
     {{ELEMENT_FIRE, 200}, {ELEMENT_COLD, 80}, {ELEMENT_SPIRIT, 200}, {ELEMENT_DARK, 60}},
     {{19, 32, 0}},
     {{234, 100}, {546, 400}, {550, 400}, {566, 400}}},
    {252, "闇鬼", 1, 13, 40, Races(RACE_GHOST, RACE_ONI),
     {{ELEMENT_SPIRIT, 50}, {ELEMENT_DARK, 300}},
     {{19, 22, 0}, {23, 25, 50}, {26, 32, 0}},
     {{238, 110}, {552, 540}, {558, 540}, {574, 540}}},
    {253, "白影", 2, 13, 40, Races(RACE_GHOST, RACE_OTHER),
     {{ELEMENT_FIRE, 300}, {ELEMENT_COLD, 50}, {ELEMENT_NATURE, 200}, {ELEMENT_MYSTIC, 50}},
     {{19, 19, 0}, {20, 20, 50}, {21, 21, 30}, {22, 22, 0}, {23, 23, 30}, {24, 24, 0}, {25, 25, 50}, {26, 32, 0}},
     {{302, 110}, {527, 330}}},
    {254, "凍てる影", 2, 13, 40, Races(RACE_GHOST, RACE_OTHER),
     {{ELEMENT_FIRE, 1000}, {ELEMENT_COLD, 25}, {ELEMENT_WIND, 200}, {ELEMENT_NATURE, 50}, {ELEMENT_MYSTIC, 50}, {ELEMENT_SPIRIT, 200}, {ELEMENT_DARK, 50}},
     {{19, 19, 100}, {20, 22, 0}, {23, 23, 60}, {24, 24, 100}, {25, 32, 0}},
     {{311, 100}, {544, 500}, {578, 300}}},
    {260, "呪われ樹", 1, 16, 66, Races(RACE_GHOST, RACE_TREE),
     {{ELEMENT_WIND, 60}, {ELEMENT_NATURE, 200}, {ELEMENT_SPIRIT, 60}, {ELEMENT_DARK, 200}},
     {{19, 25, 30}, {26, 32, 100}},
     {{7, 100}, {562, 560}, {566, 500}, {509, 400}}},
    {261, "虚ろな影", 1, 16, 50, Races(RACE_GHOST, RACE_OTHER),
     {{ELEMENT_WIND, 50}, {ELEMENT_MYSTIC, 200}, {ELEMENT_SPIRIT, 50}, {ELEMENT_DARK, 300}},
     {{19, 22, 50}, {23, 32, 0}},
     {{275, 110}, {522, 480}, {580, 480}, {504, 480}}},
    {262, "亡霊の蔓", 1, 16, 50, Races(RACE_GHOST, RACE_TREE),
     {{ELEMENT_COLD, 50}, {ELEMENT_WIND, 50}, {ELEMENT_NATURE, 200}, {ELEMENT_MYSTIC, 200}},
     {{19, 32, 0}},
     {{268, 140}, {546, 500}, {515, 500}}},
    {263, "亡霊狼", 1, 16, 50, Races(RACE_GHOST, RACE_BEAST),
     {{ELEMENT_NATURE, 200}, {ELEMENT_MYSTIC, 50}, {ELEMENT_SPIRIT, 50}, {ELEMENT_DARK, 500}},
     {{19, 19, 0}, {20, 20, 40}, {21, 21, 0}, {22, 22, 40}, {23, 24, 100}, {25, 25, 50}, {26, 32, 0}},
     {{266, 400}, {550, 400}, {564, 500}}},
    {264, "呪いの鏡", 1, 16, 50, Races(RACE_GHOST, RACE_INORGANIC, RACE_DIVINE),
     {{ELEMENT_SPIRIT, 40}, {ELEMENT_DARK, 500}, {ELEMENT_PHYSICAL, 66}},
     {{19, 21, 0}, {22, 22, 80}, {23, 24, 0}, {25, 25, 20}, {26, 32, 0}},
     {{8, 100}, {512, 600}}},
    {265, "怨霊", 1, 16, 50, Races(RACE_GHOST),
     {{ELEMENT_FIRE, 250}, {ELEMENT_COLD, 250}, {ELEMENT_WIND, 250}, {ELEMENT_NATURE, 250}, {ELEMENT_SPIRIT, 24}, {ELEMENT_DARK, 500}, {ELEMENT_PHYSICAL, 250}},
     {{19, 28, 50}, {29, 29, 550}, {30, 32, 50}},
     {{264, 160}, {531, 480}, {542, 480}, {560, 480}}},
    {266, "逃げ茸", 1, 16, 50, Races(RACE_TREE),
     {{ELEMENT_FIRE, 60}, {ELEMENT_NATURE, 320}, {ELEMENT_DARK, 200}, {ELEMENT_PHYSICAL, 80}},
     {{19, 28, 50}, {29, 29, 550}, {30, 32, 50}},
     {{4, 200}, {546, 1600}, {516, 800}}},
};

// id, kind, the actions by the draw r (highest r, action, target[, level]); for the kinds
// that follow the turn, the actions of that turn and then those of the other turns
constexpr ScriptRow kScripts[] = {
    {240, SCRIPT_COUNTS_TURNS, {{65, 20099, PICK_FIRST_BIASED}, {99, 20035, PICK_FIRST_BIASED}}},
    {241, SCRIPT_COUNTS_TURNS, {{24, 20091, PICK_EVEN},
                                {49, 20010, PICK_EVEN},
                                {74, 20011, PICK_FIRST_BIASED},
                                {99, 20096, PICK_EVEN}}},
    {242, SCRIPT_COUNTS_TURNS, {{43, 10000, PICK_FIRST_BIASED},
                                {87, 20058, PICK_FIRST_BIASED},
                                {99, 20039, PICK_FIRST_BIASED}}},
    {243, SCRIPT_COUNTS_TURNS, {{32, 20108, PICK_EVEN}, {65, 20096, PICK_EVEN}, {99, 20132, PICK_FIRST_BIASED}}},
    {244, SCRIPT_COUNTS_TURNS, {{49, 20027, PICK_FIRST_BIASED}, {99, 20010, PICK_EVEN}}},
    {245, SCRIPT_COUNTS_TURNS, {{49, 10000, PICK_FIRST_BIASED}, {99, 20063, PICK_FIRST_BIASED}}},
    {250, SCRIPT_COUNTS_TURNS, {{87, 20011, PICK_FIRST_BIASED}, {99, 20132, PICK_FIRST_BIASED}}},
    {251, SCRIPT_EVEN_TURNS, {{99, 20011, PICK_FIRST_BIASED}},
                             {{32, 20041, PICK_FIRST_BIASED},
                              {65, 20072, PICK_FIRST_BIASED},
                              {99, 20073, PICK_FIRST_BIASED}}},
    {252, SCRIPT_COUNTS_TURNS, {{74, 20098, PICK_FIRST_BIASED}, {99, 20090, PICK_FIRST_BIASED}}},
    {253, SCRIPT_COUNTS_TURNS, {{99, 20095, PICK_FIRST_BIASED}}},
    {254, SCRIPT_COUNTS_TURNS, {{99, 20011, PICK_FIRST_BIASED}}},
    {260, SCRIPT_COUNTS_TURNS, {{49, 20034, PICK_FIRST_BIASED}, {99, 20109, AT_SELF}}},
    {261, SCRIPT_COUNTS_TURNS, {{32, 10000, PICK_FIRST_BIASED},
                                {65, 20077, PICK_FIRST_BIASED},
                                {99, 20022, PICK_EVEN}}},
    {262, SCRIPT_ODD_TURNS, {{99, 20104, PICK_FIRST_BIASED}},
                            {{49, 20078, PICK_FIRST_BIASED}, {99, 20072, PICK_FIRST_BIASED}}},
    {263, SCRIPT_ODD_TURNS, {{99, 20105, PICK_FIRST_BIASED}}, {{99, 20106, PICK_FIRST_BIASED}}},
    {264, SCRIPT_COUNTS_TURNS, {{19, 20018, PICK_EVEN},
                                {39, 20019, PICK_FIRST_BIASED},
                                {59, 20022, PICK_EVEN},
                                {79, 20023, PICK_FIRST_BIASED},
                                {99, 20065, PICK_FIRST_BIASED}}},
    {265, SCRIPT_COUNTS_TURNS, {{99, 20108, PICK_EVEN}}},
    {266, SCRIPT_COUNTS_TURNS, {{32, 10000, PICK_FIRST_BIASED}, {65, 20001, AT_SELF}, {99, 10071, AT_SELF}}},
};

}  // namespace
}  // namespace ids_240_266

namespace ids_240_266 {
namespace {

// Each row pairs an id with the constructor function for that id. NewFloorEnemy takes its id as a
// template argument, which must be known at compile time, so an id read at run time can't name a
// class directly; a row of this table gives it a plain function taking the battle, slot and
// variant. The id is written twice per row and the compiler doesn't compare the two: {241,
// NewFloorEnemy<242>} would compile and build 242 for 241. The 18 ids are the same ones that
// kTraits and kScripts hold, so a new enemy needs a row in each table.
constexpr FloorEnemyClass kClasses[] = {
    {240, NewFloorEnemy<240>}, {241, NewFloorEnemy<241>}, {242, NewFloorEnemy<242>},
    {243, NewFloorEnemy<243>}, {244, NewFloorEnemy<244>}, {245, NewFloorEnemy<245>},
    {250, NewFloorEnemy<250>}, {251, NewFloorEnemy<251>}, {252, NewFloorEnemy<252>},
    {253, NewFloorEnemy<253>}, {254, NewFloorEnemy<254>}, {260, NewFloorEnemy<260>},
    {261, NewFloorEnemy<261>}, {262, NewFloorEnemy<262>}, {263, NewFloorEnemy<263>},
    {264, NewFloorEnemy<264>}, {265, NewFloorEnemy<265>}, {266, NewFloorEnemy<266>},
};

}  // namespace
}  // namespace ids_240_266

// The qualified name is needed. The file only has a using directive for floor_enemies, so a plain
// Enemies240To266 here would define a new function in the global namespace and leave the one
// declared in the header without a body, which shows up at link time. This function is also the
// one way out for the tables: they sit in an unnamed namespace, so other files can't refer to them
// by name. The ids run 240-245, 250-254 and 260-266; the numbers between those runs, such as 246
// or 255, have no row in these tables.
const FloorEnemyFamily& floor_enemies::Enemies240To266() {
    using namespace ids_240_266;
    // The initializer goes by position, table then length, for statistics, traits, scripts and
    // classes in that order. The lengths come from the array types through std::size, here 36, 18,
    // 18 and 18, so adding a row needs no edit here. Script rows list their bounds in rising order
    // and end at 99 so that a draw up to 99 finds an entry: for 241, r = 60 is past 24 and 49 and
    // lands on the bound 74, action 20011. For 251, turn 2 takes the single entry 20011, while
    // turn 3 with r = 40 takes 20072 from the second list.
    static const FloorEnemyFamily family = {kStats,   (int)std::size(kStats),   kTraits,  (int)std::size(kTraits),
                                            kScripts, (int)std::size(kScripts), kClasses, (int)std::size(kClasses)};
    // The reference stays good after the return because the family is a static local: it is built
    // on the first call, once even if several threads make that call together, and lasts until the
    // program ends. Later calls hand out the same object. Without static this would return a
    // reference to a dead local. The const result means that a caller can read the rows through it
    // but not adjust them for one battle; such changes belong in the unit that was built from
    // them.
    return family;
}
