// Corridor enemies of tiers 35-36 (ids 3501-3610): the percentages the level curve scales, the fixed data and
// the action scripts.

#include <iterator>

#include "enemies/corridor/corridor_set.h"

using namespace corridor;

namespace corridor_tiers35_36 {
namespace {

// id, variants, level (by the level rule), HP %, ATK %, DEF %, MAG %, MND %, SPD %, EVA, ACC, EXP %, money %
constexpr EnemyStats kStats[] = {
    {3501, UpTo(1), 0, 184, 30, 48, 120, 180, 112, 1, 164, 260, 120},
    {3502, UpTo(1), 0, 147, 108, 78, 18, 98, 154, 4, 128, 172, 256},
    {3503, UpTo(1), 0, 40, 160, 380, 100, 380, 76, 0, 105, 320, 120},
    {3504, UpTo(1), 0, 212, 178, 10, 4, 6, 108, 8, 120, 208, 202},
    {3505, UpTo(1), 0, 198, 144, 46, 72, 158, 90, 12, 112, 100, 100},
    {3506, UpTo(1), 0, 256, 120, 14, 80, 14, 76, 4, 98, 75, 375},
    {3507, UpTo(1), 0, 440, 244, 8, 244, 144, 24, 0, 94, 234, 234},
    {3508, UpTo(1), 0, 240, 132, 64, 120, 64, 76, 0, 100, 380, 40},
    {3509, UpTo(1), 0, 158, 99, 50, 99, 50, 200, 8, 120, 300, 100},
    {3510, UpTo(1), 0, 300, 10, 80, 80, 160, 100, 0, 200, 172, 272},
    {3601, UpTo(1), 0, 399, 66, 77, 66, 77, 66, 8, 256, 444, 222},
    {3602, UpTo(1), 0, 156, 250, 333, 10, 333, 44, 0, 85, 260, 488},
    {3603, UpTo(1), 0, 512, 112, 24, 112, 48, 80, 1, 100, 366, 300},
    {3604, UpTo(1), 0, 258, 54, 76, 122, 220, 258, 24, 176, 666, 66},
    {3605, UpTo(1), 0, 298, 90, 80, 90, 110, 112, 0, 90, 350, 352},
    {3606, UpTo(1), 0, 1145, 150, 15, 100, 15, 60, 0, 100, 250, 550},
    {3607, UpTo(1), 0, 298, 214, 198, 114, 228, 70, 16, 200, 277, 377},
    {3608, UpTo(1), 0, 328, 84, 128, 84, 88, 112, 8, 98, 375, 325},
    {3609, UpTo(1), 0, 199, 240, 33, 120, 66, 90, 0, 122, 244, 444},
    {3610, UpTo(1), 0, 368, 114, 200, 4, 56, 228, 16, 88, 354, 300},
};

// id, name, picture archive and prefix, shadow, races,
//  affinities (fire ... void), ailment and debuff resistances, drops (item, rate)
const EnemyTraits kTraits[] = {
    {3501, "四元の魔導師", 3, 99, 40, Races(RACE_HUMAN, RACE_TREE),
     Affinities(75, 100, 100, 200, 200, 400, 66, 75, 100),
     Resistances(AilmentResistances(75, 75, 75, 0, 75, 0, 75), DebuffResistances(15, 15, 15, 15, 15, 15, 15)),
     {{597, 200}, {598, 360}, {599, 100}}},
    {3502, "血染めの剣聖", 3, 99, 40, Races(RACE_TREE, RACE_ONI),
     Affinities(66, 100, 100, 200, 100, 66, 150, 66, 100),
     Resistances(AilmentResistances(0, 0, 0, 0, 0, 0, 0), DebuffResistances(0, 0, 0, 0, 0, 0, 0)),
     {{597, 200}, {598, 360}, {599, 100}}},
    {3503, "虚空の大蛸", 3, 99, 150, Races(RACE_MONSTER, RACE_OTHER),
     Affinities(100, 100, 50, 100, 100, 50, 100, 100, 100),
     Resistances(AilmentResistances(0, 200, 0, 200, 200, 0, 0), DebuffResistances(0, 0, 0, 0, 0, 0, 0)),
     {{597, 200}, {598, 360}, {599, 100}}},
    {3504, "時の番人", 3, 99, 70, Races(RACE_GHOST),
     Affinities(60, 300, 100, 100, 100, 60, 300, 100, 100),
     Resistances(AilmentResistances(0, 0, 50, 0, 50, 0, 100), DebuffResistances(50, 50, 50, 50, 50, 50, 50)),
     {{597, 200}, {598, 360}, {599, 100}}},
    {3505, "銀河の鯨", 3, 99, 60, Races(RACE_HUMAN, RACE_FLYER),
     Affinities(100, 100, 100, 66, 100, 50, 500, 100, 100),
     Resistances(AilmentResistances(150, 25, 25, 0, 0, 0, 75), DebuffResistances(100, 100, 100, 100, 100, 100, 100)),
     {{597, 200}, {598, 360}, {599, 100}}},
    {3506, "終末の騎兵", 3, 99, 70, Races(RACE_INSECT, RACE_OTHER),
     Affinities(100, 50, 200, 100, 100, 50, 200, 100, 100),
     Resistances(AilmentResistances(0, 50, 50, 50, 50, 50, 128), DebuffResistances(60, 60, 60, 60, 60, 60, 60)),
     {{597, 200}, {598, 360}, {599, 100}}},
    {3507, "呪縛の女王", 3, 99, 66, Races(RACE_GHOST, RACE_DIVINE),
     Affinities(200, 200, 200, 200, 60, 60, 60, 60, 100),
     Resistances(AilmentResistances(100, 100, 100, 100, 100, 100, 100), DebuffResistances(100, 100, 100, 100, 100, 100, 100)),
     {{597, 200}, {598, 360}, {599, 100}}},
    {3508, "溶岩の巨竜", 3, 99, 90, Races(RACE_HUMAN, RACE_GHOST, RACE_DIVINE),
     Affinities(500, 50, 50, 50, 50, 200, 200, 200, 100),
     Resistances(AilmentResistances(0, 0, 0, 0, 80, 80, 80), DebuffResistances(0, 0, 0, 0, 0, 0, 0)),
     {{597, 200}, {598, 360}, {599, 100}}},
    {3509, "夜叉姫", 3, 99, 80, Races(RACE_GHOST, RACE_ONI),
     Affinities(100, 100, 100, 100, 100, 50, 300, 100, 100),
     Resistances(AilmentResistances(0, 0, 0, 0, 50, 50, 50), DebuffResistances(0, 0, 0, 0, 0, 0, 0)),
     {{597, 200}, {598, 360}, {599, 100}}},
    {3510, "混沌の賢者", 3, 99, 60, Races(RACE_GHOST, RACE_DIVINE),
     Affinities(100, 100, 100, 50, 100, 200, 200, 50, 100),
     Resistances(AilmentResistances(0, 0, 0, 200, 200, 0, 200), DebuffResistances(0, 0, 0, 0, 0, 0, 0)),
     {{597, 200}, {598, 360}, {599, 100}}},
    {3601, "天空の聖竜", 3, 99, 66, Races(RACE_FLYER, RACE_DIVINE),
     Affinities(100, 100, 50, 100, 200, 50, 500, 50, 100),
     Resistances(AilmentResistances(100, 100, 100, 100, 100, 100, 500), DebuffResistances(100, 100, 100, 100, 100, 100, 100)),
     {{597, 100}, {598, 560}, {599, 240}, {600, 30}}},
    {3602, "漆黒の大蛇", 3, 99, 100, Races(RACE_MONSTER),
     Affinities(100, 100, 100, 100, 50, 50, 100, 300, 100),
     Resistances(AilmentResistances(0, 0, 70, 70, 70, 70, 70), DebuffResistances(70, 70, 70, 70, 0, 70, 70)),
     {{597, 100}, {598, 560}, {599, 240}, {600, 30}}},
    {3603, "千手の阿修羅", 3, 99, 100, Races(RACE_GHOST, RACE_TREE),
     Affinities(66, 100, 100, 500, 100, 66, 100, 80, 100),
     Resistances(AilmentResistances(100, 70, 20, 40, 40, 0, 100), DebuffResistances(40, 40, 40, 40, 100, 40, 40)),
     {{597, 100}, {598, 560}, {599, 240}, {600, 30}}},
    {3604, "深紅の吸血鬼", 3, 99, 100, Races(RACE_HUMAN, RACE_GHOST, RACE_ONI),
     Affinities(1000, 33, 200, 200, 1000, 33, 1000, 100, 100),
     Resistances(AilmentResistances(0, 0, 0, 0, 1000, 1000, 1000), DebuffResistances(0, 0, 0, 0, 0, 0, 0)),
     {{597, 100}, {598, 560}, {599, 240}, {600, 30}}},
    {3605, "冥王の使徒", 3, 99, 100, Races(RACE_TREE),
     Affinities(50, 100, 150, 300, 180, 100, 100, 50, 100),
     Resistances(AilmentResistances(100, 100, 0, 50, 66, 0, 128), DebuffResistances(0, 0, 0, 0, 60, 60, 60)),
     {{597, 100}, {598, 560}, {599, 240}, {600, 30}}},
    {3606, "奈落の処刑人", 3, 99, 100, Races(RACE_MONSTER),
     Affinities(200, 200, 50, 50, 100, 100, 100, 100, 100),
     Resistances(AilmentResistances(0, 70, 70, 0, 70, 70, 70), DebuffResistances(70, 70, 70, 70, 0, 70, 70)),
     {{597, 100}, {598, 560}, {599, 240}, {600, 30}}},
    {3607, "黄金の機械兵", 3, 99, 100, Races(RACE_INORGANIC, RACE_DIVINE),
     Affinities(500, 50, 50, 100, 100, 100, 100, 100, 100),
     Resistances(AilmentResistances(0, 50, 0, 25, 100, 100, 100), DebuffResistances(60, 60, 60, 60, 60, 60, 60)),
     {{597, 100}, {598, 560}, {599, 240}, {600, 30}}},
    {3608, "蒼炎の魔人", 3, 99, 100, Races(RACE_INORGANIC, RACE_DIVINE),
     Affinities(50, 500, 100, 100, 150, 50, 150, 150, 100),
     Resistances(AilmentResistances(60, 100, 100, 100, 100, 100, 100), DebuffResistances(50, 50, 50, 50, 50, 50, 50)),
     {{597, 100}, {598, 560}, {599, 240}, {600, 30}}},
    {3609, "不死鳥の雛", 3, 99, 100, Races(RACE_TREE),
     Affinities(70, 100, 100, 300, 100, 200, 70, 70, 100),
     Resistances(AilmentResistances(100, 30, 100, 30, 100, 100, 100), DebuffResistances(0, 0, 0, 0, 0, 0, 0)),
     {{597, 100}, {598, 560}, {599, 240}, {600, 30}}},
    {3610, "月下の狂戦士", 3, 99, 80, Races(RACE_BEAST, RACE_DIVINE),
     Affinities(60, 300, 100, 100, 100, 150, 150, 150, 100),
     Resistances(AilmentResistances(0, 70, 0, 70, 80, 0, 90), DebuffResistances(40, 40, 40, 40, 40, 40, 40)),
     {{597, 100}, {598, 560}, {599, 240}, {600, 30}}},
};

// id, kind, choices by r (the first turns' list), the other turns' list
constexpr ScriptRow kScripts[] = {
    {3501, SCRIPT_COUNTS_TURNS, {{24, 20018, PICK_EVEN}, {49, 20020, PICK_EVEN}, {74, 20019, PICK_EVEN}, {99, 20021, PICK_EVEN}}},
    {3502, SCRIPT_COUNTS_TURNS, {{24, 20171, PICK_EVEN}, {49, 20174, PICK_EVEN}, {99, 20083, PICK_FIRST_BIASED}}},
    {3503, SCRIPT_COUNTS_TURNS, {{65, 20099, PICK_FIRST_BIASED}, {99, 20035, PICK_FIRST_BIASED}}},
    {3504, SCRIPT_COUNTS_TURNS, {{49, 10000, PICK_FIRST_BIASED}, {99, 20103, PICK_FIRST_BIASED}}},
    {3505, SCRIPT_COUNTS_TURNS, {{32, 20171, PICK_FIRST_BIASED}, {65, 20098, PICK_FIRST_BIASED}, {99, 20149, PICK_FIRST_BIASED}}},
    {3506, SCRIPT_COUNTS_TURNS, {{49, 10000, PICK_FIRST_BIASED}, {99, 20081, PICK_FIRST_BIASED}}},
    {3507, SCRIPT_COUNTS_TURNS, {{99, 20115, PICK_FIRST_BIASED}}},
    {3508, SCRIPT_COUNTS_TURNS, {{43, 10000, PICK_FIRST_BIASED}, {87, 20058, PICK_FIRST_BIASED}, {99, 20039, PICK_FIRST_BIASED}}},
    {3509, SCRIPT_COUNTS_TURNS, {{74, 20098, PICK_FIRST_BIASED}, {99, 20090, PICK_FIRST_BIASED}}},
    {3510, SCRIPT_COUNTS_TURNS, {{19, 20085, PICK_FIRST_BIASED}, {49, 20107, PICK_FIRST_BIASED}, {74, 20022, PICK_EVEN}, {99, 20020, PICK_EVEN}}},
    {3601, SCRIPT_COUNTS_TURNS, {{99, 20107, PICK_FIRST_BIASED, 26}}},
    {3602, SCRIPT_COUNTS_TURNS, {{49, 10000, PICK_FIRST_BIASED}, {99, 20090, PICK_FIRST_BIASED}}},
    {3603, SCRIPT_ODD_TURNS, {{99, 20045, AT_SELF, 12}}, {{15, 20000, PICK_FIRST_BIASED}, {32, 20027, PICK_FIRST_BIASED}, {49, 20061, PICK_FIRST_BIASED}, {65, 20075, PICK_FIRST_BIASED}, {82, 20017, PICK_FIRST_BIASED}, {99, 20144, AT_SELF, 33}}},
    {3604, SCRIPT_COUNTS_TURNS, {{54, 20010, PICK_FIRST_BIASED}, {79, 20058, PICK_FIRST_BIASED}, {99, 20108, PICK_FIRST_BIASED}}},
    {3605, SCRIPT_ODD_TURNS, {{99, 20045, AT_SELF, 40}}, {{29, 10000, PICK_FIRST_BIASED}, {49, 20047, PICK_FIRST_BIASED}, {69, 20076, PICK_FIRST_BIASED}, {84, 20061, PICK_FIRST_BIASED}, {99, 20049, PICK_FIRST_BIASED}}},
    {3606, SCRIPT_COUNTS_TURNS, {{49, 10000, PICK_FIRST}, {99, 20131, PICK_FIRST_BIASED}}},
    {3607, SCRIPT_COUNTS_TURNS, {{32, 20108, PICK_EVEN}, {65, 20096, PICK_EVEN}, {99, 20132, PICK_FIRST_BIASED}}},
    {3610, SCRIPT_FIRST_TURN, {{99, 20105, PICK_FIRST_BIASED, 7}}, {{29, 10000, PICK_FIRST_BIASED}, {54, 20097, PICK_FIRST_BIASED}, {79, 20046, PICK_FIRST_BIASED}, {89, 20028, PICK_FIRST_BIASED}, {99, 20033, PICK_FIRST_BIASED}}},
};

}  // namespace
}  // namespace corridor_tiers35_36

// 3608: an opener, once a reaction below half its HP (aiMemory[10]), then
// its band list.
template <>
void CCorridorEnemy<3608>::ChooseAction() {
    // This id has no row in kScripts; its whole behaviour is the order of the checks below. The
    // opener comes first, then the reaction, then the bands, and the first that applies ends the
    // turn.
    const upper_floors::Turn t = upper_floors::BeginTurn(*this);
    // Turn 1 ends here whatever the HP is, so the reaction is not tested and its mark is not used
    // up. If the enemy is already below half after turn 1, the reaction comes on turn 2.
    if (t.turn == 1) return Act(*this, 20140, AT_SELF, 10);
    // HpBelow is an argument, so it is worked out on each turn from the second on, even after the
    // reaction has been spent; Once then combines it with the mark in slot 10. Healing above half
    // and falling below it again therefore brings no second reaction. On the turn it fires, r goes
    // unread. Slot 10 must not be used for anything else in this class, or the mark would be lost
    // or set too early.
    if (Once(*this, 10, HpBelow(*this, 50))) return Act(*this, 20139, PICK_FIRST_BIASED, 6);
    // The bounds are inclusive and split 0 to 99 into 30, 30, 20 and 20 cases. For r = 60 the
    // first two bounds are passed and 20026 is chosen. The second band uses PICK_FIRST where the
    // others use PICK_FIRST_BIASED, so the target rule has to be kept with its action when bands
    // are moved.
    ActByDraw(*this, t.r,
              {{29, 10000, PICK_FIRST_BIASED}, {59, 20141, PICK_FIRST}, {79, 20026, PICK_FIRST_BIASED},
               {99, 20043, PICK_FIRST_BIASED}});
}

// 3609: a concentration on an even turn is followed by a strike on the
// next even turn (aiMemory[10]).
template <>
void CCorridorEnemy<3609>::ChooseAction() {
    // The turn number decides between the two halves of the pattern, and r matters only on an even
    // turn with no strike pending. The slot aiMemory[10] carries the pending strike from one even
    // turn to the next and is relied on to be 0 when the battle starts.
    const upper_floors::Turn t = upper_floors::BeginTurn(*this);
    // This check comes before the one on the slot, and it leaves the slot untouched. That is what
    // lets a mark set on turn 2 pass through turn 3 and still be there on turn 4; with the two
    // checks swapped, the strike would come on the odd turn in between.
    if (t.turn % 2 == 1) return Act(*this, 20045, AT_SELF, 100);
    // A pending strike goes ahead of the bands, so r is ignored on this turn. Two even turns in a
    // row can therefore not both start a concentration: after one on turn 2, turn 4 is the strike
    // and turn 6 is the first that can start another.
    if (aiMemory[10] != 0) {
        Act(*this, 20179, PICK_FIRST_BIASED);
        // Clears the mark so that the next even turn draws from the bands again. Left set, it
        // would make every even turn a strike.
        aiMemory[10] = 0;
        // Without this return the turn would go on to the bands, act a second time and, for r
        // above 65, set the mark again right after it was cleared.
        return;
    }
    // The bands are written out as plain checks instead of a list for ActByDraw, because the last
    // one also has to set the slot. This one covers r from 0 to 32, 33 cases in 100.
    if (t.r <= 32) return Act(*this, 20031, PICK_FIRST_BIASED);
    // Values up to 32 have already returned, so this holds for 33 to 65, again 33 cases. The order
    // matters: tested first, this check would also take the values of the band above.
    if (t.r <= 65) return Act(*this, 20036, PICK_FIRST_BIASED);
    // What is left is r from 66 to 99, 34 cases, so no check is needed and no value of r goes
    // without an action.
    Act(*this, 10060, AT_SELF);
    // Traced with r = 80 on turn 2: 10060 is used and the slot becomes 1, turn 3 uses 20045, turn
    // 4 uses 20179 and sets the slot back to 0. The mark holds no turn number, so it waits for the
    // next even turn on which this enemy gets to act.
    aiMemory[10] = 1;
}

namespace corridor_tiers35_36 {
namespace {

// Pairs each id with the function that builds its class. It stands after the specialisations for
// 3608 and 3609 because naming NewCorridorEnemy<3608> here instantiates the class, and a
// specialisation declared after that point would break the language rule. When an enemy is added,
// the id in the entry and the template argument have to be changed together; a mismatch compiles
// but would create a different enemy under that id.
const EnemyClass kClasses[] = {
    {3501, NewCorridorEnemy<3501>}, {3502, NewCorridorEnemy<3502>}, {3503, NewCorridorEnemy<3503>},
    {3504, NewCorridorEnemy<3504>}, {3505, NewCorridorEnemy<3505>}, {3506, NewCorridorEnemy<3506>},
    {3507, NewCorridorEnemy<3507>}, {3508, NewCorridorEnemy<3508>}, {3509, NewCorridorEnemy<3509>},
    {3510, NewCorridorEnemy<3510>}, {3601, NewCorridorEnemy<3601>}, {3602, NewCorridorEnemy<3602>},
    {3603, NewCorridorEnemy<3603>}, {3604, NewCorridorEnemy<3604>}, {3605, NewCorridorEnemy<3605>},
    {3606, NewCorridorEnemy<3606>}, {3607, NewCorridorEnemy<3607>}, {3608, NewCorridorEnemy<3608>},
    {3609, NewCorridorEnemy<3609>}, {3610, NewCorridorEnemy<3610>},
};

}  // namespace
}  // namespace corridor_tiers35_36

// Declared in the shared header and defined here under its qualified name, this is the way out of
// the file for the tables, which have internal linkage through the unnamed namespace. Other tier
// files can therefore use the same table names without a clash.
const EnemyFamily& corridor::CorridorTiers35To36() {
    using namespace corridor_tiers35_36;
    // Makes kStats and the other tables visible by their short names. The directive is limited to
    // this function, and the unnamed namespace inside is searched along with the named one.
    static const EnemyFamily family = {kStats,   (int)std::size(kStats),   kTraits,  (int)std::size(kTraits),
                                       kScripts, (int)std::size(kScripts), kClasses, (int)std::size(kClasses)};
    // Every call gives the same const object, which lasts until the program ends. It refers to the
    // tables and does not hold their rows. Its script count is 18 against 20 for the other three,
    // since 3608 and 3609 carry their behaviour in code; the tables must therefore be matched by
    // id and not by position. Index 17 shows why: it is 3608 among the statistics but 3610 among
    // the scripts.
    return family;
}
