// Stretched draws: an axis-aligned stretch of our own, separable bilinear
// (7-bit weights) or nearest; the picture fills its target rectangle
// exactly, its border pixels repeating under the filter. Also the added
// layers of DrawImagesStretchedAdded in one pass.
#if !defined(__clang__)  // clang has no such pragma and builds at the preset's level
#pragma GCC push_options
#if !defined(__SANITIZE_ADDRESS__)  // under the sanitizers the build's own level (CMakeLists.txt)
#pragma GCC optimize("O3")
#endif
#endif

#include <algorithm>
#include <climits>
#include <cmath>
#include <memory>
#include <vector>

#include "platform/draw/draw_queue.h"
#include "platform/draw/bands.h"
#include "platform/draw/draw_internal.h"

namespace plat {
namespace {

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
    // noteGroups: each row also notes which of its whole groups of eight
    // pixels have any colour (Groups).
    void Start(const PixelView& v, const int* colIndex, const int16_t* colWeight, int n, bool noteBlack,
               bool noteGroups = false) {
        v_ = v;
        colIndex_ = colIndex;
        colWeight_ = colWeight;
        n_ = n;
        noteBlack_ = noteBlack;
        noteGroups_ = noteGroups;
        pairs_.resize(static_cast<size_t>(v.width) * 8);
        for (auto& r : rows_) r.resize(static_cast<size_t>(n) * 4 + 32);
        for (auto& g : groups_) g.assign(static_cast<size_t>(n / 8 + 63) / 64, 0);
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
        if (noteGroups_) NoteGroups(h, groups_[k].data());
        return h;
    }
    // Bit g of word g / 64: group g (pixels 8g to 8g + 7) of a row Get gave
    // has a channel of colour that is not 0.
    const uint64_t* Groups(const int16_t* row) const {
        return groups_[row == rows_[0].data() ? 0 : 1].data();
    }

private:
    __attribute__((target("avx2"))) void NoteGroups(const int16_t* h, uint64_t* bits) const {
        const __m256i colour = _mm256_set1_epi64x(0x0000FFFFFFFFFFFFll);
        const int groups = n_ / 8;
        for (int w = 0; w < (groups + 63) / 64; ++w) bits[w] = 0;
        for (int g = 0; g < groups; ++g) {
            const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(h + 32 * g));
            const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(h + 32 * g + 16));
            if (!_mm256_testz_si256(_mm256_or_si256(a, b), colour)) bits[g >> 6] |= uint64_t{1} << (g & 63);
        }
    }

    PixelView v_;
    const int* colIndex_ = nullptr;
    const int16_t* colWeight_ = nullptr;
    int n_ = 0;
    bool noteBlack_ = false, noteGroups_ = false;
    std::vector<int16_t> pairs_, rows_[2];
    std::vector<uint64_t> groups_[2];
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

}  // namespace

// Axis-aligned stretch of our own: separable bilinear (7-bit weights) or
// nearest sampling; the picture fills exactly its target rectangle, its
// border pixels repeating under the filter instead of fading out. x2 < x1 or
// y2 < y1 flips the picture.
namespace {

// The rows of one stretched draw, worked out when it is made and run when
// the queue runs them (the caller keeps the picture alive,
// HoldWhileQueued): every target row from the same tables, whichever rows
// a band starts at, so the pixels are those of drawing it at once.
struct StretchJob {
    PixelView v;
    Image* target = nullptr;
    BlendSetup bs;
    int cx0 = 0, cy0 = 0, n = 0;
    int64_t dy0 = 0;
    double dh = 0, ay = 0;
    bool flipY = false, bilinear = false, blackIsNoOp = false, vector = false;
    uint32_t alphaOr = 0;
    std::vector<int> colIndex;
    std::vector<int16_t> colWeight;  // pairs (128 - f, f) per channel

    // The source row and weight of target row y.
    void SourceRow(int y, int& iy, int& fy) const {
        double t = (y - dy0) + 0.5;
        if (flipY) t = dh - t;
        StretchCoefficient(bilinear, t, ay, v.height, iy, fy);
    }

    // Target rows [cy0 + first, cy0 + last).
    void Rows(int first, int last) const {
#if defined(__x86_64__)
        if (vector) {
            VectorRows(first, last);
            return;
        }
#endif
        PlainRows(first, last);
    }

#if defined(__x86_64__)
    // A bilinear upscale: each source row stretched across once, kept while
    // target rows use it.
    __attribute__((target("avx2"))) void VectorRows(int first, int last) const {
        const bool fuseAdd = bs.mode == BLEND_ADD && !bs.bright;
        thread_local StretchedRows rows;
        thread_local std::vector<uint32_t> out;
        out.resize(n);
        rows.Start(v, colIndex.data(), colWeight.data(), n, blackIsNoOp);
        for (int y = cy0 + first; y < cy0 + last; ++y) {
            int iy, fy;
            SourceRow(y, iy, fy);
            const int iy1 = std::min(iy + 1, v.height - 1);
            int black0 = 0, black1 = 0;
            const int16_t* h0 = rows.Get(iy, iy1, black0);
            const int16_t* h1 = rows.Get(iy1, iy, black1);
            if (blackIsNoOp && black0 && black1) continue;
            uint32_t* dest = target->pixels.data() + static_cast<size_t>(y) * target->width + cx0;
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
    }
#endif

    // Any other stretch: each source row (and the next) interpolated once
    // for the target rows in a row that use it.
    void PlainRows(int first, int last) const {
        const bool useAvx2 = SimdLevel() >= kSimdAvx2, useSse2 = SimdLevel() >= kSimdSse2;
        (void)useAvx2;
        (void)useSse2;
        // One source row, vertically interpolated, as pairs (pixel i, pixel
        // i + 1) per channel: 8 values per source pixel.
        thread_local std::vector<int16_t> pairs;
        thread_local std::vector<uint32_t> out;
        thread_local std::vector<int16_t> vertical;
        pairs.resize(static_cast<size_t>(v.width) * 8);
        vertical.resize(static_cast<size_t>(v.width) * 4);
        out.resize(n);
        bool rowBlack = false;
        int lastIndex = -1, lastWeight = -1;
        for (int y = cy0 + first; y < cy0 + last; ++y) {
            int iy, fy;
            SourceRow(y, iy, fy);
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
            BlendRow(target->pixels.data() + static_cast<size_t>(y) * target->width + cx0, o, n, bs);
        }
    }
};

}  // namespace

int StretchDraw(Image& image, int x1, int y1, int x2, int y2, int transparent) {
    // A picture stretched onto the target it is drawn into (or a part of
    // it) runs the queue first and is drawn at once.
    if (QueueTargetOwnedBy(&image)) FinishDraws();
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
    auto job = std::make_shared<StretchJob>();
    job->v = v;
    job->target = &target;
    job->bs = b;
    job->cx0 = cx0;
    job->cy0 = cy0;
    job->n = cx1 - cx0;
    job->dy0 = dy0;
    job->dh = static_cast<double>(dy1 - dy0);
    job->ay = v.height / job->dh;
    job->flipY = flipY;
    job->bilinear = State().interpolation != 0;
    job->alphaOr = b.transparent && v.hasAlpha ? 0u : 0xFF000000u;
    // Adding or subtracting black leaves an opaque target as it is: rows of
    // the source that are black are skipped.
    job->blackIsNoOp = target.hasAlpha == false && (b.mode == BLEND_ADD || b.mode == BLEND_SUBTRACT);
    job->vector = job->bilinear && SimdLevel() >= kSimdAvx2 && job->dh >= v.height;
    StretchColumnTable(job->bilinear, cx0, job->n, dx0, static_cast<double>(dx1 - dx0), flipX, v.width,
                       job->colIndex, job->colWeight);
    // Queued as the other draws are, unless the picture's pixels are the
    // target's own (it then draws from the target's rows as they stand).
    const uint32_t* sb = v.data;
    const uint32_t* se = v.data + static_cast<size_t>(v.height - 1) * v.stride + v.width;
    const uint32_t* tb = target.pixels.data();
    const uint32_t* te = tb + target.pixels.size();
    auto rows = [job](int first, int last) { job->Rows(first, last); };
    if (se <= tb || te <= sb) {
        DrawRows(target, cy0, cy1, std::max(32, 65536 / job->n), rows);
    } else {
        FinishDraws();
        if (job->vector)
            ForBands(cy1 - cy0, std::max(32, 65536 / job->n), rows);
        else
            rows(0, cy1 - cy0);
    }
    TouchImage(target);
    return 0;
}


namespace {

#if defined(__x86_64__)

// Layers added in one pass (AddStretchedLayers): the two stretched rows of
// one layer for a target row, which of their groups of eight pixels have
// colour (StretchedRows::Groups), its weight and its amount.
struct AddedRow {
    const int16_t* top;
    const int16_t* bottom;
    const uint64_t* topGroups;
    const uint64_t* bottomGroups;
    int fy;
    uint32_t p;
};
constexpr int kAddedLayers = 4;

// The pixels of StretchRowsAvx2<true> for each layer in turn (transparent
// 0 on an opaque target). Each layer adds min(255, d + div255(s * p)) per
// channel, which over the layers is min(255, d + the sum of their terms): the
// terms are summed in 16-bit lanes and the target is saturated once. Black
// added to an opaque target leaves it as it is, so only the groups of eight
// pixels where some layer has colour are worked out. Returns the pixels
// done (the whole groups).
__attribute__((target("avx2"))) int AddStretchedRowsAvx2(const AddedRow* layers, int count, int n, uint32_t* dest) {
    __m256i w[kAddedLayers], p16[kAddedLayers];
    for (int k = 0; k < count; ++k) {
        w[k] = RowWeightAvx2(layers[k].fy);
        p16[k] = _mm256_set1_epi16(static_cast<short>(layers[k].p));
    }
    const __m256i opaque = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
    const __m256i round = _mm256_set1_epi32(1 << 13);
    const int groups = n / 8;
    for (int word = 0; word < (groups + 63) / 64; ++word) {
        uint64_t layerBits[kAddedLayers];
        uint64_t any = 0;
        for (int k = 0; k < count; ++k) {
            layerBits[k] = layers[k].topGroups[word] | layers[k].bottomGroups[word];
            any |= layerBits[k];
        }
        while (any != 0) {
            const int bit = __builtin_ctzll(any);
            any &= any - 1;
            const int i = 8 * (64 * word + bit);
            // 16-bit channels of pixels 0-1 | 2-3 and 4-5 | 6-7.
            __m256i first = _mm256_setzero_si256(), second = _mm256_setzero_si256();
            for (int k = 0; k < count; ++k) {
                if (((layerBits[k] >> bit) & 1u) == 0) continue;
                const int16_t* top = layers[k].top + i * 4;
                const int16_t* bottom = layers[k].bottom + i * 4;
                const __m256i t0 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(top));
                const __m256i b0 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(bottom));
                const __m256i t1 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(top + 16));
                const __m256i b1 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(bottom + 16));
                __m256i a = BlendHorizontalAvx2(t0, b0, w[k], w[k], round);
                __m256i b = BlendHorizontalAvx2(t1, b1, w[k], w[k], round);
                if (layers[k].p != 255) {
                    a = Div255x16(_mm256_mullo_epi16(a, p16[k]));
                    b = Div255x16(_mm256_mullo_epi16(b, p16[k]));
                }
                first = _mm256_add_epi16(first, a);
                second = _mm256_add_epi16(second, b);
            }
            const __m256i dv = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(dest + i));
            first = _mm256_add_epi16(first, _mm256_cvtepu8_epi16(_mm256_castsi256_si128(dv)));
            second = _mm256_add_epi16(second, _mm256_cvtepu8_epi16(_mm256_extracti128_si256(dv, 1)));
            // Lanes: pixels 0-1, 4-5 | 2-3, 6-7.
            const __m256i bytes = _mm256_permute4x64_epi64(_mm256_packus_epi16(first, second), 0xD8);
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(dest + i), _mm256_or_si256(bytes, opaque));
        }
    }
    return 8 * groups;
}

// DrawImagesStretchedAdded in one pass over the target, when every layer is
// a bilinear upscale onto an opaque target at full brightness (the cases
// whose draws go through StretchRowsAvx2<true>); false leaves it to the
// draws one by one. Only the target's pixels within [left, right) x [top,
// bottom) are drawn, as the whole draw draws them.
bool AddStretchedLayers(int x1, int y1, int x2, int y2, const int* images, const int* amounts, int count,
                        int left = INT_MIN, int top = INT_MIN, int right = INT_MAX, int bottom = INT_MAX) {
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
    const int cx0 = std::max({x1, 0, left}), cx1 = std::min({x2, target.width, right});
    const int cy0 = std::max({y1, 0, top}), cy1 = std::min({y2, target.height, bottom});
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
        for (int k = 0; k < live; ++k)
            rows[k].Start(layers[k].v, colIndex[k].data(), colWeight[k].data(), n, true, true);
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
                added[m++] = {h0, h1, rows[k].Groups(h0), rows[k].Groups(h1), fy, layers[k].p};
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

}  // namespace

#if defined(__x86_64__)
bool AddStretchedLayersWithin(int x1, int y1, int x2, int y2, const int* images, const int* amounts, int count,
                              int left, int top, int right, int bottom) {
    return AddStretchedLayers(x1, y1, x2, y2, images, amounts, count, left, top, right, bottom);
}
#endif

}  // namespace plat

int DrawImageStretched(int x1, int y1, int x2, int y2, int imageHandle, int transparent) {
    auto image = plat::Lookup(imageHandle);
    if (!image) return -1;
    if (plat::Recording()) plat::RecordPicture(DRAW_CALL_STRETCHED, imageHandle, transparent, x1, y1, x2, y2);
    if (!plat::WritePixelsQueued(plat::DrawTarget(), image.get())) return 0;
    const int w = image->width, h = image->height;
    if (x2 == x1 || y2 == y1) return 0;
    if (x2 - x1 == w && y2 - y1 == h)
        plat::RasterImage(*image, x1, y1, transparent);
    else
        plat::StretchDraw(*image, x1, y1, x2, y2, transparent);
    plat::HoldWhileQueued(image);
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

#if !defined(__clang__)  // the level above ends here, also in a batch of sources
#pragma GCC pop_options
#endif
