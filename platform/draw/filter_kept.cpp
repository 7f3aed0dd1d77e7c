// The screen effect kept from one frame to the next (ScreenEffectOverChanges):
// most of a frame is often the frame before it, and every step of the
// effect reaches only so far, so only what the changed parts reach is
// worked out again.
//
// The effect, with F the frame: L = level(F); B = blur(L); F' = B laid over
// L; for each glow layer D = down-scale(level'(F')), E = blur(D); the screen
// is F' with every E added stretched over it. Kept are F, F', each D and E
// and the screen the effect left. The screen is compared with the kept F in
// blocks of 8 x 8 pixels; L and the blur's horizontal pass are made around
// the changed blocks as far as the blur reaches, F' over the blocks the blur
// reaches from them and compared with the kept F'; the down-scales of the
// blocks whose F' changed are compared with the kept D, and a layer whose D
// changed is blurred whole (the layers are small) and compared with the kept
// E; the screen is then F' with the layers added over the blocks where F'
// changed or a layer's change reaches through its stretching, and the kept
// screen elsewhere. Every step is the integer arithmetic of the whole
// effect's, so the pixels are the same. When most of the frame changed (or
// nothing is kept, or what it was kept for changed) the whole effect runs
// and what it makes is kept.
#if !defined(__clang__)  // clang has no such pragma and builds at the preset's level
#pragma GCC push_options
#if !defined(__SANITIZE_ADDRESS__)  // under the sanitizers the build's own level (CMakeLists.txt)
#pragma GCC optimize("O3")
#endif
#endif

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/draw/bands.h"
#include "platform/draw/draw_internal.h"
#include "platform/draw/draw_queue.h"
#include "platform/draw/filters.h"
#include "platform/draw/internal.h"
#include "platform/rooms.h"

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace plat::filters {
#if defined(__x86_64__)
namespace {

constexpr int kBlock = 8;  // the side of the blocks compared
// The share of the screen's blocks, in per cent, above which the blur's
// reach from the changed blocks is worked out as the whole effect.
constexpr int kMostRedonePercent = 30;  // (half of it to stop comparing only first rows)
// Rectangles of blocks to add the glow over are joined when their box holds
// at most this many blocks besides theirs.
constexpr int kJoinBlocks = 48;
// The most frames taken as mostly changing without a look at them.
constexpr int kLongestBusy = 16;
// The share of changed blocks above which nothing but F is kept.
constexpr int kMostChangedPercent = 70;

// A flag for every block of the screen.
struct BlockFlags {
    int columns = 0, rows = 0;
    std::vector<uint8_t> on;
    void Reset(int c, int r) {
        columns = c;
        rows = r;
        on.assign(static_cast<size_t>(c) * r, 0);
    }
    uint8_t* Row(int by) { return on.data() + static_cast<size_t>(by) * columns; }
    const uint8_t* Row(int by) const { return on.data() + static_cast<size_t>(by) * columns; }
    size_t Count() const { return static_cast<size_t>(std::count_if(on.begin(), on.end(), [](uint8_t b) { return b != 0; })); }
};

// out: the blocks within dx columns and dy rows of a block of in.
void GrowBlocks(const BlockFlags& in, int dx, int dy, BlockFlags& out) {
    std::vector<uint8_t> across(in.on.size(), 0);
    for (int by = 0; by < in.rows; ++by) {
        const uint8_t* row = in.Row(by);
        uint8_t* to = across.data() + static_cast<size_t>(by) * in.columns;
        for (int bx = 0; bx < in.columns; ++bx)
            if (row[bx])
                for (int x = std::max(0, bx - dx); x <= std::min(in.columns - 1, bx + dx); ++x) to[x] = 1;
    }
    out.Reset(in.columns, in.rows);
    for (int by = 0; by < in.rows; ++by) {
        const uint8_t* from = across.data() + static_cast<size_t>(by) * in.columns;
        for (int y = std::max(0, by - dy); y <= std::min(in.rows - 1, by + dy); ++y) {
            uint8_t* to = out.Row(y);
            for (int bx = 0; bx < in.columns; ++bx) to[bx] |= from[bx];
        }
    }
}

// run(first, end) for each run of set blocks of a row of n.
template <class Run>
void ForRuns(const uint8_t* row, int n, Run&& run) {
    for (int b = 0; b < n;) {
        if (!row[b]) {
            ++b;
            continue;
        }
        int e = b;
        while (e < n && row[e]) ++e;
        run(b, e);
        b = e;
    }
}

// One row of the frame against the kept one, a block's eight pixels at a
// time: a block whose pixels differ is flagged and its pixels kept.
__attribute__((target("avx2"))) void CompareKeptRow(const uint32_t* frame, uint32_t* kept, int blocks, uint8_t* flags) {
    for (int b = 0; b < blocks; ++b) {
        const __m256i now = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(frame + kBlock * b));
        const __m256i before = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(kept + kBlock * b));
        const __m256i differ = _mm256_xor_si256(now, before);
        if (_mm256_testz_si256(differ, differ)) continue;
        flags[b] = 1;
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(kept + kBlock * b), now);
    }
}

// The blurred bytes of `blocks` blocks' pixels laid over the levelled row
// with parameter p (BLEND_ALPHA onto an opaque target, as the whole pass
// blends), into the kept F'; a block whose pixels change is flagged.
__attribute__((target("avx2"))) void BlendBlurredRow(const uint8_t* blurred, const uint32_t* levelled, uint32_t* kept,
                                              int blocks, int p, uint8_t* flags) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i amount = _mm256_set1_epi16(static_cast<short>(p));
    const __m256i rest = _mm256_set1_epi16(static_cast<short>(255 - p));
    const __m256i opaque = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
    for (int b = 0; b < blocks; ++b) {
        const __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(blurred + 32 * b));
        const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(levelled + kBlock * b));
        const __m256i lo = _mm256_add_epi16(Div255Lanes(_mm256_mullo_epi16(_mm256_unpacklo_epi8(s, zero), amount)),
                                            Div255Lanes(_mm256_mullo_epi16(_mm256_unpacklo_epi8(d, zero), rest)));
        const __m256i hi = _mm256_add_epi16(Div255Lanes(_mm256_mullo_epi16(_mm256_unpackhi_epi8(s, zero), amount)),
                                            Div255Lanes(_mm256_mullo_epi16(_mm256_unpackhi_epi8(d, zero), rest)));
        const __m256i r = _mm256_or_si256(_mm256_packus_epi16(lo, hi), opaque);
        const __m256i before = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(kept + kBlock * b));
        const __m256i differ = _mm256_xor_si256(r, before);
        if (_mm256_testz_si256(differ, differ)) continue;
        flags[b] = 1;
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(kept + kBlock * b), r);
    }
}

struct KeptEffect {
    bool valid = false;       // the arguments and F are kept
    bool effectKept = false;  // and F', D, E and the screen the effect made of F
    bool levelKept = false;   // and L of F
    bool inputKept = false;   // F is kept whole (not only its first rows of blocks)
    bool busy = false;        // the last frames mostly changed
    int busySpan = 0, busyLeft = 0;  // the frames taken as busy without a look, and those left
    bool leftBusy = false;    // the frames stopped being busy and have not been worked out by parts since
    ScreenBlurGlow pass{};
    ScreenGlowAdd add{};
    int width = 0, height = 0;
    std::weak_ptr<Image> glow[3];
    uint64_t glowWrites[3] = {};
    PixelStore input;       // F
    PixelStore blended;     // F'
    PixelStore output;      // the screen the effect left
    PixelStore down[3];     // each layer's D
    PixelStore blurred[3];  // and E
    PixelStore level;       // L
    // Scratch: the blur's horizontal pass (bytes) where it is needed, with
    // the pass's flat notes (one a group of eight pixels).
    std::vector<uint8_t> across;
    std::vector<uint64_t> notes;
    BlockFlags changed, levelChanged, reach, acrossNeed, blendChanged, downChanged, glowChanged, redo;
};

class OverChanges {
public:
    OverChanges(KeptEffect& kept, const ScreenBlurGlow& pass, const ScreenGlowAdd& add)
        : k_(kept), pass_(pass), add_(add) {}

    int Run() {
        // A frame the pacing skips leaves the kept effect as it is: the next
        // frame composed is compared with the last one composed.
        if (PacingSkips()) return 0;
        if (!Rasterising() || Recording() || SimdLevel() < kSimdAvx2 || referenceSampling) return Refuse();
        const DrawState& st = State();
        if (st.target != SCREEN_BACK || st.blendMode != BLEND_NONE || st.brightR != 255 || st.brightG != 255 ||
            st.brightB != 255 || st.interpolation == 0)
            return Refuse();
        Image& screen = BackBuffer();
        screen_ = &screen;
        W_ = screen.width;
        H_ = screen.height;
        if (W_ % kBlock != 0 || H_ % kBlock != 0 || screen.hasAlpha || Unrastered(screen) || pass_.glowCount < 0 ||
            pass_.glowCount > 3)
            return Refuse();
        count_ = pass_.glowCount;
        for (int i = 0; i < count_; ++i) {
            glow_[i] = FindImage(pass_.glowImages[i]);
            if (!glow_[i] || glow_[i]->parent || Unrastered(*glow_[i])) return Refuse();
        }
        r_ = std::clamp(pass_.blurWidth, 1, 64);
        const double sigma = (pass_.blurStrength / 100.0) * (r_ / 8.0);
        if (!(sigma > 0.0)) return Refuse();
        const std::vector<uint32_t> kh = Kernel(r_, sigma, 256);
        k16_.assign(kh.begin(), kh.end());
        taps_ = 2 * r_ + 1;
        pairCount_ = (taps_ + 1) / 2;
        kp_.assign(static_cast<size_t>(pairCount_) * 2, 0);
        for (int t = 0; t < taps_; ++t) {
            if (k16_[t] > 127) return Refuse();
            kp_[t] = static_cast<uint8_t>(k16_[t]);
        }
        for (int j = 0; j < pairCount_; ++j)
            if (kp_[2 * j] + kp_[2 * j + 1] > 128) return Refuse();
        columns_ = W_ / kBlock;
        rows_ = H_ / kBlock;
        const size_t pixels = static_cast<size_t>(W_) * H_;
        const size_t blocks = static_cast<size_t>(columns_) * rows_;
        const int reach = (r_ + kBlock - 1) / kBlock;
        if (!Same()) {
            k_.valid = k_.effectKept = k_.levelKept = k_.busy = false;
            return KeepInputAndWhole();
        }
        if (k_.busy) {
            // Frames that mostly change: after a span of frames their first
            // rows of blocks, kept the frame before, are compared with the
            // kept ones to tell whether the changes have become few.
            k_.inputKept = k_.levelKept = false;
            if (k_.busyLeft > 0) {
                if (--k_.busyLeft == 0)
                    for (int by = 0; by < rows_; ++by)
                        std::memcpy(Pixel(k_.input, by * kBlock), Pixel(screen.pixels, by * kBlock),
                                    static_cast<size_t>(W_) * 4);
                return Whole(false);
            }
            k_.changed.Reset(columns_, rows_);
            ForBands(rows_, 8, [&](int first, int last) {
                for (int by = first; by < last; ++by)
                    CompareKeptRow(Pixel(screen.pixels, by * kBlock), Pixel(k_.input, by * kBlock), columns_,
                                   k_.changed.Row(by));
            });
            GrowBlocks(k_.changed, reach, reach, k_.reach);
            if (k_.reach.Count() * 100 > blocks * kMostRedonePercent / 2) {
                StayBusy(std::min(kLongestBusy, 2 * k_.busySpan));
                return Whole(false);
            }
            k_.busy = false;
            k_.leftBusy = true;
            return KeepInputAndWhole();
        }
        if (!k_.inputKept) return KeepInputAndWhole();
        k_.changed.Reset(columns_, rows_);
        ForBands(rows_, 4, [&](int first, int last) {
            for (int by = first; by < last; ++by)
                for (int y = by * kBlock; y < (by + 1) * kBlock; ++y)
                    CompareKeptRow(Pixel(screen.pixels, y), Pixel(k_.input, y), columns_, k_.changed.Row(by));
        });
        const size_t changed = k_.changed.Count();
        if (changed == 0 && k_.effectKept) {
            std::memcpy(screen.pixels.data(), k_.output.data(), pixels * 4);
            TouchImage(screen);
            return 0;
        }
        // Most of the frame changed (the frames of a battle): the whole
        // effect, and the next frames compared by their first rows of
        // blocks only.
        if (changed * 100 > blocks * kMostChangedPercent) {
            StayBusy(k_.leftBusy ? std::min(kLongestBusy, 2 * k_.busySpan) : 2);
            k_.levelKept = false;
            return Whole(false);
        }
        if (!k_.effectKept) {
            k_.levelKept = false;
            return Whole(true);
        }
        LevelChanged();
        GrowBlocks(k_.levelChanged, reach, reach, k_.reach);
        // The blur reaches most of the frame from the changes: as above.
        if (k_.reach.Count() * 100 > blocks * kMostRedonePercent) {
            StayBusy(k_.leftBusy ? std::min(kLongestBusy, 2 * k_.busySpan) : 2);
            return Whole(false);
        }
        GrowBlocks(k_.reach, 0, reach, k_.acrossNeed);
        k_.leftBusy = false;
        return Changed();
    }

private:
    // The frames go as mostly changing for the next `span` of them (a span
    // that grows while they keep to it, or come back to it straight after).
    void StayBusy(int span) {
        k_.busy = true;
        k_.busySpan = span;
        k_.busyLeft = span;
        k_.leftBusy = false;
    }

    int Refuse() {
        k_.valid = k_.effectKept = k_.levelKept = k_.inputKept = k_.busy = false;
        return -1;
    }

    size_t RowStart(int y, int x) const { return static_cast<size_t>(y) * W_ + x; }
    template <class Pixels>
    uint32_t* Pixel(Pixels& v, int y, int x = 0) const {
        return v.data() + RowStart(y, x);
    }

    bool Same() const {
        if (!k_.valid || k_.width != W_ || k_.height != H_ || std::memcmp(&k_.pass, &pass_, sizeof pass_) != 0 ||
            std::memcmp(&k_.add, &add_, sizeof add_) != 0)
            return false;
        for (int i = 0; i < count_; ++i)
            if (k_.glow[i].lock() != glow_[i] || glow_[i]->writes != k_.glowWrites[i]) return false;
        return true;
    }

    void Keep(bool effect) {
        k_.valid = true;
        k_.effectKept = effect;
        k_.pass = pass_;
        k_.add = add_;
        k_.width = W_;
        k_.height = H_;
        for (int i = 0; i < 3; ++i) {
            if (i < count_)
                k_.glow[i] = glow_[i];
            else
                k_.glow[i].reset();
            k_.glowWrites[i] = i < count_ ? glow_[i]->writes : 0;
        }
    }

    static void CopyView(const PixelView& v, PixelStore& to) {
        to.resize(static_cast<size_t>(v.width) * v.height);
        for (int y = 0; y < v.height; ++y)
            std::memcpy(to.data() + static_cast<size_t>(y) * v.width, v.data + static_cast<size_t>(y) * v.stride,
                        static_cast<size_t>(v.width) * 4);
    }

    void AddLayersWhole() {
        DrawImagesStretchedAdded(0, 0, W_, H_, pass_.glowImages, add_.amounts, count_);
        FinishDraws();
    }

    // F kept whole, and the whole effect kept.
    int KeepInputAndWhole() {
        const size_t pixels = static_cast<size_t>(W_) * H_;
        k_.input.resize(pixels);
        std::memcpy(k_.input.data(), screen_->pixels.data(), pixels * 4);
        k_.inputKept = true;
        k_.levelKept = false;
        return Whole(true);
    }

    // The whole effect, kept (keep) or not.
    int Whole(bool keep) {
        Image& screen = *screen_;
        const size_t pixels = static_cast<size_t>(W_) * H_;
        if (BlurAndGlow(pass_) != 0) return Refuse();
        if (!keep) {
            for (int i = 0; i < count_; ++i)
                FilterImage(pass_.glowImages[i], pass_.glowImages[i], FILTER_GAUSS, add_.blurWidth, add_.blurStrength);
            AddLayersWhole();
            Keep(false);
            return 0;
        }
        k_.blended.resize(pixels);
        std::memcpy(k_.blended.data(), screen.pixels.data(), pixels * 4);
        for (int i = 0; i < count_; ++i) {
            CopyView(View(*glow_[i]), k_.down[i]);
            FilterImage(pass_.glowImages[i], pass_.glowImages[i], FILTER_GAUSS, add_.blurWidth, add_.blurStrength);
            CopyView(View(*glow_[i]), k_.blurred[i]);
        }
        AddLayersWhole();
        k_.output.resize(pixels);
        std::memcpy(k_.output.data(), screen.pixels.data(), pixels * 4);
        Keep(true);
        return 0;
    }

    // L over the changed blocks against the kept L (all of it, flagging
    // every changed block, where none is kept).
    void LevelChanged() {
        Image& screen = *screen_;
        const int* fl = pass_.frameLevel;
        const LevelSetup frameLevel(fl[0], fl[1], fl[2], fl[3], fl[4], screen.hasAlpha);
        auto levelRow = [&](const uint32_t* s, uint32_t* d, int n, std::vector<int>& rest) {
            if (frameLevel.byLine || frameLevel.byNibbles)
                frameLevel.RowAvx2(s, d, n, rest);
            else
                for (int x = 0; x < n; ++x) d[x] = frameLevel.Pixel(s[x]);
        };
        if (!k_.levelKept) {
            k_.level.resize(static_cast<size_t>(W_) * H_);
            ForBands(H_, 32, [&](int first, int last) {
                std::vector<int> rest;
                for (int y = first; y < last; ++y) levelRow(Pixel(k_.input, y), Pixel(k_.level, y), W_, rest);
            });
            k_.levelChanged = k_.changed;
            k_.levelKept = true;
            return;
        }
        k_.levelChanged.Reset(columns_, rows_);
        ForBands(rows_, 4, [&](int first, int last) {
            std::vector<int> rest;
            std::vector<uint32_t> fresh(W_);
            for (int by = first; by < last; ++by)
                ForRuns(k_.changed.Row(by), columns_, [&](int b0, int b1) {
                    for (int y = by * kBlock; y < (by + 1) * kBlock; ++y) {
                        levelRow(Pixel(k_.input, y, b0 * kBlock), fresh.data(), (b1 - b0) * kBlock, rest);
                        CompareKeptRow(fresh.data(), Pixel(k_.level, y, b0 * kBlock), b1 - b0,
                                       k_.levelChanged.Row(by) + b0);
                    }
                });
        });
    }

    // The blocks whose L changed and what they reach.
    int Changed() {

        Image& screen = *screen_;
        const size_t pixels = static_cast<size_t>(W_) * H_;
        k_.across.resize(pixels * 4);
        k_.notes.resize(pixels / kBlock);
        // The horizontal pass where the vertical one reads it: each run of
        // blocks from its row of L padded as the picture's edges repeat.
        ForBands(rows_, 4, [&](int first, int last) {
            std::vector<uint32_t> pad;
            for (int by = first; by < last; ++by)
                ForRuns(k_.acrossNeed.Row(by), columns_, [&](int b0, int b1) {
                    const int x0 = b0 * kBlock, n = (b1 - b0) * kBlock;
                    const int padded = n + 2 * r_;
                    pad.assign(static_cast<size_t>(padded) + 2 * kBlock + taps_, 0);
                    const int from = std::max(0, x0 - r_), to = std::min(W_, x0 + n + r_);
                    for (int y = by * kBlock; y < (by + 1) * kBlock; ++y) {
                        const uint32_t* l = Pixel(k_.level, y);
                        int i = 0;
                        for (; i < from - (x0 - r_); ++i) pad[i] = l[0];
                        std::memcpy(pad.data() + i, l + from, static_cast<size_t>(to - from) * 4);
                        for (i += to - from; i < padded; ++i) pad[i] = l[W_ - 1];
                        HorizontalRowPairsAvx2(reinterpret_cast<const uint8_t*>(pad.data()),
                                               k_.across.data() + RowStart(y, x0) * 4, static_cast<size_t>(n) * 4,
                                               kp_.data(), pairCount_, k16_.data(), taps_,
                                               k_.notes.data() + RowStart(y, x0) / kBlock);
                    }
                });
        });
        // The vertical pass and F' where the blur reaches.
        const int p = std::clamp(pass_.blurAmount, 0, 255);
        k_.blendChanged.Reset(columns_, rows_);
        ForBands(rows_, 4, [&](int first, int last) {
            std::vector<uint8_t> row;
            std::vector<const uint8_t*> weighed(taps_);
            std::vector<const uint64_t*> weighedNotes(taps_);
            for (int by = first; by < last; ++by)
                ForRuns(k_.reach.Row(by), columns_, [&](int b0, int b1) {
                    const int x0 = b0 * kBlock, n = (b1 - b0) * kBlock;
                    row.resize(static_cast<size_t>(n) * 4);
                    for (int y = by * kBlock; y < (by + 1) * kBlock; ++y) {
                        for (int t = 0; t < taps_; ++t) {
                            const int at = std::clamp(y - r_ + t, 0, H_ - 1);
                            weighed[t] = k_.across.data() + RowStart(at, x0) * 4;
                            weighedNotes[t] = k_.notes.data() + RowStart(at, x0) / kBlock;
                        }
                        VerticalRowPairsAvx2(weighed.data(), row.data(), static_cast<size_t>(n) * 4, kp_.data(),
                                             pairCount_, k16_.data(), taps_, 0xFF000000u, weighedNotes.data());
                        BlendBlurredRow(row.data(), Pixel(k_.level, y, x0), Pixel(k_.blended, y, x0), b1 - b0, p,
                                 k_.blendChanged.Row(by) + b0);
                    }
                });
        });
        DownScaleChanged();
        // Each layer whose D changed blurred whole, and the blocks its
        // change reaches through the stretching (a layer's pixel is read by
        // the target pixels at most a block beside its own).
        k_.glowChanged.Reset(columns_, rows_);
        for (int i = 0; i < count_; ++i) {
            bool any = false;
            for (uint8_t bits : k_.downChanged.on) any = any || (bits >> i & 1);
            if (!any) continue;
            PixelView v = View(*glow_[i]);
            for (int y = 0; y < v.height; ++y)
                std::memcpy(v.data + static_cast<size_t>(y) * v.stride, k_.down[i].data() + static_cast<size_t>(y) * v.width,
                            static_cast<size_t>(v.width) * 4);
            FilterImage(pass_.glowImages[i], pass_.glowImages[i], FILTER_GAUSS, add_.blurWidth, add_.blurStrength);
            v = View(*glow_[i]);
            const int d = pass_.divisors[i];
            for (int y = 0; y < v.height; ++y) {
                const uint32_t* now = v.data + static_cast<size_t>(y) * v.stride;
                uint32_t* kept = k_.blurred[i].data() + static_cast<size_t>(y) * v.width;
                uint8_t* flags = k_.glowChanged.Row(y * d / kBlock);
                for (int x = 0; x < v.width; ++x)
                    if (now[x] != kept[x]) {
                        kept[x] = now[x];
                        flags[x * d / kBlock] = 1;
                    }
            }
        }
        GrowBlocks(k_.glowChanged, 1, 1, k_.redo);
        for (size_t b = 0; b < k_.redo.on.size(); ++b) k_.redo.on[b] |= k_.blendChanged.on[b];
        const std::vector<BlockRect> rects = RedoRects();
        // The screen: F' where the layers are added again, the kept screen
        // elsewhere.
        ForBands(rows_, 4, [&](int first, int last) {
            for (int by = first; by < last; ++by) {
                const uint8_t* redo = k_.redo.Row(by);
                for (int b = 0; b < columns_;) {
                    int e = b;
                    while (e < columns_ && redo[e] == redo[b]) ++e;
                    PixelStore& from = redo[b] ? k_.blended : k_.output;
                    for (int y = by * kBlock; y < (by + 1) * kBlock; ++y)
                        std::memcpy(Pixel(screen.pixels, y, b * kBlock), Pixel(from, y, b * kBlock),
                                    static_cast<size_t>(e - b) * kBlock * 4);
                    b = e;
                }
            }
        });
        if (!AddLayersOver(rects)) {
            // The layers' one pass does not apply: the whole screen is
            // added in the draws' own way, and nothing is kept.
            std::memcpy(screen.pixels.data(), k_.blended.data(), pixels * 4);
            AddLayersWhole();
            k_.valid = k_.effectKept = k_.levelKept = k_.inputKept = k_.busy = false;
            TouchImage(screen);
            return 0;
        }
        for (int by = 0; by < rows_; ++by)
            ForRuns(k_.redo.Row(by), columns_, [&](int b0, int b1) {
                for (int y = by * kBlock; y < (by + 1) * kBlock; ++y)
                    std::memcpy(Pixel(k_.output, y, b0 * kBlock), Pixel(screen.pixels, y, b0 * kBlock),
                                static_cast<size_t>(b1 - b0) * kBlock * 4);
            });
        TouchImage(screen);
        for (int i = 0; i < count_; ++i) ReplacedPixels(*glow_[i], &screen);
        Keep(true);
        return 0;
    }

    // Each layer's D over the blocks whose F' changed, against the kept D.
    void DownScaleChanged() {
        const int* gl = pass_.glowLevel;
        auto capture = FindImage(pass_.capture);
        const LevelSetup glowLevel(gl[0], gl[1], gl[2], gl[3], gl[4], capture ? capture->hasAlpha : true);
        k_.downChanged.Reset(columns_, rows_);
        // The channels of a pixel spread into the 16-bit lanes of a word, so
        // that the sums of up to 64 pixels are added lane by lane.
        auto spread = [](uint32_t p) {
            uint64_t x = p;
            x = (x | x << 16) & 0x0000FFFF0000FFFFull;
            return (x | x << 8) & 0x00FF00FF00FF00FFull;
        };
        auto round = [](uint64_t sum, int shift) {
            uint64_t x = ((sum + 0x0001000100010001ull * (1u << (shift - 1))) >> shift) & 0x00FF00FF00FF00FFull;
            x = (x | x >> 8) & 0x0000FFFF0000FFFFull;
            return static_cast<uint32_t>(x | x >> 16);
        };
        ForBands(rows_, 4, [&](int first, int last) {
            // The 2 x 2, 4 x 4 and 8 x 8 sums of a block.
            uint64_t sums2[4][4], sums4[2][2], sums8;
            for (int by = first; by < last; ++by) {
                const uint8_t* changed = k_.blendChanged.Row(by);
                uint8_t* downChanged = k_.downChanged.Row(by);
                for (int bx = 0; bx < columns_; ++bx) {
                    if (!changed[bx]) continue;
                    for (int j = 0; j < 4; ++j) {
                        const uint32_t* s0 = Pixel(k_.blended, by * kBlock + 2 * j, bx * kBlock);
                        const uint32_t* s1 = s0 + W_;
                        for (int m = 0; m < 4; ++m)
                            sums2[j][m] = spread(glowLevel.Pixel(s0[2 * m])) + spread(glowLevel.Pixel(s0[2 * m + 1])) +
                                          spread(glowLevel.Pixel(s1[2 * m])) + spread(glowLevel.Pixel(s1[2 * m + 1]));
                    }
                    for (int j = 0; j < 2; ++j)
                        for (int m = 0; m < 2; ++m)
                            sums4[j][m] = sums2[2 * j][2 * m] + sums2[2 * j][2 * m + 1] + sums2[2 * j + 1][2 * m] +
                                          sums2[2 * j + 1][2 * m + 1];
                    sums8 = sums4[0][0] + sums4[0][1] + sums4[1][0] + sums4[1][1];
                    for (int i = 0; i < count_; ++i) {
                        const int d = pass_.divisors[i];
                        const int side = kBlock / d, layerW = W_ / d;
                        const uint32_t alphaOr = glow_[i]->hasAlpha ? 0u : 0xFF000000u;
                        for (int j = 0; j < side; ++j)
                            for (int m = 0; m < side; ++m) {
                                const uint32_t px =
                                    alphaOr | (d == 2 ? round(sums2[j][m], 2) : d == 4 ? round(sums4[j][m], 4) : round(sums8, 6));
                                uint32_t& kept =
                                    k_.down[i][static_cast<size_t>(by * side + j) * layerW + bx * side + m];
                                if (kept != px) {
                                    kept = px;
                                    downChanged[bx] |= static_cast<uint8_t>(1u << i);
                                }
                            }
                    }
                }
            }
        });
    }

    struct BlockRect {
        int b0, b1, first, end;  // columns and rows of blocks
        bool Meets(const BlockRect& o) const { return b0 < o.b1 && o.b0 < b1 && first < o.end && o.first < end; }
    };

    // Rectangles of blocks that hold every block to redo, none overlapping
    // another: the runs of a row of blocks joined with those of the row
    // above that they touch. Every block of them is then to redo.
    std::vector<BlockRect> RedoRects() {
        std::vector<BlockRect> rects;
        for (int by = 0; by < rows_; ++by)
            ForRuns(k_.redo.Row(by), columns_, [&](int b0, int b1) {
                BlockRect run{b0, b1, by, by + 1};
                BlockRect above{b0, b1, by - 1, by};
                for (size_t i = 0; i < rects.size();) {
                    if (rects[i].end == by && rects[i].Meets(above)) {
                        run = {std::min(run.b0, rects[i].b0), std::max(run.b1, rects[i].b1),
                               std::min(run.first, rects[i].first), by + 1};
                        rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(i));
                    } else {
                        ++i;
                    }
                }
                rects.push_back(run);
            });
        // Joined rectangles may have grown over others; and rectangles near
        // each other are cheaper added as one (each draw has its setting up,
        // about what adding kJoinBlocks blocks costs).
        auto area = [](const BlockRect& r) { return (r.b1 - r.b0) * (r.end - r.first); };
        for (bool joined = true; joined;) {
            joined = false;
            for (size_t i = 0; i < rects.size(); ++i)
                for (size_t j = i + 1; j < rects.size(); ++j) {
                    const BlockRect both{std::min(rects[i].b0, rects[j].b0), std::max(rects[i].b1, rects[j].b1),
                                         std::min(rects[i].first, rects[j].first), std::max(rects[i].end, rects[j].end)};
                    if (!rects[i].Meets(rects[j]) && area(both) - area(rects[i]) - area(rects[j]) > kJoinBlocks) continue;
                    rects[i] = both;
                    rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(j));
                    joined = true;
                    j = i;
                }
        }
        for (const BlockRect& r : rects)
            for (int by = r.first; by < r.end; ++by) std::fill(k_.redo.Row(by) + r.b0, k_.redo.Row(by) + r.b1, 1);
        return rects;
    }

    // The layers added over the rectangles; false when the layers' one pass
    // does not apply.
    bool AddLayersOver(const std::vector<BlockRect>& rects) {
        for (const BlockRect& r : rects)
            if (!AddStretchedLayersWithin(0, 0, W_, H_, pass_.glowImages, add_.amounts, count_, r.b0 * kBlock,
                                          r.first * kBlock, r.b1 * kBlock, r.end * kBlock))
                return false;
        return true;
    }

    KeptEffect& k_;
    const ScreenBlurGlow& pass_;
    const ScreenGlowAdd& add_;
    Image* screen_ = nullptr;
    std::shared_ptr<Image> glow_[3];
    int count_ = 0, W_ = 0, H_ = 0, columns_ = 0, rows_ = 0;
    int r_ = 0, taps_ = 0, pairCount_ = 0;
    std::vector<uint16_t> k16_;
    std::vector<uint8_t> kp_;
};

}  // namespace
#endif

}  // namespace plat::filters

int ScreenEffectOverChanges(const ScreenBlurGlow& pass, const ScreenGlowAdd& add) {
    plat::FinishDraws();
#if defined(__x86_64__)
    static plat::filters::KeptEffect kept;
    return plat::filters::OverChanges(kept, pass, add).Run();
#else
    (void)pass;
    (void)add;
    return -1;
#endif
}

#if !defined(__clang__)  // the level above ends here, also in a batch of sources
#pragma GCC pop_options
#endif
