// Every gimmick script over a fully drawn dungeon, with and without its
// pictures: a frame never reads outside its arrays or draws a bad handle.
#include <gtest/gtest.h>

#include "events/event_factory.h"
#include "tests/events/gimmicks/gimmicks_env.h"

namespace {

TEST(GimmicksOverTheDungeon, EveryScriptRunsItsFramesSafely) {
    const int numbers[] = {1,  2,  3,  10, 11, 12, 13, 14, 15, 16, 17, 18,
                           19, 20, 21, 23, 24, 25, 26, 27, 28, 29, 10001};
    for (int number : numbers) {
        GimmickWorld w;
        w.dungeon->state = DUNGEON_IDLE;
        w.dungeon->Floor = 21;
        w.events->flags[2115] = 2;
        for (auto& column : w.dungeon->TerrainGrid)
            for (int& cell : column) cell = TERRAIN_FLOOR;
        w.dungeon->PosX = 60;
        w.dungeon->PosY = 61;
        std::unique_ptr<CEvent> e(CreateGimmickEvent(w.events.get(), 60, 60, number, 5));
        ASSERT_NE(e, nullptr) << number;
        static const int kKeys[] = {0, KEY_DECIDE, 0, KEY_DOWN, KEY_DECIDE, KEY_RIGHT};
        for (int f = 0; f < 160; ++f) {
            if (w.Frame(*e, kKeys[f % 6]) != EventResult::EVENT_CONTINUE) break;
            if (w.system->scene == SCENE_BATTLE) w.system->scene = SCENE_EVENT;
        }
    }
}

}  // namespace
