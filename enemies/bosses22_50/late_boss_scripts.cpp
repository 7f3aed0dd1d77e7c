/*
 * Picks one turn's action for a unit, with the numbers its caller passes. All but the crystal's
 * rotation begin with DrawThenCount, which yields a turn number and a draw of 0 to 99; where some
 * turns are fixed they are tested first, and the draw settles the rest. The rotation takes no draw
 * and keeps its place in aiMemory[52], so it moves on only when it is called.
 */
#include "enemies/bosses22_50/late_boss_scripts.h"

#include "battle/unit.h"

namespace bosses22_50 {

namespace {
constexpr int kBiased = PICK_FIRST_BIASED;
}  // namespace

void GaleHead(CUnit& unit, bool onOddTurns, int selfSpell, int selfLevel) {
    const TurnStart t = DrawThenCount(unit);
    // Both sides true or both false: with onOddTurns false, turn 4 matches and turn 5 goes to the
    // draw.
    if ((t.turn % 2 == 1) == onOddTurns) return Act(unit, selfSpell, AT_SELF, selfLevel);
    ActByDraw(unit, t.r, {{32, 20016, kBiased}, {65, 20017, kBiased}, {99, 20078, kBiased}});
}

void ThirdTurnBlast(CUnit& unit, const Choice* table, int count) {
    const TurnStart t = DrawThenCount(unit);
    if (t.turn % 3 == 0) return Act(unit, 20132, kBiased, 6);
    ActByDraw(unit, t.r, table, count);
}

void GroundHead(CUnit& unit, int selfLevel) {
    const TurnStart t = DrawThenCount(unit);
    if (t.turn % 2 == 1) return Act(unit, 20227, AT_SELF, selfLevel);
    ActByDraw(unit, t.r, {{19, 10000, kBiased}, {39, 20090, PICK_FIRST}, {59, 20084, kBiased}, {79, 20043, kBiased}, {99, 20131, kBiased}});
}

void TwinStrikes(CUnit& unit) {
    const TurnStart t = DrawThenCount(unit);
    ActByDraw(unit, t.r, {{49, 20090, kBiased}, {99, 20174, kBiased}});
}

void TenFoldHead(CUnit& unit) {
    static constexpr int kActions[10] = {20036, 20041, 20069, 20116, 20151, 20189, 20105, 20013, 20059, 20133};
    const TurnStart t = DrawThenCount(unit);
    Act(unit, kActions[t.r / 10], kBiased);
}

void CrystalRotation(CUnit& unit) {
    const int64_t n = ++unit.aiMemory[52];
    switch (n % 5) {
    case 1: return Act(unit, 20343, kBiased);
    case 2: return Act(unit, 20344, kBiased);
    case 3: return Act(unit, 20345, kBiased);
    case 4: return Act(unit, 20346, kBiased);
    default: break;
    }
    // Multiples of 5 alone get here: n = 5 gives 20189, 10 gives 20139, 15 gives 20138.
    switch (n % 15) {
    case 5: return Act(unit, 20189, kBiased);
    case 10: return Act(unit, 20139, kBiased, 15);
    default: return Act(unit, 20138, AT_SELF, 50);
    }
}

}  // namespace bosses22_50
