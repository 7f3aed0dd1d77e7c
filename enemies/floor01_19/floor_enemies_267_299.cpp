// Floor enemies 267-299, the enemies of floors 16 to 20: their statistics sets by
// variant, their fixed data (picture, shadow, races, affinities, resistances,
// drops) and their action scripts.
#include <iterator>

#include "enemies/floor01_19/floor_enemy.h"

using namespace floor_enemies;

namespace ids_267_299 {
namespace {

// id, variants, level, max HP, ATK, DEF, MAG, MND, SPD, EVA, ACC, EXP, money
constexpr FloorEnemyStats kStats[] = {
    {267, UpTo(10), 148, 96600, 24000, 200000, 1000, 80000, 560, 9, 120, 4450, 1888},
    {268, UpTo(10), 148, 276000, 15000, 14400, 15000, 14400, 470, 10, 100, 4480, 2180},
    {269, UpTo(10), 149, 54800, 14500, 50000, 100, 50000, 1920, 20, 90, 5280, 1770},
    {270, UpTo(1), 68, 12400, 3000, 5200, 2440, 5200, 164, 10, 120, 588, 116},
    {271, UpTo(1), 68, 9800, 6000, 26000, 10, 1300, 156, 2, 100, 604, 120},
    {271, From(2), 174, 166999, 26999, 75000, 10, 15000, 3200, 8, 100, 6432, 1322},
    {272, UpTo(1), 69, 16550, 2620, 7200, 2620, 7200, 140, 2, 100, 604, 120},
    {272, UpTo(2), 74, 19550, 2800, 8000, 2800, 8000, 146, 2, 100, 670, 132},
    {272, UpTo(10), 146, 64000, 20000, 80000, 14800, 80000, 500, 2, 100, 4370, 2246},
    {273, UpTo(1), 70, 2880, 2280, 30000, 2280, 30000, 360, 24, 100, 1600, 800},
    {274, UpTo(10), 156, 116600, 13200, 80000, 13200, 80000, 480, 10, 120, 8800, 3200},
    {280, UpTo(1), 71, 4800, 3200, 100, 3200, 100, 180, 100, 144, 648, 134},
    {280, UpTo(2), 74, 7800, 4000, 100, 4000, 100, 200, 100, 144, 748, 152},
    {281, UpTo(1), 71, 14400, 640, 4000, 3320, 8000, 178, 4, 100, 680, 120},
    {281, UpTo(2), 75, 17200, 640, 4000, 3720, 11200, 184, 4, 100, 744, 144},
    {282, UpTo(1), 73, 17600, 3740, 100, 10, 100, 200, 8, 112, 700, 138},
    {290, UpTo(1), 74, 15000, 3880, 4000, 3880, 4000, 222, 8, 112, 724, 132},
    {291, UpTo(1), 76, 17240, 5500, 7200, 5500, 7200, 176, 48, 100, 768, 140},
    {291, UpTo(2), 82, 20800, 6500, 8000, 6500, 8000, 188, 48, 100, 820, 160},
    {292, UpTo(1), 77, 14800, 2000, 3600, 4000, 10000, 210, 16, 132, 784, 144},
    {293, UpTo(1), 77, 7940, 3200, 15400, 4580, 15400, 160, 0, 100, 760, 150},
    {294, UpTo(1), 78, 28120, 720, 1000, 4400, 9000, 178, 8, 100, 812, 136},
    {295, UpTo(1), 83, 14800, 4000, 8800, 10, 3200, 578, 20, 90, 940, 154},
    {295, Is(2), 209, 172000, 33333, 88000, 10, 60000, 4400, 20, 85, 17999, 5000},
    {296, UpTo(1), 81, 32720, 10, 640, 6666, 6400, 174, 0, 132, 945, 168},
    {297, UpTo(1), 80, 19220, 10, 6000, 10, 6000, 188, 0, 100, 960, 160},
    {298, UpTo(1), 84, 10800, 11770, 32000, 10, 32000, 170, 0, 128, 1340, 180},
    {299, UpTo(1), 84, 55200, 5550, 1000, 10, 1000, 118, 0, 100, 1200, 200},
};

// id, name, picture folder and group, shadow, races,
//  affinities (others 100), resistances as runs of stats 19-32, drops (item, rate)
const FloorEnemyTraits kTraits[] = {
    {267, "深海の殻", 2, 16, 50, Races(RACE_AQUATIC, RACE_INORGANIC),
     {{ELEMENT_WIND, 50}, {ELEMENT_SPIRIT, 50}, {ELEMENT_DARK, 300}, {ELEMENT_PHYSICAL, 200}},
     {{19, 19, 100}, {20, 20, 40}, {21, 21, 0}, {22, 22, 80}, {23, 23, 0}, {24, 24, 80}, {25, 25, 40}, {26, 32, 0}},
     {{310, 120}, {572, 400}, {533, 400}}},
    // its picture file writes the name in other characters
    {268, "蒼き海鬼", 2, 16, 50, Races(RACE_AQUATIC, RACE_ONI),
     {{ELEMENT_FIRE, 66}, {ELEMENT_COLD, 125}, {ELEMENT_NATURE, 200}, {ELEMENT_MYSTIC, 125}, {ELEMENT_SPIRIT, 40}, {ELEMENT_DARK, 200}, {ELEMENT_PHYSICAL, 66}},
     {{19, 20, 200}, {21, 24, 0}, {25, 25, 48}, {26, 32, 0}},
     {{298, 90}, {534, 450}, {531, 550}}, "あおきうみおに"},
    // its picture file writes the name in other characters
    {269, "牙鬼獣", 2, 16, 40, Races(RACE_BEAST, RACE_ONI),
     {{ELEMENT_COLD, 66}, {ELEMENT_NATURE, 200}, {ELEMENT_MYSTIC, 150}, {ELEMENT_SPIRIT, 25}, {ELEMENT_DARK, 500}},
     {{19, 24, 0}, {25, 25, 88}, {26, 32, 0}},
     {{296, 98}, {536, 360}, {552, 660}, {563, 560}}, "キバ鬼獣"},
    {270, "亡国の兵", 1, 16, 50, Races(RACE_HUMAN, RACE_GHOST),
     {{ELEMENT_FIRE, 66}, {ELEMENT_WIND, 66}, {ELEMENT_NATURE, 200}, {ELEMENT_SPIRIT, 80}, {ELEMENT_DARK, 200}},
     {{19, 20, 50}, {21, 22, 0}, {23, 25, 25}, {26, 32, 0}},
     {{278, 100}, {528, 500}, {556, 400}}},
    {271, "鉄壁鬼", 1, 16, 50, Races(RACE_MONSTER, RACE_ONI),
     {{ELEMENT_MYSTIC, 50}, {ELEMENT_SPIRIT, 50}, {ELEMENT_DARK, 200}, {ELEMENT_PHYSICAL, 200}},
     {{19, 22, 0}, {23, 32, 40}},
     {{270, 120}, {558, 500}, {574, 500}, {511, 500}}},
    {272, "天秤の像", 1, 16, 40, Races(RACE_INORGANIC, RACE_DIVINE),
     {{ELEMENT_WIND, 50}, {ELEMENT_NATURE, 50}, {ELEMENT_SPIRIT, 200}, {ELEMENT_DARK, 200}},
     {{19, 20, 60}, {21, 23, 0}, {24, 24, 60}, {25, 25, 40}, {26, 32, 0}},
     {{281, 90}, {548, 500}, {554, 500}}},
    {273, "金の若木", 1, 16, 40, Races(RACE_TREE, RACE_INORGANIC),
     {{ELEMENT_FIRE, 50}, {ELEMENT_COLD, 50}, {ELEMENT_NATURE, 200}, {ELEMENT_PHYSICAL, 200}},
     {{19, 21, 0}, {22, 22, 100}, {23, 25, 0}, {26, 29, 80}, {30, 32, 0}},
     {{16, 240}, {516, 1000}}},
    {274, "若竜", 2, 16, 50, Races(RACE_DRAGON),
     {{ELEMENT_FIRE, 300}, {ELEMENT_COLD, 300}, {ELEMENT_NATURE, 75}, {ELEMENT_MYSTIC, 50}, {ELEMENT_SPIRIT, 150}, {ELEMENT_DARK, 150}, {ELEMENT_PHYSICAL, 150}},
     {{19, 19, 0}, {20, 20, 60}, {21, 21, 0}, {22, 22, 100}, {23, 23, 60}, {24, 24, 0}, {25, 25, 200}, {26, 32, 80}},
     {{576, 160}}},
    {280, "死霊術師", 1, 16, 40, Races(RACE_HUMAN, RACE_GHOST),
     {{ELEMENT_NATURE, 60}, {ELEMENT_SPIRIT, 60}, {ELEMENT_DARK, 200}, {ELEMENT_PHYSICAL, 200}},
     {{19, 21, 0}, {22, 22, 100}, {23, 23, 50}, {24, 25, 100}, {26, 32, 0}},
     {{220, 180}, {534, 400}, {556, 500}, {505, 400}}},
    {281, "聖堂の亡霊", 1, 16, 50, Races(RACE_GHOST, RACE_DIVINE),
     {{ELEMENT_COLD, 200}, {ELEMENT_WIND, 60}, {ELEMENT_SPIRIT, 40}, {ELEMENT_DARK, 500}},
     {{19, 25, 40}, {26, 32, 80}},
     {{248, 120}, {533, 400}, {552, 500}, {578, 500}}},
    {282, "黒い霧", 1, 16, 66, Races(RACE_GHOST),
     {{ELEMENT_FIRE, 60}, {ELEMENT_COLD, 300}, {ELEMENT_SPIRIT, 60}, {ELEMENT_DARK, 300}},
     {{19, 20, 0}, {21, 21, 50}, {22, 22, 0}, {23, 23, 50}, {24, 25, 0}, {26, 32, 50}},
     {{279, 80}, {542, 360}, {510, 360}}},
    {290, "天の鐘", 1, 19, 45, Races(RACE_INORGANIC, RACE_DIVINE),
     {{ELEMENT_NATURE, 60}, {ELEMENT_MYSTIC, 60}, {ELEMENT_SPIRIT, 250}, {ELEMENT_DARK, 250}},
     {{19, 20, 0}, {21, 21, 40}, {22, 22, 80}, {23, 32, 40}},
     {{282, 100}, {538, 320}, {550, 600}, {516, 500}}},
    {291, "守護の灯", 1, 19, 40, Races(RACE_DIVINE, RACE_OTHER),
     {{ELEMENT_FIRE, 60}, {ELEMENT_COLD, 60}, {ELEMENT_SPIRIT, 200}},
     {{19, 20, 50}, {21, 32, 20}},
     {{276, 200}, {535, 240}, {580, 600}}},
    {292, "翼ある円環", 1, 19, 40, Races(RACE_DIVINE, RACE_OTHER),
     {{ELEMENT_COLD, 200}, {ELEMENT_WIND, 200}, {ELEMENT_NATURE, 50}, {ELEMENT_MYSTIC, 80}, {ELEMENT_SPIRIT, 200}},
     {{19, 22, 0}, {23, 25, 100}, {26, 32, 0}},
     {{274, 100}, {535, 440}, {510, 440}}},
    {293, "黒曜の兵", 1, 19, 60, Races(RACE_INORGANIC),
     {{ELEMENT_NATURE, 50}, {ELEMENT_MYSTIC, 50}, {ELEMENT_SPIRIT, 200}, {ELEMENT_DARK, 200}, {ELEMENT_PHYSICAL, 200}},
     {{19, 19, 0}, {20, 20, 80}, {21, 21, 0}, {22, 22, 80}, {23, 24, 20}, {25, 32, 0}},
     {{8, 120}, {526, 480}, {572, 640}}},
    {294, "星の獣", 1, 19, 60, Races(RACE_MONSTER, RACE_DIVINE),
     {{ELEMENT_NATURE, 50}, {ELEMENT_MYSTIC, 200}, {ELEMENT_SPIRIT, 500}, {ELEMENT_DARK, 50}},
     {{19, 20, 0}, {21, 22, 40}, {23, 24, 0}, {25, 32, 40}},
     {{25, 100}, {536, 400}, {570, 660}}},
    {295, "歯車の獣", 1, 19, 50, Races(RACE_MONSTER, RACE_INORGANIC),
     {{ELEMENT_COLD, 200}, {ELEMENT_WIND, 300}, {ELEMENT_NATURE, 60}, {ELEMENT_MYSTIC, 60}, {ELEMENT_DARK, 150}, {ELEMENT_PHYSICAL, 150}},
     {{19, 32, 0}},
     {{289, 120}, {518, 600}, {540, 600}, {505, 600}}},
    {296, "白の聖霊", 1, 19, 66, Races(RACE_GHOST, RACE_DIVINE),
     {{ELEMENT_FIRE, 200}, {ELEMENT_COLD, 200}, {ELEMENT_WIND, 200}, {ELEMENT_NATURE, 200}, {ELEMENT_MYSTIC, 60}, {ELEMENT_SPIRIT, 60}, {ELEMENT_DARK, 60}, {ELEMENT_PHYSICAL, 60}},
     {{19, 32, 100}},
     {{286, 100}, {578, 600}, {516, 600}}},
    {297, "祈りの塔", 1, 19, 60, Races(RACE_INORGANIC, RACE_DIVINE),
     {{ELEMENT_NATURE, 50}, {ELEMENT_SPIRIT, 200}, {ELEMENT_DARK, 200}},
     {{19, 32, 0}},
     {{285, 120}, {523, 540}, {537, 400}, {550, 400}}},
    {298, "剛腕の魔物", 1, 19, 60, Races(RACE_MONSTER),
     {{ELEMENT_MYSTIC, 50}, {ELEMENT_SPIRIT, 50}, {ELEMENT_PHYSICAL, 300}},
     {{19, 20, 0}, {21, 29, 70}, {30, 30, 0}, {31, 32, 70}},
     {{277, 100}, {532, 400}}},
    {299, "大食らい", 1, 19, 60, Races(RACE_MONSTER),
     {{ELEMENT_FIRE, 200}, {ELEMENT_COLD, 200}, {ELEMENT_WIND, 50}, {ELEMENT_NATURE, 50}},
     {{19, 19, 0}, {20, 21, 70}, {22, 22, 0}, {23, 29, 70}, {30, 30, 0}, {31, 32, 70}},
     {{283, 180}, {521, 700}, {554, 800}}},
};

// id, kind, the actions by the draw r (highest r, action, target[, level]); for the kinds
// that follow the turn, the actions of that turn and then those of the other turns
constexpr ScriptRow kScripts[] = {
    {267, SCRIPT_COUNTS_TURNS, {{99, 20100, PICK_FIRST_BIASED}}},
    {268, SCRIPT_COUNTS_TURNS, {{32, 20072, PICK_FIRST_BIASED},
                                {65, 20073, PICK_FIRST_BIASED},
                                {99, 20074, PICK_FIRST_BIASED}}},
    {269, SCRIPT_COUNTS_TURNS, {{49, 20000, PICK_FIRST_BIASED}, {99, 10000, PICK_FIRST_BIASED}}},
    {270, SCRIPT_COUNTS_TURNS, {{19, 10000, PICK_FIRST_BIASED},
                                {69, 20100, PICK_FIRST_BIASED},
                                {99, 20091, PICK_EVEN}}},
    {271, SCRIPT_COUNTS_TURNS, {{99, 20076, PICK_FIRST}}},
    {272, SCRIPT_COUNTS_TURNS, {{65, 20101, PICK_FIRST_BIASED}, {99, 20048, PICK_FIRST_BIASED}}},
    {273, SCRIPT_COUNTS_TURNS, {{32, 10000, PICK_FIRST_BIASED},
                                {65, 20070, PICK_FIRST_BIASED},
                                {99, 10071, AT_SELF}}},
    {274, SCRIPT_COUNTS_TURNS, {{24, 20011, PICK_FIRST_BIASED},
                                {49, 20013, PICK_FIRST_BIASED},
                                {74, 20132, PICK_FIRST_BIASED},
                                {99, 20133, PICK_FIRST_BIASED}}},
    {280, SCRIPT_COUNTS_TURNS, {{65, 20086, PICK_FIRST_BIASED}, {99, 20098, PICK_FIRST_BIASED}}},
    {281, SCRIPT_COUNTS_TURNS, {{99, 20102, PICK_EVEN}}},
    {282, SCRIPT_COUNTS_TURNS, {{49, 10000, PICK_FIRST_BIASED}, {99, 20103, PICK_FIRST_BIASED}}},
    {290, SCRIPT_COUNTS_TURNS, {{99, 20092, PICK_EVEN}}},
    {292, SCRIPT_ODD_TURNS, {{32, 20071, AT_SELF}, {65, 20077, AT_SELF}, {99, 20104, AT_SELF}},
                            {{99, 20102, PICK_EVEN}}},
    {293, SCRIPT_COUNTS_TURNS, {{32, 20092, PICK_EVEN},
                                {65, 20093, PICK_FIRST_BIASED},
                                {99, 20021, PICK_FIRST_BIASED}}},
    {294, SCRIPT_COUNTS_TURNS, {{32, 20020, PICK_EVEN}, {65, 20105, PICK_FIRST_BIASED}, {99, 20108, PICK_EVEN}}},
    {295, SCRIPT_COUNTS_TURNS, {{99, 10000, PICK_FIRST_BIASED}}},
    {296, SCRIPT_COUNTS_TURNS, {{99, 20115, PICK_FIRST_BIASED}}},
    {297, SCRIPT_COUNTS_TURNS, {{79, 20110, PICK_EVEN}, {99, 20003, AT_SELF}}},
    {298, SCRIPT_COUNTS_TURNS, {{74, 10000, PICK_FIRST_BIASED}, {99, 20090, PICK_FIRST_BIASED}}},
    {299, SCRIPT_COUNTS_TURNS, {{99, 20131, PICK_FIRST_BIASED}}},
};

}  // namespace
}  // namespace ids_267_299

// The scripts that change with the turn or the battle.

template <>
void CFloorEnemy<291>::ChooseAction() {
    // This enemy has no row in kScripts, so its whole turn is written out here, including the turn
    // count that the SCRIPT_COUNTS_TURNS rows ask for by their kind. The count goes first and
    // outside the branches, so it is kept whichever action follows. Its result is not used: this
    // script depends on how many enemies are left, not on which turn it is.
    CountTurn(*this);
    // The drawn value is not kept, and neither branch below reads it, so it has no say in the
    // action. The draw is still made on each call, before the enemies are counted. To make one of
    // the branches random, keep this result and test it rather than drawing a second time.
    DrawR();
    // The test is for exactly 1, so a count of 2 or more takes the else branch, and so would 0.
    // The count is taken afresh on each call and nothing is stored in aiMemory, which means the
    // script can change both ways: with counts of 3, 1 and 2 on three successive calls, the
    // actions are 20079, 20062 and 20079 again. A one-way change would need a mark kept on the
    // unit.
    if (EnemiesLeft(*this) == 1) {
        // This branch leaves the unit itself and picks its target with PICK_FIRST_BIASED, the rule
        // that most rows of kScripts in this file use. No level is passed, so the default of Act
        // applies, as it does in the other branch.
        Act(*this, 20062, PICK_FIRST_BIASED);
    } else {
        // While the count is anything but 1 the enemy aims 20079 at itself on every turn, with no
        // limit on repeats and no draw to vary it. Exactly one of the two Act calls runs per turn;
        // code added after the if would run on top of an action already chosen.
        Act(*this, 20079, AT_SELF);
    }
}

namespace ids_267_299 {
namespace {

// The table has to stay below the specialization of CFloorEnemy<291>::ChooseAction. C++ wants a
// specialization declared before the first use that would instantiate the general version, and
// naming NewFloorEnemy<291> here can be such a use. That is why the ids_267_299 namespace is
// closed above, the script written at file scope and the namespace opened again: a member of a
// template from another namespace can't be specialized from inside this one. Any further
// hand-written ChooseAction belongs above this table too.
constexpr FloorEnemyClass kClasses[] = {
    {267, NewFloorEnemy<267>}, {268, NewFloorEnemy<268>}, {269, NewFloorEnemy<269>},
    {270, NewFloorEnemy<270>}, {271, NewFloorEnemy<271>}, {272, NewFloorEnemy<272>},
    {273, NewFloorEnemy<273>}, {274, NewFloorEnemy<274>}, {280, NewFloorEnemy<280>},
    {281, NewFloorEnemy<281>}, {282, NewFloorEnemy<282>}, {290, NewFloorEnemy<290>},
    {291, NewFloorEnemy<291>}, {292, NewFloorEnemy<292>}, {293, NewFloorEnemy<293>},
    {294, NewFloorEnemy<294>}, {295, NewFloorEnemy<295>}, {296, NewFloorEnemy<296>},
    {297, NewFloorEnemy<297>}, {298, NewFloorEnemy<298>}, {299, NewFloorEnemy<299>},
};

}  // namespace
}  // namespace ids_267_299

// The using directive in the body brings in kStats, kTraits, kScripts and kClasses of ids_267_299
// for this function alone. The tables of the neighbouring id range have the same four names, and
// the separate ids_ namespaces keep them apart even if both sources were compiled as one unit. The
// ids covered are 267-274, 280-282 and 290-299; a number between those runs, such as 275 or 283,
// has no row here.
const FloorEnemyFamily& floor_enemies::Enemies267To299() {
    using namespace ids_267_299;
    // The four lengths are 28, 21, 20 and 21. Scripts are one short of classes on purpose of the
    // layout: 291 chooses its action in code, so the lengths must not be assumed equal, nor may
    // one index be used across the tables; the id in each row is what links them. In a script that
    // follows the turn, the first list belongs to the named turns: 292 on turn 1 with r = 40
    // passes 32 and takes 20077 on itself, and on turn 2 it takes 20102 whatever r is.
    static const FloorEnemyFamily family = {kStats,   (int)std::size(kStats),   kTraits,  (int)std::size(kTraits),
                                            kScripts, (int)std::size(kScripts), kClasses, (int)std::size(kClasses)};
    // The same object is returned on every call, so a caller may hold on to the reference or
    // compare addresses. The first call does the construction; after that the function only
    // returns. The tables it was built from have static storage as well, so they live as long as
    // the program does and nobody has to free anything.
    return family;
}
