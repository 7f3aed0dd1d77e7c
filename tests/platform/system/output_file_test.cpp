// The opener of the outputs a run is asked to write (captures, the state
// file, the record of frame hashes): what it does to each kind of thing
// found under the name, on success and on failure.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <grp.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <string>

#include "platform/system/files.h"

namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Larger than a pipe holds and than the stream's buffer, so that a failing
// write shows before Close.
const std::string kBytes = [] {
    std::string bytes(100000, '\0');
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7 + 1);
    return bytes;
}();

// Runs `body` in a child process (for what changes the whole process: its
// user, its standard output, the outputs given up) and gives back what it
// returned; "child failed" when it did not end normally.
std::string InChild(const std::function<std::string()>& body) {
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) return "no pipe";
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeFds[0]);
        const std::string result = body();
        const ssize_t wrote = ::write(pipeFds[1], result.data(), result.size());
        ::_exit(wrote == static_cast<ssize_t>(result.size()) ? 0 : 1);
    }
    ::close(pipeFds[1]);
    std::string result;
    char chunk[256];
    ssize_t got;
    while ((got = ::read(pipeFds[0], chunk, sizeof chunk)) > 0) result.append(chunk, static_cast<size_t>(got));
    ::close(pipeFds[0]);
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return "child failed";
    return result;
}

class OutputFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // As the game does: a pipe whose reader left fails the write.
        std::signal(SIGPIPE, SIG_IGN);
        dir = fs::temp_directory_path() / ("output_file_test_" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(dir, ignored);
    }
    // The names in the scratch folder: an output leaves none of its own.
    std::set<std::string> Names() const {
        std::set<std::string> names;
        for (const auto& e : fs::directory_iterator(dir)) names.insert(e.path().filename().string());
        return names;
    }
    // Opens, writes kBytes and closes; what Why() says ("" when written).
    std::string WriteTo(const fs::path& path) const {
        plat::OutputFile out = plat::OpenOutputFile(path.c_str());
        if (!out) return "not opened: " + out.Why();
        const bool wrote = out.Write(kBytes.data(), kBytes.size());
        const bool closed = out.Close();
        EXPECT_FALSE(closed && !wrote);
        return closed ? std::string() : out.Why();
    }
    fs::path dir;
};

TEST_F(OutputFileTest, EachKindOfTargetIsWrittenOrRefusedWithWhyAndLeftAsItWas) {
    const bool root = ::geteuid() == 0;
    struct Row {
        const char* target;
        std::function<fs::path(const fs::path&)> make;  // the name written to
        std::string why;                                // "" when written whole
        std::function<void(const fs::path&)> after;     // what is under the name then
    };
    const auto holds = [](const std::string& bytes) {
        return [bytes](const fs::path& p) {
            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(p))) << p;
            EXPECT_TRUE(ReadFile(p) == bytes) << p << " holds " << ReadFile(p).size() << " bytes";
        };
    };
    const Row rows[] = {
        {"a name with nothing under it", [](const fs::path& d) { return d / "new.png"; }, "", holds(kBytes)},
        {"an existing file, replaced whole with its permissions",
         [](const fs::path& d) {
             std::ofstream(d / "old.png") << "old";
             fs::permissions(d / "old.png", fs::perms(0640));
             return d / "old.png";
         },
         "",
         [&](const fs::path& p) {
             holds(kBytes)(p);
             EXPECT_EQ(fs::status(p).permissions(), fs::perms(0640));
         }},
        {"a link to a file: the file is replaced, the link kept",
         [](const fs::path& d) {
             std::ofstream(d / "real.png") << "old";
             fs::create_symlink("real.png", d / "link.png");
             return d / "link.png";
         },
         "",
         [&](const fs::path& p) {
             EXPECT_TRUE(fs::is_symlink(p));
             holds(kBytes)(p.parent_path() / "real.png");
         }},
        {"a link to nothing",
         [](const fs::path& d) {
             fs::create_symlink("gone.png", d / "dangling.png");
             return d / "dangling.png";
         },
         "not opened: it is a link to a file that is not there",
         [](const fs::path& p) {
             EXPECT_TRUE(fs::is_symlink(p));
             EXPECT_FALSE(fs::exists(p.parent_path() / "gone.png"));
         }},
        {"a folder",
         [](const fs::path& d) {
             fs::create_directory(d / "folder");
             return d / "folder";
         },
         "not opened: it is a folder", [](const fs::path& p) { EXPECT_TRUE(fs::is_empty(p)); }},
        {"a folder that is not there", [](const fs::path& d) { return d / "missing" / "x.png"; },
         "not opened: No such file or directory",
         [](const fs::path& p) { EXPECT_FALSE(fs::exists(p.parent_path())); }},
        {"a FIFO that nothing reads",
         [](const fs::path& d) {
             EXPECT_EQ(::mkfifo((d / "fifo").c_str(), 0600), 0);
             return d / "fifo";
         },
         "not opened: nothing reads that pipe", [](const fs::path& p) { EXPECT_TRUE(fs::is_fifo(p)); }},
        // Root may write any file: the row holds for the others.
        {"a read-only file",
         [](const fs::path& d) {
             std::ofstream(d / "ro.png") << "old";
             fs::permissions(d / "ro.png", fs::perms(0444));
             return d / "ro.png";
         },
         root ? "" : "not opened: Permission denied", holds(root ? kBytes : "old")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.target);
        const fs::path path = row.make(dir);
        std::set<std::string> names = Names();
        if (row.why.empty()) names.insert(path.filename().string());
        EXPECT_EQ(WriteTo(path), row.why);
        row.after(path);
        EXPECT_EQ(Names(), names) << "a file of the output's own is left, or another removed";
    }
}

// A write to a regular file that fails part way (the largest file the
// process may write stands for a full disk) leaves the old file whole, and
// so does an output given up.
TEST_F(OutputFileTest, AnExistingFileIsKeptWholeWhenTheWriteFailsOrIsGivenUp) {
    const fs::path path = dir / "kept.png";
    std::ofstream(path) << "old picture";
    {
        plat::OutputFile out = plat::OpenOutputFile(path.c_str());
        ASSERT_TRUE(out) << out.Why();
        ASSERT_TRUE(out.Write(kBytes.data(), 10));
        out.Abandon();
    }
    EXPECT_EQ(ReadFile(path), "old picture");
    EXPECT_EQ(Names(), std::set<std::string>{"kept.png"});

    struct rlimit was {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &was), 0);
    const auto hadSignal = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = was;
    small.rlim_cur = 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const std::string why = WriteTo(path);
    ::setrlimit(RLIMIT_FSIZE, &was);
    std::signal(SIGXFSZ, hadSignal);
    EXPECT_EQ(why, "File too large");
    EXPECT_EQ(ReadFile(path), "old picture");
    EXPECT_EQ(Names(), std::set<std::string>{"kept.png"});
}

// A pipe with a reader is written; one whose reader has left fails with
// EPIPE, said as such, and the FIFO stays.
TEST_F(OutputFileTest, AFifoIsWrittenWhileItsReaderStaysAndFailsOnceItLeaves) {
    const fs::path fifo = dir / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string small = "frame 1\n";
    {
        const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        ASSERT_GE(reader, 0);
        plat::OutputFile out = plat::OpenOutputFile(fifo.c_str());
        ASSERT_TRUE(out) << out.Why();
        EXPECT_TRUE(out.Write(small.data(), small.size()) && out.Close()) << out.Why();
        char got[32] = {};
        EXPECT_EQ(::read(reader, got, sizeof got), static_cast<ssize_t>(small.size()));
        EXPECT_EQ(std::string(got), small);
        ::close(reader);
    }
    {
        const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        ASSERT_GE(reader, 0);
        plat::OutputFile out = plat::OpenOutputFile(fifo.c_str());
        ASSERT_TRUE(out) << out.Why();
        ::close(reader);
        EXPECT_FALSE(out.Write(kBytes.data(), kBytes.size()) && out.Close());
        EXPECT_EQ(out.Why(), "what read that pipe has stopped reading");
    }
    EXPECT_TRUE(fs::is_fifo(fifo));
    EXPECT_EQ(Names(), std::set<std::string>{"fifo"});
}

// Device nodes the test makes itself (never the system's): a full one
// (1,7) fails with the reason and a null one (1,3) takes the bytes; both
// stay as they were.
TEST_F(OutputFileTest, ADeviceIsWrittenWhereItStandsAndNeverRemoved) {
    const struct {
        const char* name;
        unsigned minor;
        std::string why;
    } devices[] = {{"full", 7, "No space left on device"}, {"null", 3, ""}};
    for (const auto& device : devices) {
        SCOPED_TRACE(device.name);
        const fs::path node = dir / device.name;
        if (::mknod(node.c_str(), S_IFCHR | 0600, makedev(1, device.minor)) != 0)
            GTEST_SKIP() << "this test may not make device nodes here: " << std::strerror(errno);
        EXPECT_EQ(WriteTo(node), device.why);
        struct stat st {};
        ASSERT_EQ(::lstat(node.c_str(), &st), 0) << "the node was removed";
        EXPECT_TRUE(S_ISCHR(st.st_mode));
        EXPECT_EQ(st.st_rdev, makedev(1, device.minor));
    }
}

// In a sticky folder (as the system's temporary folder) a file of another
// user can be written but not replaced: the run is told so when the output
// is opened, with why, not at its end; the kernel agrees (a rename over it
// is refused); a file of the user's own there is replaced as anywhere. The
// other user's file needs root to be made (chown): the test runs as root
// and then as an unprivileged user in a child process.
TEST_F(OutputFileTest, AnotherUsersFileInAStickyFolderIsRefusedAtOnce) {
    if (::geteuid() != 0) GTEST_SKIP() << "giving a file to another user (chown) needs root";
    constexpr uid_t kUser = 65534, kOther = 4242;
    const fs::path sticky = dir / "sticky";
    fs::create_directory(sticky);
    ASSERT_EQ(::chmod(sticky.c_str(), 01777), 0);
    ASSERT_EQ(::chmod(dir.c_str(), 0755), 0);
    const fs::path theirs = sticky / "theirs.txt", mine = sticky / "mine.txt";
    for (const auto& [path, owner] : {std::pair{theirs, kOther}, std::pair{mine, kUser}}) {
        std::ofstream(path) << "old";
        ASSERT_EQ(::chown(path.c_str(), owner, owner), 0);
        ASSERT_EQ(::chmod(path.c_str(), 0666), 0);
    }
    const std::string said = InChild([&] {
        if (::setgroups(0, nullptr) != 0 || ::setgid(kUser) != 0 || ::setuid(kUser) != 0) return std::string("no user");
        std::string result;
        {
            plat::OutputFile out = plat::OpenOutputFile(theirs.c_str());
            result += (out ? std::string("opened") : out.Why()) + "\n";
        }
        result += plat::CheckOutputFile(theirs.c_str()) + "\n";
        const fs::path own = sticky / "own.txt";
        std::ofstream(own) << "new";
        result += std::string(::rename(own.c_str(), theirs.c_str()) != 0 && errno == EPERM ? "EPERM" : "renamed") +
                  "\n";
        ::unlink(own.c_str());
        result += (WriteTo(mine).empty() && ReadFile(mine) == kBytes ? "mine replaced" : "mine not replaced");
        return result;
    });
    const std::string refused = "it belongs to another user, in a folder where only a file's owner may replace it";
    EXPECT_EQ(said, refused + "\n" + refused + "\nEPERM\nmine replaced");
    EXPECT_EQ(ReadFile(theirs), "old");
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(sticky)) names.insert(e.path().filename().string());
    EXPECT_EQ(names, (std::set<std::string>{"mine.txt", "theirs.txt"}));
}

// "-" names the standard output, written where it stands as /dev/stdout
// is: no file named "-" is made.
TEST_F(OutputFileTest, ADashIsTheStandardOutput) {
    const fs::path caught = dir / "stdout.txt";
    const std::string said = InChild([&] {
        const int file = ::open(caught.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (file < 0 || ::dup2(file, STDOUT_FILENO) < 0 || ::chdir(dir.c_str()) != 0) return std::string("no stdout");
        std::string why;
        const bool first = plat::WriteWholeOutput("-", "first ", why);
        const bool second = plat::WriteWholeOutput("-", "second", why);
        return std::string(first && second ? "written" : why);
    });
    EXPECT_EQ(said, "written");
    EXPECT_EQ(ReadFile(caught), "first second");
    EXPECT_EQ(Names(), std::set<std::string>{"stdout.txt"});
}

// Once the outputs are given up (the run was interrupted), every output
// closed leaves what was under its name as it was and none of its own file.
TEST_F(OutputFileTest, OutputsClosedAfterTheyAreGivenUpLeaveNothingOfTheirOwn) {
    std::ofstream(dir / "old.txt") << "old";
    const std::string said = InChild([&] {
        plat::OutputFile replacing = plat::OpenOutputFile((dir / "old.txt").c_str());
        plat::OutputFile making = plat::OpenOutputFile((dir / "new.txt").c_str());
        if (!replacing || !making) return std::string("not opened");
        replacing.Write(kBytes.data(), kBytes.size());
        making.Write(kBytes.data(), kBytes.size());
        plat::GiveUpOutputs();
        const bool closed = replacing.Close() || making.Close();
        return std::string(closed ? "closed" : "given up") + ": " + replacing.Why() + ", " + making.Why();
    });
    EXPECT_EQ(said, "given up: the run was interrupted, the run was interrupted");
    EXPECT_EQ(ReadFile(dir / "old.txt"), "old");
    EXPECT_EQ(Names(), std::set<std::string>{"old.txt"});
}

// The check at the start of a run tries what is written beside the name
// and moved over it (and leaves nothing of its own behind); a pipe or a
// device is not opened before it is written.
TEST_F(OutputFileTest, TheStartCheckTriesOnlyWhatIsMovedIntoPlace) {
    std::ofstream(dir / "old.txt") << "old";
    fs::create_directory(dir / "folder");
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
    const struct {
        fs::path path;
        const char* why;
    } rows[] = {
        {dir / "new.txt", ""},
        {dir / "old.txt", ""},
        {dir / "folder", "it is a folder"},
        {dir / "missing" / "x.txt", "No such file or directory"},
        {dir / "fifo", ""},  // nothing reads it: an open would say so
        {"-", ""},
    };
    const std::set<std::string> names = Names();
    for (const auto& row : rows) EXPECT_EQ(plat::CheckOutputFile(row.path.c_str()), row.why) << row.path;
    EXPECT_EQ(Names(), names);
    EXPECT_EQ(ReadFile(dir / "old.txt"), "old");
}

// A loop of links where a file is read is named as such, not as missing.
TEST_F(OutputFileTest, ALoopOfLinksIsNamedAsSuchWhereAFileIsRead) {
    fs::create_symlink("b", dir / "a");
    fs::create_symlink("a", dir / "b");
    const plat::RegularFile opened = plat::OpenRegularFile((dir / "a").c_str());
    EXPECT_EQ(opened.fd, -1);
    EXPECT_FALSE(opened.missing);
    EXPECT_STREQ(opened.kind, "a loop of links");
    EXPECT_TRUE(plat::OpenRegularFile((dir / "none").c_str()).missing);
}

// Names in messages: as they are, or quoted with their control characters
// escaped, so that a name holding a newline shows as one name.
TEST(QuotedName, ANameWithAControlCharacterIsQuoted) {
    const struct {
        std::string name, shown;
    } rows[] = {
        {"shot.png", "shot.png"},
        {"a b/\xe5\x9b\xb3.png", "a b/\xe5\x9b\xb3.png"},
        {"two\nlines", "\"two\\nlines\""},
        {"tab\there \"q\" \\", "\"tab\\there \\\"q\\\" \\\\\""},
        {std::string("bell\x07\x7f", 6), "\"bell\\x07\\x7f\""},
        {"", "\"\""},
    };
    for (const auto& row : rows) EXPECT_EQ(plat::QuotedName(row.name), row.shown) << row.name;
}

}  // namespace
