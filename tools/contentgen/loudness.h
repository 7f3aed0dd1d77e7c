// Loudness of a stereo sound by EBU R128 (measured by libebur128): the
// generator levels every effect and piece of music by it, and the content
// tests measure the files with it.
#pragma once

#include <cstddef>

namespace contentgen {

struct Loudness {
    // Integrated loudness in LUFS, gated as R128 gates it; -inf for a sound
    // shorter than one 400 ms block or all under the gate.
    double integrated = 0;
    // The loudest 400 ms (momentary loudness, sampled every 10 ms) in LUFS,
    // or the whole sound when it is shorter.
    double loudest = 0;
    // The largest sample magnitude, full scale 1.
    double peak = 0;
};

// left and right hold `frames` samples each at `rate` frames a second.
// False when the library cannot measure (no memory, a bad rate).
bool MeasureLoudness(const float* left, const float* right, size_t frames, int rate, Loudness& out);

}  // namespace contentgen
