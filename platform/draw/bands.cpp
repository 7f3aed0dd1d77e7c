#include "platform/draw/bands.h"

#include "platform/draw/draw_queue.h"

#include <linux/futex.h>
#include <sched.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdint>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace plat {
namespace {

// The policy of the pool, in one place.
//
// A job of at least the caller's grain is cut into pieces of an eighth of
// it (some 8K pixels of a draw, tens of microseconds of work): taking a
// piece costs a compare-and-swap, and pieces well below a thread's share
// let the threads that are free do the work of those that start late.
constexpr int kGrainShare = 8;
// Pieces of one job, at most, for each thread.
constexpr int kPiecesPerThread = 4;
// Waiting for work, a worker pauses this long, then for up to kWorkerSpin
// gives its processor to any thread that is ready to run before it sleeps
// until woken: a frame's draws come microseconds apart, and between frames
// the workers sleep. The caller waits for the last pieces of a job the
// same way for up to kCallerSpin before it sleeps until they are done.
constexpr std::chrono::microseconds kPauseSpin{20};
constexpr std::chrono::microseconds kWorkerSpin{500};
constexpr std::chrono::microseconds kCallerSpin{500};

// The processors this process may run on (the affinity mask a container or
// `taskset` sets), else those of the machine. Read once: large draws ask on
// every call.
int DefaultThreads() {
    static const int threads = [] {
        int n = 0;
        cpu_set_t set;
        if (sched_getaffinity(0, sizeof set, &set) == 0) n = CPU_COUNT(&set);
        if (n <= 0) n = static_cast<int>(std::thread::hardware_concurrency());
        return std::clamp(n, 1, kMostThreads);
    }();
    return threads;
}

int requested = 0;  // 0: the default

uint32_t* Word(std::atomic<uint32_t>& a) { return reinterpret_cast<uint32_t*>(&a); }

void FutexWait(std::atomic<uint32_t>& word, uint32_t expected) {
    syscall(SYS_futex, Word(word), FUTEX_WAIT_PRIVATE, expected, nullptr, nullptr, 0);
}

void FutexWake(std::atomic<uint32_t>& word, int n) {
    syscall(SYS_futex, Word(word), FUTEX_WAKE_PRIVATE, n, nullptr, nullptr, 0);
}

// Waits until `ready` holds or `spin` has passed (false): first with pauses,
// the clock read once every few dozen, then giving the processor to any
// other thread ready to run on it, so that on a machine with more threads
// than free processors the wait does not keep a worker that holds a piece,
// or the game itself, off the processor.
template <class Ready>
bool SpinUntil(std::chrono::microseconds spin, Ready ready) {
    const auto start = std::chrono::steady_clock::now();
    const auto yieldFrom = start + std::min(spin, kPauseSpin), until = start + spin;
    for (;;) {
        for (int k = 0; k < 32; ++k) {
            if (ready()) return true;
#if defined(__x86_64__)
            _mm_pause();
#endif
        }
        const auto now = std::chrono::steady_clock::now();
        if (now >= until) return ready();
        if (now >= yieldFrom) sched_yield();
    }
}

// The workers of one process: a forked child starts its own (threads do not
// survive a fork).
//
// A job is posted as a ticket (generation, pieces, next piece); a thread
// takes a piece by moving `next` on, so the calling thread and the workers
// that are awake share the pieces, and one that comes late finds none left.
// The generation keeps a stale ticket from taking a piece of a later job,
// and a job stays posted until its last piece is done.
class Pool {
public:
    // As many workers as can be started, up to `workers`: when the system
    // refuses a thread the pool works with those it has (none at worst, the
    // caller then doing every piece), and says so once a process.
    explicit Pool(int workers) : pid(getpid()), wanted(workers) {
        try {
            for (int k = 0; k < workers; ++k) threads.emplace_back([this] { Loop(); });
        } catch (const std::system_error&) {
            static bool said = false;
            if (!said)
                std::fprintf(stderr, "cannot start a thread: the frames are drawn on %d of %d threads\n",
                             Workers() + 1, workers + 1);
            said = true;
        }
    }
    ~Pool() {
        if (!Owned()) {
            // The threads belong to the parent: leave them alone.
            for (std::thread& t : threads) t.detach();
            return;
        }
        stop.store(true);
        posted.fetch_add(1);
        FutexWake(posted, static_cast<int>(threads.size()));
        for (std::thread& t : threads) t.join();
    }
    int Workers() const { return static_cast<int>(threads.size()); }
    // The workers asked for when the pool was made.
    int Wanted() const { return wanted; }
    bool Owned() const { return pid == getpid(); }

    // One caller at a time: a second one (another thread drawing at the
    // same time) does its job alone.
    bool TryTake() { return !busy.exchange(true, std::memory_order_acquire); }
    void Release() { busy.store(false, std::memory_order_release); }

    void Run(int count, int pieces, BandWork work, void* context) {
        Post(count, pieces, work, context);
        Join();
    }

    // Posts a job for the workers awake to start on; Join has the caller
    // take the pieces left, waits for the last and lets the pool go.
    void Post(int count, int pieces, BandWork work, void* context) {
        jobWork.store(work, std::memory_order_relaxed);
        jobContext.store(context, std::memory_order_relaxed);
        jobCount.store(count, std::memory_order_relaxed);
        done.store(0, std::memory_order_relaxed);
        generation += 1;
        ticket.store(static_cast<uint64_t>(generation) << 32 | static_cast<uint64_t>(pieces) << 16,
                     std::memory_order_release);
        posted.fetch_add(1);
        // With every worker asleep the caller wakes the first; else the
        // workers awake wake the others.
        if (sleepers.load() == Workers()) WakeHelper();
        postedPieces = static_cast<uint32_t>(pieces);
    }
    void Join() {
        const uint32_t pieces = postedPieces;
        inBand = true;
        TakePieces();
        inBand = false;
        const auto finished = [&] { return done.load(std::memory_order_acquire) == pieces; };
        if (!SpinUntil(kCallerSpin, finished)) {
            callerAsleep.store(true);
            for (uint32_t d; (d = done.load()) != pieces;) FutexWait(done, d);
            callerAsleep.store(false);
        }
        Release();
    }

private:
    void Loop() {
        uint32_t seen = 0;
        for (;;) {
            const auto changed = [&] { return posted.load(std::memory_order_acquire) != seen; };
            if (!SpinUntil(kWorkerSpin, changed)) {
                sleepers.fetch_add(1);
                while (!changed()) FutexWait(posted, seen);
                sleepers.fetch_sub(1);
            }
            seen = posted.load(std::memory_order_acquire);
            if (stop.load()) return;
            WakeHelper();
            inBand = true;
            TakePieces();
            inBand = false;
        }
    }

    // Wakes up to two sleeping workers while the job has more pieces left
    // than the workers awake can start: each one woken wakes two more, so
    // no thread pays for waking them all and the last wakes a few steps
    // after the first.
    void WakeHelper() {
        const int asleep = sleepers.load();
        if (asleep == 0) return;
        const uint64_t t = ticket.load(std::memory_order_relaxed);
        const int left = static_cast<int>((t >> 16) & 0xFFFF) - static_cast<int>(t & 0xFFFF);
        const int wanted = left - (Workers() - asleep);
        if (wanted > 0) FutexWake(posted, std::min(wanted, 2));
    }

    // Takes pieces of the posted job until none is left.
    void TakePieces() {
        uint64_t t = ticket.load(std::memory_order_acquire);
        for (;;) {
            const uint32_t pieces = static_cast<uint32_t>(t >> 16) & 0xFFFF, next = static_cast<uint32_t>(t) & 0xFFFF;
            if (next >= pieces) return;
            if (!ticket.compare_exchange_weak(t, t + 1, std::memory_order_acquire, std::memory_order_acquire))
                continue;
            const long long count = jobCount.load(std::memory_order_relaxed);
            const int first = static_cast<int>(count * next / pieces);
            const int last = static_cast<int>(count * (next + 1) / pieces);
            if (first < last)
                jobWork.load(std::memory_order_relaxed)(jobContext.load(std::memory_order_relaxed), first, last);
            if (done.fetch_add(1) + 1 == pieces && callerAsleep.load()) FutexWake(done, 1);
            t = ticket.load(std::memory_order_acquire);
        }
    }

public:
    static thread_local bool inBand;

private:
    pid_t pid;
    int wanted;
    std::vector<std::thread> threads;
    std::atomic<BandWork> jobWork{nullptr};
    std::atomic<void*> jobContext{nullptr};
    std::atomic<int> jobCount{0};
    uint32_t generation = 0;    // the caller's alone
    uint32_t postedPieces = 0;  // the caller's alone
    alignas(64) std::atomic<uint64_t> ticket{0};
    alignas(64) std::atomic<uint32_t> posted{0};  // moves on with each job; sleeping workers wait on it
    std::atomic<int> sleepers{0};
    std::atomic<bool> stop{false};
    alignas(64) std::atomic<uint32_t> done{0};  // pieces finished; the caller may sleep on it
    std::atomic<bool> callerAsleep{false};
    std::atomic<bool> busy{false};
};

thread_local bool Pool::inBand = false;

Pool* pool = nullptr;
std::mutex poolMutex;
// The pool this thread took by StartOnWorkers, until JoinWorkers.
thread_local Pool* started = nullptr;

// The pool for `threads`, taken for one job; none when another thread has
// it.
Pool* TakePool(int threads) {
    std::lock_guard<std::mutex> lock(poolMutex);
    if (pool != nullptr && (!pool->Owned() || pool->Wanted() != threads - 1)) {
        // A pool inherited through a fork is dropped without touching its
        // threads, which live only in the parent.
        if (pool->Owned()) {
            if (!pool->TryTake()) return nullptr;
            delete pool;
        }
        pool = nullptr;
    }
    if (pool == nullptr) pool = new Pool(threads - 1);
    return pool->TryTake() ? pool : nullptr;
}

}  // namespace

void SetComposeThreads(int n) {
    FinishDraws();
    requested = n < 1 ? 0 : std::min(n, kMostThreads);
}

int ComposeThreads() { return requested > 0 ? requested : DefaultThreads(); }

bool InBand() { return Pool::inBand; }

bool StartOnWorkers(int seats, BandWork work, void* context) {
    if (seats < 2 || Pool::inBand || started != nullptr) return false;
    const int threads = ComposeThreads();
    if (threads <= 1) return false;
    Pool* p = TakePool(threads);
    if (p == nullptr) return false;
    if (p->Workers() == 0) {
        // No worker could be started: nothing would run before the join.
        p->Release();
        return false;
    }
    started = p;
    p->Post(seats, std::min(seats, 0xFFFF), work, context);
    return true;
}

void JoinWorkers() {
    Pool* p = started;
    if (p == nullptr) return;
    started = nullptr;
    p->Join();
}

void ForBandsCalling(int count, int minRows, BandWork work, void* context) {
    if (count <= 0) return;
    // The pool is the queue's while its draws run ahead.
    if (started != nullptr && !Pool::inBand) FinishDraws();
    const int threads = ComposeThreads();
    const int grain = std::max(1, minRows / kGrainShare);
    const int pieces = std::min({count / grain, threads * kPiecesPerThread, 0xFFFF});
    if (threads <= 1 || count < minRows || pieces <= 1 || Pool::inBand) {
        work(context, 0, count);
        return;
    }
    Pool* p = TakePool(threads);
    if (p == nullptr) {
        work(context, 0, count);
        return;
    }
    p->Run(count, pieces, work, context);
}

void ForBandsInPiecesCalling(int count, int minRows, int pieceRows, BandWork work, void* context) {
    if (count <= 0) return;
    if (started != nullptr && !Pool::inBand) FinishDraws();
    const int threads = ComposeThreads();
    const int pieces = std::min((count + std::max(1, pieceRows) - 1) / std::max(1, pieceRows), 0xFFFF);
    Pool* p = threads <= 1 || count < minRows || pieces <= 1 || Pool::inBand ? nullptr : TakePool(threads);
    if (p == nullptr) {
        work(context, 0, count);
        return;
    }
    p->Run(count, pieces, work, context);
}

}  // namespace plat
