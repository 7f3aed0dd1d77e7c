// The bosses of tree floors 1-6 (ids 9001-9061), each fought alone in enemy
// slot 13 by a story event of its floor: their statistics sets by variant,
// their fixed data (picture, shadow, races, affinities, resistances, drops)
// and their action scripts.
#include <iterator>

#include "battle/battle.h"
#include "enemies/bosses01_06/boss_names.h"
#include "enemies/bosses01_06/boss_scripts.h"
#include "enemies/bosses01_06/boss_set.h"

using namespace bosses;

namespace floor_boss_rows_01_06 {
namespace {

// id, variants, level, max HP, ATK, DEF, MAG, MND, SPD, EVA, ACC, EXP, money
constexpr EnemyStats kStats[] = {
    {9001, UpTo(1), 4, 1680, 144, 80, 0, 120, 110, 10, 128, 80, 120},
    {9002, UpTo(1), 6, 3580, 132, 128, 50, 128, 140, 6, 112, 200, 188},
    {9003, UpTo(1), 9, 6120, 64, 128, 180, 256, 124, 2, 110, 360, 556},
    {9004, UpTo(1), 10, 2880, 220, 100, 170, 100, 256, 20, 100, 188, 188},
    {9030, UpTo(1), 32, 40240, 1320, 600, 1320, 600, 172, 8, 124, 480, 240},
    {9031, UpTo(1), 15, 22000, 360, 64, 240, 64, 132, 2, 116, 600, 455},
    {9032, UpTo(1), 12, 7000, 300, 480, 200, 480, 180, 20, 150, 366, 244},
    {9037, UpTo(1), 14, 12800, 240, 320, 240, 400, 120, 8, 124, 480, 240},
    {9040, UpTo(1), 18, 12800, 440, 640, 300, 640, 164, 20, 150, 496, 300},
    {9041, UpTo(1), 16, 8880, 450, 200, 40, 200, 280, 20, 100, 288, 288},
    {9042, UpTo(1), 20, 18344, 480, 800, 400, 800, 124, 2, 108, 880, 400},
    {9050, UpTo(1), 25, 29800, 520, 800, 400, 1200, 280, 2, 100, 1280, 640},
    {9051, UpTo(1), 26, 27000, 388, 720, 524, 1480, 156, 2, 108, 1400, 800},
    // DEF and MND are where the shedding of its shell starts.
    {9060, UpTo(1), 29, 22000, 555, 3600, 700, 3600, 90, 0, 108, 1850, 650},
    {9061, UpTo(1), 48, 96000, 3980, 2400, 1200, 2400, 188, 0, 200, 5660, 3110},
};

// 9030 and its weaker form 9037 show the same name and picture and share
// their affinities, resistances, races and drops.
constexpr char kForestElder[] = "森の古神";
// The columns follow the order listed above kTraits: 66 for fire and cold, 200 for wind, 500 for
// nature, 80 for physical and 100 for the rest. The rows of 9030 and 9037 both read this constant,
// so an edit here changes both forms.
constexpr AffinityList kForestElderAffinities = Affinities(66, 66, 200, 500, 100, 100, 100, 80, 100);
constexpr ResistList kForestElderResistances =
    Resistances(AilmentResistances(72, 100, 0, 100, 24, 100, 1000), DebuffResistances(100, 25, 100, 50, 100, 25, 25));

// id, name, picture archive and prefix, shadow, races,
//  affinities (fire/cold/wind/nature/mystic/spirit/dark/physical/void),
//  resistances (ailments: poison/paralysis/heavy/shock/terror/silence/death;
//  debuffs: ATK/DEF/MAG/MND/SPD/ACC/EVA), drops (item, rate)
const EnemyTraits kTraits[] = {
    {9001, names::k09001, 1, 1, 50, Races(RACE_MONSTER, RACE_BEAST, RACE_ONI),
     Affinities(60, 100, 100, 200, 100, 100, 100, 60, 100),
     Resistances(AilmentResistances(10, 33, 60, 33, 0, 40, 50), DebuffResistances(10, 10, 10, 10, 10, 10, 10)),
     {{513, 2500}, {563, 10000}, {506, 10000}, {253, 2500}}},
    {9002, "フェナ", 1, 1, 50, Races(RACE_HUMAN, RACE_GHOST),
     Affinities(100, 150, 100, 100, 75, 400, 66, 128, 100),
     Resistances(AilmentResistances(20, 80, 0, 40, 20, 0, 500), DebuffResistances(0, 0, 0, 0, 0, 0, 0)),
     {{513, 10000}, {555, 10000}, {506, 10000}, {541, 5000}, {255, 2500}}},
    {9003, "ペラ", 2, 2, 50, Races(RACE_HUMAN),
     Affinities(160, 160, 160, 160, 160, 80, 80, 80, 100),
     Resistances(AilmentResistances(12, 64, 0, 120, 24, 30, 1000), DebuffResistances(0, 0, 24, 0, 24, 48, 0)),
     {{511, 10000}, {555, 10000}, {577, 5000}, {256, 3300}}},
    {9004, "からくり人形", 1, 2, 30, Races(RACE_HUMAN, RACE_INORGANIC),
     Affinities(100, 100, 100, 100, 100, 100, 100, 100, 100),
     Resistances(AilmentResistances(50, 50, 50, 50, 50, 50, 50), DebuffResistances(50, 50, 50, 50, 50, 50, 50)),
     {{571, 10000}, {523, 3300}, {218, 3300}}},
    {9030, kForestElder, 1, 3, 80, Races(RACE_TREE, RACE_DIVINE), kForestElderAffinities, kForestElderResistances,
     {{552, 10000}, {215, 5000}}},
    {9031, "キュレル", 1, 3, 60, Races(RACE_HUMAN, RACE_GHOST, RACE_DIVINE),
     Affinities(80, 260, 80, 60, 100, 180, 180, 124, 100),
     Resistances(AilmentResistances(0, 64, 0, 16, 80, 48, 1000), DebuffResistances(0, 24, 24, 24, 50, 24, 24)),
     {{233, 3300}, {257, 3300}, {247, 3300}}},
    {9032, names::k09032, 1, 3, 50, Races(RACE_HUMAN, RACE_FLYER, RACE_INSECT),
     Affinities(100, 100, 160, 160, 160, 80, 80, 80, 100),
     Resistances(AilmentResistances(200, 60, 20, 20, 100, 60, 100), DebuffResistances(0, 0, 24, 0, 48, 48, 0)),
     {{522, 10000}, {241, 3300}, {229, 3300}}},
    {9037, kForestElder, 1, 3, 80, Races(RACE_TREE, RACE_DIVINE), kForestElderAffinities, kForestElderResistances,
     {{552, 10000}, {215, 5000}}},
    {9040, names::k09040, 1, 4, 50, Races(RACE_HUMAN, RACE_FLYER, RACE_INSECT),
     Affinities(66, 200, 200, 200, 140, 100, 100, 66, 100),
     Resistances(AilmentResistances(0, 200, 20, 40, 0, 0, 80), DebuffResistances(0, 0, 0, 0, 0, 0, 0)),
     {{522, 10000}, {552, 5000}, {242, 3300}, {258, 3300}}},
    {9041, "改造からくり人形", 1, 4, 30, Races(RACE_HUMAN, RACE_INORGANIC),
     Affinities(100, 100, 100, 100, 100, 100, 100, 100, 100),
     Resistances(AilmentResistances(50, 50, 50, 50, 50, 50, 50), DebuffResistances(50, 50, 50, 50, 50, 50, 50)),
     {{571, 10000}, {572, 2000}, {523, 5000}, {211, 2500}}},
    {9042, "クイル", 1, 4, 50, Races(RACE_HUMAN),
     Affinities(1000, 60, 80, 100, 100, 80, 200, 100, 100),
     Resistances(AilmentResistances(20, 60, 40, 60, 0, 0, 200), DebuffResistances(20, 20, 20, 20, 40, 20, 20)),
     {{539, 10000}, {540, 3300}, {14, 5000}, {805, 5000}}},
    {9050, names::k09050, 1, 5, 100, Races(RACE_HUMAN, RACE_MONSTER, RACE_AQUATIC),
     Affinities(200, 200, 100, 100, 120, 100, 100, 70, 100),
     Resistances(AilmentResistances(60, 80, 40, 100, 0, 40, 200), DebuffResistances(0, 0, 0, 0, 50, 0, 0)),
     {{268, 3300}, {803, 3300}, {512, 6600}, {570, 6600}, {542, 10000}}},
    {9051, "ヴェスナ", 1, 5, 50, Races(RACE_HUMAN, RACE_MONSTER, RACE_AQUATIC),
     Affinities(75, 100, 100, 100, 200, 50, 300, 100, 100),
     Resistances(AilmentResistances(0, 66, 0, 66, 0, 0, 500), DebuffResistances(0, 0, 0, 0, 0, 0, 0)),
     {{16, 2500}, {552, 5000}, {511, 10000}, {512, 5000}}},
    {9060, names::k09060, 1, 6, 50, Races(RACE_TREE, RACE_AQUATIC, RACE_INORGANIC),
     Affinities(300, 200, 50, 100, 100, 100, 50, 200, 100),
     Resistances(AilmentResistances(0, 80, 0, 40, 0, 0, 200), DebuffResistances(0, 100, 0, 100, 0, 50, 50)),
     {{211, 5000}, {219, 5000}, {503, 5000}, {531, 5000}, {572, 5000}}},
    // its first three drops are also what it leaves behind when it flees
    {9061, "ニラ", 1, 6, 50, Races(RACE_HUMAN, RACE_DIVINE),
     Affinities(100, 100, 100, 100, 200, 200, 200, 150, 100),
     Resistances(AilmentResistances(60, 100, 0, 100, 100, 0, 10000), DebuffResistances(0, 0, 0, 0, 0, 0, 0)),
     {{803, 10000}, {804, 10000}, {805, 10000}, {292, 10000}}},
};

// id, kind, the actions by the draw r (highest r, action, target[, level]); for the kinds
// that follow the turn, the actions of that turn and then those of the other turns
constexpr ScriptRow kScripts[] = {
    {9004, SCRIPT_COUNTS_TURNS, {{99, 10000, PICK_FIRST_BIASED}}},
    {9030, SCRIPT_COUNTS_TURNS, {{19, 20015, PICK_EVEN}, {39, 20017, PICK_EVEN}, {59, 20019, PICK_EVEN},
                                 {99, 20027, PICK_EVEN}}},
    {9032, SCRIPT_ODD_TURNS, {{59, 20030, PICK_FIRST_BIASED}, {99, 20031, PICK_FIRST_BIASED, 3}},
                             {{99, 20015, PICK_FIRST_BIASED}}},
    {9040, SCRIPT_ODD_TURNS, {{99, 20044, PICK_FIRST}},
                             {{19, 20015, PICK_FIRST_BIASED},
                              {39, 10000, PICK_FIRST_BIASED},
                              {69, 20036, PICK_FIRST_BIASED},
                              {99, 20028, PICK_FIRST_BIASED}}},
    {9041, SCRIPT_COUNTS_TURNS, {{99, 20028, PICK_FIRST_BIASED}}},
};

}  // namespace
}  // namespace floor_boss_rows_01_06

// The scripts that change with the turn or the HP.

template <>
void CBossEnemy<9001>::ChooseAction() {
    // An entry holds the highest r it covers, so its share is the gap from the entry before. With
    // r from 0 to 99, 0-39 gives 10000, 40-79 gives 20000 and 80-99 gives 20007. The last bound
    // has to stay 99, or some draws would match no entry.
    LitterCaller(*this, 1, {{39, 10000, PICK_FIRST_BIASED}, {79, 20000, PICK_FIRST_BIASED},
                            {99, 20007, PICK_FIRST_BIASED}});
}

// Works down a list of priorities and returns at the first that applies: the one-off 528, the two
// charge-and-strike pairs, then the ordinary draw. A fall from 90% to 15% HP in one blow is
// therefore answered over five turns: 528, 10060, 527, 10060, 527.
template <>
void CBossEnemy<9002>::ChooseAction() {
    // Two charges, each followed by its strike on the next turn.
    const TurnStart t = DrawThenCount(*this);
    if (Once(*this, 10, HpBelow(*this, 80))) return Act(*this, 528, PICK_FIRST_BIASED);
    // Phase 11 is finished before phase 12 is looked at, so the second charge cannot come between
    // the first charge and its strike, even when HP is already under 20%.
    for (int phase : {11, 12}) {
        if (Once(*this, phase, HpBelow(*this, phase == 11 ? 60 : 20))) return Act(*this, 10060, AT_SELF);
        // Relies on Once having left 1 in the slot on the turn of the charge. HP is not tested
        // again, so healing above the threshold does not cancel the strike. The 2 written below
        // ends the pair; left at 1, the strike would be repeated on later turns.
        if (aiMemory[phase] == 1) {
            Act(*this, 527, PICK_FIRST_BIASED);
            aiMemory[phase] = 2;
            return;
        }
    }
    if (!HpBelow(*this, 60)) return Act(*this, t.r <= 49 ? 10000 : 525, PICK_FIRST_BIASED);
    ActByDraw(*this, t.r, {{42, 10000, PICK_FIRST_BIASED}, {85, 525, PICK_FIRST_BIASED}, {99, 528, PICK_FIRST_BIASED}});
}

// One-off actions at 80, 60, 40 and 24% HP go ahead of the draw tables, one per turn. If HP drops
// from 90% to 20% at once, the next five turns bring 575, 576, 577, 10060 and 578, and then the
// tables resume.
template <>
void CBossEnemy<9003>::ChooseAction() {
    // r is drawn and the turn counted before the early returns, so a turn spent on a one-off
    // action still uses up a draw and still counts.
    const TurnStart t = DrawThenCount(*this);
    if (Once(*this, 10, HpBelow(*this, 80))) return Act(*this, 575, PICK_FIRST_BIASED);
    if (Once(*this, 11, HpBelow(*this, 60))) return Act(*this, 576, PICK_FIRST_BIASED);
    if (Once(*this, 12, HpBelow(*this, 40))) return Act(*this, 577, PICK_FIRST_BIASED);
    if (Once(*this, 13, HpBelow(*this, 24))) return Act(*this, 10060, AT_SELF);
    // 1 means that 10060 has been used and 578 is due. Nothing can come between the two: slot 13
    // is reached below 24% HP, when the three one-offs above it are already spent.
    if (aiMemory[13] == 1) {
        Act(*this, 578, PICK_FIRST_BIASED);
        aiMemory[13] = 2;
        return;
    }
    constexpr int P = PICK_FIRST_BIASED;
    // The bands begin at 81, 61 and 41, one above the one-off thresholds. Between 80 and 81% HP
    // the second table already applies, so 575 can be drawn there ahead of its one-off use.
    if (!HpBelow(*this, 81)) return ActByDraw(*this, t.r, {{24, 20011, P}, {49, 20013, P}, {74, 20015, P}, {99, 20017, P}});
    if (!HpBelow(*this, 61)) {
        return ActByDraw(*this, t.r, {{17, 20011, P}, {35, 20013, P}, {53, 20015, P}, {71, 20017, P}, {99, 575, P}});
    }
    if (!HpBelow(*this, 41)) {
        return ActByDraw(*this, t.r,
                         {{15, 20011, P}, {31, 20013, P}, {47, 20015, P}, {59, 20017, P}, {89, 575, P}, {99, 576, P}});
    }
    // Below 41%, 577 takes the place of 576 in the draw. 575 is now the likeliest at 40 in 100 (r
    // 48-87), against 12 for each of the others.
    ActByDraw(*this, t.r, {{11, 20011, P}, {23, 20013, P}, {35, 20015, P}, {47, 20017, P}, {87, 575, P}, {99, 577, P}});
}

// Four HP bands are tested from the top down, so a test needs to name just the lower edge of its
// band: 76, 34, 16, then the rest. The one-offs at 40 and 25% fall inside the second and third
// bands and take the place of that turn's draw.
template <>
void CBossEnemy<9031>::ChooseAction() {
    const TurnStart t = DrawThenCount(*this);
    if (Once(*this, 10, HpBelow(*this, 40))) return Act(*this, 552, PICK_EVEN);
    if (Once(*this, 11, HpBelow(*this, 25))) return Act(*this, 553, PICK_FIRST_BIASED);
    constexpr int P = PICK_FIRST_BIASED;
    if (!HpBelow(*this, 76)) {
        return ActByDraw(*this, t.r, {{19, 10000, P}, {39, 20028, P}, {59, 20008, PICK_EVEN}, {99, 550, PICK_FIRST}});
    }
    if (!HpBelow(*this, 34)) {
        return ActByDraw(*this, t.r, {{9, 10000, P}, {19, 20028, P}, {29, 20008, PICK_EVEN}, {74, 550, PICK_FIRST},
                                      {99, 551, PICK_EVEN}});
    }
    // 10000 is no longer drawn from here down. 553 enters with 10 in 100 (r 60-69), so between 25
    // and 34% it can appear before its one-off use.
    if (!HpBelow(*this, 16)) {
        return ActByDraw(*this, t.r, {{44, 550, PICK_FIRST}, {59, 551, PICK_EVEN}, {69, 553, P}, {79, 20029, AT_SELF},
                                      {89, 20028, P}, {99, 20008, PICK_EVEN}});
    }
    ActByDraw(*this, t.r, {{39, 550, PICK_FIRST}, {59, 551, PICK_EVEN}, {79, 553, P}, {99, 20029, AT_SELF, 15}});
}

template <>
void CBossEnemy<9037>::ChooseAction() {
    // 9037 has no row of its own in kScripts; it looks up the row of 9030 by id and runs it on
    // itself. Editing or removing that row affects both bosses.
    RunScriptRow(*this, BossSet::Rows().FindScript(9030));  // the script of its stronger form
}

template <>
void CBossEnemy<9042>::ChooseAction() {
    // aiMemory[20] is written by the battle once it has kept the unit alive at 1 HP.
    const TurnStart t = DrawThenCount(*this);
    // Odd turns go to 20045 whatever the HP, so everything below runs on even turns alone. A
    // threshold crossed on turn 3 is answered on turn 4 at the earliest.
    if (t.turn % 2 == 1) return Act(*this, 20045, AT_SELF, 6);
    if (aiMemory[20] == 1) {
        Act(*this, 582, PICK_FIRST_BIASED);
        aiMemory[12] = 2;
        return;
    }
    if (Once(*this, 10, HpBelow(*this, 75))) return Act(*this, 581, PICK_FIRST_BIASED);
    // The 25% test stands before the 30% one. Once slot 10 is used, a fall from 50% to 20% gives
    // this 581 first and 20043 on the next even turn, while a fall to 28% gives 20043 first.
    if (Once(*this, 11, HpBelow(*this, 25))) return Act(*this, 581, PICK_FIRST_BIASED);
    if (Once(*this, 12, HpBelow(*this, 30))) return Act(*this, 20043, PICK_FIRST_BIASED);
    constexpr int P = PICK_FIRST_BIASED;
    // Strictly above half: with the 18344 max HP of kStats the limit is 9172, so 9173 HP still
    // uses this table and 9172 the one below, where 20042 is no longer drawn.
    if (hp > stats[STAT_MAX_HP] * 50 / 100) {
        return ActByDraw(*this, t.r, {{14, 20011, PICK_EVEN}, {29, 20012, P}, {44, 10000, P}, {59, 20028, P},
                                      {79, 20042, P}, {99, 580, P}});
    }
    ActByDraw(*this, t.r, {{9, 20011, PICK_EVEN}, {19, 10000, P}, {49, 580, P}, {74, 20028, P}, {99, 20012, P}});
}

template <>
void CBossEnemy<9050>::ChooseAction() {
    // The shares are 20, 40, 25 and 15 in 100. 9304 runs the same helper with a table of its own,
    // so a change to ChargedSeries reaches both bosses.
    ChargedSeries(*this, {{19, 10000, PICK_FIRST_BIASED}, {59, 20042, PICK_FIRST_BIASED},
                          {84, 20049, PICK_FIRST_BIASED}, {99, 20013, PICK_FIRST_BIASED}});
}

template <>
void CBossEnemy<9051>::ChooseAction() {
    // It answers ailments and lowered statistics on the unit whose turn it is.
    const TurnStart t = DrawThenCount(*this);
    // Without a battle, or when UnitAt yields no unit, the reactions are skipped and the script
    // goes on with its HP thresholds.
    if (const CUnit* a = battle != nullptr ? UnitAt(*this, battle->actorSlot) : nullptr) {
        const StateValue* v = a->stateValues;
        // Ailments are tested first, so silence together with lowered ATK leads to 20051 and not
        // 20052. Both reactions also go ahead of the 605 thresholds, which then wait for a later
        // turn on which HP is still below them.
        if (v[STATE_HEAVY].value > 0 || v[STATE_TERROR].value > 0 || v[STATE_SILENCE].value > 0) {
            return Act(*this, 20051, AT_SELF);
        }
        // One of the five below 0 is enough. ACC and EVA are not in the list, so lowering those
        // brings no answer.
        for (int k : {STATE_ATK, STATE_DEF, STATE_MAG, STATE_MND, STATE_SPD}) {
            if (v[k].value < 0) return Act(*this, 20052, AT_SELF);
        }
    }
    if (Once(*this, 10, HpBelow(*this, 66))) return Act(*this, 605, PICK_FIRST_BIASED);
    if (Once(*this, 11, HpBelow(*this, 33))) return Act(*this, 605, PICK_FIRST_BIASED);
    constexpr int P = PICK_FIRST_BIASED;
    constexpr int E = PICK_EVEN;
    if (!HpBelow(*this, 50)) {
        return ActByDraw(*this, t.r,
                         {{11, 606, P}, {23, 607, P}, {42, 20022, E}, {61, 20023, E}, {80, 20010, E}, {99, 20011, E}});
    }
    // Below half HP, 606 and 607 double from 12 to 24 in 100 each and the four PICK_EVEN actions
    // shrink from 19 each to 12, 12, 14 and 8. 605 can now come from the draw as well, on r 94-99.
    ActByDraw(*this, t.r,
              {{23, 606, P}, {47, 607, P}, {59, 20022, E}, {71, 20023, E}, {85, 20010, E}, {93, 20011, E}, {99, 605, P}});
}

template <>
void CBossEnemy<9060>::ChooseAction() {
    // These amounts belong with the 3600 DEF and MND in the kStats row of 9060, so adjust them
    // together. 9305 uses the same helper with 10000 and 100000 against a start of 200000.
    ShellShedder(*this, 300, 300);
}

template <>
void CBossEnemy<9061>::ChooseAction() {
    // From turn 11 on it flees, leaving its keepsakes when it is hurt.
    const TurnStart t = DrawThenCount(*this);
    if (t.turn <= 10) return Act(*this, 20057, PICK_FIRST_BIASED);
    Act(*this, 10071, AT_SELF);
    // At 66% HP or more nothing is left behind. The item ids are written out here apart from the
    // drops in kTraits, so a change to one list has to be repeated in the other.
    if (HpBelow(*this, 66) && battle != nullptr) {
        for (int item : {803, 804, 805}) battle->AddLoot(item);
    }
}

namespace floor_boss_rows_01_06 {
namespace {

// Stands below the ChooseAction specialisations because naming NewBossEnemy<id> can instantiate
// the class, and C++ wants a member specialised before a use that would instantiate the general
// one. A new boss needs an entry here as well as its stats and traits, and either a specialisation
// or a row in kScripts; the ids above have one or the other.
constexpr EnemyClass kClasses[] = {
    {9001, NewBossEnemy<9001>}, {9002, NewBossEnemy<9002>}, {9003, NewBossEnemy<9003>},
    {9004, NewBossEnemy<9004>}, {9030, NewBossEnemy<9030>}, {9031, NewBossEnemy<9031>},
    {9032, NewBossEnemy<9032>}, {9037, NewBossEnemy<9037>}, {9040, NewBossEnemy<9040>},
    {9041, NewBossEnemy<9041>}, {9042, NewBossEnemy<9042>}, {9050, NewBossEnemy<9050>},
    {9051, NewBossEnemy<9051>}, {9060, NewBossEnemy<9060>}, {9061, NewBossEnemy<9061>},
};

}  // namespace
}  // namespace floor_boss_rows_01_06

// Hands out the tables of this set as pointers with their lengths. The record is built on the
// first call and shared by later ones; the arrays it points to are static too, so the reference
// stays valid. std::size takes the lengths from the arrays, so added rows need no count changed.
// The pairs must keep the order stats, traits, scripts, classes.
const EnemyFamily& bosses::FloorBosses01To06() {
    using namespace floor_boss_rows_01_06;
    static const EnemyFamily family = {kStats,   (int)std::size(kStats),   kTraits,  (int)std::size(kTraits),
                                       kScripts, (int)std::size(kScripts), kClasses, (int)std::size(kClasses),
                                       1};
    return family;
}
