// Script bodies shared by a floor boss and its shadow re-fight.
#include "enemies/bosses01_06/boss_scripts.h"

#include "battle/unit.h"

namespace bosses {

void LitterCaller(CUnit& u, int summonLevel, std::initializer_list<Choice> table) {
    // The random draw is taken on every turn, even when a fixed action below leaves it unused.
    const TurnStart t = DrawThenCount(u);
    if (t.turn == 1) return Act(u, 20007, PICK_FIRST_BIASED, summonLevel);
    if (t.turn == 2) return Act(u, 20006, PICK_FIRST_BIASED);
    // A draw of 85 on turn 5 sets the flag, so turn 6 strikes with 20006 and clears it. That turn
    // returns before the table, so two calls never fall on consecutive turns here.
    if (u.aiMemory[10] == 1) {
        Act(u, 20006, PICK_FIRST_BIASED);
        u.aiMemory[10] = 0;
        return;
    }
    ActByDraw(u, t.r, table);
    // This bound must match the passed table: its rows from 80 up have to be the 20007 call.
    if (t.r >= 80) u.aiMemory[10] = 1;  // the table's call of the litter
}

void ChargedSeries(CUnit& u, std::initializer_list<Choice> table) {
    const TurnStart t = DrawThenCount(u);
    // A reference, so the changes persist between turns. 0 means no series is running, 1 to 7 are
    // the repeated strikes and 8 is the finisher.
    int64_t& series = u.aiMemory[20];
    if (series >= 1 && series <= 7) {
        Act(u, 20050, PICK_FIRST_BIASED);
        series += 1;
        return;
    }
    if (series >= 8) {
        Act(u, 20054, PICK_FIRST_BIASED);
        series = 0;
        return;
    }
    // A threshold crossed during a series waits until it ends. If HP falls straight below 30 %,
    // the 66 % charge comes first, and the short-circuit leaves the second one unspent for after
    // that series.
    if (Once(u, 10, HpBelow(u, 66)) || Once(u, 11, HpBelow(u, 30))) {
        Act(u, 10060, AT_SELF);
        series = 1;
        return;
    }
    ActByDraw(u, t.r, table);
}

void ShellShedder(CUnit& u, int64_t loss, int64_t floor) {
    const TurnStart t = DrawThenCount(u);
    if (t.turn >= 3 && t.turn % 2 == 1) {
        Act(u, 20053, AT_SELF);
        for (int k : {STAT_DEF, STAT_MND}) {
            u.stats[k] -= loss;
            // With a loss of 30 and a floor of 100, a value of 115 drops to 85 and is lifted back
            // to 100.
            if (u.stats[k] < floor) u.stats[k] = floor;
        }
        return;
    }
    ActByDraw(u, t.r,
              {{19, 20035, PICK_FIRST_BIASED},
               {39, 20036, PICK_FIRST_BIASED},
               {59, 20012, PICK_EVEN},
               {79, 20013, PICK_EVEN},
               {99, 20048, PICK_EVEN}});
}

void FifthTurnCaller(CUnit& u, int summonLevel, std::initializer_list<Choice> table) {
    const TurnStart t = DrawThenCount(u);
    // The calls fall on turns 1, 5, 10 and 15, so the first gap is four turns and the later ones
    // five.
    if (t.turn == 1 || t.turn % 5 == 0) return Act(u, 20128, AT_SELF, summonLevel);
    ActByDraw(u, t.r, table);
}

void CompanionCaller(CUnit& u, int companionLevel) {
    const TurnStart t = DrawThenCount(u);
    // One surviving companion is enough to keep the boss on its table.
    if (UnitAt(u, 15) == nullptr && UnitAt(u, 16) == nullptr) return Act(u, 20142, AT_SELF, companionLevel);
    ActByDraw(u, t.r,
              {{13, 20063, PICK_FIRST_BIASED},
               {27, 20064, PICK_FIRST_BIASED},
               {41, 20065, PICK_FIRST_BIASED},
               {55, 20066, PICK_FIRST_BIASED},
               {69, 20067, PICK_FIRST_BIASED},
               {84, 20144, PICK_OWN_SIDE, 25},
               {99, 20103, PICK_EVEN}});
}

int64_t CountTrio(CUnit& u) {
    // The count is rebuilt from zero each time, so fallen units drop out of it.
    u.aiMemory[50] = 0;
    for (int s : {13, 15, 16}) {
        if (UnitAt(u, s) != nullptr) u.aiMemory[50] += 1;
    }
    return u.aiMemory[50];
}

void GrowingCaster(CUnit& u, int64_t magicGrowth) {
    const TurnStart t = DrawThenCount(u);
    // The growth comes before any action, so turn 1 already casts with one step added.
    u.stats[STAT_MAG] += magicGrowth;
    if (t.turn == 1) return Act(u, 20112, PICK_FIRST_BIASED);
    // The lower threshold is tested first. A fall from 60 % to 30 % triggers 20112 now and the 56
    // % action on the next turn, as HP is still below both unless healed.
    if (Once(u, 10, HpBelow(u, 33))) return Act(u, 20112, PICK_FIRST_BIASED);
    if (Once(u, 11, HpBelow(u, 56))) return Act(u, 20116, PICK_FIRST_BIASED, 4);
    ActByDraw(u, t.r,
              {{12, 20063, PICK_FIRST_BIASED},
               {25, 20065, PICK_FIRST_BIASED},
               {38, 20092, PICK_FIRST_BIASED},
               {51, 20062, PICK_FIRST_BIASED},
               {64, 20024, PICK_FIRST_BIASED},
               {77, 20025, PICK_FIRST_BIASED},
               {84, 20085, PICK_FIRST_BIASED},
               {92, 20132, PICK_FIRST_BIASED},
               {99, 20133, PICK_FIRST_BIASED}});
}

void WardedStriker(CUnit& u) {
    const TurnStart t = DrawThenCount(u);
    if (t.turn == 1) return Act(u, 20140, AT_SELF, 10);
    if (Once(u, 10, HpBelow(u, 50))) return Act(u, 20140, AT_SELF, 10);
    // Once leaves 1 in aiMemory[10] when the second ward goes up. Moving it to 2 after the strike
    // keeps the strike from repeating.
    if (u.aiMemory[10] == 1) {
        Act(u, 20139, PICK_FIRST_BIASED);
        u.aiMemory[10] = 2;
        return;
    }
    ActByDraw(u, t.r, {{29, 10000, PICK_FIRST_BIASED}, {59, 20141, PICK_FIRST}, {79, 20026, PICK_FIRST_BIASED},
                       {99, 20043, PICK_FIRST_BIASED}});
}

void FourTurnCycle(CUnit& u, int wardLevel) {
    const TurnStart t = DrawThenCount(u);
    // Odd turns are taken out first, then multiples of four, which leaves the table turns 2, 6, 10
    // and so on.
    if (t.turn % 2 == 1) return Act(u, 20045, AT_SELF, wardLevel);
    if (t.turn % 4 == 0) return Act(u, 20116, PICK_FIRST_BIASED, 4);
    constexpr int P = PICK_FIRST_BIASED;
    ActByDraw(u, t.r, {{11, 20076, P}, {23, 20089, PICK_EVEN}, {35, 20102, PICK_EVEN}, {47, 20105, P},
                       {53, 20077, P}, {71, 20048, P}, {83, 20062, P}, {99, 20047, P}});
}

// The draw comes from the caller, which has already counted the turn; calling DrawThenCount here
// would count it twice. A fall from 80 % to 20 % plays the three one-shot actions on three
// successive turns, highest threshold first.
void GaleSeries(CUnit& u, int r) {
    if (Once(u, 10, HpBelow(u, 75))) return Act(u, 20113, PICK_FIRST_BIASED);
    if (Once(u, 11, HpBelow(u, 50))) return Act(u, 20117, AT_SELF);
    if (Once(u, 12, HpBelow(u, 25))) return Act(u, 20113, PICK_FIRST_BIASED);
    ActByDraw(u, r, {{19, 10000, PICK_FIRST_BIASED}, {59, 20131, PICK_FIRST_BIASED}, {84, 20103, PICK_FIRST_BIASED},
                     {99, 20060, PICK_FIRST_BIASED}});
}

}  // namespace bosses
