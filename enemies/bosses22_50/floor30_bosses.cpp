// The bosses of tree floor 30 (ids 9490-9492): the great machine and the two
// flanking units it brings back whenever one is missing. Their statistics,
// fixed data and action scripts.
#include <iterator>

#include "battle/battle.h"
#include "enemies/bosses05_20/bosses05_20_names.h"
#include "enemies/bosses22_50/bosses22_50_set.h"

using namespace bosses22_50;

namespace floor30_boss_rows {
namespace {

// id, variants, level, max HP, ATK, DEF, MAG, MND, SPD, EVA, ACC, EXP, money
constexpr EnemyStats kStats[] = {
    {9490, UpTo(1), 1920, 1267700000, 7000000, 12800000, 7000000, 12800000, 65536, 4, 128, 0, 0},
    {9490, From(2), 7200, 22677880000, 151544000, 198800000, 151544000, 198800000, 1000000, 4, 128, 0, 0},
    {9491, UpTo(1), 1920, 452540000, 11880000, 18800000, 988000, 2560000, 40000, 0, 100, 0, 0},
    {9491, From(2), 7200, 7877000000, 250272000, 256000000, 19977000, 35660000, 558666, 0, 100, 0, 0},
    {9492, UpTo(1), 1920, 372570000, 988000, 2560000, 8488000, 18800000, 30000, 0, 108, 0, 0},
    {9492, From(2), 7200, 6424000000, 19977000, 35660000, 202800000, 256000000, 428992, 0, 108, 0, 0},
};

// id, name, picture archive and prefix, shadow, races,
//  affinities (fire/cold/wind/nature/mystic/spirit/dark/physical/void),
//  resistances (ailments: poison/paralysis/heavy/shock/terror/silence/death;
//  debuffs: ATK/DEF/MAG/MND/SPD/ACC/EVA), drops, picture file
const EnemyTraits kTraits[] = {
    // the floor-12 machine statue's picture, grown to the top of the tree
    {9490, "天穹の機巧神", 1, 12, 30, Races(RACE_INORGANIC, RACE_DRAGON, RACE_DIVINE),
     Affinities(100, 100, 100, 100, 100, 200, 200, 100, 100),
     Resistances(AilmentResistances(200, 100, 0, 1000, 0, 200, 1000), DebuffResistances(200, 0, 200, 0, 200, 100, 100)),
     {}, bosses05_20::names::k09124},
    {9491, "天穹の右翼", 4, 30, 0, Races(RACE_DRAGON, RACE_DIVINE), Affinities(100, 200, 200, 50, 100, 50, 500, 200, 100),
     Resistances(AilmentResistances(100, 100, 100, 100, 100, 100, 1000), DebuffResistances(40, 40, 40, 40, 40, 100, 100)),
     {}},
    {9492, "天穹の左翼", 4, 30, 0, Races(RACE_DRAGON, RACE_DIVINE), Affinities(50, 200, 100, 200, 200, 500, 50, 100, 100),
     Resistances(AilmentResistances(100, 0, 0, 100, 0, 0, 1000), DebuffResistances(200, 200, 200, 200, 200, 100, 100)),
     {}},
};

}  // namespace
}  // namespace floor30_boss_rows

// ---- scripts

template <>
void CLateBossEnemy<9490>::ChooseAction() {
    // While a flanking unit is missing it counts the turns; once the count
    // passes the number of earlier calls it brings the missing ones back,
    // a turn that does not move its 27-turn cycle.
    constexpr int P = PICK_FIRST_BIASED;
    const TurnStart t = DrawThenCount(*this);
    int64_t& waited = aiMemory[30];
    int64_t& calls = aiMemory[31];
    if (EnemiesLeft(*this) < 3) waited += 1;
    if (waited > calls) {
        waited = 0;
        calls += 1;
        aiMemory[99] -= 1;
        return Act(*this, 20596, AT_SELF);
    }
    switch (t.turn % 27) {
    case 3:
    case 12:
    case 21: return Act(*this, 20127, PICK_FIRST);
    case 6:
    case 15:
    case 24: return Act(*this, 20121, PICK_FIRST);
    case 9: return Act(*this, 20153, PICK_FIRST);
    case 18: return Act(*this, 20152, PICK_FIRST);
    case 0: return Act(*this, 20597, PICK_FIRST);
    default: break;
    }
    ActByDraw(*this, t.r,
              {{9, 20118, AT_SELF}, {19, 20119, AT_SELF}, {29, 1497, AT_SELF, 13}, {39, 20143, AT_SELF},
               {49, 20091, P}, {59, 20108, P}, {69, 20599, P}, {79, 20600, P}, {89, 20102, P}, {99, 20157, P}});
}

template <>
void CLateBossEnemy<9491>::ChooseAction() {
    constexpr int P = PICK_FIRST_BIASED;
    const TurnStart t = DrawThenCount(*this);
    switch (t.turn % 11) {
    case 2:
    case 4: return Act(*this, 20149, PICK_FIRST);
    case 6: return Act(*this, 20148, P);
    case 8: return Act(*this, 20445, PICK_FIRST);
    case 10: return Act(*this, 1497, AT_SELF, 89);
    case 0: return Act(*this, 20111, P);
    default: return Act(*this, t.r <= 49 ? 20100 : 20171, P);
    }
}

template <>
void CLateBossEnemy<9492>::ChooseAction() {
    constexpr int P = PICK_FIRST_BIASED;
    const TurnStart t = DrawThenCount(*this);
    switch (t.turn % 12) {
    case 2:
    case 4: return Act(*this, 20021, P);
    case 6: return Act(*this, 20122, P);
    case 8: return Act(*this, 20134, P);
    case 10: return Act(*this, 20062, P);
    case 11: return Act(*this, 20138, AT_SELF, 150);
    case 0: return Act(*this, 20115, P);
    default:
        // the odd turns: one of five curses by the draw
        return ActByDraw(*this, t.r,
                         {{19, 20063, P, 51}, {39, 20064, P, 51}, {59, 20065, P, 51}, {79, 20066, P, 51},
                          {99, 20067, P, 51}});
    }
}

namespace floor30_boss_rows {
namespace {

constexpr EnemyClass kClasses[] = {
    {9490, NewLateBossEnemy<9490>},
    {9491, NewLateBossEnemy<9491>},
    {9492, NewLateBossEnemy<9492>},
};

}  // namespace
}  // namespace floor30_boss_rows

const EnemyFamily& bosses22_50::Floor30Bosses() {
    using namespace floor30_boss_rows;
    static const EnemyFamily family = {kStats,  (int)std::size(kStats), kTraits,  (int)std::size(kTraits),
                                       nullptr, 0,                      kClasses, (int)std::size(kClasses),
                                       1};
    return family;
}
