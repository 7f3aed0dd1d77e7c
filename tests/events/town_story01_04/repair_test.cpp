// The shop's repair request: the request whatever the party holds, the
// repair once all three payments are there.
#include <algorithm>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "app/system.h"
#include "events/event_list.h"
#include "party/party.h"
#include "platform/platform.h"
#include "tests/support/story_env.h"
#include "tables/equip_list.h"
#include "town/town.h"

namespace {

// Tests the shop's two linked events: 40, which asks for the payment, and 41, which takes it and
// hands over the repaired umbrella. Pay sets the three payments, and ShopFrame lets the town
// decide which event starts, so the starting conditions are tested along with the scenes.
// Finishing 40 opens flag 41, but 41 starts only when one leaf, one shell and 120 money are all
// there. The last two tests look at single frames: the dark interlude, and the pictures drawn over
// the message text.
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
        // Place and scene are set on each call, so it works whatever the previous event left
        // behind.
        game->town->facility = TOWN_SHOP;
        game->system->scene = SCENE_TOWN;
        InjectPadBits(0);
        RunFrame(*game);
        CEvent* e = game->eventList->currentEvent;
        // Both conditions are needed: an event counts as started only if the game has switched to
        // the event scene and there is a current event.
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
        // The case before left these flags at 2 and 1, so both are put back before the shop is
        // entered again.
        Flag(40) = 1;
        Flag(41) = 0;
        Pay(c.leaves, c.shells, c.money);
        ASSERT_EQ(ShopFrame(), 40);
        const ScriptRun run = Play();
        EXPECT_EQ(run.result, EventResult::EVENT_DONE_TO_TOWN);
        EXPECT_TRUE(VisitsInOrder(run, {10, 20, 30, 40, 50, 120, c.lineStep, 150, 160}));
        // The line of the other branch must not appear after step 120, so exactly one of the two
        // is spoken.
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
    // Flag 41 is open, but the money is one short; the next try has money enough and no shell.
    // Neither may start the event.
    Pay(1, 1, 119);
    EXPECT_EQ(ShopFrame(), 0);
    Pay(1, 0, 500);
    EXPECT_EQ(ShopFrame(), 0);

    Pay(1, 1, 120);
    // Odd stocks show that the counts are set, not changed by one: 3 broken umbrellas become 0,
    // and 4 repaired ones become 1, not 5.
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
    // The flag is 2 and the payment is spent, so the shop starts nothing more.
    EXPECT_EQ(ShopFrame(), 0);
}

TEST_F(RepairTest, InterludeClearsTheSceneWhileDark) {
    Pay(1, 1, 300);
    // Start brings up the event directly, without the town's check of flags and payment.
    Start(41);
    CEvent* e = game->eventList->currentEvent;
    for (int i = 0; i < 3000 && e->step != 220; ++i) EventFrame(i % 2 == 0 ? PAD_BUTTON1 : 0);
    ASSERT_EQ(e->step, 220);
    // The message is still up after 59 frames. Frame 60 takes it away together with all portraits.
    for (int f = 1; f < 60; ++f) EventFrame(0);
    EXPECT_EQ(e->messageShown, 1);
    EventFrame(0);
    EXPECT_EQ(e->messageShown, 0);
    for (int k = 0; k < PORTRAIT_SLOT_COUNT; ++k) EXPECT_EQ(e->portraits[k].portraitId, 0);
    // Frames 61 to 159 with a press on each odd one, none of which may shorten the wait. Frame 160
    // ends the step without a key.
    for (int f = 61; f < 160; ++f) EventFrame(PAD_BUTTON1 * (f % 2));
    EXPECT_EQ(e->step, 220);
    EventFrame(0);
    EXPECT_EQ(e->step, 230);
}

// The shown item's pictures lie over the message box: neither may dim its
// text. Each frame of both scenes, no picture drawn after a text covers the
// text's rectangle with more than a tenth of its own light.
TEST_F(RepairTest, TheShownItemLeavesTheMessageTextItsLight) {
    // In whole numbers this is 25 of 255.
    constexpr int kMostCover = 255 / 10;
    // The key is a picture at a position together with a text's rectangle. The ordering is there
    // because std::map needs one.
    struct Placed {
        int handle, x, y, x1, y1, x2, y2;
        bool operator<(const Placed& o) const {
            return std::tie(handle, x, y, x1, y1, x2, y2) < std::tie(o.handle, o.x, o.y, o.x1, o.y1, o.x2, o.y2);
        }
    };
    std::map<Placed, int> cover;  // the picture's most alpha over a text's rectangle
    // The same pairs return frame after frame, so each result is kept and the pixels are scanned
    // only once per pair.
    auto coverOf = [&](const Placed& p) {
        auto found = cover.find(p);
        if (found != cover.end()) return found->second;
        int w = 0, h = 0, most = 0;
        const uint32_t* px = GetImagePixels(p.handle, &w, &h);
        // Only the part common to both rectangles is scanned. A picture 50 wide at x 100 and a
        // text from 120 to 400 share columns 120 to 149. Without pixel data the result stays 0.
        for (int y = std::max(p.y1, p.y); px != nullptr && y < std::min(p.y2, p.y + h); ++y)
            for (int x = std::max(p.x1, p.x); x < std::min(p.x2, p.x + w); ++x)
                most = std::max(most, int(px[size_t(y - p.y) * w + (x - p.x)] >> 24));
        return cover[p] = most;
    };
    for (int number : {40, 41}) {
        SCOPED_TRACE("event " + std::to_string(number));
        // Paid anew for each event, because 41 takes the payment.
        Pay(1, 1, 300);
        Flag(40) = number == 40 ? 1 : 2;
        Flag(41) = number == 41 ? 1 : 0;
        ASSERT_EQ(ShopFrame(), number);
        CEvent* e = game->eventList->currentEvent;
        StartDrawRecord();
        int looked = 0, worst = 0;
        std::string where;
        for (int f = 0; f < 6000 && game->eventList->currentEvent == e && game->system->scene == SCENE_EVENT; ++f) {
            // Emptied before each frame, so a picture is only compared with texts of its own
            // frame.
            ClearDrawRecord();
            EventFrame(f % 2 == 0 ? PAD_BUTTON1 : 0);
            std::vector<DrawCall> texts;
            for (const DrawCall& c : DrawRecord()) {
                // Texts are gathered in drawing order while the record is walked, so a picture
                // meets only those drawn before it, which it can cover. Texts without width are
                // left out.
                if (c.kind == DRAW_CALL_TEXT && c.x2 > c.x1) texts.push_back(c);
                if ((c.kind != DRAW_CALL_IMAGE && c.kind != DRAW_CALL_ROTATED) || texts.empty()) continue;
                // With alpha blending the parameter is the strength, capped at 255; any other mode
                // counts as full strength.
                const int strength = c.blendMode == BLEND_ALPHA ? std::min(255, c.blendParam) : 255;
                for (const DrawCall& t : texts) {
                    if (c.x2 <= t.x1 || t.x2 <= c.x1 || c.y2 <= t.y1 || t.y2 <= c.y1) continue;
                    ++looked;
                    // A pixel alpha of 200 drawn at strength 128 gives 200 * 128 / 255 = 100, far
                    // above the limit of 25.
                    const int most = coverOf({c.handle, c.x1, c.y1, t.x1, t.y1, t.x2, t.y2}) * strength / 255;
                    if (most <= worst) continue;
                    worst = most;
                    where = "step " + std::to_string(e->step) + " frame " + std::to_string(e->stepFrame) +
                            ": picture at (" + std::to_string(c.x1) + ", " + std::to_string(c.y1) + ") over " +
                            SjisToUtf8(t.text.c_str());
                }
            }
        }
        StopDrawRecord();
        EXPECT_NE(game->eventList->currentEvent, e);
        // At least one picture must have lain over a text, or the limit below would hold without
        // having tested anything.
        EXPECT_GT(looked, 0);
        EXPECT_LE(worst, kMostCover) << where;
    }
}

}  // namespace
