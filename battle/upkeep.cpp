// Turn-start upkeep of the acting unit: modifier decay, state effects and the
// turn-start passives, in a fixed order.
#include <initializer_list>

#include "app/system.h"
#include "battle/battle.h"
#include "events/event.h"
#include "events/event_list.h"
#include "platform/platform.h"

// Applies the steps straight to the units, so each one sees the HP, MP and states left by those
// before it; moving a step changes results. An empty slot does nothing. Slots 0 to 3 are the front
// members and slots from 12 up the enemies, whichever side the acting unit is on.
void CBattle::BeginTurn(int slot) {
    CUnit* u = At(slot);
    if (u == nullptr) return;
    auto level = [&](int p) { return SkillLevel(slot, p); };
    auto has = [&](int p) { return SkillLevel(slot, p) >= 1; };
    // Returns a reference, so assigning to v(k) writes the unit's state directly.
    auto v = [&](int k) -> int32_t& { return u->stateValues[k].value; };
    const int64_t maxHp = u->stats[STAT_MAX_HP];
    const int64_t maxMp = u->stats[STAT_MAX_MP];
    auto forFront = [&](auto fn) {
        for (int s = 0; s < 4; s++) {
            if (units[s] != nullptr) fn(units[s]);
        }
    };
    auto forEnemies = [&](auto fn) {
        for (int s = 12; s < BATTLE_SLOT_COUNT; s++) {
            if (units[s] != nullptr) fn(units[s]);
        }
    };
    auto statsUp = [](CUnit* w, int first, int last, int n) {
        for (int k = first; k <= last; k++) AddCapped(w->stateValues[k].value, n);
    };
    auto fullHp = [](CUnit* w) { return w->hp >= w->stats[STAT_MAX_HP]; };
    // Keeps 80, 86, 88 or 90 percent as the key goes from 0 to 3 and above, so a higher key makes
    // bonuses last longer. With key 1, 50 becomes 43.
    auto decayHigh = [](int32_t value, int key) {
        int pct = key <= 0 ? 80 : key == 1 ? 86 : key == 2 ? 88 : 90;
        return value * pct / 100;
    };

    // 1. Stat modifier decay.
    for (int k = 10; k <= 16; k++) {
        int32_t& x = v(k);
        if (x == 0) continue;
        if (x >= 1 && x <= 4) {
            x -= 1;
        } else if (x >= -4 && x <= -1) {
            x += 1;
        } else if (x < -4) {
            // A lower N means faster recovery from a penalty. Passive 207 at level 2 gives 40, so
            // -50 becomes -20; at level 3 the result of 20 is lifted to 33.
            int N = 80;
            if (has(207)) N = 80 - 20 * level(207);
            if (N < 33) N = 33;
            x = x * N / 100;
        } else {
            int key = (slot <= 11 ? PartyMaxSkill(1101) : 0) + level(341) + (has(445) ? 2 : 0);
            // State 167 holds bonuses of 5 or more in place; smaller ones have already stepped
            // down by one above.
            if (v(167) < 1) x = decayHigh(x, key);
        }
    }
    // 2. Terror.
    if (v(STATE_TERROR) >= 1) LoseMp(u, v(STATE_TERROR) / 10000 + 1);
    // 3. Event battles.
    CEvent* event = (system != nullptr && system->eventList != nullptr) ? system->eventList->currentEvent : nullptr;
    if (event != nullptr && (event->number == 2513 || event->number == 2611) && v(163) >= 1 && slot == actorSlot) {
        GainMp(u, maxMp / 3);
    }
    // 4. Fading states.
    const bool keep165 = AllMembersMaxSkill(165) >= 1;
    if (v(66) >= 1 && RandomInt(99) < (keep165 ? 10 : 20)) v(66) -= 1;
    if (v(67) >= 1 && RandomInt(99) < (keep165 ? 5 : 10)) v(67) -= 1;
    if (v(39) > 0) v(39) -= 1;
    // 5. Decay of states 40 and 82-85.
    for (int k : {40, 82, 83, 84, 85}) {
        // Uses the same step near zero as the stat modifiers, but passive 207 does not speed up
        // negative values and state 167 does not hold positive ones.
        int32_t& x = v(k);
        if (x == 0) continue;
        if (x >= 1 && x <= 4) x -= 1;
        else if (x >= -4 && x <= -1) x += 1;
        else if (x < -4) x = x * 80 / 100;
        else x = decayHigh(x, PartyMaxSkill(1101) + level(341) + (has(445) ? 2 : 0));
    }

    // 6. Passives and late state steps.
    if (has(127)) v(68) = RandomInt(2) + 1;
    // Missing MP drives the healing and missing HP drives the MP gain. Both percentages are taken
    // before either is applied, so the heal cannot shrink the MP gain. At 50 percent HP and 20
    // percent MP this heals 20 percent and gives 3 MP. The tests on the maxima prevent division by
    // zero.
    if (has(327) && maxHp > 0 && maxMp > 0) {
        int64_t h = u->hp * 100 / maxHp;
        if (h > 100) h = 100;
        int64_t m = u->mp * 100 / maxMp;
        HealPercent(u, (100 - m) / 5 + 4);
        GainMp(u, (100 - h) / 25 + (h < 100 ? 1 : 0));
    }
    if (has(427)) {
        // Members under half MP are counted in a separate pass before anyone gains. None gives 1
        // MP each, two give 2 and four give 3.
        int q = 2;
        forFront([&](CUnit* w) {
            if (w->mp < w->stats[STAT_MAX_MP] / 2) q++;
        });
        forFront([&](CUnit* w) { GainMp(w, q / 2); });
    }
    // Reads the passives of the unit in slot from, but applies their effects to the acting unit.
    // This lets the call under passive 243 lend it another member's passives.
    auto rows4and5 = [&](int from) {
        for (int i = 0; i < 5; i++) {
            if (SkillLevel(from, 331 + i) >= 1) AddCapped(v(10 + i), 12);
        }
        if (SkillLevel(from, 336) >= 1) HealPercent(u, 12);
    };
    rows4and5(slot);
    // Holds the slot of another front member with id 45, or -1 when there is none; the acting unit
    // itself does not count.
    int s45 = -1;
    for (int s = 0; s < 4; s++) {
        if (s != slot && units[s] != nullptr && units[s]->id == 45) s45 = s;
    }
    if (has(243) && s45 >= 0) rows4and5(s45);
    if (has(360) && s45 >= 0) {
        for (int k = 10; k <= 16; k++) {
            int32_t d = units[s45]->stateValues[k].value;
            // Lifts a modifier to a third of the other unit's bonus and never lowers it: a bonus
            // of 40 guarantees 13.
            if (d > 0 && v(k) < d / 3) v(k) = d / 3;
        }
    }
    if (has(436)) {
        v(75) += 1;
        if (v(75) > 20) v(75) = 20;
    }
    if (has(416)) {
        forEnemies([&](CUnit* e) {
            // Each enemy loses half the acting unit's current HP but is left with at least 1, so
            // this step cannot bring one to zero.
            e->hp -= u->hp / 2;
            if (e->hp <= 0) e->hp = 1;
        });
    }
    if (has(417)) forFront([&](CUnit* w) { if (fullHp(w)) statsUp(w, 10, 11, 7); });
    if (has(431)) forFront([&](CUnit* w) { if (fullHp(w)) statsUp(w, 12, 14, 7); });
    // Counts occupied enemy slots once; passive 321 further down reuses the number.
    int enemyCount = 0;
    forEnemies([&](CUnit*) { enemyCount++; });
    if (has(329) && enemyCount >= 3) forFront([&](CUnit* w) { GainMp(w, 1); });
    if (v(40) >= 30) GainMp(u, 1);
    // With both passives, the third is restored first and half of the remaining gap second: 40 of
    // 100 HP becomes 60, then 80.
    if (has(422) && u->hp < maxHp) u->hp += (maxHp - u->hp) / 3;
    if (has(310) && u->hp < maxHp) u->hp = (u->hp + maxHp) / 2;
    if (has(311)) GainMp(u, 1);
    // State 6 is left out of the ailment range. The test runs when called, so it sees the
    // modifiers after this turn's decay and boosts.
    auto ailedOrDebuffed = [&]() {
        for (int k = 0; k <= 5; k++) if (v(k) >= 1) return true;
        for (int k = 10; k <= 16; k++) if (v(k) < 0) return true;
        return false;
    };
    if (has(325) && ailedOrDebuffed()) forFront([&](CUnit* w) { HealPercent(w, 5); });
    if (int l = level(1081); l >= 1 && RandomInt(99) < 20 * l) GainMp(u, 1);
    if (int l = level(205); l >= 1 && partyDeaths >= 5) {
        GainMp(u, l);
        statsUp(u, 10, 14, 10 * l);
    }
    if (has(230)) AddCapped(v(14), 10);
    if (int l = level(298); l >= 1) {
        for (int k = 10; k <= 14; k++) {
            AddCapped(v(k), 3 * l);
            if (has(197)) AddCapped(v(k), level(197));
        }
    }
    // The acting unit's passive level sets the bonus for the whole front row. Passive 195 only
    // adds to 130: level 2 with 195 at level 1 gives 12.
    if (int l = level(130); l >= 1) forFront([&](CUnit* w) { AddCapped(w->stateValues[10].value, 4 * l + (has(195) ? 4 * level(195) : 0)); });
    if (int l = level(131); l >= 1) forFront([&](CUnit* w) { AddCapped(w->stateValues[11].value, 4 * l); });
    if (int l = level(132); l >= 1) forFront([&](CUnit* w) { AddCapped(w->stateValues[12].value, 4 * l + (has(177) ? 4 * level(177) : 0)); });
    if (int l = level(133); l >= 1) forFront([&](CUnit* w) { AddCapped(w->stateValues[13].value, 4 * l); });
    if (int l = level(134); l >= 1) forFront([&](CUnit* w) { AddCapped(w->stateValues[14].value, 4 * l); });
    if (has(377)) {
        // Removes at most one problem per member. The first negative modifier goes first, and an
        // ailment is cleared only when there is none. Each return ends the work for that member
        // alone.
        forFront([&](CUnit* w) {
            for (int k = 10; k <= 14; k++) {
                if (w->stateValues[k].value < 0) {
                    w->stateValues[k].value = 0;
                    return;
                }
            }
            for (int k = 0; k <= 6; k++) {
                if (w->stateValues[k].value >= 1) {
                    w->stateValues[k].value = 0;
                    return;
                }
            }
        });
    }
    if (int l = level(221); l >= 1) {
        int n = 0;
        forFront([&](CUnit* w) {
            if (w->stateValues[STATE_POISON].value >= 1) {
                // Halving truncates, so a value of 1 is cured. The heal grows with the members
                // treated: level 2 with three of them gives 72 percent.
                w->stateValues[STATE_POISON].value /= 2;
                n++;
            }
        });
        if (n >= 1) HealPercent(u, 12 * l * n);
    }
    if (has(228)) HealPercent(u, 10);
    // Needs MP exactly at the maximum, so MP gained or lost in the steps above decides whether
    // this applies.
    if (int l = level(234); l >= 1 && u->mp == maxMp) statsUp(u, 10, 14, 6 * l);
    if (int l = level(265); l >= 1) HealPercent(u, 10 * l);
    if (int l = level(170); l >= 1) HealPercent(u, 10 * l);
    if (int l = level(398); l >= 1) {
        // Writes HP directly so that it can pass the maximum, up to one and a half times it. This
        // is why other steps test for full HP with >= and cap the HP percentage at 100.
        u->hp += maxHp * l / 100;
        if (u->hp > (maxHp / 2) * 3) u->hp = (maxHp / 2) * 3;
    }
    if (has(323)) {
        int n = 0;
        // Counts all twelve slots below 12, not just the front row: four occupied slots leave
        // eight empty and heal 16 percent.
        for (int s = 0; s < 12; s++) if (units[s] == nullptr) n++;
        HealPercent(u, 2 * n);
    }
    if (int l = level(271); l >= 1 && units[0] && units[1] && units[2] && units[3] && slot == 3) GainMp(u, l);
    if (int l = level(489); l >= 1 && RandomInt(99) < l + 1) u->mp = maxMp;
    if (int l = level(281); l >= 1) {
        v(20) += 1;
        u->stateValues[20].aux = 100;
        if (v(20) > 3 * l) v(20) = 3 * l;
    }
    if (has(296) && RandomInt(99) < 75) LoseMp(u, 1);
    if (has(261) && RandomInt(99) < 75) LoseMp(u, 1);
    if (int l = level(299); l >= 1 && u->hp < maxHp * 66 / 100) GainMp(u, l);
    if (has(308)) {
        bool any = false;
        for (int k : {STATE_HEAVY, STATE_TERROR, STATE_SILENCE}) {
            if (v(k) >= 1) {
                // Clears the auxiliary value together with the state. The reward below is paid
                // once, however many states were removed.
                u->stateValues[k] = {0, 0};
                any = true;
            }
        }
        if (any) {
            GainMp(u, 10);
            statsUp(u, 10, 14, 33);
        }
    }
    if (int l = level(314); l >= 1) {
        for (int k = 10; k <= 14; k++) {
            // Pushes down only modifiers at or below zero; existing bonuses are untouched.
            if (v(k) <= 0) SubFloored(v(k), 6 * l);
        }
    }
    if (int l = level(316); l >= 1) {
        switch (RandomInt(5)) {
        case 0: HealPercent(u, 10 * l); break;
        case 1: GainMp(u, l); break;
        case 2: AddCapped(v(10), 10 * l); break;
        case 3: AddCapped(v(11), 10 * l); break;
        case 4: AddCapped(v(13), 10 * l); break;
        default: AddCapped(v(14), 10 * l); break;
        }
    }
    if (has(321)) {
        // Few enemies favour state 10 and many favour state 14. One enemy gives 12 and nothing,
        // four give 3 and 9, and five give nothing and 12.
        int n = enemyCount;
        if (n > 1) AddCapped(v(14), 3 * n - 3);
        if (n <= 4) AddCapped(v(10), 15 - 3 * n);
    }
    if (int l = level(1011); l >= 1) {
        HealPercent(u, 4);
        statsUp(u, 10, 14, 4 * l);
    }
    const bool front = slot >= 0 && slot <= 3;
    // The front test must come first, because it keeps actionGauge from being indexed with a slot
    // outside 0 to 3.
    const bool overfull = front && actionGauge[slot] > 10000;
    if (int l = level(1043); l >= 1 && overfull) forFront([&](CUnit* w) { HealPercent(w, l + 1); });
    if (has(391) && front) {
        int P = 0;
        // Terror is counted on both sides. Three affected units heal the front row by 14 percent
        // when kind is 0 and by 58 percent otherwise.
        for (int s = 0; s < BATTLE_SLOT_COUNT; s++) {
            if (units[s] != nullptr && units[s]->stateValues[STATE_TERROR].value >= 1) P++;
        }
        int pct = kind == 0 ? 4 * P + 2 : 16 * P + 10;
        forFront([&](CUnit* w) { HealPercent(w, pct); });
    }
    if (has(1212) && overfull) forFront([&](CUnit* w) { HealPercent(w, 4); });
    if (has(1213) && overfull) forFront([&](CUnit* w) { statsUp(w, 10, 14, 4); });
    if (has(1214) && overfull && RandomInt(99) > 20) {
        forFront([&](CUnit* w) {
            for (int k = 0; k <= 6; k++) if (w->stateValues[k].value > 0) w->stateValues[k].value = 0;
            for (int k = 10; k <= 14; k++) if (w->stateValues[k].value < 0) w->stateValues[k].value = 0;
        });
    }
    if (has(1216) && overfull) {
        forFront([&](CUnit* w) {
            if (w->mp < w->stats[STAT_MAX_MP]) GainMp(w, 1);
        });
    }
    if (has(1063) && front) {
        int S = 0;
        for (int k = 10; k <= 16; k++) {
            // Adds up the depth of the penalties; for id 22 each one counts a third. A sum of 60
            // heals 15 percent and gives 2 MP.
            if (v(k) < 0) S += u->id == 22 ? (-v(k)) / 3 : -v(k);
        }
        if (S > 3) HealPercent(u, S / 4);
        if (S > 0) GainMp(u, S / 50 + 1);
    }
    if (has(1073) && front) {
        int T = 0;
        for (int k = 0; k <= 6; k++) {
            if (v(k) < 0) T += -v(k);
        }
        if (T >= 5000) HealPercent(u, T / 5000);
        if (T > 0) GainMp(u, T / 15000 + 1);
    }
    if (has(1091)) {
        forFront([&](CUnit* w) {
            // Division truncates toward zero, so a penalty of -1 disappears instead of lingering.
            for (int k = 10; k <= 16; k++) if (w->stateValues[k].value < 0) w->stateValues[k].value = w->stateValues[k].value * 4 / 5;
        });
    }
    if (has(1092)) {
        forFront([&](CUnit* w) {
            for (int k = 0; k <= 5; k++) if (w->stateValues[k].value > 0) w->stateValues[k].value = w->stateValues[k].value * 4 / 5;
        });
    }
    if (int32_t s = v(128); s >= 1) {
        HealPercent(u, 6 * s);
        GainMp(u, s);
    }
    // States 23 to 31 are wiped here and do not carry past the start of the unit's turn.
    for (int k = 23; k <= 31; k++) v(k) = 0;
    // Index j ties together passive 135 + j, state 10 + j and the matching resistance. Half the
    // resistance shrinks the penalty and all of it lowers the chance. For j = 0 at level 2 against
    // resistance 40, -8 becomes -7 and the roll must be under 40.
    for (int j = 0; j < 5; j++) {
        int l = level(135 + j);
        if (l < 1) continue;
        forEnemies([&](CUnit* e) {
            int32_t d = (j == 1 || j == 3) ? -6 * l : -4 * l;
            if (j == 1) d -= 6 * level(193);
            if (j == 3) d -= 6 * level(199);
            int32_t r = (int32_t)e->stats[STAT_DEBUFF_RESIST + j];
            d -= d * (r / 2) / 100;
            // Resistance above 200 would flip the sign and turn the penalty into a bonus, so it is
            // cut to zero.
            if (d > 0) d = 0;
            if (d != 0 && RandomInt(99) < 80 - r) {
                // The amount varies from 90 percent upward, and the sign is turned because
                // SubFloored takes the size of the reduction.
                SubFloored(e->stateValues[10 + j].value, -(d * (RandomInt(20) + 90) / 100));
            }
        });
    }
    if (int l = level(319); l >= 1) {
        forEnemies([&](CUnit* e) {
            // Resistance works as in the loop above. Against RACE_ONI at level 2 with resistance
            // 30, the base is 1600, reduced to 1360, and the roll must be under 70. The result
            // adds to paralysis already present.
            int32_t g = 500 * l;
            int32_t chance = 60;
            if (e->raceFlags[RACE_ONI] != 0) {
                g += 300 * l;
                chance = 100;
            }
            int32_t r = (int32_t)e->stats[STAT_AILMENT_RESIST + (int)STATE_PARALYSIS];
            g -= g * (r / 2) / 100;
            if (g < 0) g = 0;
            if (g != 0 && RandomInt(99) < chance - r) {
                e->stateValues[STATE_PARALYSIS].value += g * (RandomInt(20) + 90) / 100;
            }
        });
    }
    if (has(345) && overfull) {
        // One roll picks one effect. The first four take two values each, and the last takes what
        // remains.
        int r = RandomInt(8);
        if (r <= 1) {
            forEnemies([&](CUnit* e) { for (int k = 10; k <= 14; k++) SubFloored(e->stateValues[k].value, 6); });
        } else if (r <= 3) {
            forFront([&](CUnit* w) { HealPercent(w, 8); });
        } else if (r <= 5) {
            forFront([&](CUnit* w) {
                if (w->mp < w->stats[STAT_MAX_MP]) GainMp(w, RandomInt(1) + 1);
            });
        } else if (r <= 7) {
            forFront([&](CUnit* w) { statsUp(w, 10, 14, 10); });
        } else {
            forFront([&](CUnit* w) {
                for (int k = 0; k <= 6; k++) if (w->stateValues[k].value > 1) w->stateValues[k].value = 0;
            });
        }
    }
    if (has(354)) {
        int32_t s = v(42);
        if (s >= 2 && s <= 6) GainMp(u, 1);
        else if (s >= 7 && s <= 10) GainMp(u, 2);
    }
    // Passive 354 normally replaces this heal with its MP gain; passive 455 allows both.
    if (has(355) && v(42) >= 1 && (!has(354) || has(455))) HealPercent(u, v(42));
    if (int l = level(476); l >= 1) {
        v(97) += 1;
        if (v(97) > l) v(97) = l;
    }
    // States 43 and 44 are rebuilt every turn, so both are cleared before the conditions are
    // tested.
    v(43) = 0;
    v(44) = 0;
    if (has(357)) {
        if (has(172)) {
            v(43) = 1;
            v(44) = 1;
        } else {
            int64_t sum = 0;
            forFront([&](CUnit* w) {
                int64_t mh = w->stats[STAT_MAX_HP];
                // Adds HP percentages, so four full members make 400 and an empty slot adds
                // nothing. A sum from 200 to 299 sets neither state.
                sum += mh > 0 ? w->hp * 100 / mh : 0;
            });
            if (sum >= 300) v(43) = 1;
            if (sum < 200) v(44) = 1;
        }
    }
    // The value 2 takes precedence; 1 is tried only when the first condition fails.
    v(45) = 0;
    if (has(356) && InParty(51)) v(45) = 2;
    else if ((has(358) && fullHp(u)) || (has(171) && u->hp >= maxHp / 2)) v(45) = 1;
    if (has(372) && v(59) >= 1) {
        forEnemies([&](CUnit* e) {
            for (int k = 10; k <= 14; k++) {
                int32_t& x = e->stateValues[k].value;
                // Works against the enemies in both directions: a bonus of 30 shrinks to 27, while
                // -30 deepens to -33 because x / 10 is itself negative. Values within 9 of zero do
                // not change.
                if (x > 0) x -= x / 10;
                else if (x < 0) x += x / 10;
                if (x > MODIFIER_CAP) x = MODIFIER_CAP;
                if (x < MODIFIER_FLOOR) x = MODIFIER_FLOOR;
            }
        });
    }
    if (has(373) && v(59) >= 1) {
        forFront([&](CUnit* w) {
            for (int k = 10; k <= 14; k++) {
                int32_t& x = w->stateValues[k].value;
                // The mirror image for the front row: 30 grows to 33 and -30 eases to -27, within
                // the same bounds.
                if (x > 0) x += x / 10;
                else if (x < 0) x -= x / 10;
                if (x > MODIFIER_CAP) x = MODIFIER_CAP;
                if (x < MODIFIER_FLOOR) x = MODIFIER_FLOOR;
            }
        });
    }
    if (int l = level(380); l >= 1) {
        v(70) += 1;
        if (v(70) > l) v(70) = l;
    }
    if (has(382)) {
        v(71) += 1;
        if (v(71) > 25) v(71) = 25;
    }
    if (has(412)) {
        forFront([&](CUnit* w) {
            for (int k = 0; k <= 6; k++) if (w->stateValues[k].value >= 1) w->stateValues[k].value /= 2;
        });
    }
    if (has(429)) {
        forFront([&](CUnit* w) {
            if (w->stateValues[STATE_PARALYSIS].value > 0) {
                w->stateValues[STATE_PARALYSIS].value = 0;
                statsUp(w, 10, 14, 20);
                // The acting unit gains once for each member cured, and twice over when it is
                // cured itself.
                statsUp(u, 10, 14, 20);
            }
        });
    }
    if (int l = level(446); l >= 1) GainMp(u, l);
    if (AllMembersMaxSkill(401) >= 1) {
        // A holder builds state 72 by 2 on its own turn, up to 10. When a unit without the passive
        // acts, each holder in slots 0 to 11 may lose 1 instead.
        if (has(401)) {
            v(72) += 2;
            if (v(72) > 10) v(72) = 10;
        } else {
            for (int s = 0; s < 12; s++) {
                CUnit* w = units[s];
                if (w != nullptr && SkillLevel(s, 401) >= 1 && w->stateValues[72].value >= 1 && RandomInt(99) < 30) {
                    w->stateValues[72].value -= 1;
                }
            }
        }
    }
    if (slot <= 11 && HasEquipment(slot, 49)) {
        for (int k = 0; k <= 6; k++) {
            if (v(k) >= 1 && RandomInt(99) < 16) v(k) = 0;
        }
        for (int k = 10; k <= 16; k++) {
            if (v(k) < 0 && RandomInt(99) < 16) v(k) = 0;
        }
    }
    if (has(1201) && u->hp < maxHp) {
        // The other front members each give a twentieth of their maximum HP and the acting unit
        // receives double. A member with no more than that share keeps 1 HP: with 30 of 1000 HP it
        // gives 29, worth 58.
        for (int s = 0; s < 4; s++) {
            CUnit* w = units[s];
            if (w == nullptr || s == slot) continue;
            int64_t t;
            int64_t share = w->stats[STAT_MAX_HP] / 20;
            if (w->hp <= share) {
                t = w->hp - 1;
                w->hp = 1;
            } else {
                t = share;
                w->hp -= t;
            }
            u->hp += 2 * t;
        }
        if (u->hp > maxHp) u->hp = maxHp;
    }
    // Each other front member with MP gives 1 and the acting unit receives 2, cut off at its
    // maximum.
    if (has(1202) && u->mp < maxMp) {
        for (int s = 0; s < 4; s++) {
            CUnit* w = units[s];
            if (w == nullptr || s == slot || w->mp < 1) continue;
            w->mp -= 1;
            u->mp += 2;
        }
        if (u->mp > maxMp) u->mp = maxMp;
    }
    if (has(1203)) {
        // Draws on both sides, allies included. A bonus of 50 gives the acting unit 10 and drops
        // to 45; bonuses under 10 are left alone.
        for (int s = 0; s < BATTLE_SLOT_COUNT; s++) {
            CUnit* w = units[s];
            if (w == nullptr || s == slot) continue;
            for (int k = 10; k <= 14; k++) {
                int32_t d = w->stateValues[k].value;
                if (d >= 10) {
                    AddCapped(v(k), d / 5);
                    w->stateValues[k].value -= d / 10;
                }
            }
        }
    }
}
