// The WAV files this project writes (the generator's sounds and a run's
// recorded mix): a 44-byte header, then 16-bit stereo frames.
#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

namespace test_support {

// The samples (left, right, left, …) and the data size the header gives;
// false when `bytes` is not such a file.
inline bool ReadWav16(std::string_view bytes, std::vector<int16_t>& samples, uint32_t* dataBytes = nullptr) {
    if (bytes.size() < 44 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 8) != "WAVEfmt ") return false;
    if (dataBytes != nullptr) {
        *dataBytes = 0;
        for (int k = 3; k >= 0; --k) *dataBytes = *dataBytes << 8 | static_cast<uint8_t>(bytes[40 + k]);
    }
    samples.resize((bytes.size() - 44) / 4 * 2);
    std::memcpy(samples.data(), bytes.data() + 44, samples.size() * 2);
    return true;
}

}  // namespace test_support
