// The one frame after every action: the fallen are removed (or react to
// their fall), rewards are pooled, hit units react, kill passives and
// repeated actions follow, conditions are refreshed and the next state is
// chosen.
#include "app/system.h"
#include "battle/battle.h"
#include "dungeon/dungeon.h"
#include "events/event_list.h"
#include "party/party.h"
#include "platform/platform.h"
#include "spells/spell.h"
#include "tables/equip_list.h"

// Settles the battle after an action and picks the next state. UpdateAfterAction works from the
// justDied and pendingHp values left by the hit: it removes or revives the fallen, pools rewards
// and rolls drops, then lets survivors react, applies kill passives and queues repeats. The order
// matters, because units are deleted early on while their flags are still read by later steps and
// cleared only near the end.
void CBattle::ReviveEnemy(int slot) {
    // Later steps count a set flag in an enemy slot as a kill, so clearing it keeps a revived
    // enemy from triggering kill passives.
    justDied[slot] = 0;
    units[slot]->hp = 1;
}

// Reads as 0, the same as an unset flag, when there is no event list or the number is out of
// range.
int CBattle::EventFlag(int number) {
    if (system == nullptr || system->eventList == nullptr || number < 0 || number >= EVENT_FLAG_COUNT) return 0;
    return system->eventList->flags[number];
}

// A battle without a dungeon counts as tree mode.
int CBattle::DungeonModeValue() { return dungeon != nullptr ? dungeon->mode : DUNGEON_MODE_TREE; }

int CBattle::FloorBuffValue(int entry) { return dungeon != nullptr ? dungeon->floorBuffs[entry].value : 0; }

void CBattle::UpdateAfterAction() {
    CSpell* sp = currentSpell;
    auto skill = [&](int n) { return SkillLevel(actorSlot, n); };
    auto fiveBuffs = [](CUnit* u, int n) {
        for (int k = 10; k <= 14; k++) AddCapped(u->stateValues[k].value, n);
    };

    // Step 1: instant-death kills.
    if (skill(312) >= 1 && At(actorSlot) != nullptr) {
        CUnit* actor = units[actorSlot];
        for (int s = 12; s < BATTLE_SLOT_COUNT; s++) {
            // HP left on a unit marked as fallen means it died by state, not by damage. This must
            // be checked before step 2, which deletes units and gives revived ones new HP.
            if (units[s] != nullptr && units[s]->hp >= 1 && justDied[s] != 0) {
                HealPercent(actor, 12);
                GainMp(actor, 1);
                fiveBuffs(actor, 12);
            }
        }
    }

    // Step 2: the fallen.
    auto enemyCount = [&]() {
        // The falling enemy is still in its slot when this is called, so a count of 2 or more
        // means another enemy remains.
        int n = 0;
        for (int s = 12; s < BATTLE_SLOT_COUNT; s++) if (units[s] != nullptr) n++;
        return n;
    };
    auto remove = [&](int s) {
        DeleteUnit(units[s]);
        // Emptying the slot at once is what lets the later loops and At calls skip the deleted
        // unit.
        units[s] = nullptr;
    };
    auto dropPicture = [&](CUnit* e) {
        // The picture is released here, so the handle must not be released
        // again when the unit is deleted later.
        if (e->picture != 0) DeleteImage(e->picture);
        e->picture = 0;
    };
    auto queueSelf = [&](int s, int spell, int level) { QueueAction(spell, s, s, level); };
    for (int s = 0; s < BATTLE_SLOT_COUNT; s++) {
        if (justDied[s] != 1 || units[s] == nullptr) continue;
        if (s < 12) {
            remove(s);
            partyDeaths++;
            continue;
        }
        CUnit* e = units[s];
        int64_t* mem = e->aiMemory;
        const int id = e->id;
        // Stays true for every special branch; only the final else clears it and lets the normal
        // death below run.
        bool reacted = true;
        // For this enemy mem[90] is the current form (10, 20, 30, 40 or the final 50) and also the
        // index at which that form's HP is stored. In form 50 it dies normally.
        if (id == 9470 && mem[90] != 50) {
            dropPicture(e);
            ReviveEnemy(s);
            actionGauge[s] = 50000;
            mem[91] += 1;
            mem[92] += 1;
            // Zeroing the HP of the form just beaten makes it fail the qualifies test from now on.
            if (mem[90] >= 0 && mem[90] < UNIT_MEMORY_COUNT) mem[mem[90]] = 0;
            auto qualifies = [&](int64_t c) { return c != mem[90] && mem[c] >= 1; };
            bool anyForm = qualifies(10) || qualifies(20) || qualifies(30) || qualifies(40);
            int64_t chosen = -1;
            // mem[91] counts the falls; once it reaches 5 the final form comes even if others are
            // left.
            if (mem[91] < 5 && anyForm) {
                // Bounded: a qualifying form exists, so this ends at once in
                // practice; the bound only guards the loop.
                for (int tries = 0; tries < 100000 && chosen < 0; tries++) {
                    int64_t c = 10 * RandomInt(3) + 10;
                    if (qualifies(c)) chosen = c;
                }
            }
            if (chosen < 0) {
                // The final form (also when no other form is left).
                e->hp = mem[51];
                mem[90] = 50;
                mem[99] = 0;
                queueSelf(s, 20388, 1);
            } else {
                mem[90] = chosen;
                e->hp = mem[chosen];
                // Each form has its own spell: form 30 queues 20386.
                queueSelf(s, 20383 + (int)(chosen / 10), 1);
                mem[99] = 0;
            }
        } else if (id == 9435 && mem[10] == 0) {
            // mem[10] is only read here, so this enemy keeps reviving for as long as it stays 0 or
            // 1.
            ReviveEnemy(s);
            actionGauge[s] = 20000;
            queueSelf(s, 20228, 10);
        } else if (id == 9435 && mem[10] == 1) {
            ReviveEnemy(s);
            actionGauge[s] = 20000;
            queueSelf(s, 20229, 10);
        } else if (id == 9042 && mem[20] == 0) {
            ReviveEnemy(s);
            // Marks the one revival as used; the next fall takes the normal death path.
            mem[20] = 1;
            actionGauge[s] = 20000;
            queueSelf(s, 20056, 10);
        } else if (id == 2117 && (mem[20] == 0 || mem[30] == 0 || mem[40] == 0)) {
            ReviveEnemy(s);
            // One flag is spent per fall, so starting from three zeros it revives three times and
            // dies on the fourth fall.
            if (mem[20] == 0) mem[20] = 1;
            else if (mem[30] == 0) mem[30] = 1;
            else mem[40] = 1;
            actionGauge[s] = 20000;
            queueSelf(s, 20056, 10);
        } else if (id == 9412 && (mem[10] == 1 || mem[10] == 2)) {
            ReviveEnemy(s);
            e->stats[STAT_DEF] = 132000;
            e->stats[STAT_MND] = mem[10] == 1 ? 9600 : 132000;
            e->stats[15] = mem[10] == 1 ? 1000 : 150;
            int next = mem[10] == 1 ? 20206 : 20213;
            // Moves from 1 to 2 to 3; at 3 the branch no longer matches and the next fall is a
            // normal death.
            mem[10] += 1;
            for (int k = 0; k <= 6; k++) e->stateValues[k].value = 0;
            for (int k = 10; k <= 16; k++) e->stateValues[k].value = 0;
            // The stats were set from the old mem[10], and next was picked before the increment,
            // so the queued spell belongs to the phase just ended.
            queueSelf(s, next, 1);
        } else if (kind >= 100 && kind <= 199) {
            // kind belongs to the battle, not to the unit, so this rule covers every enemy in it
            // that no id branch above has caught.
            if (kind == 111) {
                expPool += 160000;
                moneyPool += 40000;
                remove(s);
                enemiesDefeated++;
            } else if (enemyCount() >= 2) {
                // When several fall together, the slots are handled in ascending order: the
                // earlier ones are removed here and the last one left revives.
                remove(s);
                enemiesDefeated++;
            } else {
                dropPicture(e);
                ReviveEnemy(s);
                actionGauge[s] = 50000;
                queueSelf(s, 20172, 1);
            }
        } else if (kind >= 200 && kind <= 299) {
            if (kind == 211) {
                expPool += 500000;
                moneyPool += 128000;
                remove(s);
                enemiesDefeated++;
            } else if (enemyCount() >= 2) {
                remove(s);
                enemiesDefeated++;
            } else {
                ReviveEnemy(s);
                actionGauge[s] = 50000;
                queueSelf(s, 20173, 1);
            }
        } else if (kind >= 300 && kind <= 399) {
            if (kind == 301 || kind == 310 || enemyCount() >= 2) {
                remove(s);
                enemiesDefeated++;
            } else {
                dropPicture(e);
                ReviveEnemy(s);
                actionGauge[s] = 50000;
                queueSelf(s, 20187, 1);
            }
        } else if (id == 9451 || (id == 9452 && units[14] == nullptr) || (id == 9453 && units[12] == nullptr)) {
            // If 9452 stands in slot 12 and 9453 in slot 14 and both fall at once, slot 12 dies
            // normally because slot 14 is still filled; slot 14 then finds slot 12 empty and
            // revives.
            dropPicture(e);
            ReviveEnemy(s);
            actionGauge[s] = 50000;
            int spell = id == 9451 ? 20601 : 20592;
            queueSelf(s, spell, EventFlag(3031) == 0 ? 1 : 2);
        } else {
            reacted = false;
        }
        // Special branches that remove an enemy raise enemiesDefeated but skip its own exp, money,
        // drops and defeat count.
        if (reacted) continue;

        // Normal death.
        const bool six = id >= 2201 && id <= 2299;
        expPool += six ? 6 * e->exp : e->exp;
        moneyPool += six ? 6 * e->money : e->money;
        // Reads the unit's drop list, so it has to come before the removal below.
        RollDrops(s);
        if (party != nullptr && id >= 0 && id < 10000) {
            party->enemyDefeats[id] += 1;
            if (party->enemyDefeats[id] > KILL_COUNT_CAP) party->enemyDefeats[id] = KILL_COUNT_CAP;
        }
        if (DungeonModeValue() == DUNGEON_MODE_CORRIDOR && id >= 3001 && id <= 3999) {
            // Grows with the id in steps of a hundred: 3001 gives 2, 3250 gives 4 and 3999 gives
            // 11.
            corridorStepGain += (id - 2900) / 100 + 1;
        }
        remove(s);
        enemiesDefeated++;
    }

    // Step 3: reactions.
    for (int s = 0; s < BATTLE_SLOT_COUNT; s++) {
        // Damage of exactly 1 causes no reaction. The slot may already have been emptied in step
        // 2.
        if (pendingHp[s] > 1) ReactToHit(s);
    }

    // Step 4: the acting member's kill passives.
    bool kill = false;
    for (int s = 12; s < BATTLE_SLOT_COUNT; s++) {
        // Removal leaves the flag set, so a deleted enemy still counts as a kill.
        if (justDied[s] != 0) kill = true;
    }
    // Looked up again because step 2 may have deleted the actor.
    CUnit* actor = At(actorSlot);
    if (actor != nullptr) {
        if (skill(245) >= 1 && kill) actionGauge[actorSlot] = 20000;
        if (int l = skill(247); l >= 1 && kill) {
            GainMp(actor, l);
            fiveBuffs(actor, 8 * l);
        }
        if (skill(330) >= 1) {
            if (kill) fiveBuffs(actor, 15);
            else GainMp(actor, 1);
        }
        if (PartyMaxSkill(330) >= 1 && PartyMaxSkill(450) >= 1 && actorSlot <= 3) {
            if (kill) fiveBuffs(actor, 15);
            else GainMp(actor, 1);
        }
        if (skill(315) >= 1 && kill) {
            GainMp(actor, 1);
            // HP above the maximum, possible through skill 297, is left alone; the limit below
            // would otherwise cut it down.
            if (actor->hp <= actor->stats[STAT_MAX_HP]) {
                actor->hp += actor->stats[STAT_MAX_HP] * 33 / 100;
                if (actor->hp > actor->stats[STAT_MAX_HP]) actor->hp = actor->stats[STAT_MAX_HP];
            }
            fiveBuffs(actor, 20);
        }
        if (skill(322) >= 1 && !kill) fiveBuffs(actor, 7);
        if (sp != nullptr && skill(258) >= 1 && (sp->damageCoefficients[0] >= 1 || sp->damageCoefficients[1] >= 1)) {
            int32_t& v = actor->stateValues[STATE_OVERHEAT].value;
            v += 1;
            if (v > 5) v = 5;
        }
        if (sp != nullptr && skill(270) >= 1) {
            for (int e = 0; e < ELEMENT_COUNT; e++) {
                if (sp->elementFlags[e] >= 1) actor->stateValues[23 + e].value = skill(270);
            }
        }
    }

    // Step 5: extra action; step 6: repeat counter.
    auto requeue = [&](bool refund) {
        const int cost = sp->cost;
        if (At(targetSlot) != nullptr) {
            if (refund && cost >= 0) actor->mp += cost / 2;
            QueueAction(sp->id, actorSlot, targetSlot, sp->level);
            return;
        }
        for (int s = 12; s < BATTLE_SLOT_COUNT; s++) {
            if (units[s] != nullptr) {
                if (refund && cost >= 0) actor->mp += cost / 2;
                QueueAction(sp->id, actorSlot, s, sp->level);
                return;
            }
        }
    };
    // Half the cost is enough because requeue refunds the other half: with cost 8 and 4 MP, the
    // refund brings MP to 8.
    if (sp != nullptr && actor != nullptr && actor->mp >= (int64_t)(sp->cost / 2)) {
        // Levels 2 of skill 280 and 1 of 413 give 40, or 26 for spells 1300 to 1499. Without skill
        // 280 no roll is made, so 413 alone has no effect.
        int m = 15 * skill(280) + 10 * skill(413);
        if (sp->id >= 1300 && sp->id <= 1499) m = m * 2 / 3;
        bool repeat = (skill(280) >= 1 && RandomInt(99) < m) || actor->stateValues[78].value >= 1;
        if (skill(444) >= 1 && sp->id == 10060) repeat = false;
        if (repeat) {
            actor->stateValues[78].value = 0;
            requeue(true);
        }
        // With skill 444, spell 10060 isn't repeated here itself; it sets value 78, which makes a
        // later spell of this actor repeat without a roll.
        if (skill(444) >= 1 && sp->id == 10060) actor->stateValues[78].value = 1;
    }
    if (sp != nullptr && actor != nullptr && actor->stateValues[81].value >= 1 &&
        actor->stateValues[81].value <= repeatsBeforeHit && actor->mp >= (int64_t)sp->cost) {
        // One repeat is spent each time, even if requeue finds no enemy. There is no refund, so
        // the full cost must be available.
        actor->stateValues[81].value -= 1;
        requeue(false);
    }

    // Step 7: follow-ups of special enemies.
    if (actor != nullptr && (justDied[0] || justDied[1] || justDied[2] || justDied[3])) {
        switch (actor->id) {
        case 9461: QueueAction(20373, actorSlot, actorSlot, 1); break;
        case 2123: QueueAction(20447, actorSlot, actorSlot, 10); break;
        case 2126:
        case 2141: QueueAction(20460, actorSlot, actorSlot, 8); break;
        case 2142: QueueAction(20504, actorSlot, actorSlot, 8); break;
        default: break;
        }
    }

    // Step 8: conditions; step 9: shock.
    for (int s = 0; s < BATTLE_SLOT_COUNT; s++) RefreshConditions(s);
    for (int s = 0; s < BATTLE_SLOT_COUNT; s++) {
        if (units[s] != nullptr && units[s]->stateValues[STATE_SHOCK].value >= 1) {
            actionGauge[s] /= 2;
            // Shock halves the gauge once and is then used up.
            units[s]->stateValues[STATE_SHOCK] = {0, 0};
        }
    }

    // Step 10: clearing; step 11: the next state.
    for (int s = 0; s < BATTLE_SLOT_COUNT; s++) {
        // Cleared only now because steps 3, 4 and 7 still read these values.
        justDied[s] = 0;
        pendingHp[s] = 0;
    }
    SceneTimer() = 0;
    bool enemies = false, front = false;
    for (int s = 12; s < BATTLE_SLOT_COUNT; s++) if (units[s] != nullptr) enemies = true;
    for (int s = 0; s < 4; s++) if (units[s] != nullptr) front = true;
    // Enemies are tested first, so if both sides fall to the same action it is a victory. Members
    // in slots 4 to 11 don't prevent a game over.
    if (!enemies) state = BATTLE_VICTORY;
    else if (!front) state = BATTLE_GAME_OVER;
    else state = BATTLE_TURN_FLOW;
}

// Gives 2 percentage points per victory in the run, so the usual cap of 50 means at most 100. With
// event flag 3031 the maximum is 1000 in the corridor and 250 in the tree.
int CBattle::StreakTerm() {
    int streak = dungeon != nullptr ? dungeon->runVictories : 0;
    int cap = 50;
    if (EventFlag(3031) >= 1) {
        if (DungeonModeValue() == DUNGEON_MODE_CORRIDOR) cap = 500;
        else if (DungeonModeValue() == DUNGEON_MODE_TREE) cap = 125;
    }
    return 2 * (streak < cap ? streak : cap);
}

void CBattle::RollDrops(int slot) {
    CUnit* e = At(slot);
    if (e == nullptr) return;
    auto owned = [](int item) { return CEquipList::ownedCount[item]; };
    auto min2 = [](int a, int b) { return a < b ? a : b; };
    // A percentage applied to every drop rate; the terms below are added together, not multiplied.
    int bonus = 100;
    bonus += min2(2 * owned(805), 50) + min2(2 * owned(877), 50);
    bonus += StreakTerm();
    {
        // A level found by PartyMaxSkill replaces the weaker value from AllMembersMaxSkill; the
        // two don't add up. The next two blocks follow the same pattern.
        int f = PartyMaxSkill(208);
        bonus += f >= 1 ? 4 * f : AllMembersMaxSkill(208);
    }
    {
        int f = PartyMaxSkill(244);
        bonus += f >= 1 ? 20 * f : 5 * AllMembersMaxSkill(244);
    }
    {
        int f = PartyMaxSkill(344);
        bonus += f >= 1 ? 10 * f + 5 * PartyMaxSkill(186) : 3 * AllMembersMaxSkill(344) + 2 * AllMembersMaxSkill(186);
    }
    bonus += 20 * PartyMaxSkill(173);
    for (int s = 0; s < 4; s++) {
        int l = SkillLevel(s, 1163);
        if (l >= 1) bonus += 2 * l;
    }
    // Members in slots 4 to 11 add a flat 2 each, whatever their level, while the front four add 2
    // per level.
    for (int s = 4; s < 12; s++) {
        if (SkillLevel(s, 1163) >= 1) bonus += 2;
    }
    if (DungeonModeValue() == DUNGEON_MODE_CORRIDOR || DungeonModeValue() == DUNGEON_MODE_CORRIDOR_BASE) {
        bonus += FloorBuffValue(5);
    }
    {
        int A = party != nullptr ? party->GetAverageLevel() : 0;
        // Enemies in battle have a level of at least 1; a lower level counts as 1.
        int level = e->level >= 1 ? e->level : 1;
        int ePct = A * 100 / level;
        int h = (100 - ePct) / 3 * 10;
        int g = (level - A) * 12;
        if (h < 0) h = 0;
        if (g < 0) g = 0;
        // The smaller of two measures of how far the enemy outlevels the party. Average 10 against
        // level 13: h is 24 / 3 * 10 = 80, g is 3 * 12 = 36, so 36 is added. Weaker enemies add 0
        // and lower nothing.
        bonus += h < g ? h : g;
    }
    for (auto& d : e->dropList) {
        if (d.itemId == 0) continue;
        int64_t p = (int64_t)d.rate * bonus / 100;
        // Every entry has its own roll, so one enemy can drop several items. A rate of 2000 with a
        // bonus of 150 gives 3000 to roll against.
        if (RandomInt(10000) < p) AddLoot(d.itemId);
    }
}

void CBattle::AddLoot(int itemId) {
    for (int& entry : lootList) {
        // 0 marks a free entry. When none is left, the item is lost without notice.
        if (entry == 0) {
            entry = itemId;
            return;
        }
    }
}
