// The shop's repair request: the request whatever the party holds, the
// repair once all three payments are there.
#include "app/system.h"
#include "events/event_list.h"
#include "party/party.h"
#include "platform/platform.h"
#include "tests/support/story_env.h"
#include "tables/equip_list.h"
#include "town/town.h"

namespace {

class RepairTest : public StoryTest {
protected:
    void SetUp() override {
        StoryTest::SetUp();
        Flag(30) = 2;
        Flag(34) = 2;
        Flag(42) = 2;  // the material scene would come first in the shop
        CEquipList::ownedCount[561] = 0;
        CEquipList::ownedCount[567] = 0;
        game->party->money = 0;
    }
    void Pay(int leaves, int shells, long long money) {
        CEquipList::ownedCount[561] = leaves;
        CEquipList::ownedCount[567] = shells;
        game->party->money = money;
    }
    // One town frame in the shop; the number of the event it started (0: none).
    int ShopFrame() {
        game->town->facility = TOWN_SHOP;
        game->system->scene = SCENE_TOWN;
        InjectPadBits(0);
        RunFrame(*game);
        CEvent* e = game->eventList->currentEvent;
        return game->system->scene == SCENE_EVENT && e != nullptr ? e->number : 0;
    }
};

TEST_F(RepairTest, RequestPicksItsLineByThePaymentAndOpensTheRepair) {
    struct Case {
        int leaves, shells;
        long long money;
        int lineStep;
    };
    const Case cases[] = {{1, 1, 120, 130}, {0, 1, 500, 140}, {1, 0, 500, 140}, {1, 1, 119, 140}};
    for (const Case& c : cases) {
        Flag(40) = 1;
        Flag(41) = 0;
        Pay(c.leaves, c.shells, c.money);
        ASSERT_EQ(ShopFrame(), 40);
        const ScriptRun run = Play();
        EXPECT_EQ(run.result, EventResult::EVENT_DONE_TO_TOWN);
        EXPECT_TRUE(VisitsInOrder(run, {10, 20, 30, 40, 50, 120, c.lineStep, 150, 160}));
        EXPECT_FALSE(VisitsInOrder(run, {120, c.lineStep == 130 ? 140 : 130}));
        EXPECT_EQ(Flag(40), 2);
        EXPECT_EQ(Flag(41), 1);
        EXPECT_EQ(run.lines.size(), 13u);
        ExpectFullWidth(run, 40);
        // The request moves nothing.
        EXPECT_EQ(CEquipList::ownedCount[561], c.leaves);
        EXPECT_EQ(game->party->money, c.money);
    }
}

TEST_F(RepairTest, RepairStartsOnlyWithAllThreePaymentsAndTakesThem) {
    Flag(40) = 2;
    Flag(41) = 1;
    Pay(1, 1, 119);
    EXPECT_EQ(ShopFrame(), 0);
    Pay(1, 0, 500);
    EXPECT_EQ(ShopFrame(), 0);

    Pay(1, 1, 120);
    CEquipList::ownedCount[818] = 3;
    CEquipList::ownedCount[819] = 4;
    game->system->yesNoCursor = 0;
    ASSERT_EQ(ShopFrame(), 41);
    const ScriptRun run = Play();
    EXPECT_EQ(game->system->yesNoCursor, 1);
    EXPECT_EQ(run.result, EventResult::EVENT_DONE_TO_TOWN);
    EXPECT_EQ(run.lines.size(), 10u);
    EXPECT_TRUE(VisitsInOrder(run, {10, 200, 210, 220, 230, 260, 270, 280, 290, 330}));
    EXPECT_EQ(Flag(41), 2);
    EXPECT_EQ(CEquipList::ownedCount[561], 0);
    EXPECT_EQ(CEquipList::ownedCount[567], 0);
    EXPECT_EQ(game->party->money, 0);
    EXPECT_EQ(CEquipList::ownedCount[819], 1);
    EXPECT_EQ(CEquipList::everObtained[819], 1);
    EXPECT_EQ(CEquipList::ownedCount[818], 0);
    EXPECT_EQ(ShopFrame(), 0);
}

TEST_F(RepairTest, InterludeClearsTheSceneWhileDark) {
    Pay(1, 1, 300);
    Start(41);
    CEvent* e = game->eventList->currentEvent;
    for (int i = 0; i < 3000 && e->step != 220; ++i) EventFrame(i % 2 == 0 ? PAD_BUTTON1 : 0);
    ASSERT_EQ(e->step, 220);
    for (int f = 1; f < 60; ++f) EventFrame(0);
    EXPECT_EQ(e->messageShown, 1);
    EventFrame(0);
    EXPECT_EQ(e->messageShown, 0);
    for (int k = 0; k < PORTRAIT_SLOT_COUNT; ++k) EXPECT_EQ(e->portraits[k].portraitId, 0);
    for (int f = 61; f < 160; ++f) EventFrame(PAD_BUTTON1 * (f % 2));
    EXPECT_EQ(e->step, 220);
    EventFrame(0);
    EXPECT_EQ(e->step, 230);
}

}  // namespace
