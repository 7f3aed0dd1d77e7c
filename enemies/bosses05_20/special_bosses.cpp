// The special bosses (ids 9341-9362): the bosses of further scripted battles
// of tree floors 9 to 20 and the units some of them call in or turn into.
// Their statistics, fixed data and action scripts.
#include <cstdlib>
#include <iterator>

#include "app/system.h"
#include "battle/battle.h"
#include "enemies/bosses05_20/bosses05_20_names.h"
#include "enemies/bosses05_20/bosses05_20_set.h"
#include "enemies/bosses05_20/later_boss_scripts.h"
#include "platform/platform.h"
#include "tables/equip_list.h"

using namespace bosses05_20;

namespace special_boss_rows {
namespace {

// id, variants, level, max HP, ATK, DEF, MAG, MND, SPD, EVA, ACC, EXP, money
constexpr EnemyStats kStats[] = {
    {9341, UpTo(1), 122, 2456666, 14200, 100000, 100, 50000, 754, 12, 128, 87600, 19999},
    {9342, UpTo(1), 132, 2166666, 14800, 60000, 18000, 120000, 640, 0, 100, 95999, 25555},
    {9343, UpTo(1), 142, 4056666, 22000, 48000, 24000, 48000, 999, 0, 100, 112222, 37888},
    // DEF and MND hold until its first turn
    {9351, UpTo(1), 128, 1540000, 18000, 1000000, 12400, 1000000, 500, 0, 110, 666, 666},
    {9352, UpTo(1), 144, 2154500, 25600, 120000, 25600, 72000, 700, 8, 1000, 154000, 54000},
    {9353, UpTo(1), 156, 3960000, 14000, 154000, 14000, 240000, 2500, 0, 200, 188000, 48000},
    {9354, UpTo(1), 152, 2568000, 24000, 128000, 24000, 128000, 600, 8, 120, 172200, 35560},
    {9355, UpTo(1), 142, 1190000, 32000, 188000, 10000, 78000, 480, 2, 100, 0, 0},
    {9356, UpTo(1), 142, 1280000, 10000, 156000, 20000, 156000, 528, 0, 144, 0, 0},
    {9357, UpTo(1), 142, 1080000, 25000, 88000, 25000, 80000, 640, 50, 90, 0, 0},
    {9358, UpTo(1), 142, 1440000, 22000, 88000, 22000, 188000, 400, 0, 150, 0, 0},
    // HP, DEF and MND hold until its first turn, which replaces it
    {9359, UpTo(1), 120, 1000000000, 10000, 1000000000, 10000, 1000000000, 640, 0, 100, 0, 0},
    {9360, UpTo(1), 170, 4500000, 36600, 150000, 14400, 150000, 800, 8, 128, 0, 0},
    {9361, UpTo(1), 160, 2500000, 10000, 200000, 24000, 75000, 560, 8, 100, 0, 0},
    {9362, UpTo(1), 160, 2000000, 20000, 75000, 20000, 200000, 320, 8, 100, 0, 0},
};

constexpr uint32_t kMachine = Races(RACE_INORGANIC, RACE_DIVINE, RACE_OTHER);
constexpr AffinityList kNeutral = Affinities(100, 100, 100, 100, 100, 100, 100, 100, 100);
// Used by 9343, 9353 and 9354, so a change here alters three bosses at once.
constexpr AffinityList kStarAffinities = Affinities(100, 60, 100, 60, 200, 200, 200, 200, 100);

// id, name, picture archive and prefix, shadow, races,
//  affinities (fire/cold/wind/nature/mystic/spirit/dark/physical/void),
//  resistances (ailments: poison/paralysis/heavy/shock/terror/silence/death;
//  debuffs: ATK/DEF/MAG/MND/SPD/ACC/EVA), drops (item, rate), picture file
const EnemyTraits kTraits[] = {
    {9341, "深紅の異形", 2, 0, 100, Races(RACE_OTHER), Affinities(75, 100, 100, 100, 150, 50, 500, 75, 100),
     Resistances(AilmentResistances(75, 100, 20, 66, 500, 0, 500), DebuffResistances(100, 0, 0, 0, 25, 50, 50)), {}},
    {9342, "蒼黒の異形", 2, 0, 100, Races(RACE_OTHER), Affinities(125, 100, 66, 100, 120, 50, 500, 75, 100),
     Resistances(AilmentResistances(100, 100, 100, 100, 500, 0, 500), DebuffResistances(70, 0, 70, 0, 100, 50, 50)),
     {}},
    {9343, "白金の異形", 2, 0, 100, Races(RACE_OTHER), kStarAffinities,
     Resistances(AilmentResistances(100, 100, 100, 100, 100, 20, 200), DebuffResistances(33, 0, 33, 0, 100, 50, 50)),
     {}},
    // the drop roll never yields its item (event 933 gives it after the battle)
    {9351, "増殖する影", 2, 0, 100, Races(RACE_OTHER), Affinities(200, 100, 100, 70, 200, 200, 500, 70, 100),
     Resistances(AilmentResistances(0, 100, 100, 50, 100, 50, 200), DebuffResistances(50, 0, 50, 0, 33, 50, 50)),
     {{320, 0}}},
    {9352, "時を刻む機神", 2, 0, 100, kMachine, Affinities(80, 80, 150, 150, 100, 200, 200, 200, 200),
     Resistances(AilmentResistances(500, 500, 0, 500, 500, 0, 500), DebuffResistances(70, 70, 70, 70, 60, 70, 70)),
     {{318, 10000}}},
    // its drop is added by its constructor
    {9353, "星を読む機神", 2, 0, 100, kMachine, kStarAffinities,
     Resistances(AilmentResistances(100, 100, 100, 0, 100, 20, 200), DebuffResistances(60, 66, 40, 66, 0, 50, 50)),
     {}},
    {9354, "四元の巫女", 2, 0, 100, Races(RACE_HUMAN, RACE_DIVINE), kStarAffinities,
     Resistances(AilmentResistances(80, 100, 40, 80, 40, 40, 300), DebuffResistances(40, 50, 40, 50, 75, 50, 50)),
     {{319, 10000}}, "四元の巫女・真影"},
    // the four units 9354 calls in show the pictures of the crystals 9070-9073
    {9355, "紅蓮の従晶", 1, 5, 100, Races(RACE_INORGANIC), Affinities(500, 66, 100, 100, 200, 80, 100, 100, 100),
     Resistances(AilmentResistances(100, 100, 0, 100, 0, 100, 200), DebuffResistances(100, 0, 40, 0, 0, 50, 50)), {},
     names::k09070},
    {9356, "氷霧の従晶", 1, 6, 100, Races(RACE_INORGANIC), Affinities(66, 500, 100, 100, 80, 200, 100, 100, 100),
     Resistances(AilmentResistances(100, 100, 100, 0, 100, 0, 200), DebuffResistances(0, 0, 100, 0, 100, 0, 0)), {},
     names::k09071},
    {9357, "旋風の従晶", 1, 6, 100, Races(RACE_INORGANIC), Affinities(100, 100, 500, 66, 100, 100, 200, 80, 100),
     Resistances(AilmentResistances(0, 100, 100, 100, 100, 100, 66), DebuffResistances(25, 50, 25, 50, 50, 50, 50)),
     {}, names::k09072},
    {9358, "翠樹の従晶", 1, 7, 100, Races(RACE_INORGANIC), Affinities(100, 100, 66, 500, 100, 100, 80, 200, 100),
     Resistances(AilmentResistances(100, 0, 100, 100, 100, 100, 200),
                 DebuffResistances(100, 100, 100, 100, 50, 100, 100)),
     {}, names::k09073},
    // the placeholder of event 2013 and the body it turns into show 9124's picture
    {9359, names::k09124, 1, 12, 50, Races(RACE_INORGANIC), kNeutral,
     Resistances(AilmentResistances(100, 1000, 100, 1000, 100, 100, 1000),
                 DebuffResistances(100, 100, 100, 100, 100, 100, 100)),
     {}},
    {9360, "目覚めた機巧の神像", 1, 12, 40, Races(RACE_INORGANIC, RACE_DIVINE), kNeutral,
     Resistances(AilmentResistances(200, 100, 0, 1000, 0, 200, 1000), DebuffResistances(25, 25, 25, 25, 200, 100, 100)),
     {}, names::k09124},
    {9361, "神像の右翼", 2, 0, 0, Races(RACE_MONSTER, RACE_DIVINE, RACE_OTHER), kNeutral,
     Resistances(AilmentResistances(60, 1000, 50, 1000, 50, 0, 1000), DebuffResistances(100, 50, 100, 50, 100, 100, 100)),
     {}},
    {9362, "神像の左翼", 2, 0, 50, Races(RACE_INORGANIC), kNeutral,
     Resistances(AilmentResistances(100, 25, 100, 1000, 100, 100, 1000), DebuffResistances(100, 50, 100, 50, 25, 100, 100)),
     {}},
};

// 9353's drop, carried in battle only until the item has once been obtained.
constexpr ItemDrop kStarDrop = {317, 10000};

// id, kind, the actions by the draw r (highest r, action, target[, level])
constexpr ScriptRow kScripts[] = {
    {9355, SCRIPT_COUNTS_TURNS,
     {{39, 20042, PICK_FIRST}, {74, 20097, PICK_FIRST}, {89, 20063, PICK_FIRST_BIASED}, {99, 20095, PICK_FIRST_BIASED}},
     {}},
    {9356, SCRIPT_COUNTS_TURNS,
     {{39, 20012, PICK_EVEN}, {59, 20064, PICK_FIRST_BIASED}, {74, 20008, PICK_FIRST_BIASED},
      {99, 20161, PICK_FIRST_BIASED}},
     {}},
    {9357, SCRIPT_COUNTS_TURNS,
     {{29, 20014, PICK_EVEN}, {49, 20071, PICK_FIRST_BIASED}, {74, 20084, PICK_FIRST_BIASED},
      {84, 20060, PICK_FIRST_BIASED}, {99, 20067, PICK_FIRST_BIASED}},
     {}},
    {9358, SCRIPT_COUNTS_TURNS,
     {{19, 20040, PICK_FIRST_BIASED}, {39, 20035, PICK_FIRST_BIASED}, {44, 20030, PICK_FIRST_BIASED},
      {74, 20144, PICK_OWN_SIDE, 33}, {84, 20061, PICK_FIRST_BIASED}, {99, 20066, PICK_FIRST_BIASED}},
     {}},
    // performed, 20126 puts the three-part boss in its place
    {9359, SCRIPT_COUNTS_TURNS, {{99, 20126, AT_SELF}}, {}},
};

// A turn that does not count: the turn counter goes back by one.
void TakeTurnBack(CUnit& u) { u.aiMemory[99] -= 1; }

}  // namespace
}  // namespace special_boss_rows

// ---- constructors that depart from the rows

template <>
CLaterBossEnemy<9351>::CKitEnemy(CBattle* battle, int slot, int variant) : CUnit() {
    BuildEnemy(*this, LaterBossSet::Rows(), 9351, battle, slot, variant);
    // Its copying counts slot 13, where it stands, as filled once.
    aiMemory[21] = 1;
}

template <>
CLaterBossEnemy<9353>::CKitEnemy(CBattle* battle, int slot, int variant) : CUnit() {
    BuildEnemy(*this, LaterBossSet::Rows(), 9353, battle, slot, variant);
    // system is checked for null before its scene is read; with no system the unit counts as
    // outside a battle.
    const bool inBattle = system != nullptr && system->scene == SCENE_BATTLE;
    // Outside a battle the drop is added whatever has been obtained. In battle it is added only
    // while the everObtained entry of item 317 is 0, so later battles go without it.
    if (!inBattle || CEquipList::everObtained[special_boss_rows::kStarDrop.itemId] == 0) {
        AddDrop(special_boss_rows::kStarDrop.itemId, special_boss_rows::kStarDrop.rate);
    }
}

// ---- scripts

template <>
void CLaterBossEnemy<9341>::ChooseAction() {
    constexpr int P = PICK_FIRST_BIASED;
    const TurnStart t = DrawThenCount(*this);
    // Runs before the odd-turn return, so every turn adds 24, 240 over ten turns, with no upper
    // bound here.
    stats[STAT_SPD] += 24;
    // Odd turns never get past this line, so the HP answers and the draws belong to even turns. If
    // HP falls from 70 % to 20 % during turn 3 and stays there, 20139 comes on turns 4 and 6.
    if (t.turn % 2 == 1) return Act(*this, 20045, AT_SELF, 4);
    if (Once(*this, 10, HpBelow(*this, 60))) return Act(*this, 20139, P);
    if (Once(*this, 11, HpBelow(*this, 30))) return Act(*this, 20139, P);
    if (!HpBelow(*this, 50)) return ActByDraw(*this, t.r, {{65, 20148, P}, {89, 20133, P}, {99, 20098, P}});
    ActByDraw(*this, t.r, {{39, 20149, P}, {59, 20141, P}, {72, 20171, P}, {85, 20098, P}, {99, 20103, P}});
}

template <>
void CLaterBossEnemy<9342>::ChooseAction() {
    // On odd turns a ward that weakens as the battle goes on, bought with its
    // own DEF and MND.
    constexpr int P = PICK_FIRST_BIASED;
    // Odd turns go to the ward, turns 6, 12, 18 and so on to 20150, and the other even turns to
    // the draw.
    const TurnStart t = DrawThenCount(*this);
    if (t.turn % 2 == 1) {
        // The division drops the remainder: turn 1 gives level 8, turns 3 and 5 give 7, turn 7
        // gives 6 and turn 21 gives 1. From turn 22 the level is held at 1; the formula alone
        // would reach 0 at turn 24.
        Act(*this, 20045, AT_SELF, t.turn < 22 ? (int)(8 - t.turn / 3) : 1);
        // The subtraction comes first, then the cap. On turn 1 the row's 60000 becomes 58800 and
        // is cut to 20000; turn 3 leaves 18800 and turn 5 leaves 17600, where the cap no longer
        // bites. MND goes the same way from 120000 to 40000, then 37600.
        stats[STAT_DEF] -= 1200;
        if (stats[STAT_DEF] > 20000) stats[STAT_DEF] = 20000;
        stats[STAT_MND] -= 2400;
        if (stats[STAT_MND] > 40000) stats[STAT_MND] = 40000;
        return;
    }
    if (t.turn % 6 == 0) return Act(*this, 20150, P);
    ActByDraw(*this, t.r,
              {{19, 20071, P}, {39, 20092, PICK_EVEN}, {59, 20062, P}, {67, 20102, PICK_EVEN}, {75, 20063, P},
               {83, 20064, P}, {91, 20065, P}, {99, 20066, P}});
}

template <>
void CLaterBossEnemy<9343>::ChooseAction() {
    constexpr int P = PICK_FIRST_BIASED;
    constexpr int E = PICK_EVEN;
    const TurnStart t = DrawThenCount(*this);
    // Each pair is an aiMemory cell and an HP bound. The cells must differ from one another and
    // from 14 and 15 below, or one answer would use up another.
    constexpr int kBursts[][2] = {{10, 80}, {11, 60}, {12, 40}, {13, 20}};
    // All bursts that are due come before any coin flip. If HP falls from 100 % to 25 % at one
    // blow and stays there, three turns give 20151 for the bounds 80, 60 and 40, and the next two
    // give a coin flip each for 50 and 30.
    for (const auto& b : kBursts) {
        if (Once(*this, b[0], HpBelow(*this, b[1]))) return Act(*this, 20151, E);
    }
    constexpr int kCoinFlips[][2] = {{14, 50}, {15, 30}};
    for (const auto& c : kCoinFlips) {
        if (Once(*this, c[0], HpBelow(*this, c[1]))) return Act(*this, RandomInt(1) == 1 ? 20152 : 20153, E);
    }
    ActByDraw(*this, t.r,
              {{7, 20151, E}, {15, 20157, P}, {23, 20148, P}, {31, 20150, P}, {39, 20108, P}, {49, 20107, P},
               {57, 20089, P}, {65, 20047, P}, {73, 20041, P}, {81, 20033, P}, {89, 20022, E}, {99, 20023, P}});
}

template <>
void CLaterBossEnemy<9351>::ChooseAction() {
    constexpr int P = PICK_FIRST_BIASED;
    const TurnStart t = DrawThenCount(*this);
    // Replaces the row's 1000000, so a blow that lands before its first choice still meets the
    // high values. There is no return: turn 1 goes on to queue an action.
    if (t.turn == 1) stats[STAT_DEF] = stats[STAT_MND] = 48000;
    // Checked on every turn ahead of the draw, so the table is reached only while at least five
    // enemies are left.
    if (EnemiesLeft(*this) < 5) return Act(*this, 20154, AT_SELF);  // fills the side with copies
    ActByDraw(*this, t.r,
              {{24, 20022, P}, {49, 20092, P}, {57, 20155, P}, {65, 20062, P}, {73, 20033, P}, {81, 20043, P},
               {89, 20102, P}, {99, 20091, P}});
}

template <>
void CLaterBossEnemy<9352>::ChooseAction() {
    constexpr int P = PICK_FIRST_BIASED;
    const TurnStart t = DrawThenCount(*this);
    // The roll is made on every turn, before the cycle. A turn taken back is met again: if the
    // roll hits on turn 3, the next choice is turn 3 once more, so the rules for turns 3 and 9 are
    // put off, not lost.
    if (RandomInt(99) < 40) {
        special_boss_rows::TakeTurnBack(*this);
        return Act(*this, 20167, P);
    }
    if (t.turn % 3 == 0 && RandomInt(99) < 66) return Act(*this, 20169, AT_SELF);
    // Multiples of 9 are multiples of 3 as well, so this is reached only when the roll above
    // fails, about 34 times in 100. Placed first, it would leave the line above no chance on those
    // turns.
    if (t.turn % 9 == 0) return Act(*this, 20168, AT_SELF, 100);
    ActByDraw(*this, t.r,
              {{36, 20092, PICK_EVEN}, {42, 20156, P}, {49, 20143, P}, {56, 20150, P}, {63, 20098, P},
               {70, 20093, P}, {77, 20083, P}, {84, 20084, P}, {92, 20085, P}, {99, 20060, P}});
}

template <>
void CLaterBossEnemy<9353>::ChooseAction() {
    constexpr int P = PICK_FIRST_BIASED;
    const TurnStart t = DrawThenCount(*this);
    // From turn 4 on every even turn is 20158; turns 1 to 3 and the later odd turns go to the
    // draw.
    if (t.turn >= 4 && t.turn % 2 == 0) return Act(*this, 20158, P);
    ActByDraw(*this, t.r,
              {{11, 20105, P}, {23, 20063, P}, {35, 20065, P}, {47, 20067, P}, {59, 20101, P}, {71, 20043, P},
               {83, 20041, P, 4}, {99, 20031, P, 12}});
}

template <>
void CLaterBossEnemy<9354>::ChooseAction() {
    constexpr int P = PICK_FIRST_BIASED;
    constexpr int E = PICK_EVEN;
    const TurnStart t = DrawThenCount(*this);
    // The condition is constant, so this is simply the first choice it makes, and cell 10 keeps it
    // from coming again.
    if (Once(*this, 10, true)) return Act(*this, 20159, AT_SELF);  // calls in 9355-9358
    if (t.turn % 2 == 0) {
        // The count takes in 9354 itself, hence the minus one: with all four companions standing
        // it is 5 and the level 12, with one left it is 2 and the level 3.
        const int standing = EnemiesLeft(*this);
        if (standing >= 2) return Act(*this, 20045, AT_SELF, (standing - 1) * 3);
        // Set, not added, so repeating it on each even turn spent alone keeps SPD at 900.
        stats[STAT_SPD] = 900;
        return Act(*this, 20170, AT_SELF);
    }
    // Its own raises and drops are weighed on odd turns. ATK +100 with DEF +50 makes 150 and
    // brings 20160; ATK +100 with DEF -30 makes 70 and does not. On the negative side -75 is
    // already enough.
    const int64_t sum = BuffSum(*this, false);
    if (sum >= 150 || sum <= -75) return Act(*this, 20160, P);
    ActByDraw(*this, t.r,
              {{10, 20018, E}, {21, 20092, E}, {32, 20091, E}, {43, 20062, P}, {54, 20098, P}, {65, 20171, P},
               {76, 20100, P}, {87, 20085, P}, {99, 20023, P}});
}

template <>
void CLaterBossEnemy<9360>::ChooseAction() {
    // The body of the three-part boss: a twelve-turn cycle; with both arms
    // gone an extra blow that does not count as a turn.
    constexpr int P = PICK_FIRST_BIASED;
    const TurnStart t = DrawThenCount(*this);
    // aiMemory[20] bars a second extra blow until an ordinary draw has been made. If both arms are
    // gone by turn 4, turns 4 and 5 each have the blow and then their draw; turn 6 has the blow
    // and its fixed action, which leaves the mark set, so turn 7 has no blow.
    if (UnitAt(*this, 15) == nullptr && UnitAt(*this, 16) == nullptr && aiMemory[20] == 0) {
        aiMemory[20] = 1;
        special_boss_rows::TakeTurnBack(*this);
        return Act(*this, 20130, P);
    }
    if (t.turn % 3 == 0) {
        // The remainder is taken first, then the division: turn 3 gives 1, turn 6 gives 2, turn 9
        // gives 3, and turn 12 gives 0 and so the default, a charge that is followed up on turn
        // 13.
        switch (t.turn % 12 / 3) {
        case 1: return Act(*this, 20127, PICK_FIRST);
        case 2: return Act(*this, 20121, PICK_FIRST);
        case 3: return Act(*this, 20148, P);
        default: aiMemory[10] = 1; return Act(*this, 10060, AT_SELF);
        }
    }
    if (aiMemory[10] == 1) {
        aiMemory[10] = 0;
        return Act(*this, 20111, AT_SELF);
    }
    ActByDraw(*this, t.r,
              {{17, 10000, P}, {35, 20042, P}, {53, 20009, P}, {77, 20057, P}, {84, 20049, P}, {91, 20039, P},
               {99, 20098, P}});
    // Reached only after a draw, since the other branches return above; this is what lets the
    // extra blow come again.
    aiMemory[20] = 0;
}

template <>
void CLaterBossEnemy<9361>::ChooseAction() {
    constexpr int P = PICK_FIRST_BIASED;
    const TurnStart t = DrawThenCount(*this);
    // Comes before all other rules, even a pending charge; aiMemory[10] then stays set and is used
    // once the body stands again.
    if (UnitAt(*this, 13) == nullptr) return Act(*this, 20120, AT_SELF);  // brings the body back
    if (aiMemory[10] >= 1) {
        // The turn after its charge has a table of its own; the cell is then cleared so that the
        // next turn is ordinary.
        ActByDraw(*this, t.r, {{24, 20122, P}, {49, 20132, P}, {74, 20133, P}, {99, 20134, P}});
        aiMemory[10] = 0;
        return;
    }
    // The stronger the front row's raises, the likelier it strips them.
    int64_t raised = 0;
    for (int s = 0; s < 4; s++) {
        if (const CUnit* m = UnitAt(*this, s)) raised += BuffSum(*m, false);
    }
    // The sum is net, as BuffSum counts drops too, and at 0 or less nothing is stripped. A sum of
    // 200 gives about one chance in four.
    if (RandomInt(800) < raised) return Act(*this, 20161, P);
    // The worse its own side's ailments and lowered statistics, the likelier it mends them.
    int64_t harm = 0;
    for (int s = 12; s < BATTLE_SLOT_COUNT; s++) {
        const CUnit* u = UnitAt(*this, s);
        if (u == nullptr) continue;
        // Each ailment counts 30 whatever its value. harm only goes down, which is why its
        // absolute value is compared below: a side with one ailment and one ATK of -50 makes 80,
        // about one chance in five. 9361 counts its own harm as well.
        for (int j = STATE_POISON; j <= STATE_DEATH; j++) harm -= u->stateValues[j].value != 0 ? 30 : 0;
        for (int j = STATE_ATK; j <= STATE_SPD; j++) harm += u->stateValues[j].value < 0 ? u->stateValues[j].value : 0;
    }
    if (RandomInt(400) < std::llabs(harm)) return Act(*this, 20119, AT_SELF);
    // The chances are tried one after another, so this 10 in 100 applies only to turns that the
    // rolls above let through.
    if (RandomInt(99) < 10) {
        aiMemory[10] = 1;
        return Act(*this, 10060, AT_SELF);
    }
    ActByDraw(*this, t.r,
              {{9, 20011, P}, {19, 20013, P}, {29, 20015, P}, {39, 20017, P}, {49, 20019, P}, {59, 20021, P},
               {69, 20023, P}, {79, 20025, P}, {89, 20156, P}, {99, 20169, AT_SELF}});
}

template <>
void CLaterBossEnemy<9362>::ChooseAction() {
    constexpr int P = PICK_FIRST_BIASED;
    const TurnStart t = DrawThenCount(*this);
    // 9361 has the same rule, so either arm still standing calls the body back.
    if (UnitAt(*this, 13) == nullptr) return Act(*this, 20120, AT_SELF);  // brings the body back
    ActByDraw(*this, t.r,
              {{19, 20118, AT_SELF, 20}, {39, 20139, P, 4}, {49, 20157, P}, {69, 20108, PICK_EVEN},
               {89, 20143, AT_SELF}, {99, 20102, PICK_EVEN}});
}

namespace special_boss_rows {
namespace {

// Kept below the specializations, which C++ wants declared before a use that would instantiate the
// class. 9355 to 9359 have no ChooseAction above and act from their kScripts rows.
constexpr EnemyClass kClasses[] = {
    {9341, NewLaterBossEnemy<9341>}, {9342, NewLaterBossEnemy<9342>}, {9343, NewLaterBossEnemy<9343>},
    {9351, NewLaterBossEnemy<9351>}, {9352, NewLaterBossEnemy<9352>}, {9353, NewLaterBossEnemy<9353>},
    {9354, NewLaterBossEnemy<9354>}, {9355, NewLaterBossEnemy<9355>}, {9356, NewLaterBossEnemy<9356>},
    {9357, NewLaterBossEnemy<9357>}, {9358, NewLaterBossEnemy<9358>}, {9359, NewLaterBossEnemy<9359>},
    {9360, NewLaterBossEnemy<9360>}, {9361, NewLaterBossEnemy<9361>}, {9362, NewLaterBossEnemy<9362>},
};

}  // namespace
}  // namespace special_boss_rows

// The description is built on the first call and the same object is returned after that. It holds
// pointers to the arrays above, not copies, and each pointer must stay paired with the count of
// its own array.
const EnemyFamily& bosses05_20::SpecialBosses() {
    using namespace special_boss_rows;
    static const EnemyFamily family = {kStats,   (int)std::size(kStats),   kTraits,  (int)std::size(kTraits),
                                       kScripts, (int)std::size(kScripts), kClasses, (int)std::size(kClasses),
                                       1};
    return family;
}
