// archive_tool extract keeps every file it writes inside its output folder.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "archive_test_util.h"

namespace {

using namespace archive_test;
namespace fs = std::filesystem;

// The status stays -1 when the tool could not be started or did not exit by itself, a value
// outside the 0 to 255 of a normal exit.
struct ToolRun {
    int status = -1;
    std::string output;
};

// The shell runs the command: the single quotes keep spaces in paths together, so no argument may
// itself contain a single quote. 2>&1 puts error messages into the same output the tests search.
ToolRun Extract(const std::string& archive, const std::string& out) {
    const std::string tool = std::string(TEST_BINARY_DIR "/bin/archive_tool");
    const std::string command =
        "'" + tool + "' extract '" + archive + "' '" + out + "' --key '" ARCHIVE_KEY_STRING "' 2>&1";
    ToolRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe)) run.output += buffer;
    // The pipe has been read to its end by now, so the tool cannot be stuck writing to a full one.
    // pclose returns a wait status, not the exit code, hence the unpacking.
    const int raw = pclose(pipe);
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return run;
}

// Every regular file below a folder, as paths relative to it.
std::vector<std::string> FilesBelow(const std::string& dir) {
    std::vector<std::string> names;
    for (const auto& e : fs::recursive_directory_iterator(dir))
        if (e.is_regular_file()) names.push_back(fs::relative(e.path(), dir).string());
    // Directory iteration has no fixed order; sorting by byte value allows comparison with a
    // literal list, where "Sub/..x/y.png" precedes "x.png" because 'S' is less than 'x'.
    std::sort(names.begin(), names.end());
    return names;
}

TEST(ArchiveToolTest, ExtractRefusesNamesThatLeaveTheOutputFolder) {
    if (!fs::exists(std::string(TEST_BINARY_DIR "/bin/archive_tool"))) GTEST_SKIP() << "archive_tool not built";
    // This target lies outside the temporary folder, where FilesBelow cannot see it, so it gets
    // its own check. The process id keeps parallel runs apart.
    const std::string absolute = "/tmp/archive_tool_test_" + std::to_string(::getpid()) + ".txt";
    struct Case {
        const char* what;
        std::vector<ArchiveWriterEntry> tree;
    };
    const Case cases[] = {
        {"a folder named ..", {File("ok.txt", "ok"), Dir("..", {File("evil.txt", "x")})}},
        {"two levels up", {Dir("a", {Dir("..", {Dir("..", {File("evil.txt", "x")})})})}},
        {"a name with a separator", {File("../evil.txt", "x")}},
        {"an absolute name", {File(absolute, "x")}},
        {"a folder named .", {Dir(".", {File("evil.txt", "x")})}},
    };
    for (const Case& c : cases) {
        TempDir dir;
        // The output folder is nested one level down so that an escape still lands where
        // FilesBelow looks: work/out/a/../../evil.txt would be work/evil.txt.
        fs::create_directories(dir / "work");
        WriteFile(dir / "work/a.dxa", Pack(c.tree, 6, ARCHIVE_KEY_STRING));
        const ToolRun run = Extract(dir / "work/a.dxa", dir / "work/out");
        EXPECT_NE(run.status, 0) << c.what;
        // A crash also gives a non-zero status, so the message is what shows that the entry was
        // refused.
        EXPECT_NE(run.output.find("refusing entry"), std::string::npos) << c.what << ": " << run.output;
        // Not even ok.txt from the first case may be there: one bad name stops the whole
        // extraction from leaving files.
        EXPECT_EQ(FilesBelow(dir.path()), std::vector<std::string>{"work/a.dxa"}) << c.what;
        EXPECT_FALSE(fs::exists(absolute)) << c.what;
    }
}

TEST(ArchiveToolTest, ExtractWritesNothingThroughALinkOutOfTheFolder) {
    if (!fs::exists(std::string(TEST_BINARY_DIR "/bin/archive_tool"))) GTEST_SKIP() << "archive_tool not built";
    TempDir dir;
    fs::create_directories(dir / "outside");
    fs::create_directories(dir / "out");
    fs::create_directory_symlink(dir / "outside", dir / "out/link");
    WriteFile(dir / "a.dxa",
              Pack({File("top.txt", "t"), Dir("link", {File("evil.txt", "x")}), Dir("sub", {File("s.txt", "s")})},
                   6, ARCHIVE_KEY_STRING));
    const ToolRun run = Extract(dir / "a.dxa", dir / "out");
    EXPECT_NE(run.status, 0);
    // Neither path on the command line contains this word, so it has to come from the tool's own
    // message.
    EXPECT_NE(run.output.find("outside"), std::string::npos) << run.output;
    EXPECT_FALSE(fs::exists(dir / "outside/evil.txt"));
    // Unlike a bad name, the link costs only the entry behind it; the files before and after it in
    // the tree are still written.
    EXPECT_TRUE(fs::exists(dir / "out/top.txt"));
    EXPECT_TRUE(fs::exists(dir / "out/sub/s.txt"));
}

// "..x" merely begins with two dots and is an ordinary folder name, so a check on the prefix
// instead of the whole name would fail here.
TEST(ArchiveToolTest, ExtractOfAnOrdinaryArchive) {
    if (!fs::exists(std::string(TEST_BINARY_DIR "/bin/archive_tool"))) GTEST_SKIP() << "archive_tool not built";
    TempDir dir;
    WriteFile(dir / "a.dxa", Pack({File("x.png", "1"), Dir("Sub", {Dir("..x", {File("y.png", "22")})})}, 6,
                                  ARCHIVE_KEY_STRING));
    const ToolRun run = Extract(dir / "a.dxa", dir / "out");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(FilesBelow(dir / "out"), (std::vector<std::string>{"Sub/..x/y.png", "x.png"}));
    EXPECT_EQ(ReadFile(dir / "out/Sub/..x/y.png"), (Bytes{'2', '2'}));
}

}  // namespace
