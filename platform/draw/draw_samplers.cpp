// The gather samplers of the turned, scaled and four-corner draws (AVX2):
// bilinear samples of eight pixels at a time with the arithmetic of
// Bilinear, gathered from the picture itself (no frame) and stored or added
// into the target row, for the affine rows and for the rows of a projective
// draw from the coordinates ProjectRowAvx2 works out. The samplers of a
// framed copy are in draw_framed.cpp and draw_framed_avx512.cpp.
#if !defined(__clang__)  // clang has no such pragma and builds at the preset's level
#pragma GCC push_options
#if !defined(__SANITIZE_ADDRESS__)  // under the sanitizers the build's own level (CMakeLists.txt)
#pragma GCC optimize("O3")
#endif
#endif

#include <cstdint>

#include "platform/draw/draw_samplers.h"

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

}  // namespace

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
// up to 8 in each): the pixels of the one-pixel loop of draw_projective.cpp,
// to out (room for n rounded up to 8).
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

void SampleRowStoreAvx2(const uint32_t* data, int stride, int w, int h, int32_t U, int32_t V, int32_t a, int32_t d,
                        int n, uint32_t texelOr, uint32_t* out, const BlendSetup& blend) {
    SampleRowAvx2<kStoreSamples, false>(data, stride, w, h, U, V, a, d, n, texelOr, out, blend);
}

void SampleRowAddAvx2(const uint32_t* data, int stride, int w, int h, int32_t U, int32_t V, int32_t a, int32_t d,
                      int n, uint32_t texelOr, uint32_t* out, const BlendSetup& blend) {
    SampleRowAvx2<BLEND_ADD, false>(data, stride, w, h, U, V, a, d, n, texelOr, out, blend);
}

}  // namespace plat
#endif

#if !defined(__clang__)  // the level above ends here, also in a batch of sources
#pragma GCC pop_options
#endif
