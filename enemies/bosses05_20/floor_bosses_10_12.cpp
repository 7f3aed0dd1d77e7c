// The bosses of tree floors 10 and 12 (ids 9100-9124): the pair of floor 10
// and the five bosses of floor 12. Their statistics, fixed data and action
// scripts.
#include <iterator>

#include "battle/battle.h"
#include "enemies/bosses05_20/bosses05_20_names.h"
#include "enemies/bosses05_20/bosses05_20_set.h"
#include "enemies/bosses05_20/later_boss_scripts.h"

using namespace bosses05_20;

namespace floor_boss_rows_10_12 {
namespace {

// id, variants, level, max HP, ATK, DEF, MAG, MND, SPD, EVA, ACC, EXP, money
constexpr EnemyStats kStats[] = {
    {9100, UpTo(1), 50, 78800, 1500, 3000, 100, 1000, 144, 16, 108, 3644, 500},
    {9101, UpTo(1), 49, 61200, 1100, 1800, 1100, 1800, 188, 2, 188, 3200, 624},
    {9120, UpTo(1), 54, 108800, 1240, 16000, 1340, 8000, 200, 0, 100, 6000, 600},
    {9121, UpTo(1), 54, 188000, 1880, 7200, 1880, 7200, 192, 2, 100, 6000, 600},
    {9122, UpTo(1), 70, 425226, 4540, 100, 4540, 100, 288, 12, 110, 15400, 2880},
    {9123, UpTo(1), 56, 76000, 1760, 24000, 100, 24000, 200, 2, 120, 8000, 1540},
    {9124, UpTo(1), 120, 240000, 9200, 20000, 9200, 20000, 288, 8, 128, 100, 100},
};

constexpr uint32_t kStatue = Races(RACE_INORGANIC, RACE_DIVINE);
constexpr ResistList kStatueResistances =
    Resistances(AilmentResistances(100, 100, 100, 100, 100, 100, 100), DebuffResistances(60, 0, 60, 0, 100, 50, 50));

// id, name, picture archive and prefix, shadow, races,
//  affinities (fire/cold/wind/nature/mystic/spirit/dark/physical/void),
//  resistances (ailments: poison/paralysis/heavy/shock/terror/silence/death;
//  debuffs: ATK/DEF/MAG/MND/SPD/ACC/EVA), drops (item, rate)
const EnemyTraits kTraits[] = {
    // roster characters 36 and 37, fought together at slots 12 and 14
    {9100, "ジュナ", 1, 10, 0, Races(RACE_HUMAN, RACE_MONSTER), Affinities(60, 100, 100, 100, 200, 60, 200, 100, 100),
     Resistances(AilmentResistances(80, 80, 80, 80, 120, 80, 120), DebuffResistances(0, 32, 0, 32, 32, 32, 32)),
     {{279, 3300}, {223, 6600}, {533, 5000}, {511, 10000}}},
    {9101, "ケルト", 1, 10, 0, Races(RACE_HUMAN), Affinities(100, 150, 66, 80, 156, 100, 200, 100, 100),
     Resistances(AilmentResistances(16, 16, 16, 16, 128, 16, 92), DebuffResistances(80, 80, 80, 80, 80, 80, 80)),
     {{34, 3300}, {259, 6600}, {515, 6600}, {566, 10000}}},
    {9120, "陽光の守護像", 1, 12, 100, kStatue, Affinities(100, 60, 100, 60, 150, 200, 200, 200, 100),
     kStatueResistances, {{283, 3300}, {504, 5000}}},
    {9121, "月光の守護像", 1, 12, 100, kStatue, Affinities(200, 200, 200, 200, 100, 100, 66, 100, 100),
     kStatueResistances, {{280, 3300}, {509, 5000}}},
    // roster character 41
    {9122, "オラン", 1, 12, 100, Races(RACE_HUMAN, RACE_MONSTER),
     Affinities(1000, 50, 100, 100, 1000, 50, 150, 150, 100),
     Resistances(AilmentResistances(24, 88, 60, 60, 256, 24, 256), DebuffResistances(0, 0, 0, 0, 72, 50, 50)),
     {{293, 3300}, {220, 10000}, {512, 10000}, {540, 10000}}},
    // roster character 40 again (9094), whose floor-12 picture it shows
    {9123, names::kNira, 1, 12, 100, Races(RACE_HUMAN, RACE_DIVINE),
     Affinities(100, 100, 100, 500, 100, 100, 50, 100, 100),
     Resistances(AilmentResistances(128, 100, 0, 100, 100, 0, 10000), DebuffResistances(70, 0, 70, 0, 70, 0, 0)),
     {{21, 3300}, {286, 3300}, {578, 10000}, {575, 10000}}},
    {9124, names::k09124, 1, 12, 50, kStatue, Affinities(100, 100, 100, 100, 100, 100, 100, 100, 100),
     Resistances(AilmentResistances(100, 100, 100, 100, 100, 100, 100), DebuffResistances(50, 50, 50, 50, 50, 50, 50)),
     {{298, 10000}, {17, 10000}}},
};

}  // namespace
}  // namespace floor_boss_rows_10_12

// ---- scripts

template <>
void CLaterBossEnemy<9100>::ChooseAction() {
    // Beside its partner in slot 14 it fights and once covers the partner;
    // alone it gathers itself on every third turn.
    constexpr int P = PICK_FIRST_BIASED;
    const TurnStart t = DrawThenCount(*this);
    if (UnitAt(*this, 14) != nullptr) {
        if (Once(*this, 10, HpBelow(*this, 50))) return ActAt(*this, 20136, 14);
        return ActByDraw(*this, t.r, {{19, 675, P}, {59, 10000, P}, {84, 20028, P}, {99, 20086, P}});
    }
    if (t.turn % 3 == 0) return Act(*this, 676, AT_SELF);
    Act(*this, 675, P);
}

template <>
void CLaterBossEnemy<9101>::ChooseAction() {
    // Both branches share aiMemory[10]: the pair of 20137 at 50 % while the
    // partner in slot 12 stands, or the charge at 66 % once it has fallen.
    constexpr int P = PICK_FIRST_BIASED;
    const TurnStart t = DrawThenCount(*this);
    int64_t& phase = aiMemory[10];
    if (UnitAt(*this, 12) != nullptr) {
        if ((phase == 0 && HpBelow(*this, 50)) || phase == 1) {
            phase += 1;
            return Act(*this, 20137, P);
        }
        return ActByDraw(*this, t.r, {{29, 680, P}, {34, 682, P}, {49, 20060, P}, {79, 10000, P}, {99, 20042, P}});
    }
    if (t.turn % 3 == 0) return Act(*this, 683, AT_SELF);
    if (t.turn % 3 == 1) return Act(*this, 682, P);
    if (t.turn % 2 == 1) return Act(*this, 681, P);
    if (Once(*this, 10, HpBelow(*this, 66))) return Act(*this, 10060, AT_SELF);
    ActByDraw(*this, t.r, {{19, 10000, P}, {59, 20042, P}, {84, 20049, P}, {99, 20013, P}});
}

template <>
void CLaterBossEnemy<9120>::ChooseAction() {
    constexpr int P = PICK_FIRST_BIASED;
    const TurnStart t = DrawThenCount(*this);
    stats[STAT_MAG] += 80;
    if (Once(*this, 10, HpBelow(*this, 40))) return Act(*this, 20112, P);
    ActByDraw(*this, t.r,
              {{13, 20063, P}, {27, 20065, P}, {41, 20092, PICK_EVEN}, {55, 20062, P}, {69, 20085, P},
               {84, 20024, PICK_EVEN}, {99, 20025, P}});
}

template <>
void CLaterBossEnemy<9121>::ChooseAction() {
    constexpr int P = PICK_FIRST_BIASED;
    const TurnStart t = DrawThenCount(*this);
    stats[STAT_SPD] += 20;
    if (Once(*this, 10, HpBelow(*this, 30))) return Act(*this, 20113, P);
    ActByDraw(*this, t.r,
              {{19, 10000, P}, {35, 20131, P}, {51, 20103, P}, {67, 20060, P}, {83, 20009, P},
               {99, 20102, PICK_EVEN}});
}

template <>
void CLaterBossEnemy<9122>::ChooseAction() {
    constexpr int P = PICK_FIRST_BIASED;
    const TurnStart t = DrawThenCount(*this);
    if (Once(*this, 10, HpBelow(*this, 75))) return Act(*this, 701, P);
    if (Once(*this, 11, HpBelow(*this, 45))) return Act(*this, 20113, P);
    // Below 25 % it charges at a drawn front slot, open to paralysis until
    // its strike on the next turn.
    int64_t& phase = aiMemory[12];
    if (phase == 0 && HpBelow(*this, 25)) {
        phase = 1;
        stats[STAT_AILMENT_RESIST + (int)STATE_PARALYSIS] = 25;
        return Act(*this, 10060, P);
    }
    if (phase == 1) {
        phase = 2;
        stats[STAT_AILMENT_RESIST + (int)STATE_PARALYSIS] = 80;
        return Act(*this, 702, P);
    }
    ActByDraw(*this, t.r,
              {{13, 700, P}, {27, 20058, P}, {41, 20062, P}, {57, 20042, P}, {84, 20092, PICK_EVEN},
               {99, 20093, P}});
}

template <>
void CLaterBossEnemy<9123>::ChooseAction() {
    // The judge's script of 9094 with a last resort, an answer to its own
    // lowered defences and another table.
    constexpr int P = PICK_FIRST_BIASED;
    const TurnStart t = DrawThenCount(*this);
    if (JudgeOpening(*this, t.turn)) return;
    if (Once(*this, 13, HpBelow(*this, 10))) return Act(*this, 20113, P);
    if (stateValues[STATE_DEF].value < 0 || stateValues[STATE_MND].value < 0) return Act(*this, 696, P);
    if (JudgeAnswersBuffs(*this)) return;
    ActByDraw(*this, t.r,
              {{19, 10000, P}, {35, 20057, P}, {51, 695, P}, {67, 20078, P}, {83, 20033, P}, {99, 20103, P}});
}

template <>
void CLaterBossEnemy<9124>::ChooseAction() {
    // A five-turn cycle of charge and blows; from turn 16 it leaves the battle.
    const TurnStart t = DrawThenCount(*this);
    if (t.turn >= 16) return Act(*this, 10071, AT_SELF);
    if (t.turn % 5 == 4) return Act(*this, 10060, AT_SELF);
    Act(*this, t.turn % 5 == 0 ? 20124 : 20125, PICK_FIRST_BIASED);
}

namespace floor_boss_rows_10_12 {
namespace {

constexpr EnemyClass kClasses[] = {
    {9100, NewLaterBossEnemy<9100>}, {9101, NewLaterBossEnemy<9101>}, {9120, NewLaterBossEnemy<9120>},
    {9121, NewLaterBossEnemy<9121>}, {9122, NewLaterBossEnemy<9122>}, {9123, NewLaterBossEnemy<9123>},
    {9124, NewLaterBossEnemy<9124>},
};

}  // namespace
}  // namespace floor_boss_rows_10_12

const EnemyFamily& bosses05_20::FloorBosses10To12() {
    using namespace floor_boss_rows_10_12;
    static const EnemyFamily family = {kStats,  (int)std::size(kStats), kTraits,  (int)std::size(kTraits),
                                       nullptr, 0,                      kClasses, (int)std::size(kClasses),
                                       1};
    return family;
}
