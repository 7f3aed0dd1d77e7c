// The bosses of tree floors 5 to 9 (ids 9070-9094) and the units they call
// in: their statistics sets by variant, their fixed data (picture, shadow,
// races, affinities, resistances, drops) and their action scripts.
#include <iterator>

#include "battle/battle.h"
#include "enemies/bosses01_06/boss_names.h"
#include "enemies/bosses01_06/boss_scripts.h"
#include "enemies/bosses05_20/bosses05_20_names.h"
#include "enemies/bosses05_20/bosses05_20_set.h"
#include "enemies/bosses05_20/later_boss_scripts.h"
#include "platform/platform.h"

using namespace bosses05_20;

namespace floor_boss_rows_05_09 {
namespace {

// id, variants, level, max HP, ATK, DEF, MAG, MND, SPD, EVA, ACC, EXP, money
constexpr EnemyStats kStats[] = {
    {9070, UpTo(1), 22, 18980, 100, 100, 500, 3600, 150, 0, 200, 480, 288},
    {9071, UpTo(1), 26, 22200, 100, 4000, 550, 400, 155, 0, 200, 566, 312},
    {9072, UpTo(1), 26, 22200, 100, 1200, 550, 1200, 155, 0, 200, 566, 312},
    {9073, UpTo(1), 30, 25600, 100, 5000, 620, 900, 160, 0, 200, 632, 366},
    {9074, UpTo(1), 30, 25600, 100, 800, 660, 4000, 200, 0, 200, 632, 366},
    {9075, UpTo(1), 35, 54800, 1240, 1600, 800, 1600, 196, 0, 108, 2880, 400},
    {9076, UpTo(1), 32, 41500, 450, 720, 800, 1440, 184, 8, 100, 2240, 640},
    // the puppets of variant 2 are the ones the shadow of their maker calls
    {9077, UpTo(1), 25, 4800, 624, 1800, 100, 600, 112, 10, 100, 0, 0},
    {9077, Is(2), 170, 600000, 37600, 30000, 100, 5000, 300, 10, 125, 0, 0},
    {9078, UpTo(1), 25, 3600, 100, 600, 580, 1800, 100, 2, 120, 0, 0},
    {9078, Is(2), 170, 360000, 100, 5000, 28800, 30000, 500, 10, 125, 0, 0},
    {9079, UpTo(1), 30, 6244, 680, 960, 680, 960, 104, 2, 100, 0, 0},
    {9079, Is(2), 114, 156666, 12800, 30000, 10000, 30000, 300, 2, 100, 0, 0},
    {9079, Is(3), 900, 3665555, 856000, 650000, 856000, 650000, 56666, 2, 92, 0, 0},
    {9080, UpTo(1), 34, 56600, 600, 1000, 900, 3000, 172, 20, 110, 3000, 500},
    {9081, UpTo(1), 58, 254458, 2320, 2400, 2400, 8000, 256, 2, 120, 7600, 1240},
    // ATK, MAG and SPD hold until its first turn (its script sets them)
    {9090, UpTo(1), 37, 80720, 1000, 1500, 1100, 1500, 200, 20, 100, 4000, 720},
    // one set per number of barriers left standing (0-4), and the form the
    // shadow of roster character 35 calls; variant 0 has none
    {9091, Is(1), 34, 7800, 1000, 1400, 100, 2200, 82, 2, 100, 0, 0},
    {9091, Is(2), 34, 13200, 1000, 2400, 100, 4800, 112, 2, 100, 0, 0},
    {9091, Is(3), 34, 17600, 1000, 2400, 100, 4800, 112, 2, 100, 0, 0},
    {9091, Is(4), 34, 22000, 1000, 2400, 100, 4800, 112, 2, 100, 0, 0},
    {9091, Is(5), 34, 26400, 1000, 2400, 100, 4800, 112, 2, 100, 0, 0},
    {9091, Is(10), 333, 3609999, 99999, 199999, 99999, 279999, 999, 2, 100, 0, 0},
    // its second form (variant 2) is in the rows of that form below
    {9094, UpTo(1), 42, 60000, 1280, 8000, 960, 8000, 194, 2, 100, 4800, 848},
};

// The five crystals share their races and their shadow.
constexpr uint32_t kCrystal = Races(RACE_FLYER, RACE_INORGANIC);
constexpr uint32_t kPuppet = Races(RACE_HUMAN, RACE_INORGANIC);
// 9075 and the saplings it calls share their affinities.
constexpr AffinityList kOniTreeAffinities = Affinities(66, 100, 140, 300, 180, 100, 100, 80, 100);
constexpr AffinityList kNeutral = Affinities(100, 100, 100, 100, 100, 100, 100, 100, 100);

// 9094, roster character 40, fought twice by event 913: its first form
// shows the floor-6 picture of that character, its second the floor-12 one.
constexpr uint32_t kJudgeRaces = Races(RACE_HUMAN, RACE_DIVINE);
constexpr AffinityList kJudgeAffinities = Affinities(100, 100, 100, 100, 200, 200, 200, 150, 100);
constexpr ResistList kJudgeResistances =
    Resistances(AilmentResistances(72, 100, 0, 100, 100, 0, 10000), DebuffResistances(60, 0, 60, 0, 100, 0, 0));

// id, name, picture archive and prefix, shadow, races,
//  affinities (fire/cold/wind/nature/mystic/spirit/dark/physical/void),
//  resistances (ailments: poison/paralysis/heavy/shock/terror/silence/death;
//  debuffs: ATK/DEF/MAG/MND/SPD/ACC/EVA), drops (item, rate), picture file
const EnemyTraits kTraits[] = {
    {9070, names::k09070, 1, 5, 50, kCrystal, Affinities(500, 50, 100, 100, 100, 100, 100, 150, 100),
     Resistances(AilmentResistances(60, 60, 0, 200, 60, 0, 200), DebuffResistances(100, 0, 0, 0, 100, 0, 0)),
     {{539, 10000}, {540, 6600}, {225, 10000}, {226, 2500}, {207, 5000}}},
    {9071, names::k09071, 1, 6, 50, kCrystal, Affinities(50, 500, 100, 100, 100, 100, 100, 150, 100),
     Resistances(AilmentResistances(60, 60, 100, 100, 60, 0, 200), DebuffResistances(0, 100, 0, 0, 100, 0, 0)),
     {{541, 10000}, {542, 6600}, {227, 10000}, {228, 2500}, {211, 5000}}},
    // the one crystal without a first drop at rate 10000
    {9072, names::k09072, 1, 6, 50, kCrystal, Affinities(100, 100, 500, 50, 100, 100, 100, 150, 100),
     Resistances(AilmentResistances(60, 160, 0, 100, 60, 0, 200), DebuffResistances(0, 0, 0, 0, 200, 0, 0)),
     {{544, 6600}, {229, 10000}, {230, 2500}, {223, 5000}}},
    {9073, names::k09073, 1, 7, 50, kCrystal, Affinities(100, 100, 50, 500, 100, 100, 100, 150, 100),
     Resistances(AilmentResistances(160, 60, 0, 100, 60, 0, 200), DebuffResistances(0, 0, 0, 100, 100, 0, 0)),
     {{545, 10000}, {546, 6600}, {231, 10000}, {232, 2500}, {219, 5000}}},
    {9074, "幻光の飛晶", 1, 7, 50, kCrystal, Affinities(100, 100, 100, 100, 500, 100, 100, 50, 100),
     Resistances(AilmentResistances(60, 60, 0, 100, 160, 0, 200), DebuffResistances(0, 0, 1000, 0, 100, 0, 0)),
     {{547, 10000}, {548, 6600}, {233, 10000}, {234, 2500}, {215, 5000}}},
    {9075, bosses::names::k09075, 1, 7, 100, Races(RACE_TREE), kOniTreeAffinities,
     Resistances(AilmentResistances(100, 100, 0, 50, 66, 0, 128), DebuffResistances(0, 0, 0, 0, 60, 60, 60)),
     {{275, 3300}, {212, 3300}, {554, 10000}, {546, 10000}}},
    // roster character 28, who fights with her puppets 9077 and 9078
    {9076, "ベクサ", 1, 7, 66, Races(RACE_HUMAN), Affinities(200, 80, 66, 100, 200, 100, 100, 100, 100),
     Resistances(AilmentResistances(32, 80, 80, 80, 32, 80, 200), DebuffResistances(20, 100, 20, 100, 60, 50, 50)),
     {{552, 7500}, {556, 7500}, {274, 3000}}},
    {9077, "鉄腕の繰り人形", 1, 7, 40, kPuppet, kNeutral,
     Resistances(AilmentResistances(100, 100, 0, 100, 100, 100, 80), DebuffResistances(0, 0, 0, 0, 0, 0, 0)), {}},
    {9078, "魔石の繰り人形", 1, 7, 40, kPuppet, kNeutral,
     Resistances(AilmentResistances(100, 40, 0, 100, 100, 100, 40), DebuffResistances(0, 0, 0, 0, 0, 0, 0)), {}},
    // its drop, for variants 0 and 1 only, is added by its constructor
    {9079, "鬼樹の子", 1, 7, 100, Races(RACE_TREE), kOniTreeAffinities,
     Resistances(AilmentResistances(0, 40, 0, 40, 0, 0, 66), DebuffResistances(0, 0, 0, 0, 0, 0, 0)), {}},
    // roster character 33 in a changed form: the picture is that form's
    {9080, "ガヴォ", 1, 8, 100, Races(RACE_HUMAN, RACE_MONSTER, RACE_FLYER, RACE_AQUATIC),
     Affinities(100, 100, 500, 60, 100, 200, 100, 100, 100),
     Resistances(AilmentResistances(24, 200, 72, 72, 100, 24, 124), DebuffResistances(50, 50, 50, 50, 50, 50, 50)),
     {{269, 3300}, {208, 3300}, {230, 3300}}, "獣化ガヴォ"},
    // roster character 43
    {9081, "ルド", 1, 8, 70, Races(RACE_MONSTER, RACE_TREE), Affinities(80, 60, 100, 1000, 200, 100, 100, 100, 100),
     Resistances(AilmentResistances(128, 128, 24, 48, 128, 80, 128), DebuffResistances(100, 40, 100, 40, 66, 66, 66)),
     {{285, 3300}, {204, 6600}, {509, 3300}, {558, 10000}}},
    // roster character 35, who calls the phantoms 9091
    {9090, "イヴォ", 1, 9, 80, Races(RACE_MONSTER, RACE_BEAST), Affinities(100, 40, 132, 132, 200, 200, 80, 100, 100),
     Resistances(AilmentResistances(24, 96, 72, 32, 200, 72, 200), DebuffResistances(24, 48, 24, 48, 24, 50, 50)),
     {{270, 3300}, {512, 10000}, {560, 10000}}},
    {9091, "聖歌の幻獣", 1, 9, 0, Races(RACE_MONSTER, RACE_GHOST), Affinities(60, 40, 100, 100, 100, 200, 200, 100, 100),
     Resistances(AilmentResistances(0, 0, 0, 0, 100, 0, 100), DebuffResistances(0, 0, 0, 0, 0, 0, 0)), {}},
    {9094, names::kNira, 1, 6, 80, kJudgeRaces, kJudgeAffinities, kJudgeResistances, {{277, 3300}, {264, 5000}}},
};

// The rows of 9094's second form (variant 2 and up).
constexpr EnemyStats kSecondFormStats[] = {
    {9094, Is(2), 80, 160000, 5000, 20000, 5000, 20000, 288, 2, 150, 18000, 3980},
};
// Every variant from 2 up adds the third drop.
const EnemyTraits kSecondFormTraits[] = {
    {9094, names::kNira, 1, 12, 80, kJudgeRaces, kJudgeAffinities, kJudgeResistances,
     {{277, 3300}, {264, 5000}, {293, 10000}}},
};

// The sapling's drop, in variants 0 and 1 only.
constexpr ItemDrop kSaplingDrop = {268, 3300};

// id, kind, the actions by the draw r (highest r, action, target[, level])
constexpr ScriptRow kScripts[] = {
    {9077, SCRIPT_COUNTS_TURNS, {{65, 10000, PICK_FIRST}, {99, 20042, PICK_FIRST}}, {}},
    {9078, SCRIPT_COUNTS_TURNS, {{32, 20093, PICK_FIRST_BIASED}, {99, 20011, PICK_FIRST_BIASED}}, {}},
};

// The crystals' three actions: odd turns, turns 2, 6, 10 ... and turns 4, 8, 12 ...
struct CrystalCycle {
    int id;
    int odd, second, fourth;
};
constexpr CrystalCycle kCrystalCycles[] = {
    {9070, 20011, 20063, 20068}, {9071, 20013, 20064, 20069}, {9072, 20015, 20067, 20036},
    {9073, 20017, 20066, 20031}, {9074, 20019, 20065, 20070},
};

void CrystalScript(CUnit& u) {
    const TurnStart t = DrawThenCount(u);
    for (const CrystalCycle& c : kCrystalCycles) {
        if (c.id != u.id) continue;
        const int action = t.turn % 2 == 1 ? c.odd : t.turn % 4 == 2 ? c.second : c.fourth;
        return Act(u, action, PICK_FIRST_BIASED);
    }
}

}  // namespace
}  // namespace floor_boss_rows_05_09

// ---- constructors that depart from the rows

template <>
CLaterBossEnemy<9079>::CKitEnemy(CBattle* battle, int slot, int variant) : CUnit() {
    BuildEnemy(*this, LaterBossSet::Rows(), 9079, battle, slot, variant);
    if (variant <= 1) AddDrop(floor_boss_rows_05_09::kSaplingDrop.itemId, floor_boss_rows_05_09::kSaplingDrop.rate);
}

template <>
CLaterBossEnemy<9094>::CKitEnemy(CBattle* battle, int slot, int variant) : CUnit() {
    // Variants 0 and 1 are the first form; 2 the second form with its
    // floor-12 picture; 3 and up the second form's data without statistics
    // and without a picture, as its data-only variant 0 builds it.
    if (variant <= 1) {
        BuildEnemy(*this, LaterBossSet::Rows(), 9094, battle, slot, variant);
    } else {
        BuildEnemy(*this, JudgeSecondFormRows(), 9094, battle, slot, variant == 2 ? 2 : 0);
    }
}

// ---- scripts

template <>
void CLaterBossEnemy<9070>::ChooseAction() {
    floor_boss_rows_05_09::CrystalScript(*this);
}
template <>
void CLaterBossEnemy<9071>::ChooseAction() {
    floor_boss_rows_05_09::CrystalScript(*this);
}
template <>
void CLaterBossEnemy<9072>::ChooseAction() {
    floor_boss_rows_05_09::CrystalScript(*this);
}
template <>
void CLaterBossEnemy<9073>::ChooseAction() {
    floor_boss_rows_05_09::CrystalScript(*this);
}
template <>
void CLaterBossEnemy<9074>::ChooseAction() {
    floor_boss_rows_05_09::CrystalScript(*this);
}

template <>
void CLaterBossEnemy<9075>::ChooseAction() {
    // Level 1 calls the saplings 9079 in variant 1.
    constexpr int P = PICK_FIRST_BIASED;
    bosses::FifthTurnCaller(*this, 1, {{29, 10000, P}, {49, 20047, P}, {69, 20076, P}, {84, 20061, P}, {99, 20049, P}});
}

template <>
void CLaterBossEnemy<9076>::ChooseAction() {
    constexpr int P = PICK_FIRST_BIASED;
    const TurnStart t = DrawThenCount(*this);
    if (t.turn == 1) return Act(*this, 20135, AT_SELF);
    if (Once(*this, 10, HpBelow(*this, 75))) return Act(*this, 638, P);
    if (Once(*this, 11, HpBelow(*this, 60))) return Act(*this, 636, P);
    if (Once(*this, 12, HpBelow(*this, 30))) return Act(*this, 638, P);
    // The fewer stand beside her, the likelier she calls her puppets again;
    // the roll is drawn even when the side is full.
    const int standing = EnemiesLeft(*this);
    const int chance = standing >= 5 ? 0 : 125 - 25 * (standing < 1 ? 1 : standing);
    if (RandomInt(99) < chance) return Act(*this, 20135, AT_SELF);
    if (HpBelow(*this, 40)) {
        return ActByDraw(*this, t.r,
                         {{9, 20010, PICK_EVEN}, {39, 635, P}, {54, 637, P}, {59, 20093, P}, {79, 636, P},
                          {89, 20063, P}, {99, 20011, P}});
    }
    ActByDraw(*this, t.r,
              {{19, 20010, PICK_EVEN}, {39, 635, P}, {59, 20092, PICK_EVEN}, {72, 20063, P}, {85, 20011, P},
               {99, 637, P}});
}

template <>
void CLaterBossEnemy<9079>::ChooseAction() {
    // Below level 500 it strengthens the boss in slot 13 while one stands there.
    const TurnStart t = DrawThenCount(*this);
    if (level < 500 && UnitAt(*this, 13) != nullptr) {
        if (t.r <= 49) return ActAt(*this, 20144, 13, 12);
        return Act(*this, t.r <= 84 ? 10000 : 20076, PICK_FIRST_BIASED);
    }
    Act(*this, t.r <= 49 ? 10000 : 20076, PICK_FIRST_BIASED);
}

template <>
void CLaterBossEnemy<9080>::ChooseAction() {
    constexpr int P = PICK_FIRST_BIASED;
    const TurnStart t = DrawThenCount(*this);
    int64_t& phase = aiMemory[10];
    if (phase == 0 && HpBelow(*this, 55)) {
        phase = 1;
        return Act(*this, 662, AT_SELF);
    }
    if (phase == 1) {
        phase = 2;
        return Act(*this, 661, P);
    }
    if (Once(*this, 11, HpBelow(*this, 33))) {
        for (int k = STAT_DEBUFF_RESIST; k < STAT_DEBUFF_RESIST + 7; k++) stats[k] = 0;
        return Act(*this, 663, AT_SELF);
    }
    if (hp <= stats[STAT_MAX_HP] * 50 / 100) {
        return ActByDraw(*this, t.r, {{39, 660, PICK_EVEN}, {59, 661, P}, {79, 20060, P}, {89, 20036, P}, {99, 20066, P}});
    }
    ActByDraw(*this, t.r, {{39, 660, PICK_EVEN}, {59, 20015, P}, {79, 20036, P}, {99, 20066, P}});
}

template <>
void CLaterBossEnemy<9081>::ChooseAction() {
    constexpr int P = PICK_FIRST_BIASED;
    const TurnStart t = DrawThenCount(*this);
    if (HpBelow(*this, 40)) {
        // From here on it alternates charge and strike, open to shock.
        stats[STAT_AILMENT_RESIST + (int)STATE_SHOCK] = 0;
        const bool charge = aiMemory[10] == 0;
        aiMemory[10] = charge ? 1 : 0;
        return charge ? Act(*this, 10060, AT_SELF) : Act(*this, 713, P);
    }
    if (t.turn % 3 == 0) return Act(*this, 711, P);
    for (int s = STATE_POISON; s <= STATE_SILENCE; s++) {
        if (stateValues[s].value > 0) return Act(*this, 712, P);
    }
    // r 95-99 queues nothing.
    ActByDraw(*this, t.r,
              {{39, 710, PICK_EVEN}, {49, 20017, P}, {58, 20072, P}, {67, 20073, P}, {76, 20071, P}, {85, 20077, P},
               {94, 20093, P}});
}

template <>
void CLaterBossEnemy<9090>::ChooseAction() {
    constexpr int P = PICK_FIRST_BIASED;
    const TurnStart t = DrawThenCount(*this);
    // The more barriers of the floor still stand, the stronger it and its phantoms.
    const int b = BarriersStanding(*this);
    stats[STAT_ATK] = 1120 + 100 * b;
    stats[STAT_MAG] = 1120 + 100 * b;
    stats[STAT_SPD] = 256 + 50 * b;
    if (EnemiesLeft(*this) <= 1) return Act(*this, 20129, AT_SELF, b + 1);
    if (HpBelow(*this, 50)) {
        return ActByDraw(*this, t.r,
                         {{15, 20103, P}, {31, 20083, P}, {47, 10000, PICK_EVEN}, {63, 20028, PICK_EVEN},
                          {99, 672, PICK_EVEN}});
    }
    ActByDraw(*this, t.r, {{24, 671, P}, {49, 670, P}, {74, 20093, PICK_EVEN}, {99, 20108, PICK_EVEN}});
}

template <>
void CLaterBossEnemy<9091>::ChooseAction() {
    DrawThenCount(*this);
    if (UnitAt(*this, 13) != nullptr) return ActAt(*this, 20147, 13);
    Act(*this, 10000, PICK_FIRST_BIASED);
}

template <>
void CLaterBossEnemy<9094>::ChooseAction() {
    constexpr int P = PICK_FIRST_BIASED;
    const TurnStart t = DrawThenCount(*this);
    if (JudgeOpening(*this, t.turn) || JudgeAnswersBuffs(*this)) return;
    ActByDraw(*this, t.r, {{19, 10000, P}, {39, 20057, P}, {59, 695, P}, {79, 20078, P}, {99, 20033, P}});
}

namespace floor_boss_rows_05_09 {
namespace {

constexpr EnemyClass kClasses[] = {
    {9070, NewLaterBossEnemy<9070>}, {9071, NewLaterBossEnemy<9071>}, {9072, NewLaterBossEnemy<9072>},
    {9073, NewLaterBossEnemy<9073>}, {9074, NewLaterBossEnemy<9074>}, {9075, NewLaterBossEnemy<9075>},
    {9076, NewLaterBossEnemy<9076>}, {9077, NewLaterBossEnemy<9077>}, {9078, NewLaterBossEnemy<9078>},
    {9079, NewLaterBossEnemy<9079>}, {9080, NewLaterBossEnemy<9080>}, {9081, NewLaterBossEnemy<9081>},
    {9090, NewLaterBossEnemy<9090>}, {9091, NewLaterBossEnemy<9091>}, {9094, NewLaterBossEnemy<9094>},
};

}  // namespace
}  // namespace floor_boss_rows_05_09

const EnemyFamily& bosses05_20::FloorBosses05To09() {
    using namespace floor_boss_rows_05_09;
    static const EnemyFamily family = {kStats,   (int)std::size(kStats),   kTraits,  (int)std::size(kTraits),
                                       kScripts, (int)std::size(kScripts), kClasses, (int)std::size(kClasses),
                                       1};
    return family;
}

// The rows of 9094 from variant 2 on, the form event 913 fights second.
const EnemySet& bosses05_20::JudgeSecondFormRows() {
    using namespace floor_boss_rows_05_09;
    static const EnemyClass classes[] = {{9094, NewLaterBossEnemy<9094>}};
    static const EnemyFamily family = {kSecondFormStats, 1, kSecondFormTraits, 1, nullptr, 0, classes, 1, 1};
    static const EnemyFamily* const families[] = {&family};
    static const EnemySet set = {families, 1, MissingVariant::WRITES_NOTHING};
    return set;
}
