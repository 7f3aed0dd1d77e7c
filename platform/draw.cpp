// Image composition: plain, mirrored, stretched, rotated and four-corner
// draws, boxes and lines, under the blend mode, parameter and brightness of
// the draw state.
//
// Pixels are premultiplied ARGB. With s a source channel after the
// brightness multiply (s = s * bright / 255), a the source alpha, p the
// blend parameter and d the destination channel (div255 rounds to nearest):
//   NONE      opaque copy; transparent draws put the source over d:
//             s + div255(d * (255 - a))
//   ALPHA     ap = div255(a * p):  div255(s * p) + div255(d * (255 - ap))
//   ADD       min(255, d + div255(s * p))         (alpha channel too)
//   SUBTRACT  max(0, d - div255(s * p))           (alpha kept)
//   MULTIPLY  div255(d * (255 - a + s))           (p is ignored; transparent
//             source pixels leave d as it is)
//   MULTIPLY_ALPHA  div255(d * (255 - ap + div255(s * p)))   (alpha kept)
// A draw with transparent 0 treats every source pixel as opaque (alpha 255,
// colour as stored). A target without alpha stays opaque.
//
// Transformed draws use samplers of our own, all exact integer arithmetic
// (fixed-point steps, 7-bit bilinear weights) with fixed-order double maths
// only to set them up, so each frame is the same on every machine:
//  - stretched draws: separable bilinear or nearest; the picture fills its
//    target rectangle exactly, its border pixels repeating under the filter;
//  - turned, scaled and four-corner parallelogram draws: affine sampling per
//    row over just the span that touches the picture; texels outside the
//    picture are transparent, so edges are smoothed;
//  - other four-corner draws: a projective mapping.
// (These run two to three times faster than the same composites made with
// pixman; bench/compose.cpp shows the comparison.)
#if !defined(__clang__)  // clang has no such pragma and builds at the preset's level
#pragma GCC optimize("O3")
#endif

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

#include "platform/bands.h"
#include "platform/internal.h"

#if defined(__x86_64__)
#include <immintrin.h>
#elif defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace plat {
namespace {

int DetectSimd() {
#if defined(__x86_64__)
    __builtin_cpu_init();
    if (__builtin_cpu_supports("avx512bw") && __builtin_cpu_supports("avx512vbmi") &&
        __builtin_cpu_supports("avx512vl"))
        return kSimdAvx512;
    if (__builtin_cpu_supports("avx2")) return kSimdAvx2;
    return kSimdSse2;
#elif defined(__SSE2__)
    return kSimdSse2;
#else
    return kSimdNone;
#endif
}

int& SimdLimit() {
    static int limit = -1;
    return limit;
}

// PLATFORM_SIMD=n in the environment caps the level (for benchmarks).
int DetectSimdCapped() {
    int best = DetectSimd();
    if (const char* cap = std::getenv("PLATFORM_SIMD"))
        if (*cap >= '0' && *cap <= '9') best = std::min(best, *cap - '0');
    return best;
}

}  // namespace

int SimdLevel() {
    static const int best = DetectSimdCapped();
    const int limit = SimdLimit();
    return limit < 0 ? best : std::min(limit, best);
}

void LimitSimd(int level) { SimdLimit() = level; }

namespace {
bool referenceSampling = false;
}  // namespace
void UseReferenceSampling(bool on) { referenceSampling = on; }

namespace {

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

BlendSetup CurrentBlend(int transparent, const Image& target) {
    const DrawState& st = State();
    BlendSetup b;
    b.mode = st.blendMode;
    b.p = static_cast<uint32_t>(std::clamp(st.blendParam, 0, 255));
    b.br = static_cast<uint32_t>(st.brightR);
    b.bg = static_cast<uint32_t>(st.brightG);
    b.bb = static_cast<uint32_t>(st.brightB);
    b.bright = !(b.br == 255 && b.bg == 255 && b.bb == 255);
    b.transparent = transparent != 0;
    b.opaqueDest = !target.hasAlpha;
    return b;
}

// True when a draw in this state leaves the target unchanged.
bool DrawsNothing(const BlendSetup& b) {
    switch (b.mode) {
        case BLEND_ALPHA:
        case BLEND_ADD:
        case BLEND_SUBTRACT:
        case BLEND_MULTIPLY_ALPHA:
            return b.p == 0;
        default:
            return false;
    }
}

template <int Mode, bool Bright, bool Transparent>
void BlendRowT(uint32_t* __restrict d, const uint32_t* __restrict s, int n, const BlendSetup& b,
               uint32_t alphaOr) {
    const uint32_t p = b.p, br = b.br, bg = b.bg, bb = b.bb;
    for (int i = 0; i < n; ++i) {
        uint32_t sp = s[i];
        if (Transparent && sp == 0) continue;
        uint32_t a = Transparent ? sp >> 24 : 255;
        uint32_t r = (sp >> 16) & 255, g = (sp >> 8) & 255, bl = sp & 255;
        if (Bright) {
            r = Div255(r * br);
            g = Div255(g * bg);
            bl = Div255(bl * bb);
        }
        uint32_t dp = d[i];
        uint32_t da = dp >> 24, dr = (dp >> 16) & 255, dg = (dp >> 8) & 255, db = dp & 255;
        uint32_t oa, or_, og, ob;
        if constexpr (Mode == BLEND_NONE) {
            if (a == 255) {
                d[i] = 0xFF000000u | (r << 16) | (g << 8) | bl;
                continue;
            }
            uint32_t ia = 255 - a;
            oa = a + Div255(da * ia);
            or_ = r + Div255(dr * ia);
            og = g + Div255(dg * ia);
            ob = bl + Div255(db * ia);
        } else if constexpr (Mode == BLEND_ALPHA) {
            uint32_t ap = Div255(a * p);
            uint32_t ia = 255 - ap;
            oa = ap + Div255(da * ia);
            or_ = Div255(r * p) + Div255(dr * ia);
            og = Div255(g * p) + Div255(dg * ia);
            ob = Div255(bl * p) + Div255(db * ia);
        } else if constexpr (Mode == BLEND_ADD) {
            oa = da + Div255(a * p);
            or_ = dr + Div255(r * p);
            og = dg + Div255(g * p);
            ob = db + Div255(bl * p);
        } else if constexpr (Mode == BLEND_SUBTRACT) {
            oa = da;
            uint32_t vr = Div255(r * p), vg = Div255(g * p), vb = Div255(bl * p);
            or_ = dr > vr ? dr - vr : 0;
            og = dg > vg ? dg - vg : 0;
            ob = db > vb ? db - vb : 0;
        } else if constexpr (Mode == BLEND_MULTIPLY) {
            oa = da;
            uint32_t ia = 255 - a;
            or_ = Div255(dr * (ia + r));
            og = Div255(dg * (ia + g));
            ob = Div255(db * (ia + bl));
        } else {  // BLEND_MULTIPLY_ALPHA
            oa = da;
            uint32_t ia = 255 - Div255(a * p);
            or_ = Div255(dr * (ia + Div255(r * p)));
            og = Div255(dg * (ia + Div255(g * p)));
            ob = Div255(db * (ia + Div255(bl * p)));
        }
        oa = std::min(oa, 255u);
        or_ = std::min(or_, 255u);
        og = std::min(og, 255u);
        ob = std::min(ob, 255u);
        d[i] = ((oa << 24) | alphaOr) | (or_ << 16) | (og << 8) | ob;
    }
}

template <int Mode>
void BlendRowMode(uint32_t* d, const uint32_t* s, int n, const BlendSetup& b) {
    uint32_t alphaOr = b.opaqueDest ? 0xFF000000u : 0;
    if (b.bright) {
        if (b.transparent)
            BlendRowT<Mode, true, true>(d, s, n, b, alphaOr);
        else
            BlendRowT<Mode, true, false>(d, s, n, b, alphaOr);
    } else {
        if (b.transparent)
            BlendRowT<Mode, false, true>(d, s, n, b, alphaOr);
        else
            BlendRowT<Mode, false, false>(d, s, n, b, alphaOr);
    }
}

// Opaque copy at full brightness: the row as stored, alpha forced to 255.
void CopyRowOpaque(uint32_t* d, const uint32_t* s, int n) {
    for (int i = 0; i < n; ++i) d[i] = s[i] | 0xFF000000u;
}

// ALPHA with transparent 0 at full brightness on an opaque target: the
// constant-alpha cross-fade of the screen effect, two channels at a time.
void FadeRowOpaque(uint32_t* __restrict d, const uint32_t* __restrict s, int n, uint32_t p) {
    const uint32_t ip = 255 - p;
    for (int i = 0; i < n; ++i) {
        uint32_t sp = s[i], dp = d[i];
        uint32_t r = Div255(((sp >> 16) & 255) * p) + Div255(((dp >> 16) & 255) * ip);
        uint32_t g = Div255(((sp >> 8) & 255) * p) + Div255(((dp >> 8) & 255) * ip);
        uint32_t b = Div255((sp & 255) * p) + Div255((dp & 255) * ip);
        d[i] = 0xFF000000u | (r << 16) | (g << 8) | b;
    }
}

// The vector rows below give exactly the pixels of BlendRowT: a source
// pixel 0 drawn with transparency leaves its destination pixel as it is.
#if defined(__SSE2__)
// div255 of each 16-bit lane (x <= 255 * 255): with y = x + 128,
// (y * 257) >> 16 is Div255's (y + (y >> 8)) >> 8.
inline __m128i Div255x8(__m128i x) {
    return _mm_mulhi_epu16(_mm_add_epi16(x, _mm_set1_epi16(128)), _mm_set1_epi16(257));
}

// Keeps d where the source pixel is 0 (select by mask, SSE2 has no blendv).
inline __m128i KeepWhereZero(__m128i result, __m128i dv, __m128i zeroMask) {
    return _mm_or_si128(_mm_and_si128(zeroMask, dv), _mm_andnot_si128(zeroMask, result));
}

// ADD at full brightness: every channel (alpha too) becomes
// min(255, d + div255(s * p)), four pixels at a time.
void AddRowSse2(uint32_t* d, const uint32_t* s, int n, const BlendSetup& b) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i p = _mm_set1_epi16(static_cast<short>(b.p));
    const __m128i sourceOr = _mm_set1_epi32(b.transparent ? 0 : static_cast<int>(0xFF000000u));
    const __m128i destOr = _mm_set1_epi32(b.opaqueDest ? static_cast<int>(0xFF000000u) : 0);
    const bool full = b.p == 255;
    int i = 0;
    for (; i + 4 <= n; i += 4) {
        __m128i sv = _mm_or_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i)), sourceOr);
        const __m128i isZero = _mm_cmpeq_epi32(sv, zero);
        if (_mm_movemask_epi8(isZero) == 0xFFFF) continue;
        if (!full) {
            __m128i lo = Div255x8(_mm_mullo_epi16(_mm_unpacklo_epi8(sv, zero), p));
            __m128i hi = Div255x8(_mm_mullo_epi16(_mm_unpackhi_epi8(sv, zero), p));
            sv = _mm_packus_epi16(lo, hi);
        }
        __m128i dv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i));
        __m128i r = _mm_or_si128(_mm_adds_epu8(dv, sv), destOr);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), KeepWhereZero(r, dv, isZero));
    }
    if (i < n) BlendRowMode<BLEND_ADD>(d + i, s + i, n - i, b);
}

// ALPHA at full brightness: with ap = div255(a * p), every channel becomes
// div255(s * p) + div255(d * (255 - ap)) (alpha: ap + ...), clamped to 255.
// div255(a * p) is the alpha lane of div255(s * p), so it is broadcast from
// there. `transparent` false: a is 255 and the colour is taken as stored.
inline __m128i AlphaPixelsSse2(__m128i s16, __m128i d16, __m128i p, bool transparent) {
    __m128i sp = Div255x8(_mm_mullo_epi16(s16, p));
    __m128i ap = transparent ? _mm_shufflehi_epi16(_mm_shufflelo_epi16(sp, 0xFF), 0xFF) : p;
    __m128i ia = _mm_sub_epi16(_mm_set1_epi16(255), ap);
    return _mm_add_epi16(sp, Div255x8(_mm_mullo_epi16(d16, ia)));
}

void AlphaRowSse2(uint32_t* d, const uint32_t* s, int n, const BlendSetup& b) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i p = _mm_set1_epi16(static_cast<short>(b.p));
    const __m128i sourceOr = _mm_set1_epi32(b.transparent ? 0 : static_cast<int>(0xFF000000u));
    const __m128i destOr = _mm_set1_epi32(b.opaqueDest ? static_cast<int>(0xFF000000u) : 0);
    int i = 0;
    for (; i + 4 <= n; i += 4) {
        __m128i sv = _mm_or_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i)), sourceOr);
        const __m128i isZero = _mm_cmpeq_epi32(sv, zero);
        if (_mm_movemask_epi8(isZero) == 0xFFFF) continue;
        __m128i dv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i));
        __m128i lo = AlphaPixelsSse2(_mm_unpacklo_epi8(sv, zero), _mm_unpacklo_epi8(dv, zero), p, b.transparent);
        __m128i hi = AlphaPixelsSse2(_mm_unpackhi_epi8(sv, zero), _mm_unpackhi_epi8(dv, zero), p, b.transparent);
        __m128i r = _mm_or_si128(_mm_packus_epi16(lo, hi), destOr);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), KeepWhereZero(r, dv, isZero));
    }
    if (i < n) BlendRowMode<BLEND_ALPHA>(d + i, s + i, n - i, b);
}
#endif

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

__attribute__((target("avx2"))) void AddRowAvx2(uint32_t* d, const uint32_t* s, int n,
                                                const BlendSetup& b) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i p = _mm256_set1_epi16(static_cast<short>(b.p));
    const __m256i sourceOr = _mm256_set1_epi32(b.transparent ? 0 : static_cast<int>(0xFF000000u));
    const __m256i destOr = _mm256_set1_epi32(b.opaqueDest ? static_cast<int>(0xFF000000u) : 0);
    const bool full = b.p == 255;
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        __m256i sv = _mm256_or_si256(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + i)), sourceOr);
        const __m256i isZero = _mm256_cmpeq_epi32(sv, zero);
        if (_mm256_movemask_epi8(isZero) == -1) continue;
        __m256i dv = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(d + i));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i), AddPixelsAvx2(dv, sv, isZero, p, full, destOr));
    }
    if (i < n) AddRowSse2(d + i, s + i, n - i, b);
}

__attribute__((target("avx2"))) inline __m256i AlphaPixelsAvx2(__m256i s16, __m256i d16, __m256i p,
                                                               bool transparent) {
    __m256i sp = Div255x16(_mm256_mullo_epi16(s16, p));
    __m256i ap = transparent ? _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(sp, 0xFF), 0xFF) : p;
    __m256i ia = _mm256_sub_epi16(_mm256_set1_epi16(255), ap);
    return _mm256_add_epi16(sp, Div255x16(_mm256_mullo_epi16(d16, ia)));
}

__attribute__((target("avx2"))) void AlphaRowAvx2(uint32_t* d, const uint32_t* s, int n,
                                                  const BlendSetup& b) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i p = _mm256_set1_epi16(static_cast<short>(b.p));
    const __m256i sourceOr = _mm256_set1_epi32(b.transparent ? 0 : static_cast<int>(0xFF000000u));
    const __m256i destOr = _mm256_set1_epi32(b.opaqueDest ? static_cast<int>(0xFF000000u) : 0);
    // At p 255 an opaque source pixel is copied as it is: div255(s * 255)
    // is s and 255 - ap is 0.
    const bool copyOpaque = b.p == 255;
    const __m256i alphaMask = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        __m256i sv = _mm256_or_si256(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + i)), sourceOr);
        const __m256i isZero = _mm256_cmpeq_epi32(sv, zero);
        if (_mm256_movemask_epi8(isZero) == -1) continue;
        if (copyOpaque && _mm256_testc_si256(sv, alphaMask)) {
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i), _mm256_or_si256(sv, destOr));
            continue;
        }
        __m256i dv = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(d + i));
        __m256i lo = AlphaPixelsAvx2(_mm256_unpacklo_epi8(sv, zero), _mm256_unpacklo_epi8(dv, zero), p,
                                     b.transparent);
        __m256i hi = AlphaPixelsAvx2(_mm256_unpackhi_epi8(sv, zero), _mm256_unpackhi_epi8(dv, zero), p,
                                     b.transparent);
        __m256i r = _mm256_or_si256(_mm256_packus_epi16(lo, hi), destOr);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i), _mm256_blendv_epi8(r, dv, isZero));
    }
    if (i < n) AlphaRowSse2(d + i, s + i, n - i, b);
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

// The vectors of a blend setup, made once per row.
struct BlendVectors {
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

template <int Mode, bool Bright>
__attribute__((target("avx2"))) void BlendRowAvx2(uint32_t* d, const uint32_t* s, int n, const BlendSetup& b) {
    const __m256i zero = _mm256_setzero_si256();
    const BlendVectors bv = MakeBlendVectors(b);
    // A plain draw copies opaque source pixels as they are (255 - a is 0).
    constexpr bool copyOpaque = Mode == BLEND_NONE && !Bright;
    const __m256i alphaMask = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        const __m256i sv =
            _mm256_or_si256(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + i)), bv.sourceOr);
        const __m256i isZero = _mm256_cmpeq_epi32(sv, zero);
        if (_mm256_movemask_epi8(isZero) == -1) continue;
        if (copyOpaque && _mm256_testc_si256(sv, alphaMask)) {
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i), _mm256_or_si256(sv, bv.destOr));
            continue;
        }
        const __m256i dv = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(d + i));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i), BlendPixelsAvx2<Mode, Bright>(dv, sv, isZero, bv));
    }
    if (i < n) BlendRowMode<Mode>(d + i, s + i, n - i, b);
}

template <int Mode>
void BlendRowAvx2Mode(uint32_t* d, const uint32_t* s, int n, const BlendSetup& b) {
    if (b.bright)
        BlendRowAvx2<Mode, true>(d, s, n, b);
    else
        BlendRowAvx2<Mode, false>(d, s, n, b);
}

// The opaque copy, eight pixels at a time.
__attribute__((target("avx2"))) void CopyRowOpaqueAvx2(uint32_t* d, const uint32_t* s, int n) {
    const __m256i alpha = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
    int i = 0;
    for (; i + 8 <= n; i += 8)
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i),
                            _mm256_or_si256(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + i)), alpha));
    CopyRowOpaque(d + i, s + i, n - i);
}

// The rows the vector loops above do not cover at this level: every mode
// with brightness, the modes other than ALPHA and ADD, and the opaque copy.
bool BlendRowAvx2Any(uint32_t* d, const uint32_t* s, int n, const BlendSetup& b) {
    switch (b.mode) {
        case BLEND_ALPHA: BlendRowAvx2Mode<BLEND_ALPHA>(d, s, n, b); return true;
        case BLEND_ADD: BlendRowAvx2Mode<BLEND_ADD>(d, s, n, b); return true;
        case BLEND_SUBTRACT: BlendRowAvx2Mode<BLEND_SUBTRACT>(d, s, n, b); return true;
        case BLEND_MULTIPLY: BlendRowAvx2Mode<BLEND_MULTIPLY>(d, s, n, b); return true;
        case BLEND_MULTIPLY_ALPHA: BlendRowAvx2Mode<BLEND_MULTIPLY_ALPHA>(d, s, n, b); return true;
        default:
            if (!b.bright && !b.transparent) {
                CopyRowOpaqueAvx2(d, s, n);
                return true;
            }
            BlendRowAvx2Mode<BLEND_NONE>(d, s, n, b);
            return true;
    }
}
#endif

void BlendRow(uint32_t* d, const uint32_t* s, int n, const BlendSetup& b) {
    if (n <= 0) return;
    const int simd = SimdLevel();
    if (!b.bright && (b.mode == BLEND_ADD || b.mode == BLEND_ALPHA)) {
#if defined(__x86_64__)
        if (simd >= kSimdAvx2) {
            if (b.mode == BLEND_ADD)
                AddRowAvx2(d, s, n, b);
            else
                AlphaRowAvx2(d, s, n, b);
            return;
        }
#endif
#if defined(__SSE2__)
        if (simd >= kSimdSse2) {
            if (b.mode == BLEND_ADD)
                AddRowSse2(d, s, n, b);
            else
                AlphaRowSse2(d, s, n, b);
            return;
        }
#endif
    }
#if defined(__x86_64__)
    if (simd >= kSimdAvx2 && BlendRowAvx2Any(d, s, n, b)) return;
#endif
    switch (b.mode) {
        case BLEND_ALPHA:
            if (!b.bright && !b.transparent && b.opaqueDest) {
                if (b.p == 255)
                    CopyRowOpaque(d, s, n);
                else
                    FadeRowOpaque(d, s, n, b.p);
                return;
            }
            BlendRowMode<BLEND_ALPHA>(d, s, n, b);
            return;
        case BLEND_ADD:
            BlendRowMode<BLEND_ADD>(d, s, n, b);
            return;
        case BLEND_SUBTRACT:
            BlendRowMode<BLEND_SUBTRACT>(d, s, n, b);
            return;
        case BLEND_MULTIPLY:
            BlendRowMode<BLEND_MULTIPLY>(d, s, n, b);
            return;
        case BLEND_MULTIPLY_ALPHA:
            BlendRowMode<BLEND_MULTIPLY_ALPHA>(d, s, n, b);
            return;
        default:
            if (!b.bright && !b.transparent) {
                CopyRowOpaque(d, s, n);
                return;
            }
            BlendRowMode<BLEND_NONE>(d, s, n, b);
            return;
    }
}

std::vector<uint32_t>& Scratch(size_t n) {
    thread_local std::vector<uint32_t> scratch;
    if (scratch.size() < n) scratch.resize(n);
    return scratch;
}

// Untransformed draw of the source rectangle (sx, sy, w, h) with its top-left
// at (x, y); mirror reverses each row.
int DrawExact(PixelView src, int x, int y, int transparent, bool mirror) {
    Image& target = DrawTarget();
    BlendSetup b = CurrentBlend(transparent, target);
    if (DrawsNothing(b)) return 0;
    int x0 = std::max(x, 0), y0 = std::max(y, 0);
    int x1 = std::min<int64_t>(static_cast<int64_t>(x) + src.width, target.width);
    int y1 = std::min<int64_t>(static_cast<int64_t>(y) + src.height, target.height);
    if (x0 >= x1 || y0 >= y1) return 0;
    int n = x1 - x0;
    auto rows = [&](int first, int last) {
        std::vector<uint32_t>* row = mirror ? &Scratch(static_cast<size_t>(n)) : nullptr;
        for (int ty = y0 + first; ty < y0 + last; ++ty) {
            const uint32_t* s = src.data + static_cast<size_t>(ty - y) * src.stride;
            uint32_t* d = target.pixels.data() + static_cast<size_t>(ty) * target.width + x0;
            if (mirror) {
                // Destination column tx shows source column width-1-(tx-x).
                uint32_t* r = row->data();
                for (int i = 0; i < n; ++i) r[i] = s[src.width - 1 - (x0 + i - x)];
                BlendRow(d, r, n, b);
            } else {
                BlendRow(d, s + (x0 - x), n, b);
            }
        }
    };
    // A large draw from another picture goes in bands; a picture drawn onto
    // itself keeps its one pass from the top.
    const uint32_t* sb = src.data;
    const uint32_t* se = src.data + static_cast<size_t>(src.height - 1) * src.stride + src.width;
    const uint32_t* tb = target.pixels.data();
    const uint32_t* te = tb + target.pixels.size();
    if (se <= tb || te <= sb) {
        ForBands(y1 - y0, std::max(16, 65536 / n), rows);
    } else {
        rows(0, y1 - y0);
    }
    TouchImage(target);
    return 0;
}

// Shrinks a view to the part of the picture holding visible pixels when
// drawn with transparency; returns false for an invisible picture.
bool TrimView(Image& image, PixelView& v, int& offX, int& offY, bool transparent) {
    offX = offY = 0;
    if (!transparent) return true;
    int bx0, by0, bx1, by1;
    OpaqueBounds(image, bx0, by0, bx1, by1);
    if (bx1 <= bx0 || by1 <= by0) return false;
    v.data += static_cast<size_t>(by0) * v.stride + bx0;
    v.width = bx1 - bx0;
    v.height = by1 - by0;
    offX = bx0;
    offY = by0;
    return true;
}

struct Mat3 {
    double m[3][3];
};

// Forward map of a point in source picture coordinates to the target.
void MapPoint(const Mat3& f, double u, double v, double& x, double& y, double& w) {
    x = f.m[0][0] * u + f.m[0][1] * v + f.m[0][2];
    y = f.m[1][0] * u + f.m[1][1] * v + f.m[1][2];
    w = f.m[2][0] * u + f.m[2][1] * v + f.m[2][2];
}

bool Invert(const Mat3& a, Mat3& r) {
    const auto& m = a.m;
    double c00 = m[1][1] * m[2][2] - m[1][2] * m[2][1];
    double c01 = m[1][2] * m[2][0] - m[1][0] * m[2][2];
    double c02 = m[1][0] * m[2][1] - m[1][1] * m[2][0];
    double det = m[0][0] * c00 + m[0][1] * c01 + m[0][2] * c02;
    if (!(std::fabs(det) > 1e-12)) return false;
    double id = 1.0 / det;
    r.m[0][0] = c00 * id;
    r.m[0][1] = (m[0][2] * m[2][1] - m[0][1] * m[2][2]) * id;
    r.m[0][2] = (m[0][1] * m[1][2] - m[0][2] * m[1][1]) * id;
    r.m[1][0] = c01 * id;
    r.m[1][1] = (m[0][0] * m[2][2] - m[0][2] * m[2][0]) * id;
    r.m[1][2] = (m[0][2] * m[1][0] - m[0][0] * m[1][2]) * id;
    r.m[2][0] = c02 * id;
    r.m[2][1] = (m[0][1] * m[2][0] - m[0][0] * m[2][1]) * id;
    r.m[2][2] = (m[0][0] * m[1][1] - m[0][1] * m[1][0]) * id;
    return true;
}

// Target rectangle covered by the source rectangle (u0, v0)-(u1, v1) under
// the forward map, one pixel of margin for the filter, clipped to the target.
// (ox, oy) is the unclipped top-left of that rectangle: the origin the
// sampling works from, so a draw gives the same pixels wherever it is clipped.
bool CoveredRect(const Mat3& f, double u0, double v0, double u1, double v1, const Image& target,
                 int& x0, int& y0, int& x1, int& y1, int& ox, int& oy) {
    double corners[4][2] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
    double minX = 1e18, minY = 1e18, maxX = -1e18, maxY = -1e18;
    for (auto& c : corners) {
        double x, y, w;
        MapPoint(f, c[0], c[1], x, y, w);
        if (!(w > 1e-9)) return false;
        x /= w;
        y /= w;
        minX = std::min(minX, x);
        minY = std::min(minY, y);
        maxX = std::max(maxX, x);
        maxY = std::max(maxY, y);
    }
    if (!(maxX > 0) || !(maxY > 0) || !(minX < target.width) || !(minY < target.height))
        return false;
    if (minX < -1e7 || minY < -1e7 || maxX > 1e7 || maxY > 1e7) return false;
    ox = static_cast<int>(std::floor(minX)) - 1;
    oy = static_cast<int>(std::floor(minY)) - 1;
    x0 = std::max(0, ox);
    y0 = std::max(0, oy);
    x1 = std::min(target.width, static_cast<int>(std::ceil(maxX)) + 1);
    y1 = std::min(target.height, static_cast<int>(std::ceil(maxY)) + 1);
    return x0 < x1 && y0 < y1;
}

// Affine sampling of our own (16.16 fixed point stepped along each row, so
// the result is exact integer arithmetic): bilinear with 7-bit weights, or
// nearest. Texels outside the picture are transparent. Each row only visits
// the span whose samples can touch the picture, and skips samples whose four
// texels are all transparent.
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
// The vertical step of the bilinear weights: top x (128 - wy) + bottom x wy
// on 16-bit channels.
__attribute__((target("avx2"))) inline __m256i BlendVerticalAvx2(__m256i top, __m256i bottom, __m256i iwy2,
                                                                 __m256i wy2) {
    return _mm256_add_epi16(_mm256_mullo_epi16(top, iwy2), _mm256_mullo_epi16(bottom, wy2));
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

// What a sampler does with its samples: Mode kStoreSamples stores them;
// any blend mode blends them straight into the target row, with exactly the
// pixels BlendRow gives with transparency (ADD at full brightness by
// AddRowAvx2's arithmetic).
constexpr int kStoreSamples = -1;

// The arithmetic of Bilinear for eight samples whose four texels are
// loaded (u, v their 16.16 positions), then stored to out or blended into
// it (only the `live` lanes when not `whole`; lanes not live are samples 0).
template <int Mode, bool Bright>
__attribute__((target("avx2"))) inline void FinishSamplesAvx2(__m256i p00, __m256i p10, __m256i p01, __m256i p11,
                                                              __m256i u, __m256i v, __m256i live, bool whole,
                                                              uint32_t* out, const BlendVectors& bv) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i m127 = _mm256_set1_epi32(127);
    const __m256i w128 = _mm256_set1_epi32(0x00800080);
    const __m256i lowBytes = _mm256_set1_epi32(0x00FF00FF);
    const __m256i round = _mm256_set1_epi32(1 << 13);
    // Weights: wy in both 16-bit halves of each pixel, and the pair
    // (128 - wx, wx) for the horizontal step.
    const __m256i wx = _mm256_and_si256(_mm256_srai_epi32(u, 9), m127);
    const __m256i wy = _mm256_and_si256(_mm256_srai_epi32(v, 9), m127);
    const __m256i wy2 = _mm256_or_si256(wy, _mm256_slli_epi32(wy, 16));
    const __m256i iwy2 = _mm256_sub_epi16(w128, wy2);
    const __m256i wxPair = _mm256_or_si256(_mm256_sub_epi32(_mm256_set1_epi32(128), wx), _mm256_slli_epi32(wx, 16));
    const __m256i wLo = _mm256_unpacklo_epi32(wxPair, wxPair);
    const __m256i wHi = _mm256_unpackhi_epi32(wxPair, wxPair);
    // Channels B, R (even bytes) and G, A (odd bytes) as 16-bit lanes.
    const __m256i leftBR =
        BlendVerticalAvx2(_mm256_and_si256(p00, lowBytes), _mm256_and_si256(p01, lowBytes), iwy2, wy2);
    const __m256i rightBR =
        BlendVerticalAvx2(_mm256_and_si256(p10, lowBytes), _mm256_and_si256(p11, lowBytes), iwy2, wy2);
    const __m256i leftGA = BlendVerticalAvx2(_mm256_and_si256(_mm256_srli_epi32(p00, 8), lowBytes),
                                             _mm256_and_si256(_mm256_srli_epi32(p01, 8), lowBytes), iwy2, wy2);
    const __m256i rightGA = BlendVerticalAvx2(_mm256_and_si256(_mm256_srli_epi32(p10, 8), lowBytes),
                                              _mm256_and_si256(_mm256_srli_epi32(p11, 8), lowBytes), iwy2, wy2);
    __m256i sv = _mm256_or_si256(BlendHorizontalAvx2(leftBR, rightBR, wLo, wHi, round),
                                 _mm256_slli_epi32(BlendHorizontalAvx2(leftGA, rightGA, wLo, wHi, round), 8));
    if constexpr (Mode == kStoreSamples) {
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out), sv);
        return;
    }
    const __m256i isZero = _mm256_cmpeq_epi32(sv, zero);
    if (_mm256_movemask_epi8(isZero) == -1) return;
    int* dp = reinterpret_cast<int*>(out);
    __m256i dv = whole ? _mm256_loadu_si256(reinterpret_cast<const __m256i*>(dp)) : _mm256_maskload_epi32(dp, live);
    __m256i r;
    if constexpr (Mode == BLEND_ADD && !Bright)
        r = AddPixelsAvx2(dv, sv, isZero, bv.p16, bv.fullParam, bv.destOr);
    else
        r = BlendPixelsAvx2<Mode, Bright>(dv, sv, isZero, bv);
    if (whole)
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(dp), r);
    else
        _mm256_maskstore_epi32(dp, live, r);
}

// The four texels of eight bilinear samples whose top-left texels are
// (ix, iy), of a w x h picture: texels outside it, and every texel of a lane
// not `live`, are 0; the others are or-ed with `orv`.
__attribute__((target("avx2"))) inline void GatherFourAvx2(const int* base, int stride, int w, int h, __m256i ix,
                                                           __m256i iy, __m256i live, __m256i orv, __m256i& p00,
                                                           __m256i& p10, __m256i& p01, __m256i& p11) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i minus1 = _mm256_set1_epi32(-1), minus2 = _mm256_set1_epi32(-2);
    const __m256i width = _mm256_set1_epi32(w), width1 = _mm256_set1_epi32(w - 1);
    const __m256i height = _mm256_set1_epi32(h), height1 = _mm256_set1_epi32(h - 1);
    const __m256i x0in = _mm256_and_si256(_mm256_cmpgt_epi32(ix, minus1), _mm256_cmpgt_epi32(width, ix));
    const __m256i x1in = _mm256_and_si256(_mm256_cmpgt_epi32(ix, minus2), _mm256_cmpgt_epi32(width1, ix));
    const __m256i y0in =
        _mm256_and_si256(live, _mm256_and_si256(_mm256_cmpgt_epi32(iy, minus1), _mm256_cmpgt_epi32(height, iy)));
    const __m256i y1in =
        _mm256_and_si256(live, _mm256_and_si256(_mm256_cmpgt_epi32(iy, minus2), _mm256_cmpgt_epi32(height1, iy)));
    const __m256i m00 = _mm256_and_si256(x0in, y0in), m10 = _mm256_and_si256(x1in, y0in);
    const __m256i m01 = _mm256_and_si256(x0in, y1in), m11 = _mm256_and_si256(x1in, y1in);
    const __m256i idx = _mm256_add_epi32(_mm256_mullo_epi32(iy, _mm256_set1_epi32(stride)), ix);
    p00 = _mm256_or_si256(_mm256_mask_i32gather_epi32(zero, base, idx, m00, 4), _mm256_and_si256(orv, m00));
    p10 = _mm256_or_si256(_mm256_mask_i32gather_epi32(zero, base + 1, idx, m10, 4), _mm256_and_si256(orv, m10));
    p01 = _mm256_or_si256(_mm256_mask_i32gather_epi32(zero, base + stride, idx, m01, 4),
                          _mm256_and_si256(orv, m01));
    p11 = _mm256_or_si256(_mm256_mask_i32gather_epi32(zero, base + stride + 1, idx, m11, 4),
                          _mm256_and_si256(orv, m11));
}

// Bilinear samples of n consecutive points of a row, eight at a time: (U, V)
// the first point in 16.16, (a, d) the step. Texels outside the picture are
// transparent; the arithmetic is exactly that of Bilinear. The samples go to
// out (room for n rounded up to 8), or are blended straight into out as
// FinishSamplesAvx2 says (`blend` the draw's setup, with transparency).
template <int Mode, bool Bright>
__attribute__((target("avx2"))) void SampleRowAvx2(const uint32_t* data, int stride, int w, int h,
                                                   int32_t U, int32_t V, int32_t a, int32_t d, int n,
                                                   uint32_t texelOr, uint32_t* out, const BlendSetup& blend) {
    const BlendVectors bv = MakeBlendVectors(blend);
    const __m256i lane = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    const __m256i zero = _mm256_setzero_si256();
    __m256i u = _mm256_add_epi32(_mm256_set1_epi32(U), _mm256_mullo_epi32(lane, _mm256_set1_epi32(a)));
    __m256i v = _mm256_add_epi32(_mm256_set1_epi32(V), _mm256_mullo_epi32(lane, _mm256_set1_epi32(d)));
    const __m256i stepU = _mm256_set1_epi32(static_cast<int32_t>(static_cast<uint32_t>(a) * 8u));
    const __m256i stepV = _mm256_set1_epi32(static_cast<int32_t>(static_cast<uint32_t>(d) * 8u));
    const __m256i orv = _mm256_set1_epi32(static_cast<int>(texelOr));
    const int* base = reinterpret_cast<const int*>(data);
    for (int i = 0; i < n; i += 8, u = _mm256_add_epi32(u, stepU), v = _mm256_add_epi32(v, stepV)) {
        const __m256i live = _mm256_cmpgt_epi32(_mm256_set1_epi32(n - i), lane);
        const __m256i ix = _mm256_srai_epi32(u, 16), iy = _mm256_srai_epi32(v, 16);
        __m256i p00, p10, p01, p11;
        GatherFourAvx2(base, stride, w, h, ix, iy, live, orv, p00, p10, p01, p11);
        const __m256i any = _mm256_or_si256(_mm256_or_si256(p00, p10), _mm256_or_si256(p01, p11));
        if (_mm256_testz_si256(any, any)) {
            if (Mode == kStoreSamples) _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i), zero);
            continue;
        }
        FinishSamplesAvx2<Mode, Bright>(p00, p10, p01, p11, u, v, live, n - i >= 8, out + i, bv);
    }
}

// SampleRowAvx2 over a picture framed by a transparent border (FramedPairs):
// every sample of the run touches the picture, so its footprint lies inside
// the frame and needs no tests, and one 16-byte load fetches all four of its
// pixels. Same pixels as SampleRowAvx2.
// Two 16-byte blocks of a framed picture in the low and the high lane.
__attribute__((target("avx2"))) inline __m256i LoadBlockPairAvx2(const uint64_t* lo, const uint64_t* hi) {
    return _mm256_inserti128_si256(_mm256_castsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(lo))),
                                   _mm_loadu_si128(reinterpret_cast<const __m128i*>(hi)), 1);
}

// div255(s * p) on 16-bit lanes (s and p at most 255): (y * 257) >> 16
// with y = s * p + 128 is Div255's (y + (y >> 8)) >> 8.
__attribute__((target("avx2"))) inline __m256i MulDiv255Avx2(__m256i s16, __m256i p16, __m256i c128, __m256i c257) {
    return _mm256_mulhi_epu16(_mm256_add_epi16(_mm256_mullo_epi16(s16, p16), c128), c257);
}

// A vector the compiler must keep (in a register or on the stack) rather
// than make again inside a loop.
__attribute__((target("avx2"))) inline __m256i Kept(__m256i v) {
    __asm__("" : "+x"(v));
    return v;
}

// The constants of the framed sampler, made once per row.
struct FramedConstants {
    __m256i strideMul, order, round, m127, c128, c255, c257, hBias, spread[4];
};

__attribute__((target("avx2"))) inline FramedConstants MakeFramedConstants(int stride) {
    FramedConstants k;
    k.strideMul = Kept(_mm256_set1_epi32(static_cast<int>(static_cast<uint32_t>(stride) << 16 | 1u)));
    k.order = Kept(_mm256_setr_epi8(0, 4, 8, 12, 1, 5, 9, 13, 2, 6, 10, 14, 3, 7, 11, 15, 0, 4, 8, 12, 1, 5, 9, 13,
                                    2, 6, 10, 14, 3, 7, 11, 15));
    k.round = Kept(_mm256_set1_epi32(1 << 13));
    k.m127 = Kept(_mm256_set1_epi32(127));
    k.c128 = Kept(_mm256_set1_epi16(128));
    k.c255 = Kept(_mm256_set1_epi16(255));
    k.c257 = Kept(_mm256_set1_epi16(257));
    k.hBias = Kept(_mm256_set1_epi32(65408));
    for (int j = 0; j < 4; ++j) k.spread[j] = Kept(_mm256_set1_epi16(static_cast<short>((4 * j + 1) << 8 | 4 * j)));
    return k;
}

// A draw from a framed picture: `frame` points at the frame's top-left
// entry (so the samples' top-left texels, counted from the frame's corner,
// are never negative), `stride` is the frame's width; the block at
// `zeroBlock` holds transparent texels only. `reach`, when there is one, is
// indexed like frame (FramedReach); `reachStep` is the longer of the two
// steps of a sample along the axes (16.16). The vectors of the draw's blend
// and the sampler's constants are made once per draw (PrepareFramedAvx2).
struct FramedDraw {
    const uint64_t* frame = nullptr;
    int stride = 0;
    uint32_t zeroBlock = 0;
    const uint8_t* reach = nullptr;
    int32_t reachStep = 1;
    FramedConstants k;
    BlendVectors bv;
    // For a draw whose samples step by (a, d) along every row: the steps of
    // lanes 0-7 from the first and of a group of eight.
    __m256i laneU, laneV, stepU, stepV;
};

__attribute__((target("avx2"))) void PrepareFramedAvx2(FramedDraw& fd, const BlendSetup& blend) {
    fd.k = MakeFramedConstants(fd.stride);
    fd.bv = MakeBlendVectors(blend);
}

__attribute__((target("avx2"))) void SetFramedStepsAvx2(FramedDraw& fd, int32_t a, int32_t d) {
    const __m256i lane = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    fd.laneU = _mm256_mullo_epi32(lane, _mm256_set1_epi32(a));
    fd.laneV = _mm256_mullo_epi32(lane, _mm256_set1_epi32(d));
    fd.stepU = _mm256_set1_epi32(static_cast<int32_t>(static_cast<uint32_t>(a) * 8u));
    fd.stepV = _mm256_set1_epi32(static_cast<int32_t>(static_cast<uint32_t>(d) * 8u));
}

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

ProjectiveRowBounds BoundProjectiveRow(const Mat3& inv, int x, double py, int n, int w, int h) {
    ProjectiveRowBounds b;
    b.end = n;
    double k[3];
    for (int r = 0; r < 3; ++r) k[r] = inv.m[r][1] * py + inv.m[r][2];
    const double a2 = inv.m[2][0];
    double lo = x + 0.5, hi = x + n - 0.5;
    const double low = std::min(a2 * lo + k[2], a2 * hi + k[2]);
    if (!(low > 1e-6)) return b;
    const double du = inv.m[0][0] * k[2] - a2 * k[0], dv = inv.m[1][0] * k[2] - a2 * k[1];
    b.most = std::max(std::fabs(du), std::fabs(dv)) / (low * low) * (1 + 1e-9) + 1e-12;
    const double reach = std::fabs(lo) + std::fabs(hi);
    bool none = false;
    // Where row r's coordinate is above (or below) t.
    auto bound = [&](int r, double t, bool above) {
        double alpha = inv.m[r][0] - t * a2, beta = k[r] - t * k[2];
        if (!above) {
            alpha = -alpha;
            beta = -beta;
        }
        const double scale = (std::fabs(inv.m[r][0]) + std::fabs(t * a2)) * reach + std::fabs(k[r]) +
                             std::fabs(t * k[2]);
        if (std::fabs(alpha) * (hi - lo + 1) <= 1e-9 * scale) {
            if (alpha * lo + beta < -1e-6 * scale && alpha * hi + beta < -1e-6 * scale) none = true;
            return;
        }
        const double cross = -beta / alpha;
        if (alpha > 0)
            lo = std::max(lo, cross);
        else
            hi = std::min(hi, cross);
    };
    bound(0, -1.0, true);
    bound(0, w + 1.0, false);
    bound(1, -1.0, true);
    bound(1, h + 1.0, false);
    if (none || !(lo <= hi)) {
        b.end = 0;
        return b;
    }
    b.begin = static_cast<int>(std::clamp(std::floor(lo - x - 0.5) - 2, 0.0, static_cast<double>(n)));
    b.end = static_cast<int>(std::clamp(std::ceil(hi - x - 0.5) + 3, 0.0, static_cast<double>(n)));
    return b;
}

// True when all eight target pixels (the live lanes of them) are white
// and opaque: adding to such a pixel gives the pixel itself.
__attribute__((target("avx2"))) inline bool SaturatedAvx2(const __m256i& dv, const __m256i& live) {
    const __m256i full = _mm256_cmpeq_epi32(dv, _mm256_set1_epi32(-1));
    return _mm256_testc_si256(full, live);
}

// Eight bilinear samples of a framed picture from (u, v) (16.16 from the
// frame's corner), only the `live` lanes when Tail (the rest read the zero
// block and are not written), blended into out and, with `keep`, stored
// there too (where samples are not all 0). Returns false when every texel
// read is 0 (out is then left as it is).
//
// Block k of the four holds samples k and k + 4 in its two lanes, each as
// its texels (x, y), (x, y + 1), (x + 1, y), (x + 1, y + 1). One byte
// shuffle pairs each channel's texels above and below each other, so
// maddubs with the weights (wy - 128, -wy) gives minus the vertical step,
// and madd with (wx - 128, -wx) the horizontal step of Bilinear in 32 bits.
template <int Mode, bool Bright, bool Tail>
__attribute__((target("avx2"), always_inline)) inline bool FramedGroupAvx2(const FramedDraw& fd,
                                                                          const FramedConstants& k, __m256i u,
                                                                          __m256i v, __m256i live, uint32_t* out,
                                                                          const BlendVectors& bv,
                                                                          uint32_t* keep = nullptr) {
    const __m256i zero = _mm256_setzero_si256();
    int* dp = reinterpret_cast<int*>(out);
    auto loadTarget = [&]() __attribute__((target("avx2"))) {
        return Tail ? _mm256_maskload_epi32(dp, live) : _mm256_loadu_si256(reinterpret_cast<const __m256i*>(dp));
    };
    __m256i dv = zero;
    // Adding to a white target gives the target.
    if constexpr (Mode == BLEND_ADD) {
        dv = loadTarget();
        if (keep == nullptr && SaturatedAvx2(dv, Tail ? live : _mm256_set1_epi32(-1))) return true;
    }
    // x in the low and y in the high half of each lane: the block index.
    const __m256i pos = _mm256_blend_epi16(_mm256_srli_epi32(u, 16), v, 0xAA);
    __m256i idxv = _mm256_madd_epi16(pos, k.strideMul);
    if constexpr (Tail) idxv = _mm256_blendv_epi8(_mm256_set1_epi32(static_cast<int>(fd.zeroBlock)), idxv, live);
    alignas(32) uint32_t idx[8];
    _mm256_store_si256(reinterpret_cast<__m256i*>(idx), idxv);
    const uint64_t* frame = fd.frame;
    const __m256i r0 = LoadBlockPairAvx2(frame + idx[0], frame + idx[4]);
    const __m256i r1 = LoadBlockPairAvx2(frame + idx[1], frame + idx[5]);
    const __m256i r2 = LoadBlockPairAvx2(frame + idx[2], frame + idx[6]);
    const __m256i r3 = LoadBlockPairAvx2(frame + idx[3], frame + idx[7]);
    const __m256i any = _mm256_or_si256(_mm256_or_si256(r0, r1), _mm256_or_si256(r2, r3));
    if (_mm256_testz_si256(any, any)) return false;
    const __m256i wx = _mm256_and_si256(_mm256_srli_epi32(u, 9), k.m127);
    const __m256i wy = _mm256_and_si256(_mm256_srli_epi32(v, 9), k.m127);
    // Per sample: (wx - 128, -wx) as 16-bit halves; (wy - 128, -wy) as the
    // two bytes of the low half (128 - 255 * wy).
    const __m256i wh = _mm256_add_epi32(_mm256_sub_epi32(wx, _mm256_slli_epi32(wx, 16)), k.hBias);
    const __m256i wv = _mm256_sub_epi16(_mm256_add_epi16(wy, k.c128), _mm256_slli_epi16(wy, 8));
    auto bilinear = [&](__m256i r, __m256i wvK, __m256i whK) __attribute__((target("avx2"))) {
        const __m256i vert = _mm256_maddubs_epi16(_mm256_shuffle_epi8(r, k.order), wvK);
        return _mm256_srai_epi32(_mm256_add_epi32(_mm256_madd_epi16(vert, whK), k.round), 14);
    };
    const __m256i b0 = bilinear(r0, _mm256_shuffle_epi8(wv, k.spread[0]), _mm256_shuffle_epi32(wh, 0x00));
    const __m256i b1 = bilinear(r1, _mm256_shuffle_epi8(wv, k.spread[1]), _mm256_shuffle_epi32(wh, 0x55));
    const __m256i b2 = bilinear(r2, _mm256_shuffle_epi8(wv, k.spread[2]), _mm256_shuffle_epi32(wh, 0xAA));
    const __m256i b3 = bilinear(r3, _mm256_shuffle_epi8(wv, k.spread[3]), _mm256_shuffle_epi32(wh, 0xFF));
    // Channels of samples 0, 1 | 4, 5 and 2, 3 | 6, 7 as 16-bit lanes: the
    // order of unpacklo / unpackhi of the packed samples.
    const __m256i sLo = _mm256_packs_epi32(b0, b1), sHi = _mm256_packs_epi32(b2, b3);
    const __m256i sv = _mm256_packus_epi16(sLo, sHi);
    if (keep != nullptr) {
        if constexpr (Tail)
            _mm256_maskstore_epi32(reinterpret_cast<int*>(keep), live, sv);
        else
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(keep), sv);
    }
    const __m256i isZero = _mm256_cmpeq_epi32(sv, zero);
    if constexpr (Mode != BLEND_ADD) dv = loadTarget();
    __m256i r;
    if constexpr (Mode == BLEND_ADD || Mode == BLEND_ALPHA || Mode == BLEND_NONE) {
        // BlendLanesAvx2's arithmetic for these modes, with MulDiv255Avx2;
        // ADD saturates on the packed bytes.
        __m256i lo = sLo, hi = sHi;
        if constexpr (Bright) {
            lo = MulDiv255Avx2(lo, bv.bright16, k.c128, k.c257);
            hi = MulDiv255Avx2(hi, bv.bright16, k.c128, k.c257);
        }
        if constexpr (Mode == BLEND_ADD) {
            __m256i sp = sv;
            if (!bv.fullParam) {
                lo = MulDiv255Avx2(lo, bv.p16, k.c128, k.c257);
                hi = MulDiv255Avx2(hi, bv.p16, k.c128, k.c257);
            }
            if (Bright || !bv.fullParam) sp = _mm256_packus_epi16(lo, hi);
            r = _mm256_adds_epu8(dv, sp);
        } else {
            // div255(s * 255) is s.
            if (Mode == BLEND_ALPHA && !bv.fullParam) {
                lo = MulDiv255Avx2(lo, bv.p16, k.c128, k.c257);
                hi = MulDiv255Avx2(hi, bv.p16, k.c128, k.c257);
            }
            lo = _mm256_add_epi16(lo, MulDiv255Avx2(_mm256_unpacklo_epi8(dv, zero),
                                                    _mm256_sub_epi16(k.c255, AlphaLanes(lo)), k.c128, k.c257));
            hi = _mm256_add_epi16(hi, MulDiv255Avx2(_mm256_unpackhi_epi8(dv, zero),
                                                    _mm256_sub_epi16(k.c255, AlphaLanes(hi)), k.c128, k.c257));
            r = _mm256_packus_epi16(lo, hi);
        }
    } else {
        const __m256i lo = BlendLanesAvx2<Mode, Bright>(sLo, _mm256_unpacklo_epi8(dv, zero), bv.p16, bv.bright16);
        const __m256i hi = BlendLanesAvx2<Mode, Bright>(sHi, _mm256_unpackhi_epi8(dv, zero), bv.p16, bv.bright16);
        r = _mm256_packus_epi16(lo, hi);
    }
    r = _mm256_blendv_epi8(_mm256_or_si256(r, bv.destOr), dv, isZero);
    if constexpr (Tail)
        _mm256_maskstore_epi32(dp, live, r);
    else
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(dp), r);
    return true;
}

// The run of n samples from (U, V) (16.16 from the frame's corner),
// stepping by (a, d), blended into out. With a reach, a sample that lies
// `dist` footprints from any footprint touching a visible texel starts a
// stretch of samples that all read transparent texels only (each moves
// less than dist footprints from it on either axis); those stretches are
// skipped, looked for at the start of the run and after each group of eight
// that read nothing.
template <int Mode, bool Bright>
__attribute__((target("avx2"))) void SampleRowFramedAvx2(const FramedDraw& fd, int32_t U, int32_t V, int32_t a,
                                                         int32_t d, int n, uint32_t* out, const BlendSetup&) {
    const BlendVectors& bv = fd.bv;
    const FramedConstants& k = fd.k;
    const __m256i lane = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    const __m256i laneU = Kept(fd.laneU), laneV = Kept(fd.laneV);
    const __m256i stepU = Kept(fd.stepU), stepV = Kept(fd.stepV);
    const uint32_t ua = static_cast<uint32_t>(a), ud = static_cast<uint32_t>(d);
    uint32_t Ui = static_cast<uint32_t>(U), Vi = static_cast<uint32_t>(V);
    __m256i u = _mm256_add_epi32(_mm256_set1_epi32(U), laneU);
    __m256i v = _mm256_add_epi32(_mm256_set1_epi32(V), laneV);
    const uint8_t* reach = fd.reach;
    const uint32_t stride = static_cast<uint32_t>(fd.stride);
    int i = 0;
    bool look = reach != nullptr;
    for (;;) {
        if (look) {
            const int dist = reach[(Vi >> 16) * stride + (Ui >> 16)];
            if (dist > 0) {
                const int skip = dist == 1 ? 1 : ((dist - 1) * 65536 - 1) / fd.reachStep + 1;
                i += skip;
                if (i >= n) return;
                Ui = static_cast<uint32_t>(U) + static_cast<uint32_t>(i) * ua;
                Vi = static_cast<uint32_t>(V) + static_cast<uint32_t>(i) * ud;
                u = _mm256_add_epi32(_mm256_set1_epi32(static_cast<int32_t>(Ui)), laneU);
                v = _mm256_add_epi32(_mm256_set1_epi32(static_cast<int32_t>(Vi)), laneV);
                // Look again only after a long stride.
                if (skip >= 8) continue;
            }
        }
        if (n - i < 8) {
            const __m256i live = _mm256_cmpgt_epi32(_mm256_set1_epi32(n - i), lane);
            FramedGroupAvx2<Mode, Bright, true>(fd, k, u, v, live, out + i, bv);
            return;
        }
        look = !FramedGroupAvx2<Mode, Bright, false>(fd, k, u, v, lane, out + i, bv) && reach != nullptr;
        i += 8;
        if (i >= n) return;
        Ui += ua * 8u;
        Vi += ud * 8u;
        u = _mm256_add_epi32(u, stepU);
        v = _mm256_add_epi32(v, stepV);
    }
}

// The instance of a sampler for a draw's mode and brightness: Pick::For
// gives it for a mode.
template <typename Pick>
auto ForBlendMode(const BlendSetup& b) {
    switch (b.mode) {
        case BLEND_ALPHA: return Pick::template For<BLEND_ALPHA>(b.bright);
        case BLEND_ADD: return Pick::template For<BLEND_ADD>(b.bright);
        case BLEND_SUBTRACT: return Pick::template For<BLEND_SUBTRACT>(b.bright);
        case BLEND_MULTIPLY: return Pick::template For<BLEND_MULTIPLY>(b.bright);
        case BLEND_MULTIPLY_ALPHA: return Pick::template For<BLEND_MULTIPLY_ALPHA>(b.bright);
        default: return Pick::template For<BLEND_NONE>(b.bright);
    }
}

// The framed sampler blending its samples in a draw's mode and brightness.
using FramedRowBlend = void (*)(const FramedDraw&, int32_t, int32_t, int32_t, int32_t, int, uint32_t*,
                                const BlendSetup&);

struct FramedRowPick {
    template <int Mode>
    static FramedRowBlend For(bool bright) {
        return bright ? &SampleRowFramedAvx2<Mode, true> : &SampleRowFramedAvx2<Mode, false>;
    }
};
#endif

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
// For the framed copy of a w x h picture (FramedPairs): for each bilinear
// footprint (the 2 x 2 texels from frame texel (x, y), x <= w, y <= h, at
// y * (w + 2) + x) the Chebyshev distance in footprints to the nearest
// footprint holding a texel that is not 0, at most 255 (0: it holds one).
// Made on a picture's second draw from the same copy (a picture drawn once
// would not pay it back), nullptr before.
const uint8_t* FramedReach(Image& image, const std::vector<uint64_t>& framed, int w, int h) {
    if (image.reachAt != image.framedAt || image.reachParentAt != image.framedParentAt) {
        image.reachAt = image.framedAt;
        image.reachParentAt = image.framedParentAt;
        image.reachDraws = 0;
        image.reach.clear();
    }
    if (++image.reachDraws < 2) return nullptr;
    if (!image.reach.empty()) return image.reach.data();
    const int stride = w + 2;
    std::vector<uint8_t>& r = image.reach;
    r.assign(static_cast<size_t>(stride) * (h + 1), 255);
    for (int y = 0; y <= h; ++y) {
        const uint64_t* f = framed.data() + static_cast<size_t>(y) * stride;
        uint8_t* row = r.data() + static_cast<size_t>(y) * stride;
        for (int x = 0; x <= w; ++x)
            if ((f[x] | f[x + 1]) != 0) row[x] = 0;
    }
    // Two passes of the eight neighbours at distance 1 give the exact
    // distance (the first from above and the left, the second from below
    // and the right).
    auto step = [](int a, int b) { return std::min(a, b + 1); };
    for (int y = 0; y <= h; ++y) {
        uint8_t* row = r.data() + static_cast<size_t>(y) * stride;
        const uint8_t* up = y > 0 ? row - stride : nullptr;
        for (int x = 0; x <= w; ++x) {
            int m = row[x];
            if (x > 0) m = step(m, row[x - 1]);
            if (up) {
                m = step(m, up[x]);
                if (x > 0) m = step(m, up[x - 1]);
                if (x < w) m = step(m, up[x + 1]);
            }
            row[x] = static_cast<uint8_t>(std::min(m, 255));
        }
    }
    for (int y = h; y >= 0; --y) {
        uint8_t* row = r.data() + static_cast<size_t>(y) * stride;
        const uint8_t* down = y < h ? row + stride : nullptr;
        for (int x = w; x >= 0; --x) {
            int m = row[x];
            if (x < w) m = step(m, row[x + 1]);
            if (down) {
                m = step(m, down[x]);
                if (x > 0) m = step(m, down[x - 1]);
                if (x < w) m = step(m, down[x + 1]);
            }
            row[x] = static_cast<uint8_t>(std::min(m, 255));
        }
    }
    return r.data();
}
#endif

void ComposeAffineOwn(const PixelView& v, Image* image, const Mat3& inv, int x0, int y0, int x1, int y1,
                      int ox, int oy, int transparent) {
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
    FramedRowBlend framedRow = nullptr;
    if (diagonals && bilinear && useAvx2) {
        const std::vector<uint64_t>& f = FramedPairs(*image);
        framed.stride = w + 2;
        framed.frame = f.data();
        // The slack after the frame.
        framed.zeroBlock = static_cast<uint32_t>(framed.stride * (h + 2));
        if (const uint8_t* reach = FramedReach(*image, f, w, h)) {
            framed.reach = reach;
            const int64_t most = std::max(std::llabs(a), std::llabs(d));
            framed.reachStep = static_cast<int32_t>(std::clamp<int64_t>(most, 1, INT32_MAX));
        }
        PrepareFramedAvx2(framed, bs);
        SetFramedStepsAvx2(framed, static_cast<int32_t>(static_cast<uint32_t>(a)),
                           static_cast<int32_t>(static_cast<uint32_t>(d)));
        framedRow = ForBlendMode<FramedRowPick>(bs);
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
    auto band = [&](int bandFirst, int bandLast) {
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
                uint32_t* out = row.data();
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
                        framedRow(framed, static_cast<int32_t>(static_cast<uint32_t>(U32) + 65536u),
                                  static_cast<int32_t>(static_cast<uint32_t>(V32) + 65536u), a32, d32, ke - ks, dest, bs);
                        continue;
                    }
                    if (fuseAdd) {
                        uint32_t* dest = target.pixels.data() + static_cast<size_t>(y) * target.width + x0 + ks;
                        SampleRowAvx2<BLEND_ADD, false>(v.data, v.stride, w, h, U32, V32, a32, d32, ke - ks, texelOr,
                                                        dest, bs);
                        continue;
                    }
                    SampleRowAvx2<kStoreSamples, false>(v.data, v.stride, w, h, U32, V32, a32, d32, ke - ks, texelOr,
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
                BlendRow(target.pixels.data() + static_cast<size_t>(y) * target.width + x0 + ks, out + ks,
                         ke - ks, bs);
            }
        }
    };
    if (apart) {
        ForBands(y1 - y0, std::max(16, 65536 / std::max(1, n)), band);
    } else {
        band(0, y1 - y0);
    }
    TouchImage(target);
}

#if defined(__x86_64__)
// The picture coordinates of the pixels of a row of a projective draw, four
// at a time (py the row's centre). The double operations are those of the
// one-pixel loop below, in its order and without fused multiply-adds, so the
// results are the same to the bit.
struct ProjectedRowAvx2 {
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

// n pixels of a row from column x: front[k] whether pixel k lies in front of
// the eye.
__attribute__((target("avx2"))) void ProjectRowAvx2(const Mat3& inv, int x, double py, int n, double* u,
                                                    double* vv, int64_t* front) {
    const ProjectedRowAvx2 map(inv, py);
    for (int k = 0; k < n; k += 4) {
        __m256d U, V, inFront;
        map.Four(x + k, U, V, inFront);
        _mm256_storeu_pd(u + k, U);
        _mm256_storeu_pd(vv + k, V);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(front + k), _mm256_castpd_si256(inFront));
    }
}

// Four of the points ProjectRowAvx2 worked out, as the one-pixel loop below
// reads them: the top-left texel (ix, iy) and the weights (wx, wy) of each
// bilinear sample, and whether it is drawn at all (in front of the eye and
// within a texel of the picture).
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

__attribute__((target("avx2"))) inline __m128i ProjectedFourAvx2(const double* u, const double* vv,
                                                                 const int64_t* front, __m256d highU,
                                                                 __m256d highV, __m128i& ix, __m128i& iy,
                                                                 __m128i& wx, __m128i& wy) {
    return ProjectedFourAvx2(_mm256_loadu_pd(u), _mm256_loadu_pd(vv),
                             _mm256_castsi256_pd(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(front))), highU,
                             highV, ix, iy, wx, wy);
}

// Bilinear samples of n pixels of a row of a projective draw, eight at a
// time, from the coordinates ProjectRowAvx2 worked out (room for n rounded
// up to 8 in each): the pixels of the one-pixel loop below, to out (room for
// n rounded up to 8).
__attribute__((target("avx2"))) void SampleProjectiveRowAvx2(const PixelView& pic, uint32_t texelOr,
                                                             const double* u, const double* vv,
                                                             const int64_t* front, int n, uint32_t* out) {
    const __m256i lane = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    const __m256d highU = _mm256_set1_pd(pic.width + 1.0), highV = _mm256_set1_pd(pic.height + 1.0);
    const __m256i orv = _mm256_set1_epi32(static_cast<int>(texelOr));
    const int* base = reinterpret_cast<const int*>(pic.data);
    const BlendVectors stored{};
    for (int i = 0; i < n; i += 8) {
        __m128i ix[2], iy[2], wx[2], wy[2], drawn[2];
        for (int h = 0; h < 2; ++h)
            drawn[h] = ProjectedFourAvx2(u + i + 4 * h, vv + i + 4 * h, front + i + 4 * h, highU, highV, ix[h],
                                         iy[h], wx[h], wy[h]);
        const __m256i live = _mm256_and_si256(_mm256_set_m128i(drawn[1], drawn[0]),
                                              _mm256_cmpgt_epi32(_mm256_set1_epi32(n - i), lane));
        if (_mm256_testz_si256(live, live)) {
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i), _mm256_setzero_si256());
            continue;
        }
        __m256i p00, p10, p01, p11;
        GatherFourAvx2(base, pic.stride, pic.width, pic.height, _mm256_set_m128i(ix[1], ix[0]),
                       _mm256_set_m128i(iy[1], iy[0]), live, orv, p00, p10, p01, p11);
        const __m256i any = _mm256_or_si256(_mm256_or_si256(p00, p10), _mm256_or_si256(p01, p11));
        if (_mm256_testz_si256(any, any)) {
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i), _mm256_setzero_si256());
            continue;
        }
        // FinishSamplesAvx2 takes the weights as bits 9-15 of 16.16 positions.
        const __m256i wu = _mm256_slli_epi32(_mm256_set_m128i(wx[1], wx[0]), 9);
        const __m256i wv = _mm256_slli_epi32(_mm256_set_m128i(wy[1], wy[0]), 9);
        FinishSamplesAvx2<kStoreSamples, false>(p00, p10, p01, p11, wu, wv, live, true, out + i, stored);
    }
}

// SampleProjectiveRowAvx2 from a framed picture, the samples blended
// straight into out (the target row) as SampleRowFramedAvx2 blends them;
// each group of eight works out its own coordinates with ProjectRowAvx2's
// operations (x the row's first column relative to the origin, py the
// row's centre), so an added group over a white target costs neither.
// Like FinishSamplesAvx2, it reads the weights as 7 bits.
template <int Mode, bool Bright>
__attribute__((target("avx2"))) void SampleProjectiveFramedAvx2(const FramedDraw& fd, int w, int h, const Mat3& inv,
                                                                int x, double py, int n, uint32_t* out,
                                                                uint32_t* keep) {
    const __m256i lane = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    const __m256d highU = _mm256_set1_pd(w + 1.0), highV = _mm256_set1_pd(h + 1.0);
    const ProjectedRowAvx2 map(inv, py);
    // Footprints from texel -1 to the last one touch the picture; the others
    // read only transparent texels.
    const __m256i lowest = _mm256_set1_epi32(-2);
    const __m256i lastX = _mm256_set1_epi32(w), lastY = _mm256_set1_epi32(h);
    const __m256i one = _mm256_set1_epi32(1);
    const ProjectiveRowBounds bounds = BoundProjectiveRow(inv, x, py, n, w, h);
    // Empty stretches are skipped with a reach and a bound on the steps.
    const double most = fd.reach != nullptr ? bounds.most : 0.0;
    const uint32_t reachStride = static_cast<uint32_t>(fd.stride);
    bool look = most > 0;
    n = bounds.end;
    for (int i = bounds.begin; i < n;) {
        if (look) {
            // The footprint of pixel i as the groups work it out; every
            // footprint less than `dist` from it reads transparent texels
            // only, and a sample k pixels on moves at most k * most.
            const double px = static_cast<double>(x + i) + 0.5;
            const double s2 = inv.m[2][0] * px + inv.m[2][1] * py + inv.m[2][2];
            int skip = 0;
            if (s2 > 1e-12) {
                const double uu = (inv.m[0][0] * px + inv.m[0][1] * py + inv.m[0][2]) / s2;
                const double vv = (inv.m[1][0] * px + inv.m[1][1] * py + inv.m[1][2]) / s2;
                const double fx = std::floor(uu - 0.5) + 1, fy = std::floor(vv - 0.5) + 1;
                if (fx >= 0 && fy >= 0 && fx <= w && fy <= h) {
                    const int dist = fd.reach[static_cast<uint32_t>(fy) * reachStride + static_cast<uint32_t>(fx)];
                    if (dist >= 2) skip = static_cast<int>(std::min((dist - 1.001) / most, 1e9)) + 1;
                }
            }
            if (skip > 0) {
                i += skip;
                if (skip >= 8) continue;
                if (i >= n) return;
            }
            look = false;
        }
        __m256i live = _mm256_cmpgt_epi32(_mm256_set1_epi32(n - i), lane);
        if (Mode == BLEND_ADD && keep == nullptr) {
            const __m256i dv = _mm256_maskload_epi32(reinterpret_cast<const int*>(out + i), live);
            if (SaturatedAvx2(dv, live)) {
                i += 8;
                continue;
            }
        }
        __m128i ix[2], iy[2], wx[2], wy[2], drawn[2];
        for (int half = 0; half < 2; ++half) {
            __m256d U, V, inFront;
            map.Four(x + i + 4 * half, U, V, inFront);
            drawn[half] = ProjectedFourAvx2(U, V, inFront, highU, highV, ix[half], iy[half], wx[half], wy[half]);
        }
        live = _mm256_and_si256(live, _mm256_set_m128i(drawn[1], drawn[0]));
        i += 8;
        look = most > 0;
        if (_mm256_testz_si256(live, live)) continue;
        const __m256i x8 = _mm256_set_m128i(ix[1], ix[0]), y8 = _mm256_set_m128i(iy[1], iy[0]);
        const __m256i fx = _mm256_set_m128i(wx[1], wx[0]), fy = _mm256_set_m128i(wy[1], wy[0]);
        const __m256i inside =
            _mm256_and_si256(_mm256_and_si256(_mm256_cmpgt_epi32(x8, lowest), _mm256_cmpgt_epi32(lastX, x8)),
                             _mm256_and_si256(_mm256_cmpgt_epi32(y8, lowest), _mm256_cmpgt_epi32(lastY, y8)));
        live = _mm256_and_si256(live, inside);
        if (_mm256_testz_si256(live, live)) continue;
        // 16.16 from the frame's corner, the weights in bits 9-15.
        const __m256i U = _mm256_or_si256(_mm256_slli_epi32(_mm256_add_epi32(x8, one), 16), _mm256_slli_epi32(fx, 9));
        const __m256i V = _mm256_or_si256(_mm256_slli_epi32(_mm256_add_epi32(y8, one), 16), _mm256_slli_epi32(fy, 9));
        look = !FramedGroupAvx2<Mode, Bright, true>(fd, fd.k, U, V, live, out + i - 8, fd.bv,
                                                    keep == nullptr ? nullptr : keep + i - 8) &&
               most > 0;
    }
}

using ProjectiveFramedBlend = void (*)(const FramedDraw&, int, int, const Mat3&, int, double, int, uint32_t*,
                                       uint32_t*);

struct ProjectiveFramedPick {
    template <int Mode>
    static ProjectiveFramedBlend For(bool bright) {
        return bright ? &SampleProjectiveFramedAvx2<Mode, true> : &SampleProjectiveFramedAvx2<Mode, false>;
    }
};
#endif

#if defined(__x86_64__)
// A projective draw from the framed copy of a transparent picture.
FramedDraw ProjectiveFramed(Image& image, const PixelView& v, const BlendSetup& bs) {
    FramedDraw framed;
    const std::vector<uint64_t>& f = FramedPairs(image);
    framed.stride = v.width + 2;
    framed.frame = f.data();
    framed.zeroBlock = static_cast<uint32_t>(framed.stride * (v.height + 2));
    framed.reach = FramedReach(image, f, v.width, v.height);
    PrepareFramedAvx2(framed, bs);
    return framed;
}

// The samples of the last projective draw, for repeats of it: the same
// picture, map, rectangle and sampling with no pixels changed anywhere since
// (pixelStamp as it was after the draw). A draw keeps its samples as it
// blends them when it can at little cost (see ComposeProjective), else its
// first repeat does; later repeats only blend them, in their own modes and
// brightness.
struct ProjectiveRepeat {
    const Image* image = nullptr;
    PixelView view{};
    Mat3 inv{};
    int rect[6] = {};
    uint32_t texelOr = 0;
    uint64_t stamp = 0;
    bool kept = false;
    std::vector<uint32_t> samples;  // row by row, the rectangle's width apart

    bool Holds(const Image* im, const PixelView& v, const Mat3& m, const int (&r)[6], uint32_t t) const {
        return image == im && view.data == v.data && view.width == v.width && view.height == v.height &&
               view.stride == v.stride && std::memcmp(&inv, &m, sizeof m) == 0 &&
               std::memcmp(rect, r, sizeof rect) == 0 && texelOr == t &&
               stamp == pixelStamp.load(std::memory_order_relaxed);
    }
    void Hold(const Image* im, const PixelView& v, const Mat3& m, const int (&r)[6], uint32_t t) {
        image = im;
        view = v;
        inv = m;
        std::memcpy(rect, r, sizeof rect);
        texelOr = t;
        kept = false;
    }
};
#endif

// Projective sampling of our own for four-corner draws that are not
// parallelograms.
void ComposeProjective(const PixelView& v, Image* image, const Mat3& inv, int x0, int y0, int x1, int y1,
                       int ox, int oy, int transparent) {
    Image& target = DrawTarget();
    BlendSetup b = CurrentBlend(transparent, target);
    if (DrawsNothing(b)) return;
    const bool alpha = b.transparent && v.hasAlpha;
    const bool bilinear = State().interpolation != 0;
    const int w = x1 - x0;
    std::vector<uint32_t>& row = Scratch(static_cast<size_t>(w) + 8);
    auto texel = [&](int tx, int ty) -> uint32_t {
        if (tx < 0 || ty < 0 || tx >= v.width || ty >= v.height) return 0;
        uint32_t p = v.data[static_cast<size_t>(ty) * v.stride + tx];
        return alpha ? p : (p | 0xFF000000u);
    };
    BlendSetup bs = b;
    bs.transparent = true;
    // The coordinates of a row worked out ahead, four pixels at a time, and
    // its bilinear samples eight at a time.
    const bool ahead = SimdLevel() >= kSimdAvx2 && !referenceSampling;
    static std::vector<double> rowU, rowV;
    static std::vector<int64_t> rowFront;
    if (ahead) {
        const size_t room = static_cast<size_t>(w) + 8;
        rowU.resize(room);
        rowV.resize(room);
        rowFront.resize(room);
    }
#if defined(__x86_64__)
    static ProjectiveRepeat repeat;
    const Image* owner = image == nullptr ? nullptr : image->parent ? image->parent.get() : image;
    const Image* targetOwner = target.parent ? target.parent.get() : &target;
    const bool repeatable = ahead && bilinear && image != nullptr && owner != targetOwner;
    const int rect[6] = {x0, y0, x1, y1, ox, oy};
    const uint32_t texelOr = alpha ? 0u : 0xFF000000u;
    const bool again = repeatable && repeat.Holds(image, v, inv, rect, texelOr);
    const int rows = y1 - y0;
    auto blendKept = [&] {
        for (int r = 0; r < rows; ++r)
            BlendRow(target.pixels.data() + static_cast<size_t>(y0 + r) * target.width + x0,
                     repeat.samples.data() + static_cast<size_t>(r) * w, w, bs);
    };
    auto done = [&] {
        TouchImage(target);
        repeat.stamp = pixelStamp.load(std::memory_order_relaxed);
        repeat.kept = true;
    };
    if (again && repeat.kept) {
        blendKept();
        done();
        return;
    }
    if (!again) {
        if (repeatable)
            repeat.Hold(image, v, inv, rect, texelOr);
        else
            repeat.image = nullptr;
    }
    // Transparent bilinear draws sample the framed copy, blending straight
    // into the target.
    FramedDraw framed;
    ProjectiveFramedBlend framedRow = nullptr;
    if (ahead && bilinear && alpha && image != nullptr) {
        framed = ProjectiveFramed(*image, v, bs);
        framedRow = ForBlendMode<ProjectiveFramedPick>(bs);
    }
    // The samples are kept by a first repeat, and by every framed draw but
    // an added one (which skips its samples over a white target).
    const bool keeping = repeatable && (again || (framedRow != nullptr && bs.mode != BLEND_ADD));
    if (keeping) repeat.samples.assign(static_cast<size_t>(w) * rows + 8, 0u);
    if (again && framedRow == nullptr) {
        for (int r = 0; r < rows; ++r) {
            ProjectRowAvx2(inv, x0 - ox, y0 + r - oy + 0.5, w, rowU.data(), rowV.data(), rowFront.data());
            SampleProjectiveRowAvx2(v, texelOr, rowU.data(), rowV.data(), rowFront.data(), w,
                                    repeat.samples.data() + static_cast<size_t>(r) * w);
        }
        blendKept();
        done();
        return;
    }
    if (framedRow) {
        // Rows in bands: each reads the framed copy and writes its own row
        // of the target and of the kept samples.
        ForBands(rows, std::max(16, 65536 / std::max(1, w)), [&](int first, int last) {
            for (int y = y0 + first; y < y0 + last; ++y)
                framedRow(framed, v.width, v.height, inv, x0 - ox, y - oy + 0.5, w,
                          target.pixels.data() + static_cast<size_t>(y) * target.width + x0,
                          keeping ? repeat.samples.data() + static_cast<size_t>(y - y0) * w : nullptr);
        });
    }
#endif
    for (int y = y0; y < y1; ++y) {
#if defined(__x86_64__)
        if (framedRow) break;
        if (ahead) {
            ProjectRowAvx2(inv, x0 - ox, y - oy + 0.5, w, rowU.data(), rowV.data(), rowFront.data());
            if (bilinear) {
                uint32_t* out = row.data();
                SampleProjectiveRowAvx2(v, alpha ? 0u : 0xFF000000u, rowU.data(), rowV.data(), rowFront.data(),
                                        w, out);
                // Trim transparent samples off both ends before blending.
                int ks = 0, ke = w;
                while (ks < ke && out[ks] == 0) ++ks;
                while (ke > ks && out[ke - 1] == 0) --ke;
                BlendRow(target.pixels.data() + static_cast<size_t>(y) * target.width + x0 + ks, out + ks,
                         ke - ks, bs);
                continue;
            }
        }
#endif
        for (int x = x0; x < x1; ++x) {
            double u = 0, vv = 0;
            bool front;
            if (ahead) {
                u = rowU[x - x0];
                vv = rowV[x - x0];
                front = rowFront[x - x0] != 0;
            } else {
                double px = x - ox + 0.5, py = y - oy + 0.5;
                double su = inv.m[0][0] * px + inv.m[0][1] * py + inv.m[0][2];
                double sv = inv.m[1][0] * px + inv.m[1][1] * py + inv.m[1][2];
                double sw = inv.m[2][0] * px + inv.m[2][1] * py + inv.m[2][2];
                front = sw > 1e-12;
                if (front) {
                    u = su / sw;
                    vv = sv / sw;
                }
            }
            uint32_t out = 0;
            if (front) {
                if (u > -1.0 && vv > -1.0 && u < v.width + 1.0 && vv < v.height + 1.0) {
                    if (bilinear) {
                        double fu = u - 0.5, fv = vv - 0.5;
                        int ix = static_cast<int>(std::floor(fu));
                        int iy = static_cast<int>(std::floor(fv));
                        uint32_t wx = static_cast<uint32_t>((fu - ix) * 128.0);
                        uint32_t wy = static_cast<uint32_t>((fv - iy) * 128.0);
                        uint32_t p00, p10, p01, p11;
                        if (!referenceSampling && ix >= 0 && iy >= 0 && ix + 1 < v.width &&
                            iy + 1 < v.height) {
                            // Inside the picture: the four texels without edge tests.
                            const uint32_t* r0 = v.data + static_cast<size_t>(iy) * v.stride + ix;
                            const uint32_t* r1 = r0 + v.stride;
                            const uint32_t opaque = alpha ? 0u : 0xFF000000u;
                            p00 = r0[0] | opaque;
                            p10 = r0[1] | opaque;
                            p01 = r1[0] | opaque;
                            p11 = r1[1] | opaque;
                        } else {
                            p00 = texel(ix, iy);
                            p10 = texel(ix + 1, iy);
                            p01 = texel(ix, iy + 1);
                            p11 = texel(ix + 1, iy + 1);
                        }
                        if ((p00 | p10 | p01 | p11) != 0)
                            out = Bilinear(p00, p10, p01, p11, static_cast<int>(wx), static_cast<int>(wy));
                    } else if (u >= 0 && vv >= 0 && u < v.width && vv < v.height) {
                        out = texel(static_cast<int>(u), static_cast<int>(vv));
                    }
                }
            }
            row[x - x0] = out;
        }
        BlendRow(target.pixels.data() + static_cast<size_t>(y) * target.width + x0, row.data(), w,
                 bs);
    }
    TouchImage(target);
#if defined(__x86_64__)
    if (repeatable) {
        repeat.stamp = pixelStamp.load(std::memory_order_relaxed);
        repeat.kept = keeping;
    }
#endif
}

// Draws the picture under a forward map from picture coordinates (pixel
// edges, (0, 0) the top-left corner) to the target: the map `shape`, then a
// move by the whole pixels (tx, ty). The shape never depends on where the
// draw is, so a draw gives the same pixels wherever it lands.
int DrawMapped(Image& image, const Mat3& shape, int tx, int ty, int transparent) {
    PixelView v = View(image);
    int offX = 0, offY = 0;
    if (!TrimView(image, v, offX, offY, transparent != 0)) return 0;
    Image& target = DrawTarget();
    Mat3 forward = shape;
    for (int c = 0; c < 3; ++c) {
        forward.m[0][c] += tx * shape.m[2][c];
        forward.m[1][c] += ty * shape.m[2][c];
    }
    int x0, y0, x1, y1, ox, oy;
    if (!CoveredRect(forward, offX, offY, offX + v.width, offY + v.height, target, x0, y0, x1, y1,
                     ox, oy))
        return 0;

    // Work from the trimmed view's corner to target coordinates relative to
    // (ox, oy).
    Mat3 f = shape;
    for (int c = 0; c < 3; ++c) {
        f.m[0][c] += static_cast<double>(tx - ox) * shape.m[2][c];
        f.m[1][c] += static_cast<double>(ty - oy) * shape.m[2][c];
    }
    for (int r = 0; r < 3; ++r) f.m[r][2] += f.m[r][0] * offX + f.m[r][1] * offY;
    const Mat3& forwardShape = shape;
    Mat3 inv;
    if (!Invert(f, inv)) return 0;
    bool affine = forwardShape.m[2][0] == 0.0 && forwardShape.m[2][1] == 0.0;
    if (affine) {
        double s = inv.m[2][2];
        for (auto& r : inv.m)
            for (double& e : r) e /= s;
        inv.m[2][0] = inv.m[2][1] = 0.0;
        inv.m[2][2] = 1.0;
        ComposeAffineOwn(v, &image, inv, x0, y0, x1, y1, ox, oy, transparent);
    } else {
        ComposeProjective(v, &image, inv, x0, y0, x1, y1, ox, oy, transparent);
    }
    return 0;
}

#if defined(__x86_64__)
// The horizontal step of a stretched row, four pixels at a time: each pixel
// is the pair of vertically interpolated source pixels at its column index,
// weighted by its column weights, exactly as the one-pixel loop does.
// Returns the number of pixels done.
// Two 128-bit loads as the low and high lanes of one register.
__attribute__((target("avx2"))) inline __m256i LoadTwo(const int16_t* lo, const int16_t* hi) {
    return _mm256_inserti128_si256(_mm256_castsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(lo))),
                                   _mm_loadu_si128(reinterpret_cast<const __m128i*>(hi)), 1);
}

__attribute__((target("avx2"))) int StretchRowAvx2(const int16_t* pairs, const int* colIndex,
                                                   const int16_t* colWeight, int n, uint32_t alphaOr,
                                                   uint32_t* out) {
    const __m256i round = _mm256_set1_epi32(1 << 13);
    const __m128i orv = _mm_set1_epi32(static_cast<int>(alphaOr));
    int i = 0;
    for (; i + 4 <= n; i += 4) {
        // Lanes: (i, i + 2) and (i + 1, i + 3).
        __m256i a = _mm256_madd_epi16(LoadTwo(pairs + colIndex[i] * 8, pairs + colIndex[i + 2] * 8),
                                      LoadTwo(colWeight + i * 8, colWeight + (i + 2) * 8));
        __m256i b = _mm256_madd_epi16(LoadTwo(pairs + colIndex[i + 1] * 8, pairs + colIndex[i + 3] * 8),
                                      LoadTwo(colWeight + (i + 1) * 8, colWeight + (i + 3) * 8));
        a = _mm256_srai_epi32(_mm256_add_epi32(a, round), 14);
        b = _mm256_srai_epi32(_mm256_add_epi32(b, round), 14);
        __m256i words = _mm256_packs_epi32(a, b);         // (i, i + 1) | (i + 2, i + 3)
        __m256i bytes = _mm256_packus_epi16(words, words);  // i, i + 1 twice | i + 2, i + 3 twice
        bytes = _mm256_permute4x64_epi64(bytes, 0x08);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i),
                         _mm_or_si128(_mm256_castsi256_si128(bytes), orv));
    }
    return i;
}

// Vertical upscales go horizontal step first: each source row is stretched
// to the target width once (exact sums p0 * (128 - fx) + p1 * fx, at most
// 255 * 128), and each target row blends two of those rows by its weight.
// No rounding happens between the steps, so the pixels are those of the
// vertical-first loops.
__attribute__((target("avx2"))) int StretchColumnsAvx2(const int16_t* pairs, const int* colIndex,
                                                       const int16_t* colWeight, int n, int16_t* out) {
    int i = 0;
    for (; i + 4 <= n; i += 4) {
        __m256i a = _mm256_madd_epi16(LoadTwo(pairs + colIndex[i] * 8, pairs + colIndex[i + 2] * 8),
                                      LoadTwo(colWeight + i * 8, colWeight + (i + 2) * 8));
        __m256i b = _mm256_madd_epi16(LoadTwo(pairs + colIndex[i + 1] * 8, pairs + colIndex[i + 3] * 8),
                                      LoadTwo(colWeight + (i + 1) * 8, colWeight + (i + 3) * 8));
        __m256i words = _mm256_packs_epi32(a, b);  // (i, i + 1) | (i + 2, i + 3)
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i * 4), words);
    }
    return i;
}

// Where an upscale's neighbouring target pixels share their source pair
// two by two from pixel `first` (0 or 1) on: the first index of each pair
// of pixels from there, else empty (the columns of StretchColumnsAvx2).
std::vector<int> SharedPairs(const int* colIndex, int n, int& first) {
    std::vector<int> shared;
    first = n >= 6 && colIndex[2] != colIndex[3] ? 1 : 0;
    for (int i = first; i + 2 <= n; i += 2) {
        if (colIndex[i] != colIndex[i + 1]) return {};
        shared.push_back(colIndex[i] * 8);
    }
    return shared;
}

// StretchColumnsAvx2 for the columns of SharedPairs (offsets: its result):
// two target pixels take one broadcast of their pair against their two
// weights. Returns the pixels done (from 0; pixel 0 too when `first` is 1).
__attribute__((target("avx2"))) int StretchSharedColumnsAvx2(const int16_t* pairs, const int* colIndex,
                                                             const int16_t* colWeight, int n, const int* offsets,
                                                             int first, int16_t* out) {
    if (first == 1)
        for (int c = 0; c < 4; ++c)
            out[c] = static_cast<int16_t>(pairs[colIndex[0] * 8 + c * 2] * colWeight[c * 2] +
                                          pairs[colIndex[0] * 8 + c * 2 + 1] * colWeight[c * 2 + 1]);
    int i = first;
    for (int k = 0; i + 4 <= n; i += 4, k += 2) {
        const __m256i a = _mm256_madd_epi16(
            _mm256_broadcastsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(pairs + offsets[k]))),
            _mm256_loadu_si256(reinterpret_cast<const __m256i*>(colWeight + i * 8)));
        const __m256i b = _mm256_madd_epi16(
            _mm256_broadcastsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(pairs + offsets[k + 1]))),
            _mm256_loadu_si256(reinterpret_cast<const __m256i*>(colWeight + (i + 2) * 8)));
        // (i, i + 2) | (i + 1, i + 3), then in order.
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i * 4),
                            _mm256_permute4x64_epi64(_mm256_packs_epi32(a, b), 0xD8));
    }
    return i;
}

// Eight pixels of a target row between two stretched source rows (top and
// bottom at pixel i, weight w): false when, added to an opaque target, they
// add nothing (both rows black there); else the pixels, alpha as stored.
__attribute__((target("avx2"))) inline bool StretchedEightAvx2(const int16_t* top, const int16_t* bottom, __m256i w,
                                                               bool skipBlack, __m256i& ordered) {
    const __m256i round = _mm256_set1_epi32(1 << 13);
    const __m256i t0 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(top));
    const __m256i b0 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(bottom));
    const __m256i t1 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(top + 16));
    const __m256i b1 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(bottom + 16));
    if (skipBlack) {
        const __m256i colour = _mm256_set1_epi64x(0x0000FFFFFFFFFFFFll);
        const __m256i any = _mm256_or_si256(_mm256_or_si256(t0, b0), _mm256_or_si256(t1, b1));
        if (_mm256_testz_si256(any, colour)) return false;
    }
    // The channels of 4 pixels, in order per lane, from each pair.
    const __m256i bytes =
        _mm256_packus_epi16(BlendHorizontalAvx2(t0, b0, w, w, round), BlendHorizontalAvx2(t1, b1, w, w, round));
    // Lane order: pixels 0-1, 4-5 | 2-3, 6-7.
    ordered = _mm256_permutevar8x32_epi32(bytes, _mm256_setr_epi32(0, 1, 4, 5, 2, 3, 6, 7));
    return true;
}

__attribute__((target("avx2"))) inline __m256i RowWeightAvx2(int fy) {
    return _mm256_set1_epi32(static_cast<int>((static_cast<uint32_t>(fy) << 16) | static_cast<uint32_t>(128 - fy)));
}

// With Fused the pixels are added into out as AddRowAvx2 would add them
// (ADD at full brightness) instead of being stored.
template <bool Fused>
__attribute__((target("avx2"))) int StretchRowsAvx2(const int16_t* top, const int16_t* bottom, int fy, int n,
                                                    uint32_t alphaOr, uint32_t* out, const BlendSetup* add) {
    const __m256i w = RowWeightAvx2(fy);
    const __m256i orv = _mm256_set1_epi32(static_cast<int>(alphaOr));
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        // Black added to an opaque target leaves it as it is: eight pixels
        // whose two source rows are black there are passed over.
        __m256i ordered;
        if (!StretchedEightAvx2(top + i * 4, bottom + i * 4, w, Fused && add->opaqueDest, ordered)) continue;
        if (!Fused) {
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i), _mm256_or_si256(ordered, orv));
            continue;
        }
        __m256i sv = _mm256_or_si256(ordered, orv);
        if (!add->transparent) sv = _mm256_or_si256(sv, _mm256_set1_epi32(static_cast<int>(0xFF000000u)));
        const __m256i zero = _mm256_setzero_si256();
        const __m256i isZero = _mm256_cmpeq_epi32(sv, zero);
        if (_mm256_movemask_epi8(isZero) == -1) continue;
        const __m256i destOr = _mm256_set1_epi32(add->opaqueDest ? static_cast<int>(0xFF000000u) : 0);
        const __m256i dv = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(out + i));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i),
                            AddPixelsAvx2(dv, sv, isZero, _mm256_set1_epi16(static_cast<short>(add->p)), add->p == 255,
                                          destOr));
    }
    return i;
}
#endif

// Source index and weight (0..128 towards the next pixel) of a target pixel
// centre at distance t from the edge of a stretched draw's rectangle.
void StretchCoefficient(bool bilinear, double t, double scale, int size, int& index, int& weight) {
    double s = t * scale;
    if (bilinear) {
        s -= 0.5;
        double fl = std::floor(s);
        index = static_cast<int>(fl);
        weight = static_cast<int>((s - fl) * 128.0);
        if (index < 0) {
            index = 0;
            weight = 0;
        } else if (index >= size - 1) {
            index = size - 1;
            weight = 0;
        }
    } else {
        index = std::clamp(static_cast<int>(std::floor(s)), 0, size - 1);
        weight = 0;
    }
}

// The columns of a stretched draw: for target columns cx0 .. cx0 + n - 1 of
// a rectangle from dx0, dw wide, the source index and the weight pairs
// (128 - f, f) of each channel.
void StretchColumnTable(bool bilinear, int cx0, int n, int64_t dx0, double dw, bool flipX, int width,
                        std::vector<int>& colIndex, std::vector<int16_t>& colWeight) {
    const double ax = width / dw;
    colIndex.resize(n);
    colWeight.resize(static_cast<size_t>(n) * 8);
    for (int i = 0; i < n; ++i) {
        double t = (cx0 + i - dx0) + 0.5;
        if (flipX) t = dw - t;
        int index, weight;
        StretchCoefficient(bilinear, t, ax, width, index, weight);
        colIndex[i] = index;
        for (int c = 0; c < 4; ++c) {
            colWeight[static_cast<size_t>(i) * 8 + c * 2] = static_cast<int16_t>(128 - weight);
            colWeight[static_cast<size_t>(i) * 8 + c * 2 + 1] = static_cast<int16_t>(weight);
        }
    }
}

#if defined(__x86_64__)
// The source rows of a bilinear upscale, each stretched across to the
// target width once (StretchColumnsAvx2) and kept while target rows use it:
// the last two, as a band of rows goes down.
class StretchedRows {
public:
    void Start(const PixelView& v, const int* colIndex, const int16_t* colWeight, int n, bool noteBlack) {
        v_ = v;
        colIndex_ = colIndex;
        colWeight_ = colWeight;
        n_ = n;
        noteBlack_ = noteBlack;
        pairs_.resize(static_cast<size_t>(v.width) * 8);
        for (auto& r : rows_) r.resize(static_cast<size_t>(n) * 4 + 32);
        rowOf_[0] = rowOf_[1] = -1;
        black_[0] = black_[1] = 0;
        shared_ = SharedPairs(colIndex, n, first_);
    }
    // Source row sy stretched; `keep` is the other row the target row
    // uses. isBlack: the row's colour is black throughout (when noted).
    __attribute__((target("avx2"))) const int16_t* Get(int sy, int keep, int& isBlack) {
        for (int k = 0; k < 2; ++k)
            if (rowOf_[k] == sy) {
                isBlack = black_[k];
                return rows_[k].data();
            }
        const int k = rowOf_[0] != keep ? 0 : 1;
        rowOf_[k] = sy;
        const uint32_t* r = v_.data + static_cast<size_t>(sy) * v_.stride;
        if (noteBlack_) {
            uint32_t any = 0;
            for (int i = 0; i < v_.width; ++i) any |= r[i];
            black_[k] = (any & 0x00FFFFFFu) == 0;
        }
        isBlack = black_[k];
        int16_t* pp = pairs_.data();
        const uint8_t* bytes = reinterpret_cast<const uint8_t*>(r);
        int i = 0;
        // Four pixels at a time: each with its right neighbour.
        for (; i + 5 <= v_.width; i += 4) {
            const __m256i here = _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(r + i)));
            const __m256i next = _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(r + i + 1)));
            const __m256i even = _mm256_unpacklo_epi16(here, next), odd = _mm256_unpackhi_epi16(here, next);
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(pp + i * 8), _mm256_permute2x128_si256(even, odd, 0x20));
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(pp + i * 8 + 16), _mm256_permute2x128_si256(even, odd, 0x31));
        }
        const __m128i zero = _mm_setzero_si128();
        for (; i + 1 < v_.width; ++i) {
            const __m128i here = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(r[i])), zero);
            const __m128i next = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(r[i + 1])), zero);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(pp + i * 8), _mm_unpacklo_epi16(here, next));
        }
        for (; i < v_.width; ++i)
            for (int c = 0; c < 4; ++c) pp[i * 8 + c * 2] = pp[i * 8 + c * 2 + 1] = bytes[i * 4 + c];
        int16_t* h = rows_[k].data();
        int j = shared_.empty() ? StretchColumnsAvx2(pp, colIndex_, colWeight_, n_, h)
                                : StretchSharedColumnsAvx2(pp, colIndex_, colWeight_, n_, shared_.data(), first_, h);
        for (; j < n_; ++j) {
            const int16_t* q = pp + colIndex_[j] * 8;
            const int16_t* w = colWeight_ + j * 8;
            for (int c = 0; c < 4; ++c)
                h[j * 4 + c] = static_cast<int16_t>(q[c * 2] * w[c * 2] + q[c * 2 + 1] * w[c * 2 + 1]);
        }
        return h;
    }

private:
    PixelView v_;
    const int* colIndex_ = nullptr;
    const int16_t* colWeight_ = nullptr;
    int n_ = 0;
    bool noteBlack_ = false;
    std::vector<int16_t> pairs_, rows_[2];
    int rowOf_[2] = {-1, -1};
    int black_[2] = {0, 0};
    std::vector<int> shared_;  // SharedPairs of the columns
    int first_ = 0;
};

// A target row between two stretched rows, the tail the vector loops leave
// (from pixel i on), as pixels with alphaOr.
void StretchRowTail(const int16_t* h0, const int16_t* h1, int fy, int i, int n, uint32_t alphaOr, uint32_t* o) {
    for (; i < n; ++i) {
        uint32_t px = 0;
        for (int c = 0; c < 4; ++c) {
            int32_t sum = (h0[i * 4 + c] * (128 - fy) + h1[i * 4 + c] * fy + (1 << 13)) >> 14;
            px |= static_cast<uint32_t>(std::clamp(sum, 0, 255)) << (c * 8);
        }
        o[i] = px | alphaOr;
    }
}
#endif

// Axis-aligned stretch of our own: separable bilinear (7-bit weights) or
// nearest sampling; the picture fills exactly its target rectangle, its
// border pixels repeating under the filter instead of fading out. x2 < x1 or
// y2 < y1 flips the picture.
int StretchDraw(Image& image, int x1, int y1, int x2, int y2, int transparent) {
    PixelView v = View(image);
    Image& target = DrawTarget();
    BlendSetup b = CurrentBlend(transparent, target);
    if (DrawsNothing(b)) return 0;
    const bool flipX = x2 < x1, flipY = y2 < y1;
    const int64_t dx0 = std::min(x1, x2), dx1 = std::max(x1, x2);
    const int64_t dy0 = std::min(y1, y2), dy1 = std::max(y1, y2);
    const int cx0 = static_cast<int>(std::max<int64_t>(dx0, 0));
    const int cx1 = static_cast<int>(std::min<int64_t>(dx1, target.width));
    const int cy0 = static_cast<int>(std::max<int64_t>(dy0, 0));
    const int cy1 = static_cast<int>(std::min<int64_t>(dy1, target.height));
    if (cx0 >= cx1 || cy0 >= cy1) return 0;
    // At its own size every target pixel centre falls on a source pixel
    // centre with weight 0 (bilinear or nearest): the picture as it is.
    // (Without alpha and drawn with transparency, the stretch below makes its
    // pixels opaque; such draws keep to it.)
    if (!referenceSampling && !flipX && !flipY && dx1 - dx0 == v.width && dy1 - dy0 == v.height &&
        (transparent == 0 || v.hasAlpha))
        return DrawExact(v, static_cast<int>(dx0), static_cast<int>(dy0), transparent, false);
    const double dw = static_cast<double>(dx1 - dx0), dh = static_cast<double>(dy1 - dy0);
    const double ay = v.height / dh;
    const bool bilinear = State().interpolation != 0;
    auto coefficient = [bilinear](double t, double scale, int size, int& index, int& weight) {
        StretchCoefficient(bilinear, t, scale, size, index, weight);
    };
    const int n = cx1 - cx0;
    static std::vector<int> colIndex;
    static std::vector<int16_t> colWeight;  // pairs (128 - f, f) per channel
    StretchColumnTable(bilinear, cx0, n, dx0, dw, flipX, v.width, colIndex, colWeight);
    // One source row, vertically interpolated, as pairs (pixel i, pixel
    // i + 1) per channel: 8 values per source pixel.
    static std::vector<int16_t> pairs;
    static std::vector<uint32_t> out;
    pairs.resize(static_cast<size_t>(v.width) * 8);
    static std::vector<int16_t> vertical;
    vertical.resize(static_cast<size_t>(v.width) * 4);
    out.resize(n);
    BlendSetup bs = b;
    const uint32_t alphaOr = b.transparent && v.hasAlpha ? 0u : 0xFF000000u;
    // Adding or subtracting black leaves an opaque target as it is: rows of
    // the source that are black are skipped.
    const bool blackIsNoOp =
        target.hasAlpha == false && (b.mode == BLEND_ADD || b.mode == BLEND_SUBTRACT);
    bool rowBlack = false;
    int lastIndex = -1, lastWeight = -1;
    const bool useAvx2 = SimdLevel() >= kSimdAvx2, useSse2 = SimdLevel() >= kSimdSse2;
    (void)useAvx2;
    (void)useSse2;
#if defined(__x86_64__)
    if (bilinear && useAvx2 && dh >= v.height) {
        const bool fuseAdd = b.mode == BLEND_ADD && !b.bright;
        // In bands of rows for a large draw; each band keeps its own rows.
        ForBands(cy1 - cy0, std::max(32, 65536 / n), [&](int bandFirst, int bandLast) {
        thread_local StretchedRows rows;
        thread_local std::vector<uint32_t> out;
        out.resize(n);
        rows.Start(v, colIndex.data(), colWeight.data(), n, blackIsNoOp);
        auto stretched = [&](int sy, int keep, int& isBlack) { return rows.Get(sy, keep, isBlack); };
        for (int y = cy0 + bandFirst; y < cy0 + bandLast; ++y) {
            double t = (y - dy0) + 0.5;
            if (flipY) t = dh - t;
            int iy, fy;
            coefficient(t, ay, v.height, iy, fy);
            const int iy1 = std::min(iy + 1, v.height - 1);
            int black0 = 0, black1 = 0;
            const int16_t* h0 = stretched(iy, iy1, black0);
            const int16_t* h1 = stretched(iy1, iy, black1);
            if (blackIsNoOp && black0 && black1) continue;
            uint32_t* dest = target.pixels.data() + static_cast<size_t>(y) * target.width + cx0;
            int done = 0;
            if (fuseAdd) {
                done = StretchRowsAvx2<true>(h0, h1, fy, n, alphaOr, dest, &bs);
                if (done == n) continue;
            }
            uint32_t* o = out.data();
            const int i = fuseAdd ? done : StretchRowsAvx2<false>(h0, h1, fy, n, alphaOr, o, nullptr);
            StretchRowTail(h0, h1, fy, i, n, alphaOr, o);
            BlendRow(dest + done, o + done, n - done, bs);
        }
        });
        TouchImage(target);
        return 0;
    }
#endif
    for (int y = cy0; y < cy1; ++y) {
        double t = (y - dy0) + 0.5;
        if (flipY) t = dh - t;
        int iy, fy;
        coefficient(t, ay, v.height, iy, fy);
        if (iy != lastIndex || fy != lastWeight) {
            lastIndex = iy;
            lastWeight = fy;
            const uint8_t* r0 = reinterpret_cast<const uint8_t*>(v.data + static_cast<size_t>(iy) * v.stride);
            const uint8_t* r1 = reinterpret_cast<const uint8_t*>(
                v.data + static_cast<size_t>(std::min(iy + 1, v.height - 1)) * v.stride);
            const int w0 = 128 - fy, w1 = fy;
            if (blackIsNoOp) {
                const uint32_t* a0 = reinterpret_cast<const uint32_t*>(r0);
                const uint32_t* a1 = reinterpret_cast<const uint32_t*>(r1);
                uint32_t any = 0;
                for (int i = 0; i < v.width; ++i) any |= a0[i] | a1[i];
                rowBlack = (any & 0x00FFFFFFu) == 0;
                if (rowBlack) continue;
            }
            int16_t* pp = pairs.data();
            int i = 0;
#if defined(__SSE2__)
            if (useSse2) {
                // The vertical step once per source pixel, then each pixel
                // interleaved with its right neighbour.
                int16_t* vert = vertical.data();
                const size_t elems = static_cast<size_t>(v.width) * 4;
                for (size_t e = 0; e < elems; ++e)
                    vert[e] = static_cast<int16_t>(r0[e] * w0 + r1[e] * w1);
                for (; i + 1 < v.width; ++i) {
                    const __m128i here = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(vert + i * 4));
                    const __m128i next = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(vert + i * 4 + 4));
                    _mm_storeu_si128(reinterpret_cast<__m128i*>(pp + i * 8), _mm_unpacklo_epi16(here, next));
                }
            }
#endif
            for (; i < v.width; ++i) {
                const int j = std::min(i + 1, v.width - 1);
                for (int c = 0; c < 4; ++c) {
                    pp[i * 8 + c * 2] = static_cast<int16_t>(r0[i * 4 + c] * w0 + r1[i * 4 + c] * w1);
                    pp[i * 8 + c * 2 + 1] = static_cast<int16_t>(r0[j * 4 + c] * w0 + r1[j * 4 + c] * w1);
                }
            }
        }
        if (rowBlack) continue;
        const int16_t* pp = pairs.data();
        const int16_t* cw = colWeight.data();
        uint32_t* o = out.data();
        int i = 0;
#if defined(__x86_64__)
        if (useAvx2) i = StretchRowAvx2(pp, colIndex.data(), cw, n, alphaOr, o);
#endif
#if defined(__SSE2__)
        const __m128i round = _mm_set1_epi32(1 << 13);
        for (; i < n && useSse2; ++i) {
            __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pp + colIndex[i] * 8));
            __m128i w = _mm_loadu_si128(reinterpret_cast<const __m128i*>(cw + i * 8));
            __m128i sum = _mm_srai_epi32(_mm_add_epi32(_mm_madd_epi16(p, w), round), 14);
            __m128i packed = _mm_packs_epi32(sum, sum);
            o[i] = static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(packed, packed))) | alphaOr;
        }
#endif
        for (; i < n; ++i) {
            const int16_t* p = pp + colIndex[i] * 8;
            const int16_t* w = cw + i * 8;
            uint32_t px = 0;
            for (int c = 0; c < 4; ++c) {
                int32_t sum = (p[c * 2] * w[c * 2] + p[c * 2 + 1] * w[c * 2 + 1] + (1 << 13)) >> 14;
                px |= static_cast<uint32_t>(std::clamp(sum, 0, 255)) << (c * 8);
            }
            o[i] = px | alphaOr;
        }
        BlendRow(target.pixels.data() + static_cast<size_t>(y) * target.width + cx0, o, n, bs);
    }
    TouchImage(target);
    return 0;
}

#if defined(__x86_64__)
std::shared_ptr<Image> Lookup(int handle);

// Layers added in one pass (AddStretchedLayers): the two stretched rows of
// one layer for a target row, its weight and its amount.
struct AddedRow {
    const int16_t* top;
    const int16_t* bottom;
    int fy;
    uint32_t p;
};
constexpr int kAddedLayers = 4;

// The pixels of StretchRowsAvx2<true> for each layer in turn (transparent
// 0 on an opaque target). Each layer adds min(255, d + div255(s * p)) per
// channel, which over the layers is min(255, d + the sum of their terms): the
// terms are summed in 16-bit lanes and the target is saturated once. Returns
// the pixels done.
__attribute__((target("avx2"))) int AddStretchedRowsAvx2(const AddedRow* layers, int count, int n, uint32_t* dest) {
    __m256i w[kAddedLayers], p16[kAddedLayers];
    for (int k = 0; k < count; ++k) {
        w[k] = RowWeightAvx2(layers[k].fy);
        p16[k] = _mm256_set1_epi16(static_cast<short>(layers[k].p));
    }
    const __m256i opaque = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
    const __m256i colour = _mm256_set1_epi64x(0x0000FFFFFFFFFFFFll);
    const __m256i round = _mm256_set1_epi32(1 << 13);
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        // 16-bit channels of pixels 0-1 | 2-3 and 4-5 | 6-7.
        __m256i first = _mm256_setzero_si256(), second = _mm256_setzero_si256();
        bool any = false;
        for (int k = 0; k < count; ++k) {
            const int16_t* top = layers[k].top + i * 4;
            const int16_t* bottom = layers[k].bottom + i * 4;
            const __m256i t0 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(top));
            const __m256i b0 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(bottom));
            const __m256i t1 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(top + 16));
            const __m256i b1 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(bottom + 16));
            // Black added to an opaque target leaves it as it is.
            if (_mm256_testz_si256(_mm256_or_si256(_mm256_or_si256(t0, b0), _mm256_or_si256(t1, b1)), colour)) continue;
            __m256i a = BlendHorizontalAvx2(t0, b0, w[k], w[k], round);
            __m256i b = BlendHorizontalAvx2(t1, b1, w[k], w[k], round);
            if (layers[k].p != 255) {
                a = Div255x16(_mm256_mullo_epi16(a, p16[k]));
                b = Div255x16(_mm256_mullo_epi16(b, p16[k]));
            }
            first = _mm256_add_epi16(first, a);
            second = _mm256_add_epi16(second, b);
            any = true;
        }
        if (!any) continue;
        const __m256i dv = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(dest + i));
        first = _mm256_add_epi16(first, _mm256_cvtepu8_epi16(_mm256_castsi256_si128(dv)));
        second = _mm256_add_epi16(second, _mm256_cvtepu8_epi16(_mm256_extracti128_si256(dv, 1)));
        // Lanes: pixels 0-1, 4-5 | 2-3, 6-7.
        const __m256i bytes = _mm256_permute4x64_epi64(_mm256_packus_epi16(first, second), 0xD8);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(dest + i), _mm256_or_si256(bytes, opaque));
    }
    return i;
}

// DrawImagesStretchedAdded in one pass over the target, when every layer is
// a bilinear upscale onto an opaque target at full brightness (the cases
// whose draws go through StretchRowsAvx2<true>); false leaves it to the
// draws one by one.
bool AddStretchedLayers(int x1, int y1, int x2, int y2, const int* images, const int* amounts, int count) {
    if (count > kAddedLayers || SimdLevel() < kSimdAvx2 || referenceSampling || Recording() || !Rasterising())
        return false;
    const DrawState& st = State();
    if (st.interpolation == 0 || st.brightR != 255 || st.brightG != 255 || st.brightB != 255) return false;
    if (x2 <= x1 || y2 <= y1) return false;
    Image& target = DrawTarget();
    if (target.hasAlpha) return false;
    const double dw = static_cast<double>(x2) - x1, dh = static_cast<double>(y2) - y1;
    std::shared_ptr<Image> pictures[kAddedLayers];
    for (int k = 0; k < count; ++k) {
        pictures[k] = Lookup(images[k]);
        if (!pictures[k]) return false;
        const PixelView v = View(*pictures[k]);
        if (dh < v.height || (dw == v.width && dh == v.height)) return false;
        const uint32_t* tb = target.pixels.data();
        const uint32_t* te = tb + target.pixels.size();
        const uint32_t* se = v.data + static_cast<size_t>(v.height - 1) * v.stride + v.width;
        if (!(se <= tb || te <= v.data)) return false;
    }
    for (int k = 0; k < count; ++k) WritePixels(target, pictures[k].get());
    const int cx0 = std::max(x1, 0), cx1 = std::min(x2, target.width);
    const int cy0 = std::max(y1, 0), cy1 = std::min(y2, target.height);
    if (cx0 >= cx1 || cy0 >= cy1) return true;
    const int n = cx1 - cx0;
    struct Layer {
        PixelView v;
        double ay;
        uint32_t p;
        BlendSetup blend;
    };
    Layer layers[kAddedLayers];
    static std::vector<int> colIndex[kAddedLayers];
    static std::vector<int16_t> colWeight[kAddedLayers];
    int live = 0;
    for (int k = 0; k < count; ++k) {
        const uint32_t p = static_cast<uint32_t>(std::clamp(amounts[k], 0, 255));
        if (p == 0) continue;
        Layer& l = layers[live];
        l.v = View(*pictures[k]);
        l.ay = l.v.height / dh;
        l.p = p;
        l.blend.mode = BLEND_ADD;
        l.blend.p = p;
        l.blend.transparent = false;
        l.blend.opaqueDest = true;
        StretchColumnTable(true, cx0, n, x1, dw, false, l.v.width, colIndex[live], colWeight[live]);
        ++live;
    }
    if (live == 0) return true;
    ForBands(cy1 - cy0, std::max(32, 65536 / n), [&](int bandFirst, int bandLast) {
        thread_local StretchedRows rows[kAddedLayers];
        thread_local std::vector<uint32_t> out;
        out.resize(n);
        for (int k = 0; k < live; ++k) rows[k].Start(layers[k].v, colIndex[k].data(), colWeight[k].data(), n, true);
        for (int y = cy0 + bandFirst; y < cy0 + bandLast; ++y) {
            AddedRow added[kAddedLayers];
            const BlendSetup* blends[kAddedLayers];
            int m = 0;
            const double t = (y - static_cast<int64_t>(y1)) + 0.5;
            for (int k = 0; k < live; ++k) {
                int iy, fy;
                StretchCoefficient(true, t, layers[k].ay, layers[k].v.height, iy, fy);
                const int iy1 = std::min(iy + 1, layers[k].v.height - 1);
                int black0 = 0, black1 = 0;
                const int16_t* h0 = rows[k].Get(iy, iy1, black0);
                const int16_t* h1 = rows[k].Get(iy1, iy, black1);
                if (black0 && black1) continue;
                blends[m] = &layers[k].blend;
                added[m++] = {h0, h1, fy, layers[k].p};
            }
            if (m == 0) continue;
            uint32_t* dest = target.pixels.data() + static_cast<size_t>(y) * target.width + cx0;
            const int done = AddStretchedRowsAvx2(added, m, n, dest);
            if (done == n) continue;
            uint32_t* o = out.data();
            for (int k = 0; k < m; ++k) {
                StretchRowTail(added[k].top, added[k].bottom, added[k].fy, done, n, 0xFF000000u, o);
                BlendRow(dest + done, o + done, n - done, *blends[k]);
            }
        }
    });
    TouchImage(target);
    return true;
}
#endif

// A box in one colour, blended: every mode but SUBTRACT gives each target
// channel min(255, k + div255(d * m)) with k and m fixed by the colour, the
// parameter and the brightness (the source alpha is 255):
//   ALPHA           k = div255(s * p) (alpha: ap), m = 255 - ap
//   ADD             k = div255(s * p) (alpha too), m = 255
//   MULTIPLY        k = 0, m = s (alpha: 255)
//   MULTIPLY_ALPHA  k = 0, m = 255 - ap + div255(s * p) (alpha: 255)
// Lanes in the order of a pixel's bytes: blue, green, red, alpha.
struct BoxTerms {
    uint16_t k[4], m[4];
    uint32_t alphaOr;
};

bool MakeBoxTerms(const BlendSetup& b, uint32_t pixel, BoxTerms& t) {
    const uint32_t p = b.p;
    uint32_t c[4] = {pixel & 255, (pixel >> 8) & 255, (pixel >> 16) & 255, 255};
    if (b.bright) {
        c[0] = Div255(c[0] * b.bb);
        c[1] = Div255(c[1] * b.bg);
        c[2] = Div255(c[2] * b.br);
    }
    const uint32_t ap = Div255(255 * p);
    for (int i = 0; i < 4; ++i) {
        const bool alpha = i == 3;
        uint32_t k = 0, m = 0;
        switch (b.mode) {
            case BLEND_ALPHA: k = Div255(c[i] * p); m = 255 - ap; break;
            case BLEND_ADD: k = Div255(c[i] * p); m = 255; break;
            case BLEND_MULTIPLY: m = alpha ? 255 : c[i]; break;
            case BLEND_MULTIPLY_ALPHA: m = alpha ? 255 : 255 - ap + Div255(c[i] * p); break;
            default: return false;
        }
        t.k[i] = static_cast<uint16_t>(k);
        t.m[i] = static_cast<uint16_t>(m);
    }
    t.alphaOr = b.opaqueDest ? 0xFF000000u : 0;
    return true;
}

#if defined(__x86_64__)
__attribute__((target("avx2"))) void BoxRowAvx2(uint32_t* d, int n, const BoxTerms& t) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i k = _mm256_set_epi16(t.k[3], t.k[2], t.k[1], t.k[0], t.k[3], t.k[2], t.k[1], t.k[0], t.k[3],
                                       t.k[2], t.k[1], t.k[0], t.k[3], t.k[2], t.k[1], t.k[0]);
    const __m256i m = _mm256_set_epi16(t.m[3], t.m[2], t.m[1], t.m[0], t.m[3], t.m[2], t.m[1], t.m[0], t.m[3],
                                       t.m[2], t.m[1], t.m[0], t.m[3], t.m[2], t.m[1], t.m[0]);
    const __m256i destOr = _mm256_set1_epi32(static_cast<int>(t.alphaOr));
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        const __m256i dv = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(d + i));
        const __m256i lo = _mm256_add_epi16(k, Div255x16(_mm256_mullo_epi16(_mm256_unpacklo_epi8(dv, zero), m)));
        const __m256i hi = _mm256_add_epi16(k, Div255x16(_mm256_mullo_epi16(_mm256_unpackhi_epi8(dv, zero), m)));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i), _mm256_or_si256(_mm256_packus_epi16(lo, hi), destOr));
    }
    for (; i < n; ++i) {
        uint32_t out = t.alphaOr;
        for (int c = 0; c < 4; ++c)
            out |= std::min(255u, t.k[c] + Div255(((d[i] >> (8 * c)) & 255) * t.m[c])) << (8 * c);
        d[i] = out;
    }
}
#endif

// Solid fill of a target rectangle (already clipped) with a colour.
void FillRect(int x0, int y0, int x1, int y1, unsigned int colour) {
    Image& target = DrawTarget();
    x0 = std::max(x0, 0);
    y0 = std::max(y0, 0);
    x1 = std::min(x1, target.width);
    y1 = std::min(y1, target.height);
    if (x0 >= x1 || y0 >= y1) return;
    BlendSetup b = CurrentBlend(1, target);
    if (DrawsNothing(b)) return;
    const uint32_t pixel = 0xFF000000u | (colour & 0xFFFFFFu);
    int n = x1 - x0;
    // An opaque box in the plain mode replaces the pixels with the colour
    // after the brightness multiply.
    uint32_t plain = pixel;
    if (b.mode == BLEND_NONE && b.bright)
        plain = 0xFF000000u | (Div255(((pixel >> 16) & 255) * b.br) << 16) |
                (Div255(((pixel >> 8) & 255) * b.bg) << 8) | Div255((pixel & 255) * b.bb);
    BoxTerms terms;
    const bool boxRow = SimdLevel() >= kSimdAvx2 && MakeBoxTerms(b, pixel, terms);
    // A large box goes in bands of rows.
    ForBands(y1 - y0, std::max(16, 65536 / n), [&](int first, int last) {
        if (b.mode == BLEND_NONE) {
            for (int y = y0 + first; y < y0 + last; ++y) {
                uint32_t* d = target.pixels.data() + static_cast<size_t>(y) * target.width + x0;
                std::fill(d, d + n, plain);
            }
            return;
        }
#if defined(__x86_64__)
        if (boxRow) {
            for (int y = y0 + first; y < y0 + last; ++y)
                BoxRowAvx2(target.pixels.data() + static_cast<size_t>(y) * target.width + x0, n, terms);
            return;
        }
#endif
        std::vector<uint32_t>& row = Scratch(static_cast<size_t>(n));
        std::fill(row.begin(), row.begin() + n, pixel);
        for (int y = y0 + first; y < y0 + last; ++y)
            BlendRow(target.pixels.data() + static_cast<size_t>(y) * target.width + x0, row.data(), n, b);
    });
    TouchImage(target);
}

std::shared_ptr<Image> Lookup(int handle) {
    if (handle == 0 || handle == -1) return nullptr;
    return FindImage(handle);
}

}  // namespace

int DrawImageObject(Image& image, int x, int y, int transparent) {
    return DrawExact(View(image), x, y, transparent, false);
}

}  // namespace plat

using plat::Image;
using plat::Mat3;

namespace plat {
namespace {

// The pixel work of DrawImage and DrawImageMirrored, shared with the
// transformed draws that reduce to them.
int RasterImage(Image& image, int x, int y, int transparent) {
    PixelView v = View(image);
    int offX, offY;
    if (!TrimView(image, v, offX, offY, transparent != 0)) return 0;
    return DrawExact(v, x + offX, y + offY, transparent, false);
}

int RasterMirrored(Image& image, int x, int y, int transparent) {
    PixelView v = View(image);
    int offX, offY;
    const int fullW = v.width;
    if (!TrimView(image, v, offX, offY, transparent != 0)) return 0;
    // Source column c lands on x + fullW - 1 - c.
    int left = x + fullW - (offX + v.width);
    return DrawExact(v, left, y + offY, transparent, true);
}

int64_t FloorTo64(double v) { return static_cast<int64_t>(std::floor(std::clamp(v, -4e18, 4e18))); }
int64_t CeilTo64(double v) { return static_cast<int64_t>(std::ceil(std::clamp(v, -4e18, 4e18))); }

// Records a draw whose picture corners land on the given points.
void RecordCorners(DrawCallKind kind, int handle, int transparent, const double (&xs)[4], const double (&ys)[4]) {
    for (int i = 0; i < 4; ++i) {
        if (!std::isfinite(xs[i]) || !std::isfinite(ys[i])) {
            RecordPicture(kind, handle, transparent, 0, 0, 0, 0);
            return;
        }
    }
    RecordPicture(kind, handle, transparent, FloorTo64(*std::min_element(xs, xs + 4)),
                  FloorTo64(*std::min_element(ys, ys + 4)), CeilTo64(*std::max_element(xs, xs + 4)),
                  CeilTo64(*std::max_element(ys, ys + 4)));
}

// After a rasterised draw: an opaque copy over the whole target replaces
// all its pixels.
void NoteCover(const Image* source, int transparent, int64_t x1, int64_t y1, int64_t x2, int64_t y2) {
    Image& target = DrawTarget();
    if (State().blendMode != BLEND_NONE) return;
    if (source && transparent && (source->parent ? source->parent->hasAlpha : source->hasAlpha)) return;
    if (std::min(x1, x2) <= 0 && std::min(y1, y2) <= 0 && std::max(x1, x2) >= target.width &&
        std::max(y1, y2) >= target.height)
        ReplacedPixels(target, source);
}

}  // namespace
}  // namespace plat

int DrawImage(int x, int y, int imageHandle, int transparent) {
    auto image = plat::Lookup(imageHandle);
    if (!image) return -1;
    if (plat::Recording())
        plat::RecordPicture(DRAW_CALL_IMAGE, imageHandle, transparent, x, y, int64_t{x} + image->width,
                            int64_t{y} + image->height);
    if (!plat::WritePixels(plat::DrawTarget(), image.get())) return 0;
    plat::RasterImage(*image, x, y, transparent);
    plat::NoteCover(image.get(), transparent, x, y, int64_t{x} + image->width, int64_t{y} + image->height);
    return 0;
}

int DrawImageMirrored(int x, int y, int imageHandle, int transparent) {
    auto image = plat::Lookup(imageHandle);
    if (!image) return -1;
    if (plat::Recording())
        plat::RecordPicture(DRAW_CALL_MIRRORED, imageHandle, transparent, x, y, int64_t{x} + image->width,
                            int64_t{y} + image->height);
    if (!plat::WritePixels(plat::DrawTarget(), image.get())) return 0;
    return plat::RasterMirrored(*image, x, y, transparent);
}

int DrawImageStretched(int x1, int y1, int x2, int y2, int imageHandle, int transparent) {
    auto image = plat::Lookup(imageHandle);
    if (!image) return -1;
    if (plat::Recording()) plat::RecordPicture(DRAW_CALL_STRETCHED, imageHandle, transparent, x1, y1, x2, y2);
    if (!plat::WritePixels(plat::DrawTarget(), image.get())) return 0;
    const int w = image->width, h = image->height;
    if (x2 == x1 || y2 == y1) return 0;
    if (x2 - x1 == w && y2 - y1 == h)
        plat::RasterImage(*image, x1, y1, transparent);
    else
        plat::StretchDraw(*image, x1, y1, x2, y2, transparent);
    plat::NoteCover(image.get(), transparent, x1, y1, x2, y2);
    return 0;
}

int DrawImagesStretchedAdded(int x1, int y1, int x2, int y2, const int* images, const int* amounts, int count) {
    if (count <= 0) return 0;
    if (!images || !amounts) return -1;
#if defined(__x86_64__)
    if (plat::AddStretchedLayers(x1, y1, x2, y2, images, amounts, count)) return 0;
#endif
    const int mode = plat::State().blendMode, parameter = plat::State().blendParam;
    int result = 0;
    for (int k = 0; k < count; ++k) {
        SetBlendMode(BLEND_ADD, amounts[k]);
        if (DrawImageStretched(x1, y1, x2, y2, images[k], 0) != 0) result = -1;
    }
    plat::State().blendMode = mode;
    plat::State().blendParam = parameter;
    return result;
}

int DrawImageRotated(int x, int y, double scale, double angle, int imageHandle, int transparent,
                     int mirror) {
    auto image = plat::Lookup(imageHandle);
    if (!image) return -1;
    const int w = image->width, h = image->height;
    // The top-left corner of an unturned, unscaled draw is (x - w/2, y - h/2)
    // in whole pixels; the centre used for other draws is consistent with it.
    const int left = x - w / 2, top = y - h / 2;
    const bool plain = angle == 0.0 && scale == 1.0;
    const bool empty = scale == 0.0 || !std::isfinite(scale) || !std::isfinite(angle);
    const double c = empty ? 1.0 : std::cos(angle), s = empty ? 0.0 : std::sin(angle);
    const double mx = mirror ? -scale : scale;
    // P = C + R * S * (Q - (w/2, h/2)), R turning clockwise on screen.
    Mat3 f{};
    f.m[0][0] = c * mx;
    f.m[0][1] = -s * scale;
    f.m[1][0] = s * mx;
    f.m[1][1] = c * scale;
    f.m[0][2] = w * 0.5 - (f.m[0][0] * w * 0.5 + f.m[0][1] * h * 0.5);
    f.m[1][2] = h * 0.5 - (f.m[1][0] * w * 0.5 + f.m[1][1] * h * 0.5);
    f.m[2][2] = 1.0;
    if (plat::Recording()) {
        if (plain) {
            plat::RecordPicture(DRAW_CALL_ROTATED, imageHandle, transparent, left, top, int64_t{left} + w,
                                int64_t{top} + h);
        } else if (empty) {
            plat::RecordPicture(DRAW_CALL_ROTATED, imageHandle, transparent, x, y, x, y);
        } else {
            const double us[4] = {0.0, static_cast<double>(w), static_cast<double>(w), 0.0};
            const double vs[4] = {0.0, 0.0, static_cast<double>(h), static_cast<double>(h)};
            double xs[4], ys[4];
            for (int i = 0; i < 4; ++i) {
                xs[i] = left + f.m[0][0] * us[i] + f.m[0][1] * vs[i] + f.m[0][2];
                ys[i] = top + f.m[1][0] * us[i] + f.m[1][1] * vs[i] + f.m[1][2];
            }
            plat::RecordCorners(DRAW_CALL_ROTATED, imageHandle, transparent, xs, ys);
        }
    }
    if (!plat::WritePixels(plat::DrawTarget(), image.get())) return 0;
    if (plain) {
        return mirror ? plat::RasterMirrored(*image, left, top, transparent)
                      : plat::RasterImage(*image, left, top, transparent);
    }
    if (empty) return 0;
    return plat::DrawMapped(*image, f, left, top, transparent);
}

int DrawImageWarped(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4, int imageHandle,
                    int transparent) {
    auto image = plat::Lookup(imageHandle);
    if (!image) return -1;
    if (plat::Recording()) {
        const double xs[4] = {double(x1), double(x2), double(x3), double(x4)};
        const double ys[4] = {double(y1), double(y2), double(y3), double(y4)};
        plat::RecordCorners(DRAW_CALL_WARPED, imageHandle, transparent, xs, ys);
    }
    if (!plat::WritePixels(plat::DrawTarget(), image.get())) return 0;
    const int w = image->width, h = image->height;
    // Unit square -> quad (corners top-left, top-right, bottom-right,
    // bottom-left), then picture coordinates -> unit square. The quad is
    // taken relative to its first corner (in 64 bits: corners may lie at
    // opposite ends of the int range).
    const int ax = x1, ay = y1;
    auto rel = [](int v, int origin) { return static_cast<double>(static_cast<int64_t>(v) - origin); };
    const double X1 = 0.0, X2 = rel(x2, ax), X3 = rel(x3, ax), X4 = rel(x4, ax);
    const double Y1 = 0.0, Y2 = rel(y2, ay), Y3 = rel(y3, ay), Y4 = rel(y4, ay);
    if (X2 == w && Y2 == 0.0 && X3 == w && Y3 == h && X4 == 0.0 && Y4 == h)
        return plat::RasterImage(*image, x1, y1, transparent);
    const double sx = X1 - X2 + X3 - X4;
    const double sy = Y1 - Y2 + Y3 - Y4;
    Mat3 q{};
    if (sx == 0.0 && sy == 0.0) {
        q.m[0][0] = X2 - X1;
        q.m[0][1] = X3 - X2;
        q.m[0][2] = X1;
        q.m[1][0] = Y2 - Y1;
        q.m[1][1] = Y3 - Y2;
        q.m[1][2] = Y1;
        q.m[2][2] = 1.0;
    } else {
        const double dx1 = X2 - X3, dx2 = X4 - X3, dy1 = Y2 - Y3, dy2 = Y4 - Y3;
        const double den = dx1 * dy2 - dx2 * dy1;
        if (den == 0.0) return 0;
        const double g = (sx * dy2 - dx2 * sy) / den;
        const double hh = (dx1 * sy - sx * dy1) / den;
        q.m[0][0] = X2 - X1 + g * X2;
        q.m[0][1] = X4 - X1 + hh * X4;
        q.m[0][2] = X1;
        q.m[1][0] = Y2 - Y1 + g * Y2;
        q.m[1][1] = Y4 - Y1 + hh * Y4;
        q.m[1][2] = Y1;
        q.m[2][0] = g;
        q.m[2][1] = hh;
        q.m[2][2] = 1.0;
    }
    Mat3 f{};
    for (int r = 0; r < 3; ++r) {
        f.m[r][0] = q.m[r][0] / w;
        f.m[r][1] = q.m[r][1] / h;
        f.m[r][2] = q.m[r][2];
    }
    return plat::DrawMapped(*image, f, ax, ay, transparent);
}

int DrawBox(int x1, int y1, int x2, int y2, unsigned int colour, int filled) {
    if (x2 < x1) std::swap(x1, x2);
    if (y2 < y1) std::swap(y1, y2);
    if (plat::Recording()) plat::RecordPicture(DRAW_CALL_BOX, 0, filled, x1, y1, x2, y2).colour = colour;
    if (!plat::WritePixels(plat::DrawTarget(), nullptr) || x1 == x2 || y1 == y2) return 0;
    if (filled) {
        plat::FillRect(x1, y1, x2, y2, colour);
        plat::NoteCover(nullptr, 0, x1, y1, x2, y2);
        return 0;
    }
    // Outline one pixel wide; every pixel is drawn once.
    plat::FillRect(x1, y1, x2, y1 + 1, colour);
    if (y2 - 1 > y1) plat::FillRect(x1, y2 - 1, x2, y2, colour);
    if (y2 - y1 > 2) {
        plat::FillRect(x1, y1 + 1, x1 + 1, y2 - 1, colour);
        if (x2 - 1 > x1) plat::FillRect(x2 - 1, y1 + 1, x2, y2 - 1, colour);
    }
    return 0;
}

int DrawLine(int x1, int y1, int x2, int y2, unsigned int colour, int thickness) {
    if (plat::Recording()) {
        // The pixels a line can touch: its end points' box, grown by half
        // its thickness.
        const int64_t grow = thickness <= 1 ? 0 : (int64_t{thickness} + 1) / 2;
        const int64_t lx = std::min(x1, x2), hx = std::max(x1, x2);
        const int64_t ly = std::min(y1, y2), hy = std::max(y1, y2);
        const bool dot = x1 == x2 && y1 == y2;
        plat::RecordPicture(DRAW_CALL_LINE, 0, 0, lx - grow, ly - grow, dot ? lx : hx + 1 + grow,
                            dot ? ly : hy + 1 + grow)
            .colour = colour;
    }
    if (!plat::WritePixels(plat::DrawTarget(), nullptr) || (x1 == x2 && y1 == y2)) return 0;
    if (thickness <= 1) {
        // Bresenham from (x1, y1) up to, not including, (x2, y2).
        int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
        int stepX = x1 < x2 ? 1 : -1, stepY = y1 < y2 ? 1 : -1;
        int err = dx + dy;
        int x = x1, y = y1;
        while (!(x == x2 && y == y2)) {
            plat::FillRect(x, y, x + 1, y + 1, colour);
            int e2 = 2 * err;
            if (e2 >= dy) {
                err += dy;
                x += stepX;
            }
            if (e2 <= dx) {
                err += dx;
                y += stepY;
            }
        }
        return 0;
    }
    // A thick line is the rectangle of that width around the segment; each
    // pixel whose centre lies inside is drawn once.
    const double lx = x2 - x1, ly = y2 - y1;
    const double len = std::sqrt(lx * lx + ly * ly);
    const double nx = -ly / len * thickness * 0.5, ny = lx / len * thickness * 0.5;
    const double px[4] = {x1 + nx, x2 + nx, x2 - nx, x1 - nx};
    const double py[4] = {y1 + ny, y2 + ny, y2 - ny, y1 - ny};
    Image& target = plat::DrawTarget();
    int minY = std::max(0, static_cast<int>(std::floor(*std::min_element(py, py + 4))));
    int maxY = std::min(target.height, static_cast<int>(std::ceil(*std::max_element(py, py + 4))));
    for (int y = minY; y < maxY; ++y) {
        const double cy = y + 0.5;
        double lo = 1e18, hi = -1e18;
        for (int i = 0; i < 4; ++i) {
            int j = (i + 1) & 3;
            double ya = py[i], yb = py[j];
            if ((cy < ya) == (cy < yb)) continue;
            double t = (cy - ya) / (yb - ya);
            double xc = px[i] + t * (px[j] - px[i]);
            lo = std::min(lo, xc);
            hi = std::max(hi, xc);
        }
        if (lo > hi) continue;
        int xa = static_cast<int>(std::ceil(lo - 0.5));
        int xb = static_cast<int>(std::ceil(hi - 0.5));
        plat::FillRect(xa, y, xb, y + 1, colour);
    }
    return 0;
}

unsigned int MakeColour(int r, int g, int b) {
    r = std::clamp(r, 0, 255);
    g = std::clamp(g, 0, 255);
    b = std::clamp(b, 0, 255);
    return (static_cast<unsigned>(r) << 16) | (static_cast<unsigned>(g) << 8) |
           static_cast<unsigned>(b);
}

int SetBlendMode(int mode, int parameter) {
    if (mode < BLEND_NONE || mode > BLEND_MULTIPLY_ALPHA) return -1;
    plat::State().blendMode = mode;
    plat::State().blendParam = std::clamp(parameter, 0, 255);
    return 0;
}

int SetDrawBrightness(int r, int g, int b) {
    plat::State().brightR = std::clamp(r, 0, 255);
    plat::State().brightG = std::clamp(g, 0, 255);
    plat::State().brightB = std::clamp(b, 0, 255);
    return 0;
}

int SetDrawInterpolation(int mode) {
    if (mode != 0 && mode != 1) return -1;
    plat::State().interpolation = mode;
    return 0;
}

int GetDrawInterpolation() { return plat::State().interpolation; }

void GetDrawState(int* mode, int* parameter, int* r, int* g, int* b) {
    const plat::DrawState& st = plat::State();
    if (mode) *mode = st.blendMode;
    if (parameter) *parameter = st.blendParam;
    if (r) *r = st.brightR;
    if (g) *g = st.brightG;
    if (b) *b = st.brightB;
}
