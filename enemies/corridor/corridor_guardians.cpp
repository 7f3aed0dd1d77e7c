// The guardians of the endless corridor (ids 4110-4180) and the minion 4151
// that 4150 calls in: bosses at the corridor enemy level itself, their data
// rows and their scripts of HP phases, turn cycles and summons.
#include <iterator>

#include "battle/battle.h"
#include "enemies/corridor/corridor_set.h"

using namespace corridor;

namespace corridor_guardians {
namespace {

// id, variants, level (the corridor level), HP %, ATK %, DEF %, MAG %, MND %, SPD %, EVA, ACC, EXP %, money %
constexpr EnemyStats kStats[] = {
    {4110, From(0), 0, 758, 105, 600, 100, 450, 95, 1, 145, 1450, 8750},
    {4120, From(0), 0, 1600, 88, 1440, 64, 1440, 200, 12, 120, 3000, 8200},
    {4130, From(0), 0, 3880, 152, 188, 132, 98, 198, 2, 112, 3880, 4000},
    {4140, From(0), 0, 4990, 154, 120, 76, 60, 160, 2, 112, 10880, 4880},
    {4150, From(0), 0, 3980, 158, 86, 158, 200, 188, 10, 188, 12800, 6400},
    {4151, From(0), 0, 1200, 150, 300, 120, 50, 100, 2, 92, 0, 0},
    {4160, From(0), 0, 2000, 150, 800, 150, 800, 150, 25, 150, 7500, 17500},
    {4170, From(0), 0, 200, 164, 1440, 164, 1440, 664, 100, 100, 25000, 25000},
    {4180, From(0), 0, 1280, 100, 2500, 100, 2500, 500, 0, 140, 5000, 5000},
};

// id, name, picture archive and prefix, shadow, races,
//  affinities (fire ... void), ailment and debuff resistances, drops (item, rate)
const EnemyTraits kTraits[] = {
    {4110, "回廊の門番", 3, 99, 88, Races(RACE_HUMAN, RACE_INORGANIC),
     Affinities(180, 180, 180, 60, 60, 240, 240, 360, 100),
     Resistances(AilmentResistances(30, 75, 30, 150, 150, 30, 500), DebuffResistances(90, 30, 30, 30, 30, 0, 0)),
     {}},
    {4120, "鋼翼の守護機", 3, 99, 88, Races(RACE_FLYER, RACE_INORGANIC),
     Affinities(200, 200, 66, 200, 200, 66, 100, 200, 100),
     Resistances(AilmentResistances(80, 150, 0, 150, 150, 0, 500), DebuffResistances(50, 0, 50, 0, 50, 0, 0)),
     {}},
    {4130, "天翔ける鬼神", 3, 99, 300, Races(RACE_FLYER, RACE_ONI, RACE_DIVINE),
     Affinities(66, 100, 100, 66, 100, 200, 200, 100, 100),
     Resistances(AilmentResistances(75, 90, 25, 90, 500, 25, 500), DebuffResistances(25, 50, 0, 50, 50, 0, 0)),
     {}},
    {4140, "鉄鬼の守護神", 4, 99, 500, Races(RACE_INORGANIC, RACE_ONI),
     Affinities(200, 200, 200, 60, 100, 60, 300, 100, 100),
     Resistances(AilmentResistances(50, 85, 50, 85, 200, 50, 500), DebuffResistances(200, 200, 200, 200, 200, 0, 0)),
     {{596, 10000}}},
    {4150, "聖獣の王", 4, 99, 300, Races(RACE_BEAST, RACE_DIVINE),
     Affinities(200, 200, 200, 200, 100, 400, 70, 120, 100),
     Resistances(AilmentResistances(90, 128, 50, 90, 90, 50, 1000), DebuffResistances(150, 150, 150, 150, 150, 0, 0)),
     {{596, 10000}}},
    {4151, "聖獣の従者", 4, 99, 300, Races(RACE_INORGANIC, RACE_ONI),
     Affinities(100, 100, 100, 100, 100, 100, 100, 100, 100),
     Resistances(AilmentResistances(33, 0, 1000, 0, 1000, 1000, 99), DebuffResistances(0, 0, 0, 0, 0, 0, 0)),
     {}},
    {4160, "機神の守護者", 4, 99, 0, Races(RACE_INORGANIC, RACE_ONI, RACE_DIVINE),
     Affinities(50, 200, 200, 200, 100, 100, 500, 100, 100),
     Resistances(AilmentResistances(1000, 1000, 50, 1000, 1000, 1000, 1000), DebuffResistances(200, 0, 200, 0, 200, 0, 0)),
     {{596, 10000}}},
    {4170, "虚空の守護者", 4, 99, 300, Races(RACE_INORGANIC, RACE_ONI),
     Affinities(500, 500, 500, 500, 500, 500, 500, 500, 400),
     Resistances(AilmentResistances(80, 1000, 50, 1000, 1000, 50, 1000), DebuffResistances(56, 56, 56, 56, 56, 0, 0)),
     {{596, 10000}}},
    {4180, "深淵の守護者", 4, 99, 140, Races(RACE_INORGANIC, RACE_ONI),
     Affinities(100, 100, 100, 100, 100, 100, 100, 100, 100),
     Resistances(AilmentResistances(1000, 1000, 1000, 1000, 1000, 1000, 1000), DebuffResistances(1000, 1000, 1000, 1000, 1000, 0, 0)),
     {{596, 10000}}},
};

// One step of a chain of HP phases: taken when HP is below `below` % (0: no
// HP test), aiMemory[cell] equals `equals` and, where given, aiMemory[zeroCell]
// is 0. It queues its action, sets aiMemory[cell] to `setTo`, adds `add` to
// aiMemory[addCell] and, when uncounted, gives the turn back to the counter.
struct Phase {
    int below;
    // A cell holds how far its own sequence has come; steps with the same cell form one sequence,
    // each waiting for the value that the step before it left.
    int cell;
    int equals;
    int spellId;
    int target;
    int level;
    // Must differ from `equals`, or the step would fire again on every call while its HP test
    // holds.
    int setTo;
    bool uncounted;
    // -1 stands for no cell, both here and in zeroCell.
    int addCell = -1;
    int add = 0;
    int zeroCell = -1;
};

constexpr int FB = PICK_FIRST_BIASED;
constexpr bool UNCOUNTED = true;

// The first step of the chain that holds fires; false when none does.
template <size_t N>
bool RunPhases(CUnit& u, const Phase (&chain)[N]) {
    // At most one step fires per call, and the order of the rows is their priority. A unit that
    // loses much HP at once works through the steps it has skipped, one call after another, before
    // the later ones get their chance.
    for (const Phase& p : chain) {
        if (p.below > 0 && !HpBelow(u, p.below)) continue;
        if (u.aiMemory[p.cell] != p.equals) continue;
        if (p.zeroCell >= 0 && u.aiMemory[p.zeroCell] != 0) continue;
        Act(u, p.spellId, p.target, p.level);
        u.aiMemory[p.cell] = p.setTo;
        if (p.addCell >= 0) u.aiMemory[p.addCell] += p.add;
        // The caller has already counted this turn. Taking it back leaves the next call on the
        // same turn, so the caller's cycle goes on where the chain broke in.
        if (p.uncounted) u.aiMemory[99] -= 1;
        return true;
    }
    // Nothing was queued and no cell changed; the caller has to choose the action itself.
    return false;
}

// Cells 11 and 15 hold pairs, 20167 and then 20251, and the second step still needs HP below the
// limit. A fall from full HP to 45 % makes the first six rows fire on six calls. The steps use up
// their turns, which shifts nothing, since 4130 chooses by the draw and not by the turn.
constexpr Phase k4130Phases[] = {
    {90, 10, 0, 20110, PICK_FIRST, 1, 1, false}, {80, 11, 0, 20167, FB, 1, 1, false},
    {80, 11, 1, 20251, FB, 1, 2, false},         {75, 12, 0, 20152, FB, 1, 1, false},
    {60, 13, 0, 20110, PICK_FIRST, 1, 1, false}, {50, 14, 0, 20153, FB, 1, 1, false},
    {40, 15, 0, 20167, FB, 1, 1, false},         {40, 15, 1, 20251, FB, 1, 2, false},
    {30, 16, 0, 20110, PICK_FIRST, 1, 1, false}, {25, 17, 0, 20152, FB, 1, 1, false},
    {10, 18, 0, 20110, PICK_FIRST, 1, 1, false},
};

// The rows with limit 0 finish a sequence once it has begun, whatever the HP; the second steps at
// 90, 60 and 30 % wait if HP has risen above the limit again. A fall from full HP to 45 % gives
// seven calls in a row on the same turn: 20284, 20285, 20284, 20285, 20286, 20287, 20288.
constexpr Phase k4140Phases[] = {
    {90, 10, 0, 20284, AT_SELF, 1, 1, UNCOUNTED},   {90, 10, 1, 20285, PICK_EVEN, 1, 2, UNCOUNTED},
    {60, 11, 0, 20284, AT_SELF, 1, 1, UNCOUNTED},   {60, 11, 1, 20285, PICK_EVEN, 1, 2, UNCOUNTED},
    {50, 20, 0, 20286, FB, 1, 1, UNCOUNTED},        {0, 20, 1, 20287, AT_SELF, 1, 2, UNCOUNTED},
    {0, 20, 2, 20288, FB, 1, 3, UNCOUNTED},         {30, 12, 0, 20284, AT_SELF, 1, 1, UNCOUNTED},
    {30, 12, 1, 20285, PICK_EVEN, 1, 2, UNCOUNTED}, {30, 12, 2, 20285, PICK_EVEN, 1, 3, UNCOUNTED},
    {10, 21, 0, 20287, AT_SELF, 1, 1, UNCOUNTED},   {0, 21, 1, 20288, FB, 1, 2, UNCOUNTED},
};

// Only the first step of each sequence tests HP, so one that has begun runs to its end. The 20558
// steps of cells 11 and 13 also raise aiMemory[50], which sends the next calls to the watch over
// the minions, ahead of this chain.
constexpr Phase k4150Phases[] = {
    {90, 10, 0, 20554, FB, 1, 1, UNCOUNTED},  {0, 10, 1, 10000, FB, 1, 2, UNCOUNTED},
    {0, 10, 2, 20550, FB, 12, 3, UNCOUNTED},  {60, 11, 0, 20557, AT_SELF, 1, 1, UNCOUNTED},
    {0, 11, 1, 20558, AT_SELF, 1, 2, UNCOUNTED, 50, 1},
    {50, 12, 0, 20148, FB, 1, 1, UNCOUNTED},  {0, 12, 1, 20555, FB, 1, 2, UNCOUNTED},
    {0, 12, 2, 20555, FB, 1, 3, UNCOUNTED},   {0, 12, 3, 20555, FB, 1, 4, UNCOUNTED},
    {0, 12, 4, 20556, FB, 1, 5, UNCOUNTED},   {30, 13, 0, 20557, AT_SELF, 1, 1, UNCOUNTED},
    {0, 13, 1, 20558, AT_SELF, 1, 2, UNCOUNTED, 50, 1},
    {20, 14, 0, 20554, FB, 1, 1, UNCOUNTED},  {0, 14, 1, 10000, FB, 1, 2, UNCOUNTED},
    {0, 14, 2, 20550, FB, 12, 3, UNCOUNTED},  {10, 15, 0, 20561, AT_SELF, 1, 1, UNCOUNTED},
    {0, 15, 1, 20555, FB, 1, 2, UNCOUNTED},   {0, 15, 2, 20555, FB, 1, 3, UNCOUNTED},
    {0, 15, 3, 20555, FB, 1, 4, UNCOUNTED},   {0, 15, 4, 20556, FB, 1, 5, UNCOUNTED},
};

// 4160's 20562 phases, the opener first; none on the call after one.
constexpr Phase k4160Openers[] = {
    {0, 10, 0, 20562, FB, 1, 1, UNCOUNTED, 20, 1, 20},  {90, 11, 0, 20562, FB, 1, 1, UNCOUNTED, 20, 1, 20},
    {80, 12, 0, 20562, FB, 1, 1, UNCOUNTED, 20, 1, 20}, {70, 13, 0, 20562, FB, 1, 1, UNCOUNTED, 20, 1, 20},
    {60, 14, 0, 20562, FB, 1, 1, UNCOUNTED, 20, 1, 20},
};
// These have no pause of their own, but the openers are tried first. At 5 % HP from the start the
// two chains take turns: opener, 50 % step, 90 % opener, 30 % step, 80 % opener, 10 % step, all
// without using up a turn.
constexpr Phase k4160Phases[] = {
    {50, 15, 0, 20565, FB, 1, 1, UNCOUNTED},
    {30, 16, 0, 20565, FB, 1, 1, UNCOUNTED},
    {10, 17, 0, 20565, FB, 1, 1, UNCOUNTED},
};

// An ailment (poison to silence) or a lowered ATK to SPD on the unit.
bool Weakened(const CUnit& u) {
    for (int k = 0; k <= 5; k++) {
        if (u.stateValues[k].value > 0) return true;
    }
    // The sign matters: a raised statistic is positive and does not count as a weakness.
    for (int k = 10; k <= 14; k++) {
        if (u.stateValues[k].value < 0) return true;
    }
    return false;
}

}  // namespace
}  // namespace corridor_guardians

// 4110: a reaction to its own ailments and lowered statistics, never on two
// calls in a row; from its second turn on mostly its strike.
template <>
void CCorridorEnemy<4110>::ChooseAction() {
    using namespace corridor_guardians;
    const TurnStart s = DrawThenCount(*this);
    // The flag set here makes the next call skip the reaction and clear it, so a lasting ailment
    // is answered on every second call at most. The reaction uses up its turn.
    if (aiMemory[10] == 0 && Weakened(*this)) {
        Act(*this, 20225, AT_SELF, 24);
        aiMemory[10] = 1;
        return;
    }
    aiMemory[10] = 0;
    // Draws 0 to 74 are 75 in 100, and 90 in 100 of those aim with PICK_FIRST. From turn 2 that
    // makes 67.5 % PICK_FIRST, 7.5 % PICK_EVEN and 25 % for the table below; turn 1 goes straight
    // to the table.
    if (s.turn >= 2 && RandomInt(99) <= 74) {
        return Act(*this, 20226, RandomInt(99) <= 89 ? PICK_FIRST : PICK_EVEN);
    }
    ActByDraw(*this, s.r, {{29, 10000, FB}, {59, 20174, FB}, {69, 20103, FB}, {84, 20060, FB}, {99, 20039, FB}});
}

// 4120: a three-turn rhythm that wears its own defences down by a tenth.
template <>
void CCorridorEnemy<4120>::ChooseAction() {
    using namespace corridor_guardians;
    const TurnStart s = DrawThenCount(*this);
    if (s.turn % 3 == 1) {
        Act(*this, 20053, AT_SELF);
        // Takes a tenth of what is left, not of the starting value: 1000 becomes 900 on turn 1,
        // 810 on turn 4 and 729 on turn 7. Nothing in this script gives it back.
        stats[STAT_DEF] -= stats[STAT_DEF] / 10;
        stats[STAT_MND] -= stats[STAT_MND] / 10;
        return;
    }
    if (s.turn % 3 == 2) return Act(*this, 20250, AT_SELF, 10);
    // Only multiples of 3 get this far, so this is every eighth of them; turns 3 to 21 of the
    // round use the draw.
    if (s.turn % 24 == 0) return Act(*this, 20194, PICK_FIRST, 11);
    ActByDraw(*this, s.r,
              {{29, 10000, FB}, {59, 20174, PICK_FIRST}, {73, 20103, FB}, {86, 20039, FB}, {99, 20027, FB}});
}

// 4130: eleven HP phases, then its bands.
template <>
void CCorridorEnemy<4130>::ChooseAction() {
    using namespace corridor_guardians;
    const TurnStart s = DrawThenCount(*this);
    if (RunPhases(*this, k4130Phases)) return;
    ActByDraw(*this, s.r,
              {{15, 10000, PICK_FIRST}, {32, 20023, FB}, {40, 20098, FB}, {49, 20141, FB}, {57, 20148, FB},
               {65, 20149, FB}, {74, 20151, FB}, {82, 20252, FB}, {90, 20253, FB}, {99, 20131, FB}});
}

// 4140: the follow-up of 20294, staged phases, then a twelve-turn cycle.
template <>
void CCorridorEnemy<4140>::ChooseAction() {
    using namespace corridor_guardians;
    const TurnStart s = DrawThenCount(*this);
    // The call after 20294 always answers it, even before a phase that has just come due.
    // aiMemory[51] counts the uses of 20294, so the first is followed by 20292, the second by
    // 20293, and so on in turn. The follow-up gives its turn back and leaves the cycle in step.
    if (aiMemory[50] > 0) {
        Act(*this, aiMemory[51] % 2 == 1 ? 20292 : 20293, FB);
        aiMemory[50] = 0;
        aiMemory[99] -= 1;
        return;
    }
    if (RunPhases(*this, k4140Phases)) return;
    // The cases cover all even turns; odd turns go on to the draw.
    switch (s.turn % 12) {
    case 2:
    case 6:
    case 10: return Act(*this, 20280, PICK_FIRST);
    case 4: return Act(*this, 20281, PICK_FIRST);
    case 8: return Act(*this, 20282, PICK_FIRST);
    case 0: return Act(*this, 20283, FB);
    default: break;
    }
    const bool low = HpBelow(*this, 50);
    // Below half HP a new draw of 0 to 119 replaces the first. Its top 20 values, one in six, lead
    // to 20294, which the ordinary draw of 0 to 99 cannot reach. The values below 100 fit the same
    // bands as before.
    const int r = low ? RandomInt(119) : s.r;
    if (r >= 100) {
        Act(*this, 20294, AT_SELF);
        aiMemory[50] = 1;
        aiMemory[51] += 1;
        return;
    }
    ActByDraw(*this, r, {{19, 10000, FB}, {39, 20171, FB}, {59, 20290, FB}, {79, 20291, FB}, {99, 20289, AT_SELF}});
}

// 4150: watches its minions after a summons, staged phases, then a
// twelve-turn cycle.
template <>
void CCorridorEnemy<4150>::ChooseAction() {
    using namespace corridor_guardians;
    const TurnStart s = DrawThenCount(*this);
    // Set by the 20558 steps of the phases. While another enemy stands, each call is 20559; once
    // 4150 is alone, 20560 ends the watch. Both give the turn back, so neither the phases nor the
    // cycle move on until the minions are gone.
    if (aiMemory[50] > 0) {
        if (EnemiesLeft(*this) < 2) {
            Act(*this, 20560, AT_SELF);
            aiMemory[50] = 0;
            // Clears both members of the state together with the watch.
            stateValues[49] = {0, 0};
        } else {
            Act(*this, 20559, AT_SELF, 5);
        }
        aiMemory[99] -= 1;
        return;
    }
    if (RunPhases(*this, k4150Phases)) return;
    // All even turns have a fixed action; odd turns go on to the draw.
    switch (s.turn % 12) {
    case 2:
    case 4: return Act(*this, 20551, FB);
    case 6: return Act(*this, 20282, PICK_FIRST);
    case 8: return Act(*this, 20251, FB);
    case 10: return Act(*this, 20550, PICK_FIRST, 12);
    case 0: return Act(*this, 20553, FB);
    default: break;
    }
    // Three bands share 20171 because only the target differs: 65 draws of 100 use FB and 5 use
    // PICK_FIRST. The other 30 go to 10000 at level 12.
    ActByDraw(*this, s.r, {{29, 10000, PICK_FIRST, 12}, {74, 20171, FB}, {79, 20171, PICK_FIRST}, {99, 20171, FB}});
}

// 4151, the minion of 4150.
template <>
void CCorridorEnemy<4151>::ChooseAction() {
    using namespace corridor_guardians;
    const TurnStart s = DrawThenCount(*this);
    // A quarter of the draws give 10000 and the rest 20171.
    ActByDraw(*this, s.r, {{24, 10000, PICK_FIRST}, {99, 20171, FB}});
}

// 4160: an opener and its 20562 phases (a pause of one call after each),
// its 20565 phases, then an eight-turn cycle.
template <>
void CCorridorEnemy<4160>::ChooseAction() {
    using namespace corridor_guardians;
    const TurnStart s = DrawThenCount(*this);
    if (RunPhases(*this, k4160Openers)) return;
    // Reached only when no opener fired, so it ends the pause: one call after an opener finds the
    // cell at 1 and passes, and the call after that may fire the next opener.
    aiMemory[20] = 0;
    if (RunPhases(*this, k4160Phases)) return;
    static const int kCycle[8] = {20564, 20567, 20566, 20421, 20564, 20566, 20567, 20421};
    // The openers give their turns back, so the cycle begins at turn 1 with 20567; the first entry
    // of the table comes up on turn 8.
    Act(*this, kCycle[s.turn % 8], FB);
}

// 4170: a fixed timetable; it leaves the battle on turn 46.
template <>
void CCorridorEnemy<4170>::ChooseAction() {
    using namespace corridor_guardians;
    // The order of the tests settles the turns that fit several: 30 gives 20578 and not 20568, and
    // 35 gives 20440 and not 20569. No branch gives a turn back, so each call moves the timetable
    // on by one.
    const int64_t t = DrawThenCount(*this).turn;
    if (t == 15 || t == 30 || t == 45) return Act(*this, 20578, AT_SELF);
    if (t == 16 || t == 31) return Act(*this, 20579, AT_SELF);
    if (t == 17 || t == 18) return Act(*this, 20442, FB);
    if (t == 19) return Act(*this, 20443, FB);
    if (t == 32) return Act(*this, 20112, FB);
    if (t == 33) return Act(*this, 20580, FB);
    if (t == 34 || t == 35) return Act(*this, 20440, PICK_FIRST);
    if (t == 36) return Act(*this, 20441, PICK_FIRST);
    if (t == 46) return Act(*this, 10071, AT_SELF);
    // Up to turn 46 this leaves turns 10, 20 and 40, as 30 has been taken above.
    if (t % 10 == 0) return Act(*this, 20568, FB);
    switch (t % 5) {
    case 0: return Act(*this, 20569, FB);
    case 1: return Act(*this, 20581, PICK_FIRST);
    case 2: return Act(*this, 20282, FB);
    case 3: return Act(*this, 20570, FB);
    default: return Act(*this, 1487, FB);
    }
}

// 4180: summons into the free enemy slots, each at most twice; alone after
// all of them, it drops its defences.
template <>
void CCorridorEnemy<4180>::ChooseAction() {
    using namespace corridor_guardians;
    // Called for its count alone; the choice below rests on the cells and the free slots.
    DrawThenCount(*this);
    // Four fifths of its own level, rounded down: 200 gives 160, 161 gives 128.
    const int summonLevel = level * 4 / 5;
    if (aiMemory[70] == 0) {
        Act(*this, 20571, AT_SELF);
        aiMemory[70] += 1;
        // Counts the opening as one summons for each of the four cells, so the total in
        // aiMemory[60] and the cells 61 to 64 start out in agreement.
        aiMemory[60] += 4;
        for (int k = 61; k <= 64; k++) aiMemory[k] += 1;
        return;
    }
    // The total passes 11 only after 4 from the opening and 8 single summonings, two for each of
    // the four slots: 4 + 8 = 12. From then on each call that finds it alone repeats this branch,
    // and both defences are set to 1 again.
    if (aiMemory[60] > 11 && EnemiesLeft(*this) == 1) {
        Act(*this, 20577, AT_SELF, summonLevel);
        stats[STAT_DEF] = 1;
        stats[STAT_MND] = 1;
        return;
    }
    struct Summon {
        int slot, cell, spellId;
    };
    // The order is the priority when several slots are free, since one call fills one slot.
    static const Summon kSummons[] = {{12, 61, 20572}, {14, 62, 20573}, {15, 63, 20574}, {16, 64, 20575}};
    for (const Summon& m : kSummons) {
        // A cell stands at 1 after the opening, so this holds at 1 and at 2 and the second summons
        // leaves it at 3, which closes the slot. An occupied slot is passed over without using up
        // its count.
        if (UnitAt(*this, m.slot) == nullptr && aiMemory[m.cell] <= 2) {
            Act(*this, m.spellId, AT_SELF, summonLevel);
            aiMemory[m.cell] += 1;
            aiMemory[60] += 1;
            return;
        }
    }
    // The action for when each slot is either occupied or used up, and it is not yet alone after
    // the last summons.
    Act(*this, 20576, AT_SELF);
}

namespace corridor_guardians {
namespace {

// Each id needs its entry, the minion 4151 too: an id without one gives nullptr and its battle
// slot stays empty.
const EnemyClass kClasses[] = {
    {4110, NewCorridorEnemy<4110>}, {4120, NewCorridorEnemy<4120>}, {4130, NewCorridorEnemy<4130>},
    {4140, NewCorridorEnemy<4140>}, {4150, NewCorridorEnemy<4150>}, {4151, NewCorridorEnemy<4151>},
    {4160, NewCorridorEnemy<4160>}, {4170, NewCorridorEnemy<4170>}, {4180, NewCorridorEnemy<4180>},
};

}  // namespace
}  // namespace corridor_guardians

const EnemyFamily& corridor::CorridorGuardians() {
    using namespace corridor_guardians;
    // CorridorSet::Rows keeps the address of this object in a static table, so it must live as
    // long as the program; a local without static would leave that pointer dangling.
    static const EnemyFamily family = {kStats,   (int)std::size(kStats), kTraits,  (int)std::size(kTraits),
                                       nullptr,  0,                      kClasses, (int)std::size(kClasses),
                                       1};
    return family;
}
