// The bosses of tree floors 13 to 20 (ids 9130-9202): among them the trio of
// floor 18 and the three bosses of floor 20. Their statistics, fixed data and
// action scripts.
#include <iterator>

#include "battle/battle.h"
#include "enemies/bosses01_06/boss_names.h"
#include "enemies/bosses01_06/boss_scripts.h"
#include "enemies/bosses05_20/bosses05_20_names.h"
#include "enemies/bosses05_20/bosses05_20_set.h"
#include "enemies/bosses05_20/later_boss_scripts.h"
#include "platform/platform.h"

using namespace bosses05_20;

namespace floor_boss_rows_13_20 {
namespace {

// id, variants, level, max HP, ATK, DEF, MAG, MND, SPD, EVA, ACC, EXP, money
constexpr EnemyStats kStats[] = {
    {9130, UpTo(1), 72, 454450, 4000, 12000, 4000, 12000, 250, 4, 120, 12888, 6660},
    {9140, UpTo(1), 56, 400000, 100, 100, 2220, 10000, 128, 0, 200, 12000, 3200},
    {9141, UpTo(1), 64, 394400, 1400, 4000, 2980, 8000, 210, 8, 128, 14999, 4999},
    {9150, UpTo(1), 65, 320000, 4500, 6000, 100, 100, 300, 2, 100, 13880, 5000},
    {9151, UpTo(1), 68, 480000, 1600, 6400, 3440, 9600, 230, 2, 120, 18566, 6400},
    {9160, UpTo(1), 75, 442000, 4400, 4800, 4400, 4800, 200, 2, 100, 22800, 5000},
    // the trio of floor 18 shares one small reward, carried by 9180
    {9180, UpTo(1), 82, 398000, 4800, 6400, 4800, 6400, 160, 0, 100, 100, 100},
    {9181, UpTo(1), 82, 154000, 5500, 5600, 5500, 5600, 200, 0, 144, 0, 0},
    {9182, UpTo(1), 82, 198000, 500, 4800, 500, 4800, 178, 10, 100, 0, 0},
    {9200, UpTo(1), 90, 452400, 4400, 28000, 5400, 18000, 280, 0, 100, 20000, 7000},
    {9201, UpTo(1), 90, 652000, 5750, 20000, 5000, 20000, 200, 2, 120, 21000, 7000},
    {9202, UpTo(1), 120, 1280000, 8200, 56000, 7200, 56000, 388, 4, 140, 0, 0},
};

// Race value of 9180, 9181 and 9182; a change here reaches the whole trio.
constexpr uint32_t kSteelOni = Races(RACE_INORGANIC, RACE_OTHER);
constexpr ResistList kEven50 =
    Resistances(AilmentResistances(100, 100, 100, 100, 100, 100, 100), DebuffResistances(50, 50, 50, 50, 50, 50, 50));

// id, name, picture archive and prefix, shadow, races,
//  affinities (fire/cold/wind/nature/mystic/spirit/dark/physical/void),
//  resistances (ailments: poison/paralysis/heavy/shock/terror/silence/death;
//  debuffs: ATK/DEF/MAG/MND/SPD/ACC/EVA), drops (item, rate), picture file
const EnemyTraits kTraits[] = {
    // roster character 46
    {9130, "ウベル", 1, 13, 100, Races(RACE_HUMAN), Affinities(60, 100, 100, 60, 100, 400, 400, 100, 100),
     Resistances(AilmentResistances(75, 80, 50, 100, 100, 50, 200), DebuffResistances(50, 50, 50, 50, 50, 50, 50)),
     {{290, 3300}, {265, 5000}, {532, 6600}, {550, 10000}}},
    {9140, bosses::names::k09140, 1, 14, 100, Races(RACE_GHOST), Affinities(100, 100, 100, 100, 500, 100, 50, 50, 100),
     Resistances(AilmentResistances(100, 100, 100, 100, 100, 100, 128), DebuffResistances(0, 0, 0, 0, 0, 0, 0)),
     {{274, 3000}, {16, 3000}, {238, 6600}}},
    // roster character 42
    {9141, "ピラ", 1, 14, 100, Races(RACE_GHOST), Affinities(50, 100, 50, 100, 100, 300, 300, 100, 100),
     Resistances(AilmentResistances(60, 90, 72, 72, 0, 0, 1000), DebuffResistances(60, 60, 60, 60, 0, 60, 60)),
     {{24, 3300}, {262, 10000}, {288, 3300}}},
    {9150, bosses::names::k09150, 1, 15, 100, Races(RACE_HUMAN, RACE_ONI),
     Affinities(50, 500, 100, 100, 150, 50, 150, 150, 100),
     Resistances(AilmentResistances(60, 100, 100, 100, 100, 100, 100), DebuffResistances(50, 50, 50, 50, 50, 50, 50)),
     {{280, 3300}, {276, 3300}, {509, 5000}, {573, 10000}}},
    // roster character 44
    {9151, "サンナ", 1, 15, 100, Races(RACE_MONSTER), Affinities(100, 100, 100, 50, 500, 100, 100, 100, 100),
     Resistances(AilmentResistances(75, 100, 80, 80, 32, 32, 200), DebuffResistances(10, 0, 10, 0, 10, 10, 10)),
     {{288, 3300}, {286, 3300}, {504, 5000}, {509, 5000}}},
    {9160, bosses::names::k09160, 1, 16, 100, Races(RACE_OTHER), Affinities(500, 100, 50, 100, 120, 50, 500, 50, 100),
     Resistances(AilmentResistances(200, 200, 200, 200, 200, 200, 200), DebuffResistances(60, 0, 60, 0, 60, 60, 60)),
     {{294, 2500}, {15, 3300}, {536, 10000}, {537, 10000}}},
    {9180, bosses::names::k09180, 1, 18, 100, kSteelOni, Affinities(50, 100, 100, 100, 500, 100, 100, 50, 100),
     Resistances(AilmentResistances(100, 100, 100, 100, 100, 100, 500), DebuffResistances(0, 0, 0, 0, 0, 0, 0)),
     {{290, 4000}, {8, 4000}, {505, 10000}}},
    {9181, bosses::names::k09181, 1, 18, 100, kSteelOni, Affinities(100, 50, 100, 100, 100, 100, 50, 500, 100),
     Resistances(AilmentResistances(0, 50, 50, 50, 0, 0, 80), DebuffResistances(100, 100, 100, 100, 100, 100, 100)),
     {}},
    {9182, bosses::names::k09182, 1, 18, 100, kSteelOni, Affinities(100, 100, 500, 50, 200, 50, 100, 100, 100),
     Resistances(AilmentResistances(0, 100, 0, 100, 0, 0, 200), DebuffResistances(100, 100, 100, 100, 100, 100, 100)),
     {}},
    {9200, bosses::names::k09200, 1, 20, 100, Races(RACE_INORGANIC, RACE_DIVINE),
     Affinities(100, 60, 100, 60, 200, 200, 200, 200, 100),
     Resistances(AilmentResistances(100, 100, 100, 100, 100, 20, 200), DebuffResistances(60, 0, 40, 0, 100, 50, 50)),
     {{299, 3300}, {283, 5000}}},
    {9201, bosses::names::k09201, 1, 20, 100, Races(RACE_DIVINE), Affinities(200, 200, 200, 200, 100, 100, 66, 100, 100),
     Resistances(AilmentResistances(100, 100, 100, 100, 100, 100, 200), DebuffResistances(60, 0, 60, 0, 100, 50, 50)),
     {{298, 3300}, {280, 3300}}},
    // the name of 9124; its picture file adds the digit 1
    {9202, names::k09124, 1, 20, 100, Races(RACE_INORGANIC, RACE_DIVINE),
     Affinities(100, 100, 100, 100, 300, 300, 75, 100, 100),
     Resistances(AilmentResistances(75, 90, 40, 75, 40, 40, 1000), DebuffResistances(60, 0, 60, 0, 60, 60, 60)), {},
     names::k09202Picture},
};

// id, kind, the actions by the draw r (highest r, action, target[, level]); for the kinds
// that follow the turn, the actions of that turn and then those of the other turns
constexpr ScriptRow kScripts[] = {
    {9140, SCRIPT_ODD_TURNS, {{99, 20138, AT_SELF, 100}}, {{99, 20115, PICK_FIRST_BIASED}}},
    {9181, SCRIPT_COUNTS_TURNS,
     {{19, 20058, PICK_FIRST_BIASED},
      {39, 20059, PICK_FIRST_BIASED},
      {59, 20060, PICK_FIRST_BIASED},
      {79, 20061, PICK_FIRST_BIASED},
      {99, 20062, PICK_FIRST_BIASED}},
     {}},
};

// 9130's six HP steps, highest first: the flag of each and its threshold.
struct GuardStep {
    // Index into aiMemory. The cell holds 0 while the step is unused, 1 after its charge and 2
    // after its strike. The script never sets it back, so healing does not rearm a step.
    int cell;
    int percent;
};
// The order from high to low matters: a half-finished step is met before those below it, so its
// strike comes before a new charge opens.
constexpr GuardStep kGuardSteps[] = {{10, 90}, {11, 75}, {12, 60}, {13, 45}, {14, 30}, {15, 15}};

// The debuff resistances 9202 takes in its third phase (ATK DEF MAG MND SPD ACC EVA).
constexpr int64_t kThirdPhaseResistances[7] = {36, 12, 36, 12, 24, 24, 24};

}  // namespace
}  // namespace floor_boss_rows_13_20

// ---- constructors that depart from the rows

template <>
CLaterBossEnemy<9202>::CKitEnemy(CBattle* battle, int slot, int variant) : CUnit() {
    BuildEnemy(*this, LaterBossSet::Rows(), 9202, battle, slot, variant);
    aiMemory[50] = 1;  // the battle phase its script starts in
}

// ---- scripts

template <>
void CLaterBossEnemy<9130>::ChooseAction() {
    // Each HP step is answered by two turns: a guarded charge (DEF and MND
    // 40000, SPD 88), then a strike that lowers the guard (4000, SPD 200).
    constexpr int P = PICK_FIRST_BIASED;
    // DrawThenCount moves the turn counter on, so it is called once per choice and ahead of every
    // return.
    const TurnStart t = DrawThenCount(*this);
    if (t.turn == 1) return Act(*this, 727, P);
    // One step at most acts per turn. If HP drops from 100 % to 40 % at one blow and stays there,
    // the steps 90, 75, 60 and 45 follow one another as charge and strike, eight turns before the
    // draw table is reached again.
    for (const floor_boss_rows_13_20::GuardStep& step : floor_boss_rows_13_20::kGuardSteps) {
        int64_t& flag = aiMemory[step.cell];
        if (flag == 0 && HpBelow(*this, step.percent)) {
            flag = 1;
            // These are fixed values, not changes to the row's: once a step has run, the row's
            // 12000 DEF and MND and 250 SPD do not come back.
            stats[STAT_MND] = stats[STAT_DEF] = 40000;
            stats[STAT_SPD] = 88;
            return Act(*this, 10060, AT_SELF);
        }
        if (flag == 1) {
            flag = 2;
            stats[STAT_MND] = stats[STAT_DEF] = 4000;
            stats[STAT_SPD] = 200;
            return Act(*this, 725, PICK_FIRST);
        }
    }
    // An entry covers the draws above the previous bound up to its own: r 0-14 gives 20110, 54-71
    // gives 20067.
    ActByDraw(*this, t.r,
              {{14, 20110, P}, {29, 20101, P}, {35, 20063, P}, {41, 20064, P}, {47, 20065, P}, {53, 20066, P},
               {71, 20067, P}, {83, 20093, P}, {91, 20023, P}, {99, 20022, PICK_EVEN}});
}

// Fixed answers are tried in the order of falling HP, then a draw. If HP drops from 80 % to 20 %
// at one blow and stays there, the next four turns are 706, 707, 10060 and 708.
template <>
void CLaterBossEnemy<9141>::ChooseAction() {
    constexpr int P = PICK_FIRST_BIASED;
    constexpr int E = PICK_EVEN;
    const TurnStart t = DrawThenCount(*this);
    if (t.turn == 1) return Act(*this, 708, P);
    if (Once(*this, 10, HpBelow(*this, 70))) return Act(*this, 706, P);
    if (Once(*this, 11, HpBelow(*this, 50))) return Act(*this, 707, P);
    int64_t& phase = aiMemory[12];
    // HP under 30 % is also under 70 % and 50 %, so both answers above are already spent when this
    // charge starts, and neither can come between it and its strike.
    if (phase == 0 && HpBelow(*this, 30)) {
        phase = 1;
        return Act(*this, 10060, AT_SELF);
    }
    if (phase == 1) {
        phase = 2;
        return Act(*this, 708, P);
    }
    // The test keeps no memory, so healing to 50 % or more brings the first table back. In the
    // second, 706, 707 and 20107 join, 20022 and 20074 drop out, and 705 shrinks from 34 values of
    // r to 16.
    if (!HpBelow(*this, 50)) {
        return ActByDraw(*this, t.r,
                         {{33, 705, E}, {44, 20108, E}, {55, 20022, E}, {66, 20074, E}, {77, 20023, P},
                          {88, 20065, P}, {99, 20063, P}});
    }
    ActByDraw(*this, t.r,
              {{15, 705, E}, {27, 20107, E}, {39, 20108, E}, {51, 20023, E}, {63, 706, P}, {75, 707, P},
               {87, 20065, P}, {99, 20063, P}});
}

template <>
void CLaterBossEnemy<9150>::ChooseAction() {
    bosses::WardedStriker(*this);
}

// The two-turn answer to HP under 25 % comes before the every-third-turn rule and so can take such
// a turn. The rules after that run from the lowest HP bound to the highest and end in the draw.
template <>
void CLaterBossEnemy<9151>::ChooseAction() {
    constexpr int P = PICK_FIRST_BIASED;
    const TurnStart t = DrawThenCount(*this);
    int64_t& phase = aiMemory[10];
    if (phase == 0 && HpBelow(*this, 25)) {
        phase = 1;
        return Act(*this, 20112, P);
    }
    if (phase == 1) {
        phase = 2;
        return Act(*this, 719, AT_SELF);
    }
    // Every third turn it only mends its own lowered statistics, if any.
    if (t.turn % 3 == 0) {
        for (int s = STATE_ATK; s <= STATE_SPD; s++) {
            if (stateValues[s].value < 0) return Act(*this, 718, AT_SELF);
        }
        // With nothing lowered the method ends without queuing an action; this return keeps the
        // attack rules below out of every third turn.
        return;
    }
    // HP is tested first, so a random number is drawn only when the rule applies. The rolls are
    // separate and tried in turn: at 20 % HP with both Once cells used, 719 has 20 chances in 100,
    // 716 has a fifth of the other 80, so 16, 715 has 12.8, and the table keeps 51.2.
    if (HpBelow(*this, 25) && RandomInt(99) < 20) return Act(*this, 719, P);
    if (Once(*this, 11, HpBelow(*this, 55))) return Act(*this, 716, P);
    if (HpBelow(*this, 55) && RandomInt(99) < 20) return Act(*this, 716, P);
    if (Once(*this, 12, HpBelow(*this, 77))) return Act(*this, 715, P);
    if (HpBelow(*this, 77) && RandomInt(99) < 20) return Act(*this, 715, P);
    ActByDraw(*this, t.r, {{19, 20093, P}, {59, 20102, PICK_EVEN}, {84, 20101, P}, {99, 20018, PICK_EVEN}});
}

template <>
void CLaterBossEnemy<9160>::ChooseAction() {
    bosses::FourTurnCycle(*this, 20);
}

template <>
void CLaterBossEnemy<9180>::ChooseAction() {
    bosses::CompanionCaller(*this, 1);  // level 1 brings back 9181 and 9182
}

template <>
void CLaterBossEnemy<9182>::ChooseAction() {
    // It wards its side while any of it lacks a DEF or MND raise of 50, else
    // mends the first hurt partner, else fights.
    constexpr int P = PICK_FIRST_BIASED;
    const TurnStart t = DrawThenCount(*this);
    // Its own slot is looked at as well. A raise of exactly 50 is enough, while DEF 50 with MND 49
    // on a single unit already calls for the ward. Empty slots give null and are passed over.
    for (int s = 12; s < BATTLE_SLOT_COUNT; s++) {
        const CUnit* u = UnitAt(*this, s);
        if (u != nullptr && (u->stateValues[STATE_DEF].value < 50 || u->stateValues[STATE_MND].value < 50)) {
            return Act(*this, 20143, AT_SELF);
        }
    }
    for (int s = 12; s < BATTLE_SLOT_COUNT; s++) {
        const CUnit* u = UnitAt(*this, s);
        // The lowest slot wins, not the worst wound, and one missing HP counts as hurt. It leaves
        // itself out. As the ward is checked first, a wounded partner waits until all the raises
        // stand.
        if (u != nullptr && s != slot && u->hp < u->stats[STAT_MAX_HP]) return ActAt(*this, 20144, s, 33);
    }
    ActByDraw(*this, t.r, {{15, 20031, P}, {31, 20036, P}, {49, 20041, P}, {65, 20068, P}, {81, 20069, P}, {99, 20070, P}});
}

template <>
void CLaterBossEnemy<9200>::ChooseAction() {
    bosses::GrowingCaster(*this, 300);
}

template <>
void CLaterBossEnemy<9201>::ChooseAction() {
    const TurnStart t = DrawThenCount(*this);
    // The gain stays and has no upper bound here: ten turns add 240.
    stats[STAT_SPD] += 24;
    bosses::GaleSeries(*this, t.r);
}

template <>
void CLaterBossEnemy<9202>::ChooseAction() {
    // Three phases in aiMemory[50] (0 acts as 1); the third opens with three
    // fixed turns counted in aiMemory[15].
    constexpr int P = PICK_FIRST_BIASED;
    const TurnStart t = DrawThenCount(*this);
    int64_t& phase = aiMemory[50];
    int64_t& opening = aiMemory[15];
    if (phase <= 1 && Once(*this, 10, HpBelow(*this, 80))) {
        phase = 2;
        return Act(*this, 20123, AT_SELF);
    }
    if (phase == 2 && Once(*this, 11, HpBelow(*this, 70))) return Act(*this, 20112, P);
    if (phase == 2 && Once(*this, 12, HpBelow(*this, 60))) return Act(*this, 20117, AT_SELF);
    // Placed after the answers at 70 % and 60 % but before those at 50 % and 40 %. A drop from 85
    // % to 25 % at one blow gives 20123, 20112, 20117 and then this branch; phase stays 3 from
    // then on, so the two later answers are skipped for good.
    if (phase == 2 && opening == 0 && HpBelow(*this, 30)) {
        // Overwrites seven neighbouring entries of stats, so the array must keep their order. The
        // row's 60, 0, 60, 0, 60, 60, 60 is replaced, not added to: the DEF and MND values rise
        // from 0 to 12, the others fall.
        for (int k = 0; k < 7; k++) stats[STAT_DEBUFF_RESIST + k] = floor_boss_rows_13_20::kThirdPhaseResistances[k];
        opening = 1;
        phase = 3;
        return Act(*this, 20145, AT_SELF);
    }
    // The two turns after 20145 ignore HP and the draw. A value of 1 leads to 20146, 2 to 20124,
    // and 3 matches no test, so the opening cannot run again.
    if (opening == 1) {
        opening = 2;
        return Act(*this, 20146, AT_SELF);
    }
    if (opening == 2) {
        opening = 3;
        return Act(*this, 20124, P);
    }
    if (phase == 2 && Once(*this, 13, HpBelow(*this, 50))) return Act(*this, 20116, P, 4);
    if (phase == 2 && Once(*this, 14, HpBelow(*this, 40))) return Act(*this, 20113, P);
    // The sum is net, so a raise can hide a drop: ATK +30 with DEF -20 makes 10 and no roll. When
    // the roll fails, the turn goes on to the last table.
    if (phase == 3 && BuffSum(*this, false) < 0 && RandomInt(99) < 40) return Act(*this, 20146, AT_SELF);
    if (phase <= 1) return ActByDraw(*this, t.r, {{49, 10000, P}, {99, 20057, P}});
    if (phase == 2) {
        return ActByDraw(*this, t.r,
                         {{9, 20057, P}, {24, 20116, P}, {44, 20121, P}, {74, 20122, P}, {79, 20108, PICK_EVEN},
                          {89, 20146, AT_SELF}, {99, 20141, P}});
    }
    ActByDraw(*this, t.r,
              {{13, 20057, P}, {27, 20124, P}, {41, 20121, P}, {55, 20122, P}, {69, 20125, PICK_FIRST},
               {84, 20141, P}, {99, 20067, P}});
}

namespace floor_boss_rows_13_20 {
namespace {

// Stands below the specializations because naming NewLaterBossEnemy for an id can instantiate its
// class, and C++ wants an explicit specialization declared before that. 9140 and 9181 have no
// ChooseAction above; their actions are rows of kScripts.
constexpr EnemyClass kClasses[] = {
    {9130, NewLaterBossEnemy<9130>}, {9140, NewLaterBossEnemy<9140>}, {9141, NewLaterBossEnemy<9141>},
    {9150, NewLaterBossEnemy<9150>}, {9151, NewLaterBossEnemy<9151>}, {9160, NewLaterBossEnemy<9160>},
    {9180, NewLaterBossEnemy<9180>}, {9181, NewLaterBossEnemy<9181>}, {9182, NewLaterBossEnemy<9182>},
    {9200, NewLaterBossEnemy<9200>}, {9201, NewLaterBossEnemy<9201>}, {9202, NewLaterBossEnemy<9202>},
};

}  // namespace
}  // namespace floor_boss_rows_13_20

// Hands out one description of the group, built on the first call. It points to the arrays above,
// which live as long as the program, and std::size keeps the counts right when rows are added.
// Each boss here has entries in kStats, kTraits and kClasses, and either a kScripts row or its own
// ChooseAction.
const EnemyFamily& bosses05_20::FloorBosses13To20() {
    using namespace floor_boss_rows_13_20;
    static const EnemyFamily family = {kStats,   (int)std::size(kStats),   kTraits,  (int)std::size(kTraits),
                                       kScripts, (int)std::size(kScripts), kClasses, (int)std::size(kClasses),
                                       1};
    return family;
}
