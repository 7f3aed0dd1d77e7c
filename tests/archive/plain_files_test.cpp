// The platform's file services under the archive layer: plain files found
// whatever their letter case, directory search, code-page text.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>

#include "archive/writer.h"
#include "archive_test_util.h"
#include "platform/system/files.h"

namespace {

using namespace archive_test;

TEST(PlainFilesTest, FoundWhateverTheLetterCase) {
    TempDir dir;
    WriteText(dir / "Data/Sub/File.PNG", "0123456789");
    dir.Enter();
    struct Case {
        std::string path;
        bool found;
    };
    const Case cases[] = {
        {"Data/Sub/File.PNG", true},      {"data/sub/file.png", true}, {"DATA\\SUB\\FILE.PNG", true},
        {dir / "DATA/sub/file.png", true}, {"data/./sub/../Sub/File.png", true},
        {"data/sub/file.pn", false},      {"nodir/file.png", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.found, !ResolvePlainPath(c.path).empty()) << c.path;
        plat::PlainFile f = plat::PlainFileOpen(Utf8ToUtf16(c.path).c_str(), 0, 1, 0);
        EXPECT_EQ(c.found, f != 0) << c.path;
        if (f) plat::PlainFileClose(f);
    }
    EXPECT_EQ(dir / "Data/Sub/File.PNG", ResolvePlainPath(dir / "data/SUB/file.png"));
    // A directory is not a plain file.
    EXPECT_EQ(0, plat::PlainFileOpen(u"data/sub", 0, 1, 0));

    plat::PlainFile f = plat::PlainFileOpen(u"DATA/SUB/FILE.PNG", 0, 1, 0);
    ASSERT_NE(0, f);
    EXPECT_EQ(10, plat::PlainFileSize(f));
    char buf[16] = {};
    EXPECT_EQ(0, plat::PlainFileSeek(f, 4, 0));
    EXPECT_EQ(4u, plat::PlainFileRead(buf, 4, f));
    EXPECT_EQ("4567", std::string(buf, 4));
    EXPECT_EQ(8, plat::PlainFileTell(f));
    EXPECT_EQ(0, plat::PlainFileEof(f));
    EXPECT_EQ(2u, plat::PlainFileRead(buf, 16, f));  // the bytes really read
    EXPECT_EQ(-1, plat::PlainFileEof(f));
    EXPECT_EQ(0, plat::PlainFileSeek(f, -3, 2));
    EXPECT_EQ(0, plat::PlainFileEof(f));
    EXPECT_EQ(7, plat::PlainFileTell(f));
    EXPECT_EQ(1, plat::PlainFileIdle(f));
    EXPECT_EQ(0, plat::PlainFileClose(f));
}

// A directory listing kept from an earlier look-up (its time unchanged and
// older than the clock's step) must answer as the disk would: the exact name
// first, a name of another case otherwise, and a changed directory read again.
TEST(PlainFilesTest, KeptListingsAnswerAsTheDisk) {
    TempDir dir;
    WriteText(dir / "Pics/File.PNG", "a");
    WriteText(dir / "Pics/file.png", "b");
    dir.Enter();
    namespace fs = std::filesystem;
    const auto past = fs::last_write_time("Pics") - std::chrono::hours(1);
    fs::last_write_time("Pics", past);
    for (int pass = 0; pass < 2; ++pass) {  // the second pass answers from the kept listing
        EXPECT_EQ("Pics/File.PNG", ResolvePlainPath("pics/File.PNG")) << pass;
        EXPECT_EQ("Pics/file.png", ResolvePlainPath("pics/file.png")) << pass;
        const std::string other = ResolvePlainPath("PICS/FILE.png");
        EXPECT_TRUE(other == "Pics/File.PNG" || other == "Pics/file.png") << other;
        EXPECT_EQ("", ResolvePlainPath("pics/new.png")) << pass;
    }
    WriteText(dir / "Pics/New.png", "c");
    fs::last_write_time("Pics", past + std::chrono::minutes(1));
    EXPECT_EQ("Pics/New.png", ResolvePlainPath("pics/NEW.PNG"));
    fs::remove("Pics/file.png");
    fs::last_write_time("Pics", past + std::chrono::minutes(2));
    EXPECT_EQ("Pics/File.PNG", ResolvePlainPath("pics/file.png"));
    EXPECT_EQ("", ResolvePlainPath("pics/file.png/x"));
}

// A folder's listing read within a time step of the folder's last change
// may miss a name added in that same step, which the folder's time would
// not show (a file system with a coarse clock): the folder is read again
// until a listing comes late enough. A folder just made finds the names
// added right after each look-up.
TEST(PlainFilesTest, AFreshFolderIsReadAgainUntilItsListingComesLateEnough) {
    TempDir dir;
    dir.Enter();
    std::filesystem::create_directories("Fresh");
    for (int i = 0; i < 4; ++i) {
        const std::string name = "Name" + std::to_string(i) + ".png";
        const std::string asked = "fresh/name" + std::to_string(i) + ".PNG";
        EXPECT_EQ("", ResolvePlainPath(asked)) << i;
        WriteText(dir / ("Fresh/" + name), "x");
        EXPECT_EQ("Fresh/" + name, ResolvePlainPath(asked)) << i;
    }
    // The folder's time put back after the name was added, as if it had not
    // moved.
    timespec now;
    clock_gettime(CLOCK_REALTIME, &now);
    const struct {
        const char* what;
        timespec stamp;
    } cases[] = {
        {"stamped ahead of the clock", {now.tv_sec + 3600, 500}},
        {"stamped in whole seconds, a second back", {now.tv_sec - 1, 0}},
    };
    int n = 0;
    for (const auto& c : cases) {
        const std::string folder = "Case" + std::to_string(n++);
        WriteText(dir / (folder + "/Old.png"), "o");
        const timespec times[2] = {{0, UTIME_OMIT}, c.stamp};
        ASSERT_EQ(0, utimensat(AT_FDCWD, folder.c_str(), times, 0));
        EXPECT_EQ("", ResolvePlainPath(folder + "/NEW.png")) << c.what;
        WriteText(dir / (folder + "/New.png"), "n");
        ASSERT_EQ(0, utimensat(AT_FDCWD, folder.c_str(), times, 0));
        EXPECT_EQ(folder + "/New.png", ResolvePlainPath(folder + "/NEW.png")) << c.what;
        EXPECT_EQ(folder + "/Old.png", ResolvePlainPath(folder + "/old.PNG")) << c.what;
    }
}

TEST(PlainFilesTest, DirectorySearch) {
    TempDir dir;
    for (const char* n : {"a1.png", "B2.PNG", "c3.wav", "d.pngx"}) WriteText(dir / (std::string("Pics/") + n), "x");
    dir.Enter();
    auto search = [](const char16_t* pattern) {
        std::vector<std::string> names;
        StreamFileInfo info;
        intptr_t h = plat::PlainFindFirst(pattern, &info);
        if (h == -1) return names;
        do names.push_back(Utf16ToUtf8(info.name)); while (plat::PlainFindNext(h, &info) == 0);
        plat::PlainFindClose(h);
        return names;
    };
    EXPECT_EQ((std::vector<std::string>{"B2.PNG", "a1.png"}), search(u"pics/*.png"));
    EXPECT_EQ((std::vector<std::string>{"B2.PNG", "a1.png"}), search(u"PICS\\??.PNG"));
    EXPECT_EQ((std::vector<std::string>{"c3.wav"}), search(u"pics/C*"));
    EXPECT_TRUE(search(u"pics/*.ogg").empty());
    EXPECT_TRUE(search(u"nodir/*").empty());
    StreamFileInfo info;
    intptr_t h = plat::PlainFindFirst(u"pics/c3.wav", &info);
    ASSERT_NE(-1, h);
    EXPECT_EQ(0, info.isDirectory);
    EXPECT_EQ(1u, info.size);
    plat::PlainFindClose(h);
}

TEST(PlainFilesTest, CodePageText) {
    // "表" is 95 5C in Shift-JIS: its trail byte is a backslash.
    const char sjis[] = "\x95\x5C\\a";
    int n = 0;
    EXPECT_EQ(0x955Cu, plat::CharCodeAt(sjis, plat::CODEPAGE_SJIS, &n));
    EXPECT_EQ(2, n);
    EXPECT_EQ(static_cast<uint32_t>('\\'), plat::CharCodeAt(sjis + 2, plat::CODEPAGE_SJIS, &n));
    EXPECT_EQ(1, n);
    EXPECT_EQ(4u, plat::CodePageStrLen(sjis, plat::CODEPAGE_SJIS));

    char16_t wide[16];
    EXPECT_EQ(6, plat::ConvertCodePage(sjis, plat::CODEPAGE_SJIS, wide, sizeof wide, plat::CODEPAGE_UTF16LE));
    EXPECT_EQ(u"\u8868\\a", std::u16string(wide));
    char back[16];
    EXPECT_EQ(4, plat::ConvertCodePage(wide, plat::CODEPAGE_UTF16LE, back, sizeof back, plat::CODEPAGE_SJIS));
    EXPECT_EQ(std::string(sjis), std::string(back));
    // Cut at a whole character when the output does not fit.
    char small[3];
    EXPECT_EQ(2, plat::ConvertCodePage(u"\u8868\u8868", plat::CODEPAGE_UTF16LE, small, sizeof small, plat::CODEPAGE_SJIS));
    EXPECT_EQ(std::string("\x95\x5C"), std::string(small));
    const std::string utf8 = U8(u8"炎の竜");
    char sj[16];
    EXPECT_EQ(6, plat::ConvertCodePage(utf8.c_str(), plat::CODEPAGE_UTF8, sj, sizeof sj, plat::CODEPAGE_SJIS));
    EXPECT_EQ(std::string("炎の竜"), std::string(sj));  // this literal is Shift-JIS
    EXPECT_EQ(-1, plat::ConvertCodePage("x", 1252, sj, sizeof sj, plat::CODEPAGE_SJIS));

    // UTF-16 surrogate pairs are one character.
    const char16_t pair[] = u"\U0001F600x";
    EXPECT_EQ(0x1F600u, plat::CharCodeAt(pair, plat::CODEPAGE_UTF16LE, &n));
    EXPECT_EQ(4, n);
    uint8_t out[4];
    EXPECT_EQ(4, plat::PutCharCode(0x1F600, plat::CODEPAGE_UTF8, out));
    EXPECT_EQ(2, plat::PutCharCode(0x955C, plat::CODEPAGE_SJIS, out));
    EXPECT_EQ(0x95, out[0]);

    EXPECT_EQ(0, plat::CodePageStrCmp("abc", "abc", plat::CODEPAGE_SJIS));
    EXPECT_GT(0, plat::CodePageStrCmp("abc", "abd", plat::CODEPAGE_SJIS));
    char copy[4];
    EXPECT_EQ(3u, plat::CodePageStrCopy(copy, sizeof copy, "\x95\x5C\x95\x5C", plat::CODEPAGE_SJIS));
    EXPECT_EQ(std::string("\x95\x5C"), std::string(copy));
}

TEST(PlainFilesTest, FileTimesLocksAndLog) {
    const char* oldTz = std::getenv("TZ");
    std::string saved = oldTz ? oldTz : "";
    setenv("TZ", "UTC", 1);
    tzset();
    int date[6];
    plat::FileTimeToDate(ARCHIVE_FIXED_FILE_TIME, date);
    EXPECT_EQ((std::vector<int>{2000, 1, 1, 0, 0, 0}), std::vector<int>(date, date + 6));
    plat::FileTimeToDate(plat::UnixTimeToFileTime(86400 + 3661), date);
    EXPECT_EQ((std::vector<int>{1970, 1, 2, 1, 1, 1}), std::vector<int>(date, date + 6));
    if (oldTz) setenv("TZ", saved.c_str(), 1); else unsetenv("TZ");
    tzset();

    plat::Lock lock = plat::CreateLock();
    plat::EnterLock(lock);
    plat::EnterLock(lock);  // the layer re-enters its own lock
    plat::LeaveLock(lock);
    plat::LeaveLock(lock);
    plat::DeleteLock(lock);

    plat::SetLogEnabled(false);
    EXPECT_FALSE(plat::IsLogEnabled());
    plat::WriteLog("not written\n");
    plat::SetLogEnabled(true);
    EXPECT_TRUE(plat::IsLogEnabled());

    TempDir dir;
    std::filesystem::create_directories(dir / "Sub");
    char16_t cwd[1024];
    ASSERT_EQ(0, plat::GetCurrentDir(cwd, 1024));
    EXPECT_EQ(0, plat::SetCurrentDir(Utf8ToUtf16(dir / "SUB").c_str()));
    char16_t now[1024];
    plat::GetCurrentDir(now, 1024);
    EXPECT_EQ(dir / "Sub", Utf16ToUtf8(now));
    EXPECT_EQ(-1, plat::SetCurrentDir(u"/no/such/dir"));
    plat::SetCurrentDir(cwd);
}

}  // namespace
