// libFuzzer target: LzDecode on arbitrary blocks and destination sizes, and
// the compressor's output decoding back to its input.
#include <cstdint>
#include <cstring>
#include <vector>

#include "archive/lz.h"
#include "archive/writer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    // The first two bytes choose the destination size; the rest is the block.
    size_t dstLen = data[0] | (data[1] << 8);
    std::vector<uint8_t> dst(dstLen);
    int64_t r = LzDecode(data + 2, size - 2, dst.empty() ? nullptr : dst.data(), dst.size());
    if (r > static_cast<int64_t>(dstLen) && !dst.empty()) __builtin_trap();

    std::vector<uint8_t> block = LzEncode(data, size);
    std::vector<uint8_t> back(size);
    if (LzDecode(block.data(), block.size(), back.data(), back.size()) != static_cast<int64_t>(size)) __builtin_trap();
    if (std::memcmp(back.data(), data, size) != 0) __builtin_trap();
    return 0;
}
