#include "platform/draw/draw_queue.h"

#include <linux/futex.h>
#include <sched.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <climits>
#include <utility>
#include <vector>

#include "platform/draw/bands.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace plat {
namespace {

struct QueuedDraw {
    int y0, y1;
    RowWork work;
};

// A queue this long is run before it takes another draw (a bound on what
// the queue holds; a frame makes some hundreds).
constexpr size_t kMostQueued = 4096;
static_assert(kMostQueued < (1u << 16), "QueueStamp counts the draws queued in 16 bits");
// The most rows of a piece the band threads take in turn (with many
// threads, fewer: four pieces a thread at least), so that when the draws
// crowd into a few rows (a burst on the ground, a beam) those are shared
// out too rather than left to the thread that takes their piece. Pieces of
// fewer rows would cost more than they share out: each thread would read
// again the texels of the rows beside its own.
constexpr int kQueueGrain = 16;
constexpr int kQueuePiecesPerThread = 4;
// The rows every draw passes over before the next draw, in a band of more
// (on one thread, all of them): few enough that they stay in the cache
// while the draws pass over them, enough that a draw's texels fetched for
// its rows below (the turned rows fetch ahead) are read before they leave
// it. Timed on one thread: a few per cent faster than 16 or 32.
constexpr int kQueuePass = 64;

// On several threads the workers run the draws that are final while the
// frame is still being drawn (the run ahead): a draw is final once another
// is queued after it (until then a repeat may still be left to it), unless
// a draw before it is held open (a run of added draws still taking draws).
// They start once this many draws are final, on a target of at least two
// pieces' rows...
constexpr uint32_t kRunAheadFrom = 8;
// ...and are handed the final draws this many at a time, or sooner once
// those cover the target's height in rows: each hand-over has every band
// that is waiting take its rows again.
constexpr uint32_t kRunAheadBatch = 8;
// The bands of the run ahead, at most (taller targets have taller bands).
constexpr int kMostBands = 256;

// A band of the run ahead: the draws run over its rows so far, and whether
// a thread is running them.
struct alignas(64) AheadBand {
    std::atomic<uint32_t> next{0};
    std::atomic<bool> taken{false};
};

struct RunAhead {
    bool on = false;     // the drawing thread's: the workers are started
    bool tried = false;  // the drawing thread's: started, or found no workers
    uint32_t handed = 0;        // the drawing thread's copy of `published`
    uint32_t counted = 0;       // the drawing thread's: final draws whose rows are counted
    uint64_t handedRows = 0;    // their rows, of those not handed over
    const QueuedDraw* draws = nullptr;
    int height = 0, rows = 0, bands = 0, seats = 0;
    // The draws the bands may run, and those (dropped) they may pass over.
    alignas(64) std::atomic<uint32_t> published{0};
    std::atomic<uint32_t> skipBefore{0};
    std::atomic<bool> closed{false};
    // Moves on with every hand-over; bands with nothing to do sleep on it.
    alignas(64) std::atomic<uint32_t> signal{0};
    std::atomic<int> sleepers{0};
    AheadBand band[kMostBands];
};

struct DrawQueue {
    const Image* target = nullptr;
    std::vector<QueuedDraw> draws;
    std::vector<std::shared_ptr<const Image>> held;
    bool running = false;
    bool on = true;
    // Counts the queue's runs and drops (QueueGeneration).
    uint64_t generation = 1;
    // The draw held open from (HoldLastQueued) while QueueStamp() is
    // holdStamp.
    uint32_t holdFrom = 0;
    uint64_t holdStamp = 0;
    RunAhead ahead;
};

DrawQueue& Queue() {
    static DrawQueue queue;
    return queue;
}

const Image* OwnerOf(const Image* image) { return image != nullptr && image->parent ? image->parent.get() : image; }

// Runs the draws [from, to) over band k's rows.
void RunBand(const RunAhead& a, int k, uint32_t from, uint32_t to) {
    const int top = k * a.rows, bottom = std::min(a.height, top + a.rows);
    for (uint32_t i = from; i < to; ++i) {
        const QueuedDraw& d = a.draws[i];
        const int lo = std::max(d.y0, top), hi = std::min(d.y1, bottom);
        if (lo < hi) d.work(lo - d.y0, hi - d.y0);
    }
}

// Waits (pausing, then giving the processor away, then asleep) until the
// signal moves on from `seen`.
void AwaitSignal(RunAhead& a, uint32_t seen) {
    for (int k = 0; k < 4096; ++k) {
        if (a.signal.load(std::memory_order_acquire) != seen) return;
#if defined(__SSE2__)
        _mm_pause();
#endif
        if (k >= 256 && k % 16 == 0) sched_yield();
    }
    a.sleepers.fetch_add(1);
    while (a.signal.load() == seen) syscall(SYS_futex, reinterpret_cast<uint32_t*>(&a.signal), FUTEX_WAIT_PRIVATE,
                                            seen, nullptr, nullptr, 0);
    a.sleepers.fetch_sub(1);
}

void Signal(RunAhead& a) {
    a.signal.fetch_add(1);
    if (a.sleepers.load() > 0)
        syscall(SYS_futex, reinterpret_cast<uint32_t*>(&a.signal), FUTEX_WAKE_PRIVATE, INT_MAX, nullptr, nullptr, 0);
}

// One seat of the run ahead: takes any band whose rows have draws left to
// run and runs them, until the queue is closed and no band is left. A band
// is run by one thread at a time and its draws in their order, so each
// pixel sees the draws in the order they came.
void AheadSeat(void* context, int seat, int) {
    RunAhead& a = *static_cast<RunAhead*>(context);
    int k = a.bands * seat / a.seats;
    for (;;) {
        const uint32_t seen = a.signal.load(std::memory_order_acquire);
        const bool closed = a.closed.load(std::memory_order_acquire);
        bool ran = false;
        for (int n = 0; n < a.bands; ++n, k = k + 1 == a.bands ? 0 : k + 1) {
            AheadBand& b = a.band[k];
            const uint32_t to = a.published.load(std::memory_order_acquire);
            if (b.next.load(std::memory_order_relaxed) >= to || b.taken.load(std::memory_order_relaxed) ||
                b.taken.exchange(true, std::memory_order_acquire))
                continue;
            const uint32_t from = std::max(b.next.load(std::memory_order_relaxed),
                                           std::min(to, a.skipBefore.load(std::memory_order_acquire)));
            if (from < to) RunBand(a, k, from, to);
            // `to` was read before the band was taken: another thread may
            // have run it further since, so the count only moves on.
            b.next.store(std::max(from, to), std::memory_order_relaxed);
            b.taken.store(false, std::memory_order_release);
            ran = true;
        }
        if (ran) continue;
        if (closed) return;
        AwaitSignal(a, seen);
    }
}

// Hands the draws before `upTo` (final) to the bands, starting them first
// if they are not running yet.
void HandOver(DrawQueue& q, uint32_t upTo, bool now) {
    RunAhead& a = q.ahead;
    if (!a.on) {
        if (a.tried || upTo < kRunAheadFrom) return;
        a.tried = true;
        const int threads = ComposeThreads();
        if (threads <= 1 || q.target == nullptr || q.target->height < 2 * kQueueGrain) return;
        // The draws stay where they are while the bands read them.
        if (q.draws.capacity() < kMostQueued) q.draws.reserve(kMostQueued);
        a.height = q.target->height;
        a.rows = std::clamp(a.height / (kQueuePiecesPerThread * threads), 1, kQueueGrain);
        a.rows = std::max(a.rows, (a.height + kMostBands - 1) / kMostBands);
        a.bands = (a.height + a.rows - 1) / a.rows;
        a.seats = threads;
        a.draws = q.draws.data();
        for (int k = 0; k < a.bands; ++k) {
            a.band[k].next.store(0, std::memory_order_relaxed);
            a.band[k].taken.store(false, std::memory_order_relaxed);
        }
        a.published.store(0, std::memory_order_relaxed);
        a.skipBefore.store(0, std::memory_order_relaxed);
        a.closed.store(false, std::memory_order_relaxed);
        a.handed = a.counted = 0;
        a.handedRows = 0;
        if (!StartOnWorkers(a.seats, AheadSeat, &a)) return;
        a.on = true;
        now = true;
    }
    if (upTo <= a.handed) return;
    for (; a.counted < upTo; ++a.counted)
        a.handedRows += static_cast<uint64_t>(q.draws[a.counted].y1 - q.draws[a.counted].y0);
    if (!now && upTo - a.handed < kRunAheadBatch && a.handedRows < static_cast<uint64_t>(a.height)) return;
    a.handed = upTo;
    a.handedRows = 0;
    a.published.store(upTo, std::memory_order_release);
    // A draw handed over may run from now on: a draw queued before this
    // one is no longer waiting to run (QueueGeneration).
    ++q.generation;
    Signal(a);
}

}  // namespace

void DrawRows(const Image& target, int y0, int y1, int grain, RowWork work) {
    if (y1 <= y0) return;
    DrawQueue& q = Queue();
    if (q.running || !q.on || InBand()) {
        FinishDraws();
        ForBands(y1 - y0, grain, work);
        return;
    }
    if (q.target != &target || q.draws.size() >= kMostQueued) FinishDraws();
    if (!q.draws.empty()) {
        // The draws queued before this one are final, but those a draw held
        // open still takes draws into.
        uint32_t final = static_cast<uint32_t>(q.draws.size());
        if (q.holdStamp == QueueStamp()) final = std::min(final, q.holdFrom);
        HandOver(q, final, false);
    }
    q.target = &target;
    q.draws.push_back({y0, y1, std::move(work)});
}

void HoldLastQueued() {
    DrawQueue& q = Queue();
    if (q.draws.empty()) return;
    q.holdFrom = static_cast<uint32_t>(q.draws.size() - 1);
    q.holdStamp = QueueStamp();
}

bool RenewHold(uint64_t stamp) {
    DrawQueue& q = Queue();
    if (q.holdStamp == 0 || q.holdStamp != stamp) return false;
    q.holdStamp = QueueStamp();
    return true;
}

void ReleaseHold(uint64_t stamp) {
    DrawQueue& q = Queue();
    if (q.holdStamp == stamp) q.holdStamp = 0;
}

size_t AwaitDrawsRunAhead() {
    DrawQueue& q = Queue();
    RunAhead& a = q.ahead;
    if (!a.on) return 0;
    const uint32_t to = a.published.load(std::memory_order_relaxed);
    for (int k = 0; k < a.bands; ++k)
        while (a.band[k].next.load(std::memory_order_acquire) < to || a.band[k].taken.load(std::memory_order_acquire)) {
#if defined(__SSE2__)
            _mm_pause();
#endif
        }
    return to;
}

void QueueDraws(bool on) {
    FinishDraws();
    Queue().on = on;
}

void HoldWhileQueued(std::shared_ptr<const Image> picture) {
    DrawQueue& q = Queue();
    if (!q.draws.empty() && picture && (q.held.empty() || q.held.back() != picture))
        q.held.push_back(std::move(picture));
}

void FinishDraws() {
    DrawQueue& q = Queue();
    if (q.draws.empty() || q.running || InBand()) return;
    // The draws' room moves out with them (the bands running ahead read
    // them where they are) and comes back once they are let go.
    std::vector<QueuedDraw> draws = std::move(q.draws);
    std::vector<std::shared_ptr<const Image>> held = std::move(q.held);
    q.draws.clear();
    q.held.clear();
    q.target = nullptr;
    q.running = true;
    q.holdStamp = 0;
    ++q.generation;
    RunAhead& a = q.ahead;
    a.tried = false;
    if (a.on) {
        // The rest is handed over, and this thread joins the bands.
        a.published.store(static_cast<uint32_t>(draws.size()), std::memory_order_release);
        a.closed.store(true, std::memory_order_release);
        Signal(a);
        JoinWorkers();
        a.on = false;
    } else {
        int lo = INT_MAX, hi = INT_MIN;
        for (const QueuedDraw& d : draws) {
            lo = std::min(lo, d.y0);
            hi = std::max(hi, d.y1);
        }
        // Every band, on however many threads, runs the draws over a few rows
        // at a time, so the target's rows stay in the cache while the draws
        // pass over them.
        const int pieceRows = std::clamp((hi - lo) / (kQueuePiecesPerThread * ComposeThreads()), 1, kQueueGrain);
        ForBandsInPieces(hi - lo, kQueueGrain, pieceRows, [&](int first, int last) {
            for (int top = lo + first; top < lo + last; top += kQueuePass) {
                const int bottom = std::min(lo + last, top + kQueuePass);
                for (QueuedDraw& d : draws) {
                    const int a = std::max(d.y0, top), b = std::min(d.y1, bottom);
                    if (a < b) d.work(a - d.y0, b - d.y0);
                }
            }
        });
    }
    q.running = false;
    // Letting go of a picture may finish the queue again: the room comes
    // back only to an empty queue.
    draws.clear();
    held.clear();
    if (q.draws.empty() && q.draws.capacity() < draws.capacity()) q.draws.swap(draws);
    if (q.held.empty() && q.held.capacity() < held.capacity()) q.held.swap(held);
}

void DropDrawsUnder(const Image& target) {
    DrawQueue& q = Queue();
    if (q.running || q.target != &target) return;
    ++q.generation;
    q.holdStamp = 0;
    if (q.ahead.on) {
        // The draws handed over may be running: they stay, to be passed
        // over where they have not run yet (what they draw is drawn over),
        // and so do the pictures held for them.
        RunAhead& a = q.ahead;
        q.draws.erase(q.draws.begin() + a.handed, q.draws.end());
        a.skipBefore.store(a.handed, std::memory_order_release);
        a.counted = a.handed;
        a.handedRows = 0;
        return;
    }
    q.draws.clear();
    q.held.clear();
    q.target = nullptr;
    q.ahead.tried = false;
}

uint64_t QueueGeneration() { return Queue().generation; }

uint64_t QueueStamp() {
    const DrawQueue& q = Queue();
    return q.generation << 16 | q.draws.size();
}

namespace {
struct Uniform {
    const Image* target = nullptr;
    uint64_t made = 0, writes = 0;
    uint32_t colour = 0;
};
Uniform& LastUniform() {
    static Uniform uniform;
    return uniform;
}
}  // namespace

void NoteUniform(const Image& target, uint32_t colour) {
    LastUniform() = {&target, target.made, target.writes, colour};
}

bool UniformColour(const Image& target, uint32_t& colour) {
    const Uniform& u = LastUniform();
    if (u.target != &target || u.made != target.made || u.writes != target.writes || target.parent) return false;
    colour = u.colour;
    return true;
}

void FillPixels(uint32_t* d, size_t n, uint32_t value) {
    size_t i = 0;
#if defined(__SSE2__)
    const __m128i v = _mm_set1_epi32(static_cast<int>(value));
    for (; i + 16 <= n; i += 16) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), v);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i + 4), v);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i + 8), v);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i + 12), v);
    }
#endif
    for (; i < n; ++i) d[i] = value;
}

bool DrawsQueuedOnto(const Image& target) {
    const DrawQueue& q = Queue();
    return !q.draws.empty() && q.target == &target;
}

bool QueueTargetOwnedBy(const Image* owner) {
    const DrawQueue& q = Queue();
    return !q.draws.empty() && OwnerOf(q.target) == OwnerOf(owner);
}

}  // namespace plat
