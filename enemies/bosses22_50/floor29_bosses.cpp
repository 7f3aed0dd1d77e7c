// The second group of bosses of tree floor 29 (ids 9465-9481): the trio of
// shrine maidens that take on their colours, the lord of five forms, and the
// summoner with the six bodies it calls in. Their statistics, fixed data
// and action scripts.
#include <algorithm>
#include <iterator>

#include "battle/battle.h"
#include "enemies/bosses22_50/bosses22_50_names.h"
#include "enemies/bosses22_50/bosses22_50_set.h"
#include "platform/platform.h"

using namespace bosses22_50;

namespace floor29_rows {
namespace {

// id, variants, level, max HP, ATK, DEF, MAG, MND, SPD, EVA, ACC, EXP, money
constexpr EnemyStats kStats[] = {
    {9465, UpTo(1), 866, 187755000, 1540000, 4800000, 100, 320000, 39880, 12, 120, 0, 0},
    {9465, From(2), 3500, 3877550000, 29955660, 80000000, 1919, 5660000, 643936, 12, 120, 0, 0},
    {9466, UpTo(1), 877, 146880000, 10000, 320000, 1865000, 4800000, 14550, 4, 144, 0, 0},
    {9466, From(2), 3577, 2768800000, 20000, 5660000, 36980000, 80000000, 244000, 4, 144, 0, 0},
    {9467, UpTo(1), 888, 227998000, 488000, 9999, 1588000, 9999, 16600, 4, 110, 0, 0},
    {9467, From(2), 3654, 4299800000, 8449172, 189999, 30758580, 189999, 300000, 4, 110, 0, 0},
    {9470, UpTo(1), 1024, 92500000, 2080000, 1880000, 2080000, 1880000, 28800, 4, 100, 0, 0},
    {9470, From(2), 4400, 2455880000, 48440000, 44526600, 48440000, 44526600, 622168, 4, 100, 0, 0},
    {9475, UpTo(1), 1280, 666666000, 3876000, 4550000, 10000, 4550000, 25000, 0, 120, 100000, 750000},
    {9475, From(2), 5600, 15885500000, 105988000, 98000000, 2400000, 98000000, 566000, 0, 120, 100000, 750000},
    {9476, UpTo(1), 1188, 115560000, 2770000, 3448000, 1000000, 1288000, 18800, 8, 200, 0, 0},
    {9476, From(2), 5288, 2488000000, 69429500, 72200000, 20000000, 28800000, 380000, 8, 200, 0, 0},
    {9477, UpTo(1), 1188, 177885000, 2200000, 2000000, 3120000, 200000, 11550, 0, 95, 0, 0},
    {9477, From(2), 5280, 3871771666, 59346000, 38440000, 82883000, 3844000, 206158, 0, 95, 0, 0},
    {9478, UpTo(1), 1208, 91226000, 3066000, 966000, 1666000, 2880000, 33600, 32, 144, 0, 0},
    {9478, From(2), 5320, 2088900000, 82472355, 18220000, 45652655, 54880000, 644000, 32, 144, 0, 0},
    {9479, UpTo(1), 1156, 80000000, 2700000, 12800000, 4000000, 2560000, 15800, 0, 118, 0, 0},
    {9479, From(2), 5228, 1828800000, 72420000, 244000000, 112837700, 48000000, 300000, 0, 118, 0, 0},
    {9480, UpTo(1), 1172, 102440000, 1000000, 1980000, 2340000, 3960000, 21000, 10, 100, 0, 0},
    {9480, From(2), 5272, 2412298000, 27848000, 38400000, 69912480, 75800000, 401920, 10, 100, 0, 0},
    {9481, UpTo(1), 1188, 84454000, 2000000, 1150000, 2000000, 2750000, 27500, 15, 105, 0, 0},
    {9481, From(2), 5288, 1944720000, 62440000, 21400000, 62440000, 52417932, 523377, 15, 105, 0, 0},
};

constexpr uint32_t kBody = Races(RACE_ONI);

// id, name, picture archive and prefix, shadow, races,
//  affinities (fire/cold/wind/nature/mystic/spirit/dark/physical/void),
//  resistances (ailments: poison/paralysis/heavy/shock/terror/silence/death;
//  debuffs: ATK/DEF/MAG/MND/SPD/ACC/EVA), drops, picture file (the trio's
//  colourless ones; their form skills load the picture of the name)
const EnemyTraits kTraits[] = {
    {9465, names::k09465, 4, 29, 120, Races(RACE_HUMAN, RACE_INORGANIC, RACE_OTHER),
     Affinities(33, 200, 100, 100, 200, 33, 500, 66, 100),
     Resistances(AilmentResistances(75, 100, 20, 66, 500, 0, 500), DebuffResistances(100, 0, 0, 0, 25, 50, 50)), {},
     names::k09465Picture},
    {9466, names::k09466, 4, 29, 120, Races(RACE_HUMAN, RACE_OTHER), Affinities(200, 100, 33, 100, 200, 33, 500, 66, 100),
     Resistances(AilmentResistances(100, 100, 100, 100, 500, 0, 500), DebuffResistances(25, 0, 125, 0, 0, 50, 50)), {},
     names::k09466Picture},
    {9467, names::k09467, 4, 29, 120, Races(RACE_HUMAN, RACE_OTHER), Affinities(100, 33, 100, 33, 200, 200, 200, 200, 100),
     Resistances(AilmentResistances(100, 100, 100, 100, 100, 20, 200), DebuffResistances(33, 0, 33, 0, 0, 50, 50)), {},
     names::k09467Picture},
    // its form skills rewrite its statistics and picture
    {9470, names::k09470, 4, 29, 75, Races(RACE_HUMAN), Affinities(100, 100, 100, 100, 100, 100, 100, 100, 100),
     Resistances(AilmentResistances(100, 100, 100, 100, 100, 100, 1000), DebuffResistances(88, 88, 88, 88, 88, 88, 100)),
     {}},
    {9475, "百鬼の統領", 4, 29, 120, Races(RACE_HUMAN, RACE_ONI), Affinities(100, 100, 100, 100, 100, 50, 200, 100, 100),
     Resistances(AilmentResistances(44, 88, 44, 88, 44, 0, 1000), DebuffResistances(50, 50, 50, 50, 50, 100, 100)), {}},
    {9476, "剛腕の鬼", 4, 29, 66, Races(RACE_HUMAN, RACE_ONI), Affinities(50, 100, 500, 100, 33, 250, 100, 200, 100),
     Resistances(AilmentResistances(50, 50, 0, 200, 200, 100, 1000),
                 DebuffResistances(100, 100, 100, 100, 100, 100, 100)),
     {}},
    {9477, "牙剥く鬼獣", 4, 29, 66, Races(RACE_BEAST, RACE_ONI), Affinities(100, 100, 33, 50, 100, 50, 500, 500, 100),
     Resistances(AilmentResistances(200, 100, 0, 100, 0, 0, 1000), DebuffResistances(100, 100, 100, 100, 0, 100, 100)),
     {}},
    {9478, "黒翼の鬼", 4, 29, 66, Races(RACE_FLYER, RACE_ONI), Affinities(100, 100, 500, 33, 50, 100, 100, 100, 100),
     Resistances(AilmentResistances(0, 100, 80, 80, 0, 0, 80), DebuffResistances(0, 0, 0, 0, 100, 100, 100)), {}},
    {9479, "鉄甲の鬼", 4, 29, 66, Races(RACE_INORGANIC, RACE_ONI), Affinities(200, 33, 200, 50, 100, 500, 500, 500, 100),
     Resistances(AilmentResistances(200, 100, 0, 80, 200, 0, 1000), DebuffResistances(100, 0, 0, 0, 0, 100, 100)), {}},
    {9480, "呪詛の鬼", 4, 29, 66, kBody | Races(RACE_HUMAN), Affinities(33, 100, 100, 100, 200, 200, 200, 50, 100),
     Resistances(AilmentResistances(100, 100, 100, 25, 25, 100, 1000), DebuffResistances(0, 0, 0, 0, 0, 100, 100)), {}},
    {9481, "護法の鬼", 4, 29, 66, kBody | Races(RACE_HUMAN), Affinities(500, 33, 100, 100, 50, 500, 100, 100, 100),
     Resistances(AilmentResistances(0, 200, 200, 200, 0, 0, 90),
                 DebuffResistances(100, 100, 100, 100, 100, 100, 100)),
     {}},
};

constexpr int P = PICK_FIRST_BIASED;

// One action of a fixed cycle.
struct CycleStep {
    int spell;
    int target;
    int level = 1;
};

// The trio: the turns of 20433 before each one's change of form, the form
// skill, and the two slots of the others.
struct TrioMember {
    int openingTurns;
    int formSpell;
    int otherA, otherB;
};

// The opening and the step into the second phase the trio shares: true when
// the turn is spent (the opening); otherwise the phase is 1 or 2 and the
// turn's t is what the rest of the turn reads (0 on the turn the second
// phase starts).
bool TrioOpening(CUnit& u, const TrioMember& m, TurnStart& turn) {
    int64_t& phase = u.aiMemory[10];
    turn = DrawThenCount(u);
    if (phase == 0) {
        if (turn.turn <= m.openingTurns) {
            Act(u, 20433, AT_SELF);
        } else {
            Act(u, m.formSpell, AT_SELF);
            phase = 1;
            u.aiMemory[99] = 0;
        }
        return true;
    }
    if (phase == 1 && UnitAt(u, m.otherA) == nullptr && UnitAt(u, m.otherB) == nullptr) {
        phase = 2;
        u.aiMemory[99] = 0;
        turn.turn = 0;
    }
    return false;
}

// The curse of the azure maiden: the target first, then one of five curses.
void Curse(CUnit& u) {
    const int target = u.PickTarget(P);
    ActAt(u, 20063 + RandomInt(4), target);
}

// The white maiden's draws.
constexpr Choice kWhiteDraws[] = {
    {7, 20151, PICK_EVEN}, {15, 20157, P}, {23, 20148, P}, {31, 20150, P}, {39, 20108, P}, {49, 20107, P},
    {57, 20089, P},        {65, 20047, P}, {73, 20041, P}, {81, 20033, P}, {89, 20022, PICK_EVEN}, {99, 20023, P},
};

// The middle forms of the lord of five forms (10, 20, 30, 40) by t mod 6, 1 to 5.
constexpr CycleStep kFormTurns[4][5] = {
    {{20010, PICK_EVEN}, {20011, P}, {20252, P}, {20379, P}, {20380, P}},
    {{20177, P}, {20383, PICK_FIRST, 6}, {20378, P}, {20383, PICK_FIRST, 6}, {20382, P}},
    {{20016, PICK_EVEN, 11}, {20156, P}, {20138, AT_SELF, 72}, {20378, PICK_FIRST}, {20399, P}},
    {{20060, P}, {20015, P}, {20015, P}, {20378, PICK_FIRST}, {20389, P, 51}},
};

// The bodies' own steps by t mod 5 (1, 2, 3, 4, 0).
constexpr CycleStep kBodySteps[6][5] = {
    {{10000, PICK_FIRST}, {10000, PICK_FIRST}, {20412, P}, {20413, P, 50}, {20412, P}},
    {{10000, PICK_FIRST}, {10000, PICK_FIRST}, {20416, P}, {10000, PICK_FIRST}, {20412, P}},
    {{20033, P}, {20015, P}, {20029, PICK_OWN_SIDE}, {10060, AT_SELF}, {20420, P}},
    {{20421, P}, {10000, P}, {20101, P}, {10000, P}, {20422, P}},
    {},  // 9480 goes by t itself
    {{20020, PICK_EVEN}, {20429, AT_SELF, 50}, {20041, P, 21}, {20430, AT_SELF, 50}, {20029, PICK_OWN_SIDE, 1001}},
};
// 9480 by t, 1 to 9.
constexpr CycleStep kCurserSteps[9] = {{20011, P}, {20424, P, 40}, {20015, P}, {20425, P}, {20415, P},
                                       {20426, P}, {20013, P},     {20414, P}, {20011, P}};

void Run(CUnit& u, const CycleStep& step) { Act(u, step.spell, step.target, step.level); }

// Every body's turn: every tenth turn it renews itself and t restarts; then
// its own checks; then its step.
void BodyTurn(CUnit& u) {
    const int64_t t = DrawThenCount(u).turn;
    if (t % 10 == 0) {
        u.aiMemory[99] = 0;
        return Act(u, 20411, AT_SELF);
    }
    if (u.id == 9476 && t >= 3) {
        // It answers the summoner's lowered statistics.
        const CUnit* summoner = UnitAt(u, 13);
        bool lowered = false;
        for (int k = STATE_ATK; k <= STATE_SPD && summoner != nullptr; k++) {
            lowered = lowered || summoner->stateValues[k].value < 0;
        }
        if (lowered) return Act(u, 20414, AT_SELF);
    }
    if (u.id == 9477 && t == 6) return Act(u, 20415, AT_SELF);
    if (u.id == 9480) return Run(u, kCurserSteps[(t - 1) % 9]);
    Run(u, kBodySteps[u.id - 9476][(t + 4) % 5]);
}

}  // namespace
}  // namespace floor29_rows

// ---- scripts

template <>
void CLateBossEnemy<9465>::ChooseAction() {
    using namespace floor29_rows;
    TurnStart turn{};
    if (TrioOpening(*this, {1, 20434, 13, 14}, turn)) return;
    const int64_t t = turn.turn;
    if (aiMemory[10] == 1) {
        switch (t % 6) {
        case 1:
        case 5: return Act(*this, 20445, PICK_FIRST);
        case 3: return Act(*this, 20174, PICK_FIRST);
        case 4: return Act(*this, 20430, AT_SELF, 50);
        default: return Act(*this, 20171, P);  // 2 and 0
        }
    }
    if (t % 2 == 1) return Act(*this, 20437, AT_SELF, 3);
    if (aiMemory[20] == 0 && HpBelow(*this, 30)) {
        aiMemory[20] += 1;
        return Act(*this, 20139, P, 50);
    }
    switch (t % 14) {
    case 2: return Act(*this, 20148, PICK_FIRST);
    case 4: return Act(*this, 20098, P);
    case 6: return Act(*this, 20171, P);
    case 8: return Act(*this, 20174, PICK_FIRST);
    case 12: return Act(*this, 20103, P);
    default: return Act(*this, 20445, PICK_FIRST);  // 10 and 0
    }
}

template <>
void CLateBossEnemy<9466>::ChooseAction() {
    using namespace floor29_rows;
    TurnStart turn{};
    if (TrioOpening(*this, {3, 20435, 12, 13}, turn)) return;
    const int64_t t = turn.turn;
    if (aiMemory[10] == 1) {
        switch (t % 6) {
        case 1: return Act(*this, 20150, P);
        case 4: return Act(*this, 20092, P);
        case 5: return Act(*this, 20093, P);
        case 0: return Act(*this, 20062, P, 40);
        default: return Curse(*this);  // 2 and 3
        }
    }
    if (t % 2 == 1) return Act(*this, 20045, AT_SELF, 6);
    switch (t % 12) {
    case 2: return Act(*this, 20062, P);
    case 6: return Curse(*this);
    case 10: return Act(*this, 20102, PICK_EVEN);
    case 0: return Act(*this, 20150, P, 40);
    default: return Act(*this, 20150, P);  // 4 and 8
    }
}

template <>
void CLateBossEnemy<9467>::ChooseAction() {
    using namespace floor29_rows;
    TurnStart turn{};
    if (TrioOpening(*this, {5, 20436, 12, 14}, turn)) return;
    const int64_t t = turn.turn;
    if (aiMemory[10] != 1) {
        switch (t % 6) {
        case 1:
        case 4: return Act(*this, 20151, PICK_EVEN);
        case 3: return Act(*this, 20152, P);
        case 0: return Act(*this, 20153, P);
        default: break;  // 2 and 5: the draw
        }
    }
    ActByDraw(*this, turn.r, kWhiteDraws, (int)std::size(kWhiteDraws));
}

template <>
void CLateBossEnemy<9470>::ChooseAction() {
    // Form 0 until its first death; the middle forms change by themselves on
    // the sixth turn spent in them (the battle turns its deaths into form
    // changes); the last form alternates two actions.
    using namespace floor29_rows;
    const TurnStart turn = DrawThenCount(*this);
    int64_t t = turn.turn;
    const int64_t form = aiMemory[90];
    if (form == 0) {
        switch (t % 6) {
        case 1:
        case 3: return Act(*this, 20378, PICK_FIRST);
        case 2:
        case 4: return Act(*this, 10000, P);
        case 5: return Act(*this, 10060, AT_SELF, 6);
        default: return Act(*this, 20379, P);
        }
    }
    if (form != 10 && form != 20 && form != 30 && form != 40) {
        if (t % 2 == 1) return Act(*this, 20392, AT_SELF, 4);
        return Act(*this, 20379, P);
    }
    const int f = (int)form;
    if (t == 6) {
        // Another middle form with HP left in its pool; without one (only
        // after four deaths) it stays and counts on.
        bool other = false;
        for (int c = 10; c <= 40; c += 10) other = other || (c != f && aiMemory[c] >= 1);
        if (aiMemory[91] < 4 && other) {
            aiMemory[f] = std::min<int64_t>(hp + aiMemory[f + 1] / 2, aiMemory[f + 1]);
            int c = f;
            while (c == f || aiMemory[c] < 1) c = 10 * RandomInt(3) + 10;
            aiMemory[90] = c;
            hp = aiMemory[c];
            aiMemory[99] = 0;
            return Act(*this, 20392 + c / 10, AT_SELF);
        }
        aiMemory[99] = 1;
        t = 1;
    }
    const int64_t k = t % 6 == 0 ? 1 : t % 6;
    Run(*this, kFormTurns[f / 10 - 1][k - 1]);
}

template <>
void CLateBossEnemy<9475>::ChooseAction() {
    // While fewer than three enemies stand it calls in the next of its six
    // bodies (skipping one that already stands); after the sixth, three
    // fixed turns. None of these turns counts, nor its 75 % move.
    using namespace floor29_rows;
    const TurnStart turn = DrawThenCount(*this);
    int64_t& step = aiMemory[50];
    if (step >= 6 && step <= 8) {
        aiMemory[99] -= 1;
        const int64_t now = step;
        step = now == 8 ? 0 : now + 1;
        if (now == 6) return Act(*this, 20439, AT_SELF);
        if (now == 7) return Act(*this, 20404, P);
        return Act(*this, 20438, AT_SELF, 20);
    }
    if (EnemiesLeft(*this) < 3) {
        const int64_t k = ++step;
        aiMemory[99] -= 1;
        const int bodyLevel = level < 5000 ? 1 : 2;
        const CUnit* standing = UnitAt(*this, 12) != nullptr ? UnitAt(*this, 12) : UnitAt(*this, 14);
        const int b = standing != nullptr ? standing->id : 0;
        if (b == 9475 + k) {
            step += 1;
            return Act(*this, b == 9481 ? 20405 : 20404 + (int)k + 1, AT_SELF, bodyLevel);
        }
        return Act(*this, 20404 + (int)k, AT_SELF, bodyLevel);
    }
    if (Once(*this, 60, HpBelow(*this, 75))) {
        aiMemory[99] -= 1;
        return Act(*this, 20411, AT_SELF);
    }
    switch (turn.turn % 10) {
    case 1:
    case 9: return Act(*this, 20400, P);
    case 4: return Act(*this, 20401, P);
    case 5: return Act(*this, 20402, P);
    case 0: return Act(*this, 20403, PICK_FIRST);
    default: return Act(*this, 10000, P);  // 2, 3, 6, 7 and 8
    }
}

template <>
void CLateBossEnemy<9476>::ChooseAction() {
    floor29_rows::BodyTurn(*this);
}
template <>
void CLateBossEnemy<9477>::ChooseAction() {
    floor29_rows::BodyTurn(*this);
}
template <>
void CLateBossEnemy<9478>::ChooseAction() {
    floor29_rows::BodyTurn(*this);
}
template <>
void CLateBossEnemy<9479>::ChooseAction() {
    floor29_rows::BodyTurn(*this);
}
template <>
void CLateBossEnemy<9480>::ChooseAction() {
    floor29_rows::BodyTurn(*this);
}
template <>
void CLateBossEnemy<9481>::ChooseAction() {
    floor29_rows::BodyTurn(*this);
}

namespace floor29_rows {
namespace {

constexpr EnemyClass kClasses[] = {
    {9465, NewLateBossEnemy<9465>}, {9466, NewLateBossEnemy<9466>}, {9467, NewLateBossEnemy<9467>},
    {9470, NewLateBossEnemy<9470>}, {9475, NewLateBossEnemy<9475>}, {9476, NewLateBossEnemy<9476>},
    {9477, NewLateBossEnemy<9477>}, {9478, NewLateBossEnemy<9478>}, {9479, NewLateBossEnemy<9479>},
    {9480, NewLateBossEnemy<9480>}, {9481, NewLateBossEnemy<9481>},
};

}  // namespace
}  // namespace floor29_rows

const EnemyFamily& bosses22_50::Floor29Bosses() {
    using namespace floor29_rows;
    static const EnemyFamily family = {kStats,  (int)std::size(kStats), kTraits,  (int)std::size(kTraits),
                                       nullptr, 0,                      kClasses, (int)std::size(kClasses),
                                       1};
    return family;
}
