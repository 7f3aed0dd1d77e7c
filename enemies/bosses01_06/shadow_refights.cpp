// The shadow re-fights of the floor bosses (ids 9301-9314): stronger repeats
// of the bosses of floors 1-20, each showing the picture of the boss it
// repeats, fought one by one on their floors and all in a row in the second
// boss series. Their statistics, fixed data and action scripts; none of them
// drops an item.
#include <iterator>

#include "enemies/bosses01_06/boss_names.h"
#include "enemies/bosses01_06/boss_scripts.h"
#include "enemies/bosses01_06/boss_set.h"
#include "platform/platform.h"

using namespace bosses;

namespace shadow_refight_rows {
namespace {

// id, variants, level, max HP, ATK, DEF, MAG, MND, SPD, EVA, ACC, EXP, money
constexpr EnemyStats kStats[] = {
    {9301, UpTo(1), 112, 1128000, 13200, 40000, 0, 40000, 600, 35, 150, 70000, 24400},
    {9302, UpTo(1), 116, 1888200, 15800, 88000, 8000, 44000, 1680, 20, 150, 84000, 28400},
    {9303, UpTo(1), 118, 2008200, 14800, 50000, 15800, 92000, 2000, 32, 100, 88000, 28800},
    {9304, UpTo(1), 120, 1940000, 13600, 56000, 9000, 100000, 1360, 2, 96, 90000, 30000},
    {9305, UpTo(1), 122, 880000, 6400, 200000, 19200, 200000, 600, 0, 108, 88880, 44440},
    {9306, UpTo(1), 124, 2224000, 20000, 60000, 10000, 60000, 600, 0, 108, 96800, 24800},
    {9307, UpTo(1), 126, 2780000, 100, 60000, 36000, 1000000, 540, 0, 200, 120000, 32000},
    {9308, UpTo(1), 128, 2584400, 36000, 150000, 100, 36000, 880, 16, 160, 128000, 48000},
    {9309, UpTo(1), 130, 1666666, 15600, 66666, 15600, 66666, 600, 2, 100, 144000, 14444},
    // the trio of floor 18 shares one reward, carried by 9310
    {9310, UpTo(1), 132, 1960000, 13600, 80000, 13600, 80000, 450, 0, 100, 188888, 64000},
    {9311, UpTo(1), 132, 1180000, 6400, 56000, 15600, 56000, 550, 0, 144, 0, 0},
    {9312, UpTo(1), 132, 1280000, 5000, 24000, 5000, 24000, 350, 10, 100, 0, 0},
    {9313, UpTo(1), 134, 1488000, 4400, 300000, 12800, 200000, 900, 0, 200, 132000, 48000},
    {9314, UpTo(1), 136, 1588660, 16000, 256000, 4800, 256000, 720, 2, 120, 150000, 40000},
};

// id, name, picture archive and prefix, shadow, races,
//  affinities (fire/cold/wind/nature/mystic/spirit/dark/physical/void),
//  resistances (ailments: poison/paralysis/heavy/shock/terror/silence/death;
//  debuffs: ATK/DEF/MAG/MND/SPD/ACC/EVA), no drops, the picture of the repeated boss
const EnemyTraits kTraits[] = {
    {9301, "傘差し鬼鼠の影", 1, 1, 50, Races(RACE_MONSTER, RACE_BEAST, RACE_ONI),
     Affinities(66, 100, 100, 200, 100, 100, 150, 66, 100),
     Resistances(AilmentResistances(10, 33, 60, 33, 0, 40, 50), DebuffResistances(50, 20, 75, 20, 66, 0, 0)),
     {}, names::k09001},
    {9302, "毒羽の蟲人の影", 1, 3, 50, Races(RACE_HUMAN, RACE_FLYER, RACE_INSECT),
     Affinities(100, 100, 160, 160, 160, 80, 80, 80, 100),
     Resistances(AilmentResistances(200, 60, 20, 20, 100, 60, 100), DebuffResistances(75, 33, 100, 33, 100, 48, 0)),
     {}, names::k09032},
    {9303, "痺れ羽の蟲人の影", 1, 4, 50, Races(RACE_HUMAN, RACE_FLYER, RACE_INSECT),
     Affinities(66, 200, 200, 200, 140, 100, 100, 66, 100),
     Resistances(AilmentResistances(0, 200, 20, 40, 0, 0, 80), DebuffResistances(0, 0, 0, 0, 0, 0, 0)),
     {}, names::k09040},
    {9304, "沼の魚人王の影", 1, 5, 100, Races(RACE_HUMAN, RACE_MONSTER, RACE_AQUATIC),
     Affinities(200, 200, 100, 100, 120, 100, 100, 70, 100),
     Resistances(AilmentResistances(60, 20, 40, 100, 0, 40, 200), DebuffResistances(100, 0, 0, 0, 0, 0, 0)),
     {}, names::k09050},
    {9305, "苔甲羅の樹亀の影", 1, 6, 50, Races(RACE_TREE, RACE_AQUATIC, RACE_INORGANIC),
     Affinities(300, 200, 50, 100, 100, 100, 50, 200, 100),
     Resistances(AilmentResistances(100, 80, 0, 60, 0, 0, 200), DebuffResistances(0, 200, 0, 200, 0, 50, 50)),
     {}, names::k09060},
    {9306, "鬼樹の母の影", 1, 7, 100, Races(RACE_TREE, RACE_ONI),
     Affinities(66, 100, 140, 300, 180, 100, 100, 80, 100),
     Resistances(AilmentResistances(100, 100, 0, 50, 66, 0, 128), DebuffResistances(25, 0, 100, 0, 100, 60, 60)),
     {}, names::k09075},
    {9307, "氷獄の鬼霊の影", 1, 14, 100, Races(RACE_GHOST, RACE_ONI),
     Affinities(100, 100, 100, 100, 500, 100, 50, 50, 100),
     Resistances(AilmentResistances(100, 100, 100, 40, 100, 0, 200), DebuffResistances(0, 0, 0, 1000, 0, 0, 0)),
     {}, names::k09140},
    {9308, "剛腕の鬼将の影", 1, 15, 100, Races(RACE_HUMAN, RACE_ONI),
     Affinities(50, 500, 100, 100, 150, 50, 150, 150, 100),
     Resistances(AilmentResistances(60, 100, 100, 100, 100, 100, 100), DebuffResistances(40, 50, 50, 50, 40, 50, 50)),
     {}, names::k09150},
    {9309, "千面の鬼の影", 1, 16, 100, Races(RACE_ONI, RACE_OTHER),
     Affinities(500, 100, 50, 100, 100, 50, 500, 50, 100),
     Resistances(AilmentResistances(200, 200, 0, 200, 0, 200, 200), DebuffResistances(60, 0, 60, 0, 50, 60, 60)),
     {}, names::k09160},
    {9310, "鋼鬼の頭領の影", 1, 18, 100, Races(RACE_INORGANIC, RACE_ONI, RACE_OTHER),
     Affinities(50, 100, 100, 100, 500, 100, 100, 50, 100),
     Resistances(AilmentResistances(100, 100, 100, 100, 100, 100, 500), DebuffResistances(0, 0, 0, 0, 0, 0, 0)),
     {}, names::k09180},
    {9311, "鋼鬼の右腕の影", 1, 18, 100, Races(RACE_INORGANIC, RACE_ONI, RACE_OTHER),
     Affinities(100, 50, 100, 100, 100, 100, 50, 500, 100),
     Resistances(AilmentResistances(0, 50, 50, 50, 0, 0, 200), DebuffResistances(100, 100, 66, 100, 100, 100, 100)),
     {}, names::k09181},
    {9312, "鋼鬼の左腕の影", 1, 18, 100, Races(RACE_INORGANIC, RACE_ONI, RACE_OTHER),
     Affinities(100, 100, 500, 50, 200, 50, 100, 100, 100),
     Resistances(AilmentResistances(0, 50, 0, 100, 0, 0, 200), DebuffResistances(100, 100, 100, 100, 100, 100, 100)),
     {}, names::k09182},
    {9313, "雷天の鬼神の影", 1, 20, 100, Races(RACE_ONI, RACE_DIVINE),
     Affinities(300, 300, 300, 300, 200, 200, 200, 150, 100),
     Resistances(AilmentResistances(100, 100, 100, 100, 100, 0, 200), DebuffResistances(64, 0, 64, 0, 100, 50, 50)),
     {}, names::k09200},
    {9314, "風天の鬼神の影", 1, 20, 100, Races(RACE_ONI, RACE_DIVINE),
     Affinities(200, 200, 200, 200, 100, 100, 66, 100, 100),
     Resistances(AilmentResistances(100, 100, 100, 100, 100, 100, 200), DebuffResistances(100, 0, 60, 0, 100, 50, 50)),
     {}, names::k09201},
};

// id, kind, the actions by the draw r (highest r, action, target[, level]); for the kinds
// that follow the turn, the actions of that turn and then those of the other turns
constexpr ScriptRow kScripts[] = {
    {9302, SCRIPT_ODD_TURNS, {{59, 20030, PICK_FIRST_BIASED, 20}, {99, 20031, PICK_FIRST_BIASED, 20}},
                             {{99, 20015, PICK_FIRST_BIASED}}},
    {9303, SCRIPT_ODD_TURNS, {{99, 20044, PICK_FIRST_BIASED, 20}},
                             {{19, 20015, PICK_FIRST_BIASED},
                              {39, 10000, PICK_FIRST_BIASED},
                              {69, 20036, PICK_FIRST_BIASED},
                              {99, 20028, PICK_FIRST_BIASED}}},
    {9307, SCRIPT_ODD_TURNS, {{99, 20138, AT_SELF, 120}}, {{99, 20115, PICK_FIRST_BIASED}}},
};

}  // namespace
}  // namespace shadow_refight_rows

// The scripts that change with the turn, the HP or the companions.

template <>
void CBossEnemy<9301>::ChooseAction() {
    // The shares are 27, 27, 26 and 20 in 100, and 20007 carries level 2. 9001 runs the same
    // helper with 1 and three actions, so a change to LitterCaller affects both the boss and its
    // shadow.
    LitterCaller(*this, 2, {{26, 20040, PICK_FIRST_BIASED}, {53, 20000, PICK_FIRST_BIASED},
                            {79, 20078, PICK_FIRST_BIASED}, {99, 20007, PICK_FIRST_BIASED, 2}});
}

template <>
void CBossEnemy<9304>::ChooseAction() {
    // The shares are 25, 55 and 20 in 100. Compared with 9050, whose helper this is, 10000 and
    // 20013 are gone and 20040 is added.
    ChargedSeries(*this, {{24, 20040, PICK_FIRST_BIASED}, {79, 20042, PICK_FIRST_BIASED},
                          {99, 20049, PICK_FIRST_BIASED}});
}

template <>
void CBossEnemy<9305>::ChooseAction() {
    // Goes with the DEF and MND of 200000 in the kStats row of 9305; if those start values change,
    // these two amounts need another look.
    ShellShedder(*this, 10000, 100000);
}

template <>
void CBossEnemy<9306>::ChooseAction() {
    // The shares for this table are 30, 20, 20, 15 and 15 in 100.
    FifthTurnCaller(*this, 2, {{29, 10000, PICK_FIRST_BIASED}, {49, 20047, PICK_FIRST_BIASED},
                               {69, 20076, PICK_FIRST_BIASED}, {84, 20061, PICK_FIRST_BIASED},
                               {99, 20049, PICK_FIRST_BIASED}});
}

template <>
void CBossEnemy<9308>::ChooseAction() {
    WardedStriker(*this);
}

template <>
void CBossEnemy<9309>::ChooseAction() {
    FourTurnCycle(*this, 40);
}

template <>
void CBossEnemy<9310>::ChooseAction() {
    CompanionCaller(*this, 2);  // level 2 brings back the shadow companions
}

// Depends on how many of the trio are left, counted afresh each turn. If a partner returns, it
// goes back from 20034 to the table without any memory to reset.
template <>
void CBossEnemy<9311>::ChooseAction() {
    const TurnStart t = DrawThenCount(*this);
    // A count of 1 means that it is the last one standing: 20034 then comes every turn and r is
    // dropped.
    if (CountTrio(*this) == 1) return Act(*this, 20034, PICK_FIRST_BIASED);
    constexpr int P = PICK_FIRST_BIASED;
    // Five actions at 20 in 100 each.
    ActByDraw(*this, t.r, {{19, 20058, P}, {39, 20059, P}, {59, 20060, P}, {79, 20061, P}, {99, 20062, P}});
}

// The steps are tried in a fixed order: alone, guard, mend, attack. Each chance that fails passes
// on to the next step, so even with partners in need it still attacks on some turns.
template <>
void CBossEnemy<9312>::ChooseAction() {
    // Alone it fights; beside its partners it guards them and mends the hurt.
    const TurnStart t = DrawThenCount(*this);
    if (CountTrio(*this) == 1) return Act(*this, 20034, PICK_FIRST_BIASED);
    // The name is narrower than the test: it becomes true for a unit whose DEF or MND state value
    // is under 50, so one with a value of 0 or a rise of 30 counts as well. After 20143 has to be
    // renewed, one unit below 50 is enough.
    bool lowered = false;
    // Looks at slots 12 to 16, its own included, and skips those without a unit.
    for (int s = 12; s < 17; s++) {
        const CUnit* u = UnitAt(*this, s);
        if (u != nullptr && (u->stateValues[STATE_DEF].value < 50 || u->stateValues[STATE_MND].value < 50)) {
            lowered = true;
        }
    }
    // RandomInt is called only when the scan found something, and half of its values (0-49) pass.
    if (lowered && RandomInt(99) < 50) return Act(*this, 20143, AT_SELF);
    for (int s = 12; s < 17; s++) {
        const CUnit* u = UnitAt(*this, s);
        // The null test must stay first, because HpBelow reads the unit. Its own slot is left out,
        // so it does not mend itself here.
        if (u == nullptr || s == slot || !HpBelow(*u, 66)) continue;
        // Every hurt partner gets its own draw, in slot order, with 40 in 100. With two of them
        // below 66% HP the lower slot has 40, the higher one 60% of 40 or 24, and 36 in 100 go on
        // to the attacks.
        if (RandomInt(99) < 40) return ActAt(*this, 20144, s, 20);
    }
    constexpr int P = PICK_FIRST_BIASED;
    // Uses the r from the start of the turn, independent of the draws above. The shares are 16,
    // 16, 18, 16, 16 and 18 in 100.
    ActByDraw(*this, t.r, {{15, 20031, P}, {31, 20036, P}, {49, 20041, P}, {65, 20068, P}, {81, 20069, P},
                           {99, 20070, P}});
}

template <>
void CBossEnemy<9313>::ChooseAction() {
    GrowingCaster(*this, 400);
}

// Odd turns raise its speed and use 20045; even turns belong to GaleSeries.
template <>
void CBossEnemy<9314>::ChooseAction() {
    const TurnStart t = DrawThenCount(*this);
    if (t.turn % 2 == 1) {
        // Written straight into the unit's own statistics and not taken back here, so it adds up.
        // From the 720 of kStats, and with nothing else changing SPD, it stands at 760 after turn
        // 1, 800 after turn 3 and 920 after turn 9. This script sets no upper limit.
        stats[STAT_SPD] += 40;
        return Act(*this, 20045, AT_SELF, 5);
    }
    // The turn has already been drawn and counted above, so r is handed on to the helper.
    GaleSeries(*this, t.r);
}

namespace shadow_refight_rows {
namespace {

// Kept below the specialisations, which have to be declared before these entries instantiate their
// classes. 9302, 9303 and 9307 have no specialisation and depend on their rows in kScripts; the
// other eleven choose their actions in code.
constexpr EnemyClass kClasses[] = {
    {9301, NewBossEnemy<9301>}, {9302, NewBossEnemy<9302>}, {9303, NewBossEnemy<9303>},
    {9304, NewBossEnemy<9304>}, {9305, NewBossEnemy<9305>}, {9306, NewBossEnemy<9306>},
    {9307, NewBossEnemy<9307>}, {9308, NewBossEnemy<9308>}, {9309, NewBossEnemy<9309>},
    {9310, NewBossEnemy<9310>}, {9311, NewBossEnemy<9311>}, {9312, NewBossEnemy<9312>},
    {9313, NewBossEnemy<9313>}, {9314, NewBossEnemy<9314>},
};

}  // namespace
}  // namespace shadow_refight_rows

// Returns one static record that later calls share. Its pointers lead to the arrays of
// shadow_refight_rows, which last for the whole program, and std::size keeps the lengths in step
// when rows are added.
const EnemyFamily& bosses::ShadowRefights() {
    using namespace shadow_refight_rows;
    static const EnemyFamily family = {kStats,   (int)std::size(kStats),   kTraits,  (int)std::size(kTraits),
                                       kScripts, (int)std::size(kScripts), kClasses, (int)std::size(kClasses),
                                       1};
    return family;
}
