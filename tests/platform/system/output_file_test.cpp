// The opener of the outputs a run is asked to write (captures, the state
// file, the record of frame hashes): what it does to each kind of thing
// found under the name, on success and on failure.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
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

}  // namespace
