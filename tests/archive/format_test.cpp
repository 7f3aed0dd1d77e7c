// The archive format: hand-laid archives, every version through the writer,
// name keys, directory walks and lookups.
#include <gtest/gtest.h>

#include <cstring>

#include "archive/archive.h"
#include "archive/writer.h"
#include "archive_test_util.h"

namespace {

using namespace archive_test;

// "TreeKey8" derived by hand from the key constants.
const uint8_t kTreeKey[12] = {0xAB, 0x61, 0x87, 0xD2, 0xCC, 0xD6, 0x9D, 0x12, 0x35, 0x26, 0xE4, 0x73};

void P(Bytes& b, uint64_t v, int n) {
    for (int i = 0; i < n; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void Text(Bytes& b, const char* s, size_t padTo) {
    size_t start = b.size();
    b.insert(b.end(), s, s + std::strlen(s));
    b.resize(start + padTo, 0);
}
void ScrambleAt(Bytes& b, size_t from, size_t n, uint64_t phase) {
    for (size_t i = 0; i < n; ++i) b[from + i] ^= kTreeKey[(phase + i) % 12];
}

// Root: "Ab.txt" ("hello!", stored) and directory "Sub" holding "x".
// Version 1: "x" is "XYZ" stored. Version 5: "x" is the LZ block that
// decodes to ABCABCABCX. Every offset below is laid out by hand.
Bytes HandArchive(int version) {
    const bool v5 = version == 5;
    const int headerBytes = v5 ? 28 : 24;
    const int entryBytes = v5 ? 44 : 40;
    const Bytes lz = {0x0a, 0, 0, 0, 0x10, 0, 0, 0, 0x08, 0x41, 0x42, 0x43, 0x08, 0x11, 0x02, 0x58};
    Bytes data = {'h', 'e', 'l', 'l', 'o', '!'};
    const Bytes xData = v5 ? lz : Bytes{'X', 'Y', 'Z'};
    data.insert(data.end(), xData.begin(), xData.end());
    const uint64_t tableOffset = headerBytes + data.size() + 3;  // three bytes of padding

    Bytes table;
    // Name records at 0, 20 and 32.
    P(table, 2, 2); P(table, 0x01B1, 2); Text(table, "AB.TXT", 8); Text(table, "Ab.txt", 8);
    P(table, 1, 2); P(table, 0x00EA, 2); Text(table, "SUB", 4); Text(table, "Sub", 4);
    P(table, 1, 2); P(table, 0x0058, 2); Text(table, "X", 4); Text(table, "x", 4);
    const uint64_t fileTable = table.size();  // 44
    auto entry = [&](uint64_t name, uint64_t attr, uint64_t off, uint64_t size, uint64_t packed) {
        P(table, name, 4); P(table, attr, 4);
        P(table, 0, 8); P(table, 0, 8); P(table, 0, 8);
        P(table, off, 4); P(table, size, 4);
        if (v5) P(table, packed, 4);
    };
    entry(0, 0x20, 0, 6, 0xFFFFFFFF);
    entry(20, 0x10, 16, 0, 0xFFFFFFFF);
    entry(32, 0x20, 6, v5 ? 10 : 3, v5 ? 16 : 0xFFFFFFFF);
    const uint64_t dirTable = table.size();
    P(table, 0xFFFFFFFF, 4); P(table, 0xFFFFFFFF, 4); P(table, 2, 4); P(table, 0, 4);
    P(table, entryBytes, 4); P(table, 0, 4); P(table, 1, 4); P(table, 2 * entryBytes, 4);

    Bytes file;
    P(file, 0x5844, 2); P(file, version, 2); P(file, table.size(), 4);
    P(file, headerBytes, 4); P(file, tableOffset, 4); P(file, fileTable, 4); P(file, dirTable, 4);
    if (v5) P(file, 932, 4);
    file.insert(file.end(), data.begin(), data.end());
    file.resize(tableOffset, 0);
    file.insert(file.end(), table.begin(), table.end());

    if (!v5) {
        ScrambleAt(file, 0, file.size(), 0);  // one stream keyed by file offset
    } else {
        ScrambleAt(file, 0, headerBytes, 0);
        ScrambleAt(file, headerBytes, 6, 6);            // "hello!": phase = its size
        ScrambleAt(file, headerBytes + 6, 16, 10);      // LZ data: phase = decoded size
        ScrambleAt(file, tableOffset, table.size(), 0);  // table block from 0
    }
    return file;
}

std::string ReadEntry(AssetArchive& a, const char* inner) {
    ArchiveFile f;
    if (OpenArchiveFile(&f, &a, inner, 0) != 0) return "<missing>";
    char buf[64] = {};
    size_t n = ArchiveFileRead(&f, buf, sizeof buf);
    ArchiveFileClose(&f);
    return std::string(buf, n);
}

bool OpenPath(AssetArchive& a, const std::string& path, const char* key) {
    std::u16string w = Utf8ToUtf16(path);
    return OpenArchiveFromFile(&a, w.c_str(), key) == 0;
}

TEST(ArchiveFormatTest, ReadsHandLaidArchives) {
    TempDir dir;
    for (int version : {1, 5}) {
        WriteFile(dir / "HAND.DXA", HandArchive(version));
        AssetArchive a;
        ASSERT_TRUE(OpenPath(a, dir / "HAND.DXA", "TreeKey8")) << version;
        EXPECT_EQ(version, a.header.version);
        EXPECT_EQ("hello!", ReadEntry(a, "AB.TXT"));
        EXPECT_EQ("hello!", ReadEntry(a, "ab.TXT"));
        EXPECT_EQ(version == 5 ? "ABCABCABCX" : "XYZ", ReadEntry(a, "SUB\\X"));
        EXPECT_EQ(version == 5 ? "ABCABCABCX" : "XYZ", ReadEntry(a, "sub/x"));
        EXPECT_EQ("<missing>", ReadEntry(a, "SUB"));  // a directory is not a file
        EXPECT_EQ("<missing>", ReadEntry(a, "X"));
        CloseArchive(&a);
        // A wrong key does not unscramble the magic (nor does the fallback key).
        AssetArchive b;
        EXPECT_FALSE(OpenPath(b, dir / "HAND.DXA", "OtherKey"));
        EXPECT_EQ(0, b.file);
        EXPECT_EQ(nullptr, b.table);
    }
}

TEST(ArchiveFormatTest, EveryVersionRoundTrips) {
    TempDir dir;
    Bytes big(70000);
    for (size_t i = 0; i < big.size(); ++i) big[i] = static_cast<uint8_t>((i * 7) % 251);
    const std::vector<ArchiveWriterEntry> tree = {
        File("Top.png", "top"),
        Dir("Battle", {File("BaseCircle0.png", big), File("e", ""),
                       Dir("Deep", {File("Leaf.wav", "leaf!")})}),
    };
    for (int version = 1; version <= 6; ++version) {
        WriteFile(dir / "R.DXA", Pack(tree, version, "TreeKey8"));
        AssetArchive a;
        ASSERT_TRUE(OpenPath(a, dir / "R.DXA", "TreeKey8")) << version;
        EXPECT_EQ(version <= 5 ? 1 : 0, a.format32);
        EXPECT_EQ("top", ReadEntry(a, "TOP.PNG"));
        EXPECT_EQ("leaf!", ReadEntry(a, "BATTLE\\DEEP\\LEAF.WAV"));
        EXPECT_EQ("", ReadEntry(a, "battle\\E"));
        ArchiveFile f;
        ASSERT_EQ(0, OpenArchiveFile(&f, &a, "BATTLE\\BASECIRCLE0.PNG", 0));
        EXPECT_EQ(version >= 2, f.entry.IsCompressed()) << version;
        Bytes back(big.size());
        EXPECT_EQ(big.size(), ArchiveFileRead(&f, back.data(), back.size()));
        EXPECT_EQ(big, back);
        ArchiveFileClose(&f);
        CloseArchive(&a);
    }
}

TEST(ArchiveFormatTest, CodePageFieldAndVersionField) {
    TempDir dir;
    const std::vector<ArchiveWriterEntry> tree = {File("A", "a")};
    ArchiveKey key;
    MakeArchiveKey("TreeKey8", &key);
    // Rewrites header bytes [at, at + n) of an archive in the clear.
    auto patch = [&](Bytes file, size_t at, uint64_t value, int n) {
        XorArchiveData(file.data(), 48, 0, &key);
        for (int i = 0; i < n; ++i) file[at + i] = static_cast<uint8_t>(value >> (8 * i));
        XorArchiveData(file.data(), 48, 0, &key);
        return file;
    };
    struct Case {
        const char* what;
        Bytes file;
        bool opens;
        int codePage;
    };
    const Case cases[] = {
        {"version 4, code page 1252", patch(Pack(tree, 4, "TreeKey8"), 24, 1252, 4), true, 932},
        {"version 4, code page 65001", patch(Pack(tree, 4, "TreeKey8"), 24, 65001, 4), true, 65001},
        {"version 6, upper code-page bits", patch(Pack(tree, 6, "TreeKey8"), 40, 0x100000000ULL + 932, 8), true,
         932},
        {"version 0 reads like version 1", patch(Pack(tree, 1, "TreeKey8"), 2, 0, 2), true, 932},
        {"version 7 is refused", patch(Pack(tree, 6, "TreeKey8"), 2, 7, 2), false, 0},
    };
    for (const Case& c : cases) {
        WriteFile(dir / "C.DXA", c.file);
        AssetArchive a;
        ASSERT_EQ(c.opens, OpenPath(a, dir / "C.DXA", "TreeKey8")) << c.what;
        if (!c.opens) continue;
        EXPECT_EQ(c.codePage, a.codePage) << c.what;
        if (c.codePage == 932) {
            EXPECT_EQ("a", ReadEntry(a, "A")) << c.what;
        }
        CloseArchive(&a);
    }
}

TEST(ArchiveFormatTest, FallbackKeyOpensArchivesScrambledWithIt) {
    TempDir dir;
    // Scramble a no-key archive again so the whole file is keyed with the
    // fallback key instead of the derived one (version 4: one stream).
    Bytes file = Pack({File("F", "fallback")}, 4, nullptr);
    ArchiveKey none, fallback;
    MakeArchiveKey(nullptr, &none);
    MakeFallbackArchiveKey(&fallback);
    XorArchiveData(file.data(), file.size(), 0, &none);
    XorArchiveData(file.data(), file.size(), 0, &fallback);
    WriteFile(dir / "F.DXA", file);
    AssetArchive a;
    ASSERT_TRUE(OpenPath(a, dir / "F.DXA", "TreeKey8"));
    EXPECT_EQ(0, std::memcmp(a.key.bytes, fallback.bytes, 12));
    EXPECT_EQ("fallback", ReadEntry(a, "F"));
    CloseArchive(&a);
}

TEST(ArchiveFormatTest, NameKeys) {
    AssetArchive a;  // code page 932
    struct Case {
        const char* text;
        size_t bytes;
        uint16_t units;
        const char* name;  // upper-cased, then zero bytes
    };
    const Case cases[] = {
        {"abcdefgh", 8, 3, "ABCDEFGH\0\0\0\0"},
        {"abcdefghi", 9, 3, "ABCDEFGHI\0\0\0"},
        {"abcdefg", 7, 2, "ABCDEFG\0"},
        {"Battle\\X.png", 6, 2, "BATTLE\0\0"},
        {"", 0, 1, "\0\0\0\0"},
        // Full-width letters keep their case; the trail byte 0x61 of "Ｂ"
        // (82 61) is not a letter a.
        {"\x82\x61x", 3, 1, "\x82\x61X\0"},
    };
    for (const Case& c : cases) {
        ArchiveNameKey key;
        size_t len = 99;
        ASSERT_EQ(0, MakeNameKey(&a, &key, c.text, &len));
        EXPECT_EQ(c.bytes, len) << c.text;
        EXPECT_EQ(c.units, key.units) << c.text;
        EXPECT_EQ(0, std::memcmp(key.name, c.name, c.units * 4)) << c.text;
        uint16_t parity = 0;
        for (size_t i = 0; i < c.units * 4u; ++i) parity = static_cast<uint16_t>(parity + static_cast<uint8_t>(c.name[i]));
        EXPECT_EQ(parity, key.parity) << c.text;
    }
}

TEST(ArchiveFormatTest, DirectoryWalks) {
    TempDir dir;
    WriteFile(dir / "W.DXA", Pack({Dir("A", {Dir("B", {File("f", "1")})}), File("g", "2")}, 6, "TreeKey8"));
    AssetArchive a;
    ASSERT_TRUE(OpenPath(a, dir / "W.DXA", "TreeKey8"));
    const uint64_t root = a.rootDir;
    EXPECT_EQ(-1, ChangeArchiveDirectory(&a, "..", 1, nullptr));  // nothing above the root
    EXPECT_EQ(0, ChangeArchiveDirectory(&a, ".", 1, nullptr));
    EXPECT_EQ(root, a.currentDir);
    ASSERT_EQ(0, ChangeArchiveDirectory(&a, "a\\b", 1, nullptr));
    const uint64_t b = a.currentDir;
    EXPECT_NE(root, b);
    EXPECT_EQ("1", ReadEntry(a, "F"));  // lookups start at the current directory
    ASSERT_EQ(0, ChangeArchiveDirectory(&a, "..", 1, nullptr));
    EXPECT_EQ(0, ChangeArchiveDirectory(&a, "\\A", 1, nullptr));  // from the root into A
    EXPECT_EQ(0, ChangeArchiveDirectory(&a, "B\\", 1, nullptr));  // trailing separator ends the walk
    EXPECT_EQ(b, a.currentDir);
    // A failed walk restores the directory, or stays where it got to.
    EXPECT_EQ(-1, ChangeArchiveDirectory(&a, "\\A\\NONE", 1, nullptr));
    EXPECT_EQ(b, a.currentDir);
    EXPECT_EQ(-1, ChangeArchiveDirectory(&a, "\\A\\NONE", 0, nullptr));
    EXPECT_NE(b, a.currentDir);
    EXPECT_EQ(0, ChangeArchiveDirectory(&a, "/", 1, nullptr));
    EXPECT_EQ(root, a.currentDir);
    EXPECT_EQ(0, ChangeArchiveDirectoryCp(&a, u"a", plat::CODEPAGE_UTF16LE));
    EXPECT_NE(root, a.currentDir);
    CloseArchive(&a);
}

}  // namespace
