// The game executable as a whole: its exit status and messages.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "archive/archive.h"
#include "platform/platform.h"
#include "tests/support/wav16.h"
#include "tools/contentgen/loudness.h"

namespace {

namespace fs = std::filesystem;

struct Outcome {
    int status = -1;
    std::string output;  // standard output and standard error
};

fs::path GameBinary() { return fs::path(TEST_BINARY_DIR) / "bin" / "game"; }

// `before`: shell commands run first (limits of the run). The desktop's
// data folders are folders of the test's own that hold nothing, so that a
// game installed on the machine is not found in them.
Outcome RunGame(const fs::path& directory, const std::string& arguments, const fs::path& binary = GameBinary(),
                const std::string& before = "") {
    const std::string noData = (directory / "no-data-folder").string();
    const std::string command = "cd '" + directory.string() + "' && " + before + "XDG_DATA_HOME='" + noData +
                                "' XDG_DATA_DIRS='" + noData + "' SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '" +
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

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

const char* const kArchiveNames[] = {"IMG1.DXA", "IMG2.DXA", "IMG3.DXA", "IMG4.DXA",
                                     "BGM1.DXA", "BGM2.DXA", "BGM3.DXA", "BGM4.DXA"};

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
    // The game installed in a folder of the test's own, which its saves and
    // explored maps then go to (the program's folder): the program linked
    // (or copied) there beside links to the built archives, and a data/
    // folder of links to the built floor files (a map written there replaces
    // its link, never the built file). The program's path.
    fs::path Install(const std::string& name = "game") {
        const fs::path bin = fs::path(TEST_BINARY_DIR) / "bin";
        const fs::path folder = empty / name;
        fs::create_directories(folder / "data");
        std::error_code linked;
        fs::create_hard_link(GameBinary(), folder / "game", linked);
        if (linked) fs::copy_file(GameBinary(), folder / "game");
        for (const char* archive : kArchiveNames)
            if (fs::exists(bin / archive)) fs::create_symlink(bin / archive, folder / archive);
        for (const auto& file : fs::directory_iterator(bin / "data"))
            fs::create_symlink(file.path(), folder / "data" / file.path().filename());
        return folder / "game";
    }
    bool HaveArchives() const {
        const fs::path bin = fs::path(TEST_BINARY_DIR) / "bin";
        return fs::exists(bin / "IMG3.DXA") || fs::exists(bin / "img3.dxa");
    }
    // The title cut short, then up: the maze of seed 1 at depth 5 is open
    // upward from its first cell.
    static constexpr const char* kCorridorWalk = "60 61 X\n100 200 UP\n";
    fs::path WriteKeys(const std::string& name, const std::string& script) const {
        const fs::path keys = empty / name;
        std::ofstream(keys, std::ios::binary) << script;
        return keys;
    }
    // The mix a headless run of the installed game records (--sound-out),
    // its system file giving the music and effect volumes and the other
    // options as a new game has them.
    std::vector<int16_t> RecordMix(const fs::path& game, const std::string& arguments, int musicVolume,
                                   int effectVolume) const {
        std::string options = {static_cast<char>(musicVolume), static_cast<char>(effectVolume), 1, 80, 10, 1, 0};
        options.resize(106, '\0');
        fs::create_directories(game.parent_path() / "save");
        std::ofstream(game.parent_path() / "save" / "sys.ngd", std::ios::binary) << options;
        const fs::path wav = empty / "mix.wav";
        const std::string run = "--headless --no-raster --seed 7 " + arguments + " --sound-out '" + wav.string() + "'";
        const Outcome outcome = RunGame(empty, run, game);
        EXPECT_EQ(outcome.status, 0) << arguments << "\n" << outcome.output;
        const std::string bytes = ReadFile(wav);
        fs::remove(wav);
        std::vector<int16_t> samples;
        uint32_t dataBytes = 0;
        if (!test_support::ReadWav16(bytes, samples, &dataBytes)) {
            ADD_FAILURE() << "no WAV recorded: " << arguments;
            return samples;
        }
        EXPECT_EQ(dataBytes, bytes.size() - 44) << arguments;
        return samples;
    }
    // Where a party started in the corridor at depth 5 stands after 200
    // frames with the key option given (only the end state is looked at: the
    // run writes no pixel).
    std::string CorridorCell(const fs::path& game, const std::string& keyOption) const {
        const fs::path state = empty / "s.json";
        const Outcome outcome =
            RunGame(empty,
                    "--headless --no-raster --seed 1 --start corridor:5 --party 1,2,3 --frames 200 " + keyOption +
                        " --state-out '" + state.string() + "'",
                    game);
        EXPECT_EQ(outcome.status, 0) << outcome.output;
        const std::string text = ReadFile(state);
        fs::remove(state);
        if (text.empty()) return "no state";
        for (const char* part : {"\"scene\": \"dungeon\"", "\"dungeon\": \"corridor\"", "\"floor\": 5,",
                                 "\"roster\": 3,"}) {
            EXPECT_NE(text.find(part), std::string::npos) << part << "\n" << text;
        }
        const size_t x = text.find("\"x\": ");
        const size_t party = text.find("\"party\"");
        return x == std::string::npos || party == std::string::npos ? text : text.substr(x, party - x);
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

// A key script that is a device or a pipe, which may never end, is refused
// at once with exit status 2, as a folder is; the pipe here is written
// without end.
TEST_F(ProgramTest, AKeyScriptThatNeverEndsExitsTwo) {
    const struct {
        const char* before;
        const char* path;
        const char* said;
    } cases[] = {
        {"", "/dev/zero", "it is a character device"},
        {"", "/dev/urandom", "it is a character device"},
        {"yes '1 1 Z' | ", "/dev/stdin", "it is a pipe"},
        {"", ".", "it is a folder"},
    };
    for (const auto& c : cases) {
        const Outcome outcome =
            RunGame(empty, std::string("--headless --frames 5 --keys ") + c.path, GameBinary(), c.before);
        EXPECT_EQ(outcome.status, 2) << c.path;
        EXPECT_EQ(outcome.output, "cannot read key script '" + std::string(c.path) + "': " + c.said + "\n");
    }
}

TEST_F(ProgramTest, NoArchivesFailWithALineForEach) {
    // A copy of the program in a folder without archives, started there.
    const fs::path alone = empty / "game";
    fs::copy_file(GameBinary(), alone);
    const Outcome outcome = RunGame(empty, "--headless --frames 5", alone);
    EXPECT_EQ(outcome.status, 1);
    std::string expected;
    for (const char* name : kArchiveNames)
        expected += "cannot read the archive " + std::string(name) + ": it is missing\n";
    expected += "cannot read the floor files: the folder data/ is missing\n";
    EXPECT_EQ(outcome.output, expected);
}

TEST_F(ProgramTest, AMissingOrDamagedArchiveIsNamedAtStartUp) {
    if (!HaveArchives()) GTEST_SKIP() << "no archives";
    const fs::path bin = fs::path(TEST_BINARY_DIR) / "bin";
    const fs::path game = Install();
    const fs::path folder = game.parent_path();
    enum Damage { MISSING, EMPTY, CUT, HALVED, FOLDER, PIPE, LOOP, SWAPPED };
    struct Harm {
        const char* name;
        Damage damage;
        const char* other;  // SWAPPED: the archive whose file takes this name
    };
    const struct {
        std::vector<Harm> harms;
        std::vector<std::string> lines;  // what start-up says, each line's start
    } cases[] = {
        {{{"IMG1.DXA", MISSING, ""}}, {"cannot read the archive IMG1.DXA: it is missing"}},
        {{{"IMG3.DXA", MISSING, ""}}, {"cannot read the archive IMG3.DXA: it is missing"}},
        {{{"IMG2.DXA", EMPTY, ""}}, {"cannot read the archive IMG2.DXA: it is damaged"}},
        {{{"BGM4.DXA", CUT, ""}}, {"cannot read the archive BGM4.DXA: it is damaged"}},
        {{{"IMG4.DXA", CUT, ""}}, {"cannot read the archive IMG4.DXA: it is damaged"}},
        // Cut inside the data of its files, which start-up does not read.
        {{{"IMG3.DXA", HALVED, ""}}, {"cannot read the archive IMG3.DXA: it is damaged"}},
        {{{"BGM1.DXA", HALVED, ""}}, {"cannot read the archive BGM1.DXA: it is damaged"}},
        // Two damaged archives: each is named, in the archives' order.
        {{{"BGM3.DXA", CUT, ""}, {"IMG1.DXA", EMPTY, ""}},
         {"cannot read the archive IMG1.DXA: it is damaged", "cannot read the archive BGM3.DXA: it is damaged"}},
        {{{"IMG1.DXA", FOLDER, ""}}, {"cannot read the archive IMG1.DXA: it is a folder, not an archive"}},
        // A pipe nobody writes is never waited on.
        {{{"BGM2.DXA", PIPE, ""}}, {"cannot read the archive BGM2.DXA: it is a pipe, not an archive"}},
        {{{"IMG2.DXA", LOOP, ""}}, {"cannot read the archive IMG2.DXA: it is a loop of links, not an archive"}},
        // Whole archives under each other's names: neither holds the game's
        // files of its name.
        {{{"IMG1.DXA", SWAPPED, "IMG2.DXA"}, {"IMG2.DXA", SWAPPED, "IMG1.DXA"}},
         {"cannot read the archive IMG1.DXA: it does not hold the game's img1/ files",
          "cannot read the archive IMG2.DXA: it does not hold the game's img2/ files"}},
        {{{"BGM1.DXA", SWAPPED, "BGM2.DXA"}, {"BGM2.DXA", SWAPPED, "BGM1.DXA"}},
         {"cannot read the archive BGM1.DXA: it does not hold", "cannot read the archive BGM2.DXA: it does not hold"}},
        {{{"BGM3.DXA", SWAPPED, "BGM4.DXA"}, {"BGM4.DXA", SWAPPED, "BGM3.DXA"}},
         {"cannot read the archive BGM3.DXA: it does not hold", "cannot read the archive BGM4.DXA: it does not hold"}},
        {{{"IMG2.DXA", SWAPPED, "BGM4.DXA"}, {"BGM4.DXA", SWAPPED, "IMG2.DXA"}},
         {"cannot read the archive IMG2.DXA: it does not hold", "cannot read the archive BGM4.DXA: it does not hold"}},
    };
    for (const auto& c : cases) {
        std::string what;
        for (const Harm& h : c.harms) what += std::string(h.name) + " ";
        for (const char* name : kArchiveNames) {
            fs::remove_all(folder / name);
            fs::create_symlink(bin / name, folder / name);
        }
        for (const Harm& h : c.harms) {
            const fs::path at = folder / h.name;
            fs::remove(at);
            if (h.damage == EMPTY) {
                std::fclose(std::fopen(at.c_str(), "wb"));
            } else if (h.damage == CUT || h.damage == HALVED) {
                fs::copy_file(bin / h.name, at);
                const uintmax_t size = fs::file_size(bin / h.name);
                fs::resize_file(at, h.damage == CUT ? size - 100 : size / 2);
            } else if (h.damage == FOLDER) {
                fs::create_directory(at);
            } else if (h.damage == PIPE) {
                ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0);
            } else if (h.damage == LOOP) {
                fs::create_symlink(at.filename(), at);
            } else if (h.damage == SWAPPED) {
                fs::create_symlink(bin / h.other, at);
            }
        }
        const Outcome outcome = RunGame(empty, "--headless --frames 5", game);
        EXPECT_EQ(outcome.status, 1) << what;
        std::vector<std::string> lines;
        for (size_t at = 0, end; (end = outcome.output.find('\n', at)) != std::string::npos; at = end + 1)
            lines.push_back(outcome.output.substr(at, end - at));
        ASSERT_EQ(lines.size(), c.lines.size()) << what << "\n" << outcome.output;
        for (size_t k = 0; k < lines.size(); ++k) EXPECT_EQ(lines[k].rfind(c.lines[k], 0), 0u) << what << lines[k];
    }
}

// A floor's terrain file missing or damaged ends the start with its name,
// each one named; the other floors' files are whole.
TEST_F(ProgramTest, AMissingOrDamagedFloorFileIsNamedAtStartUp) {
    if (!HaveArchives()) GTEST_SKIP() << "no archives";
    const fs::path game = Install();
    const fs::path data = game.parent_path() / "data";
    fs::remove(data / "TD30.txt");
    fs::remove(data / "TD05.txt");
    fs::create_directory(data / "TD05.txt");
    fs::remove(data / "TD44.txt");
    std::ofstream(data / "TD44.txt", std::ios::binary) << std::string(16640, '\xFF');
    const Outcome outcome = RunGame(empty, "--headless --frames 5 --start floor:30", game);
    EXPECT_EQ(outcome.status, 1);
    const std::string at = "cannot read the floor file " + data.string() + "/";
    EXPECT_EQ(outcome.output, at + "TD05.txt: it is a folder\n" + at + "TD30.txt: it is missing\n" + at +
                                  "TD44.txt: it is not a floor file (line 1 does not end after 128 cells)\n");
}

// A decoration file missing or damaged, the corridor's explored map in the
// place of a pipe, and a terrain file with data past its 128 lines, are each
// named once at start-up, and the game goes on: the floors are played,
// without the decorations the files lack.
TEST_F(ProgramTest, DamagedDecorationFilesAreNamedAndTheGameGoesOn) {
    if (!HaveArchives()) GTEST_SKIP() << "no archives";
    const fs::path game = Install();
    const fs::path data = game.parent_path() / "data";
    const std::string terrain9 = ReadFile(data / "TD09.txt");
    std::string lineFeeds = ReadFile(data / "MD05.txt");
    for (size_t at; (at = lineFeeds.find("\r\n")) != std::string::npos;) lineFeeds.erase(at, 1);
    for (const char* name : {"MD05.txt", "MD07.txt", "TD09.txt", "OD99.txt"}) fs::remove(data / name);
    std::ofstream(data / "MD05.txt", std::ios::binary) << lineFeeds;
    std::ofstream(data / "TD09.txt", std::ios::binary) << terrain9 << "#\r\n";
    ASSERT_EQ(::mkfifo((data / "OD99.txt").c_str(), 0600), 0);
    const Outcome outcome = RunGame(empty, "--headless --frames 30 --start floor:9", game);
    EXPECT_EQ(outcome.status, 0) << outcome.output;
    const std::string at = data.string() + "/";
    EXPECT_EQ(outcome.output, "cannot read the floor file " + at +
                                  "MD05.txt: its lines end in LF alone, not CR LF (line 1); the floor is shown "
                                  "without the decorations it lacks\n"
                                  "cannot read the floor file " + at +
                                  "MD07.txt: it is missing; the floor is shown without the decorations it lacks\n"
                                  "cannot read the floor file " + at +
                                  "OD99.txt: it is a pipe; the floor is shown unexplored where the map lacks its "
                                  "cells\n"
                                  "the floor file " + at + "TD09.txt: it has data past its 128 lines, which is not read\n");
}

// A system that refuses every new thread (a stack limit no thread's stack
// fits): the archives are checked and the frames drawn on the one thread
// there is, each said once, and the run ends as it would.
TEST_F(ProgramTest, NoThreadsCanBeStarted) {
    if (!HaveArchives()) GTEST_SKIP() << "no archives";
    const fs::path game = Install();
    const fs::path shot = empty / "shot.png";
    const Outcome outcome = RunGame(empty, "--headless --frames 40 --seed 3 --capture 40='" + shot.string() + "'",
                                    game, "{ ulimit -s 4000000000 2>/dev/null || exit 77; } && ");
    if (outcome.status == 77) GTEST_SKIP() << "the stack limit cannot be raised here";
    EXPECT_EQ(outcome.status, 0) << outcome.output;
    EXPECT_EQ(outcome.output.find("cannot start a thread: the archives are checked one after another\n"), 0u)
        << outcome.output;
    const std::string drawing = "cannot start a thread: the frames are drawn on 1 of ";
    EXPECT_NE(outcome.output.find(drawing), std::string::npos) << outcome.output;
    EXPECT_EQ(outcome.output.find(drawing), outcome.output.rfind(drawing)) << outcome.output;
    EXPECT_TRUE(fs::exists(shot));
}

TEST_F(ProgramTest, HeadlessRunWithTheArchivesEndsCleanly) {
    if (!HaveArchives()) GTEST_SKIP() << "no archives";
    const fs::path game = Install();
    const Outcome outcome = RunGame(game.parent_path(), "--headless --frames 200 --seed 3", game);
    EXPECT_EQ(outcome.status, 0) << outcome.output;
    // Nothing the first frames ask for is missing: start-up says nothing.
    EXPECT_EQ(outcome.output, "");
}

TEST_F(ProgramTest, StartsFromAnyFolderWithItsFilesBesideIt) {
    if (!HaveArchives()) GTEST_SKIP() << "no archives";
    const fs::path game = Install();
    for (const fs::path& from : {fs::path(TEST_SOURCE_DIR), empty}) {
        const Outcome outcome = RunGame(from, "--headless --no-raster --frames 60 --seed 3", game);
        EXPECT_EQ(outcome.status, 0) << from << ": " << outcome.output;
    }
    // The saves go beside the program, not into the folder it was started from.
    EXPECT_FALSE(fs::exists(empty / "save"));
    EXPECT_TRUE(fs::is_directory(game.parent_path() / "save" / "save1"));
}

// A picture or sound left out of an otherwise whole archive is said once,
// with the archive that should hold it, and the run goes on without it.
TEST_F(ProgramTest, APictureMissingFromItsArchiveIsNamedOnce) {
    if (!HaveArchives()) GTEST_SKIP() << "no archives";
    const fs::path bin = fs::path(TEST_BINARY_DIR) / "bin";
    const fs::path archiveTool = bin / "archive_tool";
    if (!fs::exists(archiveTool)) GTEST_SKIP() << "no archive tool";
    const fs::path game = Install();
    const fs::path tree = empty / "tree";
    // IMG1.DXA unpacked, a picture of the title left out, packed again.
    const Outcome unpacked = RunGame(empty, "extract '" + (bin / "IMG1.DXA").string() + "' '" + tree.string() + "'",
                                     archiveTool);
    ASSERT_EQ(unpacked.status, 0) << unpacked.output;
    ASSERT_TRUE(fs::exists(tree / "Title" / "02.png")) << unpacked.output;
    fs::remove(tree / "Title" / "02.png");
    fs::remove(game.parent_path() / "IMG1.DXA");
    const Outcome packed = RunGame(
        empty, "pack '" + tree.string() + "' '" + (game.parent_path() / "IMG1.DXA").string() + "'", archiveTool);
    ASSERT_EQ(packed.status, 0) << packed.output;
    const Outcome outcome = RunGame(empty, "--headless --no-raster --frames 200 --seed 3", game);
    EXPECT_EQ(outcome.status, 0) << outcome.output;
    EXPECT_EQ(outcome.output, "warning: the picture img1/Title/02.png is not in IMG1.DXA; it is not shown\n");
}

// A file whose data are damaged in an otherwise sound archive does not stop
// the start: it is named when the game first reads it, once, and is then
// neither shown nor played, as a file missing from its archive is, while the
// game goes on. One the run never reads is never named.
TEST_F(ProgramTest, ADamagedFileIsNamedWhenTheGameFirstReadsIt) {
    if (!HaveArchives()) GTEST_SKIP() << "no archives";
    const fs::path bin = fs::path(TEST_BINARY_DIR) / "bin";
    const fs::path game = Install();
    const struct {
        const char* archive;
        const char* entry;  // the path inside it (Shift-JIS, as the archive stores it)
        const char* arguments;
        bool read;  // whether the run reads it
    } cases[] = {
        {"IMG1.DXA", "Title/01.png", "--headless --frames 5", true},        // the title's, read at start-up
        {"BGM1.DXA", "bgm/001_樹海の序曲.ogg", "--headless --frames 200", true},  // the title's music
        {"IMG3.DXA", "Dungeon/F99/BG.png", "--headless --frames 5", false},      // the corridor's
        {"IMG3.DXA", "Dungeon/F99/BG.png", "--headless --frames 5 --start corridor:1", true},
    };
    for (const auto& c : cases) {
        const std::string entry = SjisToUtf8(c.entry);
        const fs::path at = game.parent_path() / c.archive;
        fs::remove(at);
        fs::copy_file(bin / c.archive, at);
        // One bit flipped in the middle of the entry's data as stored.
        AssetArchive archive;
        ASSERT_EQ(OpenArchiveFromFile(&archive, Utf8ToUtf16(at.string()).c_str(), ARCHIVE_KEY_STRING), 0);
        ArchiveFileEntry found;
        ASSERT_TRUE(FindFileEntry(&archive, c.entry, &found)) << entry;
        const uint64_t middle =
            ArchiveDataOffset(&archive, found) + (found.IsCompressed() ? found.compressedSize : found.size) / 2;
        CloseArchive(&archive);
        {
            std::fstream file(at, std::ios::in | std::ios::out | std::ios::binary);
            file.seekg(static_cast<std::streamoff>(middle));
            const int byte = file.get();
            file.seekp(static_cast<std::streamoff>(middle));
            file.put(static_cast<char>(byte ^ 0x08));
        }
        const Outcome outcome = RunGame(empty, c.arguments, game);
        EXPECT_EQ(outcome.status, 0) << entry << ": " << outcome.output;
        EXPECT_EQ(outcome.output, c.read ? "cannot read the archive " + std::string(c.archive) + ": its entry " +
                                               entry + " is damaged\n"
                                         : "")
            << c.arguments;
        fs::remove(at);
        fs::create_symlink(bin / c.archive, at);
    }
}

TEST_F(ProgramTest, StartedBattleWritesItsState) {
    if (!HaveArchives()) GTEST_SKIP() << "no archives";
    const fs::path game = Install();
    const fs::path state = empty / "s.json";
    const Outcome outcome =
        RunGame(empty, "--headless --no-raster --seed 1 --start battle:101,102 --frames 30 --state-out '" +
                           state.string() + "'",
                game);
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
    if (!HaveArchives()) GTEST_SKIP() << "no archives";
    const fs::path game = Install();
    const fs::path keys = WriteKeys("keys.txt", kCorridorWalk);
    const std::string standing = CorridorCell(game, "");
    const std::string walked = CorridorCell(game, "--keys '" + keys.string() + "'");
    EXPECT_NE(walked, standing);
}

// A key script as large as the game reads (64 MiB) plays its frames as a
// short one does and ends where the short one ends, however it is written:
// one span naming its key millions of times, the same span on millions of
// lines, or millions of spans after the run's last frame, backwards.
TEST_F(ProgramTest, AKeyScriptAsLargeAsAcceptedPlaysAsAShortOne) {
    if (!HaveArchives()) GTEST_SKIP() << "no archives";
    const fs::path game = Install();
    const std::string walked = CorridorCell(game, "--keys '" + WriteKeys("keys.txt", kCorridorWalk).string() + "'");
    constexpr size_t kLargest = size_t{64} << 20;
    // The walk, then `unit` again and again up to the bound.
    const auto fill = [&](std::string text, const std::string& unit) {
        std::string units = unit;
        const size_t count = (kLargest - text.size()) / unit.size();
        while (units.size() * 2 <= count * unit.size()) units += units;
        text += units;
        text.append(units, 0, count * unit.size() - units.size());
        return text;
    };
    std::string backwards = kCorridorWalk;
    backwards.reserve(kLargest);
    char line[40];
    for (int frame = 2000000000;; frame -= 2) {
        const int length = std::snprintf(line, sizeof line, "%d %d UP X\n", frame, frame);
        if (backwards.size() + length > kLargest) break;
        backwards.append(line, length);
    }
    const std::string scripts[] = {
        fill(std::string(kCorridorWalk) + "100 200", " UP"),
        fill(kCorridorWalk, "100 200 UP\n"),
        backwards,
    };
    for (const std::string& script : scripts) {
        const fs::path keys = WriteKeys("large.txt", script);
        ASSERT_GT(fs::file_size(keys), kLargest - 64);
        EXPECT_EQ(CorridorCell(game, "--keys '" + keys.string() + "'"), walked) << script.substr(0, 40);
    }
}

// Paced as a window is on a slow machine (a clock on which a composed frame
// takes longer than a frame's time), a run skips frames; every frame it
// composes is the picture the same run composes with none skipped (but for
// the frame counter's corner, which shows the frames composed), over
// scenes that keep pictures and samples from frame to frame: the screen
// effect over the changed blocks (the town, a floor), the heaviest action's
// kept and copied samples, an enemy skill that grabs the screen, an
// event's dialogue. A skipped frame plays the same sounds and moves the
// music on as a composed one: the sound mixed after every frame is the same.
TEST_F(ProgramTest, FramesSkippedByThePacingChangeNoComposedFrameNorTheSound) {
    if (!HaveArchives()) GTEST_SKIP() << "no archives";
    const fs::path game = Install();
    struct Frame {
        char kind = '?';
        std::string pixels, sound;
    };
    auto run = [&](const std::string& arguments, std::string& output) {
        const fs::path hashes = empty / "hashes.txt";
        const Outcome outcome = RunGame(empty, "--headless --seed 5 " + arguments + " --frame-hashes '" +
                                                   hashes.string() + "'", game);
        EXPECT_EQ(outcome.status, 0) << arguments << "\n" << outcome.output;
        output = outcome.output;
        std::vector<Frame> frames;
        std::ifstream in(hashes);
        int number = 0;
        Frame f;
        while (in >> number >> f.kind >> f.pixels >> f.sound) {
            EXPECT_EQ(number, static_cast<int>(frames.size()) + 1) << arguments;
            frames.push_back(f);
        }
        fs::remove(hashes);
        return frames;
    };
    const struct {
        const char* scene;
        int frames;
        const char* pace;  // the fake clock: ms a composed frame[:ms a skipped one]
    } cases[] = {
        {"--start battle:101 --party 2,1,3,4:40 --cast 20354", 150, "40"},   // two skipped after each composed
        {"--start battle:101 --party 2,1,3,4:40 --cast 20354", 150, "100"},  // three, the most in a row
        // Its grab of the screen (frame 10 of its play) falls on a frame the
        // first pattern would skip.
        {"--start battle:101 --party 2,1,3,4:40 --cast 20103", 160, "40"},
        {"--start battle:101 --party 2,1,3,4:40 --cast 20103", 160, "25:3"},  // one skipped after each
        {"--start town", 150, "30"},
        {"--start floor:3", 150, "20:8"},
        {"--start event:111", 240, "30"},  // its dialogue on the screen by frame 200
    };
    for (const auto& c : cases) {
        const std::string scene = std::string(c.scene) + " --frames " + std::to_string(c.frames);
        std::string plainOutput, pacedOutput;
        const std::vector<Frame> plain = run(scene, plainOutput);
        const std::vector<Frame> paced = run(scene + " --fake-pace " + c.pace, pacedOutput);
        const std::string what = scene + " --fake-pace " + c.pace;
        ASSERT_EQ(plain.size(), static_cast<size_t>(c.frames)) << what << "\n" << plainOutput;
        ASSERT_EQ(paced.size(), plain.size()) << what << "\n" << pacedOutput;
        int composed = 0, skipped = 0, inRow = 0, mostInRow = 0;
        for (size_t i = 0; i < plain.size(); ++i) {
            EXPECT_EQ(plain[i].kind, 'c') << what << ": frame " << i + 1;
            EXPECT_EQ(paced[i].sound, plain[i].sound) << what << ": the sound after frame " << i + 1;
            if (paced[i].kind == 'c') {
                ++composed;
                inRow = 0;
                EXPECT_EQ(paced[i].pixels, plain[i].pixels) << what << ": frame " << i + 1;
            } else {
                ++skipped;
                mostInRow = std::max(mostInRow, ++inRow);
            }
        }
        EXPECT_GT(skipped, c.frames / 4) << what;
        EXPECT_LE(mostInRow, 3) << what;
        const std::string line = "frames: " + std::to_string(c.frames) + " stepped, " + std::to_string(composed) +
                                 " composed, " + std::to_string(skipped) + " skipped";
        EXPECT_NE(pacedOutput.find(line), std::string::npos) << what << "\n" << pacedOutput;
        EXPECT_EQ(pacedOutput.find("left unfinished"), std::string::npos) << what << "\n" << pacedOutput;
        EXPECT_EQ(plainOutput.find("frames:"), std::string::npos) << what << ": an unpaced run is not reported";
    }
}

// -1 dBFS in 16-bit samples.
constexpr int kMinusOneDbfs = 29204;

// With both volume options at their highest, a battle's music and its
// effects stay under full scale: 30 s of the mix the run records (1/60 s of
// sound a frame) hold no sample at full scale and peak at -1 dBFS at most,
// and the effects are in it (the same run with the effects silent records
// less).
TEST_F(ProgramTest, TheMixAtFullVolumeLeavesHeadroom) {
    if (!HaveArchives()) GTEST_SKIP() << "no archives";
    const fs::path game = Install();
    std::string keys;
    for (int frame = 60; frame < 1800; frame += 10) keys += std::to_string(frame) + " " + std::to_string(frame + 1) + " Z\n";
    const fs::path script = WriteKeys("battle.txt", keys);
    const std::string battle = "--start battle:101,102,103 --frames 1800 --keys '" + script.string() + "'";
    const std::vector<int16_t> mix = RecordMix(game, battle, 255, 255);
    EXPECT_EQ(mix.size(), 1800u * 735 * 2) << "1/60 s of sound a frame";
    int fullScale = 0, peak = 0;
    for (int16_t s : mix) {
        if (s == 32767 || s == -32768) ++fullScale;
        peak = std::max(peak, std::abs(static_cast<int>(s)));
    }
    EXPECT_EQ(fullScale, 0);
    EXPECT_LE(peak, kMinusOneDbfs) << "the mix peaks at " << 20 * std::log10(peak / 32768.0) << " dBFS";
    const std::vector<int16_t> musicOnly = RecordMix(game, battle, 255, 0);
    ASSERT_EQ(musicOnly.size(), mix.size());
    size_t differ = 0;
    for (size_t i = 0; i < mix.size(); ++i) differ += mix[i] != musicOnly[i];
    EXPECT_GT(differ, mix.size() / 20) << "the effects are heard";
}

// The mix is heard at a normal level at the default volumes (music 32,
// effects 16), measured by EBU R128 from what the run records: the title
// and a battle with a heavy action each -24 to -16 LUFS integrated, and in
// that battle the effects alone at least 1 LU louder than the music alone.
// At 255/255 each is at least 3 LU louder, with no sample at full scale and
// a peak of -1 dBFS at most.
TEST_F(ProgramTest, TheMixIsHeardAtANormalLevelAtTheDefaultVolumes) {
    if (!HaveArchives()) GTEST_SKIP() << "no archives";
    const fs::path game = Install();
    struct Measured {
        double lufs = 0;
        int peak = 0, fullScale = 0;
    };
    const auto measure = [&](const std::string& arguments, int musicVolume, int effectVolume) {
        const std::vector<int16_t> mix = RecordMix(game, arguments, musicVolume, effectVolume);
        Measured m;
        std::vector<float> left, right;
        for (size_t i = 0; i + 1 < mix.size(); i += 2) {
            left.push_back(mix[i] / 32768.0f);
            right.push_back(mix[i + 1] / 32768.0f);
            for (int16_t s : {mix[i], mix[i + 1]}) {
                m.fullScale += s == 32767 || s == -32768;
                m.peak = std::max(m.peak, std::abs(static_cast<int>(s)));
            }
        }
        contentgen::Loudness loudness;
        EXPECT_TRUE(contentgen::MeasureLoudness(left.data(), right.data(), left.size(), 44100, loudness)) << arguments;
        m.lufs = loudness.integrated;
        return m;
    };
    const struct {
        const char* name;
        const char* arguments;
    } scenes[] = {
        {"the title", "--frames 600"},
        {"a battle", "--start battle:101 --party 2,1,3,4:40 --cast 20354 --frames 900"},
    };
    for (const auto& scene : scenes) {
        const Measured atDefaults = measure(scene.arguments, 32, 16), atFull = measure(scene.arguments, 255, 255);
        EXPECT_GE(atDefaults.lufs, -24.0) << scene.name;
        EXPECT_LE(atDefaults.lufs, -16.0) << scene.name;
        EXPECT_GE(atFull.lufs, atDefaults.lufs + 3.0) << scene.name;
        EXPECT_EQ(atFull.fullScale, 0) << scene.name;
        EXPECT_LE(atFull.peak, kMinusOneDbfs) << scene.name << " peaks at " << 20 * std::log10(atFull.peak / 32768.0);
    }
    const Measured effects = measure(scenes[1].arguments, 0, 16), music = measure(scenes[1].arguments, 32, 0);
    EXPECT_GE(effects.lufs, music.lufs + 1.0) << "the effects alone at " << effects.lufs << " LUFS, the music at "
                                              << music.lufs;
}

// The title menu's blips are heard over its music at the default volumes:
// the cursor moved five times, each blip (found in the run with the music
// silent) is louder over its own length than the music alone is over the
// 400 ms about it, both measured by EBU R128.
TEST_F(ProgramTest, TheTitlesBlipsAreHeardOverItsMusic) {
    if (!HaveArchives()) GTEST_SKIP() << "no archives";
    const fs::path game = Install();
    std::string keys;
    for (int frame = 300; frame < 600; frame += 60) keys += std::to_string(frame) + " " + std::to_string(frame + 1) + " DOWN\n";
    const std::string title = "--frames 640 --keys '" + WriteKeys("title.txt", keys).string() + "'";
    const std::vector<int16_t> effects = RecordMix(game, title, 0, 16), music = RecordMix(game, title, 32, 0);
    ASSERT_EQ(effects.size(), music.size());
    const auto loudness = [](const std::vector<int16_t>& mix, size_t from, size_t frames) {
        std::vector<float> left, right;
        for (size_t i = from; i < from + frames; ++i) {
            left.push_back(mix[2 * i] / 32768.0f);
            right.push_back(mix[2 * i + 1] / 32768.0f);
        }
        contentgen::Loudness measured;
        EXPECT_TRUE(contentgen::MeasureLoudness(left.data(), right.data(), frames, 44100, measured));
        return measured.loudest;
    };
    const size_t span = 44100 * 6 / 100;  // the select blip's length
    int blips = 0;
    for (size_t i = 0; i + span <= effects.size() / 2; ++i) {
        if (effects[2 * i] == 0 && effects[2 * i + 1] == 0) continue;
        const size_t around = 44100 * 4 / 10;
        ASSERT_GE(i, around / 2);
        const double blip = loudness(effects, i, span), under = loudness(music, i - around / 2, around);
        EXPECT_GT(blip, under) << "the blip at frame " << i / 735 << " at " << blip << " LUFS, the music at " << under;
        ++blips;
        i += 44100 / 2;  // past this blip
    }
    EXPECT_EQ(blips, 5);
}

TEST_F(ProgramTest, StartsThatCannotBeMadeExitTwo) {
    if (!HaveArchives()) GTEST_SKIP() << "no archives";
    const fs::path game = Install();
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
            RunGame(empty,
                    std::string("--headless --frames 5 ") + c.arguments + " --state-out '" + state.string() + "'",
                    game);
        EXPECT_EQ(outcome.status, 2) << c.arguments << "\n" << outcome.output;
        EXPECT_NE(outcome.output.find(c.message), std::string::npos) << c.arguments << "\n" << outcome.output;
        EXPECT_FALSE(fs::exists(state)) << c.arguments;
    }
}

// An output found unwritable before the run is named at once, with why,
// and nothing runs: a file of another user in a sticky folder (which can be
// written but not replaced) is found before the frames, not after them. The
// other user's file needs root (chown); the run is then an unprivileged
// user's.
TEST_F(ProgramTest, AnOutputThatCannotBeReplacedIsNamedBeforeTheRun) {
    if (!HaveArchives()) GTEST_SKIP() << "no archives";
    if (::geteuid() != 0) GTEST_SKIP() << "giving a file to another user (chown) needs root";
    const fs::path game = Install();
    const fs::path sticky = empty / "sticky";
    fs::create_directory(sticky);
    fs::permissions(empty, fs::perms(0755));
    fs::permissions(sticky, fs::perms(01777));
    const fs::path theirs = sticky / "theirs.txt";
    std::ofstream(theirs) << "old";
    ASSERT_EQ(::chown(theirs.c_str(), 4242, 4242), 0);
    fs::permissions(theirs, fs::perms(0666));
    const std::string why = "it belongs to another user, in a folder where only a file's owner may replace it";
    const struct {
        std::string option, said;
    } outputs[] = {
        {"--frame-hashes", "cannot write the frame hashes to " + theirs.string() + ": " + why},
        {"--sound-out", "cannot write the sound to " + theirs.string() + ": " + why},
        {"--state-out", "cannot write the state file '" + theirs.string() + "': " + why},
    };
    for (const auto& output : outputs) {
        const Outcome outcome =
            RunGame(empty,
                    "--headless --no-raster --frames 600 --start town " + output.option + " '" + theirs.string() + "'",
                    game, "setpriv --reuid=65534 --regid=65534 --clear-groups env ");
        EXPECT_EQ(outcome.status, 1) << output.option << "\n" << outcome.output;
        EXPECT_NE(outcome.output.find(output.said), std::string::npos) << outcome.output;
        EXPECT_EQ(outcome.output.find("frames:"), std::string::npos) << "the run went on:\n" << outcome.output;
        EXPECT_EQ(ReadFile(theirs), "old");
    }
}

// SIGINT, SIGTERM and SIGHUP end the run after the frame under way: its
// outputs are given up (what stood under their names stays as it was, and
// no file of their own is left) and it exits with 128 and the signal.
TEST_F(ProgramTest, AnInterruptedRunLeavesNoFileOfItsOutputsOwn) {
    if (!HaveArchives()) GTEST_SKIP() << "no archives";
    const fs::path game = Install();
    const fs::path out = empty / "out";
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        SCOPED_TRACE(strsignal(signal));
        fs::remove_all(out);
        fs::create_directories(out);
        std::ofstream(out / "old.wav") << "old";
        const fs::path log = empty / "log";
        const pid_t child = ::fork();
        if (child == 0) {
            const int to = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            if (to < 0 || ::dup2(to, STDOUT_FILENO) < 0 || ::dup2(to, STDERR_FILENO) < 0 || ::chdir(out.c_str()) != 0)
                ::_exit(99);
            const std::string noData = (empty / "no-data-folder").string();
            ::setenv("XDG_DATA_HOME", noData.c_str(), 1);
            ::setenv("XDG_DATA_DIRS", noData.c_str(), 1);
            ::setenv("SDL_AUDIODRIVER", "dummy", 1);
            ::execl(game.c_str(), game.c_str(), "--headless", "--no-raster", "--start", "town", "--frames", "100000000",
                    "--frame-hashes", "hashes.txt", "--sound-out", "old.wav", "--state-out", "state.json",
                    static_cast<char*>(nullptr));
            ::_exit(98);
        }
        ASSERT_GT(child, 0);
        // Both records are open once a file of each one's own is there.
        const auto opened = [&] {
            int own = 0;
            for (const auto& e : fs::directory_iterator(out)) own += e.path().filename().string()[0] == '.';
            return own == 2;
        };
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!opened() && std::chrono::steady_clock::now() < giveUp)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        const bool wereOpen = opened();
        ::kill(child, signal);
        int raw = 0;
        ASSERT_EQ(::waitpid(child, &raw, 0), child);
        const std::string said = ReadFile(log);
        ASSERT_TRUE(wereOpen) << said;
        ASSERT_TRUE(WIFEXITED(raw)) << said;
        EXPECT_EQ(WEXITSTATUS(raw), 128 + signal) << said;
        EXPECT_NE(said.find("the run was interrupted"), std::string::npos) << said;
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(out)) names.push_back(e.path().filename().string());
        EXPECT_EQ(names, (std::vector<std::string>{"old.wav"})) << said;
        EXPECT_EQ(ReadFile(out / "old.wav"), "old");
    }
}

// A record the run was asked to write that cannot be written whole (a full
// device, a folder that is not there, a folder, or a FIFO that nothing
// reads, which is not waited on) is named with the reason and the run ends
// with status 1: the state file, the frame hashes, the sound and a capture
// alike.
// What is under the name is left as it was. The full device is a node the
// test makes in its own folder, never the system's.
TEST_F(ProgramTest, ARecordThatCannotBeWrittenEndsTheRunWithOne) {
    if (!HaveArchives()) GTEST_SKIP() << "no archives";
    const fs::path game = Install();
    const fs::path missing = empty / "no-such-folder" / "record";
    const fs::path fifo = empty / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const fs::path folder = empty / "folder";
    fs::create_directory(folder);
    const fs::path full = empty / "full";
    const bool haveFull = ::mknod(full.c_str(), S_IFCHR | 0600, makedev(1, 7)) == 0;
    if (!haveFull)
        std::printf("[   NOTE   ] no device node can be made here (%s): the full-device rows are left out\n",
                    std::strerror(errno));
    struct Target {
        fs::path path;
        std::string why;
        bool (*kept)(const fs::path&);
    };
    std::vector<Target> targets = {
        {missing, "No such file or directory", [](const fs::path& p) { return !fs::exists(p.parent_path()); }},
        {fifo, "nothing reads that pipe", [](const fs::path& p) { return fs::is_fifo(p); }},
        {folder, "it is a folder", [](const fs::path& p) { return fs::is_directory(p) && fs::is_empty(p); }},
    };
    if (haveFull)
        targets.push_back({full, "No space left on device", [](const fs::path& p) {
                               struct stat st {};
                               return ::lstat(p.c_str(), &st) == 0 && S_ISCHR(st.st_mode) && st.st_rdev == makedev(1, 7);
                           }});
    for (const Target& target : targets) {
        const std::string path = target.path.string();
        const struct {
            std::string arguments;
            std::string said;
        } outputs[] = {
            {"--no-raster --frames 20 --start town --state-out '" + path + "'", "cannot write the state file '" + path + "'"},
            {"--no-raster --frames 20 --frame-hashes '" + path + "'", "cannot write the frame hashes to " + path},
            {"--frames 12 --capture '10=" + path + "'", "cannot write capture of frame 10 to " + path},
            {"--no-raster --frames 20 --sound-out '" + path + "'", "cannot write the sound to " + path},
        };
        for (const auto& output : outputs) {
            const Outcome outcome = RunGame(empty, "--headless " + output.arguments, game);
            EXPECT_EQ(outcome.status, 1) << output.arguments << "\n" << outcome.output;
            EXPECT_NE(outcome.output.find(output.said + ": " + target.why), std::string::npos)
                << output.arguments << "\n" << outcome.output;
            EXPECT_EQ(outcome.output.find(output.said), outcome.output.rfind(output.said))
                << "said twice:\n" << outcome.output;
            EXPECT_TRUE(target.kept(target.path)) << output.arguments;
        }
    }
    if (haveFull) {
        // Lost past the first lines, when the buffer is first written out.
        const Outcome outcome =
            RunGame(empty, "--headless --no-raster --frames 400 --frame-hashes '" + full.string() + "'", game);
        EXPECT_EQ(outcome.status, 1) << outcome.output;
        const std::string said = "cannot write the frame hashes to " + full.string() + ": No space left on device";
        EXPECT_NE(outcome.output.find(said), std::string::npos) << outcome.output;
        EXPECT_EQ(outcome.output.find(said), outcome.output.rfind(said)) << "said twice:\n" << outcome.output;
    }
}

// A capture to a file is written beside it and put under its name only
// once whole: a file is replaced by the whole picture, keeping its
// permissions, and one the capture cannot be written over (read-only, or
// a write cut short by the largest file the run may write, as a full disk
// cuts it) is left as it was, with no file of the capture's own beside it.
TEST_F(ProgramTest, ACaptureReplacesAFileOnlyWithTheWholePicture) {
    if (!HaveArchives()) GTEST_SKIP() << "no archives";
    const fs::path game = Install();
    // A folder anyone may write, so that a run as another user may make its
    // file beside the read-only one.
    const fs::path folder = empty / "shots";
    fs::create_directory(folder);
    fs::permissions(folder, fs::perms::all);
    const bool root = ::geteuid() == 0;
    const bool asNobody = root && std::system("setpriv --version >/dev/null 2>&1") == 0;
    if (root && !asNobody)
        std::printf("[   NOTE   ] running as root without setpriv: the read-only row is left out\n");
    const std::string nobody = asNobody ? "setpriv --reuid=65534 --regid=65534 --clear-groups env " : "";
    const struct {
        const char* what;
        fs::perms mode;
        std::string before;  // shell commands before the run
        std::string why;     // "" when the picture is written
    } cases[] = {
        {"a file", fs::perms(0640), "", ""},
        {"a read-only file", fs::perms(0444), nobody, "Permission denied"},
        {"a write cut short", fs::perms(0644), "ulimit -f 4; ", "File too large"},
    };
    for (const auto& c : cases) {
        if (root && !asNobody && c.mode == fs::perms(0444)) continue;
        const fs::path shot = folder / "shot.png";
        std::ofstream(shot) << "the old picture";
        fs::permissions(shot, c.mode);
        const Outcome outcome =
            RunGame(empty, "--headless --frames 12 --capture '10=" + shot.string() + "'", game, c.before);
        const std::string kept = ReadFile(shot);
        if (c.why.empty()) {
            EXPECT_EQ(outcome.status, 0) << c.what << "\n" << outcome.output;
            EXPECT_EQ(kept.substr(0, 8), "\x89PNG\r\n\x1a\n") << c.what;
        } else {
            EXPECT_EQ(outcome.status, 1) << c.what << "\n" << outcome.output;
            EXPECT_NE(outcome.output.find("cannot write capture of frame 10 to " + shot.string() + ": " + c.why),
                      std::string::npos)
                << c.what << "\n" << outcome.output;
            EXPECT_EQ(kept, "the old picture") << c.what;
        }
        EXPECT_EQ(fs::status(shot).permissions(), c.mode) << c.what;
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
        EXPECT_EQ(names, std::vector<std::string>{"shot.png"}) << c.what;
        fs::remove(shot);
    }
}

// A pipe whose reader leaves while the run writes to it fails the write
// (the run does not die of the signal): the record stops, is named once
// with the reason, and the run ends with status 1.
TEST_F(ProgramTest, ARecordWhoseReaderLeavesIsNamedAndEndsTheRunWithOne) {
    if (!HaveArchives()) GTEST_SKIP() << "no archives";
    const fs::path game = Install();
    const fs::path fifo = empty / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string path = fifo.string();
    // Each writes more than a pipe holds: the title's picture at frame 150,
    // 3000 lines of hashes and 300 frames of sound.
    const struct {
        std::string arguments;
        std::string said;
    } cases[] = {
        {"--frames 152 --capture '150=" + path + "'", "cannot write capture of frame 150 to " + path},
        {"--no-raster --frames 3000 --frame-hashes '" + path + "'", "cannot write the frame hashes to " + path},
        {"--no-raster --frames 300 --sound-out '" + path + "'", "cannot write the sound to " + path},
    };
    for (const auto& c : cases) {
        // Not passed on to the run, which would otherwise read its own pipe.
        const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        ASSERT_GE(reader, 0);
        // The reader leaves once the first bytes are there, unread.
        std::thread leaves([reader] {
            pollfd wait{reader, POLLIN, 0};
            ::poll(&wait, 1, 60000);
            ::close(reader);
        });
        const Outcome outcome = RunGame(empty, "--headless " + c.arguments, game);
        leaves.join();
        EXPECT_EQ(outcome.status, 1) << c.arguments << "\n" << outcome.output;
        const std::string said = c.said + ": what read that pipe has stopped reading";
        EXPECT_NE(outcome.output.find(said), std::string::npos) << c.arguments << "\n" << outcome.output;
        EXPECT_EQ(outcome.output.find(said), outcome.output.rfind(said)) << "said twice:\n" << outcome.output;
        EXPECT_TRUE(fs::is_fifo(fifo));
    }
}

// A record written to a pipe that something reads is written whole: the
// test's own pipe from the run's standard output (as `--frame-hashes
// /dev/stdout | ...` is), and a FIFO the test holds open to read.
TEST_F(ProgramTest, ARecordToAPipeWithAReaderIsWritten) {
    if (!HaveArchives()) GTEST_SKIP() << "no archives";
    const fs::path game = Install();
    const auto lines = [](const std::string& text, const std::string& part) {
        size_t count = 0;
        for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
        return count;
    };
    const Outcome piped = RunGame(empty, "--headless --no-raster --frames 20 --frame-hashes /dev/stdout", game);
    EXPECT_EQ(piped.status, 0) << piped.output;
    EXPECT_EQ(lines(piped.output, " c "), 20u) << piped.output;

    const fs::path fifo = empty / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);  // open at once, with no writer yet
    ASSERT_GE(reader, 0);
    const fs::path state = empty / "state.fifo";
    ASSERT_EQ(::mkfifo(state.c_str(), 0600), 0);
    const int stateReader = ::open(state.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(stateReader, 0);
    // Both records are far smaller than a pipe holds, so the run never waits
    // for the test to read.
    const Outcome outcome = RunGame(empty,
                                    "--headless --no-raster --frames 20 --start town --frame-hashes '" +
                                        fifo.string() + "' --state-out '" + state.string() + "'",
                                    game);
    EXPECT_EQ(outcome.status, 0) << outcome.output;
    const auto drain = [](int fd) {
        std::string text;
        char chunk[4096];
        for (ssize_t got; (got = ::read(fd, chunk, sizeof chunk)) > 0;) text.append(chunk, static_cast<size_t>(got));
        ::close(fd);
        return text;
    };
    EXPECT_EQ(lines(drain(reader), " c "), 20u);
    const std::string json = drain(stateReader);
    EXPECT_NE(json.find("\"frames\": 20,"), std::string::npos) << json;
}

// A record to the run's own standard output sent to a file (as
// `--frame-hashes /dev/stdout >> FILE` does) is written on after what the
// file holds: neither that file nor /dev/stdout is replaced or emptied.
TEST_F(ProgramTest, ARecordToTheRunsOwnOutputInAFileIsWrittenAfterWhatItHolds) {
    if (!HaveArchives()) GTEST_SKIP() << "no archives";
    const fs::path game = Install();
    const fs::path log = empty / "log.txt";
    std::ofstream(log) << "before\n";
    const bool link = fs::is_symlink("/dev/stdout");
    const Outcome outcome = RunGame(
        empty, "--headless --no-raster --frames 20 --frame-hashes /dev/stdout >> '" + log.string() + "'", game);
    EXPECT_EQ(outcome.status, 0) << outcome.output;
    const std::string text = ReadFile(log);
    EXPECT_EQ(text.rfind("before\n1 c ", 0), 0u) << text;
    EXPECT_NE(text.find("\n20 c "), std::string::npos) << text;
    EXPECT_EQ(fs::is_symlink("/dev/stdout"), link);
}

}  // namespace
