// Town scenes between dungeon trips: each starts from the town's own
// trigger, plays to its end and writes what it opens.
#include <functional>

#include "app/system.h"
#include "events/event_list.h"
#include "party/party.h"
#include "platform/platform.h"
#include "tests/support/story_env.h"
#include "tables/character.h"
#include "tables/equip_list.h"
#include "town/town.h"

namespace {

// Puts the town into the state each scene waits for, lets the scene play, and checks the flags,
// items and member records it leaves behind. The fixture first gets past the first-visit scenes,
// so that a facility is free to start a later one. A flag of 1 stands for a scene that is
// available, 2 for one that has played.
class TownScenesTest : public StoryTest {
protected:
    void SetUp() override {
        StoryTest::SetUp();
        PastTheFirstVisits();
    }
};

TEST_F(TownScenesTest, EachSceneStartsOnItsConditionAndFinishes) {
    struct Case {
        int number;
        TownFacility facility;
        std::function<void()> arrange;
        std::size_t lines;
        std::vector<int> opened;  // flags made available
    };
    CParty& party = *game->party;
    const Case cases[] = {
        {42, TOWN_SHOP, [&] { Flag(42) = 0; CEquipList::ownedCount[533] = 1; }, 11, {}},
        {43, TOWN_SHOP, [&] { Flag(43) = 1; }, 21, {44}},
        {44, TOWN_SHOP, [&] { Flag(44) = 1; CEquipList::ownedCount[517] = 2; }, 10, {45}},
        {45, TOWN_SHOP, [&] { Flag(45) = 1; party.itemsCrafted = 10; }, 22, {}},
        {46, TOWN_SQUARE, [&] { Flag(46) = 0; party.dungeonEntries = 1; }, 12, {}},
        {47, TOWN_SQUARE, [&] { Flag(47) = 0; party.joined[9] = 1; }, 17, {}},
        {48, TOWN_SQUARE, [&] { Flag(48) = 0; party.deepestFloor = 2; }, 16, {}},
        {49, TOWN_LIBRARY, [&] { CEquipList::everObtained[802] = 1; }, 15, {}},
        {50, TOWN_LIBRARY, [&] { party.achievementState[25] = 2; }, 19, {717, 716, 615, 614, 516}},
        {51, TOWN_LIBRARY,
         [&] {
             for (int f : {516, 614, 615, 716, 717}) Flag(f) = 2;
             for (int item = 841; item <= 845; ++item) CEquipList::ownedCount[item] = 1;
         },
         25, {}},
        {52, TOWN_SQUARE, [&] { party.wipeOuts = 12; }, 20, {}},
    };
    // One game runs through the whole table, so the rows build on each other: scene 50 opens flags
    // 516, 614, 615, 716 and 717, and the row for 51 then moves them to 2.
    for (const Case& c : cases) {
        c.arrange();
        ExpectTownScene(c.number, c.facility, c.lines, c.opened);
    }
    // Two were owned before scene 44 and one is left at the end; the five items given for scene 51
    // are used up, from 1 to 0.
    EXPECT_EQ(CEquipList::ownedCount[517], 1);
    for (int item = 841; item <= 845; ++item) EXPECT_EQ(CEquipList::ownedCount[item], 0);
    for (int n : {13, 29, 20}) {
        EXPECT_EQ(party.joined[n], 1) << n;
        EXPECT_EQ(party.characters[n]->skillPoints, 3) << n;
    }
}

TEST_F(TownScenesTest, ShopStopsAtTheMaterialSceneUntilItHasPlayed) {
    Flag(42) = 0;
    Flag(43) = 1;
    // Scene 43 is available, yet nothing starts while 42 is still at 0; owning item 599 then
    // brings up 42, not 43.
    EXPECT_EQ(TownFrame(TOWN_SHOP), 0);
    CEquipList::ownedCount[599] = 1;
    EXPECT_EQ(TownFrame(TOWN_SHOP), 42);
}

TEST_F(TownScenesTest, LibrarianNeedsAllFiveBosses) {
    for (int f : {516, 614, 615, 716}) Flag(f) = 2;
    Flag(717) = 1;
    EXPECT_EQ(TownFrame(TOWN_LIBRARY), 0);
}

TEST_F(TownScenesTest, JoiningTwiceLeavesTheRecordAlone) {
    CParty& party = *game->party;
    party.joined[20] = 1;
    // These values differ from the 3 skill points a first join leaves, so a second join that
    // rewrote the record would show.
    party.characters[20]->exp = 55;
    party.characters[20]->skillPoints = 8;
    party.totalExp = 9999;
    Run(52);
    EXPECT_EQ(party.characters[20]->exp, 55);
    EXPECT_EQ(party.characters[20]->skillPoints, 8);
    EXPECT_EQ(Flag(52), 2);
}

TEST_F(TownScenesTest, WorkshopSceneSkipsFromItsSecondLineToStep40) {
    const ScriptRun run = Run(43);
    EXPECT_TRUE(VisitsInOrder(run, {10, 20, 40}));
    // The order check names only 10, 20 and 40; this rules out step 30 anywhere in the run.
    for (int s : run.steps) EXPECT_NE(s, 30);
}

}  // namespace
