// Shared by the draw sources (draw*.cpp) and nothing else: the blend setup
// and its rows, the vector kernels that the blend rows, the samplers and the
// stretches share, the framed sampler's draw, and the draws each source
// offers the others. Each including source starts with
// `#pragma GCC optimize("O3")`, so the kernels here are built alike.
#pragma once

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/draw/internal.h"

#if defined(__x86_64__)
#include <immintrin.h>
#elif defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace plat {

inline uint32_t Div255(uint32_t x) {
    x += 128;
    return (x + (x >> 8)) >> 8;
}

struct BlendSetup {
    int mode = BLEND_NONE;
    uint32_t p = 255;
    uint32_t br = 255, bg = 255, bb = 255;
    bool bright = false;       // brightness is not (255, 255, 255)
    bool transparent = true;   // honour the source alpha
    bool opaqueDest = false;   // the target has no alpha
};

BlendSetup CurrentBlend(int transparent, const Image& target);
bool SameBlend(const BlendSetup& a, const BlendSetup& b);
// True when a draw in this state leaves the target unchanged.
bool DrawsNothing(const BlendSetup& b);

// n source pixels blended onto n target pixels in the setup's mode,
// brightness and parameter (the arithmetic is given at the head of
// draw_blend.cpp); every instruction set level gives the same pixels.
void BlendRow(uint32_t* d, const uint32_t* s, int n, const BlendSetup& b);
// This thread's scratch row, at least n pixels.
std::vector<uint32_t>& Scratch(size_t n);
// Untransformed draw of a view with its top-left at (x, y); mirror reverses
// each row.
int DrawExact(PixelView src, int x, int y, int transparent, bool mirror);
// Shrinks a view to the part of the picture holding visible pixels when
// drawn with transparency; returns false for an invisible picture.
bool TrimView(Image& image, PixelView& v, int& offX, int& offY, bool transparent);
// Set by UseReferenceSampling.
extern bool referenceSampling;
// True (as the game runs): the framed samplers pass over the stretches their
// picture's reach and the target's white bits vouch for. Tests set it false
// to draw every such stretch, which must give the same pixels.
extern bool samplerSkips;

// The picture of a handle (nullptr for 0, -1 and unknown handles).
const std::shared_ptr<Image>& Lookup(int handle);
// The pixel work of DrawImage and DrawImageMirrored, shared with the
// transformed draws that reduce to them.
int RasterImage(Image& image, int x, int y, int transparent);
int RasterMirrored(Image& image, int x, int y, int transparent);
// After a rasterised draw: an opaque copy over the whole target replaces
// all its pixels.
void NoteCover(const Image* source, int transparent, int64_t x1, int64_t y1, int64_t x2, int64_t y2);
// Records a draw whose picture corners land on the given points.
void RecordCorners(DrawCallKind kind, int handle, int transparent, const double (&xs)[4], const double (&ys)[4]);

struct Mat3 {
    double m[3][3];
};

// Affine sampling of a view under the inverse map inv (target pixel centres,
// relative to (ox, oy), to picture coordinates) over the target rectangle
// (x0, y0)-(x1, y1), which is (ox, oy)-(x1Whole, y1Whole) clipped to the
// target; `image` is the picture the view shows (nullptr for none).
void ComposeAffineOwn(const PixelView& v, Image* image, const Mat3& inv, int x0, int y0, int x1, int y1,
                      int ox, int oy, int x1Whole, int y1Whole, int transparent);
// BlendRow of samples kept by a draw (0 where they read transparent texels
// only), passing over the stretches of zero samples, which leave the target
// as it is.
void BlendKeptRow(uint32_t* d, const uint32_t* s, int n, const BlendSetup& b);

// Memory for kept samples (draw_kept.cpp). What a buffer holds when taken
// is what its last user left in it, so whoever fills it clears the samples
// it will read back; memory let go is used again (up to a bound), so draws
// that keep their samples every frame take no fresh pages and clear no more
// than the rows they make.
class SampleBuffer {
public:
    SampleBuffer() = default;
    // At least `count` samples (held from the buffers let go when one fits).
    explicit SampleBuffer(size_t count);
    ~SampleBuffer();
    SampleBuffer(SampleBuffer&& other) noexcept;
    SampleBuffer& operator=(SampleBuffer&& other) noexcept;
    SampleBuffer(const SampleBuffer&) = delete;
    SampleBuffer& operator=(const SampleBuffer&) = delete;
    uint32_t* data() const { return data_; }
    size_t size() const { return size_; }
    // The buffer resized to `count` samples, its memory kept when it holds
    // them.
    void Resize(size_t count);

private:
    void Release();
    uint32_t* data_ = nullptr;
    size_t size_ = 0, capacity_ = 0;
};
// Bytes held by buffers let go and not yet used again (for the tests).
size_t SampleBuffersIdle();

// The samples of a turned or scaled draw kept for its repeats in later
// frames (draw_kept.cpp): row r of the draw's rectangle holds its samples
// from runs[2r] to runs[2r + 1] in samples[r * (width + 8) ...] (the rest
// of the row is not read); rowsDone counts the rows made so far.
struct KeptRows {
    SampleBuffer samples;
    std::vector<int32_t> runs;
    std::atomic<int> rowsDone{0};
};
// Everything an affine draw's samples depend on: the picture (its address,
// making and writes), the view of it, the fixed-point map, the rectangle
// and the sampling.
struct AffineKey {
    int64_t words[23] = {};
};
// A draw queued and not yet run that a repeat in the same run of the queue
// may ask to keep its samples: the repeat sets `rows` (and the reach of the
// picture's transparent texels, its runs and bits, for the keeping rows) before
// the queue runs, and blends them after the first has made them (the queue
// runs each band's draws in order). `generation` is QueueGeneration() when
// the draw was queued (0: it was not).
struct PendingKeep {
    uint64_t generation = 0;
    std::shared_ptr<KeptRows> rows;
    const uint8_t* reach = nullptr;
    const int32_t* reachRuns = nullptr;
    const uint64_t* reachBits = nullptr;
};
struct KeptUse {
    std::shared_ptr<KeptRows> rows;  // nullptr: nothing to keep
    bool reuse = false;              // true: blend them; false: make them
    // For a draw that samples: its slot for a repeat to ask (generation to
    // be set once it is queued).
    std::shared_ptr<PendingKeep> pending;
    // For a repeat that asked a queued draw to keep its samples: that draw's
    // slot, whose reach the caller fills.
    std::shared_ptr<PendingKeep> asked;
};
// For a draw of `rows` rows of `width` samples: the samples to blend if it
// was kept, or if it comes again in its frame while the draw before is still
// queued (that one then keeps them, or does already); else the rows to keep
// its samples in if it was seen in the frame before (noting it otherwise).
KeptUse KeptAffineSamples(const AffineKey& key, int rows, int width);
// The samples of a turned or scaled draw wherever it lands (draw_kept.cpp):
// a draw's map is taken from its origin (ox, oy), a whole pixel, so a draw
// of the same picture, linear map and fraction of a pixel elsewhere has the
// same samples in the same place of its box (the unclipped rectangle from
// the origin, `width` x `rows`), and only adds them in at another offset.
// A copy's rows are made by the first draw that needs them, on whichever
// thread runs it; the others blend them, or (while a row is being made by
// another thread) sample it for themselves. A row keeps only its stretches
// of samples that read a visible texel (runs of sixteen or more zero
// samples are dropped).
class SampleCopy {
public:
    SampleCopy(int rows, int width);
    ~SampleCopy();
    SampleCopy(const SampleCopy&) = delete;
    SampleCopy& operator=(const SampleCopy&) = delete;
    int Rows() const { return rows_; }
    int Width() const { return width_; }
    // Row r's stretches of whole groups of eight (pairs: first sample, one
    // past the last, in the box; `samples` holds them one after the other,
    // and `largest` the largest channel of each of their groups, with 32
    // bytes to spare after them) once made; false while it is not.
    bool Made(int r, const int32_t*& spans, int& count, const uint32_t*& samples, const uint8_t*& largest) const;
    // Asks for row r's samples to be fetched into the cache, if it is made.
    void Fetch(int r) const {
        const Row& row = row_[r];
        if (row.state.load(std::memory_order_acquire) != 2 || row.block == nullptr) return;
        const char* p = reinterpret_cast<const char*>(row.block);
        for (int k = 0; k < 4; ++k) __builtin_prefetch(p + 64 * k);
    }
    // True for the one caller that is to make row r (Store it).
    bool Claim(int r);
    // Row r from a row of the box's samples, [first, last) of them sampled
    // (the rest are zero).
    void Store(int r, const uint32_t* row, int first, int last);
    // Bytes its rows hold.
    size_t Bytes() const { return bytes_.load(std::memory_order_relaxed); }

private:
    struct Row {
        std::atomic<int> state{0};  // 0 not made, 1 being made, 2 made
        int count = 0;
        uint32_t* block = nullptr;  // the spans, the samples, their groups' largest channels
        size_t kept = 0;            // samples
    };
    // Memory for `words` words of a row's block, from the chunks.
    uint32_t* Take(size_t words);
    int rows_ = 0, width_ = 0;
    Row* row_ = nullptr;
    std::mutex lock_;
    std::vector<uint32_t*> chunks_;
    uint32_t* chunkAt_ = nullptr;
    size_t chunkLeft_ = 0;
    std::atomic<size_t> bytes_{0};
};
// Everything a draw's samples depend on but where it lands: the picture
// (its address, making and writes), the view of it, the fixed-point map
// from the draw's origin, the box and the sampling.
struct SampleKey {
    int64_t words[20] = {};
};
// The copy of a draw's samples to blend (made or not), or nullptr for a
// draw seen for the first time, which samples afresh. Copies not used in
// the frame before go, and the ones used longest ago when all of them hold
// more than a bound.
std::shared_ptr<SampleCopy> CopiedSamples(const SampleKey& key, int rows, int width);
// The bound on what the copies hold, and what they hold now (for the tests).
constexpr size_t kCopiedBytes = size_t{64} << 20;
size_t CopiedSamplesBytes();
#if defined(__x86_64__)
// BlendRow of n samples onto d, passing over (leaving as they are) the
// samples whose every channel is at most `faint` (for a blend whose samples
// that small change nothing: see DimLevel) and, with `white` (the target
// row's white bits, WhitePixelsFor; d[0] at its column `column`), the groups
// of eight white target pixels of an added draw.
void BlendSkipping(uint32_t* d, const uint32_t* s, int n, const BlendSetup& b, int faint, uint64_t* white,
                   int column);
// The blend of row r of a copy onto the target row `row` (the box's column
// 0 at its column ox) over the box's columns [from, to), `times` times
// over, as BlendSkipping; false (nothing blended) while the row is not made.
bool BlendCopiedRow(const SampleCopy& copy, int r, uint32_t* row, int ox, int from, int to, int times,
                    const BlendSetup& b, int faint, uint64_t* white);
#endif
// True (as the game runs): draws keep and reuse samples. Tests set it false
// to sample every draw, which must give the same pixels.
extern bool keepAffineSamples;
// Draws that blended kept samples so far (for the tests).
extern uint64_t keptAffineReuses;
// How many times a queued turned, scaled or four-corner draw blends its
// samples: once, and once more for each draw of the same picture, map,
// rectangle and blend that came straight after it (nothing queued between),
// which it then stands for. Only while draws keep their samples
// (keepAffineSamples), and up to kMostTimes.
struct DrawTimes {
    int times = 1;
};
constexpr int kMostTimes = 8;
// The draw queued last of those that can stand for their repeats: its blend,
// the queue's stamp after it, and its count.
struct LastQueued {
    BlendSetup blend;
    uint64_t stamp = 0;
    std::shared_ptr<DrawTimes> times;
    // True when a draw in blend b, of the same picture, map and rectangle,
    // is left to it (and counted): nothing was queued since and the blend is
    // the same.
    bool StandsFor(const BlendSetup& b);
    // After a draw with the count `t` (nullptr: one that cannot) onto target.
    void Note(const Image& target, const BlendSetup& b, std::shared_ptr<DrawTimes> t);
};
// The write of a draw in blend b left to the draw queued before it: an
// added one keeps the target's white pixels if they held (adding takes no
// pixel off white).
void LeftToTheDrawBefore(Image& target, const BlendSetup& b);
// Draws that another one queued before them stands for, so far (for the
// tests).
extern uint64_t drawsBlendedAgain;

// The stretched draw of a picture onto (x1, y1)-(x2, y2).
int StretchDraw(Image& image, int x1, int y1, int x2, int y2, int transparent);

// What bounds a row of a projective draw (x its first column relative to
// the origin, py its centre, n pixels, the picture w x h):
// - [begin, end), the pixels outside which none is drawn. While the map's
//   denominator stays positive along the row, each of u > -1, u < w + 1,
//   v > -1 and v < h + 1 holds on one side of a point of the row, where
//   numerator - bound * denominator (linear along the row) changes sign; the
//   span is padded by two pixels on either side for rounding, and left whole
//   when a condition is nearly constant along it.
// - most, the most a sample moves along either axis per pixel (0: no
//   bound). The map's derivative is largest where its denominator is
//   smallest, at one end of the row, so the two ends bound it.
struct ProjectiveRowBounds {
    int begin = 0, end = 0;
    double most = 0;
};
ProjectiveRowBounds BoundProjectiveRow(const Mat3& inv, int x, double py, int n, int w, int h);

// The integer sampling of a row of a projective draw from a picture with
// transparency (the framed samplers, and the one-pixel loop on the levels
// without them, alike): the pixels of [begin, end) go in groups of eight
// from begin. The picture coordinates are worked out in double at the
// centre of each group's first pixel and eight pixels on (SpanPoint), in
// 16.16 units from half a texel up and left (the top-left texel of a
// bilinear footprint in the high half, the 7-bit weights in bits 9-15), and
// pixel j of the group (0-7) lies at p0 + ((p8 - p0) * j >> 3) on either
// axis. A group whose points SpanPoint or SpanStepsFit refuses is worked
// out pixel by pixel as the reference does, and so is every pixel of a row
// that is `on` false: where the map's denominator comes near 0 or the map bends so much
// within eight pixels that the straight line between the points leaves it
// by more than 1/128 texel (a weight step).
//
// A row whose map lies that close to a straight line over stretches of
// kStraightPixels pixels or twice that (rows of up to kStraightMost
// stretches) is `straight`: its points follow a line of whole 16.16 steps
// over each stretch from begin, each stretch starting where the last one
// ends and aimed at the map's point at its own end, so the points stay
// within 1/256 texel of the map's (each stretch's steps rounded, and the
// map's bend within it). Every group then steps by its stretch's steps
// exactly, and a stretch is sampled as a turned draw's row is.
constexpr int kStraightPixels = 64;  // a power of two (its stretches' steps are divided by it exactly)
static_assert((kStraightPixels & (kStraightPixels - 1)) == 0);
constexpr int kStraightMost = 16;
struct ProjectiveSpan {
    bool on = false;
    int begin = 0, end = 0;
    // Along the row's integer positions, the most a sample moves along
    // either axis per pixel (0: no bound), for the skips.
    double most = 0;
    double numU0 = 0, numU = 0, numV0 = 0, numV = 0, den0 = 0, den = 0;
    int x = 0;
    // Of a straight row: stretch j starts at pixel begin + j * stretch at
    // (lineU[j], lineV[j]) and steps by (stepU[j], stepV[j]) a pixel;
    // `stretches` of them cover [begin, end].
    bool straight = false;
    int stretch = kStraightPixels, stretches = 0;
    // Only the first `stretches` (and the point after them) are set: a row
    // makes its span afresh, and clearing them cost more than the rest.
    int32_t lineU[kStraightMost + 1], lineV[kStraightMost + 1];
    int32_t stepU[kStraightMost], stepV[kStraightMost];
};
ProjectiveSpan MakeProjectiveSpan(const Mat3& inv, int x, double py, int n, int w, int h);
// The point at the centre of pixel k of the span (0 the row's first): u and
// v in 16.16 units from half a texel up and left; false when either lies
// 16384 texels out or more.
bool SpanPoint(const ProjectiveSpan& s, int k, int32_t& u, int32_t& v);
// SpanPoint of pixels k, k + 8, ... (count points), four at a time, with
// the same operations: u[t] and v[t] of pixel k + 8 t, kNoSpanPoint where
// SpanPoint is false.
constexpr int32_t kNoSpanPoint = INT32_MIN;
#if defined(__x86_64__)
__attribute__((target("avx2"))) void SpanPointsAvx2(const ProjectiveSpan& s, int k, int count, int32_t* u,
                                                    int32_t* v);
#endif
// A group's points (u, v at its first pixel and eight pixels on) that it
// steps between: no axis moves 4096 texels or more over the group.
inline bool SpanStepsFit(int32_t u0, int32_t v0, int32_t u8, int32_t v8) {
    const int64_t du = int64_t{u8} - u0, dv = int64_t{v8} - v0;
    return du > -(int64_t{1} << 28) && du < (int64_t{1} << 28) && dv > -(int64_t{1} << 28) && dv < (int64_t{1} << 28);
}
// Pixel j of a group (0-7) on one axis, between the group's points a and b.
inline int32_t SpanStep(int32_t a, int32_t b, int j) { return a + (((b - a) * j) >> 3); }

// The bilinear sample of the turned, scaled and four-corner draws: the
// 2 x 2 texels from the top-left p00 weighted by (wx, wy), 7 bits each
// (0..127 towards the right and the bottom texels).
inline uint32_t Bilinear(uint32_t p00, uint32_t p10, uint32_t p01, uint32_t p11, int wx, int wy) {
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    __m128i top = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(p00)), zero);
    top = _mm_unpacklo_epi64(top, _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(p10)), zero));
    __m128i bot = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(p01)), zero);
    bot = _mm_unpacklo_epi64(bot, _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(p11)), zero));
    __m128i vert = _mm_add_epi16(_mm_mullo_epi16(top, _mm_set1_epi16(static_cast<short>(128 - wy))),
                                 _mm_mullo_epi16(bot, _mm_set1_epi16(static_cast<short>(wy))));
    __m128i pairs = _mm_unpacklo_epi16(vert, _mm_srli_si128(vert, 8));
    __m128i w = _mm_set1_epi32(static_cast<int>((static_cast<uint32_t>(wx) << 16) | static_cast<uint32_t>(128 - wx)));
    __m128i sum = _mm_srai_epi32(_mm_add_epi32(_mm_madd_epi16(pairs, w), _mm_set1_epi32(1 << 13)), 14);
    __m128i packed = _mm_packs_epi32(sum, sum);
    return static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(packed, packed)));
#else
    uint32_t out = 0;
    for (int sh = 0; sh < 32; sh += 8) {
        int c0 = ((p00 >> sh) & 255) * (128 - wy) + ((p01 >> sh) & 255) * wy;
        int c1 = ((p10 >> sh) & 255) * (128 - wy) + ((p11 >> sh) & 255) * wy;
        int c = (c0 * (128 - wx) + c1 * wx + (1 << 13)) >> 14;
        out |= static_cast<uint32_t>(std::min(c, 255)) << sh;
    }
    return out;
#endif
}

#if defined(__x86_64__)
// Div255x8 on sixteen lanes.
__attribute__((target("avx2"))) inline __m256i Div255x16(__m256i x) {
    return _mm256_mulhi_epu16(_mm256_add_epi16(x, _mm256_set1_epi16(128)), _mm256_set1_epi16(257));
}

// ADD of eight source pixels onto eight target pixels: min(255, d +
// div255(s * p)) per channel, destOr or-ed in, and the target kept where the
// source pixel is 0 (isZero). p16 holds p in every 16-bit lane; full: p 255.
__attribute__((target("avx2"))) inline __m256i AddPixelsAvx2(__m256i dv, __m256i sv, __m256i isZero, __m256i p16,
                                                            bool full, __m256i destOr) {
    if (!full) {
        const __m256i zero = _mm256_setzero_si256();
        const __m256i lo = Div255x16(_mm256_mullo_epi16(_mm256_unpacklo_epi8(sv, zero), p16));
        const __m256i hi = Div255x16(_mm256_mullo_epi16(_mm256_unpackhi_epi8(sv, zero), p16));
        sv = _mm256_packus_epi16(lo, hi);
    }
    return _mm256_blendv_epi8(_mm256_or_si256(_mm256_adds_epu8(dv, sv), destOr), dv, isZero);
}

// Any mode, any brightness, eight pixels at a time, with exactly the pixels
// of BlendRowT. Each pixel is four 16-bit lanes (blue, green, red, alpha).
// The products of the two multiply modes reach 255 * 510; where they may
// pass 16 bits they are divided in 32-bit lanes.
__attribute__((target("avx2"))) inline __m256i AlphaLanes(__m256i v) {
    return _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(v, 0xFF), 0xFF);
}

__attribute__((target("avx2"))) inline __m256i Div255Wide(__m256i a, __m256i m) {
    const __m256i lo = _mm256_mullo_epi16(a, m), hi = _mm256_mulhi_epu16(a, m);
    const __m256i half = _mm256_set1_epi32(128);
    __m256i x0 = _mm256_add_epi32(_mm256_unpacklo_epi16(lo, hi), half);
    __m256i x1 = _mm256_add_epi32(_mm256_unpackhi_epi16(lo, hi), half);
    x0 = _mm256_srli_epi32(_mm256_add_epi32(x0, _mm256_srli_epi32(x0, 8)), 8);
    x1 = _mm256_srli_epi32(_mm256_add_epi32(x1, _mm256_srli_epi32(x1, 8)), 8);
    return _mm256_packus_epi32(x0, x1);
}

// div255(a * m) per lane for m up to 510: in 16-bit lanes while no m
// exceeds 255 (the sum then stays below 65536, as for premultiplied
// pictures), else in 32-bit lanes. The same value either way.
__attribute__((target("avx2"))) inline __m256i MulDiv255(__m256i a, __m256i m) {
    const __m256i over = _mm256_cmpgt_epi16(m, _mm256_set1_epi16(255));
    if (_mm256_testz_si256(over, over)) return Div255x16(_mm256_mullo_epi16(a, m));
    return Div255Wide(a, m);
}

template <int Mode, bool Bright>
__attribute__((target("avx2"))) inline __m256i BlendLanesAvx2(__m256i s16, __m256i d16, __m256i p16,
                                                              __m256i bright16) {
    const __m256i c255 = _mm256_set1_epi16(255);
    if (Bright) s16 = Div255x16(_mm256_mullo_epi16(s16, bright16));
    if constexpr (Mode == BLEND_NONE) {
        const __m256i ia = _mm256_sub_epi16(c255, AlphaLanes(s16));
        return _mm256_add_epi16(s16, Div255x16(_mm256_mullo_epi16(d16, ia)));
    } else if constexpr (Mode == BLEND_ALPHA) {
        const __m256i sp = Div255x16(_mm256_mullo_epi16(s16, p16));
        const __m256i ia = _mm256_sub_epi16(c255, AlphaLanes(sp));
        return _mm256_add_epi16(sp, Div255x16(_mm256_mullo_epi16(d16, ia)));
    } else if constexpr (Mode == BLEND_ADD) {
        return _mm256_add_epi16(d16, Div255x16(_mm256_mullo_epi16(s16, p16)));
    } else if constexpr (Mode == BLEND_SUBTRACT) {
        const __m256i v = Div255x16(_mm256_mullo_epi16(s16, p16));
        return _mm256_blend_epi16(_mm256_subs_epu16(d16, v), d16, 0x88);
    } else if constexpr (Mode == BLEND_MULTIPLY) {
        const __m256i m = _mm256_add_epi16(_mm256_sub_epi16(c255, AlphaLanes(s16)), s16);
        return _mm256_blend_epi16(MulDiv255(d16, m), d16, 0x88);
    } else {  // BLEND_MULTIPLY_ALPHA
        const __m256i v = Div255x16(_mm256_mullo_epi16(s16, p16));
        const __m256i m = _mm256_add_epi16(_mm256_sub_epi16(c255, AlphaLanes(v)), v);
        return _mm256_blend_epi16(MulDiv255(d16, m), d16, 0x88);
    }
}

// The structs that hold vectors say their alignment: in a source built for
// the plain level GCC gives a 32-byte vector type 16-byte alignment, so
// without it such a struct made there (on the stack, or in a queued draw's
// copy on the heap) could sit 16 bytes off the alignment that the vector
// code reading it relies on, and fault.
// The vectors of a blend setup, made once per row.
struct alignas(32) BlendVectors {
    __m256i p16, bright16, sourceOr, destOr;
    bool fullParam;  // p is 255
};

__attribute__((target("avx2"))) inline BlendVectors MakeBlendVectors(const BlendSetup& b) {
    const short br = static_cast<short>(b.br), bg = static_cast<short>(b.bg), bb = static_cast<short>(b.bb);
    BlendVectors v;
    v.p16 = _mm256_set1_epi16(static_cast<short>(b.p));
    v.bright16 = _mm256_set_epi16(255, br, bg, bb, 255, br, bg, bb, 255, br, bg, bb, 255, br, bg, bb);
    v.sourceOr = _mm256_set1_epi32(b.transparent ? 0 : static_cast<int>(0xFF000000u));
    v.destOr = _mm256_set1_epi32(b.opaqueDest ? static_cast<int>(0xFF000000u) : 0);
    v.fullParam = b.p == 255;
    return v;
}

// Eight source pixels (sourceOr already applied) blended onto eight target
// pixels, the target kept where the source pixel is 0 (isZero).
template <int Mode, bool Bright>
__attribute__((target("avx2"))) inline __m256i BlendPixelsAvx2(__m256i dv, __m256i sv, __m256i isZero,
                                                               const BlendVectors& bv) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i lo = BlendLanesAvx2<Mode, Bright>(_mm256_unpacklo_epi8(sv, zero), _mm256_unpacklo_epi8(dv, zero),
                                                    bv.p16, bv.bright16);
    const __m256i hi = BlendLanesAvx2<Mode, Bright>(_mm256_unpackhi_epi8(sv, zero), _mm256_unpackhi_epi8(dv, zero),
                                                    bv.p16, bv.bright16);
    const __m256i r = _mm256_or_si256(_mm256_packus_epi16(lo, hi), bv.destOr);
    return _mm256_blendv_epi8(r, dv, isZero);
}

// The horizontal step, rounded back to channels: per pixel the low channel
// | the high channel << 16.
__attribute__((target("avx2"))) inline __m256i BlendHorizontalAvx2(__m256i left, __m256i right, __m256i wLo,
                                                                   __m256i wHi, __m256i round) {
    __m256i lo = _mm256_madd_epi16(_mm256_unpacklo_epi16(left, right), wLo);
    __m256i hi = _mm256_madd_epi16(_mm256_unpackhi_epi16(left, right), wHi);
    lo = _mm256_srai_epi32(_mm256_add_epi32(lo, round), 14);
    hi = _mm256_srai_epi32(_mm256_add_epi32(hi, round), 14);
    return _mm256_packs_epi32(lo, hi);
}

// A vector the compiler must keep (in a register or on the stack) rather
// than make again inside a loop.
__attribute__((target("avx2"))) inline __m256i Kept(__m256i v) {
    __asm__("" : "+x"(v));
    return v;
}

// The constants of the framed sampler, made once per row.
struct alignas(32) FramedConstants {
    __m256i strideMul, order, round, m127, c128, c255, c257, hBias, spread[4];
};

// How the samples of a run step by (a, d) a pixel: the steps of lanes 0-7
// from the first and of a group of eight; perReachStep is PerReachStep of
// the longer of the two steps (16.16, or a longer one: the skips are then
// shorter), for ReachSkip, and groupReach the least reach whose ReachSkip
// passes over a whole group of eight (256: none does).
struct alignas(32) FramedSteps {
    __m256i laneU, laneV, stepU, stepV;
    uint64_t perReachStep = uint64_t{1} << 32;
    int groupReach = 256;
};

// A draw from a framed picture: `frame` points at the frame's top-left
// entry (so the samples' top-left texels, counted from the frame's corner,
// are never negative), `stride` is the frame's width; the block at
// `zeroBlock` holds transparent texels only. `reach`, when there is one, is
// indexed like frame (FramedReach). The vectors of the draw's blend
// and the sampler's constants are made once per draw (PrepareFramedDraw).
struct alignas(32) FramedDraw {
    const uint64_t* frame = nullptr;
    int stride = 0;
    // For an added draw: the target's white pixels (WhitePixelsFor), rows
    // `whiteStride` words apart; nullptr for none.
    uint64_t* white = nullptr;
    int whiteStride = 0;
    uint32_t zeroBlock = 0;
    // For a draw whose rows step by the same amount: the move in the frame
    // (16.16) from a sample to the same sample a few rows down, whose texels
    // each group of the eight-wide rows fetches ahead (FetchRowsAhead);
    // ahead false: none.
    bool ahead = false;
    uint32_t aheadU = 0, aheadV = 0;
    // The width of the target's rows (0: unknown): the last group of an
    // affine run whose eight pixels end within the row loads and stores all
    // eight.
    int rowEnd = 0;
    // Whether the affine rows fetch the reach of the group after each one
    // ahead (FetchReachAhead): not for a reach small enough to stay in the
    // nearest cache.
    bool fetchReach = true;
    const uint8_t* reach = nullptr;
    // With the reach, for draws whose rows keep to one row of footprints:
    // FramedReachRuns of it, or nullptr.
    const int32_t* reachRuns = nullptr;
    // And those footprints as bits (FramedReachBits), with the rows they
    // have; nullptr: the runs serve.
    const uint64_t* reachBits = nullptr;
    int reachRows = 0;
    FramedConstants k;
    BlendVectors bv;
    // For a draw whose samples step by the same (a, d) along every row.
    FramedSteps steps;
    // How many times the samplers of kAgain blend each sample (DrawTimes).
    int times = 1;
    // For a draw magnified so far that eight samples along a row cross a
    // texel cell's edge at most once on each axis: its turned rows load the
    // texels of a group's cells once each where they can.
    bool cells = false;
};
static_assert(alignof(FramedDraw) == 32, "a framed draw sits where the vector loads of its members can read it");

// A sampler's mode with kAgain blends each sample fd.times times over, as
// that many draws of the same picture, map and blend one straight after the
// other would (DrawTimes); BaseMode is the blend mode itself.
constexpr int kAgain = 0x100;
constexpr int BaseMode(int mode) { return mode & ~kAgain; }

// Makes fd ready for a draw in the blend `bs` from the framed copy of the
// transparent picture `image` (v its view): its frame, the reach it skips by
// (that of the blend `reachFor`, see FramedReach) and the sampler's
// constants. These two fill the caller's struct rather than return one: a
// source built for the plain level places a returned struct's temporary
// with 16-byte alignment, and the vector stores into it would fault.
void PrepareFramedDraw(FramedDraw& fd, Image& image, const PixelView& v, const BlendSetup& bs,
                       const BlendSetup& reachFor);
// Sets st to the steps of (a, d); the reach's with `most` (at least the
// longer of the two, and 1), when `reach`.
__attribute__((target("avx2"))) void SetFramedStepsAvx2(FramedSteps& st, int32_t a, int32_t d, int32_t most,
                                                        bool reach);
// For the framed copy of a w x h picture (FramedPairs): how far each
// bilinear footprint lies from the texels that a draw in the blend `b` can
// change the target with (see draw_skips.cpp), nullptr before the picture's
// second draw from the same copy. For an added or alpha-blended draw of a
// small parameter the texels of every channel at most
// kDimThresholds[DimLevel - 1] change nothing, and count as transparent
// (DimLevel 0: none).
const uint8_t* FramedReach(Image& image, const std::vector<uint64_t>& framed, int w, int h, const BlendSetup& b);
int DimLevel(const BlendSetup& b);
// Of a reach FramedReach gave for image (w x h): the runs of footprints at
// reach 0 (those that hold a texel the draw can change the target with),
// row by row: r[0] is the number of rows (h + 1), row y's runs are the
// pairs (first, last footprint, inclusive) from r[r[1 + y]] up to
// r[r[2 + y]], left to right. Made on first asking and kept with the reach.
const int32_t* FramedReachRuns(Image& image, const uint8_t* reach, int w, int h);
// The same footprints as bits, row by row: bit x of row y's words (from
// y * ReachBitWords(w)) is set when footprint (x, y) is at reach 0. Made on
// first asking and kept with the reach.
constexpr int ReachBitWords(int w) { return (w + 64) / 64; }
const uint64_t* FramedReachBits(Image& image, const uint8_t* reach, int w, int h);
// Of n samples from U, V (16.16 from the frame's corner) stepping by a
// along a row of footprints (V >> 16) with the runs `runs`
// (FramedReachRuns): calls run(first, count) for each stretch of samples
// that meets a run, left to right along the samples. Stretches fewer than
// a group of eight apart go as one (the samples between read footprints
// that change nothing, and a group costs less than two cut short).
template <typename Run>
inline void ForReachRuns(const int32_t* runs, int32_t U, int32_t V, int32_t a, int n, Run&& run) {
    constexpr int64_t kMergeGap = 8;
    const uint32_t row = static_cast<uint32_t>(V) >> 16;
    if (n <= 0 || row >= static_cast<uint32_t>(runs[0])) return;
    const int32_t* const from = runs + runs[1 + row];
    const int count = static_cast<int>(runs + runs[2 + row] - from) / 2;
    const int64_t lastSample = n - 1;
    const int64_t uEnd = U + static_cast<int64_t>(a) * lastSample;
    // The footprints the samples meet.
    const int64_t lo = std::min<int64_t>(U, uEnd) >> 16, hi = std::max<int64_t>(U, uEnd) >> 16;
    // floor(p / b) for p >= 0 and b > 0, by the inverse and a correction.
    const int64_t b = a < 0 ? -static_cast<int64_t>(a) : a;
    const double perStep = b > 0 ? 1.0 / static_cast<double>(b) : 0.0;
    auto floorDiv = [&](int64_t p) {
        int64_t q = static_cast<int64_t>(static_cast<double>(p) * perStep);
        if (q * b > p) --q;
        else if ((q + 1) * b <= p) ++q;
        return q;
    };
    int64_t pendFirst = 0, pendLast = -1;
    // The runs in their order, or backwards for a mirrored row.
    for (int r = 0; r < count; ++r) {
        const int32_t* span = from + 2 * (a < 0 ? count - 1 - r : r);
        const int64_t x0 = span[0], x1 = span[1];
        if (x1 < lo || x0 > hi) continue;
        int64_t first = 0, last = lastSample;
        if (b > 0) {
            // The samples whose footprint lies in [x0, x1]: u from x0 * 65536
            // to x1 * 65536 + 65535.
            if (a > 0) {
                if (x0 > lo) first = floorDiv(x0 * 65536 - U + b - 1);
                if (x1 < hi) last = floorDiv(x1 * 65536 + 65535 - U);
            } else {
                if (x1 < hi) first = floorDiv(U - x1 * 65536 - 65535 + b - 1);
                if (x0 > lo) last = floorDiv(U - x0 * 65536);
            }
            if (first > last) continue;
        }
        if (pendFirst <= pendLast && first - pendLast <= kMergeGap) {
            pendLast = std::max(pendLast, last);
            continue;
        }
        if (pendFirst <= pendLast) run(static_cast<int>(pendFirst), static_cast<int>(pendLast - pendFirst) + 1);
        pendFirst = first;
        pendLast = last;
    }
    if (pendFirst <= pendLast) run(static_cast<int>(pendFirst), static_cast<int>(pendLast - pendFirst) + 1);
}

// Which pixels of a draw target are known to be opaque white (0xFFFFFFFF),
// one bit a pixel, for the added draws: adding to such a pixel leaves it as
// it is, so they skip those pixels without reading them, and mark the
// pixels they make white. The bits hold for one picture at the count of
// writes that the last added draw left it at (KeepWhitePixels); any other
// write clears them, and only white pixels are ever marked (ADD never takes
// a pixel off white). nullptr for a cell of a split picture.
uint64_t* WhitePixelsFor(const Image& target, int& stride);
// After an added draw that used the bits (and its TouchImage).
void KeepWhitePixels(const Image& target);
// True when the bits hold for target as it is (an added draw may then keep
// them after its write whether it used them or not).
bool WhitePixelsHold(const Image& target);

// The framed sampler of an affine row blending its samples in a draw's mode
// and brightness: fd, (U, V) from the frame's corner, the steps (a, d), n
// samples, the target row, the row's white bits (fd.white's row, nullptr
// for none) and the target column of the row's first sample.
using FramedRowBlend = void (*)(const FramedDraw&, int32_t, int32_t, int32_t, int32_t, int, uint32_t*,
                                const BlendSetup&, uint64_t*, int);
FramedRowBlend FramedRowFor(const BlendSetup& b);
// The same blending each sample fd.times times; nullptr for the modes that
// have none (those but the alpha-blended and added draws).
FramedRowBlend FramedRowAgainFor(const BlendSetup& b);
// FramedRowBlend storing the row's samples to keep as well (0 where they
// read transparent texels only) and not passing over white pixels: fd, (U,
// V), the steps, n samples, the target row and the row of kept samples. For
// a draw whose reach was made for the plain blend (see DimLevel).
using FramedRowKeep = void (*)(const FramedDraw&, int32_t, int32_t, int32_t, int32_t, int, uint32_t*, uint32_t*);
FramedRowKeep FramedRowKeepFor(const BlendSetup& b);
FramedRowKeep FramedRowKeepAgainFor(const BlendSetup& b);
// Bilinear samples of n consecutive points of an affine row from a picture
// without a frame: stored to out, or added into it (ADD at full brightness).
void SampleRowStoreAvx2(const uint32_t* data, int stride, int w, int h, int32_t U, int32_t V, int32_t a, int32_t d,
                        int n, uint32_t texelOr, uint32_t* out, const BlendSetup& blend);
void SampleRowAddAvx2(const uint32_t* data, int stride, int w, int h, int32_t U, int32_t V, int32_t a, int32_t d,
                      int n, uint32_t texelOr, uint32_t* out, const BlendSetup& blend);

// The rows of a projective draw: picture coordinates of n pixels from column
// x (py the row's centre), their bilinear samples, and the framed sampler
// blending them straight into the target row (then: the picture's size, the
// map, x, py, n, the target row, where to keep the samples or nullptr, and
// the row's white bits and first column as for FramedRowBlend).
__attribute__((target("avx2"))) void ProjectRowAvx2(const Mat3& inv, int x, double py, int n, double* u,
                                                    double* vv, int64_t* front);
__attribute__((target("avx2"))) void SampleProjectiveRowAvx2(const PixelView& pic, uint32_t texelOr,
                                                             const double* u, const double* vv,
                                                             const int64_t* front, int n, uint32_t* out);
using ProjectiveFramedBlend = void (*)(const FramedDraw&, int, int, const Mat3&, int, double, int, uint32_t*,
                                       uint32_t*, uint64_t*, int);
ProjectiveFramedBlend ProjectiveFramedFor(const BlendSetup& b);
ProjectiveFramedBlend ProjectiveFramedAgainFor(const BlendSetup& b);
#endif

}  // namespace plat
