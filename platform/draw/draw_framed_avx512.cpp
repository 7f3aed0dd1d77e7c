// The framed sampler sixteen pixels at a time (AVX-512) for the plain,
// alpha and added modes of the affine rows, with the pixels and white marks
// of its AVX2 form in draw_framed.cpp. (The rows of a projective draw take
// the AVX2 sampler on every level: its integer stepping is checked against
// the reference there.)
#if !defined(__clang__)  // clang has no such pragma and builds at the preset's level
#pragma GCC push_options
#if !defined(__SANITIZE_ADDRESS__)  // under the sanitizers the build's own level (CMakeLists.txt)
#pragma GCC optimize("O3")
#endif
// GCC 12 takes the undefined vectors of its own AVX-512 headers' shifts and
// shuffles for values that may be used uninitialized (at -O1, under the
// sanitizers, for values used uninitialized).
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#if defined(__SANITIZE_ADDRESS__)
#pragma GCC diagnostic ignored "-Wuninitialized"
#endif
#endif

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "platform/draw/draw_samplers.h"

#if defined(__x86_64__)
namespace plat {
namespace {

// FramedGroupAvx2 on sixteen samples (AVX-512, the modes that
// FramedGroupAvx2 blends with its own arithmetic: NONE, ALPHA and ADD):
// block k of the four holds samples k, k + 4, k + 8 and k + 12 in its four
// 128-bit lanes, so the lanes hold the samples in order after the packs.
// The same pixels, white marks and kept samples as two FramedGroupAvx2.
struct alignas(64) FramedConstants512 {
    __m512i strideMul, order, round, m127, c128, c255, c257, hBias, spread[4], p16, bright16, destOr;
    bool fullParam;
};

// A vector of 256 bits in both halves.
__attribute__((target(AVX512_TARGET))) inline __m512i Wide(__m256i v) {
    return _mm512_maskz_broadcast_i64x4(0xFF, v);
}

// The four 16-byte blocks of a framed picture at frame + idx[j], idx[j + 4],
// idx[j + 8] and idx[j + 12], in that order.
__attribute__((target(AVX512_TARGET))) inline __m512i LoadBlocks4(const uint64_t* frame, const uint32_t* idx, int j) {
    __m512i r = _mm512_castsi128_si512(_mm_loadu_si128(reinterpret_cast<const __m128i*>(frame + idx[j])));
    r = _mm512_inserti32x4(r, _mm_loadu_si128(reinterpret_cast<const __m128i*>(frame + idx[j + 4])), 1);
    r = _mm512_inserti32x4(r, _mm_loadu_si128(reinterpret_cast<const __m128i*>(frame + idx[j + 8])), 2);
    return _mm512_inserti32x4(r, _mm_loadu_si128(reinterpret_cast<const __m128i*>(frame + idx[j + 12])), 3);
}

__attribute__((target(AVX512_TARGET))) inline FramedConstants512 MakeFramedConstants512(const FramedDraw& fd) {
    FramedConstants512 k;
    k.strideMul = Wide(fd.k.strideMul);
    k.order = Wide(fd.k.order);
    k.round = Wide(fd.k.round);
    k.m127 = Wide(fd.k.m127);
    k.c128 = Wide(fd.k.c128);
    k.c255 = Wide(fd.k.c255);
    k.c257 = Wide(fd.k.c257);
    k.hBias = Wide(fd.k.hBias);
    for (int j = 0; j < 4; ++j) k.spread[j] = Wide(fd.k.spread[j]);
    k.p16 = Wide(fd.bv.p16);
    k.bright16 = Wide(fd.bv.bright16);
    k.destOr = Wide(fd.bv.destOr);
    k.fullParam = fd.bv.fullParam;
    return k;
}

__attribute__((target(AVX512_TARGET))) inline __m512i MulDiv255x32(__m512i s16, __m512i p16, const FramedConstants512& k) {
    return _mm512_mulhi_epu16(_mm512_add_epi16(_mm512_mullo_epi16(s16, p16), k.c128), k.c257);
}

__attribute__((target(AVX512_TARGET))) inline __m512i AlphaLanes512(__m512i v) {
    return _mm512_shufflehi_epi16(_mm512_shufflelo_epi16(v, 0xFF), 0xFF);
}

// The bilinear samples of four blocks (LoadBlocks4) as 32-bit channels,
// wv and wh the weights spread as FramedGroupAvx2 spreads them.
__attribute__((target(AVX512_TARGET))) inline __m512i Bilinear4x4(__m512i r, __m512i wv, __m512i wh,
                                                                 const FramedConstants512& k) {
    const __m512i vert = _mm512_maddubs_epi16(_mm512_shuffle_epi8(r, k.order), wv);
    return _mm512_srai_epi32(_mm512_add_epi32(_mm512_madd_epi16(vert, wh), k.round), 14);
}

template <int Mode, bool Bright>
__attribute__((target(AVX512_TARGET), SAMPLER_INLINE)) inline bool FramedGroupAvx512(
    const FramedDraw& fd, const FramedConstants512& k, __m512i u, __m512i v, __mmask16 live, uint32_t* out,
    uint32_t* keep, uint64_t* white, int column) {
    static_assert(Mode == BLEND_NONE || Mode == BLEND_ALPHA || Mode == BLEND_ADD);
    const __m512i zero = _mm512_setzero_si512();
    const bool whole = live == 0xFFFF;
    __m512i dv = zero;
    if constexpr (Mode == BLEND_ADD) {
        dv = _mm512_maskz_loadu_epi32(live, out);
        if (keep == nullptr && (_mm512_cmpeq_epi32_mask(dv, _mm512_set1_epi32(-1)) & live) == live) {
            if (white != nullptr) MarkWhite(white, column, live);
            return true;
        }
    }
    const __m512i pos = _mm512_mask_blend_epi16(0xAAAAAAAAu, _mm512_srli_epi32(u, 16), v);
    __m512i idxv = _mm512_madd_epi16(pos, k.strideMul);
    if (!whole) idxv = _mm512_mask_blend_epi32(live, _mm512_set1_epi32(static_cast<int>(fd.zeroBlock)), idxv);
    alignas(64) uint32_t idx[16];
    _mm512_store_si512(idx, idxv);
    const uint64_t* frame = fd.frame;
    const __m512i r0 = LoadBlocks4(frame, idx, 0), r1 = LoadBlocks4(frame, idx, 1);
    const __m512i r2 = LoadBlocks4(frame, idx, 2), r3 = LoadBlocks4(frame, idx, 3);
    const __m512i any = _mm512_or_si512(_mm512_or_si512(r0, r1), _mm512_or_si512(r2, r3));
    if (_mm512_test_epi32_mask(any, any) == 0) return false;
    const __m512i wx = _mm512_and_si512(_mm512_srli_epi32(u, 9), k.m127);
    const __m512i wy = _mm512_and_si512(_mm512_srli_epi32(v, 9), k.m127);
    const __m512i wh = _mm512_add_epi32(_mm512_sub_epi32(wx, _mm512_slli_epi32(wx, 16)), k.hBias);
    const __m512i wv = _mm512_sub_epi16(_mm512_add_epi16(wy, k.c128), _mm512_slli_epi16(wy, 8));
    const __m512i b0 = Bilinear4x4(r0, _mm512_shuffle_epi8(wv, k.spread[0]), _mm512_shuffle_epi32(wh, _MM_PERM_AAAA), k);
    const __m512i b1 = Bilinear4x4(r1, _mm512_shuffle_epi8(wv, k.spread[1]), _mm512_shuffle_epi32(wh, _MM_PERM_BBBB), k);
    const __m512i b2 = Bilinear4x4(r2, _mm512_shuffle_epi8(wv, k.spread[2]), _mm512_shuffle_epi32(wh, _MM_PERM_CCCC), k);
    const __m512i b3 = Bilinear4x4(r3, _mm512_shuffle_epi8(wv, k.spread[3]), _mm512_shuffle_epi32(wh, _MM_PERM_DDDD), k);
    const __m512i sLo = _mm512_packs_epi32(b0, b1), sHi = _mm512_packs_epi32(b2, b3);
    const __m512i sv = _mm512_packus_epi16(sLo, sHi);
    if (keep != nullptr) _mm512_mask_storeu_epi32(keep, live, sv);
    const __mmask16 isZero = _mm512_cmpeq_epi32_mask(sv, zero);
    if constexpr (Mode != BLEND_ADD) dv = _mm512_maskz_loadu_epi32(live, out);
    __m512i lo = sLo, hi = sHi, r;
    if constexpr (Bright) {
        lo = MulDiv255x32(lo, k.bright16, k);
        hi = MulDiv255x32(hi, k.bright16, k);
    }
    if constexpr (Mode == BLEND_ADD) {
        __m512i sp = sv;
        if (!k.fullParam) {
            lo = MulDiv255x32(lo, k.p16, k);
            hi = MulDiv255x32(hi, k.p16, k);
        }
        if (Bright || !k.fullParam) sp = _mm512_packus_epi16(lo, hi);
        r = _mm512_adds_epu8(dv, sp);
    } else {
        if (Mode == BLEND_ALPHA && !k.fullParam) {
            lo = MulDiv255x32(lo, k.p16, k);
            hi = MulDiv255x32(hi, k.p16, k);
        }
        lo = _mm512_add_epi16(lo, MulDiv255x32(_mm512_unpacklo_epi8(dv, zero), _mm512_sub_epi16(k.c255, AlphaLanes512(lo)), k));
        hi = _mm512_add_epi16(hi, MulDiv255x32(_mm512_unpackhi_epi8(dv, zero), _mm512_sub_epi16(k.c255, AlphaLanes512(hi)), k));
        r = _mm512_packus_epi16(lo, hi);
    }
    r = _mm512_mask_mov_epi32(_mm512_or_si512(r, k.destOr), isZero, dv);
    _mm512_mask_storeu_epi32(out, live, r);
    if constexpr (Mode == BLEND_ADD) {
        if (white != nullptr) {
            const __mmask16 m = _mm512_cmpeq_epi32_mask(r, _mm512_set1_epi32(-1)) & live;
            if (m != 0) MarkWhite(white, column, m);
        }
    }
    return true;
}

// The run of n samples of SampleRowFramedAvx512, skipping by `reach` when
// there is one.
template <int Mode, bool Bright>
__attribute__((target(AVX512_TARGET), SAMPLER_INLINE)) inline void FramedRunAvx512(
    const FramedDraw& fd, const FramedConstants512& k, const uint8_t* reach, int32_t U, int32_t V, int32_t a,
    int32_t d, int n, uint32_t* out, uint64_t* white, int column) {
    const __m512i lane = _mm512_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
    const __m512i laneU = _mm512_mullo_epi32(lane, _mm512_set1_epi32(a));
    const __m512i laneV = _mm512_mullo_epi32(lane, _mm512_set1_epi32(d));
    const uint32_t ua = static_cast<uint32_t>(a), ud = static_cast<uint32_t>(d);
    const __m512i stepU = _mm512_set1_epi32(static_cast<int32_t>(ua * 16u));
    const __m512i stepV = _mm512_set1_epi32(static_cast<int32_t>(ud * 16u));
    uint32_t Ui = static_cast<uint32_t>(U), Vi = static_cast<uint32_t>(V);
    __m512i u = _mm512_add_epi32(_mm512_set1_epi32(U), laneU);
    __m512i v = _mm512_add_epi32(_mm512_set1_epi32(V), laneV);
    const uint32_t stride = static_cast<uint32_t>(fd.stride);
    int i = 0;
    bool look = reach != nullptr;
    if (Mode != BLEND_ADD) white = nullptr;
    for (;;) {
        auto skipTo = [&](int skip) __attribute__((target(AVX512_TARGET))) {
            i += skip;
            if (i >= n) return false;
            Ui = static_cast<uint32_t>(U) + static_cast<uint32_t>(i) * ua;
            Vi = static_cast<uint32_t>(V) + static_cast<uint32_t>(i) * ud;
            u = _mm512_add_epi32(_mm512_set1_epi32(static_cast<int32_t>(Ui)), laneU);
            v = _mm512_add_epi32(_mm512_set1_epi32(static_cast<int32_t>(Vi)), laneV);
            return true;
        };
        if (white != nullptr && (WhiteBits8(white, column + i) & 1u) != 0) {
            if (!skipTo(WhiteRun(white, column + i, n - i))) return;
        }
        if (look) {
            const int dist = reach[(Vi >> 16) * stride + (Ui >> 16)];
            if (dist > 0) {
                const int skip = ReachSkip(fd.steps.perReachStep, dist);
                if (!skipTo(skip)) return;
                if (skip >= 8) continue;
            }
        }
        const int left = n - i;
        const __mmask16 live = left >= 16 ? 0xFFFF : static_cast<__mmask16>((1u << left) - 1);
        if (reach != nullptr) FetchReachAhead(reach, stride, Ui + ua * 16u, Vi + ud * 16u);
        look = !FramedGroupAvx512<Mode, Bright>(fd, k, u, v, live, out + i, nullptr, white, column + i) &&
               reach != nullptr;
        i += 16;
        if (i >= n) return;
        Ui += ua * 16u;
        Vi += ud * 16u;
        u = _mm512_add_epi32(u, stepU);
        v = _mm512_add_epi32(v, stepV);
    }
}

// The row of a run along a row of footprints (d is 0): its runs at reach 0
// alone, as the eight-wide rows sample them.
template <int Mode, bool Bright>
__attribute__((target(AVX512_TARGET))) void FramedRowRunsAvx512(const FramedDraw& fd, const FramedConstants512& k,
                                                                int32_t U, int32_t V, int32_t a, int32_t d, int n,
                                                                uint32_t* out, uint64_t* white, int column) {
    const uint32_t ua = static_cast<uint32_t>(a);
    ForReachRuns(fd.reachRuns, U, V, a, n, [&](int first, int count) __attribute__((target(AVX512_TARGET))) {
        const int32_t Ur = static_cast<int32_t>(static_cast<uint32_t>(U) + static_cast<uint32_t>(first) * ua);
        FramedRunAvx512<Mode, Bright>(fd, k, nullptr, Ur, V, a, d, count, out + first, white, column + first);
    });
}

// The same stepping forwards (a > 0) with the footprints at reach 0 as bits
// (fd.reachBits), as the eight-wide rows take them: each group of sixteen
// starts at the first sample from the end of the one before that lies on
// one (NextReachSample).
template <int Mode, bool Bright>
__attribute__((target(AVX512_TARGET))) void FramedRowBitsAvx512(const FramedDraw& fd, const FramedConstants512& k,
                                                                int32_t U, int32_t V, int32_t a, int n,
                                                                uint32_t* out, uint64_t* white, int column) {
    uint32_t words = 0;
    const uint64_t* const bits = ReachBitsRow(fd, V, words);
    if (bits == nullptr) return;
    const __m512i lane = _mm512_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
    const __m512i laneU = _mm512_mullo_epi32(lane, _mm512_set1_epi32(a));
    const __m512i v = _mm512_set1_epi32(V);
    if (Mode != BLEND_ADD) white = nullptr;
    const uint32_t ua = static_cast<uint32_t>(a), u0 = static_cast<uint32_t>(U);
    for (int i = 0; (i = NextReachSample(bits, words, u0, ua, fd.steps.perReachStep, i, n)) < n;) {
        if (white != nullptr && (WhiteBits8(white, column + i) & 1u) != 0) {
            i += WhiteRun(white, column + i, n - i);
            continue;
        }
        const int left = n - i;
        const __mmask16 live = left >= 16 ? 0xFFFF : static_cast<__mmask16>((1u << left) - 1);
        const uint32_t Ui = u0 + static_cast<uint32_t>(i) * ua;
        const __m512i u = _mm512_add_epi32(_mm512_set1_epi32(static_cast<int32_t>(Ui)), laneU);
        FramedGroupAvx512<Mode, Bright>(fd, k, u, v, live, out + i, nullptr, white, column + i);
        i += 16;
    }
}

}  // namespace

// SampleRowFramedAvx2 sixteen samples at a time (AVX-512); a row along a
// row of footprints samples its runs at reach 0 alone, as the eight-wide
// rows do.
template <int Mode, bool Bright>
__attribute__((target(AVX512_TARGET))) void SampleRowFramedAvx512(const FramedDraw& fd, int32_t U, int32_t V,
                                                                  int32_t a, int32_t d, int n, uint32_t* out,
                                                                  const BlendSetup&, uint64_t* white, int column) {
    const FramedConstants512 k = MakeFramedConstants512(fd);
    if (d == 0 && a > 0 && fd.reachBits != nullptr)
        FramedRowBitsAvx512<Mode, Bright>(fd, k, U, V, a, n, out, white, column);
    else if (d == 0 && fd.reachRuns != nullptr)
        FramedRowRunsAvx512<Mode, Bright>(fd, k, U, V, a, d, n, out, white, column);
    else
        FramedRunAvx512<Mode, Bright>(fd, k, fd.reach, U, V, a, d, n, out, white, column);
}

// The instances draw_framed.cpp picks.
#define FRAMED_AVX512_ROWS(Mode, Bright)                                                                         \
    template void SampleRowFramedAvx512<Mode, Bright>(const FramedDraw&, int32_t, int32_t, int32_t, int32_t, int, \
                                                      uint32_t*, const BlendSetup&, uint64_t*, int);
FRAMED_AVX512_ROWS(BLEND_NONE, false)
FRAMED_AVX512_ROWS(BLEND_NONE, true)
FRAMED_AVX512_ROWS(BLEND_ALPHA, false)
FRAMED_AVX512_ROWS(BLEND_ALPHA, true)
FRAMED_AVX512_ROWS(BLEND_ADD, false)
FRAMED_AVX512_ROWS(BLEND_ADD, true)
#undef FRAMED_AVX512_ROWS

}  // namespace plat
#endif

#if !defined(__clang__)  // the level above ends here, also in a batch of sources
#pragma GCC pop_options
#endif
