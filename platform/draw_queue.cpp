#include "platform/draw_queue.h"

#include <algorithm>
#include <climits>
#include <utility>
#include <vector>

#include "platform/bands.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace plat {
namespace {

struct QueuedDraw {
    int y0, y1;
    RowWork work;
};

struct DrawQueue {
    const Image* target = nullptr;
    std::vector<QueuedDraw> draws;
    std::vector<std::shared_ptr<const Image>> held;
    bool running = false;
    bool on = true;
    // Counts the queue's runs and drops (QueueGeneration).
    uint64_t generation = 1;
};

DrawQueue& Queue() {
    static DrawQueue queue;
    return queue;
}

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

const Image* OwnerOf(const Image* image) { return image != nullptr && image->parent ? image->parent.get() : image; }

}  // namespace

void DrawRows(const Image& target, int y0, int y1, int grain, RowWork work) {
    if (y1 <= y0) return;
    DrawQueue& q = Queue();
    if (q.running || !q.on) {
        FinishDraws();
        ForBands(y1 - y0, grain, work);
        return;
    }
    if (q.target != &target || q.draws.size() >= kMostQueued) FinishDraws();
    q.target = &target;
    q.draws.push_back({y0, y1, std::move(work)});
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
    if (q.draws.empty() || q.running) return;
    std::vector<QueuedDraw> draws = std::move(q.draws);
    std::vector<std::shared_ptr<const Image>> held = std::move(q.held);
    q.draws.clear();
    q.held.clear();
    q.target = nullptr;
    q.running = true;
    ++q.generation;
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
    q.running = false;
}

void DropDrawsUnder(const Image& target) {
    DrawQueue& q = Queue();
    if (q.running || q.target != &target) return;
    q.draws.clear();
    q.held.clear();
    q.target = nullptr;
    ++q.generation;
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
