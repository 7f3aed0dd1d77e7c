/*
 * Feeds a stereo sound to libebur128 in 10 ms steps, keeping the highest momentary reading on the
 * way, then takes integrated loudness and sample peaks from the same state.
 */
#include "loudness.h"

#include <ebur128.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace contentgen {

bool MeasureLoudness(const float* left, const float* right, size_t frames, int rate, Loudness& out) {
    if (rate <= 0) return false;
    ebur128_state* st = ebur128_init(2, static_cast<unsigned long>(rate), EBUR128_MODE_I | EBUR128_MODE_SAMPLE_PEAK);
    if (!st) return false;
    // Frames in 10 ms: 480 at 48000. A 1000-frame sound then goes in as 480, 480 and 40.
    const size_t hop = static_cast<size_t>(rate) / 100;
    std::vector<float> block(hop * 2);
    double loudest = -HUGE_VAL;
    bool ok = true;
    for (size_t at = 0; at < frames && ok; at += hop) {
        const size_t n = std::min(hop, frames - at);
        for (size_t i = 0; i < n; ++i) {
            block[2 * i] = left[at + i];
            block[2 * i + 1] = right[at + i];
        }
        double momentary = -HUGE_VAL;
        // Momentary loudness covers just the latest 400 ms, so it is read after every hop.
        ok = ebur128_add_frames_float(st, block.data(), n) == EBUR128_SUCCESS &&
             ebur128_loudness_momentary(st, &momentary) == EBUR128_SUCCESS;
        loudest = std::max(loudest, momentary);
    }
    // A sound shorter than the window is measured over its own length, not
    // thinned by the silence after it.
    const unsigned long ms = static_cast<unsigned long>(frames * 1000 / static_cast<size_t>(rate));
    // Replaces the loop's result: 4800 frames at 48000 give a 100 ms window.
    if (ok && ms > 0 && ms < 400) ok = ebur128_loudness_window(st, ms, &loudest) == EBUR128_SUCCESS;
    double integrated = -HUGE_VAL, peakL = 0, peakR = 0;
    ok = ok && ebur128_loudness_global(st, &integrated) == EBUR128_SUCCESS &&
         ebur128_sample_peak(st, 0, &peakL) == EBUR128_SUCCESS && ebur128_sample_peak(st, 1, &peakR) == EBUR128_SUCCESS;
    // Failures above only clear ok, so the state is freed on every path.
    ebur128_destroy(&st);
    if (!ok) return false;
    // out changes only on success.
    out.integrated = integrated;
    out.loudest = loudest;
    out.peak = std::max(peakL, peakR);
    return true;
}

}  // namespace contentgen
