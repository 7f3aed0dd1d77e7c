// The window's own share of a frame: uploading the finished frame, scaling
// it to the window and presenting it, as the game's windowed loop does
// (needs a display; under Xvfb, `DISPLAY=:N`).
//
// Usage: bench_present [frames]   (default 600, ten seconds at 60 a second)
//
// Each frame changes a few boxes of a full screen of coloured bands (the
// drawing itself costs a small fraction of a millisecond) and presents it;
// the loop is paced to 60 frames a second as the game's is, so it prints
// processor time, not wall time: per presented frame, that of the whole
// process (every thread, the graphics library's own included) and that of
// the main thread. SDL_RENDER_DRIVER names a render driver to use instead
// of the one the window picks (opengl, software).
#include <sys/resource.h>
#include <time.h>

#include <cstdio>
#include <cstdlib>

#include "bench/processor.h"
#include "platform/platform.h"

namespace {

double ProcessMs() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto ms = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

double ThreadMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

void DrawFrame(int frame) {
    for (int band = 0; band < 12; ++band)
        DrawBox(0, band * 50, 800, band * 50 + 50, MakeColour(20 * band, 255 - 20 * band, (40 * band) % 256), 1);
    const int x = (frame * 7) % 700;
    DrawBox(x, 200, x + 100, 300, MakeColour(255, 255, 255), 1);
}

}  // namespace

int main(int argc, char** argv) {
    const int frames = argc > 1 ? std::max(1, std::atoi(argv[1])) : 600;
    RunOptions options;
    options.headless = false;
    SetRunOptions(options);
    if (InitLibrary() != 0) {
        std::fprintf(stderr, "bench_present: no window (is DISPLAY set?)\n");
        return 1;
    }
    bench::PrintProcessor();
    const char* driver = std::getenv("SDL_RENDER_DRIVER");
    // A few frames first: the window's first presents set things up.
    for (int f = 0; f < 30 && ProcessMessages() == 0; ++f) {
        DrawFrame(f);
        PresentScreen();
    }
    const double process0 = ProcessMs(), thread0 = ThreadMs();
    int shown = 0;
    for (int f = 0; f < frames && ProcessMessages() == 0; ++f, ++shown) {
        DrawFrame(f);
        PresentScreen();
    }
    const double process = ProcessMs() - process0, thread = ThreadMs() - thread0;
    EndLibrary();
    if (shown == 0) return 1;
    std::printf("render driver %s: %d frames presented, processor ms a frame: %.3f the whole process, %.3f the "
                "main thread\n",
                driver != nullptr ? driver : "(the window's choice)", shown, process / shown, thread / shown);
    return 0;
}
