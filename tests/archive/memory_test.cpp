// Archives held whole in memory: preloaded from a file, or a caller's image
// copied, used in place scrambled, or unscrambled in place and given back.
#include <gtest/gtest.h>

#include "archive/archive.h"
#include "archive_test_util.h"

namespace {

using namespace archive_test;

// Names are stored in mixed case and one file sits in a subfolder, so ExpectReads can ask for both
// in another spelling.
std::vector<ArchiveWriterEntry> Tree(const Bytes& big) {
    return {File("stored.txt", "plain bytes"), Dir("Sub", {File("big.bin", big)})};
}

// The letters repeat every 6 bytes and shift up by one every 1000, so the blocks differ: byte 0 is
// 'm', and byte 1000 is 'r' + 1 = 's' (1000 % 6 = 4). The largest value, 'y' + 4, still fits a
// byte.
Bytes BigData() {
    Bytes big;
    for (int i = 0; i < 5000; ++i) big.push_back(static_cast<uint8_t>("memory"[i % 6] + i / 1000));
    return big;
}

// Reads both files of Tree through an open archive; the caller opens and closes the archive
// itself. ASSERT_EQ leaves only this helper, so the calling test goes on after a failure here.
void ExpectReads(AssetArchive& a, const Bytes& big, const std::string& what) {
    ArchiveFile f;
    ASSERT_EQ(0, OpenArchiveFile(&f, &a, "STORED.TXT", 0)) << what;
    char buf[32] = {};
    ASSERT_EQ(5u, ArchiveFileRead(&f, buf, 5)) << what;
    // Of the 11 bytes stored, 5 are already read, so a request for 32 returns the 6 that remain.
    ASSERT_EQ(6u, ArchiveFileRead(&f, buf + 5, 32)) << what;
    EXPECT_EQ("plain bytes", std::string(buf, 11)) << what;
    ArchiveFileClose(&f);
    // Lower case and a backslash must still find Sub/big.bin.
    ASSERT_EQ(0, OpenArchiveFile(&f, &a, "sub\\big.bin", 0)) << what;
    Bytes back(big.size());
    EXPECT_EQ(big.size(), ArchiveFileRead(&f, back.data(), back.size())) << what;
    EXPECT_EQ(big, back) << what;
    ArchiveFileClose(&f);
}

TEST(MemoryArchiveTest, EveryWayOfHoldingAnImage) {
    const Bytes big = BigData();
    for (int version : {1, 3, 5, 6}) {
        const Bytes original = Pack(Tree(big), version, "TreeKey8");
        const std::string v = "version " + std::to_string(version);
        {
            Bytes image = original;
            AssetArchive a;
            // The two flags select the mode: 1, 0 copies the image; 0, 1 uses it scrambled; 0, 0
            // unscrambles it in place.
            ASSERT_EQ(0, OpenArchiveFromMemory(&a, image.data(), image.size(), 1, 0, "TreeKey8", u"MEM.DXA"));
            EXPECT_EQ(original, image) << v << ": a copied image is not touched";
            ExpectReads(a, big, v + " copied");
            CloseArchive(&a);
            EXPECT_EQ(original, image);
        }
        {
            Bytes image = original;
            AssetArchive a;
            ASSERT_EQ(0, OpenArchiveFromMemory(&a, image.data(), image.size(), 0, 1, "TreeKey8", nullptr));
            EXPECT_EQ(1, a.dataScrambled);
            ExpectReads(a, big, v + " kept scrambled");
            // Compared before the close, so a read that unscrambled bytes inside the caller's
            // buffer would show here.
            EXPECT_EQ(original, image);
            CloseArchive(&a);
            EXPECT_EQ(original, image);
        }
        {
            Bytes image = original;
            AssetArchive a;
            ASSERT_EQ(0, OpenArchiveFromMemory(&a, image.data(), image.size(), 0, 0, "TreeKey8", nullptr));
            EXPECT_NE(original, image) << v << ": unscrambled in place";
            ExpectReads(a, big, v + " in place");
            // The close writes to the image, so the buffer must outlive the open archive.
            CloseArchive(&a);
            EXPECT_EQ(original, image) << v << ": scrambled back at close";
        }
    }
}

TEST(MemoryArchiveTest, PreloadCompletesBeforeUse) {
    TempDir dir;
    const Bytes big = BigData();
    for (int version : {2, 6}) {
        WriteFile(dir / "P.DXA", Pack(Tree(big), version, "TreeKey8"));
        std::u16string path = Utf8ToUtf16(dir / "P.DXA");
        AssetArchive a;
        ASSERT_EQ(0, PreloadArchiveFromFile(&a, path.c_str(), "TreeKey8", 0));
        // With a last argument of 0 the call returns before the load counts as done; the reads
        // that follow must work all the same, and leave it done.
        EXPECT_EQ(0, IsArchivePreloadDone(&a));
        EXPECT_EQ(0, a.file);
        ExpectReads(a, big, "preloaded");
        EXPECT_EQ(1, IsArchivePreloadDone(&a));
        EXPECT_EQ(0, a.dataScrambled);
        CloseArchive(&a);
        AssetArchive b;
        // A last argument of 1 finishes the load inside the call, so it is done before any read.
        ASSERT_EQ(0, PreloadArchiveFromFile(&b, path.c_str(), "TreeKey8", 1));
        EXPECT_EQ(1, IsArchivePreloadDone(&b));
        ExpectReads(b, big, "preloaded at once");
        CloseArchive(&b);
    }
}

TEST(MemoryArchiveTest, DamagedImagesAreRefusedAndLeftAsTheyWere) {
    const Bytes original = Pack(Tree(BigData()), 6, "TreeKey8");
    // The cuts run from an empty image to one short by a single byte, each tried in all three
    // modes.
    for (size_t cut : {size_t(0), size_t(3), size_t(40), original.size() / 2, original.size() - 1}) {
        for (int mode = 0; mode < 3; ++mode) {
            Bytes image(original.begin(), original.begin() + cut);
            const Bytes before = image;
            AssetArchive a;
            // Mode 0 copies, mode 1 keeps the image scrambled, and mode 2 sets neither flag and so
            // works in place.
            EXPECT_EQ(-1, OpenArchiveFromMemory(&a, image.data(), image.size(), mode == 0, mode == 1, "TreeKey8",
                                                nullptr))
                << cut << " mode " << mode;
            // This matters most in mode 2, where a refused open must not leave the caller's bytes
            // half changed.
            EXPECT_EQ(before, image);
            EXPECT_EQ(nullptr, a.table);
        }
    }
    Bytes image = original;
    AssetArchive a;
    // The image is whole, so only the key can cause the refusal.
    EXPECT_EQ(-1, OpenArchiveFromMemory(&a, image.data(), image.size(), 0, 0, "WrongKey", nullptr));
    EXPECT_EQ(original, image);
}

}  // namespace

#include "archive/archive_fs.h"

namespace {

TEST(MemoryArchiveTest, RegistryOffers) {
    TempDir dir;
    dir.Enter();
    ASSERT_EQ(0, InitArchiveFileSystem());
    SetArchiveKeyString(ARCHIVE_KEY_STRING);
    const Bytes big = BigData();
    // Packed with the same key string that was just set, since the calls below pass no key.
    WriteFile(dir / "IMG1.DXA", Pack(Tree(big), 6, ARCHIVE_KEY_STRING));
    // The query itself registers the archive; the unknown archive name two lines down adds
    // nothing, so the count is 1.
    EXPECT_EQ(1, ArchiveFsHasFile(u"img1.dxa", u"sub/big.bin"));
    EXPECT_EQ(0, ArchiveFsHasFile(u"img1.dxa", u"sub/none.bin"));
    EXPECT_EQ(0, ArchiveFsHasFile(u"nothing.dxa", u"a"));
    EXPECT_EQ(1, ArchiveRegistryCount());  // stays registered
    EXPECT_EQ(0, ArchiveFsReleaseArchive(u"IMG1.DXA"));
    EXPECT_EQ(0, ArchiveRegistryCount());

    // Three answers are told apart: -1 for an archive not registered, 0 while loading, 1 when
    // done.
    EXPECT_EQ(-1, ArchiveFsIsPreloadDone(u"IMG1.DXA"));
    ASSERT_EQ(0, ArchiveFsPreload(u"IMG1.DXA"));
    EXPECT_EQ(0, ArchiveFsIsPreloadDone(u"IMG1.DXA"));
    Bytes data;
    // The archive is addressed as a folder named after it without the extension, and this read
    // completes the preload.
    ASSERT_TRUE(ReadStreamFile("img1/sub/big.bin", data));
    EXPECT_EQ(big, data);
    EXPECT_EQ(1, ArchiveFsIsPreloadDone(u"IMG1.DXA"));
    EXPECT_EQ(0, ArchiveFsReleaseArchive(u"IMG1.DXA"));

    Bytes image = Pack(Tree(big), 5, ARCHIVE_KEY_STRING);
    const Bytes before = image;
    // MEM.DXA exists only as a name for the image; it makes the path mem/ work.
    ASSERT_EQ(0, ArchiveFsOpenMemoryArchive(image.data(), image.size(), u"MEM.DXA"));
    ASSERT_TRUE(ReadStreamFile("mem/stored.txt", data));
    EXPECT_EQ("plain bytes", std::string(data.begin(), data.end()));
    EXPECT_EQ(before, image);
    EXPECT_EQ(0, ArchiveFsReleaseMemoryArchive(image.data()));
    // The image's address is the key for release, and a second release finds nothing.
    EXPECT_EQ(-1, ArchiveFsReleaseMemoryArchive(image.data()));
    TermArchiveFileSystem();
}

}  // namespace
