// The later town scenes and the corridor's help scenes.
#include <functional>

#include "app/system.h"
#include "dungeon/dungeon.h"
#include "events/event_list.h"
#include "party/party.h"
#include "platform/platform.h"
#include "tests/support/story_env.h"
#include "tables/character.h"
#include "tables/equip_list.h"
#include "town/town.h"

namespace {

// Plays the later town scenes, each after its starting condition has been arranged, and the help
// pages shown over the dungeon. SetUp moves the game past the first visits and closes event 54, so
// that only the arranged condition brings up a scene. The town cases share one game and run in
// table order, so flags and items left by one scene are still there for the next.
class LaterTownTest : public StoryTest {
protected:
    void SetUp() override {
        StoryTest::SetUp();
        PastTheFirstVisits();
        Flag(54) = 2;
    }
};

TEST_F(LaterTownTest, EachSceneStartsOnItsConditionAndFinishes) {
    struct Case {
        int number;
        TownFacility facility;
        std::function<void()> arrange;
        std::size_t lines;
        std::vector<int> opened;
    };
    const Case cases[] = {
        // The eager player skips the first line of 60 (decide counts before it shows).
        {60, TOWN_SQUARE, [&] { Flag(2014) = 2; Flag(54) = 0; }, 58, {140}},
        {62, TOWN_SAVE_HOUSE, [&] { CEquipList::ownedCount[862] = 3; }, 34, {}},
        {67, TOWN_SAVE_HOUSE, [&] { CEquipList::ownedCount[806] = 2; }, 33, {}},
        {69, TOWN_SAVE_HOUSE, [&] { Flag(2620) = 2; }, 17, {4301, 4215, 4224, 4116, 2714}},
        {61, TOWN_SQUARE, [&] { Flag(61) = 1; }, 42, {2123, 2124}},
        {63, TOWN_SQUARE, [&] { Flag(63) = 1; }, 17, {}},
        {64, TOWN_SQUARE, [&] { Flag(64) = 1; }, 37, {4725}},
        {68, TOWN_SQUARE, [&] { Flag(68) = 1; Flag(2220) = 1; }, 95, {2316}},
    };
    for (const Case& c : cases) {
        c.arrange();
        ExpectTownScene(c.number, c.facility, c.lines, c.opened);
    }
    // Event 62 adds one to the three that were owned, whereas the two of item 806 that brought up
    // event 67 are left as they were.
    EXPECT_EQ(CEquipList::ownedCount[862], 4);
    EXPECT_EQ(CEquipList::everObtained[862], 1);
    EXPECT_EQ(CEquipList::ownedCount[806], 2);
    for (int n : {51, 52, 56}) EXPECT_EQ(game->party->joined[n], 1) << n;
    EXPECT_EQ(Flag(2220), 2);
    // The case of 60 put this flag back to 0, so the 2 was set again while the scenes played.
    EXPECT_EQ(Flag(54), 2);
}

TEST_F(LaterTownTest, SecondArcSkipsItsFirstLineOnAnEarlyPress) {
    Start(60);
    CEvent* e = game->eventList->currentEvent;
    for (int f = 1; f <= 60; ++f) EventFrame(0);
    ASSERT_EQ(e->step, 10);
    // Seventeen idle frames, so the press below falls on frame 18 of step 10.
    for (int f = 1; f < 18; ++f) EventFrame(0);
    EventFrame(PAD_BUTTON1);  // frame 18, before the line of frame 31
    EXPECT_EQ(e->step, 20);
    EXPECT_EQ(e->messageShown, 0);
}

TEST_F(LaterTownTest, CorridorHelpPagesEndOverTheDungeon) {
    struct Case {
        int number;
        std::vector<int> steps;
    };
    // The whole list of steps is compared, so an extra or missing step fails. Event 71 has one
    // step more than the others, 31.
    const Case cases[] = {{65, {0, 10, 20, 30, 40}}, {66, {0, 10, 20, 30, 40}}, {71, {0, 10, 20, 30, 31, 40}}};
    for (const Case& c : cases) {
        Flag(c.number) = 1;
        // The scene is set for each round, because these pages must start over the dungeon and
        // return to it.
        game->system->scene = SCENE_DUNGEON;
        const ScriptRun run = Run(c.number, {}, 60, 67);
        EXPECT_EQ(run.result, EventResult::EVENT_DONE) << c.number;
        EXPECT_EQ(run.steps, c.steps) << c.number;
        EXPECT_TRUE(run.lines.empty());
        EXPECT_EQ(Flag(c.number), 2);
        EXPECT_EQ(game->system->scene, SCENE_DUNGEON);
    }
}

}  // namespace
