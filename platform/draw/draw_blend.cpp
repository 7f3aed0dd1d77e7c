// The blend rows: n source pixels onto n target pixels in the blend mode,
// parameter and brightness of the draw state, in plain C++, SSE2 and AVX2
// with the same pixels at every level; and the untransformed draw.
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
#if !defined(__clang__)  // clang has no such pragma and builds at the preset's level
#pragma GCC push_options
#if !defined(__SANITIZE_ADDRESS__)  // under the sanitizers the build's own level (CMakeLists.txt)
#pragma GCC optimize("O3")
#endif
#endif

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/draw/draw_queue.h"
#include "platform/draw/bands.h"
#include "platform/draw/draw_internal.h"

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

void LimitSimd(int level) {
    FinishDraws();
    SimdLimit() = level;
}


bool referenceSampling = false;
void UseReferenceSampling(bool on) {
    FinishDraws();
    referenceSampling = on;
}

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

bool SameBlend(const BlendSetup& a, const BlendSetup& b) {
    return a.mode == b.mode && a.p == b.p && a.br == b.br && a.bg == b.bg && a.bb == b.bb && a.bright == b.bright &&
           a.transparent == b.transparent && a.opaqueDest == b.opaqueDest;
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

namespace {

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

// The last n (< 8) pixels of a row through an eight-pixel row function
// row(d, s): copied into buffers of eight, the source padded with pixels 0,
// and the n back. Every pixel of a group is worked out on its own, so the
// n are those of the eight-pixel loop (and of BlendRowT).
template <typename Row>
inline void EightPixelTail(uint32_t* d, const uint32_t* s, int n, Row&& row) {
    alignas(32) uint32_t sb[8] = {}, db[8] = {};
    std::memcpy(sb, s, static_cast<size_t>(n) * 4);
    std::memcpy(db, d, static_cast<size_t>(n) * 4);
    row(db, sb);
    std::memcpy(d, db, static_cast<size_t>(n) * 4);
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
    if (i < n) EightPixelTail(d + i, s + i, n - i, [&b](uint32_t* dd, const uint32_t* ss) { AddRowAvx2(dd, ss, 8, b); });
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
    if (i < n)
        EightPixelTail(d + i, s + i, n - i, [&b](uint32_t* dd, const uint32_t* ss) { AlphaRowAvx2(dd, ss, 8, b); });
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
    if (i < n)
        EightPixelTail(d + i, s + i, n - i,
                       [&b](uint32_t* dd, const uint32_t* ss) { BlendRowAvx2<Mode, Bright>(dd, ss, 8, b); });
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

}  // namespace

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
    // The work is copied: it may be queued and run after the call (the
    // caller keeps the picture alive, HoldWhileQueued).
    Image* const targetImage = &target;
    auto rows = [=](int first, int last) {
        Image& target = *targetImage;
        std::vector<uint32_t>* row = mirror ? &Scratch(static_cast<size_t>(n)) : nullptr;
        for (int ty = y0 + first; ty < y0 + last; ++ty) {
            const uint32_t* s = src.data + static_cast<size_t>(ty - y) * src.stride;
            uint32_t* d = target.pixels.data() + static_cast<size_t>(ty) * target.width + x0;
            if (mirror) {
                // Destination column tx shows source column width-1-(tx-x).
                const uint32_t* last = s + (src.width - 1 - (x0 - x));
                std::reverse_copy(last - (n - 1), last + 1, row->data());
                BlendRow(d, row->data(), n, b);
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
        DrawRows(target, y0, y1, std::max(16, 65536 / n), rows);
    } else {
        FinishDraws();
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

}  // namespace plat

#if !defined(__clang__)  // the level above ends here, also in a batch of sources
#pragma GCC pop_options
#endif
