// Image filters: levels, Gaussian blur and box down-scaling. All integer
// arithmetic (the level table and the blur weights are computed once per
// call from doubles and rounded), so the results are the same everywhere.
//
// FILTER_LEVEL (min, max, gamma*100, outMin, outMax): each colour channel v
//   becomes outMin at or below min, outMax at or above max, and between them
//   outMin + (outMax - outMin) * t^(100 / gamma) with t = (v - min) / (max -
//   min), rounded. Alpha is kept.
// FILTER_GAUSS (width, strength*100): separable Gaussian over 2 * width + 1
//   taps with sigma = (strength / 100) * (width / 8); width 8 at strength 400
//   is sigma 4. Each pass rounds to bytes. Edges repeat the border pixels.
//   All four channels are blurred (the pixels are premultiplied).
// FILTER_DOWNSCALE (divisor 2, 4 or 8): each target pixel is the rounded
//   mean of a divisor x divisor block.
// The inner loops are written to vectorise; ask for it whatever the build's
// optimisation level (integer code: the results do not change).
#if !defined(__clang__)  // clang has no such pragma and builds at the preset's level
#pragma GCC push_options
#if !defined(__SANITIZE_ADDRESS__)  // under the sanitizers the build's own level (CMakeLists.txt)
#pragma GCC optimize("O3")
#endif
#endif

#include <cstdarg>
#include <cstring>
#include <utility>

#include "platform/draw/bands.h"
#include "platform/draw/filters.h"
#include "platform/draw/internal.h"

namespace plat::filters {
namespace {

// The picture of a handle (the back buffer for SCREEN_BACK), held by the
// table while it is filtered.
void Resolve(int handle, Image*& out) {
    out = handle == SCREEN_BACK ? &BackBuffer() : FindImage(handle).get();
}

}  // namespace

#if defined(__x86_64__)
// Alpha kept at 255.
__attribute__((target(FILTER_AVX512))) int LevelRowAvx512(const uint32_t* s, uint32_t* d, int w,
                                                          const uint8_t* table, std::vector<int>& rest) {
    const LevelTableMapAvx512 map(table);
    const __m512i opaque = _mm512_set1_epi32(static_cast<int>(0xFF000000u));
    const __mmask64 alphaBytes = 0x8888888888888888ull;
    int x = 0;
    for (; x + 16 <= w; x += 16) {
        const __m512i p = _mm512_loadu_si512(s + x);
        if (_mm512_cmplt_epu32_mask(p, opaque) != 0) {
            rest.push_back(x);
            continue;
        }
        _mm512_storeu_si512(d + x, _mm512_mask_blend_epi8(alphaBytes, map(p), opaque));
    }
    return x;
}

namespace {

// The 16-bit form of a level line (LevelLine::low16), when one gives every
// entry of the table; slope k. The last line asked for is remembered (the
// screen effect asks for the same one every frame).
void FindLevelLine16(const uint8_t* table, LevelLine& line, double k) {
    thread_local LevelLine asked{-1, 0, 0, 0, 0, 0}, found{};
    if (asked.lo == line.lo && asked.mul == line.mul && asked.add == line.add && asked.shift == line.shift &&
        asked.outLo == line.outLo && asked.outHi == line.outHi) {
        line = found;
        return;
    }
    asked = line;
    line.low16 = -1;
    for (int shift = 0; shift < 8 && line.low16 < 0; ++shift) {
        const int centre = static_cast<int>(std::lround(k * (256 << shift)));
        for (int mul = std::max(0, centre - 4); mul <= std::min(32767, centre + 4) && line.low16 < 0; ++mul)
            for (int low = 0; low < 256; ++low) {
                bool ok = true;
                for (int v = 0; v < 256 && ok; ++v) {
                    const uint32_t x = static_cast<uint32_t>(std::max(v - line.lo, 0));
                    const int y = static_cast<int>((((x << 8) + low) * mul >> 16) >> shift);
                    ok = std::min(line.outHi, line.outLo + y) == table[v];
                }
                if (ok) {
                    line.mul16 = mul;
                    line.low16 = low;
                    line.shift16 = shift;
                    break;
                }
            }
    }
    found = line;
}

}  // namespace

bool FindLevelLine(const uint8_t* table, int lo, int hi, int outLo, int outHi, LevelLine& line) {
    if (lo < 0 || hi <= lo || hi > 255 || outHi < outLo) return false;
    const double k = static_cast<double>(outHi - outLo) / (hi - lo);
    for (int shift = 14; shift >= 6; --shift) {
        const int centre = static_cast<int>(std::lround(k * (1 << shift)));
        for (int mul = centre - 1; mul <= centre + 1; ++mul) {
            if (mul < 0 || mul > 32767) continue;
            const int add = 1 << (shift - 1);
            bool ok = true;
            for (int v = 0; v < 256 && ok; ++v) {
                const int x = std::max(v - lo, 0);
                const int out = std::min(outHi, outLo + ((x * mul + add) >> shift));
                ok = out == table[v];
            }
            if (ok) {
                line = {lo, mul, add, shift, outLo, outHi};
                FindLevelLine16(table, line, k);
                return true;
            }
        }
    }
    return false;
}

namespace {

// The row loop of the vector level tables: eight opaque pixels at a time
// through `map` (alpha set back to 255 afterwards); groups holding a pixel
// that is not opaque go to `rest` (their start offsets). Returns the pixels
// handled from the start of the row.
template <typename Map>
__attribute__((target("avx2"))) inline int LevelOpaqueAvx2(const uint32_t* s, uint32_t* d, int w,
                                                           std::vector<int>& rest, const Map& map) {
    const __m256i opaque = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
    int x = 0;
    for (; x + 8 <= w; x += 8) {
        const __m256i p = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + x));
        if (!_mm256_testc_si256(p, opaque)) {
            rest.push_back(x);
            continue;
        }
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + x), _mm256_or_si256(map(p), opaque));
    }
    return x;
}

}  // namespace

__attribute__((target("avx2"))) int LevelRowAvx2(const uint32_t* s, uint32_t* d, int w, const LevelLine& line,
                                                 std::vector<int>& rest) {
    return LevelOpaqueAvx2(s, d, w, rest, LevelLineMapAvx2(line));
}

bool FindLevelNibbles(const uint8_t* table, int lo, int hi, LevelNibbles& t) {
    if (lo < 0 || hi <= lo || hi > 255 || hi - lo > 127) return false;
    t.lo = lo;
    t.range = hi - lo;
    t.rows = t.range / 16 + 1;
    uint8_t prev[16] = {};
    for (int j = 0; j < t.rows; ++j)
        for (int l = 0; l < 16; ++l) {
            const int x = std::min(16 * j + l, t.range);
            const uint8_t e = table[lo + x];
            t.diff[j][l] = static_cast<uint8_t>(e ^ prev[l]);
            prev[l] = e;
        }
    return true;
}

namespace {

// The nibble lookup of LevelRowNibblesAvx2 as the map of LevelOpaqueAvx2.
struct alignas(32) LevelNibblesMapAvx2 {
    __m256i lo, range, sixteen;
    const __m256i* rows;
    int rowCount;

    __attribute__((target("avx2"))) __m256i operator()(__m256i p) const {
        // Index bytes past a row's sixteen entries go negative (top bit set),
        // and a shuffle gives 0 for them.
        __m256i idx = _mm256_min_epu8(_mm256_subs_epu8(p, lo), range);
        __m256i r = _mm256_shuffle_epi8(rows[0], idx);
        for (int j = 1; j < rowCount; ++j) {
            idx = _mm256_sub_epi8(idx, sixteen);
            r = _mm256_xor_si256(r, _mm256_shuffle_epi8(rows[j], idx));
        }
        return r;
    }
};

}  // namespace

__attribute__((target("avx2"))) int LevelRowNibblesAvx2(const uint32_t* s, uint32_t* d, int w,
                                                        const LevelNibbles& t, std::vector<int>& rest) {
    const __m256i lo = _mm256_set1_epi8(static_cast<char>(t.lo));
    const __m256i range = _mm256_set1_epi8(static_cast<char>(t.range));
    __m256i rows[8];
    for (int j = 0; j < t.rows; ++j)
        rows[j] = _mm256_broadcastsi128_si256(_mm_load_si128(reinterpret_cast<const __m128i*>(t.diff[j])));
    return LevelOpaqueAvx2(s, d, w, rest, LevelNibblesMapAvx2{lo, range, _mm256_set1_epi8(16), rows, t.rows});
}
#endif

int Level(PixelView src, PixelView dst, int lo, int hi, int gamma100, int outLo, int outHi) {
    const LevelSetup setup(lo, hi, gamma100, outLo, outHi, dst.hasAlpha);
    const int w = std::min(src.width, dst.width), h = std::min(src.height, dst.height);
    auto pixel = [&](uint32_t p) { return setup.Pixel(p); };
#if defined(__x86_64__)
    if (setup.byLine || setup.byNibbles) {
        ForBands(h, kBandRows, [&](int first, int last) {
            std::vector<int> rest;
            for (int y = first; y < last; ++y)
                setup.RowAvx2(src.data + static_cast<size_t>(y) * src.stride,
                              dst.data + static_cast<size_t>(y) * dst.stride, w, rest);
        });
        return 0;
    }
    if (SimdLevel() >= kSimdAvx512) {
        std::vector<int> rest;
        for (int y = 0; y < h; ++y)
            setup.RowAvx512(src.data + static_cast<size_t>(y) * src.stride,
                            dst.data + static_cast<size_t>(y) * dst.stride, w, rest);
        return 0;
    }
#endif
    for (int y = 0; y < h; ++y) {
        const uint32_t* s = src.data + static_cast<size_t>(y) * src.stride;
        uint32_t* d = dst.data + static_cast<size_t>(y) * dst.stride;
        for (int x = 0; x < w; ++x) d[x] = pixel(s[x]);
    }
    return 0;
}

// Sum of `count` consecutive pixels' channels of a row of column sums,
// rounded and shifted into one pixel.
template <int Divisor>
void DownscaleRow(const uint16_t* colSum, uint32_t* out, int w, uint32_t half, int shift, uint32_t alphaOr) {
    for (int x = 0; x < w; ++x) {
        const uint16_t* c = colSum + static_cast<size_t>(x) * Divisor * 4;
        uint32_t t0 = 0, t1 = 0, t2 = 0, t3 = 0;
        for (int i = 0; i < Divisor; ++i) {
            t0 += c[i * 4 + 0];
            t1 += c[i * 4 + 1];
            t2 += c[i * 4 + 2];
            t3 += c[i * 4 + 3];
        }
        out[x] = ((t0 + half) >> shift) | (((t1 + half) >> shift) << 8) | (((t2 + half) >> shift) << 16) |
                 (((t3 + half) >> shift) << 24) | alphaOr;
    }
}

#if defined(__x86_64__)
// Block sums to pixels: (sum + half) >> shift per channel, alphaOr or-ed in
// (the rounding of Downscale).
__attribute__((target("avx2"))) void RoundBlocks(const uint16_t* sums, uint32_t* out, int n, int shift,
                                                 uint32_t alphaOr) {
    const uint32_t half = 1u << (shift - 1);
    const __m256i h = _mm256_set1_epi16(static_cast<short>(half));
    const __m128i sh = _mm_cvtsi32_si128(shift);
    const __m256i orv = _mm256_set1_epi32(static_cast<int>(alphaOr));
    int x = 0;
    for (; x + 8 <= n; x += 8) {
        const __m256i a = _mm256_srl_epi16(
            _mm256_add_epi16(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(sums + x * 4)), h), sh);
        const __m256i b = _mm256_srl_epi16(
            _mm256_add_epi16(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(sums + x * 4 + 16)), h), sh);
        const __m256i bytes = _mm256_permute4x64_epi64(_mm256_packus_epi16(a, b), 0xD8);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + x), _mm256_or_si256(bytes, orv));
    }
    for (; x < n; ++x) {
        uint32_t px = alphaOr;
        for (int c = 0; c < 4; ++c) px |= ((sums[x * 4 + c] + half) >> shift) << (8 * c);
        out[x] = px;
    }
}

// DownscaleRow in place over the column sums: halving steps add each pixel's
// four sums to its right neighbour's, eight pixels at a time, until one
// pixel per block is left; then the rounded shift. Sums are exact, so the
// pixels are those of DownscaleRow.
__attribute__((target("avx2"))) void DownscaleRowAvx2(uint16_t* colSum, uint32_t* out, int w, int divisor, int shift,
                                                      uint32_t alphaOr) {
    for (int pixels = w * divisor; pixels > w; pixels /= 2) {
        int x = 0;
        for (; x + 8 <= pixels; x += 8) {
            const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(colSum + x * 4));
            const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(colSum + x * 4 + 16));
            const __m256i sum = _mm256_add_epi16(_mm256_unpacklo_epi64(a, b), _mm256_unpackhi_epi64(a, b));
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(colSum + x * 2), _mm256_permute4x64_epi64(sum, 0xD8));
        }
        for (; x < pixels; x += 2)
            for (int c = 0; c < 4; ++c)
                colSum[x * 2 + c] = static_cast<uint16_t>(colSum[x * 4 + c] + colSum[x * 4 + 4 + c]);
    }
    RoundBlocks(colSum, out, w, shift, alphaOr);
}
#endif

#if defined(__x86_64__)
// The column sums of a block row: for each channel byte, the sum over the
// divisor rows, sixteen at a time. Returns the elements done.
__attribute__((target("avx2"))) size_t ColumnSumsAvx2(const uint8_t* const* rows, int count, uint16_t* cs,
                                                      size_t n) {
    size_t e = 0;
    for (; e + 16 <= n; e += 16) {
        __m256i sum = _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(rows[0] + e)));
        for (int j = 1; j < count; ++j)
            sum = _mm256_add_epi16(
                sum, _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(rows[j] + e))));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(cs + e), sum);
    }
    return e;
}
#endif

int Downscale(PixelView src, PixelView dst, int divisor) {
    int shift;
    switch (divisor) {
        case 2: shift = 2; break;
        case 4: shift = 4; break;
        case 8: shift = 6; break;
        default: return -1;
    }
    const int w = std::min(dst.width, src.width / divisor);
    const int h = std::min(dst.height, src.height / divisor);
    if (w <= 0 || h <= 0) return 0;
    const uint32_t alphaOr = dst.hasAlpha ? 0 : 0xFF000000u;
    const uint32_t half = 1u << (shift - 1);
    // Column sums of each block row (channel bytes of divisor rows added),
    // then the sums of divisor neighbouring pixels: the exact block sums.
    const size_t used = static_cast<size_t>(w) * divisor * 4;
    // Bands only between separate pictures: onto itself a band would read
    // rows another band has already written.
    const uint32_t* sb = src.data;
    const uint32_t* se = src.data + static_cast<size_t>(src.height - 1) * src.stride + src.width;
    const uint32_t* db = dst.data;
    const uint32_t* de = dst.data + static_cast<size_t>(dst.height - 1) * dst.stride + dst.width;
    const bool apart = se <= db || de <= sb;
    ForBands(h, apart ? 8 : h + 1, [&](int first, int last) {
    std::vector<uint16_t> colSum(used);
    std::vector<uint32_t> out(static_cast<size_t>(w));
    for (int y = first; y < last; ++y) {
        const uint8_t* s0 = reinterpret_cast<const uint8_t*>(src.data + static_cast<size_t>(y * divisor) * src.stride);
        uint16_t* cs = colSum.data();
#if defined(__x86_64__)
        if (SimdLevel() >= kSimdAvx2) {
            const uint8_t* rows[8];
            for (int j = 0; j < divisor; ++j)
                rows[j] = reinterpret_cast<const uint8_t*>(src.data +
                                                           static_cast<size_t>(y * divisor + j) * src.stride);
            for (size_t e = ColumnSumsAvx2(rows, divisor, cs, used); e < used; ++e) {
                uint16_t sum = 0;
                for (int j = 0; j < divisor; ++j) sum = static_cast<uint16_t>(sum + rows[j][e]);
                cs[e] = sum;
            }
            DownscaleRowAvx2(cs, out.data(), w, divisor, shift, alphaOr);
            std::memcpy(dst.data + static_cast<size_t>(y) * dst.stride, out.data(), static_cast<size_t>(w) * 4);
            continue;
        }
#endif
        for (size_t e = 0; e < used; ++e) cs[e] = s0[e];
        for (int j = 1; j < divisor; ++j) {
            const uint8_t* sj = reinterpret_cast<const uint8_t*>(
                src.data + static_cast<size_t>(y * divisor + j) * src.stride);
            for (size_t e = 0; e < used; ++e) cs[e] = static_cast<uint16_t>(cs[e] + sj[e]);
        }
        switch (divisor) {
            case 2: DownscaleRow<2>(cs, out.data(), w, half, shift, alphaOr); break;
            case 4: DownscaleRow<4>(cs, out.data(), w, half, shift, alphaOr); break;
            default: DownscaleRow<8>(cs, out.data(), w, half, shift, alphaOr); break;
        }
        // Written after the whole block row was read, so a filter of an
        // image onto itself is safe.
        std::memcpy(dst.data + static_cast<size_t>(y) * dst.stride, out.data(), static_cast<size_t>(w) * 4);
    }
    });
    return 0;
}

}  // namespace plat::filters

int FilterImage(int srcHandle, int dstHandle, int filter, ...) {
    plat::Image* src = nullptr;
    plat::Image* dst = nullptr;
    plat::filters::Resolve(srcHandle, src);
    plat::filters::Resolve(dstHandle, dst);
    if (!src || !dst) return -1;
    int args[5] = {0, 0, 0, 0, 0};
    int count = filter == FILTER_LEVEL ? 5 : filter == FILTER_GAUSS ? 2 : filter == FILTER_DOWNSCALE ? 1 : 0;
    if (count == 0) return -1;
    va_list list;
    va_start(list, filter);
    for (int i = 0; i < count; ++i) args[i] = va_arg(list, int);
    va_end(list);
    plat::PixelView sv = plat::View(*src);
    plat::PixelView dv = plat::View(*dst);
    // The filters refuse a blur between pictures of different sizes and a
    // divisor other than 2, 4 or 8.
    const bool refused = (filter == FILTER_GAUSS && (sv.width != dv.width || sv.height != dv.height)) ||
                         (filter == FILTER_DOWNSCALE && args[0] != 2 && args[0] != 4 && args[0] != 8);
    if (!refused && plat::Recording()) {
        DrawCall call;
        call.kind = DRAW_CALL_FILTER;
        call.handle = dstHandle;
        call.source = srcHandle;
        call.filter = filter;
        call.x2 = dv.width;
        call.y2 = dv.height;
        plat::RecordCall(std::move(call));
    }
    if (refused && !plat::Rasterising()) return -1;
    if (!plat::WritePixels(*dst, src)) return 0;
    int result = -1;
    switch (filter) {
        case FILTER_LEVEL:
            result = plat::filters::Level(sv, dv, args[0], args[1], args[2], args[3], args[4]);
            break;
        case FILTER_GAUSS:
            result = plat::filters::Gauss(sv, dv, args[0], args[1]);
            break;
        case FILTER_DOWNSCALE:
            result = plat::filters::Downscale(sv, dv, args[0]);
            break;
    }
    if (result == 0) {
        const bool whole = filter == FILTER_DOWNSCALE
                               ? sv.width / args[0] >= dv.width && sv.height / args[0] >= dv.height
                               : sv.width >= dv.width && sv.height >= dv.height;
        if (whole) plat::ReplacedPixels(*dst, src);
    }
    plat::TouchImage(*dst);
    return result;
}

#if !defined(__clang__)  // the level above ends here, also in a batch of sources
#pragma GCC pop_options
#endif
