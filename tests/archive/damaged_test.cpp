// Damaged archives fail cleanly: the open or the load fails, nothing is
// read or written outside a buffer.
#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "archive/archive_fs.h"
#include "archive_test_util.h"

namespace {

using namespace archive_test;

// The fields of a version-4 archive in the clear (one scrambled stream keyed
// by file offset, so the whole image unscrambles in one pass).
struct Plain {
    Bytes b;
    uint32_t Get(size_t at) const { return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (uint32_t(b[at + 3]) << 24); }
    void Set(size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>(v >> (8 * i));
    }
    uint32_t tableOffset() const { return Get(12); }
    uint32_t tableSize() const { return Get(4); }
    size_t entry(int i) const { return tableOffset() + Get(16) + 44 * i; }
    size_t dir(int i) const { return tableOffset() + Get(20) + 16 * i; }
    size_t data(int i) const { return Get(8) + Get(entry(i) + 32); }
};

class DamagedArchiveTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_.Enter();
        InitArchiveFileSystem();
        SetArchiveKeyString(ARCHIVE_KEY_STRING);
        MakeArchiveKey(ARCHIVE_KEY_STRING, &key_);
        Bytes noise(100);
        std::mt19937 rng(1);
        for (auto& x : noise) x = static_cast<uint8_t>(rng());
        Bytes text;
        for (int i = 0; i < 2000; ++i) text.push_back("abcdefgh"[i % 8]);
        // Entries in table order: 0 Battle (dir), 1 top.png, 2 Battle/a.png
        // (stored), 3 Battle/c.txt (compressed). Directories: 0 root, 1 Battle.
        good_.b = Pack({Dir("Battle", {File("a.png", noise), File("c.txt", text)}), File("top.png", "top")}, 4,
                       ARCHIVE_KEY_STRING);
        XorArchiveData(good_.b.data(), good_.b.size(), 0, &key_);
    }
    void TearDown() override { TermArchiveFileSystem(); }

    // Writes the damaged archive and reads the three files through the layer.
    std::vector<bool> ReadAll(Bytes plainImage) {
        XorArchiveData(plainImage.data(), plainImage.size(), 0, &key_);
        WriteFile(dir_ / "IMG1.DXA", plainImage);
        TermArchiveFileSystem();  // forget the archive opened before
        InitArchiveFileSystem();
        std::vector<bool> ok;
        for (const char* p : {"img1/top.png", "img1/Battle/a.png", "img1/Battle/c.txt"}) {
            Bytes data;
            ok.push_back(ReadStreamFile(p, data));
        }
        // Searches walk the same tables.
        StreamFileInfo info;
        for (const char16_t* pat : {u"img1/*", u"img1/Battle/*"}) {
            intptr_t h = ArchiveFsFindFirst(pat, &info);
            if (h != -1) {
                for (int i = 0; i < 100 && ArchiveFsFindNext(h, &info) == 0; ++i) {
                }
                ArchiveFsFindClose(h);
            }
        }
        return ok;
    }

    TempDir dir_;
    ArchiveKey key_;
    Plain good_;
};

TEST_F(DamagedArchiveTest, IntactArchiveReads) {
    EXPECT_EQ((std::vector<bool>{true, true, true}), ReadAll(good_.b));
}

TEST_F(DamagedArchiveTest, DamagedArchivesFailCleanly) {
    using Damage = std::function<void(Plain&)>;
    struct Case {
        const char* what;
        Damage damage;
        std::vector<bool> expected;  // top.png, a.png, c.txt
    };
    const std::vector<bool> none = {false, false, false};
    auto truncate = [](size_t n) { return [n](Plain& p) { p.b.resize(std::min(n, p.b.size())); }; };
    const Case cases[] = {
        {"empty file", truncate(0), none},
        {"cut inside the magic", truncate(3), none},
        {"cut inside the header", truncate(10), none},
        {"cut at the header's last byte", truncate(27), none},
        {"cut inside the data", [](Plain& p) { p.b.resize(p.Get(8) + 50); }, none},
        {"cut inside the table", [](Plain& p) { p.b.resize(p.tableOffset() + 10); }, none},
        {"last byte missing", [](Plain& p) { p.b.pop_back(); }, none},
        {"header garbage", [](Plain& p) { for (int i = 4; i < 28; ++i) p.b[i] = static_cast<uint8_t>(i * 37); }, none},
        {"table offset past the end", [](Plain& p) { p.Set(12, static_cast<uint32_t>(p.b.size())); }, none},
        {"table size beyond the file", [](Plain& p) { p.Set(4, 0x7FFFFFFF); }, none},
        {"data start beyond the file", [](Plain& p) { p.Set(8, 0xFFFFFF00); }, none},
        {"directory table outside the block", [](Plain& p) { p.Set(20, p.tableSize()); }, none},
        {"file table outside the block", [](Plain& p) { p.Set(16, p.tableSize() + 100); }, none},
        {"directory entry pointing outside", [](Plain& p) { p.Set(p.entry(0) + 32, 0x10000); }, none},
        {"directory pointing at the root (cycle)", [](Plain& p) { p.Set(p.entry(0) + 32, 0); }, none},
        {"directory whose parent is itself", [](Plain& p) { p.Set(p.dir(1) + 4, 16); }, none},
        {"huge file count", [](Plain& p) { p.Set(p.dir(0) + 8, 0xFFFFFFFF); }, none},
        {"first file outside the table", [](Plain& p) { p.Set(p.dir(1) + 12, 0xFFFFFF00); }, none},
        {"name offset outside the table", [](Plain& p) { p.Set(p.entry(1), 0xFFFFFFF0); }, none},
        {"name length beyond the table", [](Plain& p) {
             size_t rec = p.tableOffset() + p.Get(p.entry(1));
             p.b[rec] = 0xFF;
             p.b[rec + 1] = 0xFF;
         }, none},
        {"file data inside the table block", [](Plain& p) { p.Set(p.entry(2) + 32, p.tableOffset() - p.Get(8)); },
         none},
        {"stored size beyond the file", [](Plain& p) { p.Set(p.entry(2) + 36, 1000000); }, none},
        {"compressed size beyond the file", [](Plain& p) { p.Set(p.entry(3) + 40, 0x00FFFFFF); }, none},
        {"size disagreeing with the LZ block", [](Plain& p) { p.Set(p.entry(3) + 36, 2001); },
         {true, true, false}},
        {"impossible expansion", [](Plain& p) { p.Set(p.entry(3) + 36, 0x7FFFFFFF); }, {true, true, false}},
        {"compressed size below the LZ header", [](Plain& p) { p.Set(p.entry(3) + 40, 4); }, {true, true, false}},
        {"LZ match overrunning the output", [](Plain& p) {
             size_t at = p.data(3) + 9;
             uint8_t e = p.b[p.data(3) + 8];
             uint8_t lit = e == 'q' ? 'r' : 'q';
             unsigned c = (31u << 3) | 4u;  // long match with a length byte, one distance byte
             Bytes item = {lit, e, static_cast<uint8_t>(c >= e ? c + 1 : c), 0xFF, 0x00};
             std::copy(item.begin(), item.end(), p.b.begin() + at);
         }, {true, true, false}},
        {"LZ block claiming more than its entry", [](Plain& p) { p.Set(p.data(3) + 4, 0x7FFFFFFF); },
         {true, true, false}},
        {"version 7", [](Plain& p) { p.b[2] = 7; }, none},
    };
    for (const Case& c : cases) {
        Plain p = good_;
        c.damage(p);
        EXPECT_EQ(c.expected, ReadAll(p.b)) << c.what;
    }
}

// Damage that every read above lets through is found: in the header and the
// table block (a stored name, a checksum) by the start-up check, which reads
// nothing else; in a file's data when that file is first opened, which names
// it by its path inside the archive, once, and refuses it from then on as a
// file not in the archive, the others reading on. A first opening that
// reads the file as it goes (asynchronous) checks its data first as well.
TEST_F(DamagedArchiveTest, DamageIsFoundAtStartUpOrAtAFilesFirstReading) {
    const struct {
        const char* what;
        std::function<void(Plain&)> damage;
        ArchiveCheck check;
        std::vector<bool> reads;  // top.png, a.png, c.txt
        const char* named;        // the entry named when read
    } cases[] = {
        {"intact", [](Plain&) {}, ARCHIVE_CHECK_OK, {true, true, true}, ""},
        {"a stored file's byte", [](Plain& p) { p.b[p.data(2) + 50] ^= 0x10; }, ARCHIVE_CHECK_OK,
         {true, false, true}, "Battle/a.png"},
        {"a compressed file's byte", [](Plain& p) { p.b[p.data(3) + 12] ^= 0x01; }, ARCHIVE_CHECK_OK,
         {true, true, false}, "Battle/c.txt"},
        // Inside the table block, which its own checksum covers.
        {"a file's checksum", [](Plain& p) { p.b[p.entry(1) + 16] ^= 0x80; }, ARCHIVE_CHECK_DAMAGED,
         {false, true, true}, "top.png"},
        {"a stored name's letter", [](Plain& p) {
             const size_t record = p.tableOffset() + p.Get(p.entry(1));
             p.b[record + 4 + 4 * (p.b[record] | p.b[record + 1] << 8)] ^= 0x01;
         }, ARCHIVE_CHECK_DAMAGED, {true, true, true}, ""},
        {"the table's checksum", [](Plain& p) { p.b[p.dir(0)] ^= 0x01; }, ARCHIVE_CHECK_DAMAGED,
         {true, true, true}, ""},
        {"the last byte missing", [](Plain& p) { p.b.pop_back(); }, ARCHIVE_CHECK_DAMAGED, {false, false, false}, ""},
    };
    const char* const paths[] = {"img1/top.png", "img1/Battle/a.png", "img1/Battle/c.txt"};
    for (const auto& c : cases) {
        Plain p = good_;
        c.damage(p);
        XorArchiveData(p.b.data(), p.b.size(), 0, &key_);
        WriteFile(dir_ / "IMG1.DXA", p.b);
        EXPECT_EQ(CheckArchiveFile(dir_ / "IMG1.DXA", ARCHIVE_KEY_STRING), c.check) << c.what;
        const std::string named =
            *c.named ? "cannot read the archive IMG1.DXA: its entry " + std::string(c.named) + " is damaged\n" : "";
        for (const int async : {0, 1}) {
            TermArchiveFileSystem();  // the archive opened afresh: nothing read yet
            InitArchiveFileSystem();
            testing::internal::CaptureStderr();
            std::vector<bool> reads[2];
            for (std::vector<bool>& round : reads) {
                for (const char* path : paths) {
                    const std::u16string wide = Utf8ToUtf16(path);
                    const uint32_t h = ArchiveFsOpen(wide.c_str(), 0, 1, async);
                    Bytes data(4096);
                    const size_t got = h ? ArchiveFsRead(data.data(), 1, data.size(), h) : 0;
                    if (h) ArchiveFsClose(h);
                    round.push_back(h != 0 && got > 0);
                }
            }
            EXPECT_EQ(testing::internal::GetCapturedStderr(), named) << c.what << ", async " << async;
            EXPECT_EQ(reads[0], c.reads) << c.what << ", async " << async;
            EXPECT_EQ(reads[1], c.reads) << c.what << ", read again, async " << async;
        }
    }
    // The 64-bit layout keeps its checksums in wider fields: its first file's
    // data (three bytes after the 48-byte header) are checked as well.
    Bytes wide = Pack({File("top.png", "top")}, 6, ARCHIVE_KEY_STRING);
    wide[49] ^= 0x04;
    WriteFile(dir_ / "IMG2.DXA", wide);
    EXPECT_EQ(CheckArchiveFile(dir_ / "IMG2.DXA", ARCHIVE_KEY_STRING), ARCHIVE_CHECK_OK);
    testing::internal::CaptureStderr();
    Bytes data;
    EXPECT_FALSE(ReadStreamFile("img2/top.png", data));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "cannot read the archive IMG2.DXA: its entry top.png is damaged\n");
    EXPECT_EQ(CheckArchiveFile(dir_ / "IMG3.DXA", ARCHIVE_KEY_STRING), ARCHIVE_CHECK_MISSING);
}

TEST_F(DamagedArchiveTest, WrongKeyFailsAndFallsBackToPlainFiles) {
    WriteFile(dir_ / "IMG1.DXA", Pack({File("top.png", "top")}, 6, "SomeOtherKey"));
    Bytes data;
    EXPECT_FALSE(ReadStreamFile("img1/top.png", data));
    WriteText(dir_ / "img1/top.png", "plain");
    EXPECT_TRUE(ReadStreamFile("img1/top.png", data));
    EXPECT_EQ("plain", std::string(data.begin(), data.end()));
}

TEST_F(DamagedArchiveTest, RandomCorruptionNeverCrashes) {
    std::mt19937 rng(99);
    int opened = 0;
    const size_t tableOffset = good_.tableOffset(), tableSize = good_.tableSize();
    for (int round = 0; round < 300; ++round) {
        Plain p = good_;
        int flips = 1 + static_cast<int>(rng() % 4);
        for (int k = 0; k < flips; ++k) {
            // Mostly the header and the table, where damage matters most.
            size_t at = rng() % 3 == 0 ? rng() % p.b.size() : tableOffset + rng() % tableSize;
            if (rng() % 2) at = rng() % 28;
            p.b[at] ^= static_cast<uint8_t>(1 + rng() % 255);
        }
        for (bool ok : ReadAll(p.b)) opened += ok ? 1 : 0;
    }
    SUCCEED() << opened << " files still read";
}

}  // namespace
