// Shared by the sampler sources (draw_samplers.cpp, draw_framed.cpp,
// draw_framed_avx512.cpp and draw_projective_rows.cpp) and the blend of
// copied samples (draw_kept.cpp), and nothing else: the
// readers of a target's white bits, the geometry of a projective row (its
// coordinates four at a time and a group worked out exactly) and the
// AVX-512 row the affine AVX2 sampler picks.
// Each including source starts with `#pragma GCC optimize("O3")`, as for
// draw_internal.h.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "platform/draw/draw_internal.h"

// The framed samplers' group and row bodies are forced inline into their
// rows, as they were tuned. Under AddressSanitizer the compiler is left to
// choose: forced, the instrumented bodies took the compiler minutes for one
// source (checked the same, only called rather than copied in).
#if defined(__SANITIZE_ADDRESS__)
#define SAMPLER_INLINE
#else
#define SAMPLER_INLINE always_inline
#endif

#if defined(__x86_64__)
namespace plat {

// How many pixels from column c of a row's white bits on are white, at
// most `most`.
inline int WhiteRun(const uint64_t* row, int c, int most) {
    int run = 0;
    while (run < most) {
        const int p = c + run;
        const uint64_t notWhite = ~row[p >> 6] >> (p & 63);
        if (notWhite != 0) return std::min(most, run + __builtin_ctzll(notWhite));
        run += 64 - (p & 63);
    }
    return most;
}

// True when any of the n pixels from column c of a row's white bits on is
// white.
inline bool AnyWhite(const uint64_t* row, int c, int n) {
    if (n <= 0) return false;
    const int last = c + n - 1;
    const int w0 = c >> 6, w1 = last >> 6;
    const uint64_t from = ~uint64_t{0} << (c & 63), upTo = ~uint64_t{0} >> (63 - (last & 63));
    if (w0 == w1) return (row[w0] & from & upTo) != 0;
    if ((row[w0] & from) != 0) return true;
    for (int w = w0 + 1; w < w1; ++w)
        if (row[w] != 0) return true;
    return (row[w1] & upTo) != 0;
}

// Of fd.reachBits, the bits of the row of footprints of V (16.16 from the
// frame's corner), `words` words of them; nullptr past the last row.
inline const uint64_t* ReachBitsRow(const FramedDraw& fd, int32_t V, uint32_t& words) {
    const uint32_t row = static_cast<uint32_t>(V) >> 16;
    words = static_cast<uint32_t>(ReachBitWords(fd.stride - 2));
    return row < static_cast<uint32_t>(fd.reachRows) ? fd.reachBits + static_cast<size_t>(row) * words : nullptr;
}

// Of the samples of a row that keeps to one row of footprints and steps
// forwards along it (from u0 by ua > 0, 16.16 from the frame's corner),
// that row's footprints at reach 0 given as `words` words of bits
// (FramedReachBits): the first sample from i on that lies on one of them,
// or n when none of the samples up to n does. perStep is PerReachStep of
// ua or of a larger step (the draw's, FramedSteps::perReachStep, made once
// for all its rows): the samples up to a footprint are counted by a
// multiply with it, never more than the division would give (with ua's
// own, at most two short) and made up one at a time, as the division it
// stands for would hold up the next group.
inline int NextReachSample(const uint64_t* bits, uint32_t words, uint32_t u0, uint32_t ua, uint64_t perStep, int i,
                           int n) {
    while (i < n) {
        const uint32_t ui = u0 + static_cast<uint32_t>(i) * ua;
        const uint32_t x = ui >> 16;
        uint32_t w = x >> 6;
        uint64_t word = bits[w] & (~uint64_t{0} << (x & 63));
        while (word == 0) {
            if (++w >= words) return n;
            word = bits[w];
        }
        const uint32_t at = w * 64 + static_cast<uint32_t>(__builtin_ctzll(word));
        if (at == x) return i;
        // The first sample on that footprint or past it; past it, that
        // sample's own footprint is looked at again.
        const uint32_t far = at * 65536u - ui;  // ahead: far / ua rounded up
        uint32_t ahead = static_cast<uint32_t>((far * perStep) >> 32);
        while (static_cast<uint64_t>(ahead) * ua < far) ++ahead;
        if (ahead >= static_cast<uint32_t>(n - i)) return n;
        i += static_cast<int>(ahead);
        if (((u0 + static_cast<uint32_t>(i) * ua) >> 16) == at) return i;
    }
    return n;
}

// The white bits of the eight pixels from column c (the low eight bits).
inline uint32_t WhiteBits8(const uint64_t* row, int c) {
    uint16_t two;
    std::memcpy(&two, reinterpret_cast<const uint8_t*>(row) + (c >> 3), sizeof two);
    return (static_cast<uint32_t>(two) >> (c & 7)) & 0xFFu;
}

// Marks the pixels of the low sixteen bits of m, from column c on, white.
inline void MarkWhite(uint64_t* row, int c, uint32_t m) {
    const int s = c & 63;
    uint64_t* w = row + (c >> 6);
    w[0] |= static_cast<uint64_t>(m) << s;
    if (s > 48) w[1] |= static_cast<uint64_t>(m) >> (64 - s);
}

// The picture coordinates of the pixels of a row of a projective draw, four
// at a time (py the row's centre). The double operations are those of the
// one-pixel loop of draw_projective.cpp, in its order and without fused
// multiply-adds, so the results are the same to the bit.
struct alignas(32) ProjectedRowAvx2 {
    __m256d m0[3], m1py[3], m2[3];
    __attribute__((target("avx2"))) ProjectedRowAvx2(const Mat3& inv, double py) {
        const __m256d pyv = _mm256_set1_pd(py);
        for (int r = 0; r < 3; ++r) {
            m0[r] = _mm256_set1_pd(inv.m[r][0]);
            m1py[r] = _mm256_mul_pd(_mm256_set1_pd(inv.m[r][1]), pyv);
            m2[r] = _mm256_set1_pd(inv.m[r][2]);
        }
    }
    // The pixels from column x (relative to the origin): u, v and whether
    // each lies in front of the eye (sw > 1e-12).
    __attribute__((target("avx2"))) void Four(int x, __m256d& u, __m256d& v, __m256d& front) const {
        const __m256d px = _mm256_add_pd(_mm256_add_pd(_mm256_set1_pd(static_cast<double>(x)),
                                                       _mm256_setr_pd(0.0, 1.0, 2.0, 3.0)),
                                         _mm256_set1_pd(0.5));
        // Row r of the map: (m[r][0] * px + m[r][1] * py) + m[r][2].
        __m256d s[3];
        for (int r = 0; r < 3; ++r) s[r] = _mm256_add_pd(_mm256_add_pd(_mm256_mul_pd(m0[r], px), m1py[r]), m2[r]);
        u = _mm256_div_pd(s[0], s[2]);
        v = _mm256_div_pd(s[1], s[2]);
        front = _mm256_cmp_pd(s[2], _mm256_set1_pd(1e-12), _CMP_GT_OQ);
    }
};

// Four of the points ProjectRowAvx2 worked out, as the one-pixel loop of
// draw_projective.cpp reads them: the top-left texel (ix, iy) and the
// weights (wx, wy) of each bilinear sample, and whether it is drawn at all
// (in front of the eye and within a texel of the picture).
__attribute__((target("avx2"))) inline __m128i ProjectedFourAvx2(__m256d U, __m256d V, __m256d drawn,
                                                                 __m256d highU, __m256d highV, __m128i& ix,
                                                                 __m128i& iy, __m128i& wx, __m128i& wy) {
    const __m256d low = _mm256_set1_pd(-1.0), half = _mm256_set1_pd(0.5), scale = _mm256_set1_pd(128.0);
    drawn = _mm256_and_pd(drawn, _mm256_and_pd(_mm256_cmp_pd(U, low, _CMP_GT_OQ), _mm256_cmp_pd(V, low, _CMP_GT_OQ)));
    drawn = _mm256_and_pd(drawn,
                          _mm256_and_pd(_mm256_cmp_pd(U, highU, _CMP_LT_OQ), _mm256_cmp_pd(V, highV, _CMP_LT_OQ)));
    const __m256d fu = _mm256_sub_pd(U, half), fv = _mm256_sub_pd(V, half);
    const __m256d flU = _mm256_floor_pd(fu), flV = _mm256_floor_pd(fv);
    ix = _mm256_cvttpd_epi32(flU);
    iy = _mm256_cvttpd_epi32(flV);
    wx = _mm256_cvttpd_epi32(_mm256_mul_pd(_mm256_sub_pd(fu, flU), scale));
    wy = _mm256_cvttpd_epi32(_mm256_mul_pd(_mm256_sub_pd(fv, flV), scale));
    // The low halves of the four 64-bit masks.
    const __m256i pick = _mm256_setr_epi32(0, 2, 4, 6, 0, 2, 4, 6);
    return _mm256_castsi256_si128(_mm256_permutevar8x32_epi32(_mm256_castpd_si256(drawn), pick));
}

// The group of eight pixels from column x (relative to the origin) of a
// projective row worked out as the one-pixel loop does: the 16.16
// positions from the frame's corner (weights in bits 9-15) and `live`
// narrowed to the samples that touch the picture.
__attribute__((target("avx2"))) inline void ExactGroupAvx2(const ProjectedRowAvx2& map, int x, int w, int h,
                                                           __m256i& live, __m256i& U, __m256i& V) {
    const __m256d highU = _mm256_set1_pd(w + 1.0), highV = _mm256_set1_pd(h + 1.0);
    // Footprints from texel -1 to the last one touch the picture; the others
    // read only transparent texels.
    const __m256i lowest = _mm256_set1_epi32(-2);
    const __m256i lastX = _mm256_set1_epi32(w), lastY = _mm256_set1_epi32(h);
    const __m256i one = _mm256_set1_epi32(1);
    __m128i ix[2], iy[2], wx[2], wy[2], drawn[2];
    for (int half = 0; half < 2; ++half) {
        __m256d u, v, inFront;
        map.Four(x + 4 * half, u, v, inFront);
        drawn[half] = ProjectedFourAvx2(u, v, inFront, highU, highV, ix[half], iy[half], wx[half], wy[half]);
    }
    live = _mm256_and_si256(live, _mm256_set_m128i(drawn[1], drawn[0]));
    const __m256i x8 = _mm256_set_m128i(ix[1], ix[0]), y8 = _mm256_set_m128i(iy[1], iy[0]);
    const __m256i fx = _mm256_set_m128i(wx[1], wx[0]), fy = _mm256_set_m128i(wy[1], wy[0]);
    const __m256i inside =
        _mm256_and_si256(_mm256_and_si256(_mm256_cmpgt_epi32(x8, lowest), _mm256_cmpgt_epi32(lastX, x8)),
                         _mm256_and_si256(_mm256_cmpgt_epi32(y8, lowest), _mm256_cmpgt_epi32(lastY, y8)));
    live = _mm256_and_si256(live, inside);
    U = _mm256_or_si256(_mm256_slli_epi32(_mm256_add_epi32(x8, one), 16), _mm256_slli_epi32(fx, 9));
    V = _mm256_or_si256(_mm256_slli_epi32(_mm256_add_epi32(y8, one), 16), _mm256_slli_epi32(fy, 9));
}

// The framed row sixteen pixels at a time (draw_framed_avx512.cpp) for the
// modes NONE, ALPHA and ADD: SampleRowFramedAvx2 of an affine row, with the
// same pixels.
#define AVX512_TARGET "avx512f,avx512bw,avx512vl,avx512vbmi"
template <int Mode, bool Bright>
__attribute__((target(AVX512_TARGET))) void SampleRowFramedAvx512(const FramedDraw& fd, int32_t U, int32_t V,
                                                                  int32_t a, int32_t d, int n, uint32_t* out,
                                                                  const BlendSetup&, uint64_t* white, int column);

}  // namespace plat
#endif
