// What the framed samplers skip without reading: the white bits of a draw
// target (WhitePixelsFor, the pixels an added draw leaves as they are; their
// readers are in draw_samplers.h) and the reach map of a framed picture
// (FramedReach, how far each bilinear footprint lies from the visible
// texels).
#if !defined(__clang__)  // clang has no such pragma and builds at the preset's level
#pragma GCC push_options
#if !defined(__SANITIZE_ADDRESS__)  // under the sanitizers the build's own level (CMakeLists.txt)
#pragma GCC optimize("O3")
#endif
#endif

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/draw/draw_internal.h"
#include "platform/draw/draw_queue.h"

namespace plat {
bool samplerSkips = true;
}  // namespace plat

#if defined(__x86_64__)
namespace plat {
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
    if (!samplerSkips || target.parent || target.width <= 0 || target.height <= 0) return nullptr;
    WhitePixels& w = White();
    // A word of slack after each row: a mark may reach past its last word.
    stride = (target.width + 63) / 64 + 1;
    if (w.made != target.made || w.writes != target.writes || w.width != target.width ||
        w.height != target.height) {
        const size_t words = static_cast<size_t>(stride) * target.height;
        // Draws queued onto the target may still mark the bits: they are
        // cleared in their turn, in the queue.
        const bool queued = DrawsQueuedOnto(target) && w.bits.size() == words && w.stride == stride;
        w.made = target.made;
        w.writes = target.writes;
        w.width = target.width;
        w.height = target.height;
        if (queued) {
            uint64_t* const bits = w.bits.data();
            DrawRows(target, 0, target.height, 64, [bits, stride](int first, int last) {
                std::fill(bits + static_cast<size_t>(first) * stride, bits + static_cast<size_t>(last) * stride,
                          uint64_t{0});
            });
        } else {
            FinishDraws();
            w.stride = stride;
            w.bits.assign(words, 0);
        }
    }
    return w.bits.data();
}

void KeepWhitePixels(const Image& target) {
    WhitePixels& w = White();
    if (w.made == target.made) w.writes = target.writes;
}

bool WhitePixelsHold(const Image& target) {
    const WhitePixels& w = White();
    return w.made == target.made && w.writes == target.writes && w.width == target.width &&
           w.height == target.height;
}

// For the framed copy of a w x h picture (FramedPairs): for each bilinear
// footprint (the 2 x 2 texels from frame texel (x, y), x <= w, y <= h, at
// y * (w + 2) + x) the Chebyshev distance in footprints to the nearest
// footprint holding a texel that is not 0, at most 255 (0: it holds one).
// Made on a picture's second draw from the same copy (a picture drawn once
// would not pay it back), nullptr before.
const uint8_t* FramedReach(Image& image, const std::vector<uint64_t>& framed, int w, int h, const BlendSetup& b) {
    if (!samplerSkips) return nullptr;
    if (image.reachAt != image.framedAt || image.reachParentAt != image.framedParentAt) {
        image.reachAt = image.framedAt;
        image.reachParentAt = image.framedParentAt;
        image.reachDraws = 0;
        image.reach.clear();
        for (std::vector<uint8_t>& r : image.dimReach) r.clear();
        for (std::vector<int32_t>& r : image.reachRuns) r.clear();
        for (std::vector<uint64_t>& r : image.reachBits) r.clear();
    }
    if (++image.reachDraws < 2) return nullptr;
    const int k = DimLevel(b);
    std::vector<uint8_t>& reach = k == 0 ? image.reach : image.dimReach[k - 1];
    if (reach.empty()) MakeReach(framed.data(), w, h, reach, k == 0 ? 0 : kDimThresholds[k - 1]);
    return reach.data();
}

namespace {

// Which of image's reaches `reach` is: 0 for image.reach, k for
// image.dimReach[k - 1]; -1 for none.
int WhichReach(const Image& image, const uint8_t* reach) {
    if (reach == nullptr) return -1;
    if (reach == image.reach.data()) return 0;
    for (int k = 0; k < kDimLevels; ++k)
        if (reach == image.dimReach[k].data()) return k + 1;
    return -1;
}

}  // namespace

const uint64_t* FramedReachBits(Image& image, const uint8_t* reach, int w, int h) {
    const int which = WhichReach(image, reach);
    if (which < 0) return nullptr;
    std::vector<uint64_t>& bits = image.reachBits[which];
    if (bits.empty()) {
        const int stride = w + 2, rows = h + 1, words = ReachBitWords(w);
        bits.assign(static_cast<size_t>(rows) * words, 0);
        for (int y = 0; y < rows; ++y) {
            const uint8_t* row = reach + static_cast<size_t>(y) * stride;
            uint64_t* out = bits.data() + static_cast<size_t>(y) * words;
            for (int x = 0; x <= w; ++x)
                if (row[x] == 0) out[x >> 6] |= uint64_t{1} << (x & 63);
        }
    }
    return bits.data();
}

const int32_t* FramedReachRuns(Image& image, const uint8_t* reach, int w, int h) {
    const int which = WhichReach(image, reach);
    if (which < 0) return nullptr;
    std::vector<int32_t>& runs = image.reachRuns[which];
    if (runs.empty()) {
        const int stride = w + 2, rows = h + 1;
        runs.assign(static_cast<size_t>(rows) + 2, 0);
        runs[0] = rows;
        for (int y = 0; y < rows; ++y) {
            runs[1 + static_cast<size_t>(y)] = static_cast<int32_t>(runs.size());
            const uint8_t* row = reach + static_cast<size_t>(y) * stride;
            for (int x = 0; x <= w;) {
                if (row[x] != 0) {
                    ++x;
                    continue;
                }
                const int first = x;
                while (x <= w && row[x] == 0) ++x;
                runs.push_back(first);
                runs.push_back(x - 1);
            }
        }
        runs[1 + static_cast<size_t>(rows)] = static_cast<int32_t>(runs.size());
    }
    return runs.data();
}

int DimLevel(const BlendSetup& b) {
    // An added or alpha-blended sample s puts div255(s * p) over a channel
    // (less after the brightness; the target keeps 255 - div255(a * p)
    // 255ths), 0 while s * p is at most 127; a bilinear sample is no larger
    // than its largest texel.
    if ((b.mode != BLEND_ADD && b.mode != BLEND_ALPHA) || b.p == 0) return 0;
    const int dim = static_cast<int>(127 / b.p);
    int k = 0;
    while (k < kDimLevels && kDimThresholds[k] <= dim) ++k;
    return k;
}

}  // namespace plat
#endif

#if !defined(__clang__)  // the level above ends here, also in a batch of sources
#pragma GCC pop_options
#endif
