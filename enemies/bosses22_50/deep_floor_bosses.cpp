// The bosses of basement floors 47 to 50 and of tree floor 22 (ids
// 9400-9413): the four lords of the deep floors, the beast and the fallen
// knight, the four-form fiend and the guard stones it calls in. Their
// statistics, fixed data and action scripts.
#include <iterator>

#include "battle/battle.h"
#include "enemies/bosses22_50/bosses22_50_names.h"
#include "enemies/bosses22_50/bosses22_50_set.h"
#include "platform/platform.h"

using namespace bosses22_50;

namespace deep_boss_rows {
namespace {

// id, variants, level, max HP, ATK, DEF, MAG, MND, SPD, EVA, ACC, EXP, money
constexpr EnemyStats kStats[] = {
    {9400, UpTo(1), 240, 1940000, 129999, 1150000, 19999, 650000, 760, 5, 100, 500000, 88000},
    {9401, UpTo(1), 400, 29190000, 97666, 147777, 207666, 496666, 2176, 16, 177, 1448000, 320000},
    {9402, UpTo(1), 488, 19200000, 500000, 660000, 180000, 440000, 2800, 6, 124, 3505000, 650000},
    {9403, UpTo(1), 799, 60000000, 766000, 500000, 766000, 1500000, 3580, 12, 256, 9999999, 999999},
    {9410, UpTo(1), 210, 8761600, 52000, 12000, 52000, 240000, 1000, 8, 120, 369900, 89800},
    {9411, UpTo(1), 199, 3880000, 35600, 46600, 18800, 36600, 1280, 10, 144, 150000, 44000},
    {9411, Is(2), 229, 9880000, 39800, 36600, 18800, 26600, 6000, 10, 144, 200000, 70000},
    {9412, UpTo(1), 240, 4880000, 45999, 132000, 45999, 132000, 5000, 8, 144, 418990, 98990},
    {9413, UpTo(1), 200, 1276788, 24400, 100000, 24400, 63220, 500, 1, 100, 0, 0},
};

// id, name, picture archive and prefix, shadow, races,
//  affinities (fire/cold/wind/nature/mystic/spirit/dark/physical/void),
//  resistances (ailments: poison/paralysis/heavy/shock/terror/silence/death;
//  debuffs: ATK/DEF/MAG/MND/SPD/ACC/EVA), drops (item, rate), picture file
const EnemyTraits kTraits[] = {
    {9400, "奈落の門竜", 3, 50, 100, Races(RACE_INORGANIC, RACE_ONI, RACE_DRAGON),
     Affinities(150, 150, 150, 150, 50, 60, 250, 200, 100),
     Resistances(AilmentResistances(20, 100, 40, 1000, 40, 40, 1000), DebuffResistances(100, 200, 100, 0, 200, 100, 100)),
     {{378, 3300}, {397, 2500}, {576, 5000}}},
    {9401, "根底の鬼神", 3, 49, 60, Races(RACE_ONI, RACE_DIVINE), Affinities(150, 66, 66, 100, 200, 200, 100, 100, 100),
     Resistances(AilmentResistances(0, 320, 0, 320, 0, 0, 1000), DebuffResistances(0, 0, 0, 0, 0, 0, 0)),
     {{391, 4000}, {392, 4000}}},
    {9402, "黒鉄の審問官", 3, 48, 60, Races(RACE_INORGANIC, RACE_DIVINE),
     Affinities(70, 100, 50, 100, 100, 200, 200, 200, 100),
     Resistances(AilmentResistances(50, 88, 0, 110, 200, 0, 1000), DebuffResistances(300, 0, 300, 0, 300, 300, 300)),
     {{402, 3300}, {405, 3300}}},
    {9403, "底なしの混沌", 3, 47, 120, Races(RACE_DIVINE, RACE_OTHER),
     Affinities(100, 100, 100, 100, 100, 100, 100, 100, 100),
     Resistances(AilmentResistances(100, 100, 100, 1000, 100, 100, 1000), DebuffResistances(25, 25, 25, 25, 50, 100, 100)),
     {}},
    {9410, "獄の双頭獣", 3, 48, 50, Races(RACE_MONSTER, RACE_BEAST), Affinities(150, 150, 50, 150, 150, 150, 150, 150, 100),
     Resistances(AilmentResistances(100, 75, 20, 1000, 40, 100, 1000), DebuffResistances(80, 80, 80, 80, 80, 80, 80)),
     {{381, 3300}, {411, 1000}}},
    // its drops come with the second fight's set (the set's last step)
    {9411, "堕ちた聖騎士", 3, 47, 60, Races(RACE_HUMAN, RACE_DIVINE), Affinities(200, 80, 164, 100, 100, 150, 100, 66, 100),
     Resistances(AilmentResistances(24, 200, 100, 80, 24, 64, 500), DebuffResistances(75, 66, 66, 66, 200, 100, 100)),
     {}},
    {9412, names::k09412, 3, 22, 100, Races(RACE_HUMAN, RACE_DIVINE), Affinities(150, 150, 150, 150, 75, 100, 100, 75, 100),
     Resistances(AilmentResistances(20, 30, 20, 90, 20, 20, 1000), DebuffResistances(20, 20, 20, 20, 250, 100, 100)),
     {{366, 10000}}, names::k09412Picture},
    {9413, "魔神の護石", 3, 22, 0, Races(RACE_INORGANIC, RACE_DRAGON, RACE_DIVINE),
     Affinities(100, 100, 100, 100, 100, 100, 100, 100, 100),
     Resistances(AilmentResistances(100, 100, 100, 1000, 100, 100, 1000), DebuffResistances(100, 0, 100, 0, 100, 100, 100)),
     {}},
};

constexpr int P = PICK_FIRST_BIASED;

// id, kind, the actions by the draw r (highest r, action, target[, level])
constexpr ScriptRow kScripts[] = {
    {9400, SCRIPT_COUNTS_TURNS, {{15, 20090, PICK_FIRST, 10}, {59, 20131, P}, {79, 20189, P, 30}, {99, 20190, P, 50}}, {}},
    // the guard stones strengthen the fiend's side, never the party
    {9413, SCRIPT_COUNTS_TURNS,
     {{14, 20085, P},
      {29, 20063, P, 20},
      {44, 20065, P, 20},
      {59, 20067, P, 20},
      {79, 20180, PICK_OWN_SIDE, 40},
      {99, 20182, PICK_OWN_SIDE}},
     {}},
};

// An ailment present (states 0-6 above 0) or a statistic lowered (states
// 10-16 below 0); a raised statistic does not count.
bool Weakened(const CUnit& u) {
    for (int k = STATE_POISON; k <= STATE_DEATH; k++) {
        if (u.stateValues[k].value > 0) return true;
    }
    for (int k = STATE_ATK; k <= STATE_EVA; k++) {
        if (u.stateValues[k].value < 0) return true;
    }
    return false;
}

// Clears the values (not the auxiliary values) of the ailments and modifiers.
void ClearConditions(CUnit& u) {
    for (int k = STATE_POISON; k <= STATE_DEATH; k++) u.stateValues[k].value = 0;
    for (int k = STATE_ATK; k <= STATE_EVA; k++) u.stateValues[k].value = 0;
}

// HP as a whole percentage of the maximum, truncated.
int HpPercent(const CUnit& u) {
    return u.stats[STAT_MAX_HP] > 0 ? (int)(u.hp * 100 / u.stats[STAT_MAX_HP]) : 0;
}

}  // namespace
}  // namespace deep_boss_rows

// ---- scripts

template <>
void CLateBossEnemy<9401>::ChooseAction() {
    using namespace deep_boss_rows;
    const TurnStart t = DrawThenCount(*this);
    if (t.turn % 2 == 0 && Weakened(*this)) return Act(*this, 20191, P);
    if (Once(*this, 10, HpBelow(*this, 66))) return Act(*this, 20152, P);
    ActByDraw(*this, t.r,
              {{29, 20018, P}, {44, 20019, P}, {59, 20093, P}, {69, 20103, P}, {79, 20143, P}, {89, 20152, P},
               {99, 20153, P}});
}

template <>
void CLateBossEnemy<9402>::ChooseAction() {
    // Every third turn from the first it answers its own raised guard or
    // raises it; once below 30 % it concentrates and strikes on its next
    // turn that is not such a turn.
    using namespace deep_boss_rows;
    const TurnStart t = DrawThenCount(*this);
    int64_t& charge = aiMemory[10];
    if (t.turn % 3 == 1) {
        if (stateValues[STATE_DEF].value > 0 || stateValues[STATE_MND].value > 0) {
            return Act(*this, 20192, AT_SELF, 24);
        }
        return Act(*this, 20193, AT_SELF);
    }
    if (charge == 0 && HpBelow(*this, 30)) {
        charge = 1;
        return Act(*this, 10060, AT_SELF);
    }
    if (charge == 1) {
        charge = 2;
        return Act(*this, 20194, P, 14);
    }
    if (HpBelow(*this, 50)) {
        return ActByDraw(*this, t.r,
                         {{29, 10000, PICK_FIRST}, {54, 20174, PICK_FIRST}, {69, 20103, P}, {84, 20039, P},
                          {99, 20182, P, 5}});
    }
    ActByDraw(*this, t.r,
              {{29, 10000, PICK_FIRST}, {49, 20174, PICK_FIRST}, {59, 20103, P}, {69, 20039, P}, {79, 20055, P},
               {89, 20108, P}, {99, 20182, P, 1}});
}

template <>
void CLateBossEnemy<9403>::ChooseAction() {
    using namespace deep_boss_rows;
    const TurnStart t = DrawThenCount(*this);  // r is not used
    switch (t.turn % 3) {
    case 1: return Act(*this, 20110, PICK_FIRST);
    case 2: return Act(*this, 20167, P);
    default: return Act(*this, 20156, P);
    }
}

template <>
void CLateBossEnemy<9410>::ChooseAction() {
    using namespace deep_boss_rows;
    const TurnStart t = DrawThenCount(*this);
    int64_t& guardWait = aiMemory[10];
    int64_t& shiftWait = aiMemory[11];
    guardWait -= 1;
    shiftWait -= 1;
    if (HpBelow(*this, 84) && guardWait <= 0) {
        Act(*this, 748, P);
        guardWait = 5;
        // it turns its guard from one defence to the other
        const bool physical = stats[STAT_DEF] <= 200000;
        stats[STAT_DEF] = physical ? 240000 : 12000;
        stats[STAT_MND] = physical ? 12000 : 240000;
        return;
    }
    if (HpBelow(*this, 70) && shiftWait <= 0) {
        Act(*this, 747, P);
        shiftWait = 8;
        // one of the eight elements fire to physical becomes its strength
        for (int e = ELEMENT_FIRE; e <= ELEMENT_PHYSICAL; e++) stats[STAT_AFFINITY + e] = 150;
        stats[STAT_AFFINITY + RandomInt(7)] = 60;
        return;
    }
    const int h = HpPercent(*this);
    if (RandomInt(99) >= h + 20) return ActByDraw(*this, t.r, {{49, 746, P}, {99, 745, P}});
    ActByDraw(*this, t.r,
              {{9, 746, P}, {19, 745, P}, {29, 20016, P}, {39, 20144, AT_SELF, 10}, {54, 20108, P}, {69, 20078, P},
               {84, 20060, P}, {99, 20061, P}});
}

template <>
void CLateBossEnemy<9411>::ChooseAction() {
    // Only the second fight's set (level 200 and more) uses the refills and
    // the first list.
    using namespace deep_boss_rows;
    const TurnStart t = DrawThenCount(*this);
    const bool second = level >= 200;
    if (t.turn % 8 == 0) return Act(*this, 20201, AT_SELF, stateValues[98].value + 1);
    if (Once(*this, 10, second && HpBelow(*this, 60))) return Act(*this, 20202, AT_SELF);
    if (Once(*this, 11, second && HpBelow(*this, 12))) return Act(*this, 20202, AT_SELF);
    const int u = RandomInt(99);
    if (u >= HpPercent(*this) && second) {
        return ActByDraw(*this, t.r, {{23, 750, P}, {47, 751, P}, {71, 752, P}, {85, 20121, PICK_FIRST}, {99, 753, P}});
    }
    ActByDraw(*this, t.r,
              {{11, 753, P}, {23, 750, P}, {35, 751, P}, {47, 752, P}, {55, 20121, PICK_FIRST}, {61, 20161, P},
               {69, 20083, P}, {79, 20042, P}, {95, 10000, P}, {99, 20182, P, 61}});
}

template <>
void CLateBossEnemy<9412>::ChooseAction() {
    // Its scripted turns (opening, interludes, the summoning and what follows
    // it) neither draw nor count; only an ordinary turn does.
    using namespace deep_boss_rows;
    int64_t& phase = aiMemory[10];
    int64_t& guardStep = aiMemory[20];
    int64_t& interlude4 = aiMemory[30];
    int64_t& interlude1 = aiMemory[31];
    int64_t& interlude2 = aiMemory[32];
    if (phase == 0) {
        Act(*this, 20205, AT_SELF, 14);
        phase = 1;
        interlude1 = 1;
        interlude2 = 1;
        stats[STAT_DEF] = 9600;
        stats[STAT_MND] = 132000;
        stats[STAT_SPD] = 1400;
        stats[STAT_AFFINITY + (int)ELEMENT_SPIRIT] = 1000;
        stats[STAT_AFFINITY + (int)ELEMENT_DARK] = 50;
        stats[STAT_AILMENT_RESIST + (int)STATE_PARALYSIS] = 90;
        ClearConditions(*this);
        return;
    }
    if (phase == 1 && interlude1 == 1) {
        interlude1 = 0;
        return Act(*this, 20203, AT_SELF, 12);
    }
    if (phase == 2 && interlude2 == 1) {
        interlude2 = 0;
        return Act(*this, 20204, AT_SELF, 12);
    }
    if (phase == 3 && guardStep == 0) {
        guardStep = 1;
        return Act(*this, 20208, AT_SELF, 14);
    }
    if (phase == 3 && guardStep == 2) {
        Act(*this, 20214, AT_SELF, 14);
        stats[STAT_AILMENT_RESIST + (int)STATE_PARALYSIS] = 30;
        phase = 4;
        interlude4 = 1;
        ClearConditions(*this);
        return;
    }
    if (phase == 3 && guardStep == 1 && UnitAt(*this, 12) == nullptr && UnitAt(*this, 14) == nullptr) {
        guardStep = 2;
        return Act(*this, 756, P);
    }
    if (phase == 3 && guardStep == 1) return Act(*this, 20215, AT_SELF, 18);
    if (phase == 4 && interlude4 == 1) {
        interlude4 = 0;
        return Act(*this, 20207, AT_SELF, 14);
    }
    const TurnStart t = DrawThenCount(*this);
    interlude4 = 1;
    interlude1 = 1;
    interlude2 = 1;
    if (phase == 1) {
        if (t.turn % 4 == 0) return Act(*this, 20186, P);
        return ActByDraw(*this, t.r,
                         {{21, 20020, P}, {32, 20021, P}, {43, 20093, P}, {54, 20103, P}, {65, 20108, PICK_EVEN},
                          {76, 20067, P, 40}, {87, 20130, P, 15}, {99, 20134, P}});
    }
    if (phase == 2) {
        if (t.turn % 7 == 0) return Act(*this, 20191, P);
        return ActByDraw(*this, t.r,
                         {{11, 10000, P}, {23, 20100, PICK_FIRST}, {35, 20171, PICK_FIRST, 10}, {47, 20148, PICK_FIRST},
                          {59, 20067, P, 40}, {71, 20101, P}, {83, 20102, PICK_EVEN}, {99, 20189, P}});
    }
    // phase 4 (the last)
    ActByDraw(*this, t.r,
              {{7, 20093, P}, {15, 20103, P}, {24, 20108, P}, {32, 20130, P}, {40, 20134, P}, {49, 20067, P, 40},
               {57, 20100, PICK_FIRST}, {65, 20171, PICK_FIRST, 10}, {74, 20148, PICK_FIRST}, {82, 20101, P},
               {90, 20102, PICK_EVEN}, {99, 20189, P}});
}

namespace deep_boss_rows {
namespace {

constexpr EnemyClass kClasses[] = {
    {9400, NewLateBossEnemy<9400>}, {9401, NewLateBossEnemy<9401>}, {9402, NewLateBossEnemy<9402>},
    {9403, NewLateBossEnemy<9403>}, {9410, NewLateBossEnemy<9410>}, {9411, NewLateBossEnemy<9411>},
    {9412, NewLateBossEnemy<9412>}, {9413, NewLateBossEnemy<9413>},
};

}  // namespace
}  // namespace deep_boss_rows

const EnemyFamily& bosses22_50::DeepFloorBosses() {
    using namespace deep_boss_rows;
    static const EnemyFamily family = {kStats,  (int)std::size(kStats), kTraits,  (int)std::size(kTraits),
                                       kScripts, (int)std::size(kScripts), kClasses, (int)std::size(kClasses),
                                       1};
    return family;
}
