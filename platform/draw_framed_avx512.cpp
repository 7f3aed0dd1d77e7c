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
#include <cstring>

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
                const int skip = dist == 1 ? 1 : ((dist - 1) * 65536 - 1) / fd.reachStep + 1;
                if (!skipTo(skip)) return;
                if (skip >= 8) continue;
            }
        }
        const int left = n - i;
        const __mmask16 live = left >= 16 ? 0xFFFF : static_cast<__mmask16>((1u << left) - 1);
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

// SteppedFramedRowAvx2 sixteen pixels at a time (AVX-512): a group of
// sixteen from begin + 8 q interpolates its halves between the points at
// begin + 8 q, eight and sixteen pixels on (one division a group); a group
// with a sample not sure is worked out half by half as the one-pixel loop
// does. Same samples.
template <int Mode, bool Bright>
__attribute__((target(AVX512_TARGET))) void SteppedFramedRowAvx512(const FramedDraw& fd, const SteppedRow& row,
                                                                   const ProjectedRowAvx2& map, int w, int h, int x,
                                                                   const ProjectiveRowBounds& bounds, double most,
                                                                   uint32_t* out, uint32_t* keep, uint64_t* white,
                                                                   int column) {
    const FramedConstants512 k = MakeFramedConstants512(fd);
    const int begin = bounds.begin, end = bounds.end;
    const __m512i lane8 = _mm512_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7, 0, 1, 2, 3, 4, 5, 6, 7);
    const __m256i lane = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    const __m512i fracMask = _mm512_set1_epi32(8191);
    const __m512i sureU = Wide(_mm256_load_si256(reinterpret_cast<const __m256i*>(row.sureU)));
    const __m512i sureV = Wide(_mm256_load_si256(reinterpret_cast<const __m256i*>(row.sureV)));
    const __m512i bandU = _mm512_add_epi32(sureU, sureU), bandV = _mm512_add_epi32(sureV, sureV);
    const __m512i before = _mm512_set1_epi32(-129);
    const __m512i lastU = _mm512_set1_epi32(128 * w), lastV = _mm512_set1_epi32(128 * h);
    const __m512i corner = _mm512_set1_epi32(128);
    const uint8_t* reach = most > 0 ? fd.reach : nullptr;
    const uint32_t reachStride = static_cast<uint32_t>(fd.stride);
    const double perMost = reach != nullptr ? 1.0 / most : 0.0;
    // The points at pixel `at` and eight pixels on.
    constexpr int kNone = -1000000;
    int at = kNone;
    alignas(16) int32_t c[4] = {};
    auto pair = [&](int k, int32_t* o) {
        if (at != k) {
            if (!PointsAvx2(row, x + k, c)) {
                at = kNone;
                return false;
            }
            at = k;
        }
        std::memcpy(o, c, sizeof c);
        return true;
    };
    bool look = reach != nullptr;
    for (int i = begin; i < end;) {
        const int left = end - i;
        if (white != nullptr && (WhiteBits8(white, column + i) & 1u) != 0) {
            i += WhiteRun(white, column + i, left);
            look = reach != nullptr;
            continue;
        }
        alignas(16) int32_t p[6];
        bool stepped = pair(i, p);
        if (stepped && left > 8) {
            // The points sixteen pixels on, kept for the next group.
            int32_t next[4];
            stepped = pair(i + 16, next);
            p[4] = next[0];
            p[5] = next[1];
        } else {
            p[4] = p[2];
            p[5] = p[3];
        }
        if (look && stepped) {
            look = false;
            const int fx = ((p[0] >> 13) + 128) >> 7, fy = ((p[1] >> 13) + 128) >> 7;
            if (fx >= 0 && fy >= 0 && fx <= w && fy <= h) {
                const int dist = reach[static_cast<uint32_t>(fy) * reachStride + static_cast<uint32_t>(fx)];
                if (dist >= 3) {
                    const int skip = static_cast<int>(std::min((dist - 2.01) * perMost, 1e9)) + 1;
                    i += skip;
                    look = skip >= 8;
                    continue;
                }
            }
        }
        __mmask16 live = left >= 16 ? 0xFFFF : static_cast<__mmask16>((1u << left) - 1);
        __m512i U, V;
        if (stepped) {
            const __mmask16 upper = 0xFF00;
            const __m512i u0 = _mm512_mask_blend_epi32(upper, _mm512_set1_epi32(p[0]), _mm512_set1_epi32(p[2]));
            const __m512i v0 = _mm512_mask_blend_epi32(upper, _mm512_set1_epi32(p[1]), _mm512_set1_epi32(p[3]));
            const __m512i du = _mm512_mask_blend_epi32(upper, _mm512_set1_epi32(p[2] - p[0]),
                                                       _mm512_set1_epi32(p[4] - p[2]));
            const __m512i dv = _mm512_mask_blend_epi32(upper, _mm512_set1_epi32(p[3] - p[1]),
                                                       _mm512_set1_epi32(p[5] - p[3]));
            const __m512i pu = _mm512_add_epi32(u0, _mm512_srai_epi32(_mm512_mullo_epi32(du, lane8), 3));
            const __m512i pv = _mm512_add_epi32(v0, _mm512_srai_epi32(_mm512_mullo_epi32(dv, lane8), 3));
            const __mmask16 nearU =
                _mm512_cmpgt_epi32_mask(bandU, _mm512_and_si512(_mm512_add_epi32(pu, sureU), fracMask));
            const __mmask16 nearV =
                _mm512_cmpgt_epi32_mask(bandV, _mm512_and_si512(_mm512_add_epi32(pv, sureV), fracMask));
            if (((nearU | nearV) & live) == 0) {
                const __m512i qu = _mm512_srai_epi32(pu, 13), qv = _mm512_srai_epi32(pv, 13);
                if (i < bounds.innerBegin || i + 16 > bounds.innerEnd)
                    live &= _mm512_cmpgt_epi32_mask(qu, before) & _mm512_cmpgt_epi32_mask(lastU, qu) &
                            _mm512_cmpgt_epi32_mask(qv, before) & _mm512_cmpgt_epi32_mask(lastV, qv);
                U = _mm512_slli_epi32(_mm512_add_epi32(qu, corner), 9);
                V = _mm512_slli_epi32(_mm512_add_epi32(qv, corner), 9);
            } else {
                stepped = false;
            }
        }
        if (!stepped) {
            __m256i liveA = _mm256_cmpgt_epi32(_mm256_set1_epi32(left), lane);
            __m256i liveB = _mm256_cmpgt_epi32(_mm256_set1_epi32(left - 8), lane);
            __m256i Ua, Va, Ub, Vb;
            ExactGroupAvx2(map, x + i, w, h, liveA, Ua, Va);
            ExactGroupAvx2(map, x + i + 8, w, h, liveB, Ub, Vb);
            U = _mm512_inserti64x4(_mm512_castsi256_si512(Ua), Ub, 1);
            V = _mm512_inserti64x4(_mm512_castsi256_si512(Va), Vb, 1);
            live = static_cast<__mmask16>(static_cast<uint32_t>(_mm256_movemask_ps(_mm256_castsi256_ps(liveA))) |
                                          static_cast<uint32_t>(_mm256_movemask_ps(_mm256_castsi256_ps(liveB)))
                                              << 8);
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
