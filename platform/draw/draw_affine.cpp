// Turned, scaled and four-corner parallelogram draws: affine sampling per
// row (16.16 fixed point stepped along the row, exact integer arithmetic)
// over just the run of samples that touch the picture, worked out exactly
// from row to row; texels outside the picture are transparent, so edges are
// smoothed.
#if !defined(__clang__)  // clang has no such pragma and builds at the preset's level
#pragma GCC push_options
#if !defined(__SANITIZE_ADDRESS__)  // under the sanitizers the build's own level (CMakeLists.txt)
#pragma GCC optimize("O3")
#endif
#endif

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/draw/bands.h"
#include "platform/draw/draw_internal.h"
#include "platform/draw/draw_queue.h"

namespace plat {
namespace {

// floor(N / step) for step > 0 while N changes by `delta` each row, kept
// exactly with a quotient and a remainder.
struct FloorTrack {
    int64_t q = 0, r = 0, step = 1, dq = 0, dr = 0;
    static void Divide(int64_t n, int64_t step, int64_t& q, int64_t& r) {
        q = n / step;
        r = n % step;
        if (r < 0) {
            r += step;
            q -= 1;
        }
    }
    void Init(int64_t n, int64_t s, int64_t delta) {
        step = s;
        Divide(n, s, q, r);
        Divide(delta, s, dq, dr);
    }
    void Next() {
        // Without a branch: the carry is as likely as not. (The remainder
        // first: the two updates differ in form, so they stay two scalar
        // operations rather than one slower vector one.)
        r += dr;
        const int64_t carry = r >= step;
        r -= step & -carry;
        q += dq + carry;
    }
};

// The samples k of a row with lo < S + step * k < hi, S moving by rowStep
// from one row to the next: an inclusive run [first, last].
struct RunBound {
    bool flat = false;  // step 0: every sample or none
    int64_t S = 0, rowStep = 0, lo = 0, hi = 0;
    FloorTrack lower, upper;
    void Init(int64_t s0, int64_t step, int64_t rowStepIn, int64_t loIn, int64_t hiIn) {
        if (step == 0) {
            flat = true;
            S = s0;
            rowStep = rowStepIn;
            lo = loIn;
            hi = hiIn;
            return;
        }
        if (step < 0) {
            s0 = -s0;
            step = -step;
            rowStepIn = -rowStepIn;
            std::swap(loIn, hiIn);
            loIn = -loIn;
            hiIn = -hiIn;
        }
        // first = floor((lo - S) / step) + 1, last = floor((hi - 1 - S) / step).
        lower.Init(loIn - s0, step, -rowStepIn);
        upper.Init(hiIn - 1 - s0, step, -rowStepIn);
    }
    void Clip(int64_t& first, int64_t& last) const {
        if (flat) {
            if (!(S > lo && S < hi)) last = -1;
            return;
        }
        first = std::max(first, lower.q + 1);
        last = std::min(last, upper.q);
    }
    void Next() {
        if (flat) {
            S += rowStep;
            return;
        }
        lower.Next();
        upper.Next();
    }
};

// The runs of a band's rows under up to four bounds, worked out a stretch of
// rows at a time: the bounds' lower tracks in lanes 0-3 and their upper
// tracks in lanes 4-7 (lanes without a bound never clip), and the rows
// (counted from the band's first) that the bounds with step 0 let through.
struct RowRuns {
    alignas(32) int64_t q[8], r[8], step[8], dq[8], dr[8];
    int64_t rowFirst = 0, rowLast = INT64_MAX;
    void Init(const RunBound* bounds, int count) {
        for (int i = 0; i < 8; ++i) {
            q[i] = i < 4 ? -1 : INT64_MAX / 4;
            r[i] = dq[i] = dr[i] = 0;
            step[i] = 1;
        }
        rowFirst = 0;
        rowLast = INT64_MAX;
        for (int i = 0; i < count; ++i) {
            const RunBound& b = bounds[i];
            if (b.flat) {
                // Rows j with lo < S + rowStep * j < hi.
                RunBound rows;
                rows.Init(b.S, b.rowStep, 0, b.lo, b.hi);
                rows.Clip(rowFirst, rowLast);
                continue;
            }
            const FloorTrack* t[2] = {&b.lower, &b.upper};
            for (int k = 0; k < 2; ++k) {
                const int lane = i + 4 * k;
                q[lane] = t[k]->q;
                r[lane] = t[k]->r;
                step[lane] = t[k]->step;
                dq[lane] = t[k]->dq;
                dr[lane] = t[k]->dr;
            }
        }
    }
    // Rows `row` to row + count - 1: the run of each of n samples, clipped to
    // [0, n - 1] (first > last: none); the tracks move on past them.
    void Rows(int64_t row, int count, int n, int32_t* first, int32_t* last) {
        for (int j = 0; j < count; ++j) {
            int64_t f = 0, l = n - 1;
            for (int i = 0; i < 4; ++i) f = std::max(f, q[i] + 1);
            for (int i = 4; i < 8; ++i) l = std::min(l, q[i]);
            const bool through = row + j >= rowFirst && row + j <= rowLast;
            first[j] = static_cast<int32_t>(std::min<int64_t>(f, n));
            last[j] = through ? static_cast<int32_t>(std::max<int64_t>(l, -1)) : -1;
            for (int i = 0; i < 8; ++i) {
                r[i] += dr[i];
                const int64_t carry = r[i] >= step[i];
                r[i] -= step[i] & -carry;
                q[i] += dq[i] + carry;
            }
        }
    }
#if defined(__x86_64__)
    __attribute__((target("avx2"))) void RowsAvx2(int64_t row, int count, int n, int32_t* first, int32_t* last) {
#define LOAD64(p) _mm256_load_si256(reinterpret_cast<const __m256i*>(p))
        __m256i qL = LOAD64(q), qU = LOAD64(q + 4), rL = LOAD64(r), rU = LOAD64(r + 4);
        const __m256i one = _mm256_set1_epi64x(1);
        const __m256i sL = LOAD64(step), sU = LOAD64(step + 4);
        const __m256i s1L = _mm256_sub_epi64(sL, one), s1U = _mm256_sub_epi64(sU, one);
        const __m256i dqL = LOAD64(dq), dqU = LOAD64(dq + 4), drL = LOAD64(dr), drU = LOAD64(dr + 4);
        const int64_t lastSample = n - 1;
        for (int j = 0; j < count; ++j) {
            // The largest lower and the smallest upper quotient.
            __m256i hi = _mm256_permute4x64_epi64(qL, 0x4E);
            __m256i mx = _mm256_blendv_epi8(hi, qL, _mm256_cmpgt_epi64(qL, hi));
            hi = _mm256_shuffle_epi32(mx, 0x4E);
            mx = _mm256_blendv_epi8(hi, mx, _mm256_cmpgt_epi64(mx, hi));
            __m256i lo = _mm256_permute4x64_epi64(qU, 0x4E);
            __m256i mn = _mm256_blendv_epi8(qU, lo, _mm256_cmpgt_epi64(qU, lo));
            lo = _mm256_shuffle_epi32(mn, 0x4E);
            mn = _mm256_blendv_epi8(mn, lo, _mm256_cmpgt_epi64(mn, lo));
            const int64_t f = std::max<int64_t>(_mm_cvtsi128_si64(_mm256_castsi256_si128(mx)) + 1, 0);
            const int64_t l = std::min<int64_t>(_mm_cvtsi128_si64(_mm256_castsi256_si128(mn)), lastSample);
            const bool through = row + j >= rowFirst && row + j <= rowLast;
            first[j] = static_cast<int32_t>(std::min<int64_t>(f, n));
            last[j] = through ? static_cast<int32_t>(std::max<int64_t>(l, -1)) : -1;
            // FloorTrack::Next on all eight tracks; the carry mask is -1.
            rL = _mm256_add_epi64(rL, drL);
            rU = _mm256_add_epi64(rU, drU);
            const __m256i cL = _mm256_cmpgt_epi64(rL, s1L), cU = _mm256_cmpgt_epi64(rU, s1U);
            rL = _mm256_sub_epi64(rL, _mm256_and_si256(sL, cL));
            rU = _mm256_sub_epi64(rU, _mm256_and_si256(sU, cU));
            qL = _mm256_sub_epi64(_mm256_add_epi64(qL, dqL), cL);
            qU = _mm256_sub_epi64(_mm256_add_epi64(qU, dqU), cU);
        }
        _mm256_store_si256(reinterpret_cast<__m256i*>(q), qL);
        _mm256_store_si256(reinterpret_cast<__m256i*>(q + 4), qU);
        _mm256_store_si256(reinterpret_cast<__m256i*>(r), rL);
        _mm256_store_si256(reinterpret_cast<__m256i*>(r + 4), rU);
#undef LOAD64
    }
#endif
};

// n samples on whole texels from (U, V) (16.16, the low 16 bits unused), the
// texel position moving by (du, dv) each sample: the texels or-ed with
// texelOr, 0 where the position is -1 on either axis (never past the far
// edges: the run bounds keep samples inside).
void TexelRun(const PixelView& v, uint32_t texelOr, int64_t U, int64_t V, int64_t du, int64_t dv, uint32_t* out,
              int n) {
    int64_t ix = U >> 16, iy = V >> 16;
    if (dv == 0 && (du == 1 || du == -1)) {
        // Along a row of the picture, forwards or backwards.
        if (iy < 0) {
            std::fill(out, out + n, 0u);
            return;
        }
        const uint32_t* r = v.data + static_cast<size_t>(iy) * v.stride;
        int k = 0;
        if (du == 1) {
            for (; k < n && ix + k < 0; ++k) out[k] = 0;
            const uint32_t* from = r + (ix + k);
            for (; k < n; ++k) out[k] = from[k] | texelOr;
        } else {
            int last = n;
            for (; last > 0 && ix - (last - 1) < 0; --last) out[last - 1] = 0;
            const uint32_t* from = r + ix;
            for (; k < last; ++k) out[k] = *(from - k) | texelOr;
        }
        return;
    }
    for (int k = 0; k < n; ++k, ix += du, iy += dv)
        out[k] = ix >= 0 && iy >= 0 ? v.data[static_cast<size_t>(iy) * v.stride + static_cast<size_t>(ix)] | texelOr
                                    : 0u;
}

#if defined(__x86_64__)
// A draw that blends the copy of its samples (CopiedSamples), as queued.
struct alignas(32) CopiedDraw {
    // For the rows of the copy not made yet: the framed draw with the
    // reach of the transparent texels only and no white pixels, its keeping
    // row, and the sample at the centre of the box's pixel (0, 0), the steps
    // and the run bounds of the draw.
    FramedDraw framed;
    FramedRowKeep keepRow = nullptr;
    // The draw's own framed draw and row, for a row another thread is
    // making the copy of.
    FramedDraw direct;
    FramedRowBlend directRow = nullptr;
    int64_t Ub = 0, Vb = 0, a = 0, bb = 0, d = 0, e = 0;
    int64_t uLo = 0, uHi = 0, vLo = 0, vHi = 0, sLo = 0, sHi = 0, dLo = 0, dHi = 0;
    std::shared_ptr<SampleCopy> copy;
    Image* target = nullptr;
    BlendSetup bs;
    // DimLevel's faintest channel, and the target's white bits (nullptr:
    // none) with their stride.
    int faint = 0;
    uint64_t* white = nullptr;
    int whiteStride = 0;
    // The box's origin on the target, its width, the box's columns on the
    // target and the target rows drawn.
    int ox = 0, oy = 0, boxW = 0, from = 0, to = 0, y0 = 0, y1 = 0;
    std::shared_ptr<DrawTimes> times;

    // Target rows [first, last) of the draw (within [y0, y1)).
    void Rows(int first, int last) const {
        const int drawTimes = times != nullptr ? times->times : 1;
        thread_local std::vector<uint32_t> samples, sink;
        for (int y = first; y < last; ++y) {
            const int r = y - oy;
            uint32_t* dest = target->pixels.data() + static_cast<size_t>(y) * target->width;
            uint64_t* whiteRow = white != nullptr ? white + static_cast<size_t>(y) * whiteStride : nullptr;
            if (r + 2 < copy->Rows()) copy->Fetch(r + 2);
            if (BlendCopiedRow(*copy, r, dest, ox, from, to, drawTimes, bs, faint, whiteRow)) continue;
            // Not made yet: sampled whole, stored if no other thread is
            // making it, and blended.
            const int64_t U = Ub + bb * r, V = Vb + e * r;
            RunBound rb[4];
            rb[0].Init(U, a, 0, uLo, uHi);
            rb[1].Init(V, d, 0, vLo, vHi);
            rb[2].Init(U + V, a + d, 0, sLo, sHi);
            rb[3].Init(U - V, a - d, 0, dLo, dHi);
            int64_t ks = 0, ke = boxW - 1;
            for (const RunBound& bound : rb) bound.Clip(ks, ke);
            ++ke;
            const bool making = copy->Claim(r);
            if (!making && drawTimes == 1) {
                // Sampled as the draw samples it.
                const int64_t lo = std::max<int64_t>(ks, from), hi = std::min<int64_t>(ke, to);
                if (lo < hi)
                    directRow(direct, static_cast<int32_t>(static_cast<uint32_t>(U + a * lo) + 65536u),
                              static_cast<int32_t>(static_cast<uint32_t>(V + d * lo) + 65536u),
                              static_cast<int32_t>(static_cast<uint32_t>(a)),
                              static_cast<int32_t>(static_cast<uint32_t>(d)), static_cast<int>(hi - lo),
                              dest + ox + lo, bs, whiteRow, static_cast<int>(ox + lo));
                continue;
            }
            if (samples.size() < static_cast<size_t>(boxW) + 16) {
                samples.resize(static_cast<size_t>(boxW) + 16);
                sink.resize(static_cast<size_t>(boxW) + 16);
            }
            if (ks < ke) {
                std::memset(samples.data() + ks, 0, static_cast<size_t>(ke - ks) * sizeof(uint32_t));
                // From the frame's corner, one texel up and left.
                keepRow(framed, static_cast<int32_t>(static_cast<uint32_t>(U + a * ks) + 65536u),
                        static_cast<int32_t>(static_cast<uint32_t>(V + d * ks) + 65536u),
                        static_cast<int32_t>(static_cast<uint32_t>(a)), static_cast<int32_t>(static_cast<uint32_t>(d)),
                        static_cast<int>(ke - ks), sink.data() + ks, samples.data() + ks);
            }
            if (making) copy->Store(r, samples.data(), static_cast<int>(ks), static_cast<int>(ke));
            const int lo = std::max<int>(from, static_cast<int>(ks)), hi = std::min<int>(to, static_cast<int>(ke));
            for (int t = 0; t < drawTimes && lo < hi; ++t)
                BlendSkipping(dest + ox + lo, samples.data() + lo, hi - lo, bs, faint, whiteRow, ox + lo);
        }
    }
};

// Added draws of copies queued one after the other (with no other draws
// between them than added turned and scaled ones), run as one queued draw
// by copies: adding non-negative amounts with saturation gives the same
// pixels in any order, and the draws of one copy together read it while it
// is in the cache. Draws join the run until anything else is queued, the
// queue runs or (on several threads) the run has gathered kRunRows target
// heights of rows; the queue runs them only after that. Closing a long run
// so lets the band threads running ahead take it while the frame is drawn,
// with the same pixels: the draws after it open another.
struct CopiedRun {
    const Image* target = nullptr;
    uint64_t* white = nullptr;
    uint64_t stamp = 0;  // QueueStamp() while the run takes draws
    int64_t rows = 0;    // the rows of its draws
    // The draws by copies, in the order the copies came.
    std::vector<std::vector<std::shared_ptr<const CopiedDraw>>> byCopy;
    std::unordered_map<const SampleCopy*, size_t> which;

    void Rows(int first, int last) const {
        for (const auto& draws : byCopy)
            for (const auto& cd : draws) {
                const int lo = std::max(first, cd->y0), hi = std::min(last, cd->y1);
                if (lo < hi) cd->Rows(lo, hi);
            }
    }
    void Add(std::shared_ptr<const CopiedDraw> cd) {
        const auto [at, fresh] = which.emplace(cd->copy.get(), byCopy.size());
        if (fresh) byCopy.emplace_back();
        rows += cd->y1 - cd->y0;
        byCopy[at->second].push_back(std::move(cd));
    }
};

// The rows a run gathers before it is closed, in target heights: enough
// that the draws of one copy still mostly come together, few enough that
// the band threads get the run's first part while the frame is drawn.
constexpr int64_t kRunRows = 8;

// Closes the run once it has gathered its rows, where band threads may run
// ahead (on one thread it is run whole at the end).
void CloseRunWhenFull(CopiedRun& run) {
    if (run.stamp == 0 || run.rows < kRunRows * run.target->height || ComposeThreads() <= 1) return;
    ReleaseHold(run.stamp);
    run.stamp = 0;
}

// The run taking draws, if any.
std::shared_ptr<CopiedRun>& OpenRun() {
    static std::shared_ptr<CopiedRun> run;
    return run;
}

// Queues an added draw of a copy into the open run, or opens one for it.
void QueueCopiedDraw(std::shared_ptr<const CopiedDraw> cd) {
    std::shared_ptr<CopiedRun>& run = OpenRun();
    Image& target = *cd->target;
    if (run != nullptr && run->target == &target && run->stamp == QueueStamp() && run->white == cd->white &&
        DrawsQueuedOnto(target)) {
        run->Add(std::move(cd));
        CloseRunWhenFull(*run);
        return;
    }
    run = std::make_shared<CopiedRun>();
    run->target = &target;
    run->white = cd->white;
    run->Add(std::move(cd));
    std::shared_ptr<const CopiedRun> queued = run;
    DrawRows(target, 0, target.height, 16, [queued](int first, int last) { queued->Rows(first, last); });
    run->stamp = DrawsQueuedOnto(target) ? QueueStamp() : 0;
    if (run->stamp != 0) HoldLastQueued();
    CloseRunWhenFull(*run);
}

// After an added draw queued (stamp: QueueStamp() before it): the open run
// goes on taking draws if it did before.
void KeepRunOpen(uint64_t stamp) {
    std::shared_ptr<CopiedRun>& run = OpenRun();
    if (run != nullptr && run->stamp == stamp) run->stamp = RenewHold(stamp) ? QueueStamp() : 0;
}
#endif

}  // namespace

// Draws of fewer pixels than this sample afresh every time: keeping and
// looking up their samples would cost about what it saves.
constexpr int64_t kKeptLeast = 4096;
// The most samples a magnified draw's copy holds (1.6 MB): such copies
// timed faster on four threads than sampling afresh, copies without the
// bound slower.
constexpr int64_t kCopiedMost = 400000;

void ComposeAffineOwn(const PixelView& v, Image* image, const Mat3& inv, int x0, int y0, int x1, int y1,
                      int ox, int oy, int x1Whole, int y1Whole, int transparent) {
    Image& target = DrawTarget();
    BlendSetup b = CurrentBlend(transparent, target);
    if (DrawsNothing(b)) return;
    const bool alpha = b.transparent && v.hasAlpha;
    const uint32_t texelOr = alpha ? 0u : 0xFF000000u;
    const bool bilinear = State().interpolation != 0;
    auto fixed = [](double d) { return static_cast<int64_t>(std::llround(d * 65536.0)); };
    const int64_t a = fixed(inv.m[0][0]), bb = fixed(inv.m[0][1]), c = fixed(inv.m[0][2]);
    const int64_t d = fixed(inv.m[1][0]), e = fixed(inv.m[1][1]), f = fixed(inv.m[1][2]);
    // Bilinear samples sit half a texel up and left of the mapped point.
    const int64_t half = bilinear ? 32768 : 0;
    // A sample touches the picture while lo < S < hi (both axes).
    const int64_t uLo = bilinear ? -65536 : -1, vLo = uLo;
    const int64_t uHi = static_cast<int64_t>(v.width) * 65536, vHi = static_cast<int64_t>(v.height) * 65536;
    const int n = x1 - x0;
    std::vector<uint32_t>& row = Scratch(static_cast<size_t>(n) + 8);
    BlendSetup bs = b;
    bs.transparent = true;
    const int w = v.width, h = v.height;
    const size_t stride = static_cast<size_t>(v.stride);
    const bool useAvx2 = SimdLevel() >= kSimdAvx2;
    // A picture drawn onto itself is read before its rows are written.
    const uint32_t* tb = target.pixels.data();
    const uint32_t* te = tb + target.pixels.size();
    const uint32_t* sb = v.data;
    const uint32_t* se = v.data + static_cast<size_t>(v.height - 1) * v.stride + v.width;
    const bool apart = se <= tb || te <= sb;
    const bool fuseAdd = b.mode == BLEND_ADD && !b.bright && apart;
    (void)useAvx2;
    (void)fuseAdd;
    auto texel = [&](int tx, int ty) -> uint32_t {
        if (tx < 0 || ty < 0 || tx >= w || ty >= h) return 0;
        return v.data[static_cast<size_t>(ty) * stride + tx] | texelOr;
    };
    // With transparency the samples that can touch a visible pixel also lie
    // within the picture's visible pixels' diagonal extremes: a sample at S
    // (the footprint's top-left) touches pixel t when t - 1 < S < t + 1 on
    // both axes, so sMin - 2 < Su + Sv < sMax + 2 and likewise for Su - Sv.
    const bool diagonals = alpha && image != nullptr;
    int64_t sLo = 0, sHi = 0, dLo = 0, dHi = 0;
    if (diagonals) {
        const int64_t one = bilinear ? 65536 : 0;
        sLo = static_cast<int64_t>(image->sumMin) * 65536 - 2 * one - (bilinear ? 0 : 65536);
        sHi = static_cast<int64_t>(image->sumMax) * 65536 + 2 * one + (bilinear ? 0 : 2 * 65536);
        dLo = static_cast<int64_t>(image->diffMin) * 65536 - 2 * one - (bilinear ? 0 : 65536);
        dHi = static_cast<int64_t>(image->diffMax) * 65536 + 2 * one + (bilinear ? 0 : 65536);
    }
#if defined(__x86_64__)
    // The framed copy serves the transparent bilinear draws.
    // It is a copy, so its samples are blended straight into the target.
    FramedDraw framed;
    FramedRowBlend framedRow = nullptr, framedRowAgain = nullptr;
    FramedRowKeep framedKeepAgain = nullptr;
    if (diagonals && bilinear && useAvx2) {
        PrepareFramedDraw(framed, *image, v, bs, bs);
        framed.rowEnd = target.width;
        // The rows below a row come soon after it (in the draw's band, or
        // the queue's few rows at a time). Not for an added draw: its rows
        // pass over most of what they would fetch (the picture's empty
        // stretches, the target's white pixels), and timed slower with it.
        constexpr int kAheadRows = 8;
        framed.ahead = bs.mode != BLEND_ADD;
        framed.aheadU = static_cast<uint32_t>(bb * kAheadRows);
        framed.aheadV = static_cast<uint32_t>(e * kAheadRows);
        const int64_t most = std::max(std::llabs(a), std::llabs(d));
        SetFramedStepsAvx2(framed.steps, static_cast<int32_t>(static_cast<uint32_t>(a)),
                           static_cast<int32_t>(static_cast<uint32_t>(d)),
                           static_cast<int32_t>(std::clamp<int64_t>(most, 1, INT32_MAX)), framed.reach != nullptr);
        framed.cells = 7 * most < 65536;
        // A magnified draw's next group lies within a few texels of the one
        // before, its reach in the lines just read: fetching it ahead costs
        // more than it saves.
        if (most < 65536) framed.fetchReach = false;
        framedRow = FramedRowFor(bs);
        framedRowAgain = FramedRowAgainFor(bs);
        framedKeepAgain = FramedRowKeepAgainFor(bs);
        // Rows along the picture's rows read one row of footprints each.
        if (d == 0) {
            framed.reachRuns = FramedReachRuns(*image, framed.reach, w, h);
            framed.reachBits = FramedReachBits(*image, framed.reach, w, h);
            framed.reachRows = h + 1;
        }
        if (bs.mode == BLEND_ADD && apart) framed.white = WhitePixelsFor(target, framed.whiteStride);
    }
#endif
    // Sample point of the first pixel centre of the first row (doubled
    // coordinates keep the half pixel exact); each row down adds (bb, e).
    const int64_t px2 = 2 * static_cast<int64_t>(x0 - ox) + 1, py2 = 2 * static_cast<int64_t>(y0 - oy) + 1;
    int64_t U0 = ((a * px2 + bb * py2) >> 1) + c - half;
    int64_t V0 = ((d * px2 + e * py2) >> 1) + f - half;
    // The samples inside the picture form one run per row: the bounds on
    // each axis (and on both diagonals) followed exactly from row to row.
    RunBound bounds[4];
    const int boundCount = diagonals ? 4 : 2;
    bounds[0].Init(U0, a, bb, uLo, uHi);
    bounds[1].Init(V0, d, e, vLo, vHi);
    if (diagonals) {
        bounds[2].Init(U0 + V0, a + d, bb + e, sLo, sHi);
        bounds[3].Init(U0 - V0, a - d, bb - e, dLo, dHi);
    }
    auto nextRow = [&] {
        U0 += bb;
        V0 += e;
        for (int i = 0; i < boundCount; ++i) bounds[i].Next();
    };
    if (referenceSampling) {
        FinishDraws();
        for (int y = y0; y < y1; ++y, nextRow()) {
            uint32_t* out = row.data();
            int64_t U = U0, V = V0;
            for (int k = 0; k < n; ++k, U += a, V += d) {
                out[k] = 0;
                if (!(U > uLo && U < uHi && V > vLo && V < vHi)) continue;
                const int ix = static_cast<int>(U >> 16), iy = static_cast<int>(V >> 16);
                if (!bilinear) {
                    out[k] = texel(ix, iy);
                    continue;
                }
                out[k] = Bilinear(texel(ix, iy), texel(ix + 1, iy), texel(ix, iy + 1), texel(ix + 1, iy + 1),
                                  static_cast<int>((U >> 9) & 127), static_cast<int>((V >> 9) & 127));
            }
            BlendRow(target.pixels.data() + static_cast<size_t>(y) * target.width + x0, out, n, bs);
        }
        TouchImage(target);
        return;
    }
    // A large draw from another picture goes in bands of rows; each band
    // starts its run bounds at its own first row (the bounds are exact, so
    // they are those the rows above would have led to).
    const int64_t U0start = U0, V0start = V0;
    // Whole-texel steps (turns by half turns and quarter turns at scale 1)
    // from a point whose weights are 0 keep every bilinear weight 0: each
    // sample is its top-left texel as it is (128 * 128 * t, rounded, >> 14).
    constexpr int64_t kWeightBits = 127 << 9;
    const bool onTexels = bilinear && !referenceSampling && ((a | bb | d | e) & 0xFFFF) == 0 &&
                          ((U0 | V0) & kWeightBits) == 0;
    Image* const targetImage = &target;
    const int grain = std::max(16, 65536 / std::max(1, n));
    // A large draw seen before with the same picture, map and rectangle
    // blends the samples it kept, or keeps them now (KeptAffineSamples).
    std::shared_ptr<KeptRows> keptNow;
    // Where a repeat queued after this draw asks it to keep its samples.
    std::shared_ptr<PendingKeep> pending;
#if defined(__x86_64__)
    FramedRowKeep framedKeep = nullptr;
#endif
#if defined(__x86_64__)
    // A draw queued straight after the same draw (the same picture, map,
    // rectangle and blend) is left to that one, which blends its samples
    // once more (DrawTimes).
    const bool fusable = keepAffineSamples && framedRow != nullptr && framedRowAgain != nullptr && apart;
#else
    const bool fusable = false;
#endif
    bool keyed = keepAffineSamples && bilinear && useAvx2 && apart && image != nullptr &&
                 static_cast<int64_t>(n) * (y1 - y0) >= kKeptLeast;
    // What the samples depend on but where the draw lands (the picture, its
    // view and the map from the origin), then where it lands.
    constexpr int kMapWords = 15;
    int64_t mapWords[kMapWords] = {};
    AffineKey key;
    if (fusable || keyed) {
        const Image* owner = image->parent ? image->parent.get() : image;
        const int64_t words[] = {reinterpret_cast<intptr_t>(image),
                                 static_cast<int64_t>(image->made),
                                 static_cast<int64_t>(owner->made),
                                 static_cast<int64_t>(owner->writes),
                                 reinterpret_cast<intptr_t>(v.data),
                                 v.width,
                                 v.height,
                                 v.stride,
                                 v.hasAlpha,
                                 a,
                                 bb,
                                 c,
                                 d,
                                 e,
                                 f};
        static_assert(sizeof words == sizeof mapWords);
        std::memcpy(mapWords, words, sizeof words);
        const int64_t place[] = {x0, y0, x1, y1, ox, oy, texelOr, transparent};
        static_assert(sizeof mapWords + sizeof place == sizeof key.words);
        std::memcpy(key.words, mapWords, sizeof mapWords);
        std::memcpy(key.words + kMapWords, place, sizeof place);
    }
    static AffineKey lastKey;
    static LastQueued last;
    if (fusable && std::memcmp(lastKey.words, key.words, sizeof key.words) == 0 && last.StandsFor(bs)) {
        LeftToTheDrawBefore(target, bs);
        return;
    }
    std::shared_ptr<DrawTimes> times = fusable ? std::make_shared<DrawTimes>() : nullptr;
    auto noteQueued = [&] {
        lastKey = key;
        last.Note(target, bs, times);
    };
#if defined(__x86_64__)
    // A draw of the framed samplers blends the copy of its samples wherever
    // it lands (CopiedSamples), from its second time on.
    // (Not one whose box is far wider than what it covers of the target:
    // its rows are sampled whole. Nor a magnified one whose copy would hold
    // more than kCopiedMost samples: reading that much from memory costs
    // more than sampling the few texels again, which stay in the cache.)
    const int boxW = x1Whole - ox, boxH = y1Whole - oy;
    if (keyed && framedRow != nullptr && !onTexels && boxW <= 2 * n + 64 &&
        static_cast<int64_t>(boxW) * boxH <= std::max(kCopiedMost, 2 * static_cast<int64_t>(w) * h)) {
        SampleKey copyKey;
        const int64_t box[] = {boxW, boxH, texelOr, transparent, bilinear};
        static_assert(sizeof mapWords + sizeof box == sizeof copyKey.words);
        std::memcpy(copyKey.words, mapWords, sizeof mapWords);
        std::memcpy(copyKey.words + kMapWords, box, sizeof box);
        std::shared_ptr<SampleCopy> copy = CopiedSamples(copyKey, boxH, boxW);
        if (copy != nullptr) {
            // Copied whole: the skips are those of the transparent texels
            // only, and white pixels are sampled too.
            auto cd = std::make_shared<CopiedDraw>();
            cd->framed = framed;
            cd->direct = framed;
            cd->directRow = framedRow;
            FramedDraw& fd = cd->framed;
            if (fd.reach != nullptr) fd.reach = FramedReach(*image, FramedPairs(*image), w, h, BlendSetup{});
            if (fd.reachRuns != nullptr) fd.reachRuns = FramedReachRuns(*image, fd.reach, w, h);
            if (fd.reachBits != nullptr) fd.reachBits = FramedReachBits(*image, fd.reach, w, h);
            // The copy's blend passes over the samples too faint to change
            // the target, and an added one over the target's white pixels.
            const int level = DimLevel(bs);
            cd->faint = level > 0 ? kDimThresholds[level - 1] : 0;
            cd->white = fd.white;
            cd->whiteStride = fd.whiteStride;
            fd.white = nullptr;
            cd->keepRow = FramedRowKeepFor(bs);
            cd->Ub = ((a + bb) >> 1) + c - half;
            cd->Vb = ((d + e) >> 1) + f - half;
            cd->a = a;
            cd->bb = bb;
            cd->d = d;
            cd->e = e;
            cd->uLo = uLo;
            cd->uHi = uHi;
            cd->vLo = vLo;
            cd->vHi = vHi;
            cd->sLo = sLo;
            cd->sHi = sHi;
            cd->dLo = dLo;
            cd->dHi = dHi;
            cd->copy = std::move(copy);
            cd->target = targetImage;
            cd->bs = bs;
            cd->ox = ox;
            cd->oy = oy;
            cd->boxW = boxW;
            cd->from = x0 - ox;
            cd->to = x1 - ox;
            cd->y0 = y0;
            cd->y1 = y1;
            cd->times = times;
            const bool white = cd->white != nullptr;
            if (bs.mode == BLEND_ADD) {
                QueueCopiedDraw(std::move(cd));
            } else {
                std::shared_ptr<const CopiedDraw> queued = std::move(cd);
                DrawRows(target, y0, y1, grain,
                         [queued, y0](int first, int last) { queued->Rows(y0 + first, y0 + last); });
            }
            if (fusable) noteQueued();
            TouchImage(target);
            if (white) KeepWhitePixels(target);
            return;
        }
        // Seen for the first time: sampled as it is.
        keyed = false;
    }
#endif
    if (keyed) {
        KeptUse use = KeptAffineSamples(key, y1 - y0, n);
#if defined(__x86_64__)
        // Samples are kept whole: the skips are those of the transparent
        // texels only.
        auto wholeReach = [&](const uint8_t*& reach, const int32_t*& runs, const uint64_t*& bits) {
            if (reach != nullptr) reach = FramedReach(*image, FramedPairs(*image), w, h, BlendSetup{});
            if (runs != nullptr) runs = FramedReachRuns(*image, reach, w, h);
            if (bits != nullptr) bits = FramedReachBits(*image, reach, w, h);
        };
        // The draw asked keeps them so (the band below, when asked).
        if (use.asked != nullptr && framedRow != nullptr) {
            use.asked->reach = framed.reach;
            use.asked->reachRuns = framed.reachRuns;
            use.asked->reachBits = framed.reachBits;
            wholeReach(use.asked->reach, use.asked->reachRuns, use.asked->reachBits);
        }
#endif
        if (use.reuse) {
            const std::shared_ptr<const KeptRows> rows = use.rows;
            DrawRows(target, y0, y1, grain, [=](int first, int last) {
                const int drawTimes = times != nullptr ? times->times : 1;
                for (int r = first; r < last; ++r) {
                    const int ks = rows->runs[2 * static_cast<size_t>(r)];
                    const int ke = rows->runs[2 * static_cast<size_t>(r) + 1];
                    if (ks >= ke) continue;
                    for (int t = 0; t < drawTimes; ++t)
                        BlendKeptRow(
                            targetImage->pixels.data() + static_cast<size_t>(y0 + r) * targetImage->width + x0 + ks,
                            rows->samples.data() + static_cast<size_t>(r) * (n + 8) + ks, ke - ks, bs);
                }
            });
            noteQueued();
            TouchImage(target);
            return;
        }
        keptNow = std::move(use.rows);
        pending = std::move(use.pending);
#if defined(__x86_64__)
        if (keptNow != nullptr && framedRow != nullptr) {
            // Kept whole, and white pixels are sampled too.
            framedKeep = FramedRowKeepFor(bs);
            wholeReach(framed.reach, framed.reachRuns, framed.reachBits);
        }
        if (keptNow != nullptr) framed.white = nullptr;
#endif
    }
    // The band's work is copied (it may be queued and run after the call).
    const PixelView view = v;
    auto band = [=](int bandFirst, int bandLast) {
        Image& target = *targetImage;
        const PixelView& v = view;
        std::shared_ptr<KeptRows> kept = keptNow;
#if defined(__x86_64__)
        const FramedDraw* fd = &framed;
        FramedRowKeep keepRow = framedKeep;
        FramedDraw keeping;
        if (kept == nullptr && pending != nullptr && pending->rows != nullptr) {
            // Asked by a repeat: kept whole, with the transparent texels'
            // reach, and white pixels sampled too.
            kept = pending->rows;
            keeping = framed;
            keeping.reach = framed.reach != nullptr ? pending->reach : nullptr;
            keeping.reachRuns = framed.reachRuns != nullptr && keeping.reach != nullptr ? pending->reachRuns : nullptr;
            keeping.reachBits =
                framed.reachBits != nullptr && keeping.reachRuns != nullptr ? pending->reachBits : nullptr;
            keeping.white = nullptr;
            fd = &keeping;
            if (framedRow != nullptr) keepRow = FramedRowKeepFor(bs);
        }
        // Standing for the draws that came straight after it.
        const int drawTimes = times != nullptr ? times->times : 1;
        FramedRowBlend rowBlend = framedRow;
        std::optional<FramedDraw> again;
        if (drawTimes > 1) {
            again.emplace(*fd);
            again->times = drawTimes;
            fd = &*again;
            rowBlend = framedRowAgain;
            if (keepRow != nullptr) keepRow = framedKeepAgain;
        }
#else
        const int drawTimes = 1;
#endif
        auto texel = [&](int tx, int ty) -> uint32_t {
            if (tx < 0 || ty < 0 || tx >= w || ty >= h) return 0;
            return v.data[static_cast<size_t>(ty) * stride + tx] | texelOr;
        };
        std::vector<uint32_t>& row = Scratch(static_cast<size_t>(n) + 8);
        int64_t U0 = U0start + bb * bandFirst, V0 = V0start + e * bandFirst;
        RunBound bounds[4];
        bounds[0].Init(U0, a, bb, uLo, uHi);
        bounds[1].Init(V0, d, e, vLo, vHi);
        if (diagonals) {
            bounds[2].Init(U0 + V0, a + d, bb + e, sLo, sHi);
            bounds[3].Init(U0 - V0, a - d, bb - e, dLo, dHi);
        }
        RowRuns runs;
        runs.Init(bounds, boundCount);
        // Where row y's kept samples lie.
        auto keptRun = [&](int y, int ks, int ke) {
            kept->runs[2 * static_cast<size_t>(y - y0)] = ks;
            kept->runs[2 * static_cast<size_t>(y - y0) + 1] = ke;
        };
        // The runs of the rows ahead, a stretch at a time.
        constexpr int kAhead = 64;
        int32_t runFirst[kAhead], runLast[kAhead];
        for (int j = 0; j < bandLast - bandFirst; j += kAhead) {
            const int count = std::min(kAhead, bandLast - bandFirst - j);
#if defined(__x86_64__)
            if (useAvx2)
                runs.RowsAvx2(j, count, n, runFirst, runLast);
            else
#endif
                runs.Rows(j, count, n, runFirst, runLast);
            for (int k = 0; k < count; ++k, U0 += bb, V0 += e) {
                const int y = y0 + bandFirst + j + k;
                int ks = runFirst[k], ke = runLast[k] + 1;
                if (ks >= ke) continue;
                uint32_t* out =
                    kept != nullptr ? kept->samples.data() + static_cast<size_t>(y - y0) * (n + 8) : row.data();
                // A kept run is read back whole; the samplers pass over
                // transparent stretches without writing them.
                if (kept != nullptr) std::memset(out + ks, 0, static_cast<size_t>(ke - ks) * sizeof(uint32_t));
                if (onTexels) {
                    // Samples touch the picture from texel -1 to the last one;
                    // those left of or above it are transparent.
                    TexelRun(v, texelOr, U0 + a * ks, V0 + d * ks, a >> 16, d >> 16, out + ks, ke - ks);
                } else
        #if defined(__x86_64__)
                if (bilinear && useAvx2) {
                    const int32_t U32 = static_cast<int32_t>(U0 + a * ks), V32 = static_cast<int32_t>(V0 + d * ks);
                    // A run of two or more samples inside the picture keeps the
                    // steps within 32 bits; with one sample they are not used.
                    const int32_t a32 = static_cast<int32_t>(static_cast<uint32_t>(a));
                    const int32_t d32 = static_cast<int32_t>(static_cast<uint32_t>(d));
                    if (framedRow) {
                        uint32_t* dest = target.pixels.data() + static_cast<size_t>(y) * target.width + x0 + ks;
                        // From the frame's corner, one texel up and left.
                        const int32_t Uf = static_cast<int32_t>(static_cast<uint32_t>(U32) + 65536u);
                        const int32_t Vf = static_cast<int32_t>(static_cast<uint32_t>(V32) + 65536u);
                        if (kept != nullptr) {
                            keepRow(*fd, Uf, Vf, a32, d32, ke - ks, dest, out + ks);
                            keptRun(y, ks, ke);
                            continue;
                        }
                        rowBlend(*fd, Uf, Vf, a32, d32, ke - ks, dest, bs,
                                  fd->white == nullptr ? nullptr
                                                       : fd->white + static_cast<size_t>(y) * fd->whiteStride,
                                  x0 + ks);
                        continue;
                    }
                    if (fuseAdd && kept == nullptr) {
                        uint32_t* dest = target.pixels.data() + static_cast<size_t>(y) * target.width + x0 + ks;
                        SampleRowAddAvx2(v.data, v.stride, w, h, U32, V32, a32, d32, ke - ks, texelOr,
                                                        dest, bs);
                        continue;
                    }
                    SampleRowStoreAvx2(v.data, v.stride, w, h, U32, V32, a32, d32, ke - ks, texelOr,
                                                        out + ks, bs);
                } else
        #endif
                {
                int64_t U = U0 + a * ks, V = V0 + d * ks;
                for (int k = ks; k < ke; ++k, U += a, V += d) {
                    const int ix = static_cast<int>(U >> 16), iy = static_cast<int>(V >> 16);
                    if (!bilinear) {
                        out[k] = v.data[static_cast<size_t>(iy) * stride + ix] | texelOr;
                        continue;
                    }
                    uint32_t p00, p10, p01, p11;
                    if (ix >= 0 && iy >= 0 && ix < w - 1 && iy < h - 1) {
                        const uint32_t* t = v.data + static_cast<size_t>(iy) * stride + ix;
                        p00 = t[0] | texelOr;
                        p10 = t[1] | texelOr;
                        p01 = t[stride] | texelOr;
                        p11 = t[stride + 1] | texelOr;
                    } else {
                        p00 = texel(ix, iy);
                        p10 = texel(ix + 1, iy);
                        p01 = texel(ix, iy + 1);
                        p11 = texel(ix + 1, iy + 1);
                    }
                    if ((p00 | p10 | p01 | p11) == 0) {
                        out[k] = 0;
                        continue;
                    }
                    out[k] = Bilinear(p00, p10, p01, p11, static_cast<int>((U >> 9) & 127),
                                      static_cast<int>((V >> 9) & 127));
                }
                }
                // Trim transparent samples off both ends before blending.
                while (ks < ke && out[ks] == 0) ++ks;
                while (ke > ks && out[ke - 1] == 0) --ke;
                if (kept != nullptr) keptRun(y, ks, ke);
                for (int t = 0; t < drawTimes; ++t)
                    BlendRow(target.pixels.data() + static_cast<size_t>(y) * target.width + x0 + ks, out + ks,
                             ke - ks, bs);
            }
        }
        if (kept != nullptr) kept->rowsDone.fetch_add(bandLast - bandFirst, std::memory_order_release);
    };
    if (apart) {
#if defined(__x86_64__)
        const uint64_t stampBefore = QueueStamp();
#endif
        DrawRows(target, y0, y1, grain, band);
#if defined(__x86_64__)
        if (bs.mode == BLEND_ADD) KeepRunOpen(stampBefore);
#endif
        if (pending != nullptr && DrawsQueuedOnto(target)) pending->generation = QueueGeneration();
        if (fusable) noteQueued();
    } else {
        FinishDraws();
        band(0, y1 - y0);
    }
    TouchImage(target);
#if defined(__x86_64__)
    if (framed.white != nullptr) KeepWhitePixels(target);
#endif
}

}  // namespace plat

#if !defined(__clang__)  // the level above ends here, also in a batch of sources
#pragma GCC pop_options
#endif
