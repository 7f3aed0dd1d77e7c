// Corridor enemies of tiers 37-39 (ids 3701-3905), the deepest: the percentages the level curve scales, the fixed data and
// the action scripts.

#include <iterator>

#include "enemies/corridor/corridor_set.h"

using namespace corridor;

namespace corridor_tiers37_39 {
namespace {

// id, variants, level (by the level rule), HP %, ATK %, DEF %, MAG %, MND %, SPD %, EVA, ACC, EXP %, money %
constexpr EnemyStats kStats[] = {
    {3701, UpTo(1), 0, 333, 206, 366, 206, 186, 81, 0, 200, 377, 777},
    {3702, UpTo(1), 0, 666, 117, 37, 117, 37, 137, 0, 110, 544, 488},
    {3703, UpTo(1), 0, 118, 150, 1280, 128, 1280, 88, 0, 108, 256, 966},
    {3704, UpTo(1), 0, 404, 566, 98, 180, 98, 40, 2, 78, 724, 320},
    {3705, UpTo(1), 0, 1129, 200, 166, 166, 20, 68, 1, 92, 600, 499},
    {3706, UpTo(1), 0, 244, 66, 50, 322, 500, 90, 8, 256, 100, 100},
    {3707, UpTo(1), 0, 505, 88, 128, 80, 90, 199, 8, 90, 498, 568},
    {3708, UpTo(1), 0, 333, 128, 66, 78, 77, 124, 6, 122, 570, 512},
    {3801, UpTo(1), 0, 666, 56, 66, 115, 266, 76, 1, 160, 666, 1544},
    {3802, UpTo(1), 0, 770, 88, 70, 102, 70, 74, 0, 110, 100, 100},
    {3803, UpTo(1), 0, 589, 72, 50, 96, 125, 164, 24, 98, 1122, 1122},
    {3804, UpTo(1), 0, 550, 125, 200, 125, 44, 125, 1, 150, 500, 2000},
    {3805, UpTo(1), 0, 354, 124, 400, 94, 100, 90, 0, 100, 1448, 966},
    {3806, UpTo(1), 0, 354, 96, 100, 124, 400, 120, 0, 100, 966, 1448},
    {3807, UpTo(1), 0, 1400, 114, 88, 118, 156, 92, 8, 124, 1720, 1000},
    {3901, UpTo(1), 0, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100},
    {3902, UpTo(1), 0, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100},
    {3903, UpTo(1), 0, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100},
    {3904, UpTo(1), 0, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100},
    {3905, UpTo(1), 0, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100},
};

// id, name, picture archive and prefix, shadow, races,
//  affinities (fire ... void), ailment and debuff resistances, drops (item, rate)
const EnemyTraits kTraits[] = {
    {3701, "魔界の将軍", 3, 99, 88, Races(RACE_INORGANIC, RACE_ONI),
     Affinities(50, 100, 200, 200, 200, 66, 100, 66, 100),
     Resistances(AilmentResistances(100, 100, 0, 50, 0, 0, 128), DebuffResistances(0, 0, 0, 0, 0, 0, 0)),
     {{598, 400}, {599, 440}, {600, 60}}},
    {3702, "星喰いの魔獣", 3, 99, 100, Races(RACE_GHOST, RACE_DIVINE),
     Affinities(50, 100, 100, 100, 100, 50, 500, 200, 100),
     Resistances(AilmentResistances(100, 100, 100, 0, 100, 0, 200), DebuffResistances(66, 66, 66, 66, 66, 66, 66)),
     {{598, 400}, {599, 440}, {600, 60}}},
    {3703, "滅びの巨神", 3, 99, 100, Races(RACE_TREE, RACE_AQUATIC, RACE_INORGANIC),
     Affinities(300, 200, 50, 100, 100, 100, 50, 200, 100),
     Resistances(AilmentResistances(0, 80, 0, 40, 0, 0, 200), DebuffResistances(0, 100, 0, 100, 0, 50, 50)),
     {{598, 400}, {599, 440}, {600, 60}}},
    {3704, "業火の鬼神", 3, 99, 100, Races(RACE_TREE, RACE_FLYER),
     Affinities(80, 120, 50, 100, 150, 50, 500, 250, 100),
     Resistances(AilmentResistances(0, 100, 0, 100, 200, 0, 154), DebuffResistances(0, 0, 0, 0, 50, 0, 0)),
     {{598, 400}, {599, 440}, {600, 60}}},
    {3705, "氷獄の鬼神", 3, 99, 100, Races(RACE_GHOST),
     Affinities(80, 120, 50, 100, 150, 50, 500, 250, 100),
     Resistances(AilmentResistances(0, 100, 0, 100, 200, 0, 154), DebuffResistances(0, 0, 0, 0, 50, 0, 0)),
     {{598, 400}, {599, 440}, {600, 60}}},
    {3706, "亡国の女帝", 3, 99, 100, Races(RACE_GHOST),
     Affinities(100, 100, 100, 100, 500, 100, 50, 50, 100),
     Resistances(AilmentResistances(100, 100, 100, 100, 100, 100, 128), DebuffResistances(0, 0, 0, 0, 0, 0, 0)),
     {{598, 400}, {599, 440}, {600, 60}}},
    {3707, "無限の魔眼", 3, 99, 100, Races(RACE_MONSTER, RACE_DRAGON),
     Affinities(200, 200, 200, 200, 75, 75, 75, 100, 100),
     Resistances(AilmentResistances(0, 0, 100, 100, 100, 100, 128), DebuffResistances(0, 0, 0, 0, 0, 0, 0)),
     {{598, 400}, {599, 440}, {600, 60}}},
    {3708, "暁の戦乙女", 3, 99, 100, Races(RACE_OTHER),
     Affinities(500, 100, 50, 100, 120, 50, 500, 50, 100),
     Resistances(AilmentResistances(200, 200, 200, 200, 200, 200, 200), DebuffResistances(60, 0, 60, 0, 60, 60, 60)),
     {{598, 400}, {599, 440}, {600, 60}}},
    {3801, "深淵の王", 3, 99, 100, Races(RACE_MONSTER, RACE_BEAST, RACE_ONI),
     Affinities(100, 100, 50, 50, 100, 250, 1000, 100, 100),
     Resistances(AilmentResistances(100, 100, 100, 48, 100, 24, 200), DebuffResistances(50, 50, 0, 50, 50, 50, 50)),
     {{598, 300}, {599, 540}, {600, 160}}},
    {3802, "永劫の魔竜", 3, 99, 100, Races(RACE_MONSTER, RACE_FLYER, RACE_DIVINE, RACE_OTHER),
     Affinities(75, 75, 200, 100, 100, 1000, 75, 75, 100),
     Resistances(AilmentResistances(200, 60, 0, 60, 200, 0, 1000), DebuffResistances(20, 20, 20, 20, 20, 20, 20)),
     {{598, 300}, {599, 540}, {600, 160}}},
    {3803, "混沌の巨人", 3, 99, 100, Races(RACE_HUMAN, RACE_MONSTER, RACE_GHOST, RACE_DIVINE, RACE_OTHER),
     Affinities(66, 250, 100, 100, 250, 200, 66, 100, 100),
     Resistances(AilmentResistances(0, 50, 50, 50, 0, 200, 100), DebuffResistances(0, 0, 0, 0, 0, 0, 0)),
     {{598, 300}, {599, 540}, {600, 160}}},
    {3804, "虚無の天使", 3, 99, 100, Races(RACE_MONSTER, RACE_INORGANIC),
     Affinities(50, 500, 100, 300, 500, 100, 300, 100, 100),
     Resistances(AilmentResistances(100, 100, 100, 0, 100, 100, 100), DebuffResistances(0, 0, 0, 0, 100, 50, 50)),
     {{598, 300}, {599, 540}, {600, 160}}},
    {3805, "終焉の龍神", 3, 99, 100, Races(RACE_MONSTER, RACE_INORGANIC, RACE_DIVINE),
     Affinities(100, 60, 100, 60, 150, 200, 200, 200, 100),
     Resistances(AilmentResistances(100, 100, 100, 100, 100, 100, 100), DebuffResistances(60, 0, 60, 0, 100, 50, 50)),
     {{598, 300}, {599, 540}, {600, 160}}},
    {3806, "冥界の双子", 3, 99, 100, Races(RACE_MONSTER, RACE_INORGANIC, RACE_DIVINE),
     Affinities(200, 200, 200, 200, 100, 100, 66, 100, 100),
     Resistances(AilmentResistances(100, 100, 100, 100, 100, 100, 100), DebuffResistances(60, 0, 60, 0, 100, 50, 50)),
     {{598, 300}, {599, 540}, {600, 160}}},
    {3807, "天魔の覇者", 3, 99, 100, Races(RACE_MONSTER, RACE_TREE, RACE_DIVINE),
     Affinities(66, 66, 200, 500, 100, 100, 100, 80, 100),
     Resistances(AilmentResistances(72, 100, 0, 100, 24, 100, 1000), DebuffResistances(100, 25, 100, 50, 100, 25, 25)),
     {{598, 300}, {599, 540}, {600, 160}}},
    {3901, "回廊の主・壱", 3, 99, 100, Races(RACE_MONSTER),
     Affinities(1, 1, 1, 1, 1, 1, 1, 1, 100),
     Resistances(AilmentResistances(1, 1, 1, 1, 1, 1, 1), DebuffResistances(1, 1, 1, 1, 1, 0, 0)),
     {{598, 100}, {599, 240}, {600, 400}}},
    {3902, "回廊の主・弐", 3, 99, 100, Races(RACE_MONSTER),
     Affinities(1, 1, 1, 1, 1, 1, 1, 1, 100),
     Resistances(AilmentResistances(1, 1, 1, 1, 1, 1, 1), DebuffResistances(1, 1, 1, 1, 1, 0, 0)),
     {{598, 100}, {599, 240}, {600, 400}}},
    {3903, "回廊の主・参", 3, 99, 100, Races(RACE_MONSTER),
     Affinities(1, 1, 1, 1, 1, 1, 1, 1, 100),
     Resistances(AilmentResistances(1, 1, 1, 1, 1, 1, 1), DebuffResistances(1, 1, 1, 1, 1, 0, 0)),
     {{598, 100}, {599, 240}, {600, 400}}},
    {3904, "回廊の主・肆", 3, 99, 100, Races(RACE_MONSTER),
     Affinities(1, 1, 1, 1, 1, 1, 1, 1, 100),
     Resistances(AilmentResistances(1, 1, 1, 1, 1, 1, 1), DebuffResistances(1, 1, 1, 1, 1, 0, 0)),
     {{598, 100}, {599, 240}, {600, 400}}},
    {3905, "回廊の主・伍", 3, 99, 100, Races(RACE_MONSTER),
     Affinities(1, 1, 1, 1, 1, 1, 1, 1, 100),
     Resistances(AilmentResistances(1, 1, 1, 1, 1, 1, 1), DebuffResistances(1, 1, 1, 1, 1, 0, 0)),
     {{598, 100}, {599, 240}, {600, 400}}},
};

// id, kind, choices by r (the first turns' list), the other turns' list
constexpr ScriptRow kScripts[] = {
    {3701, SCRIPT_COUNTS_TURNS, {{65, 20046, PICK_FIRST}, {99, 20102, PICK_EVEN}}},
    {3704, SCRIPT_COUNTS_TURNS, {{99, 20034, PICK_FIRST_BIASED}}},
    {3705, SCRIPT_COUNTS_TURNS, {{19, 20131, PICK_FIRST_BIASED}, {59, 10000, PICK_FIRST_BIASED}, {99, 20116, PICK_FIRST_BIASED}}},
    {3706, SCRIPT_ODD_TURNS, {{99, 20138, AT_SELF, 100}}, {{99, 20115, PICK_FIRST_BIASED}}},
    {3707, SCRIPT_COUNTS_TURNS, {{24, 20027, PICK_FIRST_BIASED}, {49, 20046, PICK_FIRST_BIASED}, {74, 20132, PICK_FIRST_BIASED}, {99, 20133, PICK_FIRST_BIASED}}},
    {3801, SCRIPT_COUNTS_TURNS, {{13, 20023, PICK_FIRST_BIASED}, {27, 20116, PICK_FIRST_BIASED, 2}, {41, 20108, PICK_EVEN}, {55, 20022, PICK_EVEN}, {69, 20041, PICK_FIRST_BIASED, 10}, {83, 20102, PICK_EVEN}, {91, 20062, PICK_FIRST_BIASED}, {99, 20138, AT_SELF, 50}}},
    {3802, SCRIPT_COUNTS_TURNS, {{24, 20157, PICK_FIRST_BIASED}, {49, 20156, PICK_FIRST_BIASED}, {74, 20169, AT_SELF}, {99, 20092, PICK_EVEN}}},
    {3804, SCRIPT_ODD_TURNS, {{99, 10060, AT_SELF}}, {{99, 20133, PICK_FIRST_BIASED}}},
    {3807, SCRIPT_COUNTS_TURNS, {{19, 20015, PICK_EVEN}, {39, 20017, PICK_EVEN}, {59, 20019, PICK_EVEN}, {99, 20027, PICK_EVEN}}},
    {3901, SCRIPT_COUNTS_TURNS, {{24, 20027, PICK_FIRST_BIASED}, {49, 20046, PICK_FIRST_BIASED}, {74, 20132, PICK_FIRST_BIASED}, {99, 20133, PICK_FIRST_BIASED}}},
    {3902, SCRIPT_COUNTS_TURNS, {{24, 20027, PICK_FIRST_BIASED}, {49, 20046, PICK_FIRST_BIASED}, {74, 20132, PICK_FIRST_BIASED}, {99, 20133, PICK_FIRST_BIASED}}},
    {3903, SCRIPT_COUNTS_TURNS, {{24, 20027, PICK_FIRST_BIASED}, {49, 20046, PICK_FIRST_BIASED}, {74, 20132, PICK_FIRST_BIASED}, {99, 20133, PICK_FIRST_BIASED}}},
    {3904, SCRIPT_COUNTS_TURNS, {{24, 20027, PICK_FIRST_BIASED}, {49, 20046, PICK_FIRST_BIASED}, {74, 20132, PICK_FIRST_BIASED}, {99, 20133, PICK_FIRST_BIASED}}},
    {3905, SCRIPT_COUNTS_TURNS, {{24, 20027, PICK_FIRST_BIASED}, {49, 20046, PICK_FIRST_BIASED}, {74, 20132, PICK_FIRST_BIASED}, {99, 20133, PICK_FIRST_BIASED}}},
};

}  // namespace
}  // namespace corridor_tiers37_39

// 3702: from its second turn on a second draw may gather power; otherwise
// its band list.
template <>
void CCorridorEnemy<3702>::ChooseAction() {
    // The first numbers are inclusive upper ends in rising order, so each of the four spells
    // covers 25 values: 0-24, 25-49, 50-74 and 75-99. For a draw of 60 the ends 24 and 49 are too
    // low and 74 is the first to reach it, which gives 20065. Keep the ends rising when changing
    // the list, since an entry placed behind a larger end could not be reached. The turn and the
    // draws are left to GatherOrDraw, so this method calls no BeginTurn of its own.
    upper_floors::GatherOrDraw(*this, {{24, 20063, PICK_FIRST_BIASED}, {49, 20064, PICK_FIRST_BIASED},
                                       {74, 20065, PICK_FIRST_BIASED}, {99, 20066, PICK_FIRST_BIASED}});
}

// 3703: on odd turns it halves its own DEF and MND after the action, never
// below 10000.
template <>
void CCorridorEnemy<3703>::ChooseAction() {
    // Turn number and r are taken once and kept in t, so that the parity test and the band list
    // further down work from the same turn.
    const upper_floors::Turn t = upper_floors::BeginTurn(*this);
    // Turns 1, 3, 5 and so on are spent in this branch, so the band list gets only the even turns.
    if (t.turn % 2 == 1) {
        // AT_SELF makes Act aim at the unit's own slot instead of asking PickTarget for one.
        Act(*this, 20053, AT_SELF);
        // DEF and MND are this enemy's highest percentages in kStats, 1280 each, so the loop wears
        // down its main protection. It writes straight into stats and nothing in this method
        // restores them, so the loss adds up from one odd turn to the next.
        for (int k : {STAT_DEF, STAT_MND}) {
            // Each pass halves what the last odd turn left: with no other change, 80000 becomes
            // 40000 on turn 1, 20000 on turn 3 and 10000 on turn 5.
            stats[k] = stats[k] / 2;
            // The floor is applied after the halving, so a value under 20000 comes out as exactly
            // 10000: 15000 is halved to 7500 and then lifted to 10000.
            if (stats[k] < 10000) stats[k] = 10000;
        }
        // Without this return an odd turn would run on into ActByDraw and choose a second action.
        return;
    }
    // Five bands of 20 values each: r = 39 still gives 20036, r = 40 already gives 20012. The band
    // settles the targeting as well as the spell, since the first two entries use
    // PICK_FIRST_BIASED and the other three PICK_EVEN.
    ActByDraw(*this, t.r,
              {{19, 20035, PICK_FIRST_BIASED}, {39, 20036, PICK_FIRST_BIASED}, {59, 20012, PICK_EVEN},
               {79, 20013, PICK_EVEN}, {99, 20048, PICK_EVEN}});
}

// 3708: a four-turn rhythm.
template <>
void CCorridorEnemy<3708>::ChooseAction() {
    // One round is 20045 on itself, a drawn spell, 20045 again, then 20116. The two tests below
    // take the fixed turns out first, so only turns 2, 6, 10 and so on get as far as using r.
    const upper_floors::Turn t = upper_floors::BeginTurn(*this);
    // The 30 is the level handed on with the spell, not a chance. Act yields nothing, so returning
    // it just ends the method after the one action.
    if (t.turn % 2 == 1) return Act(*this, 20045, AT_SELF, 30);
    // Odd turns have already left, so this splits the even ones: turn 4 has remainder 0 and acts
    // here, turn 6 has remainder 2 and goes on to the draw.
    if (t.turn % 4 == 0) return Act(*this, 20116, PICK_FIRST_BIASED, 4);
    // The bands differ in width, so the spells are not equally likely: 48-53 holds six values for
    // 20077, while 54-71 holds eighteen for 20048. For r = 50 the ends 11, 23, 35 and 47 are
    // passed over and 53 is the first to reach it. Moving one end changes the share of two
    // neighbouring spells.
    ActByDraw(*this, t.r,
              {{11, 20076, PICK_FIRST_BIASED}, {23, 20089, PICK_EVEN}, {35, 20102, PICK_EVEN},
               {47, 20105, PICK_FIRST_BIASED}, {53, 20077, PICK_FIRST_BIASED}, {71, 20048, PICK_FIRST_BIASED},
               {83, 20062, PICK_FIRST_BIASED}, {99, 20047, PICK_FIRST_BIASED}});
}

// 3803: a six-turn cycle whatever r.
template <>
void CCorridorEnemy<3803>::ChooseAction() {
    // Only the turn number of t is used here. Turns 1 to 6 give 20041, 20019, 20062, 20041, 20013
    // and 20012, and turn 7 starts again at the front.
    const upper_floors::Turn t = upper_floors::BeginTurn(*this);
    // Takes the first and fourth turn of each six, such as 1, 4, 7 and 10. It has to stay ahead of
    // the switch, which has no case for remainders 1 and 4 and would send them to its default.
    if (t.turn % 3 == 1) return Act(*this, 20041, PICK_FIRST_BIASED, 11);
    // With 1 and 4 gone, the remainders that can arrive are 0, 2, 3 and 5.
    switch (t.turn % 6) {
    case 2: return Act(*this, 20019, PICK_FIRST_BIASED);
    case 3: return Act(*this, 20062, PICK_FIRST_BIASED);
    case 5: return Act(*this, 20013, PICK_FIRST_BIASED);
    // Stands for remainder 0, that is turns 6, 12, 18 and so on. It is the one step of the cycle
    // that picks its target with PICK_EVEN.
    default: return Act(*this, 20012, PICK_EVEN);
    }
}

// 3805: its magic grows by 6 % every turn; once, below 12 % of its HP, a
// last resort.
template <>
void CCorridorEnemy<3805>::ChooseAction() {
    const upper_floors::Turn t = upper_floors::BeginTurn(*this);
    // The growth comes before both ways out of the method, so the turn spent on the last resort
    // raises MAG as well.
    upper_floors::GrowStat(*this, STAT_MAG, 6, 100);
    // The HP test is strict: with a maximum of 50000 the limit is 6000, so 6000 HP does not set it
    // off and 5999 does. Once then marks cell 10 of this unit's aiMemory, and a later fall below
    // the limit goes to the band list instead. Any further one-time action of this enemy needs
    // another cell, and not 99, where CountTurn keeps the turn.
    if (Once(*this, 10, HpBelow(*this, 12))) return Act(*this, 20112, PICK_FIRST_BIASED);
    // The first five bands hold 14 values each and the last two 15, which fills 0-99. For r = 70
    // the end 69 is just too low, so 84 decides and 20024 is chosen.
    ActByDraw(*this, t.r,
              {{13, 20063, PICK_FIRST_BIASED}, {27, 20065, PICK_FIRST_BIASED}, {41, 20092, PICK_EVEN},
               {55, 20062, PICK_FIRST_BIASED}, {69, 20085, PICK_FIRST_BIASED}, {84, 20024, PICK_EVEN},
               {99, 20025, PICK_FIRST_BIASED}});
}

// 3806: its speed grows by 6 % every turn; once, below 20 % of its HP, a
// last resort.
template <>
void CCorridorEnemy<3806>::ChooseAction() {
    const upper_floors::Turn t = upper_floors::BeginTurn(*this);
    // The same pattern as 3805 with SPD in place of MAG, and again ahead of the early return, so
    // no turn goes without the growth step.
    upper_floors::GrowStat(*this, STAT_SPD, 6, 100);
    // With a maximum of 50000 the limit is 10000, so the action first becomes possible at 9999 HP.
    // On turns when the HP is not below the limit Once leaves cell 10 untouched, so the single use
    // is not spent early.
    if (Once(*this, 10, HpBelow(*this, 20))) return Act(*this, 20113, PICK_FIRST_BIASED);
    // The first band holds 20 values and the other five 16 each. For r = 36 the end 35 is just
    // missed and 51 applies, giving 20103; r = 35 would still give 20131.
    ActByDraw(*this, t.r,
              {{19, 10000, PICK_FIRST_BIASED}, {35, 20131, PICK_FIRST_BIASED}, {51, 20103, PICK_FIRST_BIASED},
               {67, 20060, PICK_FIRST_BIASED}, {83, 20009, PICK_FIRST_BIASED}, {99, 20102, PICK_EVEN}});
}

namespace corridor_tiers37_39 {
namespace {

// Maps each id to the function that builds its class. It has to come after the ChooseAction
// specializations above, because C++ requires a specialization to be declared before a use that
// would instantiate the general template. The ids without a specialization here are exactly those
// with a row in kScripts, so a new id needs one or the other. It also needs its number in the
// corridor runs of the enemy factory, or CreateEnemy turns it away before this table is searched.
const EnemyClass kClasses[] = {
    {3701, NewCorridorEnemy<3701>}, {3702, NewCorridorEnemy<3702>}, {3703, NewCorridorEnemy<3703>},
    {3704, NewCorridorEnemy<3704>}, {3705, NewCorridorEnemy<3705>}, {3706, NewCorridorEnemy<3706>},
    {3707, NewCorridorEnemy<3707>}, {3708, NewCorridorEnemy<3708>}, {3801, NewCorridorEnemy<3801>},
    {3802, NewCorridorEnemy<3802>}, {3803, NewCorridorEnemy<3803>}, {3804, NewCorridorEnemy<3804>},
    {3805, NewCorridorEnemy<3805>}, {3806, NewCorridorEnemy<3806>}, {3807, NewCorridorEnemy<3807>},
    {3901, NewCorridorEnemy<3901>}, {3902, NewCorridorEnemy<3902>}, {3903, NewCorridorEnemy<3903>},
    {3904, NewCorridorEnemy<3904>}, {3905, NewCorridorEnemy<3905>},
};

}  // namespace
}  // namespace corridor_tiers37_39

// Hands out the four tables as one family, the form in which EnemySet searches them by id. Callers
// get a reference to a single shared object, so there is nothing to free.
const EnemyFamily& corridor::CorridorTiers37To39() {
    using namespace corridor_tiers37_39;
    // The family stores pointers and counts, not copies, which works because the arrays and this
    // static object last as long as the program. Each count comes from std::size of its own array,
    // so added rows are picked up without further edits. Members left out of the list, isBoss
    // among them, keep their default.
    static const EnemyFamily family = {kStats,   (int)std::size(kStats),   kTraits,  (int)std::size(kTraits),
                                       kScripts, (int)std::size(kScripts), kClasses, (int)std::size(kClasses)};
    return family;
}
