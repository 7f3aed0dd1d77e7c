// Milliseconds per frame of every battle action the spell factory builds
// (character spells, the basic actions and the enemy skills), each frame
// composed whole as the game composes it: the battle screen, the action's
// animation and its added layers, the screen effect and the run of the draw
// queue, on one thread or in bands on several.
//
// A worker process starts a battle the way `game --headless --start
// battle:101 --party 2,1,3,4:40 --cast ID` does, with the archives beside the
// program, and plays it up to the first member's first command. For each id
// it then forks a copy of itself at that point; the copy gives the member the
// id as its action (as --cast gives it: at the first opponent, or at the
// member's own side for the actions aimed at it) and plays the battle's
// frames with the screen effect on until the action's play has ended, at
// most --cap frames of it. Each frame from the one in which the play is first
// seen to the one in which its end is seen is timed: on one thread this
// thread's processor time, on several (`--threads N`) the wall clock, the
// queue's bands run on N threads. A frame in which the action loads
// pictures or sounds (its handles go from none to some) reads them from the
// archives: its figure is shown apart, as the load column (the heaviest such
// frame), and left out of the drawing figures.
//
// Prints the processor (model, family, processors, the SIMD level in use),
// then every action's line in id order: frames played, the median, 99th
// percentile and worst drawing frame, the frame of the worst (counted from
// the first of the play), how many frames exceed the 16.7 ms of a 60 Hz
// frame, the load column and a hash of the frames' pixels (the same on any
// thread count and SIMD level); then the actions with the heaviest 99th
// percentile, the peer figures (the heaviest frame of each of the ten
// heaviest actions played again on one thread, its draw calls onto the
// screen replayed with bare pixman, and this program's frame as a ratio of
// pixman's), and the count of actions over the budget.
//
// Usage: bench_spells [--threads N] [--ids LIST] [--heaviest K] [--top N] [--cap FRAMES] [--jobs N]
//                     [--frame-times] [--against-reference]
//   --threads N   the band threads of every frame (default 1)
//   --ids LIST    these ids only: ID or FIRST-LAST, joined by commas
//   --heaviest K  first every action (or those of --ids) on one thread, on
//                 four worker processes, then the K of them with the
//                 heaviest 99th percentile on --threads
//   --top N       rows of the table of the heaviest (default 20)
//   --cap FRAMES  the frames of an action's play timed at most (default 600)
//   --jobs N      worker processes, 1-8 (default 4 on one thread, 1 on several:
//                 wall-clock figures want the processors to themselves)
//   --frame-times each timed frame's figure, on the error stream
//   --against-reference  instead of timing: every timed frame of each action
//                 (of --ids, or of the --heaviest K, by default the 20
//                 heaviest) drawn once with the reference sampling (every
//                 coordinate in double precision) and once as the game
//                 draws it, on one thread; prints how many pixels differ, the
//                 largest difference in a channel and the lowest PSNR of a
//                 frame, and fails when a difference is more than 8 or a
//                 frame's PSNR below 45 dB
#include <sys/mman.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "app/entry.h"
#include "app/save_paths.h"
#include "app/start.h"
#include "app/system.h"
#include "bench/frames.h"
#include "bench/peer.h"
#include "bench/processor.h"
#include "battle/battle.h"
#include "platform/draw/bands.h"
#include "platform/draw/internal.h"
#include "platform/platform.h"
#include "spells/spell.h"
#include "spells/spell_factory.h"

namespace {

using bench::ThreadMs;
using bench::WallMs;
using bench::HashScreen;

constexpr double kBudgetMs = 1000.0 / 60.0;
constexpr int kPeerActions = 10;  // the heaviest actions given the peer figure
bool gFrameTimes = false;  // --frame-times

// The blocks of ids the factory serves (see spells/spell_factory.cpp).
struct IdRange {
    int first, last;
};
const IdRange kIdRanges[] = {{500, 899}, {1300, 1499}, {10000, 10099}, {20000, 20699}};

// The battle the actions play in, as bench_scenes' heavy battles: one enemy
// in the middle slot, the second roster member leading the party.
const char* const kBattle = "battle:101";
const char* const kParty = "2,1,3,4:40";
const int kPlannedCast = 1451;  // any id with a class: replaced in each copy
constexpr int kLeadFrames = 600;  // frames allowed from the command to the play

// One id's figures, written by a copy into the table the processes share.
struct Figures {
    int id = 0;
    bool built = false;   // the factory has a class for the id
    bool played = false;  // its play was seen
    char name[96] = {};   // UTF-8
    int frames = 0;       // frames of the play timed
    bool capped = false;  // the cap came before the end
    double median = 0, p99 = 0, max = 0;  // the drawing frames
    int maxFrame = 0;
    int over = 0;     // drawing frames over the budget
    double load = 0;  // the heaviest frame that loaded assets
    unsigned long long hash = 0;
    bool compared = false;  // --against-reference: both runs played
    bench::FrameDifference difference;
    // The peer: the timed frame whose draw calls are recorded and replayed
    // with bare pixman (-1: none), this program's time for it (one thread)
    // and pixman's, and the calls replayed and left out.
    int peerAt = -1;
    double peerOwnMs = 0, peerPixmanMs = 0;
    int peerReplayed = 0, peerSkipped = 0;
};

// The picture and sound handles the action holds.
int HeldAssets(const CSpell* s) {
    if (s == nullptr) return 0;
    int n = 0;
    for (int k = 0; k < SPELL_HANDLE_COUNT; k++) n += (s->imageHandles[k] != 0) + (s->soundHandles[k] != 0);
    return n;
}

void Stats(std::vector<double> v, Figures& out) {
    if (v.empty()) return;
    std::sort(v.begin(), v.end());
    out.median = v[v.size() / 2];
    out.p99 = v[std::min(v.size() - 1, static_cast<size_t>(v.size() * 0.99))];
    out.max = v.back();
}

// A copy shares the worker's pages until it first writes them, and the
// kernel then copies each page under a lock its threads queue for: the
// first frame composed on many band threads would spend most of its time
// there (hundreds of milliseconds on 15 threads, none of which the game
// pays, as it does not fork). The copy takes its own writable pages before
// its frames are timed.
void OwnWritablePages() {
#if defined(MADV_POPULATE_WRITE)
    FILE* maps = std::fopen("/proc/self/maps", "r");
    if (maps == nullptr) return;
    char line[512];
    while (std::fgets(line, sizeof line, maps) != nullptr) {
        unsigned long from = 0, to = 0;
        char perms[8] = {};
        if (std::sscanf(line, "%lx-%lx %7s", &from, &to, perms) != 3) continue;
        if (perms[0] != 'r' || perms[1] != 'w' || perms[3] != 'p') continue;
        madvise(reinterpret_cast<void*>(from), to - from, MADV_POPULATE_WRITE);
    }
    std::fclose(maps);
#endif
}

// In the copy: the id cast and its play timed. The copy's exit status.
// An id the factory builds nothing for is only marked so; the building
// happens here, so that the battle every copy starts from stays as it is,
// and the random draws are put back as they were.
// With `frames`, each timed frame's pixels are written there.
int PlayCopy(GameObjects& g, StartSession& session, int id, int threads, int cap, Figures& out,
             FILE* frames = nullptr) {
    CBattle& b = *g.battle;
    const uint64_t random = RandomState();
    CSpell* s = CreateSpell(id, 1, &b);
    SetRandomState(random);
    if (s == nullptr) return 0;
    out.built = true;
    std::snprintf(out.name, sizeof out.name, "%s", SjisToUtf8(s->name).c_str());
    DeleteSpell(s);
    plat::SetComposeThreads(threads);
    OwnWritablePages();
    auto now = threads > 1 ? WallMs : ThreadMs;
    session.Recast(id);
    session.AfterFrame(g);
    std::vector<double> drawing;
    unsigned long long hash = bench::kFirstHash;
    int timed = 0;
    for (int frame = 0; frame < kLeadFrames + cap; ++frame) {
        const bool endedBefore = session.castEnded();
        const CSpell* before = b.currentSpell != nullptr && b.currentSpell->id == id ? b.currentSpell : nullptr;
        const int held = HeldAssets(before);
        // (Before the play, frame 0 of it is the next: a lead frame is recorded
        // too, and replaced by the frame that follows.)
        const bool peer = timed == out.peerAt && !endedBefore;
        if (peer) StartDrawRecord();
        const double t0 = now();
        const bool running = RunFrame(g);
        const double t1 = now();
        if (peer) {
            StopDrawRecord();
            out.peerOwnMs = t1 - t0;
            out.peerPixmanMs = bench::ReplayRecordWithPixman(out.peerReplayed, out.peerSkipped);
        }
        session.AfterFrame(g);
        if (session.castPlayed() && !endedBefore) {
            if (timed == cap) {
                out.capped = true;
                break;
            }
            out.played = true;
            const CSpell* after = b.currentSpell != nullptr && b.currentSpell->id == id ? b.currentSpell : nullptr;
            const double ms = t1 - t0;
            if (gFrameTimes) std::fprintf(stderr, "%d frame %d: %.2f ms\n", id, timed, ms);
            if (HeldAssets(after) > held) {
                out.load = std::max(out.load, ms);
            } else {
                if (drawing.empty() || ms > out.max) {
                    out.max = ms;
                    out.maxFrame = timed;
                }
                drawing.push_back(ms);
                out.over += ms > kBudgetMs;
            }
            ++timed;
            hash = HashScreen(hash);
            if (frames != nullptr && !bench::AppendScreen(frames)) return 1;
        }
        if (!running || session.castEnded()) break;
    }
    out.frames = timed;
    out.hash = hash;
    Stats(drawing, out);
    // The copy ends without flushing its streams.
    if (frames != nullptr && std::fflush(frames) != 0) return 1;
    return out.played ? 0 : 1;
}

// The table the worker processes share: the next id to take, then the
// figures of every id, one slot each.
struct SharedTable {
    std::atomic<size_t> next{0};
};

// A worker process: its own start-up and battle up to the first command,
// then a copy for every id taken from the table until none is left.
// With `reference`, each id plays twice, with the reference sampling and as
// the game draws, and the frames of the two are compared.
int Work(const std::vector<int>& ids, SharedTable& table, Figures* slots, int threads, int cap, bool reference) {
    plat::SetComposeThreads(1);  // no band threads before the copies are made
    RunOptions options;
    options.headless = true;
    options.seedGiven = true;
    options.seed = 1;
    options.start = kBattle;
    options.party = kParty;
    options.cast = std::to_string(kPlannedCast);
    StartPlan plan;
    std::string error;
    if (!ParseStartPlan(options, plan, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    SetRunOptions(options);
    SeedRandom(options.seed);
    UseMemorySaveFiles(true);
    SetSaveRoot("");
    GameObjects g;
    if (StartUp(g, false) != 0) return 1;
    CSystem& sys = *g.system;
    sys.blurStrength = 80;
    sys.glowStrength = 10;
    sys.dungeonEffectOff = 0;
    StartSession session(plan);
    if (!session.Begin(g, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    // Up to the frame after which the planned command would be taken; the
    // effect on for the last frames, so its first use is paid before.
    CBattle& b = *g.battle;
    for (int frame = 1;; ++frame) {
        sys.screenEffect = 1;
        if (!RunFrame(g) || frame > kLeadFrames) {
            std::fprintf(stderr, "the battle did not reach its first command\n");
            return 1;
        }
        if (session.castPending() && b.state == BATTLE_COMMAND && b.menuState == CommandMenuState::MENU_MAIN) break;
        session.AfterFrame(g);
    }
    for (size_t i = table.next++; i < ids.size(); i = table.next++) {
        Figures& out = slots[i];
        out.id = ids[i];
        FILE* files[2] = {nullptr, nullptr};
        bool played = true;
        for (int run = 0; run < (reference ? 2 : 1); ++run) {
            if (reference && (files[run] = std::tmpfile()) == nullptr) return 1;
            std::fflush(stdout);
            std::fflush(stderr);
            const pid_t pid = fork();
            if (pid < 0) return 1;
            if (pid == 0) {
                plat::UseReferenceSampling(reference && run == 0);
                _exit(PlayCopy(g, session, ids[i], threads, cap, out, files[run]));
            }
            int status = 0;
            waitpid(pid, &status, 0);
            played = played && WIFEXITED(status) && WEXITSTATUS(status) == 0;
        }
        if (out.built && !played) std::fprintf(stderr, "action %d: its play was not seen\n", ids[i]);
        if (reference && out.built && played) {
            out.difference = bench::CompareFrameFiles(files[0], files[1]);
            out.compared = out.difference.frames == out.frames;
        }
        for (FILE* f : files)
            if (f != nullptr) std::fclose(f);
    }
    return 0;
}

double WallSeconds() { return WallMs() / 1000.0; }

// Every id of `ids` timed on `threads`, on `jobs` worker processes. False
// when a worker failed.
// With `peerAt` (one for each id, in the order of `ids`), each copy records
// that timed frame for the peer figure.
bool Measure(const std::vector<int>& ids, int threads, int jobs, int cap, std::vector<Figures>& figures,
             bool reference = false, const std::vector<int>& peerAt = {}) {
    const size_t bytes = sizeof(SharedTable) + ids.size() * sizeof(Figures);
    void* memory = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) {
        std::perror("mmap");
        return false;
    }
    auto* table = new (memory) SharedTable();
    auto* slots = reinterpret_cast<Figures*>(static_cast<char*>(memory) + sizeof(SharedTable));
    for (size_t i = 0; i < ids.size(); i++) {
        new (&slots[i]) Figures();
        slots[i].peerAt = i < peerAt.size() ? peerAt[i] : -1;
    }
    std::fflush(stdout);
    std::vector<pid_t> workers;
    for (int k = 0; k < jobs; k++) {
        const pid_t pid = fork();
        if (pid < 0) break;
        if (pid == 0) _exit(Work(ids, *table, slots, threads, cap, reference));
        workers.push_back(pid);
    }
    int failed = workers.empty() ? 1 : 0;
    for (const pid_t pid : workers) {
        int status = 0;
        waitpid(pid, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) failed++;
    }
    figures.clear();
    for (size_t i = 0; i < ids.size(); i++)
        if (slots[i].built) figures.push_back(slots[i]);
    munmap(memory, bytes);
    if (failed != 0) std::fprintf(stderr, "%d worker(s) failed\n", failed);
    return failed == 0;
}

void PrintHeader() {
    std::printf("%6s %6s %8s %8s %8s %5s %5s %8s  %-16s  %s\n", "id", "frames", "median", "p99", "max", "at", "over",
                "load", "hash", "name");
}

void PrintRow(const Figures& f) {
    if (!f.played) {
        std::printf("%6d  not played  %s\n", f.id, f.name);
        return;
    }
    std::printf("%6d %5d%s %8.2f %8.2f %8.2f %5d %5d %8.2f  %016llx  %s\n", f.id, f.frames, f.capped ? "+" : " ",
                f.median, f.p99, f.max, f.maxFrame, f.over, f.load, f.hash, f.name);
}

// "ID" or "FIRST-LAST", joined by commas, into the ids of the factory's
// blocks that they name.
bool ParseIds(const char* text, std::vector<int>& ids) {
    const char* p = text;
    while (*p != '\0') {
        char* end = nullptr;
        const long first = std::strtol(p, &end, 10);
        if (end == p) return false;
        long last = first;
        p = end;
        if (*p == '-') {
            const char* rest = p + 1;
            last = std::strtol(rest, &end, 10);
            if (end == rest || last < first) return false;
            p = end;
        }
        for (const IdRange& r : kIdRanges)
            for (long id = std::max<long>(r.first, first); id <= std::min<long>(r.last, last); id++)
                ids.push_back(static_cast<int>(id));
        if (*p == ',') ++p;
        else if (*p != '\0') return false;
    }
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    return true;
}

// The budget an action's 99th percentile is held to on `threads`: a frame's
// time on four threads and more; on two, two frames' time and on one,
// three, where the window's pacing steps the game 60 times a second
// composing every second or third frame.
int TargetFrames(int threads) { return threads >= 4 ? 1 : threads >= 2 ? 2 : 3; }
double TargetMs(int threads) { return kBudgetMs * TargetFrames(threads); }

// The actions' frames as the game draws them against the reference
// sampling; the exit status: 1 when one is out of bounds.
int AgainstReference(const std::vector<Figures>& figures) {
    std::printf("every timed frame of each action drawn as the game draws it against the reference sampling\n"
                "(one thread, effect on): frames compared, pixels differing, the largest difference in a channel\n"
                "(at most %d) and the lowest PSNR of a frame over its colour channels (at least %.0f dB)\n",
                bench::kMostStep, bench::kLeastPsnr);
    int failed = 0;
    bench::FrameDifference worst;
    for (const Figures& f : figures) {
        std::printf("%6d", f.id);
        if (f.compared) {
            bench::PrintDifference(f.difference);
            worst.most = std::max(worst.most, f.difference.most);
            worst.leastPsnr = std::min(worst.leastPsnr, f.difference.leastPsnr);
        } else {
            std::printf(" %-48s", "failed");
        }
        std::printf("  %s\n", f.name);
        failed += !f.compared || !bench::WithinBounds(f.difference);
    }
    std::printf("%zu actions, %d out of bounds or failed; the largest difference %d, the lowest PSNR %.1f dB\n",
                figures.size(), failed, worst.most, worst.leastPsnr);
    return failed == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    int top = 20, cap = 600, threads = 1, jobs = 0, heaviest = 0;
    bool reference = false;
    std::vector<int> ids;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--top" && i + 1 < argc) {
            top = std::max(1, std::atoi(argv[++i]));
        } else if (arg == "--cap" && i + 1 < argc) {
            cap = std::max(1, std::atoi(argv[++i]));
        } else if (arg == "--ids" && i + 1 < argc && ParseIds(argv[i + 1], ids)) {
            ++i;
        } else if (arg == "--threads" && i + 1 < argc) {
            threads = std::clamp(std::atoi(argv[++i]), 1, plat::kMostThreads);
        } else if (arg == "--jobs" && i + 1 < argc) {
            jobs = std::clamp(std::atoi(argv[++i]), 1, 8);
        } else if (arg == "--heaviest" && i + 1 < argc) {
            heaviest = std::max(1, std::atoi(argv[++i]));
        } else if (arg == "--frame-times") {
            gFrameTimes = true;
        } else if (arg == "--against-reference") {
            reference = true;
        } else {
            std::fprintf(stderr,
                         "usage: bench_spells [--threads N] [--ids LIST] [--heaviest K] [--top N] [--cap FRAMES]"
                         " [--jobs N] [--frame-times] [--against-reference]\n");
            return 2;
        }
    }
    if (reference && ids.empty() && heaviest == 0) heaviest = 20;
    if (ids.empty()) ParseIds("0-99999", ids);
    if (reference) threads = 1;
    if (jobs == 0) jobs = threads > 1 ? 1 : 4;

    const double start = WallSeconds();
    std::vector<Figures> figures;
    if (heaviest > 0) {
        if (!Measure(ids, 1, 4, cap, figures)) return 1;
        std::stable_sort(figures.begin(), figures.end(),
                         [](const Figures& a, const Figures& b) { return a.p99 > b.p99; });
        if (static_cast<int>(figures.size()) > heaviest) figures.resize(heaviest);
        ids.clear();
        for (const Figures& f : figures) ids.push_back(f.id);
        std::sort(ids.begin(), ids.end());
        std::printf("the %zu actions of the heaviest 99th percentile on one thread (%.0f s):", ids.size(),
                    WallSeconds() - start);
        for (const int id : ids) std::printf(" %d", id);
        std::printf("\n");
    }
    if (!Measure(ids, threads, jobs, cap, figures, reference)) return 1;
    if (reference) return AgainstReference(figures);
    int frames = 0, capped = 0, overP99 = 0, overAny = 0, overTarget = 0, unplayed = 0;
    for (const Figures& f : figures) {
        frames += f.frames;
        capped += f.capped;
        overP99 += f.p99 > kBudgetMs;
        overAny += f.over > 0;
        overTarget += f.p99 > TargetMs(threads);
        unplayed += !f.played;
    }
    std::printf("%zu actions, %d frames timed (cap %d; %d reached it, marked +); %d worker(s), %.0f s\n"
                "ms per whole frame of the action's play (%s, party %s, effect on), %s; over: frames above %.1f ms\n",
                figures.size(), frames, cap, capped, jobs, WallSeconds() - start, kBattle, kParty,
                threads > 1 ? (std::to_string(threads) + " band threads, wall clock").c_str()
                            : "one thread, processor time",
                kBudgetMs);
    bench::PrintProcessor();
    std::printf("\nevery action\n");
    PrintHeader();
    for (const Figures& f : figures) PrintRow(f);
    std::stable_sort(figures.begin(), figures.end(), [](const Figures& a, const Figures& b) { return a.p99 > b.p99; });
    std::printf("\nheaviest 99th percentile\n");
    PrintHeader();
    for (int i = 0; i < top && i < static_cast<int>(figures.size()); i++) PrintRow(figures[i]);
    // The peer: the heaviest frame of each of the ten heaviest actions played
    // again on one thread, its draw calls recorded and replayed with bare
    // pixman.
    std::vector<int> peerIds, peerFrames;
    for (const Figures& f : figures) {
        if (static_cast<int>(peerIds.size()) == kPeerActions) break;
        if (!f.played) continue;
        peerIds.push_back(f.id);
        peerFrames.push_back(f.maxFrame);
    }
    std::vector<Figures> again;
    if (!peerIds.empty() && Measure(peerIds, 1, 1, cap, again, false, peerFrames)) {
        std::printf("\npeer: the heaviest frame of each of the %zu heaviest actions, its draw calls onto the screen\n"
                    "replayed with bare pixman (left out: text, filters, copies, other targets), against this\n"
                    "program's whole frame on one thread (ratio: this program's time over pixman's)\n",
                    peerIds.size());
        std::printf("%6s %5s %6s %6s %10s %10s %7s %8s\n", "id", "frame", "calls", "left", "pixman ms", "own ms",
                    "ratio", "slower");
        double worst = 0;
        for (const Figures& p : again) {
            if (p.peerPixmanMs <= 0) {
                std::printf("%6d  not replayed\n", p.id);
                continue;
            }
            const double ratio = p.peerOwnMs / p.peerPixmanMs;
            worst = std::max(worst, ratio);
            std::printf("%6d %5d %6d %6d %10.2f %10.2f %7.2f %7.1fx\n", p.id, p.peerAt, p.peerReplayed, p.peerSkipped,
                        p.peerPixmanMs, p.peerOwnMs, ratio, 1.0 / ratio);
        }
        if (worst > 0)
            std::printf("the highest ratio %.2f: pixman at least %.1f times slower on these frames\n", worst,
                        1.0 / worst);
    }
    std::printf("\nactions over budget: %d with the 99th percentile over %.1f ms, %d with any frame over it; "
                "%d over %.1f ms (the target on %d thread%s: %d frame%s time)%s\n",
                overP99, kBudgetMs, overAny, overTarget, TargetMs(threads), threads, threads > 1 ? "s" : "",
                TargetFrames(threads), TargetFrames(threads) > 1 ? "s'" : "'s",
                unplayed > 0 ? (", " + std::to_string(unplayed) + " not played").c_str() : "");
    return unplayed == 0 ? 0 : 1;
}
