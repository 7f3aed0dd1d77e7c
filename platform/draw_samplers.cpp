// The vector samplers of the turned, scaled and four-corner draws (AVX2,
// and AVX-512 for the framed rows of the plain, alpha and added modes):
// bilinear samples of eight (sixteen) pixels at a time with the arithmetic
// of Bilinear, from the picture itself or from its framed copy, stored or
// blended straight into the target row.
#if !defined(__clang__)  // clang has no such pragma and builds at the preset's level
#pragma GCC optimize("O3")
// GCC 12 takes the undefined vectors of its own AVX-512 headers' shifts and
// shuffles for values that may be used uninitialized.
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "platform/draw_internal.h"

#if defined(__x86_64__)
namespace plat {
namespace {

// The vertical step of the bilinear weights: top x (128 - wy) + bottom x wy
// on 16-bit channels.
__attribute__((target("avx2"))) inline __m256i BlendVerticalAvx2(__m256i top, __m256i bottom, __m256i iwy2,
                                                                 __m256i wy2) {
    return _mm256_add_epi16(_mm256_mullo_epi16(top, iwy2), _mm256_mullo_epi16(bottom, wy2));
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

}  // namespace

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

namespace {

// The white bits of one picture (see WhitePixelsFor).
struct WhitePixels {
    uint64_t made = 0, writes = 0;
    int width = 0, height = 0, stride = 0;
    std::vector<uint64_t> bits;
};

WhitePixels& White() {
    static WhitePixels white;
    return white;
}

}  // namespace

uint64_t* WhitePixelsFor(const Image& target, int& stride) {
    if (target.parent || target.width <= 0 || target.height <= 0) return nullptr;
    WhitePixels& w = White();
    // A word of slack after each row: a mark may reach past its last word.
    stride = (target.width + 63) / 64 + 1;
    if (w.made != target.made || w.writes != target.writes || w.width != target.width ||
        w.height != target.height) {
        w.made = target.made;
        w.writes = target.writes;
        w.width = target.width;
        w.height = target.height;
        w.stride = stride;
        w.bits.assign(static_cast<size_t>(stride) * target.height, 0);
    }
    return w.bits.data();
}

void KeepWhitePixels(const Image& target) {
    WhitePixels& w = White();
    if (w.made == target.made) w.writes = target.writes;
}

namespace {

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
// - [innerBegin, innerEnd), the pixels whose samples all lie well inside
//   the frame (every footprint from texel -1 to the last one, with half a
//   texel of room at both ends), found the same way and narrowed by two
//   pixels on either side; empty where a condition is nearly constant.
struct ProjectiveRowBounds {
    int begin = 0, end = 0;
    int innerBegin = 0, innerEnd = 0;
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
    // Where row r's coordinate is above (or below) t, in [from, to];
    // `sure` leaves a nearly constant condition standing only where it
    // clearly holds.
    auto bound = [&](int r, double t, bool above, double& from, double& to, bool sure) {
        double alpha = inv.m[r][0] - t * a2, beta = k[r] - t * k[2];
        if (!above) {
            alpha = -alpha;
            beta = -beta;
        }
        const double scale = (std::fabs(inv.m[r][0]) + std::fabs(t * a2)) * reach + std::fabs(k[r]) +
                             std::fabs(t * k[2]);
        if (std::fabs(alpha) * (hi - lo + 1) <= 1e-9 * scale) {
            const double margin = (sure ? 1e-6 : -1e-6) * scale;
            if (sure ? !(alpha * from + beta > margin && alpha * to + beta > margin)
                     : alpha * from + beta < margin && alpha * to + beta < margin)
                none = true;
            return;
        }
        const double cross = -beta / alpha;
        if (alpha > 0)
            from = std::max(from, cross);
        else
            to = std::min(to, cross);
    };
    const double first = lo, last = hi;
    bound(0, -1.0, true, lo, hi, false);
    bound(0, w + 1.0, false, lo, hi, false);
    bound(1, -1.0, true, lo, hi, false);
    bound(1, h + 1.0, false, lo, hi, false);
    if (none || !(lo <= hi)) {
        b.end = 0;
        return b;
    }
    b.begin = static_cast<int>(std::clamp(std::floor(lo - x - 0.5) - 2, 0.0, static_cast<double>(n)));
    b.end = static_cast<int>(std::clamp(std::ceil(hi - x - 0.5) + 3, 0.0, static_cast<double>(n)));
    double innerLo = first, innerHi = last;
    const double room = 1.0 / 32;
    bound(0, -0.5 + room, true, innerLo, innerHi, true);
    bound(0, w + 0.5 - room, false, innerLo, innerHi, true);
    bound(1, -0.5 + room, true, innerLo, innerHi, true);
    bound(1, h + 0.5 - room, false, innerLo, innerHi, true);
    if (!none && innerLo <= innerHi) {
        b.innerBegin = static_cast<int>(
            std::clamp(std::ceil(innerLo - x - 0.5) + 2, static_cast<double>(b.begin), static_cast<double>(b.end)));
        b.innerEnd = static_cast<int>(std::clamp(std::floor(innerHi - x - 0.5) - 1, static_cast<double>(b.begin),
                                                 static_cast<double>(b.end)));
    }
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
// With `white` (an added draw's white bits of the row, keep nullptr) the
// pixels the group leaves white are marked there, `column` the target
// column of out.
template <int Mode, bool Bright, bool Tail>
__attribute__((target("avx2"), always_inline)) inline bool FramedGroupAvx2(const FramedDraw& fd,
                                                                          const FramedConstants& k, __m256i u,
                                                                          __m256i v, __m256i live, uint32_t* out,
                                                                          const BlendVectors& bv,
                                                                          uint32_t* keep = nullptr,
                                                                          uint64_t* white = nullptr, int column = 0) {
    const __m256i zero = _mm256_setzero_si256();
    int* dp = reinterpret_cast<int*>(out);
    auto loadTarget = [&]() __attribute__((target("avx2"))) {
        return Tail ? _mm256_maskload_epi32(dp, live) : _mm256_loadu_si256(reinterpret_cast<const __m256i*>(dp));
    };
    const uint32_t liveBits =
        Tail ? static_cast<uint32_t>(_mm256_movemask_ps(_mm256_castsi256_ps(live))) : 0xFFu;
    __m256i dv = zero;
    // Adding to a white target gives the target.
    if constexpr (Mode == BLEND_ADD) {
        dv = loadTarget();
        if (keep == nullptr && SaturatedAvx2(dv, Tail ? live : _mm256_set1_epi32(-1))) {
            if (white != nullptr) MarkWhite(white, column, liveBits);
            return true;
        }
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
    if constexpr (Mode == BLEND_ADD) {
        if (white != nullptr) {
            const __m256i full = _mm256_cmpeq_epi32(r, _mm256_set1_epi32(-1));
            const uint32_t m = static_cast<uint32_t>(_mm256_movemask_ps(_mm256_castsi256_ps(full))) & liveBits;
            if (m != 0) MarkWhite(white, column, m);
        }
    }
    return true;
}

// FramedGroupAvx2 on sixteen samples (AVX-512, the modes that
// FramedGroupAvx2 blends with its own arithmetic: NONE, ALPHA and ADD):
// block k of the four holds samples k, k + 4, k + 8 and k + 12 in its four
// 128-bit lanes, so the lanes hold the samples in order after the packs.
// The same pixels, white marks and kept samples as two FramedGroupAvx2.
#define AVX512_TARGET "avx512f,avx512bw,avx512vl,avx512vbmi"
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

// The run of n samples from (U, V) (16.16 from the frame's corner),
// stepping by (a, d), blended into out. With a reach, a sample that lies
// `dist` footprints from any footprint touching a visible texel starts a
// stretch of samples that all read transparent texels only (each moves
// less than dist footprints from it on either axis); those stretches are
// skipped, looked for at the start of the run and after each group of eight
// that read nothing.
template <int Mode, bool Bright>
__attribute__((target("avx2"))) void SampleRowFramedAvx2(const FramedDraw& fd, int32_t U, int32_t V, int32_t a,
                                                         int32_t d, int n, uint32_t* out, const BlendSetup&,
                                                         uint64_t* white, int column) {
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
    if (Mode != BLEND_ADD) white = nullptr;
    for (;;) {
        // Moves on by `skip` samples: false at the row's end.
        auto skipTo = [&](int skip) __attribute__((target("avx2"))) {
            i += skip;
            if (i >= n) return false;
            Ui = static_cast<uint32_t>(U) + static_cast<uint32_t>(i) * ua;
            Vi = static_cast<uint32_t>(V) + static_cast<uint32_t>(i) * ud;
            u = _mm256_add_epi32(_mm256_set1_epi32(static_cast<int32_t>(Ui)), laneU);
            v = _mm256_add_epi32(_mm256_set1_epi32(static_cast<int32_t>(Vi)), laneV);
            return true;
        };
        if (white != nullptr && (WhiteBits8(white, column + i) & 1u) != 0) {
            // White pixels stay as they are.
            if (!skipTo(WhiteRun(white, column + i, n - i))) return;
        }
        if (look) {
            const int dist = reach[(Vi >> 16) * stride + (Ui >> 16)];
            if (dist > 0) {
                const int skip = dist == 1 ? 1 : ((dist - 1) * 65536 - 1) / fd.reachStep + 1;
                if (!skipTo(skip)) return;
                // Look again only after a long stride.
                if (skip >= 8) continue;
            }
        }
        if (n - i < 8) {
            const __m256i live = _mm256_cmpgt_epi32(_mm256_set1_epi32(n - i), lane);
            FramedGroupAvx2<Mode, Bright, true>(fd, k, u, v, live, out + i, bv, nullptr, white, column + i);
            return;
        }
        look = !FramedGroupAvx2<Mode, Bright, false>(fd, k, u, v, lane, out + i, bv, nullptr, white, column + i) &&
               reach != nullptr;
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

struct FramedRowPick {
    template <int Mode>
    static FramedRowBlend For(bool bright) {
        if constexpr (Mode == BLEND_NONE || Mode == BLEND_ALPHA || Mode == BLEND_ADD)
            if (SimdLevel() >= kSimdAvx512)
                return bright ? &SampleRowFramedAvx512<Mode, true> : &SampleRowFramedAvx512<Mode, false>;
        return bright ? &SampleRowFramedAvx2<Mode, true> : &SampleRowFramedAvx2<Mode, false>;
    }
};

}  // namespace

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

// The positions of a row of a projective draw without a division per
// pixel, for the framed sampler. Each group of eight pixels works out the
// picture coordinates at its first pixel and eight pixels on, in double as
// ProjectedRowAvx2 does; in between they are interpolated in integers, in
// units of 2^-20 texel (12.20 from half a texel up and left, the origin of
// the bilinear footprints). The top-left texel and the 7-bit weights of a
// sample are bits 13 and up of that. From a bound on how far the
// interpolation can lie from the coordinates the one-pixel loop works out
// (the rounding of both, and the curve of the map between the two points),
// every sample is known to take the same texels and weights as there,
// except near the edge of a weight step: there the group is worked out
// pixel by pixel as before. So the samples are those of the one-pixel loop
// to the bit.
struct SteppedRow {
    bool on = false;
    // u (lanes 0, 2) and v (lanes 1, 3) at the two points: the numerators'
    // and the denominator's coefficients, per lane.
    __m256d num0, num1py, num2, den0, den1py, den2;
    // A position is sure when its fraction below the weights lies at least
    // this many units from a step (more than the interpolation can be off).
    int sure = 0;
};

// The most units of doubt for a stepped row (a sample is then not sure at
// 2 * 64 / 8192 of the places).
constexpr int kMostDoubt = 64;

__attribute__((target("avx2"))) SteppedRow MakeSteppedRow(const Mat3& inv, int x, double py, int n) {
    SteppedRow row;
    // Every point a group works out lies in [lo, hi].
    const double lo = x + 0.5, hi = x + n + 8.5;
    double k[3];
    for (int r = 0; r < 3; ++r) k[r] = inv.m[r][1] * py + inv.m[r][2];
    const double a2 = inv.m[2][0];
    const double low = std::min(a2 * lo + k[2], a2 * hi + k[2]);
    if (!(low > 1e-6)) return row;
    // Along the row u and v are monotone: their ends bound them.
    double most = 0;
    for (int r = 0; r < 2; ++r)
        for (double px : {lo, hi}) most = std::max(most, std::fabs((inv.m[r][0] * px + k[r]) / (a2 * px + k[2])));
    if (!(most < 1000)) return row;  // within 12.20
    const double du = inv.m[0][0] * k[2] - a2 * k[0], dv = inv.m[1][0] * k[2] - a2 * k[1];
    const double slope = std::max(std::fabs(du), std::fabs(dv)) / (low * low);
    if (!(slope < 16)) return row;  // eight pixels' change times seven within 32 bits
    // The double rounding of a coordinate: three roundings in each sum, one
    // in the division and one in taking half a texel off (twice over).
    const double far = std::max(std::fabs(lo), std::fabs(hi));
    auto sum = [&](int r) {
        return std::fabs(inv.m[r][0]) * far + std::fabs(inv.m[r][1] * py) + std::fabs(inv.m[r][2]);
    };
    const double rounding =
        0x1p-50 * (std::max(sum(0), sum(1)) + most * sum(2)) / low + 0x1p-50 * (most + 1);
    // Between the two points the map leaves the straight line by at most
    // k (8 - k) / 2 times its second derivative, 2 |a2| |du| / sw^3.
    const double curve = 16 * std::fabs(a2) * std::max(std::fabs(du), std::fabs(dv)) / (low * low * low);
    // The interpolation: half a unit at each point, one for the floor.
    const double units = 1.5 + 0x1p20 * (2 * rounding + curve);
    if (!(units < kMostDoubt - 1)) return row;
    row.on = true;
    row.sure = static_cast<int>(std::floor(units)) + 1;
    row.num0 = _mm256_setr_pd(inv.m[0][0], inv.m[1][0], inv.m[0][0], inv.m[1][0]);
    const __m256d pyv = _mm256_set1_pd(py);
    row.num1py = _mm256_mul_pd(_mm256_setr_pd(inv.m[0][1], inv.m[1][1], inv.m[0][1], inv.m[1][1]), pyv);
    row.num2 = _mm256_setr_pd(inv.m[0][2], inv.m[1][2], inv.m[0][2], inv.m[1][2]);
    row.den0 = _mm256_set1_pd(inv.m[2][0]);
    row.den1py = _mm256_mul_pd(_mm256_set1_pd(inv.m[2][1]), pyv);
    row.den2 = _mm256_set1_pd(inv.m[2][2]);
    return row;
}

// The points of a stepped row at columns x and x + 8 (relative to the
// origin, pixel centres): u and v at each, rounded to whole units; false
// when one lies outside 12.20.
__attribute__((target("avx2"))) inline bool PointsAvx2(const SteppedRow& row, int x, int32_t (&out)[4]) {
    const double first = static_cast<double>(x) + 0.5;
    const __m256d px = _mm256_setr_pd(first, first, first + 8.0, first + 8.0);
    const __m256d num = _mm256_add_pd(_mm256_add_pd(_mm256_mul_pd(row.num0, px), row.num1py), row.num2);
    const __m256d den = _mm256_add_pd(_mm256_add_pd(_mm256_mul_pd(row.den0, px), row.den1py), row.den2);
    const __m256d units =
        _mm256_sub_pd(_mm256_mul_pd(_mm256_div_pd(num, den), _mm256_set1_pd(0x1p20)), _mm256_set1_pd(0x1p19));
    // The double values are what is converted, so they are the ones checked.
    const __m256d size = _mm256_andnot_pd(_mm256_set1_pd(-0.0), units);
    if (_mm256_movemask_pd(_mm256_cmp_pd(size, _mm256_set1_pd(0x1p30), _CMP_LT_OQ)) != 15) return false;
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm256_cvtpd_epi32(units));
    return true;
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

// The pixels [begin, end) of a stepped row (x its first column relative to
// the origin) of SampleProjectiveFramedAvx2, in groups of eight from begin:
// group g interpolates between the points at begin + 8 g and eight pixels
// on, so a run of groups divides once for every two. Stretches of white
// target pixels and of samples reading only transparent texels are skipped
// a whole number of groups at a time. Same samples as the one-pixel loop.
template <int Mode, bool Bright>
__attribute__((target("avx2"))) void SteppedFramedRowAvx2(const FramedDraw& fd, const SteppedRow& row,
                                                          const ProjectedRowAvx2& map, int w, int h, int x,
                                                          const ProjectiveRowBounds& bounds, double most,
                                                          uint32_t* out, uint32_t* keep, uint64_t* white,
                                                          int column) {
    const int begin = bounds.begin, end = bounds.end;
    const __m256i lane = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    const __m256i fracMask = _mm256_set1_epi32(8191), sure = _mm256_set1_epi32(row.sure);
    const __m256i band = _mm256_set1_epi32(2 * row.sure);
    const __m256i before = _mm256_set1_epi32(-129);
    const __m256i lastU = _mm256_set1_epi32(128 * w), lastV = _mm256_set1_epi32(128 * h);
    const __m256i corner = _mm256_set1_epi32(128);
    const __m256i all = _mm256_set1_epi32(-1);
    const uint8_t* reach = most > 0 ? fd.reach : nullptr;
    const uint32_t reachStride = static_cast<uint32_t>(fd.stride);
    // The interpolated footprint of a pixel may be the exact one's
    // neighbour: its reach less one holds for the exact one.
    const double perMost = reach != nullptr ? 1.0 / most : 0.0;
    // The points at pixel `at` and eight pixels on (u and v at each).
    constexpr int kNone = -1000000;
    int at = kNone;
    alignas(16) int32_t c[4] = {};
    // The points at pixel k and eight pixels on into o; false when one lies
    // outside 12.20. A run of groups divides once for every two.
    auto points = [&](int k, int32_t* o) __attribute__((target("avx2"))) {
        if (at == k) {
            std::memcpy(o, c, sizeof c);
            return true;
        }
        if (at + 8 == k) {
            o[0] = c[2];
            o[1] = c[3];
            if (!PointsAvx2(row, x + k + 8, c)) {
                at = kNone;
                return false;
            }
            at = k + 8;
            o[2] = c[0];
            o[3] = c[1];
            return true;
        }
        if (!PointsAvx2(row, x + k, c)) {
            at = kNone;
            return false;
        }
        at = k;
        std::memcpy(o, c, sizeof c);
        return true;
    };
    bool look = reach != nullptr;
    for (int i = begin; i < end;) {
        const int left = end - i;
        if (white != nullptr && (WhiteBits8(white, column + i) & 1u) != 0) {
            // White pixels stay as they are.
            i += WhiteRun(white, column + i, left);
            look = reach != nullptr;
            continue;
        }
        alignas(16) int32_t p[4];
        bool stepped = points(i, p);
        if (look && stepped) {
            look = false;
            const int fx = ((p[0] >> 13) + 128) >> 7, fy = ((p[1] >> 13) + 128) >> 7;
            if (fx >= 0 && fy >= 0 && fx <= w && fy <= h) {
                const int dist = reach[static_cast<uint32_t>(fy) * reachStride + static_cast<uint32_t>(fx)];
                if (dist >= 3) {
                    const int skip = static_cast<int>(std::min((dist - 2.01) * perMost, 1e9)) + 1;
                    i += skip;
                    // Look again only after a long stride.
                    look = skip >= 8;
                    continue;
                }
            }
        }
        __m256i live = left >= 8 ? all : _mm256_cmpgt_epi32(_mm256_set1_epi32(left), lane);
        __m256i U, V;
        if (stepped) {
            const __m256i u0 = _mm256_set1_epi32(p[0]), v0 = _mm256_set1_epi32(p[1]);
            const __m256i du = _mm256_sub_epi32(_mm256_set1_epi32(p[2]), u0);
            const __m256i dv = _mm256_sub_epi32(_mm256_set1_epi32(p[3]), v0);
            const __m256i pu = _mm256_add_epi32(u0, _mm256_srai_epi32(_mm256_mullo_epi32(du, lane), 3));
            const __m256i pv = _mm256_add_epi32(v0, _mm256_srai_epi32(_mm256_mullo_epi32(dv, lane), 3));
            // Not sure: the fraction below the weights less than row.sure
            // from a step.
            const __m256i nearU = _mm256_cmpgt_epi32(band, _mm256_and_si256(_mm256_add_epi32(pu, sure), fracMask));
            const __m256i nearV = _mm256_cmpgt_epi32(band, _mm256_and_si256(_mm256_add_epi32(pv, sure), fracMask));
            if (_mm256_testz_si256(_mm256_or_si256(nearU, nearV), live)) {
                // In 1/128 texel: the top-left texel from -1 to the last
                // one touches the picture (as all do well inside).
                const __m256i qu = _mm256_srai_epi32(pu, 13), qv = _mm256_srai_epi32(pv, 13);
                if (i < bounds.innerBegin || i + 8 > bounds.innerEnd) {
                    const __m256i inside = _mm256_and_si256(
                        _mm256_and_si256(_mm256_cmpgt_epi32(qu, before), _mm256_cmpgt_epi32(lastU, qu)),
                        _mm256_and_si256(_mm256_cmpgt_epi32(qv, before), _mm256_cmpgt_epi32(lastV, qv)));
                    live = _mm256_and_si256(live, inside);
                }
                U = _mm256_slli_epi32(_mm256_add_epi32(qu, corner), 9);
                V = _mm256_slli_epi32(_mm256_add_epi32(qv, corner), 9);
            } else {
                stepped = false;
            }
        }
        if (!stepped) ExactGroupAvx2(map, x + i, w, h, live, U, V);
        uint32_t* const o = out + i;
        uint32_t* const kept = keep == nullptr ? nullptr : keep + i;
        const int col = column + i;
        i += 8;
        if (_mm256_testz_si256(live, live)) {
            look = reach != nullptr;
            continue;
        }
        // Whole groups go without masked loads and stores.
        const bool read = _mm256_testc_si256(live, all)
                              ? FramedGroupAvx2<Mode, Bright, false>(fd, fd.k, U, V, live, o, fd.bv, kept, white, col)
                              : FramedGroupAvx2<Mode, Bright, true>(fd, fd.k, U, V, live, o, fd.bv, kept, white, col);
        look = !read && reach != nullptr;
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
    const __m512i fracMask = _mm512_set1_epi32(8191), sure = _mm512_set1_epi32(row.sure);
    const __m512i band = _mm512_set1_epi32(2 * row.sure);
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
                _mm512_cmpgt_epi32_mask(band, _mm512_and_si512(_mm512_add_epi32(pu, sure), fracMask));
            const __mmask16 nearV =
                _mm512_cmpgt_epi32_mask(band, _mm512_and_si512(_mm512_add_epi32(pv, sure), fracMask));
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

// SampleProjectiveRowAvx2 from a framed picture, the samples blended
// straight into out (the target row) as SampleRowFramedAvx2 blends them (x
// the row's first column relative to the origin, py the row's centre): a
// stepped row (MakeSteppedRow) by SteppedFramedRowAvx2 (or its AVX-512
// form), any other with each group of eight working out its own
// coordinates with ProjectRowAvx2's operations, so an added group over a
// white target costs neither. Like FinishSamplesAvx2, it reads the weights
// as 7 bits.
template <int Mode, bool Bright>
__attribute__((target("avx2"))) void SampleProjectiveFramedAvx2(const FramedDraw& fd, int w, int h, const Mat3& inv,
                                                                int x, double py, int n, uint32_t* out,
                                                                uint32_t* keep, uint64_t* white, int column) {
    const __m256i lane = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    const ProjectedRowAvx2 map(inv, py);
    const ProjectiveRowBounds bounds = BoundProjectiveRow(inv, x, py, n, w, h);
    // Empty stretches are skipped with a reach and a bound on the steps.
    const double most = fd.reach != nullptr ? bounds.most : 0.0;
    const uint32_t reachStride = static_cast<uint32_t>(fd.stride);
    bool look = most > 0;
    if (Mode != BLEND_ADD || keep != nullptr) white = nullptr;
    const SteppedRow stepped = referenceSampling ? SteppedRow{} : MakeSteppedRow(inv, x, py, n);
    if (stepped.on) {
        if constexpr (Mode == BLEND_NONE || Mode == BLEND_ALPHA || Mode == BLEND_ADD)
            if (SimdLevel() >= kSimdAvx512) {
                SteppedFramedRowAvx512<Mode, Bright>(fd, stepped, map, w, h, x, bounds, most, out, keep, white,
                                                     column);
                return;
            }
        SteppedFramedRowAvx2<Mode, Bright>(fd, stepped, map, w, h, x, bounds, most, out, keep, white, column);
        return;
    }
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
        if (white != nullptr) {
            // White pixels stay as they are.
            const int run = WhiteRun(white, column + i, n - i);
            if (run > 0) {
                i += run;
                look = most > 0;
                continue;
            }
        }
        __m256i live = _mm256_cmpgt_epi32(_mm256_set1_epi32(n - i), lane);
        if (Mode == BLEND_ADD && keep == nullptr && white == nullptr) {
            const __m256i dv = _mm256_maskload_epi32(reinterpret_cast<const int*>(out + i), live);
            if (SaturatedAvx2(dv, live)) {
                i += 8;
                continue;
            }
        }
        __m256i U, V;
        ExactGroupAvx2(map, x + i, w, h, live, U, V);
        i += 8;
        look = most > 0;
        if (_mm256_testz_si256(live, live)) continue;
        // Whole groups go without masked loads and stores (slow on some
        // processors); the pixels are the same.
        uint32_t* const kept = keep == nullptr ? nullptr : keep + i - 8;
        const bool read = _mm256_testc_si256(live, _mm256_set1_epi32(-1))
                              ? FramedGroupAvx2<Mode, Bright, false>(fd, fd.k, U, V, live, out + i - 8, fd.bv, kept,
                                                                     white, column + i - 8)
                              : FramedGroupAvx2<Mode, Bright, true>(fd, fd.k, U, V, live, out + i - 8, fd.bv, kept,
                                                                    white, column + i - 8);
        look = !read && most > 0;
    }
}

struct ProjectiveFramedPick {
    template <int Mode>
    static ProjectiveFramedBlend For(bool bright) {
        return bright ? &SampleProjectiveFramedAvx2<Mode, true> : &SampleProjectiveFramedAvx2<Mode, false>;
    }
};

FramedRowBlend FramedRowFor(const BlendSetup& b) { return ForBlendMode<FramedRowPick>(b); }

ProjectiveFramedBlend ProjectiveFramedFor(const BlendSetup& b) { return ForBlendMode<ProjectiveFramedPick>(b); }

void SampleRowStoreAvx2(const uint32_t* data, int stride, int w, int h, int32_t U, int32_t V, int32_t a, int32_t d,
                        int n, uint32_t texelOr, uint32_t* out, const BlendSetup& blend) {
    SampleRowAvx2<kStoreSamples, false>(data, stride, w, h, U, V, a, d, n, texelOr, out, blend);
}

void SampleRowAddAvx2(const uint32_t* data, int stride, int w, int h, int32_t U, int32_t V, int32_t a, int32_t d,
                      int n, uint32_t texelOr, uint32_t* out, const BlendSetup& blend) {
    SampleRowAvx2<BLEND_ADD, false>(data, stride, w, h, U, V, a, d, n, texelOr, out, blend);
}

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
    MakeReach(framed.data(), w, h, image.reach);
    return image.reach.data();
}

}  // namespace plat
#endif
