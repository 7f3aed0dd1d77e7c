// Milliseconds of processor time per frame of real scenes, run headless
// through the scene starts exactly as `game --headless --start ...` runs
// them, with the generated archives beside the program.
//
// Each scene is played from its start along a key path to the page it
// measures; then a span of frames is timed (this thread's processor time,
// so the figures stay those of one core while other programs load the
// machine). Every scene runs twice, in a child process of its own: once with
// the screen effect on, once with it off; the second run also times the
// glow and blur pass alone over each of its finished frames. For each run it
// prints the median, the 99th percentile and the maximum, and a hash of the
// measured frames' pixels (the same hash means the same pictures).
//
// Usage: bench_scenes [--frames N] [--only NAME] [--list] [--capture DIR] [--frame-times] [--draw-list] [--first N]
//   --frames N    frames timed per run (default: each scene's own, 120)
//   --only NAME   the scenes whose name contains NAME
// Under callgrind only the timed frames are instrumented:
//   valgrind --tool=callgrind --instr-atstart=no --toggle-collect=RunFrame
//            bench_scenes --only camp_status --frames 10
// writes one profile per run (the child processes): the instructions of
// RunFrame over the timed frames (the second, effect-off run also holds the
// effect pass timed alone).
//   --capture DIR the first timed frame of each scene with the effect on,
//                 as DIR/NAME.png (to check that the path reaches its page;
//                 that frame's figure then holds the writing of the file)
//   --frame-times each timed frame's figure, on the error stream (under
//                 callgrind also one profile a frame)
//   --draw-list   each timed frame's draw calls, on the error stream
//   --first N     time from frame N on instead of each scene's own first
//                 frame (to look at one frame under a profiler)
//   --threads N   the threads of the banded run (default: the game's own,
//                 one per processor; 1 leaves it out)
//   --against-reference  instead of timing: each scene's timed frames, with
//                 the effect on and off, drawn once with the reference
//                 sampling (the plain loops, every coordinate in double
//                 precision; from ten frames before the first timed one)
//                 and once as the game draws them; prints how many pixels
//                 differ, the largest difference in any channel and the
//                 lowest PSNR of a frame, and fails when a difference is
//                 more than 8 or a frame's PSNR below 45 dB
//
// It prints the processor first (model, family, processors, the SIMD level
// in use). Beside each scene it prints the 99th percentiles and the worst frame as
// shares of the 16.7 ms of a frame at 60 Hz. At the end it replays one
// real battle frame's draw calls (from the draw record) with bare pixman
// calls as the peer figure.
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_START_INSTRUMENTATION
#define CALLGRIND_STOP_INSTRUMENTATION
#define CALLGRIND_DUMP_STATS_AT(name)
#endif

#include "app/effect.h"
#include "bench/frames.h"
#include "bench/peer.h"
#include "bench/processor.h"
#include "app/entry.h"
#include "app/save_paths.h"
#include "app/start.h"
#include "app/system.h"
#include "platform/draw/bands.h"
#include "platform/draw/internal.h"
#include "platform/platform.h"

namespace {

using bench::ThreadMs;
using bench::WallMs;
using bench::HashScreen;
using bench::ReplayRecordWithPixman;

struct Scene {
    std::string name;
    std::string start;  // --start ("" the title, as a normal run)
    std::string party;  // --party
    std::string cast;   // --cast
    std::string keys;   // key script: "FIRST LAST KEYS" lines
    int firstFrame;     // the first frame timed
    int frames;         // frames timed
};

// Key presses of two frames each, every `step` frames from `first` to `last`.
std::string Presses(int first, int last, int step, const char* key) {
    std::string text;
    for (int f = first; f <= last; f += step)
        text += std::to_string(f) + " " + std::to_string(f + 1) + " " + key + "\n";
    return text;
}

std::vector<Scene> Scenes() {
    // The new game's town plays its opening events first; pressing on
    // through them ends in the level-up hall, and cancelling twice goes back
    // to the square.
    const std::string opening = Presses(60, 2070, 10, "Z");
    return {
        {"title_menu", "", "", "", "60 61 Z\n", 100, 120},
        {"town_square", "town", "", "", opening + "2200 2201 X\n2240 2241 X\n", 2330, 120},
        {"town_facility", "town", "", "", opening, 2150, 120},
        {"camp_status", "floor:3", "1,2,3,4,5,6:30", "", "60 61 X\n120 121 X\n190 191 Z\n220 221 Z\n", 260, 120},
        {"walk_tree_floor", "floor:3", "", "", "100 400 UP\n", 130, 120},
        {"walk_basement_floor", "floor:44", "", "", "100 400 UP\n", 130, 120},
        // The title cut short, then up the maze (of seed 1) to its wall and
        // on to the right: walking all through the timed frames.
        {"walk_corridor", "corridor:5", "", "", "60 61 X\n100 177 UP\n178 400 RIGHT\n", 100, 120},
        {"event_dialogue", "event:131", "1,2,3,4", "", Presses(100, 380, 40, "Z"), 200, 120},
        {"battle_command", "battle:180,181,182", "1,2,3,4:30", "", "", 150, 120},
        {"battle_attack", "battle:101,102,103", "1,2,3,4:40", "", "200 3000 Z\n", 200, 120},
        {"battle_enemy_skill", "battle:101", "1,2,3,4:40", "20005", "200 3000 Z\n", 150, 120},
        // Two of the heaviest actions bench_spells finds, a character spell
        // and an enemy skill. The second roster member leads, so the cast
        // comes with the first command of the battle; the span is the
        // animation's heavy frames, from its first burst to its end.
        {"battle_heavy_spell", "battle:101", "2,1,3,4:40", "1451", "", 106, 109},
        {"battle_heavy_skill", "battle:101", "2,1,3,4:40", "20327", "", 106, 109},
        {"battle_summit_guardian", "event:2010", "1,2,3,4,5,6:160", "", "100 3000 Z\n", 300, 240},
    };
}

// One frame of a scene: this program's time for it and the same draw calls
// replayed with pixman (ms), and the calls replayed and left out.
struct PeerFrame {
    double ownMs = 0, pixmanMs = 0;
    int replayed = 0, skipped = 0;
};

struct RunResult {
    bool ok = false;
    PeerFrame peer;
    double median = 0, p99 = 0, max = 0;     // the whole frame
    double glowMedian = 0, glowP99 = 0, glowMax = 0;  // the effect pass alone (effect-off run)
    unsigned long long hash = 0;
};

void Stats(std::vector<double> v, double& median, double& p99, double& max) {
    if (v.empty()) return;
    std::sort(v.begin(), v.end());
    median = v[v.size() / 2];
    p99 = v[std::min(v.size() - 1, static_cast<size_t>(v.size() * 0.99))];
    max = v.back();
}

constexpr double kBudgetMs = 1000.0 / 60.0;

// One run of a scene, in this (child) process.
bool gFrameTimes = false;  // --frame-times
bool gDrawList = false;    // --draw-list

// The draw calls of one frame, one a line on the error stream.
void PrintDrawCalls(const char* scene, int frame, const std::vector<DrawCall>& calls) {
    static const char* kinds[] = {"image", "mirrored", "stretched", "rotated", "warped", "box",
                                  "line",  "text",     "clear",     "copy",    "filter"};
    for (const DrawCall& c : calls) {
        int w = 0, h = 0;
        if (c.handle > 0) GetImageSize(c.handle, &w, &h);
        const long long cw = std::max(0, std::min(c.x2, 800) - std::max(c.x1, 0));
        const long long ch = std::max(0, std::min(c.y2, 600) - std::max(c.y1, 0));
        std::fprintf(stderr, "%s frame %d: %-9s h %5d (%4dx%-4d) target %3d mode %d/%3d bright %3d,%3d,%3d"
                     " [%5d,%5d)-[%5d,%5d) area %7lld colour %08x%s%s\n", scene, frame, kinds[c.kind], c.handle, w, h, c.target,
                     c.blendMode, c.blendParam, c.brightR, c.brightG, c.brightB, c.x1, c.y1, c.x2, c.y2, cw * ch, c.colour,
                     c.kind == DRAW_CALL_FILTER ? " filter " : "",
                     c.kind == DRAW_CALL_FILTER ? std::to_string(c.filter).c_str() : "");
    }
}
int gFirstFrame = 0;       // --first (0: each scene's own)

// The timed frames' pixels written to a file (nullptr: none), drawn with
// the reference sampling from ten frames before the first of them (the
// frames before are drawn alike in both runs) or as the game draws them.
struct FrameFile {
    FILE* file = nullptr;
    bool reference = false;
};

// threads 1: this thread's processor time; more: the frame composed in
// bands on that many threads, timed by the wall clock.
RunResult RunScene(Scene scene, int frames, bool effect, const std::string& capture, int threads, int peerFrame,
                   FrameFile frameFile = {}) {
    RunResult result;
    plat::SetComposeThreads(threads);
    plat::UseReferenceSampling(false);
    auto now = threads > 1 ? WallMs : ThreadMs;
    if (gFirstFrame > 0) scene.firstFrame = gFirstFrame;
    RunOptions options;
    options.headless = true;
    options.seedGiven = true;
    options.seed = 1;
    options.start = scene.start;
    options.party = scene.party;
    options.cast = scene.cast;
    std::string error;
    if (!ParseKeyScript(scene.keys, options.keyScript, error)) {
        std::fprintf(stderr, "%s: %s\n", scene.name.c_str(), error.c_str());
        return result;
    }
    if (!capture.empty()) options.captures.push_back({scene.firstFrame, capture});
    StartPlan plan;
    if (!ParseStartPlan(options, plan, error)) {
        std::fprintf(stderr, "%s: %s\n", scene.name.c_str(), error.c_str());
        return result;
    }
    SetRunOptions(options);
    SeedRandom(options.seed);
    // The options and saves of the run stay in memory.
    UseMemorySaveFiles(true);
    SetSaveRoot("");
    GameObjects g;
    if (StartUp(g, false) != 0) return result;
    CSystem& sys = *g.system;
    sys.blurStrength = 80;
    sys.glowStrength = 10;
    sys.dungeonEffectOff = 0;

    StartSession session(plan);
    const bool started = plan.kind != StartKind::NONE;
    if (started && !session.Begin(g, error)) {
        std::fprintf(stderr, "%s: %s\n", scene.name.c_str(), error.c_str());
        return result;
    }
    std::vector<double> frameMs, glowMs;
    unsigned long long hash = bench::kFirstHash;
    const int last = scene.firstFrame + frames - 1;
    for (int frame = 1; frame <= last; ++frame) {
        // The frames before the timed span go without the effect, but for
        // the last few: the first timed frame pays neither for its first
        // use nor for a frame with nothing kept from the one before.
        sys.screenEffect = effect && frame >= scene.firstFrame - 10 ? 1 : 0;
        if (frameFile.reference && frame == scene.firstFrame - 10) plat::UseReferenceSampling(true);
        if (frame == scene.firstFrame) CALLGRIND_START_INSTRUMENTATION;
        const bool peer = frame == peerFrame;
        const bool listed = gDrawList && frame >= scene.firstFrame;
        if (peer || listed) StartDrawRecord();
        const double t0 = now();
        const bool running = RunFrame(g);
        const double t1 = now();
        if (peer) {
            StopDrawRecord();
            result.peer.ownMs = t1 - t0;
        }
        if (listed) {
            StopDrawRecord();
            PrintDrawCalls(scene.name.c_str(), frame, DrawRecord());
        }
        if (started) session.AfterFrame(g);
        if (!running) break;
        if (frame < scene.firstFrame) continue;
        frameMs.push_back(t1 - t0);
        if (gFrameTimes) {
            std::fprintf(stderr, "%s effect %s frame %d: %.2f ms\n", scene.name.c_str(), effect ? "on" : "off", frame,
                         t1 - t0);
            // Under callgrind: one profile a frame.
            const std::string dump = scene.name + (effect ? " on " : " off ") + std::to_string(frame);
            CALLGRIND_DUMP_STATS_AT(dump.c_str());
        }
        hash = HashScreen(hash);
        if (frameFile.file != nullptr && !bench::AppendScreen(frameFile.file)) return result;
        if (!effect) {
            const double t2 = now();
            ApplyScreenEffect(sys, g.effect);
            glowMs.push_back(now() - t2);
        }
    }
    CALLGRIND_STOP_INSTRUMENTATION;
    // The child ends without flushing its streams.
    if (frameFile.file != nullptr && std::fflush(frameFile.file) != 0) return result;
    if (peerFrame > 0) result.peer.pixmanMs = ReplayRecordWithPixman(result.peer.replayed, result.peer.skipped);
    if (static_cast<int>(frameMs.size()) != frames) {
        std::fprintf(stderr, "%s: the run ended after %zu timed frames\n", scene.name.c_str(), frameMs.size());
        return result;
    }
    Stats(frameMs, result.median, result.p99, result.max);
    Stats(glowMs, result.glowMedian, result.glowP99, result.glowMax);
    result.hash = hash;
    result.ok = true;
    return result;
}

// The run in a child process (each scene starts from a fresh program state).
struct Child {
    pid_t pid = -1;
    int fd = -1;
};

Child StartChild(const Scene& scene, int frames, bool effect, const std::string& capture, int threads,
                 int peerFrame = 0, FrameFile frameFile = {}) {
    int fds[2];
    Child child;
    if (pipe(fds) != 0) return child;
    std::fflush(stdout);
    const pid_t pid = fork();
    if (pid < 0) {
        close(fds[0]);
        close(fds[1]);
        return child;
    }
    if (pid == 0) {
        close(fds[0]);
        RunResult r = RunScene(scene, frames, effect, capture, threads, peerFrame, frameFile);
        if (write(fds[1], &r, sizeof r) != static_cast<ssize_t>(sizeof r)) _exit(1);
        _exit(0);
    }
    close(fds[1]);
    child.pid = pid;
    child.fd = fds[0];
    return child;
}

RunResult FinishChild(Child child) {
    RunResult result;
    if (child.pid < 0) return result;
    RunResult r;
    const ssize_t got = read(child.fd, &r, sizeof r);
    close(child.fd);
    int status = 0;
    waitpid(child.pid, &status, 0);
    if (got == static_cast<ssize_t>(sizeof r)) result = r;
    return result;
}

RunResult RunInChild(const Scene& scene, int frames, bool effect, const std::string& capture, int threads,
                     int peerFrame = 0) {
    return FinishChild(StartChild(scene, frames, effect, capture, threads, peerFrame));
}

// Each scene's frames with the effect on and off against the reference
// sampling: the number of failures.
int AgainstReference(const std::vector<Scene>& scenes, int frames) {
    std::printf("the timed frames drawn as the game draws them against the reference sampling (one thread):\n"
                "frames compared, pixels differing, the largest difference in a channel (at most %d) and the\n"
                "lowest PSNR of a frame over its colour channels (at least %.0f dB)\n",
                bench::kMostStep, bench::kLeastPsnr);
    std::printf("%-20s %-48s %s\n", "scene", "effect on", "effect off");
    int failed = 0;
    for (const Scene& s : scenes) {
        const int n = frames > 0 ? frames : s.frames;
        std::printf("%-20s", s.name.c_str());
        // The four runs (reference and own, the effect on and off) at once.
        FrameFile files[4];
        Child children[4];
        for (int k = 0; k < 4; ++k) {
            files[k].file = std::tmpfile();
            files[k].reference = k % 2 == 0;
            if (files[k].file != nullptr) children[k] = StartChild(s, n, k < 2, "", 1, 0, files[k]);
        }
        bool ran[4];
        for (int k = 0; k < 4; ++k) ran[k] = FinishChild(children[k]).ok;
        for (int e = 0; e < 2; ++e) {
            bench::FrameDifference d;
            bool ok = ran[2 * e] && ran[2 * e + 1];
            if (ok) {
                d = bench::CompareFrameFiles(files[2 * e].file, files[2 * e + 1].file);
                ok = d.frames == n;
            }
            if (!ok || !bench::WithinBounds(d)) ++failed;
            if (ok)
                bench::PrintDifference(d);
            else
                std::printf(" %-48s", "failed");
        }
        for (FrameFile& f : files)
            if (f.file != nullptr) std::fclose(f.file);
        std::printf("\n");
        std::fflush(stdout);
    }
    return failed;
}

}  // namespace

int main(int argc, char** argv) {
    int frames = 0;
    int threads = plat::ComposeThreads();
    std::string only, captureDir;
    bool list = false, reference = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--frames" && i + 1 < argc) {
            frames = std::atoi(argv[++i]);
        } else if (arg == "--only" && i + 1 < argc) {
            only = argv[++i];
        } else if (arg == "--capture" && i + 1 < argc) {
            captureDir = argv[++i];
        } else if (arg == "--first" && i + 1 < argc) {
            gFirstFrame = std::max(1, std::atoi(argv[++i]));
        } else if (arg == "--threads" && i + 1 < argc) {
            threads = std::clamp(std::atoi(argv[++i]), 1, plat::kMostThreads);
        } else if (arg == "--draw-list") {
            gDrawList = true;
        } else if (arg == "--frame-times") {
            gFrameTimes = true;
        } else if (arg == "--against-reference") {
            reference = true;
        } else if (arg == "--list") {
            list = true;
        } else {
            std::fprintf(stderr,
                         "usage: bench_scenes [--frames N] [--only NAME] [--list] [--capture DIR]"
                         " [--frame-times] [--draw-list] [--first N] [--threads N] [--against-reference]\n");
            return 2;
        }
    }
    if (list) {
        for (const Scene& s : Scenes()) std::printf("%s\n", s.name.c_str());
        return 0;
    }
    if (reference) {
        std::vector<Scene> chosen;
        for (const Scene& s : Scenes())
            if (only.empty() || s.name.find(only) != std::string::npos) chosen.push_back(s);
        return chosen.empty() || AgainstReference(chosen, frames) != 0 ? 1 : 0;
    }
    std::printf("ms of CPU per frame (one thread): median / p99 / max; frame hash; then the effect-on run\n"
                "composed in bands on %d threads (wall-clock ms, median / p99; its frames' hash against the\n"
                "one-thread run's); then, as shares of the 16.7 ms budget of a 60 Hz frame, the p99 of\n"
                "one thread, the p99 of the bands and the worst frame (of the two runs with the effect on)\n",
                threads);
    bench::PrintProcessor();
    std::printf("%-20s %-26s %-26s %-22s %-35s %-20s %s\n", "scene", "effect on", "effect off", "effect pass alone",
                "hash on / off", "bands", "budget 1 / N / worst");
    int failed = 0;
    double worstP99 = 0, worstBanded = 0;
    for (const Scene& s : Scenes()) {
        if (!only.empty() && s.name.find(only) == std::string::npos) continue;
        const int n = frames > 0 ? frames : s.frames;
        const std::string capture = captureDir.empty() ? "" : captureDir + "/" + s.name + ".png";
        const RunResult on = RunInChild(s, n, true, capture, 1);
        const RunResult off = RunInChild(s, n, false, "", 1);
        const RunResult banded = threads > 1 ? RunInChild(s, n, true, "", threads) : on;
        if (!on.ok || !off.ok || !banded.ok) {
            std::printf("%-20s failed\n", s.name.c_str());
            ++failed;
            continue;
        }
        worstP99 = std::max(worstP99, on.p99);
        std::printf("%-20s %6.2f / %6.2f / %6.2f   %6.2f / %6.2f / %6.2f   %5.2f / %5.2f / %5.2f   ", s.name.c_str(),
                    on.median, on.p99, on.max, off.median, off.p99, off.max, off.glowMedian, off.glowP99, off.glowMax);
        std::printf("%016llx / %016llx   %6.2f / %6.2f %-9s %4.2f / %4.2f / %4.2f\n", on.hash, off.hash,
                    banded.median, banded.p99, banded.hash == on.hash ? "same" : "DIFFERENT", on.p99 / kBudgetMs,
                    banded.p99 / kBudgetMs, std::max(on.max, banded.max) / kBudgetMs);
        if (banded.hash != on.hash) ++failed;
        worstBanded = std::max(worstBanded, banded.p99);
        std::fflush(stdout);
    }
    std::printf("worst 99th percentile with the effect on: %.2f ms (one thread), %.2f ms (%d threads)\n", worstP99,
                worstBanded, threads);
    // The peer: the first timed frame of the heaviest battle, one thread.
    for (const Scene& s : Scenes()) {
        if (s.name != "battle_heavy_skill" || (!only.empty() && s.name.find(only) == std::string::npos)) continue;
        const RunResult r = RunInChild(s, 1, true, "", 1, s.firstFrame);
        if (!r.ok) {
            std::printf("pixman replay of %s failed\n", s.name.c_str());
            ++failed;
            continue;
        }
        std::printf("peer: frame %d of %s, its %d draw calls onto the screen replayed with bare pixman (%d left\n"
                    "out: text, filters, copies, other targets): %.2f ms; this program's whole frame, one thread: "
                    "%.2f ms (ratio %.2f)\n",
                    s.firstFrame, s.name.c_str(), r.peer.replayed, r.peer.skipped, r.peer.pixmanMs, r.peer.ownMs,
                    r.peer.ownMs / r.peer.pixmanMs);
    }
    return failed == 0 ? 0 : 1;
}
