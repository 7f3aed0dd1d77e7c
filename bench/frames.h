// What the benchmarks share about frames: the clocks they are timed by, a
// hash of the screen's pixels, and frames written one after another to a
// file (800 x 600 pixels each, as the screen holds them) and two such files
// compared frame by frame: how many
// pixels differ, the largest difference in a channel and the lowest peak
// signal-to-noise ratio of a frame over its red, green and blue channels.
// The benchmarks compare the frames drawn as the game draws them with the
// same frames drawn with the reference sampling.
#pragma once

#include <time.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/platform.h"

namespace bench {

// This thread's processor time, and the wall clock, in ms.
inline double ThreadMs() {
    timespec ts;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return ts.tv_sec * 1000.0 + ts.tv_nsec / 1e6;
}

inline double WallMs() {
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1000.0 + ts.tv_nsec / 1e6;
}

// The screen's pixels folded into h (FNV-1a over the words), from kFirstHash.
constexpr unsigned long long kFirstHash = 1469598103934665603ull;
inline unsigned long long HashScreen(unsigned long long h) {
    int w = 0, hgt = 0;
    const uint32_t* px = GetImagePixels(SCREEN_BACK, &w, &hgt);
    if (px == nullptr) return h;
    for (int i = 0; i < w * hgt; ++i) {
        h ^= px[i];
        h *= 1099511628211ull;
    }
    return h;
}

constexpr int kFrameWidth = 800, kFrameHeight = 600;
// The bounds a frame is held to against the reference: every channel of
// every pixel within kMostStep, and the frame's PSNR at least kLeastPsnr.
constexpr int kMostStep = 8;
constexpr double kLeastPsnr = 45.0;

struct FrameDifference {
    int frames = 0;  // -1: the files hold different numbers of frames
    long long pixels = 0;
    int most = 0;
    double leastPsnr = INFINITY;  // INFINITY: every frame is the same
};

inline bool WithinBounds(const FrameDifference& d) { return d.most <= kMostStep && d.leastPsnr >= kLeastPsnr; }

// Appends the screen to the file; false when it cannot.
inline bool AppendScreen(FILE* file) {
    int w = 0, h = 0;
    const uint32_t* px = GetImagePixels(SCREEN_BACK, &w, &h);
    const size_t count = static_cast<size_t>(w) * h;
    return px != nullptr && w == kFrameWidth && h == kFrameHeight && std::fwrite(px, sizeof *px, count, file) == count;
}

inline FrameDifference CompareFrameFiles(FILE* a, FILE* b) {
    FrameDifference d;
    std::rewind(a);
    std::rewind(b);
    std::vector<uint32_t> pa(static_cast<size_t>(kFrameWidth) * kFrameHeight), pb(pa.size());
    for (;;) {
        const size_t na = std::fread(pa.data(), sizeof pa[0], pa.size(), a);
        const size_t nb = std::fread(pb.data(), sizeof pb[0], pb.size(), b);
        if (na != nb) d.frames = -1;
        if (na != pa.size() || nb != pb.size() || d.frames < 0) break;
        ++d.frames;
        long long squares = 0;
        for (size_t i = 0; i < pa.size(); ++i) {
            if (pa[i] == pb[i]) continue;
            ++d.pixels;
            for (int sh = 0; sh < 32; sh += 8) {
                const int diff = std::abs(static_cast<int>((pa[i] >> sh) & 255) - static_cast<int>((pb[i] >> sh) & 255));
                d.most = std::max(d.most, diff);
                if (sh < 24) squares += diff * diff;
            }
        }
        if (squares > 0) {
            const double mse = static_cast<double>(squares) / (3.0 * static_cast<double>(pa.size()));
            d.leastPsnr = std::min(d.leastPsnr, 10.0 * std::log10(255.0 * 255.0 / mse));
        }
    }
    return d;
}

// "N frames, P pixels differ, most M, PSNR X dB" in a fixed width.
inline void PrintDifference(const FrameDifference& d) {
    if (std::isinf(d.leastPsnr))
        std::printf(" %4d frames %9lld pixels  most %d  psnr   same %-4s", d.frames, d.pixels, d.most, "");
    else
        std::printf(" %4d frames %9lld pixels  most %d  psnr %6.1f %-4s", d.frames, d.pixels, d.most, d.leastPsnr,
                    WithinBounds(d) ? "" : "OVER");
}

}  // namespace bench
