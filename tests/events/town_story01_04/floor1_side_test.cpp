// Floor 1 beside the main road: the first-battle help, the umbrella boss
// and its re-fight, the stall, the outing, the group battle, the umbrella.
#include "app/system.h"
#include "battle/battle.h"
#include "dungeon/dungeon.h"
#include "events/event_list.h"
#include "party/party.h"
#include "platform/platform.h"
#include "tests/support/story_env.h"
#include "tables/character.h"
#include "tables/equip_list.h"

namespace {

// Plays the floor 1 events that lie off the main road and checks their battles, item changes and
// the flags they open for later events. The first test lets the dungeon itself start the help
// event by running whole game frames; the others start their event by number. After a battle, the
// recorded enemy row and the defeat counter are compared with fixed values or with the party's
// average level. Flags opened here lead on to other scenes, such as 40, the shop's repair request.
class Floor1SideTest : public StoryTest {
protected:
    void SetUp() override {
        StoryTest::SetUp();
        OnFloor1();
    }
};

TEST_F(Floor1SideTest, FirstBattleHelpStartsFromTheDungeonOnceAndNeverRemoves) {
    CDungeon& dungeon = *game->dungeon;
    CSystem& sys = *game->system;
    dungeon.state = DUNGEON_AFTER_BATTLE;
    sys.sceneTimer = 59;
    // Stops at the frame in which the event scene begins, so that Play sees the event from its
    // start.
    for (int i = 0; i < 3 && sys.scene == SCENE_DUNGEON; ++i) {
        InjectPadBits(0);
        RunFrame(*game);
    }
    ASSERT_EQ(sys.scene, SCENE_EVENT);
    ASSERT_EQ(game->eventList->currentEvent->number, 130);
    EXPECT_EQ(sys.placedEventIndex, 0);
    // The running event reports index 0, which is also the number of a real slot. The event in
    // that slot is remembered to prove that the end of 130 does not take it away.
    CEvent* placed0 = game->eventList->placedEvents[0];
    const ScriptRun run = Play();
    EXPECT_EQ(run.result, EventResult::EVENT_DONE);
    EXPECT_EQ(game->eventList->placedEvents[0], placed0);
    EXPECT_EQ(Flag(130), 2);
    EXPECT_EQ(run.lines.size(), 7u);
    EXPECT_TRUE(VisitsInOrder(run, {40, 41, 50, 60, 61, 70, 80, 90, 100, 110}));
    ExpectFullWidth(run, 130);

    // The same situation again, but flag 130 is now 2, so three frames pass and the dungeon goes
    // on.
    dungeon.state = DUNGEON_AFTER_BATTLE;
    sys.sceneTimer = 59;
    for (int i = 0; i < 3; ++i) {
        InjectPadBits(0);
        RunFrame(*game);
    }
    EXPECT_EQ(sys.scene, SCENE_DUNGEON);
}

TEST_F(Floor1SideTest, UmbrellaBossGivesExactlyOneBrokenUmbrellaAndOpensTheRepair) {
    CParty& party = *game->party;
    // Five are owned beforehand, and the event must leave 1: it sets the count and does not add to
    // it, which would give 6.
    CEquipList::ownedCount[818] = 5;
    Flag(120) = 1;
    const int average = party.GetAverageLevel();
    const ScriptRun run = Run(120, {}, 44, 54, 3);
    ASSERT_EQ(run.battles.size(), 1u);
    EXPECT_EQ(run.battles[0], (std::vector<int>{0, 9001, 0, 0, 0}));
    EXPECT_EQ(party.enemyDefeats[9001], average);
    EXPECT_EQ(CEquipList::ownedCount[818], 1);
    EXPECT_EQ(CEquipList::everObtained[818], 1);
    EXPECT_EQ(Flag(120), 2);
    EXPECT_EQ(Flag(40), 1);
    EXPECT_EQ(run.lines.size(), 13u);  // the blank box after the battle counts as one
    ExpectFullWidth(run, 120);
}

TEST_F(Floor1SideTest, RefightWritesAFixedCounterAndEndsInsideItsAfterBattleStep) {
    CParty& party = *game->party;
    // The 3 must become 100, which shows that the counter is neither raised by one nor set to the
    // average level, as it is for 9001.
    party.enemyDefeats[9301] = 3;
    Flag(134) = 1;
    const ScriptRun run = Run(134, {}, 44, 54, 112);
    ASSERT_EQ(run.battles.size(), 1u);
    EXPECT_EQ(run.battles[0], (std::vector<int>{0, 9301, 0, 0, 0}));
    EXPECT_EQ(party.enemyDefeats[9301], 100);
    EXPECT_EQ(Flag(134), 2);
    // The event finishes in step 20 itself, without a closing step or a single line of text.
    EXPECT_EQ(run.steps.back(), 20);
    EXPECT_TRUE(run.lines.empty());
}

TEST_F(Floor1SideTest, StallKeeperJoinsOnlyForTheMeat) {
    CParty& party = *game->party;
    ScriptRun run = Run(115);
    EXPECT_EQ(Flag(115), 2);
    EXPECT_EQ(Flag(116), 1);
    EXPECT_EQ(run.lines.size(), 17u);
    ExpectFullWidth(run, 115);

    struct Case {
        int meat;
        bool joins;
    };
    // The refusal is tried twice to show that it can repeat with the same four lines. With 2
    // pieces of meat he joins and takes both, not just one.
    for (const Case c : {Case{0, false}, Case{0, false}, Case{2, true}}) {
        CEquipList::ownedCount[820] = c.meat;
        // Set before each run, so that the 900 found on character 19 comes from the party's total.
        party.totalExp = 900;
        run = Run(116);
        ExpectFullWidth(run, 116);
        EXPECT_EQ(party.joined[19] == 1, c.joins);
        EXPECT_EQ(Flag(116), c.joins ? 2 : 1);
        EXPECT_EQ(CEquipList::ownedCount[820], 0);
        EXPECT_EQ(run.lines.size(), c.joins ? 20u : 4u);
        if (c.joins) {
            EXPECT_EQ(party.characters[19]->exp, 900);
            EXPECT_EQ(party.characters[19]->skillPoints, 3);
        }
    }
}

TEST_F(Floor1SideTest, OutingCryForHelpAndUmbrellaOpenTheirFollowUps) {
    ScriptRun run = Run(117);
    EXPECT_EQ(Flag(117), 2);
    EXPECT_EQ(Flag(419), 1);
    EXPECT_EQ(run.lines.size(), 24u);
    ExpectFullWidth(run, 117);

    run = Run(118, {}, 79, 52, 4);
    ASSERT_EQ(run.battles.size(), 1u);
    // All five places of the enemy row are filled here, whereas the boss battles have one enemy
    // and zeros around it.
    EXPECT_EQ(run.battles[0], (std::vector<int>{105, 106, 105, 107, 107}));
    EXPECT_EQ(Flag(118), 2);
    EXPECT_EQ(Flag(215), 1);
    EXPECT_EQ(run.lines.size(), 22u);
    ExpectFullWidth(run, 118);

    run = Run(119, {}, 79, 77);
    EXPECT_EQ(Flag(119), 2);
    // Finishing 119 opens three events: the umbrella boss, the umbrella's owner and the challenge
    // help.
    for (int flag : {120, 121, 133}) EXPECT_EQ(Flag(flag), 1) << flag;
    // An ASSERT, because the lines below are read by index up to 15.
    ASSERT_EQ(run.lines.size(), 22u);
    // The two who promise to take the umbrella back say it each in their own words.
    EXPECT_NE(run.lines[14].text, run.lines[15].text);
    EXPECT_EQ(run.lines[4].speaker, 102);
    ExpectFullWidth(run, 119);
}

TEST_F(Floor1SideTest, GroupBattleHidesTheBoxAsItStarts) {
    Start(118, 79, 52, 4);
    CEvent* e = game->eventList->currentEvent;
    for (int i = 0; i < 6000 && game->system->scene != SCENE_BATTLE; ++i)
        EventFrame(i % 2 == 0 ? PAD_BUTTON1 : 0);
    ASSERT_EQ(game->system->scene, SCENE_BATTLE);
    // The box must already be hidden in the frame that switches to the battle, while the event
    // still stands at step 190.
    EXPECT_EQ(e->messageShown, 0);
    EXPECT_EQ(e->step, 190);
    EXPECT_EQ(game->battle->battleBgm, 210);
}

}  // namespace
