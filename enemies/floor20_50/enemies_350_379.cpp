// Floor enemies 350-379, the enemies of tree floors 25-27 (floor 27 with a
// second set of pictures): their statistics sets, their fixed data and
// their action scripts.
#include <iterator>

#include "enemies/floor01_19/floor_enemy.h"
#include "enemies/floor20_50/upper_floor_set.h"

using namespace upper_floors;

namespace ids_350_379 {
namespace {

// id, variants, level, max HP, ATK, DEF, MAG, MND, SPD, EVA, ACC, EXP, money
constexpr EnemyStats kStats[] = {
    {350, UpTo(1), 264, 44444, 62122, 44088, 124400, 44088, 2999, 50, 150, 35555, 9400},
    {351, UpTo(1), 268, 450000, 105000, 150000, 100, 75000, 1320, 4, 100, 39120, 11280},
    {352, UpTo(1), 273, 952210, 76660, 42000, 154000, 42000, 712, 0, 200, 40550, 7555},
    {353, UpTo(1), 277, 368770, 55000, 185000, 100, 85000, 9666, 20, 80, 50999, 13800},
    {354, UpTo(1), 282, 425588, 88000, 116000, 88000, 116000, 1122, 10, 110, 44840, 9022},
    {355, UpTo(1), 316, 1154500, 113355, 175000, 100, 35000, 988, 0, 120, 121800, 30800},
    {356, UpTo(1), 343, 3564000, 108000, 11000, 178000, 44000, 799, 0, 200, 194440, 35999},
    {357, UpTo(1), 377, 398888, 92400, 287000, 1280, 287000, 2800, 32, 180, 500000, 250000},
    {368, UpTo(1), 340, 545000, 175000, 325500, 10000, 195000, 2255, 12, 128, 96000, 24800},
    {369, UpTo(1), 344, 582278, 50000, 98880, 150000, 233288, 4880, 20, 90, 91770, 26770},
    {370, UpTo(1), 348, 876550, 204400, 44800, 154400, 198000, 2022, 8, 116, 88044, 25044},
    {371, UpTo(1), 366, 1447999, 350000, 180000, 10000, 12000, 1488, 0, 150, 115660, 22220},
    {372, UpTo(1), 350, 284800, 155800, 108800, 122800, 245800, 2944, 22, 90, 94988, 30144},
    {373, UpTo(1), 370, 1124000, 10000, 240000, 587744, 400000, 660, 0, 100, 104000, 20000},
    {374, UpTo(1), 424, 2844500, 176600, 625000, 10000, 175000, 1340, 0, 144, 207766, 62440},
    {375, UpTo(1), 380, 1449220, 156000, 144000, 178000, 420000, 2345, 0, 140, 110660, 31600},
    {376, UpTo(1), 384, 1287933, 124400, 128000, 80000, 224000, 9770, 0, 94, 104800, 29800},
    {377, UpTo(1), 392, 965600, 120000, 388700, 254400, 388700, 1788, 24, 132, 122100, 32000},
    {378, UpTo(1), 400, 2000000, 640000, 480000, 100, 100, 880, 0, 90, 133600, 32000},
    {379, UpTo(1), 448, 2848660, 207800, 177800, 207800, 377800, 1578, 24, 200, 394320, 98000},
};

// id, name, picture archive and prefix, shadow, races,
//  affinities (fire ... void), ailment and debuff resistances, drops (item, rate)[, picture file]
const EnemyTraits kTraits[] = {
    {350, "風切りの豹", 3, 25, 40, Races(RACE_BEAST),
     Affinities(100, 100, 100, 100, 100, 100, 100, 100, 100),
     Resistances(AilmentResistances(80, 80, 80, 80, 80, 80, 80), DebuffResistances(80, 80, 80, 80, 80, 80, 80)),
     {{344, 240}, {592, 640}, {564, 880}}},
    {351, "石英の巨兵", 3, 25, 40, Races(RACE_INORGANIC, RACE_DIVINE),
     Affinities(100, 66, 100, 100, 100, 200, 66, 150, 100),
     Resistances(AilmentResistances(50, 0, 50, 0, 50, 0, 50), DebuffResistances(0, 0, 0, 0, 0, 0, 0)),
     {{386, 180}, {588, 500}, {520, 700}}},
    {352, "鐘楼の幽影", 3, 25, 40, Races(RACE_GHOST, RACE_DIVINE),
     Affinities(100, 100, 100, 50, 100, 200, 200, 50, 100),
     Resistances(AilmentResistances(0, 0, 0, 200, 200, 0, 200), DebuffResistances(0, 0, 0, 0, 0, 0, 0)),
     {{360, 100}, {335, 120}, {584, 650}, {550, 950}}},
    {353, "廻る鉄輪", 3, 25, 40, Races(RACE_INORGANIC),
     Affinities(100, 100, 200, 60, 80, 100, 100, 150, 100),
     Resistances(AilmentResistances(100, 0, 0, 0, 100, 100, 50), DebuffResistances(0, 0, 0, 0, 0, 0, 0)),
     {{384, 220}, {583, 600}, {544, 700}}},
    {354, "沈黙の修道士", 3, 25, 40, Races(RACE_HUMAN),
     Affinities(250, 250, 250, 250, 250, 250, 250, 100, 100),
     Resistances(AilmentResistances(60, 60, 60, 60, 0, 0, 128), DebuffResistances(80, 80, 80, 80, 80, 80, 80)),
     {{385, 200}, {592, 600}, {556, 880}}},
    {355, "晶鱗の竜像", 3, 25, 80, Races(RACE_INORGANIC, RACE_DRAGON, RACE_DIVINE),
     Affinities(100, 66, 100, 100, 100, 200, 66, 150, 100),
     Resistances(AilmentResistances(0, 80, 50, 0, 0, 0, 80), DebuffResistances(0, 0, 0, 0, 0, 0, 0)),
     {{399, 300}, {586, 840}, {520, 880}}},
    {356, "空泳ぐ鯨獣", 3, 25, 100, Races(RACE_BEAST, RACE_FLYER, RACE_AQUATIC),
     Affinities(100, 100, 100, 100, 100, 100, 100, 100, 100),
     Resistances(AilmentResistances(100, 100, 100, 100, 100, 0, 100), DebuffResistances(100, 100, 100, 100, 100, 100, 100)),
     {{391, 250}, {332, 350}, {586, 1200}, {590, 400}}},
    {357, "金色の小箱", 3, 25, 40, Races(RACE_INORGANIC, RACE_OTHER),
     Affinities(100, 100, 100, 66, 66, 200, 66, 150, 100),
     Resistances(AilmentResistances(0, 200, 0, 200, 0, 0, 200), DebuffResistances(0, 0, 0, 0, 0, 0, 0)),
     {}, "宝物の小箱"},
    {368, "夜明けの衛兵", 3, 27, 40, Races(RACE_HUMAN, RACE_INORGANIC),
     Affinities(100, 100, 60, 100, 60, 150, 100, 250, 100),
     Resistances(AilmentResistances(80, 80, 80, 80, 40, 40, 40), DebuffResistances(0, 0, 0, 0, 0, 0, 0)),
     {{406, 80}, {328, 240}, {587, 600}, {572, 1000}}},
    {369, "暁の蔓", 3, 27, 40, Races(RACE_TREE),
     Affinities(66, 100, 100, 200, 100, 150, 80, 66, 100),
     Resistances(AilmentResistances(200, 60, 0, 0, 0, 0, 0), DebuffResistances(0, 0, 0, 0, 0, 0, 0)),
     {{400, 100}, {351, 200}, {562, 850}}},
    {370, "紅葉の老樹", 3, 27, 40, Races(RACE_TREE),
     Affinities(80, 100, 100, 200, 100, 150, 80, 50, 100),
     Resistances(AilmentResistances(0, 0, 0, 0, 0, 0, 0), DebuffResistances(0, 0, 0, 0, 0, 0, 0)),
     {{395, 100}, {342, 240}, {588, 700}}},
    {371, "虚ろな仮面", 4, 27, 40, Races(RACE_OTHER),
     Affinities(150, 100, 100, 100, 66, 100, 50, 150, 100),
     Resistances(AilmentResistances(70, 70, 70, 70, 70, 70, 70), DebuffResistances(70, 70, 70, 70, 70, 70, 70)),
     {{44, 390}, {555, 900}, {809, 300}}},
    {372, "笑う切株", 3, 27, 40, Races(RACE_MONSTER, RACE_TREE),
     Affinities(80, 100, 100, 200, 150, 200, 60, 60, 100),
     Resistances(AilmentResistances(0, 0, 0, 0, 0, 0, 0), DebuffResistances(0, 0, 0, 0, 0, 0, 0)),
     {{404, 140}, {338, 240}, {592, 640}}},
    {373, "光の木霊", 3, 27, 40, Races(RACE_GHOST, RACE_DIVINE),
     Affinities(200, 100, 100, 100, 500, 50, 50, 100, 100),
     Resistances(AilmentResistances(50, 50, 50, 50, 50, 50, 50), DebuffResistances(0, 0, 0, 0, 200, 0, 0)),
     {{407, 190}, {589, 590}, {532, 790}}},
    {374, "鬼面の鎧武者", 3, 27, 70, Races(RACE_HUMAN, RACE_INORGANIC, RACE_ONI),
     Affinities(100, 100, 66, 100, 66, 150, 66, 150, 100),
     Resistances(AilmentResistances(0, 0, 0, 0, 77, 77, 77), DebuffResistances(100, 100, 100, 100, 100, 100, 100)),
     {{419, 124}, {586, 900}, {813, 500}}},
    {375, "梢の賢者", 3, 27, 40, Races(RACE_HUMAN, RACE_TREE),
     Affinities(70, 100, 100, 200, 100, 150, 80, 70, 100),
     Resistances(AilmentResistances(200, 200, 200, 200, 0, 0, 100), DebuffResistances(100, 100, 100, 100, 100, 100, 100)),
     {{365, 160}, {591, 720}, {562, 720}}, nullptr, NO_VARIANT, true},
    {376, "膨らむ種子", 3, 27, 40, Races(RACE_TREE),
     Affinities(100, 100, 100, 150, 150, 150, 150, 50, 100),
     Resistances(AilmentResistances(30, 30, 30, 30, 60, 60, 60), DebuffResistances(60, 60, 60, 60, 60, 60, 60)),
     {{364, 160}, {564, 600}, {815, 360}}, nullptr, NO_VARIANT, true},
    {377, "雲上の天狗", 3, 27, 40, Races(RACE_FLYER, RACE_ONI, RACE_DIVINE),
     Affinities(100, 100, 100, 100, 200, 1000, 40, 100, 100),
     Resistances(AilmentResistances(50, 0, 50, 0, 0, 50, 0), DebuffResistances(50, 50, 50, 50, 50, 50, 50)),
     {{398, 200}, {590, 500}}, nullptr, NO_VARIANT, true},
    {378, "彷徨う鉄塊", 3, 27, 60, Races(RACE_OTHER),
     Affinities(60, 100, 100, 150, 100, 100, 60, 200, 100),
     Resistances(AilmentResistances(100, 100, 0, 0, 0, 100, 100), DebuffResistances(0, 0, 0, 0, 0, 0, 0)),
     {{402, 180}, {583, 1000}, {811, 500}}, nullptr, NO_VARIANT, true},
    {379, "暁光の神鳥", 3, 27, 80, Races(RACE_FLYER, RACE_DIVINE, RACE_OTHER),
     Affinities(100, 100, 100, 100, 100, 300, 300, 100, 100),
     Resistances(AilmentResistances(0, 100, 0, 100, 0, 0, 1000), DebuffResistances(20, 20, 20, 20, 20, 20, 20)),
     {{392, 400}, {586, 1000}, {810, 600}}, nullptr, NO_VARIANT, true},
};

// 351 and 355 fight with one script.
constexpr ScriptRow CrystalGuardScript(int id) {
    // The id is the one thing that differs between the two rows. Of the draws 0-99, 0-42 takes
    // 10000, 43-85 takes 20174 and 86-99 takes 20083, a split of 43, 43 and 14. The function has
    // to stay constexpr because kScripts, itself constexpr, calls it in its initializer.
    return {id, SCRIPT_COUNTS_TURNS,
            {{42, 10000, PICK_FIRST_BIASED}, {85, 20174, PICK_FIRST_BIASED}, {99, 20083, PICK_FIRST_BIASED}}};
}

// id, kind, the actions by the draw r (highest r, action, target[, level]); for the kinds
// that follow the turn, the actions of those turns and then those of the other turns
constexpr ScriptRow kScripts[] = {
    {350, SCRIPT_COUNTS_TURNS, {{39, 20033, PICK_FIRST_BIASED, 55}, {79, 20091, PICK_EVEN}, {99, 20071, AT_SELF}}},
    CrystalGuardScript(351),
    {352, SCRIPT_COUNTS_TURNS,
     {{19, 20085, PICK_FIRST_BIASED}, {49, 20107, PICK_FIRST_BIASED}, {74, 20022, PICK_EVEN}, {99, 20020, PICK_EVEN}}},
    {354, SCRIPT_COUNTS_TURNS, {{99, 20178, AT_SELF, 30}}},
    CrystalGuardScript(355),
    {370, SCRIPT_COUNTS_TURNS,
     {{24, 20040, PICK_FIRST_BIASED},
      {49, 20176, PICK_FIRST_BIASED},
      {74, 20076, PICK_FIRST_BIASED},
      {99, 20061, PICK_FIRST_BIASED}}},
    {371, SCRIPT_COUNTS_TURNS, {{49, 10000, PICK_FIRST_BIASED}, {99, 20141, PICK_FIRST_BIASED}}},
    {372, SCRIPT_COUNTS_TURNS, {{32, 20109, AT_SELF}, {65, 20075, PICK_FIRST_BIASED}, {99, 20078, PICK_FIRST_BIASED}}},
    {373, SCRIPT_COUNTS_TURNS, {{49, 20092, PICK_FIRST_BIASED}, {99, 20115, PICK_FIRST_BIASED}}},
    {374, SCRIPT_COUNTS_TURNS,
     {{24, 10000, PICK_FIRST_BIASED},
      {49, 20174, PICK_FIRST_BIASED},
      {74, 20098, PICK_FIRST_BIASED},
      {99, 20039, PICK_FIRST_BIASED}}},
    {377, SCRIPT_ODD_TURNS, {{99, 20071, AT_SELF}}, {{99, 20093, PICK_FIRST_BIASED}}},
    {378, SCRIPT_COUNTS_TURNS, {{49, 10000, PICK_FIRST}, {99, 20131, PICK_FIRST_BIASED}}},
    {379, SCRIPT_COUNTS_TURNS,
     {{19, 10000, PICK_FIRST_BIASED},
      {39, 20156, PICK_FIRST_BIASED},
      {59, 20169, AT_SELF},
      {79, 20092, PICK_EVEN},
      {99, 20158, PICK_FIRST_BIASED}}},
};

}  // namespace
}  // namespace ids_350_379

// 353 has no row in kScripts; this specialization replaces the one method for this id and leaves
// the rest of the class template as it is. It stands outside ids_350_379 because a member has to
// be specialized in a namespace that encloses its template. "return Act(...)" picks the action and
// leaves at once, which is legal because both functions return void.
template <>
void CUpperFloorEnemy<353>::ChooseAction() {
    const Turn t = BeginTurn(*this);
    // Growth comes before the roll, so it happens on each turn, whichever of the two actions
    // follows.
    GrowStat(*this, STAT_ATK, 1, 10);
    // The chance of its strong blow grows by 12 a turn (certain from turn 9).
    if (RandomInt(99) < t.turn * 12) return Act(*this, 20181, PICK_FIRST_BIASED);
    // Reached by 88 of 100 rolls on turn 1, when 0-11 pass the test above, and by 4 of 100 on turn
    // 8, when 96-99 still fail it. From turn 9 the limit is 108 and no roll gets here.
    Act(*this, 10000, PICK_FIRST_BIASED);
}

// A move over two turns runs through aiMemory[10]: the turn that uses 20087 leaves a 1 there, and
// the next call finds it, uses 20088 and sets it back to 0. The value has to outlive the call, so
// a local variable would not do.
template <>
void CUpperFloorEnemy<356>::ChooseAction() {
    const Turn t = BeginTurn(*this);
    // Tested ahead of the random choices and the escape, so that none of them can come between
    // 20087 and its follow-up 20088.
    if (aiMemory[10] == 1) {
        Act(*this, 20088, PICK_FIRST_BIASED);
        aiMemory[10] = 0;
        return;
    }
    // A new roll, separate from t.r: 0-29 passes, 30 in 100. Being separate, it does not narrow
    // the range of t.r for the tests below.
    if (RandomInt(99) < 30) return Act(*this, 20079, AT_SELF);
    // True means that the turn is already spent, so no further action may be chosen.
    if (EscapesBelow(*this, 12)) return;
    // Takes 20 of the 100 draws, but only of the turns that the roll above let through: 20% of 70%
    // is 14% of the turns on which it neither escapes nor owes the follow-up.
    if (t.r <= 19) {
        Act(*this, 20087, AT_SELF);
        aiMemory[10] = 1;
        return;
    }
    // Draws 0-19 have already left the method, so the first row stands for 20-39 and each of the
    // four rows has 20 draws. Raising the limit 19 above would take draws away from 20156 alone.
    ActByDraw(*this, t.r,
              {{39, 20156, PICK_FIRST_BIASED},
               {59, 20110, PICK_FIRST_BIASED},
               {79, 20055, PICK_FIRST_BIASED},
               {99, 20020, PICK_FIRST_BIASED}});
}

// Repeats a cycle of eight turns: seven times 20050, then 20054 once. The count is kept in
// aiMemory[20] from one call to the next.
template <>
void CUpperFloorEnemy<357>::ChooseAction() {
    // No branch here looks at the turn number or the draw, so the returned Turn is dropped.
    BeginTurn(*this);
    // Leaves before the counter is touched, so a turn spent here does not move the cycle on.
    if (EscapesBelow(*this, 60)) return;
    // This must be a reference: the writes below have to reach aiMemory, or the count would be
    // lost at the end of the call.
    int64_t& series = aiMemory[20];
    // Starting from 0, the seventh 20050 raises the count to 7, and the next turn comes in here
    // and starts over.
    if (series >= 7) {
        Act(*this, 20054, PICK_FIRST_BIASED);
        series = 0;
        return;
    }
    Act(*this, 20050, PICK_FIRST_BIASED);
    series += 1;
}

template <>
void CUpperFloorEnemy<368>::ChooseAction() {
    const Turn t = BeginTurn(*this);
    // The helper is asked first and gets the same turn and draw that the table uses. When it
    // returns true it has dealt with the turn, and the table must not add a second action.
    if (floor_enemies::ChargeOpener(*this, t.turn, t.r, 50)) return;
    // By the limits, 20 draws go to 10000, 50 to 20174 and 30 to 20028.
    ActByDraw(*this, t.r, {{19, 10000, PICK_FIRST_BIASED}, {69, 20174, PICK_EVEN}, {99, 20028, PICK_FIRST_BIASED}});
}

template <>
void CUpperFloorEnemy<369>::ChooseAction() {
    const Turn t = BeginTurn(*this);
    // Turn 1 has its own pair of actions and does not use t.r; the table below begins with turn 2.
    if (t.turn == 1) {
        // Rolls 0-49 pass and 50-99 fail, an even choice between the two openers.
        if (RandomInt(99) < 50) return Act(*this, 20139, PICK_FIRST_BIASED, 3);
        return Act(*this, 20178, AT_SELF, 20);
    }
    // Near-equal thirds: 0-32 and 33-65 are 33 draws each, 66-99 is 34.
    ActByDraw(*this, t.r, {{32, 20072, PICK_FIRST_BIASED}, {65, 20089, PICK_FIRST_BIASED}, {99, 20017, PICK_FIRST_BIASED}});
}

// Odd turns are fixed and even turns are random, so the same self-targeted action opens the fight
// and returns on every second turn.
template <>
void CUpperFloorEnemy<375>::ChooseAction() {
    const Turn t = BeginTurn(*this);
    if (t.turn % 2 == 1) return Act(*this, 20045, AT_SELF, 20);
    // Two separate rolls in a row, so their chances do not add up to 30%: the first takes 15% of
    // the even turns, the second 15% of the other 85%, or 12.75%. The table is left with 72.25%,
    // about 24% for each of its rows.
    if (RandomInt(99) < 15) return Act(*this, 20182, AT_SELF, 5);
    if (RandomInt(99) < 15) return Act(*this, 20109, AT_SELF);
    ActByDraw(*this, t.r, {{32, 20016, PICK_FIRST_BIASED}, {65, 20031, PICK_FIRST_BIASED}, {99, 20061, PICK_FIRST_BIASED}});
}

// There is one action and no choice; what changes from turn to turn is STAT_MAG, which GrowStat is
// called on before each use of 20183.
template <>
void CUpperFloorEnemy<376>::ChooseAction() {
    BeginTurn(*this);
    GrowStat(*this, STAT_MAG, 1, 3);
    Act(*this, 20183, PICK_FIRST_BIASED);
}

namespace ids_350_379 {
namespace {

// This table must stay below the specializations: a member has to be specialized before the first
// use that would instantiate it, and naming NewUpperFloorEnemy<353> here is such a use. All 20 ids
// of kStats and kTraits are listed. Thirteen have a row in kScripts, and the other seven, 353,
// 356, 357, 368, 369, 375 and 376, have their own ChooseAction above.
constexpr EnemyClass kClasses[] = {
    {350, NewUpperFloorEnemy<350>}, {351, NewUpperFloorEnemy<351>}, {352, NewUpperFloorEnemy<352>},
    {353, NewUpperFloorEnemy<353>}, {354, NewUpperFloorEnemy<354>}, {355, NewUpperFloorEnemy<355>},
    {356, NewUpperFloorEnemy<356>}, {357, NewUpperFloorEnemy<357>}, {368, NewUpperFloorEnemy<368>},
    {369, NewUpperFloorEnemy<369>}, {370, NewUpperFloorEnemy<370>}, {371, NewUpperFloorEnemy<371>},
    {372, NewUpperFloorEnemy<372>}, {373, NewUpperFloorEnemy<373>}, {374, NewUpperFloorEnemy<374>},
    {375, NewUpperFloorEnemy<375>}, {376, NewUpperFloorEnemy<376>}, {377, NewUpperFloorEnemy<377>},
    {378, NewUpperFloorEnemy<378>}, {379, NewUpperFloorEnemy<379>},
};

}  // namespace
}  // namespace ids_350_379

// Gives other files their way to the four tables, which are local to this one. The ids jump from
// 357 to 368, so a row's index is not its id minus 350: 368 is at index 8.
const EnemyFamily& upper_floors::Enemies350To379() {
    using namespace ids_350_379;
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The counts come from std::size, so a row added to a table is counted without a change
    // here.
    static const EnemyFamily family = {kStats,   (int)std::size(kStats),   kTraits,  (int)std::size(kTraits),
                                       kScripts, (int)std::size(kScripts), kClasses, (int)std::size(kClasses)};
    return family;
}
