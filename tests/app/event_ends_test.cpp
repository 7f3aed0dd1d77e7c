// Every event played from its start as the game starts it, with decide held
// as a player holding Z plays it: no frame from its start to a while after
// its end is one no scene drew (black but for the corner counter). The
// frames are composed without pixels; the record of draw calls tells which
// frames drew.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/entry.h"
#include "app/start.h"
#include "app/system.h"
#include "battle/battle.h"
#include "dungeon/dungeon.h"
#include "events/event.h"
#include "events/event_factory.h"
#include "events/event_list.h"
#include "platform/platform.h"
#include "app_test_support.h"

namespace {

// Frames an event is played for at most (a few scripts ask again and again
// while decide is held), frames of one battle (the intro and the first
// turns: a new game's party wins few of the events' battles by holding
// decide) and frames after its end (held decide examines a sealed passage
// again within them).
constexpr int kFrameLimit = 2000;
constexpr int kBattleFrames = 300;
constexpr int kFramesAfterTheEnd = 40;

class EventEndsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { objects = BuildStartedGame(); }
    static void TearDownTestSuite() { CDungeon::floorDataRoot.clear(); }
    void TearDown() override {
        ClearInjectedKeys();
        StopDrawRecord();
        ClearDrawRecord();
    }

    // Whether a frame of the record drew nothing but the corner counter.
    static bool DrewOnlyTheCounter(int frame) {
        const CSystem& sys = *objects->system;
        for (const DrawCall& call : DrawRecord()) {
            if (call.frame != frame || call.kind == DRAW_CALL_CLEAR) continue;
            const bool digit = std::find(std::begin(sys.digitS), std::end(sys.digitS), call.handle) != std::end(sys.digitS);
            if (call.kind != DRAW_CALL_IMAGE || !digit || call.y1 != 584) return false;
        }
        return true;
    }

    static GameObjects* objects;
};
GameObjects* EventEndsTest::objects = nullptr;

TEST_F(EventEndsTest, NoFrameOfAnEventHeldThroughIsLeftUndrawn) {
    GameObjects& g = *objects;
    std::vector<int> numbers;
    for (int n = 1; n <= 10001; ++n) {
        CEvent* event = CreateEvent(g.eventList, 0, 0, n, 0);
        if (event != nullptr) numbers.push_back(n);
        delete event;
    }
    ASSERT_GT(numbers.size(), 400u);

    long frames = 0;
    int ended = 0;
    for (int number : numbers) {
        std::unique_ptr<StartSession> session;
        std::string error;
        ASSERT_TRUE(StartEventAsRunStarts(g, number, session, error)) << number << ": " << error;

        InjectKeyState(SCAN_Z, true);
        StartDrawRecord();
        int endFrame = -1;
        int battleRun = 0;
        for (int f = 0; f < kFrameLimit && (endFrame < 0 || f <= endFrame + kFramesAfterTheEnd); ++f) {
            const int scene = g.system->scene;
            const int dungeonState = g.dungeon->state;
            ASSERT_TRUE(RunFrame(g));
            session->AfterFrame(g);
            ++frames;
            const int recorded = DrawRecordFrame() - 1;
            EXPECT_FALSE(DrewOnlyTheCounter(recorded))
                << "event " << number << ": frame " << f << " shows nothing (scene " << scene << ", dungeon state "
                << dungeonState << ", then scene " << g.system->scene << ")";
            ClearDrawRecord();
            battleRun = g.system->scene == SCENE_BATTLE ? battleRun + 1 : 0;
            if (battleRun > kBattleFrames) break;
            if (endFrame < 0 && g.system->scene != SCENE_EVENT && g.system->scene != SCENE_BATTLE) {
                endFrame = f;
                ++ended;
            }
        }
        StopDrawRecord();
    }
    std::printf("%zu events, %d of them ended, %ld frames\n", numbers.size(), ended, frames);
    // Most events end within the limit; the others are held in battles.
    EXPECT_GT(ended, 300);
}

}  // namespace
