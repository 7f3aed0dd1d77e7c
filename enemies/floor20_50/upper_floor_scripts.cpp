// Script bodies that several floor enemies of floors 20-50 share.
#include <cstdint>

#include "battle/unit.h"
#include "enemies/floor20_50/upper_floor_set.h"

namespace upper_floors {

// Gives the floor enemies their common turn patterns: each script counts the turn and draws r
// once, then fixed turns or extra draws may override the table that r picks from. A charged series
// runs across turns through aiMemory[20], where 0 means no run. Helpers that give a bool have
// already acted when it is true, so the caller must stop there.
Turn BeginTurn(CUnit& u) {
    const int64_t turn = CountTurn(u);
    return {turn, DrawR()};
}

void GrowStat(CUnit& u, int stat, int64_t numerator, int64_t denominator) {
    // The growth compounds without end: the product is taken wide, and the
    // sum held at the 64-bit limit once it would leave it.
    const int64_t v = u.stats[stat];
    const __int128 grown = v + static_cast<__int128>(v) * numerator / denominator;
    u.stats[stat] = grown > INT64_MAX ? INT64_MAX : static_cast<int64_t>(grown);
}

bool SeriesStep(CUnit& u, int level, int64_t speedFactor) {
    int64_t& series = u.aiMemory[20];
    if (series >= 1 && series <= 7) {
        Act(u, 20050, PICK_FIRST_BIASED, level);
        series += 1;
        return true;
    }
    if (series >= 8) {
        Act(u, 20054, PICK_FIRST_BIASED, level);
        series = 0;
        // Undoes the caller's multiplication, so both must use the same factor.
        u.stats[STAT_SPD] /= speedFactor;
        return true;
    }
    return false;
}

bool EscapesBelow(CUnit& u, int64_t below) {
    if (RandomInt(99) >= below) return false;
    Act(u, 10071, AT_SELF);
    return true;
}

void GatherOrDraw(CUnit& u, std::initializer_list<Choice> table) {
    const Turn t = BeginTurn(u);
    // Turn 1 short-circuits, so no second draw is made then.
    if (t.turn >= 2 && RandomInt(99) < 50) return Act(u, 20116, AT_SELF, 20);
    ActByDraw(u, t.r, table);
}

void OddSecondThenDraw(CUnit& u, Choice odd, Choice second, std::initializer_list<Choice> table) {
    const Turn t = BeginTurn(u);
    if (t.turn % 2 == 1) return Act(u, odd.spellId, odd.target, odd.level);
    if (t.turn == 2) return Act(u, second.spellId, second.target, second.level);
    ActByDraw(u, t.r, table);
}

void DrawThenAttack(CUnit& u, std::initializer_list<Choice> table) {
    const Turn t = BeginTurn(u);
    ActByDraw(u, t.r, table);
    Act(u, 10000, PICK_FIRST_BIASED);
}

void SpeedSeries(CUnit& u, int level, std::initializer_list<Choice> table) {
    const Turn t = BeginTurn(u);
    // Looked at before the starting draw; otherwise a running series could start again and triple
    // SPD twice.
    if (SeriesStep(u, level, 3)) return;
    if (RandomInt(99) < 33) {
        Act(u, 10060, AT_SELF);
        // Makes the next call the first of the seven 20050 steps.
        u.aiMemory[20] = 1;
        u.stats[STAT_SPD] *= 3;
        return;
    }
    ActByDraw(u, t.r, table);
}

}  // namespace upper_floors
