/*
 * Runs single frames of the game's loop through RunFrame and checks what each leaves behind: the
 * scene, its timer, the event pointers and the count of presented frames. One set of game objects
 * is built for the whole suite and shared by the cases, so SetUp puts back the scene state before
 * each of them. A stub event with a chosen result stands in for real scripts, which lets a case
 * drive the loop's handling of that result directly. The last case runs no frame and compares the
 * pointers that tie the built objects together.
 */
#include <gtest/gtest.h>

#include "app/entry.h"
#include "app/system.h"
#include "events/event.h"
#include "events/event_list.h"
#include "party/party.h"
#include "platform/platform.h"
#include "tests/support/headless_platform.h"

namespace {

// An event whose every frame returns a fixed result.
class FixedResultEvent : public CEvent {
public:
    explicit FixedResultEvent(int result) : result_(result) {}
    EventResult Run() override {
        // Counted in a static because the loop can drop the event within the very frame that ran
        // it, when an instance could no longer be asked.
        ++runs;
        return static_cast<EventResult>(result_);
    }
    static int runs;

private:
    int result_;
};
int FixedResultEvent::runs = 0;

class FrameLoopTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        objects = new GameObjects();
        objects->effect = MakeEffectImages();
        BuildGameObjects(*objects);
    }
    // Also called by hand at the top of table loops, since the previous row's frame has changed
    // the scene and timer. The timer starts at 40 so that a plain advance (41) can't be mistaken
    // for a restart at 0 or 1.
    void SetUp() override {
        ClearInjectedKeys();
        CSystem& sys = *objects->system;
        sys.screenEffect = 0;
        sys.scene = SCENE_EVENT;
        sys.sceneTimer = 40;
        FixedResultEvent::runs = 0;
    }
    static GameObjects* objects;
};
GameObjects* FrameLoopTest::objects = nullptr;

// Result 0 keeps the event scene and moves the timer from 40 to 41; result 1 goes to the dungeon
// with the timer at 1 and clears the current event. Only result 2 also clears the placed event, in
// the slot named by placedEventIndex.
TEST_F(FrameLoopTest, EventResultTable) {
    struct Case {
        int result;
        int scene;
        int timer;  // -1: the timer just advances
        bool currentKept;
        bool placedKept;
    };
    const Case cases[] = {
        {0, SCENE_EVENT, -1, true, true},  {1, SCENE_DUNGEON, 1, false, true},
        {2, SCENE_DUNGEON, 1, false, false}, {3, SCENE_DUNGEON, 1, false, true},
        {-1, SCENE_TOWN, 0, false, true},  {-2, SCENE_EVENT, -1, true, true},
    };
    CSystem& sys = *objects->system;
    CEventList& list = *objects->eventList;
    for (const Case& c : cases) {
        SetUp();
        auto* event = new FixedResultEvent(c.result);
        list.currentEvent = event;
        CEvent* placed = new CEvent();
        list.placedEvents[7] = placed;
        sys.placedEventIndex = 7;
        const int timerBefore = sys.sceneTimer;

        EXPECT_TRUE(RunFrame(*objects));
        EXPECT_EQ(FixedResultEvent::runs, 1) << c.result;
        EXPECT_EQ(sys.scene, c.scene) << c.result;
        EXPECT_EQ(sys.sceneTimer, c.timer == -1 ? timerBefore + 1 : c.timer) << c.result;
        EXPECT_EQ(list.currentEvent != nullptr, c.currentKept) << c.result;
        EXPECT_EQ(list.placedEvents[7] != nullptr, c.placedKept) << c.result;
        EXPECT_EQ(objects->party->joined[99], 1);

        // Deleting null does nothing, so this cleanup fits both the rows that keep an event and
        // those where the loop cleared the pointer. Nulling the slots keeps later rows and cases
        // from meeting freed events.
        delete list.currentEvent;
        list.currentEvent = nullptr;
        delete list.placedEvents[7];
        list.placedEvents[7] = nullptr;
    }
}

TEST_F(FrameLoopTest, RemoveResultWithIndexOutsideTheSlotsTouchesNoSlot) {
    CSystem& sys = *objects->system;
    CEventList& list = *objects->eventList;
    // Just below the first slot, just past the last one (999), and far beyond.
    const int indexes[] = {-1, 1000, 5000};
    for (int index : indexes) {
        SetUp();
        list.currentEvent = new FixedResultEvent(2);
        CEvent* first = new CEvent();
        CEvent* last = new CEvent();
        list.placedEvents[0] = first;
        list.placedEvents[999] = last;
        sys.placedEventIndex = index;
        EXPECT_TRUE(RunFrame(*objects));
        EXPECT_EQ(sys.scene, SCENE_DUNGEON);
        EXPECT_EQ(list.currentEvent, nullptr);
        EXPECT_EQ(list.placedEvents[0], first);
        EXPECT_EQ(list.placedEvents[999], last);
        delete first;
        delete last;
        list.placedEvents[0] = nullptr;
        list.placedEvents[999] = nullptr;
    }
}

TEST_F(FrameLoopTest, EventSceneWithoutAnEventRunsNothing) {
    CSystem& sys = *objects->system;
    objects->eventList->currentEvent = nullptr;
    EXPECT_TRUE(RunFrame(*objects));
    EXPECT_EQ(sys.scene, SCENE_EVENT);
    EXPECT_EQ(sys.sceneTimer, 41);
}

TEST_F(FrameLoopTest, QuitSceneEndsTheLoopBeforeThePresent) {
    CSystem& sys = *objects->system;
    sys.scene = SCENE_QUIT;
    // An unchanged count after the call shows that the loop returned before presenting.
    const int presented = GetFrameCount();
    EXPECT_FALSE(RunFrame(*objects));
    EXPECT_EQ(GetFrameCount(), presented);
}

TEST_F(FrameLoopTest, UnknownSceneStillPresentsTheReadout) {
    test_support::Rasterising raster;  // reads the screen
    CSystem& sys = *objects->system;
    sys.scene = 7;
    // Digits of the readout, so that the frame shows it.
    for (int d = 0; d < 10; ++d) {
        // Solid white, so whichever digits the frame rate gives, the readout leaves non-black
        // pixels.
        uint32_t pixels[4] = {0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu};
        sys.digitS[d] = CreateImageFromPixels(pixels, 2, 2);
    }
    const int presented = GetFrameCount();
    EXPECT_TRUE(RunFrame(*objects));
    EXPECT_EQ(GetFrameCount(), presented + 1);
    EXPECT_EQ(sys.scene, 7);
    int w = 0;
    int h = 0;
    uint32_t* pixels = GetImagePixels(SCREEN_BACK, &w, &h);
    ASSERT_NE(pixels, nullptr);
    // Pixels lie row by row, so (x, y) is at y * w + x; the mask drops the top byte and compares
    // colour alone. The readout's corner at (778, 584) must be lit while the middle of the screen
    // stays black.
    EXPECT_NE(pixels[584 * w + 778] & 0xFFFFFFu, 0u);
    EXPECT_EQ(pixels[300 * w + 400] & 0xFFFFFFu, 0u);
}

TEST_F(FrameLoopTest, EveryLinkIsWritten) {
    const GameObjects& g = *objects;
    const CSystem& sys = *g.system;
    EXPECT_EQ(sys.title, g.title);
    EXPECT_EQ(sys.town, g.town);
    EXPECT_EQ(sys.menu, g.menu);
    EXPECT_EQ(sys.party, g.party);
    EXPECT_EQ(sys.dungeon, g.dungeon);
    EXPECT_EQ(sys.battle, g.battle);
    EXPECT_EQ(sys.eventList, g.eventList);
    EXPECT_EQ(sys.classSkill, g.classSkill);
    EXPECT_EQ(sys.equipList, g.equipList);
    EXPECT_EQ(g.party->system, g.system);
    EXPECT_EQ(g.party->town, g.town);
    EXPECT_EQ(g.party->menu, g.menu);
    EXPECT_EQ(g.party->classSkill, g.classSkill);
    EXPECT_EQ(g.party->equipList, g.equipList);
    EXPECT_EQ(g.eventList->system, g.system);
    EXPECT_EQ(g.eventList->town, g.town);
    EXPECT_EQ(g.eventList->party, g.party);
    EXPECT_EQ(g.eventList->dungeon, g.dungeon);
}

}  // namespace
