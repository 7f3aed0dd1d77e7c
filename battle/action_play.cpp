// The action in play: its hit, the HP changes and the effects that follow
// the hit (rewards raised by skills, buffs, the actor's gauge, the MP cost).
#include "battle/battle.h"
#include "platform/platform.h"
#include "spells/spell.h"

// Runs once per frame while an action plays. When the animation reaches its hit, the spell's OnHit
// runs, the pending HP amounts are applied and the fallen are marked; the skill and equipment
// effects then read those marks and amounts. hitPhase leaves PHASE_BEFORE_HIT at that point, so
// this block runs once per action. Reward bonuses are written into the fallen units themselves,
// and UpdateAfterAction collects them from there once animation and numbers are both done.
void CBattle::UpdateActionPlay() {
    if (hitPhase >= PHASE_NUMBERS) framesSinceHit++;
    CSpell* sp = currentSpell;
    if (sp == nullptr) {
        // Nothing to play (the action object is gone): go straight on.
        SceneTimer() = 0;
        state = BATTLE_AFTER_ACTION;
        return;
    }
    if (animResult >= ANIM_HIT && hitPhase == PHASE_BEFORE_HIT) {
        hitPhase = PHASE_NUMBERS;
        // Flags are cleared before OnHit, so the passives below and UpdateAfterAction see only
        // deaths caused by this action.
        for (int& d : justDied) d = 0;
        sp->OnHit();
        ApplyHpChanges();
        MarkDead();

        CUnit* actor = At(actorSlot);
        auto skill = [&](int n) { return SkillLevel(actorSlot, n); };
        auto equip = [&](int n) { return HasEquipment(actorSlot, n) >= 1; };
        auto forKilled = [&](auto fn) {
            for (int s = 12; s < BATTLE_SLOT_COUNT; s++) {
                if (justDied[s] != 0 && units[s] != nullptr) fn(units[s]);
            }
        };
        auto forDrops = [](CUnit* e, auto fn) {
            for (auto& d : e->dropList) {
                if (d.itemId >= 0) fn(d);
            }
        };
        CUnit* target = At(targetSlot);
        // The null test comes first, so justDied is indexed only for a slot in which At found a
        // unit.
        bool targetMarked = target != nullptr && justDied[targetSlot] != 0;
        const bool attacking = sp->damageCoefficients[0] >= 1 || sp->damageCoefficients[1] >= 1;

        // aux counts the remaining actions and value is cleared one action after aux reaches 0:
        // with aux 2, two actions count down and the third ends the state.
        if (actor != nullptr && actor->stateValues[22].value != 0) {
            if (actor->stateValues[22].aux >= 1) actor->stateValues[22].aux -= 1;
            else actor->stateValues[22].value = 0;
        }
        // Each raise works on the result of the ones before it, so they compound: 1000 exp with
        // skill 1164 and equipment 56 becomes 1100, then 1210.
        if (skill(1164) >= 1) forKilled([](CUnit* e) { e->exp += e->exp * 10 / 100; });
        if (skill(1165) >= 1) forKilled([](CUnit* e) { e->money += e->money * 10 / 100; });
        if (skill(1166) >= 1) forKilled([&](CUnit* e) { forDrops(e, [](DropEntry& d) { d.rate += d.rate / 6; }); });
        if (skill(173) >= 1) forKilled([&](CUnit* e) { forDrops(e, [](DropEntry& d) { d.rate += d.rate * 40 / 100; }); });
        if (sp->id == 600 && targetMarked) target->money += target->money * 66 / 100;
        if (sp->id == 601 && targetMarked) forDrops(target, [](DropEntry& d) { d.rate *= 2; });
        if (equip(47)) forKilled([&](CUnit* e) { forDrops(e, [](DropEntry& d) { d.rate += d.rate / 5; }); });
        if (skill(1166) >= 1) forKilled([&](CUnit* e) { forDrops(e, [](DropEntry& d) { d.rate += d.rate / 5; }); });
        if (sp->id == 602 && targetMarked) target->exp += target->exp * 66 / 100;
        if (equip(56)) forKilled([](CUnit* e) { e->exp += e->exp * 10 / 100; });
        if (sp->id == 741) {
            int64_t m = skill(186) >= 1 ? 40 : 25;
            forKilled([&](CUnit* e) {
                e->exp += e->exp * m / 100;
                e->money += e->money * m / 100;
                forDrops(e, [&](DropEntry& d) { d.rate += (int32_t)(d.rate * m / 100); });
            });
        }
        if (skill(451) >= 1) {
            for (int s = 12; s < BATTLE_SLOT_COUNT; s++) {
                if (units[s] != nullptr && pendingHp[s] > 0) units[s]->stateValues[79].value = 1;
            }
        }
        if (actor != nullptr) {
            if (int l = skill(1021); l >= 1 && attacking) AddCapped(actor->stateValues[STATE_ATK].value, 4 * l);
            if (int l = skill(1031); l >= 1 && attacking) AddCapped(actor->stateValues[STATE_MAG].value, 4 * l);
            if (skill(435) >= 1 && attacking) {
                HealPercent(actor, 16);
                if (sp->targetKind == TARGET_ONE_OPPONENT) {
                    for (int k = 10; k <= 14; k++) AddCapped(actor->stateValues[k].value, 8);
                }
            }
            if (equip(55) && attacking) HealPercent(actor, 4);
        }
        for (int s = 0; s < 4; s++) {
            if (units[s] != nullptr && units[s]->stateValues[75].value >= 1 && pendingHp[s] > 0) {
                // Integer halving lets the value run out after repeated hits: 5, 2, 1, 0.
                units[s]->stateValues[75].value /= 2;
            }
        }
        if (actor != nullptr) {
            if (int l = skill(352); l >= 1 && (sp->id == 750 || sp->id == 751 || sp->id == 752)) {
                int32_t& v = actor->stateValues[42].value;
                v += 1;
                if (skill(351) >= 1 && InParty(52) >= 1) v += 1;
                // The skill level is the ceiling: at level 3, a value of 2 raised by 2 ends at 3.
                if (v > l) v = l;
            }
        }
        // A gaugeAfterAction of -1 leaves the gauge as it is.
        if (sp->gaugeAfterAction != -1 && actorSlot >= 0 && actorSlot < BATTLE_SLOT_COUNT) {
            int r = RandomInt(99);
            if (r < 12 * skill(497) && sp->id >= 640 && sp->id <= 644) {
                // Halves the distance to 10000: a gaugeAfterAction of 4000 gives 7000.
                actionGauge[actorSlot] = 10000 - (10000 - sp->gaugeAfterAction) / 2;
            } else {
                actionGauge[actorSlot] = sp->gaugeAfterAction;
            }
        }
        // Has to follow the assignment above, which would overwrite it. It closes a tenth of the
        // remaining distance, so 7000 becomes 7300.
        if (skill(1013) >= 1 && actorSlot >= 0 && actorSlot < BATTLE_SLOT_COUNT && actionGauge[actorSlot] < 10000) {
            actionGauge[actorSlot] += (10000 - actionGauge[actorSlot]) / 10;
        }
        if (actor != nullptr && actorSlot >= 0 && actorSlot <= 3) {
            const int cost = sp->cost;
            bool waived = false;
            // Skill 280, which can repeat the action in UpdateAfterAction, shuts off this waiver.
            // The equipment roll is a second chance when this one fails.
            if ((skill(1082) >= 1 || skill(1123) >= 1) && skill(280) == 0 && RandomInt(99) < 20 && cost >= 1) {
                waived = true;
            } else if (equip(60) && RandomInt(99) < 15 && cost >= 1) {
                waived = true;
            }
            if (!waived) {
                actor->mp -= cost;
                if (actor->mp < 0) actor->mp = 0;
                // A negative cost restores MP, hence the upper limit as well as the lower one.
                if (actor->mp > actor->stats[STAT_MAX_MP]) actor->mp = actor->stats[STAT_MAX_MP];
                if (skill(1204) >= 1 && cost >= 1) {
                    for (int s = 0; s < 4; s++) {
                        // The other front members pay the same cost, but one who can't afford it
                        // in full pays nothing.
                        if (s != actorSlot && units[s] != nullptr && units[s]->mp >= cost) units[s]->mp -= cost;
                    }
                }
            }
        }
        if (actor != nullptr && actor->id == 25 && actorSlot < 12 && sp->id != 620 && sp->id < 999) {
            // This charge comes on top of the spell's cost and is taken even when that cost was
            // waived.
            actor->mp -= 6 - skill(278);
            if (actor->mp < 0) actor->mp = 0;
            if (actor->mp > actor->stats[STAT_MAX_MP]) actor->mp = actor->stats[STAT_MAX_MP];
        }
        if (actor != nullptr) {
            if (int l = skill(387); l >= 1 && sp->id == 505) {
                bool damaged = false;
                for (int s = 12; s < BATTLE_SLOT_COUNT; s++) {
                    if (units[s] != nullptr && pendingHp[s] > 0) damaged = true;
                }
                // Granted once, however many enemies were damaged.
                if (damaged) GainMp(actor, l);
            }
        }
    }
    if (animResult == ANIM_DONE && hitPhase == PHASE_NUMBERS_DONE) {
        AfterActionPassives();
        SceneTimer() = 0;
        state = BATTLE_AFTER_ACTION;
    }
}

// Positive pendingHp is damage and negative is healing. Healing stops at the maximum unless the
// actor has skill 297: with 90 of 100 HP, healing 30 gives 100, or 120 with the skill. A unit
// already above its maximum is neither healed nor cut back.
void CBattle::ApplyHpChanges() {
    const bool overheal = SkillLevel(actorSlot, 297) != 0;
    for (int s = 0; s < BATTLE_SLOT_COUNT; s++) {
        CUnit* u = units[s];
        if (u == nullptr) continue;
        int64_t maxHp = u->stats[STAT_MAX_HP];
        if (pendingHp[s] > 0) {
            u->hp -= pendingHp[s];
            if (u->hp < 0) u->hp = 0;
        } else if (pendingHp[s] < 0 && u->hp <= maxHp) {
            u->hp += -pendingHp[s];
            if (u->hp > maxHp && !overheal) u->hp = maxHp;
        }
        // Death by state leaves hp untouched; UpdateAfterAction recognises instant-death kills by
        // the HP they still have.
        if (stateChanges[s][STATE_DEATH] >= 1) justDied[s] = 1;
    }
}

// Must run after ApplyHpChanges, whose lower limit makes every lethal hit end at exactly 0, the
// value tested here.
void CBattle::MarkDead() {
    for (int s = 0; s < BATTLE_SLOT_COUNT; s++) {
        if (units[s] != nullptr && units[s]->hp == 0) justDied[s] = 1;
    }
}
