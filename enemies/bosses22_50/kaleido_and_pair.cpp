// The crystal boss of tree floor 28 and its stronger return on floor 30 with
// the two shards and the core it breaks into (ids 9450-9454), and the pair
// of knights of floor 29 (ids 9460, 9461). Their statistics, fixed data and
// action scripts.
#include <iterator>

#include "battle/battle.h"
#include "enemies/bosses22_50/late_boss_scripts.h"
#include "enemies/bosses22_50/bosses22_50_names.h"
#include "enemies/bosses22_50/bosses22_50_set.h"
#include "platform/platform.h"

using namespace bosses22_50;

namespace kaleido_rows {
namespace {

// id, variants, level, max HP, ATK, DEF, MAG, MND, SPD, EVA, ACC, EXP, money
constexpr EnemyStats kStats[] = {
    {9450, UpTo(1), 512, 99990000, 358000, 484400, 408000, 484400, 3960, 4, 108, 5456000, 4000000},
    {9451, UpTo(1), 2400, 2400000000, 11800000, 10000000, 14400000, 10000000, 88000, 4, 120, 0, 0},
    {9451, From(2), 12800, 77998750000, 575000000, 322940000, 726600000, 322940000, 2480000, 4, 120, 0, 0},
    {9452, UpTo(1), 2400, 899000000, 16600000, 10000000, 1000000, 10000000, 48000, 4, 108, 0, 0},
    {9452, From(2), 12800, 32267660000, 872500000, 322940000, 1000000, 322940000, 1363388, 4, 108, 0, 0},
    {9453, UpTo(1), 2400, 677000000, 10800000, 5000000, 1000000, 5000000, 48000, 4, 108, 0, 0},
    {9453, From(2), 12800, 25488440000, 527448000, 148488000, 1000000, 148488000, 1363388, 4, 108, 0, 0},
    // the core: nothing for variant 0 (the archive's list reads only its name)
    {9454, Is(1), 2400, 2400000000, 12800000, 2560000, 12800000, 2560000, 128000, 0, 200, 0, 0},
    {9454, From(2), 12800, 74400000000, 512000000, 77600000, 512000000, 77600000, 3600000, 0, 200, 0, 0},
    {9460, UpTo(1), 724, 79880000, 722000, 980000, 914000, 880000, 11200, 4, 144, 0, 0},
    {9460, From(2), 3088, 1780000000, 14220000, 17880000, 17880000, 15280000, 200000, 4, 144, 0, 0},
    {9461, UpTo(1), 728, 125275000, 1355200, 2566000, 128000, 360000, 4800, 4, 144, 0, 0},
    {9461, From(2), 3088, 2560000000, 28800000, 50000000, 2560000, 6400000, 88000, 4, 128, 0, 0},
};

constexpr uint32_t kCrystal = Races(RACE_DRAGON);
constexpr AffinityList kNeutral = Affinities(100, 100, 100, 100, 100, 100, 100, 100, 100);

// id, name, picture archive and prefix, shadow, races,
//  affinities (fire/cold/wind/nature/mystic/spirit/dark/physical/void),
//  resistances (ailments: poison/paralysis/heavy/shock/terror/silence/death;
//  debuffs: ATK/DEF/MAG/MND/SPD/ACC/EVA), drops, picture file
const EnemyTraits kTraits[] = {
    {9450, names::k09450, 4, 28, 250, kCrystal, kNeutral,
     Resistances(AilmentResistances(100, 100, 100, 100, 100, 100, 1000), DebuffResistances(100, 0, 100, 0, 100, 100, 100)),
     {}},
    // the floor-28 crystal's picture
    {9451, names::k09451, 4, 28, 250, kCrystal, kNeutral,
     Resistances(AilmentResistances(100, 100, 100, 100, 100, 100, 1000),
                 DebuffResistances(100, 100, 100, 100, 100, 100, 100)),
     {}, names::k09450},
    {9452, "砕けし陽の魔晶", 4, 28, 250, kCrystal, Affinities(200, 100, 100, 50, 100, 100, 100, 500, 100),
     Resistances(AilmentResistances(0, 0, 0, 0, 0, 0, 1000), DebuffResistances(200, 200, 200, 200, 200, 100, 100)), {},
     "魔晶陽片"},
    {9453, "砕けし陰の魔晶", 4, 28, 250, kCrystal, Affinities(100, 200, 500, 100, 100, 100, 50, 100, 100),
     Resistances(AilmentResistances(200, 200, 200, 200, 200, 200, 1000), DebuffResistances(0, 0, 0, 0, 10, 100, 100)),
     {}, "魔晶陰片"},
    {9454, "魔晶の核", 4, 28, 250, kCrystal, Affinities(66, 66, 66, 66, 500, 500, 500, 100, 100),
     Resistances(AilmentResistances(200, 200, 200, 200, 200, 200, 1000), DebuffResistances(0, 0, 0, 0, 0, 100, 100)),
     {}, "魔晶核心"},
    {9460, "双騎の剣士", 4, 29, 66, Races(RACE_HUMAN), Affinities(100, 66, 100, 100, 66, 200, 100, 150, 100),
     Resistances(AilmentResistances(33, 66, 33, 66, 66, 33, 1000), DebuffResistances(100, 100, 33, 100, 66, 100, 100)),
     {}},
    {9461, "双騎の盾士", 4, 29, 66, Races(RACE_HUMAN), Affinities(100, 100, 66, 100, 100, 66, 200, 150, 100),
     Resistances(AilmentResistances(200, 200, 200, 200, 200, 200, 1000), DebuffResistances(33, 33, 33, 33, 33, 100, 100)),
     {}},
};

constexpr int P = PICK_FIRST_BIASED;

// id, kind, the actions by the draw r (highest r, action, target[, level])
constexpr ScriptRow kScripts[] = {
    {9452, SCRIPT_COUNTS_TURNS, {{99, 20342, PICK_FIRST}}, {}},
    {9453, SCRIPT_COUNTS_TURNS, {{99, 20341, P}}, {}},
};

// Stats the crystals' stances rewrite.
constexpr int kNature = STAT_AFFINITY + (int)ELEMENT_NATURE;
constexpr int kDark = STAT_AFFINITY + (int)ELEMENT_DARK;
constexpr int kParalysis = STAT_AILMENT_RESIST + (int)STATE_PARALYSIS;
constexpr int kShock = STAT_AILMENT_RESIST + (int)STATE_SHOCK;

// The floor-30 crystal's eight thresholds: each taken once, in this order.
struct Threshold {
    int percent;  // HP below it
    int spell;
    int stance;  // the stance it takes (0 leaves the stance)
    int affinity, affinityValue, resistance, resistanceValue;
};
constexpr Threshold kThresholds[8] = {
    {99, 20583, 1, kNature, 50, kParalysis, 66}, {79, 20582, 0, kNature, 100, kParalysis, 100},
    {74, 20584, 2, kDark, 50, kShock, 66},       {54, 20582, 0, kDark, 100, kShock, 100},
    {49, 20583, 1, kNature, 50, kParalysis, 66}, {29, 20582, 0, kNature, 100, kParalysis, 100},
    {24, 20584, 2, kDark, 50, kShock, 66},       {4, 20582, 0, kDark, 100, kShock, 100},
};

// One turn of a fixed cycle.
struct CycleStep {
    int spell;
    int target;
    int level = 1;
};
constexpr CycleStep kPlain = {20366, P};
constexpr CycleStep kMend = {20369, AT_SELF, 100};
constexpr CycleStep kBash = {20367, PICK_FIRST};
constexpr CycleStep kSweep = {20368, P};
constexpr CycleStep kWall = {20370, AT_SELF, 100};
constexpr CycleStep kCrush = {20371, P};
// The shield knight's cycles, by t mod 12 beside its partner and by t mod 24 alone.
constexpr CycleStep kPairCycle[12] = {kCrush, kMend,  kPlain, kPlain, kBash,  kPlain,
                                      kPlain, kSweep, kWall,  kBash,  kPlain, kPlain};
constexpr CycleStep kAloneCycle[24] = {
    kPlain, {10060, AT_SELF}, {20372, P}, kPlain, kPlain, kMend,  kBash,  kSweep, kWall,  kSweep, kWall, kBash,
    kPlain, kPlain,           kCrush,     {10060, AT_SELF}, kWall, {20372, P}, kMend, kPlain, kPlain, kWall, kBash,
    kPlain};

void Run(CUnit& u, const CycleStep& step) { Act(u, step.spell, step.target, step.level); }

}  // namespace
}  // namespace kaleido_rows

// ---- scripts

template <>
void CLateBossEnemy<9450>::ChooseAction() {
    // Two stances, each entered at two HP thresholds once and left by
    // itself; the rotation between them.
    using namespace kaleido_rows;
    DrawThenCount(*this);  // r is not used
    int64_t& stance = aiMemory[50];
    int64_t& held = aiMemory[51];
    held += 1;
    if ((stance == 1 && held >= 9) || (stance == 2 && held >= 5)) {
        Act(*this, 20338, AT_SELF);
        stance = 0;
        held = 0;
        stats[kDark] = stats[kNature] = stats[kShock] = stats[kParalysis] = 100;
        return;
    }
    if (stance == 1) return Act(*this, 20341, P);
    if (stance == 2) return Act(*this, 20342, PICK_FIRST);
    struct Entry {
        int flag, percent, stance;
    };
    for (const Entry& e : {Entry{10, 80, 1}, {11, 60, 2}, {12, 40, 1}, {13, 20, 2}}) {
        if (!Once(*this, e.flag, HpBelow(*this, e.percent))) continue;
        stance = e.stance;
        held = 0;
        if (e.stance == 1) {
            stats[kDark] = 66;
            stats[kShock] = 66;
            return Act(*this, 20339, AT_SELF);
        }
        stats[kNature] = 66;
        stats[kParalysis] = 66;
        return Act(*this, 20340, AT_SELF);
    }
    CrystalRotation(*this);
}

template <>
void CLateBossEnemy<9451>::ChooseAction() {
    // The stance follows the last threshold passed; thresholds passed
    // together act on successive turns, one per turn.
    using namespace kaleido_rows;
    DrawThenCount(*this);  // r is not used
    int64_t& stance = aiMemory[50];
    int64_t& held = aiMemory[51];
    for (int k = 0; k < 8; k++) {
        const Threshold& th = kThresholds[k];
        if (!Once(*this, 10 + k, HpBelow(*this, th.percent))) continue;
        Act(*this, th.spell, AT_SELF);
        stance = th.stance;
        if (th.stance != 0) held = 0;
        stats[th.affinity] = th.affinityValue;
        stats[th.resistance] = th.resistanceValue;
        return;
    }
    if (stance == 1) {
        held += 1;
        switch (held % 3) {
        case 1: return Act(*this, 20585, AT_SELF, 6);
        case 2: return Act(*this, 20587, PICK_FIRST, 11);
        default: return Act(*this, 20588, PICK_FIRST);
        }
    }
    if (stance == 2) {
        held += 1;
        switch (held % 3) {
        case 1: return Act(*this, 20586, AT_SELF, 6);
        case 2: return Act(*this, 20589, P, 6);
        default: return Act(*this, 20590, P);
        }
    }
    CrystalRotation(*this);
}

template <>
void CLateBossEnemy<9454>::ChooseAction() {
    // Its k-th cycle: 20591, then 20244 k - 1 times, then 20245.
    using namespace kaleido_rows;
    const TurnStart t = DrawThenCount(*this);
    int64_t& cycles = aiMemory[20];
    if (t.turn == 1) {
        cycles += 1;
        return Act(*this, 20591, AT_SELF, 12);
    }
    if (t.turn - 1 < cycles) return Act(*this, 20244, AT_SELF);
    aiMemory[99] = 0;
    Act(*this, 20245, AT_SELF);
}

template <>
void CLateBossEnemy<9460>::ChooseAction() {
    // A ten-turn cycle of plain actions and a stance beside its partner;
    // alone, an eighteen-turn count with its ward on every odd turn.
    using namespace kaleido_rows;
    DrawThenCount(*this);  // r is not used
    int64_t& stance = aiMemory[50];
    int64_t& stage = aiMemory[51];
    int64_t& c = aiMemory[52];
    int64_t& countdown = aiMemory[60];
    c += 1;
    if (countdown >= 1) countdown -= 1;
    if (countdown <= 0) stateValues[49].value = 0;
    if (stage == 0 && UnitAt(*this, 14) == nullptr) {
        stage = 1;
        c = 0;
        return Act(*this, 20376, AT_SELF);
    }
    if (stage >= 1 && c % 2 == 1) return Act(*this, 20045, AT_SELF, stage == 1 ? 3 : 5);
    if (stage == 1 && HpBelow(*this, 20)) {
        stage = 2;
        c = 0;
        return Act(*this, 20377, AT_SELF);
    }
    auto takeStance = [&]() {
        stance = RandomInt(2) + 1;
        Act(*this, 20362 + (int)stance, AT_SELF);
    };
    // The stance's three actions: stance 1, 2 and 3 (any other value).
    const int row = stance == 1 ? 0 : stance == 2 ? 1 : 2;
    if (stage == 0) {
        const int64_t k = c % 10;
        if (stance == 0) {
            switch (k) {
            case 1:
            case 5: return Act(*this, 20348, P);
            case 2: return Act(*this, 20174, P);
            case 3: return Act(*this, 20349 + RandomInt(1), AT_SELF, 50);
            case 4: return Act(*this, 10000, P);
            default: return takeStance();
            }
        }
        static constexpr CycleStep kStanceTurns[3][3] = {
            {{20352, PICK_EVEN}, {20353, PICK_EVEN}, {20352, PICK_EVEN}},
            {{20355, PICK_EVEN}, {20356, PICK_EVEN}, {20355, PICK_EVEN}},
            {{20358, PICK_FIRST}, {20359, AT_SELF}, {20358, PICK_FIRST}},
        };
        if (k >= 7) return Run(*this, kStanceTurns[row][k - 7]);
        stance = 0;
        return Act(*this, 20362, AT_SELF);
    }
    // Alone (c is even here): stances are never left.
    static constexpr int kStrikes[3][3] = {{20352, 20353, 20354}, {20355, 20356, 20357}, {20358, 20359, 20361}};
    switch (c % 18) {
    case 2: return takeStance();
    case 6:
    case 10: return Act(*this, 20348, P);
    case 8: return Act(*this, kStrikes[row][1], PICK_EVEN);
    case 14: return Act(*this, 10060, AT_SELF);
    case 16: return Act(*this, kStrikes[row][2], PICK_EVEN);
    default: return Act(*this, kStrikes[row][0], PICK_EVEN);  // 4, 12 and 0
    }
}

template <>
void CLateBossEnemy<9461>::ChooseAction() {
    // Beside its partner a twelve-turn cycle; alone (t restarts) a
    // 24-turn one, and below half HP it steels itself before every action.
    using namespace kaleido_rows;
    const TurnStart t = DrawThenCount(*this);
    int64_t& alone = aiMemory[50];
    int64_t& enraged = aiMemory[51];
    int64_t& steeled = aiMemory[60];
    if (alone == 0 && UnitAt(*this, 12) == nullptr) {
        alone = 1;
        aiMemory[99] = 0;
        return Act(*this, 20374, AT_SELF);
    }
    if (alone >= 1 && enraged == 0 && HpBelow(*this, 50)) {
        enraged = 1;
        aiMemory[99] -= 1;
        return Act(*this, 20375, AT_SELF);
    }
    if (enraged >= 1 && steeled == 0) {
        steeled = 1;
        aiMemory[99] -= 1;
        return Act(*this, 20373, AT_SELF);
    }
    steeled = 0;
    if (alone == 0) return Run(*this, kPairCycle[t.turn % 12]);
    Run(*this, kAloneCycle[t.turn % 24]);
}

namespace kaleido_rows {
namespace {

constexpr EnemyClass kClasses[] = {
    {9450, NewLateBossEnemy<9450>}, {9451, NewLateBossEnemy<9451>}, {9452, NewLateBossEnemy<9452>},
    {9453, NewLateBossEnemy<9453>}, {9454, NewLateBossEnemy<9454>}, {9460, NewLateBossEnemy<9460>},
    {9461, NewLateBossEnemy<9461>},
};

}  // namespace
}  // namespace kaleido_rows

const EnemyFamily& bosses22_50::KaleidoBosses() {
    using namespace kaleido_rows;
    static const EnemyFamily family = {kStats,  (int)std::size(kStats), kTraits,  (int)std::size(kTraits),
                                       kScripts, (int)std::size(kScripts), kClasses, (int)std::size(kClasses),
                                       1};
    return family;
}
