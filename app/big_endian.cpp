// Unsigned big-endian integers of 1 to 8 bytes on C streams: the form of
// every save, header, character and system file.
#include <cstdint>
#include <cstdio>

#include "app/system.h"

int64_t CSystem::ReadBE(int count, FILE* file) {
    if (count <= 0 || !file) return 0;
    if (count > 8) count = 8;
    // Unsigned arithmetic: the sum wraps exactly as the signed 64-bit sum of
    // c x 256^k would, with each missing byte contributing -256^k.
    uint64_t value = 0;
    for (int k = count - 1; k >= 0; --k) {
        const int c = std::fgetc(file);
        value += static_cast<uint64_t>(static_cast<int64_t>(c)) << (8 * k);
    }
    return static_cast<int64_t>(value);
}

void CSystem::WriteBE(int64_t value, int count, FILE* file) {
    if (count <= 0 || !file) return;
    if (count > 8) count = 8;
    const uint64_t v = static_cast<uint64_t>(value);
    for (int k = count - 1; k >= 0; --k) std::fputc(static_cast<int>((v >> (8 * k)) & 0xFF), file);
}
