// Key derivation, scrambling and the LZ format against hand-worked bytes.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

#include "archive/archive_key.h"
#include "archive/lz.h"
#include "archive/writer.h"

namespace {

using Bytes = std::vector<uint8_t>;

ArchiveKey CountingKey() {
    ArchiveKey k;
    for (int i = 0; i < ARCHIVE_KEY_BYTES; ++i) k.bytes[i] = static_cast<uint8_t>(0x10 + i);
    return k;
}

TEST(ArchiveKeyTest, DerivesKnownBytes) {
    struct Case {
        const char* keyString;
        uint8_t expected[12];
    };
    // Worked out from the key constants: rotl8(byte ^ xor[i], rot[i]) + add[i].
    const Case cases[] = {
        {"TreeKey8", {0xAB, 0x61, 0x87, 0xD2, 0xCC, 0xD6, 0x9D, 0x12, 0x35, 0x26, 0xE4, 0x73}},
        {nullptr, {0x55, 0xF2, 0x7C, 0x14, 0xDA, 0xCD, 0x29, 0x49, 0xE2, 0x2F, 0x4F, 0x06}},
        {"", {0x55, 0xF2, 0x7C, 0x14, 0xDA, 0xCD, 0x29, 0x49, 0xE2, 0x2F, 0x4F, 0x06}},
        // Longer than 12 bytes: only the first 12 count.
        {"ABCDEFGHIJKLMNOP", {0xBE, 0x41, 0x1F, 0xC9, 0xAC, 0x3A, 0x1E, 0x1A, 0xCD, 0x23, 0x10, 0xAD}},
        {"ABCDEFGHIJKL", {0xBE, 0x41, 0x1F, 0xC9, 0xAC, 0x3A, 0x1E, 0x1A, 0xCD, 0x23, 0x10, 0xAD}},
        // Short strings repeat from their start.
        {"xyz", {0x87, 0x57, 0x3B, 0xAA, 0xEF, 0xB7, 0xDD, 0xB2, 0x64, 0x65, 0xAC, 0x3A}},
    };
    for (const Case& c : cases) {
        ArchiveKey k;
        MakeArchiveKey(c.keyString, &k);
        EXPECT_EQ(0, std::memcmp(k.bytes, c.expected, 12)) << (c.keyString ? c.keyString : "(null)");
    }
}

TEST(ArchiveKeyTest, XorUsesPhaseModuloTwelve) {
    const ArchiveKey key = CountingKey();
    struct Case {
        uint64_t phase;
        std::vector<int> indices;
    };
    const Case cases[] = {
        {10, {10, 11, 0, 1, 2}},
        {4294967296ULL, {4, 5, 6}},  // 2^32 mod 12 = 4
        {0, {0, 1, 2, 3}},
        {1001, {5, 6}},  // a byte at file offset 1,001 meets key byte 5
        {~0ULL - 1, {2, 3}},  // (2^64 - 2) mod 12 = 2
    };
    for (const Case& c : cases) {
        Bytes buf(c.indices.size(), 0);
        XorArchiveData(buf.data(), buf.size(), c.phase, &key);
        for (size_t i = 0; i < buf.size(); ++i)
            EXPECT_EQ(0x10 + c.indices[i], buf[i]) << "phase " << c.phase << " byte " << i;
    }
}

TEST(ArchiveKeyTest, XorMatchesBytewiseAndUndoesItself) {
    ArchiveKey key;
    MakeArchiveKey("TreeKey8", &key);
    std::mt19937 rng(7);
    for (uint64_t phase : {0ULL, 1ULL, 5ULL, 11ULL, 12ULL, 4294967297ULL}) {
        for (size_t size : {0u, 1u, 11u, 12u, 13u, 100u, 1000u}) {
            Bytes data(size);
            for (auto& b : data) b = static_cast<uint8_t>(rng());
            Bytes fast = data;
            XorArchiveData(fast.data(), fast.size(), phase, &key);
            for (size_t i = 0; i < size; ++i)
                ASSERT_EQ(data[i] ^ key.bytes[(phase + i) % 12], fast[i]) << size << "@" << phase;
            XorArchiveData(fast.data(), fast.size(), phase, &key);
            EXPECT_EQ(data, fast);
        }
    }
}

Bytes Decode(const Bytes& block, size_t dstLen, int64_t* result) {
    Bytes out(dstLen, 0xEE);
    *result = LzDecode(block.data(), block.size(), out.data(), out.size());
    return out;
}

std::string AsText(const Bytes& b, size_t n) { return std::string(b.begin(), b.begin() + n); }

TEST(LzDecodeTest, WorkedExamples) {
    struct Case {
        const char* what;
        Bytes block;
        Bytes expected;
    };
    const Bytes abcx = {'A', 'B', 'C', 'A', 'B', 'C', 'A', 'B', 'C', 'X'};
    const Case cases[] = {
        {"escape 08, code above the escape",
         {0x0a, 0, 0, 0, 0x10, 0, 0, 0, 0x08, 0x41, 0x42, 0x43, 0x08, 0x11, 0x02, 0x58}, abcx},
        {"escape 80, code below the escape",
         {0x0a, 0, 0, 0, 0x10, 0, 0, 0, 0x80, 0x41, 0x42, 0x43, 0x80, 0x10, 0x02, 0x58}, abcx},
        {"escaped literal", {0x04, 0, 0, 0, 0x0e, 0, 0, 0, 0x08, 0x41, 0x08, 0x08, 0x42, 0x43},
         {0x41, 0x08, 0x42, 0x43}},
        {"distance 1, length 40 with a length byte",
         {0x29, 0, 0, 0, 0x0e, 0, 0, 0, 0xF0, 0x41, 0xF0, 0x24, 0x01, 0x00}, Bytes(41, 'A')},
        {"code E + 1 is the value E: length 5, distance 2",
         {0x07, 0, 0, 0, 0x0e, 0, 0, 0, 0x08, 0x41, 0x42, 0x08, 0x09, 0x01},
         {'A', 'B', 'A', 'B', 'A', 'B', 'A'}},
        {"code 00 with escape 00 is an escaped literal", {0x01, 0, 0, 0, 0x0b, 0, 0, 0, 0x00, 0x00, 0x00},
         {0x00}},
        {"two distance bytes", {0x08, 0, 0, 0, 0x11, 0, 0, 0, 0xFF, 'w', 'x', 'y', 'z', 0xFF, 0x01, 0x03, 0x00},
         {'w', 'x', 'y', 'z', 'w', 'x', 'y', 'z'}},
        {"empty stream", {0, 0, 0, 0, 9, 0, 0, 0, 0x42}, {}},
    };
    for (const Case& c : cases) {
        int64_t r = 0;
        Bytes out = Decode(c.block, c.expected.size() + 8, &r);
        ASSERT_EQ(static_cast<int64_t>(c.expected.size()), r) << c.what;
        EXPECT_EQ(c.expected, Bytes(out.begin(), out.begin() + r)) << c.what;
        EXPECT_EQ(0xEE, out[r]) << c.what << ": wrote past the decoded size";
    }
    // A null destination gives the decoded size without reading the stream.
    const Bytes headerOnly = {0x0a, 0, 0, 0, 0x10, 0, 0, 0, 0x08};
    EXPECT_EQ(10, LzDecode(headerOnly.data(), headerOnly.size(), nullptr, 0));
    (void)AsText;
}

TEST(LzDecodeTest, RejectsMalformedBlocks) {
    struct Case {
        const char* what;
        Bytes block;
        size_t dstLen;
    };
    const Case cases[] = {
        {"header cut off", {0x0a, 0, 0, 0, 0x10, 0, 0, 0}, 16},
        {"encoded size beyond the source", {0x01, 0, 0, 0, 0x20, 0, 0, 0, 0x08, 0x41}, 16},
        {"encoded size below the header", {0x00, 0, 0, 0, 0x05, 0, 0, 0, 0x08}, 16},
        {"decoded size beyond the destination",
         {0x0a, 0, 0, 0, 0x10, 0, 0, 0, 0x08, 0x41, 0x42, 0x43, 0x08, 0x11, 0x02, 0x58}, 9},
        {"match before the start of the output", {0x06, 0, 0, 0, 0x0d, 0, 0, 0, 0x08, 0x41, 0x08, 0x11, 0x02},
         16},
        {"distance-size value 3", {0x08, 0, 0, 0, 0x0f, 0, 0, 0, 0x08, 0x41, 0x08, 0x04, 0, 0, 0}, 16},
        {"escape at the end of the stream", {0x02, 0, 0, 0, 0x0b, 0, 0, 0, 0x08, 0x41, 0x08}, 16},
        {"match without its distance", {0x06, 0, 0, 0, 0x0c, 0, 0, 0, 0x08, 0x41, 0x08, 0x11}, 16},
        {"match without its length byte", {0x30, 0, 0, 0, 0x0c, 0, 0, 0, 0xF0, 0x41, 0xF0, 0x24}, 64},
        {"output beyond the decoded size",
         {0x05, 0, 0, 0, 0x10, 0, 0, 0, 0x08, 0x41, 0x42, 0x43, 0x08, 0x11, 0x02, 0x58}, 64},
        {"literal beyond the decoded size", {0x01, 0, 0, 0, 0x0b, 0, 0, 0, 0x08, 0x41, 0x42}, 64},
        {"output short of the decoded size", {0x05, 0, 0, 0, 0x0a, 0, 0, 0, 0x08, 0x41}, 64},
    };
    for (const Case& c : cases) {
        Bytes out(c.dstLen, 0);
        EXPECT_EQ(-1, LzDecode(c.block.data(), c.block.size(), out.data(), out.size())) << c.what;
    }
}

TEST(LzEncodeTest, RoundTripsAndCompresses) {
    std::mt19937 rng(42);
    std::vector<Bytes> inputs;
    inputs.push_back({});
    inputs.push_back({0x41});
    Bytes text;
    for (int i = 0; i < 20000; ++i) text.push_back("the quick brown fox "[i % 20]);
    inputs.push_back(text);
    Bytes noise(50000);
    for (auto& b : noise) b = static_cast<uint8_t>(rng());
    inputs.push_back(noise);
    inputs.push_back(Bytes(100000, 0x00));  // one long run
    Bytes allBytes;  // every byte value, so the escape byte occurs in the data
    for (int r = 0; r < 40; ++r)
        for (int b = 0; b < 256; ++b) allBytes.push_back(static_cast<uint8_t>(b));
    inputs.push_back(allBytes);
    for (const Bytes& in : inputs) {
        Bytes block = LzEncode(in.data(), in.size());
        Bytes out(in.size() + 1);
        ASSERT_EQ(static_cast<int64_t>(in.size()), LzDecode(block.data(), block.size(), out.data(), in.size()));
        out.resize(in.size());
        EXPECT_EQ(in, out);
    }
    EXPECT_LT(LzEncode(text.data(), text.size()).size(), text.size() / 20);
    EXPECT_LT(LzEncode(inputs[4].data(), inputs[4].size()).size(), 200u);
}

}  // namespace
