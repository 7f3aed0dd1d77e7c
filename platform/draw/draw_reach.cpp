// The reach of a framed copy (see FramedReach): for each bilinear footprint
// the Chebyshev distance in footprints to the nearest one that holds a
// visible texel, by two passes over the eight neighbours at distance 1 (the
// first from above and the left, the second from below and the right),
// which give the exact distance. Each pass takes a row's neighbours in the
// row before it, then runs along the row for the neighbour beside each
// footprint, sixteen footprints at a time: a run along sixteen is the
// running minimum of value + distance, made in four doubling steps.
// Saturating at 255 changes nothing, as no distance passes 255.
#include <algorithm>

#include "platform/draw/internal.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace plat {
namespace {

inline uint8_t ReachStep(uint8_t a, uint8_t b) { return std::min<uint8_t>(a, b == 255 ? 255 : b + 1); }

// row[x] = min(row[x], near[x - 1] + 1, near[x] + 1, near[x + 1] + 1) for x
// in [from, to): near[from - 1] and near[to] must be readable.
void ReachFromRow(uint8_t* row, const uint8_t* near, int from, int to) {
    int x = from;
#if defined(__SSE2__)
    const __m128i one = _mm_set1_epi8(1);
    for (; x + 16 <= to; x += 16) {
        const __m128i l = _mm_loadu_si128(reinterpret_cast<const __m128i*>(near + x - 1));
        const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(near + x));
        const __m128i r = _mm_loadu_si128(reinterpret_cast<const __m128i*>(near + x + 1));
        const __m128i m = _mm_adds_epu8(_mm_min_epu8(_mm_min_epu8(l, c), r), one);
        __m128i* d = reinterpret_cast<__m128i*>(row + x);
        _mm_storeu_si128(d, _mm_min_epu8(_mm_loadu_si128(d), m));
    }
#endif
    for (; x < to; ++x)
        row[x] = ReachStep(ReachStep(ReachStep(row[x], near[x - 1]), near[x]), near[x + 1]);
}

// row[x] = min(row[x], row[x - 1] + 1) for x = 1 .. last, in order.
void ReachRightwards(uint8_t* row, int last) {
    int x = 1;
#if defined(__SSE2__)
    const __m128i ones = _mm_set1_epi8(-1);
    const __m128i ramp = _mm_setr_epi8(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16);
    for (; x + 16 <= last + 1; x += 16) {
        __m128i t = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x));
        // Within the sixteen: the footprints n to the left, 255 past the start.
        t = _mm_min_epu8(t, _mm_adds_epu8(_mm_or_si128(_mm_slli_si128(t, 1), _mm_srli_si128(ones, 15)),
                                          _mm_set1_epi8(1)));
        t = _mm_min_epu8(t, _mm_adds_epu8(_mm_or_si128(_mm_slli_si128(t, 2), _mm_srli_si128(ones, 14)),
                                          _mm_set1_epi8(2)));
        t = _mm_min_epu8(t, _mm_adds_epu8(_mm_or_si128(_mm_slli_si128(t, 4), _mm_srli_si128(ones, 12)),
                                          _mm_set1_epi8(4)));
        t = _mm_min_epu8(t, _mm_adds_epu8(_mm_or_si128(_mm_slli_si128(t, 8), _mm_srli_si128(ones, 8)),
                                          _mm_set1_epi8(8)));
        // And the footprint before them, done already.
        t = _mm_min_epu8(t, _mm_adds_epu8(_mm_set1_epi8(static_cast<char>(row[x - 1])), ramp));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(row + x), t);
    }
#endif
    for (; x <= last; ++x) row[x] = ReachStep(row[x], row[x - 1]);
}

// row[x] = min(row[x], row[x + 1] + 1) for x = first - 1 down to 0.
void ReachLeftwards(uint8_t* row, int first) {
    int x = first - 1;  // the last footprint of the sixteen
#if defined(__SSE2__)
    const __m128i ones = _mm_set1_epi8(-1);
    const __m128i ramp = _mm_setr_epi8(16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1);
    for (; x >= 15; x -= 16) {
        uint8_t* at = row + x - 15;
        __m128i t = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
        t = _mm_min_epu8(t, _mm_adds_epu8(_mm_or_si128(_mm_srli_si128(t, 1), _mm_slli_si128(ones, 15)),
                                          _mm_set1_epi8(1)));
        t = _mm_min_epu8(t, _mm_adds_epu8(_mm_or_si128(_mm_srli_si128(t, 2), _mm_slli_si128(ones, 14)),
                                          _mm_set1_epi8(2)));
        t = _mm_min_epu8(t, _mm_adds_epu8(_mm_or_si128(_mm_srli_si128(t, 4), _mm_slli_si128(ones, 12)),
                                          _mm_set1_epi8(4)));
        t = _mm_min_epu8(t, _mm_adds_epu8(_mm_or_si128(_mm_srli_si128(t, 8), _mm_slli_si128(ones, 8)),
                                          _mm_set1_epi8(8)));
        t = _mm_min_epu8(t, _mm_adds_epu8(_mm_set1_epi8(static_cast<char>(row[x + 1])), ramp));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(at), t);
    }
#endif
    for (; x >= 0; --x) row[x] = ReachStep(row[x], row[x + 1]);
}

// The footprints x = 0 .. w of a frame row: 0 where one holds a visible
// texel (one with a channel above `dim`), else 255.
void ReachSeeds(const uint64_t* f, int w, uint8_t* row, int dim) {
    int x = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i dims = _mm_set1_epi8(static_cast<char>(dim));
    // Four footprints from x + i: the entries' halves or-ed into one word
    // each, and those words 0 (-1) or not (0).
    auto four = [&](int i) {
        auto two = [&](int j) {
            const __m128i o =
                _mm_or_si128(_mm_subs_epu8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(f + j)), dims),
                             _mm_subs_epu8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(f + j + 1)), dims));
            return _mm_shuffle_epi32(_mm_or_si128(o, _mm_srli_epi64(o, 32)), 0x08);
        };
        return _mm_cmpeq_epi32(_mm_unpacklo_epi64(two(x + i), two(x + i + 2)), zero);
    };
    for (; x + 16 <= w + 1; x += 16) {
        const __m128i lo = _mm_packs_epi32(four(0), four(4)), hi = _mm_packs_epi32(four(8), four(12));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(row + x), _mm_packs_epi16(lo, hi));
    }
#endif
    // The entries' bytes less dim, saturating at 0.
    auto above = [dim](uint64_t e) {
        uint64_t out = 0;
        for (int b = 0; b < 64; b += 8) out |= static_cast<uint64_t>(((e >> b) & 255) > static_cast<uint64_t>(dim)) << b;
        return out;
    };
    for (; x <= w; ++x) row[x] = (above(f[x]) | above(f[x + 1])) != 0 ? 0 : 255;
}

}  // namespace

void MakeReach(const uint64_t* framed, int w, int h, std::vector<uint8_t>& reach, int dim) {
    const int stride = w + 2;
    reach.assign(static_cast<size_t>(stride) * (h + 1), 255);
    for (int y = 0; y <= h; ++y)
        ReachSeeds(framed + static_cast<size_t>(y) * stride, w, reach.data() + static_cast<size_t>(y) * stride, dim);
    // Footprints x = 0 .. w of each row; the slot after them (x = w + 1)
    // stays 255 and stands for the neighbours past either end.
    for (int y = 0; y <= h; ++y) {
        uint8_t* row = reach.data() + static_cast<size_t>(y) * stride;
        if (y > 0) {
            const uint8_t* up = row - stride;
            row[0] = ReachStep(ReachStep(row[0], up[0]), up[1]);
            ReachFromRow(row, up, 1, w + 1);
        }
        ReachRightwards(row, w);
    }
    for (int y = h; y >= 0; --y) {
        uint8_t* row = reach.data() + static_cast<size_t>(y) * stride;
        if (y < h) {
            const uint8_t* down = row + stride;
            row[0] = ReachStep(ReachStep(row[0], down[0]), down[1]);
            ReachFromRow(row, down, 1, w + 1);
        }
        ReachLeftwards(row, w);
    }
}

}  // namespace plat
