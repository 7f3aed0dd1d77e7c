// Reactions at the end of an action: the passives answering a fallen
// front-row member, and the counters and on-hit passives of hit units.
#include "battle/battle.h"
#include "platform/platform.h"
#include "spells/spell.h"

// Answers deaths and hits once an action has landed. AfterActionPassives first lets each front-row
// member flagged in justDied help the others and try to come back, which clears the flag; only
// then do its last two loops reward units for the flags still set, so a revived member no longer
// counts as fallen there. ReactToHit handles one unit against actorSlot and currentSpell, changing
// its states directly and handing counters to QueueAction. It reads justDied too, so its result
// depends on which flags are set when it runs.
void CBattle::AfterActionPassives() {
    for (int i = 0; i < 4; i++) {
        CUnit* f = units[i];
        if (justDied[i] == 0 || f == nullptr) continue;
        auto level = [&](int p) { return SkillLevel(i, p); };
        // Clears the flag only; each branch that calls it must set HP itself.
        auto revive = [&]() { justDied[i] = 0; };
        if (int l = level(203); l >= 1) {
            for (int s = 0; s < 4; s++) {
                CUnit* o = units[s];
                if (s == i || o == nullptr) continue;
                if (o->hp < o->stats[STAT_MAX_HP]) {
                    // Half of maximum HP per level, so level 2 already fills any unit; the cap
                    // below trims the excess.
                    o->hp += o->stats[STAT_MAX_HP] * 50 * l / 100;
                    if (o->hp > o->stats[STAT_MAX_HP]) o->hp = o->stats[STAT_MAX_HP];
                }
            }
        }
        if (int l = level(290); l >= 1) {
            for (int s = 0; s < 4; s++) {
                if (s == i || units[s] == nullptr) continue;
                for (int k = 10; k <= 14; k++) AddCapped(units[s]->stateValues[k].value, 33 * l);
            }
            // The reserve, slots 4-11, gets about half the front row's share: 16 per level against
            // 33.
            if (level(428) >= 1) {
                for (int s = 4; s < 12; s++) {
                    if (units[s] == nullptr) continue;
                    for (int k = 10; k <= 14; k++) AddCapped(units[s]->stateValues[k].value, 16 * l);
                }
            }
        }
        // The TP test stands before the roll, so a member short of TP neither pays nor draws a
        // random number.
        if (int l = level(229); l >= 1 && f->tp >= 10 && RandomInt(99) < 25 * l) {
            f->tp -= 10;
            f->hp = 1;
            revive();
        }
        if (int l = level(482); l >= 1 && f->stateValues[96].value >= 1 && f->tp >= 10 && RandomInt(99) < 33 * l) {
            f->tp -= 10;
            f->hp = 1;
            // The state is used up by the revival, both of its fields included.
            f->stateValues[96] = {0, 0};
            revive();
        }
        if (f->stateValues[161].value >= 1 && RandomInt(99) < 50) {
            f->hp = 1;
            revive();
        }
        if (int l = level(266); l >= 1 && f->tp >= 6 && RandomInt(99) < 30 * l) {
            f->tp -= 6;
            // A third of maximum HP, rounded down, with 1 as the least so that a tiny maximum
            // still leaves the unit standing. This revival also empties the action gauge.
            f->hp = f->stats[STAT_MAX_HP] / 3;
            if (f->hp < 1) f->hp = 1;
            actionGauge[i] = 0;
            revive();
        }
        if (int l = level(378); l >= 1 && f->tp >= 15 && RandomInt(99) < 9 * l) {
            f->tp -= 15;
            // With skill 164, one time in five the 15 TP just paid come back.
            if (level(164) >= 1 && RandomInt(99) < 20) f->tp += 15;
            f->hp = f->stats[STAT_MAX_HP];
            revive();
        }
        // State 42 sets the odds at 8 percent a point, so 5 points give 40, and the revival spends
        // them all.
        if (level(354) >= 1 && f->stateValues[42].value >= 1 && f->tp >= 16 &&
            RandomInt(99) < 8 * f->stateValues[42].value) {
            f->tp -= 16;
            f->hp = 1;
            f->stateValues[42].value = 0;
            revive();
        }
        // Runs whether or not a revival above succeeded, since it doesn't look at the flag again.
        if (int l = level(473); l >= 1) {
            for (int s = 12; s < BATTLE_SLOT_COUNT; s++) {
                if (units[s] != nullptr) SubFloored(units[s]->stateValues[14].value, 10 * l);
            }
        }
    }
    // Pays once per member still flagged: two fallen at level 3 add 18 twice to each of the states
    // 10-14. Reserve slots benefit as well.
    for (int i = 0; i < 12; i++) {
        int l = SkillLevel(i, 200);
        if (l < 1) continue;
        for (int j = 0; j < 4; j++) {
            if (justDied[j] == 0) continue;
            for (int k = 10; k <= 14; k++) AddCapped(units[i]->stateValues[k].value, 6 * l);
        }
    }
    for (int i = 0; i < 4; i++) {
        int l = SkillLevel(i, 1083);
        if (l < 1) continue;
        for (int j = 0; j < 4; j++) {
            if (justDied[j] == 0) continue;
            // A tenth of maximum MP per level for each one fallen: 200 maximum MP at level 2 gains
            // 40.
            GainMp(units[i], units[i]->stats[STAT_MAX_MP] * l / 10);
        }
    }
}

// Slots below 12 react through skills, enemies through their unit id. The method doesn't look at
// targetFlags, so the caller decides which slots count as hit, and actorSlot and currentSpell must
// still belong to that action.
void CBattle::ReactToHit(int slot) {
    CUnit* u = At(slot);
    CSpell* sp = currentSpell;
    if (u == nullptr || sp == nullptr) return;
    const bool A = sp->damageCoefficients[0] > 0;
    const bool M = sp->damageCoefficients[1] > 0;
    const bool D = sp->statusSlots[STATE_DEATH].amount > 0;
    const int attacker = actorSlot;
    if (slot < 12) {
        auto level = [&](int p) { return SkillLevel(slot, p); };
        // Each check below stands alone, so a single hit can queue several counters at the
        // attacker.
        auto counter = [&](int spell) { QueueAction(spell, slot, attacker, 1); };
        if (int l = level(282); l >= 1 && A && RandomInt(99) < 33 * l) counter(10010);
        if (int l = level(293); l >= 1 && M && RandomInt(99) < 33 * l) counter(10011);
        if (level(251) >= 1 && (D || A || M)) {
            bool fell = justDied[0] || justDied[1] || justDied[2] || justDied[3];
            // A spell with a death amount, or a front-row member still flagged as fallen, makes
            // the stronger condition certain to queue 10021; otherwise 10020 gets a 25 percent
            // roll.
            if (D || fell) counter(10021);
            else if (RandomInt(99) < 25) counter(10020);
        }
        if (int l = level(223); l >= 1 && (A || M) && RandomInt(99) < 35 * l) counter(10012);
        if (int l = level(419); l >= 1 && (A || M)) {
            int bonus = 0;
            for (int s = 0; s < 4; s++) {
                if (units[s] == nullptr) continue;
                int id = units[s]->id;
                if (id == 29 || id == 36 || id == 37 || id == 41) bonus += 4;
            }
            // Each listed id in the front row adds 4 points, the unit's own included: level 3 with
            // two of them gives 36 + 8 = 44.
            if (RandomInt(99) < 12 * l + bonus) counter(10013);
        }
        if (int l = level(238); l >= 1) {
            if (RandomInt(99) < 66 * l) u->mp += 1;
            // Level 1 has one roll at 66 percent; at level 2 both rolls pass 100, so 2 MP are
            // certain before the cap.
            if (l >= 2 && RandomInt(99) < 66 * l) u->mp += 1;
            if (u->mp > u->stats[STAT_MAX_MP]) u->mp = u->stats[STAT_MAX_MP];
        }
        if (int l = level(252); l >= 1) AddCapped(u->stateValues[10].value, 5 * l);
        if (int l = level(254); l >= 1) AddCapped(u->stateValues[11].value, 5 * l);
        if (level(346) >= 1) {
            u->stateValues[41].value += 1;
            if (u->stateValues[41].value > 50) u->stateValues[41].value = 50;
        }
        if (int l = level(440); l >= 1) {
            AddCapped(u->stateValues[11].value, l);
            AddCapped(u->stateValues[13].value, l);
        }
        if (level(1171) >= 1) {
            // States 86-93 stand for element flags 0-7. Clearing all of them first keeps at most
            // one set: flag 3 sets state 89, and a spell with none of these flags leaves them all
            // at 0.
            for (int k = 86; k <= 93; k++) u->stateValues[k].value = 0;
            for (int e = 0; e <= 7; e++) {
                if (sp->elementFlags[e] >= 1) {
                    u->stateValues[86 + e].value = 1;
                    break;
                }
            }
        }
        return;
    }
    const int id = u->id;
    // Drops by one per call whatever the spell does, and stops at 0.
    if (u->stateValues[98].value > 0) u->stateValues[98].value -= 1;
    if ((id == 2111 || id == 2211) && RandomInt(1) == 0) QueueAction(D ? 20606 : 20605, slot, attacker, 1);
    if ((id == 2126 || id == 2226) && A) QueueAction(10010, slot, attacker, 1);
    if ((id == 2127 || id == 2227) && RandomInt(3) == 0 && (A || M)) QueueAction(10013, slot, attacker, 1);
    if ((id == 2133 || id == 2233) && M) QueueAction(10011, slot, attacker, 1);
    if ((id == 2141 || id == 2241) && (A || M) &&
        (sp->elementFlags[ELEMENT_COLD] >= 1 || sp->elementFlags[ELEMENT_WIND] >= 1 || sp->elementFlags[ELEMENT_NATURE] >= 1)) {
        // Aimed at the unit's own slot, not at the attacker.
        QueueAction(20503, slot, slot, 25);
    }
    if ((id == 2143 || id == 2243) && (A || M) && sp->elementFlags[ELEMENT_FIRE] >= 1) QueueAction(20508, slot, slot, 1);
    if ((id == 2149 || id == 2249) && (A || M)) QueueAction(20532, slot, slot, 4);
    if (id == 9490 && RandomInt(99) < 90 && (A || M)) {
        // The answer depends on which of slots 15 and 16 are occupied at this moment; with both
        // empty it falls back to the plain counter 10010.
        bool s15 = units[15] != nullptr, s16 = units[16] != nullptr;
        if (s15 && s16) QueueAction(20593, slot, attacker, 11);
        else if (s15) QueueAction(20594, slot, attacker, 6);
        else if (s16) QueueAction(20595, slot, attacker, 6);
        else QueueAction(10010, slot, attacker, 1);
    }
}
