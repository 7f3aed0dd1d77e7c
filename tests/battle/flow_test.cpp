// Whole battles driven frame by frame: victory, defeat with the return to
// town, the rematch and the escape; and the actions the battle must drop.
#include <gtest/gtest.h>

#include "battle_harness.h"
#include "battle/draw_common.h"
#include "platform/platform.h"

namespace {

// Plays battles one frame at a time through the harness and reads the battle, party and dungeon
// between frames. Members are placed before Start, because the battle takes its party there, and
// enemies are added after it. A key passed to Frame counts for that frame alone, and RunUntil lets
// frames pass until a condition holds or its limit is reached. Long waits are skipped by writing
// sceneTimer directly. The battle, scene and party stay in one harness, so a test can follow a
// fight out of SCENE_BATTLE and start another on the same CBattle object.
class BattleFlow : public ::testing::Test {
protected:
    BattleHarness h;
    CBattle& b() { return *h.battle; }
    bool InState(int s) { return b().state == s; }
    // A fatal assertion ends only the function it stands in: if the command turn never comes, the
    // failure is recorded here and the calling test still runs on.
    void ToCommand() { ASSERT_TRUE(h.RunUntil([&] { return InState(BATTLE_COMMAND); })); }
};

TEST_F(BattleFlow, VictoryHandsOutRewardsAndReturnsToTheDungeon) {
    CCharacter* c = h.MakeCharacter(1, 1000, 100, 50, 100);
    h.Place(1, 0);
    h.Start();
    h.AddEnemy(13, 101, 30, 1, 0, 10);
    int64_t money = h.party->money;
    int points = c->battlePoints;

    ToCommand();
    EXPECT_EQ(b().actorSlot, 0);
    h.Frame(KEY_DECIDE);  // attack
    EXPECT_EQ(b().menuState, CommandMenuState::MENU_ATTACK_TARGET);
    // listCursor counts from the first enemy slot, 12, so slot 13 reads 13 - 12 = 1. The queued
    // targetSlot below holds the slot number itself.
    EXPECT_EQ(b().listCursor, 1);  // the lowest occupied enemy slot, 13
    h.Frame(KEY_DECIDE);
    EXPECT_EQ(b().state, BATTLE_TURN_FLOW);
    EXPECT_EQ(b().actionQueue[0].spellId, TEST_SPELL_ATTACK);
    EXPECT_EQ(b().actionQueue[0].targetSlot, 13);

    ASSERT_TRUE(h.RunUntil([&] { return InState(BATTLE_VICTORY); }, 500));
    // The rewards wait in the pools while the result screen is up. The member's exp and the
    // party's money are compared after the scene has changed.
    EXPECT_EQ(b().expPool, 10);
    EXPECT_EQ(b().moneyPool, 20);
    EXPECT_EQ(b().units[13], nullptr);
    EXPECT_EQ(h.party->enemyDefeats[101], 1);

    h.Frame();
    h.Frame(KEY_DECIDE);  // skips the count-up
    EXPECT_EQ(h.system->sceneTimer, 120);
    h.Frame(KEY_DECIDE);  // closes the screen
    EXPECT_EQ(b().victoryStep, 1);
    ASSERT_TRUE(h.RunUntil([&] { return h.system->scene != SCENE_BATTLE; }, 100));
    EXPECT_EQ(h.system->scene, SCENE_DUNGEON);
    EXPECT_EQ(c->exp, 10);
    EXPECT_EQ(h.party->money, money + 20);
    EXPECT_EQ(h.party->victories, 1);
    EXPECT_EQ(c->battlePoints, points + 3);
    EXPECT_EQ(c->tp, 49);  // full HP: one TP
    EXPECT_EQ(h.dungeon->runVictories, 1);
    EXPECT_EQ(h.dungeon->state, DUNGEON_AFTER_BATTLE);
    // The battle object outlives the fight and the next Start uses it again, so leaving must bring
    // back the opening state, with no units and no action.
    EXPECT_EQ(b().state, BATTLE_INTRO);
    for (CUnit* u : b().units) EXPECT_EQ(u, nullptr);
    EXPECT_EQ(b().currentSpell, nullptr);
}

TEST_F(BattleFlow, DefeatReturnsToTownWithTheEntryFormation) {
    CCharacter* c = h.MakeCharacter(1, 100, 10, 0, 10);
    h.Place(1, 0);
    h.Start();
    CTestEnemy* e = h.AddEnemy(13, 101, 10000, 1000, 0, 400);
    e->aiMemory[1] = PICK_FIRST;
    // One blow settles this: an attack of 1000 meets 100 HP, and a speed of 400 against 10 gives
    // the enemy the first turn.
    ASSERT_TRUE(h.RunUntil([&] { return InState(BATTLE_GAME_OVER); }, 2000));
    EXPECT_EQ(b().partyDeaths, 1);

    h.Frame();
    EXPECT_NE(b().gameOverImages[0], 0);
    h.Frame(KEY_DECIDE);  // too early
    EXPECT_EQ(b().gameOverStep, 0);
    // From here on a decide key would be accepted, so the cancel key in the next frame is turned
    // down for what it is and not for coming too early.
    h.system->sceneTimer = 260;  // the screen has been shown for a while
    h.Frame(KEY_CANCEL);  // cancel never does anything here
    EXPECT_EQ(b().gameOverStep, 0);
    h.Frame(KEY_DECIDE);
    EXPECT_EQ(b().gameOverStep, 1);
    h.system->sceneTimer = 170;
    ASSERT_TRUE(h.RunUntil([&] { return h.system->scene != SCENE_BATTLE; }, 300));
    EXPECT_EQ(h.system->scene, SCENE_TOWN);
    EXPECT_EQ(h.party->wipeOuts, 1);
    EXPECT_EQ(h.party->formation[0], 1);
    EXPECT_EQ(c->hp, 100);
    EXPECT_EQ(c->mp, 100);
    EXPECT_EQ(c->tp, 100);
    EXPECT_EQ(h.dungeon->state, DUNGEON_FLOOR_TITLE);
    // -1 is the value these handles have before a defeat loads them, so a later defeat starts from
    // the same condition as the first one.
    for (int handle : b().gameOverImages) EXPECT_EQ(handle, -1);
}

// A lost event battle left for the town breaks its event off: the event is
// no longer current, so the battles that follow (here a random one) carry
// none of the states the event's own battle gives the front row.
TEST(BattleFlowInEvents, ALostEventBattleLeftForTownEndsTheEvent) {
    struct Case {
        const char* name;
        int kind;
        bool chooseTown;  // the rematch choice is offered and the town chosen
    } cases[] = {
        {"no rematch", BATTLE_KIND_NO_REMATCH, false},
        {"the town chosen over the rematch", BATTLE_KIND_BOSS, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BattleHarness h;
        CBattle& b = *h.battle;
        h.MakeCharacter(1, 100, 10, 0, 10);
        h.Place(1, 0);
        // The event has to be running before the battle starts. Without it, the check for a null
        // currentEvent after the defeat would say nothing about the event being broken off.
        ASSERT_TRUE(h.events->StartEvent(2510, 0, 0, 0));
        h.system->scene = SCENE_EVENT;
        h.Start(c.kind);
        h.AddEnemy(13, 101, 10000, 1000, 0, 400)->aiMemory[1] = PICK_FIRST;
        ASSERT_TRUE(h.RunUntil([&] { return b.state == BATTLE_GAME_OVER; }, 3000));
        h.system->sceneTimer = 260;
        h.Frame(KEY_DECIDE);
        // A battle that allows a rematch goes to step 2, the choice, and reaches step 1, the way
        // to town, only through the second entry. The kind without a rematch goes to step 1 on the
        // first decide key.
        if (c.chooseTown) {
            ASSERT_EQ(b.gameOverStep, 2);
            // The choice takes no keys before frame 60, so the timer is moved there before the
            // cursor goes down to the town.
            h.system->sceneTimer = 60;
            h.Frame(KEY_DOWN);
            h.Frame(KEY_DECIDE);
        }
        ASSERT_EQ(b.gameOverStep, 1);
        ASSERT_TRUE(h.RunUntil([&] { return h.system->scene != SCENE_BATTLE; }, 300));
        EXPECT_EQ(h.system->scene, SCENE_TOWN);
        EXPECT_EQ(h.events->currentEvent, nullptr);

        // The second battle runs on the same harness on purpose: an event still current would show
        // up in the states of the front row.
        h.Start(BATTLE_KIND_RANDOM);
        h.AddEnemy(13, 101, 10000, 1, 0, 1);
        ASSERT_TRUE(h.RunUntil([&] { return b.state == BATTLE_COMMAND; }, 3000));
        for (int state = 160; state <= 164; state++) EXPECT_EQ(b.units[0]->stateValues[state].value, 0) << state;
    }
}

TEST_F(BattleFlow, TheRematchNamesABossOnlyWhileOneStands) {
    // The help line of the rematch choice: a lost group fight of floor
    // enemies is fought again; a boss is named while one stands.
    const std::string boss = "パーティを戦闘前の状態に戻し、ボスと再戦する";
    const std::string fight = "パーティを戦闘前の状態に戻し、もう一度戦う";
    const struct {
        const char* name;
        std::vector<int> bossFlags;  // one enemy per entry, from slot 12
        // The rows refer to the two strings above instead of copying them, so those strings must
        // be declared first and outlive the table.
        const std::string& line;
    } cases[] = {
        {"five floor enemies", {0, 0, 0, 0, 0}, fight},
        {"a boss alone", {1}, boss},
        {"a boss among floor enemies", {0, 2, 0}, boss},
        {"no enemy left", {}, fight},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BattleHarness fresh;
        // Every row starts the same kind of battle, so a difference in the help line can come only
        // from the enemies standing in the slots.
        fresh.Start(BATTLE_KIND_BOSS);
        for (size_t k = 0; k < c.bossFlags.size(); ++k) {
            // Entry k goes to slot 12 + k: {0, 2, 0} puts its boss in slot 13 between two floor
            // enemies. Any flag other than 0 names a boss, 2 as well as 1.
            fresh.AddEnemy(12 + int(k), 105, 100, 1, 0, 1)->isBoss = c.bossFlags[k];
        }
        EXPECT_EQ(battle_draw::RematchHelpLine(fresh.battle.get()), c.line);
    }
}

TEST_F(BattleFlow, RematchRebuildsTheSameBattle) {
    h.MakeCharacter(1, 100, 10, 0, 10);
    h.Place(1, 0);
    h.Start(301);
    h.AddEnemy(13, 150, 10000, 1000, 0, 400);
    b().battleBgm = 0;
    // The second round loses the battle that the first round rebuilt, which shows that a rematch
    // leaves enough behind for another one. wipeOuts therefore equals the round number.
    for (int round = 1; round <= 2; round++) {
        ASSERT_TRUE(h.RunUntil([&] { return InState(BATTLE_GAME_OVER); }, 3000)) << "round " << round << " state " << b().state << " step " << b().gameOverStep;
        // The frame moves the timer on before the screen reads it, so 239 makes the next frame
        // number 240.
        h.system->sceneTimer = 239;
        h.Frame(KEY_DECIDE);
        ASSERT_EQ(b().gameOverStep, 2);
        h.Frame(KEY_DECIDE);  // the choice opens on frame 60
        EXPECT_EQ(b().gameOverStep, 2);
        // The decide key just before came too early and left the step at 2. With 59 set here, the
        // next frame is frame 60 and its key counts.
        h.system->sceneTimer = 59;
        h.Frame(KEY_DOWN);
        h.Frame(KEY_UP);
        EXPECT_EQ(b().gameOverChoice, 0);
        h.Frame(KEY_DECIDE);
        ASSERT_EQ(b().gameOverStep, 3);
        ASSERT_TRUE(h.RunUntil([&] { return InState(BATTLE_INTRO); }, 100));
        EXPECT_EQ(h.party->wipeOuts, round);
        // The battle was started as 301, but a rebuilt one carries 300, in the second round as in
        // the first.
        EXPECT_EQ(b().kind, 300);
        ASSERT_NE(b().units[13], nullptr);
        EXPECT_EQ(b().units[13]->id, 150);
        ASSERT_NE(b().units[0], nullptr);
        EXPECT_EQ(b().units[0]->id, 1);
        EXPECT_EQ(b().actionGauge[13], GAUGE_START);
        // rematchSlots keeps the enemy id of each slot and must survive the rebuild, since the
        // next rematch is made from it.
        EXPECT_EQ(b().rematchSlots[13], 150);
        EXPECT_EQ(h.system->scene, SCENE_BATTLE);
        // The rebuilt enemy is a new unit, so the attack and speed that make the party lose are
        // set on it again for the next round.
        b().units[13]->stats[STAT_ATK] = 1000;
        b().units[13]->stats[STAT_SPD] = 400;
    }
}

TEST_F(BattleFlow, EscapeWritesMpBackAndChargesTp) {
    CCharacter* c = h.MakeCharacter(1, 1000, 10, 50, 100);
    CCharacter* r = h.MakeCharacter(2, 1000, 10, 50, 100);
    h.Place(1, 0);
    h.Place(2, 5);
    h.Start();
    h.AddEnemy(13, 101, 1000, 1, 0, 1);
    ToCommand();
    b().units[0]->hp = 600;  // 60 %: band 3
    b().units[0]->mp = 33;
    b().units[0]->tp = 0;    // the unit's TP is not written back
    // Going up from the entry the menu opens on lands on the escape command, so the test need not
    // know how many entries lie between.
    h.Frame(KEY_UP);
    EXPECT_EQ(b().commandCursor, COMMAND_ESCAPE);
    h.Frame(KEY_DECIDE);
    ASSERT_TRUE(h.RunUntil([&] { return h.system->scene != SCENE_BATTLE; }, 200));
    EXPECT_EQ(h.system->scene, SCENE_DUNGEON);
    EXPECT_EQ(h.party->escapes, 1);
    EXPECT_EQ(h.dungeon->runEscapes, 1);
    EXPECT_EQ(c->mp, 33);
    // The charge comes off the character's own 50 TP: band 3 costs 9, which leaves 41. Had the
    // unit's 0 been written back, the result could not be 41.
    EXPECT_EQ(c->tp, 50 - 9);
    EXPECT_EQ(r->tp, 50);
    EXPECT_EQ(b().state, BATTLE_INTRO);
}

TEST_F(BattleFlow, EscapeIsRefusedOutsideRandomBattles) {
    h.MakeCharacter(1, 1000, 10, 50, 100);
    h.Place(1, 0);
    h.Start(BATTLE_KIND_BOSS);
    h.AddEnemy(13, 101, 1000, 1, 0, 1);
    ToCommand();
    h.Frame(KEY_UP);
    h.Frame(KEY_DECIDE);
    // A refused escape does not use up the turn: the command menu stays open and nothing is
    // queued.
    EXPECT_EQ(b().state, BATTLE_COMMAND);
    EXPECT_EQ(b().actionQueue[0].spellId, -1);
}

// Entries the turn flow cannot carry out are dropped without touching slot -1
// or an absent action object.
TEST_F(BattleFlow, UnplayableQueueEntriesAreDropped) {
    h.MakeCharacter(1, 1000, 10, 50, 100);
    h.Place(1, 0);
    h.Start();
    h.AddEnemy(13, 101, 1000, 1, 0, 1);
    // The entries below are tried over five frames of turn flow. No gauge may fill in that time,
    // as a party turn would change the state to BATTLE_COMMAND, so the test begins as soon as the
    // flow does.
    ASSERT_TRUE(h.RunUntil([&] { return InState(BATTLE_TURN_FLOW); }));
    struct Case {
        int spell, actor, target;
    } cases[] = {
        {TEST_SPELL_ATTACK, 14, 0},   // actor slot empty
        {TEST_SPELL_ATTACK, -1, 0},   // actor slot out of range
        {12345, 13, 0},               // no action class
        {TEST_SPELL_ATTACK, 13, -1},  // single target picked from nobody
    };
    for (const Case& c : cases) {
        b().QueueAction(c.spell, c.actor, c.target, 1);
        h.Frame();
        EXPECT_EQ(b().state, BATTLE_TURN_FLOW) << c.spell << " " << c.actor << " " << c.target;
        // Dropping must also free the first queue entry, because the next case is queued into it.
        EXPECT_EQ(b().actionQueue[0].spellId, -1);
        EXPECT_EQ(b().currentSpell, nullptr);
    }
    // An action on every opponent still plays with a target of -1.
    b().QueueAction(TEST_SPELL_ENEMY_ALL, 13, -1, 1);
    h.Frame();
    EXPECT_EQ(b().state, BATTLE_ACTION_PLAY);
    EXPECT_EQ(b().targetFlags[0], 1);
}

TEST_F(BattleFlow, SpellCommandRefusedWithoutAUsableList) {
    h.MakeCharacter(1, 1000, 10, 50, 100);
    h.Place(1, 0);
    h.Start();
    h.AddEnemy(13, 101, 1000, 1, 0, 1);
    ToCommand();
    h.Frame(KEY_DOWN);
    EXPECT_EQ(b().commandCursor, COMMAND_SPELL);
    h.Frame(KEY_DECIDE);  // nothing learned
    EXPECT_EQ(b().menuState, CommandMenuState::MENU_MAIN);
    EXPECT_EQ(b().spellListLast, -1);

    // The spell is learned while the menu is already open and still shows up, because the list is
    // built when the spell command is chosen.
    h.Learn(1, 504, 1);  // listed, but no action class exists for it
    h.Frame(KEY_DECIDE);
    EXPECT_EQ(b().menuState, CommandMenuState::MENU_SPELL_LIST);
    // The row has no action object behind it, so the decide key that follows must be refused
    // without reading currentSpell.
    EXPECT_EQ(b().currentSpell, nullptr);
    h.Frame(KEY_DECIDE);
    EXPECT_EQ(b().menuState, CommandMenuState::MENU_SPELL_LIST);
    EXPECT_EQ(b().actionQueue[0].spellId, -1);
}

TEST_F(BattleFlow, SpellCostAndTargetChoice) {
    h.MakeCharacter(1, 1000, 10, 50, 100);
    h.Place(1, 0);
    h.Learn(1, TEST_SPELL_PARTY_SPELL, 2);
    h.Start();
    h.AddEnemy(14, 101, 1000, 1, 0, 1);
    ToCommand();
    // 9 and then 10 MP test both sides of the limit for a cost of 10: a member may spend the last
    // point, and the hit leaves exactly 0.
    b().units[0]->mp = 9;
    h.Frame(KEY_DOWN);
    h.Frame(KEY_DECIDE);
    ASSERT_EQ(b().menuState, CommandMenuState::MENU_SPELL_LIST);
    EXPECT_EQ(b().spellCosts[0], 10);
    h.Frame(KEY_DECIDE);  // one MP short
    EXPECT_EQ(b().menuState, CommandMenuState::MENU_SPELL_LIST);
    b().units[0]->mp = 10;
    h.Frame(KEY_DECIDE);
    ASSERT_EQ(b().menuState, CommandMenuState::MENU_TARGET_OPPONENT);
    // targetCursor holds the slot number itself, unlike listCursor in the attack menu, which reads
    // 1 for slot 13.
    EXPECT_EQ(b().targetCursor, 14);
    EXPECT_EQ(b().targetFlags[14], 1);
    h.Frame(KEY_DECIDE);
    EXPECT_EQ(b().state, BATTLE_TURN_FLOW);
    EXPECT_EQ(b().actionQueue[0].spellId, TEST_SPELL_PARTY_SPELL);
    EXPECT_EQ(b().actionQueue[0].level, 2);
    EXPECT_EQ(b().actionQueue[0].targetSlot, 14);
    // The cost is paid at the hit.
    ASSERT_TRUE(h.RunUntil([&] { return b().hitPhase == PHASE_NUMBERS; }, 100));
    EXPECT_EQ(b().units[0]->mp, 0);
}

TEST_F(BattleFlow, FormationSwapTakesTheTurn) {
    h.MakeCharacter(1, 1000, 10, 50, 100);
    h.MakeCharacter(2, 1000, 10, 50, 100);
    h.Place(1, 0);
    h.Place(2, 4);
    h.Start();
    h.AddEnemy(13, 101, 1000, 1, 0, 1);
    ToCommand();
    h.Frame(KEY_DOWN);
    h.Frame(KEY_DOWN);
    h.Frame(KEY_DECIDE);
    ASSERT_EQ(b().menuState, CommandMenuState::MENU_SWAP_FIRST);
    h.Frame(KEY_DECIDE);  // slot 0
    h.Frame(KEY_UP);      // slot 4
    EXPECT_EQ(b().targetCursor, 4);
    h.Frame(KEY_DECIDE);
    ASSERT_EQ(b().menuState, CommandMenuState::MENU_SWAP_RUNNING);
    ASSERT_TRUE(h.RunUntil([&] { return InState(BATTLE_TURN_FLOW); }, 40));
    EXPECT_EQ(b().units[0]->id, 2);
    EXPECT_EQ(b().units[4]->id, 1);
    // After a swap, a unit's place in units and its slot field differ, so slot cannot tell where
    // the unit stands now.
    EXPECT_EQ(b().units[4]->slot, 0);  // the creation slot stays
    EXPECT_EQ(h.party->formation[0], 2);
    EXPECT_EQ(h.party->formation[4], 1);
    EXPECT_EQ(b().actionGauge[4], 7500);
    // The swap runs inside the menu and never becomes a queued action, yet it costs gauge: slot 4
    // stands at 7500, where the test attack would leave 5000.
    EXPECT_EQ(b().actionQueue[0].spellId, -1);
}

TEST_F(BattleFlow, LoneFrontMemberCannotLeaveForAnEmptySlot) {
    h.MakeCharacter(1, 1000, 10, 50, 100);
    h.Place(1, 0);
    h.Start();
    h.AddEnemy(13, 101, 1000, 1, 0, 1);
    ToCommand();
    h.Frame(KEY_DOWN);
    h.Frame(KEY_DOWN);
    h.Frame(KEY_DECIDE);
    h.Frame(KEY_DECIDE);
    h.Frame(KEY_UP);
    h.Frame(KEY_DECIDE);
    // The move would leave the front row empty, so the second pick is refused and stays open
    // instead of starting the swap.
    EXPECT_EQ(b().menuState, CommandMenuState::MENU_SWAP_SECOND);
    h.Frame(KEY_CANCEL);
    EXPECT_EQ(b().menuState, CommandMenuState::MENU_SWAP_FIRST);
    EXPECT_EQ(h.system->sceneTimer, 20);
    EXPECT_EQ(b().listCursor, 0);
}

TEST_F(BattleFlow, ResetDeletesUnitsAndTheAction) {
    h.MakeCharacter(4, 1000, 10, 50, 100);
    h.Place(4, 3);
    h.Start();
    h.AddEnemy(14, 101, 1000, 1, 0, 1);
    // An action is created first so that Reset has one to remove as well as the units.
    b().CreateSpell(TEST_SPELL_ATTACK, 1, h.battle.get());
    // Reset must leave this field and gameOverChoice alone. Both get values other than 0 so that
    // clearing them would be noticed.
    b().corridorStepGain = 7;
    b().gameOverChoice = 1;
    b().Reset();
    for (CUnit* u : b().units) EXPECT_EQ(u, nullptr);
    for (int g : b().actionGauge) EXPECT_EQ(g, GAUGE_START);
    for (const QueuedAction& q : b().actionQueue) EXPECT_EQ(q.spellId, -1);
    EXPECT_EQ(b().currentSpell, nullptr);
    EXPECT_EQ(b().corridorStepGain, 7);
    EXPECT_EQ(b().gameOverChoice, 1);
}

TEST_F(BattleFlow, GameOverPicturesStartUnloaded) {
    for (int handle : b().gameOverImages) EXPECT_EQ(handle, -1);
}

TEST_F(BattleFlow, DeveloperKeysMoveTheTint) {
    h.MakeCharacter(1, 1000, 10, 50, 100);
    h.Place(1, 0);
    h.Start();
    h.AddEnemy(13, 101, 1000, 1, 0, 1);
    h.dungeon->tint[0] = 100;
    InjectKeyState(SCAN_1, true);
    // A hundred frames with the key held carry the tint from 100 up to 255 and must keep it there,
    // with no overflow. One frame with the other key then takes off 3.
    for (int i = 0; i < 100; i++) h.Frame();
    EXPECT_EQ(h.dungeon->tint[0], 255);
    InjectKeyState(SCAN_Q, true);
    h.Frame();
    EXPECT_EQ(h.dungeon->tint[0], 252);
    // Injected keys are held outside the harness, so they are released here or the next test would
    // still see them pressed.
    ClearInjectedKeys();
}

}  // namespace

namespace {

// The same battle with the game's own attack action instead of the test one.
TEST(BattleWithRealActions, AttackUntilVictory) {
    BattleHarness h;
    // The override is static and is cleared once the harness exists, before Start, so that the
    // attack comes from the game's own factory.
    CBattle::spellFactoryOverride = nullptr;
    h.MakeCharacter(1, 1000, 500, 50, 100);
    h.Place(1, 0);
    h.Start();
    h.AddEnemy(13, 101, 30, 1, 0, 10);
    ASSERT_TRUE(h.RunUntil([&] { return h.battle->state == BATTLE_COMMAND; }));
    h.Frame(KEY_DECIDE);
    h.Frame(KEY_DECIDE);
    ASSERT_EQ(h.battle->actionQueue[0].spellId, 10000);
    ASSERT_TRUE(h.RunUntil([&] { return h.battle->state == BATTLE_VICTORY; }, 2000))
        << "state " << h.battle->state << " hp " << (h.battle->units[13] ? h.battle->units[13]->hp : -1);
    EXPECT_EQ(h.battle->expPool, 10);
}

}  // namespace
