// The image filters' shared parts (filter.cpp, filter_blur.cpp): the level
// table and its vector forms, the block rounding of the down-scale, and the
// filters themselves.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/draw/internal.h"

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace plat::filters {

// Rows per band below which a filter stays on one thread.
constexpr int kBandRows = 32;

inline uint32_t Div255(uint32_t x) {
    x += 128;
    return (x + (x >> 8)) >> 8;
}

#if defined(__x86_64__)
// The instruction sets of the loops for kSimdAvx512.
#define FILTER_AVX512 "avx512f,avx512bw,avx512vl,avx512vbmi"

// The level table as a map of sixteen pixels: every byte looked up in the
// 256 entries (two 128-byte two-register lookups, picked by the top bit).
struct alignas(64) LevelTableMapAvx512 {
    __m512i t0, t1, t2, t3;

    __attribute__((target(FILTER_AVX512))) explicit LevelTableMapAvx512(const uint8_t* table) {
        t0 = _mm512_loadu_si512(table);
        t1 = _mm512_loadu_si512(table + 64);
        t2 = _mm512_loadu_si512(table + 128);
        t3 = _mm512_loadu_si512(table + 192);
    }
    __attribute__((target(FILTER_AVX512))) __m512i operator()(__m512i p) const {
        const __m512i low = _mm512_permutex2var_epi8(t0, p, t1);
        const __m512i high = _mm512_permutex2var_epi8(t2, p, t3);
        return _mm512_mask_blend_epi8(_mm512_movepi8_mask(p), low, high);
    }
};

// Div255 of 16-bit lanes by one multiply: with t = x + 128 below 65536,
// (t + (t >> 8)) >> 8 is (257 t) >> 16.
__attribute__((target("avx2"))) inline __m256i Div255Lanes(__m256i x) {
    return _mm256_mulhi_epu16(_mm256_add_epi16(x, _mm256_set1_epi16(128)), _mm256_set1_epi16(257));
}

__attribute__((target(FILTER_AVX512))) inline __m512i Div255Lanes(__m512i x) {
    return _mm512_mulhi_epu16(_mm512_add_epi16(x, _mm512_set1_epi16(128)), _mm512_set1_epi16(257));
}

// A straight line through the level table: every entry equals
// min(outHi, outLo + ((max(v - lo, 0) * mul + add) >> shift)). Found for the
// linear tables (gamma 1) and checked against every entry, so a vector loop
// can work it out instead of looking it up.
struct LevelLine {
    // Zero until FindLevelLine finds a line: copied and read whether it did
    // or not.
    int lo = 0, mul = 0, add = 0, shift = 0, outLo = 0, outHi = 0;
    // When low16 >= 0 the same entries are also min(outHi, outLo +
    // ((256 x + low16) * mul16 >> (16 + shift16))) with x = max(v - lo, 0):
    // one 16-bit multiply of x as the high byte beside low16 (mul16 below
    // 32768, so the product's high half stays a positive 16-bit lane).
    int mul16 = 0, low16 = -1, shift16 = 0;
};

bool FindLevelLine(const uint8_t* table, int lo, int hi, int outLo, int outHi, LevelLine& line);

// The straight-line level of LevelRowAvx2 as the map of LevelOpaqueAvx2.
struct alignas(32) LevelLineMapAvx2 {
    __m256i lo, zero, one, factors, outLo, outHi;
    __m128i shift;

    bool byHigh = false;  // the 16-bit form (LevelLine::low16)
    __m256i low, mul16;
    __m128i shift16;
    bool plainEnds = false;  // outLo 0 and outHi 255: the pack's saturation is the clamp

    __attribute__((target("avx2"))) explicit LevelLineMapAvx2(const LevelLine& line) {
        byHigh = line.low16 >= 0;
        low = _mm256_set1_epi8(static_cast<char>(line.low16));
        mul16 = _mm256_set1_epi16(static_cast<short>(line.mul16));
        shift16 = _mm_cvtsi32_si128(line.shift16);
        plainEnds = line.outLo == 0 && line.outHi == 255;
        lo = _mm256_set1_epi8(static_cast<char>(line.lo));
        zero = _mm256_setzero_si256();
        one = _mm256_set1_epi16(1);
        factors = _mm256_set1_epi32(static_cast<int>((static_cast<uint32_t>(line.add) << 16) |
                                                     static_cast<uint32_t>(line.mul)));
        shift = _mm_cvtsi32_si128(line.shift);
        outLo = _mm256_set1_epi16(static_cast<short>(line.outLo));
        outHi = _mm256_set1_epi16(static_cast<short>(line.outHi));
    }
    // Sixteen 16-bit channels through the line.
    __attribute__((target("avx2"))) __m256i Half(__m256i x16) const {
        __m256i a = _mm256_madd_epi16(_mm256_unpacklo_epi16(x16, one), factors);
        __m256i b = _mm256_madd_epi16(_mm256_unpackhi_epi16(x16, one), factors);
        a = _mm256_sra_epi32(a, shift);
        b = _mm256_sra_epi32(b, shift);
        return _mm256_min_epi16(_mm256_add_epi16(_mm256_packs_epi32(a, b), outLo), outHi);
    }
    // Sixteen channels (x as the high byte beside low16) through the 16-bit form.
    __attribute__((target("avx2"))) __m256i HalfHigh(__m256i x16) const {
        const __m256i y = _mm256_srl_epi16(_mm256_mulhi_epu16(x16, mul16), shift16);
        return plainEnds ? y : _mm256_min_epu16(_mm256_add_epi16(y, outLo), outHi);
    }
    __attribute__((target("avx2"))) __m256i operator()(__m256i p) const {
        const __m256i xb = _mm256_subs_epu8(p, lo);
        if (byHigh)
            return _mm256_packus_epi16(HalfHigh(_mm256_unpacklo_epi8(low, xb)), HalfHigh(_mm256_unpackhi_epi8(low, xb)));
        return _mm256_packus_epi16(Half(_mm256_unpacklo_epi8(xb, zero)), Half(_mm256_unpackhi_epi8(xb, zero)));
    }
};

// A row through the straight line, eight opaque pixels at a time; groups
// holding a pixel that is not opaque go to `rest` (their start offsets).
// Returns the pixels handled from the start of the row.
__attribute__((target("avx2"))) int LevelRowAvx2(const uint32_t* s, uint32_t* d, int w, const LevelLine& line,
                                                 std::vector<int>& rest);

// Tables whose changing part spans at most 128 entries (min < v < max with
// max - min <= 127) are looked up sixteen entries at a time: x = clamp(v -
// min, 0, max - min) is split into its high and low nibble, and byte
// shuffles of tables holding the differences (xor) of neighbouring rows of
// sixteen add up, over the rows at or below x's, to the entry itself.
struct LevelNibbles {
    // Zero until FindLevelNibbles fills them: read whether it did or not.
    int lo = 0, range = 0, rows = 0;
    alignas(16) uint8_t diff[8][16] = {};
};

bool FindLevelNibbles(const uint8_t* table, int lo, int hi, LevelNibbles& t);
// LevelRowAvx2 by the nibble tables.
__attribute__((target("avx2"))) int LevelRowNibblesAvx2(const uint32_t* s, uint32_t* d, int w,
                                                        const LevelNibbles& t, std::vector<int>& rest);

// A row through the 256-entry table, sixteen opaque pixels at a time; groups
// holding a pixel that is not opaque go to `rest` (their start offsets).
// Returns the pixels handled from the start of the row.
__attribute__((target(FILTER_AVX512))) int LevelRowAvx512(const uint32_t* s, uint32_t* d, int w,
                                                          const uint8_t* table, std::vector<int>& rest);

// Block sums to pixels: (sum + half) >> shift per channel, alphaOr or-ed in
// (the rounding of Downscale).
__attribute__((target("avx2"))) void RoundBlocks(const uint16_t* sums, uint32_t* out, int n, int shift,
                                                 uint32_t alphaOr);
#endif

// A level filter's table and the ways of applying it, worked out once per
// call.
struct LevelSetup {
    uint8_t table[256];
    uint32_t alphaOr = 0;  // or-ed into every target pixel (a target without alpha)
#if defined(__x86_64__)
    LevelLine line;
    LevelNibbles nibbles;
    bool byLine = false, byNibbles = false;
#endif

    LevelSetup(int lo, int hi, int gamma100, int outLo, int outHi, bool targetHasAlpha) {
        const double exponent = gamma100 > 0 ? 100.0 / gamma100 : 1.0;
        outLo = std::clamp(outLo, 0, 255);
        outHi = std::clamp(outHi, 0, 255);
        for (int v = 0; v < 256; ++v) {
            int out;
            if (v <= lo) {
                out = outLo;
            } else if (v >= hi) {
                out = outHi;
            } else {
                double t = static_cast<double>(v - lo) / (hi - lo);
                out = static_cast<int>(std::floor(outLo + (outHi - outLo) * std::pow(t, exponent) + 0.5));
            }
            table[v] = static_cast<uint8_t>(std::clamp(out, 0, 255));
        }
        alphaOr = targetHasAlpha ? 0 : 0xFF000000u;
#if defined(__x86_64__)
        byLine = SimdLevel() >= kSimdAvx2 && FindLevelLine(table, lo, hi, outLo, outHi, line);
        byNibbles = SimdLevel() >= kSimdAvx2 && !byLine && FindLevelNibbles(table, lo, hi, nibbles);
#endif
    }

    uint32_t Pixel(uint32_t p) const {
        uint32_t a = p >> 24;
        if (a == 255)
            return 0xFF000000u | (uint32_t(table[(p >> 16) & 255]) << 16) | (uint32_t(table[(p >> 8) & 255]) << 8) |
                   table[p & 255];
        if (a == 0) return alphaOr;
        // Level the straight colour, then premultiply again.
        uint32_t out = a << 24;
        for (int sh = 0; sh < 24; sh += 8) {
            uint32_t c = (p >> sh) & 255;
            uint32_t straight = std::min<uint32_t>(255, (c * 255 + a / 2) / a);
            out |= Div255(table[straight] * a) << sh;
        }
        return out | alphaOr;
    }

#if defined(__x86_64__)
    // One row by the vector table (byLine or byNibbles); s may be d.
    void RowAvx2(const uint32_t* s, uint32_t* d, int w, std::vector<int>& rest) const {
        rest.clear();
        int x = byLine ? LevelRowAvx2(s, d, w, line, rest) : LevelRowNibblesAvx2(s, d, w, nibbles, rest);
        for (int start : rest)
            for (int i = start; i < start + 8; ++i) d[i] = Pixel(s[i]);
        for (; x < w; ++x) d[x] = Pixel(s[x]);
    }
    // One row by the table, sixteen pixels a step (kSimdAvx512); s may be d.
    void RowAvx512(const uint32_t* s, uint32_t* d, int w, std::vector<int>& rest) const {
        rest.clear();
        int x = LevelRowAvx512(s, d, w, table, rest);
        for (int start : rest)
            for (int i = start; i < start + 16; ++i) d[i] = Pixel(s[i]);
        for (; x < w; ++x) d[x] = Pixel(s[x]);
    }
#endif
};

// Integer kernel of 2r+1 taps summing exactly to `total`, symmetric, with a
// centre weight of at least 1 (filter_blur.cpp).
std::vector<uint32_t> Kernel(int r, double sigma, uint32_t total);

#if defined(__x86_64__)
// The blur's passes with byte pairs (filter_blur.cpp). One row of the
// horizontal pass, out[e] = round(sum of k[t] * in[e + 4t] / 256) for the n
// bytes of out, in padded by 4 * taps + 32 bytes at least; flatNotes gets,
// for each whole group of eight pixels, 1 << 32 | the pixel they all are in
// the window they weigh, or 0.
__attribute__((target("avx2"))) void HorizontalRowPairsAvx2(const uint8_t* in, uint8_t* out, size_t n,
                                                            const uint8_t* kp, int pairCount,
                                                            const uint16_t* k, int taps, uint64_t* flatNotes);
// One row of the vertical pass over the rows weighed (and their flat notes),
// alphaOr or-ed into every pixel.
__attribute__((target("avx2"))) void VerticalRowPairsAvx2(const uint8_t* const* rows, uint8_t* d, size_t n,
                                                          const uint8_t* kp, int pairCount, const uint16_t* k,
                                                          int taps, uint32_t alphaOr,
                                                          const uint64_t* const* flatNotes);
// BlurAndGlowScreen's pass once the draws are done (filter_blur.cpp).
int BlurAndGlow(const ScreenBlurGlow& pass);
#endif

// The filters (see filter.cpp); 0 when done, -1 when refused.
int Level(PixelView src, PixelView dst, int lo, int hi, int gamma100, int outLo, int outHi);
int Gauss(PixelView src, PixelView dst, int width, int strength);
int Downscale(PixelView src, PixelView dst, int divisor);

}  // namespace plat::filters
