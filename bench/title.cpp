// Frames per second of a headless run of the title (splash, then the menu
// with its rings and sparks), with the glow and blur effect on and off.
// Usage: bench_title [frames per run, default 600]
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "app/entry.h"
#include "app/system.h"
#include "app/title.h"
#include "platform/platform.h"

namespace {

double Seconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec + now.tv_nsec / 1e9;
}

double RunFrames(GameObjects& g, int frames, int screenEffect) {
    CSystem& sys = *g.system;
    sys.screenEffect = screenEffect;
    sys.scene = SCENE_TITLE;
    sys.sceneTimer = 0;
    g.title->state = TITLE_SPLASH;
    g.title->menuFrames = 0;
    const double start = Seconds();
    for (int i = 0; i < frames; ++i) RunFrame(g);
    return frames / (Seconds() - start);
}

}  // namespace

int main(int argc, char** argv) {
    const int frames = argc > 1 ? std::atoi(argv[1]) : 600;
    RunOptions options;
    options.headless = true;
    SetRunOptions(options);
    if (InitLibrary() != 0) {
        std::fprintf(stderr, "platform did not start\n");
        return 1;
    }
    SeedRandom(1);
    SetDrawTarget(SCREEN_BACK);
    GameObjects g;
    g.effect = MakeEffectImages();
    BuildGameObjects(g);
    g.system->LoadOptions();

    const double on = RunFrames(g, frames, 1);
    const double off = RunFrames(g, frames, 0);
    std::printf("title, %d frames, screen effect on:  %.1f frames/s\n", frames, on);
    std::printf("title, %d frames, screen effect off: %.1f frames/s\n", frames, off);
    EndLibrary();
    return 0;
}
