// The main road of floor 1, played in story order from a new game.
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

// Plays floor 1's main events by number on a new game and checks what each leaves behind: its
// flag, the lines shown, the steps visited, battles, items and party. SetUp has the event list
// place the floor's events, which the first test inspects by slot. In the other tests, Run plays
// an event through, while Start and EventFrame go frame by frame where timing matters. A flag of 1
// marks an event as open and 2 as finished. The long story test depends on its order, because each
// run starts from the flags its predecessors left.
class Floor1MainTest : public StoryTest {
protected:
    void SetUp() override {
        StoryTest::SetUp();
        game->dungeon->Floor = 1;
        game->eventList->SetupFloorEvents(1);
    }
    // Slot of the placed event of a number (-1: none).
    int SlotOf(int number) {
        // Slots may be empty, so each pointer is checked before its number is read. The first
        // match wins.
        for (int i = 0; i < PLACED_EVENT_COUNT; ++i) {
            CEvent* e = game->eventList->placedEvents[i];
            if (e != nullptr && e->number == number) return i;
        }
        return -1;
    }
    // A run that showed no lines also gives true; the line counts are checked apart from this.
    static bool AllFullWidth(const ScriptRun& run) {
        for (const ShownLine& line : run.lines) {
            if (!IsFullWidthDialogue(line.text)) return false;
        }
        return true;
    }
};

TEST_F(Floor1MainTest, FloorSetupPlacesTheStoryWithSharedCellsInOrder) {
    // This must be an ASSERT: the checks below use SlotOf as an index, and -1 would read before
    // the array.
    for (int n : {100, 110, 111, 112, 113, 114, 115, 116, 117, 118, 119, 120, 121, 122, 123, 124, 125,
                  127, 131, 132, 133, 134})
        ASSERT_GE(SlotOf(n), 0) << n;
    // The story test runs 110, 113 and 111 at the same cell, (65, 53), so their slot order matters
    // as well as their presence.
    EXPECT_LT(SlotOf(110), SlotOf(113));
    EXPECT_LT(SlotOf(113), SlotOf(111));
    EXPECT_EQ(game->eventList->placedEvents[SlotOf(111)]->extra, 5);
    EXPECT_EQ(game->eventList->placedEvents[SlotOf(118)]->extra, 4);
    EXPECT_EQ(game->eventList->placedEvents[SlotOf(120)]->extra, 3);
    EXPECT_EQ(game->eventList->placedEvents[SlotOf(134)]->extra, 112);
    EXPECT_EQ(SlotOf(140), -1);  // the great hole waits for town event 60
}

TEST_F(Floor1MainTest, TheStoryOfTheSwordFromArrivalToRecruit) {
    ASSERT_EQ(Flag(100), 1);
    ScriptRun run = Run(100, {}, 65, 65);
    EXPECT_EQ(run.result, EventResult::EVENT_DONE);
    EXPECT_EQ(run.lines.size(), 20u);
    EXPECT_EQ(Flag(100), 2);
    EXPECT_EQ(game->system->scene, SCENE_DUNGEON);

    // The wall before anything: two lines and the short ending.
    run = Run(114, {}, 76, 52);
    EXPECT_EQ(run.lines.size(), 2u);
    // Event 114 is played three times in this test and ends at step 30, 120 or 320, depending on
    // how far the story has come. Only the last ending closes it.
    EXPECT_EQ(run.steps.back(), 30);
    EXPECT_EQ(Flag(114), 1);

    run = Run(110, {}, 65, 53);
    EXPECT_EQ(run.lines.size(), 30u);
    EXPECT_TRUE(VisitsInOrder(run, {10, 20, 21, 30, 300, 310}));
    EXPECT_EQ(Flag(110), 2);
    // Finishing 110 opens two events at once: 112, which carries the story on, and 113, which
    // repeats until 112 closes it.
    EXPECT_EQ(Flag(112), 1);
    EXPECT_EQ(Flag(113), 1);

    // Three rounds show that 113 can be replayed: its flag stays 1 and the same four lines come
    // each time.
    for (int k = 0; k < 3; ++k) {
        run = Run(113, {}, 65, 53);
        EXPECT_EQ(run.result, EventResult::EVENT_DONE);
        EXPECT_EQ(run.lines.size(), 4u);
        EXPECT_EQ(Flag(113), 1);
    }

    // Starting from none makes the gift visible as exactly 1. The next test starts from 3 and must
    // still find 3.
    CEquipList::ownedCount[817] = 0;
    run = Run(112, {}, 60, 42);
    EXPECT_EQ(run.lines.size(), 38u);
    EXPECT_EQ(run.lines[0].text, run.lines[4].text);
    EXPECT_EQ(Flag(112), 2);
    EXPECT_EQ(Flag(113), 2);
    EXPECT_EQ(Flag(111), 1);
    EXPECT_EQ(Flag(210), 1);
    EXPECT_EQ(CEquipList::ownedCount[817], 1);
    EXPECT_EQ(CEquipList::everObtained[817], 1);

    run = Run(114, {}, 76, 52);
    EXPECT_EQ(run.steps.back(), 120);
    EXPECT_EQ(Flag(114), 1);

    CParty& party = *game->party;
    // An unusual total, so that the same 4321 on character 6 after the battle can only be the
    // party's experience handed over.
    party.totalExp = 4321;
    ASSERT_EQ(party.joined[6], 0);
    // Levels 7, 8, 9 and 10 go to the first four formation slots. The average is read before the
    // run, since event 111 also adds a member.
    for (int slot = 0; slot < 4; ++slot) party.characters[party.formation[slot]]->level = 7 + slot;
    const int average = party.GetAverageLevel();
    ASSERT_GT(average, 0);
    run = Run(111, {}, 65, 53, 5);
    ASSERT_EQ(run.battles.size(), 1u);
    EXPECT_EQ(run.battles[0], (std::vector<int>{0, 9002, 0, 0, 0}));
    // The counter of enemy 9002 receives the party's average level, not a count of wins.
    EXPECT_EQ(party.enemyDefeats[9002], average);
    EXPECT_EQ(run.lines.size(), 33u);
    EXPECT_EQ(Flag(111), 2);
    EXPECT_EQ(party.joined[6], 1);
    EXPECT_EQ(party.characters[6]->exp, 4321);
    EXPECT_EQ(party.characters[6]->skillPoints, 3);

    run = Run(114, {}, 76, 52);
    EXPECT_EQ(run.lines.size(), 14u);
    EXPECT_EQ(run.steps.back(), 320);
    EXPECT_EQ(Flag(114), 2);
    EXPECT_EQ(game->dungeon->IsBlockedByEvent(76, 52), 0);
}

TEST_F(Floor1MainTest, SwordIsNotCountedTwiceAndAJoinedSwordswomanIsLeftAlone) {
    CEquipList::ownedCount[817] = 3;
    Flag(112) = 1;
    Run(112, {}, 60, 42);
    EXPECT_EQ(CEquipList::ownedCount[817], 3);

    CParty& party = *game->party;
    // Character 6 is already in the party, with marked values. A fresh join would overwrite them
    // with 5000 experience and 3 skill points, so 77 and 9 prove that the join was skipped.
    party.joined[6] = 1;
    party.characters[6]->exp = 77;
    party.characters[6]->skillPoints = 9;
    party.totalExp = 5000;
    Run(111, {}, 65, 53, 5);
    EXPECT_EQ(party.characters[6]->exp, 77);
    EXPECT_EQ(party.characters[6]->skillPoints, 9);
    EXPECT_EQ(Flag(111), 2);
}

TEST_F(Floor1MainTest, AfterTheBattleTheFirstLineWaitsForFrame120) {
    Start(111, 65, 53, 5);
    CEvent* e = game->eventList->currentEvent;
    // The button is down on even frames and up on odd ones, so each press is a new one. The limit
    // ends the loop if no battle comes, and the ASSERT then fails.
    for (int i = 0; i < 5000 && game->system->scene != SCENE_BATTLE; ++i)
        EventFrame(i % 2 == 0 ? PAD_BUTTON1 : 0);
    ASSERT_EQ(game->system->scene, SCENE_BATTLE);
    EXPECT_EQ(e->step, 200);
    EXPECT_EQ(game->battle->kind, BATTLE_KIND_BOSS);
    EXPECT_EQ(game->battle->battleBgm, 220);
    for (int slot = 0; slot < 12; ++slot) EXPECT_EQ(game->battle->rematchSlots[slot], game->party->formation[slot]);
    // Resetting the battle and returning to the event scene takes the place of fighting it. The
    // event stays at step 200 and counts its frames from here.
    game->battle->Reset();
    game->system->scene = SCENE_EVENT;
    for (int f = 1; f < 120; ++f) EventFrame(f % 2 == 0 ? PAD_BUTTON1 : 0);
    EXPECT_EQ(e->messageShown, 0);
    EventFrame(0);  // frame 120
    EXPECT_EQ(e->messageShown, 1);
    EXPECT_EQ(e->speaker, 1);
    // Presses on frames 122, 124 and 126 are ignored. Frame 128 passes without a key, and the
    // press after it moves the event to step 210.
    for (int f = 121; f < 128; ++f) EventFrame(f % 2 == 0 ? PAD_BUTTON1 : 0);
    EXPECT_EQ(e->step, 200);
    EventFrame(0);
    EventFrame(PAD_BUTTON1);
    EXPECT_EQ(e->step, 210);
}

TEST_F(Floor1MainTest, EveryLineOfTheFloorIsFullWidth) {
    Flag(112) = 1;
    Flag(111) = 1;
    for (int n : {100, 110, 112, 111, 113, 114}) EXPECT_TRUE(AllFullWidth(Run(n))) << n;
}

}  // namespace
