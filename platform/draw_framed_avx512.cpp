// The framed samplers sixteen pixels at a time (AVX-512) for the plain,
// alpha and added modes: the affine rows and the stepped rows of a
// projective draw, with the pixels, white marks and kept samples of their
// AVX2 forms in draw_framed.cpp.
#if !defined(__clang__)  // clang has no such pragma and builds at the preset's level
// The AVX-512 targets take in fused multiply-adds, which GCC would make of
// a product and a sum: the coordinates of a projective row must be worked
// out with the one-pixel loop's roundings.
#pragma GCC optimize("O3", "fp-contract=off")
// GCC 12 takes the undefined vectors of its own AVX-512 headers' shifts and
// shuffles for values that may be used uninitialized.
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "platform/draw_samplers.h"

#if defined(__x86_64__)
namespace plat {
namespace {

// FramedGroupAvx2 on sixteen samples (AVX-512, the modes that
// FramedGroupAvx2 blends with its own arithmetic: NONE, ALPHA and ADD):
// block k of the four holds samples k, k + 4, k + 8 and k + 12 in its four
// 128-bit lanes, so the lanes hold the samples in order after the packs.
// The same pixels, white marks and kept samples as two FramedGroupAvx2.
struct FramedConstants512 {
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
__attribute__((target(AVX512_TARGET), always_inline)) inline bool FramedGroupAvx512(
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

}  // namespace

// SampleRowFramedAvx2 sixteen samples at a time (AVX-512).
template <int Mode, bool Bright>
__attribute__((target(AVX512_TARGET))) void SampleRowFramedAvx512(const FramedDraw& fd, int32_t U, int32_t V,
                                                                  int32_t a, int32_t d, int n, uint32_t* out,
                                                                  const BlendSetup&, uint64_t* white, int column) {
    const FramedConstants512 k = MakeFramedConstants512(fd);
    const __m512i lane = _mm512_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
    const __m512i laneU = _mm512_mullo_epi32(lane, _mm512_set1_epi32(a));
    const __m512i laneV = _mm512_mullo_epi32(lane, _mm512_set1_epi32(d));
    const uint32_t ua = static_cast<uint32_t>(a), ud = static_cast<uint32_t>(d);
    const __m512i stepU = _mm512_set1_epi32(static_cast<int32_t>(ua * 16u));
    const __m512i stepV = _mm512_set1_epi32(static_cast<int32_t>(ud * 16u));
    uint32_t Ui = static_cast<uint32_t>(U), Vi = static_cast<uint32_t>(V);
    __m512i u = _mm512_add_epi32(_mm512_set1_epi32(U), laneU);
    __m512i v = _mm512_add_epi32(_mm512_set1_epi32(V), laneV);
    const uint8_t* reach = fd.reach;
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
                const int skip = ReachSkip(fd.perReachStep, dist);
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

namespace {

// The points of a stepped row for SteppedFramedRowAvx512: every eight
// pixels from the pixel where the row's groups last started afresh, worked
// out eight at a time (in double with the operations of ProjectedRowAvx2)
// into a ring as the groups reach them. In units from the frame's corner, a
// texel up and left of SteppedRow's origin: a whole number of weight steps,
// so the fractions are the same.
struct SteppedPoints {
    static constexpr int kRing = 32;
    alignas(64) int32_t u[kRing];
    alignas(64) int32_t v[kRing];
    // Point t lies at pixel base + 8 t, in slot t % kRing; points [0, ready)
    // are worked out.
    int base = 0, ready = 0;
    // False once a point lies outside 12.20 (never, within the span
    // MakeSteppedRow checks).
    bool inside = true;
    // The numerators and the denominator (coefficient of the column, the
    // row's term, the constant), and the last column a needed point lies at.
    __m512d nu[3], nv[3], nd[3], lastPx;
    int x;

    __attribute__((target(AVX512_TARGET))) SteppedPoints(const SteppedRow& row, int rowX, int end) : x(rowX) {
        // Lanes 0 (u) and 1 (v) of the row's vectors, in every lane.
        const __m256d num[3] = {row.num0, row.num1py, row.num2}, den[3] = {row.den0, row.den1py, row.den2};
        for (int k = 0; k < 3; ++k) {
            double n4[4], d4[4];
            std::memcpy(n4, &num[k], sizeof n4);
            std::memcpy(d4, &den[k], sizeof d4);
            nu[k] = _mm512_set1_pd(n4[0]);
            nv[k] = _mm512_set1_pd(n4[1]);
            nd[k] = _mm512_set1_pd(d4[0]);
        }
        // The point after a row's last step lies before end + 8; the ones
        // past it are read only for pixels past the end.
        lastPx = _mm512_set1_pd(static_cast<double>(x + end) + 7.5);
        for (int k = 0; k < kRing; k += 16) {
            _mm512_store_si512(u + k, _mm512_setzero_si512());
            _mm512_store_si512(v + k, _mm512_setzero_si512());
        }
    }

    // Makes points [0, last] ready.
    __attribute__((target(AVX512_TARGET))) void Ready(int last) {
        while (ready <= last) {
            const __m512d px = _mm512_min_pd(
                _mm512_add_pd(_mm512_set1_pd(static_cast<double>(x + base + 8 * ready)),
                              _mm512_setr_pd(0.5, 8.5, 16.5, 24.5, 32.5, 40.5, 48.5, 56.5)),
                lastPx);
            const __m512d den = _mm512_add_pd(_mm512_add_pd(_mm512_mul_pd(nd[0], px), nd[1]), nd[2]);
            const __m512d su = _mm512_add_pd(_mm512_add_pd(_mm512_mul_pd(nu[0], px), nu[1]), nu[2]);
            const __m512d sv = _mm512_add_pd(_mm512_add_pd(_mm512_mul_pd(nv[0], px), nv[1]), nv[2]);
            const __m512d scale = _mm512_set1_pd(0x1p20), half = _mm512_set1_pd(0x1p19);
            const __m512d qu = _mm512_sub_pd(_mm512_mul_pd(_mm512_div_pd(su, den), scale), half);
            const __m512d qv = _mm512_sub_pd(_mm512_mul_pd(_mm512_div_pd(sv, den), scale), half);
            // Within 12.20 (the double values are what is converted).
            const __m512d room = _mm512_set1_pd(0x1p30);
            inside = inside && (_mm512_cmp_pd_mask(_mm512_abs_pd(qu), room, _CMP_LT_OQ) &
                                _mm512_cmp_pd_mask(_mm512_abs_pd(qv), room, _CMP_LT_OQ)) == 0xFF;
            const __m256i corner = _mm256_set1_epi32(1 << 20);
            const int at = ready % kRing;
            _mm256_store_si256(reinterpret_cast<__m256i*>(u + at), _mm256_add_epi32(_mm512_cvtpd_epi32(qu), corner));
            _mm256_store_si256(reinterpret_cast<__m256i*>(v + at), _mm256_add_epi32(_mm512_cvtpd_epi32(qv), corner));
            ready += 8;
        }
    }
};

}  // namespace

// SteppedFramedRowAvx2 sixteen pixels at a time (AVX-512): a group of
// sixteen from any pixel interpolates its pixels between the points
// (SteppedPoints) of the two or three steps it covers, so a run of groups
// divides once for every eight pixels and a group after a skip goes on
// from the points already there (or starts afresh past them); each half of
// eight with a pixel not sure is worked out as the one-pixel loop does.
// Same samples.
template <int Mode, bool Bright>
__attribute__((target(AVX512_TARGET))) void SteppedFramedRowAvx512(const FramedDraw& fd, const SteppedRow& row,
                                                                   const ProjectedRowAvx2& map, int w, int h, int x,
                                                                   const ProjectiveRowBounds& bounds, double most,
                                                                   uint32_t* out, uint32_t* keep, uint64_t* white,
                                                                   int column) {
    const FramedConstants512 k = MakeFramedConstants512(fd);
    const int begin = bounds.begin, end = bounds.end;
    const __m256i lane = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    const __m512i lane16 = _mm512_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
    const __m512i seven = _mm512_set1_epi32(7), fracMask = _mm512_set1_epi32(8191);
    const __m512i sureU8 = Wide(_mm256_load_si256(reinterpret_cast<const __m256i*>(row.sureU)));
    const __m512i sureV8 = Wide(_mm256_load_si256(reinterpret_cast<const __m256i*>(row.sureV)));
    // The footprints that touch the picture: the top-left texel (in 1/128
    // texel from the frame's corner) from -1 to the last one.
    const __m512i before = _mm512_set1_epi32(-1);
    const __m512i lastU = _mm512_set1_epi32(128 * w + 128), lastV = _mm512_set1_epi32(128 * h + 128);
    const uint8_t* reach = most > 0 ? fd.reach : nullptr;
    const uint32_t reachStride = static_cast<uint32_t>(fd.stride);
    // 1 / most in units of 2^-16, rounded down: a skip is never longer than
    // (dist - 2.01) / most allows.
    const int64_t perMost = reach != nullptr ? static_cast<int64_t>(std::min(std::floor(65536.0 / most), 0x1p30)) : 0;
    SteppedPoints pts(row, x, end);
    constexpr int kWrap = SteppedPoints::kRing - 1;
    bool look = reach != nullptr;
    for (int i = begin; i < end;) {
        const int left = end - i;
        if (white != nullptr && (WhiteBits8(white, column + i) & 1u) != 0) {
            i += WhiteRun(white, column + i, left);
            look = reach != nullptr;
            continue;
        }
        // Pixels i to i + 15 (or the last) lie in the steps from point t on.
        if (i - pts.base >= 8 * pts.ready) {
            pts.base = i;
            pts.ready = 0;
        }
        const int p = i - pts.base, t = p >> 3, r = p & 7;
        pts.Ready(((p + std::min(left, 16) - 1) >> 3) + 1);
        const int32_t* const pu = pts.u;
        const int32_t* const pv = pts.v;
        const int t0 = t & kWrap, t1 = (t + 1) & kWrap, t2 = (t + 2) & kWrap, t3 = (t + 3) & kWrap;
        if (look && pts.inside) {
            look = false;
            // The footprint of pixel i, interpolated (so possibly the exact
            // one's neighbour, as the AVX2 row allows for).
            const int fx = (pu[t0] + ((pu[t1] - pu[t0]) * r >> 3)) >> 20;
            const int fy = (pv[t0] + ((pv[t1] - pv[t0]) * r >> 3)) >> 20;
            if (fx >= 0 && fy >= 0 && fx <= w && fy <= h) {
                const int dist = reach[static_cast<uint32_t>(fy) * reachStride + static_cast<uint32_t>(fx)];
                if (dist >= 3) {
                    // (dist * 128 - 258) / 128 is below dist - 2.01.
                    const int skip = static_cast<int>((static_cast<int64_t>(dist * 128 - 258) * perMost) >> 23) + 1;
                    i += skip;
                    look = skip >= 8;
                    continue;
                }
            }
        }
        // Lanes before mA from step t, before mB from t + 1, the rest from
        // t + 2; lane l is pixel (r + l) & 7 of its step.
        const __mmask16 mA = static_cast<__mmask16>((1u << (8 - r)) - 1);
        const __mmask16 mB = static_cast<__mmask16>((1u << (16 - r)) - 1);
        auto along = [&](const int32_t* q) __attribute__((target(AVX512_TARGET))) {
            const __m512i from = _mm512_mask_set1_epi32(_mm512_mask_set1_epi32(_mm512_set1_epi32(q[t2]), mB, q[t1]),
                                                        mA, q[t0]);
            const __m512i to = _mm512_mask_set1_epi32(_mm512_mask_set1_epi32(_mm512_set1_epi32(q[t3]), mB, q[t2]),
                                                      mA, q[t1]);
            return std::make_pair(from, _mm512_sub_epi32(to, from));
        };
        const __m512i kv = _mm512_and_si512(_mm512_add_epi32(lane16, _mm512_set1_epi32(r)), seven);
        const auto [u0, du] = along(pu);
        const auto [v0, dv] = along(pv);
        const __m512i iu = _mm512_add_epi32(u0, _mm512_srai_epi32(_mm512_mullo_epi32(du, kv), 3));
        const __m512i iv = _mm512_add_epi32(v0, _mm512_srai_epi32(_mm512_mullo_epi32(dv, kv), 3));
        const __m512i sureU = _mm512_permutexvar_epi32(kv, sureU8), sureV = _mm512_permutexvar_epi32(kv, sureV8);
        const __mmask16 all = left >= 16 ? 0xFFFF : static_cast<__mmask16>((1u << left) - 1);
        __mmask16 unsure = (_mm512_cmpgt_epi32_mask(_mm512_add_epi32(sureU, sureU),
                                                    _mm512_and_si512(_mm512_add_epi32(iu, sureU), fracMask)) |
                            _mm512_cmpgt_epi32_mask(_mm512_add_epi32(sureV, sureV),
                                                    _mm512_and_si512(_mm512_add_epi32(iv, sureV), fracMask))) &
                           all;
        if (!pts.inside) unsure = all;
        const __m512i qu = _mm512_srai_epi32(iu, 13), qv = _mm512_srai_epi32(iv, 13);
        __mmask16 live = all;
        if (i < bounds.innerBegin || i + 16 > bounds.innerEnd)
            live &= _mm512_cmpgt_epi32_mask(qu, before) & _mm512_cmpgt_epi32_mask(lastU, qu) &
                    _mm512_cmpgt_epi32_mask(qv, before) & _mm512_cmpgt_epi32_mask(lastV, qv);
        __m512i U = _mm512_slli_epi32(qu, 9), V = _mm512_slli_epi32(qv, 9);
        if (unsure != 0) {
            if ((unsure & 0xFF) != 0) {
                __m256i liveA = _mm256_cmpgt_epi32(_mm256_set1_epi32(left), lane), Ua, Va;
                ExactGroupAvx2(map, x + i, w, h, liveA, Ua, Va);
                U = _mm512_inserti64x4(U, Ua, 0);
                V = _mm512_inserti64x4(V, Va, 0);
                live = static_cast<__mmask16>((live & 0xFF00u) |
                                              static_cast<uint32_t>(_mm256_movemask_ps(_mm256_castsi256_ps(liveA))));
            }
            if ((unsure & 0xFF00) != 0) {
                __m256i liveB = _mm256_cmpgt_epi32(_mm256_set1_epi32(left - 8), lane), Ub, Vb;
                ExactGroupAvx2(map, x + i + 8, w, h, liveB, Ub, Vb);
                U = _mm512_inserti64x4(U, Ub, 1);
                V = _mm512_inserti64x4(V, Vb, 1);
                live = static_cast<__mmask16>(
                    (live & 0x00FFu) | static_cast<uint32_t>(_mm256_movemask_ps(_mm256_castsi256_ps(liveB))) << 8);
            }
        }
        uint32_t* const o = out + i;
        uint32_t* const kept = keep == nullptr ? nullptr : keep + i;
        const int col = column + i;
        i += 16;
        if (live == 0) {
            look = reach != nullptr;
            continue;
        }
        look = !FramedGroupAvx512<Mode, Bright>(fd, k, U, V, live, o, kept, white, col) && reach != nullptr;
    }
}

// The instances draw_framed.cpp picks.
#define FRAMED_AVX512_ROWS(Mode, Bright)                                                                         \
    template void SampleRowFramedAvx512<Mode, Bright>(const FramedDraw&, int32_t, int32_t, int32_t, int32_t, int, \
                                                      uint32_t*, const BlendSetup&, uint64_t*, int);             \
    template void SteppedFramedRowAvx512<Mode, Bright>(const FramedDraw&, const SteppedRow&,                      \
                                                       const ProjectedRowAvx2&, int, int, int,                    \
                                                       const ProjectiveRowBounds&, double, uint32_t*, uint32_t*,  \
                                                       uint64_t*, int);
FRAMED_AVX512_ROWS(BLEND_NONE, false)
FRAMED_AVX512_ROWS(BLEND_NONE, true)
FRAMED_AVX512_ROWS(BLEND_ALPHA, false)
FRAMED_AVX512_ROWS(BLEND_ALPHA, true)
FRAMED_AVX512_ROWS(BLEND_ADD, false)
FRAMED_AVX512_ROWS(BLEND_ADD, true)
#undef FRAMED_AVX512_ROWS

}  // namespace plat
#endif
