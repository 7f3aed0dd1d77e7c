// The byte-oriented LZ77 format with an escape byte used for compressed
// files inside asset archives.
//
// Block: decoded size (4 bytes LE), encoded size (4 bytes LE, header
// included), escape byte E, then the stream of literals, escaped literals
// (E E) and matches (E, code byte, optional length byte, 1-3 distance bytes).
#pragma once

#include <cstddef>
#include <cstdint>

constexpr size_t LZ_HEADER_BYTES = 9;

// Decodes the block at `src` (`srcLen` bytes available) into `dst`
// (`dstLen` bytes available). With a null `dst` only the decoded size is
// returned. Returns the decoded size, or -1 when the block is malformed: a
// header cut off, an encoded size outside 9..srcLen, a decoded size above
// dstLen, an item cut off by the end of the stream, a distance-size value of
// 3, a match reaching before the output's start, output beyond the decoded
// size, or output that falls short of it. Never reads or writes outside the
// two buffers.
int64_t LzDecode(const void* src, size_t srcLen, void* dst, size_t dstLen);

// Reads the two sizes of a block header; false when fewer than 9 bytes.
bool LzBlockSizes(const void* src, size_t srcLen, uint32_t* decodedSize, uint32_t* encodedSize);
