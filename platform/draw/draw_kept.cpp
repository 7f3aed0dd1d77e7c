// Samples of turned and scaled draws kept from one frame to the next: a draw
// that comes again with the same picture, map and rectangle (a light that
// stays where it is while it fades, say) blends the samples it kept instead
// of sampling the picture afresh. A draw is noted the first time it is
// seen, keeps its samples when it comes again in the next frame and blends
// them from then on, as long as the picture is not written and the draw
// comes in every frame. A draw that comes again within its frame while the
// first is still queued (an added one after the alpha-blended one, as the
// turning circles of the battle floor are drawn) asks the first to keep its
// samples as the queue runs it, and blends them after it: the queue runs a
// band's draws in order. (One that comes now and then, as a turning light at
// the same angle, would not pay for keeping.) Also the blend of kept
// samples, which the repeats of a four-corner draw share, and the buffers
// all kept samples live in.
//
// And the copies of samples that do not depend on where a draw lands
// (SampleCopy, CopiedSamples): a draw of the framed samplers seen before
// with the same picture, map from its origin and box blends the copy at its
// own place, whichever place the copy was made at; the copy's rows hold
// their groups of eight that read a visible texel, each with its largest
// channel, so that the blend passes over faint groups without reading them.
#if !defined(__clang__)  // clang has no such pragma and builds at the preset's level
#pragma GCC push_options
#if !defined(__SANITIZE_ADDRESS__)  // under the sanitizers the build's own level (CMakeLists.txt)
#pragma GCC optimize("O3")
#endif
#endif

#include <algorithm>
#include <cstring>
#include <mutex>
#include <unordered_map>

#include "platform/draw/draw_internal.h"
#include "platform/draw/draw_queue.h"
#include "platform/draw/draw_samplers.h"
#include "platform/rooms.h"

namespace plat {

bool keepAffineSamples = true;
uint64_t keptAffineReuses = 0;
uint64_t drawsBlendedAgain = 0;

namespace {

// Sample buffers let go, for the next ones taken: at most this many bytes,
// the ones let go longest ago freed first.
constexpr size_t kIdleBytes = size_t{64} << 20;

struct IdleBuffers {
    std::mutex lock;
    struct Idle {
        uint32_t* data;
        size_t capacity;
    };
    std::vector<Idle> list;  // oldest first
    size_t bytes = 0;
};

IdleBuffers& Idle() {
    static IdleBuffers* idle = new IdleBuffers;  // outlives every static buffer
    return *idle;
}

}  // namespace

SampleBuffer::SampleBuffer(size_t count) { Resize(count); }

SampleBuffer::~SampleBuffer() { Release(); }

SampleBuffer::SampleBuffer(SampleBuffer&& other) noexcept
    : data_(other.data_), size_(other.size_), capacity_(other.capacity_) {
    other.data_ = nullptr;
    other.size_ = other.capacity_ = 0;
}

SampleBuffer& SampleBuffer::operator=(SampleBuffer&& other) noexcept {
    if (this != &other) {
        Release();
        data_ = other.data_;
        size_ = other.size_;
        capacity_ = other.capacity_;
        other.data_ = nullptr;
        other.size_ = other.capacity_ = 0;
    }
    return *this;
}

void SampleBuffer::Resize(size_t count) {
    if (count <= capacity_) {
        size_ = count;
        return;
    }
    Release();
    {
        // The smallest idle buffer that holds the samples, unless it is more
        // than twice as large.
        IdleBuffers& idle = Idle();
        std::lock_guard<std::mutex> hold(idle.lock);
        size_t best = idle.list.size();
        for (size_t i = 0; i < idle.list.size(); ++i) {
            const size_t c = idle.list[i].capacity;
            if (c >= count && c / 2 <= count && (best == idle.list.size() || c < idle.list[best].capacity)) best = i;
        }
        if (best < idle.list.size()) {
            data_ = idle.list[best].data;
            capacity_ = idle.list[best].capacity;
            idle.bytes -= capacity_ * sizeof(uint32_t);
            idle.list.erase(idle.list.begin() + static_cast<std::ptrdiff_t>(best));
        }
    }
    if (data_ == nullptr) {
        // With room to spare, so that the buffer serves again when let go
        // and asked for a little more (a draw that grows by a pixel or two
        // from frame to frame).
        capacity_ = (count + count / 8 + 1023) / 1024 * 1024;
        data_ = new uint32_t[capacity_];
    }
    size_ = count;
}

void SampleBuffer::Release() {
    if (data_ == nullptr) return;
    IdleBuffers& idle = Idle();
    {
        std::lock_guard<std::mutex> hold(idle.lock);
        idle.list.push_back({data_, capacity_});
        idle.bytes += capacity_ * sizeof(uint32_t);
        while (idle.bytes > kIdleBytes) {
            idle.bytes -= idle.list.front().capacity * sizeof(uint32_t);
            delete[] idle.list.front().data;
            idle.list.erase(idle.list.begin());
        }
    }
    data_ = nullptr;
    size_ = capacity_ = 0;
}

size_t SampleBuffersIdle() {
    IdleBuffers& idle = Idle();
    std::lock_guard<std::mutex> hold(idle.lock);
    return idle.bytes;
}

namespace {

// Kept samples take at most this much memory; the ones used longest ago go
// first.
constexpr size_t kKeptBytes = size_t{48} << 20;
// Draws noted at most (kept or not); the older half goes when full.
constexpr size_t kMostNoted = 512;

struct Noted {
    AffineKey key;
    uint64_t used = 0;
    int frame = 0;  // the frame it was last seen in
    std::shared_ptr<KeptRows> rows;
    // The last draw of the key that sampled, while it may still be queued.
    std::shared_ptr<PendingKeep> pending;
};

struct KeptCache {
    // By the key's hash; a draw whose key shares another's hash takes its
    // place.
    std::unordered_map<uint64_t, Noted> noted;
    uint64_t clock = 0;
    size_t bytes = 0;
    int frame = 0;  // the frame of the last lookup
};

KeptCache& Cache() {
    static KeptCache cache;
    return cache;
}

size_t Bytes(const KeptRows& r) { return r.samples.size() * sizeof(uint32_t) + r.runs.size() * sizeof(int32_t); }

template <size_t N>
uint64_t Hash(const int64_t (&words)[N]) {
    uint64_t h = 1469598103934665603ull;
    for (int64_t word : words) h = (h ^ static_cast<uint64_t>(word)) * 1099511628211ull;
    return h;
}

// Drops the kept samples used longest ago until the rest fit.
void FitBytes(KeptCache& c, const KeptRows* keep) {
    while (c.bytes > kKeptBytes) {
        Noted* oldest = nullptr;
        for (auto& [hash, n] : c.noted)
            if (n.rows != nullptr && n.rows.get() != keep && (oldest == nullptr || n.used < oldest->used)) oldest = &n;
        if (oldest == nullptr) return;
        c.bytes -= Bytes(*oldest->rows);
        oldest->rows = nullptr;
        oldest->pending = nullptr;
    }
}

// Lets go of the samples of the draws not seen in this frame or the one
// before (their memory goes to the next draws that keep theirs).
void DropStale(KeptCache& c, int frame) {
    for (auto& [hash, n] : c.noted)
        if (n.frame < frame - 1) {
            if (n.rows != nullptr) c.bytes -= Bytes(*n.rows);
            n.rows = nullptr;
            // Its draws have run: the rows it asked for go too.
            n.pending = nullptr;
        }
}

// Fresh rows for the samples of n's draw, of `rows` rows of `width` samples
// (the rows kept before may still be read by queued draws).
std::shared_ptr<KeptRows> NewRows(KeptCache& c, Noted& n, int rows, int width) {
    if (n.rows != nullptr) c.bytes -= Bytes(*n.rows);
    n.rows = std::make_shared<KeptRows>();
    // The samplers may write up to eight samples past a row's end.
    n.rows->samples.Resize(static_cast<size_t>(rows) * (width + 8));
    n.rows->runs.assign(2 * static_cast<size_t>(rows), 0);
    c.bytes += Bytes(*n.rows);
    FitBytes(c, n.rows.get());
    return n.rows;
}

// Forgets the older half of the draws noted (a map by their keys' hashes of
// entries with `used`), calling gone(entry) for each.
template <typename Map, typename Gone>
void ForgetOlderHalf(Map& noted, Gone&& gone) {
    std::vector<uint64_t> used;
    used.reserve(noted.size());
    for (const auto& [hash, n] : noted) used.push_back(n.used);
    std::nth_element(used.begin(), used.begin() + used.size() / 2, used.end());
    const uint64_t median = used[used.size() / 2];
    for (auto it = noted.begin(); it != noted.end();) {
        if (it->second.used < median) {
            gone(it->second);
            it = noted.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace

// Stretches of 16 or more zero samples are passed over (where they are cut
// does not change the pixels: a zero sample leaves its pixel as it is).
#if defined(__x86_64__)
namespace {
__attribute__((target("avx2"))) void BlendKeptRowAvx2(uint32_t* d, const uint32_t* s, int n, const BlendSetup& b) {
    // The stretch gathered so far, [from, to) (from < 0: none).
    int from = -1, to = 0;
    auto take = [&](int lo, int hi) {
        if (from >= 0 && lo - to >= 16) {
            BlendRow(d + from, s + from, to - from, b);
            from = -1;
        }
        if (from < 0) from = lo;
        to = hi;
    };
    const __m256i zero = _mm256_setzero_si256();
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + i));
        const uint32_t live =
            ~static_cast<uint32_t>(_mm256_movemask_ps(_mm256_castsi256_ps(_mm256_cmpeq_epi32(v, zero)))) & 0xFFu;
        if (live != 0) take(i + __builtin_ctz(live), i + 32 - __builtin_clz(live));
    }
    for (; i < n; ++i)
        if (s[i] != 0) take(i, i + 1);
    if (from >= 0) BlendRow(d + from, s + from, to - from, b);
}
}  // namespace
#endif

void BlendKeptRow(uint32_t* d, const uint32_t* s, int n, const BlendSetup& b) {
#if defined(__x86_64__)
    if (SimdLevel() >= kSimdAvx2) {
        BlendKeptRowAvx2(d, s, n, b);
        return;
    }
#endif
    int i = 0;
    while (i < n) {
        while (i < n && s[i] == 0) ++i;
        // A stretch ends at 16 zero samples running.
        int j = i, last = i;
        while (j < n && j - last < 16) {
            if (s[j] != 0) last = j + 1;
            ++j;
        }
        if (last > i) BlendRow(d + i, s + i, last - i, b);
        i = j;
    }
}

bool LastQueued::StandsFor(const BlendSetup& b) {
    if (!keepAffineSamples || times == nullptr || stamp != QueueStamp() || times->times >= kMostTimes ||
        !SameBlend(blend, b))
        return false;
    ++times->times;
    ++drawsBlendedAgain;
    return true;
}

void LeftToTheDrawBefore(Image& target, const BlendSetup& b) {
    const bool white = b.mode == BLEND_ADD && WhitePixelsHold(target);
    TouchImage(target);
    if (white) KeepWhitePixels(target);
}

void LastQueued::Note(const Image& target, const BlendSetup& b, std::shared_ptr<DrawTimes> t) {
    times = t != nullptr && DrawsQueuedOnto(target) ? std::move(t) : nullptr;
    blend = b;
    stamp = QueueStamp();
}

KeptUse KeptAffineSamples(const AffineKey& key, int rows, int width) {
    KeptCache& c = Cache();
    const uint64_t hash = Hash(key.words);
    ++c.clock;
    const int frame = ComposedFrameCount();  // a frame the pacing skips is none
    if (frame != c.frame) {
        c.frame = frame;
        DropStale(c, frame);
    }
    auto found = c.noted.find(hash);
    if (found != c.noted.end() && std::memcmp(found->second.key.words, key.words, sizeof key.words) == 0) {
        Noted& n = found->second;
        n.used = c.clock;
        // Blended from once every row was kept (a queued draw that was
        // dropped, or has not run yet, leaves rows out).
        if (n.rows != nullptr && n.rows->rowsDone.load(std::memory_order_acquire) == rows) {
            n.frame = frame;
            ++keptAffineReuses;
            return {n.rows, true};
        }
        // The same draw earlier in this run of the queue, not run yet: it
        // keeps its samples as it runs (or keeps them already), and this one
        // blends them.
        PendingKeep* const p = n.pending.get();
        if (p != nullptr && p->generation == QueueGeneration()) {
            KeptUse use{p->rows, true};
            if (p->rows == nullptr) {
                use.rows = p->rows = NewRows(c, n, rows, width);
                use.asked = n.pending;
            }
            n.frame = frame;
            ++keptAffineReuses;
            return use;
        }
        if (n.frame == frame) {
            n.pending = std::make_shared<PendingKeep>();
            return {nullptr, false, n.pending};
        }
        const bool lastFrame = n.frame == frame - 1;
        n.frame = frame;
        n.pending = std::make_shared<PendingKeep>();
        if (!lastFrame) return {nullptr, false, n.pending};
        // Seen in the frame before: this draw keeps its samples (queued
        // draws may still hold the rows kept before).
        n.pending->rows = NewRows(c, n, rows, width);
        return {n.rows, false, n.pending};
    }
    if (found != c.noted.end()) {
        if (found->second.rows != nullptr) c.bytes -= Bytes(*found->second.rows);
        c.noted.erase(found);
    }
    if (c.noted.size() >= kMostNoted)
        ForgetOlderHalf(c.noted, [&](const Noted& n) {
            if (n.rows != nullptr) c.bytes -= Bytes(*n.rows);
        });
    Noted& n = c.noted.emplace(hash, Noted{key, c.clock, frame, nullptr, nullptr}).first->second;
    n.pending = std::make_shared<PendingKeep>();
    return {nullptr, false, n.pending};
}

}  // namespace plat

namespace plat {

SampleCopy::SampleCopy(int rows, int width) : rows_(rows), width_(width), row_(new Row[static_cast<size_t>(rows)]) {}

SampleCopy::~SampleCopy() {
    for (uint32_t* chunk : chunks_) delete[] chunk;
    delete[] row_;
}

uint32_t* SampleCopy::Take(size_t words) {
    // Rows made one after the other lie one after the other, as a draw
    // reads them.
    // The chunks grow from 4 kB to 64 kB, so that a small copy takes
    // little and a large one few chunks.
    std::lock_guard<std::mutex> hold(lock_);
    if (words > chunkLeft_) {
        const size_t size = std::max(size_t{1024} << std::min<size_t>(chunks_.size(), 4), words);
        chunks_.push_back(new uint32_t[size]);
        chunkAt_ = chunks_.back();
        chunkLeft_ = size;
        bytes_.fetch_add(size * sizeof(uint32_t), std::memory_order_relaxed);
    }
    uint32_t* const at = chunkAt_;
    chunkAt_ += words;
    chunkLeft_ -= words;
    return at;
}

bool SampleCopy::Made(int r, const int32_t*& spans, int& count, const uint32_t*& samples,
                      const uint8_t*& largest) const {
    const Row& row = row_[r];
    if (row.state.load(std::memory_order_acquire) != 2) return false;
    count = row.count;
    spans = reinterpret_cast<const int32_t*>(row.block);
    samples = row.block + 2 * static_cast<size_t>(row.count);
    largest = reinterpret_cast<const uint8_t*>(samples + row.kept);
    return true;
}

bool SampleCopy::Claim(int r) {
    int expected = 0;
    return row_[r].state.compare_exchange_strong(expected, 1, std::memory_order_acq_rel);
}

void SampleCopy::Store(int r, const uint32_t* s, int first, int last) {
    // The row's groups of eight from the box's column 0, zero outside
    // [first, last).
    thread_local std::vector<uint32_t> groups;
    const int g0 = first / 8, g1 = (last + 7) / 8;
    groups.assign(8 * static_cast<size_t>(std::max(0, g1 - g0)), 0u);
    if (first < last) std::memcpy(groups.data() + (first - 8 * g0), s + first, (last - first) * sizeof(uint32_t));
    // The stretches of those that hold a sample reading a visible texel,
    // those a group or two apart as one.
    thread_local std::vector<int32_t> spans;
    spans.clear();
    size_t kept = 0;
    for (int g = g0; g < g1; ++g) {
        const uint32_t* p = groups.data() + 8 * static_cast<size_t>(g - g0);
        uint32_t any = 0;
        for (int i = 0; i < 8; ++i) any |= p[i];
        if (any == 0) continue;
        if (!spans.empty() && g - spans.back() / 8 <= 2) {
            kept += static_cast<size_t>(8 * (g + 1) - spans.back());
            spans.back() = 8 * (g + 1);
        } else {
            spans.push_back(8 * g);
            spans.push_back(8 * (g + 1));
            kept += 8;
        }
    }
    Row& row = row_[r];
    row.count = static_cast<int>(spans.size() / 2);
    row.kept = kept;
    if (!spans.empty()) {
        row.block = Take(spans.size() + kept + (kept / 8 + 32 + 3) / 4);
        std::memcpy(row.block, spans.data(), spans.size() * sizeof(int32_t));
        uint32_t* to = row.block + spans.size();
        uint8_t* largest = reinterpret_cast<uint8_t*>(to + kept);
        std::memset(largest, 0, kept / 8 + 32);
        for (size_t k = 0; k < spans.size(); k += 2) {
            const uint32_t* from = groups.data() + (spans[k] - 8 * g0);
            const int n = spans[k + 1] - spans[k];
            std::memcpy(to, from, static_cast<size_t>(n) * sizeof(uint32_t));
            const uint8_t* bytes = reinterpret_cast<const uint8_t*>(from);
            for (int g = 0; g < n / 8; ++g) {
                uint8_t m = 0;
                for (int i = 0; i < 32; ++i) m = std::max(m, bytes[32 * g + i]);
                *largest++ = m;
            }
            to += n;
        }
    }
    row.state.store(2, std::memory_order_release);
}

#if defined(__x86_64__)
namespace {

// Marks the pixels of eight blended ones r from the target column `column`
// that are white.
__attribute__((target("avx2"))) inline void MarkWhiteAvx2(uint64_t* white, int column, __m256i r) {
    const __m256i full = _mm256_cmpeq_epi32(r, _mm256_set1_epi32(-1));
    const uint32_t m = static_cast<uint32_t>(_mm256_movemask_ps(_mm256_castsi256_ps(full)));
    if (m != 0) MarkWhite(white, column, m);
}

// BlendRow of n samples onto d passing over the samples whose every channel
// is at most `faint` (they change nothing, see DimLevel) and, with `white`
// (the target row's white bits, d[0] at bit `column`), the groups of eight
// white target pixels.
template <int Mode, bool Bright>
__attribute__((target("avx2"))) void BlendSkippingAvx2(uint32_t* d, const uint32_t* s, int n, const BlendSetup& b,
                                                       int faint, uint64_t* white, int column) {
    const BlendVectors bv = MakeBlendVectors(b);
    const __m256i lim = _mm256_set1_epi8(static_cast<char>(faint));
    const __m256i ones = _mm256_set1_epi32(-1);
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        const __m256i sv = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + i));
        const __m256i low = _mm256_cmpeq_epi8(_mm256_max_epu8(sv, lim), lim);
        if (_mm256_testc_si256(low, ones)) continue;
        if (white != nullptr && WhiteBits8(white, column + i) == 0xFFu) continue;
        const __m256i isZero = _mm256_cmpeq_epi32(low, ones);
        const __m256i dv = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(d + i));
        const __m256i r = BlendPixelsAvx2<Mode, Bright>(dv, sv, isZero, bv);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i), r);
        if (white != nullptr) MarkWhiteAvx2(white, column + i, r);
    }
    if (i < n) BlendRow(d + i, s + i, n - i, b);
}

template <int Mode>
void BlendSkippingMode(uint32_t* d, const uint32_t* s, int n, const BlendSetup& b, int faint, uint64_t* white,
                       int column) {
    if (b.bright)
        BlendSkippingAvx2<Mode, true>(d, s, n, b, faint, white, column);
    else
        BlendSkippingAvx2<Mode, false>(d, s, n, b, faint, white, column);
}

}  // namespace

void BlendSkipping(uint32_t* d, const uint32_t* s, int n, const BlendSetup& b, int faint, uint64_t* white,
                   int column) {
    if (n <= 0) return;
    switch (b.mode) {
        case BLEND_ALPHA: BlendSkippingMode<BLEND_ALPHA>(d, s, n, b, faint, white, column); return;
        case BLEND_ADD: BlendSkippingMode<BLEND_ADD>(d, s, n, b, faint, white, column); return;
        case BLEND_SUBTRACT: BlendSkippingMode<BLEND_SUBTRACT>(d, s, n, b, 0, nullptr, column); return;
        case BLEND_MULTIPLY: BlendSkippingMode<BLEND_MULTIPLY>(d, s, n, b, 0, nullptr, column); return;
        case BLEND_MULTIPLY_ALPHA: BlendSkippingMode<BLEND_MULTIPLY_ALPHA>(d, s, n, b, 0, nullptr, column); return;
        default: BlendSkippingMode<BLEND_NONE>(d, s, n, b, 0, nullptr, column); return;
    }
}

namespace {

// Whole groups of eight copied samples onto d, passing over those whose
// largest channel is at most `faint` without reading them (`largest` their
// groups', 32 at a time), else as BlendSkippingAvx2.
template <int Mode, bool Bright>
__attribute__((target("avx2"))) void BlendGroupsAvx2(uint32_t* d, const uint32_t* s, const uint8_t* largest,
                                                     int groups, const BlendVectors& bv, int faint,
                                                     uint64_t* white, int column) {
    const __m256i lim = _mm256_set1_epi8(static_cast<char>(faint));
    const __m256i ones = _mm256_set1_epi32(-1);
    for (int g0 = 0; g0 < groups; g0 += 32) {
        const __m256i m = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(largest + g0));
        uint32_t live = ~static_cast<uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(_mm256_max_epu8(m, lim), lim)));
        if (groups - g0 < 32) live &= (1u << (groups - g0)) - 1;
        while (live != 0) {
            const int i = 8 * (g0 + __builtin_ctz(live));
            live &= live - 1;
            if (white != nullptr && WhiteBits8(white, column + i) == 0xFFu) continue;
            const __m256i sv = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + i));
            const __m256i isZero = _mm256_cmpeq_epi32(_mm256_cmpeq_epi8(_mm256_max_epu8(sv, lim), lim), ones);
            const __m256i dv = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(d + i));
            const __m256i r = BlendPixelsAvx2<Mode, Bright>(dv, sv, isZero, bv);
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i), r);
            if (white != nullptr) MarkWhiteAvx2(white, column + i, r);
        }
    }
}

template <int Mode, bool Bright>
__attribute__((target("avx2"))) void BlendCopiedRowT(const int32_t* spans, int count, const uint32_t* samples,
                                                     const uint8_t* largest, uint32_t* row, int ox, int from, int to,
                                                     const BlendSetup& b, int faint, uint64_t* white) {
    const BlendVectors bv = MakeBlendVectors(b);
    for (int k = 0; k < count; ++k) {
        const int s = spans[2 * k], e = spans[2 * k + 1];
        const uint32_t* const at = samples;
        const uint8_t* const most = largest;
        samples += e - s;
        largest += (e - s) / 8;
        const int lo = std::max(s, from), hi = std::min(e, to);
        if (lo >= hi) continue;
        // Whole groups, but where the target's edges cut one.
        const int loWhole = (lo + 7) & ~7, hiWhole = hi & ~7;
        if (loWhole >= hiWhole) {
            BlendSkipping(row + ox + lo, at + (lo - s), hi - lo, b, faint, white, ox + lo);
            continue;
        }
        if (lo < loWhole) BlendSkipping(row + ox + lo, at + (lo - s), loWhole - lo, b, faint, white, ox + lo);
        BlendGroupsAvx2<Mode, Bright>(row + ox + loWhole, at + (loWhole - s), most + (loWhole - s) / 8,
                                      (hiWhole - loWhole) / 8, bv, faint, white, ox + loWhole);
        if (hiWhole < hi)
            BlendSkipping(row + ox + hiWhole, at + (hiWhole - s), hi - hiWhole, b, faint, white, ox + hiWhole);
    }
}

template <int Mode>
void BlendCopiedRowMode(const int32_t* spans, int count, const uint32_t* samples, const uint8_t* largest,
                        uint32_t* row, int ox, int from, int to, const BlendSetup& b, int faint,
                        uint64_t* white) {
    if (b.bright)
        BlendCopiedRowT<Mode, true>(spans, count, samples, largest, row, ox, from, to, b, faint, white);
    else
        BlendCopiedRowT<Mode, false>(spans, count, samples, largest, row, ox, from, to, b, faint, white);
}

}  // namespace

bool BlendCopiedRow(const SampleCopy& copy, int r, uint32_t* row, int ox, int from, int to, int times,
                    const BlendSetup& b, int faint, uint64_t* white) {
    const int32_t* spans;
    const uint32_t* samples;
    const uint8_t* largest;
    int count;
    if (!copy.Made(r, spans, count, samples, largest)) return false;
    for (int t = 0; t < times; ++t) switch (b.mode) {
            case BLEND_ALPHA:
                BlendCopiedRowMode<BLEND_ALPHA>(spans, count, samples, largest, row, ox, from, to, b, faint, white);
                break;
            case BLEND_ADD:
                BlendCopiedRowMode<BLEND_ADD>(spans, count, samples, largest, row, ox, from, to, b, faint, white);
                break;
            case BLEND_SUBTRACT:
                BlendCopiedRowMode<BLEND_SUBTRACT>(spans, count, samples, largest, row, ox, from, to, b, 0, nullptr);
                break;
            case BLEND_MULTIPLY:
                BlendCopiedRowMode<BLEND_MULTIPLY>(spans, count, samples, largest, row, ox, from, to, b, 0, nullptr);
                break;
            case BLEND_MULTIPLY_ALPHA:
                BlendCopiedRowMode<BLEND_MULTIPLY_ALPHA>(spans, count, samples, largest, row, ox, from, to, b, 0, nullptr);
                break;
            default:
                BlendCopiedRowMode<BLEND_NONE>(spans, count, samples, largest, row, ox, from, to, b, 0, nullptr);
                break;
        }
    return true;
}
#endif

namespace {

// Draws noted at most (with a copy or not); the older half goes when full.
constexpr size_t kMostCopied = 4096;

struct Copied {
    SampleKey key;
    uint64_t used = 0;
    int frame = 0;  // the frame it was last seen in
    std::shared_ptr<SampleCopy> copy;
};

struct CopyCache {
    // By the key's hash; a draw whose key shares another's hash takes its
    // place.
    std::unordered_map<uint64_t, Copied> noted;
    uint64_t clock = 0;
    int frame = 0;
};

CopyCache& Copies() {
    static CopyCache cache;
    return cache;
}

// At a new frame: the draws not seen in the frame before go, and then the
// copies used longest ago until the rest fit in kCopiedBytes.
void NewFrame(CopyCache& c, int frame) {
    size_t bytes = 0;
    std::vector<std::pair<uint64_t, uint64_t>> held;  // used, hash
    for (auto it = c.noted.begin(); it != c.noted.end();) {
        if (it->second.frame < frame - 1) {
            it = c.noted.erase(it);
            continue;
        }
        if (it->second.copy != nullptr) {
            bytes += it->second.copy->Bytes();
            held.emplace_back(it->second.used, it->first);
        }
        ++it;
    }
    if (bytes <= kCopiedBytes) return;
    std::sort(held.begin(), held.end());
    for (const auto& [used, hash] : held) {
        if (bytes <= kCopiedBytes) break;
        Copied& n = c.noted.at(hash);
        bytes -= n.copy->Bytes();
        n.copy = nullptr;
    }
}

}  // namespace

size_t CopiedSamplesBytes() {
    size_t bytes = 0;
    for (const auto& [hash, n] : Copies().noted)
        if (n.copy != nullptr) bytes += n.copy->Bytes();
    return bytes;
}

std::shared_ptr<SampleCopy> CopiedSamples(const SampleKey& key, int rows, int width) {
    CopyCache& c = Copies();
    const uint64_t hash = Hash(key.words);
    ++c.clock;
    const int frame = ComposedFrameCount();  // a frame the pacing skips is none
    if (frame != c.frame) {
        c.frame = frame;
        NewFrame(c, frame);
    }
    auto found = c.noted.find(hash);
    if (found != c.noted.end() && std::memcmp(found->second.key.words, key.words, sizeof key.words) == 0) {
        Copied& n = found->second;
        n.used = c.clock;
        n.frame = frame;
        if (n.copy == nullptr) {
            n.copy = std::make_shared<SampleCopy>(rows, width);
        } else {
            ++keptAffineReuses;
        }
        return n.copy;
    }
    if (found != c.noted.end()) c.noted.erase(found);
    if (c.noted.size() >= kMostCopied) ForgetOlderHalf(c.noted, [](const Copied&) {});
    c.noted.emplace(hash, Copied{key, c.clock, frame, nullptr});
    return nullptr;
}

}  // namespace plat

#if !defined(__clang__)  // the level above ends here, also in a batch of sources
#pragma GCC pop_options
#endif
