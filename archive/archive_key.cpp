#include "archive/archive_key.h"

#include <cstring>

namespace {

// ---------------------------------------------------------------------------
// Key derivation constants. Every writer and reader of this project's
// archives must use these same values; nothing else depends on them.
//
//  - kKeyFill: the byte every key position starts from when no key string
//    (or an empty one) is set.
//  - Position transformation of key byte i (invertible on 0..255):
//        out = rotate_left_8(in ^ kKeyXor[i], kKeyRotate[i]) + kKeyAdd[i]
//  - kFallbackKey: the key tried when the derived key does not unscramble
//    the magic "DX" at the start of an archive.
// ---------------------------------------------------------------------------
constexpr uint8_t kKeyFill = 0xAA;
constexpr uint8_t kKeyXor[ARCHIVE_KEY_BYTES] = {0xFF, 0x5A, 0x3C, 0x96, 0xC3, 0x69,
                                                0xA5, 0x0F, 0xE1, 0x1E, 0x78, 0x87};
constexpr uint8_t kKeyRotate[ARCHIVE_KEY_BYTES] = {0, 1, 2, 3, 4, 5, 6, 7, 3, 5, 1, 6};
constexpr uint8_t kKeyAdd[ARCHIVE_KEY_BYTES] = {0x00, 0x11, 0x22, 0x33, 0x44, 0x55,
                                                0x66, 0x77, 0x88, 0x99, 0xAA, 0xBB};
constexpr uint8_t kFallbackKey[ARCHIVE_KEY_BYTES] = {0x4E, 0x2D, 0x91, 0xB7, 0x08, 0xF3,
                                                     0x6C, 0x35, 0xDA, 0x1B, 0x87, 0x60};

uint8_t TransformKeyByte(uint8_t in, int i) {
    unsigned v = static_cast<uint8_t>(in ^ kKeyXor[i]);
    unsigned r = kKeyRotate[i] & 7;
    v = ((v << r) | (v >> ((8 - r) & 7))) & 0xFF;
    return static_cast<uint8_t>(v + kKeyAdd[i]);
}

}  // namespace

void MakeArchiveKey(const char* keyString, ArchiveKey* key) {
    if (!key) return;
    size_t len = keyString ? std::strlen(keyString) : 0;
    if (len > ARCHIVE_KEY_BYTES) len = ARCHIVE_KEY_BYTES;
    for (int i = 0; i < ARCHIVE_KEY_BYTES; ++i) {
        uint8_t b = len == 0 ? kKeyFill : static_cast<uint8_t>(keyString[i % len]);
        key->bytes[i] = TransformKeyByte(b, i);
    }
}

void MakeFallbackArchiveKey(ArchiveKey* key) {
    if (key) std::memcpy(key->bytes, kFallbackKey, ARCHIVE_KEY_BYTES);
}

void XorArchiveData(void* buffer, uint64_t size, uint64_t phase, const ArchiveKey* key) {
    if (!buffer || !key || size == 0) return;
    auto* p = static_cast<uint8_t*>(buffer);
    unsigned k = static_cast<unsigned>(phase % ARCHIVE_KEY_BYTES);
    uint64_t i = 0;
    // Bytes until the key index comes round to 0.
    while (i < size && k != 0) {
        p[i++] ^= key->bytes[k];
        k = (k + 1) % ARCHIVE_KEY_BYTES;
    }
    // Whole 12-byte blocks, three 32-bit words at a time.
    uint32_t w[3];
    std::memcpy(w, key->bytes, sizeof w);
    while (size - i >= ARCHIVE_KEY_BYTES) {
        uint32_t v[3];
        std::memcpy(v, p + i, sizeof v);
        v[0] ^= w[0];
        v[1] ^= w[1];
        v[2] ^= w[2];
        std::memcpy(p + i, v, sizeof v);
        i += ARCHIVE_KEY_BYTES;
    }
    for (k = 0; i < size; ++i, ++k) p[i] ^= key->bytes[k];
}

size_t ReadArchiveData(void* buffer, uint64_t size, plat::PlainFile file, const ArchiveKey* key,
                       uint64_t phase) {
    if (!buffer || !file || size == 0) return 0;
    if (phase == ARCHIVE_PHASE_FROM_FILE) {
        int64_t pos = plat::PlainFileTell(file);
        phase = pos < 0 ? 0 : static_cast<uint64_t>(pos);
    }
    size_t got = plat::PlainFileRead(buffer, static_cast<size_t>(size), file);
    while (plat::PlainFileIdle(file) == 0) plat::SleepMs(1);
    XorArchiveData(buffer, got, phase, key);
    return got;
}
