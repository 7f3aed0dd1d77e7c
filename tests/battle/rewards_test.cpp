// The end of a battle: victory bonuses, EXP, TP charges, roaming enemies,
// the defeat's sub-steps and the escape's TP.
#include <gtest/gtest.h>

#include "battle_harness.h"
#include "events/event.h"
#include "events/event_factory.h"
#include "platform/platform.h"
#include "tables/equip_list.h"

namespace {

// Fixture for the end of a battle. Characters 1 to 4 stand in front, character 5 is in reserve
// slot 4, and character 6 exists but has no slot until a test places it. One enemy in slot 12
// completes the battle; most tests then set state, step and timer by hand to enter the sequence
// where they need it.
class Rewards : public ::testing::Test {
protected:
    BattleHarness h;
    CBattle& b() { return *h.battle; }
    void SetUp() override {
        for (int n = 1; n <= 6; n++) h.MakeCharacter(n, 1000, 100, 50, 100);
        for (int n = 1; n <= 4; n++) h.Place(n, n - 1);
        h.Place(5, 4);
        h.Start();
        h.AddEnemy(12, 101, 1000, 1, 0, 1);
    }
};

// The values fit two points per victory under a cap that depends on flag and mode. 80 victories
// would give 160, cut to 100 without the flag and in the base corridor mode. 600 would give 1200,
// cut to 1000 in the corridor and to 250 in the tree.
TEST_F(Rewards, StreakTerm) {
    struct Case {
        int streak, flag, mode, bonus;
    } cases[] = {
        {0, 0, DUNGEON_MODE_TREE, 0},         {80, 0, DUNGEON_MODE_TREE, 100},
        {80, 1, DUNGEON_MODE_TREE, 160},      {80, 1, DUNGEON_MODE_CORRIDOR, 160},
        {80, 1, DUNGEON_MODE_CORRIDOR_BASE, 100}, {600, 1, DUNGEON_MODE_CORRIDOR, 1000},
        {600, 1, DUNGEON_MODE_TREE, 250},
    };
    for (const Case& c : cases) {
        h.dungeon->runVictories = c.streak;
        h.events->flags[3031] = c.flag;
        h.dungeon->mode = c.mode;
        EXPECT_EQ(b().ExpBonus(), c.bonus) << c.streak << " " << c.flag << " " << c.mode;
        // Experience and drops share this term, so a change to it moves both.
        EXPECT_EQ(b().DropBonus(), c.bonus);
    }
}

// The terms add up, and nothing is reset between the steps: 50, then 100 with the second item,
// then the passive. A holder in front adds the level, 3, while one in reserve adds 1 despite
// having level 3, which gives 104.
TEST_F(Rewards, HeldItemsAndPassives) {
    CEquipList::ownedCount[804] = 30;
    EXPECT_EQ(b().ExpBonus(), 50);
    CEquipList::ownedCount[876] = 30;
    EXPECT_EQ(b().ExpBonus(), 100);
    h.Learn(3, 1161, 3);  // slot 2: its level
    EXPECT_EQ(b().ExpBonus(), 103);
    h.Learn(5, 1161, 3);  // slot 4: 1
    EXPECT_EQ(b().ExpBonus(), 104);
    h.party->characters[1]->equipment[1] = 25;
    EXPECT_EQ(b().MoneyBonus(), 4);
    h.dungeon->mode = DUNGEON_MODE_CORRIDOR;
    h.dungeon->FState = 1010;  // risky 10: 5 x 10
    EXPECT_EQ(b().MoneyBonus(), 54);
    // The thousands of this value select the kind and the rest is the strength: 1010 added 5 x 10
    // = 50 to the 4 from before, while 2010 adds just 10. The floor buff then adds its own 7, for
    // 21.
    h.dungeon->FState = 2010;
    EXPECT_EQ(b().MoneyBonus(), 14);
    h.dungeon->floorBuffs[4].value = 7;
    EXPECT_EQ(b().MoneyBonus(), 21);
}

// Personal bonuses are applied to the pool for each character: item 27 turns 1000 into 1100 and
// the passive turns it into 1120. Character 9 has the same passive but no place in the formation,
// so the share stays at the plain 1000.
TEST_F(Rewards, ExpPerCharacter) {
    b().expPool = 1000;
    h.Learn(5, 121, 1);   // reserve member: B + 12
    h.MakeCharacter(9, 1000, 1, 1, 1);  // joined, outside the formation
    h.Learn(9, 121, 1);
    h.party->characters[2]->equipment[2] = 27;
    b().AwardExp();
    EXPECT_EQ(h.party->characters[1]->exp, 1000);
    EXPECT_EQ(h.party->characters[2]->exp, 1100);
    EXPECT_EQ(h.party->characters[5]->exp, 1120);
    EXPECT_EQ(h.party->characters[9]->exp, 1000);
    // The party total and the run total grow by the pool itself, not by the sum of the shares or
    // by a share with a personal bonus.
    EXPECT_EQ(h.party->totalExp, 1000);
    EXPECT_EQ(h.dungeon->runExp, 1000);
}

// Survivors pay according to their remaining HP, from 1 at full health up to 5 below a quarter,
// and a fallen member pays 10. Item 861 fits one percent off per copy with the fraction dropped: 9
// copies make 10 x 91 / 100 = 9. Skill 240 lowers the charge too, and neither brings it below 1.
TEST_F(Rewards, TpChargeAfterVictory) {
    struct Case {
        int64_t hp;  // of 1000; -1: fell
        int skill240;
        int owned861;
        int64_t charge;
    } cases[] = {
        {1000, 0, 0, 1}, {750, 0, 0, 2}, {749, 0, 0, 3}, {249, 0, 0, 5}, {249, 5, 0, 1},
        {-1, 0, 0, 10},  {-1, 0, 9, 9},  {-1, 0, 20, 8}, {-1, 3, 0, 1},  {-1, 0, 200, 1},
    };
    for (const Case& c : cases) {
        CCharacter* ch = h.party->characters[1];
        // Skills learned for an earlier case would otherwise still lower the charge in this one.
        for (auto& s : ch->skills) s = {0, 0};
        if (c.skill240) h.Learn(1, 240, c.skill240);
        CEquipList::ownedCount[861] = c.owned861;
        // Builds the party's units again, since an earlier case may have deleted the one in slot
        // 0.
        b().CreateFriends();
        if (c.hp < 0) {
            // A fallen member is represented by an empty slot, not by a unit with 0 HP.
            DeleteUnit(b().units[0]);
            b().units[0] = nullptr;
        } else {
            b().units[0]->hp = c.hp;
        }
        ch->tp = 50;
        // Victory deals with TP on both the unit and the character, so both start at 50. A fallen
        // member has no unit left, and the check keeps the null slot from being used.
        b().units[0] == nullptr ? void() : void(b().units[0]->tp = 50);
        b().StorePartyAfterVictory();
        EXPECT_EQ(ch->tp, 50 - c.charge) << c.hp << " " << c.skill240 << " " << c.owned861;
    }
    // A reserve member: TP written back, no charge.
    EXPECT_EQ(h.party->characters[5]->tp, 50);
}

// Item 265 adds 1 MP when the unit's MP is written back: 40 becomes 41, but 100 stays at 100
// because the maximum is not exceeded.
TEST_F(Rewards, MpWrittenBackCappedWithItem265) {
    CCharacter* ch = h.party->characters[2];
    ch->equipment[1] = 265;
    b().units[1]->mp = 100;
    b().StorePartyAfterVictory();
    EXPECT_EQ(ch->mp, 100);
    b().units[1]->mp = 40;
    b().StorePartyAfterVictory();
    EXPECT_EQ(ch->mp, 41);
}

// An escape costs a survivor three times the victory charge: 600 of 1000 HP is worth 3, so 9. With
// skill 248 in the party it is twice, so 6. A fallen member pays 10, and the reserve pays nothing.
TEST_F(Rewards, TpChargeAfterEscape) {
    struct Case {
        int64_t hp;
        bool with248;
        int64_t frontCharge;
    } cases[] = {{600, false, 9}, {600, true, 6}, {1000, false, 3}, {100, false, 15}};
    for (const Case& c : cases) {
        // Character 6 keeps reserve slot 9 once placed there, so wiping the skills is what turns
        // the effect off for the cases that follow.
        for (auto& s : h.party->characters[6]->skills) s = {0, 0};
        if (c.with248) {
            h.Learn(6, 248, 1);
            h.Place(6, 9);
        }
        b().CreateFriends();
        b().units[0]->hp = c.hp;
        DeleteUnit(b().units[1]);
        b().units[1] = nullptr;
        // TP is set on the characters after the units have been built, and the charge is expected
        // to be taken from these 50.
        for (int n = 1; n <= 6; n++) h.party->characters[n]->tp = 50;
        b().StorePartyAfterEscape();
        EXPECT_EQ(h.party->characters[1]->tp, 50 - c.frontCharge) << c.hp << c.with248;
        EXPECT_EQ(h.party->characters[2]->tp, 40);  // fell
        EXPECT_EQ(h.party->characters[5]->tp, 50);  // reserve
    }
}

namespace {
// Minimal event whose script just continues. It is there so that the hand-over to event 619 can be
// tested whatever the game's own event does.
class AfterFoeEvent : public CEvent {
public:
    AfterFoeEvent(CEventList* list, int x, int y, int number, int extra) {
        InitEventClass(*this, list, x, y, number, extra);
    }
    EventResult Run() override { return EventResult::EVENT_CONTINUE; }
};
// Builds number 619 and returns null for other numbers, which the test uses to mean that no script
// exists.
CEvent* MakeAfterFoeEvent(CEventList* list, int x, int y, int number, int extra) {
    return number == 619 ? new AfterFoeEvent(list, x, y, number, extra) : nullptr;
}
}  // namespace

TEST_F(Rewards, BeatenRoamingEnemiesLeaveTheirCell) {
    // Kind 61 hands over to event 619 when its script exists (second pass);
    // without one the party walks on.
    struct Pass {
        int kind;
        bool eventExists;
    };
    for (Pass pass : {Pass{10, false}, Pass{61, true}, Pass{61, false}}) {
        const int kind = pass.kind;
        // The override is global and outlives the test body, so it is set for each pass and taken
        // back at its end.
        SetEventFactoryOverride(pass.eventExists ? MakeAfterFoeEvent : nullptr);
        h.system->placedEventIndex = 0;
        b().kind = BATTLE_KIND_FOE;
        h.dungeon->PosX = 5;
        h.dungeon->PosY = 6;
        // Foes a and c share the party's cell and far does not. The foe list takes the first two
        // over: the victory step deletes them and empties their places, so the test must not
        // delete them itself.
        auto* a = new CFoe();
        a->kind = 12;
        a->x = 5;
        a->y = 6;
        auto* c = new CFoe();
        c->kind = kind;
        c->x = 5;
        c->y = 6;
        auto* far = new CFoe();
        far->kind = 14;
        h.dungeon->foes[0] = a;
        h.dungeon->foes[3] = c;
        h.dungeon->foes[4] = far;
        b().state = BATTLE_VICTORY;
        b().victoryStep = 1;
        // Step 1 with the timer at 60 is the point where the victory screen closes, so a single
        // update removes the foes and changes the scene.
        h.system->sceneTimer = 60;
        h.system->scene = SCENE_BATTLE;
        b().UpdateVictory();
        EXPECT_EQ(h.dungeon->foes[0], nullptr);
        EXPECT_EQ(h.dungeon->foes[3], nullptr);
        EXPECT_EQ(h.dungeon->foes[4], far);
        EXPECT_EQ(h.dungeon->foeDefeated[12], 13);
        EXPECT_EQ(h.dungeon->foeDefeated[kind], 13);
        // Without the test's own script, the game's own class of 619 (once
        // built) takes its place.
        CEvent* probe = pass.eventExists ? nullptr : CreateEvent(h.events.get(), 5, 6, 619, 0);
        // The third pass cannot assume that the game has no event 619 of its own, so the test
        // tries to create one. The expected scene follows from the answer, and the trial object
        // belongs to the test.
        const bool handsOver = pass.eventExists || probe != nullptr;
        delete probe;
        if (kind == 61 && handsOver) {
            EXPECT_EQ(h.system->scene, SCENE_EVENT);
            EXPECT_EQ(h.system->placedEventIndex, 619);
        } else {
            EXPECT_EQ(h.system->scene, SCENE_DUNGEON);
            EXPECT_EQ(h.system->placedEventIndex, 0);
        }
        SetEventFactoryOverride(nullptr);
        delete far;
        // Emptied together with the deletion, so that neither the next pass nor the cleanup
        // reaches a deleted foe.
        h.dungeon->foes[4] = nullptr;
        // The finished battle is set up again for the next pass, including the enemy.
        h.Start();
        h.AddEnemy(12, 101, 1000, 1, 0, 1);
    }
}

// Same step and timer as for a roaming enemy, but a boss battle was started by an event, so
// control returns to that event and not to the dungeon.
TEST_F(Rewards, VictoryOfAnEventBattleGoesBackToTheEvent) {
    b().kind = BATTLE_KIND_BOSS;
    b().state = BATTLE_VICTORY;
    b().victoryStep = 1;
    h.system->sceneTimer = 60;
    h.system->scene = SCENE_BATTLE;
    b().UpdateVictory();
    EXPECT_EQ(h.system->scene, SCENE_EVENT);
    EXPECT_EQ(h.party->victories, 1);
}

// The kind of battle decides which step follows a defeat. Kind 4 goes straight to step 10, the one
// that carries on with the event, while the others lead to step 1 or 2.
TEST_F(Rewards, DefeatKinds) {
    struct Case {
        int kind, step;
    } cases[] = {{0, 1}, {2, 1}, {3, 1}, {100, 1}, {211, 1}, {4, 10}, {1, 2}, {300, 2}, {301, 2}, {310, 2}};
    for (const Case& c : cases) {
        b().kind = c.kind;
        b().state = BATTLE_GAME_OVER;
        b().gameOverStep = 0;
        h.system->sceneTimer = 239;
        // The key stays pressed through both updates, so the timer alone decides: 239 is ignored
        // and 240 is accepted. The timer then restarts at 0 for the next step.
        h.system->pressed[0] = 1;  // decide
        b().UpdateGameOver();
        EXPECT_EQ(b().gameOverStep, 0);  // too early
        h.system->sceneTimer = 240;
        b().UpdateGameOver();
        EXPECT_EQ(b().gameOverStep, c.step) << c.kind;
        EXPECT_EQ(h.system->sceneTimer, 0);
        h.system->pressed[0] = 0;
    }
}

// After a defeat that the story allows, the party is stored much as after an escape: the standing
// reserve member's MP is written back and the fallen member loses 10 TP.
TEST_F(Rewards, LossThatContinuesTheEvent) {
    b().kind = BATTLE_KIND_LOSS_CONTINUES;
    b().state = BATTLE_GAME_OVER;
    b().gameOverStep = 10;
    b().units[4]->mp = 7;  // the reserve member stands
    DeleteUnit(b().units[0]);
    b().units[0] = nullptr;
    h.party->characters[1]->tp = 50;
    h.system->sceneTimer = 60;
    b().UpdateGameOver();
    EXPECT_EQ(h.system->scene, SCENE_EVENT);
    EXPECT_EQ(h.party->characters[5]->mp, 7);
    EXPECT_EQ(h.party->characters[1]->tp, 40);
    // The state returns to the intro and the image handles to -1, so the next battle starts
    // without leftovers from this defeat.
    EXPECT_EQ(b().state, BATTLE_INTRO);
    for (int handle : b().gameOverImages) EXPECT_EQ(handle, -1);
}

TEST_F(Rewards, RematchVariantsOfEnhancedBosses) {
    // Static so that the factory below can write to it without capturing anything. It keeps its
    // value between runs of the test, hence the reset on the next line.
    static int seenVariant;
    seenVariant = -1;
    CBattle::enemyFactoryOverride = [](CBattle* battle, int slot, int id, int variant) -> CUnit* {
        seenVariant = variant;
        return new CTestEnemy(battle, slot, id, variant);
    };
    for (int flag : {0, 1}) {
        h.events->flags[3031] = flag;
        b().rematchSlots[13] = 9460;
        // 0 means no enemy for this slot. The fixture has put one in slot 12, and the check for
        // null below shows that the rematch replaces the old line-up instead of adding to it.
        b().rematchSlots[12] = 0;
        b().state = BATTLE_GAME_OVER;
        b().gameOverStep = 3;
        h.system->sceneTimer = 60;
        b().UpdateGameOver();
        // Flag 3031 selects the stronger variant, 2, and without it the enemy is created as
        // variant 1.
        EXPECT_EQ(seenVariant, flag == 1 ? 2 : 1);
        ASSERT_NE(b().units[13], nullptr);
        EXPECT_EQ(b().units[12], nullptr);
    }
}

}  // namespace

namespace {

// Adds a current event to the fixture, since rewards and scripted states of event battles depend
// on it.
class EventBattle : public Rewards {
protected:
    CEvent* event = nullptr;
    void SetUp() override {
        Rewards::SetUp();
        event = new CEvent();
        h.events->currentEvent = event;
    }
    void TearDown() override {
        // Detached before it is deleted, because the harness is destroyed after TearDown and must
        // not find a dangling event.
        h.events->currentEvent = nullptr;
        delete event;
    }
};

// The floor selects the group the item is drawn from, so the test checks a range over 20 seeds.
// Map symbol 24 suppresses the reward, and an extra value of 99 adds a second item and, on floor
// 5, widens the range down to 808.
TEST_F(EventBattle, RewardItemsOfEventBattles) {
    struct Case {
        int floor, extra, mapSymbol;
        int lo, hi;  // range of the first item; 0: none
        bool second;
    } cases[] = {
        {5, 0, 0, 809, 816, false},
        {25, 0, 0, 867, 874, false},
        {25, 0, 24, 0, 0, false},
        {45, 99, 0, 867, 874, true},
        {5, 99, 0, 808, 816, true},
    };
    for (const Case& c : cases) {
        for (uint32_t seed = 1; seed <= 20; seed++) {
            SeedRandom(seed);
            // Emptied for each seed, because an item from the previous draw would make the checks
            // for no item and for a second item meaningless.
            for (int& l : b().lootList) l = 0;
            h.dungeon->Floor = c.floor;
            event->extra = c.extra;
            event->mapSymbol = c.mapSymbol;
            b().kind = BATTLE_KIND_BOSS;
            b().victoryStep = 0;
            h.system->sceneTimer = 1;
            b().UpdateVictory();
            if (c.lo == 0) {
                EXPECT_EQ(b().lootList[0], 0);
                continue;
            }
            EXPECT_GE(b().lootList[0], c.lo) << c.floor;
            EXPECT_LE(b().lootList[0], c.hi) << c.floor;
            EXPECT_EQ(b().lootList[1] != 0, c.second) << c.floor << " " << c.extra;
        }
    }
}

// The states come from event number, script variable and battle kind together, and reach the front
// row but not the reserve. State 165 goes to character 2 and not to character 1.
TEST_F(EventBattle, ScriptedBattleStates) {
    event->number = 2611;
    event->scriptVars[10] = 2;
    b().kind = 310;
    for (int s = 0; s < 12; s++) b().RefreshConditions(s);
    for (int k = 160; k <= 164; k++) EXPECT_EQ(b().units[0]->stateValues[k].value, 1) << k;
    EXPECT_EQ(b().units[0]->stateValues[165].value, 0);
    EXPECT_EQ(b().units[1]->stateValues[165].value, 1);  // character 2
    EXPECT_EQ(b().units[4]->stateValues[160].value, 0);  // reserve
    EXPECT_GE(b().GetEffectiveStat(1, STAT_ATK, 0, 0), 250000);
    // State 160 heals the acting unit by a quarter at each refresh.
    b().actorSlot = 0;
    b().units[0]->hp = 100;
    b().RefreshConditions(0);
    EXPECT_EQ(b().units[0]->hp, 350);
    b().RefreshConditions(0);
    EXPECT_EQ(b().units[0]->hp, 600);
}

}  // namespace
