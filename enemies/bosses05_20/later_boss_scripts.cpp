/*
 * Reads state values, battle slots and event flags for the boss scripts, and queues the judge's
 * scripted turns. The two judge functions return true as soon as they have queued an action, so
 * that the caller can stop there, and false when the choice is still open. JudgeOpening keeps its
 * progress in the unit's aiMemory; the two functions that return numbers change nothing.
 */
#include "enemies/bosses05_20/later_boss_scripts.h"

#include "app/system.h"
#include "battle/unit.h"
#include "events/event_list.h"

namespace bosses05_20 {

int64_t BuffSum(const CUnit& unit, bool positiveOnly) {
    int64_t sum = 0;
    for (int s = STATE_ATK; s <= STATE_SPD; s++) {
        const int64_t v = unit.stateValues[s].value;
        if (!positiveOnly || v > 0) sum += v;
    }
    return sum;
}

bool JudgeOpening(CUnit& u, int64_t turn) {
    constexpr int P = PICK_FIRST_BIASED;
    // Each charge (10060 on itself) is followed by its strike on the next turn.
    auto chargeThenStrike = [&u](int cell, int percent) {
        if (u.aiMemory[cell] == 0 && HpBelow(u, percent)) {
            u.aiMemory[cell] = 1;
            Act(u, 10060, AT_SELF);
            return true;
        }
        if (u.aiMemory[cell] == 1) {
            u.aiMemory[cell] = 2;
            Act(u, 20111, P);
            return true;
        }
        return false;
    };
    if (turn == 1) {
        Act(u, 698, AT_SELF);
        return true;
    }
    // The order settles what is owed after a big blow: HP falling from 80 % to 20 % gives charge,
    // strike, ward, charge, strike over five turns.
    if (chargeThenStrike(10, 70)) return true;
    if (Once(u, 12, HpBelow(u, 50))) {
        Act(u, 698, AT_SELF);
        return true;
    }
    return chargeThenStrike(11, 30);
}

bool JudgeAnswersBuffs(CUnit& u) {
    for (int s = 0; s < 4; s++) {
        const CUnit* member = UnitAt(u, s);
        if (member != nullptr && BuffSum(*member, true) > 99) {
            ActAt(u, 697, s);
            return true;
        }
    }
    return false;
}

int BarriersStanding(const CUnit& u) {
    const CEventList* events = u.system != nullptr ? u.system->eventList : nullptr;
    int standing = 0;
    for (int number : {914, 921, 922, 923}) {
        if (events == nullptr || events->FlagOf(number) < 2) standing++;
    }
    return standing;
}

}  // namespace bosses05_20
