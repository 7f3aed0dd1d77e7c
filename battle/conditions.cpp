// Condition-driven states 100-199: wiped and recomputed for one unit from
// the party's composition, the unit's own states, HP, MP and TP, the fallen
// count and the event being run.
#include "app/system.h"
#include "battle/battle.h"
#include "events/event.h"
#include "events/event_list.h"

namespace {

// One partner skill: a unit holding the skill gets the state, with a value built from which of the
// listed members are present.
struct GroupRule {
    int skill;
    int state;
    // Only the first memberCount entries are read, so the zeros that fill out a shorter list are
    // not looked up as unit ids. Five is the limit for one rule.
    int members[5];
    int memberCount;
    // Lets reserve members add 1 apiece, but only for a holder that also has skill 396 and has
    // this skill at level 2 or more.
    bool reserveCounts;
    int aux;
};

// Group skills: the levels of the partners standing in the front row.
const GroupRule kGroups[] = {
    {224, 106, {9, 8, 15, 19}, 4, true, 100},
    {246, 111, {12, 35, 44}, 3, true, 0},
    {260, 114, {16, 31, 30}, 3, true, 0},
    {267, 116, {27, 29, 36, 37, 41}, 5, true, 0},
    {275, 118, {23, 24, 25, 55}, 4, true, 0},
    {386, 135, {18, 5, 13, 22}, 4, false, 0},
    {410, 141, {26, 34, 20}, 3, false, 0},
    {289, 122, {32, 38, 39}, 3, true, 0},
    {337, 128, {47, 48}, 2, false, 0},
};

}  // namespace

// Recomputes from scratch, so a condition that no longer holds stays at 0. The call also reaches
// beyond its own slot, because state 146 is written to the front units. Slots 12 and up are the
// opposing side and leave early with at most one state set.
void CBattle::RefreshConditions(int slot) {
    CUnit* u = At(slot);
    if (u == nullptr) return;
    // The wipe comes before the early return, so opponents lose old values too, and before the
    // block that acts on 160 to 164, which must see only what this call has set.
    for (int k = 100; k < 200; k++) u->stateValues[k] = {0, 0};
    auto set = [&](int state, int value, int aux) {
        u->stateValues[state].value = value;
        u->stateValues[state].aux = aux;
    };
    const int64_t maxHp = u->stats[STAT_MAX_HP];
    if (slot >= 12) {
        // With max HP 1000 the threshold is 666, so 665 HP sets the state and 666 does not.
        // ComputeDamage reads 166 to pick the lower of two defence totals.
        if (u->id == 2128 && u->hp < (maxHp * 2) / 3) set(166, 1, 100);
        if (u->id == 2144) set(167, 1, 100);
        return;
    }

    // Scripted-battle states.
    CEvent* event = (system != nullptr && system->eventList != nullptr) ? system->eventList->currentEvent : nullptr;
    if (event != nullptr && slot < 4) {
        int n = event->number;
        // Event 2512 matches at i = 2 and sets only state 162, while event 2611 sets all five.
        for (int i = 0; i < 5; i++) {
            if (n == 2510 + i || n == 2611) set(160 + i, 1, 100);
        }
        if (n == 2611 && kind == 310 && u->id == event->scriptVars[10]) set(165, 1, 100);
    }
    // These effects change the unit's HP and base states and are applied on each refresh of the
    // acting slot, so an extra call heals or boosts it again.
    if (slot == actorSlot) {
        if (u->stateValues[160].value >= 1 && u->hp < maxHp) {
            u->hp += maxHp / 4;
            if (u->hp > maxHp) u->hp = maxHp;
        }
        if (u->stateValues[162].value >= 1) {
            for (int k = 10; k <= 14; k++) AddCapped(u->stateValues[k].value, 25);
        }
        // State 164 drops positive values in 0 to 6 and negative ones in 10 to 14; raised
        // modifiers are kept.
        if (u->stateValues[164].value >= 1) {
            for (int k = 0; k <= 6; k++) {
                if (u->stateValues[k].value > 0) u->stateValues[k].value = 0;
            }
            for (int k = 10; k <= 14; k++) {
                if (u->stateValues[k].value < 0) u->stateValues[k].value = 0;
            }
        }
    }

    auto own = [&](int s) { return SkillLevel(slot, s); };
    auto inFront = [&](int c) { return InParty(c) == 1; };
    auto inParty = [&](int c) { return InAllMembers(c) == 1; };
    auto inReserve = [&](int c) { return inParty(c) && !inFront(c); };
    auto v = [&](int k) { return u->stateValues[k].value; };
    auto anyAilment = [&](int last) {
        for (int k = 0; k <= last; k++) {
            if (v(k) >= 1) return true;
        }
        return false;
    };
    auto anyDebuff = [&](int first, int last) {
        for (int k = first; k <= last; k++) {
            if (v(k) < 0) return true;
        }
        return false;
    };
    // Scans both sides of the field, so opponents count as well as party members.
    auto countUnits = [&](auto pred) {
        int n = 0;
        for (int s = 0; s < BATTLE_SLOT_COUNT; s++) {
            if (units[s] != nullptr && pred(units[s])) n++;
        }
        return n;
    };
    auto group = [&](int index) {
        const GroupRule& g = kGroups[index];
        int level = own(g.skill);
        if (level < 1) return;
        bool withReserve = g.reserveCounts && own(396) >= 1 && level >= 2;
        // Level 3 with two partners in front and one counted in reserve gives 3 + 3 + 1 = 7. With
        // nobody present the state is still written, as 0 with the rule's aux.
        int value = 0;
        for (int i = 0; i < g.memberCount; i++) {
            int c = g.members[i];
            // A holder who is on the list does not count as a partner of itself.
            if (c == u->id) continue;
            if (inFront(c)) value += level;
            else if (withReserve && inReserve(c)) value += 1;
        }
        set(g.state, value, g.aux);
    };
    auto allFrontOccupied = [&]() {
        return units[0] != nullptr && units[1] != nullptr && units[2] != nullptr && units[3] != nullptr;
    };

    if (own(204) >= 1 && inReserve(28)) set(100, own(204), 100);
    if (own(211) >= 1 && inReserve(2)) set(101, own(211), 100);
    if (int f = PartyMaxSkill(215); f >= 1) set(102, f, 100);
    if (int f = PartyMaxSkill(318); f >= 1) set(127, f, 100);
    {
        // The result goes to the front units other than id 52, whichever slot is being refreshed.
        // ComputeDamage turns it into 8 percent per point on positive modifiers.
        int value = 0;
        if (PartyMaxSkill(456) >= 1) value = 2;
        else if (AllMembersMaxSkill(456) >= 1) value = 1;
        if (value != 0) {
            for (int s = 0; s < 4; s++) {
                if (units[s] != nullptr && units[s]->id != 52) units[s]->stateValues[146].value = value;
            }
        }
    }
    if (own(218) >= 1 && anyAilment(5)) set(103, own(218), 100);
    if (own(219) >= 1) {
        set(104, countUnits([](CUnit* o) {
                for (int k = 10; k <= 16; k++) {
                    if (o->stateValues[k].value < 0) return true;
                }
                return false;
            }), 0);
    }
    if (own(222) >= 1) set(105, countUnits([](CUnit* o) { return o->stateValues[STATE_POISON].value >= 1; }), 100);
    group(0);
    if (own(462) >= 1) {
        // Unlike group(0), this count includes the holder. A second member of the four in front
        // removes the state.
        int n = inFront(9) + inFront(8) + inFront(15) + inFront(19);
        if (n == 1) set(149, 1, 100);
    }
    // The ailment and debuff test here is the exact opposite of the next line's, so 107 and 150
    // are never set together.
    if (own(231) >= 1 && (anyAilment(6) || anyDebuff(10, 16))) set(107, own(231) + own(491), 100);
    if (own(492) >= 1 && !anyAilment(6) && !anyDebuff(10, 16)) set(150, 1, 100);
    if (own(232) >= 1 && (v(10) < 0 || v(12) < 0)) set(108, 1, 100);
    // The limit is 20 percent per level on top of a base of 20: level 1 means below 40 percent HP,
    // level 3 below 80 percent.
    if (own(235) >= 1 && u->hp < (maxHp * (own(235) + 1) * 20) / 100) set(109, 1, 100);
    if (own(241) >= 1 && inFront(33)) set(110, own(241), 0);
    group(1);
    if (own(250) >= 1 && (v(11) < 0 || v(13) < 0)) set(112, 1, 0);
    if (own(253) >= 1 && inFront(17)) set(113, own(253), 0);
    group(2);
    if (own(264) >= 1 && inFront(4)) set(115, own(264), 0);
    group(3);
    if (own(272) >= 1 && anyDebuff(10, 15)) set(117, 1, 0);
    group(4);
    group(5);
    group(6);
    if (own(283) >= 1 && partyDeaths >= 1) set(119, partyDeaths, 0);
    if (own(285) >= 1) {
        int n = countUnits([](CUnit* o) { return o->stateValues[STATE_SILENCE].value >= 1; });
        // One to four silenced units count as five; zero stays zero and larger counts are kept.
        if (own(175) >= 1 && n >= 1 && n <= 4) n = 5;
        set(120, n, 0);
    }
    if (own(288) >= 1 && allFrontOccupied() && units[0]->id != u->id) set(121, own(288), 0);
    group(7);
    if (own(292) >= 1 && inFront(40)) set(123, own(292), 0);
    if (own(300) >= 1 && slot == 3 && allFrontOccupied()) set(124, own(300), 0);
    if (own(301) >= 1 && slot == 0 && allFrontOccupied()) set(125, own(301), 0);
    if (own(303) >= 1 && v(14) < 0) set(126, 1, 0);
    group(8);
    if (inParty(47) && u->id != 47) {
        int s47 = -1;
        for (int s = 0; s < 12 && s47 < 0; s++) {
            if (units[s] != nullptr && units[s]->id == 47) s47 = s;
        }
        if (s47 >= 0) {
            // The value comes from unit 47's skill level, not the receiver's: level 3 gives 6
            // while 47 is in front and 3 otherwise.
            int doubled = inFront(47) ? 2 : 1;
            if (int l = SkillLevel(s47, 338); l >= 1) set(129, l * doubled, 0);
            if (int l = SkillLevel(s47, 339); l >= 1) set(130, l * doubled, 0);
        }
    }
    if (own(343) >= 1 && inFront(3) && u->id != 3) set(132, own(343), 0);
    if (own(343) >= 1 && inFront(21) && u->id != 21) set(133, own(343), 0);
    if (own(366) >= 1 && inFront(52)) set(134, own(366), 0);
    if (own(371) >= 1) {
        if (inFront(1) || inFront(2)) set(131, own(371), 0);
        else if (own(168) >= 1 && own(371) >= 2 && (inParty(1) || inParty(2))) set(131, 1, 0);
    }
    if (own(389) >= 1) {
        // Grows as HP falls: 250 of 1000 gives 110 - 25 = 85. ComputeDamage applies it as a
        // percentage raise.
        int value = u->hp >= maxHp ? 10 : (int)(110 - (u->hp * 100) / maxHp);
        set(147, value, 0);
    }
    auto countIds = [&](int a, int b) {
        int n = 0;
        for (int s = 0; s < 12; s++) {
            if (units[s] != nullptr && (units[s]->id == a || units[s]->id == b)) n++;
        }
        return n;
    };
    if (own(390) >= 1 && countIds(6, 42) >= 2) set(136, own(390), 0);
    if (own(399) >= 1 && countIds(11, 46) >= 2) set(137, own(399), 0);
    if (own(404) >= 1 && countUnits([](CUnit* o) { return o->stateValues[STATE_POISON].value >= 1; }) >= 1) {
        set(148, 1, 0);
    }
    // Missing TP becomes the value: 30 of 100 gives 70, which ComputeDamage uses as a 70 percent
    // attack raise for slots 0 to 3.
    if (own(406) >= 1) set(139, (int32_t)u->stats[STAT_MAX_TP] - (int32_t)u->tp, 0);
    if (own(409) >= 1) set(140, 1, 0);
    if (own(414) >= 1) set(142, 1, 0);
    if (own(418) >= 1 && u->mp >= u->stats[STAT_MAX_MP]) set(143, own(418), 0);
    if (own(432) >= 1 && u->hp >= maxHp) set(144, own(432), 0);
    if (slot < 4 && inParty(48)) {
        int s48 = -1;
        for (int s = 0; s < 12; s++) {
            if (units[s] != nullptr && units[s]->id == 48) s48 = s;
        }
        if (s48 >= 0 && SkillLevel(s48, 452) >= 1 && slot != s48) {
            int n = 0;
            for (int k = 10; k <= 14; k++) {
                if (units[s48]->stateValues[k].value >= 1) n++;
            }
            // One raised modifier is enough, and further ones add nothing. Unit 47 receives 4 or 2
            // where others receive 2 or 1.
            if (n >= 1) {
                int value = s48 < 4 ? 2 : 1;
                if (u->id == 47) value *= 2;
                set(145, value, 0);
            }
        }
    }
}
