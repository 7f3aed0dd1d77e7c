// The archive file layer as the game uses it: paths resolved into archives
// beside the program, read through ReadStreamFile and StreamFile.
#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "archive/archive_fs.h"
#include "archive/writer.h"
#include "archive_test_util.h"
#include "platform/system/files.h"

namespace {

using namespace archive_test;

class FileLayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_.Enter();
        // Relative paths resolve from the test's own folder only, not beside
        // the test program (which holds the game's archives).
        plat::SetAssetDir("");
        ASSERT_EQ(0, InitArchiveFileSystem());
        SetArchiveKeyString(ARCHIVE_KEY_STRING);
        SetArchivePriority(0);
        SetArchiveSuffix(nullptr);
    }
    void TearDown() override {
        TermArchiveFileSystem();
        SetArchivePriority(0);
        SetArchiveSuffix(nullptr);
        plat::SetAssetDir(plat::ProgramDir());
    }
    void PackTo(const std::string& name, const std::vector<ArchiveWriterEntry>& tree, int version = 6,
                const char* key = ARCHIVE_KEY_STRING) {
        WriteFile(dir_ / name, Pack(tree, version, key));
    }
    static std::string Read(const char* sjisPath) {
        Bytes data;
        if (!ReadStreamFile(sjisPath, data)) return "<fail>";
        return std::string(data.begin(), data.end());
    }
    TempDir dir_;
};

TEST_F(FileLayerTest, PackedTreeReadsBackByteForByte) {
    std::mt19937 rng(3);
    Bytes noise(300000);
    for (auto& b : noise) b = static_cast<uint8_t>(rng());
    Bytes compressible;
    for (int i = 0; i < 500000; ++i) compressible.push_back(static_cast<uint8_t>("tile-row;"[i % 9] + (i / 4096) % 3));
    // The tree on disk has UTF-8 names; the archive holds them in Shift-JIS.
    const std::string src = dir_ / "src/img1";
    struct Item {
        std::string diskName;  // UTF-8, under src/img1
        const char* sjisPath;  // as the game asks for it
        Bytes data;
    };
    const std::vector<Item> items = {
        {"Battle/BaseCircle0.png", "img1/Battle/BaseCircle0.png", Bytes{1, 2, 3, 4, 5}},
        {U8(u8"Enemy/25_炎の竜.png"), "img1/Enemy/25_炎の竜.png", noise},
        {U8(u8"Enemy/表示/深い/長い名前.png"), "img1/enemy/表示/深い/長い名前.PNG", compressible},
        {"empty.dat", "img1/EMPTY.DAT", Bytes{}},
        {"Sys/a/b/c/d/n.txt", "img1\\sys\\A\\b\\C\\d\\n.txt", Bytes{'n'}},
    };
    for (const Item& it : items) WriteFile(src + "/" + it.diskName, it.data);
    ArchiveWriterEntry root;
    std::string error;
    ASSERT_TRUE(BuildArchiveTreeFromDirectory(src, plat::CODEPAGE_SJIS, root, &error)) << error;
    ArchiveWriterOptions opt;
    opt.hasKey = true;
    opt.keyString = ARCHIVE_KEY_STRING;
    Bytes archive;
    ASSERT_TRUE(WriteArchive(root, opt, archive, &error)) << error;
    WriteFile(dir_ / "IMG1.DXA", archive);
    // The same tree packs to the same bytes.
    Bytes again;
    ArchiveWriterEntry root2;
    ASSERT_TRUE(BuildArchiveTreeFromDirectory(src, plat::CODEPAGE_SJIS, root2, &error));
    ASSERT_TRUE(WriteArchive(root2, opt, again, &error));
    EXPECT_EQ(archive, again);
    EXPECT_LT(archive.size(), noise.size() + compressible.size() / 4);

    for (const Item& it : items) {
        Bytes data;
        ASSERT_TRUE(ReadStreamFile(it.sjisPath, data)) << it.diskName;
        EXPECT_EQ(it.data, data) << it.diskName;
    }
    EXPECT_EQ(0, ArchiveFsStreamCount());
    // StreamFile: piecewise reads and seeks of a compressed and a stored file.
    for (const Item* it : {&items[1], &items[2]}) {
        StreamFile f;
        ASSERT_TRUE(f.Open(it->sjisPath));
        Bytes part(1000);
        ASSERT_EQ(0, f.Seek(-1000, 2));
        EXPECT_EQ(1000u, f.Read(part.data(), part.size()));
        EXPECT_TRUE(std::equal(part.begin(), part.end(), it->data.end() - 1000));
        EXPECT_EQ(0u, f.Read(part.data(), 1));
        ASSERT_EQ(0, f.Seek(12345, 0));
        EXPECT_EQ(12345, f.Tell());
        EXPECT_EQ(10u, f.Read(part.data(), 10));
        EXPECT_TRUE(std::equal(part.begin(), part.begin() + 10, it->data.begin() + 12345));
    }
    EXPECT_EQ(0, ArchiveFsStreamCount());
    EXPECT_EQ("<fail>", Read("img1/Battle/Missing.png"));
}

// A picture or sound that is there but does not decode is named with the
// archive it lies in (a plain file by its path alone), whether it is decoded
// at loading or put off to its first use.
TEST_F(FileLayerTest, UndecodablePicturesAndSoundsAreNamedWithTheirArchive) {
    Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R',
                 0, 0, 0, 8, 0, 0, 0, 8, 8, 6, 0, 0, 0, 1, 2, 3, 4};  // an 8 x 8 picture's header
    for (int i = 0; i < 200; ++i) png.push_back(static_cast<uint8_t>(i * 37));
    Bytes ogg = {'O', 'g', 'g', 'S'};
    for (int i = 0; i < 200; ++i) ogg.push_back(static_cast<uint8_t>(i * 53));
    PackTo("IMG1.DXA", {Dir("Battle", {File("bad.png", png)})});
    PackTo("BGM1.DXA", {Dir("bgm", {File("bad.ogg", ogg)})});
    WriteFile(dir_ / "img2/plain.png", png);
    testing::internal::CaptureStderr();
    plat::DeferPictureDecoding(true);
    const int later = LoadImage("img1/Battle/bad.png", 0);
    plat::DeferPictureDecoding(false);
    EXPECT_GT(later, 0);
    DecodeImageNow(later);
    EXPECT_EQ(LoadImage("img1/Battle/bad.png", 0), -1);
    EXPECT_EQ(LoadImage("img2/plain.png", 0), -1);
    EXPECT_EQ(LoadSound("bgm1/bgm/bad.ogg", 1, -1), -1);
    EXPECT_EQ(LoadImage("img1/Battle/none.png", 0), -1);  // missing: nothing to say
    const std::string said = testing::internal::GetCapturedStderr();
    DeleteImage(later);
    EXPECT_EQ(said,
              "warning: the picture img1/Battle/bad.png in IMG1.DXA could not be decoded; it is drawn transparent\n"
              "warning: the picture img1/Battle/bad.png in IMG1.DXA could not be decoded; it is not used\n"
              "warning: the picture img2/plain.png could not be decoded; it is not used\n"
              "warning: the sound bgm1/bgm/bad.ogg in BGM1.DXA could not be decoded; it is not played\n");
}

TEST_F(FileLayerTest, ResolutionAndPriority) {
    PackTo("IMG1.DXA", {Dir("Battle", {File("BaseCircle0.png", "from archive")})});
    WriteText(dir_ / "img1/Battle/BaseCircle0.png", "plain");
    WriteText(dir_ / "img1/Battle/Only.png", "plain only");
    WriteText(dir_ / "bgm1/se01.wav", "plain wav");
    WriteText(dir_ / "IMG1X/a.txt", "beside the prefix");

    EXPECT_EQ("from archive", Read("img1/Battle/BaseCircle0.png"));
    EXPECT_EQ("from archive", Read("IMG1/BATTLE/basecircle0.PNG"));
    // Priority 0: the archive alone serves its directory.
    EXPECT_EQ("<fail>", Read("img1/Battle/Only.png"));
    // No archive for bgm1: the plain file.
    EXPECT_EQ("plain wav", Read("bgm1/se01.wav"));
    EXPECT_EQ("plain wav", Read("BGM1\\SE01.WAV"));
    // IMG1X is not under the cached prefix IMG1.
    EXPECT_EQ("beside the prefix", Read("img1x/a.txt"));
    // An absolute path resolves the same.
    const std::string abs = dir_.path() + "/img1/Battle/BaseCircle0.png";
    EXPECT_EQ("from archive", Read(abs.c_str()));

    SetArchivePriority(1);
    EXPECT_EQ("plain only", Read("img1/Battle/Only.png"));
    EXPECT_EQ("plain", Read("img1/Battle/BaseCircle0.png"));
    WriteText(dir_ / "img1/Battle/BaseCircle0.png", "");
    std::filesystem::remove(dir_ / "img1/Battle/BaseCircle0.png");
    EXPECT_EQ("from archive", Read("img1/Battle/BaseCircle0.png"));
}

TEST_F(FileLayerTest, RelativePathsBesideTheAssetsFirstThenTheWorkingDirectory) {
    TempDir assets;
    WriteFile(assets / "IMG1.DXA", Pack({File("both.png", "beside"), File("none.png", "")}, 6, ARCHIVE_KEY_STRING));
    WriteText(assets / "CharaGraph/01_S.png", "plain beside");
    PackTo("IMG1.DXA", {File("both.png", "here"), File("here.png", "only here")});
    WriteText(dir_ / "CharaGraph/02_S.png", "plain here");
    plat::SetAssetDir(assets.path());
    EXPECT_EQ(plat::AssetDir(), assets.path() + "/");
    EXPECT_EQ("beside", Read("img1/both.png"));
    EXPECT_EQ("only here", Read("img1/here.png"));  // not in the archive beside the assets
    EXPECT_EQ("plain beside", Read("CharaGraph/01_S.png"));
    EXPECT_EQ("plain here", Read("charagraph/02_s.png"));
    const std::string absolute = dir_ / "img1/both.png";
    EXPECT_EQ("here", Read(absolute.c_str()));
    EXPECT_EQ(plat::AssetRootFor("CharaGraph"), assets.path() + "/");
    EXPECT_EQ(plat::AssetRootFor("data"), "");
    plat::SetAssetDir("");
    EXPECT_EQ("here", Read("img1/both.png"));
    EXPECT_EQ("<fail>", Read("CharaGraph/01_S.png"));
}

// The pictures the player puts into CharaGraph/ are looked for in the
// player's folder first, then beside the assets, then in the working
// directory; nothing else is looked for in the player's folder.
TEST_F(FileLayerTest, ThePlayersPicturesInThePlayersFolderFirst) {
    TempDir assets, player;
    for (const char* name : {"01_L.png", "02_L.png"}) WriteText(assets / (std::string("CharaGraph/") + name), "share");
    WriteText(player / "CharaGraph/01_L.png", "player");
    WriteText(player / "CharaGraph/03_L.png", "player only");
    WriteText(player / "img1/both.png", "not the player's");
    WriteText(dir_ / "CharaGraph/04_L.png", "here");
    WriteText(dir_ / "img1/both.png", "here");
    plat::SetAssetDir(assets.path());
    plat::SetPlayerDir(player.path());
    EXPECT_EQ(plat::PlayerDir(), player.path() + "/");
    const struct {
        const char* path;
        const char* read;
    } cases[] = {
        {"CharaGraph/01_L.png", "player"},   {"charagraph/01_l.png", "player"},
        {"CharaGraph/02_L.png", "share"},    {"CharaGraph/03_L.png", "player only"},
        {"CharaGraph/04_L.png", "here"},     {"img1/both.png", "here"},
        {"CharaGraph/05_L.png", "<fail>"},
    };
    for (const auto& c : cases) EXPECT_EQ(Read(c.path), c.read) << c.path;
    plat::SetPlayerDir("");
    EXPECT_EQ(Read("CharaGraph/01_L.png"), "share");
    EXPECT_EQ(Read("CharaGraph/03_L.png"), "<fail>");
}

// A folder of the player's pictures is listed once for a batch of look-ups,
// in every place a relative path into it is looked for: the player's folder,
// beside the assets (inside an archive that takes the path there) and the
// working folder, whatever the letter case.
TEST_F(FileLayerTest, APictureFolderIsListedOnceForABatch) {
    TempDir assets, player, packed;
    WriteText(player / "CharaGraph/01_S.png", "p");
    WriteText(assets / "charagraph/02_s.PNG", "a");
    WriteText(dir_ / "CharaGraph/03_SS.png", "h");
    plat::SetAssetDir(assets.path());
    plat::SetPlayerDir(player.path());
    const plat::StreamFolderListing pictures("CharaGraph");
    const struct {
        const char* name;
        bool held;
    } cases[] = {
        {"01_S.png", true}, {"02_S.png", true}, {"03_ss.PNG", true}, {"01_SS.png", false}, {"04_S.png", false},
    };
    for (const auto& c : cases) EXPECT_EQ(pictures.MayHold(c.name), c.held) << c.name;
    // It answers for the folders as they stood: the next listing sees more.
    WriteText(assets / "charagraph/04_S.png", "late");
    EXPECT_FALSE(pictures.MayHold("04_S.png"));
    EXPECT_TRUE(plat::StreamFolderListing("CharaGraph").MayHold("04_S.png"));

    WriteFile(packed / "CHARAGRAPH.DXA", Pack({File("05_S.png", "packed")}, 6, ARCHIVE_KEY_STRING));
    plat::SetAssetDir(packed.path());
    const plat::StreamFolderListing inArchive("CharaGraph");
    EXPECT_TRUE(inArchive.MayHold("05_s.png"));
    EXPECT_EQ("packed", Read("CharaGraph/05_S.png"));
    EXPECT_FALSE(inArchive.MayHold("02_S.png"));
    EXPECT_TRUE(inArchive.MayHold("03_SS.png"));
    plat::SetPlayerDir("");
}

// The archive files are looked for from the root down whatever their letter
// case on disk, and the first that opens serves everything below its
// folder, also after the folders above it were found to hold none.
TEST_F(FileLayerTest, FirstArchiveFromTheTopWins) {
    std::filesystem::create_directories(dir_ / "Game/Sub");
    WriteFile(dir_ / "Game/Sub/img1.Dxa", Pack({File("x.png", "inner")}, 6, ARCHIVE_KEY_STRING));
    WriteFile(dir_ / "Game/Sub/img2.dxa", Pack({File("y.png", "beside")}, 6, ARCHIVE_KEY_STRING));
    ASSERT_EQ(0, chdir((dir_ / "Game/Sub").c_str()));
    EXPECT_EQ("inner", Read("img1/x.png"));
    EXPECT_EQ("beside", Read("IMG2/Y.PNG"));
    // An archive higher up, met by a path the cache does not serve.
    WriteFile(dir_ / "Game.Dxa", Pack({Dir("Sub", {Dir("IMG3", {File("z.png", "outer")})})}, 6, ARCHIVE_KEY_STRING));
    WriteFile(dir_ / "Game/Sub/IMG3.DXA", Pack({File("z.png", "lower")}, 6, ARCHIVE_KEY_STRING));
    TermArchiveFileSystem();  // a new run
    ASSERT_EQ(0, InitArchiveFileSystem());
    SetArchiveKeyString(ARCHIVE_KEY_STRING);
    EXPECT_EQ("outer", Read("img3/z.png"));
    EXPECT_EQ("<fail>", Read("img1/x.png"));  // below GAME: in GAME.DXA alone
}

// An archive path that did not open is not looked for again until the layer
// starts anew or the key string changes: an archive put there meanwhile is
// not seen, the plain files keep being read.
TEST_F(FileLayerTest, AMissingArchiveIsLookedForOncePerRun) {
    WriteText(dir_ / "img2/a.png", "plain");
    WriteText(dir_ / "img2/deeper/b.png", "plain b");
    EXPECT_EQ("plain", Read("img2/a.png"));
    PackTo("IMG2.DXA", {File("a.png", "packed"), Dir("deeper", {File("b.png", "packed b")})});
    EXPECT_EQ("plain", Read("img2/a.png"));
    EXPECT_EQ("plain b", Read("img2/deeper/b.png"));
    SetArchiveKeyString(ARCHIVE_KEY_STRING);  // the same key, set again
    EXPECT_EQ("packed", Read("img2/a.png"));
    EXPECT_EQ("packed b", Read("img2/deeper/b.png"));

    EXPECT_EQ("<fail>", Read("img3/c.png"));
    PackTo("IMG3.DXA", {File("c.png", "packed c")});
    EXPECT_EQ("<fail>", Read("img3/c.png"));
    TermArchiveFileSystem();
    ASSERT_EQ(0, InitArchiveFileSystem());
    SetArchiveKeyString(ARCHIVE_KEY_STRING);
    EXPECT_EQ("packed c", Read("img3/c.png"));
}

TEST_F(FileLayerTest, SuffixSetting) {
    PackTo("IMG2.PAK", {File("a.png", "pak")});
    PackTo("IMG2.DXA", {File("a.png", "dxa")});
    PackTo("IMG3.PAK", {File("a.png", "pak3")});
    PackTo("IMG3.DXA", {File("a.png", "dxa3")});
    SetArchiveSuffix("PAK");
    EXPECT_EQ("pak", Read("img2/a.png"));
    SetArchiveSuffix(std::string(64, 'P').c_str());  // 64 characters: back to DXA
    EXPECT_EQ("dxa3", Read("img3/a.png"));
    SetArchiveSuffix("PAK");
    EXPECT_EQ("pak", Read("img2/a.png"));
    SetArchiveSuffix("");
    EXPECT_EQ("dxa3", Read("img3/a.png"));
}

TEST_F(FileLayerTest, WrongKeyFallsThroughToThePlainFile) {
    PackTo("IMG4.DXA", {File("a.png", "secret")}, 6, "NotTheKey");
    EXPECT_EQ("<fail>", Read("img4/a.png"));
    WriteText(dir_ / "img4/a.png", "plain");
    EXPECT_EQ("plain", Read("img4/a.png"));
    SetArchiveKeyString("NotTheKey");  // archives opened from now on
    PackTo("IMG3.DXA", {File("b.png", "other key")}, 6, "NotTheKey");
    EXPECT_EQ("other key", Read("img3/b.png"));
    EXPECT_EQ("secret", Read("img4/a.png"));  // it did not open with the old key
}

TEST_F(FileLayerTest, HandlesReadsAndSeeks) {
    Bytes hundred(100);
    for (int i = 0; i < 100; ++i) hundred[i] = static_cast<uint8_t>(i % 3);  // compresses
    Bytes stored = {'s', 't', 'o', 'r', 'e', 'd', '1', '2', '3', '4'};
    PackTo("IMG1.DXA", {File("c.bin", hundred), File("s.bin", stored)}, 5);
    const uint32_t h = ArchiveFsOpen(u"img1/c.bin", 0, 1, 0);
    EXPECT_EQ(0xF0000000u, h);  // slot 0
    uint8_t buf[64];
    for (size_t want : {30u, 30u, 30u, 10u}) EXPECT_EQ(want, ArchiveFsRead(buf, 1, 30, h));
    EXPECT_EQ(0, ArchiveFsEof(h));
    EXPECT_EQ(0u, ArchiveFsRead(buf, 1, 30, h));
    EXPECT_EQ(-1, ArchiveFsEof(h));
    EXPECT_EQ(0, ArchiveFsSeek(h, 0, 0));
    EXPECT_EQ(0, ArchiveFsEof(h));
    EXPECT_EQ(0, ArchiveFsSeek(h, -5, 0));
    EXPECT_EQ(0, ArchiveFsTell(h));
    EXPECT_EQ(0, ArchiveFsSeek(h, 10, 2));
    EXPECT_EQ(100, ArchiveFsTell(h));
    EXPECT_EQ(0, ArchiveFsSeek(h, -10, 1));
    EXPECT_EQ(90, ArchiveFsTell(h));
    EXPECT_EQ(2u, ArchiveFsRead(buf, 4, 3, h));  // 10 bytes left: two whole elements
    EXPECT_EQ(1, ArchiveFsIdle(h));

    // A stored file opened for asynchronous reads completes before the next call.
    const uint32_t s = ArchiveFsOpen(u"img1/S.BIN", 0, 1, 1);
    EXPECT_EQ(0xF0000001u, s);
    EXPECT_EQ(4u, ArchiveFsRead(buf, 1, 4, s));
    EXPECT_EQ(1, ArchiveFsIdle(s));
    EXPECT_EQ(0, std::memcmp(buf, "stor", 4));
    EXPECT_EQ(6u, ArchiveFsRead(buf, 1, 64, s));
    EXPECT_EQ(1, ArchiveFsIdle(s));  // the bytes are valid once the read completed
    EXPECT_EQ(0, std::memcmp(buf, "ed1234", 6));
    EXPECT_EQ(2, ArchiveFsStreamCount());
    EXPECT_EQ(0, ArchiveFsClose(s));
    EXPECT_EQ(0, ArchiveFsClose(h));
    EXPECT_EQ(-1, ArchiveFsClose(h));
    for (uint32_t bad : {0u, 0xF0000005u, 0xFFFFFFFFu}) {
        EXPECT_EQ(-1, ArchiveFsTell(bad));
        EXPECT_EQ(-1, ArchiveFsSeek(bad, 0, 0));
        EXPECT_EQ(-1, ArchiveFsEof(bad));
        EXPECT_EQ(-1, ArchiveFsIdle(bad));
        EXPECT_EQ(0u, ArchiveFsRead(buf, 1, 1, bad));
    }
    // A compressed file opened asynchronously decodes when it completes.
    const uint32_t c = ArchiveFsOpen(u"img1/c.bin", 0, 1, 1);
    EXPECT_EQ(1, ArchiveFsIdle(c));  // reads here finish at once
    EXPECT_EQ(64u, ArchiveFsRead(buf, 1, 64, c));
    EXPECT_EQ(0, std::memcmp(buf, hundred.data(), 64));
    ArchiveFsClose(c);
    // The archive stays registered after its last stream closed.
    EXPECT_EQ(1, ArchiveRegistryCount());
    EXPECT_EQ(0u, ArchiveFsOpen(u"img1/none.bin", 0, 1, 0));
    EXPECT_EQ(0, ArchiveFsStreamCount());
}

// Entries opened again read as the archive open now holds them: the same
// stamp and bytes while it stays open, new ones once it was released and
// packed again, and no stamp for a plain file or a caller's memory image.
TEST_F(FileLayerTest, EntriesOpenedAgainReadFromTheArchiveOpenNow) {
    auto text = [](char first, size_t n) {
        std::string t;
        for (size_t i = 0; i < n; ++i) t += static_cast<char>(first + i % 7);
        return t;
    };
    auto stamp = [](const char* path) {
        StreamFile f;
        return f.Open(path) ? f.Stamp() : std::string("<fail>");
    };
    for (bool compress : {true, false}) {
        SCOPED_TRACE(compress ? "compressed" : "stored");
        auto pack = [&](char c, char d) {
            WriteFile(dir_ / "IMG1.DXA", Pack({Dir("Battle", {File("c.bin", text(c, 5000)), File("d.bin", text(d, 5000))})},
                                              6, ARCHIVE_KEY_STRING, compress));
        };
        pack('a', 'k');
        const std::string first = stamp("img1/Battle/c.bin");
        EXPECT_FALSE(first.empty());
        for (int round = 0; round < 3; ++round) {
            EXPECT_EQ(text('a', 5000), Read("img1/Battle/c.bin")) << round;
            EXPECT_EQ(text('k', 5000), Read("IMG1/battle/D.BIN")) << round;
            EXPECT_EQ(first, stamp("img1/Battle/c.bin")) << round;
        }
        EXPECT_NE(first, stamp("img1/Battle/d.bin"));
        // Packed again with other bytes at the same places.
        EXPECT_EQ(0, ArchiveFsReleaseArchive(u"IMG1.DXA"));
        pack('A', 'K');
        EXPECT_EQ(text('A', 5000), Read("img1/Battle/c.bin"));
        EXPECT_EQ(text('K', 5000), Read("img1/Battle/d.bin"));
        EXPECT_NE(first, stamp("img1/Battle/c.bin"));
        EXPECT_EQ(0, ArchiveFsReleaseArchive(u"IMG1.DXA"));
    }
    WriteText(dir_ / "bgm1/plain.wav", "plain");
    EXPECT_EQ("", stamp("bgm1/plain.wav"));
    // A caller's image may change under the layer: read as it stands, unstamped.
    Bytes image = Pack({File("m.bin", text('a', 5000))}, 6, ARCHIVE_KEY_STRING);
    ASSERT_EQ(0, ArchiveFsOpenMemoryArchive(image.data(), image.size(), u"IMG2.DXA"));
    EXPECT_EQ(text('a', 5000), Read("img2/m.bin"));
    EXPECT_EQ("", stamp("img2/m.bin"));
    EXPECT_EQ(0, ArchiveFsReleaseMemoryArchive(image.data()));
    EXPECT_EQ(0, ArchiveFsStreamCount());
}

// Files read as they go side by side, two in each of two archives, each
// on a plain file of its own on its archive, also on the plain files the
// archives keep from files closed before.
TEST_F(FileLayerTest, FilesReadAsTheyGoKeepTheirOwnPositions) {
    constexpr size_t kBig = (4u << 20) + 4096;  // too big to be kept whole
    std::vector<std::string> paths;
    std::vector<Bytes> bodies;
    for (const char* archive : {"BGM2", "BGM3"}) {
        std::vector<ArchiveWriterEntry> files;
        for (int i = 0; i < 2; ++i) {
            const int seed = static_cast<int>(bodies.size()) + 3;
            bodies.emplace_back(kBig);
            for (size_t k = 0; k < kBig; ++k) bodies.back()[k] = static_cast<uint8_t>(k * seed + (k >> 12));
            files.push_back(File("big" + std::to_string(i) + ".bin", bodies.back()));
            paths.push_back(std::string(archive) + "/big" + std::to_string(i) + ".bin");
        }
        PackTo(std::string(archive) + ".DXA", files, 6, ARCHIVE_KEY_STRING);
    }
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        std::vector<uint32_t> handles;
        for (const std::string& path : paths) handles.push_back(ArchiveFsOpen(Utf8ToUtf16(path).c_str(), 0, 1, 0));
        for (uint32_t h : handles) ASSERT_NE(0u, h);
        std::vector<Bytes> read(paths.size());
        Bytes piece(300000);
        for (bool more = true; more;) {  // in turns, the last file first
            more = false;
            for (size_t i = paths.size(); i-- > 0;) {
                const size_t n = ArchiveFsRead(piece.data(), 1, piece.size(), handles[i]);
                read[i].insert(read[i].end(), piece.begin(), piece.begin() + static_cast<std::ptrdiff_t>(n));
                more = more || n > 0;
            }
        }
        for (size_t i = 0; i < paths.size(); ++i) EXPECT_TRUE(read[i] == bodies[i]) << paths[i];
        // Closed in another order than opened, so each archive's kept plain
        // files come back to other files next round.
        for (size_t i : {1u, 2u, 0u, 3u}) EXPECT_EQ(0, ArchiveFsClose(handles[i]));
        if (round == 1) {
            EXPECT_EQ(0, ArchiveFsReleaseArchive(u"BGM2.DXA"));  // and its kept plain files
        }
    }
    EXPECT_EQ(0, ArchiveFsStreamCount());
}

// Decoded entries are kept up to a bound in bytes, and an entry read after
// others pushed it out still reads whole.
TEST_F(FileLayerTest, KeptContentsStayWithinTheirBound) {
    std::vector<ArchiveWriterEntry> files;
    std::vector<Bytes> bodies;
    for (int i = 0; i < 14; ++i) {
        bodies.emplace_back(4u << 20, static_cast<uint8_t>('a' + i));
        bodies.back()[12345] = 'x';
        files.push_back(File("big" + std::to_string(i) + ".bin", bodies.back()));
    }
    PackTo("IMG3.DXA", files);
    for (int round = 0; round < 2; ++round)
        for (int i = 0; i < 14; ++i) {
            Bytes data;
            ASSERT_TRUE(ReadStreamFile(("img3/big" + std::to_string(i) + ".bin").c_str(), data));
            EXPECT_TRUE(data == bodies[i]) << round << " " << i;
            EXPECT_LE(ArchiveKeptBytes(), 48u << 20);
        }
    EXPECT_GT(ArchiveKeptBytes(), 40u << 20);
}

TEST_F(FileLayerTest, SlotTableHolds32768Streams) {
    Bytes data(100, 'z');  // compresses, so an open stream holds no file descriptor
    PackTo("IMG1.DXA", {File("z.bin", data)});
    std::vector<uint32_t> handles;
    for (int i = 0; i < 32768; ++i) {
        uint32_t h = ArchiveFsOpen(u"img1/z.bin", 0, 1, 0);
        ASSERT_EQ(0xF0000000u | static_cast<uint32_t>(i), h);
        handles.push_back(h);
    }
    EXPECT_EQ(32768, ArchiveFsStreamCount());
    plat::SetLogEnabled(false);
    EXPECT_EQ(0u, ArchiveFsOpen(u"img1/z.bin", 0, 1, 0));
    plat::SetLogEnabled(true);
    EXPECT_EQ(0, ArchiveFsClose(handles[1234]));
    EXPECT_EQ(handles[1234], ArchiveFsOpen(u"img1/z.bin", 0, 1, 0));  // the lowest empty slot
    for (uint32_t h : handles) EXPECT_EQ(0, ArchiveFsClose(h));
    EXPECT_EQ(0, ArchiveFsStreamCount());
}

TEST_F(FileLayerTest, Searches) {
    PackTo("IMG1.DXA", {Dir("Battle", {File("A.png", "1"), File("b.PNGX", "22"), File("c.wav", "3")}),
                        File("Top.png", "4")});
    StreamFileInfo info;
    std::vector<std::string> names;
    intptr_t h = ArchiveFsFindFirst(u"img1/battle/*.png", &info);
    ASSERT_NE(-1, h);
    do names.push_back(Utf16ToUtf8(info.name)); while (ArchiveFsFindNext(h, &info) == 0);
    ArchiveFsFindClose(h);
    // "*" takes the first '.', and a name that runs out matches: "." matches.
    EXPECT_EQ((std::vector<std::string>{".", "A.png", "b.PNGX"}), names);

    names.clear();
    h = ArchiveFsFindFirst(u"img1/battle/*", &info);
    ASSERT_NE(-1, h);
    EXPECT_EQ(1, info.isDirectory);
    do names.push_back(Utf16ToUtf8(info.name)); while (ArchiveFsFindNext(h, &info) == 0);
    ArchiveFsFindClose(h);
    EXPECT_EQ((std::vector<std::string>{".", "..", "A.png", "b.PNGX", "c.wav"}), names);

    names.clear();
    h = ArchiveFsFindFirst(u"img1/*", &info);
    ASSERT_NE(-1, h);
    do {
        names.push_back(Utf16ToUtf8(info.name));
        if (names.back() == "Top.png") {
            EXPECT_EQ(1u, info.size);
            EXPECT_TRUE(info.lastWriteDate[0] == 2000 || info.lastWriteDate[0] == 1999);
        }
    } while (ArchiveFsFindNext(h, &info) == 0);
    ArchiveFsFindClose(h);
    EXPECT_EQ((std::vector<std::string>{".", "Battle", "Top.png"}), names);  // no ".." at the root

    EXPECT_EQ(-1, ArchiveFsFindFirst(u"img1/none/*", &info));
    EXPECT_EQ(-1, ArchiveFsFindFirst(u"img1/battle/Z*", &info));
    // Disk search where no archive holds the path.
    WriteText(dir_ / "bgm2/One.ogg", "o");
    h = ArchiveFsFindFirst(u"BGM2/*.OGG", &info);
    ASSERT_NE(-1, h);
    EXPECT_EQ("One.ogg", Utf16ToUtf8(info.name));
    ArchiveFsFindClose(h);
}

TEST(ArchivePathTest, FullUpperPath) {
    TempDir dir;
    std::filesystem::create_directories(dir / "game");
    ASSERT_EQ(0, chdir((dir / "game").c_str()));
    std::u16string cwd;
    for (char c : dir.path() + "/game") cwd += c == '/' ? u'\\' : (c >= 'a' && c <= 'z' ? c - 32 : c);
    struct Case {
        const char16_t* path;
        std::u16string expected;
    };
    const Case cases[] = {
        {u"A/./B/../C.PNG", cwd + u"\\A\\C.PNG"},
        {u"img1/Battle/BaseCircle0.png", cwd + u"\\IMG1\\BATTLE\\BASECIRCLE0.PNG"},
        {u"a//b\\c", cwd + u"\\A\\B\\C"},
        {u"/x/y/../z.png", u"\\X\\Z.PNG"},
        {u"/../../q", u"\\Q"},  // ".." never climbs above the root
        {u"/a/..", u"\\A\\.."},  // the final component is kept as it is
        {u"/a/.", u"\\A\\."},
        {u"//server/share/f", u"\\\\SERVER\\SHARE\\F"},
        {u"/", u"\\"},
    };
    for (const Case& c : cases) {
        char16_t out[512];
        MakeFullUpperPath(c.path, out, 512);
        EXPECT_EQ(c.expected, std::u16string(out)) << Utf16ToUtf8(c.path);
    }
    char16_t small[5];
    MakeFullUpperPath(u"/abcdefgh", small, 5);
    EXPECT_EQ(u"\\ABC", std::u16string(small));
}

TEST(ArchivePathTest, WildcardMatch) {
    struct Case {
        const char* name;
        const char* pattern;
        bool match;
    };
    const Case cases[] = {
        {"A.PNG", "*.PNG", true},    {"A.PNGX", "*.PNG", true},  {"AB", "ABC", true},
        {"ABC", "A?C", true},        {"AXC", "A?C", true},       {"ABD", "A*C", false},
        {"A.WAV", "*.PNG", false},   {"X", "*", true},           {"ABCBC", "A*BC", true},
        {"AXBXC", "A*B*C", true},    {"B", "A*", false},         {"\x95\x5C.PNG", "*.PNG", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.match, MatchWildcard(c.name, c.pattern, plat::CODEPAGE_SJIS)) << c.name << " ~ " << c.pattern;
}

}  // namespace
