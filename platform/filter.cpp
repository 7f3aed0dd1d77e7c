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
//   is sigma 4. Edges repeat the border pixels. All four channels are
//   blurred (the pixels are premultiplied).
// FILTER_DOWNSCALE (divisor 2, 4 or 8): each target pixel is the rounded
//   mean of a divisor x divisor block.
// The inner loops are written to vectorise; ask for it whatever the build's
// optimisation level (integer code: the results do not change).
#pragma GCC optimize("O3")

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstring>
#include <vector>

#include "platform/internal.h"

#if defined(__x86_64__)
#include <immintrin.h>
#elif defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace plat {
namespace {

// The raw pointer in `out` tells success, not the return value: for the back buffer the function
// returns nullptr with `out` set. For a table image the returned shared_ptr must be held as long
// as `out` is used, since it keeps the picture alive if its handle is forgotten.
std::shared_ptr<Image> Resolve(int handle, Image*& out) {
    out = nullptr;
    if (handle == SCREEN_BACK) {
        out = &BackBuffer();
        return nullptr;
    }
    auto image = FindImage(handle);
    out = image.get();
    return image;
}

// Rounded x / 255 without a division, exact for a product of two bytes (0..65025). For 200 * 128 =
// 25600: adding 128 gives 25728, adding its own high part 100 gives 25828, and the shift leaves
// 100 (25600 / 255 = 100.4).
inline uint32_t Div255(uint32_t x) {
    x += 128;
    return (x + (x >> 8)) >> 8;
}

// Works out the curve once for the 256 possible channel values, then maps pixels through the
// table. Source and target may be the same image, because each pixel is read before the one at its
// position is written.
int Level(PixelView src, PixelView dst, int lo, int hi, int gamma100, int outLo, int outHi) {
    uint8_t table[256];
    // A gamma of 0 or less falls back to a straight ramp, which also avoids dividing by zero.
    const double exponent = gamma100 > 0 ? 100.0 / gamma100 : 1.0;
    outLo = std::clamp(outLo, 0, 255);
    outHi = std::clamp(outHi, 0, 255);
    for (int v = 0; v < 256; ++v) {
        int out;
        // Testing the low bound first means the last branch runs only for lo < v < hi, so hi - lo
        // is positive there. With lo >= hi the curve becomes a plain step just above lo.
        if (v <= lo) {
            out = outLo;
        } else if (v >= hi) {
            out = outHi;
        } else {
            double t = static_cast<double>(v - lo) / (hi - lo);
            // With lo 0, hi 100, gamma 200 and output 0..255, v = 25 gives t = 0.25, raised to 0.5
            // is 0.5, so 127.5 rounds to 128. An outHi below outLo gives a falling ramp.
            out = static_cast<int>(std::floor(outLo + (outHi - outLo) * std::pow(t, exponent) + 0.5));
        }
        table[v] = static_cast<uint8_t>(std::clamp(out, 0, 255));
    }
    // Only the top-left area common to both pictures is written; target pixels outside it stay as
    // they were.
    const int w = std::min(src.width, dst.width), h = std::min(src.height, dst.height);
    // ORed into each result so that a target without alpha keeps 255 in its top byte whatever the
    // source's alpha is.
    const uint32_t alphaOr = dst.hasAlpha ? 0 : 0xFF000000u;
    for (int y = 0; y < h; ++y) {
        const uint32_t* s = src.data + static_cast<size_t>(y) * src.stride;
        uint32_t* d = dst.data + static_cast<size_t>(y) * dst.stride;
        for (int x = 0; x < w; ++x) {
            uint32_t p = s[x];
            uint32_t a = p >> 24;
            // At full alpha the premultiplied and the straight colour are equal, so the table
            // applies directly.
            if (a == 255) {
                d[x] = 0xFF000000u | (uint32_t(table[(p >> 16) & 255]) << 16) |
                       (uint32_t(table[(p >> 8) & 255]) << 8) | table[p & 255];
            } else if (a == 0) {
                // A fully transparent pixel has no colour to recover, and the division by `a`
                // below would be by zero. It stays empty even when outLo is above 0.
                d[x] = alphaOr;
            } else {
                // Level the straight colour, then premultiply again.
                uint32_t out = a << 24;
                // With a = 128 and c = 64 the straight value is (64 * 255 + 64) / 128 = 128. If
                // the table leaves 128 unchanged, Div255(128 * 128) brings back 64.
                for (int sh = 0; sh < 24; sh += 8) {
                    uint32_t c = (p >> sh) & 255;
                    // The cap keeps the table index in range for a pixel whose colour exceeds its
                    // alpha.
                    uint32_t straight = std::min<uint32_t>(255, (c * 255 + a / 2) / a);
                    out |= Div255(table[straight] * a) << sh;
                }
                d[x] = out | alphaOr;
            }
        }
    }
    return 0;
}

// Integer kernel of 2r+1 taps summing exactly to `total`.
std::vector<uint32_t> Kernel(int r, double sigma, uint32_t total) {
    std::vector<double> w(2 * r + 1);
    double sum = 0;
    for (int k = -r; k <= r; ++k) {
        // Needs sigma above 0, which Gauss ensures by returning early otherwise. The centre term
        // is exp(0) = 1, so `sum` is at least 1 and can be divided by.
        w[k + r] = std::exp(-(static_cast<double>(k) * k) / (2.0 * sigma * sigma));
        sum += w[k + r];
    }
    std::vector<uint32_t> iw(2 * r + 1);
    uint32_t isum = 0;
    for (int k = 0; k <= 2 * r; ++k) {
        // The centre weight is not rounded on its own but takes what the others leave of `total`,
        // so that rounding does not brighten or darken flat areas. For r = 1, sigma = 1 and total
        // 256 the sides round to 70 each and the centre gets 116.
        if (k == r) continue;
        iw[k] = static_cast<uint32_t>(std::floor(w[k] / sum * total + 0.5));
        isum += iw[k];
    }
    iw[r] = total > isum ? total - isum : 0;
    return iw;
}

// One row of the horizontal pass: out[e] = sum of k[t] * in[e + 4t], bytes
// in, 8.8 fixed point out (the kernel sums to 256).
void HorizontalRowScalar(const uint8_t* in, uint16_t* out, size_t from, size_t n,
                         const uint16_t* k, int taps) {
    // `in` points at the leftmost tap, r pixels before the output's own pixel, and must hold n + 4
    // * (taps - 1) bytes. The step of 4 stays within one channel. `from` lets the vector versions
    // hand over just the elements they left.
    for (size_t e = from; e < n; ++e) {
        uint32_t sum = 0;
        for (int t = 0; t < taps; ++t) sum += uint32_t(k[t]) * in[e + 4 * t];
        // With weights summing to 256 the largest value is 255 * 256 = 65280, which fits 16 bits.
        out[e] = static_cast<uint16_t>(sum);
    }
}

// One row of the vertical pass: rounded (sum of k[t] * rows[t][e]) / 65536.
void VerticalRowScalar(const uint16_t* const* rows, uint8_t* d, size_t from, size_t n,
                       const uint16_t* k, int taps) {
    for (size_t e = from; e < n; ++e) {
        uint32_t sum = 0;
        for (int t = 0; t < taps; ++t) sum += uint32_t(k[t]) * rows[t][e];
        // The two passes together scale by 256 * 256 = 65536, which the shift removes. A flat 200
        // arrives as 51200, sums to 13107200 and comes out as 200 again.
        d[e] = static_cast<uint8_t>((sum + (1u << 15)) >> 16);
    }
}

#if defined(__x86_64__)
// The attribute lets this one function use AVX2 whatever the build targets, so it may be called
// only after HasAvx2 has returned true.
__attribute__((target("avx2"))) void HorizontalRowAvx2(const uint8_t* in, uint16_t* out, size_t n,
                                                       const uint16_t* k, int taps) {
    size_t e = 0;
    for (; e + 16 <= n; e += 16) {
        __m256i acc = _mm256_setzero_si256();
        for (int t = 0; t < taps; ++t) {
            // The last load ends at byte n + 4 * (taps - 1), exactly the end of the padded row
            // that Gauss builds; shorter padding would be read past.
            __m256i v = _mm256_cvtepu8_epi16(
                _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + e + 4 * t)));
            // Keeping the low 16 bits of each product and sum gives the same number as the scalar
            // code's cast to uint16_t.
            acc = _mm256_add_epi16(acc, _mm256_mullo_epi16(v, _mm256_set1_epi16(static_cast<short>(k[t]))));
        }
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + e), acc);
    }
    HorizontalRowScalar(in, out, e, n, k, taps);
}

__attribute__((target("avx2"))) void VerticalRowAvx2(const uint16_t* const* rows, uint8_t* d,
                                                     size_t n, const uint16_t* k, int taps) {
    size_t e = 0;
    const __m256i round = _mm256_set1_epi32(1 << 15);
    for (; e + 16 <= n; e += 16) {
        __m256i lo = _mm256_setzero_si256(), hi = _mm256_setzero_si256();
        for (int t = 0; t < taps; ++t) {
            __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(rows[t] + e));
            __m256i w = _mm256_set1_epi16(static_cast<short>(k[t]));
            // The low and high halves of each 16 x 16 bit product are interleaved into 32-bit
            // values below. The high half must be the unsigned one, since inputs reach 65280.
            __m256i pl = _mm256_mullo_epi16(v, w), ph = _mm256_mulhi_epu16(v, w);
            // Unpacking works within each 128-bit lane, so `lo` gathers elements 0-3 and 8-11 and
            // `hi` 4-7 and 12-15. The pack below also works by lane and restores the order.
            lo = _mm256_add_epi32(lo, _mm256_unpacklo_epi16(pl, ph));
            hi = _mm256_add_epi32(hi, _mm256_unpackhi_epi16(pl, ph));
        }
        lo = _mm256_srli_epi32(_mm256_add_epi32(lo, round), 16);
        hi = _mm256_srli_epi32(_mm256_add_epi32(hi, round), 16);
        __m256i packed = _mm256_packs_epi32(lo, hi);        // per lane: 0-7 | 8-15
        __m256i bytes = _mm256_packus_epi16(packed, packed);  // per lane: 0-7 0-7 | 8-15 8-15
        // Selects 64-bit parts 0 and 2. Without it the cast to 128 bits would drop elements 8-15,
        // which sit in the upper lane.
        bytes = _mm256_permute4x64_epi64(bytes, 0x08);         // 0-7, 8-15
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + e), _mm256_castsi256_si128(bytes));
    }
    VerticalRowScalar(rows, d, e, n, k, taps);
}

// The processor is asked once, on the first call; the row functions then test a stored flag for
// every row.
bool HasAvx2() {
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}
#endif

void HorizontalRow(const uint8_t* in, uint16_t* out, size_t n, const uint16_t* k, int taps) {
#if defined(__x86_64__)
    if (HasAvx2()) return HorizontalRowAvx2(in, out, n, k, taps);
#endif
    // Declared outside the SSE2 block so that a build without SSE2 starts the scalar loop at 0 and
    // does the whole row there.
    size_t e = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    for (; e + 16 <= n; e += 16) {
        __m128i lo = zero, hi = zero;
        for (int t = 0; t < taps; ++t) {
            __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + e + 4 * t));
            __m128i w = _mm_set1_epi16(static_cast<short>(k[t]));
            lo = _mm_add_epi16(lo, _mm_mullo_epi16(_mm_unpacklo_epi8(v, zero), w));
            hi = _mm_add_epi16(hi, _mm_mullo_epi16(_mm_unpackhi_epi8(v, zero), w));
        }
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + e), lo);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + e + 8), hi);
    }
#endif
    HorizontalRowScalar(in, out, e, n, k, taps);
}

void VerticalRow(const uint16_t* const* rows, uint8_t* d, size_t n, const uint16_t* k, int taps) {
#if defined(__x86_64__)
    if (HasAvx2()) return VerticalRowAvx2(rows, d, n, k, taps);
#endif
    size_t e = 0;
#if defined(__SSE2__)
    const __m128i round = _mm_set1_epi32(1 << 15);
    // Eight at a time, as one load holds eight 16-bit values and the store writes eight bytes. A
    // 128-bit register is a single lane, so no reordering is needed after packing.
    for (; e + 8 <= n; e += 8) {
        __m128i lo = _mm_setzero_si128(), hi = _mm_setzero_si128();
        for (int t = 0; t < taps; ++t) {
            __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(rows[t] + e));
            __m128i w = _mm_set1_epi16(static_cast<short>(k[t]));
            __m128i pl = _mm_mullo_epi16(v, w), ph = _mm_mulhi_epu16(v, w);
            lo = _mm_add_epi32(lo, _mm_unpacklo_epi16(pl, ph));
            hi = _mm_add_epi32(hi, _mm_unpackhi_epi16(pl, ph));
        }
        lo = _mm_srli_epi32(_mm_add_epi32(lo, round), 16);
        hi = _mm_srli_epi32(_mm_add_epi32(hi, round), 16);
        __m128i packed = _mm_packs_epi32(lo, hi);
        _mm_storel_epi64(reinterpret_cast<__m128i*>(d + e), _mm_packus_epi16(packed, packed));
    }
#endif
    VerticalRowScalar(rows, d, e, n, k, taps);
}

// Blurs rows into `horiz`, then columns from there into the target. All of the source is read
// before the first target write, so an image can be blurred onto itself. Sizes must match, unlike
// in Level, which takes the common area.
int Gauss(PixelView src, PixelView dst, int width, int strength) {
    if (src.width != dst.width || src.height != dst.height) return -1;
    const int W = src.width, H = src.height;
    // The clamped radius also sets sigma: a width of 100 counts as 64, and strength 100 then gives
    // sigma 8.
    const int r = std::clamp(width, 1, 64);
    const double sigma = (strength / 100.0) * (r / 8.0);
    const size_t rowElems = static_cast<size_t>(W) * 4;
    const uint32_t alphaOr = dst.hasAlpha ? 0 : 0xFF000000u;
    // A strength of 0 or less means a plain copy; Kernel would divide by zero with sigma 0.
    if (!(sigma > 0.0)) {
        for (int y = 0; y < H; ++y) {
            const uint32_t* s = src.data + static_cast<size_t>(y) * src.stride;
            uint32_t* d = dst.data + static_cast<size_t>(y) * dst.stride;
            for (int x = 0; x < W; ++x) d[x] = s[x] | alphaOr;
        }
        return 0;
    }
    const std::vector<uint32_t> kh = Kernel(r, sigma, 256);
    // The same kernel both ways, so the result is symmetric.
    const std::vector<uint16_t> kh16(kh.begin(), kh.end());
    const std::vector<uint16_t>& kv16 = kh16;
    const int taps = 2 * r + 1;

    // Horizontal pass: bytes (B, G, R, A per pixel) into 8.8 fixed point.
    // Scratch kept between calls: the screen effect blurs every frame.
    static std::vector<uint16_t> horiz;
    // Both buffers only grow, and the part a call uses is filled before it is read, so older
    // contents do not matter. Being shared by all calls, they allow only one Gauss at a time.
    static std::vector<uint8_t> pad;
    if (horiz.size() < rowElems * H) horiz.resize(rowElems * H);
    if (pad.size() < (static_cast<size_t>(W) + 2 * r) * 4) pad.resize((static_cast<size_t>(W) + 2 * r) * 4);
    for (int y = 0; y < H; ++y) {
        const uint32_t* s = src.data + static_cast<size_t>(y) * src.stride;
        uint8_t* pp = pad.data();
        for (int i = 0; i < r; ++i) std::memcpy(pp + static_cast<size_t>(i) * 4, &s[0], 4);
        // The source row starts r pixels in, so the taps for output pixel x cover padded pixels x
        // to x + 2r with source pixel x in the middle.
        std::memcpy(pp + static_cast<size_t>(r) * 4, s, rowElems);
        for (int i = 0; i < r; ++i)
            std::memcpy(pp + (static_cast<size_t>(r) + W + i) * 4, &s[W - 1], 4);
        HorizontalRow(pp, horiz.data() + rowElems * y, rowElems, kh16.data(), taps);
    }

    // Vertical pass into the target; rows past the edges repeat the border.
    std::vector<const uint16_t*> rows(taps);
    for (int y = 0; y < H; ++y) {
        // For y = 0 and r = 2 in a picture of three or more rows, the taps read rows 0, 0, 0, 1,
        // 2. Only pointers repeat; no row is copied.
        for (int k = 0; k < taps; ++k)
            rows[k] = horiz.data() + rowElems * std::clamp(y - r + k, 0, H - 1);
        uint8_t* d = reinterpret_cast<uint8_t*>(dst.data + static_cast<size_t>(y) * dst.stride);
        VerticalRow(rows.data(), d, rowElems, kv16.data(), taps);
        // The vertical pass wrote a blurred alpha byte as well, so a target without alpha has to
        // be made opaque again.
        if (alphaOr) {
            uint32_t* dp = dst.data + static_cast<size_t>(y) * dst.stride;
            for (int x = 0; x < W; ++x) dp[x] |= alphaOr;
        }
    }
    return 0;
}

int Downscale(PixelView src, PixelView dst, int divisor) {
    int shift;
    // The shift is log2 of the pixels in a block: 4, 16 or 64. This is why only these divisors are
    // taken.
    switch (divisor) {
        case 2: shift = 2; break;
        case 4: shift = 4; break;
        case 8: shift = 6; break;
        default: return -1;
    }
    // Source columns and rows that do not fill a whole block are dropped: a width of 101 with
    // divisor 2 gives 50 pixels.
    const int w = std::min(dst.width, src.width / divisor);
    const int h = std::min(dst.height, src.height / divisor);
    const uint32_t alphaOr = dst.hasAlpha ? 0 : 0xFF000000u;
    // Half a block's count, for rounding: a 2 x 2 block summing to 43 gives (43 + 2) >> 2 = 11,
    // where the mean is 10.75.
    const uint32_t half = 1u << (shift - 1);
    std::vector<uint32_t> sums(static_cast<size_t>(std::max(w, 0)) * 4);
    std::vector<uint32_t> out(static_cast<size_t>(std::max(w, 0)));
    for (int y = 0; y < h; ++y) {
        std::fill(sums.begin(), sums.end(), 0u);
        for (int j = 0; j < divisor; ++j) {
            const uint8_t* s = reinterpret_cast<const uint8_t*>(
                src.data + static_cast<size_t>(y * divisor + j) * src.stride);
            for (int x = 0; x < w; ++x) {
                const uint8_t* b = s + static_cast<size_t>(x) * divisor * 4;
                // One running sum per channel, kept across the block's rows. The largest, 64 * 255
                // = 16320, is far below the 32-bit limit.
                uint32_t* t = &sums[static_cast<size_t>(x) * 4];
                for (int i = 0; i < divisor; ++i) {
                    t[0] += b[i * 4 + 0];
                    t[1] += b[i * 4 + 1];
                    t[2] += b[i * 4 + 2];
                    t[3] += b[i * 4 + 3];
                }
            }
        }
        // The sums were taken byte by byte, so placing t[0] in the lowest bits relies on
        // little-endian pixels.
        for (int x = 0; x < w; ++x) {
            const uint32_t* t = &sums[static_cast<size_t>(x) * 4];
            out[x] = ((t[0] + half) >> shift) | (((t[1] + half) >> shift) << 8) |
                     (((t[2] + half) >> shift) << 16) | (((t[3] + half) >> shift) << 24) | alphaOr;
        }
        // Written after the whole block row was read, so a filter of an
        // image onto itself is safe.
        std::memcpy(dst.data + static_cast<size_t>(y) * dst.stride, out.data(),
                    static_cast<size_t>(w) * 4);
    }
    return 0;
}

}  // namespace
}  // namespace plat

// Returns -1 for a handle without an image, an unknown filter, or a size or divisor the filter
// refuses, else 0. The two held pointers keep both pictures alive until the return.
int FilterImage(int srcHandle, int dstHandle, int filter, ...) {
    plat::Image* src = nullptr;
    plat::Image* dst = nullptr;
    auto srcHeld = plat::Resolve(srcHandle, src);
    auto dstHeld = plat::Resolve(dstHandle, dst);
    if (!src || !dst) return -1;
    int args[5] = {0, 0, 0, 0, 0};
    // The filter alone decides how many arguments are read, and each is read as an int. A caller
    // passing fewer, or a double for gamma, has undefined behaviour.
    int count = filter == FILTER_LEVEL ? 5 : filter == FILTER_GAUSS ? 2 : filter == FILTER_DOWNSCALE ? 1 : 0;
    if (count == 0) return -1;
    va_list list;
    va_start(list, filter);
    for (int i = 0; i < count; ++i) args[i] = va_arg(list, int);
    va_end(list);
    plat::PixelView sv = plat::View(*src);
    plat::PixelView dv = plat::View(*dst);
    int result = -1;
    switch (filter) {
        case FILTER_LEVEL:
            result = plat::Level(sv, dv, args[0], args[1], args[2], args[3], args[4]);
            break;
        case FILTER_GAUSS:
            result = plat::Gauss(sv, dv, args[0], args[1]);
            break;
        case FILTER_DOWNSCALE:
            result = plat::Downscale(sv, dv, args[0]);
            break;
    }
    // Reached whatever the filter returned, so the target also counts as touched after a refused
    // size or divisor.
    plat::TouchImage(*dst);
    return result;
}
