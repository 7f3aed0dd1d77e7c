// Turn order: the opening frames, the turn flow (queued actions first, then
// reserve regeneration, then the unit whose gauge is full, else one gauge
// tick), the speed compression and the action queue.
#include <cmath>

#include "app/system.h"
#include "battle/battle.h"
#include "dungeon/dungeon.h"
#include "party/party.h"
#include "platform/platform.h"
#include "spells/spell.h"
#include "tables/character.h"

void CBattle::UpdateIntro() {
    if (!HasOpponent()) {
        EndWithoutOpponent();
        return;
    }
    if (SceneTimer() == 1) {
        for (int s = 0; s < 4; s++) {
            CUnit* u = units[s];
            if (u != nullptr && u->id >= 0 && u->id < 100 && party->characters[u->id] != nullptr) {
                party->characters[u->id]->battlePoints += 1;
            }
        }
        if (dungeon != nullptr && dungeon->mode == DUNGEON_MODE_CORRIDOR) corridorStepGain = 10;
        for (int i = 0; i < 12; i++) {
            CUnit* u = units[i];
            if (u == nullptr) continue;
            auto level = [&](int p) { return SkillLevel(i, p); };
            if (level(184) >= 1) u->stateValues[42].value = level(184);
            if (level(126) >= 1) u->stateValues[41].value = RandomInt(level(126));
            if (level(1012) >= 1 && RandomInt(99) < 40 * level(1012)) actionGauge[i] = 10000;
            if (level(256) >= 1 && RandomInt(99) < 50 * level(256)) actionGauge[i] = 20000;
            if (level(1022) >= 1) u->stateValues[STATE_ATK].value += 8 * level(1022);
            if (level(1032) >= 1) u->stateValues[STATE_MAG].value += 8 * level(1032);
            if (level(1002) >= 1) {
                u->stateValues[STATE_DEF].value += 32;
                if (i < 4) {
                    for (int j = 0; j < 4; j++) {
                        if (j != i && units[j] != nullptr) units[j]->stateValues[STATE_DEF].value += 16;
                    }
                }
            }
            if (level(470) >= 1) {
                AddCapped(u->stateValues[STATE_DEF].value, 33);
                AddCapped(u->stateValues[STATE_MND].value, 33);
            }
            if (level(471) >= 1) {
                AddCapped(u->stateValues[STATE_DEF].value, 30);
                AddCapped(u->stateValues[STATE_MND].value, 30);
            }
        }
        if (PartyMaxSkill(1104) >= 1) {
            for (int s = 0; s < 4; s++) {
                if (units[s] != nullptr && actionGauge[s] < 10000 && RandomInt(99) < 20) actionGauge[s] = 10000;
            }
        }
    }
    if (SceneTimer() >= 60) {
        state = BATTLE_TURN_FLOW;
        turnSlot = -1;
        SceneTimer() = 0;
    }
}

void CBattle::UpdateTurnFlow() {
    // 1. Queued action.
    for (int k = 0; k < ACTION_QUEUE_SIZE; k++) {
        if (actionQueue[k].spellId == -1) continue;
        QueuedAction entry = actionQueue[k];
        // An action whose actor has left its slot, or a single-target action
        // aimed at no slot, cannot be carried out: it is dropped.
        if (At(entry.actorSlot) == nullptr) {
            RemoveAction(k);
            if (entry.actorSlot == turnSlot) turnSlot = -1;
            return;
        }
        actorSlot = entry.actorSlot;
        targetSlot = entry.targetSlot;
        CreateSpell(entry.spellId, entry.level, this);
        RemoveAction(k);
        // An id without an action class leaves no action object.
        if (currentSpell == nullptr) {
            DropTurnAction(entry.actorSlot);
            return;
        }
        if ((targetSlot < 0 || targetSlot >= BATTLE_SLOT_COUNT) &&
            (currentSpell->targetKind == TARGET_ONE_OPPONENT || currentSpell->targetKind == TARGET_ONE_ALLY)) {
            DeleteCurrentSpell();
            DropTurnAction(entry.actorSlot);
            return;
        }
        // The action of the turn plays: the turn is over, and the action
        // sets the actor's gauge.
        if (entry.actorSlot == turnSlot) turnSlot = -1;
        animResult = 0;
        hitPhase = 0;
        framesSinceHit = 0;
        const CUnit* actor = At(entry.actorSlot);
        repeatsBeforeHit = actor != nullptr ? actor->stateValues[81].value : 0;
        RollHits();
        ComputeDamage();
        BeginAction();
        state = BATTLE_ACTION_PLAY;
        SceneTimer() = 0;
        return;
    }

    // 2. Reserve regeneration.
    for (int s = 4; s < 12; s++) {
        CUnit* u = units[s];
        if (u == nullptr || actionGauge[s] < 10000) continue;
        int64_t maxHp = u->stats[STAT_MAX_HP];
        if (u->hp < maxHp) {
            u->hp += maxHp * u->reserveHpRegen / 100;
            if (u->hp > maxHp) u->hp = maxHp;
        }
        u->mp += u->reserveMpRegen;
        if (u->mp > u->stats[STAT_MAX_MP]) u->mp = u->stats[STAT_MAX_MP];
        actionGauge[s] = GAUGE_START;
        int l439 = SkillLevel(s, 439);
        if (l439 >= 1) {
            int32_t& v = u->stateValues[77].value;
            v += 1;
            if (v > l439) v = l439;
        }
        if (SkillLevel(s, 382) >= 1) {
            int32_t& v = u->stateValues[71].value;
            v += 1;
            if (v > 25) v = 25;
        }
    }

    // 3. Ready test: the highest gauge, the lowest slot on ties.
    int best = 0;
    int bestSlot = -1;
    for (int s = 0; s < BATTLE_SLOT_COUNT; s++) {
        if (units[s] != nullptr && actionGauge[s] > best) {
            best = actionGauge[s];
            bestSlot = s;
        }
    }
    // A unit whose choice queued nothing is still ready on the next frame,
    // and its turn starts again there.
    if (best >= GAUGE_READY && bestSlot >= 0) {
        if (bestSlot < 4) {
            actorSlot = bestSlot;
            turnSlot = bestSlot;
            BeginTurn(bestSlot);
            for (int s = 0; s < BATTLE_SLOT_COUNT; s++) RefreshConditions(s);
            state = BATTLE_COMMAND;
            SceneTimer() = 0;
            return;
        }
        if (bestSlot >= 12) {
            if (RandomInt(1) == 0) units[bestSlot]->stateValues[79].value = 0;
            actorSlot = bestSlot;
            turnSlot = bestSlot;
            BeginTurn(bestSlot);
            for (int s = 0; s < BATTLE_SLOT_COUNT; s++) RefreshConditions(s);
            // The turn start may not remove the unit, but guard all the same.
            if (units[bestSlot] != nullptr) units[bestSlot]->ChooseAction();
            return;
        }
    }

    // 4. Gauge tick: nobody is ready, so no turn is open any more.
    turnSlot = -1;
    for (int s = 0; s < BATTLE_SLOT_COUNT; s++) {
        CUnit* u = units[s];
        if (u == nullptr || u->stateValues[STATE_POISON].value < 1) continue;
        int64_t base = s < 12 ? 40 : (u->isBoss >= 1 ? 6 : 100);
        int64_t f = (int64_t)CompressSpeed(GetEffectiveStat(s, STAT_SPD, 0, 1)) * base / 100;
        if (PartyMaxSkill(374) >= 1 && PartyMaxState(59) >= 1) f = f + f * 12 / 100;
        if (s < 12) f = f * (u->stateValues[STATE_POISON].value / 100 + 100) / 100;
        int64_t loss = u->stats[STAT_MAX_HP] * f / 10000;
        if (loss < 1) u->hp -= 1;
        else u->hp -= loss;
        if (u->hp <= 0) u->hp = 1;
    }
    for (int s = 0; s < BATTLE_SLOT_COUNT; s++) {
        CUnit* u = units[s];
        if (u == nullptr) continue;
        for (int k = 0; k <= 6; k++) {
            StateValue& sv = u->stateValues[k];
            if (sv.value < 1) continue;
            int64_t d = CompressSpeed(GetEffectiveStat(s, STAT_SPD, 0, 1));
            int32_t r = (int32_t)(u->stats[19 + k] * 3 / 2);
            d = d + d * r / 100;
            int l207 = SkillLevel(s, 207);
            if (l207 >= 1) d = d + (150 * (int64_t)l207 + 100) * d / 100;
            int64_t v = (int64_t)sv.value - d;
            if (v < 0) {
                sv.value = 0;
                sv.aux = 0;
            } else {
                sv.value = (int32_t)v;
            }
        }
    }
    AdvanceGauges();
}

void CBattle::DropTurnAction(int actor) {
    if (actor < 0 || actor != turnSlot) return;
    actionGauge[actor] = GAUGE_START;
    turnSlot = -1;
}

void CBattle::AdvanceGauges() {
    for (int s = 0; s < BATTLE_SLOT_COUNT; s++) {
        CUnit* u = units[s];
        if (u == nullptr || u->stateValues[STATE_PARALYSIS].value > 0) continue;
        int64_t g = (int64_t)actionGauge[s] + CompressSpeed(GetEffectiveStat(s, STAT_SPD, 1, 1));
        if (g > INT32_MAX) g = INT32_MAX;
        actionGauge[s] = (int32_t)g;
    }
}

// The first 100 points count in full; band k (k = 1, 2, ...) of the rest is
// 100 * k points wide and counts 1/k. n full bands take 50 * n * (n + 1)
// points, so n is the largest count with 50 * n * (n + 1) < rest.
int CBattle::CompressSpeed(int64_t speed) {
    if (speed <= 100) return (int)speed;
    int64_t rest = speed - 100;
    int64_t n = (int64_t)((std::sqrt(1.0 + 4.0 * ((double)rest / 50.0)) - 1.0) / 2.0);
    if (n < 0) n = 0;
    while (n > 0 && 50 * n * (n + 1) >= rest) n--;
    while (50 * (n + 1) * (n + 2) < rest) n++;
    return (int)(100 + 100 * n + (rest - 50 * n * (n + 1)) / (n + 1));
}

void CBattle::QueueAction(int spellId, int actorSlot, int targetSlot, int level) {
    for (auto& q : actionQueue) {
        if (q.spellId == -1) {
            q = {spellId, actorSlot, targetSlot, level};
            return;
        }
    }
}

void CBattle::RemoveAction(int index) {
    if (index < 0 || index >= ACTION_QUEUE_SIZE) return;
    for (int i = index; i < ACTION_QUEUE_SIZE - 1; i++) actionQueue[i] = actionQueue[i + 1];
    actionQueue[ACTION_QUEUE_SIZE - 1] = {-1, -1, -1, -1};
}
