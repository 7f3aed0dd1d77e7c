// Floor enemies 570-617, the enemies of basement floors 44-40, the deepest
// levels: their statistics sets, their fixed data and their action scripts.
#include <iterator>

#include "enemies/floor20_50/upper_floor_set.h"

using namespace upper_floors;

namespace ids_570_617 {
namespace {

// Two pictures carry a 3 after the display name.
#define NAME_580 "嘆きの聖霊"
// This is a macro and not a constant because the traits row of 585 uses it twice: as the display
// name and, joined to the literal "3" beside it, as the picture file. Adjacent string literals
// merge at compile time, while a const char* variable could not be joined that way. Both names are
// undefined again right after kTraits.
#define NAME_585 "紅蓮の聖霊"

// id, variants, level, max HP, ATK, DEF, MAG, MND, SPD, EVA, ACC, EXP, money
constexpr EnemyStats kStats[] = {
    {570, UpTo(1), 246, 595500, 99999, 128000, 99999, 48000, 1199, 20, 200, 36555, 8555},
    {571, UpTo(1), 252, 626000, 72244, 32000, 44880, 88000, 1344, 12, 112, 40000, 10000},
    {572, UpTo(1), 292, 1928800, 288000, 12800, 144000, 12800, 798, 0, 132, 126655, 29988},
    {572, Is(2), 292, 1928800, 288000, 12800, 144000, 12800, 798, 0, 132, 1420000, 208544},
    {573, UpTo(1), 302, 168777, 154000, 358000, 12800, 358000, 600, 0, 100, 40000, 80000},
    {580, UpTo(1), 316, 701200, 56000, 128000, 88000, 70000, 2560, 20, 128, 53040, 14220},
    {581, UpTo(1), 321, 885800, 132266, 200000, 116666, 12800, 1560, 8, 92, 55960, 14800},
    {582, UpTo(1), 324, 1399776, 148800, 4800, 10000, 32000, 1320, 0, 172, 60011, 16011},
    {583, UpTo(1), 329, 169600, 167500, 64400, 20000, 64400, 2282, 200, 144, 61440, 14240},
    {584, UpTo(1), 332, 100000, 50000, 36600, 128000, 256000, 6400, 12, 144, 68800, 16640},
    {585, UpTo(1), 349, 2625500, 112550, 315000, 225100, 95000, 655, 0, 100, 156600, 31400},
    {585, Is(2), 390, 4125500, 162550, 395000, 325100, 135000, 655, 0, 100, 197600, 39766},
    {586, UpTo(1), 333, 1000000, 200000, 200000, 200000, 200000, 666, 0, 100, 120000, 120000},
    {590, UpTo(1), 336, 966666, 166666, 46666, 20000, 126666, 2566, 24, 104, 78400, 18450},
    {591, UpTo(1), 340, 599600, 120000, 506660, 120000, 506660, 1433, 0, 140, 68000, 30000},
    {592, UpTo(1), 377, 3873300, 282000, 10, 141000, 10, 899, 0, 100, 205666, 44788},
    {592, Is(2), 744, 100000, 20000, 50000, 20000, 50000, 500, 0, 100, 1322600, 307660},
    {600, UpTo(1), 404, 1321188, 140000, 641122, 600000, 480000, 2400, 20, 110, 178000, 30880},
    {601, UpTo(1), 420, 1025552, 99998, 10, 167712, 500000, 4800, 0, 200, 229880, 39600},
    {602, UpTo(1), 430, 3756677, 156000, 368899, 12000, 248899, 1840, 1, 95, 309880, 58800},
    {603, UpTo(1), 477, 1680000, 156000, 760000, 156000, 760000, 10000, 0, 100, 1680000, 580000},
    {610, UpTo(1), 999, 16770000, 1880000, 400000, 1880000, 400000, 4800, 8, 88, 2145572, 361972},
    {611, UpTo(1), 1011, 12440000, 88000, 166000, 1120000, 166000, 14000, 0, 100, 2229950, 374950},
    {612, UpTo(1), 1033, 9966600, 566600, 600000, 1080000, 6000000, 28999, 24, 90, 2289560, 655200},
    {613, UpTo(1), 1045, 31075500, 1390000, 1990000, 790000, 1290000, 12880, 9, 99, 2378844, 444340},
    {614, UpTo(1), 1056, 14320000, 2400000, 884000, 2400000, 1454000, 31999, 0, 100, 2438800, 414440},
    {615, UpTo(1), 1077, 17502550, 1400000, 1650000, 1055000, 1650000, 12200, 0, 94, 2493400, 587860},
    {616, UpTo(1), 1080, 9763064, 2820000, 4844000, 640000, 2844000, 9000, 25, 150, 3078800, 252998},
    {617, UpTo(1), 1100, 4877000, 1188000, 7780000, 1188000, 6660000, 8122, 10, 120, 2849600, 999200},
};

// id, name, picture archive and prefix, shadow, races,
//  affinities (fire ... void), ailment and debuff resistances, drops (item, rate)[, picture file]
const EnemyTraits kTraits[] = {
    {570, "緋色の神像", 3, 44, 40, Races(RACE_DIVINE),
     Affinities(150, 250, 100, 60, 60, 100, 150, 250, 100),
     Resistances(AilmentResistances(0, 0, 100, 33, 0, 0, 33), DebuffResistances(33, 33, 33, 33, 33, 33, 33)),
     {{340, 200}, {589, 450}, {578, 650}}},
    {571, "翼ある狂戦士", 3, 44, 40, Races(RACE_HUMAN, RACE_FLYER),
     Affinities(100, 100, 100, 66, 100, 50, 500, 100, 100),
     Resistances(AilmentResistances(150, 25, 25, 0, 0, 0, 75), DebuffResistances(100, 100, 100, 100, 100, 100, 100)),
     {{362, 180}, {594, 400}, {552, 800}, {533, 560}}},
    {572, "怯えを喰う者", 3, 44, 80, Races(RACE_OTHER),
     Affinities(100, 100, 100, 60, 150, 60, 500, 150, 100),
     Resistances(AilmentResistances(22, 44, 22, 66, 128, 0, 128), DebuffResistances(0, 0, 0, 0, 0, 0, 0)),
     {{48, 100}, {343, 400}, {586, 500}, {533, 500}}},
    {573, "石の番犬", 3, 44, 40, Races(RACE_BEAST, RACE_INORGANIC),
     Affinities(100, 100, 100, 100, 100, 100, 300, 300, 100),
     Resistances(AilmentResistances(0, 100, 100, 100, 0, 0, 100), DebuffResistances(0, 0, 0, 0, 0, 0, 0)),
     {{518, 750}, {571, 750}}},
    {580, NAME_580, 3, 43, 40, Races(RACE_GHOST, RACE_DIVINE),
     Affinities(200, 200, 100, 66, 100, 50, 100, 200, 100),
     Resistances(AilmentResistances(100, 25, 100, 25, 100, 0, 200), DebuffResistances(25, 25, 25, 25, 25, 25, 25)),
     {{388, 180}, {593, 640}, {539, 1280}}, NAME_580 "3"},
    {581, "骸の獣", 3, 43, 40, Races(RACE_GHOST, RACE_BEAST),
     Affinities(300, 60, 100, 100, 150, 75, 100, 100, 100),
     Resistances(AilmentResistances(0, 60, 0, 0, 200, 0, 200), DebuffResistances(80, 80, 80, 80, 0, 80, 80)),
     {{324, 120}, {559, 1000}, {584, 600}}},
    {582, "血溜まりの泡", 3, 43, 40, Races(RACE_OTHER),
     Affinities(200, 50, 100, 70, 166, 100, 140, 50, 100),
     Resistances(AilmentResistances(20, 20, 20, 20, 20, 20, 20), DebuffResistances(20, 20, 20, 20, 20, 20, 20)),
     {{359, 200}, {594, 480}, {548, 720}}},
    {583, "首無しの剣士", 3, 43, 40, Races(RACE_HUMAN, RACE_GHOST),
     Affinities(150, 100, 100, 100, 150, 60, 100, 100, 100),
     Resistances(AilmentResistances(0, 0, 64, 32, 32, 200, 64), DebuffResistances(128, 128, 128, 128, 128, 128, 128)),
     {{358, 200}, {393, 100}, {589, 560}, {540, 960}}},
    {584, "赤目の鴉魔", 3, 43, 40, Races(RACE_MONSTER, RACE_FLYER),
     Affinities(250, 100, 100, 100, 200, 100, 100, 50, 100),
     Resistances(AilmentResistances(0, 0, 0, 0, 0, 0, 0), DebuffResistances(0, 0, 0, 0, 0, 0, 0)),
     {{391, 150}, {519, 990}}},
    {585, NAME_585, 3, 43, 40, Races(RACE_GHOST, RACE_DIVINE),
     Affinities(250, 50, 100, 100, 150, 75, 200, 50, 100),
     Resistances(AilmentResistances(100, 100, 100, 0, 100, 0, 200), DebuffResistances(66, 66, 66, 66, 66, 66, 66)),
     {{41, 280}, {586, 720}}, NAME_585 "3"},
    {586, "赤銅の浮遊機", 3, 43, 40, Races(RACE_FLYER, RACE_INORGANIC),
     Affinities(500, 500, 500, 500, 250, 250, 250, 50, 100),
     Resistances(AilmentResistances(120, 120, 120, 120, 120, 120, 120), DebuffResistances(0, 0, 0, 0, 0, 0, 0)),
     {{528, 1000}}},
    {590, "四つ腕の魔人", 3, 42, 50, Races(RACE_MONSTER),
     Affinities(164, 100, 100, 90, 100, 100, 100, 70, 100),
     Resistances(AilmentResistances(0, 0, 0, 0, 0, 0, 120), DebuffResistances(0, 0, 0, 0, 0, 0, 0)),
     {{47, 220}, {594, 500}}},
    {591, "溶鉄の巨像", 3, 42, 40, Races(RACE_INORGANIC),
     Affinities(200, 50, 80, 100, 200, 100, 150, 200, 100),
     Resistances(AilmentResistances(64, 64, 0, 0, 64, 64, 88), DebuffResistances(0, 0, 0, 0, 0, 0, 0)),
     {{59, 90}, {583, 600}, {538, 900}}},
    {592, "業火の花", 3, 42, 40, Races(RACE_TREE, RACE_FLYER),
     Affinities(100, 70, 100, 300, 200, 70, 300, 70, 100),
     Resistances(AilmentResistances(500, 50, 0, 50, 500, 0, 500), DebuffResistances(0, 0, 0, 0, 0, 0, 0)),
     {{55, 240}, {585, 960}, {586, 800}}},
    {600, "深淵の海竜", 3, 41, 40, Races(RACE_FLYER, RACE_AQUATIC, RACE_DRAGON),
     Affinities(100, 100, 100, 100, 100, 100, 100, 100, 100),
     Resistances(AilmentResistances(0, 0, 0, 0, 0, 0, 0), DebuffResistances(0, 0, 0, 0, 0, 0, 0)),
     {{397, 120}, {331, 320}, {589, 600}, {568, 600}}},
    {601, "冥王の道化", 3, 41, 80, Races(RACE_HUMAN, RACE_GHOST, RACE_ONI),
     Affinities(1000, 33, 200, 200, 1000, 33, 1000, 100, 100),
     Resistances(AilmentResistances(0, 0, 0, 0, 1000, 1000, 1000), DebuffResistances(0, 0, 0, 0, 0, 0, 0)),
     {{360, 200}, {344, 200}, {594, 666}, {540, 1110}}, "道化の仮面"},
    {602, "紅玉の竜", 3, 41, 40, Races(RACE_DRAGON),
     Affinities(150, 50, 150, 150, 150, 150, 250, 100, 100),
     Resistances(AilmentResistances(0, 72, 0, 120, 72, 72, 120), DebuffResistances(0, 0, 0, 0, 0, 0, 0)),
     {{401, 240}, {585, 640}, {586, 640}, {809, 640}}},
    {603, "逃げ去る円盤", 3, 41, 40, Races(RACE_FLYER, RACE_INORGANIC),
     Affinities(150, 150, 150, 150, 150, 150, 150, 50, 100),
     Resistances(AilmentResistances(100, 50, 100, 50, 100, 100, 200), DebuffResistances(100, 0, 100, 0, 0, 100, 100)),
     {}},
    {610, "奈落の蟲鬼", 3, 40, 60, Races(RACE_MONSTER, RACE_GHOST, RACE_INSECT, RACE_ONI),
     Affinities(100, 100, 100, 100, 200, 66, 500, 40, 100),
     Resistances(AilmentResistances(128, 128, 0, 128, 0, 0, 128), DebuffResistances(32, 32, 32, 32, 32, 0, 0)),
     {{809, 640}, {867, 80}, {529, 400}}},
    {611, "禍つ神の使い", 3, 40, 60, Races(RACE_ONI, RACE_DIVINE, RACE_OTHER),
     Affinities(128, 128, 128, 128, 500, 66, 500, 33, 100),
     Resistances(AilmentResistances(0, 24, 0, 24, 0, 0, 88), DebuffResistances(0, 0, 0, 0, 0, 0, 0)),
     {{815, 640}, {873, 80}, {533, 320}}},
    {612, "血潮の鬼女", 3, 40, 60, Races(RACE_HUMAN, RACE_AQUATIC, RACE_ONI),
     Affinities(50, 240, 100, 240, 200, 66, 200, 90, 100),
     Resistances(AilmentResistances(0, 0, 200, 0, 0, 200, 80), DebuffResistances(40, 40, 40, 40, 40, 0, 0)),
     {{814, 640}, {872, 80}, {552, 640}}},
    {613, "赤潮の鬼将", 3, 40, 60, Races(RACE_HUMAN, RACE_AQUATIC, RACE_ONI),
     Affinities(100, 100, 66, 66, 150, 50, 150, 100, 100),
     Resistances(AilmentResistances(100, 70, 50, 70, 1000, 50, 25), DebuffResistances(0, 0, 0, 0, 0, 0, 0)),
     {{812, 640}, {870, 100}, {556, 300}, {573, 300}}},
    {614, "魔界の巨樹", 3, 40, 60, Races(RACE_MONSTER, RACE_TREE),
     Affinities(50, 80, 140, 500, 500, 70, 200, 70, 100),
     Resistances(AilmentResistances(200, 200, 200, 200, 200, 200, 200), DebuffResistances(200, 200, 200, 200, 200, 0, 0)),
     {{810, 600}, {868, 100}, {546, 440}, {524, 240}}},
    {615, "深淵の鬼剣士", 3, 40, 60, Races(RACE_HUMAN, RACE_MONSTER, RACE_AQUATIC, RACE_ONI),
     Affinities(70, 250, 100, 100, 250, 66, 250, 50, 100),
     Resistances(AilmentResistances(100, 50, 0, 200, 0, 0, 100), DebuffResistances(25, 25, 25, 25, 25, 0, 0)),
     {{816, 600}, {874, 100}, {570, 320}, {542, 320}}},
    {616, "魔蜂の女王", 3, 40, 60, Races(RACE_MONSTER, RACE_FLYER, RACE_INSECT),
     Affinities(80, 66, 200, 200, 200, 66, 200, 50, 100),
     Resistances(AilmentResistances(0, 500, 70, 70, 0, 0, 150), DebuffResistances(70, 70, 70, 70, 70, 0, 0)),
     {{811, 600}, {869, 100}, {568, 300}}},
    {617, "最奥の鬼神像", 3, 40, 60, Races(RACE_INORGANIC, RACE_ONI, RACE_DIVINE),
     Affinities(100, 100, 100, 100, 100, 33, 500, 33, 100),
     Resistances(AilmentResistances(0, 0, 0, 0, 200, 200, 200), DebuffResistances(0, 0, 0, 0, 200, 0, 0)),
     {{813, 600}, {871, 100}, {572, 480}}},
};

#undef NAME_580
#undef NAME_585

// id, kind, the actions by the draw r (highest r, action, target[, level]); for the kinds
// that follow the turn, the actions of those turns and then those of the other turns
constexpr ScriptRow kScripts[] = {
    {570, SCRIPT_COUNTS_TURNS,
     {{49, 20102, PICK_FIRST_BIASED}, {74, 20110, PICK_FIRST_BIASED}, {99, 20013, PICK_FIRST_BIASED, 3}}},
    {571, SCRIPT_COUNTS_TURNS,
     {{32, 20171, PICK_FIRST_BIASED}, {65, 20098, PICK_FIRST_BIASED}, {99, 20149, PICK_FIRST_BIASED}}},
    {573, SCRIPT_COUNTS_TURNS, {{24, 10000, PICK_FIRST_BIASED}, {49, 20090, PICK_FIRST_BIASED}, {99, 10071, AT_SELF}}},
    {580, SCRIPT_COUNTS_TURNS,
     {{29, 20067, PICK_FIRST_BIASED, 12},
      {54, 20063, PICK_FIRST_BIASED, 12},
      {79, 20065, PICK_FIRST_BIASED, 12},
      {89, 20064, PICK_FIRST_BIASED, 12},
      {99, 20066, PICK_FIRST_BIASED, 12}}},
    {581, SCRIPT_COUNTS_TURNS,
     {{24, 20026, PICK_FIRST_BIASED}, {54, 20150, PICK_FIRST_BIASED}, {74, 20108, PICK_EVEN}, {99, 20091, PICK_EVEN}}},
    {582, SCRIPT_COUNTS_TURNS,
     {{32, 20042, PICK_FIRST_BIASED}, {65, 20009, PICK_FIRST_BIASED}, {99, 20188, PICK_FIRST_BIASED}}},
    {583, SCRIPT_COUNTS_TURNS,
     {{34, 10000, PICK_FIRST_BIASED},
      {69, 20174, PICK_FIRST_BIASED},
      {84, 20100, PICK_FIRST_BIASED},
      {99, 20103, PICK_FIRST_BIASED}}},
    {584, SCRIPT_COUNTS_TURNS,
     {{23, 20010, PICK_EVEN},
      {47, 20018, PICK_EVEN},
      {71, 20092, PICK_EVEN},
      {85, 20011, PICK_FIRST_BIASED},
      {99, 20019, PICK_FIRST_BIASED}}},
    {602, SCRIPT_ODD_TURNS, {{99, 20102, PICK_EVEN}}, {{99, 20049, PICK_FIRST_BIASED}}},
    {616, SCRIPT_ODD_TURNS, {{99, 20044, PICK_FIRST}},
     {{29, 20015, PICK_FIRST_BIASED}, {59, 10000, PICK_FIRST_BIASED}, {89, 20036, PICK_FIRST_BIASED}, {99, 20028, PICK_FIRST_BIASED}}},
};

}  // namespace
}  // namespace ids_570_617

// The specializations stand outside ids_570_617 because the language accepts them only in a
// namespace that encloses the template. Slots 0 to 3 are looked at in order, and the first unit
// with a terror value of 1 or more turns the plain attack 10000 into 20106. Which slot it was has
// no effect on the target, since only PICK_FIRST_BIASED is passed on.
template <>
void CUpperFloorEnemy<572>::ChooseAction() {
    // Neither the turn nor r is used below, but the call must stay: it is what counts this unit's
    // turn.
    BeginTurn(*this);
    // Only the front row's fear is felt; the target is drawn as ever.
    for (int slot = 0; slot < 4; slot++) {
        // A slot may give a null pointer, so the pointer is tested before the terror value is
        // read; an empty slot simply counts as not afraid.
        const CUnit* member = UnitAt(*this, slot);
        if (member != nullptr && member->stateValues[STATE_TERROR].value >= 1) return Act(*this, 20106, PICK_FIRST_BIASED);
    }
    // Reached when none of the four slots holds a terrified unit, so exactly one action is taken
    // on either path.
    Act(*this, 10000, PICK_FIRST_BIASED);
}

// The levels and numbers of the two variants differ in kStats, but this script does not ask for
// the variant, so both fight alike. The table splits r into four bands of 25. On turn 3, for
// example, a second draw of 70 does not gather, and r = 60 then falls in the band 50-74 and gives
// 20065.
template <>
void CUpperFloorEnemy<585>::ChooseAction() {
    GatherOrDraw(*this,
                 {{24, 20063, PICK_FIRST_BIASED},
                  {49, 20064, PICK_FIRST_BIASED},
                  {74, 20065, PICK_FIRST_BIASED},
                  {99, 20066, PICK_FIRST_BIASED}});
}

// Each turn is an even chance between leaving and a plain attack, with no memory from turn to
// turn: the bound stays at 50 however long the fight lasts. Compare 603, whose bound grows.
template <>
void CUpperFloorEnemy<586>::ChooseAction() {
    // Called for the turn count alone; the escape test makes its own draw and the attack needs
    // none from here.
    BeginTurn(*this);
    // EscapesBelow has already taken the escape action when it gives true, so the script must
    // return at once or the unit would also attack in the same turn.
    if (EscapesBelow(*this, 50)) return;
    Act(*this, 10000, PICK_FIRST_BIASED);
}

// The plain attack is also one of the table's bands, so it can come twice in a turn. With r = 20
// the unit uses 10000 and then 10000 again; with r = 40 it uses 20039 and then 10000.
template <>
void CUpperFloorEnemy<590>::ChooseAction() {
    DrawThenAttack(*this, {{32, 10000, PICK_FIRST_BIASED}, {65, 20039, PICK_FIRST_BIASED}, {99, 20027, PICK_FIRST_BIASED}});
}

// Turns 1, 3, 5 and so on give 20185 at level 20, turn 2 gives 20178 at level 24, and the table
// serves turns 4, 6, 8 and on. The leading 0 in the two single choices fills the field for the
// highest r, which OddSecondThenDraw does not read, so those actions do not depend on the draw.
template <>
void CUpperFloorEnemy<591>::ChooseAction() {
    OddSecondThenDraw(*this, {0, 20185, AT_SELF, 20}, {0, 20178, AT_SELF, 24},
                      {{32, 20011, PICK_FIRST_BIASED}, {65, 20062, PICK_FIRST_BIASED}, {99, 20178, PICK_FIRST_BIASED}});
}

// The script is a cycle of four turns: 20077, then 20046 or 20047, then 20077 again, then 20261.
// Turn 6 is 2 modulo 4 and so tosses between the two spells, while turn 8 gives 20261. The r of
// the turn stays unused.
template <>
void CUpperFloorEnemy<592>::ChooseAction() {
    const Turn t = BeginTurn(*this);
    // With the odd turns gone, the rest of the method sees only even ones, so modulo 4 can leave
    // just 2 or 0.
    if (t.turn % 2 == 1) return Act(*this, 20077, PICK_FIRST_BIASED);
    if (t.turn % 4 == 2) {
        // The toss is a fresh draw, made only on these turns. The two spells also differ in how
        // they pick their target, which is why they are two calls and not one call with a chosen
        // id.
        if (RandomInt(1) == 0) return Act(*this, 20046, PICK_FIRST);
        return Act(*this, 20047, PICK_FIRST_BIASED);
    }
    // Only multiples of four get here.
    Act(*this, 20261, PICK_FIRST_BIASED);
}

// Low HP replaces the whole table: while HpBelow holds at 40 the unit repeats 20082 on itself
// every turn, and it goes back to the table if it is healed above that. Otherwise r from 0 to 65
// gives 20047 at level 11 and r from 66 to 99 gives 20086.
template <>
void CUpperFloorEnemy<600>::ChooseAction() {
    const Turn t = BeginTurn(*this);
    // No Once guard here, unlike in 613 and 617, so the action is not limited to the first time
    // the HP test holds.
    if (HpBelow(*this, 40)) return Act(*this, 20082, AT_SELF);
    ActByDraw(*this, t.r, {{65, 20047, PICK_FIRST_BIASED, 11}, {99, 20086, PICK_FIRST_BIASED}});
}

// The first turn leans towards 20010 and 20096, and every later turn uses four equal bands. If the
// draws are even over 0-99, 20010 comes on turn 1 with 33 percent from the toss and 8.5 percent
// from the table, 41.5 in all, against 25 percent later.
template <>
void CUpperFloorEnemy<601>::ChooseAction() {
    const Turn t = BeginTurn(*this);
    // The turn is tested first, so the extra draw is made on turn 1 alone. A draw of 66 or more
    // does not end the turn; it falls through to the table with the r drawn at the start.
    if (t.turn == 1 && RandomInt(99) < 66) return Act(*this, RandomInt(1) == 0 ? 20010 : 20096, PICK_FIRST_BIASED);
    ActByDraw(*this, t.r,
              {{24, 20010, PICK_FIRST_BIASED},
               {49, 20096, PICK_FIRST_BIASED},
               {74, 20011, PICK_FIRST_BIASED},
               {99, 20058, PICK_FIRST_BIASED}});
}

// The chance to escape grows by 15 a turn: bounds of 15, 30, 45, 60, 75 and 90 on turns 1 to 6. On
// turn 7 the bound is 105, above the highest draw of 99, so the unit surely takes the escape
// action. With even draws only about 0.3 percent of fights get that far.
template <>
void CUpperFloorEnemy<603>::ChooseAction() {
    const Turn t = BeginTurn(*this);
    // Tested ahead of the opening move, so the unit may already leave on turn 1.
    if (EscapesBelow(*this, t.turn * 15)) return;
    // An opener that ignores r; from turn 2 on the same 20021 keeps half of the table, r from 0 to
    // 49.
    if (t.turn == 1) return Act(*this, 20021, PICK_FIRST_BIASED);
    ActByDraw(*this, t.r, {{49, 20021, PICK_FIRST_BIASED}, {79, 20060, PICK_FIRST_BIASED}, {99, 20191, PICK_FIRST_BIASED}});
}

// Odd turns raise the unit with 20045 at level 33, turn 2 is fixed, and from turn 4 on the even
// turns draw from eight spells. The bands alternate between 12 and 13 values of r, which is how
// eight nearly equal shares fill 0-99. For example, r = 30 lies in 25-36 and gives 20047 at level
// 4.
template <>
void CUpperFloorEnemy<610>::ChooseAction() {
    OddSecondThenDraw(*this, {0, 20045, AT_SELF, 33}, {0, 20149, PICK_FIRST},
                      {{11, 20023, PICK_FIRST_BIASED},
                       {24, 20033, PICK_FIRST_BIASED},
                       {36, 20047, PICK_FIRST_BIASED, 4},
                       {49, 20049, PICK_FIRST_BIASED},
                       {61, 20083, PICK_FIRST_BIASED},
                       {74, 20103, PICK_FIRST_BIASED},
                       {86, 20116, PICK_FIRST_BIASED},
                       {99, 20108, PICK_EVEN}});
}

// Half of the turns go to 20045 at level 66, and of the even turns each third one, 6, 12, 18 and
// so on, goes to 20116 at level 4. The table is left with turns 2, 4, 8, 10 and so on.
template <>
void CUpperFloorEnemy<611>::ChooseAction() {
    const Turn t = BeginTurn(*this);
    if (t.turn % 2 == 1) return Act(*this, 20045, AT_SELF, 66);
    // Odd turns have already returned, and a multiple of six is even, so the order of these two
    // tests loses nothing.
    if (t.turn % 6 == 0) return Act(*this, 20116, PICK_FIRST_BIASED, 4);
    // 20047 stands in two bands that differ in the target picker: r from 0 to 19 uses PICK_EVEN
    // and r from 40 to 79 uses PICK_FIRST_BIASED. Together they give it 60 of the 100 values.
    ActByDraw(*this, t.r,
              {{19, 20047, PICK_EVEN}, {39, 20102, PICK_EVEN}, {79, 20047, PICK_FIRST_BIASED}, {99, 20105, PICK_FIRST_BIASED}});
}

// The script depends on the turn number alone; r is drawn but not read, so the sequence is the
// same in every fight. Turn 10, for instance, is 1 modulo 3 and gives 20041, and turn 12 closes
// the second round with 20012.
template <>
void CUpperFloorEnemy<612>::ChooseAction() {
    const Turn t = BeginTurn(*this);
    // A cycle of six turns: 20041, 20019, 20062, 20041, 20013, 20012.
    if (t.turn % 3 == 1) return Act(*this, 20041, PICK_FIRST_BIASED);
    // Remainders 1 and 4 were taken by the test modulo 3, so the default branch stands for
    // remainder 0 only. A change to that test would send more turns into the default.
    switch (t.turn % 6) {
    case 2: return Act(*this, 20019, PICK_FIRST_BIASED);
    case 3: return Act(*this, 20062, PICK_FIRST_BIASED);
    case 5: return Act(*this, 20013, PICK_FIRST_BIASED);
    default: return Act(*this, 20012, PICK_EVEN);
    }
}

// A fixed opener, one reaction to HP falling below 50, and four bands for the other turns. Turn 1
// returns before the HP test, so a unit already below 50 by then keeps its reaction for turn 2.
template <>
void CUpperFloorEnemy<613>::ChooseAction() {
    const Turn t = BeginTurn(*this);
    if (t.turn == 1) return Act(*this, 20139, PICK_FIRST_BIASED, 10);
    // The number 10 names this trigger for Once. It must differ from the number of any other
    // trigger of the same unit, or one would use up the other.
    if (Once(*this, 10, HpBelow(*this, 50))) return Act(*this, 20140, AT_SELF, 20);
    ActByDraw(*this, t.r,
              {{29, 10000, PICK_FIRST_BIASED}, {59, 20141, PICK_FIRST}, {79, 20026, PICK_FIRST_BIASED}, {99, 20043, PICK_FIRST_BIASED}});
}

// Both actions are aimed at the unit itself at level 3, and the turn alone chooses between them.
// 20128 comes on turns 1, 4, 8 and 12; the turns between, such as 2, 3, 5, 6 and 7, give 20079.
template <>
void CUpperFloorEnemy<614>::ChooseAction() {
    const Turn t = BeginTurn(*this);
    // Turn 1 is named separately because it is not a multiple of four; without it the first 20128
    // would come on turn 4.
    if (t.turn == 1 || t.turn % 4 == 0) return Act(*this, 20128, AT_SELF, 3);
    Act(*this, 20079, AT_SELF, 3);
}

// The whole script is SpeedSeries with level 11. From the base SPD of 12200 a run goes to 36600
// with 10060, then seven calls give 20050, and the ninth gives 20054 and brings SPD back to 12200.
// The table is used only when no run is on and none starts.
template <>
void CUpperFloorEnemy<615>::ChooseAction() {
    SpeedSeries(*this, 11,
                {{19, 10000, PICK_FIRST_BIASED},
                 {59, 20042, PICK_FIRST_BIASED},
                 {84, 20049, PICK_FIRST_BIASED},
                 {99, 20013, PICK_FIRST_BIASED}});
}

// Two reactions to lost HP stand before the table, each used once. If one round takes the unit
// from above 50 to below 20, both conditions hold: the next turn gives 20117 and the turn after
// that 20113, since each call returns after one action.
template <>
void CUpperFloorEnemy<617>::ChooseAction() {
    const Turn t = BeginTurn(*this);
    if (Once(*this, 11, HpBelow(*this, 50))) return Act(*this, 20117, AT_SELF);
    // Uses 12 where the line above uses 11, so spending the first trigger leaves this one ready.
    if (Once(*this, 12, HpBelow(*this, 20))) return Act(*this, 20113, PICK_FIRST_BIASED);
    ActByDraw(*this, t.r,
              {{19, 10000, PICK_FIRST_BIASED}, {59, 20131, PICK_FIRST_BIASED}, {84, 20103, PICK_FIRST_BIASED}, {99, 20060, PICK_FIRST_BIASED}});
}

namespace ids_570_617 {
namespace {

// This table must come after the specializations: naming NewUpperFloorEnemy<572> makes the
// compiler instantiate that class, and a ChooseAction specialized after that point would be an
// error. Each id listed has either such a specialization above or a row in kScripts: 570, 571,
// 573, 580-584, 602 and 616 have the rows. A new id needs one of the two as well as its entry
// here.
constexpr EnemyClass kClasses[] = {
    {570, NewUpperFloorEnemy<570>}, {571, NewUpperFloorEnemy<571>}, {572, NewUpperFloorEnemy<572>},
    {573, NewUpperFloorEnemy<573>}, {580, NewUpperFloorEnemy<580>}, {581, NewUpperFloorEnemy<581>},
    {582, NewUpperFloorEnemy<582>}, {583, NewUpperFloorEnemy<583>}, {584, NewUpperFloorEnemy<584>},
    {585, NewUpperFloorEnemy<585>}, {586, NewUpperFloorEnemy<586>}, {590, NewUpperFloorEnemy<590>},
    {591, NewUpperFloorEnemy<591>}, {592, NewUpperFloorEnemy<592>}, {600, NewUpperFloorEnemy<600>},
    {601, NewUpperFloorEnemy<601>}, {602, NewUpperFloorEnemy<602>}, {603, NewUpperFloorEnemy<603>},
    {610, NewUpperFloorEnemy<610>}, {611, NewUpperFloorEnemy<611>}, {612, NewUpperFloorEnemy<612>},
    {613, NewUpperFloorEnemy<613>}, {614, NewUpperFloorEnemy<614>}, {615, NewUpperFloorEnemy<615>},
    {616, NewUpperFloorEnemy<616>}, {617, NewUpperFloorEnemy<617>},
};

}  // namespace
}  // namespace ids_570_617

// The one way into this file's tables from outside; UpperFloorSet::Rows lists it beside the other
// groups of floors.
const EnemyFamily& upper_floors::Enemies570To617() {
    using namespace ids_570_617;
    // Built on the first call and kept for the rest of the run, so the reference given out stays
    // valid. It holds the tables by address, and std::size takes each count from the array itself,
    // so a new row needs no change here.
    static const EnemyFamily family = {kStats,   (int)std::size(kStats),   kTraits,  (int)std::size(kTraits),
                                       kScripts, (int)std::size(kScripts), kClasses, (int)std::size(kClasses)};
    return family;
}
