// Battles that must end: turns whose action cannot be played, enemies that
// choose again on the next frame, battles without an opponent, the cost column
// of the spell list, and whole battles driven frame by frame until the party
// gets its turn and the battle is over.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>

#include "battle_harness.h"
#include "platform/platform.h"

namespace {

// An action id no action class serves.
constexpr int NO_CLASS = 12345;

// A test enemy that takes its actions from a list, one per choice and in a
// cycle: aiMemory[19] holds the length, aiMemory[20...] the actions (0: the
// choice queues nothing), and aiMemory[18] counts the choices made.
class CListEnemy : public CTestEnemy {
public:
    using CTestEnemy::CTestEnemy;
    void ChooseAction() override {
        const int64_t n = aiMemory[18]++;
        const int action = aiMemory[19] > 0 ? (int)aiMemory[20 + n % aiMemory[19]] : 0;
        if (action != 0) battle->QueueAction(action, slot, PickTarget(PICK_FIRST), 1);
    }
};

CListEnemy* AddListEnemy(BattleHarness& h, int slot, std::initializer_list<int> actions) {
    auto* e = new CListEnemy(h.battle.get(), slot, 101, 1);
    e->stats[STAT_MAX_HP] = e->hp = 30;
    e->stats[STAT_ATK] = e->stats[STAT_MAG] = 1;
    e->stats[STAT_SPD] = 400;  // ready well before the party
    e->aiMemory[19] = (int64_t)actions.size();
    int i = 0;
    for (int a : actions) e->aiMemory[20 + i++] = a;
    h.battle->units[slot] = e;
    return e;
}

// What a battle played by Play came to.
struct Outcome {
    bool commandReached = false;  // the party got a turn
    bool victory = false;
    bool ended = false;  // the scene left the battle
    int frames = 0;
};

// Plays the party's side: at every command turn it attacks the lowest
// occupied enemy slot, and it closes the result screen. onCommand sees each
// frame of a command turn.
Outcome Play(BattleHarness& h, int limit, const std::function<void()>& onCommand = {}) {
    Outcome o;
    for (; o.frames < limit && h.system->scene == SCENE_BATTLE; o.frames++) {
        int key = 0;
        if (h.battle->state == BATTLE_COMMAND) {
            if (onCommand) onCommand();
            o.commandReached = true;
            key = KEY_DECIDE;
        } else if (h.battle->state == BATTLE_VICTORY) {
            o.victory = true;
            key = KEY_DECIDE;
        }
        h.Frame(key);
    }
    o.ended = h.system->scene != SCENE_BATTLE;
    return o;
}

// One member in the front row, sturdy enough to outlast the test enemies.
CCharacter* AddMember(BattleHarness& h, int number, int slot) {
    CCharacter* c = h.MakeCharacter(number, 100000, 1000, 1000, 100);
    h.Place(number, slot);
    return c;
}

class BattleEnding : public ::testing::Test {
protected:
    BattleHarness h;
    CBattle& b() { return *h.battle; }
    void SetUp() override { AddMember(h, 1, 0); }
};

TEST(BattleEndingTable, EveryBattleGivesThePartyATurnAndEnds) {
    struct Case {
        const char* name;
        std::initializer_list<int> actions;
    } cases[] = {
        {"every action without a class", {NO_CLASS}},
        {"mixed", {NO_CLASS, TEST_SPELL_ATTACK, NO_CLASS, NO_CLASS, TEST_SPELL_ENEMY_ALL}},
        {"every action played", {TEST_SPELL_ATTACK, TEST_SPELL_ENEMY_ALL}},
    };
    for (const Case& c : cases) {
        BattleHarness fresh;
        AddMember(fresh, 1, 0);
        fresh.Start();
        CListEnemy* e = AddListEnemy(fresh, 13, c.actions);
        e->stats[STAT_MAX_HP] = e->hp = 2000;  // a few party turns
        Outcome o = Play(fresh, 3000);
        EXPECT_TRUE(o.commandReached) << c.name;
        EXPECT_TRUE(o.victory) << c.name;
        EXPECT_TRUE(o.ended) << c.name;
        EXPECT_EQ(fresh.system->scene, SCENE_DUNGEON) << c.name;
        EXPECT_EQ(fresh.party->victories, 1) << c.name;
    }
}

// A dropped action ends its actor's turn as a wait would: the gauge falls
// to where a played action leaves it, and the next unit's turn comes.
TEST_F(BattleEnding, ATurnWhoseActionHasNoClassEndsAsAWait) {
    h.Start();
    CListEnemy* e = AddListEnemy(h, 13, {NO_CLASS});
    b().state = BATTLE_TURN_FLOW;
    b().actionGauge[13] = GAUGE_READY;
    b().actionGauge[0] = 9000;
    h.Frame();  // the enemy's turn: it queues the action
    EXPECT_EQ(b().actionQueue[0].spellId, NO_CLASS);
    h.Frame();  // the action is dropped
    EXPECT_EQ(b().actionQueue[0].spellId, -1);
    EXPECT_EQ(b().actionGauge[13], GAUGE_START);
    EXPECT_EQ(b().state, BATTLE_TURN_FLOW);
    ASSERT_TRUE(h.RunUntil([&] { return b().state == BATTLE_COMMAND; }, 100));
    EXPECT_EQ(e->aiMemory[18], 1);  // chose once
}

// A dropped entry queued outside the turn of its actor (a reaction) leaves
// that unit's gauge alone.
TEST_F(BattleEnding, ADroppedReactionLeavesTheGaugeAlone) {
    h.Start();
    AddListEnemy(h, 13, {0});
    b().state = BATTLE_TURN_FLOW;
    b().actionGauge[13] = 12000;
    b().actionGauge[0] = 9000;
    b().QueueAction(NO_CLASS, 13, 0, 1);
    h.Frame();
    EXPECT_EQ(b().actionQueue[0].spellId, -1);
    EXPECT_EQ(b().actionGauge[13], 12000);
}

// The turn start (modifier decay among others) runs on every choice: a
// choice that queues nothing leaves the gauge full, and the next frame's
// choice starts the turn again.
TEST(BattleEndingTable, TurnStartRunsOnEveryChoice) {
    struct Case {
        const char* name;
        std::initializer_list<int> actions;
        int choices;   // until an action plays or is dropped
        int atkAfter;  // 50, less a fifth at each turn start
    } cases[] = {
        {"the first choice queues nothing", {0, TEST_SPELL_ATTACK}, 2, 32},
        {"two choices queue nothing", {0, 0, TEST_SPELL_ATTACK}, 3, 25},
        {"the first choice has no class", {NO_CLASS, TEST_SPELL_ATTACK}, 1, 40},
        {"the first choice plays", {TEST_SPELL_ATTACK}, 1, 40},
    };
    for (const Case& c : cases) {
        BattleHarness fresh;
        AddMember(fresh, 1, 0);
        fresh.Start();
        CBattle& bt = *fresh.battle;
        CListEnemy* e = AddListEnemy(fresh, 13, c.actions);
        e->stateValues[STATE_ATK].value = 50;
        bt.state = BATTLE_TURN_FLOW;
        bt.actionGauge[13] = GAUGE_READY;
        bt.actionGauge[0] = 0;
        ASSERT_TRUE(fresh.RunUntil(
            [&] { return bt.actionGauge[13] < GAUGE_READY && bt.state == BATTLE_TURN_FLOW; }, 300))
            << c.name;
        EXPECT_EQ(e->stateValues[STATE_ATK].value, c.atkAfter) << c.name;
        EXPECT_EQ(e->aiMemory[18], c.choices) << c.name;
    }
}

// A battle whose enemy slots are all empty ends at once as an escape that
// pays nothing and counts nothing.
TEST(BattleEndingTable, ABattleWithoutAnOpponentEndsAtOnce) {
    struct Case {
        int kind;
        int scene;
    } cases[] = {
        {BATTLE_KIND_RANDOM, SCENE_DUNGEON},
        {BATTLE_KIND_FOE, SCENE_DUNGEON},
        {BATTLE_KIND_BOSS, SCENE_EVENT},  // back to the event that started it
    };
    for (const Case& c : cases) {
        BattleHarness fresh;
        CCharacter* m = AddMember(fresh, 1, 0);
        fresh.Start(c.kind);
        const int points = m->battlePoints;
        const int64_t tp = m->tp, mp = m->mp, exp = m->exp;
        Outcome o = Play(fresh, 10);
        EXPECT_TRUE(o.ended) << c.kind;
        EXPECT_FALSE(o.commandReached) << c.kind;
        EXPECT_FALSE(o.victory) << c.kind;
        EXPECT_EQ(fresh.system->scene, c.scene) << c.kind;
        EXPECT_EQ(fresh.battle->state, BATTLE_INTRO) << c.kind;
        for (CUnit* u : fresh.battle->units) EXPECT_EQ(u, nullptr) << c.kind;
        EXPECT_EQ(fresh.party->victories, 0) << c.kind;
        EXPECT_EQ(fresh.party->escapes, 0) << c.kind;
        EXPECT_EQ(fresh.party->foesDefeated, 0) << c.kind;
        EXPECT_EQ(fresh.dungeon->runEscapes, 0) << c.kind;
        EXPECT_EQ(fresh.dungeon->runVictories, 0) << c.kind;
        EXPECT_EQ(m->battlePoints, points) << c.kind;
        EXPECT_EQ(m->tp, tp) << c.kind;
        EXPECT_EQ(m->mp, mp) << c.kind;
        EXPECT_EQ(m->exp, exp) << c.kind;
        if (c.scene == SCENE_DUNGEON) {
            EXPECT_EQ(fresh.dungeon->state, DUNGEON_AFTER_BATTLE) << c.kind;
        }
    }
}

// A roaming enemy whose id has no class: the battle it starts ends at once,
// the enemy is not counted as beaten and stays on the map.
TEST_F(BattleEnding, ARoamingEnemyWithoutAClassIsNotBeaten) {
    auto* foe = new CFoe();
    foe->kind = 7;
    foe->enemyId = 99;  // no class
    foe->x = h.dungeon->PosX;
    foe->y = h.dungeon->PosY;
    h.dungeon->foes[0] = foe;
    h.dungeon->state = DUNGEON_FOE_BATTLE;
    h.system->sceneTimer = 59;
    h.system->UpdateTimers();
    h.dungeon->UpdateLogic();
    ASSERT_EQ(h.system->scene, SCENE_BATTLE);
    EXPECT_EQ(b().kind, BATTLE_KIND_FOE);
    Outcome o = Play(h, 10);
    EXPECT_TRUE(o.ended);
    EXPECT_FALSE(o.commandReached);
    EXPECT_EQ(h.system->scene, SCENE_DUNGEON);
    EXPECT_EQ(h.party->foesDefeated, 0);
    EXPECT_EQ(h.party->victories, 0);
    EXPECT_EQ(h.dungeon->foeDefeated[7], 0);
    EXPECT_EQ(h.dungeon->foes[0], foe);
    delete foe;
    h.dungeon->foes[0] = nullptr;
}

// Each row of the spell list carries its own cost; a spell without a class
// has none, also where an earlier list had a cost in that row.
TEST_F(BattleEnding, SpellListCostsBelongToTheirRows) {
    AddMember(h, 2, 1);
    h.Learn(1, TEST_SPELL_PARTY_SPELL, 1);
    h.Learn(2, 504, 1);  // listed, no class
    h.Learn(2, TEST_SPELL_PARTY_SPELL, 1);
    h.Start();
    AddListEnemy(h, 13, {0})->stats[STAT_SPD] = 0;
    b().state = BATTLE_TURN_FLOW;
    struct Case {
        int slot;
        int costs[3];
    } cases[] = {
        {0, {10, SPELL_COST_NONE, SPELL_COST_NONE}},
        {1, {SPELL_COST_NONE, 10, SPELL_COST_NONE}},
    };
    for (const Case& c : cases) {
        b().state = BATTLE_TURN_FLOW;
        b().menuState = CommandMenuState::MENU_MAIN;
        b().commandCursor = 0;
        for (int& g : b().actionGauge) g = 0;
        b().actionGauge[c.slot] = GAUGE_READY;
        h.Frame();
        ASSERT_EQ(b().state, BATTLE_COMMAND);
        ASSERT_EQ(b().actorSlot, c.slot);
        h.Frame(KEY_DOWN);
        h.Frame(KEY_DECIDE);
        ASSERT_EQ(b().menuState, CommandMenuState::MENU_SPELL_LIST) << c.slot;
        for (int i = 0; i < 3; i++) EXPECT_EQ(b().spellCosts[i], c.costs[i]) << c.slot << " row " << i;
        h.Frame(KEY_CANCEL);
    }
}

}  // namespace

namespace {

// The floor enemies that act only through their own skills: a battle with
// the game's own enemy and actions reaches the command menu and ends.
TEST(BattleEndingWithFloorEnemies, EachReachesTheCommandMenuAndEnds) {
    for (int id : {230, 263, 265, 267, 281, 296, 299}) {
        BattleHarness h;
        CBattle::spellFactoryOverride = nullptr;
        CBattle::enemyFactoryOverride = nullptr;
        // A front row of four; the enemy's skills can fell them, so the
        // battle may also end in defeat.
        for (int member = 1; member <= 4; ++member) {
            h.MakeCharacter(member, 100000000, 100000000, 10000000, 150);
            h.Place(member, member - 1);
        }
        h.Start();
        h.battle->SpawnEnemy(13, id, 1);
        ASSERT_NE(h.battle->units[13], nullptr) << id;
        CUnit* e = h.battle->units[13];
        // Each member three quarters as quick as the enemy, so the enemy
        // acts first and the party still gets its turns.
        for (int slot = 0; slot < 4; ++slot) h.battle->units[slot]->stats[STAT_SPD] = e->stats[STAT_SPD] * 3 / 4;
        bool enemyActed = false;  // its script counts its turns
        Outcome o = Play(h, 5000, [&] {
            if (h.battle->units[13] == e && e->aiMemory[99] >= 1) enemyActed = true;
        });
        EXPECT_TRUE(o.commandReached) << id;
        EXPECT_TRUE(enemyActed) << id;
        EXPECT_TRUE(o.victory || h.battle->state == BATTLE_GAME_OVER) << id << " state " << h.battle->state;
        if (o.victory) { EXPECT_EQ(h.system->scene, SCENE_DUNGEON) << id; }
    }
}

}  // namespace
