// Milliseconds of processor time per animation frame of every battle action
// the spell factory builds (character spells, the basic actions and the
// enemy skills), drawn with rasterising on over a real battle screen.
//
// The run starts a battle the way `game --headless --start battle:...`
// does, with the archives beside the program, plays its first frames and
// keeps the composed screen. Then, for each id, the action is built through
// the battle as the turn flow builds it (a party member casts the character
// spells and basic actions, the middle enemy the enemy skills; each at an
// opponent, or at an ally for the actions aimed at the caster's side) and
// its Animate is called frame by frame from 0 until it reports the end, at
// most --cap frames. Each animation plays twice: first with rasterising off,
// so its pictures are read and decoded once and the timed pass pays only
// what a second showing pays; then timed, each frame over a fresh copy of
// the battle screen, its figure this thread's processor time.
//
// A frame in which the action loads pictures or sounds (its handles go from
// none to some) still reads them from the archives: its figure is shown
// apart, as the load column (the heaviest such frame), and left out of the
// drawing figures. Prints the ids with the heaviest single drawing frame and
// those with the heaviest median drawing frame: frames played, median, 99th
// percentile and maximum, the frame of the maximum (counted from 0, as
// Animate counts) and the load column.
//
// The ids are shared out among worker processes, each with its own start-up
// and battle, taking the next id when done with one.
//
// Usage: bench_spells [--top N] [--only FIRST-LAST] [--cap FRAMES] [--jobs N] [--all]
//   --top N             rows of each table (default 20)
//   --only FIRST-LAST   the ids in that range only (one id: --only ID)
//   --cap FRAMES        the frames played at most per action (default 600)
//   --jobs N            worker processes, 1-4 (default 4; 1 for the quietest figures)
//   --all               also every id's line, in id order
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
#include "battle/battle.h"
#include "platform/draw_record.h"
#include "platform/platform.h"
#include "spells/spell.h"

namespace {

double ThreadMs() {
    timespec ts;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return ts.tv_sec * 1000.0 + ts.tv_nsec / 1e6;
}

// The blocks of ids the factory serves (see spells/spell_factory.cpp).
struct IdRange {
    int first, last;
};
const IdRange kIdRanges[] = {{500, 899}, {1300, 1499}, {10000, 10099}, {20000, 20699}};

// The battle the actions play in: three enemies in slots 12-14 and four
// members in the front row.
const char* const kBattle = "battle:101,102,103";
const char* const kParty = "1,2,3,4:40";
constexpr int kSetupFrames = 120;  // frames of the battle played before the screen is kept
constexpr int kMember = 0, kAllyMember = 1;
constexpr int kEnemy = 13, kAllyEnemy = 12;

// One id's figures, written by a worker into the table the processes share.
struct Figures {
    int id = 0;
    bool built = false;   // the factory has a class for the id
    char name[96] = {};   // UTF-8
    int frames = 0;       // frames played before the end
    bool capped = false;  // the cap came before the end
    double median = 0, p99 = 0, max = 0;  // the drawing frames
    int maxFrame = 0;
    double load = 0;  // the heaviest frame that loaded assets
};

bool AimsAtOwnSide(int targetKind) {
    return targetKind == TARGET_ONE_ALLY || targetKind == TARGET_ALLY_ROW || targetKind == TARGET_ALLY_ROW_ALT ||
           targetKind == TARGET_ALL_ALLIES || targetKind == TARGET_SELF;
}

// The draw state and the screen shake as the battle leaves them between frames.
void PlainState(CSystem& sys) {
    SetBlendMode(BLEND_NONE, 255);
    SetDrawBrightness(255, 255, 255);
    sys.shakeAmplitude = 0;
}

// The picture and sound handles the action holds.
int HeldAssets(const CSpell& s) {
    int n = 0;
    for (int k = 0; k < SPELL_HANDLE_COUNT; k++) n += (s.imageHandles[k] != 0) + (s.soundHandles[k] != 0);
    return n;
}

// Builds the action as the turn flow does, with its caster and target.
CSpell* Build(CBattle& b, int id, int actor, int target) {
    b.actorSlot = actor;
    b.targetSlot = target;
    b.CreateSpell(id, 1, &b);
    return b.currentSpell;
}

class Bench {
public:
    Bench(GameObjects& g, int cap) : g_(g), cap_(cap) {
        int w = 0, h = 0;
        const uint32_t* px = GetImagePixels(SCREEN_BACK, &w, &h);
        if (px != nullptr) screen_.assign(px, px + static_cast<size_t>(w) * h);
    }

    bool HasScreen() const { return !screen_.empty(); }

    // False when the factory builds nothing for the id.
    bool Measure(int id, Figures& out) {
        CBattle& b = *g_.battle;
        const bool enemySkill = id >= 20000;
        const int actor = enemySkill ? kEnemy : kMember;
        CSpell* s = Build(b, id, actor, enemySkill ? kMember : kEnemy);
        if (s == nullptr) return false;
        if (AimsAtOwnSide(s->targetKind)) {
            const int target = s->targetKind == TARGET_SELF ? actor : enemySkill ? kAllyEnemy : kAllyMember;
            s = Build(b, id, actor, target);
        }
        out.id = id;
        out.built = true;
        std::snprintf(out.name, sizeof out.name, "%s", SjisToUtf8(s->name).c_str());

        // The first showing: loads and decodes, no pixels.
        SetRasterising(false);
        SeedRandom(static_cast<uint32_t>(id));
        Play(s, nullptr, nullptr);
        SetRasterising(true);
        ClearScreen();

        // The timed showing, of the same random draws.
        s = Build(b, id, b.actorSlot, b.targetSlot);
        SeedRandom(static_cast<uint32_t>(id));
        std::vector<double> ms;
        std::vector<bool> loads;
        out.capped = !Play(s, &ms, &loads);
        out.frames = static_cast<int>(ms.size());
        // The drawing frames alone, and the frame of their maximum.
        std::vector<double> drawing;
        for (size_t f = 0; f < ms.size(); f++) {
            if (loads[f]) {
                out.load = std::max(out.load, ms[f]);
                continue;
            }
            if (drawing.empty() || ms[f] > out.max) {
                out.max = ms[f];
                out.maxFrame = static_cast<int>(f);
            }
            drawing.push_back(ms[f]);
        }
        ms = drawing;
        if (!ms.empty()) {
            std::sort(ms.begin(), ms.end());
            out.median = ms[ms.size() / 2];
            out.p99 = ms[std::min(ms.size() - 1, static_cast<size_t>(ms.size() * 0.99))];
            out.max = ms.back();
        }
        b.DeleteCurrentSpell();
        return true;
    }

private:
    // Animate from frame 0 until the end or the cap; with `ms`, each frame
    // drawn over the kept screen and timed (the end frame, which only
    // releases, is not counted), and in `loads` whether it loaded assets.
    // True when the end came.
    bool Play(CSpell* s, std::vector<double>* ms, std::vector<bool>* loads) {
        for (int f = 0; f < cap_; f++) {
            PlainState(*g_.system);
            if (ms != nullptr) RestoreScreen();
            const int before = HeldAssets(*s);
            const double t0 = ThreadMs();
            const int result = s->Animate(f);
            const double t1 = ThreadMs();
            if (result == ANIM_DONE) {
                PlainState(*g_.system);
                return true;
            }
            if (ms != nullptr) {
                ms->push_back(t1 - t0);
                loads->push_back(HeldAssets(*s) > before);
            }
        }
        s->ReleaseAssets();
        PlainState(*g_.system);
        return false;
    }

    void RestoreScreen() {
        int w = 0, h = 0;
        uint32_t* px = GetImagePixels(SCREEN_BACK, &w, &h);
        if (px != nullptr && static_cast<size_t>(w) * h == screen_.size())
            std::memcpy(px, screen_.data(), screen_.size() * sizeof(uint32_t));
    }

    GameObjects& g_;
    int cap_;
    std::vector<uint32_t> screen_;
};

void PrintHeader() {
    std::printf("%6s %6s %8s %8s %8s %5s %8s  %s\n", "id", "frames", "median", "p99", "max", "at", "load", "name");
}

void PrintRow(const Figures& f) {
    std::printf("%6d %5d%s %8.3f %8.3f %8.3f %5d %8.3f  %s\n", f.id, f.frames, f.capped ? "+" : " ", f.median, f.p99,
                f.max, f.maxFrame, f.load, f.name);
}

template <class Key>
void PrintTop(const char* title, std::vector<Figures> all, int top, Key key) {
    std::stable_sort(all.begin(), all.end(), [&](const Figures& a, const Figures& b) { return key(a) > key(b); });
    std::printf("\n%s\n", title);
    PrintHeader();
    for (int i = 0; i < top && i < static_cast<int>(all.size()); i++) PrintRow(all[i]);
}

bool ParseRange(const char* text, int& first, int& last) {
    char* end = nullptr;
    first = static_cast<int>(std::strtol(text, &end, 10));
    if (end == text) return false;
    if (*end == '\0') {
        last = first;
        return true;
    }
    if (*end != '-') return false;
    const char* rest = end + 1;
    last = static_cast<int>(std::strtol(rest, &end, 10));
    return end != rest && *end == '\0' && first <= last;
}

// The table the worker processes share: the next id to take, and the
// figures of every id, one slot each, after it.
struct SharedTable {
    std::atomic<size_t> next{0};
    std::atomic<long long> cpuMs{0};  // the workers' processor time, in all
};

// A worker process: its own start-up and battle, then ids taken from the
// table until none is left. Returns the process's exit status.
int Work(const std::vector<int>& ids, SharedTable& table, Figures* slots, int cap) {
    RunOptions options;
    options.headless = true;
    options.seedGiven = true;
    options.seed = 1;
    options.start = kBattle;
    options.party = kParty;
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
    g.system->screenEffect = 0;
    StartSession session(plan);
    if (!session.Begin(g, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    for (int frame = 1; frame <= kSetupFrames; ++frame) {
        if (!RunFrame(g)) {
            std::fprintf(stderr, "the battle ended before its screen was kept\n");
            return 1;
        }
        session.AfterFrame(g);
    }
    Bench bench(g, cap);
    if (!bench.HasScreen()) {
        std::fprintf(stderr, "no screen to draw over\n");
        return 1;
    }
    SetDrawTarget(SCREEN_BACK);
    const double start = ThreadMs();
    for (size_t i = table.next++; i < ids.size(); i = table.next++) bench.Measure(ids[i], slots[i]);
    table.cpuMs += static_cast<long long>(ThreadMs() - start);
    return 0;
}

double WallSeconds() {
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec + ts.tv_nsec / 1e9;
}

}  // namespace

int main(int argc, char** argv) {
    int top = 20, cap = 600, jobs = 4, first = 0, last = 1 << 30;
    bool all = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--top" && i + 1 < argc) {
            top = std::max(1, std::atoi(argv[++i]));
        } else if (arg == "--cap" && i + 1 < argc) {
            cap = std::max(1, std::atoi(argv[++i]));
        } else if (arg == "--only" && i + 1 < argc && ParseRange(argv[i + 1], first, last)) {
            ++i;
        } else if (arg == "--jobs" && i + 1 < argc) {
            jobs = std::clamp(std::atoi(argv[++i]), 1, 4);
        } else if (arg == "--all") {
            all = true;
        } else {
            std::fprintf(stderr, "usage: bench_spells [--top N] [--only FIRST-LAST] [--cap FRAMES] [--jobs N] [--all]\n");
            return 2;
        }
    }

    // The ids to try, in order; the workers take them one at a time.
    std::vector<int> ids;
    for (const IdRange& r : kIdRanges)
        for (int id = std::max(r.first, first); id <= std::min(r.last, last); id++) ids.push_back(id);
    const size_t bytes = sizeof(SharedTable) + ids.size() * sizeof(Figures);
    void* memory = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) {
        std::perror("mmap");
        return 1;
    }
    auto* table = new (memory) SharedTable();
    auto* slots = reinterpret_cast<Figures*>(static_cast<char*>(memory) + sizeof(SharedTable));
    for (size_t i = 0; i < ids.size(); i++) new (&slots[i]) Figures();

    const double start = WallSeconds();
    std::fflush(stdout);
    std::vector<pid_t> workers;
    for (int k = 0; k < jobs; k++) {
        const pid_t pid = fork();
        if (pid < 0) break;
        if (pid == 0) _exit(Work(ids, *table, slots, cap));
        workers.push_back(pid);
    }
    int failed = workers.empty() ? 1 : 0;
    for (const pid_t pid : workers) {
        int status = 0;
        waitpid(pid, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) failed++;
    }
    if (failed != 0) {
        std::fprintf(stderr, "%d worker(s) failed\n", failed);
        return 1;
    }
    std::vector<Figures> figures;
    for (size_t i = 0; i < ids.size(); i++) {
        if (slots[i].built) figures.push_back(slots[i]);
    }
    const double cpu = table->cpuMs.load() / 1000.0;
    const double seconds = WallSeconds() - start;
    int frames = 0, capped = 0;
    for (const Figures& f : figures) {
        frames += f.frames;
        capped += f.capped;
    }
    std::printf("%zu actions, %d frames timed (cap %d; %d reached it, marked +); %d worker(s), %.0f s, %.0f s of CPU\n"
                "ms of CPU per animation frame over the battle screen (%s, party %s)\n",
                figures.size(), frames, cap, capped, static_cast<int>(workers.size()), seconds, cpu, kBattle,
                kParty);
    if (all) {
        std::printf("\nevery action\n");
        PrintHeader();
        for (const Figures& f : figures) PrintRow(f);
    }
    PrintTop("heaviest single drawing frame", figures, top, [](const Figures& f) { return f.max; });
    PrintTop("heaviest median drawing frame", figures, top, [](const Figures& f) { return f.median; });
    return 0;
}
