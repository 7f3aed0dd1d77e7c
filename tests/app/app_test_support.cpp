/*
 * Registers the headless platform as a global test environment, then supplies pictures, frame
 * steps and a started game to the tests. BuildStartedGame makes the objects that
 * StartEventAsRunStarts resets and hands to a new session.
 */
#include "app_test_support.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/save_paths.h"
#include "archive/archive_fs.h"
#include "battle/battle.h"
#include "dungeon/dungeon.h"
#include "events/event_list.h"
#include "tests/support/headless_platform.h"

namespace {

::testing::Environment* const kPlatform =
    ::testing::AddGlobalTestEnvironment(new test_support::HeadlessPlatform("shell_app_test_"));

}  // namespace

int MakeSolidImage(int width, int height, uint32_t argb) {
    std::vector<uint32_t> pixels(static_cast<size_t>(width) * height, argb);
    return CreateImageFromPixels(pixels.data(), width, height);
}

uint32_t BackPixel(int x, int y) {
    int w = 0;
    int h = 0;
    uint32_t* pixels = GetImagePixels(SCREEN_BACK, &w, &h);
    // Outside the picture the result is 0, the same as a black pixel.
    if (pixels == nullptr || x < 0 || y < 0 || x >= w || y >= h) return 0;
    return pixels[static_cast<size_t>(y) * w + x] & 0xFFFFFFu;
}

void BeginFrame(CSystem& system) {
    ClearScreen();
    system.UpdateTimers();
    system.CountFps();
    system.UpdateInput();
}

GameObjects* BuildStartedGame() {
    // The floor folder and the effect images are set before BuildGameObjects runs.
    CDungeon::floorDataRoot = TEST_BINARY_DIR "/bin/";
    auto* objects = new GameObjects();
    objects->effect = MakeEffectImages();
    BuildGameObjects(*objects);
    objects->eventList->InitNewGameFlags();
    objects->system->screenEffect = 0;
    objects->system->dungeonEffectOff = 1;
    return objects;
}

bool StartEventAsRunStarts(GameObjects& g, int number, std::unique_ptr<StartSession>& session, std::string& error) {
    // A fixed seed and no injected keys keep an earlier test from influencing this start.
    SeedRandom(1);
    ClearInjectedKeys();
    g.battle->Reset();
    g.system->scene = SCENE_TITLE;
    RunOptions options;
    options.start = "event:" + std::to_string(number);
    StartPlan plan;
    // On this failure the caller's session is left as it was; a failing Begin leaves the new one
    // in place.
    if (!ParseStartPlan(options, plan, error)) return false;
    session = std::make_unique<StartSession>(plan);
    return session->Begin(g, error);
}
