// The test event 10001: both factories of the event list build it, a floor
// may hold it without the dungeon ever drawing or starting it (its number has
// no flag), and started on purpose it answers decide and cancel with its
// messages and ends on decide after cancel, touching no flag.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "app/entry.h"
#include "app/system.h"
#include "dungeon/dungeon.h"
#include "events/event.h"
#include "events/event_list.h"
#include "events/gimmicks/test_event.h"
#include "party/party.h"
#include "platform/platform.h"
#include "tests/events/gimmicks/gimmicks_env.h"
#include "tests/support/headless_platform.h"

namespace {

class TestEventTest : public FloorOneTest {
protected:
    void SetUp() override {
        if (std::getenv("GIMMICK_SHOTS") != nullptr) raster_.emplace();  // the shots need pixels
        FloorOneTest::SetUp();
    }
    static bool Frame(int padBits) {
        InjectPadBits(padBits);
        return RunFrame(*objects);
    }
    // Frames with no key; the message and its typewriter settle.
    static void Idle(int frames) {
        for (int i = 0; i < frames; ++i) ASSERT_TRUE(Frame(0));
    }
    static std::vector<int32_t> Flags() {
        const CEventList& list = *objects->eventList;
        return std::vector<int32_t>(list.flags, list.flags + EVENT_FLAG_COUNT);
    }
    static std::string Message() {
        const CEvent* e = objects->eventList->currentEvent;
        return e != nullptr && e->messageShown == 1 ? std::string(e->messageText) : std::string();
    }
    static void Shot(const char* name) {
        if (const char* dir = std::getenv("GIMMICK_SHOTS"))
            SaveScreenPng((std::string(dir) + "/" + name + ".png").c_str());
    }
    // A free cell beside the party, facing it; the pad bit that steps onto it.
    static int FreeCellAhead(int* x, int* y) {
        CDungeon& d = *objects->dungeon;
        const int steps[4][4] = {{1, 0, FACING_RIGHT, PAD_RIGHT}, {-1, 0, FACING_LEFT, PAD_LEFT},
                                 {0, 1, FACING_DOWN, PAD_DOWN}, {0, -1, FACING_UP, PAD_UP}};
        for (const auto& s : steps) {
            const int px = d.PosX + s[0], py = d.PosY + s[1];
            if (d.TerrainGrid[px][py] == TERRAIN_ROCK) continue;
            bool taken = false;
            for (const CEvent* e : objects->eventList->placedEvents)
                taken = taken || (e != nullptr && e->cellX == px && e->cellY == py);
            if (taken) continue;
            d.facing = s[2];
            *x = px;
            *y = py;
            return s[3];
        }
        return 0;
    }
    std::optional<test_support::Rasterising> raster_;
};

TEST_F(TestEventTest, BothFactoriesBuildItWithItsConstants) {
    CEventList& list = *objects->eventList;
    ASSERT_TRUE(list.StartEvent(10001, 5, 6, 77));
    const CEvent* started = list.currentEvent;
    ASSERT_NE(dynamic_cast<const CEvent10001*>(started), nullptr);
    list.ClearPlacedEvents();
    list.PlaceEvent(10001, 8, 9, 77);
    const CEvent* placed = list.placedEvents[0];
    ASSERT_NE(dynamic_cast<const CEvent10001*>(placed), nullptr);
    for (const CEvent* e : {started, placed}) {
        EXPECT_EQ(e->number, 10001);
        EXPECT_EQ(e->triggerKind, TRIGGER_STEP);
        EXPECT_EQ(e->mapSymbol, 0);
        EXPECT_EQ(e->blocksPush, 0);
        EXPECT_EQ(e->extra, 0) << "the test event takes no extra";
        EXPECT_EQ(e->eventList, &list);
    }
    EXPECT_EQ(placed->cellX, 8);
    EXPECT_EQ(placed->cellY, 9);
    EXPECT_EQ(list.FlagOf(10001), 0) << "its number has no flag: it reads as locked";
}

TEST_F(TestEventTest, APlacedTestEventIsNeitherDrawnNorStarted) {
    test_support::Rasterising raster;  // compares the screens
    CDungeon& d = *objects->dungeon;
    CEventList& list = *objects->eventList;
    int x = 0, y = 0;
    const int pad = FreeCellAhead(&x, &y);
    ASSERT_NE(pad, 0);
    const std::vector<int32_t> before = Flags();

    // The same dungeon frame with and without the event on the cell ahead.
    // The floor's particles move on every draw, so they are off for the two.
    const int effectOff = objects->system->dungeonEffectOff;
    objects->system->dungeonEffectOff = 1;
    ClearScreen();
    d.Draw();
    int w = 0, h = 0;
    uint32_t* p = GetImagePixels(SCREEN_BACK, &w, &h);
    ASSERT_NE(p, nullptr);
    const std::vector<uint32_t> without(p, p + w * h);
    list.PlaceEvent(10001, x, y, 0);
    int slot = -1;
    for (int i = 0; i < PLACED_EVENT_COUNT; ++i)
        if (list.placedEvents[i] != nullptr && list.placedEvents[i]->number == 10001) slot = i;
    ASSERT_GE(slot, 0);
    ClearScreen();
    d.Draw();
    p = GetImagePixels(SCREEN_BACK, &w, &h);
    EXPECT_EQ(std::memcmp(p, without.data(), without.size() * sizeof(uint32_t)), 0) << "not drawn";
    objects->system->dungeonEffectOff = effectOff;

    // Stepping onto it starts nothing; the party walks on.
    for (int i = 0; i < 40 && (d.PosX != x || d.PosY != y); ++i) ASSERT_TRUE(Frame(i < 2 ? pad : 0));
    Idle(20);
    EXPECT_EQ(d.PosX, x);
    EXPECT_EQ(d.PosY, y);
    EXPECT_EQ(objects->system->scene, SCENE_DUNGEON);
    EXPECT_EQ(list.currentEvent, nullptr);
    EXPECT_NE(list.placedEvents[slot], nullptr);
    EXPECT_EQ(Flags(), before);
}

TEST_F(TestEventTest, StartedItAnswersTheKeysAndEndsOnDecideAfterCancel) {
    CSystem& sys = *objects->system;
    CEventList& list = *objects->eventList;
    CDungeon& d = *objects->dungeon;
    const int x = d.PosX, y = d.PosY;
    const std::vector<int32_t> before = Flags();
    // Started as the dungeon starts an event.
    sys.scene = SCENE_EVENT;
    ASSERT_TRUE(list.StartEvent(10001, x, y, 0));

    Idle(40);
    const std::string prompt = Message();
    EXPECT_FALSE(prompt.empty()) << "it opens with its prompt";
    Shot("test_event_prompt");

    ASSERT_TRUE(Frame(PAD_BUTTON1));
    Idle(30);
    const std::string decided = Message();
    EXPECT_FALSE(decided.empty());
    EXPECT_NE(decided, prompt);
    Shot("test_event_decide");
    // Decide again answers the same way and the event stays.
    ASSERT_TRUE(Frame(PAD_BUTTON1));
    Idle(30);
    EXPECT_EQ(Message(), decided);
    EXPECT_EQ(sys.scene, SCENE_EVENT);

    ASSERT_TRUE(Frame(PAD_BUTTON2));
    Idle(30);
    const std::string cancelled = Message();
    EXPECT_FALSE(cancelled.empty());
    EXPECT_NE(cancelled, decided);
    EXPECT_NE(cancelled, prompt);
    Shot("test_event_cancel");
    EXPECT_EQ(sys.scene, SCENE_EVENT);

    ASSERT_TRUE(Frame(PAD_BUTTON1));
    for (int i = 0; i < 60 && sys.scene == SCENE_EVENT; ++i) ASSERT_TRUE(Frame(0));
    EXPECT_EQ(sys.scene, SCENE_DUNGEON);
    EXPECT_EQ(list.currentEvent, nullptr);
    EXPECT_EQ(d.PosX, x);
    EXPECT_EQ(d.PosY, y);
    EXPECT_EQ(Flags(), before) << "no flag is read into or written";

    // The party can move on.
    int nx = 0, ny = 0;
    const int pad = FreeCellAhead(&nx, &ny);
    ASSERT_NE(pad, 0);
    for (int i = 0; i < 40 && (d.PosX != nx || d.PosY != ny); ++i) ASSERT_TRUE(Frame(i < 2 ? pad : 0));
    EXPECT_EQ(d.PosX, nx);
    EXPECT_EQ(d.PosY, ny);
}

}  // namespace
