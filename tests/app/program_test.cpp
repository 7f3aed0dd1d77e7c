// The game executable as a whole: its exit status and messages.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

struct Outcome {
    int status = -1;
    std::string output;  // standard output and standard error
};

fs::path GameBinary() { return fs::path(TEST_BINARY_DIR) / "bin" / "game"; }

Outcome RunGame(const fs::path& directory, const std::string& arguments, const fs::path& binary = GameBinary()) {
    const std::string command = "cd '" + directory.string() + "' && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '" +
                                binary.string() + "' " + arguments + " 2>&1";
    Outcome outcome;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return outcome;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) outcome.output += buffer;
    const int raw = pclose(pipe);
    outcome.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return outcome;
}

class ProgramTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!fs::exists(GameBinary())) GTEST_SKIP() << "game executable not built";
        empty = fs::temp_directory_path() / ("shell_program_test_" + std::to_string(::getpid()));
        fs::create_directories(empty);
    }
    void TearDown() override {
        std::error_code ignored;
        if (!empty.empty()) fs::remove_all(empty, ignored);
    }
    fs::path empty;
};

TEST_F(ProgramTest, HelpExitsZero) {
    const Outcome outcome = RunGame(empty, "--help");
    EXPECT_EQ(outcome.status, 0);
    EXPECT_NE(outcome.output.find("--headless"), std::string::npos);
}

TEST_F(ProgramTest, BadOptionExitsTwo) {
    const Outcome outcome = RunGame(empty, "--no-such-option");
    EXPECT_EQ(outcome.status, 2);
    EXPECT_NE(outcome.output.find("--no-such-option"), std::string::npos);
}

TEST_F(ProgramTest, NoArchivesFailWithOneLine) {
    // A copy of the program in a folder without archives, started there.
    const fs::path alone = empty / "game";
    fs::copy_file(GameBinary(), alone);
    const Outcome outcome = RunGame(empty, "--headless --frames 5", alone);
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.output, "cannot read the archive IMG1.DXA: it is missing\n");
}

TEST_F(ProgramTest, AMissingOrDamagedArchiveIsNamedAtStartUp) {
    const fs::path bin = fs::path(TEST_BINARY_DIR) / "bin";
    if (!fs::exists(bin / "IMG3.DXA")) GTEST_SKIP() << "no archives";
    // A copy of the program beside links to the built archives, one of them
    // replaced by a broken one.
    const fs::path alone = empty / "game";
    fs::copy_file(GameBinary(), alone);
    const char* const names[] = {"IMG1.DXA", "IMG2.DXA", "IMG3.DXA", "IMG4.DXA",
                                 "BGM1.DXA", "BGM2.DXA", "BGM3.DXA", "BGM4.DXA"};
    enum Damage { MISSING, EMPTY, CUT, FLIPPED };
    const struct {
        const char* name;
        Damage damage;
        const char* message;
    } cases[] = {
        {"IMG1.DXA", MISSING, "cannot read the archive IMG1.DXA: it is missing"},
        {"IMG3.DXA", MISSING, "cannot read the archive IMG3.DXA: it is missing"},
        {"IMG2.DXA", EMPTY, "cannot read the archive IMG2.DXA: it is damaged"},
        {"BGM4.DXA", CUT, "cannot read the archive BGM4.DXA: it is damaged"},
        {"IMG4.DXA", CUT, "cannot read the archive IMG4.DXA: it is damaged"},
        // One bit inside the data of one of its pictures: the picture is named.
        {"IMG2.DXA", FLIPPED, "cannot read the archive IMG2.DXA: its entry "},
    };
    for (const auto& c : cases) {
        for (const char* name : names) {
            fs::remove(empty / name);
            if (std::string(name) != c.name) fs::create_symlink(bin / name, empty / name);
        }
        if (c.damage == EMPTY) {
            std::fclose(std::fopen((empty / c.name).c_str(), "wb"));
        } else if (c.damage == CUT) {
            fs::copy_file(bin / c.name, empty / c.name);
            fs::resize_file(empty / c.name, fs::file_size(bin / c.name) - 100);
        } else if (c.damage == FLIPPED) {
            fs::copy_file(bin / c.name, empty / c.name);
            std::fstream file(empty / c.name, std::ios::in | std::ios::out | std::ios::binary);
            file.seekg(static_cast<std::streamoff>(fs::file_size(bin / c.name) / 2));
            const int byte = file.get();
            file.seekp(static_cast<std::streamoff>(fs::file_size(bin / c.name) / 2));
            file.put(static_cast<char>(byte ^ 0x08));
        }
        const Outcome outcome = RunGame(empty, "--headless --frames 5", alone);
        EXPECT_EQ(outcome.status, 1) << c.name;
        if (c.damage == FLIPPED) {
            EXPECT_EQ(outcome.output.rfind(c.message, 0), 0u) << outcome.output;
            EXPECT_NE(outcome.output.find(".png is damaged\n"), std::string::npos) << outcome.output;
            EXPECT_EQ(outcome.output.find('\n'), outcome.output.size() - 1) << outcome.output;
        } else {
            EXPECT_EQ(outcome.output, std::string(c.message) + "\n") << c.name;
        }
    }
}

TEST_F(ProgramTest, HeadlessRunWithTheArchivesEndsCleanly) {
    const fs::path bin = fs::path(TEST_BINARY_DIR) / "bin";
    if (!fs::exists(bin / "IMG3.DXA") && !fs::exists(bin / "img3.dxa")) GTEST_SKIP() << "no archives";
    const Outcome outcome = RunGame(bin, "--headless --frames 200 --seed 3");
    EXPECT_EQ(outcome.status, 0) << outcome.output;
}

TEST_F(ProgramTest, StartsFromAnyFolderWithItsFilesBesideIt) {
    const fs::path bin = fs::path(TEST_BINARY_DIR) / "bin";
    if (!fs::exists(bin / "IMG3.DXA") && !fs::exists(bin / "img3.dxa")) GTEST_SKIP() << "no archives";
    for (const fs::path& from : {fs::path(TEST_SOURCE_DIR), empty}) {
        const Outcome outcome = RunGame(from, "--headless --no-raster --frames 60 --seed 3");
        EXPECT_EQ(outcome.status, 0) << from << ": " << outcome.output;
    }
    // The saves go beside the program, not into the folder it was started from.
    EXPECT_FALSE(fs::exists(empty / "save"));
    EXPECT_TRUE(fs::is_directory(bin / "save" / "save1"));
}

TEST_F(ProgramTest, StartedBattleWritesItsState) {
    const fs::path bin = fs::path(TEST_BINARY_DIR) / "bin";
    if (!fs::exists(bin / "IMG3.DXA") && !fs::exists(bin / "img3.dxa")) GTEST_SKIP() << "no archives";
    const fs::path state = empty / "s.json";
    const Outcome outcome =
        RunGame(bin, "--headless --no-raster --seed 1 --start battle:101,102 --frames 30 --state-out '" +
                         state.string() + "'");
    ASSERT_EQ(outcome.status, 0) << outcome.output;
    FILE* f = std::fopen(state.c_str(), "rb");
    ASSERT_NE(f, nullptr);
    std::string text(4096, '\0');
    text.resize(std::fread(text.data(), 1, text.size(), f));
    std::fclose(f);
    for (const char* part : {"\"scene\": \"battle\"", "\"floor\": 1,", "\"roster\": 4,", "\"frames\": 30,",
                             "\"battle_result\": null"}) {
        EXPECT_NE(text.find(part), std::string::npos) << part << "\n" << text;
    }
}

TEST_F(ProgramTest, StartedCorridorWalksAndEndsCleanly) {
    const fs::path bin = fs::path(TEST_BINARY_DIR) / "bin";
    if (!fs::exists(bin / "IMG3.DXA") && !fs::exists(bin / "img3.dxa")) GTEST_SKIP() << "no archives";
    const fs::path keys = empty / "keys.txt";
    FILE* k = std::fopen(keys.c_str(), "wb");
    ASSERT_NE(k, nullptr);
    // The title cut short, then up: the maze of seed 1 at depth 5 is open
    // upward from its first cell.
    std::fputs("60 61 X\n100 200 UP\n", k);
    std::fclose(k);
    // Only the end state is looked at: the runs write no pixel.
    auto cell = [&](const std::string& keyOption) {
        const fs::path state = empty / "s.json";
        const Outcome outcome =
            RunGame(bin, "--headless --no-raster --seed 1 --start corridor:5 --party 1,2,3 --frames 200 " + keyOption +
                             " --state-out '" + state.string() + "'");
        EXPECT_EQ(outcome.status, 0) << outcome.output;
        FILE* f = std::fopen(state.c_str(), "rb");
        if (f == nullptr) return std::string("no state");
        std::string text(4096, '\0');
        text.resize(std::fread(text.data(), 1, text.size(), f));
        std::fclose(f);
        fs::remove(state);
        for (const char* part : {"\"scene\": \"dungeon\"", "\"dungeon\": \"corridor\"", "\"floor\": 5,",
                                 "\"roster\": 3,"}) {
            EXPECT_NE(text.find(part), std::string::npos) << part << "\n" << text;
        }
        const size_t x = text.find("\"x\": ");
        const size_t party = text.find("\"party\"");
        return x == std::string::npos || party == std::string::npos ? text : text.substr(x, party - x);
    };
    const std::string standing = cell("");
    const std::string walked = cell("--keys '" + keys.string() + "'");
    EXPECT_NE(walked, standing);
}

TEST_F(ProgramTest, StartsThatCannotBeMadeExitTwo) {
    const fs::path bin = fs::path(TEST_BINARY_DIR) / "bin";
    if (!fs::exists(bin / "IMG3.DXA") && !fs::exists(bin / "img3.dxa")) GTEST_SKIP() << "no archives";
    const fs::path state = empty / "never.json";
    const struct {
        const char* arguments;
        const char* message;
    } cases[] = {
        {"--start battle:101,9999", "enemy id 9999"},  // read, but no enemy has it
        {"--start battle:101 --cast 9999", "action id 9999"},
        {"--start event:9999", "event 9999"},
        {"--start floor:35", "no floor 35"},
        {"--start floor:1 --party 1,99", "roster number"},  // malformed: refused before start-up
        {"--start dungeon", "--start needs"},
        {"--start corridor:0", "--start corridor"},
    };
    for (const auto& c : cases) {
        const Outcome outcome =
            RunGame(bin, std::string("--headless --frames 5 ") + c.arguments + " --state-out '" + state.string() + "'");
        EXPECT_EQ(outcome.status, 2) << c.arguments << "\n" << outcome.output;
        EXPECT_NE(outcome.output.find(c.message), std::string::npos) << c.arguments << "\n" << outcome.output;
        EXPECT_FALSE(fs::exists(state)) << c.arguments;
    }
}

}  // namespace
