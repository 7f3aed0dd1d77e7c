// The 12-byte key that scrambles every byte of an asset archive, and the
// routines that apply it.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/system/files.h"

constexpr int ARCHIVE_KEY_BYTES = 12;

// The key of one open archive.
struct ArchiveKey {
    uint8_t bytes[ARCHIVE_KEY_BYTES];
};

// A phase with all bits set stands for "the file position before the read".
constexpr uint64_t ARCHIVE_PHASE_FROM_FILE = ~0ULL;

// Derives the key from a key string (null or empty: the fill value).
void MakeArchiveKey(const char* keyString, ArchiveKey* key);
// The fixed key tried when the derived key does not unscramble the magic.
void MakeFallbackArchiveKey(ArchiveKey* key);
// Byte i of the buffer ^= key byte (phase + i) mod 12. Its own inverse.
void XorArchiveData(void* buffer, uint64_t size, uint64_t phase, const ArchiveKey* key);
// Reads `size` bytes at the file's position and unscrambles them at `phase`
// (ARCHIVE_PHASE_FROM_FILE: the position before the read). Returns the bytes
// really read; only those are unscrambled.
size_t ReadArchiveData(void* buffer, uint64_t size, plat::PlainFile file, const ArchiveKey* key,
                       uint64_t phase);
