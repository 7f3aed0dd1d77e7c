// Floor 1 recruit scenes: each branch taken both ways, the item hand-overs
// and the census of the storyteller.
#include "app/system.h"
#include "dungeon/dungeon.h"
#include "events/event_list.h"
#include "party/party.h"
#include "platform/platform.h"
#include "tests/support/story_env.h"
#include "tables/character.h"
#include "tables/equip_list.h"

namespace {

// Plays the recruit events of floor 1 with the needed items or party size missing and then
// present, and checks who joins, what is taken and which flags change. Each test sets item counts,
// flags or joined characters by hand and then plays the event with Run. A refusal normally leaves
// the event open at 1, so the same event can be run again within one test, while a join closes it
// at 2. The storyteller's tests use JoinUpTo to reach an exact party size, and the last test
// counts single frames.
class Floor1RecruitTest : public StoryTest {
protected:
    void SetUp() override {
        StoryTest::SetUp();
        OnFloor1();
    }
    CParty& Party() { return *game->party; }
    // Joins characters 5 upwards until `count` numbers below 50 have joined.
    void JoinUpTo(int count) {
        int joined = 0;
        // Characters who are already in count towards the target, so a later call with a higher
        // number adds only the difference.
        for (int n = 0; n < 50; ++n) joined += Party().joined[n] != 0;
        // Filling starts at 20, which keeps 5, 7, 8 and 14 out: these tests check whether those
        // four join.
        for (int n = 20; n < 50 && joined < count; ++n) {
            if (Party().joined[n] == 0) {
                Party().joined[n] = 1;
                ++joined;
            }
        }
    }
};

TEST_F(Floor1RecruitTest, UmbrellaOwnerWaitsForTheRepairedUmbrella) {
    struct Case {
        int broken, repaired;
        bool joins;
        std::size_t lines;
    };
    // The joining case has to come last, because it sets flag 121 to 2 and the flag is opened only
    // once, before the loop. It starts with two repaired umbrellas, and both are gone afterwards.
    const Case cases[] = {{0, 0, false, 6}, {1, 0, false, 6}, {1, 2, true, 18}};
    std::string firstWaitLine;
    Flag(121) = 1;
    for (const Case& c : cases) {
        CEquipList::ownedCount[818] = c.broken;
        CEquipList::ownedCount[819] = c.repaired;
        const ScriptRun run = Run(121, {}, 79, 77);
        ExpectFullWidth(run, 121);
        EXPECT_EQ(run.lines.size(), c.lines);
        EXPECT_EQ(Party().joined[7] == 1, c.joins);
        EXPECT_EQ(Flag(121), c.joins ? 2 : 1);
        EXPECT_EQ(CEquipList::ownedCount[819], 0);
        if (!c.joins) {
            // The second line tells whether the umbrella has been found.
            if (firstWaitLine.empty()) {
                // Kept from the case without a broken umbrella, to compare with the case that has
                // one.
                firstWaitLine = run.lines[1].text;
            } else {
                EXPECT_NE(run.lines[1].text, firstWaitLine);
            }
            // The two promises that follow are each in the speaker's own words.
            EXPECT_NE(run.lines[2].text, run.lines[3].text);
        }
    }
}

TEST_F(Floor1RecruitTest, ScoutAndSphereOpenTheirFollowUps) {
    ScriptRun run = Run(122, {}, 66, 85);
    EXPECT_EQ(Flag(122), 2);
    EXPECT_EQ(Flag(216), 1);
    EXPECT_EQ(run.lines.size(), 11u);
    ExpectFullWidth(run, 122);

    run = Run(123, {}, 56, 65);
    EXPECT_EQ(Flag(123), 2);
    EXPECT_EQ(Flag(124), 1);
    EXPECT_EQ(run.lines.size(), 12u);
    ExpectFullWidth(run, 123);

    // Event 124 was opened by the run of 123 just above, and it opens 127 in turn.
    run = Run(124, {}, 50, 57);
    EXPECT_EQ(Flag(124), 2);
    EXPECT_EQ(Flag(127), 1);
    EXPECT_EQ(run.lines.size(), 21u);
    EXPECT_TRUE(VisitsInOrder(run, {40, 41, 42, 50}));
    ExpectFullWidth(run, 124);
}

TEST_F(Floor1RecruitTest, HungryOccupantJoinsForThreeMeats) {
    struct Case {
        int meats;
        bool joins;
        int left;
    };
    Flag(127) = 1;
    // Both cases end with 2 meats for different reasons: 2 are too few and stay untouched, while 5
    // less the price of 3 leaves 2.
    for (const Case& c : {Case{2, false, 2}, Case{5, true, 2}}) {
        CEquipList::ownedCount[13] = c.meats;
        const ScriptRun run = Run(127, {}, 50, 57);
        ExpectFullWidth(run, 127);
        EXPECT_EQ(Party().joined[8] == 1, c.joins);
        EXPECT_EQ(Flag(127), c.joins ? 2 : 1);
        EXPECT_EQ(CEquipList::ownedCount[13], c.left);
    }
    // The join is undone so that the exact price can be tried: 3 meats are enough and 0 remain.
    Party().joined[8] = 0;
    Flag(127) = 1;
    CEquipList::ownedCount[13] = 3;
    Run(127, {}, 50, 57);
    EXPECT_EQ(CEquipList::ownedCount[13], 0);
}

TEST_F(Floor1RecruitTest, GunnerJoins) {
    Party().totalExp = 1234;
    const ScriptRun run = Run(125, {}, 57, 81);
    EXPECT_EQ(Flag(125), 2);
    EXPECT_EQ(Party().joined[5], 1);
    EXPECT_EQ(Party().characters[5]->exp, 1234);
    EXPECT_EQ(run.lines.size(), 27u);
    ExpectFullWidth(run, 125);
}

TEST_F(Floor1RecruitTest, StorytellerCountsOnlyCharactersBelowFifty) {
    // Eleven below 50 and one above: refused, then the repeated offer.
    JoinUpTo(11);
    // Twelve have now joined in all, but only eleven of them are below 50, so the storyteller must
    // still refuse.
    Party().joined[52] = 1;
    ScriptRun run = Run(131, {}, 76, 72);
    // The first meeting is finished even when it ends in a refusal. The offer lives on in event
    // 132, which stays at 1 until it succeeds.
    EXPECT_EQ(Flag(131), 2);
    EXPECT_EQ(Flag(132), 1);
    EXPECT_EQ(Party().joined[14], 0);
    EXPECT_EQ(run.steps.back(), 520);
    ExpectFullWidth(run, 131);

    run = Run(132, {}, 76, 72);
    EXPECT_EQ(Flag(132), 1);
    EXPECT_EQ(run.lines.size(), 6u);
    EXPECT_EQ(Party().joined[14], 0);

    // Adds one character to the eleven, which reaches the twelve that the offer asks for.
    JoinUpTo(12);
    run = Run(132, {}, 76, 72);
    EXPECT_EQ(Flag(132), 2);
    EXPECT_EQ(Party().joined[14], 1);
    EXPECT_EQ(run.lines.size(), 11u);
    ExpectFullWidth(run, 132);
}

TEST_F(Floor1RecruitTest, StorytellerJoinsAtOnceInALargeParty) {
    JoinUpTo(12);
    const ScriptRun run = Run(131, {}, 76, 72);
    EXPECT_EQ(Flag(131), 2);
    // Joining at the first meeting also closes the repeated offer, which would otherwise remain
    // for someone already in the party.
    EXPECT_EQ(Flag(132), 2);
    EXPECT_EQ(Party().joined[14], 1);
    EXPECT_EQ(run.lines.size(), 24u);
}

TEST_F(Floor1RecruitTest, ChallengeHelpAndGreatHole) {
    Flag(133) = 1;
    ScriptRun run = Run(133, {}, 46, 58);
    EXPECT_EQ(Flag(133), 2);
    EXPECT_EQ(run.lines.size(), 15u);
    EXPECT_TRUE(VisitsInOrder(run, {10, 20, 30, 40, 170, 180, 190, 200, 210}));
    ExpectFullWidth(run, 133);

    // The hole is placed once town event 60 has finished.
    Flag(60) = 2;
    Flag(140) = 1;
    // The floor is set up again because placement looks at the flags at that moment; the setup
    // made before flag 60 was 2 has no event 140.
    game->eventList->SetupFloorEvents(1);
    bool placed = false;
    for (CEvent* e : game->eventList->placedEvents) placed = placed || (e != nullptr && e->number == 140);
    EXPECT_TRUE(placed);
    run = Run(140, {}, 70, 61);
    EXPECT_EQ(Flag(140), 2);
    EXPECT_EQ(run.lines.size(), 13u);
    ExpectFullWidth(run, 140);
}

TEST_F(Floor1RecruitTest, ChallengeHelpIgnoresTheKeyBeforeFrame38) {
    Start(133, 46, 58);
    CEvent* e = game->eventList->currentEvent;
    // The loop stops as soon as step 180 is reached, so the frames counted below begin with that
    // step.
    for (int i = 0; i < 8000 && e->step != 180; ++i) EventFrame(i % 2 == 0 ? PAD_BUTTON1 : 0);
    ASSERT_EQ(e->step, 180);
    // These are frames 1 to 37, with the key down on each even one. The press that follows falls
    // on frame 38 and is the first to count.
    for (int f = 1; f < 38; ++f) EventFrame(f % 2 == 0 ? PAD_BUTTON1 : 0);
    EXPECT_EQ(e->step, 180);
    EventFrame(PAD_BUTTON1);
    EXPECT_EQ(e->step, 190);
}

}  // namespace
