// The Gaussian blur of FilterImage (see filter.cpp) and the screen's fused
// blur-and-glow pass: the horizontal and vertical row kernels, scalar and
// vector, and the ring of horizontal rows the one-thread blur works through.
// The inner loops are written to vectorise; ask for it whatever the build's
// optimisation level (integer code: the results do not change).
#if !defined(__clang__)  // clang has no such pragma and builds at the preset's level
#pragma GCC push_options
#if !defined(__SANITIZE_ADDRESS__)  // under the sanitizers the build's own level (CMakeLists.txt)
#pragma GCC optimize("O3")
#endif
// GCC 12 takes the undefined vectors of its own AVX-512 headers' unpacks,
// extracts and permutes for values that may be used uninitialized.
#pragma GCC diagnostic ignored "-Wuninitialized"
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <vector>

#include "platform/draw/draw_queue.h"
#include "platform/draw/bands.h"
#include "platform/draw/filters.h"
#include "platform/draw/internal.h"

#if defined(__x86_64__)
#include <immintrin.h>
#elif defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace plat::filters {

// Integer kernel of 2r+1 taps summing exactly to `total`, symmetric, with a
// centre weight of at least 1.
std::vector<uint32_t> Kernel(int r, double sigma, uint32_t total) {
    std::vector<double> w(2 * r + 1);
    double sum = 0;
    for (int k = -r; k <= r; ++k) {
        w[k + r] = std::exp(-(static_cast<double>(k) * k) / (2.0 * sigma * sigma));
        sum += w[k + r];
    }
    std::vector<uint32_t> iw(2 * r + 1);
    uint32_t isum = 0;
    for (int k = 0; k < r; ++k) {
        iw[k] = iw[2 * r - k] = static_cast<uint32_t>(std::floor(w[k] / sum * total + 0.5));
        isum += 2 * iw[k];
    }
    // Rounding up many small weights can leave nothing for the centre: take
    // the excess off the largest pairs.
    for (int k = r - 1; isum >= total && k >= 0; k = k == 0 ? r - 1 : k - 1) {
        if (iw[k] == 0) {
            bool any = false;
            for (int j = 0; j < r; ++j) any = any || iw[j] != 0;
            if (!any) break;
            continue;
        }
        --iw[k];
        --iw[2 * r - k];
        isum -= 2;
    }
    iw[r] = total - isum;
    return iw;
}

namespace {

// The blur is separable and works row by row: the horizontal pass of each
// source row goes into a ring of 2r+1 rows, rounded back to bytes, and each
// target row is the rounded vertical pass over the ring. The kernel sums to
// 256, so every weighted sum of bytes stays below 65536 and the vector loops
// add in 16-bit lanes (wrapping lanes still hold the exact unsigned sum).
//
// One row of the horizontal pass: out[e] = round(sum of k[t] * in[e + 4t] /
// 256), bytes in, padded by 4 * taps bytes at least.
void HorizontalRowScalar(const uint8_t* in, uint8_t* out, size_t from, size_t n, const uint16_t* k, int taps) {
    for (size_t e = from; e < n; ++e) {
        uint32_t sum = 0;
        for (int t = 0; t < taps; ++t) sum += uint32_t(k[t]) * in[e + 4 * t];
        out[e] = static_cast<uint8_t>((sum + 128) >> 8);
    }
}

// One row of the vertical pass: round(sum of k[t] * rows[t][e] / 256);
// alphaOr is or-ed into every fourth byte (alpha).
void VerticalRowScalar(const uint8_t* const* rows, uint8_t* d, size_t from, size_t n, const uint16_t* k,
                       int taps, uint32_t alphaOr) {
    for (size_t e = from; e < n; ++e) {
        uint32_t sum = 0;
        for (int t = 0; t < taps; ++t) sum += uint32_t(k[t]) * rows[t][e];
        uint32_t v = (sum + 128) >> 8;
        if ((e & 3) == 3 && alphaOr) v = 255;
        d[e] = static_cast<uint8_t>(v);
    }
}

#if defined(__SSE2__)
inline __m128i RoundToBytes(__m128i lo, __m128i hi) {
    const __m128i half = _mm_set1_epi16(128);
    return _mm_packus_epi16(_mm_srli_epi16(_mm_add_epi16(lo, half), 8), _mm_srli_epi16(_mm_add_epi16(hi, half), 8));
}

void HorizontalRowSse2(const uint8_t* in, uint8_t* out, size_t n, const uint16_t* k, int taps) {
    size_t e = 0;
    const __m128i zero = _mm_setzero_si128();
    for (; e + 16 <= n; e += 16) {
        __m128i lo = zero, hi = zero;
        for (int t = 0; t < taps; ++t) {
            __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + e + 4 * t));
            __m128i w = _mm_set1_epi16(static_cast<short>(k[t]));
            lo = _mm_add_epi16(lo, _mm_mullo_epi16(_mm_unpacklo_epi8(v, zero), w));
            hi = _mm_add_epi16(hi, _mm_mullo_epi16(_mm_unpackhi_epi8(v, zero), w));
        }
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + e), RoundToBytes(lo, hi));
    }
    HorizontalRowScalar(in, out, e, n, k, taps);
}

void VerticalRowSse2(const uint8_t* const* rows, uint8_t* d, size_t n, const uint16_t* k, int taps,
                     uint32_t alphaOr) {
    size_t e = 0;
    const __m128i zero = _mm_setzero_si128();
    const __m128i orv = _mm_set1_epi32(static_cast<int>(alphaOr));
    for (; e + 16 <= n; e += 16) {
        __m128i lo = zero, hi = zero;
        for (int t = 0; t < taps; ++t) {
            __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(rows[t] + e));
            __m128i w = _mm_set1_epi16(static_cast<short>(k[t]));
            lo = _mm_add_epi16(lo, _mm_mullo_epi16(_mm_unpacklo_epi8(v, zero), w));
            hi = _mm_add_epi16(hi, _mm_mullo_epi16(_mm_unpackhi_epi8(v, zero), w));
        }
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + e), _mm_or_si128(RoundToBytes(lo, hi), orv));
    }
    VerticalRowScalar(rows, d, e, n, k, taps, alphaOr);
}
#endif

#if defined(__x86_64__)
__attribute__((target("avx2"))) inline __m256i RoundToBytesAvx2(__m256i lo, __m256i hi) {
    const __m256i half = _mm256_set1_epi16(128);
    return _mm256_packus_epi16(_mm256_srli_epi16(_mm256_add_epi16(lo, half), 8),
                               _mm256_srli_epi16(_mm256_add_epi16(hi, half), 8));
}

// The kernel sums to 256, so a blur over a run of equal pixels gives that
// pixel back exactly. The paired passes below skip the arithmetic for such
// runs (flat areas: the black of a levelled frame, plain panels): the
// horizontal pass notes, for each group of eight pixels of its row, the
// pixel they all equal (as 1 << 32 | pixel; 0 when they differ), and the
// vertical pass copies a group whose notes are the same in every row it
// weighs.
//
// The horizontal window of eight output pixels: input pixels 0 to taps + 6,
// checked in groups of eight (the row is padded far enough for that).
__attribute__((target("avx2"))) inline bool FlatRowWindowAvx2(const uint8_t* in, int taps, __m256i& value) {
    value = _mm256_set1_epi32(*reinterpret_cast<const int*>(in));
    __m256i diff = _mm256_setzero_si256();
    for (int p = 0; p < taps + 7; p += 8)
        diff = _mm256_or_si256(diff, _mm256_xor_si256(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(in + 4 * p)),
                                                      value));
    return _mm256_testz_si256(diff, diff);
}

// RoundToBytesAvx2 and FlatRowWindowAvx2 for sixteen pixels (64 bytes): the
// window of sixteen output pixels is input pixels 0 to taps + 14, checked in
// groups of sixteen.
__attribute__((target(FILTER_AVX512))) inline __m512i RoundToBytesAvx512(__m512i lo, __m512i hi) {
    const __m512i half = _mm512_set1_epi16(128);
    return _mm512_packus_epi16(_mm512_srli_epi16(_mm512_add_epi16(lo, half), 8),
                               _mm512_srli_epi16(_mm512_add_epi16(hi, half), 8));
}

__attribute__((target(FILTER_AVX512))) inline bool FlatRowWindowAvx512(const uint8_t* in, int taps, __m512i& value) {
    value = _mm512_set1_epi32(*reinterpret_cast<const int*>(in));
    __m512i diff = _mm512_setzero_si512();
    for (int p = 0; p < taps + 15; p += 16)
        diff = _mm512_or_si512(diff, _mm512_xor_si512(_mm512_loadu_si512(in + 4 * p), value));
    return _mm512_test_epi32_mask(diff, diff) == 0;
}

}  // namespace

// The passes with byte pairs: taps t and t + 1 interleaved and
// multiplied-added at once (needs every pair of neighbouring weights to sum
// to 128 or less, so no pair's sum saturates). kp holds the pairs (k[2j],
// k[2j + 1]) as bytes, the odd tap past the end weighted 0.
__attribute__((target("avx2"))) void HorizontalRowPairsAvx2(const uint8_t* in, uint8_t* out, size_t n,
                                                            const uint8_t* kp, int pairCount,
                                                            const uint16_t* k, int taps, uint64_t* flatNotes) {
    // The byte-pair weights once per row (a kernel has at most 65 pairs).
    __m256i weights[65];
    for (int j = 0; j < pairCount; ++j)
        weights[j] = _mm256_set1_epi16(static_cast<short>(kp[2 * j] | (kp[2 * j + 1] << 8)));
    size_t e = 0;
    for (; e + 32 <= n; e += 32) {
        __m256i flat;
        if (FlatRowWindowAvx2(in + e, taps, flat)) {
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + e), flat);
            flatNotes[e / 32] = (uint64_t{1} << 32) | static_cast<uint32_t>(_mm256_cvtsi256_si32(flat));
            continue;
        }
        flatNotes[e / 32] = 0;
        __m256i lo = _mm256_setzero_si256(), hi = _mm256_setzero_si256();
        for (int j = 0; j < pairCount; ++j) {
            const uint8_t* src = in + e + 8 * j;
            __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src));
            __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + 4));
            const __m256i w = weights[j];
            lo = _mm256_add_epi16(lo, _mm256_maddubs_epi16(_mm256_unpacklo_epi8(a, b), w));
            hi = _mm256_add_epi16(hi, _mm256_maddubs_epi16(_mm256_unpackhi_epi8(a, b), w));
        }
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + e), RoundToBytesAvx2(lo, hi));
    }
    HorizontalRowScalar(in, out, e, n, k, taps);
}

__attribute__((target("avx2"))) void VerticalRowPairsAvx2(const uint8_t* const* rows, uint8_t* d, size_t n,
                                                          const uint8_t* kp, int pairCount, const uint16_t* k,
                                                          int taps, uint32_t alphaOr,
                                                          const uint64_t* const* flatNotes) {
    const __m256i orv = _mm256_set1_epi32(static_cast<int>(alphaOr));
    const __m256i zero = _mm256_setzero_si256();
    __m256i weights[65];
    for (int j = 0; j < pairCount; ++j)
        weights[j] = _mm256_set1_epi16(static_cast<short>(kp[2 * j] | (kp[2 * j + 1] << 8)));
    // Whether group g is flat in every row weighed: then its pixels are the
    // rows' common pixel, which is what the weighted sum gives too.
    auto flatGroup = [&](size_t g) {
        const uint64_t note = flatNotes[0][g];
        if (note == 0) return false;
        int t = 1;
        while (t < taps && flatNotes[t][g] == note) ++t;
        return t == taps;
    };
    size_t e = 0;
    while (e + 32 <= n) {
        if (flatGroup(e / 32)) {
            const __m256i flat =
                _mm256_set1_epi32(static_cast<int>(static_cast<uint32_t>(flatNotes[0][e / 32])));
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + e), _mm256_or_si256(flat, orv));
            e += 32;
            continue;
        }
        if (e + 64 <= n && !flatGroup(e / 32 + 1)) {
            // Two groups at once, sharing the rows' addresses and weights.
            __m256i lo0 = zero, hi0 = zero, lo1 = zero, hi1 = zero;
            for (int j = 0; j < pairCount; ++j) {
                const uint8_t* ra = rows[2 * j] + e;
                const __m256i a0 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(ra));
                const __m256i a1 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(ra + 32));
                __m256i b0 = zero, b1 = zero;
                if (2 * j + 1 < taps) {
                    const uint8_t* rb = rows[2 * j + 1] + e;
                    b0 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(rb));
                    b1 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(rb + 32));
                }
                const __m256i w = weights[j];
                lo0 = _mm256_add_epi16(lo0, _mm256_maddubs_epi16(_mm256_unpacklo_epi8(a0, b0), w));
                hi0 = _mm256_add_epi16(hi0, _mm256_maddubs_epi16(_mm256_unpackhi_epi8(a0, b0), w));
                lo1 = _mm256_add_epi16(lo1, _mm256_maddubs_epi16(_mm256_unpacklo_epi8(a1, b1), w));
                hi1 = _mm256_add_epi16(hi1, _mm256_maddubs_epi16(_mm256_unpackhi_epi8(a1, b1), w));
            }
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + e),
                                _mm256_or_si256(RoundToBytesAvx2(lo0, hi0), orv));
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + e + 32),
                                _mm256_or_si256(RoundToBytesAvx2(lo1, hi1), orv));
            e += 64;
            continue;
        }
        __m256i lo = zero, hi = zero;
        for (int j = 0; j < pairCount; ++j) {
            __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(rows[2 * j] + e));
            __m256i b = 2 * j + 1 < taps ? _mm256_loadu_si256(reinterpret_cast<const __m256i*>(rows[2 * j + 1] + e))
                                         : zero;
            const __m256i w = weights[j];
            lo = _mm256_add_epi16(lo, _mm256_maddubs_epi16(_mm256_unpacklo_epi8(a, b), w));
            hi = _mm256_add_epi16(hi, _mm256_maddubs_epi16(_mm256_unpackhi_epi8(a, b), w));
        }
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + e), _mm256_or_si256(RoundToBytesAvx2(lo, hi), orv));
        e += 32;
    }
    VerticalRowScalar(rows, d, e, n, k, taps, alphaOr);
}

namespace {
#endif

#if defined(__x86_64__)
// The one-thread blur with byte pairs, two target rows at a time. The
// horizontal rows go into a ring kept column by column: each group of 32
// bytes (eight pixels; 64 bytes, sixteen pixels, for the AVX-512 loops) of
// a row is a slot of its column, and every row is stored twice, N slots
// apart, so the N rows two target rows weigh are N consecutive slots. The
// rows are virtual: virtual row q is source row q - r (clamped to the
// picture), so the edges need no care. Target rows y and y + 1 weigh virtual
// rows y .. y + 2r and y + 1 .. y + 2r + 1, which pair up as (y + 2j,
// y + 2j + 1) for both, with the weights (k[2j], k[2j + 1]) and (k[2j - 1],
// k[2j]): one interleave of each pair of loads serves both rows. Each slot
// also notes whether its row's group is flat (all one pixel) and for how
// many virtual rows up to it that pixel has been the group's, so a group
// that is flat in every row weighed is known from one number.
class BlurRing {
public:
    // False when the kernel's pairs do not fit byte pairs (see
    // HorizontalRowPairsAvx2). wide: groups of sixteen pixels.
    bool Start(int width, const uint16_t* k, int taps, bool wide) {
        if (taps % 2 == 0 || taps > 129) return false;
        taps_ = taps;
        pairs_ = (taps + 1) / 2;
        n_ = taps + 1;
        groupBytes_ = wide ? 64 : 32;
        groups_ = (width * 4 + groupBytes_ - 1) / groupBytes_;
        auto weight = [&](int t) { return t < 0 || t >= taps ? 0 : static_cast<int>(k[t]); };
        for (int j = 0; j < pairs_; ++j) {
            const int a0 = weight(2 * j), a1 = weight(2 * j + 1), b0 = weight(2 * j - 1), b1 = weight(2 * j);
            if (a0 > 127 || a1 > 127 || b0 > 127 || a0 + a1 > 128 || b0 + b1 > 128) return false;
            upper_[j] = static_cast<int16_t>(a0 | (a1 << 8));
            lower_[j] = static_cast<int16_t>(b0 | (b1 << 8));
        }
        const size_t slots = static_cast<size_t>(groups_) * 2 * n_;
        const size_t blocks = (slots * groupBytes_ + sizeof(Block) - 1) / sizeof(Block);
        if (data_.size() < blocks) data_.resize(blocks);
        if (marks_.size() < slots) marks_.resize(slots);
        return true;
    }
    bool Wide() const { return groupBytes_ == 64; }
    // The rows from virtual row q on are made afresh: nothing before q is
    // taken for the flat runs.
    void Begin(int q) { first_ = q; }
    // Bytes a padded row must be readable for: its groups and what the
    // pairs and the flat checks read past the last one.
    size_t PaddedBytes() const {
        return static_cast<size_t>(groups_) * groupBytes_ + 8 * pairs_ + 4 * taps_ + 2 * groupBytes_;
    }

    // The horizontal pass of a padded source row (its first and last pixel
    // repeated r times on either side) into virtual row q.
    __attribute__((target("avx2"))) void Horizontal(const uint8_t* in, int q) {
        if (Wide()) {
            if (pairs_ == 9)
                HorizontalWideT<9>(in, q);
            else
                HorizontalWideT<0>(in, q);
        } else if (pairs_ == 9) {
            HorizontalT<9>(in, q);
        } else {
            HorizontalT<0>(in, q);
        }
    }

    // Virtual row q as the same source row as virtual row q - 1.
    void Repeat(int q) {
        const size_t stride = 2 * static_cast<size_t>(n_);
        uint8_t* col = Slot(q % n_);
        uint64_t* marks = marks_.data() + q % n_;
        const size_t before = (static_cast<size_t>(n_) - 1) * groupBytes_, again = static_cast<size_t>(n_) * groupBytes_;
        for (int g = 0; g < groups_; ++g, col += stride * groupBytes_, marks += stride) {
            std::memcpy(col, col + before, groupBytes_);
            std::memcpy(col + again, col + before, groupBytes_);
            const uint64_t last = marks[n_ - 1];
            marks[0] = marks[n_] = (last >> 32) != 0 ? last + (uint64_t{1} << 32) : 0;
        }
    }

    // The vertical pass of the two target rows from virtual row q on:
    // sink(g, lo0, hi0, lo1, hi1) for every group, with the rounded values
    // (0..255) of the two rows in 16-bit lanes as unpacking the group's
    // bytes with zeros (low and high halves of each 128-bit lane) gives them:
    // __m256i for groups of eight pixels, __m512i for groups of sixteen.
    template <typename Sink>
    __attribute__((target("avx2"))) void Pair(int q, Sink&& sink) {
        if (Wide()) {
            if (pairs_ == 9)
                PairWideT<9>(q, sink);
            else
                PairWideT<0>(q, sink);
        } else if (pairs_ == 9) {
            PairT<9>(q, sink);
        } else {
            PairT<0>(q, sink);
        }
    }

private:
    struct alignas(64) Block {
        uint8_t bytes[64];
    };
    uint8_t* Slot(size_t s) { return data_.data()->bytes + s * groupBytes_; }

    template <int kPairs>
    __attribute__((target("avx2"))) void HorizontalT(const uint8_t* in, int q) {
        const int pairs = kPairs ? kPairs : pairs_;
        // Bytes 0-11 of a lane as unpacking them with bytes 4-15 would.
        const __m256i order = _mm256_setr_epi8(0, 4, 1, 5, 2, 6, 3, 7, 4, 8, 5, 9, 6, 10, 7, 11, 0, 4, 1, 5, 2, 6,
                                               3, 7, 4, 8, 5, 9, 6, 10, 7, 11);
        __m256i w[65];
        for (int j = 0; j < pairs; ++j) w[j] = _mm256_set1_epi16(upper_[j]);
        const size_t stride = 2 * static_cast<size_t>(n_);
        uint8_t* col = Slot(q % n_);
        uint64_t* marks = marks_.data() + q % n_;
        for (int g = 0; g < groups_; ++g, col += 32 * stride, marks += stride) {
            const uint8_t* src = in + 32 * g;
            __m256i out;
            uint64_t mark = 0;
            if (FlatRowWindowAvx2(src, kPairs ? 2 * kPairs - 1 : taps_, out)) {
                mark = FlatMark(q, marks, static_cast<uint32_t>(_mm256_cvtsi256_si32(out)));
            } else {
                // Pixel pair j of the eight: bytes 8j on (low halves of the
                // lanes) and 8j + 8 on (high halves).
                __m256i lo = _mm256_setzero_si256(), hi = _mm256_setzero_si256();
                __m256i next = _mm256_shuffle_epi8(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(src)), order);
#pragma GCC unroll 65
                for (int j = 0; j < pairs; ++j) {
                    lo = _mm256_add_epi16(lo, _mm256_maddubs_epi16(next, w[j]));
                    next = _mm256_shuffle_epi8(
                        _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + 8 * j + 8)), order);
                    hi = _mm256_add_epi16(hi, _mm256_maddubs_epi16(next, w[j]));
                }
                out = RoundToBytesAvx2(lo, hi);
            }
            _mm256_store_si256(reinterpret_cast<__m256i*>(col), out);
            _mm256_store_si256(reinterpret_cast<__m256i*>(col + 32 * n_), out);
            marks[0] = marks[n_] = mark;
        }
    }

    // HorizontalT sixteen pixels a step.
    template <int kPairs>
    __attribute__((target(FILTER_AVX512))) void HorizontalWideT(const uint8_t* in, int q) {
        const int pairs = kPairs ? kPairs : pairs_;
        const __m512i order =
            _mm512_broadcast_i32x4(_mm_setr_epi8(0, 4, 1, 5, 2, 6, 3, 7, 4, 8, 5, 9, 6, 10, 7, 11));
        __m512i w[65];
        for (int j = 0; j < pairs; ++j) w[j] = _mm512_set1_epi16(upper_[j]);
        const size_t stride = 2 * static_cast<size_t>(n_);
        uint8_t* col = Slot(q % n_);
        uint64_t* marks = marks_.data() + q % n_;
        for (int g = 0; g < groups_; ++g, col += 64 * stride, marks += stride) {
            const uint8_t* src = in + 64 * g;
            __m512i out;
            uint64_t mark = 0;
            if (FlatRowWindowAvx512(src, kPairs ? 2 * kPairs - 1 : taps_, out)) {
                mark = FlatMark(q, marks, static_cast<uint32_t>(_mm512_cvtsi512_si32(out)));
            } else {
                __m512i lo = _mm512_setzero_si512(), hi = _mm512_setzero_si512();
                __m512i next = _mm512_shuffle_epi8(_mm512_loadu_si512(src), order);
#pragma GCC unroll 65
                for (int j = 0; j < pairs; ++j) {
                    lo = _mm512_add_epi16(lo, _mm512_maddubs_epi16(next, w[j]));
                    next = _mm512_shuffle_epi8(_mm512_loadu_si512(src + 8 * j + 8), order);
                    hi = _mm512_add_epi16(hi, _mm512_maddubs_epi16(next, w[j]));
                }
                out = RoundToBytesAvx512(lo, hi);
            }
            _mm512_store_si512(col, out);
            _mm512_store_si512(col + 64 * n_, out);
            marks[0] = marks[n_] = mark;
        }
    }

    // The mark of a flat group of virtual row q (marks: the group's slot).
    uint64_t FlatMark(int q, const uint64_t* marks, uint32_t pixel) const {
        const uint64_t before = q == first_ ? 0 : marks[n_ - 1];
        const uint64_t run = (before >> 32) != 0 && static_cast<uint32_t>(before) == pixel ? (before >> 32) + 1 : 1;
        return (run << 32) | pixel;
    }

    template <int kPairs, typename Sink>
    __attribute__((target("avx2"))) void PairT(int q, Sink& sink) {
        const int pairs = kPairs ? kPairs : pairs_;
        __m256i wu[65], wl[65];
        for (int j = 0; j < pairs; ++j) {
            wu[j] = _mm256_set1_epi16(upper_[j]);
            wl[j] = _mm256_set1_epi16(lower_[j]);
        }
        const __m256i zero = _mm256_setzero_si256(), half = _mm256_set1_epi16(128);
        const size_t stride = 2 * static_cast<size_t>(n_);
        const uint8_t* rows = Slot(q % n_);
        const uint64_t* marks = marks_.data() + q % n_;
        for (int g = 0; g < groups_; ++g, rows += 32 * stride, marks += stride) {
            if ((marks[n_ - 1] >> 32) >= static_cast<uint64_t>(n_)) {
                // Flat in all the rows: both rows are the pixel.
                const __m256i flat = _mm256_set1_epi32(static_cast<int>(static_cast<uint32_t>(marks[n_ - 1])));
                const __m256i lo = _mm256_unpacklo_epi8(flat, zero), hi = _mm256_unpackhi_epi8(flat, zero);
                sink(g, lo, hi, lo, hi);
                continue;
            }
            __m256i lo0 = zero, hi0 = zero, lo1 = zero, hi1 = zero;
#pragma GCC unroll 65
            for (int j = 0; j < pairs; ++j) {
                const __m256i a = _mm256_load_si256(reinterpret_cast<const __m256i*>(rows + 64 * j));
                const __m256i b = _mm256_load_si256(reinterpret_cast<const __m256i*>(rows + 64 * j + 32));
                const __m256i l = _mm256_unpacklo_epi8(a, b), h = _mm256_unpackhi_epi8(a, b);
                lo0 = _mm256_add_epi16(lo0, _mm256_maddubs_epi16(l, wu[j]));
                hi0 = _mm256_add_epi16(hi0, _mm256_maddubs_epi16(h, wu[j]));
                lo1 = _mm256_add_epi16(lo1, _mm256_maddubs_epi16(l, wl[j]));
                hi1 = _mm256_add_epi16(hi1, _mm256_maddubs_epi16(h, wl[j]));
            }
            sink(g, _mm256_srli_epi16(_mm256_add_epi16(lo0, half), 8), _mm256_srli_epi16(_mm256_add_epi16(hi0, half), 8),
                 _mm256_srli_epi16(_mm256_add_epi16(lo1, half), 8), _mm256_srli_epi16(_mm256_add_epi16(hi1, half), 8));
        }
    }

    // PairT sixteen pixels a step.
    template <int kPairs, typename Sink>
    __attribute__((target(FILTER_AVX512))) void PairWideT(int q, Sink& sink) {
        const int pairs = kPairs ? kPairs : pairs_;
        __m512i wu[65], wl[65];
        for (int j = 0; j < pairs; ++j) {
            wu[j] = _mm512_set1_epi16(upper_[j]);
            wl[j] = _mm512_set1_epi16(lower_[j]);
        }
        const __m512i zero = _mm512_setzero_si512(), half = _mm512_set1_epi16(128);
        const size_t stride = 2 * static_cast<size_t>(n_);
        const uint8_t* rows = Slot(q % n_);
        const uint64_t* marks = marks_.data() + q % n_;
        for (int g = 0; g < groups_; ++g, rows += 64 * stride, marks += stride) {
            if ((marks[n_ - 1] >> 32) >= static_cast<uint64_t>(n_)) {
                const __m512i flat = _mm512_set1_epi32(static_cast<int>(static_cast<uint32_t>(marks[n_ - 1])));
                const __m512i lo = _mm512_unpacklo_epi8(flat, zero), hi = _mm512_unpackhi_epi8(flat, zero);
                sink(g, lo, hi, lo, hi);
                continue;
            }
            __m512i lo0 = zero, hi0 = zero, lo1 = zero, hi1 = zero;
#pragma GCC unroll 65
            for (int j = 0; j < pairs; ++j) {
                const __m512i a = _mm512_load_si512(rows + 128 * j);
                const __m512i b = _mm512_load_si512(rows + 128 * j + 64);
                const __m512i l = _mm512_unpacklo_epi8(a, b), h = _mm512_unpackhi_epi8(a, b);
                lo0 = _mm512_add_epi16(lo0, _mm512_maddubs_epi16(l, wu[j]));
                hi0 = _mm512_add_epi16(hi0, _mm512_maddubs_epi16(h, wu[j]));
                lo1 = _mm512_add_epi16(lo1, _mm512_maddubs_epi16(l, wl[j]));
                hi1 = _mm512_add_epi16(hi1, _mm512_maddubs_epi16(h, wl[j]));
            }
            sink(g, _mm512_srli_epi16(_mm512_add_epi16(lo0, half), 8), _mm512_srli_epi16(_mm512_add_epi16(hi0, half), 8),
                 _mm512_srli_epi16(_mm512_add_epi16(lo1, half), 8), _mm512_srli_epi16(_mm512_add_epi16(hi1, half), 8));
        }
    }

    int taps_ = 0, pairs_ = 0, n_ = 0, groups_ = 0, groupBytes_ = 32;
    int first_ = 0;  // the first virtual row of the rows being made
    int16_t upper_[65] = {}, lower_[65] = {};
    std::vector<Block> data_;
    // Per slot: 0 where the row's group is not flat, else the pixel it is
    // and, above bit 32, for how many virtual rows up to this one it has
    // been the group's.
    std::vector<uint64_t> marks_;
};

// The target rows of Gauss from BlurRing::Pair: the bytes of each group,
// alpha or-ed in, the last group cut to the row (d1 null: one row only).
struct BlurRowsSink {
    uint8_t* d0;
    uint8_t* d1;
    size_t rowBytes;
    uint32_t alphaOr;

    __attribute__((target("avx2"))) void Store(uint8_t* d, int g, __m256i lo, __m256i hi) const {
        const __m256i px = _mm256_or_si256(_mm256_packus_epi16(lo, hi), _mm256_set1_epi32(static_cast<int>(alphaOr)));
        const size_t at = static_cast<size_t>(g) * 32;
        if (at + 32 <= rowBytes) {
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + at), px);
            return;
        }
        alignas(32) uint8_t part[32];
        _mm256_store_si256(reinterpret_cast<__m256i*>(part), px);
        std::memcpy(d + at, part, rowBytes - at);
    }
    __attribute__((target("avx2"))) void operator()(int g, __m256i lo0, __m256i hi0, __m256i lo1, __m256i hi1) const {
        Store(d0, g, lo0, hi0);
        if (d1) Store(d1, g, lo1, hi1);
    }
    __attribute__((target(FILTER_AVX512))) void Store(uint8_t* d, int g, __m512i lo, __m512i hi) const {
        const __m512i px = _mm512_or_si512(_mm512_packus_epi16(lo, hi), _mm512_set1_epi32(static_cast<int>(alphaOr)));
        const size_t at = static_cast<size_t>(g) * 64;
        if (at + 64 <= rowBytes)
            _mm512_storeu_si512(d + at, px);
        else
            _mm512_mask_storeu_epi8(d + at, (uint64_t{1} << (rowBytes - at)) - 1, px);
    }
    __attribute__((target(FILTER_AVX512))) void operator()(int g, __m512i lo0, __m512i hi0, __m512i lo1,
                                                           __m512i hi1) const {
        Store(d0, g, lo0, hi0);
        if (d1) Store(d1, g, lo1, hi1);
    }
};

// Fills a padded row for BlurRing::Horizontal: the row with its first and
// last pixel repeated r times on either side.
inline void PadRow(const uint32_t* s, int w, int r, uint8_t* pad) {
    uint32_t* p = reinterpret_cast<uint32_t*>(pad);
    for (int i = 0; i < r; ++i) p[i] = s[0];
    std::memcpy(p + r, s, static_cast<size_t>(w) * 4);
    for (int i = 0; i < r; ++i) p[r + w + i] = s[w - 1];
}

// Drives a BlurRing over the target rows [first, last) (first even) of a
// picture of h rows with reach r: produce(q, source) makes virtual row q
// from that source row (the first time a source row is needed), the ring
// repeats it while the clamped rows stay on it, and target(y) takes the
// pair of target rows from y on after the ring holds their rows. The
// target rows are those of a run over all h rows whatever the span.
template <typename Produce, typename Target>
void RunBlurRing(BlurRing& ring, int h, int r, int first, int last, Produce&& produce, Target&& target) {
    int made = first;  // virtual rows made
    int lastSource = -1;
    ring.Begin(first);
    for (int y = first; y < last; y += 2) {
        for (; made <= y + 2 * r + 1; ++made) {
            const int source = std::clamp(made - r, 0, h - 1);
            if (source == lastSource) {
                ring.Repeat(made);
            } else {
                produce(made, source);
                lastSource = source;
            }
        }
        target(y);
    }
}
#endif

}  // namespace

int Gauss(PixelView src, PixelView dst, int width, int strength) {
    if (src.width != dst.width || src.height != dst.height) return -1;
    const int W = src.width, H = src.height;
    const int r = std::clamp(width, 1, 64);
    const double sigma = (strength / 100.0) * (r / 8.0);
    const size_t rowElems = static_cast<size_t>(W) * 4;
    const uint32_t alphaOr = dst.hasAlpha ? 0 : 0xFF000000u;
    if (!(sigma > 0.0)) {
        for (int y = 0; y < H; ++y) {
            const uint32_t* s = src.data + static_cast<size_t>(y) * src.stride;
            uint32_t* d = dst.data + static_cast<size_t>(y) * dst.stride;
            for (int x = 0; x < W; ++x) d[x] = s[x] | alphaOr;
        }
        return 0;
    }
    const std::vector<uint32_t> kh = Kernel(r, sigma, 256);
    // The same kernel both ways, so the result is symmetric.
    const std::vector<uint16_t> k16(kh.begin(), kh.end());
    const int taps = 2 * r + 1;
    const int simd = SimdLevel();
    // Byte pairs for the paired passes, when the weights allow it.
    const int pairCount = (taps + 1) / 2;
    std::vector<uint8_t> kp(static_cast<size_t>(pairCount) * 2, 0);
    bool pairsFit = true;
    for (int t = 0; t < taps; ++t) {
        if (k16[t] > 127) pairsFit = false;
        else kp[t] = static_cast<uint8_t>(k16[t]);
    }
    for (int j = 0; j < pairCount; ++j)
        if (kp[2 * j] + kp[2 * j + 1] > 128) pairsFit = false;
    const bool pairs = pairsFit && simd >= kSimdAvx2;

    // A source that shares memory with a different target is copied first
    // (an image onto itself is safe: a row is written only after every row
    // it needs was read).
    std::vector<uint32_t> copy;
    {
        const uint32_t* sb = src.data;
        const uint32_t* se = src.data + static_cast<size_t>(H - 1) * src.stride + W;
        const uint32_t* db = dst.data;
        const uint32_t* de = dst.data + static_cast<size_t>(H - 1) * dst.stride + W;
        const bool same = sb == db && src.stride == dst.stride;
        if (!same && sb < de && db < se) {
            copy.resize(static_cast<size_t>(W) * H);
            for (int y = 0; y < H; ++y)
                std::memcpy(copy.data() + static_cast<size_t>(y) * W, src.data + static_cast<size_t>(y) * src.stride,
                            rowElems);
            src.data = copy.data();
            src.stride = W;
        }
    }

    // Scratch kept between calls: the screen effect blurs every frame.
    static std::vector<uint8_t> ring;
    static std::vector<uint64_t> notes;  // the flat notes of the ring's rows
    const size_t groups = rowElems / 32;
    if (notes.size() < (groups + 1) * taps) notes.resize((groups + 1) * taps);
    static std::vector<uint8_t> pad;
    if (ring.size() < rowElems * taps) ring.resize(rowElems * taps);
    const size_t padBytes = (static_cast<size_t>(W) + 2 * r) * 4 + 64;
    if (pad.size() < padBytes) pad.resize(padBytes);
    // The horizontal pass of source row y into out, with its flat notes.
    auto horizontalInto = [&](int y, uint8_t* out, uint64_t* rowNotesOut, uint8_t* pp) {
        const uint32_t* s = src.data + static_cast<size_t>(y) * src.stride;
        for (int i = 0; i < r; ++i) std::memcpy(pp + static_cast<size_t>(i) * 4, &s[0], 4);
        std::memcpy(pp + static_cast<size_t>(r) * 4, s, rowElems);
        for (int i = 0; i < r; ++i)
            std::memcpy(pp + (static_cast<size_t>(r) + W + i) * 4, &s[W - 1], 4);
#if defined(__x86_64__)
        if (pairs)
            return HorizontalRowPairsAvx2(pp, out, rowElems, kp.data(), pairCount, k16.data(), taps, rowNotesOut);
#endif
        (void)rowNotesOut;
#if defined(__SSE2__)
        if (simd >= kSimdSse2) return HorizontalRowSse2(pp, out, rowElems, k16.data(), taps);
#endif
        HorizontalRowScalar(pp, out, 0, rowElems, k16.data(), taps);
    };
    // The vertical pass of target row y from the horizontal rows.
    auto verticalRow = [&](int y, const uint8_t* const* rows, const uint64_t* const* rowNotes) {
        uint8_t* d = reinterpret_cast<uint8_t*>(dst.data + static_cast<size_t>(y) * dst.stride);
#if defined(__x86_64__)
        if (pairs) {
            VerticalRowPairsAvx2(rows, d, rowElems, kp.data(), pairCount, k16.data(), taps, alphaOr, rowNotes);
            return;
        }
#endif
        (void)rowNotes;
#if defined(__SSE2__)
        if (simd >= kSimdSse2) {
            VerticalRowSse2(rows, d, rowElems, k16.data(), taps, alphaOr);
            return;
        }
#endif
        VerticalRowScalar(rows, d, 0, rowElems, k16.data(), taps, alphaOr);
    };

    // In bands: every horizontal row first (into a whole picture of them,
    // so the target may be the source), then the vertical rows.
    if (ComposeThreads() > 1 && H >= 2 * kBandRows) {
        static std::vector<uint8_t> whole;
        static std::vector<uint64_t> wholeNotes;
        if (whole.size() < rowElems * H) whole.resize(rowElems * H);
        if (wholeNotes.size() < (groups + 1) * H) wholeNotes.resize((groups + 1) * H);
        ForBands(H, kBandRows, [&](int first, int last) {
            std::vector<uint8_t> padding(padBytes);
            for (int y = first; y < last; ++y)
                horizontalInto(y, whole.data() + rowElems * y, wholeNotes.data() + (groups + 1) * y,
                               padding.data());
        });
        ForBands(H, kBandRows, [&](int first, int last) {
            std::vector<const uint8_t*> rows(taps);
            std::vector<const uint64_t*> rowNotes(taps);
            for (int y = first; y < last; ++y) {
                for (int k = 0; k < taps; ++k) {
                    const int at = std::clamp(y - r + k, 0, H - 1);
                    rows[k] = whole.data() + rowElems * at;
                    rowNotes[k] = wholeNotes.data() + (groups + 1) * at;
                }
                verticalRow(y, rows.data(), rowNotes.data());
            }
        });
        return 0;
    }

#if defined(__x86_64__)
    static BlurRing blurRing;
    if (pairs && blurRing.Start(W, k16.data(), taps, simd >= kSimdAvx512)) {
        static std::vector<uint8_t> padded;
        if (padded.size() < blurRing.PaddedBytes()) padded.resize(blurRing.PaddedBytes());
        RunBlurRing(
            blurRing, H, r, 0, H,
            [&](int q, int source) {
                PadRow(src.data + static_cast<size_t>(source) * src.stride, W, r, padded.data());
                blurRing.Horizontal(padded.data(), q);
            },
            [&](int y) {
                auto row = [&](int at) { return reinterpret_cast<uint8_t*>(dst.data + static_cast<size_t>(at) * dst.stride); };
                blurRing.Pair(y, BlurRowsSink{row(y), y + 1 < H ? row(y + 1) : nullptr, rowElems, alphaOr});
            });
        return 0;
    }
#endif

    auto horizontal = [&](int y) {
        horizontalInto(y, ring.data() + rowElems * (y % taps), notes.data() + (groups + 1) * (y % taps),
                       pad.data());
    };

    // Vertical pass into the target; rows past the edges repeat the border.
    std::vector<const uint8_t*> rows(taps);
    std::vector<const uint64_t*> rowNotes(taps);
    int done = 0;  // source rows whose horizontal pass is in the ring
    for (int y = 0; y < H; ++y) {
        const int need = std::min(y + r, H - 1);
        while (done <= need) horizontal(done++);
        for (int k = 0; k < taps; ++k) {
            const int slot = std::clamp(y - r + k, 0, H - 1) % taps;
            rows[k] = ring.data() + rowElems * slot;
            rowNotes[k] = notes.data() + (groups + 1) * slot;
        }
        verticalRow(y, rows.data(), rowNotes.data());
    }
    return 0;
}

namespace {

#if defined(__x86_64__)
// The glow level of opaque pixels, eight at a time (alpha 255). The nibble
// lookup always goes over eight rows of differences (those past the table's
// rows are 0), so it has no loop.
struct alignas(32) GlowLevelAvx2 {
    bool byLine = false;
    LevelLineMapAvx2 line;
    __m256i lo, range, sixteen, rows[8];
    // The colour bytes, and the pixel every channel at or below the table's
    // low end becomes (alpha 255).
    __m256i colour, dark;

    __attribute__((target("avx2"))) explicit GlowLevelAvx2(const LevelSetup& s) : byLine(s.byLine), line(s.line) {
        colour = _mm256_set1_epi32(0x00FFFFFF);
        const uint32_t low = s.table[std::clamp(s.nibbles.lo, 0, 255)];
        dark = _mm256_set1_epi32(static_cast<int>(0xFF000000u | low << 16 | low << 8 | low));
        lo = _mm256_set1_epi8(static_cast<char>(s.nibbles.lo));
        range = _mm256_set1_epi8(static_cast<char>(s.nibbles.range));
        sixteen = _mm256_set1_epi8(16);
        for (int j = 0; j < 8; ++j)
            rows[j] = byLine || j >= s.nibbles.rows
                          ? _mm256_setzero_si256()
                          : _mm256_broadcastsi128_si256(
                                _mm_load_si128(reinterpret_cast<const __m128i*>(s.nibbles.diff[j])));
    }
    __attribute__((target("avx2"))) __m256i operator()(__m256i p) const {
        const __m256i opaque = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
        if (byLine) return _mm256_or_si256(line(p), opaque);
        const __m256i above = _mm256_subs_epu8(p, lo);
        // Eight pixels dark in every channel (most of a frame, for the
        // glow's high threshold) are one pixel.
        if (_mm256_testz_si256(above, colour)) return dark;
        __m256i idx = _mm256_min_epu8(above, range);
        __m256i r = _mm256_shuffle_epi8(rows[0], idx);
        for (int j = 1; j < 8; ++j) {
            idx = _mm256_sub_epi8(idx, sixteen);
            r = _mm256_xor_si256(r, _mm256_shuffle_epi8(rows[j], idx));
        }
        return _mm256_or_si256(r, opaque);
    }
};

// BlurAndGlowScreen's target rows: each pair of blurred rows blended into
// the levelled frame (BLEND_ALPHA with transparent 0 on an opaque target,
// as AlphaRowAvx2 blends), the result levelled for the glow, and the glow's
// 2 x 2 block sums of the pair (four 16-bit channels a block) kept. Groups
// of sixteen pixels take the glow level from the table (wideGlow).
struct BlurGlowSink {
    uint32_t* row0;
    uint32_t* row1;
    uint16_t* blocks;
    const GlowLevelAvx2* glow;
    const LevelTableMapAvx512* wideGlow;
    int amount;  // the blend parameter p

    __attribute__((target("avx2"))) __m256i Blend(uint32_t* d, __m256i lo, __m256i hi) const {
        const __m256i zero = _mm256_setzero_si256();
        const __m256i p = _mm256_set1_epi16(static_cast<short>(amount));
        const __m256i rest = _mm256_set1_epi16(static_cast<short>(255 - amount));
        const __m256i dv = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(d));
        const __m256i rl = _mm256_add_epi16(Div255Lanes(_mm256_mullo_epi16(lo, p)),
                                            Div255Lanes(_mm256_mullo_epi16(_mm256_unpacklo_epi8(dv, zero), rest)));
        const __m256i rh = _mm256_add_epi16(Div255Lanes(_mm256_mullo_epi16(hi, p)),
                                            Div255Lanes(_mm256_mullo_epi16(_mm256_unpackhi_epi8(dv, zero), rest)));
        const __m256i r =
            _mm256_or_si256(_mm256_packus_epi16(rl, rh), _mm256_set1_epi32(static_cast<int>(0xFF000000u)));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(d), r);
        return (*glow)(r);
    }
    __attribute__((target("avx2"))) void operator()(int g, __m256i lo0, __m256i hi0, __m256i lo1, __m256i hi1) const {
        const __m256i a = Blend(row0 + 8 * g, lo0, hi0);
        const __m256i b = Blend(row1 + 8 * g, lo1, hi1);
        // Pixels 0-3 and 4-7 of the two rows added, channel by channel.
        const __m256i s = _mm256_add_epi16(_mm256_cvtepu8_epi16(_mm256_castsi256_si128(a)),
                                           _mm256_cvtepu8_epi16(_mm256_castsi256_si128(b)));
        const __m256i t = _mm256_add_epi16(_mm256_cvtepu8_epi16(_mm256_extracti128_si256(a, 1)),
                                           _mm256_cvtepu8_epi16(_mm256_extracti128_si256(b, 1)));
        // Blocks (0, 2 | 1, 3), then in order.
        const __m256i sum = _mm256_add_epi16(_mm256_unpacklo_epi64(s, t), _mm256_unpackhi_epi64(s, t));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(blocks + 16 * g), _mm256_permute4x64_epi64(sum, 0xD8));
    }

    __attribute__((target(FILTER_AVX512))) __m512i Blend(uint32_t* d, __m512i lo, __m512i hi) const {
        const __m512i zero = _mm512_setzero_si512();
        const __m512i p = _mm512_set1_epi16(static_cast<short>(amount));
        const __m512i rest = _mm512_set1_epi16(static_cast<short>(255 - amount));
        const __m512i dv = _mm512_loadu_si512(d);
        const __m512i rl = _mm512_add_epi16(Div255Lanes(_mm512_mullo_epi16(lo, p)),
                                            Div255Lanes(_mm512_mullo_epi16(_mm512_unpacklo_epi8(dv, zero), rest)));
        const __m512i rh = _mm512_add_epi16(Div255Lanes(_mm512_mullo_epi16(hi, p)),
                                            Div255Lanes(_mm512_mullo_epi16(_mm512_unpackhi_epi8(dv, zero), rest)));
        const __m512i r =
            _mm512_or_si512(_mm512_packus_epi16(rl, rh), _mm512_set1_epi32(static_cast<int>(0xFF000000u)));
        _mm512_storeu_si512(d, r);
        return r;
    }
    __attribute__((target(FILTER_AVX512))) void operator()(int g, __m512i lo0, __m512i hi0, __m512i lo1,
                                                           __m512i hi1) const {
        const __m512i opaque = _mm512_set1_epi32(static_cast<int>(0xFF000000u));
        const __m512i blended0 = Blend(row0 + 16 * g, lo0, hi0), blended1 = Blend(row1 + 16 * g, lo1, hi1);
        const __m512i a = _mm512_or_si512((*wideGlow)(blended0), opaque);
        const __m512i b = _mm512_or_si512((*wideGlow)(blended1), opaque);
        // Pixels 0-7 and 8-15 of the two rows added, channel by channel.
        const __m512i s = _mm512_add_epi16(_mm512_cvtepu8_epi16(_mm512_castsi512_si256(a)),
                                           _mm512_cvtepu8_epi16(_mm512_castsi512_si256(b)));
        const __m512i t = _mm512_add_epi16(_mm512_cvtepu8_epi16(_mm512_extracti64x4_epi64(a, 1)),
                                           _mm512_cvtepu8_epi16(_mm512_extracti64x4_epi64(b, 1)));
        // Blocks (0, 4 | 1, 5 | 2, 6 | 3, 7), then in order.
        const __m512i sum = _mm512_add_epi16(_mm512_unpacklo_epi64(s, t), _mm512_unpackhi_epi64(s, t));
        _mm512_storeu_si512(blocks + 32 * g, _mm512_permutexvar_epi64(_mm512_setr_epi64(0, 2, 4, 6, 1, 3, 5, 7), sum));
    }
};

// Block sums of twice the size: out[i] = a[2i] + a[2i + 1] + b[2i] + b[2i + 1]
// per channel (blocks of four 16-bit channels).
__attribute__((target("avx2"))) void AddBlockPairs(const uint16_t* a, const uint16_t* b, int outBlocks, uint16_t* out) {
    int i = 0;
    for (; i + 4 <= outBlocks; i += 4) {
        const __m256i x0 = _mm256_add_epi16(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(a + 8 * i)),
                                            _mm256_loadu_si256(reinterpret_cast<const __m256i*>(b + 8 * i)));
        const __m256i x1 = _mm256_add_epi16(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(a + 8 * i + 16)),
                                            _mm256_loadu_si256(reinterpret_cast<const __m256i*>(b + 8 * i + 16)));
        const __m256i sum = _mm256_add_epi16(_mm256_unpacklo_epi64(x0, x1), _mm256_unpackhi_epi64(x0, x1));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + 4 * i), _mm256_permute4x64_epi64(sum, 0xD8));
    }
    for (; i < outBlocks; ++i)
        for (int c = 0; c < 4; ++c)
            out[4 * i + c] = static_cast<uint16_t>(a[8 * i + c] + a[8 * i + 4 + c] + b[8 * i + c] + b[8 * i + 4 + c]);
}

// One band of rows of BlurAndGlow and its scratch, kept between frames.
struct BlurGlowBand {
    BlurRing ring;
    std::vector<uint8_t> padded;
    std::vector<uint16_t> sums2[2], sums4[2], sums8;
    std::vector<int> rest;
    int first = 0, last = 0;            // the band's rows
    int aboveFirst = 0, belowLast = 0;  // and those its blur reaches
    // Copies of the rows [aboveFirst, first) and [last, belowLast) as they
    // were before any band wrote, and one of them levelled.
    std::vector<uint32_t> border, row;
};

}  // namespace

int BlurAndGlow(const ScreenBlurGlow& pass) {
    if (!Rasterising() || Recording() || SimdLevel() < kSimdAvx2) return -1;
    const DrawState& st = State();
    if (st.target != SCREEN_BACK || st.blendMode != BLEND_NONE || st.brightR != 255 || st.brightG != 255 ||
        st.brightB != 255)
        return -1;
    Image& screen = BackBuffer();
    const int W = screen.width, H = screen.height;
    if (W % 8 != 0 || H % 8 != 0 || screen.hasAlpha) return -1;
    auto capture = FindImage(pass.capture);
    if (!capture || capture->parent || capture->width != W || capture->height != H) return -1;
    if (pass.glowCount < 0 || pass.glowCount > 3) return -1;
    std::shared_ptr<Image> glow[3];
    int byDivisor[9] = {-1, -1, -1, -1, -1, -1, -1, -1, -1};
    for (int k = 0; k < pass.glowCount; ++k) {
        glow[k] = FindImage(pass.glowImages[k]);
        const int d = pass.divisors[k];
        if (!glow[k] || glow[k]->parent || glow[k] == capture || (d != 2 && d != 4 && d != 8) || byDivisor[d] >= 0 ||
            glow[k]->width != W / d || glow[k]->height != H / d)
            return -1;
        for (int j = 0; j < k; ++j)
            if (glow[j] == glow[k]) return -1;
        byDivisor[d] = k;
    }
    const int* fl = pass.frameLevel;
    const int* gl = pass.glowLevel;
    const LevelSetup frameLevel(fl[0], fl[1], fl[2], fl[3], fl[4], screen.hasAlpha);
    const LevelSetup glowLevel(gl[0], gl[1], gl[2], gl[3], gl[4], capture->hasAlpha);
    if (!glowLevel.byLine && !glowLevel.byNibbles) return -1;
    const int r = std::clamp(pass.blurWidth, 1, 64);
    const double sigma = (pass.blurStrength / 100.0) * (r / 8.0);
    if (!(sigma > 0.0)) return -1;
    const std::vector<uint32_t> kh = Kernel(r, sigma, 256);
    const std::vector<uint16_t> k16(kh.begin(), kh.end());
    const bool wide = SimdLevel() >= kSimdAvx512 && W % 16 == 0;
    // Bands of whole 8 x 8 glow blocks, one a thread. A band makes the
    // ring's rows of the rows around it too, from copies of those rows taken
    // before any band writes (its neighbours level and blend them in place).
    const int threads = std::max(1, ComposeThreads());
    const int bandRows = std::max(8, (H / threads + 7) / 8 * 8);
    const int bandCount = (H + bandRows - 1) / bandRows;
    static std::vector<BlurGlowBand> bands;
    if (static_cast<int>(bands.size()) < bandCount) bands.resize(bandCount);
    for (int b = 0; b < bandCount; ++b) {
        BlurGlowBand& band = bands[b];
        if (!band.ring.Start(W, k16.data(), 2 * r + 1, wide)) return -1;
        if (band.padded.size() < band.ring.PaddedBytes()) band.padded.resize(band.ring.PaddedBytes());
        // Block sums: 2 x 2 of the row pair (two, the last pair and this),
        // 4 x 4 (two) and 8 x 8.
        const size_t blocks2 = static_cast<size_t>(W / 2) * 4;
        for (auto& v : band.sums2) v.resize(blocks2);
        for (auto& v : band.sums4) v.resize(blocks2 / 2);
        band.sums8.resize(blocks2 / 4);
        band.first = b * bandRows;
        band.last = std::min(H, band.first + bandRows);
        band.aboveFirst = std::max(0, band.first - r);
        band.belowLast = std::min(H, band.last + r);
        band.row.resize(W);
        band.border.resize(static_cast<size_t>(band.first - band.aboveFirst + band.belowLast - band.last) * W);
        uint32_t* to = band.border.data();
        for (int y = band.aboveFirst; y < band.first; ++y, to += W)
            std::memcpy(to, screen.pixels.data() + static_cast<size_t>(y) * W, static_cast<size_t>(W) * 4);
        for (int y = band.last; y < band.belowLast; ++y, to += W)
            std::memcpy(to, screen.pixels.data() + static_cast<size_t>(y) * W, static_cast<size_t>(W) * 4);
    }
    const GlowLevelAvx2 glowMap(glowLevel);
    std::optional<LevelTableMapAvx512> wideGlowMap;
    if (wide) wideGlowMap.emplace(glowLevel.table);
    const int p = std::clamp(pass.blurAmount, 0, 255);
    auto runBand = [&](BlurGlowBand& band) {
        auto glowRow = [&](int divisor, int y, const uint16_t* sums) {
            const int k = byDivisor[divisor];
            if (k < 0) return;
            const int shift = divisor == 2 ? 2 : divisor == 4 ? 4 : 6;
            PixelView v = View(*glow[k]);
            RoundBlocks(sums, v.data + static_cast<size_t>(y) * v.stride, v.width, shift,
                        v.hasAlpha ? 0u : 0xFF000000u);
        };
        BlurRing& ring = band.ring;
        RunBlurRing(
            ring, H, r, band.first, band.last,
            [&](int q, int source) {
                // The band's own rows are levelled in place; the rows around
                // it from their copies, as their band levels them.
                uint32_t* row = screen.pixels.data() + static_cast<size_t>(source) * W;
                if (source < band.first || source >= band.last) {
                    const int at = source < band.first ? source - band.aboveFirst
                                                       : band.first - band.aboveFirst + source - band.last;
                    std::memcpy(band.row.data(), band.border.data() + static_cast<size_t>(at) * W,
                                static_cast<size_t>(W) * 4);
                    row = band.row.data();
                }
                if (wide)
                    frameLevel.RowAvx512(row, row, W, band.rest);
                else if (frameLevel.byLine || frameLevel.byNibbles)
                    frameLevel.RowAvx2(row, row, W, band.rest);
                else
                    for (int x = 0; x < W; ++x) row[x] = frameLevel.Pixel(row[x]);
                PadRow(row, W, r, band.padded.data());
                ring.Horizontal(band.padded.data(), q);
            },
            [&](int y) {
                const int pair = y / 2;
                uint16_t* s2 = band.sums2[pair & 1].data();
                ring.Pair(y, BlurGlowSink{screen.pixels.data() + static_cast<size_t>(y) * W,
                                          screen.pixels.data() + static_cast<size_t>(y + 1) * W, s2, &glowMap,
                                          wideGlowMap ? &*wideGlowMap : nullptr, p});
                glowRow(2, pair, s2);
                if ((pair & 1) == 0) return;
                const int quad = pair / 2;
                uint16_t* s4 = band.sums4[quad & 1].data();
                AddBlockPairs(band.sums2[0].data(), band.sums2[1].data(), W / 4, s4);
                glowRow(4, quad, s4);
                if ((quad & 1) == 0) return;
                AddBlockPairs(band.sums4[0].data(), band.sums4[1].data(), W / 8, band.sums8.data());
                glowRow(8, quad / 2, band.sums8.data());
            });
    };
    ForBandsInPieces(bandCount, 2, 1, [&](int first, int last) {
        for (int b = first; b < last; ++b) runBand(bands[b]);
    });
    TouchImage(screen);
    ReplacedPixels(*capture, &screen);
    for (int k = 0; k < pass.glowCount; ++k) {
        ReplacedPixels(*glow[k], &screen);
        TouchImage(*glow[k]);
    }
    return 0;
}
#endif

}  // namespace plat::filters

int BlurAndGlowScreen(const ScreenBlurGlow& pass) {
    plat::FinishDraws();
#if defined(__x86_64__)
    return plat::filters::BlurAndGlow(pass);
#else
    (void)pass;
    return -1;
#endif
}

#if !defined(__clang__)  // the level above ends here, also in a batch of sources
#pragma GCC pop_options
#endif
