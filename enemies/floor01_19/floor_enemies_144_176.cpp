// Floor enemies 144-176, the enemies of floors 4 to 9: their statistics sets by
// variant, their fixed data (picture, shadow, races, affinities, resistances,
// drops) and their action scripts.
#include <iterator>

#include "enemies/floor01_19/floor_enemy.h"

using namespace floor_enemies;

namespace ids_144_176 {
namespace {

// id, variants, level, max HP, ATK, DEF, MAG, MND, SPD, EVA, ACC, EXP, money
constexpr FloorEnemyStats kStats[] = {
    {144, UpTo(1), 18, 800, 348, 550, 360, 250, 120, 8, 112, 48, 20},
    {144, Is(2), 25, 1420, 450, 1200, 360, 350, 128, 8, 128, 70, 30},
    {145, UpTo(1), 24, 1440, 400, 900, 400, 450, 124, 8, 128, 280, 88},
    {150, UpTo(1), 19, 399, 372, 288, 10, 172, 112, 12, 90, 56, 24},
    {150, From(2), 200, 154400, 44800, 50000, 14800, 15000, 1280, 48, 90, 15844, 3444},
    {151, UpTo(1), 19, 1062, 348, 400, 348, 800, 105, 50, 100, 60, 25},
    {152, UpTo(1), 20, 848, 128, 320, 400, 3200, 110, 4, 110, 64, 24},
    {153, UpTo(1), 22, 950, 560, 1800, 10, 1800, 85, 0, 105, 48, 188},
    {160, UpTo(1), 24, 655, 890, 1680, 10, 1680, 70, 0, 100, 72, 20},
    {161, UpTo(1), 25, 1280, 360, 240, 432, 1440, 128, 8, 112, 74, 30},
    {161, From(2), 199, 281677, 28800, 18800, 51200, 90000, 1280, 16, 112, 13929, 5799},
    {162, UpTo(1), 25, 2872, 600, 400, 10, 400, 107, 4, 104, 70, 36},
    {163, UpTo(1), 29, 2620, 540, 1600, 540, 800, 99, 0, 100, 340, 128},
    {164, UpTo(1), 30, 1544, 480, 712, 10, 256, 166, 24, 90, 156, 360},
    {170, UpTo(1), 26, 1240, 400, 400, 400, 1200, 118, 12, 100, 84, 48},
    {170, Is(2), 35, 1240, 500, 720, 500, 2400, 124, 12, 100, 115, 50},
    {170, Is(10), 115, 30000, 1000, 100, 5000, 40000, 500, 12, 100, 2400, 800},
    {171, UpTo(1), 26, 2400, 800, 1600, 100, 480, 104, 4, 112, 92, 30},
    {171, Is(2), 29, 3320, 920, 1880, 100, 640, 106, 4, 112, 105, 37},
    {172, UpTo(1), 27, 3866, 650, 240, 100, 240, 112, 10, 112, 85, 35},
    {172, Is(10), 123, 69800, 20000, 10000, 20000, 40000, 450, 10, 112, 2870, 970},
    {173, UpTo(1), 27, 2800, 500, 100, 600, 1440, 104, 4, 100, 85, 35},
    {174, UpTo(1), 27, 1680, 624, 1000, 240, 1000, 114, 32, 110, 96, 40},
    {174, Is(2), 30, 2200, 624, 1000, 240, 1000, 117, 50, 110, 96, 40},
    {175, UpTo(1), 28, 1448, 688, 1440, 10, 1440, 90, 2, 110, 100, 48},
    {175, Is(2), 35, 1948, 788, 1880, 10, 1880, 95, 2, 110, 116, 48},
    {175, Is(10), 116, 59800, 10222, 16000, 10, 36000, 444, 2, 110, 2626, 812},
    {176, UpTo(1), 31, 480, 100, 3200, 1200, 3200, 88, 0, 100, 240, 100},
    {176, Is(10), 117, 30000, 100, 80000, 18000, 10000, 412, 0, 108, 240, 100},
};

// id, name, picture folder and group, shadow, races,
//  affinities (others 100), resistances as runs of stats 19-32, drops (item, rate)
const FloorEnemyTraits kTraits[] = {
    {144, "鉄鬼兵", 1, 4, 56, Races(RACE_HUMAN, RACE_INORGANIC, RACE_ONI),
     {{ELEMENT_FIRE, 150}, {ELEMENT_COLD, 200}, {ELEMENT_MYSTIC, 60}, {ELEMENT_SPIRIT, 60}, {ELEMENT_PHYSICAL, 150}},
     {{19, 19, 0}, {20, 20, 24}, {21, 21, 0}, {22, 22, 24}, {23, 23, 72}, {24, 25, 24}, {26, 32, 0}},
     {{258, 80}, {555, 300}, {574, 300}, {520, 120}, {501, 480}}},
    {145, "鉄鬼将", 1, 4, 50, Races(RACE_HUMAN, RACE_INORGANIC, RACE_ONI),
     {{ELEMENT_FIRE, 150}, {ELEMENT_COLD, 200}, {ELEMENT_MYSTIC, 60}, {ELEMENT_SPIRIT, 60}, {ELEMENT_PHYSICAL, 150}},
     {{19, 22, 0}, {23, 23, 72}, {24, 25, 24}, {26, 32, 0}},
     {{207, 240}, {520, 320}, {571, 3600}, {502, 1600}}},
    {150, "根水蛇", 1, 5, 40, Races(RACE_MONSTER, RACE_AQUATIC),
     {{ELEMENT_COLD, 320}, {ELEMENT_NATURE, 80}, {ELEMENT_MYSTIC, 160}, {ELEMENT_SPIRIT, 80}, {ELEMENT_PHYSICAL, 80}},
     {{19, 19, 30}, {20, 20, 0}, {21, 21, 80}, {22, 22, 20}, {23, 23, 80}, {24, 24, 0}, {25, 25, 20}, {26, 29, 0}, {30, 32, 50}},
     {{257, 100}, {569, 300}, {525, 240}, {557, 360}}},
    {151, "水草塊", 1, 5, 60, Races(RACE_TREE, RACE_AQUATIC),
     {{ELEMENT_FIRE, 80}, {ELEMENT_COLD, 240}, {ELEMENT_WIND, 80}, {ELEMENT_NATURE, 240}, {ELEMENT_PHYSICAL, 80}},
     {{19, 20, 72}, {21, 21, 20}, {22, 22, 0}, {23, 24, 20}, {25, 32, 0}},
     {{9, 150}, {506, 300}, {511, 240}, {545, 320}, {563, 320}}},
    {152, "水晶魚", 1, 5, 60, Races(RACE_AQUATIC, RACE_INORGANIC, RACE_DIVINE),
     {{ELEMENT_FIRE, 50}, {ELEMENT_COLD, 500}, {ELEMENT_MYSTIC, 200}, {ELEMENT_PHYSICAL, 50}},
     {{19, 19, 0}, {20, 21, 48}, {22, 22, 0}, {23, 25, 48}, {26, 32, 0}},
     {{215, 100}, {541, 500}, {523, 300}, {502, 300}}},
    {153, "岩亀", 1, 5, 60, Races(RACE_AQUATIC, RACE_INORGANIC),
     {{ELEMENT_FIRE, 200}, {ELEMENT_COLD, 200}, {ELEMENT_NATURE, 60}, {ELEMENT_DARK, 60}, {ELEMENT_PHYSICAL, 150}},
     {{19, 19, 100}, {20, 21, 50}, {22, 22, 100}, {23, 32, 0}},
     {{256, 240}, {549, 2000}, {526, 800}, {513, 1200}, {514, 480}}},
    {160, "甲冑鬼", 1, 6, 40, Races(RACE_INORGANIC, RACE_ONI, RACE_OTHER),
     {{ELEMENT_COLD, 200}, {ELEMENT_WIND, 200}, {ELEMENT_NATURE, 60}, {ELEMENT_SPIRIT, 60}, {ELEMENT_PHYSICAL, 200}},
     {{19, 20, 0}, {21, 22, 20}, {23, 23, 40}, {24, 24, 100}, {25, 32, 0}},
     {{502, 300}, {529, 360}, {518, 500}, {211, 100}, {571, 400}}},
    {161, "水辺の魔女", 1, 6, 60, Races(RACE_HUMAN, RACE_MONSTER, RACE_AQUATIC),
     {{ELEMENT_FIRE, 300}, {ELEMENT_COLD, 300}, {ELEMENT_WIND, 50}, {ELEMENT_NATURE, 50}, {ELEMENT_SPIRIT, 150}, {ELEMENT_DARK, 150}},
     {{19, 19, 60}, {20, 20, 100}, {21, 23, 20}, {24, 24, 0}, {25, 25, 20}, {26, 32, 0}},
     {{259, 100}, {507, 300}, {549, 640}, {542, 180}}},
    {162, "川狼", 1, 6, 60, Races(RACE_BEAST, RACE_AQUATIC),
     {{ELEMENT_FIRE, 300}, {ELEMENT_COLD, 300}, {ELEMENT_WIND, 70}},
     {{19, 19, 60}, {20, 20, 100}, {21, 23, 20}, {24, 24, 0}, {25, 25, 20}, {26, 32, 0}},
     {{2, 120}, {529, 420}, {569, 420}, {511, 300}}},
    {163, "大殻蟹", 1, 6, 70, Races(RACE_AQUATIC, RACE_INORGANIC),
     {{ELEMENT_FIRE, 200}, {ELEMENT_COLD, 300}, {ELEMENT_NATURE, 50}, {ELEMENT_DARK, 50}},
     {{19, 24, 0}, {25, 25, 60}, {26, 32, 0}},
     {{265, 200}, {514, 600}, {545, 4000}, {546, 600}}},
    {164, "泥人形", 1, 6, 40, Races(RACE_MONSTER, RACE_AQUATIC, RACE_INORGANIC),
     {{ELEMENT_COLD, 320}, {ELEMENT_NATURE, 80}, {ELEMENT_MYSTIC, 160}, {ELEMENT_SPIRIT, 80}, {ELEMENT_PHYSICAL, 80}},
     {{19, 20, 0}, {21, 21, 80}, {22, 22, 40}, {23, 23, 80}, {24, 24, 0}, {25, 25, 20}, {26, 32, 0}},
     {{25, 160}, {525, 1440}, {570, 320}, {572, 320}}},
    {170, "蔓の術師", 1, 7, 40, Races(RACE_HUMAN, RACE_TREE),
     {{ELEMENT_FIRE, 60}, {ELEMENT_NATURE, 300}, {ELEMENT_PHYSICAL, 80}},
     {{19, 20, 200}, {21, 25, 0}, {26, 29, 50}, {30, 32, 0}},
     {{215, 120}, {551, 400}, {555, 500}, {514, 400}}},
    {171, "樹液甲虫", 1, 7, 60, Races(RACE_TREE, RACE_INSECT),
     {{ELEMENT_FIRE, 90}, {ELEMENT_COLD, 50}, {ELEMENT_WIND, 250}, {ELEMENT_NATURE, 150}, {ELEMENT_PHYSICAL, 150}},
     {{19, 20, 60}, {21, 22, 30}, {23, 26, 0}, {27, 27, 100}, {28, 28, 0}, {29, 29, 100}, {30, 32, 0}},
     {{247, 100}, {524, 360}, {567, 360}, {522, 400}}},
    {172, "群れ羽蟻", 1, 7, 30, Races(RACE_INSECT, RACE_OTHER),
     {{ELEMENT_COLD, 50}, {ELEMENT_WIND, 200}, {ELEMENT_SPIRIT, 50}, {ELEMENT_DARK, 200}},
     {{19, 19, 0}, {20, 22, 50}, {23, 24, 0}, {25, 25, 50}, {26, 32, 40}},
     {{219, 150}, {529, 400}, {530, 400}, {511, 300}}},
    {173, "朽木鬼", 1, 7, 40, Races(RACE_TREE, RACE_ONI),
     {{ELEMENT_FIRE, 66}, {ELEMENT_COLD, 66}, {ELEMENT_NATURE, 200}, {ELEMENT_MYSTIC, 200}, {ELEMENT_DARK, 150}},
     {{19, 19, 100}, {20, 20, 20}, {21, 22, 0}, {23, 23, 20}, {24, 24, 100}, {25, 25, 50}, {26, 29, 0}, {30, 32, 60}},
     {{211, 100}, {561, 320}, {545, 500}, {547, 400}}},
    {174, "毒茸", 1, 7, 40, Races(RACE_TREE, RACE_OTHER),
     {{ELEMENT_FIRE, 70}, {ELEMENT_NATURE, 200}, {ELEMENT_MYSTIC, 200}},
     {{19, 19, 100}, {20, 20, 20}, {21, 22, 0}, {23, 23, 20}, {24, 24, 100}, {25, 25, 50}, {26, 32, 30}},
     {{261, 100}, {561, 600}, {562, 100}, {579, 500}}},
    {175, "枯れ木霊", 1, 7, 30, Races(RACE_GHOST, RACE_TREE),
     {{ELEMENT_WIND, 50}, {ELEMENT_NATURE, 300}, {ELEMENT_DARK, 150}, {ELEMENT_PHYSICAL, 75}},
     {{19, 21, 0}, {22, 22, 100}, {23, 25, 0}, {26, 32, 100}},
     {{207, 100}, {545, 600}, {546, 100}, {562, 300}}},
    {176, "古木の盾", 1, 7, 30, Races(RACE_TREE),
     {{ELEMENT_FIRE, 200}, {ELEMENT_NATURE, 200}, {ELEMENT_MYSTIC, 50}, {ELEMENT_SPIRIT, 33}, {ELEMENT_DARK, 77}, {ELEMENT_PHYSICAL, 200}},
     {{19, 19, 0}, {20, 20, 100}, {21, 21, 0}, {22, 22, 100}, {23, 24, 0}, {25, 25, 50}, {26, 32, 0}},
     {{211, 160}, {553, 800}, {503, 1600}, {511, 2400}}},
};

// id, kind, the actions by the draw r (highest r, action, target[, level]); for the kinds
// that follow the turn, the actions of that turn and then those of the other turns
constexpr ScriptRow kScripts[] = {
    {150, SCRIPT_FIRST_TURN, {{84, 10000, PICK_FIRST_BIASED}, {99, 20028, PICK_FIRST_BIASED}},
                             {{49, 10000, PICK_FIRST_BIASED}, {99, 20028, PICK_FIRST_BIASED}}},
    {151, SCRIPT_COUNTS_TURNS, {{32, 20040, PICK_FIRST_BIASED},
                                {65, 20009, PICK_FIRST_BIASED},
                                {83, 20031, PICK_FIRST_BIASED},
                                {99, 20036, PICK_FIRST_BIASED}}},
    {152, SCRIPT_COUNTS_TURNS, {{39, 20012, PICK_EVEN}, {99, 20013, PICK_FIRST_BIASED}}},
    {153, SCRIPT_COUNTS_TURNS, {{99, 10000, PICK_FIRST_BIASED}}},
    {160, SCRIPT_COUNTS_TURNS, {{99, 10000, PICK_FIRST_BIASED}}},
    {161, SCRIPT_FIRST_TURN, {{49, 10000, PICK_FIRST_BIASED}, {99, 20041, PICK_FIRST_BIASED}},
                             {{24, 20012, PICK_EVEN},
                              {49, 20018, PICK_EVEN},
                              {74, 20013, PICK_FIRST_BIASED},
                              {99, 20019, PICK_FIRST_BIASED}}},
    {162, SCRIPT_COUNTS_TURNS, {{19, 10000, PICK_FIRST_BIASED},
                                {65, 20042, PICK_FIRST_BIASED},
                                {99, 20043, PICK_FIRST_BIASED}}},
    {163, SCRIPT_FIRST_TURN, {{32, 10000, PICK_FIRST_BIASED},
                              {65, 20012, PICK_FIRST_BIASED},
                              {99, 20024, PICK_FIRST_BIASED}},
                             {{24, 20012, PICK_FIRST_BIASED},
                              {49, 20024, PICK_FIRST_BIASED},
                              {74, 20013, PICK_FIRST_BIASED},
                              {99, 20025, PICK_FIRST_BIASED}}},
    {164, SCRIPT_FIRST_TURN, {{32, 10000, PICK_FIRST_BIASED}, {99, 20003, AT_SELF}},
                             {{32, 10000, PICK_FIRST_BIASED}, {99, 20028, PICK_FIRST_BIASED}}},
    {170, SCRIPT_COUNTS_TURNS, {{32, 10000, PICK_FIRST_BIASED},
                                {65, 20072, PICK_FIRST_BIASED},
                                {99, 20073, PICK_FIRST_BIASED}}},
    {171, SCRIPT_ODD_TURNS, {{99, 20071, AT_SELF}},
                            {{39, 10000, PICK_FIRST_BIASED},
                             {69, 20009, PICK_FIRST_BIASED},
                             {99, 20040, PICK_FIRST_BIASED}}},
    {172, SCRIPT_COUNTS_TURNS, {{99, 20079, AT_SELF}}},
    {173, SCRIPT_COUNTS_TURNS, {{32, 10000, PICK_FIRST_BIASED},
                                {65, 20016, PICK_EVEN},
                                {99, 20036, PICK_FIRST_BIASED}}},
    {174, SCRIPT_COUNTS_TURNS, {{49, 10000, PICK_FIRST_BIASED}, {99, 20078, PICK_FIRST_BIASED}}},
    {175, SCRIPT_COUNTS_TURNS, {{74, 20049, PICK_FIRST_BIASED}, {99, 20076, PICK_FIRST_BIASED}}},
    {176, SCRIPT_COUNTS_TURNS, {{99, 20016, PICK_EVEN}}},
};

}  // namespace
}  // namespace ids_144_176

// The scripts that change with the turn or the battle.

template <>
void CFloorEnemy<144>::ChooseAction() {
    // The count comes first and outside any condition, so the counter moves on by 1 in each call,
    // also when the opener ends the script early. Call it once per action: a second call here
    // would make the counter skip a turn, going 1, 3, 5 in place of 1, 2, 3.
    const int64_t turn = CountTurn(*this);
    // One r serves both the opener and the choices below; it is not drawn again when the opener
    // declines. The draw is made before the outcome of the opener is known, so it is spent on the
    // turns the opener takes as well.
    const int r = DrawR();
    // A true result ends the script, so the choices by r are reached just when the opener returns
    // false. Without the return, ActByDraw would queue its own action on the opener's turns too.
    // The 50 is the one value in which this script differs from that of 145, which passes 0.
    if (ChargeOpener(*this, turn, r, 50)) return;
    // r from 0 to 34 takes 10000 (35 of the 100 values), 35 to 69 takes 20016 (35) and 70 to 99
    // takes 20028 (30). For r = 35 the first test, 35 <= 34, fails and the second, 35 <= 69,
    // holds. The bounds must rise, since the first match is taken, and the last must be 99, the
    // top of DrawR, or a high r would find no action. No entry with action 0 closes the list, as
    // it does in a script row, because the overload passes the list's size.
    ActByDraw(*this, r, {{34, 10000, PICK_FIRST_BIASED}, {69, 20016, PICK_EVEN}, {99, 20028, PICK_FIRST_BIASED}});
}

// Replaces the general ChooseAction, which would look for a script row. kScripts has none for 145
// or 144, and RunScriptRow does nothing for nullptr, so without these two specialisations the
// units would queue no action. A specialisation has to be declared before the first use that
// instantiates the class, which is why both stand above kClasses. Being full specialisations they
// are ordinary functions, not inline, and must be defined in one source file only.
template <>
void CFloorEnemy<145>::ChooseAction() {
    // The counter is kept in the unit's own aiMemory, cell 99, so two enemies of this id in one
    // battle count apart, and one that joins later starts from its own first turn. A one-shot mark
    // added to this script with Once must use another cell.
    const int64_t turn = CountTurn(*this);
    // Only the opener is given both the turn and r; past it, r alone decides the action, so from
    // there on the script behaves the same on any turn.
    const int r = DrawR();
    // Has to stay after the count and the draw, whose results it is given, and before ActByDraw,
    // so that at most one of the two paths chooses the action of a turn.
    if (ChargeOpener(*this, turn, r, 0)) return;
    // The same three choices as for 144, written out a second time, so changing one script leaves
    // the other as it is. With r = 70 the bounds 34 and 69 both fail and 99 holds, giving 20028.
    // No choice names a level, so each action is queued at level 1, the default of Choice.
    ActByDraw(*this, r, {{34, 10000, PICK_FIRST_BIASED}, {69, 20016, PICK_EVEN}, {99, 20028, PICK_FIRST_BIASED}});
}

namespace ids_144_176 {
namespace {

// Naming NewFloorEnemy<144> and NewFloorEnemy<145> here makes the compiler build those classes, so
// the table has to follow their ChooseAction specialisations. A script written out for another id
// of this range belongs above it too: declared after this point it would come too late, and a
// compiler need not report that. The 18 rows leave gaps in the range, such as 146 to 149 and 165
// to 169, for which no unit is created.
constexpr FloorEnemyClass kClasses[] = {
    {144, NewFloorEnemy<144>}, {145, NewFloorEnemy<145>}, {150, NewFloorEnemy<150>},
    {151, NewFloorEnemy<151>}, {152, NewFloorEnemy<152>}, {153, NewFloorEnemy<153>},
    {160, NewFloorEnemy<160>}, {161, NewFloorEnemy<161>}, {162, NewFloorEnemy<162>},
    {163, NewFloorEnemy<163>}, {164, NewFloorEnemy<164>}, {170, NewFloorEnemy<170>},
    {171, NewFloorEnemy<171>}, {172, NewFloorEnemy<172>}, {173, NewFloorEnemy<173>},
    {174, NewFloorEnemy<174>}, {175, NewFloorEnemy<175>}, {176, NewFloorEnemy<176>},
};

}  // namespace
}  // namespace ids_144_176

// Gives FloorSet::Rows the tables of this range. Open rules matter here: id 150 has From(2), so
// variants 2, 3 and 50 all get level 200, while id 174 has just UpTo(1) and Is(2), so variant 10
// falls back to the normal set at level 27. Scripts that follow the turn use both lists of their
// row: id 171 acts on itself with 20071 on turn 1, and on turn 2 with r = 40 it passes over the
// bound 39 and takes 20009 from the second list.
const FloorEnemyFamily& floor_enemies::Enemies144To176() {
    using namespace ids_144_176;
    // The counts come out as 29 statistics rows, 18 traits, 16 scripts and 18 classes. The script
    // table is two short because 144 and 145 have their scripts as code; a row added for either
    // would not be run, since their ChooseAction never looks one up. The unqualified table names
    // resolve through the using directive to ids_144_176, not to the tables of the same names for
    // 101 to 143.
    static const FloorEnemyFamily family = {kStats,   (int)std::size(kStats),   kTraits,  (int)std::size(kTraits),
                                            kScripts, (int)std::size(kScripts), kClasses, (int)std::size(kClasses)};
    // Returned by reference because the caller keeps the address, not a copy. The tables are const
    // and the family is too, so the units built from them share the same rows and none can alter
    // what the next one is built from.
    return family;
}
