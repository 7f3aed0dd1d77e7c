// Target selection and hit rolls of the action about to play.
#include "battle/battle.h"
#include "platform/platform.h"
#include "spells/spell.h"

// Turns the action about to play into per-slot results in targetFlags: 0 for a slot not aimed at,
// 1 for a hit, -1 for a miss. SelectTargets clears the flags and marks the slots the target kind
// covers, reading "opponent" and "ally" from the caster's side; slots 0-3 are the front row, 12-16
// the enemies. RollHits calls it first, then replaces each mark with the outcome of its roll and
// applies the passives that answer hits and misses. Area kinds may mark empty slots, which
// RollHits drops again.
void CBattle::SelectTargets(int targetKind, int chosenSlot, int casterSlot) {
    for (int& f : targetFlags) f = 0;
    auto flag = [&](int first, int last) {
        for (int s = first; s <= last; s++) targetFlags[s] = 1;
    };
    auto flagChosen = [&]() {
        // A target of -1 (no candidate when it was picked) aims at no slot.
        if (chosenSlot >= 0 && chosenSlot < BATTLE_SLOT_COUNT) targetFlags[chosenSlot] = 1;
    };
    // Enemies stand in two rows, 12-14 and 15-16, and the chosen slot picks one. A chosen slot of
    // -1 falls to the first row.
    auto enemyRow = [&]() {
        if (chosenSlot > 14) flag(15, 16);
        else flag(12, 14);
    };
    bool party = casterSlot >= 0 && casterSlot < 4;
    bool enemy = casterSlot >= 12 && casterSlot < BATTLE_SLOT_COUNT;
    if (!party && !enemy) {
        // A reserve caster selects only itself or everyone.
        if (targetKind == TARGET_SELF) {
            if (casterSlot >= 0 && casterSlot < BATTLE_SLOT_COUNT) targetFlags[casterSlot] = 1;
        } else if (targetKind == TARGET_EVERYONE) {
            flag(0, 3);
            flag(12, 16);
        }
        return;
    }
    // Single-target kinds take the chosen slot without checking which side it is on. The front row
    // counts as one row, so row kinds and whole-side kinds mark the same slots 0-3 there.
    switch (targetKind) {
    case TARGET_ONE_OPPONENT:
    case TARGET_ONE_ALLY:
        flagChosen();
        break;
    case TARGET_OPPONENT_ROW:
    case TARGET_OPPONENT_ROW_PIERCING:
        if (party) enemyRow();
        else flag(0, 3);
        break;
    case TARGET_ALL_OPPONENTS:
        if (party) flag(12, 16);
        else flag(0, 3);
        break;
    case TARGET_ALLY_ROW:
    case TARGET_ALLY_ROW_ALT:
        if (party) flag(0, 3);
        else enemyRow();
        break;
    case TARGET_ALL_ALLIES:
        if (party) flag(0, 3);
        else flag(12, 16);
        break;
    case TARGET_SELF:
        targetFlags[casterSlot] = 1;
        break;
    case TARGET_EVERYONE:
        flag(0, 3);
        flag(12, 16);
        break;
    default:
        break;
    }
}

// Needs currentSpell, actorSlot and targetSlot set for the action. Without a spell or an actor it
// clears the flags, so marks from an earlier action don't linger.
void CBattle::RollHits() {
    CSpell* spell = currentSpell;
    CUnit* actor = At(actorSlot);
    if (spell == nullptr || actor == nullptr) {
        for (int& f : targetFlags) f = 0;
        return;
    }
    SelectTargets(spell->targetKind, targetSlot, actorSlot);
    const int kindRow = spell->targetKind;
    const bool damaging =
        spell->damageCoefficients[0] + spell->damageCoefficients[1] + spell->damageCoefficients[2] +
            spell->damageCoefficients[3] >= 1;
    for (int i = 0; i < BATTLE_SLOT_COUNT; i++) {
        if (targetFlags[i] != 1) continue;
        CUnit* t = units[i];
        if (t == nullptr) {
            targetFlags[i] = 0;
            continue;
        }
        int64_t a64 = GetEffectiveStat(actorSlot, STAT_ACC, 1, 1) + spell->hitBonus;
        int64_t e64 = GetEffectiveStat(i, STAT_EVA, 1, 1);
        // Accuracy of 10000 or more, hit bonus included, ignores evasion altogether.
        if (a64 >= 10000) e64 = 0;
        // The roll works in 32 bits; the product is taken in 64 so that a
        // large hit bonus cannot overflow.
        int64_t divisor = e64 + 100;
        // Evasion of -100 or lower would make the divisor zero or negative; 1 is the least it can
        // be.
        if (divisor < 1) divisor = 1;
        // Percent to hit: accuracy 120 against evasion 50 gives 12000 / 150 = 80.
        int64_t chance64 = a64 * 100 / divisor;
        int32_t chance = chance64 > INT32_MAX ? INT32_MAX : (chance64 < INT32_MIN ? INT32_MIN : (int32_t)chance64);
        if (actorSlot >= 12 && (kindRow == 1 || kindRow == 2 || kindRow == 3)) {
            int L = SkillLevel(i, 362);
            // Cuts the chance by 8 percent of itself per level, not by 8 points: 80 at level 2
            // becomes 80 - 12 = 68.
            if (L >= 1) chance = chance - (int32_t)((int64_t)chance * L * 8 / 100);
        }
        int r = RandomInt(99);
        bool hit = r < chance;
        targetFlags[i] = hit ? 1 : -1;

        // State 46 counts damaging hits in a row: a miss by a damaging action resets it, while
        // other actions leave it alone.
        if (SkillLevel(i, 364) >= 1 && damaging) {
            if (hit) t->stateValues[46].value += 1;
            else t->stateValues[46].value = 0;
        }
        if (actorSlot < 4 && damaging && SkillLevel(actorSlot, 1192) >= 1) {
            for (int j = 12; j < BATTLE_SLOT_COUNT; j++) {
                if (units[j] == nullptr || targetFlags[j] < 1) continue;
                for (int k = 10; k <= 14; k++) {
                    int32_t& ev = units[j]->stateValues[k].value;
                    if (ev >= 1) {
                        AddCapped(actor->stateValues[k].value, ev / 5);
                        ev -= ev / 5;
                    }
                }
            }
        }
        // A dodge pushes the unit's own gauge forward; 10000 is a full bar as DrawGauge draws it,
        // 3000 a bit under a third.
        if (!hit && SkillLevel(i, 361) >= 1) actionGauge[i] += SkillLevel(i, 458) >= 1 ? 10000 : 3000;
        if (SkillLevel(i, 407) >= 1) {
            if (!hit) t->stateValues[74].value += 1;
            if (t->stateValues[74].value > 10) t->stateValues[74].value = 10;
        }
        if (t->id == 2118 && i >= 12 && !hit) t->stateValues[74].value += 1;
        if (SkillLevel(i, 457) >= 1 && !hit) {
            // The odds are 33 in 100 without skill 167, 66 at its level 1 and 99 at level 2; the
            // state stops at 5.
            if (RandomInt(99) < 33 * SkillLevel(i, 167) + 33) t->stateValues[81].value += 1;
            if (t->stateValues[81].value > 5) t->stateValues[81].value = 5;
        }
        if ((t->id == 2155 || t->id == 2255) && i >= 12 && !hit) t->stateValues[81].value += 1;
        // One dodge by the wearer moves states 10-14 for both sides: up 5 for slots 0-3, down 5
        // for the enemies.
        if (HasEquipment(i, 59) && !hit) {
            for (int s = 0; s < 4; s++) {
                if (units[s] == nullptr) continue;
                for (int k = 10; k <= 14; k++) AddCapped(units[s]->stateValues[k].value, 5);
            }
            for (int s = 12; s < BATTLE_SLOT_COUNT; s++) {
                if (units[s] == nullptr) continue;
                for (int k = 10; k <= 14; k++) SubFloored(units[s]->stateValues[k].value, 5);
            }
        }
    }

    // The passives from here on look at the whole action, so they must run after the loop has
    // settled every flag.
    if (int L = SkillLevel(actorSlot, 239); L >= 1) {
        bool found = false;
        for (int s = 0; s < BATTLE_SLOT_COUNT; s++) {
            if (units[s] != nullptr && units[s]->stateValues[STATE_TERROR].value >= 1 && targetFlags[s] == 1) found = true;
        }
        // Paid once per action, however many of the units hit carry the terror state.
        if (found) {
            GainMp(actor, L);
            for (int k = 10; k <= 14; k++) AddCapped(actor->stateValues[k].value, L * 10);
        }
    }
    if (int L = SkillLevel(actorSlot, 242); L >= 1) {
        for (int s = 0; s < BATTLE_SLOT_COUNT; s++) {
            if (targetFlags[s] != 1 || units[s] == nullptr) continue;
            if (spell->damageCoefficients[0] > 0 || spell->damageCoefficients[1] > 0) {
                for (int k = 10; k <= 16; k++) {
                    // Each positive state rolls on its own at 20 percent per level, so level 5
                    // clears them all; negative values stay.
                    if (units[s]->stateValues[k].value > 0 && RandomInt(99) < L * 20) units[s]->stateValues[k].value = 0;
                }
            }
        }
    }
    if (AllMembersMaxSkill(409) >= 1 && actorSlot >= 12) {
        bool missed = false;
        for (int s = 0; s < 4; s++) {
            if (targetFlags[s] == -1) missed = true;
        }
        // One miss or four among slots 0-3 cost the enemy actor the same single 7.
        if (missed) {
            for (int k = 10; k <= 14; k++) SubFloored(actor->stateValues[k].value, 7);
        }
    }
}
