// The start of a headless run of the title as the program starts it (its
// archives beside the program): the time from the program's start-up to its
// first frame (wall clock, this thread's processor time and that of all the
// process's threads), then the processor time per frame of the splash and
// the menu with its rings and sparks, with the glow and blur effect on and
// off.
// Usage: bench_title [frames per run, default 600]
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "app/entry.h"
#include "app/save_paths.h"
#include "app/system.h"
#include "app/title.h"
#include "platform/platform.h"

namespace {

double WallMs() {
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1000.0 + ts.tv_nsec / 1e6;
}

double ThreadMs() {
    timespec ts;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return ts.tv_sec * 1000.0 + ts.tv_nsec / 1e6;
}

// Processor time of every thread of the process (start-up's own threads too).
double ProcessMs() {
    timespec ts;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return ts.tv_sec * 1000.0 + ts.tv_nsec / 1e6;
}

void RunFrames(GameObjects& g, int frames, int screenEffect) {
    CSystem& sys = *g.system;
    sys.screenEffect = screenEffect;
    sys.scene = SCENE_TITLE;
    sys.sceneTimer = 0;
    g.title->state = TITLE_SPLASH;
    g.title->menuFrames = 0;
    std::vector<double> ms;
    for (int i = 0; i < frames; ++i) {
        const double start = ThreadMs();
        RunFrame(g);
        ms.push_back(ThreadMs() - start);
    }
    double total = 0;
    for (double m : ms) total += m;
    std::sort(ms.begin(), ms.end());
    std::printf("title, %d frames, screen effect %-3s: %.2f ms of CPU a frame (median %.2f, p99 %.2f, max %.2f)\n",
                frames, screenEffect ? "on" : "off", total / frames, ms[ms.size() / 2],
                ms[std::min(ms.size() - 1, static_cast<size_t>(ms.size() * 0.99))], ms.back());
}

}  // namespace

int main(int argc, char** argv) {
    const int frames = std::max(1, argc > 1 ? std::atoi(argv[1]) : 600);
    const double wall0 = WallMs(), cpu0 = ThreadMs(), all0 = ProcessMs();
    RunOptions options;
    options.headless = true;
    SetRunOptions(options);
    SeedRandom(1);
    UseMemorySaveFiles(true);
    SetSaveRoot("");
    GameObjects g;
    if (StartUp(g, false) != 0) {
        std::fprintf(stderr, "the program did not start (are the archives beside it?)\n");
        return 1;
    }
    const double wall1 = WallMs(), cpu1 = ThreadMs();
    RunFrame(g);
    const double wall2 = WallMs(), cpu2 = ThreadMs(), all2 = ProcessMs();
    std::printf("start-up to the first frame: %.1f ms wall, %.1f ms of CPU (start-up %.1f / %.1f, first frame "
                "%.1f / %.1f), %.1f ms of CPU in all threads\n",
                wall2 - wall0, cpu2 - cpu0, wall1 - wall0, cpu1 - cpu0, wall2 - wall1, cpu2 - cpu1, all2 - all0);
    // The splash gives way to the menu after three seconds.
    RunFrames(g, frames, 1);
    RunFrames(g, frames, 0);
    EndLibrary();
    return 0;
}
