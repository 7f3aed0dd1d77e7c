// Floor enemies 210-237, the enemies of floors 10 to 15: their statistics sets by
// variant, their fixed data (picture, shadow, races, affinities, resistances,
// drops) and their action scripts.
#include <iterator>

#include "enemies/floor01_19/floor_enemy.h"

using namespace floor_enemies;

namespace ids_210_237 {
namespace {

// id, variants, level, max HP, ATK, DEF, MAG, MND, SPD, EVA, ACC, EXP, money
constexpr FloorEnemyStats kStats[] = {
    {210, UpTo(1), 42, 1460, 1640, 6000, 10, 6000, 82, 0, 100, 256, 70},
    {210, Is(2), 47, 1960, 1980, 7200, 10, 7200, 85, 0, 110, 280, 78},
    {210, Is(3), 52, 2400, 2080, 8800, 10, 8800, 88, 0, 110, 335, 75},
    {211, UpTo(1), 42, 5000, 560, 600, 1280, 4000, 130, 10, 100, 260, 60},
    {212, UpTo(1), 43, 7640, 1300, 1000, 1300, 1000, 96, 0, 120, 288, 74},
    {212, Is(10), 107, 48000, 7000, 40000, 2000, 5000, 356, 0, 120, 1799, 520},
    {213, UpTo(10), 108, 44000, 7800, 40000, 8800, 16000, 500, 20, 90, 1888, 588},
    {214, UpTo(10), 109, 38800, 16800, 160000, 4800, 24000, 320, 2, 110, 1960, 512},
    {220, UpTo(1), 46, 4134, 1500, 550, 100, 1100, 146, 20, 96, 305, 75},
    {220, Is(10), 105, 25600, 11200, 12000, 100, 12000, 488, 24, 88, 1480, 400},
    {220, Is(11), 199, 214000, 42120, 48000, 4800, 48000, 1400, 36, 88, 15800, 4120},
    {221, UpTo(1), 48, 5620, 1000, 1100, 1340, 6600, 130, 8, 132, 299, 79},
    {221, Is(10), 106, 35340, 10000, 10000, 11000, 64000, 366, 8, 132, 1540, 480},
    {222, UpTo(1), 49, 13488, 1480, 480, 1200, 480, 120, 2, 106, 312, 80},
    {222, Is(10), 106, 54400, 6400, 10000, 4800, 10000, 278, 2, 106, 1666, 500},
    {223, UpTo(1), 56, 3600, 2560, 12800, 800, 12800, 76, 2, 124, 1280, 256},
    {230, UpTo(1), 52, 4120, 1880, 8000, 10, 2400, 70, 0, 92, 348, 80},
    {230, Is(2), 56, 4880, 1580, 9600, 10, 3000, 76, 0, 92, 408, 92},
    {230, Is(10), 136, 18844, 30000, 94000, 10, 94000, 200, 0, 92, 3300, 1380},
    {231, UpTo(1), 53, 6660, 1440, 2220, 1440, 2220, 188, 5, 105, 360, 78},
    {231, Is(2), 58, 7992, 1540, 2740, 1680, 2740, 194, 5, 105, 424, 98},
    {231, Is(10), 143, 56666, 16000, 36000, 5000, 36000, 560, 5, 105, 3840, 1920},
    {232, UpTo(1), 53, 4580, 1200, 2400, 144, 2400, 170, 20, 100, 380, 84},
    {232, UpTo(2), 60, 6680, 1400, 4800, 144, 4800, 180, 20, 100, 440, 99},
    {232, UpTo(10), 153, 52000, 19600, 36000, 1440, 36000, 450, 24, 100, 468, 90},
    {233, UpTo(1), 54, 12880, 1612, 2400, 1280, 2400, 128, 8, 100, 390, 80},
    {233, Is(2), 57, 14880, 1800, 3000, 1320, 3000, 135, 8, 100, 420, 88},
    {234, UpTo(1), 54, 7240, 1880, 2400, 1540, 2400, 138, 8, 120, 400, 88},
    {234, Is(2), 61, 8800, 2120, 3200, 1740, 3200, 148, 8, 120, 440, 100},
    {234, Is(10), 141, 68000, 9800, 36000, 20800, 36000, 500, 8, 120, 3550, 1650},
    {235, UpTo(1), 61, 14450, 1960, 4000, 800, 4000, 145, 8, 120, 1400, 192},
    {235, Is(2), 69, 18480, 2320, 6800, 900, 6800, 158, 8, 120, 1920, 240},
    {236, UpTo(10), 134, 46000, 100, 32000, 17800, 96000, 600, 24, 140, 3000, 1280},
    {237, UpTo(10), 134, 87200, 100, 36000, 15800, 36000, 488, 4, 100, 3200, 1144},
};

// id, name, picture folder and group, shadow, races,
//  affinities (others 100), resistances as runs of stats 19-32, drops (item, rate)
const FloorEnemyTraits kTraits[] = {
    {210, "石像兵", 1, 10, 30, Races(RACE_INORGANIC),
     {{ELEMENT_WIND, 50}, {ELEMENT_NATURE, 200}, {ELEMENT_MYSTIC, 50}, {ELEMENT_PHYSICAL, 300}},
     {{19, 21, 0}, {22, 22, 100}, {23, 24, 0}, {25, 25, 40}, {26, 32, 0}},
     {{269, 120}, {502, 500}, {518, 500}, {572, 500}}},
    {211, "浮遊水晶", 1, 10, 40, Races(RACE_FLYER, RACE_INORGANIC, RACE_DIVINE),
     {{ELEMENT_FIRE, 150}, {ELEMENT_COLD, 150}, {ELEMENT_MYSTIC, 300}, {ELEMENT_DARK, 50}, {ELEMENT_PHYSICAL, 50}},
     {{19, 22, 0}, {23, 24, 50}, {25, 25, 25}, {26, 32, 50}},
     {{523, 320}, {547, 560}, {548, 180}, {216, 120}, {577, 560}}},
    {212, "根喰い", 1, 10, 60, Races(RACE_MONSTER, RACE_TREE),
     {{ELEMENT_FIRE, 75}, {ELEMENT_WIND, 75}, {ELEMENT_NATURE, 260}, {ELEMENT_DARK, 180}},
     {{19, 21, 0}, {22, 24, 100}, {25, 25, 50}, {26, 32, 20}},
     {{9, 200}, {545, 600}, {524, 480}, {546, 400}, {558, 200}}},
    {213, "嵐の鷲", 2, 10, 40, Races(RACE_FLYER),
     {{ELEMENT_WIND, 500}, {ELEMENT_NATURE, 50}, {ELEMENT_DARK, 66}},
     {{19, 20, 100}, {21, 22, 0}, {23, 23, 100}, {24, 24, 0}, {25, 25, 40}, {26, 32, 0}},
     {{286, 188}, {544, 388}, {528, 388}}},
    {214, "鉄羽鳥", 2, 10, 100, Races(RACE_FLYER),
     {{ELEMENT_WIND, 500}, {ELEMENT_NATURE, 50}, {ELEMENT_MYSTIC, 50}, {ELEMENT_PHYSICAL, 250}},
     {{19, 19, 0}, {20, 20, 60}, {21, 21, 0}, {22, 22, 100}, {23, 24, 0}, {25, 25, 66}, {26, 26, 100}, {27, 29, 0}, {30, 30, 100}, {31, 32, 0}},
     {{301, 120}, {525, 500}}},
    {220, "翼狼", 1, 10, 40, Races(RACE_BEAST, RACE_FLYER),
     {{ELEMENT_WIND, 300}, {ELEMENT_NATURE, 66}, {ELEMENT_PHYSICAL, 66}},
     {{19, 25, 0}, {26, 32, 100}},
     {{230, 100}, {565, 720}, {566, 200}, {508, 360}}},
    {221, "嘆きの霊", 1, 10, 50, Races(RACE_GHOST),
     {{ELEMENT_FIRE, 75}, {ELEMENT_COLD, 250}, {ELEMENT_NATURE, 75}, {ELEMENT_MYSTIC, 200}, {ELEMENT_SPIRIT, 50}, {ELEMENT_DARK, 200}, {ELEMENT_PHYSICAL, 150}},
     {{19, 20, 0}, {21, 22, 100}, {23, 23, 128}, {24, 24, 0}, {25, 25, 128}, {26, 29, 40}, {30, 32, 0}},
     {{224, 90}, {508, 250}, {541, 500}, {560, 400}}},
    {222, "亡者武者", 1, 10, 60, Races(RACE_HUMAN, RACE_GHOST, RACE_ONI),
     {{ELEMENT_FIRE, 60}, {ELEMENT_COLD, 300}, {ELEMENT_NATURE, 80}, {ELEMENT_MYSTIC, 200}, {ELEMENT_SPIRIT, 40}, {ELEMENT_DARK, 300}},
     {{19, 24, 100}, {25, 25, 128}, {26, 32, 0}},
     {{269, 132}, {531, 240}, {552, 360}, {559, 540}}},
    {223, "黄金の小像", 1, 10, 40, Races(RACE_INORGANIC, RACE_DIVINE),
     {{ELEMENT_FIRE, 150}, {ELEMENT_COLD, 150}, {ELEMENT_WIND, 150}, {ELEMENT_NATURE, 150}, {ELEMENT_DARK, 50}, {ELEMENT_PHYSICAL, 50}},
     {{19, 19, 50}, {20, 20, 100}, {21, 24, 0}, {25, 25, 100}, {26, 32, 0}},
     {{244, 120}, {211, 1000}, {503, 1600}, {572, 3200}}},
    {230, "鎧鰐", 1, 13, 66, Races(RACE_BEAST, RACE_AQUATIC, RACE_INORGANIC),
     {{ELEMENT_FIRE, 300}, {ELEMENT_COLD, 50}, {ELEMENT_DARK, 80}, {ELEMENT_PHYSICAL, 200}},
     {{19, 19, 0}, {20, 20, 40}, {21, 21, 0}, {22, 23, 40}, {24, 24, 0}, {25, 25, 40}, {26, 32, 0}},
     {{518, 550}, {569, 550}, {570, 440}, {271, 100}, {572, 440}}},
    {231, "氷の魔獣", 1, 13, 66, Races(RACE_MONSTER, RACE_DIVINE),
     {{ELEMENT_FIRE, 500}, {ELEMENT_COLD, 50}, {ELEMENT_MYSTIC, 50}, {ELEMENT_PHYSICAL, 150}},
     {{19, 20, 0}, {21, 22, 100}, {23, 23, 50}, {24, 24, 100}, {25, 32, 0}},
     {{269, 100}, {512, 400}, {509, 200}, {529, 500}}},
    {232, "霜狐", 1, 13, 66, Races(RACE_BEAST, RACE_DIVINE),
     {{ELEMENT_FIRE, 300}, {ELEMENT_COLD, 66}, {ELEMENT_MYSTIC, 200}, {ELEMENT_DARK, 66}},
     {{19, 32, 0}},
     {{224, 120}, {517, 500}, {540, 400}, {564, 400}}},
    {233, "氷塊", 1, 13, 40, Races(RACE_OTHER),
     {{ELEMENT_FIRE, 500}, {ELEMENT_COLD, 50}, {ELEMENT_WIND, 75}},
     {{19, 20, 0}, {21, 22, 50}, {23, 23, 0}, {24, 24, 50}, {25, 25, 30}, {26, 32, 40}},
     {{226, 90}, {539, 640}, {580, 400}}},
    {234, "氷鬼兵", 1, 13, 60, Races(RACE_HUMAN, RACE_INORGANIC, RACE_ONI),
     {{ELEMENT_FIRE, 250}, {ELEMENT_COLD, 50}, {ELEMENT_MYSTIC, 50}, {ELEMENT_PHYSICAL, 200}},
     {{19, 25, 30}, {26, 32, 0}},
     {{263, 150}, {556, 400}, {504, 400}}},
    {235, "氷鬼将", 1, 13, 60, Races(RACE_HUMAN, RACE_INORGANIC, RACE_ONI),
     {{ELEMENT_FIRE, 250}, {ELEMENT_COLD, 50}, {ELEMENT_MYSTIC, 50}, {ELEMENT_PHYSICAL, 200}},
     {{19, 25, 60}, {26, 32, 0}},
     {{287, 320}, {520, 2000}, {515, 2000}}},
    {236, "氷晶鳥", 2, 13, 40, Races(RACE_FLYER, RACE_DIVINE),
     {{ELEMENT_FIRE, 500}, {ELEMENT_COLD, 50}, {ELEMENT_MYSTIC, 150}, {ELEMENT_SPIRIT, 150}, {ELEMENT_PHYSICAL, 50}},
     {{19, 20, 0}, {21, 21, 100}, {22, 22, 50}, {23, 23, 0}, {24, 24, 100}, {25, 25, 50}, {26, 32, 0}},
     {{293, 80}, {532, 300}, {507, 500}}},
    {237, "凍てつく亡霊", 2, 13, 50, Races(RACE_MONSTER, RACE_GHOST),
     {{ELEMENT_FIRE, 500}, {ELEMENT_COLD, 50}, {ELEMENT_DARK, 50}},
     {{19, 20, 100}, {21, 22, 0}, {23, 24, 100}, {25, 25, 50}, {26, 32, 0}},
     {{305, 130}, {513, 700}, {540, 360}}},
};

// id, kind, the actions by the draw r (highest r, action, target[, level]); for the kinds
// that follow the turn, the actions of that turn and then those of the other turns
constexpr ScriptRow kScripts[] = {
    {210, SCRIPT_COUNTS_TURNS, {{32, 10000, PICK_FIRST_BIASED}, {99, 20090, PICK_FIRST_BIASED}}},
    {211, SCRIPT_COUNTS_TURNS, {{59, 20092, PICK_EVEN}, {99, 20093, PICK_FIRST_BIASED}}},
    {212, SCRIPT_COUNTS_TURNS, {{49, 10000, PICK_FIRST_BIASED}, {99, 20083, PICK_FIRST_BIASED}}},
    {213, SCRIPT_COUNTS_TURNS, {{99, 20015, PICK_FIRST_BIASED}}},
    {214, SCRIPT_COUNTS_TURNS, {{49, 20009, PICK_FIRST_BIASED}, {99, 20014, PICK_EVEN}}},
    {220, SCRIPT_COUNTS_TURNS, {{99, 20086, PICK_FIRST_BIASED}}},
    {221, SCRIPT_COUNTS_TURNS, {{19, 10000, PICK_FIRST_BIASED},
                                {49, 20074, PICK_EVEN},
                                {69, 20092, PICK_EVEN},
                                {99, 20091, PICK_EVEN}}},
    {222, SCRIPT_COUNTS_TURNS, {{32, 20076, PICK_FIRST_BIASED},
                                {65, 20085, PICK_FIRST_BIASED},
                                {99, 20022, PICK_EVEN}}},
    {223, SCRIPT_COUNTS_TURNS, {{59, 10000, PICK_FIRST_BIASED}, {99, 10071, AT_SELF}}},
    {230, SCRIPT_COUNTS_TURNS, {{99, 20131, PICK_FIRST_BIASED}}},
    {232, SCRIPT_COUNTS_TURNS, {{49, 20097, PICK_FIRST_BIASED}, {99, 20042, PICK_FIRST_BIASED}}},
    {233, SCRIPT_COUNTS_TURNS, {{83, 10000, PICK_FIRST_BIASED}, {99, 20096, PICK_EVEN}}},
    {236, SCRIPT_COUNTS_TURNS, {{49, 20068, PICK_FIRST_BIASED}, {99, 20010, PICK_EVEN}}},
    {237, SCRIPT_COUNTS_TURNS, {{29, 20096, PICK_EVEN}, {99, 20010, PICK_EVEN}}},
};

}  // namespace
}  // namespace ids_210_237

// The scripts that change with the turn or the battle.

template <>
void CFloorEnemy<231>::ChooseAction() {
    // CountTurn runs exactly once for each choice, ahead of the branch, so both paths go through
    // it. If it advances a count, a call placed in just one branch would miss turns.
    const int64_t turn = CountTurn(*this);
    // One draw serves both the test for the opening action and the table in the else branch. A
    // second draw for the table would change the odds of the first turn, because the table would
    // no longer know that r had been above 89.
    const int r = DrawR();
    // On turn 1, 90 of the 100 values from 0 to 99 lead to the opening action: r = 89 still takes
    // it, r = 90 does not. From turn 2 on the first half of the test fails, so the opening action
    // can't come back later in the count.
    if (turn == 1 && r <= 89) {
        Act(*this, 20094, AT_SELF);
    } else {
        // Each row gives the highest r it covers, so 0 to 19 choose 10000 and 20 to 99 choose
        // 20095. The bounds must rise and end at 99 to leave no draw without an action. On turn 1
        // only r from 90 to 99 gets here, which always falls in the second row, so 10000 can't be
        // chosen before turn 2.
        ActByDraw(*this, r, {{19, 10000, PICK_FIRST_BIASED}, {99, 20095, PICK_FIRST_BIASED}});
    }
}

// Enemy 234 has no row in kScripts, so its whole choice is made here in two stages: ChargeOpener
// may take the turn, and otherwise the draw picks from a table.
template <>
void CFloorEnemy<234>::ChooseAction() {
    // The turn and the draw are both taken before the opener is tried, so they happen on each
    // choice, even when the method returns early.
    const int64_t turn = CountTurn(*this);
    const int r = DrawR();
    // A true result means the turn has been dealt with, and the return keeps a second action from
    // being chosen for it. The opener gets the same r that the table uses, so the two decisions
    // are linked and not independent. The last argument is 50 here and 0 for enemy 235, the one
    // difference between the two calls.
    if (ChargeOpener(*this, turn, r, 50)) return;
    // Out of 100 values, 20 choose 10000 (0 to 19), 50 choose 20010 (20 to 69) and 30 choose 20028
    // (70 to 99). Only 20010 uses PICK_EVEN. For example r = 69 gives 20010 and r = 70 gives
    // 20028. These shares hold for turns on which the opener doesn't depend on r.
    ActByDraw(*this, r, {{19, 10000, PICK_FIRST_BIASED}, {69, 20010, PICK_EVEN}, {99, 20028, PICK_FIRST_BIASED}});
}

// Goes through the same two stages as 234, with another last argument for the opener and a shorter
// table. The two methods share no code beyond the helpers, so a change to the order of steps in
// one has to be made in the other as well.
template <>
void CFloorEnemy<235>::ChooseAction() {
    const int64_t turn = CountTurn(*this);
    // Kept in a variable because both the opener and the table need the same draw.
    const int r = DrawR();
    // The table below is reached only when the opener returns false, so a turn gets either the
    // opener's action or one from the table.
    if (ChargeOpener(*this, turn, r, 0)) return;
    // The range is cut in half: 0 to 49 choose 1321 and 50 to 99 choose 20028. Action 20028 is
    // also in the table of 234, but there it has 30 values out of 100 and here 50.
    ActByDraw(*this, r, {{49, 1321, PICK_FIRST_BIASED}, {99, 20028, PICK_FIRST_BIASED}});
}

namespace ids_210_237 {
namespace {

// Stands below the three ChooseAction specialisations because an entry such as NewFloorEnemy<231>
// may instantiate the class, and a specialisation must be declared before that. Moving the table
// up to the other three would break this order. The number and the template argument of a row have
// to be changed together.
constexpr FloorEnemyClass kClasses[] = {
    {210, NewFloorEnemy<210>}, {211, NewFloorEnemy<211>}, {212, NewFloorEnemy<212>},
    {213, NewFloorEnemy<213>}, {214, NewFloorEnemy<214>}, {220, NewFloorEnemy<220>},
    {221, NewFloorEnemy<221>}, {222, NewFloorEnemy<222>}, {223, NewFloorEnemy<223>},
    {230, NewFloorEnemy<230>}, {231, NewFloorEnemy<231>}, {232, NewFloorEnemy<232>},
    {233, NewFloorEnemy<233>}, {234, NewFloorEnemy<234>}, {235, NewFloorEnemy<235>},
    {236, NewFloorEnemy<236>}, {237, NewFloorEnemy<237>},
};

}  // namespace
}  // namespace ids_210_237

// Gathers the tables for ids 210 to 237. The 17 ids of kClasses match those of kTraits, while
// kScripts has 14 rows: 231, 234 and 235 are left out because they choose in code. An id taken out
// of kScripts needs a specialisation in its place. The using directive makes kStats and the other
// names mean the tables of ids_210_237, and the separate namespace lets another id range use the
// same names.
const FloorEnemyFamily& floor_enemies::Enemies210To237() {
    using namespace ids_210_237;
    // Each count must stand right after its own table. Swapping two counts would still compile, as
    // they are all int, but 34 rows of statistics read with the 14 of kScripts would lose the
    // later enemies, and the reverse would read past the end of kScripts.
    static const FloorEnemyFamily family = {kStats,   (int)std::size(kStats),   kTraits,  (int)std::size(kTraits),
                                            kScripts, (int)std::size(kScripts), kClasses, (int)std::size(kClasses)};
    // Returned by reference to const, so callers share the one static object and can't change it
    // through this reference.
    return family;
}
