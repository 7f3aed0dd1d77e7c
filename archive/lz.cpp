/*
 * Unpacks compressed blocks, keeping input within the encoded size and output within the decoded
 * size. LzBlockSizes reads both sizes from the header, and LzDecode uses them as limits while it
 * turns literals, doubled escapes and matches into output. Matches copy from output already
 * written, so a block can only be decoded from front to back.
 */
#include "archive/lz.h"

#include <cstring>

namespace {

uint32_t Le32(const uint8_t* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

}  // namespace

bool LzBlockSizes(const void* src, size_t srcLen, uint32_t* decodedSize, uint32_t* encodedSize) {
    if (!src || srcLen < LZ_HEADER_BYTES) return false;
    const auto* s = static_cast<const uint8_t*>(src);
    if (decodedSize) *decodedSize = Le32(s);
    if (encodedSize) *encodedSize = Le32(s + 4);
    return true;
}

int64_t LzDecode(const void* src, size_t srcLen, void* dst, size_t dstLen) {
    uint32_t decoded = 0, encoded = 0;
    if (!LzBlockSizes(src, srcLen, &decoded, &encoded)) return -1;
    // Answered before the encoded size is checked, so a size query can succeed on a block that
    // then fails to decode.
    if (!dst) return decoded;
    if (encoded < LZ_HEADER_BYTES || encoded > srcLen || decoded > dstLen) return -1;

    const auto* s = static_cast<const uint8_t*>(src);
    auto* out = static_cast<uint8_t*>(dst);
    const uint8_t escape = s[8];
    size_t in = LZ_HEADER_BYTES;
    const size_t end = encoded;
    size_t pos = 0;

    while (in < end) {
        // The literals up to the next escape byte, copied as one run.
        const void* next = std::memchr(s + in, escape, end - in);
        const size_t run = next ? static_cast<size_t>(static_cast<const uint8_t*>(next) - (s + in)) : end - in;
        if (run > 0) {
            if (run > decoded - pos) return -1;
            std::memcpy(out + pos, s + in, run);
            pos += run;
            in += run;
            continue;
        }
        ++in;  // the escape byte
        if (in >= end) return -1;
        uint8_t code = s[in++];
        if (code == escape) {
            if (pos >= decoded) return -1;
            out[pos++] = escape;
            continue;
        }
        // No code byte equals the escape, so codes above it are shifted down by one. With escape
        // 10, code 38 gives c = 37: 37 >> 3 is 4, plus 4 is 8; bit 2 is set, so a length byte of 1
        // adds 32, making 40; the low bits hold 1, meaning two distance bytes.
        unsigned c = code > escape ? code - 1u : code;
        size_t length = (c >> 3) + 4;
        if (c & 4) {
            if (in >= end) return -1;
            length += static_cast<size_t>(s[in++]) << 5;
        }
        unsigned distBytes = (c & 3) + 1;
        if (distBytes == 4) return -1;
        if (end - in < distBytes) return -1;
        size_t distance = 0;
        for (unsigned k = 0; k < distBytes; ++k) distance |= static_cast<size_t>(s[in++]) << (8 * k);
        distance += 1;
        if (distance > pos || length > decoded - pos) return -1;

        uint8_t* d = out + pos;
        const uint8_t* from = d - distance;
        if (distance >= length) {
            std::memcpy(d, from, length);
        } else {
            // Periodic output: copy in doubling blocks, each from its own
            // size back, which gives the same bytes as a byte-by-byte copy.
            size_t done = 0;
            // With distance 3 and length 10 the copies are 3, 3 and 4 bytes. No copy is longer
            // than its distance back, so source and destination never overlap, as memcpy requires.
            size_t block = distance;
            while (length - done > block) {
                std::memcpy(d + done, d + done - block, block);
                done += block;
                block = done;  // the copied span doubles; it still repeats with the period
            }
            std::memcpy(d + done, d + done - block, length - done);
        }
        pos += length;
    }
    if (pos != decoded) return -1;
    return decoded;
}
