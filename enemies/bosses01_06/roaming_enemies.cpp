// The roaming map enemies (ids 8001-8170): the enemies the wandering figures
// of the tree floors are fought as, alone in enemy slot 13 with their normal
// set. Their statistics sets by variant, their fixed data (picture, shadow,
// races, affinities, resistances, drops) and their action scripts.
#include <iterator>

#include "enemies/bosses01_06/boss_set.h"
#include "platform/platform.h"

using namespace bosses;

namespace roaming_rows {
namespace {

// Seven ailment values with no debuffs: paralysis is 0, the other six 100. The first set of 8100
// carries this list, and the traits row of 8100 gives debuff resistances alone, so dropping it
// from the set would leave the ailments unstated.
constexpr ResistList kParalysisFree = AilmentResistances(100, 0, 100, 100, 100, 100, 100);
// The same list with 33 for paralysis, carried by the variant 2 set of 8100. A further set for
// 8100 needs a list of this kind too.
constexpr ResistList kParalysisLow = AilmentResistances(100, 33, 100, 100, 100, 100, 100);

// id, variants, level, max HP, ATK, DEF, MAG, MND, SPD, EVA, ACC, EXP, money[, resistances of the set]
constexpr EnemyStats kStats[] = {
    {8001, UpTo(1), 9, 6240, 224, 200, 0, 80, 132, 8, 112, 396, 440},
    {8002, UpTo(1), 14, 3800, 700, 1380, 0, 1380, 90, 1, 100, 500, 400},
    {8040, UpTo(1), 24, 24452, 800, 1440, 440, 800, 188, 1, 120, 500, 400},
    {8060, UpTo(1), 30, 41140, 728, 720, 728, 2400, 152, 16, 100, 880, 400},
    {8061, UpTo(1), 32, 59660, 1440, 2000, 10, 1000, 212, 20, 98, 1440, 640},
    {8070, UpTo(1), 34, 76000, 1380, 1500, 1000, 1500, 140, 1, 100, 1560, 560},
    {8090, UpTo(1), 40, 56000, 1200, 400, 1200, 400, 160, 1, 120, 2000, 688},
    // 8100 writes its ailment resistances with its statistics set.
    {8100, UpTo(1), 40, 36000, 1000, 3200, 2340, 3200, 100, 1, 120, 2400, 796, kParalysisFree},
    {8100, Is(2), 40, 44000, 1000, 5400, 3200, 5400, 160, 1, 120, 3780, 944, kParalysisLow},
    {8101, UpTo(1), 40, 36000, 1000, 3200, 2120, 3200, 124, 1, 120, 2400, 796},
    {8150, UpTo(1), 64, 178000, 5000, 4500, 4340, 4500, 192, 1, 120, 7000, 1888},
    {8160, UpTo(1), 124, 1440000, 8650, 3200, 8250, 3200, 354, 1, 160, 32200, 6600},
    {8170, UpTo(1), 71, 322880, 1980, 3200, 8200, 24000, 280, 1, 160, 10800, 2666},
};

// id, name, picture archive and prefix, shadow, races,
//  affinities (fire/cold/wind/nature/mystic/spirit/dark/physical/void),
//  resistances (ailments: poison/paralysis/heavy/shock/terror/silence/death;
//  debuffs: ATK/DEF/MAG/MND/SPD/ACC/EVA), drops (item, rate)[, picture file]
const EnemyTraits kTraits[] = {
    {8001, "森の大猪", 1, 2, 160, Races(RACE_BEAST),
     Affinities(200, 200, 100, 100, 75, 50, 75, 132, 100),
     Resistances(AilmentResistances(0, 30, 0, 50, 60, 0, 100), DebuffResistances(24, 0, 0, 0, 0, 0, 0)),
     {{6, 640}, {513, 5000}, {563, 7500}, {517, 10000}}},
    {8002, "苔むした石像", 1, 3, 160, Races(RACE_INORGANIC),
     Affinities(200, 200, 60, 100, 100, 100, 75, 140, 100),
     Resistances(AilmentResistances(0, 100, 0, 40, 100, 0, 128), DebuffResistances(16, 0, 16, 0, 0, 16, 16)),
     {{260, 640}, {527, 5000}, {571, 10000}, {572, 800}, {511, 2000}}},
    // one class for the two figures of floors 4 and 5
    {8040, "泥沼の竜", 1, 4, 100, Races(RACE_BEAST, RACE_AQUATIC, RACE_DRAGON),
     Affinities(200, 200, 100, 50, 140, 50, 100, 100, 100),
     Resistances(AilmentResistances(32, 70, 0, 70, 32, 0, 128), DebuffResistances(32, 32, 32, 32, 32, 32, 32)),
     {{262, 640}, {513, 8000}, {514, 2000}, {502, 4000}, {254, 2400}, {820, 10000}}},
    {8060, "さまよう聖霊", 1, 6, 100, Races(RACE_HUMAN, RACE_GHOST, RACE_DIVINE, RACE_OTHER),
     Affinities(66, 250, 100, 100, 250, 200, 66, 100, 100),
     Resistances(AilmentResistances(0, 50, 50, 50, 0, 200, 100), DebuffResistances(0, 0, 0, 0, 0, 0, 0)),
     {{273, 640}}},
    {8061, "鬼鎧の重騎士", 1, 6, 60, Races(RACE_HUMAN, RACE_ONI),
     Affinities(160, 100, 80, 100, 80, 60, 160, 200, 100),
     Resistances(AilmentResistances(0, 100, 50, 50, 200, 0, 200), DebuffResistances(100, 100, 0, 0, 0, 0, 0)),
     {{508, 5000}, {573, 10000}, {574, 5000}, {503, 5000}, {270, 2500}}},
    {8070, "枯れ樹の怨霊", 1, 7, 100, Races(RACE_GHOST, RACE_TREE),
     Affinities(66, 100, 100, 500, 100, 66, 100, 80, 100),
     Resistances(AilmentResistances(100, 70, 20, 40, 40, 0, 100), DebuffResistances(40, 40, 40, 40, 100, 40, 40)),
     {{266, 720}, {562, 1440}, {546, 1000}}},
    {8090, "宿り木の亡者", 1, 7, 100, Races(RACE_GHOST, RACE_TREE),
     Affinities(50, 300, 66, 300, 100, 100, 300, 100, 100),
     Resistances(AilmentResistances(100, 66, 100, 100, 100, 100, 100), DebuffResistances(50, 50, 50, 50, 50, 50, 50)),
     {{271, 600}, {231, 1500}, {524, 1500}, {519, 1500}}},
    {8100, "火炎の番兵", 1, 10, 100, Races(RACE_INORGANIC),
     Affinities(500, 50, 100, 300, 500, 100, 300, 100, 100),
     DebuffResistances(0, 0, 0, 0, 100, 50, 50),
     {{272, 640}, {540, 960}, {572, 640}}},
    {8101, "氷結の番兵", 1, 10, 100, Races(RACE_INORGANIC),
     Affinities(50, 500, 100, 300, 500, 100, 300, 100, 100),
     Resistances(AilmentResistances(100, 100, 100, 0, 100, 100, 100), DebuffResistances(0, 0, 0, 0, 100, 50, 50)),
     {{272, 640}, {528, 1280}, {542, 960}, {521, 2400}}, "氷結の番人"},
    {8150, "深淵の水竜", 1, 13, 100, Races(RACE_AQUATIC, RACE_DRAGON),
     Affinities(1000, 33, 100, 100, 60, 100, 100, 100, 100),
     Resistances(AilmentResistances(10, 77, 0, 66, 88, 99, 100), DebuffResistances(50, 50, 50, 50, 50, 50, 50)),
     {{279, 500}, {575, 3300}, {540, 5000}, {570, 5000}}},
    {8160, "彷徨う鬼武者", 1, 16, 100, Races(RACE_GHOST, RACE_ONI),
     Affinities(66, 150, 100, 100, 150, 50, 1000, 100, 100),
     Resistances(AilmentResistances(77, 77, 44, 77, 200, 200, 200), DebuffResistances(66, 66, 66, 66, 66, 66, 66)),
     {{284, 10000}}},
    {8170, "黒き鬼獣", 1, 16, 100, Races(RACE_BEAST, RACE_ONI),
     Affinities(100, 100, 50, 50, 100, 250, 1000, 100, 100),
     Resistances(AilmentResistances(100, 100, 100, 48, 100, 24, 200), DebuffResistances(50, 50, 0, 50, 50, 50, 50)),
     {{287, 800}, {510, 2500}, {519, 5000}}, "黒き鬼狼"},
};

// id, kind, the actions by the draw r (highest r, action, target[, level]); for the kinds
// that follow the turn, the actions of that turn and then those of the other turns
constexpr ScriptRow kScripts[] = {
    {8002, SCRIPT_COUNTS_TURNS, {{99, 10000, PICK_FIRST_BIASED}}},
    {8070, SCRIPT_ODD_TURNS, {{99, 20045, AT_SELF, 4}},
                             {{15, 20000, PICK_FIRST_BIASED},
                              {32, 20027, PICK_FIRST_BIASED},
                              {49, 20061, PICK_FIRST_BIASED},
                              {65, 20075, PICK_FIRST_BIASED},
                              {82, 20017, PICK_FIRST_BIASED},
                              {99, 20144, AT_SELF, 33}}},
    {8090, SCRIPT_COUNTS_TURNS, {{15, 20016, PICK_FIRST_BIASED},
                                 {32, 20017, PICK_FIRST_BIASED},
                                 {49, 20073, PICK_FIRST_BIASED, 4},
                                 {65, 20085, PICK_FIRST_BIASED},
                                 {82, 20133, PICK_FIRST_BIASED},
                                 {99, 20107, PICK_FIRST_BIASED}}},
    {8100, SCRIPT_ODD_TURNS, {{99, 10060, AT_SELF}}, {{99, 20132, PICK_FIRST_BIASED}}},
    {8101, SCRIPT_ODD_TURNS, {{99, 10060, AT_SELF}}, {{99, 20133, PICK_FIRST_BIASED}}},
    {8150, SCRIPT_COUNTS_TURNS, {{13, 20058, PICK_FIRST_BIASED},
                                 {27, 20046, PICK_FIRST_BIASED},
                                 {41, 20095, PICK_FIRST_BIASED, 4},
                                 {55, 20086, PICK_FIRST_BIASED},
                                 {69, 20026, PICK_FIRST_BIASED},
                                 {84, 20028, PICK_FIRST_BIASED},
                                 {99, 20042, PICK_FIRST_BIASED}}},
    {8170, SCRIPT_COUNTS_TURNS, {{13, 20023, PICK_FIRST_BIASED},
                                 {27, 20116, PICK_FIRST_BIASED, 2},
                                 {41, 20108, PICK_EVEN},
                                 {55, 20022, PICK_EVEN},
                                 {69, 20041, PICK_FIRST_BIASED, 10},
                                 {83, 20102, PICK_EVEN},
                                 {91, 20062, PICK_FIRST_BIASED},
                                 {99, 20138, AT_SELF}}},
};

}  // namespace
}  // namespace roaming_rows

// The scripts that change with the turn or the HP.

template <>
void CBossEnemy<8001>::ChooseAction() {
    // The draw comes first and is simply dropped on a turn that a one-off action takes.
    const TurnStart t = DrawThenCount(*this);
    // Slots 10 and 11 record the two uses of 20026 separately, so each threshold gets its own. A
    // fall from 80% to 25% HP gives 20026 on two turns running, not one.
    if (Once(*this, 10, HpBelow(*this, 75))) return Act(*this, 20026, PICK_FIRST_BIASED);
    if (Once(*this, 11, HpBelow(*this, 30))) return Act(*this, 20026, PICK_FIRST_BIASED);
    // An even split: r 0-49 gives 10000, 50-99 gives 20028.
    Act(*this, t.r <= 49 ? 10000 : 20028, PICK_FIRST_BIASED);
}

// 20047 comes once for each of the thresholds 80, 50 and 20%, and the remaining turns use the
// draw. The slots differ although the action is the same; sharing one slot would leave a single
// use for the whole fight.
template <>
void CBossEnemy<8040>::ChooseAction() {
    const TurnStart t = DrawThenCount(*this);
    if (Once(*this, 10, HpBelow(*this, 80))) return Act(*this, 20047, PICK_FIRST);
    if (Once(*this, 11, HpBelow(*this, 50))) return Act(*this, 20047, PICK_FIRST);
    if (Once(*this, 12, HpBelow(*this, 20))) return Act(*this, 20047, PICK_FIRST);
    // At half HP or more, r 0-29 gives 10000 (30 in 100) and the rest 20046.
    if (!HpBelow(*this, 50)) return Act(*this, t.r <= 29 ? 10000 : 20046, PICK_FIRST_BIASED);
    // Below half the action is fixed and the draw decides the target instead: r 40-59, 20 in 100,
    // uses PICK_FIRST and the other values PICK_FIRST_BIASED.
    Act(*this, 20046, t.r >= 40 && t.r <= 59 ? PICK_FIRST : PICK_FIRST_BIASED);
}

template <>
void CBossEnemy<8060>::ChooseAction() {
    // A six-turn cycle; the draw is not used.
    const TurnStart t = DrawThenCount(*this);
    // Catches remainders 1 and 4 of the six-turn cycle at once, so the switch below needs no case
    // for them. Turns 1 to 6 run 20041, 20019, 20062, 20041, 20013, 20012, and turn 7 starts again
    // with 20041.
    if (t.turn % 3 == 1) return Act(*this, 20041, PICK_FIRST_BIASED);
    switch (t.turn % 6) {
    case 2: Act(*this, 20019, PICK_FIRST_BIASED); break;
    case 3: Act(*this, 20062, PICK_FIRST_BIASED); break;
    case 5: Act(*this, 20013, PICK_FIRST_BIASED); break;
    // Reached with remainder 0 alone, that is on turns 6, 12, 18 and so on, since 1 and 4 have
    // already returned.
    default: Act(*this, 20012, PICK_EVEN); break;
    }
}

// Three HP bands with no memory, so healing moves it back to the gentler choice of a higher band.
// The test for 50% has to come first: the table at the end has no lower limit of its own and would
// otherwise also serve the lowest band.
template <>
void CBossEnemy<8061>::ChooseAction() {
    const TurnStart t = DrawThenCount(*this);
    // Not a one-off: below half HP 626 is used on every turn and the draw is ignored.
    if (HpBelow(*this, 50)) return Act(*this, 626, PICK_FIRST);
    // At 80% or more, r 0-74 gives 10000 and 75-99 gives 627, three to one.
    if (!HpBelow(*this, 80)) return Act(*this, t.r <= 74 ? 10000 : 627, PICK_FIRST_BIASED);
    // Between 50 and 80% HP the shares are 33, 34 and 33 in 100.
    ActByDraw(*this, t.r, {{32, 10000, PICK_FIRST_BIASED}, {66, 625, PICK_FIRST_BIASED}, {99, 627, PICK_FIRST_BIASED}});
}

template <>
void CBossEnemy<8160>::ChooseAction() {
    // Up to two further draws, each only on the path that reaches it.
    const TurnStart t = DrawThenCount(*this);
    // Odd turns end here, so the HP tests and their extra draws happen on even turns alone.
    if (t.turn % 2 == 1) return Act(*this, 20045, AT_SELF, 12);
    // The HP test stands left of && so that RandomInt runs only when HP is low enough; swapped, a
    // healthy boss would use up draws too and later random results would shift. Values 0-7 pass, 8
    // in 100.
    if (HpBelow(*this, 40) && RandomInt(99) <= 7) return Act(*this, 20113, PICK_FIRST_BIASED);
    // HP below 40% is also below 70%, so a boss that misses the first chance gets this one as
    // well. Below 40% that makes 8 in 100 for 20113, 10% of the remaining 92 or 9.2 for 20115, and
    // 82.8 for the table.
    if (HpBelow(*this, 70) && RandomInt(99) <= 9) return Act(*this, 20115, PICK_FIRST_BIASED);
    // Uses the r drawn at the start of the turn, which the two chances above have not touched. The
    // eight shares alternate between 12 and 13 in 100, and 20047 is the one entry with a level of
    // its own.
    ActByDraw(*this, t.r,
              {{11, 20023, PICK_FIRST_BIASED},
               {24, 20033, PICK_FIRST_BIASED},
               {36, 20047, PICK_FIRST_BIASED, 4},
               {49, 20049, PICK_FIRST_BIASED},
               {61, 20083, PICK_FIRST_BIASED},
               {74, 20103, PICK_FIRST_BIASED},
               {86, 20116, PICK_FIRST_BIASED},
               {99, 20108, PICK_EVEN}});
}

namespace roaming_rows {
namespace {

// Has to follow the ChooseAction specialisations, since instantiating a class before its member is
// specialised is an error in C++. 8100 appears once although kStats holds two sets for it: the
// class goes by id and the set by variant. 8001, 8040, 8060, 8061 and 8160 have a script in code;
// the other ids need their row in kScripts.
constexpr EnemyClass kClasses[] = {
    {8001, NewBossEnemy<8001>}, {8002, NewBossEnemy<8002>}, {8040, NewBossEnemy<8040>},
    {8060, NewBossEnemy<8060>}, {8061, NewBossEnemy<8061>}, {8070, NewBossEnemy<8070>},
    {8090, NewBossEnemy<8090>}, {8100, NewBossEnemy<8100>}, {8101, NewBossEnemy<8101>},
    {8150, NewBossEnemy<8150>}, {8160, NewBossEnemy<8160>}, {8170, NewBossEnemy<8170>},
};

}  // namespace
}  // namespace roaming_rows

// The using directive is confined to the function, so the kStats, kTraits, kScripts and kClasses
// named here are those of roaming_rows and do not clash with tables of the same names in other
// namespaces. The static record is filled once and holds pointers to these arrays with their
// lengths, without copying the rows.
const EnemyFamily& bosses::RoamingEnemies() {
    using namespace roaming_rows;
    static const EnemyFamily family = {kStats,   (int)std::size(kStats),   kTraits,  (int)std::size(kTraits),
                                       kScripts, (int)std::size(kScripts), kClasses, (int)std::size(kClasses),
                                       1};
    return family;
}
