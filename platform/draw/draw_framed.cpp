// The framed samplers of the turned, scaled and four-corner draws (AVX2):
// bilinear samples of eight pixels at a time from a picture's framed copy,
// blended straight into the target row, for the affine rows and the rows of
// a projective draw (stepped along an integer span, or worked out group by
// group), skipping the target's white pixels and the stretches that read
// transparent texels only (draw_skips.cpp). The sixteen-pixel affine rows of
// the plain, alpha and added modes are in draw_framed_avx512.cpp.
#if !defined(__clang__)  // clang has no such pragma and builds at the preset's level
#pragma GCC push_options
#if !defined(__SANITIZE_ADDRESS__)  // under the sanitizers the build's own level (CMakeLists.txt)
#pragma GCC optimize("O3")
#endif
#endif

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "platform/draw/draw_samplers.h"

#if defined(__x86_64__)
namespace plat {
namespace {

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

// The sampler's constants and the vectors of its blend, once per draw.
__attribute__((target("avx2"))) void PrepareFramedAvx2(FramedDraw& fd, const BlendSetup& blend) {
    fd.k = MakeFramedConstants(fd.stride);
    fd.bv = MakeBlendVectors(blend);
}

}  // namespace

void PrepareFramedDraw(FramedDraw& fd, Image& image, const PixelView& v, const BlendSetup& bs,
                       const BlendSetup& reachFor) {
    const std::vector<uint64_t>& f = FramedPairs(image);
    fd.stride = v.width + 2;
    fd.frame = f.data();
    // The slack after the frame.
    fd.zeroBlock = static_cast<uint32_t>(fd.stride * (v.height + 2));
    fd.reach = FramedReach(image, f, v.width, v.height, reachFor);
    // A reach (a byte a footprint) of at most half a first-level data cache
    // stays in it.
    fd.fetchReach = static_cast<int64_t>(fd.stride) * (v.height + 1) > 16384;
    PrepareFramedAvx2(fd, bs);
}

namespace {

// The lane and group steps of `st` for samples stepping by (a, d).
__attribute__((target("avx2"))) inline void SetStepLanesAvx2(FramedSteps& st, int32_t a, int32_t d) {
    const __m256i lane = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    st.laneU = _mm256_mullo_epi32(lane, _mm256_set1_epi32(a));
    st.laneV = _mm256_mullo_epi32(lane, _mm256_set1_epi32(d));
    st.stepU = _mm256_set1_epi32(static_cast<int32_t>(static_cast<uint32_t>(a) * 8u));
    st.stepV = _mm256_set1_epi32(static_cast<int32_t>(static_cast<uint32_t>(d) * 8u));
}

}  // namespace

__attribute__((target("avx2"))) void SetFramedStepsAvx2(FramedSteps& st, int32_t a, int32_t d, int32_t most,
                                                        bool reach) {
    st = FramedSteps{};
    SetStepLanesAvx2(st, a, d);
    if (reach) {
        st.perReachStep = PerReachStep(std::max(most, 1));
        // ReachSkip grows with the reach.
        st.groupReach = 1;
        while (st.groupReach < 256 && ReachSkip(st.perReachStep, st.groupReach) < 8) ++st.groupReach;
    }
}

namespace {

// True when all eight target pixels (the live lanes of them) are white
// and opaque: adding to such a pixel gives the pixel itself.
__attribute__((target("avx2"))) inline bool SaturatedAvx2(const __m256i& dv, const __m256i& live) {
    const __m256i full = _mm256_cmpeq_epi32(dv, _mm256_set1_epi32(-1));
    return _mm256_testc_si256(full, live);
}

// How a group of eight takes its lanes: all eight live (kWholeGroup); only
// the `live` ones sampled, loaded and stored (kMaskedGroup); or only the
// live ones sampled while all eight target pixels are loaded and stored
// (kLiveInRow: the pixels all lie in the target's row, the dead lanes read
// the zero block and so store what they loaded, and a masked store costs
// several times a plain one).
constexpr int kWholeGroup = 0, kMaskedGroup = 1, kLiveInRow = 2;

// Eight bilinear samples of a framed picture from (u, v) (16.16 from the
// frame's corner), the lanes taken as Tail says (the dead ones read the zero
// block and change nothing), blended into out and, with `keep`, stored
// there too (where samples are not all 0). Returns false when every texel
// read is 0 (out is then left as it is), and for an added or alpha-blended
// group of a small parameter when it puts 0 over the target everywhere (out
// is then as it was, opaque targets holding only opaque pixels): the texels
// read are then as good as transparent (see DimLevel).
//
// Block k of the four holds samples k and k + 4 in its two lanes, each as
// its texels (x, y), (x, y + 1), (x + 1, y), (x + 1, y + 1). One byte
// shuffle pairs each channel's texels above and below each other, so
// maddubs with the weights (wy - 128, -wy) gives minus the vertical step,
// and madd with (wx - 128, -wx) the horizontal step of Bilinear in 32 bits.
// With `white` (an added draw's white bits of the row, keep nullptr) the
// pixels the group leaves white are marked there, `column` the target
// column of out. Level: all eight samples lie on one row of footprints, at
// the frame index levelRow of its start and with the weights levelWv of
// every channel's (wy - 128, -wy), made once for the run.
template <int ModeAgain, bool Bright, int Tail, bool Level = false, bool Cells = false>
__attribute__((target("avx2"), SAMPLER_INLINE)) inline bool FramedGroupAvx2(const FramedDraw& fd,
                                                                          const FramedConstants& k, __m256i u,
                                                                          __m256i v, __m256i live, uint32_t* out,
                                                                          const BlendVectors& bv,
                                                                          uint32_t* keep = nullptr,
                                                                          uint64_t* white = nullptr, int column = 0,
                                                                          __m256i levelWv = __m256i{},
                                                                          __m256i levelRow = __m256i{}) {
    constexpr int Mode = BaseMode(ModeAgain);
    constexpr bool Again = (ModeAgain & kAgain) != 0;
    const __m256i zero = _mm256_setzero_si256();
    int* dp = reinterpret_cast<int*>(out);
    auto loadTarget = [&]() __attribute__((target("avx2"))) {
        return Tail == kMaskedGroup ? _mm256_maskload_epi32(dp, live)
                                    : _mm256_loadu_si256(reinterpret_cast<const __m256i*>(dp));
    };
    const uint32_t liveBits =
        Tail != kWholeGroup ? static_cast<uint32_t>(_mm256_movemask_ps(_mm256_castsi256_ps(live))) : 0xFFu;
    __m256i dv = zero;
    // Adding to a white target gives the target.
    if constexpr (Mode == BLEND_ADD) {
        dv = loadTarget();
        if (keep == nullptr && SaturatedAvx2(dv, Tail != kWholeGroup ? live : _mm256_set1_epi32(-1))) {
            if (white != nullptr) MarkWhite(white, column, liveBits);
            return true;
        }
    }
    // x in the low and y in the high half of each lane: the block index.
    __m256i idxv;
    if constexpr (Level) {
        idxv = _mm256_add_epi32(_mm256_srli_epi32(u, 16), levelRow);
    } else {
        const __m256i pos = _mm256_blend_epi16(_mm256_srli_epi32(u, 16), v, 0xAA);
        idxv = _mm256_madd_epi16(pos, k.strideMul);
    }
    if constexpr (Tail != kWholeGroup)
        idxv = _mm256_blendv_epi8(_mm256_set1_epi32(static_cast<int>(fd.zeroBlock)), idxv, live);
    const uint64_t* frame = fd.frame;
    // Set on every path below (zeroed first for compilers that cannot tell).
    __m256i r0 = _mm256_setzero_si256(), r1 = r0, r2 = r0, r3 = r0;
    bool loaded = false;
    if constexpr (Cells && Tail == kWholeGroup) {
        // A magnified row crosses a texel cell's edge at most once on
        // each axis within a group: when each of its eight samples lies in
        // the first's cell or the last's, the two cells' texels are loaded
        // once each and handed to the samples that lie in them (the same
        // texels as loading each sample's).
        const uint32_t first = static_cast<uint32_t>(_mm256_cvtsi256_si32(idxv));
        const uint32_t last = static_cast<uint32_t>(_mm256_extract_epi32(idxv, 7));
        const __m256i inFirst = _mm256_cmpeq_epi32(idxv, _mm256_set1_epi32(static_cast<int>(first)));
        const __m256i inEither =
            _mm256_or_si256(inFirst, _mm256_cmpeq_epi32(idxv, _mm256_set1_epi32(static_cast<int>(last))));
        if (_mm256_movemask_epi8(inEither) == -1) {
            const __m256i cellFirst =
                _mm256_broadcastsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(frame + first)));
            const __m256i cellLast =
                _mm256_broadcastsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(frame + last)));
            // Block j holds samples j and j + 4.
            auto pick = [&](int j) __attribute__((target("avx2"))) {
                const __m256i lanes = _mm256_setr_epi32(j, j, j, j, j + 4, j + 4, j + 4, j + 4);
                return _mm256_blendv_epi8(cellLast, cellFirst, _mm256_permutevar8x32_epi32(inFirst, lanes));
            };
            r0 = pick(0);
            r1 = pick(1);
            r2 = pick(2);
            r3 = pick(3);
            loaded = true;
        }
    }
    if (!loaded) {
        alignas(32) uint32_t idx[8];
        _mm256_store_si256(reinterpret_cast<__m256i*>(idx), idxv);
        r0 = LoadBlockPairAvx2(frame + idx[0], frame + idx[4]);
        r1 = LoadBlockPairAvx2(frame + idx[1], frame + idx[5]);
        r2 = LoadBlockPairAvx2(frame + idx[2], frame + idx[6]);
        r3 = LoadBlockPairAvx2(frame + idx[3], frame + idx[7]);
    }
    const __m256i any = _mm256_or_si256(_mm256_or_si256(r0, r1), _mm256_or_si256(r2, r3));
    if (_mm256_testz_si256(any, any)) return false;
    const __m256i wx = _mm256_and_si256(_mm256_srli_epi32(u, 9), k.m127);
    // Per sample: (wx - 128, -wx) as 16-bit halves; (wy - 128, -wy) as the
    // two bytes of the low half (128 - 255 * wy).
    const __m256i wh = _mm256_add_epi32(_mm256_sub_epi32(wx, _mm256_slli_epi32(wx, 16)), k.hBias);
    auto bilinear = [&](__m256i r, __m256i wvK, __m256i whK) __attribute__((target("avx2"))) {
        const __m256i vert = _mm256_maddubs_epi16(_mm256_shuffle_epi8(r, k.order), wvK);
        return _mm256_srai_epi32(_mm256_add_epi32(_mm256_madd_epi16(vert, whK), k.round), 14);
    };
    __m256i b0, b1, b2, b3;
    if constexpr (Level) {
        b0 = bilinear(r0, levelWv, _mm256_shuffle_epi32(wh, 0x00));
        b1 = bilinear(r1, levelWv, _mm256_shuffle_epi32(wh, 0x55));
        b2 = bilinear(r2, levelWv, _mm256_shuffle_epi32(wh, 0xAA));
        b3 = bilinear(r3, levelWv, _mm256_shuffle_epi32(wh, 0xFF));
    } else {
        const __m256i wy = _mm256_and_si256(_mm256_srli_epi32(v, 9), k.m127);
        const __m256i wv = _mm256_sub_epi16(_mm256_add_epi16(wy, k.c128), _mm256_slli_epi16(wy, 8));
        b0 = bilinear(r0, _mm256_shuffle_epi8(wv, k.spread[0]), _mm256_shuffle_epi32(wh, 0x00));
        b1 = bilinear(r1, _mm256_shuffle_epi8(wv, k.spread[1]), _mm256_shuffle_epi32(wh, 0x55));
        b2 = bilinear(r2, _mm256_shuffle_epi8(wv, k.spread[2]), _mm256_shuffle_epi32(wh, 0xAA));
        b3 = bilinear(r3, _mm256_shuffle_epi8(wv, k.spread[3]), _mm256_shuffle_epi32(wh, 0xFF));
    }
    // Channels of samples 0, 1 | 4, 5 and 2, 3 | 6, 7 as 16-bit lanes: the
    // order of unpacklo / unpackhi of the packed samples.
    const __m256i sLo = _mm256_packs_epi32(b0, b1), sHi = _mm256_packs_epi32(b2, b3);
    const __m256i sv = _mm256_packus_epi16(sLo, sHi);
    if (keep != nullptr) {
        if constexpr (Tail != kWholeGroup)
            _mm256_maskstore_epi32(reinterpret_cast<int*>(keep), live, sv);
        else
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(keep), sv);
    }
    const __m256i isZero = _mm256_cmpeq_epi32(sv, zero);
    if constexpr (Mode != BLEND_ADD) dv = loadTarget();
    // What the samples put over the target: for an added draw the bytes
    // added (over), for an alpha-blended or plain one their 16-bit lanes (lo,
    // hi) and what stays of the target's (keepLo, keepHi: 255 - their alpha).
    __m256i over = sv, lo = sLo, hi = sHi, keepLo = zero, keepHi = zero;
    bool changed = true;
    if constexpr (Mode == BLEND_ADD || Mode == BLEND_ALPHA || Mode == BLEND_NONE) {
        // BlendLanesAvx2's arithmetic for these modes, with MulDiv255Avx2;
        // ADD saturates on the packed bytes.
        if constexpr (Bright) {
            lo = MulDiv255Avx2(lo, bv.bright16, k.c128, k.c257);
            hi = MulDiv255Avx2(hi, bv.bright16, k.c128, k.c257);
        }
        if constexpr (Mode == BLEND_ADD) {
            if (!bv.fullParam) {
                lo = MulDiv255Avx2(lo, bv.p16, k.c128, k.c257);
                hi = MulDiv255Avx2(hi, bv.p16, k.c128, k.c257);
            }
            if (Bright || !bv.fullParam) {
                over = _mm256_packus_epi16(lo, hi);
                changed = !_mm256_testz_si256(over, over);
            }
        } else {
            // div255(s * 255) is s.
            if (Mode == BLEND_ALPHA && !bv.fullParam) {
                lo = MulDiv255Avx2(lo, bv.p16, k.c128, k.c257);
                hi = MulDiv255Avx2(hi, bv.p16, k.c128, k.c257);
                // Nothing over: the target's pixels times 255 / 255.
                const __m256i any = _mm256_or_si256(lo, hi);
                changed = !_mm256_testz_si256(any, any);
            }
            keepLo = _mm256_sub_epi16(k.c255, AlphaLanes(lo));
            keepHi = _mm256_sub_epi16(k.c255, AlphaLanes(hi));
        }
    }
    // The samples blended over the pixels p (those of zero samples left as
    // they are).
    auto blendOver = [&](__m256i p) __attribute__((target("avx2"))) {
        __m256i r;
        if constexpr (Mode == BLEND_ADD) {
            r = _mm256_adds_epu8(p, over);
        } else if constexpr (Mode == BLEND_ALPHA || Mode == BLEND_NONE) {
            r = _mm256_packus_epi16(
                _mm256_add_epi16(lo, MulDiv255Avx2(_mm256_unpacklo_epi8(p, zero), keepLo, k.c128, k.c257)),
                _mm256_add_epi16(hi, MulDiv255Avx2(_mm256_unpackhi_epi8(p, zero), keepHi, k.c128, k.c257)));
        } else {
            r = _mm256_packus_epi16(
                BlendLanesAvx2<Mode, Bright>(sLo, _mm256_unpacklo_epi8(p, zero), bv.p16, bv.bright16),
                BlendLanesAvx2<Mode, Bright>(sHi, _mm256_unpackhi_epi8(p, zero), bv.p16, bv.bright16));
        }
        return _mm256_blendv_epi8(_mm256_or_si256(r, bv.destOr), p, isZero);
    };
    __m256i r = blendOver(dv);
    // A draw that came again straight after itself blends them again.
    if constexpr (Again)
        for (int t = 1; t < fd.times; ++t) r = blendOver(r);
    if constexpr (Tail == kMaskedGroup)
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
    return changed;
}

// Fetches into the cache, for the group from (Ui, Vi) stepping by (ua, ud),
// the texels of its first and sixth samples and the reach of its first a
// few rows down (fd.aheadU, fd.aheadV on), where they lie in the frame: a
// turned row reads texels that the rows before it did not, and the rows
// below come soon after this one.
__attribute__((target("avx2"), SAMPLER_INLINE)) inline void FetchRowsAhead(const FramedDraw& fd, const uint8_t* reach,
                                                                         uint32_t Ui, uint32_t Vi, uint32_t ua,
                                                                         uint32_t ud) {
    const uint64_t stride = static_cast<uint32_t>(fd.stride);
    auto at = [&](uint32_t u, uint32_t v) { return (v >> 16) * stride + (u >> 16); };
    const uint32_t pu = Ui + fd.aheadU, pv = Vi + fd.aheadV;
    const uint64_t first = at(pu, pv), sixth = at(pu + 5 * ua, pv + 5 * ud);
    if (first < fd.zeroBlock) {
        _mm_prefetch(reinterpret_cast<const char*>(fd.frame + first), _MM_HINT_T0);
        if (reach != nullptr) FetchReachAhead(reach, static_cast<uint32_t>(fd.stride), pu, pv);
    }
    if (sixth < fd.zeroBlock) _mm_prefetch(reinterpret_cast<const char*>(fd.frame + sixth), _MM_HINT_T0);
}

// The run of n samples from (U, V) (16.16 from the frame's corner),
// stepping by (a, d), blended into out. With a reach, a sample that lies
// `dist` footprints from any footprint touching a visible texel starts a
// stretch of samples that all read transparent texels only (each moves
// less than dist footprints from it on either axis); those stretches are
// looked for at the run's start, past white pixels and after each group of
// eight that read nothing, and skipped when they hold the group (a reach
// byte costs less than the group's texels, and a line of a sparse picture
// is followed by an empty stretch; a group that read something is most
// often followed by another).
// With Keep the samples are stored to keep too (0 where they read
// transparent texels only); its callers pass no white bits, so white pixels
// are sampled too. FramedRunT steps as `st` says (a straight four-corner
// row's stretch), SampleRowFramedT as the draw's steps do. Level: d is 0,
// so the run keeps to one row of footprints and one vertical weight.
// Cells: the draw is magnified (FramedDraw::cells), so a group's texels
// are loaded a cell at a time where they can be, and its reach is not
// fetched ahead (the next group's lies within a texel or two).
template <int Mode, bool Bright, bool Keep, bool Level = false, bool Cells = false>
__attribute__((target("avx2"), SAMPLER_INLINE)) inline void FramedRunT(const FramedDraw& fd, const FramedSteps& st,
                                                                     const uint8_t* reach, int32_t U, int32_t V,
                                                                     int32_t a, int32_t d, int n, uint32_t* out,
                                                                     uint64_t* white, int column, uint32_t* keep) {
    const BlendVectors& bv = fd.bv;
    const FramedConstants& k = fd.k;
    const __m256i lane = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    const __m256i laneU = Kept(st.laneU), laneV = Kept(st.laneV);
    const __m256i stepU = Kept(st.stepU), stepV = Kept(st.stepV);
    const uint32_t ua = static_cast<uint32_t>(a), ud = static_cast<uint32_t>(d);
    uint32_t Ui = static_cast<uint32_t>(U), Vi = static_cast<uint32_t>(V);
    __m256i u = _mm256_add_epi32(_mm256_set1_epi32(U), laneU);
    __m256i v = _mm256_add_epi32(_mm256_set1_epi32(V), laneV);
    const uint32_t stride = static_cast<uint32_t>(fd.stride);
    // A level run's samples share their row of footprints and its weight.
    __m256i levelWv{}, levelRow{};
    if constexpr (Level) {
        const int wy = static_cast<int>((static_cast<uint32_t>(V) >> 9) & 127);
        levelWv = _mm256_set1_epi16(static_cast<short>(128 - 255 * wy));
        levelRow = _mm256_set1_epi32(static_cast<int>((static_cast<uint32_t>(V) >> 16) * stride));
    }
    int i = 0;
    bool look = true;
    if (BaseMode(Mode) != BLEND_ADD) white = nullptr;
    // The run's own groups make white only pixels it has passed: a run
    // that starts with none white over it finds none as it goes.
    const bool whiteOver = white != nullptr && AnyWhite(white, column, n);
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
        if (whiteOver && (WhiteBits8(white, column + i) & 1u) != 0) {
            // White pixels stay as they are.
            if (!skipTo(WhiteRun(white, column + i, n - i))) return;
            look = true;
        }
        if (reach != nullptr && look) {
            const int dist = reach[(Vi >> 16) * stride + (Ui >> 16)];
            if (dist >= st.groupReach) {
                if (!skipTo(ReachSkip(st.perReachStep, dist))) return;
                continue;
            }
        }
        if (n - i < 8) {
            const __m256i live = _mm256_cmpgt_epi32(_mm256_set1_epi32(n - i), lane);
            // Into the target (its row ends at fd.rowEnd); a kept run's
            // column is not the target's.
            if (!Keep && column + i + 8 <= fd.rowEnd) {
                FramedGroupAvx2<Mode, Bright, kLiveInRow, Level>(fd, k, u, v, live, out + i, bv, nullptr, white,
                                                                 column + i, levelWv, levelRow);
                return;
            }
            FramedGroupAvx2<Mode, Bright, kMaskedGroup, Level>(fd, k, u, v, live, out + i, bv,
                                                               Keep ? keep + i : nullptr, white, column + i, levelWv,
                                                               levelRow);
            return;
        }
        if (!Cells && reach != nullptr && fd.fetchReach) FetchReachAhead(reach, stride, Ui + ua * 8u, Vi + ud * 8u);
        if (fd.ahead) FetchRowsAhead(fd, reach, Ui, Vi, ua, ud);
        look = !FramedGroupAvx2<Mode, Bright, kWholeGroup, Level, Cells>(fd, k, u, v, lane, out + i, bv,
                                                                  Keep ? keep + i : nullptr, white, column + i,
                                                                  levelWv, levelRow);
        i += 8;
        if (i >= n) return;
        Ui += ua * 8u;
        Vi += ud * 8u;
        u = _mm256_add_epi32(u, stepU);
        v = _mm256_add_epi32(v, stepV);
    }
}

// FramedRunT for a run that keeps to one row of footprints (d is 0): only
// the samples on that row's runs at reach 0 (fd.reachRuns) can change the
// target, and they are sampled without looking the reach up.
template <int Mode, bool Bright, bool Keep>
__attribute__((target("avx2"), SAMPLER_INLINE)) inline void FramedRowRunsT(const FramedDraw& fd,
                                                                         const FramedSteps& st, int32_t U,
                                                                         int32_t V, int32_t a, int32_t d, int n,
                                                                         uint32_t* out, uint64_t* white,
                                                                         int column, uint32_t* keep) {
    const uint32_t ua = static_cast<uint32_t>(a);
    ForReachRuns(fd.reachRuns, U, V, a, n, [&](int first, int count) __attribute__((target("avx2"))) {
        const int32_t Ur = static_cast<int32_t>(static_cast<uint32_t>(U) + static_cast<uint32_t>(first) * ua);
        FramedRunT<Mode, Bright, Keep, true>(fd, st, nullptr, Ur, V, a, d, count, out + first, white,
                                             column + first, Keep ? keep + first : nullptr);
    });
}

// FramedRunT for a run that keeps to one row of footprints (d is 0) and
// steps forwards along it (a > 0), the footprints at reach 0 of that row
// given as bits (fd.reachBits): each group of eight starts at the first
// sample from the end of the one before that lies on such a footprint
// (NextReachSample; the fewest groups that hold every sample able to change
// the target, the other samples of a group reading texels that change
// nothing), found as the row goes rather than by cutting the row into runs
// first: a row of a small draw of line art meets many short runs.
template <int Mode, bool Bright, bool Keep>
__attribute__((target("avx2"), SAMPLER_INLINE)) inline void FramedRowBitsT(const FramedDraw& fd,
                                                                         const FramedSteps& st, int32_t U,
                                                                         int32_t V, int32_t a, int n, uint32_t* out,
                                                                         uint64_t* white, int column,
                                                                         uint32_t* keep) {
    uint32_t words = 0;
    const uint64_t* const bits = ReachBitsRow(fd, V, words);
    if (bits == nullptr) return;
    const uint32_t row = static_cast<uint32_t>(V) >> 16;
    const BlendVectors& bv = fd.bv;
    const FramedConstants& k = fd.k;
    const __m256i lane = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    const __m256i laneU = Kept(st.laneU);
    const __m256i v = _mm256_set1_epi32(V);
    const int wy = static_cast<int>((static_cast<uint32_t>(V) >> 9) & 127);
    const __m256i levelWv = _mm256_set1_epi16(static_cast<short>(128 - 255 * wy));
    const __m256i levelRow = _mm256_set1_epi32(static_cast<int>(row * static_cast<uint32_t>(fd.stride)));
    if (BaseMode(Mode) != BLEND_ADD) white = nullptr;
    const uint32_t ua = static_cast<uint32_t>(a), u0 = static_cast<uint32_t>(U);
    for (int i = 0; (i = NextReachSample(bits, words, u0, ua, st.perReachStep, i, n)) < n;) {
        if (white != nullptr && (WhiteBits8(white, column + i) & 1u) != 0) {
            // White pixels stay as they are.
            i += WhiteRun(white, column + i, n - i);
            continue;
        }
        const uint32_t Ui = u0 + static_cast<uint32_t>(i) * ua;
        const __m256i u = _mm256_add_epi32(_mm256_set1_epi32(static_cast<int32_t>(Ui)), laneU);
        if (n - i < 8) {
            const __m256i live = _mm256_cmpgt_epi32(_mm256_set1_epi32(n - i), lane);
            // Into the target (its row ends at fd.rowEnd); a kept run's
            // column is not the target's.
            if (!Keep && column + i + 8 <= fd.rowEnd)
                FramedGroupAvx2<Mode, Bright, kLiveInRow, true>(fd, k, u, v, live, out + i, bv, nullptr, white,
                                                                column + i, levelWv, levelRow);
            else
                FramedGroupAvx2<Mode, Bright, kMaskedGroup, true>(fd, k, u, v, live, out + i, bv,
                                                                  Keep ? keep + i : nullptr, white, column + i,
                                                                  levelWv, levelRow);
            return;
        }
        if (fd.ahead) FetchRowsAhead(fd, nullptr, Ui, static_cast<uint32_t>(V), ua, 0);
        FramedGroupAvx2<Mode, Bright, kWholeGroup, true>(fd, k, u, v, lane, out + i, bv, Keep ? keep + i : nullptr,
                                                         white, column + i, levelWv, levelRow);
        i += 8;
    }
}

// A run stepping as `st` says: by the runs of its row of footprints when it
// keeps to one and the draw has them, else skipping by the reach.
template <int Mode, bool Bright, bool Keep>
__attribute__((target("avx2"), SAMPLER_INLINE)) inline void FramedRowT(const FramedDraw& fd, const FramedSteps& st,
                                                                     int32_t U, int32_t V, int32_t a, int32_t d,
                                                                     int n, uint32_t* out, uint64_t* white,
                                                                     int column, uint32_t* keep) {
    if (d == 0 && a > 0 && fd.reachBits != nullptr)
        FramedRowBitsT<Mode, Bright, Keep>(fd, st, U, V, a, n, out, white, column, keep);
    else if (d == 0 && fd.reachRuns != nullptr)
        FramedRowRunsT<Mode, Bright, Keep>(fd, st, U, V, a, d, n, out, white, column, keep);
    else if (d == 0)
        FramedRunT<Mode, Bright, Keep, true>(fd, st, fd.reach, U, V, a, d, n, out, white, column, keep);
    else if (fd.cells)
        FramedRunT<Mode, Bright, Keep, false, true>(fd, st, fd.reach, U, V, a, d, n, out, white, column, keep);
    else
        FramedRunT<Mode, Bright, Keep>(fd, st, fd.reach, U, V, a, d, n, out, white, column, keep);
}

template <int Mode, bool Bright, bool Keep>
__attribute__((target("avx2"))) void SampleRowFramedT(const FramedDraw& fd, int32_t U, int32_t V, int32_t a,
                                                      int32_t d, int n, uint32_t* out, uint64_t* white, int column,
                                                      uint32_t* keep) {
    FramedRowT<Mode, Bright, Keep>(fd, fd.steps, U, V, a, d, n, out, white, column, keep);
}

template <int Mode, bool Bright>
__attribute__((target("avx2"))) void SampleRowFramedAvx2(const FramedDraw& fd, int32_t U, int32_t V, int32_t a,
                                                         int32_t d, int n, uint32_t* out, const BlendSetup&,
                                                         uint64_t* white, int column) {
    SampleRowFramedT<Mode, Bright, false>(fd, U, V, a, d, n, out, white, column, nullptr);
}

template <int Mode, bool Bright>
__attribute__((target("avx2"))) void SampleRowFramedKeepAvx2(const FramedDraw& fd, int32_t U, int32_t V, int32_t a,
                                                             int32_t d, int n, uint32_t* out, uint32_t* keep) {
    SampleRowFramedT<Mode, Bright, true>(fd, U, V, a, d, n, out, nullptr, 0, keep);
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

struct FramedRowKeepPick {
    template <int Mode>
    static FramedRowKeep For(bool bright) {
        return bright ? &SampleRowFramedKeepAvx2<Mode, true> : &SampleRowFramedKeepAvx2<Mode, false>;
    }
};

// The modes whose samplers blend each sample fd.times times (AgainPick).
constexpr bool HasAgain(int mode) { return mode == BLEND_ALPHA || mode == BLEND_ADD; }

}  // namespace

// The pixels [begin, end) of a row of a projective draw on its integer span
// (x its first column relative to the origin), blended as
// SampleRowFramedAvx2 blends them, in the groups of eight of the span: the
// points of every group are worked out first, four at a time
// (SpanPointsAvx2), and each group steps between its two points, or is
// worked out as the reference does when they do not fit. Groups of white
// target pixels and of samples reading only transparent texels are skipped
// whole; any other group is sampled whole, so the pixels are those of the
// one-pixel loop on the same span. Made for rows that keep their samples
// (Keep), rows that skip the target's white pixels (White) and rows that do
// neither, so that each group carries only what its row uses.
template <int Mode, bool Bright, bool Keep, bool White>
__attribute__((target("avx2"))) void SpanFramedRowT(const FramedDraw& fd, const ProjectiveSpan& span,
                                                    const ProjectedRowAvx2& map, int w, int h, int x,
                                                    uint32_t* out, uint32_t* keep, uint64_t* white, int column) {
    if constexpr (!Keep) keep = nullptr;
    if constexpr (!White) white = nullptr;
    const int begin = span.begin, end = span.end;
    if (begin >= end) return;
    const __m256i lane = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    const __m256i before = _mm256_set1_epi32(-2);
    const __m256i lastU = _mm256_set1_epi32(w), lastV = _mm256_set1_epi32(h);
    const __m256i corner = _mm256_set1_epi32(65536);
    const __m256i all = _mm256_set1_epi32(-1);
    const uint8_t* reach = span.most > 0 ? fd.reach : nullptr;
    const uint32_t reachStride = static_cast<uint32_t>(fd.stride);
    // A sample k pixels on lies less than k * most texels from the group's
    // first on either axis, so its footprint less than k * most + 1
    // footprints from the first one's: while k * most + 1 < dist, fewer
    // than dist.
    const double perMost = reach != nullptr ? 1.0 / span.most : 0.0;
    // Two points eight pixels apart differ by at most 8 * most texels, so
    // while that is under 4096 every group of the row steps between its
    // points (SpanStepsFit holds for each).
    const bool stepsFit = span.most < 511.0;
    // The points of the groups and the one after the last (pu[g] that of
    // group g), worked out a stretch at a time as the groups come to them,
    // so that the groups passed over cost none: points [0, ready) are made.
    const int groups = (end - begin + 7) / 8;
    constexpr int kStretch = 16;
    thread_local std::vector<int32_t> points;
    const size_t room = static_cast<size_t>(groups + kStretch + 4) & ~size_t{3};
    if (points.size() < 2 * room) points.resize(2 * room);
    int32_t* const pu = points.data();
    int32_t* const pv = pu + room;
    int ready = 0;
    bool look = reach != nullptr;
    for (int g = 0; g < groups;) {
        if (g + 1 >= ready) {
            const int count = std::min(kStretch, groups + 1 - g);
            SpanPointsAvx2(span, begin + 8 * g, count, pu + g, pv + g);
            ready = g + count;
        }
        const int i = begin + 8 * g;
        const int left = end - i;
        if (white != nullptr && (WhiteBits8(white, column + i) & 1u) != 0) {
            // Whole groups of white pixels stay as they are.
            const int run = WhiteRun(white, column + i, left);
            if (run >= left) return;
            if (run >= 8) {
                g += run >> 3;
                look = reach != nullptr;
                continue;
            }
        }
        const int32_t u0 = pu[g], v0 = pv[g], u8 = pu[g + 1], v8 = pv[g + 1];
        const bool ok = u0 != kNoSpanPoint && u8 != kNoSpanPoint;
        if (look && ok) {
            look = false;
            const int fx = (u0 >> 16) + 1, fy = (v0 >> 16) + 1;
            if (fx >= 0 && fy >= 0 && fx <= w && fy <= h) {
                const int dist = reach[static_cast<uint32_t>(fy) * reachStride + static_cast<uint32_t>(fx)];
                if (dist >= 2) {
                    const int skip = static_cast<int>(std::min((dist - 1.01) * perMost, 1e9)) + 1;
                    if (skip >= left) return;
                    if (skip >= 8) {
                        g += skip >> 3;
                        // Look again only after a long stride.
                        look = skip >= 16;
                        continue;
                    }
                }
            }
        }
        ++g;
        __m256i live = left >= 8 ? all : _mm256_cmpgt_epi32(_mm256_set1_epi32(left), lane);
        __m256i U, V;
        if (ok && (stepsFit || SpanStepsFit(u0, v0, u8, v8))) {
            // SpanStep on the eight lanes.
            const __m256i su = _mm256_add_epi32(
                _mm256_set1_epi32(u0), _mm256_srai_epi32(_mm256_mullo_epi32(_mm256_set1_epi32(u8 - u0), lane), 3));
            const __m256i sv = _mm256_add_epi32(
                _mm256_set1_epi32(v0), _mm256_srai_epi32(_mm256_mullo_epi32(_mm256_set1_epi32(v8 - v0), lane), 3));
            // The footprints from texel -1 to the last one touch the picture.
            const __m256i tu = _mm256_srai_epi32(su, 16), tv = _mm256_srai_epi32(sv, 16);
            const __m256i inside =
                _mm256_and_si256(_mm256_and_si256(_mm256_cmpgt_epi32(tu, before), _mm256_cmpgt_epi32(lastU, tu)),
                                 _mm256_and_si256(_mm256_cmpgt_epi32(tv, before), _mm256_cmpgt_epi32(lastV, tv)));
            live = _mm256_and_si256(live, inside);
            U = _mm256_add_epi32(su, corner);
            V = _mm256_add_epi32(sv, corner);
        } else {
            ExactGroupAvx2(map, x + i, w, h, live, U, V);
        }
        if (_mm256_testz_si256(live, live)) {
            look = reach != nullptr;
            continue;
        }
        uint32_t* const o = out + i;
        uint32_t* const kept = keep == nullptr ? nullptr : keep + i;
        // Whole groups go without masked loads and stores.
        const bool read =
            _mm256_testc_si256(live, all)
                ? FramedGroupAvx2<Mode, Bright, kWholeGroup>(fd, fd.k, U, V, live, o, fd.bv, kept, white, column + i)
                : FramedGroupAvx2<Mode, Bright, kMaskedGroup>(fd, fd.k, U, V, live, o, fd.bv, kept, white, column + i);
        look = !read && reach != nullptr;
    }
}

// SpanFramedRowT for the row's samples kept (an added row keeps none and
// skips white pixels instead) or not.
template <int Mode, bool Bright>
__attribute__((target("avx2"))) void SpanFramedRowAvx2(const FramedDraw& fd, const ProjectiveSpan& span,
                                                       const ProjectedRowAvx2& map, int w, int h, int x,
                                                       uint32_t* out, uint32_t* keep, uint64_t* white, int column) {
    if (keep != nullptr) {
        SpanFramedRowT<Mode, Bright, true, false>(fd, span, map, w, h, x, out, keep, nullptr, column);
        return;
    }
    if constexpr (BaseMode(Mode) == BLEND_ADD) {
        if (white != nullptr) {
            SpanFramedRowT<Mode, Bright, false, true>(fd, span, map, w, h, x, out, nullptr, white, column);
            return;
        }
    }
    SpanFramedRowT<Mode, Bright, false, false>(fd, span, map, w, h, x, out, nullptr, nullptr, column);
}

// Narrows [first, last] to the t where lo <= s + step * t <= hi.
void ClipStraight(int64_t s, int64_t step, int64_t lo, int64_t hi, int64_t& first, int64_t& last) {
    // Both ends inside: all of it (the usual stretch).
    const int64_t e0 = s + step * first, e1 = s + step * last;
    if (e0 >= lo && e0 <= hi && e1 >= lo && e1 <= hi) return;
    auto floorDiv = [](int64_t p, int64_t q) { return p / q - ((p % q != 0) && ((p < 0) != (q < 0))); };
    auto ceilDiv = [&](int64_t p, int64_t q) { return -floorDiv(-p, q); };
    if (step == 0) {
        last = first - 1;
        return;
    }
    if (step > 0) {
        first = std::max(first, ceilDiv(lo - s, step));
        last = std::min(last, floorDiv(hi - s, step));
    } else {
        first = std::max(first, ceilDiv(hi - s, step));
        last = std::min(last, floorDiv(lo - s, step));
    }
}

// The pixels [begin, end) of a straight row of a projective draw, stretch
// by stretch as the rows of a turned draw are sampled (FramedRowT), over
// the samples that touch the picture: the pixels of SpanFramedRowT on the
// same span, whose groups step by their stretch's steps.
template <int Mode, bool Bright>
__attribute__((target("avx2"))) void StraightFramedRowAvx2(const FramedDraw& fd, const ProjectiveSpan& span, int w,
                                                           int h, uint32_t* out, uint32_t* keep, uint64_t* white,
                                                           int column) {
    // One bound on the steps for the reach's skips over the row.
    int32_t most = 1;
    for (int j = 0; j < span.stretches; ++j) most = std::max({most, std::abs(span.stepU[j]), std::abs(span.stepV[j])});
    FramedSteps st;
    SetFramedStepsAvx2(st, 0, 0, most, fd.reach != nullptr);
    const int64_t uHi = static_cast<int64_t>(w) * 65536 - 1, vHi = static_cast<int64_t>(h) * 65536 - 1;
    for (int j = 0; j < span.stretches; ++j) {
        const int from = span.begin + j * span.stretch;
        const int to = std::min(span.end, from + span.stretch);
        if (from >= to) break;
        const int32_t a = span.stepU[j], d = span.stepV[j];
        // The footprints from texel -1 to the last one touch the picture.
        int64_t first = 0, last = to - from - 1;
        ClipStraight(span.lineU[j], a, -65536, uHi, first, last);
        ClipStraight(span.lineV[j], d, -65536, vHi, first, last);
        if (first > last) continue;
        const int ks = from + static_cast<int>(first), count = static_cast<int>(last - first) + 1;
        // From the frame's corner, one texel up and left.
        const int32_t U = static_cast<int32_t>(span.lineU[j] + a * first + 65536);
        const int32_t V = static_cast<int32_t>(span.lineV[j] + d * first + 65536);
        SetStepLanesAvx2(st, a, d);
        if (keep != nullptr)
            FramedRowT<Mode, Bright, true>(fd, st, U, V, a, d, count, out + ks, nullptr, column + ks, keep + ks);
        else
            FramedRowT<Mode, Bright, false>(fd, st, U, V, a, d, count, out + ks, white, column + ks, nullptr);
    }
}

// SampleProjectiveRowAvx2 from a framed picture, the samples blended
// straight into out (the target row) as SampleRowFramedAvx2 blends them (x
// the row's first column relative to the origin, py the row's centre): a
// row with an integer span (MakeProjectiveSpan) by SpanFramedRowAvx2, any
// other with each group of eight working out its own coordinates with
// ProjectRowAvx2's operations, as the reference does, so an added group
// over a white target costs neither. Like FinishSamplesAvx2, it reads the
// weights as 7 bits.
template <int Mode, bool Bright>
__attribute__((target("avx2"))) void SampleProjectiveFramedAvx2(const FramedDraw& fd, int w, int h, const Mat3& inv,
                                                                int x, double py, int n, uint32_t* out,
                                                                uint32_t* keep, uint64_t* white, int column) {
    const __m256i lane = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    const ProjectedRowAvx2 map(inv, py);
    if (BaseMode(Mode) != BLEND_ADD || keep != nullptr) white = nullptr;
    if (!referenceSampling) {
        const ProjectiveSpan span = MakeProjectiveSpan(inv, x, py, n, w, h);
        if (span.straight) {
            StraightFramedRowAvx2<Mode, Bright>(fd, span, w, h, out, keep, white, column);
            return;
        }
        if (span.on) {
            SpanFramedRowAvx2<Mode, Bright>(fd, span, map, w, h, x, out, keep, white, column);
            return;
        }
    }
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
        if (BaseMode(Mode) == BLEND_ADD && keep == nullptr && white == nullptr) {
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
        uint32_t* const o = out + i - 8;
        const int c = column + i - 8;
        const bool read =
            _mm256_testc_si256(live, _mm256_set1_epi32(-1))
                ? FramedGroupAvx2<Mode, Bright, kWholeGroup>(fd, fd.k, U, V, live, o, fd.bv, kept, white, c)
                : FramedGroupAvx2<Mode, Bright, kMaskedGroup>(fd, fd.k, U, V, live, o, fd.bv, kept, white, c);
        look = !read && most > 0;
    }
}

struct ProjectiveFramedPick {
    template <int Mode>
    static ProjectiveFramedBlend For(bool bright) {
        return bright ? &SampleProjectiveFramedAvx2<Mode, true> : &SampleProjectiveFramedAvx2<Mode, false>;
    }
};

// The sampler Pick gives for the mode with kAgain, for the modes that have
// one; nullptr for the others. (Pick has no sixteen-pixel rows for such a
// mode: they are those of eight.)
template <typename Pick>
struct AgainPick {
    template <int Mode>
    static auto For(bool bright) -> decltype(Pick::template For<Mode>(bright)) {
        if constexpr (HasAgain(Mode)) return Pick::template For<Mode | kAgain>(bright);
        return nullptr;
    }
};

FramedRowBlend FramedRowFor(const BlendSetup& b) { return ForBlendMode<FramedRowPick>(b); }

FramedRowKeep FramedRowKeepFor(const BlendSetup& b) { return ForBlendMode<FramedRowKeepPick>(b); }

ProjectiveFramedBlend ProjectiveFramedFor(const BlendSetup& b) { return ForBlendMode<ProjectiveFramedPick>(b); }

ProjectiveFramedBlend ProjectiveFramedAgainFor(const BlendSetup& b) {
    return ForBlendMode<AgainPick<ProjectiveFramedPick>>(b);
}

FramedRowBlend FramedRowAgainFor(const BlendSetup& b) { return ForBlendMode<AgainPick<FramedRowPick>>(b); }

FramedRowKeep FramedRowKeepAgainFor(const BlendSetup& b) { return ForBlendMode<AgainPick<FramedRowKeepPick>>(b); }

}  // namespace plat
#endif

#if !defined(__clang__)  // the level above ends here, also in a batch of sources
#pragma GCC pop_options
#endif
