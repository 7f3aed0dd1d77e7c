// Turn order: readiness and ties, the queue, reserve regeneration, poison,
// ailment decay and the battle-start passives.
#include <gtest/gtest.h>

#include "battle_harness.h"
#include "platform/platform.h"

namespace {

// Drives UpdateTurnFlow one call at a time and checks what a single step of the turn flow does.
// The fixture puts two members in the front row, one in reserve and one enemy in slot 12, then
// forces the state to BATTLE_TURN_FLOW so that the intro is skipped. A test sets gauges, state
// values or queued actions by hand, calls the update and reads the battle back. What one call does
// depends on what it finds: a queued action is played, a unit with a full gauge gets its turn, and
// otherwise the gauges tick.
class TurnOrder : public ::testing::Test {
protected:
    BattleHarness h;
    CBattle& b() { return *h.battle; }
    void SetUp() override {
        h.MakeCharacter(1, 1000, 100, 50, 100);
        h.MakeCharacter(2, 1000, 100, 50, 100);
        h.MakeCharacter(3, 1000, 100, 50, 100);
        h.Place(1, 0);
        h.Place(2, 2);
        h.Place(3, 6);
        h.Start();
        h.AddEnemy(12, 101, 1000, 1, 0, 100)->aiMemory[0] = 0;  // queues nothing
        b().state = BATTLE_TURN_FLOW;
    }
};

// A gauge is ready from 10000 on. With 10000 in slots 2 and 12 the lower slot wins and the command
// menu opens; with 10001 in slot 12 the enemy acts first, and the state stays in the flow.
TEST_F(TurnOrder, HighestGaugeFirstLowestSlotOnTies) {
    struct Case {
        int gauge0, gauge2, gauge12;
        int expectedState;
        int expectedActor;
    } cases[] = {
        {5000, 10000, 10000, BATTLE_COMMAND, 2},
        {5000, 10000, 10001, BATTLE_TURN_FLOW, 12},
        {12000, 12000, 12000, BATTLE_COMMAND, 0},
        {9999, 9999, 9999, BATTLE_TURN_FLOW, -1},
    };
    for (const Case& c : cases) {
        b().state = BATTLE_TURN_FLOW;
        // Cleared so that a row in which nobody is ready can be told from one that kept the actor
        // of the row before.
        b().actorSlot = -1;
        b().actionGauge[0] = c.gauge0;
        b().actionGauge[2] = c.gauge2;
        b().actionGauge[12] = c.gauge12;
        // Keeps the reserve member from becoming ready and taking part in the comparison.
        b().actionGauge[6] = 0;
        b().UpdateTurnFlow();
        EXPECT_EQ(b().state, c.expectedState) << c.gauge0 << " " << c.gauge2 << " " << c.gauge12;
        EXPECT_EQ(b().actorSlot, c.expectedActor);
    }
    // 9999 is not ready: the gauges ticked instead (compressed speed 100).
    EXPECT_EQ(b().actionGauge[0], 10099);
}

TEST_F(TurnOrder, QueueHoldsOneHundredInOrder) {
    // One action more than the queue holds. The last one, 20100, must be dropped without
    // disturbing the hundred before it.
    for (int i = 0; i < 101; i++) b().QueueAction(20000 + i, 12, 0, 1);
    EXPECT_EQ(b().actionQueue[99].spellId, 20099);
    b().RemoveAction(0);
    EXPECT_EQ(b().actionQueue[0].spellId, 20001);
    EXPECT_EQ(b().actionQueue[98].spellId, 20099);
    EXPECT_EQ(b().actionQueue[99].spellId, -1);
    // Only 99 actions are left, so the last of these calls also covers removing from an empty
    // queue.
    for (int i = 0; i < 100; i++) b().RemoveAction(0);
    for (const QueuedAction& q : b().actionQueue) {
        EXPECT_EQ(q.spellId, -1);
        EXPECT_EQ(q.actorSlot, -1);
    }
}

TEST_F(TurnOrder, QueuedActionsStopTheGauges) {
    b().QueueAction(TEST_SPELL_ATTACK, 12, 0, 1);
    int before = b().actionGauge[0];
    b().UpdateTurnFlow();
    EXPECT_EQ(b().state, BATTLE_ACTION_PLAY);
    EXPECT_EQ(b().actionGauge[0], before);
    EXPECT_EQ(b().actorSlot, 12);
    EXPECT_EQ(b().targetSlot, 0);
    // The timer restarts at 0 as the action begins to play.
    EXPECT_EQ(h.system->sceneTimer, 0);
}

TEST_F(TurnOrder, ReserveMemberRegeneratesInsteadOfActing) {
    CUnit* r = b().units[6];
    r->hp = 950;
    // A full gauge would give a front-row member the command menu; in reserve it pays out HP and
    // MP instead, and the flow goes on.
    b().actionGauge[6] = 10000;
    b().UpdateTurnFlow();
    EXPECT_EQ(r->hp, 1000);
    EXPECT_EQ(r->mp, 51);
    EXPECT_EQ(b().actionGauge[6], GAUGE_START + 100);  // reset, then one tick
    EXPECT_EQ(b().state, BATTLE_TURN_FLOW);
}

TEST_F(TurnOrder, PoisonPerTick) {
    struct Case {
        int slot;
        int64_t maxHp, hp;
        int poison, isBoss;
        int64_t expectedHp;
    } cases[] = {
        {0, 1000, 1000, 500, 0, 996},    // 100 * 40 / 100 = 40, * 105 / 100 = 42
        {0, 100, 100, 500, 0, 99},       // a loss of 0 becomes 1
        {0, 1000, 1, 500, 0, 1},         // poison never kills
        {12, 1000, 1000, 500, 0, 990},   // enemy: base 100, no value scaling
        {12, 100000, 100000, 9000, 1, 99940},  // boss: base 6
    };
    for (const Case& c : cases) {
        CUnit* u = b().units[c.slot];
        // Gauges at 0 make sure that the update is a tick and not somebody's turn, and clearing
        // the poison everywhere leaves the case's unit as the only poisoned one.
        for (int s : {0, 2, 6, 12}) {
            b().units[s]->stateValues[STATE_POISON].value = 0;
            b().actionGauge[s] = 0;
        }
        u->stats[STAT_MAX_HP] = c.maxHp;
        u->hp = c.hp;
        u->isBoss = c.isBoss;
        u->stateValues[STATE_POISON].value = c.poison;
        b().UpdateTurnFlow();
        EXPECT_EQ(u->hp, c.expectedHp) << c.slot << " " << c.maxHp;
    }
}

TEST_F(TurnOrder, AilmentsDecayBySpeedAndResistance) {
    CUnit* u = b().units[0];
    b().actionGauge[0] = 0;
    u->stateValues[STATE_PARALYSIS] = {500, 7};
    u->stats[STAT_AILMENT_RESIST + (int)STATE_PARALYSIS] = 20;  // d = 100 + 100 * 30 / 100
    u->stateValues[STATE_SILENCE] = {300, 4};
    CUnit* w = b().units[2];
    w->stateValues[STATE_TERROR] = {92, 9};  // terror slows it to 92: exactly 0, aux stays
    // Paralysis falls by 130 a tick: 500, 370, 240, 110, and then 0 rather than -20.
    const int expectedParalysis[] = {370, 240, 110, 0};
    for (int tick = 0; tick < 4; tick++) {
        b().UpdateTurnFlow();
        EXPECT_EQ(u->stateValues[STATE_PARALYSIS].value, expectedParalysis[tick]) << tick;
        // The gauge stays while paralysed; the tick that ends it moves it.
        EXPECT_EQ(b().actionGauge[0], tick < 3 ? 0 : 100) << tick;
    }
    // The last step went past 0, and that clears aux as well. Silence went 300, 200, 100, 0 and
    // landed exactly on 0, so its aux is kept.
    EXPECT_EQ(u->stateValues[STATE_PARALYSIS].aux, 0);
    EXPECT_EQ(u->stateValues[STATE_SILENCE].value, 0);
    EXPECT_EQ(u->stateValues[STATE_SILENCE].aux, 4);  // reached exactly 0
    EXPECT_EQ(w->stateValues[STATE_TERROR].value, 0);
    EXPECT_EQ(w->stateValues[STATE_TERROR].aux, 9);
}

TEST_F(TurnOrder, BattleStartPassives) {
    h.Learn(1, 256, 2);   // always starts at 20000
    h.Learn(2, 1022, 2);  // ATK modifier + 16
    // SetUp skipped the intro, so it is entered again here. The passives have taken effect after
    // the update at timer 1, well before the intro ends at 60.
    b().state = BATTLE_INTRO;
    h.system->sceneTimer = 1;
    b().UpdateIntro();
    EXPECT_EQ(b().actionGauge[0], 20000);
    EXPECT_EQ(b().units[2]->stateValues[STATE_ATK].value, 16);
    EXPECT_EQ(b().state, BATTLE_INTRO);
    h.system->sceneTimer = 60;
    b().UpdateIntro();
    EXPECT_EQ(b().state, BATTLE_TURN_FLOW);
    EXPECT_EQ(h.system->sceneTimer, 0);
}

TEST_F(TurnOrder, EnemyTurnQueuesAndStaysInTheFlow) {
    CUnit* e = b().units[12];
    // The test enemy takes the spell to queue from aiMemory[0] and the way to pick its target from
    // aiMemory[1].
    e->aiMemory[0] = TEST_SPELL_ATTACK;
    e->aiMemory[1] = PICK_FIRST;
    b().actionGauge[12] = 10000;
    b().UpdateTurnFlow();
    EXPECT_EQ(b().state, BATTLE_TURN_FLOW);
    EXPECT_EQ(b().actionQueue[0].spellId, TEST_SPELL_ATTACK);
    EXPECT_EQ(b().actionQueue[0].targetSlot, 0);
    EXPECT_EQ(b().actionGauge[12], 10000);  // the gauge falls only once the action played
}

}  // namespace
